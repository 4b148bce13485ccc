// The Office 2013 to 2019 themes' ribbon buttons and marks drawn on paper: the caption's close
// button, quick access toolbar buttons in the caption and below the ribbon, split buttons on the
// caption, the backstage's application menu, status-bar panes, drop-down arrows, collapsed panels,
// context captions, the band behind a toolbar below the ribbon and Office 2019's window buttons.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

#include <gtest/gtest.h>

namespace office2016ribbonbuttons
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using O19 = CZUVIVisualManager2019;
using RibbonButtonPaper = OfficePaperTest<80, 60>;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNearBlack = RGB(10, 10, 10);
// The centre of this rectangle is (30, 25), the point the fill checks below mostly read. Right and
// bottom are exclusive, so the last column inside is x 49 and the last row y 39.
const CRect kButtonRect(10, 10, 50, 40);
constexpr int kContext = 3;

// Counts the pixels that match the colour exactly, with no tolerance, so a blended edge pixel does
// not count. The right and bottom edges are left out, and an empty rectangle gives 0.
int CountOf(const DibDC& dib, const CRect& rect, COLORREF color)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            n += SampleColor(dib, x, y) == color ? 1 : 0;
    return n;
}

// OnFillRibbonButton does two things that are checked apart: it paints the face on the paper, read
// back with At, and it returns the colour for what is drawn on top of it.
TEST_F(RibbonButtonPaper, TheCloseCaptionButtonIsRedWithWhiteGlyphsInTheColouredStyles)
{
    CZUVIRibbonCaptionButton close(SC_CLOSE);
    close.SetRect(kButtonRect);
    // Highlighted stays on for the whole test, so the pressed fill is the one of a button that is
    // both under the mouse and held down.
    close.SetHighlighted(TRUE);
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        O16& t = Use<O16>(nStyle);
        // Has to be reset on each pass, because the pass before left the button pressed and would
        // give the lighter red here.
        close.SetPressed(FALSE);
        EXPECT_EQ(t.OnFillRibbonButton(&dc, &close), kWhite) << nStyle;
        EXPECT_EQ(At(30, 25), RGB(232, 17, 35)) << nStyle;
        close.SetPressed(TRUE);
        t.OnFillRibbonButton(&dc, &close);
        EXPECT_EQ(At(30, 25), RGB(241, 112, 122)) << nStyle;
    }
    O16& white = Use<O16>(O16::White);
    // The loop ends with the button pressed. Without this reset White would be asked for its
    // pressed fill and the comparison with the resting red would say nothing.
    close.SetPressed(FALSE);
    white.OnFillRibbonButton(&dc, &close);
    EXPECT_NE(At(30, 25), RGB(232, 17, 35)) << "White keeps the older fills";
}

// In the caption the toolbar takes the caption's own hot fill; below the ribbon, in Blue, the
// highlight's.
TEST_F(RibbonButtonPaper, QuickAccessButtonsLightInTheCaptionOrBelowTheRibbon)
{
    CZUVIRibbonButton button(100, L"Save");
    button.SetRect(kButtonRect);
    button.SetQATCopy(TRUE);
    button.SetHighlighted(TRUE);
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        O16& t = Use<O16>(nStyle);
        // The flag belongs to the theme object, so it is set after Use has handed that object over
        // and before the fill that reads it.
        t.m_bQuickAccessToolbarOnTop = TRUE;
        // FALSE asks for the text of an enabled button. The fill has to return the same colour
        // that a caller would get by asking for the text alone.
        EXPECT_EQ(t.OnFillRibbonButton(&dc, &button), t.GetRibbonButtonTextColor(FALSE)) << nStyle;
        EXPECT_EQ(At(30, 25), t.m_clrCaptionButtonHot) << nStyle;
    }
    O16& blue = Use<O16>(O16::Colorful);
    blue.m_bQuickAccessToolbarOnTop = FALSE;
    blue.OnFillRibbonButton(&dc, &button);
    // The button is only highlighted here, not pressed, yet Blue answers with the stronger of its
    // two highlight colours. The pressed state below is then derived from that same colour, made
    // 0.1 darker.
    EXPECT_EQ(At(30, 25), blue.m_clrHighlightDn);
    button.SetPressed(TRUE);
    blue.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(30, 25), CZUVIDrawManager::ColorMakeDarker(blue.m_clrHighlightDn, 0.1));
    // Gray's toolbar below the ribbon is no caption element: the older fill stands.
    button.SetPressed(FALSE);
    // The button is still a highlighted toolbar copy, as in the first loop. The position of the
    // toolbar is what differs, so it alone must switch Gray's caption fill off.
    O16& gray = Use<O16>(O16::DarkGray);
    gray.m_bQuickAccessToolbarOnTop = FALSE;
    gray.OnFillRibbonButton(&dc, &button);
    EXPECT_NE(At(30, 25), gray.m_clrCaptionButtonHot);
}

