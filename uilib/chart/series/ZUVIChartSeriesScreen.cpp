// A series' screen geometry: the screen points of its points by chart type, the rects its renderer
// stores, and the renderer itself.
#include "uilib/chart/series/ZUVIChartSeries.h"

#include "uilib/chart/renderers/ZUVIBarChartImpl.h"
#include "uilib/chart/engine3d/ZUVIChart3DImpl.h"
#include "uilib/chart/renderers/ZUVIBoxPlotChartImpl.h"
#include "uilib/chart/renderers/ZUVIBubbleChartImpl.h"
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/renderers/ZUVILineChartImpl.h"
#include "uilib/chart/renderers/ZUVILongDataChartImpl.h"
#include "uilib/chart/renderers/ZUVIPolarChartImpl.h"
#include "uilib/chart/renderers/ZUVIPyramidChartImpl.h"

#include <algorithm>
#include <cmath>

// Turns a series' data values into screen points and supplies the renderer that draws them.
// OnCalcScreenPoints picks one Calc method by chart type; it reads each point's current values,
// stacks or scales them and stores the converted results in the data point's m_arScreenPoints. The
// accessors read these back, but long-data points are worked out afresh on each request and
// virtual mode reads the formula's array, so the screen point setters ignore both modes. The
// renderer is created on first request and then reused, and HitTest asks it about one point after
// another.
CZUVIBaseChartImpl* CZUVIChartSeries::GetChartImpl()
{
    if (m_pChartImpl == nullptr)
        CreateChartImpl();
    // The chart is passed on at each call, not just at creation, so a renderer that outlives a
    // change of m_pChart still works with the present one.
    if (m_pChartImpl != nullptr)
        m_pChartImpl->SetChart(m_pChart);
    return m_pChartImpl.get();
}

CZUVIBaseChartImpl* CZUVIChartSeries::CreateChartImpl()
{
    // Destroys the current renderer, so a pointer kept from an earlier GetChartImpl call dangles
    // once this has run.
    m_pChartImpl.reset();
    switch (m_nCategory)
    {
    case 8:
    case 9:
    case 28:
        m_pChartImpl = std::make_unique<CZUVIBarChartImpl>(m_pChart);
        break;
    case 10:
        m_pChartImpl = std::make_unique<CZUVIHistogramChartImpl>(m_pChart);
        break;
    case 27:
        m_pChartImpl = std::make_unique<CZUVIBoxPlotChartImpl>(m_pChart);
        break;
    case 11:
        m_pChartImpl = std::make_unique<CZUVIAreaChartImpl>(m_pChart);
        break;
    case 16:
        m_pChartImpl = std::make_unique<CZUVIPolarChartImpl>(m_pChart);
        break;
    case 2:
    case 3:
        // One class serves both categories and the flag tells them apart: 3 passes true, 2 passes
        // false.
        m_pChartImpl = std::make_unique<CZUVIPieChartImpl>(m_pChart, m_nCategory == 3);
        break;
    case 17:
    case 18:
    case 26:
        // Category 18 sets the first flag and 26 the second; 17 sets neither, and the two are
        // never set together.
        m_pChartImpl = std::make_unique<CZUVIDoughnutChartImpl>(m_pChart, m_nCategory == 18, m_nCategory == 26);
        break;
    case 19:
        m_pChartImpl = std::make_unique<CZUVITorusChartImpl>(m_pChart);
        break;
    case 4:
    case 5:
        m_pChartImpl = std::make_unique<CZUVIPyramidChartImpl>(m_pChart, m_nCategory == 5);
        break;
    case 6:
    case 7:
        m_pChartImpl = std::make_unique<CZUVIFunnelChartImpl>(m_pChart, m_nCategory == 7);
        break;
    case 13:
        m_pChartImpl = std::make_unique<CZUVIBubbleChartImpl>(m_pChart);
        break;
    case 21:
    case 22:
    case 29:
        m_pChartImpl = std::make_unique<CZUVIBarChart3DImpl>(m_pChart);
        break;
    case 23:
        m_pChartImpl = std::make_unique<CZUVILineChart3DImpl>(m_pChart);
        break;
    case 24:
        m_pChartImpl = std::make_unique<CZUVIAreaChart3DImpl>(m_pChart);
        break;
    case 14:
    case 15:
        m_pChartImpl = std::make_unique<CZUVILongDataChartImpl>(m_pChart);
        break;
    default:
        // Lines, ternary series, category 0 and every category not listed above.
        m_pChartImpl = std::make_unique<CZUVILineChartImpl>(m_pChart);
        break;
    }
    return m_pChartImpl.get();
}

