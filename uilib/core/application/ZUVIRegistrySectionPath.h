#pragma once
// Where a saved section lives below HKEY_CURRENT_USER: "SOFTWARE\<registry key>\<profile>\<section>\"
// of the running application, or the caller's own path.

#include "platform/mfc/MfcString.h"

// The override when one is given; empty when the application has no registry key or profile.
CString BuildRegistrySectionPath(LPCTSTR lpszSection, LPCTSTR lpszOverridePath = nullptr);
