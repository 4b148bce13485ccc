#include "uilib/bars/ZUVIContextMenuManager.h"

#include "uilib/core/ZUVIWorkspace.h"

CZUVIContextMenuManager* g_pContextMenuManager = nullptr;

CZUVIContextMenuManager::CZUVIContextMenuManager()
{
    g_pContextMenuManager = this;
}

CZUVIContextMenuManager::~CZUVIContextMenuManager()
{
    if (g_pContextMenuManager == this)
        g_pContextMenuManager = nullptr;
}

BOOL CZUVIContextMenuManager::LoadState(LPCTSTR)
{
    return TRUE;
}

BOOL CZUVIContextMenuManager::SaveState(LPCTSTR)
{
    return TRUE;
}

BOOL CZUVIContextMenuManager::ShowPopupMenu(UINT nMenuResId, int x, int y, CWnd* pWndOwner)
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace != nullptr && pWorkspace->InterceptPopupMenu())
        return TRUE;
    CMenu menu;
    if (!menu.LoadMenu(nMenuResId))
        return FALSE;
    CMenu* pPopup = menu.GetSubMenu(0);
    return pPopup != nullptr && pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, pWndOwner);
}
