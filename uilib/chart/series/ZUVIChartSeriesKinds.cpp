/*
 * Creates the series object that fits a category number and gives several kinds their own
 * behaviour. The factory picks the class, and its constructor passes the category to the base and
 * sets up labels, storage or a history window. Bar series look through the chart's other bar
 * series to find how many share a cluster and which shape a stack has. Error bars hold only their
 * two ends and take the X value and the screen projection from a parent series, so without a
 * parent they report empty values and lay out nothing.
 */
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"

#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/renderers/ZUVILineChartImpl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

// The runtime class data behind these macros is what DYNAMIC_DOWNCAST uses to pick out bar series
// below. The base named here must match the real one: the historical line names the long series,
// so it also passes as one.
IMPLEMENT_DYNCREATE(CZUVIChartLineSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartAreaSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartBarSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartHistogramSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartBubbleSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartLongSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartHistoricalLineSeries, CZUVIChartLongSeries)
IMPLEMENT_DYNCREATE(CZUVIChartErrorBarsSeries, CZUVIChartSeries)

CZUVIChartBubbleSeries::CZUVIChartBubbleSeries(CZUVIChartVisualObject* pChart) : CZUVIChartSeries(pChart, 13)
{
    m_nThemeStyle = GetDefaultThemeStyle();
    // A bubble's label tells its size, just outside its edge.
    ZUVIChartDataLabelOptions& label = m_format.m_dataLabel.m_options;
    label.m_nContent = DataLabelSecondValue;
    label.m_nPosition = 0;
    label.m_dblDistance = 40.;
    label.m_bConnector = FALSE;
}

BOOL CZUVIChartBubbleSeries::IsDataPointInLegend(int index) const
{
    if (!CZUVIChartSeries::IsDataPointInLegend(index))
        return FALSE;
    // With negative values ignored, a bubble of size -3 has no legend entry, while one of size 0
    // or without a size keeps it.
    const CZUVIChartValue size = GetDataPointValue(index, 3);
    return !(IsIgnoreNegativeValues() && !size.IsEmpty() && size.GetValue() < 0.);
}

CZUVIChartLongSeries::CZUVIChartLongSeries(CZUVIChartVisualObject* pChart, int capacity, int growthStep)
    : CZUVIChartLongSeries(pChart, 14, capacity, growthStep)
{
}

// Room is reserved only for the Y values. A negative capacity is raised to 0, because converted to
// size_t it would become a huge number and the reserve would throw.
CZUVIChartLongSeries::CZUVIChartLongSeries(CZUVIChartVisualObject* pChart, int category, int capacity, int growthStep)
    : CZUVIChartSeries(pChart, category)
{
    m_arPoints.SetSize(0, growthStep);
    m_arLongY.reserve(size_t(std::max(capacity, 0)));
}

// Scales the series' own format without visiting any points. The largest label size was measured
// at the old scale, so it is dropped.
void CZUVIChartLongSeries::OnScaleRatioChanged(const CZUVISize& ratio)
{
    m_format.SetScaleRatio(ratio);
    ResetMaxDataLabelSize();
}

CZUVIChartHistoricalLineSeries::CZUVIChartHistoricalLineSeries(CZUVIChartVisualObject* pChart, int capacity,
                                                               double initialValue)
    : CZUVIChartLongSeries(pChart, 15, capacity, GrowthStep), m_nCapacity(capacity), m_dblInitialValue(initialValue)
{
    InitWindow(capacity, initialValue);
}

// One slot per pixel across the desktop: a desktop from 0 to 1920 gives 1920. The fallback covers
// a missing window, a failed call and an empty width, so the result is positive on the measured
// path.
int CZUVIChartHistoricalLineSeries::GetDesktopCapacity()
{
    RECT rect{};
    const HWND hDesktop = ::GetDesktopWindow();
    if (hDesktop == nullptr || !::GetWindowRect(hDesktop, &rect) || rect.right <= rect.left)
        return FallbackCapacity;
    return rect.right - rect.left;
}

