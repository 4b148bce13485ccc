// The registered context menus and their customized contents: a menu the user changed keeps its
// buttons in the menu hash while the application runs and in the registry between runs, as the
// bar state of a temporary popup menu bar.

#include "uilib/bars/managers/ZUVIContextMenuManager.h"

#include "platform/mfc/MfcResources.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

// Each loaded menu handle sits in two maps, by resource id and by name; loading, saving, resetting
// and destroying walk the id map, while the name map serves lookups. LoadState fills a temporary
// bar from the resource, lays the saved state over it and passes the buttons to the menu hash;
// SaveState takes them from the hash through another bar to the registry. Default buttons are
// copied aside in between, since neither bar outlives its call. Menus must be added before
// LoadState, which looks at registered ids only.
CZUVIContextMenuManager* g_pContextMenuManager = nullptr;

namespace context_menu_manager
{
// One window id serves every temporary bar, because the saved state is filed under the menu's
// resource id instead.
constexpr UINT kStateBarId = 0xE800;

// CObList holds bare pointers and frees none of them, so an owned list must pass through here
// before it is erased, cleared or refilled.
void DeleteButtons(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

// Copies of the buttons, each a new object of the button's own class.
void CopyButtons(const CObList& source, CObList& target)
{
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pButton = static_cast<const CZUVIToolbarButton*>(source.GetNext(pos));
        auto* pCopy = static_cast<CZUVIToolbarButton*>(pButton->GetRuntimeClass()->CreateObject());
        // CreateObject gives null for a class without dynamic creation; that button is left out,
        // so the copy can be shorter than the source.
        if (pCopy == nullptr)
            continue;
        pCopy->CopyFrom(*pButton);
        target.AddTail(pCopy);
    }
}
}  // namespace context_menu_manager

CZUVIContextMenuManager::CZUVIContextMenuManager()
{
    g_pContextMenuManager = this;
}

CZUVIContextMenuManager::~CZUVIContextMenuManager()
{
    for (const auto& menu : m_menusById)
        ::DestroyMenu(menu.second);
    DeleteDefaultButtons();
    if (g_pContextMenuManager == this)
        g_pContextMenuManager = nullptr;
}

