/*
 * Shared layout and drawing steps for the chart renderers, with virtual hooks that a chart kind
 * overrides. A layout pass asks the series for its screen points, then gives each visible point a
 * screen rect, a label rect and a connector, all kept on the series and its points. The drawing
 * passes for markers, data labels and error bars read those stored results, so layout has to run
 * first. The anchor hook ties the parts together: marker placement, label gating and leader lines
 * all start from it. The rest is geometry helpers, default legend keys, hit testing and the
 * splitting of a series into runs between empty points.
 */
#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/renderers/ZUVIChartMarkerStamp.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Gives run-time type information without creation by class; the concrete kinds declare that
// themselves with DECLARE_DYNCREATE.
IMPLEMENT_DYNAMIC(CZUVIBaseChartImpl, CObject)

namespace
{
// Takes rects with swapped edges and counts all four edges as inside, so a rect of zero size still
// contains its own corner.
BOOL ImplRectContains(const CZUVIRect& rect, const CZUVIPoint& point)
{
    return point.x >= std::min(rect.left, rect.right) && point.x <= std::max(rect.left, rect.right) &&
           point.y >= std::min(rect.top, rect.bottom) && point.y <= std::max(rect.top, rect.bottom);
}

// Both edges of each axis move by the same amount, so size and edge order are kept.
void ImplShift(CZUVIRect& rect, double dx, double dy)
{
    rect = CZUVIRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}
}  // namespace

// Swaps reversed edges, for example left 10 and right 4 become 4 and 10. Point rects need this
// because a needle's rect runs from its origin to its value and may be reversed.
CZUVIRect CZUVIBaseChartImpl::Normalized(const CZUVIRect& rect)
{
    return CZUVIRect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                     std::max(rect.top, rect.bottom));
}

// Scales the key by the chart's ratio; without a chart the unscaled constants are returned.
CZUVISize CZUVIBaseChartImpl::GetLegendKeySize(const CZUVIChartSeries*) const
{
    if (m_pChart == nullptr)
        return CZUVISize(LegendKeyWidth, LegendKeyHeight);
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    return CZUVISize(LegendKeyWidth * ratio.cx, LegendKeyHeight * ratio.cy);
}

// Uses the ratio of the legend cell itself, so no chart is needed here.
CZUVISize CZUVIBaseChartImpl::GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const
{
    return CZUVISize(LegendKeyWidth * format.m_sizeScaleRatio.cx, LegendKeyHeight * format.m_sizeScaleRatio.cy);
}

// The order inside matters: series points, error bar points, then for each point its rect and last
// its label, each step reading what the one before has stored.
void CZUVIBaseChartImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                               CZUVIChartSeries* pSeries)
{
    // A series in long data mode gets no per-point layout, and the marker and label passes skip it
    // by the same test.
    if (pSeries == nullptr || m_pChart == nullptr || pSeries->IsLongDataMode())
        return;
    // Must come before the loop, since the default OnCalcScreenPosition builds the point's rect
    // from these screen points.
    pSeries->OnCalcScreenPoints(pGM, plot);
    // The error bars are a series of their own with their own screen points, which OnDrawErrorBars
    // reads later.
    if (CZUVIChartErrorBarsSeries* pErrorBars = pSeries->GetErrorBars())
        pErrorBars->OnCalcScreenPoints(pGM, plot);
    // Both indices are inclusive; a last index below the first means nothing is visible and the
    // loop does not run.
    for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        // Has to precede the label step, because PrepareDataLabel reads the rect set here.
        OnCalcScreenPosition(pPoint, plot, pSeries, i);
        // Cleared even if no label follows, so a point whose label is refused does not keep the
        // rect of an earlier layout.
        pPoint->m_rectLabel = CZUVIRect();
        // A placement of an earlier layout no longer holds; the chart's placement runs again.
        pPoint->m_nLabelAngle = -1;
        pPoint->m_dblLabelDistance = DBL_MAX;
        // Must be set before the label is laid out: PrepareDataLabel refuses a point whose flag is
        // off, so a label hidden once would otherwise stay hidden.
        pPoint->m_bLabelShown = TRUE;
        const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat != nullptr && pFormat->m_dataLabel.m_options.m_bShown)
            OnCalcDataLabelPosition(pGM, plot, pSeries, i);
    }
}