// The command part covers x 10 to 35 and the menu part x 36 to 49, so together they fill the
// button without a gap or an overlap. The three probes below depend on that border at x 36.
TEST_F(RibbonButtonPaper, ASplitButtonOnTheCaptionLightsThePartUnderTheMouse)
{
    CZUVIRibbonButton split(100, L"Undo");
    split.SetRect(kButtonRect);
    split.SetCommandRect(CRect(10, 10, 36, 40));
    split.SetMenuRect(CRect(36, 10, 50, 40));
    split.SetCommandPartHighlighted(TRUE);
    // Marks the button as standing in the tab row. It is no toolbar copy, so this flag is what
    // brings in the caption's colours.
    split.SetTabRowElement(TRUE);
    split.SetHighlighted(TRUE);
    O16& t = Use<O16>(O16::DarkGray);
    EXPECT_EQ(t.OnFillRibbonButton(&dc, &split), ZUVIGlobalData.buttonHighlightColor);
    EXPECT_EQ(At(20, 25), t.m_clrCaptionButtonHot) << "the command part is lit";
    // (36, 10) is the top left corner of the menu part, so it lies on the frame, while (43, 25) is
    // the middle of the same part and shows whether the frame was filled.
    EXPECT_EQ(At(36, 10), t.m_clrCaptionButtonHot) << "the menu part is framed";
    EXPECT_EQ(At(43, 25), kThemePaper) << "and not filled";
    // Highlighting goes off together with the enabled state, so the returned text colour is that
    // of a disabled button at rest.
    split.SetDisabled(TRUE);
    split.SetHighlighted(FALSE);
    EXPECT_EQ(t.OnFillRibbonButton(&dc, &split), ZUVIGlobalData.barLightColor) << "disabled on Gray";
}

// The accent fill needs the whole setup: a bar in backstage mode, an item in the main panel and
// the link from the item to that bar.
TEST_F(RibbonButtonPaper, TheBackstageApplicationMenuOfBlueTakesTheAccent)
{
    // Declared before the item, so it is destroyed after it and the pointer given to the item
    // stays valid for the item's whole life.
    CZUVIRibbonBar bar;
    bar.SetBackstageMode(TRUE);
    CZUVIRibbonButton item(100, L"Open");
    item.SetInMainPanel(TRUE);
    item.SetParentRibbonBar(&bar);
    item.SetRect(kButtonRect);
    item.SetHighlighted(TRUE);
    O16& t = Use<O16>(O16::Colorful);
    // The white text expected next depends on a dark accent. If the default accent changed, the
    // test would stop here and name the reason.
    ASSERT_FALSE(t.m_bIsAccentLight) << "the default accent is dark";
    EXPECT_EQ(t.OnFillRibbonButton(&dc, &item), kWhite);
    EXPECT_EQ(At(30, 25), t.m_clrAccentLight);
    item.SetDisabled(TRUE);
    // The disabled text is derived from the fill colour itself, moved halfway towards light, so it
    // stays visible but weak on the accent.
    EXPECT_EQ(t.OnFillRibbonButton(&dc, &item), CZUVIDrawManager::ColorMakeLighter(t.m_clrAccentLight, 0.5));
}

