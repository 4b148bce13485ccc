// The MDI frame's window list, menus, command handling and message pre-translation.

#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

namespace mdi_frame_commands
{
// Both ends are inclusive: ID_WINDOW_NEW is 0xE130, so the range spans 0xE130 to 0xE13F, where MFC
// keeps its standard Window menu commands such as cascade and tile.
constexpr UINT kFirstWindowCommand = ID_WINDOW_NEW;
constexpr UINT kLastWindowCommand = 0xE13F;
// The context menu's only item: give the hosted pane back to docking.
constexpr UINT kTabbedDocumentCommand = UINT(-106);

// A Window popup is recognised by its content: one item in the range above is enough. An empty
// popup, or one without such a command, gives FALSE and gets no window list.
BOOL HasWindowCommand(CZUVIPopupMenu* pMenu)
{
    for (int i = 0; i < pMenu->GetItemCount(); ++i)
    {
        const UINT nID = pMenu->GetItemAt(i)->m_nID;
        if (nID >= kFirstWindowCommand && nID <= kLastWindowCommand)
            return TRUE;
    }
    return FALSE;
}

// The menu holds the button once it is inserted. A negative index means it was not taken, so the
// button is deleted here and must not be used afterwards.
void AppendButton(CZUVIPopupMenu* pMenu, UINT nID, const CString& strText, BOOL bChecked)
{
    auto* pButton = new CZUVIToolbarMenuButton(nID, nullptr, -1, strText);
    if (bChecked)
        pButton->m_nStyle |= CZUVIToolbarButton::StateChecked;
    if (pMenu->InsertItemAt(pButton) < 0)
        delete pButton;
}

// The range also covers WM_CHAR and the WM_SYSKEY messages, so a caller that swallows keys
// swallows typed characters and Alt combinations too.
BOOL IsKeyMessage(UINT message)
{
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}
}  // namespace mdi_frame_commands

using namespace mdi_frame_commands;

// Only ListLibraryWindows fills the map. With the platform list it stays empty, the result is null
// and the command goes on to the base class. A handle found here may belong to a window closed
// since the list was built, so the caller has to test it.
HWND CZUVIMDIFrameWnd::WindowFromListCommand(UINT nID)
{
    HWND hWnd = nullptr;
    return s_windowListIds.Lookup(nID, hWnd) ? hWnd : nullptr;
}

// An id of 0 means there is no such command: the list then ends with its own "More Windows" item.
// Null text is stored as an empty string.
void CZUVIMDIFrameWnd::SetWindowsCommand(UINT nID, LPCTSTR lpszText, BOOL bAlwaysShow)
{
    m_nWindowsCommand = nID;
    m_strWindowsCommand = lpszText != nullptr ? lpszText : L"";
    m_bAlwaysShowWindowsCommand = bAlwaysShow;
}

// The handle is remembered on each request because OnPopupMenuOpening builds a window list only
// while it is not null, and CopyPlatformWindowList reads its items from it.
HMENU CZUVIMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    m_hWindowPopup = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
    return m_hWindowPopup;
}

BOOL CZUVIMDIFrameWnd::OnPopupMenuOpening(CZUVIPopupMenu* pMenu)
{
    // The map is shared by all frames of the class and describes only the latest popup. It is
    // cleared for every call, even with a null menu, so that an id of an earlier list cannot
    // activate a window that this popup does not show.
    s_windowListIds.RemoveAll();
    if (pMenu == nullptr)
        return TRUE;
    if (!m_Impl.OnShowPopupMenu(pMenu))
        return FALSE;
    // In customize mode the popup keeps the items it was loaded with.
    if (!CZUVIToolBar::IsCustomizeMode() && m_hWindowPopup != nullptr && HasWindowCommand(pMenu))
        BuildWindowList(pMenu);
    // The list is already built by the detached frame itself; only the last word goes to the main
    // frame, so that one override there answers for its detached frames as well.
    if (m_bDetached)
        if (CZUVIMDIFrameWnd* pMain = GetMainMDIFrame(); pMain != this)
            return pMain->OnShowPopupMenu(pMenu);
    return OnShowPopupMenu(pMenu);
}

BOOL CZUVIMDIFrameWnd::OnShowPopupMenu(CZUVIPopupMenu* pMenu)
{
    if (ZUVIGlobalData.accessibilityEnabled && pMenu != nullptr)
        ZUVIGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, pMenu->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
    return TRUE;
}

