/*
 * Draws lines, shapes, text, images and layers on a Windows device context with GDI. BeginDraw
 * chooses the target DC, and EndDraw closes open layers and clips and then delivers the result. A
 * stroke with a gradient, textured or translucent brush is first recorded as a region and then
 * filled through it. Under a world transform the coordinates are placed on the device, and the
 * same call runs again with an identity world. Only then does a pen or the smoothing draw manager
 * put down pixels. Members such as m_strokeRegion, m_outlinePen, m_paintWorld and m_pGradientBox
 * steer these nested calls and are put back after each.
 */
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIAlphaDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/resources/ZUVIGradientBitmap.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIGdiDashPattern.h"
#include "uilib/graphics/managers/ZUVIGdiImage.h"
#include "uilib/graphics/managers/ZUVIGdiLayer.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIShapeGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <numbers>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIGraphicsManagerGDI, CZUVIGraphicsManager)

namespace
{
CRect EllipseBox(const CZUVIEllipse& ellipse)
{
    return CRect(int(ellipse.point.x - ellipse.radiusX), int(ellipse.point.y - ellipse.radiusY),
                 int(ellipse.point.x + ellipse.radiusX), int(ellipse.point.y + ellipse.radiusY));
}

// The brush's pen for one stroke; under a dashed style the background is transparent, so that the
// gaps stay clear. Both come back at the end of the scope. With a region to record into, what is
// drawn becomes a path instead, widened by the pen and added to the region.
class StrokeScope
{
public:
    // A held pen is the one an outline selected for all its segments: a stroke with it selects nothing.
    StrokeScope(CDC& dc, HPEN pen, int penStyle, HRGN recording, HPEN held = nullptr)
        : m_pen(dc, pen != held || recording != nullptr ? HGDIOBJ(pen) : nullptr),
          m_mode(dc, penStyle != PS_SOLID && (pen != held || recording != nullptr) ? TRANSPARENT : 0),
          m_dc(dc.GetSafeHdc()), m_recording(recording)
    {
        // The constructor has already selected the pen here. From this call on, GDI collects the
        // lines and curves of the scope in the DC's path and puts no pixels down.
        if (m_recording != nullptr)
            ::BeginPath(m_dc);
    }
    // The body runs before the members are destroyed, so the pen is still selected when WidenPath
    // asks the DC for its width, caps and joins. If ending or widening the path fails, the region
    // keeps what earlier strokes added to it.
    ~StrokeScope()
    {
        if (m_recording == nullptr || !::EndPath(m_dc) || !::WidenPath(m_dc))
            return;
        // A widened outline overlaps itself at its turns: every part of it is inside.
        const int previousMode = ::SetPolyFillMode(m_dc, WINDING);
        // PathToRegion goes by the DC's polygon fill mode, which is why the mode is changed just
        // before and put back after. The result is in device units and is joined by RGN_OR, so the
        // many scopes of one outline add up to a single region.
        if (const HRGN widened = ::PathToRegion(m_dc); widened != nullptr)
        {
            ::CombineRgn(m_recording, m_recording, widened, RGN_OR);
            ::DeleteObject(widened);
        }
        ::SetPolyFillMode(m_dc, previousMode);
    }
    // A copy would end the path a second time and put the selections back twice.
    StrokeScope(const StrokeScope&) = delete;
    StrokeScope& operator=(const StrokeScope&) = delete;

private:
    CZUVIPenSelector m_pen;
    CZUVIBkModeSelector m_mode;
    const HDC m_dc;
    // Borrowed: StrokeThroughRegion creates this region, fills through it and deletes it after the
    // recording scopes have closed.
    const HRGN m_recording;
};

// The box of points, for a stroke's gradient.
CZUVIRect SpanOf(const CZUVIPointsArray& points)
{
    // Needs at least one point, since the first is read without a test. The callers check for an
    // empty array before they ask for the box.
    CZUVIRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
    {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return box;
}

// The two points may come in either order: from (10, 40) to (30, 20) gives 10, 20, 30, 40. A level
// or upright line gives a box without height or width, which FillPlacedGradient allows for when it
// divides by them.
CZUVIRect SpanOf(const CZUVIPoint& from, const CZUVIPoint& to)
{
    return CZUVIRect(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y));
}

// The box of a geometry's flattened outline, in its own units.
CZUVIRect OutlineBox(const CZUVIGeometry& geometry)
{
    CZUVIIntPoints points;
    CZUVIPolygonCounts counts;
    // GetPolygons yields integer points for all figures in one array. The counts are not needed
    // here, as one box covers every figure.
    geometry.GetPolygons(points, counts);
    CZUVIPointsArray corners;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        corners.Add(CZUVIPoint(points[i].x, points[i].y));
    // An empty outline gives an empty box, which FillOnDevice takes as having no box of its own
    // and so leaves m_pGradientBox as it was.
    return corners.IsEmpty() ? CZUVIRect() : SpanOf(corners);
}

// The turn of a world on the screen, in degrees counter-clockwise as fonts are turned.
double ScreenTurnOf(const CZUVIGeometryPlacement::Affine& world)
{
    // The horizontal part goes in first and the vertical second, as in DegreesAbout. The second is
    // negated because y grows downward on the screen while the angle is counted with y upward.
    return SafeAtan2(world[0], -world[1]) * 180. / std::numbers::pi;
}

// The points of an ellipse from its right end round clockwise on the screen back to it, as SVG
// lays dashes along it.
std::vector<CZUVIPoint> ClockwiseEllipseRun(const CZUVIEllipse& ellipse)
{
    // About half the ellipse's circumference in steps, so one step covers roughly two units. Radii
    // of 50 and 30 give 80 * 3.14159 / 2 = 125 steps. Small ellipses get at least 16 so that they
    // still look round.
    const int steps = std::max(16, int((ellipse.radiusX + ellipse.radiusY) * std::numbers::pi / 2.));
    std::vector<CZUVIPoint> points;
    // The end is included, so the last point repeats the first and the run closes. Growing angles
    // go clockwise because y points down.
    for (int k = 0; k <= steps; ++k)
    {
        const double angle = 2. * std::numbers::pi * k / steps;
        points.emplace_back(ellipse.point.x + ellipse.radiusX * std::cos(angle),
                            ellipse.point.y + ellipse.radiusY * std::sin(angle));
    }
    return points;
}

// The dashes of a style's pattern laid along a run of points from the style's offset, each
// dash as its own run. Empty for a pattern without length.
std::vector<std::vector<CZUVIPoint>> DashesAlong(const std::vector<CZUVIPoint>& run, const CZUVIStrokeStyle& style,
                                                 double width)
{
    // The pattern alternates, with dashes at even indices and gaps at odd ones. The start is the
    // entry in which the run begins, and the phase is how much of that entry is already used up.
    const gdi_dashes::Pattern dashPattern = gdi_dashes::PatternOf(style, width);
    const std::vector<double>& pattern = dashPattern.lengths;
    std::vector<std::vector<CZUVIPoint>> dashes;
    // Written as a negation so that a total that is not a number is turned away too. With entries
    // of zero length the loop below would take nothing off a piece and would not end.
    if (!(dashPattern.total > 0.) || run.size() < 2)
        return dashes;
    size_t index = dashPattern.start;
    // What remains of the current entry. For the pattern 4, 2 with a phase of 1 along a line from
    // 0 to 10, the first dash has 3 left and runs 0 to 3, the gap runs to 5, the next dash runs 5
    // to 9, and the rest falls into a gap.
    double left = std::max(0., pattern[index] - dashPattern.phase);
    // Opens a run only when the current entry is a dash. It is called after each change of index,
    // so dashes.back() is the open dash whenever the index is even. Across the wrap to entry 0
    // this holds only for patterns with an even number of entries.
    const auto startDash = [&](const CZUVIPoint& at)
    {
        if (index % 2 == 0)
            dashes.push_back({at});
    };
    startDash(run[0]);
    for (size_t i = 1; i < run.size(); ++i)
    {
        CZUVIPoint from = run[i - 1];
        double length = std::hypot(run[i].x - from.x, run[i].y - from.y);
        // Strictly greater: an entry that ends exactly on a point of the run stays open until the
        // next piece. So no new dash is begun at the very end of the run, and each dash gets at
        // least two points.
        while (length > left)
        {
            // The entry ends within this piece: a dash ends or begins there.
            const double t = left / length;
            // The start moves along with each entry used up, so the fraction t refers to the rest
            // of the piece and not to the whole of it.
            from = CZUVIPoint(from.x + (run[i].x - from.x) * t, from.y + (run[i].y - from.y) * t);
            length -= left;
            if (index % 2 == 0)
                dashes.back().push_back(from);
            index = (index + 1) % pattern.size();
            left = pattern[index];
            startDash(from);
        }
        // The unused part of the entry carries over to the next piece, which lets a dash bend
        // round a corner of the run with its length kept.
        left -= length;
        if (index % 2 == 0)
            dashes.back().push_back(run[i]);
    }
    return dashes;
}

// Each dash as smoothed solid lines through its points. The smoothed line inks both its end
// pixels: a dash ends a pixel early, as a pen's line does, so that a gap of one stays open.
void DrawSmoothedDashes(CZUVIDrawManager& draw, const std::vector<std::vector<CZUVIPoint>>& dashes, COLORREF color)
{
    for (const std::vector<CZUVIPoint>& dash : dashes)
    {
        for (size_t i = 1; i < dash.size(); ++i)
        {
            const CZUVIPoint& a = dash[i - 1];
            const CZUVIPoint& b = dash[i];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            // Only the last piece of a dash is shortened, by one unit as a fraction of its length.
            // A piece from 0 to 4 gets a cut of .25 and ends at 3, while one no longer than a unit
            // stays whole, as it would otherwise vanish.
            const double cut = i + 1 == dash.size() && length > 1. ? 1. / length : 0.;
            draw.DrawLineA(a.x, a.y, b.x - (b.x - a.x) * cut, b.y - (b.y - a.y) * cut, color, PS_SOLID);
        }
    }
}

// Degrees about the centre, with y measured upward.
double DegreesAbout(const CZUVIPoint& centre, const CZUVIPoint& point)
{
    // Screen y grows downward, so the difference is taken from the centre to the point. A point
    // right of the centre lies at 0 degrees and one straight above it at 90, the measure DrawArcEx
    // expects.
    return SafeAtan2(point.x - centre.x, centre.y - point.y) * 180. / std::numbers::pi;
}

// Curve and polygon points are rounded here, while DrawLine and DrawLines truncate: 1.7 becomes 2
// here and 1 there. Changing one without the other moves pieces of an outline against each other.
POINT RoundedPoint(const CZUVIPoint& point)
{
    return POINT{CZUVIGraphicsManagerGDI::Round(point.x), CZUVIGraphicsManagerGDI::Round(point.y)};
}

// Keeps one output point for each input point, repeated ones included. PolyBezier counts its
// points in threes after the first, so a point left out would shift all the pieces behind it.
std::vector<POINT> RoundedPoints(const CZUVIPointsArray& points)
{
    std::vector<POINT> rounded;
    rounded.reserve(size_t(points.GetSize()));
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        rounded.push_back(RoundedPoint(points[i]));
    return rounded;
}

// Whether a path stays on its start point all along, as "M x y L x y" or "M x y Z" does.
bool IsZeroLength(const CZUVIComplexGeometry& path)
{
    // A shape builds its segments only when drawn.
    if (path.IsKindOf(RUNTIME_CLASS(CZUVIShapeGeometry)) || (path.GetSegments().empty() && !path.IsClosed()))
        return false;
    // The comparisons that follow are exact. Arcs and other kinds of segment count as having a
    // length, while a closed path without segments passes the loop untouched and counts as zero.
    const CZUVIPoint& start = path.GetStart();
    for (const auto& segment : path.GetSegments())
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()); line != nullptr)
        {
            if (!(line->m_Point == start))
                return false;
        }
        else if (const auto* bezier = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()); bezier != nullptr)
        {
            if (!(bezier->m_Point1 == start && bezier->m_Point2 == start && bezier->m_Point3 == start))
                return false;
        }
        else
            return false;
    }
    return true;
}

