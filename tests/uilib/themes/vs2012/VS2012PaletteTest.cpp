// The Visual Studio 2012, 2013 and 2019 palettes: the global bar colours of each palette, the accent
// colour and its variants, the member colours the rebuild derives, the brushes made from them, the
// fallback on poor displays, the menu glyph colours given back at the end, and the palette switch
// on a live theme.

#include "tests/uilib/themes/VS2012TestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include <gtest/gtest.h>

#include <climits>

namespace vs2012palette
{
using namespace vs2012test;
using VS2012PalettePaper = VS2012PaperTest<16, 16>;

// Expected values written with this are worked out by the library at run time, so such a check
// pins the base colour and the factor, not literal channels. A change inside ColorMakeDarker moves
// the expected value too.
COLORREF Darker(COLORREF c, double f)
{
    return CZUVIDrawManager::ColorMakeDarker(c, f);
}

// As with Darker, the expected value comes from the library's own helper. The tests below pass
// factors from 0.87 to 0.97, which give pale tints of the colour handed in.
COLORREF Lightness(COLORREF c, double l)
{
    return CZUVIDrawManager::SetColorLightness(c, l);
}

// One class and palette pair with the six global bar colours it must produce.
struct BarColorsCase
{
    const char* name;
    ThemeClass themeClass;
    VS2012::PaletteStyle style;
    // The table fills these by position and all six share one type, so changing their order here
    // would compile and quietly compare the wrong colours.
    COLORREF face, text, shadow, hilite, darkShadow, light;
};

// Rows that look alike differ in a few values only. The 2013 blue row has RGB(252, 252, 252) as
// highlight where 2012 has pure white, and the dark light-colour is RGB(90, 90, 90) in 2012 but
// RGB(70, 70, 75) in 2013 and 2019.
const BarColorsCase kBarColors[] = {
    {"2012 light", Class2012, VS2012::Light, RGB(239, 239, 242), RGB(30, 30, 30), RGB(204, 206, 219),
     RGB(255, 255, 255), RGB(162, 164, 165), RGB(254, 254, 254)},
    {"2012 dark", Class2012, VS2012::Dark, RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104),
     RGB(190, 190, 190), RGB(90, 90, 90)},
    {"2012 blue", Class2012, VS2012::Blue, RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(255, 255, 255),
     RGB(133, 145, 162), RGB(241, 243, 248)},
    {"2013 light", Class2013, VS2012::Light, RGB(239, 239, 242), RGB(30, 30, 30), RGB(204, 206, 219),
     RGB(255, 255, 255), RGB(162, 164, 165), RGB(254, 254, 254)},
    {"2013 dark", Class2013, VS2012::Dark, RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104),
     RGB(190, 190, 190), RGB(70, 70, 75)},
    {"2013 blue", Class2013, VS2012::Blue, RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(252, 252, 252),
     RGB(133, 145, 162), RGB(220, 224, 236)},
    {"2019 dark", Class2019, VS2012::Dark, RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104),
     RGB(190, 190, 190), RGB(70, 70, 75)},
    {"2019 blue", Class2019, VS2012::Blue, RGB(204, 213, 240), RGB(30, 30, 30), RGB(188, 199, 221), RGB(247, 249, 254),
     RGB(148, 166, 202), RGB(226, 231, 245)},
};

TEST_F(VS2012PalettePaper, EachClassAndPaletteSetsItsBarColoursAndTheBarFaceBrush)
{
    // A reference, so each pass of the loop reads what the latest Use left in the global data.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    for (const BarColorsCase& c : kBarColors)
    {
        SCOPED_TRACE(c.name);
        Use(c.themeClass, c.style);
        EXPECT_EQ(g.barFaceColor, c.face);
        EXPECT_EQ(g.barTextColor, c.text);
        EXPECT_EQ(g.barShadowColor, c.shadow);
        EXPECT_EQ(g.barHighlightColor, c.hilite);
        EXPECT_EQ(g.barDarkShadowColor, c.darkShadow);
        EXPECT_EQ(g.barLightColor, c.light);
        // A GDI brush keeps the colour it was created with. This check therefore fails if the
        // colour is updated but the brush is not made again.
        EXPECT_EQ(BrushColor(ZUVIGlobalData.barFaceBrush), c.face);
    }
}

