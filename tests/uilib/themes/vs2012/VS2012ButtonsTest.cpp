// Sliders, spin buttons and the small buttons of the Visual Studio 2012 family drawn on paper: the
// thin channel and the flat thumb per state and palette, plus and minus zoom buttons, the spin
// halves, the date-time drop button, round expand buttons, calculator keys and colour boxes.

#include "tests/uilib/themes/VS2012TestSupport.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <gtest/gtest.h>

namespace vs2012buttons
{
using namespace vs2012test;
using VS2012ButtonsPaper = VS2012PaperTest<60, 40>;

constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(VS2012ButtonsPaper, ASliderWithoutSelectionIsOneLineAlongItsMiddle)
{
    // Use comes before any read of ZUVIGlobalData, because the expected colours there belong to
    // the theme just chosen.
    VS2012& t = Use(Class2012, VS2012::Light);
    const COLORREF clrLine = ZUVIGlobalData.barDarkShadowColor;
    t.OnDrawSliderTrack(&dc, nullptr, FALSE, CRect(4, 10, 56, 15), FALSE);
    // The track 10..15 has its middle at row 12, and 4..56 is 52 pixels long. The same count over
    // the whole bitmap proves that no other row was touched.
    EXPECT_EQ(CountColor(dib, clrLine, CRect(0, 12, 60, 13)), 52);
    EXPECT_EQ(CountColor(dib, clrLine), 52);

    dib.Fill(kThemePaper);
    // Upright, the roles swap: the middle column of 20..25 is 22, and 2..38 gives 36 pixels.
    t.OnDrawSliderTrack(&dc, nullptr, TRUE, CRect(20, 2, 25, 38), FALSE);
    EXPECT_EQ(CountColor(dib, clrLine, CRect(22, 0, 23, 40)), 36);
    EXPECT_EQ(CountColor(dib, clrLine), 36);
}

TEST_F(VS2012ButtonsPaper, TheThumbFillAndFrameFollowStateAndPalette)
{
    struct Case
    {
        VS2012::PaletteStyle style;
        BOOL bHot;
        BOOL bDisabled;
        // Fill and frame are functions because the table is built before the loop picks a theme.
        // They are called after Use, so they read the colours of the case's own palette.
        COLORREF (*fill)(const VS2012&);
        COLORREF (*frame)(const VS2012&);
    };
    // The last row is hot and disabled at once and expects the disabled colours, so disabled takes
    // precedence over hot.
    const Case cases[] = {
        {VS2012::Light, FALSE, FALSE, [](const VS2012&) { return ZUVIGlobalData.barFaceColor; },
         [](const VS2012&) { return ZUVIGlobalData.barDarkShadowColor; }},
        {VS2012::Dark, FALSE, FALSE, [](const VS2012&) { return RGB(200, 200, 200); },
         [](const VS2012&) { return ZUVIGlobalData.barDarkShadowColor; }},
        // the default accent is dark: the hilite variant, framed in the pressed colour
        {VS2012::Light, TRUE, FALSE, [](const VS2012& t) { return t.m_clrAccentHilite; },
         [](const VS2012& t) { return t.m_clrHighlightDn; }},
        {VS2012::Dark, TRUE, FALSE, [](const VS2012& t) { return t.m_clrAccentText; },
         [](const VS2012& t) { return t.m_clrHighlightDn; }},
        {VS2012::Blue, TRUE, FALSE, [](const VS2012& t) { return t.m_clrAccentHilite; },
         [](const VS2012& t) { return t.m_clrAccent; }},
        {VS2012::Light, TRUE, TRUE, [](const VS2012&) { return ZUVIGlobalData.barDarkShadowColor; },
         [](const VS2012&) { return ZUVIGlobalData.barShadowColor; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.style << c.bHot << c.bDisabled);
        VS2012& t = Use(Class2012, c.style);
        dib.Fill(kThemePaper);
        // a horizontal slider's thumb: 5 wide after the shrink, so 9 tall about the centre
        t.OnDrawSliderThumb(&dc, nullptr, CRect(10, 5, 17, 35), c.bHot, FALSE, c.bDisabled, FALSE, 3, FALSE);
        // Column 13 runs through the middle of the thumb. Row 16 is its upper frame and row 15
        // must still be paper, although the rectangle passed in starts at row 5: the height
        // follows from the width, not from the rectangle.
        EXPECT_EQ(At(13, 20), c.fill(t));
        EXPECT_EQ(At(13, 16), c.frame(t));
        EXPECT_EQ(At(13, 15), kThemePaperColor);
        EXPECT_EQ(At(13, 23), c.frame(t));
    }
}

TEST_F(VS2012ButtonsPaper, TheSelectionColourIsTheAccentDarkenedWhenPressedAndAControlsOwnColourWins)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // The colours below hold for a dark accent only, so the test stops here if the default accent
    // is ever a light one.
    ASSERT_FALSE(t.m_bIsAccentLight);
    EXPECT_EQ(t.GetSliderCtrlSelectionColor(nullptr, FALSE), t.m_clrAccentLight);
    // The first flag after the control lightens the selection colour by 0.1 and the second darkens
    // it by 0.2. No control is passed, so the theme's own colour is the starting point.
    EXPECT_EQ(t.GetSliderCtrlThumbFillColor(nullptr, FALSE, TRUE, FALSE),
              CZUVIDrawManager::ColorMakeDarker(t.m_clrAccentLight, 0.2));
    EXPECT_EQ(t.GetSliderCtrlThumbFillColor(nullptr, TRUE, FALSE, FALSE),
              CZUVIDrawManager::ColorMakeLighter(t.m_clrAccentLight, 0.1));
    // kNoColor says that there is no separate border colour, here with both flags set.
    EXPECT_EQ(t.GetSliderCtrlBorderColor(nullptr, TRUE, TRUE, FALSE), kNoColor);
}

TEST_F(VS2012ButtonsPaper, ZoomButtonsArePlainPlusAndMinusSigns)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    const COLORREF clrLine = ZUVIGlobalData.barTextColor;
    // The flag after the rectangle picks the sign: TRUE draws the minus, FALSE the plus.
    t.OnDrawSliderZoomButton(&dc, nullptr, CRect(0, 0, 20, 20), TRUE, FALSE, FALSE, FALSE);
    t.OnDrawSliderZoomButton(&dc, nullptr, CRect(30, 0, 50, 20), FALSE, FALSE, FALSE, FALSE);
    const int nMinus = CountColor(dib, clrLine, CRect(0, 0, 20, 20));
    const int nPlus = CountColor(dib, clrLine, CRect(30, 0, 50, 20));
    // A range is used instead of an exact length, so the minus may be a line of 12 to 18 pixels in
    // all.
    EXPECT_GE(nMinus, 12);
    EXPECT_LE(nMinus, 18);
    // The plus is the same bar with an upright added. The two share pixels where they cross, so it
    // isn't required to have twice as many.
    EXPECT_GT(nPlus, nMinus + 8);
    // no circle round either sign
    EXPECT_EQ(CountColor(dib, kThemePaperColor, CRect(0, 0, 20, 20)), 400 - nMinus);

