/*
 * Gives the in-place frame of an embedded OLE item the library's docking bars, menus and toolbar
 * customizing. Nearly every method hands its arguments to m_core, or to the dock manager or frame
 * implementation the core holds, and this class decides whether the platform's handler runs
 * before, after or not at all. It mirrors the frame over COleDocIPFrameWnd, so a change to the
 * shared behaviour belongs in both.
 */
#include "uilib/frames/ZUVIOleIPFrameWnd.h"

#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/docking/ZUVIBaseControlBar.h"

IMPLEMENT_DYNCREATE(CZUVIOleIPFrameWnd, COleIPFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIOleIPFrameWnd, COleIPFrameWnd)
ON_WM_MENUCHAR()
ON_WM_ACTIVATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIOleIPFrameWnd::OnIdleUpdateCmdUI)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_CREATE, &CZUVIOleIPFrameWnd::OnToolbarCreateNew)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_DELETE, &CZUVIOleIPFrameWnd::OnToolbarDelete)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::StatusBarID, &CZUVIOleIPFrameWnd::OnBarCheck)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::ToolBarID, &CZUVIOleIPFrameWnd::OnBarCheck)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::RebarID, &CZUVIOleIPFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::StatusBarID, &CZUVIOleIPFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::ToolBarID, &CZUVIOleIPFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::RebarID, &CZUVIOleIPFrameWnd::OnUpdateControlBarMenu)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_POPUPMENU, &CZUVIOleIPFrameWnd::OnToolbarPopupMenu)
END_MESSAGE_MAP()

CZUVIOleIPFrameWnd::CZUVIOleIPFrameWnd() : m_core(this) {}

BOOL CZUVIOleIPFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Comes before the base call, so the core is ready before the window is created.
    m_core.OnPreCreateWindow();
    return COleIPFrameWnd::PreCreateWindow(cs);
}

// The frame lives only while its item is active: it neither loads nor saves any state.
BOOL CZUVIOleIPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The core must know the resource ID before the base call, during which the window is created.
    // The result is the base's own, as the core has no step after loading.
    m_core.OnBeforeLoadFrame(nIDResource);
    return COleIPFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CZUVIOleIPFrameWnd::OnCreateControlBars(CFrameWnd*, CFrameWnd*)
{
    // Neither the container's frame window nor its document window is taken from the arguments;
    // the core looks the container up by itself. TRUE lets the in-place activation carry on.
    m_core.AdoptContainerFrame();
    return TRUE;
}

// --- bars -----------------------------------------------------------------------------------------

BOOL CZUVIOleIPFrameWnd::AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail)
{
    return m_core.GetDockManager().AddControlBar(pBar, bTail);
}

BOOL CZUVIOleIPFrameWnd::InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter)
{
    return m_core.GetDockManager().InsertControlBar(pBar, pTarget, bAfter);
}

void CZUVIOleIPFrameWnd::RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                         BOOL bAutoHide, CZUVIBaseControlBar* pBarReplacement)
{
    m_core.GetDockManager().RemoveControlBar(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CZUVIOleIPFrameWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_core.GetDockManager().DockControlBar(pBar, nDockBarID, lpRect);
}

CZUVIBaseControlBar* CZUVIOleIPFrameWnd::GetControlBar(UINT nID)
{
    return m_core.GetDockManager().ControlBarFromID(nID, TRUE);
}

CZUVIBaseControlBar* CZUVIOleIPFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                             CRuntimeClass* pRTCBarType)
{
    return m_core.GetDockManager().ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

BOOL CZUVIOleIPFrameWnd::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge)
{
    return m_core.GetDockManager().HitTestDockSiteEdge(point, dwBarAlignment, bOuterEdge);
}

void CZUVIOleIPFrameWnd::ShowBars(BOOL bShow)
{
    m_core.ShowBars(bShow);
    // AdjustDockingLayout is virtual, so a derived frame's own version also runs after its bars
    // are shown or hidden.
    AdjustDockingLayout();
}

void CZUVIOleIPFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    m_core.GetDockManager().RecalcDockingLayout(hdwp);
}

BOOL CZUVIOleIPFrameWnd::OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame)
{
    return m_core.GetDockManager().OnMiniFrameMoving(pFrame);
}

