#pragma once
// The library's themed folder dialog: a folder tree, an optional folder-name edit and a message
// text. It answers the shell browse dialog's messages and calls a callback written for that dialog,
// so callers can switch between the two without changes.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/shell/ZUVIShellTree.h"
#include "uilib/controls/basic/ZUVIStatic.h"

#include <shlobj.h>

class CZUVIBrowseForFolderDlg : public CZUVIDialog
{
public:
    // nFlags are the shell's BIF_ bits; the edit box, validate, new dialog style and include files
    // bits change the dialog.
    CZUVIBrowseForFolderDlg(CWnd* pParent, LPCTSTR lpszInitialFolder, LPCTSTR lpszTitle, UINT nFlags,
                            BFFCALLBACK pfnCallback = nullptr, LPARAM lCallbackData = 0);

    const CString& GetSelectedPath() const { return m_strSelectedPath; }
    int GetSelectedIcon() const { return m_nSelectedIcon; }
    CZUVIShellTree& GetTree() { return m_wndTree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnUpdateEdit();
    afx_msg LRESULT OnEnableOK(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetSelection(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetStatusText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetOKText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetExpanded(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasFlag(UINT nFlag) const { return (m_nFlags & nFlag) != 0; }
    // Hides what the flags leave out and moves the edit and the tree up into the room it leaves.
    void ArrangeControls();
    void AnchorControls();
    void SelectInitialFolder();
    // wParam non-zero: lParam is a path text, else an absolute item-id list.
    BOOL SelectFromMessage(WPARAM wParam, LPARAM lParam);
    int CallBack(UINT message, LPARAM lParam);

    CZUVIButton m_btnOK;
    CZUVIEdit m_wndEdit;
    CZUVIStatic m_wndMessage;
    CZUVIShellTree m_wndTree;
    CString m_strMessage;
    CString m_strEdit;
    UINT m_nFlags;
    CString m_strSelectedPath;
    BFFCALLBACK m_pfnCallback;
    LPARAM m_lCallbackData;
    CString m_strTitle;
    int m_nSelectedIcon = -1;
};
