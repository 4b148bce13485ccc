#pragma once
// The base of every dialog of the application: a themed library dialog whose controls take a
// 9-point font of the system's icon-title face, and which lays its controls out in its own
// WM_SIZE handler once it is shown.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

class CZUVIDialogEx : public CZUVIDialog
{
    DECLARE_DYNCREATE(CZUVIDialogEx)

public:
    CZUVIDialogEx() = default;
    explicit CZUVIDialogEx(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ApplyDialogFont();

    CFont m_font;
};