bool SameGdiPoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// Whether the outline turns back by more than a right angle at b after or before a step of one
// pixel: flattening rounds curve points and truncates line ends, which leaves such steps where the
// pieces meet, and a wide pen's miter there sticks far out of the outline.
bool IsStepBack(const POINT& a, const POINT& b, const POINT& c)
{
    // The dot product of the steps into and out of b is negative when the outline turns by more
    // than a right angle. From (10, 10) over (20, 10) to (19, 10) it is 10 * -1 = -10 with a short
    // second step, so b counts as a step back. Going on to (20, 11) gives 0 and does not.
    const LONG abx = b.x - a.x;
    const LONG aby = b.y - a.y;
    const LONG bcx = c.x - b.x;
    const LONG bcy = c.y - b.y;
    const bool shortStep = std::max(std::abs(abx), std::abs(aby)) <= 1 || std::max(std::abs(bcx), std::abs(bcy)) <= 1;
    return shortStep && abx * bcx + aby * bcy < 0;
}

// A closed figure's corners without repeated points or steps back, its way back to its first
// point left to the closing.
std::vector<POINT> OutlineCorners(const POINT* figure, int count)
{
    std::vector<POINT> corners;
    for (int i = 0; i < count; ++i)
    {
        // Taking one corner off can leave another step back behind it, so the test repeats. For
        // (0, 0), (10, 0), (9, 0) the middle corner goes, and (0, 0), (9, 0) remain.
        while (corners.size() >= 2 && IsStepBack(corners[corners.size() - 2], corners.back(), figure[i]))
            corners.pop_back();
        // Tested after the removals, since they can bring two equal points next to each other.
        if (corners.empty() || !SameGdiPoint(corners.back(), figure[i]))
            corners.push_back(figure[i]);
    }
    // The same round the closing corner.
    while (corners.size() > 2)
    {
        // Each round removes one corner or ends the loop. The last corner is tried before the
        // first, and the loop stops at two corners so that the figure keeps something to draw.
        if (SameGdiPoint(corners.front(), corners.back()) ||
            IsStepBack(corners[corners.size() - 2], corners.back(), corners.front()))
            corners.pop_back();
        else if (IsStepBack(corners.back(), corners.front(), corners[1]))
            corners.erase(corners.begin());
        else
            break;
    }
    return corners;
}

// Works in place on both arrays, which must go on describing the same figures. Figures reduced to
// fewer than two corners are left out, because PolyPolygon fails as a whole when one of its
// polygons has less than two points.
void CleanOutlines(CZUVIIntPoints& points, CZUVIPolygonCounts& counts)
{
    CZUVIIntPoints kept;
    CZUVIPolygonCounts keptCounts;
    INT_PTR start = 0;
    for (INT_PTR figure = 0; figure < counts.GetSize(); ++figure)
    {
        // The count is limited to the points that are really left, so a figure's count cannot lead
        // past the end of the array.
        const int count = int(std::min<INT_PTR>(counts[figure], points.GetSize() - start));
        const std::vector<POINT> corners = OutlineCorners(points.GetData() + start, count);
        if (corners.size() >= 2)
        {
            for (const POINT& corner : corners)
                kept.Add(corner);
            keptCounts.Add(int(corners.size()));
        }
        // Moves on by the figure's original count, not by the number of corners kept. Otherwise
        // the next figure would begin at the wrong point.
        start += count;
    }
    points.Copy(kept);
    counts.Copy(keptCounts);
}

// Rectangle leaves the right and bottom pixels out of its box, as a window's frame wants; a
// rectangle geometry's outline is centred on all four of its edges.
CZUVIRect GdiOutlineBoxOfGeometry(const CZUVIRect& rect)
{
    // For an edge at 20, Rectangle must be given 21 so that the pen runs along 20. Both
    // StrokeGeometry and DrawPlaced pass rectangle geometries through here, which keeps an outline
    // the same size with and without a world.
    return CZUVIRect(rect.left, rect.top, rect.right + 1., rect.bottom + 1.);
}
}  // namespace

// Given a DC, the manager is ready to draw as soon as it exists, and the destructor ends the pass.
// Without one, a DC has to be bound and BeginDraw called first.
CZUVIGraphicsManagerGDI::CZUVIGraphicsManagerGDI(CDC* pDC, BOOL doubleBuffering, const CZUVIGraphicsManagerParams*)
    : CZUVIGraphicsManager(kGDI)
{
    m_bTranslucentFill = FALSE;
    BindDCEx(pDC, doubleBuffering);
    if (pDC != nullptr)
        BeginDraw();
}

// Does not begin drawing: CreateOffScreenManager lets the manager inherit its parent's state first
// and then calls BeginDraw.
CZUVIGraphicsManagerGDI::CZUVIGraphicsManagerGDI(const CZUVIRect& rect, CZUVIImage* pImage)
    : CZUVIGraphicsManager(kGDI, rect, pImage)
{
    m_bTranslucentFill = FALSE;
}

// The caller owns the manager returned. Null comes back without a bound DC, for an empty
// rectangle, or when the surface cannot be begun, and in that last case the unfinished manager is
// deleted here.
CZUVIGraphicsManager* CZUVIGraphicsManagerGDI::CreateOffScreenManager(const CZUVIRect& rect, CZUVIImage* pImage)
{
    if (m_pBoundDC == nullptr || rect.IsRectEmpty())
        return nullptr;
    auto offScreen = std::make_unique<CZUVIGraphicsManagerGDI>(rect, pImage);
    offScreen->InheritFrom(*this);
    return offScreen->BeginDraw() ? offScreen.release() : nullptr;
}

CZUVIGraphicsManagerGDI::~CZUVIGraphicsManagerGDI()
{
    // The pass ends before the resources go: selectors still put objects back into the DC, and an
    // off-screen surface still has to be delivered.
    EndDraw();
    ReleaseEveryResource();
}

void CZUVIGraphicsManagerGDI::BindDC(CDC* pDC, const CRect& rect)
{
    // The rectangle serves Clear as the area to paint when the DC belongs to no window. Double
    // buffering is asked for here, but BindDCEx grants it only to window DCs.
    m_rectBound = rect;
    BindDCEx(pDC, TRUE);
}

void CZUVIGraphicsManagerGDI::BindDCEx(CDC* pDC, BOOL doubleBuffering)
{
    // An off-screen manager draws on its own surface, so binding another DC to it has no effect.
    if (m_pParentGM != nullptr)
        return;
    m_pBoundDC = pDC;
    // Memory DCs belong to no window and raster printers have no screen to flicker, so both are
    // drawn on directly. BeginDraw relies on this test, as it uses the bound DC and its window
    // without checking them again.
    m_bDoubleBuffering = doubleBuffering && pDC != nullptr && ::WindowFromDC(pDC->GetSafeHdc()) != nullptr &&
                         ::GetDeviceCaps(pDC->GetSafeHdc(), TECHNOLOGY) != DT_RASPRINTER;
}

BOOL CZUVIGraphicsManagerGDI::BeginDraw()
{
    // The draw manager is created last in this method and so marks a running pass. A second
    // BeginDraw is refused and leaves that pass alone, while one that fails early leaves the
    // pointer null and can be tried again.
    if (m_pDrawManager != nullptr)
        return FALSE;
    // While this is set, level and upright lines go to the pen unsmoothed. DrawPolygonOutline
    // clears it for the sides of a thin polygon.
    m_bPolyline = TRUE;
    if (m_pParentGM != nullptr)
    {
        if (!BeginOffScreen())
            return FALSE;
    }
    else if (m_pBoundDC == nullptr)
        return FALSE;
    else
        m_pCurrentDC = m_pBoundDC;
    if (m_bDoubleBuffering)
    {
        m_pMemDC =
            std::make_unique<CZUVIMemDC>(*m_pBoundDC, CWnd::FromHandle(::WindowFromDC(m_pBoundDC->GetSafeHdc())));
        // The buffer's DC replaces the window's before the clip selector and the draw manager are
        // created, because both are bound to whichever DC is current at that moment.
        m_pCurrentDC = &m_pMemDC->GetDC();
    }
    m_pClip = std::make_unique<CZUVIClipSelector>(*m_pCurrentDC);
    m_pDrawManager = std::make_unique<CZUVIDrawManager>(*m_pCurrentDC);
    return TRUE;
}

// The order matters: ending a layer draws into the current DC, so layers go first, then the clips,
// and then the selectors tied to that DC. Only after that may the buffer go, since the DC they
// refer to is its own.
void CZUVIGraphicsManagerGDI::EndDraw()
{
    // Layers left open still show what was drawn into them; clips go innermost first.
    while (!m_layers.empty())
        EndLayer();
    while (!m_clips.empty())
        m_clips.pop_back();
    m_pClip.reset();
    m_pDrawManager.reset();
    // A pass's transforms end with it.
    m_world.Clear();
    // Copies the buffer to the window.
    m_pMemDC.reset();
    DeliverOffScreen();
    m_pCurrentDC = nullptr;
}

BOOL CZUVIGraphicsManagerGDI::BeginOffScreen()
{
    // Opaque white, as a window's background would be.
    m_pCurrentDC = m_offScreen.Begin(m_rectOffScreen, 0xFFFFFFFF,
                                     static_cast<const CZUVIGraphicsManagerGDI*>(m_pParentGM)->m_pCurrentDC);
    // FALSE makes BeginDraw stop before it creates a clip or a draw manager for a surface that
    // does not exist.
    return m_pCurrentDC != nullptr;
}

void CZUVIGraphicsManagerGDI::DeliverOffScreen()
{
    // Drawing into the surface must be over here, as its bits are read and changed next. The
    // surface is released at the end whether or not an image took the picture.
    const HBITMAP bitmap = m_offScreen.End();
    if (bitmap != nullptr && m_pOffScreenImage != nullptr)
    {
        // The target's old content goes before the new strip is made. If the strip then refuses
        // the bitmap, the strip is freed and the image stays without a picture.
        m_pOffScreenImage->Destroy(TRUE);
        auto strip = std::make_unique<CZUVIToolBarImages>();
        BITMAP description{};
        ::GetObjectW(bitmap, sizeof(description), &description);
        // GDI drawing clears the alpha bytes; the surface is opaque throughout.
        SetAlphaInBits(CRect(0, 0, description.bmWidth, description.bmHeight), bitmap, 255);
        // The size of one image is set to the whole bitmap before it is added, so that the strip
        // holds it as a single picture and does not cut it into several.
        strip->SetImageSize(SIZE{description.bmWidth, description.bmHeight});
        if (strip->AddImage(bitmap, TRUE, FALSE, FALSE) >= 0)
        {
            strip->SetSingleImage();
            m_pOffScreenImage->Attach(this, new CZUVIGdiImage(std::move(strip)));
        }
    }
    m_offScreen.Release();
}

void CZUVIGraphicsManagerGDI::Clear(const CZUVIColor& color)
{
    if (!IsDrawing())
        return;
    // An off-screen manager's surface is the size of its rectangle.
    CRect area =
        m_pParentGM != nullptr ? CRect(0, 0, int(m_rectOffScreen.Width()), int(m_rectOffScreen.Height())) : m_rectBound;
    if (HWND window = ::WindowFromDC(m_pBoundDC->GetSafeHdc()); window != nullptr)
    {
        ::GetClientRect(window, &area);
        // The client rectangle begins at 0, while the view's coordinates begin at the scroll
        // position. With a client area of 800 by 600 scrolled down by 100, the area becomes 0, 100
        // to 800, 700.
        area.OffsetRect(::GetScrollPos(window, SB_HORZ), ::GetScrollPos(window, SB_VERT));
    }
    if (area.IsRectEmpty())
        return;
    // An empty colour stands for the window colour of the global data. The last argument leaves
    // the border out.
    m_pDrawManager->DrawRect(area, color.IsEmpty() ? ZUVIGlobalData.windowColor : COLORREF(color), kNoColor);
}

