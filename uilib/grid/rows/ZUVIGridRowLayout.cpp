// A row's geometry: its height, its items' cells in display order and the parts of its name area.

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

#include <algorithm>

// Needs a row attached to a grid, as the pointer is used unchecked. Group rows ignore m_nLines.
int CZUVIGridRow::CalcHeight() const
{
    if (m_bGroup)
        return m_pWndList->GetGroupRowHeight();
    const int nRowHeight = m_pWndList->GetDataRowHeight();
    const int nLineHeight = nRowHeight - 2 * ZUVIGlobalUtils.ScaleForDpi(m_pWndList->GetTextVertMargin());
    // The row height already holds one line and both margins, so just the further lines are added.
    // With a height of 20 and a scaled margin of 2 a line is 16, and three lines give 20 + 16 * 2
    // = 52.
    return nRowHeight + nLineHeight * (m_nLines - 1);
}

// Places the cells from the row's current m_Rect, which must therefore be set first. Cells of
// hidden columns get an empty rectangle, which OnDrawItems skips.
void CZUVIGridRow::RepositionItems()
{
    const CZUVIGridColumnsInfo& columns = m_pWndList->GetColumnsInfo();
    for (CZUVIGridItem* pItem : m_arrRowItems)
    {
        pItem->EmptyButtonRect();
        // Columns out of the display walk below show no cell.
        if (!columns.IsColumnVisible(pItem->GetColumnId()))
            pItem->m_Rect.SetRectEmpty();
    }
    const int nFrozen = columns.GetFrozenColumnCount();
    // Two positions run side by side: frozen columns take xFixed, the others xScrolled. With the
    // list at 0, a scroll of 30 and one frozen column 100 wide, that column starts at 1 and the
    // next at -30 + 100 + 1 = 71, partly beneath it.
    const int xList = m_pWndList->GetListRect().left;
    int xFixed = xList;
    // The row's left edge has followed every scroll since the layout placed it.
    int xScrolled = m_Rect.left;
    int nPos = 0;
    int nOrder = 0;
    for (int nColumn = columns.GetNextVisibleColumn(nPos); nColumn != -1;
         nColumn = columns.GetNextVisibleColumn(nPos), ++nOrder)
    {
        CZUVIGridItem* pItem = GetItem(nColumn);
        if (pItem == nullptr)
            continue;
        int nWidth = columns.GetColumnWidth(nColumn);
        int nCellOffset = 0;
        if (nOrder == 0)
        {
            // The first column also holds the tree: indent, expand box and check box.
            const int nExpandWidth = m_pWndList->GetExpandColumnWidth();
            nWidth += m_pWndList->GetGroupIndent() + nExpandWidth;
            // The offset moves only the cell's left edge; the column keeps its full width. At
            // level 1, with an expand width of 18, a row height of 20 and a button width of 16, a
            // row with a check box starts its first cell 54 further right.
            nCellOffset = nExpandWidth + GetHierarchyLevel() * m_pWndList->GetRowHeight() +
                          (HasCheckBox() ? m_pWndList->GetButtonWidth() : 0);
        }
        // Kept because the item is handed its former rectangle after the new one is in place.
        const CRect rectOld = pItem->m_Rect;
        CRect rectCell;
        if (nWidth >= 1)
        {
            const int x = (nOrder < nFrozen ? xFixed : xScrolled) + 1;
            // One pixel stays free between columns: at position 0 a width of 100 gives 1 to 100,
            // and the next cell starts at 101. The right edge is held within the row.
            rectCell.SetRect(x + nCellOffset, m_Rect.top, std::min<int>(x + nWidth - 1, m_Rect.right), m_Rect.bottom);
            OnAfterReposition(rectCell, pItem);
        }
        pItem->m_Rect = rectCell;
        if (!pItem->IsMerged())
            pItem->SpareHookA(rectOld);
        xFixed += nWidth;
        xScrolled += nWidth;
    }
}

// --- name-area parts ---------------------------------------------------------------------------------

CRect CZUVIGridRow::GetPartsBaseRect() const
{
    CRect rect = m_Rect;
    if (m_pWndList == nullptr)
        return rect;
    // Parts drawn over frozen columns stay where the unscrolled list starts.
    const int nOffset = m_pWndList->GetHorzScrollOffset();
    // m_Rect has moved left with the scroll, so adding the offset brings it back to the list's
    // start.
    if (nOffset > 0 && m_pWndList->GetColumnsInfo().GetFrozenColumnCount() > 0)
        rect.OffsetRect(nOffset, 0);
    return rect;
}

void CZUVIGridRow::GetIndentRect(CRect& rect, int nOffset) const
{
    rect = GetPartsBaseRect();
    if (m_pWndList == nullptr)
        return;
    rect.top += 1;
    rect.bottom += 1;
    rect.right = rect.left + nOffset + m_pWndList->GetExpandColumnWidth();
}

void CZUVIGridRow::GetExpandBoxRect(CRect& rect, int nOffset) const
{
    rect = GetPartsBaseRect();
    if (m_pWndList == nullptr)
        return;
    rect.left += nOffset;
    // The wider of the two is taken, so a narrow expand column still leaves room for a whole
    // button.
    const int nWidth = std::max(m_pWndList->GetExpandColumnWidth(), m_pWndList->GetButtonWidth());
    rect.right = std::min<int>(rect.left + nWidth, rect.right);
}

// The check box takes the first button width of the name area, so code that draws or measures the
// name has to cut it off itself.
void CZUVIGridRow::GetCheckBoxRect(CRect& rect, int nOffset) const
{
    GetNameRect(rect, nOffset);
    if (m_pWndList != nullptr)
        rect.right = std::min<int>(rect.left + m_pWndList->GetButtonWidth(), rect.right);
}

void CZUVIGridRow::GetNameRect(CRect& rect, int nOffset) const
{
    rect = GetPartsBaseRect();
    if (m_pWndList == nullptr)
        return;
    const int nExpandButton = HasExpandButton() ? m_pWndList->GetButtonWidth() : 0;
    // Must agree with GetExpandBoxRect, or the name would run under the expand button. Without a
    // button just the expand column is kept free.
    rect.left += nOffset + std::max(m_pWndList->GetExpandColumnWidth(), nExpandButton);
}
