/*
 * Adapts the common axis scaling to three kinds of axis: X places points by category or by value,
 * Y adds percentage ranges and its own interval limits, and Z lines up series in depth.
 * CalcDataRange settles the minimum, maximum and interval limit; the unit and interval methods
 * work from these, and GetDisplayedLabel turns a position into text. Where a kind has no special
 * case, the work goes to CZUVIChartAxis. Category and series positions count from 1, while the
 * label array and series list count from 0. Axes find their partners through chart ids, 0 and 1
 * for the Y pair, 2 and 3 for the X pair.
 */
#include "uilib/chart/axes/ZUVIChartAxisKinds.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIChartAxisX, CZUVIChartAxis)
IMPLEMENT_DYNCREATE(CZUVIChartAxisY, CZUVIChartAxis)
IMPLEMENT_DYNCREATE(CZUVIChartAxisZ, CZUVIChartAxisX)

namespace
{
// Gives value and indexed axes ample room for intervals, and also caps the category interval count
// before it is converted to int.
constexpr int kValueAxisIntervalLimit = 65534;
// Bounds the array, which SetCategoryLabel grows up to whatever index it is given.
constexpr int kMaxCategoryLabels = 65536;

CZUVIChartAxis* ChartAxisById(const CZUVIChartAxis& axis, int id)
{
    return axis.GetChart() == nullptr ? nullptr : axis.GetChart()->GetChartAxis(id);
}
}  // namespace

CZUVIChartAxisX::CZUVIChartAxisX(int axisId, int position, CZUVIChartVisualObject* pChart)
    : CZUVIChartAxis(axisId, position, pChart)
{
    CZUVIChartAxisX::Reset();
}

void CZUVIChartAxisX::Reset()
{
    ApplyReset();
    m_nMinorUnitCount = 2;
    m_nIntervalLimit = 1;
    m_bFixedRange = FALSE;
    m_bBetweenTickMarks = TRUE;
    ResetCategoryFields();
}

// Shared by Reset and ResetScale. Clearing m_bValueUnitsForced lets a crowded axis try one unit
// per category again.
void CZUVIChartAxisX::ResetCategoryFields()
{
    m_arCategoryLabels.RemoveAll();
    m_nCategoryCount = 0;
    m_bHasXValues = FALSE;
    m_bValueUnitsForced = FALSE;
}

void CZUVIChartAxisX::ResetScale()
{
    CZUVIChartAxis::ResetScale();
    ResetCategoryFields();
    // CalcDataRange keeps the larger of the old limit and the new count, so it needs this low
    // starting value.
    m_nIntervalLimit = 1;
    m_bBetweenTickMarks = TRUE;
}

// The log flag takes effect only on a value axis that does not show dates.
BOOL CZUVIChartAxisX::IsLogScale() const
{
    return m_bIsLogScale && IsValueAxis() && !m_bIsDateAxis;
}

// Forced low labels settle the answer alone; otherwise real X values, forced value units or
// indexed mode each rule it out. A TRUE answer costs one extra slot in the range and interval
// counts.
BOOL CZUVIChartAxisX::IsDataBetweenTickMarks() const
{
    return m_bLabelsForcedLow || (m_bBetweenTickMarks && !m_bHasXValues && !m_bValueUnitsForced && !IsIndexedMode());
}

CZUVIChartAxis* CZUVIChartAxisX::GetOppositeAxis() const
{
    return ChartAxisById(*this, m_nPosition == PositionBottom ? 3 : 2);
}

// An axis assigned explicitly wins over the lookup by position; Split passes such an assignment on
// to the new axis.
CZUVIChartAxis* CZUVIChartAxisX::GetPerpendicularAxis() const
{
    if (m_pPerpendicularAxis != nullptr)
        return m_pPerpendicularAxis;
    return ChartAxisById(*this, m_nPosition == PositionTop ? 1 : 0);
}

