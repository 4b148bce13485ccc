#pragma once
// What a grid knows of its find dialog, whichever kind it opened: how to create, focus and close
// it, and how to read a search request back after the dialog sent "commdlg_FindReplace". The
// owner is told by "RUVO_CLOSEFINDREPLACEDLG" when the dialog object goes away.

#include "platform/mfc/Mfc.h"

class CZUVIBaseFindDlg
{
public:
    CZUVIBaseFindDlg() = default;
    virtual ~CZUVIBaseFindDlg();
    CZUVIBaseFindDlg(const CZUVIBaseFindDlg&) = delete;
    CZUVIBaseFindDlg& operator=(const CZUVIBaseFindDlg&) = delete;

    virtual HWND GetDialogWnd() const = 0;
    // Closes the dialog without telling the owner.
    virtual void CloseDialog();
    virtual void FocusDialog();
    virtual void DestroyDialog();
    virtual BOOL Create(BOOL bFindOnly, const wchar_t* lpszFindWhat, const wchar_t* lpszReplaceWith, DWORD dwFlags,
                        CWnd* pOwner) = 0;
    virtual BOOL IsTerminating() const { return FALSE; }
    virtual CString GetReplaceString() const = 0;
    virtual CString GetFindString() const = 0;
    virtual DWORD GetFlags() const = 0;
    virtual BOOL SearchDown() const = 0;
    virtual BOOL FindNext() const = 0;
    virtual BOOL MatchCase() const = 0;
    virtual BOOL MatchWholeWord() const = 0;
    virtual BOOL ReplaceCurrent() const = 0;
    virtual BOOL ReplaceAll() const = 0;

    CWnd* GetOwner() const { return m_pOwner; }

protected:
    CWnd* m_pOwner = nullptr;
    BOOL m_bFindOnly = FALSE;
};
