// What the themed edit's browse button does: the file and folder dialogs, clearing a search box, the
// calculator input filter, the invalid-name warning and the owner notification.
#include "uilib/controls/ZUVIEdit.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/ZUVIFileDialogEx.h"
#include "uilib/controls/ZUVIMessageBox.h"
#include "uilib/controls/ZUVIShellManager.h"
#include "uilib/core/ZUVILocalResource.h"

#include <commctrl.h>

// In a search box that holds text the button clears it, whatever the browse mode, except for a
// popup dialog. Modes without a case here only return the focus to the edit.
void CZUVIEdit::OnBrowse()
{
    if (m_bSearchMode && !m_bTextIsEmpty && m_nBrowseMode != BrowseMode_PopupDialog)
    {
        ClearSearchText();
        return;
    }
    switch (m_nBrowseMode)
    {
    case BrowseMode_File:
        BrowseForFile();
        break;
    case BrowseMode_Folder:
        BrowseForFolder();
        break;
    default:
        SetFocus();
        break;
    }
}

void CZUVIEdit::ClearSearchText()
{
    SetWindowText(L"");
    // The repaint includes the frame, so the button is redrawn without its hot look.
    m_bIsButtonHighlighted = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE);
}

void CZUVIEdit::BrowseForFile()
{
    CString strText;
    GetWindowText(strText);
    // These characters cannot occur in a file name, so the user is warned and no dialog opens.
    if (strText.FindOneOf(L"*?<>|") >= 0)
    {
        ShowBalloonTip(strText);
        SetFocus();
        return;
    }

    CString strFolder;
    CString strFileName;
    if (!strText.IsEmpty())
    {
        const DWORD dwAttributes = ::GetFileAttributesW(strText);
        const int nSlash = strText.ReverseFind(L'\\');
        // An existing folder is opened as it stands. Otherwise the text splits at the last
        // backslash: "C:\Data\a.txt" gives folder "C:\Data" and name "a.txt", and plain "a.txt" is
        // a name only, which leaves the folder to the initial one.
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        {
            strFolder = strText;
        }
        else if (nSlash >= 1)
        {
            strFolder = strText.Left(nSlash);
            strFileName = strText.Mid(nSlash + 1);
        }
        else
        {
            strFileName = strText;
        }
    }
    if (strFolder.IsEmpty())
        strFolder = m_strInitialFolder;

    CString strPath;
    // Choosing the same path again changes nothing, so the owner is not notified.
    if (ChooseFile(strFolder, strFileName, strPath) && strPath != strText)
        ApplyBrowseResult(strPath);

    if (CWnd* pParent = GetParent())
        pParent->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
    SetFocus();
}

BOOL CZUVIEdit::ChooseFile(const CString& strFolder, const CString& strFileName, CString& strPath)
{
    // Shared by both dialog kinds. The dialog only borrows the folder's characters, which stay
    // valid because DoModal finishes before strFolder can go away.
    auto run = [&](CFileDialog& dialog)
    {
        if (!strFolder.IsEmpty())
            dialog.m_ofn.lpstrInitialDir = strFolder.GetString();
        if (dialog.DoModal() != IDOK)
            return FALSE;
        strPath = dialog.GetPathName();
        return TRUE;
    };
    if (m_bLibraryFileDialog)
    {
        CZUVIFileDialogEx dialog(TRUE, m_strDefFileExt, strFileName, m_dwFileDialogFlags, m_strFileFilter, GetParent());
        return run(dialog);
    }
    CFileDialog dialog(TRUE, m_strDefFileExt, strFileName, m_dwFileDialogFlags, m_strFileFilter, GetParent());
    return run(dialog);
}

void CZUVIEdit::BrowseForFolder()
{
    // Without a shell manager the button does no more than take the focus.
    if (g_pShellManager != nullptr)
    {
        CString strInitial;
        GetWindowText(strInitial);
        if (strInitial.IsEmpty())
            strInitial = m_strInitialFolder;
        CString strResult;
        const LPCTSTR lpszTitle = m_strFolderBrowseTitle.IsEmpty() ? nullptr : m_strFolderBrowseTitle.GetString();
        if (g_pShellManager->BrowseForFolder(strResult, this, strInitial, lpszTitle, m_nFolderBrowseFlags, nullptr,
                                             m_bLibraryFolderDialog) &&
            strResult != strInitial)
            ApplyBrowseResult(strResult);
    }
    SetFocus();
}

void CZUVIEdit::ApplyBrowseResult(const CString& strResult)
{
    SetWindowText(strResult);
    // Must follow SetWindowText, because setting the text clears the edit's modify flag.
    SetModify(TRUE);
    NotifyOwner();
}

void CZUVIEdit::NotifyOwner()
{
    CWnd* pOwner = OwnerOrParent();
    if (pOwner == nullptr)
        return;
    const LPARAM lParam = LPARAM(GetSafeHwnd());
    // Posted rather than sent, so the owner handles the change after the browse code has returned.
    // The control ID travels in the low word and the notification code in the high word.
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_CHANGE), lParam);
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_UPDATE), lParam);
}

BOOL CZUVIEdit::IsValidCalculatorChar(UINT nChar)
{
    if (nChar >= L'0' && nChar <= L'9')
        return TRUE;
    CString strText;
    GetWindowText(strText);
    // Comma and point share one allowance: with "1,5" in the edit a further point is refused.
    if (nChar == L',' || nChar == L'.')
        return strText.FindOneOf(L".,") < 0;
    // A minus is accepted when it replaces the whole text, or at the very start when there is none
    // yet. With the caret at 0, "12" accepts it and "-12" does not.
    if (nChar == L'-')
    {
        int nStart = 0;
        int nEnd = 0;
        GetSel(nStart, nEnd);
        if (nStart == 0 && nEnd == strText.GetLength())
            return TRUE;
        return nStart == 0 && strText.Find(L'-') < 0;
    }
    // Lets control characters such as backspace through, along with anything beyond ASCII; the
    // remaining printable ASCII characters are refused.
    return nChar < L' ' || nChar > L'~';
}

BOOL CZUVIEdit::ShowBalloonTip(const CString& strText)
{
    CString strTitle;
    {
        // Limited to the string load, so the library's resources are searched only for this title.
        CZUVILocalResource localResource;
        strTitle.LoadString(IDS_ZUVI_INVALID_FILENAME);
    }
    EDITBALLOONTIP balloon{};
    balloon.cbStruct = sizeof balloon;
    balloon.pszTitle = strTitle;
    balloon.pszText = strText;
    balloon.ttiIcon = TTI_ERROR;
    // The message box below is the fallback for when the edit cannot show a balloon. Both ways
    // return FALSE.
    if (SendMessage(EM_SHOWBALLOONTIP, 0, LPARAM(&balloon)))
        return FALSE;

    CString strMessage;
    strMessage.Format(L"%s\r\n%s", strText.GetString(), strTitle.GetString());
    if (m_bVisualManagerStyle)
        ZUVIMessageBox(strMessage, MB_ICONEXCLAMATION);
    else
        ::MessageBoxW(GetSafeHwnd(), strMessage, nullptr, MB_ICONEXCLAMATION);
    return FALSE;
}
