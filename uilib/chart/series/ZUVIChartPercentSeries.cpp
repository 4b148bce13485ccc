// The percent family's series: shares, the group of small values, the drawing order, the cells
// of several series, and the geometry of pie slices and of pyramid and funnel sections.
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/renderers/ZUVIPieChartImpl.h"
#include "uilib/chart/renderers/ZUVIPyramidChartImpl.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIChartPercentSeries, CZUVIChartSeries)
IMPLEMENT_DYNCREATE(CZUVIChartPieSeries, CZUVIChartPercentSeries)
IMPLEMENT_DYNCREATE(CZUVIChartDoughnutSeries, CZUVIChartPieSeries)
IMPLEMENT_DYNCREATE(CZUVIChartPyramidSeries, CZUVIChartPercentSeries)
IMPLEMENT_DYNCREATE(CZUVIChartFunnelSeries, CZUVIChartPyramidSeries)

namespace
{
// The side of the largest squares of which count fit in a width x height rect; 0 when count is
// larger than the rect's area in pixels.
double PercentCellSide(double width, double height, int count)
{
    if (count <= 0 || width <= 0. || height <= 0. || double(count) > width * height)
        return 0.;
    double best = 0.;
    // Tries each number of columns and keeps the largest side. For 3 squares in 300 x 200, one
    // column gives min(300, 66.7) = 66.7, two columns need two rows and give min(150, 100) = 100,
    // and three give min(100, 200) = 100, so the side is 100.
    for (int columns = 1; columns <= count; ++columns)
    {
        const int rows = (count + columns - 1) / columns;
        best = std::max(best, std::min(width / columns, height / rows));
    }
    return best;
}

// The mouse point's angle around the centre in degrees.
double PercentDragAngle(const CZUVIPoint& centre, const CZUVIPoint& point)
{
    return SafeAtan2(point.x - centre.x, point.y - centre.y) * 180. / std::numbers::pi;
}
// Whether a point's value has a share: zero has none, nor a negative value the series ignores.
bool PercentValueTakesPart(double value, BOOL ignoreNegative)
{
    return value != 0. && !(value < 0. && ignoreNegative);
}

// The points whose value takes part, ascending by their sort value; of two equal values the later
// point comes first.
std::vector<int> PercentSortedIndexes(const CZUVIChartPercentSeries& series)
{
    std::vector<std::pair<double, int>> keyed;
    for (int i = 0; i < series.GetDataPointCount(); ++i)
    {
        const CZUVIChartDataPoint* pPoint = series.GetDataPointAt(i);
        if (pPoint != nullptr && !IsAllEmpty(pPoint->GetValues()) &&
            PercentValueTakesPart(pPoint->GetValue(0).GetValue(), series.IsIgnoreNegativeValues()))
            keyed.emplace_back(series.GetSortValue(i), -i);
    }
    // Pairs compare by sort value first and then by the negated index. With equal values at points
    // 2 and 5 the pairs end in -2 and -5, so 5 comes first; the loop below turns the sign back.
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> sorted(keyed.size());
    for (size_t i = 0; i < keyed.size(); ++i)
        sorted[i] = -keyed[i].second;
    return sorted;
}

// How far a run of a style from first to last has come; 1 when no such run shows.
double PercentProgressOfStyles(const CZUVIChartSeries& series, int first, int last)
{
    const int style = series.GetAnimationStyle();
    return series.IsAnimating() && style >= first && style <= last ? series.GetAnimationProgress() : 1.;
}

// A growing pyramid rises from the cell's bottom and widens from half the cell's width.
CZUVIRect GrownPyramidRect(const CZUVIChartSeries& series, const CZUVIRect& cell)
{
    if (!series.IsAnimating() || series.GetAnimationStyle() != CZUVIChartSeries::AnimationGrow)
        return cell;
    const double progress = series.GetAnimationProgress();
    // At half the progress the pyramid is three quarters of the cell wide and half of it high; at
    // the end both factors are 1 and the result is the cell itself.
    const double width = cell.Width() * (progress / 2. + .5);
    const double middle = (cell.left + cell.right) / 2.;
    return CZUVIRect(middle - width / 2., cell.bottom - cell.Height() * progress, middle + width / 2., cell.bottom);
}
}  // namespace

// --- percent series ---------------------------------------------------------------------------

CZUVIChartPercentSeries::CZUVIChartPercentSeries(CZUVIChartVisualObject* pChart, int category)
    : CZUVIChartSeries(pChart, category)
{
    m_bPerPointPalette = TRUE;
    m_bLegendPerPoint = TRUE;
    m_format.m_nLegendContent = GetDefaultLegendContent();
}

double CZUVIChartPercentSeries::GetThresholdAmount() const
{
    RefreshShares();
    // A threshold of 5 with a total of 200 gives an amount of 10. Without grouping the amount is
    // 0, and as no absolute value is less than 0, no point then counts as small.
    return m_bGroupSmallValues && m_dblThreshold > 0. ? m_dblThreshold * m_dblTotal / 100. : 0.;
}

BOOL CZUVIChartPercentSeries::IsBelowThreshold(double value) const
{
    // The comparison is strict, so a value exactly at the threshold keeps its own slice. It works
    // on the absolute value, as the total does.
    return m_bGroupSmallValues && std::abs(value) < GetThresholdAmount();
}

BOOL CZUVIChartPercentSeries::TakesPart(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr || IsAllEmpty(pPoint->GetValues()))
        return FALSE;
    return PercentValueTakesPart(pPoint->GetValue(0).GetValue(), IsIgnoreNegativeValues());
}

BOOL CZUVIChartPercentSeries::IsPointDrawn(int index) const
{
    RefreshShares();
    if (!TakesPart(index))
        return FALSE;
    const double value = GetDataPointAt(index)->GetValue(0).GetValue();
    // Of the points below the threshold only the one that stands for the group is drawn; the
    // others are left out of the drawing order and of hit testing.
    return !IsBelowThreshold(value) || index == m_nGroupPointIndex;
}

