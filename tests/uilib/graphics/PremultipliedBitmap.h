#pragma once
// A 32-bit top-down bitmap of one colour with premultiplied alpha, as a caller hands one over.

#include <windows.h>

inline HBITMAP PremultipliedBitmap(int size, COLORREF color, BYTE alpha)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const DWORD pixel = DWORD(alpha) << 24 | DWORD(GetRValue(color) * alpha / 255) << 16 |
                        DWORD(GetGValue(color) * alpha / 255) << 8 | DWORD(GetBValue(color) * alpha / 255);
    for (int i = 0; i < size * size; ++i)
        static_cast<DWORD*>(bits)[i] = pixel;
    return bitmap;
}
