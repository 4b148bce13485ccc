/*
 * Declares the item model, the command-state helper and the pane that joins them. The pane holds
 * one reference to each page and group, while a group owns its tasks outright; the pointers back
 * from task to group, and from group to pane and page, own nothing. A page does not list its
 * groups: they stand in one list and name their page, which the pane filters by. The active page
 * is found in two steps, from the history position to a page index and from there to the page.
 */
#pragma once
// A docking pane of task pages: each page holds groups, each group a caption that may collapse it
// (animated) and a list of tasks: command links, labels, separators and hosted child windows. One
// page shows at a time; the pane keeps a bounded back/forward history of visited pages and offers
// it through a navigation toolbar, a tab strip or caption buttons. Layout metrics of -1 take the
// theme's values. A click on a task posts WM_COMMAND with the task's command to the owner window.
//
// The class splits its code by concern: ZUVITasksPane.cpp (the model and creation),
// ZUVITasksPaneInput.cpp (mouse, keyboard, focus, command state, accessibility),
// ZUVITasksPaneLayout.cpp (layout, scrolling, animation), ZUVITasksPanePaint.cpp,
// ZUVITasksPaneNavigation.cpp (history, toolbar, tabs) and ZUVITasksPaneState.cpp.

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/taskspane/ZUVITaskPaneTabWnd.h"
#include "uilib/docking/taskspane/ZUVITasksPaneScrollButton.h"
#include "uilib/docking/taskspane/ZUVITasksPaneToolBar.h"
#include "uilib/drawing/painting/ZUVIAnimationManager.h"

#include <memory>
#include <vector>

class CZUVICaptionMenuButton;
class CZUVITasksPane;
class CZUVITasksPaneGroup;
class CZUVITasksPanePage;

// A row's kind follows from its fields rather than its type: a window handle makes it a hosted
// window, the separator flag a separator, command 0 a label and any other command a link. Rows
// made by AddWindow and AddSeparator also carry command 0, so test for those before asking
// IsLabel.
class CZUVITasksPaneTask : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVITasksPaneTask)
public:
    CZUVITasksPaneTask(CZUVITasksPaneGroup* pGroup, const CString& strName, int nIcon, UINT uiCommandID,
                       DWORD_PTR dwUserData = 0, HWND hwndTask = nullptr, int nWindowHeight = 0);

    BOOL IsLabel() const { return m_uiCommandID == 0; }
    // Labels pass too, since only the enabled and separator flags count; whether the task is
    // visible is not looked at here.
    BOOL CanTakeFocus() const { return m_bEnabled && !m_bIsSeparator; }

    // Points back to the owner: the group destroys its tasks along with itself, so the pointer
    // holds while the task is in the list.
    CZUVITasksPaneGroup* m_pGroup;
    CString m_strName;
    int m_nIcon;
    UINT m_uiCommandID;  // 0 makes the task a static label
    DWORD_PTR m_dwUserData;
    HWND m_hwndTask;  // a hosted window; the application owns it
    CRect m_rect;
    BOOL m_bVisible = TRUE;
    BOOL m_bEnabled = TRUE;
    // Comes from AddWindow; tasks added by AddTask keep the default of 0.
    int m_nWindowHeight;
    int m_nWindowWidth = 0;  // 0 takes the whole task column
    int m_nWindowAlign = 0;  // 0 stretch, 1 left, 2 right, 3 centre
    BOOL m_bIsSeparator = FALSE;
    // COLORREF(-1) is 0xFFFFFFFF, which no RGB() value can equal because its top byte is zero, so
    // it can mark a colour as not set.
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrTextHot = COLORREF(-1);
    BOOL m_bIsBold = FALSE;
};

