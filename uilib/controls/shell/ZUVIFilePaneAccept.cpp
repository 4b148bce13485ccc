// The file pane's OK: what the name box holds decides between filtering, navigating, refusing and
// accepting; an accepted choice fills the file-name record.
#include "uilib/controls/shell/ZUVIFilePane.h"

#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "resources/uilib/uilib_res.h"

#include <shlwapi.h>

#include <algorithm>

namespace
{
// With this bit in m_ofn.Flags, ResolveExistingFile keeps a shortcut as the chosen file instead of
// following it to its target.
constexpr DWORD kNoDereferenceLinks = 0x100000;

// A dotted name completed against the folder; empty when it does not fit the buffer.
CString ResolveDotted(const CString& strFolder, const CString& strText)
{
    wchar_t szFull[CZUVIFilePane::kPathChars] = {};
    // The call folds the dots away: "C:\Docs\" and "..\a.txt" give "C:\a.txt".
    const DWORD nLength = ::GetFullPathNameW(strFolder + strText, CZUVIFilePane::kPathChars, szFull, nullptr);
    // On success the length leaves out the closing zero; when the buffer is too small, it is the
    // size needed. Zero means failure, so both ends of the range give an empty string.
    return nLength == 0 || nLength >= CZUVIFilePane::kPathChars ? CString() : CString(szFull);
}

BOOL HasWildcard(const CString& strText)
{
    return strText.FindOneOf(L"*?") >= 0;
}

int LastSeparator(const CString& strText)
{
    // A missing separator counts as -1, so the later one wins: "C:\a/b.txt" gives 4. With neither
    // present the result is -1, and Mid(result + 1) then yields the whole text.
    return std::max(strText.ReverseFind(L'\\'), strText.ReverseFind(L'/'));
}
}  // namespace

CString CZUVIFilePane::TakeNameText()
{
    if (!m_strNameText.IsEmpty())
        return m_strNameText;
    CString strText;
    m_wndNameBox.GetWindowText(strText);
    return strText;
}

// The order of the tests matters: unfinished navigation comes first, then empty text, "..",
// patterns, existing folders and existing files, and last a name that does not exist yet. Each
// stage that only navigates or filters returns FALSE, which keeps the dialog open.
BOOL CZUVIFilePane::ValidateAndAccept()
{
    CWaitCursor wait;
    UpdateData(TRUE);
    // A folder picked in the tree but not yet shown in the list is shown first; the name is judged
    // by a later OK.
    if (m_wndTree.IsSelectionPending())
    {
        m_wndTree.ShowSelectedInList();
        return FALSE;
    }
    if (m_nItemToOpen >= 0)
    {
        const int nItem = m_nItemToOpen;
        // Reset before opening, so that an OK arriving during or after OpenItem does not open the
        // same item again.
        m_nItemToOpen = -1;
        m_wndList.OpenItem(nItem);
        return FALSE;
    }
    const CString strText = TakeNameText();
    // OK on an empty box removes a pattern typed earlier, if there is one, and accepts nothing.
    if (strText.IsEmpty())
    {
        if (!m_wndList.GetTypedPattern().IsEmpty())
            m_wndList.SetTypedPattern(L"", TRUE);
        return FALSE;
    }
    // On the desktop ".." is not taken as a step up; it goes on as a dotted path and is resolved
    // by BuildFullPath.
    if (strText == L".." && !m_wndList.IsDesktop())
    {
        m_wndNameBox.SetWindowText(L"");
        OnUp();
        return FALSE;
    }
    // File names cannot contain * or ?, so such text must leave here, before it is looked up as a
    // path.
    if (HasWildcard(strText))
        return ApplyPattern(strText);

    m_wndList.SetTypedPattern(L"", FALSE);
    CString strPath = BuildFullPath(strText);
    if (strPath.IsEmpty())
        return FALSE;
    DWORD dwAttributes = ::GetFileAttributesW(strPath);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return OpenFolderPath(strPath);
    BOOL bReadOnly = FALSE;
    if (dwAttributes != INVALID_FILE_ATTRIBUTES)
    {
        if (!ResolveExistingFile(strPath, bReadOnly))
            return FALSE;
        // Accept runs only after the choice is confirmed, so a refusal leaves the record
        // untouched.
        return ConfirmChoice(strPath, TRUE, bReadOnly) && Accept(strPath);
    }
    // A trailing separator names a folder, and this one does not exist. Going on would turn
    // "C:\New\" into "C:\New\.txt".
    if (strPath.Right(1) == L"\\" || strPath.Right(1) == L"/")
        return FALSE;
    strPath = AddDefaultExtension(strPath);
    // The name may have changed, so the disk is asked again: "report" may be missing while
    // "report.txt" exists and needs the replace question.
    dwAttributes = ::GetFileAttributesW(strPath);
    const BOOL bExists = dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
    bReadOnly = bExists && (dwAttributes & FILE_ATTRIBUTE_READONLY);
    return ConfirmChoice(strPath, bExists, bReadOnly) && Accept(strPath);
}

