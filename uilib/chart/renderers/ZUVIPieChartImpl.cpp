/*
 * Lays out labels, tests hits and draws for series whose points are slices of a whole. A slice's
 * geometry is packed into its screen points: angles, radii, centre, height and edges each sit at a
 * fixed index, and the methods here return early when a point has too few of them. Angles are in
 * radians, clockwise from twelve o'clock, and are converted for helpers that count differently.
 * Flat pies draw their points one by one in the series' order; 3D pies are drawn in two passes,
 * each sorting the slices from back to front and leaving out some of their parts. Hole size and
 * depth are asked for through methods, so the same drawing code serves pies, doughnuts and tori.
 */
#include "uilib/chart/renderers/ZUVIPieChartImpl.h"

#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// IMPLEMENT_DYNAMIC gives this base class run-time type checks only; the three classes below can
// also be created from their runtime class.
IMPLEMENT_DYNAMIC(CZUVIPercentChartImpl, CZUVIBaseChartImpl)
IMPLEMENT_DYNCREATE(CZUVIPieChartImpl, CZUVIPercentChartImpl)
IMPLEMENT_DYNCREATE(CZUVIDoughnutChartImpl, CZUVIPieChartImpl)
IMPLEMENT_DYNCREATE(CZUVITorusChartImpl, CZUVIPieChartImpl)

namespace
{
// A checked downcast that keeps the object const.
template <class T>
const T* PieKindOf(const CObject* pObject, const CRuntimeClass* pClass)
{
    // The type T and pClass have to name the same class, since the static_cast relies on the check
    // made with pClass.
    return pObject != nullptr && pObject->IsKindOf(pClass) ? static_cast<const T*>(pObject) : nullptr;
}

CZUVIRect PieDeflated(const CZUVIRect& rect, double by)
{
    return CZUVIRect(rect.left + by, rect.top + by, rect.right - by, rect.bottom - by);
}

// The rect moved by the least amount that puts it inside the bounds (their left and top edges win
// when it is larger than they are).
CZUVIRect MovedInside(const CZUVIRect& rect, const CZUVIRect& bounds)
{
    // In bounds from 0 to 100, a rect from 90 to 120 moves by -20 to 70..100, and one from -5 to
    // 20 moves by 5. One from 50 to 200 does not fit: the right edge asks for -100 and the left
    // for -50, and the larger value wins, so it starts at 0.
    const double dx = std::max(bounds.left - rect.left, std::min(0., bounds.right - rect.right));
    const double dy = std::max(bounds.top - rect.top, std::min(0., bounds.bottom - rect.bottom));
    return CZUVIRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}

CZUVIEllipse PieInscribed(const CZUVIRect& rect)
{
    return CZUVIEllipse(CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.), rect.Width() / 2.,
                        rect.Height() / 2.);
}

BOOL PieBetween(double value, double a, double b)
{
    // The limits may come in either order, and both count as inside.
    return value >= std::min(a, b) && value <= std::max(a, b);
}
}  // namespace

// --- percent renderer -------------------------------------------------------------------------

std::vector<int> CZUVIPercentChartImpl::GetPointOrder(const CZUVIChartSeries& series) const
{
    const auto* pPercent = PieKindOf<CZUVIChartPercentSeries>(&series, RUNTIME_CLASS(CZUVIChartPercentSeries));
    // The two flags cancel out: the order is reversed when exactly one of them is set. A series
    // that is not a percent series gives an empty list, so nothing is drawn for it.
    return pPercent == nullptr ? std::vector<int>()
                               : pPercent->GetDrawingOrder(m_bReversedDrawing != pPercent->IsReversed());
}

void CZUVIPercentChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    if (pGM == nullptr || pSeries == nullptr)
        return;
    for (const int index : GetPointOrder(*pSeries))
        OnDrawDataPoint(pGM, pSeries, index);
}

