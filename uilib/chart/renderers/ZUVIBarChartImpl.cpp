/*
 * Lays out, labels and draws the bars, columns and needle lines of a chart. OnCalcScreenPosition
 * turns the screen points of a data point into one rect and stores it in the series; the anchor,
 * error bar and drawing methods read that rect back, so layout has to run first. Coordinates are
 * those of the screen: on an axis that is not reversed, a positive column runs from its base up to
 * a smaller y. A vertical category axis means horizontal bars, and the code swaps x and y on that
 * test. The histogram class follows the same flow but stores a rect without thickness and draws it
 * as a line.
 */
#include "uilib/chart/renderers/ZUVIBarChartImpl.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cmath>

// The runtime class data also records the base class, so a kind test for the bar class matches a
// histogram object too.
IMPLEMENT_DYNCREATE(CZUVIBarChartImpl, CZUVIBaseChartImpl)
IMPLEMENT_DYNCREATE(CZUVIHistogramChartImpl, CZUVIBarChartImpl)

namespace
{
// Moves the rect along the category axis: x for columns, y for horizontal bars.
void BarShiftAlong(CZUVIRect& rect, double delta, BOOL horizontalBars)
{
    if (horizontalBars)
    {
        rect.top += delta;
        rect.bottom += delta;
    }
    else
    {
        rect.left += delta;
        rect.right += delta;
    }
}

// The base line stays visible: a bar that starts on it starts one pixel off.
void KeepBaseLineVisible(CZUVIRect& rect, double base, const CZUVIChartValue& first, BOOL horizontalBars)
{
    // An empty value counts as 0 and leaves the rect alone. The exact comparisons below work
    // because the layout copies the base into one edge unchanged; once clipping has moved that
    // edge they fail and nothing is cut off. A column from y 40 to 100 with base 100 and value 5
    // ends at 99.
    const double v = first.IsEmpty() ? 0. : first.GetValue();
    if (horizontalBars)
    {
        if (rect.right == base && v < 0.)
            rect.right -= 1.;
        else if (rect.left == base && v > 0.)
            rect.left += 1.;
    }
    else if (rect.bottom == base && v > 0.)
        rect.bottom -= 1.;
    else if (rect.top == base && v < 0.)
        rect.top += 1.;
}
}  // namespace

// Pixels that one category takes along the axis. With fixed intervals the interval is shared by
// its values: width 60, ratio 1.5 and 3 values give 60 * 1.5 / 3 = 30. A count below 1 is treated
// as 1 to keep the divisor positive.
double CZUVIBarChartImpl::GetCategoryWidth(const CZUVIChartAxis& xAxis, const CZUVISize& ratio)
{
    if (xAxis.IsFixedIntervalMode())
        return xAxis.GetIntervalWidth() * (xAxis.IsVertical() ? ratio.cy : ratio.cx) /
               std::max(xAxis.GetValuesPerInterval(), 1);
    const double unit = xAxis.GetMajorUnit();
    const double width = unit > 0. ? xAxis.GetCategoryPixelWidth() / unit : 0.;
    // A NaN or infinite width would spread into every edge computed from it, so it becomes 0 and
    // the bars collapse instead.
    return std::isfinite(width) ? width : 0.;
}

double CZUVIBarChartImpl::GetBarUnitWidth(const CZUVIChartAxis& xAxis) const
{
    return m_pChart != nullptr ? GetCategoryWidth(xAxis, m_pChart->GetScaleRatio()) : 0.;
}

// Makes neighbours overlap while the outer edges of the cluster stay put. Each bar grows by the
// full overlap: the first and last on their inner side, the others half on each side. Bars 0-10,
// 10-20 and 20-30 with overlap 4 become 0-14, 8-22 and 16-30. A single bar would match k == 0 and
// grow to one side, so call this only for n > 1.
void CZUVIBarChartImpl::WidenByOverlap(double& nearEdge, double& farEdge, int k, int n, double overlap)
{
    if (k == 0)
        farEdge += overlap;
    else if (k == n - 1)
        nearEdge -= overlap;
    else
    {
        nearEdge -= overlap / 2.;
        farEdge += overlap / 2.;
    }
}

