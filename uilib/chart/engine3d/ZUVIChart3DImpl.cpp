#include "uilib/chart/engine3d/ZUVIChart3DImpl.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/chart/engine3d/ZUVISideSweep.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <tuple>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIBarChart3DImpl, CZUVIBarChartImpl)
IMPLEMENT_DYNCREATE(CZUVILineChart3DImpl, CZUVILineChartImpl)
IMPLEMENT_DYNCREATE(CZUVIAreaChart3DImpl, CZUVIAreaChartImpl)

namespace
{
// Depths closer than this (in single precision) give two sides no order.
constexpr double kDepthTie = 2.384185791015625e-07;
// Keeps a slab from being flat where a value equals its baseline.
constexpr double kFlatGuard = 1.1920928955078125e-07;
// A tapered bar ends in a sliver, never in a line of no width.
constexpr double kMaxInset = 99.;
// The ordering grid has at most this many cells a side.
constexpr int kMaxGridCells = 64;

// The order of one overlapping pair, decided at their common point.
void OrderPair(CZUVIChartSide3D& r, CZUVIChartSide3D& s, BOOL flipped)
{
    CZUVIPoint pt;
    if (!r.GetOverlap(s, pt))
        return;
    const float dr = float(r.GetDepthAt(pt)), ds = float(s.GetDepthAt(pt));
    if (std::abs(double(dr) - double(ds)) < kDepthTie)
        return;
    if ((ds > dr && !flipped) || (dr > ds && flipped))
        r.m_drawBefore.push_back(&s);
    else
        s.m_drawBefore.push_back(&r);
}

// Whether the other series is a shown slice of the series' stack.
BOOL IsSameStack(const CZUVIChartSeries& series, const CZUVIChartSeries& other)
{
    return other.IsVisible() && other.IsStacked() && other.GetStackGroup() == series.GetStackGroup() &&
           other.IsAxisRelated(series.GetAxis(1));
}

CZUVIChartDiagram3D* DiagramOf(const CZUVIChartVisualObject* pChart)
{
    return pChart != nullptr ? pChart->GetDiagram3D() : nullptr;
}

// The opacity of the first shown series while it fades in, else -1.
double FadeOf(CZUVIChartVisualObject& chart)
{
    for (int i = 0; i < chart.GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = chart.GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsVisible() || pSeries->GetChartImpl() == nullptr)
            continue;
        const double progress = pSeries->GetAnimationProgress();
        if (!pSeries->IsAnimating() || pSeries->GetAnimationStyle() != CZUVIChartSeries::AnimationFade ||
            progress == 1.)
            return -1.;
        return std::clamp(progress, 0., 1.);
    }
    return -1.;
}

BOOL IsFrontView(const CZUVIChartDiagram3D& diagram)
{
    const double angle = diagram.GetXRotation();
    return angle <= 90. || angle >= 270.;
}

// As in 2-D, a line's point is a point: the corner of its face that labels refer to, top left
// seen from the front, bottom right from behind.
void PlaceAtFacingCorner(CZUVIChartSeries& series, int index, const CZUVIChartDiagram3D& diagram)
{
    const CZUVIRect face = series.GetDataPointScreenRect(index);
    const CZUVIPoint corner =
        IsFrontView(diagram) ? CZUVIPoint(face.left, face.top) : CZUVIPoint(face.right, face.bottom);
    series.SetDataPointScreenRect(index, CZUVIRect(corner.x, corner.y, corner.x, corner.y));
}

// A stacked slab's label stands halfway up its band.
void CollapseToMiddleIfStacked(CZUVIChartSeries& series, int index)
{
    if (!series.IsStacked())
        return;
    CZUVIRect rect = series.GetDataPointScreenRect(index);
    rect.top = rect.bottom = (rect.top + rect.bottom) / 2.;
    series.SetDataPointScreenRect(index, rect);
}
}  // namespace

double CZUVIChart3DPass::ScaleDepth(const CZUVIChartDiagram3D& diagram, double halfSize)
{
    const double r = diagram.m_dblGapRatio;
    return r >= 1. ? halfSize / r : (1. - r) * 2. * halfSize;
}

