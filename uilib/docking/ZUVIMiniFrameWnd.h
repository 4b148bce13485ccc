#pragma once
// The small tool window that holds a bar while the bar floats. So far it knows the bar it holds
// and the kind of frame it is, which picks the colours of its border.

#include "platform/mfc/Mfc.h"

class CZUVIMiniFrameWnd : public CWnd
{
    DECLARE_SERIAL(CZUVIMiniFrameWnd)

public:
    CZUVIMiniFrameWnd() = default;

    // The bar object of the held bar window; null when none.
    CWnd* GetBar() const;
    void SetBarWindow(HWND hBar) { m_hBar = hBar; }

    // 0 for an ordinary frame; other kinds have a border colour of their own.
    int GetFrameKind() const { return m_nFrameKind; }
    void SetFrameKind(int nKind) { m_nFrameKind = nKind; }

protected:
    HWND m_hBar = nullptr;
    int m_nFrameKind = 0;
};
