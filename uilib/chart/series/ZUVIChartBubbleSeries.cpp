// Bubble geometry: each point's centre from its X and Y, its diameter from its size (value
// component 3) relative to the series' largest size.
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <cmath>

namespace
{
constexpr int kBubbleSizeComponent = 3;
// The largest bubble fills this share of the base measure.
constexpr double kBubbleLargestShare = .95;
// The screen points of a bubble: its centre, then its diameter twice.
constexpr int kBubbleCentrePoint = 0;
constexpr int kBubbleDiameterPoint = 1;
}  // namespace

// Sizes enter the range by magnitude, since the diameter is computed from the absolute value:
// sizes -8 and 5 give a maximum of 8. Other components, empty values and indexes out of range go
// to the base class unchanged.
void CZUVIChartBubbleSeries::UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index)
{
    if (component != kBubbleSizeComponent || index < 0 || index >= GetDataPointCount() || value.IsEmpty())
        return CZUVIChartSeries::UpdateMinMaxValues(value, component, index);
    // Ignored negatives must not widen the range, as OnCalcScreenPoints gives them no bubble.
    if (value.GetValue() < 0. && IsIgnoreNegativeValues())
        return;
    CZUVIChartSeries::UpdateMinMaxValues(CZUVIChartValue(std::abs(value.GetValue()), value.m_pAxis), component, index);
}

// The smaller of the two axes' pixel measures. An X width of 80 with major unit 2 gives 40, a Y
// width of 90 with unit 3 gives 30, so the result is 30; a date X axis multiplies by its unit
// instead.
double CZUVIChartBubbleSeries::GetBaseMeasure() const
{
    // A zero major unit would divide by zero; the 0 returned makes the diameters 0.
    if (m_pXAxis == nullptr || m_pYAxis == nullptr || m_pXAxis->GetMajorUnit() == 0. || m_pYAxis->GetMajorUnit() == 0.)
        return 0.;
    const double unitX = m_pXAxis->GetMajorUnit();
    const double mx =
        m_pXAxis->IsDateAxis() ? m_pXAxis->GetCategoryPixelWidth() * unitX : m_pXAxis->GetCategoryPixelWidth() / unitX;
    const double my = m_pYAxis->GetCategoryPixelWidth() / m_pYAxis->GetMajorUnit();
    return my > mx ? mx : my;
}

void CZUVIChartBubbleSeries::OnCalcScreenPoints(CZUVIGraphicsManager*, const CZUVIRect&)
{
    const CZUVIChartValue largest = GetMaxValue(kBubbleSizeComponent);
    const double vmax = largest.IsEmpty() ? 1. : largest.GetValue();
    const double measure = GetBaseMeasure();
    if (m_pChart == nullptr || m_pXAxis == nullptr || m_pYAxis == nullptr || !std::isfinite(measure))
        return;
    // The factor 2 is cancelled by the .5 in the diameter below. With a measure of 40 and a scale
    // of 100 this is 76, and a size half the largest gets a diameter of .5 * 76 * .5 = 19.
    const double sizeBase = measure * 2. * kBubbleLargestShare * m_dblBubbleScale / 100.;
    CZUVIChartValueArray values;
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        // Old points go first, so a point skipped below keeps no outdated bubble.
        RemoveDataPointScreenPoints(i);
        const BOOL animated = !IsAllEmpty(pPoint->GetAnimatedValues());
        CopyChartValues(values, animated ? pPoint->GetAnimatedValues() : pPoint->GetValues());
        if (IsAllEmpty(values))
            continue;
        const CZUVIChartValue size = GetChartValueAt(values, kBubbleSizeComponent);
        if (!size.IsEmpty() && size.GetValue() < 0. && IsIgnoreNegativeValues())
            continue;
        // With no sizes in the series each bubble gets the full diameter; if only this point lacks
        // one, its diameter is 0.
        double factor = largest.IsEmpty() ? 1. : 0.;
        if (!size.IsEmpty() && vmax != 0.)
            factor = std::abs(size.GetValue()) / vmax;
        CZUVIPoint centre;
        BOOL empty = FALSE;
        m_pChart->GetScreenPointFromValues(centre, values, i, empty, this);
        const double diameter = factor * sizeBase * .5;
        // Nothing is stored unless both centre and diameter are usable.
        if (empty || !std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(diameter))
            continue;
        SetDataPointScreenPoint(i, kBubbleCentrePoint, centre);
        SetDataPointScreenPoint(i, kBubbleDiameterPoint, CZUVIPoint(diameter, diameter));
    }
}
