#pragma once
// The MDI documents as tabs in the ribbon's caption row: a buttons group of one tab per MDI child,
// then the new-tab and documents buttons. It answers the library's tab interface, so that the MDI
// client area drives it as it drives a tab window.

#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"

class CZUVIMainClientAreaWnd;

// How the caption tabs look and behave.
struct CZUVIRibbonCaptionMDITabsOptions
{
    CZUVIRibbonCaptionMDITabsOptions();

    // 0 none; 1 room on every tab, drawn on the active one; 2, 3 drawn on the active and the hot one; 4 on every tab.
    int nCloseButtonMode = 4;
    int nReserved = 1;
    BOOL bToolTipsFromFrame = FALSE;
    // The documents button lists every document ("Active Files"), else only those that did not fit ("More").
    BOOL bCompleteDocumentsList = TRUE;
    int nDocumentsGlyphOption = 0;
    BOOL bTabDragging = TRUE;
    BOOL bMiddleClickClose = TRUE;
    COLORREF clrCloseHot = 0xFF;
    COLORREF clrClosePressed = 0xC0;
    BOOL bNewTabButton = FALSE;
    int nMaxTabWidth;
};

class CZUVIRibbonCaptionMDITabs : public CZUVIRibbonButtonsGroup, public CZUVIBaseTabImpl
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionMDITabs)
public:
    explicit CZUVIRibbonCaptionMDITabs(const CZUVIRibbonCaptionMDITabsOptions* pOptions = nullptr);
    ~CZUVIRibbonCaptionMDITabs() override;

    const CZUVIRibbonCaptionMDITabsOptions& GetOptions() const { return m_options; }
    void SetOptions(const CZUVIRibbonCaptionMDITabsOptions& options);
    CZUVIMainClientAreaWnd* GetClientArea() const { return m_pClientArea; }
    void SetClientArea(CZUVIMainClientAreaWnd* pClientArea) { m_pClientArea = pClientArea; }
    BOOL IsDragging() const { return m_bDragging; }
    // Ends a running tab drag (as the bar's cancel-mode does).
    void CancelDrag() { m_bDragging = FALSE; }
    // Runs the drag of a pressed tab until the button is released, Escape is pressed or the mode is
    // cancelled: the tab is reordered among the tabs, or dragged out of the frame into another one.
    void DragTab(CPoint point, CZUVIRibbonCaptionMDITab* pTab);
    CZUVIRibbonCaptionMDITab* GetTab(int nIndex) const;
    CZUVIRibbonCaptionMDINewTab* GetNewTabButton() const;
    CZUVIRibbonCaptionMDIDocumentsButton* GetDocumentsButton() const;
    // The close glyph in the store for its state: 0 dark, 1 light, 2 hot, 3 pressed.
    CZUVIToolBarImages& GetCloseGlyph(int nStore) { return m_closeGlyphs[nStore]; }
    void InsertTab(CWnd* pChild, LPCTSTR lpszLabel, int nImage);
    // The bar lays out its caption, and with it this row, again.
    void RecalcBarLayout();

    // --- element operations ---
    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    // Over a tab's close button the bar shows no tooltip.
    CZUVIBaseRibbonElement* HitTest(CPoint point) override;
    BOOL IsImageOnly() const override { return FALSE; }

    // --- the tab interface ---
    int GetTabsNum() const override;
    BOOL IsNewTabEnabled() const override { return FALSE; }
    CObject* GetExtraTabObject() const override { return nullptr; }
    BOOL IsNewTab(int) const override { return FALSE; }
    int GetActiveTab() const override;
    BOOL SetActiveTab(int nTab) override;
    CWnd* GetActiveWnd() const override;
    BOOL IsActiveTabGroup() const override { return FALSE; }
    CWnd* GetTabWndNoWrapper(int nTab) const override;
    BOOL GetTabRect(int nTab, CRect& rect) const override;
    BOOL GetTabLabel(int nTab, CString& label) const override;
    BOOL SetTabLabel(int nTab, const CString& label) override;
    UINT GetTabIcon(int nTab) const override;
    BOOL SetTabIcon(int nTab, UINT uiIcon) override;
    COLORREF GetTabBkColor(int) const override { return COLORREF(-1); }
    BOOL SetTabBkColor(int, COLORREF) override { return FALSE; }
    COLORREF GetTabTextColor(int) const override { return COLORREF(-1); }
    BOOL SetTabTextColor(int, COLORREF) override { return FALSE; }
    BOOL IsAutoColor() const override { return FALSE; }
    const std::vector<COLORREF>& GetAutoColors() const override { return m_autoColors; }
    void EnableAutoColor(BOOL) override {}
    void SetAutoColors(const std::vector<COLORREF>&) override {}
    int GetTabBorderSize() const override { return 0; }
    void SetTabBorderSize(int, BOOL) override {}
    BOOL IsTabReorderEnabled() const override { return m_options.bTabDragging; }
    void EnableTabReorder(BOOL) override {}
    void AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = UINT(-1), BOOL bDetachable = TRUE) override;
    BOOL RemoveTab(int nTab, BOOL bRecalcLayout = TRUE) override;
    int GetTabsHeight() const override { return GetRect().Height(); }
    int GetTabFromHwnd(HWND hWnd) const override;
    BOOL SetImageList(HIMAGELIST hImageList) override;
    BOOL ClearImageList() override;
    BOOL EnsureVisible(int nTab) override;
    BOOL HasActiveFilesButton() const override { return m_options.bCompleteDocumentsList; }
    void SetActiveTabGroup(BOOL) override {}
    void SetTabAnimationInterval(int nMilliseconds) override { m_nAnimationPeriod = nMilliseconds; }
    BOOL StartTabAnimation(int nTab, BOOL bRedraw = TRUE) override;
    void StopTabAnimation(int nTab, BOOL bRedraw = TRUE) override;
    BOOL IsTabAnimated(int nTab) const override;
    CZUVIToolBarImages* GetTabImages() override { return &GetImages(); }
    int GetTabImageCount() override { return GetImages().GetCount(); }

private:
    void CreateButtons();
    void BuildCloseGlyphs();
    void UpdateDocumentsToolTip();
    // Moves a tab among the tabs without deleting it.
    void MoveTabTo(int nFrom, int nTo);
    BOOL PlaceTabs(CDC* pDC, const CRect& rectArea, int nLimit, int nGap, int nHeight, int nMin, int& x);
    void ShowActiveChild(int nTab, BOOL bActivateChild);
    // Dragging a tab
    struct TabDrag;
    void RunDragLoop(TabDrag& drag, HWND hBar);
    BOOL EndsDrag(const MSG& msg, TabDrag& drag);
    void OnDragMove(TabDrag& drag);
    void MoveTab(int x, int y, int nOffset, CZUVIRibbonCaptionMDITab* pTab, CZUVIRibbonCaptionMDITab* pTarget);
    void FinishDrag(TabDrag& drag);
    void DropOutside(TabDrag& drag);
    int IndexOf(const CZUVIRibbonCaptionMDITab* pTab) const;

    CZUVIMainClientAreaWnd* m_pClientArea = nullptr;
    std::vector<COLORREF> m_autoColors;
    CZUVIToolBarImages m_closeGlyphs[4];
    CZUVIRibbonCaptionMDITabsOptions m_options;
    BOOL m_bDragging = FALSE;
    int m_nAnimationPeriod = 150;
};
