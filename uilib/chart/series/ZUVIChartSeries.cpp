/*
 * Holds what the series kinds share: data points, links to up to three axes, formats, error bars
 * and legend state. Points live either as objects in m_arPoints or, in long data mode, as plain
 * number arrays; most per-point calls branch on that mode first and fall back to series-wide
 * settings when there is no point object. Axes belong to the chart and are only linked, while the
 * error bars and the formula are owned. Links go through SetRelatedAxis, which also updates axis
 * labels, tick placement and the error bars, so points and category should be set before it.
 */
#include "uilib/chart/series/ZUVIChartSeries.h"

#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIChartSeries, CZUVIVisualDataObject)

namespace
{
// A shadow's percentage this little below a whole number is that number: only rounding put it there.
constexpr double kPercentRounding = 1e-9;
}  // namespace

CZUVIChartSeries::CZUVIChartSeries(CZUVIChartVisualObject* pChart, int category, int chartType)
{
    Init(pChart, category, chartType);
}

// The axes outlive the series, so any link back to it is cut before it goes.
CZUVIChartSeries::~CZUVIChartSeries()
{
    RemoveAllDataPoints();
    for (CZUVIChartAxis* pAxis : {m_pXAxis, m_pYAxis})
    {
        // An axis may be indexed by another series, whose claim must survive this one.
        if (pAxis != nullptr && pAxis->GetIndexedSeries() == this)
            pAxis->SetIndexedSeries(nullptr);
    }
    RemoveErrorBars();
    m_pFormula.reset();
    m_pChartImpl.reset();
    m_pChart = nullptr;
}

// Takes ownership: the object must come from new, as RemoveErrorBars deletes it. Null just removes
// the current bars.
void CZUVIChartSeries::AttachErrorBars(CZUVIChartErrorBarsSeries* pErrorBars)
{
    RemoveErrorBars();
    if (pErrorBars == nullptr)
        return;
    pErrorBars->m_pParentSeries = this;
    // The axes are shared as they stand: linking them anew would reset the X axis' tick placement
    // to the error-bars kind's.
    pErrorBars->m_pXAxis = m_pXAxis;
    pErrorBars->m_pYAxis = m_pYAxis;
    pErrorBars->m_pZAxis = m_pZAxis;
    pErrorBars->SetEmptyPointMode(m_nEmptyPointMode, TRUE);
    pErrorBars->SetIndexedX(IsIndexedX());
    m_pErrorBars = pErrorBars;
}

// A negative index stands for the series' own legend entry, any other for a data point; an index
// past the end is ignored.
void CZUVIChartSeries::SetLegendRects(int index, const CZUVIRect& key, const CZUVIRect& label)
{
    if (index < 0)
    {
        m_rectLegendKey = key;
        m_rectLegendLabel = label;
    }
    else if (CZUVIChartDataPoint* pPoint = GetDataPointAt(index))
    {
        pPoint->m_rectLegendKey = key;
        pPoint->m_rectLegendLabel = label;
    }
}

// The series keeps its own copy, so the caller still owns the argument. A new formula replaces the
// existing data points, whereas null only drops the old formula and leaves the points and the
// drawing as they are.
void CZUVIChartSeries::SetFormula(const CZUVIChartBaseFormula* pFormula, BOOL redraw)
{
    m_pFormula.reset();
    if (pFormula == nullptr)
        return;
    RemoveAllDataPoints();
    m_pFormula = CZUVIChartBaseFormula::CreateCopy(*pFormula);
    if (m_pFormula == nullptr)
        return;
    // Recalc runs straight away, so the formula must know the series it belongs to beforehand.
    m_pFormula->SetOwnerSeries(this);
    m_pFormula->Recalc();
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, redraw);
}

// A negative angle means none was set.
int CZUVIChartSeries::GetShadowAngle() const
{
    const int angle = m_format.m_element.m_shadow.m_nAngle;
    return angle < 0 ? GetDefaultShadowAngle() : angle;
}

