#pragma once
// A docking pane: a control bar with a caption that docks in the frame's pane layout, tabs with
// other panes, floats and auto-hides. Its caption takes the top of the window's non-client area and
// holds the close, pin and window-position buttons; scroll buttons may frame its client area.

#include "uilib/docking/panes/ZUVIControlBar.h"

#include <memory>
#include <vector>

class CCreateContext;
class CToolTipCtrl;
class CZUVIAutoHideButton;
class CZUVIBarContainerManager;
class CZUVIBaseTabbedBar;
class CZUVICaptionButton;
class CZUVIDockingBarScrollButton;
class CZUVIDockManager;
class CZUVIMDIChildWnd;
class CZUVIMultiMiniFrameWnd;
class CZUVIMiniFrameWnd;
class CZUVISlider;

class CZUVIDockingControlBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVIDockingControlBar)

public:
    // Answers of HitTestForDocking (caption and scroll buttons answer their hit codes).
    static constexpr int HitNowhere = 0;
    static constexpr int HitClient = 1;
    static constexpr int HitCaption = 2;
    static constexpr int HitDefault = -2;
    // Docking actions of the drop-target resolution.
    static constexpr int DockActionNone = 0;
    static constexpr int DockActionBeside = 2;
    static constexpr int DockActionTab = 3;
    // Window timers.
    static constexpr UINT_PTR TimerSlideOut = 1;
    static constexpr UINT_PTR TimerSlideIn = 2;
    static constexpr UINT_PTR TimerAutoHideCheck = 3;
    static constexpr UINT_PTR TimerScrollRepeat = 6;
    // Posted to itself: the non-client area is redrawn at once.
    static constexpr UINT WM_REDRAW_NONCLIENT = 2025;
    // Auto-hide slide modes.
    static constexpr int SlideModeMove = 1;
    static constexpr int SlideModeRoll = 2;
    // Library tooltip kind of the caption tips.
    static constexpr UINT CaptionTooltipKind = 16;

    CZUVIDockingControlBar();
    ~CZUVIDockingControlBar() override;

    // Library-wide settings.
    static BOOL m_bHideInapplicableButtons;
    static BOOL m_bShowWindowPositionMenuButton;
    static int m_nCaptionTextMarginVert;
    static int m_nCaptionMarginHorz;
    static UINT m_nScrollTimerInterval;
    static UINT m_nAutoHideCheckInterval;
    static int m_nSlideSteps;
    static UINT m_nSlideTimerInterval;
    static int m_nDefaultSlideMode;
    static BOOL m_bDisableAnimation;
    // While the dock manager hides or re-shows its hide-in-place bars.
    static BOOL s_bHidingInPlaceBars;
    // A pane dragged off its place floats at its current size, else at its remembered floating place.
    static BOOL s_bFloatAtCurrentSize;

    // --- creation ---
    using CZUVIControlBar::Create;
    using CZUVIControlBar::CreateEx;
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, int nWidth, int nHeight, BOOL bHasCaption, UINT nID,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | 0x400000 | 0x1000, DWORD dwTabbedStyle = 0x20,
                        DWORD dwControlBarStyle = 0xF);
    virtual BOOL CreateWithRect(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasCaption, UINT nID,
                                DWORD dwStyle = WS_CHILD | WS_VISIBLE | 0x400000 | 0x1000, DWORD dwTabbedStyle = 0x20,
                                DWORD dwControlBarStyle = 0xF, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasCaption,
                          UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE | 0x400000 | 0x1000,
                          DWORD dwTabbedStyle = 0x20, DWORD dwControlBarStyle = 0xF,
                          CCreateContext* pContext = nullptr);

    // --- kind and state ---
    BOOL IsPaneKind() const override { return TRUE; }
    // Panes dock into the frame's slider-and-container layout, never into a toolbar row.
    BOOL DocksInPaneLayout() const override { return TRUE; }
    // Only another docking pane, and only while this one is docked or floats with other panes.
    BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const override;
    // False when its floating frame holds only this pane.
    BOOL IsDocked() const override;
    // In auto-hide mode only while the dock manager re-shows its bars, as the strip says.
    BOOL IsBarVisible() const override;
    BOOL CanAutoHide() const override;
    BOOL IsInMultiFloatingFrame() const override;
    BOOL IsAutoHideMode() const override { return m_bAutoHideMode; }
    BOOL QueryPaneTrait() const override { return TRUE; }
    virtual BOOL CanAcceptMiniFrame(CZUVIMiniFrameWnd* pMiniFrame) const;
    virtual BOOL CanBeTabbed() const { return TRUE; }
    virtual BOOL AllowsTabDetach() const { return TRUE; }
    virtual BOOL CanAutoHideAll() const { return m_bEnableAutoHideAll; }
    void EnableAutoHideAll(BOOL bEnable) { m_bEnableAutoHideAll = bEnable; }
    virtual BOOL GetSharedSetting() const { return s_bHidingInPlaceBars; }
    // False only while a slide out of view runs.
    virtual BOOL IsCaptionShown() const { return !(m_bSliding && m_bHiding); }
    virtual int GetAutoHideSlideMode() const { return m_nSlideMode; }
    void SetAutoHideSlideMode(int nMode) { m_nSlideMode = nMode; }
    BOOL IsActive() const { return m_bActive; }
    BOOL IsSliding() const { return m_bSliding; }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    // --- caption ---
    // 0 while the pane floats, is a tabbed document or hides its caption.
    int GetCaptionHeight() const override;
    void ShowCaption(BOOL bShow) override;
    BOOL HasCaption() const { return m_bHasCaption; }
    void SetHasCaption(BOOL bHasCaption) { m_bHasCaption = bHasCaption; }
    // The caption text, that is the window text.
    virtual void GetPaneCaption(CString& strText, int nMode) const;
    virtual BOOL HasCaptionButtons() const { return TRUE; }
    // Close, pin and window-position menu, in this order.
    virtual void SetCaptionButtons();
    void DeleteCaptionButtons();
    // Sets the enabled flag of the caption or scroll button with that hit code.
    CZUVICaptionButton* EnableCaptionButton(UINT nHit, BOOL bEnable);
    CZUVICaptionButton* FindCaptionButton(UINT nHit) const;
    // Caption buttons first, then scroll buttons (shifted up by the caption border).
    CZUVICaptionButton* CaptionButtonFromPoint(CPoint ptScreen) const;
    void RedrawCaptionButton(CZUVICaptionButton* pButton);
    // The tooltip tools follow the caption buttons' rectangles.
    void UpdateToolRects();
    const std::vector<std::unique_ptr<CZUVICaptionButton>>& GetCaptionButtons() const { return m_captionButtons; }
    CToolTipCtrl* GetCaptionToolTip() const { return m_pToolTip; }
    // The caption button the mouse is over or pressed on; 0 when none.
    int GetHotButtonHit() const { return m_nHotHit; }
    int GetPressedButtonHit() const { return m_nPressedHit; }

    // Where a screen point lies: 0 outside, 1 client, 2 caption (with bDetectCaption), a caption or
    // scroll button's hit code, -2 the rest of the frame.
    virtual int HitTestForDocking(CPoint ptScreen, BOOL bDetectCaption) const;
    // The tab rows above and below the client area, in screen coordinates; empty for a plain pane.
    virtual void GetTabAreas(CRect& rectTop, CRect& rectBottom) const;
    virtual BOOL IsTabLocationBottom() const { return FALSE; }
    // Label, tooltip, small icon and flags of the pane's tab.
    virtual void GetTabInfo(CString& strLabel, CString& strTooltip, HICON& hIcon, UINT& nFlags) const;
    virtual void OnTabActivated(BOOL) {}
    static void GetBarCaptionText(const CWnd* pBar, CString& strText, int nMode);
    CString m_strTabLabel;  // the label used while the pane is a tab; empty: the caption

    // --- painting ---
    void DrawNonClient(CDC* pDC) override;
    virtual void DrawCaption(CDC* pDC, CRect rectNonClient);
    virtual void DrawCaptionButtons(CDC* pDC, CRect rectCaption);

    // --- caption buttons and scrolling ---
    virtual void OnPressCaptionButton(CPoint ptScreen);
    virtual void OnReleaseCaptionButton(CPoint ptScreen);
    virtual void OnScrollClient(UINT) {}
    virtual void OnScrollToClient() {}
    virtual BOOL IsScrollable(BOOL) const { return FALSE; }
    virtual BOOL HasScrollRange(BOOL) const { return FALSE; }
    virtual void ScrollByCode(UINT) {}
    virtual CSize GetScrollOffset() const { return CSize(0, 0); }

    // --- closing and showing ---
    // Asks the top frame ("RUVO_ON_PRESS_CLOSE_BUTTON"), leaves auto-hide, hides the pane.
    void CloseBar() override;
    void ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
    void OnBeforeClose(BOOL bDelay = FALSE) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual CZUVIMDIChildWnd* CreateMDIChildForPane();
    void OnMDITabStateChanged(BOOL bTabbedDocument) override;
    virtual void UpdateTabState();
    void UpdateTabLabel(CZUVIDockingControlBar* pPane, BOOL bRefresh);

    // --- docking ---
    CZUVISlider* GetDefaultSlider() const;
    void SetDefaultSlider(HWND hSlider);
    // A new default slider for the side in the frame; null when it cannot be made.
    static CZUVISlider* CreateDefaultSlider(DWORD dwAlignment, CWnd* pDockSite, CRuntimeClass* pSliderRTC = nullptr);
    BOOL DockToFrameSide(DWORD dwAlignment, LPCRECT lpRect = nullptr, int nMethod = 0) override;
    // In a new default slider; with bOuterEdge outside the panes already docked at that side.
    virtual BOOL DockToFrameSide(DWORD dwAlignment, LPCRECT lpRect, DWORD dwDockFlags, CZUVISlider* pDefaultSlider,
                                 DWORD dwSliderStyle, BOOL bOuterEdge);
    BOOL DockToTarget(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    virtual BOOL DockToFrame() { return DockToTarget(nullptr, nullptr, 3); }
    virtual CZUVIDockingControlBar* AttachAsTab(CZUVIDockingControlBar* pTarget, int nDockMethod, BOOL bActivate,
                                                CZUVIDockingControlBar** ppTabbedBar = nullptr);
    virtual CZUVIDockingControlBar* CreateTabbedBar();
    virtual BOOL DockBesideBar(CZUVIDockingControlBar* pTarget, DWORD dwAlignment, BOOL bAfter);
    // The panes of a floating group's tree join this docked pane's tree beside it, at the side.
    virtual BOOL DockInContainer(CZUVIBarContainerManager* pTree, DWORD dwAlignment);
    virtual BOOL ReplaceInLayout(CZUVIDockingControlBar* pNewPane, BOOL bReplace);
    virtual void OnContainerChanged(CZUVISlider* pSlider);
    // The docking action for a pane dragged over this one.
    virtual int TrackDockingAt(CPoint ptScreen, int nSensitivity);
    // The docking action at the cursor for this pane; the pane under the cursor out.
    BOOL DockAtCursor(int nSensitivity, CZUVIBaseControlBar*& pTarget) override;
    CZUVIBaseControlBar* GetDropTarget(BOOL& bHandled) override;
    using CZUVIControlBar::DrawDragOutline;
    virtual void DrawDragOutline(CRect rectNew, CRect rectOld);
    virtual void RelayoutAfterDock() { OnAfterDockFromMiniFrame(this, nullptr, 0); }
    // Takes the focus (unless a saved layout is being applied) and refreshes the window frame.
    void OnAfterDockFromMiniFrame(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nMethod) override;
    void EnterDragMode(BOOL bKeepOffset) override;
    // A pane moving into a floating frame, a tab window or an MDI child leaves its place first.
    void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    BOOL OnBeforeDock(CRect& rect, int nMethod) override;
    virtual void CopyPaneState(const CZUVIDockingControlBar* pOrgPane);
    void SetTabbedBarClass(CRuntimeClass* pClass) { m_pTabbedBarClass = pClass; }
    CRuntimeClass* GetTabbedBarClass() const { return m_pTabbedBarClass; }

    // --- auto-hide ---
    // Switches auto-hide on or off for the side; answers the strip holding the pane's button.
    virtual CZUVIBaseControlBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment, CZUVIBaseControlBar* pStrip = nullptr,
                                                 BOOL bAnimate = TRUE);
    void ToggleAutoHide() override;
    virtual int SlideAutoHidden(BOOL bIntoView, BOOL bAnimate = TRUE);
    virtual BOOL RestoreFromAutoHide(CZUVIDockingControlBar* pTabWith = nullptr);
    virtual int CheckAutoHideCondition();
    virtual BOOL CheckStopSlideCondition(BOOL bIntoView);
    virtual void UpdateAutoHideButton(BOOL bIntoView);
    void SetHoldFlag(BOOL bHold) { m_bKeepShown = bHold; }
    BOOL GetHoldFlag() const { return m_bKeepShown; }
    // The strip and the strip's button while the pane is auto-hidden; set by the strip.
    void SetAutoHideParents(CZUVIBaseControlBar* pStrip, CZUVIAutoHideButton* pButton)
    {
        m_pAutoHideStrip = pStrip;
        m_pAutoHideButton = pButton;
    }
    CZUVIBaseControlBar* GetAutoHideStrip() const { return m_pAutoHideStrip; }
    CZUVIAutoHideButton* GetAutoHideButton() const { return m_pAutoHideButton; }
    CRect GetRestoreRect() const { return m_rectRestore; }
    void SetRestoreRect(const CRect& rect) { m_rectRestore = rect; }
    int GetSlideStep() const { return m_nSlideDelta; }

    // --- state ---
    void Serialize(CArchive& ar) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Container layout
    // The pane's remembered share (per cent) of the container node that holds it.
    int GetShare() const { return m_nShare; }
    void SetShare(int nShare) { m_nShare = nShare; }

    // Recent dock info
    // A tab records the place of its tabbed pane; the tree that holds the pane records its node.
    void SaveRecentDockInfo() override;
    // The pane that a tab remembered sharing a tabbed pane with, when that tabbed pane still stands there.
    CZUVIDockingControlBar* GetRecentTabPartner() const;
    // Records this pane's place as a tab of the tabbed pane (or its own place without one).
    void RecordPlace(CZUVIDockingControlBar* pTabbedBar);

