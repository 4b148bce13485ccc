// Shapes of the draw manager. Each is drawn into a private 32-bit canvas of its bounding box with
// premultiplied pixels (untouched pixels stay transparent) and blended onto the device context.
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include "platform/mfc/Mfc.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/images/ZUVIPixelCanvas.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace
{

// Both ShapeCanvas and ZUVIAlphaBlendOrCopy ask here, which keeps a shape's pixel format in step
// with the way it reaches the target.
bool HasPerPixelAlpha()
{
    // Bound here too: a shape drawn before the first image strip would otherwise take the opaque
    // path, and a picture drawn later the blended one.
    CZUVIToolBarImages::BindBlendFunctions();
    return CZUVIToolBarImages::HasAlphaBlend() && !ZUVIGlobalData.isWin9x;
}

RECT Normalized(const RECT& rect)
{
    return RECT{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                std::max(rect.top, rect.bottom)};
}

// Each channel is scaled by the coverage together with alpha, so it cannot exceed alpha, as
// premultiplied blending requires. A channel of 200 at coverage 0.5 becomes 100 with alpha 127.
DWORD PremultipliedPixel(COLORREF color, double coverage)
{
    coverage = std::clamp(coverage, 0.0, 1.0);
    const auto channel = [coverage](int c) { return DWORD(c * coverage); };
    return DWORD(255 * coverage) << 24 | channel(GetRValue(color)) << 16 | channel(GetGValue(color)) << 8 |
           channel(GetBValue(color));
}

// Styles 1 to 4 are the broken ones; any other value, including one out of range, counts as solid.
bool IsSolidStyle(int lineStyle)
{
    return lineStyle < 1 || lineStyle > 4;
}

// The canvas of one shape: transparent, or where per-pixel alpha is missing a copy of the target.
class ShapeCanvas : public CZUVIPixelCanvas
{
public:
    // The mode is fixed here for the canvas's lifetime. m_bits stays null when the canvas is
    // invalid and Put does not test it, so callers must check IsValid before drawing.
    ShapeCanvas(HDC target, const RECT& box) : CZUVIPixelCanvas(target, box), m_bOpaque(!HasPerPixelAlpha())
    {
        if (m_bOpaque)
            CopyFromTarget();
        else
            Clear();
        if (IsValid())
            m_bits = Pixels().data();
    }

    // Takes canvas coordinates, not device ones. Points outside are dropped, which the outline
    // walkers rely on: the outer pixel of an ellipse's lowest point falls one row below the
    // canvas. In transparent mode the old pixel is replaced, so a later faint Put erases an
    // earlier solid one.
    void Put(int x, int y, COLORREF color, double coverage = 1.0)
    {
        if (x < 0 || y < 0 || x >= Width() || y >= Height())
            return;
        DWORD& pixel = m_bits[y * Width() + x];
        // A copy of the target is copied back as it is: the colour is mixed into it here.
        pixel = m_bOpaque ? OpaqueOver(pixel, color, coverage) : PremultipliedPixel(color, coverage);
    }
    // As Put, over what the canvas already holds rather than in its place.
    void PutOver(int x, int y, COLORREF color, double coverage)
    {
        if (x < 0 || y < 0 || x >= Width() || y >= Height())
            return;
        DWORD& pixel = m_bits[y * Width() + x];
        if (m_bOpaque)
        {
            pixel = OpaqueOver(pixel, color, coverage);
            return;
        }
        const DWORD over = PremultipliedPixel(color, coverage);
        const DWORD keep = 255 - (over >> 24);
        DWORD mixed = 0;
        // Source-over on premultiplied bytes, alpha included. Two layers of coverage 0.5 give 127
        // + (127 * 128 + 127) / 255 = 191. No byte can carry into its neighbour, because each new
        // channel is at most the new alpha and the rest is scaled by 255 minus that alpha.
        for (int shift = 0; shift < 32; shift += 8)
            mixed |= ((over >> shift & 0xFF) + ((pixel >> shift & 0xFF) * keep + 127) / 255) << shift;
        pixel = mixed;
    }

private:
    // Mixes straight colours and leaves the alpha byte 0, as this path runs only when per-pixel
    // alpha is not in use.
    static DWORD OpaqueOver(DWORD below, COLORREF color, double coverage)
    {
        coverage = std::clamp(coverage, 0.0, 1.0);
        const auto mix = [coverage](DWORD under, int over) { return DWORD(over * coverage + under * (1 - coverage)); };
        return mix(below >> 16 & 0xFF, GetRValue(color)) << 16 | mix(below >> 8 & 0xFF, GetGValue(color)) << 8 |
               mix(below & 0xFF, GetBValue(color));
    }

    bool m_bOpaque;
    DWORD* m_bits = nullptr;
};

// Points on the outline of the ellipse inscribed in a w x h box, each with the two pixels it falls
// between (outer first) and the boundary's distance from the outer one.
struct BoundaryPoint
{
    // The step number within the current scan, used for dashes. The two opposite points of a step
    // share it, and it starts again at 0 for the second scan.
    int index;
    // The exact point on the curve, before rounding to pixels; DrawArc measures its angle from
    // this.
    double angleX;
    double angleY;
    int outerX, outerY, innerX, innerY;
    double fraction;
};

// Scans columns for the flat top and bottom arcs and rows for the steep sides, so that
// neighbouring points are never far apart. The scans meet where the slope is 1, at cx * cx / r
// from the centre. Both dimensions must exceed 1, or the divisions by cx and cy are by zero; the
// callers admit 3 and up.
template <class Visit>
void WalkEllipseOutline(int width, int height, Visit visit)
{
    const double cx = (width - 1) / 2.0;
    const double cy = (height - 1) / 2.0;
    const double r = std::sqrt(cx * cx + cy * cy);

    int index = 0;
    // For a 101 x 101 box, cx is 50 and cx * cx / r about 35.4, so columns 14 to 86 are scanned
    // here and rows 15 to 85 below. Rounding outward here and inward there leaves no gap at the
    // joins.
    for (int x = int(std::floor(cx - cx * cx / r)); x <= int(std::ceil(cx + cx * cx / r)); ++x, ++index)
    {
        const double t = (x - cx) / cx;
        if (1 - t * t < 0)
            continue;
        const double offset = cy * std::sqrt(1 - t * t);
        const double upper = cy - offset;
        const int above = int(std::floor(upper));
        // An upper edge at 3.25 lies between rows 3 and 4 with fraction 0.25, so PutBoundaryPoint
        // covers row 3 by 0.75 and row 4 by 0.25.
        visit(BoundaryPoint{index, double(x), upper, x, above, x, above + 1, upper - above});
        const double lower = cy + offset;
        // On the far side the outer pixel is the next one up. An edge exactly on row 7 gives outer
        // row 8 with fraction 1, hence no coverage there and full coverage on row 7.
        const int below = int(std::floor(lower)) + 1;
        visit(BoundaryPoint{index, double(x), lower, x, below, x, below - 1, below - lower});
    }
    index = 0;
    for (int y = int(std::ceil(cy - cy * cy / r)); y <= int(std::floor(cy + cy * cy / r)); ++y, ++index)
    {
        const double t = (y - cy) / cy;
        if (1 - t * t < 0)
            continue;
        const double offset = cx * std::sqrt(1 - t * t);
        const double leftEdge = cx - offset;
        const int outside = int(std::floor(leftEdge));
        visit(BoundaryPoint{index, leftEdge, double(y), outside, y, outside + 1, y, leftEdge - outside});
        const double rightEdge = cx + offset;
        const int beyond = int(std::floor(rightEdge)) + 1;
        visit(BoundaryPoint{index, rightEdge, double(y), beyond, y, beyond - 1, y, beyond - rightEdge});
    }
}

COLORREF MixOpaque(COLORREF line, COLORREF fill, double lineShare)
{
    const auto channel = [lineShare](int l, int f) { return BYTE(l * lineShare + f * (1 - lineShare)); };
    return RGB(channel(GetRValue(line), GetRValue(fill)), channel(GetGValue(line), GetGValue(fill)),
               channel(GetBValue(line), GetBValue(fill)));
}

// The outer pixel fades into the background. With a fill, the inner one is an opaque mix of line
// and fill, because a partly transparent pixel would let the background shine through between
// them.
void PutBoundaryPoint(ShapeCanvas& canvas, const BoundaryPoint& point, COLORREF line, COLORREF fill)
{
    canvas.Put(point.outerX, point.outerY, line, 1 - point.fraction);
    if (fill == kNoColor)
        canvas.Put(point.innerX, point.innerY, line, point.fraction);
    else
        canvas.Put(point.innerX, point.innerY, MixOpaque(line, fill, point.fraction));
}

}  // namespace