// Erasing a task from m_lstTasks deletes it at once, whereas the group itself goes only when its
// last reference is released. Pointers to a task must therefore be cleared before the erase,
// whoever else holds the group.
class CZUVITasksPaneGroup : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVITasksPaneGroup)
public:
    CZUVITasksPaneGroup(CZUVITasksPane* pPane, const CString& strName, BOOL bIsSpecial = FALSE);

    // Adds to the group only: no layout follows, so code that calls this on a group directly has
    // to run RecalcPaneLayout on the pane afterwards.
    CZUVITasksPaneTask* AddTask(const CString& strName, int nIcon = -1, UINT uiCommandID = 0, DWORD_PTR dwUserData = 0);
    CZUVITasksPaneTask* AddSeparator();
    // A group without a name has no caption and never collapses.
    BOOL HasCaption() const { return !m_strName.IsEmpty(); }
    int GetTaskCount() const { return int(m_lstTasks.size()); }
    // Null for an index outside 0 to GetTaskCount() - 1.
    CZUVITasksPaneTask* GetTask(int nIndex) const;
    // The task's place in m_lstTasks, found by comparing addresses, or -1; the pointer is never
    // followed.
    int FindTask(const CZUVITasksPaneTask* pTask) const;

    CZUVITasksPane* m_pPane;
    // Null until the pane has a page; AddPage fills it in for the groups that waited.
    CZUVITasksPanePage* m_pPage = nullptr;
    CString m_strName;
    std::vector<std::unique_ptr<CZUVITasksPaneTask>> m_lstTasks;
    BOOL m_bIsBottom = FALSE;
    BOOL m_bIsSpecial;
    CRect m_rect;       // the caption
    CRect m_rectGroup;  // the task area
    // Changed through SetGroupCollapsed, which also runs the layout; setting the flag alone leaves
    // the rectangles as they were.
    BOOL m_bIsCollapsed = FALSE;
    HICON m_hIcon = nullptr;
    // Measured from the icon's bitmaps in AddGroup; stays (0, 0) without an icon or when they
    // cannot be read.
    CSize m_sizeIcon{0, 0};
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrTextHot = COLORREF(-1);
    // Independent of m_bIsCollapsed, so a group hidden and shown again comes back collapsed or
    // expanded as it was.
    BOOL m_bIsShown = TRUE;

    // To accessibility clients the group is a grouping named by its caption, placed over its caption
    // and task area.
    CWnd* GetAccHostWnd() override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
};

// A page holds no groups itself: ActivePageGroups compares each group's m_pPage with the page's
// address, so a page object must not be replaced while groups refer to it.
class CZUVITasksPanePage : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVITasksPanePage)
public:
    CZUVITasksPanePage(const CString& strName, CZUVITasksPane* pPane) : m_strName(strName), m_pPane(pPane) {}
    ~CZUVITasksPanePage() override { m_pPane = nullptr; }

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

    CString m_strName;
    CZUVITasksPane* m_pPane;

private:
    // Shared by FillAccData and get_accState, so that both give clients the same answer about the
    // page.
    long AccState() const;
};

// The command-state update of one group's tasks: its index is the group's place in the pane.
class CZUVITaskCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    // A task has no check or radio mark, so these calls from update handlers are dropped instead
    // of reaching CCmdUI's own versions, which act on a menu or a button window.
    void SetCheck(int) override {}
    void SetRadio(BOOL = TRUE) override {}
    void SetText(LPCTSTR lpszText) override;

    // Has to be set before an update starts: CCmdUI knows nothing of the pane whose task it stands
    // for.
    CZUVITasksPane* m_pTasksPane = nullptr;
};

// The window base must stay first: MFC message maps and runtime classes expect the CCmdTarget part
// at the start of the object. The second base supplies the animation, whose steps come back
// through OnAnimationValueChanged and OnAnimationFinished.
class CZUVITasksPane : public CZUVIDockingControlBar, public CZUVIAnimationManager
{
    DECLARE_DYNCREATE(CZUVITasksPane)
    friend class CZUVITaskCmdUI;

public:
    // Commands of the navigation toolbar and the pages menu, and the ids of the scroll buttons.
    static constexpr UINT CmdBack = 17020;
    static constexpr UINT CmdForward = 17021;
    static constexpr UINT CmdHome = 17022;
    static constexpr UINT CmdClose = 17023;
    static constexpr UINT CmdOtherPages = 17024;
    // Each scroll id serves as the button's child window id and as the key of its
    // ON_UPDATE_COMMAND_UI handler, so the two uses must stay in step.
    static constexpr UINT IdScrollUp = 17341;
    static constexpr UINT IdScrollDown = 17342;
    // Caption buttons of the back, forward and pages menu.
    static constexpr UINT HitBack = 23;
    static constexpr UINT HitForward = 24;
    static constexpr UINT HitPagesMenu = 25;
    static constexpr int HistoryLimit = 10;

