// Data entering and leaving a series: single points, arrays, long data and the history window.
#include "uilib/chart/series/ZUVIChartSeries.h"

#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Each overload in this group only builds a heap point and hands it to the pointer overload of
// AddDataPoint, which takes ownership and does the storing, range and axis work. A rule that must
// hold for single points therefore belongs there. The bulk methods further down do not pass
// through it.
int CZUVIChartSeries::AddDataPoint(double y, DWORD_PTR userData, const ZUVIChartFormatSeries* pFormat)
{
    return AddDataPoint(new CZUVIChartDataPoint(y, 0, userData, pFormat, GetPointValueRoom()));
}

int CZUVIChartSeries::AddDataPoint(double y, double x, DWORD_PTR userData, const ZUVIChartFormatSeries* pFormat)
{
    return AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(y), CZUVIChartValue(x), CZUVIChartValue(),
                                                userData, pFormat));
}

int CZUVIChartSeries::AddDataPoint(double y, double x, double second, DWORD_PTR userData,
                                   const ZUVIChartFormatSeries* pFormat)
{
    return AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(y), CZUVIChartValue(x),
                                                CZUVIChartValue(second), userData, pFormat));
}

int CZUVIChartSeries::AddDataPoint(const CString& categoryName, double y, DWORD_PTR userData,
                                   const ZUVIChartFormatSeries* pFormat)
{
    return AddDataPoint(new CZUVIChartDataPoint(categoryName, y, 0, userData, pFormat, GetPointValueRoom()));
}

// Stores a copy, so the caller keeps its own point and may change or destroy it afterwards.
int CZUVIChartSeries::AddDataPoint(const CZUVIChartDataPoint& point)
{
    return AddDataPoint(new CZUVIChartDataPoint(point));
}

int CZUVIChartSeries::AddEmptyDataPoint(DWORD_PTR userData, const ZUVIChartFormatSeries* pFormat)
{
    return AddEmptyDataPoint(CString(), userData, pFormat);
}

// The point has an X but no Y, so it can keep its place on a value axis. Its X still widens the X
// range, because only a point with every value empty leaves AddDataPoint early.
int CZUVIChartSeries::AddEmptyDataPoint(double x, DWORD_PTR userData, const ZUVIChartFormatSeries* pFormat)
{
    return AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(), CZUVIChartValue(x), CZUVIChartValue(),
                                                userData, pFormat));
}

// All the values are empty, yet the name still reaches a category X axis when the point is
// appended, because AddDataPoint sets the label before it tests for empty values.
int CZUVIChartSeries::AddEmptyDataPoint(const CString& categoryName, DWORD_PTR userData,
                                        const ZUVIChartFormatSeries* pFormat)
{
    return AddDataPoint(new CZUVIChartDataPoint(categoryName, CZUVIChartValue(), CZUVIChartValue(), CZUVIChartValue(),
                                                userData, pFormat));
}

// Long data holds plain numbers in parallel arrays instead of point objects, so only the numbers
// of the point are taken and the caller still owns the point.
int CZUVIChartSeries::AddLongDataPoint(const CZUVIChartDataPoint& point)
{
    const int index = int(m_arLongY.size());
    // An empty Y is stored as its number but stays out of the range under empty modes 1 and 2.
    const CZUVIChartValue y = point.GetValue(0);
    m_arLongY.push_back(y.GetValue());
    UpdateMinMaxValues(y, 0, index);
    // The second and X arrays grow only if they already hold something, which keeps them parallel
    // to Y. A point's second value or X is dropped when its array is still empty.
    if (!m_arLongSecond.empty())
    {
        m_arLongSecond.push_back(point.GetValue(3).GetValue());
        UpdateMinMaxValues(CZUVIChartValue(m_arLongSecond.back()), 3, index);
    }
    if (!m_arLongX.empty())
        m_arLongX.push_back(point.GetValue(1).GetValue());
    OnDataPointsChanged(0);
    return index;
}

