// A row's part in the grid's input: hit testing of its boxes and cells, its clicks and its tooltip.

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

#include <algorithm>

CZUVIGridRow* CZUVIGridRow::HitTest(CPoint pt, int& nColumn, CZUVIGridItem*& pItem, int& nArea)
{
    // The outputs are reset first, so a point outside the row yields -1, null and -1.
    nColumn = -1;
    pItem = nullptr;
    nArea = -1;
    if (m_pWndList == nullptr || !m_Rect.PtInRect(pt))
        return nullptr;
    // Boxes are tried before cells because they share the first column's space with its item.
    if (HitTestBoxes(pt, nArea))
        return this;
    if (IsEnabled())
    {
        pItem = FindItemAt(pt);
        if (pItem != nullptr)
        {
            nArea = kAreaItem;
            nColumn = pItem->GetColumnId();
            return this;
        }
    }
    nArea = kAreaRow;
    // nArea stays kAreaRow even when the hit is blocked, so callers must go by the returned
    // pointer.
    return m_pWndList->IsRowHitBlocked(pt, this) ? nullptr : this;
}

BOOL CZUVIGridRow::HitTestBoxes(CPoint pt, int& nArea)
{
    // In an ordinary row the boxes lie in the first column; further right a point is a cell's.
    if (IsEnabled() && !CZUVIGridCtrl::IsGroupByRow(this))
    {
        // With the first visible cell ending at x = 120, a point at 150 skips the box tests and is
        // left to the cells.
        int nPos = 0;
        const CZUVIGridItem* pFirst = GetItem(m_pWndList->GetColumnsInfo().GetNextVisibleColumn(nPos));
        if (pFirst != nullptr && pt.x > pFirst->GetRect().right)
            return FALSE;
    }
    CRect rect;
    if (IsGroup())
    {
        GetExpandBoxRect(rect);
        if (rect.PtInRect(pt))
        {
            nArea = kAreaExpandBox;
            return TRUE;
        }
    }
    if (HasCheckBox())
    {
        GetCheckBoxRect(rect);
        if (rect.PtInRect(pt))
        {
            nArea = kAreaCheckBox;
            return TRUE;
        }
    }
    return FALSE;
}

// The flag comes from the last OnDrawName that drew the caption, so the answer is as fresh as that
// drawing.
CString CZUVIGridRow::GetNameTooltip()
{
    return m_bNameTruncated ? GetName() : CString();
}

void CZUVIGridRow::GetNameTooltipRect(CRect& rect)
{
    GetNameRect(rect);
    if (HasCheckBox())
    {
        CRect rectCheck;
        GetCheckBoxRect(rectCheck);
        // The name area begins under the check box: a name from 20 with a box ending at 38 leaves
        // the tooltip 38 onwards.
        rect.left = std::max(rect.left, rectCheck.right);
    }
    if (rect.left >= rect.right)
        rect.SetRectEmpty();
}

// Returns the main item for a hit on a merged block, and null for a block that has none.
CZUVIGridItem* CZUVIGridRow::FindItemAt(CPoint pt) const
{
    for (CZUVIGridItem* pCell : m_arrRowItems)
    {
        CZUVIGridItem* pMain = pCell->IsMerged() ? pCell->GetMergedMainItem() : pCell;
        int nArea = -1;
        if (pMain != nullptr && pMain->HitTest(pt, nArea) != nullptr)
            return pMain;
    }
    return nullptr;
}

void CZUVIGridRow::OnRClickValue(CPoint pt, BOOL bSelChanged)
{
    if (CZUVIGridItem* pItem = FindItemAt(pt))
        pItem->OnRClickValue(pt, bSelChanged);
}

void CZUVIGridRow::OnDblClick(CPoint pt)
{
    if (m_pWndList == nullptr)
        return;
    // May be null: the owner is notified of a double click beside the cells too, with a null item.
    CZUVIGridItem* pItem = FindItemAt(pt);
    // An owner that handled the double click keeps the item from reacting.
    if (m_pWndList->NotifyOwner(RUVO_GRID_ITEM_DBLCLICK, 0, reinterpret_cast<LPARAM>(pItem)) == 0 && pItem != nullptr)
        pItem->OnDblClick(pt);
}
