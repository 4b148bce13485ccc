#pragma once
// The common base of everything that sits in a frame's docking layout: toolbars, control bars,
// docking panes, sliders and dock bars. It keeps the bar style word (side and border bits), the
// sides the bar may dock to and the behaviour bits (float, auto-hide, resize, close), knows the
// frame it docks in, and routes docking requests to that frame's dock manager.

#include "uilib/core/windows/ZUVIWnd.h"

class CZUVIMiniFrameWnd;
class CZUVIDockBarRow;
class CZUVIDockManager;
class CZUVIBaseTabWnd;
class CZUVIBaseTabbedBar;
class CZUVIControlBar;

class CZUVIBaseControlBar : public CZUVIWnd
{
    DECLARE_DYNCREATE(CZUVIBaseControlBar)
public:
    // Side bits of the bar style and of the enabled alignment.
    static constexpr DWORD AlignLeft = 0x1000;
    static constexpr DWORD AlignTop = 0x2000;
    static constexpr DWORD AlignRight = 0x4000;
    static constexpr DWORD AlignBottom = 0x8000;
    static constexpr DWORD AlignAny = 0xF000;
    static constexpr DWORD AlignHorizontal = AlignTop | AlignBottom;
    // Border bits of the bar style.
    static constexpr DWORD BorderLeft = 0x0100;
    static constexpr DWORD BorderTop = 0x0200;
    static constexpr DWORD BorderRight = 0x0400;
    static constexpr DWORD BorderBottom = 0x0800;
    static constexpr DWORD BorderAny = 0x0F00;
    static constexpr DWORD StyleFloating = 0x0001;
    static constexpr DWORD StyleFloatMulti = 0x0040;
    static constexpr DWORD StyleGripper = 0x400000;
    // Behaviour bits.
    static constexpr DWORD CanFloatBit = 0x1;
    static constexpr DWORD CanAutoHideBit = 0x2;
    static constexpr DWORD CanResizeBit = 0x4;
    static constexpr DWORD CanCloseBit = 0x8;
    static constexpr DWORD RollUpBit = 0x10;

    CZUVIBaseControlBar();
    ~CZUVIBaseControlBar() override;

