/*
 * Draws line and area series, and their legend keys, from screen points the series already hold. A
 * line goes one of three ways: a formula or virtual series becomes one geometry, straight and
 * stepped lines are drawn segment by segment, and splines as one curve per run. The segment path
 * shares m_arFillOutline: it is emptied before each run, filled as segments are drawn, and read
 * after the last one to fill a closed line. An area first finds its baseline, then builds for each
 * run an upper edge and a closed outline; the outline is filled before the edges are drawn.
 */
#include "uilib/chart/renderers/ZUVILineChartImpl.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/renderers/ZUVIChartLineRun.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <optional>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVILineChartImpl, CZUVIBaseChartImpl)
IMPLEMENT_DYNCREATE(CZUVIAreaChartImpl, CZUVIBaseChartImpl)

namespace
{
// Key sizes before scaling; the callers multiply them by the scale ratio of the chart or of the
// legend cell.
constexpr double kLineKeyWidth = 28.;
constexpr double kAreaKeyHeight = 9.;

// The corner of a step from p to q: along the X axis first for a step (4), value first for a
// reverse step (5).
CZUVIPoint LineStepCorner(const CZUVIPoint& p, const CZUVIPoint& q, BOOL horizontalX, int curveType)
{
    // Compares a BOOL with a bool, so horizontalX has to be exactly 0 or 1. With a horizontal X
    // axis, p = (10, 50) and q = (30, 20), type 4 gives the corner (30, 50) and type 5 gives (10,
    // 20). With a vertical X axis the two results swap, because moving along X then means changing
    // y.
    const BOOL alongX = horizontalX == (curveType == 4);
    return alongX ? CZUVIPoint(q.x, p.y) : CZUVIPoint(p.x, q.y);
}

BOOL LineIsFilled(const CZUVIChartSeries* pSeries)
{
    // The const_cast is there for the MFC macro, which takes a non-const object; nothing is
    // changed through it. A null series gives a null result and so FALSE, which
    // OnDrawLegendEntryKey relies on.
    const auto* pLine = DYNAMIC_DOWNCAST(CZUVIChartLineSeries, const_cast<CZUVIChartSeries*>(pSeries));
    return pLine != nullptr && pLine->IsFilled();
}

BOOL LineIsClosed(const CZUVIChartSeries* pSeries)
{
    const auto* pLine = DYNAMIC_DOWNCAST(CZUVIChartLineSeries, const_cast<CZUVIChartSeries*>(pSeries));
    return pLine != nullptr && pLine->IsClosed();
}

double LineKeyHeight(int markerSize, double ratio)
{
    // The limit applies before scaling, so it grows with the ratio: a marker size of 12 at ratio
    // 1.5 gives 9 * 1.5 = 13.5.
    return std::clamp(markerSize, -9, 9) * ratio;
}
}  // namespace

CZUVISize CZUVILineChartImpl::GetLegendKeySize(const CZUVIChartSeries* pSeries) const
{
    if (m_pChart == nullptr || pSeries == nullptr)
        return CZUVISize();
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    return CZUVISize(kLineKeyWidth * ratio.cx, LineKeyHeight(pSeries->m_format.m_marker.m_options.m_nSize, ratio.cy));
}

CZUVISize CZUVILineChartImpl::GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const
{
    // Takes its scale from the cell's format, so it works without a chart or a series.
    return CZUVISize(kLineKeyWidth * format.m_sizeScaleRatio.cx,
                     LineKeyHeight(format.m_nMarkerSize, format.m_sizeScaleRatio.cy));
}

void CZUVILineChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                         ZUVIChartFormatSeries& format, CZUVIChartSeries* pSeries, int index)
{
    if (m_pChart == nullptr || pSeries == nullptr)
        return;
    // A line as wide as the key is thinned to fit inside it for this call.
    ZUVIChartFormatLine& outline = format.m_element.m_outline;
    // The draw calls below take no width, so the thinner one is written into the caller's format
    // and put back on the last line. A return added in between would leave the caller's line thin.
    const double saved = outline.m_dblWidth;
    const double scale = std::max(outline.m_sizeScaleRatio.cx, outline.m_sizeScaleRatio.cy);
    // m_dblWidth is unscaled, hence the division: a key 18 high at scale 2 gives 18 / 2 - 2 = 7.
    // The check for a positive scale avoids dividing by zero.
    if (outline.GetScaledWidth() >= rect.Height() && scale > 0.)
        outline.m_dblWidth = rect.Height() / scale - 2.;
    // A filled line needs at least three points to enclose an area; with fewer, its key is a plain
    // line like that of an unfilled one.
    if (LineIsFilled(pSeries) && pSeries->GetDataPointCount() > 2)
        m_pChart->OnDrawSeriesRect(pGM, rect, pSeries, index, 8);
    else
    {
        const double midY = (rect.top + rect.bottom) / 2.;
        m_pChart->OnDrawSeriesLine(pGM, CZUVIPoint(rect.left, midY), CZUVIPoint(rect.right, midY), pSeries, index);
        if (format.m_marker.m_options.m_bShown && !m_pChart->IsChart3D())
        {
            // Works on a copy, so shrinking the marker for the key leaves the series' own marker
            // as it is.
            ZUVIChartFormatMarker marker = format.m_marker;
            const double markerScale = std::max(marker.m_sizeScaleRatio.cx, marker.m_sizeScaleRatio.cy);
            // The fit is tested with the larger ratio, but the new size is worked out from the
            // vertical one and cut to a whole number: a key 10 high at ratio 1.5 gives 6.
            if (rect.Height() <= marker.m_outline.GetScaledWidth() + marker.m_options.m_nSize * markerScale &&
                marker.m_sizeScaleRatio.cy > 0.)
            {
                marker.m_outline.m_dblWidth = 1.;
                marker.m_options.m_nSize = int(rect.Height() / marker.m_sizeScaleRatio.cy);
            }
            m_pChart->OnDrawSeriesMarker(pGM, CZUVIPoint(rect.left + rect.Width() / 2., midY), marker, pSeries, index,
                                         FALSE);
        }
    }
    outline.m_dblWidth = saved;
}

void CZUVILineChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                              ZUVIChartLegendCellFormat& format, CZUVIChartSeries* pSeries)
{
    if (m_pChart == nullptr || pGM == nullptr)
        return;
    ZUVIChartFormatLine& line = format.m_keyLine;
    const double scale = std::max(line.m_sizeScaleRatio.cx, line.m_sizeScaleRatio.cy);
    // A local copy of the width, so unlike OnDrawLegendKey nothing in the format has to be
    // restored.
    double width = line.GetScaledWidth();
    if (width >= rect.Height() && scale > 0.)
        width = rect.Height() / scale - 2.;
    // pSeries may be null here: LineIsFilled then returns FALSE and the point count is not asked
    // for.
    if (LineIsFilled(pSeries) && pSeries->GetDataPointCount() > 2)
    {
        m_pChart->OnDrawChartRect(pGM, rect, &format.m_brKeyFill, &line.m_brLine, width, &line.m_strokeStyle);
        return;
    }
    const double midY = (rect.top + rect.bottom) / 2.;
    pGM->DrawLine(CZUVIPoint(rect.left, midY), CZUVIPoint(rect.right, midY), line.m_brLine, width, &line.m_strokeStyle);
    if (!format.m_bShowMarkers)
        return;
    // A marker taller than the key shrinks to fit inside it with its outline.
    const double outline = format.m_markerLine.GetScaledWidth();
    // With a key 9 high, an outline of 1 and a scaled size of 9, the test 9 <= 10 holds and the
    // marker shrinks to 8.
    double size = format.m_nMarkerSize * format.m_sizeMarkerScaleRatio.cy;
    if (rect.Height() <= outline + size)
        size = rect.Height() - outline;
    m_pChart->OnDrawMarker(pGM, CZUVIPoint(rect.left + rect.Width() / 2., midY), size, &format.m_brMarkerFill,
                           format.m_markerLine, format.m_nMarkerShape);
}

void CZUVILineChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    // A series in long data mode is left undrawn here, before any work is done per point.
    if (pGM == nullptr || pSeries == nullptr || m_pChart == nullptr || pSeries->IsLongDataMode())
        return;
    if (pSeries->HasOwnPointsFormula() || pSeries->IsVirtualMode())
    {
        DrawFormulaCurve(pGM, pSeries);
        return;
    }
    // Direct2D keeps the runs' exact coordinates: a nearly level segment snapped to whole pixels would
    // step against its sloped neighbours.
    const CZUVIScopedValue exactLines(CZUVIGraphicsManagerD2D::m_bAlignLinesToPixels, FALSE);
    const int curveType = pSeries->GetCurveType();
    std::vector<int> starts, ends;
    // Fills two parallel arrays; run n covers the points from starts[n] to ends[n], both included.
    GetSeriesRuns(*pSeries, starts, ends);
    for (size_t run = 0; run < starts.size(); ++run)
    {
        // Must be emptied for each run, or the fill of a closed line would also take in the points
        // of the run before it.
        m_arFillOutline.RemoveAll();
        // Types 1, 4 and 5 are built from segments, 2 and 3 are splines; any other value draws
        // nothing.
        if (curveType == 1 || curveType == 4 || curveType == 5)
            DrawSegmentRun(pGM, pSeries, starts[run], ends[run], curveType);
        else if (curveType == 2 || curveType == 3)
            DrawSplineRun(pGM, pSeries, starts[run], ends[run], curveType);
    }
}

void CZUVILineChartImpl::DrawFormulaCurve(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries)
{
    // A trend gives its curve; any other formula leaves the points to the series.
    const auto* pTrend = DYNAMIC_DOWNCAST(CZUVIChartTrendFormula, pSeries->GetFormula());
    const CZUVIPointsArray& points = pTrend != nullptr ? pTrend->GetPoints() : pSeries->GetVirtualPoints();
    // A single point has no line to draw.
    if (points.GetSize() < 2)
        return;
    CZUVIPolygonGeometry curve(points, LineIsClosed(pSeries));
    // Draws the curve as one geometry with index -1, so no single data point sets its look; the
    // interior is left out unless the line is filled.
    m_pChart->OnDrawSeriesGeometry(pGM, curve, pSeries, -1, 8, !LineIsFilled(pSeries), FALSE);
}

void CZUVILineChartImpl::DrawSegmentRun(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int first, int last,
                                        int curveType)
{
    // Decides whether a gap of empty points is bridged. With points 0, 1 and 3 set and 2 empty,
    // connect mode draws 0-1 and 1-3; otherwise 1-3 is left out, because the last drawn index 1 is
    // not 3 - 1.
    const BOOL connect = pSeries->GetEmptyPointMode() == CZUVIChartSeries::EmptyConnect;
    // Both stay -1 until a point with a value is met. They differ only once two such points have
    // been seen, which the closing segment and the fill require.
    int firstDrawn = -1;
    int lastDrawn = -1;
    {
        // A range's bands lie between its lines: its segments are drawn as they come.
        std::optional<CZUVIChartLineRun> run;
        // The helper lives only inside this block, so it is flushed and destroyed before the fill
        // below is drawn.
        if (pSeries->GetChartType() != CZUVIChartSeries::TypeRange)
            run.emplace(*m_pChart, *pGM);
        // Points after the last visible index are skipped, so a closed line then closes from the
        // last visible point.
        for (int i = first; i <= last && i <= pSeries->GetLastVisibleIndex(); ++i)
        {
            if (pSeries->IsDataPointEmpty(i))
                continue;
            // In connect mode the line bridges the empty points before this one.
            if (lastDrawn >= 0 && (lastDrawn == i - 1 || connect))
                OnDrawLineSegment(pGM, pSeries, lastDrawn, i, curveType);
            if (firstDrawn < 0)
                firstDrawn = i;
            lastDrawn = i;
        }
        // The closing segment goes from the last drawn point back to the first. It has to come
        // before the flush to belong to the same run, and before the fill, since it adds the final
        // points of the outline.
        if (LineIsClosed(pSeries) && firstDrawn >= 0 && firstDrawn != lastDrawn)
            OnDrawLineSegment(pGM, pSeries, lastDrawn, firstDrawn, curveType);
        if (run)
            run->Flush();
    }
    // An open line ends here even when the series is marked as filled; a line with fewer than two
    // drawn points has nothing to close.
    if (!LineIsClosed(pSeries) || firstDrawn < 0 || firstDrawn == lastDrawn)
        return;
    if (LineIsFilled(pSeries) && last > 1)
    {
        // Neighbouring segments share their ends, so the outline repeats points: a triangle gives
        // 0, 1, 1, 2, 2, 0. The repeats only add edges of zero length and do not change the shape.
        CZUVIPolygonGeometry shape(m_arFillOutline, 1);
        m_pChart->OnDrawSeriesGeometry(pGM, shape, pSeries, -1, 8, FALSE, TRUE);
    }
}

