// Libraries that the program loads as modules at run time (SQLite, libcurl): taken from the
// program's own folder and the system folder only, with entry points bound by name.
#pragma once

#include <windows.h>

// Null when the module is missing or one of its dependencies cannot be found.
HMODULE LoadModuleBesideProgram(const wchar_t* fileName);

// Binds one entry point; false when the module lacks it.
template <typename Function>
bool BindEntryPoint(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}
