#pragma once
// The MDI client window of a library MDI frame. It shows the MDI children classically, on one row
// of tabs beside the client (MDI tabs), or in tab groups that share the client side by side or one
// above the other; it moves tabs between groups and frames when they are dragged, and saves and
// restores which documents were open in which presentation.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcImageList.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <map>
#include <memory>
#include <vector>

class CArchive;
class CZUVIMDIChildDragWnd;
class CZUVIMDIChildWnd;
class CZUVIMDIFrameWnd;
class CZUVIRibbonCaptionMDITabs;
class CZUVISDPlaceMarkerWnd;

// How the tab windows of the MDI tabs and tab groups look and behave; applied to every tab window
// the client area creates. The values keep this order: saved states number them so.
struct MDITabSettings
{
    MDITabSettings();

    int m_nTabLocation = 1;  // CZUVIBaseTabWnd::Location
    int m_nTabStyle = 3;     // CZUVITabWnd::Style
    int m_nCloseButtonMode = 0;
    BOOL m_bDocumentIcons = FALSE;
    BOOL m_bCreationFlag = TRUE;  // the tab window's close button on the strip
    BOOL m_bTabTooltips = FALSE;
    BOOL m_bAutoColor = FALSE;
    BOOL m_bDocumentsButton = FALSE;
    int m_nDocumentsButtonOption = 0;
    int m_nTabInterfaceOption = 1;
    int m_nBorderSize = 2;  // the theme's MDI-tab border size; -1 stands for 2
    int m_nDisplayOption = 1;
    BOOL m_bCloseButtonOnActiveTab = FALSE;
    BOOL m_bReuseGroupWindows = FALSE;
    int m_nDisplayOption2 = 1;
    int m_nTabHeightOption = 0;
    BOOL m_bTabMultiSelection = FALSE;
    int m_nTabOption18 = 0;
    int m_nTabOption19 = 1;
};

class CZUVIMainClientAreaWnd : public TZUVIInternalScrollBarWrapperWnd<CWnd>
{
    DECLARE_DYNAMIC(CZUVIMainClientAreaWnd)

public:
    // How several tab groups share the client.
    enum Arrangement
    {
        ArrangementUndecided = 0,
        ArrangementVertical = 1,    // side by side
        ArrangementHorizontal = 2,  // one above the other
    };
    // Bits of GetTabGroupMenuFlags.
    enum GroupAction : DWORD
    {
        GroupActionNewVertical = 1,
        GroupActionNewHorizontal = 2,
        GroupActionMovePrevious = 4,
        GroupActionMoveNext = 8,
        GroupActionTabbedDocument = 16,
    };

    // Posted to the client to bring the tabs in line once the current message is done.
    static constexpr UINT UpdateTabsMessage = 0x0465;

    CZUVIMainClientAreaWnd();
    ~CZUVIMainClientAreaWnd() override;

    // --- presentations and tab groups ---
    void EnableMDITabs(BOOL bEnable, const MDITabSettings& settings);
    void EnableMDITabbedGroups(BOOL bEnable, const MDITabSettings& settings);
    // The ribbon's caption shows the documents as tabs: the client's own tabs and groups go off while
    // they are attached. Null only forgets them.
    void AttachRibbonCaptionTabs(CZUVIRibbonCaptionMDITabs* pTabs);
    CZUVIRibbonCaptionMDITabs* GetRibbonCaptionTabs() const { return m_pRibbonCaptionTabs; }
    // Brings the tabs in line with the children (the groups while they are on).
    void UpdateMDITabs(BOOL bEnsureActiveVisible);
    void UpdateTabGroups(BOOL bEnsureActiveVisible);
    void SetActiveMDIChildTab(HWND hWndChild);
    // GroupAction bits that apply to the group of the active child.
    DWORD GetTabGroupMenuFlags() const;
    // WM_CLOSE to every child of the group (last tab first), or to every MDI child without one.
    void CloseAllMDIChildren(CZUVITabWnd* pGroup);
    CZUVITabWnd* FindTabGroupFromPoint(CPoint ptScreen) const;
    // Creates the given tab window object, or a new (or parked) one; null on failure.
    virtual CZUVITabWnd* CreateTabGroupWindow(CZUVITabWnd* pTabWnd = nullptr);
    // The child that WM_MDINEXT activates next.
    CWnd* GetNextMDIChildToActivate(BOOL bBackwards) const;
    // The child on the tab that follows the child's tab, the groups taken in their order: the
    // taskbar lists the children's entries in that order. Null for the last tab or a child without one.
    CZUVIMDIChildWnd* GetNextChildInTabOrder(const CWnd* pChild) const;

