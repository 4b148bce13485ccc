#pragma once
// The customization sheet's ribbon page: the commands available (left) and the ribbon's tabs, groups
// and commands (right). Edits go into the page's copy of the bar's customization data and into the
// bar's live tabs; OK hands the copy to the bar, Cancel puts the bar back as it was.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeQATPage.h"
#include "uilib/ribbon/customization/ZUVIRibbonTreeCtrl.h"

#include <memory>
#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;
class CZUVIRibbonCategory;
class CZUVIRibbonPanel;

class CZUVIRibbonCustomizeRibbonPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIRibbonCustomizeRibbonPage)
public:
    CZUVIRibbonCustomizeRibbonPage(CZUVIRibbonBar* pRibbonBar, BOOL bShowAllCategories = FALSE);
    ~CZUVIRibbonCustomizeRibbonPage() override;

    void AddCustomCategory(LPCTSTR lpszName, const std::vector<UINT>& commands);
    virtual void OnTreeContextMenu(CZUVIRibbonTreeCtrl* pTree, int x, int y);

    CZUVIRibbonTreeCtrl& GetCommandsTree() { return m_wndCommandsTree; }
    CZUVIRibbonTreeCtrl& GetRibbonTree() { return m_wndRibbonTree; }
    const CZUVIRibbonCustomizationData& GetCustomizationData() const { return m_data; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    // Not named OnReset: that would take over the sheet's Cancel notification.
    afx_msg void OnResetAll();
    afx_msg void OnKeyboard();
    afx_msg void OnNewTab();
    afx_msg void OnNewGroup();
    afx_msg void OnRename();
    afx_msg void OnSelEndOkSource();
    afx_msg void OnSelEndOkTabKind();
    afx_msg LRESULT OnGridSelChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridItemChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The selection of one tree: at most one of the three is set.
    struct Selection
    {
        CZUVIRibbonCategory* pCategory = nullptr;
        CZUVIRibbonPanel* pPanel = nullptr;
        CZUVIBaseRibbonElement* pElement = nullptr;
    };

    // A bar in print preview leaves it, and its frame closes the preview.
    void LeavePrintPreview();
    void CreateTree(CZUVIRibbonTreeCtrl& tree, UINT nPlaceholderID, LPCTSTR lpszAccName);
    void AnchorControls();
    void FillSourceCombo();
    void LeaveMainTabsOnly();
    int TabKindOf(const CZUVIComboBox& combo, int nIndex) const;
    void FillCommandsTree();
    // Rebuilds the ribbon tree and selects the object's row (or the previous selection's).
    void FillRibbonTree(CObject* pSelect = nullptr, BOOL bExpand = FALSE);
    void SelectRow(CZUVIRibbonTreeCtrl& tree, CZUVIGridRow* pRow, BOOL bExpand);
    void UpdateRibbonButtons();
    void UpdateAddAllowed();
    // The tab the right selection is in; the group it is in or is.
    CZUVIRibbonCategory* TargetCategory() const;
    CZUVIRibbonPanel* TargetPanel() const;
    // Where a tab is put: the number of tab and caption rows above the right selection's tab.
    int TabInsertPosition() const;
    // Where a group is put in the target tab: after the selected one, else at the end.
    int PanelInsertPosition(CZUVIRibbonCategory* pCategory) const;
    int ShownPanelCount(CZUVIRibbonCategory* pCategory) const;
    CZUVIRibbonPanel* FindCopyOf(CZUVIRibbonCategory* pCategory, CZUVIRibbonPanel* pSource) const;
    void AddCategory(CZUVIRibbonCategory* pSource);
    void AddPanel(CZUVIRibbonPanel* pSource);
    void AddElement(CZUVIBaseRibbonElement* pSource);
    CZUVIRibbonPanel* AppendNewPanel(CZUVIRibbonCategory* pCategory);
    void RenameCategory(CZUVIRibbonCategory* pCategory);
    void RenamePanel(CZUVIRibbonPanel* pPanel);
    void RenameElement(CZUVIBaseRibbonElement* pElement);
    BOOL AskName(CString& strName);
    CObject* NextAfterRemoval();
    void Move(int nDelta);
    int ShowMessage(UINT nTextID, UINT nType);
    int ShowMenu(CMenu& menu, CPoint point);

    CZUVIButton m_wndKeyboard;
    CZUVIButton m_wndAdd;
    CZUVIButton m_wndRemove;
    CZUVIButton m_wndNewTab;
    CZUVIButton m_wndNewGroup;
    CZUVIButton m_wndRename;
    CZUVIButton m_wndReset;
    CZUVIButton m_wndUp;
    CZUVIButton m_wndDown;
    CZUVIComboBox m_wndSource;
    CZUVIComboBox m_wndTabKind;
    int m_nSourceIndex = -1;
    int m_nTabKindIndex = CZUVIRibbonTreeCtrl::MainTabs;
    std::vector<std::unique_ptr<CZUVIRibbonCustomGroup>> m_customGroups;
    CZUVIRibbonBar* m_pRibbonBar;
    CZUVIRibbonCustomizationData m_data;
    CZUVIRibbonTreeCtrl m_wndCommandsTree;
    CZUVIRibbonTreeCtrl m_wndRibbonTree;
    CString m_strMainTabsCaption;
    BOOL m_bMainTabsOnly = FALSE;
    BOOL m_bRemoving = FALSE;
    Selection m_left;
    Selection m_right;
    BOOL m_bAddAllowed = FALSE;
    BOOL m_bApplied = FALSE;
};
