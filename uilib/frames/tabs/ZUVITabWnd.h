/*
 * Declares a small glyph button and the strip window that holds five of them, plus a scroll bar,
 * as members. The style lives in separate flags rather than as a number, and many interface
 * queries simply return these flags or other fields, so an answer changes when a setter, a style
 * change or the layout writes the field. Page area, tab area and scroll position are shared
 * between layout, activation and input handling. The animation base reports back through two
 * protected overrides that move the indicator.
 */
#pragma once
// The concrete tab window: a strip of tabs at the top or the bottom in one of eleven shapes (the
// style number), with scroll buttons or a menu of the tabs that do not fit, close buttons on the
// strip or on the tabs, a new-tab pseudo-tab, a scroll bar shared with the active page, a resize
// bar for MDI tab groups, animated tab images and a sliding underline. It computes every tab
// rectangle, places the page windows and asks the theme to paint.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/drawing/painting/ZUVIAnimationManager.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include <climits>

// The marker is used only through a pointer here, so its name is enough. The strip has to be named
// early because the button class refers to it before its definition.
class CZUVISDPlaceMarkerWnd;
class CZUVITabWnd;

// A scroll, tabs-menu or close button of a tab window: one menu glyph, painted by the theme.
class CZUVITabButton : public CZUVIButton
{
    DECLARE_DYNAMIC(CZUVITabButton)
public:
    // A call with one glyph also sets the hot glyph back to -1, so an earlier one cannot linger.
    void SetGlyphs(int nGlyph, int nHotGlyph = -1)
    {
        m_nGlyph = nGlyph;
        m_nHotGlyph = nHotGlyph;
    }
    int GetGlyph() const { return m_nGlyph; }
    int GetHotGlyph() const { return m_nHotGlyph; }
    int GetAutoRepeat() const { return m_nAutoRepeatTimeDelay; }
    // Styles 4 to 7 draw their buttons without a border.
    void SetBorderless(BOOL bBorderless) { m_nFlatStyle = bBorderless ? BUTTONSTYLE_NOBORDERS : BUTTONSTYLE_FLAT; }
    BOOL IsBorderless() const { return m_nFlatStyle == BUTTONSTYLE_NOBORDERS; }

protected:
    void OnFillBackground(CDC* pDC, const CRect& rect) override;
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;

    CZUVITabWnd* OwnerTabs() const;

    int m_nGlyph = -1;
    int m_nHotGlyph = -1;
};

// The window base has to stand first, because MFC's runtime class and message map code expects the
// CWnd part at the start of the object. The other two bases add the animation callbacks and the
// creation through a placeholder control.
class CZUVITabWnd : public CZUVIBaseTabWnd, public CZUVIAnimationManager, public CZUVICtrlPlaceHolderHelper
{
    DECLARE_DYNCREATE(CZUVITabWnd)
public:
    // Style numbers of Create and ModifyTabStyle.
    enum Style
    {
        // Code stores these numbers nowhere; they are split into flags at once. Pairs such as 0
        // and 3, or 6 and 7, then differ only in m_bScroll, and 1 and 2 only in m_bSharedScroll.
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_OVERLAPPED_HOT = 4,
        STYLE_OVERLAPPED = 5,
        STYLE_ROUNDED = 6,
        STYLE_ROUNDED_SCROLLED = 7,
        STYLE_INDICATOR_BAND = 8,
        STYLE_PAGE_INDICATORS = 9,
        STYLE_UNDERLINE = 10
    };
    // Command ids of the strip's buttons.
    enum ButtonId
    {
        ID_SCROLL_LEFT = 1,
        ID_SCROLL_RIGHT = 2,
        ID_SCROLL_START = 3,
        ID_SCROLL_END = 4,
        ID_CLOSE = 5
    };
    // Close-button modes.
    enum CloseButtonMode
    {
        // Any value but CLOSE_NONE counts as having close buttons on the tabs, while
        // IsActiveTabCloseButton accepts CLOSE_ACTIVE alone.
        CLOSE_NONE = 0,
        CLOSE_ACTIVE = 1,
        CLOSE_ACTIVE_AND_HOT = 2,
        CLOSE_ACTIVE_AND_HOT_RESERVED = 3,
        CLOSE_ALL = 4
    };

    CZUVITabWnd();
    ~CZUVITabWnd() override;