    CZUVITasksPane();
    ~CZUVITasksPane() override;

    // --- the model (ZUVITasksPane.cpp) ---
    int AddPage(const CString& strName);
    int GetPagesCount() const { return int(m_lstPages.size()); }
    CZUVITasksPanePage* GetPage(int nPage) const;
    CString GetPageName(int nPage) const;
    int GetPageIndex(const CZUVITasksPanePage* pPage) const;
    CZUVITasksPanePage* GetActivePage() const;
    // The page index stored at the current history position: with a history of 0, 2, 1 and
    // position 1 the active page is 2. Before the first page is added the result is 0, though no
    // such page exists, so GetActivePage can return null.
    int GetActivePageIndex() const { return m_arrHistory[size_t(m_nActivePage)]; }

    // Groups added before the pane has pages belong to its first page.
    CZUVITasksPaneGroup* AddGroup(const CString& strName, BOOL bIsSpecial = FALSE);
    int AddGroup(int nPage, const CString& strName, BOOL bBottomLocation = FALSE, BOOL bIsSpecial = FALSE,
                 HICON hIcon = nullptr);
    // Returns the task's index within its group, or -1 for an unknown group. A command of 0 adds a
    // label.
    int AddTask(int nGroup, const CString& strName, int nIcon = -1, UINT uiCommandID = 0, DWORD_PTR dwUserData = 0);
    int AddLabel(int nGroup, const CString& strName, int nIcon = -1, BOOL bIsBold = FALSE);
    int AddSeparator(int nGroup);
    // The window moves into the task's place at every layout; the application keeps owning it.
    int AddWindow(int nGroup, HWND hwndTask, int nWindowHeight, int nWindowWidth = 0, int nWindowAlign = 0,
                  DWORD_PTR dwUserData = 0);
    // Indexes of later tasks drop by one: after task 1 of four is removed, the former task 2 is
    // task 1.
    BOOL RemoveTask(int nGroup, int nTask);
    // Later groups, on whatever page, move down by one, so stored group indexes have to be looked
    // up again; GetGroupLocation finds one by pointer.
    BOOL RemoveGroup(int nGroup);
    void RemoveAllGroups();
    BOOL ShowTask(int nGroup, int nTask, BOOL bShow);
    BOOL ShowGroup(int nGroup, BOOL bShow);
    BOOL SetTaskName(int nGroup, int nTask, const CString& strName);

    int GetGroupCount() const { return int(m_lstTaskGroups.size()); }
    // Null as the page counts the groups that have none yet.
    int GetPageGroupCount(const CZUVITasksPanePage* pPage) const;
    virtual int GetActivePageGroupCount() const { return GetPageGroupCount(GetActivePage()); }
    CZUVITasksPaneGroup* GetGroup(int nGroup) const;
    CZUVITasksPaneTask* GetTask(int nGroup, int nTask) const;
    BOOL GetGroupLocation(const CZUVITasksPaneGroup* pGroup, int& nGroup) const;
    BOOL FindWindowTask(HWND hwndTask, int& nGroup, int& nTask) const;
    BOOL SetGroupCollapsed(CZUVITasksPaneGroup* pGroup, BOOL bCollapse);
    BOOL IsGroupCollapsed(int nGroup) const;

    void SetCaption(const CString& strCaption);
    const CString& GetCaption() const { return m_strCaption; }
    // Fails for an index out of range, an empty entry or a path GetFileTitle rejects; strTitle is
    // then unchanged.
    static BOOL GetRecentFileTitle(const CStringArray& recentFiles, int nIndex, CString& strTitle);