// Stores a point in the ring of the history window; the oldest point drops out once it is full.
int CZUVIChartSeries::StoreInHistory(CZUVIChartDataPoint* pPoint)
{
    const int capacity = int(m_arPoints.GetSize());
    if (m_bCircular && m_nHistoryPosition < capacity)
    {
        CZUVIChartDataPoint*& slot = PointSlot(m_nHistoryPosition);
        delete slot;
        slot = pPoint;
        return m_nHistoryPosition++;
    }
    // Once the head moves on, the slot just overwritten is the last in point order, so no pointers
    // are shifted. With a capacity of 4 and the head at 3, the head becomes (3 + 1) % 4 = 0.
    CZUVIChartDataPoint*& oldest = PointSlot(0);
    delete oldest;
    oldest = pPoint;
    m_nHistoryHead = (m_nHistoryHead + 1) % capacity;
    m_nHistoryPosition = capacity;
    return capacity - 1;
}

// Rotates the stored pointers so that storage order equals point order again. With slots e, f, c,
// d and the head at 2, the result is c, d, e, f and the head is 0. Code that indexes or resizes
// the array directly depends on this.
void CZUVIChartSeries::UnrollHistoryRing()
{
    if (m_nHistoryHead == 0)
        return;
    CZUVIChartDataPoint** pData = m_arPoints.GetData();
    std::rotate(pData, pData + m_nHistoryHead, pData + m_arPoints.GetSize());
    m_nHistoryHead = 0;
}

// Takes ownership of the point in every mode and returns its index, or -1 for null. Long data
// copies the numbers out and frees the point, a history window puts it in its ring, and otherwise
// it is appended.
int CZUVIChartSeries::AddDataPoint(CZUVIChartDataPoint* pPoint)
{
    if (pPoint == nullptr)
        return -1;
    if (IsLongDataMode())
    {
        // The point is destroyed on return, after its numbers have been copied into the long
        // arrays.
        const std::unique_ptr<CZUVIChartDataPoint> owned(pPoint);
        return AddLongDataPoint(*owned);
    }
    int index = 0;
    // The size test matters because StoreInHistory divides by the array size. After
    // RemoveAllDataPoints the array is empty even with history mode on, and points are then
    // appended.
    if (m_bHistoryMode && m_arPoints.GetSize() > 0)
    {
        index = StoreInHistory(pPoint);
        if (m_bFollowData)
            UpdateHistoryAxes();
    }
    else
    {
        index = int(m_arPoints.Add(pPoint));
        auto* pX = DYNAMIC_DOWNCAST(CZUVIChartAxisX, m_pXAxis);
        // The label goes to the position the point has just been given, and points without a name
        // leave the axis labels alone.
        if (pX != nullptr && !pPoint->GetCategoryName().IsEmpty())
            pX->SetCategoryLabel(index, pPoint->GetCategoryName());
    }
    OnDataPointsChanged(0);
    // A point without any value has nothing to widen the ranges with, except that under
    // EmptyAsZero it counts as a Y of 0. A series running from 5 to 9 then has to reach down to 0.
    if (IsAllEmpty(pPoint->GetValues()))
    {
        if (m_nEmptyPointMode == EmptyAsZero)
            UpdateMinMaxValues(CZUVIChartValue(0.), 0, index);
        return index;
    }
    const CZUVIChartValue x = pPoint->GetValue(1);
    if (!x.IsEmpty())
        UpdateMinMaxValues(x, 1, index);
    EnterPointRanges(*pPoint, index, TRUE);
    // With a palette per point, a new point adds to the colours in use, so the chart has to work
    // out its colour indexes again.
    if (IsPerPointPalette() && m_pChart != nullptr)
        m_pChart->InvalidateColorIndexes();
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
    if (index > 0 && !x.IsEmpty())
    {
        const CZUVIChartDataPoint* pPrevious = GetDataPointAt(index - 1);
        const CZUVIChartValue previous = pPrevious == nullptr ? CZUVIChartValue() : pPrevious->GetValue(1);
        const double distance = std::abs(x.GetValue()) - std::abs(previous.GetValue());
        if (!previous.IsEmpty() && distance != 0.)
            m_dblMinXStep = std::min(m_dblMinXStep, distance);
    }
    m_bRangeRebuilt = FALSE;
    return index;
}

