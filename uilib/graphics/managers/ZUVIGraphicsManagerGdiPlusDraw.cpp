// The GDI+ manager's drawing operations: each realises its resources, fits the brush to the shape,
// makes a pen when it strokes, applies the global opacity and shadow mode, and makes one or a few
// GDI+ calls.
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVISurfacePixels.h"
#include "uilib/drawing/painting/ZUVIRegionRects.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/managers/ZUVIGdiPlusObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/managers/ZUVIThinLinePixels.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <vector>

namespace
{
using namespace Gdiplus::DllExports;

// Lines and outlines sit on pixel centres: truncated toward zero, then half a pixel on.
double GdiPlusAlign(double value)
{
    return std::trunc(value) + .5;
}

Gdiplus::REAL GdiPlusReal(double value)
{
    return Gdiplus::REAL(value);
}

// The world transform's elements of a drawing without one.
constexpr Gdiplus::REAL kIdentity[6] = {1.f, 0.f, 0.f, 1.f, 0.f, 0.f};

// The device pixels a GDI+ that does not smooth fills of a rectangle, as the path it builds of it:
// the corners in single precision, moved by the world transform's elements (which keep axes on
// axes) and each rounded half up. Far corners stop a long way past any surface.
RECT GdiPlusFilledPixels(const CZUVIRect& rect, const Gdiplus::REAL (&world)[6])
{
    const Gdiplus::REAL x = GdiPlusReal(std::min(rect.left, rect.right));
    const Gdiplus::REAL y = GdiPlusReal(std::min(rect.top, rect.bottom));
    const Gdiplus::REAL right = x + GdiPlusReal(std::fabs(rect.Width()));
    const Gdiplus::REAL bottom = y + GdiPlusReal(std::fabs(rect.Height()));
    const auto device = [](Gdiplus::REAL value, Gdiplus::REAL scale, Gdiplus::REAL offset)
    {
        constexpr double kFar = 1 << 30;
        const Gdiplus::REAL moved = GdiPlusReal(double(value) * scale + offset);
        return LONG(std::fmin(std::fmax(std::floor(double(moved) + .5), -kFar), kFar));
    };
    const LONG x1 = device(x, world[0], world[4]);
    const LONG x2 = device(right, world[0], world[4]);
    const LONG y1 = device(y, world[3], world[5]);
    const LONG y2 = device(bottom, world[3], world[5]);
    return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Fills the rectangles' pixels with GDI in the colour, its alpha included: a one-pixel pattern,
// which a 32-bit surface takes as it is, as it takes GDI+'s opaque fills.
BOOL FillPixelsByGdi(HDC dc, const std::vector<CZUVIRect>& rects, DWORD argb)
{
    struct
    {
        BITMAPINFOHEADER header;
        DWORD pixel;
    } pattern{{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, argb};
    const HBRUSH brush = ::CreateDIBPatternBrushPt(&pattern, DIB_RGB_COLORS);
    if (brush == nullptr)
        return FALSE;
    {
        CZUVIObjectSelector selected(*CDC::FromHandle(dc), brush);
        for (const CZUVIRect& rect : rects)
        {
            const RECT pixels = GdiPlusFilledPixels(rect, kIdentity);
            if (pixels.right > pixels.left && pixels.bottom > pixels.top)
                ::PatBlt(dc, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, PATCOPY);
        }
    }
    ::DeleteObject(brush);
    return TRUE;
}

// Where Wine's GDI+ puts an offset of a gradient: one of 255 steps, rounded half up.
DWORD GdiPlusStep(double offset)
{
    return DWORD(std::floor(offset * 255. + .5));
}

// Two opaque colours mixed as Wine's GDI+ mixes a gradient's at a step, each channel rounded down.
DWORD GdiPlusMix(DWORD first, DWORD last, DWORD step)
{
    DWORD mixed = 0xff000000;
    for (const int shift : {16, 8, 0})
        mixed |= (((first >> shift) & 0xff) * (255 - step) + ((last >> shift) & 0xff) * step) / 255 << shift;
    return mixed;
}

// A two-colour line gradient along one device axis as Wine's GDI+ shades a pixel: the offset of
// the pixel's corner between the ends, tiled.
struct GdiPlusAxisGradient
{
    DWORD first = 0;
    DWORD last = 0;
    double start = 0.;
    double length = 1.;

    DWORD At(double position) const
    {
        double offset = (position - start) / length;
        return GdiPlusMix(first, last, GdiPlusStep(offset - std::floor(offset)));
    }
};

// A two-colour radial gradient over an upright ellipse as Wine's GDI+ shades a pixel: the pixel's
// corner on its way from the focus (the centre colour) out to the ellipse (the edge colour) along
// the ray through it. A pixel outside the ellipse takes nothing.
struct GdiPlusRadialGradient
{
    GdiPlusRadialGradient(DWORD edge, DWORD centre)
    {
        // A wall's pixels take a few hundred thousand colours a frame from these.
        for (DWORD step = 0; step < 256; ++step)
            colours[step] = GdiPlusMix(edge, centre, step);
    }

    DWORD colours[256];
    CZUVIPoint middle;
    CZUVIPoint radii;
    // In radii from the middle.
    CZUVIPoint focus;

    bool At(double x, double y, DWORD& argb) const
    {
        const double ux = (x - middle.x) / radii.x - focus.x;
        const double uy = (y - middle.y) / radii.y - focus.y;
        const double along = ux * ux + uy * uy;
        double offset = 1.;
        if (along > 0.)
        {
            // The ray from the focus meets the ellipse at this many times the pixel's distance.
            const double b = focus.x * ux + focus.y * uy;
            const double c = focus.x * focus.x + focus.y * focus.y - 1.;
            const double reach = (-b + std::sqrt(b * b - along * c)) / along;
            if (!(reach >= 1.))
                return false;
            offset = 1. - 1. / reach;
        }
        argb = colours[std::min(GdiPlusStep(offset), DWORD(255))];
        return true;
    }
};

// The saved transform of a gradient or texture brush; other brushes have none.
std::unique_ptr<CZUVIGdiPlusMatrix> GdiPlusSaveBrushTransform(Gdiplus::GpBrush* brush, Gdiplus::GpBrushType& type)
{
    GdipGetBrushType(brush, &type);
    if (type != Gdiplus::BrushTypeLinearGradient && type != Gdiplus::BrushTypePathGradient &&
        type != Gdiplus::BrushTypeTextureFill)
        return nullptr;
    Gdiplus::GpMatrix* created = nullptr;
    GdipCreateMatrix(&created);
    auto matrix = CZUVIGdiPlusMatrix::Wrap(created);
    if (matrix == nullptr)
        return nullptr;
    if (type == Gdiplus::BrushTypeLinearGradient)
        GdipGetLineTransform(static_cast<Gdiplus::GpLineGradient*>(brush), matrix->Get());
    else if (type == Gdiplus::BrushTypePathGradient)
        GdipGetPathGradientTransform(static_cast<Gdiplus::GpPathGradient*>(brush), matrix->Get());
    else
        GdipGetTextureTransform(static_cast<Gdiplus::GpTexture*>(brush), matrix->Get());
    return matrix;
}

void GdiPlusRestoreBrushTransform(Gdiplus::GpBrush* brush, Gdiplus::GpBrushType type, Gdiplus::GpMatrix* matrix)
{
    if (type == Gdiplus::BrushTypeLinearGradient)
        GdipSetLineTransform(static_cast<Gdiplus::GpLineGradient*>(brush), matrix);
    else if (type == Gdiplus::BrushTypePathGradient)
        GdipSetPathGradientTransform(static_cast<Gdiplus::GpPathGradient*>(brush), matrix);
    else
        GdipSetTextureTransform(static_cast<Gdiplus::GpTexture*>(brush), matrix);
}
// Strokes whose dashes, caps or joins the manager lays out itself: Wine's GDI+ ignores the dash
// offset and the miter limit, draws square caps flat and draws no caps on a figure of zero length.
// The outline is flattened, cut into its dashes, square caps become lengthened ends, zero-length
// dashes with round or square caps become dots and figures with a join past the miter limit are
// bevelled; what is left is drawn with a plain pen.
// More dashes than this are finer than anything they could show: the stroke is drawn solid.
constexpr double kMaxDashes = 100000.;

using Figure = std::vector<Gdiplus::PointF>;

double Distance(const Gdiplus::PointF& a, const Gdiplus::PointF& b)
{
    return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
}

Gdiplus::PointF Along(const Gdiplus::PointF& a, const Gdiplus::PointF& b, double share)
{
    return Gdiplus::PointF(Gdiplus::REAL(a.X + (b.X - a.X) * share), Gdiplus::REAL(a.Y + (b.Y - a.Y) * share));
}

// The middle of the box around the path's points, control points included.
Gdiplus::PointF FlatteningCentre(CZUVIGdiPlusPath& path)
{
    INT count = 0;
    if (path.Call(GdipGetPointCount, &count) != Gdiplus::Ok || count <= 0)
        return Gdiplus::PointF();
    std::vector<Gdiplus::PointF> points(static_cast<size_t>(count));
    path.Call(GdipGetPathPoints, points.data(), count);
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    const auto [top, bottom] =
        std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.Y < b.Y; });
    return Gdiplus::PointF((left->X + right->X) / 2.f, (top->Y + bottom->Y) / 2.f);
}

// The flattened figures of the path; a closed one ends on its first point again.
std::vector<Figure> FlattenedFigures(Gdiplus::GpPath* path, Gdiplus::REAL flatness, std::vector<bool>& closed)
{
    std::vector<Figure> figures;
    Gdiplus::GpPath* copy = nullptr;
    if (GdipClonePath(path, &copy) != Gdiplus::Ok)
        return figures;
    const auto holder = CZUVIGdiPlusPath::Wrap(copy);
    const Gdiplus::PointF centre = holder != nullptr ? FlatteningCentre(*holder) : Gdiplus::PointF();
    // Wine flattens in single precision and splits a curve until a cross product of absolute
    // coordinates falls below the flatness: far from the origin its rounding never does, and the
    // splitting recurses until the stack runs out. Flattened around its own centre it ends.
    Gdiplus::GpMatrix* created = nullptr;
    GdipCreateMatrix2(1.f, 0.f, 0.f, 1.f, -centre.X, -centre.Y, &created);
    const auto toCentre = CZUVIGdiPlusMatrix::Wrap(created);
    INT count = 0;
    if (holder == nullptr || toCentre == nullptr || holder->Call(GdipTransformPath, toCentre->Get()) != Gdiplus::Ok ||
        holder->Call(GdipFlattenPath, nullptr, flatness) != Gdiplus::Ok ||
        holder->Call(GdipGetPointCount, &count) != Gdiplus::Ok || count <= 0)
        return figures;
    std::vector<Gdiplus::PointF> points(static_cast<size_t>(count));
    std::vector<BYTE> types(static_cast<size_t>(count));
    holder->Call(GdipGetPathPoints, points.data(), count);
    holder->Call(GdipGetPathTypes, types.data(), count);
    for (Gdiplus::PointF& point : points)
        point = Gdiplus::PointF(point.X + centre.X, point.Y + centre.Y);
    for (size_t i = 0; i < points.size(); ++i)
    {
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart || figures.empty())
        {
            figures.emplace_back();
            closed.push_back(false);
        }
        figures.back().push_back(points[i]);
        if ((types[i] & Gdiplus::PathPointTypeCloseSubpath) != 0 && !closed.back())
        {
            closed.back() = true;
            figures.back().push_back(figures.back().front());
        }
    }
    return figures;
}

