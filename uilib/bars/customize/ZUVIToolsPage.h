#pragma once
// The customization sheet's Tools page: the user tools as an editable list (each item a tool of the
// user-tools manager) with the selected tool's command, arguments and initial directory. Every edit
// goes straight into the manager.

#include "uilib/bars/customize/ZUVIEditListBox.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"

class CZUVIToolbarCustomize;
class CZUVIToolsPage;
class CZUVIUserTool;

class CToolsList : public CZUVIEditListBox
{
public:
    explicit CToolsList(CZUVIToolsPage* pParent) : m_pParent(pParent) {}

protected:
    void OnSelectionChanged() override;
    BOOL OnBeforeRemoveItem(int iItem) override;
    void OnAfterAddItem(int iItem) override;
    void OnAfterRenameItem(int iItem) override;

    CZUVIToolsPage* m_pParent;
};

class CZUVIToolsPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIToolsPage)
    friend class CToolsList;

public:
    CZUVIToolsPage();

    CZUVIUserTool* CreateTool();
    void EnableControls();
    CToolsList& GetToolsList() { return m_wndToolsList; }
    CZUVIUserTool* GetSelectedTool() const { return m_pSelTool; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    void OnSelectTool(CZUVIUserTool* pTool);

    afx_msg void OnBrowseCommand();
    afx_msg void OnUpdateTool();
    DECLARE_MESSAGE_MAP()

    CZUVIButton m_wndInitialDirBtn;
    CZUVIButton m_wndArgumentsBtn;
    CZUVIEdit m_wndArgumentsEdit;
    CZUVIEdit m_wndInitialDirEdit;
    CZUVIEdit m_wndCommandEdit;
    CZUVIButton m_wndBrowseBtn;
    CToolsList m_wndToolsList;
    CString m_strCommand;
    CString m_strArguments;
    CString m_strInitialDirectory;
    CZUVIUserTool* m_pSelTool = nullptr;
    CZUVIToolbarCustomize* m_pParentSheet = nullptr;
};