TEST_F(RibbonButtonPaper, StatusBarPanesPerStyle)
{
    CZUVIStatusBarPaneInfo pane;
    pane.rect = kButtonRect;
    // A reference and not a copy: the colours change with each call of Use, and a copy would keep
    // those of the style that was active before the loop.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // the bar colours are the style's, so the fill is read once the style is in
    const COLORREF CZUVIGlobalData::*const kShadow = &CZUVIGlobalData::barShadowColor;
    // A pointer to a member names the field without reading it. The table can therefore be built
    // before any style is chosen, and g.*c.fill fetches the value later, when the style's colours
    // are in place.
    const COLORREF CZUVIGlobalData::*const kDarkShadow = &CZUVIGlobalData::barDarkShadowColor;
    struct Case
    {
        // The rows show the order of precedence: a pressed pane takes the dark shadow even though
        // it is highlighted too, and a checked pane that is not under the mouse looks like a
        // highlighted one.
        BOOL bHighlighted, bPressed, bChecked;
        const COLORREF CZUVIGlobalData::*fill;  // none: not filled
    } cases[] = {{TRUE, FALSE, FALSE, kShadow},
                 {TRUE, TRUE, FALSE, kDarkShadow},
                 {FALSE, FALSE, TRUE, kShadow},
                 {FALSE, FALSE, FALSE, nullptr}};
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
        for (const Case& c : cases)
        {
            // Chosen again for each case, not once per style. The last row expects bare paper at a
            // point that the row before it painted, so the paper must be fresh by then.
            O16& t = Use<O16>(nStyle);
            pane.bHighlighted = c.bHighlighted;
            pane.bPressed = c.bPressed;
            pane.bChecked = c.bChecked;
            // No status bar is passed; the rectangle and the three flags in the pane are all the
            // state this test supplies.
            const COLORREF text = t.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane);
            EXPECT_EQ(At(30, 25), c.fill != nullptr ? g.*c.fill : kThemePaper)
                << nStyle << " " << c.bHighlighted << c.bPressed << c.bChecked;
            // The text depends on the style alone: within one style, the same colour is expected
            // for all four states of the pane.
            EXPECT_EQ(text, nStyle == O16::DarkGray ? t.m_clrMenuBkgnd : g.barTextColor) << nStyle;
        }
    // The Office 2013 dark grey marks a checked pane black.
    O13& gray13 = Use<O13>(O13::DarkGray);
    pane.bHighlighted = pane.bPressed = FALSE;
    pane.bChecked = TRUE;
    const COLORREF text = gray13.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane);
    EXPECT_EQ(At(30, 25), RGB(0, 0, 0));
    // The text follows the accent's lightness, not the pane's fill, so the expectation is chosen
    // from the theme's own flag and holds for either kind of accent.
    EXPECT_EQ(text, gray13.m_bIsAccentLight ? kNearBlack : kWhite);
}

// The arrow of a drop-down button: white on the dark quick access toolbar, dark grey on a panel.
TEST_F(RibbonButtonPaper, DropDownArrowsShowOnTheirBackground)
{
    CZUVIRibbonButton button(100, L"Paste");
    // Draws the arrow on fresh paper and reports whether more than three white pixels appear,
    // which tests its colour but not its shape. The button is captured by reference, so flags
    // changed between calls take effect.
    const auto whiteArrow = [&](O16& t)
    {
        // Clears the arrow of the call before; a white one left on the paper would make a dark
        // arrow pass as white.
        dib.Fill(kThemePaper);
        t.OnDrawRibbonDropDownArrow(&dc, &button, CZUVIMenuGlyphSet::ArrowDown, kButtonRect);
        return CountOf(dib, kButtonRect, kWhite) > 3;
    };
    button.SetQATCopy(TRUE);
    EXPECT_TRUE(whiteArrow(Use<O16>(O16::DarkGray)));
    O16& black = Use<O16>(O16::Black);
    black.m_bQuickAccessToolbarOnTop = FALSE;
    EXPECT_FALSE(whiteArrow(black)) << "Black's toolbar below the ribbon is light";
    // The same theme object and button as in the check before, with only the toolbar's position
    // turned round, so the position is what decides the arrow's colour.
    black.m_bQuickAccessToolbarOnTop = TRUE;
    EXPECT_TRUE(whiteArrow(black));
    // The button leaves the toolbar before it joins the tab row, so that the white arrow can be
    // put down to the tab row flag alone.
    button.SetQATCopy(FALSE);
    button.SetTabRowElement(TRUE);
    EXPECT_TRUE(whiteArrow(Use<O16>(O16::Colorful))) << "the tab row of Blue is the dark accent";
    button.SetTabRowElement(FALSE);
    EXPECT_FALSE(whiteArrow(Use<O16>(O16::Colorful)));
}

