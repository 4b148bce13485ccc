// The bar acting for the frame's system: the system buttons of a maximized MDI child on the tab row,
// the frame's system menu, and system commands arriving at the bar itself.

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

namespace ribbon_bar_system
{
constexpr UINT kMenuDisabled = MF_BYCOMMAND | MF_DISABLED | MF_GRAYED;
constexpr UINT kMenuEnabled = MF_BYCOMMAND | MF_ENABLED;

// A missing, grayed or disabled close item leaves the close button disabled.
BOOL IsCloseItemEnabled(HMENU hMenu)
{
    MENUITEMINFOW item{sizeof item};
    item.fMask = MIIM_STATE;
    return ::GetMenuItemInfoW(hMenu, SC_CLOSE, FALSE, &item) && (item.fState & (MFS_GRAYED | MFS_DISABLED)) == 0;
}

// The system menu that the child's buttons stand for; null when the child shows none.
HMENU ChildSystemMenu(HWND hChild)
{
    const HMENU hMenu = ::GetSystemMenu(hChild, FALSE);
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return nullptr;
    return (::GetWindowLongW(hChild, GWL_STYLE) & WS_SYSMENU) != 0 ? hMenu : nullptr;
}

// Items of the frame's system menu as the frame's current state and style allow them.
void PrepareFrameSystemMenu(HMENU hMenu, HWND hFrame)
{
    ::SetMenuDefaultItem(hMenu, SC_CLOSE, FALSE);
    const BOOL bZoomed = ::IsZoomed(hFrame);
    ::EnableMenuItem(hMenu, SC_SIZE, bZoomed ? kMenuDisabled : kMenuEnabled);
    ::EnableMenuItem(hMenu, SC_MOVE, bZoomed ? kMenuDisabled : kMenuEnabled);
    ::EnableMenuItem(hMenu, SC_MAXIMIZE, bZoomed ? kMenuDisabled : kMenuEnabled);
    ::EnableMenuItem(hMenu, SC_RESTORE, bZoomed ? kMenuEnabled : kMenuDisabled);
    const LONG nStyle = ::GetWindowLongW(hFrame, GWL_STYLE);
    if ((nStyle & WS_THICKFRAME) == 0)
        ::EnableMenuItem(hMenu, SC_SIZE, kMenuDisabled);
    if ((nStyle & WS_MAXIMIZEBOX) == 0)
    {
        ::DeleteMenu(hMenu, SC_RESTORE, MF_BYCOMMAND);
        ::DeleteMenu(hMenu, SC_MAXIMIZE, MF_BYCOMMAND);
    }
    if ((nStyle & WS_MINIMIZEBOX) == 0)
        ::DeleteMenu(hMenu, SC_MINIMIZE, MF_BYCOMMAND);
}
}  // namespace ribbon_bar_system

using namespace ribbon_bar_system;

void CZUVIRibbonBar::RemoveCaptionElement(int nIndex)
{
    CZUVIBaseRibbonElement* pElement = m_tabRowElements.GetButton(nIndex);
    if (pElement == nullptr)
        return;
    if (m_pHotElement == pElement)
        m_pHotElement = nullptr;
    if (m_pPressedElement == pElement)
        m_pPressedElement = nullptr;
    m_tabRowElements.RemoveButton(nIndex);
}

void CZUVIRibbonBar::UpdateSystemButtons(BOOL bShow, CWnd* pMDIChild)
{
    if (bShow == m_bMDIChildMaximized)
        return;
    for (; m_nTabRowSystemCount > 0; --m_nTabRowSystemCount)
        RemoveCaptionElement(m_tabRowElements.GetCount() - 1);
    const HWND hChild = pMDIChild != nullptr ? pMDIChild->GetSafeHwnd() : nullptr;
    const HMENU hMenu = bShow && hChild != nullptr ? ChildSystemMenu(hChild) : nullptr;
    if (hMenu != nullptr)
        AppendSystemButtons(hChild, hMenu);
    m_bMDIChildMaximized = bShow;
    m_pHotElement = m_pPressedElement = nullptr;
    if (GetSafeHwnd() == nullptr)
        return;
    RecalcLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIRibbonBar::AppendSystemButtons(HWND hChild, HMENU hMenu)
{
    const LONG nStyle = ::GetWindowLongW(hChild, GWL_STYLE);
    std::vector<UINT> commands;
    if ((nStyle & WS_MINIMIZEBOX) != 0)
        commands.push_back(SC_MINIMIZE);
    if ((nStyle & WS_MAXIMIZEBOX) != 0)
        commands.push_back(SC_RESTORE);
    commands.push_back(SC_CLOSE);
    for (UINT nCommand : commands)
    {
        auto* pButton = new CZUVIRibbonCaptionButton(nCommand, hChild);
        pButton->SetParentRibbonBar(this);
        pButton->SetTabRowElement(TRUE);
        pButton->SetDisabled(nCommand == SC_CLOSE && !IsCloseItemEnabled(hMenu));
        m_tabRowElements.AddButton(pButton);
    }
    m_nTabRowSystemCount = int(commands.size());
}

void CZUVIRibbonBar::SetMDIChildForTabRowButtons(CWnd* pMDIChild)
{
    const HWND hChild = pMDIChild != nullptr ? pMDIChild->GetSafeHwnd() : nullptr;
    for (CZUVIBaseRibbonElement* pElement : m_tabRowElements.GetButtons())
        if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonCaptionButton, pElement))
            pButton->SetOwnerWnd(hChild);
}

LRESULT CZUVIRibbonBar::ShowSysMenu(const CPoint& point)
{
    CWnd* pFrame = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    CMenu* pMenu = pFrame != nullptr ? pFrame->GetSystemMenu(FALSE) : nullptr;
    if (pMenu == nullptr || pMenu->GetSafeHmenu() == nullptr)
        return 0;
    const HMENU hMenu = pMenu->GetSafeHmenu();
    PrepareFrameSystemMenu(hMenu, pFrame->GetSafeHwnd());
    if (g_pContextMenuManager != nullptr && !m_bUseSystemMenu)
    {
        // The menu is the frame's own: the popup must leave the handle alive.
        return LRESULT(g_pContextMenuManager->ShowPopupMenu(hMenu, point.x, point.y, pFrame, TRUE, TRUE, FALSE));
    }
    // Tracked for the frame: the system fits a system menu's items to its owner's state and style.
    const UINT nCommand =
        UINT(::TrackPopupMenu(hMenu, TPM_RETURNCMD, point.x, point.y, 0, pFrame->GetSafeHwnd(), nullptr));
    if (nCommand == 0 || !::IsWindow(pFrame->GetSafeHwnd()))
        return 0;
    return pFrame->SendMessage(WM_SYSCOMMAND, nCommand, 0);
}

void CZUVIRibbonBar::OnSysCommand(UINT nID, LPARAM lParam)
{
    CWnd* pFrame = GetParentFrame();
    if (!m_bGlassActive || pFrame == nullptr)
    {
        Default();
        return;
    }
    // On glass the frame's caption buttons are the bar's: the command belongs to the frame.
    if ((nID & 0xFFF0) == SC_MAXIMIZE && pFrame->IsZoomed())
        nID = SC_RESTORE;
    pFrame->SendMessage(WM_SYSCOMMAND, nID, lParam);
}