double CZUVIChart3DPass::HalfUnitWidth(const CZUVIChartAxis& axis)
{
    const double width = std::abs(axis.PointFromValue(1., TRUE) - axis.PointFromValue(0., TRUE)) / 2.;
    return std::isfinite(width) ? width : 0.;
}

BOOL CZUVIChart3DPass::FitDepthToCategories(const CZUVIChartSeries& series, CZUVIGraphicsManager* pGM)
{
    CZUVIChartDiagram3D* pDiagram = DiagramOf(series.GetChart());
    const CZUVIChartAxis* pX = series.GetAxis(0);
    if (pDiagram == nullptr || pX == nullptr)
        return FALSE;
    return pDiagram->FitDepth(pGM, pDiagram->DepthOfRows(HalfUnitWidth(*pX)));
}

void CZUVIChart3DPass::StoreShape(CZUVIChartSeries& series, int index, CZUVIChartShape3D& shape, int rectSide)
{
    CZUVIChartDiagram3D* pDiagram = DiagramOf(series.GetChart());
    if (pDiagram == nullptr)
        return;
    pDiagram->ProjectShape(shape);
    series.CopyDataPointShape3D(index, shape);
    series.SetDataPointScreenRect(index, CZUVIBaseChartImpl::Normalized(shape.GetSide(rectSide).m_rectScreen));
}

void CZUVIChart3DPass::OrderSides(const std::vector<CZUVIChartSide3D*>& sides, BOOL flipped)
{
    const int count = int(sides.size());
    CZUVIRect all(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX);
    for (CZUVIChartSide3D* pSide : sides)
    {
        pSide->ResetDrawn(FALSE);
        const CZUVIRect& b = pSide->m_rectPolygon;
        all = CZUVIRect(std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                        std::max(all.bottom, b.bottom));
    }
    if (count < 2 || !(all.right >= all.left) || !(all.bottom >= all.top))
        return;
    const int cells = std::clamp(int(std::sqrt(double(count))), 1, kMaxGridCells);
    const double cellWidth = std::max((all.right - all.left) / cells, DBL_MIN);
    const double cellHeight = std::max((all.bottom - all.top) / cells, DBL_MIN);
    auto column = [&](double x) { return std::clamp(int((x - all.left) / cellWidth), 0, cells - 1); };
    auto row = [&](double y) { return std::clamp(int((y - all.top) / cellHeight), 0, cells - 1); };
    // Pairs are taken row by row over a grid of the bounds, by the cell where their bounds begin to
    // meet: sides that no depth orders keep one order from frame to frame.
    auto cellOf = [&](const CZUVISideSweep::Pair& pair)
    {
        const CZUVIRect& first = sides[size_t(pair.first)]->m_rectPolygon;
        const CZUVIRect& second = sides[size_t(pair.second)]->m_rectPolygon;
        return row(std::max(first.top, second.top)) * cells + column(std::max(first.left, second.left));
    };
    struct CellPair
    {
        int cell;
        CZUVISideSweep::Pair pair;
    };
    std::vector<CellPair> pairs;
    for (const CZUVISideSweep::Pair& pair : CZUVISideSweep::Candidates(sides))
        pairs.push_back(CellPair{cellOf(pair), pair});
    std::sort(pairs.begin(), pairs.end(),
              [](const CellPair& a, const CellPair& b) {
                  return std::tie(a.cell, a.pair.first, a.pair.second) < std::tie(b.cell, b.pair.first, b.pair.second);
              });
    for (const CellPair& ordered : pairs)
        OrderPair(*sides[size_t(ordered.pair.first)], *sides[size_t(ordered.pair.second)], flipped);
}