void CZUVIChartAxisX::GetPerpendicularAxes(CZUVIChartAxis*& pFirst, CZUVIChartAxis*& pSecond) const
{
    pFirst = ChartAxisById(*this, 0);
    pSecond = ChartAxisById(*this, 1);
}

// The index counts from 0, so label 0 belongs to axis value 1. An index outside the limits is
// ignored, and slots skipped while growing stay empty, for which GetDisplayedLabel falls back to
// the base text.
void CZUVIChartAxisX::SetCategoryLabel(int index, const CString& label)
{
    if (index < 0 || index >= kMaxCategoryLabels)
        return;
    if (index >= m_arCategoryLabels.GetSize())
        m_arCategoryLabels.SetSize(index + 1);
    m_arCategoryLabels[index] = label;
}

// A single visible series on this axis that has X values switches the whole axis, category labels
// included, over to values.
void CZUVIChartAxisX::UpdateValueMode()
{
    m_bHasXValues = FALSE;
    if (IsIndexedMode() || m_pChart == nullptr)
        return;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries != nullptr && pSeries->IsVisible() && pSeries->IsAxisRelated(this) && pSeries->HasXValues())
        {
            m_bHasXValues = TRUE;
            return;
        }
    }
}

// Returns TRUE once a visible series uses this axis, even if the base search found no range. With
// series of 5 and 8 points on a category axis and data between tick marks, the category count is
// 8, and the limit rises from 1 to 8 and then 9, as does the maximum if nothing is fixed and no
// data lies higher.
BOOL CZUVIChartAxisX::CalcDataRange()
{
    UpdateValueMode();
    if (!m_bFixedRange)
    {
        // The presets go in before the base search, so a former range does not linger in the
        // limits. Categories start at 1, values at 0; fixed ends stay untouched.
        const double preset = IsValueAxis() ? 0. : 1.;
        if (!m_bFixedMinimum)
            m_dblMinimum = preset;
        if (!m_bFixedMaximum)
            m_dblMaximum = preset;
    }
    const BOOL found = CZUVIChartAxis::CalcDataRange();
    if (found && !IsValueAxis() && !m_bFixedRange && !m_bFixedMinimum)
        m_dblMinimum = std::min(m_dblMinimum, 1.);
    if (m_pChart == nullptr)
        return FALSE;
    m_nCategoryCount = 0;
    BOOL anyLinked = FALSE;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsVisible() || !pSeries->IsAxisRelated(this))
            continue;
        anyLinked = TRUE;
        if (pSeries->IsIndexedX())
        {
            // One indexed series decides the limit and ends the scan, so later series no longer
            // add to the category count.
            m_nIntervalLimit = kValueAxisIntervalLimit;
            break;
        }
        m_nCategoryCount = std::max(m_nCategoryCount, pSeries->GetDataPointCount());
        if (!IsValueAxis() && !m_bFixedRange)
        {
            if (!m_bFixedMaximum)
                m_dblMaximum = std::max(m_dblMaximum, double(pSeries->GetDataPointCount()));
            m_nIntervalLimit = std::max(m_nIntervalLimit, m_nCategoryCount);
        }
        else if (IsValueAxis() && m_nIntervalLimit <= 2)
        {
            m_nIntervalLimit = kValueAxisIntervalLimit;
        }
    }
    if (!anyLinked)
        return FALSE;
    if (IsValueAxis() && m_nIntervalLimit <= 2)
        m_nIntervalLimit = kValueAxisIntervalLimit;
    int count = m_nCategoryCount;
    // Data between tick marks needs one slot more than there are points, while a plain value axis
    // keeps the maximum its data gave.
    if (IsDataBetweenTickMarks())
    {
        ++m_nIntervalLimit;
        count = m_nCategoryCount + 1;
    }
    else if (IsValueAxis())
    {
        return TRUE;
    }
    if (!m_bFixedMaximum)
        m_dblMaximum = std::max(m_dblMaximum, double(count));
    return TRUE;
}

