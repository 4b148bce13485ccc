#pragma once
// A tasks pane whose groups are pages of tools, stacked under collapsible captions. The pane
// scrolls as a whole, and an optional search box filters the tools of every page. Clicking an
// enabled tool posts WM_COMMAND (the pane's id, the pane's window) to the owner.

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include <vector>

class CZUVIToolBoxPage;

class CZUVIToolBoxEx : public CZUVITasksPane
{
    DECLARE_DYNCREATE(CZUVIToolBoxEx)

public:
    CZUVIToolBoxEx() = default;

    BOOL HasFocus() const;

    // Adds a group holding a page of the given mode with one tool per label, images from a strip
    // resource (0: none); the page is the group's content.
    CZUVIToolBoxPage* AddToolsPage(LPCTSTR lpszLabel, UINT uiImagesResID, CSize sizeImage,
                                   const std::vector<CString>& tools, int nMode = 0);
    // Pages in group order; with bVisibleOnly and a search text, only the groups shown.
    int GetPageCount(BOOL bVisibleOnly = FALSE) const;
    CZUVIToolBoxPage* GetPage(int nPage, BOOL bVisibleOnly = FALSE) const;
    int GetPageNumber(const CZUVIToolBoxPage* pPage) const;
    // The first page in group order with a selected tool: its tool index and page number (-1, -1).
    int GetSelectedTool(int& nPage) const;

    virtual void OnClickTool(int nPage, int nTool);
    // Clears the selection and the hot tool of every page but this one; answers the page count.
    virtual int ClearOtherSelections(int nPage);
    // Whether a menu was shown; none here.
    virtual BOOL OnShowToolBoxMenu(CPoint ptScreen, CZUVIToolBoxPage* pPage, int nTool) { return FALSE; }

    // The search box above the groups; its text filters the tools as it changes.
    void EnableSearchBox(BOOL bEnable, LPCTSTR lpszPrompt = nullptr);
    BOOL IsSearchBoxEnabled() const { return m_bSearchBox; }
    CZUVIEdit& GetSearchEdit() { return m_wndSearch; }
    void SetSearchText(const CString& strText);
    const CString& GetSearchText() const { return m_strSearch; }
    // Painted when the search leaves no group to show.
    void SetNotFoundText(LPCTSTR lpszText) { m_strNotFound = lpszText; }
    // Groups whose tools are all disabled are shown too.
    void SetShowDisabledGroups(BOOL bShow) { m_bShowDisabledGroups = bShow; }

    void AdjustLayout() override;
    BOOL ProcessKey(UINT nKey) override;
    BOOL IsToolBox() const override { return TRUE; }
    void ToggleGroup(CZUVITasksPaneGroup* pGroup, BOOL bNoAnimation = FALSE) override;
    // Accessibility: after the groups (and the navigation toolbar) comes the search box.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    // A focused group caption and a selected tool exclude each other.
    void FocusCaption(CZUVITasksPaneGroup* pGroup);
    void ClearFocusedCaption();

protected:
    void DrawBackground(CDC* pDC, CRect rect) override;
    void OnWindowTaskMoved(HWND hwndTask, int nOffset) override;
    BOOL ActivateFocusedTask() override;
    CZUVIToolBoxPage* PageOfGroup(int nGroup) const;
    BOOL IsAnyGroupShown() const;
    void SetToolsFocused(BOOL bFocused);
    BOOL HasSearchChild() const;

    // The keyboard (ZUVIToolBoxExKeys.cpp): an item is a group's caption (tool -1) or a tool of its page.
    struct Item
    {
        int nGroup = -1;
        int nTool = -1;
        BOOL bExpand = FALSE;  // a collapsed group opens to show the tool
    };
    BOOL IsNavigatorOpen() const;
    Item CurrentItem() const;
    int GroupIndexOf(const CZUVITasksPaneGroup* pGroup) const;
    int NextShownGroup(int nGroup, int nStep) const;
    int EdgeVisibleTool(int nGroup, BOOL bLast) const;
    Item EnterGroup(int nGroup) const;
    Item PreviousItem() const;
    Item NextItem() const;
    Item PageItem(BOOL bForward) const;
    Item EdgeToolOfPage(BOOL bLast) const;
    Item EdgeCaption(BOOL bLast) const;
    void MoveToItem(const Item& item, BOOL bDown);
    void ScrollToolIntoView(CZUVIToolBoxPage& page, int nTool, BOOL bDown);
    CRect CurrentItemRect() const;
    void MovePage(BOOL bDown);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSearchChange();
    DECLARE_MESSAGE_MAP()

    CZUVIEdit m_wndSearch;
    CString m_strSearch;
    CString m_strNotFound;
    BOOL m_bSearchBox = FALSE;
    BOOL m_bShowDisabledGroups = FALSE;
};