BOOL CZUVIChartSeries::IsVirtualMode() const
{
    // The mode follows from the formula's runtime class, so replacing m_pFormula switches it
    // without any flag to keep in step.
    return m_pFormula != nullptr && m_pFormula->IsKindOf(RUNTIME_CLASS(CZUVIChartVirtualFormula));
}

const CZUVIPointsArray& CZUVIChartSeries::GetVirtualPoints() const
{
    // The static downcast relies on the class check made just before it; without that check
    // another kind of formula would be read as a virtual one.
    if (IsVirtualMode())
        return static_cast<const CZUVIChartVirtualFormula&>(*m_pFormula).GetPoints();
    return m_arVirtualPoints;
}

BOOL CZUVIChartSeries::IsLongDataPointPlaced(int index) const
{
    // The range test must come first because it guards the array read below. Indexes before the
    // long-data offset count as not placed.
    if (index < GetLongDataOffset() || index >= GetDataPointCount())
        return FALSE;
    // With EmptyAsZero even a value equal to the empty marker is placed; in the other modes the
    // marker hides the point.
    return m_nEmptyPointMode == EmptyAsZero || m_arLongY[size_t(index)] != GetLongEmptyValue();
}

BOOL CZUVIChartSeries::IsDataPointEmpty(int index) const
{
    if (IsLongDataMode())
        return !IsLongDataPointPlaced(index);
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    // For ordinary points "empty" means that no screen point is stored, so the answer reflects the
    // last calculation and not the data value itself.
    return pPoint == nullptr || pPoint->m_arScreenPoints.GetSize() == 0;
}

int CZUVIChartSeries::GetDataPointScreenPointCount(int index) const
{
    // A placed long-data point has one screen point, or two when second values exist, the extra
    // one being the top of the stacked value.
    if (IsLongDataMode())
        return !IsLongDataPointPlaced(index) ? 0 : m_arLongSecond.empty() ? 1 : 2;
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    // A null data point reports one screen point, not zero. In virtual mode
    // GetDataPointScreenPoint can still answer for it, as it reads the formula's array by index
    // alone.
    return pPoint == nullptr ? 1 : int(pPoint->m_arScreenPoints.GetSize());
}

CZUVIPoint CZUVIChartSeries::GetDataPointScreenPoint(int index, int n) const
{
    // Virtual mode is tested first and ignores n, since its array holds a single point per index.
    // An index outside the array gives a default point, which callers cannot tell from a real
    // position.
    if (IsVirtualMode())
    {
        const CZUVIPointsArray& points = GetVirtualPoints();
        return index >= 0 && index < points.GetSize() ? points[index] : CZUVIPoint();
    }
    if (IsLongDataMode())
        return IsLongDataPointPlaced(index) ? GetLongDataScreenPoint(index, n) : CZUVIPoint();
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr || n < 0 || n >= pPoint->m_arScreenPoints.GetSize())
        return CZUVIPoint();
    return pPoint->m_arScreenPoints[n];
}

CZUVIPoint CZUVIChartSeries::GetLongDataScreenPoint(int index, int n) const
{
    const CZUVIChartDataPoint* pPoint = m_pChart != nullptr ? GetDataPointAt(index) : nullptr;
    if (pPoint == nullptr)
        return CZUVIPoint();
    CZUVIPoint point;
    BOOL empty = FALSE;
    m_pChart->GetScreenPointFromValues(point, pPoint->GetValues(), index, empty, this);
    // Only n == 1 with second values goes further; any other n gets the position of the Y value,
    // with no range error.
    if (empty || n != 1 || m_arLongSecond.empty() || m_pYAxis == nullptr)
        return point;
    // Screen point 1 is the top of the second value stacked on Y.
    const double top = m_pYAxis->PointFromValue(m_arLongSecond[size_t(index)] + m_arLongY[size_t(index)]);
    // Only the coordinate along the value axis is replaced, so both points stay on one line across
    // the X axis. With Y 30 and a second value of 12 the top lies where the axis places 42.
    return m_pYAxis->IsVertical() ? CZUVIPoint(point.x, top, point.z) : CZUVIPoint(top, point.y, point.z);
}

