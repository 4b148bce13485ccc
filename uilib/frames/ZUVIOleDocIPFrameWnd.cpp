/*
 * Gives an OLE document object's in-place frame the library's bars by passing the work on to
 * m_core. Calls about bars go to the core's dock manager, while user toolbars, popup menus and
 * closing go to its frame implementation. The message handlers add the core's step before or after
 * the platform's own, and that order matters in each. The sibling frame over COleIPFrameWnd is
 * built the same way, but differs in activation and in the layout of the dock bars.
 */
#include "uilib/frames/ZUVIOleDocIPFrameWnd.h"

#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/docking/ZUVIBaseControlBar.h"

IMPLEMENT_DYNCREATE(CZUVIOleDocIPFrameWnd, COleDocIPFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIOleDocIPFrameWnd, COleDocIPFrameWnd)
ON_WM_MENUCHAR()
ON_WM_ACTIVATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIOleDocIPFrameWnd::OnIdleUpdateCmdUI)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_CREATE, &CZUVIOleDocIPFrameWnd::OnToolbarCreateNew)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_DELETE, &CZUVIOleDocIPFrameWnd::OnToolbarDelete)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::StatusBarID, &CZUVIOleDocIPFrameWnd::OnBarCheck)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::ToolBarID, &CZUVIOleDocIPFrameWnd::OnBarCheck)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::RebarID, &CZUVIOleDocIPFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::StatusBarID, &CZUVIOleDocIPFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::ToolBarID, &CZUVIOleDocIPFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::RebarID, &CZUVIOleDocIPFrameWnd::OnUpdateControlBarMenu)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_POPUPMENU, &CZUVIOleDocIPFrameWnd::OnToolbarPopupMenu)
END_MESSAGE_MAP()

CZUVIOleDocIPFrameWnd::CZUVIOleDocIPFrameWnd() : m_core(this) {}

BOOL CZUVIOleDocIPFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The core is prepared before the base goes on to create the window.
    m_core.OnPreCreateWindow();
    return COleDocIPFrameWnd::PreCreateWindow(cs);
}

// The frame lives only while its item is active: it neither loads nor saves any state.
BOOL CZUVIOleDocIPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                                      CCreateContext* pContext)
{
    // The core gets the resource ID first, because the base call creates the window and its
    // messages already reach the handlers here.
    m_core.OnBeforeLoadFrame(nIDResource);
    return COleDocIPFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CZUVIOleDocIPFrameWnd::OnCreateControlBars(CFrameWnd*, CFrameWnd*)
{
    // The two frames passed in are ignored and the base is not called: the core finds the
    // container's frame itself. TRUE reports success to the activation.
    m_core.AdoptContainerFrame();
    return TRUE;
}

// --- bars -----------------------------------------------------------------------------------------

BOOL CZUVIOleDocIPFrameWnd::AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail)
{
    return m_core.GetDockManager().AddControlBar(pBar, bTail);
}

BOOL CZUVIOleDocIPFrameWnd::InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter)
{
    return m_core.GetDockManager().InsertControlBar(pBar, pTarget, bAfter);
}

void CZUVIOleDocIPFrameWnd::RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy,
                                                            BOOL bAdjustLayout, BOOL bAutoHide,
                                                            CZUVIBaseControlBar* pBarReplacement)
{
    m_core.GetDockManager().RemoveControlBar(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CZUVIOleDocIPFrameWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_core.GetDockManager().DockControlBar(pBar, nDockBarID, lpRect);
}

CZUVIBaseControlBar* CZUVIOleDocIPFrameWnd::GetControlBar(UINT nID)
{
    return m_core.GetDockManager().ControlBarFromID(nID, TRUE);
}

CZUVIBaseControlBar* CZUVIOleDocIPFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                                CRuntimeClass* pRTCBarType)
{
    return m_core.GetDockManager().ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

BOOL CZUVIOleDocIPFrameWnd::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge)
{
    return m_core.GetDockManager().HitTestDockSiteEdge(point, dwBarAlignment, bOuterEdge);
}

void CZUVIOleDocIPFrameWnd::ShowBars(BOOL bShow)
{
    m_core.ShowBars(bShow);
    // Showing or hiding bars changes the space they need, so the docking layout follows at once.
    AdjustDockingLayout();
}

void CZUVIOleDocIPFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    m_core.GetDockManager().RecalcDockingLayout(hdwp);
}

BOOL CZUVIOleDocIPFrameWnd::OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame)
{
    return m_core.GetDockManager().OnMiniFrameMoving(pFrame);
}