// Other strokes here follow the same steps. A brush no pen can show goes to StrokeThroughRegion,
// which calls this method again with a plain one. Under a world the points are placed and the
// method runs again through OnDevice. What is left is drawn in device units.
void CZUVIGraphicsManagerGDI::DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width,
                                       const CZUVIStrokeStyle* pStyle)
{
    if (!CanPaint(brush))
        return;
    if (StrokeThroughRegion(
            brush, [&] { return SpanOf(from, to); }, [&](CZUVIBrush& pen) { DrawLine(from, to, pen, width, pStyle); }))
        return;
    if (IsTransformed())
    {
        // Points and width are converted before OnDevice is entered, because inside it the world
        // is already the identity and ToDevice would change nothing.
        const CZUVIPoint deviceFrom = ToDevice(from);
        const CZUVIPoint deviceTo = ToDevice(to);
        const double deviceWidth = ToDeviceWidth(width);
        return OnDevice([&] { DrawLine(deviceFrom, deviceTo, brush, deviceWidth, pStyle); });
    }
    // Slanted means moving by at least a tenth of a unit both ways. Level and upright lines show
    // no stairs, so the pen draws them unless m_bPolyline is off, when all sides of a polygon are
    // to look alike.
    const BOOL slanted = std::fabs(to.x - from.x) >= .1 && std::fabs(to.y - from.y) >= .1;
    // A custom pattern takes the pen; a stock one is laid dash by dash, each smoothed.
    if ((!m_bPolyline || slanted) && width <= 1.5 && m_bAntialiasing && PenStyle(pStyle) != PS_USERSTYLE)
    {
        if (PenStyle(pStyle) == PS_SOLID)
            m_pDrawManager->DrawLineA(from.x, from.y, to.x, to.y, brush.GetColor(), PS_SOLID);
        else
            DrawSmoothedDashes(*m_pDrawManager, DashesAlong({from, to}, *pStyle, width), brush.GetColor());
        return;
    }
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    // Inside DrawPathOutline the pen may already be selected. If CreatePen returned that same
    // handle and nothing is being recorded, the scope selects nothing. The coordinates are
    // truncated, so 10.7 becomes 10.
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion, m_outlinePen);
    ::MoveToEx(m_pCurrentDC->GetSafeHdc(), int(from.x), int(from.y), nullptr);
    ::LineTo(m_pCurrentDC->GetSafeHdc(), int(to.x), int(to.y));
}

BOOL CZUVIGraphicsManagerGDI::IsPlainPenRun(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width,
                                            const CZUVIStrokeStyle* pStyle) const
{
    // Tells whether each of the lines would end at DrawLine's pen. Everything that sends DrawLine
    // another way has to be excluded here: dashes, recording, region strokes, a world, and
    // smoothing, which is tested line by line.
    if (!CanPaint(brush) || PenStyle(pStyle) != PS_SOLID || m_strokeRegion != nullptr || NeedsRegionStroke(brush) ||
        IsTransformed())
        return FALSE;
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
        if (IsSmoothedSegment(ends[i], ends[i + 1], brush, width, pStyle))
            return FALSE;
    return TRUE;
}

// The shortcut has to look exactly like one DrawLine for each pair, with the pen selected only
// once. Runs it cannot treat that way go to the base class.
void CZUVIGraphicsManagerGDI::DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width,
                                               const CZUVIStrokeStyle* pStyle)
{
    if (ends.size() < 2 || !IsPlainPenRun(ends, brush, width, pStyle))
        return CZUVIGraphicsManager::DrawLineSegments(ends, brush, width, pStyle);
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PS_SOLID, nullptr);
    const HDC dc = m_pCurrentDC->GetSafeHdc();
    // Batches of a bounded size, so that neither this copy nor GDI's own of the points grows with
    // the number of lines.
    constexpr size_t kBatch = 4096;
    std::vector<POINT> points;
    points.reserve(2 * kBatch);
    // PolyPolyline wants a point count for each polyline, and here each is a single line of two
    // points. The array is built once and serves the shorter last batch as well.
    const std::vector<DWORD> twos(kBatch, 2);
    // An odd last point has no partner and is left out by the division.
    const size_t count = ends.size() / 2;
    // For 10000 lines the batches hold 4096, 4096 and 1808. The points are cleared before each
    // batch, so after the loop the vector ends with the last line's end point.
    for (size_t first = 0; first < count; first += kBatch)
    {
        const size_t last = std::min(count, first + kBatch);
        points.clear();
        for (size_t i = first; i < last; ++i)
        {
            // Truncated as DrawLine truncates them.
            points.push_back({int(ends[2 * i].x), int(ends[2 * i].y)});
            points.push_back({int(ends[2 * i + 1].x), int(ends[2 * i + 1].y)});
        }
        ::PolyPolyline(dc, points.data(), twos.data(), DWORD(last - first));
    }
    // Where the last line's LineTo would have left it.
    ::MoveToEx(dc, points.back().x, points.back().y, nullptr);
}

void CZUVIGraphicsManagerGDI::DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width,
                                        const CZUVIStrokeStyle* pStyle)
{
    if (points.GetSize() < 2 || !CanPaint(brush))
        return;
    if (StrokeThroughRegion(
            brush, [&] { return SpanOf(points); }, [&](CZUVIBrush& pen) { DrawLines(points, pen, width, pStyle); }))
        return;
    if (IsTransformed())
    {
        // All points are placed before OnDevice resets the world, and the nested call then draws
        // them as plain device points.
        CZUVIPointsArray placed;
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            placed.Add(ToDevice(points[i]));
        const double deviceWidth = ToDeviceWidth(width);
        return OnDevice([&] { DrawLines(placed, brush, deviceWidth, pStyle); });
    }
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion);
    const HDC dc = m_pCurrentDC->GetSafeHdc();
    ::MoveToEx(dc, int(points[0].x), int(points[0].y), nullptr);
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
        ::LineTo(dc, int(points[i].x), int(points[i].y));
}

void CZUVIGraphicsManagerGDI::DrawRectangle(const CZUVIRect& rect, CZUVIBrush& brush, double width,
                                            const CZUVIStrokeStyle* pStyle)
{
    if (!CanPaint(brush) ||
        StrokeThroughRegion(
            brush, [&] { return rect; }, [&](CZUVIBrush& pen) { DrawRectangle(rect, pen, width, pStyle); }))
        return;
    if (IsTransformed())
    {
        // GDI's Rectangle can draw only upright boxes. As a geometry the rectangle can be placed
        // corner by corner, whatever the world does to it.
        CZUVIRectangleGeometry outline(rect);
        return DrawGeometry(outline, brush, width, pStyle);
    }
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion);
    // Rectangle also fills its inside with the selected brush, so the empty stock brush is needed
    // to leave the area untouched.
    CZUVIBrushSelector noFill(*m_pCurrentDC, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(m_pCurrentDC->GetSafeHdc(), int(rect.left), int(rect.top), int(rect.right), int(rect.bottom));
}

void CZUVIGraphicsManagerGDI::DrawScatter(const CZUVIPointsArray& points, CZUVIBrush& brush, double size,
                                          const CZUVIStrokeStyle*)
{
    if (points.IsEmpty() || !CanPaint(brush))
        return;
    // The arms reach beyond the points by their size, so the box for a gradient is widened by it.
    // It is a lambda so that the points are walked only when a region stroke asks for the box.
    const auto Span = [&]
    {
        const CZUVIRect span = SpanOf(points);
        return CZUVIRect(span.left - size, span.top - size, span.right + size, span.bottom + size);
    };
    if (StrokeThroughRegion(brush, Span, [&](CZUVIBrush& pen) { DrawScatter(points, pen, size, nullptr); }))
        return;
    if (IsTransformed())
    {
        // The crosses stand where the points are placed, at their own size.
        CZUVIPointsArray placed;
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            placed.Add(ToDevice(points[i]));
        return OnDevice([&] { DrawScatter(placed, brush, size, nullptr); });
    }
    // The pen is a quarter of the arm's length, cut to a whole number and at least 1: a size of 10
    // gives 2.5 and so 2, a size of 3 gives 1.
    const HPEN pen = CreatePen(brush, nullptr, int(std::max(1., size / 4)));
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PS_SOLID, m_strokeRegion);
    const HDC dc = m_pCurrentDC->GetSafeHdc();
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        // The size is the length of one arm, not of the whole cross. With a size of 3, a point at
        // (10, 10) gets lines from 7 to 13 both ways.
        const CZUVIPoint& point = points[i];
        ::MoveToEx(dc, int(point.x - size), int(point.y), nullptr);
        ::LineTo(dc, int(point.x + size), int(point.y));
        ::MoveToEx(dc, int(point.x), int(point.y - size), nullptr);
        ::LineTo(dc, int(point.x), int(point.y + size));
    }
}

void CZUVIGraphicsManagerGDI::FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush)
{
    if (!CanPaint(brush))
        return;
    // The bevel is tested before the world, so DrawBeveledRectangle receives the rectangle in the
    // caller's units even under a transform.
    if (brush.GetGradientType() == kGradientBevel)
        DrawBeveledRectangle(rect, brush, brush.GetBevelSize(), FALSE);
    else if (IsTransformed())
    {
        CZUVIRectangleGeometry area(rect);
        FillGeometry(area, brush);
    }
    else
        FillRectangleArea(CRect(rect), brush);
}

void CZUVIGraphicsManagerGDI::FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    // Only plain fills without a world can share one selected brush. Bevels, gradients and the
    // like need their own treatment for each rectangle, which the base class call leaves to the
    // general way.
    if (!CanPaint(brush) || brush.GetGradientType() == kGradientBevel || IsTransformed() || !IsPlainFill(brush))
        return CZUVIGraphicsManager::FillRectangles(rects, brush);
    const auto solid = HBRUSH(CreateBrush(brush));
    if (solid == nullptr)
        return;
    CZUVIBrushSelector selected(*m_pCurrentDC, solid);
    const HDC dc = m_pCurrentDC->GetSafeHdc();
    for (const CZUVIRect& rect : rects)
    {
        // Each as FillRect paints it, the brush already selected.
        const CRect area(rect);
        if (area.Width() != 0 && area.Height() != 0)
            ::PatBlt(dc, area.left, area.top, area.Width(), area.Height(), PATCOPY);
    }
}

void CZUVIGraphicsManagerGDI::DrawRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush, double width,
                                                   const CZUVIStrokeStyle* pStyle)
{
    if (!CanPaint(brush) ||
        StrokeThroughRegion(
            brush, [&] { return rect.rect; }, [&](CZUVIBrush& pen) { DrawRoundedRectangle(rect, pen, width, pStyle); }))
        return;
    if (IsTransformed())
    {
        CZUVIRoundedRectangleGeometry outline(rect);
        return DrawGeometry(outline, brush, width, pStyle);
    }
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion);
    CZUVIBrushSelector noFill(*m_pCurrentDC, ::GetStockObject(NULL_BRUSH));
    // RoundRect takes the full width and height of the corner ellipse, so the radii are doubled: a
    // radius of 5 is passed as 10.
    const CRect box(rect.rect);
    ::RoundRect(m_pCurrentDC->GetSafeHdc(), box.left, box.top, box.right, box.bottom, int(2 * rect.radiusX),
                int(2 * rect.radiusY));
}

