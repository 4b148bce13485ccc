#pragma once
// The application's recent-file list as the library reads it: the library application's own
// answers when the application is one, else the framework's list; nothing without an application.

#include "platform/mfc/Mfc.h"

int ZUVIGetRecentFileCount();
// Empty for an index outside the list.
CString ZUVIGetRecentFileName(int nIndex);
// The framework's display name relative to the current directory; FALSE when there is none.
BOOL ZUVIGetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir, BOOL bAtLeastName);
