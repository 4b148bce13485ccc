/*
 * Shows the series of one or more related charts as a table of entries, each a row or column of
 * cells that hold a chart name, a key or a label. CreateContent builds the entries, MeasureContent
 * sizes cells and columns, RecalcLayout places them, and DrawContent paints them under a title
 * with scroll buttons on top. Two validity flags decide how much is redone: stale entries are
 * rebuilt, a stale size is only measured again. Drawing leaves each cell's rect behind for hit
 * testing, and mouse, draw and content events go to the owner's parent as registered messages.
 */
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"

#include <oleacc.h>

#include <algorithm>

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

IMPLEMENT_DYNCREATE(CZUVIChartLegendCell, CObject)
IMPLEMENT_DYNCREATE(CZUVIChartLegendEntry, CObject)
IMPLEMENT_DYNCREATE(CZUVIChartLegendVisualObject, CZUVIBaseVisualObject)

const UINT CZUVIChartLegendVisualObject::MsgAfterDraw = ::RegisterWindowMessageW(L"RUVO_ON_CHART_LEGEND_AFTER_DRAW");
// Windows gives the same number to each caller that registers the same string, so a receiver can
// obtain these messages by registering the text; changing a string cuts off such receivers.
const UINT CZUVIChartLegendVisualObject::MsgContentCreated =
    ::RegisterWindowMessageW(L"RUVO_ON_CHART_LEGEND_CONTENT_CREATED");
const UINT CZUVIChartLegendVisualObject::MsgMouseDown = ::RegisterWindowMessageW(L"RUVO_ON_CHART_LEGEND_MOUSE_DOWN");
const UINT CZUVIChartLegendVisualObject::MsgMouseUp = ::RegisterWindowMessageW(L"RUVO_ON_CHART_LEGEND_MOUSE_UP");

ZUVIChartLegendCellFormat::ZUVIChartLegendCellFormat() : m_textFormat(kChartFontFamily, ChartFontSize(12.f)) {}

// Returns 0 when word wrap is off. The larger of the two scale ratios counts: a width of 100 at
// ratios 1.25 and 1.5 wraps at 150.
double ZUVIChartLegendCellFormat::GetWrapWidth() const
{
    if (!m_textFormat.IsWordWrap())
        return 0.;
    return m_dblMaxTextWidth * std::max(m_sizeScaleRatio.cx, m_sizeScaleRatio.cy);
}

ZUVIChartFormatLegendTable::ZUVIChartFormatLegendTable()
{
    ResetFormat();
}

// The background and content brushes are left empty on purpose: ApplyChartColors fills empty
// brushes from the chart at the next draw. The table's own scale ratio is not touched here.
void ZUVIChartFormatLegendTable::ResetFormat()
{
    m_brBackground.Empty();
    m_brContent.Empty();
    m_outline.Reset();
    m_title.ResetLabel();
    m_title.m_sizePadding = CZUVISize(3., 3.);
    m_bShowTitle = FALSE;
    m_bShowOutline = TRUE;
    m_bHorizontalGridLines = TRUE;
    m_bVerticalGridLines = TRUE;
    m_bTitleSeparator = TRUE;
    m_bEqualRowHeights = FALSE;
    m_bChartNameCells = FALSE;
    m_bWidenColumnsToTitle = TRUE;
    m_sizePadding = CZUVISize(10., 10.);
}

// The outline and the title scale their own widths and padding, so they need the ratio as well as
// the table; setting one alone would leave lines and spacing out of step.
void ZUVIChartFormatLegendTable::SetScaleRatio(const CZUVISize& ratio)
{
    m_outline.m_sizeScaleRatio = ratio;
    m_title.SetScaleRatio(ratio);
    m_sizeScaleRatio = ratio;
}

// The padding of one side, each axis by its own ratio: 10 by 10 at ratios 1.5 and 2 gives 15 by
// 20. Callers double it where both sides count.
CZUVISize ZUVIChartFormatLegendTable::GetScaledPadding() const
{
    return CZUVISize(m_sizePadding.cx * m_sizeScaleRatio.cx, m_sizePadding.cy * m_sizeScaleRatio.cy);
}

// ---------------------------------------------------------------------------------------------------
// Cell

CZUVIChartLegendCell::CZUVIChartLegendCell()
{
    Reset();
}

CZUVIChartLegendCell::CZUVIChartLegendCell(CZUVIChartVisualObject* pChart, CZUVIChartSeries* pSeries, int index,
                                           int kind)
{
    // Reset comes first because it would wipe the links set below, and UpdateFormat last because
    // it reads the series, index and kind.
    Reset();
    m_pChart = pChart;
    m_pSeries = pSeries;
    m_nIndex = index;
    m_nKind = kind;
    UpdateFormat();
}

void CZUVIChartLegendCell::Reset()
{
    m_pChart = nullptr;
    m_pSeries = nullptr;
    m_pEntry = nullptr;
    m_nIndex = -1;
    m_nKind = KindCustom;
    m_format.m_sizePadding = CZUVISize(6., 3.);
}

// The cell's own chart wins. A cell without one borrows the first chart of its legend, which it
// can reach only after AddCell has set its entry.
CZUVIChartVisualObject* CZUVIChartLegendCell::GetChart() const
{
    if (m_pChart != nullptr)
        return m_pChart;
    if (m_pEntry == nullptr || m_pEntry->GetLegend() == nullptr)
        return nullptr;
    return m_pEntry->GetLegend()->GetRelatedChart(0);
}

void CZUVIChartLegendCell::SetScaleRatio(const CZUVISize& ratio)
{
    m_format.m_sizeScaleRatio = ratio;
    m_format.m_keyLine.m_sizeScaleRatio = ratio;
    m_format.m_sizeMarkerScaleRatio = ratio;
    m_format.m_markerLine.m_sizeScaleRatio = ratio;
    // Text has a single scale factor, and the vertical ratio is the one used, while lines and
    // markers receive both ratios.
    m_format.m_textFormat.Scale(float(ratio.cy));
}

// A chart name cell also carries a series, so the kind has to be tested along with the pointer.
// Custom cells without a series take the chart's title colours.
void CZUVIChartLegendCell::UpdateFormat()
{
    if (m_pSeries != nullptr && m_nKind != KindChartName)
        UpdateSeriesFormat();
    else
        UpdateChartFormat();
}