BOOL CZUVIMDIFrameWnd::OnShowCustomizeMenu(CZUVIPopupMenu* pMenu, CZUVIToolBar* pToolBar)
{
    // Both pointers are dereferenced without a test, so the caller must pass a real menu and
    // toolbar.
    CZUVIFrameImpl::AddDefaultButtonsToCustomizeMenu(*pMenu, *pToolBar);
    return TRUE;
}

CZUVIPopupMenu* CZUVIMDIFrameWnd::OnClosePopupMenu(CZUVIPopupMenu* pMenu)
{
    if (ZUVIGlobalData.accessibilityEnabled && pMenu != nullptr)
    {
        // Only a popup without a parent ends the whole menu session for accessibility clients; a
        // closing submenu reports just its own end.
        if (pMenu->GetParentMenu() == nullptr)
            ZUVIGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUEND, pMenu->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
        ZUVIGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, pMenu->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
    }
    m_dockManager.ResetBarsMenuShown();
    // A menu bar that keeps the focus reports its current item as focused again.
    if (CZUVIMenuBar* pMenuBar = m_Impl.GetMenuBar();
        pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr && ::GetFocus() == pMenuBar->GetSafeHwnd())
        pMenuBar->NotifyAccessibleFocus();
    CZUVIPopupMenu* pCurrent = CZUVIPopupMenu::GetCurrentMenu();
    // The result is the menu still open after this one closes, or null when the closing menu is
    // itself the current one.
    return pCurrent != pMenu ? pCurrent : nullptr;
}

// A menu item of a ribbon command shows the ribbon's image of it; a detached frame has no ribbon of
// its own and lends the main frame's.
BOOL CZUVIMDIFrameWnd::OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage)
{
    if (m_bDetached)
        if (CZUVIMDIFrameWnd* pMain = GetMainMDIFrame(); pMain != nullptr && pMain != this)
            return pMain->OnDrawMenuImage(pDC, pButton, rectImage);
    CZUVIRibbonBar* pRibbon = GetRibbonBar();
    // FALSE means that nothing was drawn, either because there is no ribbon or because the ribbon
    // has no image for this button.
    return pRibbon != nullptr &&
           pRibbon->DrawMenuImage(pDC, pButton, CZUVIBaseRibbonElement::RibbonImageSmall, rectImage) != nullptr;
}

// The old items go first, or the windows would appear twice. The flag carries one fact from the
// list step to the last step: a "More Windows" item was due and the application's command has to
// stand in for it.
void CZUVIMDIFrameWnd::BuildWindowList(CZUVIPopupMenu* pMenu)
{
    DropPlatformWindowItems(pMenu);
    BOOL bMoreReplaced = FALSE;
    if (m_bPlatformWindowList)
        CopyPlatformWindowList(pMenu, bMoreReplaced);
    else
        ListLibraryWindows(pMenu, bMoreReplaced);
    AppendWindowsCommand(pMenu, bMoreReplaced);
}

// The popup loaded the items the platform keeps in the Window popup; the list built here takes
// their place. A removal also drops the separator it leaves at the end.
void CZUVIMDIFrameWnd::DropPlatformWindowItems(CZUVIPopupMenu* pMenu)
{
    // After a removal the next item slides into the same index, so the index advances only past
    // items that stay. The count is read anew each time because one removal may take a separator
    // along.
    for (int i = 0; i < pMenu->GetItemCount();)
    {
        const UINT nID = pMenu->GetItemAt(i)->m_nID;
        // UINT(-1) is numerically above 0xFF00 and has to be excluded by name. So 0xFF03 is
        // removed, while 0xE130 and UINT(-1) stay.
        if (nID >= FirstWindowListCommand && nID != UINT(-1) && pMenu->RemoveItemAt(i))
            continue;
        ++i;
    }
}