// Appends one point per Y value. The X and second arrays may be shorter than Y: with 5 Y and 3 X
// values, the last two points get no X from the array. Without recalc the ranges are not rebuilt
// here, which lets a caller add several batches and recalculate once. Long data is left unchanged.
void CZUVIChartSeries::AddDataPoints(const CArray<double, double>& y, const CArray<double, double>* pX,
                                     const CArray<double, double>* pSecond, BOOL recalc)
{
    const int count = int(y.GetSize());
    if (count == 0 || IsLongDataMode())
        return;
    // Appended after the newest point of a history window.
    UnrollHistoryRing();
    const int start = int(m_arPoints.GetSize());
    // Growing once for the whole batch avoids a growth step per point. Each new slot is filled in
    // the loop below.
    m_arPoints.SetSize(start + count);
    for (int i = 0; i < count; ++i)
    {
        auto* pPoint = new CZUVIChartDataPoint(y[i], 0, 0, nullptr, GetPointValueRoom());
        if (pX != nullptr && i < pX->GetSize())
        {
            pPoint->SetValue(1, CZUVIChartValue((*pX)[i]));
            m_bHasXValues = TRUE;
        }
        if (pSecond != nullptr && i < pSecond->GetSize())
        {
            pPoint->SetValue(3, CZUVIChartValue((*pSecond)[i]));
            m_bHasExtraValues = TRUE;
        }
        m_arPoints[start + i] = pPoint;
    }
    OnDataPointsChanged(0);
    if (recalc)
        RecalcMinMaxValues();
}

// Copies the raw buffers into arrays for AddDataPoints, so the caller may free them as soon as the
// call returns.
void CZUVIChartSeries::AddDataPointsFromBuffers(const double* pY, int count, const double* pX, int countX,
                                                const double* pSecond, int countSecond, BOOL recalc)
{
    if (pY == nullptr || count <= 0)
        return;
    CArray<double, double> y, x, second;
    y.SetSize(count);
    std::copy(pY, pY + count, y.GetData());
    if (pX != nullptr && countX > 0)
    {
        x.SetSize(countX);
        std::copy(pX, pX + countX, x.GetData());
    }
    if (pSecond != nullptr && countSecond > 0)
    {
        second.SetSize(countSecond);
        std::copy(pSecond, pSecond + countSecond, second.GetData());
    }
    // An X pointer with a count of zero passes an empty array, which AddDataPoints handles by
    // checking each index against the array size.
    AddDataPoints(y, pX != nullptr ? &x : nullptr, pSecond != nullptr ? &second : nullptr, recalc);
}

// Puts the numbers straight into the long arrays, with no object per point. It falls back to
// ordinary points for a 3-D category on a chart, for history mode, and for a series that already
// holds ordinary points, so that the two storages are not mixed.
void CZUVIChartSeries::AddDataPointsOptimized(const double* pY, int count, const double* pX, int countX,
                                              const double* pSecond, int countSecond, BOOL recalc)
{
    if (pY == nullptr || count <= 0)
        return;
    if ((m_pChart != nullptr && CZUVIChartVisualObject::IsChart3DCategory(m_nCategory)) || m_bHistoryMode ||
        (!IsLongDataMode() && !m_arPoints.IsEmpty()))
    {
        AddDataPointsFromBuffers(pY, count, pX, countX, pSecond, countSecond, recalc);
        return;
    }
    m_arLongY.insert(m_arLongY.end(), pY, pY + count);
    if (pX != nullptr && countX > 0)
    {
        // No more than count values are taken, and a shorter X buffer is filled up with zeros. On
        // an empty series, 5 Y and 3 X values give two trailing X values of 0. The second values
        // follow the same rule.
        m_arLongX.insert(m_arLongX.end(), pX, pX + std::min(countX, count));
        m_arLongX.resize(m_arLongY.size(), 0.);
    }
    if (pSecond != nullptr && countSecond > 0)
    {
        m_arLongSecond.insert(m_arLongSecond.end(), pSecond, pSecond + std::min(countSecond, count));
        m_arLongSecond.resize(m_arLongY.size(), 0.);
    }
    if (m_pXAxis != nullptr)
    {
        m_pXAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nIntervalStep);
        SetIndexedX(TRUE);
        m_pXAxis->SetShowScrollBar(TRUE, TRUE);
    }
    if (recalc)
        RecalcMinMaxValues();
    if (m_pYAxis != nullptr)
        m_pYAxis->m_bZoomEnabled = m_pYAxis->m_bScrollEnabled = FALSE;
}

