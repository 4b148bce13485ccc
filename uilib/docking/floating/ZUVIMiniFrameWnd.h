#pragma once
// The small popup tool window that holds a bar while the bar floats. It paints its own caption,
// border and caption buttons through the theme, moves itself by its caption, docks its bar when
// dropped over a dock target, sizes itself around the bar, maximizes, rolls up to its caption and
// writes itself into the docking layout.
// The class splits its code by concern: ZUVIMiniFrameWnd.cpp (creation and bar hosting),
// ZUVIMiniFrameWndCaption.cpp (caption and non-client area), ZUVIMiniFrameWndDrag.cpp (moving and
// docking), ZUVIMiniFrameWndGeometry.cpp (layout, sizes, window states) and
// ZUVIMiniFrameWndState.cpp (the archived record).

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "uilib/docking/layout/ZUVIDragFrameImpl.h"

#include <map>
#include <vector>

class CFrameWnd;
class CToolTipCtrl;
class CZUVIBaseControlBar;
class CZUVICaptionButton;
class CZUVIControlBar;
class CZUVIDockingControlBar;
class CZUVIDockManager;
class CZUVIPopupMenu;
class CZUVIShadowManager;
class CZUVISmartDockingManager;

class CZUVIMiniFrameWnd : public CWnd
{
    DECLARE_SERIAL(CZUVIMiniFrameWnd)

public:
    // Caption-button flags.
    static constexpr DWORD ButtonPin = 0x01;
    static constexpr DWORD ButtonClose = 0x02;
    static constexpr DWORD ButtonAutoHide = 0x04;
    static constexpr DWORD ButtonMaximize = 0x08;
    static constexpr DWORD ButtonMenu = 0x10;
    // Hit codes of the caption buttons.
    static constexpr UINT HitAutoHide = 8;
    static constexpr UINT HitPin = 9;
    static constexpr UINT HitClose = 20;
    static constexpr UINT HitMenu = 25;
    static constexpr UINT HitMaximize = 26;
    static constexpr UINT HitRestore = 27;
    // Docking-mode bits.
    static constexpr int DockImmediate = 0x01;
    static constexpr int DockOutline = 0x02;
    static constexpr int DockSmart = 0x80;
    static constexpr UINT_PTR DockTimerId = 4;
    static constexpr UINT_PTR RollUpTimerId = 5;
    static constexpr UINT RollUpPeriod = 250;
    // The tooltip kind of the caption buttons.
    static constexpr UINT TooltipType = 8;

    CZUVIMiniFrameWnd();
    ~CZUVIMiniFrameWnd() override;

    // --- application-wide registries ---
    // Adds or removes a floating bar by its control id; FALSE for an id of -1 on a bar that has
    // no tabs to enter instead.
    static BOOL UpdateFloatingBarMap(CZUVIBaseControlBar* pBar, BOOL bAdd);
    static CZUVIBaseControlBar* FindFloatingBarByID(UINT nID);
    // Appends every floating bar of exactly that class (every bar for null).
    static void GetFloatingBars(CObList& lstBars, CRuntimeClass* pClass = nullptr, BOOL bExpandTabs = FALSE);
    // Redraws every live floating frame, its frame and children included.
    static void RedrawAll();

