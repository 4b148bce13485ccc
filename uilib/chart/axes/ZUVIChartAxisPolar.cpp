/*
 * Implements the two axes of a polar chart, a radius axis that runs from the centre to the rim and
 * an angle axis that runs around it. They find each other through fixed slots of the chart and
 * cope with the other being absent. The radius axis lays out the centre and the rim from the plot,
 * the start position and the label size of the angle axis; the angle axis keeps no circle of its
 * own and asks for that centre and radius each time. So the angle axis needs its units and label
 * size before the radius axis is laid out, and drawing comes after both. Grid lines, fills, ticks
 * and labels turn degrees into points with one shared method, and ValueFromPoint on each axis goes
 * the other way.
 */
#include "uilib/chart/axes/ZUVIChartAxisPolar.h"

#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// This run-time class information is what DYNAMIC_DOWNCAST checks when each axis looks up the
// other.
IMPLEMENT_DYNCREATE(CZUVIChartAxisPolarY, CZUVIChartAxisY)
IMPLEMENT_DYNCREATE(CZUVIChartAxisPolarX, CZUVIChartAxisX)

namespace
{
constexpr double kPi = std::numbers::pi;
// Labels stop short of a full turn so that 360 does not print over 0.
constexpr double kLastLabelAngle = 359.9999998807907;
constexpr double kWalkTolerance = 6.661338147750939e-16;

// The values from the first by the unit up to the bound, each computed from its index, at most
// limit of them.
template <typename Visit>
void WalkValues(double first, double unit, double bound, int limit, Visit&& visit)
{
    // Written as a negated comparison so that NaN is refused as well. A zero or negative unit
    // would not lead towards the bound.
    if (!(unit > 0.) || !std::isfinite(unit) || !std::isfinite(first))
        return;
    // The count also ends the walk when the bound is infinite or NaN, which the check above does
    // not cover.
    for (int i = 0; i <= limit; ++i)
    {
        // Multiplying keeps rounding errors from adding up: .1 added ten times gives slightly less
        // than 1, while 10 * .1 gives 1.
        const double value = first + i * unit;
        if (value > bound)
            return;
        visit(value, i);
    }
}

// A circle is outlined by this many points where a ring is filled.
constexpr int kRingCorners = 120;

// Needs an axis that belongs to a chart. The brush returned is owned by the theme or by the axis,
// so it must not be kept beyond the drawing call.
CZUVIBrush& InterlaceBrush(CZUVIChartAxis& axis, CZUVIGraphicsManager& gm)
{
    CZUVIChartThemeColors& theme = axis.GetChart()->GetThemeSet().GetColors();
    // Back-ends that blend take the first pair of theme stripes, plain GDI the second.
    CZUVIBrush& themeBrush = (gm.GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) != 0
                                 ? theme.InterlaceFill
                                 : theme.InterlaceFillAlt;
    return axis.m_brInterlace.IsEmpty() ? themeBrush : axis.m_brInterlace;
}

CZUVIBrush& LineBrush(ZUVIChartFormatLine& format, CZUVIBrush& themeBrush)
{
    return format.m_brLine.IsEmpty() ? themeBrush : format.m_brLine;
}
}  // namespace

CZUVIChartAxisPolarY::CZUVIChartAxisPolarY(int axisId, int position, CZUVIChartVisualObject* pChart)
    : CZUVIChartAxisY(axisId, position, pChart)
{
    // While the base constructor runs, virtual calls do not reach this class, so its own defaults
    // are set here.
    CZUVIChartAxisPolarY::Reset();
}

void CZUVIChartAxisPolarY::Reset()
{
    // The base goes first so that the polar settings below have the last word.
    CZUVIChartAxisY::Reset();
    m_bCircularGrid = TRUE;
    m_bAlignToUnit = FALSE;
}

void CZUVIChartAxisPolarY::ResetScale()
{
    CZUVIChartAxisY::ResetScale();
    m_bAlignToUnit = FALSE;
}

CZUVIChartAxisPolarX* CZUVIChartAxisPolarY::GetAngleAxis() const
{
    // Null without a chart, and also when slot 7 holds an axis of another class; callers have to
    // allow for both.
    return m_pChart == nullptr ? nullptr : DYNAMIC_DOWNCAST(CZUVIChartAxisPolarX, m_pChart->GetChartAxis(7));
}

// The axis line points to where the angle axis has its zero, so the start position decides the
// orientation. Top and bottom make it vertical, and without an angle axis it counts as starting at
// the top. The inherited mapping picks x or y by this answer.
BOOL CZUVIChartAxisPolarY::IsVertical() const
{
    const CZUVIChartAxisPolarX* pAngle = GetAngleAxis();
    const int start = pAngle != nullptr ? pAngle->m_nStartPosition : CZUVIChartAxisPolarX::StartTop;
    return start != CZUVIChartAxisPolarX::StartRight && start != CZUVIChartAxisPolarX::StartLeft;
}

CZUVIChartAxis* CZUVIChartAxisPolarY::GetPerpendicularAxis() const
{
    return GetAngleAxis();
}

