#include "uilib/drawing/painting/ZUVITrackMouse.h"

#include "platform/border/CallBorder.h"

BOOL ZUVITrackMouse(LPTRACKMOUSEEVENT request)
{
    if (request == nullptr || request->cbSize < 16)
        return FALSE;
    if (!IsWindow(request->hwndTrack) || (request->dwFlags & TME_LEAVE) == 0)
        return FALSE;
    // A fixed id of its own: the request's flags, used as an id, would replace or be killed by
    // a control's own timer 2.
    return SetTimer(request->hwndTrack, ZUVITrackMouseTimerId, 100, ZUVITrackMouseTimerProc) != 0;
}

void CALLBACK ZUVITrackMouseTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    CallBorder(
        [&]
        {
            RECT rect{};
            POINT cursor{};
            GetWindowRect(hwnd, &rect);
            GetCursorPos(&cursor);
            if (PtInRect(&rect, cursor) && WindowFromPoint(cursor) == hwnd)
                return;
            KillTimer(hwnd, id);
            PostMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
        });
}
