// Toolbar combo boxes, the Visual Studio 2019 blue palette's lists and the calendar colours of the
// Visual Studio 2012 family: the border per class and palette, the warm 2019 drop button, light blue
// selections with bar text, and the accent in the calendar's selection.

#include "tests/uilib/themes/VS2012TestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"

#include <gtest/gtest.h>

namespace vs2012combos
{
using namespace vs2012test;
using VS2012CombosPaper = VS2012PaperTest<60, 20>;

// The selection fill expected of the 2019 class in its blue palette, and the colour the 2012 class
// must not answer there.
constexpr COLORREF kPaleBlue = RGB(180, 200, 255);

// Draws the same box once per case and compares one border pixel, so a case differs in class,
// palette and state but not in geometry.
TEST_F(VS2012CombosPaper, TheToolbarComboBorderPerClassPaletteAndState)
{
    struct Case
    {
        ThemeClass themeClass;
        VS2012::PaletteStyle style;
        BOOL bDisabled;
        BOOL bHighlighted;
        // A function rather than a value, because the colours are known only after Use has chosen
        // the class and palette; it is called after the drawing.
        COLORREF (*expected)(const VS2012&);
    };
    const Case cases[] = {
        {Class2012, VS2012::Light, FALSE, TRUE, [](const VS2012& t) { return t.m_clrControlBorder; }},
        {Class2012, VS2012::Light, TRUE, FALSE, [](const VS2012&) { return ZUVIGlobalData.barShadowColor; }},
        {Class2012, VS2012::Dark, TRUE, FALSE, [](const VS2012&) { return ZUVIGlobalData.barLightColor; }},
        // only the 2013 light palette shows the accent on a hot box
        {Class2013, VS2012::Light, FALSE, TRUE, [](const VS2012& t) { return t.m_clrAccentText; }},
        {Class2013, VS2012::Dark, FALSE, TRUE, [](const VS2012& t) { return t.m_clrControlBorder; }},
        {Class2019, VS2012::Blue, FALSE, TRUE, [](const VS2012&) { return RGB(229, 195, 101); }},
        {Class2019, VS2012::Blue, FALSE, FALSE, [](const VS2012& t) { return t.m_clrControlBorder; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.themeClass) << c.style << c.bDisabled << c.bHighlighted);
        VS2012& t = Use(c.themeClass, c.style);
        // Fresh paper for each case, or a border left by the previous one could pass for this
        // one's.
        dib.Fill(kThemePaper);
        t.OnDrawComboBorder(&dc, CRect(0, 0, 60, 20), c.bDisabled, FALSE, c.bHighlighted, nullptr);
        EXPECT_EQ(At(30, 0), c.expected(t));
        // The middle of the box must still be paper: the call draws a frame and fills nothing.
        EXPECT_EQ(At(30, 10), kThemePaperColor);
    }
}

// The same call is made with the flag on and then off, so the flag is the one thing that can
// explain the difference.
TEST_F(VS2012CombosPaper, AToolbarEditBoxHasNoBorderWhileTheFlatLookIsOn)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // The flag is static and shared by all edit box buttons, so the test first checks that it
    // starts out on.
    ASSERT_TRUE(CZUVIToolbarEditBoxButton::m_bFlatLook);
    t.OnDrawEditBorder(&dc, CRect(0, 0, 60, 20), FALSE, TRUE, nullptr);
    // All 1200 pixels are still paper, which means that nothing at all was drawn.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 20);

    // Restores the static flag when the test ends, so tests that run later find it on again.
    CZUVIScopedValue<BOOL> framed{CZUVIToolbarEditBoxButton::m_bFlatLook, FALSE};
    t.OnDrawEditBorder(&dc, CRect(0, 0, 60, 20), FALSE, TRUE, nullptr);
    EXPECT_LT(CountColor(dib, kThemePaperColor), 60 * 20);
}

TEST_F(VS2012CombosPaper, PromptLinksTakeTheAccentOutsideTheBluePalette)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    COLORREF clrPrompt = 0;
    COLORREF clrLink = 0;
    t.GetEditPromptColors(clrPrompt, clrLink, nullptr);
    // The choice depends on how light the accent is: a light accent gives the accent text colour,
    // any other the light variant of the accent.
    EXPECT_EQ(clrLink, t.m_bIsAccentLight ? t.m_clrAccentText : t.m_clrAccentLight);

    VS2012& blue = Use(Class2012, VS2012::Blue);
    COLORREF clrBaseLink = 0;
    // Asks the 2010 class through the same object, so both answers come from the same blue
    // palette.
    blue.CZUVIVisualManagerVS2010::GetEditPromptColors(clrPrompt, clrBaseLink, nullptr);
    blue.GetEditPromptColors(clrPrompt, clrLink, nullptr);
    EXPECT_EQ(clrLink, clrBaseLink);
}