// Returns FALSE for an index out of range, for NaN or infinity, and in long mode for a component
// that has no array.
BOOL CZUVIChartSeries::SetDataPointValue(int index, double value, int component)
{
    if (index < 0 || index >= GetDataPointCount() || !std::isfinite(value))
        return FALSE;
    if (IsLongDataMode())
    {
        CZUVIChartLongValues* pArray = component == 0   ? &m_arLongY
                                       : component == 1 ? &m_arLongX
                                       : component == 3 ? &m_arLongSecond
                                                        : nullptr;
        if (pArray == nullptr)
            return FALSE;
        // The X and second arrays can be shorter than Y, so they grow on demand with zeros in
        // between. Setting X at index 5 in an empty array makes six entries, the first five of
        // them 0.
        if (size_t(index) >= pArray->size())
            pArray->resize(size_t(index) + 1, 0.);
        (*pArray)[size_t(index)] = value;
        return TRUE;
    }
    if (CZUVIChartDataPoint* pPoint = GetDataPointAt(index))
    {
        pPoint->SetValue(component, CZUVIChartValue(value));
        UpdateMinMaxValues(CZUVIChartValue(value), component, index);
        if (component == 1)
            m_bHasXValues = TRUE;
        else if (component == 2)
            m_bHasExtraValues = TRUE;
    }
    return TRUE;
}

// The range is removed whole or not at all: with 10 points, start 8 and count 3 reach 11, so
// nothing happens. Long data is refused, and so is a history window, whose slots are a fixed ring.
void CZUVIChartSeries::RemoveDataPoints(int start, int count, BOOL freeExtra)
{
    if (start < 0 || count < 0 || start + count > GetDataPointCount() || IsLongDataMode() || m_bHistoryMode)
        return;
    // The array holds raw pointers and does not free them, so the points go first. Direct indexes
    // are right here because EnableHistoryMode unrolls the ring when the mode is turned off.
    for (int i = start; i < start + count; ++i)
        delete m_arPoints[i];
    m_arPoints.RemoveAt(start, count);
    if (freeExtra)
        m_arPoints.FreeExtra();
    OnDataPointsChanged(1);
}

// Copies points over others or past the end. The source range is cut at the last point, so with 10
// points, source 8 and count 5 give two copies.
void CZUVIChartSeries::CopyDataPoints(int source, int destination, int count)
{
    const int points = GetDataPointCount();
    if (source < 0 || destination < 0 || source >= points || IsLongDataMode())
        return;
    // The growing write below works on storage positions, so these have to equal point order
    // first.
    UnrollHistoryRing();
    // Every source is copied before any target is replaced, so overlapping ranges copy the
    // points as they were.
    std::vector<std::unique_ptr<CZUVIChartDataPoint>> copies;
    for (int i = 0; i < count && source + i < points; ++i)
    {
        const CZUVIChartDataPoint* pFrom = GetDataPointAt(source + i);
        // A slot without a point is copied as a default point, so each target ends up with an
        // object.
        copies.push_back(std::make_unique<CZUVIChartDataPoint>(pFrom != nullptr ? *pFrom : CZUVIChartDataPoint()));
    }
    for (size_t i = 0; i < copies.size(); ++i)
    {
        // Ownership passes from the vector to the series here, and the point being replaced is
        // deleted below.
        CZUVIChartDataPoint* pCopy = copies[i].release();
        const int target = destination + int(i);
        if (target < GetDataPointCount())
        {
            CZUVIChartDataPoint*& slot = PointSlot(target);
            delete slot;
            slot = pCopy;
        }
        else
        {
            // A destination beyond the end leaves null slots in the gap, so readers of the array
            // have to accept null points.
            m_arPoints.SetAtGrow(target, pCopy);
        }
    }
    OnDataPointsChanged(2);
}

