// The base look of property lists, splitters, the date-time button and the info box colours.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// Checks the info box colours, splitters, property list expand box and inactive caption of the
// base theme. Each test gets a fresh theme and a 24 by 24 bitmap filled with this colour, which
// marks what was not drawn on.
constexpr DWORD kPropPaper = 0x00FE00FE;

COLORREF PropSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
}  // namespace

class VisualManagerPropLists : public ::testing::Test
{
protected:
    VisualManagerPropLists() { dib.Fill(kPropPaper); }
    DibDC dib{24, 24};
    CDC& dc = dib.Cdc();
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerPropLists, InfoBoxFillsOnlyUnsetColours)
{
    constexpr COLORREF kUnset = 0xFF000000;
    // All four go in and come out through the same variables. Only those holding kUnset are
    // filled: text keeps its given colour, and link stays kNoColor.
    COLORREF background = kUnset, text = RGB(1, 2, 3), border = kUnset, link = kNoColor;
    theme.GetInfoBoxColors(nullptr, background, text, border, link);
    EXPECT_EQ(text, RGB(1, 2, 3));
    EXPECT_EQ(link, kNoColor);
    if (!g.IsHighContrastMode())
    {
        EXPECT_EQ(background, RGB(252, 247, 182));
        EXPECT_EQ(border, RGB(0xDC, 0xDC, 0xDC));
    }
}

TEST_F(VisualManagerPropLists, SplitterBorderAndBar)
{
    theme.OnDrawSplitterBorder(&dc, nullptr, CRect(0, 0, 24, 24));
    EXPECT_EQ(PropSample(dib, 0, 0), g.barShadowColor);
    EXPECT_EQ(PropSample(dib, 23, 23), g.barHighlightColor);
    EXPECT_EQ(PropSample(dib, 1, 1), g.barFaceColor);
    // The border is 2 pixels thick, so the paper begins at (2, 2). This is checked before the bar
    // is drawn.
    EXPECT_EQ(dib.Pixel(2, 2) & 0xFFFFFF, kPropPaper);

    CRect bar(4, 4, 10, 20);
    theme.OnDrawSplitterBar(&dc, nullptr, bar);
    // The rectangle is changed in place: it grows by 1 pixel on the left and right and keeps its
    // height. The highlight edge at x = 3 lies on the added column.
    EXPECT_EQ(bar, CRect(3, 4, 11, 20));
    EXPECT_EQ(PropSample(dib, 6, 10), g.barFaceColor);
    EXPECT_EQ(PropSample(dib, 3, 10), g.barHighlightColor);
}

TEST_F(VisualManagerPropLists, ExpandBoxStrokeOnlyWhenTallEnough)
{
    theme.OnDrawPropListExpandBox(&dc, nullptr, CRect(0, 0, 14, 14));  // 10 high once shrunk: the dot only
    const COLORREF ink = g.grayTextColor;
    EXPECT_EQ(PropSample(dib, 7, 5), ink);
    EXPECT_NE(PropSample(dib, 7, 9), ink);
    theme.OnDrawPropListExpandBox(&dc, nullptr, CRect(0, 0, 20, 20));
    EXPECT_EQ(PropSample(dib, 10, 10), ink);
}

TEST_F(VisualManagerPropLists, InactiveCaptionAreaAnswersItsTextColour)
{
    EXPECT_EQ(theme.OnFillInactiveCaptionArea(&dc, CRect(0, 0, 24, 24)), g.inactiveCaptionTextColor);
    EXPECT_EQ(PropSample(dib, 10, 10), g.inactiveCaptionColor);
    EXPECT_EQ(PropSample(dib, 0, 0), g.inactiveBorderColor);
}