void CZUVIGraphicsManagerGDI::FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush)
{
    if (!CanPaint(brush))
        return;
    if (brush.GetGradientType() == kGradientBevel)
    {
        // Both layers come back into this method with a brush of another gradient kind, and so
        // take the clipped way below or, under a world, FillGeometry.
        FillBevelled(brush,
                     [this, &rect](CZUVIBrush& layer, double inset)
                     {
                         // The rectangle shrinks by the inset on each side, the corner radii by
                         // only half of it. With an inset of 2, a radius of 8 becomes 7.
                         const CZUVIRect inner(rect.rect.left + inset, rect.rect.top + inset, rect.rect.right - inset,
                                               rect.rect.bottom - inset);
                         FillRoundedRectangle(
                             CZUVIRoundedRect(inner, rect.radiusX - inset / 2, rect.radiusY - inset / 2), layer);
                     });
        return;
    }
    CZUVIRoundedRectangleGeometry area(rect);
    if (IsTransformed())
        return FillGeometry(area, brush);
    // Lives until the end of the method, so the box painted below shows only inside the rounded
    // outline, and the earlier clip returns afterwards.
    CZUVIClipSelector clip(*m_pCurrentDC);
    SelectClipGeometry(area, clip);
    FillRectangleArea(CRect(rect.rect), brush);
}

void CZUVIGraphicsManagerGDI::FillBevelled(const CZUVIBrush& brush,
                                           const std::function<void(CZUVIBrush&, double)>& fillInset)
{
    // GetShadedPair fills both colours and returns the width of the rim. The outer layer is
    // painted first over the whole shape and the inner one over it, which leaves only the rim of
    // the outer visible.
    CZUVIColor pale;
    CZUVIColor dark;
    const double inset = CZUVIColor::GetShadedPair(brush.GetColor(), pale, dark);
    // The gradient kinds of both layers must differ from the bevel kind. The callbacks hand them
    // to the same fill method that called here, which would otherwise call itself without end.
    CZUVIBrush outer(dark, pale, 3, brush.GetOpacity());
    fillInset(outer, 0.);
    CZUVIBrush inner(brush.GetColor(), pale, 1, brush.GetOpacity());
    fillInset(inner, inset);
}

void CZUVIGraphicsManagerGDI::DrawEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width,
                                          const CZUVIStrokeStyle* pStyle)
{
    if (!CanPaint(brush) || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    // The gradient box comes from the exact radii. EllipseBox truncates, and its box is only for
    // the GDI calls further down.
    const CZUVIRect span(ellipse.point.x - ellipse.radiusX, ellipse.point.y - ellipse.radiusY,
                         ellipse.point.x + ellipse.radiusX, ellipse.point.y + ellipse.radiusY);
    if (StrokeThroughRegion(
            brush, [&] { return span; }, [&](CZUVIBrush& pen) { DrawEllipse(ellipse, pen, width, pStyle); }))
        return;
    if (IsTransformed())
    {
        CZUVIEllipseGeometry outline(ellipse);
        return DrawGeometry(outline, brush, width, pStyle);
    }
    // The smoothed thin outline is solid: dashes are laid by the manager.
    if (PenStyle(pStyle) != PS_SOLID)
        return DrawEllipseDashes(ellipse, brush, width, *pStyle);
    const CRect box = EllipseBox(ellipse);
    // During recording StrokeThroughRegion has turned antialiasing off. So a thin ellipse passes
    // this branch then and reaches the pen, whose outline can be taken into the path.
    if (width <= 1.5 && m_bAntialiasing)
    {
        m_pDrawManager->DrawEllipse(box, kNoColor, brush.GetColor(), PS_SOLID);
        return;
    }
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion);
    CZUVIBrushSelector noFill(*m_pCurrentDC, ::GetStockObject(NULL_BRUSH));
    ::Ellipse(m_pCurrentDC->GetSafeHdc(), box.left, box.top, box.right, box.bottom);
}

void CZUVIGraphicsManagerGDI::DrawEllipseDashes(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width,
                                                const CZUVIStrokeStyle& style)
{
    // GDI lays an ellipse's dashes counter-clockwise, and its wide dashed lines stray from their
    // lengths: each dash is drawn here as a solid line with the dash's ends.
    CZUVIStrokeStyle solid(style);
    // The copy differs from the caller's style only in being solid and in its end caps. The dashes
    // themselves are cut from the original style, which must therefore still be passed to
    // DashesAlong.
    solid.SetDashStyle(0);
    solid.SetEndCap(gdi_dashes::DashCapOf(style));
    const std::vector<std::vector<CZUVIPoint>> dashes = DashesAlong(ClockwiseEllipseRun(ellipse), style, width);
    // A thin stock pattern keeps the smoothing (and the alpha it writes) that a solid one has.
    if (gdi_dashes::IsThinStock(&style, width) && m_bAntialiasing && m_strokeRegion == nullptr)
        return DrawSmoothedDashes(*m_pDrawManager, dashes, brush.GetColor());
    const HPEN pen = CreatePen(brush, &solid, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PS_SOLID, m_strokeRegion);
    for (const std::vector<CZUVIPoint>& dash : dashes)
    {
        // Each dash is a polyline of its own, so the pen lifts between them and shapes both ends
        // of each. DashesAlong gives at least two points for each dash, as many as Polyline needs.
        std::vector<POINT> rounded;
        for (const CZUVIPoint& point : dash)
            rounded.push_back(ZUVIRoundPoint(point));
        ::Polyline(m_pCurrentDC->GetSafeHdc(), rounded.data(), int(rounded.size()));
    }
}

void CZUVIGraphicsManagerGDI::FillEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush)
{
    if (!CanPaint(brush))
        return;
    if (IsTransformed())
    {
        CZUVIEllipseGeometry area(ellipse);
        return FillGeometry(area, brush);
    }
    const CRect box = EllipseBox(ellipse);
    // Translucent solids blend only while the transparency switch is on or a global opacity fades.
    if (brush.GetTexture().IsEmpty() && brush.GetGradientType() == CZUVIBrush::kGradientSolid &&
        (brush.GetOpacity() == 1. || !s_bTransparency) && !IsGloballyTranslucent())
    {
        // The quick way for one plain colour: the draw manager fills the ellipse with no border,
        // and no clip region has to be made.
        m_pDrawManager->DrawEllipse(box, brush.GetColor(), kNoColor);
        return;
    }
    if (brush.GetTexture().IsEmpty() && brush.GetGradientType() == kGradientBevel)
    {
        FillBevelled(
            brush, [this, &ellipse](CZUVIBrush& layer, double inset)
            { FillEllipse(CZUVIEllipse(ellipse.point, ellipse.radiusX - inset, ellipse.radiusY - inset), layer); });
        return;
    }
    // Gradients, textures and blended colours are painted as a box, and this clip cuts the box to
    // the ellipse until the method returns.
    CZUVIClipSelector clip(*m_pCurrentDC);
    CZUVIEllipseGeometry area(ellipse);
    SelectClipGeometry(area, clip);
    FillRectangleArea(box, brush);
}

void CZUVIGraphicsManagerGDI::DrawArc(const CZUVIPoint& from, const CZUVIPoint& to, double radiusX, double radiusY,
                                      BOOL clockwise, BOOL largeArc, CZUVIBrush& brush, double width,
                                      const CZUVIStrokeStyle* pStyle)
{
    // Two equal ends do not determine a circle or an ellipse, so there is nothing to draw.
    if (from == to)
        return;
    if (IsTransformed())
    {
        CZUVIComplexGeometry path(from, 0);
        path.AddArc(to, radiusX, radiusY, clockwise, largeArc, 0.);
        return DrawGeometry(path, brush, width, pStyle);
    }
    // GetCenter may write to its radius and large-arc arguments. The flag therefore goes in as a
    // copy, and the radii are handed on to DrawArcEx as GetCenter left them.
    int large = largeArc;
    const CZUVIPoint centre =
        CZUVIArcSegment(to, radiusX, radiusY, clockwise, largeArc, 0.).GetCenter(from, radiusX, radiusY, large);
    DrawArcEx(CZUVIEllipse(centre, radiusX, radiusY), DegreesAbout(centre, from), DegreesAbout(centre, to), clockwise,
              brush, width, pStyle);
}

void CZUVIGraphicsManagerGDI::DrawArcEx(const CZUVIEllipse& ellipse, double startAngle, double finishAngle,
                                        BOOL clockwise, CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle)
{
    if (!CanPaint(brush) || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    // A gradient is laid over the box of the whole ellipse, not just the part the arc covers. Arcs
    // of one ellipse thus share their colours at the same places.
    const CZUVIRect span(ellipse.point.x - ellipse.radiusX, ellipse.point.y - ellipse.radiusY,
                         ellipse.point.x + ellipse.radiusX, ellipse.point.y + ellipse.radiusY);
    if (StrokeThroughRegion(
            brush, [&] { return span; },
            [&](CZUVIBrush& pen) { DrawArcEx(ellipse, startAngle, finishAngle, clockwise, pen, width, pStyle); }))
        return;
    if (IsTransformed())
    {
        // Screen-clockwise runs toward smaller angles, which are measured with y upward.
        const double sweep = NormalizeDegrees(clockwise ? startAngle - finishAngle : finishAngle - startAngle);
        CZUVIComplexGeometry path(EllipsePointAt(ellipse, startAngle), 0);
        path.AddArc(EllipsePointAt(ellipse, finishAngle), ellipse.radiusX, ellipse.radiusY, clockwise, sweep > 180.,
                    0.);
        return DrawGeometry(path, brush, width, pStyle);
    }
    const CRect box = EllipseBox(ellipse);
    if (width <= 1.5 && m_bAntialiasing && PenStyle(pStyle) == PS_SOLID)
    {
        m_pDrawManager->DrawArc(box, startAngle, finishAngle, clockwise, brush.GetColor(), PS_SOLID);
        return;
    }
    const POINT start = RoundedPoint(EllipsePointAt(ellipse, startAngle));
    const POINT finish = RoundedPoint(EllipsePointAt(ellipse, finishAngle));
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion);
    const HDC dc = m_pCurrentDC->GetSafeHdc();
    // Arc follows the direction set on the DC and would otherwise run counter-clockwise by
    // default. The previous direction is put back because the DC outlives this call.
    const int previousDirection = ::SetArcDirection(dc, clockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
    ::Arc(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, finish.x, finish.y);
    ::SetArcDirection(dc, previousDirection);
}

void CZUVIGraphicsManagerGDI::DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                                           const CZUVIStrokeStyle* pStyle)
{
    // Without a placed outline StrokeGeometry makes one itself when a world or the geometry's own
    // transforms call for it, and frees it again.
    StrokeGeometry(geometry, nullptr, brush, width, pStyle);
}

// For a caller that keeps the result of CreateDeviceGeometry and draws it repeatedly, saving the
// placing each time. The outline has to come from the same geometry and the present world. The
// original is still needed for the cap test, the gradient box and the decision whether placing
// applies.
void CZUVIGraphicsManagerGDI::DrawDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush,
                                                 double width, const CZUVIStrokeStyle* pStyle)
{
    StrokeGeometry(geometry, &placed, brush, width, pStyle);
}

