/*
 * Sets up a chart axis, checks and stores its settings, and works out whether it shows and where
 * it crosses its perpendicular axis. The position comes first, since the side, the default
 * crossing and the orientation all follow from it, and a reset rebuilds these from the stored
 * position. Setters that can refuse a value return FALSE and leave the old setting in place. The
 * crossing is found in the values of the perpendicular axis, from its displayed range, so that
 * axis must have its scale before the result means anything.
 */
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIChartAxis, CObject)

CZUVIChartAxis::CZUVIChartAxis(int axisId, int position, CZUVIChartVisualObject* pChart)
    : m_nAxisId(axisId), m_pChart(pChart)
{
    SetDefaultPosition(position);
}

void CZUVIChartAxis::Reset()
{
    // The work sits in a non-virtual method, which can run without dispatching to an override of
    // Reset.
    ApplyReset();
}

void CZUVIChartAxis::ApplyReset()
{
    SetThumbnailMode(nullptr);
    m_formatAxisLine.Reset();
    m_formatMajorGrid.Reset();
    m_formatMinorGrid.Reset();
    m_formatTitle.ResetLabel(20.f);
    m_formatLabel.ResetLabel();
    m_formatLabel.m_sizePadding = CZUVISize(2., 2.);
    m_dblLabelDistance = 2.;
    m_dblTitleDistance = 0.;
    m_bShowTitle = FALSE;
    m_strTitle = _T("Axis Title");
    m_nLabelPosition = 1;
    m_nMajorTickLength = 6;
    m_nMinorTickLength = 3;
    m_nMajorTickKind = TickOutside;
    m_nMinorTickKind = TickNone;
    m_bGridToPerpendicularAxis = TRUE;
    m_bInterlace = FALSE;
    m_nFirstInterlacedInterval = 0;
    m_nInterlaceStep = 2;
    m_brInterlace = CZUVIBrush();
    m_brInterlace2 = CZUVIBrush();
    m_bSkipOverlappingLabels = TRUE;
    m_nLabelSkipThreshold = 3;
    m_bThumbGrips = FALSE;
    m_bVisible = TRUE;
    m_bAlwaysVisible = FALSE;
    m_bMinorGrid = FALSE;
    m_bLabelsForcedLow = FALSE;
    m_bIsDateAxis = FALSE;
    m_bFreeStart = FALSE;
    m_bIsLogScale = FALSE;
    m_dblLogBase = 10.;
    m_dblDisplayUnits = 0.;
    m_bReversed = FALSE;
    m_bZoomEnabled = TRUE;
    m_bScrollEnabled = TRUE;
    m_bShowScrollBar = FALSE;
    m_bShiftAllowed = TRUE;
    m_dblScrollBarThickness = 8.;
    m_dblMinThumbLength = 16.;
    m_dblStartOffset = m_dblEndOffset = 0.;
    m_nSplitGap = 10;
    m_pPerpendicularAxis = nullptr;
    // This must come before the overlap is set below: ResetScale leaves m_nColumnOverlapPercent at
    // 0, while a full reset ends with -1.
    ResetScale();
    m_nColumnOverlapPercent = -1;
    SetVertical(m_nPosition == PositionLeft || m_nPosition == PositionRight);
}

void CZUVIChartAxis::ResetScale()
{
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = m_bFixedMajorUnit = FALSE;
    m_dblMinimum = m_dblMaximum = m_dblMajorUnit = m_dblMinorUnit = 0.;
    m_dblMinDisplayedValue = m_dblMaxDisplayedValue = 0.;
    m_nIntervalCount = 0;
    m_dblMajorUnitStep = 0.;
    m_bHasSavedState = FALSE;
    m_bPairedScale = FALSE;
    m_dblLowerLimit = -DBL_MAX;
    m_dblUpperLimit = DBL_MAX;
    m_dblMinPointDistance = DBL_MAX;
    m_bScaleComputed = FALSE;
    m_bBetweenTickMarks = FALSE;
    // Repeats the choice SetDefaultPosition made, so a crossing set by the application is lost on
    // a scale reset.
    m_nCrossingType = m_bOppositeSide ? CrossMaximum : CrossAuto;
    if (m_nPosition == PositionDepth)
        m_nCrossingType = CrossMinimum;
    m_dblCrossingValue = 0.;
    m_bFixedIntervalMode = FALSE;
    m_nIntervalWidth = 10;
    m_nValuesPerInterval = 1;
    m_bStretch = TRUE;
    m_bPartialInterval = FALSE;
    m_bFixedCount = FALSE;
    m_nFixedIntervalCount = 10;
    m_nMajorUnitWidth = 0;
    m_pIndexedSeries = nullptr;
    m_dblMaxZoomFactor = DefaultMaxZoomFactor;
    m_bAlignToUnit = TRUE;
    m_bClampToFixedBounds3D = FALSE;
    m_nColumnOverlapPercent = 0;
    m_nColumnGapPercent = 150;
}

