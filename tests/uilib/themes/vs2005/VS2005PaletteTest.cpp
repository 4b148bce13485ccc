// The Visual Studio 2005 theme's palette for each Windows colour scheme: the Office 2003 palette it
// starts from, its own blue and olive adjustments, the application switching the scheme colours off,
// and the plain fallbacks below 9 bits per pixel and in high contrast.

#include "tests/uilib/themes/VS2005TestSupport.h"

#include <functional>

namespace vs2005palette
{
using vs2005test::C2003Palette;
using vs2005test::CSchemeTheme;
using Theme = CSchemeTheme<CZUVIVisualManagerVS2005>;
using Scheme = CZUVIVisualManager2003::WindowsColorScheme;

// Percentages below 100 darken and those above lighten, so the 83 in the first palette case gives
// the darker toolbar top.
COLORREF Scale(COLORREF color, int percentage)
{
    return CZUVIDrawManager::ScaleColor(color, percentage);
}

// The expectations are compared for exact equality, so they go through the library's own mixing
// function and get its rounding rather than repeating the arithmetic here. The lightness factor
// comes before the two weights, and the weights follow the order of the colours.
COLORREF Mix(COLORREF first, COLORREF second, double lightness, int firstWeight, int secondWeight)
{
    return CZUVIDrawManager::MixColorsWeighted(first, second, lightness, firstWeight, secondWeight);
}

// The bar colours and the classic scheme are set up before a test body runs and torn down after
// it. Themes and 2003 palettes are locals of the bodies, so they are built and destroyed while
// both members are still in place.
class VS2005PaletteTest : public ::testing::Test
{
protected:
    office2003test::ScopedBarColors barColors;
    xptest::ScopedScheme scheme{xptest::kClassic};
};

// One colour of the theme against what its rules make of the 2003 palette it was built on.
struct PaletteCase
{
    const char* name;
    int nScheme;
    // Blue and olive rows give SchemeOther here, because the theme builds its 2003 base for those
    // two as if the Windows scheme were not followed. Silver rows give silver, since that scheme
    // keeps its own 2003 palette.
    int nBaseScheme;  // the scheme the 2003 palette underneath was built for
    // Picks the member under test out of the finished theme.
    std::function<COLORREF(const Theme&)> actual;
    // Receives the theme as well as the base, because some rules start from a themed system colour
    // or from another colour the theme has already worked out.
    std::function<COLORREF(const C2003Palette&, Theme&)> expected;
};

// Asks through the theme's own window-class handle instead of reading ZUVIGlobalData, the same
// route the expected highlight and caption colours take.
COLORREF Window(Theme& theme)
{
    return theme.GetThemedSysColor(theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeWindow), COLOR_WINDOW);
}

// Three parts bar face to two parts window at unchanged lightness. Three blue cases build on it:
// the toolbar bottom takes it as it is, the bar gradient's dark end scales it to 95, and the
// disabled images mix it with the toolbar top.
COLORREF BlueToolBarDark(Theme& theme)
{
    return Mix(ZUVIGlobalData.barFaceColor, Window(theme), 1.0, 3, 2);
}

// Starts from the light end of the base palette, not of the theme. For blue the two differ,
// because the theme scales its own light end to 90. Silver uses this result unchanged, while blue
// scales it by a further 115.
COLORREF ShapeDark(const C2003Palette& base)
{
    return Mix(base.m_clrCustomizeButtonGradientLight, ZUVIGlobalData.barFaceColor, 1.5, 1, 1);
}

