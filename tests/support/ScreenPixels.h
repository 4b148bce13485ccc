#pragma once
// Reading back what a window put on the screen. Under Wine a window's pixels reach the X display a
// little after it painted, so a reader pumps this thread's messages and waits up to a deadline.

#include <windows.h>

#include <functional>

inline COLORREF ReadScreenPixel(POINT point)
{
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

// The pixel once it satisfies `done`, or the last one read when the deadline passed.
inline COLORREF WaitForScreenPixel(POINT point, const std::function<bool(COLORREF)>& done, DWORD timeoutMs = 1000)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const COLORREF pixel = ReadScreenPixel(point);
        if (done(pixel) || GetTickCount() - start >= timeoutMs)
            return pixel;
        Sleep(10);
    }
}

inline COLORREF WaitForScreenPixel(POINT point, COLORREF expected, DWORD timeoutMs = 1000)
{
    return WaitForScreenPixel(
        point, [expected](COLORREF pixel) { return pixel == expected; }, timeoutMs);
}