void CZUVIChartLegendCell::UpdateSeriesFormat()
{
    // The index is checked against the present point count before the point is asked for anything.
    // If a check fails, the cell shows the series' own format instead.
    const BOOL pointEntry = m_nIndex >= 0 && m_pSeries->HasLegendPerPoint() &&
                            m_nIndex < m_pSeries->GetDataPointCount() && m_pSeries->IsDataPointInLegend(m_nIndex);
    const ZUVIChartFormatSeries* pFormat = pointEntry ? m_pSeries->GetDataPointFormat(m_nIndex)
                                                      : &static_cast<const CZUVIChartSeries*>(m_pSeries)->m_format;
    if (pFormat == nullptr)
        return;
    const ZUVIChartFormatLabel& label = m_pSeries->m_format.m_legendLabel;
    m_format.m_brKeyFill = pFormat->m_element.m_brFill;
    m_format.m_keyLine.m_brLine = pFormat->m_element.m_outline.m_brLine;
    m_format.m_keyLine.m_dblWidth = pFormat->m_element.m_outline.m_dblWidth;
    m_format.m_keyLine.m_strokeStyle = pFormat->m_element.m_outline.m_strokeStyle;
    const ZUVIChartFormatMarker& marker = pFormat->m_marker;
    m_format.m_brMarkerFill = marker.m_brFill;
    m_format.m_markerLine.m_brLine = marker.m_outline.m_brLine;
    m_format.m_markerLine.m_dblWidth = marker.m_outline.m_dblWidth;
    m_format.m_markerLine.m_strokeStyle = marker.m_outline.m_strokeStyle;
    m_format.m_nMarkerSize = marker.m_options.m_nSize;
    m_format.m_bShowMarkers = marker.m_options.m_bShown;
    m_format.m_nMarkerShape = marker.m_options.m_nShape;
    // Brushes the series leaves to the palette are the palette's here too.
    if (CZUVIChartVisualObject* pChart = GetChart())
    {
        ZUVISeriesColorRefs colors;
        // These brushes replace the ones copied above when the chart supplies colours; line
        // widths, stroke styles and the marker's size and shape stay as the format gave them.
        if (pChart->GetSeriesColors(m_pSeries, pointEntry ? m_nIndex : -1, colors) != nullptr)
        {
            m_format.m_brKeyFill = *colors.Fill;
            m_format.m_keyLine.m_brLine = *colors.Line;
            m_format.m_brMarkerFill = *colors.MarkerFill;
            m_format.m_markerLine.m_brLine = *colors.MarkerLine;
        }
    }
    m_format.m_brText = label.m_brText;
    if (m_format.m_brText.IsEmpty())
    {
        if (CZUVIChartVisualObject* pChart = GetChart())
            m_format.m_brText = pChart->GetThemeSet().GetColors().LegendEntryText;
    }
    // Only a label cell takes the label's fill, and only while its background is empty, so a
    // background set earlier survives a further UpdateFormat.
    if (m_nKind == KindLabel && m_format.m_brBackground.IsEmpty())
        m_format.m_brBackground = label.m_brFill;
    m_format.m_textFormat = label.m_textFormat;
    m_format.m_dblMaxTextWidth = label.m_dblMaxWidth;
    // Key and custom cells stop here, which leaves a custom cell's own text untouched.
    if (m_nKind != KindLabel)
        return;
    m_strText.Empty();
    if (pointEntry)
        m_pSeries->GetDataPointLegendLabel(m_nIndex, m_strText);
    // A point without a legend text of its own is listed under the series' name, as is an entry
    // for a whole series.
    if (m_strText.IsEmpty())
        m_strText = m_pSeries->GetName();
}

void CZUVIChartLegendCell::UpdateChartFormat()
{
    CZUVIChartVisualObject* pChart = GetChart();
    if (pChart == nullptr)
        return;
    if (m_nKind == KindChartName)
        m_strText = pChart->m_strTitle;
    // The text brush decides for both colours: a cell that already has one keeps its background
    // too, even an empty one.
    if (m_format.m_brText.IsEmpty())
    {
        const CZUVIChartThemeColors& theme = pChart->GetThemeSet().GetColors();
        const ZUVIChartFormatLabel& title = pChart->m_formatTitle;
        m_format.m_brText = title.m_brText.IsEmpty() ? theme.TitleText : title.m_brText;
        m_format.m_brBackground = title.m_brFill.IsEmpty() ? theme.TitleFill : title.m_brFill;
    }
    // Chart name cells come with a series and use its legend label font and maximum width, so that
    // they match the label next to them.
    if (m_pSeries != nullptr)
    {
        m_format.m_textFormat = m_pSeries->m_format.m_legendLabel.m_textFormat;
        m_format.m_dblMaxTextWidth = m_pSeries->m_format.m_legendLabel.m_dblMaxWidth;
    }
}

// Adds scaled padding on both sides of the content: text of 50 by 12 with padding 6 by 3 at ratio
// 1 makes a cell of 62 by 18. The bare content size is kept apart in m_sizeContent, because
// LayoutCells may stretch m_size later and OnDraw still has to align the content inside it.
CZUVISize CZUVIChartLegendCell::CalcSize(CZUVIGraphicsManager* pGM)
{
    CZUVIChartVisualObject* pChart = GetChart();
    CZUVISize content;
    if (m_nKind == KindCustom)
        content = CalcTextSize(pGM);
    else if (pChart != nullptr && m_nKind == KindKey)
        content = pChart->OnCalcLegendObjectKeySize(m_pSeries, m_format);
    else if (pChart != nullptr && (m_nKind == KindLabel || m_nKind == KindChartName))
        content = pChart->OnCalcLegendObjectTextSize(pGM, m_strText, m_format);
    m_sizeContent = content;
    const CZUVISize& padding = m_format.m_sizePadding;
    const CZUVISize& ratio = m_format.m_sizeScaleRatio;
    m_size = CZUVISize(content.cx + 2. * padding.cx * ratio.cx, content.cy + 2. * padding.cy * ratio.cy);
    return m_size;
}

CZUVISize CZUVIChartLegendCell::CalcTextSize(CZUVIGraphicsManager* pGM)
{
    if (pGM == nullptr || m_strText.IsEmpty())
        return CZUVISize();
    return pGM->GetTextSize(m_strText, m_format.m_textFormat, m_format.GetWrapWidth());
}

// ---------------------------------------------------------------------------------------------------
// Entry

void CZUVIChartLegendEntry::SetScaleRatio(const CZUVISize& ratio)
{
    for (const auto& pCell : m_cells)
        pCell->SetScaleRatio(ratio);
}

void CZUVIChartLegendEntry::AddCell(CZUVIChartLegendCell* pCell)
{
    m_cells.emplace_back(pCell);
    // The back link has to be set before UpdateFormat below, which finds the chart through the
    // entry.
    pCell->m_pEntry = this;
    // Only now can a custom cell reach the legend's first chart.
    if (pCell->m_nKind == CZUVIChartLegendCell::KindCustom)
        pCell->UpdateFormat();
}

// Widths add up and the tallest cell sets the height: cells of 20 by 10 and 80 by 14 make an entry
// of 100 by 14. Columns and equal heights are applied later by the legend.
CZUVISize CZUVIChartLegendEntry::CalcSize(CZUVIGraphicsManager* pGM)
{
    if (pGM == nullptr)
        return CZUVISize();
    CZUVISize size;
    for (const auto& pCell : m_cells)
    {
        const CZUVISize cell = pCell->CalcSize(pGM);
        size.cx += cell.cx;
        size.cy = std::max(size.cy, cell.cy);
    }
    m_size = size;
    return size;
}

// An index outside the row gives 0, so rows with fewer cells can be asked about any column.
double CZUVIChartLegendEntry::GetCellWidth(int index) const
{
    return index >= 0 && index < GetCellCount() ? m_cells[size_t(index)]->m_size.cx : 0.;
}

