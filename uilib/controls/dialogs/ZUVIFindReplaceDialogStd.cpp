/*
 * Keeps the owner and the mode for the library's interface, then passes the same arguments to the
 * MFC dialog, which creates the window.
 */
#include "uilib/controls/dialogs/ZUVIFindReplaceDialogStd.h"

BOOL CZUVIFindReplaceDialogStd::Create(BOOL bFindOnly, const wchar_t* lpszFindWhat, const wchar_t* lpszReplaceWith,
                                       DWORD dwFlags, CWnd* pOwner)
{
    m_pOwner = pOwner;
    m_bFindOnly = bFindOnly;
    return CFindReplaceDialog::Create(bFindOnly, lpszFindWhat, lpszReplaceWith, dwFlags, pOwner);
}