// Points cut off are deleted before the array shrinks, and added slots stay null until someone
// fills them. The ring is unrolled first so that shrinking drops the newest points rather than
// whichever lie last in storage.
void CZUVIChartSeries::SetDataPointArraySize(int size)
{
    if (size < 0)
        return;
    UnrollHistoryRing();
    for (int i = size; i < m_arPoints.GetSize(); ++i)
        delete m_arPoints[i];
    const int previous = int(m_arPoints.GetSize());
    m_arPoints.SetSize(size);
    for (int i = previous; i < size; ++i)
        m_arPoints[i] = nullptr;
}

// Sizes one long array by itself, so keeping the three at matching lengths is up to the caller.
// With 50 values held, a relative size of 10 gives 60 and -10 gives 40. A target below zero is
// ignored, and new entries are 0.
void CZUVIChartSeries::SetLongDataSize(int size, BOOL relative, int component)
{
    CZUVIChartLongValues* pArray = component == 0   ? &m_arLongY
                                   : component == 1 ? &m_arLongX
                                   : component == 3 ? &m_arLongSecond
                                                    : nullptr;
    if (pArray == nullptr)
        return;
    const int target = relative ? size + int(pArray->size()) : size;
    if (target >= 0)
        pArray->resize(size_t(target), 0.);
}

// The caller owns the copies. Pointers already in the output array are overwritten without being
// deleted, a null slot becomes a default point, and long data yields an empty array.
void CZUVIChartSeries::CloneDataPoints(CArray<CZUVIChartDataPoint*, CZUVIChartDataPoint*>& points) const
{
    const int count = IsLongDataMode() ? 0 : GetDataPointCount();
    points.SetSize(count);
    for (int i = 0; i < count; ++i)
    {
        const CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        points[i] = pPoint != nullptr ? new CZUVIChartDataPoint(*pPoint) : new CZUVIChartDataPoint;
    }
}

// Empties both storages, so it works in either mode. Storage order does not matter when everything
// is deleted, so the ring is not unrolled, but its head must return to 0 for the next points.
void CZUVIChartSeries::RemoveAllDataPoints()
{
    for (int i = 0; i < m_arPoints.GetSize(); ++i)
        delete m_arPoints[i];
    m_arPoints.RemoveAll();
    m_nHistoryHead = 0;
    m_arLongY.clear();
    m_arLongX.clear();
    m_arLongSecond.clear();
    ResetMinMaxValues();
    OnDataPointsChanged(1);
}

// Turns the series into a window of a fixed number of points, or back. Enabling is ignored while
// the mode is on, so a new capacity needs the mode turned off first. A capacity of zero or less
// turns it off and keeps the points.
void CZUVIChartSeries::EnableHistoryMode(BOOL enable, int capacity, BOOL circular, BOOL fill, double fillValue)
{
    if (IsLongDataMode() || m_pXAxis == nullptr || (m_bHistoryMode && enable))
        return;
    // Outside the window the points are read by their stored order.
    UnrollHistoryRing();
    m_nHistoryCapacity = capacity;
    m_bHistoryMode = m_bIndexedX = enable;
    if (!enable || capacity <= 0)
    {
        m_bHistoryMode = m_bIndexedX = FALSE;
        return;
    }
    m_bCircular = circular;
    m_nHistoryPosition = 0;
    m_nHistoryHead = 0;
    const int previous = int(m_arPoints.GetSize());
    // Keeps the points at the front: with 120 points and a capacity of 100, the last 20 are
    // deleted before the array is cut.
    for (int i = capacity; i < previous; ++i)
        delete m_arPoints[i];
    m_arPoints.SetSize(capacity);
    if (fill)
    {
        // Each slot gets the fill value, including those that held points. Slots gained by growing
        // are null, and deleting null does nothing.
        for (int i = 0; i < capacity; ++i)
        {
            delete m_arPoints[i];
            m_arPoints[i] = new CZUVIChartDataPoint(fillValue, 0);
        }
    }
    else if (previous < capacity)
    {
        // A circular window goes on after the points it already has: with 30 points in a window of
        // 100, the next one goes to slot 30.
        m_nHistoryPosition = previous;
    }
    m_bPerPointPalette = FALSE;
    m_pXAxis->SetCrossingType(CZUVIChartAxis::CrossByPosition);
    m_pXAxis->SetIndexedSeries(this);
    RecalcMinMaxValues();
    m_pXAxis->UpdateScrollRange(0., capacity - 1, TRUE);
}