double CZUVIChartPercentSeries::GetDrawnPercent(int index) const
{
    RefreshShares();
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr)
        return 0.;
    // A small value answers with the share of its whole group and not with its own. That fits the
    // point that stands for the group, so callers that lay out or draw ask IsPointDrawn first.
    const BOOL group = IsBelowThreshold(pPoint->GetValue(0).GetValue());
    return pPoint->GetValue(group ? GroupPercentComponent : PercentComponent).GetValue();
}

void CZUVIChartPercentSeries::RefreshShares() const
{
    // Changes to the points only set the flag, and the first reader afterwards pays for the
    // calculation. The cast lets const getters do so, since the shares are derived from the points
    // and can be rebuilt from them. A new getter that reads the total, the group or the sorted
    // order has to call this first.
    if (m_bSharesStale)
        const_cast<CZUVIChartPercentSeries*>(this)->RecalcPercentages();
}

void CZUVIChartPercentSeries::RecalcPercentages()
{
    // The flag has to fall before anything else: IsBelowThreshold, used further down, goes through
    // GetThresholdAmount back to RefreshShares, which would start this method again without end if
    // the flag still stood.
    m_bSharesStale = FALSE;
    m_dblTotal = m_dblGroupSum = 0.;
    m_nGroupPointIndex = -1;
    m_arSortedPoints.clear();
    // Each point with its Y (none for an empty point), read in one visit of the points: the total,
    // the group sum and the shares are taken from these. A large pie's points are not in the cache,
    // and a second visit for their values cost as much as the first.
    struct ValuedPoint
    {
        CZUVIChartDataPoint* pPoint;
        double value;
    };
    const int count = GetDataPointCount();
    const BOOL ignoreNegative = IsIgnoreNegativeValues();
    const auto amountOf = [ignoreNegative](const ValuedPoint& point) {
        // Amounts are absolute, so when negative values are not ignored, -30 and 70 add up to 100
        // and get shares of 30 and 70. Points that take no part count as 0.
        return point.pPoint != nullptr && PercentValueTakesPart(point.value, ignoreNegative) ? std::abs(point.value)
                                                                                             : 0.;
    };
    std::vector<ValuedPoint> valued;
    valued.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        const bool empty = pPoint == nullptr || IsAllEmpty(pPoint->GetValues());
        valued.push_back({empty ? nullptr : pPoint, empty ? 0. : pPoint->GetValue(0).GetValue()});
        m_dblTotal += amountOf(valued.back());
    }
    // This needs a pass of its own, because the threshold is a percentage of the total and the
    // total is complete only after the loop above. With the values 50, 44, 3, 2 and 1 and a
    // threshold of 5, the total is 100, the amount 5 and the group sum 3 + 2 + 1 = 6.
    if (m_bGroupSmallValues)
    {
        for (const ValuedPoint& point : valued)
        {
            const double amount = amountOf(point);
            m_dblGroupSum += amount > 0. && IsBelowThreshold(amount) ? amount : 0.;
        }
    }
    // A total of practically nothing gives each point a share of 0 instead of a division by zero.
    const auto shareOf = [this](double amount) { return m_dblTotal < DBL_EPSILON ? 0. : amount * 100. / m_dblTotal; };
    for (size_t i = 0; i < valued.size(); ++i)
    {
        CZUVIChartDataPoint* pPoint = valued[i].pPoint;
        if (pPoint == nullptr)
            continue;
        // Set anew on each run, since an earlier one may have taken the point out of the legend as
        // a hidden member of the group.
        pPoint->m_bInLegend = m_bLegendPerPoint;
        const double value = valued[i].value;
        if (value < 0. && ignoreNegative)
            continue;
        pPoint->SetValue(PercentComponent, CZUVIChartValue(shareOf(std::abs(value))));
        if (!IsBelowThreshold(value))
            continue;
        if (m_nGroupPointIndex < 0)
            m_nGroupPointIndex = int(i);
        else if (m_bHideGroupedPoints)
        {
            // The first point below the threshold stands for the group, and with hiding on the
            // later ones leave the legend and get no group values. With hiding off they all carry
            // the group's share and sum.
            pPoint->m_bInLegend = FALSE;
            continue;
        }
        pPoint->SetValue(GroupPercentComponent, CZUVIChartValue(shareOf(m_dblGroupSum)));
        pPoint->SetValue(GroupSumComponent, CZUVIChartValue(m_dblGroupSum));
    }
    // The sorted order is rebuilt by the next layout, not at every point of a series filled point
    // by point.
}

double CZUVIChartPercentSeries::GetSortValue(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr || IsAllEmpty(pPoint->GetValues()))
        return 0.;
    return GetDrawnPercent(index);
}

void CZUVIChartPercentSeries::SortDataPoints()
{
    // The order is kept until RecalcPercentages or OnDataPointsChanged empties the array, so
    // repeated layouts of unchanged points do not sort again.
    if (m_arSortedPoints.empty())
        m_arSortedPoints = PercentSortedIndexes(*this);
}

std::vector<int> CZUVIChartPercentSeries::GetDrawingOrder(BOOL backwards) const
{
    // The shares are brought up to date before the loops begin. A recalculation empties
    // m_arSortedPoints, and if IsPointDrawn were the first to trigger it, the array would be
    // cleared while the loop below walks through it.
    RefreshShares();
    std::vector<int> order;
    if (m_bSorted)
    {
        // Before the next layout sorted them, the points are sorted here.
        const std::vector<int> fresh = m_arSortedPoints.empty() ? PercentSortedIndexes(*this) : std::vector<int>();
        for (const int index : m_arSortedPoints.empty() ? fresh : m_arSortedPoints)
        {
            if (IsPointDrawn(index))
                order.push_back(index);
        }
    }
    else
    {
        for (int i = 0; i < GetDataPointCount(); ++i)
        {
            if (IsPointDrawn(i))
                order.push_back(i);
        }
    }
    // Turned round after the filter, so both directions hold the same points.
    if (backwards)
        std::reverse(order.begin(), order.end());
    return order;
}

