#include "uilib/graphics/svg/ZUVISVGRasterPath.h"

#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace
{
using Affine = CZUVISVGRasterPath::Affine;
using Figure = CZUVISVGRasterPath::Figure;
using Ring = CZUVISVGRasterPath::Ring;

// The stroke style's bevel join and triangle cap, which it names no constant for.
constexpr int kJoinBevel = 1;
constexpr int kCapTriangle = 3;

// The rings given back, empty: enough for the figures and strokes of a render's shapes, none so
// long that keeping it would hold much memory. One store for all threads: a store of each thread's
// own, in MinGW's emulated thread storage, broke the heap as a thread that had rendered ended.
class SpareRings
{
public:
    Ring Take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_rings.empty())
            return Ring();
        Ring ring = std::move(m_rings.back());
        m_rings.pop_back();
        return ring;
    }
    void Give(Ring& ring)
    {
        ring.clear();
        if (ring.capacity() > kMaxRoom)
        {
            ring = Ring();
            return;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_rings.size() < kKept)
            m_rings.push_back(std::move(ring));
        ring = Ring();
    }

private:
    static constexpr size_t kKept = 64;
    static constexpr size_t kMaxRoom = 4096;
    std::mutex m_mutex;
    std::vector<Ring> m_rings;
};

SpareRings s_spareRings;

Figure NewFigure(bool bClosed)
{
    return Figure{CZUVISVGRasterPath::TakeRing(), bClosed};
}

// A placed cubic Bezier from the figure's last point, in as many lines as keep its points within
// the tolerance of the curve.
void AddBezier(Ring& points, const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, double tolerance)
{
    const CZUVIPoint p0 = points.back();
    const double ddx = std::max(std::fabs(p0.x - 2. * p1.x + p2.x), std::fabs(p1.x - 2. * p2.x + p3.x));
    const double ddy = std::max(std::fabs(p0.y - 2. * p1.y + p2.y), std::fabs(p1.y - 2. * p2.y + p3.y));
    const double steps = std::ceil(std::sqrt(.75 * std::hypot(ddx, ddy) / tolerance));
    const int n = steps >= 1. ? int(std::min(steps, 256.)) : 1;
    for (int i = 1; i <= n; i++)
    {
        const double t = double(i) / n;
        const double u = 1. - t;
        const double a = u * u * u, b = 3. * u * u * t, c = 3. * u * t * t, d = t * t * t;
        points.emplace_back(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y);
    }
}

BOOL FlattenPath(const CZUVIComplexGeometry& path, const Affine& affine, double tolerance, std::vector<Figure>& figures)
{
    if (path.GetStart() == CZUVIComplexGeometry::kNoStart)
        return TRUE;
    const auto place = [&affine](const CZUVIPoint& point) { return CZUVIGeometryPlacement::Apply(affine, point); };
    Figure figure = NewFigure(path.IsClosed() != 0);
    // Room for a few points a segment, which lines and small curves keep within: under Wine each
    // growth of the list costs more than placing its points.
    figure.points.reserve(1 + 8 * path.GetSegments().size());
    figure.points.push_back(place(path.GetStart()));
    CZUVIPoint current = path.GetStart();
    CZUVIPointsArray beziers;
    for (const auto& segment : path.GetSegments())
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()))
            current = line->m_Point, figure.points.push_back(place(current));
        else if (const auto* curve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()))
        {
            AddBezier(figure.points, place(curve->m_Point1), place(curve->m_Point2), place(curve->m_Point3), tolerance);
            current = curve->m_Point3;
        }
        else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()))
        {
            if (!arc->GetBeziers(current, beziers))
                figure.points.push_back(place(arc->m_Point));
            for (INT_PTR i = 0; i + 2 < beziers.GetSize(); i += 3)
                AddBezier(figure.points, place(beziers[i]), place(beziers[i + 1]), place(beziers[i + 2]), tolerance);
            current = arc->m_Point;
        }
        else
            return FALSE;
    }
    figures.push_back(std::move(figure));
    return TRUE;
}

