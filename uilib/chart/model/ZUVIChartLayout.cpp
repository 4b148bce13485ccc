// The chart's layout: title, legend, data table and plot area, then the axes in their fixed order.
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <vector>

namespace
{
// The data-table rows measure this text for their height.
constexpr LPCTSTR kRowSample = _T("XYZ");

// Adds the same amount to opposite edges, so the width and height stay as they were;
// AlignLegendEntry relies on that when it reads Height() after a shift.
void ShiftLegendRect(CZUVIRect& rect, double dx, double dy)
{
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
}

// Moves both ends of the plot in by a quarter of the end labels' size, and further where half a
// label would then stand past, or touch, the chart's own edge, as long as the plot keeps some length.
void ReserveEnds(double& low, double& high, double quarter, double edgeLow, double edgeHigh, BOOL bounded)
{
    // Clear space kept between a half label and the chart's edge, so that the label neither
    // crosses the edge nor touches it.
    constexpr double kEdgeGap = 4.;
    // The quarter is taken off both ends first, whatever the bounds say; the edge test below can
    // only move the ends further in.
    low += quarter;
    high -= quarter;
    // Half a label is two quarters. With quarter 5, a plot of 0 to 200 and chart edges at the same
    // places, the ends first become 5 and 195, then max(5, 0 + 10 + 4) = 14 and min(195, 200 - 10
    // - 4) = 186.
    const double inLow = std::max(low, edgeLow + 2. * quarter + kEdgeGap);
    const double inHigh = std::min(high, edgeHigh - 2. * quarter - kEdgeGap);
    // Both ends move or neither does. Where the stricter ends would meet or cross, or the chart
    // has no size yet, the plain quarter stays.
    if (bounded && inLow < inHigh)
    {
        low = inLow;
        high = inHigh;
    }
}
}  // namespace

// Empty text gives a zero size without asking the graphics manager. Callers such as PlaceTitle and
// PlaceLegend take a zero size to mean that there is nothing to place.
CZUVISize CZUVIChartVisualObject::OnGetTextSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVITextFormat& format,
                                                double maxWidth)
{
    if (pGM == nullptr || text.IsEmpty())
        return CZUVISize();
    return pGM->GetTextSize(text, format, maxWidth);
}

CZUVISize CZUVIChartVisualObject::OnGetFormattedTextSize(CZUVIGraphicsManager* pGM, const CString& text,
                                                         ZUVIChartFormatLabel& format)
{
    return OnGetTextSize(pGM, text, format.m_textFormat, format.GetWrapWidth());
}

CZUVISize CZUVIChartVisualObject::CalcTitleSize(CZUVIGraphicsManager* pGM)
{
    // A title that is switched off, or dropped in a thumbnail, has a zero size, which makes
    // PlaceTitle leave the title rectangle null.
    if (!m_bShowTitle || pGM == nullptr || !IsKeptInThumbnail(ThumbnailTitle))
        return CZUVISize();
    const CZUVISize text = OnGetFormattedTextSize(pGM, m_strTitle, m_formatTitle);
    const CZUVISize padding = m_formatTitle.GetScaledPadding();
    return CZUVISize(text.cx + padding.cx, text.cy + padding.cy);
}

// Holds only for categories 28 and 29 with two or more series, and only if each visible series is
// a stacked bar series. One visible series of another kind ends the loop with FALSE; null and
// hidden ones are passed over.
BOOL CZUVIChartVisualObject::IsDefaultLegendOrderReversed() const
{
    if ((m_nCategory != 28 && m_nCategory != 29) || GetSeriesCount() < 2)
        return FALSE;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries != nullptr && pSeries->IsVisible() &&
            !(pSeries->IsKindOf(RUNTIME_CLASS(CZUVIChartBarSeries)) && pSeries->IsStacked()))
            return FALSE;
    }
    return TRUE;
}

BOOL CZUVIChartVisualObject::IsLegendOrderReversed() const
{
    const BOOL reversed = IsDefaultLegendOrderReversed();
    // Mode 1 flips whatever the default is, so a chart whose default is already reversed returns
    // to series order.
    if (m_nLegendOrderMode == 1)
        return !reversed;
    const CZUVIChartAxis* pPrimaryX = GetChartAxis(2);
    // The default is FALSE for categories 8 and 21, so here mode 2 gives a reversed legend. A
    // missing or vertical axis 2 falls through to the default.
    if (m_nLegendOrderMode == 2 && (m_nCategory == 8 || m_nCategory == 21) &&
        (m_nChartType == 2 || m_nChartType == 3) && pPrimaryX != nullptr && !pPrimaryX->IsVertical())
        return !reversed;
    return reversed;
}

// The second argument is not used: the size comes from the series' implementation, so the entries
// of one series share one key size. A series without an implementation gets a zero size.
CZUVISize CZUVIChartVisualObject::CalcLegendKeySize(CZUVIChartSeries* pSeries, int)
{
    CZUVIBaseChartImpl* pImpl = pSeries != nullptr ? pSeries->GetChartImpl() : nullptr;
    return pImpl == nullptr ? CZUVISize() : pImpl->GetLegendKeySize(pSeries);
}