// The source must hold premultiplied pixels for the blending path, where opacity scales its alpha
// further. The fallback is a plain copy that ignores both opacity and source alpha.
BOOL ZUVIAlphaBlendOrCopy(HDC destination, const RECT& destinationRect, HDC source, const RECT& sourceRect,
                          BYTE opacity)
{
    const int width = destinationRect.right - destinationRect.left;
    const int height = destinationRect.bottom - destinationRect.top;
    const int sourceWidth = sourceRect.right - sourceRect.left;
    const int sourceHeight = sourceRect.bottom - sourceRect.top;
    if (HasPerPixelAlpha())
        return CZUVIToolBarImages::AlphaBlend(destination, destinationRect, source, sourceRect,
                                              BLENDFUNCTION{AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA});
    if (width == sourceWidth && height == sourceHeight)
        return BitBlt(destination, destinationRect.left, destinationRect.top, width, height, source, sourceRect.left,
                      sourceRect.top, SRCCOPY);
    return StretchBlt(destination, destinationRect.left, destinationRect.top, width, height, source, sourceRect.left,
                      sourceRect.top, sourceWidth, sourceHeight, SRCCOPY);
}

BOOL CZUVIDrawManager::DrawAlpha(CDC& destination, const RECT& destinationRect, CDC& source, const RECT& sourceRect,
                                 BYTE opacity)
{
    return ZUVIAlphaBlendOrCopy(destination.GetSafeHdc(), destinationRect, source.GetSafeHdc(), sourceRect, opacity);
}

