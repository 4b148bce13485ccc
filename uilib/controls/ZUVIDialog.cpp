/*
 * Notes the caption state before the base class initialises the dialog.
 */
#include "uilib/controls/ZUVIDialog.h"

IMPLEMENT_DYNCREATE(CZUVIDialog, CDialog)

BOOL CZUVIDialog::OnInitDialog()
{
    // WS_CAPTION combines two bits; a plain border alone must not match.
    m_bHadCaption = (GetStyle() & WS_CAPTION) == WS_CAPTION;
    return CDialog::OnInitDialog();
}
