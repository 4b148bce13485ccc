/*
 * Turns a brush's gradient into pixels by way of a table of 256 premultiplied colours. Build makes
 * the table from the brush's stops and fills a small image strip, with LayoutOf giving its size
 * and IndexAt the table entry for each pixel. Gradients placed on a rectangle go through
 * BeginPlaced, PlacedRow and FinishPlaced in that order and on one thread, as they share a
 * thread-local canvas. IndexOfPoint finds the entry for a point from the brush's own geometry.
 */
#include "uilib/graphics/resources/ZUVIGradientBitmap.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIReusedCanvas.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>
#include <cmath>

namespace
{
// The radial kinds' origin offsets from the centre, a quarter of the 255-pixel side.
double RadialOffsetX(int kind)
{
    if (kind == 10 || kind == 12 || kind == 14)
        return -63.75;
    return kind == 11 || kind == 13 || kind == 15 ? 63.75 : 0.;
}

double RadialOffsetY(int kind)
{
    if (kind == 7 || kind == 12 || kind == 13)
        return -63.75;
    return kind == 9 || kind == 14 || kind == 15 ? 63.75 : 0.;
}

// The canvas a thread lays its placed gradients out on: a DIB section, a strip and their contexts
// made for each fill cost a small icon's gradient more than its pixels.
thread_local CZUVIReusedCanvas t_placedCanvas;

// The colour channels are scaled by the truncated alpha, as AC_SRC_ALPHA blending needs: full red
// at alpha .5 gives alpha 127 and red 127.
DWORD PremultipliedPixel(const CZUVIColor& color)
{
    const int alpha = std::clamp(int(color.a * 255.), 0, 255);
    const auto channel = [alpha](double value) { return DWORD(std::clamp(int(value * alpha), 0, 255)); };
    return DWORD(alpha) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

// Mixes the four bytes separately. As the pixels are premultiplied, a fully transparent end adds
// no colour of its own.
DWORD Interpolate(DWORD from, DWORD to, double fraction)
{
    DWORD result = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        result |= DWORD(std::clamp(int(a + (b - a) * fraction), 0, 255)) << shift;
    }
    return result;
}
}  // namespace

// Must stay in step with IndexAt: the kinds given a single row or column here use only x or only y
// there.
CZUVIGradientBitmap::Layout CZUVIGradientBitmap::LayoutOf(int kind)
{
    switch (kind)
    {
    case 0:
        return {1, 1};
    case 2:
    case 6:
    case 17:
        return {256, 1};
    case 1:
    case 5:
    case 18:
        return {1, 256};
    default:
        return {255, 255};
    }
}

int CZUVIGradientBitmap::IndexAt(int kind, int x, int y)
{
    switch (kind)
    {
    case 0:
        return 0;
    case 2:
    case 6:
    case 17:
        return 255 - x;
    case 1:
    case 5:
    case 18:
        return y;
    case 3:
        // x + y reaches 508 in the 255-pixel square, so the index ends at 254.
        return (x + y) * 255 / 509;
    case 4:
        return 255 - (x + y) * 255 / 509;
    default:
    {
        const double dx = (x - 127 - RadialOffsetX(kind)) * 1.5;
        const double dy = (y - 127 - RadialOffsetY(kind)) * 1.5;
        // A bell curve, not a straight ramp: for kind 8 the index is 0 at the centre, 171 at the
        // middle of a side and 227 in a corner.
        const double index = 255. - 255. * std::exp(-.5 * (dx * dx + dy * dy) / (.25 * 255. * 255.));
        return std::clamp(int(index), 0, 255);
    }
    }
}

// Works in units of the outer circle, with its centre at (0, 0) and its radius 1; focalShare is
// the focal circle's radius. With a focus of (.5, 0) and a share of 0, the point (1, 0) gets
// offset 1.
double CZUVIGradientBitmap::RadialOffset(const CZUVIPoint& point, const CZUVIPoint& focus, double focalShare)
{
    // Every circle between the focal and the outer one is the outer one scaled about their centre
    // of similitude: a point's offset is how far out it lies along its ray from that centre.
    const double share = std::clamp(focalShare, 0., .999);
    CZUVIPoint focal = focus;
    const double distance = std::hypot(focal.x, focal.y);
    // Pulling the focus in keeps the focal circle inside the outer one. The similitude centre then
    // lies less than 1 from the origin, so inside stays above 0 for the division.
    const double room = (1. - share) * .999;
    if (distance > room)
        focal = CZUVIPoint(focal.x * room / distance, focal.y * room / distance);
    const CZUVIPoint similitude(focal.x / (1. - share), focal.y / (1. - share));
    const double dx = point.x - similitude.x;
    const double dy = point.y - similitude.y;
    const double along = dx * similitude.x + dy * similitude.y;
    const double inside = 1. - (similitude.x * similitude.x + similitude.y * similitude.y);
    // The positive root of the quadratic for the scale at which the outer circle, shrunk or grown
    // about the similitude centre, passes through the point.
    const double reach = (along + std::sqrt(along * along + inside * (dx * dx + dy * dy))) / inside;
    // The scale is share on the focal circle and 1 on the outer one, mapped here to 0 and 1.
    // Points within the focal circle come out negative and are left to Spread.
    return (reach - share) / (1. - share);
}

