// Showing context menus as library popup menus, and tracking one modally until the user chose an
// item or dismissed it.

#include "uilib/bars/managers/ZUVIContextMenuManager.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIWorkspace.h"

namespace context_menu_manager_show
{
// How long the tracking loop sleeps before it looks at its menu and flags again without a message.
constexpr DWORD kRecheckMs = 100;
constexpr int kOwnerCornerOffset = 5;

BOOL IsLibraryDialog(const CWnd* pWnd)
{
    return pWnd != nullptr &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CZUVIPropertyPage)));
}

// Tells a library dialog or property page which menu is open, so that it hooks the mouse meanwhile.
void SetHostActiveMenu(CWnd* pHost, CZUVIPopupMenu* pMenu)
{
    if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pHost))
        pDialog->SetActiveMenu(pMenu);
    else if (auto* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pHost))
        pPage->SetActiveMenu(pMenu);
}

BOOL IsButtonDown(UINT message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return TRUE;
    default:
        return FALSE;
    }
}

// The window is the menu, one of its sub-menus or a window inside them.
BOOL IsInsideMenuChain(HWND hWnd, HWND hMenuWnd)
{
    CWnd* pTop = CWnd::FromHandlePermanent(::GetAncestor(hWnd, GA_ROOT));
    for (auto* pMenu = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pTop); pMenu != nullptr; pMenu = pMenu->GetParentMenu())
    {
        if (pMenu->GetSafeHwnd() == hMenuWnd)
            return TRUE;
    }
    return FALSE;
}

void DestroyMenuWindow(HWND hMenuWnd)
{
    if (CWnd* pMenu = CWnd::FromHandlePermanent(hMenuWnd))
        pMenu->DestroyWindow();
    else
        ::DestroyWindow(hMenuWnd);
}
}  // namespace context_menu_manager_show

CZUVIPopupMenu* CZUVIContextMenuManager::ShowPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner,
                                                       BOOL bOwnMessage, BOOL bKeepHandle, BOOL bRightAlign)
{
    using namespace context_menu_manager_show;
    if (IsLibraryDialog(pWndOwner) && !bOwnMessage)
        return nullptr;
    if (g_pTearOffIdPool != nullptr)
        g_pTearOffIdPool->PrepareMenu(hmenuPopup);

    if (m_bTrackMode)
        bOwnMessage = TRUE;
    else if (!bOwnMessage)
    {
        // The command goes to the top-level window, not to the child that asked for the menu.
        while (pWndOwner != nullptr && (pWndOwner->GetStyle() & WS_CHILD) != 0 && pWndOwner->GetParent() != nullptr)
            pWndOwner = pWndOwner->GetParent();
    }

    auto* pMenu = new CZUVIPopupMenu;
    pMenu->SetOwnsMenuHandle(ZUVIGlobalData.IsHighContrastMode() && !bKeepHandle);
    pMenu->SetTrackMode(m_bTrackMode);
    pMenu->SetRightAlign(bRightAlign);
    pMenu->SetTopOffset(m_nMenuTopOffset);

    if (!m_bKeepOpenMenus)
    {
        if (CZUVIPopupMenu* pOpen = CZUVIPopupMenu::GetCurrentMenu())
            pOpen->SendMessage(WM_CLOSE);
    }
    else
        CZUVIPopupMenu::SetSecondMenu(CZUVIPopupMenu::GetCurrentMenu());
    // A menu whose window never came up may have gone with it: it is not touched again.
    if (!pMenu->Create(pWndOwner, x, y, hmenuPopup, FALSE, bOwnMessage))
        return nullptr;
    return pMenu;
}

BOOL CZUVIContextMenuManager::ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage,
                                            BOOL bRightAlign)
{
    const auto found = m_menusById.find(uiMenuResId);
    if (found == m_menusById.end())
        return FALSE;
    const HMENU hPopup = ::GetSubMenu(found->second, 0);
    if (hPopup == nullptr)
        return FALSE;
    if (x == -1 && y == -1 && pWndOwner != nullptr && pWndOwner->GetSafeHwnd() != nullptr)
    {
        CPoint point(0, 0);
        pWndOwner->ClientToScreen(&point);
        x = point.x + context_menu_manager_show::kOwnerCornerOffset;
        y = point.y + context_menu_manager_show::kOwnerCornerOffset;
    }
    return ShowPopupMenu(hPopup, x, y, pWndOwner, bOwnMessage, TRUE, bRightAlign) != nullptr;
}