// Stretches the cells to the row after the legend has settled column widths and row height, then
// sums the entry's width again. With columns of 20, 80 and 50, the second cell of a two-cell row
// becomes 130 wide. In a horizontal legend the cells keep their measured widths and only take the
// common height.
void CZUVIChartLegendEntry::LayoutCells()
{
    const BOOL vertical = m_pLegend == nullptr || m_pLegend->IsVertical();
    m_size.cx = 0.;
    for (int i = 0; i < GetCellCount(); ++i)
    {
        CZUVIChartLegendCell& cell = *m_cells[size_t(i)];
        if (vertical && m_pLegend != nullptr)
        {
            cell.m_size.cx = m_pLegend->GetColumnWidth(i);
            // A short row's last cell spans the columns left over.
            if (i == GetCellCount() - 1)
                for (int column = i + 1; column < m_pLegend->GetColumnCount(); ++column)
                    cell.m_size.cx += m_pLegend->GetColumnWidth(column);
        }
        cell.m_size.cy = m_size.cy;
        m_size.cx += cell.m_size.cx;
    }
}

// ---------------------------------------------------------------------------------------------------
// Legend

CZUVIChartLegendVisualObject::CZUVIChartLegendVisualObject() = default;

CZUVIChartLegendVisualObject::~CZUVIChartLegendVisualObject()
{
    // Charts keep a link back to the legend, so each is told to drop it before this object is
    // gone.
    for (CZUVIChartVisualObject* pChart : m_charts)
        pChart->RemoveRelatedLegend(this);
    m_charts.clear();
    RemoveAllEntries();
}

void CZUVIChartLegendVisualObject::AddRelatedChart(CZUVIChartVisualObject* pChart, BOOL bRedraw)
{
    // A chart already in the list is ignored; a second listing would show its series twice.
    if (pChart == nullptr || std::find(m_charts.begin(), m_charts.end(), pChart) != m_charts.end())
        return;
    m_charts.push_back(pChart);
    // The chart is in the list before it is told, so a call back into this method would find it
    // and return.
    pChart->AddRelatedLegend(this);
    InvalidateContent(bRedraw);
}

// A null or unknown chart is not found and gives FALSE with nothing changed. The list entry goes
// first, so a call back from the chart ends at the same test.
BOOL CZUVIChartLegendVisualObject::RemoveRelatedChart(CZUVIChartVisualObject* pChart, BOOL bRedraw)
{
    const auto it = std::find(m_charts.begin(), m_charts.end(), pChart);
    if (it == m_charts.end())
        return FALSE;
    m_charts.erase(it);
    pChart->RemoveRelatedLegend(this);
    // The cells point at the chart and its series, which may be going away.
    RemoveAllEntries();
    InvalidateContent(bRedraw);
    return TRUE;
}

CZUVIChartVisualObject* CZUVIChartLegendVisualObject::GetRelatedChart(int index) const
{
    return index >= 0 && index < GetRelatedChartCount() ? m_charts[size_t(index)] : nullptr;
}

// For changes in what the legend lists: the entries are rebuilt at the next measuring. During a
// draw no redraw is requested, since one is already running.
void CZUVIChartLegendVisualObject::InvalidateContent(BOOL bRedraw)
{
    m_bEntriesValid = FALSE;
    m_bSizeValid = FALSE;
    SetDirty(TRUE, bRedraw && !m_bInDraw);
}

// For changes in how the same entries are arranged: cells and their formats are kept, and only
// sizes and positions are worked out again.
void CZUVIChartLegendVisualObject::InvalidateSize(BOOL bRedraw)
{
    m_bSizeValid = FALSE;
    SetDirty(TRUE, bRedraw && !m_bInDraw);
}

void CZUVIChartLegendVisualObject::SetVertical(BOOL vertical, BOOL bRedraw)
{
    m_bVertical = vertical;
    InvalidateSize(bRedraw);
}

void CZUVIChartLegendVisualObject::SetTitle(const CString& title, BOOL bRedraw)
{
    m_strTitle = title;
    InvalidateSize(bRedraw);
}

void CZUVIChartLegendVisualObject::SetAlignment(int horizontal, int vertical, BOOL bRedraw)
{
    m_nHorzAlign = horizontal;
    m_nVertAlign = vertical;
    InvalidateSize(bRedraw);
}

void CZUVIChartLegendVisualObject::SetCustomCellClass(CRuntimeClass* pClass, BOOL bRedraw)
{
    // A class whose objects are not cells would hand out objects the legend cannot use.
    m_pCellClass = pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIChartLegendCell)) ? pClass : nullptr;
    // Existing cells are of the former class, so they must be rebuilt rather than just measured. A
    // null or unsuitable class brings back the standard cells.
    InvalidateContent(bRedraw);
}

void CZUVIChartLegendVisualObject::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    // Content position, title widening and scroll buttons depend on the rect. The size is marked
    // stale before the base class may redraw, and without a redraw of its own.
    InvalidateSize(FALSE);
    CZUVIBaseVisualObject::SetRect(rect, bRedraw);
}

// Leaves m_bEntriesValid alone, so a caller that wants the entries back must also invalidate the
// content, as RemoveRelatedChart does.
void CZUVIChartLegendVisualObject::RemoveAllEntries()
{
    m_entries.clear();
}

CZUVIChartLegendCell* CZUVIChartLegendVisualObject::CreateCell(CZUVIChartVisualObject* pChart,
                                                               CZUVIChartSeries* pSeries, int index, int kind)
{
    if (m_pCellClass == nullptr)
        return new CZUVIChartLegendCell(pChart, pSeries, index, kind);
    // The runtime class creates objects without arguments, so the links are filled in here and
    // UpdateFormat follows once they are set. The cast relies on the class check in
    // SetCustomCellClass.
    auto* pCell = static_cast<CZUVIChartLegendCell*>(m_pCellClass->CreateObject());
    pCell->m_pChart = pChart;
    pCell->m_pSeries = pSeries;
    pCell->m_nIndex = index;
    pCell->m_nKind = kind;
    pCell->UpdateFormat();
    return pCell;
}

CZUVIChartLegendEntry* CZUVIChartLegendVisualObject::CreateEntry()
{
    return new CZUVIChartLegendEntry(this);
}

// The order of the AddCell calls fixes the columns: an optional chart name, then key, then label.
// It must be the same for each entry, as column widths are shared by cell index.
void CZUVIChartLegendVisualObject::AddEntry(CZUVIChartVisualObject* pChart, CZUVIChartSeries* pSeries, int index)
{
    CZUVIChartLegendCell* pName =
        m_format.m_bChartNameCells ? CreateCell(pChart, pSeries, -1, CZUVIChartLegendCell::KindChartName) : nullptr;
    CZUVIChartLegendCell* pKey = CreateCell(pChart, pSeries, index, CZUVIChartLegendCell::KindKey);
    CZUVIChartLegendCell* pLabel = CreateCell(pChart, pSeries, index, CZUVIChartLegendCell::KindLabel);
    CZUVIChartLegendEntry* pEntry = CreateEntry();
    if (pName != nullptr)
        pEntry->AddCell(pName);
    pEntry->AddCell(pKey);
    pEntry->AddCell(pLabel);
    m_entries.emplace_back(pEntry);
}

