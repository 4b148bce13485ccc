#pragma once
// System functions that exist only on some Windows versions are bound by name, never imported.

#include <windows.h>

template <typename Pointer>
void ZUVIBindProc(HMODULE module, Pointer& pointer, const char* name)
{
    pointer = module != nullptr ? reinterpret_cast<Pointer>(::GetProcAddress(module, name)) : nullptr;
}