// Copies the brushes, so a caller may change them, but pFormat and pStyle point into the chart's
// format and are valid only as long as that is. Returns FALSE when there is no format or when both
// brushes are empty, so that nothing would be visible.
BOOL CZUVIPercentChartImpl::GetPointLook(CZUVIChartSeries* pSeries, int index, PointLook& look) const
{
    ZUVISeriesColorRefs colors;
    look.pFormat = m_pChart != nullptr ? m_pChart->GetSeriesColors(pSeries, index, colors) : nullptr;
    if (look.pFormat == nullptr)
        return FALSE;
    if (colors.Fill != nullptr)
        look.fill = *colors.Fill;
    if (colors.Line != nullptr)
        look.line = *colors.Line;
    look.width = look.pFormat->m_element.m_outline.GetScaledWidth();
    look.pStyle = &look.pFormat->m_element.m_outline.m_strokeStyle;
    return !look.fill.IsEmpty() || !look.line.IsEmpty();
}

BOOL CZUVIPercentChartImpl::HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const
{
    const CZUVIChartDataPoint* pPoint = pSeries != nullptr ? pSeries->GetDataPointAt(index) : nullptr;
    // A point without any value cannot be hit, even if its rect still covers the position.
    if (pPoint == nullptr || IsAllEmpty(pPoint->GetValues()))
        return FALSE;
    // Tests the plain bounding rect, edges included; it is normalized first because its corners
    // may be stored in either order.
    const CZUVIRect rect = Normalized(pPoint->m_rectScreen);
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// --- pie renderer -----------------------------------------------------------------------------

CZUVISize CZUVIPieChartImpl::GetLegendKeySize(const CZUVIChartSeries*) const
{
    if (m_pChart == nullptr)
        return CZUVISize(LegendKeySide, LegendKeySide);
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    return CZUVISize(LegendKeySide * ratio.cx, LegendKeySide * ratio.cy);
}

CZUVISize CZUVIPieChartImpl::GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const
{
    return CZUVISize(LegendKeySide * format.m_sizeScaleRatio.cx, LegendKeySide * format.m_sizeScaleRatio.cy);
}

void CZUVIPieChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries&,
                                        CZUVIChartSeries* pSeries, int index)
{
    if (m_pChart == nullptr || pSeries == nullptr)
        return;
    // The ellipse is pulled in by the outline's full width on each side, so the outline stays
    // inside the key.
    const double width = pSeries->m_format.m_element.m_outline.GetScaledWidth();
    m_pChart->OnDrawSeriesEllipse(pGM, PieInscribed(PieDeflated(rect, width)), pSeries, index, 8);
}

void CZUVIPieChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                             ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    if (m_pChart == nullptr)
        return;
    const double width = format.m_keyLine.GetScaledWidth();
    m_pChart->OnDrawChartEllipse(pGM, PieInscribed(PieDeflated(rect, width)), &format.m_brKeyFill,
                                 &format.m_keyLine.m_brLine, width, &format.m_keyLine.m_strokeStyle);
}

void CZUVIPieChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot,
                                             CZUVIChartSeries* pSeries, int index)
{
    if (pPoint == nullptr)
        return;
    // Cleared before the base class computes the position, so that nothing from an earlier layout
    // is left in it.
    pPoint->m_rectScreen = CZUVIRect();
    CZUVIPercentChartImpl::OnCalcScreenPosition(pPoint, plot, pSeries, index);
}

CZUVIPoint CZUVIPieChartImpl::GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const
{
    // Another kind of series, or a slice without its full set of screen points, gives (0, 0).
    if (PieKindOf<CZUVIChartPieSeries>(pSeries, RUNTIME_CLASS(CZUVIChartPieSeries)) == nullptr ||
        pSeries->GetDataPointScreenPointCount(index) <= CZUVIChartPieSeries::PieCentre)
        return CZUVIPoint();
    const CZUVIPoint angles = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceAngles);
    const CZUVIPoint radii = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceRadii);
    const CZUVIPoint centre = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceCentre);
    // The angle halfway through the slice. For angles 0 and pi / 2, centre (100, 100) and radii of
    // 50, it is pi / 4 and the anchor is about (135.4, 64.6), on the upper right of the rim. Sine
    // goes with x, and cosine is subtracted from y, because angles start at the top and screen y
    // grows downwards.
    const double mid = angles.x + std::abs(angles.y - angles.x) / 2.;
    return CZUVIPoint(centre.x + radii.x * std::sin(mid), centre.y - radii.y * std::cos(mid));
}

