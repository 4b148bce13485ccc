// Values to screen coordinates and back, the displayed range, zoom and scroll.
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

namespace
{
// A screen coordinate that GDI can take: finite and within a few times any display.
double ClampAxisCoordinate(double value)
{
    // NaN has to be caught first: its comparisons are all false, so std::clamp would hand it
    // straight back. Infinities need no such test and end at the bounds.
    if (std::isnan(value))
        return 0.;
    return std::clamp(value, -1.0e7, 1.0e7);
}

// Either extreme of double stands for "no limit", whichever limit holds it. ClearFixedRange puts
// both limits back to these marks.
BOOL IsScrollLimitSet(double limit)
{
    return limit != -DBL_MAX && limit != DBL_MAX;
}
}  // namespace

// The shift is in value units, half a slot. PointFromValue adds it and ValueFromPoint takes it off
// again, so both must keep using this method for a round trip to return the same value.
double CZUVIChartAxis::GetIndexedSlotShift() const
{
    return m_bCentreIndexedSlots && m_bFixedIntervalMode && IsIndexedMode() ? .5 : 0.;
}

// The result is signed. Screen y grows downwards, so a vertical axis is positive when its start
// lies below its end; an axis laid out the other way round gives a negative size, which
// PointFromValue relies on. Callers that need a length take std::abs.
double CZUVIChartAxis::GetAxisSize() const
{
    if (IsMappedInModel())
        return m_dblProjectedLength;
    return IsVertical() ? m_ptStart.y - m_ptEnd.y : m_ptEnd.x - m_ptStart.x;
}

// Interpolates linearly between the displayed bounds. With a displayed range of 0 to 100, a start
// at x 50 and an end at x 250, the value 25 lands at 50 + 25 * 200 / 100 = 100. Values outside the
// range are extrapolated, not cut, up to the clamp on the coordinate. valueIsLinear FALSE means
// that on a log scale the value is already a logarithm.
double CZUVIChartAxis::PointFromValue(double value, BOOL noCategoryShift, BOOL valueIsLinear) const
{
    if (HasScaleBreaks())
        return ClampAxisCoordinate(PointFromValueWithBreaks(value, noCategoryShift));
    double minimum = m_dblMinDisplayedValue;
    double maximum = m_dblMaxDisplayedValue;
    // Zero has no logarithm, so the scale starts at 1 instead. ValueFromPoint and GetValueExtent
    // make the same substitution and have to agree with this one.
    if (m_bIsLogScale && minimum == 0.)
        minimum = 1.;
    if (IsDataBetweenTickMarks() && !noCategoryShift)
        value += .5 * GetCategoryWidth();
    value += GetIndexedSlotShift();
    const BOOL model = IsMappedInModel();
    // In model space the points are not swapped for a reversed axis, so the origin moves to the
    // model end here and the offset is subtracted further down.
    const double start = model          ? GetOwnCoordinate(m_bReversed ? m_ptModelEnd : m_ptModelStart)
                         : IsVertical() ? m_ptStart.y
                                        : m_ptStart.x;
    // In this mode the displayed maximum plays no part: the interval width alone sets the scale.
    // With a width of 10, a ratio of 1 and 2 values per interval, a value 3 above the minimum lies
    // 15 units from the start.
    if (m_bFixedIntervalMode && !m_bStretch && !model)
    {
        const double factor = IsVertical() ? m_sizeScaleRatio.cy : m_sizeScaleRatio.cx;
        const double offset = (value - minimum) * (m_nIntervalWidth * factor / m_nValuesPerInterval);
        return ClampAxisCoordinate(IsVertical() ? start - offset : start + offset);
    }
    // An empty range would divide by zero, so each value falls on the start.
    if (maximum == minimum)
        return start;
    if (m_bIsLogScale)
    {
        // A positive value is brought to the log scale together with the bounds. A linear value of
        // zero or less has no logarithm, so it and the bounds stay linear and it lands before the
        // start. A value that is already a logarithm may well be negative; then just the bounds
        // are converted.
        if (value > 0.)
        {
            if (valueIsLinear)
                value = ConvertLog(value, TRUE);
            minimum = ConvertLog(minimum, TRUE);
            maximum = ConvertLog(maximum, TRUE);
        }
        else if (!valueIsLinear)
        {
            minimum = ConvertLog(minimum, TRUE);
            maximum = ConvertLog(maximum, TRUE);
        }
        // Tested again because the divisions below use the converted bounds, not the ones compared
        // above.
        if (maximum == minimum)
            return start;
    }
    if (model)
    {
        const double length = GetOwnCoordinate(m_ptModelEnd) - GetOwnCoordinate(m_ptModelStart);
        const double offset = (value - minimum) * length / (maximum - minimum);
        return ClampAxisCoordinate(m_bReversed ? start - offset : start + offset);
    }
    const double offset = (value - minimum) * GetAxisSize() / (maximum - minimum);
    return ClampAxisCoordinate(IsVertical() ? start - offset : start + offset);
}

