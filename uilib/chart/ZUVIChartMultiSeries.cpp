// Series of several values per point: the parent that owns one child per further value, the stock
// series (open, high, low, close) and the box plot (median, box, whiskers, mean, notch).
#include "uilib/chart/ZUVIChartAxis.h"
#include "uilib/chart/ZUVIChartSeriesKinds.h"
#include "uilib/chart/ZUVIChartVisualObject.h"
#include "uilib/chart/ZUVIStockChartImpl.h"

#include <algorithm>
#include <cmath>

// Lets one series stand for several values per point by pairing it with child series that hold the
// further values under the same index. The parent keeps one value itself, the open price or the
// median, and AddStockPoint and AddBox append to parent and children in step. Axis, scale,
// screen-point and empty-point calls run on the parent first and are then handed to the children,
// while the minimum and maximum queries merge the children's ranges back in. The children must
// exist before the first point arrives, which the stock and box plot constructors see to.
IMPLEMENT_DYNCREATE(CZUVIBaseChartMultiSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIBaseChartStockSeries, CZUVIBaseChartMultiSeries)
IMPLEMENT_DYNCREATE(CZUVIChartStockSeries, CZUVIBaseChartStockSeries)
IMPLEMENT_DYNCREATE(CZUVIChartBoxPlotSeries, CZUVIBaseChartMultiSeries)

namespace
{
// NaN and both infinities turn into an empty value.
CZUVIChartValue ValueOrEmpty(double value)
{
    return std::isfinite(value) ? CZUVIChartValue(value) : CZUVIChartValue();
}

// A range point: the lower end, and the extent up to the upper end as its second value.
void AddRangePoint(CZUVIChartSeries& series, double low, double high)
{
    // One end that is not finite voids the whole range, yet an empty point is still appended, so
    // that later points keep the same index as in the sibling series.
    if (!std::isfinite(low) || !std::isfinite(high))
    {
        series.AddEmptyDataPoint();
        return;
    }
    // Swapped ends are accepted: low 5 and high 3 store 3 as the lower end and 2 as the extent.
    series.AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(std::min(low, high)), CZUVIChartValue(),
                                                CZUVIChartValue(std::abs(high - low))));
}
}  // namespace

// Takes ownership through a smart pointer, so the caller must neither delete the child nor add it
// twice. The result is the child's position, 0 for the first; null adds nothing and gives -1.
int CZUVIBaseChartMultiSeries::AddChildSeries(CZUVIChartSeries* pChild)
{
    if (pChild == nullptr)
        return -1;
    pChild->SetParentSeries(this);
    pChild->SetRelatedAxes(m_pXAxis, m_pYAxis, m_pZAxis);
    m_arChildren.emplace_back(pChild);
    return int(m_arChildren.size()) - 1;
}

CZUVIChartSeries* CZUVIBaseChartMultiSeries::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_arChildren[size_t(index)].get() : nullptr;
}

CZUVIChartValue CZUVIBaseChartMultiSeries::GetMinValue(int component) const
{
    CZUVIChartValue result = CZUVIChartSeries::GetMinValue(component);
    // Component 1 is X. The children's points share the parent's X positions by index, so the
    // parent's own range is the answer.
    if (component == 1)
        return result;
    for (const auto& pChild : m_arChildren)
    {
        const CZUVIChartValue child = pChild->IsVisible() ? pChild->GetMinValue(component) : CZUVIChartValue();
        // An empty result gives way to the first child range that is not empty. From a parent
        // minimum of 10 and child minimums of 12, 7 and 9, the result stays 10, drops to 7 and
        // remains there.
        if (!child.IsEmpty() && (result.IsEmpty() || child.GetValue() < result.GetValue()))
            result = child;
    }
    return result;
}

CZUVIChartValue CZUVIBaseChartMultiSeries::GetMaxValue(int component) const
{
    CZUVIChartValue result = CZUVIChartSeries::GetMaxValue(component);
    if (component == 1)
        return result;
    // The highs of a stock series live in a child, so without this merge the Y axis would scale to
    // the open prices alone: opens up to 10 with highs up to 14 must give 14. Hidden children do
    // not count.
    for (const auto& pChild : m_arChildren)
    {
        const CZUVIChartValue child = pChild->IsVisible() ? pChild->GetMaxValue(component) : CZUVIChartValue();
        if (!child.IsEmpty() && (result.IsEmpty() || child.GetValue() > result.GetValue()))
            result = child;
    }
    return result;
}

