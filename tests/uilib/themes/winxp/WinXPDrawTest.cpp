// The visual-styles theme's drawing. Without the style's handles every operation draws what the
// theme it falls back to draws (the Office XP theme, or the base theme where that one is named);
// with Wine's light style on (CMakeLists.txt runs the WithStyles tests with it forced on) each
// operation draws the style's part in the state its arguments select, pixel for pixel what the
// style itself draws for that part and state.

#include "tests/uilib/themes/WinXPTestSupport.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <vssym32.h>

namespace
{
using winxptest::DrawStylePart;
using winxptest::Theme;
using winxptest::WinXPPaperTest;

using Draw = std::function<void(CZUVIVisualManager&, CDC&)>;

// Chooses the reference object for a fallback case: OfficeXP stands for the CZUVIVisualManagerXP
// instance and Base for the plain CZUVIVisualManager. The loop tests only for OfficeXP, so a
// further value added here would be compared with the base theme unless that choice is extended
// too.
enum class Fallback
{
    OfficeXP,
    Base
};

// One drawing operation and the theme whose picture it must match. The same function runs twice,
// first on the reference theme and then on the theme under test, so it must draw from fixed
// arguments and carry nothing over from the first run to the second.
struct FallbackCase
{
    // Goes into the failure trace. The rows share one assertion, so this text is what tells which
    // row failed.
    const char* name;
    Fallback fallback;
    // Takes the theme as a reference to the base class, so a row can only use operations which
    // that class declares.
    Draw draw;
};

// A new row needs a fallback that agrees with the theme's own code path: naming the wrong one
// gives a pixel difference if the two older themes draw the operation differently, and goes
// unnoticed if they draw it alike.
const FallbackCase kFallbackCases[] = {
    {"toolbar separator", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawSeparator(&dc, nullptr, CRect(20, 5, 30, 35), TRUE); }},
    {"menu close button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawMenuSystemButton(&dc, CRect(5, 5, 25, 25), SC_CLOSE, 0, TRUE); }},
    {"highlighted menu item", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     {
         // The call needs a variable for the text colour. Its value afterwards is not checked,
         // since this table compares pixels only.
         COLORREF text = 0;
         t.OnHighlightMenuItem(&dc, nullptr, CRect(2, 2, 50, 20), text);
     }},
    {"hot combo border", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawComboBorder(&dc, CRect(2, 2, 50, 24), FALSE, FALSE, TRUE, nullptr); }},
    {"small combo drop button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawComboDropButton(&dc, CRect(10, 10, 24, 22), FALSE, TRUE, FALSE, nullptr); }},
    {"status bar pane", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(2, 2, 50, 22), 1, 0); }},
    {"calculator result key", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawCalculatorButton(&dc, CRect(4, 4, 40, 30), nullptr, 0, 14); }},
    {"spin buttons", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawSpinButtons(&dc, CRect(10, 2, 26, 36), 0x05, FALSE, nullptr); }},
    {"active pane caption", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnFillPaneCaption(&dc, nullptr, TRUE, CRect(2, 2, 58, 20)); }},
    {"hot light-box close button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawLightBoxCloseButton(&dc, nullptr, CRect(10, 5, 40, 35), TRUE, FALSE); }},
    // The base theme's close button draws its glyph through the Office XP theme's glyph operation.
    {"tab close button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawTabCloseButton(&dc, CRect(10, 10, 26, 26), TRUE, FALSE); }},
    {"grid select-all marker", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawGridSelectAllMarkerEx(nullptr, &dc, CRect(10, 10, 30, 30), 2, TRUE); }},
    {"hot tasks scroll button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawTasksScrollButton(&dc, CRect(10, 10, 40, 24), TRUE, 7, TRUE); }},
    {"menu image margin", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnFillMenuImageMargin(&dc, CRect(4, 0, 30, 40)); }},
    {"status bar size box", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawStatusBarSizeBox(&dc, nullptr, CRect(30, 10, 50, 30)); }},
    {"pressed header item", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc)
     {
         // Built anew in each run, so that whatever the call does to the rectangle cannot reach
         // the run on the other theme.
         CRect rect(2, 2, 50, 22);
         t.OnDrawHeaderCtrlBorder(nullptr, &dc, rect, TRUE, FALSE);
     }},
    {"open expanding box", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawExpandingBox(&dc, CRect(10, 10, 19, 19), TRUE, RGB(0, 0, 0)); }},
    {"checked check box", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawCheckBoxEx(&dc, CRect(10, 10, 23, 23), 1, FALSE, FALSE, TRUE); }},
    {"caption bar border", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawCaptionBarBorder(&dc, nullptr, CRect(0, 0, 60, 30), kNoColor, FALSE); }},
    {"floating toolbar border", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawFloatingToolbarBorder(&dc, nullptr, CRect(0, 0, 60, 40), CSize(3, 3)); }},
    {"tall date-time drop button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawDateTimeDropButton(&dc, CRect(30, 5, 47, 25), FALSE, FALSE, TRUE, nullptr); }},
    {"hot browse button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     {
         // As with the menu item, the colour is only there to complete the call, and the
         // comparison ignores it.
         COLORREF text = 0;
         t.OnDrawBrowseButton(&dc, CRect(30, 5, 50, 25), nullptr, 2, text);
     }},
    {"active tab control tab", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawTabCtrlTab(&dc, nullptr, CRect(4, 4, 40, 30), 0, TRUE, FALSE, FALSE, FALSE); }},
    {"pressed Outlook bar button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawOutlookBarButton(&dc, CRect(4, 4, 40, 30), nullptr, TRUE, TRUE, FALSE); }},
    {"popup window caption", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawPopupWindowCaption(&dc, CRect(10, 10, 50, 30), nullptr); }},
    {"popup window caption button", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc)
     {
         // A fresh button for each run gives both themes the same button state, and no popup
         // window has to exist for it.
         CZUVIPopupWndButton button(nullptr, TRUE);
         t.OnDrawPopupWindowButtonBorder(&dc, CRect(10, 10, 26, 26), &button);
     }},
    {"hot edit box border", Fallback::OfficeXP,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawEditBorder(&dc, CRect(4, 4, 56, 24), FALSE, TRUE, nullptr); }},
    {"control border", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawControlBorder(&dc, CRect(4, 4, 56, 36), nullptr, FALSE); }},
    {"progress bar without a control", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawProgressBarBorder(&dc, nullptr, CRect(4, 10, 56, 24), CRect(4, 10, 30, 24), FALSE); }},
    {"ribbon progress bar", Fallback::Base,
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawRibbonProgressBar(&dc, nullptr, CRect(4, 10, 56, 24), CRect(4, 10, 30, 24), FALSE); }},
};