void CZUVIGraphicsManagerGDI::StrokeGeometry(CZUVIGeometry& geometry, CZUVIGeometry* pPlaced, CZUVIBrush& brush,
                                             double width, const CZUVIStrokeStyle* pStyle)
{
    if (!CanPaint(brush))
        return;
    // A pen draws no caps on a path of zero length; SVG gives square caps a square as wide as the line.
    constexpr int kCapSquare = 1;
    // Tested before the region stroke and the placing. FillGeometry deals with gradients, opacity
    // and the world by itself, so the square needs neither here.
    if (auto* path = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, &geometry);
        path != nullptr && pStyle != nullptr && pStyle->GetStartCap() == kCapSquare && IsZeroLength(*path))
    {
        const CZUVIPoint& at = path->GetStart();
        const double half = width / 2.;
        // With a width of 4, a path resting at (10, 10) is filled from 8 to 12 both ways. A world
        // then scales or turns the square along with everything else.
        CZUVIRectangleGeometry square(CZUVIRect(at.x - half, at.y - half, at.x + half, at.y + half));
        return FillGeometry(square, brush);
    }
    // The outline's box flattens the geometry: only for a stroke through a region.
    if (StrokeThroughRegion(
            brush, [&] { return OutlineBox(geometry); },
            [&](CZUVIBrush& pen) { StrokeGeometry(geometry, pPlaced, pen, width, pStyle); }))
        return;
    if (NeedsPlacing(geometry))
    {
        const double deviceWidth = ToDeviceWidth(width);
        // Declared outside the inner block so that an outline made here lives until OnDevice has
        // drawn it.
        std::unique_ptr<CZUVIGeometry> made;
        if (pPlaced == nullptr)
        {
            made = PlaceGeometry(geometry);
            pPlaced = made.get();
        }
        if (pPlaced != nullptr)
            OnDevice([&] { DrawPlaced(*pPlaced, brush, deviceWidth, pStyle); });
        // Returns even when the placing yielded nothing. Drawn unplaced, the outline would appear
        // in the wrong position.
        return;
    }
    // The limit separates thin outlines from wide ones. Segments drawn one at a time do not join
    // at their corners, which shows only with a wide pen, so closed wide paths pass the path test
    // below and end in StrokeClosedOutline.
    const BOOL thin = width <= 1.5;
    if (auto* polygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry); polygon != nullptr)
        return DrawPolygonOutline(*polygon, brush, width, pStyle);
    if (auto* spline = DYNAMIC_DOWNCAST(CZUVISplineGeometry, &geometry); spline != nullptr)
        return DrawSplineOutline(*spline, brush, width, pStyle);
    if (auto* path = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, &geometry);
        path != nullptr && (!path->IsClosed() || thin || m_strokeRegion != nullptr))
        return DrawPathOutline(*path, brush, width, pStyle);
    if (auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &geometry); ellipse != nullptr)
        return DrawEllipse(ellipse->GetEllipse(), brush, width, pStyle);
    // Rectangles with the pen, as their own calls draw them, rather than as framed regions.
    if (auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &geometry); rectangle != nullptr)
        return DrawRectangle(GdiOutlineBoxOfGeometry(rectangle->GetRect()), brush, width, pStyle);
    if (auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &geometry); rounded != nullptr)
        return DrawRoundedRectangle(rounded->GetRoundedRect(), brush, width, pStyle);
    if (auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry); group != nullptr)
    {
        // Each member is drawn as if on its own. A gradient still spans the whole group, because
        // StrokeThroughRegion above was called with the group and is recording all of its members
        // into one region.
        const auto& members = group->GetGeometries();
        for (INT_PTR i = 0; i < members.GetSize(); ++i)
            if (members[i] != nullptr)
                DrawGeometry(*members[i], brush, width, pStyle);
        return;
    }
    StrokeClosedOutline(geometry, brush, width, pStyle);
}

void CZUVIGraphicsManagerGDI::DrawPolygonOutline(const CZUVIPolygonGeometry& polygon, CZUVIBrush& brush, double width,
                                                 const CZUVIStrokeStyle* pStyle)
{
    const CZUVIPointsArray& points = polygon.GetPoints();
    const INT_PTR count = points.GetSize();
    if (count < 2)
        return;
    // Wide, unsmoothed and curved polygons go to the pen in one call. The loop below is only for
    // thin, smoothed, straight sides.
    if (width > 1.5 || !m_bAntialiasing || polygon.IsCurve())
        return StrokeVertices(RoundedPoints(points), polygon.IsCurve(), polygon.IsClosed(), brush, width, pStyle);
    // Makes level and upright sides count as smoothed as well, so that they do not stand out from
    // the slanted ones and the run is not broken at them. It has to be set again at the end, or
    // later single lines would change their look.
    m_bPolyline = FALSE;
    std::vector<CZUVIDrawManager::PointA> run;
    for (INT_PTR i = 1; i < count; ++i)
        StrokeSegment(run, points[i - 1], points[i], brush, width, pStyle);
    if (polygon.IsClosed())
        StrokeSegment(run, points[count - 1], points[0], brush, width, pStyle);
    // StrokeSegment only gathers smoothed sides. Whatever is still waiting is drawn here.
    DrawRun(run, brush);
    m_bPolyline = TRUE;
}

// Has to agree with the choice DrawLine makes for solid lines. IsPlainPenRun, StrokeSegment and
// StrokesWithPen all rely on it to foretell what DrawLine would do, so a change to one belongs in
// the other.
BOOL CZUVIGraphicsManagerGDI::IsSmoothedSegment(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush,
                                                double width, const CZUVIStrokeStyle* pStyle) const
{
    const BOOL slanted = std::fabs(to.x - from.x) >= .1 && std::fabs(to.y - from.y) >= .1;
    return (!m_bPolyline || slanted) && width <= 1.5 && m_bAntialiasing && PenStyle(pStyle) == PS_SOLID &&
           m_strokeRegion == nullptr && !NeedsRegionStroke(brush) && !IsTransformed() && CanPaint(brush);
}

void CZUVIGraphicsManagerGDI::StrokeSegment(std::vector<CZUVIDrawManager::PointA>& run, const CZUVIPoint& from,
                                            const CZUVIPoint& to, CZUVIBrush& brush, double width,
                                            const CZUVIStrokeStyle* pStyle)
{
    // The waiting run is drawn before this segment, which keeps the pieces of an outline in their
    // order where they overlap.
    if (!IsSmoothedSegment(from, to, brush, width, pStyle))
    {
        DrawRun(run, brush);
        DrawLine(from, to, brush, width, pStyle);
        return;
    }
    // A segment that does not begin where the run ended starts a new one. Segments from A to B and
    // B to C become the single run A, B, C, drawn as one line.
    if (!run.empty() && (run.back().x != from.x || run.back().y != from.y))
        DrawRun(run, brush);
    if (run.empty())
        run.push_back({from.x, from.y});
    run.push_back({to.x, to.y});
}

void CZUVIGraphicsManagerGDI::DrawRun(std::vector<CZUVIDrawManager::PointA>& run, const CZUVIBrush& brush)
{
    if (run.size() >= 2)
        m_pDrawManager->DrawPolylineA(run, brush.GetColor());
    // Cleared even when nothing was drawn, so the caller can go on filling the same vector.
    run.clear();
}

void CZUVIGraphicsManagerGDI::DrawSplineOutline(const CZUVISplineGeometry& spline, CZUVIBrush& brush, double width,
                                                const CZUVIStrokeStyle* pStyle)
{
    // Its control points run point, two controls, point, ...: Bezier pieces as they stand.
    if (spline.GetControlPoints().GetSize() >= 4)
        StrokeVertices(RoundedPoints(spline.GetControlPoints()), TRUE, spline.IsClosed(), brush, width, pStyle);
}

// Needs at least one vertex, which the callers ensure with their own minimum. For a curve the
// count must be a multiple of three plus one. The vertices come by value because closing a
// straight outline adds a point.
void CZUVIGraphicsManagerGDI::StrokeVertices(std::vector<POINT> vertices, BOOL curve, BOOL closed, CZUVIBrush& brush,
                                             double width, const CZUVIStrokeStyle* pStyle)
{
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion);
    const HDC dc = m_pCurrentDC->GetSafeHdc();
    // Both ends are copied before a point is added, since that can move the vector's storage.
    const POINT first = vertices.front();
    const POINT last = vertices.back();
    if (!curve)
    {
        if (closed)
            vertices.push_back(first);
        ::Polyline(dc, vertices.data(), int(vertices.size()));
        return;
    }
    ::PolyBezier(dc, vertices.data(), DWORD(vertices.size()));
    // PolyBezier neither closes the curve nor moves the current position. The closing line
    // therefore sets its own start, and is left out when the ends already meet.
    if (closed && !SameGdiPoint(last, first))
    {
        ::MoveToEx(dc, last.x, last.y, nullptr);
        ::LineTo(dc, first.x, first.y);
    }
}

void CZUVIGraphicsManagerGDI::DrawPathOutline(CZUVIComplexGeometry& path, CZUVIBrush& brush, double width,
                                              const CZUVIStrokeStyle* pStyle)
{
    // A shape fills in its segments only here. Without this the loops below would find none and
    // draw nothing.
    if (auto* shape = DYNAMIC_DOWNCAST(CZUVIShapeGeometry, &path); shape != nullptr)
        shape->BuildShape();
    // Selected once for all the segments, each of which would select it and put the one before back.
    const HPEN held = StrokesWithPen(path, brush, width, pStyle) ? HoldablePen(brush, pStyle, width) : nullptr;
    // With no pen to hold, this and the next selector get null and 0, and each segment selects for
    // itself.
    CZUVIPenSelector heldPen(*m_pCurrentDC, HGDIOBJ(held));
    CZUVIBkModeSelector heldMode(*m_pCurrentDC, held != nullptr && PenStyle(pStyle) != PS_SOLID ? TRANSPARENT : 0);
    // DrawLine and DrawBezierSegment compare their own pen with this member to see that it is
    // already selected. It is put back before the two selectors above let go, so no stroke can
    // count on a pen that has left the DC.
    const CZUVIScopedValue outlinePen(m_outlinePen, held);
    CZUVIPoint current = path.GetStart();
    std::vector<CZUVIDrawManager::PointA> run;
    for (const auto& segment : path.GetSegments())
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()); line != nullptr)
        {
            StrokeSegment(run, current, line->m_Point, brush, width, pStyle);
            current = line->m_Point;
            continue;
        }
        // Curves and arcs break the run of smoothed lines. The lines gathered so far are drawn
        // first.
        DrawRun(run, brush);
        if (const auto* bezier = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()); bezier != nullptr)
        {
            DrawBezierSegment(current, *bezier, brush, width, pStyle);
            current = bezier->m_Point3;
        }
        else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()); arc != nullptr)
        {
            if (!DrawArcSegment(current, *arc, brush, width, pStyle))
                return;
            current = arc->m_Point;
        }
    }
    // The closing line is left out when the last segment already ended at the start.
    if (path.IsClosed() && !(current == path.GetStart()))
        StrokeSegment(run, current, path.GetStart(), brush, width, pStyle);
    DrawRun(run, brush);
}

BOOL CZUVIGraphicsManagerGDI::StrokesWithPen(const CZUVIComplexGeometry& path, CZUVIBrush& brush, double width,
                                             const CZUVIStrokeStyle* pStyle) const
{
    // As DrawPathOutline walks it: curves take the pen, and so do the lines that are not smoothed.
    CZUVIPoint current = path.GetStart();
    for (const auto& segment : path.GetSegments())
    {
        if (DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()) != nullptr)
            return TRUE;
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()); line != nullptr)
        {
            if (!IsSmoothedSegment(current, line->m_Point, brush, width, pStyle))
                return TRUE;
            current = line->m_Point;
        }
        else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()); arc != nullptr)
            current = arc->m_Point;
    }
    return path.IsClosed() && !(current == path.GetStart()) &&
           !IsSmoothedSegment(current, path.GetStart(), brush, width, pStyle);
}

HPEN CZUVIGraphicsManagerGDI::HoldablePen(CZUVIBrush& brush, const CZUVIStrokeStyle* pStyle, double width)
{
    // A pen of a user style is made anew for every stroke; a recorded stroke selects its own.
    if (m_strokeRegion != nullptr)
        return nullptr;
    // Holding works only when CreatePen gives the same handle again for the segments. Null simply
    // means that each segment selects its own pen, so nothing is lost but speed.
    const HPEN pen = CreatePen(brush, pStyle, width);
    return pen != nullptr && brush.GetPenStyle() != PS_USERSTYLE ? pen : nullptr;
}

void CZUVIGraphicsManagerGDI::DrawBezierSegment(const CZUVIPoint& from, const CZUVIBezierSegment& bezier,
                                                CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle)
{
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion, m_outlinePen);
    const POINT points[] = {RoundedPoint(from), RoundedPoint(bezier.m_Point1), RoundedPoint(bezier.m_Point2),
                            RoundedPoint(bezier.m_Point3)};
    ::PolyBezier(m_pCurrentDC->GetSafeHdc(), points, 4);
}