// Combines the shadow's own transparency with the opacity of the chart, or of the series' fill
// when there is no chart. A transparency of 40 at opacity 0.5 gives 100 - 60 * 0.5 = 70; at full
// opacity it stays 40.
int CZUVIChartSeries::GetShadowTransparency() const
{
    const double opacity = m_pChart != nullptr ? m_pChart->GetOpacity() : m_format.m_element.m_brFill.GetOpacity();
    // A transparency set outside 0..100 would give the shadow brush an opacity outside 0..1.
    const double transparency = std::clamp(m_format.m_element.m_shadow.m_nTransparency, 0, 100);
    // In percent throughout: through fractions of one, a whole percentage (5) could come out a
    // rounding below itself and be truncated to the one below.
    return int(100. - (100. - transparency) * opacity + kPercentRounding);
}

BOOL CZUVIChartSeries::HasOwnPointsFormula() const
{
    return m_pFormula != nullptr && m_pFormula->DrawsOwnPoints();
}

void CZUVIChartSeries::RemoveErrorBars()
{
    delete m_pErrorBars;
    m_pErrorBars = nullptr;
}

// Returns FALSE when the formula cannot be copied; the previous error bars are gone by then.
BOOL CZUVIChartSeries::SetErrorBars(const CZUVIChartBaseFormula& formula, int options)
{
    RemoveErrorBars();
    std::unique_ptr<CZUVIChartBaseFormula> pFormula = CZUVIChartBaseFormula::CreateCopy(formula);
    if (pFormula == nullptr)
        return FALSE;
    // The bars are worked out from this series, so it has to be set as input before SetFormula
    // below triggers the calculation.
    pFormula->SetInputSeries(this);
    auto* pErrorBars = new CZUVIChartErrorBarsSeries(m_pChart);
    pErrorBars->SetOptions(options);
    // Attached before the formula is set, so that the parent, axes and empty-point mode are in
    // place when it first calculates.
    AttachErrorBars(pErrorBars);
    pErrorBars->SetFormula(pFormula.get(), FALSE);
    return TRUE;
}

// The options are stored even when FALSE is returned; FALSE only says that nothing was
// recalculated, for want of bars or a formula or because of virtual mode.
BOOL CZUVIChartSeries::UpdateErrorBars(int options)
{
    if (m_pErrorBars == nullptr)
        return FALSE;
    m_pErrorBars->SetOptions(options);
    CZUVIChartBaseFormula* pFormula = m_pErrorBars->GetFormula();
    if (pFormula == nullptr || m_pErrorBars->IsVirtualMode())
        return FALSE;
    pFormula->Recalc();
    return TRUE;
}

// When the error bars have a reference value, it stands in for component 0 of every valid index,
// so all bars start from one level. The other components stay the point's own, and a bad index
// gives an empty value.
CZUVIChartValue CZUVIChartSeries::GetDataPointValueForErrorBars(int index, int component) const
{
    if (index < 0 || index >= GetDataPointCount())
        return CZUVIChartValue();
    const CZUVIChartValue reference = m_pErrorBars != nullptr ? m_pErrorBars->GetReferenceY(FALSE) : CZUVIChartValue();
    return component == 0 && !reference.IsEmpty() ? reference : GetDataPointValue(index, component);
}

CZUVIChartValue CZUVIChartSeries::GetDataPointCurrentValueForErrorBars(int index, int component) const
{
    if (index < 0 || index >= GetDataPointCount())
        return CZUVIChartValue();
    const CZUVIChartValue reference = m_pErrorBars != nullptr ? m_pErrorBars->GetReferenceY(TRUE) : CZUVIChartValue();
    return component == 0 && !reference.IsEmpty() ? reference : GetDataPointCurrentValue(index, component);
}

