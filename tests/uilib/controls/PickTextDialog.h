#pragma once
// The dialog that the popup tests drop down from an edit or a menu button: the library's find dialog
// whose confirmation hands its find text to the control that opened it.

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIClosePopupDialogImpl.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

class PickTextDialog : public CZUVIDialog
{
    DECLARE_DYNCREATE(PickTextDialog)
public:
    static constexpr UINT kTemplateId = IDD_ZUVI_FIND_DIALOG;

protected:
    void OnOK() override
    {
        CString strText;
        GetDlgItemText(IDC_ZUVI_FIND_TEXT, strText);
        GetParentPopup()->SetParentText(strText);
        CZUVIDialog::OnOK();
    }
};