    // hot, the sign takes the accent text colour
    dib.Fill(kThemePaper);
    // The hot sign must have exactly as many pixels as the plain plus counted above, so only the
    // colour may change and not the shape.
    t.OnDrawSliderZoomButton(&dc, nullptr, CRect(0, 0, 20, 20), FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(CountColor(dib, t.m_clrAccentText), nPlus);
}

TEST_F(VS2012ButtonsPaper, SpinHalvesTakeTheHighlightFillsAndTheHotHalfAFrame)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // first half pressed, second half hot
    t.OnDrawSpinButtons(&dc, CRect(0, 0, 16, 40), CZUVISpinButtonCtrl::FirstPressed | CZUVISpinButtonCtrl::SecondHot,
                        FALSE, nullptr);
    EXPECT_EQ(At(1, 1), t.m_clrHighlightDn);
    EXPECT_EQ(At(1, 25), t.m_clrHighlight);
    EXPECT_EQ(At(0, 30), t.m_clrHighlightBorder);
    // Column 0 of the pressed half shows the fill itself: only the hot half is framed.
    EXPECT_EQ(At(0, 10), t.m_clrHighlightDn);

    // neither: control back framed in the bar hilite
    dib.Fill(kThemePaper);
    t.OnDrawSpinButtons(&dc, CRect(0, 0, 16, 40), 0, FALSE, nullptr);
    EXPECT_EQ(At(2, 2), t.m_clrControlBack);
    EXPECT_EQ(At(0, 10), ZUVIGlobalData.barHighlightColor);

