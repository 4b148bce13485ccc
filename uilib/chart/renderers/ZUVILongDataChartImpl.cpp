/*
 * Draws a long data series with a single call over all its points, either as a scatter cloud or as
 * one polyline, and its legend keys as a level line. The series works out and keeps the screen
 * points itself, so OnCalcScreenPositions has to run before OnDrawSeries reads them. Colours come
 * from the chart for the series as a whole.
 */
#include "uilib/chart/renderers/ZUVILongDataChartImpl.h"

#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVILongDataChartImpl, CZUVIBaseChartImpl)

namespace
{
// A line has one width, so the larger of the two ratios scales it when they differ.
double LongDataLargerRatio(const CZUVISize& ratio)
{
    return std::max(ratio.cx, ratio.cy);
}

void DrawLongDataKeyLine(CZUVIGraphicsManager& gm, const CZUVIRect& rect, CZUVIBrush& brush, double width,
                         const CZUVIStrokeStyle& style)
{
    const double midY = (rect.top + rect.bottom) / 2.;
    gm.DrawLine(CZUVIPoint(rect.left, midY), CZUVIPoint(rect.right, midY), brush, width, &style);
}
}  // namespace

CZUVISize CZUVILongDataChartImpl::GetLegendKeySize(const CZUVIChartSeries*) const
{
    // Without a chart there is no ratio to apply, so the unscaled size is returned.
    if (m_pChart == nullptr)
        return CZUVISize(KeyWidth, KeyHeight);
    const CZUVISize& ratio = m_pChart->GetScaleRatio();
    return CZUVISize(KeyWidth * ratio.cx, KeyHeight * ratio.cy);
}

CZUVISize CZUVILongDataChartImpl::GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const
{
    return CZUVISize(KeyWidth * format.m_sizeScaleRatio.cx, KeyHeight * format.m_sizeScaleRatio.cy);
}

void CZUVILongDataChartImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                   CZUVIChartSeries* pSeries)
{
    // Hands the whole layout to the series rather than computing a position for each data point.
    if (pSeries != nullptr)
        pSeries->OnCalcScreenPoints(pGM, plot);
}

void CZUVILongDataChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    auto* pLong = DYNAMIC_DOWNCAST(CZUVIChartLongSeries, pSeries);
    ZUVISeriesColorRefs colors;
    // The colours are asked for only when all three pointers are set; any null leaves pFormat
    // null, so one test covers every case.
    const ZUVIChartFormatSeries* pFormat = pGM != nullptr && pLong != nullptr && m_pChart != nullptr
                                               ? m_pChart->GetSeriesColors(pLong, -1, colors)
                                               : nullptr;
    if (pFormat == nullptr)
        return;
    const CZUVIPointsArray& points = pLong->GetScreenPoints();
    if (pLong->m_bScatter)
    {
        // Scatter uses the fill brush, the polyline the line brush; an empty or absent brush draws
        // nothing.
        if (colors.Fill != nullptr && !colors.Fill->IsEmpty())
            pGM->DrawScatter(points, *colors.Fill, pLong->GetScaledMinDistance());
        return;
    }
    const ZUVIChartFormatLine& outline = pFormat->m_element.m_outline;
    // A polyline needs at least two points.
    if (colors.Line != nullptr && !colors.Line->IsEmpty() && points.GetSize() > 1)
        pGM->DrawLines(points, *colors.Line, outline.m_dblWidth * LongDataLargerRatio(outline.m_sizeScaleRatio),
                       &outline.m_strokeStyle);
}

void CZUVILongDataChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                             ZUVIChartFormatSeries& format, CZUVIChartSeries* pSeries, int)
{
    ZUVISeriesColorRefs colors;
    if (pGM == nullptr || m_pChart == nullptr || m_pChart->GetSeriesColors(pSeries, -1, colors) == nullptr ||
        colors.Line == nullptr)
        return;
    const ZUVIChartFormatLine& outline = format.m_element.m_outline;
    const double ratio = LongDataLargerRatio(outline.m_sizeScaleRatio);
    // A width of 20 at ratio 2 in a key 18 high becomes 18 - 2 * 2 = 14, leaving a scaled unit
    // free above and below.
    double width = outline.m_dblWidth * ratio;
    // A line as wide as the key would hide it.
    if (width >= rect.Height())
        width = rect.Height() - 2. * ratio;
    DrawLongDataKeyLine(*pGM, rect, *colors.Line, width, outline.m_strokeStyle);
}

void CZUVILongDataChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                                  ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    if (pGM == nullptr)
        return;
    ZUVIChartFormatLine& line = format.m_keyLine;
    const double ratio = LongDataLargerRatio(format.m_sizeScaleRatio);
    // Keeps the width between 1 and 7 scaled units: 10 at ratio 1 becomes 7. The inner max is
    // needed because std::clamp requires its upper bound not to be below the lower one, which a
    // ratio of 0.1 would break with 0.7.
    const double width = std::clamp(line.GetScaledWidth(), 1., std::max(1., 7. * ratio));
    DrawLongDataKeyLine(*pGM, rect, line.m_brLine, width, line.m_strokeStyle);
}
