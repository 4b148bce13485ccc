/*
 * Extends the platform frame given as template parameter by forwarding bar calls, input and window
 * messages to m_core. On loading, the implementation learns the resource id, PreCreateWindow hands
 * it the dock manager, and OnCreateControlBars later puts the library wrapper on the container's
 * window. Raw input, menu letters, closing and destruction reach the library before the platform
 * base; OnCmdMsg, activation, idle updates and layout reach the base first. Virtual methods with
 * fixed answers are hooks for derived frames.
 */
#pragma once
// The in-place frame of a library OLE server over either platform in-place frame: the library's
// frame implementation and a dock manager, so that the server's bars dock in the container. The
// two frames differ only in whether deactivation waits for toolbar customization to end and
// whether their re-layout lays the bars out before the dock bars.

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWndCore.h"

class CZUVIMiniFrameWnd;
class CZUVIDockingControlBar;
class CZUVIToolbarButton;

// The base depends on the template parameter, so its members are reached through TPlatformFrame::
// or this->. The template has no runtime class of its own: the concrete frames name the platform
// frame as their runtime base, so IsKindOf cannot test for this layer.
template <class TPlatformFrame>
class CZUVIOleInPlaceFrame : public TPlatformFrame
{
public:
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override
    {
        // The frame lives only while its item is active: it neither loads nor saves any state.
        m_core.OnBeforeLoadFrame(nIDResource);
        return TPlatformFrame::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    }

    CZUVIFrameImpl& GetFrameImpl() { return m_core.GetFrameImpl(); }
    CZUVIDockManager* GetDockManager() { return &m_core.GetDockManager(); }

    // --- bars ---
    BOOL AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail = TRUE)
    {
        return m_core.GetDockManager().AddControlBar(pBar, bTail);
    }
    BOOL InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter = TRUE)
    {
        return m_core.GetDockManager().InsertControlBar(pBar, pTarget, bAfter);
    }
    void RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CZUVIBaseControlBar* pBarReplacement = nullptr)
    {
        m_core.GetDockManager().RemoveControlBar(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
    }
    // Unlike the container wrapper's method of the same name, this does not follow up with
    // AdjustDockingLayout.
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr)
    {
        m_core.GetDockManager().DockControlBar(pBar, nDockBarID, lpRect);
    }
    CZUVIBaseControlBar* GetControlBar(UINT nID) { return m_core.GetDockManager().ControlBarFromID(nID, TRUE); }
    CZUVIBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar = FALSE,
                                             CRuntimeClass* pRTCBarType = nullptr)
    {
        return m_core.GetDockManager().ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType);
    }
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge)
    {
        return m_core.GetDockManager().HitTestDockSiteEdge(point, dwBarAlignment, bOuterEdge);
    }
    BOOL ShowPopupMenu(CZUVIPopupMenu* pMenuPopup)
    {
        // Both must agree: the virtual hook is asked only after the implementation has accepted
        // the menu, and a refusal by either gives FALSE.
        return GetFrameImpl().OnShowPopupMenu(pMenuPopup) && OnShowPopupMenu(pMenuPopup);
    }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // The bars' menus are tried only when the platform's routing found no handler, so the
        // application's own handler for the same id wins.
        return TPlatformFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
               m_core.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo);
    }
    // Help with no context while the toolbar help mode runs starts that mode again.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override
    {
        if (!GetFrameImpl().TakeHelpCall(dwData))
            TPlatformFrame::WinHelp(dwData, nCmd);
    }
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override
    {
        if (!GetFrameImpl().TakeHelpCall(dwData))
            TPlatformFrame::HtmlHelp(dwData, nCmd);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Once the core has consumed a message the platform must not see it, since the target
        // window may be gone by then.
        return m_core.PreTranslateMessage(pMsg) || TPlatformFrame::PreTranslateMessage(pMsg);
    }
    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        TPlatformFrame::RecalcLayout(bNotify);
        // The flag guards only the placing of the dock bars. A call arriving meanwhile still runs
        // the platform's layout, then returns here instead of placing the bars a second time.
        if (this->m_bInRecalcLayout)
            return;
        this->m_bInRecalcLayout = TRUE;
        m_core.RecalcDockBars(m_bLayOutBarsOnRecalc);
        this->m_bInRecalcLayout = FALSE;
    }
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override
    {
        // The bars are hidden or brought back before the platform switches its view; the layout at
        // the end then works with the new mode. Leaving the preview takes the same steps with
        // FALSE.
        m_core.SetPreviewMode(bPreview);
        TPlatformFrame::OnSetPreviewMode(bPreview, pState);
        RecalcLayout();
    }
    BOOL OnCreateControlBars(CFrameWnd*, CFrameWnd*) override
    {
        // Both arguments go unused, because the core finds the container's window through
        // m_pMainFrame. An override that docks bars in the container must call this first, as the
        // wrapper holding their dock manager does not exist before.
        m_core.AdoptContainerFrame();
        return TRUE;
    }

    virtual void ShowBars(BOOL bShow)
    {
        // This covers the bars of the frame's own dock manager; those docked in the container are
        // shown and hidden by the wrapper's ShowBars.
        m_core.ShowBars(bShow);
        AdjustDockingLayout();
    }
    virtual void AdjustDockingLayout(HDWP hdwp = nullptr) { m_core.GetDockManager().RecalcDockingLayout(hdwp); }
    virtual BOOL OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame)
    {
        return m_core.GetDockManager().OnMiniFrameMoving(pFrame);
    }
    virtual BOOL OnShowPopupMenu(CZUVIPopupMenu* pMenuPopup) { return TRUE; }
    virtual BOOL OnShowCustomizeMenu(CZUVIPopupMenu* pMenuPopup, CZUVIToolBar* pToolBar)
    {
        // Both pointers are dereferenced, so neither may be null.
        CZUVIFrameImpl::AddDefaultButtonsToCustomizeMenu(*pMenuPopup, *pToolBar);
        return TRUE;
    }
    virtual void OnClosePopupMenu(CZUVIPopupMenu* pMenuPopup) { m_core.ClosePopupMenu(pMenuPopup); }
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage) { return FALSE; }
    virtual BOOL OnQueryButtonTooltip(CZUVIToolbarButton* pButton, TOOLINFO* pTI) { return FALSE; }
    virtual BOOL OnSpareQuery() { return FALSE; }
    virtual void OnPopupMenuNotice(int nCode, CZUVIPopupMenu* pMenuPopup, int nValue) {}
    virtual BOOL AllowTornOffToolbar(CZUVIPopupMenu* pMenuPopup, CZUVIToolBar* pToolBar) { return TRUE; }
    virtual BOOL AllowMiniFrameMaximize(CZUVIMiniFrameWnd* pFrame) { return TRUE; }
    virtual BOOL AllowPaneClose(CZUVIDockingControlBar* pPane) { return TRUE; }