// Tests run from the strongest setting to the weakest: a fixed count, forced value units, a zoomed
// date axis, the base count, and finally the number of categories. For a zoomed date axis, a
// displayed span of 30 with points 7 apart gives trunc(30 / 7) = 4 intervals.
int CZUVIChartAxisX::GetMajorIntervalCount(int requested)
{
    if (m_bFixedCount)
        return m_nFixedIntervalCount;
    if (m_bValueUnitsForced && !m_bFixedIntervalMode)
        return CZUVIChartAxis::GetMajorIntervalCount(requested);
    const int count = CZUVIChartAxis::GetMajorIntervalCount(requested);
    const BOOL fewerThanCategories = count < m_nCategoryCount;
    // A zoomed date axis shows one interval per point distance.
    if (m_bIsDateAxis && fewerThanCategories && m_bHasSavedState && HasKnownPointDistance() &&
        (m_bFixedRange || m_bFixedMinimum || m_bFixedMaximum))
        return int(std::clamp(std::trunc((m_dblMaxDisplayedValue - m_dblMinDisplayedValue) / m_dblMinPointDistance), 0.,
                              double(GetLabelWalkLimit())));
    // A date axis whose base count falls short of its categories passes the first test and gets
    // one interval per category, unless its scale is paired, its unit is fixed or it has a saved
    // state.
    if (((!fewerThanCategories || !m_bIsDateAxis) && IsValueAxis()) || m_bPairedScale || m_bFixedMajorUnit ||
        m_bHasSavedState)
        return count;
    return IsDataBetweenTickMarks() ? m_nCategoryCount + 1 : m_nCategoryCount;
}

// Zero and DBL_MAX both count as unknown. GetMajorIntervalCount divides by the distance and relies
// on this check.
BOOL CZUVIChartAxisX::HasKnownPointDistance() const
{
    return m_dblMinPointDistance > 0. && m_dblMinPointDistance != DBL_MAX;
}

// Dates step by the closest distance of two points, and a point's distance is left free before
// the first and after the last point.
void CZUVIChartAxisX::CalcDateUnits(CZUVIGraphicsManager* pGM, int requested)
{
    // The ends are kept before the base call, so the margin below is measured from the data and
    // not from limits that call may have adjusted.
    const double dataMinimum = m_dblMinimum, dataMaximum = m_dblMaximum;
    CZUVIChartAxis::CalcMajorMinorUnits(pGM, requested);
    // With a preset step, or without a known distance, the result of the base call stands.
    if (m_dblMajorUnitStep != 0. || m_dblMinPointDistance == DBL_MAX)
        return;
    if (m_dblMinPointDistance != 0.)
        m_dblMajorUnit = m_dblMinPointDistance;
    // Counted again because the major unit may just have changed.
    m_nIntervalCount = GetMajorIntervalCount(requested);
    m_dblMinorUnit = m_dblMajorUnit / std::max(m_nMinorUnitCount, 1);
    // Data from 10 to 20 with a unit of 2 is shown from 8 to 22. A fixed end gets no margin.
    if (!m_bFixedRange && !m_bFixedMinimum)
        m_dblMinDisplayedValue = m_dblMinimum = dataMinimum - m_dblMajorUnit;
    if (!m_bFixedRange && !m_bFixedMaximum)
        m_dblMaxDisplayedValue = m_dblMaximum = dataMaximum + m_dblMajorUnit;
    UpdateScrollRange(m_dblMinimum, m_dblMaximum, FALSE);
}