void CZUVIChartSeries::SetDataPointScreenPoint(int index, int n, const CZUVIPoint& point)
{
    // Points of long data and virtual series come from elsewhere, so a write is dropped silently
    // here.
    CZUVIChartDataPoint* pPoint = IsLongDataMode() || IsVirtualMode() ? nullptr : GetDataPointAt(index);
    if (pPoint != nullptr && n >= 0)
        pPoint->m_arScreenPoints.SetAtGrow(n, point);
}

void CZUVIChartSeries::RemoveDataPointScreenPoints(int index)
{
    CZUVIChartDataPoint* pPoint = IsLongDataMode() || IsVirtualMode() ? nullptr : GetDataPointAt(index);
    if (pPoint != nullptr)
        pPoint->m_arScreenPoints.RemoveAll();
}

CZUVIRect CZUVIChartSeries::GetDataPointScreenRect(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    return pPoint == nullptr ? CZUVIRect() : pPoint->m_rectScreen;
}

void CZUVIChartSeries::SetDataPointScreenRect(int index, const CZUVIRect& rect)
{
    if (CZUVIChartDataPoint* pPoint = GetDataPointAt(index))
        pPoint->m_rectScreen = rect;
}

CZUVIChartShape3D* CZUVIChartSeries::GetDataPointShape3D(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    return pPoint == nullptr ? nullptr : pPoint->GetShape3D();
}

void CZUVIChartSeries::SetDataPointShape3D(int index, std::nullptr_t)
{
    if (CZUVIChartDataPoint* pPoint = GetDataPointAt(index))
        pPoint->SetShape3D(nullptr);
}

void CZUVIChartSeries::CopyDataPointShape3D(int index, const CZUVIChartShape3D& shape)
{
    CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr)
        return;
    // A solid of the same kind takes the copy itself: a turning view places thousands of bars
    // again every frame, and a new solid is a handful of heap blocks.
    CZUVIChartShape3D* pCopy = pPoint->GetShape3D();
    // The exact runtime class must match, not just a common base, because CopyFrom is then applied
    // to the existing object.
    if (pCopy == nullptr || pCopy->GetRuntimeClass() != shape.GetRuntimeClass())
    {
        // A copy of the shape's own kind, made by its class name.
        std::unique_ptr<CObject> pObject(shape.GetRuntimeClass()->CreateObject());
        // Until the cast has succeeded pObject still owns the object, so a class that yields no
        // object, or one that is no shape, ends here without a leak and the point keeps its old
        // shape.
        auto* pShape = DYNAMIC_DOWNCAST(CZUVIChartShape3D, pObject.get());
        if (pShape == nullptr)
            return;
        pObject.release();
        pPoint->SetShape3D(std::unique_ptr<CZUVIChartShape3D>(pShape));
        pCopy = pShape;
    }
    pCopy->CopyFrom(shape);
    // The links are set after CopyFrom so that they name this series, point and chart whatever the
    // copy brought along.
    pCopy->m_pSeries = this;
    pCopy->m_nPointIndex = index;
    pCopy->m_pChart = m_pChart;
}

CZUVIRect CZUVIChartSeries::GetAxesBoundingRect() const
{
    if (m_pXAxis == nullptr || m_pYAxis == nullptr)
        return CZUVIRect();
    return m_pYAxis->GetAxisId() < 11 ? m_pXAxis->GetBoundingRect() : m_pYAxis->GetBoundingRect();
}

BOOL CZUVIChartSeries::HasSplitAxis() const
{
    const CZUVIChartAxis* axes[] = {m_pXAxis, m_pYAxis, m_pZAxis};
    return std::any_of(std::begin(axes), std::end(axes),
                       [](const CZUVIChartAxis* pAxis) { return pAxis != nullptr && pAxis->IsSplitAxis(); });
}