UINT CZUVIContextMenuManager::TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign)
{
    using namespace context_menu_manager_show;
    m_uiLastCommand = 0;
    CWinThread* pThread = AfxGetThread();
    if (pThread == nullptr)
        return 0;

    m_bTrackMode = TRUE;
    m_bTracking = TRUE;
    m_bCloseRequested = FALSE;
    const HWND hWatchedOwner = m_bWatchOwner && pWndOwner != nullptr ? pWndOwner->GetSafeHwnd() : nullptr;

    CZUVIPopupMenu* pMenu = ShowPopupMenu(hmenuPopup, x, y, pWndOwner, IsLibraryDialog(pWndOwner), TRUE, bRightAlign);
    CWnd* pHost = nullptr;
    if (pMenu != nullptr)
    {
        CRect rectMenu;
        pMenu->GetWindowRect(rectMenu);
        pMenu->RefreshShadow(rectMenu);
        CWnd* pOwnerParent = pWndOwner != nullptr ? pWndOwner->GetParent() : nullptr;
        if (IsLibraryDialog(pOwnerParent))
        {
            pHost = pOwnerParent;
            SetHostActiveMenu(pHost, pMenu);
        }
    }
    m_bTrackMode = FALSE;

    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pMenu != nullptr && pWorkspace != nullptr && pWorkspace->InterceptPopupMenu(pMenu))
    {
        EndTracking(pHost);
        return m_uiLastCommand;
    }
    if (pMenu != nullptr && RunTrackingLoop(*pThread, pMenu->GetSafeHwnd(), hWatchedOwner) == TrackEnd::Cancelled)
        m_uiLastCommand = 0;
    EndTracking(pHost);
    return m_uiLastCommand;
}

// Runs until the menu window is gone. The conditions are looked at before every message is taken,
// so that no message is taken and then dropped.
CZUVIContextMenuManager::TrackEnd CZUVIContextMenuManager::RunTrackingLoop(CWinThread& thread, HWND hMenuWnd,
                                                                           HWND hWatchedOwner)
{
    using namespace context_menu_manager_show;
    for (;;)
    {
        if (!::IsWindow(hMenuWnd))
            return TrackEnd::MenuClosed;
        if (m_bCloseRequested || (hWatchedOwner != nullptr && !::IsWindow(hWatchedOwner)))
        {
            DestroyMenuWindow(hMenuWnd);
            return TrackEnd::Cancelled;
        }
        MSG msg;
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kRecheckMs, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT)
        {
            // The quit still reaches the application's own loop; a menu left open could swallow a choice.
            ::PostThreadMessageW(::GetCurrentThreadId(), WM_QUIT, msg.wParam, msg.lParam);
            DestroyMenuWindow(hMenuWnd);
            return TrackEnd::Cancelled;
        }
        if (ClosesTrackedMenu(msg, hMenuWnd))
        {
            DestroyMenuWindow(hMenuWnd);
            ::PostMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            return TrackEnd::Cancelled;
        }
        if (thread.PreTranslateMessage(&msg))
            continue;
        // The menu never takes the focus: keys the focused window's frame did not route go to it.
        CZUVIPopupMenu* pOpenMenu = CZUVIPopupMenu::GetCurrentMenu();
        if (msg.message == WM_KEYDOWN && pOpenMenu != nullptr)
        {
            pOpenMenu->SendMessage(WM_KEYDOWN, msg.wParam, msg.lParam);
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// A press outside the menu and its sub-menus dismisses it, as does any right press when the
// right-click-closes option is on.
BOOL CZUVIContextMenuManager::ClosesTrackedMenu(const MSG& msg, HWND hMenuWnd) const
{
    using namespace context_menu_manager_show;
    if (!IsButtonDown(msg.message))
        return FALSE;
    if (m_bRightClickCloses && (msg.message == WM_RBUTTONDOWN || msg.message == WM_NCRBUTTONDOWN))
        return TRUE;
    return !IsInsideMenuChain(msg.hwnd, hMenuWnd);
}

void CZUVIContextMenuManager::EndTracking(CWnd* pHostDialog)
{
    context_menu_manager_show::SetHostActiveMenu(pHostDialog, nullptr);
    m_bTracking = FALSE;
    m_bCloseRequested = FALSE;
}

void CZUVIContextMenuManager::SetKeepOpenMenus(BOOL bKeep)
{
    m_bKeepOpenMenus = bKeep;
    if (!bKeep)
        CZUVIPopupMenu::SetSecondMenu(nullptr);
}

void CZUVIContextMenuManager::CancelTracking()
{
    if (m_bTracking)
        m_bCloseRequested = TRUE;
}