// For each row the reference theme paints xpSheet and the theme without handles paints sheet; the
// two must then not differ in a single pixel. The expected picture is thus drawn at run time and
// follows the current system colours, with no stored images to maintain.
TEST_F(WinXPPaperTest, WithoutStylesEveryOperationDrawsAsTheThemeItFallsBackTo)
{
    CZUVIVisualManagerXP xp(TRUE);
    CZUVIVisualManager base(TRUE);
    Theme theme(TRUE);
    // Has to come before the first drawing call. With styles on, the theme would otherwise hold
    // live handles and draw the style's parts instead of falling back.
    theme.CloseThemeHandles();
    for (const FallbackCase& c : kFallbackCases)
    {
        SCOPED_TRACE(c.name);
        // Both sheets are reused from row to row. Without a fresh background, a mismatch in one
        // row would show up again in the rows after it.
        xpSheet.Fill(kThemePaper);
        sheet.Fill(kThemePaper);
        // The conditional gives a reference to one of the two objects, not a copy, so the row runs
        // on the real Office XP or base theme.
        c.draw(c.fallback == Fallback::OfficeXP ? static_cast<CZUVIVisualManager&>(xp) : base, xpSheet.Cdc());
        c.draw(theme, sheet.Cdc());
        EXPECT_EQ(Differences(), 0);
    }
}