void FlattenPolygon(const CZUVIPolygonGeometry& polygon, const Affine& affine, double tolerance,
                    std::vector<Figure>& figures)
{
    const CZUVIPointsArray& points = polygon.GetPoints();
    if (points.IsEmpty())
        return;
    const auto place = [&affine](const CZUVIPoint& point) { return CZUVIGeometryPlacement::Apply(affine, point); };
    Figure figure = NewFigure(polygon.IsClosed() != 0);
    figure.points.reserve(size_t(points.GetSize()) * (polygon.IsCurve() != 0 ? 8 : 1));
    figure.points.push_back(place(points[0]));
    if (polygon.IsCurve() != 0)
    {
        for (INT_PTR i = 1; i + 2 < points.GetSize(); i += 3)
            AddBezier(figure.points, place(points[i]), place(points[i + 1]), place(points[i + 2]), tolerance);
    }
    else
    {
        for (INT_PTR i = 1; i < points.GetSize(); i++)
            figure.points.push_back(place(points[i]));
    }
    figures.push_back(std::move(figure));
}

void FlattenRectangle(const CZUVIRect& r, const Affine& affine, std::vector<Figure>& figures)
{
    Figure figure = NewFigure(true);
    figure.points.reserve(4);
    for (const CZUVIPoint& corner : {CZUVIPoint(r.left, r.top), CZUVIPoint(r.right, r.top),
                                     CZUVIPoint(r.right, r.bottom), CZUVIPoint(r.left, r.bottom)})
        figure.points.push_back(CZUVIGeometryPlacement::Apply(affine, corner));
    figures.push_back(std::move(figure));
}

CZUVIPoint Unit(const CZUVIPoint& from, const CZUVIPoint& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    return CZUVIPoint(dx / length, dy / length);
}

// The left of a direction, a quarter turn toward positive angles.
CZUVIPoint LeftOf(const CZUVIPoint& direction)
{
    return CZUVIPoint(-direction.y, direction.x);
}

CZUVIPoint Offset(const CZUVIPoint& point, const CZUVIPoint& direction, double distance)
{
    return CZUVIPoint(point.x + direction.x * distance, point.y + direction.y * distance);
}

// How one stroke's outline is shaped.
struct Pen
{
    double half;
    int join;
    double miterLimit;
    int startCap;
    int endCap;
    double tolerance;
};

// Points round the centre from one direction, turning toward negative angles by the sweep.
void AddArc(const Pen& pen, const CZUVIPoint& centre, const CZUVIPoint& from, double sweep, Ring& out)
{
    const double step =
        pen.tolerance < pen.half ? 2. * std::acos(1. - pen.tolerance / pen.half) : std::numbers::pi / 2.;
    // A width so great that the step rounds to 0 takes the most points; no number, the fewest.
    const double count = std::ceil(sweep / step);
    const int n = count >= 1. ? int(std::min(count, 64.)) : 1;
    const double start = std::atan2(from.y, from.x);
    for (int i = 0; i <= n; i++)
    {
        const double angle = start - sweep * i / n;
        out.emplace_back(centre.x + pen.half * std::cos(angle), centre.y + pen.half * std::sin(angle));
    }
}

// The left side's points round a vertex between two segments. On the inner side of the turn the
// outline passes through the vertex itself, so that it never folds back over the stroke's far side.
void AddJoin(const Pen& pen, const CZUVIPoint& vertex, const CZUVIPoint& in, const CZUVIPoint& out, Ring& side)
{
    const CZUVIPoint inLeft = LeftOf(in);
    const CZUVIPoint outLeft = LeftOf(out);
    const double cross = in.x * out.y - in.y * out.x;
    const double dot = in.x * out.x + in.y * out.y;
    if (std::fabs(cross) < 1e-9 && dot > 0.)
    {
        side.push_back(Offset(vertex, inLeft, pen.half));
        return;
    }
    if (cross > 0.)
    {
        side.push_back(Offset(vertex, inLeft, pen.half));
        side.push_back(vertex);
        side.push_back(Offset(vertex, outLeft, pen.half));
        return;
    }
    if (pen.join == CZUVIStrokeStyle::kJoinRound)
    {
        const double sweep = std::atan2(-cross, dot);
        AddArc(pen, vertex, inLeft, sweep < 1e-9 ? std::numbers::pi : sweep, side);
        return;
    }
    side.push_back(Offset(vertex, inLeft, pen.half));
    // A miter reaches 1 / sin(half the angle between the segments) half-widths out.
    if (pen.join != kJoinBevel && 1. + dot > 1e-12 && std::sqrt(2. / (1. + dot)) <= pen.miterLimit)
    {
        const double reach = pen.half / (1. + dot);
        side.emplace_back(vertex.x + (inLeft.x + outLeft.x) * reach, vertex.y + (inLeft.y + outLeft.y) * reach);
    }
    side.push_back(Offset(vertex, outLeft, pen.half));
}

