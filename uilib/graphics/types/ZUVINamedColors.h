#pragma once
// The 140 named colours shared by a colour's display text and the SVG colour parser, in their
// registration order. Every name and every value is distinct: Fuchsia is one step below Magenta
// and Aqua one below Cyan, so that each value keys exactly one name.

#include <windows.h>

#include <span>

struct ZUVI_NAMED_COLOR
{
    LPCWSTR lpszName;
    // Red in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
    DWORD dwValue;

    COLORREF GetColor() const { return RGB(dwValue >> 16 & 0xFF, dwValue >> 8 & 0xFF, dwValue & 0xFF); }
};

std::span<const ZUVI_NAMED_COLOR> ZUVIGetNamedColorTable();
// A table name compared without case (as SVG colour keywords are); FALSE when there is none.
BOOL ZUVIFindNamedColor(LPCWSTR lpszName, COLORREF& color);