// The origin keeps the point's place along the X axis and takes the other coordinate from the
// reference. With a vertical X axis values run horizontally, so x is replaced; otherwise y is.
CZUVIPoint CZUVIChartSeries::GetDataPointErrorBarsOrigin(int index) const
{
    CZUVIPoint origin = GetDataPointScreenPoint(index, 0);
    if (m_pErrorBars == nullptr || IsAllEmpty(m_pErrorBars->m_referencePoint.GetValues()))
        return origin;
    const CZUVIPointsArray& placed = m_pErrorBars->GetOriginPoints();
    // One reference serves the whole series, hence the first placed point whatever the index. If
    // none is placed yet, a default point is used.
    const CZUVIPoint reference = placed.GetSize() > 0 ? placed[0] : CZUVIPoint();
    if (m_pXAxis != nullptr && m_pXAxis->IsVertical())
        origin.x = reference.x;
    else
        origin.y = reference.y;
    return origin;
}

void CZUVIChartSeries::Init(CZUVIChartVisualObject* pChart, int category, int chartType)
{
    m_pChart = pChart;
    m_nCategory = category;
    m_nChartType = chartType;
    // Type 0 means the series follows the chart's type, read once here; without a chart it stays
    // 0.
    if (chartType == 0 && pChart != nullptr)
        m_nChartType = pChart->GetChartType();
}

// A category missing from the list counts as using axes, so a new kind without axes must be added
// here.
BOOL CZUVIChartSeries::UsesAxes() const
{
    switch (m_nCategory)
    {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 17:
    case 18:
    case 19:
    case 26:
        return FALSE;
    default:
        return TRUE;
    }
}

// Here the default is the opposite of UsesAxes: an unlisted category is not treated as a bar.
BOOL CZUVIChartSeries::IsBarLike() const
{
    switch (m_nCategory)
    {
    case 8:
    case 9:
    case 10:
    case 21:
    case 22:
    case 27:
    case 28:
    case 29:
        return TRUE;
    default:
        return FALSE;
    }
}

// In history mode the array is a ring and index 0 is the entry at m_nHistoryHead. With 5 slots and
// head 3, index 4 is slot (3 + 4) % 5 = 2. The index is not checked, so callers must keep it
// within the point count. The reference is writable even on a const series.
CZUVIChartDataPoint*& CZUVIChartSeries::PointSlot(int index) const
{
    const int size = int(m_arPoints.GetSize());
    const int slot = m_bHistoryMode && size > 0 ? (m_nHistoryHead + index) % size : index;
    return const_cast<CZUVIChartDataPoint*&>(m_arPoints.GetData()[slot]);
}

int CZUVIChartSeries::GetDataPointCount() const
{
    return IsLongDataMode() ? int(m_arLongY.size()) : int(m_arPoints.GetSize());
}

// In long data mode there are no point objects, so the one scratch point is filled and returned.
// The next call overwrites it: never keep the pointer, compare two of them or expect changes made
// to it to last.
CZUVIChartDataPoint* CZUVIChartSeries::GetDataPointAt(int index) const
{
    if (index < 0 || index >= GetDataPointCount())
        return nullptr;
    if (!IsLongDataMode())
        return PointSlot(index);
    const double y = m_arLongY[size_t(index)];
    CZUVIChartValue value(y);
    // A Y equal to the marker value stands for an empty point, unless empty points count as zero;
    // then the marker passes through as an ordinary number.
    if (y == m_dblLongEmptyValue && m_nEmptyPointMode != EmptyAsZero)
        value = CZUVIChartValue();
    // Refilled whole: components of earlier data must not outlive their arrays.
    m_scratchPoint.KeepFirstValue();
    m_scratchPoint.SetValue(0, value);
    if (!m_arLongSecond.empty())
        m_scratchPoint.SetValue(3, CZUVIChartValue(m_arLongSecond[size_t(index)]));
    if (!m_arLongX.empty())
        m_scratchPoint.SetValue(1, CZUVIChartValue(m_arLongX[size_t(index)]));
    return &m_scratchPoint;
}