void CZUVIChartLegendVisualObject::CreateContent()
{
    RemoveAllEntries();
    for (CZUVIChartVisualObject* pChart : m_charts)
    {
        for (int i = 0; i < pChart->GetSeriesCount(TRUE); ++i)
        {
            CZUVIChartSeries* pSeries = pChart->GetSeries(i, FALSE);
            if (pSeries == nullptr || !pSeries->IsShownInLegend())
                continue;
            // A series that lists its points gets one entry for each listed point and none for
            // itself, so without listed points it does not appear.
            if (!pSeries->HasLegendPerPoint())
            {
                AddEntry(pChart, pSeries, -1);
                continue;
            }
            for (int j = 0; j < pSeries->GetDataPointCount(); ++j)
                if (pSeries->IsDataPointInLegend(j))
                    AddEntry(pChart, pSeries, j);
        }
    }
    // New cells start with unscaled formats, so the current ratio is applied before anything
    // measures them. This call also marks the size stale.
    OnScaleRatioChanged(GetScaleRatio());
    m_bEntriesValid = TRUE;
    // The owner is told later through NotifyContentCreated, since this runs in the middle of
    // measuring, when sizes are not yet known.
    m_bContentCreatedUntold = TRUE;
}

void CZUVIChartLegendVisualObject::NotifyContentCreated()
{
    if (!m_bContentCreatedUntold)
        return;
    // Cleared before the call, so a handler that measures or draws the legend does not set off the
    // same message again.
    m_bContentCreatedUntold = FALSE;
    OnContentCreated();
}

// Reads the ratio from the object instead of the argument, which lets CreateContent use it for new
// cells. The table format is rescaled only on a real change, but the entries each time, since they
// may have just been created.
void CZUVIChartLegendVisualObject::OnScaleRatioChanged(const CZUVISize&)
{
    const CZUVISize& ratio = GetScaleRatio();
    if (!(m_format.m_sizeScaleRatio == ratio))
        m_format.SetScaleRatio(ratio);
    for (const auto& pEntry : m_entries)
        pEntry->SetScaleRatio(ratio);
    InvalidateSize(FALSE);
}

double CZUVIChartLegendVisualObject::GetColumnWidth(int index) const
{
    return index >= 0 && index < int(m_columnWidths.size()) ? m_columnWidths[size_t(index)] : 0.;
}

CZUVISize CZUVIChartLegendVisualObject::CalcContentSize(CZUVIGraphicsManager* pGM)
{
    // Set first: the layout below asks for the legend size and must not come back here.
    m_bSizeValid = TRUE;
    std::unique_ptr<CZUVIGraphicsManager> pOwnGM;
    CDC dc;
    if (pGM == nullptr)
    {
        // GDI measures texts as the other back-ends do, and is the cheapest to make.
        pOwnGM.reset(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, TRUE));
        if (pOwnGM == nullptr || !dc.CreateCompatibleDC(nullptr))
            return CZUVISize();
        // Without a manager from the caller, texts are measured on a memory DC that lives only for
        // this call; nothing is painted on it.
        pOwnGM->BindDC(&dc, CRect());
        pGM = pOwnGM.get();
    }
    const CZUVISize content = MeasureContent(pGM);
    // The DC was declared after the manager and so is destroyed before it. Unbinding here keeps
    // the manager from holding a dead DC.
    if (pOwnGM != nullptr)
        pOwnGM->BindDCEx(nullptr, FALSE);
    return content;
}

CZUVISize CZUVIChartLegendVisualObject::MeasureContent(CZUVIGraphicsManager* pGM)
{
    if (!m_bEntriesValid)
        CreateContent();
    m_sizeTitle = CZUVISize();
    // Widths are rebuilt from nothing, because they only grow in the loop below and a removed long
    // label would otherwise keep its column wide.
    m_columnWidths.clear();
    m_dblMaxEntryHeight = 0.;
    for (const auto& pEntry : m_entries)
    {
        const CZUVISize size = pEntry->CalcSize(pGM);
        m_dblMaxEntryHeight = std::max(m_dblMaxEntryHeight, size.cy);
        if (!m_bVertical)
            continue;
        if (m_columnWidths.size() < size_t(pEntry->GetCellCount()))
            m_columnWidths.resize(size_t(pEntry->GetCellCount()), 0.);
        // A column is as wide as its widest cell. Rows of 20 + 80 and 30 + 60 give columns of 30
        // and 80, so the table is 110 wide although no single row measures more than 100.
        for (int i = 0; i < pEntry->GetCellCount(); ++i)
            m_columnWidths[size_t(i)] = std::max(m_columnWidths[size_t(i)], pEntry->GetCellWidth(i));
    }
    RecalcLayout(pGM);
    CZUVISize content = SumEntries();
    if (m_format.m_bShowTitle && !m_strTitle.IsEmpty())
    {
        // The title adds its height to the entries, but its width counts only where it is greater
        // than theirs.
        m_sizeTitle = CalcTitleSize(pGM);
        content.cx = std::max(content.cx, m_sizeTitle.cx);
        content.cy += m_sizeTitle.cy;
        WidenColumnsToTitle(content);
    }
    m_sizeContent = content;
    return content;
}

// A vertical legend sums row heights and column widths; a horizontal one sums entry widths and
// takes the tallest entry as its height.
CZUVISize CZUVIChartLegendVisualObject::SumEntries() const
{
    CZUVISize sum;
    if (m_bVertical)
    {
        for (const auto& pEntry : m_entries)
            sum.cy += pEntry->GetSize().cy;
        for (const double width : m_columnWidths)
            sum.cx += width;
        return sum;
    }
    for (const auto& pEntry : m_entries)
        sum.cx += pEntry->GetSize().cx;
    sum.cy = m_dblMaxEntryHeight;
    return sum;
}

void CZUVIChartLegendVisualObject::WidenColumnsToTitle(CZUVISize& content)
{
    double columns = 0.;
    for (const double width : m_columnWidths)
        columns += width;
    // Nothing is widened when the columns already hold the title; content.cx then keeps the
    // maximum the caller worked out.
    if (!m_bVertical || m_columnWidths.empty() || m_sizeTitle.cx <= columns)
        return;
    const double room = m_rect.Width() - 2. * m_format.GetScaledPadding().cx;
    // Room is the legend rect without its padding. A title wider than that stretches the columns
    // only if the format allows it; a title that fits the room stretches them in either case.
    if (m_sizeTitle.cx > room && !m_format.m_bWidenColumnsToTitle)
    {
        // The title will be clipped.
        content.cx = columns;
        return;
    }
    // The shortage is shared equally: columns of 40 and 60 under a title of 130 each gain 15 and
    // become 55 and 75.
    const double extra = (m_sizeTitle.cx - columns) / double(m_columnWidths.size());
    for (double& width : m_columnWidths)
        width += extra;
    content.cx = m_sizeTitle.cx;
}