// Checks the values returned without styles, where the table above checks pixels. Answers that
// belong to the fallback are compared with a live Office XP theme, and the others with fixed
// values.
TEST_F(WinXPPaperTest, WithoutStylesTheAnswersAreTheFallbacksOrTheThemesOwn)
{
    CZUVIVisualManagerXP xp(TRUE);
    Theme theme(TRUE);
    theme.CloseThemeHandles();
    // No extra room is asked for here, while the same question gets a non-zero size once styles
    // are on.
    EXPECT_EQ(theme.GetCaptionButtonExtraSize(), CSize(0, 0));
    EXPECT_FALSE(theme.IsHighlightHotTabs());
    EXPECT_FALSE(theme.IsPropSheetNavigationThemed());
    EXPECT_FALSE(theme.IsOutlookBarClassicLayout(nullptr));
    EXPECT_TRUE(theme.IsButtonTransparentBackground());
    EXPECT_FALSE(theme.IsGridScrollBarThemed());
    EXPECT_EQ(theme.GetPropListGroupColor(nullptr), xp.GetPropListGroupColor(nullptr));
    EXPECT_EQ(theme.GetMenuBkColor(), ::GetSysColor(COLOR_MENU)) << "the menu colour needs no style";

    // Without explorer-bar colours the calendar keeps the Office XP colours.
    CZUVICalendarColors xpColors, colors;
    // Two separate colour sets are filled, one by each theme, so the fallback is compared with
    // what the Office XP theme answers now and not with constants.
    xp.GetCalendarColors(nullptr, xpColors);
    theme.GetCalendarColors(nullptr, colors);
    EXPECT_EQ(colors.m_clrBackground, xpColors.m_clrBackground);
    EXPECT_EQ(colors.m_clrText, xpColors.m_clrText);
    // Setting the two members by hand stands in for a style that has an explorer bar. The handles
    // stay closed, which shows that the calendar goes by these colours and not by an open handle.
    theme.m_clrExplorerGroupBack = RGB(1, 2, 3);
    theme.m_clrExplorerGroupText = RGB(4, 5, 6);
    theme.GetCalendarColors(nullptr, colors);
    EXPECT_EQ(colors.m_clrBackground, RGB(1, 2, 3));
    EXPECT_EQ(colors.m_clrText, RGB(4, 5, 6));
    {
        // The depth is lowered to 8 bits for this block only. The explorer-bar colours set above
        // are still in place, so the return to the Office XP background comes from the depth
        // alone.
        CZUVIScopedValue<int> palette(ZUVIGlobalData.bitsPerPixel, 8);
        CZUVICalendarColors paletteColors;
        theme.GetCalendarColors(nullptr, paletteColors);
        EXPECT_EQ(paletteColors.m_clrBackground, xpColors.m_clrBackground) << "not on a palette display";
    }
}

// Passes five button states through GetRibbonSliderColors and compares the pen and brush it hands
// back with the global button colours.
TEST(WinXPTheme, TheSliderColoursFollowTheButtonState)
{
    // Stands before the theme so that the fixed scheme is in force when the theme is constructed.
    // As locals are destroyed in reverse order, it is also undone after the theme has gone.
    xptest::ScopedScheme classic(xptest::kClassic);
    Theme theme(TRUE);
    winxptest::ScopedStyleColors styleColors;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    struct Case
    {
        BOOL highlighted, pressed, disabled;
        COLORREF pen, brush;
    };
    // Pressed counts only together with highlighted: with both set the brush is the shadow colour,
    // but pressed alone keeps the face colour, as at rest. Disabled leaves the brush at the face
    // colour and lightens the pen from the dark shadow to the shadow colour.
    const Case cases[] = {
        {FALSE, FALSE, FALSE, g.buttonDarkShadowColor, g.buttonFaceColor},
        {TRUE, FALSE, FALSE, g.buttonDarkShadowColor, g.buttonHighlightColor},
        {TRUE, TRUE, FALSE, g.buttonDarkShadowColor, g.buttonShadowColor},
        {FALSE, TRUE, FALSE, g.buttonDarkShadowColor, g.buttonFaceColor},
        {FALSE, FALSE, TRUE, g.buttonShadowColor, g.buttonFaceColor},
    };
    for (const Case& c : cases)
    {
        // Reset on each pass, so a call that failed to set them could not succeed on values left
        // by the row before.
        COLORREF pen = 0, brush = 0;
        theme.GetRibbonSliderColors(nullptr, c.highlighted, c.pressed, c.disabled, pen, brush);
        EXPECT_EQ(pen, c.pen);
        EXPECT_EQ(brush, c.brush);
    }
}

// What the style itself draws for a part in a state.
struct StyledCase
{
    const char* name;
    // Selects the handle the expected part is drawn with. In a row that expects nothing it still
    // decides whether the row runs, because rows without a handle are skipped.
    Theme::ThemeClass themeClass;
    int part;
    // Passed to the style as it stands, together with the part. In rows with an empty rectangle
    // neither number is used.
    int state;
    // May differ from the rectangle given to the operation, because the theme adjusts some of them
    // before it calls the style. The popup caption, for instance, is asked for at (10, 10, 50, 30)
    // and expected at (5, 5, 55, 35).
    CRect partRect;  // empty: the operation draws nothing
    Draw draw;
};