// The expected variants fit a plain scaling of each channel, cut to a whole number and capped at
// 255. For the light palette's highlight, 122 * 1.4 = 170.8 gives 170 and 204 * 1.4 = 285.6 gives
// 255; its text colour fits 0.75, as 122 * 0.75 = 91.5 gives 91.
TEST_F(VS2012PalettePaper, TheDefaultAccentIsDarkAndItsVariantsAreScaledPerPalette)
{
    VS2012& light = Use(Class2012, VS2012::Light);
    EXPECT_EQ(VS2012::m_clrAccent, RGB(0, 122, 204));
    EXPECT_FALSE(light.m_bIsAccentLight);
    EXPECT_EQ(light.m_clrAccentHilite, RGB(0, 170, 255));
    EXPECT_EQ(light.m_clrAccentLight, RGB(0, 140, 234));
    EXPECT_EQ(light.m_clrAccentText, RGB(0, 91, 153));
    // White, because the default accent does not count as light; the next test shows the other
    // answer.
    EXPECT_EQ(light.GetAccentTextColor(), RGB(255, 255, 255));

    // The dark palette swaps the two ends: its highlight is the value the light palette uses for
    // accent text, RGB(0, 91, 153), and its accent text is the light palette's highlight, RGB(0,
    // 170, 255).
    VS2012& dark = Use(Class2012, VS2012::Dark);
    EXPECT_EQ(dark.m_clrAccentHilite, RGB(0, 91, 153));
    EXPECT_EQ(dark.m_clrAccentLight, RGB(0, 103, 173));
    EXPECT_EQ(dark.m_clrAccentText, RGB(0, 170, 255));
}

// Uses the dark palette on purpose. With the default accent that palette makes accent text
// brighter than the accent, so a darkened result here can only come from the accent being light.
TEST_F(VS2012PalettePaper, ALightAccentDarkensItsVariantsAndTextOnItTurnsNearBlack)
{
    // The colour assigned by hand below must survive Use. A table index such as the 4 in the next
    // test makes a new theme load the accent from the table instead. The guard puts the old index
    // back when the test ends.
    CZUVIScopedValue<int> keepAccent(VS2012::m_nAccentIndex, INT_MAX);
    // Has to be set before Use, because the variants checked below are worked out while the theme
    // is being built up.
    VS2012::m_clrAccent = RGB(255, 255, 255);
    VS2012& t = Use(Class2012, VS2012::Dark);
    EXPECT_TRUE(t.m_bIsAccentLight);
    EXPECT_EQ(t.m_clrAccentHilite, Darker(RGB(255, 255, 255), 0.1));
    EXPECT_EQ(t.m_clrAccentText, Darker(RGB(255, 255, 255), 0.5));
    // With the default accent the dark palette's pressed text is RGB(241, 241, 241), which could
    // not be read on a white accent.
    EXPECT_EQ(t.m_clrPressedText, RGB(10, 10, 10));
    EXPECT_EQ(t.m_clrEditorSelectionFocusedText, RGB(10, 10, 10));
    EXPECT_EQ(t.m_clrFocusedBorder, t.m_clrAccentText);
    EXPECT_EQ(t.GetAccentTextColor(), RGB(10, 10, 10));
}

// The change arrives in two steps. Making the theme loads the static accent from the table, but
// the brushes and member colours follow only when OnUpdateSystemColors runs.
TEST_F(VS2012PalettePaper, AnAccentFromTheTableTakesEffectAtTheNextRebuild)
{
    CZUVIScopedValue<int> index(VS2012::m_nAccentIndex, 4);
    // Set by hand because MakeTheme is given the class alone, not the palette.
    VS2012::m_Style = VS2012::Light;
    // MakeTheme rather than Use, so that the test can look at the theme before
    // OnUpdateSystemColors has picked up the new accent.
    theme = MakeTheme(Class2012);
    VS2012& t = *theme;
    EXPECT_EQ(VS2012::m_clrAccent, RGB(216, 0, 115));
    // Still the default accent: the static colour has already changed, the brush has not.
    EXPECT_EQ(BrushColor(t.m_brAccent), RGB(0, 122, 204));
    t.OnUpdateSystemColors();
    EXPECT_EQ(BrushColor(t.m_brAccent), RGB(216, 0, 115));
    EXPECT_EQ(t.m_clrHighlightDn, RGB(216, 0, 115));
}

