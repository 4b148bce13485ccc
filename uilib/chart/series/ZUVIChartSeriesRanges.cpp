// The value ranges a series contributes to its axes, with stacking.
#include "uilib/chart/series/ZUVIChartSeries.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

// Keeps the lowest and highest value of a series per component, and the span of point indices
// behind them. RecalcMinMaxValues clears both and scans the points that the X axis window lets
// through. Each value passes UpdateMinMaxValues, which picks the rule for the chart type, and ends
// in SimpleWiden, where the bounds are written; long data of the simple type goes there directly
// with its extremes. The stacked rules also read the other series of the chart, so their result
// depends on data this series doesn't own. EnsureStackedRanges therefore rebuilds 100% ranges once
// after each rescan.
CZUVIChartValue CZUVIChartSeries::GetMinValue(int component) const
{
    return GetChartValueAt(m_arMinValues, component);
}

CZUVIChartValue CZUVIChartSeries::GetMaxValue(int component) const
{
    return GetChartValueAt(m_arMaxValues, component);
}

// Empties both bound arrays, so that the next value of a component sets its low and high together.
// With points present the scanned span starts inverted, first at the point count and last at 0,
// until a scan records a real one.
void CZUVIChartSeries::ResetMinMaxValues()
{
    for (int i = 0; i < m_arMinValues.GetSize(); ++i)
        m_arMinValues[i] = CZUVIChartValue();
    for (int i = 0; i < m_arMaxValues.GetSize(); ++i)
        m_arMaxValues[i] = CZUVIChartValue();
    m_nFirstScanned = GetDataPointCount();
    m_nLastScanned = 0;
    m_bHasXValues = FALSE;
    if (m_pErrorBars != nullptr)
        m_pErrorBars->ResetMinMaxValues();
}

// Gate for point values: NaN and infinities are dropped, since one of them would spoil a bound for
// good, and an empty value passes only under EmptyAsZero. The index matters to the stacked and
// range rules, which look up other values of the same point.
void CZUVIChartSeries::UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index)
{
    if (!std::isfinite(value.GetValue()) || (value.IsEmpty() && m_nEmptyPointMode != EmptyAsZero))
        return;
    const double x = value.GetValue();
    switch (m_nChartType)
    {
    case TypeSimple:
        SimpleWiden(x, component, index);
        break;
    case TypeStacked:
        UpdateStacked(x, component, index);
        break;
    case TypeStacked100:
        UpdateStacked100(x, component, index);
        break;
    case TypeRange:
        UpdateRange(x, component, index);
        break;
    }
}

// Stretches one component's bounds to include x and never shrinks them. Into an empty range 5
// gives 5..5, and 3 after it gives 3..5. A negative component is ignored.
void CZUVIChartSeries::SimpleWiden(double x, int component, int index)
{
    if (component < 0)
        return;
    // On an indexed X the position is the value, so whatever the caller passed as x is replaced.
    if (m_bIndexedX && component == 1)
        x = index;
    const CZUVIChartValue low = GetMinValue(component);
    const CZUVIChartValue high = GetMaxValue(component);
    double newLow = low.IsEmpty() || x <= low.GetValue() ? x : low.GetValue();
    double newHigh = high.IsEmpty() || x >= high.GetValue() ? x : high.GetValue();
    // The Y range also covers the error bars; bars without values widen nothing.
    if (component == 0 && m_pErrorBars != nullptr)
    {
        const CZUVIChartValue barsLow = m_pErrorBars->GetMinValue(0);
        const CZUVIChartValue barsHigh = m_pErrorBars->GetMaxValue(0);
        if (!barsLow.IsEmpty() && barsLow.GetValue() <= newLow)
            newLow = barsLow.GetValue();
        if (!barsHigh.IsEmpty() && barsHigh.GetValue() >= newHigh)
            newHigh = barsHigh.GetValue();
    }
    SetChartValueAt(m_arMinValues, component, CZUVIChartValue(newLow));
    SetChartValueAt(m_arMaxValues, component, CZUVIChartValue(newHigh));
    if (component == 1)
        m_bHasXValues = TRUE;
    else if (component == 2)
        m_bHasExtraValues = TRUE;
}