    // --- creation ---
    using CWnd::Create;
    using CWnd::CreateEx;
    virtual BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd = nullptr,
                        CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // --- bar hosting ---
    virtual BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const;
    virtual BOOL HoldsPaneKind() const;
    virtual void AddBar(CZUVIBaseControlBar* pBar);
    // Answers how many bars are left.
    virtual int RemoveBar(CZUVIBaseControlBar* pBar, BOOL bCloseWhenEmpty = FALSE, BOOL bKeepWhenEmpty = FALSE);
    virtual void ReplaceBar(CZUVIBaseControlBar* pOldBar, CZUVIBaseControlBar* pNewBar);
    virtual int HasBar() const;
    virtual BOOL IsBarVisible() const;
    // The bar object of the held bar window; null when none.
    virtual CWnd* GetBar() const;
    // The bar when the frame holds exactly one, else null.
    virtual CWnd* GetSingleBar() const;
    virtual void GetBarCaption(CString& strCaption) const;
    virtual void DropInvalidBars();
    virtual void OnBarShown(CZUVIDockingControlBar*) {}
    virtual void OnBarActivated(CZUVIDockingControlBar*, CZUVIDockingControlBar*) {}
    virtual void OnFocusChanged(CZUVIDockingControlBar*, BOOL) {}
    virtual void OnBeforeDock() {}
    virtual void OnFrameMoved() {}
    // The held docking pane becomes a tabbed document; the frame then checks whether it is empty.
    virtual void CloseMiniFrame();
    virtual BOOL TakeMaximizedFlag() { return FALSE; }
    virtual BOOL SaveBarState(LPCTSTR lpszProfileName, int nIndex);
    virtual BOOL LoadBarState(LPCTSTR lpszProfileName, int nIndex);
    virtual CZUVIBaseControlBar* HitTestBar(CPoint ptScreen, int nSensitivity, BOOL bVisibleOnly) const;
    virtual BOOL FindDockingPlace(CZUVIBaseControlBar* pBar, CPoint ptScreen, CRect& rectPlace, BOOL& bTab,
                                  CZUVIDockingControlBar*& pTargetPane);
    virtual int GetDockingMode() const;
    // Whether the frame may close, asked of the application's main frame.
    virtual BOOL CanCloseFrame();
    // Hides the frame and its bar.
    virtual void HideFrame();
    // Moves the frame of a just torn-off menu with the mouse until a click places it; TRUE when
    // placed, FALSE when cancelled (the torn-off bar then leaves its frame's list and is deleted).
    BOOL MoveTearOffFrame(CZUVIPopupMenu* pMenu);

    // Floating frames cast a drop shadow while the theme draws captions itself and this is on.
    static BOOL s_bShadows;
    // Floating frames draw the platform caption when this is on (off by default).
    static BOOL s_bNativeCaption;
    virtual BOOL GetSharedSetting() const { return s_bNativeCaption; }

    // The explicitly given dock manager; null when the dock site's is meant.
    CZUVIDockManager* GetDockManager() const { return m_pDockManager; }
    void SetDockManager(CZUVIDockManager* pDockManager) { m_pDockManager = pDockManager; }
    // The explicit dock manager, else the one serving the dock site.
    CZUVIDockManager* FindDockManager() const;
    // The frame window that owns the floating frame.
    CWnd* GetDockSite() const { return CWnd::FromHandle(m_hDockSite); }
    void SetDockSite(CWnd* pDockSite) { m_hDockSite = pDockSite->GetSafeHwnd(); }
    void SetBarWindow(HWND hBar) { m_hBar = hBar; }
    // 0 for an ordinary frame; other kinds have a border colour of their own.
    int GetFrameKind() const { return m_nFrameKind; }
    void SetFrameKind(int nKind) { m_nFrameKind = nKind; }
    BOOL IsActive() const { return m_bActive; }
    // FALSE once the frame's own destruction began.
    BOOL IsOpen() const;
    BOOL IsPinned() const { return m_bPinned; }
    void SetPinned(BOOL bPinned) { m_bPinned = bPinned; }
    // The next mouse move is swallowed (a bar that just floated itself starts the frame's drag).
    void SetIgnoreNextMove() { m_bIgnoreNextMove = TRUE; }
    CRect GetRecentRect() const { return m_rectRecent; }
    UINT GetRecentBarID() const { return m_nRecentBarID; }

