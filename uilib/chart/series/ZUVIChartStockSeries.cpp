// Stock series: open, high and low and close per X position, held in the data points of the main
// series and its three children or in one array of records of the main series.
#include "resources/uilib/uilib_res.h"
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/renderers/ZUVIStockChartImpl.h"
#include "uilib/core/globals/ZUVILocalResource.h"

#include <cmath>

// Serves open, high, low and close from either of two stores. With no records, the main series'
// data points hold the opens and its three children the rest; once the main series' m_arStockData
// has an entry, all four read from it, each taking the field named by its value type.
// IsStockDataMode makes that choice anew on each call, and children reach the records through
// GetMainSeries. In record mode no data points exist, so GetDataPointAt fills a scratch point on
// request, screen position included.
IMPLEMENT_DYNCREATE(CZUVIBaseChartStockSeries, CZUVIBaseChartMultiSeries)
IMPLEMENT_DYNCREATE(CZUVIChartStockSeries, CZUVIBaseChartStockSeries)

namespace
{
double RecordValue(const CZUVIChartStockData& record, int valueType)
{
    switch (valueType)
    {
    case CZUVIBaseChartStockSeries::ValueOpen:
        return record.open;
    case CZUVIBaseChartStockSeries::ValueHigh:
        return record.high;
    case CZUVIBaseChartStockSeries::ValueLow:
        return record.low;
    case CZUVIBaseChartStockSeries::ValueClose:
        return record.close;
    default:
        // NAN marks an unknown value type; GetDataPointValue turns it into an empty value through
        // its finite test.
        return NAN;
    }
}

double ValueOrZero(const CZUVIChartValue& value)
{
    return value.IsEmpty() ? 0. : value.GetValue();
}
}  // namespace

CZUVIBaseChartStockSeries::CZUVIBaseChartStockSeries(CZUVIChartVisualObject* pChart, int stockKind, int valueType)
    : CZUVIBaseChartMultiSeries(pChart, 12, TypeSimple), m_nStockKind(stockKind), m_nValueType(valueType)
{
}

// Category 12 is not listed in the base class' switch, so without this override the series would
// get the line renderer.
CZUVIBaseChartImpl* CZUVIBaseChartStockSeries::CreateChartImpl()
{
    // Stock series draw with their own renderer whatever the chart's category.
    m_pChartImpl = std::make_unique<CZUVIStockChartImpl>(m_pChart);
    return m_pChartImpl.get();
}

const CZUVIBaseChartStockSeries* CZUVIBaseChartStockSeries::GetMainSeries() const
{
    if (m_bMain)
        return this;
    const auto* pParent = DYNAMIC_DOWNCAST(CZUVIBaseChartStockSeries, GetParentSeries());
    // A child whose parent is missing or not a main series gets null, and so never counts as being
    // in record mode.
    return pParent != nullptr && pParent->m_bMain ? pParent : nullptr;
}

BOOL CZUVIBaseChartStockSeries::IsStockDataMode() const
{
    const CZUVIBaseChartStockSeries* pMain = GetMainSeries();
    // The mode is simply "records exist": adding the first one switches the main series and its
    // children over, and removing the last one switches them back to their data points.
    return pMain != nullptr && !pMain->m_arStockData.empty();
}

std::vector<CZUVIChartStockData>& CZUVIBaseChartStockSeries::GetStockDataArray()
{
    const CZUVIBaseChartStockSeries* pMain = GetMainSeries();
    // A child gets the main series' array, so a change made through it shows in all four series.
    return pMain != nullptr ? const_cast<CZUVIBaseChartStockSeries*>(pMain)->m_arStockData : m_arStockData;
}

const std::vector<CZUVIChartStockData>& CZUVIBaseChartStockSeries::GetStockDataArray() const
{
    const CZUVIBaseChartStockSeries* pMain = GetMainSeries();
    return pMain != nullptr ? pMain->m_arStockData : m_arStockData;
}

CZUVIChartStockData CZUVIBaseChartStockSeries::GetStockData(int index) const
{
    // A child answers with a default record rather than asking its parent; callers need the main
    // series.
    if (!m_bMain)
        return CZUVIChartStockData();
    if (!m_arStockData.empty())
    {
        // A bad index throws in record mode only; with data points, missing values come back as 0.
        if (index < 0 || index >= int(m_arStockData.size()))
            AfxThrowInvalidArgException();
        return m_arStockData[size_t(index)];
    }
    CZUVIChartStockData record;
    record.open = ValueOrZero(CZUVIChartSeries::GetDataPointValue(index, 0));
    // The order must match the one in which the constructor adds the children: high, low, close.
    double* children[] = {&record.high, &record.low, &record.close};
    for (int i = 0; i < 3 && i < GetChildCount(); ++i)
        *children[i] = ValueOrZero(GetChild(i)->GetDataPointValue(index, 0));
    record.x = ValueOrZero(CZUVIChartSeries::GetDataPointValue(index, 1));
    return record;
}