// The caller owns the new series. A category without a class of its own gets the base series,
// which keeps the number. Classes that serve several categories are given the number as well, as
// they need it to tell their forms apart.
CZUVIChartSeries* CreateChartSeriesOfCategory(CZUVIChartVisualObject* pChart, int category, int chartType)
{
    switch (category)
    {
    case 1:
    case 23:
        return new CZUVIChartLineSeries(pChart, category, chartType);
    case 11:
    case 24:
        return new CZUVIChartAreaSeries(pChart, category, chartType);
    case 8:
    case 9:
    case 21:
    case 22:
    case 28:
    case 29:
        return new CZUVIChartBarSeries(pChart, category, chartType);
    case 2:
    case 3:
    case 19:
        return new CZUVIChartPieSeries(pChart, category);
    case 17:
    case 18:
    case 26:
        return new CZUVIChartDoughnutSeries(pChart, category);
    case 4:
    case 5:
        return new CZUVIChartPyramidSeries(pChart, category);
    case 6:
    case 7:
        return new CZUVIChartFunnelSeries(pChart, category);
    case 10:
        return new CZUVIChartHistogramSeries(pChart, chartType);
    case 12:
        return new CZUVIChartStockSeries(pChart, 1);
    case 13:
        return new CZUVIChartBubbleSeries(pChart);
    case 14:
        return new CZUVIChartLongSeries(pChart);
    case 15:
        return new CZUVIChartHistoricalLineSeries(pChart, CZUVIChartHistoricalLineSeries::GetDesktopCapacity());
    case 16:
        return new CZUVIChartPolarSeries(pChart);
    case 20:
        return new CZUVIChartTernarySeries(pChart);
    case 25:
        return new CZUVIChartSurfaceSeries(pChart);
    case 27:
        return new CZUVIChartBoxPlotSeries(pChart);
    default:
        return new CZUVIChartSeries(pChart, category, chartType);
    }
}

CZUVIChartErrorBarsSeries::CZUVIChartErrorBarsSeries(CZUVIChartVisualObject* pChart) : CZUVIChartSeries(pChart, 13, 0)
{
    m_nChartType = TypeRange;
}

// The passed value mainly decides whether anything happens at all. For a bar end, the numbers that
// widen the range are read from the point itself, so one call covers both ends.
void CZUVIChartErrorBarsSeries::UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index)
{
    if (!std::isfinite(value.GetValue()) || (value.IsEmpty() && m_nEmptyPointMode != EmptyAsZero))
        return;
    const BOOL ownPoint = index >= 0 && index < GetDataPointCount();
    if ((m_nOptions & (DrawUpper | DrawLower)) == 0 || !ownPoint || component != 0)
    {
        // Components other than the bar ends, and points without bars, follow the parent.
        const CZUVIChartValue parent =
            m_pParentSeries != nullptr ? m_pParentSeries->GetDataPointValue(index, component) : CZUVIChartValue();
        if (!parent.IsEmpty())
            SimpleWiden(parent.GetValue(), component, index);
        return;
    }
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    const CZUVIChartValue lower = pPoint != nullptr ? pPoint->GetValue(0) : CZUVIChartValue();
    const CZUVIChartValue upper = pPoint != nullptr ? pPoint->GetValue(3) : CZUVIChartValue();
    // Both ends widen component 0, as they lie on the Y axis. A point with lower 8 and upper 12
    // makes the range cover 8 to 12. An end that is not drawn must not stretch the axis.
    if ((m_nOptions & DrawLower) != 0 && !lower.IsEmpty())
        SimpleWiden(lower.GetValue(), 0, index);
    if ((m_nOptions & DrawUpper) != 0 && !upper.IsEmpty())
        SimpleWiden(upper.GetValue(), 0, index);
}

CZUVIChartValue CZUVIChartErrorBarsSeries::GetDataPointValue(int index, int component) const
{
    if (m_pParentSeries == nullptr || index < 0 || index >= GetDataPointCount())
        return CZUVIChartValue();
    // Components 0 and 3 are the lower and upper end held here. The others, such as X, come from
    // the parent so that the bars stay on its points.
    if (component == 0 || component == 3)
        return CZUVIChartSeries::GetDataPointValue(index, component);
    return m_pParentSeries->GetDataPointValueForErrorBars(index, component);
}

int CZUVIChartBarSeries::GetDefaultThemeStyle() const
{
    switch (GetCategory())
    {
    case 9:
    case 28:
        return 18;
    case 21:
        return 2;
    case 22:
    case 29:
        return 1;
    default:
        return 17;
    }
}

// Goes by the direction of the X axis rather than by category, so the shadow follows the axes when
// they are flipped.
int CZUVIChartBarSeries::GetBarShadowAngle(const CZUVIChartSeries& series)
{
    const CZUVIChartAxis* pX = series.GetAxis(0);
    return pX != nullptr && pX->IsVertical() ? 280 : 350;
}