CZUVISize CZUVIChartLegendVisualObject::CalcTitleSize(CZUVIGraphicsManager* pGM)
{
    if (pGM == nullptr || m_strTitle.IsEmpty() || !m_format.m_bShowTitle)
        return CZUVISize();
    ZUVIChartFormatLabel& title = m_format.m_title;
    CZUVIChartVisualObject* pChart = GetRelatedChart(0);
    // With a chart at hand the text goes through its OnGetTextSize, so that the chart's way of
    // measuring applies; the graphics manager is the fallback for a legend without charts.
    const CZUVISize text = pChart != nullptr
                               ? pChart->OnGetTextSize(pGM, m_strTitle, title.m_textFormat, title.GetWrapWidth())
                               : pGM->GetTextSize(m_strTitle, title.m_textFormat, title.GetWrapWidth());
    const CZUVISize padding = title.GetScaledPadding();
    return CZUVISize(text.cx + 2. * padding.cx, text.cy + 2. * padding.cy);
}

// Measures only when entries or size are stale, so repeated calls during layout and drawing are
// cheap. A legend without charts has size zero, even when padding is asked for.
CZUVISize CZUVIChartLegendVisualObject::GetLegendSize(BOOL withPadding, CZUVIGraphicsManager* pGM)
{
    if (m_charts.empty())
    {
        m_sizeContent = CZUVISize();
        return m_sizeContent;
    }
    const BOOL bMeasured = !m_bEntriesValid || !m_bSizeValid;
    if (bMeasured)
        m_sizeContent = CalcContentSize(pGM);
    // Copied before the owner is told, because its handler may call back into the legend and
    // change the member.
    const CZUVISize content = m_sizeContent;
    // A draw tells the owner when it has ended; a measuring of its own tells it once it is done.
    if (bMeasured && !m_bInDraw)
        NotifyContentCreated();
    if (!withPadding)
        return content;
    const CZUVISize padding = m_format.GetScaledPadding();
    return CZUVISize(content.cx + 2. * padding.cx, content.cy + 2. * padding.cy);
}

void CZUVIChartLegendVisualObject::AdjustContentRect(CZUVIGraphicsManager* pGM)
{
    const CZUVISize content = GetLegendSize(FALSE, pGM);
    // An override that returns nonzero has set the content rect itself, and the padding and
    // alignment below are skipped.
    if (OnAdjustContentRect(content, m_rect, m_rectContent))
        return;
    const CZUVISize padding = m_format.GetScaledPadding();
    CZUVIRect& rect = m_rectContent;
    rect = CZUVIRect(m_rect.left + padding.cx, m_rect.top + padding.cy, m_rect.right - padding.cx,
                     m_rect.bottom - padding.cy);
    // Content smaller than the room is aligned: with room from 10 to 190 and content 100 wide,
    // centring gives 50 to 150 and right alignment 90 to 190. Larger content leaves the rect at
    // the full room, and CalcRect reads that difference as the need to scroll.
    if (content.cx < rect.Width())
    {
        if (m_nHorzAlign == 1)
            rect.left = (rect.left + rect.right) / 2. - content.cx / 2.;
        else if (m_nHorzAlign == 2)
            rect.left = rect.right - content.cx;
        rect.right = rect.left + content.cx;
    }
    if (content.cy < rect.Height())
    {
        if (m_nVertAlign == 1)
            rect.top = (rect.top + rect.bottom) / 2. - content.cy / 2.;
        else if (m_nVertAlign == 2)
            rect.top = rect.bottom - content.cy;
        rect.bottom = rect.top + content.cy;
    }
}

// Places entries one after another from below the title, as if not scrolled; GetScrolledEntryRect
// adds the scroll offset when drawing.
void CZUVIChartLegendVisualObject::RecalcLayout(CZUVIGraphicsManager* pGM)
{
    AdjustContentRect(pGM);
    double x = m_rectContent.left, y = m_rectContent.top + m_sizeTitle.cy;
    for (const auto& pEntry : m_entries)
    {
        // Entries side by side always share one height, rows only on request. It has to be set
        // before LayoutCells, which copies the entry's height to its cells.
        if (m_format.m_bEqualRowHeights || !m_bVertical)
            pEntry->m_size.cy = m_dblMaxEntryHeight;
        pEntry->m_ptPosition = CZUVIPoint(x, y);
        if (m_bVertical)
            y += pEntry->m_size.cy;
        else
            x += pEntry->m_size.cx;
        pEntry->LayoutCells();
    }
}

void CZUVIChartLegendVisualObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    // The flag stops a draw from starting inside another one. It also makes the invalidating
    // methods hold back redraws and GetLegendSize hold back its message.
    if (m_bInDraw || pGM == nullptr)
        return;
    m_bInDraw = TRUE;
    // With bit 1 unset nothing is painted, but the owner still gets the after-draw message.
    if ((drawFlags & 1) == 0)
        OnAfterDraw(pGM, drawFlags);
    else if (m_charts.empty())
    {
        CZUVIBrush white(CZUVIColor(1., 1., 1., 1.), 1.);
        pGM->FillRectangle(m_rect, white);
    }
    else if (DrawContent(pGM))
        OnAfterDraw(pGM, drawFlags);
    m_bInDraw = FALSE;
    // Sent after the flag is cleared, so a handler that changes the legend can have it redrawn.
    NotifyContentCreated();
}

BOOL CZUVIChartLegendVisualObject::DrawContent(CZUVIGraphicsManager* pGM)
{
    const CZUVISize content = GetLegendSize(FALSE, pGM);
    // An empty legend paints nothing, not even its background, and FALSE keeps the after-draw
    // message from being sent.
    if (content.cx == 0. || content.cy == 0.)
        return FALSE;
    // The order matters: the buttons need the content rect from the layout, and clamping then
    // hides the button that has nowhere left to scroll.
    if (IsDirty())
    {
        RecalcLayout(pGM);
        CalcScrollButtons(pGM);
        ClampScrollOffset(pGM);
    }
    SetDirty(FALSE, FALSE);
    // Brushes still empty take the chart's colours now, before the first fill uses them. The
    // caller has made sure that there is a chart.
    ApplyChartColors(FALSE, m_charts.front());
    OnFillBackground(pGM, m_rect);
    const CZUVIRect& rect = m_rectContent;
    if (rect.Width() <= 0. || rect.Height() <= 0.)
        return TRUE;
    OnFillContentBackground(pGM, rect);
    const CZUVIRect title(rect.left, rect.top, rect.right, rect.top + m_sizeTitle.cy);
    OnDrawTitle(pGM, title);
    // Entries scrolled away must not show over the title or outside the content.
    pGM->SetClipRect(CZUVIRect(rect.left, title.bottom, rect.right, rect.bottom), 5);
    OnDrawEntries(pGM);
    OnDrawGridLines(pGM);
    // Released before the separator and outline, which lie on the edge of the clipped area and
    // would lose part of their width. The buttons come last so that they cover the entries.
    pGM->ReleaseClipArea();
    OnDrawTitleSeparator(pGM, title);
    OnDrawOutline(pGM, rect);
    m_btnBack.OnDraw(pGM, *this);
    m_btnForward.OnDraw(pGM, *this);
    return TRUE;
}

void CZUVIChartLegendVisualObject::OnFillBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!m_format.m_brBackground.IsEmpty())
        pGM->FillRectangle(rect, m_format.m_brBackground);
}

void CZUVIChartLegendVisualObject::OnFillContentBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!m_format.m_brContent.IsEmpty())
        pGM->FillRectangle(rect, m_format.m_brContent);
}

