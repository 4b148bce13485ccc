#pragma once
// "Navigation Pane Options": orders the pages of an Outlook navigation window and hides or shows
// them. Nothing changes before OK.

#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

class CZUVIOutlookWnd;

class CZUVIOutlookOptionsDlg : public CZUVIDialog
{
public:
    explicit CZUVIOutlookOptionsDlg(CZUVIOutlookWnd& parentBar);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void FillList(const std::vector<int>& order, BOOL bCheckAll);
    void MoveSelection(int nOffset);
    void UpdateButtons();

    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    afx_msg void OnCheckChange();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

    CZUVIOutlookWnd& m_parentBar;
    CZUVICheckListBox m_wndList;
};