void CZUVIChart3DPass::Draw(CZUVIChartVisualObject& chart, BOOL backSidesNeeded)
{
    CZUVIChartDiagram3D* pDiagram = chart.GetDiagram3D();
    CZUVIEngine3D* pEngine = pDiagram != nullptr ? pDiagram->GetEngine() : nullptr;
    if (pEngine == nullptr)
        return;
    std::vector<CZUVIChartSide3D*> back, front;
    if (pDiagram->m_bWallsAsShapes)
        pDiagram->CollectWallSides(back, front);
    for (int i = 0; i < chart.GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = chart.GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        for (int point = 0; point < pSeries->GetDataPointCount(); ++point)
        {
            if (CZUVIChartShape3D* pShape = pSeries->GetDataPointShape3D(point))
            {
                pShape->CollectSides(back, FALSE);
                pShape->CollectSides(front, TRUE);
            }
        }
    }
    const BOOL translucent = chart.GetOpacity() < 1.;
    if ((translucent && pDiagram->m_bBackFacesOfTranslucent) || backSidesNeeded)
        front.insert(front.begin(), back.begin(), back.end());
    const BOOL flipped = pDiagram->GetYRotation() < -90. || pDiagram->GetYRotation() > 90.;
    // A fading series shows its solids at the fade's opacity; the walls stay opaque. A depth
    // buffer would blend overlapping faded sides in list order, so there the solids come whole.
    const double fade = pEngine->NeedsSorting() ? FadeOf(chart) : -1.;
    if (fade >= 0.)
        pEngine->SetPassOpacity(fade);
    if (pEngine->NeedsSorting() || translucent || pDiagram->m_bWallsAsShapes)
    {
        OrderSides(front, flipped);
        // Painted in order, every side's edges outlined: smoothing thousands of polygons would
        // cost far more than it shows (the GDI back-end smooths by drawing each one enlarged).
        const BOOL antialiasing = pEngine->NeedsSorting() ? pEngine->EnableAntialiasing(FALSE) : FALSE;
        {
            // Thousands of sides under the plot's clip: the clip is cut once for them all.
            const CZUVIGraphicsManagerGdiPlus::ClipAside clipAside(
                pEngine->NeedsSorting() ? pEngine->GetGraphicsManager() : nullptr);
            for (CZUVIChartSide3D* pSide : front)
                pSide->Draw(pEngine, TRUE, TRUE);
        }
        if (antialiasing)
            pEngine->EnableAntialiasing(TRUE);
    }
    else
    {
        // The depth buffer orders the fills; outlines go over them in a second round.
        for (CZUVIChartSide3D* pSide : front)
            pSide->ResetDrawn(FALSE);
        for (CZUVIChartSide3D* pSide : front)
            pSide->Draw(pEngine, TRUE, FALSE);
        for (CZUVIChartSide3D* pSide : front)
            pSide->ResetDrawn(TRUE);
        for (CZUVIChartSide3D* pSide : front)
            pSide->Draw(pEngine, FALSE, TRUE);
    }
    // The brushes a side fetched hold for this pass only: formats and themes may change before the next.
    for (CZUVIChartSide3D* pSide : front)
    {
        pSide->ResetDrawn(FALSE);
        pSide->ResetBrushes();
    }
    if (fade >= 0.)
        pEngine->SetPassOpacity(-1.);
}

void CZUVIBarChart3DImpl::OnDrawSeries(CZUVIGraphicsManager*, const CZUVIRect&, CZUVIChartSeries*)
{
    if (m_pChart != nullptr)
        CZUVIChart3DPass::Draw(*m_pChart, FALSE);
}

double CZUVIBarChart3DImpl::GetBarUnitWidth(const CZUVIChartAxis& xAxis) const
{
    return 2. * CZUVIChart3DPass::HalfUnitWidth(xAxis);
}

void CZUVIBarChart3DImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                CZUVIChartSeries* pSeries)
{
    m_dblFirstBarSize = 0.;
    CZUVIBarChartImpl::OnCalcScreenPositions(pGM, plot, pSeries);
    CZUVIChartDiagram3D* pDiagram = DiagramOf(m_pChart);
    if (pDiagram == nullptr || pSeries == nullptr || m_dblFirstBarSize <= 0.)
        return;
    // One row of bars stands in a box a little deeper than a bar is wide.
    const double size = m_dblFirstBarSize;
    const BOOL laidOutAnew = m_pChart->IsDepthAxisUnused()
                                 ? pDiagram->FitDepth(pGM, (size * pDiagram->m_dblGapRatio + size) / 2.)
                                 : CZUVIChart3DPass::FitDepthToCategories(*pSeries, pGM);
    if (laidOutAnew)
        CZUVIBarChartImpl::OnCalcScreenPositions(pGM, plot, pSeries);
}