// Doesn't rule out the series itself, so callers have to test for that. The axis test uses this
// series' Y axis: equal group numbers on unrelated axes don't stack together.
BOOL CZUVIChartSeries::IsStackPartner(const CZUVIChartSeries& other) const
{
    return other.IsVisible() && other.IsStacked() && other.m_dwStackGroup == m_dwStackGroup &&
           other.IsAxisRelated(m_pYAxis);
}

// Sums the partners' values at one index, in total and split by sign. Empty values add nothing,
// and all three results are 0 without a chart.
void CZUVIChartSeries::GetStackedValuesOfOthers(int index, double& sum, double& positive, double& negative) const
{
    sum = positive = negative = 0.;
    if (m_pChart == nullptr)
        return;
    const BOOL area3D = m_nCategory == 24;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pOther = m_pChart->GetSeries(i);
        if (pOther == this)
        {
            // A 100% stack needs every other partner and goes on past this series; the other types
            // stop here and so count only the partners in front of it.
            if (m_nChartType == TypeStacked100)
                continue;
            break;
        }
        if (pOther == nullptr || !IsStackPartner(*pOther))
            continue;
        const CZUVIChartValue value = pOther->GetDataPointValue(index, 0);
        if (value.IsEmpty())
            continue;
        // Category 24 stacks magnitudes, so -4 counts as 4 and the negative sum stays 0.
        const double v = area3D ? std::abs(value.GetValue()) : value.GetValue();
        sum += v;
        (v >= 0. ? positive : negative) += v;
    }
}

// One pass gives both what lies below this series and the size of the whole stack. With 10, -20
// and 30 at an index, the third series gets sumBefore -10, positiveBefore 10, negativeBefore -20
// and absoluteTotal 60.
void CZUVIChartSeries::GetStackedValues(int index, double& sumBefore, double& positiveBefore, double& negativeBefore,
                                        double& absoluteTotal) const
{
    sumBefore = positiveBefore = negativeBefore = absoluteTotal = 0.;
    if (m_pChart == nullptr)
        return;
    const BOOL area3D = m_nCategory == 24;
    BOOL before = TRUE;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pOther = m_pChart->GetSeries(i);
        if (pOther == this)
            before = FALSE;
        // The series itself skips the partner test, so its own value is part of the total even
        // while it is hidden.
        if (pOther == nullptr || (pOther != this && !IsStackPartner(*pOther)))
            continue;
        const CZUVIChartValue value = pOther->GetDataPointValue(index, 0);
        if (value.IsEmpty())
            continue;
        const double v = area3D ? std::abs(value.GetValue()) : value.GetValue();
        // The total takes in later series too, so it has to grow before the check that leaves them
        // out of the sums below.
        absoluteTotal += std::abs(v);
        if (!before || pOther == this)
            continue;
        sumBefore += v;
        (v >= 0. ? positiveBefore : negativeBefore) += v;
    }
}

// Every other partner counts, whichever comes first in the chart: the stack's top is the same seen
// from any of its series.
void CZUVIChartSeries::UpdateStacked(double x, int component, int index)
{
    if (m_pYAxis == nullptr)
        return;
    // Only Y values of an existing point stack; X and other components, or a value without a valid
    // index, widen the range as they are.
    if (component != 0 || index < 0 || index >= GetDataPointCount() || m_pChart == nullptr)
    {
        SimpleWiden(x, component, index);
        return;
    }
    double total = 0., positive = 0., negative = 0.;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pOther = m_pChart->GetSeries(i);
        if (pOther == nullptr || pOther == this || !IsStackPartner(*pOther))
            continue;
        const CZUVIChartValue value = pOther->GetDataPointValue(index, 0);
        if (value.IsEmpty())
            continue;
        const double v = m_nCategory == 24 ? std::abs(value.GetValue()) : value.GetValue();
        total += v;
        (v >= 0. ? positive : negative) += v;
    }
    // Bars pile positive and negative values apart, other kinds add them all up. With others at 10
    // and -4, an x of 5 reaches 15 as a bar and 11 otherwise, while a bar of -5 reaches -9.
    double base = total;
    if (IsBarLike())
        base = x < 0. ? negative : positive;
    else if (m_nCategory == 24 && x < 0.)
        x = -x;
    // Both the bare value and the stacked end are entered, so the range holds the series' own
    // value as well as the stack.
    SimpleWiden(x, 0, index);
    SimpleWiden(base + x, 0, index);
}