// The expected rectangles are written out, so a changed offset in the theme shows as a difference.
// The sort arrow's cell is 20 high and 3/4 of that is 15, so 20 to 40 widens to 5 to 55. The
// select-all marker with margin 2 moves left and top from 10 to 8 and keeps right and bottom. The
// date-time button gives up one pixel at the left, top and bottom but none at the right. The
// pressed grid header image shrinks by one on each side.
const StyledCase kStyledCases[] = {
    {"horizontal toolbar separator", Theme::ThemeToolBar, TP_SEPARATOR, 0, CRect(20, 5, 30, 35),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawSeparator(&dc, nullptr, CRect(20, 5, 30, 35), TRUE); }},
    {"narrow horizontal separator grows by one", Theme::ThemeToolBar, TP_SEPARATOR, 0, CRect(20, 5, 22, 35),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawSeparator(&dc, nullptr, CRect(20, 5, 21, 35), TRUE); }},
    {"narrow vertical separator keeps its width", Theme::ThemeToolBar, TP_SEPARATORVERT, 0, CRect(5, 20, 55, 21),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawSeparator(&dc, nullptr, CRect(5, 20, 55, 21), FALSE); }},
    {"menu close button", Theme::ThemeWindow, WP_MDICLOSEBUTTON, CBS_NORMAL, CRect(5, 5, 25, 25),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawMenuSystemButton(&dc, CRect(5, 5, 25, 25), SC_CLOSE, 0, FALSE); }},
    {"pressed hot menu minimise button", Theme::ThemeWindow, WP_MDIMINBUTTON, CBS_PUSHED, CRect(5, 5, 25, 25),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawMenuSystemButton(&dc, CRect(5, 5, 25, 25), SC_MINIMIZE, CZUVIToolbarButton::StatePressed, TRUE); }},
    {"menu maximise button draws nothing", Theme::ThemeWindow, 0, 0, CRect(),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawMenuSystemButton(&dc, CRect(5, 5, 25, 25), SC_MAXIMIZE, 0, TRUE); }},
    {"status bar pane", Theme::ThemeStatus, SP_PANE, 0, CRect(2, 2, 50, 22),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(2, 2, 50, 22), 1, 0); }},
    {"status bar pane without border", Theme::ThemeStatus, 0, 0, CRect(),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(2, 2, 50, 22), 1, 0x100); }},
    {"tall combo drop button", Theme::ThemeComboBox, CP_DROPDOWNBUTTON, CBXS_HOT, CRect(30, 5, 47, 25),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawComboDropButton(&dc, CRect(30, 5, 47, 25), FALSE, FALSE, TRUE, nullptr); }},
    {"pressed header item", Theme::ThemeHeader, HP_HEADERITEM, HIS_PRESSED, CRect(2, 2, 50, 22),
     [](CZUVIVisualManager& t, CDC& dc)
     {
         // Here the last two flags are both set and the pressed state is expected, so the first of
         // them decides. The fallback row for the same operation sets only that one.
         CRect rect(2, 2, 50, 22);
         t.OnDrawHeaderCtrlBorder(nullptr, &dc, rect, TRUE, TRUE);
     }},
    {"sort arrow in a square cell widens by 3/4 of its height", Theme::ThemeHeader, HP_HEADERSORTARROW, HSAS_SORTEDUP,
     CRect(5, 10, 55, 30),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawHeaderCtrlSortArrow(nullptr, &dc, CRect(20, 10, 40, 30), TRUE); }},
    {"calculator result key is the default button", Theme::ThemeButton, BP_PUSHBUTTON, PBS_DEFAULTED,
     CRect(4, 4, 40, 30),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawCalculatorButton(&dc, CRect(4, 4, 40, 30), nullptr, 0, 14); }},
    {"open tree glyph", Theme::ThemeTreeView, TVP_GLYPH, GLPS_OPENED, CRect(10, 10, 19, 19),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawExpandingBox(&dc, CRect(10, 10, 19, 19), TRUE, RGB(0, 0, 0)); }},
    {"grid row header", Theme::ThemeHeader, HP_HEADERITEMLEFT, HILS_NORMAL, CRect(2, 2, 30, 20),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawGridRowHeaderItemBorder(nullptr, &dc, CRect(2, 2, 30, 20), FALSE); }},
    {"grid select-all marker moves out by the margin", Theme::ThemeStatus, SP_GRIPPER, 0, CRect(8, 8, 30, 30),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawGridSelectAllMarkerEx(nullptr, &dc, CRect(10, 10, 30, 30), 2, TRUE); }},
    {"pressed grid header image", Theme::ThemeToolBar, TP_BUTTON, TS_HOT, CRect(5, 5, 35, 25),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawGridHeaderImageFrame(nullptr, &dc, CRect(4, 4, 36, 26), TRUE); }},
    {"grid header image not pressed", Theme::ThemeToolBar, 0, 0, CRect(),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawGridHeaderImageFrame(nullptr, &dc, CRect(4, 4, 36, 26), FALSE); }},
    {"outline button", Theme::ThemeButton, BP_PUSHBUTTON, PBS_HOT, CRect(10, 10, 21, 21),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawTextEditorOutlineButton(&dc, CRect(10, 10, 21, 21), nullptr); }},
    {"tall date-time drop button sits inside the frame", Theme::ThemeComboBox, CP_DROPDOWNBUTTON, CBXS_HOT,
     CRect(31, 6, 47, 24),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawDateTimeDropButton(&dc, CRect(30, 5, 47, 25), FALSE, FALSE, TRUE, nullptr); }},
    {"hot tab control tab outranks the selected one", Theme::ThemeButton, BP_PUSHBUTTON, PBS_HOT, CRect(4, 4, 40, 30),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawTabCtrlTab(&dc, nullptr, CRect(4, 4, 40, 30), 0, TRUE, TRUE, FALSE, FALSE); }},
    {"pushed tab control button outranks the mouse", Theme::ThemeButton, BP_PUSHBUTTON, PBS_PRESSED,
     CRect(4, 4, 40, 30),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawTabCtrlTab(&dc, nullptr, CRect(4, 4, 40, 30), 0, FALSE, TRUE, TRUE, FALSE); }},
    {"selected tab control tab", Theme::ThemeButton, BP_PUSHBUTTON, PBS_PRESSED, CRect(4, 4, 40, 30),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawTabCtrlTab(&dc, nullptr, CRect(4, 4, 40, 30), 0, TRUE, FALSE, FALSE, FALSE); }},
    {"pressed Outlook bar button", Theme::ThemeToolBar, TP_BUTTON, TS_PRESSED, CRect(4, 4, 40, 30),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawOutlookBarButton(&dc, CRect(4, 4, 40, 30), nullptr, TRUE, TRUE, FALSE); }},
    {"hot button of the Outlook bar's toolbar keeps two pixels free above and below", Theme::ThemeToolBar, TP_BUTTON,
     TS_HOT, CRect(4, 6, 40, 28),
     [](CZUVIVisualManager& t, CDC& dc)
     {
         // Declared before the button so that it outlives it, since the button is attached to it
         // as its parent. That parent is what makes the difference: the top goes from 4 to 6 and
         // the bottom from 30 to 28, while left and right stay.
         CZUVIOutlookBarToolBar bar;
         CZUVIToolbarButton button;
         button.OnChangeParent(&bar);
         t.OnFillButtonInterior(&dc, &button, CRect(4, 4, 40, 30), 2);
     }},
    {"hot Outlook bar button", Theme::ThemeToolBar, TP_BUTTON, TS_HOT, CRect(4, 4, 40, 30),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawOutlookBarButton(&dc, CRect(4, 4, 40, 30), nullptr, TRUE, FALSE, FALSE); }},
    {"Outlook bar button at rest lies flat", Theme::ThemeToolBar, 0, 0, CRect(),
     [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawOutlookBarButton(&dc, CRect(4, 4, 40, 30), nullptr, FALSE, FALSE, FALSE); }},
    {"popup window caption overhangs by five", Theme::ThemeWindow, WP_CAPTION, 0, CRect(5, 5, 55, 35),
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawPopupWindowCaption(&dc, CRect(10, 10, 50, 30), nullptr); }},
    {"popup window caption button", Theme::ThemeWindow, WP_SMALLCLOSEBUTTON, PBS_NORMAL, CRect(10, 10, 26, 26),
     [](CZUVIVisualManager& t, CDC& dc)
     {
         // A button that has just been constructed is at rest, hence the normal state in this row.
         CZUVIPopupWndButton button(nullptr, TRUE);
         t.OnDrawPopupWindowButtonBorder(&dc, CRect(10, 10, 26, 26), &button);
     }},
};

