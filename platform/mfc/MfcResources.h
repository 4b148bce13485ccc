#pragma once
// Where resources come from: the instance handle of the program and the module that resources
// (strings, dialogs, menus, images) are loaded from. Both default to the executable until the
// application sets them.

#include <windows.h>

HINSTANCE AfxGetInstanceHandle();
void AfxSetInstanceHandle(HINSTANCE hInstance);
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);

// The module that holds the named resource: the resource module first, then the instance; the
// resource module when neither has it.
HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
