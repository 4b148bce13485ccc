// The Office 2003 theme drawing on a real device context: the gradient fills of hot items, bar
// backgrounds and pane captions, dotted grippers, two-line separators and today's planner caption,
// each against the palette; and the Office XP look where colours are poor. Every fixture also checks
// that the device context is left as it was found.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"

#include <gtest/gtest.h>

namespace office2003draw
{
using Theme = CZUVIVisualManager2003;
using Paper = office2003test::Office2003PaperTest<120, 90>;

// A button that lies in a vertical bar.
class CVerticalButton : public CZUVIToolbarButton
{
public:
    // Setting the flag directly lets the gradient's direction be tested without building a
    // vertical bar around the button.
    CVerticalButton() { m_bHorz = FALSE; }
};

// No scheme is chosen here; each test calls UseScheme before it draws, because some need flat
// colours and others gradients.
class Office2003DrawTest : public Paper
{
protected:
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(Office2003DrawTest, HotItemsTakeTheSchemeGradientOrTheFlatXPTint)
{
    const CRect rect(10, 10, 50, 50);
    UseScheme(Theme::SchemeOther);
    theme.OnFillHighlightedArea(&dc, rect, &theme.m_brHighlight, nullptr);
    EXPECT_EQ(At(12, 12), theme.m_clrHighlight);
    // Opposite corners match the same colour exactly, which a gradient between two different
    // colours would not do.
    EXPECT_EQ(At(48, 48), theme.m_clrHighlight);
    EXPECT_EQ(At(50, 30), kThemePaperColor);

    UseScheme(Theme::SchemeBlue);
    // With equal ends the gradient checks below would also pass for a flat fill.
    ASSERT_NE(theme.m_clrHighlightGradientDark, theme.m_clrHighlightGradientLight);
    theme.OnFillHighlightedArea(&dc, rect, &theme.m_brHighlight, nullptr);
    EXPECT_TRUE(ColorNear(At(30, 49), theme.m_clrHighlightGradientDark, 8)) << "dark at the bottom";
    EXPECT_TRUE(ColorNear(At(30, 10), theme.m_clrHighlightGradientLight, 8)) << "light at the top";

    // a button of a vertical bar runs its gradient from left to right
    CVerticalButton button;
    dib.Fill(kThemePaper);
    // The brush passed in picks the colours as well: m_brHighlightDn leads to the HighlightDn
    // gradient, here dark at the left and light at the right.
    theme.OnFillHighlightedArea(&dc, rect, &theme.m_brHighlightDn, &button);
    EXPECT_TRUE(ColorNear(At(10, 30), theme.m_clrHighlightDnGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(49, 30), theme.m_clrHighlightDnGradientLight, 8));
}

// The expected count is the length less 4, divided by 4 and rounded down: 7 gives 0, 11 gives 1
// and 40 gives 9.
struct GripperCase
{
    int length;
    int dots;
};

TEST_F(Office2003DrawTest, GrippersPutOneDotPerFourPixelsWithAHighlightBeside)
{
    UseScheme(Theme::SchemeOther);
    // The dots are counted by colour, so highlight pixels of the same colour would spoil the
    // count.
    ASSERT_NE(theme.m_clrToolBarGripper, g.buttonHighlightColor);
    for (const GripperCase& c :
         {GripperCase{7, 0}, GripperCase{8, 1}, GripperCase{11, 1}, GripperCase{12, 2}, GripperCase{40, 9}})
    {
        SCOPED_TRACE(c.length);
        dib.Fill(kThemePaper);
        const CRect rect(10, 10, 30, 10 + c.length);
        theme.OnDrawBarGripper(&dc, rect, TRUE, nullptr);
        // A dot is two by two pixels, hence four each. The full count also shows that the
        // highlight does not cover any part of a dot.
        EXPECT_EQ(CountColor(dib, theme.m_clrToolBarGripper), 4 * c.dots);
        EXPECT_EQ(CountColor(dib, theme.m_clrToolBarGripper, CRect(26, 10, 28, 90)), 4 * c.dots)
            << "the dots lie in the column at the right";
        if (c.dots > 0)
        {
            // The dots are centred along the bar: a length of 8 leaves (0 + 4) / 2 = 2 and starts
            // at row 12, while 11 leaves (3 + 4) / 2 = 3 and starts at row 13.
            const int first = 10 + ((c.length - 4) % 4 + 4) / 2;
            EXPECT_EQ(At(26, first), theme.m_clrToolBarGripper);
            EXPECT_EQ(At(28, first + 2), g.buttonHighlightColor);
        }
    }
}

TEST_F(Office2003DrawTest, ToolbarSeparatorsAreADarkAndALightLineTrimmedByAFifth)
{
    UseScheme(Theme::SchemeOther);
    CZUVIToolBar bar;
    // The height is 30, so a fifth is 6 and the dark line starts at row 16. The light line is the
    // same one moved a pixel right and down, from row 17 to row 33.
    theme.OnDrawSeparator(&dc, &bar, CRect(10, 10, 20, 40), TRUE);
    const COLORREF dark = g.barShadowColor;
    // lines end one pixel before their end point
    EXPECT_EQ(At(14, 16), dark);
    EXPECT_EQ(At(14, 32), dark);
    EXPECT_EQ(At(14, 15), kThemePaperColor);
    EXPECT_EQ(At(14, 33), kThemePaperColor);
    EXPECT_EQ(At(15, 17), g.barHighlightColor);
    EXPECT_EQ(At(15, 33), g.barHighlightColor);
    EXPECT_EQ(At(15, 34), kThemePaperColor);

    dib.Fill(kThemePaper);
    // Lying flat, the line is trimmed by a fifth of the width instead: 50 / 5 = 10, so it starts
    // at column 20.
    theme.OnDrawSeparator(&dc, &bar, CRect(10, 10, 60, 20), FALSE);
    EXPECT_EQ(At(20, 14), dark);
    EXPECT_EQ(At(19, 14), kThemePaperColor);
    EXPECT_EQ(At(21, 15), g.barHighlightColor);
}

TEST_F(Office2003DrawTest, CaptionsAndBarsFillWithTheirGradients)
{
    UseScheme(Theme::SchemeBlue);
    const CRect rect(0, 0, 60, 40);
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, TRUE, rect), g.barTextColor);
    EXPECT_TRUE(ColorNear(At(30, 39), theme.m_clrHighlightGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(30, 0), theme.m_clrHighlightGradientLight, 8));
    theme.OnFillPaneCaption(&dc, nullptr, FALSE, rect);
    EXPECT_TRUE(ColorNear(At(30, 39), theme.m_clrToolBarGradientDark, 8));