// Each row checks one colour for one scheme, and the rows named "every scheme" sample a single
// scheme each. The lambdas read ZUVIGlobalData when the test calls them, not when this table is
// initialised, so they see the colours the fixture has set up. A new row needs the base scheme its
// 2003 palette is really built for, otherwise the expectation starts from the wrong colours.
const PaletteCase kPaletteCases[] = {
    {"blue: darker toolbar top", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrToolBarGradientLight; },
     [](const C2003Palette& b, Theme&) { return Scale(b.m_clrToolBarGradientLight, 83); }},
    {"blue: toolbar bottom from the face and the window", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrToolBarGradientDark; },
     [](const C2003Palette&, Theme& t) { return BlueToolBarDark(t); }},
    {"blue: customize button light end", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrCustomizeButtonGradientLight; },
     [](const C2003Palette& b, Theme&) { return Scale(b.m_clrCustomizeButtonGradientLight, 90); }},
    {"blue: customize button dark end", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrCustomizeButtonGradientDark; },
     [](const C2003Palette& b, Theme&) { return Scale(ShapeDark(b), 115); }},
    {"blue: caption bar border", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrToolBarBottomLine; },
     [](const C2003Palette& b, Theme&) { return Scale(b.m_clrToolBarBottomLine, 85); }},
    {"blue: bar gradient dark end", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrBarGradientDark; },
     [](const C2003Palette&, Theme& t) { return Scale(BlueToolBarDark(t), 95); }},
    {"blue: bar gradient light end", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrBarGradientLight; },
     [](const C2003Palette& b, Theme&) { return Scale(b.m_clrBarGradientLight, 97); }},
    {"blue: disabled images", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrToolBarDisabled; },
     [](const C2003Palette& b, Theme& t)
     { return Mix(Scale(b.m_clrToolBarGradientLight, 83), BlueToolBarDark(t), 0.92, 1, 2); }},
    {"olive: pressed highlight is the system highlight", Scheme::SchemeOliveGreen, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrHighlightDn; },
     [](const C2003Palette&, Theme&) { return ZUVIGlobalData.highlightColor; }},
    {"olive: hot highlight", Scheme::SchemeOliveGreen, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrHighlight; },
     [](const C2003Palette&, Theme&) { return Scale(ZUVIGlobalData.highlightColor, 124); }},
    {"olive: checked highlight from the caption gradient", Scheme::SchemeOliveGreen, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrHighlightChecked; },
     [](const C2003Palette&, Theme& t)
     {
         // The next row scales this same checked highlight by 120 to get the hot gradient's light
         // end, but reads it from the theme, so an error here does not by itself fail that row.
         return Scale(
             t.GetThemedSysColor(t.GetThemeHandle(CZUVIWinXPThemeManager::ThemeWindow), COLOR_GRADIENTACTIVECAPTION),
             98);
     }},
    {"olive: hot gradient light end", Scheme::SchemeOliveGreen, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrHighlightGradientLight; },
     [](const C2003Palette&, Theme& t) { return Scale(t.m_clrHighlightChecked, 120); }},
    {"olive: caption bar border", Scheme::SchemeOliveGreen, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrToolBarBottomLine; },
     [](const C2003Palette& b, Theme&) { return Scale(b.m_clrToolBarBottomLine, 110); }},
    {"silver: the 2003 scheme palette stays", Scheme::SchemeSilver, Scheme::SchemeSilver,
     [](const Theme& t) { return t.m_clrToolBarGradientDark; },
     [](const C2003Palette& b, Theme&) { return b.m_clrToolBarGradientDark; }},
    {"silver: customize button dark end", Scheme::SchemeSilver, Scheme::SchemeSilver,
     [](const Theme& t) { return t.m_clrCustomizeButtonGradientDark; },
     [](const C2003Palette& b, Theme&) { return ShapeDark(b); }},
    {"other scheme: toolbar bottom lightened", Scheme::SchemeOther, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrToolBarGradientDark; },
     [](const C2003Palette& b, Theme&)
     { return Mix(b.m_clrToolBarGradientDark, ZUVIGlobalData.barHighlightColor, 1.05, 1, 1); }},
    {"other scheme: caption bar border is the toolbar top", Scheme::SchemeOther, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrToolBarBottomLine; },
     [](const C2003Palette& b, Theme&) { return b.m_clrToolBarGradientLight; }},
    {"every scheme: inactive tab text", Scheme::SchemeBlue, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrInactiveTabText; },
     [](const C2003Palette&, Theme&) { return ZUVIGlobalData.buttonDarkShadowColor; }},
    {"every scheme: separators", Scheme::SchemeSilver, Scheme::SchemeSilver,
     [](const Theme& t) { return t.m_clrSeparator; },
     [](const C2003Palette&, Theme&) { return Scale(ZUVIGlobalData.barFaceColor, 84); }},
    {"every scheme: pressed button border", Scheme::SchemeOther, Scheme::SchemeOther,
     [](const Theme& t) { return t.m_clrPressedButtonBorder; },
     [](const C2003Palette& b, Theme&)
     { return Mix(b.m_clrHighlightBorder, ZUVIGlobalData.barDarkShadowColor, 0.8, 1, 2); }},
};

TEST_F(VS2005PaletteTest, EachSchemeAdjustsThe2003PaletteItWasBuiltOn)
{
    for (const PaletteCase& c : kPaletteCases)
    {
        Theme theme(c.nScheme);
        // The colour is copied out before the 2003 palette below is constructed, so building a
        // second manager cannot change the value being compared.
        const COLORREF actual = c.actual(theme);
        const C2003Palette base(c.nBaseScheme);
        EXPECT_EQ(actual, c.expected(base, theme)) << c.name;
    }
}

TEST_F(VS2005PaletteTest, MenuBrushesFollowTheBarAndTheHighlight)
{
    Theme theme(Scheme::SchemeBlue);
    EXPECT_EQ(xptest::BrushColor(theme.m_brMenuButtonDropped), Scale(theme.m_clrBarBkgnd, 107));
    // The pressed item takes the themed system highlight, not the theme's own m_clrHighlight,
    // which schemes such as olive adjust.
    EXPECT_EQ(xptest::BrushColor(theme.m_brMenuItemPressed),
              theme.GetThemedSysColor(theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeWindow), COLOR_HIGHLIGHT));
}

