// The scale of an axis: its data range, the number of intervals, the major and minor units, the
// displayed range and the text of its labels.
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// The gap between 1 and the next double. CalcLinearUnits uses it as the smallest major unit, and
// GetDisplayedLabel uses it to recognise units too fine for its usual near-zero limit.
constexpr double kAxisEpsilon = 2.220446049250313e-16;
// Integers of the rounding stay well inside 64 bits.
constexpr double kAxisInt64Safe = 9.0e15;
// Two nice units this close, relative to their size, are the same unit.
constexpr double kSameUnit = 1e-9;

// Steps of a unit counted exactly in a double.
constexpr double kExactSteps = 9007199254740992.;  // 2^53

// The next multiple of the unit above the value with headroom, in doubles: the answer where the
// integer form would leave the 64-bit range. A unit finer than the doubles near the value divides
// every one of them: the next double above the value is the answer there, never an overflow.
double RoundUpInDoubles(double value, double unit, double factor)
{
    // Floor plus one gives a multiple strictly above the value, so a value already on a multiple
    // moves up: 10 with unit 0.5 gives 21 steps, or 10.5.
    const double steps = std::floor(value / unit) + 1.;
    // The negated comparison also catches NaN and infinity, which a plain "greater or equal" test
    // would let through for NaN.
    if (!(std::abs(steps) < kExactSteps))
    {
        // Above the largest finite double comes infinity; the value itself is returned then, so
        // the scale stays finite.
        const double above = std::nextafter(value, std::numeric_limits<double>::infinity());
        return std::isfinite(above) ? above : value;
    }
    double t = steps * unit;
    // Headroom costs at most one more unit: 10.5 is below 10 * 1.06 = 10.6, so the result becomes
    // 11.
    if (t - value * factor < 0.)
        t += unit;
    return t;
}
}  // namespace

// Caps a walk over labels by the axis length: four steps per unit of length, at least 1 and at
// most MaxLabelWalk. A tiny unit on a short axis therefore cannot cause an unbounded loop.
int CZUVIChartAxis::GetLabelWalkLimit() const
{
    const double length = std::abs(GetAxisSize());
    const double limit = std::clamp(length * 4., 1., double(MaxLabelWalk));
    return int(limit);
}

// Returns TRUE if a visible series of this axis has values; minimum and maximum are written in
// that case only. anyLinked is set even when the linked series are empty, which lets CalcDataRange
// tell "no data" from "no series". The point distance is only lowered here, so the caller must
// reset it first.
BOOL CZUVIChartAxis::ScanSeriesRange(double& minimum, double& maximum, BOOL& anyLinked)
{
    BOOL found = FALSE;
    anyLinked = FALSE;
    const int component = GetDimension() == 0 ? 0 : GetDimension() == 1 ? 1 : 2;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsVisible() || !pSeries->IsAxisRelated(this))
            continue;
        anyLinked = TRUE;
        const CZUVIChartValue low = pSeries->GetMinValue(component);
        const CZUVIChartValue high = pSeries->GetMaxValue(component);
        if (low.IsEmpty() || high.IsEmpty())
            continue;
        // The first series with values seeds the range. Merging with the caller's initial 0 would
        // stretch data from 5 to 9 into 0 to 9.
        minimum = found ? std::min(minimum, low.GetValue()) : low.GetValue();
        maximum = found ? std::max(maximum, high.GetValue()) : high.GetValue();
        found = TRUE;
        m_dblMinPointDistance = std::min(m_dblMinPointDistance, pSeries->GetMinXStep());
    }
    return found;
}

