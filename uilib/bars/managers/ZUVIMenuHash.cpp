/*
 * Parks the buttons of a menu's bar in a temporary file and puts them back into a bar built later
 * for the same menu. SaveButtons archives the bar into a new file and records the open handle
 * under the menu; LoadButtons rewinds that handle and runs the same archive code the other way.
 * The map owns the handles: closing one deletes its file, so an entry and its handle have to go
 * together.
 */
#include "uilib/bars/managers/ZUVIMenuHash.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"

CZUVIMenuHash g_menuHash;

namespace
{
constexpr int kMenuHashArchiveBuffer = 4096;

// A new file in the temporary folder that nobody else may open and that goes when its handle closes.
HANDLE MenuHashCreateFile()
{
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD nFolder = ::GetTempPathW(MAX_PATH, folder);
    if (nFolder == 0 || nFolder > MAX_PATH || ::GetTempFileNameW(folder, L"RUZ", 0, path) == 0)
        return INVALID_HANDLE_VALUE;
    // The unique name was reserved by creating an empty file; it is replaced by the exclusive one.
    return ::CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}
}  // namespace

CZUVIMenuHash::~CZUVIMenuHash()
{
    CleanUp();
}

BOOL CZUVIMenuHash::SaveButtons(HMENU hMenu, CZUVIToolBar* pBar)
{
    if (pBar == nullptr || pBar->GetButtonCount() == 0)
        return FALSE;
    RemoveButtons(hMenu);
    const HANDLE hFile = MenuHashCreateFile();
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    if (!SerializeBar(hFile, pBar, TRUE))
    {
        ::CloseHandle(hFile);
        return FALSE;
    }
    m_files[hMenu] = hFile;
    return TRUE;
}

BOOL CZUVIMenuHash::LoadButtons(HMENU hMenu, CZUVIToolBar* pBar)
{
    const auto found = m_files.find(hMenu);
    if (found == m_files.end() || pBar == nullptr)
        return FALSE;
    // Saving and earlier loads leave the file position past the start, so each load rewinds first.
    if (::SetFilePointer(found->second, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return FALSE;
    return SerializeBar(found->second, pBar, FALSE);
}

BOOL CZUVIMenuHash::RemoveButtons(HMENU hMenu)
{
    const auto found = m_files.find(hMenu);
    if (found == m_files.end())
        return FALSE;
    ::CloseHandle(found->second);
    m_files.erase(found);
    return TRUE;
}

void CZUVIMenuHash::CleanUp()
{
    for (const auto& entry : m_files)
        ::CloseHandle(entry.second);
    m_files.clear();
}

BOOL CZUVIMenuHash::SerializeBar(HANDLE hFile, CZUVIToolBar* pBar, BOOL bStoring)
{
    // A CFile built on an existing handle does not close it on destruction, so the file outlives
    // this call and stays with the map.
    CFile file(hFile);
    m_bIsSerializing = TRUE;
    try
    {
        CArchive ar(&file, bStoring ? CArchive::store : CArchive::load, kMenuHashArchiveBuffer);
        pBar->Serialize(ar);
        // Closing flushes the last buffered bytes, and doing it inside the try turns a failed
        // write into FALSE.
        ar.Close();
    }
    catch (CException* pException)
    {
        pException->Delete();
        m_bIsSerializing = FALSE;
        return FALSE;
    }
    m_bIsSerializing = FALSE;
    return TRUE;
}