// Default for kinds whose point is a single spot: a rect of zero size at the first screen point.
// Hit testing widens it later. An empty point returns early and its stored rect is not touched.
void CZUVIBaseChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect&, CZUVIChartSeries* pSeries,
                                              int index)
{
    if (pPoint == nullptr || pSeries == nullptr || pSeries->IsDataPointEmpty(index))
        return;
    const CZUVIPoint at = pSeries->GetDataPointScreenPoint(index, 0);
    pSeries->SetDataPointScreenRect(index, CZUVIRect(at.x, at.y, at.x, at.y));
}

// Overrides move markers, label gating and leader lines together, since all of them ask here for
// the point's position.
CZUVIPoint CZUVIBaseChartImpl::GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const
{
    return pSeries == nullptr ? CZUVIPoint() : pSeries->GetDataPointScreenPoint(index, 0);
}

// Chooses for each visible point between stamping a shared picture and drawing the marker on its
// own; both ways leave out anchors outside the plot.
void CZUVIBaseChartImpl::OnDrawSeriesMarkers(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries,
                                             const CZUVIRect& plot)
{
    if (pGM == nullptr || pSeries == nullptr || m_pChart == nullptr || pSeries->IsLongDataMode())
        return;
    // The points that share the series' look are stamped from one picture where the manager allows.
    const BOOL stamped = CZUVIChartMarkerStamp::CanStamp(*pGM, *m_pChart, *pSeries);
    // Lives for this one pass and is prepared at the first point that can use it, so a series with
    // nothing to stamp prepares no picture.
    CZUVIChartMarkerStamp stamp;
    for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
    {
        const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat == nullptr || !pFormat->m_marker.m_options.m_bShown || pSeries->IsDataPointEmpty(i))
            continue;
        const CZUVIPoint anchor = GetDataPointAnchor(pSeries, i);
        // Compares addresses, not contents: a point with a format object of its own is drawn
        // singly even if it looks the same. The plot test below is for stamps, as
        // OnDrawDataPointMarker makes its own; if preparing fails, the marker is drawn singly too.
        if (!stamped || pFormat != &pSeries->m_format)
            OnDrawDataPointMarker(pGM, pSeries, i, plot);
        else if (!ImplRectContains(plot, anchor))
            continue;
        else if (stamp.IsPrepared() || stamp.Prepare(*pGM, *m_pChart, *pSeries, i, pFormat->m_marker))
            stamp.Stamp(*pGM, anchor);
        else
            OnDrawDataPointMarker(pGM, pSeries, i, plot);
    }
}

// Expects pSeries and m_pChart to be set, which OnDrawSeriesMarkers has checked. The test is on
// the anchor alone, so a marker centred on the plot's edge is still drawn.
void CZUVIBaseChartImpl::OnDrawDataPointMarker(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index,
                                               const CZUVIRect& plot)
{
    const CZUVIPoint anchor = GetDataPointAnchor(pSeries, index);
    const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(index);
    if (pFormat != nullptr && ImplRectContains(plot, anchor))
        m_pChart->OnDrawSeriesMarker(pGM, anchor, pFormat->m_marker, pSeries, index, FALSE);
}

// The default key is a plain box in the marker's fill; kinds with another look override it.
void CZUVIBaseChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                         ZUVIChartFormatSeries& format, CZUVIChartSeries*, int)
{
    if (pGM != nullptr)
        pGM->FillRectangle(rect, format.m_marker.m_brFill);
}

// Same box as the series key, but coloured by the legend cell's own key fill.
void CZUVIBaseChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                              ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    if (pGM != nullptr)
        pGM->FillRectangle(rect, format.m_brKeyFill);
}

// Tests the point's rect grown on all sides, by the marker's size if a marker is shown and
// otherwise by the chart's hit precision. With a marker of size 8 at scale 1, a single-spot point
// is hit up to about 8 pixels away on either axis.
BOOL CZUVIBaseChartImpl::HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const
{
    if (pSeries == nullptr || pSeries->IsDataPointEmpty(index))
        return FALSE;
    const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(index);
    // Growing a reversed rect would shrink it: left 10 and right 4 grown by 2 would give 8 and 6.
    // Hence the edges are put in order first.
    CZUVIRect rect = Normalized(pSeries->GetDataPointScreenRect(index));
    CZUVISize grow;
    if (pFormat != nullptr && pFormat->m_marker.m_options.m_bShown)
        grow = CZUVISize(pFormat->m_marker.m_options.m_nSize * pFormat->m_marker.m_sizeScaleRatio.cx,
                         pFormat->m_marker.m_options.m_nSize * pFormat->m_marker.m_sizeScaleRatio.cy);
    else if (m_pChart != nullptr)
        grow = CZUVISize(m_pChart->m_nDataPointHitPrecision * m_pChart->GetScaleRatio().cx,
                         m_pChart->m_nDataPointHitPrecision * m_pChart->GetScaleRatio().cy);
    return CZUVIRect(rect.left - grow.cx, rect.top - grow.cy, rect.right + grow.cx, rect.bottom + grow.cy)
        .PtInRect(point);
}