// Tries the sources in order: point positions in indexed mode, the chart's own answer, the series
// data, and last the opposite axis. FALSE means that no range of its own was found, which includes
// the case where a scale was copied from the opposite axis; m_bPairedScale marks that one.
BOOL CZUVIChartAxis::CalcDataRange()
{
    if (m_pChart == nullptr || m_pChart->GetVisibleSeriesCount() == 0 || GetPerpendicularAxis() == nullptr)
        return FALSE;
    m_dblMinPointDistance = DBL_MAX;
    if (IsIndexedMode())
    {
        m_dblMinimum = 0.;
        // Positions run from 0 to count - 1. With one point or none both bounds are 0, and
        // CalcMajorMinorUnits then leaves the units alone.
        m_dblMaximum = std::max(m_pIndexedSeries->GetDataPointCount() - 1, 0);
        m_dblMinPointDistance = 1.;
        m_bPairedScale = FALSE;
        return TRUE;
    }
    double minimum = 0., maximum = 0.;
    BOOL anyLinked = FALSE;
    const BOOL found = ScanSeriesRange(minimum, maximum, anyLinked);
    if (anyLinked)
        m_bPairedScale = FALSE;
    // When the chart answers, both bounds are stored even if one is fixed; the series branch below
    // respects the fixed flags.
    if (m_pChart->OnGetAxisRange(this, minimum, maximum))
    {
        m_dblMinimum = minimum;
        m_dblMaximum = maximum;
        return TRUE;
    }
    if (found)
    {
        if (!m_bFixedMinimum)
            m_dblMinimum = minimum;
        if (!m_bFixedMaximum)
            m_dblMaximum = maximum;
        return TRUE;
    }
    // Linked series without values keep the previous bounds; only an axis with no visible linked
    // series borrows the opposite scale.
    if (anyLinked)
        return FALSE;
    const CZUVIChartAxis* pOpposite = GetOppositeAxis();
    if (pOpposite == nullptr)
        return FALSE;
    CopyScaleFromOpposite(*pOpposite);
    return FALSE;
}

// Takes over bounds, units, flags and label format so that both axes show the same scale. The
// paired flag then makes GetMajorIntervalCount ask the opposite axis, until CalcDataRange finds a
// linked series or enters indexed mode.
void CZUVIChartAxis::CopyScaleFromOpposite(const CZUVIChartAxis& opposite)
{
    m_dblMinimum = opposite.m_dblMinimum;
    m_dblMaximum = opposite.m_dblMaximum;
    m_dblMinDisplayedValue = opposite.m_dblMinDisplayedValue;
    m_dblMaxDisplayedValue = opposite.m_dblMaxDisplayedValue;
    m_dblMajorUnit = opposite.m_dblMajorUnit;
    m_dblMinorUnit = opposite.m_dblMinorUnit;
    m_dblMajorUnitStep = opposite.m_dblMajorUnitStep;
    m_bFreeStart = opposite.m_bFreeStart;
    m_nIntervalLimit = opposite.m_nIntervalLimit;
    m_nMajorUnitWidth = opposite.m_nMajorUnitWidth;
    m_nIntervalCount = opposite.m_nIntervalCount;
    // Asks the virtual method rather than reading the field, because an axis kind may override the
    // answer, as the polar angle axis does.
    m_bBetweenTickMarks = opposite.IsDataBetweenTickMarks();
    m_bFixedRange = opposite.m_bFixedRange;
    m_bFixedMinimum = opposite.m_bFixedMinimum;
    m_bFixedMaximum = opposite.m_bFixedMaximum;
    m_bAlignToUnit = opposite.m_bAlignToUnit;
    m_bIsDateAxis = opposite.m_bIsDateAxis;
    m_strLabelFormat = opposite.m_strLabelFormat;
    m_bPairedScale = TRUE;
}