void CZUVIChartPercentSeries::MarkChartDirty() const
{
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

void CZUVIChartPercentSeries::SetSorted(BOOL sorted)
{
    m_bSorted = sorted;
    // Recalculating also drops the kept order, so the next layout sorts afresh if sorting is on.
    RecalcPercentages();
    MarkChartDirty();
}

void CZUVIChartPercentSeries::SetReversed(BOOL reversed)
{
    m_bReversed = reversed;
    MarkChartDirty();
}

void CZUVIChartPercentSeries::SetGroupSmallValues(BOOL group, double threshold, BOOL hideGrouped)
{
    m_bGroupSmallValues = group;
    m_dblThreshold = threshold;
    m_bHideGroupedPoints = hideGrouped;
    RecalcPercentages();
    MarkChartDirty();
}

CZUVIChartValue CZUVIChartPercentSeries::GetDataPointValue(int index, int component) const
{
    RefreshShares();
    // The point that stands for the group answers with the group's sum and share in place of its
    // own. The exception is the legend pass with hidden members, where it answers for itself.
    const BOOL group = index == m_nGroupPointIndex && m_bGroupSmallValues && m_dblThreshold > 0. &&
                       !(m_bLegendLabelPass && m_bHideGroupedPoints);
    if (group && component == 0)
        return CZUVIChartSeries::GetDataPointValue(index, GroupSumComponent);
    if (group && (component == 1 || component == PercentComponent))
        return CZUVIChartSeries::GetDataPointValue(index, GroupPercentComponent);
    // Component 1, the X value of other series, means the percentage here, so a caller asking for
    // 1 gets the share of the point.
    return CZUVIChartSeries::GetDataPointValue(index, component == 1 ? PercentComponent : component);
}

CString CZUVIChartPercentSeries::GetDataPointCategoryName(int index) const
{
    RefreshShares();
    // The category name stands in only when no group label is set, because GetGroupText lets the
    // label win over the name. In the series' own legend text the point keeps its real name.
    if (index == m_nGroupPointIndex && !IsOwnLegendTextPass() && m_strGroupLabel.IsEmpty() &&
        !m_strGroupCategoryName.IsEmpty())
        return m_strGroupCategoryName;
    return CZUVIChartSeries::GetDataPointCategoryName(index);
}

CString CZUVIChartPercentSeries::GetGroupText() const
{
    if (!m_strGroupLabel.IsEmpty())
        return m_strGroupLabel;
    CString text;
    // A threshold of 5 reads "(< 5%)". When the group has a category name the text stays empty,
    // which tells OnGetDataLabelText to fall back on the usual label.
    if (m_strGroupCategoryName.IsEmpty())
        text.Format(_T("(< %.0f%%)"), m_dblThreshold);
    return text;
}

BOOL CZUVIChartPercentSeries::OnGetDataLabelText(int index, int content, CString& text) const
{
    RefreshShares();
    if (index != m_nGroupPointIndex || IsOwnLegendTextPass())
        return CZUVIChartSeries::OnGetDataLabelText(index, content, text);
    // The chart is asked before the group text is made, so an application's own label wins for the
    // group as well.
    if (m_pChart != nullptr && m_pChart->OnGetDataPointLabelText(text, this, index, content))
        return TRUE;
    text = GetGroupText();
    return !text.IsEmpty() || CZUVIChartSeries::OnGetDataLabelText(index, content, text);
}

BOOL CZUVIChartPercentSeries::GetDataPointLegendLabel(int index, CString& text) const
{
    const CZUVIScopedValue legendLabelPass(m_bLegendLabelPass, TRUE);
    return CZUVIChartSeries::GetDataPointLegendLabel(index, text);
}

BOOL CZUVIChartPercentSeries::OnGetDataPointToolTip(int index, CString& title, CString& description)
{
    RefreshShares();
    CZUVIChartAxis* pX = GetAxis(0);
    CZUVIChartAxis* pY = GetAxis(1);
    if (pX == nullptr || pY == nullptr || index < 0 || index >= GetDataPointCount())
        return TRUE;
    const CZUVIChartValue value = GetDataPointValue(index, 0);
    if (value.IsEmpty())
        return TRUE;
    CString valueText;
    pY->GetDisplayedLabel(value.GetValue(), valueText);
    CString category;
    // The axis is asked for categories counted from 1, hence the added one. The group point has no
    // single category and takes the label, the category name or the threshold text, in the same
    // order of preference as its data label.
    if (index != m_nGroupPointIndex)
        pX->GetDisplayedLabel(index + 1., category);
    else if (!m_strGroupLabel.IsEmpty() || m_strGroupCategoryName.IsEmpty())
        category = GetGroupText();
    else
        category = m_strGroupCategoryName;
    // The chart may write the title itself; only when it declines is the category used. An empty
    // title after that falls back to the series name and then to the fixed name of the series
    // kind.
    if (m_pChart == nullptr || !m_pChart->OnGetDataPointToolTip(title, this, index, pX, pY, category, valueText))
        title = category;
    if (title.IsEmpty())
        title = !GetName().IsEmpty() ? GetName() : m_strFallbackName;
    // Rings of a nested doughnut may share their categories, so the ring's name goes in front of
    // the category.
    if (IsNestedDoughnut() && !GetName().IsEmpty())
        title = GetName() + _T(": ") + title;
    // The number shown counts from 1 and the percentage comes from component 1: index 2 with the
    // value 25 and a share of 12.5 reads "3: 25 (12.5%)".
    description.Format(_T("%d: %s (%3.1f%%)"), index + 1, LPCTSTR(valueText), GetDataPointValue(index, 1).GetValue());
    return TRUE;
}

int CZUVIChartPercentSeries::AddDataPoint(CZUVIChartDataPoint* pPoint)
{
    // The series owns the point from here on, also when making its room fails.
    std::unique_ptr<CZUVIChartDataPoint> owned(pPoint);
    if (owned != nullptr)
        owned->ReserveValues(GetPointValueRoom());
    return CZUVIChartSeries::AddDataPoint(owned.release());
}

void CZUVIChartPercentSeries::AddDataPointsOptimized(const double* pY, int count, const double* pX, int countX,
                                                     const double* pSecond, int countSecond, BOOL recalc)
{
    AddDataPointsFromBuffers(pY, count, pX, countX, pSecond, countSecond, recalc);
}

BOOL CZUVIChartPercentSeries::IsDataPointInLegend(int index) const
{
    if (!CZUVIChartSeries::IsDataPointInLegend(index))
        return FALSE;
    // The base class is asked on purpose: this class's own GetDataPointValue may answer with the
    // group's sum, whose sign says nothing about the point.
    const CZUVIChartValue value = CZUVIChartSeries::GetDataPointValue(index, 0);
    return !(IsIgnoreNegativeValues() && value.GetValue() < 0.);
}

void CZUVIChartPercentSeries::OnBeforeCopyData()
{
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        pPoint->KeepFirstValue();
        // RecalcPercentages took the hidden members of the group out of the legend. That belongs
        // to the grouping and not to the data, so the flag goes back to the series' setting before
        // the points are copied.
        if (m_bGroupSmallValues && m_bHideGroupedPoints)
            pPoint->m_bInLegend = m_bLegendPerPoint;
    }
}