// Turns the stacked end into a percentage of the summed magnitudes. The total reads this series'
// value from the stored point, so the point must already hold x. With 10, -20 and x = 30 the total
// is 60: a bar ends at (10 + 30) * 100 / 60 = 66.7, other kinds at (-10 + 30) * 100 / 60 = 33.3.
void CZUVIChartSeries::UpdateStacked100(double x, int component, int index)
{
    if (m_pYAxis == nullptr)
        return;
    if (component != 0 || index < 0 || index >= GetDataPointCount() || m_pChart == nullptr)
    {
        SimpleWiden(x, component, index);
        return;
    }
    double before = 0., positive = 0., negative = 0., total = 0.;
    GetStackedValues(index, before, positive, negative, total);
    double percent = 0.;
    // When all values at the index are zero there is nothing to divide by, and the share stays 0.
    if (total != 0.)
    {
        if (IsBarLike())
            percent = ((x < 0. ? negative : positive) + x) * 100. / total;
        else
            percent = (before + (m_nCategory == 24 && x < 0. ? -x : x)) * 100. / total;
    }
    // Zero is entered first so that the baseline stays in range when all shares lie on one side of
    // it.
    SimpleWiden(0., 0, index);
    SimpleWiden(percent, 0, index);
}

// Components 1 and 3 can be offsets from the point's Y: with Y 10 and an offset of 5, the Y range
// is widened to 15. Component 2 and those above 3 add nothing.
void CZUVIChartSeries::UpdateRange(double x, int component, int index)
{
    if (component == 0)
    {
        SimpleWiden(x, 0, index);
        return;
    }
    if (index < 0 || index >= GetDataPointCount() || component == 2 || component > 3)
        return;
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    const double y = pPoint == nullptr ? 0. : pPoint->GetValue(0).GetValue();
    const double top = y + x;
    if (component == 1)
    {
        // Component 1 is a real X only if the point has a non-empty fourth value; otherwise it is
        // the offset itself, goes into the Y range, and the series counts as having no X values.
        if (pPoint == nullptr || pPoint->GetValueCount() < 4 || pPoint->GetValue(3).IsEmpty())
        {
            SimpleWiden(top, 0, index);
            m_bHasXValues = FALSE;
            return;
        }
        SimpleWiden(x, 1, index);
        return;
    }
    SimpleWiden(top, 0, index);
}

// A percentage changes when another series does, so the ranges are rebuilt on demand. The flag has
// to be set after the call, because RecalcMinMaxValues clears it.
void CZUVIChartSeries::EnsureStackedRanges()
{
    if (m_nChartType == TypeStacked100 && !m_bRangeRebuilt)
    {
        RecalcMinMaxValues();
        m_bRangeRebuilt = TRUE;
    }
}

void CZUVIChartSeries::EnterPointRanges(const CZUVIChartDataPoint& point, int index, BOOL adding)
{
    for (int component = 0; component < point.GetValueCount(); ++component)
    {
        // X is left to the scan in RecalcMinMaxValues, which puts the index in its place on an
        // indexed X.
        if (component == 1)
            continue;
        // A new point without a Z has none; a rebuild counts an empty Z as zero under mode 0.
        const CZUVIChartValue value = point.GetValue(component);
        if (value.IsEmpty() && (m_nEmptyPointMode != EmptyAsZero || (adding && component == 2)))
            continue;
        UpdateMinMaxValues(value, component, index);
    }
}