// The key has to hold whatever PointFromValue reads on this path. An input added to the mapping
// but not to the key would let a cache keep outdated coordinates. Scale breaks and model mapping
// depend on state the key does not carry, so they return FALSE and leave the key untouched.
BOOL CZUVIChartAxis::GetMappingKey(ZUVIChartAxisMappingKey& key) const
{
    if (HasScaleBreaks() || IsMappedInModel())
        return FALSE;
    key.minimum = m_dblMinDisplayedValue;
    key.maximum = m_dblMaxDisplayedValue;
    key.logScale = m_bIsLogScale != FALSE;
    key.logBase = m_dblMajorUnit > 1. ? m_dblMajorUnit : m_dblLogBase;
    // Stored as the final half-category shift, just as PointFromValue adds it, so a change of the
    // category width changes the key too.
    key.categoryShift = IsDataBetweenTickMarks() ? .5 * GetCategoryWidth() : 0.;
    key.slotShift = GetIndexedSlotShift();
    key.vertical = IsVertical() != FALSE;
    key.start = key.vertical ? m_ptStart.y : m_ptStart.x;
    key.size = GetAxisSize();
    key.fixedInterval = m_bFixedIntervalMode != FALSE;
    key.stretch = m_bStretch != FALSE;
    key.scaleRatio = key.vertical ? m_sizeScaleRatio.cy : m_sizeScaleRatio.cx;
    key.intervalWidth = m_nIntervalWidth;
    key.valuesPerInterval = m_nValuesPerInterval;
    return TRUE;
}

// The inverse of PointFromValue for an axis on the screen: distance from the start, scaled to
// values, rounded, then moved up by the minimum. On a log scale all of this happens on logarithms
// and the last line converts back, so with base 10 the middle of 1 to 1000 is 10 to the power 1.5,
// about 31.6.
double CZUVIChartAxis::ValueFromPoint(const CZUVIPoint& pt, int rounding) const
{
    if (HasScaleBreaks())
        return ValueFromPointWithBreaks(pt, rounding);
    double minimum = m_dblMinDisplayedValue;
    double maximum = m_dblMaxDisplayedValue;
    double major = m_dblMajorUnit;
    double step = m_dblMajorUnitStep != 0. ? m_dblMajorUnitStep : m_dblMajorUnit;
    if (m_bIsLogScale)
    {
        minimum = ConvertLog(minimum == 0. ? 1. : minimum, TRUE);
        maximum = ConvertLog(maximum, TRUE);
        major = ConvertLog(major, TRUE);
        step = ConvertLog(step, TRUE);
    }
    if (maximum == minimum)
        return 0.;
    const double length = std::abs(GetAxisSize());
    // Measured so that it grows from the start towards the end in all four cases; length is
    // therefore taken without its sign.
    double offset = IsVertical() ? (m_bReversed ? pt.y - m_ptStart.y : m_ptStart.y - pt.y)
                                 : (m_bReversed ? m_ptStart.x - pt.x : pt.x - m_ptStart.x);
    double value = 0.;
    // Undoes the fixed-width scale of PointFromValue. The rounding argument has no effect in this
    // mode.
    if (m_bFixedIntervalMode && !m_bStretch)
    {
        const double factor = IsVertical() ? m_sizeScaleRatio.cy : m_sizeScaleRatio.cx;
        const double width = m_nIntervalWidth * factor / m_nValuesPerInterval;
        value = width > 0. ? offset / width : 0.;
        if (IsDataBetweenTickMarks())
            value -= .5 * GetCategoryWidth();
    }
    else
    {
        if (length == 0.)
            return minimum;
        value = offset * (maximum - minimum) / length;
        if (IsDataBetweenTickMarks())
            value -= .5 * GetCategoryWidth();
        if (major != 0.)
        {
            // Rounding applies to the distance from the minimum, not to the value itself. With a
            // minimum of 5 and a unit of 10, a distance of 13 rounds down to 10 and gives 15, or
            // up to 20 and gives 25.
            if (rounding == RoundDown)
                value = std::trunc(value / major) * major;
            else if (rounding == RoundUp)
                value = (std::trunc(value / major) + 1.) * major;
        }
        // Rounds to the nearest step for distances of zero or more: 13 with a step of 5 gives
        // trunc(2.6 + .5) * 5 = 15.
        if (rounding == RoundStep && step != 0.)
            value = std::trunc(value / step + .5) * step;
    }
    value += minimum - GetIndexedSlotShift();
    return m_bIsLogScale ? ConvertLog(value, FALSE) : value;
}