// Always starts from a cleared array, so a bad index gives an empty one. In long data mode just
// the components that have data are set.
void CZUVIChartSeries::GetDataPointValues(int index, CZUVIChartValueArray& values) const
{
    values.RemoveAll();
    if (index < 0 || index >= GetDataPointCount())
        return;
    for (int component = 0; component < 4 && IsLongDataMode(); ++component)
    {
        // Component 0 is stored even when empty, so the result still has an entry for Y.
        if (const CZUVIChartValue value = GetDataPointValue(index, component); !value.IsEmpty() || component == 0)
            SetChartValueAt(values, component, value);
    }
    if (const CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index))
        CopyChartValues(values, pPoint->GetValues());
}

// Reads the long arrays directly rather than through GetDataPointAt, which leaves the scratch
// point undisturbed. Component 2 has no long array and comes back empty, as does an index beyond a
// shorter array. The empty marker applies to Y alone.
CZUVIChartValue CZUVIChartSeries::GetDataPointValue(int index, int component) const
{
    if (IsLongDataMode() && index >= 0 && index < GetDataPointCount())
    {
        const CZUVIChartLongValues* pArray = component == 0   ? &m_arLongY
                                             : component == 1 ? &m_arLongX
                                             : component == 3 ? &m_arLongSecond
                                                              : nullptr;
        if (pArray == nullptr || size_t(index) >= pArray->size())
            return CZUVIChartValue();
        const double value = (*pArray)[size_t(index)];
        if (component == 0 && value == m_dblLongEmptyValue && m_nEmptyPointMode != EmptyAsZero)
            return CZUVIChartValue();
        return CZUVIChartValue(value);
    }
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    return pPoint == nullptr ? CZUVIChartValue() : pPoint->GetValue(component);
}

// The scratch point of long data mode belongs to no index, so the search answers -1 there.
int CZUVIChartSeries::FindDataPoint(const CZUVIChartDataPoint* pPoint) const
{
    if (IsLongDataMode())
        return -1;
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        if (PointSlot(i) == pPoint)
            return i;
    }
    return -1;
}

const ZUVIChartFormatSeries* CZUVIChartSeries::GetDataPointFormat(int index) const
{
    const CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    return pPoint != nullptr && pPoint->GetOwnFormat() != nullptr ? pPoint->GetOwnFormat() : &m_format;
}

// Never null: without a point, or without a format of its own and create off, the series' format
// is returned. Changing that one changes the whole series, so pass create to format a single
// point.
ZUVIChartFormatSeries* CZUVIChartSeries::GetDataPointFormat(int index, BOOL create)
{
    CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (pPoint == nullptr)
        return &m_format;
    if (pPoint->GetOwnFormat() == nullptr && create)
        pPoint->SetOwnFormat(m_format);
    return pPoint->GetOwnFormat() != nullptr ? pPoint->GetOwnFormat() : &m_format;
}

// A 3D chart has one set of axes, so it takes the primary pair whatever was asked, plus a Z axis.
// Otherwise a secondary series gets axes 3 and 1 and no Z.
void CZUVIChartSeries::SetDefaultAxes(BOOL primary)
{
    if (m_pChart == nullptr)
        return;
    if (primary || m_pChart->IsChart3D())
        SetRelatedAxes(m_pChart->GetChartAxis(2), m_pChart->GetChartAxis(0),
                       m_pChart->IsChart3D() ? m_pChart->GetChartAxis(4) : nullptr);
    else
        SetRelatedAxes(m_pChart->GetChartAxis(3), m_pChart->GetChartAxis(1), nullptr);
}

void CZUVIChartSeries::SetRelatedAxes(CZUVIChartAxis* pX, CZUVIChartAxis* pY, CZUVIChartAxis* pZ)
{
    SetRelatedAxis(pX, 0);
    SetRelatedAxis(pY, 1);
    SetRelatedAxis(pZ, 2);
}

