// The two series kinds that place their points on non-rectangular axes: polar and ternary.
#include "resources/uilib/uilib_res.h"
#include "uilib/chart/axes/ZUVIChartAxisPolar.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/axes/ZUVIChartTernaryAxis.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <algorithm>
#include <cmath>

// Turns data values into screen points: the polar series from a radius and an angle, the ternary
// one from three components. SetDefaultAxes links the chart's axes; each OnCalcScreenPoints then
// drops a data point's old screen points, reads its current values and stores new ones for drawing
// and for the error bars' origin. In both kinds m_nEmptyPointMode decides whether an empty point
// is left unplaced or, with EmptyAsZero, placed as zero. The ternary series also derives
// percentages from its components, and its percentage ranges, labels and tooltips all take them
// from GetComponentPercent.
IMPLEMENT_DYNCREATE(CZUVIChartPolarSeries, CZUVIChartLineSeries)
IMPLEMENT_DYNCREATE(CZUVIChartTernarySeries, CZUVIChartLineSeries)

namespace
{
// The doubled sign prints one literal percent sign, so 25 reads as 25.00%.
constexpr LPCTSTR kPercentFormat = _T("%.2f%%");

// Gives null when role 0 has no axis or one of another kind, so a caller must test the result or
// rely on a caller that did.
CZUVIChartAxisPolarX* AngleAxisOf(const CZUVIChartSeries& series)
{
    return DYNAMIC_DOWNCAST(CZUVIChartAxisPolarX, series.GetAxis(0));
}

CZUVIChartAxisPolarY* RadiusAxisOf(const CZUVIChartSeries& series)
{
    return DYNAMIC_DOWNCAST(CZUVIChartAxisPolarY, series.GetAxis(1));
}

// The separator goes in front of a part and only once something was written, so skipped empty
// parts leave no doubled or trailing separators. The caller keeps one written flag across all the
// calls for a text.
void AppendPart(CString& text, const CString& part, const CString& separator, BOOL& written)
{
    if (part.IsEmpty())
        return;
    if (written)
        text += separator;
    text += part;
    written = TRUE;
}
}  // namespace

CZUVIChartPolarSeries::CZUVIChartPolarSeries() : CZUVIChartLineSeries(nullptr, 0)
{
    m_bClosed = TRUE;
}

CZUVIChartPolarSeries::CZUVIChartPolarSeries(CZUVIChartVisualObject* pChart) : CZUVIChartLineSeries(pChart, 16)
{
    m_bClosed = TRUE;
}

void CZUVIChartPolarSeries::SetDefaultAxes(BOOL)
{
    if (m_pChart != nullptr)
        SetRelatedAxes(m_pChart->GetChartAxis(7), m_pChart->GetChartAxis(6), nullptr);
}

// Copies the raw buffers into arrays and hands them to the ordinary AddDataPoints, so the caller
// may free its buffers afterwards. Without Y values nothing is added; the X and second buffers are
// optional.
void CZUVIChartPolarSeries::AddDataPointsOptimized(const double* pY, int count, const double* pX, int countX,
                                                   const double* pSecond, int countSecond, BOOL recalc)
{
    if (pY == nullptr || count <= 0)
        return;
    CArray<double, double> y, x, second;
    auto copy = [](CArray<double, double>& target, const double* pSource, int size)
    {
        // A null source or a negative size gives an empty array, so the copy below runs only with
        // a real source and a positive size.
        target.SetSize(pSource != nullptr ? std::max(size, 0) : 0);
        if (target.GetSize() > 0)
            std::copy(pSource, pSource + size, target.GetData());
    };
    copy(y, pY, count);
    copy(x, pX, countX);
    copy(second, pSecond, countSecond);
    // An empty array is passed as null, which tells AddDataPoints that the values are absent
    // rather than zero in number.
    AddDataPoints(y, x.IsEmpty() ? nullptr : &x, second.IsEmpty() ? nullptr : &second, recalc);
}

// Succeeds only when both polar axes are linked, although the centre comes from the radius axis
// alone. CalcPointPosition relies on this and uses both axes without testing them.
BOOL CZUVIChartPolarSeries::GetCentre(CZUVIPoint& centre) const
{
    const CZUVIChartAxisPolarY* pRadius = RadiusAxisOf(*this);
    if (AngleAxisOf(*this) == nullptr || pRadius == nullptr)
        return FALSE;
    centre = pRadius->GetCentre();
    return TRUE;
}