void CZUVIBarChart3DImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot,
                                               CZUVIChartSeries* pSeries, int index)
{
    CZUVIChartDiagram3D* pDiagram = DiagramOf(m_pChart);
    if (pDiagram == nullptr || pSeries == nullptr)
        return;
    pSeries->SetDataPointScreenRect(index, CZUVIRect());
    // The bar's rect in model space, laid out as in 2-D: clusters, overlap, custom width and offset.
    CZUVIBarChartImpl::OnCalcScreenPosition(pPoint, plot, pSeries, index);
    const CZUVIChartAxis* pX = pSeries->GetAxis(0);
    const CZUVIChartAxis* pZ = pSeries->GetAxis(2);
    // A bar placed again keeps its solid for the new one to be copied over.
    if (pX == nullptr || pSeries->IsDataPointEmpty(index))
    {
        pSeries->SetDataPointShape3D(index, nullptr);
        return;
    }
    const BOOL horizontal = pX->IsVertical();
    const CZUVIRect rect = Normalized(pSeries->GetDataPointScreenRect(index));
    double depth = horizontal ? rect.Height() : rect.Width();
    if (m_dblFirstBarSize <= 0.)
        m_dblFirstBarSize = depth;
    double zCentre = 0.;
    if (!m_pChart->IsDepthAxisUnused())
    {
        zCentre = pSeries->GetDataPointScreenPoint(index, 0).z;
        depth = CZUVIChart3DPass::ScaleDepth(*pDiagram, pZ != nullptr ? CZUVIChart3DPass::HalfUnitWidth(*pZ) : 0.);
    }
    else if (pDiagram->IsDepthGiven())
    {
        // A box the application made shallower than a bar is wide still holds the bar.
        depth = std::min(depth, CZUVIChart3DPass::ScaleDepth(*pDiagram, pDiagram->GetDepthRatio()));
    }
    CZUVIChartShape3DCube cube;
    cube.m_bVertical = !horizontal;
    TaperBar(*pSeries, index, cube);
    cube.BuildCubeFromRect(rect, zCentre, depth);
    CZUVIChart3DPass::StoreShape(*pSeries, index, cube,
                                 IsFrontView(*pDiagram) ? CZUVIChartSide3D::SideFront : CZUVIChartSide3D::SideBack);
}

void CZUVIBarChart3DImpl::TaperBar(const CZUVIChartSeries& series, int index, CZUVIChartShape3DCube& cube) const
{
    const auto* pBars = series.IsKindOf(RUNTIME_CLASS(CZUVIChartBarSeries))
                            ? static_cast<const CZUVIChartBarSeries*>(&series)
                            : nullptr;
    const CZUVIChartAxis* pX = series.GetAxis(0);
    const CZUVIChartAxis* pValueAxis = pX != nullptr ? pX->GetPerpendicularAxis() : nullptr;
    if (pValueAxis == nullptr)
        pValueAxis = series.GetAxis(1);
    const int shape = pBars != nullptr ? pBars->GetBarShape(TRUE) : 0;
    const CZUVIChartValue value = series.GetDataPointValue(index, 0);
    if (shape == 0 || pX == nullptr || pValueAxis == nullptr || value.IsEmpty())
        return;
    const BOOL stacked = series.IsStacked();
    const BOOL columns = !pX->IsVertical();
    auto along = [&](int component)
    {
        const CZUVIPoint pt = series.GetDataPointScreenPoint(index, component);
        return columns ? pt.y : pt.x;
    };
    const double origin = pValueAxis->PointFromValue(pX->CalcCrossingValue());
    const BOOL downward = value.GetValue() < 0.;
    // The value end lies at the smaller coordinate.
    const BOOL inverted = downward != (pValueAxis->IsReversed() != FALSE);
    double nearFraction = 0., farFraction = 1.;
    if (shape == 2 || stacked)
    {
        // The pyramid's apex: the end of the whole stack, or the value farthest out on the axis.
        const double apexValue =
            shape == 1 ? StackEndValue(series, index, downward) : ExtremeValueOnAxis(series, *pValueAxis, downward);
        const double span = std::abs(pValueAxis->PointFromValue(apexValue) - origin);
        if (span > 0.)
        {
            farFraction = std::abs(along(0) - origin) / span;
            nearFraction =
                stacked && series.GetDataPointScreenPointCount(index) > 1 ? std::abs(along(1) - origin) / span : 0.;
        }
    }
    // The first inset belongs to the end at the smaller coordinate.
    cube.m_dblInset1 = std::clamp(100. * (inverted ? farFraction : nearFraction), 0., kMaxInset);
    cube.m_dblInset2 = std::clamp(100. * (inverted ? nearFraction : farFraction), 0., kMaxInset);
}

