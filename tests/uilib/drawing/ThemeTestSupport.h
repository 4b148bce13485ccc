#pragma once
// What the theme tests share: a paper colour no theme paints, colours read back from a DibDC, and a
// fixture that gives a test the base theme and a sheet of that paper, and checks at the end that the
// theme left the sheet's device context as it found it.

#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

// The paper as a pixel word and as a colour.
constexpr DWORD kThemePaper = 0x00FE00FE;
constexpr COLORREF kThemePaperColor = RGB(0xFE, 0, 0xFE);

// The colour of a pixel, alpha dropped.
inline COLORREF SampleColor(const TestDib& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// How many pixels of an area have exactly the colour.
inline int CountColor(const TestDib& dib, COLORREF color, const CRect& area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += SampleColor(dib, x, y) == color;
    return n;
}

inline int CountColor(const TestDib& dib, COLORREF color)
{
    return CountColor(dib, color, CRect(0, 0, dib.Width(), dib.Height()));
}

// Two drawings of the same size are the same, pixel for pixel.
inline bool SamePixels(const TestDib& first, const TestDib& second)
{
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x)
            if (first.Pixel(x, y) != second.Pixel(x, y))
                return false;
    return true;
}

// Smoothed edges and blended images land only near their colour: each channel within the tolerance.
inline bool ColorNear(COLORREF actual, COLORREF expected, int tolerance)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

// A progress of huge numbers, or with a position outside its range, must draw exactly what the same
// fraction of small numbers draws.
struct ProgressFractionCase
{
    const char* name;
    int total, position, smallTotal, smallPosition;
};
inline const ProgressFractionCase kProgressFractionCases[] = {
    {"half of 50 million", 50'000'000, 25'000'000, 2, 1},
    {"all of the largest total", INT_MAX, INT_MAX, 1, 1},
    {"past the end", 100, 150, 1, 1},
    {"before the start", 100, -20, 1, 0},
};

// A test that draws with the base theme on a fresh Width x Height sheet of paper.
template <int Width, int Height>
class ThemePaperTest : public ::testing::Test
{
protected:
    ThemePaperTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};