// Fills two parallel lists with the inclusive first and last index of each run. With points 0 to 5
// visible and point 2 empty in gap mode, starts is 0, 3 and ends is 1, 5. Earlier contents are
// dropped, and both lists stay empty if nothing is visible.
void CZUVIBaseChartImpl::GetSeriesRuns(const CZUVIChartSeries& series, std::vector<int>& starts, std::vector<int>& ends)
{
    starts.clear();
    ends.clear();
    const int first = series.GetFirstVisibleIndex();
    const int last = series.GetLastVisibleIndex();
    if (first > last)
        return;
    // Outside gap mode the series is one unbroken run, so callers can meet empty points inside it.
    if (series.GetEmptyPointMode() != CZUVIChartSeries::EmptyGap)
    {
        starts.push_back(first);
        ends.push_back(last);
        return;
    }
    for (int i = first; i <= last; ++i)
    {
        if (series.IsDataPointEmpty(i))
            continue;
        int end = i;
        // The bound is tested first, so the point after the last visible one is not looked at.
        while (end < last && !series.IsDataPointEmpty(end + 1))
            ++end;
        starts.push_back(i);
        ends.push_back(end);
        // The loop goes on behind the run; the next point is either empty or past the end.
        i = end;
    }
}

// Moves the rect without resizing it, and expects both rects to have ordered edges. An axis on
// which the rect is larger than the bounds is left alone unless forced.
void CZUVIBaseChartImpl::FitRectInside(const CZUVIRect& bounds, CZUVIRect& rect, BOOL forceVertical,
                                       BOOL forceHorizontal)
{
    const BOOL horizontal = forceHorizontal || bounds.Width() >= rect.Width();
    if (horizontal && rect.left < bounds.left)
        ImplShift(rect, bounds.left - rect.left, 0.);
    // Runs after the left edge, so a forced rect that is too wide ends flush right. In bounds 0 to
    // 100, a rect from -20 to 110 first moves to 0 to 130 and then to -30 to 100.
    if (horizontal && rect.right > bounds.right)
        ImplShift(rect, bounds.right - rect.right, 0.);
    const BOOL vertical = forceVertical || bounds.Height() >= rect.Height();
    if (vertical && rect.top < bounds.top)
        ImplShift(rect, 0., bounds.top - rect.top);
    // As with the right edge, the bottom wins when a forced rect is too high.
    if (vertical && rect.bottom > bounds.bottom)
        ImplShift(rect, 0., bounds.bottom - rect.bottom);
}

// A text set for the point itself takes precedence; otherwise the series composes one from the
// label's content option. Layout and drawing both come here, so the text drawn is the text that
// was measured.
CString CZUVIBaseChartImpl::GetDataLabelText(const CZUVIChartSeries& series, int index,
                                             const ZUVIChartFormatSeries& format)
{
    CString text;
    if (!series.GetDataPointLabelText(index, text))
        series.OnGetDataLabelText(index, format.m_dataLabel.m_options.m_nContent, text);
    return text;
}