// Coordinate on the value axis where the bar starts. Stacked and range points carry it as their
// second screen point; with fewer than two points, or for a plain series, the line where the axes
// cross is used.
double CZUVIBarChartImpl::GetBaseCoordinate(const CZUVIChartSeries& series, const CZUVIChartAxis& xAxis, int index,
                                            BOOL vertical)
{
    const BOOL stackedOrRange = series.IsStacked() || series.GetChartType() == CZUVIChartSeries::TypeRange;
    if (stackedOrRange && series.GetDataPointScreenPointCount(index) > 1)
    {
        const CZUVIPoint base = series.GetDataPointScreenPoint(index, 1);
        return vertical ? base.x : base.y;
    }
    return GetCrossingCoordinate(series, xAxis);
}

// Uses the axis perpendicular to the category axis, or the series' own value axis if there is
// none. The result is 0 when neither exists, which callers cannot tell from a real coordinate 0.
double CZUVIBarChartImpl::GetCrossingCoordinate(const CZUVIChartSeries& series, const CZUVIChartAxis& xAxis)
{
    const CZUVIChartAxis* pCross = xAxis.GetPerpendicularAxis();
    if (pCross == nullptr)
        pCross = series.GetAxis(1);
    return pCross == nullptr ? 0. : pCross->PointFromValue(xAxis.CalcCrossingValue());
}

// Tells whether the bars of a cluster on a vertical category axis are to be placed in the opposite
// order. A null series, one that is not a bar series, or a hidden one gives FALSE, as does a chart
// that uses its depth axis. OnCalcScreenPosition reads the answer in opposite senses for 2D and 3D
// charts.
BOOL CZUVIBarChartImpl::IsSeriesOrderFlipped(const CZUVIChartSeries* pSeries) const
{
    const auto* pBars = pSeries != nullptr && pSeries->IsKindOf(RUNTIME_CLASS(CZUVIChartBarSeries))
                            ? static_cast<const CZUVIChartBarSeries*>(pSeries)
                            : nullptr;
    const CZUVIChartAxis* pX = pBars != nullptr ? pBars->GetAxis(0) : nullptr;
    if (pX == nullptr || m_pChart == nullptr || !pBars->IsVisible() ||
        (pBars->GetCategory() != 28 && pBars->GetCategory() != 29) || !pX->IsVertical() ||
        !m_pChart->IsDepthAxisUnused())
        return FALSE;
    // Ranges and stacks that overlap wholly stand on one slot; a reversed axis flips the order already.
    const BOOL range = pBars->GetChartType() == CZUVIChartSeries::TypeRange;
    if (range || pX->IsReversed() || (pBars->IsStacked() && pX->m_nColumnOverlapPercent == 100))
        return FALSE;
    // A single bar has no order to flip, unless a custom offset moves it off the centre.
    return pBars->m_bCustomOffset || pBars->GetClusterSize() > 1;
}

// Rect of bar k out of n equal bars, with the cluster centred on the point. For width 10 and n =
// 3, bar 0 starts at -15 and bar 2 at 5, so together they cover -15 to 15 around the point.
CZUVIRect CZUVIBarChartImpl::CalcBarRect(const CZUVIPoint& point, double width, int k, int n, double base,
                                         BOOL horizontal) const
{
    const double offset = k * width - n * width / 2.;
    if (horizontal)
        return Normalized(CZUVIRect(point.x, point.y + offset, base, point.y + offset + width));
    return Normalized(CZUVIRect(point.x + offset, point.y, point.x + offset + width, base));
}