// The platform numbers its own window items from 0xFF00 in the Window popup.
void CZUVIMDIFrameWnd::CopyPlatformWindowList(CZUVIPopupMenu* pMenu, BOOL& bMoreReplaced)
{
    BOOL bFirst = TRUE;
    const int nCount = ::GetMenuItemCount(m_hWindowPopup);
    for (int i = 0; i < nCount; ++i)
    {
        // GetMenuItemID returns -1 for an item that opens a submenu; such items are not windows
        // and are skipped.
        const UINT nID = ::GetMenuItemID(m_hWindowPopup, i);
        if (nID < FirstWindowListCommand || nID == UINT(-1))
            continue;
        // The platform's "More Windows" item is left out only if the application has set a command
        // to replace it; AppendWindowsCommand then adds that command.
        if (nID == MoreWindowsCommand && m_nWindowsCommand != 0)
        {
            bMoreReplaced = TRUE;
            continue;
        }
        // The separator waits for the first item that is really copied, so an empty platform list
        // leaves no stray separator behind.
        if (bFirst)
        {
            pMenu->InsertSeparatorAt();
            ::SendMessage(m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
            bFirst = FALSE;
        }
        CString strText;
        // The first call only measures the text. Its length excludes the terminating null, hence
        // the extra character in the buffer.
        const int nLength = ::GetMenuStringW(m_hWindowPopup, i, nullptr, 0, MF_BYPOSITION);
        ::GetMenuStringW(m_hWindowPopup, i, strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
        const BOOL bChecked = (::GetMenuState(m_hWindowPopup, i, MF_BYPOSITION) & MF_CHECKED) != 0;
        AppendButton(pMenu, nID, strText, bChecked);
    }
}

// The active child of the frame that counts comes first with a check mark, then the children of
// that frame and of every other MDI frame, nine in all.
void CZUVIMDIFrameWnd::ListLibraryWindows(CZUVIPopupMenu* pMenu, BOOL& bMoreReplaced)
{
    // A frame waiting to be re-activated counts before the active detached frame, and this frame
    // counts only when neither handle leads to a frame of this class.
    CZUVIMDIFrameWnd* pCounting = this;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, CWnd::FromHandlePermanent(s_hPendingFrame)))
        pCounting = pFrame;
    else if (auto* pDetached = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, CWnd::FromHandlePermanent(s_hActiveDetachedFrame)))
        pCounting = pDetached;

    // The counting frame is placed first and skipped in the frame list, so its windows come before
    // those of other frames and are not listed twice.
    std::vector<CZUVIMDIFrameWnd*> frames{pCounting};
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
        if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
            pMDIFrame != nullptr && pMDIFrame != pCounting)
            frames.push_back(pMDIFrame);

    CMDIChildWnd* pActive = pCounting->MDIGetActive();
    int nListed = 0;
    // Number, id and map entry all derive from the same counter. With two windows listed, the
    // third gets the text "&3 Title", the id 0xFF02 and a map entry from 0xFF02 to its handle. The
    // ampersand makes the digit the item's access key.
    auto list = [&](CWnd* pWnd, BOOL bChecked)
    {
        if (nListed == 0)
            pMenu->InsertSeparatorAt();
        CString strText;
        pWnd->GetWindowText(strText);
        CString strItem;
        strItem.Format(L"&%d %s", nListed + 1, strText.GetString());
        const UINT nID = FirstWindowListCommand + nListed;
        AppendButton(pMenu, nID, strItem, bChecked);
        s_windowListIds.SetAt(nID, pWnd->GetSafeHwnd());
        ++nListed;
    };
    // The active child is listed without the visibility and CanShowInWindowList tests that the
    // others have to pass.
    if (pActive != nullptr)
        list(pActive, TRUE);
    for (CZUVIMDIFrameWnd* pFrame : frames)
    {
        CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
        pFrame->GetMDIChildren(children);
        // The limit holds across all frames. Nine entries use 0xFF00 to 0xFF08, which leaves
        // 0xFF09 free for "More Windows".
        for (int i = 0; i < children.GetSize() && nListed < MaxWindowListEntries; ++i)
        {
            CZUVIMDIChildWnd* pChild = children[i];
            if (pChild != pActive && pChild->IsWindowVisible() && pChild->CanShowInWindowList())
                list(pChild, FALSE);
        }
    }
    // A full list gets the extra item even when exactly nine windows exist, since the loop stops
    // without looking for a tenth.
    if (nListed < MaxWindowListEntries)
        return;
    // The "More Windows" item gets no map entry, so its command passes ActivateListedWindow and
    // can reach the base class.
    if (m_nWindowsCommand != 0)
        bMoreReplaced = TRUE;
    else
        AppendButton(pMenu, MoreWindowsCommand, m_strMoreWindows, FALSE);
}

void CZUVIMDIFrameWnd::AppendWindowsCommand(CZUVIPopupMenu* pMenu, BOOL bMoreReplaced)
{
    // Without an id nothing is added. With one, the command appears if it replaces "More Windows"
    // or if it was set to show always, even below a short or empty list.
    if (m_nWindowsCommand == 0 || !(bMoreReplaced || m_bAlwaysShowWindowsCommand))
        return;
    if (CZUVIToolBar::s_bRecentlyUsedMenus)
        CZUVIToolBar::AddBasicCommand(m_nWindowsCommand);
    AppendButton(pMenu, m_nWindowsCommand, m_strWindowsCommand, FALSE);
}

