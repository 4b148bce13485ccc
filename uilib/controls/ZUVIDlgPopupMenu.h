#pragma once
// A dialog shown as a popup under an edit: the dialog of a run-time class, made from a template
// that it turns into a child of the popup. The popup owns the dialog object.

#include "uilib/controls/ZUVIEditPopup.h"

#include <memory>

class CZUVIDialog;

class CZUVIDlgPopupMenu : public CZUVIEditPopup
{
    DECLARE_DYNAMIC(CZUVIDlgPopupMenu)
public:
    // The class must be creatable and derive from CZUVIDialog.
    CZUVIDlgPopupMenu(CZUVIEdit* pEdit, CRuntimeClass* pDialogClass, UINT nTemplateId);
    ~CZUVIDlgPopupMenu() override;

    // Made at once, so that the opener can hand it its back-pointer before the popup opens; null
    // for a class that is not a creatable library dialog.
    CZUVIDialog* GetDialog() const { return m_pDialog.get(); }

protected:
    CWnd* CreateContent() override;

    std::unique_ptr<CZUVIDialog> m_pDialog;
    UINT m_nTemplateId;
};
