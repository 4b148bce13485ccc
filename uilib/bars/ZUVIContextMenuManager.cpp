/*
 * Owns the menus loaded by AddMenu and finds them by resource id or by name, both maps sharing the
 * same handles. Customized buttons are held outside, in the menu hash, and ResetState drops them
 * there. ShowPopupMenu works apart from the registered menus and loads its resource afresh on each
 * call.
 */
#include "uilib/bars/ZUVIContextMenuManager.h"

#include "platform/mfc/MfcResources.h"
#include "uilib/bars/ZUVIMenuHash.h"
#include "uilib/bars/ZUVITearOffIdPool.h"
#include "uilib/core/ZUVIWorkspace.h"

CZUVIContextMenuManager* g_pContextMenuManager = nullptr;

CZUVIContextMenuManager::CZUVIContextMenuManager()
{
    g_pContextMenuManager = this;
}

CZUVIContextMenuManager::~CZUVIContextMenuManager()
{
    // Only the id map is walked: it holds every loaded handle once, while the name map repeats
    // them and would lead to a second destroy.
    for (const auto& menu : m_menusById)
        ::DestroyMenu(menu.second);
    // A manager created later may have taken over the pointer, which must then survive this
    // destructor.
    if (g_pContextMenuManager == this)
        g_pContextMenuManager = nullptr;
}

BOOL CZUVIContextMenuManager::AddMenu(LPCTSTR lpszName, UINT uiMenuResId)
{
    if (m_menusById.count(uiMenuResId) != 0)
        return FALSE;
    const HMENU hMenu =
        ::LoadMenuW(AfxFindResourceHandle(MAKEINTRESOURCEW(uiMenuResId), RT_MENU), MAKEINTRESOURCEW(uiMenuResId));
    if (hMenu == nullptr)
        return FALSE;
    if (g_pTearOffIdPool != nullptr)
        g_pTearOffIdPool->PrepareMenu(hMenu);
    m_menusById[uiMenuResId] = hMenu;
    // Reusing a name redirects it, but the older menu stays in the id map and is still destroyed
    // at the end.
    m_menusByName[lpszName] = hMenu;
    return TRUE;
}

HMENU CZUVIContextMenuManager::GetMenuByName(LPCTSTR lpszName, UINT* puiOutResId) const
{
    const auto found = m_menusByName.find(lpszName);
    const HMENU hMenu = found != m_menusByName.end() ? found->second : nullptr;
    if (puiOutResId != nullptr)
    {
        *puiOutResId = 0;
        for (const auto& menu : m_menusById)
        {
            // The id is found backwards through the handle, since the name map doesn't store it.
            if (hMenu != nullptr && menu.second == hMenu)
                *puiOutResId = menu.first;
        }
    }
    return hMenu;
}

void CZUVIContextMenuManager::GetMenuNames(CStringList& names) const
{
    names.RemoveAll();
    for (const auto& menu : m_menusByName)
        names.AddTail(menu.first);
}

BOOL CZUVIContextMenuManager::LoadState(LPCTSTR)
{
    return TRUE;
}

BOOL CZUVIContextMenuManager::SaveState(LPCTSTR)
{
    return TRUE;
}

BOOL CZUVIContextMenuManager::ResetState()
{
    for (const auto& menu : m_menusById)
        g_menuHash.RemoveButtons(::GetSubMenu(menu.second, 0));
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
    // TrackPopupMenu returns only after the menu closes, so the local CMenu lives long enough and
    // then frees the resource menu.
    return pPopup != nullptr && pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, pWndOwner);
}
