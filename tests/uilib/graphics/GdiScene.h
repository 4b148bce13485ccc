#pragma once
// A GDI graphics manager drawing into a 64 x 64 white DIB for one test, with the helpers that read
// the scene back: pixels as colours, compared with a tolerance where edges are smoothed or colours
// blended.

#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/graphics/PremultipliedBitmap.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include <gtest/gtest.h>

#include <cstdlib>

inline constexpr DWORD kScenePaper = 0x00FFFFFF;
inline constexpr COLORREF kSceneWhite = RGB(255, 255, 255);
inline const CZUVIColor kInkRed(RGB(255, 0, 0));
inline const CZUVIColor kInkBlue(RGB(0, 0, 255));
inline const CZUVIColor kInkGreen(RGB(0, 128, 0));

inline COLORREF ColorAt(const TestDib& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

inline bool Near(COLORREF actual, COLORREF expected, int tolerance = 2)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

inline int CountNear(const TestDib& dib, COLORREF color, const CRect& area, int tolerance = 2)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += Near(ColorAt(dib, x, y), color, tolerance);
    return n;
}

class GdiSceneTest : public ::testing::Test
{
protected:
    static constexpr int kSize = 64;

    GdiSceneTest()
    {
        dib.Fill(kScenePaper);
        manager.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSize, kSize));
        EXPECT_TRUE(manager.BeginDraw());
    }
    COLORREF At(int x, int y) const { return ColorAt(dib, x, y); }

    TestDib dib{kSize, kSize};
    DcStateCheckAtEnd stateCheck{dib.Dc()};
    CZUVIGraphicsManagerGDI manager;
};
