// The menu bar's saved items, kept under the registry section "RUZMenuBar".
#include "uilib/bars/ZUVIMenuBar.h"

#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/frames/ZUVIRegistrySectionPath.h"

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
    LoadMenuResource(m_uiDefMenuResId);
    // An empty bar is no saved menu: a damaged record must not leave the frame without its menu.
    const BOOL bLoaded = CZUVIToolBar::LoadState(strSection, nIndex, 0) && GetButtonCount() > 0;
    if ((!bLoaded || GetStateFlag()) && m_pParentWnd != nullptr && m_hDefaultMenu != nullptr)
    {
        BuildFromMenu(m_hDefaultMenu, TRUE, TRUE);
        WPARAM wMenuId = m_uiDefMenuResId;
        if (wMenuId == 0 && m_pParentWnd->SendMessage(menu_bar_state::kHelpHitTest) != 0)
            wMenuId = menu_bar_state::kHelpMenuId;
        m_pParentWnd->SendMessage(ZUVITOOLBAR_RESETMENU, wMenuId);
    }
    AdjustLayout();
    return TRUE;
}

BOOL CZUVIMenuBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT)
{
    LoadMenuResource(m_uiDefMenuResId);
    CZUVIToolBar::SaveState(StateSection(lpszProfileName), nIndex, 0);
    return TRUE;
}
