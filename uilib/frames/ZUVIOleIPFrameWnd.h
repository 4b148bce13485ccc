/*
 * Declares the in-place frame as a thin shell around one CZUVIOleIPFrameWndCore, which holds both
 * the frame implementation and the dock manager. Outside code works through the bar methods and
 * the two accessors, the framework comes in through the overrides and message handlers, and a
 * derived frame changes behaviour through the virtual hooks.
 */
#pragma once
// The in-place frame of a library OLE server: the platform's in-place frame with the library's
// frame implementation and a dock manager, so that the server's bars dock in the container.

#include "uilib/frames/ZUVIOleIPFrameWndCore.h"

// Forward declarations are enough here, as these types appear only as pointers.
class CZUVIMiniFrameWnd;
class CZUVIDockingControlBar;
class CZUVIToolbarButton;

class CZUVIOleIPFrameWnd : public COleIPFrameWnd
{
    // Lets the framework create the frame from its runtime class, which is why the constructor
    // takes no arguments.
    DECLARE_DYNCREATE(CZUVIOleIPFrameWnd)

public:
    CZUVIOleIPFrameWnd();

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    // Both accessors expose objects that live inside m_core, so what they return is valid only as
    // long as the frame itself.
    CZUVIFrameImpl& GetFrameImpl() { return m_core.GetFrameImpl(); }
    CZUVIDockManager* GetDockManager() { return &m_core.GetDockManager(); }

    BOOL AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter = TRUE);
    // By default the options to destroy the bar and to adjust the layout are both FALSE, so a
    // caller who wants either must ask for it.
    void RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CZUVIBaseControlBar* pBarReplacement = nullptr);
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    CZUVIBaseControlBar* GetControlBar(UINT nID);
    CZUVIBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar = FALSE,
                                             CRuntimeClass* pRTCBarType = nullptr);
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge);
    // The entry point for showing a menu; OnShowPopupMenu below is the hook it consults, and an
    // override returning FALSE there makes this return FALSE.
    BOOL ShowPopupMenu(CZUVIPopupMenu* pMenuPopup);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override;

    virtual void ShowBars(BOOL bShow);
    // Called without an argument it passes a null handle, meaning no deferred window positioning
    // batch is under way.
    virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
    virtual BOOL OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame);
    virtual BOOL OnShowPopupMenu(CZUVIPopupMenu* pMenuPopup) { return TRUE; }
    virtual BOOL OnShowCustomizeMenu(CZUVIPopupMenu* pMenuPopup, CZUVIToolBar* pToolBar);
    virtual void OnClosePopupMenu(CZUVIPopupMenu* pMenuPopup);
    // These hooks answer FALSE by default, leaving the image, the tooltip or the query to the
    // caller. An override returns TRUE to say it has dealt with it.
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage) { return FALSE; }
    virtual BOOL OnQueryButtonTooltip(CZUVIToolbarButton* pButton, TOOLINFO* pTI) { return FALSE; }
    virtual BOOL OnSpareQuery() { return FALSE; }
    virtual void OnDrawCommandImage(CDC* pDC, CRect rect, CObject* pCommandImage) {}
    // The size (-1, -1) stands for no hint, as no real size is negative.
    virtual CSize GetMenuItemSizeHint(CObject* pCommandImage) { return CSize(-1, -1); }
    virtual void OnPopupMenuNotice(int nCode, CZUVIPopupMenu* pMenuPopup, int nValue) {}
    // The three Allow hooks permit by default; an override returns FALSE to forbid the action.
    virtual BOOL AllowTornOffToolbar(CZUVIPopupMenu* pMenuPopup, CZUVIToolBar* pToolBar) { return TRUE; }
    virtual BOOL AllowMiniFrameMaximize(CZUVIMiniFrameWnd* pFrame) { return TRUE; }
    virtual BOOL AllowPaneClose(CZUVIDockingControlBar* pPane) { return TRUE; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    // Returns BOOL, unlike a plain command handler, because ON_COMMAND_EX uses the result to
    // decide whether routing goes on.
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg LRESULT OnToolbarPopupMenu(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIOleIPFrameWndCore m_core;
};