// Component 0 is the radius and component 1 the angle in degrees. An empty radius counts as zero
// here whatever the empty-point mode is; callers that want empty points skipped must test first.
CZUVIPoint CZUVIChartPolarSeries::ScreenPointFromValues(const CZUVIChartValueArray& values, int index) const
{
    const CZUVIChartAxisPolarX* pAngle = AngleAxisOf(*this);
    const CZUVIChartAxisPolarY* pRadius = RadiusAxisOf(*this);
    CZUVIPoint point;
    if (pAngle == nullptr || pRadius == nullptr)
        return point;
    const CZUVIChartValue radiusValue = GetChartValueAt(values, 0);
    const CZUVIChartValue angleValue = GetChartValueAt(values, 1);
    const double r = pRadius->GetRadiusOf(radiusValue.IsEmpty() ? 0. : radiusValue.GetValue());
    // Without an angle value the point takes the angle of its category, which is the only use of
    // the index here.
    const double degrees = angleValue.IsEmpty() ? pAngle->GetCategoryAngle(index) : angleValue.GetValue();
    point = pRadius->GetCentre();
    // The point goes in as the centre and comes back as the position on the circle, so the centre
    // must be assigned just before.
    pAngle->PointOnCircle(point, r, r, DegreesToRadians(degrees));
    return point;
}

// A reference value changes the radius, which moves the point along its ray in both x and y. The
// origin is therefore projected anew from the values instead of replacing one coordinate. Without
// a reference it is simply the point's own screen point.
CZUVIPoint CZUVIChartPolarSeries::GetDataPointErrorBarsOrigin(int index) const
{
    const CZUVIPoint origin = GetDataPointScreenPoint(index, 0);
    if (m_pErrorBars == nullptr || IsAllEmpty(m_pErrorBars->m_referencePoint.GetValues()))
        return origin;
    CZUVIChartValueArray values;
    SetChartValueAt(values, 0, GetDataPointCurrentValueForErrorBars(index, 0));
    SetChartValueAt(values, 1, GetDataPointCurrentValueForErrorBars(index, 1));
    if (GetChartValueAt(values, 0).IsEmpty() && m_nEmptyPointMode != EmptyAsZero)
        return origin;
    return ScreenPointFromValues(values, index);
}

// Needs both axes, which OnCalcScreenPoints ensures through GetCentre. An empty radius leaves the
// data point without any screen point unless empty values count as zero.
void CZUVIChartPolarSeries::CalcPointPosition(CZUVIChartDataPoint& point, int index, const CZUVIPoint& centre)
{
    const CZUVIChartAxisPolarX* pAngle = AngleAxisOf(*this);
    const CZUVIChartAxisPolarY* pRadius = RadiusAxisOf(*this);
    CZUVIChartValueArray values;
    GetCurrentValues(point, values);
    const CZUVIChartValue radiusValue = GetChartValueAt(values, 0);
    if (radiusValue.IsEmpty() && m_nEmptyPointMode != EmptyAsZero)
        return;
    const CZUVIChartValue angleValue = GetChartValueAt(values, 1);
    const double r = pRadius->GetRadiusOf(radiusValue.IsEmpty() ? 0. : radiusValue.GetValue());
    const double a = DegreesToRadians(angleValue.IsEmpty() ? pAngle->GetCategoryAngle(index) : angleValue.GetValue());
    auto onCircle = [&](double angle)
    {
        CZUVIPoint pt = centre;
        pAngle->PointOnCircle(pt, r, r, angle);
        return pt;
    };
    SetDataPointScreenPoint(index, 0, onCircle(a));
    // Slot 1 keeps the screen radius as a pair, not a position, so it must not be drawn or
    // hit-tested as a point.
    SetDataPointScreenPoint(index, 1, CZUVIPoint(r, r));
    if (!m_bSectorMode)
        return;
    const CZUVIChartValue width = GetChartValueAt(values, 3);
    // Component 3 is the sector's full width in degrees, its sign ignored; half of it goes to each
    // side. A width of 40 at angle 90 puts the two edge points at 70 and 110 degrees. An empty
    // width lets both edges fall on the point itself.
    const double half = width.IsEmpty() ? 0. : NormalizeRadians(DegreesToRadians(std::abs(width.GetValue()))) / 2.;
    SetDataPointScreenPoint(index, 2, onCircle(a - half));
    SetDataPointScreenPoint(index, 3, onCircle(a + half));
}

void CZUVIChartPolarSeries::OnCalcScreenPoints(CZUVIGraphicsManager*, const CZUVIRect&)
{
    if (m_pChart == nullptr || IsLongDataMode())
        return;
    // A formula that draws its own points works them out in its Recalc, so the loop over data
    // points must not run as well.
    if (HasOwnPointsFormula())
    {
        m_pFormula->Recalc();
        return;
    }
    CZUVIPoint centre;
    const BOOL placed = GetCentre(centre);
    for (int i = GetFirstVisibleIndex(); i <= GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        // Old screen points go even when the axes are missing, so nothing stays drawn at a stale
        // position.
        RemoveDataPointScreenPoints(i);
        if (placed)
            CalcPointPosition(*pPoint, i, centre);
    }
}