BOOL CZUVIGraphicsManagerGDI::DrawArcSegment(const CZUVIPoint& from, const CZUVIArcSegment& arc, CZUVIBrush& brush,
                                             double width, const CZUVIStrokeStyle* pStyle)
{
    // GetCenter fills in both radii, and DrawArcEx must be given those.
    double radiusX = 0.;
    double radiusY = 0.;
    int largeArc = arc.m_bIsLargeArc;
    const CZUVIPoint centre = arc.GetCenter(from, radiusX, radiusY, largeArc);
    if (radiusX == 0. || radiusY == 0.)
        return FALSE;
    // A plain brush of full opacity is enough, since StrokeThroughRegion has already dealt with
    // gradients, textures and opacity before an outline is taken apart into segments.
    CZUVIBrush solid(brush.GetColor(), 1.);
    DrawArcEx(CZUVIEllipse(centre, radiusX, radiusY), DegreesAbout(centre, from), DegreesAbout(centre, arc.m_Point),
              arc.m_bIsClockwise, solid, width, pStyle);
    return TRUE;
}

BOOL CZUVIGraphicsManagerGDI::FlattenFigures(CZUVIGeometry& geometry, CZUVIIntPoints& points,
                                             CZUVIPolygonCounts& counts)
{
    // As in DrawPathOutline, a shape has to be built first or it flattens to nothing. FALSE tells
    // the caller that there is no figure to draw.
    if (auto* shape = DYNAMIC_DOWNCAST(CZUVIShapeGeometry, &geometry); shape != nullptr)
        shape->BuildShape();
    geometry.GetPolygons(points, counts);
    return !points.IsEmpty() && !counts.IsEmpty();
}

// The pen centred on the edge of each flattened figure, each one closed so that its corners join
// as every other corner does.
void CZUVIGraphicsManagerGDI::StrokeClosedOutline(CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                                                  const CZUVIStrokeStyle* pStyle)
{
    CZUVIIntPoints points;
    CZUVIPolygonCounts counts;
    if (!FlattenFigures(geometry, points, counts))
        return;
    // Runs before the pen is created, as a geometry whose figures all collapse needs none.
    CleanOutlines(points, counts);
    if (counts.IsEmpty())
        return;
    const HPEN pen = CreatePen(brush, pStyle, width);
    if (pen == nullptr)
        return;
    StrokeScope stroke(*m_pCurrentDC, pen, PenStyle(pStyle), m_strokeRegion);
    // PolyPolygon fills its figures with the selected brush, and only the outline is wanted.
    CZUVIBrushSelector noFill(*m_pCurrentDC, ::GetStockObject(NULL_BRUSH));
    ::PolyPolygon(m_pCurrentDC->GetSafeHdc(), points.GetData(), counts.GetData(), int(counts.GetSize()));
}

void CZUVIGraphicsManagerGDI::FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush)
{
    if (!CanPaint(brush))
        return;
    if (NeedsPlacing(geometry))
    {
        // The geometry itself goes along with its placed copy, because FillOnDevice may need the
        // box of the unturned shape for a gradient.
        if (const auto placed = PlaceGeometry(geometry); placed != nullptr)
            FillOnDevice(geometry, *placed, brush);
        return;
    }
    // An open polygon encloses no area and is not filled.
    if (auto* polygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry); polygon != nullptr && !polygon->IsClosed())
        return;
    const auto region = HRGN(CreateGeometry(geometry));
    if (region == nullptr)
        return;
    // One colour paints the region itself: the pixels its box would take through it as the clip,
    // without the clip's save, selection and restore. Only on plain device units, where GDI's own
    // placing of the region cannot differ from the clip's.
    const HDC dc = m_pCurrentDC->GetSafeHdc();
    if (IsPlainFill(brush) && ::GetROP2(dc) == R2_COPYPEN && ::GetMapMode(dc) == MM_TEXT &&
        ::GetGraphicsMode(dc) == GM_COMPATIBLE && ::GetLayout(dc) == 0)
    {
        // The region belongs to the geometry, so it is used here and not deleted.
        if (const auto solid = HBRUSH(CreateBrush(brush)); solid != nullptr)
            ::FillRgn(dc, region, solid);
        return;
    }
    // The general way: the geometry becomes the clip and its bounding box is painted through it.
    // Gradients and textures are thus laid out over the box and cut to the outline.
    CZUVIClipSelector clip(*m_pCurrentDC);
    SelectClipGeometry(geometry, clip);
    FillRectangleArea(CRect(GetGeometryBoundingRect(geometry)), brush);
}

void CZUVIGraphicsManagerGDI::FillDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush)
{
    if (CanPaint(brush))
        FillOnDevice(geometry, placed, brush);
}

void CZUVIGraphicsManagerGDI::FillOnDevice(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush)
{
    // A bounding-box gradient spans the shape's own box, not the wider box of its turned outline
    // on the device. Only a turned world needs that box, which flattens the geometry.
    const CZUVIRect* previousBox = m_pGradientBox;
    // Left empty when an outer call has already set a box, so the outermost shape decides. An
    // empty result changes nothing, and FillPlacedGradient then derives the box from the filled
    // rectangle.
    const CZUVIRect ownBox = m_pGradientBox == nullptr && !CZUVIGeometryPlacement::IsAxisAligned(m_world.Get())
                                 ? OutlineBox(geometry)
                                 : CZUVIRect();
    // The member points at a local variable, so it must be put back before this method returns.
    if (!ownBox.IsRectEmpty())
        m_pGradientBox = &ownBox;
    OnDevice([&] { FillPlaced(placed, brush); });
    m_pGradientBox = previousBox;
}

HDC CZUVIGraphicsManagerGDI::GetUntransformedDC() const
{
    // Null under a transform, because the world lives in this manager and not in the DC. Whoever
    // drew on the DC directly would miss it.
    return IsDrawing() && !IsTransformed() ? m_pCurrentDC->GetSafeHdc() : nullptr;
}

void CZUVIGraphicsManagerGDI::DrawImage(CZUVIImage& image, const CZUVIPoint& point, const CZUVISize& size,
                                        double opacity, int /*interpolation*/, const CZUVIRect& sourceRect)
{
    if (!IsDrawing())
        return;
    const CZUVIGdiImage* realised = RealisedImage(image);
    if (realised == nullptr)
        return;
    const CZUVISize own = realised->GetSize();
    // If either side is 0 both come from the image: a size of 0 by 50 gives the image's own width
    // and height, not a picture 50 high in proportion.
    const double cx = size.cx == 0. || size.cy == 0. ? own.cx : size.cx;
    const double cy = size.cx == 0. || size.cy == 0. ? own.cy : size.cy;
    // Under a transform the image fills the device box of its rectangle.
    const CRect destination(ToDeviceBox(CZUVIRect(point.x, point.y, point.x + cx, point.y + cy)));
    // The mode belongs to the DC and would affect later blits of other code, so the old one is put
    // back after the drawing.
    const int previousMode = ::SetStretchBltMode(m_pCurrentDC->GetSafeHdc(), HALFTONE);
    // Alignments beyond near, centre and far stretch the image over the rectangle.
    constexpr int kStretch = 3;
    realised->Strip().Draw(m_pCurrentDC, destination, 0, kStretch, kStretch, CRect(realised->PixelArea(sourceRect)),
                           AlphaOf(ScaledOpacity(opacity)), image.IsIgnoreAlpha());
    ::SetStretchBltMode(m_pCurrentDC->GetSafeHdc(), previousMode);
}

// GetTextSize measures with the same flags that DrawText draws with, so that both break and
// shorten text alike. Alignment 1 stands for right or bottom and 2 for centred. Other values leave
// the text at the left or top.
UINT CZUVIGraphicsManagerGDI::TextFlags(const CString& text, const CZUVITextFormat& textFormat) const
{
    UINT flags = 0;
    if (textFormat.GetTextAlignment() == 1)
        flags |= DT_RIGHT;
    else if (textFormat.GetTextAlignment() == 2)
        flags |= DT_CENTER;
    // GDI honours bottom and centre placing only together with DT_SINGLELINE. Wrapped text and
    // text with line breaks cannot have that flag and so begin at the top.
    if (textFormat.IsWordWrap() || text.Find(L'\n') >= 0)
        flags |= DT_WORDBREAK;
    else if (textFormat.GetTextVerticalAlignment() == 1)
        flags |= DT_SINGLELINE | DT_BOTTOM;
    else if (textFormat.GetTextVerticalAlignment() == 2)
        flags |= DT_SINGLELINE | DT_VCENTER;
    if (!textFormat.IsClipText())
        flags |= DT_NOCLIP;
    if (textFormat.IsEndEllipsis())
        flags |= DT_END_ELLIPSIS;
    return flags;
}

void CZUVIGraphicsManagerGDI::DrawText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat,
                                       CZUVIBrush& brush)
{
    if (!IsDrawing())
        return;
    // The world comes before the opacity. DrawPlacedText calls this method again without a world,
    // and that call then meets the opacity test.
    if (IsTransformed())
        return DrawPlacedText(text, rect, textFormat, brush);
    if (IsGloballyTranslucent())
        return DrawFadingText(text, rect, textFormat, brush);
    const auto font = HFONT(CreateTextFormat(textFormat));
    if (font == nullptr)
        return;
    CZUVIObjectSelector fontSelector(*m_pCurrentDC, font);
    CZUVITextColorSelector color(*m_pCurrentDC, COLORREF(brush.GetColor()));
    CZUVIBkModeSelector mode(*m_pCurrentDC, TRANSPARENT);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(m_pCurrentDC->GetSafeHdc(), &metrics);
    // With the baseline flag the text moves down by the font's descent. Bottom-aligned text then
    // has its baseline on the rectangle's lower edge, where its lowest pixels would have been.
    const int descent = textFormat.IsBaselineFlag() ? metrics.tmDescent : 0;
    const double angle = NormalizeDegrees(textFormat.GetDrawingAngle());
    // DrawTextW supports only fonts without a turn, so a single turned line goes to
    // DrawRotatedTextLine.
    if (textFormat.IsWordWrap() || angle == 0. || text.Find(L'\n') >= 0)
    {
        CRect area(rect);
        area.OffsetRect(0, descent);
        ::DrawTextW(m_pCurrentDC->GetSafeHdc(), text, text.GetLength(), &area, TextFlags(text, textFormat));
        return;
    }
    DrawRotatedTextLine(text, rect, textFormat, angle, descent);
}

void CZUVIGraphicsManagerGDI::DrawPlacedText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat,
                                             CZUVIBrush& brush)
{
    // The font grows as the area does.
    CZUVITextFormat placed(textFormat);
    placed.SetFontSize(float(ToDeviceWidth(textFormat.GetFontSize())));
    const double turn = ScreenTurnOf(m_world.Get());
    // A turn below a hundredth of a degree counts as none. Such text, and all text of several
    // lines, is laid out in the upright device box of its rectangle.
    if (std::fabs(turn) < .01 || textFormat.IsWordWrap() || text.Find(L'\n') >= 0)
    {
        const CZUVIRect box = ToDeviceBox(rect);
        return OnDevice([&] { DrawText(text, box, placed, brush); });
    }
    // One line turned with the world: its own box in the rectangle, as the alignments put it,
    // turned about that box's centre, which the world places.
    const CZUVISize size = GetTextSize(text, textFormat, 0., TRUE);
    const int horizontal = textFormat.GetTextAlignment();
    const int vertical = textFormat.GetTextVerticalAlignment();
    // In a rectangle from 0 to 100, right-aligned text 40 wide begins at 60. Its centre is then at
    // 80, and that point is what the world places.
    const double left = horizontal == 1   ? rect.right - size.cx
                        : horizontal == 2 ? rect.left + (rect.Width() - size.cx) / 2.
                                          : rect.left;
    const double top = vertical == 1   ? rect.bottom - size.cy
                       : vertical == 2 ? rect.top + (rect.Height() - size.cy) / 2.
                                       : rect.top;
    const CZUVIPoint centre = ToDevice(CZUVIPoint(left + size.cx / 2., top + size.cy / 2.));
    // The text's own angle and the world's turn add up.
    placed.SetDrawingAngle(NormalizeDegrees(textFormat.GetDrawingAngle() + turn));
    // The alignment has already been used to find the centre. The box below is just as large as
    // the text around that centre, so the text is now centred in it.
    placed.SetTextAlignment(2);
    placed.SetTextVerticalAlignment(2);
    // Taken before OnDevice resets the world, after which it would be 1.
    const double scale = ToDeviceWidth(1.);
    const CZUVIRect box(centre.x - size.cx * scale / 2., centre.y - size.cy * scale / 2.,
                        centre.x + size.cx * scale / 2., centre.y + size.cy * scale / 2.);
    OnDevice([&] { DrawText(text, box, placed, brush); });
}