// Long data keeps plain numbers: one pass over each array, without building points.
void CZUVIChartSeries::RecalcLongDataRanges()
{
    // Stacked and range types need the point at each index, so they give up the fast pass and go
    // point by point.
    if (m_nChartType != TypeSimple)
    {
        for (int i = 0; i < GetDataPointCount(); ++i)
        {
            if (const CZUVIChartDataPoint* pPoint = GetDataPointAt(i))
                EnterPointRanges(*pPoint, i, FALSE);
        }
        return;
    }
    auto enter = [this](const CZUVIChartLongValues& values, int component, BOOL emptyAware)
    {
        // The extremes start inverted, so an array without a usable value fails the test below and
        // leaves the range untouched.
        double low = DBL_MAX, high = -DBL_MAX;
        for (const double value : values)
        {
            if (!std::isfinite(value) ||
                (emptyAware && value == m_dblLongEmptyValue && m_nEmptyPointMode != EmptyAsZero))
                continue;
            low = std::min(low, value);
            high = std::max(high, value);
        }
        if (low <= high)
        {
            // The two extremes widen the range as far as every value would. Index 0 is a filler:
            // SimpleWiden reads it only for an indexed X, which doesn't come this way.
            SimpleWiden(low, component, 0);
            SimpleWiden(high, component, 0);
        }
    };
    enter(m_arLongY, 0, TRUE);
    enter(m_arLongSecond, 3, FALSE);
    if (m_bIndexedX)
    {
        // Only the first and last index count here; the zeros are replaced by them, so five points
        // give 0..4.
        SimpleWiden(0., 1, 0);
        SimpleWiden(0., 1, GetDataPointCount() - 1);
    }
    else if (!m_arLongX.empty())
    {
        enter(m_arLongX, 1, FALSE);
    }
}

void CZUVIChartSeries::RecalcMinMaxValues()
{
    // A formula's curve gives the ranges of the series that shows it.
    if (HasOwnPointsFormula())
    {
        m_pFormula->Recalc();
        return;
    }
    const BOOL fixedWidth = m_pXAxis != nullptr && m_pXAxis->IsFixedIntervalMode();
    const BOOL allFixed = m_pXAxis != nullptr && m_pYAxis != nullptr && m_pXAxis->IsFixedDisplayRange() &&
                          m_pYAxis->IsFixedDisplayRange() && (m_pZAxis == nullptr || m_pZAxis->IsFixedDisplayRange());
    // With every axis fixed the data isn't scanned, and the earlier ranges and scanned span stay
    // as they are. A fixed interval mode or X values still force the scan.
    if (!fixedWidth && allFixed && !HasXValues())
        return;
    ResetMinMaxValues();
    m_bRangeRebuilt = FALSE;
    const int count = GetDataPointCount();
    if (IsLongDataMode())
    {
        RecalcLongDataRanges();
        m_nFirstScanned = 0;
        m_nLastScanned = std::max(count - 1, 0);
        return;
    }
    const BOOL follow = m_pXAxis != nullptr && CanFollowAxisRange();
    double lower = -DBL_MAX, upper = DBL_MAX;
    if (follow && m_pXAxis->IsFixedMinimumDisplayValue())
        lower = m_pXAxis->GetMinDisplayedValue();
    if (follow && m_pXAxis->IsFixedMaximumDisplayValue())
        upper = m_pXAxis->GetMaxDisplayedValue();
    // A window narrower than one major unit is widened by a unit on each side, so that nearby
    // points still count: 10..12 with a unit of 5 becomes 5..17.
    if (lower != -DBL_MAX && upper != DBL_MAX && m_pXAxis->GetMajorUnit() > upper - lower)
    {
        lower -= m_pXAxis->GetMajorUnit();
        upper += m_pXAxis->GetMajorUnit();
    }
    int first = 0, last = count - 1;
    // In indexed mode the window picks positions instead of X values, so the value bounds are
    // lifted afterwards. A window of 0..0 is taken as none, and all points are scanned.
    if (follow && m_pXAxis->IsIndexedMode())
    {
        first = std::max(0, TruncatedChartIndex(m_pXAxis->GetMinDisplayedValue()));
        last = std::min(count - 1, TruncatedChartIndex(m_pXAxis->GetMaxDisplayedValue() + 1.));
        if (first == 0 && last == 0)
            last = count - 1;
        lower = -DBL_MAX;
        upper = DBL_MAX;
    }
    int scannedFirst = count, scannedLast = -1, stop = last;
    for (int i = first; i <= last; ++i)
    {
        const CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        CZUVIChartValue x = pPoint->GetValueCount() >= 2 ? pPoint->GetValue(1) : CZUVIChartValue();
        if (m_bIndexedX)
            x = CZUVIChartValue(double(i));
        if (!x.IsEmpty() && x.GetValue() < lower)
            continue;
        // Ending at the first X beyond the window relies on ascending X values: later points are
        // not looked at, even if their X would fit. Points without an X are never cut off by the
        // bounds.
        if (!x.IsEmpty() && x.GetValue() > upper)
        {
            stop = i;
            break;
        }
        if (!x.IsEmpty() && (pPoint->GetValueCount() >= 2 || m_bIndexedX))
            UpdateMinMaxValues(x, 1, i);
        // A point with no values at all gives EnterPointRanges nothing to loop over, so its zero
        // is entered here.
        if (pPoint->GetValueCount() == 0 && m_nEmptyPointMode == EmptyAsZero)
            UpdateMinMaxValues(CZUVIChartValue(0.), 0, i);
        EnterPointRanges(*pPoint, i, FALSE);
        scannedFirst = std::min(scannedFirst, i);
        scannedLast = std::max(scannedLast, i);
    }
    // A stop of -1 says that no upper X bound was in force, which also turns off the extra point
    // at each end.
    RecordScannedRange(scannedFirst, scannedLast, upper != DBL_MAX ? stop : -1, first);
}

