// The Visual Studio 2012 family's grid: the colour set it hands to a grid per palette and accent,
// flat headers for a grid in the theme's colours and the base look for one that is not, header
// borders, and the colour answers the grid asks for.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

namespace vs2012grid
{
using namespace vs2012paint;
using VS2012 = CZUVIVisualManagerVS2012;
using VS2012GridPaper = PaintTest<60, 40>;

TEST_F(VS2012GridPaper, ColourSetIsFlatAndTheSelectionTextReadsOnTheAccentHilite)
{
    // The last two rows differ by a single step of blue, 129 against 128, and pin the point where
    // the selection text changes from black to white on the same palette. Either row alone would
    // let that limit drift.
    const struct
    {
        Palette palette;
        COLORREF accentHilite;
        COLORREF selText;
    } cases[] = {
        {VS2012::Light, RGB(0, 170, 255), RGB(255, 255, 255)},
        {VS2012::Dark, RGB(0, 170, 255), RGB(255, 255, 255)},
        {VS2012::Light, RGB(200, 220, 129), RGB(0, 0, 0)},
        {VS2012::Light, RGB(200, 220, 128), RGB(255, 255, 255)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.palette << " " << c.accentHilite);
        UsePalette(c.palette);
        // The accent is overridden after the palette is chosen, so that the colours loaded with
        // the palette cannot replace the value under test.
        theme.m_clrAccentHilite = c.accentHilite;
        CZUVIGridCtrl grid;
        CZUVIGridColors colors;
        EXPECT_TRUE(theme.OnSetGridColorTheme(&grid, colors));
        // The expected even-row colour is mixed from the current global colours inside the loop,
        // because they differ between the light and the dark palette.
        const COLORREF even = CZUVIDrawManager::MixColorsWeighted(g.barFaceColor, g.barHighlightColor, 1.0, 1, 1);
        EXPECT_EQ(g.barLightColor, colors.m_clrBackground);
        EXPECT_EQ(even, colors.m_EvenColors.m_clrBackground);
        EXPECT_EQ(kNoColor, colors.m_EvenColors.m_clrGradient);
        // The dark palette gives odd rows the bar's light colour, while the light one takes the
        // even colour darkened by 0.01, so the expected stripe depends on the case.
        EXPECT_EQ(c.palette == VS2012::Dark ? g.barLightColor : CZUVIDrawManager::ColorMakeDarker(even, 0.01),
                  colors.m_OddColors.m_clrBackground);
        EXPECT_EQ(c.accentHilite, colors.m_SelColors.m_clrBackground);
        EXPECT_EQ(c.selText, colors.m_SelColors.m_clrText);
        // The selected header must follow the same black or white choice as the selected rows, so
        // both are compared with one expected value.
        EXPECT_EQ(c.selText, colors.m_HeaderSelColors.m_clrText);
        EXPECT_EQ(g.barFaceColor, colors.m_GroupSelColors.m_clrBackground);
        EXPECT_EQ(g.barShadowColor, colors.m_clrHorzLine);
        EXPECT_EQ(g.barShadowColor, colors.m_LeftOffsetColors.m_clrBorder);
    }
}

TEST_F(VS2012GridPaper, BluePaletteLeavesTheSelectionAndHeaderToTheOlderTheme)
{
    UsePalette(VS2012::Blue);
    CZUVIGridCtrl grid;
    CZUVIGridColors olderColors;
    // Naming the class in the call bypasses the override and runs the 2010 version on this very
    // object. Both colour sets therefore come from the same palette and grid, and any difference
    // is the override's doing.
    theme.CZUVIVisualManagerVS2010::OnSetGridColorTheme(&grid, olderColors);
    CZUVIGridColors colors;
    theme.OnSetGridColorTheme(&grid, colors);
    EXPECT_EQ(olderColors.m_SelColors.m_clrBackground, colors.m_SelColors.m_clrBackground);
    EXPECT_EQ(olderColors.m_HeaderSelColors.m_clrBackground, colors.m_HeaderSelColors.m_clrBackground);
    EXPECT_EQ(olderColors.m_HeaderColors.m_clrText, colors.m_HeaderColors.m_clrText);
    // Odd rows are the exception in the blue palette: their colour comes from the 2012 family even
    // though selection and header stay with the older theme.
    EXPECT_EQ(g.barLightColor, colors.m_OddColors.m_clrBackground) << "the blue palette's own odd rows";
}

TEST_F(VS2012GridPaper, HeadersAreFlatOnlyForAGridInTheThemesColours)
{
    CZUVIGridCtrl grid;
    // Control bar colours alone do not put the grid in the theme's colours. That happens further
    // down, and the fill checked here must still be the base one.
    grid.SetControlBarColors(TRUE);
    const CRect rect(4, 4, 56, 36);
    theme.OnFillGridHeaderItem(&grid, &dc, rect);
    EXPECT_EQ(g.buttonFaceColor, At(30, 20)) << "not in the theme's colours: the base fill";
    // The background colour query does not look at whether the grid uses the theme's colours,
    // unlike the fill, so it already gives the family's colour at this point.
    EXPECT_EQ(theme.m_clrHighlight, theme.GetGridHeaderBackgroundColor(&grid)) << "still the family's answer";

    grid.SetVisualManagerColorTheme(TRUE, FALSE);
    // The checks below only mean something if the grid has really switched over, so the test stops
    // here otherwise.
    ASSERT_TRUE(grid.IsVisualManagerStyle());
    theme.OnFillGridHeaderItem(&grid, &dc, rect);
    EXPECT_EQ(g.barFaceColor, At(30, 20));

    // Border: pressed fill, the separator short of the ends, the bottom line and no top line.
    EXPECT_FALSE(theme.OnDrawGridHeaderItemBorder(&grid, &dc, rect, TRUE));
    // The border call paints the pressed fill itself, replacing the bar face that the previous
    // call left at the same point.
    EXPECT_EQ(theme.m_clrHighlightDn, At(30, 20));
    EXPECT_EQ(theme.m_clrSeparator, At(rect.right - 1, 20));
    EXPECT_EQ(theme.m_clrHighlightDn, At(rect.right - 2, rect.top + 2)) << "the separator starts a fifth down";
    // The rectangle ends at 36, so the bottom line lies on row 35, the last row inside it. The top
    // row, 4, keeps the pressed fill because no line is drawn there.
    EXPECT_EQ(g.barShadowColor, At(30, rect.bottom - 1));
    EXPECT_EQ(theme.m_clrHighlightDn, At(30, rect.top));

    UsePalette(VS2012::Dark);
    // In the dark palette the same query moves from the highlight to the bar's dark shadow colour.
    EXPECT_EQ(g.barDarkShadowColor, theme.GetGridHeaderBackgroundColor(&grid));
}

TEST_F(VS2012GridPaper, ColourAnswersFollowTheDarkTheme)
{
    CZUVIGridCtrl grid;
    COLORREF low = 0, middle = 0, high = 0;
    theme.GetGridColorScaleColors(&grid, low, middle, high);
    // Outside the dark palette the ends of the scale are base colours lightened by 0.2. The dark
    // palette further down uses fixed colours instead, including for the middle.
    EXPECT_EQ(CZUVIDrawManager::ColorMakeLighter(RGB(250, 149, 150), 0.2), low);
    EXPECT_EQ(CZUVIDrawManager::ColorMakeLighter(RGB(99, 190, 123), 0.2), high);
    theme.OnDrawGridDataBar(&grid, &dc, CRect(4, 4, 30, 20));
    EXPECT_EQ(RGB(183, 203, 228), At(10, 10));
    EXPECT_FALSE(theme.IsGridScrollBarThemed());

    UsePalette(VS2012::Dark);
    theme.GetGridColorScaleColors(&grid, low, middle, high);
    EXPECT_EQ(RGB(50, 0, 0), low);
    EXPECT_EQ(RGB(174, 112, 0), middle);
    EXPECT_EQ(RGB(0, 100, 0), high);
    // This bar goes over the light one in the same rectangle, so the sampled pixel has to be
    // repainted in the dark palette's colour for the check to pass.
    theme.OnDrawGridDataBar(&grid, &dc, CRect(4, 4, 30, 20));
    EXPECT_EQ(RGB(62, 109, 171), At(10, 10));
    EXPECT_TRUE(theme.IsGridScrollBarThemed());
    EXPECT_EQ(g.barShadowColor, theme.GetGridHorzLineColor(&grid));
}

using VS2013GridPaper = PaintTest<10, 10, CZUVIVisualManagerVS2013>;

TEST_F(VS2013GridPaper, AFocusedSelectedRowShowsItsExpandBoxInTheBarText)
{
    CZUVIGridCtrl grid;
    // The base class is asked by name, before the grid has focus, to get a reference value. It is
    // compared again after focus is set, this time with an unselected row, so the base colour is
    // expected to be the same for both.
    const COLORREF clrBase = theme.CZUVIVisualManager::GetGridExpandBoxColor(&grid, TRUE, FALSE);
    EXPECT_EQ(clrBase, theme.GetGridExpandBoxColor(&grid, TRUE, FALSE)) << "without focus the base answer";
    grid.SetFocused(TRUE);
    // Focus and selection are both needed for the bar text colour: the check above has the
    // selection without focus, the one below focus without the selection.
    EXPECT_EQ(g.barTextColor, theme.GetGridExpandBoxColor(&grid, TRUE, FALSE));
    EXPECT_EQ(clrBase, theme.GetGridExpandBoxColor(&grid, FALSE, FALSE)) << "an unselected row";
    UsePalette(VS2012::Blue);
    // In the blue palette the same focused, selected row takes the highlight text colour rather
    // than the bar text.
    EXPECT_EQ(g.highlightTextColor, theme.GetGridExpandBoxColor(&grid, TRUE, FALSE));
}
}  // namespace vs2012grid
