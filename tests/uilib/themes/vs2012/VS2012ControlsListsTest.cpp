// The Visual Studio 2012 family's property lists, header controls and text editor: the selected
// property's fill and text by focus, palette and accent, the header item fills by state, and the
// editor colours with their fallbacks on a display that is not rich.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"

#include <gtest/gtest.h>

namespace vs2012lists
{
using namespace vs2012paint;
using VS2012 = CZUVIVisualManagerVS2012;
using VS2012ListsPaper = PaintTest<60, 40>;

// Sets its own accent hilite per case, so that the text colour can be checked against a known
// fill: near-white on RGB(0, 170, 255), near-black on RGB(200, 220, 240), and a softer tone of
// each when the property is disabled.
TEST_F(VS2012ListsPaper, SelectedPropertyTextReadsOnItsFill)
{
    CZUVIPropList list;
    list.SetVisualManagerStyle(TRUE);
    const struct
    {
        Palette palette;
        BOOL bFocused, bEnabled;
        COLORREF hilite;
        COLORREF text;
    } cases[] = {
        {VS2012::Light, TRUE, TRUE, RGB(0, 170, 255), RGB(241, 241, 241)},
        {VS2012::Light, TRUE, FALSE, RGB(0, 170, 255), RGB(192, 192, 192)},
        {VS2012::Dark, TRUE, TRUE, RGB(200, 220, 240), RGB(30, 30, 30)},
        {VS2012::Dark, TRUE, FALSE, RGB(200, 220, 240), RGB(82, 82, 82)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.palette << c.bFocused << c.bEnabled);
        UsePalette(c.palette);
        // Colour and brush are replaced together and after the palette switch: the test checks
        // both the text chosen for the hilite and the painted fill, and the two have to agree.
        theme.m_clrAccentHilite = c.hilite;
        // CreateSolidBrush attaches a new handle, and MFC expects the object to hold none at that
        // point, so the old brush is deleted first.
        theme.m_brAccentHilite.DeleteObject();
        theme.m_brAccentHilite.CreateSolidBrush(c.hilite);
        CZUVIProp prop;
        prop.Enable(c.bEnabled);
        EXPECT_EQ(c.text, theme.OnFillPropListSelectedItem(&dc, &prop, &list, CRect(4, 4, 56, 20), c.bFocused));
        // Column 30, row 12 is the centre of the rectangle from (4, 4) to (56, 20).
        EXPECT_EQ(c.hilite, At(30, 12));
    }

    // Without the focus: the bar colours; the blue palette's focus: its highlight.
    UsePalette(VS2012::Light);
    CZUVIProp disabled;
    disabled.Enable(FALSE);
    // Without the focus the accent plays no part: fill and text both come from the bar and system
    // greys, with another pair in the dark palette.
    EXPECT_EQ(g.grayTextColor, theme.OnFillPropListSelectedItem(&dc, &disabled, &list, CRect(4, 4, 56, 20), FALSE));
    EXPECT_EQ(g.barShadowColor, At(30, 12));
    UsePalette(VS2012::Dark);
    EXPECT_EQ(g.barDarkShadowColor,
              theme.OnFillPropListSelectedItem(&dc, &disabled, &list, CRect(4, 4, 56, 20), FALSE));
    EXPECT_EQ(g.barLightColor, At(30, 12));
    // In the blue palette even a focused selection uses the highlight instead of the accent, and a
    // disabled property takes the theme's disabled text.
    UsePalette(VS2012::Blue);
    EXPECT_EQ(theme.m_clrTextDisabled,
              theme.OnFillPropListSelectedItem(&dc, &disabled, &list, CRect(4, 4, 56, 20), TRUE));
    EXPECT_EQ(theme.m_clrHighlight, At(30, 12));
}

// Two lists that differ only in the visual manager flag are put to the same theme; the plain one
// must get the answer of the 2005 class.
TEST_F(VS2012ListsPaper, PropertyListColoursApplyOnlyToAListInTheThemesLook)
{
    CZUVIPropList plain;
    CZUVIPropList themed;
    themed.SetVisualManagerStyle(TRUE);
    EXPECT_EQ(theme.m_clrDialogBack, theme.GetPropListGroupColor(&themed));
    EXPECT_EQ(RGB(30, 30, 30), theme.GetPropListLineColor(&themed));
    EXPECT_EQ(theme.m_clrAccentText, theme.GetPropListCommandTextColor(&themed));
    EXPECT_EQ(theme.CZUVIVisualManagerVS2005::GetPropListGroupColor(&plain), theme.GetPropListGroupColor(&plain));
    // The expand box calls paint an area and return the colour to go with it; only that answer is
    // checked here.
    EXPECT_EQ(theme.m_clrMenuBorder, theme.OnFillPropListExpandBoxArea(&dc, &themed, CRect(4, 4, 20, 20)));
    UsePalette(VS2012::Dark);
    EXPECT_EQ(g.barTextColor, theme.GetPropListLineColor(&themed));
    EXPECT_EQ(theme.m_clrControlBorder, theme.OnFillPropListExpandBoxAreaAlt(&dc, &themed, CRect(4, 4, 20, 20)));
}

// Covers pressed, hot and idle items. Pressed is tested together with hot, which shows that
// pressed wins.
TEST_F(VS2012ListsPaper, HeaderItemFillFollowsItsState)
{
    CZUVIHeaderCtrl header;
    header.SetVisualManagerStyle(TRUE);
    const struct
    {
        BOOL bPressed, bHighlighted;
        // Reads the colour from the theme when the case is checked; the idle fill exists as a
        // brush, so its colour is taken from there.
        COLORREF (*fill)(const VS2012&);
    } cases[] = {
        {TRUE, TRUE, [](const VS2012& t) { return t.m_clrHighlightDn; }},
        {FALSE, TRUE, [](const VS2012& t) { return t.m_clrHighlight; }},
        {FALSE, FALSE, [](const VS2012& t) { return vs2012test::BrushColor(t.m_brDialogBack); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bPressed << c.bHighlighted);
        CRect rect(4, 4, 56, 30);
        theme.OnDrawHeaderCtrlBorder(&header, &dc, rect, c.bPressed, c.bHighlighted);
        EXPECT_EQ(c.fill(theme), At(30, 15));
        // The left edge keeps the same shadow line whatever the state of the item.
        EXPECT_EQ(g.barShadowColor, At(4, 15));
    }
    // The text changes for a pressed item only; a hot one keeps the bar text even though its fill
    // changes.
    EXPECT_EQ(theme.m_clrPressedText, theme.GetHeaderCtrlTextColor(&header, TRUE, FALSE));
    EXPECT_EQ(g.barTextColor, theme.GetHeaderCtrlTextColor(&header, FALSE, TRUE));
}

// The answers of the three palettes are read first on a rich display, because the scheme set near
// the end stays in force until the test returns.
TEST_F(VS2012ListsPaper, TextEditorColoursFallBackWhenTheDisplayIsNotRich)
{
    EXPECT_EQ(g.barFaceColor, theme.GetTextEditorBkColor(nullptr));
    EXPECT_EQ(g.barTextColor, theme.GetTextEditorTextColor(nullptr));
    EXPECT_EQ(theme.m_clrAccentText, theme.GetTextEditorAltTextColor(nullptr));
    UsePalette(VS2012::Dark);
    EXPECT_EQ(theme.m_clrControlBack, theme.GetTextEditorBkColor(nullptr));
    EXPECT_EQ(RGB(200, 200, 200), theme.GetTextEditorTextColor(nullptr));
    UsePalette(VS2012::Blue);
    // The blue palette names no alternative text colour, and kNoColor says so.
    EXPECT_EQ(kNoColor, theme.GetTextEditorAltTextColor(nullptr));

    // From here on the display is an 8-bit classic one. The palette is still blue, but the answers
    // are a fixed grey, a system colour or kNoColor instead of theme colours.
    xptest::ScopedScheme poor(xptest::kClassic, 8);
    EXPECT_EQ(kNoColor, theme.GetTextEditorBkColor(nullptr));
    EXPECT_EQ(RGB(128, 128, 128), theme.GetTextEditorLineColor(nullptr));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), theme.GetTextEditorTextColor(nullptr));
}
}  // namespace vs2012lists
