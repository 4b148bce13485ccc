/*
 * Edits one name in a modal-style form: data exchange moves m_strName to and from the edit field,
 * and each change there can update the OK button.
 */
#include "uilib/ribbon/customization/ZUVIRenameDlg.h"

#include "resources/uilib/uilib_res.h"

BEGIN_MESSAGE_MAP(CZUVIRenameDlg, CZUVIDialog)
ON_EN_CHANGE(IDC_ZUVI_RENAME_NAME, &CZUVIRenameDlg::OnChangeName)
END_MESSAGE_MAP()

CZUVIRenameDlg::CZUVIRenameDlg(CWnd* pParent) : CZUVIDialog(IDD_ZUVI_RIBBON_RENAME, pParent) {}

CZUVIRenameDlg::~CZUVIRenameDlg() = default;

void CZUVIRenameDlg::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZUVI_RENAME_NAME, m_strName);
}

void CZUVIRenameDlg::OnChangeName()
{
    // When empty names are allowed, m_strName is left for data exchange to fill.
    if (m_bAllowEmpty)
        return;
    GetDlgItemText(IDC_ZUVI_RENAME_NAME, m_strName);
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->EnableWindow(!m_strName.IsEmpty());
}