int CZUVIBaseChartStockSeries::GetDataPointCount() const
{
    return IsStockDataMode() ? int(GetStockDataArray().size()) : CZUVIBaseChartMultiSeries::GetDataPointCount();
}

CZUVIChartValue CZUVIBaseChartStockSeries::GetDataPointValue(int index, int component) const
{
    if (!IsStockDataMode())
        return CZUVIBaseChartMultiSeries::GetDataPointValue(index, component);
    const std::vector<CZUVIChartStockData>& records = GetStockDataArray();
    if (index < 0 || index >= int(records.size()))
        return CZUVIChartValue();
    const CZUVIChartStockData& record = records[size_t(index)];
    // X is returned even for an empty record, so a gap still has its position on the axis.
    if (component == 1)
        return CZUVIChartValue(record.x);
    // Records carry just a price and X, so components 2 and up are always empty.
    if (component != 0 || record.IsEmpty())
        return CZUVIChartValue();
    const double value = RecordValue(record, m_nValueType);
    return std::isfinite(value) ? CZUVIChartValue(value) : CZUVIChartValue();
}

CZUVIChartDataPoint* CZUVIBaseChartStockSeries::GetDataPointAt(int index) const
{
    if (!IsStockDataMode())
        return CZUVIBaseChartMultiSeries::GetDataPointAt(index);
    if (index < 0 || index >= GetDataPointCount())
        return nullptr;
    m_scratchPoint.KeepFirstValue();
    m_scratchPoint.SetValue(0, GetDataPointValue(index, 0));
    m_scratchPoint.SetValue(1, GetDataPointValue(index, 1));
    // The scratch point still holds the position of the index asked for before; if this value
    // cannot be placed, the list must end up empty.
    m_scratchPoint.m_arScreenPoints.RemoveAll();
    BOOL empty = FALSE;
    const CZUVIPoint screen = PlaceValue(m_scratchPoint.GetValue(0), index, empty);
    if (!empty)
        m_scratchPoint.m_arScreenPoints.Add(screen);
    // All calls share this one object, so the next call overwrites it. Two points cannot be held
    // at once, and changes made to it do not reach the record.
    return &m_scratchPoint;
}

CZUVIPoint CZUVIBaseChartStockSeries::PlaceValue(const CZUVIChartValue& value, int index, BOOL& empty) const
{
    // Starts as TRUE so that without a chart the caller sees "no point" and not a valid position
    // at the default coordinates.
    empty = TRUE;
    if (m_pChart == nullptr)
        return CZUVIPoint();
    CZUVIChartValueArray values;
    SetChartValueAt(values, 0, value);
    // On an indexed axis the index stands for X, whatever time the record carries.
    if (!m_bIndexedX)
        SetChartValueAt(values, 1, GetDataPointValue(index, 1));
    CZUVIPoint screen;
    m_pChart->GetScreenPointFromValues(screen, values, index, empty, this);
    return screen;
}

int CZUVIBaseChartStockSeries::FindDataPoint(const CZUVIChartDataPoint* pPoint) const
{
    // The scratch point belongs to no fixed index, so a pointer cannot be traced back to a record.
    return IsStockDataMode() ? -1 : CZUVIBaseChartMultiSeries::FindDataPoint(pPoint);
}

void CZUVIBaseChartStockSeries::UpdateAxisCategoryNames()
{
    if (!IsStockDataMode())
        CZUVIBaseChartMultiSeries::UpdateAxisCategoryNames();
}

void CZUVIBaseChartStockSeries::CopyDataPoints(int source, int destination, int count)
{
    if (!IsStockDataMode())
        CZUVIBaseChartMultiSeries::CopyDataPoints(source, destination, count);
}

void CZUVIBaseChartStockSeries::RemoveDataPoints(int start, int count, BOOL freeExtra)
{
    if (!IsStockDataMode())
    {
        CZUVIBaseChartMultiSeries::RemoveDataPoints(start, count, freeExtra);
        return;
    }
    // Only the main series removes records, and the range must fit as a whole: start 2 with count
    // 3 needs at least 5 records, otherwise nothing is removed.
    if (!m_bMain || start < 0 || count < 0 || start + count > int(m_arStockData.size()))
        return;
    m_arStockData.erase(m_arStockData.begin() + start, m_arStockData.begin() + start + count);
    OnDataPointsChanged(1);
}