CZUVISize CZUVIChartVisualObject::CalcLegendLabelSize(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index)
{
    if (pGM == nullptr || pSeries == nullptr || IsThumbnailMode())
        return CZUVISize();
    // Starts from the series' own name and format. They are replaced only when the index names a
    // point that the legend shows, so index -1 measures the series' entry.
    CString text = pSeries->GetName();
    ZUVIChartFormatSeries* pFormat = &pSeries->m_format;
    if (index >= 0 && pSeries->IsDataPointInLegend(index))
    {
        pSeries->GetDataPointLegendLabel(index, text);
        pFormat = pSeries->GetDataPointFormat(index, FALSE);
    }
    return OnGetFormattedTextSize(pGM, text, pFormat->m_legendLabel);
}

// Returns the first surface series shown in the legend, even if others follow it. Null tells
// CalcLegendSize to build the ordinary legend of series and points.
CZUVIChartSurfaceSeries* CZUVIChartVisualObject::GetSurfaceLegendSeries()
{
    if (m_nCategory != 25 || !m_bSurfaceLegend)
        return nullptr;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        auto* pSurface = DYNAMIC_DOWNCAST(CZUVIChartSurfaceSeries, GetSeries(i));
        if (pSurface != nullptr && pSurface->IsShownInLegend())
            return pSurface;
    }
    return nullptr;
}

CZUVISize CZUVIChartVisualObject::CalcLevelLabelSize(CZUVIGraphicsManager* pGM, CZUVIChartSurfaceSeries& series,
                                                     int level)
{
    CString text;
    series.GetLevelLabel(level, text);
    return OnGetFormattedTextSize(pGM, text, series.m_format.m_legendLabel);
}

// Measures the legend and, as a side effect, hands each entry's key and label rectangle to its
// series. Those rectangles are relative to the legend's inside, because the legend itself is
// placed only later, by PlaceLegend, which needs the size returned here.
CZUVISize CZUVIChartVisualObject::CalcLegendSize(CZUVIGraphicsManager* pGM)
{
    if (m_nLegendPosition == LegendNone || pGM == nullptr || IsThumbnailMode())
        return CZUVISize();
    const CZUVISize& ratio = GetScaleRatio();
    const CZUVISize spacing(m_sizeLegendSpacing.cx * ratio.cx, m_sizeLegendSpacing.cy * ratio.cy);
    const BOOL horizontal = IsLegendHorizontal();
    // A series listing its points in the legend gives an entry per shown point, any other one.
    struct LegendEntry
    {
        CZUVIChartSeries* pSeries;
        int index;
        CZUVIRect key, label;
    };
    std::vector<LegendEntry> entries;
    // A surface chart may list the level bands of its first surface series instead.
    CZUVIChartSurfaceSeries* pLevels = GetSurfaceLegendSeries();
    // With no level series the condition fails at once and the loop below fills the entries; with
    // one, the loop below is the one that does not run.
    for (int level = 0; pLevels != nullptr && level < pLevels->GetLevelCount(); ++level)
        entries.push_back({pLevels, level, {}, {}});
    for (int i = 0; i < GetSeriesCount(TRUE) && pLevels == nullptr; ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsShownInLegend())
            continue;
        if (!pSeries->HasLegendPerPoint())
        {
            // Index -1 stands for the series as a whole, both when its label is measured and when
            // its rectangles are handed back.
            entries.push_back({pSeries, -1, {}, {}});
            continue;
        }
        for (int index = 0; index < pSeries->GetDataPointCount(); ++index)
        {
            if (pSeries->IsDataPointInLegend(index))
                entries.push_back({pSeries, index, {}, {}});
        }
    }
    if (entries.empty())
        return CZUVISize();
    // The widest and tallest key must be known before any label is placed, since each label starts
    // after the widest key and not after its own.
    CZUVISize key;
    for (LegendEntry& entry : entries)
    {
        // For a level entry the index is a level, not a data point, so -1 is passed instead.
        const CZUVISize size = CalcLegendKeySize(entry.pSeries, pLevels != nullptr ? -1 : entry.index);
        entry.key = CZUVIRect(0., 0., size.cx, size.cy);
        key.cx = std::max(key.cx, size.cx);
        key.cy = std::max(key.cy, size.cy);
    }
    // Reversed before the placing loop, so that positions follow the new order. Each entry carries
    // its series and index with it, so the rectangles still reach the right owner.
    if (IsLegendOrderReversed())
        std::reverse(entries.begin(), entries.end());
    // Each entry's key and label placed one after another, relative to the legend's inside.
    CZUVISize total;
    // total is both the running position and the size so far. In a vertical legend with 10 x 8
    // keys, gap 4, labels of 30 x 12 and spacing 3, each entry adds 12 + 3, so two entries reach
    // 30; the spacing after the last one is then taken off, which leaves 44 x 27.
    for (LegendEntry& entry : entries)
    {
        const CZUVISize label = pLevels != nullptr ? CalcLevelLabelSize(pGM, *pLevels, entry.index)
                                                   : CalcLegendLabelSize(pGM, entry.pSeries, entry.index);
        const double x = horizontal ? total.cx : 0., y = horizontal ? 0. : total.cy;
        const double gap = entry.pSeries->m_nLegendKeyGap * ratio.cx;
        ShiftLegendRect(entry.key, x, y);
        entry.label = CZUVIRect(x + key.cx + gap, y, x + key.cx + gap + label.cx, y + label.cy);
        if (horizontal)
        {
            total.cy = std::max(total.cy, std::max(label.cy, key.cy));
            total.cx += spacing.cx + label.cx + key.cx + gap;
        }
        else
        {
            total.cx = std::max(total.cx, label.cx + key.cx + gap);
            total.cy += std::max(label.cy, key.cy) + spacing.cy;
        }
    }
    (horizontal ? total.cx : total.cy) -= horizontal ? spacing.cx : spacing.cy;
    const CZUVISize padding = m_formatLegend.GetScaledPadding();
    // Limits only the length along which the entries run, and only once the chart has a size.
    // AlignLegendEntry does not use that length, so the entries keep their places and just the
    // reported size shrinks.
    if (m_bLimitLegendSize && !m_rect.IsRectEmpty())
    {
        if (horizontal)
            total.cx = std::min(total.cx, m_rect.Width() - 2. * padding.cx);
        else
            total.cy = std::min(total.cy, m_rect.Height() - 2. * padding.cy);
    }
    // A second loop, because a horizontal legend centres its entries in the final height, which is
    // known only after the last label has been measured.
    for (LegendEntry& entry : entries)
    {
        AlignLegendEntry(entry.key, entry.label, key, total, horizontal);
        if (pLevels != nullptr)
            pLevels->SetLevelLegendRects(entry.index, entry.key, entry.label);
        else
            entry.pSeries->SetLegendRects(entry.index, entry.key, entry.label);
    }
    return CZUVISize(total.cx + 2. * padding.cx, total.cy + 2. * padding.cy);
}

