#pragma once
// The library's property sheet: the platform's sheet with the dialog machinery of the library's
// dialogs (themed controls, layout, owner-drawn frame), a choice of navigation looks in place of the
// platform's tab row (library tabs, an Outlook-style bar of page buttons, a tree with categories, a
// list with group captions), two wizard looks (one with a top band and its own Back button), page
// icons and badges, page headers, resizing and animated page changes.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcImageList.h"
#include "platform/mfc/MfcPropertySheet.h"
#include "uilib/controls/dialogs/ZUVIDlgImpl.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/propsheets/ZUVIPropSheetNavigation.h"
#include "uilib/controls/lists/ZUVITreeCtrl.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/frames/tabs/ZUVIPageTransitionManager.h"

#include <memory>
#include <vector>

class CZUVIPopupMenu;
class CZUVIPropertyPage;
class CZUVIPropSheetBtn;

class CZUVIPropertySheet : public CPropertySheet, public CZUVIPageTransitionManager
{
    DECLARE_DYNAMIC(CZUVIPropertySheet)
    friend class CZUVIPropertyPage;
    friend class CZUVIPropSheetPane;
    friend class CZUVIPropSheetTab;

public:
    enum Look
    {
        LookTabs = 0,
        LookOutlookBar = 1,
        LookTree = 2,
        LookTabsOverlapped = 3,
        LookList = 4,
        LookWizard = 5,
        LookWizardBand = 6,
        LookTabsIndicator = 7,
        LookTabsPageIndicators = 8,
        LookTabsUnderline = 9
    };
    // Control ids of the navigation controls.
    enum
    {
        IdTree = 101,
        IdTab = 102,
        IdList = 103
    };
    // Messages the sheet posts itself for deferred work.
    enum
    {
        MsgUpdateNavigation = WM_USER + 1001,  // press the pane button, repaint the list
        MsgRedrawButtons = WM_USER + 1002,     // wParam 1: only the Back button
        MsgFitWizardPage = WM_USER + 1003,
        MsgIntroTransition = WM_USER + 1004  // wParam: the page
    };

    CZUVIPropertySheet();
    explicit CZUVIPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CZUVIPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CZUVIPropertySheet() override;