void CZUVIChartSeries::UpdateHistoryAxes()
{
    if (m_pXAxis != nullptr)
    {
        m_pXAxis->SetFixedMajorUnit(GetHistoryStep(), TRUE);
        m_pXAxis->ClearFixedRange();
        const int intervals = m_pXAxis->GetMajorIntervalCount(-1);
        // The number of points in view is limited by the intervals the axis has, then reduced by
        // one to give a distance between first and last.
        const int visible = std::min(intervals, std::abs(m_nVisiblePoints)) - 1;
        if (m_bCircular)
        {
            // The view stays at the start until the write position nears its right edge, then
            // follows it. With 100 intervals, a capacity of 100 and visible at 19, position 50
            // keeps the minimum at 0, while position 90 gives 19 + 90 - 100 = 9.
            if (m_nHistoryPosition + visible < intervals)
                m_pXAxis->SetFixedMinimumDisplayValue(0., FALSE);
            else
                m_pXAxis->SetFixedMinimumDisplayValue(
                    visible + std::min(m_nHistoryPosition, m_nHistoryCapacity) - intervals, FALSE);
        }
        else
        {
            m_pXAxis->SetFixedMaximumDisplayValue(m_nHistoryCapacity + visible, FALSE);
        }
        m_pXAxis->UpdateScrollRange(0., m_nHistoryCapacity - 1, TRUE);
    }
    if (m_pYAxis != nullptr)
    {
        // The fixed Y range is given up only when the data leaves what is shown, so the view holds
        // still while new values fit.
        const CZUVIChartValue low = GetMinValue(0), high = GetMaxValue(0);
        if ((!low.IsEmpty() && low.GetValue() < m_pYAxis->GetMinDisplayedValue()) ||
            (!high.IsEmpty() && high.GetValue() > m_pYAxis->GetMaxDisplayedValue()))
            m_pYAxis->ClearFixedRange();
        WidenYScrollLimits(low, high);
    }
}

// The Y axis can still scroll to all it shows, unless the series covers that anyway; a limit that
// is not set stays unset.
void CZUVIChartSeries::WidenYScrollLimits(const CZUVIChartValue& low, const CZUVIChartValue& high)
{
    const double shownLow = m_pYAxis->GetMinDisplayedValue(), shownHigh = m_pYAxis->GetMaxDisplayedValue();
    if (!low.IsEmpty() && !high.IsEmpty() && low.GetValue() <= shownLow && high.GetValue() >= shownHigh)
        return;
    double lower = m_pYAxis->GetLowerScrollLimit(), upper = m_pYAxis->GetUpperScrollLimit();
    // With limits of 0 to 100 and a shown range of -10 to 80, the result is -10 to 100. An unset
    // limit is the extreme double and has to skip the comparison, or it would turn into a real
    // limit.
    if (lower != -DBL_MAX)
        lower = std::min(lower, shownLow);
    if (upper != DBL_MAX)
        upper = std::max(upper, shownHigh);
    m_pYAxis->UpdateScrollRange(lower, upper, TRUE);
}

namespace seriescategorychange
{
// Flat and 3-D forms of one percent kind: pie, pyramid, funnel.
BOOL ArePercentTwins(int a, int b)
{
    // Subtracting 2 and halving gives one number per pair: 2 and 3 give 0, 4 and 5 give 1, 6 and 7
    // give 2. So 4 and 5 are twins, while 3 and 4 are not.
    return a != b && a >= 2 && a <= 7 && b >= 2 && b <= 7 && (a - 2) / 2 == (b - 2) / 2;
}

// A bar kind and its horizontal forms.
BOOL AreBarTwins(int a, int b)
{
    auto pair = [a, b](int base, int other) { return (a == base && b == other) || (a == other && b == base); };
    return pair(8, 9) || pair(8, 28) || pair(21, 22) || pair(21, 29);
}
}  // namespace seriescategorychange

