#pragma once
// The tab window base: an ordered list of tabs, each a label with an optional icon, image and
// colours paired with a page window. It owns the tab list and every operation on it, the
// notifications to the parent, detaching a tab into a floating pane, the tab state of a saved
// layout, and the shared mouse, renaming, tooltip, drop-target and accessibility handling. It draws
// and lays out nothing itself: the concrete tab window does.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcImageList.h"
#include "platform/mfc/MfcOleData.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <memory>
#include <vector>

class CToolTipCtrl;
class CZUVIControlBar;
class CZUVIBaseTabWnd;
class CZUVIEdit;
class CZUVIMDIFrameWnd;
class CZUVIMiniFrameWnd;
class CZUVIBaseTabbedBar;

// What every set of tabs answers, so that code that only needs tabs works with any of them. Indexes
// count from 0; -1 passed means the active tab, -1 returned means none.
class CZUVIBaseTabImpl
{
public:
    virtual ~CZUVIBaseTabImpl() = default;

    virtual int GetTabsNum() const = 0;
    virtual BOOL IsNewTabEnabled() const = 0;
    // The object given with the new-tab pseudo-tab (SetExtraTab), which keeps that tab at the end
    // of the row; null when there is none.
    virtual CObject* GetExtraTabObject() const = 0;
    virtual BOOL IsNewTab(int nTab) const = 0;
    virtual int GetActiveTab() const = 0;
    // FALSE when the index is bad or the change was vetoed.
    virtual BOOL SetActiveTab(int nTab) = 0;
    // The page window of the active tab; null without one.
    virtual CWnd* GetActiveWnd() const = 0;
    virtual BOOL IsActiveTabGroup() const = 0;
    // The window as stored: a docking wrapper stays a wrapper.
    virtual CWnd* GetTabWndNoWrapper(int nTab) const = 0;
    // FALSE and an empty rectangle for a hidden tab.
    virtual BOOL GetTabRect(int nTab, CRect& rect) const = 0;
    // FALSE for a bad index; an icon-only tab reads as empty.
    virtual BOOL GetTabLabel(int nTab, CString& label) const = 0;
    virtual BOOL SetTabLabel(int nTab, const CString& label) = 0;
    // The image index, -1 for none.
    virtual UINT GetTabIcon(int nTab) const = 0;
    virtual BOOL SetTabIcon(int nTab, UINT uiIcon) = 0;
    // -1 for none.
    virtual COLORREF GetTabBkColor(int nTab) const = 0;
    virtual BOOL SetTabBkColor(int nTab, COLORREF color = COLORREF(-1)) = 0;
    virtual COLORREF GetTabTextColor(int nTab) const = 0;
    virtual BOOL SetTabTextColor(int nTab, COLORREF color = COLORREF(-1)) = 0;
    virtual BOOL IsAutoColor() const = 0;
    virtual const std::vector<COLORREF>& GetAutoColors() const = 0;
    virtual void EnableAutoColor(BOOL bEnable = TRUE) = 0;
    virtual void SetAutoColors(const std::vector<COLORREF>& colors) = 0;
    virtual int GetTabBorderSize() const = 0;
    virtual void SetTabBorderSize(int nSize, BOOL bRepaint = TRUE) = 0;
    virtual BOOL IsTabReorderEnabled() const = 0;
    virtual void EnableTabReorder(BOOL bEnable) = 0;
    virtual void AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = UINT(-1), BOOL bDetachable = TRUE) = 0;
    virtual BOOL RemoveTab(int nTab, BOOL bRecalcLayout = TRUE) = 0;
    virtual int GetTabsHeight() const = 0;
    // The tab whose window, or whose wrapped window, has the handle; -1 when none.
    virtual int GetTabFromHwnd(HWND hWnd) const = 0;
    // Takes the images of a list the caller keeps; FALSE when the handle is not an image list.
    virtual BOOL SetImageList(HIMAGELIST hImageList) = 0;
    virtual BOOL ClearImageList() = 0;
    virtual BOOL EnsureVisible(int nTab) = 0;
    virtual BOOL HasActiveFilesButton() const = 0;
    virtual void SetActiveTabGroup(BOOL bActive) = 0;
    virtual void SetTabAnimationInterval(int nMilliseconds) = 0;
    virtual BOOL StartTabAnimation(int nTab, BOOL bRedraw = TRUE) = 0;
    virtual void StopTabAnimation(int nTab, BOOL bRedraw = TRUE) = 0;
    virtual BOOL IsTabAnimated(int nTab) const = 0;
    virtual CZUVIToolBarImages* GetTabImages() = 0;
    virtual int GetTabImageCount() = 0;

    // Room kept free at the end of the strip; 0 when none.
    virtual int GetTabsReservedWidth() const { return 0; }
};

