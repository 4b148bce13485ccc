#pragma once
// Mouse-leave notification without TrackMouseEvent: a 100 ms timer on the window watches the
// cursor and posts WM_MOUSELEAVE once it has left.

#include <windows.h>

// The timer id the emulation uses on the tracked window; controls keep their own timers away from it.
inline constexpr UINT_PTR ZUVITrackMouseTimerId = 0xE5C0'7A11;

BOOL ZUVITrackMouse(LPTRACKMOUSEEVENT request);
void CALLBACK ZUVITrackMouseTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