CZUVIChartTernarySeries::CZUVIChartTernarySeries() : CZUVIChartLineSeries(nullptr, 20)
{
    ApplyDefaults();
}

CZUVIChartTernarySeries::CZUVIChartTernarySeries(CZUVIChartVisualObject* pChart) : CZUVIChartLineSeries(pChart, 20)
{
    ApplyDefaults();
}

// Both constructors call this after the base constructor has run, so these values override the
// base's and a dynamically created series starts out like any other.
void CZUVIChartTernarySeries::ApplyDefaults()
{
    m_bPerPointPalette = m_bLegendPerPoint = TRUE;
    m_bClosed = TRUE;
    m_bFilled = FALSE;
    m_format.m_nCurveType = 0;
    m_format.m_marker.m_options.m_bShown = TRUE;
    m_format.m_nLegendContent = 0;
}

// The new data point is handed to AddDataPoint, whose result is returned.
int CZUVIChartTernarySeries::AddComponents(double a, double b, double c, const CString& categoryName)
{
    auto* pPoint = new CZUVIChartDataPoint;
    pPoint->SetCategoryName(categoryName);
    pPoint->SetValue(ComponentA, CZUVIChartValue(a));
    pPoint->SetValue(ComponentB, CZUVIChartValue(b));
    pPoint->SetValue(ComponentC, CZUVIChartValue(c));
    // The ranges take the components in order, C last, which takes in the percentages.
    return AddDataPoint(pPoint);
}

// Shares are taken from absolute values: components 1, -1 and 2 give 25, 25 and 50. Empty
// components count as zero.
double CZUVIChartTernarySeries::GetComponentPercent(int index, int component) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr)
        return 0.;
    auto magnitude = [pPoint](int n)
    {
        const CZUVIChartValue value = pPoint->GetValue(n);
        return value.IsEmpty() ? 0. : std::abs(value.GetValue());
    };
    const double sum = magnitude(ComponentA) + magnitude(ComponentB) + magnitude(ComponentC);
    // The negated test also catches NaN; together with the finite check it keeps the division from
    // producing NaN or infinity, and such points report 0.
    if (!(sum > 0.) || !std::isfinite(sum))
        return 0.;
    // Anything other than A or B is read as C, so an unknown component number still gives a
    // percentage.
    const int chosen = component == ComponentA || component == ComponentB ? component : ComponentC;
    return magnitude(chosen) / sum * 100.;
}

void CZUVIChartTernarySeries::ResetMinMaxValues()
{
    CZUVIChartLineSeries::ResetMinMaxValues();
    m_arMinPercent.RemoveAll();
    m_arMaxPercent.RemoveAll();
}

// A percentage needs all three components, so the percentage ranges wait for C, the last to
// arrive. They only widen here; narrowing them takes ResetMinMaxValues and a fresh pass over the
// data.
void CZUVIChartTernarySeries::UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index)
{
    CZUVIChartLineSeries::UpdateMinMaxValues(value, component, index);
    if (component != ComponentC || GetDataPointAt(index) == nullptr)
        return;
    for (const int n : {ComponentA, ComponentB, ComponentC})
    {
        const double percent = GetComponentPercent(index, n);
        const CZUVIChartValue low = GetChartValueAt(m_arMinPercent, n);
        const CZUVIChartValue high = GetChartValueAt(m_arMaxPercent, n);
        // An empty entry means no percentage was seen yet, so the first one sets both ends of the
        // range.
        if (low.IsEmpty() || percent < low.GetValue())
            SetChartValueAt(m_arMinPercent, n, CZUVIChartValue(percent));
        if (high.IsEmpty() || percent > high.GetValue())
            SetChartValueAt(m_arMaxPercent, n, CZUVIChartValue(percent));
    }
}

void CZUVIChartTernarySeries::SetDefaultAxes(BOOL)
{
    if (m_pChart != nullptr)
        SetRelatedAxes(m_pChart->GetChartAxis(8), m_pChart->GetChartAxis(9), m_pChart->GetChartAxis(10));
}

// The axis in role 0 places all three components by itself. If it is not a ternary axis, the
// result is a default point.
CZUVIPoint CZUVIChartTernarySeries::ScreenPointFromValues(const CZUVIChartValueArray& values, int) const
{
    CZUVIPoint point;
    if (const auto* pAxis = DYNAMIC_DOWNCAST(CZUVIChartTernaryAxis, GetAxis(0)))
        pAxis->PointFromComponents(point, values);
    return point;
}