// The expected picture comes straight from the style through DrawStylePart on xpSheet, and the
// theme's operation paints sheet. Matching pixels therefore prove the part, the state and the
// rectangle at once.
TEST_F(WinXPPaperTest, WithStylesEveryOperationDrawsTheStylesPartInItsState)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    // Counts the rows that left a mark on the sheet, as equal sheets alone could also mean two
    // blank ones.
    int drawn = 0;
    for (const StyledCase& c : kStyledCases)
    {
        SCOPED_TRACE(c.name);
        // A style need not have each class. A null handle skips the row, since there is no part to
        // compare with.
        const HTHEME hTheme = theme.GetThemeHandle(c.themeClass);
        if (hTheme == nullptr)
            continue;
        xpSheet.Fill(kThemePaper);
        sheet.Fill(kThemePaper);
        // For an empty rectangle xpSheet stays plain paper, so the operation passes only if it
        // leaves its own sheet untouched.
        if (!c.partRect.IsRectEmpty())
            DrawStylePart(hTheme, xpSheet.Dc(), c.part, c.state, c.partRect);
        c.draw(theme, sheet.Cdc());
        EXPECT_EQ(Differences(), 0);
        // Adds one if at least one pixel is no longer the paper colour.
        drawn += CountColor(sheet, kThemePaperColor) < kWidth * kHeight;
    }
    // Guards against an empty success: if the handles were null, the loop would skip its rows and
    // report no failure.
    EXPECT_GE(drawn, 5) << "the light style has the parts of toolbars, windows, headers and buttons";
}

