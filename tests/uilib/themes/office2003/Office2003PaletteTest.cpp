// The Office 2003 palette: the global bar colours and the gradient, highlight, customize-button,
// planner and tasks-pane colours for each Windows colour scheme and for the face-derived palette;
// the switch that turns scheme colours off; the few entries kept at 8 bits and in high contrast.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace office2003palette
{
using Theme = CZUVIVisualManager2003;
using Paper = office2003test::Office2003PaperTest<8, 8>;

// Checks the colours that a palette update leaves in the theme's members and in the global data,
// by working them out again from system colours, fixed accents and percentages. UseScheme has to
// come first in every test, because it rebuilds the palette, and the system flags or switches a
// test depends on are set before it. Rules shared by several schemes sit in the two Expect
// helpers, and the tests add what differs. Scale uses integer steps that round down and stop at
// 255, so a channel of 200 at 130 percent gives 260 and is held at 255.
COLORREF Scale(COLORREF c, int p)
{
    const auto channel = [p](int v) { return std::min(255, v * p / 100); };
    return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

// Goes through the draw manager's own mixing, so the expected values carry exactly its rounding,
// whereas Scale does its arithmetic independently.
COLORREF Mix(COLORREF a, COLORREF b, double k, int wa, int wb)
{
    return CZUVIDrawManager::MixColorsWeighted(a, b, k, wa, wb);
}

COLORREF PenColor(const CPen& pen)
{
    // Zeroed first, so a pen that cannot be queried reads as black instead of as a random value.
    LOGPEN logPen{};
    pen.GetLogPen(&logPen);
    return logPen.lopnColor;
}

class Office2003PaletteTest : public Paper
{
protected:
    // The palette takes colours from two theme classes, button and window. The same index may
    // differ between them, so COLOR_BTNFACE is read from the button handle for the bar face and
    // from this one for the gradient's dark end.
    COLORREF WindowSys(int index) const
    {
        return theme.GetThemedSysColor(theme.GetThemeHandle(Theme::ThemeWindow), index);
    }
    // A reference, so the expectations see the bar colours that UseScheme has just rewritten.
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

// The rules every scheme shares once the palette follows a Windows scheme.
void ExpectSchemeCommons(const Theme& t, const CZUVIGlobalData& g)
{
    EXPECT_EQ(g.barDarkShadowColor, t.m_clrCustomizeButtonGradientDark);
    EXPECT_EQ(t.m_clrCaptionBarGradientDark, t.m_clrCustomizeButtonGradientDark);
    EXPECT_EQ(t.m_clrCaptionBarGradientLight, t.m_clrCustomizeButtonGradientLight);
    // The two steps must stay separate because each one rounds down. A channel of 105 becomes 102
    // and then 40, while a single step of 39.2 percent would give 41.
    EXPECT_EQ(t.m_clrToolBarGripper, Scale(Scale(t.m_clrToolBarGradientDark, 98), 40));
    EXPECT_EQ(t.m_clrHighlightBorder, t.m_clrToolBarGripper);
    EXPECT_EQ(PenColor(t.m_penSeparator), Scale(Scale(t.m_clrToolBarGradientDark, 98), 81));
    EXPECT_EQ(t.m_clrPlannerTodayFill, RGB(249, 203, 95));
    EXPECT_EQ(t.m_clrPlannerTodayBorder, RGB(187, 85, 3));
    EXPECT_EQ(PenColor(t.m_penPlannerTodayBorder), RGB(187, 85, 3));
    EXPECT_EQ(t.m_clrMenuBkgnd, CZUVIDrawManager::ScaleColorChannels(g.windowColor, 0.96, 0.96, 0.96));
    EXPECT_EQ(xptest::BrushColor(t.m_brMenuBkgnd), t.m_clrMenuBkgnd);
    // A real menu item colour is what sets the scheme palettes apart from the face-derived one,
    // where this entry is kNoColor.
    EXPECT_NE(t.m_clrHighlightMenuItem, kNoColor);
}

// Rules that hold for every rich palette.
void ExpectRichCommons(const Theme& t, const CZUVIGlobalData& g)
{
    EXPECT_EQ(t.m_clrToolBarGradientVertLight, t.m_clrToolBarGradientLight);
    EXPECT_EQ(t.m_clrToolBarGradientVertDark, Scale(t.m_clrToolBarGradientDark, 98));
    EXPECT_EQ(t.m_clrHighlightDnGradientDark, t.m_clrHighlightGradientDark);
    EXPECT_EQ(t.m_clrHighlightCheckedGradientLight, t.m_clrHighlightGradientDark);
    // Scaling above 100 percent can reach the cap, so a light channel ends at 255 and the hue may
    // shift a little.
    EXPECT_EQ(t.m_clrHighlightCheckedGradientDark, Scale(t.m_clrHighlightDnGradientLight, 120));
    EXPECT_EQ(t.m_clrToolBarDisabled, Mix(t.m_clrToolBarGradientDark, t.m_clrToolBarGradientLight, 0.92, 1, 1));
    EXPECT_EQ(PenColor(t.m_penToolBarBottomLine), t.m_clrToolBarBottomLine);
    EXPECT_EQ(PenColor(t.m_penSeparatorLight), g.barHighlightColor);
    EXPECT_EQ(xptest::BrushColor(t.m_brBarFace), g.barFaceColor);
    EXPECT_EQ(xptest::BrushColor(t.m_brToolBarGradientLight), t.m_clrToolBarGradientLight);
    EXPECT_EQ(xptest::BrushColor(t.m_brTabBack), t.m_clrToolBarGradientLight);
    EXPECT_EQ(xptest::BrushColor(g.barFaceBrush), g.barFaceColor);
    // Both expand box pens come from the bottom line's colour. At 210 percent a channel of 100
    // becomes 210, and from 122 upwards it is held at 255.
    EXPECT_EQ(PenColor(t.m_penGridExpandBoxLight), Scale(t.m_clrToolBarBottomLine, 210));
    EXPECT_EQ(PenColor(t.m_penGridExpandBoxDark), Scale(t.m_clrToolBarBottomLine, 75));
    EXPECT_EQ(t.m_clrPlannerWork, RGB(255, 255, 213));
    EXPECT_EQ(t.m_clrDockingBarScrollButton, t.m_clrBarGradientDark);
    EXPECT_EQ(t.m_clrGridSelectAllMarker, t.m_clrHighlightDn);
    EXPECT_EQ(t.m_clrSliderTick, g.barDarkShadowColor);
    EXPECT_EQ(t.m_clrTaskHotText, g.highlightColor);
}

TEST_F(Office2003PaletteTest, WithoutAWindowsSchemeThePaletteComesFromTheFaceColour)
{
    // Both values lead to the same palette, but the theme keeps the one it was given, as the check
    // of m_nWindowsColorScheme shows.
    for (int nScheme : {Theme::SchemeUnknown, Theme::SchemeOther})
    {
        SCOPED_TRACE(nScheme);
        UseScheme(nScheme);
        const HTHEME hButton = theme.GetThemeHandle(Theme::ThemeButton);
        EXPECT_EQ(theme.m_nWindowsColorScheme, nScheme);
        EXPECT_FALSE(theme.m_bWindowsThemeColors);
        EXPECT_EQ(g.barFaceColor, theme.GetThemedSysColor(hButton, COLOR_BTNFACE));
        EXPECT_EQ(g.barShadowColor, theme.GetThemedSysColor(hButton, COLOR_BTNSHADOW));
        EXPECT_EQ(g.barDarkShadowColor, theme.GetThemedSysColor(hButton, COLOR_3DDKSHADOW));

        // Here the base is the bar face itself. The scheme test takes it from GetBaseColor
        // instead, since there the bar face is one of the derived colours.
        const COLORREF base = g.barFaceColor;
        EXPECT_EQ(theme.m_clrToolBarGradientDark, Mix(base, WindowSys(COLOR_BTNFACE), 0.93, 2, 1));
        EXPECT_EQ(theme.m_clrBarGradientDark, Mix(base, WindowSys(COLOR_3DLIGHT), 0.99, 2, 1));
        // The weights 1 and 4 pull the light end strongly towards the window colour, while the
        // dark ends stay near the base with 2 to 1.
        EXPECT_EQ(theme.m_clrToolBarGradientLight, Mix(base, WindowSys(COLOR_WINDOW), 1.0, 1, 4));
        EXPECT_EQ(theme.m_clrBarGradientLight, theme.m_clrToolBarGradientLight);

        EXPECT_EQ(theme.m_clrHighlightMenuItem, kNoColor);
        EXPECT_EQ(theme.GetPaletteColor(), kNoColor);
        // Without scheme accents the hot gradient is built from the plain highlight pair: its
        // light end is the hover colour and its dark end the pressed one.
        EXPECT_EQ(theme.m_clrHighlightGradientLight, theme.m_clrHighlight);
        EXPECT_EQ(theme.m_clrHighlightGradientDark, theme.m_clrHighlightDn);
        EXPECT_EQ(theme.m_clrHighlightDnGradientLight, Scale(theme.m_clrHighlight, 120));
        EXPECT_EQ(theme.m_clrCustomizeButtonGradientDark, g.barShadowColor);
        EXPECT_EQ(theme.m_clrToolBarBottomLine, Scale(theme.m_clrToolBarGradientDark, 75));
        EXPECT_EQ(theme.m_clrToolBarGripper, g.barShadowColor);
        EXPECT_EQ(PenColor(theme.m_penSeparator), g.barShadowColor);
        EXPECT_EQ(theme.m_clrCaptionBarGradientLight, g.barShadowColor);
        EXPECT_EQ(theme.m_clrCaptionBarGradientDark, g.barDarkShadowColor);
        EXPECT_EQ(theme.m_clrPlannerTodayFill, theme.m_clrHighlight);
        EXPECT_EQ(theme.m_clrPlannerTodayBorder, theme.m_clrHighlightBorder);

        EXPECT_EQ(theme.m_clrTaskPaneGradientDark, theme.m_clrBarGradientDark);
        EXPECT_EQ(theme.m_clrTaskPaneGroupCaptionLight, theme.m_clrToolBarGradientLight);
        EXPECT_EQ(theme.m_clrTaskPaneGroupCaptionSpecDark,
                  Mix(theme.m_clrCustomizeButtonGradientDark, Scale(g.barShadowColor, 125), 1.0, 1, 1));
        EXPECT_EQ(theme.m_clrTaskPaneGroupBorder, theme.m_clrToolBarGradientLight);
        EXPECT_EQ(PenColor(theme.m_penTaskPaneGroupBorder), theme.m_clrTaskPaneGroupBorder);
        ExpectRichCommons(theme, g);
    }
}

struct SchemeCase
{
    const char* name;
    int scheme;
    // Share of the toolbar's dark gradient colour, rounded down per channel: at 50 a channel of
    // 200 gives 100, at 80 it gives 160.
    int bottomLinePercent;
    bool barShadowFromAccent;  // otherwise 70 % of the new bar face
};

// Each row runs through the same loop, where olive green and silver have their own switch
// branches. The default branch holds the blue formulas, so a new row needs a branch of its own.
const SchemeCase kWindowsSchemes[] = {
    {"blue", Theme::SchemeBlue, 50, true},
    {"olive green", Theme::SchemeOliveGreen, 50, true},
    {"silver", Theme::SchemeSilver, 80, false},
};

TEST_F(Office2003PaletteTest, EachWindowsSchemeHasItsBarColoursAndTheSharedRules)
{
    // Has to be in place before UseScheme, because the palette is computed there.
    CZUVIScopedValue<int> vista(ZUVIGlobalData.isVistaOrLater, 1);
    for (const SchemeCase& c : kWindowsSchemes)
    {
        SCOPED_TRACE(c.name);
        UseScheme(c.scheme);
        EXPECT_TRUE(theme.m_bWindowsThemeColors);
        const COLORREF base = theme.GetBaseColor();
        const COLORREF window = WindowSys(COLOR_WINDOW);
        EXPECT_EQ(theme.m_clrToolBarBottomLine, Scale(theme.m_clrToolBarGradientDark, c.bottomLinePercent));
        // The other bar colours follow from the new bar face, so they are compared with the
        // rewritten global value and not with the system's colours.
        EXPECT_EQ(g.barHighlightColor, Scale(g.barFaceColor, 130));
        EXPECT_EQ(g.barLightColor, Scale(g.barFaceColor, 110));
        if (!c.barShadowFromAccent)
        {
            EXPECT_EQ(g.barShadowColor, Scale(g.barFaceColor, 70));
        }
        EXPECT_EQ(theme.m_clrMenuBorder, Scale(base, 80));
        // Only the entries whose formula depends on the scheme are checked here. The rules common
        // to all three follow after the switch.
        switch (c.scheme)
        {
        case Theme::SchemeOliveGreen:
            EXPECT_EQ(theme.m_clrToolBarGradientDark, Scale(base, 120));
            EXPECT_EQ(theme.m_clrToolBarGradientLight, Mix(base, window, 1.0, 2, 1));
            EXPECT_EQ(theme.m_clrBarGradientLight, Mix(base, window, 1.03, 1, 1));
            break;
        case Theme::SchemeSilver:
            EXPECT_EQ(theme.m_clrBarGradientDark, Scale(base, 120));
            EXPECT_EQ(theme.m_clrToolBarGradientLight, Mix(base, WindowSys(COLOR_BTNHIGHLIGHT), 0.98, 1, 1));
            EXPECT_EQ(theme.m_clrCustomizeButtonGradientDark, RGB(7, 57, 142));
            break;
        default:
            // Blue is the case whose bar face is checked against its source, an even mix of the
            // menu highlight and the window colour.
            EXPECT_EQ(g.barFaceColor, Mix(WindowSys(COLOR_MENUHILIGHT), window, 1.0, 1, 1));
            EXPECT_EQ(theme.m_clrToolBarGradientLight, Mix(base, window, 1.03, 1, 1));
            EXPECT_EQ(theme.m_clrBarGradientLight, theme.m_clrToolBarGradientLight);
            break;
        }
        ExpectSchemeCommons(theme, g);
        ExpectRichCommons(theme, g);
    }
}

TEST_F(Office2003PaletteTest, BlueOnNewerWindowsUsesTheFixedWarmAccentsAndTheDarkBlueButton)
{
    CZUVIScopedValue<int> vista(ZUVIGlobalData.isVistaOrLater, 1);
    UseScheme(Theme::SchemeBlue);
    const COLORREF a = RGB(250, 196, 88);
    const COLORREF c = RGB(228, 93, 61);
    const COLORREF d = RGB(7, 57, 142);
    // Mixing a colour with itself cancels the weights, so only the factor, here 1.3, moves the
    // result away from the accent.
    EXPECT_EQ(theme.m_clrHighlightMenuItem, Mix(a, a, 1.3, 1, 1));
    EXPECT_EQ(theme.m_clrHighlightGradientLight, Mix(a, c, 1.55, 2, 1));
    EXPECT_EQ(theme.m_clrHighlightGradientDark, Mix(a, a, 1.03, 2, 1));
    EXPECT_EQ(theme.m_clrHighlightDnGradientLight, Mix(a, c, 1.03, 1, 2));
    EXPECT_EQ(theme.m_clrCustomizeButtonGradientDark, d);
    EXPECT_EQ(theme.m_clrCustomizeButtonGradientLight, Mix(d, theme.GetBaseColor(), 1.61, 3, 1));
    // The dark blue of the customize button also serves as the global dark shadow, which other
    // drawing code reads as the outline colour.
    EXPECT_EQ(g.barDarkShadowColor, d);
    EXPECT_FALSE(theme.IsDefaultColorScheme()) << "the hot gradient is not flat";
}

TEST_F(Office2003PaletteTest, SchemeColoursSwitchedOffTurnABlueDesktopIntoTheFacePalette)
{
    // The switch is a static member shared by all instances of the theme, so it is changed through
    // a scoped value, and before UseScheme reads it.
    CZUVIScopedValue<BOOL> off(Theme::m_bUseWindowsSchemeColors, FALSE);
    UseScheme(Theme::SchemeBlue);
    EXPECT_EQ(theme.m_nWindowsColorScheme, Theme::SchemeOther);
    EXPECT_FALSE(theme.m_bWindowsThemeColors);
    EXPECT_EQ(theme.m_clrHighlightMenuItem, kNoColor);
    EXPECT_EQ(theme.m_clrHighlightGradientLight, theme.m_clrHighlight);
    EXPECT_EQ(theme.m_clrHighlightGradientDark, theme.m_clrHighlightDn);

    // Only a recognised scheme is replaced by SchemeOther when the switch is off.
    UseScheme(Theme::SchemeUnknown);
    EXPECT_EQ(theme.m_nWindowsColorScheme, Theme::SchemeUnknown) << "an unknown scheme stays unknown";
}

TEST_F(Office2003PaletteTest, LowColourAndHighContrastKeepOnlyThePlainEntries)
{
    struct Mode
    {
        const char* name;
        int bits;
        BOOL highContrast;
    };
    // One condition is enough: the first mode has few colours without high contrast, the second
    // has high contrast at full colour depth.
    for (const Mode& m : {Mode{"8 bits", 8, FALSE}, Mode{"high contrast", 32, TRUE}})
    {
        SCOPED_TRACE(m.name);
        // Set up before UseScheme so that the palette is built in this mode, although the blue
        // scheme is asked for.
        xptest::ScopedScheme plain(xptest::kClassic, m.bits, m.highContrast);
        UseScheme(Theme::SchemeBlue);
        EXPECT_EQ(theme.m_clrToolBarGradientLight, g.barLightColor);
        EXPECT_EQ(theme.m_clrBarGradientLight, g.barLightColor);
        EXPECT_EQ(theme.m_clrToolBarDisabled, g.buttonHighlightColor);
        EXPECT_EQ(theme.GetToolbarDisabledImageColor(), g.buttonHighlightColor);
        EXPECT_EQ(theme.m_clrTaskPaneGradientDark, g.windowColor);
        EXPECT_EQ(theme.m_clrTaskPaneGroupCaptionSpecLight, g.barFaceColor);
        EXPECT_EQ(theme.m_clrTaskPaneGroupBorder, g.buttonShadowColor);
        EXPECT_EQ(PenColor(theme.m_penGridExpandBoxDark), g.buttonShadowColor);
        // In these modes the theme leaves the global bar colours alone, unlike in the rich
        // palettes.
        EXPECT_EQ(g.barFaceColor, ::GetSysColor(COLOR_BTNFACE)) << "the bar colours stay the system's";
    }
}

TEST_F(Office2003PaletteTest, ThePlannerChainShadesNonWorkingTime)
{
    UseScheme(Theme::SchemeOther);
    EXPECT_EQ(theme.GetPlannerWorkingColor(nullptr), RGB(255, 255, 213));
    // White is a case of its own: it becomes the button face instead of a darker shade computed
    // through hue and lightness.
    EXPECT_EQ(theme.DarkenPlannerColor(RGB(255, 255, 255)), g.buttonFaceColor);
    double h0, s0, l0, h1, s1, l1;
    // a colour short of full saturation keeps its hue and loses 16 % of its lightness
    CZUVIDrawManager::RGBToHSL(RGB(200, 200, 180), &h0, &s0, &l0);
    CZUVIDrawManager::RGBToHSL(theme.DarkenPlannerColor(RGB(200, 200, 180)), &h1, &s1, &l1);
    EXPECT_NEAR(l1, l0 * 0.84, 0.01);
    EXPECT_NEAR(h1, h0, 0.01);
    // a fully saturated one, like the default pale yellow, loses 5 % and turns toward red
    const COLORREF shaded = theme.GetPlannerNonWorkingColor(nullptr);
    // Full saturation picks the second rule. For (255, 255, 213) it is 42 / (510 - 468) = 1,
    // exactly, which the assertion below confirms before the two results are compared.
    CZUVIDrawManager::RGBToHSL(RGB(255, 255, 213), &h0, &s0, &l0);
    CZUVIDrawManager::RGBToHSL(shaded, &h1, &s1, &l1);
    ASSERT_EQ(s0, 1.0);
    EXPECT_NEAR(l1, l0 * 0.95, 0.01);
    // Yellow lies at 60 degrees, so 84 percent of it is about 50 degrees, closer to red at 0.
    EXPECT_NEAR(h1, h0 * 0.84, 0.01);
    // With both flags off the cell is 95 percent of the working colour, which comes to (242, 242,
    // 202). With both on it is 85 percent of the shaded colour computed above.
    EXPECT_EQ(theme.GetPlannerCellColor(nullptr, FALSE, FALSE), Scale(RGB(255, 255, 213), 95));
    EXPECT_EQ(theme.GetPlannerCellColor(nullptr, TRUE, TRUE), Scale(shaded, 85));
}
}  // namespace office2003palette
