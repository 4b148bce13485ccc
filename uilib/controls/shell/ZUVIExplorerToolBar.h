#pragma once
// A file browser's navigation bar: Back and Forward (large round buttons in one frame, or small flat
// ones in compact mode), an optional history drop-down, Up, Home, Refresh and Stop, a spacer, and
// an address area that hosts the caller's window and may stretch over the rest of the bar. With
// desktop composition it extends the parent's glass frame over itself.

#include "platform/mfc/Mfc.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIExplorerToolBar : public CZUVIToolBar
{
    DECLARE_DYNCREATE(CZUVIExplorerToolBar)

public:
    static constexpr COLORREF kNoColor = 0xFF000000;

    CZUVIExplorerToolBar();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = DefaultBarStyle, UINT nID = 0xE800) override;
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0x800, DWORD dwStyle = DefaultBarStyle,
                  CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = 0xE800) override;
    // The window class every explorer bar uses, also for hosts that create the window themselves.
    static CString GetWindowClass();

    // An id of 0 leaves its button out; a history item id of 0 disables the history menu.
    void SetNavigationButtons(UINT nBackID, UINT nForwardID, UINT nHistoryID, UINT nHistoryItemID, int nSpacerWidth,
                              UINT nUpID, BOOL bCompact, UINT nHomeID, UINT nRefreshID, UINT nStopID);
    // A null window removes the address button; with bStretch the address takes the width left over.
    void SetAddressCtrl(UINT nID, CWnd* pWnd, BOOL bStretch, int nMinWidth);

    BOOL LoadBitmap(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, UINT uiDisabledResID = 0,
                    UINT uiExtraResID = 0, UINT uiMenuDisabledResID = 0);
    BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, UINT uiHotResID = 0,
                     UINT uiDisabledResID = 0, UINT uiExtraResID = 0, UINT uiMenuDisabledResID = 0);
    void LoadImages();
    BOOL ShowHistoryMenu(CWnd* pOwner, int x, int y);
    void DoAdjustLayout();
    virtual COLORREF GetTransparentColor() const { return kNoColor; }
    virtual void OnDrawButton(CDC* pDC, CZUVIToolbarButton* pButton, BOOL bForward, CRect rect, BOOL bHighlighted);
    virtual void OnDrawNavigationFrame(CDC* pDC);

    BOOL IsCompact() const { return m_bCompact; }
    BOOL IsHistoryMenuOpen() const { return m_bHistoryMenuOpen; }
    int GetHistorySource() const { return m_nHistorySource; }
    void AllowGlass(BOOL bAllow) { m_bGlassAllowed = bAllow; }
    UINT GetBackID() const { return m_nBackID; }
    UINT GetForwardID() const { return m_nForwardID; }
    const CZUVIToolBarImages& GetNavigationImages() const { return m_imagesNavigation; }
    const CZUVIToolBarImages& GetFrameImages() const { return m_imagesFrame; }

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void AdjustLayout() override;
    void ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
    void OnLargeIconsChanged() override { LoadImages(); }