// The figure cut into its dashes, the pattern starting the offset into it.
void CutDashes(const Figure& figure, const std::vector<double>& pattern, double offset, std::vector<Figure>& dashes)
{
    double total = 0.;
    for (double length : pattern)
        total += length;
    double phase = std::fmod(offset, total);
    if (phase < 0.)
        phase += total;
    size_t index = 0;
    while (phase > 0. && phase >= pattern[index])
    {
        phase -= pattern[index];
        index = (index + 1) % pattern.size();
    }
    double left = pattern[index] - phase;
    bool on = index % 2 == 0;
    Figure dash;
    if (on)
        dash.push_back(figure.front());
    for (size_t i = 1; i < figure.size(); ++i)
    {
        const Gdiplus::PointF& a = figure[i - 1];
        const Gdiplus::PointF& b = figure[i];
        const double length = Distance(a, b);
        double position = 0.;
        while (length - position > left)
        {
            position += left;
            const Gdiplus::PointF cut = length > 0. ? Along(a, b, position / length) : a;
            if (on)
            {
                dash.push_back(cut);
                dashes.push_back(std::move(dash));
                dash.clear();
            }
            else
                dash.push_back(cut);
            on = !on;
            index = (index + 1) % pattern.size();
            left = pattern[index];
        }
        left -= length - position;
        if (on)
            dash.push_back(b);
    }
    if (on && !dash.empty())
        dashes.push_back(std::move(dash));
}

// How separate lines go into one path and still cover what they cover drawn one by one. Wine's
// GDI+ strokes a path on a surface without alpha through GDI, where the round or pointed ends of
// neighbouring figures cancel out where they overlap: flat and square ends unite, a figure each.
// Lines with round ends and joins at most a pixel wide, which draw no ends or joins of their own,
// may be joined into one figure where they meet; wider ones would be a level off along the joins.
enum class LinesInOnePath
{
    kNot,
    kFigureEach,
    kMeetingJoined
};

LinesInOnePath HowLinesGoInOnePath(const CZUVIStrokeStyle* pStyle, BOOL thin)
{
    if (pStyle == nullptr)
        return LinesInOnePath::kFigureEach;
    const int caps[] = {pStyle->GetStartCap(), pStyle->GetEndCap(), pStyle->GetDashCap()};
    if (std::all_of(std::begin(caps), std::end(caps),
                    [](int cap) { return cap == CZUVIStrokeStyle::kCapFlat || cap == CZUVIStrokeStyle::kCapSquare; }))
        return LinesInOnePath::kFigureEach;
    const BOOL round =
        std::all_of(std::begin(caps), std::end(caps), [](int cap) { return cap == CZUVIStrokeStyle::kCapRound; });
    // Dashes would run on across the joins.
    return thin && round && pStyle->GetLineJoin() == CZUVIStrokeStyle::kJoinRound &&
                   pStyle->GetDashStyle() == CZUVIStrokeStyle::kDashStyleSolid
               ? LinesInOnePath::kMeetingJoined
               : LinesInOnePath::kNot;
}

// Whether a segment of the ends (two points a segment) starts where it ends.
bool HasSegmentOfNoLength(const std::vector<CZUVIPoint>& ends)
{
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
    {
        if (ends[i] == ends[i + 1])
            return true;
    }
    return false;
}

std::unique_ptr<CZUVIGdiPlusPath> NewPath()
{
    Gdiplus::GpPath* path = nullptr;
    GdipCreatePath(Gdiplus::FillModeWinding, &path);
    return CZUVIGdiPlusPath::Wrap(path);
}

// Whether a join of the figure is sharper than the miter limit allows, which SVG then bevels
// (Wine's GDI+ draws every miter however long).
// The figure's corners: repeated points dropped, and a closed figure's way back to its first
// point left to the closing.
Figure Corners(const Figure& figure, bool closed)
{
    Figure points;
    for (const Gdiplus::PointF& point : figure)
    {
        if (points.empty() || Distance(points.back(), point) > 0.)
            points.push_back(point);
    }
    while (closed && points.size() > 1 && Distance(points.front(), points.back()) == 0.)
        points.pop_back();
    return points;
}

// A closed figure's outline from the middle of its first side round to it again: Wine's GDI+
// leaves the corner where a closed figure starts without its join, a notch in a wide outline.
Figure FromMiddleOfSide(const Figure& corners)
{
    if (corners.size() < 3)
        return corners;
    const Gdiplus::PointF middle = Along(corners[0], corners[1], .5);
    Figure outline{middle};
    outline.insert(outline.end(), corners.begin() + 1, corners.end());
    outline.push_back(corners[0]);
    outline.push_back(middle);
    return outline;
}

bool ExceedsMiterLimit(const Figure& figure, bool closed, double limit)
{
    Figure points = Corners(figure, closed);
    if (closed && points.size() > 2)
    {
        // The joins at the first point too.
        points.push_back(points[0]);
        points.push_back(points[1]);
    }
    // A join is cut when 1 / sin(angle / 2) exceeds the limit.
    const double bound = 1. / (std::max(limit, 1.) * std::max(limit, 1.));
    for (size_t i = 1; i + 1 < points.size(); ++i)
    {
        const Gdiplus::PointF& a = points[i - 1];
        const Gdiplus::PointF& v = points[i];
        const Gdiplus::PointF& b = points[i + 1];
        const double cosine =
            ((a.X - v.X) * double(b.X - v.X) + (a.Y - v.Y) * double(b.Y - v.Y)) / (Distance(a, v) * Distance(b, v));
        if ((1. - cosine) / 2. < bound)
            return true;
    }
    return false;
}

bool IsPoint(const Figure& figure)
{
    for (const Gdiplus::PointF& point : figure)
    {
        if (point.X != figure.front().X || point.Y != figure.front().Y)
            return false;
    }
    return true;
}

// Lengthens both ends of an open figure by half the width along its end segments.
void AddSquareEnds(Figure& figure, double half)
{
    const auto extend = [half](Gdiplus::PointF& end, const Gdiplus::PointF& inner)
    {
        const double length = Distance(inner, end);
        if (length > 0.)
            end = Along(inner, end, 1. + half / length);
    };
    size_t inner = 1;
    while (inner + 1 < figure.size() && Distance(figure[0], figure[inner]) == 0.)
        ++inner;
    extend(figure.front(), figure[inner]);
    size_t before = figure.size() - 2;
    while (before > 0 && Distance(figure.back(), figure[before]) == 0.)
        --before;
    extend(figure.back(), figure[before]);
}

// Whether the run and the one it is put into make one rectangle (the same span across, meeting or
// overlapping along); that one then covers both.
bool JoinRun(RECT& into, const RECT& run)
{
    if (into.left == run.left && into.right == run.right && run.top <= into.bottom && into.top <= run.bottom)
    {
        into.top = std::min(into.top, run.top);
        into.bottom = std::max(into.bottom, run.bottom);
        return true;
    }
    if (into.top == run.top && into.bottom == run.bottom && run.left <= into.right && into.left <= run.right)
    {
        into.left = std::min(into.left, run.left);
        into.right = std::max(into.right, run.right);
        return true;
    }
    return false;
}

// Runs of one colour joined where one makes a rectangle with any of the few kept before it: a
// long-data column and the segments on to its neighbours cover mostly the same pixels of the
// column, and each row written again cost as much as the first.
void JoinNearbyRuns(std::vector<RECT>& runs)
{
    constexpr size_t kLookBack = 3;
    size_t kept = 0;
    for (size_t i = 0; i < runs.size(); ++i)
    {
        const RECT run = runs[i];
        bool joined = false;
        for (size_t back = 1; back <= std::min(kept, kLookBack) && !joined; ++back)
            joined = JoinRun(runs[kept - back], run);
        if (!joined)
            runs[kept++] = run;
    }
    runs.resize(kept);
}
}  // namespace

// The common frame of a drawing call with a brush: the global opacity applied to the brush for the
// call, the brush realised, and its placement on the shape undone when the call ends.
class CZUVIGraphicsManagerGdiPlus::BrushScope
{
public:
    BrushScope(CZUVIGraphicsManagerGdiPlus& manager, CZUVIBrush& brush, BOOL globalOpacity = TRUE)
        : m_manager(manager), m_brush(brush), m_opacity(brush.GetOpacity())
    {
        const double global = manager.GetGlobalOpacity();
        m_opacityChanged = globalOpacity && global >= 0.;
        if (m_opacityChanged)
            brush.SetOpacity(m_opacity * global);
        if (const auto* holder = static_cast<CZUVIGdiPlusBrush*>(manager.CreateBrush(brush)); holder != nullptr)
            m_realised = holder->Get();
    }
    ~BrushScope()
    {
        if (m_savedTransform != nullptr)
            GdiPlusRestoreBrushTransform(m_placed, m_type, m_savedTransform->Get());
        if (m_opacityChanged)
            m_brush.SetOpacity(m_opacity);
    }
    BrushScope(const BrushScope&) = delete;
    BrushScope& operator=(const BrushScope&) = delete;

    Gdiplus::GpBrush* Get() const { return m_realised; }
    void Place(const CZUVIRect& rect)
    {
        PlaceOther(m_brush, m_realised, rect);
        // A path gradient may have been made again for the shape: a fresh brush, nothing to undo.
        const auto* holder = static_cast<CZUVIGdiPlusBrush*>(m_brush.GetHandle());
        if (!m_manager.IsShadowMode() && holder != nullptr && holder->Get() != m_realised)
        {
            m_realised = holder->Get();
            m_placed = nullptr;
            m_savedTransform.reset();
        }
    }
    // Places the brush on the rectangle and paints with it.
    void PlaceAndPaint(const CZUVIRect& rect, const std::function<void(Gdiplus::GpBrush*)>& paint)
    {
        Place(rect);
        paint(m_realised);
    }
    // Places a brush that belongs to this one (a bevelled brush's parts) by its own description.
    void PlaceOther(CZUVIBrush& description, Gdiplus::GpBrush* realised, const CZUVIRect& rect)
    {
        if (m_savedTransform != nullptr)
            GdiPlusRestoreBrushTransform(m_placed, m_type, m_savedTransform->Get());
        m_placed = realised;
        m_savedTransform = GdiPlusSaveBrushTransform(realised, m_type);
        m_manager.PlaceBrush(description, realised, rect);
    }

private:
    CZUVIGraphicsManagerGdiPlus& m_manager;
    CZUVIBrush& m_brush;
    double m_opacity;
    BOOL m_opacityChanged = FALSE;
    Gdiplus::GpBrush* m_realised = nullptr;
    Gdiplus::GpBrush* m_placed = nullptr;
    Gdiplus::GpBrushType m_type = Gdiplus::BrushTypeSolidColor;
    std::unique_ptr<CZUVIGdiPlusMatrix> m_savedTransform;
};

CZUVIPoint CZUVIGraphicsManagerGdiPlus::Shift() const
{
    return IsShadowMode() ? CZUVIPoint(GetShadowOffset().x, GetShadowOffset().y) : CZUVIPoint();
}

BOOL CZUVIGraphicsManagerGdiPlus::CanDraw(const CZUVIBrush& brush) const
{
    return IsDrawing() && !brush.IsEmpty();
}

void CZUVIGraphicsManagerGdiPlus::StrokeLine(Gdiplus::GpPen* pen, double x1, double y1, double x2, double y2)
{
    const CZUVIPoint shift = Shift();
    m_pGraphics->Call(GdipDrawLine, pen, GdiPlusReal(x1 + shift.x), GdiPlusReal(y1 + shift.y),
                      GdiPlusReal(x2 + shift.x), GdiPlusReal(y2 + shift.y));
}

