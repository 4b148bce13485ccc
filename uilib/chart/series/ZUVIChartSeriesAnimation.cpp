/*
 * Runs a series' animation from progress 0 to 1 and supplies the values shown meanwhile.
 * StartAnimation settles the style and component and starts the run; each step enters
 * OnAnimationValueChanged, which either writes scaled copies of the point values through
 * OnAnimation or only asks the chart to repaint. Readers go through GetDataPointCurrentValue,
 * which prefers those copies, while the stored values stay untouched. OnAnimationFinished ends the
 * run and, for a growing series, empties the copies. The series kinds override the style, the
 * scaled component, the growth origin or, for pies, the step handling.
 */
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <cmath>

namespace
{
constexpr int kComponentX = 1;
constexpr int kComponentSize = 3;
constexpr int kCategoryLine3D = 23;
constexpr int kCategoryArea3D = 24;
}  // namespace

int CZUVIChartSeries::GetDefaultAnimatedComponent(int style) const
{
    const BOOL chart3D = m_pChart != nullptr && m_pChart->IsChart3D();
    return IsWipeAnimation(style) && chart3D ? 2 : 0;
}

CZUVIChartValue CZUVIChartSeries::GetDataPointCurrentValue(int index, int component) const
{
    CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr)
        return CZUVIChartValue();
    const CZUVIChartValueArray& animated = pPoint->GetAnimatedValues();
    // The animated copy holds all components of the point, so those that are not scaled can be
    // read from it too.
    if (IsAllEmpty(animated))
        return GetDataPointValue(index, component);
    return GetChartValueAt(animated, component);
}

BOOL CZUVIChartSeries::StartAnimation(double duration, int style, int animationType, int component)
{
    m_bAnimationRedraw = FALSE;
    m_nAnimatedComponent = component == -1 ? GetDefaultAnimatedComponent(style) : component;
    if (style == AnimationDefault)
        style = GetDefaultAnimationStyle();
    if (style == AnimationNone || (style == AnimationFade && !IsAnimationManagerAvailable()))
        return FALSE;
    // Stored before the run starts, because OnAnimationValueChanged and OnAnimationFinished choose
    // their branch by it.
    m_nAnimationStyle = style;
    if (!CZUVIAnimationManager::StartAnimation(0., 1., duration, animationType))
        return FALSE;
    // The first step comes a timer tick later; until then the chart shows the start, not the end.
    OnAnimationValueChanged(0., 0.);
    return TRUE;
}

BOOL CZUVIChartSeries::IsScaledByAnimation(int component) const
{
    return component == m_nAnimatedComponent;
}

void CZUVIChartSeries::OnAnimation(double progress, BOOL finished)
{
    // Long data keeps bare value arrays: there is no point record to hold animated values.
    const int count = IsLongDataMode() ? 0 : GetDataPointCount();
    const double origin = finished ? 0. : GetGrowthOrigin(m_nAnimatedComponent);
    for (int i = 0; i < count; ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint != nullptr)
            AnimateDataPoint(*pPoint, progress, finished, origin);
    }
    if (m_pErrorBars != nullptr)
    {
        // The bars scale by their own m_nAnimatedComponent, so it must match before their points
        // are visited; otherwise values and bars would grow along different components.
        m_pErrorBars->m_nAnimatedComponent = m_nAnimatedComponent;
        m_pErrorBars->OnAnimation(progress, finished);
    }
    if (m_pChart != nullptr && m_bAnimationRedraw)
        m_pChart->SetDirty(TRUE, TRUE);
}

void CZUVIChartSeries::AnimateDataPoint(CZUVIChartDataPoint& point, double progress, BOOL finished, double origin) const
{
    CZUVIChartValueArray& animated = point.GetAnimatedValues();
    if (finished)
    {
        // Emptying the copies, instead of leaving them at full size, makes
        // GetDataPointCurrentValue fall back to the stored values, so later changes to the data
        // show.
        for (int c = 0; c < animated.GetSize(); ++c)
            animated[c] = CZUVIChartValue();
        return;
    }
    if (IsAllEmpty(point.GetValues()))
        return;
    // Each step restarts from the stored values, so the factors do not compound: with origin 0, a
    // value of 10 is 5 at progress 0.5 and 6 at 0.6, not 3.
    CopyChartValues(animated, point.GetValues());
    for (int c = 0; c < animated.GetSize(); ++c)
    {
        // Progress 0 gives the origin and 1 the stored value; with origin 4, a value of 10 is 7 at
        // progress 0.5. Empty components stay empty.
        if (IsScaledByAnimation(c) && !animated[c].IsEmpty())
            animated[c].m_dblValue = origin + (animated[c].m_dblValue - origin) * progress;
    }
}