    virtual BOOL IsHorizontal() const { return (GetCurrentAlignment() & AlignHorizontal) != 0; }
    // A bar is docked unless it sits in a floating frame that holds exactly one bar.
    virtual BOOL IsDocked() const;
    virtual BOOL IsTabbed() const;
    virtual BOOL IsFloating() const { return !IsDocked(); }
    virtual BOOL IsMDITabbed() const { return m_bMDITabbed; }
    // Toolbar-like bars answer false: they dock in dock bar rows instead.
    virtual BOOL DocksInPaneLayout() const { return TRUE; }
    // While the dock manager applies a restored layout, the visibility read from the saved state.
    virtual BOOL IsBarVisible() const;
    virtual BOOL CanBeAttached() const { return CanFloat(); }
    virtual BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const { return FALSE; }
    virtual BOOL CanDockTo(const CZUVIBaseControlBar* pDockBar) const { return FALSE; }
    virtual BOOL IsPaneKind() const { return FALSE; }
    virtual BOOL CanBecomeMDITab() const { return FALSE; }
    virtual DWORD GetCurrentAlignment() const { return m_dwBarStyle & AlignAny; }
    virtual DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    // The frame the bar docks in; null (and the library-wide dialog flag set) when the bar lives in
    // the application's main dialog.
    virtual CWnd* GetDockSiteFrame() const;
    // The dock bar that holds the bar, or null.
    virtual CZUVIBaseControlBar* GetParentDockBar() const { return m_pParentDockBar; }
    virtual int GetCaptionHeight() const { return 0; }
    virtual BOOL IsInMultiFloatingFrame() const { return FALSE; }
    virtual BOOL GetRecentVisibleState() const { return m_bRecentVisibleState; }
    // Whether LoadState found the bar's saved visibility; the dock manager reads and clears it.
    virtual BOOL GetRecentDockState() const { return m_bVisibilityRestored; }
    virtual void SetRecentDockState(BOOL bRestored) { m_bVisibilityRestored = bRestored; }
    // The bar's own docking mode, or the application-wide one when it has none.
    virtual int GetDockingMode() const;
    // The window's icon; a copy with an alpha channel while the theme recolours images.
    virtual HICON GetBarIcon(BOOL bLarge);
    virtual DWORD GetBarStyle() const { return m_dwBarStyle; }
    virtual DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
    virtual BOOL CanBeClosed() const { return (m_dwControlBarStyle & CanCloseBit) != 0; }
    virtual BOOL CanFloat() const;
    virtual BOOL CanBeResized() const { return (m_dwControlBarStyle & CanResizeBit) != 0; }
    virtual BOOL CanAutoHide() const { return (m_dwControlBarStyle & CanAutoHideBit) != 0; }
    virtual BOOL ShowsCaptionByDefault() const { return TRUE; }
    virtual BOOL IsAutoHideMode() const { return FALSE; }
    virtual BOOL QueryPaneTrait() const { return FALSE; }
    // Replaces the side bits only; border and other bits stay.
    virtual void SetCurrentAlignment(DWORD dwAlignment);
    virtual void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    virtual void SetControlBarStyle(DWORD dwStyle) { m_dwControlBarStyle = dwStyle; }
    virtual void EnableDocking(DWORD dwAlignment) { m_dwEnabledAlignment = dwAlignment; }
    virtual void ShowCaption(BOOL bShow) {}
    virtual void OnBarMoved(CRect& rectNew) {}
    virtual int DockByMouse(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nMethod) { return 0; }
    virtual BOOL FloatBar(CRect rectFloat, int nMethod = 0, bool bShow = true) { return FALSE; }
    virtual BOOL DockToFrameSide(DWORD dwAlignment, LPCRECT lpRect = nullptr, int nMethod = 0) { return FALSE; }
    // The pre-float check: FALSE keeps the bar where it is.
    virtual BOOL OnBeforeFloat(CRect& rectFloat, int nMethod) { return TRUE; }
    virtual void StretchToLength(CSize& size, int nLength, BOOL bVertical) { size = CSize(0, 0); }
    virtual void AdjustLayout() {}
    virtual void RecalcLayout() {}
    virtual CZUVIMiniFrameWnd* CreateFloatingFrame(CRect rectFloat) { return nullptr; }
    virtual void OnAfterFloat() {}
    virtual void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) {}
    virtual void OnAfterChangeParent(CWnd* pWndOldParent) {}
    // Shows or hides the bar where it stands: in its dock bar, as a tab or in its floating frame.
    virtual void ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate);
    // The nearest ancestor window that is a floating frame; null while docked.
    virtual CZUVIMiniFrameWnd* GetParentMiniFrame() const;
    // "IsVisible" under "%sZUVIBaseControlBar-%d"; a control id of -1 stands for the window's own.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1));
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1));
    // Window coordinates beyond this are no place a bar, frame or slider was ever saved at.
    static constexpr LONG kStoredCoordinateLimit = 0x7FFF;
    // A rectangle read from a saved layout: not inverted, every side within the limit.
    static BOOL IsStoredRectPlausible(const CRect& rect);
    // Moves the window to a rectangle of its floating frame or dock site, in a batch when one is given;
    // the batch to go on with (null without one).
    virtual HDWP MoveBarWindow(CRect rect, BOOL bRepaint = TRUE, HDWP hdwp = nullptr);
    virtual HDWP SetBarWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags,
                                 HDWP hdwp = nullptr);
    virtual void CopyState(CZUVIBaseControlBar* pOrgBar);
    virtual void OnBeforeClose(BOOL bDelay = FALSE) {}
    // Called by the idle command-update pass.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {}
    // Offers the frame its bars menu at a screen point.
    virtual void OnShowContextMenu(CWnd* pFrame, int x, int y);
    virtual BOOL CanBeShown() const { return TRUE; }
    virtual BOOL CanBeMoved() const { return TRUE; }
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = 0,
                          CCreateContext* pContext = nullptr);
    // The size the bar asks for: unbounded along a stretched side, nothing otherwise.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz)
    {
        return bStretch ? (bHorz ? CSize(32767, 0) : CSize(0, 32767)) : CSize(0, 0);
    }
    virtual void PaintBar(CDC* pDC);
    virtual void DrawNonClient(CDC* pDC) {}
    // Re-lays the floating frame of a floating bar, else the dock site frame.
    virtual void RecalcFrameLayout(BOOL bDelay = FALSE);
    // Selects the bar's own font, or the font a bar of its kind uses; the previous font.
    virtual CFont* SelectBarFont(CDC* pDC);

    // --- routing to the dock site's dock manager ---
    // The dock manager of the dock site frame, or null (also while the main window is a dialog).
    CZUVIDockManager* GetDockSiteDockManager() const;
    void AddControlBarToFrame(CZUVIBaseControlBar* pBar);
    CZUVIBaseControlBar* ControlBarFromPointInFrame(CPoint point, int nSensitivity, BOOL bExactBar,
                                                    CRuntimeClass* pRTCBarType) const;
    void DockToFrameDefault(BOOL bUseDockSite = TRUE);
    BOOL InsertControlBarInFrame(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter);
    BOOL IsPointNearFrameEdge(CPoint point, DWORD& dwAlignment, BOOL& bOuterEdge) const;
    void RemoveControlBarFromFrame(CZUVIBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                                   BOOL bAutoHide = FALSE, CZUVIBaseControlBar* pBarReplacement = nullptr);

    // --- tabs ---
    // The tab window that holds the bar (or its docking wrapper) as a tab; the tab's window out.
    CZUVIBaseTabWnd* GetParentTabWnd(HWND& hWndTab) const;
    CZUVIBaseTabbedBar* GetParentTabbedBar() const;

    // --- state ---
    // The archived base record: the side bits and the visibility.
    void Serialize(CArchive& ar) override;

    // Themes paint a bar that lives in a dialog without the theme's colours like the dialog itself.
    BOOL IsUnthemedDialogBar() const { return m_bInDialog && !IsVisualManagerStyle(); }
    BOOL IsInDialog() const { return m_bInDialog; }
    void SetInDialog(BOOL bInDialog) { m_bInDialog = bInDialog; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetDockingMode(int nMode) { m_nDockingMode = nMode; }
    void SetMDITabbed(BOOL bTabbed) { m_bMDITabbed = bTabbed; }
    CZUVIDockBarRow* GetDockBarRow() const { return m_pDockBarRow; }
    void SetDockBarRow(CZUVIDockBarRow* pRow) { m_pDockBarRow = pRow; }
    void SetParentDockBar(CZUVIBaseControlBar* pDockBar) { m_pParentDockBar = pDockBar; }
    // The frame the bar docks in, as set at creation; floating frames hand it on.
    CWnd* GetDockSite() const { return m_pDockSite; }
    void SetDockSiteWnd(CWnd* pDockSite) { m_pDockSite = pDockSite; }
    // A template bar: its window is made from the dialog template with this id.
    void SetDialogTemplateID(UINT uiID) { m_uiDlgResID = uiID; }
    CSize GetDialogTemplateSize() const { return m_sizeDialog; }
    void SetRecentVisibleState(BOOL bVisible) { m_bRecentVisibleState = bVisible; }

    // Set once the application's main window is found to be a dialog or a desktop application bar:
    // there is no frame dock manager to route to then.
    static BOOL s_bMainWindowIsDialog;

protected:
    // The registry key of a bar state in a section, as "%s<prefix>-%d" with the index appended.
    CString BarStateKey(LPCTSTR lpszSectionPath, LPCTSTR lpszPrefix, int nIndex, UINT uiID) const;
    // Sends messages the bar does not handle itself (owner-draw, command, notify) on to its owner.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DestroyIconCopies();

    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    DWORD m_dwEnabledAlignment = 0;
    DWORD m_dwBarStyle = 0;
    DWORD m_dwControlBarStyle = 0;
    BOOL m_bRecentVisibleState = FALSE;
    BOOL m_bVisibilityRestored = FALSE;
    CZUVIBaseControlBar* m_pParentDockBar = nullptr;
    CZUVIDockBarRow* m_pDockBarRow = nullptr;
    CWnd* m_pDockSite = nullptr;
    int m_nDockingMode = 0;
    CRect m_rectLayout;
    BOOL m_bInDialog = FALSE;
    BOOL m_bMDITabbed = FALSE;
    HICON m_hIconSmallCopy = nullptr;
    HICON m_hIconLargeCopy = nullptr;
    UINT m_uiDlgResID = 0;
    CSize m_sizeDialog;
};

// The frame of the application's active in-place session, else the window's top-level frame.
CFrameWnd* ZUVIGetTopLevelFrameOrInPlaceFrame(CWnd* pWnd);
