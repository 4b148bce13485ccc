// Long data on the screen: every value is mapped once, into the pixel column of the X axis it
// falls in, and each column yields at most two points (its extremes), so a million values draw as
// a polyline of about twice the plot's width.
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <iterator>
#include <numeric>
#include <vector>

namespace
{
// Wider than any device surface; a layout that yields more columns is broken and draws nothing.
constexpr double kMaxColumns = 65536.;
// Indexes at their own X crowd the columns: above this many a column, a column's run of indexes is
// found by halving rather than by mapping each.
constexpr int kIndexesPerColumnToHalve = 16;

// The pixel columns along the X axis: the first column's coordinate and their number.
struct LongDataColumns
{
    double lo = 0.;
    int span = 0;

    // Points off the axis land in its end columns.
    int ColumnOf(double along) const { return int(std::clamp(std::floor(along) - lo, 0., double(span - 1))); }
};

BOOL CalcLongDataColumns(const CZUVIChartAxis& axis, LongDataColumns& columns)
{
    const BOOL vertical = axis.IsVertical();
    const double start = vertical ? axis.GetStartPoint().y : axis.GetStartPoint().x;
    const double end = vertical ? axis.GetEndPoint().y : axis.GetEndPoint().x;
    if (!std::isfinite(start) || !std::isfinite(end))
        return FALSE;
    columns.lo = std::floor(std::min(start, end));
    const double span = std::floor(std::max(start, end)) - columns.lo + 1.;
    if (span > kMaxColumns)
        return FALSE;
    columns.span = int(span);
    return TRUE;
}

// Extremes keep the direction they were first seen in, so the polyline runs through a column in
// the order its values came.
void AddToLineColumn(XChartLongSeriesData& column, double along, double value)
{
    if (column.count++ == 0)
        column.firstExtreme = column.secondExtreme = value;
    else if (column.firstExtreme == column.secondExtreme)
        column.secondExtreme = value;
    else if (column.firstExtreme < column.secondExtreme)
    {
        column.firstExtreme = std::min(column.firstExtreme, value);
        column.secondExtreme = std::max(column.secondExtreme, value);
    }
    else
    {
        column.firstExtreme = std::max(column.firstExtreme, value);
        column.secondExtreme = std::min(column.secondExtreme, value);
    }
    column.sumX += along;
}

// A run of values of one column at evenly stepped coordinates, skipping those not taken. Once the
// extremes differ their direction stays, so the rest only widens them: no branch on the data.
template <class Takes>
void AddRunToLineColumn(XChartLongSeriesData& column, const double* values, int count, double startAlong, double step,
                        Takes takes)
{
    int i = 0;
    for (; i < count && (column.count == 0 || column.firstExtreme == column.secondExtreme); ++i)
    {
        if (takes(values[i]))
            AddToLineColumn(column, startAlong + step * i, values[i]);
    }
    const BOOL rising = column.firstExtreme < column.secondExtreme;
    double low = rising ? column.firstExtreme : column.secondExtreme;
    double high = rising ? column.secondExtreme : column.firstExtreme;
    // Kept in registers: the column in memory made every value wait for the last one's store.
    int taken = column.count;
    double sumX = column.sumX;
    for (; i < count; ++i)
    {
        const double value = values[i];
        if (!takes(value))
            continue;
        low = std::min(low, value);
        high = std::max(high, value);
        ++taken;
        sumX += startAlong + step * i;
    }
    column.count = taken;
    column.sumX = sumX;
    column.firstExtreme = rising ? low : high;
    column.secondExtreme = rising ? high : low;
}

// The coordinate of a crowded column from its two extremes' coordinates.
double AggregatedY(const XChartLongSeriesData& column, double first, double second, int mode, BOOL reversedY)
{
    const double low = std::min(first, second);
    const double high = std::max(first, second);
    switch (mode)
    {
    case LongDataAggregationBottom:
        return reversedY ? low : high;
    case LongDataAggregationTop:
        return reversedY ? high : low;
    case LongDataAggregationAverage:
        return column.sumY / column.count;
    default:
        return (low + high) / 2.;
    }
}

// A point of a cloud is dropped when a kept one of its column lies closer than the distance, or
// without aggregation on the same whole pixel.
BOOL KeepScatterPoint(XChartLongSeriesData& column, double along, double y, double distance, BOOL aggregate)
{
    ++column.count;
    // Aggregated with no merge distance, nothing merges: a cloud kept whole needs no search, and a
    // column of a million points no sorted set.
    if (aggregate && !(distance * distance > 0.))
    {
        column.keptY.push_back(y);
        column.sumX += along;
        return TRUE;
    }
    const auto merges = [&](double kept)
    { return aggregate ? (kept - y) * (kept - y) < distance * distance : std::floor(kept) == std::floor(y); };
    // Both tests grow with the distance from y: only the nearest kept value on each side can merge.
    const auto above = column.sortedY.lower_bound(y);
    if ((above != column.sortedY.end() && merges(*above)) ||
        (above != column.sortedY.begin() && merges(*std::prev(above))))
        return FALSE;
    column.keptY.push_back(y);
    column.sortedY.insert(above, y);
    column.sumX += along;
    return TRUE;
}
}  // namespace