void CZUVIChartSeries::OnAnimationValueChanged(double oldValue, double newValue)
{
    m_currentValue = newValue;
    if (m_nAnimationStyle == AnimationGrow)
        OnAnimation(newValue, FALSE);
    else if (m_nAnimationStyle == AnimationFade)
        RedrawChart();
    else if (IsWipeAnimation(m_nAnimationStyle))
    {
        // Only a 3-D chart wipes by scaling point values; a flat chart just repaints, with the
        // progress kept in m_currentValue.
        if (m_pChart != nullptr && m_pChart->IsChart3D())
            OnAnimation(newValue, FALSE);
        else if (m_bAnimationRedraw)
            RedrawChart();
    }
}

void CZUVIChartSeries::OnAnimationFinished()
{
    if (m_nAnimationStyle == AnimationGrow)
        OnAnimation(0., TRUE);
    else if (m_nAnimationStyle == AnimationFade)
        RedrawChart();
    else if (IsWipeAnimation(m_nAnimationStyle) && m_pChart != nullptr && m_bAnimationRedraw)
    {
        if (m_pChart->IsChart3D())
            OnAnimation(0., TRUE);
        else
            RedrawChart();
    }
    // Cleared last, since the branches above and OnAnimation still read it for the final repaint.
    m_bAnimationRedraw = FALSE;
}

void CZUVIChartSeries::RedrawChart() const
{
    if (m_pChart != nullptr)
        m_pChart->Redraw();
}

void CZUVIChartErrorBarsSeries::OnAnimation(double progress, BOOL finished)
{
    if (m_pParentSeries != nullptr)
        CZUVIChartSeries::OnAnimation(progress, finished);
}

BOOL CZUVIChartErrorBarsSeries::IsScaledByAnimation(int component) const
{
    // Both ends of a bar follow the growing value.
    return CZUVIChartSeries::IsScaledByAnimation(component) || (component == 3 && m_nAnimatedComponent == 0);
}

int CZUVIChartLineSeries::GetDefaultAnimationStyle() const
{
    return GetCategory() == kCategoryLine3D ? AnimationGrow : AnimationWipeFromLeft;
}

int CZUVIChartAreaSeries::GetDefaultAnimationStyle() const
{
    return GetCategory() == kCategoryArea3D ? AnimationGrow : AnimationWipeFromLeft;
}

int CZUVIChartBarSeries::GetDefaultAnimatedComponent(int style) const
{
    // Component 3 holds a range bar's second value.
    return GetChartType() == TypeRange ? 3 : CZUVIChartSeries::GetDefaultAnimatedComponent(style);
}

double CZUVIChartBarSeries::GetGrowthOrigin(int component) const
{
    // A bar grows from its base line. Under an axis that does not start at zero, growing from zero
    // would keep the bar below the axis, and out of sight, for most of the run.
    if (component != 0 || GetChartType() != TypeSimple || m_pXAxis == nullptr)
        return 0.;
    const double crossing = m_pXAxis->CalcCrossingValue();
    // A NaN or infinite origin would spoil each value scaled from it, so zero stands in.
    return std::isfinite(crossing) ? crossing : 0.;
}

double CZUVIChartHistogramSeries::GetGrowthOrigin(int component) const
{
    if (component != 0 || GetChartType() != TypeSimple)
        return 0.;
    if (!m_bAutoOrigin)
        return m_dblOrigin;
    const double crossing = m_pXAxis != nullptr ? m_pXAxis->CalcCrossingValue() : 0.;
    return std::isfinite(crossing) ? crossing : 0.;
}

int CZUVIChartBubbleSeries::GetDefaultAnimatedComponent(int style) const
{
    // Bubbles grow in place through component 3; a wipe scales their X instead.
    return IsWipeAnimation(style) ? kComponentX : kComponentSize;
}

int CZUVIBaseChartStockSeries::GetDefaultAnimatedComponent(int style) const
{
    return IsWipeAnimation(style) ? kComponentX : 0;
}

int CZUVIChartPolarSeries::GetDefaultAnimatedComponent(int) const
{
    return HasXValues() ? kComponentX : 0;
}

void CZUVIChartPieSeries::OnAnimationValueChanged(double oldValue, double newValue)
{
    if (m_nAnimationStyle != AnimationGrow && !IsWipeAnimation(m_nAnimationStyle))
        return CZUVIChartSeries::OnAnimationValueChanged(oldValue, newValue);
    // Growing or wiping a pie writes no scaled values: only the progress changes, and the chart is
    // marked dirty whether or not m_bAnimationRedraw is set.
    m_currentValue = newValue;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, TRUE);
}

void CZUVIChartPieSeries::OnAnimationFinished()
{
    // There are no scaled copies to empty here, since no pie step writes any.
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, TRUE);
}