// Maps the value along the axis line and takes the distance to the centre in the one coordinate
// that varies. Being absolute, it holds for lines in all four directions and for a reversed axis:
// a centre at y 200 and a value mapped to y 140 give a radius of 60.
double CZUVIChartAxisPolarY::GetRadiusOf(double value) const
{
    const CZUVIPoint centre = GetCentre();
    return std::abs(PointFromValue(value, FALSE, TRUE) - (IsVertical() ? centre.y : centre.x));
}

// Fits the circle into the plot. The radius starts as half the shorter side, room for the angle
// labels is taken off, and the axis line is laid from the centre to the rim in the start
// direction. Without an angle axis the old points stay.
void CZUVIChartAxisPolarY::CalcAxisRect(const CZUVIRect& plot, BOOL keepPrevious)
{
    const CZUVIChartAxisPolarX* pAngle = GetAngleAxis();
    if (pAngle == nullptr)
        return;
    // Has to happen before the new points are written at the end.
    if (keepPrevious)
    {
        m_ptPrevStart = m_ptStart;
        m_ptPrevEnd = m_ptEnd;
    }
    const double w = std::abs(plot.Width()), h = std::abs(plot.Height());
    const double dpi = m_sizeScaleRatio.cx;
    const BOOL angleLabels =
        pAngle->IsAxisVisible() && pAngle->IsLabelsVisible() && pAngle->GetEffectiveLabelPosition() != 0;
    const CZUVISize& angleLabel = pAngle->GetLabelSize();
    // Room between the plot's edge and the rim: label distance and label height, or space for the
    // ticks when both come to nothing.
    double allowance = GetLabelDistance();
    if (angleLabels)
        allowance += angleLabel.cy;
    if (allowance == 0.)
        allowance = (pAngle->GetMajorTickLength() + 1.) * 2.;

    double radius = std::min(w / 2., h / 2.);
    double offset = 0.;
    const double unit = pAngle->GetMajorUnit();
    if (!m_bCircularGrid && unit != 0. && std::isfinite(unit))
    {
        // An odd polygon reaches the circle with one corner only: it grows until its far edge
        // touches the plot, and its centre moves away from that corner.
        const int steps = pAngle->GetAngleStepCount();
        if (steps % 2 == 1)
        {
            // For a triangle in a radius of 100 the divisor is cos 30°, about .866. The radius
            // grows to about 115.5 and the centre moves by 15.5, so the corner at the start angle
            // stays where the radius of 100 had it.
            const double grown = radius / std::cos(kPi / (2. * steps));
            offset = grown - radius;
            // The offset is positive for a corner at the top or left, moving the centre down or
            // right; for the other two it has to change sign.
            if (pAngle->m_nStartPosition == CZUVIChartAxisPolarX::StartRight ||
                pAngle->m_nStartPosition == CZUVIChartAxisPolarX::StartBottom)
                offset = -offset;
            radius = grown;
        }
    }
    double margin = 2. * dpi;
    if (angleLabels)
    {
        // A narrow plot gives the whole label width away. A wide one has w - h to spare at its
        // sides and pays just for the excess: 400 by 300 with labels of 130 costs 30 plus the
        // small fixed margin.
        if (w < h)
            margin = angleLabel.cx;
        else if (angleLabel.cx > w - h)
            margin = std::max(0., h - w + angleLabel.cx) + 2. * dpi;
    }
    allowance += margin;

    CZUVIPoint centre((plot.left + plot.right) / 2., (plot.top + plot.bottom) / 2.);
    (IsVertical() ? centre.y : centre.x) += offset;
    // A plot too small for its labels still gets a line of length 1, so that start and end do not
    // coincide.
    const double length = std::max(radius - allowance, 1.);
    CZUVIPoint outer = centre;
    switch (pAngle->m_nStartPosition)
    {
    case CZUVIChartAxisPolarX::StartRight:
        outer.x += length;
        break;
    case CZUVIChartAxisPolarX::StartLeft:
        outer.x -= length;
        break;
    case CZUVIChartAxisPolarX::StartBottom:
        outer.y += length;
        break;
    default:
        outer.y -= length;
        break;
    }
    // The start is where the minimum lies, so a reversed axis begins at the rim. GetAxisSize turns
    // negative with some of these layouts, which is why the polar code takes its absolute value.
    m_ptStart = m_bReversed ? outer : centre;
    m_ptEnd = m_bReversed ? centre : outer;
    m_ptStart.z = m_ptEnd.z = 0.;
}