// Linking an axis can also change that axis and the chart's primary X axis, so setting the members
// directly skips those effects. A null axis just clears the role.
void CZUVIChartSeries::SetRelatedAxis(CZUVIChartAxis* pAxis, int role)
{
    // The error bars go first: they would set the tick placement for their own kind, and this
    // series' setting below must be the last.
    if (m_pErrorBars != nullptr)
        m_pErrorBars->SetRelatedAxis(pAxis, role);
    switch (role)
    {
    case 0:
        m_pXAxis = pAxis;
        if (pAxis == nullptr)
            break;
        UpdateAxisCategoryNames();
        if (m_pChart != nullptr)
        {
            if (CZUVIChartAxis* pPrimaryX = m_pChart->GetChartAxis(2))
            {
                // Categories 11, 12, 14 and 15 put their data on the tick marks, others between
                // them. A later series linked to the chart therefore overrides an earlier one's
                // choice.
                const BOOL between = m_nCategory != 11 && m_nCategory != 12 && m_nCategory != 14 && m_nCategory != 15;
                pPrimaryX->SetDisplayDataBetweenTickMarks(between, FALSE);
            }
        }
        // The first indexed series keeps the axis; later ones do not take it over.
        if (m_bIndexedX && pAxis->GetIndexedSeries() == nullptr)
            pAxis->SetIndexedSeries(this);
        // Long data uses fixed interval widths on X and, in role 1 below, switches zooming and
        // scrolling off on Y.
        if (IsLongDataMode())
            pAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nIntervalStep);
        break;
    case 1:
        m_pYAxis = pAxis;
        if (pAxis != nullptr && IsLongDataMode())
            pAxis->m_bZoomEnabled = pAxis->m_bScrollEnabled = FALSE;
        break;
    case 2:
        m_pZAxis = pAxis;
        break;
    }
}

// Replaces the first matching role and stops. A null old axis matches nothing, so an unset role is
// not filled by accident.
void CZUVIChartSeries::ReplaceAxis(CZUVIChartAxis* pOld, CZUVIChartAxis* pNew)
{
    for (int role = 0; role < 3; ++role)
    {
        if (pOld != nullptr && GetAxis(role) == pOld)
        {
            SetRelatedAxis(pNew, role);
            return;
        }
    }
}

// Pushes the points' category names to the X axis as labels. Up to 500 points are handled; with
// 501 none are labelled. Points without a name are skipped, so they do not blank a label set by
// another series.
void CZUVIChartSeries::UpdateAxisCategoryNames()
{
    constexpr int maxNamedPoints = 500;
    auto* pX = DYNAMIC_DOWNCAST(CZUVIChartAxisX, m_pXAxis);
    const int count = GetDataPointCount();
    if (pX == nullptr || pX->IsDateAxis() || IsLongDataMode() || count < 1 || count > maxNamedPoints)
        return;
    for (int i = 0; i < count; ++i)
    {
        if (const CZUVIChartDataPoint* pPoint = PointSlot(i); pPoint != nullptr && !pPoint->GetCategoryName().IsEmpty())
            pX->SetCategoryLabel(i, pPoint->GetCategoryName());
    }
}

// The chart does the projection and the empty flag it reports is dropped. Without a chart the
// result is a default point. Series kinds with their own geometry replace this.
CZUVIPoint CZUVIChartSeries::ScreenPointFromValues(const CZUVIChartValueArray& values, int index) const
{
    CZUVIPoint point;
    BOOL empty = FALSE;
    if (m_pChart != nullptr)
        m_pChart->GetScreenPointFromValues(point, values, index, empty, this);
    return point;
}

CZUVIChartAxis* CZUVIChartSeries::GetAxis(int role) const
{
    return role == 0 ? m_pXAxis : role == 1 ? m_pYAxis : role == 2 ? m_pZAxis : nullptr;
}

BOOL CZUVIChartSeries::IsAxisRelated(const CZUVIChartAxis* pAxis) const
{
    return pAxis != nullptr && (pAxis == m_pXAxis || pAxis == m_pYAxis || pAxis == m_pZAxis);
}