// One expected colour of one member under one palette, so that a new check is a single table row.
struct RowCase
{
    const char* name;
    VS2012::PaletteStyle style;
    // A pointer to a data member: it names a field without an object and is applied to the live
    // theme in the loop. Only COLORREF fields fit; brushes and flags need their own checks.
    COLORREF VS2012::*member;
    COLORREF expected;
};

// Rows whose values the palette fixes outright, and a few derived ones worth pinning.
const RowCase kRows[] = {
    {"light gripper", VS2012::Light, &VS2012::m_clrGripper, RGB(70, 70, 74)},
    {"light menu", VS2012::Light, &VS2012::m_clrMenuBkgnd, RGB(231, 232, 236)},
    {"light palette colour", VS2012::Light, &VS2012::m_clrHighlightMenuItem, RGB(248, 249, 250)},
    {"light highlight", VS2012::Light, &VS2012::m_clrHighlight, RGB(254, 254, 254)},
    {"light pressed", VS2012::Light, &VS2012::m_clrHighlightDn, RGB(0, 122, 204)},
    {"light pressed text", VS2012::Light, &VS2012::m_clrPressedText, RGB(255, 255, 255)},
    {"light disabled text", VS2012::Light, &VS2012::m_clrTextDisabled, RGB(162, 164, 165)},
    {"light toolbar border", VS2012::Light, &VS2012::m_clrToolbarBorder, kNoColor},
    {"light grey glyph", VS2012::Light, &VS2012::m_clrGrayGlyph, RGB(113, 113, 113)},
    {"light focused border", VS2012::Light, &VS2012::m_clrFocusedBorder, RGB(0, 122, 204)},
    {"light dialog header", VS2012::Light, &VS2012::m_clrDialogHeader, Darker(RGB(239, 239, 242), 0.05)},
    {"light planner today", VS2012::Light, &VS2012::m_clrPlannerTodayBorder, RGB(0, 91, 153)},
    {"light task text", VS2012::Light, &VS2012::m_clrTaskHotText, RGB(0, 91, 153)},
    {"dark gripper", VS2012::Dark, &VS2012::m_clrGripper, RGB(90, 91, 93)},
    {"dark menu", VS2012::Dark, &VS2012::m_clrMenuBkgnd, RGB(27, 27, 27)},
    {"dark palette colour", VS2012::Dark, &VS2012::m_clrHighlightMenuItem, RGB(51, 51, 52)},
    {"dark highlight", VS2012::Dark, &VS2012::m_clrHighlight, Darker(RGB(90, 90, 90), 0.1)},
    {"dark pressed text", VS2012::Dark, &VS2012::m_clrPressedText, RGB(241, 241, 241)},
    {"dark disabled text", VS2012::Dark, &VS2012::m_clrTextDisabled, RGB(120, 120, 120)},
    {"dark menu separator", VS2012::Dark, &VS2012::m_clrMenuSeparator, RGB(45, 45, 48)},
    {"dark grey glyph", VS2012::Dark, &VS2012::m_clrGrayGlyph, RGB(153, 153, 153)},
    {"dark dialog header", VS2012::Dark, &VS2012::m_clrDialogHeader, RGB(90, 90, 90)},
    {"blue highlight", VS2012::Blue, &VS2012::m_clrHighlight, RGB(255, 240, 208)},
    {"blue pressed", VS2012::Blue, &VS2012::m_clrHighlightDn, RGB(255, 232, 166)},
    {"blue menu", VS2012::Blue, &VS2012::m_clrMenuBkgnd, RGB(208, 215, 236)},
    {"blue menu border", VS2012::Blue, &VS2012::m_clrMenuBorder, RGB(155, 167, 183)},
    {"blue item border", VS2012::Blue, &VS2012::m_clrHighlightBorder, RGB(229, 195, 101)},
    {"blue toolbar border", VS2012::Blue, &VS2012::m_clrToolbarBorder, RGB(220, 224, 236)},
    {"blue toolbar button border", VS2012::Blue, &VS2012::m_clrToolbarButtonBorder, RGB(220, 224, 236)},
    {"blue control back", VS2012::Blue, &VS2012::m_clrControlBack, RGB(255, 255, 255)},
    {"blue frame back", VS2012::Blue, &VS2012::m_clrFrameBack, RGB(41, 58, 86)},
    {"blue caption hot", VS2012::Blue, &VS2012::m_clrCaptionButtonHot, Lightness(RGB(255, 240, 208), 0.97)},
    {"blue pressed text", VS2012::Blue, &VS2012::m_clrPressedText, RGB(27, 41, 62)},
    {"blue inactive frame", VS2012::Blue, &VS2012::m_clrInactiveFrameBorder, RGB(155, 167, 183)},
    {"blue dialog header", VS2012::Blue, &VS2012::m_clrDialogHeader, Darker(RGB(214, 219, 233), 0.1)},
    {"blue grid caption", VS2012::Blue, &VS2012::m_clrGridCaption, Darker(RGB(214, 219, 233), 0.1)},
};

