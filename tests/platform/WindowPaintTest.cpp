/*
 * Shows a window that paints itself in one colour and reads a pixel back from the screen, which
 * proves the path from WM_PAINT to the display.
 */
#include <windows.h>
#include "tests/support/ScreenPixels.h"
#include <gtest/gtest.h>

namespace
{

constexpr COLORREF kPaintColour = RGB(200, 30, 60);

LRESULT CALLBACK PaintingWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
    {
        // BeginPaint also validates the window. Without it WM_PAINT would keep coming and
        // PumpMessages would never run dry.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HBRUSH brush = CreateSolidBrush(kPaintColour);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

TEST(WindowPaint, PaintedPixelReadsBackFromTheDisplay)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = PaintingWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PaintingTestWindow";
    ASSERT_NE(RegisterClassW(&wc), 0);

    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"paint test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 150,
                                nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // Sends the pending WM_PAINT straight to the window procedure instead of waiting for the
    // queue.
    UpdateWindow(hwnd);
    PumpMessages();

    // Half of the 200 by 150 window, used as a client position and then converted to screen
    // coordinates.
    POINT centre{100, 75};
    ClientToScreen(hwnd, &centre);
    EXPECT_EQ(WaitForScreenPixel(centre, kPaintColour), kPaintColour);

    // The window goes first, because a class with a living window cannot be unregistered.
    DestroyWindow(hwnd);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}
