#pragma once
// A dialog shown as a popup under the control that opened it (an edit's browse button, a menu
// button): the dialog of a run-time class, made from a template that it turns into a child of the
// popup. The popup owns the dialog object; the dialog owns its back-pointer to the opener.

#include "uilib/controls/ZUVIEditPopup.h"

#include <memory>

class CZUVIClosePopupDialogImpl;
class CZUVIDialog;
class CZUVIMenuButton;

class CZUVIDlgPopupMenu : public CZUVIEditPopup
{
    DECLARE_DYNAMIC(CZUVIDlgPopupMenu)
public:
    // The class must be creatable and derive from CZUVIDialog.
    CZUVIDlgPopupMenu(CZUVIEdit* pEdit, CRuntimeClass* pDialogClass, UINT nTemplateId);
    CZUVIDlgPopupMenu(CZUVIMenuButton* pButton, CRuntimeClass* pDialogClass, UINT nTemplateId);
    ~CZUVIDlgPopupMenu() override;

    // Made at once, with its back-pointer, so that the opener can prepare it before the popup
    // opens; null for a class that is not a creatable library dialog.
    CZUVIDialog* GetDialog() const { return m_pDialog.get(); }

protected:
    CZUVIDlgPopupMenu(CZUVIEdit* pEdit, std::unique_ptr<CZUVIClosePopupDialogImpl> pBackPointer,
                      CRuntimeClass* pDialogClass, UINT nTemplateId);
    CWnd* CreateContent() override;

    std::unique_ptr<CZUVIDialog> m_pDialog;
    UINT m_nTemplateId;
};