// Returns how many major intervals fit. The sources, in order, are the paired axis, a fixed count,
// a fixed interval width and the label size. The result can be 0 or less on the early paths, so
// CalcMajorMinorUnits raises it to at least 1.
int CZUVIChartAxis::GetMajorIntervalCount(int requested)
{
    if (m_bPairedScale)
    {
        CZUVIChartAxis* pOpposite = GetOppositeAxis();
        // Two axes paired with each other would call back and forth without end, so a paired
        // opposite gives 0.
        return pOpposite == nullptr || pOpposite->m_bPairedScale ? 0 : pOpposite->GetMajorIntervalCount(requested);
    }
    if (m_bFixedCount)
        return m_nFixedIntervalCount;
    // Until labels have been measured, a 16 by 16 placeholder stands in, so that the spacing below
    // is not zero.
    if (m_sizeMaxLabel.cx == 0.)
        m_sizeMaxLabel = CZUVISize(16., 16.);
    const double length = std::abs(GetAxisSize());
    if (m_bFixedIntervalMode)
    {
        const double width = m_nIntervalWidth * (IsVertical() ? m_sizeScaleRatio.cy : m_sizeScaleRatio.cx);
        const int whole = width > 0. ? int(std::min(length / width, double(INT_MAX / 2))) : 0;
        // Whole intervals count all their values, then the rest of the length adds single ones.
        // Length 290, width 60 and 3 values per interval give 4 * 3 = 12, plus 50 / 20 = 2, so 14;
        // without partial intervals the result is 13.
        int count = m_nValuesPerInterval * whole;
        if (m_bStretch)
            return count;
        const int valueWidth = int(width / m_nValuesPerInterval);
        if (valueWidth > 0)
            count += int((length - whole * width) / valueWidth);
        return m_bPartialInterval ? count : count - 1;
    }
    const double spacing = 1.1 * (IsVertical() ? m_sizeMaxLabel.cy : m_sizeMaxLabel.cx);
    // Labels need a tenth more than their size: length 300 with labels 16 high gives 300 / 17.6,
    // so 17 intervals. The cap keeps the conversion to int in range.
    if (requested == -1)
        requested = spacing > 0. ? int(std::min(length / spacing, double(INT_MAX / 2))) : 1;
    const int limit = GetMaxIntervalCount();
    return std::max(1, requested > limit || m_nMajorUnitWidth != 0 ? limit : requested);
}

// Finds the smallest unit of the form 1, 2 or 5 times a power of ten for which count units cover
// the range times factor. Range 47, count 10 and factor 1.05 need 49.35: units of 2 cover 20,
// units of 5 cover 50, so the result is 5. If none of the six multiples suffices, the next power
// of ten is used.
double CZUVIChartAxis::CalcNiceMajorUnit(int count, double range, double factor) const
{
    if (factor == 0. || range <= 0. || !std::isfinite(range))
        return 1.;
    // With a set unit width the unit is an even share of the range and is not rounded to a nice
    // number.
    if (m_nMajorUnitWidth != 0)
        return count > 0 ? range / count : range;
    const double exponent = std::floor(std::log10(range));
    const double power = std::pow(10., exponent);
    const double fraction = std::log10(range) - exponent;
    if (count <= 0)
        return 10. * power;
    static constexpr double multiples[] = {.1, .2, .5, 1., 2., 5.};
    static constexpr double divisors[] = {10., 5., 2., 1., .5, .2};
    for (int i = 0; i < 6; ++i)
    {
        if (std::log10(count / (divisors[i] * factor)) >= fraction)
            return multiples[i] * power;
    }
    return 10. * power;
}

// Lowers the count as long as the nice unit stays the same, so no surplus intervals lie beyond the
// data. For range 47, counts 15 down to 10 all give unit 5, while 9 gives 10, so 15 becomes 10.
int CZUVIChartAxis::FewestIntervalsOfUnit(int count, double range, int floor) const
{
    const double unit = CalcNiceMajorUnit(count, range, 1.05);
    // Nice units lie a factor of two apart at least: only one and the same unit is this close, be it
    // kept at extended precision in a register or rounded in memory.
    const auto same = [unit](double other) { return std::abs(other - unit) <= unit * kSameUnit; };
    while (count > floor && same(CalcNiceMajorUnit(count - 1, range, 1.05)))
        --count;
    return count;
}

// Returns the next multiple of the unit strictly above the value, and one unit more if that falls
// short of value * factor. With unit 20 and factor 1.06, 100 gives 120, but 118 gives 140 because
// 120 is below 125. Log scales and unusable input return the value unchanged.
double CZUVIChartAxis::RoundToMajorUnit(double value, double unit, double factor) const
{
    // The steps below climb by the unit: a unit that is not positive would never get there.
    if (m_bIsLogScale || !(unit > 0.) || !std::isfinite(unit) || !std::isfinite(value) || !std::isfinite(factor))
        return value;
    if (unit == std::floor(unit))
    {
        if (std::abs(value) >= kAxisInt64Safe || unit >= kAxisInt64Safe)
            return value >= 0. ? value + unit : value - unit;
        const int64_t U = int64_t(unit);
        const int64_t V = int64_t(value);
        int64_t t = int64_t(double(int64_t(value / unit)) * unit);
        while (t <= V)
            t += U;
        if (t < int64_t(value * factor + .5))
            t += U;
        return double(t);
    }
    // Scales the unit so that the first digit of its fraction becomes whole, which keeps the climb
    // in exact integers. Value 0.93 with unit 0.2 becomes 9 and 2; the climb from 8 reaches 10,
    // which covers 9 * 1.06, so the result is 1.
    const double multiplier = std::pow(10., std::trunc(std::abs(std::log10(unit - std::floor(unit))) + 1.));
    const double scaledUnit = multiplier * unit;
    const double scaledValue = multiplier * value;
    // A scaled unit below 1 would truncate to 0, and the division and the climbing loop below need
    // a positive step.
    if (!std::isfinite(multiplier) || std::abs(scaledValue) >= kAxisInt64Safe || scaledUnit >= kAxisInt64Safe ||
        scaledUnit < 1.)
        return RoundUpInDoubles(value, unit, factor);
    const int64_t U = int64_t(scaledUnit);
    const int64_t V = int64_t(scaledValue);
    int64_t t = (V / U) * U;
    while (t <= V)
        t += U;
    if (double(t) - double(V) * factor < 0.)
        t += U;
    return double(t) / multiplier;
}

