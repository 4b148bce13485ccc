// Start-up of the program: for now an empty main window, centred at 85% of the screen.
#include <windows.h>

namespace
{

const wchar_t kMainClass[] = L"DapplinMainWindow";

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        // Puts WM_QUIT in the queue, which ends the loop in wWinMain; without it the process would
        // run on with no window.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateMainWindow(HINSTANCE instance)
{
    // The first member is cbSize, which registration checks; the others start at zero.
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush may be a system colour's index plus one, so that index 0 differs from no
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kMainClass;
    if (!RegisterClassExW(&wc))
        return nullptr;

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Multiplied first, since 85 / 100 is 0 in integers: 1920 gives 1632, and a left edge of 144.
    const int width = screenWidth * 85 / 100;
    const int height = screenHeight * 85 / 100;
    return CreateWindowExW(0, kMainClass, L"Dapplin 6.0.1.1", WS_OVERLAPPEDWINDOW, (screenWidth - width) / 2,
                           (screenHeight - height) / 2, width, height, nullptr, nullptr, instance, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    HWND mainWindow = CreateMainWindow(instance);
    if (!mainWindow)
        return 1;
    ShowWindow(mainWindow, showCommand);
    UpdateWindow(mainWindow);

    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