    BOOL AreMDITabs() const { return m_bMDITabs; }
    BOOL IsMDITabbedGroup() const { return m_bTabGroups; }
    BOOL AreTabsShown() const { return m_bTabsShown; }
    // Documents' icons stand on their tabs.
    BOOL AreTabIconsShown() const { return m_settings.m_bDocumentIcons; }
    CZUVITabWnd& GetMDITabs() { return m_wndTabs; }
    const std::vector<CZUVITabWnd*>& GetTabGroups() const { return m_groups; }
    int GetArrangement() const { return m_nArrangement; }
    const MDITabSettings& GetMDITabSettings() const { return m_settings; }
    BOOL IsActiveFrame() const { return m_bActiveFrame; }
    // The child leaves every tab of this client area without being destroyed (a child moving to
    // another frame); an emptied group goes.
    void ForgetChildTabs(HWND hWndChild);
    // The group whose tabs hold the child; null when none.
    CZUVITabWnd* FindTabGroupOfChild(HWND hWndChild) const;

    // --- tab dragging and group splitters ---
    void EnableDetachMDIChildren(BOOL bEnable) { m_bDetachEnabled = bEnable; }
    BOOL IsDetachMDIChildrenEnabled() const { return m_bDetachEnabled; }
    // A tab drag with a drag window is going on somewhere in the process.
    static BOOL IsMDITabDragging();
    // Moves the tab (-1: the active tab, or every selected one) from one group to another.
    BOOL MoveTabToGroup(CZUVITabWnd* pSource, CZUVITabWnd* pTarget, int nTab = -1);
    // A new group beside (bVertical) or below the group over the screen rectangle.
    CZUVITabWnd* SplitTabGroup(CZUVITabWnd* pGroup, CRect rectScreen, BOOL bVertical);
    // Marks the whole client as where dragged tabs of another frame land; FALSE hides the mark.
    void ShowFrameDropTarget(BOOL bShow);
    // The screen rectangle a drop would fill; empty when a drop would do nothing.
    const CRect& GetDropRect() const { return m_rectDrop; }

    // The frame hands the room left for its client: the client lays out its tabs or groups there and
    // answers the window rectangle it takes.
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = 0) override;

    // --- saved state ---
    BOOL LoadMDITabsState(LPCTSTR lpszProfileName, int nFrame, BOOL bWithPlacement);
    // Removes a frame's saved key; FALSE when there was none to remove.
    static BOOL DeleteMDITabsState(LPCTSTR lpszProfileName, int nFrame);
    BOOL SaveMDITabsState(LPCTSTR lpszProfileName, int nFrame, BOOL bWithPlacement);
    void Serialize(CArchive& ar) override;