// Uses the major unit as the base when it exceeds 1, so logarithms count major steps: with unit
// 100, 10000 becomes 2. Values of 0 or less are treated as 1 and give 0.
double CZUVIChartAxis::ConvertLog(double value, BOOL toLog) const
{
    const double base = m_dblMajorUnit > 1. ? m_dblMajorUnit : m_dblLogBase;
    if (toLog)
        return std::log(value <= 0. ? 1. : value) / std::log(base);
    return std::pow(base, value);
}

// Needs the bounds from CalcDataRange and a laid-out axis; with zero length or both bounds 0 it
// changes nothing. A requested count of -1 derives the count from the label size, while
// CalcLinearUnits calls back with an explicit, smaller count when labels do not fit.
void CZUVIChartAxis::CalcMajorMinorUnits(CZUVIGraphicsManager* pGM, int requested)
{
    const double length = std::abs(GetAxisSize());
    if (length == 0. || (m_dblMaximum == 0. && m_dblMinimum == 0.))
        return;
    const int intervals = std::max(1, GetMajorIntervalCount(requested));
    m_nIntervalCount = intervals;
    if (m_bFixedMajorUnit)
    {
        // A fixed unit of 0 is replaced by an even share of the data range, or by 1 when that
        // range is empty.
        if (m_dblMajorUnit == 0.)
            m_dblMajorUnit = std::abs(m_dblMaximum - m_dblMinimum) / intervals;
        if (m_dblMajorUnit == 0.)
            m_dblMajorUnit = 1.;
        CalcMinMaxValues(TRUE, 1.06);
        m_bScaleComputed = TRUE;
        if (IsIndexedMode() && m_pIndexedSeries->GetDataPointCount() > 0)
        {
            UpdateScrollRange(0., m_pIndexedSeries->GetDataPointCount() - 1, TRUE);
            return;
        }
        UpdateScrollRange(m_dblMinDisplayedValue, m_dblMaxDisplayedValue, FALSE);
        return;
    }
    if (m_bIsLogScale)
    {
        // The unit must return to the plain base first, because ConvertLog takes it as its base; a
        // unit of 100 from an earlier pass would halve the span measured below for base 10.
        m_dblMajorUnit = m_dblMinorUnit = m_dblLogBase;
        // One minor part per multiple of the base; a huge base would not fit an int, and the walks
        // draw no more than their cap anyway.
        m_nMinorUnitCount = int(std::clamp(m_dblLogBase - 1., 1., double(MaxLabelWalk)));
        CalcMinMaxValues(TRUE, 1.06);
        CalcMaxLabelSize(pGM);
        const double extent = IsVertical() ? m_sizeMaxLabel.cy : m_sizeMaxLabel.cx;
        const double spacing = 1.2 * extent;
        if (spacing > 0.)
        {
            double room = length - extent;
            if (room < 0.)
                room = 1.;
            const double span = ConvertLog(m_dblMaxDisplayedValue, TRUE) - ConvertLog(m_dblMinDisplayedValue, TRUE);
            // Widens the unit to a whole power of the base so that labels fit: a span of 6
            // decades, spacing 24 and room 80 give 1.8, rounded up to 2, so the unit is 100 for
            // base 10.
            const double power = std::max(1., std::ceil(span * spacing / room));
            m_dblMajorUnit = m_dblMinorUnit = std::pow(m_dblLogBase, power);
        }
        m_bScaleComputed = TRUE;
        return;
    }
    CalcLinearUnits(pGM, requested, intervals);
}