// A vertical legend centres the smaller of key and label on the taller and lines the keys up on
// the right edge of the widest; a horizontal one centres both within the legend's height.
void CZUVIChartVisualObject::AlignLegendEntry(CZUVIRect& key, CZUVIRect& label, const CZUVISize& largestKey,
                                              const CZUVISize& total, BOOL horizontal)
{
    if (horizontal)
    {
        // Subtracting key.top makes the result independent of where the key stood: a key 8 high in
        // a legend 12 high ends with its top at 2.
        ShiftLegendRect(key, 0., (total.cy - key.Height()) / 2. - key.top);
        ShiftLegendRect(label, 0., (total.cy - label.Height()) / 2. - label.top);
        return;
    }
    // Read before the key is shifted, since the label's line below still needs the row's old top.
    const double row = key.top;
    // The taller of this entry's own key and label. With the row at 20, a key 8 high and a label
    // 12 high, the key's top moves to 22 and the label stays at 20.
    const double height = std::max(key.Height(), label.Height());
    // A key 6 wide beside a widest key of 10 moves right by 4 and ends at 10, so the gap before
    // the labels is the same in each row.
    ShiftLegendRect(key, largestKey.cx - key.right, row + (height - key.Height()) / 2. - key.top);
    ShiftLegendRect(label, 0., row + (height - label.Height()) / 2. - label.top);
}

// Returns FALSE with the four results at zero when there is no graphics manager or no series is
// shown in the table. Otherwise the rows share one height, that of the tallest, and the caller can
// multiply or divide by it.
BOOL CZUVIChartVisualObject::CalcDataTableSize(CZUVIGraphicsManager* pGM, double& headerWidth, double& height,
                                               double& rowHeight, double& keyWidth)
{
    headerWidth = height = rowHeight = keyWidth = 0.;
    if (pGM == nullptr)
        return FALSE;
    const CZUVISize& ratio = m_formatDataTable.m_sizeScaleRatio;
    const double padX = m_formatDataTable.m_sizePadding.cx * ratio.cx;
    const double padY = m_formatDataTable.m_sizePadding.cy * ratio.cy;
    int rows = 0;
    BOOL named = FALSE;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsShownInDataTable())
            continue;
        ++rows;
        // The common format for series names counts only when it has both a font family and a
        // size; otherwise each series is measured with its own legend label format.
        const BOOL ownFormat =
            !m_formatSeriesNames.GetFontFamily().IsEmpty() && m_formatSeriesNames.GetFontSize() != 0.f;
        CZUVITextFormat& format = ownFormat ? m_formatSeriesNames : pSeries->m_format.m_legendLabel.m_textFormat;
        double header = 0., row = 0.;
        if (!pSeries->GetName().IsEmpty())
        {
            const CZUVISize name = OnGetTextSize(pGM, pSeries->GetName(), format, 0.);
            header = name.cx + 2. * padX;
            row = name.cy;
            named = TRUE;
        }
        if (m_formatDataTable.m_bShowLegendKeys)
        {
            const CZUVISize key = CalcLegendKeySize(pSeries, -1);
            keyWidth = std::max(keyWidth, key.cx);
            row = std::max(row, key.cy);
            header += padX + keyWidth;
        }
        // The sample is measured even for a series without a name, so its row still gets a line's
        // height.
        const CZUVISize sample = OnGetTextSize(pGM, kRowSample, format, 0.);
        // With padY 2, a sample 12 high, a name 14 high and a key 10 high, the row needs max(14,
        // 16) = 16; three such series make a table 48 high.
        rowHeight = std::max({rowHeight, row, 2. * padY + sample.cy});
        headerWidth = std::max(headerWidth, header);
    }
    if (rows == 0)
        return FALSE;
    height = rows * rowHeight;
    // Without names or keys there is nothing to head the rows, so the column is dropped. Otherwise
    // it takes at most a quarter of the chart's width: in a chart 400 wide, a header of 130 is cut
    // to 100.
    if (!named && !m_formatDataTable.m_bShowLegendKeys)
        headerWidth = 0.;
    else
        headerWidth = std::min(headerWidth, m_rect.Width() / 4.);
    return TRUE;
}

