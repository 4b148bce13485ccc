// The grid's side of the filter drop-down: opening it for a column below its header button.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include "uilib/grid/filter/ZUVIGridFilterPopup.h"

void CZUVIGridCtrl::OpenColumnFilterMenu(int nColumn, const CRect& rectButton)
{
    if (!m_bFilter || !m_bFilterMenu || m_pFilter == nullptr || !m_Columns.IsValidColumn(nColumn))
        return;
    ZUVI_GRID_COLUMN_FILTER& filter = m_pFilter->GetColumnFilter(nColumn);
    CStringList lstValues;
    GetColumnValueList(nColumn, lstValues, TRUE, FALSE);
    if (CZUVIPopupMenu* pOpen = CZUVIPopupMenu::GetCurrentMenu())
        pOpen->SendMessage(WM_CLOSE);
    CPoint point(rectButton.left, rectButton.bottom);
    ClientToScreen(&point);
    const UINT nCommand = m_nFilterCommand != 0 ? m_nFilterCommand : kFilterApplyCommand;
    // The popup deletes itself with its window, also when its creation fails.
    auto* pPopup = new CZUVIGridFilterPopupMenu(nCommand, lstValues, filter, this);
    pPopup->Create(this, point.x, point.y, LoadFilterMenu());
}

// The first sub-menu of the filter menu resource, detached so that the popup owns it alone; an
// empty menu when there is none.
HMENU CZUVIGridCtrl::LoadFilterMenu() const
{
    HMENU hResource =
        m_nFilterMenuResId != 0 ? ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nFilterMenuResId)) : nullptr;
    HMENU hSubMenu = hResource != nullptr ? ::GetSubMenu(hResource, 0) : nullptr;
    if (hSubMenu != nullptr)
        ::RemoveMenu(hResource, 0, MF_BYPOSITION);
    if (hResource != nullptr)
        ::DestroyMenu(hResource);
    return hSubMenu != nullptr ? hSubMenu : ::CreatePopupMenu();
}

void CZUVIGridCtrl::CloseOwnFilterMenu()
{
    // The drop-down edits a record of this grid's filter: it may not outlive the grid.
    auto* pPopup = dynamic_cast<CZUVIGridFilterPopupMenu*>(CZUVIPopupMenu::GetCurrentMenu());
    if (pPopup != nullptr && pPopup->GetGrid() == this)
        pPopup->DestroyWindow();
}