void CZUVILineChartImpl::DrawSplineRun(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int first, int last,
                                       int curveType)
{
    CZUVIPointsArray points;
    for (int i = first; i <= last; ++i)
    {
        // Empty points inside the run are dropped whatever the empty point mode is, so the curve
        // passes straight on to the next point that has a value.
        if (!pSeries->IsDataPointEmpty(i))
            points.Add(pSeries->GetDataPointScreenPoint(i, 0));
    }
    if (points.IsEmpty())
        return;
    const BOOL closed = LineIsClosed(pSeries);
    const BOOL filled = LineIsFilled(pSeries);
    // Two points give no curvature to work out, so they are drawn as a plain straight shape.
    if (points.GetSize() < 3)
    {
        CZUVIPolygonGeometry shape(points, closed);
        m_pChart->OnDrawSeriesGeometry(pGM, shape, pSeries, -1, 8, !filled, FALSE);
        return;
    }
    // A closed spline has to end where it starts. The first point is repeated at the end unless
    // the last one already equals it in x, y and z, which would give a piece of zero length.
    const CZUVIPoint& end = points[points.GetSize() - 1];
    if (closed && (points[0].x != end.x || points[0].y != end.y || points[0].z != end.z))
        points.Add(points[0]);
    CZUVISplineGeometry spline;
    spline.SetPoints(points, curveType == 2 ? CZUVISplineGeometry::kKochanekBartels : CZUVISplineGeometry::kChordLength,
                     closed);
    m_pChart->OnDrawSeriesGeometry(pGM, spline, pSeries, -1, 8, !filled, FALSE);
}

// Draws with the look of the point at 'to', so each segment takes its format from its end point,
// and the closing segment from the first point. For a filled line it also adds its corners to
// m_arFillOutline, so the segments must come in order round the shape.
void CZUVILineChartImpl::OnDrawLineSegment(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int from, int to,
                                           int curveType)
{
    if (pSeries->IsDataPointEmpty(from) || pSeries->IsDataPointEmpty(to))
        return;
    const CZUVIPoint p = pSeries->GetDataPointScreenPoint(from, 0);
    const CZUVIPoint q = pSeries->GetDataPointScreenPoint(to, 0);
    const BOOL filled = LineIsFilled(pSeries);
    if (curveType == 4 || curveType == 5)
    {
        const CZUVIChartAxis* pX = pSeries->GetAxis(0);
        if (pX == nullptr)
            return;
        const CZUVIPoint corner = LineStepCorner(p, q, !pX->IsVertical(), curveType);
        // Both halves of a step use the index of the end point, so the step has one look
        // throughout.
        m_pChart->OnDrawSeriesLine(pGM, p, corner, pSeries, to);
        m_pChart->OnDrawSeriesLine(pGM, corner, q, pSeries, to);
        if (filled)
        {
            m_arFillOutline.Add(p);
            m_arFillOutline.Add(corner);
            m_arFillOutline.Add(q);
        }
        return;
    }
    if (pSeries->GetChartType() == CZUVIChartSeries::TypeRange)
    {
        CZUVIPoint p1 = pSeries->GetDataPointScreenPoint(from, 1);
        CZUVIPoint q1 = pSeries->GetDataPointScreenPoint(to, 1);
        // A second screen point at (0, 0) counts as not set. The first one stands in for it, so
        // the band narrows to nothing at that end.
        if (p1.x == 0. && p1.y == 0.)
            p1 = p;
        if (q1.x == 0. && q1.y == 0.)
            q1 = q;
        CZUVIPointsArray band;
        // The order goes round the four corners: from p to its partner p1, along to q1, then to q.
        // Listing q before q1 would make the sides cross.
        for (const CZUVIPoint& corner : {p, p1, q1, q})
            band.Add(corner);
        CZUVIPolygonGeometry shape(band, 1);
        m_pChart->OnDrawSeriesGeometry(pGM, shape, pSeries, to, 8);
        // The line along the second edge; the first edge is the ordinary line drawn below for
        // every unstepped segment. Both come after the band so that it does not cover them.
        m_pChart->OnDrawSeriesLine(pGM, p1, q1, pSeries, to);
    }
    m_pChart->OnDrawSeriesLine(pGM, p, q, pSeries, to);
    if (filled)
    {
        m_arFillOutline.Add(p);
        m_arFillOutline.Add(q);
    }
}