// Decides whether the point gets a label and collects what placing it needs. On FALSE the basis
// may be partly filled, so callers have to stop there.
BOOL CZUVIBaseChartImpl::PrepareDataLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                                          int index, DataLabelBasis& basis)
{
    if (pSeries == nullptr || m_pChart == nullptr)
        return FALSE;
    const CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(index);
    if (pPoint == nullptr || pSeries->IsDataPointEmpty(index) || IsAllEmpty(pPoint->GetValues()) ||
        !pPoint->m_bLabelShown)
        return FALSE;
    basis.pFormat = pSeries->GetDataPointFormat(index);
    if (basis.pFormat == nullptr || !basis.pFormat->m_dataLabel.m_options.m_bShown)
        return FALSE;
    basis.anchor = GetDataPointAnchor(pSeries, index);
    basis.rectPoint = pSeries->GetDataPointScreenRect(index);
    // In 2D both the anchor must lie in the plot and the rect's left-top corner within the axes,
    // so points scrolled out of view get no label. In 3D neither is tested.
    if (!m_pChart->IsChart3D() && (!ImplRectContains(plot, basis.anchor) ||
                                   !ImplRectContains(Normalized(pSeries->GetAxesBoundingRect()),
                                                     CZUVIPoint(basis.rectPoint.left, basis.rectPoint.top))))
        return FALSE;
    const CString text = GetDataLabelText(*pSeries, index, *basis.pFormat);
    // The chart is asked first; the size is computed here only if it declines.
    if (!m_pChart->OnGetDataLabelSize(pGM, text, pSeries, index, basis.size))
        basis.size = OnCalcDataLabelSize(pGM, text, pSeries, index);
    return TRUE;
}

// Adds up legend key, gap, text and padding. Also records on the point whether its text was
// wrapped.
CZUVISize CZUVIBaseChartImpl::OnCalcDataLabelSize(CZUVIGraphicsManager* pGM, const CString& text,
                                                  CZUVIChartSeries* pSeries, int index)
{
    ZUVIChartFormatSeries* pFormat = pSeries != nullptr ? pSeries->GetDataPointFormat(index, FALSE) : nullptr;
    if (pFormat == nullptr || m_pChart == nullptr)
        return CZUVISize();
    ZUVIChartFormatDataLabel& label = pFormat->m_dataLabel;
    const ZUVIChartDataLabelOptions& options = label.m_options;
    // The larger of the two scales; it is used for the gap beside the key.
    const double ratio = std::max(label.m_sizeScaleRatio.cx, label.m_sizeScaleRatio.cy);
    const CZUVISize key = options.m_bShowLegendKey ? GetLegendKeySize(pSeries) : CZUVISize();
    const double wrapWidth = label.GetWrapWidth();
    CZUVISize textSize = m_pChart->OnGetTextSize(pGM, text, label.m_textFormat, wrapWidth);
    // A label far wider than high is wrapped into a few lines instead.
    const double aspect = options.m_dblMaxAspect;
    // A wrap width already set rules this out, and the height test guards the division. A text of
    // 300 by 20 has aspect 15; with a limit of 10 and a divisor of 3 it is measured again, wrapped
    // at a width of 100.
    const BOOL wrap = textSize.cy != 0. && wrapWidth == 0. && options.m_bWordWrap && aspect > 0. &&
                      aspect < textSize.cx / textSize.cy && options.m_dblWrapDivisor > 0.;
    if (wrap)
    {
        // Wrapping is switched on in a copy, because the label's format may be shared with other
        // points.
        CZUVITextFormat wrapped(label.m_textFormat);
        wrapped.SetWordWrap(TRUE);
        textSize = m_pChart->OnGetTextSize(pGM, text, wrapped, textSize.cx / options.m_dblWrapDivisor);
    }
    // Written in both cases, so a label that no longer wraps loses the flag of an earlier layout.
    pSeries->SetDataPointFlag(wrap ? 1 : 0, index);
    double width = key.cx + textSize.cx + 2. * label.m_sizePadding.cx * label.m_sizeScaleRatio.cx;
    if (key.cx > 0.)
        width += options.m_nKeyGap * ratio;
    // Key and text stand side by side, so the higher of the two sets the height, while their
    // widths were added.
    return CZUVISize(width, 2. * label.m_sizePadding.cy * label.m_sizeScaleRatio.cy + std::max(textSize.cy, key.cy));
}

