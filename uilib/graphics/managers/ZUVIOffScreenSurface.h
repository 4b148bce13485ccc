#pragma once
// The surface of an off-screen graphics manager: a 32-bit bitmap the size of its rectangle,
// selected into a memory context and started from what the parent has drawn under the rectangle.

#include "platform/mfc/Mfc.h"

#include <memory>

class CZUVIBitmapDC;

class CZUVIOffScreenSurface
{
public:
    CZUVIOffScreenSurface();
    ~CZUVIOffScreenSurface();
    CZUVIOffScreenSurface(const CZUVIOffScreenSurface&) = delete;
    CZUVIOffScreenSurface& operator=(const CZUVIOffScreenSurface&) = delete;

    // The context to draw on, or null when the rectangle is empty or the bitmap cannot be made.
    // Every pixel starts as `fill`, then takes what `pParentDC` (may be null) shows at the rectangle.
    CDC* Begin(const CRect& rect, DWORD fill, CDC* pParentDC);
    // Ends drawing and answers the drawn bitmap (null when none), which stays owned until Release.
    HBITMAP End();
    void Release();

private:
    HBITMAP m_hBitmap = nullptr;
    std::unique_ptr<CZUVIBitmapDC> m_pDC;
};