// With an upper X bound in force the range reaches one point past each end, so that lines leaving
// the plot stay whole; when nothing was scanned it collapses to where the scan stopped.
void CZUVIChartSeries::RecordScannedRange(int first, int last, int stop, int start)
{
    // Keeps both ends valid: in a series of 100 points a scan of 10..20 under an upper bound is
    // recorded as 9..21, while one of 0..99 stays as it is.
    const int end = std::max(GetDataPointCount() - 1, 0);
    if (last < 0)
    {
        m_nFirstScanned = m_nLastScanned = stop < 0 ? start : std::clamp(stop, 0, end);
        return;
    }
    const int widen = stop < 0 ? 0 : 1;
    m_nFirstScanned = std::max(first - widen, 0);
    m_nLastScanned = std::min(last + widen, end);
}

// Without an X axis, or on a value axis, where positions say nothing about X, the last point is
// the answer. Otherwise two points past the displayed maximum are added, none for an advanced
// formula. An empty series gives -1.
int CZUVIChartSeries::GetLastVisibleIndex() const
{
    const int count = GetDataPointCount();
    if (m_pXAxis == nullptr)
        return count - 1;
    if (m_pXAxis->IsFixedMajorUnit() && m_bIndexedX)
        return std::min(TruncatedChartIndex(m_pXAxis->GetMaxDisplayedValue()), count - 1);
    if (m_pXAxis->IsValueAxis())
        return count - 1;
    const BOOL advanced = m_pFormula != nullptr && m_pFormula->IsKindOf(RUNTIME_CLASS(CZUVIChartAdvancedFormula));
    return std::min(TruncatedChartIndex(m_pXAxis->GetMaxDisplayedValue()) + (advanced ? 0 : 2), count - 1);
}

// Mirrors GetLastVisibleIndex at the lower end, with a margin of one position for an indexed X
// with a fixed major unit and two otherwise, and never goes below 0. It doesn't check the point
// count, so an empty series can still get 0.
int CZUVIChartSeries::GetFirstVisibleIndex() const
{
    if (m_pXAxis == nullptr)
        return 0;
    if (m_pXAxis->IsFixedMajorUnit() && m_bIndexedX)
        return std::max(TruncatedChartIndex(m_pXAxis->GetMinDisplayedValue() - 1.), 0);
    if (m_pXAxis->IsValueAxis())
        return 0;
    return std::max(TruncatedChartIndex(m_pXAxis->GetMinDisplayedValue()) - 2, 0);
}