// Draws three buttons side by side, idle, hot and dropped, each 16 pixels square and 20 apart, so
// a hot button that grows by a pixel cannot touch its neighbour.
TEST_F(VS2012CombosPaper, The2019BlueDropButtonIsWarmWithALeftLineWhenHot)
{
    VS2012& t = Use(Class2019, VS2012::Blue);
    t.OnDrawComboDropButton(&dc, CRect(2, 2, 18, 18), FALSE, FALSE, FALSE, nullptr);
    t.OnDrawComboDropButton(&dc, CRect(22, 2, 38, 18), FALSE, FALSE, TRUE, nullptr);
    t.OnDrawComboDropButton(&dc, CRect(42, 2, 58, 18), FALSE, TRUE, FALSE, nullptr);
    EXPECT_EQ(At(4, 4), t.m_clrComboItemArea);
    // Row 1 lies above the rectangle, which starts at 2: an idle button stays within its bounds.
    EXPECT_EQ(At(4, 1), kThemePaperColor);
    EXPECT_EQ(At(24, 1), RGB(253, 226, 180)) << "grown one pixel up";
    // The right edge of a CRect is exclusive, so a button from 22 to 38 normally ends at column 37
    // and column 38 shows the growth.
    EXPECT_EQ(At(38, 10), RGB(253, 226, 180)) << "and one to the right";
    // Column 22 is the rectangle's own left edge; the line there has the same colour as the hot
    // combo border of this palette.
    EXPECT_EQ(At(22, 10), RGB(229, 195, 101));
    EXPECT_EQ(At(44, 4), RGB(252, 216, 159));

    // a dialog combo box keeps the 2012 look of the palette
    CZUVIToolbarComboBoxButton dialogCombo;
    // This flag is what separates a dialog combo box from a toolbar one; without a button object
    // the theme drew the toolbar look above.
    dialogCombo.SetControlCombo(TRUE);
    dib.Fill(kThemePaper);
    t.OnDrawComboDropButton(&dc, CRect(22, 2, 38, 18), FALSE, FALSE, TRUE, &dialogCombo);
    // Same place and hot state as the warm button before, sampled inside the rectangle, so the
    // button object alone makes the difference.
    EXPECT_NE(At(24, 4), RGB(253, 226, 180));
}

// Checks the colour answers first and then the painted rows, as lists and trees ask for a colour
// while list and combo box items are filled by the theme.
TEST_F(VS2012CombosPaper, The2019BluePaletteSelectsInPaleBlueWithBarText)
{
    VS2012& t = Use(Class2019, VS2012::Blue);
    const COLORREF clrText = ZUVIGlobalData.barTextColor;
    EXPECT_EQ(t.GetListControlItemBkColor(nullptr, TRUE, FALSE), kPaleBlue);
    // A selected row without the focus falls back to the bar face instead of the pale blue.
    EXPECT_EQ(t.GetListControlItemBkColor(nullptr, FALSE, FALSE), ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(t.GetListControlItemTextColor(nullptr, TRUE, FALSE), clrText);
    EXPECT_EQ(t.GetTreeControlBkColor(nullptr, FALSE, FALSE, FALSE), t.m_clrControlBack);
    EXPECT_EQ(t.GetTreeControlBkColor(nullptr, TRUE, TRUE, FALSE), kPaleBlue);
    EXPECT_EQ(t.GetTreeControlTextColor(nullptr, TRUE, TRUE, FALSE), clrText);

    // Three cells of 20 pixels are filled next to each other and sampled at their centres, columns
    // 10, 30 and 50. The selected and the hot list item answer kNoColor, the plain combo item the
    // bar text colour.
    EXPECT_EQ(t.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 0, 20, 20), FALSE, TRUE), kNoColor);
    EXPECT_EQ(t.OnFillListBoxItem(&dc, nullptr, 0, CRect(20, 0, 40, 20), TRUE, FALSE), kNoColor);
    EXPECT_EQ(t.OnFillComboBoxItem(&dc, nullptr, 0, CRect(40, 0, 60, 20), FALSE, FALSE), clrText);
    EXPECT_EQ(At(10, 10), kPaleBlue);
    EXPECT_EQ(At(30, 10), ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(At(50, 10), t.m_clrControlBack);

    // the 2012 class in the same palette keeps the older look
    VS2012& older = Use(Class2012, VS2012::Blue);
    // The pale blue belongs to the class and the palette together; the blue palette alone is not
    // enough.
    EXPECT_NE(older.GetListControlItemBkColor(nullptr, TRUE, FALSE), kPaleBlue);
}

// No calendar window is passed, so the theme fills the record without one to ask about its look.
TEST_F(VS2012CombosPaper, TheCalendarSelectsInTheAccentHilite)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    CZUVICalendarColors colors;
    t.GetCalendarColors(nullptr, colors);
    EXPECT_EQ(colors.m_clrCaption, ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(colors.m_clrCaptionText, ZUVIGlobalData.barTextColor);
    EXPECT_EQ(colors.m_clrSelected, t.m_clrAccentHilite);
    EXPECT_EQ(colors.m_clrSelectedText, RGB(255, 255, 255)) << "the default accent's hilite is dark";
    EXPECT_EQ(colors.m_clrTodayBorder, t.m_clrAccentText);
    EXPECT_EQ(colors.m_clrBackground, kNoColor) << "a calendar without the theme's look keeps its own";

    VS2012& blue = Use(Class2012, VS2012::Blue);
    CZUVICalendarColors blueColors;
    blue.GetCalendarColors(nullptr, blueColors);
    // The blue palette does not take its selection from the accent, so the rule above must not
    // hold there.
    EXPECT_NE(blueColors.m_clrSelected, blue.m_clrAccentHilite);
}