// Callers must go on with the returned pointer, since a change of kind can delete this series.
// Twins keep the object and only change its renderer. The result is null without a chart, or when
// long data cannot take the category. Other refused changes return this series unchanged.
CZUVIChartSeries* CZUVIChartSeries::ChangeCategory(int category, int chartType, BOOL redrawNow)
{
    if (m_pChart == nullptr)
        return nullptr;
    const int current = m_nCategory;
    if (category != current && !CanChangeCategory(category))
        return IsLongDataMode() ? nullptr : this;
    if (category == 25)
        chartType = TypeSimple;
    if (seriescategorychange::ArePercentTwins(category, current))
    {
        m_nCategory = category;
        // The next draw makes the renderer of the new category.
        m_pChartImpl.reset();
        m_pChart->SetDirty(TRUE, redrawNow);
        return this;
    }
    if (seriescategorychange::AreBarTwins(category, current))
        return ChangeBarOrientation(category, chartType, redrawNow);
    if (CZUVIChartVisualObject::IsHorizontalBarCategory(category) ||
        CZUVIChartVisualObject::IsHorizontalBarCategory(current))
        m_pChart->TurnAxesForCategory(category);
    // The range fixed for 100 percent stacking does not suit plain values, so the axis has to find
    // its own again.
    if (m_nChartType == TypeStacked100 && chartType != TypeStacked100 && m_pYAxis != nullptr)
        m_pYAxis->ClearFixedRange();
    if (CZUVIChartAxis* pPrimaryX = m_pChart->GetChartAxis(2))
        pPrimaryX->SetDisplayDataBetweenTickMarks(category != 11 && category != 12 && category != 14 && category != 15);
    m_nChartType = chartType;
    // Only the chart type has changed, so the same object and renderer stay.
    if (category == current)
    {
        m_pChart->SetDirty(TRUE, FALSE);
        return this;
    }
    m_nCategory = category;
    m_pChartImpl.reset();
    return ReplaceByKind(category, chartType);
}

CZUVIChartSeries* CZUVIChartSeries::ChangeBarOrientation(int category, int chartType, BOOL redrawNow)
{
    if (m_nChartType == TypeStacked100 && chartType != TypeStacked100 && m_pYAxis != nullptr)
        m_pYAxis->ClearFixedRange();
    m_nCategory = category;
    m_nChartType = chartType;
    m_pChartImpl.reset();
    // Flips only when the X axis does not yet lie as the new category needs: a horizontal X axis
    // for horizontal bars, or a vertical one for upright bars.
    if (m_pXAxis != nullptr && !m_pXAxis->IsVertical() == !!CZUVIChartVisualObject::IsHorizontalBarCategory(category))
        m_pChart->FlipAxesOrientation();
    m_pChart->SetDirty(TRUE, redrawNow);
    m_nThemeStyle = GetDefaultThemeStyle();
    return this;
}

// The kind of the new category takes over this series' data and place. The chart deletes this
// series when the new one takes its entry, so nothing of it is touched after that.
CZUVIChartSeries* CZUVIChartSeries::ReplaceByKind(int category, int chartType)
{
    CZUVIChartVisualObject* pChart = m_pChart;
    const int index = pChart->FindSeries(this);
    CZUVIChartSeries* pNew = pChart->CreateSeries(category, chartType);
    if (pNew == nullptr)
        return this;
    OnBeforeCopyData();
    pNew->CopyFrom(*this);
    pNew->SetRelatedAxis(pChart->IsChart3D() ? pChart->GetChartAxis(4) : nullptr, 2);
    pNew->SetChartType(chartType);
    if (!pNew->IsLongDataMode())
        pNew->RecalcMinMaxValues();
    // An axis indexed by this series must be pointed at the new one before this series is deleted,
    // or it would keep a dangling pointer.
    for (CZUVIChartAxis* pAxis : {m_pXAxis, m_pYAxis})
    {
        if (pAxis != nullptr && pAxis->GetIndexedSeries() == this)
        {
            pAxis->SetIndexedSeries(pNew);
            pNew->m_bIndexedX = TRUE;
        }
    }
    if (index >= 0)
    {
        pChart->AddSeries(pNew, index);
        return pNew;
    }
    // A series the chart does not list has no entry to be replaced in, so the new one is appended
    // and this one deletes itself.
    pChart->AddSeries(pNew);
    delete this;
    return pNew;
}