LRESULT CZUVIOleIPFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    // lParam points to the toolbar's name, and the created toolbar is handed back through LRESULT,
    // which is wide enough for a pointer.
    return LRESULT(GetFrameImpl().CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
}

LRESULT CZUVIOleIPFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam)
{
    // The sender must pass a real CZUVIToolBar in lParam, since the cast checks nothing.
    return GetFrameImpl().DeleteUserToolbar(reinterpret_cast<CZUVIToolBar*>(lParam));
}

LRESULT CZUVIOleIPFrameWnd::OnToolbarPopupMenu(WPARAM, LPARAM)
{
    // Both parameters are ignored and the answer is fixed.
    return TRUE;
}

BOOL CZUVIOleIPFrameWnd::OnBarCheck(UINT nID)
{
    // One handler serves three bar IDs. The core's answer decides whether command routing ends
    // here (TRUE) or continues (FALSE).
    return m_core.ToggleBar(nID);
}

void CZUVIOleIPFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    // Counterpart of OnBarCheck for the same three IDs: the core sets the state of the menu item.
    m_core.UpdateBarCommand(pCmdUI);
}

LRESULT CZUVIOleIPFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    // The platform updates its own command state before the core does its part; the result is 0
    // whatever either does.
    COleIPFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_core.OnIdleUpdateCmdUI(wParam, lParam);
    return 0;
}

// --- menus, commands and input --------------------------------------------------------------------

BOOL CZUVIOleIPFrameWnd::ShowPopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    // A refusal by the frame implementation ends the matter, and the virtual OnShowPopupMenu is
    // then not called. Otherwise that hook has the last word.
    return GetFrameImpl().OnShowPopupMenu(pMenuPopup) && OnShowPopupMenu(pMenuPopup);
}

BOOL CZUVIOleIPFrameWnd::OnShowCustomizeMenu(CZUVIPopupMenu*, CZUVIToolBar*)
{
    return TRUE;
}

void CZUVIOleIPFrameWnd::OnClosePopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    m_core.ClosePopupMenu(pMenuPopup);
}

BOOL CZUVIOleIPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The bars menu is a fallback here: it gets a command only if the platform's routing finds no
    // handler.
    return COleIPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           m_core.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZUVIOleIPFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The order matters: the core can still act on a command in customize mode, while the base,
    // which would carry it out, is cut off from it.
    if (m_core.PreRouteCommand(wParam, lParam))
        return TRUE;
    if (CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    return COleIPFrameWnd::OnCommand(wParam, lParam);
}

BOOL CZUVIOleIPFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The base sees a message only if the core has not consumed it.
    return m_core.PreTranslateMessage(pMsg) || COleIPFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT CZUVIOleIPFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    // The core's mnemonics take precedence over the platform's own handling of the character.
    if (m_core.IsMnemonic(nChar))
        return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    return COleIPFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

// --- life -----------------------------------------------------------------------------------------

void CZUVIOleIPFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    COleIPFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    // The second argument is FALSE while toolbars are being customized, so the core can treat
    // activation changes during customizing differently.
    m_core.OnActivate(nState, !CZUVIToolBar::IsCustomizeMode());
}

void CZUVIOleIPFrameWnd::OnClose()
{
    // Must come before the base handler, which may destroy the window the frame implementation
    // still works with.
    GetFrameImpl().OnCloseFrame();
    COleIPFrameWnd::OnClose();
}

void CZUVIOleIPFrameWnd::OnDestroy()
{
    // The core lets go first, while its frame still has a window.
    m_core.OnDestroy();
    COleIPFrameWnd::OnDestroy();
}

// --- layout ---------------------------------------------------------------------------------------

void CZUVIOleIPFrameWnd::RecalcLayout(BOOL bNotify)
{
    COleIPFrameWnd::RecalcLayout(bNotify);
    // The flag is set here only around the core's step. Finding it set means that an outer call is
    // placing the dock bars, so this nested call leaves them alone.
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // Passes TRUE where the COleDocIPFrameWnd sibling passes FALSE; keep the two apart when
    // sharing code.
    m_core.RecalcDockBars(TRUE);
    m_bInRecalcLayout = FALSE;
}

void CZUVIOleIPFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    m_core.SetPreviewMode(bPreview);
    COleIPFrameWnd::OnSetPreviewMode(bPreview, pState);
    // Laying out before both preview calls would place the bars for the old mode.
    RecalcLayout();
}
