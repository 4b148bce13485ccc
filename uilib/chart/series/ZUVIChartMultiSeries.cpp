// Series of several values per point: the parent that owns one child per further value, and the
// box plot (median, box, whiskers, mean, notch).
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIBaseChartMultiSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartBoxPlotSeries, CZUVIBaseChartMultiSeries)

namespace
{
CZUVIChartValue ValueOrEmpty(double value)
{
    // NaN and infinity become an empty value, so the caller can test IsEmpty instead of handing on
    // a number with no place on an axis.
    return std::isfinite(value) ? CZUVIChartValue(value) : CZUVIChartValue();
}

// A range point: the lower end, and the extent up to the upper end as its second value.
void AddRangePoint(CZUVIChartSeries& series, double low, double high)
{
    // A range with one unknown end counts as missing altogether, and still takes up a point, so
    // that the points after it keep their index.
    if (!std::isfinite(low) || !std::isfinite(high))
    {
        series.AddEmptyDataPoint();
        return;
    }
    // The ends may come in either order: 8 and 3 are stored as the lower end 3 with the extent 5,
    // the same as 3 and 8.
    series.AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(std::min(low, high)), CZUVIChartValue(),
                                                CZUVIChartValue(std::abs(high - low))));
}
}  // namespace

int CZUVIBaseChartMultiSeries::AddChildSeries(CZUVIChartSeries* pChild)
{
    // From here on the parent owns the child and deletes it with itself, so the caller must not.
    // The axes are handed over at once because SetRelatedAxis reaches only the children already in
    // the list. The index returned is the one GetChild takes.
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
    // X is answered from this series alone. For the other components the smallest of its own
    // minimum and those of the visible children wins; a hidden or empty child takes no part, and
    // the result is empty when nobody has a value.
    if (component == 1)
        return result;
    for (const auto& pChild : m_arChildren)
    {
        const CZUVIChartValue child = pChild->IsVisible() ? pChild->GetMinValue(component) : CZUVIChartValue();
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

void CZUVIBaseChartMultiSeries::UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index)
{
    // Empty values widen the range only in the mode that draws them as zero. A value that is not
    // finite is dropped in any mode, since one infinity would stretch the range for good.
    if (!std::isfinite(value.GetValue()) || (value.IsEmpty() && m_nEmptyPointMode != EmptyAsZero))
        return;
    // Grouped series leave the range to the base class and its rules; the rest of this method is
    // the plain version for the others.
    if (m_bGroupedRange)
    {
        CZUVIChartSeries::UpdateMinMaxValues(value, component, index);
        return;
    }
    if (component < 0)
        return;
    // Plainly over this series' own values: the children's ranges join only when asked for.
    const double x = m_bIndexedX && component == 1 ? double(index) : value.GetValue();
    // An empty slot takes the value as it is, so the first value, say 7, becomes both minimum and
    // maximum; a 3 after it moves the minimum to 3 and leaves the maximum at 7.
    const CZUVIChartValue low = GetChartValueAt(m_arMinValues, component);
    const CZUVIChartValue high = GetChartValueAt(m_arMaxValues, component);
    SetChartValueAt(m_arMinValues, component, CZUVIChartValue(low.IsEmpty() ? x : std::min(x, low.GetValue())));
    SetChartValueAt(m_arMaxValues, component, CZUVIChartValue(high.IsEmpty() ? x : std::max(x, high.GetValue())));
    if (component == 1)
        m_bHasXValues = TRUE;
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
    CZUVIChartSeries::SetIndexedX(indexed);
    for (const auto& pChild : m_arChildren)
        pChild->SetIndexedX(indexed);
}

int CZUVIBaseChartMultiSeries::AddEmptyDataPoint(DWORD_PTR userData, const ZUVIChartFormatSeries* pFormat)
{
    // Straight to the point itself: the base would pass through the text overload, which adds
    // to the children as well.
    const int index = CZUVIChartSeries::AddEmptyDataPoint(CString(), userData, pFormat);
    for (const auto& pChild : m_arChildren)
        pChild->AddEmptyDataPoint();
    return index;
}

int CZUVIBaseChartMultiSeries::AddEmptyDataPoint(double x, DWORD_PTR userData, const ZUVIChartFormatSeries* pFormat)
{
    const int index = CZUVIChartSeries::AddEmptyDataPoint(x, userData, pFormat);
    for (const auto& pChild : m_arChildren)
        pChild->AddEmptyDataPoint(x);
    return index;
}

int CZUVIBaseChartMultiSeries::AddEmptyDataPoint(const CString& categoryName, DWORD_PTR userData,
                                                 const ZUVIChartFormatSeries* pFormat)
{
    const int index = CZUVIChartSeries::AddEmptyDataPoint(categoryName, userData, pFormat);
    // The children get a nameless empty point: the category name is kept by this series, and the
    // children only have to stay in step with its indexes.
    for (const auto& pChild : m_arChildren)
        pChild->AddEmptyDataPoint();
    return index;
}

void CZUVIBaseChartMultiSeries::EnableHistoryMode(BOOL enable, int capacity, BOOL circular, BOOL fill, double fillValue)
{
    // The children first: the last series to enable the window becomes the X axis' indexed
    // series, and that must be this one.
    for (const auto& pChild : m_arChildren)
    {
        pChild->EnableHistoryMode(enable, capacity, circular, fill, fillValue);
        // Switched off after enabling the window, so that following new data is left to this
        // series and the children do not each move the shared axes.
        pChild->m_bFollowData = FALSE;
    }
    CZUVIChartSeries::EnableHistoryMode(enable, capacity, circular, fill, fillValue);
}

void CZUVIBaseChartMultiSeries::SetDataPointArraySize(int size)
{
    for (const auto& pChild : m_arChildren)
        pChild->SetDataPointArraySize(size);
    CZUVIChartSeries::SetDataPointArraySize(size);
}

BOOL CZUVIBaseChartMultiSeries::StartAnimation(double duration, int style, int animationType, int component)
{
    BOOL childrenStarted = TRUE;
    // The call stands to the left of the && so that each child is started even after an earlier
    // one has refused. With the operands swapped, the first refusal would leave the remaining
    // children without their animation.
    for (const auto& pChild : m_arChildren)
        childrenStarted = pChild->StartAnimation(duration, style, animationType, component) && childrenStarted;
    // This series starts last, and only when all children did; a series without children depends
    // on its own start alone.
    return childrenStarted && CZUVIChartSeries::StartAnimation(duration, style, animationType, component);
}

CZUVIChartBoxPlotSeries::CZUVIChartBoxPlotSeries(CZUVIChartVisualObject* pChart)
    : CZUVIBaseChartMultiSeries(pChart, 27, 0)
{
    // The order of this list gives the children their indexes, so it must agree with ChildBox,
    // ChildWhiskers, ChildMean and ChildNotch, through which AddBox reaches them. The mean is the
    // one simple series, as it is a single value and not a range.
    for (const int chartType : {TypeRange, TypeRange, TypeSimple, TypeRange})
    {
        // A missing mean or notch leaves a gap, never a value of 0 in the ranges.
        auto* pChild = new CZUVIChartSeries(pChart, 1, chartType);
        pChild->SetEmptyPointMode(EmptyGap, FALSE);
        AddChildSeries(pChild);
    }
    // The median alone is the box series' own value, so the chart type's range rules apply to it.
    m_bGroupedRange = TRUE;
    m_format.m_dataLabel.m_options.m_nPosition = m_nChartType == TypeSimple ? 4 : 3;
}

int CZUVIChartBoxPlotSeries::AddBox(double median, double boxLow, double boxHigh, double whiskerLow, double whiskerHigh,
                                    double mean, double notchLow, double notchHigh)
{
    // Spreads one box over the children: box, whiskers and notch go in as ranges, the mean as a
    // plain value. The median comes last as this series' own point, and its index is what the
    // caller gets back.
    AddRangePoint(*GetChild(ChildBox), boxLow, boxHigh);
    AddRangePoint(*GetChild(ChildWhiskers), whiskerLow, whiskerHigh);
    if (std::isfinite(mean))
        GetChild(ChildMean)->AddDataPoint(mean);
    else
        GetChild(ChildMean)->AddEmptyDataPoint();
    AddRangePoint(*GetChild(ChildNotch), notchLow, notchHigh);
    const CZUVIChartValue value = ValueOrEmpty(median);
    return value.IsEmpty() ? CZUVIChartSeries::AddEmptyDataPoint() : AddDataPoint(median);
}

void CZUVIChartBoxPlotSeries::RecalcClusterSize()
{
    // Cleared first, so that a series without a chart or an X axis ends up with a cluster of size
    // 0.
    m_nClusterSize = 0;
    m_nClusterIndex = 0;
    if (m_pChart == nullptr || m_pXAxis == nullptr)
        return;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const auto* pOther = DYNAMIC_DOWNCAST(CZUVIChartBoxPlotSeries, m_pChart->GetSeries(i, FALSE));
        // Boxes share a place on the axis only with visible box plots of the same X axis that have
        // no placement of their own. DYNAMIC_DOWNCAST gives null for series of another kind, which
        // drops them here too.
        if (pOther == nullptr || !pOther->IsVisible() || pOther->HasCustomPlacement() ||
            !pOther->IsAxisRelated(m_pXAxis))
            continue;
        // The index is the number of members counted before this one, so it has to be taken before
        // the increment: the second of three gets index 1 in a cluster of 3. A series that fails
        // the test above keeps index 0.
        if (pOther == this)
            m_nClusterIndex = m_nClusterSize;
        ++m_nClusterSize;
    }
}