void CZUVIPieChartImpl::OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                CZUVIChartSeries* pSeries, int index)
{
    DataLabelBasis basis;
    // PrepareDataLabel fills basis with the format, size and anchor, so it runs last in this test
    // and nothing below may be read when it fails.
    if (pGM == nullptr || pSeries == nullptr ||
        pSeries->GetDataPointScreenPointCount(index) <= CZUVIChartPieSeries::PieCentre ||
        !PrepareDataLabel(pGM, plot, pSeries, index, basis))
        return;
    const CZUVISize padding = basis.pFormat->m_dataLabel.GetScaledPadding();
    const CZUVIPoint angles = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceAngles);
    const CZUVIPoint radii = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceRadii);
    const CZUVIPoint centre = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceCentre);
    // The slice's height is stored in the x of its screen point.
    const double height = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceHeight).x;
    const double mid = angles.x + std::abs(angles.y - angles.x) / 2.;
    const double w = basis.size.cx, h = basis.size.cy;
    const int position = basis.pFormat->m_dataLabel.m_options.m_nPosition;
    // The distance is a percentage of half the radius and is divided by the mean scale ratio: 100
    // at ratio 2 becomes 0.5. The division is skipped when the ratios add up to zero.
    double distance = pSeries->GetDataLabelDistance(index) / 100.;
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    if (ratio.cx + ratio.cy != 0.)
        distance /= (ratio.cx + ratio.cy) / 2.;
    // How far the label moves from the anchor: a radius of 80, a distance of 1 and a padding of 4
    // give 44.
    double reachX = radii.x * distance / 2. + padding.cx, reachY = radii.y * distance / 2. + padding.cy;
    // Position 2 places the label by its centre, so half its size is added to keep its near side
    // clear of the rim.
    if (position == 2)
        reachX += w / 2., reachY += h / 2.;
    const CZUVIPoint& anchor = basis.anchor;
    // Builds the label's rect around a centre and passes that centre as the last argument, where
    // the outside positions pass the anchor on the rim.
    const auto centredAt = [&](const CZUVIPoint& at)
    { FinishDataLabel(pSeries, index, CZUVIRect(at.x - w / 2., at.y - h / 2., at.x + w / 2., at.y + h / 2.), at); };
    switch (position)
    {
    case 0:
    case 4:
    {
        // The label leans away from the pie: right of the point on the right half, below it (past
        // the pie's depth) on the lower half.
        const CZUVIPoint at(anchor.x + std::sin(mid) * reachX, anchor.y - std::cos(mid) * reachY);
        // At 135 degrees the slice is on the right and below, so the label starts at at.x and its
        // top is at.y plus the height. The limits are half open: exactly 90 counts as above and
        // exactly 180 as right.
        const double degrees = NormalizeDegrees(mid * 180. / std::numbers::pi);
        const BOOL right = degrees > 0. && degrees <= 180.;
        const BOOL below = degrees > 90. && degrees <= 270.;
        const double left = right ? at.x : at.x - w;
        const double top = below ? at.y + height : at.y - h;
        // A label too long for the room beside the pie slides back into the series' own cell
        // rather than into a neighbour's.
        const CZUVIRect cell = Normalized(pSeries->GetAxesBoundingRect());
        FinishDataLabel(pSeries, index, MovedInside(CZUVIRect(left, top, left + w, top + h), cell), anchor);
        break;
    }
    case 2:
        // The signs are the reverse of those for the outside positions, so the label moves from
        // the rim towards the centre.
        centredAt(CZUVIPoint(anchor.x - std::sin(mid) * reachX, anchor.y + std::cos(mid) * reachY));
        break;
    case 1:
    case 3:
    {
        // Finds the middle of the visible ring. Without a hole the label sits at half the radius;
        // a hole of 50 percent gives 1.5 / 2 = 0.75 of the radius, halfway between 0.5 and 1.
        const double ring = 1. + GetHolePercent(pSeries) / 100.;
        centredAt(
            CZUVIPoint(centre.x + radii.x / 2. * ring * std::sin(mid), centre.y - radii.y / 2. * ring * std::cos(mid)));
        break;
    }
    default:
        // Any other position clears the label's rect and its connector, so nothing from an earlier
        // layout stays on screen.
        pSeries->SetDataPointLabelRect(index, CZUVIRect());
        pSeries->SetDataLabelConnector(index, CZUVIPoint(), CZUVIPoint(), CZUVIPoint());
        break;
    }
}