// One tab of a tab window; created, owned and deleted by it.
class CZUVITabInfo : public CObject
{
public:
    CZUVITabInfo(CWnd* pWnd, const CString& label, UINT uiIcon, UINT uiId = 0, BOOL bDetachable = FALSE)
        : m_strText(label), m_uiIcon(uiIcon), m_pWnd(pWnd), m_uiId(uiId), m_bDetachable(bDetachable)
    {
    }
    ~CZUVITabInfo() override;
    CZUVITabInfo(const CZUVITabInfo&) = delete;
    CZUVITabInfo& operator=(const CZUVITabInfo&) = delete;

    // Destroys both icon handles.
    void ClearIcons();

    CString m_strText;
    UINT m_uiIcon;
    HICON m_hIcon = nullptr;       // a copy, destroyed with the record
    HICON m_hAlphaIcon = nullptr;  // made once while the theme recolours images
    CRect m_rect;
    BOOL m_bVisible = TRUE;
    CWnd* m_pWnd;
    BOOL m_bIsListView = FALSE;
    int m_nFullWidth = 0;
    UINT m_uiId;
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrBack = COLORREF(-1);
    BOOL m_bIconOnly = FALSE;
    BOOL m_bAlwaysShowToolTip = FALSE;
    BOOL m_bDetachable;
    BOOL m_bIsNewTab = FALSE;
    CRect m_rectClose;
    BOOL m_bCloseHot = FALSE;
    BOOL m_bClosePressed = FALSE;
    BOOL m_bSelected = FALSE;
    int m_nAnimationFrame = -1;
};

// A tab as the saved layout recorded it, applied once the panes of the layout exist.
struct CZUVIRestoredTabInfo
{
    CString m_strText;
    BOOL m_bVisible = TRUE;
    int m_nControlID = 0;
    BOOL m_bDetachable = TRUE;
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrBack = COLORREF(-1);
};

// A tab window's record of a saved layout as read, before the window takes it.
struct CZUVIRestoredTabs
{
    std::vector<CZUVIRestoredTabInfo> tabs;
    int nActiveTab = 0;
    int nLocation = 1;
};

// The OLE drop target of a tab window: toolbar buttons dragged during customization go to the owner,
// any other drag over the strip activates the tab under the cursor.
class CZUVITabDropTarget : public COleDropTarget
{
public:
    BOOL Register(CZUVIBaseTabWnd* pOwner);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

private:
    CZUVIBaseTabWnd* m_pOwner = nullptr;
};

// What a parent fills in answer to RUVO_ON_GET_TAB_TOOLTIP.
struct CZUVITabToolTipInfo
{
    CString m_strText;
    CZUVIBaseTabWnd* m_pTabWnd = nullptr;
    int m_nTabIndex = -1;
};

class CZUVIBaseTabWnd : public CZUVIWnd, public CZUVIBaseTabImpl
{
    DECLARE_DYNAMIC(CZUVIBaseTabWnd)
public:
    enum Location
    {
        LOCATION_BOTTOM = 0,
        LOCATION_TOP = 1
    };

    CZUVIBaseTabWnd();
    ~CZUVIBaseTabWnd() override;

