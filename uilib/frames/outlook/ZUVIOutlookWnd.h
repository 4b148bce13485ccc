#pragma once
// The window an Outlook bar hosts instead of a tab strip. Every page is a tab; the page buttons are
// stacked full width (classic layout), or, in navigation layout, a caption shows the active page
// above a splitter, a stack of large page buttons and a bottom toolbar with the pages whose large
// buttons were hidden. In navigation layout the window can collapse to a narrow strip from which the
// active page opens in a popup.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"

#include <memory>
#include <vector>

class CZUVIOutlookBar;
class CZUVIOutlookPopupButton;

// A scroll button of the classic layout, drawn as a page button.
class CZUVIOutlookSrcrollButton : public CZUVIButton
{
    DECLARE_DYNAMIC(CZUVIOutlookSrcrollButton)

protected:
    void OnFillBackground(CDC* pDC, const CRect& rect) override;
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
};

class CZUVIOutlookWnd : public CZUVIBaseTabWnd
{
    DECLARE_DYNAMIC(CZUVIOutlookWnd)

public:
    CZUVIOutlookWnd();
    ~CZUVIOutlookWnd() override;

    // Commands of the bottom toolbar and its menu.
    static constexpr UINT CmdShowMoreButtons = 0xF200;
    static constexpr UINT CmdShowFewerButtons = 0xF201;
    static constexpr UINT CmdNavigationOptions = 0xF202;
    static constexpr UINT CmdFirstPageButton = 0xF203;
    // Tooltip tool of the collapse button.
    static constexpr UINT CollapseToolId = 32676;
    static inline BOOL s_bEnablePageAnimation = FALSE;

    virtual BOOL Create(const CRect& rect, CWnd* pParentWnd, UINT nID);
    virtual void ShowMoreButtons();
    virtual void ShowFewerButtons();
    virtual BOOL CanShowMoreButtons() const { return LargeButtonsWanted() < m_nLargeButtonsPossible; }
    virtual BOOL CanShowFewerButtons() const { return LargeButtonsWanted() > 0; }
    virtual void ShowOptionsDialog();
    // Visible pages whose large button has room.
    virtual int GetLargeButtonCount() const;

    // The base tab window's layout, page activation and areas.
    void RecalcLayout() override;
    BOOL SetActiveTab(int nTab) override { return ActivatePage(nTab); }
    // FALSE for a bad index, a veto or a page without window; TRUE when it is (already) active.
    BOOL ActivatePage(int nTab);
    BOOL IsTabDetachable(int nTab) const override;
    void GetTabArea(CRect& rectTop, CRect& rectBottom) const override;
    BOOL IsPtInTabArea(CPoint ptScreen) const override;
    void GetTabsRect(CRect& rect) const override;
    void EnableInPlaceEdit(BOOL) override {}
    void AdjustTabTextRect(CRect& rect) override { rect.DeflateRect(1, 1); }
    // Null on a visible page button, else the parent window.
    CWnd* HitTestEmptyStrip(CPoint point) override;
    int GetTabHeight() const { return m_nTabHeight; }
    // The page's button; empty when it has none.
    CRect PageButtonRect(int nTab) const;
    // The page button under a client point; -1 when none.
    int PageButtonFromPoint(CPoint point) const;
    // Puts a wrapped page's size, order and visibility straight; the options dialog's OK.
    void SetPageOrder(const std::vector<int>& order, const std::vector<BOOL>& visible);

    BOOL IsNavigationLayout() const;
    BOOL IsCompactLayout() const;
    CZUVIOutlookBar* GetParentOutlookBar() const;