// Each row calls Use afresh, so rows do not depend on their order and a palette may come back
// later in the table.
TEST_F(VS2012PalettePaper, The2012PaletteTablesGiveEachMemberItsValue)
{
    for (const RowCase& c : kRows)
    {
        SCOPED_TRACE(c.name);
        const VS2012& t = Use(Class2012, c.style);
        // The dot in c.member binds tighter than the .* operator, so this reads t.*(c.member) and
        // needs no brackets.
        EXPECT_EQ(t.*c.member, c.expected);
    }
}

// In the dark palette the selection takes the accent highlight and the bar colours; in the light
// one it takes pale tints of the accent, with the unfocused tint (0.95) lighter than the focused
// one (0.87).
TEST_F(VS2012PalettePaper, SelectionColoursFollowTheDarkThemeQuery)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const VS2012& dark = Use(Class2012, VS2012::Dark);
    EXPECT_EQ(dark.m_clrEditorSelectionFocusedBk, dark.m_clrAccentHilite);
    EXPECT_EQ(dark.m_clrEditorSelectionFocusedText, RGB(218, 218, 218));
    // Compares with the live global data, so it must run before the next Use replaces the dark bar
    // colours with the light ones.
    EXPECT_EQ(dark.m_clrEditorSelectionBk, g.barLightColor);
    EXPECT_EQ(dark.m_clrEditorSelectionText, g.barTextColor);

    const VS2012& light = Use(Class2012, VS2012::Light);
    EXPECT_EQ(light.m_clrEditorSelectionFocusedBk, Lightness(RGB(0, 122, 204), 0.87));
    EXPECT_EQ(light.m_clrEditorSelectionBk, Lightness(RGB(0, 122, 204), 0.95));
    EXPECT_EQ(light.m_clrEditorSelectionText, g.barTextColor);
}

// Compares brushes with the theme's own members where it can, so it holds the link between colour
// and brush and leaves the values themselves to the table test above.
TEST_F(VS2012PalettePaper, BrushesAndPensAreMadeFromTheRebuiltColours)
{
    const VS2012& t = Use(Class2012, VS2012::Light);
    EXPECT_EQ(BrushColor(t.m_brAccent), RGB(0, 122, 204));
    EXPECT_EQ(BrushColor(t.m_brAccentHilite), t.m_clrAccentHilite);
    // The bar background brush is made from the combo item area colour, not from a member of a
    // matching name.
    EXPECT_EQ(BrushColor(t.m_brBarBkgnd), t.m_clrComboItemArea);
    EXPECT_EQ(BrushColor(t.m_brHighlight), t.m_clrHighlight);
    EXPECT_EQ(BrushColor(t.m_brMenuBkgnd), t.m_clrMenuBkgnd);
    EXPECT_EQ(BrushColor(t.m_brDialogBack), t.m_clrDialogBack);
    EXPECT_EQ(BrushColor(t.m_brDialogHeader), t.m_clrDialogHeader);
    EXPECT_EQ(BrushColor(t.m_brGridCaption), t.m_clrGridCaption);
    EXPECT_EQ(BrushColor(t.m_brRibbonStatusBar), RGB(0, 122, 204));
    EXPECT_EQ(BrushColor(t.m_brCaptionButtonHot), t.m_clrCaptionButtonHot);
    // GetSafeHandle gives null for a brush object with no GDI handle attached, so this palette
    // leaves the custom frame brush unmade.
    EXPECT_EQ(t.m_brCustomFrame.GetSafeHandle(), nullptr);
    EXPECT_EQ(t.m_clrActiveFrameShadow, RGB(0, 122, 204));
    EXPECT_DOUBLE_EQ(t.m_dblGrayImageLuminance, 0.8);
}