// The cap at an open end, from the left side's last point to the other side's first.
void AddCap(const Pen& pen, int cap, const CZUVIPoint& end, const CZUVIPoint& away, Ring& outline)
{
    const CZUVIPoint left = LeftOf(away);
    if (cap == CZUVIStrokeStyle::kCapRound)
        AddArc(pen, end, left, std::numbers::pi, outline);
    else if (cap == CZUVIStrokeStyle::kCapSquare)
    {
        outline.push_back(Offset(Offset(end, left, pen.half), away, pen.half));
        outline.push_back(Offset(Offset(end, left, -pen.half), away, pen.half));
    }
    else if (cap == kCapTriangle)
        outline.push_back(Offset(end, away, pen.half));
}

// The points without repeats (a closed figure's last one on its first neither).
Ring DistinctPoints(const Figure& figure)
{
    Ring points = CZUVISVGRasterPath::TakeRing();
    points.reserve(figure.points.size());
    for (const CZUVIPoint& point : figure.points)
    {
        if (points.empty() || point.x != points.back().x || point.y != points.back().y)
            points.push_back(point);
    }
    if (figure.bClosed && points.size() > 1 && points.back().x == points.front().x &&
        points.back().y == points.front().y)
        points.pop_back();
    return points;
}

// The left side of the points in their order: from the first segment's start (or, closed, round
// every vertex) to the last segment's end.
void AddSide(const Pen& pen, const Ring& points, bool bClosed, Ring& outline)
{
    const size_t n = points.size();
    if (!bClosed)
        outline.push_back(Offset(points[0], LeftOf(Unit(points[0], points[1])), pen.half));
    const size_t first = bClosed ? 0 : 1;
    const size_t last = bClosed ? n : n - 1;
    for (size_t i = first; i < last; i++)
    {
        const CZUVIPoint& vertex = points[i];
        AddJoin(pen, vertex, Unit(points[(i + n - 1) % n], vertex), Unit(vertex, points[(i + 1) % n]), outline);
    }
    if (!bClosed)
        outline.push_back(Offset(points[n - 1], LeftOf(Unit(points[n - 2], points[n - 1])), pen.half));
}

// A closed figure's two sides are rings turning opposite ways, which leaves its inside out; an open
// one's sides and caps make one ring.
// A figure of one point is a dot GDI+ draws with its own caps: false, the stroke is not drawn here.
bool StrokeFigure(const Pen& pen, const Figure& figure, std::vector<Ring>& rings)
{
    Ring points = DistinctPoints(figure);
    const size_t n = points.size();
    if (n < 2)
    {
        const bool bEmpty = points.empty();
        CZUVISVGRasterPath::GiveBack(points);
        return bEmpty;
    }
    const bool bClosed = figure.bClosed && n > 2;
    // A side takes up to three points a vertex; round joins and caps more, which the list grows for.
    const size_t sideRoom = 3 * n + 8;
    Ring outline = CZUVISVGRasterPath::TakeRing();
    outline.reserve(bClosed ? sideRoom : 2 * sideRoom);
    AddSide(pen, points, bClosed, outline);
    if (bClosed)
    {
        rings.push_back(std::move(outline));
        outline = CZUVISVGRasterPath::TakeRing();
        outline.reserve(sideRoom);
    }
    else
        AddCap(pen, pen.endCap, points[n - 1], Unit(points[n - 2], points[n - 1]), outline);
    std::reverse(points.begin(), points.end());
    AddSide(pen, points, bClosed, outline);
    if (!bClosed)
        AddCap(pen, pen.startCap, points[n - 1], Unit(points[n - 2], points[n - 1]), outline);
    rings.push_back(std::move(outline));
    CZUVISVGRasterPath::GiveBack(points);
    return true;
}