void CZUVIChartAxisPolarY::CalcLabelsRect(const CZUVIRect& plot)
{
    // Emptied first, so that each early return leaves no label area behind. The angle axis
    // compares its own labels with this one.
    m_rectLabels = CZUVIRect();
    const int position = GetEffectiveLabelPosition();
    if (!IsAxisVisible() || !IsLabelsVisible() || position == 0)
        return;
    const double across = IsVertical() ? m_sizeMaxLabel.cx : m_sizeMaxLabel.cy;
    const double gap = GetLabelDistance();
    CZUVIRect rect(std::min(m_ptStart.x, m_ptEnd.x), std::min(m_ptStart.y, m_ptEnd.y), std::max(m_ptStart.x, m_ptEnd.x),
                   std::max(m_ptStart.y, m_ptEnd.y));
    // Positions 1 and 3 put the band beside the axis line, left of it or below it. With the line
    // at x 200, a gap of 4 and labels 30 wide, it covers 166 to 196.
    if (position == 1 || position == 3)
    {
        if (IsVertical())
            rect.left = m_ptStart.x - gap - across, rect.right = rect.left + across;
        else
            rect.top = m_ptStart.y + gap, rect.bottom = rect.top + across;
    }
    else if (position == 2)
    {
        // Position 2 moves the band outside the plot, to the right of it or above it, while its
        // extent along the axis stays that of the line.
        if (IsVertical())
            rect.left = plot.right + gap, rect.right = rect.left + across;
        else
            rect.top = plot.top - gap - across, rect.bottom = rect.top + across;
    }
    else
        return;
    m_rectLabels = rect;
}

// Any point on the same circle gives the same value, since only the distance from the centre
// counts. Points beyond the rim give 0.
double CZUVIChartAxisPolarY::ValueFromPoint(const CZUVIPoint& pt, int rounding) const
{
    const double length = std::hypot(m_ptEnd.x - m_ptStart.x, m_ptEnd.y - m_ptStart.y);
    const CZUVIPoint from = GetCentre();
    double distance = std::hypot(pt.x - from.x, pt.y - from.y);
    if (distance > length)
        return 0.;
    // The start of a reversed axis is the rim, so the distance is counted back from there. With a
    // length of 100 and a point 30 from the centre it becomes -70, which the inherited mapping
    // reads as 70 from the start.
    if (m_bReversed)
        distance -= length;
    // The same distance along the axis line itself, which the linear mapping reads.
    CZUVIPoint along = m_ptStart;
    if (IsVertical())
        along.y -= distance;
    else
        along.x += distance;
    return CZUVIChartAxisY::ValueFromPoint(along, rounding);
}

// The square around the whole circle, not just around the axis line, since grid and fills reach
// all the way round.
CZUVIRect CZUVIChartAxisPolarY::GetBoundingRect() const
{
    const CZUVIPoint centre = GetCentre();
    const double half = std::abs(GetAxisSize());
    return CZUVIRect(centre.x - half, centre.y - half, centre.x + half, centre.y + half);
}

void CZUVIChartAxisPolarY::GetBoundingRects(CZUVIRect& united, std::vector<CZUVIRect>& rects) const
{
    const CZUVIRect rect = GetBoundingRect();
    rects.push_back(rect);
    // An empty union is replaced, not merged, or its zero corners could stretch the result.
    if (united.IsRectEmpty())
        united = rect;
    else if (!rect.IsRectEmpty())
        united.UnionRect(united, rect);
}

// Draws a full circle, or on a polygon grid one straight side for each angle step.
void CZUVIChartAxisPolarY::DrawGridRing(CZUVIGraphicsManager* pGM, double value, BOOL major)
{
    ZUVIChartFormatLine& format = major ? m_formatMajorGrid : m_formatMinorGrid;
    const double radius = GetRadiusOf(value);
    const CZUVIPoint centre = GetCentre();
    const CZUVIChartAxisPolarX* pAngle = GetAngleAxis();
    if (m_bCircularGrid || pAngle == nullptr)
    {
        m_pChart->OnDrawGridEllipse(pGM, CZUVIEllipse(centre, radius, radius), format, major, value);
        return;
    }
    const int steps = pAngle->GetAngleStepCount();
    for (int i = 0; i < steps; ++i)
    {
        // PointOnCircle adds to the point it is given, so both ends must begin at the centre.
        CZUVIPoint from = centre, to = centre;
        pAngle->PointOnCircle(from, radius, radius, pAngle->GetCategoryAngle(i) * kPi / 180.);
        // At the last step the index equals the step count, whose angle is 360 degrees, and the
        // polygon closes on its first corner.
        pAngle->PointOnCircle(to, radius, radius, pAngle->GetCategoryAngle(i + 1) * kPi / 180.);
        m_pChart->OnDrawGridLine3D(pGM, from, to, format, major, value);
    }
}

void CZUVIChartAxisPolarY::DrawGridRings(CZUVIGraphicsManager* pGM, BOOL major)
{
    if (pGM == nullptr || !CanDrawScale())
        return;
    const double unit = major ? m_dblMajorUnit : m_dblMinorUnit;
    // The tolerance lets the outermost ring through when rounding puts a small maximum a hair
    // below it.
    const double bound = m_dblMaxDisplayedValue + kWalkTolerance;
    // The ring at the centre would be a dot.
    const BOOL skipFirst = !m_bIsLogScale && !m_bReversed;
    WalkValues(m_dblMinDisplayedValue, unit, bound, GetLabelWalkLimit(),
               [&](double value, int index)
               {
                   if (index == 0 && skipFirst)
                       return;
                   DrawGridRing(pGM, value, major);
               });
}