void CZUVIDrawManager::DrawRect(const RECT& rect, COLORREF fillColor, COLORREF lineColor)
{
    if (fillColor == kNoColor && lineColor == kNoColor)
        return;
    ShapeCanvas canvas(m_dc.GetSafeHdc(), Normalized(rect));
    if (!canvas.IsValid())
        return;
    const int width = canvas.Width();
    const int height = canvas.Height();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const bool onLine = lineColor != kNoColor && (y == 0 || y == height - 1 || x == 0 || x == width - 1);
            if (onLine)
                canvas.Put(x, y, lineColor);
            else if (fillColor != kNoColor)
                canvas.Put(x, y, fillColor);
        }
    }
    // With a fill, each pixel has been set at full coverage and the canvas can simply overwrite
    // the target. Without one the inside is still transparent and has to be blended, or it would
    // wipe out what lies beneath.
    if (fillColor != kNoColor)
        canvas.WriteBack();
    else
        canvas.BlendBack();
}

void CZUVIDrawManager::DrawFocusRect(const RECT& rect, COLORREF color)
{
    if (color == kNoColor)
        return;
    ShapeCanvas canvas(m_dc.GetSafeHdc(), Normalized(rect));
    if (!canvas.IsValid())
        return;
    const int width = canvas.Width();
    const int height = canvas.Height();
    for (int y = 0; y < height; ++y)
    {
        const bool dottedRow = y == 0 || y == height - 1;
        for (int x = 0; x < width; ++x)
        {
            // Dots fall on odd positions counted from the top left corner: a width of 6 lights
            // columns 1, 3 and 5 of the top and bottom rows, and the sides are lit on odd rows
            // between them.
            if (dottedRow ? x % 2 == 1 : (y % 2 == 1 && (x == 0 || x == width - 1)))
                canvas.Put(x, y, color);
        }
    }
    canvas.BlendBack();
}

void CZUVIDrawManager::DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int lineStyle)
{
    if (color == kNoColor || (x1 == x2 && y1 == y2))
        return;
    // Both end points are drawn, so the exclusive right and bottom edges need one more pixel.
    const RECT box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    ShapeCanvas canvas(m_dc.GetSafeHdc(), box);
    if (!canvas.IsValid())
        return;
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int x = x1;
    int y = y1;
    int error = dx - dy;
    for (int n = 0;; ++n)
    {
        if (!IsDashGap(lineStyle, n))
            canvas.Put(x - box.left, y - box.top, color);
        if (x == x2 && y == y2)
            break;
        // The doubled error is taken once so that both tests see the same value, and a diagonal
        // step moves x and y together. From (0, 0) to (3, 1) the pixels are (0, 0), (1, 0), (2, 1)
        // and (3, 1).
        const int twice = 2 * error;
        if (twice > -dy)
        {
            error -= dy;
            x += stepX;
        }
        if (twice < dx)
        {
            error += dx;
            y += stepY;
        }
    }
    canvas.BlendBack();
}