    // The default location is the bottom; creation through a placeholder control asks for the top
    // instead.
    BOOL Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int location = LOCATION_BOTTOM,
                BOOL bCloseBtn = FALSE);
    // Full also re-decides the scroll buttons and the shared scroll bar and re-creates the buttons.
    BOOL ModifyTabStyle(int nStyle, BOOL bFull = TRUE);

    // --- settings, each relaying out when created ---
    void SetTabCloseButtonMode(int nMode);
    int GetTabCloseButtonMode() const { return m_nTabCloseButtonMode; }
    // Switching off sets CLOSE_NONE, so it also ends a mode such as CLOSE_ALL that was set in
    // another way.
    void EnableActiveTabCloseButton(BOOL bEnable = TRUE) { SetTabCloseButtonMode(bEnable ? CLOSE_ACTIVE : CLOSE_NONE); }
    // nGlyphKind 1 or 2 picks the menu button's glyph; refused for a flat window without scroll buttons.
    BOOL EnableActiveFilesMenu(BOOL bEnable = TRUE, int nGlyphKind = 0);
    void SetExtraTab(CObject* pNewTab) override;
    // SetExtraTab hands the label to the pseudo-tab when it creates it, so the label has to be set
    // before; a tab already there keeps its old text.
    void SetNewTabLabel(const CString& label) { m_strNewTabLabel = label; }
    void EnableInPlaceEdit(BOOL bEnable) override;
    void HideNoTabs(BOOL bHide = TRUE);
    void AutoHideScrollButtons(BOOL bHide = TRUE);
    void ShowTabButtons(BOOL bShow = TRUE);
    // 0 none, 1 a bar at the right edge, 2 at the bottom.
    void SetResizeBarMode(int nOrientation);
    void EnableBoldActiveTab(BOOL bEnable = TRUE);
    BOOL IsBoldActiveTab() const { return m_bBoldActiveTab; }
    void SetThemeFrame(BOOL bOn) { m_bThemeFrame = bOn; }
    void SetMDIGroupHighlight(BOOL bOn);
    void HideSingleTab(BOOL bHide = TRUE) override;
    void SetScrollStep(int nStep) { m_nScrollStep = nStep; }
    void SetTabMaxWidth(int nWidth);
    void SetTabMinWidth(int nWidth);
    // Switched off, activation shows the page at whatever size and place it already has.
    void SetResizePageWindows(BOOL bResize) { m_bResizePageWindows = bResize; }
    // Switched on, the background is left unpainted even when there is no active page to cover it.
    void SetNoErase(BOOL bNoErase) { m_bNoErase = bNoErase; }
    void SetTallButtons(BOOL bTall) { m_bTallButtons = bTall; }
    void SetScrollKeepsShape(BOOL bKeep) { m_bScrollKeepsShape = bKeep; }
    void SetHandCursor(BOOL bHand) { m_bHandCursor = bHand; }
    void EnableSlideIndicator(BOOL bSlide, double dSeconds = 0.3);
    void SetToolTipByCallback(BOOL bOn) override;

    // --- the tab interface ---
    BOOL IsNewTabEnabled() const override { return m_pNewTab != nullptr; }
    CObject* GetExtraTabObject() const override { return m_pNewTab; }
    BOOL SetActiveTab(int nTab) override;
    BOOL IsActiveTabGroup() const override { return m_bActiveMDIGroup; }
    void SetActiveTabGroup(BOOL bActive) override { m_bActiveMDIGroup = bActive; }
    int GetTabsHeight() const override;
    BOOL SetImageList(HIMAGELIST hImageList) override;
    BOOL EnsureVisible(int nTab) override;
    BOOL HasActiveFilesButton() const override { return m_bTabsMenu; }
    // The interval is read when the timer starts, that is for the first animated tab; a timer
    // already running keeps its pace.
    void SetTabAnimationInterval(int nMilliseconds) override { m_nAnimationInterval = nMilliseconds; }
    BOOL StartTabAnimation(int nTab, BOOL bRedraw = TRUE) override;
    void StopTabAnimation(int nTab, BOOL bRedraw = TRUE) override;
    BOOL IsTabAnimated(int nTab) const override;

    // --- the tab window's table ---
    BOOL IsPtInTabArea(CPoint point) const override { return m_rectTabsArea.PtInRect(point); }
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    // Client coordinates, as for IsPtInTabArea, whereas GetTabArea converts to the screen once
    // there is a window.
    void GetTabsRect(CRect& rect) const override { rect = m_rectTabsArea; }
    void RecalcLayout() override;
    BOOL SetImageListFromResource(UINT uiID, int cx = 15, COLORREF clrTransp = RGB(255, 0, 255)) override;
    void RecalcTabsHeight() override;
    int GetTabFromPoint(CPoint point) const override;
    CWnd* HitTestEmptyStrip(CPoint point) override;
    void AdjustTabTextRect(CRect& rect) override;
    CFont* GetTabFont() override;
    CWnd* GetMDIClientArea() const override;
    void UpdateTabButtons(int nPrevHot) override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void MoveTab(int nSource, int nDest) override;
    void SwapTabs(int nFirst, int nSecond) override;
    // TRUE for both flat styles, 1 and 2; m_bSharedScroll tells them apart.
    BOOL IsStyleFlat() const override { return m_bFlat; }
    BOOL IsStyle4() const override { return m_bStyle4; }
    BOOL IsStyle3() const override;
    BOOL IsStyle5() const override { return m_bStyle5; }
    BOOL IsStyle6or7() const override { return m_bStyle6or7; }
    BOOL IsStyle8() const override { return m_bStyle8; }
    BOOL IsStyle9() const override { return m_bStyle9; }
    BOOL IsStyle10() const override { return m_bStyle10; }
    BOOL IsDrawFrame() const override { return m_bThemeFrame; }
    // Style 9 reports no close buttons on its tabs, whatever mode is stored. The mode itself is
    // kept and counts again after a change to another style.
    BOOL IsActiveTabCloseButton() const override { return m_nTabCloseButtonMode == CLOSE_ACTIVE && !m_bStyle9; }
    BOOL HasTabCloseButtons() const override { return m_nTabCloseButtonMode != CLOSE_NONE && !m_bStyle9; }
    BOOL IsMDIGroupHighlightActive() const override { return m_bMDIGroupHighlight; }
    int GetFirstShownTab() const override;
    void CleanUp() override;

    // --- its own operations, in the order of its table ---
    virtual void DrawTabs(CDC* pDC);
    virtual void RecalcTabRects();
    virtual void UpdateScrollPosition();
    virtual void RecalcSharedScrollBar();
    virtual int GetTabCloseButtonMargin(CZUVITabButton* pButton);
    virtual void ShowActiveFilesMenu(int x, int y);
    // Hook for derived classes: by default no tab is left out, and the one below disables none.
    virtual BOOL IsTabInActiveFilesMenu(int) const { return TRUE; }
    virtual BOOL IsTabMenuItemDisabled(int) const { return FALSE; }
    virtual void DrawTab(CDC* pDC, CZUVITabInfo* pTab, BOOL bActive);
    virtual void DrawFlatTab(CDC* pDC, CZUVITabInfo* pTab, BOOL bActive);
    virtual void DrawTabIndicator(CDC* pDC, CZUVITabInfo* pTab, BOOL bActive);
    virtual void ShowPlaceMarker(const CRect& rect);

    // --- what the layout worked out ---
    // The room the indicator band of styles 8 and 10 keeps beside the strip.
    int GetIndicatorHeight() const;
    // The same for the underline alone (styles 8 and 10 before any tab is shown).
    int GetExtraHeight() const;
    const CRect& GetPageAreaRect() const { return m_rectWndArea; }
    int GetScrollOffset() const { return m_nTabsHorzOffset; }
    int GetMaxScrollOffset() const { return m_nTabsHorzOffsetMax; }
    int GetTabsTotalWidth() const { return m_nTabsTotalWidth; }
    BOOL HasScrollButtons() const { return m_bScroll; }
    BOOL IsSomeTabHidden() const { return m_bTabsHidden; }
    const CRect& GetResizeBarRect() const { return m_rectResize; }
    // Gives INT_MAX while no slide is running, so callers have to test for that before using it as
    // a coordinate.
    int GetIndicatorPosition() const { return m_nIndicatorPos; }
    // The strip's buttons in creation order; null for one that is not there.
    CZUVITabButton* GetButton(int nId);