// Gives the corners once each, without repeating the first; whoever needs a closed outline adds
// it. The array is emptied first, so it can be reused from ring to ring.
void CZUVIChartAxisPolarY::GetGridOutline(double radius, CZUVIPointsArray& outline) const
{
    outline.RemoveAll();
    const CZUVIChartAxisPolarX* pAngle = GetAngleAxis();
    const BOOL polygon = !m_bCircularGrid && pAngle != nullptr && pAngle->GetAngleStepCount() > 0;
    const int corners = polygon ? pAngle->GetAngleStepCount() : kRingCorners;
    const CZUVIPoint centre = GetCentre();
    for (int i = 0; i < corners; ++i)
    {
        CZUVIPoint pt = centre;
        if (polygon)
            pAngle->PointOnCircle(pt, radius, radius, pAngle->GetCategoryAngle(i) * kPi / 180.);
        else
        {
            // Runs clockwise from the top, whatever the start position, as a full circle looks the
            // same: corner 30 of 120 is a quarter turn and lies to the right.
            pt.x += std::sin(2. * kPi * i / corners) * radius;
            pt.y -= std::cos(2. * kPi * i / corners) * radius;
        }
        outline.Add(pt);
    }
}

// Fills every m_nInterlaceStep-th interval between major rings. From 0 to 100 with a unit of 20, a
// first interval of 1 and a step of 2, the rings 20 to 40 and 60 to 80 are filled. A log scale is
// left out because its intervals do not have equal units.
void CZUVIChartAxisPolarY::OnFillInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (pGM == nullptr || !CanDrawScale() || !m_bInterlace || !m_bMajorGrid || m_bIsLogScale)
        return;
    CZUVIBrush& brush = InterlaceBrush(*this, *pGM);
    const double unit = m_dblMajorUnit;
    const double bound = m_dblMaxDisplayedValue + kWalkTolerance;
    const double first = m_dblMinDisplayedValue + m_nFirstInterlacedInterval * unit;
    CZUVIPointsArray outer, inner;
    // The bound is one unit lower because a ring reaches from value to value + unit; one that
    // would stick out over the maximum is skipped.
    WalkValues(first, std::max(m_nInterlaceStep, 1) * unit, bound - unit, GetLabelWalkLimit(),
               [&](double value, int)
               {
                   // The outer outline one way and the inner one back leave the hole unfilled.
                   GetGridOutline(GetRadiusOf(value + unit), outer);
                   GetGridOutline(GetRadiusOf(value), inner);
                   // Closes the outer outline before the path crosses over to the inner one.
                   outer.Add(outer[0]);
                   for (INT_PTR i = inner.GetSize(); i-- > 0;)
                       outer.Add(inner[i]);
                   // Closes the inner outline too. The path ends where it crossed over, so the
                   // line back to the first point retraces the crossing and encloses no area.
                   // Circles give 121 + 120 + 1 = 242 points.
                   outer.Add(inner[inner.GetSize() - 1]);
                   CZUVIPolygonGeometry ring(outer, 1);
                   m_pChart->OnFillAxisGeometry(pGM, ring, brush, value);
               });
}

void CZUVIChartAxisPolarY::OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (m_bMajorGrid)
        DrawGridRings(pGM, TRUE);
}

void CZUVIChartAxisPolarY::OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (m_bMinorGrid && !m_bIsLogScale)
        DrawGridRings(pGM, FALSE);
}

void CZUVIChartAxisPolarY::OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    if (IsAxisVisible())
        CZUVIChartAxisY::OnDrawTickMarks(pGM, plot);
}

CZUVIChartAxisPolarX::CZUVIChartAxisPolarX(int axisId, int position, CZUVIChartVisualObject* pChart)
    : CZUVIChartAxisX(axisId, position, pChart)
{
    CZUVIChartAxisPolarX::Reset();
}

// The scale is in degrees and covers one full turn until the value mode is worked out. Clearing
// m_bCustomAngleUnit makes ApplyAngleUnits go back to the default unit.
void CZUVIChartAxisPolarX::Reset()
{
    CZUVIChartAxisX::Reset();
    m_dblMajorUnit = DefaultAngleUnit;
    m_dblMinorUnit = 3.;
    m_nMinorUnitCount = 5;
    m_dblMinimum = m_dblMinDisplayedValue = 0.;
    m_dblMaximum = m_dblMaxDisplayedValue = 360.;
    m_bRotateLabels = FALSE;
    m_bGridFormatTicks = FALSE;
    m_nStartPosition = StartTop;
    m_bCustomAngleUnit = FALSE;
}

CZUVIChartAxisPolarY* CZUVIChartAxisPolarX::GetRadiusAxis() const
{
    // The counterpart of GetAngleAxis, with slot 6; null under the same conditions.
    return m_pChart == nullptr ? nullptr : DYNAMIC_DOWNCAST(CZUVIChartAxisPolarY, m_pChart->GetChartAxis(6));
}

CZUVIChartAxis* CZUVIChartAxisPolarX::GetPerpendicularAxis() const
{
    return GetRadiusAxis();
}