// Works in a fixed order: bar width, position along the category axis, rect down to the base, then
// adjustments for zero-length ranges, overlap and clipping. Later steps rely on n and width as the
// earlier branches left them.
void CZUVIBarChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot,
                                             CZUVIChartSeries* pSeries, int index)
{
    auto* pBars = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, pSeries);
    if (pPoint == nullptr || pBars == nullptr)
        return;
    // Cleared before the checks below, so that an empty point does not keep the rect of an earlier
    // layout.
    pBars->SetDataPointScreenRect(index, CZUVIRect());
    const CZUVIChartAxis* pX = pBars->GetAxis(0);
    if (m_pChart == nullptr || pX == nullptr || pBars->IsDataPointEmpty(index))
        return;
    const BOOL vertical = pX->IsVertical();
    const double base = GetBaseCoordinate(*pBars, *pX, index, vertical);
    const BOOL depthRows = !m_pChart->IsDepthAxisUnused();
    int n = std::max(pBars->GetClusterSize(), 1);
    int k = pBars->GetClusterIndex();
    // With its own placement, or on a chart that uses the depth axis, the series does not share
    // the category width with its cluster, so the width is worked out for one bar.
    if (pBars->HasCustomPlacement() || depthRows)
        n = 1;
    const double unit = GetBarUnitWidth(*pX);
    const int gap = pX->m_nColumnGapPercent;
    const int overlapPercent = std::max(pX->m_nColumnOverlapPercent, 0);
    // A negative gap could make the divisor 0 or negative: such bars get no width.
    const double divisor = gap + 100. * n;
    // The gap is a percentage of one bar's width. A unit of 90 with gap 100 and two bars gives 90
    // * 100 / 300 = 30: two bars of 30 and 30 left free.
    double width = divisor > 0. ? unit * 100. / divisor : 0.;
    BOOL stackedOrRange = pBars->IsStacked() || pBars->GetChartType() == CZUVIChartSeries::TypeRange;
    // A custom width is a percentage of the whole category, independent of gap and cluster size.
    // Clearing stackedOrRange keeps the centred branch from replacing it for a stack that overlaps
    // fully.
    if (pBars->m_bCustomWidth)
    {
        width = pBars->m_nCustomWidthPercent * unit / 100.;
        n = 1;
        k = 0;
        stackedOrRange = FALSE;
    }
    // Half of the overlapped share of a bar: 50 percent of a bar 20 wide gives 5. WidenByOverlap
    // hands this amount to each bar of the cluster.
    const double overlap = overlapPercent / 100. * width / 2.;
    CZUVIPoint at = pBars->GetDataPointScreenPoint(index, 0);
    // A reference into the local point, so moving it shifts y for horizontal bars and x for
    // columns without two copies of the code below.
    double& along = vertical ? at.y : at.x;
    // Here the bars share one slot: stacks and ranges with full overlap, or series in depth rows.
    // A custom offset rules this out for the former, but not for depth rows.
    const BOOL centred = (stackedOrRange && overlapPercent == 100 && !pBars->m_bCustomOffset) || depthRows;
    // The offset is measured in percent of half the category width, and a larger value moves the
    // bar towards smaller coordinates.
    if (pBars->m_bCustomOffset)
        along -= pBars->m_nCustomOffsetPercent * (unit / 2.) / 100. - width / 2.;
    else if (centred)
    {
        // The same width formula for a single bar: unit 90 with gap 50 gives 60. A gap of -100 or
        // less would make the divisor zero or negative, so the width is 0. The point itself is not
        // moved here; the shift by half a width follows once the rect exists.
        width = gap > -100 ? unit / (1. + gap / 100.) : 0.;
        n = 1;
    }
    else
    {
        const BOOL flipped = IsSeriesOrderFlipped(pBars);
        const BOOL reverse = vertical && n > 1 && pBars->GetChartType() != CZUVIChartSeries::TypeRange &&
                             (m_pChart->IsChart3D() ? !flipped : flipped);
        // Mirrors the slot within the cluster: with three bars, index 0 goes to slot 2 and index 1
        // stays in the middle.
        const int j = reverse ? n - k - 1 : k;
        along += j * width - n * width / 2.;
    }
    CZUVIRect rect = vertical ? Normalized(CZUVIRect(at.x, at.y, base, at.y + width))
                              : Normalized(CZUVIRect(at.x, at.y, at.x + width, base));
    // A range whose two values fall on the same coordinate has no length and would be taken for an
    // empty rect by the clipping test below. It is given one pixel, except at coordinate 0.
    const BOOL range2D = pBars->GetChartType() == CZUVIChartSeries::TypeRange && !m_pChart->IsChart3D();
    if (range2D && (vertical ? rect.left == rect.right : rect.top == rect.bottom) &&
        (vertical ? rect.left : rect.top) != 0.)
    {
        if (vertical)
            rect.right += 1.;
        else
            rect.top -= 1.;
    }
    // Centred bars still start at the point and are moved back by half their width. They must not
    // reach WidenByOverlap, since they have no neighbours in the cluster to grow towards.
    if (centred)
        BarShiftAlong(rect, -width / 2., vertical);
    else if (!pBars->m_bCustomOffset && n > 1)
        WidenByOverlap(vertical ? rect.top : rect.left, vertical ? rect.bottom : rect.right, k, n, overlap);
    // Clipping comes before the base line step, because that step compares the final edges with
    // the base. In 3D the rect is stored unclipped.
    if (!m_pChart->IsChart3D() && !rect.IsRectEmpty())
    {
        CZUVIRect clipped;
        clipped.IntersectRect(rect, plot);
        rect = clipped;
        // A range bar's base is its other value and keeps its full extent.
        if (pBars->GetChartType() != CZUVIChartSeries::TypeRange)
            KeepBaseLineVisible(rect, base, pPoint->GetValue(0), vertical);
    }
    pBars->SetDataPointScreenRect(index, rect);
}

