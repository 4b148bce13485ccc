/*
 * Reads the recent-file list for library code that need not know which kind of application runs.
 * Each function first asks the library application; only when the running one is of another class
 * does it turn to the framework's list, which may be missing, and then it reports no files.
 */
#include "uilib/core/application/ZUVIRecentFiles.h"

#include "uilib/core/application/ZUVIWinApp.h"

namespace recent_files
{
CRecentFileList* FrameworkRecentList()
{
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr ? pApp->m_pRecentFileList : nullptr;
}
}  // namespace recent_files

using namespace recent_files;

int ZUVIGetRecentFileCount()
{
    if (auto* pApp = DYNAMIC_DOWNCAST(CZUVIWinApp, AfxGetApp()))
        return pApp->GetRecentFileCount();
    CRecentFileList* pList = FrameworkRecentList();
    return pList != nullptr ? pList->GetSize() : 0;
}

CString ZUVIGetRecentFileName(int nIndex)
{
    if (auto* pApp = DYNAMIC_DOWNCAST(CZUVIWinApp, AfxGetApp()))
        return pApp->GetRecentFileName(nIndex);
    CRecentFileList* pList = FrameworkRecentList();
    // The index is checked here, before the list's own subscript is reached, so a negative or too
    // large one gives an empty name.
    if (pList == nullptr || nIndex < 0 || nIndex >= pList->GetSize())
        return CString();
    return (*pList)[nIndex];
}

BOOL ZUVIGetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir, BOOL bAtLeastName)
{
    if (auto* pApp = DYNAMIC_DOWNCAST(CZUVIWinApp, AfxGetApp()))
        return pApp->GetRecentFileDisplayName(strName, nIndex, lpszCurDir, nCurDir, bAtLeastName);
    CRecentFileList* pList = FrameworkRecentList();
    if (pList == nullptr || nIndex < 0 || nIndex >= pList->GetSize())
        return FALSE;
    return pList->GetDisplayName(strName, nIndex, lpszCurDir, nCurDir, bAtLeastName);
}