BOOL CZUVIChartSeries::HitTest(const CZUVIPoint& point, ZUVIChartHitInfo& hit)
{
    const CZUVIRect bounds = CZUVIBaseChartImpl::Normalized(GetAxesBoundingRect());
    // The renderer is fetched only for a point inside the axes' rect, so a miss outside it never
    // creates one. The rect is normalized first because PtInRect needs ordered edges.
    CZUVIBaseChartImpl* pImpl = m_pChart != nullptr && bounds.PtInRect(point) ? GetChartImpl() : nullptr;
    if (pImpl == nullptr)
        return FALSE;
    // Runs from the last visible index down, so where points overlap the higher index wins. On a
    // miss hit is left untouched.
    for (int i = GetLastVisibleIndex(); i >= GetFirstVisibleIndex(); --i)
    {
        if (pImpl->HitTestDataPoint(point, this, i))
        {
            hit.m_nHitType = ZUVIChartHitInfo::HitDataPoint;
            hit.m_nIndex2 = i;
            return TRUE;
        }
    }
    return FALSE;
}

void CZUVIChartSeries::OnCalcScreenPoints(CZUVIGraphicsManager*, const CZUVIRect&)
{
    // Long-data points are computed on request in GetLongDataScreenPoint, so there is nothing to
    // store.
    if (m_pChart == nullptr || IsLongDataMode())
        return;
    // A formula with points of its own replaces the calculation by chart type entirely.
    if (HasOwnPointsFormula())
    {
        m_pFormula->Recalc();
        return;
    }
    switch (m_nChartType)
    {
    case TypeSimple:
        CalcSimpleScreenPoints();
        break;
    case TypeStacked:
        CalcStackedScreenPoints();
        break;
    case TypeStacked100:
        CalcStacked100ScreenPoints();
        break;
    case TypeRange:
        CalcRangeScreenPoints();
        break;
    default:
        break;
    }
}

void CZUVIChartSeries::GetCurrentValues(const CZUVIChartDataPoint& point, CZUVIChartValueArray& values) const
{
    CZUVIChartDataPoint& source = const_cast<CZUVIChartDataPoint&>(point);
    // The choice is made for the whole array: as soon as one animated value is present, all
    // components come from the animated set and none from the stored values.
    CopyChartValues(values, IsAllEmpty(source.GetAnimatedValues()) ? point.GetValues() : source.GetAnimatedValues());
}

BOOL CZUVIChartSeries::PlaceScreenPoint(int index, int n, CZUVIChartValueArray& values, double y)
{
    // Overwrites component 0 of the caller's array, so a caller must read the original Y before
    // placing anything. The other components, X among them, stay and fix the position.
    SetChartValueAt(values, 0, CZUVIChartValue(y));
    CZUVIPoint screen;
    BOOL empty = FALSE;
    m_pChart->GetScreenPointFromValues(screen, values, index, empty, this);
    // Infinite or NaN coordinates are refused just like empty ones, so they never reach the stored
    // points.
    if (empty || !std::isfinite(screen.x) || !std::isfinite(screen.y))
        return FALSE;
    SetDataPointScreenPoint(index, n, screen);
    return TRUE;
}

void CZUVIChartSeries::PlaceScreenPoints(int index, CZUVIChartValueArray& values, double y0, double y1)
{
    // Both points are kept or neither: if the second fails, the first is removed again, and no
    // slice is left with a top but no base.
    if (!PlaceScreenPoint(index, 0, values, y0) || !PlaceScreenPoint(index, 1, values, y1))
        RemoveDataPointScreenPoints(index);
}

void CZUVIChartSeries::CalcSimpleScreenPoints()
{
    CZUVIChartValueArray values;
    for (int i = GetFirstVisibleIndex(); i <= GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        // Old points go before the empty test, so a value that has become empty leaves no stale
        // position behind.
        RemoveDataPointScreenPoints(i);
        GetCurrentValues(*pPoint, values);
        const CZUVIChartValue y = GetChartValueAt(values, 0);
        if (y.IsEmpty() && m_nEmptyPointMode != EmptyAsZero)
            continue;
        PlaceScreenPoint(i, 0, values, y.GetValue());
    }
}