// Middle of the edge at the bar's value end: top or right for values from 0 up, bottom or left for
// negative ones. An empty first value counts as not negative. It reads the stored rect, so the
// layout of the point must be done.
CZUVIPoint CZUVIBarChartImpl::GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const
{
    const CZUVIChartDataPoint* pPoint = pSeries != nullptr ? pSeries->GetDataPointAt(index) : nullptr;
    const CZUVIChartAxis* pX = pSeries != nullptr ? pSeries->GetAxis(0) : nullptr;
    if (pPoint == nullptr || pX == nullptr)
        return CZUVIPoint();
    const CZUVIRect& rect = pPoint->m_rectScreen;
    const CZUVIChartValue first = pPoint->GetValue(0);
    const BOOL negative = !first.IsEmpty() && first.GetValue() < 0.;
    const double midX = (rect.left + rect.right) / 2.;
    const double midY = (rect.top + rect.bottom) / 2.;
    if (pX->IsVertical())
        return CZUVIPoint(negative ? rect.left : rect.right, midY);
    return CZUVIPoint(midX, negative ? rect.bottom : rect.top);
}

// Chooses a position, places a rect of the label's size against the bar, then passes it on with
// the anchor. Position 0 stands for the default, which depends on stacking and 3D; numbers outside
// the local enum go to the base class.
void CZUVIBarChartImpl::OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                CZUVIChartSeries* pSeries, int index)
{
    enum
    {
        Centre = 1,
        InsideEnd = 2,
        InsideBase = 3,
        OutsideEnd = 4,
    };
    DataLabelBasis basis;
    const CZUVIChartAxis* pX = pSeries != nullptr ? pSeries->GetAxis(0) : nullptr;
    if (pX == nullptr || !PrepareDataLabel(pGM, plot, pSeries, index, basis))
        return;
    const BOOL horizontal = pX->IsVertical();
    const BOOL chart3D = m_pChart->IsChart3D();
    const CZUVIRect bar = Normalized(basis.rectPoint);
    // Length along the value axis, which is the direction in which the label moves between base
    // and end.
    const double length = horizontal ? bar.Width() : bar.Height();
    // A bar pointing to negative values has its anchor on its left (or bottom) edge.
    const BOOL negative = length != 0. && (horizontal ? basis.anchor.x == bar.left : basis.anchor.y == bar.bottom);
    int position = basis.pFormat->m_dataLabel.m_options.m_nPosition;
    if (position == 0)
        position = pSeries->IsStacked() ? (chart3D ? Centre : InsideBase) : OutsideEnd;
    if (horizontal && chart3D)
        position = Centre;
    if (position < Centre || position > OutsideEnd)
    {
        CZUVIBaseChartImpl::OnCalcDataLabelPosition(pGM, plot, pSeries, index);
        return;
    }
    // Outside the bar the distance is used as it is. Inside it is a percentage of half the bar's
    // length, so 10 on a bar 80 long gives 80 * 10 / 2 / 100 = 4 and the label keeps its relative
    // place when the bar is resized.
    double distance = pSeries->GetDataLabelDistance(index);
    if (position == InsideEnd || position == InsideBase)
        distance = length * distance / 2. / 100.;
    const double w = basis.size.cx;
    const double h = basis.size.cy;
    const double midX = (bar.left + bar.right) / 2.;
    const double midY = (bar.top + bar.bottom) / 2.;
    CZUVIPoint anchor = basis.anchor;
    CZUVIRect rect;
    if (position == Centre)
        rect = CZUVIRect(midX - w / 2., midY - h / 2., midX + w / 2., midY + h / 2.);
    else if (position == OutsideEnd)
    {
        if (!horizontal)
        {
            // The top edge is derived first because a label above the bar must also clear its own
            // height. For a bar top of 100, distance 5 and height 12, it starts at 83 and ends at
            // 95.
            const double top = negative ? bar.bottom + distance : bar.top - distance - h;
            rect = CZUVIRect(midX - w / 2., top, midX + w / 2., top + h);
        }
        else
        {
            const double y = chart3D ? anchor.y : midY;
            const double left = chart3D    ? anchor.x + distance
                                : negative ? bar.left - distance - w
                                           : bar.right + distance;
            rect = CZUVIRect(left, y - h / 2., left + w, y + h / 2.);
        }
    }
    else
    {
        // Inside the bar at its value end, or mirrored at its base.
        const BOOL atEnd = (position == InsideEnd) != negative;
        if (!horizontal)
        {
            // atEnd means the top or right edge, whatever the sign. A negative column from 100 to
            // 180 with InsideEnd has its value end at the bottom, so with distance 4 and height 12
            // the label starts at 180 - 4 - 12 = 164.
            const double top = atEnd ? bar.top + distance : bar.bottom - distance - h;
            rect = CZUVIRect(midX - w / 2., top, midX + w / 2., top + h);
        }
        else
        {
            const double left = atEnd ? bar.right - distance - w : bar.left + distance;
            rect = CZUVIRect(left, midY - h / 2., left + w, midY + h / 2.);
        }
        FitRectInside(bar, rect, !horizontal, horizontal);
    }
    // Labels that lie on the bar are anchored at their own centre; one placed outside keeps the
    // anchor at the bar's value end.
    if (position != OutsideEnd)
        anchor = CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    FinishDataLabel(pSeries, index, rect, anchor);
}