// The pattern brush is monochrome, and GDI paints its 0 bits in the text colour and its 1 bits in
// the background colour. Red pixels thus show the cleared bits and blue ones the set bits.
TEST_F(VS2012PalettePaper, TheGripperPatternClearsTwoPixelsOfEveryFourByFour)
{
    // The block that follows limits the two colour selectors to the fill, so the DC has its own
    // colours back before the pixels are read.
    const VS2012& t = Use(Class2012, VS2012::Light);
    {
        CZUVITextColorSelector text(dc, RGB(255, 0, 0));
        CZUVIBkColorSelector back(dc, RGB(0, 0, 255));
        // The cast is needed because CDC::FillRect takes a non-const CBrush pointer while t is
        // const.
        dc.FillRect(CRect(0, 0, 8, 8), const_cast<CBrush*>(&t.m_brGripperHorz));
    }
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            // The cleared bits sit at (0,0) and (2,2) of each 4 by 4 tile. The 8 by 8 area covers
            // two tiles each way: (6,2) is red since 6 % 4 and 2 % 4 are both 2, while (2,0) is
            // blue.
            const bool clear = (x % 4 == 0 && y % 4 == 0) || (x % 4 == 2 && y % 4 == 2);
            EXPECT_EQ(At(x, y), clear ? RGB(255, 0, 0) : RGB(0, 0, 255)) << x << "," << y;
        }
    }
}

// Colours derived before the 2013 rows are written keep their 2012 source, while brushes made
// after them show the new values. The checks on the blue palette hold both sides of that order.
TEST_F(VS2012PalettePaper, The2013ClassRewritesItsOwnRowsAndKeepsThe2012CaptionButtonColour)
{
    const VS2012& light = Use(Class2013, VS2012::Light);
    EXPECT_EQ(light.m_clrHighlight, RGB(201, 222, 245));
    EXPECT_EQ(light.m_clrMenuBkgnd, RGB(246, 246, 246));
    EXPECT_EQ(light.m_clrComboButtonBack, RGB(201, 222, 245));
    EXPECT_EQ(light.m_clrHighlightBorder, RGB(201, 222, 245));

    const VS2012& blue = Use(Class2013, VS2012::Blue);
    EXPECT_EQ(blue.m_clrHighlight, RGB(253, 244, 191));
    // Derived from the 2012 highlight, RGB(255, 240, 208), although this theme's own highlight is
    // RGB(253, 244, 191).
    EXPECT_EQ(blue.m_clrCaptionButtonHot, Lightness(RGB(255, 240, 208), 0.97));
    EXPECT_EQ(blue.m_clrTextDisabled, RGB(128, 128, 128));
    EXPECT_EQ(blue.m_clrControlBack, RGB(252, 252, 252));
    EXPECT_EQ(blue.m_clrAutoHideButton, RGB(77, 96, 130));
    // The brush carries the 2013 highlight, so it has to be made after the class has rewritten its
    // rows.
    EXPECT_EQ(BrushColor(blue.m_brHighlight), RGB(253, 244, 191));
}

TEST_F(VS2012PalettePaper, The2019BluePaletteHasItsOwnAccentAndPaneColours)
{
    // A static_cast checks nothing at run time; it is valid here only because Use is asked for
    // Class2019.
    auto& blue = static_cast<CZUVIVisualManagerVS2019&>(Use(Class2019, VS2012::Blue));
    EXPECT_EQ(blue.GetAccentColor(), RGB(64, 80, 141));
    EXPECT_EQ(BrushColor(blue.m_brRibbonStatusBar), RGB(64, 80, 141));
    // The accent brush still has the shared static accent. Only GetAccentColor and the status bar
    // brush above take the blue palette's own accent.
    EXPECT_EQ(BrushColor(blue.m_brAccent), RGB(0, 122, 204));
    EXPECT_EQ(blue.m_clrHighlight, RGB(229, 235, 255));
    EXPECT_EQ(blue.m_clrHighlightMenuItem, RGB(180, 200, 255));
    EXPECT_EQ(blue.m_clrActivePaneCaption, RGB(245, 204, 132));
    EXPECT_EQ(blue.m_clrComboHotBorder, RGB(229, 195, 101));
    EXPECT_EQ(blue.m_clrToolbarBorder, kNoColor);

    auto& light = static_cast<CZUVIVisualManagerVS2019&>(Use(Class2019, VS2012::Light));
    EXPECT_EQ(light.GetAccentColor(), RGB(0, 122, 204));
    // kNoColor marks a colour that is not set. These two members have values in the blue palette
    // but none in the light one.
    EXPECT_EQ(light.m_clrActivePaneCaption, kNoColor);
    EXPECT_EQ(light.m_clrComboHotBorder, kNoColor);
}