    // --- set-up, before the window exists ---
    void SetLook(int nLook, int nNavControlWidth = 100, BOOL bGlass = TRUE, BOOL bBackByTextMetric = TRUE);
    int GetLook() const { return m_nLook; }
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void EnableVisualManagerStyle(BOOL bEnable = TRUE, BOOL bRedraw = FALSE);
    BOOL IsVisualManagerStyle() const { return m_Impl.IsVisualManagerStyle(); }
    void EnableLayout(BOOL bEnable = TRUE, CRuntimeClass* pLayoutClass = nullptr, BOOL bSizeGrip = TRUE);
    CZUVIControlsLayout* GetLayout() const { return m_Impl.GetLayout(); }
    void SetPageTransitionEffect(int nEffect, int nTime = 300, int nAnimationType = 1,
                                 const double* pAcceleration = nullptr, BOOL bIntroAnimation = FALSE);
    // A caption in the list look that stands before the next page added.
    void AddGroup(LPCTSTR lpszCaption);
    BOOL SetPageIcons(HIMAGELIST hImageList, BOOL bAutoScale = TRUE);
    BOOL SetPageIcons(UINT uiImageListResID, int cx, COLORREF clrTransparent = RGB(255, 0, 255),
                      BOOL bAutoScale = TRUE);
    void SetHeaderHeight(int nHeight) { m_nHeaderHeight = nHeight; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    void SetHeaderInBand(BOOL bInBand) { m_bHeaderInBand = bInBand; }
    int GetBandHeight() const { return m_nBandHeight; }
    BOOL IsHeaderInBand() const { return m_bHeaderInBand; }
    void EnableClipChildren(BOOL bEnable) { m_bClipChildren = bEnable; }
    BOOL IsClipChildren() const { return m_bClipChildren; }
    void SetHeaderIsListRow(BOOL bListRow) { m_bHeaderIsListRow = bListRow; }
    // Tree look: a category (under a parent or at the root) and a page inside one; the sheet owns
    // the categories.
    CZUVIPropSheetCategory* AddTreeCategory(LPCTSTR lpszName, int nIcon = -1, int nSelectedIcon = -1,
                                            CZUVIPropSheetCategory* pParent = nullptr);
    void AddPageToTree(CZUVIPropSheetCategory* pCategory, CZUVIPropertyPage* pPage);
    BOOL IsBackstageMode() const { return m_bBackstageMode; }
    BOOL IsInitialized() const { return m_bIsInitialized; }
    // An embedding window clears this while it moves the sheet, and sets it when the sheet may lay
    // itself out again.
    void SetLayoutReady(BOOL bReady) { m_bIsInitialized = bReady; }
    BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
    int GetNavigationWidth() const;
    // Draws the active page's side image into the page list, where the page's header runs on.
    void DrawPageImage(CDC* pDC, CWnd* pList);
    CZUVIDlgImpl& GetDlgImpl() { return m_Impl; }
    // Theming may take the caption style away; frame metrics still count the caption.
    BOOL HadCaption() const { return m_Impl.HadCaption(); }

    // --- navigation controls (null or not created before initialisation) ---
    CZUVIListBox& GetNavigationList() { return m_wndList; }
    CZUVITreeCtrl& GetNavigationTree() { return m_wndTree; }
    CZUVIPropSheetTab& GetNavigationTab() { return m_wndTab; }
    CZUVIPropSheetPane& GetNavigationPane() { return m_wndPane; }
    CZUVIOutlookBar& GetOutlookBar() { return m_wndOutlookBar; }
    CZUVIPropSheetBtn* GetBackButton() const { return m_pBackButton.get(); }
    BOOL IsBackByTextMetric() const { return m_bBackByTextMetric; }
    // The Back images for this display: the 8-bit strip on displays of 256 colours or fewer.
    CZUVIToolBarImages& GetBackImagesForDisplay();

    // --- page changes ---
    BOOL SetActivePageWithTransition(int nPage);

    // --- overridable steps ---
    virtual void AdjustLayout();
    virtual void OnActivatePage(CPropertyPage* pPage);
    virtual CWnd* CreateNavigationControl();
    virtual BOOL OnRemoveTreePage(CPropertyPage* pPage);
    virtual void OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader) {}
    virtual void ActivateAdjacentPage(CPropertyPage* pPage, BOOL bNext);
    virtual BOOL OnDrawPaneButton(CDC* pDC, int nPage, BOOL bHighlighted, BOOL bPressed, CRect rect) { return FALSE; }
    virtual void OnDrawPageBadge(CDC* pDC, CRect rect, int nPage, int nNumber, COLORREF clrBadge);
    virtual BOOL IsLibraryDialogSwitchOn() const { return FALSE; }
    virtual void SetLayoutRTL(BOOL bRTL);
    virtual int RepositionButtons(BOOL bRedraw = TRUE);
    virtual BOOL RestoreWindowPlacement(const WINDOWPLACEMENT& placement)
    {
        return m_Impl.ApplyWindowPlacement(placement);
    }
    virtual void UpdateNavigationFont();

