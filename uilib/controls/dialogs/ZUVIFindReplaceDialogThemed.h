#pragma once
// The modeless Find or Replace dialog in the theme's look, built from the library's templates. Each
// request of the user ("Find Next", "Replace", "Replace All") is sent to the owner as
// "commdlg_FindReplace"; the owner reads the request back through the find-dialog interface. The
// object deletes itself when its window goes.

#include "uilib/controls/dialogs/ZUVIBaseFindDlg.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

class CZUVIFindReplaceDialogThemed : public CZUVIDialog, public CZUVIBaseFindDlg
{
    DECLARE_DYNAMIC(CZUVIFindReplaceDialogThemed)

public:
    CZUVIFindReplaceDialogThemed();

    // Whether the replace dialog always searches down with its direction hidden.
    static BOOL s_bHideReplaceDirection;

    HWND GetDialogWnd() const override { return GetSafeHwnd(); }
    BOOL Create(BOOL bFindOnly, const wchar_t* lpszFindWhat, const wchar_t* lpszReplaceWith, DWORD dwFlags,
                CWnd* pOwner) override;
    CString GetReplaceString() const override { return m_strReplace; }
    CString GetFindString() const override { return m_strFind; }
    DWORD GetFlags() const override { return m_dwFlags; }
    BOOL SearchDown() const override { return m_nDirection == 1; }
    BOOL FindNext() const override { return (m_dwFlags & FR_FINDNEXT) != 0; }
    BOOL MatchCase() const override { return m_bMatchCase; }
    BOOL MatchWholeWord() const override { return m_bMatchWholeWord; }
    BOOL ReplaceCurrent() const override { return (m_dwFlags & FR_REPLACE) != 0; }
    BOOL ReplaceAll() const override { return (m_dwFlags & FR_REPLACEALL) != 0; }

    void OnOK() override;
    void OnCancel() override;

protected:
    // Called once before the window is first shown.
    virtual void OnBeforeShow() {}
    void DoDataExchange(CDataExchange* pDX) override;
    // Deletes the object, a failed creation included: from new on, the object belongs to its window.
    void PostNcDestroy() override;
    void ApplyOptionFlags(DWORD dwFlags);
    void NotifyOwner(DWORD dwAction);

    afx_msg void OnReplace();
    afx_msg void OnReplaceAll();
    afx_msg void OnUpdateFindText();

    DECLARE_MESSAGE_MAP()

    CString m_strFind;
    CString m_strReplace;
    int m_bMatchWholeWord = FALSE;
    int m_bMatchCase = FALSE;
    int m_nDirection = 0;
    DWORD m_dwFlags = 0;
};
