// An item's share in the selection.

#include "uilib/grid/ZUVIGridCtrl.h"
#include "uilib/grid/ZUVIGridItem.h"

void CZUVIGridItem::Select(BOOL bSelect)
{
    m_bSelected = bSelect;
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    // Only the current item keeps a button.
    if (!bSelect || pGrid == nullptr || pGrid->GetCurSelItem() != this)
        m_rectButton.SetRectEmpty();
}