void CZUVIBaseChartMultiSeries::ResetMinMaxValues()
{
    CZUVIChartSeries::ResetMinMaxValues();
    for (const auto& pChild : m_arChildren)
        pChild->ResetMinMaxValues();
}

void CZUVIBaseChartMultiSeries::RecalcMinMaxValues()
{
    CZUVIChartSeries::RecalcMinMaxValues();
    for (const auto& pChild : m_arChildren)
        pChild->RecalcMinMaxValues();
}

void CZUVIBaseChartMultiSeries::OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    CZUVIChartSeries::OnCalcScreenPoints(pGM, plot);
    for (const auto& pChild : m_arChildren)
        pChild->OnCalcScreenPoints(pGM, plot);
}

void CZUVIBaseChartMultiSeries::OnScaleRatioChanged(const CZUVISize& ratio)
{
    CZUVIChartSeries::OnScaleRatioChanged(ratio);
    for (const auto& pChild : m_arChildren)
        pChild->OnScaleRatioChanged(ratio);
}

void CZUVIBaseChartMultiSeries::SetEmptyPointMode(int mode, BOOL recalc)
{
    CZUVIChartSeries::SetEmptyPointMode(mode, recalc);
    // The children are called even when the parent already has this mode and returns early, since
    // a child may still have another one.
    for (const auto& pChild : m_arChildren)
        pChild->SetEmptyPointMode(mode, recalc);
}

void CZUVIBaseChartMultiSeries::SetRelatedAxis(CZUVIChartAxis* pAxis, int role)
{
    CZUVIChartSeries::SetRelatedAxis(pAxis, role);
    for (const auto& pChild : m_arChildren)
        pChild->SetRelatedAxis(pAxis, role);
}

void CZUVIBaseChartMultiSeries::SetIndexedX(BOOL indexed)
{
    // The parent goes first so that it, and not a child, claims an X axis that has no indexed
    // series yet; the children then find the axis taken.
    CZUVIChartSeries::SetIndexedX(indexed);
    for (const auto& pChild : m_arChildren)
        pChild->SetIndexedX(indexed);
}

// Parent and children get the same size because a point is spread over them by index.
void CZUVIBaseChartMultiSeries::SetDataPointArraySize(int size)
{
    for (const auto& pChild : m_arChildren)
        pChild->SetDataPointArraySize(size);
    CZUVIChartSeries::SetDataPointArraySize(size);
}

CZUVIBaseChartStockSeries::CZUVIBaseChartStockSeries(CZUVIChartVisualObject* pChart, int stockKind, int valueType)
    : CZUVIBaseChartMultiSeries(pChart, 12, TypeSimple), m_nStockKind(stockKind), m_nValueType(valueType)
{
}

// The series owns the renderer and only lends out the pointer. A further call destroys the
// previous renderer, so callers must not hold on to an earlier result.
CZUVIBaseChartImpl* CZUVIBaseChartStockSeries::CreateChartImpl()
{
    // Stock series draw with their own renderer whatever the chart's category.
    m_pChartImpl = std::make_unique<CZUVIStockChartImpl>(m_pChart);
    return m_pChartImpl.get();
}

CZUVIChartStockSeries::CZUVIChartStockSeries(CZUVIChartVisualObject* pChart, int stockKind)
    : CZUVIBaseChartStockSeries(pChart, stockKind)
{
    m_bMain = TRUE;
    m_nValueType = ValueOpen;
    m_nVisiblePoints = 2;
    m_nIntervalWidth = 16;
    m_nIntervalStep = 1;
    // The order fixes the child positions: high is 0, low is 1 and close is 2. AddStockPoint
    // addresses them by these numbers, so both must change together.
    for (const int valueType : {ValueHigh, ValueLow, ValueClose})
    {
        AddChildSeries(new CZUVIBaseChartStockSeries(pChart, stockKind, valueType));
    }
    // Set after the children exist so that the mode reaches them too. There are no points yet,
    // hence no rebuild of the ranges.
    SetEmptyPointMode(EmptyConnect, FALSE);
}

CZUVIBaseChartStockSeries* CZUVIChartStockSeries::GetValueSeries(int valueType) const
{
    if (valueType == ValueOpen)
        return const_cast<CZUVIChartStockSeries*>(this);
    for (const auto& pChild : m_arChildren)
    {
        // The cast is unchecked and holds because the constructor adds only children of this
        // class; a child of another kind must not be added to a stock series.
        auto* pValues = static_cast<CZUVIBaseChartStockSeries*>(pChild.get());
        if (pValues->GetValueType() == valueType)
            return pValues;
    }
    return nullptr;
}

