/*
 * Keeps a window of Y values of fixed length over X positions that stay put. InitWindow sizes and
 * fills both arrays, and the adding methods end in AddValue, which appends at the back and drops
 * the front, so the length stays as set. InitWindow has to run first with a positive capacity,
 * because AddValue refuses values while the window is empty.
 */
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <memory>
#include <numeric>

void CZUVIChartHistoricalLineSeries::InitWindow(int capacity, double fillValue)
{
    const int count = std::max(capacity, 0);
    ResetMinMaxValues();
    m_arLongY.assign(size_t(count), m_bFillWindow ? fillValue : 0.);
    m_arLongY.shrink_to_fit();
    m_arLongX.resize(size_t(count));
    m_arLongX.shrink_to_fit();
    std::iota(m_arLongX.begin(), m_arLongX.end(), 0.);
    m_nCapacity = m_nHistoryCapacity = count;
    if (count > 0)
    {
        UpdateMinMaxValues(CZUVIChartValue(0.), 1, 0);
        // Both ends of X enter the range at once, so a window of 100 spans 0 to 99 before the
        // first value arrives.
        UpdateMinMaxValues(CZUVIChartValue(count - 1.), 1, count - 1);
        if (m_bFillWindow)
            UpdateMinMaxValues(CZUVIChartValue(fillValue), 0, 0);
    }
    if (m_pXAxis != nullptr)
        UpdateHistoryAxes();
}

int CZUVIChartHistoricalLineSeries::AddValue(double y, BOOL redraw)
{
    if (m_arLongY.empty())
        return -1;
    // X keeps standing at 0 .. capacity - 1: the values move under it.
    m_arLongY.push_back(y);
    m_arLongY.pop_front();
    const int index = int(m_arLongY.size()) - 1;
    // The range only widens: values that leave the window keep their part in it.
    UpdateMinMaxValues(CZUVIChartValue(y), 0, index);
    if (m_bFollowData)
        UpdateHistoryAxes();
    if (redraw && m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, TRUE);
    return index;
}

int CZUVIChartHistoricalLineSeries::AddDataPoint(CZUVIChartDataPoint* pPoint)
{
    // The point is only a carrier: its Y is copied, it is deleted on return, and a null or empty
    // one counts as 0.
    const std::unique_ptr<CZUVIChartDataPoint> owned(pPoint);
    const CZUVIChartValue y = owned != nullptr ? owned->GetValue(0) : CZUVIChartValue();
    return AddValue(y.IsEmpty() ? 0. : y.GetValue());
}

void CZUVIChartHistoricalLineSeries::AddDataPointsOptimized(const double* pY, int count, const double*, int,
                                                            const double*, int, BOOL)
{
    for (int i = 0; pY != nullptr && i < count; ++i)
        AddValue(pY[i]);
}

void CZUVIChartHistoricalLineSeries::RemoveAllDataPoints()
{
    InitWindow(m_nCapacity, m_dblInitialValue);
}