// Spreads the whole scroll range, not the displayed part, over the axis length. With limits of 0
// and 1000 and a length of 200, an offset of 50 means 250. Without a lower limit there is no full
// range to use, so the displayed one serves.
double CZUVIChartAxis::ValueFromPointInFullRange(const CZUVIPoint& pt, int rounding) const
{
    if (!IsScrollLimitSet(m_dblLowerLimit))
        return ValueFromPoint(pt, rounding);
    const double full = m_dblUpperLimit - m_dblLowerLimit;
    const double length = std::abs(GetAxisSize());
    if (full == 0. || length == 0. || !std::isfinite(full))
        return 0.;
    const double offset = IsVertical() ? (m_bReversed ? pt.y - m_ptStart.y : m_ptStart.y - pt.y)
                                       : (m_bReversed ? m_ptStart.x - pt.x : pt.x - m_ptStart.x);
    double value = offset * full / length;
    if (IsDataBetweenTickMarks())
        value -= .5 * GetCategoryWidth();
    if (m_dblMajorUnit != 0.)
    {
        // An indexed axis rounds down whatever the caller asks for. Elsewhere each mode other than
        // RoundNone and RoundDown goes to the next multiple: 250 with a unit of 100 becomes 300.
        if (IsIndexedMode() || rounding == RoundDown)
            value = std::trunc(value / m_dblMajorUnit) * m_dblMajorUnit;
        else if (rounding != RoundNone)
            value = (std::trunc(value / m_dblMajorUnit) + 1.) * m_dblMajorUnit;
    }
    return value + m_dblLowerLimit;
}

// Gets a length by mapping two values, the minimum and the minimum plus the span, and subtracting.
// On a log scale the result thus holds for the low end of the axis, where a given span is longest.
// An empty or inverted range gives 0.
double CZUVIChartAxis::GetValueExtent(double span) const
{
    double minimum = m_dblMinDisplayedValue;
    if (m_bIsLogScale && minimum == 0.)
        minimum = 1.;
    if (m_dblMaxDisplayedValue <= minimum)
        return 0.;
    // A length between two values: the shift that centres indexed slots moves both ends alike.
    const double from = PointFromValue(minimum, TRUE, TRUE);
    const double point = PointFromValue(std::abs(span) + minimum, TRUE, TRUE);
    return IsVertical() ? from - point : point - from;
}

double CZUVIChartAxis::GetCategoryPixelWidth() const
{
    if (m_dblMajorUnit == 0.)
        return 0.;
    // With no intervals counted yet, the width comes from mapping 0 and one major unit; the shifts
    // are the same for both and cancel out.
    if (m_nIntervalCount == 0)
        return std::abs(PointFromValue(m_dblMajorUnit, FALSE, TRUE) - PointFromValue(0., FALSE, TRUE)) / m_dblMajorUnit;
    const double length = std::abs(GetAxisSize());
    double width = m_nIntervalCount == 1 ? length / m_dblMajorUnit : length / m_nIntervalCount;
    if (m_bIsDateAxis)
        width /= m_dblMajorUnit;
    return width;
}

