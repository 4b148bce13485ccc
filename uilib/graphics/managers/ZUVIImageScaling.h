#pragma once
// When a back-end leaves an image's size to the drawing instead of redrawing its bitmap at that
// size ahead, and how an area of that size maps onto the bitmap's pixels.

#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/types/ZUVISize.h"

namespace image_scaling
{
// Above this many pixels a bitmap is not redrawn at its size ahead (Wine's GDI+ takes 0.75 s for
// 1024 x 1024, and a halftone stretch from the bitmap redrawn ahead reads every pixel of it):
// the drawing scales it, which computes only the pixels it covers.
constexpr double kMaxResampledPixels = 1024. * 1024.;

// The target in whole pixels when it is left to the drawing, else 0 x 0.
inline CZUVISize ScaledWhenDrawn(const CZUVISize& target)
{
    // In whole pixels, as a bitmap of the size would have them.
    const CZUVISize whole(int(target.cx), int(target.cy));
    return whole.cx * whole.cy > kMaxResampledPixels ? whole : CZUVISize();
}

// The area of the size an image stands for, in the pixels of its bitmap.
inline CZUVIRect PixelArea(const CZUVISize& pixels, const CZUVISize& size, const CZUVIRect& area)
{
    const double x = pixels.cx / size.cx;
    const double y = pixels.cy / size.cy;
    return CZUVIRect(area.left * x, area.top * y, area.right * x, area.bottom * y);
}
}  // namespace image_scaling