BOOL CZUVIPieChartImpl::HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const
{
    auto* pPie = DYNAMIC_DOWNCAST(CZUVIChartPieSeries, pSeries);
    // Other series fall back to the bounding rect test.
    if (pPie == nullptr)
        return CZUVIPercentChartImpl::HitTestDataPoint(point, pSeries, index);
    if (pPie->GetDataPointScreenPointCount(index) <= CZUVIChartPieSeries::PieCentre)
        return FALSE;
    const CZUVIPoint angles = pPie->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceAngles);
    const CZUVIPoint radii = pPie->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceRadii);
    const CZUVIPoint centre = pPie->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceCentre);
    const double hole = GetHolePercent(pPie) / 100.;
    // Tests the sector with its ellipse moved down by dy. The quarter turn taken off the angles
    // turns 0 at twelve o'clock into -pi / 2 as counted from three o'clock.
    const auto hits = [&](double dy)
    {
        const CZUVIRect bounds(centre.x - radii.x, centre.y + dy - radii.y, centre.x + radii.x,
                               centre.y + dy + radii.y);
        // The sector test counts its angles from three o'clock.
        return IsPointInPieSector(bounds, angles.x - std::numbers::pi / 2., angles.y - std::numbers::pi / 2., point,
                                  hole);
    };
    if (hits(0.))
        return TRUE;
    // A pie with depth is also hit on the same sector moved down: a radius of 100 and a depth of
    // 50 percent move it by 100 * 50 / 100 / 5 = 10.
    return HasDepth() && pPie->m_nDepthPercent > 0 && hits(radii.y * pPie->m_nDepthPercent / 100. / 5.);
}

void CZUVIPieChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries)
{
    auto* pPie = DYNAMIC_DOWNCAST(CZUVIChartPieSeries, pSeries);
    // Flat pies, and series that are not pies, need no sorting by depth and are drawn point by
    // point.
    if (!Is3D() || pPie == nullptr)
    {
        CZUVIPercentChartImpl::OnDrawSeries(pGM, plot, pSeries);
        return;
    }
    if (pGM == nullptr)
        return;
    // The cut faces and inner walls first, then the tops and outer walls over them.
    Draw3DPass(pGM, *pPie, PartTop | PartWallAtFinish | PartWallAtStart);
    Draw3DPass(pGM, *pPie, PartCutAtFinish | PartCutAtStart | PartInnerWall);
}

