/*
 * Does the shared work of the in-place frames: input is offered to the frame implementation, bars
 * are shown and laid out through the dock manager, and the container's window gets a library
 * wrapper. The active role is one process-wide handle; a frame taking it remembers the previous
 * holder and hands the role back on deactivation or destruction. The two free helpers also serve
 * the container wrapper.
 */
#include "uilib/frames/frame/ZUVIOleIPFrameWndCore.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/frames/frame/ZUVIOleCntrFrameWnd.h"

#include <vector>

HWND CZUVIOleIPFrameWndCore::s_hActiveFrame = nullptr;

namespace ole_ip_frame_core
{
CPoint ClientMessagePoint(const MSG* pMsg)
{
    // The casts through short keep the sign: a low word of 0xFFF6 becomes -10, not 65526, as
    // happens left of the client area or on a monitor left of the primary one.
    CPoint point(int(short(LOWORD(pMsg->lParam))), int(short(HIWORD(pMsg->lParam))));
    ::ClientToScreen(pMsg->hwnd, &point);
    return point;
}
}  // namespace ole_ip_frame_core

using namespace ole_ip_frame_core;

void ZUVIDestroyChildWindows(HWND hWnd)
{
    // The sibling chain changes as windows are destroyed, so it is walked completely first.
    // Destroying one child may take another with it, hence the IsWindow test before each call.
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    for (HWND hChild : children)
    {
        if (::IsWindow(hChild))
            ::DestroyWindow(hChild);
    }
}

void ZUVIShowDockManagerBars(CZUVIDockManager& dockManager, BOOL bShow)
{
    // Bars without a window are passed over. No layout is done here; the ShowBars methods of the
    // wrapper and of the in-place frame call AdjustDockingLayout afterwards, once for all bars.
    const CObList& bars = dockManager.GetBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, bars.GetNext(pos));
        if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
            pBar->ShowBar(bShow, TRUE, FALSE);
    }
}

CZUVIOleIPFrameWndCore::CZUVIOleIPFrameWndCore(COleIPFrameWnd* pFrame) : m_pFrame(pFrame), m_Impl(pFrame)
{
    // The frame pointer is not owned: the core is a member of the frame it points to and ends with
    // it.
    m_dockManager.SetDockSiteFrame(pFrame);
}

// --- commands and input ---------------------------------------------------------------------------

BOOL CZUVIOleIPFrameWndCore::PreRouteCommand(WPARAM wParam, LPARAM lParam)
{
    // An accelerator arrives with 1 in the high word and no control handle, while a menu choice
    // has 0 there. Accelerators are counted as command use and passed on as an Escape key; if the
    // implementation takes that key, the command itself goes no further.
    if (HIWORD(wParam) != 1 || lParam != 0)
        return FALSE;
    CZUVIToolBar::CountCommandUse(LOWORD(wParam));
    return m_Impl.ProcessKeyboard(VK_ESCAPE);
}

BOOL CZUVIOleIPFrameWndCore::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    {
        // Non-client messages already carry screen coordinates, so ClientToScreen must not be
        // applied as it is for the client messages below.
        const CPoint point(int(short(LOWORD(pMsg->lParam))), int(short(HIWORD(pMsg->lParam))));
        return m_Impl.ProcessMouseClick(pMsg->message, point, pMsg->hwnd);
    }
    case WM_KEYDOWN:
        // Plain F1 is left to the platform and never reaches the implementation from here.
        return !CZUVIFrameImpl::IsPlainF1Key(pMsg) && m_Impl.ProcessKeyboard(int(pMsg->wParam));
    case WM_MOUSEMOVE:
        return m_Impl.ProcessMouseMove(ClientMessagePoint(pMsg));
    // Double clicks are routed too: a server's item is often edited by them.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        // Handling the click may destroy the window it was aimed at. The message then counts as
        // consumed, so that nobody goes on to dispatch it to a dead handle.
        return m_Impl.ProcessMouseClick(pMsg->message, ClientMessagePoint(pMsg), pMsg->hwnd) || !::IsWindow(pMsg->hwnd);
    default:
        return FALSE;
    }
}

void CZUVIOleIPFrameWndCore::ClosePopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    // The current menu is cleared only if it is the one closing, so the end of an older menu does
    // not wipe out a newer one. The bars are reset in either case.
    if (pMenuPopup != nullptr && CZUVIPopupMenu::GetCurrentMenu() == pMenuPopup)
        CZUVIPopupMenu::SetCurrentMenu(m_pFrame, nullptr);
    m_dockManager.ResetBarsMenuShown();
}

void CZUVIOleIPFrameWndCore::ShowBars(BOOL bShow)
{
    ZUVIShowDockManagerBars(m_dockManager, bShow);
}

BOOL CZUVIOleIPFrameWndCore::IsMnemonic(UINT nChar)
{
    // The menu bar is asked first and so wins a letter it shares with a toolbar button. The
    // toolbar list can hold toolbars of other frames, which the top-level frame test leaves out.
    CZUVIMenuBar* pMenuBar = m_Impl.GetMenuBar();
    if (pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr && pMenuBar->IsWindowVisible() &&
        pMenuBar->OpenByMnemonic(nChar))
        return TRUE;
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (pToolBar != pMenuBar && pToolBar->GetSafeHwnd() != nullptr && pToolBar->IsWindowVisible() &&
            pToolBar->GetTopLevelFrame() == m_pFrame && pToolBar->ProcessMnemonic(nChar))
            return TRUE;
    }
    return FALSE;
}

