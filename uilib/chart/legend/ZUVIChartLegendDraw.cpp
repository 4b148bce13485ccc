// The chart's own legend: its frame, then every entry's key and label at the places the layout
// gave them inside the legend rect. A surface chart may list its levels instead of its series.
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

namespace
{
// Key and label rects are stored relative to the padded corner of the legend. With offset (105,
// 53) a key at (0, 0, 20, 10) is drawn at (105, 53, 125, 63).
CZUVIRect OffsetRect(const CZUVIRect& rect, const CZUVIPoint& offset)
{
    return CZUVIRect(rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y);
}
}  // namespace

void CZUVIChartVisualObject::OnDrawLegend(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatArea& format)
{
    // The frame goes with the entries: a legend under 2 units in either direction, one switched
    // off and a thumbnail draw nothing at all.
    if (pGM == nullptr || rect.Width() < 2. || rect.Height() < 2. || m_nLegendPosition == LegendNone ||
        IsThumbnailMode())
        return;
    BOOL anyShown = FALSE;
    for (int i = 0; i < GetSeriesCount(TRUE) && !anyShown; ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        anyShown = pSeries != nullptr && pSeries->IsVisible();
    }
    // Without a visible series the frame would stand empty, so it is left out too.
    if (!anyShown)
        return;
    OnDrawChartElement(pGM, rect, format, 3, !m_bLegendFrame, !m_bLegendFrame);
    const CZUVISize padding = format.GetScaledPadding();
    const CZUVIPoint offset(rect.left + padding.cx, rect.top + padding.cy);
    // Levels replace the series entries altogether: once a levels series is found, the loop over
    // the series below is not reached.
    if (CZUVIChartSurfaceSeries* pLevels = GetSurfaceLegendSeries())
    {
        DrawLevelLegendEntries(pGM, offset, *pLevels);
        return;
    }
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsShownInLegend())
            continue;
        if (!pSeries->HasLegendPerPoint())
        {
            // A null point and index -1 make OnDrawLegendEntry use the series' own rects, name and
            // format.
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
    // A point takes over only if the layout gave it a key rect and it is listed in the legend;
    // otherwise the series' values set above stand, with key index -1.
    if (pPoint != nullptr && !pPoint->m_rectLegendKey.IsRectEmpty() && pSeries->IsDataPointInLegend(index))
    {
        key = pPoint->m_rectLegendKey;
        label = pPoint->m_rectLegendLabel;
        pSeries->GetDataPointLegendLabel(index, text);
        // The point's format may be null, in which case the label keeps the format of the series.
        if (ZUVIChartFormatSeries* pOwn = pSeries->GetDataPointFormat(index, FALSE))
            pFormat = pOwn;
        keyIndex = index;
    }
    DrawLegendKeyAndLabel(pGM, OffsetRect(key, offset), OffsetRect(label, offset), pSeries, keyIndex, text,
                          pFormat->m_legendLabel);
}

void CZUVIChartVisualObject::DrawLevelLegendEntries(CZUVIGraphicsManager* pGM, const CZUVIPoint& offset,
                                                    CZUVIChartSurfaceSeries& series)
{
    CZUVIRect key, label;
    CString text;
    for (int level = 0; level < series.GetLevelCount(); ++level)
    {
        // A level that yields no rects or no text is skipped without ending the loop, so later
        // levels still get their entries. The level number doubles as the key index.
        if (series.GetLevelLegendRects(level, key, label) && series.GetLevelLegendText(level, text))
            DrawLegendKeyAndLabel(pGM, OffsetRect(key, offset), OffsetRect(label, offset), &series, level, text,
                                  series.m_format.m_legendLabel);
    }
}

void CZUVIChartVisualObject::DrawLegendKeyAndLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& key,
                                                   const CZUVIRect& label, CZUVIChartSeries* pSeries, int keyIndex,
                                                   const CString& text, ZUVIChartFormatLabel& labelFormat)
{
    // Clipping uses the whole legend rect, not the entry's. SetClipRect and ReleaseClipArea must
    // stay paired, so nothing between them may return early.
    if (m_bClipLegendEntries)
        pGM->SetClipRect(m_rectLegend);
    OnDrawLegendKey(pGM, key, pSeries, keyIndex);
    OnDrawLegendLabel(pGM, text, label, labelFormat);
    if (m_bClipLegendEntries)
        pGM->ReleaseClipArea();
}

void CZUVIChartVisualObject::OnDrawLegendLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                               ZUVIChartFormatLabel& format)
{
    if (pGM == nullptr || text.IsEmpty() || rect.IsRectEmpty())
        return;
    OnDrawChartElement(pGM, rect, format, 7);
    // A label without a text brush takes the theme's colour at draw time; the format itself stays
    // unchanged, so a change of theme shows at the next draw.
    CZUVIBrush& brush = format.m_brText.IsEmpty() ? m_Theme.GetColors().LegendEntryText : format.m_brText;
    pGM->DrawText(text, rect, format.m_textFormat, brush);
}
