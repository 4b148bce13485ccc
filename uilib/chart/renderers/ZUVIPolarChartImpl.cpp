/*
 * Draws polar series as one closed line, as one sector per point group or as fans of point groups,
 * and hit tests the sectors. OnDrawSeries picks the way and leaves the plain line to the base
 * class. The sector and fan paths need the series' centre and the screen points it has already
 * calculated: fans use point 0, sectors use point 1 for the radii and points 2 and 3 for the arc's
 * ends. Screen y grows downwards, so growing angles run clockwise.
 */
#include "uilib/chart/renderers/ZUVIPolarChartImpl.h"

#include "uilib/chart/axes/ZUVIChartAxisPolar.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNCREATE(CZUVIPolarChartImpl, CZUVILineChartImpl)

namespace
{
constexpr double kTurn = 2. * std::numbers::pi;

// The direction of pt seen from centre, in radians. atan2 gives a negative angle above the centre,
// so a full turn is added: straight up is -pi/2 and becomes 3pi/2.
double DirectionOf(const CZUVIPoint& centre, const CZUVIPoint& pt)
{
    const double angle = std::atan2(pt.y - centre.y, pt.x - centre.x);
    return angle < 0. ? angle + kTurn : angle;
}

// A coordinate cut to a whole number that any integer type can hold.
double WholeCoordinate(double value)
{
    // Truncation goes towards zero, so -3.7 gives -3. NaN and the infinities give 0, not the limit
    // of the clamp.
    return std::isfinite(value) ? std::trunc(std::clamp(value, -1.0e7, 1.0e7)) : 0.;
}

// Compares exactly, without tolerance. A sector whose two arc ends meet like this is treated as a
// mere radius line.
BOOL SamePoint(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// Null without a chart or when axis 7 is of another kind; the callers then take the angle axis as
// not reversed.
const CZUVIChartAxisPolarX* AngleAxisOf(const CZUVIChartVisualObject* pChart)
{
    return pChart == nullptr ? nullptr : DYNAMIC_DOWNCAST(CZUVIChartAxisPolarX, pChart->GetChartAxis(7));
}
}  // namespace

void CZUVIPolarChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries)
{
    auto* pPolar = DYNAMIC_DOWNCAST(CZUVIChartPolarSeries, pSeries);
    if (pGM == nullptr || pPolar == nullptr || m_pChart == nullptr)
        return;
    const int curveType = pPolar->GetCurveType();
    const int group = pPolar->m_nGroupSize;
    // Fans need at least two groups of two or more points. With 12 points and curve type 2, a
    // group size of 4 draws three fans, while 1 or 12 draws one line.
    const BOOL asLine =
        curveType == 0 || curveType == 4 || curveType == 5 || group <= 1 || group >= pPolar->GetDataPointCount();
    if (!pPolar->m_bSectorMode && asLine)
    {
        // The drawing pass releases the clip it set round the series, this one with it.
        if (pPolar->m_bClipToCircle)
        {
            // An empty series clip falls back to the plot. The edges are put in order first
            // because half the width and height become the ellipse's radii.
            const CZUVIRect rect = Normalized(m_rectSeriesClip.IsRectEmpty() ? plot : m_rectSeriesClip);
            const CZUVIPoint middle((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
            pGM->SetClipEllipse(CZUVIEllipse(middle, rect.Width() / 2., rect.Height() / 2.), 5);
        }
        CZUVILineChartImpl::OnDrawSeries(pGM, plot, pSeries);
        return;
    }
    CZUVIPoint centre;
    if (!pPolar->GetCentre(centre))
        return;
    if (pPolar->m_bSectorMode)
        DrawSectors(pGM, *pPolar, centre);
    else
        DrawFans(pGM, *pPolar, centre);
}

void CZUVIPolarChartImpl::DrawSectors(CZUVIGraphicsManager* pGM, CZUVIChartPolarSeries& series,
                                      const CZUVIPoint& centre)
{
    const CZUVIChartAxisPolarX* pAngle = AngleAxisOf(m_pChart);
    // One sector stands for a whole group and is taken from the group's first point. The minimum
    // of 1 keeps the loop moving when the group size is zero or negative.
    const int step = std::max(series.m_nGroupSize, 1);
    for (int i = 0; i < series.GetDataPointCount(); i += step)
    {
        if (series.GetDataPointScreenPointCount(i) < 4)
            continue;
        const CZUVIPoint from = series.GetDataPointScreenPoint(i, 2);
        const CZUVIPoint to = series.GetDataPointScreenPoint(i, 3);
        if (SamePoint(from, to))
        {
            // Without width there is no arc to draw, so the sector becomes a line along its
            // radius.
            m_pChart->OnDrawSeriesLine(pGM, centre, to, &series, i);
            continue;
        }
        const CZUVIPoint radius = series.GetDataPointScreenPoint(i, 1);
        // The arc's sweep is the sector's width: past half a turn it takes the large way round.
        const double sweep = std::fmod(DirectionOf(centre, to) - DirectionOf(centre, from) + 2. * kTurn, kTurn);
        // On a reversed axis the arc runs the other way and covers the rest of the turn. From 350
        // to 20 degrees the sweep is 20 - 350 + 720 = 390, less a turn 30: clockwise that is the
        // small arc, reversed it is 330 degrees and the large one.
        const BOOL clockwise = pAngle == nullptr || !pAngle->IsReversed();
        const double turned = clockwise ? sweep : kTurn - sweep;
        CZUVIComplexGeometry sector(centre, 1);
        sector.AddLine(from);
        sector.AddArc(to, radius.x, radius.y, clockwise ? 1 : 0, turned > std::numbers::pi ? 1 : 0, 0.);
        m_pChart->OnDrawSeriesGeometry(pGM, sector, &series, i, 8, FALSE, series.GetCurveType() == 0);
    }
}

void CZUVIPolarChartImpl::DrawFans(CZUVIGraphicsManager* pGM, CZUVIChartPolarSeries& series, const CZUVIPoint& centre)
{
    // OnDrawSeries comes here only with a group size above 1, so the loop advances. The last fan
    // may be smaller: 10 points in groups of 4 give 4, 4 and 2.
    const int group = series.m_nGroupSize;
    const int curveType = series.GetCurveType();
    for (int first = 0; first < series.GetDataPointCount(); first += group)
    {
        CZUVIPointsArray outline;
        outline.Add(centre);
        for (int i = first; i < first + group && i < series.GetDataPointCount(); ++i)
        {
            // An empty point is left out and its neighbours are joined directly.
            if (!series.IsDataPointEmpty(i))
                outline.Add(series.GetDataPointScreenPoint(i, 0));
        }
        // With fewer than two points besides the centre there is nothing to curve, so the spline
        // types fall back to a polygon too.
        if (outline.GetSize() < 3 || (curveType != 2 && curveType != 3))
        {
            CZUVIPolygonGeometry shape(outline, 1);
            m_pChart->OnDrawSeriesGeometry(pGM, shape, &series, -1, 8, !series.IsFilled(), FALSE);
            continue;
        }
        // The spline gets the centre again as its last point, so the curve ends where it began.
        outline.Add(centre);
        CZUVISplineGeometry spline;
        spline.SetPoints(
            outline, curveType == 2 ? CZUVISplineGeometry::kKochanekBartels : CZUVISplineGeometry::kChordLength, TRUE);
        m_pChart->OnDrawSeriesGeometry(pGM, spline, &series, -1, 8, !series.IsFilled(), FALSE);
    }
}

BOOL CZUVIPolarChartImpl::HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const
{
    if (CZUVILineChartImpl::HitTestDataPoint(point, pSeries, index))
        return TRUE;
    const auto* pPolar = DYNAMIC_DOWNCAST(CZUVIChartPolarSeries, pSeries);
    CZUVIPoint centre;
    if (pPolar == nullptr || !pPolar->m_bSectorMode || pPolar->GetDataPointScreenPointCount(index) < 4 ||
        !pPolar->GetCentre(centre))
        return FALSE;
    const CZUVIPoint from = pPolar->GetDataPointScreenPoint(index, 2);
    const CZUVIPoint to = pPolar->GetDataPointScreenPoint(index, 3);
    if (SamePoint(from, to))
    {
        const ZUVIChartFormatSeries* pFormat = pPolar->GetDataPointFormat(index);
        // A shown marker replaces the chart's precision with half its mean scaled size: size 8
        // with ratios 1 and 1 gives 8 * 2 / 4 = 4.
        double reach = m_pChart != nullptr ? m_pChart->m_nDataPointHitPrecision : 0.;
        if (pFormat != nullptr && pFormat->m_marker.m_options.m_bShown)
        {
            const ZUVIChartFormatMarker& marker = pFormat->m_marker;
            reach = marker.m_options.m_nSize * (marker.m_sizeScaleRatio.cx + marker.m_sizeScaleRatio.cy) / 4.;
        }
        const CZUVIPoint a(WholeCoordinate(centre.x), WholeCoordinate(centre.y));
        const CZUVIPoint b(WholeCoordinate(to.x), WholeCoordinate(to.y));
        return HitTestLineSegment(a, b, point, reach) == 1;
    }
    // A point exactly on the arc still counts as inside.
    const double radius = pPolar->GetDataPointScreenPoint(index, 1).x;
    if (std::hypot(point.x - centre.x, point.y - centre.y) > radius)
        return FALSE;
    // Inside when the direction lies within the sweep from the sector's clockwise-first edge.
    const CZUVIChartAxisPolarX* pAngle = AngleAxisOf(m_pChart);
    // A reversed axis swaps the ends so that the sweep is measured clockwise in both cases. With a
    // start of 350 degrees and a sweep of 30, a point at 10 degrees has offset 20 and is inside;
    // one at 40 has offset 50 and is not.
    const BOOL reversed = pAngle != nullptr && pAngle->IsReversed();
    const double start = DirectionOf(centre, reversed ? to : from);
    const double sweep = std::fmod(DirectionOf(centre, reversed ? from : to) - start + 2. * kTurn, kTurn);
    const double offset = std::fmod(DirectionOf(centre, point) - start + 2. * kTurn, kTurn);
    return offset <= sweep;
}
