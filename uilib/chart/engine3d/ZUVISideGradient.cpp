/*
 * Turns a brush into a list of colour stops and a geometry laid over the given bounds: a start and
 * an end point, or an ellipse with a focus. A colour is found in three steps: the point's offset
 * in that geometry, the extend mode applied to it, and a blend of the stops on either side.
 * Cutting works from the same geometry, splitting a polygon where the blend bends, or on a grid
 * for ellipses. The constructor settles all the state, and the later calls only read it.
 */
#include "uilib/chart/engine3d/ZUVISideGradient.h"

#include "uilib/graphics/resources/ZUVIGradientBitmap.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kGradientBevel = 16;
// These two limits match the nine rows of kQuarters in LayOutKind, which is indexed by kind -
// kFirstRadialKind; they have to change together.
constexpr int kFirstRadialKind = 7;
constexpr int kLastRadialKind = 15;
// The radial kinds are cut into this many columns and rows: close enough to the curve in colour.
constexpr int kRadialSteps = 8;
// Repeating gradients are cut over at most this many periods; past them the colour is stretched.
constexpr int kMostPeriods = 64;

// The dot product in x and y alone: depth has no say in which side of a cut a point falls on.
double Along(const CZUVIPoint& point, const CZUVIPoint& along)
{
    return point.x * along.x + point.y * along.y;
}

// Depth is interpolated with x and y, so a corner made by a cut stays on the edge it came from in
// space.
CZUVIPoint Between(const CZUVIPoint& from, const CZUVIPoint& to, double share)
{
    return CZUVIPoint(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share,
                      from.z + (to.z - from.z) * share);
}

// The part of a convex polygon where sign * (value(point) - value) is not positive.
CZUVISideGradient::Polygon KeepSide(const CZUVISideGradient::Polygon& polygon, const CZUVIPoint& along, double value,
                                    double sign)
{
    CZUVISideGradient::Polygon kept;
    // Walks the edges from the previous corner to this one, the first edge starting at the last
    // corner. A corner exactly on the line counts as kept for either sign, so both halves share
    // it.
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const CZUVIPoint& from = polygon[(i + polygon.size() - 1) % polygon.size()];
        const CZUVIPoint& to = polygon[i];
        const double before = sign * (Along(from, along) - value);
        const double after = sign * (Along(to, along) - value);
        // The ends lie on different sides here, so the divisor can't be 0. With before -1 and
        // after 3 the crossing is at -1 / -4 = .25 of the edge.
        if ((before <= 0.) != (after <= 0.))
            kept.push_back(Between(from, to, before / (before - after)));
        if (after <= 0.)
            kept.push_back(to);
    }
    return kept;
}

CZUVIColor Mix(const CZUVIColor& from, const CZUVIColor& to, double share)
{
    return CZUVIColor(from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
                      from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share);
}

bool IsRadialKind(int kind)
{
    return kind >= kFirstRadialKind && kind <= kLastRadialKind;
}
}  // namespace

BOOL CZUVISideGradient::IsGradient(const CZUVIBrush& brush)
{
    const int kind = brush.GetGradientType();
    if (!brush.GetTexture().IsEmpty() || kind == CZUVIBrush::kGradientSolid || kind == kGradientBevel)
        return FALSE;
    // Without stops of its own, a brush with two equal colours is taken as plain, except in kinds
    // 17 and 18, which stay gradients.
    return !brush.GetGradientStops().IsEmpty() || brush.GetGradientColor() != brush.GetColor() || kind == 17 ||
           kind == 18;
}

BOOL CZUVISideGradient::RunsAlongOneAxis(const CZUVIBrush& brush)
{
    // Textures have to be refused first: IsGradient is FALSE for them too, and the last line would
    // then take them for a plain colour.
    if (!brush.GetTexture().IsEmpty())
        return FALSE;
    const int kind = brush.GetGradientType();
    // LayOutKind runs kinds 1 and 5 from top to bottom and 2 and 6 from right to left. A brush
    // with its own stops is refused whatever its kind, since its start and end can lie at any
    // angle.
    const bool axisKind = kind == 1 || kind == 2 || kind == 5 || kind == 6;
    return !IsGradient(brush) || (axisKind && brush.GetGradientStops().IsEmpty());
}