int CZUVIChartStockSeries::AddStockPoint(double open, double high, double low, double close)
{
    const int index = AddDataPoint(open);
    GetChild(0)->AddDataPoint(high);
    GetChild(1)->AddDataPoint(low);
    GetChild(2)->AddDataPoint(close);
    return index;
}

void CZUVIChartStockSeries::RecalcMinMaxValues()
{
    CZUVIBaseChartMultiSeries::RecalcMinMaxValues();
    // Indexed points lie one unit apart, so the smallest X step is 1 once there are two of them.
    // It is set after the base rebuild, which could otherwise overwrite it.
    if (GetDataPointCount() >= 2)
        m_dblMinXStep = 1.;
}

void CZUVIChartStockSeries::SetRelatedAxis(CZUVIChartAxis* pAxis, int role)
{
    CZUVIBaseChartMultiSeries::SetRelatedAxis(pAxis, role);
    if (pAxis == nullptr)
        return;
    if (role == 0)
    {
        // One X position per point, each as wide as the series' interval.
        pAxis->m_bAlignToUnit = FALSE;
        pAxis->m_bShiftAllowed = FALSE;
        pAxis->m_bCentreIndexedSlots = TRUE;
        // Needs the axis that the base call above has just stored, as an indexed series registers
        // itself with its X axis.
        SetIndexedX(TRUE);
        pAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nIntervalStep);
        pAxis->SetStretch(FALSE);
    }
    else if (role == 1)
    {
        // Prices need not start at 0.
        pAxis->m_bFreeStart = TRUE;
        pAxis->m_bScrollEnabled = FALSE;
    }
}

void CZUVIChartStockSeries::OnScaleRatioChanged(const CZUVISize& ratio)
{
    CZUVIBaseChartMultiSeries::OnScaleRatioChanged(ratio);
    m_formatDownArea.SetScaleRatio(ratio);
    m_formatDownLine.m_sizeScaleRatio = ratio;
}

CZUVIChartBoxPlotSeries::CZUVIChartBoxPlotSeries(CZUVIChartVisualObject* pChart)
    : CZUVIBaseChartMultiSeries(pChart, 27, TypeSimple)
{
    // The order must match the Child constants that AddBox uses: box, whiskers and notch are
    // ranges, the mean is a single value.
    for (const int chartType : {TypeRange, TypeRange, TypeSimple, TypeRange})
    {
        // A missing mean or notch leaves a gap, never a value of 0 in the ranges.
        auto* pChild = new CZUVIChartSeries(pChart, 1, chartType);
        pChild->SetEmptyPointMode(EmptyGap, FALSE);
        AddChildSeries(pChild);
    }
    m_format.m_dataLabel.m_options.m_nPosition = 3;
}

// Each call appends exactly one point to each of the four children and one to the parent, empty
// where a number is not finite, so one index names the same box in all five series. The result is
// the parent's index.
int CZUVIChartBoxPlotSeries::AddBox(double median, double boxLow, double boxHigh, double whiskerLow, double whiskerHigh,
                                    double mean, double notchLow, double notchHigh)
{
    AddRangePoint(*GetChild(ChildBox), boxLow, boxHigh);
    AddRangePoint(*GetChild(ChildWhiskers), whiskerLow, whiskerHigh);
    if (std::isfinite(mean))
        GetChild(ChildMean)->AddDataPoint(mean);
    else
        GetChild(ChildMean)->AddEmptyDataPoint();
    AddRangePoint(*GetChild(ChildNotch), notchLow, notchHigh);
    const CZUVIChartValue value = ValueOrEmpty(median);
    return value.IsEmpty() ? AddEmptyDataPoint() : AddDataPoint(median);
}

void CZUVIChartBoxPlotSeries::RecalcClusterSize()
{
    m_nClusterSize = 0;
    m_nClusterIndex = 0;
    if (m_pChart == nullptr || m_pXAxis == nullptr)
        return;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const auto* pOther = DYNAMIC_DOWNCAST(CZUVIChartBoxPlotSeries, m_pChart->GetSeries(i, FALSE));
        if (pOther == nullptr || !pOther->IsVisible() || pOther->HasCustomPlacement() ||
            !pOther->IsAxisRelated(m_pXAxis))
            continue;
        // The index is the number of matching box plots counted before this one. Of three shown on
        // the same X axis, the second gets index 1 and size 3.
        if (pOther == this)
            m_nClusterIndex = m_nClusterSize;
        ++m_nClusterSize;
    }
}