void CZUVIGraphicsManagerGdiPlus::DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush,
                                           double width, const CZUVIStrokeStyle* pStyle)
{
    if (!CanDraw(brush))
        return;
    CZUVIPoint start = from;
    CZUVIPoint end = to;
    AlignLineEnds(start, end);
    // An axis or grid line of a 3-D chart costs Wine a region for its clip and its pixels one by one.
    // A stroke of round caps and joins is the segment's path drawn with the pen, as DrawLines draws
    // it; one of no length is a dot.
    const BOOL asPath =
        !IsOwnStroke(pStyle) || (HowLinesGoInOnePath(pStyle, TRUE) == LinesInOnePath::kMeetingJoined && start != end);
    if (asPath && IsThinLineWritable(brush, width, pStyle))
    {
        std::vector<CZUVIPoint> ends{start, end};
        if (WriteThinLines(ends, ColorToArgb(brush.GetColor(), brush.GetOpacity())) && ends.empty())
            return;
    }
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    scope.Place(CZUVIRect(from.x, from.y, to.x, to.y));
    const auto pen = CreatePenFromStrokeStyle(scope.Get(), width, pStyle);
    if (pen == nullptr)
        return;
    if (!IsOwnStroke(pStyle))
    {
        StrokeLine(pen->Get(), start.x, start.y, end.x, end.y);
        return;
    }
    Gdiplus::GpPath* created = nullptr;
    GdipCreatePath(Gdiplus::FillModeAlternate, &created);
    if (const auto path = CZUVIGdiPlusPath::Wrap(created); path != nullptr)
    {
        const CZUVIPoint shift = Shift();
        path->Call(GdipAddPathLine, GdiPlusReal(start.x + shift.x), GdiPlusReal(start.y + shift.y),
                   GdiPlusReal(end.x + shift.x), GdiPlusReal(end.y + shift.y));
        StrokePath(pen->Get(), path->Get(), width, pStyle);
    }
}

void CZUVIGraphicsManagerGdiPlus::AlignLineEnds(CZUVIPoint& from, CZUVIPoint& to)
{
    if (std::fabs(to.x - from.x) < .1 || std::fabs(to.y - from.y) < .1)
    {
        from = CZUVIPoint(GdiPlusAlign(from.x), GdiPlusAlign(from.y));
        to = CZUVIPoint(GdiPlusAlign(to.x), GdiPlusAlign(to.y));
    }
}

BOOL CZUVIGraphicsManagerGdiPlus::IsPlainOpaque(const CZUVIBrush& brush) const
{
    const CZUVIBrush& drawn = IsShadowMode() ? GetShadowBrush() : brush;
    return drawn.GetTexture().IsEmpty() && drawn.GetGradientType() == CZUVIBrush::kGradientSolid &&
           drawn.GetColor().a >= 1. && drawn.GetOpacity() >= 1. &&
           !(GetGlobalOpacity() >= 0. && GetGlobalOpacity() < 1.);
}

BOOL CZUVIGraphicsManagerGdiPlus::IsPlainTranslucent(const CZUVIBrush& brush) const
{
    return brush.GetTexture().IsEmpty() && brush.GetGradientType() == CZUVIBrush::kGradientSolid &&
           (brush.GetColor().a < 1. || brush.GetOpacity() < 1. ||
            (GetGlobalOpacity() >= 0. && GetGlobalOpacity() < 1.));
}

BOOL CZUVIGraphicsManagerGdiPlus::IsAtMostAPixelWide(double width) const
{
    Gdiplus::REAL m[6] = {};
    return GetWorldElements(m) && width * std::hypot(m[0], m[1]) <= 1. && width * std::hypot(m[2], m[3]) <= 1.;
}

std::unique_ptr<CZUVIGdiPlusPath> CZUVIGraphicsManagerGdiPlus::SeparateLinesPath(const std::vector<CZUVIPoint>& ends,
                                                                                 BOOL align, BOOL joinMeeting) const
{
    auto path = NewPath();
    if (path == nullptr)
        return nullptr;
    const CZUVIPoint shift = Shift();
    std::vector<Gdiplus::PointF> figure;
    const auto addFigure = [&]
    {
        if (figure.size() >= 2)
        {
            path->Call(GdipStartPathFigure);
            path->Call(GdipAddPathLine2, figure.data(), INT(figure.size()));
        }
        figure.clear();
    };
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
    {
        CZUVIPoint from = ends[i];
        CZUVIPoint to = ends[i + 1];
        if (align)
            AlignLineEnds(from, to);
        const Gdiplus::PointF start(GdiPlusReal(from.x + shift.x), GdiPlusReal(from.y + shift.y));
        if (!joinMeeting || figure.empty() || figure.back().X != start.X || figure.back().Y != start.Y)
        {
            addFigure();
            figure.push_back(start);
        }
        figure.emplace_back(GdiPlusReal(to.x + shift.x), GdiPlusReal(to.y + shift.y));
    }
    addFigure();
    return path;
}

void CZUVIGraphicsManagerGdiPlus::DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width,
                                                   const CZUVIStrokeStyle* pStyle)
{
    // Dashes cut by StrokePath stop at a number for the whole path, which many lines together pass.
    const BOOL ownDashes = pStyle != nullptr && pStyle->GetDashStyle() == CZUVIStrokeStyle::kDashStyleCustom &&
                           !pStyle->GetDashes().IsEmpty();
    const LinesInOnePath inOnePath = HowLinesGoInOnePath(pStyle, IsAtMostAPixelWide(width));
    if (!IsPlainOpaque(brush) || ownDashes || inOnePath == LinesInOnePath::kNot)
        return CZUVIGraphicsManager::DrawLineSegments(ends, brush, width, pStyle);
    if (!CanDraw(brush) || ends.size() < 2)
        return;
    std::vector<CZUVIPoint> aligned;
    aligned.reserve(ends.size());
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
    {
        aligned.insert(aligned.end(), {ends[i], ends[i + 1]});
        AlignLineEnds(aligned[aligned.size() - 2], aligned.back());
    }
    // A chart line's ten thousand segments cost Wine's GDI+ each pixel by a call. Written as
    // DrawLine writes one: a stroke of its own draws a dot for a segment of no length.
    const BOOL dots =
        IsOwnStroke(pStyle) && (inOnePath != LinesInOnePath::kMeetingJoined || HasSegmentOfNoLength(aligned));
    if (!dots && IsThinLineWritable(brush, width, pStyle) &&
        WriteThinLines(aligned, ColorToArgb(brush.GetColor(), brush.GetOpacity())) && aligned.empty())
        return;
    BrushScope scope(*this, brush);
    const auto path = SeparateLinesPath(aligned, FALSE, inOnePath == LinesInOnePath::kMeetingJoined);
    if (scope.Get() == nullptr || path == nullptr)
        return;
    const auto pen = CreatePenFromStrokeStyle(scope.Get(), width, pStyle);
    if (pen != nullptr)
        StrokePath(pen->Get(), path->Get(), width, pStyle);
}

void CZUVIGraphicsManagerGdiPlus::DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width,
                                            const CZUVIStrokeStyle* pStyle)
{
    if (!CanDraw(brush) || points.GetSize() < 2)
        return;
    // Each segment on its own: they do not join. An opaque line's segments go in one path where
    // that covers what they cover one by one (a translucent line would be blended once where its
    // segments meet, not twice): Wine's GDI+ spends a region on every call.
    const LinesInOnePath inOnePath = HowLinesGoInOnePath(pStyle, IsAtMostAPixelWide(width));
    const BOOL inOne = IsPlainOpaque(brush) && inOnePath != LinesInOnePath::kNot;
    std::vector<CZUVIPoint> ends;
    if (inOne)
    {
        ends.reserve(size_t(points.GetSize()) * 2);
        for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
            ends.insert(ends.end(), {points[i], points[i + 1]});
        // Written whole (a 3-D side's outline mostly is), the line needs no pen.
        if (IsThinLineWritable(brush, width, pStyle) &&
            WriteThinLines(ends, ColorToArgb(brush.GetColor(), brush.GetOpacity())) && ends.empty())
            return;
    }
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    const auto pen = CreatePenFromStrokeStyle(scope.Get(), width, pStyle);
    if (pen == nullptr)
        return;
    if (inOne)
    {
        DrawLinesPath(ends, pen->Get(), inOnePath == LinesInOnePath::kMeetingJoined);
        return;
    }
    for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
        StrokeLine(pen->Get(), points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}

void CZUVIGraphicsManagerGdiPlus::DrawLinesPath(const std::vector<CZUVIPoint>& ends, Gdiplus::GpPen* pen,
                                                BOOL joinMeeting)
{
    if (ends.size() < 2)
        return;
    if (const auto path = SeparateLinesPath(ends, FALSE, joinMeeting); path != nullptr)
    {
        m_pGraphics->Call(GdipDrawPath, pen, path->Get());
        return;
    }
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
        StrokeLine(pen, ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y);
}

BOOL CZUVIGraphicsManagerGdiPlus::WriteThinLines(std::vector<CZUVIPoint>& ends, DWORD argb)
{
    Gdiplus::REAL dx = 0.f, dy = 0.f;
    if (m_pCanvas == nullptr || !m_layers.empty() || IsShadowMode() || !GetWholePixelMove(dx, dy))
        return FALSE;
    // The ends as GDI+ takes them, in single precision, moved to device pixels.
    const auto device = [&](const CZUVIPoint& point)
    {
        return ZUVIThinLinePixels::End{GdiPlusReal(double(GdiPlusReal(point.x)) + dx),
                                       GdiPlusReal(double(GdiPlusReal(point.y)) + dy)};
    };
    const CSize size = CanvasSize();
    const RECT bounds{0, 0, size.cx, size.cy};
    std::vector<RECT>& written = m_canvasRuns;
    written.clear();
    std::vector<CZUVIPoint> left;
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
    {
        if (!ZUVIThinLinePixels::Append(device(ends[i]), device(ends[i + 1]), bounds, written))
            left.insert(left.end(), {ends[i], ends[i + 1]});
    }
    JoinNearbyRuns(written);
    if (!CutByClip(written, m_canvasPieces))
        return FALSE;
    for (const RECT& piece : m_canvasPieces)
        SetCanvasPixels(piece, argb);
    ends.swap(left);
    return TRUE;
}

BOOL CZUVIGraphicsManagerGdiPlus::IsThinLineWritable(const CZUVIBrush& brush, double width,
                                                     const CZUVIStrokeStyle* pStyle) const
{
    return width > 0. && IsPlainOpaque(brush) && IsAtMostAPixelWide(width) &&
           (pStyle == nullptr || pStyle->GetDashStyle() == CZUVIStrokeStyle::kDashStyleSolid) &&
           WritesThinLinesAsGdiPlus();
}

BOOL CZUVIGraphicsManagerGdiPlus::WritesThinLinesAsGdiPlus()
{
    static const BOOL alike = []
    {
        constexpr SIZE kSurface{24, 16};
        // Columns of a long-data line joined end to start, some on whole and half pixels, then a
        // level line, an upright one, one ending on a half pixel and short ones within a pixel.
        std::vector<CZUVIPoint> ends;
        CZUVIPoint last(1.37, 7.2);
        for (int column = 0; column < 18; ++column)
        {
            // Long-data columns sit within a hair of pixel centres, on either side.
            const double x = column == 5 ? 7.5 : column == 9 ? 11. : 2.5 + column + (column % 5 - 2) * 3e-5;
            const CZUVIPoint top(x, 1.2 + (column * 5 % 11) * .93);
            const CZUVIPoint bottom(x, 14.6 - (column * 3 % 7) * 1.1);
            const BOOL down = column % 3 != 0;
            ends.insert(ends.end(), {last, down ? top : bottom, down ? top : bottom, down ? bottom : top});
            last = down ? bottom : top;
        }
        for (const auto& [from, to] : {std::pair(CZUVIPoint(.6, 12.25), CZUVIPoint(20.4, 12.25)),
                                       std::pair(CZUVIPoint(21.3, .5), CZUVIPoint(21.3, 15.5)),
                                       std::pair(CZUVIPoint(22.5, 3.), CZUVIPoint(22.5, 9.)),
                                       std::pair(CZUVIPoint(19.1, 2.2), CZUVIPoint(19.8, 2.9)),
                                       std::pair(CZUVIPoint(19.1, 4.2), CZUVIPoint(19.1, 4.9)),
                                       std::pair(CZUVIPoint(23.2, 1.4), CZUVIPoint(.8, 15.1))})
            ends.insert(ends.end(), {from, to});
        // GDI+ draws the segments in one path as DrawLines does, or each by a call as DrawLine does.
        const auto draw = [&](BOOL byCanvas, BOOL moved, BOOL eachByCall, double width, const CZUVIStrokeStyle& style)
        {
            const auto paint = [&](CZUVIBitmapDC& dc)
            {
                // A context clip makes the canvas a copy of its box, which GDI+ draws on moved.
                if (moved)
                    ::IntersectClipRect(dc.Dc(), 2, 1, 23, 15);
                CZUVIGraphicsManagerGdiPlus manager(&dc.Cdc(), FALSE);
                if (moved)
                {
                    manager.SetTranslateTransform(CZUVISize(-1., 2.));
                    manager.SetClipRect(CZUVIRect(3.7, .4, 20.6, 12.3));
                }
                CZUVIBrush brush{CZUVIColor(RGB(16, 32, 48))};
                BrushScope scope(manager, brush);
                const auto pen = scope.Get() != nullptr && manager.IsDrawing()
                                     ? CreatePenFromStrokeStyle(scope.Get(), width, &style)
                                     : nullptr;
                std::vector<CZUVIPoint> left = ends;
                if (pen == nullptr || (byCanvas && !manager.WriteThinLines(left, ColorToArgb(brush.GetColor()))))
                    return FALSE;
                if (!eachByCall)
                    manager.DrawLinesPath(left, pen->Get(),
                                          HowLinesGoInOnePath(&style, TRUE) == LinesInOnePath::kMeetingJoined);
                for (size_t i = 0; eachByCall && i + 1 < left.size(); i += 2)
                    manager.StrokeLine(pen->Get(), left[i].x, left[i].y, left[i + 1].x, left[i + 1].y);
                return TRUE;
            };
            return ZUVIPixelsDrawnOnSurface(kSurface, {}, paint);
        };
        const CZUVIStrokeStyle round(CZUVIStrokeStyle::kCapRound, CZUVIStrokeStyle::kCapRound,
                                     CZUVIStrokeStyle::kCapRound, CZUVIStrokeStyle::kJoinRound);
        // Square ends reach past the line's ends where GDI+ honours them on thin lines.
        const CZUVIStrokeStyle square(CZUVIStrokeStyle::kCapSquare, CZUVIStrokeStyle::kCapSquare,
                                      CZUVIStrokeStyle::kCapSquare, 0);
        for (const BOOL moved : {FALSE, TRUE})
        {
            for (const double width : {1., .5})
            {
                for (const CZUVIStrokeStyle& style : {round, CZUVIStrokeStyle(), square})
                {
                    const std::vector<DWORD> byCanvas = draw(TRUE, moved, FALSE, width, style);
                    if (byCanvas.empty() || byCanvas != draw(FALSE, moved, FALSE, width, style))
                        return FALSE;
                }
                // DrawLine writes a line that it would stroke by a call: a plain pen's.
                const std::vector<DWORD> byCanvas = draw(TRUE, moved, TRUE, width, CZUVIStrokeStyle());
                if (byCanvas.empty() || byCanvas != draw(FALSE, moved, TRUE, width, CZUVIStrokeStyle()))
                    return FALSE;
            }
        }
        return TRUE;
    }();
    return alike;
}

void CZUVIGraphicsManagerGdiPlus::DrawScatter(const CZUVIPointsArray& points, CZUVIBrush& brush, double size,
                                              const CZUVIStrokeStyle*)
{
    if (!CanDraw(brush) || points.IsEmpty())
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    const auto pen = CreatePenFromStrokeStyle(scope.Get(), std::max(1., size / 4.), nullptr);
    if (pen == nullptr)
        return;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        const CZUVIPoint& p = points[i];
        StrokeLine(pen->Get(), p.x - size, p.y, p.x + size, p.y);
        StrokeLine(pen->Get(), p.x, p.y - size, p.x, p.y + size);
    }
}