void CZUVIChartPercentSeries::OnDataPointsChanged(int)
{
    // Cheap on purpose, as it may run for each point while a series is being filled: it drops the
    // order and leaves the calculation to the next reader.
    m_arSortedPoints.clear();
    m_bSharesStale = TRUE;
}

BOOL CZUVIChartPercentSeries::SetDataPointValue(int index, double value, int component)
{
    if (!CZUVIChartSeries::SetDataPointValue(index, value, component))
        return FALSE;
    // Only the Y value changes the shares. RecalcPercentages writes the derived components
    // straight into the points and not through this method, so storing them does not mark the
    // shares stale again.
    if (component == 0)
    {
        OnDataPointsChanged(0);
        MarkChartDirty();
    }
    return TRUE;
}

BOOL CZUVIChartPercentSeries::GetSeriesPosition(int& position, int& count) const
{
    // The position counts visible series only, so hiding one closes the gap in the layout. A
    // hidden series gets FALSE and position -1, while the count still holds the number of visible
    // ones.
    position = -1;
    count = 0;
    if (m_pChart == nullptr)
        return FALSE;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        if (pSeries == this)
            position = count;
        ++count;
    }
    return position >= 0;
}

CZUVIRect CZUVIChartPercentSeries::GetCellRect() const
{
    if (m_pChart == nullptr)
        return CZUVIRect();
    const CZUVIRect plot = m_pChart->GetDiagramRect();
    int position = 0;
    int count = 0;
    // The whole plot goes to a series that does not share it: a single visible one, a ring nested
    // with others around one centre, or one that is not among the visible series.
    if (plot.IsRectEmpty() || !IsLegendPerPoint() || IsNestedDoughnut() || !GetSeriesPosition(position, count) ||
        count < 2)
        return plot;
    // Four series in a 400 x 400 plot give a side of 200, hence two columns and two rows. Position
    // 3 then lands in column 3 % 2 = 1 and row 3 / 2 = 1, the square from 200, 200 to 400, 400
    // within the plot.
    const double side = PercentCellSide(plot.Width(), plot.Height(), count);
    const int columns = std::clamp(side > 0. ? int(plot.Width() / side) : 1, 1, count);
    const int rows = std::clamp(side > 0. ? int(plot.Height() / side) : 1, 1, count);
    // The grid of squares is centred in the plot; what the squares leave over becomes an equal
    // margin on both sides.
    const double left = plot.left + std::max(0., (plot.Width() - columns * side) / 2.);
    const double top = plot.top + std::max(0., (plot.Height() - rows * side) / 2.);
    const double x = left + (position % columns) * side;
    const double y = top + (position / columns) * side;
    return CZUVIRect(x, y, x + side, y + side);
}

CZUVISize CZUVIChartPercentSeries::MeasureDataLabel(CZUVIGraphicsManager* pGM, int index,
                                                    const ZUVIChartFormatSeries& format)
{
    CString text;
    if (!GetDataPointLabelText(index, text))
        OnGetDataLabelText(index, format.m_dataLabel.m_options.m_nContent, text);
    CZUVISize size;
    // Runs only from the layouts, which return early when there is no chart. The chart may set the
    // size itself; otherwise the renderer measures the text.
    if (!m_pChart->OnGetDataLabelSize(pGM, text, this, index, size))
        size = GetChartImpl()->OnCalcDataLabelSize(pGM, text, this, index);
    // The maximum only grows, so a layout has to call ResetMaxDataLabelSize before it measures, or
    // labels of an earlier layout would still take up room.
    m_sizeMaxDataLabel.cx = std::max(m_sizeMaxDataLabel.cx, size.cx);
    m_sizeMaxDataLabel.cy = std::max(m_sizeMaxDataLabel.cy, size.cy);
    return size;
}

BOOL CZUVIChartPercentSeries::HasTitleStrip() const
{
    int position = 0;
    int count = 0;
    // m_sizeTitle comes from OnCalcTitleSize, so that has to run before the cells are laid out;
    // until then there is no strip. A lone series gets one only when titles for single series are
    // on.
    return m_nTitlePosition != TitleNone && m_sizeTitle.cy > 0. && GetSeriesPosition(position, count) &&
           count >= (m_bTitleForSingleSeries ? 1 : 2);
}

double CZUVIChartPercentSeries::GetTitleStripHeight(const CZUVIRect& cell) const
{
    // A title taller than a small cell takes all of it, never more.
    return HasTitleStrip() ? std::clamp(m_sizeTitle.cy, 0., std::max(0., cell.Height())) : 0.;
}

CZUVIRect CZUVIChartPercentSeries::GetAxesBoundingRect() const
{
    CZUVIRect cell = GetCellRect();
    const double strip = GetTitleStripHeight(cell);
    // The strip is cut from the side the title stands on. Without a title its height is 0, so the
    // other branch leaves the cell as it is.
    if (m_nTitlePosition == TitleAbove)
        cell.top += strip;
    else
        cell.bottom -= strip;
    return cell;
}

