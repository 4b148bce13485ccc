#pragma once
// The library's message box: owned by the active window, with the application's name as caption.
// Until the themed box of the dialogs comes it is the system's box.

#include "platform/mfc/Mfc.h"

// The id of the button that closed the box.
int ZUVIMessageBox(LPCTSTR lpszText, UINT nType);