    void SetActiveMenu(CZUVIPopupMenu* pMenu) { m_Impl.SetActiveMenu(pMenu); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Shortcuts of the sheet's owner, asked by the pages before their dialog keys; none by default.
    virtual BOOL TranslateOwnerAccelerator(MSG* /*pMsg*/) { return FALSE; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnPageTransitionFinished() override;

    // --- initialisation steps ---
    BOOL CreateNavigationList();
    BOOL PlaceSheetTab();
    void PlaceLeftNavigation(CWnd* pNavigation);
    void MakeRoomForHeaderAndBand();
    int ComputeNavigationWidth();
    void AddNavigationItem(int nPage);
    void AddTreeCategory(CZUVIPropSheetCategory* pCategory);
    void ShowBadges();
    int CountListCaptionsAbove(int nItem) const;
    CRect GetTabRowRect();
    void ResizeWindowBy(int cx, int cy);

    // --- navigation ---
    CZUVIPropertyPage* GetLibraryPage(int nPage) const;
    BOOL ActivatePageFromNavigation(int nPage);
    void OnPaneButton(int nPage);
    void OnSelectListPage();
    void OnTreeSelChanged(NMTREEVIEW* pNMTreeView);
    void OnTreeGetDispInfo(NMTVDISPINFO* pDispInfo);
    int FindListItem(int nPage) const;
    void PressPaneButton();
    BOOL IsNavigationBackgroundClick(const MSG* pMsg);
    void PlaceActivePage();
    void PlacePage(CPropertyPage* pPage);
    void FreezePainting(BOOL bFreeze);

    // --- buttons and commands ---
    void CreateBackButton();
    BOOL OnWizardMove(UINT nID);
    void FitActiveWizardPage();
    void RedrawStandardButtons(BOOL bBackOnly);

    // --- painting ---
    BOOL OnFillThemedBackground(CDC* pDC, CRect rect);
    void DrawPageFrameLine(CDC* pDC);
    void DrawWizardSeparator(CDC* pDC);
    void DrawBand(CDC* pDC);
    // The line under the band in the kind the theme chose (CZUVIVisualManager::PropSheetSeparator).
    static void DrawBandSeparator(CDC* pDC, const CRect& client, int nBandBottom, int nSeparator);
    void LoadBackImages();
    void SetPagesClipStyles(BOOL bClip);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSysColorChange();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCompositionChanged();
    afx_msg LRESULT OnThemeChanged();
    afx_msg LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUndocumentedNcDraw(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateNavigation(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawButtons(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFitWizardPage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIntroTransition(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBackstageMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateCaption(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bClipChildren = TRUE;
    int m_nLook = LookTabs;
    CZUVIOutlookBar m_wndOutlookBar;
    CZUVIPropSheetPane m_wndPane;
    CZUVIPropSheetTab m_wndTab;
    CZUVITreeCtrl m_wndTree;
    CZUVIListBox m_wndList;
    CFont m_fontNavigation;
    int m_nBarWidth = 100;
    int m_nActivePaneButton = -1;
    CImageList m_Icons;
    BOOL m_bAlphaIcons = FALSE;
    int m_nHeaderHeight = 0;
    BOOL m_bHeaderIsListRow = FALSE;
    int m_nBandHeight = 0;
    BOOL m_bHeaderInBand = FALSE;
    BOOL m_bWasMaximized = FALSE;
    BOOL m_bDrawPageFrame = FALSE;
    std::unique_ptr<CZUVIPropSheetBtn> m_pBackButton;
    CZUVIToolBarImages m_BackImages;
    CZUVIToolBarImages m_BackImages8;
    BOOL m_bGlassOn = FALSE;
    BOOL m_bGlassOption = TRUE;
    BOOL m_bBackByTextMetric = TRUE;
    BOOL m_bIsInitialized = FALSE;
    CSize m_sizeLastClient;
    CSize m_sizeInitialClient;
    CRect m_rectWizardPage;  // where the platform put the wizard's pages, before band and header
    BOOL m_bInLayout = FALSE;
    BOOL m_bBackstageMode = FALSE;
    int m_nPendingTransitionPage = -1;
    CList<CZUVIPropSheetCategory*, CZUVIPropSheetCategory*> m_lstCategories;
    BOOL m_bSelectingTree = FALSE;
    CZUVIDlgImpl m_Impl;
    CStringArray m_arGroupCaptions;
    CArray<int, int> m_arGroupStarts;
    CList<UINT, UINT> m_lstThemeExcludedIds;
};
