// The grid's painting: the frame, the background areas, the list of rows from the first visible
// one down to the update area's bottom, the row-header cells, and the shared drawing of cell texts,
// check boxes and expand boxes.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "resources/uilib/uilib_res.h"

namespace grid_ctrl_paint
{
constexpr int kExpandBoxSize = 9;
constexpr int kStateIconSize = 14;
constexpr int kFilterBarImageSize = 16;
// Any ellipsis asked by a DrawText format.
constexpr UINT kAnyEllipsis = 0x4C000;

// The text up to its n-th line feed, with an ellipsis when the format asks for one.
CString CutBeforeLine(const CString& strText, int nLines, UINT nFormat)
{
    // Starting at -1 makes the first search begin at 0. For "a\nb\nc" and two lines the feeds are
    // at 1 and 3, so the first three characters stay. Only line feeds are counted, not wrapped
    // lines; text with too few of them comes back whole. At least one line must be asked for.
    int nPos = -1;
    for (int i = 0; i < nLines; ++i)
    {
        nPos = strText.Find(L'\n', nPos + 1);
        if (nPos < 0)
            return strText;
    }
    CString strCut = strText.Left(nPos);
    if ((nFormat & kAnyEllipsis) != 0)
        strCut += L"...";
    return strCut;
}
}  // namespace grid_ctrl_paint

// --- window messages -----------------------------------------------------------------------------

void CZUVIGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CZUVIGridCtrl::OnEraseBkgnd(CDC*)
{
    // Claims the erase without painting. OnDraw fills the background in its memory DC, so an erase
    // before it would only make the grid flicker.
    return TRUE;
}

void CZUVIGridCtrl::OnNcPaint()
{
    // The default handling paints the scroll bars and the standard border first; the grid's own
    // border then goes over it.
    Default();
    if ((GetStyle() & WS_BORDER) == 0)
        return;
    if (m_ColorData.m_clrBorder == kNoColor)
    {
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorderWnd(this);
        return;
    }
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(rect);
    // A window DC counts from the window's own corner, while GetWindowRect gives screen positions.
    rect.OffsetRect(-rect.left, -rect.top);
    // Two nested one-pixel frames make a border two pixels wide.
    for (int i = 0; i < 2; ++i)
    {
        dc.Draw3dRect(rect, m_ColorData.m_clrBorder, m_ColorData.m_clrBorder);
        rect.DeflateRect(1, 1);
    }
}

// --- the whole client area -----------------------------------------------------------------------

void CZUVIGridCtrl::OnDraw(CDC* pDCPaint)
{
    // Paints the entire client area through a memory DC. It first notes in m_rectUpdate which part
    // is to be redrawn, because the row search, the row drawing and the merged cells all limit
    // themselves by it.
    CRect rectClip;
    if (pDCPaint->GetClipBox(rectClip) == NULLREGION || rectClip.IsRectEmpty())
        rectClip = m_rectList;
    // Rows start at the list's top, so the update area must not reach above it into the header, or
    // the search would look for rows there.
    rectClip.top = std::max(rectClip.top, m_rectList.top);
    m_rectUpdate = rectClip;

    CRect rectClient;
    GetClientRect(rectClient);
    OnFillScrollBarCorner(pDCPaint, rectClient);
    if (rectClient.IsRectEmpty())
        return;

    CZUVIMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    // Asked once per paint and kept, because OnFillHeaderBackground may need it for every indented
    // row.
    m_clrHeaderBackground = CZUVIVisualManager::GetCurrentManager()->GetGridHeaderBackgroundColor(this);

    // The background starts below the group-by box and the header, and right of the row header,
    // whose strip gets its own fill next.
    const int nAreasTop = rectClient.top + m_nGroupByBoxHeight + m_rectHeader.Height();
    OnFillBackground(pDC,
                     CRect(rectClient.left + m_rectRowHeader.Width(), nAreasTop, rectClient.right, rectClient.bottom));
    OnFillLeftOffset(pDC, m_rectRowHeader);
    if (m_bFilterBar)
        OnFillFilterBar(pDC);

    // Takes hold of the DC's current font before SetDCFont changes it, so that it can be put back
    // when drawing ends.
    CZUVIObjectSelector font(*pDC, pDC->GetCurrentFont());
    SetDCFont(pDC);
    const COLORREF clrText = m_ColorData.m_clrText != kNoColor ? m_ColorData.m_clrText : ZUVIGlobalData.windowTextColor;
    CZUVITextColorSelector text(*pDC, clrText);
    CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
    // DrawListArea leaves m_rectUpdate empty, so whatever is drawn after it must not depend on
    // that member.
    DrawListArea(pDC);

    if (m_nGroupByBoxHeight > 0)
        OnDrawGroupByBox(
            pDC, CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + m_nGroupByBoxHeight));
    OnDrawGridTopArea(pDC);
    OnDrawGridBottomArea(pDC);
    OnDrawSelectAllArea(pDC);
    OnDrawHeader(pDC);
}

// Draws the rows and then what lies above them: the selection border, the insert marker and the
// drag frame. The area includes the row header, as its cells are drawn together with their rows.
void CZUVIGridCtrl::DrawListArea(CDC* pDC)
{
    CRect rectList = m_rectList;
    rectList.left = m_rectRowHeader.IsRectEmpty() ? rectList.left : m_rectRowHeader.left;
    // OnDraw may have pushed the top below the bottom. A clip from 0 to 10 with a list starting at
    // 30 arrives as top 30, bottom 10; turned round to 10 to 30 it does not meet the list, and no
    // row is drawn.
    m_rectUpdate.NormalizeRect();
    CRect rectDraw;
    if (rectDraw.IntersectRect(m_rectUpdate, rectList))
    {
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(rectDraw);
        OnDrawList(pDC);
        OnDrawSelectionBorder(pDC);
        OnDrawDragMarker(pDC);
        OnDrawDragFrame(pDC);
    }
    // Cleared even when nothing was drawn, so that no old area is left for the next use.
    m_rectUpdate.SetRectEmpty();
}