// Places the label around the point at the series' angle and distance, or centred on it.
// FinishDataLabel then fits and stores the result.
void CZUVIBaseChartImpl::OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                 CZUVIChartSeries* pSeries, int index)
{
    DataLabelBasis basis;
    if (!PrepareDataLabel(pGM, plot, pSeries, index, basis))
        return;
    const BOOL chart3D = m_pChart->IsChart3D();
    CZUVIPoint anchor = basis.anchor;
    // In 3D the label starts from the left-top corner of the point's rect instead of the anchor
    // hook's result.
    if (chart3D)
        anchor = CZUVIPoint(basis.rectPoint.left, basis.rectPoint.top);
    const int category = pSeries->GetCategory();
    // Position 1 centres the label on the anchor, as do stacked series of the four listed
    // categories in a 3D chart; angle and distance are then ignored.
    const BOOL centred =
        basis.pFormat->m_dataLabel.m_options.m_nPosition == 1 ||
        (pSeries->IsStacked() && chart3D && (category == 21 || category == 22 || category == 24 || category == 29));
    const double w = basis.size.cx;
    const double h = basis.size.cy;
    CZUVIPoint centre = anchor;
    if (!centred)
    {
        // Zero degrees is straight up and 90 is to the right, since sine moves x and cosine is
        // taken off a y that grows downwards.
        const double angle = pSeries->GetDataLabelAngle(index) * std::numbers::pi / 180.;
        const ZUVIChartFormatMarker& marker = basis.pFormat->m_marker;
        const double markerExtent =
            marker.m_options.m_nSize * std::max(marker.m_sizeScaleRatio.cx, marker.m_sizeScaleRatio.cy);
        // Half the marker is added so that the distance counts from the marker's edge, not its
        // centre.
        const double distance = pSeries->GetDataLabelDistance(index) + markerExtent / 2.;
        // Half the label's size is added so that its near edge keeps the distance. For a 40 by 20
        // label, distance 5, marker 8 and angle 0, the centre is 5 + 4 + 10 = 19 above the anchor
        // and the bottom edge 9 above it.
        centre = CZUVIPoint(anchor.x + (distance + w / 2.) * std::sin(angle),
                            anchor.y - (distance + h / 2.) * std::cos(angle));
    }
    FinishDataLabel(pSeries, index,
                    CZUVIRect(centre.x - w / 2., centre.y - h / 2., centre.x + w / 2., centre.y + h / 2.), anchor);
}

// Last step of placing a label: fits it near the axes, stores it, then works out the leader from
// the final rect. pSeries must not be null.
void CZUVIBaseChartImpl::FinishDataLabel(CZUVIChartSeries* pSeries, int index, CZUVIRect rect, const CZUVIPoint& anchor)
{
    rect = Normalized(rect);
    const BOOL chart3D = m_pChart != nullptr && m_pChart->IsChart3D();
    if (!chart3D)
    {
        // The label may leave the axes by its own width plus one pixel and by half its height.
        // With axes from 0 to 200 and a label 40 wide, it is held between -41 and 241. These
        // bounds exceed the label on both axes, so the fit needs no forcing.
        const CZUVIRect axes = Normalized(pSeries->GetAxesBoundingRect());
        const double growX = rect.Width() + 1.;
        const double growY = rect.Height() / 2.;
        FitRectInside(CZUVIRect(axes.left - growX, axes.top - growY, axes.right + growX, axes.bottom + growY), rect,
                      FALSE, FALSE);
    }
    pSeries->SetDataPointLabelRect(index, rect);
    const ZUVIChartDataLabelOptions* pOptions = nullptr;
    if (const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(index))
        pOptions = &pFormat->m_dataLabel.m_options;
    CZUVIPoint start, end;
    // A connector of an earlier layout would point at where the label no longer is: without a new
    // one the point has none.
    if (pOptions == nullptr || ImplRectContains(rect, anchor) ||
        !CalcLabelConnector(rect, anchor, start, end, pOptions->m_bUnderline, pOptions->m_bBorder,
                            pOptions->m_bConnector))
    {
        pSeries->SetDataLabelConnector(index, CZUVIPoint(), CZUVIPoint(), CZUVIPoint());
        return;
    }
    // The anchor goes between the two ends here, unlike the order in which CalcLabelConnector
    // returns them.
    pSeries->SetDataLabelConnector(index, start, anchor, end);
}