double CZUVIBarChart3DImpl::StackEndValue(const CZUVIChartSeries& series, int index, BOOL downward) const
{
    // Bars stack their positive and their negative values apart; a stack in percent ends at the
    // share of its side in the whole.
    double sameSide = 0., total = 0.;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pOther = m_pChart->GetSeries(i, FALSE);
        if (pOther == nullptr || (pOther != &series && !IsSameStack(series, *pOther)))
            continue;
        const CZUVIChartValue other = pOther->GetDataPointValue(index, 0);
        if (other.IsEmpty())
            continue;
        total += std::abs(other.GetValue());
        if ((other.GetValue() < 0.) == (downward != FALSE))
            sameSide += other.GetValue();
    }
    if (series.GetChartType() != CZUVIChartSeries::TypeStacked100)
        return sameSide;
    return total > 0. ? std::clamp(sameSide * 100. / total, -100., 100.) : 0.;
}

double CZUVIBarChart3DImpl::ExtremeValueOnAxis(const CZUVIChartSeries& series, const CZUVIChartAxis& valueAxis,
                                               BOOL downward) const
{
    const CZUVIChartValue own = downward ? series.GetMinValue(0) : series.GetMaxValue(0);
    double extreme = own.IsEmpty() ? 0. : own.GetValue();
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pOther = m_pChart->GetSeries(i, FALSE);
        if (pOther == nullptr || pOther == &series || !pOther->IsVisible() || !pOther->IsAxisRelated(&valueAxis))
            continue;
        const CZUVIChartValue other = downward ? pOther->GetMinValue(0) : pOther->GetMaxValue(0);
        if (!other.IsEmpty())
            extreme = downward ? std::min(extreme, other.GetValue()) : std::max(extreme, other.GetValue());
    }
    return extreme;
}

CZUVIPoint CZUVIBarChart3DImpl::GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const
{
    const CZUVIChartDiagram3D* pDiagram = DiagramOf(m_pChart);
    if (pDiagram == nullptr || pSeries == nullptr || pSeries->IsDataPointEmpty(index))
        return CZUVIPoint();
    return pDiagram->ProjectPoint(pSeries->GetDataPointScreenPoint(index, 0));
}

void CZUVILineChart3DImpl::OnDrawSeries(CZUVIGraphicsManager*, const CZUVIRect&, CZUVIChartSeries*)
{
    if (m_pChart != nullptr)
        CZUVIChart3DPass::Draw(*m_pChart, FALSE);
}

void CZUVILineChart3DImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                 CZUVIChartSeries* pSeries)
{
    if (pSeries != nullptr)
        CZUVIChart3DPass::FitDepthToCategories(*pSeries, pGM);
    CZUVILineChartImpl::OnCalcScreenPositions(pGM, plot, pSeries);
}