void CZUVIChartLegendVisualObject::OnDrawTitle(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!m_format.m_bShowTitle)
        return;
    ZUVIChartFormatLabel& title = m_format.m_title;
    if (!title.m_brFill.IsEmpty())
        pGM->FillRectangle(rect, title.m_brFill);
    const CZUVISize padding = title.GetScaledPadding();
    // The title is clipped to its padded inside, since it may be wider than the columns when these
    // are not widened for it. The fill above covers the whole band.
    pGM->SetClipRect(
        CZUVIRect(rect.left + padding.cx, rect.top + padding.cy, rect.right - padding.cx, rect.bottom - padding.cy), 5);
    pGM->DrawText(m_strTitle, rect, title.m_textFormat, title.m_brText);
    pGM->ReleaseClipArea();
}

void CZUVIChartLegendVisualObject::OnDrawOutline(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    ZUVIChartFormatLine& outline = m_format.m_outline;
    if (m_format.m_bShowOutline)
        pGM->DrawRectangle(rect, outline.m_brLine, outline.GetScaledWidth(), &outline.m_strokeStyle);
}

void CZUVIChartLegendVisualObject::OnDrawTitleSeparator(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    ZUVIChartFormatLine& outline = m_format.m_outline;
    // Drawn in the outline's style but under its own switch, so it can appear without the outline.
    if (m_format.m_bTitleSeparator && m_format.m_bShowTitle)
        pGM->DrawLine(CZUVIPoint(rect.left, rect.bottom), CZUVIPoint(rect.right, rect.bottom), outline.m_brLine,
                      outline.GetScaledWidth(), &outline.m_strokeStyle);
}

// The offset is zero or negative once clamped: at -30 a row laid out at y 50 is drawn at y 20. It
// moves entries along the legend's direction only.
CZUVIRect CZUVIChartLegendVisualObject::GetScrolledEntryRect(const CZUVIChartLegendEntry& entry) const
{
    CZUVIRect rect(entry.m_ptPosition.x, entry.m_ptPosition.y, entry.m_ptPosition.x + entry.GetSize().cx,
                   entry.m_ptPosition.y + entry.GetSize().cy);
    if (m_bVertical)
    {
        rect.top += m_dblScrollOffset;
        rect.bottom += m_dblScrollOffset;
    }
    else
    {
        rect.left += m_dblScrollOffset;
        rect.right += m_dblScrollOffset;
    }
    return rect;
}

void CZUVIChartLegendVisualObject::OnDrawEntries(CZUVIGraphicsManager* pGM)
{
    for (const auto& pEntry : m_entries)
        pEntry->OnDraw(pGM, GetScrolledEntryRect(*pEntry));
}

void CZUVIChartLegendVisualObject::OnDrawGridLines(CZUVIGraphicsManager* pGM)
{
    for (const auto& pEntry : m_entries)
        pEntry->OnDrawGridLines(pGM, GetScrolledEntryRect(*pEntry));
}

void CZUVIChartLegendEntry::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (pGM == nullptr || m_pLegend == nullptr)
        return;
    double left = rect.left;
    for (int i = 0; i < GetCellCount(); ++i)
    {
        CZUVIChartLegendCell& cell = *m_cells[size_t(i)];
        cell.OnDraw(pGM, CZUVIRect(left, rect.top, left + cell.m_size.cx, rect.top + cell.m_size.cy));
        // A vertical legend steps by column width, which keeps cells of the same index aligned
        // from row to row.
        left += m_pLegend->IsVertical() ? m_pLegend->GetColumnWidth(i) : cell.m_size.cx;
    }
}

void CZUVIChartLegendEntry::OnDrawGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (pGM == nullptr || m_pLegend == nullptr)
        return;
    ZUVIChartFormatLegendTable& format = m_pLegend->m_format;
    ZUVIChartFormatLine& line = format.m_outline;
    const double width = line.GetScaledWidth();
    // Horizontal entries are parted by one line at their right edge; their cells get no lines
    // between them.
    if (!m_pLegend->IsVertical())
    {
        if (format.m_bVerticalGridLines)
            pGM->DrawLineCoords(rect.right, rect.top, rect.right, rect.bottom, line.m_brLine, width,
                                &line.m_strokeStyle);
        return;
    }
    if (format.m_bVerticalGridLines)
    {
        double x = rect.left;
        // Stops before the last cell, whose right side is the table's edge. This also leaves a
        // short row's spanning cell undivided.
        for (int i = 0; i + 1 < GetCellCount(); ++i)
        {
            const CZUVIChartLegendCell& cell = *m_cells[size_t(i)];
            pGM->DrawLineCoords(x + cell.m_size.cx, rect.top, x + cell.m_size.cx, rect.top + cell.m_size.cy,
                                line.m_brLine, width, &line.m_strokeStyle);
            x += m_pLegend->GetColumnWidth(i);
        }
    }
    if (format.m_bHorizontalGridLines)
        pGM->DrawLineCoords(rect.left, rect.bottom, rect.right, rect.bottom, line.m_brLine, width, &line.m_strokeStyle);
}

void CZUVIChartLegendCell::OnFillBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!m_format.m_brBackground.IsEmpty())
        pGM->FillRectangle(rect, m_format.m_brBackground);
}

void CZUVIChartLegendCell::OnDrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!m_strText.IsEmpty())
        pGM->DrawText(m_strText, rect, m_format.m_textFormat, m_format.m_brText);
}

void CZUVIChartLegendCell::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    OnFillBackground(pGM, rect);
    const CZUVISize padding(m_format.m_sizePadding.cx * m_format.m_sizeScaleRatio.cx,
                            m_format.m_sizePadding.cy * m_format.m_sizeScaleRatio.cy);
    const CZUVIRect inner(rect.left + padding.cx, rect.top + padding.cy, rect.right - padding.cx,
                          rect.bottom - padding.cy);
    // Alignment 0 is left, 1 is right and other values centre. Content 40 wide between 10 and 110
    // starts at 10, 70 or 40. Vertically it is always centred.
    double left = (inner.left + inner.right - m_sizeContent.cx) / 2.;
    if (m_format.m_nContentAlignment == 0)
        left = inner.left;
    else if (m_format.m_nContentAlignment == 1)
        left = inner.right - m_sizeContent.cx;
    const double top = (inner.top + inner.bottom - m_sizeContent.cy) / 2.;
    const CZUVIRect content(left, top, left + m_sizeContent.cx, top + m_sizeContent.cy);
    // Keys, labels and chart names are the chart's to draw (keys through the series' renderer).
    CZUVIChartVisualObject* pChart = GetChart();
    if (m_nKind == KindCustom)
        OnDrawText(pGM, content);
    else if (pChart != nullptr && m_nKind == KindKey)
        pChart->OnDrawLegendObjectKey(pGM, content, m_format, m_pSeries);
    else if (pChart != nullptr)
        pChart->OnDrawLegendObjectText(pGM, m_strText, content, m_format);
    // Kept for HitTestCell: this is the full cell rect with scrolling applied, so hits match what
    // was last drawn.
    m_rectDrawn = rect;
}

