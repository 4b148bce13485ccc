#pragma once
// The dialog inside a grid filter drop-down: a search edit, a check list of the column's values
// headed by a select-all entry, and OK and Cancel. It works on copies and writes the choice
// through its popup only on OK.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"

class CZUVIBaseFilterPopupMenu;

class CZUVIGridFilterListDlg : public CZUVIDialog
{
public:
    CZUVIGridFilterListDlg(CZUVIBaseFilterPopupMenu& popup, UINT nCommand, const CStringList& lstValues);

    BOOL CreateIn(CWnd* pParent);
    void SetNoMenuItems(BOOL bNoItems) { m_bNoMenuItems = bNoItems; }
    CZUVICheckListBox& GetList() { return m_wndList; }
    CZUVIEdit& GetSearchEdit() { return m_wndSearch; }
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The wheel over the list scrolls it wherever the focus is; FALSE when the pointer is elsewhere.
    BOOL ScrollListByWheel(const MSG& msg);

protected:
    afx_msg void OnSearchChange();
    afx_msg void OnCheckChange();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateOkButton();
    // Up or Shift+Tab in the search edit, Down or Tab on Cancel, go on to the popup's items.
    BOOL MoveToMenuItems(UINT nKey);
    BOOL HasSearchText() const { return !m_strSearch.IsEmpty(); }

    CZUVIBaseFilterPopupMenu& m_popup;
    CZUVIButton m_btnOK;
    CZUVIButton m_btnCancel;
    CZUVIEdit m_wndSearch;
    CZUVICheckListBox m_wndList;
    CString m_strSearch;
    UINT m_nCommand;
    CStringList m_lstValues;
    CString m_strSelectAll;
    BOOL m_bNoMenuItems = TRUE;
};