// Either condition is enough alone: the first pass has 8-bit colour without high contrast, the
// second 32-bit colour with it.
TEST_F(VS2012PalettePaper, APoorDisplayKeepsTheOlderColoursAndDropsTheDialogBrush)
{
    for (const auto& [bits, highContrast] : {std::pair{8, FALSE}, std::pair{32, TRUE}})
    {
        SCOPED_TRACE(bits);
        // Must be in force before Use, since the theme takes its colours from the display state at
        // that moment.
        xptest::ScopedScheme poor(xptest::kClassic, bits, highContrast);
        VS2012& t = Use(Class2012, VS2012::Dark);
        // Only inequality is checked, because the face now comes from the active scheme and not
        // from the dark palette.
        EXPECT_NE(ZUVIGlobalData.barFaceColor, RGB(45, 45, 48));
        EXPECT_EQ(t.m_brDialogBack.GetSafeHandle(), nullptr);
        EXPECT_FALSE(t.IsAccentColorUsed());
        // The dark theme query still answers by the chosen palette, even though the palette's
        // colours are not applied.
        EXPECT_TRUE(t.IsDarkTheme());
        EXPECT_FALSE(t.IsOwnerDrawCaption());
        // A custom accent is honoured on a poor display too, and without a rebuild.
        VS2012::m_clrCustomAccent = RGB(10, 20, 30);
        EXPECT_TRUE(t.IsAccentColorUsed());
        EXPECT_EQ(t.GetAccentColor(), RGB(10, 20, 30));
        // The custom accent is static, so it would carry into the second pass and break the check
        // there that no accent is used.
        VS2012::m_clrCustomAccent = kNoColor;
        // The fixture owns the theme, which would otherwise outlive this pass's scheme guard;
        // dropping it here destroys it while the poor display is still simulated.
        theme.reset();
    }
}

// With no custom accent the answer comes from the accent, RGB(0, 122, 204), and is TRUE even under
// the light palette.
TEST_F(VS2012PalettePaper, DarkBackgroundStyleFollowsTheCustomAccentOrTheAccentItself)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    EXPECT_TRUE(t.IsDarkBackgroundStyle());
    const struct
    {
        COLORREF custom;
        BOOL dark;
    } cases[] = {{RGB(0, 0, 0), TRUE}, {RGB(0, 0, 128), TRUE}, {RGB(200, 200, 200), FALSE}};
    for (const auto& c : cases)
    {
        // No rebuild follows, so the query has to read the static custom accent each time it is
        // called.
        VS2012::m_clrCustomAccent = c.custom;
        EXPECT_EQ(t.IsDarkBackgroundStyle(), c.dark) << std::hex << c.custom;
    }
}

// Counts the pixels of one colour in a glyph drawn with a variant.
int GlyphPixels(CDC& dc, const DibDC& dib, int nVariant, COLORREF color)
{
    const CRect cell(0, 0, 16, 16);
    // Clears what an earlier call drew, so that only the pixels of this variant are counted.
    dc.FillSolidRect(cell, kThemePaperColor);
    CZUVIMenuGlyphSet::Draw(&dc, CZUVIMenuGlyphSet::Check, cell, nVariant);
    return CountNear(dib, color, cell);
}

// The glyph keeps its shape when recoloured, so the pixel count taken before any theme exists must
// come back in each new colour.
TEST_F(VS2012PalettePaper, TheMenuGlyphsAreRecolouredWhileTheThemeLivesAndGivenBackAfter)
{
    const int nBlackBefore = GlyphPixels(dc, dib, CZUVIMenuGlyphSet::Plain, RGB(0, 0, 0));
    // Without this a glyph that draws nothing would pass every later check as 0 equal to 0.
    ASSERT_GT(nBlackBefore, 0);
    Use(Class2012, VS2012::Dark);
    EXPECT_EQ(GlyphPixels(dc, dib, CZUVIMenuGlyphSet::Plain, RGB(113, 113, 113)), nBlackBefore);
    EXPECT_EQ(GlyphPixels(dc, dib, CZUVIMenuGlyphSet::Gray, RGB(153, 153, 153)), nBlackBefore);
    EXPECT_EQ(GlyphPixels(dc, dib, CZUVIMenuGlyphSet::Black, RGB(0, 122, 204)), nBlackBefore);
    // Destroying the theme is what restores the glyph colours. Were they left changed, later users
    // of the glyph set would draw in the dead theme's colours.
    theme.reset();
    EXPECT_EQ(GlyphPixels(dc, dib, CZUVIMenuGlyphSet::Plain, RGB(0, 0, 0)), nBlackBefore);
    EXPECT_EQ(GlyphPixels(dc, dib, CZUVIMenuGlyphSet::Gray, RGB(128, 128, 128)), nBlackBefore);
}