void CZUVIChartAxis::SetDefaultPosition(int position)
{
    // The position can be set only once; later calls change nothing, and neither does
    // PositionUnset.
    if (m_nPosition != PositionUnset || position == PositionUnset)
        return;
    m_nPosition = position;
    m_bOppositeSide = position == PositionRight || position == PositionTop || position == PositionDepthSecondary;
    m_nCrossingType = m_bOppositeSide ? CrossMaximum : CrossAuto;
    // Only the axis on the primary side starts with major grid lines, which a second axis across
    // the plot would otherwise double.
    m_bMajorGrid = !m_bOppositeSide;
    if (position == PositionDepth)
        m_nCrossingType = CrossMinimum;
}

void CZUVIChartAxis::SetVertical(BOOL vertical)
{
    // An axis of dimension 2 keeps its flag and title angle whatever is asked.
    if (GetDimension() == 2)
        return;
    m_bIsVertical = vertical;
    const double angle = vertical ? 90. : 0.;
    if (m_formatTitle.m_textFormat.GetDrawingAngle() != angle)
        m_formatTitle.m_textFormat.SetDrawingAngle(angle);
}

void CZUVIChartAxis::SetScaleRatio(const CZUVISize& ratio)
{
    m_sizeScaleRatio = ratio;
    m_formatLabel.SetScaleRatio(ratio);
    m_formatTitle.SetScaleRatio(ratio);
    for (ZUVIChartFormatLine* pLine : {&m_formatAxisLine, &m_formatMajorGrid, &m_formatMinorGrid})
        pLine->m_sizeScaleRatio = ratio;
}

