// An item's part in the grid's input: its selected flag, hit testing and its tooltip.

#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"

void CZUVIGridItem::Select(BOOL bSelect)
{
    m_bSelected = bSelect != FALSE;
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    // Only the current item keeps a button.
    if (!bSelect || pGrid == nullptr || !pGrid->IsCurSelItem(this))
        EmptyButtonRect();
}

CZUVIGridItem* CZUVIGridItem::HitTest(CPoint pt, int& nArea)
{
    CRect rect = IsMerged() ? GetMergedRect() : GetRect();
    ++rect.right;
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || !rect.PtInRect(pt))
        return nullptr;
    // A scrolled column passes under the frozen ones.
    const CZUVIGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    if (pGrid->GetHorzScrollOffset() > 0 && columns.GetFrozenColumnCount() > 0 &&
        !columns.IsFrozenColumn(m_nIdColumn) && pt.x < pGrid->GetListRect().left + pGrid->GetFrozenWidth())
        return nullptr;
    if (!pGrid->IsItemHitAllowed(pt, this, rect))
        return nullptr;
    nArea = CZUVIGridRow::kAreaItem;
    return this;
}

CString CZUVIGridItem::GetValueTooltip()
{
    return FormatItem();
}

CRect CZUVIGridItem::GetTooltipRect()
{
    return GetRect();
}
