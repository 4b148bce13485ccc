#pragma once
// The library's MDI child frame: the platform's MDI child with its own frame implementation and
// its own dock manager for bars docked inside the child. It tells the MDI client area how it shows
// as a tab, can host a docking pane as its document, and can stand as a taskbar tab of its own.
// A child without WS_SYSMENU is a tabbed child (no caption, filling its page); with it, a classic
// MDI child.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/mdi/ZUVIMDITabProxyWnd.h"

class CZUVIBaseTabImpl;
class CZUVIDockingControlBar;
class CZUVIMDIFrameWnd;
class CZUVIMiniFrameWnd;
class CZUVITabWnd;
class CZUVIToolbarButton;

class CZUVIMDIChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CZUVIMDIChildWnd)

public:
    CZUVIMDIChildWnd();

    CZUVIFrameImpl& GetFrameImpl() { return m_Impl; }
    CZUVIDockManager* GetDockManager() { return &m_dockManager; }

    // Docking
    // Creates the dock bars of the sides given; the frame's bars then dock in their rows.
    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL EnableAutoHideBars(DWORD dwDockStyle, int nOption = 0);
    // A bar that can float or be resized may then dock on every side.
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    BOOL AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail = TRUE);
    // The dock manager carves the client area; the view takes what is left.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL LoadFrame(UINT nIDResource,
                   DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    void ActivateFrame(int nCmdShow = -1) override;

    // --- operations an application or the library overrides, in slot order ---
    virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
    virtual BOOL OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame);
    virtual BOOL OnToolbarOwnerQuery(CZUVIToolbarButton* /*pButton*/, CString& /*strText*/) { return FALSE; }
    virtual CString GetTabLabel() const;
    virtual HICON GetFrameIcon() const;
    virtual COLORREF GetTabColor() const { return COLORREF(-1); }
    virtual COLORREF GetTabTextColor() const { return COLORREF(-1); }
    // The window text follows a label edited on the tab.
    virtual BOOL CanSetTextFromTabLabel() const { return TRUE; }
    virtual BOOL CanShowOnMDITabs() const { return TRUE; }
    virtual BOOL CanShowInWindowList() const { return TRUE; }
    // The active document's path; pObject receives an extra object to archive with the tabs state.
    virtual CString GetDocumentName(CObject** ppObject);
    virtual void GetDisplayInfo(CString& strName, CString& strPath, HICON& hIcon, int& nFlag);
    virtual BOOL CanDetach() const { return m_pHostedPane == nullptr; }
    virtual void AdjustClientArea();
    // Taskbar tabs
    virtual void RegisterTaskbarTab(CZUVIMDIChildWnd* pInsertBefore = nullptr);
    virtual void UnregisterTaskbarTab(BOOL bCheckFrame = TRUE);
    virtual BOOL IsSystemFrameDrawing() const { return FALSE; }
    // Null: the library renders the thumbnail or live preview itself.
    virtual HBITMAP GetTaskbarThumbnail(int /*cx*/, int /*cy*/) { return nullptr; }
    virtual HBITMAP GetTaskbarLivePreview(BOOL /*bActive*/, CPoint& /*ptOffset*/) { return nullptr; }
    virtual void ActivateFromTaskbar();
    virtual void OnTaskbarTabActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual int OnTaskbarTabMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void CloseFromTaskbar();
    virtual CWnd* GetTaskbarPreviewWindow();
    virtual void SetTaskbarThumbnailClip(CRect rect);
    virtual void SetTaskbarTabIcon(HICON hIcon);
    virtual CRect GetTaskbarTabRect();
    virtual BOOL UsesTaskbarTabsAllowed() const { return TRUE; }

    // --- operations of the client area and the frames ---
    void HostDockingPane(CZUVIDockingControlBar* pPane);
    CZUVIDockingControlBar* GetHostedPane() const { return m_pHostedPane; }
    void ForgetHostedPane() { m_pHostedPane = nullptr; }
    BOOL StartTabAnimation(int nInterval = 0);
    BOOL IsTabAnimating() const;
    CZUVIBaseTabImpl* FindTabOfChild() const;
    BOOL UsesTaskbarTabs() const;
    BOOL IsTaskbarTabRegistered() const { return m_bTaskbarTabRegistered; }
    CZUVIMDITabProxyWnd& GetTaskbarProxy() { return m_wndTaskbarProxy; }
    // The proxy's thumbnail clip and iconic bitmaps follow the child.
    void RefreshTaskbarTab();
    // The proxy becomes the active tab of the frame's taskbar group.
    void ActivateTaskbarTab();
    // The proxy goes before the other child's proxy; null puts it at the end.
    void SetTaskbarTabOrder(CZUVIMDIChildWnd* pBefore);
    void SetTaskbarTabProperties(DWORD dwFlags, BOOL bRefresh);
    // The text the proxy shows on the taskbar: the child's text, joined with the frame's title as
    // the frame's title style says.
    CString GetTaskbarTabText() const;

    CZUVIMDIFrameWnd* GetOwningFrame() const { return m_pOwningFrame; }
    void SetOwningFrame(CZUVIMDIFrameWnd* pFrame) { m_pOwningFrame = pFrame; }
    CZUVITabWnd* GetOwningTabGroup() const { return m_pOwningTabGroup; }
    void SetOwningTabGroup(CZUVITabWnd* pGroup) { m_pOwningTabGroup = pGroup; }
    BOOL IsRemovingFromTab() const { return m_bRemovingFromTab; }
    void SetRemovingFromTab(BOOL bRemoving) { m_bRemovingFromTab = bRemoving; }
    BOOL IsActive() const { return m_bActive; }
    BOOL IsDestroying() const { return m_bDestroying; }
    // The rectangle (client coordinates) the child had before it became tabbed; empty when none.
    CRect GetRestoredRect() const { return m_rectRestored; }
    void SetClipThumbnail(BOOL bClip) { m_bClipThumbnail = bClip; }
    void SetCreateInActiveDetachedFrame(BOOL bCreate) { m_bCreateInActiveDetachedFrame = bCreate; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    // The caption messages go to the frame implementation, which draws and runs the caption of a
    // classic child while the theme skins frames.
    afx_msg LRESULT OnFrameMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    void UpdateFrameTabs();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The rectangle that makes the child fill its client: the client's client area grown by the
    // child's own non-client borders.
    CRect FillClientRect() const;
    void FillClient();
    void BecomeTabbed(DWORD dwOldStyle);
    void BecomeClassic();
    // The theme draws the frame of a classic child; a maximized child or one in tab groups keeps
    // the system's.
    BOOL IsFrameDrawnByTheme() const;
    void ReleaseHostedPane();

    CZUVIFrameImpl m_Impl;
    CZUVIDockManager m_dockManager;
    CZUVIMDITabProxyWnd m_wndTaskbarProxy;
    CZUVIMDIFrameWnd* m_pOwningFrame = nullptr;
    CZUVITabWnd* m_pOwningTabGroup = nullptr;
    BOOL m_bRemovingFromTab = FALSE;
    BOOL m_bCreateInActiveDetachedFrame = TRUE;
    CZUVIDockingControlBar* m_pHostedPane = nullptr;
    BOOL m_bActive = FALSE;
    BOOL m_bMinimized = FALSE;
    BOOL m_bWasMaximized = FALSE;
    CRect m_rectRestored;
    BOOL m_bTaskbarTabRegistered = FALSE;
    BOOL m_bClipThumbnail = TRUE;
    int m_nAnimationInterval = 150;
    BOOL m_bDestroying = FALSE;

    static BOOL s_bActivating;
};