void CZUVILegendScrollButton::OnDraw(CZUVIGraphicsManager* pGM, CZUVIChartLegendVisualObject& legend)
{
    // A printed legend shows all it can without buttons to press.
    if (legend.IsPrinting() || m_rect.IsRectEmpty())
        return;
    // A dark title colour is lightened so that the arrow, in the content colour, stands out.
    CZUVIBrush face = legend.m_format.m_title.m_brText;
    if (face.GetColor().IsDark())
        face.MakeLighter(.4);
    CZUVIBrush frame = face;
    frame.MakeDarker(.15);
    CZUVIBrush arrow = legend.m_format.m_brContent;
    pGM->FillRectangle(m_rect, face);
    pGM->DrawRectangle(m_rect, frame, 1.);
    CZUVIPointsArray corners;
    GetArrowCorners(legend.GetScaleRatio(), legend.IsVertical(), corners);
    CZUVIPolygonGeometry triangle(corners, 1, 0);
    pGM->FillGeometry(triangle, arrow);
}

// The tip and the base keep 5 scaled units from the edges along the arrow and 3 across it. In a 20
// by 20 rect at ratio 1, the vertical back arrow has its tip at (10, 5) and its base from (3, 15)
// to (17, 15).
void CZUVILegendScrollButton::GetArrowCorners(const CZUVISize& ratio, BOOL vertical, CZUVIPointsArray& corners) const
{
    const CZUVIRect& r = m_rect;
    const double sx = ratio.cx, sy = ratio.cy;
    const double midX = (r.left + r.right) / 2., midY = (r.top + r.bottom) / 2.;
    if (vertical)
    {
        // The tip points up for the back button and down for the forward one; the base lies opposite.
        const double tip = m_bBack ? r.top + 5. * sy : r.bottom - 5. * sy;
        const double base = m_bBack ? r.bottom - 5. * sy : r.top + 5. * sy;
        corners.Add(CZUVIPoint(midX, tip));
        corners.Add(CZUVIPoint(r.left + 3. * sx, base));
        corners.Add(CZUVIPoint(r.right - 3. * sx, base));
        return;
    }
    const double tip = m_bBack ? r.left + 5. * sx : r.right - 5. * sx;
    const double base = m_bBack ? r.right - 5. * sx : r.left + 5. * sx;
    corners.Add(CZUVIPoint(tip, midY));
    corners.Add(CZUVIPoint(base, r.top + 3. * sy));
    corners.Add(CZUVIPoint(base, r.bottom - 3. * sy));
}

void CZUVILegendScrollButton::CalcRect(CZUVIGraphicsManager* pGM, CZUVIChartLegendVisualObject& legend)
{
    const CZUVISize content = legend.GetLegendSize(FALSE, pGM);
    const CZUVISize& ratio = legend.GetScaleRatio();
    const double w = kSize * ratio.cx, h = kSize * ratio.cy;
    const CZUVIRect& rect = legend.GetContentRect();
    const ZUVIChartFormatLegendTable& format = legend.m_format;
    const double title = legend.GetTitleSize().cy;
    // Emptied first, so a button whose content fits stays empty; an empty rect is what hides a
    // button and keeps it from being hit.
    m_rect = CZUVIRect();
    if (legend.IsVertical() && content.cy > rect.Height())
    {
        // The back button sits below whichever line borders it, the title separator or the top
        // outline, and moves down by half that line's width.
        const BOOL line = title > 0. ? format.m_bTitleSeparator : format.m_bShowOutline;
        const double top = rect.top + title + (line ? format.m_outline.m_dblWidth / 2. : 0.);
        m_rect = m_bBack ? CZUVIRect(rect.right - w, top, rect.right, top + h)
                         : CZUVIRect(rect.right - w, rect.bottom - h, rect.right, rect.bottom);
    }
    else if (!legend.IsVertical() && content.cx > rect.Width())
        m_rect = m_bBack ? CZUVIRect(rect.left, rect.bottom - h, rect.left + w, rect.bottom)
                         : CZUVIRect(rect.right - w, rect.bottom - h, rect.right, rect.bottom);
}

// With both buttons empty the content fits, so an old offset is dropped; otherwise the entries
// could stay shifted with no button to bring them back.
void CZUVIChartLegendVisualObject::CalcScrollButtons(CZUVIGraphicsManager* pGM)
{
    m_btnBack.CalcRect(pGM, *this);
    m_btnForward.CalcRect(pGM, *this);
    if (m_btnBack.m_rect.IsRectEmpty() && m_btnForward.m_rect.IsRectEmpty())
        m_dblScrollOffset = 0.;
}

void CZUVIChartLegendVisualObject::ClampScrollOffset(CZUVIGraphicsManager* pGM)
{
    m_dblScrollOffset = std::min(m_dblScrollOffset, 0.);
    const CZUVISize content = GetLegendSize(FALSE, pGM);
    if (m_dblScrollOffset < 0.)
    {
        // The limit brings the end of the content to the end of the view: 300 units in a view of
        // 200 give -100. An offset of -150 is pulled back to -100, and from there on the forward
        // button is hidden.
        const double limit = m_bVertical ? m_rectContent.Height() - content.cy : m_rectContent.Width() - content.cx;
        if (m_dblScrollOffset <= limit)
        {
            m_dblScrollOffset = limit;
            m_btnForward.m_rect = CZUVIRect();
        }
    }
    // At the start there is nothing to go back to, so the back button is hidden.
    if (m_dblScrollOffset == 0.)
        m_btnBack.m_rect = CZUVIRect();
}

// A step of 0 stands for half the visible length, so a view 200 high moves by 100 and half of what
// was seen stays in sight.
double CZUVIChartLegendVisualObject::GetScrollStep() const
{
    if (m_dblScrollStep != 0.)
        return m_dblScrollStep;
    return (m_bVertical ? m_rectContent.Height() : m_rectContent.Width()) / 2.;
}

BOOL CZUVIChartLegendVisualObject::ScrollByButton(const CZUVIPoint& pt)
{
    const double offset = m_dblScrollOffset;
    // Forward makes the offset more negative. It may pass the limits here; the dirty mark makes
    // the next draw clamp it and work out the buttons again.
    if (m_btnForward.m_rect.PtInRect(pt))
        m_dblScrollOffset -= GetScrollStep();
    else if (m_btnBack.m_rect.PtInRect(pt))
        m_dblScrollOffset += GetScrollStep();
    if (offset == m_dblScrollOffset)
        return FALSE;
    SetDirty(TRUE, !m_bInDraw);
    return TRUE;
}

// Returns 0 only when there is no info to fill; a miss still returns 1, with HitNone as its code.
// The title comes first, and a point in it reports neither button nor cell.
int CZUVIChartLegendVisualObject::HitTest(const CZUVIPoint& pt, ZUVIChartLegendHitInfo* pInfo)
{
    if (pInfo == nullptr)
        return 0;
    pInfo->m_nCode = ZUVIChartLegendHitInfo::HitNone;
    pInfo->m_pCell = nullptr;
    pInfo->m_pt = pt;
    if (!m_rectContent.PtInRect(pt))
        return 1;
    if (m_sizeTitle.cy > 0. && pt.y <= m_rectContent.top + m_sizeTitle.cy)
    {
        pInfo->m_nCode = ZUVIChartLegendHitInfo::HitTitle;
        return 1;
    }
    if (m_btnBack.m_rect.PtInRect(pt))
        pInfo->m_nCode = ZUVIChartLegendHitInfo::HitBackButton;
    if (m_btnForward.m_rect.PtInRect(pt))
        pInfo->m_nCode = ZUVIChartLegendHitInfo::HitForwardButton;
    pInfo->m_pCell = HitTestCell(pt);
    // The cell code is added to the button code, so a button lying over a cell reports both in one
    // number.
    if (pInfo->m_pCell != nullptr)
        pInfo->m_nCode += ZUVIChartLegendHitInfo::HitCell;
    return 1;
}