void CZUVIGraphicsManagerGDI::DrawRotatedTextLine(const CString& text, const CZUVIRect& rect,
                                                  CZUVITextFormat& textFormat, double angle, int descent)
{
    // Measured without the turn, since the formulas below turn the box themselves.
    const CZUVISize size = GetTextSize(text, textFormat, 0., TRUE);
    const double radians = angle * std::numbers::pi / 180.;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double w = size.cx;
    const double h = size.cy;
    // With y downward and the turn counter-clockwise, f and g lead from the centre of the text to
    // its turned bottom left corner. The top right corner lies at height a, which is -g, and n is
    // -2f. Text of 40 by 10 turned by 90 degrees has f = 5, g = 20, a = -20 and n = -10.
    const double a = -(w / 2) * s - (h / 2) * c;
    const double f = -(w / 2) * c + (h / 2) * s;
    const double n = w * c - h * s;
    const double g = (w / 2) * s + (h / 2) * c;
    // Left-aligned, this moves the turned corner so far that the text touches the left edge. In
    // the example x is 5 + 5 = 10, and the upright text covers 0 to 10.
    double x = rect.left + std::fabs(n) / 2 + f;
    // Centred, x is the rectangle's middle plus f. In a rectangle from 0 to 100 the example gives
    // (100 + 10) / 2 = 55.
    if (textFormat.GetTextAlignment() == 2)
        x = rect.left + (rect.Width() - n) / 2;
    else if (textFormat.GetTextAlignment() == 1)
        x = rect.right + f - std::fabs(n) / 2;
    // For text at the top the example gives 20 + 20 = 40, and the text runs upward from there to
    // 0. Centred in a height of 100 it would start at (100 + 40) / 2 = 70.
    double y = rect.top + std::fabs(g - a) / 2 - a;
    if (textFormat.GetTextVerticalAlignment() == 2)
        y = rect.top + (rect.Height() + (g - a)) / 2;
    else if (textFormat.GetTextVerticalAlignment() == 1)
        y = rect.bottom + std::fabs(g - a) / 2 - g;
    // TextOut then takes its point as the bottom left corner of the text, the corner that f and g
    // were worked out for.
    CZUVITextAlignSelector align(*m_pCurrentDC, TA_BOTTOM);
    ::TextOutW(m_pCurrentDC->GetSafeHdc(), Round(x), Round(y + descent), text, text.GetLength());
}

void CZUVIGraphicsManagerGDI::DrawFadingText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat,
                                             CZUVIBrush& brush)
{
    const double opacity = GetGlobalOpacity();
    // An opacity that comes to an alpha of 0 would show nothing, so no alpha DC is made.
    if (AlphaOf(opacity) == 0)
        return;
    // Only the part that the text can reach and that is visible is copied, which keeps the alpha
    // DC small.
    const CRect reach = TextReach(text, rect, textFormat);
    if (reach.IsRectEmpty())
        return;
    CZUVIAlphaDC faded(*m_pCurrentDC, reach, opacity);
    if (faded.GetSafeHdc() == nullptr)
        return;
    // The text goes into the alpha DC as into any other, opaque: the alpha DC fades it once.
    struct FadedScope
    {
        CZUVIGraphicsManagerGDI& manager;
        CDC* const target;
        const double opacity;
        FadedScope(CZUVIGraphicsManagerGDI& m, CDC& into)
            : manager(m), target(m.m_pCurrentDC), opacity(m.GetGlobalOpacity())
        {
            manager.m_pCurrentDC = &into;
            // DrawText is called again below and must no longer find the manager translucent, or
            // it would come straight back here.
            manager.SetGlobalOpacity(-1.);
        }
        // The scope object is declared after the alpha DC and so is destroyed before it. The
        // manager draws on its own DC again by the time the alpha DC goes.
        ~FadedScope()
        {
            manager.m_pCurrentDC = target;
            manager.SetGlobalOpacity(opacity);
        }
    } scope(*this, faded);
    DrawText(text, rect, textFormat, brush);
}

CRect CZUVIGraphicsManagerGDI::TextReach(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat)
{
    // Unclipped, aligned or turned about the rectangle, the text stays within its own extent of it.
    const CZUVISize size = GetTextSize(text, textFormat, rect.Width(), TRUE);
    // Width plus height, since a turned text can stretch its long side in any direction. Text of
    // 40 by 10 gets a margin of 50 on each side.
    const int margin = int(std::ceil(size.cx + size.cy));
    CRect reach(int(std::floor(rect.left)), int(std::floor(rect.top)), int(std::ceil(rect.right)),
                int(std::ceil(rect.bottom)));
    reach.InflateRect(margin, margin);
    CRect visible(0, 0, 0, 0);
    // Covers both an empty clip and a failed query. In either case, and when the text lies outside
    // the clip, the empty rectangle makes DrawFadingText draw nothing.
    if (m_pCurrentDC->GetClipBox(&visible) <= NULLREGION || !reach.IntersectRect(reach, visible))
        return CRect();
    return reach;
}

// A font selected into a DIB section's DC costs Wine a new glyph cache each time, tens of
// microseconds; an axis measuring thousands of labels pays it thousands of times. A memory DC without
// a DIB gives the same extents where units and resolution agree, so untransformed memory DCs measure
// there.
CDC* CZUVIGraphicsManagerGDI::TextMeasuringDC()
{
    CDC* dc = MeasuringDC();
    if (dc == nullptr)
        return nullptr;
    const HDC hdc = dc->GetSafeHdc();
    // Only a memory DC with plain device units may be replaced. A mapping or a world set on the DC
    // would change the extents, so those DCs measure for themselves.
    if (::GetObjectType(hdc) != OBJ_MEMDC || ::GetMapMode(hdc) != MM_TEXT || ::GetGraphicsMode(hdc) != GM_COMPATIBLE)
        return dc;
    // Created at the first measurement and kept for later ones. If that fails, the original DC
    // still gives an answer.
    if (m_dcTextMeasure.GetSafeHdc() == nullptr && !m_dcTextMeasure.CreateCompatibleDC(nullptr))
        return dc;
    const HDC measure = m_dcTextMeasure.GetSafeHdc();
    // Fonts are sized by the resolution, so different values would give different extents for the
    // same text.
    if (::GetDeviceCaps(measure, LOGPIXELSX) != ::GetDeviceCaps(hdc, LOGPIXELSX) ||
        ::GetDeviceCaps(measure, LOGPIXELSY) != ::GetDeviceCaps(hdc, LOGPIXELSY))
        return dc;
    return &m_dcTextMeasure;
}

CZUVISize CZUVIGraphicsManagerGDI::GetTextSize(const CString& text, CZUVITextFormat& textFormat, double width,
                                               BOOL ignoreTextRotation)
{
    CDC* dc = TextMeasuringDC();
    // Wrapped text has no height until its width is known, so a width of 0 gives an empty size.
    if (dc == nullptr || (textFormat.IsWordWrap() && width == 0.))
        return CZUVISize();
    const auto font = HFONT(CreateTextFormat(textFormat));
    if (font == nullptr)
        return CZUVISize();
    CZUVIObjectSelector fontSelector(*dc, font);
    const HDC hdc = dc->GetSafeHdc();
    const UINT flags = TextFlags(text, textFormat) | DT_CALCRECT;
    CZUVISize size;
    if (textFormat.IsWordWrap())
    {
        // The width is fixed and the height as large as it may need to be. With DT_CALCRECT
        // nothing is drawn, and the rectangle comes back with the extent of the text.
        CRect area(0, 0, Round(width), 32767);
        ::DrawTextW(hdc, text, text.GetLength(), &area, flags);
        size = CZUVISize(area.Width(), area.Height());
    }
    else
    {
        LONG widest = 0;
        int start = 0;
        // GetTextExtentPoint32W ignores line breaks, so each line is measured alone and the widest
        // counts. The loop goes one past the last character so that the last line, which has no
        // break after it, is measured too.
        for (int end = 0; end <= text.GetLength(); ++end)
        {
            if (end < text.GetLength() && text[end] != L'\n')
                continue;
            SIZE extent{};
            ::GetTextExtentPoint32W(hdc, LPCWSTR(text) + start, end - start, &extent);
            widest = std::max(widest, extent.cx);
            size.cy = extent.cy;
            start = end + 1;
        }
        size.cx = widest;
        // With several lines the height of one is not enough. DrawTextW works out the total, in a
        // width equal to the widest line so that no line is broken further.
        if (text.Find(L'\n') >= 0)
        {
            CRect area(0, 0, widest, 0);
            ::DrawTextW(hdc, text, text.GetLength(), &area, flags);
            size.cy = area.Height();
        }
    }
    if (!ignoreTextRotation)
        GetRotatedSize(textFormat.GetDrawingAngle(), size);
    return size;
}

void CZUVIGraphicsManagerGDI::SelectClipGeometry(CZUVIGeometry& geometry, CZUVIClipSelector& clip, int combineMode)
{
    if (NeedsPlacing(geometry))
    {
        if (const auto placed = PlaceGeometry(geometry); placed != nullptr)
            OnDevice([&] { SelectClipGeometry(*placed, clip, combineMode); });
        return;
    }
    // The geometry keeps its region; the selector takes it in the DC's logical units.
    if (const auto region = HRGN(CreateGeometry(geometry)); region != nullptr)
    {
        // The CRgn is only a wrapper for the call. Without the Detach its destructor would delete
        // the region that the geometry still holds.
        CRgn selected;
        selected.Attach(region);
        clip.Select(&selected, combineMode);
        selected.Detach();
    }
}

void CZUVIGraphicsManagerGDI::SetClipArea(CZUVIGeometry& geometry, int combineMode)
{
    if (!IsDrawing())
        return;
    // An entry is added even if the geometry yields no region, so that each SetClipArea has its
    // matching ReleaseClipArea. Each selector restores the clip found when it was made, which is
    // why they must go in reverse order.
    m_clips.push_back(std::make_unique<CZUVIClipSelector>(*m_pCurrentDC));
    SelectClipGeometry(geometry, *m_clips.back(), combineMode);
}

void CZUVIGraphicsManagerGDI::ReleaseClipArea()
{
    if (!IsDrawing() || m_clips.empty())
        return;
    m_clips.pop_back();
}

// A layer that cannot begin is kept as a null entry, and drawing goes straight to the current DC.
// That keeps the calls of EndLayer paired with the begins. The pointer returned still belongs to
// m_layers.
CZUVIGdiLayer* CZUVIGraphicsManagerGDI::PushLayer(double opacity)
{
    auto layer = std::make_unique<CZUVIGdiLayer>();
    if (!IsDrawing() || !layer->Begin(*m_pCurrentDC, opacity))
        layer.reset();
    m_layers.push_back(std::move(layer));
    return m_layers.back().get();
}

void CZUVIGraphicsManagerGDI::BeginLayer(CZUVIGeometry& geometry, double opacity, const CZUVITransformMatrix*)
{
    CZUVIGdiLayer* layer = PushLayer(opacity);
    // Without a geometry the layer has no coverage taken, and only its opacity applies.
    if (layer == nullptr || geometry.IsNull())
        return;
    layer->TakeCoverage(*m_pCurrentDC,
                        [&]
                        {
                            // Opaque white, so the fill alone decides what the layer covers. The
                            // fill runs through FillGeometry and so follows the current world.
                            CZUVIBrush white(CZUVIColor(1., 1., 1., 1.));
                            FillGeometry(geometry, white);
                        });
}