// Keeps the point's coordinate on the value axis but takes the other from the middle of the stored
// rect. In a cluster the bar stands beside its category point, and an error bar at the point
// itself would miss it.
CZUVIPoint CZUVIBarChartImpl::GetErrorBarAnchor(const CZUVIPoint& point, const CZUVIChartSeries* pSeries,
                                                int index) const
{
    const CZUVIChartAxis* pX = pSeries != nullptr ? pSeries->GetAxis(0) : nullptr;
    if (pX == nullptr)
        return CZUVIPoint();
    const CZUVIRect rect = pSeries->GetDataPointScreenRect(index);
    if (pX->IsVertical())
        return CZUVIPoint(point.x, (rect.top + rect.bottom) / 2.);
    return CZUVIPoint((rect.left + rect.right) / 2., point.y);
}

void CZUVIBarChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    if (pGM == nullptr || pSeries == nullptr || m_pChart == nullptr || pSeries->GetAxis(0) == nullptr ||
        pSeries->GetAxis(1) == nullptr)
        return;
    auto* pBars = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, pSeries);
    // Nonzero only if the cast succeeded, which is why the loop can dereference pBars for tapered
    // shapes without testing it again.
    const int shape = pBars != nullptr ? pBars->GetBarShape(TRUE) : 0;
    for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
    {
        const CZUVIRect rect = pSeries->GetDataPointScreenRect(i);
        if (rect.IsRectNull())
            continue;
        if (shape == 0)
            m_pChart->OnDrawSeriesRect(pGM, rect, pSeries, i, 8);
        else
            DrawTaperedBar(*pGM, *pBars, shape, i, rect);
    }
}