// The listed window is activated in its own frame, which comes back from the taskbar first.
BOOL CZUVIMDIFrameWnd::ActivateListedWindow(UINT nID)
{
    const HWND hWnd = WindowFromListCommand(nID);
    // The window may have been closed between building the list and choosing from it; FALSE lets
    // OnCommand carry on with the id.
    if (hWnd == nullptr || !::IsWindow(hWnd))
        return FALSE;
    // An MDI child's parent is the client window, and the client's parent is the frame. Working up
    // from the handle finds the right frame even when the child sits in another one.
    const HWND hClient = ::GetParent(hWnd);
    const HWND hFrame = hClient != nullptr ? ::GetParent(hClient) : nullptr;
    if (hFrame == nullptr)
        return FALSE;
    if (::IsIconic(hFrame))
        ::ShowWindow(hFrame, SW_RESTORE);
    ::SetActiveWindow(hFrame);
    if (::IsIconic(hWnd))
        ::SendMessage(hClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(hWnd), 0);
    // Choosing a window of this frame ends the wait for a detached frame; otherwise OnCmdMsg would
    // keep sending commands there.
    if (hFrame == m_hWnd)
        s_hPendingFrame = nullptr;
    ::SendMessage(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0);
    return TRUE;
}

BOOL CZUVIMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (nID == ID_HELP && m_Impl.ShowRibbonElementHelp())
        return TRUE;
    // This has to come before the base class, which numbers its own children from 0xFF00 as well
    // and could activate a different window for the same id.
    if (ActivateListedWindow(nID))
        return TRUE;
    // A high word of 1 with a zero lParam marks a command that came from an accelerator key, not
    // from a menu or a control.
    if (HIWORD(wParam) == 1 && lParam == 0 && OnAcceleratorCommand(nID))
        return TRUE;
    // In customize mode the remaining commands are swallowed, so clicking a button does not run
    // it.
    if (CZUVIToolBar::IsCustomizeMode())
        return TRUE;
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

// Pane cycling moves the focus among the panes of the active child; a user tool bound to the
// command starts.
BOOL CZUVIMDIFrameWnd::OnAcceleratorCommand(UINT nID)
{
    // The use is counted even when the command is not handled here and FALSE sends it on.
    CZUVIToolBar::CountCommandUse(nID);
    if (m_bPaneCycling && (nID == ID_NEXT_PANE || nID == ID_PREV_PANE))
    {
        CMDIChildWnd* pActive = MDIGetActive();
        if (pActive == nullptr)
            return FALSE;
        HWND hFocus = ::GetFocus();
        // The last argument selects the previous item. With a single focusable window the search
        // returns that same window, which counts as no move, so the command stays open to other
        // handlers.
        HWND hNext = ::GetNextDlgTabItem(pActive->GetSafeHwnd(), hFocus, nID == ID_PREV_PANE);
        if (hNext == nullptr || hNext == hFocus)
            return FALSE;
        ::SetFocus(hNext);
        return TRUE;
    }
    return g_pUserToolsManager != nullptr && g_pUserToolsManager->InvokeTool(nID);
}

