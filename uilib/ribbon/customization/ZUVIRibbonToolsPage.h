#pragma once
// The ribbon customization sheet's Tools page: the user tools as an editable list with the selected
// tool's command, arguments and initial directory. The page edits a private copy of the
// application's user-tools manager; OK hands the copy back, Cancel leaves the tools as they were.

#include "uilib/bars/customize/ZUVIEditListBox.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/buttons/ZUVIMenuButton.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"

class CZUVIRibbonBar;
class CZUVIRibbonToolsPage;

class CRibbonToolsList : public CZUVIEditListBox
{
public:
    explicit CRibbonToolsList(CZUVIRibbonToolsPage* pParent) : m_pParent(pParent) {}

    // The page shows the selected item's tool.
    void OnSelectionChanged() override;

protected:
    BOOL OnBeforeRemoveItem(int iItem) override;
    void OnAfterAddItem(int iItem) override;
    void OnAfterRenameItem(int iItem) override;
    void OnAfterMoveItemUp(int iItem) override;
    void OnAfterMoveItemDown(int iItem) override;

    CZUVIRibbonToolsPage* m_pParent;
};

class CZUVIRibbonToolsPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIRibbonToolsPage)
    friend class CRibbonToolsList;

public:
    // Copies the application's user-tools manager, which must exist.
    explicit CZUVIRibbonToolsPage(CZUVIRibbonBar* pRibbonBar);
    ~CZUVIRibbonToolsPage() override;

    // A tool of the copy, or null (after telling the user) when the id range is used up.
    CZUVIUserTool* CreateNewTool();
    // The edits and their buttons work only while a tool is selected.
    void EnableControls();

    CRibbonToolsList& GetToolsList() { return m_wndToolsList; }
    const CZUVIUserToolsManager& GetToolsCopy() const { return m_toolsManager; }
    CZUVIUserTool* GetSelectedTool() const { return m_pSelTool; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void OnAfterChangeTool(CZUVIUserTool* /*pSelTool*/) {}

    void AnchorControls();
    void AttachMenu(CZUVIMenuButton& button, UINT uiMenuId, CMenu& menu);
    void TypeMenuChoice(CZUVIMenuButton& button, CZUVIEdit& edit);
    void ApplyEditsToTool();

    afx_msg void OnBrowseCommand();
    afx_msg void OnArgumentsMenu();
    afx_msg void OnInitialDirMenu();
    afx_msg void OnUpdateTool();
    DECLARE_MESSAGE_MAP()

    CZUVIMenuButton m_wndInitialDirBtn;
    CZUVIMenuButton m_wndArgumentsBtn;
    CZUVIEdit m_wndArgumentsEdit;
    CZUVIEdit m_wndInitialDirEdit;
    CZUVIEdit m_wndCommandEdit;
    CZUVIButton m_wndBrowseBtn;
    CRibbonToolsList m_wndToolsList;
    CString m_strCommand;
    CString m_strArguments;
    CString m_strInitialDirectory;
    CZUVIRibbonBar* m_pRibbonBar;
    CZUVIUserToolsManager m_toolsManager;
    CMenu m_menuArguments;
    CMenu m_menuInitialDir;
    CZUVIUserTool* m_pSelTool = nullptr;
};
