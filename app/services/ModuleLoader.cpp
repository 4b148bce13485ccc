#include "app/services/ModuleLoader.h"

HMODULE LoadModuleBesideProgram(const wchar_t* fileName)
{
    // Only the program's folder and the system folder: never the current folder or PATH.
    return LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}