// Splits the control into two halves and gives each the state from its own flag bit, then checks
// that a control too small for this goes back to the older look.
TEST_F(WinXPPaperTest, WithStylesASpinControlDrawsTwoHalvesInTheirOwnStates)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const HTHEME spin = theme.GetThemeHandle(Theme::ThemeSpin);
    if (spin == nullptr)
        GTEST_SKIP() << "the style has no spin parts";
    // The control is 34 high, so each half gets 17 rows: 2 to 19 and 19 to 36. A rectangle's
    // bottom edge is exclusive, so row 19 belongs to the lower half alone and the halves do not
    // overlap.
    const CRect up(10, 2, 26, 19), down(10, 19, 26, 36);
    DrawStylePart(spin, xpSheet.Dc(), SPNP_UP, UPS_PRESSED, up);
    // The up button's state constant is used for the down part as well, as the two sets of states
    // are numbered alike.
    DrawStylePart(spin, xpSheet.Dc(), SPNP_DOWN, UPS_HOT, down);
    // up pressed, down hot
    theme.OnDrawSpinButtons(&sheet.Cdc(), CRect(10, 2, 26, 36), 0x01 | 0x08, FALSE, nullptr);
    EXPECT_EQ(Differences(), 0);

    // Too short along its direction for the style's arrows: the Office XP look.
    xpSheet.Fill(kThemePaper);
    // Both sheets still hold the tall control and must be cleared before the short one is drawn.
    sheet.Fill(kThemePaper);
    CZUVIVisualManagerXP xp(TRUE);
    // This control is only 16 high, which leaves 8 rows for each half. The theme's handles are
    // still open, so its size alone sends it to the Office XP drawing.
    xp.OnDrawSpinButtons(&xpSheet.Cdc(), CRect(10, 2, 26, 18), 0, FALSE, nullptr);
    theme.OnDrawSpinButtons(&sheet.Cdc(), CRect(10, 2, 26, 18), 0, FALSE, nullptr);
    EXPECT_EQ(Differences(), 0);
}