// Draws every slice once per pass, from the back of the pie to the front, so that nearer ones
// cover those behind. The last argument names the parts to leave out, not those to draw.
void CZUVIPieChartImpl::Draw3DPass(CZUVIGraphicsManager* pGM, CZUVIChartPieSeries& series, int excludedParts)
{
    // A thumbnail ignores explosion altogether and is drawn as a closed pie.
    const BOOL thumbnail = m_pChart != nullptr && m_pChart->IsThumbnailMode();
    BOOL exploded = !thumbnail && series.GetExplosion() > 0.;
    // Slices with a special place in the order; -1 means there is none, and draw() skips it.
    int back = -1, front = -1, big = -1, explodedBig = -1;
    BOOL bigCrossing = FALSE;
    // (start angle in degrees, index) of the slices left and right of the vertical through the pie.
    std::vector<std::pair<double, int>> left, right;
    for (const int index : GetPointOrder(series))
    {
        const CZUVIPoint start = series.GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceStartEdge);
        const CZUVIPoint finish = series.GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceFinishEdge);
        const CZUVIPoint centre = series.GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceCentre);
        // One exploded slice is enough: it opens gaps through which the cut faces of its
        // neighbours show.
        if (!thumbnail && series.GetDataPointExplosion(index) > 0.)
            exploded = TRUE;
        const double percent = series.GetDrawnPercent(index);
        // A slice above half the pie can lie both behind and in front of others, so it gets its
        // own place in the order. A full 100 percent has no neighbours to be sorted against.
        if (percent > 50.)
        {
            big = index;
            if (percent < 100. && exploded)
                explodedBig = index;
        }
        // With the centre at x = 100, edges at 80 and 130 mean that the slice crosses the
        // vertical. It becomes the back slice if its anchor is above the centre, else the front
        // one.
        if (PieBetween(centre.x, start.x, finish.x))
        {
            bigCrossing = bigCrossing || percent > 50.;
            // A reference to whichever variable applies, so the assignment below fills back or
            // front directly. The first slice to claim a role keeps it; a later one goes into the
            // side lists.
            int& role = GetDataPointAnchor(&series, index).y < centre.y ? back : front;
            if (role < 0)
            {
                role = index;
                continue;
            }
        }
        const double angle = NormalizeDegrees(
            series.GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceAngles).x * 180. / std::numbers::pi);
        (centre.x > start.x ? left : right).emplace_back(angle, index);
    }
    // Both lists run from the top of the pie to the bottom, that is from back to front: on the
    // left the angles fall, say 350 to 190, and on the right they rise, say 10 to 170. The stable
    // sort keeps the drawing order for equal angles.
    std::stable_sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::stable_sort(right.begin(), right.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const auto draw = [&](int index, int parts)
    {
        if (index >= 0)
            OnDrawSlice(pGM, &series, index, exploded, parts);
    };
    // An exploded big slice goes first, under everything else; the comparisons that follow keep it
    // from being drawn a second time in its ordinary place.
    draw(explodedBig, excludedParts);
    draw(back != explodedBig ? back : -1, excludedParts);
    for (const auto* pList : {&left, &right})
    {
        for (const auto& entry : *pList)
            draw(entry.second != explodedBig ? entry.second : -1, excludedParts);
    }
    draw(front != explodedBig ? front : -1, excludedParts);
    // The big slice may already have been drawn from a side list or as the back one; it is drawn
    // again here so that it covers its neighbours.
    draw(big != front && big != explodedBig ? big : -1, excludedParts);
    if (explodedBig < 0)
        return;
    // The exploded big slice's near cut faces stay over what was drawn beside it.
    const CZUVIPoint start = series.GetDataPointScreenPoint(explodedBig, CZUVIChartPieSeries::SliceStartEdge);
    const CZUVIPoint finish = series.GetDataPointScreenPoint(explodedBig, CZUVIChartPieSeries::SliceFinishEdge);
    const CZUVIPoint centre = series.GetDataPointScreenPoint(explodedBig, CZUVIChartPieSeries::SliceCentre);
    // Bits added here are left out of the second drawing: both cut faces in any case, and one
    // outer wall as well when both edges end level with or below the centre.
    int parts = excludedParts | PartCutAtFinish | PartCutAtStart;
    if (start.y >= centre.y && finish.y >= centre.y)
        parts |= finish.y > start.y ? PartWallAtStart : PartWallAtFinish;
    // The big slice is drawn again when no slice above half crosses the vertical, when both its
    // edges are level with or above the centre, or when it is the front slice.
    if (!bigCrossing || (start.y <= centre.y && finish.y <= centre.y) || explodedBig == front)
        draw(explodedBig, parts);
}

