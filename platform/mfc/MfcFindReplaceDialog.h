#pragma once
// CFindReplaceDialog: the system's modeless find and replace dialogs. The owner hears every request
// by the registered "commdlg_FindReplace" message and reads it back from the object; the object
// deletes itself when its window goes.

#include <windows.h>
#include <commdlg.h>

#include "platform/mfc/MfcDialog.h"

class CFindReplaceDialog : public CDialog
{
    DECLARE_DYNAMIC(CFindReplaceDialog)
public:
    CFindReplaceDialog();

    virtual BOOL Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith = nullptr,
                        DWORD dwFlags = FR_DOWN, CWnd* pParentWnd = nullptr);
    // The dialog a "commdlg_FindReplace" message came from.
    static CFindReplaceDialog* GetNotifier(LPARAM lParam);

    CString GetFindString() const { return CString(m_szFindWhat); }
    CString GetReplaceString() const { return CString(m_szReplaceWith); }
    BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
    BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
    BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
    BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
    BOOL ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
    BOOL ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
    BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

    FINDREPLACE m_fr{};

protected:
    // The system's dialog procedure handles its own buttons.
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    static constexpr WORD kTextLength = 128;
    TCHAR m_szFindWhat[kTextLength]{};
    TCHAR m_szReplaceWith[kTextLength]{};
};