// The common way to fix both ends; Zoom, Scroll and ScrollTo all end here. Values that are not
// finite are refused before anything changes.
void CZUVIChartAxis::SetFixedDisplayRange(double minimum, double maximum, double majorUnit)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return;
    // The chart is called before the range is widened, ordered and clipped, and before any member
    // is written.
    if (m_pChart != nullptr)
        m_pChart->OnAdjustDisplayRange(this, minimum, maximum);
    // A single value gets some width below it, or the mapping would have no range: 5 to 5 with a
    // minor unit of .5 becomes 4.5 to 5.
    if (minimum == maximum)
        minimum = maximum - (m_dblMinorUnit > 0. ? m_dblMinorUnit : .1);
    if (maximum < minimum)
        std::swap(minimum, maximum);
    // Clipping comes after the swap because each bound is held against one particular limit.
    if (IsScrollEnabled())
    {
        minimum = std::max(minimum, m_dblLowerLimit);
        maximum = std::min(maximum, m_dblUpperLimit);
    }
    if (IsIndexedMode())
        minimum = std::max(std::floor(minimum), 0.);
    m_dblMinimum = minimum;
    m_dblMaximum = maximum;
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = TRUE;
    m_dblMinDisplayedValue = minimum;
    m_dblMaxDisplayedValue = maximum;
    // A majorUnit of 0, which zooming and scrolling pass, keeps the present units and their fixed
    // flag.
    if (majorUnit > 0. && std::isfinite(majorUnit))
    {
        m_bFixedMajorUnit = TRUE;
        m_dblMajorUnit = majorUnit;
        m_dblMinorUnit = majorUnit / std::max(m_nMinorUnitCount, 1);
    }
}

// A user's change is saved first, so that RestoreState can undo it, and stops at the scroll limit.
// A change made by the program instead pushes the limit outwards. The value is not compared with
// the maximum.
void CZUVIChartAxis::SetFixedMinimumDisplayValue(double value, BOOL fromUser)
{
    if (!std::isfinite(value))
        return;
    if (fromUser)
        SaveState();
    if (IsScrollEnabled() && value < m_dblLowerLimit)
    {
        if (fromUser)
            value = m_dblLowerLimit;
        else
            m_dblLowerLimit = value;
    }
    m_dblMinimum = m_dblMinDisplayedValue = value;
    m_bFixedMinimum = TRUE;
    // The range as a whole counts as fixed once both ends are.
    if (m_bFixedMaximum)
        m_bFixedRange = TRUE;
}

// The mirror of SetFixedMinimumDisplayValue; keep the two in step.
void CZUVIChartAxis::SetFixedMaximumDisplayValue(double value, BOOL fromUser)
{
    if (!std::isfinite(value))
        return;
    if (fromUser)
        SaveState();
    if (IsScrollEnabled() && value > m_dblUpperLimit)
    {
        if (fromUser)
            value = m_dblUpperLimit;
        else
            m_dblUpperLimit = value;
    }
    m_dblMaximum = m_dblMaxDisplayedValue = value;
    m_bFixedMaximum = TRUE;
    if (m_bFixedMinimum)
        m_bFixedRange = TRUE;
}

// The first snapshot wins. After several zooms and scrolls it still holds the range from before
// the first of them, so one RestoreState goes all the way back. It has to be called before the
// range is overwritten. Units and scroll limits are not part of it.
void CZUVIChartAxis::SaveState()
{
    if (m_bHasSavedState)
        return;
    m_saved.fixedRange = m_bFixedRange;
    m_saved.fixedMinimum = m_bFixedMinimum;
    m_saved.fixedMaximum = m_bFixedMaximum;
    m_saved.minimum = m_dblMinimum;
    m_saved.maximum = m_dblMaximum;
    m_saved.minDisplayed = m_dblMinDisplayedValue;
    m_saved.maxDisplayed = m_dblMaxDisplayedValue;
    m_saved.intervalWidth = m_nIntervalWidth;
    m_saved.valuesPerInterval = m_nValuesPerInterval;
    m_bHasSavedState = TRUE;
}

