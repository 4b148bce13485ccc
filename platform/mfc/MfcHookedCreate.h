#pragma once
// Making a window object's window through a call that creates it (CreateWindowEx, a dialog or
// property sheet call, an MDI request) with the creation hook attaching it.

#include <windows.h>

#include <functional>

class CWnd;

// Runs the call with the hook set for the object and answers the window made. When no window was
// made, PostNcDestroy has run exactly once, however early or late the creation failed, so that a
// self-deleting object has ended and any other object is detached; the caller touches the object no
// more. A window the hook never saw is not the object's: it is destroyed and the call fails; one
// destroyed during its own creation fails the call as well.
HWND AfxCreateHooked(CWnd* pWnd, const std::function<HWND()>& makeWindow);