    // --- caption and non-client area ---
    virtual int GetCaptionHeight() const { return m_nCaptionHeight; }
    // The caption band in window coordinates, inside the borders (none while maximized).
    virtual void GetCaptionRect(CRect& rectCaption) const;
    // The same border width on every side: narrower around a toolbar.
    virtual void CalcBorderSize(CRect& rectBorder) const;
    virtual void ReplaceCaptionButtons(DWORD dwFlags);
    virtual void AddCaptionButton(UINT nHit);
    // Platform hit code of a screen point; with bDetectCaption the caption answers 2.
    virtual LRESULT HitTestCaption(CPoint ptScreen, BOOL bDetectCaption);
    virtual void DrawFrameBorder(CDC* pDC);
    virtual void DrawCaptionButtons(CDC* pDC);
    virtual void ShowCaptionMenu(UINT nHit);
    virtual void OnPressCaptionButton(CPoint ptScreen);
    virtual void OnReleaseCaptionButton();
    virtual void UpdateCaptionMetrics();
    void RemoveAllCaptionButtons();
    CZUVICaptionButton* FindCaptionButton(UINT nHit) const;
    CZUVICaptionButton* CaptionButtonFromPoint(CPoint ptScreen) const;
    int GetCaptionButtonsWidth() const;
    void ArrangeCaptionButtons();
    void RedrawCaptionButton(CZUVICaptionButton* pButton);
    BOOL IsMaximized() const { return FindCaptionButton(HitRestore) != nullptr; }
    void UpdateTooltips(BOOL bForce);
    void UpdateTooltipRects();
    DWORD GetCaptionButtonFlags() const { return m_dwCaptionButtons; }
    const std::vector<CZUVICaptionButton*>& GetCaptionButtons() const { return m_captionButtons; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }

    // --- moving and docking ---
    virtual void SetBarDragState(BOOL bDragging);
    virtual void EnterDragMode(HWND hWndKeptForDrag);
    BOOL DropsAsTabbedDocument();
    virtual CZUVIBaseControlBar* DockHeldBar(BOOL& bHandled);
    // TRUE when nothing was docked.
    virtual BOOL DockByMethod(int nMethod, CZUVIBaseControlBar* pTarget, int nContinueDrag);
    virtual void OnCaptionDoubleClick();
    virtual BOOL StartDockingDrag();
    virtual CZUVIDockingControlBar* DropHeldBar(BOOL& bHandled);
    virtual void MoveBy(int dx, int dy);
    // Asks the dock site whether the frame may keep moving.
    BOOL NotifyMoveToDockSite();
    void MoveDragOutline();
    BOOL IsDragging() const { return m_bDragging; }
    // Escape during a drag: the bar goes back where it was docked (outline mode: the drag is
    // cancelled where it stands). The frame never holds the focus, so its dock site sends the key.
    void CancelDragByEscape();
    void SetPresetDocking(int nMethod, CZUVIDockingControlBar* pTarget)
    {
        m_nPresetDockingMethod = nMethod;
        m_pPresetDockingTarget = pTarget;
    }

    // --- geometry and window states ---
    virtual void RecalcLayout();
    virtual void AdjustLayout();
    virtual void SaveBarRecentFloat();
    virtual void SaveRecentRect();
    virtual void CheckMinSize(CSize sizeBarMin, MINMAXINFO* pMMI);
    virtual BOOL IsCursorInCaption() const;
    virtual BOOL IsRollUpDue() const;
    virtual void EnterRollUpMode();
    virtual void LeaveRollUpMode();
    virtual void RollUpStep();
    void Maximize();
    void RestoreFromMaximized();
    void StartRollUp();
    void StopRollUp();
    void SetDockTimer(UINT nPeriod);
    void KillDockTimer();
    void CreateShadow(BOOL bReposition);
    void UpdateShadowColor();
    BOOL IsRolledUp() const { return m_bRolledUp; }
    BOOL IsRollUpRunning() const { return m_nRollUpTimer != 0; }
    CRect GetRestoreRect() const { return m_rectRestore; }