void CZUVIChartAxis::CalcLinearUnits(CZUVIGraphicsManager* pGM, int requested, int intervals)
{
    const double range = std::abs(m_dblMaximum - m_dblMinimum);
    double span = range;
    BOOL freeStart = TRUE;
    const BOOL oneSide = (m_dblMaximum > 0. && m_dblMinimum >= 0.) || (m_dblMaximum <= 0. && m_dblMinimum < 0.);
    if (oneSide && !m_bFixedRange && !m_bFreeStart)
    {
        const double farBound = m_dblMaximum > 0. ? m_dblMaximum : std::abs(m_dblMinimum);
        const double nearBound = m_dblMaximum > 0. ? std::abs(m_dblMinimum) : std::abs(m_dblMaximum);
        // Data on one side of zero starts at zero unless it lies far from it compared with its
        // spread. For 90 to 100 the near bound exceeds 83.3, so the start is free. For 82 to 100
        // the nice unit 20 exceeds the range 18, so it is free too. For 50 to 100 neither holds,
        // and the span becomes 100.
        if (!(nearBound > 0.83333 * farBound || (range > 0. && CalcNiceMajorUnit(10, farBound, 1.05) > range)))
        {
            span = farBound;
            freeStart = FALSE;
        }
    }
    double major = CalcNiceMajorUnit(intervals, span, 1.05);
    if (major > span && m_bFixedRange && intervals <= 2)
        major = span;
    if (!m_bFixedIntervalMode && m_nMajorUnitWidth == 0)
        intervals = FewestIntervalsOfUnit(intervals, span, 2);
    const double step = m_dblMajorUnitStep;
    major = std::max(major, step);
    // Raises the unit to a multiple of the required step: major 5 with step 2 becomes 6.
    if (step != 0. && major != step)
        major = (std::floor(major / step) + 1.) * step;
    if (major < kAxisEpsilon && span > kAxisEpsilon)
        major = kAxisEpsilon;
    m_nIntervalCount = intervals;
    m_dblMajorUnit = major;
    m_dblMinorUnit = major / std::max(m_nMinorUnitCount, 1);
    CalcMinMaxValues(freeStart && !m_bFixedMinimum, 1.06);
    CalcMaxLabelSize(pGM);

    // Only the outer call, with -1, thins the labels; the nested calls pass a positive count and
    // skip this block, so the recursion is one level deep.
    if (requested == -1 && intervals > 3 && !m_bFixedIntervalMode && m_nMajorUnitWidth == 0)
    {
        const double extent = IsVertical() ? m_sizeMaxLabel.cy : m_sizeMaxLabel.cx;
        const double spacing = 1.2 * extent;
        const double room = std::abs(GetAxisSize()) - extent;
        int count = m_nIntervalCount;
        // Ten labels with spacing 24 need 239; if the room is 200, the scale is recomputed for
        // nine, and so on. Each pass rewrites the unit, range and label size.
        while (count > 1 && count * spacing - 1. > room)
        {
            CalcMajorMinorUnits(pGM, count - 1);
            // A count that no longer falls, such as a fixed one, would otherwise keep this loop
            // running forever.
            if (m_nIntervalCount >= count)
                break;
            count = m_nIntervalCount;
        }
    }
    if (IsScaleBreakEnabled() && !m_arScaleBreaks.empty())
        CalcSegmentUnits();
    m_bScaleComputed = TRUE;
    UpdateScrollRange(m_dblMinDisplayedValue, m_dblMaxDisplayedValue, FALSE);
}