BOOL CZUVIChartAxis::HasVisibleSeries() const
{
    if (m_pChart == nullptr)
        return FALSE;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        // A series counts only if it is visible, has points, belongs to this axis and is of a kind
        // that uses axes; one such series is enough.
        if (pSeries != nullptr && pSeries->IsVisible() && pSeries->GetDataPointCount() > 0 &&
            pSeries->IsAxisRelated(this) && pSeries->UsesAxes())
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIChartAxis::IsAxisVisible() const
{
    if (m_pChart == nullptr || !m_bVisible)
        return FALSE;
    // m_bAlwaysVisible replaces only the need for a visible series; it does not override
    // m_bVisible being off.
    return m_bAlwaysVisible || HasVisibleSeries();
}

BOOL CZUVIChartAxis::IsLabelsVisible() const
{
    return m_pChart == nullptr || !m_pChart->IsThumbnailMode() ||
           (m_pChart->GetThumbnailFlags() & CZUVIChartVisualObject::ThumbnailHideAxisLabels) == 0;
}

void CZUVIChartAxis::SetThumbnailMode(const CObject* pOwner)
{
    m_pThumbnailOwner = pOwner;
    m_formatLabel.SetThumbnailOwner(pOwner);
    // Leaving thumbnail mode puts back a padding of 2 x 2 whatever it was before, so a custom
    // label padding has to be set after this call.
    m_formatLabel.m_sizePadding = CZUVISize(2., pOwner != nullptr ? 0. : 2.);
    m_formatTitle.SetThumbnailOwner(pOwner);
}

int CZUVIChartAxis::GetEffectiveLabelPosition() const
{
    if (!IsLabelsVisible())
        return 0;
    return m_bLabelsForcedLow ? 3 : m_nLabelPosition;
}

BOOL CZUVIChartAxis::SetFixedMajorUnit(double unit, BOOL set)
{
    if (!std::isfinite(unit) || unit < 0.)
        return FALSE;
    if (set && m_bIsLogScale)
        return FALSE;
    // With a unit of 0 the units stay as they are and are only marked as fixed. Clearing the flag
    // does not recompute them either.
    if (set && unit > 0.)
    {
        m_dblMajorUnit = unit;
        // A unit of 10 with 5 minor parts gives 2; the lower bound of 1 prevents a division by 0.
        m_dblMinorUnit = unit / std::max(m_nMinorUnitCount, 1);
    }
    m_bFixedMajorUnit = set;
    return TRUE;
}

BOOL CZUVIChartAxis::SetMajorUnitStep(double step)
{
    if (!std::isfinite(step) || step < 0.)
        return FALSE;
    m_dblMajorUnitStep = step;
    return TRUE;
}

BOOL CZUVIChartAxis::SetLogScale(BOOL set, double base)
{
    // The logarithm of 1 is 0, so a base of 1 could not be divided by. The base is checked only
    // when the log scale is turned on; turning it off keeps the old one.
    if (set && (!std::isfinite(base) || base <= 1.))
        return FALSE;
    m_bIsLogScale = set;
    if (set)
        m_dblLogBase = base;
    return TRUE;
}

BOOL CZUVIChartAxis::SetLabelFormat(const CString& format)
{
    // A date axis takes a date picture, which no printf-style call reads.
    if (!format.IsEmpty() && !IsSafeNumberFormat(format) && !m_bIsDateAxis)
        return FALSE;
    m_strLabelFormat = format;
    return TRUE;
}

void CZUVIChartAxis::SetFixedIntervalWidth(int width, int valuesPerInterval)
{
    // A negative count is the way to leave the fixed mode; the width is then ignored and the major
    // unit is released too.
    if (valuesPerInterval < 0)
    {
        m_bFixedIntervalMode = FALSE;
        SetFixedMajorUnit(1., FALSE);
        return;
    }
    m_bFixedIntervalMode = TRUE;
    // The width is bounded first because it is the upper limit of the clamp below, which needs it
    // to be at least 1. A width of 1 with 5 values becomes 2 and 2.
    m_nIntervalWidth = std::max(width, 2);
    m_nValuesPerInterval = std::clamp(valuesPerInterval, 1, m_nIntervalWidth);
}

void CZUVIChartAxis::SetIndexedSeries(CZUVIChartSeries* pSeries)
{
    m_pIndexedSeries = pSeries;
    // Indexed values advance by 1, so that becomes the fixed unit; a null series releases it.
    SetFixedMajorUnit(1., pSeries != nullptr);
}

BOOL CZUVIChartAxis::IsIndexedMode() const
{
    return m_pIndexedSeries != nullptr && m_pIndexedSeries->IsIndexedX();
}

BOOL CZUVIChartAxis::SetDisplayDataBetweenTickMarks(BOOL set, BOOL redraw)
{
    // Refused while a saved state exists. FALSE can therefore mean either a refusal or that the
    // option is now off.
    if (m_bHasSavedState)
        return FALSE;
    // The effective answer is compared, not the stored flag, because a derived axis may decide it
    // differently; the chart is marked dirty only if that answer changes.
    const BOOL before = IsDataBetweenTickMarks();
    m_bBetweenTickMarks = set && CanDisplayDataBetweenTickMarks();
    if (before != IsDataBetweenTickMarks() && m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, redraw);
    return m_bBetweenTickMarks;
}

void CZUVIChartAxis::SetAxisOffsets(double startPercent, double endPercent, int gap)
{
    m_dblStartOffset = startPercent;
    m_dblEndOffset = endPercent;
    m_nSplitGap = gap;
}

double CZUVIChartAxis::CalcCrossingValue() const
{
    const CZUVIChartAxis* pAxis = GetPerpendicularAxis();
    if (pAxis == nullptr)
        return 0.;
    double minimum = pAxis->m_dblMinDisplayedValue;
    double maximum = pAxis->m_dblMaxDisplayedValue;
    // In fixed interval mode the ends are read back from the axis' end points on screen, which
    // must therefore be laid out already.
    if (pAxis->m_bFixedIntervalMode)
    {
        minimum = pAxis->ValueFromPoint(pAxis->m_ptStart);
        maximum = pAxis->ValueFromPoint(pAxis->m_ptEnd);
    }
    switch (m_nCrossingType)
    {
    case CrossAuto:
    {
        // Centred slots start half a slot before their first index: the slot's edge, not the
        // index, is the start that the crossing axis stands on.
        const double firstSlot = minimum + pAxis->GetIndexedSlotShift();
        // With a minimum of -0.5 and a shift of 0.5, firstSlot is 0 and the result is -0.5.
        // Without the shift the range would seem to straddle 0 and the crossing would move to 0 or
        // 1.
        if (firstSlot < 0. && maximum > 0.)
            return pAxis->IsValueAxis() ? 0. : 1.;
        // When 0 is not inside the range, the end nearest to it is taken: 5 to 20 gives 5, and -20
        // to -5 gives -5.
        return firstSlot >= 0. ? minimum : maximum;
    }
    case CrossMaximum:
        return maximum;
    case CrossMinimum:
        return minimum;
    case CrossValue:
        return m_dblCrossingValue;
    default:
        return 0.;
    }
}

double CZUVIChartAxis::GetCrossingPosition(BOOL asScreen) const
{
    const CZUVIChartAxis* pAxis = GetPerpendicularAxis();
    if (pAxis == nullptr)
        return 0.;
    double value = 0.;
    // A 3-D chart places its axes by position alone, so the crossing type is not consulted there.
    // CrossByPosition has to be caught here, since CalcCrossingValue would answer 0 for it.
    if (m_nCrossingType == CrossByPosition || (m_pChart != nullptr && m_pChart->IsChart3D()))
    {
        const BOOL atEnd =
            m_nPosition == PositionRight || m_nPosition == PositionTop || m_nPosition == PositionDepthSecondary;
        value = atEnd ? pAxis->ValueFromPoint(pAxis->m_ptEnd) : pAxis->m_dblMinDisplayedValue;
    }
    else
    {
        value = CalcCrossingValue();
    }
    // Passing TRUE asks for the position without the category shift, so the axis stands on the
    // value itself and not inside a category's slot.
    return asScreen ? pAxis->PointFromValue(value, TRUE) : value;
}