// The counterpart of the answers without styles: the same kind of question, but now with handles
// open. It also covers the state button, whose fill reports success even when nothing is painted.
TEST_F(WinXPPaperTest, WithStylesTheAnswersTurnToTheStyle)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    EXPECT_TRUE(theme.IsPropSheetNavigationThemed());
    // The expected size depends on the Windows version flag, so the test holds on either side of
    // it: five pixels each way from Windows 8 on, one before.
    EXPECT_EQ(theme.GetCaptionButtonExtraSize(), ZUVIGlobalData.isWin8OrLater ? CSize(5, 5) : CSize(1, 1));
    // Again chosen by version: no added height from Vista on, three before it.
    EXPECT_EQ(theme.GetDockingPaneCaptionExtraHeight(), ZUVIGlobalData.isVistaOrLater ? 0 : 3);

    // A pressed, selected and hot state button is the style's hot checked toolbar button.
    if (theme.GetThemeHandle(Theme::ThemeToolBar) != nullptr)
    {
        const CRect rect(4, 4, 40, 30);
        DrawStylePart(theme.GetThemeHandle(Theme::ThemeToolBar), xpSheet.Dc(), TP_BUTTON, TS_HOTCHECKED, rect);
        CZUVIStateButton button;
        // With the three flags set together the hot checked state is expected, so here pressed
        // does not win as it does for an ordinary toolbar button.
        button.m_bHighlighted = button.m_bPressed = button.m_bSelected = TRUE;
        EXPECT_TRUE(theme.OnFillStateButton(&sheet.Cdc(), rect, &button));
        EXPECT_EQ(Differences(), 0);
        // The button just drawn has to go, because the next check counts untouched paper over the
        // whole sheet.
        sheet.Fill(kThemePaper);
        CZUVIStateButton idle;
        // The answer is TRUE although no pixel changes. A caller must read it as the theme having
        // dealt with the button, not as a sign that something was painted.
        EXPECT_TRUE(theme.OnFillStateButton(&sheet.Cdc(), rect, &idle));
        EXPECT_EQ(CountColor(sheet, kThemePaperColor), kWidth * kHeight) << "an idle state button is not filled";
    }
}
// Two 3-D tabs along the top, the second active, laid out as a tab window would.
class CTwoTabs : public CZUVITabWnd
{
public:
    // Sets the style, place and tab area directly on the object and creates no window. OnDrawTab
    // gets this object as its tab window, so what it looks up there must be set here.
    CTwoTabs()
    {
        ModifyTabStyle(STYLE_3D);
        SetLocation(LOCATION_TOP);
        // Assigned by hand because no layout pass runs. It encloses the rectangle the test draws
        // tabs in, which spans rows 10 to 34.
        m_rectTabsArea = CRect(0, 8, 60, 40);
        for (LPCTSTR label : {L"A", L"B"})
            AddTab(nullptr, label);
        // Comes after the labels are added, since index 1 exists only then.
        SetActiveTab(1);
    }
};

// Draws the same tabs with the class-wide flag off and then on. Off, they must equal the Office XP
// tabs; on, the style's tab parts must appear, although the handle was open both times.
TEST_F(WinXPPaperTest, WithStylesTabsTakeTheStylesTabsOnceThemeIdZeroChoseThem)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const HTHEME tab = theme.GetThemeHandle(Theme::ThemeTab);
    if (tab == nullptr)
        GTEST_SKIP() << "the style has no tab parts";
    CTwoTabs tabs;
    const CRect tabRect(5, 10, 55, 34);
    // The rows above the label, where only the tab's own face shows.
    const auto differencesAtTheTop = [&]
    {
        // Looks at rows 10 to 13 only, across the full width. A count over the whole sheet would
        // include the label, which the theme draws and the bare style part lacks.
        int n = 0;
        for (int y = tabRect.top; y < tabRect.top + 4; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += SampleColor(xpSheet, x, y) != SampleColor(sheet, x, y);
        return n;
    };
    {
        // The flag is static and shared by the theme's instances, so it is changed through a
        // scoped value that ends with this block. Both themes draw the label here, so the full
        // comparison can be used.
        CZUVIScopedValue<BOOL> themedTabs(Theme::m_bThemedTabs, FALSE);
        CZUVIVisualManagerXP xp(TRUE);
        xp.OnDrawTab(&xpSheet.Cdc(), tabRect, 0, FALSE, &tabs);
        theme.OnDrawTab(&sheet.Cdc(), tabRect, 0, FALSE, &tabs);
        EXPECT_EQ(Differences(), 0) << "the Office XP tabs until the theme id chose the style's";
    }
    // Stays set for the rest of the test, and the former value returns at its end.
    CZUVIScopedValue<BOOL> themedTabs(Theme::m_bThemedTabs, TRUE);
    struct Case
    {
        int index;
        BOOL active;
        int part, state;
        CRect partRect;  // right edge one further, an active tab two lower
    };
    // The two rows pass the same tabRect, so the index and not the position picks the part: the
    // first tab takes the left-edge part and the second the ordinary one. The right edge goes from
    // 55 to 56, and the active tab's bottom from 34 to 36.
    const Case cases[] = {
        {0, FALSE, TABP_TABITEMLEFTEDGE, TIS_NORMAL, CRect(5, 10, 56, 34)},
        {1, TRUE, TABP_TABITEM, TIS_SELECTED, CRect(5, 10, 56, 36)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        xpSheet.Fill(kThemePaper);
        sheet.Fill(kThemePaper);
        DrawStylePart(tab, xpSheet.Dc(), c.part, c.state, c.partRect);
        theme.OnDrawTab(&sheet.Cdc(), tabRect, c.index, c.active, &tabs);
        EXPECT_EQ(differencesAtTheTop(), 0);
        // The tab is 50 wide, so this asks for more than 200 painted pixels, the equivalent of
        // four full rows. It rules out a match between two blank strips.
        EXPECT_LT(CountColor(sheet, kThemePaperColor), kWidth * kHeight - tabRect.Width() * 4) << "the tab is drawn";
    }
}
}  // namespace

