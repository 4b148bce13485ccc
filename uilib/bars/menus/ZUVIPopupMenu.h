#pragma once
// The window of every library popup menu: a frameless popup that hosts one popup menu bar with the
// items. The window owns everything around the items: where it opens on the monitor, the opening
// animation, scroll buttons or a scroll bar, the drop shadow, the tear-off caption, the resize
// gripper, the logo band, the chain of open parent menus and the application-wide current menu.
// The window deletes its object when it is gone.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"

class CZUVIToolbarMenuButton;
class CZUVIToolbarButton;
class CZUVIShadowWnd;
class CZUVIBaseRibbonElement;
class CZUVIRibbonPanelMenuBar;
class CZUVIColorBarOwner;
class CFrameWnd;

class CZUVIPopupMenu : public CMiniFrameWnd
{
    DECLARE_DYNAMIC(CZUVIPopupMenu)

public:
    // Where the menu opened relative to its parent button.
    enum DropDirection
    {
        DropNone = 0,
        DropBottom = 1,
        DropTop = 2,
        DropRight = 3,
        DropLeft = 4,
    };
    enum AnimationKind
    {
        NoAnimation = 0,
        Unfold = 1,
        Slide = 2,
        Fade = 3,
        SystemDefault = 999,
    };
    enum LogoLocation
    {
        LogoLeft = 0,
        LogoRight = 1,
        LogoTop = 2,
        LogoBottom = 3,
    };
    // Answers of HitTest.
    enum HitArea
    {
        HitItems = 0,
        HitRightShadow = 1,
        HitBottomShadow = 2,
        HitLogo = 3,
        HitOutside = 4,
        HitTearOffCaption = 5,
    };
    // Timers of the window.
    static constexpr UINT_PTR AnimationTimer = 1;
    static constexpr UINT_PTR ScrollTimer = 2;
    static constexpr UINT ScrollRepeatMs = 80;

    CZUVIPopupMenu();
    // A menu with an owner object gets a caption with the title and only sizes itself.
    CZUVIPopupMenu(CObject* pOwner, LPCTSTR lpszTitle);
    ~CZUVIPopupMenu() override;