CZUVISize CZUVIChartVisualObject::CalcAxisTitleSize(CZUVIGraphicsManager* pGM, CZUVIChartAxis* pAxis)
{
    if (pAxis == nullptr || !pAxis->m_bShowTitle || pGM == nullptr)
        return CZUVISize();
    // A horizontal axis gives up its title while a data table is present. This reads
    // m_rectDataTable, so RecalcLayout has to set or clear that rectangle before the axes are laid
    // out.
    if ((pAxis->IsThumbnailMode() && !IsKeptInThumbnail(ThumbnailAxisTitles)) ||
        (!pAxis->IsVertical() && !m_rectDataTable.IsRectEmpty()))
        return CZUVISize();
    ZUVIChartFormatLabel& format = pAxis->m_formatTitle;
    // Only a wrapping title on a horizontal axis is measured against the plot area's width, so
    // m_rectPlotArea must already be stored when this runs.
    const double limit = format.m_textFormat.IsWordWrap() && !pAxis->IsVertical() ? m_rectPlotArea.Width() : 0.;
    const CZUVISize size = OnGetTextSize(pGM, pAxis->m_strTitle, format.m_textFormat, limit);
    return CZUVISize(size.cx + 2. * format.m_sizePadding.cx * format.m_sizeScaleRatio.cx,
                     size.cy + 2. * format.m_sizePadding.cy * format.m_sizeScaleRatio.cy);
}

// The numeric argument is not used; the text as given and the axis' label format decide the size.
CZUVISize CZUVIChartVisualObject::CalcAxisLabelSize(CZUVIGraphicsManager* pGM, CZUVIChartAxis* pAxis, double,
                                                    const CString& text)
{
    if (pAxis == nullptr)
        return CZUVISize();
    return OnGetFormattedTextSize(pGM, text, pAxis->m_formatLabel);
}

void CZUVIChartVisualObject::PlaceTitle(CZUVIGraphicsManager* pGM, const CZUVIRect& inner, double gapY)
{
    // Cleared first, so a title that is no longer shown leaves a null rectangle. RecalcLayout and
    // PlaceLegend test for that to see whether a title takes room.
    m_rectTitle = CZUVIRect();
    const CZUVISize size = CalcTitleSize(pGM);
    if (size.cx == 0. && size.cy == 0.)
        return;
    const double gapX = m_sizeTitleGap.cx * GetScaleRatio().cx;
    const double top = inner.top + gapY;
    double left = inner.left + (inner.Width() - size.cx) / 2.;
    // Alignment 0 puts the title at the left and 1 at the right, both kept off the edge by the
    // gap; any other value leaves it centred. For an inside of 10 to 410, a title 100 wide and a
    // gap of 5, the left edge is 15, 305 or 160.
    if (m_formatTitle.m_textFormat.GetTextAlignment() == 0)
        left = inner.left + gapX;
    else if (m_formatTitle.m_textFormat.GetTextAlignment() == 1)
        left = inner.right - gapX - size.cx;
    m_rectTitle = CZUVIRect(left, top, left + size.cx, top + size.cy);
}

