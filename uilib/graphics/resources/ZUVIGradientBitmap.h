#pragma once
// The premultiplied 32-bit bitmap by which the GDI graphics manager draws a translucent or
// gradient brush, coloured through a 256-entry table made from the brush's colour stops: a small
// index image laid out by the gradient kind and stretched over the filled area, or for a gradient
// of stops the area's own pixels laid out one by one.

#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIPoint.h"

class CDC;
class CZUVIToolBarImages;

class CZUVIGradientBitmap
{
public:
    // Makes the bitmap the strip's single image; false for the bevel kind, which has none.
    static BOOL Build(const CZUVIBrush& brush, CZUVIToolBarImages& strip);
    // Where a point of a radial gradient's unit space (its outer circle the unit circle) lies in
    // the gradient: 0 on the focal circle, the share of the outer one round the focus, and 1 on the
    // outer circle. A focus outside is drawn back inside, as SVG 1.1 has it.
    static double RadialOffset(const CZUVIPoint& point, const CZUVIPoint& focus, double focalShare);
    // A gradient of stops laid out pixel by pixel over the context's rectangle and blended on at
    // the alpha: `toGradient` gives the point, in the brush's own units, of a pixel's centre
    // (counted from the rectangle's corner). False when nothing could be drawn.
    template <class ToGradient>
    static BOOL DrawPlaced(const CZUVIBrush& brush, CDC& dc, const RECT& rect, BYTE alpha, const ToGradient& toGradient)
    {
        DWORD table[256];
        if (!BeginPlaced(brush, rect, table))
            return FALSE;
        for (int y = 0; y < rect.bottom - rect.top; ++y)
        {
            DWORD* row = PlacedRow(y);
            for (int x = 0; x < rect.right - rect.left; ++x)
                row[x] = table[IndexOfPoint(brush, toGradient(x + .5, y + .5))];
        }
        return FinishPlaced(dc, rect, alpha);
    }

    // Where an offset past a gradient's ends falls by the spread method (0 pad, 1 repeat,
    // 2 reflect), within 0 to 1; an undefined one (a point at infinity) takes the first colour.
    static double Spread(double offset, int extendMode);
    // The brush's own stops, or those its gradient kind stands for.
    static void StopsOf(const CZUVIBrush& brush, CZUVIBrushGradientStops& stops);
    // The index of a point in the brush's units (percentages of the area, or coordinates): along
    // the line between its two points, or round its centre and focus; past its ends by its spread
    // method.
    static int IndexOfPoint(const CZUVIBrush& brush, const CZUVIPoint& point);
    // Premultiplied blue, green, red, alpha pixels for the 256 indices.
    static void FillTable(const CZUVIBrushGradientStops& stops, DWORD table[256]);

private:
    struct Layout
    {
        int width;
        int height;
    };
    static Layout LayoutOf(int kind);
    static int IndexAt(int kind, int x, int y);
    // A top-down bitmap of the size, each pixel the one given, as the strip's image.
    template <class PixelAt>
    static BOOL FillStrip(SIZE size, const PixelAt& pixelAt, CZUVIToolBarImages& strip);
    // The thread's canvas made ready for a placed gradient over the rectangle, and the brush's
    // table; false when there is nothing to lay out or no canvas.
    static BOOL BeginPlaced(const CZUVIBrush& brush, const RECT& rect, DWORD table[256]);
    static DWORD* PlacedRow(int y);
    // The laid-out pixels blended on; where the context takes no blend (a printer, a metafile),
    // drawn as an image strip draws itself there.
    static BOOL FinishPlaced(CDC& dc, const RECT& rect, BYTE alpha);
};