    // disabled: the bar face, no frame and hot bits ignored
    dib.Fill(kThemePaper);
    t.OnDrawSpinButtons(&dc, CRect(0, 0, 16, 40), CZUVISpinButtonCtrl::Disabled | CZUVISpinButtonCtrl::FirstHot, FALSE,
                        nullptr);
    // The edge and the inside have the same colour, which proves both that there is no frame and
    // that the hot bit had no effect.
    EXPECT_EQ(At(0, 10), ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(At(2, 2), ZUVIGlobalData.barFaceColor);
}

TEST_F(VS2012ButtonsPaper, TheDateTimeDropButtonIsAccentHiliteWhenHotAndOlderInTheBluePalette)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // Three buttons side by side: plain, hot by the last flag and pressed by the one before it.
    t.OnDrawDateTimeDropButton(&dc, CRect(0, 0, 16, 20), FALSE, FALSE, FALSE, nullptr);
    t.OnDrawDateTimeDropButton(&dc, CRect(20, 0, 36, 20), FALSE, FALSE, TRUE, nullptr);
    t.OnDrawDateTimeDropButton(&dc, CRect(40, 0, 56, 20), FALSE, TRUE, FALSE, nullptr);
    EXPECT_EQ(At(1, 1), t.m_clrControlBack);
    // Samples are taken one pixel inside the button, so a frame on its edge wouldn't be mistaken
    // for the fill.
    EXPECT_EQ(At(21, 1), t.m_clrAccentHilite);
    EXPECT_EQ(At(41, 1), t.m_clrHighlightDn);
    EXPECT_GT(CountNear(dib, kWhite, CRect(24, 4, 32, 16)), 2) << "a white arrow on the dark hilite";

    VS2012& blue = Use(Class2012, VS2012::Blue);
    dib.Fill(kThemePaper);
    blue.OnDrawDateTimeDropButton(&dc, CRect(20, 0, 36, 20), FALSE, FALSE, TRUE, nullptr);
    // In the blue palette column 20 is the frame and column 21 the fill, so the hot button is
    // outlined as well.
    EXPECT_EQ(At(21, 1), blue.m_clrHighlight);
    EXPECT_EQ(At(20, 1), blue.m_clrHighlightBorder);
}

TEST_F(VS2012ButtonsPaper, TheExpandButtonIsARoundWhiteButtonThatTakesTheStateFills)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The size follows the menu glyphs, twice their width and height, so it has to be worked out
    // from the glyph set and not written as a number.
    EXPECT_EQ(t.GetExpandButtonSize(), CSize(2 * glyph.cx, 2 * glyph.cy));

    t.OnDrawExpandButton(&dc, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, TRUE);
    t.OnDrawExpandButton(&dc, CRect(20, 0, 40, 20), TRUE, FALSE, TRUE, TRUE);
    // The point 4,10 is inside the circle but left of its centre, away from the arrow in the
    // middle.
    EXPECT_EQ(At(4, 10), kWhite);
    EXPECT_EQ(At(0, 0), kThemePaperColor) << "a circle leaves the corners";
    EXPECT_EQ(At(24, 10), t.m_clrHighlightDn);

    VS2012& dark = Use(Class2012, VS2012::Dark);
    dib.Fill(kThemePaper);
    dark.OnDrawExpandButton(&dc, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, TRUE);
    EXPECT_EQ(At(4, 10), ZUVIGlobalData.barFaceColor);
}