// Fills the corner between the two scroll bars in the manner of the vertical bar: its flat colour,
// or the theme's fill, or a plain brush. Without a vertical bar there is no such corner.
void CZUVIGridCtrl::OnFillScrollBarCorner(CDC* pDC, const CRect& rectClient)
{
    const CRect rectCorner(m_rectList.right, m_rectList.bottom, rectClient.right, rectClient.bottom);
    if (rectCorner.IsRectEmpty() || m_pVertScrollBar == nullptr || m_pVertScrollBar->GetSafeHwnd() == nullptr)
        return;
    const int nStyle = m_pVertScrollBar->m_nVisualStyle;
    if (nStyle == CZUVIScrollBar::StyleFlat && m_pVertScrollBar->m_flatColors.clrBackground != kNoColor)
    {
        pDC->FillSolidRect(rectCorner, m_pVertScrollBar->m_flatColors.clrBackground);
        return;
    }
    if (nStyle == CZUVIScrollBar::StyleThemed && CZUVIVisualManager::GetCurrentManager()->IsOwnerDrawnScrollBar())
    {
        CZUVIVisualManager::GetCurrentManager()->OnScrollBarFillBackground(pDC, m_pVertScrollBar.get(), rectCorner,
                                                                           FALSE, FALSE, FALSE, FALSE, FALSE);
        return;
    }
    // Also reached by a flat bar that has no background colour and by a themed bar that the theme
    // does not draw itself.
    if (IsDialogParent())
    {
        pDC->FillRect(rectCorner, &ZUVIGlobalData.buttonFaceBrush);
        return;
    }
    CBrush light;
    light.CreateSolidBrush(ZUVIGlobalData.buttonLightColor);
    pDC->FillRect(rectCorner, &light);
}

void CZUVIGridCtrl::OnFillBackground(CDC* pDC, CRect rect)
{
    if (CBrush* pBrush = GetBackgroundBrush())
        pDC->FillRect(rect, pBrush);
    else
        CZUVIVisualManager::GetCurrentManager()->OnFillGridBackground(pDC, rect);
}

void CZUVIGridCtrl::OnFillLeftOffset(CDC* pDC, CRect rect)
{
    OnFillBackground(pDC, rect);
}