void CZUVIChartAxis::RestoreState()
{
    if (!m_bHasSavedState)
        return;
    m_bFixedRange = m_saved.fixedRange;
    m_bFixedMinimum = m_saved.fixedMinimum;
    m_bFixedMaximum = m_saved.fixedMaximum;
    m_dblMinimum = m_saved.minimum;
    m_dblMaximum = m_saved.maximum;
    m_dblMinDisplayedValue = m_saved.minDisplayed;
    m_dblMaxDisplayedValue = m_saved.maxDisplayed;
    m_nIntervalWidth = m_saved.intervalWidth;
    m_nValuesPerInterval = m_saved.valuesPerInterval;
    // Dropping the snapshot lets the next SaveState take a new one and lets UpdateScrollRange
    // widen the limits again.
    m_bHasSavedState = FALSE;
}

// Without replace the limits can just grow: 0 to 10 joined with 5 to 20 gives 0 to 20, and an
// unset limit takes the new bound as it is. While a saved state exists such growth is ignored.
void CZUVIChartAxis::UpdateScrollRange(double a, double b, BOOL replace)
{
    if (replace)
    {
        m_dblLowerLimit = std::min(a, b);
        m_dblUpperLimit = std::max(a, b);
        return;
    }
    if (m_bHasSavedState)
        return;
    const double low = std::min(a, b), high = std::max(a, b);
    m_dblLowerLimit = IsScrollLimitSet(m_dblLowerLimit) ? std::min(m_dblLowerLimit, low) : low;
    m_dblUpperLimit = IsScrollLimitSet(m_dblUpperLimit) ? std::max(m_dblUpperLimit, high) : high;
}

void CZUVIChartAxis::ClearFixedRange()
{
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = FALSE;
    UpdateScrollRange(-DBL_MAX, DBL_MAX, TRUE);
    // Comes last, so a saved state overrides the flags cleared above: an axis that was fixed
    // before the user zoomed is fixed again.
    RestoreState();
}

// A positive step zooms in, a negative one out. The result says whether the request was accepted,
// not whether the range changed.
BOOL CZUVIChartAxis::Zoom(int step, const CZUVIPoint& pt)
{
    if (!IsZoomEnabled() || step == 0)
        return FALSE;
    if (m_bFixedIntervalMode)
    {
        const int before = m_nValuesPerInterval;
        // Fewer values per interval means a closer view: 5 values and a step of 2 leave 3. The
        // upper bound keeps at least one unscaled unit of width for each value.
        m_nValuesPerInterval = std::clamp(m_nValuesPerInterval - step, 1, m_nIntervalWidth);
        if (m_bFixedRange)
            m_bFixedMinimum = m_bFixedRange = FALSE;
        if (before != m_nValuesPerInterval && m_pChart != nullptr)
            m_pChart->OnAxisZoomed(this);
        return TRUE;
    }
    // The displayed range is divided by the factor: a step of 3 gives 3, a step of -4 gives .25
    // and so four times the range. Steps of 1 and -1 would change nothing and count as 2 and .5.
    double factor = step > 0 ? step : 1. / step;
    if (factor == 1.)
        factor = 2.;
    else if (factor == -1.)
        factor = .5;
    factor = std::abs(factor);
    const double range = m_dblMaxDisplayedValue - m_dblMinDisplayedValue;
    if (!IsValueAxis() && range <= 1. && step > 0)
        return FALSE;
    double centre = 0., low = 0.;
    // A point with a zero coordinate counts as no point, and the zoom keeps the middle of the
    // range.
    if (pt.x == 0. || pt.y == 0.)
    {
        centre = m_dblMinDisplayedValue + range / 2.;
        low = centre - (range / 2.) / factor;
    }
    else
    {
        centre = ValueFromPoint(pt);
        // Keeps the value under the point where it is on the screen. Zooming 0 to 100 by 2 around
        // 25 gives 12.5 to 62.5, with 25 still a quarter of the way along.
        low = centre - std::abs(centre - m_dblMinDisplayedValue) / factor;
    }
    double high = low + range / factor;
    const double full = m_dblUpperLimit - m_dblLowerLimit;
    // Refuses an empty range and one too small a part of the scroll range: with 1000 in full and a
    // maximum factor of 100, nothing narrower than 10 is accepted.
    if (high - low <= 0. || (full > high - low && full / (high - low) > m_dblMaxZoomFactor))
        return FALSE;
    if (m_bFixedMajorUnit || !IsValueAxis())
    {
        // Limits zooming out to one minor unit per screen unit: a length of 400, a major unit of
        // 10 and 5 minor units allow a range of 800.
        const double widest = std::abs(GetAxisSize()) * m_dblMajorUnit / std::max(m_nMinorUnitCount, 1);
        if (widest > 0. && high - low > widest)
        {
            low = centre - widest / 2.;
            high = centre + widest / 2.;
        }
    }
    // Slides the range up instead of cutting it, so its width survives: -3 to 7 becomes 0 to 10.
    if (!IsValueAxis() && low < 0. && m_dblLowerLimit >= 0.)
    {
        high -= low;
        low = 0.;
    }
    low = std::max(low, m_dblLowerLimit);
    high = std::min(high, m_dblUpperLimit);
    // Clipping to the limits can leave the bounds equal or crossed; one major unit is then shown
    // next to the limit.
    if (low >= high)
    {
        if (m_dblLowerLimit + m_dblMajorUnit > low)
            high = low + m_dblMajorUnit;
        else
            low = high - m_dblMajorUnit;
    }
    if (IsIndexedMode())
        low = std::max(std::floor(low), 1.);
    // A range that covers the limits on both sides is no zoom any more, so the saved state comes
    // back instead.
    if (low > m_dblLowerLimit || high < m_dblUpperLimit)
    {
        SaveState();
        SetFixedDisplayRange(low, high, 0.);
        if (m_pChart != nullptr)
            m_pChart->OnAxisZoomed(this);
    }
    else
    {
        UnZoom();
    }
    return TRUE;
}