    // Opens the menu at (x, y) in screen coordinates (-1, -1: near the parent window's top-left
    // corner). With the own-message flag the parent window receives the commands.
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);

    // --- the chain of open menus ---
    // The open menu when its window still exists, else null.
    static CZUVIPopupMenu* GetCurrentMenu();
    // Tells the frame and a hosting dialog that the menu opens (or that none is open); FALSE when
    // the frame refuses the menu.
    static BOOL SetCurrentMenu(CWnd* pTopFrame, CZUVIPopupMenu* pMenu);
    static void CloseMenu(CZUVIPopupMenu* pMenu, BOOL bRestoreFocus);
    CZUVIPopupMenu* GetParentMenu() const;
    // The parent menu's bar when the parent is a ribbon popup (a classic menu opened from a ribbon
    // element), else null.
    CZUVIRibbonPanelMenuBar* GetParentRibbonMenuBar() const;
    // Re-captures the shadow of the current menu and of every visible parent.
    static void RefreshAllShadows(LPCRECT lpRectScreen = nullptr);
    // A menu kept open beside the current one (a mini toolbar beside its context menu): the frames
    // let the pointer reach it, and a click on it makes it the current menu. Null when none is.
    static CZUVIPopupMenu* GetSecondMenu();
    static void SetSecondMenu(CZUVIPopupMenu* pMenu);

    // --- items ---
    virtual CZUVIPopupMenuBar* GetMenuBar() { return &m_wndMenuBar; }
    int InsertItemAt(CZUVIToolbarButton* pButton, int nIndex = -1);
    int InsertSeparatorAt(int nIndex = -1);
    BOOL RemoveItemAt(int nIndex);
    int GetItemCount() const;
    CZUVIToolbarButton* GetItemAt(int nIndex) const;
    void CloseAllSubMenus();
    HMENU GetHMenu() const { return m_hMenu; }

    // --- fields others set before Create ---
    void SetParentButton(CZUVIToolbarMenuButton* pButton) { m_pParentButton = pButton; }
    CZUVIToolbarMenuButton* GetParentButton() const { return m_pParentButton; }
    void SetMessageTarget(CWnd* pWnd) { m_pMessageWnd = pWnd; }
    CWnd* GetMessageTargetWnd() const { return m_pMessageWnd; }
    void SetTrackMode(BOOL bTrackMode) { m_bTrackMode = bTrackMode; }
    BOOL IsTrackMode() const { return m_bTrackMode; }
    void SetRightAlign(BOOL bRightAlign) { m_bRightAlign = bRightAlign; }
    BOOL IsRightAlign() const { return m_bRightAlign; }
    void SetTopOffset(int nOffset) { m_nTopOffset = nOffset; }
    void SetClipToMonitor(BOOL bClip) { m_bClipToMonitor = bClip; }
    void SetMaxWidth(int nWidth) { m_nMaxWidth = nWidth; }
    int GetMaxWidth() const { return m_nMaxWidth; }
    void SetMaxHeight(int nHeight) { m_nMaxHeight = nHeight; }
    void EnableScrollBar(BOOL bEnable = TRUE) { m_bShowScrollBar = bEnable; }
    void SetLogo(int nSize, int nLocation, BOOL bScrolls = FALSE);
    void SetOriginKind(int nKind) { m_nOriginKind = nKind; }
    int GetOriginKind() const { return m_nOriginKind; }
    void SetRibbonElement(CZUVIBaseRibbonElement* pElement) { m_pRibbonElement = pElement; }
    void SetRibbonMarker(DWORD dwMarker) { m_dwRibbonMarker = dwMarker; }
    // Resizing by the gripper: height only (minimum width 0), or both ways; 0, 0 switches it off.
    void AllowHeightResize(int nMinHeight) { AllowResize(0, nMinHeight); }
    void AllowResize(int nMinWidth, int nMinHeight);
    // Room below the items for content a derived kind places there; the menu is at least that wide.
    void SetExtraArea(CSize size) { m_sizeExtra = size; }
    CSize GetExtraArea() const { return m_sizeExtra; }
    // The reserved room in client coordinates after the last layout; empty without one.
    CRect GetExtraAreaRect() const { return m_rectExtra; }
    // Opened from the caption menu button of a floating toolbar.
    void SetFloatingBarCaptionMenu();
    BOOL IsFloatingBarCaptionMenu() const { return m_bFloatingBarCaption; }

    // --- state others read ---
    int GetDropDirection() const { return m_nDropDirection; }
    CSize GetFinalSize() const { return m_FinalSize; }
    int GetVisibleHeight() const { return m_nVisibleHeight; }
    BOOL IsScrollable() const { return m_bScrollable; }
    BOOL IsAnimationDone() const { return m_bAnimationDone; }
    int GetShadowDepth() const { return m_nShadowDepth; }
    // Set once the frame has been painted; cleared when the menu hides.
    BOOL IsPaintedOnce() const { return m_bPaintedOnce; }
    BOOL IsClosing() const { return m_bClosing; }
    BOOL IsClosedByEscape() const { return m_bClosedByEscape; }
    BOOL IsResizable() const { return m_bResizable; }
    BOOL IsUserSized() const { return m_bUserSized; }
    CRect GetTearOffCaptionRect() const { return m_rectTearOffCaption; }
    CRect GetGripperRect() const { return m_rectGripper; }
    CRect GetScrollUpRect() const { return m_rectScrollUp; }
    CRect GetScrollDownRect() const { return m_rectScrollDown; }
    int HitTest(CPoint ptScreen);
    int GetImageMargin() const { return m_nImageMargin; }
    void SetImageMargin(int nMargin) { m_nImageMargin = nMargin; }
    CZUVIToolBar* GetParentToolBar() const;

    // --- operations of the frame around the items ---
    void ShowAllCommands();
    void ApplySizeChange();
    void RefreshShadow(LPCRECT lpRectScreen = nullptr);

    // --- application-wide settings ---
    static int GetAnimationKind();
    static void SetAnimationKind(int nKind) { s_nAnimationKind = nKind; }
    static int GetStoredAnimationKind() { return s_nAnimationKind; }
    static int s_nAnimationStep;
    static BOOL s_bMenuSound;
    static BOOL s_bMenuShadows;
    static BOOL s_bShadowOutsideMainWindow;
    // The menu that is open now; other code reads it and restores it around nested menus.
    static CZUVIPopupMenu* m_pActivePopupMenu;

    // --- overridables ---
    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL IsCommandInProgress() const;
    virtual BOOL IsIdle() const { return m_bAnimationDone && m_nScrollDirection == 0; }
    // The parent button's rectangle in its bar's client coordinates and that bar; null when none.
    virtual CWnd* GetParentButtonRect(CRect& rect) const;
    virtual BOOL IsRibbonKind() const { return FALSE; }
    virtual BOOL AllowsAnimation() const { return TRUE; }
    // The control on whose behalf the menu's bar was opened, or null: such a menu closes itself on
    // a click outside it, so neither the frame nor a ribbon element closes it.
    virtual CZUVIColorBarOwner* GetBarOwnerItem() const { return nullptr; }
    virtual int GetItemRowHeight();
    virtual BOOL IsFocusInside() const { return FALSE; }
    virtual BOOL IsListMode() const;
    // Set where a key sent to the menu may also belong to an edit box that drives it: the frame
    // then leaves the key to the box when the box has the focus (HasEditFocus).
    virtual BOOL GetBarOption() const { return FALSE; }
    virtual BOOL HasEditFocus() const { return FALSE; }
    virtual BOOL IsRibbonOwned() const { return FALSE; }
    virtual void CommitCustomizedItems() {}
    virtual BOOL IsFloaty() const { return FALSE; }
    virtual BOOL CanScrollUp();
    virtual BOOL CanScrollDown();
    virtual void DrawMenuFrame(CDC* pDC);
    virtual void DrawAnimationFrame(CDC* pDC);
    virtual BOOL NotifyTopFrame(CDC* pDC, CRect rectLogo);
    virtual BOOL FillMenuItems();
    BOOL LoadMenuItems();
    virtual CWnd* GetMessageTarget();
    virtual BOOL TearOffAtPoint(CPoint point);
    virtual CZUVIToolBar* CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName);
    virtual void OnSelectionChanged(UINT uiCommand) {}
    virtual void OnChangeHotItem(int nIndex) {}
    virtual CFont* GetListFont() { return nullptr; }
    virtual int GetBorderSize() const;

    // --- accessibility ---
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

    // Menu button: the button that opens the menu tells it where it drops.
    void SetDropDirection(int nDirection) { m_nDropDirection = nDirection; }

    // Context menu manager
    // When set, the menu handle is destroyed with the menu.
    void SetOwnsMenuHandle(BOOL bOwns) { m_bOwnsMenuHandle = bOwns; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;

    // --- placement ---
    CRect GetMonitorWorkArea() const;
    CSize CalcMenuSize(const CRect& rectWork, int nBorder);
    CSize AddExtraBands(CSize size, int nBorder);
    void PlaceBesideMenuBarButton(const CRect& rectWork, CSize size, BOOL bRtl);
    BOOL IsOnHorizontalMenuBar() const;
    void FlipHorizontally(const CRect& rectWork, CSize size, BOOL bRtl);
    void FitVertically(const CRect& rectWork, CSize& size, int nBorder, BOOL bAlignedWithParent,
                       const CRect& rectParentAligned);
    void FitAtTop(const CRect& rectWork, CSize& size);
    // The parent button's rectangle in screen coordinates; FALSE when there is none.
    BOOL GetParentButtonScreenRect(CRect& rect) const;
    BOOL ItemsBelow(int nVisibleHeight);
    void ApplyPlacement(CSize size, BOOL bRtl);
    // Places the bar, the scroll parts and the extra area inside the window.
    virtual void UpdateItemArea();
    void EnsureHotItemVisible();
    CRect GetItemArea() const;
    void SetupScrollBar(const CRect& rectArea);

    // --- painting, animation and scrolling ---
    void DrawDrawnShadow(CDC* pDC, CRect& rect, BOOL bRtl);
    // The logo band of a menu rectangle, on the side the logo stands.
    CRect LogoRect(CRect rect) const;
    void DrawLogo(CDC* pDC, const CRect& rect);
    // What lies under the window before it shows: the animation and the drawn shadow start from it.
    void CaptureScreenUnderWindow();
    int AnimationColumnWidth();
    BOOL PrepareAnimationImages(CDC* pDC, CSize size);
    void DrawFadeFrame(CDC* pDC, CSize size);
    void StartAnimation();
    void StepAnimation();
    void FinishAnimation();
    void ReleaseAnimationImages();
    void ScrollOneLine(int nDirection);
    void StartScrolling(CPoint point);
    void OnScrollTimer();

    // --- shadows ---
    void CheckShadow();
    BOOL IsShadowInsideMainWindow(const CRect& rectWindow) const;

    // --- tear-off and resizing ---
    int ResizeHitTest(CPoint ptScreen) const;
    void TrackResize(UINT nHitTest, CPoint ptStart);
    BOOL ResizeToCursor(CSize offset, UINT nHitTest, CSize sizeStart);
    void EnsureTearOffTooltip();

    // --- keyboard ---
    BOOL OpenHighlightedSubMenu();
    void HandleLeftKey();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    // Opened by Create with its item bar (a derived kind may answer a bar of its own); kinds that
    // build their own content through CreateEx keep the plain frame behaviour.
    BOOL IsMenuWindow() const
    {
        return m_bOpenedAsMenu && const_cast<CZUVIPopupMenu*>(this)->GetMenuBar()->GetSafeHwnd() != nullptr;
    }
    BOOL IsRtl() const { return (GetExStyle() & WS_EX_LAYOUTRTL) != 0; }
    void ResetFields();

    BOOL m_bCloseParentOnDestroy = TRUE;
    CWnd* m_pMessageWnd = nullptr;
    CZUVIToolbarMenuButton* m_pParentButton = nullptr;
    int m_nDropDirection = DropNone;
    CZUVIPopupMenuBar m_wndMenuBar;
    HMENU m_hMenu = nullptr;
    CPoint m_ptLocation;
    CPoint m_ptStartLocation;
    CSize m_FinalSize;
    int m_nVisibleHeight = 0;
    BOOL m_bOwnsMenuHandle = TRUE;
    BOOL m_bTrackMode = FALSE;
    BOOL m_bHeightClipped = FALSE;
    BOOL m_bRightAlign = FALSE;
    int m_nTopOffset = 0;
    BOOL m_bPaintedOnce = FALSE;
    BOOL m_bClosing = FALSE;
    BOOL m_bKeySelection = FALSE;
    int m_nMaxWidth = -1;
    int m_nLogoSize = 0;
    int m_nLogoLocation = LogoLeft;
    BOOL m_bLogoScrolls = FALSE;
    CObject* m_pOwnerObject = nullptr;
    CString m_strTitle;
    BOOL m_bClipToMonitor = TRUE;
    CSize m_AnimSize;
    BOOL m_bGrowFromLeft = TRUE;
    BOOL m_bGrowFromTop = TRUE;
    BOOL m_bAnimationDone = TRUE;
    BOOL m_bAnimationDisabled = FALSE;
    BOOL m_bScrollable = FALSE;
    CRect m_rectScrollUp;
    CRect m_rectScrollDown;
    int m_nScrollDirection = 0;
    int m_nScrollButtonHeight = 0;
    BOOL m_bShowScrollBar = FALSE;
    int m_nMaxHeight = -1;
    CZUVIScrollBar m_wndScrollBar;
    CBitmap m_bmpScreen;
    CSize m_sizeScreen;
    CBitmap m_bmpMenu;
    CBitmap m_bmpBlend;
    int m_nFadePercent = 0;
    COLORREF* m_pScreenBits = nullptr;
    COLORREF* m_pMenuBits = nullptr;
    COLORREF* m_pBlendBits = nullptr;
    int m_nShadowDepth = 0;
    CBitmap m_bmpShadowRight;
    CBitmap m_bmpShadowBottom;
    CZUVIShadowWnd* m_pShadowWnd = nullptr;
    BOOL m_bShadowUpdatePending = FALSE;
    BOOL m_bTearOffDragging = FALSE;
    BOOL m_bTearOffCaptionHot = FALSE;
    CRect m_rectTearOffCaption;
    CToolTipCtrl* m_pTearOffTip = nullptr;
    BOOL m_bResizable = FALSE;
    int m_nMinResizeWidth = 0;
    int m_nMinResizeHeight = 0;
    CRect m_rectGripper;
    BOOL m_bResizeTracking = FALSE;
    BOOL m_bUserSized = FALSE;
    CSize m_UserSize;
    BOOL m_bGripperAtTop = FALSE;
    BOOL m_bFloatingBarCaption = FALSE;
    BOOL m_bSavedPersonalizedMenus = FALSE;
    int m_nOriginKind = 2;
    BOOL m_bClosedByEscape = FALSE;
    CZUVIBaseRibbonElement* m_pRibbonElement = nullptr;
    DWORD m_dwRibbonMarker = 0;
    int m_nImageMargin = 0;
    CSize m_sizeExtra{0, 0};
    CRect m_rectExtra;

    // Personalised menus
    BOOL ShowsAllCommands() const;
    void AppendShowAllItem();

    // Recent files and user tools (ZUVIPopupMenuItems.cpp)
    void InsertRecentFiles();
    void InsertUserTools();

private:
    static int s_nAnimationKind;
    static DWORD s_dwAnimationTick;
    static HWND s_hwndSecondMenu;
    // The placement moves the window, which sizes it again: the nested call does nothing.
    BOOL m_bInPlacement = FALSE;
    // Set by Create: only then does the window build its item bar.
    BOOL m_bOpenedAsMenu = FALSE;
};