// Dash and gap lengths in user units, as the back-ends lay them out: in line widths, a width
// under 1 counting as 1; an odd list runs twice, as SVG has it.
struct DashPattern
{
    std::vector<double> lengths;
    double period = 0.;
    double offset = 0.;
};

DashPattern PatternOf(const CZUVIStrokeStyle& style, double width)
{
    DashPattern pattern;
    const double unit = std::max(width, 1.);
    const CArray<float, float>& dashes = style.GetDashes();
    for (int pass = 0; pass < (dashes.GetSize() % 2 != 0 ? 2 : 1); pass++)
    {
        for (INT_PTR i = 0; i < dashes.GetSize(); i++)
            pattern.lengths.push_back(std::max(0., double(dashes[i]) * unit));
    }
    for (const double length : pattern.lengths)
        pattern.period += length;
    if (pattern.period > 0.)
        pattern.offset =
            std::fmod(std::fmod(double(style.GetDashOffset()) * unit, pattern.period) + pattern.period, pattern.period);
    return pattern;
}

// The figure's dashes as open figures, the pattern running on round a closed one.
void AddDashes(const Figure& figure, const DashPattern& pattern, std::vector<Figure>& dashes)
{
    const Ring& points = figure.points;
    size_t index = 0;
    // A dash of no length at the very start is kept, as GDI+'s manager keeps it.
    double phase = pattern.offset;
    while (phase > 0. && phase >= pattern.lengths[index])
        phase -= pattern.lengths[index], index = (index + 1) % pattern.lengths.size();
    double remaining = pattern.lengths[index] - phase;
    Figure dash = NewFigure(false);
    if (index % 2 == 0)
        dash.points.push_back(points.front());
    const size_t nSegments = figure.bClosed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < nSegments; i++)
    {
        const CZUVIPoint& from = points[i];
        const CZUVIPoint& to = points[(i + 1) % points.size()];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        double done = 0.;
        while (length - done > remaining)
        {
            done += remaining;
            const CZUVIPoint at(from.x + (to.x - from.x) * done / length, from.y + (to.y - from.y) * done / length);
            if (index % 2 == 0)
            {
                dash.points.push_back(at);
                dashes.push_back(std::move(dash));
                dash = NewFigure(false);
            }
            else
                dash.points.push_back(at);
            index = (index + 1) % pattern.lengths.size();
            remaining = pattern.lengths[index];
        }
        remaining -= length - done;
        if (index % 2 == 0)
            dash.points.push_back(to);
    }
    if (index % 2 == 0 && dash.points.size() > 1)
        dashes.push_back(std::move(dash));
    else
        CZUVISVGRasterPath::GiveBack(dash.points);
}

// More dashes than this in one stroke are not drawn here.
constexpr double kMaxDashes = 4096.;

double LengthOf(const Figure& figure)
{
    double length = 0.;
    const size_t n = figure.points.size();
    for (size_t i = 0; i + 1 < n + (figure.bClosed ? 1 : 0); i++)
        length += std::hypot(figure.points[(i + 1) % n].x - figure.points[i].x,
                             figure.points[(i + 1) % n].y - figure.points[i].y);
    return length;
}
}  // namespace