// Dates go to CalcDateUnits, and value, indexed or fixed scales to the base class. What remains is
// a plain category axis, which gets one major unit per category unless it is too crowded.
void CZUVIChartAxisX::CalcMajorMinorUnits(CZUVIGraphicsManager* pGM, int requested)
{
    if (m_bIsDateAxis && !m_bFixedMajorUnit && !IsIndexedMode())
    {
        CalcDateUnits(pGM, requested);
        return;
    }
    if ((IsValueAxis() || m_bIsDateAxis || m_bFixedMajorUnit || m_bFixedIntervalMode) && !IsIndexedMode())
    {
        CZUVIChartAxis::CalcMajorMinorUnits(pGM, requested);
        return;
    }
    if (IsIndexedMode() || m_bFixedIntervalMode)
    {
        CZUVIChartAxis::CalcMajorMinorUnits(pGM, requested);
        return;
    }
    CalcMaxLabelSize(pGM);
    m_dblMajorUnit = 1.;
    m_dblMinorUnit = 1. / std::max(m_nMinorUnitCount, 1);
    m_dblMinDisplayedValue = m_dblMinimum;
    m_dblMaxDisplayedValue = m_dblMaximum;
    m_nIntervalCount = int(std::clamp(m_dblMaximum - m_dblMinimum, 0., double(kValueAxisIntervalLimit)));
    const CZUVIRect bounds = GetBoundingRect();
    if (!bounds.IsRectEmpty() && m_pChart != nullptr && !m_pChart->IsChart3D())
    {
        const double extent = IsVertical() ? bounds.Height() : bounds.Width();
        // With 600 pixels, a span above 300 is too dense for a unit per category. The flag goes up
        // before the base call, so that GetMajorIntervalCount already gives the base count, and it
        // stays up until the category fields are reset.
        if (m_dblMaximum - m_dblMinimum > std::trunc(.5 * std::abs(extent)))
        {
            m_bValueUnitsForced = TRUE;
            CZUVIChartAxis::CalcMajorMinorUnits(pGM, requested);
            return;
        }
    }
    UpdateScrollRange(m_dblMinDisplayedValue, m_dblMaxDisplayedValue, FALSE);
    m_bScaleComputed = TRUE;
}

// Only a category axis with labels of its own and no sample label is measured here. Width and
// height are maximised separately: labels of 40 x 12 and 25 x 24 give 40 x 24. A hidden axis, or
// label position 0, leaves the size at zero.
void CZUVIChartAxisX::CalcMaxLabelSize(CZUVIGraphicsManager* pGM)
{
    if (!m_strSampleLabel.IsEmpty() || m_arCategoryLabels.IsEmpty() || IsValueAxis())
    {
        CZUVIChartAxis::CalcMaxLabelSize(pGM);
        return;
    }
    m_sizeMaxLabel = CZUVISize();
    if (m_pChart == nullptr || !IsAxisVisible() || GetEffectiveLabelPosition() == 0)
        return;
    for (int i = 0; i < m_arCategoryLabels.GetSize(); ++i)
    {
        if (m_arCategoryLabels[i].IsEmpty())
            continue;
        const CZUVISize size = m_pChart->CalcAxisLabelSize(pGM, this, i, m_arCategoryLabels[i]);
        m_sizeMaxLabel.cx = std::max(m_sizeMaxLabel.cx, size.cx);
        m_sizeMaxLabel.cy = std::max(m_sizeMaxLabel.cy, size.cy);
    }
}

// The chart is asked first and can supply the text itself. Otherwise the value is rounded to the
// nearest category, so 2.6 becomes 3 and reads array element 2.
void CZUVIChartAxisX::GetDisplayedLabel(double value, CString& text)
{
    text.Empty();
    if (m_pChart != nullptr && m_pChart->OnGetDisplayedLabel(this, value, text))
        return;
    if (!m_arCategoryLabels.IsEmpty() && !m_bHasXValues)
    {
        const double rounded = std::floor(value + .5);
        // The range is tested while the number is still a double, so a huge value is never
        // converted to int. Empty or absent labels get the base text for the rounded value.
        if (rounded >= 1. && rounded <= m_arCategoryLabels.GetSize() && !m_arCategoryLabels[int(rounded) - 1].IsEmpty())
        {
            text = m_arCategoryLabels[int(rounded) - 1];
            return;
        }
        CZUVIChartAxis::GetDisplayedLabel(rounded, text);
        return;
    }
    CZUVIChartAxis::GetDisplayedLabel(value, text);
}