void CZUVIGraphicsManagerGdiPlus::DrawRectangle(const CZUVIRect& rect, CZUVIBrush& brush, double width,
                                                const CZUVIStrokeStyle* pStyle)
{
    if (!CanDraw(brush))
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    scope.Place(rect);
    const auto pen = CreatePenFromStrokeStyle(scope.Get(), width, pStyle);
    if (pen == nullptr)
        return;
    const double left = GdiPlusAlign(rect.left);
    const double top = GdiPlusAlign(rect.top);
    const CZUVIPoint shift = Shift();
    m_pGraphics->Call(GdipDrawRectangle, pen->Get(), GdiPlusReal(left + shift.x), GdiPlusReal(top + shift.y),
                      GdiPlusReal(GdiPlusAlign(rect.right) - left), GdiPlusReal(GdiPlusAlign(rect.bottom) - top));
}

void CZUVIGraphicsManagerGdiPlus::FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush)
{
    if (!CanDraw(brush))
        return;
    if (brush.GetTexture().IsEmpty() && brush.GetGradientType() == kGradientBevel)
    {
        FillBevelled(rect, brush, 3);
        return;
    }
    // GDI+ fills nothing of a rectangle given right to left or bottom to top.
    if (rect.Width() >= 0. && rect.Height() >= 0. &&
        (IsPlainOpaque(brush) ? FillOnCanvas({rect}, brush)
                              : IsPlainTranslucent(brush) && BlendOnCanvas({rect}, brush)))
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    const CZUVIPoint shift = Shift();
    scope.PlaceAndPaint(rect,
                        [&](Gdiplus::GpBrush* realised)
                        {
                            m_pGraphics->Call(GdipFillRectangle, realised, GdiPlusReal(rect.left + shift.x),
                                              GdiPlusReal(rect.top + shift.y), GdiPlusReal(rect.Width()),
                                              GdiPlusReal(rect.Height()));
                        });
}

void CZUVIGraphicsManagerGdiPlus::FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    if (!IsPlainOpaque(brush))
        return CZUVIGraphicsManager::FillRectangles(rects, brush);
    if (!CanDraw(brush) || rects.empty())
        return;
    if (FillOnCanvas(rects, brush))
        return;
    if (!CanFillThroughGdi() || !FillThroughGdi(rects, ColorToArgb(brush.GetColor(), brush.GetOpacity())))
        FillRectanglesPath(rects, brush);
}

BOOL CZUVIGraphicsManagerGdiPlus::FillOnCanvas(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    if (m_pCanvas == nullptr || !m_layers.empty() || IsShadowMode() || !FillsRectanglesByRounding())
        return FALSE;
    // Realised all the same, as every drawing realises its brush: callers hold its handle.
    CreateBrush(brush);
    return WriteCanvasPixels(rects, ColorToArgb(brush.GetColor(), brush.GetOpacity()));
}

BOOL CZUVIGraphicsManagerGdiPlus::WriteCanvasPixels(const std::vector<CZUVIRect>& rects, DWORD argb)
{
    if (!GetFilledPixels(rects, m_canvasRuns) || !CutByClip(m_canvasRuns, m_canvasPieces))
        return FALSE;
    for (const RECT& piece : m_canvasPieces)
        SetCanvasPixels(piece, argb);
    return TRUE;
}

BOOL CZUVIGraphicsManagerGdiPlus::GetFilledPixels(const std::vector<CZUVIRect>& rects, std::vector<RECT>& pixels)
{
    Gdiplus::REAL world[6] = {};
    if (m_pCanvas == nullptr || !GetWorldElements(world) || world[1] != 0.f || world[2] != 0.f || !IsPixelPage())
        return FALSE;
    pixels.clear();
    for (const CZUVIRect& rect : rects)
        pixels.push_back(GdiPlusFilledPixels(rect, world));
    return TRUE;
}

BOOL CZUVIGraphicsManagerGdiPlus::CutByClip(std::vector<RECT>& pixels, std::vector<RECT>& pieces)
{
    CRgn clip;
    if (!GetClipPixels(clip))
        return FALSE;
    // What GDI drew on the canvas's context is in its memory before these pixels go there.
    ::GdiFlush();
    pieces.clear();
    if (clip.GetSafeHandle() == nullptr)
    {
        // Thousands of runs of a long line: taken over, not copied.
        pieces.swap(pixels);
        return TRUE;
    }
    const std::vector<RECT> cuts = CZUVIRegionRects::Read(clip).rects;
    for (const RECT& rect : pixels)
    {
        for (const RECT& cut : cuts)
        {
            RECT piece{};
            if (::IntersectRect(&piece, &rect, &cut))
                pieces.push_back(piece);
        }
    }
    return TRUE;
}

BOOL CZUVIGraphicsManagerGdiPlus::BlendOnCanvas(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    return m_pCanvas != nullptr && m_layers.empty() && !IsShadowMode() && BlendsRectanglesAsGdiPlus() &&
           BlendIntoCanvas(rects, brush);
}

BOOL CZUVIGraphicsManagerGdiPlus::BlendIntoCanvas(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    // Realised as every drawing realises its brush, the global opacity applied for the call.
    BrushScope scope(*this, brush);
    std::vector<RECT> pixels;
    std::vector<RECT> pieces;
    return scope.Get() != nullptr && GetFilledPixels(rects, pixels) && CutByClip(pixels, pieces) &&
           BlendCanvasPixels(pieces, ColorToArgb(brush.GetColor(), brush.GetOpacity()));
}

BOOL CZUVIGraphicsManagerGdiPlus::BlendsRectanglesAsGdiPlus()
{
    static const BOOL alike = []
    {
        constexpr SIZE kSurface{16, 4};
        std::vector<DWORD> start(size_t(kSurface.cx * kSurface.cy));
        for (size_t i = 0; i < start.size(); ++i)
            start[i] = 0xFF000000 | (DWORD(i * 0x0B3D17 + 0x204060) & 0xFFFFFF);
        const std::vector<CZUVIRect> rects{CZUVIRect(.5, .5, 2.5, 3.5), CZUVIRect(3.25, .75, 5.75, 2.25),
                                           CZUVIRect(6.49, .51, 8.51, 3.49), CZUVIRect(9.5, 1.5, 9.9, 3.),
                                           CZUVIRect(10., 0., 15.999, 4.)};
        const auto fill = [&](BOOL byCanvas, BOOL smooth, BOOL moved, const CZUVIColor& color)
        {
            const auto draw = [&](CZUVIBitmapDC& dc)
            {
                CZUVIGraphicsManagerGdiPlus manager(&dc.Cdc(), FALSE);
                manager.EnableAntialiasing(smooth);
                if (moved)
                {
                    manager.SetScaleTransform(CZUVISize(.75, 1.3), CZUVIPoint(8.3, 1.9));
                    manager.SetClipRect(CZUVIRect(1.7, .4, 14.6, 3.3));
                }
                CZUVIBrush brush{color};
                if (!manager.IsDrawing())
                    return FALSE;
                if (byCanvas)
                    return manager.BlendIntoCanvas(rects, brush);
                for (const CZUVIRect& rect : rects)
                    manager.FillRectanglesPath({rect}, brush);
                return TRUE;
            };
            return ZUVIPixelsDrawnOnSurface(kSurface, start, draw);
        };
        for (const CZUVIColor& color : {CZUVIColor(RGB(252, 252, 252), 10. / 255.), CZUVIColor(RGB(16, 200, 48), .5),
                                        CZUVIColor(RGB(255, 0, 129), .9)})
        {
            for (const BOOL moved : {FALSE, TRUE})
            {
                const std::vector<DWORD> byCanvas = fill(TRUE, TRUE, moved, color);
                if (byCanvas.empty() || byCanvas != fill(FALSE, TRUE, moved, color) ||
                    byCanvas != fill(FALSE, FALSE, moved, color))
                    return FALSE;
            }
        }
        return TRUE;
    }();
    return alike;
}

BOOL CZUVIGraphicsManagerGdiPlus::GetClipPixels(CRgn& clip)
{
    // Only a clip area sets a clip outside a layer; one set aside cuts nothing now.
    if (m_clips.empty() || (m_pClipAside != nullptr && m_clips.size() == m_pClipAside->m_nClips))
        return TRUE;
    const auto region = GetDeviceClip();
    HRGN pixels = nullptr;
    // GDI+ gives no handle for a clip that cuts nothing.
    if (region == nullptr || GdipGetRegionHRgn(region->Get(), nullptr, &pixels) != Gdiplus::Ok)
        return FALSE;
    return pixels == nullptr || clip.Attach(pixels);
}