CZUVIChartLongSeries::CZUVIChartLongSeries() : CZUVIChartLongSeries(nullptr)
{
    m_bAggregate = TRUE;
}

double CZUVIChartLongSeries::GetScaledMinDistance() const
{
    if (m_pChart == nullptr)
        return m_dblMinDistance;
    return m_dblMinDistance * std::max(m_pChart->GetScaleRatio().cx, m_pChart->GetScaleRatio().cy);
}

void CZUVIChartLongSeries::GetDrawRange(int& first, int& last) const
{
    const int count = GetDataPointCount();
    first = 0;
    last = count - 1;
    if (m_bScatter && HasXValues())
        return;
    first = GetFirstVisibleIndex();
    last = GetLastVisibleIndex();
    if (m_pXAxis != nullptr && m_pXAxis->IsFixedMajorUnit() && last - first < 3 && count > 3)
    {
        first = std::max(first - 1, 0);
        last = std::min(last + 1, count - 1);
    }
}

void CZUVIChartLongSeries::OnCalcScreenPoints(CZUVIGraphicsManager*, const CZUVIRect& plot)
{
    m_arScreenPoints.RemoveAll();
    m_arScreenPoints.SetBoundsRect(CZUVIRect());
    LongDataColumns columns;
    if (m_pChart == nullptr || m_pXAxis == nullptr || m_pYAxis == nullptr || !IsLongDataMode() ||
        !CalcLongDataColumns(*m_pXAxis, columns))
        return;
    int first = 0, last = -1;
    GetDrawRange(first, last);
    first = std::max(first, 0);
    last = std::min(last, int(m_arLongY.size()) - 1);
    // Crowded columns show their extremes unless aggregated into one point.
    const BOOL extremes = !m_bAggregate || columns.span >= last - first + 1;
    const BOOL averageY = !extremes && m_nAggregation == LongDataAggregationAverage;
    if (m_bScatter || averageY)
    {
        std::vector<XChartLongSeriesData> data(size_t(columns.span));
        if (m_bScatter)
            GatherScatterColumns(plot, columns.lo, first, last, data);
        else
            GatherLineColumns(columns.lo, first, last, TRUE, data);
        EmitColumns(data, extremes);
    }
    else
    {
        EmitColumns(GetLineColumns(columns.lo, columns.span, first, last), extremes);
    }
    m_arScreenPoints.SetBoundsRect(m_arScreenPoints.GetBoundsRect());
}

const std::vector<XChartLongSeriesData>& CZUVIChartLongSeries::GetLineColumns(double lo, int span, int first, int last)
{
    LineColumnsSource source;
    source.yChanges = m_arLongY.GetChangeCount();
    source.xChanges = m_arLongX.GetChangeCount();
    source.first = first;
    source.last = last;
    source.lo = lo;
    source.span = span;
    source.emptyPointMode = m_nEmptyPointMode;
    source.emptyValue = m_dblLongEmptyValue;
    const BOOL mapped = m_pXAxis->GetMappingKey(source.mapping);
    if (mapped && m_bLineColumnsKept && source == m_lineColumnsSource)
        return m_lineColumns;
    m_lineColumns.assign(size_t(span), XChartLongSeriesData());
    if (m_arLongX.empty() && last - first + 1 > kIndexesPerColumnToHalve * span)
        GatherIndexedLineColumns(lo, first, last, m_lineColumns);
    else
        GatherLineColumns(lo, first, last, FALSE, m_lineColumns);
    m_lineColumnsSource = source;
    m_bLineColumnsKept = mapped;
    return m_lineColumns;
}

