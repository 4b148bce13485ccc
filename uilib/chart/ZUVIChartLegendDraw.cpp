// The chart's own legend: its frame, then every entry's key and label at the places the layout
// gave them inside the legend rect.
#include "uilib/chart/ZUVIChartVisualObject.h"

#include "uilib/chart/ZUVIChartSeries.h"
#include "uilib/graphics/ZUVIGraphicsManager.h"

namespace
{
CZUVIRect OffsetRect(const CZUVIRect& rect, const CZUVIPoint& offset)
{
    return CZUVIRect(rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y);
}
}  // namespace

// Draws the frame first and the entries over it. One entry stands for a whole series, or for each
// listed point when the series has a legend per point.
void CZUVIChartVisualObject::OnDrawLegend(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatArea& format)
{
    if (pGM == nullptr || rect.Width() < 2. || rect.Height() < 2. || m_nLegendPosition == LegendNone ||
        IsThumbnailMode())
        return;
    // The search stops at the first visible series; with none, not even the frame is drawn.
    BOOL anyShown = FALSE;
    for (int i = 0; i < GetSeriesCount(TRUE) && !anyShown; ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        anyShown = pSeries != nullptr && pSeries->IsVisible();
    }
    if (!anyShown)
        return;
    OnDrawChartElement(pGM, rect, format, 3, !m_bLegendFrame, !m_bLegendFrame);
    const CZUVISize padding = format.GetScaledPadding();
    // Key and label rects are stored relative to the inside of the legend. With the legend at 200
    // and a padding of 3, a key at 5 is drawn at 208.
    const CZUVIPoint offset(rect.left + padding.cx, rect.top + padding.cy);
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsShownInLegend())
            continue;
        if (!pSeries->HasLegendPerPoint())
        {
            OnDrawLegendEntry(pGM, offset, pSeries, nullptr, -1);
            continue;
        }
        for (int index = 0; index < pSeries->GetDataPointCount(); ++index)
        {
            if (pSeries->IsDataPointInLegend(index))
                OnDrawLegendEntry(pGM, offset, pSeries, pSeries->GetDataPointAt(index), index);
        }
    }
}

// Starts with the series' own rects, name and format, then replaces them with the point's if that
// point has a key rect and is listed. Otherwise keyIndex stays -1 and the key is drawn for the
// series as a whole.
void CZUVIChartVisualObject::OnDrawLegendEntry(CZUVIGraphicsManager* pGM, const CZUVIPoint& offset,
                                               CZUVIChartSeries* pSeries, CZUVIChartDataPoint* pPoint, int index)
{
    if (pGM == nullptr || pSeries == nullptr)
        return;
    CZUVIRect key = pSeries->GetLegendKeyRect();
    CZUVIRect label = pSeries->GetLegendLabelRect();
    CString text = pSeries->GetName();
    ZUVIChartFormatSeries* pFormat = &pSeries->m_format;
    int keyIndex = -1;
    if (pPoint != nullptr && !pPoint->m_rectLegendKey.IsRectEmpty() && pSeries->IsDataPointInLegend(index))
    {
        key = pPoint->m_rectLegendKey;
        label = pPoint->m_rectLegendLabel;
        pSeries->GetDataPointLegendLabel(index, text);
        // A point without its own format keeps the series' one.
        if (ZUVIChartFormatSeries* pOwn = pSeries->GetDataPointFormat(index, FALSE))
            pFormat = pOwn;
        keyIndex = index;
    }
    // Clipping is to m_rectLegend, not to the rect given to OnDrawLegend, and it is set and
    // released for each entry, so one entry's clip does not reach the next.
    if (m_bClipLegendEntries)
        pGM->SetClipRect(m_rectLegend);
    OnDrawLegendKey(pGM, OffsetRect(key, offset), pSeries, keyIndex);
    OnDrawLegendLabel(pGM, text, OffsetRect(label, offset), pFormat->m_legendLabel);
    if (m_bClipLegendEntries)
        pGM->ReleaseClipArea();
}

// The label's background goes down before the text, which would otherwise be covered. An empty
// text brush gives way to the theme's legend colour.
void CZUVIChartVisualObject::OnDrawLegendLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                               ZUVIChartFormatLabel& format)
{
    if (pGM == nullptr || text.IsEmpty() || rect.IsRectEmpty())
        return;
    OnDrawChartElement(pGM, rect, format, 7);
    CZUVIBrush& brush = format.m_brText.IsEmpty() ? m_Theme.GetColors().LegendEntryText : format.m_brText;
    pGM->DrawText(text, rect, format.m_textFormat, brush);
}
