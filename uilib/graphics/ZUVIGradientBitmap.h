#pragma once
// The small premultiplied 32-bit bitmap by which the GDI graphics manager draws a translucent or
// gradient brush: an index image laid out by the gradient kind, coloured through a 256-entry table
// made from the brush's colour stops, and stretched over the filled area with alpha blending.

#include "uilib/graphics/ZUVIBrush.h"

class CZUVIToolBarImages;

class CZUVIGradientBitmap
{
public:
    // Makes the bitmap the strip's single image; false for the bevel kind, which has none.
    static BOOL Build(const CZUVIBrush& brush, CZUVIToolBarImages& strip);

private:
    struct Layout
    {
        int width;
        int height;
    };
    static Layout LayoutOf(int kind);
    static int IndexAt(int kind, int x, int y);
    // A gradient between two points given in percentages of the area (an SVG gradient in
    // bounding-box units), laid out along them.
    static BOOL IsPlacedBetweenPoints(const CZUVIBrush& brush);
    static int IndexBetweenPoints(const CZUVIBrush& brush, int x, int y);
    static void StopsOf(const CZUVIBrush& brush, CZUVIBrushGradientStops& stops);
    // Premultiplied blue, green, red, alpha pixels for the 256 indices.
    static void FillTable(const CZUVIBrushGradientStops& stops, DWORD table[256]);
};