protected:
    // The frame whose dock manager lays this pane out: the parent frame, or a floating frame's owner.
    CZUVIDockManager* GetPaneDockManager() const;
    CWnd* GetDockSiteWnd() const;
    CFrameWnd* GetTopLevelPaneFrame() const;
    void ShowAsTabbedDocument(BOOL bShow);
    // The multi-pane floating frame the pane last floated in, while its tree keeps the pane's place.
    CZUVIMultiMiniFrameWnd* GetRecentGroup() const;
    void LeaveTabbedDocument();
    void LayoutCaptionButtons(const CRect& rectWindow, CRect& rectClient);
    void LayoutScrollButtons(CRect& rectClient);
    int ScrollButtonThickness() const;
    BOOL IsCaptionButtonApplicable(const CZUVICaptionButton& button) const;
    void ReleaseCaptionCapture();
    void SetHotButton(CZUVICaptionButton* pButton);
    void OnPinButton();
    void OnScrollTimer();
    BOOL ScrollAndCompare(UINT nCode, BOOL bVertical);
    void FinishSlideStep(BOOL bIntoView);
    void StopSlideTimers();
    void MovePaneAndSlider(const CRect& rectPane, const CRect& rectSlider);
    CRect AutoHideDockBarRect() const;
    BOOL IsMouseOverAutoHideParts() const;
    // Dragging by the caption: each answers whether it handled the message.
    void OnCaptionButtonDown(UINT nFlags, CPoint point);
    void OnCaptionButtonUp(UINT nFlags, CPoint point);
    BOOL OnCaptionDragMove(UINT nFlags, CPoint point);
    void OnCaptionDoubleClick(UINT nFlags, CPoint point);
    BOOL OnEscapeWhileDragging();
    CPoint m_ptDragStart;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawNonClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bDragByCaption = FALSE;
    BOOL m_bCursorInside = FALSE;
    int m_nCaptionContentHeight = 0;
    BOOL m_bHasCaption = FALSE;
    int m_nCaptionBorder = 0;
    BOOL m_bActive = FALSE;
    CRect m_rectRedraw;
    BOOL m_bEnableAutoHideAll = TRUE;
    BOOL m_bAutoHideMode = FALSE;
    UINT_PTR m_nCheckTimer = 0;
    UINT_PTR m_nSlideTimer = 0;
    int m_nSlideStepCount = 0;
    int m_nSlideDelta = 0;
    CRect m_rectRestore;
    BOOL m_bSliding = FALSE;
    BOOL m_bKeepShown = FALSE;
    BOOL m_bHiding = FALSE;
    int m_nSlideMode = m_nDefaultSlideMode;
    CZUVIAutoHideButton* m_pAutoHideButton = nullptr;
    CZUVIBaseControlBar* m_pAutoHideStrip = nullptr;
    std::vector<std::unique_ptr<CZUVICaptionButton>> m_captionButtons;
    std::vector<std::unique_ptr<CZUVIDockingBarScrollButton>> m_scrollButtons;
    CRuntimeClass* m_pTabbedBarClass = nullptr;
    HWND m_hDefaultSlider = nullptr;
    int m_nHotHit = 0;
    int m_nPressedHit = 0;
    BOOL m_bCaptionCaptured = FALSE;
    CToolTipCtrl* m_pToolTip = nullptr;
    BOOL m_bRestoreIntoContainer = FALSE;
    BOOL m_bRestoringFromAutoHide = FALSE;
    // Container layout
    int m_nShare = 50;
    // Tabbing by docking
    static CZUVIBaseTabbedBar* TurnIntoTabbedBar(CZUVIDockingControlBar* pTarget);

    // Recent dock info
    BOOL DockBackAsTab(CZUVIDockingControlBar* pPartner);
    BOOL DockBackIntoTree(CZUVISlider* pSlider);
};