void CZUVIGridCtrl::OnDrawGridTopArea(CDC* pDC)
{
    CRect rect;
    GetTopAreaRect(rect);
    if (!rect.IsRectEmpty())
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

void CZUVIGridCtrl::OnDrawGridBottomArea(CDC* pDC)
{
    CRect rect;
    GetBottomAreaRect(rect);
    if (!rect.IsRectEmpty())
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

// --- the list --------------------------------------------------------------------------------------

void CZUVIGridCtrl::OnDrawList(CDC* pDC)
{
    if (GetRowHeight() < 1)
        return;
    // Virtual mode has just a row count; otherwise the laid-out list tells whether there is
    // something to show.
    if (m_bVirtualMode ? m_nVirtualRows == 0 : GetLaidOutList().empty())
    {
        DrawEmptyListText(pDC, m_strEmptyListText, kNoColor);
        return;
    }
    DrawColumnLines(pDC);

    // Stays selected for the whole loop, because DrawRowCells draws the horizontal lines with
    // whatever pen the DC holds.
    CZUVIPenSelector pen(*pDC, &m_penHLine);
    std::vector<CZUVIGridRow*> selectedRowHeaders;
    // Reset, so that the first row is not compared with the last row of the previous paint.
    m_nPrevIndentRight = 0;
    // Returns FALSE at the first row below the update area, which ends either loop. Row headers of
    // selected rows are put off until the other rows are done.
    const auto drawRow = [&](CZUVIGridRow* pRow)
    {
        if (!OnDrawItems(pDC, pRow))
            return FALSE;
        if (pRow->IsSelected())
            selectedRowHeaders.push_back(pRow);
        else
            OnDrawRowHeaderItem(pDC, pRow);
        return TRUE;
    };
    if (m_bVirtualMode)
    {
        // Only the rows the update area shows are asked for.
        for (int nRow = std::max(GetVirtualRowAt(std::max(m_rectUpdate.top, m_rectList.top)), 0);
             nRow < m_nVirtualRows && GetVirtualRowTop(nRow) < m_rectUpdate.bottom; ++nRow)
        {
            // A row that can't be supplied leaves a gap, and the loop goes on with the next one.
            CZUVIGridRow* pRow = GetRow(nRow);
            if (pRow != nullptr && !drawRow(pRow))
                break;
        }
    }
    else
    {
        // The search gives the place to start, and NextShownRow passes over rows without a
        // rectangle on the way down.
        const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
        for (size_t i = NextShownRow(FindFirstVisibleRow()); i < rows.size(); i = NextShownRow(i + 1))
        {
            if (!drawRow(rows[i]))
                break;
        }
    }
    // Cells of selected rows frame their row-header cells over the neighbours'.
    for (CZUVIGridRow* pRow : selectedRowHeaders)
        OnDrawRowHeaderItem(pDC, pRow);
    // Drawn last, since a merged block has to cover the cells and lines of all the rows it spans.
    DrawMergedItems(pDC);
}

// Notes a merged cell for DrawMergedItems, which runs after the rows. Comparing with the last
// entry catches neighbours in one row; two blocks side by side over two rows still give A, B, A,
// B, and there the changed flag prevents the second drawing.
void CZUVIGridCtrl::QueueMergedItem(CZUVIGridItem* pItem)
{
    CZUVIGridMergedCells* pMerged = pItem->GetMergedCells();
    if (pMerged == nullptr)
        return;
    // A block is drawn once, however many of its cells the rows meet.
    if (!m_lstMergedItems.empty() && m_lstMergedItems.back()->GetMergedCells() == pMerged)
        return;
    pMerged->SetChanged(TRUE);
    m_lstMergedItems.push_back(pItem);
}

CRect CZUVIGridCtrl::GetMergedBlockRect(CZUVIGridItem* pItem)
{
    CRect rect = pItem->GetMergedRect();
    CZUVIGridRange range;
    if (rect.IsRectEmpty() && pItem->GetMergedRange(range))
    {
        // Until the layout gives the block its rectangle, the corner cells span it.
        const CZUVIGridRow* pTop = GetRow(range.m_nTop);
        const CZUVIGridRow* pBottom = GetRow(range.m_nBottom);
        const CZUVIGridItem* pTopLeft = pTop != nullptr ? pTop->GetItem(range.m_nLeft) : nullptr;
        const CZUVIGridItem* pBottomRight = pBottom != nullptr ? pBottom->GetItem(range.m_nRight) : nullptr;
        // With a corner cell missing the rectangle stays empty, and DrawMergedItems passes over
        // the block.
        if (pTopLeft != nullptr && pBottomRight != nullptr)
            rect.UnionRect(pTopLeft->GetRect(), pBottomRight->GetRect());
    }
    rect.NormalizeRect();
    return rect;
}

void CZUVIGridCtrl::DrawMergedItems(CDC* pDC)
{
    std::vector<CZUVIGridItem*> items;
    // Taking the list over in one step empties the member for the next paint and keeps the loop
    // unaffected by anything queued while it draws.
    items.swap(m_lstMergedItems);
    CRect rectArea;
    rectArea.IntersectRect(m_rectUpdate, m_rectList);
    // A block scrolled partly under the filter bar must not paint over it.
    if (!m_rectFilterBar.IsRectEmpty())
        rectArea.top = std::max(rectArea.top, m_rectFilterBar.bottom);
    for (CZUVIGridItem* pItem : items)
    {
        CZUVIGridMergedCells* pMerged = pItem->GetMergedCells();
        // The first entry of a block clears the flag, so further entries of the same block are
        // skipped here.
        if (pMerged == nullptr || !pMerged->IsChanged())
            continue;
        pMerged->SetChanged(FALSE);
        CZUVIGridItem* pMain = pItem->GetMergedMainItem();
        if (pMain == nullptr)
            pMain = pItem;
        const CRect rectBlock = GetMergedBlockRect(pMain);
        CRect rectClip;
        if (!rectClip.IntersectRect(rectBlock, rectArea))
            continue;
        // Borders may lie just outside the block, so the clip grows by their widths to let them
        // show.
        if (m_bGridItemBorders)
        {
            CRect borders;
            pMain->OnGetBorders(borders);
            rectClip.InflateRect(borders.left, borders.top, borders.right, borders.bottom);
        }
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(rectClip);
        // The item gets the full block, not just the visible part. The clip cuts what is not
        // needed, and the text keeps its place while the grid scrolls.
        pMain->OnDrawValue(pDC, rectBlock);
        if (m_bGridItemBorders)
            pMain->OnDrawBorders(pDC, rectBlock);
        if (!pMain->GetButtonRect().IsRectEmpty())
            pMain->OnDrawButton(pDC, pMain->GetButtonRect());
    }
}

size_t CZUVIGridCtrl::FindFirstVisibleRow() const
{
    // Shown rows lie top to bottom in the list; rows without a rectangle (collapsed, filtered
    // out) are stepped over to the next one that has one.
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    // Binary search for the first row that ends below the update area's top. Say rows 2 and 3 of
    // five are hidden, the shown rows end at 20, 40 and 60, and the top is 45. The middle, 2,
    // moves on to row 4, which ends at 60, so the upper bound becomes 2; row 1 ends at 40, so the
    // lower bound becomes 2. The result may be a hidden row, so the caller passes it through
    // NextShownRow.
    size_t nLow = 0;
    size_t nHigh = rows.size();
    while (nLow < nHigh)
    {
        const size_t nMiddle = nLow + (nHigh - nLow) / 2;
        const size_t nShown = std::min(NextShownRow(nMiddle), nHigh);
        // Nothing from the middle up to the upper bound is shown, so the answer can just as well
        // be looked for below the middle.
        if (nShown == nHigh)
            nHigh = nMiddle;
        else if (rows[nShown]->GetRect().bottom <= m_rectUpdate.top)
            nLow = nShown + 1;
        else
            nHigh = nMiddle;
    }
    return nLow;
}

void CZUVIGridCtrl::DrawEmptyListText(CDC* pDC, const CString& strText, COLORREF clrText)
{
    if (strText.IsEmpty())
        return;
    CRect rect = m_rectList;
    rect.DeflateRect(3 * Zoomed(ZUVIGlobalUtils.ScaleForDpi(GetTextHorzMargin())), 0);
    // Three rows down, but at most a third of the list: with rows of 20 in a list 150 high the
    // text starts at 50, not 60. So it stays visible in a low grid.
    rect.top += std::min(3 * GetRowHeight(), m_rectList.Height() / 3);
    if (clrText == kNoColor)
        clrText = m_ColorData.m_clrText != kNoColor ? m_ColorData.m_clrText : ZUVIGlobalData.windowTextColor;
    CZUVITextColorSelector text(*pDC, clrText);
    pDC->DrawText(strText, rect, DT_CENTER | DT_WORDBREAK);
}

void CZUVIGridCtrl::DrawColumnLines(CDC* pDC)
{
    // Items that draw their own borders take the place of the grid lines.
    if (m_bGridItemBorders || !m_bGridLines)
        return;
    CZUVIPenSelector pen(*pDC, &m_penVLine);
    // Runs through the columns as OnDrawHeader does, with the same start and the same extra width
    // for the first one, so that each line continues the edge of its header.
    int x = m_rectList.left - m_nHorzScrollOffset;
    int nPos = 0;
    BOOL bFirst = TRUE;
    for (int nColumn = m_Columns.GetNextVisibleColumn(nPos); nColumn >= 0;
         nColumn = m_Columns.GetNextVisibleColumn(nPos))
    {
        x += m_Columns.GetColumnWidth(nColumn);
        if (bFirst)
            x += GetGroupIndent() + GetExpandColumnWidth();
        bFirst = FALSE;
        // The line takes the last pixel of the column. It starts one pixel above the list; the
        // clip set by DrawListArea decides how much of that shows.
        pDC->MoveTo(x - 1, m_rectList.top - 1);
        pDC->LineTo(x - 1, m_rectList.bottom);
    }
}

// Draws one row and tells the caller whether to go on. FALSE means the row starts below the update
// area, and so do the rows after it. Rows that are hidden or lie above the area return TRUE, as
// later ones may still need drawing.
BOOL CZUVIGridCtrl::OnDrawItems(CDC* pDC, CZUVIGridRow* pRow)
{
    const CRect rectRow = pRow->GetRect();
    if (rectRow.IsRectEmpty())
        return TRUE;
    if (rectRow.top >= m_rectUpdate.bottom)
        return FALSE;
    if (rectRow.bottom < m_rectUpdate.top)
        return TRUE;

    // One row height per level: at level 2 with rows of 20 the row is indented by 40.
    const int nIndent = pRow->GetHierarchyLevel() * GetRowHeight();
    CRect rectIndent;
    pRow->GetIndentRect(rectIndent, nIndent);
    if (!rectIndent.IsRectEmpty())
    {
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(rectIndent);
        OnFillHeaderBackground(pDC, rectIndent, pRow, m_bGridLines);
        if (m_bTreeLines)
            OnDrawTreeLines(pDC, pRow, rectIndent);
    }

    // Covers the rest of the row's drawing. The colour is changed only for rows that look disabled
    // and is undone on return.
    CZUVITextColorSelector text(*pDC);
    if (!pRow->IsEnabledLook())
        text.Set(ZUVIGlobalData.grayTextColor);

    // Rows made by grouping and disabled rows show no cells.
    const BOOL bGrouping = IsGroupByRow(pRow);
    if (bGrouping || !pRow->IsEnabled())
        FillGroupRowBackground(pDC, pRow, nIndent);
    // After the group fill, which would otherwise cover the expand box, the name and the check
    // box.
    DrawRowParts(pDC, pRow, nIndent);
    if (!bGrouping && pRow->IsEnabled())
        DrawRowCells(pDC, pRow, nIndent);
    // Kept for the next row, where DrawRowCells uses it to see whether its top line is missing a
    // piece. A group row leaves 0, so the row after it draws no extra line.
    m_nPrevIndentRight = bGrouping ? 0 : rectIndent.right;
    DrawCurrentRowFocus(pDC, pRow, nIndent);
    return TRUE;
}

void CZUVIGridCtrl::FillGroupRowBackground(CDC* pDC, CZUVIGridRow* pRow, int nIndent)
{
    // A disabled row keeps its expand column plain where the theme frames the focused row.
    const BOOL bFramed = !pRow->IsEnabled() && !m_bFullWidthGroup &&
                         CZUVIVisualManager::GetCurrentManager()->IsGridSelectionFocusFrameShown();
    CRect rect = pRow->GetRect();
    rect.left += nIndent + (bFramed ? 0 : GetExpandColumnWidth());
    if (rect.IsRectEmpty())
        return;
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(rect);
    pRow->OnFillGroupBackground(pDC, rect, bFramed);
}

// Draws the expand box, the current row's marker, the name and the check box. Each has its clip in
// a block of its own, so that one part's clip does not limit the next part.
void CZUVIGridCtrl::DrawRowParts(CDC* pDC, CZUVIGridRow* pRow, int nIndent)
{
    if (pRow->HasExpandButton())
    {
        CRect rectExpand;
        pRow->GetExpandBoxRect(rectExpand, nIndent);
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(rectExpand);
        pRow->OnDrawExpandBox(pDC, rectExpand);
    }
    // Without a row header the current row's marker goes in the expand column.
    if (!m_bRowHeader && m_bRowMarker && IsCurrentRow(pRow) && !pRow->IsGroup() && GetExpandColumnWidth() > 0 &&
        !(m_bRowCheckBoxes && pRow->HasCheckBox()))
    {
        CRect rectMarker;
        pRow->GetExpandBoxRect(rectMarker, nIndent);
        pRow->OnDrawRowMarker(pDC, rectMarker);
    }
    CRect rectName;
    pRow->GetNameRect(rectName, nIndent);
    // Keeps the name from running under the row header when the list is scrolled to the right.
    rectName.left = std::max(rectName.left, m_rectRowHeader.right);
    if (!rectName.IsRectEmpty())
    {
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(rectName);
        // Created even when no font is chosen; for a group row it undoes the bold font before the
        // check box and the cells are drawn.
        CZUVIObjectSelector font(*pDC);
        if (pRow->IsGroup())
            font.Select(GetBoldFont());
        pRow->OnDrawName(pDC, rectName);
    }
    if (m_bRowCheckBoxes && pRow->HasCheckBox())
    {
        CRect rectCheck;
        pRow->GetCheckBoxRect(rectCheck, nIndent);
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(rectCheck);
        OnDrawCheckBox(pDC, rectCheck, pRow->GetCheck(), FALSE, FALSE, pRow->IsEnabledLook());
    }
}

// Draws the cells and then the line below the row, with the horizontal-line pen that OnDrawList
// has selected.
void CZUVIGridCtrl::DrawRowCells(CDC* pDC, CZUVIGridRow* pRow, int nIndent)
{
    const CRect rectRow = pRow->GetRect();
    // One pixel more at the bottom, where the line below the row lies.
    CRect rectClip(m_rectRowHeader.right, rectRow.top, rectRow.right, std::min(rectRow.bottom, m_rectList.bottom) + 1);
    // The line under a deeper row starts further right than this row's cells, which leaves part of
    // their top edge open. If that indent ended at 40 and this row's cells start at 10, the row
    // draws the line along its top as well, and its clip moves up by one pixel.
    const BOOL bWiderBefore = m_nPrevIndentRight > rectRow.left + nIndent + GetExpandColumnWidth();
    if (bWiderBefore)
        rectClip.top--;
    rectClip.IntersectRect(rectClip, m_rectUpdate);
    pRow->OnDrawItems(pDC, rectClip);
    if (m_bGridItemBorders || !m_bGridLines)
        return;
    const int nLeft = m_rectList.left + nIndent + GetExpandColumnWidth() - m_nHorzScrollOffset;
    pDC->MoveTo(nLeft, rectRow.bottom);
    pDC->LineTo(m_rectList.right, rectRow.bottom);
    if (bWiderBefore)
    {
        pDC->MoveTo(nLeft, rectRow.top);
        pDC->LineTo(m_rectList.right, rectRow.top);
    }
}

// Fills the indent left of a row and draws the line at its right edge. In high contrast mode it
// does nothing, and the grid's background shows.
void CZUVIGridCtrl::OnFillHeaderBackground(CDC* pDC, CRect rect, CZUVIGridRow*, BOOL bLine)
{
    if (ZUVIGlobalData.IsHighContrastMode())
        return;
    const ZUVI_GRID_COLOR_DATA::ColorData& entry = m_ColorData.m_LeftOffsetColors;
    if (m_bFillLeftOffset)
    {
        // A horizontal gradient spans just the group indent and the expand column; the rest
        // continues in its end colour. With 20 and 10 for these and an indent from 0 to 60, the
        // gradient runs to 30 and plain colour fills 30 to 60. A narrower indent cuts the gradient
        // and leaves no rest.
        const int nRight = rect.left + GetGroupIndent() + GetExpandColumnWidth();
        if (entry.m_clrBackground != kNoColor && entry.m_clrGradient != kNoColor && entry.m_nGradientAngle == 0)
        {
            CRect rectGradient(rect.left, rect.top, std::min(LONG(nRight), rect.right), rect.bottom);
            entry.Draw(pDC, rectGradient, TRUE);
            pDC->FillSolidRect(CRect(rectGradient.right, rect.top, rect.right, rect.bottom), entry.m_clrGradient);
        }
        else if (!entry.Draw(pDC, rect, TRUE))
        {
            pDC->FillSolidRect(rect, m_clrHeaderBackground);
        }
    }
    // Independent of the fill: the line is drawn even when the indent itself is left unfilled.
    if (bLine && entry.m_clrBorder != kNoColor)
    {
        CZUVIPenSelector pen(*pDC, entry.m_clrBorder);
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
    }
}

// FALSE for the last row under a parent and for rows without a parent, so the tree lines end at
// both.
BOOL CZUVIGridCtrl::HasNextSibling(const CZUVIGridRow* pRow)
{
    const CZUVIGridRow* pParent = pRow->GetParent();
    return pParent != nullptr && pParent->GetSubRow(pParent->GetSubRowCount() - 1) != pRow;
}

// Cuts the indent into slices one row height wide. The rightmost is the row's own, with its
// branch, and each one further left belongs to the next ancestor up, which shows a line if it goes
// on below this row.
void CZUVIGridCtrl::OnDrawTreeLines(CDC* pDC, CZUVIGridRow* pRow, CRect rect)
{
    const int nSlice = GetRowHeight();
    // Rows at the top have no parent to be joined to. The height test also guards the division
    // that counts the slices.
    if (pRow->GetParent() == nullptr || nSlice <= 0)
        return;
    CZUVIPenSelector pen(*pDC, &m_penTreeLine);
    CRect rectCell(rect.right - nSlice, rect.top, rect.right, rect.bottom);
    const int nSlices = rect.Width() / nSlice;
    const int nDepth = pRow->GetHierarchyLevel();
    // The row's own branch needs a slice for its level. At level 2 with slices of 20, an indent of
    // 40 holds it, while one of 20 does not, and then that single slice goes to the parent at
    // level 1.
    if (nSlices >= nDepth)
    {
        const CPoint centre = rectCell.CenterPoint();
        // Without an expand button the box is a single point, so the strokes meet in the centre;
        // with one they stop at its edges.
        CRect rectBox(centre, centre);
        if (pRow->HasExpandButton())
        {
            const int nHalf =
                std::min(ZUVIGlobalUtils.ScaleForDpi(grid_ctrl_paint::kExpandBoxSize), rectCell.Width()) / 2;
            rectBox.InflateRect(nHalf, nHalf);
        }
        pDC->MoveTo(centre.x, rectCell.top);
        pDC->LineTo(centre.x, rectBox.top);
        pDC->MoveTo(rectBox.right, centre.y);
        pDC->LineTo(rect.right, centre.y);
        // The last child gets no stroke downwards, which closes the branch.
        if (HasNextSibling(pRow))
        {
            pDC->MoveTo(centre.x, rectBox.bottom);
            pDC->LineTo(centre.x, rectCell.bottom);
        }
        rectCell.OffsetRect(-nSlice, 0);
    }
    // Stops before the topmost ancestor, which has no parent and so no line of its own.
    for (const CZUVIGridRow* pAncestor = pRow->GetParent(); pAncestor != nullptr && pAncestor->GetParent() != nullptr;
         pAncestor = pAncestor->GetParent())
    {
        // Skipped without moving the slice, since an ancestor too deep for the indent has used
        // none.
        if (pAncestor->GetHierarchyLevel() > nSlices)
            continue;
        if (HasNextSibling(pAncestor))
        {
            const int x = rectCell.CenterPoint().x;
            pDC->MoveTo(x, rectCell.top);
            pDC->LineTo(x, rectCell.bottom);
        }
        rectCell.OffsetRect(-nSlice, 0);
    }
}

// --- row-header cells ------------------------------------------------------------------------------

void CZUVIGridCtrl::OnDrawRowHeaderItem(CDC* pDC, CZUVIGridRow* pRow)
{
    if (!m_bRowHeader || m_rectRowHeader.IsRectEmpty())
        return;
    const CRect rectRow = pRow->GetRect();
    CZUVIGridHeaderPart part;
    part.nKind = CZUVIGridHeaderPart::RowHeader;
    part.pRow = pRow;
    part.bSelected = pRow->IsSelected();
    part.rect.SetRect(m_rectRowHeader.left, rectRow.top, m_rectRowHeader.right, rectRow.bottom);
    // One pixel lower, so that the selected colour covers the line under the row and adjoining
    // selected cells join up.
    if (part.bSelected && m_ColorData.m_HeaderSelColors.m_clrBackground != kNoColor)
        part.rect.bottom++;
    OnGetHeaderBorders(part.rectBorder, part.rectBorderWidths, part);

    // The clip grows by the border widths but is cut back to the row-header strip, so a cell can
    // overlap its lower neighbour but not the list or the header.
    CRect rectClip = part.rect;
    rectClip.InflateRect(part.rectBorderWidths.left, part.rectBorderWidths.top, part.rectBorderWidths.right,
                         part.rectBorderWidths.bottom);
    rectClip.IntersectRect(rectClip, m_rectRowHeader);
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(rectClip);
    FillHeaderPart(pDC, part);
    DrawHeaderPart(pDC, part);
    // With line numbers on, the number takes the place of the marker.
    if (m_bRowMarker && !m_bLineNumbers && IsCurrentRow(pRow))
        pRow->OnDrawRowMarker(pDC, part.rect);
}

BOOL CZUVIGridCtrl::OnDrawRowHeaderImage(CDC* pDC, CZUVIGridRow*, CRect rect)
{
    // A negative glyph means none is set; FALSE tells the caller that no image was drawn.
    if (m_nEditMarkerGlyph < 0)
        return FALSE;
    return CZUVIMenuGlyphSet::Draw(pDC, m_nEditMarkerGlyph, rect,
                                   CZUVIMenuGlyphSet::GetVariantForColor(GetRowMarkerBackground(), TRUE));
}

// Gives the colour that the marker's glyph is matched to: the selected header's background if the
// marker stands in the row header, else that of the indent, else the window colour.
COLORREF CZUVIGridCtrl::GetRowMarkerBackground() const
{
    const COLORREF clrBackground = m_bRowMarker && m_bRowHeader ? m_ColorData.m_HeaderSelColors.m_clrBackground
                                                                : m_ColorData.m_LeftOffsetColors.m_clrBackground;
    return clrBackground != kNoColor ? clrBackground : ZUVIGlobalData.windowColor;
}

// Looks for a colour in the selected header entry, then the normal one, then the theme. If none
// gives one, the DC's colour stays.
void CZUVIGridCtrl::OnDrawLineNumber(CDC* pDC, CZUVIGridRow* pRow, CRect rect, BOOL bSelected, BOOL)
{
    COLORREF clrText = kNoColor;
    if (bSelected)
        clrText = m_ColorData.m_HeaderSelColors.m_clrText;
    if (clrText == kNoColor)
        clrText = m_ColorData.m_HeaderColors.m_clrText;
    if (clrText == kNoColor)
        clrText = CZUVIVisualManager::GetCurrentManager()->GetGridHeaderTextColor(this, bSelected, TRUE);
    CZUVITextColorSelector text(*pDC);
    if (clrText != kNoColor)
        text.Set(clrText);
    rect.DeflateRect(Zoomed(ZUVIGlobalUtils.ScaleForDpi(GetTextHorzMargin())), 0);
    UINT nFormat = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    // In a row of several lines the number stands at the top, below the text margin; in a
    // single-line row it is centred vertically.
    if (pRow->GetLinesNumber() > 1)
        rect.DeflateRect(0, Zoomed(ZUVIGlobalUtils.ScaleForDpi(GetTextVertMargin())));
    else
        nFormat |= DT_VCENTER;
    pDC->DrawText(GetRowHeaderText(pRow), rect, nFormat);
}

// Draws the part beside the row headers, then the background, and the lines last so that the fill
// does not cover them.
void CZUVIGridCtrl::OnFillFilterBar(CDC* pDC)
{
    if (m_rectFilterBar.IsRectEmpty())
        return;
    DrawFilterBarRowHeaderPart(pDC);
    if (m_filterBarColors.clrBackground != kNoColor)
        pDC->FillSolidRect(m_rectFilterBar, m_filterBarColors.clrBackground);
    else
        OnFillBackground(pDC, m_rectFilterBar);
    DrawFilterBarLines(pDC);
}

// The part lies left of the bar, as wide as the row header, and is drawn like a row-header cell.
// Its row stays unset, so no line number appears.
void CZUVIGridCtrl::DrawFilterBarRowHeaderPart(CDC* pDC)
{
    const int nRowHeaderWidth = m_rectRowHeader.IsRectEmpty() ? 0 : m_rectRowHeader.Width();
    if (nRowHeaderWidth <= 0)
        return;
    CZUVIGridHeaderPart part;
    part.nKind = CZUVIGridHeaderPart::RowHeader;
    part.rect.SetRect(m_rectFilterBar.left - nRowHeaderWidth, m_rectFilterBar.top, m_rectFilterBar.left,
                      m_rectFilterBar.bottom);
    OnGetHeaderBorders(part.rectBorder, part.rectBorderWidths, part);
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(part.rect);
    FillHeaderPart(pDC, part);
    DrawHeaderPart(pDC, part);
    // The filter image shows just while the bar is not active.
    if (IsFilterBarActive())
        return;
    // Loaded the first time it is needed and then kept by the grid.
    if (m_pFilterBarImages == nullptr)
    {
        m_pFilterBarImages = std::make_unique<CZUVIToolBarImages>();
        m_pFilterBarImages->SetImageSize(
            CSize(grid_ctrl_paint::kFilterBarImageSize, grid_ctrl_paint::kFilterBarImageSize));
        m_pFilterBarImages->Load(IDB_ZUVI_GRID_FILTER_BAR);
    }
    m_pFilterBarImages->Draw(pDC, part.rect, 0, 1, 1);
}

void CZUVIGridCtrl::DrawFilterBarLines(CDC* pDC)
{
    const CRect& rectBar = m_rectFilterBar;
    // The bar's own line colour, else the grid's lines.
    CPen penOwn;
    if (m_filterBarColors.clrBorder != kNoColor)
        penOwn.CreatePen(PS_SOLID, 1, m_filterBarColors.clrBorder);
    // Asks for the handle, not the colour, so the grid's pens also step in if the pen could not be
    // created.
    const BOOL bOwn = penOwn.GetSafeHandle() != nullptr;
    {
        // The block ends this selection before the pen for the vertical lines is selected.
        CZUVIPenSelector pen(*pDC, bOwn ? &penOwn : &m_penHLine);
        pDC->MoveTo(rectBar.left, rectBar.bottom - 1);
        pDC->LineTo(rectBar.right, rectBar.bottom - 1);
    }
    // Being declared after penOwn, the selector goes away first and takes the pen out of the DC
    // before the pen is deleted.
    CZUVIPenSelector pen(*pDC, bOwn ? &penOwn : &m_penVLine);
    int nPos = 0;
    for (int nColumn = m_Columns.GetNextVisibleColumn(nPos); nColumn >= 0;
         nColumn = m_Columns.GetNextVisibleColumn(nPos))
    {
        const int x = m_Columns.GetColumnRect(nColumn).right - 1;
        // Columns scrolled out of the bar get no line. The positions come from the columns' own
        // rectangles, already scrolled.
        if (x <= rectBar.left || x > rectBar.right)
            continue;
        pDC->MoveTo(x, rectBar.top);
        pDC->LineTo(x, rectBar.bottom);
    }
}

// Loads the default strip at first use. The grid owns it, so the pointer must not be deleted.
CZUVIToolBarImages* CZUVIGridCtrl::GetDefaultStateIcons()
{
    if (m_pDefaultStateIcons == nullptr)
    {
        m_pDefaultStateIcons = std::make_unique<CZUVIToolBarImages>();
        m_pDefaultStateIcons->SetImageSize(CSize(grid_ctrl_paint::kStateIconSize, grid_ctrl_paint::kStateIconSize));
        m_pDefaultStateIcons->Load(IDB_ZUVI_GRID_STATE_ICONS);
    }
    return m_pDefaultStateIcons.get();
}

// Takes ownership of the set and deletes the one it replaces. Null removes the column's entry. A
// set stored under column -1 serves every column that has none of its own.
void CZUVIGridCtrl::SetColumnStateIconSet(int nColumn, std::unique_ptr<CZUVIGridDataStateIconSet> pSet)
{
    if (pSet != nullptr)
        m_mapStateIconSets[nColumn] = std::move(pSet);
    else
        m_mapStateIconSets.erase(nColumn);
}

// The column's own set comes before the shared one under -1, and null means neither exists. The
// map keeps ownership, so the pointer ends when the set is replaced or removed.
CZUVIGridDataStateIconSet* CZUVIGridCtrl::GetColumnStateIconSet(int nColumn) const
{
    for (const int nKey : {nColumn, -1})
    {
        const auto it = m_mapStateIconSets.find(nKey);
        if (it != m_mapStateIconSets.end())
            return it->second.get();
    }
    return nullptr;
}

// Colours with neither background nor border count as none and remove the entry, so the column
// goes back to the colours under -1, if there are some.
void CZUVIGridCtrl::SetColumnDataBarColors(int nColumn, const ZUVI_GRID_COLOR_DATA::ColorData& colors)
{
    if (colors.m_clrBackground != kNoColor || colors.m_clrBorder != kNoColor)
        m_mapDataBarColors[nColumn] = colors;
    else
        m_mapDataBarColors.erase(nColumn);
}

// Points into the map, so it must not be kept beyond the removal of the entry.
const ZUVI_GRID_COLOR_DATA::ColorData* CZUVIGridCtrl::GetColumnDataBarColors(int nColumn) const
{
    for (const int nKey : {nColumn, -1})
    {
        const auto it = m_mapDataBarColors.find(nKey);
        if (it != m_mapDataBarColors.end())
            return &it->second;
    }
    return nullptr;
}

// --- shared drawing of cells -----------------------------------------------------------------------

BOOL CZUVIGridCtrl::OnDrawItemExtra(CDC* pDC, CZUVIGridItem*, const CString& strText, CRect rect, UINT nFormat)
{
    return DoDrawItemText(pDC, strText, rect, nFormat);
}

// Draws a text and returns whether it was cut. Unless bSinglePass is set, it measures first:
// several lines are tried when the format allows them, and if only one fits, it goes on with a
// single line. bSinglePass skips the measuring, so it returns FALSE and leaves m_nLastTextWidth as
// it was. The text and the rectangle are copies and may be changed freely.
BOOL CZUVIGridCtrl::DoDrawItemText(CDC* pDC, CString strText, CRect rect, UINT nFormat, CFont* pFont, BOOL bSinglePass)
{
    CZUVIObjectSelector font(*pDC);
    if (pFont != nullptr)
        font.Select(pFont);

    BOOL bTruncated = FALSE;
    if ((nFormat & DT_SINGLELINE) == 0 && !bSinglePass)
    {
        const UINT nMultiFormat = nFormat | DT_WORDBREAK | DT_EDITCONTROL | DT_EXTERNALLEADING;
        CRect rectCalc = rect;
        // DT_CALCRECT draws nothing; it sets the copy to the size the wrapped text needs.
        pDC->DrawText(strText, rectCalc, nMultiFormat | DT_CALCRECT);
        // At least 1, because the height is used as a divisor below.
        const int nTextHeight = std::max(1, int(pDC->GetTextExtent(L"Wg").cy));
        if (rectCalc.Height() > rect.Height())
        {
            // Cuts the rectangle to whole lines, so that no line shows its upper half only. At a
            // height of 50 with lines of 16, the remainder 2 goes and three lines fit into 48.
            rect.bottom -= rect.Height() % nTextHeight;
            bTruncated = TRUE;
        }
        else if ((nFormat & DT_VCENTER) != 0)
        {
            // DrawText centres or bottom-aligns single lines only, so for several lines the offset
            // is worked out here. Text 32 high in a height of 60 moves down by 14.
            rect.top += (rect.Height() - rectCalc.Height()) / 2;
        }
        else if ((nFormat & DT_BOTTOM) != 0)
        {
            rect.top += rect.Height() - rectCalc.Height();
        }
        const int nVisibleLines = rect.Height() / nTextHeight;
        if (nVisibleLines > 1)
        {
            // Ends the text at the last line that fits, so that the ellipsis is inside the visible
            // part.
            if (bTruncated)
                strText = grid_ctrl_paint::CutBeforeLine(strText, nVisibleLines, nFormat);
            pDC->DrawText(strText, rect, nMultiFormat);
            m_nLastTextWidth = std::min(rect.Width(), int(rectCalc.Width()));
            return bTruncated;
        }
        // No room for two lines, so the text goes on as a single one. A truncation found above
        // stays in force even if that line turns out to fit in width.
        nFormat |= DT_SINGLELINE;
    }

    if (m_bTrimLeadingBlanks)
        strText.TrimLeft();
    // Turns line breaks into blanks, so that words from different lines do not run together.
    strText.Replace(L'\n', L' ');
    if (!bSinglePass)
    {
        const int nTextWidth = pDC->GetTextExtent(strText).cx;
        m_nLastTextWidth = std::min(rect.Width(), nTextWidth);
        if (nTextWidth > rect.Width())
        {
            // Text that is too wide is aligned left, so that its beginning stays readable whatever
            // alignment was asked for.
            nFormat &= ~UINT(DT_CENTER | DT_RIGHT);
            bTruncated = TRUE;
        }
    }
    pDC->DrawText(strText, rect, nFormat);
    return bTruncated;
}

// The first row whose flags are all present decides, and its value is returned alone. The pair
// 0x20 | 0x1000 has to stand before 0x20: 0x1020 gives 17, and with the two swapped it would give
// 34. No match gives 0.
UINT CZUVIGridCtrl::OnGetTextFormat(DWORD dwAlign)
{
    struct Mapping
    {
        DWORD dwFlags;
        UINT nFormat;
    };
    static constexpr Mapping kMappings[] = {{0x20 | 0x1000, 17}, {0x20, 34}, {0x80, 8},      {0x40, 4},
                                            {0x100, 1},          {0x200, 2}, {0x4000, 1024}, {0x8000, 2048}};
    for (const Mapping& mapping : kMappings)
    {
        if ((dwAlign & mapping.dwFlags) == mapping.dwFlags)
            return mapping.nFormat;
    }
    return 0;
}

// Fills a selected cell and returns the colour for its text. Colours set for a grid without focus
// come first, then the normal selection colours, so these serve both cases when no inactive ones
// are set. After them come the selection brush and the theme.
COLORREF CZUVIGridCtrl::OnFillSelItem(CDC* pDC, CRect rect, CZUVIGridItem*)
{
    const BOOL bBorder = m_bGridLines;
    if (!IsFocused() && m_ColorData.m_InactiveSelColors.Draw(pDC, rect, !bBorder))
        return m_ColorData.m_InactiveSelColors.m_clrText;
    if (m_ColorData.m_SelColors.Draw(pDC, rect, !bBorder))
        return m_ColorData.m_SelColors.m_clrText;
    if (CBrush* pBrush = GetSelectionBrush())
    {
        pDC->FillRect(rect, pBrush);
        return IsFocused() ? ZUVIGlobalData.highlightTextColor : ZUVIGlobalData.buttonTextColor;
    }
    return CZUVIVisualManager::GetCurrentManager()->OnFillGridItem(this, pDC, rect, TRUE, FALSE, FALSE);
}

// On return rect is the box that was placed, not the cell that was passed in, so the caller learns
// where it lies.
void CZUVIGridCtrl::OnDrawCheckBox(CDC* pDC, CRect& rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled,
                                   int nHorzAlign, int nVertAlign)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bSwitch = m_nCheckStyle == 1;
    const double dScale = GetZoomScale();
    CSize size = bSwitch ? pTheme->GetSwitchSize() : pTheme->GetCheckRadioDefaultSize();
    // Adding .5 rounds to the nearest pixel: a side of 13 at a zoom of 1.25 is 16.25 and becomes
    // 16.
    size.cx = int(size.cx * dScale + .5);
    size.cy = int(size.cy * dScale + .5);
    // A check box is made square with the smaller side; a switch keeps its own proportions.
    if (!bSwitch)
        size.cx = size.cy = std::min(size.cx, size.cy);
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(GetImageSpacing());
    // Horizontally 0 is left and 1 is right; vertically 16 is top and 64 is bottom. Other values
    // centre the box.
    const int x = nHorzAlign == 0   ? rect.left + nMargin
                  : nHorzAlign == 1 ? rect.right - nMargin - size.cx
                                    : rect.left + (rect.Width() - size.cx) / 2;
    const int y = nVertAlign == 16   ? rect.top + nMargin
                  : nVertAlign == 64 ? rect.bottom - nMargin - size.cy
                                     : rect.top + (rect.Height() - size.cy) / 2;
    rect = CRect(CPoint(x, y), size);
    if (bSwitch)
    {
        if (dScale > 1.0)
            rect.DeflateRect(int(dScale), int(dScale));
        pTheme->OnDrawSwitch(pDC, rect, nState != 0, bHighlighted, bEnabled);
        return;
    }
    // The theme's own check box is tried first unless m_bVisualManagerStyle is set. The second
    // call draws it when the first was left out or reports failure.
    if (m_bVisualManagerStyle || !pTheme->DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed))
        pTheme->OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CZUVIGridCtrl::OnDrawExpandBox(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bSelected)
{
    // Makes the side odd, so that the box has a middle pixel: 9 stays 9, while 18 becomes 19.
    const int nSide = std::min(ZUVIGlobalUtils.ScaleForDpi(grid_ctrl_paint::kExpandBoxSize), rect.Width()) / 2 * 2 + 1;
    const CPoint centre = rect.CenterPoint();
    const CRect rectBox(centre.x - nSide / 2, centre.y - nSide / 2, centre.x - nSide / 2 + nSide,
                        centre.y - nSide / 2 + nSide);
    // The grid's text colour decides whether the grid's own colours are used at all. With
    // single-line rows the group colours replace it, and if they are unset the theme still gives
    // the colour.
    COLORREF clrBox = m_ColorData.m_clrText;
    if (clrBox != kNoColor && IsSingleLineRows())
        clrBox = bSelected ? m_ColorData.m_GroupSelColors.m_clrText : m_ColorData.m_GroupColors.m_clrText;
    if (clrBox == kNoColor)
        clrBox = CZUVIVisualManager::GetCurrentManager()->GetGridExpandBoxColor(this, bSelected, bExpanded);
    if (IsDialogParent())
        CZUVIVisualManager::GetCurrentManager()->OnDrawExpandingBox(pDC, rectBox, bExpanded, clrBox);
    else
        CZUVIVisualManager::GetCurrentManager()->OnDrawGridExpandingBox(pDC, rectBox, bExpanded, clrBox);
}

// --- item images -------------------------------------------------------------------------------------

CSize CZUVIGridCtrl::GetImageSize() const
{
    // An image list set for the grid goes before the grid's own images, here as in HasItemImage
    // and DrawItemImage. The three must agree, or an index would be checked against one set and
    // drawn from the other.
    if (m_pImages != nullptr)
    {
        int cx = 0;
        int cy = 0;
        m_pImages->GetIconSize(&cx, &cy);
        return CSize(cx, cy);
    }
    if (m_ItemImages.GetCount() > 0)
        return m_ItemImages.GetImageSize();
    return CSize(0, 0);
}

// DrawItemImage does not check the index, so ask here first, as DrawHeaderImage does.
BOOL CZUVIGridCtrl::HasItemImage(int nImage) const
{
    if (m_pImages != nullptr)
        return nImage >= 0 && nImage < m_pImages->GetImageCount();
    return nImage >= 0 && nImage < m_ItemImages.GetCount();
}

void CZUVIGridCtrl::DrawItemImage(CDC* pDC, int nImage, CPoint pt)
{
    if (m_pImages != nullptr)
        m_pImages->Draw(pDC, nImage, pt, ILD_TRANSPARENT);
    else
        m_ItemImages.Draw(pDC, CRect(pt, m_ItemImages.GetImageSize()), nImage);
}

// --- drop feedback -----------------------------------------------------------------------------------

void CZUVIGridCtrl::ShowInsertMarker(CZUVIGridRow* pDropRow, BOOL bBefore)
{
    // Marks the list's top edge unless there is a drop row with a rectangle to go by.
    CRect rectMarker(m_rectList.left, m_rectList.top, m_rectList.right, m_rectList.top + 1);
    if (pDropRow != nullptr && !GetLaidOutList().empty() && !pDropRow->GetRect().IsRectEmpty())
    {
        const CRect rectRow = pDropRow->GetRect();
        const int y = bBefore ? rectRow.top : rectRow.bottom;
        rectMarker.SetRect(rectRow.left, y, rectRow.right, y + 1);
    }
    // Two pixels more above and below: a line at 100 gives a marker from 98 to 103, five pixels
    // high, with room for the strokes at its ends.
    rectMarker.InflateRect(0, 2);
    // During a drag the same place is reported again and again; leaving here avoids repainting it
    // each time.
    if (rectMarker == m_rectInsertMarker)
        return;
    if (GetSafeHwnd() != nullptr)
    {
        // The old place is repainted to remove the marker and the new one to show it.
        InvalidateRect(m_rectInsertMarker);
        InvalidateRect(rectMarker);
    }
    m_rectInsertMarker = rectMarker;
}

void CZUVIGridCtrl::HideInsertMarker()
{
    // An empty rectangle means no marker is shown, so hiding twice does no harm.
    if (m_rectInsertMarker.IsRectEmpty())
        return;
    if (GetSafeHwnd() != nullptr)
        InvalidateRect(m_rectInsertMarker);
    m_rectInsertMarker.SetRectEmpty();
}

// Draws a line two pixels thick with a tapered end stroke on each side. For a marker from 98 to
// 103 the line takes rows 99 and 100, the outer strokes cover 98 to 102 and the inner ones 99 to
// 101, as LineTo leaves out its end point.
void CZUVIGridCtrl::OnDrawDragMarker(CDC* pDC)
{
    if (m_rectInsertMarker.IsRectEmpty())
        return;
    const CRect& rect = m_rectInsertMarker;
    CZUVIPenSelector pen(*pDC, &m_penDrag);
    for (int i = 0; i < 2; ++i)
    {
        const int y = rect.top + rect.Height() / 2 - 1 + i;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        pDC->MoveTo(rect.left + i, rect.top + i);
        pDC->LineTo(rect.left + i, rect.bottom - i);
        pDC->MoveTo(rect.right - 1 - i, rect.top + i);
        pDC->LineTo(rect.right - 1 - i, rect.bottom - i);
    }
}