TEST_F(VS2012PalettePaper, NavigationImagesAndTheirIndexesFollowThePalette)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    EXPECT_EQ(t.GetNavigationButtonsImageId(FALSE), 17284u);
    EXPECT_EQ(t.GetNavigationFrameImageId(FALSE), 17285u);
    EXPECT_EQ(t.GetNavigationButtonsImageId(TRUE), 17286u);
    EXPECT_EQ(t.GetNavigationFrameImageId(TRUE), 17287u);
    // Disabled wins over hot: light gives 5 when hot but 2 when hot and disabled, and dark gives 5
    // and 4. Blue shares the light palette's disabled index.
    const struct
    {
        VS2012::PaletteStyle style;
        BOOL hot, disabled;
        int index;
    } cases[] = {{VS2012::Light, FALSE, FALSE, 4}, {VS2012::Light, TRUE, FALSE, 5}, {VS2012::Light, TRUE, TRUE, 2},
                 {VS2012::Dark, FALSE, FALSE, 3},  {VS2012::Dark, TRUE, FALSE, 5},  {VS2012::Dark, TRUE, TRUE, 4},
                 {VS2012::Blue, FALSE, TRUE, 2}};
    for (const auto& c : cases)
    {
        // Only the static palette changes and the theme is not rebuilt, so the index must be
        // chosen from m_Style at the time of the call.
        VS2012::m_Style = c.style;
        EXPECT_EQ(t.GetNavigationButtonImageIndex(c.hot, c.disabled), c.index) << c.style << c.hot << c.disabled;
    }
}

// The palette switch on the current theme, and outside the family.
class VS2012LiveStyle : public ::testing::Test
{
protected:
    // GoogleTest runs TearDown before the fixture's members are destroyed, so the current manager
    // goes while the settings and the scheme below are still in force.
    void TearDown() override { CZUVIVisualManager::SetDefaultManager(nullptr); }
    ScopedFamilySettings settings;
    xptest::ScopedScheme scheme{xptest::kClassic};
};

TEST_F(VS2012LiveStyle, SetStyleRebuildsTheCurrentFamilyThemeAtOnce)
{
    // Assigned directly, since there is no family theme to rebuild yet; the manager made next
    // starts out light.
    VS2012::m_Style = VS2012::Light;
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManagerVS2013));
    // DYNAMIC_DOWNCAST gives null for an object of another class. The 2013 theme passes because it
    // derives from the 2012 class.
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2012, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    EXPECT_FALSE(pTheme->IsDarkTheme());
    // The checks below go on using the same pointer, so the switch has to rebuild this theme in
    // place and not replace it.
    VS2012::SetStyle(VS2012::Dark);
    EXPECT_TRUE(pTheme->IsDarkTheme());
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, RGB(45, 45, 48));
    EXPECT_EQ(pTheme->m_clrMenuBkgnd, RGB(27, 27, 27));
    EXPECT_EQ(BrushColor(pTheme->m_brMenuBkgnd), RGB(27, 27, 27));
}

TEST_F(VS2012LiveStyle, SetStyleOutsideTheFamilyOnlyStoresThePalette)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManagerXP));
    // A copy, not a reference, so it still holds the XP face after SetStyle and a change would be
    // noticed.
    const COLORREF face = ZUVIGlobalData.barFaceColor;
    VS2012::SetStyle(VS2012::Blue);
    EXPECT_EQ(VS2012::m_Style, VS2012::Blue);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, face);
    // The stored palette takes effect now: a newly made family theme comes up with the blue face.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManagerVS2012));
    ASSERT_NE(DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2012, CZUVIVisualManager::GetCurrentManager()), nullptr);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, RGB(214, 219, 233));
}
}  // namespace vs2012palette
