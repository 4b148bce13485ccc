// The Office 2013, 2016 and 2019 colour rebuilds: the global bar colours and the members each style
// fixes, the accent table and the accent text of the default accent, the style switch that maps
// the Office 2016 styles onto the Office 2013 styles and the Visual Studio palettes, and the fall
// back to the older colours on a display that is not rich.

#include "tests/uilib/themes/Office2016TestSupport.h"

#include <gtest/gtest.h>

namespace office2016colors
{
using namespace office2016test;
using Draw = CZUVIDrawManager;
using VS = CZUVIVisualManagerVS2012;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;

// The accent the Blue, Gray and White rows expect in VS::m_clrAccent. It doubles as Blue's caption
// colour, and the Office 2013 highlight tests derive their tints from it.
constexpr COLORREF kDefaultAccent = RGB(43, 87, 154);

// One row per style. Colours that are neutral greys in all four rows are plain levels, while the
// rest are full COLORREF values.
struct StyleCase
{
    const char* name;
    int nStyle;
    // Grey levels from 0 to 255, turned into colours by Gray() when compared. Face is used twice,
    // once for the colour and once for the brush made from it.
    int face, text, shadow, darkShadow, light, highlight;
    BOOL bDarkTheme;
    BOOL bAccentUsed;
    // Not the same question as bDarkTheme: White expects FALSE there and TRUE here, so neither
    // flag can stand in for the other.
    BOOL bDarkBackground;
    // Only Black moves to the Dark palette. DarkGray counts as a dark theme and still sits on
    // Light.
    VS::PaletteStyle palette;
    // Two styles share each value: Colorful and White map to O13::White, DarkGray and Black to
    // O13::DarkGray. The 2016 style therefore can't be worked out from this one.
    O13::Office2013Style style2013;
    COLORREF clrCaptionBack;  // kNoColor: no caption brush
    COLORREF clrSeparator;
    COLORREF clrMenuSeparator;
    COLORREF clrControlText;
    COLORREF clrDialogBack;
};

// The application's "Blue", "Gray", "White" and "Black".
const StyleCase kStyles[] = {
    {"Blue", O16::Colorful, 230, 70, 205, 171, 241, 253, FALSE, FALSE, FALSE, VS::Light, O13::White, kDefaultAccent,
     RGB(213, 213, 213), RGB(212, 212, 212), RGB(255, 255, 255), Gray(241)},
    {"Gray", O16::DarkGray, 171, 38, 68, 48, 153, 212, TRUE, FALSE, TRUE, VS::Light, O13::DarkGray, Gray(68), Gray(153),
     RGB(227, 227, 227), RGB(255, 255, 255), Gray(106)},
    {"White", O16::White, 255, 59, 238, 162, 255, 255, FALSE, TRUE, TRUE, VS::Light, O13::White, kNoColor,
     RGB(212, 212, 212), RGB(212, 212, 212), RGB(102, 102, 102), Gray(255)},
    {"Black", O16::Black, 54, 233, 64, 98, 72, 67, TRUE, FALSE, TRUE, VS::Dark, O13::DarkGray, RGB(10, 10, 10),
     Gray(72), Gray(72), RGB(255, 255, 255), Gray(37)},
};

// The themes keep their style, accent and bar colours in static and global data that outlives a
// theme object, so both guards are fixture members around the whole test.
class Office2016ColorsTest : public ::testing::TestWithParam<StyleCase>
{
protected:
    // Members are destroyed in reverse order, so the scheme goes first and the settings last. Both
    // are in place before the body builds a theme.
    ScopedOfficeSettings settings;
    xptest::ScopedScheme scheme{xptest::kClassic};
};

TEST_P(Office2016ColorsTest, StyleFixesBarColoursPaletteAndMembers)
{
    const StyleCase& c = GetParam();
    // This must come before the expectations, because the globals and statics read below are those
    // left by building the theme in this style.
    StyledTheme<O16> theme(c.nStyle);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    EXPECT_EQ(g.barFaceColor, Gray(c.face));
    EXPECT_EQ(g.barTextColor, Gray(c.text));
    EXPECT_EQ(g.barShadowColor, Gray(c.shadow));
    EXPECT_EQ(g.barDarkShadowColor, Gray(c.darkShadow));
    EXPECT_EQ(g.barLightColor, Gray(c.light));
    EXPECT_EQ(g.barHighlightColor, Gray(c.highlight));
    // The brush is an object apart from barFaceColor, so a rebuild that changed the colour and
    // kept the old brush would fail only here.
    EXPECT_EQ(xptest::BrushColor(g.barFaceBrush), Gray(c.face));

    EXPECT_EQ(theme->IsDarkTheme(), c.bDarkTheme);
    EXPECT_EQ(theme->IsAccentColorUsed(), c.bAccentUsed);
    EXPECT_EQ(theme->IsDarkBackgroundStyle(), c.bDarkBackground);
    // Palette, 2013 style and accent are static members shared by the family, so they are read
    // through the classes and not through the theme.
    EXPECT_EQ(VS::m_Style, c.palette);
    EXPECT_EQ(O13::m_Style, c.style2013);
    // Black keeps the accent it finds, which is the one the family's constructor takes
    EXPECT_EQ(VS::m_clrAccent, c.nStyle == O16::Black ? VS::kDefaultAccent : kDefaultAccent);

    // White must have no brush at all, so the handle itself is tested; BrushColor is used only
    // where a brush is expected.
    if (c.clrCaptionBack == kNoColor)
        EXPECT_EQ(theme->m_brCaptionBack.GetSafeHandle(), nullptr);
    else
        EXPECT_EQ(xptest::BrushColor(theme->m_brCaptionBack), c.clrCaptionBack);
    EXPECT_EQ(theme->m_clrSeparator, c.clrSeparator);
    EXPECT_EQ(theme->m_clrMenuSeparator, c.clrMenuSeparator);
    EXPECT_EQ(theme->m_clrControlText, c.clrControlText);
    EXPECT_EQ(theme->m_clrDialogBack, c.clrDialogBack);
    // the close buttons of the caption turn red in every style
    EXPECT_EQ(xptest::BrushColor(theme->m_brCloseButtonHot), RGB(232, 17, 35));
    EXPECT_EQ(xptest::BrushColor(theme->m_brCloseButtonPressed), RGB(241, 112, 122));
}

// The row's name ends the test's name, as in StyleFixesBarColoursPaletteAndMembers/Blue.
// GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(ApplicationStyles, Office2016ColorsTest, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

// Same guards without a parameter: these tests pick their own styles and would otherwise run once
// for each row.
class Office2016RebuildTest : public ::testing::Test
{
protected:
    ScopedOfficeSettings settings;
    xptest::ScopedScheme scheme{xptest::kClassic};
};

TEST_F(Office2016RebuildTest, DefaultAccentGivesItsOwnTextColourInLightStylesOnly)
{
    {
        // The inner scope ends the blue theme before the gray one is built.
        StyledTheme<O16> blue(O16::Colorful);
        EXPECT_EQ(blue->m_clrAccentText, RGB(13, 100, 200));
        EXPECT_FALSE(blue->m_bIsAccentLight);
    }
    StyledTheme<O16> gray(O16::DarkGray);
    EXPECT_NE(gray->m_clrAccentText, RGB(13, 100, 200));
}

TEST_F(Office2016RebuildTest, Office2013WhiteHighlightsArePaleTintsOfTheAccent)
{
    StyledTheme<O13> theme(O13::White);
    // Hot and accent highlight are both this tint. Pressed and checked are darkened from it by .14
    // and .05, so pressed stands out more than checked.
    const COLORREF pale = Draw::SetColorLightness(kDefaultAccent, .9);
    EXPECT_EQ(theme->m_clrHighlight, pale);
    EXPECT_EQ(theme->m_clrAccentHilite, pale);
    EXPECT_EQ(theme->m_clrHighlightDn, Draw::ColorMakeDarker(pale, .14));
    EXPECT_EQ(theme->m_clrHighlightChecked, Draw::ColorMakeDarker(pale, .05));
    EXPECT_EQ(theme->m_clrMenuBkgnd, RGB(255, 255, 255));
    EXPECT_EQ(theme->m_clrEditorSelectionFocusedBk, Draw::SetColorLightness(kDefaultAccent, .85));
    EXPECT_EQ(theme->m_clrControlBorder, RGB(171, 171, 171));
    EXPECT_EQ(theme->m_clrPlannerWork, RGB(205, 230, 247));
    EXPECT_FALSE(theme->IsDarkTheme());
}

TEST_F(Office2016RebuildTest, Office2013StylesPickTheirSeparatorsAndCaptionTexts)
{
    struct Case
    {
        int nStyle;
        COLORREF clrSeparator, clrInactiveCaption;
        BOOL bAccentUsed;
    };
    const Case cases[] = {{O13::White, Gray(212), Gray(177), TRUE},
                          {O13::LightGray, Gray(198), Gray(177), TRUE},
                          {O13::DarkGray, Gray(171), Gray(128), FALSE}};
    for (const Case& c : cases)
    {
        StyledTheme<O13> theme(c.nStyle);
        EXPECT_EQ(theme->m_clrSeparator, c.clrSeparator) << c.nStyle;
        EXPECT_EQ(theme->m_clrInactiveCaptionText, c.clrInactiveCaption) << c.nStyle;
        EXPECT_EQ(theme->IsAccentColorUsed(), c.bAccentUsed) << c.nStyle;
        // Even O13::DarkGray is not a dark theme, unlike O16::DarkGray in the table above.
        EXPECT_FALSE(theme->IsDarkTheme()) << c.nStyle;
    }
}

TEST_F(Office2016RebuildTest, AccentTableByIndexAndUnknownIndexKeepsTheColour)
{
    // Set before the theme is built, since building it looks the index up. Index 5 then shows both
    // in the shared accent and in the caption brush.
    VS::m_nAccentIndex = 5;
    StyledTheme<O16> theme(O16::Colorful);
    EXPECT_EQ(VS::m_clrAccent, RGB(210, 71, 38));
    EXPECT_EQ(xptest::BrushColor(theme->m_brCaptionBack), RGB(210, 71, 38));

    VS::m_nAccentIndex = 42;
    // A marker colour: index 42 has no entry, so the rebuild must leave exactly this value and not
    // fall back to the default accent.
    VS::m_clrAccent = RGB(1, 2, 3);
    theme->OnUpdateSystemColors();
    EXPECT_EQ(VS::m_clrAccent, RGB(1, 2, 3));
}

TEST_F(Office2016RebuildTest, BlackKeepsTheAccentItFinds)
{
    StyledTheme<O16> theme(O16::Black);
    // Written after the theme exists and followed by an explicit rebuild, so the test shows that
    // the rebuild itself leaves a foreign accent alone.
    VS::m_clrAccent = RGB(100, 20, 30);
    theme->OnUpdateSystemColors();
    EXPECT_EQ(VS::m_clrAccent, RGB(100, 20, 30));
    EXPECT_TRUE(theme->m_bFixedAccent);
    // the Office table would have given index 0 its own blue
    StyledTheme<O16> blue(O16::Colorful);
    // The accent is shared, so building Blue replaces the 100, 20, 30 left by Black.
    EXPECT_EQ(VS::m_clrAccent, kDefaultAccent);
}

TEST_F(Office2016RebuildTest, SetStyleRebuildsTheCurrentThemeAndAboveBlackOnlyStores)
{
    // The style is stored before the manager is created, which is why the new manager starts with
    // Colorful's face of 230.
    O16::SetStyle(O16::Colorful);
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager2016));
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2016, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, Gray(230));

    // The change must reach the manager that is already current: the same pTheme is read again
    // below, with no new manager set.
    O16::SetStyle(O16::Black);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, Gray(54));
    EXPECT_TRUE(pTheme->IsDarkTheme());
    EXPECT_EQ(xptest::BrushColor(pTheme->m_brCaptionBack), RGB(10, 10, 10));

    // 7 lies above the last style. The number is stored, but the bars keep Black's 54 because
    // nothing is rebuilt.
    O16::SetStyle(7);
    EXPECT_EQ(O16::m_Style, 7);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, Gray(54));
    // Puts the base manager back so that the 2016 one does not stay current after the test.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
}