protected:
    int TabHeight() const { return m_nTabsHeight; }
    // Draws a badge over a tab; nothing here.
    virtual void OnDrawTabBadge(CDC*, int, const CRect&) {}
    CWnd* DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID lpParam) override;
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

    // Has to run before m_bScroll is worked out, because both callers read the new flags for it.
    void SetStyleFlags(int nStyle);
    void ShowActivePage(CWnd* pWnd);
    void CreateButtons();
    void UpdateButtonGlyphs();
    int ButtonSize() const;
    void PlaceButtons(int nButtonSize, int nRoom, BOOL bStripHidden);
    std::vector<CRect> ScrollButtonAreas() const;
    void RecalcCloseButtonRect(CZUVITabInfo* pTab);
    int ClampScrollOffset(int nOffset) const;
    int OverlappedOffsetOf(int nFirst) const;
    void OnButtonCommand(UINT nId);
    void ActivateFromKeyboard(int nTab);
    // Called after a resize, an activation and a header drag, since each can change what the
    // shared bar has to show.
    void SyncSharedScrollBar();
    void StopResizeDrag(BOOL bNotify);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnPrintClient(CDC* pDC, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSysColorChange();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnWinIniChange(LPCTSTR lpszSection);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    DECLARE_MESSAGE_MAP()

    BOOL m_bFlat = FALSE;
    // At most one of the style flags, m_bFlat included, is on at a time, because SetStyleFlags
    // writes them all from one number.
    BOOL m_bStyle4 = FALSE;
    BOOL m_bStyle5 = FALSE;
    BOOL m_bStyle6or7 = FALSE;
    BOOL m_bStyle8 = FALSE;
    BOOL m_bStyle9 = FALSE;
    BOOL m_bStyle10 = FALSE;
    BOOL m_bSharedScroll = FALSE;
    BOOL m_bScroll = FALSE;
    BOOL m_bCloseBtn = FALSE;
    BOOL m_bTallButtons = FALSE;
    BOOL m_bScrollKeepsShape = FALSE;
    int m_nScrollBarRight = 0;
    // The area for the pages in the strip's client coordinates; ShowActivePage fits the active
    // page into it.
    CRect m_rectWndArea;
    CZUVIScrollBar m_wndScrollWnd;
    CZUVITabButton m_btnScrollLeft;
    // Serves as the button of the tabs menu while m_bTabsMenu is on.
    CZUVITabButton m_btnScrollRight;
    CZUVITabButton m_btnScrollFirst;
    CZUVITabButton m_btnScrollLast;
    CZUVITabButton m_btnClose;
    BOOL m_bAutoHideScrollButtons = FALSE;
    int m_nScrollStep = 0;
    // Plain handles without ownership: clearing the list destroys no window.
    std::vector<HWND> m_lstButtons;
    BOOL m_bShowButtons = TRUE;
    int m_nTabsHorzOffset = 0;
    int m_nTabsHorzOffsetMax = 0;
    int m_nTabsTotalWidth = 0;
    // Goes with m_nTabsHorzOffset; code that sends the strip back to its start sets both to 0.
    int m_nFirstVisibleTab = 0;
    // Worked out on each resize with the shared bar; 0 means the strip is too narrow for it.
    int m_nHorzScrollWidth = 0;
    CRect m_rectTabSplitter;
    BOOL m_bTrackSplitter = FALSE;
    BOOL m_bResizePageWindows = TRUE;
    BOOL m_bNoErase = FALSE;
    BOOL m_bThemeFrame = TRUE;
    BOOL m_bHideNoTabs = FALSE;
    int m_nTabCloseButtonMode = CLOSE_NONE;
    CRect m_rectCurrClip;
    BOOL m_bTabsMenu = FALSE;
    int m_nTabsMenuGlyph = 0;
    BOOL m_bTabsHidden = FALSE;
    // Not null means that the new-tab pseudo-tab is switched on. The strip keeps the pointer and
    // does not delete the object when the feature is switched off.
    CObject* m_pNewTab = nullptr;
    CString m_strNewTabLabel;
    int m_nTabMaxWidth = 0;
    int m_nTabMinWidth = 0;
    int m_nResizeMode = 0;
    CRect m_rectResize;
    CRect m_rectResizeDrag;
    CRect m_rectResizeBounds;
    BOOL m_bResize = FALSE;
    BOOL m_bActiveMDIGroup = FALSE;
    BOOL m_bMDIGroupHighlight = FALSE;
    // On by default, but a slide also needs style 8 or 10, a strip outside MDI, a click on the
    // indicator and a previous tab.
    BOOL m_bSlideIndicator = TRUE;
    // Valid for one activation: SetActiveTab clears it once it has decided about the slide.
    BOOL m_bIndicatorClicked = FALSE;
    double m_dSlideDuration = 0.3;
    // In the same coordinates as the tab rectangles; INT_MAX when the indicator is not sliding.
    int m_nIndicatorPos = INT_MAX;
    BOOL m_bHandCursor = FALSE;
    int m_nAnimationInterval = 150;
    // The number of tabs whose animation frame is 0 or more. The timer starts when it leaves 0 and
    // ends when it returns there, so it must change together with the frames.
    int m_nAnimatedTabs = 0;
    // Owned by the strip; OnDestroy destroys its window and deletes the object.
    CZUVISDPlaceMarkerWnd* m_pPlaceMarker = nullptr;

    // EnableBoldActiveTab keeps this FALSE for a flat strip.
    BOOL m_bBoldActiveTab = FALSE;
    BOOL m_bInHScroll = FALSE;
    // The left edge of the tab that was active before the slide, kept because m_nIndicatorPos
    // moves on from it.
    int m_nSlideFrom = 0;
};