void CZUVIChartLongSeries::GatherLineColumns(double lo, int first, int last, BOOL averageY,
                                             std::vector<XChartLongSeriesData>& data) const
{
    const LongDataColumns columns{lo, int(data.size())};
    const BOOL skipEmpty = m_nEmptyPointMode != EmptyAsZero;
    for (int i = first; i <= last; ++i)
    {
        const double value = m_arLongY[size_t(i)];
        if ((skipEmpty && value == m_dblLongEmptyValue) || !std::isfinite(value))
            continue;
        const double along = m_pXAxis->PointFromValue(m_arLongX.empty() ? double(i) : m_arLongX[size_t(i)]);
        if (!std::isfinite(along))
            continue;
        XChartLongSeriesData& column = data[size_t(columns.ColumnOf(along))];
        AddToLineColumn(column, along, value);
        if (averageY)
            column.sumY += m_pYAxis->PointFromValue(value);
    }
}

void CZUVIChartLongSeries::GatherIndexedLineColumns(double lo, int first, int last,
                                                    std::vector<XChartLongSeriesData>& data) const
{
    const LongDataColumns columns{lo, int(data.size())};
    const BOOL skipEmpty = m_nEmptyPointMode != EmptyAsZero;
    const auto along = [this](int index) { return m_pXAxis->PointFromValue(double(index)); };
    for (int start = first; start <= last;)
    {
        const double startAlong = along(start);
        const int column = columns.ColumnOf(startAlong);
        // The mapping keeps the order of the indexes, so a column holds one run of them: its end is
        // found by halving instead of mapping every index.
        int end = start;
        for (int high = last; end < high;)
        {
            const int middle = end + (high - end + 1) / 2;
            if (columns.ColumnOf(along(middle)) == column)
                end = middle;
            else
                high = middle - 1;
        }
        const double endAlong = along(end);
        const double step = end > start ? (endAlong - startAlong) / (end - start) : 0.;
        const double* values = &m_arLongY[size_t(start)];
        if (skipEmpty)
            AddRunToLineColumn(data[size_t(column)], values, end - start + 1, startAlong, step,
                               [empty = m_dblLongEmptyValue](double value)
                               { return value != empty && std::isfinite(value); });
        else
            AddRunToLineColumn(data[size_t(column)], values, end - start + 1, startAlong, step,
                               [](double value) { return std::isfinite(value); });
        start = end + 1;
    }
}

void CZUVIChartLongSeries::GatherScatterColumns(const CZUVIRect& plot, double lo, int first, int last,
                                                std::vector<XChartLongSeriesData>& data) const
{
    const LongDataColumns columns{lo, int(data.size())};
    const BOOL verticalX = m_pXAxis->IsVertical();
    const CZUVIRect bounds = CZUVIBaseChartImpl::Normalized(plot);
    const double distance = GetScaledMinDistance();
    const BOOL skipEmpty = m_nEmptyPointMode != EmptyAsZero;
    for (int i = first; i <= last; ++i)
    {
        const double value = m_arLongY[size_t(i)];
        if (skipEmpty && value == m_dblLongEmptyValue)
            continue;
        const double along = m_pXAxis->PointFromValue(m_arLongX.empty() ? double(i) : m_arLongX[size_t(i)]);
        const double y = m_pYAxis->PointFromValue(value);
        const CZUVIPoint screen = verticalX ? CZUVIPoint(y, along) : CZUVIPoint(along, y);
        if (std::isfinite(along) && std::isfinite(y) && screen.x >= bounds.left && screen.x <= bounds.right &&
            screen.y >= bounds.top && screen.y <= bounds.bottom)
            KeepScatterPoint(data[size_t(columns.ColumnOf(along))], along, y, distance, m_bAggregate);
    }
}

void CZUVIChartLongSeries::EmitColumns(const std::vector<XChartLongSeriesData>& data, BOOL extremes)
{
    const BOOL verticalX = m_pXAxis->IsVertical();
    const BOOL reversedY = m_pYAxis->IsReversed();
    const auto emit = [&](double along, double y)
    { m_arScreenPoints.Add(verticalX ? CZUVIPoint(y, along) : CZUVIPoint(along, y)); };
    // Room for every point at once: an array grown by a fixed step copies itself over and over
    // when a cloud keeps a million points.
    INT_PTR most = 0;
    for (const XChartLongSeriesData& column : data)
        most += m_bScatter ? INT_PTR(column.keptY.size()) : column.count > 0 ? 2 : 0;
    m_arScreenPoints.SetSize(0, std::max<INT_PTR>(most, 1));
    for (const XChartLongSeriesData& column : data)
    {
        if (m_bScatter)
        {
            for (const double y : column.keptY)
                emit(column.sumX / double(column.keptY.size()), y);
            continue;
        }
        if (column.count == 0)
            continue;
        const double along = column.sumX / column.count;
        const double first = m_pYAxis->PointFromValue(column.firstExtreme);
        const double second = m_pYAxis->PointFromValue(column.secondExtreme);
        if (!extremes)
        {
            emit(along, AggregatedY(column, first, second, m_nAggregation, reversedY));
            continue;
        }
        emit(along, first);
        if (std::floor(first) != std::floor(second))
            emit(along, second);
    }
}