// The drawing angle for a rotated label. With StartTop, 30 degrees gives 60; reversed, it gives 90
// - 330 = -240, the same direction as 120.
double CZUVIChartAxisPolarX::GetLabelAngle(double degrees) const
{
    const double a = m_bReversed ? 360. - degrees : degrees;
    switch (m_nStartPosition)
    {
    case StartRight:
        return -a;
    case StartLeft:
        return 180. - a;
    case StartBottom:
        return -90. - a;
    default:
        return 90. - a;
    }
}

// Returns the radius and writes the centre. Without a radius axis the result is 0 and the caller's
// point is left as it was.
double CZUVIChartAxisPolarX::GetPolarCenter(CZUVIPoint& centre) const
{
    const CZUVIChartAxisPolarY* pRadius = GetRadiusAxis();
    if (pRadius == nullptr)
        return 0.;
    centre = pRadius->GetCentre();
    return std::abs(pRadius->GetAxisSize());
}

// The length of this axis is the circumference, not the distance between two end points.
double CZUVIChartAxisPolarX::GetAxisLength() const
{
    CZUVIPoint centre;
    return 2. * kPi * GetPolarCenter(centre);
}

// The number of spokes and polygon corners: one per category, or as many steps as cover the turn.
// A unit of 30 gives 12, and a unit of 50 gives 7.2, rounded up to 8. A unit that is zero,
// negative or NaN gives 0, which callers have to expect.
int CZUVIChartAxisPolarX::GetAngleStepCount() const
{
    if (!IsValueAxis())
        return std::max(m_nCategoryCount, 0);
    if (!(m_dblMajorUnit > 0.))
        return 0;
    return int(std::clamp(std::ceil(360. / m_dblMajorUnit - kWalkTolerance), 1., 360.));
}

// The result is in degrees, while PointOnCircle takes radians. Steps of 50 put index 7 at 350 and
// index 8 at 360; the third of five categories, index 2, is at 144. An index equal to the count is
// allowed and gives the full turn, which closes rings and wedges.
double CZUVIChartAxisPolarX::GetCategoryAngle(int index) const
{
    // A unit that does not divide the turn leaves a shorter last step.
    if (IsValueAxis())
        return std::min(index * m_dblMajorUnit, 360.);
    return m_nCategoryCount == 0 ? 0. : 360. / m_nCategoryCount * index;
}

// Moves the point it is given, so the caller passes the centre and gets the point on the rim.
// Angles run clockwise, or the other way when reversed. With the zero at the top, a quarter turn
// at radius 100 adds 100 to x and nearly nothing to y.
void CZUVIChartAxisPolarX::PointOnCircle(CZUVIPoint& pt, double rx, double ry, double angle) const
{
    // Indexed by the start position: the entries put the zero at the right, top, left and bottom
    // in turn. The table has to follow the numbering of the start constants, as does the one in
    // ValueFromPoint.
    static constexpr double starts[] = {kPi / 2., 0., -kPi / 2., kPi};
    const double a0 = starts[std::clamp(m_nStartPosition, 0, 3)];
    const double theta = m_bReversed ? a0 + 2. * kPi - angle : a0 + angle;
    pt.x += std::sin(theta) * rx;
    pt.y -= std::cos(theta) * ry;
}

// The distance from the centre does not matter, just the direction, and the rounding argument is
// ignored.
double CZUVIChartAxisPolarX::ValueFromPoint(const CZUVIPoint& pt, int) const
{
    CZUVIPoint centre;
    GetPolarCenter(centre);
    const double phi = SafeAtan2(centre.x - pt.x, centre.y - pt.y);
    // The counterpart of the table in PointOnCircle, in the same index order. Changing one alone
    // would break the way from an angle to a point and back.
    static constexpr double shifts[] = {kPi, -kPi / 2., 0., kPi / 2.};
    const double turned = phi + shifts[std::clamp(m_nStartPosition, 0, 3)];
    // Reversed, the angle runs the other way round; normalised after that, so that 0 stays 0.
    const double theta = NormalizeRadians(m_bReversed ? -turned : turned);
    const double degrees = theta * 180. / kPi;
    if (IsValueAxis())
        return degrees;
    // A category axis returns the zero-based index of the sector: with five categories, 150
    // degrees gives 2.08 and so 2.
    return std::trunc(m_nCategoryCount * degrees / 360.);
}

BOOL CZUVIChartAxisPolarX::HitTest(const CZUVIPoint& pt, ZUVIChartHitInfo& hit, DWORD flags) const
{
    if (!IsAxisVisible() || (flags & ZUVIChartHitInfo::HitAxis) == 0)
        return FALSE;
    CZUVIPoint centre;
    const double radius = GetPolarCenter(centre);
    // The axis is the rim itself, so a point counts when it is less than a major tick's length
    // inside or outside of it.
    if (std::abs(std::hypot(pt.x - centre.x, pt.y - centre.y) - radius) >= GetMajorTickLength())
        return FALSE;
    hit.m_nHitType = ZUVIChartHitInfo::HitAxis;
    hit.m_nIndex1 = m_nAxisId;
    return TRUE;
}