// --- activation and life --------------------------------------------------------------------------

void CZUVIOleIPFrameWndCore::CloseOpenPopupMenu()
{
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
        CZUVIPopupMenu::CloseMenu(pMenu, FALSE);
}

void CZUVIOleIPFrameWndCore::GiveBackActiveRole()
{
    // If another frame has taken the role meanwhile, its handle stays. Say B took over from A: a
    // late deactivation of A finds B's handle and changes nothing, while B's own deactivation
    // restores A.
    if (s_hActiveFrame == m_pFrame->GetSafeHwnd())
        s_hActiveFrame = m_hPreviousActiveFrame;
}

void CZUVIOleIPFrameWndCore::OnActivate(UINT nState, BOOL bDeactivateFrame)
{
    if (nState == WA_INACTIVE)
    {
        if (bDeactivateFrame)
            m_Impl.OnDeactivateFrame();
        CloseOpenPopupMenu();
        GiveBackActiveRole();
        return;
    }
    if (nState == WA_CLICKACTIVE)
        m_pFrame->UpdateWindow();
    // A repeated activation must not record the frame as its own predecessor, or giving the role
    // back would return it to the same frame.
    if (s_hActiveFrame != m_pFrame->GetSafeHwnd())
        m_hPreviousActiveFrame = s_hActiveFrame;
    s_hActiveFrame = m_pFrame->GetSafeHwnd();
}

// The role is given back while the frame still has its handle, which the comparison needs. The
// accelerator table is cleared after being freed so that nothing later uses it, and layout is
// switched off before the child windows go.
void CZUVIOleIPFrameWndCore::OnDestroy()
{
    CloseOpenPopupMenu();
    GiveBackActiveRole();
    m_Impl.OnDeactivateFrame();
    if (m_pFrame->m_hAccelTable != nullptr)
    {
        ::DestroyAcceleratorTable(m_pFrame->m_hAccelTable);
        m_pFrame->m_hAccelTable = nullptr;
    }
    m_dockManager.EnableLayout(FALSE);
    ZUVIDestroyChildWindows(m_pFrame->GetSafeHwnd());
}

void CZUVIOleIPFrameWndCore::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    m_dockManager.SendMessageToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    // The bars docked in the container belong to the wrapper's own dock manager, so the message is
    // sent on to it. While the platform's wrapper is still in place the cast fails and nothing is
    // sent.
    if (auto* pWrapper = DYNAMIC_DOWNCAST(CZUVIOleCntrFrameWnd, m_pFrame->m_pMainFrame);
        pWrapper != nullptr && pWrapper->GetSafeHwnd() != nullptr)
        pWrapper->SendMessage(WM_IDLEUPDATECMDUI, wParam, lParam);
}

// FALSE for an id without a bar lets ON_COMMAND_EX routing go on to other handlers.
BOOL CZUVIOleIPFrameWndCore::ToggleBar(UINT nID)
{
    CZUVIBaseControlBar* pBar = m_dockManager.ControlBarFromID(nID, TRUE);
    if (pBar == nullptr)
        return FALSE;
    pBar->ShowBar(!pBar->IsWindowVisible(), FALSE, FALSE);
    m_pFrame->RecalcLayout();
    return TRUE;
}

void CZUVIOleIPFrameWndCore::UpdateBarCommand(CCmdUI* pCmdUI)
{
    CZUVIBaseControlBar* pBar = m_dockManager.ControlBarFromID(pCmdUI->m_nID, TRUE);
    if (pBar == nullptr)
    {
        // Without this the command would count as answered here, and no other handler could set
        // its state.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsWindowVisible());
}

// The platform's wrapper lets go of the container's window and a library wrapper takes it, so
// that the server's bars dock in the container's frame.
void CZUVIOleIPFrameWndCore::AdoptContainerFrame()
{
    COleCntrFrameWnd* pOld = m_pFrame->m_pMainFrame;
    if (pOld == nullptr || pOld->IsKindOf(RUNTIME_CLASS(CZUVIOleCntrFrameWnd)))
        return;
    // The window is released before its wrapper is deleted, so it lives on with its own procedure.
    // The new wrapper becomes m_pMainFrame before it subclasses the window, so messages in between
    // cannot reach the deleted object. A second call returns above, since a library wrapper is
    // already there.
    const HWND hContainer = pOld->UnsubclassWindow();
    delete pOld;
    auto* pWrapper = new CZUVIOleCntrFrameWnd(m_pFrame);
    m_pFrame->m_pMainFrame = pWrapper;
    if (hContainer != nullptr)
        pWrapper->SubclassWindow(hContainer);
    pWrapper->BindDockManager();
}

// --- layout ---------------------------------------------------------------------------------------

void CZUVIOleIPFrameWndCore::RecalcDockBars(BOOL bLayoutBars)
{
    if (bLayoutBars)
        m_dockManager.RecalcDockingLayout();
    m_dockManager.RelayoutDockBars();
    // The preview is placed last, because it fills the outer rectangle as it stands after the dock
    // bars have been placed.
    if (m_Impl.IsPrintPreview())
        PlacePrintPreview();
}

void CZUVIOleIPFrameWndCore::PlacePrintPreview()
{
    m_pFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, AFX_REPOS_NOTIFY, nullptr, m_dockManager.GetOuterRect());
}

void CZUVIOleIPFrameWndCore::SetPreviewMode(BOOL bPreview)
{
    m_dockManager.HideBarsForPreview(bPreview);
}