// A pattern filters the list; a folder part before it is opened first.
BOOL CZUVIFilePane::ApplyPattern(const CString& strText)
{
    // The folder part keeps its separator: "..\logs\*.txt" splits into "..\logs\" and "*.txt".
    const int nSeparator = LastSeparator(strText);
    if (nSeparator < 0)
    {
        m_wndList.SetTypedPattern(strText, TRUE);
        return FALSE;
    }
    const CString strPattern = strText.Mid(nSeparator + 1);
    CString strFolder = strText.Left(nSeparator + 1);
    // Set before the breadcrumb moves, so that the pattern is in place while the folder opens; it
    // is cleared again below. A wildcard in the folder part alone sets nothing.
    if (HasWildcard(strPattern))
        m_wndList.SetTypedPattern(strPattern, FALSE);
    if (strFolder.Left(1) == L".")
        strFolder = ResolveDotted(m_strCurrentFolder, strFolder);
    // ResolveDotted returns an empty string for a path that does not fit, and then no folder is
    // opened.
    if (!strFolder.IsEmpty())
        m_wndBreadcrumb.SelectPathItem(strFolder, L'\\');
    m_wndNameBox.SetWindowText(L"");
    m_wndList.SetTypedPattern(L"", FALSE);
    return FALSE;
}

// Turns the typed text into a full path. With "C:\Docs\" shown, "a.txt" gives "C:\Docs\a.txt",
// "sub\a.txt" gives "C:\Docs\sub\a.txt", "\x\a.txt" gives "C:\x\a.txt", and "D:\a.txt" or a path
// beginning with two backslashes stays as typed. An empty result means that a dotted path could
// not be completed.
CString CZUVIFilePane::BuildFullPath(const CString& strText) const
{
    if (strText.FindOneOf(L"\\/:") < 0)
    {
        // When the text is the name of the single selected item, the item's own path is used,
        // because it need not be the current folder plus that name. Case is ignored.
        if (m_wndList.GetSelectedCount() == 1)
        {
            CString strSelected;
            if (m_wndList.GetItemPath(strSelected, m_wndList.GetNextItem(-1, LVNI_SELECTED)) &&
                CString(::PathFindFileNameW(strSelected)).CompareNoCase(strText) == 0)
                return strSelected;
        }
        // A bare name that begins with a dot falls through to ResolveDotted: ".." needs folding,
        // while ".profile" simply comes back under the folder.
        if (strText.Left(1) != L".")
            return m_strCurrentFolder + strText;
    }
    if (strText.Left(1) == L".")
        return ResolveDotted(m_strCurrentFolder, strText);
    if (strText.Left(1) == L"\\" && strText.Left(2) != L"\\\\")
        return m_strCurrentFolder.Left(2) + strText;
    // A relative path names something under the folder shown, not under the process's folder.
    if (::PathIsRelativeW(strText))
        return m_strCurrentFolder + strText;
    return strText;
}

BOOL CZUVIFilePane::OpenFolderPath(const CString& strPath)
{
    // The text is cleared only when the breadcrumb could select the folder; otherwise it stays for
    // the user to correct. The FALSE below means that no file was chosen, not that opening failed.
    if (m_wndBreadcrumb.SelectPathItem(strPath, L'\\'))
        m_wndNameBox.SetWindowText(L"");
    return FALSE;
}