int CZUVIGradientBitmap::IndexOfPoint(const CZUVIBrush& brush, const CZUVIPoint& point)
{
    const CZUVIBrushGradientPoint& start = brush.GetGradientStart();
    const CZUVIBrushGradientPoint& end = brush.GetGradientEnd();
    double offset = 0.;
    if (brush.GetGradientType() == CZUVIBrush::kGradientRadialCentre)
    {
        // The start is the centre and the end the focus; a radius of 0 reaches the area's sides.
        const CZUVIBrushGradientPoint& radius = brush.GetGradientRadius();
        const double rx = radius.x != 0. ? radius.x : 50.;
        const double ry = radius.y != 0. ? radius.y : 50.;
        offset = RadialOffset(CZUVIPoint((point.x - start.x) / rx, (point.y - start.y) / ry),
                              CZUVIPoint((end.x - start.x) / rx, (end.y - start.y) / ry), brush.GetFocalRadius());
    }
    else
    {
        // Projected on the line from the start to the end.
        const double dx = end.x - start.x;
        const double dy = end.y - start.y;
        const double length2 = dx * dx + dy * dy;
        if (!(length2 > 0.))
            return 0;
        offset = ((point.x - start.x) * dx + (point.y - start.y) * dy) / length2;
    }
    return int(Spread(offset, brush.GetExtendMode()) * 255. + .5);
}

// Mode 1 repeats, mode 2 mirrors and other modes hold the end colours: 1.25 becomes .25, .75 and
// 1.
double CZUVIGradientBitmap::Spread(double offset, int extendMode)
{
    if (extendMode == 1)
        offset -= std::floor(offset);
    else if (extendMode == 2)
        offset = 1. - std::abs(std::fmod(std::abs(offset), 2.) - 1.);
    // NaN is unequal to itself and becomes 0; converting it to an int index would be undefined.
    return offset == offset ? std::clamp(offset, 0., 1.) : 0.;
}

// The list must come in empty, as the built-in patterns are appended to it. It leaves with at
// least one stop, which FillTable needs. Kinds 0, 5, 6, 17 and 18 ignore the brush's own stops.
void CZUVIGradientBitmap::StopsOf(const CZUVIBrush& brush, CZUVIBrushGradientStops& stops)
{
    const int kind = brush.GetGradientType();
    const CZUVIColor& color1 = brush.GetColor();
    CZUVIColor color2 = brush.GetGradientColor();
    if (kind == 0)
        stops.Add({color1, 0.});
    else if (kind == 5 || kind == 6)
    {
        stops.Add({color2, 0.});
        stops.Add({color1, .5});
        stops.Add({color2, 1.});
    }
    else if (kind == 17 || kind == 18)
    {
        if (COLORREF(color2) == RGB(255, 255, 255))
        {
            color2 = color1;
            color2.MakeLighter(.5);
        }
        stops.Add({color1, 0.});
        // Both kinds peak about 30% in from the left or top: IndexAt runs backwards for kind 17,
        // so entry 178 lands at x = 77, while kind 18 has entry 76 at y = 76.
        stops.Add({color2, kind == 17 ? .7 : .3});
        stops.Add({color1, 1.});
    }
    else if (!brush.GetGradientStops().IsEmpty())
        stops.Copy(brush.GetGradientStops());
    else
    {
        stops.Add({color2, 0.});
        stops.Add({color1, 1.});
    }
}

