/*
 * Scales down a premultiplied pixel whose colours exceed its alpha: 200, 100, 50 at alpha 100
 * become 100, 50, 25.
 */
#include "uilib/drawing/ZUVIBitmapPixels.h"

#include <algorithm>

void ClampColorsToAlpha(BYTE* pixel, BYTE alpha)
{
    const BYTE largest = std::max({pixel[0], pixel[1], pixel[2]});
    if (alpha == 255 || largest <= alpha)
        return;
    const double factor = double(alpha) / largest;
    for (int c = 0; c < 3; ++c)
        pixel[c] = std::min<BYTE>(alpha, BYTE(pixel[c] * factor));
}