CZUVIRect CZUVIChartPercentSeries::GetSeriesTitleRect() const
{
    const CZUVIRect cell = GetCellRect();
    const double strip = GetTitleStripHeight(cell);
    if (IsNestedDoughnut() || strip <= 0.)
        return CZUVIRect();
    if (m_nTitlePosition == TitleAbove)
        return CZUVIRect(cell.left, cell.top, cell.right, cell.top + strip);
    return CZUVIRect(cell.left, cell.bottom - strip, cell.right, cell.bottom);
}

void CZUVIChartPercentSeries::OnCalcTitleSize(CZUVIGraphicsManager* pGM)
{
    // Cleared before the tests, so that each early return leaves the series without a title strip.
    // A size kept from an earlier layout would go on taking room from the pie.
    m_sizeTitle = CZUVISize();
    if (m_pChart == nullptr || pGM == nullptr || m_nTitlePosition == TitleNone || GetName().IsEmpty() ||
        !IsLegendPerPoint() || IsNestedDoughnut() ||
        !m_pChart->IsKeptInThumbnail(CZUVIChartVisualObject::ThumbnailSeriesTitles) ||
        m_pChart->GetSeriesCount() < (m_bTitleForSingleSeries ? 1 : 2))
        return;
    ZUVIChartFormatLabel& format = m_pChart->m_formatTitle;
    const CZUVISize text = m_pChart->OnGetFormattedTextSize(pGM, GetName(), format);
    const CZUVISize padding = format.GetScaledPadding();
    // Padding counts on both sides: a text of 80 x 16 with a padding of 4 and 2 needs 88 x 20.
    m_sizeTitle = CZUVISize(text.cx + 2. * padding.cx, text.cy + 2. * padding.cy);
}

BOOL CZUVIChartPercentSeries::HitTest(const CZUVIPoint& point, ZUVIChartHitInfo& hit)
{
    const CZUVIRect cell = CZUVIBaseChartImpl::Normalized(GetAxesBoundingRect());
    if (point.x < cell.left || point.x > cell.right || point.y < cell.top || point.y > cell.bottom)
        return FALSE;
    const auto* pImpl = DYNAMIC_DOWNCAST(CZUVIPercentChartImpl, GetChartImpl());
    if (pImpl == nullptr)
        return FALSE;
    // The first point hit wins, so the order decides where sections overlap on the screen. It
    // follows the series' drawing direction, and a renderer that wants its points tested the other
    // way round flips it.
    for (const int index : GetDrawingOrder(m_bReversed != pImpl->IsReversedHitTest()))
    {
        if (pImpl->HitTestDataPoint(point, this, index))
        {
            hit.m_nHitType = ZUVIChartHitInfo::HitDataPoint;
            hit.m_nIndex2 = index;
            return TRUE;
        }
    }
    return FALSE;
}

// --- pie --------------------------------------------------------------------------------------

CZUVIChartPieSeries::CZUVIChartPieSeries(CZUVIChartVisualObject* pChart, int category)
    : CZUVIChartPercentSeries(pChart, category)
{
    m_strFallbackName = _T("Pie Series");
    m_nThemeStyle = GetDefaultThemeStyle();
    ZUVIChartDataLabelOptions& label = m_format.m_dataLabel.m_options;
    label.m_dblDistance = 20.;
    label.m_nContent = 10;
    label.m_nPosition = 4;
}

BOOL CZUVIChartPieSeries::IsDrawnIn3D()
{
    const auto* pImpl = DYNAMIC_DOWNCAST(CZUVIPieChartImpl, GetChartImpl());
    return pImpl != nullptr && pImpl->HasDepth();
}

double CZUVIChartPieSeries::GetExplosion() const
{
    return IsNestedDoughnut() ? 0. : m_dblExplosion;
}

double CZUVIChartPieSeries::GetDataPointExplosion(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    // Slices of nested rings stay in place, as a slice moved outwards would run into the ring
    // around it.
    if (IsNestedDoughnut() || pPoint == nullptr)
        return 0.;
    return pPoint->GetValue(ExplosionComponent).GetValue();
}

void CZUVIChartPieSeries::SetTilt(double tilt)
{
    // At 90 degrees the pie is seen from straight above, as a circle without visible depth; at 0
    // it is seen edge-on and its vertical radius shrinks to nothing.
    m_dblTilt = std::clamp(tilt, 0., 90.);
}

CZUVIRect CZUVIChartPieSeries::GetPieRect(const CZUVIRect& cell, BOOL labelsOutside, double labelOffset) const
{
    if (labelsOutside)
    {
        // Long labels take at most a quarter of the cell from each side: the pie stays to be seen.
        const CZUVISize label = GetMaxDataLabelSize();
        // In a cell 400 wide, a label of 120 with an offset of 10 asks for 130 a side and gets
        // 100, which leaves 200 for the pie.
        const double dx = std::min(label.cx + labelOffset, std::abs(cell.Width()) / 4.);
        const double dy = std::min(label.cy + labelOffset, std::abs(cell.Height()) / 4.);
        return CZUVIRect(cell.left + dx, cell.top + dy, cell.right - dx, cell.bottom - dy);
    }
    // Without outside labels a margin of a twentieth of the cell on each side is enough.
    const double dx = cell.Width() * .05;
    const double dy = cell.Height() * .05;
    return CZUVIRect(cell.left + dx, cell.top + dy, cell.right - dx, cell.bottom - dy);
}

BOOL CZUVIChartPieSeries::MeasureDataLabels(CZUVIGraphicsManager* pGM, double& offset)
{
    const CZUVIRect cell = CZUVIBaseChartImpl::Normalized(GetAxesBoundingRect());
    const double side = std::min(cell.Width(), cell.Height());
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    const double meanRatio = (ratio.cx + ratio.cy) / 2.;
    BOOL outside = FALSE;
    for (const int index : GetDrawingOrder(FALSE))
    {
        const ZUVIChartFormatSeries* pFormat = GetDataPointFormat(index);
        if (pFormat == nullptr || !pFormat->m_dataLabel.m_options.m_bShown)
            continue;
        // Each shown label is measured, inside ones too, since measuring also feeds the largest
        // label size. Only those at position 0 or 4 go on to ask for room outside the pie.
        MeasureDataLabel(pGM, index, *pFormat);
        const int position = pFormat->m_dataLabel.m_options.m_nPosition;
        if (position != 0 && position != 4)
            continue;
        double distance = GetDataLabelDistance(index) / 100.;
        if (meanRatio != 0.)
            distance /= meanRatio;
        const CZUVISize padding = pFormat->m_dataLabel.GetScaledPadding();
        // The distance is a percentage of half the cell's shorter side: 20 in a cell of 300 gives
        // 30 at a scale of 1, plus the larger padding. The offset only grows, so the caller has to
        // pass it in as 0.
        offset = std::max(offset, distance * side / 2. + std::max(padding.cx, padding.cy));
        outside = TRUE;
    }
    return outside;
}

