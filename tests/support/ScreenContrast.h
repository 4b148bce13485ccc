#pragma once
// How readable text on the screen is: the pixels of a rectangle, their background and text colours,
// and the contrast between the two as the web's accessibility rules measure it.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace screencontrast
{
// A colour's lightness as the eye weighs it (relative luminance, 0 to 1).
inline double RelativeLuminance(COLORREF colour)
{
    const auto channel = [](int value)
    {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour)) +
           0.0722 * channel(GetBValue(colour));
}

// From 1 (the same) to 21 (black on white); 4.5 is what ordinary text needs to be read.
inline double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The screen's pixels in a rectangle of screen coordinates, row by row.
inline std::vector<COLORREF> ScreenRectPixels(const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    std::vector<COLORREF> pixels;
    if (width <= 0 || height <= 0)
        return pixels;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// Text as the user sees it in a rectangle that holds only text: its background (the most frequent
// pixel) and its colour (the next most frequent: text is drawn without smoothing here).
struct TextLook
{
    COLORREF background = 0;
    COLORREF text = 0;
    double contrast = 1;
};

inline TextLook LookOfText(const RECT& screenRect)
{
    std::map<COLORREF, int> counts;
    for (COLORREF pixel : ScreenRectPixels(screenRect))
        ++counts[pixel];
    std::vector<std::pair<int, COLORREF>> byCount;
    for (const auto& [colour, count] : counts)
        byCount.emplace_back(count, colour);
    std::sort(byCount.rbegin(), byCount.rend());
    TextLook look;
    if (byCount.empty())
        return look;
    look.background = byCount[0].second;
    look.text = byCount.size() > 1 ? byCount[1].second : look.background;
    look.contrast = ContrastRatio(look.text, look.background);
    return look;
}
}  // namespace screencontrast
