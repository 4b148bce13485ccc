/*
 * Places and paints box plots in two passes that meet in each point's screen rect. The placing
 * pass takes the category centre from the median's screen point, the width from the axis gap and
 * cluster, and the extent from the whisker child's two points, then stores the rect. The drawing
 * pass skips rects that are still all zero and reads the box edges, notch, whiskers and mean from
 * the child series at the same index. BoxFrame lets one set of sums serve upright and lying boxes,
 * so it must follow the X axis' orientation in both drawing methods. Positions must be calculated
 * before anything is drawn.
 */
#include "uilib/chart/renderers/ZUVIBoxPlotChartImpl.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>

// Lets MFC create the renderer from its runtime class through the default constructor. Such an
// instance has no chart until SetChart gives it one, so the placing and drawing overrides test
// m_pChart.
IMPLEMENT_DYNCREATE(CZUVIBoxPlotChartImpl, CZUVIBarChartImpl)

namespace
{
// The coordinate along the values of a screen point.
double ValueCoordinate(const CZUVIPoint& point, BOOL horizontal)
{
    return horizontal ? point.x : point.y;
}

// True only when the point exists, holds a value that is not empty and has a screen point. DrawBox
// asks this before reading the optional notch and mean, so a category without them still gets its
// box.
BOOL HasValues(const CZUVIChartSeries& series, int index)
{
    const CZUVIChartDataPoint* pPoint = series.GetDataPointAt(index);
    return pPoint != nullptr && !IsAllEmpty(pPoint->GetValues()) && series.GetDataPointScreenPointCount(index) > 0;
}
}  // namespace

void CZUVIBoxPlotChartImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                  CZUVIChartSeries* pSeries)
{
    // Comes before the base pass because placing a point reads the cluster size and index.
    if (auto* pBoxes = DYNAMIC_DOWNCAST(CZUVIChartBoxPlotSeries, pSeries))
        pBoxes->RecalcClusterSize();
    CZUVIBarChartImpl::OnCalcScreenPositions(pGM, plot, pSeries);
}

void CZUVIBoxPlotChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect&,
                                                 CZUVIChartSeries* pSeries, int index)
{
    auto* pBoxes = DYNAMIC_DOWNCAST(CZUVIChartBoxPlotSeries, pSeries);
    if (pPoint == nullptr || pBoxes == nullptr)
        return;
    // Cleared before the checks below, so a point that fails one of them keeps an all-zero rect
    // and OnDrawSeries passes over it instead of painting an old position.
    pBoxes->SetDataPointScreenRect(index, CZUVIRect());
    const CZUVIChartAxis* pX = pBoxes->GetAxis(0);
    const CZUVIChartSeries* pWhiskers = pBoxes->GetChild(CZUVIChartBoxPlotSeries::ChildWhiskers);
    // Both whisker ends are read further down and again in DrawBox, so a point with fewer than two
    // whisker points gets no rect.
    if (m_pChart == nullptr || pX == nullptr || pBoxes->IsDataPointEmpty(index) || pPoint->GetValue(0).IsEmpty() ||
        pWhiskers->GetDataPointScreenPointCount(index) < 2)
        return;
    const BOOL horizontal = pX->IsVertical();
    int n = std::max(pBoxes->GetClusterSize(), 1);
    int k = pBoxes->GetClusterIndex();
    const double unit = GetCategoryWidth(*pX, m_pChart->GetScaleRatio());
    const double divisor = pX->m_nColumnGapPercent + 100. * n;
    // The gap is a percentage of one box's width. With unit 90, gap 100 and two boxes the width is
    // 9000 / 300 = 30: the boxes take 60 and a gap of 30 remains. A divisor of zero or less gives
    // zero width.
    double width = divisor > 0. ? unit * 100. / divisor : 0.;
    if (pBoxes->m_bCustomWidth)
    {
        // A custom width is a share of the category and leaves the cluster: with n = 1 and k = 0
        // the box is centred on the category. 50 percent of a unit of 90 gives 45, from 22.5
        // before the centre to 22.5 after it.
        width = pBoxes->m_nCustomWidthPercent * unit / 100.;
        n = 1;
        k = 0;
    }
    const CZUVIPoint median = pBoxes->GetDataPointScreenPoint(index, 0);
    double along = horizontal ? median.y : median.x;
    if (pBoxes->m_bCustomOffset)
    {
        // 100 percent moves the box's centre by half a category, whatever its place in the
        // cluster. For lying boxes the offset is subtracted, so a positive one moves towards
        // smaller y.
        const double offset = pBoxes->m_nCustomOffsetPercent * (unit / 2.) / 100.;
        along += horizontal ? -(offset + width / 2.) : offset - width / 2.;
    }
    else
        along += k * width - n * width / 2.;
    double nearEdge = along;
    double farEdge = along + width;
    // Overlap matters only between neighbours, so a lone box or one with its own offset keeps its
    // edges. A negative overlap counts as 0; 20 percent of a width of 30 passes 3 as the amount.
    if (!pBoxes->m_bCustomOffset && n > 1)
        WidenByOverlap(nearEdge, farEdge, k, n, std::max(pX->m_nColumnOverlapPercent, 0) / 100. * width / 2.);
    const double low = ValueCoordinate(pWhiskers->GetDataPointScreenPoint(index, 0), horizontal);
    const double high = ValueCoordinate(pWhiskers->GetDataPointScreenPoint(index, 1), horizontal);
    const CZUVIRect rect =
        horizontal ? CZUVIRect(low, nearEdge, high, farEdge) : CZUVIRect(nearEdge, low, farEdge, high);
    // The low value often has the larger y: low at 200 and high at 80 become top 80 and bottom
    // 200. DrawBox relies on this order for a width that is not negative.
    pBoxes->SetDataPointScreenRect(index, Normalized(rect));
}

void CZUVIBoxPlotChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    auto* pBoxes = DYNAMIC_DOWNCAST(CZUVIChartBoxPlotSeries, pSeries);
    const CZUVIChartAxis* pX = pBoxes != nullptr ? pBoxes->GetAxis(0) : nullptr;
    if (pGM == nullptr || m_pChart == nullptr || pX == nullptr)
        return;
    const BoxFrame frame{pX->IsVertical()};
    for (int i = pBoxes->GetFirstVisibleIndex(); i <= pBoxes->GetLastVisibleIndex(); ++i)
    {
        const CZUVIRect rect = pBoxes->GetDataPointScreenRect(i);
        // The four edges are compared rather than the width and height, because a box whose
        // whisker ends coincide has no extent along the values and must still be drawn.
        if ((rect.left != 0. || rect.top != 0. || rect.right != 0. || rect.bottom != 0.) &&
            pBoxes->GetDataPointFormat(i) != nullptr)
            DrawBox(pGM, *pBoxes, i, frame);
    }
}

// Expects what OnDrawSeries has checked: a chart, a graphics manager, a point format and a placed
// rect, which also implies two whisker points. The rect supplies only the extent along the
// category. The painting order matters, since later parts lie over the filled box.
void CZUVIBoxPlotChartImpl::DrawBox(CZUVIGraphicsManager* pGM, CZUVIChartBoxPlotSeries& series, int index,
                                    const BoxFrame& frame)
{
    const BOOL horizontal = frame.horizontal;
    const CZUVIRect rect = series.GetDataPointScreenRect(index);
    // Along the category the box runs from lo to hi; values are read off the children's points.
    const double lo = horizontal ? rect.top : rect.left;
    const double hi = horizontal ? rect.bottom : rect.right;
    const double centre = (lo + hi) / 2.;
    const double boxWidth = hi - lo;
    auto valueOf = [&](const CZUVIChartSeries& source, int n)
    { return ValueCoordinate(source.GetDataPointScreenPoint(index, n), horizontal); };
    const CZUVIChartSeries& box = *series.GetChild(CZUVIChartBoxPlotSeries::ChildBox);
    const CZUVIChartSeries& whiskers = *series.GetChild(CZUVIChartBoxPlotSeries::ChildWhiskers);
    const CZUVIChartSeries& mean = *series.GetChild(CZUVIChartBoxPlotSeries::ChildMean);
    const CZUVIChartSeries& notch = *series.GetChild(CZUVIChartBoxPlotSeries::ChildNotch);
    const BOOL hasBox = box.GetDataPointScreenPointCount(index) >= 2;
    const double median = valueOf(series, 0);
    // Without two box points both edges fall on the median: the box becomes flat and the whiskers
    // run right up to the median line.
    const double q0 = hasBox ? valueOf(box, 0) : median;
    const double q1 = hasBox ? valueOf(box, 1) : median;
    double medianFrom = lo, medianTo = hi;

    if (HasValues(notch, index) && notch.GetDataPointScreenPointCount(index) >= 2 && series.m_nNotchPercent > 0)
    {
        // The depth is cut from each side, and the median line is shortened to match. With a width
        // of 30 and 20 percent it is 6, which leaves a median line of 18.
        const double depth = series.m_nNotchPercent * boxWidth / 100.;
        const double n0 = valueOf(notch, 0);
        const double n1 = valueOf(notch, 1);
        medianFrom = lo + depth;
        medianTo = hi - depth;
        CZUVIPointsArray outline;
        // The corners go round the outline in order, along the hi side from q1 to q0 and back
        // along the lo side. Full width is kept up to n1 and n0 and narrows to the median between
        // them; another order would make the edges cross.
        for (const CZUVIPoint& corner :
             {frame.At(hi, q1), frame.At(hi, n1), frame.At(hi - depth, median), frame.At(hi, n0), frame.At(hi, q0),
              frame.At(lo, q0), frame.At(lo, n0), frame.At(lo + depth, median), frame.At(lo, n1), frame.At(lo, q1)})
            outline.Add(corner);
        CZUVIPolygonGeometry shape(outline, 1);
        m_pChart->OnDrawSeriesGeometry(pGM, shape, &series, index, 8);
    }
    else
    {
        const CZUVIPoint a = frame.At(lo, q0);
        const CZUVIPoint b = frame.At(hi, q1);
        m_pChart->OnDrawSeriesRect(pGM, Normalized(CZUVIRect(a.x, a.y, b.x, b.y)), &series, index, 8);
    }

    const double whiskerLow = valueOf(whiskers, 0);
    const double whiskerHigh = valueOf(whiskers, 1);
    // Drawn after the box, whose fill would otherwise cover it.
    m_pChart->OnDrawSeriesLineOnFill(pGM, frame.At(medianFrom, median), frame.At(medianTo, median), &series, index);
    // Each whisker stops at its box edge, so neither crosses the fill.
    m_pChart->OnDrawSeriesLine(pGM, frame.At(centre, whiskerLow), frame.At(centre, q0), &series, index);
    m_pChart->OnDrawSeriesLine(pGM, frame.At(centre, q1), frame.At(centre, whiskerHigh), &series, index);
    if (series.m_nWhiskerCapPercent > 0)
    {
        // Half the cap's length, laid off on both sides of the centre: 50 percent of a width of 30
        // gives 7.5 each way.
        const double half = series.m_nWhiskerCapPercent * boxWidth / 100. / 2.;
        for (const double end : {whiskerLow, whiskerHigh})
            m_pChart->OnDrawSeriesLine(pGM, frame.At(centre - half, end), frame.At(centre + half, end), &series, index);
    }
    // The mean comes last so that its marker stays visible over the box and the median line.
    if (HasValues(mean, index))
    {
        const ZUVIChartFormatSeries* pFormat = series.GetDataPointFormat(index);
        m_pChart->OnDrawSeriesMarkerOnFill(pGM, frame.At(centre, valueOf(mean, 0)), pFormat->m_marker, &series, index);
    }
}

