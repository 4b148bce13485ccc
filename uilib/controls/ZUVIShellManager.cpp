/*
 * Publishes the most recently constructed shell manager in a global pointer and wraps the system's
 * folder picker. BrowseForFolder passes the initial folder through the picker's lParam, and
 * SelectInitialFolder selects it once the picker reports that it is ready. The output arguments
 * are written only on success.
 */
#include "uilib/controls/ZUVIShellManager.h"

#include "platform/border/CallBorder.h"

#include <shlobj.h>

CZUVIShellManager* g_pShellManager = nullptr;

CZUVIShellManager::CZUVIShellManager()
{
    g_pShellManager = this;
}

CZUVIShellManager::~CZUVIShellManager()
{
    // A later manager may have taken over the pointer, so it is cleared only while it still names
    // this one.
    if (g_pShellManager == this)
        g_pShellManager = nullptr;
}

namespace
{
// Selects the initial folder once the picker is up.
int CALLBACK SelectInitialFolder(HWND hwnd, UINT message, LPARAM, LPARAM lpData)
{
    return CallBorder(0,
                      [&]
                      {
                          if (message == BFFM_INITIALIZED && lpData != 0)
                              ::SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, lpData);
                          return 0;
                      });
}
}  // namespace

BOOL CZUVIShellManager::BrowseForFolder(CString& strResult, CWnd* pWndParent, LPCTSTR lpszInitialFolder,
                                        LPCTSTR lpszTitle, UINT nFlags, LPINT pnImage, BOOL)
{
    wchar_t szDisplayName[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = pWndParent != nullptr ? pWndParent->GetSafeHwnd() : nullptr;
    info.pszDisplayName = szDisplayName;
    info.lpszTitle = lpszTitle;
    info.ulFlags = nFlags;
    info.lpfn = SelectInitialFolder;
    // Null and empty paths both become 0, which the callback takes as no initial selection.
    info.lParam = LPARAM(lpszInitialFolder != nullptr && *lpszInitialFolder != 0 ? lpszInitialFolder : nullptr);
    PIDLIST_ABSOLUTE pidl = ::SHBrowseForFolderW(&info);
    if (pidl == nullptr)
        return FALSE;
    wchar_t szPath[MAX_PATH] = {};
    // Fails for an item that has no file-system path. The item list is freed before the result is
    // tested, so both exits release it.
    const BOOL bPath = ::SHGetPathFromIDListW(pidl, szPath);
    ::CoTaskMemFree(pidl);
    if (!bPath)
        return FALSE;
    if (pnImage != nullptr)
        *pnImage = info.iImage;
    strResult = szPath;
    return TRUE;
}