protected:
    // The two flags are fixed for the frame's life by the concrete class. m_core is declared
    // before them and so is built first, receiving a pointer to a frame still under construction.
    CZUVIOleInPlaceFrame(BOOL bDeactivateWhileCustomizing, BOOL bLayOutBarsOnRecalc)
        : m_core(this), m_bDeactivateWhileCustomizing(bDeactivateWhileCustomizing),
          m_bLayOutBarsOnRecalc(bLayOutBarsOnRecalc)
    {
    }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The implementation must know its dock manager before the window exists, since messages
        // already arrive during creation.
        m_core.OnPreCreateWindow();
        return TPlatformFrame::PreCreateWindow(cs);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Accelerators reach the core even while toolbars are being customized. After that,
        // customize mode stops every command with FALSE, as buttons are then being edited rather
        // than pressed.
        if (m_core.PreRouteCommand(wParam, lParam))
            return TRUE;
        if (CZUVIToolBar::IsCustomizeMode())
            return FALSE;
        return TPlatformFrame::OnCommand(wParam, lParam);
    }

    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
    {
        // The letter goes to the platform only if neither the menu bar nor a toolbar of this frame
        // takes it.
        if (m_core.IsMnemonic(nChar))
            return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
        return TPlatformFrame::OnMenuChar(nChar, nFlags, pMenu);
    }
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
    {
        TPlatformFrame::OnActivate(nState, pWndOther, bMinimized);
        // With FALSE for the first flag, customize mode gives FALSE || !TRUE, so the
        // implementation is not told of the deactivation. The core still closes an open popup menu
        // and gives back the active role.
        m_core.OnActivate(nState, m_bDeactivateWhileCustomizing || !CZUVIToolBar::IsCustomizeMode());
    }
    afx_msg void OnClose()
    {
        // The implementation is told first, because the platform's handler may destroy the frame.
        GetFrameImpl().OnCloseFrame();
        TPlatformFrame::OnClose();
    }
    afx_msg void OnDestroy()
    {
        // The core needs the live window with its children and accelerator table, so it cleans up
        // before the platform does.
        m_core.OnDestroy();
        TPlatformFrame::OnDestroy();
    }
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
    {
        TPlatformFrame::OnIdleUpdateCmdUI(wParam, lParam);
        m_core.OnIdleUpdateCmdUI(wParam, lParam);
        return 0;
    }
    afx_msg LRESULT OnToolbarCreateNew(WPARAM, LPARAM lParam)
    {
        // The text pointer arrives in lParam, and the result of the creation travels back to the
        // sender as the message result.
        return LRESULT(GetFrameImpl().CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
    }
    afx_msg LRESULT OnToolbarDelete(WPARAM, LPARAM lParam)
    {
        return GetFrameImpl().DeleteUserToolbar(reinterpret_cast<CZUVIToolBar*>(lParam));
    }
    afx_msg BOOL OnBarCheck(UINT nID) { return m_core.ToggleBar(nID); }
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI) { m_core.UpdateBarCommand(pCmdUI); }
    // Answers TRUE without showing a menu.
    afx_msg LRESULT OnToolbarPopupMenu(WPARAM, LPARAM) { return TRUE; }
    DECLARE_MESSAGE_MAP()

    CZUVIOleIPFrameWndCore m_core;
    const BOOL m_bDeactivateWhileCustomizing;
    const BOOL m_bLayOutBarsOnRecalc;
};

// Messages not matched here go on to the platform frame's own map. The three bar ids share one
// pair of handlers, which find the bar by the id; an id without a bar stays open to other
// handlers.
BEGIN_TEMPLATE_MESSAGE_MAP(CZUVIOleInPlaceFrame, TPlatformFrame, TPlatformFrame)
ON_WM_MENUCHAR()
ON_WM_ACTIVATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &ThisClass::OnIdleUpdateCmdUI)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_CREATE, &ThisClass::OnToolbarCreateNew)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_DELETE, &ThisClass::OnToolbarDelete)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::StatusBarID, &ThisClass::OnBarCheck)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::ToolBarID, &ThisClass::OnBarCheck)
ON_COMMAND_EX(CZUVIOleIPFrameWndCore::RebarID, &ThisClass::OnBarCheck)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::StatusBarID, &ThisClass::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::ToolBarID, &ThisClass::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(CZUVIOleIPFrameWndCore::RebarID, &ThisClass::OnUpdateControlBarMenu)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_POPUPMENU, &ThisClass::OnToolbarPopupMenu)
END_MESSAGE_MAP()