void CZUVIGraphicsManagerGDI::BeginMaskLayer(CZUVIGeometry& geometry, CZUVIBrush& brush, const CZUVITransformMatrix*)
{
    // Here the caller's brush supplies the coverage in place of white, and the opacity is left at
    // 1 because the brush carries its own.
    if (CZUVIGdiLayer* layer = PushLayer(1.); layer != nullptr)
        layer->TakeCoverage(*m_pCurrentDC, [&] { FillGeometry(geometry, brush); });
}

void CZUVIGraphicsManagerGDI::EndLayer()
{
    if (m_layers.empty())
        return;
    // The layer leaves the stack before it is ended. A null entry from a failed begin is just
    // removed.
    const std::unique_ptr<CZUVIGdiLayer> layer = std::move(m_layers.back());
    m_layers.pop_back();
    if (layer != nullptr && IsDrawing())
        layer->End(*m_pCurrentDC);
}

// --- world transforms -----------------------------------------------------------------------------
// GDI's own world transforms (GM_ADVANCED) would leave regions, clip boxes, blits and the layers'
// pixel reads in device units and round every coordinate to a logical integer before scaling it,
// so the manager places what it draws on the device itself (CZUVIGeometryPlacement).

void CZUVIGraphicsManagerGDI::GetTransform()
{
    // Despite the name this pushes the present world for a later SetTransform, which takes it
    // back.
    m_world.Save();
}

BOOL CZUVIGraphicsManagerGDI::SetTransform()
{
    return m_world.Restore();
}

void CZUVIGraphicsManagerGDI::ResetTransform()
{
    m_world.Reset();
}

void CZUVIGraphicsManagerGDI::SetRotateTransform(double angle, const CZUVIPoint& centre)
{
    m_world.Rotate(angle, centre);
}

void CZUVIGraphicsManagerGDI::SetScaleTransform(const CZUVISize& scale, const CZUVIPoint& centre)
{
    m_world.Scale(scale, centre);
}

void CZUVIGraphicsManagerGDI::SetTranslateTransform(const CZUVISize& offset)
{
    m_world.Translate(offset);
}

void CZUVIGraphicsManagerGDI::MultiplyTransform(const CZUVITransformMatrix& transform)
{
    m_world.Multiply(transform);
}

BOOL CZUVIGraphicsManagerGDI::NeedsPlacing(const CZUVIGeometry& geometry) const
{
    // A geometry may carry transforms of its own, so placing can be necessary even while the world
    // is the identity.
    return IsTransformed() || CZUVIGeometryPlacement::HasOwnTransforms(geometry);
}

CZUVIPoint CZUVIGraphicsManagerGDI::ToDevice(const CZUVIPoint& point) const
{
    return CZUVIGeometryPlacement::Apply(m_world.Get(), point);
}

CZUVIRect CZUVIGraphicsManagerGDI::ToDeviceBox(const CZUVIRect& rect) const
{
    return CZUVIGeometryPlacement::PlaceBox(m_world.Get(), rect);
}

// Scaling by 4 one way and 1 the other multiplies areas by 4 and so widths by 2: a pen of 3
// becomes 6 in all directions.
double CZUVIGraphicsManagerGDI::ToDeviceWidth(double width) const
{
    // A width grows with the square root of the area scale: exact for uniform scales and turns.
    return width * m_world.LengthScale();
}

std::unique_ptr<CZUVIGeometry> CZUVIGraphicsManagerGDI::PlaceGeometry(CZUVIGeometry& geometry) const
{
    return CZUVIGeometryPlacement::Place(geometry, m_world.Get());
}

std::unique_ptr<CZUVIGeometry> CZUVIGraphicsManagerGDI::CreateDeviceGeometry(CZUVIGeometry& geometry)
{
    // Null means that the geometry can be drawn as it is, or that it could not be placed.
    return NeedsPlacing(geometry) ? PlaceGeometry(geometry) : nullptr;
}

template <class Draw>
void CZUVIGraphicsManagerGDI::OnDevice(const Draw& draw)
{
    // Puts both worlds back when the drawing returns or throws. The copies are taken when the
    // object is made, before either world is changed.
    struct WorldRestorer
    {
        CZUVIWorldTransform& world;
        World& paintWorld;
        const World saved;
        const World savedPaint;
        ~WorldRestorer()
        {
            world.Set(saved);
            paintWorld = savedPaint;
        }
    } restorer{m_world, m_paintWorld, m_world.Get(), m_paintWorld};
    // Nested calls come with an identity world: the first placing's world stays the paint's.
    if (IsTransformed())
        m_paintWorld = m_world.Get();
    // With an identity world the nested calls see their coordinates as device units. Without this
    // reset they would find themselves transformed again and call OnDevice without end.
    m_world.Reset();
    draw();
}

void CZUVIGraphicsManagerGDI::DrawPlaced(CZUVIGeometry& placed, CZUVIBrush& brush, double width,
                                         const CZUVIStrokeStyle* pStyle)
{
    // Simple shapes go to their own methods with the device width, as they would without a world.
    if (const auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &placed))
        DrawRectangle(GdiOutlineBoxOfGeometry(rectangle->GetRect()), brush, width, pStyle);
    else if (const auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &placed))
        DrawRoundedRectangle(rounded->GetRoundedRect(), brush, width, pStyle);
    else if (const auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &placed))
        DrawEllipse(ellipse->GetEllipse(), brush, width, pStyle);
    else
        DrawGeometry(placed, brush, width, pStyle);
}

void CZUVIGraphicsManagerGDI::FillPlaced(CZUVIGeometry& placed, CZUVIBrush& brush)
{
    // The shapes' own fill methods know the bevel brush, which FillGeometry does not treat apart.
    // Sending shapes there directly would change the look of bevelled fills under a world.
    if (const auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &placed))
        FillRectangle(rectangle->GetRect(), brush);
    else if (const auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &placed))
        FillRoundedRectangle(rounded->GetRoundedRect(), brush);
    else if (const auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &placed))
        FillEllipse(ellipse->GetEllipse(), brush);
    else
        FillGeometry(placed, brush);
}

BOOL CZUVIGraphicsManagerGDI::IsPlacedGradient(const CZUVIBrush& brush)
{
    const int kind = brush.GetGradientType();
    return !brush.GetGradientStops().IsEmpty() &&
           (kind == CZUVIBrush::kGradientHorizontal || kind == CZUVIBrush::kGradientRadialCentre);
}

BOOL CZUVIGraphicsManagerGDI::FillPlacedGradient(const CRect& rect, CZUVIBrush& brush)
{
    // Pixel by pixel over the part of the area that shows: a picture stretched from fewer pixels
    // blurs hard stops and moves the colours by up to half a stretched pixel.
    CRect visible;
    // TRUE means that nothing remains to be done, which is also the case when no part of the area
    // shows. If the clip cannot be read, the whole area is painted and GDI does the cutting.
    const int clip = ::GetClipBox(m_pCurrentDC->GetSafeHdc(), &visible);
    if (clip == NULLREGION || (clip != ERROR && !visible.IntersectRect(visible, rect)))
        return TRUE;
    if (clip == ERROR)
        visible = rect;
    // The colours are looked up backward: from a device pixel to the user's coordinates, and from
    // there into the gradient's own space. m_world is already reset at this point, so the kept
    // paint world is used.
    const World toUser = CZUVIGeometryPlacement::Inverse(m_paintWorld);
    const World fromGradient = CZUVIGeometryPlacement::Inverse(CZUVIGeometryPlacement::FromList(brush.GetTransforms()));
    // The filled box in user space, which percentages of a bounding-box gradient refer to.
    const CZUVIRect box =
        m_pGradientBox != nullptr
            ? *m_pGradientBox
            : CZUVIGeometryPlacement::PlaceBox(toUser, CZUVIRect(rect.left, rect.top, rect.right, rect.bottom));
    const BOOL bUserSpace = brush.GetGradientStart().m_bIsAbsolute != 0;
    // The offsets are counted from the visible part's corner. For a gradient box starting at 20
    // and 200 wide, a user x of 70 gives .25 and, without a gradient transform, 25 percent. A box
    // without width or height gives 0 in place of a division by zero.
    const auto toGradient = [&](double x, double y)
    {
        const CZUVIPoint user = CZUVIGeometryPlacement::Apply(toUser, CZUVIPoint(visible.left + x, visible.top + y));
        if (bUserSpace)
            return CZUVIGeometryPlacement::Apply(fromGradient, user);
        // A bounding-box gradient's transform works on fractions of the box.
        const CZUVIPoint fraction = CZUVIGeometryPlacement::Apply(
            fromGradient, CZUVIPoint(box.Width() > 0. ? (user.x - box.left) / box.Width() : 0.,
                                     box.Height() > 0. ? (user.y - box.top) / box.Height() : 0.));
        return CZUVIPoint(fraction.x * 100., fraction.y * 100.);
    };
    return CZUVIGradientBitmap::DrawPlaced(brush, *m_pCurrentDC, visible, AlphaOf(DrawnOpacity(brush)), toGradient);
}

// --- strokes through regions ----------------------------------------------------------------------

BOOL CZUVIGraphicsManagerGDI::NeedsRegionStroke(const CZUVIBrush& brush) const
{
    // A gradient without stops whose two colours are equal looks like one colour, so the pen can
    // draw it. A bevel is for areas and is stroked in its plain colour.
    const BOOL gradient = brush.GetGradientType() != CZUVIBrush::kGradientSolid &&
                          brush.GetGradientType() != kGradientBevel &&
                          (!brush.GetGradientStops().IsEmpty() || brush.GetGradientColor() != brush.GetColor());
    return gradient || !brush.GetTexture().IsEmpty() || NeedsAlphaPath(brush);
}

template <class Box, class Outline>
BOOL CZUVIGraphicsManagerGDI::StrokeThroughRegion(CZUVIBrush& brush, const Box& boxOf, const Outline& outline)
{
    // While a region is being recorded this returns FALSE at once, so the nested call goes on and
    // draws into the path. FALSE tells the caller to draw the stroke itself, TRUE that it is done.
    if (m_strokeRegion != nullptr || !NeedsRegionStroke(brush))
        return FALSE;
    const HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    if (region == nullptr)
        return FALSE;
    {
        // From here until the end of the block each StrokeScope adds its widened path to the
        // region. The drawing method runs under the same world as before, so the region comes out
        // in device units.
        const CZUVIScopedValue recording(m_strokeRegion, region);
        // Paths take no smoothing: the thin outlines are drawn with the pen too.
        const CZUVIScopedValue noSmoothing(m_bAntialiasing, FALSE);
        CZUVIBrush standIn(CZUVIColor(0., 0., 0.));
        outline(standIn);
    }
    CRect area;
    // An empty region leaves nothing to fill, yet the stroke still counts as done. The box is in
    // device units and is converted below to the logical units that the fill takes.
    if (::GetRgnBox(region, &area) > NULLREGION)
    {
        ::DPtoLP(m_pCurrentDC->GetSafeHdc(), reinterpret_cast<POINT*>(&area), 2);
        const CZUVIRect* previousBox = m_pGradientBox;
        // Under a world the region is on the device, and the gradient is laid out through it.
        const CZUVIRect gradientBox = boxOf();
        // The gradient follows the box of the geometry, not the wider one of the stroke. The
        // member points at a local variable and is put back right after the fill.
        m_pGradientBox = &gradientBox;
        OnDevice(
            [&]
            {
                // The clip is narrowed to the stroke only within this lambda. Selecting copies the
                // region, so it can be deleted afterwards.
                CZUVIClipSelector clip(*m_pCurrentDC);
                ::ExtSelectClipRgn(m_pCurrentDC->GetSafeHdc(), region, RGN_AND);
                FillRectangleArea(area, brush);
            });
        m_pGradientBox = previousBox;
    }
    ::DeleteObject(region);
    return TRUE;
}
