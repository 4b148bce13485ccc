/*
 * Gives access to the points of a series and ties the series to its chart and axes. Points are
 * stored either as objects or as plain arrays of numbers, and the accessors branch on
 * IsLongDataMode, so callers use the same logical index for both. Object points are reached
 * through PointSlot, which also hides the ring of the history window. Axes are referenced, not
 * owned, and an X axis may in turn point back to one series as its indexed series, a link that
 * binding, SetIndexedX and the destructor keep up to date.
 */
#include "uilib/chart/ZUVIChartSeries.h"

#include "uilib/chart/ZUVIChartAxisKinds.h"
#include "uilib/chart/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIChartSeries, CZUVIVisualDataObject)

CZUVIChartSeries::CZUVIChartSeries(CZUVIChartVisualObject* pChart, int category, int chartType)
{
    Init(pChart, category, chartType);
}

CZUVIChartSeries::~CZUVIChartSeries()
{
    RemoveAllDataPoints();
    // An axis must not keep a pointer to a dead series, but a link to another series is left
    // alone. The axes are read here, so they have to outlive the series or be unbound before.
    for (CZUVIChartAxis* pAxis : {m_pXAxis, m_pYAxis})
    {
        if (pAxis != nullptr && pAxis->GetIndexedSeries() == this)
            pAxis->SetIndexedSeries(nullptr);
    }
}

void CZUVIChartSeries::Init(CZUVIChartVisualObject* pChart, int category, int chartType)
{
    m_pChart = pChart;
    m_nCategory = category;
    m_nChartType = chartType;
    // Type 0 means the chart's own type; without a chart it stays 0.
    if (chartType == 0 && pChart != nullptr)
        m_nChartType = pChart->GetChartType();
}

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
    // Categories not listed count as drawn against axes, including 16 of the polar and 20 of the
    // ternary series, so a new kind without axes has to be added above.
    default:
        return TRUE;
    }
}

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

// Maps a logical index to its physical slot: with 5 slots and the head at 3, index 4 lies in slot
// (3 + 4) % 5 = 2. The size test avoids a division by zero. The index is not checked, so callers
// must keep it in range, and the returned reference lets them replace the stored pointer.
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

CZUVIChartDataPoint* CZUVIChartSeries::GetDataPointAt(int index) const
{
    if (index < 0 || index >= GetDataPointCount())
        return nullptr;
    if (!IsLongDataMode())
        return PointSlot(index);
    const double y = m_arLongY[size_t(index)];
    CZUVIChartValue value(y);
    // A stored number equal to the marker reads as empty, except in EmptyAsZero mode, where it is
    // passed on as a number.
    if (y == m_dblLongEmptyValue && m_nEmptyPointMode != EmptyAsZero)
        value = CZUVIChartValue();
    m_scratchPoint.SetValue(0, value);
    if (!m_arLongSecond.empty())
        m_scratchPoint.SetValue(3, CZUVIChartValue(m_arLongSecond[size_t(index)]));
    if (!m_arLongX.empty())
        m_scratchPoint.SetValue(1, CZUVIChartValue(m_arLongX[size_t(index)]));
    // The same object is refilled by each long-data call, so two points cannot be compared through
    // two pointers; copy the first one's values before asking for the second.
    return &m_scratchPoint;
}