void CZUVIPieChartImpl::OnDrawSlice(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index, BOOL exploded,
                                    int excludedParts)
{
    if (pGM == nullptr || m_pChart == nullptr || pSeries == nullptr ||
        pSeries->GetDataPointScreenPointCount(index) <= CZUVIChartPieSeries::PieCentre)
        return;
    const CZUVIPoint centre = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceCentre);
    CZUVIPoint radii = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceRadii);
    const CZUVIPoint angles = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceAngles);
    // Kept as a separate variable because an animation scales it together with the radii.
    double height = pSeries->GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceHeight).x;
    // A growing slice swells out of its centre; a sweeping one also shows its cut faces while it moves.
    const int style = pSeries->IsAnimating() ? pSeries->GetAnimationStyle() : 0;
    // Read even without an animation, but used only when the style calls for it: at 0.5, a radius
    // of 80 is drawn as 40.
    const double progress = pSeries->GetAnimationProgress();
    const BOOL sweeping = CZUVIChartSeries::IsWipeAnimation(style);
    if (style == CZUVIChartSeries::AnimationGrow || sweeping)
    {
        radii = CZUVIPoint(radii.x * progress, radii.y * progress);
        height *= progress;
    }
    // Has to come before exploded is widened below, because it tests whether the pie really is
    // exploded: past a progress of 1 a closed pie drops its cut faces again.
    if (sweeping && progress > 1. && !exploded)
        excludedParts |= PartCutAtFinish | PartCutAtStart;
    exploded = exploded || sweeping;
    PointLook look;
    // With no visible brush the slice is skipped, and its marker with it.
    if (!GetPointLook(pSeries, index, look))
        return;
    const CZUVIEllipse ellipse(centre, radii.x, radii.y);
    // The graphics manager counts degrees counter-clockwise from three o'clock.
    const double start = (std::numbers::pi / 2. - angles.y) * 180. / std::numbers::pi;
    // Turning the direction round also swaps the ends, so the start comes from angles.y and the
    // finish from angles.x. A slice from 0 to pi / 2 clockwise from the top becomes 0 to 90
    // degrees.
    const double finish = (std::numbers::pi / 2. - angles.x) * 180. / std::numbers::pi;
    const int hole = GetHolePercent(pSeries);
    if (HasDepth())
    {
        // A copy, so darkening the sides leaves the top's brush as it is.
        CZUVIBrush side(look.fill);
        side.MakeDarker(.2);
        // In a closed pie the neighbours hide the cut faces, so they are masked out; the parts
        // excluded by the current pass are then removed as well.
        const int mask = exploded ? PartsAll : PartTop | PartWallAtFinish | PartWallAtStart | PartInnerWall;
        const int parts = mask & ~excludedParts;
        // A torus takes its thickness from its own radius instead of the stored height: 60 gives
        // 40.
        if (IsTorus())
            pGM->DrawTorus(ellipse, radii.y * 2. / 3., start, finish, look.fill, side, look.line, 0., parts);
        else if (hole < 1)
            pGM->Draw3DPieEx(ellipse, height, start, finish, look.fill, side, look.line, 0., parts, look.width,
                             look.pStyle);
        else
            pGM->Draw3DDoughnutEx(ellipse, hole / 100., height, start, finish, look.fill, side, look.line, 0., parts,
                                  look.width, look.pStyle);
    }
    else if (hole < 1)
        pGM->DrawPieEx(ellipse, start, finish, look.fill, look.line, 0., look.width, look.pStyle);
    else
        pGM->DrawDoughnutEx(ellipse, hole / 100., start, finish, look.fill, look.line, 0., look.width, look.pStyle);
    // The marker sits on the rim at the middle of the slice and is placed with the full radii,
    // even while an animation draws the slice smaller.
    if (look.pFormat->m_marker.m_options.m_bShown)
        m_pChart->OnDrawSeriesMarker(pGM, GetDataPointAnchor(pSeries, index), look.pFormat->m_marker, pSeries, index,
                                     FALSE);
}

// --- doughnut ---------------------------------------------------------------------------------

int CZUVIDoughnutChartImpl::GetHolePercent(const CZUVIChartSeries* pSeries) const
{
    // Any other series gives 0, and OnDrawSlice then draws a solid pie, since it treats a hole
    // below 1 percent as none.
    const auto* pDoughnut = PieKindOf<CZUVIChartDoughnutSeries>(pSeries, RUNTIME_CLASS(CZUVIChartDoughnutSeries));
    return pDoughnut != nullptr ? pDoughnut->GetHolePercent() : 0;
}