// Counts the bars standing side by side at one position on this X axis. The size stays 0 without a
// chart or an axis. Bars that are hidden, placed on their own or stacked differently take no room
// in the cluster.
void CZUVIChartBarSeries::RecalcClusterSize()
{
    m_nClusterSize = 0;
    CZUVIChartVisualObject* pChart = GetChart();
    if (pChart == nullptr || m_pXAxis == nullptr)
        return;
    std::vector<DWORD_PTR> stacks;
    for (int i = 0; i < pChart->GetSeriesCount(TRUE); ++i)
    {
        const auto* pOther = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, pChart->GetSeries(i, FALSE));
        if (pOther == nullptr || !pOther->IsVisible() || pOther->HasCustomPlacement() ||
            pOther->IsStacked() != IsStacked() || !pOther->IsAxisRelated(m_pXAxis))
            continue;
        // Plain bars each take a place, whereas stacked ones share a place per stack group. Four
        // stacked series in groups 1, 1, 2, 2 give 2, and four plain ones give 4.
        if (!IsStacked())
            ++m_nClusterSize;
        else if (std::find(stacks.begin(), stacks.end(), pOther->GetStackGroup()) == stacks.end())
            stacks.push_back(pOther->GetStackGroup());
    }
    if (IsStacked())
        m_nClusterSize = int(stacks.size());
}

int CZUVIChartBarSeries::GetBarShape(BOOL group) const
{
    if (GetChartType() == TypeRange)
        return 0;
    CZUVIChartVisualObject* pChart = GetChart();
    // A shape set on this series wins. Only a stacked series left at 0, when asked for its group,
    // looks at its stack and takes the highest shape number there: with 0, 2 and 1 in one stack,
    // the first reports 2.
    if (!group || !IsStacked() || m_nBarShape != 0 || pChart == nullptr)
        return m_nBarShape;
    int shape = 0;
    for (int i = 0; i < pChart->GetSeriesCount(TRUE); ++i)
    {
        const auto* pOther = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, pChart->GetSeries(i, FALSE));
        if (pOther != nullptr && pOther != this && IsStackedWith(*pOther))
            shape = std::max(shape, pOther->m_nBarShape);
    }
    return shape;
}

void CZUVIChartErrorBarsSeries::OnCalcScreenPoints(CZUVIGraphicsManager*, const CZUVIRect&)
{
    m_arOriginPoints.RemoveAll();
    if (m_pParentSeries == nullptr || m_pXAxis == nullptr || m_pYAxis == nullptr)
        return;
    CZUVIChartValueArray ends, values;
    for (int i = GetFirstVisibleIndex(); i <= GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        // Clears the old points before the test for empty ends, so a bar that has lost both values
        // leaves nothing behind from the previous layout.
        RemoveDataPointScreenPoints(i);
        GetCurrentValues(*pPoint, ends);
        const CZUVIChartValue lower = GetChartValueAt(ends, 0);
        const CZUVIChartValue upper = GetChartValueAt(ends, 3);
        if (lower.IsEmpty() && upper.IsEmpty())
            continue;
        // Both ends at the parent's X; an end without a value keeps a zero point in its slot.
        SetChartValueAt(values, 0, m_pParentSeries->GetDataPointCurrentValueForErrorBars(i, 0));
        SetChartValueAt(values, 1, m_pParentSeries->GetDataPointCurrentValueForErrorBars(i, 1));
        // The origin is projected while component 0 still holds the parent's value. The loop below
        // overwrites that component with each end, and the X set above stays for all three
        // projections.
        m_arOriginPoints.Add(m_pParentSeries->ScreenPointFromValues(values, i));
        SetDataPointScreenPoint(i, 1, CZUVIPoint());
        for (const auto& [end, slot] : {std::pair{lower, 0}, std::pair{upper, 1}})
        {
            if (end.IsEmpty())
                continue;
            SetChartValueAt(values, 0, end);
            SetDataPointScreenPoint(i, slot, m_pParentSeries->ScreenPointFromValues(values, i));
        }
    }
}

// The series keeps ownership, and the returned pointer is good only until the renderer is replaced
// or reset.
CZUVIBaseChartImpl* CZUVIChartErrorBarsSeries::CreateChartImpl()
{
    m_pChartImpl = std::make_unique<CZUVILineChartImpl>(m_pChart);
    return m_pChartImpl.get();
}

// Gives either the current values of the reference point or its stored ones, and takes Y from
// whichever was chosen.
CZUVIChartValue CZUVIChartErrorBarsSeries::GetReferenceY(BOOL current) const
{
    CZUVIChartValueArray values;
    if (current)
        GetCurrentValues(m_referencePoint, values);
    else
        CopyChartValues(values, m_referencePoint.GetValues());
    return GetChartValueAt(values, 0);
}