void CZUVILineChart3DImpl::OnCalcScreenPosition(CZUVIChartDataPoint*, const CZUVIRect&, CZUVIChartSeries* pSeries,
                                                int index)
{
    CZUVIChartDiagram3D* pDiagram = DiagramOf(m_pChart);
    if (pDiagram == nullptr || pSeries == nullptr)
        return;
    pSeries->SetDataPointShape3D(index, nullptr);
    const CZUVIChartAxis* pZ = pSeries->GetAxis(2);
    if (pSeries->GetAxis(0) == nullptr || pZ == nullptr || pSeries->IsDataPointEmpty(index))
        return;
    const BOOL gaps = pSeries->GetEmptyPointMode() == CZUVIChartSeries::EmptyGap;
    int next = index + 1;
    const int count = pSeries->GetDataPointCount();
    while (!gaps && next < count && pSeries->IsDataPointEmpty(next))
        ++next;
    if (next >= count || next > pSeries->GetLastVisibleIndex() || pSeries->IsDataPointEmpty(next))
    {
        // No ribbon starts here: the point stands at the end of the one that leads into it.
        int previous = index - 1;
        while (!gaps && previous >= 0 && pSeries->IsDataPointEmpty(previous))
            --previous;
        const CZUVIChartShape3D* pLeading = previous >= 0 ? pSeries->GetDataPointShape3D(previous) : nullptr;
        const CZUVIPoint at = pDiagram->ProjectPoint(pSeries->GetDataPointScreenPoint(index, 0));
        pSeries->SetDataPointScreenRect(
            index, pLeading != nullptr ? Normalized(pLeading->GetSide(CZUVIChartSide3D::SideRight).m_rectScreen)
                                       : CZUVIRect(at.x, at.y, at.x, at.y));
        PlaceAtFacingCorner(*pSeries, index, *pDiagram);
        return;
    }
    const CZUVIPoint from = pSeries->GetDataPointScreenPoint(index, 0);
    const CZUVIPoint to = pSeries->GetDataPointScreenPoint(next, 0);
    const double zCentre = m_pChart->IsDepthAxisUnused() ? 0. : from.z;
    const double depth = CZUVIChart3DPass::ScaleDepth(*pDiagram, CZUVIChart3DPass::HalfUnitWidth(*pZ));
    const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(index);
    // Negative, so that the first corner pair is the ribbon's upper edge.
    const double thickness = (pFormat != nullptr ? pFormat->m_dblLine3DWidth : 1.) * -.01;
    CZUVIChartShape3DCube cube(from, to, thickness, zCentre, depth);
    CZUVIChart3DPass::StoreShape(*pSeries, index, cube, CZUVIChartSide3D::SideLeft);
    PlaceAtFacingCorner(*pSeries, index, *pDiagram);
}

void CZUVIAreaChart3DImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                 CZUVIChartSeries* pSeries)
{
    m_nFirstFilled = m_nLastButOneFilled = m_nLastFilled = -1;
    if (pSeries != nullptr)
        CZUVIChart3DPass::FitDepthToCategories(*pSeries, pGM);
    if (pSeries != nullptr && m_pChart != nullptr && !pSeries->IsLongDataMode())
    {
        // The screen points decide which points hold values.
        pSeries->OnCalcScreenPoints(pGM, plot);
        for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
        {
            if (pSeries->IsDataPointEmpty(i))
                continue;
            if (m_nFirstFilled < 0)
                m_nFirstFilled = i;
            m_nLastButOneFilled = m_nLastFilled;
            m_nLastFilled = i;
        }
    }
    CZUVIAreaChartImpl::OnCalcScreenPositions(pGM, plot, pSeries);
}

void CZUVIAreaChart3DImpl::OnDrawSeries(CZUVIGraphicsManager*, const CZUVIRect&, CZUVIChartSeries*)
{
    // The slabs' back faces show through the hidden inner faces of their neighbours.
    if (m_pChart != nullptr)
        CZUVIChart3DPass::Draw(*m_pChart, TRUE);
}

