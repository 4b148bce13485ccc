// The Visual Studio 2012 family's colour records for controls that colour themselves: the twelve
// colours a grid builds from a base colour, and the chart's colours and shading per palette.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/chart/model/ZUVIChartColors.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

namespace vs2012records
{
using namespace vs2012paint;
using VS2012 = CZUVIVisualManagerVS2012;
using VS2012RecordsTest = PaintTest<8, 8>;

// Runs the light and dark palettes with and without a base colour. Expected colours are rebuilt
// from the bar colours and accent fields in force after the palette switch, so no palette value is
// fixed here.
TEST_F(VS2012RecordsTest, GridColourSetFollowsTheBarColoursAndTheAccent)
{
    const COLORREF base = RGB(200, 80, 80);
    const struct
    {
        Palette palette;
        // 0xFF000000 stands for no base colour, which is how bNoBase below reads it.
        COLORREF clrBase;
    } cases[] = {{VS2012::Light, 0xFF000000}, {VS2012::Light, base}, {VS2012::Dark, 0xFF000000}, {VS2012::Dark, base}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.palette << " " << c.clrBase);
        UsePalette(c.palette);
        const BOOL bDark = c.palette == VS2012::Dark;
        const BOOL bNoBase = c.clrBase == 0xFF000000;
        CZUVIGridColorSet colors;
        // A recognisable value set beforehand, so that a write to m_clrBase during the fill would
        // show.
        colors.m_clrBase = RGB(1, 2, 3);
        theme.OnFillGridColorSet(nullptr, colors, c.clrBase);
        const COLORREF even = CZUVIDrawManager::MixColorsWeighted(g.barFaceColor, g.barHighlightColor, 1.0, 1, 1);
        // The dark palette keeps the bar's light colour and ignores the base. The light one
        // darkens the even colour by 0.05 when there is no base, and otherwise takes the base at
        // lightness 0.9.
        COLORREF cell = g.barLightColor;
        if (!bDark)
            cell = bNoBase ? CZUVIDrawManager::ColorMakeDarker(even, 0.05)
                           : CZUVIDrawManager::SetColorLightness(c.clrBase, 0.9);
        EXPECT_EQ(g.barLightColor, colors.m_clrBackground);
        EXPECT_EQ(even, colors.m_clrBackground2);
        EXPECT_EQ(cell, colors.m_clrCell);
        EXPECT_EQ(theme.m_clrAccent, colors.m_clrMarker1);
        EXPECT_EQ(RGB(1, 2, 3), colors.m_clrBase) << "left as it was";
        EXPECT_EQ(theme.m_clrAccentHilite, colors.m_clrMarker2);
        EXPECT_EQ(bDark ? theme.m_clrSeparator : CZUVIDrawManager::ScaleColor(cell, 85), colors.m_clrLine);
        // The two line colours part in one case, light without a base, where the scale is 95
        // instead of 85. With a base both use 85 and come out equal.
        EXPECT_EQ(bDark ? theme.m_clrSeparator : CZUVIDrawManager::ScaleColor(cell, bNoBase ? 95 : 85),
                  colors.m_clrLineLight);
        EXPECT_EQ(g.barDarkShadowColor, colors.m_clrFrame);
        EXPECT_EQ(g.barFaceColor, colors.m_clrShadow);
        EXPECT_EQ(theme.m_clrAccentLight, colors.m_clrSelection);
        EXPECT_EQ(theme.m_clrAccent, colors.m_clrSelection2);
    }
}

