/*
 * Draws bubbles as markers whose size comes from the data. The series leaves two screen points per
 * bubble: the first is the centre, and the second carries the diameter in its x. Placing turns
 * them into a square rect, drawing takes the centre back from that rect and the size from the
 * diameter, and labels are set off from the same diameter. Screen points must therefore be ready
 * before positions, and positions before drawing. Legend keys are fitted to their own boxes and do
 * not depend on any bubble.
 */
#include "uilib/chart/renderers/ZUVIBubbleChartImpl.h"

#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNCREATE(CZUVIBubbleChartImpl, CZUVIBaseChartImpl)

namespace
{
constexpr int kCircleShape = 0;

CZUVIPoint BubbleCentre(const CZUVIRect& rect)
{
    return CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
}
}  // namespace

// The second screen point is no position: its x is the diameter in screen units. With fewer than
// two points the result is 0, so callers need no check of their own.
double CZUVIBubbleChartImpl::GetBubbleDiameter(const CZUVIChartSeries& series, int index)
{
    return series.GetDataPointScreenPointCount(index) < 2 ? 0. : series.GetDataPointScreenPoint(index, 1).x;
}

void CZUVIBubbleChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect&,
                                                CZUVIChartSeries* pSeries, int index)
{
    if (pPoint == nullptr || pSeries == nullptr)
        return;
    if (pSeries->GetDataPointScreenPointCount(index) < 2)
    {
        // An empty rect makes OnDrawSeries skip the point and wipes a position left by an earlier
        // pass.
        pPoint->m_rectScreen = CZUVIRect();
        return;
    }
    const CZUVIPoint centre = pSeries->GetDataPointScreenPoint(index, 0);
    // Cut to whole pixels twice: a diameter of 7.8 becomes 7, then a half of 3 and a rect 6 wide.
    // Below 2 the half is 0, and the bubble is not drawn.
    const double half = double(int(GetBubbleDiameter(*pSeries, index)) / 2);
    pSeries->SetDataPointScreenRect(index,
                                    CZUVIRect(centre.x - half, centre.y - half, centre.x + half, centre.y + half));
}

void CZUVIBubbleChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    if (pGM == nullptr || pSeries == nullptr || m_pChart == nullptr || pSeries->GetDataPointCount() == 0)
        return;
    const double ratioY = m_pChart->GetScaleRatio().cy;
    // One point to each side: a bubble centred just off the range still shows its part inside.
    const int first = std::max(pSeries->GetFirstVisibleIndex() - 1, 0);
    // Clamped to the series' points; the empty series has already returned, so the last index is
    // at least 0.
    const int last = std::min(pSeries->GetLastVisibleIndex() + 1, pSeries->GetDataPointCount() - 1);
    for (int i = first; i <= last; ++i)
    {
        const CZUVIRect rect = pSeries->GetDataPointScreenRect(i);
        ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i, FALSE);
        if (pSeries->GetDataPointAt(i) == nullptr || rect.Width() == 0. || rect.Height() == 0. || pFormat == nullptr ||
            ratioY <= 0.)
            continue;
        // The marker's size is kept unscaled, so the screen diameter is divided by the chart's
        // scale: 30 at a ratio of 1.5 gives 20. The value stays in the format after the call, so
        // it has to be set right before each bubble's draw.
        pFormat->m_marker.m_options.m_nSize = int(GetBubbleDiameter(*pSeries, i) / ratioY);
        m_pChart->OnDrawSeriesMarker(pGM, BubbleCentre(rect), pFormat->m_marker, pSeries, i, TRUE);
    }
}