// A unit that is negative or not finite is refused with nothing changed. With set FALSE the unit
// is ignored and the default comes back. A category axis keeps its units and still returns TRUE.
BOOL CZUVIChartAxisPolarX::SetFixedMajorUnit(double unit, BOOL set)
{
    if (set && !(unit >= 0. && std::isfinite(unit)))
        return FALSE;
    UpdateValueMode();
    if (!IsValueAxis())
        return TRUE;
    // Remembered because ApplyAngleUnits runs at each recalculation and would otherwise put the
    // default back.
    m_bCustomAngleUnit = set;
    // Zero passes the check above and becomes 1 here.
    m_dblMajorUnit = set ? std::clamp(unit, 1., 360.) : DefaultAngleUnit;
    m_dblMinorUnit = m_dblMajorUnit / std::max(m_nMinorUnitCount, 1);
    return TRUE;
}

void CZUVIChartAxisPolarX::ApplyAngleUnits()
{
    const int count = std::max(m_nMinorUnitCount, 1);
    if (IsValueAxis())
    {
        if (!m_bCustomAngleUnit)
            m_dblMajorUnit = DefaultAngleUnit;
        m_dblMinorUnit = m_dblMajorUnit / count;
    }
    else
    {
        // Categories are counted one by one, so five minor units make a minor unit of .2.
        m_dblMajorUnit = 1.;
        m_dblMinorUnit = 1. / count;
    }
}

void CZUVIChartAxisPolarX::CalcMinMaxValues(BOOL, double)
{
    UpdateValueMode();
    m_dblMinimum = m_dblMinDisplayedValue = 0.;
    // Categories are numbered from zero: five of them give 0 to 4, none gives 0 to 0. Both
    // arguments are ignored, as the range follows from the mode alone.
    m_dblMaximum = m_dblMaxDisplayedValue = IsValueAxis() ? 360. : std::max(m_nCategoryCount - 1, 0);
}

// The order matters. The mode decides the units, the interval count is derived from the major
// unit, and the labels are measured when range and units are final. The scale is marked as
// computed at the very end.
void CZUVIChartAxisPolarX::CalcMajorMinorUnits(CZUVIGraphicsManager* pGM, int)
{
    UpdateValueMode();
    ApplyAngleUnits();
    CalcMinMaxValues(FALSE, 1.);
    m_nIntervalCount = GetAngleStepCount();
    CalcMaxLabelSize(pGM);
    m_bScaleComputed = TRUE;
}

CZUVIRect CZUVIChartAxisPolarX::GetBoundingRect() const
{
    if (const CZUVIChartAxisPolarY* pRadius = GetRadiusAxis())
        return pRadius->GetBoundingRect();
    return m_pChart != nullptr ? m_pChart->GetPlotAreaRect() : CZUVIRect();
}

void CZUVIChartAxisPolarX::GetBoundingRects(CZUVIRect& united, std::vector<CZUVIRect>& rects) const
{
    const CZUVIRect rect = GetBoundingRect();
    rects.push_back(rect);
    if (united.IsRectEmpty())
        united = rect;
    else if (!rect.IsRectEmpty())
        united.UnionRect(united, rect);
}

void CZUVIChartAxisPolarX::DrawSpokes(CZUVIGraphicsManager* pGM, BOOL major)
{
    if (pGM == nullptr || m_pChart == nullptr || !IsAxisVisible())
        return;
    CZUVIPoint centre;
    const double radius = GetPolarCenter(centre);
    ZUVIChartFormatLine& format = major ? m_formatMajorGrid : m_formatMinorGrid;
    auto spoke = [&](double degrees)
    {
        // Starts at the centre because PointOnCircle adds the offset to it.
        CZUVIPoint rim = centre;
        PointOnCircle(rim, radius, radius, degrees * kPi / 180.);
        m_pChart->OnDrawGridLine3D(pGM, centre, rim, format, major, degrees);
    };
    // Categories have one spoke each and nothing between them, so a request for minor lines draws
    // nothing. Stopping before the count avoids a second spoke over the first.
    if (!IsValueAxis())
    {
        if (major)
        {
            for (int i = 0; i < m_nCategoryCount; ++i)
                spoke(GetCategoryAngle(i));
        }
        return;
    }
    const double unit = major ? m_dblMajorUnit : m_dblMinorUnit;
    WalkValues(m_dblMinDisplayedValue, unit, m_dblMaxDisplayedValue - kWalkTolerance, GetLabelWalkLimit(),
               [&](double degrees, int) { spoke(degrees); });
}