// Finds the coordinate farthest from the base on the side to which the bar points. If nothing lies
// on that side the base itself comes back, and the caller then sees a span of 0 and draws nothing.
double CZUVIBarChartImpl::GetTaperApex(const CZUVIChartBarSeries& series, int shape, int index, double base,
                                       double end) const
{
    const BOOL vertical = series.GetAxis(0)->IsVertical();
    // Refers to growing coordinates, not to the direction on screen: a positive column on an axis
    // that is not reversed has end < base and gives FALSE.
    const BOOL upward = end > base;
    double apex = base;
    const auto reach = [&](double coordinate)
    {
        if (upward ? coordinate > apex : coordinate < apex)
            apex = coordinate;
    };
    if (shape == 1)
    {
        // One triangle over the whole stack at this index.
        for (int s = 0; s < m_pChart->GetSeriesCount(TRUE); ++s)
        {
            const CZUVIChartSeries* pOther = m_pChart->GetSeries(s, FALSE);
            if (pOther == nullptr || (pOther != &series && !series.IsStackedWith(*pOther)))
                continue;
            const CZUVIRect rect = Normalized(pOther->GetDataPointScreenRect(index));
            if (rect.IsRectNull())
                continue;
            // Both edges are offered, as either may be the far one; an edge on the other side of
            // the base is ignored. The rects of the whole stack must therefore be laid out before
            // any of its bars is drawn.
            reach(vertical ? rect.left : rect.top);
            reach(vertical ? rect.right : rect.bottom);
        }
        return apex;
    }
    // Every bar is cut from one triangle whose apex is the extreme value of the shown series on the axis.
    const CZUVIChartAxis* pY = series.GetAxis(1);
    for (int s = 0; s < m_pChart->GetSeriesCount(TRUE); ++s)
    {
        const CZUVIChartSeries* pOther = m_pChart->GetSeries(s, FALSE);
        if (pOther == nullptr || !pOther->IsVisible() || !pOther->IsAxisRelated(pY))
            continue;
        // Minimum and maximum are both tried, since which of them lies on the bar's side depends
        // on its sign and on the axis direction.
        for (const CZUVIChartValue& value : {pOther->GetMinValue(0), pOther->GetMaxValue(0)})
        {
            if (!value.IsEmpty())
                reach(pY->PointFromValue(value.GetValue()));
        }
    }
    return apex;
}

// Draws the bar as a triangle, or as a slice of a larger one. The indent is how far each side
// moves in from the rect at a given end; an indent of half the thickness brings the sides together
// in a point.
void CZUVIBarChartImpl::DrawTaperedBar(CZUVIGraphicsManager& gm, CZUVIChartBarSeries& series, int shape, int index,
                                       const CZUVIRect& screenRect)
{
    const CZUVIChartAxis* pX = series.GetAxis(0);
    const BOOL vertical = pX->IsVertical();
    const CZUVIRect rect = Normalized(screenRect);
    // The common crossing line, not the bar's own start: slices of one stack measure their indents
    // from the same place, so their slanted sides line up.
    const double base = GetCrossingCoordinate(series, *pX);
    // Along the value axis the bar starts at the edge nearer the base line.
    const double edge1 = vertical ? rect.left : rect.bottom;
    const double edge2 = vertical ? rect.right : rect.top;
    const BOOL firstNearer = std::abs(edge1 - base) <= std::abs(edge2 - base);
    const double start = firstNearer ? edge1 : edge2;
    const double end = firstNearer ? edge2 : edge1;
    const double half = (vertical ? rect.Height() : rect.Width()) / 2.;
    if (half <= 0.)
        return;
    // These values give a full triangle, wide at the start and pointed at the end. They remain for
    // an unstacked bar of a shape other than 2.
    double startIndent = 0.;
    double endIndent = half;
    if (shape == 2 || series.IsStacked())
    {
        const double span = std::abs(GetTaperApex(series, shape, index, base, end) - base);
        if (span <= 0.)
            return;
        // The indent grows in proportion to the distance from the base. With half 10 and span 100,
        // a slice from 20 to 60 gets indents 2 and 6, so it narrows from 16 to 8. The limit of
        // half keeps the two sides from crossing beyond the apex.
        startIndent = std::min(std::abs(start - base) * half / span, half);
        endIndent = std::min(std::abs(end - base) * half / span, half);
    }
    // Across the bar: from its near edge (left, or top for horizontal bars) to its far edge.
    const double nearEdge = vertical ? rect.top : rect.left;
    const double farEdge = vertical ? rect.bottom : rect.right;
    const auto at = [vertical](double across, double along)
    { return vertical ? CZUVIPoint(along, across) : CZUVIPoint(across, along); };
    // Corners run round the outline in order: along the start edge, then back along the end edge.
    // At a full end indent both end corners coincide, so the fourth is left out.
    CZUVIPointsArray corners;
    corners.Add(at(nearEdge + startIndent, start));
    corners.Add(at(farEdge - startIndent, start));
    corners.Add(at(farEdge - endIndent, end));
    if (endIndent < half)
        corners.Add(at(nearEdge + endIndent, end));
    CZUVIPolygonGeometry geometry(corners, 1);
    m_pChart->OnDrawSeriesGeometry(&gm, geometry, &series, index, 8);
}

void CZUVIBarChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries&,
                                        CZUVIChartSeries* pSeries, int index)
{
    if (m_pChart != nullptr)
        m_pChart->OnDrawSeriesRect(pGM, rect, pSeries, index, 8);
}