TEST_F(VS2012ButtonsPaper, CalculatorKeysAndDisplay)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // With this command a key gets a highlight fill and a frame in the accent text colour. It is
    // drawn in the same state 0 as the ordinary key with command 1, so only the command makes the
    // difference.
    constexpr int kResultKey = 14;
    EXPECT_TRUE(t.OnDrawCalculatorButton(&dc, CRect(0, 0, 20, 20), nullptr, 0, 1));
    EXPECT_TRUE(t.OnDrawCalculatorButton(&dc, CRect(20, 0, 40, 20), nullptr, 0, kResultKey));
    EXPECT_TRUE(t.OnDrawCalculatorButton(&dc, CRect(40, 0, 60, 20), nullptr, 1, 1));
    EXPECT_EQ(At(10, 10), t.m_clrMenuBkgnd);
    EXPECT_EQ(At(0, 10), t.m_clrMenuBkgnd) << "ordinary keys have no frame";
    EXPECT_EQ(At(30, 10), t.m_clrHighlight);
    EXPECT_EQ(At(20, 10), t.m_clrAccentText);
    // State 1 marks a pressed key, and the command is again 1, so the darker fill comes from the
    // state.
    EXPECT_EQ(At(50, 10), t.m_clrHighlightDn);

    EXPECT_TRUE(t.OnDrawCalculatorDisplay(&dc, CRect(0, 20, 60, 40)));
    EXPECT_EQ(At(30, 30), t.m_clrHighlight);
    EXPECT_EQ(At(0, 30), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(t.GetCalculatorDisplayTextColor(), t.m_clrAccentText);
    // The blue palette gives no display text colour of its own, which kNoColor tells the caller.
    EXPECT_EQ(Use(Class2012, VS2012::Blue).GetCalculatorDisplayTextColor(), kNoColor);
}