void CZUVIChartAxisPolarX::OnFillInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    const CZUVIChartAxisPolarY* pRadius = GetRadiusAxis();
    const int steps = GetAngleStepCount();
    if (pGM == nullptr || m_pChart == nullptr || pRadius == nullptr || !IsAxisVisible() || !m_bInterlace ||
        !m_bMajorGrid || steps == 0)
        return;
    CZUVIBrush& brush = InterlaceBrush(*this, *pGM);
    CZUVIPoint centre;
    const double radius = GetPolarCenter(centre);
    // The arc has to sweep the way PointOnCircle advances, or it would not follow the rim between
    // the two points.
    const BOOL clockwise = !m_bReversed;
    // With steps of 30 degrees, a first interval of 1 and a step of 2, the wedges cover 30 to 60,
    // 90 to 120 and so on. A negative first interval counts as 0, and a step below 1 as 1, so the
    // loop moves on.
    for (int i = std::max(m_nFirstInterlacedInterval, 0); i < steps; i += std::max(m_nInterlaceStep, 1))
    {
        CZUVIPoint from = centre, to = centre;
        PointOnCircle(from, radius, radius, GetCategoryAngle(i) * kPi / 180.);
        PointOnCircle(to, radius, radius, GetCategoryAngle(i + 1) * kPi / 180.);
        CZUVIComplexGeometry wedge(centre, 1);
        wedge.AddLine(from);
        // The outer edge follows the grid: an arc for circles, a straight side for polygons.
        if (pRadius->m_bCircularGrid)
            wedge.AddArc(to, radius, radius, clockwise ? 1 : 0, 0, 0.);
        else
            wedge.AddLine(to);
        m_pChart->OnFillAxisGeometry(pGM, wedge, brush, GetCategoryAngle(i));
    }
}

void CZUVIChartAxisPolarX::OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (m_bMajorGrid)
        DrawSpokes(pGM, TRUE);
}

void CZUVIChartAxisPolarX::OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (m_bMinorGrid)
        DrawSpokes(pGM, FALSE);
}

void CZUVIChartAxisPolarX::DrawCircleTick(CZUVIGraphicsManager* pGM, double degrees, int kind, double length,
                                          BOOL major)
{
    CZUVIPoint centre;
    const double radius = GetPolarCenter(centre);
    // For radius 100 and length 5, an outside tick runs from 100 to 105, an inside one from 95 to
    // 100, and other kinds cross the rim from 95 to 105.
    const double inner = kind == TickOutside ? radius : radius - length;
    const double outer = kind == TickInside ? radius : radius + length;
    CZUVIPoint from = centre, to = centre;
    PointOnCircle(from, inner, inner, degrees * kPi / 180.);
    PointOnCircle(to, outer, outer, degrees * kPi / 180.);
    m_pChart->OnDrawAxisLine3D(pGM, from, to, GetTickFormat(), major, degrees);
}

void CZUVIChartAxisPolarX::OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    const CZUVIChartAxisPolarY* pRadius = GetRadiusAxis();
    if (pGM == nullptr || m_pChart == nullptr || pRadius == nullptr || !IsAxisVisible())
        return;
    if (IsValueAxis() && pRadius->m_bCircularGrid && m_dblMajorUnit != 0.)
    {
        // Without major ticks their places are taken by ticks of the minor kind, so no gap is left
        // among the minor ones. They keep the major length.
        const int majorKind = m_nMajorTickKind != TickNone ? m_nMajorTickKind : m_nMinorTickKind;
        // The minor ticks of all major steps together stay within the walk's cap.
        const double majorSteps =
            std::ceil((m_dblMaxDisplayedValue - m_dblMinDisplayedValue) / std::abs(m_dblMajorUnit)) + 1.;
        const int minorCount = CapMinorCount(m_nMinorUnitCount, majorSteps, GetLabelWalkLimit());
        // When the cap lowers the count, the unit is derived again so that fewer ticks still
        // divide the major step evenly: 2 parts of 30 degrees are 15 each.
        const double minorUnit = minorCount == m_nMinorUnitCount ? m_dblMinorUnit : m_dblMajorUnit / minorCount;
        WalkValues(m_dblMinDisplayedValue, m_dblMajorUnit, m_dblMaxDisplayedValue - kWalkTolerance, GetLabelWalkLimit(),
                   [&](double degrees, int)
                   {
                       if (majorKind != TickNone)
                           DrawCircleTick(pGM, degrees, majorKind, GetMajorTickLength(), m_nMajorTickKind != TickNone);
                       // Starts at 1 and stops before the count, since both ends of the step are
                       // major positions: 5 minor units give 4 ticks.
                       for (int i = 1; m_nMinorTickKind != TickNone && i < minorCount; ++i)
                       {
                           const double minor = degrees + i * minorUnit;
                           // A last major step that is cut short by the full turn must not run on
                           // past it.
                           if (minor > m_dblMaxDisplayedValue)
                               break;
                           DrawCircleTick(pGM, minor, m_nMinorTickKind, GetMinorTickLength(), FALSE);
                       }
                   });
    }
    // On a polygon grid neither ticks nor the circle are drawn.
    if (!pRadius->m_bCircularGrid)
        return;
    CZUVIPoint centre;
    const double radius = GetPolarCenter(centre);
    ZUVIChartFormatLine& format = GetTickFormat();
    CZUVIChartThemeColors& theme = m_pChart->GetThemeSet().GetColors();
    // The rim is drawn after the ticks and so lies over them.
    pGM->DrawEllipse(CZUVIEllipse(centre, radius, radius),
                     LineBrush(format, m_bGridFormatTicks ? theme.AxisLineMajor : theme.AxisLine),
                     format.GetScaledWidth(), &format.m_strokeStyle);
}

