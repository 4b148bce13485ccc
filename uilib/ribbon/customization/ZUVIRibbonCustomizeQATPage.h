#pragma once
// The customization sheet's Quick Access Toolbar page: commands picked from a tab or command group
// compose the toolbar; nothing reaches the bar until the sheet's OK. The ribbon page may delete the
// commands of the user's tabs while this page is hidden, so the page keeps the toolbar as command ids
// then and lists elements only while it shows.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsListBox.h"

class CZUVIRibbonBar;

// The Up and Down buttons of both customization pages: arrow images alone, their texts naming them
// for accessibility.
void ZUVISetMoveButtonImages(CZUVIButton& up, CZUVIButton& down);

// A named set of commands offered as a source beside the tabs.
class CZUVIRibbonCustomGroup : public CObject
{
public:
    CZUVIRibbonCustomGroup(LPCTSTR lpszName, const std::vector<UINT>& commands)
        : m_strName(lpszName), m_commands(commands)
    {
    }

    CString m_strName;
    std::vector<UINT> m_commands;
};

class CZUVIRibbonCustomizeQATPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIRibbonCustomizeQATPage)
public:
    explicit CZUVIRibbonCustomizeQATPage(CZUVIRibbonBar* pRibbonBar);
    ~CZUVIRibbonCustomizeQATPage() override;

    void AddCustomCategory(LPCTSTR lpszName, const std::vector<UINT>& commands);
    // Writes the toolbar to the bar, once, and only while the page window exists.
    void ApplyToBar();

    CZUVIRibbonCommandsListBox& GetCommandsList() { return m_wndCommandsList; }
    CZUVIRibbonCommandsListBox& GetToolbarList() { return m_wndQATList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;

    afx_msg void OnSelEndOkSource();
    afx_msg void OnKeyboard();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnResetToolbar();
    afx_msg void OnSelChangeCommands();
    afx_msg void OnSelChangeToolbar();
    DECLARE_MESSAGE_MAP()

private:
    void AnchorControls();
    void FillSourceCombo();
    void FillCommandsFromSource();
    // The toolbar's command ids: the list's while the page shows, else those kept when it hid.
    const std::vector<UINT>& ToolbarCommands();
    void UpdateButtons();
    // A toolbar entry is selected and its element, if any, lets it go.
    BOOL CanRemoveSelected() const;
    void MoveSelected(int nDelta);
    int ShowMessage(LPCTSTR lpszText, UINT nType);

    CZUVIButton m_wndKeyboard;
    CZUVIButton m_wndAdd;
    CZUVIButton m_wndRemove;
    CZUVIRibbonCommandsListBox m_wndCommandsList;
    CZUVIComboBox m_wndSource;
    CZUVIRibbonCommandsListBox m_wndQATList;
    CZUVIButton m_wndUp;
    CZUVIButton m_wndDown;
    std::vector<std::unique_ptr<CZUVIRibbonCustomGroup>> m_customGroups;
    std::vector<UINT> m_toolbarCommands;
    BOOL m_bListsFilled = FALSE;
    int m_nSourceIndex = -1;
    BOOL m_bQATBelow;
    CZUVIRibbonBar* m_pRibbonBar;
    BOOL m_bAddAllowed = FALSE;
    BOOL m_bApplied = FALSE;
};