void CZUVIChartSeries::CalcStackedScreenPoints()
{
    CZUVIChartValueArray values;
    for (int i = GetFirstVisibleIndex(); i <= GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        RemoveDataPointScreenPoints(i);
        GetCurrentValues(*pPoint, values);
        const CZUVIChartValue value = GetChartValueAt(values, 0);
        if (value.IsEmpty() && m_nEmptyPointMode != EmptyAsZero)
            continue;
        double sum = 0., positive = 0., negative = 0.;
        GetStackedValuesOfOthers(i, sum, positive, negative);
        const double y = m_nCategory == 24 ? std::abs(value.GetValue()) : value.GetValue();
        // Bar-like series stack each sign on its own side of zero, others on the plain sum. With
        // positive 30, negative -10 and sum 20, a bar of -5 runs from -10 to -15 and a bar of 5
        // from 30 to 35, while a non-bar value of 5 runs from 20 to 25.
        const double base = IsBarLike() ? (y < 0. ? negative : positive) : sum;
        // Point 0 the top of this series' slice, point 1 its base.
        PlaceScreenPoints(i, values, base + y, base);
    }
}

void CZUVIChartSeries::CalcStacked100ScreenPoints()
{
    CZUVIChartValueArray values;
    // Looks at the existing renderer without creating one; if there is none yet, the base stays
    // separate from the top.
    const BOOL lineRenderer = m_pChartImpl != nullptr && m_pChartImpl->IsKindOf(RUNTIME_CLASS(CZUVILineChartImpl));
    // Covers all points, unlike the other Calc methods, which stop at the visible range.
    for (int i = 0; i < GetDataPointCount(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        RemoveDataPointScreenPoints(i);
        GetCurrentValues(*pPoint, values);
        const CZUVIChartValue value = GetChartValueAt(values, 0);
        if (value.IsEmpty() && m_nEmptyPointMode != EmptyAsZero)
            continue;
        double before = 0., positive = 0., negative = 0., total = 0.;
        GetStackedValues(i, before, positive, negative, total);
        const double y = m_nCategory == 24 ? std::abs(value.GetValue()) : value.GetValue();
        const double signedBefore = y < 0. ? negative : positive;
        // A total of 0 gives 0 percent instead of a division by zero, and the clamp keeps shares
        // within -100 to 100. With total 80, before 30 and y 20, the base is 37.5 and the top
        // 62.5.
        auto percent = [total](double v) { return total == 0. ? 0. : std::clamp(v * 100. / total, -100., 100.); };
        double base = percent(before);
        double top = percent(y + before);
        // Bars take the sum of their own sign as the base. For a line renderer both points land on
        // the top.
        if (IsBarLike())
        {
            base = percent(signedBefore);
            top = percent(y + signedBefore);
        }
        else if (lineRenderer)
            base = top;
        PlaceScreenPoints(i, values, top, base);
    }
}

void CZUVIChartSeries::CalcRangeScreenPoints()
{
    CZUVIChartValueArray values;
    for (int i = GetFirstVisibleIndex(); i <= GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        RemoveDataPointScreenPoints(i);
        GetCurrentValues(*pPoint, values);
        // Skips the point only if every component is empty; the empty point mode plays no part
        // here.
        if (IsAllEmpty(values))
            continue;
        const double y = GetChartValueAt(values, 0).GetValue();
        const CZUVIChartValue second = GetChartValueAt(values, 3);
        // Component 3 holds the extent when present, otherwise component 1 stands in for it.
        double extent = second.IsEmpty() ? GetChartValueAt(values, 1).GetValue() : second.GetValue();
        if (m_nCategory == 24 && !second.IsEmpty())
            extent = std::abs(extent);
        // The extent is a length, not an end value: y 10 with extent 15 gives points at 10 and 25.
        // Point 0 is the start here, whereas in stacked charts it is the top.
        PlaceScreenPoints(i, values, y, y + extent);
    }
}