// Shrinks the given rectangle by the legend's strip and by the margins on the sides where the
// legend does not stand. RecalcLayout calls it for the plot with margins, and again with zero
// margins for the bounds that the axes must keep within.
void CZUVIChartVisualObject::TakeLegendRoom(CZUVIRect& plot, const CZUVISize& legend, double gapX, double gapY,
                                            double marginX, double marginY)
{
    // Pies and pyramids draw without axes but in the plot rect all the same, so any drawn series
    // keeps the legend off the plot.
    const BOOL drawn = HasAxes() || GetRenderedSeriesCount() > 0;
    const BOOL takesRoom =
        !m_bLegendOverlapsPlot && m_nLegendPosition != LegendNone && drawn && legend.cx != 0. && legend.cy != 0.;
    // A legend that takes no room is treated as absent, so the default case applies the margins
    // alone.
    const int position = takesRoom ? m_nLegendPosition : LegendNone;
    switch (position)
    {
    case LegendTop:
        // The top margin is not among the arguments: RecalcLayout adds it to the plot before this
        // call.
        plot.top += gapY + legend.cy;
        plot.left += marginX;
        plot.right -= marginX;
        plot.bottom -= marginY;
        break;
    case LegendBottom:
        // One gap on each side of the legend. With the inside ending at 300, a legend 20 high and
        // gap 5, the plot ends at 270 and PlaceLegend puts the legend at 275 to 295.
        plot.bottom -= 2. * gapY + legend.cy;
        plot.left += marginX;
        plot.right -= marginX;
        break;
    case LegendLeft:
        plot.left += 2. * gapX + legend.cx;
        plot.right -= marginX;
        plot.bottom -= marginY;
        break;
    case LegendRight:
    // Takes the same column as a right legend; the two differ only in the height at which
    // PlaceLegend puts them.
    case LegendTopRight:
        plot.right -= 2. * gapX + legend.cx;
        plot.left += marginX;
        plot.bottom -= marginY;
        break;
    default:
        plot.left += marginX;
        plot.right -= marginX;
        plot.bottom -= marginY;
        break;
    }
}

void CZUVIChartVisualObject::PlaceLegend(const CZUVISize& legend, const CZUVIRect& inner, const CZUVIRect& plot,
                                         double gapX, double gapY)
{
    m_rectLegend = CZUVIRect();
    if (legend.cx == 0. || legend.cy == 0.)
        return;
    // Starts centred, across the chart's inside and down the plot's height; the cases below then
    // replace just the coordinates that their position fixes.
    double left = inner.left + (inner.Width() - legend.cx) / 2.;
    double top = plot.top + (plot.Height() - legend.cy) / 2.;
    switch (m_nLegendPosition)
    {
    case LegendTop:
        // Hangs below the title if there is one, so the title rectangle must be settled before
        // this call.
        top = gapY + (m_rectTitle.IsRectNull() ? inner.top : m_rectTitle.bottom);
        break;
    case LegendBottom:
        top = inner.bottom - gapY - legend.cy;
        break;
    case LegendLeft:
        left = inner.left + gapX;
        break;
    case LegendRight:
        left = inner.right - gapX - legend.cx;
        break;
    case LegendTopRight:
        left = inner.right - gapX - legend.cx;
        // Uses the plot's final top, which is why the legend is placed after the title, margins
        // and legend room have been taken from the plot.
        top = plot.top;
        break;
    default:
        return;
    }
    m_rectLegend = CZUVIRect(left, top, left + legend.cx, top + legend.cy);
}