namespace
{
// Xiaolin Wu: walk the major axis, covering two pixels across the line at each step; each pixel
// goes to plot(x, y, coverage).
template <class Plot>
void WalkSmoothedLine(double x1, double y1, double x2, double y2, int lineStyle, Plot plotAt)
{
    // Swapping the axes of steep lines keeps the gradient between -1 and 1, so one pair of pixels
    // per step leaves no holes. The end points must differ, since equal ones would divide zero by
    // zero below; both callers rule that out.
    const bool steep = std::fabs(y2 - y1) >= std::fabs(x2 - x1);
    if (steep)
    {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    // The walk runs toward larger coordinates, so dashes are counted from the lower end whichever
    // way the caller gave the line.
    if (x1 > x2)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Undoes the axis swap, giving the callback real x and y.
    const auto plot = [&](int major, int minor, double coverage)
    {
        if (steep)
            plotAt(minor, major, coverage);
        else
            plotAt(major, minor, coverage);
    };
    const auto fraction = [](double v) { return v - std::floor(v); };
    const double gradient = (y2 - y1) / (x2 - x1);

    const double startX = std::round(x1);
    const double startY = y1 + gradient * (startX - x1);
    const double endX = std::round(x2);
    const double endY = y2 + gradient * (endX - x2);
    // Broken lines get no end pixels; their dashes begin one step inside the line.
    if (IsSolidStyle(lineStyle))
    {
        // The share of the end pixel that the line reaches. Pixel 2 spans 1.5 to 2.5, so a start
        // at 2.25 covers 0.25 of it, while an end at 7.25 covers 0.75 of pixel 7.
        const double startGap = 1 - fraction(x1 + 0.5);
        plot(int(startX), int(std::floor(startY)), (1 - fraction(startY)) * startGap);
        plot(int(startX), int(std::floor(startY)) + 1, fraction(startY) * startGap);
        const double endGap = fraction(x2 + 0.5);
        plot(int(endX), int(std::floor(endY)), (1 - fraction(endY)) * endGap);
        plot(int(endX), int(std::floor(endY)) + 1, fraction(endY) * endGap);
    }
    double across = startY + gradient;
    // across advances in the loop header, so a step skipped as a dash gap still moves along the
    // line. At 4.25 minor pixel 4 gets 0.75 and pixel 5 gets 0.25.
    for (int major = int(startX) + 1, n = 0; major < int(endX); ++major, ++n, across += gradient)
    {
        if (CZUVIDrawManager::IsDashGap(lineStyle, n))
            continue;
        plot(major, int(std::floor(across)), 1 - fraction(across));
        plot(major, int(std::floor(across)) + 1, fraction(across));
    }
}

// The box of a smoothed line's pixels.
RECT SmoothedLineBox(double x1, double y1, double x2, double y2)
{
    // Leaves room for the second pixel across the line and for the exclusive edges: (2, 3) to (10,
    // 3) gives columns 1 to 11 and rows 2 to 4.
    return RECT{int(std::floor(std::min(x1, x2))) - 1, int(std::floor(std::min(y1, y2))) - 1,
                int(std::ceil(std::max(x1, x2))) + 2, int(std::ceil(std::max(y1, y2))) + 2};
}

LONGLONG AreaOf(const RECT& box)
{
    // Widened before multiplying, because the area of a very large box can exceed 32 bits.
    return LONGLONG(box.right - box.left) * (box.bottom - box.top);
}
}  // namespace

void CZUVIDrawManager::DrawLineA(double x1, double y1, double x2, double y2, COLORREF color, int lineStyle)
{
    if (color == kNoColor || (x1 == x2 && y1 == y2))
        return;
    const RECT box = SmoothedLineBox(x1, y1, x2, y2);
    ShapeCanvas canvas(m_dc.GetSafeHdc(), box);
    if (!canvas.IsValid())
        return;
    WalkSmoothedLine(x1, y1, x2, y2, lineStyle,
                     [&](int x, int y, double coverage) { canvas.Put(x - box.left, y - box.top, color, coverage); });
    canvas.BlendBack();
}

void CZUVIDrawManager::DrawPolylineA(std::span<const PointA> points, COLORREF color)
{
    if (color == kNoColor)
        return;
    // A run ends before a line that would make its canvas far larger than its lines' own boxes,
    // which a long sparse outline would otherwise fill with untouched pixels.
    constexpr LONGLONG kSmallCanvas = 4096;
    size_t first = 0;
    while (first + 1 < points.size())
    {
        RECT box = SmoothedLineBox(points[first].x, points[first].y, points[first + 1].x, points[first + 1].y);
        LONGLONG ownAreas = AreaOf(box);
        size_t last = first + 1;
        while (last + 1 < points.size())
        {
            const RECT next = SmoothedLineBox(points[last].x, points[last].y, points[last + 1].x, points[last + 1].y);
            RECT both;
            ::UnionRect(&both, &box, &next);
            // Both limits must be passed to end a run. Two boxes of 1000 pixels whose union is
            // 4500 are split, as that exceeds 4096 and 2 * 2000; a union of 4000 stays together.
            if (AreaOf(both) > kSmallCanvas && AreaOf(both) > 2 * (ownAreas + AreaOf(next)))
                break;
            box = both;
            ownAreas += AreaOf(next);
            ++last;
        }
        ShapeCanvas canvas(m_dc.GetSafeHdc(), box);
        if (canvas.IsValid())
        {
            for (size_t i = first; i < last; ++i)
            {
                const PointA& a = points[i];
                const PointA& b = points[i + 1];
                // Repeated points are skipped, since WalkSmoothedLine cannot take a line of zero
                // length. PutOver lets lines add up at a shared point: two ends of half coverage
                // reach alpha 191, where Put would leave 127.
                if (a.x != b.x || a.y != b.y)
                    WalkSmoothedLine(a.x, a.y, b.x, b.y, PS_SOLID,
                                     [&](int x, int y, double coverage)
                                     { canvas.PutOver(x - box.left, y - box.top, color, coverage); });
            }
            canvas.BlendBack();
        }
        // The next run starts at the point where this one ended, so the outline stays connected.
        // An invalid canvas loses its own run only.
        first = last;
    }
}

void CZUVIDrawManager::DrawEllipse(const RECT& rect, COLORREF fillColor, COLORREF lineColor, int lineStyle)
{
    if (fillColor == kNoColor && lineColor == kNoColor)
        return;
    const RECT box = Normalized(rect);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width < 3 || height < 3)
        return;
    // With no line colour the outline is drawn in the fill colour, which smooths the edge of the
    // filled area.
    if (lineColor == kNoColor)
        lineColor = fillColor;
    ShapeCanvas canvas(m_dc.GetSafeHdc(), box);
    if (!canvas.IsValid())
        return;