// Derives the displayed range from the bounds, the interval count and the major unit, so those
// must be set first. The first matching case wins: fixed range, fixed maximum, fixed minimum, log
// scale, then the automatic cases, which add headroom by the factor.
void CZUVIChartAxis::CalcMinMaxValues(BOOL allowNonZeroStart, double factor)
{
    const double D0 = m_dblMinimum, D1 = m_dblMaximum, U = m_dblMajorUnit;
    const int N = std::max(m_nIntervalCount, 1);
    double& low = m_dblMinDisplayedValue;
    double& high = m_dblMaxDisplayedValue;
    if (m_bFixedRange && !m_bFixedIntervalMode)
    {
        low = D0;
        high = D1;
        return;
    }
    if (m_bFixedMaximum)
    {
        high = D1;
        low = D1 - N * U;
        if (!CanShiftScale() && m_bFixedIntervalMode && low < 0.)
        {
            low = 0.;
            high = N * U;
        }
        return;
    }
    if (m_bFixedMinimum)
    {
        low = D0;
        high = D0 + N * U;
        return;
    }
    if (m_bIsLogScale)
    {
        // The top is the next power at or above the data, the bottom one power below the floor of
        // the minimum: with base 10, data from 20 to 5000 shows 1 to 10000.
        high = std::pow(U, std::ceil(ConvertLog(D1, TRUE)));
        low = D0 <= 0. ? 1. : std::pow(U, std::floor(ConvertLog(D0, TRUE)) - 1.);
        return;
    }
    // With few intervals one extra unit takes a large part of the axis, so the headroom shrinks to
    // one percent.
    if (N < 4)
        factor = 1.01;
    if (allowNonZeroStart && m_bFixedMajorUnit)
    {
        if (CanShiftScale())
        {
            const double centre = D0 + (D1 - D0) * .5;
            const double half = (N / 2) * U;
            low = centre - half;
            high = centre + half;
        }
        else
        {
            low = D0;
            high = N * U;
        }
    }
    else if (allowNonZeroStart && D1 > 0. && D0 < 0.)
    {
        // Data crosses zero: the top is rounded and the bottom counted down from it, so zero stays
        // on a grid step. For -30 to 70, unit 20 and 6 intervals, the top is 80 and the bottom
        // -60, which moves up to -40 because -31.8 still fits.
        high = RoundToMajorUnit(D1, U, factor);
        low = high - (N + 1) * U;
        if (D0 * factor > low + U)
            low += U;
    }
    else if (allowNonZeroStart)
    {
        const double farBound = D1 > 0. ? D1 : std::abs(D0);
        const double t = RoundToMajorUnit(farBound, U, factor);
        // Spare intervals below make up for the headroom at the top. Data from 90 to 100 with unit
        // 2 and 6 intervals gets top 104 and bottom 104 - 8 * 2 = 88. Negative data is mirrored,
        // and neither side passes zero.
        const int m = N >= 3 ? N + 2 : N + 1;
        if (D1 > 0.)
        {
            high = t;
            low = std::max(0., high - m * U);
        }
        else
        {
            low = -t;
            high = std::min(0., m * U + low);
        }
    }
    else
    {
        const double farBound = D1 > 0. ? D1 : std::abs(D0);
        const double t = RoundToMajorUnit(farBound, U, factor);
        high = D1 > 0. ? t : 0.;
        low = D1 > 0. ? 0. : -t;
        // The start stays at 0 when the minimum is within three units of it, otherwise it lies two
        // units below the rounded minimum: 50 with unit 10 rounds to 60 and gives 40.
        if (m_bFreeStart && D0 >= 0.)
            low = D0 - U <= 2. * U ? 0. : std::max(0., RoundToMajorUnit(D0, U, 1.04) - 2. * U);
        if (m_bFreeStart && D1 < 0.)
            high = std::abs(D1) - U <= 2. * U ? 0. : std::min(0., RoundToMajorUnit(D1, U, 1.04) + 2. * U);
    }
    if (!CanShiftScale() && m_bFixedIntervalMode && low < 0.)
        low = 0.;
}

// Turns a set unit width into a value by measuring between the start point and a point that far
// along the axis. The offset changes sign for a reversed axis, and the result is raised to the
// unit step as in CalcLinearUnits.
double CZUVIChartAxis::GetMajorUnitForGrid() const
{
    if (m_nMajorUnitWidth == 0)
        return m_dblMajorUnit;
    const double factor = IsVertical() ? m_sizeScaleRatio.cy : m_sizeScaleRatio.cx;
    double offset = m_nMajorUnitWidth * factor * (m_bReversed ? -1. : 1.);
    CZUVIPoint pt = m_ptStart;
    if (IsVertical())
        pt.y -= offset;
    else
        pt.x += offset;
    double value = ValueFromPoint(pt) - ValueFromPoint(m_ptStart);
    const double step = m_dblMajorUnitStep;
    value = std::max(value, step);
    if (step != 0. && value != step)
        value = (std::floor(value / step) + 1.) * step;
    return value;
}