// Works from the outside in: title, table height, stacked ranges, plot and legend first, then the
// axes, and last the table's final place, which depends on them. Without a graphics manager
// nothing changes and OnAfterRecalcLayout is not called.
void CZUVIChartVisualObject::RecalcLayout(CZUVIGraphicsManager* pGM)
{
    if (pGM == nullptr)
        return;
    if (m_bColorIndexesStale)
        UpdateSeriesColorIndexes(FALSE);
    // Series that show their own title take its strip from their cell in the layout.
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        if (CZUVIChartSeries* pSeries = GetSeries(i))
            pSeries->OnCalcTitleSize(pGM);
    }
    const CZUVISize& ratio = GetScaleRatio();
    const CZUVISize padding = m_formatChartArea.GetScaledPadding();
    const CZUVIRect inner(m_rect.left + padding.cx, m_rect.top + padding.cy, m_rect.right - padding.cx,
                          m_rect.bottom - padding.cy);
    // A derived chart may supply the legend, title and plot rects itself; they are then used as
    // they come.
    CZUVIRect givenLegend, givenTitle, givenPlot;
    const BOOL legendGiven = !IsThumbnailMode() && GetLegendRect(givenLegend);
    // A supplied legend rectangle skips CalcLegendSize, and with it the entry rectangles which
    // that method gives to the series.
    const CZUVISize legend = legendGiven ? CZUVISize(givenLegend.Width(), givenLegend.Height()) : CalcLegendSize(pGM);
    // Thumbnails give no room to margins and gaps, except the title's gap while the title is kept.
    const double spaced = IsThumbnailMode() ? 0. : 1.;
    const double titleGapY = IsKeptInThumbnail(ThumbnailTitle) ? m_sizeTitleGap.cy * ratio.cy : 0.;
    const BOOL titleGiven = IsKeptInThumbnail(ThumbnailTitle) && GetTitleRect(givenTitle);
    if (titleGiven)
        m_rectTitle = givenTitle;
    else
        PlaceTitle(pGM, inner, titleGapY);

    // Cleared before anything is measured: a rectangle left from an earlier layout would make
    // CalcAxisTitleSize drop the horizontal axes' titles after the table was switched off.
    m_rectDataTable = CZUVIRect();
    m_dblDataTableHeaderWidth = m_dblDataTableRowHeight = m_dblDataTableKeyWidth = 0.;
    double tableHeight = 0.;
    CZUVIChartAxis* pPrimaryX = GetChartAxis(2);
    // The measuring call stands last, so it runs only for a table that is wanted and possible;
    // otherwise the fields keep the zeros set above.
    const BOOL table =
        m_bShowDataTable && CanShowDataTable() &&
        CalcDataTableSize(pGM, m_dblDataTableHeaderWidth, tableHeight, m_dblDataTableRowHeight, m_dblDataTableKeyWidth);
    // Only a first placement, but it must already be non-empty while the axes are laid out, as
    // their title sizes depend on it. The branch for plain axes moves it to its final place.
    if (table)
        m_rectDataTable = CZUVIRect(inner.left, inner.bottom - tableHeight, inner.right, inner.bottom);
    // Written in both cases, so the axis is released again once the table is gone.
    if (pPrimaryX != nullptr)
        pPrimaryX->m_bLabelsForcedLow = table;

    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        // Done before the layout branches below, where the axes compute their data ranges.
        if (CZUVIChartSeries* pSeries = GetSeries(i); pSeries != nullptr && pSeries->IsVisible())
            pSeries->EnsureStackedRanges();
    }

    const double gapX = spaced * m_sizeLegendGap.cx * ratio.cx, gapY = spaced * m_sizeLegendGap.cy * ratio.cy;
    givenPlot = inner;
    const BOOL plotGiven = GetChartAreaRect(givenPlot);
    CZUVIRect plot = plotGiven ? givenPlot : inner;
    if (!plotGiven)
    {
        // A title that the derived chart placed itself, or one that may overlap the plot, pushes
        // nothing down.
        if (!m_rectTitle.IsRectNull() && !titleGiven && !m_bTitleOverlapsPlot)
            plot.top = m_rectTitle.bottom + titleGapY;
        // In this size cx is the top margin and cy the bottom one, so both are scaled by the
        // vertical ratio.
        plot.top += spaced * m_sizePlotMarginsTB.cx * ratio.cy;
        // A supplied legend is passed as an empty size, so only the margins are taken and the
        // derived chart's own placing decides about overlaps.
        TakeLegendRoom(plot, legendGiven ? CZUVISize() : legend, gapX, gapY, spaced * m_sizePlotMarginsLR.cx * ratio.cx,
                       spaced * m_sizePlotMarginsTB.cy * ratio.cy);
        if (table)
            plot.bottom -= tableHeight;
    }
    if (legendGiven)
        m_rectLegend = givenLegend;
    else
        PlaceLegend(legend, inner, plot, gapX, gapY);
    // Stored before the axes shrink the local plot: this is the area including the axes, while
    // m_rectDiagram later receives what remains for the drawing.
    m_rectPlotArea = plot;

    if (IsChart3D())
        RecalcLayout3D(pGM, plot, inner);
    else if (m_nCategory == 20)
    {
        RecalcTernaryLayout(pGM, plot, inner);
        m_rectDiagram = plot;
    }
    else
    {
        // The table's header column takes room left of the diagram, where the vertical axis' labels
        // may stand above it; the axes keep off the legend and above the table.
        CZUVIRect axesOuter = inner;
        if (!plotGiven)
            TakeLegendRoom(axesOuter, legendGiven ? CZUVISize() : legend, gapX, gapY, 0., 0.);
        // Taken before the header column and the axes move plot.left, as the table's left end is
        // worked out from it afterwards.
        const double tableLeft = plotGiven ? plot.left : plot.left - m_sizePlotMarginsLR.cx * ratio.cx;
        if (table)
        {
            plot.left += m_dblDataTableHeaderWidth;
            axesOuter.bottom -= tableHeight;
        }
        RecalcAxesLayout(pGM, plot, axesOuter);
        m_rectDiagram = plot;
        if (table && pPrimaryX != nullptr)
        {
            // The header column is stretched over all the room left of the diagram. If tableLeft
            // is 10 and the diagram finally starts at 90, a header measured at 60 becomes 80 and
            // the table starts at 90 - 80 = 10. A header of zero stays zero, and the table then
            // starts with the diagram.
            if (m_dblDataTableHeaderWidth > 0.)
                m_dblDataTableHeaderWidth = plot.left - tableLeft;
            m_rectDataTable.left = plot.left - m_dblDataTableHeaderWidth;
            m_rectDataTable.right = plot.right;
            // The table hangs directly under the bounds of axis 2, which are final only after
            // RecalcAxesLayout.
            m_rectDataTable.top = pPrimaryX->GetAxisBounds(TRUE, TRUE, TRUE).bottom;
            m_rectDataTable.bottom = m_rectDataTable.top + tableHeight;
        }
    }
    OnAfterRecalcLayout(pGM);
}

