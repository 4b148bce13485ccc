#pragma once
// A paint buffer for the length of a paint handler: everything is drawn into it and the destructor
// copies the result to the screen in one operation. At scale 1 it draws into a bitmap that the
// thread keeps between paints (the system's buffered painting makes one per paint, which costs
// more than drawing most windows), clipped to the part the target shows; it takes the system's
// buffered painting only to give the result a constant alpha. At another scale the result is
// stretched from a bitmap of its own.

#include "platform/mfc/MfcGdi.h"

#include <uxtheme.h>

class CWnd;

class CZUVIMemDC
{
public:
    // Class-wide switches: without either the caller draws straight to the target.
    static BOOL useMemoryDC;
    static BOOL useBufferedPaint;

    CZUVIMemDC(CDC& dc, const CRect& rect, BYTE alpha = 0, double scale = 1.0);
    // Over the window's client area, grown by its scroll positions.
    CZUVIMemDC(CDC& dc, CWnd* pWnd, BYTE alpha = 0, double scale = 1.0);
    virtual ~CZUVIMemDC();
    CZUVIMemDC(const CZUVIMemDC&) = delete;
    CZUVIMemDC& operator=(const CZUVIMemDC&) = delete;

    // Where to draw: the buffer when there is one, else the target.
    CDC& GetDC() { return isValid ? m_memDC : m_dc; }
    BOOL IsMemDC() const { return isValid; }
    BOOL IsBufferedPaint() const { return m_hBufferedPaint != nullptr; }

private:
    void CreateBuffer();
    // The thread's kept bitmap over the part of the target shown; FALSE when it cannot serve.
    BOOL UseKeptBitmap();
    void CopyToTarget();

    CDC& m_dc;
    int isValid = 0;
    HPAINTBUFFER m_hBufferedPaint = nullptr;
    CDC m_memDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    // Whether the selected bitmap is the thread's kept one, given back when the buffer ends.
    BOOL m_bKeptBitmap = FALSE;
    CRect m_rect;
    BYTE m_alpha = 0;
    double m_scale = 1.0;
};