CZUVIRect CZUVISideGradient::BoundsOf(const CZUVIPoint* points, int count)
{
    // Needs at least one point. Starting from the first one, rather than from zeros, keeps the
    // origin out of the bounds.
    CZUVIRect bounds(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
    {
        bounds.left = std::min(bounds.left, points[i].x);
        bounds.right = std::max(bounds.right, points[i].x);
        bounds.top = std::min(bounds.top, points[i].y);
        bounds.bottom = std::max(bounds.bottom, points[i].y);
    }
    return bounds;
}

CZUVISideGradient::CZUVISideGradient(const CZUVIBrush& brush, const CZUVIRect& bounds) : m_bounds(bounds)
{
    // A plain colour is one stop, met everywhere.
    if (!IsGradient(brush))
    {
        // Textured and bevelled brushes end up here too and are shaded in the brush's main colour.
        m_stops.Add({brush.GetColor(), 0.});
        return;
    }
    if (!brush.GetGradientStops().IsEmpty())
    {
        m_stops.Copy(brush.GetGradientStops());
        // Only brushes with their own stops bring an extend mode; the built-in kinds below keep 0.
        m_nExtendMode = brush.GetExtendMode();
        LayOutOwnPoints(brush);
        return;
    }
    CZUVIGradientBitmap::StopsOf(brush, m_stops);
    LayOutKind(brush.GetGradientType());
}

void CZUVISideGradient::LayOutKind(int kind)
{
    const CZUVIRect& box = m_bounds;
    const CZUVIPoint middle((box.left + box.right) / 2., (box.top + box.bottom) / 2.);
    if (IsRadialKind(kind))
    {
        // Radii two thirds of the box; the origin a quarter of the box off the middle.
        static constexpr int kQuarters[][2] = {{0, -1},  {0, 0},  {0, 1},  {-1, 0}, {1, 0},
                                               {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        const int* quarters = kQuarters[kind - kFirstRadialKind];
        m_bRadial = true;
        m_centre = middle;
        m_radii = CZUVIPoint(box.Width() * 2. / 3., box.Height() * 2. / 3.);
        // The focus is in units of the radii: a quarter of the box over two thirds of it is .375.
        // In a box 300 wide the radius is 200, and .375 of that is 75, a quarter of 300.
        m_focus = CZUVIPoint(quarters[0] * .375, quarters[1] * .375);
        return;
    }
    switch (kind)
    {
    case 1:
    case 5:
    case 18:
        // Both ends take the same middle.x, so the exact comparison in RunsDown holds.
        m_start = CZUVIPoint(middle.x, box.top), m_end = CZUVIPoint(middle.x, box.bottom);
        break;
    case 3:
        m_start = CZUVIPoint(box.left, box.top), m_end = CZUVIPoint(box.right, box.bottom);
        break;
    case 4:
        m_start = CZUVIPoint(box.right, box.top), m_end = CZUVIPoint(box.left, box.bottom);
        break;
    default:
        m_start = CZUVIPoint(box.right, middle.y), m_end = CZUVIPoint(box.left, middle.y);
        break;
    }
}

void CZUVISideGradient::LayOutOwnPoints(const CZUVIBrush& brush)
{
    const auto place = [this](const CZUVIBrushGradientPoint& point)
    {
        // Absolute points are taken as screen coordinates, the others as percentages of the box: x
        // = 25 in a box 200 wide starting at 40 lands on 90.
        if (point.m_bIsAbsolute != 0)
            return CZUVIPoint(point.x, point.y);
        return CZUVIPoint(m_bounds.left + m_bounds.Width() * point.x / 100.,
                          m_bounds.top + m_bounds.Height() * point.y / 100.);
    };
    m_start = place(brush.GetGradientStart());
    m_end = place(brush.GetGradientEnd());
    if (brush.GetGradientType() != CZUVIBrush::kGradientRadialCentre)
        return;
    // The start is the centre and the end the focus; a radius of 0 reaches the box's sides.
    const CZUVIBrushGradientPoint& radius = brush.GetGradientRadius();
    m_bRadial = true;
    m_centre = m_start;
    m_radii = radius.m_bIsAbsolute != 0
                  ? CZUVIPoint(radius.x, radius.y)
                  : CZUVIPoint(m_bounds.Width() * radius.x / 100., m_bounds.Height() * radius.y / 100.);
    if (m_radii.x == 0.)
        m_radii.x = m_bounds.Width() / 2.;
    if (m_radii.y == 0.)
        m_radii.y = m_bounds.Height() / 2.;
    // Brings the focus into the unit circle that OffsetAt uses: an end 30 to the right of the
    // centre with a radius of 100 gives .3. A box of no width or height can still leave a radius
    // of 0, hence the tests.
    m_focus = CZUVIPoint(m_radii.x != 0. ? (m_end.x - m_centre.x) / m_radii.x : 0.,
                         m_radii.y != 0. ? (m_end.y - m_centre.y) / m_radii.y : 0.);
    m_dblFocalShare = brush.GetFocalRadius();
}

double CZUVISideGradient::OffsetAt(const CZUVIPoint& point) const
{
    if (m_bRadial)
    {
        // Written as a negated comparison so that a NaN radius is caught as well as a zero or
        // negative one; the whole side then has offset 0.
        if (!(m_radii.x > 0.) || !(m_radii.y > 0.))
            return 0.;
        const CZUVIPoint unit((point.x - m_centre.x) / m_radii.x, (point.y - m_centre.y) / m_radii.y);
        return CZUVIGradientBitmap::RadialOffset(unit, m_focus, m_dblFocalShare);
    }
    const CZUVIPoint axis(m_end.x - m_start.x, m_end.y - m_start.y);
    const double length2 = Along(axis, axis);
    if (!(length2 > 0.))
        return 0.;
    // Projects the point on the axis. From x = 100 to x = 300, a point at 150 gives 50 * 200 /
    // 40000 = .25. Points beyond the ends give values below 0 or above 1, left for the extend mode
    // to deal with.
    return ((point.x - m_start.x) * axis.x + (point.y - m_start.y) * axis.y) / length2;
}

CZUVIColor CZUVISideGradient::ColourOfOffset(double offset) const
{
    // Needs at least one stop, and the stops in rising order. Offsets before the first or after
    // the last take that stop's colour; between stops at .2 and .6, offset .3 mixes in a quarter
    // of the second.
    if (offset <= m_stops[0].m_dblOffset)
        return m_stops[0].m_Color;
    for (INT_PTR i = 1; i < m_stops.GetSize(); ++i)
    {
        const CZUVIBrushGradientStop& from = m_stops[i - 1];
        const CZUVIBrushGradientStop& to = m_stops[i];
        if (offset <= to.m_dblOffset)
        {
            const double span = to.m_dblOffset - from.m_dblOffset;
            return span > 0. ? Mix(from.m_Color, to.m_Color, (offset - from.m_dblOffset) / span) : to.m_Color;
        }
    }
    return m_stops[m_stops.GetUpperBound()].m_Color;
}

CZUVIColor CZUVISideGradient::ColourAt(const CZUVIPoint& point) const
{
    return ColourOfOffset(CZUVIGradientBitmap::Spread(OffsetAt(point), m_nExtendMode));
}

std::vector<CZUVISideGradient::CutLines> CZUVISideGradient::CutsOver(const Polygon& polygon) const
{
    if (m_bRadial)
    {
        CutLines columns{CZUVIPoint(1., 0.), {}};
        CutLines rows{CZUVIPoint(0., 1.), {}};
        for (int step = 1; step < kRadialSteps; ++step)
        {
            // Steps 1 to 7 only: the box's own sides need no cut. A box 80 wide is cut 10, 20 and
            // so on up to 70 from its left.
            columns.values.push_back(m_bounds.left + m_bounds.Width() * step / kRadialSteps);
            rows.values.push_back(m_bounds.top + m_bounds.Height() * step / kRadialSteps);
        }
        return {columns, rows};
    }
    const CZUVIPoint axis(m_end.x - m_start.x, m_end.y - m_start.y);
    const double length2 = Along(axis, axis);
    if (!(length2 > 0.))
        return {};
    // value(point) is the point's offset plus a constant: cut where the offset meets a stop.
    CutLines lines{CZUVIPoint(axis.x / length2, axis.y / length2), {}};
    // The constant between value and offset. From x = 100 to x = 300, along.x is .005 and origin
    // .5, so a stop at .25 has the value .75, which is met at x = 150.
    const double origin = Along(m_start, lines.along);
    // The offset is linear here, so its extremes over the polygon are at corners.
    double lowest = OffsetAt(polygon[0]);
    double highest = lowest;
    for (const CZUVIPoint& point : polygon)
    {
        lowest = std::min(lowest, OffsetAt(point));
        highest = std::max(highest, OffsetAt(point));
    }
    double first = 0.;
    double last = 0.;
    if (m_nExtendMode != 0)
    {
        // Offsets from -1.3 to 2.4 touch periods -2 to 2. When there are too many, the first one
        // moves up, so the stretch left uncut is at the lowest offsets.
        first = std::max(std::floor(lowest), std::floor(highest) - kMostPeriods);
        last = std::floor(highest);
    }
    // Within a period the colour bends at each stop and at the period's ends; a mirrored period
    // runs backwards every other time.
    std::vector<double> bends{0., 1.};
    for (INT_PTR i = 0; i < m_stops.GetSize(); ++i)
    {
        // A stop at .3 in a mirrored period also bends the colour at .7.
        bends.push_back(m_stops[i].m_dblOffset);
        if (m_nExtendMode == 2)
            bends.push_back(1. - m_stops[i].m_dblOffset);
    }
    for (double period = first; period <= last; ++period)
        for (const double bend : bends)
            if (period + bend > lowest && period + bend < highest)
                lines.values.push_back(origin + period + bend);
    // A period's end is the next one's start, so the same value can come up twice; unique drops
    // only neighbours, hence the sort before it.
    std::sort(lines.values.begin(), lines.values.end());
    lines.values.erase(std::unique(lines.values.begin(), lines.values.end()), lines.values.end());
    return {lines};
}

std::vector<CZUVISideGradient::Polygon> CZUVISideGradient::Cut(const Polygon& polygon) const
{
    std::vector<Polygon> pieces{polygon};
    if (polygon.size() < 3)
        return pieces;
    for (const CutLines& lines : CutsOver(polygon))
        for (const double value : lines.values)
        {
            // Each line splits the pieces left by the lines before it. A piece wholly on one side
            // comes back whole for one sign and with no corners for the other, which the size test
            // drops.
            std::vector<Polygon> cut;
            for (const Polygon& piece : pieces)
                for (const double sign : {1., -1.})
                    if (Polygon side = KeepSide(piece, lines.along, value, sign); side.size() >= 3)
                        cut.push_back(std::move(side));
            pieces.swap(cut);
        }
    return pieces;
}