    // --- the tab interface ---
    int GetTabsNum() const override { return int(m_arTabs.size()); }
    BOOL IsNewTabEnabled() const override { return FALSE; }
    CObject* GetExtraTabObject() const override { return nullptr; }
    BOOL IsNewTab(int nTab) const override;
    int GetActiveTab() const override { return m_iActiveTab; }
    CWnd* GetActiveWnd() const override;
    BOOL IsActiveTabGroup() const override { return FALSE; }
    CWnd* GetTabWndNoWrapper(int nTab) const override;
    BOOL GetTabRect(int nTab, CRect& rect) const override;
    BOOL GetTabLabel(int nTab, CString& label) const override;
    BOOL SetTabLabel(int nTab, const CString& label) override;
    UINT GetTabIcon(int nTab) const override;
    BOOL SetTabIcon(int nTab, UINT uiIcon) override;
    COLORREF GetTabBkColor(int nTab) const override;
    BOOL SetTabBkColor(int nTab, COLORREF color = COLORREF(-1)) override;
    COLORREF GetTabTextColor(int nTab) const override;
    BOOL SetTabTextColor(int nTab, COLORREF color = COLORREF(-1)) override;
    BOOL IsAutoColor() const override { return m_bIsAutoColor; }
    const std::vector<COLORREF>& GetAutoColors() const override { return m_arAutoColors; }
    void EnableAutoColor(BOOL bEnable = TRUE) override;
    void SetAutoColors(const std::vector<COLORREF>& colors) override;
    int GetTabBorderSize() const override;
    void SetTabBorderSize(int nSize, BOOL bRepaint = TRUE) override;
    BOOL IsTabReorderEnabled() const override { return m_bEnableSwap; }
    void EnableTabReorder(BOOL bEnable) override { m_bEnableSwap = bEnable; }
    void AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = UINT(-1), BOOL bDetachable = TRUE) override;
    BOOL RemoveTab(int nTab, BOOL bRecalcLayout = TRUE) override;
    int GetTabsHeight() const override { return m_nTabsHeight; }
    int GetTabFromHwnd(HWND hWnd) const override;
    BOOL SetImageList(HIMAGELIST hImageList) override;
    BOOL ClearImageList() override;
    BOOL EnsureVisible(int) override { return FALSE; }
    BOOL HasActiveFilesButton() const override { return FALSE; }
    void SetActiveTabGroup(BOOL) override {}
    void SetTabAnimationInterval(int) override {}
    BOOL StartTabAnimation(int, BOOL = TRUE) override { return FALSE; }
    void StopTabAnimation(int, BOOL = TRUE) override {}
    BOOL IsTabAnimated(int) const override { return FALSE; }
    CZUVIToolBarImages* GetTabImages() override;
    int GetTabImageCount() override;

    // --- the tab window's own operations, in the order of its table ---
    virtual BOOL IsPtInTabArea(CPoint point) const = 0;
    virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const = 0;
    // Loads the tab images from an SVG image list or a bitmap strip resource.
    virtual BOOL SetImageListFromResource(UINT uiID, int cx = 15, COLORREF clrTransp = RGB(255, 0, 255));
    virtual void RecalcTabsHeight();
    virtual void GetTabsRect(CRect& rect) const = 0;
    virtual void RecalcLayout() = 0;
    // -1 when the window's control id is -1; else the new tab's index.
    virtual int AddTabFromResource(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId = UINT(-1),
                                   BOOL bDetachable = TRUE);
    virtual int InsertTabFromResource(CWnd* pNewWnd, UINT uiResTabLabel, int nInsertAt, UINT uiImageId = UINT(-1),
                                      BOOL bDetachable = TRUE);
    virtual void InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId = UINT(-1),
                           BOOL bDetachable = TRUE);
    virtual void RemoveAllTabs();
    // Takes a tab (-1: the active one) out into a floating pane through its tabbed pane; dock
    // method 1 by a mouse drag, 2 by a double click.
    virtual BOOL DetachTab(int nDockMethod, int nTab = -1, BOOL bHide = FALSE);
    virtual int GetVisibleTabsNum() const;
    virtual BOOL ShowTab(int nTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE, BOOL bActivate = FALSE);
    // The tab's window; a docking wrapper answers the window it wraps.
    virtual CWnd* GetTabWnd(int nTab) const;
    // FALSE and an empty rectangle for a hidden tab or a bad index.
    virtual BOOL GetTabCloseButton(int nTab, CRect& rect, BOOL& bHot, BOOL& bPressed) const;
    virtual BOOL IsTabIconOnly(int nTab) const;
    virtual BOOL SetTabIconOnly(int nTab, BOOL bIconOnly = TRUE, BOOL bAlwaysShowToolTip = FALSE,
                                BOOL bRecalcLayout = TRUE);
    virtual BOOL SetTabHicon(int nTab, HICON hIcon);
    virtual HICON GetTabHicon(int nTab) const;
    virtual int GetTabFullWidth(int nTab) const;
    virtual void SetExtraTab(CObject*) {}
    virtual BOOL IsTabDetachable(int nTab) const;
    virtual BOOL EnableTabDetach(int nTab, BOOL bEnable);
    virtual BOOL StartRenameTab(int nTab);
    virtual BOOL EndRenameTab();
    // TRUE by default; a derived window may refuse the new label.
    virtual BOOL OnRenameTab(int, CString&) { return TRUE; }
    virtual void EnableInPlaceEdit(BOOL bEnable) = 0;
    virtual void AdjustTabTextRect(CRect& rect) = 0;
    virtual int GetTabFromPoint(CPoint point) const;
    virtual int GetTabByID(int nID) const;
    virtual void SetActiveTabColor(COLORREF color);
    virtual void SetActiveTabTextColor(COLORREF color);
    // -1 (unset) answers the system window and window-text colours.
    virtual COLORREF GetActiveTabColor() const;
    virtual COLORREF GetActiveTabTextColor() const;
    virtual CSize GetImageSize() const { return m_sizeImage; }
    virtual CImageList* GetImageList() const;
    virtual BOOL HasTabImage(int nTab) const;
    // The window under a point of the strip that has no tab; null when a tab is there.
    virtual CWnd* HitTestEmptyStrip(CPoint point) = 0;
    virtual void ApplyRestoredTabInfo(BOOL bReorder = FALSE);
    // The first visible tab at or after nFromTab, wrapping once to the start; null and -1 when none.
    virtual CWnd* GetFirstVisibleTabFrom(int nFromTab, int& nTab) const;
    virtual CWnd* GetFirstVisibleTab(int& nTab) const;
    virtual CWnd* GetLastVisibleTab(int& nTab) const;
    virtual void SwapTabs(int nFirst, int nSecond);
    // nTo -1 means the end.
    virtual void MoveTab(int nSource, int nDest);
    virtual CSize GetMaxWindowSize() const;
    virtual void ResetHotState() {}
    virtual void FireChangeActiveTab(int nNewTab);
    // Non-zero from a receiver vetoes the change.
    virtual BOOL FireChangingActiveTab(int nNewTab);
    // TRUE when a receiver handled the request.
    virtual BOOL FireNewTab();
    virtual void FireChangeTabSelection();
    // Closes a tab's window as its close button asks.
    virtual void CloseTabWnd(CWnd* pTabWnd);
    // Whether an active MDI tab group fills its strip with the highlight colour.
    virtual BOOL IsMDIGroupHighlightActive() const { return FALSE; }
    virtual void SetLocation(int location);
    virtual BOOL IsTabVisible(int nTab) const;
    // The look, chosen by the concrete tab window.
    virtual BOOL IsStyleFlat() const { return FALSE; }
    // Close buttons on the tabs: on the active tab only; on some tab at all (the active one or every).
    virtual BOOL IsActiveTabCloseButton() const { return FALSE; }
    virtual BOOL HasTabCloseButtons() const { return FALSE; }
    virtual BOOL IsStyle4() const { return FALSE; }
    virtual BOOL IsStyle3() const { return FALSE; }
    virtual BOOL IsStyle5() const { return FALSE; }
    virtual BOOL IsStyle6or7() const { return FALSE; }
    virtual BOOL IsStyle8() const { return FALSE; }
    virtual BOOL IsStyle9() const { return FALSE; }
    virtual BOOL IsStyle10() const { return FALSE; }
    // Whether the theme frames the area of the pages.
    virtual BOOL IsDrawFrame() const { return FALSE; }
    virtual BOOL IsInPlaceEdit() const { return m_bIsInPlaceEdit; }
    virtual int GetFirstShownTab() const { return -1; }
    virtual BOOL CanActivateOnClick() const { return TRUE; }
    // The strip is hidden while fewer than two tabs are visible.
    virtual BOOL IsHideSingleTab() const { return m_bHideSingleTab; }
    virtual void HideSingleTab(BOOL bHide = TRUE);
    virtual BOOL HasColoredTabs() const;
    // The MDI client area for a tab group of it; null otherwise.
    virtual CWnd* GetMDIClientArea() const { return nullptr; }
    virtual void UpdateTabButtons(int) {}
    virtual BOOL DrawTabImage(CDC* pDC, int nTab, const CRect& rect, int nImage);
    virtual BOOL OnDrop(COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
    virtual DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
    virtual void OnDragLeave() {}
    virtual DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
    virtual void CleanUp();
    // -1 names the active tab.
    virtual int GetTabIndex(int nTab) const { return nTab == -1 ? m_iActiveTab : nTab; }
    // The window to store for a tab: the window itself, or a docking wrapper around it.
    virtual CWnd* CreateWrapper(CWnd* pWndToWrap, LPCTSTR lpszTabLabel, BOOL bDetachable);
    virtual void RebuildAutoColors();
    virtual BOOL IsActivateOnMouseUp() const { return m_bActivateOnMouseUp; }
    // The index of the n-th visible tab, counting from 1; -1 when none.
    virtual int GetTabIndexByNumber(int nNumber) const;
    virtual BOOL GetAccTabInfo(int nTab);
    virtual CFont* GetTabFont();
    virtual int GetTextHeight(int& nMargin);
    virtual void OnActivateTabPage(int) {}
    virtual int GetFirstTabToShow() const;

    // --- plain settings ---
    void SetWrapOption(BOOL bWrap) { m_bIsWrap = bWrap; }
    BOOL IsWrapOption() const { return m_bIsWrap; }
    void EnableHotTracking(BOOL bEnable) { m_bHighLightTabs = bEnable; }
    void EnableActivateOnRightClick(BOOL bEnable = TRUE) { m_bActivateTabOnRightClick = bEnable; }
    BOOL IsActivateOnRightClick() const { return m_bActivateTabOnRightClick; }
    int GetLocation() const { return m_location; }
    void EnableAutoDestroy(BOOL bEnable = TRUE) { m_bAutoDestroyWindow = bEnable; }
    BOOL IsAutoDestroy() const { return m_bAutoDestroyWindow; }
    void SetHideInactiveWindow(BOOL bHide) { m_bHideInactiveWnd = bHide; }
    BOOL IsHideInactiveWindow() const { return m_bHideInactiveWnd; }
    void SetActivateOnMouseUp(BOOL bEnable = TRUE) { m_bActivateOnMouseUp = bEnable; }
    void SetNoViewActivation(BOOL bNo = TRUE) { m_bNoViewActivation = bNo; }
    void SetSingleTabLock(BOOL bLock = TRUE) { m_bSingleTabLock = bLock; }
    void SetStayHidden(BOOL bStay = TRUE) { m_bStayHidden = bStay; }
    BOOL IsLabelsUpperCase() const { return m_bLabelsUpperCase; }
    void SetLabelsUpperCase(BOOL bUpperCase) { m_bLabelsUpperCase = bUpperCase; }
    BOOL IsLargeFont() const { return m_bLargeFont; }
    void SetLargeFont(BOOL bLarge = TRUE);
    BOOL IsDrawNoPrefix() const { return m_bDrawNoPrefix; }
    void SetDrawNoPrefix(BOOL bNoPrefix, BOOL bRedraw = TRUE);
    void SetWrapperClass(CRuntimeClass* pClass) { m_pWrapperClass = pClass; }
    BOOL IsToolTipByCallback() const { return m_bToolTipByCallback; }
    virtual void SetToolTipByCallback(BOOL bOn) { m_bToolTipByCallback = bOn; }
    void SetScaleImages(BOOL bScale) { m_bScaleImages = bScale; }
    BOOL IsMDITabGroup() const { return m_bIsMDITab; }
    void SetMDITabGroup(BOOL bMDI) { m_bIsMDITab = bMDI; }
    void EnableCloseOnMiddleClick(BOOL bEnable = TRUE) { m_bCloseOnMiddleClick = bEnable; }
    void SetIndicator(BOOL bIndicator) { m_bIndicator = bIndicator; }
    BOOL IsIndicator() const { return m_bIndicator; }
    void SetImagesOff(BOOL bOff) { m_bImagesOff = bOff; }
    int GetTabID(int nTab) const;
    // Clears the image lists, forgets an external list and empties the icon cache.
    void ResetImageList();
    // Position j gets the record that was at order[j]; FALSE unless one entry per record.
    BOOL SetTabsOrder(const std::vector<int>& order);
    const std::vector<int>& GetDisplayOrder() const { return m_arTabIndices; }
    void SetDisplayOrder(const std::vector<int>& order) { m_arTabIndices = order; }
    int GetDrawnTab() const { return m_iCurTab; }
    int GetHighlightedTab() const { return m_iHighlighted; }
    int GetPressedTab() const { return m_iPressed; }
    BOOL IsDragging() const { return m_bReadyToDetach; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    CToolTipCtrl* GetCloseToolTip() const { return m_pToolTipClose; }
    CEdit* GetRenameEdit() const;
    int GetRenamedTab() const { return m_iEditedTab; }

    // --- multiple selection (Ctrl and Shift clicks) ---
    void EnableMultipleSelection(BOOL bEnable = TRUE);
    BOOL IsMultipleSelectionEnabled() const { return m_bMultipleSelection; }
    BOOL IsTabSelected(int nTab) const;
    int GetSelectedTabs(std::vector<int>& tabs) const;
    int GetSelectedTabsNum() const;
    // How many records were cleared.
    int ClearTabSelection();
    BOOL SelectTabRange(int nTab);
    BOOL ToggleTabSelection(int nTab, BOOL bRedraw = TRUE);

    // The tab state of a saved layout: read into the restored list, applied later.
    void Serialize(CArchive& ar) override;
    // The loading half in two steps, for a reader that takes nothing until the whole layout read.
    static void ReadRestoredTabs(CArchive& ar, CZUVIRestoredTabs& restored);
    void TakeRestoredTabs(CZUVIRestoredTabs&& restored);
    const std::vector<CZUVIRestoredTabInfo>& GetRestoredTabs() const { return m_restoredTabs; }
    int GetRestoredActiveTab() const { return m_nRestoredActiveTab; }
    int GetRestoredLocation() const { return m_nRestoredLocation; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Used by the themes.
    // Padding around a tab's image, before DPI scaling.
    int GetImagePadding() const { return m_nImagePadding; }
    // In a dialog that keeps the system's button colours rather than the theme's.
    BOOL IsDialogControl() const { return m_bIsDlgControl; }
    void SetDialogControl(BOOL bDialog) { m_bIsDlgControl = bDialog; }
    // Whether this MDI tab group is the active one.
    BOOL GetActiveGroupFlag() const { return IsActiveTabGroup(); }
    // Styles 8 and 10 shape their tabs themselves: the themes draw no tab outline for them.
    BOOL HasSpecialTabShape() const { return IsStyle8() || IsStyle10(); }
    // The strip's rectangle.
    virtual void GetTabWndRect(CRect& rect) const { rect = m_rectTabsArea; }

    // Accessibility of the strip: its tabs and, last, the active page.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL PrepareAccChildData(int nChildId) override;

protected:
    CZUVITabInfo* TabAt(int nTab) const;
    // The MDI frame of an MDI tab group; null for other tab windows.
    CZUVIMDIFrameWnd* MDIFrameOfGroup() const;
    // The tab to activate when a tab goes: the first visible at or after it, else the nearest before.
    int ActivationCandidateAfterHiding(int nTab) const;
    // Sends a notification to the parent and, when different, to the top-level frame; the first
    // non-zero answer when bStopOnAnswer.
    LRESULT SendToParentAndFrame(UINT message, WPARAM wParam, LPARAM lParam, BOOL bStopOnAnswer) const;
    // The tab order used by the layout: the display order when complete, else 0..n-1.
    std::vector<int> LayoutOrder() const;
    void RegisterTabTools(const CZUVITabInfo& tab);
    void RemoveTabTools(const CZUVITabInfo& tab);
    void SetTabToolRect(const CZUVITabInfo& tab, const CRect& rect);
    void SetCloseToolRect(const CZUVITabInfo& tab, const CRect& rect);
    void RedrawTab(int nTab);
    // Activates through the interface and tells the parent unless the activation did already.
    BOOL ActivateAndNotify(int nTab);
    // Activation by the user (mouse, keyboard, menu); TRUE when the tab became active.
    BOOL ActivateByUser(int nTab, BOOL bByClick);
    void CancelRename();
    BOOL IsMultipleSelectionAvailable() const;
    BOOL AreSelectionConditionsMet() const;
    void StartTabDrag();
    // The tab whose window has the control id; -1 when none.
    int TabFromControlId(int nControlId) const;
    void AttachRestoredPane(int nControlId);
    void HandOverToDetachedFrame(CZUVIMiniFrameWnd* pFrame, int nDockingMode);
    static void DragDetachedFrame(CZUVIMiniFrameWnd* pFrame, int nDockingMode);
    HWND DissolveIntoSingleTab(CZUVIBaseTabbedBar* pTabbed);
    void DragTabTo(CPoint point);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    BOOL m_bIsWrap = FALSE;
    BOOL m_bHighLightTabs = FALSE;
    BOOL m_bActivateTabOnRightClick = FALSE;
    int m_location = LOCATION_BOTTOM;
    std::vector<std::unique_ptr<CZUVITabInfo>> m_arTabs;
    std::vector<int> m_arTabIndices;
    int m_iActiveTab = -1;
    int m_iTabBeforeDrag = -1;
    BOOL m_bScaleImages = FALSE;
    CImageList m_Images;
    HIMAGELIST m_hImageList = nullptr;
    CImageList m_ImagesRecolored;
    CSize m_sizeImage{0, 0};
    CToolTipCtrl* m_pToolTip = nullptr;
    CToolTipCtrl* m_pToolTipClose = nullptr;
    BOOL m_bToolTipByCallback = FALSE;
    int m_iCurTab = -1;
    UINT m_nNextTabID = 1;
    int m_nTabBorderSize = 2;
    int m_nTabsHeight = 0;
    BOOL m_bAutoDestroyWindow = FALSE;
    BOOL m_bHideInactiveWnd = TRUE;
    BOOL m_bMultipleSelection = FALSE;
    BOOL m_bQuietActivation = FALSE;
    int m_iHighlighted = -1;
    int m_iPressed = -1;
    BOOL m_bActivateOnMouseUp = FALSE;
    BOOL m_bEnableSwap = TRUE;
    BOOL m_bNoViewActivation = FALSE;
    BOOL m_bHideSingleTab = FALSE;
    BOOL m_bSingleTabLock = FALSE;
    COLORREF m_clrActiveTabBk = COLORREF(-1);
    COLORREF m_clrActiveTabFg = COLORREF(-1);
    CBrush m_brActiveTab;
    CFont m_fntTabs;
    CFont m_fntTabsBold;
    HFONT m_hFontCustom = nullptr;
    BOOL m_bLargeFont = FALSE;
    BOOL m_bDrawNoPrefix = FALSE;
    BOOL m_bLabelsUpperCase = FALSE;
    BOOL m_bIndicator = FALSE;
    BOOL m_bIsMDITab = FALSE;
    BOOL m_bCloseOnMiddleClick = TRUE;
    BOOL m_bStayHidden = FALSE;
    CZUVIToolBarImages m_TabImages;
    BOOL m_bImagesOff = FALSE;
    BOOL m_bRemovingNewTab = FALSE;
    int m_iEditedTab = -1;
    CZUVIEdit* m_pInPlaceEdit = nullptr;
    BOOL m_bIsInPlaceEdit = FALSE;
    BOOL m_bReadyToDetach = FALSE;
    CPoint m_ptStartDrag;
    int m_nOffsetFromTabLeft = 0;
    BOOL m_bSetCursor = FALSE;
    std::vector<CZUVIRestoredTabInfo> m_restoredTabs;
    int m_nRestoredActiveTab = 0;
    int m_nRestoredLocation = 1;
    CRuntimeClass* m_pWrapperClass = nullptr;
    CZUVITabDropTarget m_DropTarget;
    std::vector<COLORREF> m_arAutoColors;
    BOOL m_bIsAutoColor = FALSE;
    BOOL m_bIsDefaultAutoColor = TRUE;
    int m_iPrevActiveTab = -1;
    BOOL m_bChangeFired = FALSE;
    BOOL m_bActivatedByClick = FALSE;
    BOOL m_bWindowMovedDuringClick = FALSE;
    BOOL m_bUserActivation = FALSE;

    CRect m_rectTabsArea;
    int m_nImagePadding = 4;
    BOOL m_bIsDlgControl = FALSE;
};
