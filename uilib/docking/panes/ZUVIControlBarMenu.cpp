// The pane window menu of a control bar (Floating, Docking, Tabbed Document, Auto Hide, Hide) and
// the context menu that falls back to the frame's bars menu.
#include "uilib/docking/panes/ZUVIControlBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

namespace control_bar_menu
{
struct PaneMenuItem
{
    UINT uiCommand;
    UINT uiTextID;
};

// BuildPaneMenu appends these in order, so the table's order is the menu's order.
constexpr PaneMenuItem kPaneMenuItems[] = {
    {CZUVIControlBar::PaneMenuFloating, IDS_ZUVI_PANE_FLOATING},
    {CZUVIControlBar::PaneMenuDocking, IDS_ZUVI_PANE_DOCKING},
    {CZUVIControlBar::PaneMenuTabbedDocument, IDS_ZUVI_PANE_TABBED_DOCUMENT},
    {CZUVIControlBar::PaneMenuAutoHide, IDS_ZUVI_PANE_MENU_AUTOHIDE},
    {CZUVIControlBar::PaneMenuHide, IDS_ZUVI_PANE_HIDE},
};

// Menu commands travel as 16-bit ids; the pane commands are compared in that width.
bool IsCommand(UINT uiChosen, UINT uiCommand)
{
    // PaneMenuFloating is 0xFFFFFF9A as a UINT but may come back as 0xFF9A; the low words match
    // either way.
    return LOWORD(uiChosen) == LOWORD(uiCommand);
}
}  // namespace control_bar_menu

void CZUVIControlBar::RemoveMenuCommand(CMenu* pMenu, UINT uiCommand)
{
    if (s_bHideUnavailablePaneCommands)
        pMenu->DeleteMenu(uiCommand, MF_BYCOMMAND);
    else
        pMenu->EnableMenuItem(uiCommand, MF_BYCOMMAND | MF_GRAYED);
}

// Adds every command first, then takes away or greys those the bar's state rules out. A command
// can be ruled out twice or checked after its removal: the menu calls then find no such item and
// change nothing.
void CZUVIControlBar::BuildPaneMenu(CMenu& menu) const
{
    for (const auto& item : control_bar_menu::kPaneMenuItems)
    {
        CString strText;
        strText.LoadString(item.uiTextID);
        menu.AppendMenu(MF_STRING, item.uiCommand, strText);
    }
    const BOOL bFloating = IsFloating();
    const BOOL bAutoHide = IsAutoHideMode();
    if (!CanFloat())
        RemoveMenuCommand(&menu, PaneMenuFloating);
    if (!CanAutoHide() || bFloating)
        RemoveMenuCommand(&menu, PaneMenuAutoHide);
    if (bAutoHide)
    {
        RemoveMenuCommand(&menu, PaneMenuFloating);
        RemoveMenuCommand(&menu, PaneMenuDocking);
        menu.CheckMenuItem(PaneMenuAutoHide, MF_BYCOMMAND | MF_CHECKED);
        RemoveMenuCommand(&menu, PaneMenuHide);
    }
    if (!CanBecomeMDITab())
        RemoveMenuCommand(&menu, PaneMenuTabbedDocument);
    if (IsMDITabbed())
    {
        RemoveMenuCommand(&menu, PaneMenuFloating);
        RemoveMenuCommand(&menu, PaneMenuDocking);
        menu.CheckMenuItem(PaneMenuTabbedDocument, MF_BYCOMMAND | MF_CHECKED);
    }
    // At most one of Floating and Docking is checked here. An auto-hidden or tabbed bar that isn't
    // floating gets neither, since its own command carries the mark.
    if (bFloating)
        menu.CheckMenuItem(PaneMenuFloating, MF_BYCOMMAND | MF_CHECKED);
    else if (!bAutoHide && !IsMDITabbed())
        menu.CheckMenuItem(PaneMenuDocking, MF_BYCOMMAND | MF_CHECKED);
    if ((m_dwEnabledAlignment & AlignAny) == 0)
        RemoveMenuCommand(&menu, PaneMenuDocking);
    if (!CanBeClosed())
        RemoveMenuCommand(&menu, PaneMenuHide);
}