void CZUVIAreaChart3DImpl::OnCalcScreenPosition(CZUVIChartDataPoint*, const CZUVIRect&, CZUVIChartSeries* pSeries,
                                                int index)
{
    CZUVIChartDiagram3D* pDiagram = DiagramOf(m_pChart);
    if (pDiagram == nullptr || pSeries == nullptr)
        return;
    pSeries->SetDataPointShape3D(index, nullptr);
    const CZUVIChartAxis* pX = pSeries->GetAxis(0);
    const CZUVIChartAxis* pY = pSeries->GetAxis(1);
    const CZUVIChartAxis* pZ = pSeries->GetAxis(2);
    if (pX == nullptr || pY == nullptr || pZ == nullptr || pSeries->IsDataPointEmpty(index))
        return;
    if (index == m_nLastFilled)
    {
        const CZUVIChartShape3D* pBefore = pSeries->GetDataPointShape3D(m_nLastButOneFilled);
        if (pBefore != nullptr)
        {
            pSeries->SetDataPointScreenRect(index,
                                            Normalized(pBefore->GetSide(CZUVIChartSide3D::SideRight).m_rectScreen));
            CollapseToMiddleIfStacked(*pSeries, index);
        }
        return;
    }
    int next = index + 1;
    while (next <= m_nLastFilled && pSeries->IsDataPointEmpty(next))
        ++next;
    if (next > m_nLastFilled)
        return;
    const CZUVIPoint from = pSeries->GetDataPointScreenPoint(index, 0);
    const CZUVIPoint to = pSeries->GetDataPointScreenPoint(next, 0);
    const BOOL horizontal = pX->IsVertical();
    CZUVIPoint base1, base2;
    if ((pSeries->IsStacked() || pSeries->GetChartType() == CZUVIChartSeries::TypeRange) &&
        pSeries->GetDataPointScreenPointCount(index) > 1 && pSeries->GetDataPointScreenPointCount(next) > 1)
    {
        base1 = pSeries->GetDataPointScreenPoint(index, 1);
        base2 = pSeries->GetDataPointScreenPoint(next, 1);
    }
    else
    {
        const double origin = pY->PointFromValue(pX->CalcCrossingValue());
        base1 = horizontal ? CZUVIPoint(origin, from.y) : CZUVIPoint(from.x, origin);
        base2 = horizontal ? CZUVIPoint(origin, to.y) : CZUVIPoint(to.x, origin);
    }
    const double zCentre = m_pChart->IsDepthAxisUnused() ? 0. : from.z;
    const double depth = CZUVIChart3DPass::ScaleDepth(*pDiagram, CZUVIChart3DPass::HalfUnitWidth(*pZ));
    CZUVIPoint p0(from.x, base1.y), p1(to.x, base2.y), p2 = from, p3 = to;
    if (horizontal)
        p0 = CZUVIPoint(base1.x, from.y), p1 = from, p2 = CZUVIPoint(base2.x, to.y), p3 = to;
    if (p0.y == p3.y)
        p3.y += kFlatGuard;
    if (p0.y == p2.y)
        p2.y += kFlatGuard;
    CZUVIChartShape3DCube slab(p0, p1, p2, p3, zCentre, depth);
    const BOOL oneReversed = !pX->IsReversed() != !pY->IsReversed();
    if (m_nFirstFilled != m_nLastButOneFilled)
    {
        // Neighbouring slabs meet in faces nobody sees; along an upright X axis one reversed axis
        // turns the slab's top and bottom round.
        int towardsNext = horizontal ? CZUVIChartSide3D::SideBottom : CZUVIChartSide3D::SideRight;
        int towardsPrevious = horizontal ? CZUVIChartSide3D::SideTop : CZUVIChartSide3D::SideLeft;
        if (horizontal && oneReversed)
            std::swap(towardsNext, towardsPrevious);
        if (index != m_nFirstFilled)
            slab.SetSideHidden(towardsPrevious, TRUE);
        if (index != m_nLastButOneFilled)
            slab.SetSideHidden(towardsNext, TRUE);
    }
    if (pSeries->GetChartType() == CZUVIChartSeries::TypeRange || oneReversed)
        slab.ReverseWinding(TRUE);
    CZUVIChart3DPass::StoreShape(*pSeries, index, slab, CZUVIChartSide3D::SideLeft);
    CollapseToMiddleIfStacked(*pSeries, index);
}