// Takes fill and line from the legend cell's format; the series is not consulted.
void CZUVIBarChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                             ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    if (m_pChart != nullptr)
        m_pChart->OnDrawChartRect(pGM, rect, &format.m_brKeyFill, &format.m_keyLine.m_brLine,
                                  format.m_keyLine.GetScaledWidth(), &format.m_keyLine.m_strokeStyle);
}

// Stores the line from origin to value as a rect with equal top and bottom for a vertical category
// axis, or equal left and right otherwise. It is not normalized, so the first corner stays at the
// origin: origin 200 and value point (50, 120) give (50, 200, 50, 120).
void CZUVIHistogramChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect&,
                                                   CZUVIChartSeries* pSeries, int index)
{
    auto* pNeedles = DYNAMIC_DOWNCAST(CZUVIChartHistogramSeries, pSeries);
    const CZUVIChartAxis* pX = pNeedles != nullptr ? pNeedles->GetAxis(0) : nullptr;
    const CZUVIChartAxis* pY = pNeedles != nullptr ? pNeedles->GetAxis(1) : nullptr;
    if (pPoint == nullptr || pX == nullptr || pY == nullptr || m_pChart == nullptr || pNeedles->IsDataPointEmpty(index))
        return;
    const BOOL vertical = pX->IsVertical();
    // Three sources in rising priority: the series' fixed origin, the axis crossing when the
    // origin is automatic and the two axes belong together, and the second screen point of a
    // stacked or range series.
    double origin = pY->PointFromValue(pNeedles->m_dblOrigin);
    if (pX->GetPerpendicularAxis() == pY && pNeedles->m_bAutoOrigin)
        origin = pY->PointFromValue(pX->CalcCrossingValue());
    const BOOL stackedOrRange = pNeedles->IsStacked() || pNeedles->GetChartType() == CZUVIChartSeries::TypeRange;
    if (stackedOrRange && pNeedles->GetDataPointScreenPointCount(index) > 1)
    {
        const CZUVIPoint base = pNeedles->GetDataPointScreenPoint(index, 1);
        origin = vertical ? base.x : base.y;
    }
    const CZUVIPoint value = pNeedles->GetDataPointScreenPoint(index, 0);
    pNeedles->SetDataPointScreenRect(index, vertical ? CZUVIRect(origin, value.y, value.x, value.y)
                                                     : CZUVIRect(value.x, origin, value.x, value.y));
}

void CZUVIHistogramChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    if (pGM == nullptr || pSeries == nullptr || m_pChart == nullptr)
        return;
    for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
    {
        const CZUVIRect rect = pSeries->GetDataPointScreenRect(i);
        if (rect.IsRectNull())
            continue;
        const CZUVIPoint from(rect.left, rect.top);
        // The side that has an extent shows the direction: a nonzero width means a horizontal
        // line, otherwise it runs from top to bottom of the stored rect.
        const CZUVIPoint to =
            rect.Width() != 0. ? CZUVIPoint(rect.right, rect.top) : CZUVIPoint(rect.left, rect.bottom);
        m_pChart->OnDrawSeriesLine(pGM, from, to, pSeries, i);
    }
}

void CZUVIHistogramChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                              ZUVIChartFormatSeries& format, CZUVIChartSeries* pSeries, int index)
{
    if (m_pChart == nullptr)
        return;
    // A line wider than the key is thinned to fit it for this call.
    ZUVIChartFormatLine& outline = format.m_element.m_outline;
    // The format comes in by reference, so the width is saved here and must be put back after the
    // drawing call; a return added in between would leave the line thinned.
    const double saved = outline.m_dblWidth;
    const double scale = std::max(outline.m_sizeScaleRatio.cx, outline.m_sizeScaleRatio.cy);
    // The height is divided by the scale because the stored width is unscaled. A key 10 high at
    // scale 2 gives 10 / 2 - 2 = 3. A scale of 0 skips the step and avoids the division.
    if (rect.Height() <= outline.GetScaledWidth() && scale > 0.)
        outline.m_dblWidth = rect.Height() / scale - 2.;
    const double midY = (rect.top + rect.bottom) / 2.;
    m_pChart->OnDrawSeriesLine(pGM, CZUVIPoint(rect.left, midY), CZUVIPoint(rect.right, midY), pSeries, index);
    outline.m_dblWidth = saved;
}