// A colour bar shines over the part of its height the caller names: that part is tinted toward white,
// most at its foot, and the rest runs from the colour down to a shade of it. A fraction out of range
// is taken at its nearest end; in high contrast the bar is the plain colour.
TEST_F(WinXPPaperTest, AColorBarShinesOverTheNamedPartOfItsHeight)
{
    Theme theme(TRUE);
    constexpr COLORREF kColor = RGB(40, 100, 200);
    // The expected colours come from the same mixing function, so the test fixes the amounts: 0.15
    // and 0.3 toward white at the top and foot of the light part, 0.2 toward black at the bottom
    // of the bar.
    const COLORREF topTint = CZUVIDrawManager::InterpolateColor(kColor, RGB(255, 255, 255), 0.15);
    const COLORREF footTint = CZUVIDrawManager::InterpolateColor(kColor, RGB(255, 255, 255), 0.3);
    const COLORREF shade = CZUVIDrawManager::InterpolateColor(kColor, RGB(0, 0, 0), 0.2);
    // Starts at row 0 and is 40 high, so a fraction times 40 is directly the row where the light
    // part ends.
    const CRect bar(10, 0, 50, 40);
    const struct
    {
        double dblLightPart;
        // The first row below the light part. A fraction of 0.25 gives 10, -0.5 counts as 0 and
        // gives 0, and 1.5 counts as 1 and gives 40.
        int nSplit;
    } cases[] = {{0.25, 10}, {-0.5, 0}, {1.5, 40}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dblLightPart);
        sheet.Fill(kThemePaper);
        theme.OnFillColorBar(nullptr, &sheet.Cdc(), bar, kColor, c.dblLightPart);
        // With the split at 0 there is no light part, and the second sample would fall on row -1.
        if (c.nSplit > 0)
        {
            EXPECT_TRUE(ColorNear(SampleColor(sheet, 30, 0), topTint, 3));
            // The wider tolerance allows for the last row of a short run, which may stop a step
            // before the full tint.
            EXPECT_TRUE(ColorNear(SampleColor(sheet, 30, c.nSplit - 1), footTint, 8));
        }
        // With the split at 40 the light part fills the bar, and row 40 already lies below it.
        if (c.nSplit < bar.bottom)
        {
            EXPECT_TRUE(ColorNear(SampleColor(sheet, 30, c.nSplit), kColor, 3));
            EXPECT_TRUE(ColorNear(SampleColor(sheet, 30, bar.bottom - 1), shade, 3));
        }
        EXPECT_EQ(SampleColor(sheet, 5, 20), kThemePaperColor) << "nothing beside the bar";
    }

    // The theme object from above is kept, so the drawing call has to follow the change of scheme
    // without a new theme.
    xptest::ScopedScheme highContrast{xptest::kClassic, 32, TRUE};
    sheet.Fill(kThemePaper);
    theme.OnFillColorBar(nullptr, &sheet.Cdc(), bar, kColor, 0.25);
    // The first and last rows must be exactly the given colour, with no tolerance, where the
    // shaded bar had a tint at one end and a shade at the other.
    EXPECT_EQ(SampleColor(sheet, 30, 0), kColor);
    EXPECT_EQ(SampleColor(sheet, 30, 39), kColor);
}
