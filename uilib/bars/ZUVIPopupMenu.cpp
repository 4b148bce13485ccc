/*
 * Answers which popup menu is open, treating a menu whose window is gone as none.
 */
#include "uilib/bars/ZUVIPopupMenu.h"

IMPLEMENT_DYNAMIC(CZUVIPopupMenu, CMiniFrameWnd)

CZUVIPopupMenu* CZUVIPopupMenu::m_pActivePopupMenu = nullptr;

CZUVIPopupMenu* CZUVIPopupMenu::GetCurrentMenu()
{
    if (m_pActivePopupMenu != nullptr && ::IsWindow(m_pActivePopupMenu->GetSafeHwnd()))
        return m_pActivePopupMenu;
    return nullptr;
}
