#pragma once
// What the showcase programs read from their command line.

#include <windows.h>
#include <shellapi.h>
#include <stdlib.h>

// The theme id after "--theme" on the command line; -1 without one.
inline int ThemeFromCommandLine()
{
    int nArgs = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &nArgs);
    int nTheme = -1;
    for (int i = 1; i + 1 < nArgs; ++i)
    {
        if (::lstrcmpW(args[i], L"--theme") == 0)
            nTheme = _wtoi(args[i + 1]);
    }
    ::LocalFree(args);
    return nTheme;
}

// Whether the command line holds the switch, as "--month".
inline bool HasSwitchOnCommandLine(LPCWSTR lpszSwitch)
{
    int nArgs = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &nArgs);
    bool bFound = false;
    for (int i = 1; i < nArgs && !bFound; ++i)
        bFound = ::lstrcmpW(args[i], lpszSwitch) == 0;
    ::LocalFree(args);
    return bFound;
}