CZUVIChartAxisY::CZUVIChartAxisY(int axisId, int position, CZUVIChartVisualObject* pChart)
    : CZUVIChartAxis(axisId, position, pChart)
{
    CZUVIChartAxisY::Reset();
}

void CZUVIChartAxisY::Reset()
{
    ApplyReset();
    m_nMinorUnitCount = 5;
    // GetMaxIntervalCount falls back on this limit when neither a unit width nor a unit step is
    // set.
    m_nIntervalLimit = 9;
}

CZUVIChartAxis* CZUVIChartAxisY::GetOppositeAxis() const
{
    return ChartAxisById(*this, m_nPosition == PositionLeft ? 1 : 0);
}

CZUVIChartAxis* CZUVIChartAxisY::GetPerpendicularAxis() const
{
    if (m_pPerpendicularAxis != nullptr)
        return m_pPerpendicularAxis;
    return ChartAxisById(*this, m_nPosition == PositionRight ? 3 : 2);
}

void CZUVIChartAxisY::GetPerpendicularAxes(CZUVIChartAxis*& pFirst, CZUVIChartAxis*& pSecond) const
{
    pFirst = ChartAxisById(*this, 2);
    pSecond = ChartAxisById(*this, 3);
}

// One visible series of chart type 3 on this axis is enough to treat the range as percentages;
// without one the base range is used unchanged.
BOOL CZUVIChartAxisY::CalcDataRange()
{
    BOOL hundredPercent = FALSE;
    for (int i = 0; m_pChart != nullptr && i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries != nullptr && pSeries->IsVisible() && pSeries->IsAxisRelated(this) && pSeries->GetChartType() == 3)
            hundredPercent = TRUE;
    }
    if (!hundredPercent)
        return CZUVIChartAxis::CalcDataRange();
    // Limits pinned by an earlier run must be released before the base search, or new data could
    // not move them.
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = FALSE;
    UpdateScrollRange(-DBL_MAX, DBL_MAX, TRUE);
    RestoreState();
    if (!CZUVIChartAxis::CalcDataRange())
        return FALSE;
    constexpr double top = 100.00000011920929;
    // A maximum of 96 is pinned to 100, while 75 stays. The bound lies a hair above 100 so that a
    // sum pushed just past it by rounding still snaps; negative ranges mirror this at -100.
    if (m_dblMaximum > 80. && m_dblMaximum < top)
        SetFixedMaximumDisplayValue(100., FALSE);
    if (m_dblMinimum > -top && m_dblMinimum < -80.)
        SetFixedMinimumDisplayValue(-100., FALSE);
    // Pins a minimum that is zero apart from rounding to exactly 0.
    if (std::abs(m_dblMinimum) < 1.1920928955078125e-07)
        SetFixedMinimumDisplayValue(0., FALSE);
    return TRUE;
}

int CZUVIChartAxisY::GetMajorIntervalCount(int requested)
{
    if (m_bFixedMajorUnit && m_dblMajorUnit != 0.)
    {
        // A range of 0 to 100 with a fixed unit of 20 gives 5 + 2 = 7. The clamp keeps a tiny unit
        // from producing an endless walk over labels.
        const double count = std::trunc(std::abs(m_dblMaximum - m_dblMinimum) / m_dblMajorUnit) + 2.;
        return int(std::clamp(count, 1., double(GetLabelWalkLimit())));
    }
    return CZUVIChartAxis::GetMajorIntervalCount(requested);
}