void CZUVIChartAxis::UnZoom()
{
    RestoreState();
    if (m_pChart != nullptr)
        m_pChart->OnAxisZoomed(this);
}

BOOL CZUVIChartAxis::Scroll(double delta, BOOL inValues)
{
    if (!IsScrollEnabled() || !std::isfinite(delta))
        return FALSE;
    if (IsIndexedMode() || m_bFixedIntervalMode)
    {
        // Whole steps, rounded away from zero once half a step is reached: .4 gives 0, .7 gives 1
        // and -1.2 gives -2. This happens before the conversion to values, so it counts major
        // units unless inValues is set.
        if (std::abs(delta) < .5)
            delta = 0.;
        else
            delta = delta > 0. ? std::ceil(delta) : std::floor(delta);
    }
    SaveState();
    if (!inValues)
        delta *= m_dblMajorUnit;
    if (delta < 0.)
    {
        // The movement is shortened, not the range, so the width stays the same at the limits.
        // With 80 to 95 shown and an upper limit of 100, a delta of 10 becomes 5.
        const double room = m_dblMinDisplayedValue - m_dblLowerLimit;
        if (-delta > room)
            delta = -room;
    }
    else if (delta > 0. && m_dblMaxDisplayedValue + delta > m_dblUpperLimit)
    {
        delta = m_dblUpperLimit - m_dblMaxDisplayedValue;
    }
    if (delta == 0.)
        return FALSE;
    SetFixedDisplayRange(m_dblMinDisplayedValue + delta, m_dblMaxDisplayedValue + delta, 0.);
    if (m_pChart != nullptr)
        m_pChart->OnAxisScrolled(this);
    return TRUE;
}

BOOL CZUVIChartAxis::ScrollTo(double centre)
{
    if (!IsScrollEnabled() || !std::isfinite(centre))
        return FALSE;
    SaveState();
    const double range = m_dblMaxDisplayedValue - m_dblMinDisplayedValue;
    double low = centre - range / 2.;
    if (IsIndexedMode() || m_bFixedIntervalMode)
        low = std::floor(low);
    // The lower limit is applied first, then the upper. With limits of 0 and 100, a width of 20
    // and a centre of 95, 85 to 105 moves back to 80 to 100. A width beyond the limits is cut to
    // them.
    low = std::max(low, m_dblLowerLimit);
    double high = low + range;
    if (high > m_dblUpperLimit)
    {
        high = m_dblUpperLimit;
        low = std::max(m_dblUpperLimit - range, m_dblLowerLimit);
    }
    if (low == m_dblMinDisplayedValue && high == m_dblMaxDisplayedValue)
        return FALSE;
    SetFixedDisplayRange(low, high, 0.);
    if (m_pChart != nullptr)
        m_pChart->OnAxisScrolled(this);
    return TRUE;
}