TEST_F(RibbonButtonPaper, ACollapsedPanelShowsItsIconInAFramedBox)
{
    struct XPanelButton : CZUVIRibbonButton
    {
        // Sets the rectangle directly: 60 wide and 50 high, with its middle at x 40, from which
        // the box below is worked out.
        XPanelButton() : CZUVIRibbonButton(0, L"Font") { m_rect = CRect(10, 5, 70, 55); }
        // Reports a fixed 16 by 16 image, so the box has a known size without any picture being
        // loaded.
        CSize GetImageSize(RibbonImageType) const override { return CSize(16, 16); }
    } button;
    // the box: 16 pixels centred at x 40, 10 below the top, 5 more on every side
    const CRect box(27, 10, 53, 36);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    O16& blue = Use<O16>(O16::Colorful);
    blue.OnDrawRibbonDefaultPaneButton(&dc, &button);
    // The left edge is x 27: the image is 16 wide and centred at 40, so it starts at 32, and the
    // margin of 5 takes the box to 27. Likewise the top is 5 + 10 - 5 = 10.
    EXPECT_EQ(At(box.left, 20), blue.m_clrMenuBorder);
    EXPECT_EQ(At(box.left + 2, box.top + 2), g.barHighlightColor);
    // (15, 50) is inside the button but left of and below the box, so it shows the button's own
    // fill and not the box's.
    EXPECT_EQ(At(15, 50), kThemePaper) << "an idle button has no fill";
    button.SetHighlighted(TRUE);
    O16& gray = Use<O16>(O16::DarkGray);
    gray.OnDrawRibbonDefaultPaneButton(&dc, &button);
    EXPECT_EQ(At(15, 50), CZUVIDrawManager::ScaleColor(g.barLightColor, 103));
    EXPECT_EQ(At(box.left, 20), g.barShadowColor);
    EXPECT_EQ(At(box.left + 2, box.top + 2), CZUVIDrawManager::ColorMakeLighter(g.barLightColor, 0.1));
}

TEST_F(RibbonButtonPaper, ContextCaptionsFillDownOverTheTabRowWithABandInTheirColour)
{
    // Created with the context number that is also passed to GetRibbonContextColor below; both
    // must agree for the band to have the expected colour.
    CZUVIRibbonContextCaption caption(L"Table", 1, kContext);
    caption.SetRect(CRect(10, 0, 70, 20));
    O16& black = Use<O16>(O16::Black);
    const COLORREF context = black.GetRibbonContextColor(kContext);
    const COLORREF band = CZUVIDrawManager::ColorMakeLighter(context, 0.1);
    EXPECT_EQ(black.OnDrawRibbonContextCaption(&dc, &caption), band);
    // Row 1 lies in the coloured band at the top and row 10 in the body beneath it, which takes
    // the dialog background.
    EXPECT_EQ(At(40, 1), band);
    EXPECT_EQ(At(40, 10), black.m_clrDialogBack);
    O16& white = Use<O16>(O16::White);
    EXPECT_NE(white.OnDrawRibbonContextCaption(&dc, &caption), band) << "White keeps the Visual Studio caption";
}

TEST_F(RibbonButtonPaper, GrayFillsBehindAToolbarBelowTheRibbon)
{
    O16& gray = Use<O16>(O16::DarkGray);
    // The case that paints nothing comes first. In the reverse order the fill would already be on
    // the paper and the check for bare paper would fail.
    gray.m_bQuickAccessToolbarOnTop = TRUE;
    gray.OnFillRibbonBarExtra(&dc, CRect(0, 40, 80, 60));
    EXPECT_EQ(At(40, 50), kThemePaper) << "in the caption the caption is its background";
    gray.m_bQuickAccessToolbarOnTop = FALSE;
    gray.OnFillRibbonBarExtra(&dc, CRect(0, 40, 80, 60));
    EXPECT_EQ(At(40, 50), gray.m_clrDialogBack);
}

