#pragma once
// The process-wide helper of the shell views and file lists. The workspace creates it at start-up;
// the shell controls that use it come with their own subsystem.

#include "platform/mfc/Mfc.h"

#include <shlobj.h>

class CZUVIShellManager : public CObject
{
public:
    CZUVIShellManager();
    ~CZUVIShellManager() override;
    CZUVIShellManager(const CZUVIShellManager&) = delete;
    CZUVIShellManager& operator=(const CZUVIShellManager&) = delete;

    // The system's folder picker starting at lpszInitialFolder; TRUE with the chosen file-system path.
    // The library's own picker comes with the shell tree, so bLibraryDialog still means the system's.
    BOOL BrowseForFolder(CString& strResult, CWnd* pWndParent = nullptr, LPCTSTR lpszInitialFolder = nullptr,
                         LPCTSTR lpszTitle = nullptr, UINT nFlags = BIF_RETURNONLYFSDIRS, LPINT pnImage = nullptr,
                         BOOL bLibraryDialog = FALSE);
};

// The application's shell manager, or null.
extern CZUVIShellManager* g_pShellManager;