ZUVIChartFormatSeries* CZUVIBaseChartStockSeries::GetDataPointFormat(int index, BOOL create)
{
    // Records have no formats of their own, so a change made through this pointer affects the
    // whole series, and create has no effect.
    return IsStockDataMode() ? &m_format : CZUVIBaseChartMultiSeries::GetDataPointFormat(index, create);
}

const ZUVIChartFormatSeries* CZUVIBaseChartStockSeries::GetDataPointFormat(int index) const
{
    return IsStockDataMode() ? &m_format : CZUVIBaseChartMultiSeries::GetDataPointFormat(index);
}

CZUVIChartStockSeries::CZUVIChartStockSeries(CZUVIChartVisualObject* pChart, int stockKind)
    : CZUVIBaseChartStockSeries(pChart, stockKind)
{
    m_bGroupedRange = TRUE;
    // Must be set before SetEmptyPointMode below, which ignores the call on a series that is not
    // main.
    m_bMain = TRUE;
    m_nValueType = ValueOpen;
    m_nVisiblePoints = 2;
    m_nIntervalWidth = 16;
    m_nIntervalStep = 1;
    // This order fixes the child indexes 0 to 2 that AddStockPoint and GetStockData use.
    for (const int valueType : {ValueHigh, ValueLow, ValueClose})
    {
        auto* pValues = new CZUVIBaseChartStockSeries(pChart, stockKind, valueType);
        AddChildSeries(pValues);
    }
    SetEmptyPointMode(EmptyConnect, FALSE);
}

CZUVIBaseChartStockSeries* CZUVIChartStockSeries::GetValueSeries(int valueType) const
{
    if (valueType == ValueOpen)
        return const_cast<CZUVIChartStockSeries*>(this);
    for (const auto& pChild : m_arChildren)
    {
        // The unchecked cast holds as long as the children are only those the constructor adds.
        auto* pValues = static_cast<CZUVIBaseChartStockSeries*>(pChild.get());
        if (pValues->GetValueType() == valueType)
            return pValues;
    }
    return nullptr;
}

int CZUVIChartStockSeries::AddStockPoint(double open, double high, double low, double close)
{
    // Each of the four series gains one point per call, which keeps their indexes aligned; the
    // main series' index therefore stands for the whole group.
    const int index = AddDataPoint(open);
    GetChild(0)->AddDataPoint(high);
    GetChild(1)->AddDataPoint(low);
    GetChild(2)->AddDataPoint(close);
    return index;
}

void CZUVIChartStockSeries::RecalcMinMaxValues()
{
    // The base pass comes first; the lows and highs then widen the range it has found.
    CZUVIBaseChartMultiSeries::RecalcMinMaxValues();
    RecalcRecordRanges();
}

void CZUVIChartStockSeries::RecalcRecordRanges()
{
    const int count = GetDataPointCount();
    const int last = std::min(GetLastVisibleIndex(), count - 1);
    for (int i = std::max(GetFirstVisibleIndex(), 0); i <= last; ++i)
    {
        const CZUVIChartStockData record = GetStockData(i);
        for (const double value : {record.low, record.high})
        {
            // GetStockData reports a missing value as 0, so a 0 is left out unless empties count
            // as zero; otherwise a single gap would stretch the price axis down to 0.
            if (value != 0. || m_nEmptyPointMode == EmptyAsZero)
                UpdateMinMaxValues(CZUVIChartValue(value), 0, i);
        }
    }
    if (count < 2)
        return;
    // Positions without X values stand one index apart.
    const double step = GetStockData(1).x - GetStockData(0).x;
    // Only the first two positions are compared: X values 100 and 160 give 60, while equal or
    // descending ones give 1.
    m_dblMinXStep = step > 0. ? step : 1.;
}

void CZUVIChartStockSeries::SetRelatedAxis(CZUVIChartAxis* pAxis, int role)
{
    CZUVIBaseChartMultiSeries::SetRelatedAxis(pAxis, role);
    if (pAxis == nullptr)
        return;
    if (role == 0)
    {
        // One X position per point, each as wide as the series' interval.
        pAxis->m_bAlignToUnit = FALSE;
        pAxis->m_bShiftAllowed = FALSE;
        pAxis->m_bCentreIndexedSlots = TRUE;
        // From here on PlaceValue leaves X out and the tooltip labels the time by index.
        SetIndexedX(TRUE);
        pAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nIntervalStep);
        pAxis->SetStretch(FALSE);
    }
    else if (role == 1)
    {
        // Prices need not start at 0; zooming picks a price band and undoes itself.
        pAxis->m_bZoomOverAxisOnly = TRUE;
        pAxis->m_bAutoUnZoom = TRUE;
        pAxis->m_bFreeStart = TRUE;
        pAxis->m_bScrollEnabled = FALSE;
    }
}