// The labels around the circle, each with its place; every n-th of them is drawn, thinned as every
// axis thins its labels, and the radius labels are kept clear.
void CZUVIChartAxisPolarX::OnDrawAxisLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    // Emptied before the checks, so that labels which are no longer drawn cannot be hit.
    m_rectLabels = CZUVIRect();
    if (pGM == nullptr || m_pChart == nullptr || !IsAxisVisible() || !IsLabelsVisible() ||
        GetEffectiveLabelPosition() == 0)
        return;
    std::vector<AngleLabel> labels;
    if (IsValueAxis())
        WalkValues(m_dblMinDisplayedValue, m_dblMajorUnit, kLastLabelAngle, GetLabelWalkLimit(),
                   [&](double degrees, int) { labels.push_back(PlaceLabel(pGM, degrees, degrees)); });
    else
    {
        // The angle uses the zero-based index, while the value handed on for the label text counts
        // from 1.
        for (int i = 0; i < m_nCategoryCount; ++i)
            labels.push_back(PlaceLabel(pGM, GetCategoryAngle(i), i + 1.));
    }
    const CZUVIChartAxisPolarY* pRadius = GetRadiusAxis();
    const CZUVIRect radial = pRadius != nullptr ? pRadius->GetLabelsRect() : CZUVIRect();
    // Thinning needs the number of all labels, which is why they are placed first and drawn in a
    // second loop.
    const size_t step = LabelThinning(labels.size());
    for (size_t i = 0; i < labels.size(); i += step)
    {
        const AngleLabel& label = labels[i];
        CZUVIRect overlap;
        // The label at the start angle is kept even where it meets the radius labels.
        if (m_bSkipOverlappingLabels && i != 0 && overlap.IntersectRect(label.rect, radial))
            continue;
        if (m_rectLabels.IsRectEmpty())
            m_rectLabels = label.rect;
        else
            m_rectLabels.UnionRect(m_rectLabels, label.rect);
        // Set again for each label, because placing them left the format at the angle of the last
        // one.
        if (m_bRotateLabels)
            m_formatLabel.m_textFormat.SetDrawingAngle(GetLabelAngle(label.degrees));
        m_pChart->OnDrawAxisLabel(pGM, label.value, label.text, this, label.rect, m_rectLabels, plot);
    }
    // The format outlives this call, so the angle is put back for whoever uses it next.
    if (m_bRotateLabels)
        m_formatLabel.m_textFormat.SetDrawingAngle(0.);
}

// Measures one label and centres its padded box on a larger circle outside the rim.
CZUVIChartAxisPolarX::AngleLabel CZUVIChartAxisPolarX::PlaceLabel(CZUVIGraphicsManager* pGM, double degrees,
                                                                  double value)
{
    CZUVIPoint centre;
    const double radius = GetPolarCenter(centre);
    const CZUVISize padding = m_formatLabel.GetScaledPadding();
    AngleLabel label{degrees, value};
    GetDisplayedLabel(value, label.text);
    // Has to come before the size is asked for, so that the label is measured with the angle it
    // will be drawn at.
    if (m_bRotateLabels)
        m_formatLabel.m_textFormat.SetDrawingAngle(GetLabelAngle(degrees));
    const CZUVISize size = m_pChart->CalcAxisLabelSize(pGM, this, value, label.text);
    const double theta = degrees * kPi / 180.;
    // Far enough out that the box clears the circle in the label's direction.
    const double reach = radius + GetLabelDistance() + std::abs(std::sin(theta)) * (size.cx / 2. + padding.cx) +
                         std::abs(std::cos(theta)) * (size.cy / 2. + padding.cy);
    CZUVIPoint at = centre;
    PointOnCircle(at, reach, reach, theta);
    label.rect = CZUVIRect(at.x - size.cx / 2. - padding.cx, at.y - size.cy / 2. - padding.cy,
                           at.x + size.cx / 2. + padding.cx, at.y + size.cy / 2. + padding.cy);
    return label;
}

// Returns the step between drawn labels. No labels give 1, which also avoids a division by zero
// below.
size_t CZUVIChartAxisPolarX::LabelThinning(size_t count) const
{
    if (count == 0)
        return 1;
    CZUVIPoint centre;
    const double radius = GetPolarCenter(centre);
    // The labels' middles stand on a ring outside the circle, one step of it apart; turned any way
    // round it, two neighbours can meet corner to corner, so their diagonal is what must fit.
    const double ring = radius + GetLabelDistance() + std::min(m_sizeMaxLabel.cx, m_sizeMaxLabel.cy) / 2.;
    // The arc from one label's middle to the next, compared with the diagonal of the largest
    // label.
    const double distance = 2. * kPi * ring / double(count);
    const double diagonal = std::hypot(m_sizeMaxLabel.cx, m_sizeMaxLabel.cy);
    // The same step all round, from the last label back to the first too.
    size_t step = std::min(size_t(GetLabelThinningInterval(diagonal, distance)), count);
    // Raises the step until it divides the count, so the gap across the start equals the others:
    // 12 labels with a step of 5 use 6. The loop ends at the count at the latest; 7 labels with a
    // step of 2 end up at 7, which leaves just the first.
    while (count % step != 0)
        ++step;
    return step;
}
