// Holds Wine's desktop for a whole isolated run. Wine closes the desktop (its explorer process)
// shortly after the last program with windows ends and starts it again for the next one; under load
// that start can time out, and the next program then cannot create any window. One hidden window
// kept open here means the desktop is started once and stays until the run's wineserver ends.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int)
{
    if (CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr) == nullptr)
        return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}