TEST_F(VS2012ButtonsPaper, ColourBoxesAreFramedOnlyWhenHotOrChecked)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // Neither hot nor checked must leave all 2400 pixels as paper, so this check runs before the
    // two framed boxes are drawn.
    t.OnDrawColorBox(&dc, nullptr, nullptr, CRect(0, 0, 16, 16), FALSE, FALSE);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 40);
    t.OnDrawColorBox(&dc, nullptr, nullptr, CRect(0, 0, 16, 16), TRUE, FALSE);
    t.OnDrawColorBox(&dc, nullptr, nullptr, CRect(20, 0, 36, 16), FALSE, TRUE);
    // The hot frame is two pixels deep: column 0 is the outer line and column 1 the inner one. The
    // middle at 8,8 stays paper, because the box draws only its frame.
    EXPECT_EQ(At(0, 8), RGB(242, 148, 54));
    EXPECT_EQ(At(1, 8), RGB(255, 226, 148));
    EXPECT_EQ(At(20, 8), RGB(239, 72, 16));
    EXPECT_EQ(At(8, 8), kThemePaperColor);
}
TEST_F(VS2012ButtonsPaper, StateButtonsFillAndReadByTheirFlags)
{
    for (const auto style : {VS2012::Light, VS2012::Dark})
    {
        SCOPED_TRACE(style);
        VS2012& t = Use(Class2012, style);
        const CZUVIGlobalData& g = ZUVIGlobalData;
        const COLORREF selectedAlone = style == VS2012::Dark ? g.barLightColor : g.barShadowColor;
        // The second and third flags work together: both set give the accent hilite, the second
        // alone a neutral grey of the palette, and the third alone no fill at all. The first flag
        // gives the highlight.
        const struct
        {
            CZUVIStateButton button;
            COLORREF fill;
        } cases[] = {
            {{FALSE, TRUE, TRUE}, BrushColor(t.m_brAccentHilite)},
            {{FALSE, TRUE, FALSE}, selectedAlone},
            {{TRUE, FALSE, FALSE}, t.m_clrHighlight},
            {{FALSE, FALSE, TRUE}, kThemePaperColor},
        };
        // Each case is copied because the table is const and the theme gets the address of the
        // button.
        for (auto c : cases)
        {
            dib.Fill(kThemePaper);
            EXPECT_TRUE(t.OnFillStateButton(&dc, CRect(4, 4, 30, 20), &c.button));
            EXPECT_EQ(c.fill, At(15, 12));
            // The border is drawn over the fill just checked, so the edge column 4 must still show
            // the fill colour.
            EXPECT_TRUE(t.OnDrawStateButtonBorder(&dc, CRect(4, 4, 30, 20), &c.button));
            EXPECT_EQ(c.fill, At(4, 12)) << "no border outside the blue palette";
        }
        CZUVIStateButton both{FALSE, TRUE, TRUE};
        EXPECT_EQ(style == VS2012::Light ? g.barHighlightColor : g.barTextColor, t.GetStateButtonTextColor(&both))
            << "the default accent is dark";
        // The flag is switched by hand to reach the light accent branch without choosing another
        // accent. The next palette expects a dark accent again, so Use has to return a theme with
        // this flag cleared.
        t.m_bIsAccentLight = TRUE;
        EXPECT_EQ(style == VS2012::Dark ? RGB(10, 10, 10) : g.barTextColor, t.GetStateButtonTextColor(&both));
        // The fourth flag disables the button. Its grey text wins over the other flags, in both
        // palettes.
        CZUVIStateButton disabled{FALSE, TRUE, TRUE, TRUE};
        EXPECT_EQ(g.grayTextColor, t.GetStateButtonTextColor(&disabled));
    }
    VS2012& blue = Use(Class2012, VS2012::Blue);
    CZUVIStateButton both{FALSE, TRUE, TRUE};
    // Only the border is drawn on this paper, without a fill first, so the pixel at column 4 can
    // come from nothing else.
    dib.Fill(kThemePaper);
    blue.OnDrawStateButtonBorder(&dc, CRect(4, 4, 30, 20), &both);
    EXPECT_EQ(blue.m_clrHighlightBorder, At(4, 12));
    EXPECT_EQ(ZUVIGlobalData.barTextColor, blue.GetStateButtonTextColor(&both));
}

TEST_F(VS2012ButtonsPaper, CommandListEntriesRunFromTheLeftEdgeAndTheSelectedOneIsTheAccents)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    EXPECT_EQ(ZUVIGlobalData.barTextColor, t.OnFillCommandsListBackground(&dc, CRect(10, 4, 50, 20), FALSE));
    // The entry starts at x 10, yet column 2 is painted: the fill is stretched to the left edge.
    EXPECT_EQ(t.m_clrControlBack, At(2, 12)) << "from x 0";
    dib.Fill(kThemePaper);
    // The return value is the text colour, and the frame is drawn in it too, so it is kept for the
    // pixel check at column 0.
    const COLORREF text = t.OnFillCommandsListBackground(&dc, CRect(10, 4, 50, 20), TRUE);
    EXPECT_EQ(RGB(255, 255, 255), text) << "on the default dark accent";
    EXPECT_EQ(t.m_clrAccent, At(20, 12));
    EXPECT_EQ(text, At(0, 12)) << "framed in the text colour";

    VS2012& blue = Use(Class2012, VS2012::Blue);
    EXPECT_EQ(ZUVIGlobalData.barTextColor, blue.OnFillCommandsListBackground(&dc, CRect(10, 4, 50, 20), TRUE));
    // In the blue palette the selected entry takes the pressed highlight and its border instead of
    // the accent, and the text stays the bar text colour.
    EXPECT_EQ(blue.m_clrHighlightDn, At(20, 12));
    EXPECT_EQ(blue.m_clrHighlightBorder, At(0, 12));
}

}  // namespace vs2012buttons
