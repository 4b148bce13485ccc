// The program entry of applications built on the layer: everything happens in the application
// object's InitInstance and message loop. Linked as an object so that the entry is always present.

#include <windows.h>

#include "platform/mfc/MfcApp.h"

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