BOOL CZUVIChartAxis::IsZoomed() const
{
    return IsScrollEnabled() && (m_dblMinDisplayedValue > m_dblLowerLimit || m_dblMaxDisplayedValue < m_dblUpperLimit);
}

BOOL CZUVIChartAxis::IsScrollBarVisible() const
{
    // The thumb stays while its grip is dragged, even when it grows over the whole strip.
    if (m_pChart != nullptr && m_pChart->GetGripDragAxis() == this)
        return TRUE;
    if (!IsScrollLimitSet(m_dblLowerLimit) && !IsScrollLimitSet(m_dblUpperLimit))
        return FALSE;
    if (m_dblMinDisplayedValue <= m_dblLowerLimit && m_dblMaxDisplayedValue >= m_dblUpperLimit)
        return FALSE;
    if ((m_pChart != nullptr && m_pChart->IsChart3D()) || HasScaleBreaks() || !m_bShowScrollBar || !IsScrollEnabled())
        return FALSE;
    return TRUE;
}

void CZUVIChartAxis::SetShowScrollBar(BOOL show, BOOL redraw)
{
    if (HasScaleBreaks())
        return;
    m_bShowScrollBar = show;
    // Showing the bar turns scrolling on; hiding it leaves scrolling as it was.
    if (show)
        m_bScrollEnabled = TRUE;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, show && redraw);
}

// The order decides what wins where parts overlap: scale break, title, labels, scroll bar, axis
// line, resize band. A scale break can be hit even on a hidden axis. The resize band is tried
// whatever the flags ask for.
BOOL CZUVIChartAxis::HitTest(const CZUVIPoint& pt, ZUVIChartHitInfo& hit, DWORD flags) const
{
    if ((flags & ZUVIChartHitInfo::HitScaleBreak) != 0 && HitTestScaleBreak(pt, hit))
        return TRUE;
    if (!IsAxisVisible())
        return FALSE;
    if (m_bShowTitle && (flags & ZUVIChartHitInfo::HitAxisTitle) != 0 && m_rectTitle.PtInRect(pt))
    {
        hit.m_nHitType = ZUVIChartHitInfo::HitAxisTitle;
        hit.m_nIndex1 = m_nAxisId;
        return TRUE;
    }
    const BOOL wholeAxis = (flags & ZUVIChartHitInfo::HitAxis) != 0;
    if (!(wholeAxis && HitTestAxisLabels(pt)))
    {
        const DWORD barFlags = ZUVIChartHitInfo::HitScrollBar | ZUVIChartHitInfo::HitScrollThumb;
        if ((flags & barFlags) != 0 && IsScrollBarVisible() && m_rectScrollBar.PtInRect(pt))
        {
            hit.m_nHitType = ZUVIChartHitInfo::HitScrollBar;
            hit.m_nIndex1 = m_nAxisId;
            // The thumb as last drawn: its body (-1) or the grip at its start (0) or end (1).
            if (m_rectThumb.PtInRect(pt))
            {
                hit.m_nHitType = ZUVIChartHitInfo::HitScrollThumb;
                hit.m_nIndex2 = m_rectStartGrip.PtInRect(pt) ? 0 : m_rectEndGrip.PtInRect(pt) ? 1 : -1;
                hit.m_dblGripOffset = GripOffset(pt, hit.m_nIndex2);
            }
            return TRUE;
        }
        if (!(wholeAxis && HitTestAxisLine(pt)))
            return HitTestResizeBand(pt, hit);
    }
    hit.m_nHitType = ZUVIChartHitInfo::HitAxis;
    hit.m_nIndex1 = m_nAxisId;
    return TRUE;
}