// A shortcut stands for its target: a folder target is opened, a file target replaces the path.
BOOL CZUVIFilePane::ResolveExistingFile(CString& strPath, BOOL& bReadOnly)
{
    if (!(m_ofn.Flags & kNoDereferenceLinks))
    {
        CString strTarget;
        if (CZUVIShellManager::ResolveShortcut(strPath, strTarget, FALSE) && !strTarget.IsEmpty())
        {
            const DWORD dwTarget = ::GetFileAttributesW(strTarget);
            // A target whose attributes cannot be read is treated like a folder: it goes to the
            // breadcrumb and OK stops.
            if (dwTarget == INVALID_FILE_ATTRIBUTES || (dwTarget & FILE_ATTRIBUTE_DIRECTORY))
            {
                OpenFolderPath(strTarget);
                return FALSE;
            }
            strPath = strTarget;
        }
    }
    // Read after the replacement above, so the flag describes the target and not the shortcut.
    bReadOnly = (::GetFileAttributesW(strPath) & FILE_ATTRIBUTE_READONLY) != 0;
    return TRUE;
}

// The selected type's first pattern gives the extension when it names one; else the default one.
CString CZUVIFilePane::AddDefaultExtension(const CString& strPath) const
{
    // Only the part after the last separator is searched for a dot, so "C:\my.dir\report" still
    // gets an extension. A null lpstrDefExt turns the whole step off.
    const CString strName = strPath.Mid(LastSeparator(strPath) + 1);
    if (strName.Find(L'.') >= 0 || m_ofn.lpstrDefExt == nullptr)
        return strPath;
    if (m_nFilterIndex >= 0 && m_nFilterIndex < int(m_filterPatterns.size()))
    {
        CString strPattern = m_filterPatterns[size_t(m_nFilterIndex)];
        const int nSemicolon = strPattern.Find(L';');
        if (nSemicolon >= 0)
            strPattern = strPattern.Left(nSemicolon);
        // "*.txt;*.log" is cut to "*.txt" and gives "txt". "*.*" gives "*", which the wildcard
        // test rejects, so the default extension is used.
        const int nDot = strPattern.ReverseFind(L'.');
        const CString strExtension = nDot >= 0 ? strPattern.Mid(nDot + 1) : CString();
        if (!strExtension.IsEmpty() && !HasWildcard(strExtension))
            return strPath + L"." + strExtension;
    }
    // An empty default leaves the path as it is, without a trailing dot.
    return *m_ofn.lpstrDefExt != 0 ? strPath + L"." + m_ofn.lpstrDefExt : strPath;
}

int CZUVIFilePane::ShowMessage(UINT nFormatID, const CString& strPath, UINT nType)
{
    CString strFormat;
    {
        // The inner block limits the library's resources to loading the string; the message box
        // opens after it has ended.
        CZUVILocalResource libraryResources;
        strFormat.LoadString(nFormatID);
    }
    CString strMessage;
    // The loaded text must take exactly one string argument, the path.
    strMessage.Format(strFormat, strPath.GetString());
    return AfxMessageBox(strMessage, nType);
}

