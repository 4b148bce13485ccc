/*
 * Lets a caller drive the MFC common dialog through the same virtual calls as another find dialog.
 * Create opens it, and while the owner handles a notification the getters answer from the
 * FINDREPLACE structure that the system keeps up to date.
 */
#pragma once
// The system's find or replace dialog behind the library's find-dialog interface.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/dialogs/ZUVIBaseFindDlg.h"

class CZUVIFindReplaceDialogStd : public CFindReplaceDialog, public CZUVIBaseFindDlg
{
public:
    CZUVIFindReplaceDialogStd() = default;

    HWND GetDialogWnd() const override { return GetSafeHwnd(); }
    BOOL Create(BOOL bFindOnly, const wchar_t* lpszFindWhat, const wchar_t* lpszReplaceWith, DWORD dwFlags,
                CWnd* pOwner) override;
    // Both bases declare functions of these names, so each forwarder names the MFC class; an
    // unqualified call would call itself without end.
    BOOL IsTerminating() const override { return CFindReplaceDialog::IsTerminating(); }
    CString GetReplaceString() const override { return CFindReplaceDialog::GetReplaceString(); }
    CString GetFindString() const override { return CFindReplaceDialog::GetFindString(); }
    // The raw flag word, from which the yes-or-no queries below pick single bits.
    DWORD GetFlags() const override { return m_fr.Flags; }
    BOOL SearchDown() const override { return CFindReplaceDialog::SearchDown(); }
    BOOL FindNext() const override { return CFindReplaceDialog::FindNext(); }
    BOOL MatchCase() const override { return CFindReplaceDialog::MatchCase(); }
    BOOL MatchWholeWord() const override { return CFindReplaceDialog::MatchWholeWord(); }
    BOOL ReplaceCurrent() const override { return CFindReplaceDialog::ReplaceCurrent(); }
    BOOL ReplaceAll() const override { return CFindReplaceDialog::ReplaceAll(); }
};
