/*
 * Ends a find dialog from the owner's side or its own; m_pOwner decides whether the destructor
 * reports back.
 */
#include "uilib/controls/dialogs/ZUVIBaseFindDlg.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"

CZUVIBaseFindDlg::~CZUVIBaseFindDlg()
{
    if (m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SendMessage(RUVO_CLOSEFINDREPLACEDLG, 0, 0);
}

void CZUVIBaseFindDlg::CloseDialog()
{
    // Cleared before the close is posted, so the destructor finds nobody to notify.
    m_pOwner = nullptr;
    if (HWND hWnd = GetDialogWnd())
        ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
}

void CZUVIBaseFindDlg::FocusDialog()
{
    if (HWND hWnd = GetDialogWnd())
        ::SetFocus(hWnd);
}

void CZUVIBaseFindDlg::DestroyDialog()
{
    if (HWND hWnd = GetDialogWnd())
        ::DestroyWindow(hWnd);
}