namespace
{
// The outer rectangle of the labels ends where the axis' title begins.
void KeepLabelsOffTitle(const CZUVIChartAxis& axis, CZUVIRect& labelsOuter)
{
    // Each case only ever moves an edge inwards, so several titles on one side add up to the
    // strictest: vertical titles ending at 20 and 35 leave the labels' left bound at 35. An empty
    // title changes nothing.
    const CZUVIRect& title = axis.GetTitleRect();
    if (title.IsRectEmpty())
        return;
    if (axis.IsVertical() && axis.IsOppositeSide())
        labelsOuter.right = std::min(labelsOuter.right, title.left);
    else if (axis.IsVertical())
        labelsOuter.left = std::max(labelsOuter.left, title.right);
    else if (axis.IsOppositeSide())
        labelsOuter.top = std::max(labelsOuter.top, title.bottom);
    else
        labelsOuter.bottom = std::min(labelsOuter.bottom, title.top);
}
}  // namespace

// The axes' steps in their fixed order: ranges, units, titles, label sizes, margins, the room of the
// end labels, positions, lines, labels and titles.
void CZUVIChartVisualObject::RecalcLayout3D(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer)
{
    // Ranges come before the titles and the 3-D view, for every axis present and not just the
    // three whose titles are handled below.
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->CalcDataRange();
    }
    // The primary X, Y and depth axes take their titles' room first; the 3-D view places them on
    // its edges.
    for (const int id : {2, 0, 4})
    {
        if (CZUVIChartAxis* pAxis = GetChartAxis(id))
            pAxis->CalcTitleRect(pGM, plot, outer, FALSE);
    }
    // Stored after the titles have taken their room and before AdjustLayout runs.
    m_rectDiagram = plot;
    if (m_pDiagram3D != nullptr)
        m_pDiagram3D->AdjustLayout(pGM, plot);
}

void CZUVIChartVisualObject::RecalcAxesLayout(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer)
{
    // Runs one step over the axes present, skipping empty slots. Steps in separate calls are
    // finished for all axes before the next begins; merging two of them would let an axis work
    // with values its neighbours have not updated yet.
    auto each = [this](auto&& step)
    {
        for (int i = 0; i < m_arAxes.GetSize(); ++i)
        {
            if (m_arAxes[i] != nullptr)
                step(*m_arAxes[i]);
        }
    };
    // An axis of fixed interval width decides which values show, and so the ranges of the axes
    // across it: such axes are scaled first, the others after them.
    BOOL fixedInterval = FALSE;
    each([&](CZUVIChartAxis& axis) { fixedInterval |= axis.IsFixedIntervalMode(); });
    // Without a fixed interval axis, the ranges are complete before any position or unit is
    // computed.
    if (!fixedInterval)
        each([](CZUVIChartAxis& axis) { axis.CalcDataRange(); });
    each(
        [&](CZUVIChartAxis& axis)
        {
            axis.CalcAxisPosition(plot);
            axis.CalcAxisRect(plot);
            if (!fixedInterval)
                axis.CalcMajorMinorUnits(pGM);
        });
    for (const BOOL firstPass : {TRUE, FALSE})
    {
        each(
            [&](CZUVIChartAxis& axis)
            {
                // The two negations turn both flags into plain truth values before they are
                // compared. The first pass takes the axes of fixed interval, the second the
                // others, so each axis is scaled once here; without a fixed interval axis both
                // passes do nothing.
                if (!fixedInterval || !axis.IsFixedIntervalMode() != !firstPass)
                    return;
                axis.CalcDataRange();
                axis.CalcMajorMinorUnits(pGM);
            });
    }
    // A chart without axes leaves here with its plot free of titles, label margins and end room.
    if (!HasAxes())
        return;
    // Labels take their room between the plot and the titles, never under a title.
    CZUVIRect labelsOuter = outer;
    each(
        [&](CZUVIChartAxis& axis)
        {
            // FALSE is the pass that takes the title's room out of the plot; the titles are placed
            // by the TRUE pass at the end, once the plot no longer moves.
            axis.CalcTitleRect(pGM, plot, outer, FALSE);
            axis.CalcMaxLabelSize(pGM);
            KeepLabelsOffTitle(axis, labelsOuter);
        });
    each([&](CZUVIChartAxis& axis) { LayOutScaleBreaks(pGM, axis); });
    // Must follow the whole loop above, since labelsOuter is complete only after the last axis'
    // title has narrowed it.
    each([&](CZUVIChartAxis& axis) { axis.CalcAxisMargins(plot, labelsOuter); });
    each(
        [&](CZUVIChartAxis& axis)
        {
            // The margins have changed the plot, so positions and then units are computed again
            // for the new lengths.
            axis.CalcAxisPosition(plot);
            axis.CalcMajorMinorUnits(pGM);
        });
    ReserveEndLabels(plot);
    // ReserveEndLabels has moved the plot's ends once more. All positions are renewed before the
    // first axis rectangle is built from them.
    each([&](CZUVIChartAxis& axis) { axis.CalcAxisPosition(plot); });
    each(
        [&](CZUVIChartAxis& axis)
        {
            axis.CalcAxisRect(plot);
            if (axis.IsAxisVisible())
                axis.CalcMajorMinorUnits(pGM);
            LayOutScaleBreaks(pGM, axis);
        });
    // Labels come after the last change of units and scale breaks, and before the titles.
    each([&](CZUVIChartAxis& axis) { axis.CalcLabelsRect(plot); });
    each(
        [&](CZUVIChartAxis& axis)
        {
            axis.CalcTitleRect(pGM, plot, outer, TRUE);
            if (axis.IsScaleBreakEnabled())
                axis.CalcSegmentUnits();
        });
}

