#pragma once
// The 140 named colours that colour texts may use, looked up by name without regard to case.

#include <windows.h>

bool ZUVILookupNamedColor(const wchar_t* name, COLORREF& color);
