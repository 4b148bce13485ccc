#pragma once
// The part of a device-dependent bitmap that a GDI+ pass can change (its context's clip box),
// copied into a bitmap of that size for the pass and back when it ends. Wine's GDI+ fills every
// shape on a context through a buffer of the shape's extent cut only to the selected bitmap, so a
// long line on a window-sized bitmap costs its whole bounding box however small the clip; on a
// bitmap of the clip box it costs at most that box. The buffer keeps the target's logical units,
// moved by whole pixels, so the pass draws every pixel as it would on the target. A buffer opened
// on a context that another open buffer covers (a pass inside another's) takes that one's drawing
// first and gives it back its own when it closes.

#include "platform/mfc/MfcGdi.h"

#include <memory>

class CZUVIBitmapDC;

class CZUVIGdiPlusClipBuffer
{
public:
    // Null where the context shows no device-dependent bitmap, is mirrored, shows nothing, or its
    // clip box covers so much of the bitmap that the copies would gain nothing. The caller sees that
    // the context maps pixel for pixel.
    static std::unique_ptr<CZUVIGdiPlusClipBuffer> Open(HDC target);
    // Copies the drawing back onto the target.
    ~CZUVIGdiPlusClipBuffer();
    CZUVIGdiPlusClipBuffer(const CZUVIGdiPlusClipBuffer&) = delete;
    CZUVIGdiPlusClipBuffer& operator=(const CZUVIGdiPlusClipBuffer&) = delete;

    // After a pass that drew on the context itself: a buffer covering it takes that drawing, or its
    // copy back would paint over it.
    static void ReloadCovering(HDC target);

    CDC& Cdc();

private:
    CZUVIGdiPlusClipBuffer(HDC target, const CRect& area);
    bool Load() const;
    void Flush() const;
    static CZUVIGdiPlusClipBuffer* Covering(HDC target);

    HDC m_target;
    CRect m_area;
    CBitmap m_bitmap;
    std::unique_ptr<CZUVIBitmapDC> m_pDC;
    CZUVIGdiPlusClipBuffer* m_pCovered = nullptr;
};
