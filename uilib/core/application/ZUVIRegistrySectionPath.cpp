/*
 * Builds the registry path of a saved section with a trailing backslash; a non-empty override is
 * returned exactly as given, and an empty registry key name simply drops its level.
 */
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

#include "platform/mfc/MfcApp.h"

CString BuildRegistrySectionPath(LPCTSTR lpszSection, LPCTSTR lpszOverridePath)
{
    if (lpszOverridePath != nullptr && *lpszOverridePath != 0)
        return lpszOverridePath;
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pszRegistryKey == nullptr || pApp->m_pszProfileName == nullptr)
        return CString();
    CString path = L"SOFTWARE\\";
    if (*pApp->m_pszRegistryKey != 0)
        path += CString(pApp->m_pszRegistryKey) + L"\\";
    return path + pApp->m_pszProfileName + L"\\" + lpszSection + L"\\";
}