    const double cx = (width - 1) / 2.0;
    const double cy = (height - 1) / 2.0;
    // The fill goes in first, as the outline then replaces its edge pixels with mixed ones; the
    // other order would cover the smoothing. Each row takes the pixels whose centres lie inside
    // the ellipse.
    if (fillColor != kNoColor)
    {
        for (int y = 0; y <= int(std::floor(2 * cy)); ++y)
        {
            const double t = (y - cy) / cy;
            if (1 - t * t < 0)
                continue;
            const double half = cx * std::sqrt(1 - t * t);
            for (int x = int(std::ceil(cx - half)); x <= int(std::floor(cx + half)); ++x)
                canvas.Put(x, y, fillColor);
        }
    }
    WalkEllipseOutline(width, height,
                       [&](const BoundaryPoint& point)
                       {
                           if (!IsDashGap(lineStyle, point.index))
                               PutBoundaryPoint(canvas, point, lineColor, fillColor);
                       });
    canvas.BlendBack();
}

void CZUVIDrawManager::DrawArc(const RECT& rect, double startAngle, double endAngle, BOOL clockwise, COLORREF color,
                               int lineStyle)
{
    if (color == kNoColor)
        return;
    const RECT box = Normalized(rect);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    // Boxes this thin cannot go through WalkEllipseOutline, so they become a straight line along
    // the middle, and the angles are ignored.
    if (width <= 2 || height <= 2)
    {
        if (width < 1 || height < 1)
            return;
        if (width > 2)
            DrawLine(box.left, (box.top + box.bottom) / 2, box.right - 1, (box.top + box.bottom) / 2, color, lineStyle);
        else
            DrawLine((box.left + box.right) / 2, box.top, (box.left + box.right) / 2, box.bottom - 1, color, lineStyle);
        return;
    }
    constexpr double fullTurn = 2 * std::numbers::pi;
    // Converts degrees to radians from 0 up to a full turn; fmod keeps the sign of its argument,
    // so negative results are lifted by one turn.
    const auto normalise = [](double degrees)
    {
        const double radians = std::fmod(degrees * std::numbers::pi / 180, fullTurn);
        return radians < 0 ? radians + fullTurn : radians;
    };
    double from = normalise(startAngle);
    double to = normalise(endAngle);
    // Angles grow counterclockwise, so a clockwise arc is the same arc run from its end to its
    // start.
    if (clockwise)
        std::swap(from, to);
    // Keeps the sweep ascending when it passes zero: from 300 to 60 degrees becomes 300 to 420.
    if (to < from)
        to += fullTurn;

    ShapeCanvas canvas(m_dc.GetSafeHdc(), box);
    if (!canvas.IsValid())
        return;
    const double cx = (width - 1) / 2.0;
    const double cy = (height - 1) / 2.0;
    WalkEllipseOutline(width, height,
                       [&](const BoundaryPoint& point)
                       {
                           // Screen y grows downward, so it is subtracted from the centre to make
                           // angles grow counterclockwise. This is the true angle of the point as
                           // seen from the centre, also when the box is not square.
                           double angle = std::atan2(cy - point.angleY, point.angleX - cx);
                           if (angle < 0)
                               angle += fullTurn;
                           // The second test finds points past zero in an extended sweep: in 300
                           // to 420 degrees, a point at 30 matches as 390.
                           const bool inside =
                               (angle >= from && angle <= to) || (angle + fullTurn >= from && angle + fullTurn <= to);
                           if (inside && !IsDashGap(lineStyle, point.index))
                               PutBoundaryPoint(canvas, point, color, kNoColor);
                       });
    canvas.BlendBack();
}

