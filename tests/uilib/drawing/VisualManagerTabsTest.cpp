// The base look of the caption bar, the Outlook-style bar and tabs, sampled in a DIB.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// Checks the base theme's caption bar buttons, notched tab line, tab indicators, button borders
// and plain answers. Each test draws into a fresh 40 by 24 bitmap filled with this colour;
// counting the pixels that still have it shows whether a call drew nothing at all. Several border
// calls also shrink the rectangle they are given, so the tests check both the pixels and the
// rectangle that comes back.
constexpr DWORD kTabsPaper = 0x00FE00FE;

COLORREF TabsSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int TabsCountOf(const DibDC& dib, COLORREF color)
{
    int n = 0;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            n += TabsSample(dib, x, y) == color;
    return n;
}
}  // namespace

class VisualManagerTabs : public ::testing::Test
{
protected:
    VisualManagerTabs() { dib.Fill(kTabsPaper); }
    DibDC dib{40, 24};
    CDC& dc = dib.Cdc();
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerTabs, CaptionBarButtonOutsideMessageModeDrawsNothing)
{
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, CRect(0, 0, 40, 24), FALSE, TRUE, FALSE), kNoColor);
    EXPECT_EQ(TabsCountOf(dib, RGB(0xFE, 0, 0xFE)), 40 * 24);
}

TEST_F(VisualManagerTabs, NotchedLineWithoutANotchIsOneStraightLine)
{
    theme.OnDrawTabsNotchedLine(&dc, nullptr, CRect(0, 0, 40, 20), 6, CRect());
    const COLORREF line = theme.GetTabsNotchedLineColor(nullptr);
    // The line runs half the given height above the bottom edge: 20 - 6 / 2 = 17. An empty notch
    // rectangle leaves it unbroken, and the count of 40 shows that nothing else was drawn in its
    // colour.
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(TabsSample(dib, x, 17), line) << x;
    EXPECT_EQ(TabsCountOf(dib, line), 40);
}

TEST_F(VisualManagerTabs, NotchedLineRisesUnderTheActiveTab)
{
    theme.OnDrawTabsNotchedLine(&dc, nullptr, CRect(0, 0, 40, 20), 10, CRect(15, 0, 25, 20));
    const COLORREF line = theme.GetTabsNotchedLineColor(nullptr);
    // Here the line is at 20 - 10 / 2 = 15. The notch's tip is 5 higher, at y = 10, in the middle
    // of the tab's columns 15 to 25, and the line is open beneath it.
    EXPECT_EQ(TabsSample(dib, 20, 15 - 5), line);  // the notch's tip, l + 1 above the line
    EXPECT_NE(TabsSample(dib, 20, 15), line);
    EXPECT_EQ(TabsSample(dib, 2, 15), line);
}

TEST_F(VisualManagerTabs, IndicatorShapes)
{
    // Shape 5 is answered with 4 and draws nothing. It goes first because the untouched count
    // would fail once another shape is on the bitmap.
    EXPECT_EQ(theme.OnDrawTabIndicator(&dc, nullptr, 5, CRect(0, 0, 8, 8), 0, FALSE, FALSE), 4);
    EXPECT_EQ(TabsCountOf(dib, RGB(0xFE, 0, 0xFE)), 40 * 24);
    EXPECT_EQ(theme.OnDrawTabIndicator(&dc, nullptr, 1, CRect(0, 0, 8, 8), 0, TRUE, FALSE), 1);
    EXPECT_EQ(TabsSample(dib, 4, 4), g.highlightColor);
    EXPECT_EQ(theme.OnDrawTabIndicator(&dc, nullptr, 0, CRect(10, 0, 18, 8), 0, FALSE, FALSE), 0);
    EXPECT_EQ(TabsSample(dib, 14, 4), g.barShadowColor);
}

TEST_F(VisualManagerTabs, OutlookPageButtonBorderShrinksByItsFrames)
{
    struct Case
    {
        BOOL highlighted, pressed;
        int shrink;
        COLORREF outerTopLeft;
    };
    // When the two flags differ, both orders give the same result. Only the case with neither flag
    // shrinks by 1; the others shrink by 2, which turns 40 by 24 into (2, 2, 38, 22).
    const Case cases[] = {
        {TRUE, TRUE, 2, g.barDarkShadowColor},
        {FALSE, FALSE, 1, g.barHighlightColor},
        {TRUE, FALSE, 2, g.barFaceColor},
        {FALSE, TRUE, 2, g.barFaceColor},
    };
    for (const Case& c : cases)
    {
        // The call shrinks the rectangle in place, so each case needs a new one.
        CRect rect(0, 0, 40, 24);
        theme.OnDrawOutlookPageButtonBorder(&dc, rect, c.highlighted, c.pressed);
        EXPECT_EQ(rect, CRect(c.shrink, c.shrink, 40 - c.shrink, 24 - c.shrink));
        EXPECT_EQ(TabsSample(dib, 0, 0), c.outerTopLeft);
    }
}

TEST_F(VisualManagerTabs, TabButtonBorderMovesInWhenPushed)
{
    CRect rect(0, 0, 20, 20);
    theme.OnDrawTabButtonBorder(&dc, rect, nullptr, 1);
    // The frame takes 2 pixels from each side, giving (2, 2, 18, 18). When pushed, the top left
    // moves in by 2 more while the bottom right stays, so the content shifts.
    EXPECT_EQ(rect, CRect(4, 4, 18, 18));
    EXPECT_EQ(TabsSample(dib, 0, 0), g.barDarkShadowColor);
    rect = CRect(0, 0, 20, 20);
    theme.OnDrawTabButtonBorder(&dc, rect, nullptr, 0);
    EXPECT_EQ(rect, CRect(2, 2, 18, 18));
    EXPECT_EQ(TabsSample(dib, 0, 0), g.barHighlightColor);
}

TEST_F(VisualManagerTabs, PlainAnswers)
{
    EXPECT_FALSE(theme.OnFillTabStripWithTabColor(&dc, CRect(0, 0, 4, 4), nullptr));
    EXPECT_FALSE(theme.HasTabOwnColor(nullptr, 0));
    EXPECT_EQ(theme.GetTabTextColor(nullptr, 0, TRUE), kNoColor);
    EXPECT_EQ(theme.GetMessageBarMargin(), 4);
    EXPECT_EQ(theme.GetOutlookBarSplitterHeight(), 8);
    EXPECT_EQ(theme.GetMDITabsBordersSize(), -1);
    COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
    CBrush* pFace = nullptr;
    CBrush* pBlack = nullptr;
    theme.GetTabFrameColors(nullptr, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
    EXPECT_EQ(face, g.barFaceColor);
    EXPECT_EQ(black, g.barTextColor);
    // The pointer is to the shared brush in the global data, not to a new one, so the caller must
    // not delete it.
    EXPECT_EQ(pBlack, &g.darkShadowBrush);
}