void CZUVIChartPieSeries::OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    ResetMaxDataLabelSize();
    // Old geometry goes before any early return. Points that are no longer drawn must keep none,
    // because OnRotate takes a point with a full set for one that has been laid out.
    for (int i = 0; i < GetDataPointCount(); ++i)
        RemoveDataPointScreenPoints(i);
    if (m_pChart == nullptr || pGM == nullptr || DYNAMIC_DOWNCAST(CZUVIPieChartImpl, GetChartImpl()) == nullptr)
        return;
    // Sorted once up front: the several GetDrawingOrder calls below would otherwise each sort the
    // points for themselves.
    if (m_bSorted)
        SortDataPoints();
    const BOOL thumbnail = m_pChart->IsThumbnailMode();
    const BOOL in3D = IsDrawnIn3D();

    // Room for the farthest-moved slice, and for the labels that stand outside the pie.
    double labelOffset = 0.;
    const BOOL labelsOutside = !thumbnail && MeasureDataLabels(pGM, labelOffset);
    double explosionRoom = 0.;
    for (const int index : GetDrawingOrder(FALSE))
        explosionRoom = std::max(explosionRoom, thumbnail ? 0. : GetDataPointExplosion(index));
    const double explosion = thumbnail ? 0. : GetExplosion();
    // A slice moves by its own explosion plus that of the series, so the room on each side is the
    // largest own one plus the common one. A thumbnail draws its slices closed and needs none.
    explosionRoom += explosion;

    CZUVIRect rect = GetPieRect(GetAxesBoundingRect(), labelsOutside, labelOffset);
    rect = CZUVIRect(rect.left + explosionRoom, rect.top + explosionRoom, rect.right - explosionRoom,
                     rect.bottom - explosionRoom);
    // A growing pie drops from the top of its rect into the middle.
    CZUVIPoint centre((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    centre.y = rect.top + (centre.y - rect.top) * PercentProgressOfStyles(*this, AnimationGrow, AnimationGrow);

    const double depth = m_nDepthPercent / 100. / 5.;
    // A flat pie counts as tilted by 90 degrees: the sine is 1 and the cosine 0, so the formulas
    // below give a circle without a wall and need no case of their own.
    const double tilt = in3D ? DegreesToRadians(m_dblTilt) : std::numbers::pi / 2.;
    double radiusX = 0.;
    double radiusY = 0.;
    if (!m_bFillRect)
    {
        // The height of the pie for a radius of 1: the ellipse's own height plus its wall. For a
        // flat pie this is 2, so a rect of 300 x 200 gives a radius of min(150, 200 / 2) = 100.
        const double across = 2. * std::sin(tilt) + depth * std::cos(tilt);
        radiusX = std::min(rect.Width() / 2., across > 0. ? rect.Height() / across : rect.Height() / 2.);
        radiusY = radiusX * std::sin(tilt);
    }
    else
    {
        // Filling the rect stretches the pie to its proportions. The tilt then has no say, and in
        // 3D part of the height is set aside for the wall.
        radiusX = rect.Width() / 2.;
        radiusY = rect.Height() / 2. * (in3D ? 1. - depth : 1.);
    }
    AdjustRingRadii(radiusX, radiusY);
    double height = 0.;
    if (in3D)
    {
        height = m_bFillRect ? std::max(5., radiusY * depth) : radiusX * depth * std::cos(tilt);
        // The centre moves up by half the wall's height, so that ellipse and wall together stay in
        // the middle of the rect.
        if (!m_bFillRect)
            centre.y -= height / 2.;
    }
    if (radiusY <= 0.)
        radiusY = .1;
    radiusX -= explosion;
    radiusY -= explosion;

    const double ellipseArea = std::numbers::pi * radiusX * radiusY;
    // A sweeping run closes the slices clockwise from the start angle.
    const double wholeCircle =
        2. * std::numbers::pi * PercentProgressOfStyles(*this, AnimationWipeFromLeft, AnimationWipeFromRight);
    double angle = DegreesToRadians(m_nStartAngle);
    for (const int index : GetDrawingOrder(m_bReversed))
    {
        // A share of 25 sweeps a quarter of the circle. During a sweeping animation the whole
        // circle itself is smaller, so all slices open together, and an ellipse without area gets
        // no sweep at all.
        const double sweep = ellipseArea < DBL_EPSILON ? 0. : GetDrawnPercent(index) / 100. * wholeCircle;
        const double start = angle;
        double finish = angle + sweep;
        angle = finish;
        // A slice without sweep gets a sliver of 2 to the power of -23, so that its start and
        // finish differ. The running angle was stored before this, so the slivers do not push the
        // later slices on.
        if (finish == start)
            finish += std::ldexp(1., -23);
        const double mid = start + std::abs(finish - start) / 2.;
        const double offset = (thumbnail ? 0. : GetDataPointExplosion(index)) + explosion;
        // Angles run clockwise from the top, hence sine for x and minus cosine for y. A slice
        // whose middle lies at a quarter turn, with an offset of 10, moves 10 to the right and not
        // at all up or down.
        const CZUVIPoint slice(centre.x + offset * std::sin(mid), centre.y - offset * std::cos(mid));
        const auto onEdge = [&](double a)
        { return CZUVIPoint(slice.x + radiusX * std::sin(a), slice.y - radiusY * std::cos(a)); };
        SetDataPointScreenPoint(index, SliceStartEdge, onEdge(start));
        SetDataPointScreenPoint(index, SliceFinishEdge, onEdge(finish));
        // Some slots hold a pair of numbers and not a place on the screen: here x is the start
        // angle and y the finish angle in radians, and in the next one the two radii.
        SetDataPointScreenPoint(index, SliceAngles, CZUVIPoint(start, finish));
        SetDataPointScreenPoint(index, SliceRadii, CZUVIPoint(radiusX, radiusY));
        SetDataPointScreenPoint(index, SliceCentre, slice);
        SetDataPointScreenPoint(index, SliceHeight, CZUVIPoint(height, height));
        // The common centre, without the slice's own offset; OnRotate turns the pie around it.
        SetDataPointScreenPoint(index, PieCentre, centre);
    }
}

int CZUVIChartPieSeries::OnRotate(int flags, const CZUVIPoint& previous, const CZUVIPoint& current)
{
    int first = -1;
    // Looks for the first point with a complete slice, since undrawn points have no geometry. If
    // there is none, the pie has not been laid out and the drag is turned down with 0.
    for (int i = 0; i < GetDataPointCount() && first < 0; ++i)
        first = GetDataPointScreenPointCount(i) > PieCentre ? i : -1;
    if (first < 0)
        return 0;
    const CZUVIPoint centre = GetDataPointScreenPoint(first, PieCentre);
    if ((flags & 1) != 0)
    {
        double turn = PercentDragAngle(centre, current) - PercentDragAngle(centre, previous);
        // Brings the turn into 0 to 360, so crossing the seam of the angle does no harm: from 179
        // to -179 is -358, which becomes 2. A turn of -10 becomes 350, so the start angle is not
        // driven below zero.
        turn = std::fmod(turn + 360., 360.);
        m_nStartAngle = (m_nStartAngle + int(turn)) % 360;
    }
    // The second flag tilts by a fifth of a degree per pixel, so 50 pixels down add 10 degrees.
    // The lower limit of 1 keeps a dragged pie from ending edge-on, and a pie that fills its rect
    // is left alone because its radii do not depend on the tilt.
    if ((flags & 2) != 0 && !m_bFillRect)
        SetTilt(std::max(1., m_dblTilt + (current.y - previous.y) * .2));
    MarkChartDirty();
    return 1;
}

// --- doughnut ---------------------------------------------------------------------------------

void CZUVIChartDoughnutSeries::SetHolePercent(int holePercent)
{
    // The limit of 99 leaves the doughnut a ring to draw, and keeps the share outside the hole
    // above zero for the divisions in GetHolePercent.
    m_nHolePercent = std::clamp(holePercent, 0, 99);
    MarkChartDirty();
}

BOOL CZUVIChartDoughnutSeries::IsNestedDoughnut() const
{
    // Before its renderer exists the category tells.
    const auto* pImpl = DYNAMIC_DOWNCAST(CZUVIDoughnutChartImpl, m_pChartImpl.get());
    return pImpl != nullptr ? pImpl->IsNested() : m_nCategory == 26;
}

int CZUVIChartDoughnutSeries::GetHolePercent() const
{
    int position = 0;
    int count = 0;
    if (!IsNestedDoughnut() || !GetSeriesPosition(position, count) || count < 2)
        return m_nHolePercent;
    // Each ring is an equal share of the part outside the innermost hole.
    const double ring = (100 - m_nHolePercent) * .01 / count;
    // Despite its name this is the ring's outer radius as a part of the whole. With a hole of 40
    // and three rings each ring is .2 wide; the first ends at 1 - 2 * .2 = .6, the last at 1.
    const double inner = 1. - (count - position - 1) * ring;
    // The hole is given relative to the ring's own outer radius. In the same example the first
    // ring gets 1 - .2 / .6, rounded to 67, and the last 1 - .2 / 1 = 80.
    return int((1. - ring / inner) * 100. + .5);
}

void CZUVIChartDoughnutSeries::AdjustRingRadii(double& radiusX, double& radiusY) const
{
    int position = 0;
    int count = 0;
    if (!IsNestedDoughnut() || !GetSeriesPosition(position, count) || count < 2)
        return;
    // Takes off the rings that lie outside this one, so that it agrees with GetHolePercent: the
    // first of three rings around a hole of 40 loses .4, and a radius of 100 becomes 60. The last
    // ring keeps its full radius.
    const double share = (100 - m_nHolePercent) * .01 / count * (count - position - 1);
    radiusX -= radiusX * share;
    radiusY -= radiusY * share;
}

// --- pyramid and funnel -----------------------------------------------------------------------

CZUVIChartPyramidSeries::CZUVIChartPyramidSeries(CZUVIChartVisualObject* pChart, int category)
    : CZUVIChartPercentSeries(pChart, category)
{
    // Sections are ordered by size unless the caller turns sorting off; the pie leaves that
    // setting to its base class.
    m_bSorted = TRUE;
    m_nThemeStyle = GetDefaultThemeStyle();
    ZUVIChartDataLabelOptions& label = m_format.m_dataLabel.m_options;
    label.m_nContent = 10;
    label.m_nPosition = 4;
}

BOOL CZUVIChartPyramidSeries::OnCalcPyramidGeometry(CZUVIGraphicsManager* pGM, CZUVIRect& rect, CZUVIRect& inner)
{
    if (m_pChart == nullptr || pGM == nullptr || DYNAMIC_DOWNCAST(CZUVIPyramidChartImpl, GetChartImpl()) == nullptr)
        return FALSE;
    // The largest label size is reset before MeasureDataLabels collects it again, and the labels
    // have to be measured before the heights are shared out, because they decide how much of the
    // cell the body keeps.
    ResetMaxDataLabelSize();
    if (m_bSorted)
        SortDataPoints();
    rect = GrownPyramidRect(*this, GetAxesBoundingRect());
    const double dy = rect.Height() * .05;
    const double dx = rect.Width() * .03;
    inner = CZUVIRect(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
    if (!m_pChart->IsThumbnailMode())
        MakeRoomForLabels(rect, MeasureDataLabels(pGM), inner);

    int count = 0;
    for (int i = 0; i < GetDataPointCount(); ++i)
        count += TakesPart(i) ? 1 : 0;
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    const double scale = ratio.cx == ratio.cy ? ratio.cx : (ratio.cx + ratio.cy) / 2.;
    const int gap = int(std::lround(m_nGap * scale));
    // The gaps come off first and the sections share the rest. An inner height of 200 with 5
    // sections and a gap of 10 leaves 160, of which a share of 25 gets 40.
    double available = inner.Height() - double(gap) * (count - 1);
    m_nEffectiveGap = gap;
    if (available < 0. && count > 1)
    {
        // The gap shrinks so that every section keeps two pixels.
        m_nEffectiveGap = int(inner.Height() - 2. * (count - 1)) / (count - 1);
        // With an inner height of 30, 5 sections and a gap of 10, the four gaps alone would need
        // 40. The gap becomes (30 - 8) / 4 = 5 in whole numbers, which leaves 10 for the sections.
        available = inner.Height() - double(count - 1) * m_nEffectiveGap;
    }
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        // Undrawn points are left without screen points, and StackSections skips a point by that
        // sign. This pass therefore has to cover all points and not just the drawn ones.
        RemoveDataPointScreenPoints(i);
        if (!IsPointDrawn(i))
            continue;
        const double height = GetDrawnPercent(i) * available / 100.;
        SetDataPointScreenPoint(i, SectionHeight, CZUVIPoint(height, height));
    }
    return TRUE;
}

CZUVIChartPyramidSeries::OutsideLabels CZUVIChartPyramidSeries::MeasureDataLabels(CZUVIGraphicsManager* pGM)
{
    OutsideLabels labels;
    double distance = 0.;
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        const ZUVIChartFormatSeries* pFormat = IsPointDrawn(i) ? GetDataPointFormat(i) : nullptr;
        if (pFormat == nullptr || !pFormat->m_dataLabel.m_options.m_bShown)
            continue;
        MeasureDataLabel(pGM, i, *pFormat);
        const int position = pFormat->m_dataLabel.m_options.m_nPosition;
        if (position != 0 && position != 4)
            continue;
        distance = std::max(distance, GetDataLabelDistance(i));
        const BOOL right = IsLabelOnRight(GetDataLabelAngle(i));
        labels.right = labels.right || right;
        labels.left = labels.left || !right;
    }
    // One room serves both sides: the greatest distance plus the widest label, even when these
    // belong to different points.
    if (labels.left || labels.right)
        labels.room = distance + m_sizeMaxDataLabel.cx;
    return labels;
}