BOOL CZUVIContextMenuManager::AddMenu(LPCTSTR lpszName, UINT uiMenuResId)
{
    // Checked before loading: a second load under the same id would overwrite the first handle,
    // which could then no longer be destroyed.
    if (m_menusById.count(uiMenuResId) != 0)
        return FALSE;
    const HMENU hMenu =
        ::LoadMenuW(AfxFindResourceHandle(MAKEINTRESOURCEW(uiMenuResId), RT_MENU), MAKEINTRESOURCEW(uiMenuResId));
    if (hMenu == nullptr)
        return FALSE;
    if (g_pTearOffIdPool != nullptr)
        g_pTearOffIdPool->PrepareMenu(hMenu);
    m_menusById[uiMenuResId] = hMenu;
    // If ids 101 and 102 share a name, the name now leads to 102's menu, while 101 stays reachable
    // by id and is still destroyed with the manager.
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
        // The name map stores no id, so the id is found by handle. Each AddMenu loads a handle of
        // its own, so at most one entry matches.
        for (const auto& menu : m_menusById)
        {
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

// --- saved state ---

BOOL CZUVIContextMenuManager::CreateStateBar(CZUVIPopupMenuBar& bar, CWnd* pParent)
{
    // The bar only carries buttons between the menu hash and the registry: it is never shown.
    return bar.Create(pParent, CZUVIToolBar::DefaultBarStyle & ~WS_VISIBLE, context_menu_manager::kStateBarId);
}

BOOL CZUVIContextMenuManager::LoadState(LPCTSTR lpszProfileName)
{
    const CString strSection = BuildRegistrySectionPath(ZUVIContextMenuManagerSection, lpszProfileName);
    // The hidden bar needs a parent window, and the desktop stands in while there is no main
    // window.
    CWnd* pParent = AfxGetMainWnd() != nullptr ? AfxGetMainWnd() : CWnd::GetDesktopWindow();
    for (const auto& menu : m_menusById)
    {
        if (!LoadMenuState(strSection, menu.first, menu.second, pParent))
            return FALSE;
    }
    return TRUE;
}

BOOL CZUVIContextMenuManager::LoadMenuState(const CString& strSection, UINT uiMenuResId, HMENU hMenu, CWnd* pParent)
{
    const HMENU hPopup = ::GetSubMenu(hMenu, 0);
    CZUVIPopupMenuBar bar;
    if (!CreateStateBar(bar, pParent))
        return FALSE;
    if (!bar.LoadItemsFromMenu(hPopup, TRUE))
    {
        bar.DestroyWindow();
        return FALSE;
    }
    // A saved menu whose resource changed since is dropped: the resource contents win.
    if (bar.LoadState(strSection, -1, uiMenuResId) && !bar.GetStateFlag())
        g_menuHash.SaveButtons(hPopup, &bar);
    // Runs whether or not a saved state was accepted, and before the bar goes, because the
    // defaults are read from the bar's own list.
    CopyDefaultButtonsFrom(uiMenuResId, bar);
    bar.DestroyWindow();
    return TRUE;
}

BOOL CZUVIContextMenuManager::SaveState(LPCTSTR lpszProfileName)
{
    const CString strSection = BuildRegistrySectionPath(ZUVIContextMenuManagerSection, lpszProfileName);
    for (const auto& menu : m_menusById)
    {
        if (!SaveMenuState(strSection, menu.first, menu.second))
            return FALSE;
    }
    return TRUE;
}

BOOL CZUVIContextMenuManager::SaveMenuState(const CString& strSection, UINT uiMenuResId, HMENU hMenu)
{
    const HMENU hPopup = ::GetSubMenu(hMenu, 0);
    CZUVIPopupMenuBar bar;
    // Menus without customized contents are not written; what an earlier run saved for them goes,
    // or a menu the user reset would come back customized at the next start.
    if (!g_menuHash.HasButtons(hPopup))
    {
        bar.DeleteSavedState(strSection, -1, uiMenuResId);
        return TRUE;
    }
    if (!CreateStateBar(bar, CWnd::GetDesktopWindow()))
        return FALSE;
    BOOL bSaved = TRUE;
    if (g_menuHash.LoadButtons(hPopup, &bar))
    {
        // This bar is not the one used for loading, so the defaults kept since then are handed
        // over before the state is written.
        CopyDefaultButtonsTo(uiMenuResId, bar);
        bSaved = bar.SaveState(strSection, -1, uiMenuResId);
    }
    bar.DestroyWindow();
    return bSaved;
}

BOOL CZUVIContextMenuManager::ResetState()
{
    // Only memory is cleared here. The registry entry goes at the next SaveState, which finds no
    // buttons in the hash for the menu and deletes what was saved.
    for (const auto& menu : m_menusById)
        g_menuHash.RemoveButtons(::GetSubMenu(menu.second, 0));
    DeleteDefaultButtons();
    return TRUE;
}

void CZUVIContextMenuManager::DeleteDefaultButtons()
{
    for (auto& defaults : m_defaultButtons)
        context_menu_manager::DeleteButtons(defaults.second);
    m_defaultButtons.clear();
}

void CZUVIContextMenuManager::CopyDefaultButtonsFrom(UINT uiMenuResId, const CZUVIPopupMenuBar& bar)
{
    const auto found = m_defaultButtons.find(uiMenuResId);
    if (found != m_defaultButtons.end())
        context_menu_manager::DeleteButtons(found->second);
    if (bar.GetOrigButtons().IsEmpty())
    {
        if (found != m_defaultButtons.end())
            m_defaultButtons.erase(found);
        return;
    }
    // The index creates the list for a new id; for a known id it returns the list emptied above,
    // so old and new defaults never mix.
    context_menu_manager::CopyButtons(bar.GetOrigButtons(), m_defaultButtons[uiMenuResId]);
}

void CZUVIContextMenuManager::CopyDefaultButtonsTo(UINT uiMenuResId, CZUVIPopupMenuBar& bar) const
{
    const auto found = m_defaultButtons.find(uiMenuResId);
    if (found == m_defaultButtons.end() || found->second.IsEmpty())
        return;
    // The bar gets a second set of copies, so the kept list stays complete for later saves.
    CObList copies;
    context_menu_manager::CopyButtons(found->second, copies);
    bar.SetOriginalButtons(copies);
}
