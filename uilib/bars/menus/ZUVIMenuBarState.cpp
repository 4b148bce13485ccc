// The menu bar's saved items, kept under the registry section "RUZMenuBar": the default menu's
// under bar id 0 and every document template's menu under its resource id.
#include "uilib/bars/menus/ZUVIMenuBar.h"

#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

namespace menu_bar_state
{
constexpr UINT kHelpHitTest = 0x0366;
constexpr WPARAM kHelpMenuId = 0xFFFE0000;
}  // namespace menu_bar_state

CString CZUVIMenuBar::StateSection(LPCTSTR lpszProfileName) const
{
    return BuildRegistrySectionPath(L"RUZMenuBar", lpszProfileName);
}

BOOL CZUVIMenuBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT)
{
    const CString strSection = StateSection(lpszProfileName);
    const BOOL bChildButtonsShown = m_bChildButtonsShown;
    ShowChildWindowButtons(FALSE, nullptr, FALSE);
    if (m_bPerTemplateMenus)
        for (const auto& [uiResId, hMenu] : GetTemplateMenus())
            LoadMenuState(strSection, nIndex, uiResId, hMenu, FALSE);
    LoadMenuState(strSection, nIndex, m_uiDefMenuResId, m_hDefaultMenu, TRUE);

    const BOOL bLoaded = m_hMenu != nullptr && g_menuHash.LoadButtons(m_hMenu, this);
    if (bChildButtonsShown)
        RefreshChildWindowButtons(!bLoaded);
    if (bLoaded && m_pParentWnd != nullptr && GetSafeHwnd() != nullptr)
    {
        m_pParentWnd->RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    AdjustLayout();
    RebuildCommandMap();
    return TRUE;
}

void CZUVIMenuBar::LoadMenuState(const CString& strSection, int nIndex, UINT uiResId, HMENU hMenu, BOOL bDefault)
{
    if (hMenu == nullptr)
        return;
    LoadMenuResource(uiResId);
    // Each menu answers for its own resource: a change found in another menu's state is not this one's.
    m_bResourceWasChanged = FALSE;
    // An empty bar is no saved menu: a damaged record must not leave the frame without its menu.
    const BOOL bLoaded = CZUVIToolBar::LoadState(strSection, nIndex, bDefault ? 0 : uiResId) && GetButtonCount() > 0;
    if (bLoaded && !GetStateFlag())
    {
        g_menuHash.SaveButtons(hMenu, this);
        return;
    }
    if (m_pParentWnd == nullptr)
        return;
    // Built from the menu itself: items the hash kept from an earlier state would be the stale ones.
    m_hMenu = nullptr;
    BuildFromMenu(hMenu, bDefault, TRUE);
    WPARAM wMenuId = uiResId;
    if (bDefault && wMenuId == 0 && m_pParentWnd->SendMessage(menu_bar_state::kHelpHitTest) != 0)
        wMenuId = menu_bar_state::kHelpMenuId;
    m_pParentWnd->SendMessage(ZUVITOOLBAR_RESETMENU, wMenuId);
    g_menuHash.SaveButtons(hMenu, this);
    m_hMenu = hMenu;
}

BOOL CZUVIMenuBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT)
{
    const CString strSection = StateSection(lpszProfileName);
    // A maximized child's buttons belong to no menu: they are neither saved nor left in the hash.
    const BOOL bChildButtonsShown = m_bChildButtonsShown;
    ShowChildWindowButtons(FALSE, nullptr, FALSE);
    if (m_hMenu != nullptr)
        g_menuHash.SaveButtons(m_hMenu, this);
    if (m_bPerTemplateMenus)
        for (const auto& [uiResId, hMenu] : GetTemplateMenus())
            SaveMenuState(strSection, nIndex, uiResId, uiResId, hMenu);
    SaveMenuState(strSection, nIndex, m_uiDefMenuResId, 0, m_hDefaultMenu);
    if (m_hMenu != nullptr)
        g_menuHash.LoadButtons(m_hMenu, this);
    if (bChildButtonsShown)
        RefreshChildWindowButtons(TRUE);
    AdjustLayout();
    return TRUE;
}

void CZUVIMenuBar::SaveMenuState(const CString& strSection, int nIndex, UINT uiResId, UINT uiBarId, HMENU hMenu)
{
    if (hMenu == nullptr || !g_menuHash.LoadButtons(hMenu, this))
        return;
    LoadMenuResource(uiResId);
    CZUVIToolBar::SaveState(strSection, nIndex, uiBarId);
}