void CZUVIChartPyramidSeries::MakeRoomForLabels(const CZUVIRect& rect, const OutsideLabels& labels, CZUVIRect& inner)
{
    // With labels on both sides the room is counted from the cell's edge and replaces the margin.
    // With labels on one side it is added to the margin already there.
    if (labels.left && labels.right)
    {
        inner.left = rect.left + labels.room;
        inner.right = rect.right - labels.room;
    }
    else if (labels.right)
        inner.right -= labels.room;
    else if (labels.left)
        inner.left += labels.room;
    // Labels wider than the cell leave the body no width, never a negative one.
    if (inner.right < inner.left)
        inner.left = inner.right = (inner.left + inner.right) / 2.;
}

double CZUVIChartPyramidSeries::StackSections(const std::vector<int>& order, const CZUVIRect& inner, double neckLimit)
{
    double y = 0.;
    double neck = 0.;
    for (const int index : order)
    {
        if (GetDataPointScreenPointCount(index) == 0)
            continue;
        const double height = GetDataPointScreenPoint(index, SectionHeight).x;
        // Offsets run from the start of the body, with the gap between sections: heights of 40 and
        // 60 with a gap of 5 give 0 to 40 and 45 to 105. The order passed in alone decides which
        // section comes first.
        SetDataPointScreenPoint(index, SectionOffsets, CZUVIPoint(y, y + height));
        SetDataPointScreenPoint(index, InnerTopLeft, CZUVIPoint(inner.left, inner.top));
        SetDataPointScreenPoint(index, InnerBottomRight, CZUVIPoint(inner.right, inner.bottom));
        y += m_nEffectiveGap + height;
        // Adds up the height of the sections whose value does not exceed the limit, gaps included.
        // A negative limit switches this off, and the method then returns 0.
        if (neckLimit >= 0. && std::abs(GetDataPointValue(index, 0).GetValue()) <= neckLimit)
            neck += m_nEffectiveGap + height;
    }
    return neck;
}