BOOL CZUVIGraphicsManagerGdiPlus::CanFillThroughGdi() const
{
    // The cheap answers first: the matrix queries below cost a call each on every fill.
    if (m_pCanvas != nullptr || !FillsRectanglesByRounding() || IsShadowMode() || !m_layers.empty() || !m_clips.empty())
        return FALSE;
    return IsUntransformed() && IsPixelPage();
}

BOOL CZUVIGraphicsManagerGdiPlus::IsPixelPage() const
{
    Gdiplus::Unit unit = Gdiplus::UnitWorld;
    Gdiplus::REAL scale = 0.f;
    return m_pGraphics->Call(GdipGetPageUnit, &unit) == Gdiplus::Ok && unit == Gdiplus::UnitPixel &&
           m_pGraphics->Call(GdipGetPageScale, &scale) == Gdiplus::Ok && scale == 1.f;
}

BOOL CZUVIGraphicsManagerGdiPlus::IsPixelMapping(HDC dc)
{
    XFORM world{};
    return ::GetMapMode(dc) == MM_TEXT && ::GetWorldTransform(dc, &world) && world.eM11 == 1.f && world.eM12 == 0.f &&
           world.eM21 == 0.f && world.eM22 == 1.f && world.eDx == 0.f && world.eDy == 0.f;
}

BOOL CZUVIGraphicsManagerGdiPlus::FillThroughGdi(const std::vector<CZUVIRect>& rects, DWORD argb)
{
    HDC dc = nullptr;
    if (m_pGraphics->Call(GdipGetDC, &dc) != Gdiplus::Ok)
        return FALSE;
    const BOOL filled = IsPixelMapping(dc) && FillPixelsByGdi(dc, rects, argb);
    m_pGraphics->Call(GdipReleaseDC, dc);
    return filled;
}

BOOL CZUVIGraphicsManagerGdiPlus::FillsRectanglesByRounding()
{
    static const BOOL alike = []
    {
        constexpr SIZE kSurface{16, 4};
        const std::vector<CZUVIRect> rects{CZUVIRect(.5, .5, 2.5, 3.5),      CZUVIRect(3.25, .75, 5.75, 2.25),
                                           CZUVIRect(6.49, .51, 8.51, 3.49), CZUVIRect(9.5, 1.5, 9.9, 3.),
                                           CZUVIRect(10., 0., 11.999, 4.),   CZUVIRect(15.5, 3.75, 12.75, .25)};
        // The pixels of the rectangles filled one way, over a surface of no alpha as a new one is;
        // moved, the drawing is scaled on both axes, one of them mirrored, and clipped.
        const auto fill = [&](BOOL byCanvas, BOOL smooth, BOOL moved)
        {
            const auto draw = [&](CZUVIBitmapDC& dc)
            {
                CZUVIGraphicsManagerGdiPlus manager(&dc.Cdc(), FALSE);
                manager.EnableAntialiasing(smooth);
                if (moved)
                {
                    manager.SetScaleTransform(CZUVISize(-.75, 1.3), CZUVIPoint(8.3, 1.9));
                    manager.SetClipRect(CZUVIRect(1.7, .4, 14.6, 3.3));
                }
                CZUVIBrush brush{CZUVIColor(RGB(16, 32, 48))};
                const BOOL filled = manager.IsDrawing() &&
                                    (!byCanvas || manager.WriteCanvasPixels(rects, ColorToArgb(brush.GetColor())));
                if (filled && !byCanvas)
                    manager.FillRectanglesPath(rects, brush);
                return filled;
            };
            return ZUVIPixelsDrawnOnSurface(kSurface, {}, draw);
        };
        for (const BOOL moved : {FALSE, TRUE})
        {
            const std::vector<DWORD> byCanvas = fill(TRUE, TRUE, moved);
            if (byCanvas.empty() || byCanvas != fill(FALSE, TRUE, moved) || byCanvas != fill(FALSE, FALSE, moved))
                return FALSE;
        }
        return TRUE;
    }();
    return alike;
}

void CZUVIGraphicsManagerGdiPlus::FillRectanglesPath(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    BrushScope scope(*this, brush);
    const auto path = NewPath();
    if (scope.Get() == nullptr || path == nullptr)
        return;
    // One path filled by the winding rule, its rectangles all turning the same way: overlaps stay
    // filled (Wine's own call for many rectangles leaves them as holes).
    const CZUVIPoint shift = Shift();
    std::vector<Gdiplus::RectF> areas;
    areas.reserve(rects.size());
    for (const CZUVIRect& rect : rects)
        areas.emplace_back(GdiPlusReal(std::min(rect.left, rect.right) + shift.x),
                           GdiPlusReal(std::min(rect.top, rect.bottom) + shift.y), GdiPlusReal(std::fabs(rect.Width())),
                           GdiPlusReal(std::fabs(rect.Height())));
    path->Call(GdipAddPathRectangles, areas.data(), INT(areas.size()));
    m_pGraphics->Call(GdipFillPath, scope.Get(), path->Get());
}

BOOL CZUVIGraphicsManagerGdiPlus::FillPolygonOnCanvas(const CZUVIPointsArray& points, CZUVIBrush& brush)
{
    Gdiplus::PointF focus{};
    if (m_pCanvas == nullptr || !m_layers.empty() || IsShadowMode() || IsAntialiasingEnabled() || !CanDraw(brush) ||
        !FillsPolygonsByCorners() || (GetRadialKindFocus(brush.GetGradientType(), focus) && !ShadesRadialsAsGdiPlus()))
        return FALSE;
    const double global = GetGlobalOpacity();
    if (brush.GetOpacity() < 1. || (global >= 0. && global < 1.))
        return FALSE;
    // Realised all the same, as every drawing realises its brush: callers hold its handle.
    CreateBrush(brush);
    return WritePolygonPixels(points, brush);
}

BOOL CZUVIGraphicsManagerGdiPlus::WritePolygonPixels(const CZUVIPointsArray& points, const CZUVIBrush& brush)
{
    const int kind = brush.GetGradientType();
    // A spot in the middle is where GDI+ puts the path's own centre, which it finds its own way.
    Gdiplus::PointF focus{};
    const BOOL radial = GetRadialKindFocus(kind, focus) && (focus.X != 0.f || focus.Y != 0.f);
    if (!brush.GetTexture().IsEmpty() || (kind != 0 && kind != 1 && kind != 2 && !radial) ||
        !brush.GetGradientStops().IsEmpty() || !brush.GetTransforms().IsEmpty() || brush.GetExtendMode() == 2 ||
        brush.GetColor().a < 1. || (kind != 0 && brush.GetGradientColor().a < 1.) || points.GetSize() < 3)
        return FALSE;
    Gdiplus::REAL dx = 0.f, dy = 0.f;
    CRgn clip;
    if (m_pCanvas == nullptr || !GetWholePixelMove(dx, dy) || !GetClipPixels(clip))
        return FALSE;
    // As GDI+ holds the path: corners in single precision, its box their bounds, the device corners
    // rounded half up.
    std::vector<POINT> corners;
    Gdiplus::RectF box(GdiPlusReal(points[0].x), GdiPlusReal(points[0].y), 0.f, 0.f);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        const Gdiplus::REAL x = GdiPlusReal(points[i].x);
        const Gdiplus::REAL y = GdiPlusReal(points[i].y);
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6f || std::fabs(y) > 1e6f)
            return FALSE;
        const Gdiplus::REAL right = std::max(box.X + box.Width, x), bottom = std::max(box.Y + box.Height, y);
        box.X = std::min(box.X, x), box.Y = std::min(box.Y, y);
        box.Width = right - box.X, box.Height = bottom - box.Y;
        corners.push_back(POINT{LONG(std::floor(x + dx + .5f)), LONG(std::floor(y + dy + .5f))});
    }
    CRgn area;
    if (!area.CreatePolygonRgn(corners.data(), int(corners.size()), ALTERNATE) ||
        (clip.GetSafeHandle() != nullptr && area.CombineRgn(&area, &clip, RGN_AND) == ERROR))
        return FALSE;
    const CZUVIRect& fillBounds = GetFillBounds();
    const CZUVIRect shape =
        fillBounds.IsRectEmpty() ? CZUVIRect(box.X, box.Y, box.X + box.Width, box.Y + box.Height) : fillBounds;
    if (radial)
        return WriteRadialPixels(CZUVIRegionRects::Read(area).rects, shape, dx, dy, brush);
    CZUVIPoint start, end;
    LineGradientEnds(kind, shape, start, end);
    const BOOL down = kind == 1;
    GdiPlusAxisGradient gradient{ColorToArgb(brush.GetGradientColor()), ColorToArgb(brush.GetColor())};
    gradient.start = double(GdiPlusReal(down ? start.y : start.x)) + (down ? dy : dx);
    gradient.length = double(GdiPlusReal(down ? end.y : end.x)) + (down ? dy : dx) - gradient.start;
    if (kind != 0 && gradient.length == 0.)
        return FALSE;
    // What GDI drew on the canvas's context is in its memory before these pixels go there.
    ::GdiFlush();
    for (const RECT& rect : CZUVIRegionRects::Read(area).rects)
    {
        if (kind == 0)
            SetCanvasPixels(rect, ColorToArgb(brush.GetColor()));
        else if (down)
        {
            for (LONG y = rect.top; y < rect.bottom; ++y)
                SetCanvasPixels(RECT{rect.left, y, rect.right, y + 1}, gradient.At(y));
        }
        else
        {
            for (LONG x = rect.left; x < rect.right; ++x)
                SetCanvasPixels(RECT{x, rect.top, x + 1, rect.bottom}, gradient.At(x));
        }
    }
    return TRUE;
}

BOOL CZUVIGraphicsManagerGdiPlus::WriteRadialPixels(const std::vector<RECT>& area, const CZUVIRect& shape, float dx,
                                                    float dy, const CZUVIBrush& brush)
{
    CZUVIPoint scale, translation;
    Gdiplus::PointF focus{};
    GetRadialKindFocus(brush.GetGradientType(), focus);
    GetPathGradientFrame(brush, shape, scale, translation, focus);
    if (!(scale.x > 0.) || !(scale.y > 0.))
        return FALSE;
    // As GDI+ places the brush: its scale and move in single precision.
    GdiPlusRadialGradient gradient(ColorToArgb(brush.GetColor()), ColorToArgb(brush.GetGradientColor()));
    gradient.middle = CZUVIPoint(double(GdiPlusReal(translation.x)) + dx, double(GdiPlusReal(translation.y)) + dy);
    gradient.radii = CZUVIPoint(GdiPlusReal(scale.x), GdiPlusReal(scale.y));
    gradient.focus = CZUVIPoint(focus.X, focus.Y);
    // What GDI drew on the canvas's context is in its memory before these pixels go there.
    ::GdiFlush();
    for (const RECT& rect : area)
    {
        for (LONG y = rect.top; y < rect.bottom; ++y)
        {
            // A run of one colour at a time: the colour changes a step every few pixels.
            for (LONG x = rect.left; x < rect.right;)
            {
                DWORD colour = 0;
                if (!gradient.At(x, y, colour))
                {
                    ++x;
                    continue;
                }
                LONG end = x + 1;
                for (DWORD next = 0; end < rect.right && gradient.At(end, y, next) && next == colour;)
                    ++end;
                SetCanvasPixels(RECT{x, y, end, y + 1}, colour);
                x = end;
            }
        }
    }
    return TRUE;
}

