// The base look of check boxes, radio buttons, borders, auto-hide buttons and the calculator.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// Draws the base theme's small controls on a 24 x 24 sheet of paper colour and compares chosen
// pixels with the global colours, paper meaning not drawn on. The last tests draw nothing on the
// sheet and check returned values instead: calculator text colours, the refusal of a window
// without a border, and glyph sizes. Each test has its own theme object, so a setting changed on
// it does not carry over.
constexpr DWORD kButtonsPaper = 0x00FE00FE;

COLORREF ButtonsSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Compares without the alpha byte, which drawing may change without changing the colour.
BOOL ButtonsPaperAt(const DibDC& dib, int x, int y)
{
    return (dib.Pixel(x, y) & 0xFFFFFF) == kButtonsPaper;
}
}  // namespace

class VisualManagerButtons : public ::testing::Test
{
protected:
    VisualManagerButtons() { dib.Fill(kButtonsPaper); }
    DibDC dib{24, 24};
    CDC& dc = dib.Cdc();
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerButtons, CheckBoxOnAWideRectIsASquareInTheMiddle)
{
    // The side is the smaller dimension, 12, and the box is centred: (20 - 12) / 2 = 4, so it
    // covers x 4 to 15.
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 20, 12), 0, FALSE, FALSE, TRUE);
    EXPECT_TRUE(ButtonsPaperAt(dib, 3, 6));    // left of the 12 x 12 box at x 4..15
    EXPECT_TRUE(ButtonsPaperAt(dib, 16, 6));
    EXPECT_EQ(ButtonsSample(dib, 5, 6), g.barDarkShadowColor);  // the outer frame, one pixel in
    EXPECT_EQ(ButtonsSample(dib, 10, 6), g.barWindowColor);
}

TEST_F(VisualManagerButtons, IndeterminateCheckBoxIsCheckered)
{
    // State 2 fills the box with a pattern that changes from one pixel to the next, so two
    // neighbours in a row must differ.
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 16, 16), 2, FALSE, FALSE, TRUE);
    EXPECT_NE(ButtonsSample(dib, 7, 7), ButtonsSample(dib, 8, 7));
}

TEST_F(VisualManagerButtons, VectorCheckMarkDrawsInTheDarkShadow)
{
    theme.m_nVectorCheckMark = 1;
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 16, 16), 1, FALSE, FALSE, TRUE);
    int mark = 0;
    // Looks only at the middle 6 x 6 pixels, well inside the frame of the 16 x 16 box, so what
    // differs from the background is the mark.
    for (int y = 5; y < 11; ++y)
        for (int x = 5; x < 11; ++x)
            mark += ButtonsSample(dib, x, y) != g.barWindowColor;
    EXPECT_GT(mark, 0);
}

TEST_F(VisualManagerButtons, RadioButtonDotOnlyWhenOn)
{
    // Turned off, the centre is painted in the highlight colour and not left as paper.
    theme.OnDrawRadioButton(&dc, CRect(0, 0, 14, 14), FALSE, FALSE, FALSE, TRUE);
    EXPECT_EQ(ButtonsSample(dib, 6, 6), g.barHighlightColor);
    theme.OnDrawRadioButton(&dc, CRect(0, 0, 14, 14), TRUE, FALSE, FALSE, TRUE);
    EXPECT_EQ(ButtonsSample(dib, 6, 6), g.barShadowColor);
}

TEST_F(VisualManagerButtons, AutoHideBorderOnlyOnSidesWithASize)
{
    // The second rectangle holds a border width for each side, not coordinates. Only the bottom is
    // 2, so rows 22 and 23 are painted, while row 21 and the left and top edges stay paper.
    theme.OnDrawAutoHideButtonBorder(&dc, CRect(0, 0, 24, 24), CRect(0, 0, 0, 2), nullptr);
    EXPECT_EQ(ButtonsSample(dib, 10, 22), g.barShadowColor);
    EXPECT_EQ(ButtonsSample(dib, 10, 23), g.barShadowColor);
    EXPECT_TRUE(ButtonsPaperAt(dib, 10, 21));
    EXPECT_TRUE(ButtonsPaperAt(dib, 0, 10));
    EXPECT_TRUE(ButtonsPaperAt(dib, 10, 0));
}

TEST_F(VisualManagerButtons, CalculatorColoursByCommand)
{
    if (g.IsHighContrastMode())
        GTEST_SKIP();
    // These are COLORREF values with red in the low byte, so 0xFF0000 is blue and 0x0000FF is red.
    // Passing TRUE turns command 5 from red to magenta.
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 11), 0xFF0000u);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 0), 0xFF0000u);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 5), 0x0000FFu);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(TRUE, 5), 0xFF00FFu);
}

TEST_F(VisualManagerButtons, ThemedBorderNeedsABorderStyle)
{
    CWnd plain;
    // WS_POPUP lets the window exist without a parent and brings no border style, which is the
    // condition under test.
    plain.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(theme.OnDrawThemedControlBorder(&plain, 0xFF000000, 0xFF000000));
    plain.DestroyWindow();
}

TEST_F(VisualManagerButtons, GlyphSizes)
{
    // Expected sizes go through the same scaling as the theme's, so the test holds at any display
    // DPI. In the next line the width of 20 limits the glyph, although the height is 100.
    EXPECT_EQ(theme.GetStdGlyphSizeForRect(CSize(100, 100)), ZUVIGlobalUtils.ScaleForDpi(CSize(18, 18)));
    EXPECT_EQ(theme.GetStdGlyphSizeForRect(CSize(20, 100)), ZUVIGlobalUtils.ScaleForDpi(CSize(12, 12)));
    EXPECT_EQ(theme.GetSwitchSize(), ZUVIGlobalUtils.ScaleForDpi(CSize(34, 14)));
    const CSize check = theme.GetCheckRadioDefaultSize();
    EXPECT_GT(check.cx, 0);
    EXPECT_GT(check.cy, 0);
}