// An axis has a single indexed series: it is claimed only when free and released only when held by
// this series.
void CZUVIChartSeries::SetIndexedX(BOOL indexed)
{
    m_bIndexedX = indexed;
    if (m_pXAxis != nullptr && indexed && m_pXAxis->GetIndexedSeries() == nullptr)
        m_pXAxis->SetIndexedSeries(this);
    else if (m_pXAxis != nullptr && !indexed && m_pXAxis->GetIndexedSeries() == this)
        m_pXAxis->SetIndexedSeries(nullptr);
    if (m_pErrorBars != nullptr)
        m_pErrorBars->SetIndexedX(IsIndexedX());
}

// With recalc off the value ranges stay as they were, and the caller has to recalculate them
// before the axes can be relied on.
void CZUVIChartSeries::SetEmptyPointMode(int mode, BOOL recalc)
{
    if (mode == m_nEmptyPointMode)
        return;
    m_nEmptyPointMode = mode;
    if (recalc)
        RecalcMinMaxValues();
    // Empty points may join or leave the clusters that automatic breaks are found from.
    for (CZUVIChartAxis* pAxis : {m_pXAxis, m_pYAxis})
    {
        if (pAxis != nullptr && pAxis->IsScaleBreakEnabled())
            pAxis->UpdateScaleBreaks();
    }
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, TRUE);
}

// Long data can only be shown by the listed categories, so 1 to 11 passes and 1 to 12 does not.
// Otherwise categories 12, 20 and 27 cannot be switched to, nor 14, 16 and 20 away from. Keeping
// the same category is allowed in any case.
BOOL CZUVIChartSeries::CanChangeCategory(int category) const
{
    if (category == m_nCategory)
        return TRUE;
    if (IsLongDataMode())
    {
        static constexpr int allowed[] = {1, 8, 9, 10, 11, 28};
        return std::find(std::begin(allowed), std::end(allowed), category) != std::end(allowed);
    }
    if (category == 12 || category == 20 || category == 27)
        return FALSE;
    return m_nCategory != 14 && m_nCategory != 16 && m_nCategory != 20;
}

// Resets the legend content to its default, so a custom content must be set again after this call.
void CZUVIChartSeries::SetPerPointPalette(BOOL on, BOOL redraw)
{
    m_bPerPointPalette = m_bLegendPerPoint = on;
    m_format.m_nLegendContent = GetDefaultLegendContent();
    if (m_pChart != nullptr)
        m_pChart->UpdateSeriesColorIndexes(redraw);
}

BOOL CZUVIChartSeries::SetDataPointColorIndex(int index, int colorIndex)
{
    CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (pPoint == nullptr)
        return FALSE;
    pPoint->SetColorIndex(colorIndex);
    return TRUE;
}

int CZUVIChartSeries::GetDataPointColorIndex(int index) const
{
    const CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    return pPoint != nullptr ? pPoint->GetColorIndex() : m_nColorIndex;
}

// The axis label is set even when there is no point object, as in long data mode; FALSE then says
// only that no point took the name.
BOOL CZUVIChartSeries::SetDataPointCategoryName(const CString& name, int index)
{
    CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (auto* pX = DYNAMIC_DOWNCAST(CZUVIChartAxisX, m_pXAxis))
        pX->SetCategoryLabel(index, name);
    if (pPoint == nullptr)
        return FALSE;
    pPoint->SetCategoryName(name);
    return TRUE;
}

CString CZUVIChartSeries::GetDataPointCategoryName(int index) const
{
    const CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    return pPoint != nullptr ? pPoint->GetCategoryName() : CString();
}

BOOL CZUVIChartSeries::SetDataPointLabelText(int index, const CString& text)
{
    CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (pPoint == nullptr)
        return FALSE;
    pPoint->m_strLabelText = text;
    return TRUE;
}

BOOL CZUVIChartSeries::GetDataPointLabelText(int index, CString& text) const
{
    const CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (pPoint == nullptr || pPoint->m_strLabelText.IsEmpty())
        return FALSE;
    text = pPoint->m_strLabelText;
    return TRUE;
}

BOOL CZUVIChartSeries::SetDataPointFlag(int flag, int index)
{
    CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (pPoint == nullptr)
        return FALSE;
    pPoint->m_nFlag = flag;
    return TRUE;
}