    CZUVICaptionBar caption;
    // The class of the bar decides the gradient: the same call with the same rectangle gives other
    // colours for the menu bar below.
    theme.OnFillBarBackground(&dc, &caption, rect, CRect(), FALSE);
    EXPECT_TRUE(ColorNear(At(30, 39), theme.m_clrCaptionBarGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(30, 0), theme.m_clrCaptionBarGradientLight, 8));

    // a menu bar stretches its gradient over the whole work area, so a short bar stays near dark
    CZUVIMenuBar menuBar;
    theme.OnFillBarBackground(&dc, &menuBar, rect, CRect(), FALSE);
    EXPECT_TRUE(ColorNear(At(0, 20), theme.m_clrBarGradientDark, 3));
    const int wide = 10 + (g.workArea.right - g.workArea.left);
    // Multiplies before dividing, since 59 / wide alone would be 0 in whole numbers. With a work
    // area 1024 wide and ends 100 apart, the channel moves by 5900 / 1034 = 5; the tolerance of 3
    // takes up the rounding.
    const auto along = [&](int channel0, int channel1) { return channel0 + (channel1 - channel0) * 59 / wide; };
    const COLORREF d = theme.m_clrBarGradientDark, l = theme.m_clrBarGradientLight;
    EXPECT_TRUE(ColorNear(
        At(59, 20),
        RGB(along(GetRValue(d), GetRValue(l)), along(GetGValue(d), GetGValue(l)), along(GetBValue(d), GetBValue(l))),
        3));
}

TEST_F(Office2003DrawTest, TodaysPlannerCaptionIsAGradientWithTheBorderLineBelow)
{
    UseScheme(Theme::SchemeBlue);
    const COLORREF text = theme.OnFillPlannerCaption(&dc, nullptr, CRect(10, 10, 60, 30), TRUE, FALSE, FALSE, TRUE);
    EXPECT_EQ(text, g.buttonTextColor);
    EXPECT_EQ(At(10, 20), kThemePaperColor) << "one pixel of the rectangle is left on every side";
    EXPECT_TRUE(ColorNear(At(30, 28), theme.m_clrPlannerTodayFill, 10));
    EXPECT_TRUE(ColorNear(At(30, 11), g.buttonFaceColor, 10));
    // The line takes row 29, the last of the rectangle, right below the gradient, and runs from
    // column 11 to 58. Its colour is fixed rather than taken from the palette.
    EXPECT_EQ(At(11, 29), RGB(187, 85, 3));
    EXPECT_EQ(At(58, 29), RGB(187, 85, 3));
}