void CZUVIChartAxis::GetLabelFormat(CString& format, double value) const
{
    if (!m_strLabelFormat.IsEmpty() && IsSafeNumberFormat(m_strLabelFormat))
    {
        format = m_strLabelFormat;
        return;
    }
    if (!m_bScaleComputed || m_dblMajorUnit == 0. || value == 0.)
    {
        format = _T("%.f");
        return;
    }
    const double a = std::abs(std::log10(m_dblMajorUnit));
    const double b = std::abs(std::log10(std::abs(value)));
    // Short exponent form is for large or tiny values whose unit is of similar magnitude: 2.5
    // billion with unit 500 million reads 2.5E+09. Other values keep up to nine digits.
    if (b >= 8. && std::abs(b - a) < 6.)
        format = _T("%.3G");
    else if (b == 0.)
        format = _T("%.f");
    else
        format = _T("%.9G");
}

void CZUVIChartAxis::FormatValue(double value, CString& text) const
{
    CString format;
    GetLabelFormat(format, value);
    text.Format(format, value);
    // The runtime writes three exponent digits; labels show two when the first is 0.
    const int exponent = text.FindOneOf(_T("eE"));
    // Five characters from the E on mean a sign and three digits, so 1E+009 becomes 1E+09, while
    // 1E+100 stays.
    if (exponent >= 0 && text.GetLength() - exponent == 5 && text[exponent + 2] == _T('0'))
        text.Delete(exponent + 2);
    // A format the caller set is kept as it is; the default ones read in the user's locale.
    if (m_strLabelFormat.IsEmpty() || !IsSafeNumberFormat(m_strLabelFormat))
        text = GroupDigits(text);
}

// Turns an axis value into label text: a point position is first replaced by that point's X value,
// then dates take their own path, and numbers are divided by the display units and cleared of
// rounding residue before FormatValue.
void CZUVIChartAxis::GetDisplayedLabel(double value, CString& text)
{
    if (IsIndexedMode() && m_pIndexedSeries->HasXValues())
    {
        const CZUVIChartValue x = m_pIndexedSeries->GetDataPointValue(TruncatedChartIndex(value), 1);
        if (x.IsEmpty() || x.GetValue() == 0.)
        {
            text.Empty();
            return;
        }
        value = x.GetValue();
    }
    if (m_bIsDateAxis)
    {
        text.Empty();
        SYSTEMTIME time{};
        if (value == 0. || !VariantTimeToSystemTime(value, &time))
            return;
        TCHAR buffer[128] = {};
        // The label format serves numbers and dates alike; one that passes as a number format is
        // not used as a date picture, and the locale's own date format applies. GetDateFormat
        // requires zero flags when a picture is given.
        const BOOL bPicture = !m_strLabelFormat.IsEmpty() && !IsSafeNumberFormat(m_strLabelFormat);
        const LPCTSTR picture = bPicture ? LPCTSTR(m_strLabelFormat) : nullptr;
        if (GetDateFormat(LOCALE_USER_DEFAULT, picture == nullptr ? LOCALE_NOUSEROVERRIDE : 0, &time, picture, buffer,
                          128) > 0)
            text = buffer;
        return;
    }
    if (m_dblDisplayUnits != 0.)
        value /= m_dblDisplayUnits;
    // Adding fractional steps can leave residue such as 2.8E-17 where zero is meant, and it would
    // be printed as such. For extremely fine units this limit could swallow real values, so the
    // minor unit takes its place.
    const double nearZero = m_dblMajorUnit > kAxisEpsilon ? 6.661338147750939e-16 : m_dblMinorUnit;
    if (std::abs(value) < nearZero && m_dblMajorUnit > 0.)
    {
        if (m_bIsLogScale)
        {
            text.Format(_T("%.2G"), value);
            return;
        }
        if (std::log10(m_dblMajorUnit) > std::log10(std::abs(value)))
            value = 0.;
    }
    FormatValue(value, text);
}