// Finds where the leader meets the label and, for an underline, where that line ends. Returns
// FALSE if no leader is wanted, the anchor lies in the label, or the chart is 3D.
BOOL CZUVIBaseChartImpl::CalcLabelConnector(const CZUVIRect& label, const CZUVIPoint& anchor, CZUVIPoint& start,
                                            CZUVIPoint& end, BOOL underline, BOOL border, BOOL connector) const
{
    // Both are reset even if FALSE follows. A leader without an underline leaves end at this
    // default.
    start = end = CZUVIPoint();
    // An anchor at exactly 0, 0 counts as not set.
    if ((anchor.x == 0. && anchor.y == 0.) || ImplRectContains(label, anchor) ||
        (m_pChart != nullptr && m_pChart->IsChart3D()) || (!underline && !border && !connector))
        return FALSE;
    const CZUVIRect r = Normalized(label);
    const double x = anchor.x;
    const double y = anchor.y;
    if (!underline || border || connector)
    {
        const double midX = (r.left + r.right) / 2.;
        const double midY = (r.top + r.bottom) / 2.;
        // Beside the label the leader starts at a corner or a side's middle. For a label from 10,
        // 10 to 50, 30, an anchor at 80, 20 gives 50, 20 and one at 80, 60 gives 50, 30. Straight
        // above or below it starts at the middle of the top or bottom edge.
        if (x > r.right || x < r.left)
            start = CZUVIPoint(x > r.right ? r.right : r.left, y > r.bottom ? r.bottom : y < r.top ? r.top : midY);
        else
            start = CZUVIPoint(midX, y > r.bottom ? r.bottom : r.top);
    }
    // A border takes precedence over the underline: the start found above stands.
    if (!underline || border)
        return TRUE;
    // An underline: the leader meets the bottom edge and the line runs on to the far corner.
    if (x >= r.right)
    {
        start = CZUVIPoint(r.right, r.bottom);
        end = CZUVIPoint(r.left, r.bottom);
    }
    else if (x <= r.left)
    {
        start = CZUVIPoint(r.left, r.bottom);
        end = CZUVIPoint(r.right, r.bottom);
    }
    else if (y > r.bottom)
    {
        // Below the label, the leader goes to the nearer bottom corner. With edges 10 and 50 and
        // an anchor at x 20, that is the left one, and the underline runs right.
        const BOOL leftHalf = r.right - x >= x - r.left;
        start = CZUVIPoint(leftHalf ? r.left : r.right, r.bottom);
        end = CZUVIPoint(leftHalf ? r.right : r.left, r.bottom);
    }
    else
    {
        // Only an anchor above the label gets here, since one inside it was refused at the top.
        const BOOL leftSide = std::abs(r.right - x) >= std::abs(x - r.left);
        const double cornerX = leftSide ? r.left : r.right;
        // From the anchor above the box through the top corner of the nearer side down to the bottom.
        const double t = r.top != y ? (r.bottom - y) / (r.top - y) : 1.;
        // The start can lie outside the box. With edges 10 and 50, top 40, bottom 60 and an anchor
        // at 20, 20, t is 40 / 20 = 2 and the start is 0, 60; the leader passes the corner 10, 40
        // on its way.
        start = CZUVIPoint(x + (cornerX - x) * t, r.bottom);
        end = CZUVIPoint(leftSide ? r.right : r.left, r.bottom);
    }
    return TRUE;
}

// Draws a label at the rect kept from layout; nothing is measured or moved here.
void CZUVIBaseChartImpl::OnDrawDataLabel(CZUVIGraphicsManager* pGM, const CString& text, CZUVIChartSeries* pSeries,
                                         int index, const ZUVIChartFormatSeries* pFormat)
{
    const CZUVIChartDataPoint* pPoint = pSeries != nullptr ? pSeries->GetDataPointAt(index) : nullptr;
    if (pPoint == nullptr || pFormat == nullptr || m_pChart == nullptr || !pFormat->m_dataLabel.m_options.m_bShown ||
        text.IsEmpty() || !pPoint->m_bLabelShown)
        return;
    const CZUVIRect rect = pSeries->GetDataPointLabelRect(index);
    // A rect without width or height means no label was laid out for this point.
    if (rect.Width() == 0. || rect.Height() == 0.)
        return;
    if (!m_pChart->IsChart3D())
    {
        const CZUVIRect axes = Normalized(pSeries->GetAxesBoundingRect());
        // One pixel wider than the room FinishDataLabel allows, so a label pushed to that limit is
        // still drawn, while one wholly beyond this reach is skipped.
        const double growX = std::abs(rect.Width()) + 2.;
        const double growY = std::abs(rect.Height()) / 2.;
        CZUVIRect reach(axes.left - growX, axes.top - growY, axes.right + growX, axes.bottom + growY);
        if (!reach.IntersectRect(reach, Normalized(rect)))
            return;
    }
    m_pChart->OnDrawDataLabel(pGM, rect, text, pSeries, index);
}

void CZUVIBaseChartImpl::OnDrawSeriesDataLabels(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries)
{
    if (pSeries == nullptr || m_pChart == nullptr || pSeries->IsLongDataMode())
        return;
    for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
    {
        const CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
        const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        // Tested before the call so that no text is composed for labels that are not shown.
        if (pPoint != nullptr && pFormat != nullptr && pFormat->m_dataLabel.m_options.m_bShown && pPoint->m_bLabelShown)
            OnDrawDataLabel(pGM, GetDataLabelText(*pSeries, i, *pFormat), pSeries, i, pFormat);
    }
}