// A unit width in pixels goes before a unit step, and that before the stored limit. An axis of 300
// with a width of 50 allows 8 intervals; a range of 100 with a step of 25 allows 6.
int CZUVIChartAxisY::GetMaxIntervalCount() const
{
    double count = m_nIntervalLimit;
    if (m_nMajorUnitWidth != 0)
        count = std::trunc(std::abs(GetAxisSize()) / m_nMajorUnitWidth + 2.);
    else if (m_dblMajorUnitStep != 0.)
        count = std::trunc((m_dblMaximum - m_dblMinimum) / m_dblMajorUnitStep + 2.);
    return int(std::clamp(count, 1., double(GetLabelWalkLimit())));
}

CZUVIChartAxisZ::CZUVIChartAxisZ(int axisId, int position, CZUVIChartVisualObject* pChart)
    : CZUVIChartAxisX(axisId, position, pChart)
{
    CZUVIChartAxisZ::Reset();
}

// Sets only what differs from an X axis, whose constructor has already applied its own reset.
void CZUVIChartAxisZ::Reset()
{
    m_nCrossingType = CrossByPosition;
    m_bSeriesNameLabels = TRUE;
}

// Depth is shown only in a 3D chart that makes use of it, whatever the axis's own setting says.
BOOL CZUVIChartAxisZ::IsAxisVisible() const
{
    return m_pChart != nullptr && m_pChart->IsChart3D() && !m_pChart->IsDepthAxisUnused() &&
           CZUVIChartAxis::IsAxisVisible();
}

CZUVIChartAxis* CZUVIChartAxisZ::GetPerpendicularAxis() const
{
    if (m_pPerpendicularAxis != nullptr)
        return m_pPerpendicularAxis;
    return ChartAxisById(*this, m_nPosition == PositionDepthSecondary ? 1 : 0);
}

BOOL CZUVIChartAxisZ::CalcDataRange()
{
    // A surface's depth is a value of its points; other charts stand their series one behind another.
    m_bHasXValues = m_pChart != nullptr && m_pChart->GetCategory() == 25;
    // Goes straight to the common search, past the X version, which would count points as
    // categories.
    if (m_bHasXValues)
        return CZUVIChartAxis::CalcDataRange();
    // An unused depth axis still gets a usable range of 0 to 1 with one interval, and reports
    // success.
    if (m_pChart == nullptr || m_pChart->IsDepthAxisUnused())
    {
        if (!m_bFixedMinimum)
            m_dblMinimum = 0.;
        if (!m_bFixedMaximum)
            m_dblMaximum = 1.;
        m_nIntervalLimit = 1;
        return TRUE;
    }
    int count = 0;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries != nullptr && pSeries->IsVisible() && pSeries->IsAxisRelated(this))
            ++count;
    }
    if (!m_bFixedMinimum)
        m_dblMinimum = 1.;
    // Three series stand at depths 1 to 3, and data between tick marks extends the maximum to 4.
    // Without series the maximum is still at least 1.
    if (!m_bFixedMaximum)
        m_dblMaximum = std::max(1., double(count));
    m_nIntervalLimit = std::max(m_nIntervalLimit, count);
    if (IsDataBetweenTickMarks())
    {
        ++m_nIntervalLimit;
        ++count;
    }
    if (!m_bFixedMaximum)
        m_dblMaximum = std::max(m_dblMaximum, double(count));
    return TRUE;
}

void CZUVIChartAxisZ::GetDisplayedLabel(double value, CString& text)
{
    text.Empty();
    if (m_pChart != nullptr && m_pChart->OnGetDisplayedLabel(this, value, text))
        return;
    if (!IsValueAxis() && m_bSeriesNameLabels && m_pChart != nullptr)
    {
        // Depth 2 asks for series index 1. If there is no such series, or in thumbnail mode, the
        // text stays empty and no number takes its place.
        const CZUVIChartSeries* pSeries = m_pChart->GetSeries(TruncatedChartIndex(value - 1.));
        if (pSeries != nullptr && !IsThumbnailMode())
            text = pSeries->GetName();
        return;
    }
    CZUVIChartAxis::GetDisplayedLabel(value, text);
}
