#pragma once
// The tree of a ribbon on the customization page: tabs, their groups and the groups' commands, with
// caption rows between the ordinary tabs and each context's tabs. Bound to customization data it
// shows the user's names, order and hidden state (a check box per tab); unbound it shows the bar as
// built. It can also show a flat list of commands.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;
class CZUVIRibbonCategory;
class CZUVIRibbonCustomizationData;
class CZUVIRibbonPanel;

class CZUVIRibbonTreeCtrl : public CZUVIGridCtrl
{
public:
    // Which tabs a fill shows.
    enum TabKind
    {
        AllTabs = 0,
        MainTabs = 1,
        ToolTabs = 2
    };
    // Appended to the names of the user's own tabs and groups.
    static constexpr LPCTSTR CustomSuffix = L" (Custom)";

    CZUVIRibbonTreeCtrl(CZUVIRibbonCustomizationData* pData, CZUVIRibbonBar* pRibbonBar,
                        BOOL bShowAllCategories = FALSE);

    void FillFromCategories(int nKind, const CString& strCaption);
    void FillFromElements(const std::vector<CZUVIBaseRibbonElement*>& elements);
    CZUVIGridRow* AddCategoryRow(CZUVIRibbonCategory* pCategory);
    CZUVIGridRow* FindElementRow(CZUVIRibbonPanel* pPanel, UINT uiCmdID) const;

    UINT GetCategoryContext(const CZUVIRibbonCategory* pCategory) const;
    // The context of the tab nDelta tab rows away from the row's tab; FALSE when there is none.
    BOOL GetRowContext(CZUVIGridRow* pRow, int nDelta, UINT& uiContextID) const;
    // Whether the selected row can move no further up (down) among its kind.
    BOOL IsFirstInGroup() const;
    BOOL IsLastInGroup() const;
    BOOL MoveSelection(BOOL bForward);

    // What a row stands for; null for the other kinds and for caption rows.
    static CZUVIRibbonCategory* GetRowCategory(const CZUVIGridRow* pRow);
    static CZUVIRibbonPanel* GetRowPanel(const CZUVIGridRow* pRow);
    static CZUVIBaseRibbonElement* GetRowElement(const CZUVIGridRow* pRow);
    // A group the user made with New Group (not a copy of a standard group).
    static BOOL IsUserMadePanel(const CZUVIRibbonPanel* pPanel);
    // Row text of a tab or group: the suffix for the user's own, a blank for an empty name.
    static CString MakeRowText(CString strName, BOOL bCustom);

    BOOL IsFlatList() const { return m_bFlatList; }
    CZUVIRibbonCustomizationData* GetCustomizationData() const { return m_pData; }

    int GetExpandBoxSize() const override;

protected:
    BOOL OnDrawItems(CDC* pDC, CZUVIGridRow* pRow) override;
    void OnGetCellToolTip(const CZUVIGridItemPos& pos, CString& strText, CString& strDescription) override;

    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsListed(const CZUVIRibbonCategory* pCategory, int nKind) const;
    void AddPanelRow(CZUVIGridRow* pCategoryRow, CZUVIRibbonPanel* pPanel);
    std::vector<CZUVIRibbonPanel*> OrderedPanels(const CZUVIRibbonCategory* pCategory) const;
    std::vector<CZUVIBaseRibbonElement*> OrderedElements(CZUVIRibbonPanel* pPanel) const;
    CZUVIGridRow* NewParentRow(CObject* pObject, const CString& strText);
    // The tab rows of the tree in order.
    std::vector<CZUVIGridRow*> TabRows() const;
    // The siblings of a row: the children of its parent, or the tab rows.
    std::vector<CZUVIGridRow*> Siblings(const CZUVIGridRow* pRow) const;
    BOOL IsAtGroupEdge(int nDelta) const;
    void ToggleCheck(CZUVIGridRow* pRow);
    BOOL SelectByFirstChar(UINT nChar);
    void AskForContextMenu(CPoint ptScreen);
    BOOL IsDrawnDisabled(const CZUVIBaseRibbonElement* pElement) const;
    // Fills a selected command row; answers its text colour (none: the tree's own).
    COLORREF FillSelectedRow(CDC* pDC, const CRect& rect, CZUVIGridItem* pItem, BOOL bFocused);
    // The tip of a command's row: its own tip in the ribbon tree, where it sits in the commands tree.
    CString MakeToolTip(const CZUVIBaseRibbonElement* pElement) const;

    CZUVIRibbonBar* m_pRibbonBar;
    CZUVIRibbonCustomizationData* m_pData;
    BOOL m_bFlatList = FALSE;
    BOOL m_bShowAllCategories;
};
