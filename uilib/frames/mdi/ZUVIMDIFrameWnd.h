#pragma once
// The library's MDI frame: the platform's MDI frame with the library's frame implementation, a
// dock manager, and the MDI tabs or tabbed groups its children show in. It adds the window list of
// the Window menu and detached frames: further frames of this class that take children torn off
// the main frame and share its bars and commands.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"

class CZUVIBaseControlBar;
class CZUVIDockingControlBar;
class CZUVIMDIChildWnd;
class CZUVIMiniFrameWnd;
class CZUVIPopupMenu;
class CZUVITabWnd;
class CZUVIToolbarButton;

class CZUVIMDIFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CZUVIMDIFrameWnd)

public:
    // Commands of the window list: one per listed child, then the item that opens the platform's
    // own window selection.
    static constexpr UINT FirstWindowListCommand = 0xFF00;
    static constexpr UINT MoreWindowsCommand = 0xFF09;
    static constexpr int MaxWindowListEntries = 9;

    CZUVIMDIFrameWnd();
    ~CZUVIMDIFrameWnd() override;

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
    BOOL AddControlBar(CZUVIBaseControlBar* pBar);

    // The children show as tabs (one tab row) or in tabbed groups; the two exclude each other.
    void EnableMDITabs(BOOL bEnable, const MDITabSettings& settings);
    void EnableMDITabbedGroups(BOOL bEnable, const MDITabSettings& settings);
    BOOL AreMDITabs() const { return m_bMDITabs; }
    BOOL IsMDITabbedGroup() const { return m_bMDITabbedGroups; }
    const MDITabSettings& GetMDITabSettings() const { return m_wndClientArea.GetMDITabSettings(); }
    // The ribbon draws the document tabs in its caption.
    BOOL HasRibbonCaptionTabs() const { return m_wndClientArea.GetRibbonCaptionTabs() != nullptr; }
    // The ribbon switched its caption tabs on (detached frames take them too) or off (the frame's own
    // tabs come back).
    void OnRibbonCaptionTabsChanged(BOOL bEnabled);

    // Docking
    // Creates the dock bars of the sides given; the frame's bars then dock in their rows.
    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL EnableAutoHideBars(DWORD dwDockStyle, int nOption = 0);
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // Forwards to the bar's own show operation.
    void ShowControlBar(CZUVIBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    // The dock manager carves the client area; the MDI client takes what is left.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    HMENU GetWindowMenuPopup(HMENU hMenuBar) override;

    // --- operations an application or the library overrides, in slot order ---
    virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
    virtual BOOL OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame);
    // Bit 16 of the allowed actions: the active child hosts a docking pane.
    virtual BOOL OnShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL bTabDrop);
    // A new tab window object, not yet created; a derived frame supplies a derived tab window.
    virtual CZUVITabWnd* CreateTabGroup();
    virtual CZUVIMDIFrameWnd* CreateDetachedFrame(CZUVIMDIChildWnd* pChild, CRect rect);
    virtual BOOL MoveChildToDetachedFrame(CZUVIMDIChildWnd* pChild);
    virtual BOOL OnSpareQuery() { return FALSE; }
    virtual BOOL CreateNewDocument();
    // The tooltip of a document's tab in the ribbon's caption when the caption tabs take their
    // tooltips from the frame; FALSE leaves the tab its own.
    virtual BOOL GetTabToolTip(CWnd* /*pChild*/, int /*nTab*/, CString& /*strText*/, CString& /*strDescription*/)
    {
        return FALSE;
    }
    virtual CZUVIMDIChildWnd* CreateChildFromBar(CZUVIDockingControlBar* pBar);
    virtual BOOL ReattachBarFromChild(CZUVIMDIChildWnd* pChild);
    // Whether a bar may be shown as a tabbed document here; the application may forbid it for all.
    virtual BOOL CanBarBecomeTabbedDocument(const CZUVIBaseControlBar* pBar) const;
    void ForbidTabbedDocuments(BOOL bForbid) { m_bTabbedDocumentsForbidden = bForbid; }
    // The tabbed-document marker is offered while the children show as tabs.
    BOOL ShowsDocumentTabs() const { return m_bMDITabs || m_bMDITabbedGroups; }
    virtual BOOL GetTabbedOption() const { return m_bTabbedOption; }
    virtual BOOL OnSetMenu(HMENU hMenu);
    // The client area's style is about to change (GWL_STYLE or GWL_EXSTYLE and the new styles).
    virtual void OnTabStyleChanged(int /*nStyleType*/, LPSTYLESTRUCT /*lpStyleStruct*/) {}
    virtual BOOL OnShowPopupMenu(CZUVIPopupMenu* pMenu);
    virtual BOOL OnShowCustomizeMenu(CZUVIPopupMenu* pMenu, CZUVIToolBar* pToolBar);
    virtual CZUVIPopupMenu* OnClosePopupMenu(CZUVIPopupMenu* pMenu);
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage);
    virtual BOOL OnQueryButtonTooltip(CZUVIToolbarButton* /*pButton*/, CString& /*strTip*/) { return FALSE; }
    virtual void OnDrawCommandImage(CDC* /*pDC*/, const CRect& /*rect*/, UINT /*nCommandID*/) {}
    virtual CSize GetMenuItemSizeHint(UINT /*nCommandID*/) { return CSize(-1, -1); }
    virtual BOOL OnToolbarOwnerQuery(CZUVIToolbarButton* /*pButton*/, CString& /*strText*/) { return FALSE; }
    virtual BOOL OnEraseClientArea(CDC* /*pDC*/) { return FALSE; }
    virtual void OnClientAreaMoved(const CRect& /*rectOld*/, const CRect& /*rectNew*/) {}
    virtual void OnPopupMenuNotice(int /*nCode*/, CZUVIPopupMenu* /*pMenu*/, LPARAM /*lValue*/) {}
    virtual BOOL AllowTornOffToolbar(CZUVIPopupMenu* /*pMenu*/, CZUVIToolBar* /*pToolBar*/) { return TRUE; }
    virtual void ShowBars(BOOL bShow);
    virtual void AdjustClientArea();
    virtual BOOL AllowMiniFrameMaximize(CZUVIMiniFrameWnd* /*pFrame*/) { return TRUE; }
    virtual BOOL AllowPaneClose(CZUVIBaseControlBar* /*pBar*/) { return TRUE; }
    virtual HICON GetFileIcon(LPCTSTR lpszPath);
    virtual BOOL LoadMDIState(LPCTSTR lpszProfileName);
    virtual BOOL SaveMDIState(LPCTSTR lpszProfileName);
    virtual CZUVIMDIChildWnd* CreateDocumentWindow(LPCTSTR lpszDocumentName, CObject* pObject);
    virtual CZUVIMDIChildWnd* CreateNewWindow(LPCTSTR lpszDocumentName, CObject* pObject);
    // The class (or base class) of the extra objects this frame's children save with their
    // documents; a saved state naming any other class is refused. None by default.
    virtual const CRuntimeClass* GetDocumentObjectClass() const { return nullptr; }
    virtual void CancelMode(CWnd* pWnd);
    virtual BOOL IsSystemFrameDrawing() const { return FALSE; }
    virtual CObject* QueryActiveView() { return nullptr; }

    // --- window list ---
    // Asked by a popup menu as it opens: fills a Window popup with the window list; FALSE refuses
    // the popup.
    BOOL OnPopupMenuOpening(CZUVIPopupMenu* pMenu);
    // The Window popup of the current menu, as the platform last reported it.
    HMENU GetWindowPopup() const { return m_hWindowPopup; }
    // With the platform list the window list copies the platform's own window items.
    void SetPlatformWindowList(BOOL bPlatform) { m_bPlatformWindowList = bPlatform; }
    // An application command that opens its own window-selection dialog: it replaces "More
    // Windows...", or always follows the list.
    void SetWindowsCommand(UINT nID, LPCTSTR lpszText, BOOL bAlwaysShow = FALSE);
    UINT GetWindowsCommand() const { return m_nWindowsCommand; }
    const CString& GetWindowsCommandText() const { return m_strWindowsCommand; }
    BOOL IsWindowsCommandAlwaysShown() const { return m_bAlwaysShowWindowsCommand; }
    // The child a window-list command activates, or null.
    static HWND WindowFromListCommand(UINT nID);
    // The library's MDI children of this frame's client, in window order.
    void GetMDIChildren(CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*>& children) const;

    // --- detached frames ---
    BOOL IsDetached() const { return m_bDetached; }
    void EnableDetachedFrames(BOOL bEnable) { m_bDetachEnabled = bEnable; }
    BOOL AreDetachedFramesEnabled() const { return m_bDetachEnabled; }
    void SetDetachedFrameClass(CRuntimeClass* pClass) { m_pDetachedFrameClass = pClass; }
    int ReattachAllDetachedChildren();
    // While the main frame shows a backstage view its detached frames take no input.
    void OnBackstageViewChanged(BOOL bOpen);
    static void ActivatePendingFrame();
    static HWND GetPendingFrame() { return s_hPendingFrame; }
    static HWND GetActiveDetachedFrame() { return s_hActiveDetachedFrame; }
    static BOOL IsChildMoving() { return s_bMoving; }
    void BroadcastFrameOptions();
    HMENU GetDetachedFrameMenu();
    // The main frame's MDI frame: the application's main window when it is one, else this frame.
    CZUVIMDIFrameWnd* GetMainMDIFrame();

    // --- tabs, taskbar and preview ---
    int CountTaskbarTabs() const;
    void CloseActiveChildPreview();
    CZUVIMDIChildWnd* GetPreviewingChild() const { return m_pPreviewingChild; }
    void SetPreviewingChild(CZUVIMDIChildWnd* pChild) { m_pPreviewingChild = pChild; }
    BOOL IsClosing() const { return m_bClosing; }
    BOOL IsMinimized() const { return m_bMinimized; }
    // The images MDI tabs cycle through while a tab is animated; empty = no tab animation.
    CZUVIToolBarImages& GetTabAnimationImages() { return m_tabAnimationImages; }
    // The number of the main frame's MDI tabs state key.
    int GetFrameNumber() const { return m_nFrameNumber; }
    void SetLayoutSuppressed(BOOL bSuppressed) { m_bLayoutSuppressed = bSuppressed; }
    void SetTabbedOption(BOOL bTabbed) { m_bTabbedOption = bTabbed; }
    void EnablePaneCycling(BOOL bEnable) { m_bPaneCycling = bEnable; }

    // MDI client area
    CZUVIMainClientAreaWnd& GetClientArea() { return m_wndClientArea; }
    void UpdateMDITabs(BOOL bEnsureActiveVisible)
    {
        if (m_wndClientArea.GetSafeHwnd() != nullptr)
            m_wndClientArea.UpdateMDITabs(bEnsureActiveVisible);
    }
    void UpdateTabGroups(BOOL bEnsureActiveVisible)
    {
        if (m_wndClientArea.GetSafeHwnd() != nullptr)
            m_wndClientArea.UpdateTabGroups(bEnsureActiveVisible);
    }
    void SetActiveMDIChildTab(HWND hWndChild) { m_wndClientArea.SetActiveMDIChildTab(hWndChild); }
    DWORD GetTabGroupMenuFlags() const { return m_wndClientArea.GetTabGroupMenuFlags(); }
    CWnd* GetNextMDIChildToActivate(BOOL bBackwards) const
    {
        return m_wndClientArea.GetNextMDIChildToActivate(bBackwards);
    }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // A close reaches the frame's handlers only once no dialog runs its loop over the frame.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnContextHelpCommand() { m_Impl.RunToolbarHelpMode(); }
    afx_msg void OnWindowNew();
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateBarMenu(CCmdUI* pCmdUI);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostPreviewFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAfterTaskbarActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReactivateDetachedFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResetDetachedFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSyncFrameOptions(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostActivateDetachedFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTabTooltip(WPARAM wParam, LPARAM lParam);
    // The non-client and caption messages the frame implementation handles for SDI and MDI frames.
    afx_msg LRESULT OnFrameMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()

    // MDI client area
    BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu) override;

    // Window list
    void BuildWindowList(CZUVIPopupMenu* pMenu);
    void DropPlatformWindowItems(CZUVIPopupMenu* pMenu);
    void CopyPlatformWindowList(CZUVIPopupMenu* pMenu, BOOL& bMoreReplaced);
    void ListLibraryWindows(CZUVIPopupMenu* pMenu, BOOL& bMoreReplaced);
    void AppendWindowsCommand(CZUVIPopupMenu* pMenu, BOOL bMoreReplaced);
    BOOL ActivateListedWindow(UINT nID);
    // Tab context menu
    CZUVITabWnd* TabWindowOf(CWnd* pWnd);
    static BOOL ActivateTabAt(CZUVITabWnd& tabs, CPoint ptScreen);
    // Accelerator commands: the windows navigator, pane cycling, Esc and user tools.
    BOOL OnAcceleratorCommand(UINT nID);

    // Detached frames
    // The frame's own tabs replace the ribbon's caption tabs.
    void HideRibbonCaptionTabs();
    void CopyCaptionBar(const CZUVIMDIFrameWnd& main);
    CZUVIMDIFrameWnd* NewDetachedFrameObject() const;
    static void KeepInsideWorkArea(CRect& rect);
    void RefreshMenuAfterLastTab();
    BOOL HasAnyTab() const;
    void TakeChild(CZUVIMDIChildWnd* pChild);
    BOOL AskDetachedChildrenToClose();
    void UpdateDetachedFrameCommands();

    CZUVIFrameImpl m_Impl;
    CZUVIDockManager m_dockManager;
    BOOL m_bMDITabs = FALSE;
    BOOL m_bMDITabbedGroups = FALSE;

    HMENU m_hWindowPopup = nullptr;
    BOOL m_bPlatformWindowList = FALSE;
    UINT m_nWindowsCommand = 0;
    CString m_strWindowsCommand;
    CString m_strMoreWindows;
    BOOL m_bAlwaysShowWindowsCommand = FALSE;
    BOOL m_bTabbedOption = FALSE;
    BOOL m_bTabbedDocumentsForbidden = FALSE;
    BOOL m_bLayoutSuppressed = FALSE;
    BOOL m_bClosing = FALSE;
    BOOL m_bMinimized = FALSE;
    BOOL m_bWasMaximized = FALSE;
    BOOL m_bPaneCycling = TRUE;
    BOOL m_bSystemKey = FALSE;
    BOOL m_bDetached = FALSE;
    BOOL m_bDetachEnabled = FALSE;
    BOOL m_bNoEnablePropagation = FALSE;
    CRuntimeClass* m_pDetachedFrameClass = nullptr;
    int m_nFrameNumber = 0;
    CZUVIMDIChildWnd* m_pPreviewingChild = nullptr;
    CZUVIToolBarImages m_tabAnimationImages;
    // MDI client area
    CZUVIMainClientAreaWnd m_wndClientArea;
    MDITabSettings m_pendingTabSettings;

    static HWND s_hPendingFrame;
    static HWND s_hActiveDetachedFrame;
    static BOOL s_bMoving;
    static CMap<UINT, UINT, HWND, HWND> s_windowListIds;
};