CZUVISize CZUVIAreaChartImpl::GetLegendKeySize(const CZUVIChartSeries*) const
{
    if (m_pChart == nullptr)
        return CZUVISize();
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    // The size does not depend on the series: at ratio 1.5 the key is 42 by 13.5.
    return CZUVISize(kLineKeyWidth * ratio.cx, kAreaKeyHeight * ratio.cy);
}

CZUVISize CZUVIAreaChartImpl::GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const
{
    return CZUVISize(kLineKeyWidth * format.m_sizeScaleRatio.cx, kAreaKeyHeight * format.m_sizeScaleRatio.cy);
}

void CZUVIAreaChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries&,
                                         CZUVIChartSeries* pSeries, int index)
{
    if (m_pChart != nullptr)
        m_pChart->OnDrawSeriesRect(pGM, rect, pSeries, index, 8);
}

void CZUVIAreaChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                              ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    if (m_pChart != nullptr)
        m_pChart->OnDrawChartRect(pGM, rect, &format.m_brKeyFill, &format.m_keyLine.m_brLine,
                                  format.m_keyLine.GetScaledWidth(), &format.m_keyLine.m_strokeStyle);
}

void CZUVIAreaChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot,
                                              CZUVIChartSeries* pSeries, int index)
{
    if (pPoint == nullptr || pSeries == nullptr)
        return;
    // Cleared before the base class computes the position, so a rect from an earlier layout cannot
    // remain.
    pPoint->m_rectScreen = CZUVIRect();
    CZUVIBaseChartImpl::OnCalcScreenPosition(pPoint, plot, pSeries, index);
    if (pSeries->GetDataPointCount() != 2)
        return;
    // Only for a series of exactly two points: the right and bottom edges come from this point's
    // second screen point, while left and top stay as the base class set them.
    const CZUVIPoint second = pSeries->GetDataPointScreenPoint(index, 1);
    pPoint->m_rectScreen.right = second.x;
    pPoint->m_rectScreen.bottom = second.y;
}

void CZUVIAreaChartImpl::BuildRunOutline(const CZUVIChartSeries& series, int first, int last, double baseline,
                                         BOOL horizontalX, BOOL toBaseline, CZUVIPointsArray& upper,
                                         CZUVIPointsArray& outline) const
{
    const int curveType = series.GetCurveType();
    const BOOL steps = curveType == 4 || curveType == 5;
    // Projects a point onto the baseline: straight up or down with a horizontal X axis, sideways
    // with a vertical one.
    auto foot = [&](const CZUVIPoint& p)
    { return horizontalX ? CZUVIPoint(p.x, baseline) : CZUVIPoint(baseline, p.y); };
    upper.RemoveAll();
    for (int i = first; i <= last; ++i)
    {
        if (series.IsDataPointEmpty(i))
            continue;
        const CZUVIPoint p = series.GetDataPointScreenPoint(i, 0);
        upper.Add(p);
        // Looks past empty points, so a step's corner leads to the next real point of the run. For
        // (0, 10) and (10, 4) with type 4, upper becomes (0, 10), (10, 10), (10, 4); the last
        // point adds no corner.
        int next = i + 1;
        while (next <= last && series.IsDataPointEmpty(next))
            ++next;
        if (steps && next <= last)
            upper.Add(LineStepCorner(p, series.GetDataPointScreenPoint(next, 0), horizontalX, curveType));
    }
    outline.RemoveAll();
    if (upper.IsEmpty())
        return;
    // The outline must begin with an exact copy of upper: OnDrawSeries takes everything after
    // upper.GetSize() as the lower edge of a range.
    outline.Append(upper);
    if (toBaseline)
    {
        // The last foot comes first, because the outline is now at the last point and has to
        // travel back without crossing itself.
        outline.Add(foot(upper[upper.GetSize() - 1]));
        outline.Add(foot(upper[0]));
        return;
    }
    // Walking backwards, this holds the later neighbour, which has already been added.
    int previous = -1;
    for (int i = last; i >= first; --i)
    {
        if (series.IsDataPointEmpty(i))
            continue;
        const CZUVIPoint p = series.GetDataPointScreenPoint(i, 1);
        // The corner is taken from p to the later point, as on the upper edge, so both edges step
        // alike. For p = (0, 30) and a later (10, 24), type 4 gives (10, 30); swapping the
        // arguments would give (0, 24).
        if (steps && previous >= 0)
            outline.Add(LineStepCorner(p, series.GetDataPointScreenPoint(previous, 1), horizontalX, curveType));
        outline.Add(p);
        previous = i;
    }
}

void CZUVIAreaChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    auto* pArea = DYNAMIC_DOWNCAST(CZUVIChartAreaSeries, pSeries);
    const CZUVIChartAxis* pX = pArea != nullptr ? pArea->GetAxis(0) : nullptr;
    // A null pArea leaves pX null as well, so the test of pX has to come before pArea is used for
    // the second axis.
    if (pGM == nullptr || m_pChart == nullptr || pX == nullptr || pArea->GetAxis(1) == nullptr)
        return;
    CZUVIChartValueArray origin;
    // Slot 0 holds the value the area rises from and slot 1 the smallest displayed X. Only one
    // coordinate of the resulting point is used, so the X value just has to be one that can be
    // placed.
    SetChartValueAt(origin, 0, CZUVIChartValue(pArea->m_dblOrigin));
    SetChartValueAt(origin, 1, CZUVIChartValue(pX->GetMinDisplayedValue()));
    CZUVIPoint base;
    BOOL empty = FALSE;
    m_pChart->GetScreenPointFromValues(base, origin, 0, empty, pArea);
    // Screen y grows downwards, so with a horizontal X axis the smaller y is the higher one: an
    // origin at 300 and an axis at 280 give 280. With a vertical axis the larger x wins.
    const BOOL horizontalX = !pX->IsVertical();
    // The fill never reaches past the X axis line.
    const double baseline =
        horizontalX ? std::min(base.y, pX->GetStartPoint().y) : std::max(base.x, pX->GetStartPoint().x);
    const int type = pArea->GetChartType();
    // Stacked and range areas close along each point's second screen point instead of the
    // baseline.
    const BOOL toBaseline = type != CZUVIChartSeries::TypeStacked && type != CZUVIChartSeries::TypeStacked100 &&
                            type != CZUVIChartSeries::TypeRange;
    std::vector<int> starts, ends;
    GetSeriesRuns(*pArea, starts, ends);
    CZUVIPointsArray upper, outline;
    for (size_t run = 0; run < starts.size(); ++run)
    {
        BuildRunOutline(*pArea, starts[run], ends[run], baseline, horizontalX, toBaseline, upper, outline);
        if (outline.IsEmpty())
            continue;
        CZUVIPolygonGeometry fill(outline, 1);
        m_pChart->OnDrawSeriesGeometry(pGM, fill, pArea, -1, 8, FALSE, TRUE);
        // The upper edge is an open line drawn after the fill, so the fill does not cover it and
        // the sides and bottom get no outline.
        CZUVIPolygonGeometry edge(upper, 0);
        m_pChart->OnDrawSeriesGeometry(pGM, edge, pArea, -1, 8, TRUE, FALSE);
        if (type == CZUVIChartSeries::TypeRange)
        {
            // A range also shows its lower edge. It is the rest of the outline, running from last
            // point to first, with its step corners included.
            CZUVIPointsArray lower;
            for (INT_PTR i = upper.GetSize(); i < outline.GetSize(); ++i)
                lower.Add(outline[i]);
            CZUVIPolygonGeometry lowerEdge(lower, 0);
            m_pChart->OnDrawSeriesGeometry(pGM, lowerEdge, pArea, -1, 8, TRUE, FALSE);
        }
    }
}