    // --- options; a change takes effect at the next layout ---
    void SetUseScrollButtons(BOOL bUse);
    BOOL IsScrollButtonsUsed() const { return m_bUseScrollButtons; }
    void SetPaneDrawsScrollButtons(BOOL bDraws) { m_bPaneDrawsScrollButtons = bDraws; }
    void SetCollapsible(BOOL bCollapsible) { m_bCanCollapse = bCollapsible; }
    BOOL IsCollapsible() const { return m_bCanCollapse; }
    void SetHideSingleCaption(BOOL bHide) { m_bHideSingleCaption = bHide; }
    void SetAlwaysShowToolBar(BOOL bShow) { m_bAlwaysShowToolBar = bShow; }
    BOOL IsToolBarAlwaysShown() const { return m_bAlwaysShowToolBar; }
    void SetTabPages(BOOL bTabs) { m_bTabPages = bTabs; }
    BOOL IsTabPages() const { return m_bTabPages; }
    void SetTabImages(BOOL bImages) { m_bTabImages = bImages; }
    // Takes effect when the toolbar is built, at creation.
    void SetHistoryMenuButtons(BOOL bMenus) { m_bHistoryMenuButtons = bMenus; }
    void SetToolbarImages(UINT uiResID, CSize sizeImage, CSize sizeButton = CSize(0, 0));
    void SetTopWindow(HWND hWnd) { m_hwndTop = hWnd; }
    void SetBottomWindow(HWND hWnd) { m_hwndBottom = hWnd; }
    void SetIconsList(HIMAGELIST hImages);

    // Wrapping of long texts, for command tasks and for labels.
    void SetWrapTasks(BOOL bWrap) { m_bWrapTasks = bWrap; }
    void SetWrapLabels(BOOL bWrap) { m_bWrapLabels = bWrap; }
    BOOL IsWrapTasksEnabled() const { return m_bWrapTasks; }
    BOOL IsWrapLabelsEnabled() const { return m_bWrapLabels; }

    // Layout metrics; -1 takes the theme's.
    void SetVertMargin(int n) { m_nVertMargin = n; }
    void SetHorzMargin(int n) { m_nHorzMargin = n; }
    void SetGroupVertOffset(int n) { m_nGroupVertOffset = n; }
    void SetGroupCaptionHeight(int n) { m_nGroupCaptionHeight = n; }
    void SetGroupCaptionHorzOffset(int nOffset) { m_nGroupCaptionHorzOffset = nOffset; }
    void SetGroupCaptionVertOffset(int nOffset) { m_nGroupCaptionVertOffset = nOffset; }
    void SetTasksHorzOffset(int n) { m_nTasksHorzOffset = n; }
    void SetTasksIconHorzOffset(int nOffset) { m_nTasksIconHorzOffset = nOffset; }
    void SetTaskSpacing(int n) { m_nTaskSpacing = n; }
    void SetMinTaskHeight(int n) { m_nMinTaskHeight = n; }
    void SetExtraTaskSpacing(int n) { m_nExtraTaskSpacing = n; }
    // The getters return the stored value, so -1 comes back for a metric left to the theme;
    // Metric() resolves it.
    int GetVertMargin() const { return m_nVertMargin; }
    int GetHorzMargin() const { return m_nHorzMargin; }
    int GetGroupVertOffset() const { return m_nGroupVertOffset; }
    int GetGroupCaptionHeight() const { return m_nGroupCaptionHeight; }
    int GetGroupCaptionHorzOffset() const { return m_nGroupCaptionHorzOffset; }
    int GetGroupCaptionVertOffset() const { return m_nGroupCaptionVertOffset; }
    int GetTasksHorzOffset() const { return m_nTasksHorzOffset; }
    int GetTasksIconHorzOffset() const { return m_nTasksIconHorzOffset; }
    int GetTaskSpacing() const { return m_nTaskSpacing; }