BOOL CZUVIChartLongSeries::FindNearestPoint(const CZUVIPoint& point, CZUVIPoint& found, double& x, double& y) const
{
    const int count = int(m_arScreenPoints.GetSize());
    if (m_pXAxis == nullptr || m_pYAxis == nullptr || count < 2)
        return FALSE;
    int best = count - 1;
    if (m_bScatter)
    {
        double bestDistance = DBL_MAX;
        for (int i = 0; i < count; ++i)
        {
            const double dx = m_arScreenPoints[i].x - point.x;
            const double dy = m_arScreenPoints[i].y - point.y;
            if (dx * dx + dy * dy < bestDistance)
            {
                bestDistance = dx * dx + dy * dy;
                best = i;
            }
        }
    }
    else
    {
        const BOOL verticalX = m_pXAxis->IsVertical();
        const auto along = [verticalX](const CZUVIPoint& p) { return verticalX ? p.y : p.x; };
        const double target = along(point);
        for (int i = 0; i + 1 < count; ++i)
        {
            const double a = along(m_arScreenPoints[i]);
            const double b = along(m_arScreenPoints[i + 1]);
            if (target <= a)
            {
                best = i;
                break;
            }
            if (target < b)
            {
                best = target - a < b - target ? i : i + 1;
                break;
            }
        }
    }
    found = m_arScreenPoints[best];
    x = m_pXAxis->ValueFromPoint(found, 0);
    y = m_pYAxis->ValueFromPoint(found, 0);
    return TRUE;
}

int CZUVIChartLongSeries::AddDataPoint(CZUVIChartDataPoint* pPoint)
{
    // A history window keeps its ring of points.
    if (pPoint == nullptr || m_bHistoryMode)
        return CZUVIChartSeries::AddDataPoint(pPoint);
    const std::unique_ptr<CZUVIChartDataPoint> owned(pPoint);
    const CZUVIChartValue x = owned->GetValue(1);
    if (!x.IsEmpty() && m_arLongX.empty())
    {
        // The values so far stood at their indexes.
        m_arLongX.resize(m_arLongY.size());
        for (size_t i = 0; i < m_arLongX.size(); ++i)
            m_arLongX[i] = double(i);
    }
    if (x.IsEmpty() && !m_arLongX.empty())
        owned->SetValue(1, CZUVIChartValue(double(m_arLongY.size())));
    const int index = AddLongDataPoint(*owned);
    if (!m_arLongX.empty())
        UpdateMinMaxValues(CZUVIChartValue(m_arLongX.back()), 1, index);
    return index;
}

BOOL CZUVIChartLongSeries::SetDataPoint(double y, double x, int index)
{
    if (index < 0 || m_bHistoryMode || !std::isfinite(y) || !std::isfinite(x))
        return FALSE;
    const size_t count = m_arLongY.size();
    if (m_arLongX.size() < count)
    {
        // The values so far stood at their indexes.
        m_arLongX.resize(count);
        std::iota(m_arLongX.begin(), m_arLongX.end(), 0.);
    }
    const size_t slot = size_t(index);
    if (slot >= count)
    {
        m_arLongY.resize(slot + 1, GetLongEmptyValue());
        m_arLongX.resize(slot + 1);
        std::iota(m_arLongX.begin() + std::ptrdiff_t(count), m_arLongX.end(), double(count));
        if (!m_arLongSecond.empty())
            m_arLongSecond.resize(slot + 1, 0.);
    }
    m_arLongY[slot] = y;
    m_arLongX[slot] = x;
    UpdateMinMaxValues(CZUVIChartValue(y), 0, index);
    UpdateMinMaxValues(CZUVIChartValue(x), 1, index);
    if (slot >= count)
        OnDataPointsChanged(0);
    return TRUE;
}