    // --- archived record ---
    void Serialize(CArchive& ar) override;
    // Reads one archived floating frame of this class family; FALSE (nothing created) on failure.
    static BOOL ReadFromArchive(CArchive& ar, CZUVIMiniFrameWnd*& pFrame);
    virtual void RestoreFromState(CZUVIDockManager* pDockManager);
    // The frame window that owns the frames being read.
    static CWnd* s_pLoadingParent;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);
    // Caption and non-client area
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnNcActivateNative(WPARAM wParam, LPARAM lParam);
    // Moving and docking
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMoving(UINT nSide, LPRECT lpRect);
    // Geometry and window states
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnExitSizeMove();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnClose();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The held control bar, or null.
    CZUVIControlBar* GetControlBar() const;
    BOOL HoldsTabbedToolbar() const;
    // Steps of the drag, the caption painting and the sizing of a toolbar frame.
    void EndDrag();
    // Ends a running drag without docking: outlines and markers go, and an outline drag of a frame
    // hidden for it puts the bar back.
    void CancelDrag();
    void StopMarkers();
    void DragStep(CPoint ptScreen);
    void MoveWindowWithCursor(CPoint ptCursor);
    void RestoreForDrag();
    void StartSmartDocking();
    void PaintNonClient(CDC& dc);
    CRect CaptionTextRect(const CRect& rectCaption) const;
    void SnapToolbarSizing(UINT nSide, LPRECT lpRect);
    void ToggleMaximizeOnDoubleClick();
    void SwapCaptionButton(UINT nOldHit, UINT nNewHit);
    // A read record whose rectangle lies on no monitor is moved onto the nearest work area.
    void BringOntoWorkArea(const CRect& rect, BOOL bVisible);
    // The bar named by the read record: a floating one, else one of the dock manager's.
    CZUVIControlBar* FindRecentBar(CZUVIDockManager* pDockManager) const;
    BOOL ReleasePressedCaptionButton(CPoint ptScreen);
    void ReleaseMenuButtonAfterMenu();
    // The dock manager's floating-frame options; maximizing also needs the frame's consent.
    BOOL CanBeMaximized();
    BOOL IsMaximizeOnDoubleClick() const;
    BOOL IsMenuButtonAllowed() const;
    void RebuildTooltipTools();

    BOOL m_bIgnoreNextMove = FALSE;
    BOOL m_bActive = FALSE;
    int m_nCaptionHeight = 0;
    std::vector<CZUVICaptionButton*> m_captionButtons;
    DWORD m_dwCaptionButtons = 0;
    CToolTipCtrl* m_pToolTip = nullptr;
    CZUVIDockingControlBar* m_pPresetDockingTarget = nullptr;
    HWND m_hBar = nullptr;
    BOOL m_bDragging = FALSE;
    BOOL m_bMovedSinceDragStart = FALSE;
    CPoint m_ptDragStart{-1, -1};
    int m_nPresetDockingMethod = 0;
    CSize m_sizeMinTrack{0, 0};
    UINT m_nPressedButton = 0;
    UINT m_nHotButton = 0;
    CRect m_rectButtonRedraw;
    CRect m_rectRestore;
    UINT_PTR m_nDockTimer = 0;
    UINT_PTR m_nRollUpTimer = 0;
    BOOL m_bRolledUp = FALSE;
    int m_nHeightBeforeRollUp = 0;
    BOOL m_bPinned = FALSE;
    // The drag outline's last cursor point and rectangle (screen coordinates).
    CPoint m_ptOutlineLast{-1, -1};
    CRect m_rectOutline;
    BOOL m_bKeepWhenEmpty = FALSE;
    HWND m_hDockSite = nullptr;
    HWND m_hWndKeptForDrag = nullptr;
    HWND m_hWndToFocus = nullptr;
    BOOL m_bHoldsToolbar = TRUE;
    CZUVIDockManager* m_pDockManager = nullptr;
    UINT m_nRecentBarID = 0;
    CRect m_rectRecent{0, 0, 100, 100};
    CZUVIShadowManager* m_pShadow = nullptr;
    int m_nFrameKind = 0;
    // Drag outline and smart-docking targets
    // Shows the markers' central group or a tab outline for the pane under the cursor; TRUE when
    // the drop there would attach the held pane as a tab.
    BOOL TrackSmartTargets(CZUVIDockManager& dockManager, CZUVISmartDockingManager& smart, CPoint ptScreen);
    void EndDragFeedback();
    CZUVIDragFrameImpl m_dragFrame;

private:
    // Torn-off menu placement
    BOOL TrackTearOffFrame(HWND hBar);
    static void DiscardTornOffBar(CFrameWnd* pTopFrame, CZUVIBaseControlBar* pBar);

    static std::map<UINT, HWND> s_floatingBars;
    static std::vector<HWND> s_frameWindows;
};