    // --- input (ZUVITasksPaneInput.cpp) ---
    virtual void OnClickTask(int nGroup, int nTask, UINT uiCommandID, DWORD_PTR dwUserData);
    // Lets every task act by default; a derived pane can refuse one by returning FALSE.
    virtual BOOL AllowsTaskAction(int nGroup, int nTask, UINT uiCommandID, DWORD_PTR dwUserData) { return TRUE; }
    virtual void FocusFirstItem();
    virtual void FocusNextTask();
    virtual void FocusPreviousTask();
    virtual BOOL ActivateFocusedTask();
    virtual void OnChildOk();
    virtual void OnChildCancel();
    virtual void ShowStatusMessage(UINT uiCommandID);
    virtual void RedrawFocusedItem();
    virtual BOOL IsToolBox() const { return FALSE; }
    virtual CZUVITasksPaneGroup* GetGroupByIndex(int nAccIndex) const;
    virtual int GetGroupIndex(const CZUVITasksPaneGroup* pGroup) const;
    virtual void NotifyTaskFocus(int nGroup, int nTask);
    virtual void NotifyGroupFocus(CZUVITasksPaneGroup* pGroup);
    // The window's standard accessible object with a reference for the caller; none while hidden.
    virtual IAccessible* GetAccessibleObject();
    virtual BOOL ProcessKey(UINT nKey);
    virtual void SetFocusedItem(CZUVITasksPaneTask* pTask, CZUVITasksPaneGroup* pGroup);
    virtual void OnTaskHighlighted(CZUVITasksPaneTask* pTask);
    virtual void OnGroupCaptionHighlighted(CZUVITasksPaneGroup* pGroup);
    virtual CZUVITasksPaneGroup* GroupCaptionHitTest(CPoint point) const;
    CZUVITasksPaneTask* TaskHitTest(CPoint point) const;
    void ClickTask(CZUVITasksPaneTask* pTask);
    void ClearPressedItems();
    CZUVITasksPaneTask* GetFocusedTask() const { return m_pFocusedTask; }
    CZUVITasksPaneGroup* GetFocusedCaption() const { return m_pFocusedCaption; }
    CZUVITasksPaneTask* GetHotTask() const { return m_pHotTask; }
    CZUVITasksPaneGroup* GetHotCaption() const { return m_pHotCaption; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Clients are answered only while the pane shows.
    BOOL WantsAccessibility() override { return IsWindowVisible(); }
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    BOOL PrepareAccChildData(int nChildId) override;

    // --- layout and scrolling (ZUVITasksPaneLayout.cpp) ---
    virtual void RebuildLayout();
    virtual int LayoutGroupsAndTasks(BOOL bCalcHeightOnly = FALSE);
    // The methods that change the model call this without first asking whether the window exists,
    // so an override has to cope with a pane not yet created.
    virtual void RecalcPaneLayout(BOOL bLayoutContent = TRUE, BOOL bRedraw = TRUE);
    virtual void ToggleGroup(CZUVITasksPaneGroup* pGroup, BOOL bNoAnimation = FALSE);
    // An empty hook for derived panes, as is OnWindowTaskMoved below.
    virtual void OnGroupAnimationFinished(CZUVITasksPaneGroup*) {}
    virtual void OnWindowTaskMoved(HWND, int) {}
    virtual void GetDefaultTaskOffsets(int& nHorz, int& nSpacing) const;
    void UpdateScrollRange();
    void PlaceScrollButtons();
    void EnsureFocusedVisible();
    int GetGroupExpandedHeight(CZUVITasksPaneGroup* pGroup);
    void CreateFonts();
    CFont* SelectPaneFont(CDC* pDC);
    const CRect& GetTaskArea() const { return m_rectTasks; }
    int GetScrollPos() const { return m_nScrollPos; }
    int GetScrollMax() const { return m_nScrollMax; }
    int GetRowsPerPage() const { return m_nRowsPerPage; }
    int GetRowHeight() const { return m_nRowHeight; }
    // The animated group doubles as the state flag, so whoever ends an animation has to clear
    // m_pAnimatedGroup.
    BOOL IsAnimating() const { return m_pAnimatedGroup != nullptr; }
    // Overrides the constructor's choice, which turns animation off in a remote session.
    void SetAnimationEnabled(BOOL bEnabled) { m_bAnimationEnabled = bEnabled; }
    const CRect& GetUpButtonRect() const { return m_rectScrollUp; }
    const CRect& GetDownButtonRect() const { return m_rectScrollDown; }
    BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;
    // The pane's own vertical scroll bar, once its window exists.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // --- painting (ZUVITasksPanePaint.cpp) ---
    virtual void PaintPane(CDC* pDC);
    virtual void DrawBackground(CDC* pDC, CRect rect);
    virtual void DrawContent(CDC* pDC, CRect rect);
    virtual void DrawTaskFocus(CDC* pDC, CZUVITasksPaneTask* pTask);
    virtual void DrawGroupFocus(CDC* pDC, CZUVITasksPaneGroup* pGroup);
    virtual void DrawGroupArea(CDC* pDC, CRect rect, BOOL bSpecial);
    virtual void DrawTaskBadge(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, int nNumber);

    // --- pages, history and navigation (ZUVITasksPaneNavigation.cpp) ---
    virtual void GoBack();
    virtual void GoForward();
    virtual void GoHome();
    virtual void OnActivePageChanged() {}
    void SetActivePage(int nPage);
    void GetPreviousPages(CStringList& lstNames) const;
    void GetNextPages(CStringList& lstNames) const;
    HMENU BuildPagesMenu() const;
    void UpdateNavigationState();
    void UpdateCaption();
    BOOL NeedsNavigationToolBar() const;
    BOOL IsToolBarShown() const;
    virtual void OnCaptionButton(UINT nHit);
    virtual void ShowPagesMenu(CZUVICaptionMenuButton* pButton, CWnd* pOwner);
    // Back, forward and the pages menu follow the pane's own caption buttons.
    void SetCaptionButtons() override;
    void DrawCaptionButtons(CDC* pDC, CRect rectCaption) override;
    void OnPressCaptionButton(CPoint ptScreen) override;
    void OnReleaseCaptionButton(CPoint ptScreen) override;
    // A floating pane sits in a tasks pane frame, or in a multi-pane frame when its style asks.
    CZUVIMiniFrameWnd* CreateFloatingFrame(CRect rectFloat) override;
    int GetHistoryPos() const { return m_nActivePage; }
    const std::vector<int>& GetHistory() const { return m_arrHistory; }
    CZUVITasksPaneToolBar& GetNavigationToolBar() { return m_wndToolBar; }
    CZUVITaskPaneTabWnd& GetTabWnd() { return m_wndTabs; }
    HMENU GetPagesMenu() const { return m_menuPages.GetSafeHmenu(); }

    // --- saved state (ZUVITasksPaneState.cpp) ---
    void Serialize(CArchive& ar) override;
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

    // the model
    void ReleaseGroups();
    // Null for an index out of range, which the methods that add or remove items turn into -1 or
    // FALSE.
    CZUVITasksPaneGroup* GroupAt(int nGroup) const;
    std::vector<CZUVITasksPaneGroup*> ActivePageGroups() const;
    CWnd* GetOwnerOrParent() const;
    // Nulls the pointers to tasks and groups that the pane holds outside its lists, and stops a
    // running animation. Run it before a group is released; a new pointer member of that kind
    // belongs in it too.
    void ForgetItems();
    BOOL CreateScrollControls();
    void EnablePanGesture();

    // input
    void InvalidateItem(const CZUVITasksPaneTask* pTask);
    void InvalidateCaption(const CZUVITasksPaneGroup* pGroup);
    void ClearHotItems();
    // The toolbar or tab window that is the first accessible child, if one is.
    CWnd* GetAccStripWnd();
    // A reference to the child object at a screen point; null for the pane itself.
    IDispatch* AccObjectAt(CPoint ptScreen);
    void TrackMouseLeave();
    BOOL HoverScrollButtons(CPoint point);
    CZUVITasksPaneTask* GetNextTask(CZUVITasksPaneGroup* pGroup, CZUVITasksPaneTask* pAfter, BOOL bForward) const;
    CZUVITasksPaneGroup* GetNextGroup(CZUVITasksPaneGroup* pAfter, BOOL bForward) const;
    void FocusOutsideWindow(HWND hWnd);
    BOOL IsFocusInPane() const;
    BOOL IsHostedWindow(HWND hWnd) const;
    void ForwardToFocusedChild();
    void UpdateTaskCommands(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    // layout
    int ScrollLimit() const { return m_nScrollMax - m_nRowsPerPage + 1; }
    // Position 0 is the top, so any greater value leaves room above.
    BOOL CanScrollUp() const { return m_nScrollPos > 0; }
    // With a maximum of 99 and 20 rows per page, ScrollLimit() is 99 - 20 + 1 = 80 and the test
    // holds up to position 79. The check for a maximum above 0 keeps a pane whose scroll values
    // are all 0 from passing.
    BOOL CanScrollDown() const { return m_nScrollMax > 0 && m_nScrollPos <= m_nScrollMax - m_nRowsPerPage; }
    void SetScrollPosition(int nPos);
    void PlaceEdgeWindows(CRect& rect);
    void PlaceNavigationStrip(CRect& rect);
    void PlaceScrollBarAndButtons(BOOL& bLaidOut);
    int CaptionHeight(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bSuppressCaptions) const;
    int LayoutTasks(CDC* pDC, CZUVITasksPaneGroup& group, const CRect& rectGroup, int y, BOOL bCalcHeightOnly);
    int TextTaskHeight(CDC* pDC, CZUVITasksPaneTask& task, const CRect& column) const;
    void PlaceWindowTask(CZUVITasksPaneTask& task, const CRect& rectGroup, int y);
    void MoveBottomGroup();
    void PlaceHostedWindows();
    void HideHostedWindows(const CZUVITasksPanePage* pPage);
    // Only -1 means unset, so Metric(-1, 12) gives 12 while Metric(0, 12) gives 0: zero is a real
    // setting.
    int Metric(int nPaneValue, int nThemeValue) const { return nPaneValue == -1 ? nThemeValue : nPaneValue; }
    int TasksHorzOffset() const;
    int TaskSpacing() const;
    void RedrawAnimatedArea(int nTop);

    // painting
    void DrawGroup(CDC* pDC, CZUVITasksPaneGroup& group, CRgn& rgnClip);
    void DrawTask(CDC* pDC, CZUVITasksPaneTask& task, CRgn& rgnClip);
    void DrawScrollButtons(CDC* pDC);
    CImageList* TaskImages(const CZUVITasksPaneTask& task);

    // saved state
    CString StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;

    // navigation
    void PushHistory(int nPage);
    void ChangeActivePage(int nNewPos, int nOldPos);
    BOOL CreateNavigationToolBar();
    BOOL CreateTabWindow();
    void FillTabWindow();
    CSize NavigationImageSize() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg void OnOK();
    afx_msg void OnCancel();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg void OnBack();
    afx_msg void OnForward();
    afx_msg void OnHome();
    afx_msg void OnCloseCommand();
    afx_msg void OnOtherPages();
    afx_msg void OnUpdateBack(CCmdUI* pCmdUI);
    afx_msg void OnUpdateForward(CCmdUI* pCmdUI);
    afx_msg void OnUpdateClose(CCmdUI* pCmdUI);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetGestureConfig(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseLeave();
    afx_msg void OnUpdateScrollUp(CCmdUI* pCmdUI);
    afx_msg void OnUpdateScrollDown(CCmdUI* pCmdUI);
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    std::vector<CZUVITasksPanePage*> m_lstPages;
    // Holds page indexes and must never be empty: GetActivePageIndex reads
    // m_arrHistory[m_nActivePage] without a check. The first entry, 0, satisfies this even before
    // a page exists.
    std::vector<int> m_arrHistory{0};
    int m_nActivePage = 0;  // the position in the history
    BOOL m_bHideSingleCaption = FALSE;
    BOOL m_bMouseTracked = FALSE;
    // One list for all pages, in the order of adding; the pane holds a reference to each group and
    // gives it up in ReleaseGroups or RemoveGroup.
    std::vector<CZUVITasksPaneGroup*> m_lstTaskGroups;
    // Borrowed pointers into the groups' task lists. A path that deletes a task must null them
    // first, as RemoveTask and ForgetItems do.
    CZUVITasksPaneTask* m_pHotTask = nullptr;
    CZUVITasksPaneTask* m_pClickedTask = nullptr;
    CZUVITasksPaneTask* m_pFocusedTask = nullptr;
    // Borrowed pointers to groups of m_lstTaskGroups, nulled in ForgetItems before a group is
    // released.
    CZUVITasksPaneGroup* m_pHotCaption = nullptr;
    CZUVITasksPaneGroup* m_pClickedCaption = nullptr;
    CZUVITasksPaneGroup* m_pFocusedCaption = nullptr;
    CZUVITasksPaneGroup* m_pMeasuredGroup = nullptr;
    CString m_strCaption;
    HWND m_hwndTop = nullptr;
    HWND m_hwndBottom = nullptr;
    // Null until WM_SETFONT brings a font; until then OnGetFont answers with the stock GUI font.
    HFONT m_hPaneFont = nullptr;
    CZUVIScrollBar m_wndScrollVert;
    CZUVITasksPaneScrollButton m_wndScrollUp;
    CZUVITasksPaneScrollButton m_wndScrollDown;
    CFont m_fontBold;
    CImageList m_lstIcons;
    // Emptied by SetIconsList together with m_lstIcons, so nothing from an earlier icon list stays
    // behind.
    CImageList m_lstIconsDisabled;
    // (0, 0) when there is no icon list, or when its size cannot be read.
    CSize m_sizeIcon{0, 0};
    BOOL m_bCanCollapse = TRUE;
    CRect m_rectTasks;
    BOOL m_bAlwaysShowToolBar = FALSE;
    BOOL m_bTabPages = FALSE;
    BOOL m_bHistoryMenuButtons = FALSE;
    CZUVITasksPaneToolBar m_wndToolBar;
    CZUVITaskPaneTabWnd m_wndTabs;
    BOOL m_bTabImages = FALSE;
    UINT m_uiToolbarResID = 0;
    CSize m_sizeToolbarImage{0, 0};
    CSize m_sizeToolbarButton{0, 0};
    CRect m_rectToolbar;
    BOOL m_bUseScrollButtons = TRUE;
    BOOL m_bPaneDrawsScrollButtons = TRUE;
    CRect m_rectScrollUp;
    CRect m_rectScrollDown;
    int m_iScrollMode = 0;  // -1 up, 1 down while the mouse rests on a scroll button
    int m_nScrollButtonHeight = 0;
    // Position, maximum and rows per page share one unit, as ScrollLimit and CanScrollDown combine
    // them directly.
    int m_nScrollPos = 0;
    int m_nScrollMax = 0;
    int m_nRowsPerPage = 0;
    int m_nRowHeight = 0;
    BOOL m_bAnimationEnabled = TRUE;
    CZUVITasksPaneGroup* m_pAnimatedGroup = nullptr;
    CSize m_sizeAnim{0, 0};
    int m_nAnimHiddenHeight = 0;
    int m_nVertMargin = -1;
    int m_nHorzMargin = -1;
    int m_nGroupVertOffset = -1;
    int m_nGroupCaptionHeight = -1;
    int m_nGroupCaptionHorzOffset = -1;
    int m_nGroupCaptionVertOffset = -1;
    int m_nMinTaskHeight = -1;
    int m_nExtraTaskSpacing = -1;
    int m_nTasksHorzOffset = -1;
    int m_nTasksIconHorzOffset = -1;
    int m_nTaskSpacing = -1;
    BOOL m_bUsePaneMetrics = TRUE;
    CMenu m_menuPages;
    BOOL m_bCaptionMenuOpen = FALSE;
    BOOL m_bWrapTasks = FALSE;
    BOOL m_bWrapLabels = FALSE;
    BOOL m_bGroupFocusNotified = FALSE;
    int m_nAccChildOffset = 0;
    BOOL m_bNarrowedForScrollBar = FALSE;
};
