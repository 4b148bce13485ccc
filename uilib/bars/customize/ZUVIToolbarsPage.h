#pragma once
// The customization sheet's Toolbars page: every toolbar of the frame with a check mark that shows
// or hides it, reset of one bar or all of them, user-defined toolbars (new, rename, delete, asked of
// the frame through registered messages) and the text labels of a bar. CToolbarNameDlg asks for the
// name of a new or renamed toolbar.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"

class CFrameWnd;
class CZUVIToolBar;

class CToolbarNameDlg : public CZUVIDialog
{
public:
    explicit CToolbarNameDlg(CWnd* pParent = nullptr);

    CString m_strToolbarName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnUpdateToolbarName();
    DECLARE_MESSAGE_MAP()

    CZUVIButton m_btnOk;
};

class CZUVIToolbarsPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIToolbarsPage)

public:
    explicit CZUVIToolbarsPage(CFrameWnd* pParentFrame = nullptr);

    void EnableUserToolbars(BOOL bEnable) { m_bUserDefinedToolbars = bEnable; }
    // Sets the bar's check mark when it is listed.
    void ShowToolBar(CZUVIToolBar* pToolBar, BOOL bShow);
    CZUVICheckListBox& GetToolbarList() { return m_wndToolbarList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    BOOL IsListed(const CZUVIToolBar* pToolBar) const;
    int AddToolbarItem(CZUVIToolBar* pToolBar, LPCTSTR lpszName);
    int FindToolbarItem(const CZUVIToolBar* pToolBar) const;
    void SelectAtTop(int nItem);
    int Ask(UINT nQuestionID, LPCTSTR lpszName) const;
    void OnCheckChange();

    afx_msg void OnSelChangeList();
    afx_msg void OnDblClkList();
    afx_msg void OnResetToolbar();
    afx_msg void OnResetAllToolbars();
    afx_msg void OnNewToolbar();
    afx_msg void OnRenameToolbar();
    afx_msg void OnDeleteToolbar();
    afx_msg void OnTextLabels();
    DECLARE_MESSAGE_MAP()

    CZUVIButton m_wndTextLabels;
    CZUVIButton m_wndRename;
    CZUVIButton m_wndNew;
    CZUVIButton m_wndDelete;
    CZUVIButton m_wndReset;
    CZUVICheckListBox m_wndToolbarList;
    int m_bTextLabels = FALSE;
    CZUVIToolBar* m_pSelectedToolbar = nullptr;
    BOOL m_bUserDefinedToolbars = FALSE;
    CFrameWnd* m_pParentFrame;
};