// The band just past the end (or before the start) of a split axis that the user drags to resize it.
BOOL CZUVIChartAxis::HitTestResizeBand(const CZUVIPoint& pt, ZUVIChartHitInfo& hit) const
{
    if ((m_dblStartOffset == 0. && m_dblEndOffset == 0.) || m_pChart == nullptr || !m_pChart->m_bAxisResizeAllowed)
        return FALSE;
    const CZUVIRect bounds = GetBoundingRect();
    const double depth = m_nResizeHandleSize;
    const CZUVIRect endBand = IsVertical() ? CZUVIRect(bounds.left, bounds.top - depth, bounds.right, bounds.top)
                                           : CZUVIRect(bounds.right, bounds.top, bounds.right + depth, bounds.bottom);
    const CZUVIRect startBand = IsVertical()
                                    ? CZUVIRect(bounds.left, bounds.bottom, bounds.right, bounds.bottom + depth)
                                    : CZUVIRect(bounds.left - depth, bounds.top, bounds.left, bounds.bottom);
    // 1 is the end side and 0 the start side, and the end wins where both bands hold the point. A
    // side with a zero offset cannot be dragged.
    int side = -1;
    if (m_dblEndOffset != 0. && endBand.PtInRect(pt))
        side = 1;
    else if (m_dblStartOffset != 0. && startBand.PtInRect(pt))
        side = 0;
    if (side < 0)
        return FALSE;
    hit.m_nHitType = ZUVIChartHitInfo::HitAxisResize;
    hit.m_nIndex1 = m_nAxisId;
    hit.m_nExtra = side;
    return TRUE;
}

// Tests the rectangles collected through AddGridRect, major lines first. They have to be cleared
// with ClearGridRects before lines are added anew, or old positions would still be hit.
BOOL CZUVIChartAxis::HitTestGridLines(const CZUVIPoint& pt, ZUVIChartHitInfo& hit) const
{
    for (const BOOL major : {TRUE, FALSE})
    {
        if (!(major ? m_bMajorGrid : m_bMinorGrid))
            continue;
        const std::vector<CZUVIRect>& rects = major ? m_arMajorGridRects : m_arMinorGridRects;
        if (std::any_of(rects.begin(), rects.end(), [&pt](const CZUVIRect& rect) { return rect.PtInRect(pt); }))
        {
            hit.m_nHitType = ZUVIChartHitInfo::HitGridLine;
            hit.m_nIndex1 = m_nAxisId;
            hit.m_nExtra = major ? 1 : 0;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CZUVIChartAxis::HitTestAxisLine(const CZUVIPoint& pt) const
{
    const double tick = GetMajorTickLength();
    if (m_pChart != nullptr && m_pChart->IsChart3D() && std::abs(m_ptEnd.x - m_ptStart.x) > 4. * tick)
    {
        // A 3-D axis runs at a slant: the point must lie within a tick's length of the line.
        const double dx = m_ptEnd.x - m_ptStart.x, dy = m_ptEnd.y - m_ptStart.y;
        // The height of the line at the point's x: from (0, 100) to (200, 50), x 80 gives 100 - 80
        // * 50 / 200 = 80. The width test above keeps dx from being zero.
        const double lineY = m_ptStart.y + (pt.x - m_ptStart.x) * dy / dx;
        return pt.x >= std::min(m_ptStart.x, m_ptEnd.x) && pt.x <= std::max(m_ptStart.x, m_ptEnd.x) &&
               std::abs(pt.y - lineY) < tick;
    }
    return GetAxisBounds(FALSE, TRUE, FALSE).PtInRect(pt);
}

BOOL CZUVIChartAxis::HitTestAxisLabels(const CZUVIPoint& pt) const
{
    return IsLabelsVisible() && GetEffectiveLabelPosition() != 0 && m_rectLabels.PtInRect(pt);
}

BOOL CZUVIChartAxis::CanResize(const CZUVIPoint& delta, BOOL endSide) const
{
    const double length = std::abs(GetAxisSize());
    // Made positive towards the axis end; up is negative in y, hence the sign. A vertical axis of
    // 100 whose end is pulled down by 95 would keep 5, so the answer is FALSE.
    const double along = IsVertical() ? -delta.y : delta.x;
    return (endSide ? length + along : length - along) > 10.;
}

void CZUVIChartAxis::ClearGridRects()
{
    m_arMajorGridRects.clear();
    m_arMinorGridRects.clear();
}

void CZUVIChartAxis::AddGridRect(BOOL major, const CZUVIRect& rect)
{
    (major ? m_arMajorGridRects : m_arMinorGridRects).push_back(rect);
}
