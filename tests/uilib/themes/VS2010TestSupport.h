#pragma once
// What the Visual Studio 2010 theme tests share: a temporary theme built under a forced colour
// depth and contrast, drawing on a fresh sheet, with the global bar colours it rewrites restored.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

namespace vs2010test
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kFrameDots = RGB(54, 73, 105);

inline COLORREF PenColor(const CPen& pen)
{
    LOGPEN logPen{};
    pen.GetLogPen(&logPen);
    return logPen.lopnColor;
}

// The colour of the frame background band i of 64, counted from the bottom.
inline COLORREF FrameBand(int i)
{
    return RGB((4672 - 41 * i) >> 6, (6400 - 56 * i) >> 6, (9152 - 78 * i) >> 6);
}

template <int Width, int Height, int BitsPerPixel = 32, BOOL HighContrast = FALSE>
class VS2010PaperTest : public ::testing::Test
{
protected:
    VS2010PaperTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    office2003test::ScopedBarColors barColors;
    xptest::ScopedScheme scheme{xptest::kClassic, BitsPerPixel, HighContrast};
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManagerVS2010 theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};
}  // namespace vs2010test