int CZUVIChartSeries::GetDataPointFlag(int index) const
{
    const CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    return pPoint != nullptr ? pPoint->m_nFlag : 0;
}

void CZUVIChartSeries::OnScaleRatioChanged(const CZUVISize& ratio)
{
    for (int i = 0; !IsLongDataMode() && i < GetDataPointCount(); ++i)
    {
        const CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        // A point that uses the series' own format object is passed over, or the ratio would be
        // applied to it twice.
        if (pPoint != nullptr && pPoint->GetOwnFormat() != nullptr && pPoint->GetOwnFormat() != &m_format)
            pPoint->GetOwnFormat()->SetScaleRatio(ratio);
    }
    m_format.SetScaleRatio(ratio);
    ResetMaxDataLabelSize();
}

// With a legend per point, the chart's first series speaks for all, so those at later indexes stay
// out and entries are not repeated.
BOOL CZUVIChartSeries::IsShownInLegend() const
{
    if (IsLegendPerPoint() && m_pChart != nullptr && m_pChart->FindSeries(this) > 0)
        return FALSE;
    return (m_bVisible || m_bLegendWhenHidden) && m_bInLegend;
}

BOOL CZUVIChartSeries::IsShownInDataTable() const
{
    return (m_bVisible || m_bDataTableWhenHidden) && m_bInDataTable;
}

// A point with an empty component 0 has no entry unless empty values count as zero.
BOOL CZUVIChartSeries::IsDataPointInLegend(int index) const
{
    const CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (pPoint == nullptr || !m_bLegendPerPoint || !pPoint->m_bInLegend)
        return FALSE;
    return m_nEmptyPointMode == EmptyAsZero || !pPoint->GetValue(0).IsEmpty();
}

// Counts all points, including those IsDataPointInLegend turns down, so treat it as an index range
// and not as the number of entries shown.
int CZUVIChartSeries::GetLegendEntryCount() const
{
    return m_bLegendPerPoint ? GetDataPointCount() : 1;
}

// Points are cloned but the chart and axes are shared with the source. The formula and the error
// bars are not taken over.
void CZUVIChartSeries::CopyFrom(const CZUVIChartSeries& source)
{
    // Copying onto itself would delete the points before they could be cloned.
    if (&source == this)
        return;
    m_nCategory = source.m_nCategory;
    m_nChartType = source.m_nChartType;
    // The next draw makes the renderer of the copied category.
    m_pChartImpl.reset();
    RemoveAllDataPoints();
    if (source.IsLongDataMode())
    {
        m_arLongY = source.m_arLongY;
        m_arLongX = source.m_arLongX;
        m_arLongSecond = source.m_arLongSecond;
    }
    else
    {
        source.CloneDataPoints(m_arPoints);
        m_bHasXValues = source.m_bHasXValues;
        m_bHasExtraValues = source.m_bHasExtraValues;
    }
    m_nIntervalWidth = source.m_nIntervalWidth;
    m_nIntervalStep = source.m_nIntervalStep;
    m_format = source.m_format;
    m_strName = source.m_strName;
    m_strFallbackName = source.m_strFallbackName;
    m_bVisible = source.m_bVisible;
    m_bLegendWhenHidden = source.m_bLegendWhenHidden;
    m_bPerPointPalette = source.IsPerPointPalette();
    m_nColorIndex = source.m_nColorIndex;
    m_bLegendPerPoint = source.m_bLegendPerPoint;
    m_bIgnoreNegativeValues = source.IsIgnoreNegativeValues();
    m_pChart = source.m_pChart;
    // Comes after the category, the points, the interval settings and the chart, because linking
    // the axes reads them all.
    SetRelatedAxes(source.m_pXAxis, source.m_pYAxis, source.m_pZAxis);
    m_nEmptyPointMode = source.m_nEmptyPointMode;
    m_dblLongEmptyValue = source.GetLongEmptyValue();
    m_nLongDataOffset = source.GetLongDataOffset();
}