// Without a chart, a box plot series or its X axis there is no orientation to follow, and the bar
// chart's key is drawn instead. The passed format serves only that case; the figure itself is
// painted from the series and index.
void CZUVIBoxPlotChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                            ZUVIChartFormatSeries& format, CZUVIChartSeries* pSeries, int index)
{
    auto* pBoxes = DYNAMIC_DOWNCAST(CZUVIChartBoxPlotSeries, pSeries);
    const CZUVIChartAxis* pX = pBoxes != nullptr ? pBoxes->GetAxis(0) : nullptr;
    if (m_pChart == nullptr || pX == nullptr)
    {
        CZUVIBarChartImpl::OnDrawLegendKey(pGM, rect, format, pSeries, index);
        return;
    }
    // The figure for upright boxes, turned by a quarter for boxes along a vertical X axis.
    const BoxFrame frame{pX->IsVertical()};
    const double lo = frame.horizontal ? rect.top : rect.left;
    const double hi = frame.horizontal ? rect.bottom : rect.right;
    const double top = frame.horizontal ? rect.right : rect.top;
    const double bottom = frame.horizontal ? rect.left : rect.bottom;
    // For lying boxes top is the right edge and bottom the left, so this is negative and the same
    // sums still hold. A key from 0 to 8 gives -2 and a box from 6 to 2, which Normalized puts in
    // order.
    const double quarter = (bottom - top) / 4.;
    const double centre = (lo + hi) / 2.;
    const double middle = (top + bottom) / 2.;
    const CZUVIPoint a = frame.At(lo, top + quarter);
    const CZUVIPoint b = frame.At(hi, bottom - quarter);
    m_pChart->OnDrawSeriesRect(pGM, Normalized(CZUVIRect(a.x, a.y, b.x, b.y)), pSeries, index, 8);
    m_pChart->OnDrawSeriesLineOnFill(pGM, frame.At(lo, middle), frame.At(hi, middle), pSeries, index);
    m_pChart->OnDrawSeriesLine(pGM, frame.At(centre, bottom), frame.At(centre, top + quarter), pSeries, index);
    m_pChart->OnDrawSeriesLine(pGM, frame.At(centre, bottom - quarter), frame.At(centre, top), pSeries, index);
    if (pBoxes->m_nWhiskerCapPercent < 1)
        return;
    // The caps take the same percentage as in the plot, here of the key's thickness.
    const double half = pBoxes->m_nWhiskerCapPercent * (hi - lo) / 100. / 2.;
    for (const double end : {bottom, top})
        m_pChart->OnDrawSeriesLine(pGM, frame.At(centre - half, end), frame.At(centre + half, end), pSeries, index);
}