protected:
    friend class CZUVIExplorerNavigationButton;
    friend class CZUVIExplorerNavigationHistoryButton;

    void OnAfterFillBackground(CDC* pDC) override;
    void RepositionButtons() override;
    CSize CalcBarLayout(int nLength, DWORD dwMode) override;
    int CalcMaxButtonHeight() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL InsertNavigationButtons();
    void PlaceStretched(CDC* pDC);
    void CollectNavigationRects();
    void ApplyGlass();
    // The click the parent takes as a caption click, when the bar stands in for the caption.
    BOOL PassClickToCaption(UINT nHitMessage, CPoint point);
    void DrawCompactGlyph(CDC* pDC, int nRow, int nState, CRect rect);
    static int NavigationRow(const CZUVIExplorerToolBar& bar, UINT nID);
    COLORREF GlyphColor() const;

    UINT m_nBackID = 0;
    UINT m_nForwardID = 0;
    UINT m_nHistoryID = 0;
    UINT m_nUpID = 0;
    UINT m_nHomeID = 0;
    UINT m_nRefreshID = 0;
    UINT m_nStopID = 0;
    UINT m_nHistoryItemID = 0;
    BOOL m_bCompact = FALSE;
    CZUVIToolBarImages m_imagesNavigation;
    CZUVIToolBarImages m_imagesFrame;
    CZUVIToolBarImages m_glyphsText;
    CZUVIToolBarImages m_glyphsWhite;
    CZUVIToolBarImages m_glyphsDisabled;
    int m_nSpacerWidth = 15;
    CRect m_rectFrame;
    CRect m_rectNavigation;
    CRect m_rectHistory;
    BOOL m_bHistoryMenuOpen = FALSE;
    BOOL m_bGlassAllowed = TRUE;
    UINT m_nStretchID = 0;
    UINT m_nAddressID = 0;
    BOOL m_bHidden = FALSE;
    HWND m_hwndAddress = nullptr;
    int m_nAddressMinWidth = 0;
    BOOL m_bFrameHasRibbon = FALSE;
    int m_nHistorySource = 0;
};

// Back, Forward, Up, Home, Refresh, Stop, and (id 0) the spacer after them.
class CZUVIExplorerNavigationButton : public CZUVIToolbarButton
{
    DECLARE_DYNCREATE(CZUVIExplorerNavigationButton)

public:
    CZUVIExplorerNavigationButton() = default;
    explicit CZUVIExplorerNavigationButton(UINT nID) { m_nID = nID; }

    void CopyFrom(const CZUVIToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL IsExplorerNavigation() const override { return TRUE; }
    BOOL IsExplorerCompact() const override;

    int m_nSpacerWidth = 0;

protected:
    CZUVIExplorerToolBar* GetExplorerBar() const;
};

// The drop-down at the right end of the Back/Forward frame that opens the navigation history.
class CZUVIExplorerNavigationHistoryButton : public CZUVIToolbarMenuButton
{
    DECLARE_DYNCREATE(CZUVIExplorerNavigationHistoryButton)

public:
    CZUVIExplorerNavigationHistoryButton() = default;
    explicit CZUVIExplorerNavigationHistoryButton(UINT nID) : CZUVIToolbarMenuButton(nID, nullptr, -1) {}

    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    BOOL IsMenuOpen() const override;
    CRect GetInvalidateRect() const override;
    BOOL IsExplorerNavigation() const override { return TRUE; }

protected:
    CZUVIExplorerToolBar* GetExplorerBar() const;
};

// The place of the hosted address window; the window paints itself.
class CZUVIExplorerAddressButton : public CZUVIToolbarButton
{
    DECLARE_DYNCREATE(CZUVIExplorerAddressButton)

public:
    CZUVIExplorerAddressButton() = default;
    CZUVIExplorerAddressButton(UINT nID, HWND hwnd, int nMinWidth) : m_hwnd(hwnd), m_nMinWidth(nMinWidth)
    {
        m_nID = nID;
    }

    void CopyFrom(const CZUVIToolbarButton& src) override;
    void OnDraw(CDC*, const CRect&, CZUVIToolBarImages*, BOOL = TRUE, BOOL = FALSE, BOOL = FALSE, BOOL = TRUE,
                BOOL = TRUE) override
    {
    }
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnMove() override;
    void OnResize(int iSize) override;
    HWND GetHwnd() override { return m_hwnd; }
    BOOL IsResizable() const override { return TRUE; }
    BOOL DrawsThemeBorder() const override { return FALSE; }
    void OnShow(BOOL bShow) override;
    void SetStyle(UINT nStyle) override;
    void SetRect(const CRect& rect) override;

    HWND m_hwnd = nullptr;
    int m_nMinWidth = 0;
};
