#pragma once
// The library's single-document frame: the platform's frame with the library's frame
// implementation and a dock manager for the bars docked at it.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"

class CZUVIMiniFrameWnd;
class CZUVIDockingControlBar;
class CZUVIToolbarButton;

class CZUVIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CZUVIFrameWnd)

public:
    CZUVIFrameWnd();

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    CZUVIFrameImpl& GetFrameImpl() { return m_Impl; }
    // Help with no context while the toolbar help mode runs starts that mode again.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
    CZUVIDockManager* GetDockManager() { return &m_dockManager; }
    // Null while the frame has no ribbon.
    CZUVIRibbonBar* GetRibbonBar() const { return m_Impl.GetRibbonBar(); }
    // A main ribbon becomes the frame's ribbon; every bar is listed with the dock manager.
    BOOL AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail = TRUE);
    virtual BOOL IsSystemFrameDrawing() const { return FALSE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Docking
    // Creates the dock bars of the sides given; the frame's bars then dock in their rows.
    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL EnableAutoHideBars(DWORD dwDockStyle, int nOption = 0);
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    BOOL InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CZUVIBaseControlBar* pBarReplacement = nullptr);
    CZUVIBaseControlBar* GetControlBar(UINT nID);
    CZUVIBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar = FALSE,
                                             CRuntimeClass* pRTCBarType = nullptr) const;
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;
    // The dock manager carves the client area; the view takes what is left.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The bars menu's items come back here first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL ShowPopupMenu(CZUVIPopupMenu* pMenuPopup);
    void ClosePrintPreview();
    BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;

    // Full-screen
    void EnableFullScreenMode(UINT uiFullScreenCmd)
    {
        m_Impl.GetFullScreenImpl().SetFullScreenCommand(uiFullScreenCmd);
    }
    void ShowFullScreen() { m_Impl.GetFullScreenImpl().ShowFullScreen(); }
    BOOL IsFullScreen() const { return m_Impl.IsFullScreen(); }

    // Hooks that derived frames may override.
    virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
    virtual BOOL OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame);
    virtual void AdjustClientArea();
    virtual BOOL OnShowPopupMenu(CZUVIPopupMenu* pMenuPopup);
    virtual BOOL OnShowCustomizeMenu(CZUVIPopupMenu* pMenuPopup, CZUVIToolBar* pToolBar);
    virtual void OnClosePopupMenu(CZUVIPopupMenu* pMenuPopup);
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage);
    virtual BOOL OnQueryButtonTooltip(CZUVIToolbarButton* pButton, TOOLINFO* pTI) { return FALSE; }
    virtual BOOL OnSpareQuery() { return FALSE; }
    virtual void OnPopupMenuNotice(int nCode, CZUVIPopupMenu* pMenuPopup, int nValue) {}
    virtual void OnDrawCommandImage(CDC* pDC, CRect rect, CObject* pCommandImage) {}
    virtual CSize GetMenuItemSizeHint(CObject* pCommandImage) { return CSize(-1, -1); }
    virtual BOOL AllowTornOffToolbar(CZUVIPopupMenu* pMenuPopup, CZUVIToolBar* pToolBar) { return TRUE; }
    virtual void ShowBars(BOOL bShow);
    virtual BOOL AllowMiniFrameMaximize(CZUVIMiniFrameWnd* pFrame) { return TRUE; }
    virtual BOOL AllowPaneClose(CZUVIDockingControlBar* pPane) { return TRUE; }
    virtual HICON GetFileIcon(LPCTSTR lpszPath);

    // Print preview
    // The top-level frame remembers the frame in preview; the dock manager hides the bars meanwhile.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // A close reaches the frame's handlers only once no dialog runs its loop over the frame.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg LRESULT OnToolbarPopupMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnExitSizeMove();
    // The non-client and caption messages the frame implementation handles for SDI and MDI frames.
    afx_msg LRESULT OnFrameMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostSetPreviewFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDwmCompositionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnThemeChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIFrameImpl m_Impl;
    CZUVIDockManager m_dockManager;
    BOOL m_bContextHelp = FALSE;
    BOOL m_bWasMaximized = FALSE;
    BOOL m_bIsMinimized = FALSE;
    BOOL m_bClosing = FALSE;
    BOOL m_bPaneCyclingEnabled = TRUE;
    CFrameWnd* m_pPrintPreviewFrame = nullptr;

    // Print preview
    // The preview's bar and view share what the dock manager leaves.
    void PlacePrintPreview();
};