TEST_F(Office2016RebuildTest, Office2013SetStyleOutsideTheFamilyOnlyStores)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
    // Taken while the base manager is current, to show that storing a 2013 style leaves its bar
    // colours alone.
    const COLORREF face = ZUVIGlobalData.barFaceColor;
    O13::SetStyle(O13::LightGray);
    EXPECT_EQ(O13::m_Style, O13::LightGray);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, face);
}

TEST_F(Office2016RebuildTest, LowColourAndHighContrastKeepTheOlderColours)
{
    // Each pair switches off one condition only: 8 bits without high contrast, then 32 bits with
    // it. Either alone must be enough to bring the older colours.
    for (const auto& [nBits, bHighContrast] : {std::pair{8, FALSE}, std::pair{32, TRUE}})
    {
        // Nested inside the fixture's scheme and made before the theme, because the theme chooses
        // its colours for the display it finds while being built.
        xptest::ScopedScheme plain(xptest::kClassic, nBits, bHighContrast);
        StyledTheme<O16> theme(O16::Colorful);
        EXPECT_NE(ZUVIGlobalData.barFaceColor, Gray(230)) << nBits;
        EXPECT_EQ(theme->m_brCaptionBack.GetSafeHandle(), nullptr) << nBits;
        EXPECT_EQ(theme->m_brCloseButtonHot.GetSafeHandle(), nullptr) << nBits;
        EXPECT_FALSE(theme->IsModernCaptionStyle()) << nBits;
    }
}
}  // namespace office2016colors