// Returns FALSE only when no menu was shown, which lets OnContextMenu fall back to the frame's
// menu. A menu dismissed without a choice still counts as shown.
BOOL CZUVIControlBar::ShowOwnContextMenu(int x, int y)
{
    if (g_pContextMenuManager == nullptr)
        return FALSE;
    const BOOL bCanDock = (m_dwEnabledAlignment & AlignAny) != 0;
    // Auto Hide counts only while the bar isn't floating, so a floating bar that can do nothing
    // else gets no pane menu.
    if (!bCanDock && !CanFloat() && !(CanAutoHide() && !IsFloating()))
        return FALSE;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return FALSE;
    BuildPaneMenu(menu);
    if (!OnBeforePaneMenu(&menu))
        return FALSE;
    // The menu runs its own message loop, during which the bar's window can be destroyed and the
    // object with it. The handle is kept in a local so that the test below needs no member, and it
    // must stay ahead of the virtual call.
    const HWND hWnd = m_hWnd;
    const UINT uiCommand = g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, this);
    // OnPaneMenuCommand receives the command as the menu returned it, before any cut to 16 bits.
    // When it returns FALSE, the standard action is skipped.
    if (!::IsWindow(hWnd) || uiCommand == 0 || !OnPaneMenuCommand(uiCommand))
        return TRUE;
    ApplyPaneMenuCommand(uiCommand);
    return TRUE;
}

void CZUVIControlBar::ApplyPaneMenuCommand(UINT uiCommand)
{
    using control_bar_menu::IsCommand;
    if (IsCommand(uiCommand, PaneMenuTabbedDocument))
    {
        // Turning a tabbed document back into a pane is the MDI frame's.
        auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, GetParent());
        auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetDockSiteFrame());
        if (!IsMDITabbed())
            OnMDITabStateChanged(TRUE);
        else if (pChild != nullptr && pFrame != nullptr)
            pFrame->ReattachBarFromChild(pChild);
    }
    else if (IsCommand(uiCommand, PaneMenuHide))
        CloseBar();
    else if (IsCommand(uiCommand, PaneMenuAutoHide))
        ToggleAutoHide();
    else if (IsCommand(uiCommand, PaneMenuDocking))
    {
        // Docking does nothing on a bar that isn't floating, although the command can be chosen
        // there with its check mark on.
        if (IsFloating())
            DockToRecentPlace(GetDockSiteDockManager());
    }
    else if (IsCommand(uiCommand, PaneMenuFloating))
    {
        // FloatActiveTab has the first say; as it returns FALSE, the whole bar floats at its
        // remembered floating rectangle.
        if (!FloatActiveTab())
            FloatBar(m_rectRecentFloatingRect, DockByCommand, true);
    }
}

BOOL CZUVIControlBar::FloatActiveTab()
{
    // Detaching the active tab of a tabbed bar is the tabbed bar's; a bar floats itself otherwise.
    return FALSE;
}

void CZUVIControlBar::OnContextMenu(CWnd*, CPoint point)
{
    // The tests run left to right, so no pane menu opens over an active popup or during
    // customizing, and the frame's menu stays away too. After a shown pane menu the handler
    // returns at once, since the chosen command may have closed the bar.
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr || CZUVIToolBar::IsCustomizeMode() ||
        ShowOwnContextMenu(point.x, point.y))
        return;
    CWnd* pFrame = GetDockSiteFrame();
    if (pFrame == nullptr || !pFrame->IsFrameWnd())
        pFrame = ZUVIGetTopLevelFrameOrInPlaceFrame(this);
    OnShowContextMenu(pFrame, point.x, point.y);
}