// While a child moves between frames commands are swallowed; a re-activated detached frame gets
// the main frame's commands so that its active document answers them.
BOOL CZUVIMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // TRUE claims the command as handled, so no handler runs while a child is between two frames.
    if (s_bMoving)
        return TRUE;
    HWND hTarget = s_hPendingFrame != nullptr ? s_hPendingFrame : s_hActiveDetachedFrame;
    auto* pTarget = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, CWnd::FromHandlePermanent(hTarget));
    // The comparison with this frame stops the recursion: the target enters this same method,
    // finds itself as the target and takes the base class route.
    if (pTarget != nullptr && pTarget != this && pTarget->GetSafeHwnd() != nullptr)
    {
        if (pTarget->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    else if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Bars menu commands come last, after the target frame or this frame's own routing has
    // declined.
    return m_dockManager.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZUVIMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (IsKeyMessage(pMsg->message) && CZUVIMainClientAreaWnd::IsMDITabDragging())
    {
        // Keys belong to the tab drag; Esc ends it.
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
            if (CWnd* pCapture = CWnd::GetCapture())
                pCapture->SendMessage(WM_CANCELMODE);
        return TRUE;
    }
    // An operation holding the mouse capture is cancelled before Ctrl+F4 goes on; the key itself
    // is not swallowed here.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 && ::GetKeyState(VK_CONTROL) < 0)
        if (CWnd* pCapture = CWnd::GetCapture())
            CancelMode(pCapture);
    // Posted, not sent, so that the re-activation runs from a later turn of the message loop and
    // not in the middle of translating this command.
    if (pMsg->message == WM_COMMAND && s_hPendingFrame != nullptr)
        PostMessage(RUVO_REACTIVATE_DETACHED_FRAME);

    // The flag is valid only during the call below and is reset before the result is looked at.
    m_bSystemKey = pMsg->message == WM_SYSKEYUP;
    const CZUVIFrameImpl::PreTranslation translation = m_Impl.PreTranslateFrameMessage(pMsg);
    m_bSystemKey = FALSE;
    switch (translation)
    {
    case CZUVIFrameImpl::PreTranslation::Taken:
        return TRUE;
    // FALSE lets the message be dispatched normally but skips the base class, and with it the
    // accelerator translation.
    case CZUVIFrameImpl::PreTranslation::NoAccelerators:
        return FALSE;
    default:
        return CMDIFrameWnd::PreTranslateMessage(pMsg);
    }
}

// The frame menu goes to the menu bar when there is one: the Window menu then lives in the bar.
BOOL CZUVIMDIFrameWnd::OnSetMenu(HMENU hMenu)
{
    CZUVIMenuBar* pMenuBar = m_Impl.GetMenuBar();
    if (pMenuBar == nullptr)
        return FALSE;
    // The platform's menu is taken off the frame, or it would show beside the menu bar. The bar is
    // then filled from the first menu available: the detached frame's, the one passed in, or the
    // default.
    SetMenu(nullptr);
    HMENU hLoad = GetDetachedFrameMenu();
    if (hLoad == nullptr)
        hLoad = hMenu;
    if (hLoad == nullptr)
        hLoad = m_hMenuDefault;
    pMenuBar->BuildFromMenu(hLoad, FALSE, FALSE);
    // Showing another menu takes a maximized child's window buttons off with the old items.
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = MDIGetActive(&bMaximized);
    if (bMaximized && pChild != nullptr)
        pMenuBar->ShowChildWindowButtons(TRUE, pChild, TRUE);
    return TRUE;
}

void CZUVIMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // The base class may put a platform menu on the frame. It is removed again afterwards, but
    // only while the menu bar is visible, so that a frame with a hidden bar keeps a menu.
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    CZUVIMenuBar* pMenuBar = m_Impl.GetMenuBar();
    if (pMenuBar != nullptr && pMenuBar->IsWindowVisible())
        SetMenu(nullptr);
}

// Only while the children show as tabs: a right click on a tab activates it and offers the tab's
// menu; clicks elsewhere on the client offer the toolbars' menu.
void CZUVIMDIFrameWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!(m_bMDITabs || m_bMDITabbedGroups))
    {
        CMDIFrameWnd::OnContextMenu(pWnd, point);
        return;
    }
    // The click is ignored while a popup is open or the left button is held down.
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr || ::GetKeyState(VK_LBUTTON) < 0)
        return;
    const BOOL bOnClient = pWnd != nullptr && pWnd->GetSafeHwnd() == m_hWndMDIClient;
    // A click reported by the client is matched by position, any other by the window it came from.
    CZUVITabWnd* pTabs = bOnClient ? m_wndClientArea.FindTabGroupFromPoint(point) : TabWindowOf(pWnd);
    if (pTabs == nullptr)
    {
        if (!bOnClient)
            CMDIFrameWnd::OnContextMenu(pWnd, point);
        else if (SendMessage(ZUVITOOLBAR_POPUPMENU) != 0)
            m_dockManager.ShowBarsContextMenu(point);
        return;
    }
    if (!ActivateTabAt(*pTabs, point))
        return;
    // For tabs other than the client area's main tab window, a detached frame passes the request
    // to the main frame with no allowed actions. The implementation below shows nothing for that,
    // so only an override can offer a menu.
    if (m_bDetached && pTabs != &m_wndClientArea.GetMDITabs())
    {
        GetMainMDIFrame()->OnShowMDITabContextMenu(point, 0, FALSE);
        return;
    }
    OnShowMDITabContextMenu(point, GetTabGroupMenuFlags(), FALSE);
}

