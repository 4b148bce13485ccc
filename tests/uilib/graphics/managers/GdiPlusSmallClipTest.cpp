// Long lines under a small clip, as a repaint of a small area draws them: what shows inside the
// clip must be what the whole window's paint draws there, within a level, or a line repainted in
// part shows a step at the area's edge. At many angles and fractional positions, thick with round
// caps and anchors, zoomed and in shadow mode, on a 32-bit section and on a device-dependent
// bitmap (as a window's buffered paint has), the clip the manager's alone or the context's too (as
// a window's paint clips its buffer). Wine's GDI+ rounds a line's ends to whole pixels on
// both, so a line shortened to the clip would not pass.
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace gdiplussmallclip
{
constexpr int kClipSurfaceSide = 640;
const CZUVIPoint kClipSurfaceCentre(320., 320.);
// Long enough for a bounding box of hundreds of pixels, short enough to stay well inside the
// surface, caps and anchors included.
constexpr double kDeviceLength = 540.;
constexpr COLORREF kClipInk = RGB(20, 60, 160);

// A bitmap of the screen's format selected into a memory context.
class CompatibleSurface
{
public:
    CompatibleSurface()
    {
        const HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bitmap = ::CreateCompatibleBitmap(screen, kClipSurfaceSide, kClipSurfaceSide);
        ::ReleaseDC(nullptr, screen);
        m_old = ::SelectObject(m_dc, m_bitmap);
    }
    ~CompatibleSurface()
    {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    CompatibleSurface(const CompatibleSurface&) = delete;
    CompatibleSurface& operator=(const CompatibleSurface&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

struct SmallClipCase
{
    const char* name;
    double width;
    int cap;
    double zoom;
    bool shadow;
};

struct Line
{
    CZUVIPoint from;
    CZUVIPoint to;
};

// The line through the centre moved by the fraction, at the angle, its ends in world units.
Line LineAt(double degrees, const CZUVIPoint& fraction, double zoom)
{
    const double angle = degrees * std::numbers::pi / 180.;
    const double half = kDeviceLength / 2. / zoom;
    const CZUVIPoint middle(kClipSurfaceCentre.x + fraction.x, kClipSurfaceCentre.y + fraction.y);
    return {CZUVIPoint(middle.x - half * std::cos(angle), middle.y - half * std::sin(angle)),
            CZUVIPoint(middle.x + half * std::cos(angle), middle.y + half * std::sin(angle))};
}

// The line drawn by the manager on a white surface, under the clip (in device pixels) when it has
// an area, set on the context too when asked; the pixels of the box come back, top row first.
std::vector<DWORD> DrawnBox(HDC surface, const SmallClipCase& scene, const Line& line, const CRect& clip,
                            const CRect& box, bool contextClip)
{
    const RECT all{0, 0, kClipSurfaceSide, kClipSurfaceSide};
    ::FillRect(surface, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    if (contextClip)
        ::IntersectClipRect(surface, clip.left, clip.top, clip.right, clip.bottom);
    {
        CZUVIGraphicsManagerGdiPlus manager;
        manager.BindDCEx(CDC::FromHandle(surface), FALSE);
        EXPECT_TRUE(manager.BeginDraw());
        // Set before the zoom, the clip stays in device pixels.
        if (!clip.IsRectEmpty())
            manager.SetClipRect(CZUVIRect(clip));
        manager.SetScaleTransform(CZUVISize(scene.zoom, scene.zoom), kClipSurfaceCentre);
        if (scene.shadow)
            manager.SetShadowOffset(TRUE, CZUVIPoint(7.25, -5.5));
        CZUVIBrush ink{CZUVIColor(kClipInk)};
        CZUVIStrokeStyle style(scene.cap, scene.cap);
        CZUVIPointsArray points;
        points.Add(line.from);
        points.Add(line.to);
        manager.DrawLines(points, ink, scene.width, &style);
        manager.EndDraw();
    }
    ::SelectClipRgn(surface, nullptr);
    TestDib copy(box.Width(), -box.Height());
    ::BitBlt(copy.Dc(), 0, 0, box.Width(), box.Height(), surface, box.left, box.top, SRCCOPY);
    std::vector<DWORD> pixels;
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x)
            pixels.push_back(copy.Pixel(x, y) & 0xFFFFFF);
    return pixels;
}

int LargestChannelDifference(DWORD a, DWORD b)
{
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return largest;
}

// Every angle and fraction of the case under a 45 x 32 clip about the middle and one over an end:
// the pixels differing by more than a level, and those the line inked.
struct Comparison
{
    int differing = 0;
    int inked = 0;
};

Comparison CompareClippedWithWhole(HDC surface, const SmallClipCase& scene)
{
    const double angles[] = {0., 3.7, 26.6, 45., 63.4, 88.9, 90., 121., 161.5};
    const CZUVIPoint fractions[] = {CZUVIPoint(0., 0.), CZUVIPoint(.25, .5), CZUVIPoint(.5, .25), CZUVIPoint(.73, .19)};
    Comparison result;
    for (const double angle : angles)
        for (const CZUVIPoint& fraction : fractions)
        {
            const Line line = LineAt(angle, fraction, scene.zoom);
            // The line's start in device pixels, from the centre by the zoom (and the shadow's move).
            const double shift = scene.shadow ? 1. : 0.;
            const CPoint start(
                int(kClipSurfaceCentre.x + (line.from.x + 7.25 * shift - kClipSurfaceCentre.x) * scene.zoom),
                int(kClipSurfaceCentre.y + (line.from.y - 5.5 * shift - kClipSurfaceCentre.y) * scene.zoom));
            for (const CRect& clip : {CRect(298, 304, 343, 336), CRect(start - CSize(22, 16), CSize(45, 32))})
            {
                const std::vector<DWORD> whole = DrawnBox(surface, scene, line, CRect(), clip, false);
                for (const bool contextClip : {false, true})
                {
                    const std::vector<DWORD> clipped = DrawnBox(surface, scene, line, clip, clip, contextClip);
                    for (size_t i = 0; i < whole.size(); ++i)
                        result.differing += LargestChannelDifference(whole[i], clipped[i]) > 1;
                }
                for (const DWORD pixel : whole)
                    result.inked += pixel != 0xFFFFFF;
            }
        }
    return result;
}
}  // namespace gdiplussmallclip

TEST(GdiPlusSmallClip, LongLinesShowInsideItAsDrawnWhole)
{
    using namespace gdiplussmallclip;
    const SmallClipCase cases[] = {
        {"one pixel, flat caps", 1., 0, 1., false},
        {"five pixels, round caps", 5., 2, 1., false},
        {"three pixels, arrow anchors", 3., 0x14, 1., false},
        {"two pixels, round anchors, zoomed", 2., 0x12, 1.75, false},
        {"one pixel, zoomed out, in shadow mode", 1., 0, .8, true},
    };
    TestDib section(kClipSurfaceSide, -kClipSurfaceSide);
    CompatibleSurface compatible;
    for (const SmallClipCase& scene : cases)
    {
        SCOPED_TRACE(scene.name);
        for (const HDC surface : {section.Dc(), compatible.Dc()})
        {
            SCOPED_TRACE(surface == section.Dc() ? "32-bit section" : "compatible bitmap");
            const Comparison comparison = CompareClippedWithWhole(surface, scene);
            EXPECT_EQ(comparison.differing, 0);
            // Each of the 72 boxes sees some of the line.
            EXPECT_GT(comparison.inked, 72 * 20);
        }
    }
}

namespace gdiplussmallclip
{
// A layer at some opacity inside an ellipse, holding a long thick line and a filled rectangle, drawn
// on the white surface under a clip of the manager's and, when asked, of the context's too; the
// pixels of the box come back, top row first.
std::vector<DWORD> LayerBox(HDC surface, const CRect& box, bool contextClip)
{
    const RECT all{0, 0, kClipSurfaceSide, kClipSurfaceSide};
    ::FillRect(surface, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    if (contextClip)
        ::IntersectClipRect(surface, box.left, box.top, box.right, box.bottom);
    {
        CZUVIGraphicsManagerGdiPlus manager;
        manager.BindDCEx(CDC::FromHandle(surface), FALSE);
        EXPECT_TRUE(manager.BeginDraw());
        manager.SetClipRect(CZUVIRect(box));
        CZUVIEllipseGeometry shape(CZUVIEllipse(kClipSurfaceCentre, 250.5, 180.25));
        manager.BeginLayer(shape, .6);
        CZUVIBrush ink{CZUVIColor(kClipInk)};
        CZUVIPointsArray points;
        points.Add(CZUVIPoint(40.25, 70.5));
        points.Add(CZUVIPoint(610.75, 560.5));
        manager.DrawLines(points, ink, 4.);
        CZUVIBrush fill{CZUVIColor(RGB(200, 40, 20))};
        manager.FillRectangle(CZUVIRect(250.5, 200.25, 420.75, 330.5), fill);
        manager.EndLayer();
        manager.EndDraw();
    }
    ::SelectClipRgn(surface, nullptr);
    TestDib copy(box.Width(), -box.Height());
    ::BitBlt(copy.Dc(), 0, 0, box.Width(), box.Height(), surface, box.left, box.top, SRCCOPY);
    std::vector<DWORD> pixels;
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x)
            pixels.push_back(copy.Pixel(x, y) & 0xFFFFFF);
    return pixels;
}
}  // namespace gdiplussmallclip

// A layer opened under a small clip on the context lies where it lies without that clip, on both
// surfaces: the area the context lets the pass draw on does not move the drawing.
TEST(GdiPlusSmallClip, ALayerUnderAContextClipShowsAsWithoutIt)
{
    using namespace gdiplussmallclip;
    TestDib section(kClipSurfaceSide, -kClipSurfaceSide);
    CompatibleSurface compatible;
    for (const HDC surface : {section.Dc(), compatible.Dc()})
    {
        SCOPED_TRACE(surface == section.Dc() ? "32-bit section" : "compatible bitmap");
        for (const CRect& box : {CRect(298, 304, 343, 336), CRect(150, 150, 230, 230), CRect(440, 380, 500, 420)})
        {
            const std::vector<DWORD> free = LayerBox(surface, box, false);
            const std::vector<DWORD> clipped = LayerBox(surface, box, true);
            int differing = 0, inked = 0;
            for (size_t i = 0; i < free.size(); ++i)
            {
                differing += LargestChannelDifference(free[i], clipped[i]) > 1;
                inked += free[i] != 0xFFFFFF;
            }
            EXPECT_EQ(differing, 0) << box.left << ", " << box.top;
            EXPECT_GT(inked, 20) << box.left << ", " << box.top;
        }
    }
}