// When opening, only a missing file under OFN_FILEMUSTEXIST is refused, and bReadOnly plays no
// part. When saving, the replace question comes first and depends on its flag; a read-only file is
// then refused whatever the flags say.
BOOL CZUVIFilePane::ConfirmChoice(const CString& strPath, BOOL bExists, BOOL bReadOnly)
{
    if (m_bOpenFileDialog)
    {
        if (!bExists && (m_ofn.Flags & OFN_FILEMUSTEXIST))
        {
            ShowMessage(IDS_ZUVI_FILEDIALOG_NOT_FOUND, strPath, MB_OK | MB_ICONWARNING);
            return FALSE;
        }
        return TRUE;
    }
    if (bExists && (m_ofn.Flags & OFN_OVERWRITEPROMPT) &&
        ShowMessage(IDS_ZUVI_FILEDIALOG_REPLACE, strPath, MB_YESNO | MB_ICONWARNING) != IDYES)
        return FALSE;
    if (bExists && bReadOnly)
    {
        ShowMessage(IDS_ZUVI_FILEDIALOG_READ_ONLY, strPath, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    return TRUE;
}

// Several files: the folder, then every name, each ended by a zero, and a final zero. A folder
// among them is opened instead.
BOOL CZUVIFilePane::FillMultipleSelection()
{
    // The smallest useful buffer holds one character and two closing zeros.
    if (m_ofn.lpstrFile == nullptr || m_ofn.nMaxFile < 3)
        return FALSE;
    // For a.txt and b.txt in "C:\Docs\" the string becomes "C:\Docs\", zero, "a.txt", zero,
    // "b.txt", zero; the closing zero is written after the copy.
    std::wstring result(m_strCurrentFolder.GetString());
    result.push_back(L'\0');
    for (int nItem = m_wndList.GetNextItem(-1, LVNI_SELECTED); nItem >= 0;
         nItem = m_wndList.GetNextItem(nItem, LVNI_SELECTED))
    {
        if (IsFolderItem(nItem))
        {
            // Names gathered so far are dropped and the buffer is emptied, so the caller finds no
            // half-built list.
            m_ofn.lpstrFile[0] = 0;
            m_wndList.OpenItem(nItem);
            return FALSE;
        }
        CString strPath;
        m_wndList.GetItemPath(strPath, nItem);
        result.append(::PathFindFileNameW(strPath)).push_back(L'\0');
    }
    // Two cells are held back for the zeros written after the copy, whose last index is then at
    // most nMaxFile - 1.
    const size_t nRoom = m_ofn.nMaxFile - 2;
    if (result.size() > nRoom)
        result.resize(nRoom);
    std::copy(result.begin(), result.end(), m_ofn.lpstrFile);
    m_ofn.lpstrFile[result.size()] = 0;
    m_ofn.lpstrFile[result.size() + 1] = 0;
    return TRUE;
}

BOOL CZUVIFilePane::Accept(const CString& strPath)
{
    if (strPath.GetLength() >= kPathChars)
        return FALSE;
    // The flag alone is not enough: with a single item selected the buffer gets one plain path. In
    // both cases the strings further down come from strPath.
    const BOOL bMultiple = (m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_wndList.GetSelectedCount() > 1;
    if (bMultiple)
    {
        if (!FillMultipleSelection())
            return FALSE;
    }
    else if (m_ofn.lpstrFile != nullptr && m_ofn.nMaxFile > 1)
    {
        // Two zeros follow the text here as well, so that a reader expecting a list finds its end.
        const int nCopy = std::min(strPath.GetLength(), int(m_ofn.nMaxFile) - 2);
        std::copy(strPath.GetString(), strPath.GetString() + nCopy, m_ofn.lpstrFile);
        m_ofn.lpstrFile[nCopy] = 0;
        m_ofn.lpstrFile[nCopy + 1] = 0;
    }
    m_strPathName = strPath;
    m_strFileName = ::PathFindFileNameW(strPath);
    // "C:\Docs\a.tar.gz" gives the name "a.tar.gz", the title "a.tar" and the extension "gz".
    // Without a dot the title is the whole name and the extension is empty.
    const int nDot = m_strFileName.ReverseFind(L'.');
    m_strFileTitle = nDot >= 0 ? m_strFileName.Left(nDot) : m_strFileName;
    m_strExtension = nDot >= 0 ? m_strFileName.Mid(nDot + 1) : CString();
    if (m_ofn.lpstrFileTitle != nullptr && m_ofn.nMaxFileTitle > 0)
        lstrcpynW(m_ofn.lpstrFileTitle, m_strFileTitle, int(m_ofn.nMaxFileTitle));
    // The record counts types from one, so index 0 is stored as 1. With a single type or none the
    // caller's value is left alone.
    if (m_wndTypeBox.GetCount() > 1)
        m_ofn.nFilterIndex = DWORD(m_nFilterIndex + 1);
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace())
        pWorkspace->m_strRecentFolder = m_strCurrentFolder;
    return TRUE;
}