TEST_F(Office2003DrawTest, TheCustomizeButtonShapeLeavesItsCutCornerToTheBar)
{
    UseScheme(Theme::SchemeBlue);
    const CRect rect(20, 10, 34, 40);
    theme.OnFillBarShape(&dc, rect, TRUE, 0, FALSE, FALSE);
    EXPECT_EQ(At(20, 20), kThemePaperColor) << "the cut left edge";
    // Near the bottom the slant has cut away the second column too, so the edge leans inwards on
    // its way down.
    EXPECT_EQ(At(21, 38), kThemePaperColor);
    EXPECT_TRUE(ColorNear(At(30, 39), theme.m_clrCustomizeButtonGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(30, 10), theme.m_clrCustomizeButtonGradientLight, 8));
    EXPECT_EQ(At(34, 20), kThemePaperColor);

    dib.Fill(kThemePaper);
    // State 2 is the hot one. The glyphs are looked for by colour anywhere in the rectangle, so
    // the checks do not depend on their exact place.
    theme.OnFillBarShape(&dc, rect, TRUE, 2, TRUE, TRUE);
    EXPECT_TRUE(ColorNear(At(30, 10), theme.m_clrHighlightGradientLight, 8)) << "hot takes the hot gradient";
    EXPECT_GT(CountColor(dib, RGB(0, 0, 0), rect), 0) << "the glyphs";
    EXPECT_GT(CountColor(dib, RGB(255, 255, 255), rect), 0) << "and their white copies";
}

TEST_F(Office2003DrawTest, TheMenuImageColumnRunsFromTheMarginColourToTheToolbarDark)
{
    UseScheme(Theme::SchemeBlue);
    theme.OnFillMenuImageMargin(&dc, CRect(10, 5, 100, 60));
    // The column's width comes from the image size and margin, not from the rectangle. With
    // 16-pixel images and a margin of 3 it would be 16 + 6 + 2 = 24, covering columns 9 to 32.
    const int width = CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * theme.GetMenuImageMargin() + 2;
    EXPECT_TRUE(ColorNear(At(9, 30), theme.m_clrMenuImageMargin, 8)) << "one pixel left of the given edge";
    EXPECT_TRUE(ColorNear(At(9 + width - 1, 30), theme.m_clrToolBarGradientDark, 8));
    EXPECT_EQ(At(9 + width, 30), kThemePaperColor);
    EXPECT_EQ(At(30, 60), kThemePaperColor);
}

TEST_F(Office2003DrawTest, CaptionBarBordersFillAndFrameUnlessFlat)
{
    UseScheme(Theme::SchemeBlue);
    const CRect rect(10, 10, 50, 30);
    theme.OnDrawCaptionBarBorder(&dc, nullptr, rect, RGB(10, 200, 30), FALSE);
    EXPECT_EQ(At(30, 20), RGB(10, 200, 30));
    EXPECT_EQ(At(10, 10), theme.m_clrBarGradientLight);
    EXPECT_EQ(At(49, 29), theme.m_clrToolBarBottomLine);
    // Drawn over the framed border on purpose without fresh paper: the corner turning from the
    // line colour to the bar face shows that the flat fill covers the edge too. Passing no colour
    // selects the bar face.
    theme.OnDrawCaptionBarBorder(&dc, nullptr, rect, kNoColor, TRUE);
    EXPECT_EQ(At(30, 20), g.barFaceColor);
    EXPECT_EQ(At(49, 29), g.barFaceColor) << "a flat border has no frame";
}

TEST_F(Office2003DrawTest, PoorColourFallsBackToTheOfficeXPLook)
{
    xptest::ScopedScheme plain(xptest::kClassic, 8);
    // Asking for the blue scheme after the switch shows that poor colour overrules even a scheme
    // that has gradients.
    UseScheme(Theme::SchemeBlue);
    CZUVIVisualManagerXP xp(TRUE);
    DibDC expected(120, 90);
    expected.Fill(kThemePaper);
    const CRect rect(5, 5, 70, 40);
    theme.OnFillPaneCaption(&dc, nullptr, TRUE, rect);
    xp.OnFillPaneCaption(&expected.Cdc(), nullptr, TRUE, rect);
    CZUVICaptionBar caption;
    theme.OnFillBarBackground(&dc, &caption, CRect(5, 50, 70, 80), CRect(), FALSE);
    xp.OnFillBarBackground(&expected.Cdc(), &caption, CRect(5, 50, 70, 80), CRect(), FALSE);
    // Each theme is handed its own highlight brush. The three areas do not overlap, so the final
    // comparison covers all of them along with the untouched paper around them.
    theme.OnFillHighlightedArea(&dc, CRect(80, 5, 110, 30), &theme.m_brHighlight, nullptr);
    xp.OnFillHighlightedArea(&expected.Cdc(), CRect(80, 5, 110, 30), &xp.m_brHighlight, nullptr);
    EXPECT_TRUE(SamePixels(dib, expected));
}
}  // namespace office2003draw