void CZUVIChartTernarySeries::OnCalcScreenPoints(CZUVIGraphicsManager*, const CZUVIRect&)
{
    const auto* pAxis = DYNAMIC_DOWNCAST(CZUVIChartTernaryAxis, GetAxis(0));
    CZUVIChartValueArray values;
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        RemoveDataPointScreenPoints(i);
        GetCurrentValues(*pPoint, values);
        const BOOL anyComponent = !GetChartValueAt(values, ComponentA).IsEmpty() ||
                                  !GetChartValueAt(values, ComponentB).IsEmpty() ||
                                  !GetChartValueAt(values, ComponentC).IsEmpty();
        // One filled component is enough to place a point. With all three empty it gets no screen
        // point and also drops out of the legend, unless empty values count as zero.
        if (!anyComponent && m_nEmptyPointMode != EmptyAsZero)
        {
            pPoint->m_bInLegend = FALSE;
            continue;
        }
        CZUVIPoint point;
        if (pAxis != nullptr)
            pAxis->PointFromComponents(point, values);
        SetDataPointScreenPoint(i, 0, point);
    }
}

// The chart gets the first say; when it supplies the text, nothing is added here. Otherwise the
// parts chosen by the content bits are appended to whatever the text already holds.
BOOL CZUVIChartTernarySeries::OnGetDataLabelText(int index, int content, CString& text) const
{
    if (m_pChart != nullptr && m_pChart->OnGetDataPointLabelText(text, this, index, content))
        return TRUE;
    const ZUVIChartFormatSeries* pFormat = GetDataPointFormat(index);
    if (pFormat == nullptr || GetDataPointAt(index) == nullptr)
        return FALSE;
    // The numbers read as in the data table: the format's own value format and separator.
    const CString& numberFormat = pFormat->m_strValueFormat;
    const CString& separator = pFormat->m_strDataTableSeparator;
    // Zero means no choice was made and selects the default content. A content of 320, which is 64
    // + 256, writes B's value and then its percentage.
    const int flags = content == 0 ? DefaultLegendContent : content;
    // Text already present counts as a written part, so the first addition is separated from it.
    BOOL written = !text.IsEmpty();
    if (flags & 1)
        AppendPart(text, GetName(), separator, written);
    if (flags & 2)
        AppendPart(text, GetDataPointCategoryName(index), separator, written);
    // Bits of each component's value and of its percentage, in the order they are written.
    static constexpr struct
    {
        int valueBit, percentBit, component;
    } parts[] = {{4, 8, ComponentA}, {64, 256, ComponentB}, {128, 512, ComponentC}};
    for (const auto& part : parts)
    {
        const CZUVIChartValue value = GetDataPointValue(index, part.component);
        if ((flags & part.valueBit) && !value.IsEmpty())
            AppendPart(text, FormatNumber(numberFormat, value.GetValue()), separator, written);
        // Unlike the value, the percentage is written for an empty component too, as 0.00%.
        if (flags & part.percentBit)
        {
            CString percent;
            percent.Format(kPercentFormat, GetComponentPercent(index, part.component));
            AppendPart(text, percent, separator, written);
        }
    }
    return TRUE;
}

// All three ternary axes must exist because their titles name the components. The chart's axes are
// used here, not those linked to the series. On failure the title and description stay untouched.
BOOL CZUVIChartTernarySeries::OnGetDataPointToolTip(int index, CString& title, CString& description)
{
    CZUVIChartAxis* axes[] = {m_pChart != nullptr ? m_pChart->GetChartAxis(8) : nullptr,
                              m_pChart != nullptr ? m_pChart->GetChartAxis(9) : nullptr,
                              m_pChart != nullptr ? m_pChart->GetChartAxis(10) : nullptr};
    if (axes[0] == nullptr || axes[1] == nullptr || axes[2] == nullptr || GetDataPointAt(index) == nullptr)
        return FALSE;
    GetToolTipTitle(index, title);
    const ZUVIChartFormatSeries* pFormat = GetDataPointFormat(index);
    const CString numberFormat = pFormat != nullptr ? pFormat->m_dataLabel.m_options.m_strValueFormat : CString();
    CString texts[3];
    const int components[] = {ComponentA, ComponentB, ComponentC};
    for (int n = 0; n < 3; ++n)
    {
        if (m_bPercentToolTips)
            texts[n].Format(kPercentFormat, GetComponentPercent(index, components[n]));
        else
            texts[n] = FormatNumber(numberFormat, GetDataPointValue(index, components[n]).GetValue());
    }
    CZUVILocalResource libraryResources;
    CString format;
    format.LoadString(IDS_ZUVI_CHART_TIP_TERNARY);
    // The loaded format must take six strings: title and text for A, then B, then C. Changing this
    // order or the types means changing the resource string too.
    description.Format(format, LPCTSTR(axes[0]->m_strTitle), LPCTSTR(texts[0]), LPCTSTR(axes[1]->m_strTitle),
                       LPCTSTR(texts[1]), LPCTSTR(axes[2]->m_strTitle), LPCTSTR(texts[2]));
    return TRUE;
}