void CZUVIChartStockSeries::OnScaleRatioChanged(const CZUVISize& ratio)
{
    CZUVIBaseChartMultiSeries::OnScaleRatioChanged(ratio);
    m_formatDownArea.SetScaleRatio(ratio);
    m_formatDownLine.m_sizeScaleRatio = ratio;
}

void CZUVIChartStockSeries::SetEmptyPointMode(int mode, BOOL recalc)
{
    if (m_bMain)
        CZUVIBaseChartMultiSeries::SetEmptyPointMode(mode, recalc);
}

void CZUVIChartStockSeries::EnableHistoryMode(BOOL enable, int capacity, BOOL circular, BOOL, double)
{
    // The last two arguments are not passed on; the base always gets FALSE and 0.
    CZUVIBaseChartMultiSeries::EnableHistoryMode(enable, capacity, circular, FALSE, 0.);
}

void CZUVIChartStockSeries::SetDataPointArraySize(int size)
{
    // A negative size counts as 0, and size 0 drops all records, which ends record mode.
    if (IsStockDataMode())
        m_arStockData.resize(size_t(std::max(size, 0)));
    else
        CZUVIBaseChartMultiSeries::SetDataPointArraySize(size);
}

int CZUVIChartStockSeries::AddEmptyDataPoint(DWORD_PTR, const ZUVIChartFormatSeries*)
{
    // An empty position needs an X value, so the overloads without one add nothing and report -1.
    return -1;
}

int CZUVIChartStockSeries::AddEmptyDataPoint(const CString&, DWORD_PTR, const ZUVIChartFormatSeries*)
{
    return -1;
}

int CZUVIChartStockSeries::AddEmptyDataPoint(double x, DWORD_PTR userData, const ZUVIChartFormatSeries* pFormat)
{
    if (!IsStockDataMode())
        return CZUVIBaseChartMultiSeries::AddEmptyDataPoint(x, userData, pFormat);
    // Only X is filled in; the user data and the format are dropped, as a record has no place for
    // them.
    CZUVIChartStockData record;
    record.x = x;
    m_arStockData.push_back(record);
    return int(m_arStockData.size()) - 1;
}

CZUVIChartValue CZUVIChartStockSeries::GetCustomValue(int index) const
{
    return m_pCustomValue != nullptr ? m_pCustomValue(*this, index) : CZUVIChartValue();
}

CZUVIPoint CZUVIChartStockSeries::GetDataPointScreenPoint(int index, int n) const
{
    if (m_nStockKind == StockBars || m_nStockKind == StockCandles)
        return CZUVIBaseChartStockSeries::GetDataPointScreenPoint(index, n);
    if (m_nStockKind >= StockLineOpen && m_nStockKind <= StockLineClose)
    {
        // Maps the line kind to a value type by its distance from StockLineOpen, so both
        // enumerations must run in the same order: a kind one above StockLineOpen asks for
        // ValueOpen + 1.
        const CZUVIBaseChartStockSeries* pValues = GetValueSeries(m_nStockKind - StockLineOpen + ValueOpen);
        // The qualified call bypasses the override. For the open line pValues is this very series,
        // and a virtual call would recurse without end.
        return pValues == nullptr ? CZUVIPoint() : pValues->CZUVIChartSeries::GetDataPointScreenPoint(index, 0);
    }
    if (m_nStockKind != StockLineCustom)
        return CZUVIPoint();
    BOOL empty = FALSE;
    return PlaceValue(GetCustomValue(index), index, empty);
}

BOOL CZUVIChartStockSeries::OnGetDataPointToolTip(int index, CString& title, CString& description)
{
    CZUVIChartAxis* pX = GetAxis(0);
    if (!m_bMain || pX == nullptr || index < 0 || index >= GetDataPointCount())
        return TRUE;
    const CZUVIChartStockData record = GetStockData(index);
    CString time;
    pX->GetDisplayedLabel(m_bIndexedX ? double(index) : record.x, time);
    GetToolTipTitle(index, title);
    CZUVILocalResource libraryResources;
    CString format;
    format.LoadString(IDS_ZUVI_CHART_TIP_STOCK);
    // The loaded string must take one text and four doubles in just this order. Without records, a
    // missing price is shown as 0.
    description.Format(format, LPCTSTR(time), record.open, record.high, record.low, record.close);
    return TRUE;
}
