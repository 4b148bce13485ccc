/*
 * Supplies the default handling of a chart's series: it places data points on screen, draws
 * markers and legend keys, and answers hit tests. OnCalcScreenPositions has to run before
 * HitTestDataPoint, which reads the rectangles stored there. Both the placing and the marker loop
 * cover the visible index range, last index included, and skip series in long data mode. Two
 * static helpers split a series into drawable runs and push a rectangle back inside its bounds.
 */
#include "uilib/chart/ZUVIBaseChartImpl.h"

#include "uilib/chart/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/ZUVIChartSeries.h"
#include "uilib/chart/ZUVIChartVisualObject.h"
#include "uilib/graphics/ZUVIGraphicsManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIBaseChartImpl, CObject)

namespace
{
// Takes the corners in either order and counts the edges as inside, so a marker centred exactly on
// the plot border is still drawn.
BOOL ImplRectContains(const CZUVIRect& rect, const CZUVIPoint& point)
{
    return point.x >= std::min(rect.left, rect.right) && point.x <= std::max(rect.left, rect.right) &&
           point.y >= std::min(rect.top, rect.bottom) && point.y <= std::max(rect.top, rect.bottom);
}

void ImplShift(CZUVIRect& rect, double dx, double dy)
{
    rect = CZUVIRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}
}  // namespace

CZUVIRect CZUVIBaseChartImpl::Normalized(const CZUVIRect& rect)
{
    return CZUVIRect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                     std::max(rect.top, rect.bottom));
}

CZUVISize CZUVIBaseChartImpl::GetLegendKeySize(const CZUVIChartSeries*) const
{
    // Without a chart there is no scale ratio, so the unscaled size is returned.
    if (m_pChart == nullptr)
        return CZUVISize(LegendKeyWidth, LegendKeyHeight);
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    return CZUVISize(LegendKeyWidth * ratio.cx, LegendKeyHeight * ratio.cy);
}

CZUVISize CZUVIBaseChartImpl::GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const
{
    // The scale comes from the cell format and not from the chart, so this also works when no
    // chart is attached.
    return CZUVISize(LegendKeyWidth * format.m_sizeScaleRatio.cx, LegendKeyHeight * format.m_sizeScaleRatio.cy);
}

void CZUVIBaseChartImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                               CZUVIChartSeries* pSeries)
{
    if (pSeries == nullptr || m_pChart == nullptr || pSeries->IsLongDataMode())
        return;
    // The series works out its screen points first, because OnCalcScreenPosition reads them for
    // each index.
    pSeries->OnCalcScreenPoints(pGM, plot);
    for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        OnCalcScreenPosition(pPoint, plot, pSeries, i);
        // Clears the label placement of the previous layout, for empty points too.
        pPoint->m_rectLabel = CZUVIRect();
        pPoint->m_nLabelAngle = -1;
        pPoint->m_bLabelShown = TRUE;
    }
}

// Stores a rectangle of zero size at the point's position; HitTestDataPoint widens it to something
// that can be hit. An empty point returns early and its rectangle is not updated.
void CZUVIBaseChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect&, CZUVIChartSeries* pSeries,
                                              int index)
{
    if (pPoint == nullptr || pSeries == nullptr || pSeries->IsDataPointEmpty(index))
        return;
    const CZUVIPoint at = pSeries->GetDataPointScreenPoint(index, 0);
    pSeries->SetDataPointScreenRect(index, CZUVIRect(at.x, at.y, at.x, at.y));
}

CZUVIPoint CZUVIBaseChartImpl::GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const
{
    return pSeries == nullptr ? CZUVIPoint() : pSeries->GetDataPointScreenPoint(index, 0);
}

void CZUVIBaseChartImpl::OnDrawSeriesMarkers(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries,
                                             const CZUVIRect& plot)
{
    if (pGM == nullptr || pSeries == nullptr || m_pChart == nullptr || pSeries->IsLongDataMode())
        return;
    for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
    {
        const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat != nullptr && pFormat->m_marker.m_options.m_bShown && !pSeries->IsDataPointEmpty(i))
            OnDrawDataPointMarker(pGM, pSeries, i, plot);
    }
}

// Relies on OnDrawSeriesMarkers having checked the graphics manager, the series and the chart.
// Only the anchor is tested against the plot, so a marker near the edge may reach past it.
void CZUVIBaseChartImpl::OnDrawDataPointMarker(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index,
                                               const CZUVIRect& plot)
{
    const CZUVIPoint anchor = GetDataPointAnchor(pSeries, index);
    const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(index);
    if (pFormat != nullptr && ImplRectContains(plot, anchor))
        m_pChart->OnDrawSeriesMarker(pGM, anchor, pFormat->m_marker, pSeries, index, FALSE);
}

void CZUVIBaseChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                         ZUVIChartFormatSeries& format, CZUVIChartSeries*, int)
{
    if (pGM != nullptr)
        pGM->FillRectangle(rect, format.m_marker.m_brFill);
}

void CZUVIBaseChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                              ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    if (pGM != nullptr)
        pGM->FillRectangle(rect, format.m_brKeyFill);
}

// Widens the point's rectangle on each side by the scaled marker size, or by the chart's hit
// precision when no marker is shown. A point at x 100 with marker size 7 and ratio 1 gets a
// rectangle from 93 to 107.
BOOL CZUVIBaseChartImpl::HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const
{
    if (pSeries == nullptr || pSeries->IsDataPointEmpty(index))
        return FALSE;
    const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(index);
    // Growing needs ordered edges: left 10 and right 4 grown by 2 would become 8 and 6, a narrower
    // span instead of a wider one.
    CZUVIRect rect = Normalized(pSeries->GetDataPointScreenRect(index));
    CZUVISize grow;
    if (pFormat != nullptr && pFormat->m_marker.m_options.m_bShown)
        grow = CZUVISize(pFormat->m_marker.m_options.m_nSize * pFormat->m_marker.m_sizeScaleRatio.cx,
                         pFormat->m_marker.m_options.m_nSize * pFormat->m_marker.m_sizeScaleRatio.cy);
    else if (m_pChart != nullptr)
        grow = CZUVISize(m_pChart->m_nDataPointHitPrecision * m_pChart->GetScaleRatio().cx,
                         m_pChart->m_nDataPointHitPrecision * m_pChart->GetScaleRatio().cy);
    return CZUVIRect(rect.left - grow.cx, rect.top - grow.cy, rect.right + grow.cx, rect.bottom + grow.cy)
        .PtInRect(point);
}

// Fills two parallel lists in which starts[k] to ends[k] is one unbroken run, both ends included.
// With indexes 0 to 5 visible and 2 and 3 empty, starts is {0, 4} and ends is {1, 5}. Both lists
// stay empty when nothing is visible.
void CZUVIBaseChartImpl::GetSeriesRuns(const CZUVIChartSeries& series, std::vector<int>& starts, std::vector<int>& ends)
{
    starts.clear();
    ends.clear();
    const int first = series.GetFirstVisibleIndex();
    const int last = series.GetLastVisibleIndex();
    if (first > last)
        return;
    // In the other modes empty points do not break the line, so the single run may contain them
    // and the caller has to deal with them.
    if (series.GetEmptyPointMode() != CZUVIChartSeries::EmptyGap)
    {
        starts.push_back(first);
        ends.push_back(last);
        return;
    }
    for (int i = first; i <= last; ++i)
    {
        if (series.IsDataPointEmpty(i))
            continue;
        int end = i;
        while (end < last && !series.IsDataPointEmpty(end + 1))
            ++end;
        starts.push_back(i);
        ends.push_back(end);
        // The point after the run is empty or past the range, so the search can resume behind it.
        i = end;
    }
}

// Moves the rectangle without ever resizing it. An axis is adjusted only if the rectangle fits the
// bounds there or the caller forces it; otherwise an oversized rectangle stays where it is.
void CZUVIBaseChartImpl::FitRectInside(const CZUVIRect& bounds, CZUVIRect& rect, BOOL forceVertical,
                                       BOOL forceHorizontal)
{
    const BOOL horizontal = forceHorizontal || bounds.Width() >= rect.Width();
    if (horizontal && rect.left < bounds.left)
        ImplShift(rect, bounds.left - rect.left, 0.);
    // Runs after the left correction, so the right edge wins when a forced rectangle is too wide:
    // with bounds 0 to 100, -10 to 140 first becomes 0 to 150 and then -50 to 100.
    if (horizontal && rect.right > bounds.right)
        ImplShift(rect, bounds.right - rect.right, 0.);
    const BOOL vertical = forceVertical || bounds.Height() >= rect.Height();
    if (vertical && rect.top < bounds.top)
        ImplShift(rect, 0., bounds.top - rect.top);
    // In the same way, the bottom edge wins for a forced rectangle that is too tall.
    if (vertical && rect.bottom > bounds.bottom)
        ImplShift(rect, 0., bounds.bottom - rect.bottom);
}