void CZUVIChartPyramidSeries::OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    CZUVIRect rect;
    CZUVIRect inner;
    if (OnCalcPyramidGeometry(pGM, rect, inner))
        StackSections(GetDrawingOrder(m_bReversed), inner, -1.);
}

CZUVIChartFunnelSeries::CZUVIChartFunnelSeries(CZUVIChartVisualObject* pChart, int category)
    : CZUVIChartPyramidSeries(pChart, category)
{
    m_bCircular = TRUE;
    m_nThemeStyle = GetDefaultThemeStyle();
}

void CZUVIChartFunnelSeries::OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    // Cleared before the geometry is tried, so that a layout that gives up leaves no neck from an
    // earlier one.
    m_dblNeckWidth = m_dblNeckHeight = 0.;
    CZUVIRect rect;
    CZUVIRect inner;
    if (!OnCalcPyramidGeometry(pGM, rect, inner))
        return;
    // When the neck goes by value, m_dblNeckHeightPercent is a limit for the values and not a
    // percentage, so the height is not known until the sections are stacked.
    m_dblNeckHeight = m_bNeckByValue ? 0. : inner.Height() * m_dblNeckHeightPercent / 100.;
    // The percentage applies to half the inner width: 20 percent of a body 300 wide gives 30. The
    // neck is at least 10 wide, however narrow the body is.
    m_dblNeckWidth = std::max(10., inner.Width() * .5 * m_nNeckWidthPercent / 100.);
    // By default the last point is the top section.
    const double neck =
        StackSections(GetDrawingOrder(!m_bReversed), inner, m_bNeckByValue ? m_dblNeckHeightPercent : -1.);
    if (m_bNeckByValue)
        m_dblNeckHeight = neck;
}