LRESULT CZUVIOleDocIPFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    // lParam carries the new toolbar's name as a string pointer. The sender gets the result of
    // CreateUserToolbar back as the message result.
    return LRESULT(GetFrameImpl().CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
}

LRESULT CZUVIOleDocIPFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam)
{
    // lParam is taken to be a CZUVIToolBar pointer and is cast without a check, so the sender must
    // pass exactly that.
    return GetFrameImpl().DeleteUserToolbar(reinterpret_cast<CZUVIToolBar*>(lParam));
}

LRESULT CZUVIOleDocIPFrameWnd::OnToolbarPopupMenu(WPARAM, LPARAM)
{
    return TRUE;
}

BOOL CZUVIOleDocIPFrameWnd::OnBarCheck(UINT nID)
{
    // Serves the status bar, toolbar and rebar IDs alike. As an ON_COMMAND_EX handler it ends the
    // routing by returning TRUE, while FALSE lets the command go on to other handlers.
    return m_core.ToggleBar(nID);
}

void CZUVIOleDocIPFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    m_core.UpdateBarCommand(pCmdUI);
}

LRESULT CZUVIOleDocIPFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    // The platform's idle update runs first, then the core's.
    COleDocIPFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_core.OnIdleUpdateCmdUI(wParam, lParam);
    return 0;
}

// --- menus, commands and input --------------------------------------------------------------------

BOOL CZUVIOleDocIPFrameWnd::ShowPopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    // Both must agree before the menu shows. The frame's own OnShowPopupMenu is asked only after
    // the frame implementation has accepted.
    return GetFrameImpl().OnShowPopupMenu(pMenuPopup) && OnShowPopupMenu(pMenuPopup);
}

BOOL CZUVIOleDocIPFrameWnd::OnShowCustomizeMenu(CZUVIPopupMenu*, CZUVIToolBar*)
{
    return TRUE;
}

void CZUVIOleDocIPFrameWnd::OnClosePopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    m_core.ClosePopupMenu(pMenuPopup);
}

BOOL CZUVIOleDocIPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The base routing comes first, so a handler found there wins over a bars menu item with the
    // same ID. The MDI frame asks in the opposite order.
    return COleDocIPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           m_core.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZUVIOleDocIPFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The core may consume the command before anything else. In customize mode the rest are
    // reported as unhandled without reaching the base, so using a button while customizing does
    // not run its command.
    if (m_core.PreRouteCommand(wParam, lParam))
        return TRUE;
    if (CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    return COleDocIPFrameWnd::OnCommand(wParam, lParam);
}

BOOL CZUVIOleDocIPFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The core looks at each message first, and one it consumes gets no accelerator or other
    // handling from the base.
    return m_core.PreTranslateMessage(pMsg) || COleDocIPFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT CZUVIOleDocIPFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    // A character the core knows as a mnemonic is answered here; others get the platform's menu
    // handling.
    if (m_core.IsMnemonic(nChar))
        return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    return COleDocIPFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

// --- life -----------------------------------------------------------------------------------------

void CZUVIOleDocIPFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    COleDocIPFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    // The second argument is TRUE whatever the mode, where the COleIPFrameWnd sibling passes FALSE
    // during customizing.
    m_core.OnActivate(nState, TRUE);
}

void CZUVIOleDocIPFrameWnd::OnClose()
{
    // The base handler can destroy the window, so the frame implementation must be told
    // beforehand.
    GetFrameImpl().OnCloseFrame();
    COleDocIPFrameWnd::OnClose();
}

void CZUVIOleDocIPFrameWnd::OnDestroy()
{
    // The core finishes while the window handle still exists; the base handler comes after it.
    m_core.OnDestroy();
    COleDocIPFrameWnd::OnDestroy();
}

// --- layout ---------------------------------------------------------------------------------------

void CZUVIOleDocIPFrameWnd::RecalcLayout(BOOL bNotify)
{
    // The platform's layout runs on every call, nested or not. The flag guards just the dock bars'
    // step: if placing them brings a call back here, that call stops after the base part instead
    // of recursing.
    COleDocIPFrameWnd::RecalcLayout(bNotify);
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    m_core.RecalcDockBars(FALSE);
    m_bInRecalcLayout = FALSE;
}

void CZUVIOleDocIPFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    m_core.SetPreviewMode(bPreview);
    COleDocIPFrameWnd::OnSetPreviewMode(bPreview, pState);
    // The layout comes last, so that it works from the preview state that both the core and the
    // base have set.
    RecalcLayout();
}