BOOL CZUVISVGRasterPath::Flatten(const CZUVIGeometry& geometry, const Affine& affine, double tolerance,
                                 std::vector<Figure>& figures)
{
    const CZUVITransformMatrix& own = geometry.GetTransform();
    const Affine placing = own.m_arValues.IsEmpty()
                               ? affine
                               : CZUVIGeometryPlacement::Compose(affine, CZUVIGeometryPlacement::FromMatrix(own));
    // The downcasts take a pointer to non-const.
    auto& mutableGeometry = const_cast<CZUVIGeometry&>(geometry);
    if (const auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &mutableGeometry))
        FlattenRectangle(rectangle->GetRect(), placing, figures);
    else if (const auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &mutableGeometry))
        return FlattenPath(*CZUVIGeometryPlacement::RoundedOutline(rounded->GetRoundedRect()), placing, tolerance,
                           figures);
    else if (const auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &mutableGeometry))
        return FlattenPath(*CZUVIGeometryPlacement::EllipseOutline(ellipse->GetEllipse()), placing, tolerance, figures);
    else if (const auto* path = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, &mutableGeometry))
        return FlattenPath(*path, placing, tolerance, figures);
    else if (const auto* polygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &mutableGeometry))
        FlattenPolygon(*polygon, placing, tolerance, figures);
    else if (const auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &mutableGeometry))
    {
        // GDI+ fills a uniting group's members as a union of regions, each by its own rule.
        if (group->UnitesMembers())
            return FALSE;
        for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); i++)
        {
            const CZUVIGeometry* pMember = group->GetGeometries()[i];
            if (pMember != nullptr && !Flatten(*pMember, placing, tolerance, figures))
                return FALSE;
        }
    }
    else
        return FALSE;
    return TRUE;
}

BOOL CZUVISVGRasterPath::Stroke(const std::vector<Figure>& figures, double width, const CZUVIStrokeStyle* pStyle,
                                double tolerance, std::vector<Ring>& rings)
{
    const CZUVIStrokeStyle solid;
    const CZUVIStrokeStyle& style = pStyle != nullptr ? *pStyle : solid;
    const BOOL bDashed = !style.GetDashes().IsEmpty();
    if (style.GetDashStyle() != CZUVIStrokeStyle::kDashStyleSolid &&
        !(bDashed && style.GetDashStyle() == CZUVIStrokeStyle::kDashStyleCustom))
        return FALSE;
    const Pen pen{width / 2.,          style.GetLineJoin(), double(style.GetMiterLimit()),
                  style.GetStartCap(), style.GetEndCap(),   tolerance};
    const DashPattern pattern = bDashed ? PatternOf(style, width) : DashPattern();
    if (!bDashed || !(pattern.period > 0.))
    {
        return std::all_of(figures.begin(), figures.end(),
                           [&](const Figure& figure) { return StrokeFigure(pen, figure, rings); });
    }
    Pen dashPen = pen;
    dashPen.startCap = dashPen.endCap = style.GetDashCap();
    // The bound is on the whole stroke, as GDI+'s manager counts it.
    double nDashes = 0.;
    for (const Figure& figure : figures)
        nDashes += figure.points.size() < 2 ? 0. : LengthOf(figure) / pattern.period * double(pattern.lengths.size());
    if (!(nDashes <= kMaxDashes))
        return FALSE;
    std::vector<Figure> dashes;
    for (const Figure& figure : figures)
    {
        if (figure.points.size() >= 2)
            AddDashes(figure, pattern, dashes);
    }
    const BOOL bStroked = std::all_of(dashes.begin(), dashes.end(),
                                      [&](const Figure& dash) { return StrokeFigure(dashPen, dash, rings); });
    GiveBack(dashes);
    return bStroked;
}

CZUVISVGRasterPath::Ring CZUVISVGRasterPath::TakeRing()
{
    return s_spareRings.Take();
}

void CZUVISVGRasterPath::GiveBack(Ring& ring)
{
    s_spareRings.Give(ring);
}

void CZUVISVGRasterPath::GiveBack(std::vector<Figure>& figures)
{
    for (Figure& figure : figures)
        s_spareRings.Give(figure.points);
    figures.clear();
}

void CZUVISVGRasterPath::GiveBack(std::vector<Ring>& rings)
{
    for (Ring& ring : rings)
        s_spareRings.Give(ring);
    rings.clear();
}