void CZUVIDrawManager::DrawCheckMark(const RECT& rect, COLORREF color, int lineWidth)
{
    // Glass needs valid alpha, which the GDI pen below does not supply, so the strokes go through
    // DrawLine and its blended canvas.
    if (CZUVIToolBarImages::IsDrawOnGlass())
    {
        RECT mark = rect;
        for (int i = 0; i < lineWidth; ++i)
        {
            const int middleX = (mark.left + mark.right) / 2;
            // mark has moved by i both ways, so the terms in i cancel vertically: the short stroke
            // keeps its rows and shifts two pixels right per pass, while the long one moves one
            // pixel right and down.
            DrawLine(mark.left + i, (mark.top + mark.bottom) / 2 - i, middleX + i - 1, mark.bottom - i - 1, color);
            DrawLine(middleX, mark.bottom, mark.right, mark.top, color);
            OffsetRect(&mark, 1, 1);
        }
        return;
    }
    const LOGBRUSH penBrush{BS_SOLID, color, 0};
    // Declared before the selector so that it is destroyed after it and outlives its selection. A
    // geometric pen is needed for the flat caps and round joins.
    CPen pen;
    pen.Attach(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_ROUND, DWORD(lineWidth), &penBrush, 0,
                            nullptr));
    CZUVIPenSelector selectedPen(m_dc, &pen);
    CZUVIBrushSelector brush(m_dc, color);
    const POINT points[3] = {
        {rect.left, (rect.top + rect.bottom) / 2}, {(rect.left + rect.right) / 2, rect.bottom}, {rect.right, rect.top}};
    Polyline(m_dc.GetSafeHdc(), points, 3);
}

// Exchanges rows and columns, so the source is as wide as the target is tall. With flip the result
// is a quarter turn clockwise: for width 4, source row 0 lands in column 3 and row 3 in column 0.
// Without it the picture is mirrored across its diagonal.
void CZUVIDrawManager::DrawRotated(int left, int top, int right, int bottom, CDC& source, BOOL flip)
{
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    HDC target = m_dc.GetSafeHdc();
    HDC from = source.GetSafeHdc();
    for (int i = 0; i <= height; ++i)
    {
        for (int j = 0; j <= width; ++j)
            SetPixel(target, left + j, top + i, GetPixel(from, i, flip ? width - j - 1 : j));
    }
}