TEST_F(VS2005PaletteTest, WithoutSchemeColoursTheRebuildLeavesExactlyThe2003Palette)
{
    // Has to be in place before any theme is constructed, because the palette is built during
    // construction. The setting is a static member shared by all the managers, so it is changed
    // only for the length of this test.
    CZUVIScopedValue<BOOL> follow(CZUVIVisualManager2003::m_bUseWindowsSchemeColors, FALSE);
    for (int nScheme : {Scheme::SchemeBlue, Scheme::SchemeOliveGreen, Scheme::SchemeSilver})
    {
        Theme theme(nScheme);
        // The base is built for the same scheme as the theme, not for SchemeOther as in the blue
        // and olive table rows: with the setting off, neither side adjusts anything for the
        // scheme.
        const C2003Palette base(nScheme);
        EXPECT_EQ(theme.m_clrToolBarGradientLight, base.m_clrToolBarGradientLight) << nScheme;
        EXPECT_EQ(theme.m_clrToolBarGradientDark, base.m_clrToolBarGradientDark) << nScheme;
        EXPECT_EQ(theme.m_clrCustomizeButtonGradientDark, base.m_clrCustomizeButtonGradientDark) << nScheme;
        EXPECT_EQ(theme.m_clrHighlight, base.m_clrHighlight) << nScheme;
        EXPECT_EQ(theme.m_brMenuButtonDropped.GetSafeHandle(), nullptr) << "no brush before the first own rebuild";
        // Still the "no colour" marker, which shows that the theme's own part of the rebuild did
        // not run.
        EXPECT_EQ(theme.m_clrActiveTabBorder, kNoColor);
        EXPECT_FALSE(CZUVIVisualManager2003::m_bUseWindowsSchemeColors) << "the application's setting stays";
    }
}

TEST_F(VS2005PaletteTest, TheRebuildRestoresTheSchemeSettingItBorrows)
{
    for (int nScheme : {Scheme::SchemeBlue, Scheme::SchemeOliveGreen, Scheme::SchemeSilver, Scheme::SchemeOther})
    {
        Theme theme(nScheme);
        // The setting is static, so a rebuild that left it off would change the palette of the
        // next manager built. Blue and olive are the schemes that exercise this.
        EXPECT_TRUE(CZUVIVisualManager2003::m_bUseWindowsSchemeColors) << nScheme;
        // The scheme itself is still recorded, even where the base palette was built without
        // following it.
        EXPECT_EQ(theme.m_nWindowsScheme, nScheme);
        // blue and olive rebuild the 2003 palette as if the scheme were not followed
        EXPECT_EQ(theme.m_bWindowsThemeColors, nScheme == Scheme::SchemeSilver) << nScheme;
    }
}

// Below 9 bits per pixel and in high contrast the menu brushes come from the Office XP colours and
// none of the scheme adjustments run.
TEST_F(VS2005PaletteTest, PlainDisplaysTakeTheXPColours)
{
    // Each pair trips one condition alone: 8 bits is under the limit of 9 with normal contrast,
    // and 32 bits is ample but has high contrast on.
    for (const auto& [nBits, bHighContrast] : {std::pair{8, FALSE}, std::pair{32, TRUE}})
    {
        // Replaces the fixture's scheme for one pass of the loop and must come before the theme,
        // whose constructor picks its colours from the display settings.
        xptest::ScopedScheme plain(xptest::kClassic, nBits, bHighContrast);
        Theme theme(Scheme::SchemeBlue);
        const C2003Palette base(Scheme::SchemeOther);
        // The bar background unscaled, where a rich display would scale it to 107.
        EXPECT_EQ(xptest::BrushColor(theme.m_brMenuButtonDropped), theme.m_clrBarBkgnd) << nBits;
        EXPECT_EQ(xptest::BrushColor(theme.m_brMenuItemPressed), theme.m_clrHighlightDn) << nBits;
        // The blue scheme would otherwise scale this colour to 83, so equality with the base shows
        // the adjustment was skipped.
        EXPECT_EQ(theme.m_clrToolBarGradientLight, base.m_clrToolBarGradientLight) << nBits;
        EXPECT_EQ(theme.m_clrInactiveTabText, ZUVIGlobalData.buttonDarkShadowColor) << nBits;
    }
}

// Every brush and pen of a rebuild replaces the previous one: rebuilding many times holds the count.
TEST_F(VS2005PaletteTest, RebuildsLeaveNoGdiObjectsBehind)
{
    Theme theme(Scheme::SchemeOliveGreen);
    // The theme already owns the brushes and pens of its olive palette here, so this covers
    // replacing existing objects with those of another scheme.
    EXPECT_EQ(GdiObjectsLeftBehind([&] { theme.UseScheme(Scheme::SchemeBlue); }), 0);
    EXPECT_EQ(GdiObjectsLeftBehind([&] { theme.UseScheme(Scheme::SchemeOliveGreen); }), 0);
    // Covers construction and destruction together: whatever the constructor creates must be gone
    // once the temporary is destroyed.
    EXPECT_EQ(GdiObjectsLeftBehind([] { Theme temporary(Scheme::SchemeOliveGreen); }), 0);
}
}  // namespace vs2005palette