// The client area's main tab window or one of its groups, when the window is one of them.
CZUVITabWnd* CZUVIMDIFrameWnd::TabWindowOf(CWnd* pWnd)
{
    if (pWnd == nullptr)
        return nullptr;
    if (pWnd->GetSafeHwnd() == m_wndClientArea.GetMDITabs().GetSafeHwnd())
        return &m_wndClientArea.GetMDITabs();
    for (CZUVITabWnd* pGroup : m_wndClientArea.GetTabGroups())
        if (pGroup->GetSafeHwnd() == pWnd->GetSafeHwnd())
            return pGroup;
    return nullptr;
}

// The tab under the screen point becomes active, unless it is selected together with others;
// FALSE when no tab is there.
BOOL CZUVIMDIFrameWnd::ActivateTabAt(CZUVITabWnd& tabs, CPoint ptScreen)
{
    CPoint ptClient = ptScreen;
    tabs.ScreenToClient(&ptClient);
    const int nTab = tabs.GetTabFromPoint(ptClient);
    if (nTab < 0)
        return FALSE;
    // With three tabs selected, a right click on one of them keeps the selection for the menu to
    // act on; a click on an unselected tab, or on the only selected one, activates it.
    if (!(tabs.IsTabSelected(nTab) && tabs.GetSelectedTabsNum() > 1))
        tabs.SetActiveTab(nTab);
    return TRUE;
}

BOOL CZUVIMDIFrameWnd::OnShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL)
{
    constexpr DWORD kHostsPane = 16;
    if ((dwAllowedItems & kHostsPane) == 0 || g_pContextMenuManager == nullptr)
        return FALSE;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return FALSE;
    CString strText;
    {
        // The inner scope limits the library's resource lookup to this one string.
        CZUVILocalResource localResource;
        strText.LoadString(IDS_ZUVI_PANE_TABBED_DOCUMENT);
    }
    menu.AppendMenu(MF_STRING | MF_CHECKED, kTabbedDocumentCommand, strText);
    const UINT nChosen = g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), point.x, point.y, this);
    menu.DestroyMenu();
    if (nChosen == kTabbedDocumentCommand)
        if (auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, MDIGetActive()))
            ReattachBarFromChild(pChild);
    return TRUE;
}

// The pane supplies the child; the child takes the pane as its document.
CZUVIMDIChildWnd* CZUVIMDIFrameWnd::CreateChildFromBar(CZUVIDockingControlBar* pBar)
{
    if (pBar == nullptr)
        return nullptr;
    CZUVIMDIChildWnd* pChild = pBar->CreateMDIChildForPane();
    if (pChild == nullptr)
        return nullptr;
    CString strCaption;
    pBar->GetWindowText(strCaption);
    // The icon becomes part of the window class, so the child shows the pane's own icon.
    HICON hIcon = pBar->GetBarIcon(FALSE);
    const CString strClass =
        ::AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), hIcon);
    // In tabbed groups the child gets no caption, border or system buttons of its own.
    const DWORD dwStyle = m_bMDITabbedGroups ? WS_CHILD | WS_VISIBLE | FWS_ADDTOTITLE
                                             : WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    if (!pChild->Create(strClass, strCaption, dwStyle, rectDefault, this))
        return nullptr;
    pChild->SetTitle(strCaption);
    pChild->SetWindowText(strCaption);
    pChild->HostDockingPane(pBar);
    return pChild;
}

BOOL CZUVIMDIFrameWnd::ReattachBarFromChild(CZUVIMDIChildWnd* pChild)
{
    CZUVIDockingControlBar* pPane = pChild != nullptr ? pChild->GetHostedPane() : nullptr;
    if (pPane == nullptr)
        return FALSE;
    // The child must let go of the pane, and the pane must move to this frame, before the child is
    // closed. Destroying a window destroys its child windows, so a pane still inside would be
    // lost.
    pChild->ForgetHostedPane();
    pPane->ShowWindow(SW_HIDE);
    pPane->SetParent(this);
    pPane->SetMDITabbed(FALSE);
    // The pane leaves the list of tabbed panes before it is added as an ordinary bar and docked,
    // and it stays hidden until it has its place.
    m_dockManager.RemoveMDITabPane(pPane);
    m_dockManager.AddControlBar(pPane);
    pPane->DockToFrame();
    pPane->ShowWindow(SW_SHOW);
    pChild->SendMessage(WM_CLOSE);
    return TRUE;
}

BOOL CZUVIMDIFrameWnd::CanBarBecomeTabbedDocument(const CZUVIBaseControlBar* pBar) const
{
    // A child hosts docking panes only.
    return !m_bTabbedDocumentsForbidden && pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar));
}