CZUVIChartLegendCell* CZUVIChartLegendVisualObject::HitTestCell(const CZUVIPoint& pt) const
{
    for (const auto& pEntry : m_entries)
        for (int i = 0; i < pEntry->GetCellCount(); ++i)
            if (pEntry->GetCell(i)->m_rectDrawn.PtInRect(pt))
                return pEntry->GetCell(i);
    return nullptr;
}

HRESULT CZUVIChartLegendVisualObject::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    // Only the object itself has a name here; child ids are answered with S_FALSE and no string.
    // The caller frees the returned BSTR.
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    *pszName = ::SysAllocString(m_strTitle.IsEmpty() ? L"ChartLegend" : LPCWSTR(m_strTitle));
    return *pszName != nullptr ? S_OK : E_OUTOFMEMORY;
}

BOOL CZUVIChartLegendVisualObject::OnMouseDown(int button, const CZUVIPoint& pt)
{
    // The owner sees each button first, and a nonzero answer ends the handling. Beyond that, the
    // legend itself reacts only to button 0.
    if (NotifyOwner(MsgMouseDown, button, pt, FALSE) || button != 0)
        return FALSE;
    ReleaseButtons();
    if (m_btnForward.m_rect.PtInRect(pt))
        m_btnForward.m_bPressed = TRUE;
    else if (m_btnBack.m_rect.PtInRect(pt))
        m_btnBack.m_bPressed = TRUE;
    ScrollByButton(pt);
    // The rects are looked at again: the scroll may have hidden the button pressed.
    for (const CZUVILegendScrollButton* pButton : {&m_btnForward, &m_btnBack})
    {
        if (pButton->m_rect.PtInRect(pt))
        {
            // The repeat starts only if a button is still under the pointer after the scroll, and
            // TRUE is returned in this case alone.
            SetRepeat(1001, pButton->m_rect);
            return TRUE;
        }
    }
    if (CZUVIChartLegendCell* pCell = HitTestCell(pt))
        pCell->OnMouseDown(pt);
    return FALSE;
}

void CZUVIChartLegendVisualObject::OnMouseUp(int button, const CZUVIPoint& pt)
{
    if (NotifyOwner(MsgMouseUp, button, pt, FALSE) || button != 0)
        return;
    if (CZUVIChartLegendCell* pCell = HitTestCell(pt))
        pCell->OnMouseUp(pt);
    // A redraw is needed only if a button was shown as pressed.
    if (ReleaseButtons())
        Redraw();
}

void CZUVIChartLegendVisualObject::OnCancelMode()
{
    if (ReleaseButtons())
        Redraw();
}

void CZUVIChartLegendVisualObject::OnScrollButtonRepeat(int, const CZUVIPoint& pt)
{
    // A pointer that has left the buttons, or a button hidden at the end of the scroll range,
    // makes this do nothing.
    ScrollByButton(pt);
}

// Clears both pressed marks and tells whether either was set, so callers can spare a needless
// redraw.
BOOL CZUVIChartLegendVisualObject::ReleaseButtons()
{
    const BOOL pressed = m_btnForward.m_bPressed || m_btnBack.m_bPressed;
    m_btnForward.m_bPressed = FALSE;
    m_btnBack.m_bPressed = FALSE;
    return pressed;
}

// Messages go to the parent found for the owner window. Null comes back if the owner, that parent
// or its window handle is missing, and callers then send nothing.
CWnd* CZUVIChartLegendVisualObject::GetNotifyTarget() const
{
    CWnd* pOwner = GetOwnerWindow();
    CWnd* pTarget = pOwner != nullptr ? GetNotifyParent(pOwner) : nullptr;
    return pTarget != nullptr && pTarget->GetSafeHwnd() != nullptr ? pTarget : nullptr;
}

BOOL CZUVIChartLegendVisualObject::NotifyOwner(UINT message, int button, const CZUVIPoint& pt, BOOL skipHitTest)
{
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == nullptr)
        return FALSE;
    if (!skipHitTest)
        HitTest(pt, &m_hitInfo);
    m_hitInfo.m_nButton = button;
    m_hitInfo.m_pt = pt;
    // SendMessage waits for the answer, so the receiver may read the hit info during the call. The
    // member is reused by later events, so values needed afterwards must be copied.
    return ::SendMessage(pTarget->GetSafeHwnd(), message, WPARAM(GetID()), LPARAM(&m_hitInfo)) != 0;
}

void CZUVIChartLegendVisualObject::OnAfterDraw(CZUVIGraphicsManager* pGM, DWORD drawFlags)
{
    // The object's id goes in the low word and the draw flags in the high word, so just 16 bits of
    // each arrive: id 5 with flags 1 gives 0x00010005.
    if (CWnd* pTarget = GetNotifyTarget())
        ::SendMessage(pTarget->GetSafeHwnd(), MsgAfterDraw, MAKEWPARAM(WORD(GetID()), WORD(drawFlags)), LPARAM(pGM));
}

void CZUVIChartLegendVisualObject::OnContentCreated()
{
    if (CWnd* pTarget = GetNotifyTarget())
        ::SendMessage(pTarget->GetSafeHwnd(), MsgContentCreated, 0, LPARAM(this));
}

void CZUVIChartLegendVisualObject::ApplyChartColors(BOOL force, CZUVIChartVisualObject* pChart)
{
    if (pChart == nullptr)
        pChart = GetRelatedChart(0);
    if (pChart == nullptr)
        return;
    CZUVIBrush *pAreaFill = nullptr, *pAreaLine = nullptr, *pLegendFill = nullptr, *pLegendLine = nullptr;
    // If either pair of brushes is unavailable, the method leaves before changing anything, so
    // colours are never taken in part.
    if (!pChart->GetElementBrushes(pChart->m_formatChartArea, 0, pAreaFill, pAreaLine) ||
        !pChart->GetElementBrushes(pChart->m_formatLegend, 3, pLegendFill, pLegendLine))
        return;
    const CZUVIBrush& titleText = pChart->m_formatTitle.m_brText.IsEmpty() ? pChart->GetThemeSet().GetColors().TitleText
                                                                           : pChart->m_formatTitle.m_brText;
    // Without force only empty brushes are filled. A colour once copied therefore stays when the
    // chart's colours change, until a forced call or a reset of the format.
    const auto take = [force](CZUVIBrush& brush, const CZUVIBrush& from)
    {
        if (force || brush.IsEmpty())
            brush = from;
    };
    take(m_format.m_brBackground, *pAreaFill);
    take(m_format.m_brContent, *pLegendFill);
    take(m_format.m_outline.m_brLine, *pLegendLine);
    take(m_format.m_title.m_brText, titleText);
}