    // The number saved with the bar; -1 means all.
    int GetLargeButtonsShown() const { return m_nLargeButtonsShown; }
    int LargeButtonsWanted() const;
    void SetLargeButtonsShown(int nShown) { m_nLargeButtonsShown = nShown; }
    int GetLargeButtonsPossible() const { return m_nLargeButtonsPossible; }
    CRect GetSplitterRect() const { return m_rectSplitter; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    CRect GetPageRect() const { return m_rectPage; }
    CZUVIOutlookBarToolBar& GetBottomToolBar() { return m_wndToolBar; }
    BOOL HasCustomizeButton() const { return m_bCustomizeButton; }
    void EnableCustomizeButton(BOOL bEnable) { m_bCustomizeButton = bEnable; }
    void EnableCaption(BOOL bEnable) { m_bCaption = bEnable; }
    void SetBorderSize(int nBorder) { m_nBorder = nBorder; }
    void SetTextAlignment(int nAlign) { m_nTextAlign = nAlign; }
    // The toolbar's page images; null uses the tab images.
    void SetToolbarImageList(HIMAGELIST hImages, BOOL bAlpha = FALSE);
    HIMAGELIST GetToolbarImageList() const { return m_hOwnImages; }
    BOOL IsToolbarImageListAlpha() const { return m_bOwnImagesAlpha; }
    CSize GetToolbarImageSize() const;
    void ShowScrollButtons(BOOL bShow, BOOL bUpEnabled, BOOL bDownEnabled);

    // Collapse
    void EnableCollapse(BOOL bEnable) { m_bCollapseEnabled = bEnable; }
    BOOL IsCollapseEnabled() const { return m_bCollapseEnabled; }
    BOOL IsCollapsed() const { return m_bCollapsed; }
    BOOL IsPopupOpen() const { return m_bPopupOpen; }
    int GetExpandedWidth() const { return m_nExpandedWidth; }
    int GetCollapsedWidth() const;
    // Collapses or expands the docked bar by moving its slider; FALSE when it cannot.
    BOOL ToggleCollapse();
    // Opens the collapsed page in a popup beside the strip; FALSE when it cannot.
    BOOL OpenPopup();
    void OnPopupClosed() { m_bPopupOpen = FALSE; }
    CWnd* GetCollapsedPageWnd() const { return m_pCollapsedPageWnd; }
    CZUVIOutlookPopupButton* GetCaptionButton(int nIndex) const;

    // Tooltips and accessibility
    // In navigation layout the n-th visible page that has a large button.
    int GetTabIndexByNumber(int nNumber) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    BOOL PrepareAccChildData(int nChildId) override;

protected:
    void LayoutNavigation(CRect& rect, int nVisible, int nToolbarHeight);
    void LayoutPageButtons(const CRect& rect, int nToolbarHeight);
    void LayoutPageWindows();
    void LayoutCollapsed();
    void PlaceToolBar(const CRect& rect, int nToolbarHeight);
    int ToolbarHeight() const;
    void UpdateTabHeight();
    CWnd* PageWnd(int nTab) const;
    void ShowActivePage(CWnd* pWnd);
    // The slide of a clicked page change in the classic layout (ZUVIOutlookWndAnimation.cpp).
    BOOL CanAnimatePageChange(int nNewTab) const;
    void AnimatePageChange(CWnd& wndOld, CWnd& wndNew, int nNewTab);
    void NotifyCaptionFollowsPage();

    void DrawPageButton(CDC* pDC, int nTab, BOOL bHot);
    void DrawCaption(CDC* pDC, CRect& rectFrame);
    void DrawCaptionButtons(CDC* pDC);
    void RedrawCaptionButton(CZUVIOutlookPopupButton* pButton);
    void TrackCaptionButtons(CPoint point, BOOL bLeftDown);
    void ReleaseCaptionButtons(CPoint point);
    void DragSplitter(CPoint point);
    void UserRelayout();
    void AddCollapseTool();
    void SetCollapseTool(const CRect& rect, BOOL bCollapsed);
    // The caption buttons that count as accessible children: the collapse button, and the vertical
    // caption too while collapsed.
    int AccCaptionButtonCount() const;
    // The window behind the toolbar child and the page child; null for other children.
    CWnd* AccChildWnd(int nChildId);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnShowMoreButtons();
    afx_msg void OnShowFewerButtons();
    afx_msg void OnNavigationOptions();
    afx_msg void OnScrollUp();
    afx_msg void OnScrollDown();
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CRect m_rectPage;
    CRect m_rectCaption;
    BOOL m_bCaption = TRUE;
    BOOL m_bCollapseEnabled = FALSE;
    BOOL m_bCollapsed = FALSE;
    CWnd* m_pCollapsedPageWnd = nullptr;
    BOOL m_bPopupOpen = FALSE;
    int m_nExpandedWidth = 0;
    BOOL m_bDrawFrame = TRUE;
    BOOL m_bBottomLine = FALSE;
    BOOL m_bCustomizeButton = TRUE;
    int m_nBorder = 0;
    CRect m_rectSplitter;
    BOOL m_bSplitterDrag = FALSE;
    CZUVIOutlookBarToolBar m_wndToolBar;
    int m_nLargeButtonsShown = -1;
    int m_nLargeButtonsPossible = 0;
    BOOL m_bUserRelayout = FALSE;
    BOOL m_bScrollButtons = FALSE;
    CZUVIOutlookSrcrollButton m_btnScrollUp;
    CZUVIOutlookSrcrollButton m_btnScrollDown;
    int m_nTextAlign = 6;
    HIMAGELIST m_hOwnImages = nullptr;
    CSize m_sizeOwnImages{0, 0};
    BOOL m_bOwnImagesAlpha = FALSE;
    BOOL m_bLeaveTracking = FALSE;
    std::vector<std::unique_ptr<CZUVIOutlookPopupButton>> m_captionButtons;
    CString m_strCollapseTip{_T("Minimize")};
    CString m_strExpandTip{_T("Expand")};

    int m_nTabHeight = 0;
};