void CZUVIBaseChartImpl::OnDrawSeriesErrorBars(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                               CZUVIChartSeries* pSeries)
{
    if (pSeries != nullptr && pSeries->GetErrorBars() != nullptr)
        OnDrawErrorBars(pGM, plot, pSeries, pSeries->GetFirstVisibleIndex(), pSeries->GetLastVisibleIndex());
}

// Draws, for points first to last inclusive, a line from the origin to each end that is switched
// on, with a cap if asked for. The error bar series is read with the same index as its parent
// series.
void CZUVIBaseChartImpl::OnDrawErrorBars(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries,
                                         int first, int last)
{
    const CZUVIChartErrorBarsSeries* pBars = pSeries != nullptr ? pSeries->GetErrorBars() : nullptr;
    const CZUVIChartAxis* pX = pSeries != nullptr ? pSeries->GetAxis(0) : nullptr;
    if (pGM == nullptr || m_pChart == nullptr || pBars == nullptr || pX == nullptr)
        return;
    const int options = pBars->GetOptions();
    // With a vertical X axis the values run sideways, so the error bars lie flat and their caps
    // stand upright.
    const BOOL horizontalBars = pX->IsVertical();
    const BOOL polar = pSeries->IsKindOf(RUNTIME_CLASS(CZUVIChartPolarSeries));
    for (int i = first; i <= last; ++i)
    {
        // Slots 0 and 1 are both read below, so a point with fewer than two screen points is left
        // out.
        if (pBars->GetDataPointScreenPointCount(i) < 2 || pSeries->IsDataPointEmpty(i))
            continue;
        // Origin and tips go through the same hook, so a kind that shifts its error bars moves the
        // whole line and not one end.
        const CZUVIPoint origin = GetErrorBarAnchor(pSeries->GetDataPointErrorBarsOrigin(i), pSeries, i);
        const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        // The cap takes its length from the marker's size, whether or not the marker is shown:
        // size 8 at scale 1 reaches 4 pixels to each side. Without a format it is zero.
        const double markerSize = pFormat != nullptr ? pFormat->m_marker.m_options.m_nSize : 0.;
        const double hx = pFormat != nullptr ? markerSize * pFormat->m_marker.m_sizeScaleRatio.cx / 2. : 0.;
        const double hy = pFormat != nullptr ? markerSize * pFormat->m_marker.m_sizeScaleRatio.cy / 2. : 0.;
        const struct
        {
            // Ties each end's option bit to the value component that must be present and to the
            // screen point slot of its tip.
            int option, component, slot;
        } ends[] = {{CZUVIChartErrorBarsSeries::DrawLower, 0, 0}, {CZUVIChartErrorBarsSeries::DrawUpper, 3, 1}};
        for (const auto& end : ends)
        {
            // An end without a value is passed over alone; the other end is still drawn.
            if ((options & end.option) == 0 || pBars->GetDataPointAt(i)->GetValue(end.component).IsEmpty())
                continue;
            const CZUVIPoint tip = GetErrorBarAnchor(pBars->GetDataPointScreenPoint(i, end.slot), pSeries, i);
            m_pChart->OnDrawSeriesLine(pGM, origin, tip, pSeries, i);
            if ((options & CZUVIChartErrorBarsSeries::DrawCaps) == 0)
                continue;
            CZUVIPoint from = tip, to = tip;
            if (polar)
            {
                const double angle = SafeAtan2(tip.x - origin.x, origin.y - tip.y) + std::numbers::pi / 2.;
                from = CZUVIPoint(tip.x + hx * std::cos(angle), tip.y - hx * std::sin(angle));
                to = CZUVIPoint(tip.x - hx * std::cos(angle), tip.y + hx * std::sin(angle));
            }
            else if (horizontalBars)
            {
                from.y -= hy;
                to.y += hy;
            }
            else
            {
                from.x -= hx;
                to.x += hx;
            }
            // With a marker size of zero both ends coincide and there is no cap to draw.
            if (from.x != to.x || from.y != to.y)
                m_pChart->OnDrawSeriesLine(pGM, from, to, pSeries, i);
        }
    }
}
