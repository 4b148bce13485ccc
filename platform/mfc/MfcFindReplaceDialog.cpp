/*
 * Drives the system's modeless find and replace dialogs from a heap object that deletes itself in
 * PostNcDestroy. The constructor ties the FINDREPLACE record to the object's text buffers and
 * stores the object's address in it. Create hands the record to the system, and GetNotifier finds
 * the way back from the record to the object.
 */
#include "platform/mfc/MfcFindReplaceDialog.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcHookedCreate.h"

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CDialog)

CFindReplaceDialog::CFindReplaceDialog()
{
    m_fr.lStructSize = sizeof(m_fr);
    m_fr.lpstrFindWhat = m_szFindWhat;
    m_fr.wFindWhatLen = kTextLength;
    m_fr.lpstrReplaceWith = m_szReplaceWith;
    m_fr.wReplaceWithLen = kTextLength;
    m_fr.lCustData = reinterpret_cast<LPARAM>(this);
}

BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith, DWORD dwFlags,
                                CWnd* pParentWnd)
{
    if (pParentWnd == nullptr)
        pParentWnd = AfxGetMainWnd();
    m_fr.hwndOwner = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    // The object deletes itself on every failure, as on a failed CreateEx.
    if (m_fr.hwndOwner == nullptr)
    {
        // This deletes the object, so after FALSE the caller's pointer must not be used.
        PostNcDestroy();
        return FALSE;
    }
    m_fr.Flags = dwFlags;
    // Copies at most 127 characters and the closing NUL; longer text is cut.
    lstrcpyn(m_szFindWhat, lpszFindWhat != nullptr ? lpszFindWhat : L"", kTextLength);
    lstrcpyn(m_szReplaceWith, lpszReplaceWith != nullptr ? lpszReplaceWith : L"", kTextLength);
    return AfxCreateHooked(this, [&] { return bFindDialogOnly ? ::FindText(&m_fr) : ::ReplaceText(&m_fr); }) != nullptr;
}

CFindReplaceDialog* CFindReplaceDialog::GetNotifier(LPARAM lParam)
{
    const auto* pRecord = reinterpret_cast<const FINDREPLACE*>(lParam);
    return pRecord != nullptr ? reinterpret_cast<CFindReplaceDialog*>(pRecord->lCustData) : nullptr;
}

void CFindReplaceDialog::OnOK()
{
    // Default passes the button on in place of CDialog's own handling.
    Default();
}

void CFindReplaceDialog::OnCancel()
{
    Default();
}

void CFindReplaceDialog::PostNcDestroy()
{
    delete this;
}