protected:
    struct TabIcons;
    struct SavedTab;
    struct SavedTabSet;
    struct SavedChild;
    struct SavedState;

    void PreSubclassWindow() override;

    // Tabs and groups
    CZUVIMDIFrameWnd* GetMDIFrame() const;
    BOOL IsActiveChildFramed() const;
    void SetClientEdge(BOOL bEdge);
    void ApplySettings(CZUVITabWnd& tabWnd) const;
    void EndTabGroups();
    TabIcons& IconsOf(const CZUVIBaseTabImpl* pTabs);
    void PrepareIcons(const CZUVITabWnd& tabWnd);
    // The image index of the child's icon in the tab window's list; -1 without icons.
    int TabImageOf(CZUVIBaseTabImpl& tabs, CWnd* pChild);
    void ClearIcons(CZUVIBaseTabImpl& tabs);
    // The tabs that show the children outside the groups: the ribbon caption's, else the main tab
    // window while it is shown; null when none.
    CZUVIBaseTabImpl* MainTabs();
    void AddMainTab(CZUVIBaseTabImpl& tabs, CWnd* pChild, const CString& label);
    void LayoutMainTabs(CRect& rect);
    void FitChildrenToMainTabs(CZUVIBaseTabImpl& tabs);
    void AdjustTabGroupsLayout(const CRect& rect);
    void ArrangeGroupChildren(CZUVITabWnd& group);
    void RemoveTabGroup(CZUVITabWnd* pGroup);
    BOOL IsTabGroup(const CWnd* pWnd) const;
    int GroupIndex(const CZUVITabWnd* pGroup) const;
    CZUVITabWnd* ActiveMarkedGroup() const;
    void MarkActiveGroup(CZUVITabWnd* pGroup);
    BOOL UpdateActiveFrameFlag();
    BOOL AddChildToGroup(CWnd* pChild, BOOL bFocusInside);
    void OnChildDestroying(HWND hWndChild);
    void ClosePresentationGroups();
    void RestoreChildFrames();

    // Dragging
    CZUVIMDIChildDragWnd* DragWnd() const;
    CZUVISDPlaceMarkerWnd* DropMarker() const;
    void DestroyDragWnd();
    CZUVITabWnd* GroupFromParam(WPARAM wParam) const;
    void StartDragWindow(CZUVITabWnd& source);
    // A rectangle (screen) shows the marker there; none destroys it.
    void ShowDropMarker(const CRect* pRect);
    void HideDropMarker();
    // The drag step over this client area; TRUE when the point was taken.
    BOOL TrackDragInside(CZUVITabWnd& source, CPoint ptScreen);
    BOOL MoveSelectedTabsToGroup(CZUVITabWnd* pSource, CZUVITabWnd* pTarget, const std::vector<int>& selected);
    BOOL DropOutsideFrame(CZUVIMDIChildDragWnd& dragWnd);
    void DropInsideFrame(CZUVITabWnd* pSource, CPoint ptScreen, const CRect& rectDrop);

    // State
    // A tab set of the tab interface; with its tab window when it has one (the caption's has none).
    void WriteTabSet(CArchive& ar, const CZUVIBaseTabImpl& tabs, CZUVITabWnd* pTabWnd) const;
    void WriteChildren(CArchive& ar) const;
    void WriteDocument(CArchive& ar, CWnd* pChild) const;
    void ApplyState(const SavedState& state);
    // Reopens the set's documents as tabs of the interface; answers how many tabs it holds then.
    int ApplyTabSet(const SavedTabSet& set, CZUVIBaseTabImpl& tabs, CZUVITabWnd* pTabWnd, BOOL bBindToGroup);
    void ApplyChildren(const std::vector<SavedChild>& children);
    static CString DocumentNameOf(CWnd* pWnd, std::unique_ptr<CObject>* ppObject);
    static int PaneIDOf(CWnd* pWnd);
    int SplitterSideOf(const CZUVITabWnd* pTabWnd) const;
    CWnd* ReopenDocument(const CString& strDocument, CObject* pObject, int nPaneID);
    const CRuntimeClass* DocumentObjectClass() const;
    // What a read needs to know of the client area before the bytes: the class extra objects may
    // have, and whether the caption shows the tabs.
    void PrepareRead(SavedState& state) const;
    void CloseAllChildWindows();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg LRESULT OnMDISetMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDIDestroy(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDINext(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDIArrange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateTabsMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDragBounds(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragComplete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabGroupMouseMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMoveTabComplete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCancelTabMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVITabWnd m_wndTabs;
    CZUVIRibbonCaptionMDITabs* m_pRibbonCaptionTabs = nullptr;
    MDITabSettings m_settings;
    BOOL m_bMDITabs = FALSE;
    BOOL m_bTabsShown = FALSE;
    BOOL m_bTabGroups = FALSE;
    int m_nArrangement = ArrangementUndecided;
    int m_nMinGroupSize = 40;
    int m_nNewGroupZone = 40;
    // 1 while a dragged tab would make a group to the right, 0 below.
    int m_nPendingSplit = 1;
    std::vector<CZUVITabWnd*> m_groups;
    std::vector<CZUVITabWnd*> m_parkedGroups;
    std::map<HWND, std::unique_ptr<TabIcons>> m_groupIcons;
    std::unique_ptr<TabIcons> m_pMainIcons;
    BOOL m_bActiveFrame = FALSE;
    BOOL m_bLoading = FALSE;
    BOOL m_bSplitterLayout = FALSE;
    // Closing a child: a group's tab strip changed its height, and the window to activate after.
    BOOL m_bStripHeightChanged = FALSE;
    HWND m_hActivateAfterClose = nullptr;
    BOOL m_bDetachEnabled = FALSE;
    BOOL m_bDetachOnly = FALSE;
    // Both windows delete themselves when destroyed: they are found again by handle.
    HWND m_hDragWnd = nullptr;
    HWND m_hDropMarker = nullptr;
    CRect m_rectDrop;
    CStringList m_lstOpenedDocuments;
};
