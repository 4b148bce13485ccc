// Holds Wine's desktop for a whole isolated run. Wine closes the desktop (its explorer process)
// shortly after the last program with windows ends and starts it again for the next one; under load
// that start can time out, and the next program then cannot create any window. One hidden window
// kept open here means the desktop is started once and stays until the run's wineserver ends.
// The file named on the command line is created once the window stands: the run starts its
// program only then, so the two never race to start the desktop.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR pszReadyFile, int)
{
    if (CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr) == nullptr)
        return 1;
    if (pszReadyFile[0] != L'\0')
    {
        const HANDLE hReady = CreateFileW(pszReadyFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (hReady != INVALID_HANDLE_VALUE)
            CloseHandle(hReady);
    }
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}