std::vector<DWORD> CZUVIGraphicsManagerGdiPlus::TestPolygonsPixels(BOOL byCanvas, const CZUVIBrush& model, BOOL clipped,
                                                                   int scale)
{
    const SIZE surface{40 * scale, 30 * scale};
    // Corners at halves and other fractions; gradients whose ends round inside the polygon tile
    // over its edge pixels.
    static const std::vector<std::vector<CZUVIPoint>> polygons{{{2.5, 1.5}, {17.3, 3.7}, {15.5, 27.49}, {3.2, 24.51}},
                                                               {{20.25, 2.75}, {38.6, 6.1}, {36.5, 28.5}, {22.9, 14.2}},
                                                               {{5.7, 20.1}, {34.2, 18.8}, {30.05, 29.6}}};
    const auto draw = [&](CZUVIBitmapDC& dc)
    {
        CZUVIGraphicsManagerGdiPlus manager(&dc.Cdc(), FALSE);
        manager.EnableAntialiasing(FALSE);
        if (clipped)
            manager.SetClipRect(CZUVIRect(4.4 * scale, 3.6 * scale, 33.7 * scale, 25.2 * scale));
        CZUVIBrush brush(model);
        BOOL filled = manager.IsDrawing();
        for (std::vector<CZUVIPoint> corners : polygons)
        {
            CZUVIPointsArray points;
            for (CZUVIPoint& corner : corners)
            {
                corner = CZUVIPoint(corner.x * scale, corner.y * scale);
                points.Add(corner);
            }
            if (byCanvas)
                filled = filled && manager.WritePolygonPixels(points, brush);
            else if (filled)
            {
                CZUVIComplexGeometry polygon(corners.front());
                for (size_t i = 1; i < corners.size(); ++i)
                    polygon.AddLine(corners[i]);
                manager.FillGeometry(polygon, brush);
            }
        }
        return filled;
    };
    return ZUVIPixelsDrawnOnSurface(surface, {}, draw);
}

BOOL CZUVIGraphicsManagerGdiPlus::FillsPolygonsByCorners()
{
    static const BOOL alike = []
    {
        const CZUVIBrush brushes[] = {CZUVIBrush(CZUVIColor(RGB(200, 40, 10)), CZUVIColor(RGB(10, 100, 250)), 1),
                                      CZUVIBrush(CZUVIColor(RGB(30, 220, 90)), CZUVIColor(RGB(250, 5, 120)), 2),
                                      CZUVIBrush(CZUVIColor(RGB(16, 32, 48)))};
        for (const CZUVIBrush& brush : brushes)
        {
            for (const BOOL clipped : {FALSE, TRUE})
            {
                const std::vector<DWORD> byCanvas = TestPolygonsPixels(TRUE, brush, clipped, 1);
                if (byCanvas.empty() || byCanvas != TestPolygonsPixels(FALSE, brush, clipped, 1))
                    return FALSE;
            }
        }
        return TRUE;
    }();
    return alike;
}

BOOL CZUVIGraphicsManagerGdiPlus::ShadesRadialsAsGdiPlus()
{
    static const BOOL alike = []
    {
        // GDI+ follows a flattened ellipse: over these polygons and colours its chords part from the
        // curve by up to three levels.
        constexpr int kLevels = 3;
        constexpr int kScale = 3;
        // The spot above right, below left and above.
        const CZUVIBrush brushes[] = {CZUVIBrush(CZUVIColor(RGB(200, 40, 10)), CZUVIColor(RGB(10, 100, 250)), 13),
                                      CZUVIBrush(CZUVIColor(RGB(30, 220, 90)), CZUVIColor(RGB(250, 5, 120)), 14),
                                      CZUVIBrush(CZUVIColor(RGB(16, 32, 48)), CZUVIColor(RGB(240, 250, 255)), 7)};
        const auto withinLevels = [](DWORD a, DWORD b)
        {
            if ((a >> 24) != (b >> 24))
                return false;
            for (const int shift : {16, 8, 0})
            {
                if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > kLevels)
                    return false;
            }
            return true;
        };
        for (const CZUVIBrush& brush : brushes)
        {
            for (const BOOL clipped : {FALSE, TRUE})
            {
                const std::vector<DWORD> byCanvas = TestPolygonsPixels(TRUE, brush, clipped, kScale);
                const std::vector<DWORD> byGdiPlus = TestPolygonsPixels(FALSE, brush, clipped, kScale);
                if (byCanvas.empty() || byCanvas.size() != byGdiPlus.size() ||
                    !std::equal(byCanvas.begin(), byCanvas.end(), byGdiPlus.begin(), withinLevels))
                    return FALSE;
            }
        }
        return TRUE;
    }();
    return alike;
}

std::unique_ptr<CZUVIGraphicsManagerGdiPlus::PathHolder> CZUVIGraphicsManagerGdiPlus::ShiftedRoundedRectPath(
    const CZUVIRoundedRect& rect) const
{
    const CZUVIPoint shift = Shift();
    return CreateRoundedRectPath(GdiPlusReal(rect.rect.left + shift.x), GdiPlusReal(rect.rect.top + shift.y),
                                 GdiPlusReal(rect.rect.Width()), GdiPlusReal(rect.rect.Height()),
                                 GdiPlusReal(rect.radiusX), GdiPlusReal(rect.radiusY));
}

void CZUVIGraphicsManagerGdiPlus::DrawRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush, double width,
                                                       const CZUVIStrokeStyle* pStyle)
{
    if (!CanDraw(brush))
        return;
    const auto path = ShiftedRoundedRectPath(rect);
    if (path == nullptr)
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    scope.Place(rect.rect);
    if (const auto pen = CreatePenFromStrokeStyle(scope.Get(), width, pStyle); pen != nullptr)
        StrokePath(pen->Get(), path->Get(), width, pStyle);
}

void CZUVIGraphicsManagerGdiPlus::FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush)
{
    if (!CanDraw(brush))
        return;
    const auto path = ShiftedRoundedRectPath(rect);
    if (path == nullptr)
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    scope.PlaceAndPaint(rect.rect,
                        [&](Gdiplus::GpBrush* realised) { m_pGraphics->Call(GdipFillPath, realised, path->Get()); });
}

void CZUVIGraphicsManagerGdiPlus::DrawEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width,
                                              const CZUVIStrokeStyle* pStyle)
{
    if (!CanDraw(brush) || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    const CZUVIRect box = EllipseBox(ellipse);
    scope.Place(box);
    const auto pen = CreatePenFromStrokeStyle(scope.Get(), width, pStyle);
    if (pen == nullptr)
        return;
    if (!IsOwnStroke(pStyle))
    {
        m_pGraphics->Call(GdipDrawEllipse, pen->Get(), GdiPlusReal(box.left + Shift().x),
                          GdiPlusReal(box.top + Shift().y), GdiPlusReal(box.Width()), GdiPlusReal(box.Height()));
        return;
    }
    Gdiplus::GpPath* created = nullptr;
    GdipCreatePath(Gdiplus::FillModeAlternate, &created);
    if (const auto path = CZUVIGdiPlusPath::Wrap(created); path != nullptr)
    {
        path->Call(GdipAddPathEllipse, GdiPlusReal(box.left + Shift().x), GdiPlusReal(box.top + Shift().y),
                   GdiPlusReal(box.Width()), GdiPlusReal(box.Height()));
        StrokePath(pen->Get(), path->Get(), width, pStyle);
    }
}

void CZUVIGraphicsManagerGdiPlus::FillEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush)
{
    if (!CanDraw(brush) || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    const auto fill = [this](Gdiplus::GpBrush* realised, const CZUVIRect& box)
    {
        m_pGraphics->Call(GdipFillEllipse, realised, GdiPlusReal(box.left + Shift().x),
                          GdiPlusReal(box.top + Shift().y), GdiPlusReal(box.Width()), GdiPlusReal(box.Height()));
    };
    const CZUVIRect box = EllipseBox(ellipse);
    if (!brush.GetTexture().IsEmpty() || brush.GetGradientType() != kGradientBevel)
    {
        scope.PlaceAndPaint(box, [&](Gdiplus::GpBrush* realised) { fill(realised, box); });
        return;
    }
    // A bevelled ellipse: the rim in the third part, the inside in the main part. Where a gradient
    // is made again for the shape, the part's description holds the new one.
    const auto place = [&scope](CZUVIBrush& part, Gdiplus::GpBrush* realised, const CZUVIRect& area)
    {
        scope.PlaceOther(part, realised, area);
        const auto* rebuilt = static_cast<CZUVIGdiPlusBrush*>(part.GetHandle());
        return rebuilt != nullptr ? rebuilt->Get() : realised;
    };
    if (const auto* rim = static_cast<CZUVIGdiPlusBrush*>(IsShadowMode() ? nullptr : brush.GetHandle3()))
    {
        CZUVIBrush rimPart = BevelPart(brush, 2);
        fill(place(rimPart, rim->Get(), box), box);
    }
    const double inset = .05 * std::min(ellipse.radiusX, ellipse.radiusY);
    const CZUVIRect inner = EllipseBox(CZUVIEllipse(ellipse.point, ellipse.radiusX - inset, ellipse.radiusY - inset));
    CZUVIBrush mainPart = BevelPart(brush, 0);
    fill(place(mainPart, scope.Get(), inner), inner);
}

void CZUVIGraphicsManagerGdiPlus::DrawArc(const CZUVIPoint& from, const CZUVIPoint& to, double radiusX, double radiusY,
                                          BOOL clockwise, BOOL largeArc, CZUVIBrush& brush, double width,
                                          const CZUVIStrokeStyle* pStyle)
{
    if (!CanDraw(brush))
        return;
    double rx = 0.;
    double ry = 0.;
    int large = 0;
    const CZUVIPoint centre =
        CZUVIArcSegment(to, radiusX, radiusY, clockwise, largeArc, 0.).GetCenter(from, rx, ry, large);
    if (rx == 0. || ry == 0.)
        return;
    // Angles count with y measured upward.
    const auto degrees = [&centre](const CZUVIPoint& point)
    { return SafeAtan2(point.x - centre.x, centre.y - point.y) * 180. / std::numbers::pi; };
    DrawArcEx(CZUVIEllipse(centre, rx, ry), degrees(from), degrees(to), clockwise, brush, width, pStyle);
}

void CZUVIGraphicsManagerGdiPlus::DrawArcEx(const CZUVIEllipse& ellipse, double startAngle, double finishAngle,
                                            BOOL clockwise, CZUVIBrush& brush, double width,
                                            const CZUVIStrokeStyle* pStyle)
{
    if (!CanDraw(brush) || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    // Arcs keep the brush's own opacity whatever the global one.
    BrushScope scope(*this, brush, FALSE);
    if (scope.Get() == nullptr)
        return;
    const CZUVIRect box = EllipseBox(ellipse);
    scope.Place(box);
    const auto pen = CreatePenFromStrokeStyle(scope.Get(), width, pStyle);
    if (pen == nullptr)
        return;
    const double start = NormalizeDegrees(startAngle);
    double sweep = NormalizeDegrees(finishAngle) - start;
    if (clockwise && sweep > 0.)
        sweep -= 360.;
    else if (!clockwise && sweep < 0.)
        sweep += 360.;
    // Our own arc, not GdipDrawArc: see AddArcFigure.
    const CZUVIEllipse placed(CZUVIPoint(ellipse.point.x + Shift().x, ellipse.point.y + Shift().y), ellipse.radiusX,
                              ellipse.radiusY);
    // Equal angles go the whole way round, as GDI's Arc does: in two halves, since an arc from a
    // point to itself is none.
    const int pieces = sweep == 0. ? 2 : 1;
    const double step = (sweep == 0. ? (clockwise ? -360. : 360.) : sweep) / pieces;
    const auto path = NewPath();
    if (path == nullptr)
        return;
    for (int piece = 0; piece < pieces; ++piece)
    {
        const double from = start + piece * step;
        if (!AddArcFigure(*path,
                          CZUVIArcSegment(EllipsePointAt(placed, from + step), ellipse.radiusX, ellipse.radiusY,
                                          step<0., std::fabs(step)> 180., 0.),
                          EllipsePointAt(placed, from)))
            return;
    }
    m_pGraphics->Call(GdipDrawPath, pen->Get(), path->Get());
}

void CZUVIGraphicsManagerGdiPlus::DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                                               const CZUVIStrokeStyle* pStyle)
{
    PaintGeometry(geometry, brush,
                  [&](Gdiplus::GpBrush* realised, const CZUVIGdiPlusGeometry& shape)
                  {
                      // A combined geometry is a region: it has no outline.
                      if (shape.IsRegion())
                          return;
                      if (const auto pen = CreatePenFromStrokeStyle(realised, width, pStyle); pen != nullptr)
                          StrokePath(pen->Get(), shape.path->Get(), width, pStyle);
                  });
}

void CZUVIGraphicsManagerGdiPlus::FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush)
{
    PaintGeometry(geometry, brush,
                  [this](Gdiplus::GpBrush* realised, const CZUVIGdiPlusGeometry& shape)
                  {
                      if (shape.IsRegion())
                          m_pGraphics->Call(GdipFillRegion, realised, shape.region->Get());
                      else
                          m_pGraphics->Call(GdipFillPath, realised, shape.path->Get());
                  });
}