// Needs at least one stop, with the offsets in rising order: a pair that runs backwards writes no
// entries of its own.
void CZUVIGradientBitmap::FillTable(const CZUVIBrushGradientStops& stops, DWORD table[256])
{
    const auto indexOf = [](double offset) { return std::clamp(int(offset * 255.), 0, 255); };
    // Before the first stop and after the last the end colours continue.
    std::fill(table, table + 256, PremultipliedPixel(stops[0].m_Color));
    for (INT_PTR i = 0; i < stops.GetSize(); ++i)
    {
        const int from = indexOf(stops[i].m_dblOffset);
        const DWORD start = PremultipliedPixel(stops[i].m_Color);
        if (i + 1 == stops.GetSize())
        {
            std::fill(table + from, table + 256, start);
            break;
        }
        const int to = indexOf(stops[i + 1].m_dblOffset);
        const DWORD end = PremultipliedPixel(stops[i + 1].m_Color);
        // Two stops at one offset make a hard edge: with both at .5, entry 127 takes the later
        // colour and the next pair goes on from it.
        for (int index = from; index <= to; ++index)
            table[index] = to > from ? Interpolate(start, end, double(index - from) / (to - from)) : end;
    }
}

template <class PixelAt>
BOOL CZUVIGradientBitmap::FillStrip(SIZE size, const PixelAt& pixelAt, CZUVIToolBarImages& strip)
{
    void* bits = nullptr;
    // Top-down, so that row y of the layout is row y of the bitmap.
    HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(SIZE{size.cx, -size.cy}, &bits);
    // A failure here leaves the strip as it was, whereas a failed AddImage comes after Clear.
    if (bitmap == nullptr)
        return FALSE;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels[y * size.cx + x] = pixelAt(x, y);
    strip.Clear();
    strip.SetImageSize(size);
    const BOOL added = strip.AddImage(bitmap, TRUE, FALSE, FALSE) >= 0;
    ::DeleteObject(bitmap);
    if (added)
        strip.SetSingleImage();
    return added;
}

BOOL CZUVIGradientBitmap::Build(const CZUVIBrush& brush, CZUVIToolBarImages& strip)
{
    const int kind = brush.GetGradientType();
    // Without this return, kind 16 would fall into the radial default of LayoutOf and IndexAt.
    if (kind == 16)
        return FALSE;
    DWORD table[256];
    CZUVIBrushGradientStops stops;
    StopsOf(brush, stops);
    FillTable(stops, table);
    const Layout layout = LayoutOf(kind);
    return FillStrip(
        SIZE{layout.width, layout.height}, [&](int x, int y) { return table[IndexAt(kind, x, y)]; }, strip);
}

// After TRUE the table is ready but no gradient is drawn yet: the caller writes rows 0 to height -
// 1 through PlacedRow, then calls FinishPlaced with a rectangle of the same size. Only the brush's
// own stops count; without them the result is FALSE.
BOOL CZUVIGradientBitmap::BeginPlaced(const CZUVIBrush& brush, const RECT& rect, DWORD table[256])
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (brush.GetGradientStops().IsEmpty() || width <= 0 || height <= 0 ||
        t_placedCanvas.Reserve(width, height) == nullptr)
        return FALSE;
    FillTable(brush.GetGradientStops(), table);
    // The last blend from the canvas is done before its pixels change.
    ::GdiFlush();
    return TRUE;
}

DWORD* CZUVIGradientBitmap::PlacedRow(int y)
{
    return reinterpret_cast<DWORD*>(t_placedCanvas.Pixel(0, y));
}

BOOL CZUVIGradientBitmap::FinishPlaced(CDC& dc, const RECT& rect, BYTE alpha)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Bound here: no image strip, which binds it, may have been made yet.
    CZUVIToolBarImages::BindBlendFunctions();
    // The alpha argument fades the gradient as a whole, on top of each pixel's own alpha.
    BOOL drawn =
        CZUVIToolBarImages::AlphaBlend(dc.GetSafeHdc(), rect, t_placedCanvas.Reserve(width, height),
                                       RECT{0, 0, width, height}, BLENDFUNCTION{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA});
    // If the blend fails, the canvas rows are copied into a temporary strip, which is drawn
    // instead.
    if (!drawn)
    {
        CZUVIToolBarImages strip;
        drawn = FillStrip(
            SIZE{width, height}, [](int x, int y) { return PlacedRow(y)[x]; }, strip);
        constexpr int kStretch = 3;
        if (drawn)
            strip.Draw(&dc, rect, 0, kStretch, kStretch, CRect(), alpha);
    }
    // Comes after the fallback, which still reads the canvas, and is reached whether or not the
    // drawing worked.
    t_placedCanvas.Done();
    return drawn;
}
