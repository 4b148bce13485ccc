/*
 * Runs the common open and save dialogs from one OPENFILENAME record. The constructor points the
 * record at buffers and strings that the object itself owns, DoModal lets the system write the
 * choice into the name buffer, and the getters then cut that buffer apart. A POSITION is a plain
 * pointer into the same buffer, so it holds only while the dialog object lives and the buffer is
 * unchanged.
 */
#include "platform/mfc/MfcFileDialog.h"

#include <shlwapi.h>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_bOpenFileDialog(bOpenFileDialog), m_szFileName(32768), m_szFileTitle(MAX_PATH)
{
    m_pParentWnd = pParentWnd;
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_szFileName.data();
    m_ofn.nMaxFile = DWORD(m_szFileName.size());
    m_ofn.lpstrFileTitle = m_szFileTitle.data();
    m_ofn.nMaxFileTitle = DWORD(m_szFileTitle.size());
    if (lpszFileName != nullptr)
        lstrcpyn(m_szFileName.data(), lpszFileName, int(m_szFileName.size()));
    if (lpszDefExt != nullptr)
    {
        // The record keeps only a pointer, so the text is copied into a member that lasts as long
        // as the record.
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFilter != nullptr)
    {
        m_strFilter = lpszFilter;
        // the system wants each part ended by a NUL and the list by two
        for (int i = 0; i < m_strFilter.GetLength(); ++i)
        {
            // "Text|*.txt||" becomes "Text\0*.txt\0\0"; the length stays the same.
            if (m_strFilter[i] == _T('|'))
                m_strFilter.SetAt(i, _T('\0'));
        }
        m_ofn.lpstrFilter = m_strFilter;
    }
}

INT_PTR CFileDialog::DoModal()
{
    HWND hWndTop = nullptr;
    m_ofn.hwndOwner = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop)->GetSafeHwnd();
    const BOOL ok = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    // A top window reported by GetSafeOwner is enabled again here, whatever the user chose.
    if (hWndTop != nullptr)
        ::EnableWindow(hWndTop, TRUE);
    // A cancelled dialog and a failed one both come back as IDCANCEL.
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetFileName() const
{
    return ::PathFindFileName(m_szFileName.data());
}

CString CFileDialog::GetFileExt() const
{
    LPCTSTR extension = ::PathFindExtension(m_szFileName.data());
    // Without an extension the pointer stands on the closing NUL and the result is empty; "a.txt"
    // gives "txt".
    return *extension == _T('.') ? extension + 1 : extension;
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind(_T('.'));
    // A dot in first place does not count, so ".cfg" stays whole, while "a.tar.gz" gives "a.tar".
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    CString folder = m_szFileName.data();
    const int slash = folder.ReverseFind(_T('\\'));
    return slash >= 0 ? folder.Left(slash) : CString();
}

POSITION CFileDialog::GetStartPosition() const
{
    return m_szFileName[0] != 0 ? reinterpret_cast<POSITION>(const_cast<TCHAR*>(m_szFileName.data())) : nullptr;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    // a multiple selection is "folder\0name1\0name2\0\0"; a single one is the full path
    auto* current = reinterpret_cast<LPCTSTR>(pos);
    LPCTSTR base = m_szFileName.data();
    const size_t folderLength = lstrlen(base);
    const bool multiple = base[folderLength + 1] != 0 && (m_ofn.Flags & OFN_ALLOWMULTISELECT);
    if (!multiple)
    {
        pos = nullptr;
        return base;
    }
    // The first call still points at the folder. In "C:\d\0a.txt\0b.txt\0\0" the folder length is
    // 4, so the first name starts at offset 5 and yields "C:\d\a.txt".
    if (current == base)
        current += folderLength + 1;
    CString path = base;
    path += _T("\\");
    path += current;
    LPCTSTR next = current + lstrlen(current) + 1;
    pos = *next != 0 ? reinterpret_cast<POSITION>(const_cast<TCHAR*>(next)) : nullptr;
    return path;
}