TEST_F(RibbonButtonPaper, Office2019LightsTheWindowsCaptionButtonsInTheHighlight)
{
    // This button gets a window handle as well as its command, unlike the close button in the
    // first test, which is built from the command alone.
    CZUVIRibbonCaptionButton minimize(SC_MINIMIZE, HWND(1));
    minimize.SetRect(kButtonRect);
    // The 2019 class is set up with the 2016 class's style constants.
    O19& t = Use<O19>(O16::DarkGray);
    EXPECT_EQ(t.OnFillRibbonButton(&dc, &minimize), ZUVIGlobalData.barTextColor);
    EXPECT_EQ(At(30, 25), kThemePaper) << "an idle button is not filled";
    minimize.SetHighlighted(TRUE);
    t.OnFillRibbonButton(&dc, &minimize);
    EXPECT_EQ(At(30, 25), t.m_clrHighlight);
    // Highlighted is still set, so this shows that pressed wins over highlighted when both apply.
    minimize.SetPressed(TRUE);
    t.OnFillRibbonButton(&dc, &minimize);
    EXPECT_EQ(At(30, 25), t.m_clrHighlightDn);
}

TEST_F(RibbonButtonPaper, ApplicationButtonTextPerStyleAndAccent)
{
    CZUVIRibbonMainButton button;
    O16& blue = Use<O16>(O16::Colorful);
    // The qualified name calls the base class's version directly and skips the virtual override,
    // so the test compares the two answers without repeating a colour.
    EXPECT_EQ(blue.GetRibbonApplicationButtonTextColor(&button),
              blue.CZUVIVisualManagerVS2012::GetRibbonApplicationButtonTextColor(&button));
    // The accent is static state of the base class, and it is changed before Use so that the theme
    // set up next derives its colours and its light flag from it.
    CZUVIVisualManagerVS2012::m_clrAccent = RGB(250, 220, 120);
    CZUVIVisualManagerVS2012::m_nAccentIndex = INT_MAX;
    O16& light = Use<O16>(O16::Colorful);
    // Makes sure the pale yellow counts as a light accent; the dark text below is expected for
    // that case alone.
    ASSERT_TRUE(light.m_bIsAccentLight);
    EXPECT_EQ(light.GetRibbonApplicationButtonTextColor(&button), kNearBlack);
    button.SetDisabled(TRUE);
    EXPECT_EQ(light.GetRibbonApplicationButtonTextColor(&button), RGB(110, 110, 110));
    O19& t19 = Use<O19>(O16::Black);
    // The button is still disabled and the accent still light, yet the 2019 class answers with its
    // control text in place of the disabled grey above.
    EXPECT_EQ(t19.GetRibbonApplicationButtonTextColor(&button), t19.m_clrControlText);
}

// The application button's face: Office 2013's dark grey at rest, the flat family's in Office 2016
// (whose Black style runs Office 2013 as dark grey underneath), and Office 2019's only under the mouse.
TEST_F(RibbonButtonPaper, ApplicationButtonFacePerClass)
{
    CZUVIRibbonMainButton button;
    button.SetRect(kButtonRect);
    const CPoint inside(30, 30);
    O13& gray13 = Use<O13>(O13::DarkGray);
    gray13.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(inside.x, inside.y), Gray(51));
    // Row 11 is the second row of the button and column 49 its last, so both lie in the two-pixel
    // margins that the face leaves free.
    EXPECT_EQ(At(30, kButtonRect.top + 1), kThemePaperColor) << "two pixels short at the top";
    EXPECT_EQ(At(kButtonRect.right - 1, 30), kThemePaperColor) << "and on the right";

    O16& black = Use<O16>(O16::Black);
    // The 2013 part runs in the same dark grey style as in the check above. The different result
    // that follows must therefore come from the class and not from the style.
    ASSERT_EQ(O13::GetStyle(), O13::DarkGray);
    black.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(inside.x, inside.y), kThemePaperColor) << "an unframed face at rest";

    O19& blue19 = Use<O19>(O16::Colorful);
    blue19.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(inside.x, inside.y), kThemePaperColor);
    button.SetHighlighted(TRUE);
    blue19.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(inside.x, inside.y), ZUVIGlobalData.barHighlightColor);
}
}  // namespace office2016ribbonbuttons