// Long data is read straight from the arrays, which leaves the scratch point untouched. Components
// other than 0, 1 and 3 have no array and give an empty value, as does an index past the end of a
// shorter array.
CZUVIChartValue CZUVIChartSeries::GetDataPointValue(int index, int component) const
{
    if (IsLongDataMode() && index >= 0 && index < GetDataPointCount())
    {
        const std::vector<double>* pArray = component == 0   ? &m_arLongY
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

int CZUVIChartSeries::FindDataPoint(const CZUVIChartDataPoint* pPoint) const
{
    // Long data has no stored point objects, so no pointer can match.
    if (IsLongDataMode())
        return -1;
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        if (PointSlot(i) == pPoint)
            return i;
    }
    return -1;
}

ZUVIChartFormatSeries* CZUVIChartSeries::GetDataPointFormat(int index, BOOL create)
{
    CZUVIChartDataPoint* pPoint = IsLongDataMode() ? nullptr : GetDataPointAt(index);
    if (pPoint == nullptr)
        return &m_format;
    if (pPoint->GetOwnFormat() == nullptr && create)
        pPoint->SetOwnFormat(m_format);
    // Without an own format the caller gets the format of the whole series, and a change made
    // through the pointer then affects all points that have none of their own. Pass create to
    // change a single point.
    return pPoint->GetOwnFormat() != nullptr ? pPoint->GetOwnFormat() : &m_format;
}

void CZUVIChartSeries::SetDefaultAxes(BOOL primary)
{
    if (m_pChart == nullptr)
        return;
    // A 3D chart takes this branch even for a secondary request, so its series are bound to axes
    // 2, 0 and 4.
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

void CZUVIChartSeries::SetRelatedAxis(CZUVIChartAxis* pAxis, int role)
{
    switch (role)
    {
    case 0:
        m_pXAxis = pAxis;
        if (pAxis == nullptr)
            break;
        if (auto* pX = DYNAMIC_DOWNCAST(CZUVIChartAxisX, pAxis); pX != nullptr && !pX->IsDateAxis())
        {
            const int count = GetDataPointCount();
            // Names are copied for at most 500 points; with 501 none are. Points without a name
            // are skipped so that they do not blank a label already set at that index.
            for (int i = 0; !IsLongDataMode() && count <= 500 && i < count; ++i)
            {
                if (const CZUVIChartDataPoint* pPoint = PointSlot(i); pPoint != nullptr)
                {
                    if (!pPoint->GetCategoryName().IsEmpty())
                        pX->SetCategoryLabel(i, pPoint->GetCategoryName());
                }
            }
        }
        if (m_pChart != nullptr)
        {
            if (CZUVIChartAxis* pPrimaryX = m_pChart->GetChartAxis(2))
            {
                const BOOL between = m_nCategory != 11 && m_nCategory != 12 && m_nCategory != 14 && m_nCategory != 15;
                // This goes to the chart's axis 2 even if the series is bound to another X axis,
                // so the series bound last decides the setting.
                pPrimaryX->SetDisplayDataBetweenTickMarks(between, FALSE);
            }
        }
        // The first indexed series keeps the axis; later ones do not displace it.
        if (m_bIndexedX && pAxis->GetIndexedSeries() == nullptr)
            pAxis->SetIndexedSeries(this);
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

CZUVIChartAxis* CZUVIChartSeries::GetAxis(int role) const
{
    return role == 0 ? m_pXAxis : role == 1 ? m_pYAxis : role == 2 ? m_pZAxis : nullptr;
}

BOOL CZUVIChartSeries::IsAxisRelated(const CZUVIChartAxis* pAxis) const
{
    // The null test matters because an unset Z axis is null too and would otherwise match.
    return pAxis != nullptr && (pAxis == m_pXAxis || pAxis == m_pYAxis || pAxis == m_pZAxis);
}

void CZUVIChartSeries::SetIndexedX(BOOL indexed)
{
    // The flag is kept even without an axis, and SetRelatedAxis registers the series once one is
    // bound. Turning it off releases the axis only if this series holds it.
    m_bIndexedX = indexed;
    if (m_pXAxis == nullptr)
        return;
    if (indexed && m_pXAxis->GetIndexedSeries() == nullptr)
        m_pXAxis->SetIndexedSeries(this);
    else if (!indexed && m_pXAxis->GetIndexedSeries() == this)
        m_pXAxis->SetIndexedSeries(nullptr);
}

void CZUVIChartSeries::SetEmptyPointMode(int mode, BOOL recalc)
{
    if (mode == m_nEmptyPointMode)
        return;
    m_nEmptyPointMode = mode;
    // The mode decides whether an empty point counts as a number, so the ranges can change with
    // it. With recalc off the caller has to rebuild them, though the chart is still marked dirty.
    if (recalc)
        RecalcMinMaxValues();
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, TRUE);
}

BOOL CZUVIChartSeries::CanChangeCategory(int category) const
{
    if (category == m_nCategory)
        return TRUE;
    if (IsLongDataMode())
    {
        static constexpr int allowed[] = {1, 8, 9, 10, 11, 28};
        return std::find(std::begin(allowed), std::end(allowed), category) != std::end(allowed);
    }
    // Categories 12 and 27 belong to the series that build their children in the constructor, so
    // an existing series cannot become one. The test is one-sided: 1 to 12 is refused, while 12 to
    // 1 passes.
    if (category == 12 || category == 20 || category == 27)
        return FALSE;
    return m_nCategory != 14 && m_nCategory != 16 && m_nCategory != 20;
}

// The flag is stored in history mode as well, but IsPerPointPalette reports it as off there.
void CZUVIChartSeries::SetPerPointPalette(BOOL on)
{
    m_bPerPointPalette = on;
    if (m_pChart != nullptr)
        m_pChart->InvalidateColorIndexes();
}