void CZUVIGraphicsManagerGdiPlus::PaintGeometry(
    CZUVIGeometry& geometry, CZUVIBrush& brush,
    const std::function<void(Gdiplus::GpBrush*, const CZUVIGdiPlusGeometry&)>& paint)
{
    if (!CanDraw(brush))
        return;
    // A shadow is drawn from a path built with the shadow offset, and an ordinary draw from one
    // built without it: a path kept from the other kind of pass is built again.
    const BOOL ownRealisation = geometry.GetHandle() != nullptr && geometry.GetGraphicsManager() == Root();
    if (IsShadowMode() && ownRealisation)
        DestroyGeometry(geometry);
    const auto* shape = static_cast<CZUVIGdiPlusGeometry*>(CreateGeometry(geometry));
    if (shape == nullptr)
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() != nullptr)
    {
        const BOOL needsPlacing = !brush.GetTexture().IsEmpty() ||
                                  (brush.GetGradientType() != 0 && brush.GetGradientType() != kGradientBevel);
        if (needsPlacing)
            scope.PlaceAndPaint(GetFillBounds().IsRectEmpty() ? GetGeometryBoundingRect(geometry) : GetFillBounds(),
                                [&](Gdiplus::GpBrush* realised) { paint(realised, *shape); });
        else
            paint(scope.Get(), *shape);
    }
    if (IsShadowMode())
        DestroyGeometry(geometry);
}

void CZUVIGraphicsManagerGdiPlus::DrawImage(CZUVIImage& image, const CZUVIPoint& point, const CZUVISize& size,
                                            double opacity, int interpolation, const CZUVIRect& sourceRect)
{
    if (!IsDrawing() || size.cx < 0. || size.cy < 0.)
        return;
    const double global = GetGlobalOpacity();
    const double drawn = std::max(0., global != -1. ? opacity * global : opacity);
    // A 32-bit bitmap taken as opaque, drawn at its size (a 3-D engine's picture each frame), goes
    // into the canvas without a GDI+ bitmap made of it and its pixels converted once more.
    if (WriteOpaqueBitmapPixels(image, point, size, sourceRect, drawn, interpolation))
        return;
    const CZUVIGdiPlusImage* realised = RealisedImage(image);
    if (realised == nullptr)
        return;
    const CZUVISize& own = realised->GetSize();
    CZUVIRect source(0., 0., own.cx, own.cy);
    if (!sourceRect.IsRectEmpty() && !source.IntersectRect(source, sourceRect))
        return;
    const CZUVISize target = size.cx != 0. && size.cy != 0. ? size : CZUVISize(source.Width(), source.Height());
    const CZUVIRect pixels = realised->PixelArea(source);
    if (CopiesImagesAsTheyAre(InterpolationNearestNeighbor) &&
        WriteImagePixels(*realised, point, target, pixels, drawn, interpolation, image.IsIgnoreAlpha()))
        return;
    PaintImage(*realised, point, target, pixels, drawn, interpolation, image.IsIgnoreAlpha());
}

void CZUVIGraphicsManagerGdiPlus::PaintImage(const CZUVIGdiPlusImage& image, const CZUVIPoint& point,
                                             const CZUVISize& size, const CZUVIRect& pixels, double opacity,
                                             int interpolation, BOOL replace)
{
    Gdiplus::InterpolationMode previousInterpolation = Gdiplus::InterpolationModeDefault;
    Gdiplus::CompositingMode compositing = Gdiplus::CompositingModeSourceOver;
    m_pGraphics->Call(GdipGetInterpolationMode, &previousInterpolation);
    m_pGraphics->Call(GdipGetCompositingMode, &compositing);
    // A bitmap left to the drawing to scale is smoothed, as redrawing it at its size ahead does.
    m_pGraphics->Call(GdipSetInterpolationMode, interpolation == InterpolationLinear || image.IsScaled()
                                                    ? Gdiplus::InterpolationModeHighQualityBilinear
                                                    : Gdiplus::InterpolationModeNearestNeighbor);
    if (replace)
        m_pGraphics->Call(GdipSetCompositingMode, Gdiplus::CompositingModeSourceCopy);

    const auto attributes = CreateOpacityAttributes(opacity);
    const CZUVIPoint shift = Shift();
    m_pGraphics->Call(GdipDrawImageRectRect, static_cast<Gdiplus::GpImage*>(image.Get()),
                      GdiPlusReal(point.x + shift.x), GdiPlusReal(point.y + shift.y), GdiPlusReal(size.cx),
                      GdiPlusReal(size.cy), GdiPlusReal(pixels.left), GdiPlusReal(pixels.top),
                      GdiPlusReal(pixels.Width()), GdiPlusReal(pixels.Height()), Gdiplus::UnitPixel,
                      attributes != nullptr ? attributes->Get() : nullptr, nullptr, nullptr);
    m_pGraphics->Call(GdipSetInterpolationMode, previousInterpolation);
    m_pGraphics->Call(GdipSetCompositingMode, compositing);
}

int CZUVIGraphicsManagerGdiPlus::BaselineDescent(Gdiplus::GpFont* font)
{
    Gdiplus::GpFontFamily* family = nullptr;
    GdipGetFamily(font, &family);
    const auto familyHolder = CZUVIGdiPlusObject<Gdiplus::GpFontFamily>::Wrap(family);
    if (familyHolder == nullptr)
        return 0;
    INT style = 0;
    GdipGetFontStyle(font, &style);
    UINT16 emHeight = 0;
    GdipGetEmHeight(family, style, &emHeight);
    if (emHeight == 0)
        return 0;
    UINT16 cellDescent = 0;
    Gdiplus::REAL fontSize = 0.f;
    Gdiplus::REAL dpiY = 0.f;
    GdipGetCellDescent(family, style, &cellDescent);
    GdipGetFontSize(font, &fontSize);
    m_pGraphics->Call(GdipGetDpiY, &dpiY);
    return int(cellDescent * double(fontSize) * dpiY / (emHeight * 72.) + .5);
}

void CZUVIGraphicsManagerGdiPlus::DrawText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat,
                                           CZUVIBrush& brush)
{
    if (text.IsEmpty() || !CanDraw(brush))
        return;
    BrushScope scope(*this, brush);
    if (scope.Get() == nullptr)
        return;
    const auto* format = static_cast<CZUVIGdiPlusStringFormat*>(CreateTextFormat(textFormat));
    const auto* font = static_cast<CZUVIGdiPlusFont*>(textFormat.GetHandle2());
    if (format == nullptr || font == nullptr)
        return;
    UpdateStringFormat(textFormat);
    const double anchorX = textFormat.GetTextAlignment() == 0   ? rect.left
                           : textFormat.GetTextAlignment() == 1 ? rect.right
                                                                : (rect.left + rect.right) / 2.;
    const double anchorY = textFormat.GetTextVerticalAlignment() == 0   ? rect.top
                           : textFormat.GetTextVerticalAlignment() == 1 ? rect.bottom
                                                                        : (rect.top + rect.bottom) / 2.;
    scope.Place(rect);
    Gdiplus::RectF layout(GdiPlusReal(rect.left), GdiPlusReal(rect.top), GdiPlusReal(rect.Width()),
                          GdiPlusReal(rect.Height()));
    if (textFormat.IsBaselineFlag())
        layout.Y += Gdiplus::REAL(BaselineDescent(font->Get()));

    Gdiplus::GpMatrix* created = nullptr;
    GdipCreateMatrix(&created);
    const auto saved = CZUVIGdiPlusMatrix::Wrap(created);
    if (saved == nullptr)
        return;
    m_pGraphics->Call(GdipGetWorldTransform, saved->Get());
    // A shadow moves the layout and the anchor a rotated text turns about alike.
    layout.X += GdiPlusReal(Shift().x);
    layout.Y += GdiPlusReal(Shift().y);
    if (const double angle = textFormat.GetDrawingAngle(); angle != 0.)
        RotateTextLayout(angle, CZUVIPoint(anchorX + Shift().x, anchorY + Shift().y), layout);
    m_pGraphics->Call(GdipDrawString, LPCWSTR(text), text.GetLength(), font->Get(), &layout, format->Get(),
                      scope.Get());
    m_pGraphics->Call(GdipSetWorldTransform, saved->Get());
}

void CZUVIGraphicsManagerGdiPlus::RotateTextLayout(double angle, const CZUVIPoint& anchor, Gdiplus::RectF& layout)
{
    Gdiplus::GpMatrix* turn = nullptr;
    Gdiplus::GpMatrix* back = nullptr;
    GdipCreateMatrix(&turn);
    GdipCreateMatrix(&back);
    const auto drawing = CZUVIGdiPlusMatrix::Wrap(turn);
    const auto extent = CZUVIGdiPlusMatrix::Wrap(back);
    if (drawing == nullptr || extent == nullptr)
        return;
    const auto x = GdiPlusReal(anchor.x);
    const auto y = GdiPlusReal(anchor.y);
    // A rotated text ignores the caller's world transform: it turns about its anchor alone.
    drawing->Call(GdipTranslateMatrix, -x, -y, Gdiplus::MatrixOrderAppend);
    drawing->Call(GdipRotateMatrix, GdiPlusReal(-angle), Gdiplus::MatrixOrderAppend);
    drawing->Call(GdipTranslateMatrix, x, y, Gdiplus::MatrixOrderAppend);
    AppendSurfaceOffset(*drawing);
    m_pGraphics->Call(GdipSetWorldTransform, drawing->Get());
    // In the turned drawing the text keeps the room of the rectangle's turned extent.
    extent->Call(GdipTranslateMatrix, -x, -y, Gdiplus::MatrixOrderAppend);
    extent->Call(GdipRotateMatrix, GdiPlusReal(angle), Gdiplus::MatrixOrderAppend);
    extent->Call(GdipTranslateMatrix, x, y, Gdiplus::MatrixOrderAppend);
    Gdiplus::PointF corners[4] = {{layout.X, layout.Y},
                                  {layout.X + layout.Width, layout.Y},
                                  {layout.X, layout.Y + layout.Height},
                                  {layout.X + layout.Width, layout.Y + layout.Height}};
    extent->Call(GdipTransformMatrixPoints, corners, 4);
    Gdiplus::REAL left = FLT_MAX, top = FLT_MAX, right = -FLT_MAX, bottom = -FLT_MAX;
    for (const Gdiplus::PointF& corner : corners)
    {
        left = std::min(left, corner.X);
        top = std::min(top, corner.Y);
        right = std::max(right, corner.X);
        bottom = std::max(bottom, corner.Y);
    }
    layout = Gdiplus::RectF(left, top, right - left, bottom - top);
}

