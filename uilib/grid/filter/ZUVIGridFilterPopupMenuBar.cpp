// The item bar of a grid filter drop-down.

#include "uilib/grid/filter/ZUVIGridFilterPopupMenuBar.h"

#include "uilib/grid/filter/ZUVIGridFilterPopup.h"

#include <algorithm>

// Keeps the item bar at least as wide as the minimum the popup sets for its dialog, and on Tab
// without Shift clears the hot item and focuses the dialog.
CSize CZUVIGridFilterPopupMenuBar::CalcContentSize(BOOL bVertical)
{
    CSize size = CZUVIPopupMenuBar::CalcContentSize(bVertical);
    size.cx = std::max(int(size.cx), GetMinWidth());
    return size;
}

BOOL CZUVIGridFilterPopupMenuBar::OnMenuChar(UINT nKey)
{
    if (nKey != VK_TAB || ::GetKeyState(VK_SHIFT) < 0)
        return CZUVIPopupMenuBar::OnMenuChar(nKey);
    SetHotButton(-1);
    m_popup.FocusDialog();
    return TRUE;
}
