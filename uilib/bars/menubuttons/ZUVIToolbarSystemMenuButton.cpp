/*
 * Puts the icon of a maximised MDI child on the menu bar and opens the child's system menu from
 * it. The button keeps the handle of that menu and reads it again in BuildMenu, so each opening
 * shows current item states. The active child is looked up through the frame when it is needed and
 * not stored; OnMenuCreated makes it the target of the popup's messages, and OnDblClk sends it the
 * close command.
 */
#include "uilib/bars/menubuttons/ZUVIToolbarSystemMenuButton.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

IMPLEMENT_SERIAL(CZUVIToolbarSystemMenuButton, CZUVIToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace toolbar_system_menu_button
{
// FALSE also when the handle is no menu or the menu has no SC_CLOSE item, so a missing item does
// not count as greyed.
BOOL IsCloseGreyed(HMENU hSysMenu)
{
    const UINT uiState = ::IsMenu(hSysMenu) ? ::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND) : UINT(-1);
    return uiState != UINT(-1) && (uiState & (MF_GRAYED | MF_DISABLED)) != 0;
}
}  // namespace toolbar_system_menu_button

// The base construction copies the system menu into child buttons (the override below is not yet
// in place while the base part is built).
CZUVIToolbarSystemMenuButton::CZUVIToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon)
    : CZUVIToolbarMenuButton(0, hSystemMenu, -1), m_hSysMenuIcon(hIcon), m_hSysMenu(hSystemMenu)
{
    // A child without an icon of its own shows the application's.
    if (m_hSysMenuIcon == nullptr)
        m_hSysMenuIcon = ZUVIGlobalData.applicationIcon;
}

void CZUVIToolbarSystemMenuButton::Serialize(CArchive&) {}

void CZUVIToolbarSystemMenuButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarMenuButton::CopyFrom(src);
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIToolbarSystemMenuButton, const_cast<CZUVIToolbarButton*>(&src)))
    {
        m_hSysMenuIcon = pSrc->m_hSysMenuIcon;
        m_hSysMenu = pSrc->m_hSysMenu;
    }
}

// Keeps the handle only; the items are read from it when the menu is built.
void CZUVIToolbarSystemMenuButton::LoadFromMenu(HMENU hMenu)
{
    m_hSysMenu = hMenu;
}

HMENU CZUVIToolbarSystemMenuButton::BuildMenu() const
{
    HMENU hMenu = CZUVIToolbarMenuButton::BuildMenu();
    if (hMenu == nullptr || !::IsMenu(m_hSysMenu))
        return hMenu;
    // The items show the states the system menu has now, not those it had when the bar was built.
    const int nCount = ::GetMenuItemCount(m_hSysMenu);
    for (int i = 0; i < nCount; i++)
    {
        const UINT uiID = ::GetMenuItemID(m_hSysMenu, i);
        const UINT uiState = ::GetMenuState(m_hSysMenu, UINT(i), MF_BYPOSITION);
        // Separators have id 0 and sub-menus id -1, so neither can be addressed by command in the
        // copy.
        if (uiID == 0 || uiID == UINT(-1) || uiState == UINT(-1))
            continue;
        ::CheckMenuItem(hMenu, uiID, MF_BYCOMMAND | ((uiState & MF_CHECKED) != 0 ? MF_CHECKED : MF_UNCHECKED));
        ::EnableMenuItem(hMenu, uiID, MF_BYCOMMAND | (uiState & (MF_GRAYED | MF_DISABLED)));
    }
    return hMenu;
}

CWnd* CZUVIToolbarSystemMenuButton::FindActiveMdiChild() const
{
    // An open popup is the first choice as starting point; with no popup the window that holds the
    // button serves.
    CWnd* pAnchor = m_pPopupMenu != nullptr ? static_cast<CWnd*>(m_pPopupMenu) : m_pWndParent;
    if (pAnchor == nullptr || !::IsWindow(pAnchor->GetSafeHwnd()))
        return nullptr;
    CFrameWnd* pFrame = pAnchor->GetTopLevelFrame();
    // The search can stop at an MDI child frame; the active child is known to the MDI frame above
    // it.
    if (auto* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, pFrame))
        pFrame = pChild->GetMDIFrame();
    auto* pMdiFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pFrame);
    return pMdiFrame != nullptr ? pMdiFrame->MDIGetActive() : nullptr;
}

void CZUVIToolbarSystemMenuButton::OnMenuCreated()
{
    if (m_pPopupMenu == nullptr)
        return;
    if (CWnd* pChild = FindActiveMdiChild())
        m_pPopupMenu->SetMessageTarget(pChild);
}

SIZE CZUVIToolbarSystemMenuButton::CalcSize(CDC*, const CSize& sizeDefault, BOOL)
{
    // The width is the system's, while the height follows the other buttons of the bar.
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), sizeDefault.cy);
}

void CZUVIToolbarSystemMenuButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL, BOOL, BOOL,
                                          BOOL)
{
    if (m_hSysMenuIcon == nullptr)
    {
        pDC->FillSolidRect(&rect, RGB(255, 0, 0));
        return;
    }
    // The icon is not drawn larger than a menu button, and the drawing below centres it
    // vertically.
    const int cx = std::min(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CXMENUSIZE));
    const int cy = std::min(::GetSystemMetrics(SM_CYSMICON), ::GetSystemMetrics(SM_CYMENUSIZE));
    ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top + (rect.Height() - cy) / 2, m_hSysMenuIcon, cx, cy, 0, nullptr,
                 DI_NORMAL);
}

void CZUVIToolbarSystemMenuButton::OnCancelMode()
{
    if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd()))
    {
        CZUVIPopupMenu* pPopup = m_pPopupMenu;
        pPopup->CommitCustomizedItems();
        // Detached before closing, so that the popup no longer refers to this button while it goes
        // away.
        pPopup->SetParentButton(nullptr);
        CZUVIPopupMenu::CloseMenu(pPopup, FALSE);
    }
    m_pPopupMenu = nullptr;
    m_bOpenHighlight = FALSE;
}

void CZUVIToolbarSystemMenuButton::OnDblClk(CWnd*)
{
    if (CZUVIToolBar::IsCustomizeMode())
        return;
    // The first click may have opened the menu. Closing it also clears m_pPopupMenu, so the search
    // below starts from the bar's window.
    OnCancelMode();
    CWnd* pChild = FindActiveMdiChild();
    if (pChild == nullptr)
        return;
    CMenu* pChildMenu = pChild->GetSystemMenu(FALSE);
    if (pChildMenu != nullptr && toolbar_system_menu_button::IsCloseGreyed(pChildMenu->GetSafeHmenu()))
        return;
    // This stays the last step: closing the child can make the menu bar drop this button, so no
    // member may be used after it.
    pChild->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}