void CZUVIBubbleChartImpl::OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                   CZUVIChartSeries* pSeries, int index)
{
    DataLabelBasis basis;
    if (!PrepareDataLabel(pGM, plot, pSeries, index, basis))
        return;
    const double w = basis.size.cx;
    const double h = basis.size.cy;
    CZUVIPoint centre = basis.anchor;
    // Position 1 leaves the label centred on the anchor; other positions move it out along the
    // label angle.
    if (basis.pFormat->m_dataLabel.m_options.m_nPosition != 1)
    {
        const CZUVISize& ratio = m_pChart->GetScaleRatio();
        const double mid = (ratio.cx + ratio.cy) / 2.;
        double percent = pSeries->GetDataLabelDistance(index);
        // The distance is a percentage of the radius, taken back by the mean of the two scale
        // ratios.
        if (mid != 0.)
            percent /= mid;
        const double reach = GetBubbleDiameter(*pSeries, index) / 2. * (1. + percent / 100.);
        const double angle = pSeries->GetDataLabelAngle(index) * std::numbers::pi / 180.;
        // The angle runs clockwise from straight up. With diameter 40, distance 10 and scale 1 the
        // reach is 22; at angle 0 a label 12 high is centred 28 above the anchor, its lower edge 2
        // clear of the rim. The half width and half height terms keep the label's own size from
        // pulling it back over the bubble.
        centre = CZUVIPoint(centre.x + reach * std::sin(angle) + w / 2. * std::sin(angle),
                            centre.y - reach * std::cos(angle) - h / 2. * std::cos(angle));
    }
    // Passes the original anchor, not the moved centre, because the connector leads back to it.
    FinishDataLabel(pSeries, index,
                    CZUVIRect(centre.x - w / 2., centre.y - h / 2., centre.x + w / 2., centre.y + h / 2.),
                    basis.anchor);
}

void CZUVIBubbleChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                           ZUVIChartFormatSeries& format, CZUVIChartSeries* pSeries, int index)
{
    // A missing chart gives a ratio of 0, so the test below covers it along with an unusable
    // scale.
    const double ratioY = m_pChart != nullptr ? m_pChart->GetScaleRatio().cy : 0.;
    if (pGM == nullptr || ratioY <= 0.)
        return;
    if (format.m_marker.m_options.m_nShape != kCircleShape)
    {
        // Overwrites the size in the caller's format: a key 16 high at a ratio of 2 gives 8.
        format.m_marker.m_options.m_nSize = int(rect.Height() / ratioY);
        m_pChart->OnDrawSeriesMarker(pGM, BubbleCentre(rect), format.m_marker, pSeries, index, TRUE);
        return;
    }
    // A marker of the key's height, grown to an even box with its outline, spills out of the
    // narrower key and lands off the pixel grid: the disc is fitted to the box on whole pixels.
    const double diameter = std::floor(std::min(rect.Width(), rect.Height()));
    if (diameter < 2.)
        return;
    const CZUVIPoint centre = BubbleCentre(rect);
    // Rounding the box's corner rather than the centre keeps the edges on whole pixels for odd
    // diameters too. A 7 by 8 key at the origin gives diameter 7, left 0 and top 1, so the disc's
    // centre is at 3.5, 4.5.
    const double left = std::round(centre.x - diameter / 2.);
    const double top = std::round(centre.y - diameter / 2.);
    // The radius gives up half the outline so that the stroke stays within the box: diameter 7 and
    // outline 1 give radius 3. The cap at half the diameter keeps the radius at a quarter of it or
    // more, however thick the line.
    const double outline = std::min(format.m_element.m_outline.GetScaledWidth(), diameter / 2.);
    const double radius = (diameter - outline) / 2.;
    m_pChart->OnDrawSeriesEllipse(
        pGM, CZUVIEllipse(CZUVIPoint(left + diameter / 2., top + diameter / 2.), radius, radius), pSeries, index, 8);
}

// Draws a circle sized by the key's height alone, whatever the series' marker shape. Fill and line
// come from the legend entry's format, and the series is not consulted.
void CZUVIBubbleChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                                ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    if (pGM == nullptr || m_pChart == nullptr)
        return;
    const double radius = rect.Height() / 2.;
    m_pChart->OnDrawChartEllipse(pGM, CZUVIEllipse(BubbleCentre(rect), radius, radius), &format.m_brKeyFill,
                                 &format.m_keyLine.m_brLine, format.m_keyLine.GetScaledWidth(),
                                 &format.m_keyLine.m_strokeStyle);
}