// Fills one record through the 2010 class and one through the override. Brushes that the theme
// sets are compared with its colours, the others with the 2010 record.
TEST_F(VS2012CombosPaper, GaugesTakeTheAccentPointerAndKeepTheBrushesTheThemeDoesNotName)
{
    VS2012& t = Use(Class2012, VS2012::Dark);
    CZUVICircularGaugeColors base;
    // Taken from the same object in the same palette, so a difference in the scale or frame brush
    // could come only from the override.
    t.CZUVIVisualManagerVS2010::GetCircularGaugeColors(base);
    CZUVICircularGaugeColors colors;
    t.GetCircularGaugeColors(colors);
    EXPECT_EQ(COLORREF(colors.m_brPointer.GetColor()), t.m_clrAccent);
    EXPECT_EQ(COLORREF(colors.m_brPointerOutline.GetColor()), t.m_clrAccentText);
    EXPECT_EQ(COLORREF(colors.m_brFill.GetColor()), t.m_clrControlBack);
    // The text is the bar text darkened by 0.4, the same step that the dark palette's chart text
    // takes.
    EXPECT_EQ(COLORREF(colors.m_brText.GetColor()),
              CZUVIDrawManager::ColorMakeDarker(ZUVIGlobalData.barTextColor, 0.4));
    EXPECT_EQ(COLORREF(colors.m_brCap.GetColor()), ZUVIGlobalData.barLightColor);
    EXPECT_TRUE(colors.m_brScale.GetColor() == base.m_brScale.GetColor());
    EXPECT_TRUE(colors.m_brFrameInv.GetColor() == base.m_brFrameInv.GetColor());
}

TEST_F(VS2012CombosPaper, SwitchesFillOnInTheAccentAndLabelItInContrast)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    CZUVISwitchColors colors;
    t.GetSwitchColors(colors, FALSE);
    EXPECT_EQ(COLORREF(colors.m_brFillOn.GetColor()), t.m_clrAccent);
    EXPECT_EQ(COLORREF(colors.m_brFill.GetColor()), t.m_clrControlBack);
    // White is the label expected over this accent, which fills the switch in its on state.
    EXPECT_EQ(COLORREF(colors.m_brLabelOn.GetColor()), RGB(255, 255, 255));

    // These flags build a record in the system look. In the light palette the theme still sets its
    // off fill and outline.
    CZUVISwitchColors systemLook(FALSE, FALSE, TRUE);
    t.GetSwitchColors(systemLook, FALSE);
    EXPECT_EQ(COLORREF(systemLook.m_brFillOff.GetColor()), t.m_clrControlBack);
    EXPECT_EQ(COLORREF(systemLook.m_brFillOutline.GetColor()), ZUVIGlobalData.barDarkShadowColor);

    // the blue palette leaves a system-look switch to the older themes
    VS2012& blue = Use(Class2012, VS2012::Blue);
    // Both records are built with the same flags, so that their brushes differ only if the two
    // calls do.
    CZUVISwitchColors blueSystem(FALSE, FALSE, TRUE);
    CZUVISwitchColors baseSystem(FALSE, FALSE, TRUE);
    blue.GetSwitchColors(blueSystem, FALSE);
    blue.CZUVIVisualManagerVS2010::GetSwitchColors(baseSystem, FALSE);
    EXPECT_TRUE(blueSystem.m_brFillOn.GetColor() == baseSystem.m_brFillOn.GetColor());
}

// The colour arguments are both input and output: an unset one is filled in by the palette, and
// one that already has a value is the caller's and stays.
TEST_F(VS2012CombosPaper, InfoBoxesFillOnlyTheColoursLeftUnset)
{
    // The value that marks a colour as not chosen by the caller.
    constexpr COLORREF kUnset = 0xFF000000;
    for (VS2012::PaletteStyle style : {VS2012::Light, VS2012::Dark})
    {
        VS2012& t = Use(Class2012, style);
        COLORREF clrBack = kUnset;
        // The one colour set in advance; it has to come back unchanged while the three around it
        // are filled.
        COLORREF clrText = RGB(1, 2, 3);
        COLORREF clrBorder = kUnset;
        COLORREF clrLink = kUnset;
        t.GetInfoBoxColors(nullptr, clrBack, clrText, clrBorder, clrLink);
        const BOOL bDark = style == VS2012::Dark;
        EXPECT_EQ(clrBack, bDark ? t.m_clrControlBack : RGB(252, 245, 195));
        EXPECT_EQ(clrText, RGB(1, 2, 3));
        EXPECT_EQ(clrBorder, bDark ? t.m_clrSeparator : RGB(220, 220, 220));
        EXPECT_EQ(clrLink, bDark ? t.m_clrAccentText : ZUVIGlobalData.hotLightColor);
    }
}
}  // namespace vs2012combos