// The segments' units depend on their label sizes, measured with the units of the first pass.
void CZUVIChartVisualObject::LayOutScaleBreaks(CZUVIGraphicsManager* pGM, CZUVIChartAxis& axis)
{
    if (!axis.IsScaleBreakEnabled())
        return;
    axis.CalcSegmentUnits();
    axis.CalcSegmentLabelSizes(pGM);
    axis.CalcSegmentUnits();
}

void CZUVIChartVisualObject::RecalcTernaryLayout(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer)
{
    auto each = [this](auto&& step)
    {
        for (const int id : {8, 9, 10})
        {
            if (CZUVIChartAxis* pAxis = GetChartAxis(id))
                step(*pAxis);
        }
    };
    const CZUVIChartAxis* pC = GetChartAxis(10);
    // Read before the loops below, which compute the scale themselves. Axis 10 answers for the
    // three axes: if it had a scale from before, the first label measurement already had units to
    // work with.
    const BOOL unitsKnown = pC != nullptr && pC->IsScaleComputed();
    each(
        [&](CZUVIChartAxis& axis)
        {
            axis.CalcTitleRect(pGM, plot, outer, FALSE);
            axis.CalcMaxLabelSize(pGM);
        });
    each(
        [&](CZUVIChartAxis& axis)
        {
            // The triangle's rectangle, then the range, then the units, so that the units are
            // computed for an axis that already has its size.
            axis.CalcAxisRect(plot, TRUE);
            axis.CalcDataRange();
            axis.CalcMajorMinorUnits(pGM);
        });
    // Labels are measured once the units exist; the triangle then makes room for them.
    if (!unitsKnown)
    {
        each([&](CZUVIChartAxis& axis) { axis.CalcMaxLabelSize(pGM); });
        each([&](CZUVIChartAxis& axis) { axis.CalcAxisRect(plot, TRUE); });
    }
    each([&](CZUVIChartAxis& axis) { axis.CalcTitleRect(pGM, plot, outer, TRUE); });
}

// The first and last labels stand half out past the ends of their axis; a quarter of their size is
// kept free there, more where that would leave half a label past the chart's own edge.
void CZUVIChartVisualObject::ReserveEndLabels(CZUVIRect& plot)
{
    // A chart without width or height has no edge to keep off, so ReserveEnds is then told to skip
    // its edge test.
    const BOOL bounded = m_rect.Width() > 0. && m_rect.Height() > 0.;
    for (const int primary : {2, 0})
    {
        CZUVIChartAxis* pPrimary = GetChartAxis(primary);
        CZUVIChartAxis* pSecondary = GetChartAxis(primary + 1);
        // Axis 2 is paired with 3, and 0 with 1. The primary decides for the pair: if it is hidden
        // or its label position is 0, the secondary's labels reserve nothing either.
        if (pPrimary == nullptr || pPrimary->GetEffectiveLabelPosition() == 0 || !pPrimary->IsAxisVisible())
            continue;
        const CZUVISize& a = pPrimary->GetLabelSize();
        const CZUVISize b =
            pSecondary != nullptr && pSecondary->IsAxisVisible() ? pSecondary->GetLabelSize() : CZUVISize();
        if (pPrimary->IsVertical())
        {
            // Labels of a vertical axis stick out by their height, those of a horizontal one by
            // their width. The larger of both axes counts: heights of 20 and 12 give a quarter of
            // 5.
            const double quarter = std::max(a.cy, b.cy) / 4.;
            ReserveEnds(plot.top, plot.bottom, quarter, m_rect.top, m_rect.bottom, bounded);
        }
        else if (!pPrimary->IsDataBetweenTickMarks())
        {
            const double quarter = std::max(a.cx, b.cx) / 4.;
            ReserveEnds(plot.left, plot.right, quarter, m_rect.left, m_rect.right, bounded);
        }
    }
}

void CZUVIChartVisualObject::OnAfterRecalcLayout(CZUVIGraphicsManager*)
{
    // The dirty state is cleared before the owner is told, so an owner that marks the chart dirty
    // again while handling the message does not have its mark wiped out.
    SetDirty(FALSE, FALSE);
    SendToOwner(RUVO_ON_CHART_AFTER_RECALC_LAYOUT, WPARAM(GetID()), 0);
}