TEST_F(VS2012RecordsTest, GridColourSetOfTheBluePaletteOrAnUnthemedGridIsTheOlderOne)
{
    // Naming the 2010 class in the call bypasses the override and gives reference values from the
    // same theme object in its current palette.
    const auto olderSet = [this](CZUVIGridCtrl* pGrid)
    {
        CZUVIGridColorSet colors;
        theme.CZUVIVisualManagerVS2010::OnFillGridColorSet(pGrid, colors, RGB(200, 80, 80));
        return colors;
    };
    CWnd host;
    // The grid is a child window and needs a real parent; without WS_VISIBLE the popup stays
    // hidden.
    ASSERT_TRUE(host.CreateEx(0, ZUVIGlobalData.RegisterLibraryWindowClass(L"VS2012GridHost"), L"Grid host", WS_POPUP,
                              0, 0, 60, 60, nullptr, 0));
    CZUVIGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 50, 50), &host, 1));
    // The grid has to report that it left the theme's look before the fill, since in the light
    // palette that state is what leads to the older set.
    grid.SetVisualManagerColorTheme(FALSE, FALSE);
    ASSERT_FALSE(grid.IsVisualManagerStyle());
    CZUVIGridColorSet colors;
    theme.OnFillGridColorSet(&grid, colors, RGB(200, 80, 80));
    EXPECT_EQ(olderSet(&grid).m_clrLine, colors.m_clrLine) << "a grid window in its own look";
    // Rules out the accent set, in which this marker is the accent itself.
    EXPECT_NE(theme.m_clrAccent, colors.m_clrMarker1);

    // No grid is passed here, so the blue palette alone has to lead to the older set.
    UsePalette(VS2012::Blue);
    theme.OnFillGridColorSet(nullptr, colors, RGB(200, 80, 80));
    EXPECT_EQ(olderSet(nullptr).m_clrSelection, colors.m_clrSelection);
    EXPECT_EQ(olderSet(nullptr).m_clrLine, colors.m_clrLine);
    // The child goes before its parent while both C++ objects are alive; destroying the host first
    // would take the grid's window with it.
    grid.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(VS2012RecordsTest, ChartTakesTheBarColoursAndAFaintShading)
{
    // Preset in the selection field before the call, to prove that the theme leaves that field
    // alone.
    const CZUVIColor kept(.1, .2, .3, .4);
    for (const Palette palette : {VS2012::Light, VS2012::Dark, VS2012::Blue})
    {
        SCOPED_TRACE(palette);
        UsePalette(palette);
        const BOOL bDark = palette == VS2012::Dark;
        CZUVIChartColors colors;
        colors.m_clrSelection = kept;
        theme.GetChartColors(colors);
        const COLORREF text = bDark ? CZUVIDrawManager::ColorMakeDarker(g.barTextColor, 0.4) : g.barTextColor;
        const COLORREF background = bDark ? g.barFaceColor : g.barHighlightColor;
        EXPECT_EQ(CZUVIColor(text), colors.m_clrText);
        EXPECT_EQ(CZUVIColor(background), colors.m_clrBackground);
        EXPECT_EQ(CZUVIColor(bDark ? text : g.barDarkShadowColor), colors.m_clrAxis);
        // Outside the dark palette the plot has the same colour as the background around it.
        EXPECT_EQ(CZUVIColor(bDark ? CZUVIDrawManager::ColorMakeDarker(g.barLightColor, 0.2) : background),
                  colors.m_clrPlot);
        EXPECT_EQ(kept, colors.m_clrSelection) << "the chart's own";
        // A default-constructed colour is expected where the palette sets no gradient, which is
        // the case for light and blue.
        EXPECT_EQ(bDark ? CZUVIColor(g.barLightColor) : CZUVIColor(), colors.m_clrGradientFirst);
        EXPECT_EQ(bDark ? CZUVIColor(g.barHighlightColor) : CZUVIColor(), colors.m_clrGradientSecond);
        EXPECT_DOUBLE_EQ(bDark ? 0.2 : 0.08, colors.m_dblRatio);
        EXPECT_EQ(1., colors.m_clrBackground.a);
    }
}

TEST_F(VS2012RecordsTest, ChartOfALowColourDisplayIsTheBaseSet)
{
    // Lowers the reported colour depth until the test ends and then restores it; it has to be in
    // place before GetChartColors runs.
    CZUVIScopedValue<int> bits(ZUVIGlobalData.bitsPerPixel, 8);
    CZUVIChartColors colors;
    theme.GetChartColors(colors);
    EXPECT_EQ(CZUVIColor(ZUVIGlobalData.barWindowColor), colors.m_clrBackground);
    EXPECT_EQ(CZUVIColor(), colors.m_clrText);
    // Half of the 0.08 that the light and blue palettes use on a rich display.
    EXPECT_DOUBLE_EQ(0.04, colors.m_dblRatio);
}
}  // namespace vs2012records