CZUVISize CZUVIGraphicsManagerGdiPlus::GetTextSize(const CString& text, CZUVITextFormat& textFormat, double width,
                                                   BOOL ignoreTextRotation)
{
    if (!IsDrawing() || text.IsEmpty() || (textFormat.IsWordWrap() && width == 0.))
        return CZUVISize();
    const auto* format = static_cast<CZUVIGdiPlusStringFormat*>(CreateTextFormat(textFormat));
    const auto* font = static_cast<CZUVIGdiPlusFont*>(textFormat.GetHandle2());
    if (format == nullptr || font == nullptr)
        return CZUVISize();
    UpdateStringFormat(textFormat);
    constexpr Gdiplus::REAL kUnbounded = 3.4028235e38f;
    const Gdiplus::RectF layout(0.f, 0.f, textFormat.IsWordWrap() ? GdiPlusReal(width) : kUnbounded, kUnbounded);
    CZUVIGdiPlusMeasuredTexts::Key key;
    const BOOL keyed = MeasuredTextKey(text, font->Get(), format->Get(), layout.Width, key);
    CZUVISize size;
    if (const CZUVISize* measured = keyed ? m_measuredTexts.Find(key) : nullptr)
        size = *measured;
    else
    {
        Gdiplus::RectF bounds;
        m_pGraphics->Call(GdipMeasureString, LPCWSTR(text), text.GetLength(), font->Get(), &layout, format->Get(),
                          &bounds, nullptr, nullptr);
        size = CZUVISize(bounds.Width, bounds.Height);
        if (keyed)
            m_measuredTexts.Keep(std::move(key), size);
    }
    if (!ignoreTextRotation)
        GetRotatedSize(textFormat.GetDrawingAngle(), size);
    return size;
}

BOOL CZUVIGraphicsManagerGdiPlus::IsMappedAsPixels() const
{
    if (m_pCanvas != nullptr)
        return TRUE;
    // a graphics made on a device context lays text out through the context's own mapping
    const HDC hDC = m_pCurrentDC != nullptr ? m_pCurrentDC->GetSafeHdc() : nullptr;
    return hDC != nullptr && ::GetMapMode(hDC) == MM_TEXT && ::GetGraphicsMode(hDC) == GM_COMPATIBLE;
}

BOOL CZUVIGraphicsManagerGdiPlus::MeasuredTextKey(const CString& text, Gdiplus::GpFont* font,
                                                  Gdiplus::GpStringFormat* format, Gdiplus::REAL layoutWidth,
                                                  CZUVIGdiPlusMeasuredTexts::Key& key) const
{
    if (text.GetLength() > CZUVIGdiPlusMeasuredTexts::kLongestText || !IsMappedAsPixels())
        return FALSE;
    Gdiplus::GpFontFamily* family = nullptr;
    GdipGetFamily(font, &family);
    const auto familyHolder = CZUVIGdiPlusObject<Gdiplus::GpFontFamily>::Wrap(family);
    WCHAR familyName[LF_FACESIZE] = {};
    Gdiplus::REAL fontSize = 0.f, pageScale = 0.f, dpiX = 0.f, dpiY = 0.f;
    INT fontStyle = 0, flags = 0;
    Gdiplus::Unit fontUnit = Gdiplus::UnitWorld, pageUnit = Gdiplus::UnitWorld;
    Gdiplus::StringAlignment align = Gdiplus::StringAlignmentNear, lineAlign = Gdiplus::StringAlignmentNear;
    Gdiplus::TextRenderingHint hint = Gdiplus::TextRenderingHintSystemDefault;
    Gdiplus::REAL world[6] = {};
    const bool known =
        familyHolder != nullptr && GdipGetFamilyName(family, familyName, LANG_NEUTRAL) == Gdiplus::Ok &&
        GdipGetFontSize(font, &fontSize) == Gdiplus::Ok && GdipGetFontStyle(font, &fontStyle) == Gdiplus::Ok &&
        GdipGetFontUnit(font, &fontUnit) == Gdiplus::Ok && GdipGetStringFormatFlags(format, &flags) == Gdiplus::Ok &&
        GdipGetStringFormatAlign(format, &align) == Gdiplus::Ok &&
        GdipGetStringFormatLineAlign(format, &lineAlign) == Gdiplus::Ok && GetWorldElements(world) &&
        GdipGetPageUnit(m_pGraphics->Get(), &pageUnit) == Gdiplus::Ok &&
        GdipGetPageScale(m_pGraphics->Get(), &pageScale) == Gdiplus::Ok &&
        GdipGetDpiX(m_pGraphics->Get(), &dpiX) == Gdiplus::Ok &&
        GdipGetDpiY(m_pGraphics->Get(), &dpiY) == Gdiplus::Ok &&
        GdipGetTextRenderingHint(m_pGraphics->Get(), &hint) == Gdiplus::Ok;
    if (!known)
        return FALSE;
    key.text.assign(LPCWSTR(text), size_t(text.GetLength()));
    key.family = familyName;
    CZUVIGdiPlusMeasuredTexts::Filler numbers(key);
    numbers.Add(fontSize);
    numbers.Add(std::int32_t(fontStyle));
    numbers.Add(std::int32_t(fontUnit));
    numbers.Add(std::int32_t(flags));
    numbers.Add(std::int32_t(align));
    numbers.Add(std::int32_t(lineAlign));
    numbers.Add(layoutWidth);
    for (const Gdiplus::REAL element : world)
        numbers.Add(element);
    numbers.Add(std::int32_t(pageUnit));
    numbers.Add(pageScale);
    numbers.Add(dpiX);
    numbers.Add(dpiY);
    numbers.Add(std::int32_t(hint));
    return numbers.IsFull();
}

BOOL CZUVIGraphicsManagerGdiPlus::IsOwnStroke(const CZUVIStrokeStyle* pStyle)
{
    if (pStyle == nullptr)
        return FALSE;
    const BOOL bDashes = pStyle->GetDashStyle() == CZUVIStrokeStyle::kDashStyleCustom && !pStyle->GetDashes().IsEmpty();
    const auto isCap = [pStyle](int cap)
    { return pStyle->GetStartCap() == cap || pStyle->GetEndCap() == cap || pStyle->GetDashCap() == cap; };
    const BOOL bMiter = pStyle->GetLineJoin() == CZUVIStrokeStyle::kJoinMiter ||
                        pStyle->GetLineJoin() == CZUVIStrokeStyle::kJoinMiterOrBevel;
    return bDashes || bMiter || isCap(CZUVIStrokeStyle::kCapSquare) || isCap(CZUVIStrokeStyle::kCapRound);
}

void CZUVIGraphicsManagerGdiPlus::StrokePath(Gdiplus::GpPen* pen, Gdiplus::GpPath* path, double width,
                                             const CZUVIStrokeStyle* pStyle)
{
    if (!IsOwnStroke(pStyle))
    {
        m_pGraphics->Call(GdipDrawPath, pen, path);
        return;
    }
    // Flat to a fraction of a device pixel.
    Gdiplus::REAL elements[6] = {1.f, 0.f, 0.f, 1.f, 0.f, 0.f};
    Gdiplus::GpMatrix* created = nullptr;
    GdipCreateMatrix(&created);
    if (const auto world = CZUVIGdiPlusMatrix::Wrap(created); world != nullptr)
    {
        m_pGraphics->Call(GdipGetWorldTransform, world->Get());
        world->Call(GdipGetMatrixElements, elements);
    }
    const double scale = std::sqrt(std::fabs(double(elements[0]) * elements[3] - double(elements[1]) * elements[2]));
    std::vector<bool> closed;
    std::vector<Figure> figures = FlattenedFigures(path, Gdiplus::REAL(.2 / std::max(scale, 1e-3)), closed);

    std::vector<double> pattern;
    double total = 0.;
    if (pStyle->GetDashStyle() == CZUVIStrokeStyle::kDashStyleCustom)
    {
        for (INT_PTR i = 0; i < pStyle->GetDashes().GetSize(); ++i)
        {
            pattern.push_back(std::max(0., double(pStyle->GetDashes()[i])) * width);
            total += pattern.back();
        }
    }
    double length = 0.;
    for (const Figure& figure : figures)
        for (size_t i = 1; i < figure.size(); ++i)
            length += Distance(figure[i - 1], figure[i]);
    const BOOL bDashed = total > 0. && length / total * double(pattern.size()) <= kMaxDashes;
    if (bDashed)
    {
        std::vector<Figure> dashes;
        for (const Figure& figure : figures)
            CutDashes(figure, pattern, pStyle->GetDashOffset() * width, dashes);
        figures = std::move(dashes);
        closed.assign(figures.size(), false);
    }

    const int cap = pStyle->GetStartCap();
    const auto outline = NewPath();
    const auto bevelled = NewPath();
    const auto dots = NewPath();
    if (outline == nullptr || bevelled == nullptr || dots == nullptr)
        return;
    const BOOL bMiter = pStyle->GetLineJoin() == CZUVIStrokeStyle::kJoinMiter ||
                        pStyle->GetLineJoin() == CZUVIStrokeStyle::kJoinMiterOrBevel;
    const double half = width / 2.;
    for (size_t i = 0; i < figures.size(); ++i)
    {
        Figure& figure = figures[i];
        if (IsPoint(figure))
        {
            // SVG draws the caps of a figure of zero length: a dot as wide as the line.
            const Gdiplus::PointF& at = figure.front();
            if (cap == CZUVIStrokeStyle::kCapRound)
                dots->Call(GdipAddPathEllipse, Gdiplus::REAL(at.X - half), Gdiplus::REAL(at.Y - half),
                           Gdiplus::REAL(width), Gdiplus::REAL(width));
            else if (cap == CZUVIStrokeStyle::kCapSquare)
                dots->Call(GdipAddPathRectangle, Gdiplus::REAL(at.X - half), Gdiplus::REAL(at.Y - half),
                           Gdiplus::REAL(width), Gdiplus::REAL(width));
            continue;
        }
        if (cap == CZUVIStrokeStyle::kCapSquare && !closed[i])
            AddSquareEnds(figure, half);
        CZUVIGdiPlusPath& target =
            bMiter && ExceedsMiterLimit(figure, closed[i], pStyle->GetMiterLimit()) ? *bevelled : *outline;
        const Figure corners = closed[i] ? FromMiddleOfSide(Corners(figure, true)) : Corners(figure, false);
        target.Call(GdipStartPathFigure);
        target.Call(GdipAddPathLine2, corners.data(), INT(corners.size()));
        if (closed[i])
            target.Call(GdipClosePathFigure);
    }
    // Square caps are in the lengthened ends now.
    Gdiplus::GpPen* plain = nullptr;
    if (GdipClonePen(pen, &plain) != Gdiplus::Ok)
        return;
    const auto plainHolder = CZUVIGdiPlusPen::Wrap(plain);
    if (plainHolder == nullptr)
        return;
    // The pen's own dash styles stay; a dash array was cut above.
    if (!pattern.empty())
        plainHolder->Call(GdipSetPenDashStyle, Gdiplus::DashStyleSolid);
    if (cap == CZUVIStrokeStyle::kCapSquare)
        plainHolder->Call(GdipSetPenLineCap197819, Gdiplus::LineCapFlat, Gdiplus::LineCapFlat, Gdiplus::DashCapFlat);
    m_pGraphics->Call(GdipDrawPath, plain, outline->Get());
    // A figure with a join past the limit is bevelled as a whole.
    INT bevelledCount = 0;
    bevelled->Call(GdipGetPointCount, &bevelledCount);
    if (bevelledCount > 0)
    {
        plainHolder->Call(GdipSetPenLineJoin, Gdiplus::LineJoinBevel);
        m_pGraphics->Call(GdipDrawPath, plain, bevelled->Get());
    }
    INT dotCount = 0;
    dots->Call(GdipGetPointCount, &dotCount);
    Gdiplus::GpBrush* fill = nullptr;
    if (dotCount > 0 && GdipGetPenBrushFill(plain, &fill) == Gdiplus::Ok)
    {
        const auto fillHolder = CZUVIGdiPlusBrush::Wrap(fill);
        if (fillHolder != nullptr)
            m_pGraphics->Call(GdipFillPath, fill, dots->Get());
    }
}
