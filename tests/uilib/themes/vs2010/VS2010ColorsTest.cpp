// The Visual Studio 2010 palette: its own colours and brushes, the inherited ones it rewrites and the
// global bar colours, on a rich display; the fallbacks at 8 bits and in high contrast; the dotted
// frame background in its 64 bands; and the answers that are only colours or sizes.

#include "tests/uilib/themes/VS2010TestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

#include <gtest/gtest.h>

namespace vs2010colors
{
using namespace vs2010test;
using VS2010Rich = VS2010PaperTest<8, 8>;
using VS2010LowColor = VS2010PaperTest<8, 8, 8>;
using VS2010HighContrast = VS2010PaperTest<8, 8, 32, TRUE>;

// The colour is named by a pointer to member, so the table can be built at namespace scope without
// a theme and applied later to the theme of the running test.
struct ColorCase
{
    const char* name;
    COLORREF CZUVIVisualManagerVS2010::*member;
    COLORREF expected;
};

// Several members share one value on purpose: the toolbar's four gradient members are all RGB(188,
// 199, 216), which makes the gradient flat. A new palette colour needs a row here to be covered,
// unless it is a computed one like the disabled toolbar colour.
const ColorCase kRichColors[] = {
    {"caption active 1", &CZUVIVisualManagerVS2010::m_clrCaptionActive1, RGB(255, 243, 207)},
    {"caption active 2", &CZUVIVisualManagerVS2010::m_clrCaptionActive2, RGB(255, 251, 240)},
    {"caption active 3", &CZUVIVisualManagerVS2010::m_clrCaptionActive3, RGB(255, 236, 181)},
    {"header", &CZUVIVisualManagerVS2010::m_clrHeader, RGB(233, 236, 238)},
    {"menu bar start", &CZUVIVisualManagerVS2010::m_clrMenuBarGradientStart, RGB(174, 185, 205)},
    {"menu bar end", &CZUVIVisualManagerVS2010::m_clrMenuBarGradientEnd, RGB(202, 211, 226)},
    {"hot tab dark", &CZUVIVisualManagerVS2010::m_clrHotTabDark, RGB(76, 92, 116)},
    {"hot tab", &CZUVIVisualManagerVS2010::m_clrHotTab, RGB(107, 117, 121)},
    {"control border", &CZUVIVisualManagerVS2010::m_clrControlBorder, RGB(133, 145, 162)},
    {"control border disabled", &CZUVIVisualManagerVS2010::m_clrControlBorderDisabled, RGB(164, 173, 186)},
    {"combo item area", &CZUVIVisualManagerVS2010::m_clrComboItemArea, RGB(241, 243, 248)},
    {"edit back disabled", &CZUVIVisualManagerVS2010::m_clrEditBackDisabled, RGB(213, 220, 232)},
    {"caption inactive 1", &CZUVIVisualManagerVS2010::m_clrCaptionInactive1, RGB(62, 83, 120)},
    {"caption inactive 2", &CZUVIVisualManagerVS2010::m_clrCaptionInactive2, RGB(77, 96, 130)},
    {"menu gradient end", &CZUVIVisualManagerVS2010::m_clrMenuGradientEnd, RGB(233, 236, 238)},
    {"highlight base", &CZUVIVisualManagerVS2010::m_clrHighlightBase, RGB(62, 83, 120)},
    {"backstage item", &CZUVIVisualManagerVS2010::m_clrBackstageItem, RGB(77, 96, 130)},
    {"highlight", &CZUVIVisualManagerVS2010::m_clrHighlight, RGB(255, 239, 187)},
    {"highlight pressed", &CZUVIVisualManagerVS2010::m_clrHighlightDn, RGB(255, 232, 166)},
    {"highlight checked", &CZUVIVisualManagerVS2010::m_clrHighlightChecked, RGB(255, 232, 166)},
    {"palette", &CZUVIVisualManagerVS2010::m_clrHighlightMenuItem, RGB(255, 232, 166)},
    {"highlight gradient light", &CZUVIVisualManagerVS2010::m_clrHighlightGradientLight, RGB(255, 250, 235)},
    {"highlight gradient dark", &CZUVIVisualManagerVS2010::m_clrHighlightGradientDark, RGB(255, 236, 181)},
    {"pressed gradient light", &CZUVIVisualManagerVS2010::m_clrHighlightDnGradientLight, RGB(255, 250, 235)},
    {"pressed gradient dark", &CZUVIVisualManagerVS2010::m_clrHighlightDnGradientDark, RGB(255, 250, 235)},
    {"menu light", &CZUVIVisualManagerVS2010::m_clrMenuBkgnd, RGB(208, 215, 236)},
    {"menu item border", &CZUVIVisualManagerVS2010::m_clrHighlightBorder, RGB(229, 195, 101)},
    {"pressed button border", &CZUVIVisualManagerVS2010::m_clrPressedButtonBorder, RGB(229, 195, 101)},
    {"toolbar light", &CZUVIVisualManagerVS2010::m_clrToolBarGradientLight, RGB(188, 199, 216)},
    {"toolbar dark", &CZUVIVisualManagerVS2010::m_clrToolBarGradientDark, RGB(188, 199, 216)},
    {"toolbar second dark", &CZUVIVisualManagerVS2010::m_clrToolBarGradientVertDark, RGB(188, 199, 216)},
    {"toolbar second light", &CZUVIVisualManagerVS2010::m_clrToolBarGradientVertLight, RGB(188, 199, 216)},
    {"bar light", &CZUVIVisualManagerVS2010::m_clrBarGradientLight, RGB(156, 170, 193)},
    {"bar dark", &CZUVIVisualManagerVS2010::m_clrBarGradientDark, RGB(156, 170, 193)},
    {"bar shape light", &CZUVIVisualManagerVS2010::m_clrCustomizeButtonGradientLight, RGB(213, 220, 232)},
    {"bar shape dark", &CZUVIVisualManagerVS2010::m_clrCustomizeButtonGradientDark, RGB(213, 220, 232)},
    {"caption bar border", &CZUVIVisualManagerVS2010::m_clrToolBarBottomLine, RGB(213, 220, 232)},
    {"separator", &CZUVIVisualManagerVS2010::m_clrSeparator, RGB(133, 145, 162)},
    {"menu border", &CZUVIVisualManagerVS2010::m_clrMenuBorder, RGB(149, 149, 149)},
    {"menu separator", &CZUVIVisualManagerVS2010::m_clrMenuSeparator, RGB(190, 195, 203)},
    {"caption bar dark", &CZUVIVisualManagerVS2010::m_clrCaptionBarGradientDark, RGB(62, 83, 120)},
    {"caption bar light", &CZUVIVisualManagerVS2010::m_clrCaptionBarGradientLight, RGB(77, 96, 130)},
    {"gripper", &CZUVIVisualManagerVS2010::m_clrToolBarGripper, RGB(96, 114, 140)},
    {"image column", &CZUVIVisualManagerVS2010::m_clrMenuImageMargin, RGB(233, 236, 238)},
    {"selection", &CZUVIVisualManagerVS2010::m_clrEditorSelectionFocusedBk, RGB(173, 195, 232)},
    {"selection text", &CZUVIVisualManagerVS2010::m_clrEditorSelectionFocusedText, RGB(0, 0, 0)},
    {"selection light", &CZUVIVisualManagerVS2010::m_clrEditorSelectionBk, RGB(202, 213, 242)},
    {"selection light text", &CZUVIVisualManagerVS2010::m_clrEditorSelectionText, RGB(0, 0, 0)},
};

TEST_F(VS2010Rich, EveryColourOfThePaletteHasItsValue)
{
    // EXPECT rather than ASSERT lets the loop run on after a mismatch, so one run names every
    // colour that is off.
    for (const ColorCase& c : kRichColors)
        EXPECT_EQ(theme.*c.member, c.expected) << c.name;
    // This colour is a weighted mix, so the expected value goes through the same mixing helper and
    // shares its rounding. Both inputs are the toolbar's light and dark gradient colours, which
    // are equal here.
    EXPECT_EQ(theme.m_clrToolBarDisabled,
              CZUVIDrawManager::MixColorsWeighted(RGB(188, 199, 216), RGB(188, 199, 216), 0.92, 1, 1));
}

TEST_F(VS2010Rich, EveryBrushAndPenPaintsItsColour)
{
    // The rows refer to brushes of the fixture's theme instead of copying them, so the theme keeps
    // its GDI handles and the table has to live inside the test body. The expected values are
    // literals, which catches a brush left behind when its colour changes.
    const struct
    {
        const char* name;
        const CBrush& brush;
        COLORREF expected;
    } brushes[] = {
        {"header", theme.m_brHeader, RGB(233, 236, 238)},
        {"ribbon status bar", theme.m_brRibbonStatusBar, RGB(41, 57, 85)},
        {"edit back disabled", theme.m_brEditBackDisabled, RGB(213, 220, 232)},
        {"edit back", theme.m_brEditBack, kWhite},
        {"dialog back", theme.m_brDialogBack, RGB(188, 199, 216)},
        {"grid selection", theme.m_brGridSelection.brush, RGB(173, 195, 232)},
        {"grid selection light", theme.m_brGridSelectionLight.brush, RGB(202, 213, 242)},
        {"auto-hide button", theme.m_brAutoHideButton, RGB(75, 94, 129)},
        {"highlight", theme.m_brHighlight, RGB(255, 239, 187)},
        {"highlight pressed", theme.m_brHighlightDn, RGB(255, 232, 166)},
        {"highlight checked", theme.m_brHighlightChecked, RGB(255, 232, 166)},
        {"menu light", theme.m_brMenuBkgnd, RGB(208, 215, 236)},
        {"tab back", theme.m_brTabBack, RGB(188, 199, 216)},
        {"grid caption", theme.m_brToolBarGradientLight, RGB(188, 199, 216)},
        {"image column", theme.m_brMenuImageMargin, RGB(233, 236, 238)},
        {"dialog header", theme.m_brBarShadow, kFrameDots},
    };
    for (const auto& b : brushes)
        EXPECT_EQ(xptest::BrushColor(b.brush), b.expected) << b.name;
    EXPECT_EQ(PenColor(theme.m_penHighlightBorder), RGB(229, 195, 101));
    EXPECT_EQ(PenColor(theme.m_penSeparator), RGB(133, 145, 162));
    EXPECT_EQ(PenColor(theme.m_penToolBarBottomLine), RGB(213, 220, 232));
    // A grid selection pairs a background brush with its text colour. Both are checked because the
    // theme could change one and leave text that does not suit the other.
    EXPECT_EQ(theme.m_brGridSelection.clrText, kBlack);
    EXPECT_EQ(theme.m_brGridSelectionLight.clrText, kBlack);
    // A pattern brush is made from a bitmap and has no single colour to compare, so only its style
    // is checked here. The frame background tests below sample what is painted on the screen
    // surface.
    LOGBRUSH dotted{};
    theme.m_brFrameBack.GetLogBrush(&dotted);
    EXPECT_EQ(dotted.lbStyle, UINT(BS_PATTERN));
}

TEST_F(VS2010Rich, TheGlobalBarColoursAreTheThemesOwn)
{
    // These values live outside the theme object and are shared with other code, so building the
    // theme has to write them as well as its own members.
    EXPECT_EQ(g.barFaceColor, RGB(240, 240, 240));
    EXPECT_EQ(g.barShadowColor, RGB(160, 160, 160));
    EXPECT_EQ(g.barHighlightColor, kWhite);
    EXPECT_EQ(g.barDarkShadowColor, RGB(120, 120, 120));
    EXPECT_EQ(g.barLightColor, RGB(245, 245, 245));
    // The face brush is a GDI object separate from the face colour. It has to be rebuilt whenever
    // the colour is rewritten, or code painting with the brush would show the old face.
    EXPECT_EQ(xptest::BrushColor(g.barFaceBrush), RGB(240, 240, 240));
}

TEST_F(VS2010LowColor, TheInheritedPaletteStaysAndTheDialogFallsBackToTheBaseBrush)
{
    // A null handle marks the dialog brush as not built, and the dialog getter checked next
    // depends on that state.
    EXPECT_EQ(theme.m_brDialogBack.GetSafeHandle(), nullptr);
    // With no brush of its own the theme answers with the shared face brush, so a dialog still
    // gets a usable handle.
    EXPECT_EQ(theme.GetDialogBackgroundBrush(nullptr), g.barFaceBrush.GetSafeHandle());
    // The two inequalities show only that the rich values were not written; they do not pin down
    // what the inherited palette contains.
    EXPECT_NE(theme.m_clrHighlight, RGB(255, 239, 187));
    EXPECT_NE(g.barFaceColor, RGB(240, 240, 240));
    EXPECT_EQ(theme.GetDisabledTextColor(), g.grayTextColor);
    // The same call on the rich display answers RGB(255, 236, 181). Here the theme gives no colour
    // of its own.
    EXPECT_EQ(theme.GetListControlItemBkColor(nullptr, TRUE, FALSE), kNoColor);
    EXPECT_EQ(theme.GetTreeControlTextColor(nullptr, TRUE, FALSE, FALSE), kNoColor);
    // no palette was ever built: the grid header keeps the inherited colour rather than black
    EXPECT_EQ(theme.GetGridHeaderBackgroundColor(nullptr),
              theme.CZUVIVisualManagerVS2008::GetGridHeaderBackgroundColor(nullptr));
}

TEST_F(VS2010HighContrast, TheInheritedPaletteStaysAndTheDialogFallsBackToTheBaseBrush)
{
    // This fixture runs at 32 bits per pixel, so the high contrast flag alone has to keep the
    // palette from being built, whatever the colour depth.
    EXPECT_EQ(theme.m_brDialogBack.GetSafeHandle(), nullptr);
    EXPECT_NE(theme.m_clrMenuBkgnd, RGB(208, 215, 236));
    // The yes-or-no answers follow the palette too: drawing that relies on the theme's dark
    // backgrounds must not be chosen when those colours were never set.
    EXPECT_FALSE(theme.IsControlSeparatorDrawnByTheme());
    EXPECT_FALSE(theme.IsRibbonBackstageOnDark(nullptr));
}

TEST_F(VS2010Rich, ARebuildAfterTheColourDepthComesBackRestoresTheDialogBrush)
{
    {
        // The scoped value puts the old depth back at the closing brace. The second update must
        // therefore stay outside the block, or it would run at 8 bits again.
        CZUVIScopedValue<int> bits(ZUVIGlobalData.bitsPerPixel, 8);
        theme.OnUpdateSystemColors();
        // Going down to 8 bits has to drop the brush built earlier, not just skip making a new
        // one; a leftover handle would keep the fallback from being used.
        EXPECT_EQ(theme.m_brDialogBack.GetSafeHandle(), nullptr);
    }
    theme.OnUpdateSystemColors();
    // Comparing handles shows that the getter has gone back to the theme's own brush, and the next
    // check shows that this brush was rebuilt in the right colour.
    EXPECT_EQ(theme.GetDialogBackgroundBrush(nullptr), theme.m_brDialogBack.GetSafeHandle());
    EXPECT_EQ(xptest::BrushColor(theme.m_brDialogBack), RGB(188, 199, 216));
    EXPECT_EQ(g.barFaceColor, RGB(240, 240, 240));
}

TEST_F(VS2010Rich, AnswersThatAreOnlyColoursOrSizes)
{
    EXPECT_EQ(theme.GetDisabledTextColor(), RGB(140, 140, 140));
    EXPECT_EQ(theme.GetDockingPaneCaptionExtraHeight(), 3);
    EXPECT_EQ(theme.GetButtonExtraSize(), CSize(0, 2));
    CRect padding;
    // The four numbers are amounts for the sides and not a position: read as a rectangle, left 4
    // and right 0 would give a width of -4.
    EXPECT_EQ(theme.GetMenuItemPadding(padding), CRect(4, 2, 0, 3));
    EXPECT_EQ(theme.GetMDIClientBackgroundColor(nullptr), RGB(73, 100, 143));
    EXPECT_EQ(theme.GetDockingTabsBordersSize(), 0);
    // The expected value is the shared light colour that the theme itself rewrote, RGB(245, 245,
    // 245) on this display, so the two have to move together.
    EXPECT_EQ(theme.GetTabCtrlBackgroundColor(nullptr), g.barLightColor);
    EXPECT_EQ(theme.GetGridHeaderBackgroundColor(nullptr), RGB(233, 236, 238));
    // The first flag picks the answer: set, it gives the dark end of the highlight gradient,
    // RGB(255, 236, 181); with both flags clear, the shared shadow colour.
    EXPECT_EQ(theme.GetListControlItemBkColor(nullptr, TRUE, FALSE), RGB(255, 236, 181));
    EXPECT_EQ(theme.GetListControlItemBkColor(nullptr, FALSE, FALSE), g.barShadowColor);
    // With only the second flag set the tree gets no colour from the theme, for its background
    // here and for its text below. With only the first set, the background is the shared shadow
    // colour.
    EXPECT_EQ(theme.GetTreeControlBkColor(nullptr, FALSE, TRUE, FALSE), kNoColor);
    EXPECT_EQ(theme.GetTreeControlBkColor(nullptr, TRUE, FALSE, FALSE), g.barShadowColor);
    EXPECT_EQ(theme.GetTreeControlTextColor(nullptr, FALSE, TRUE, FALSE), kNoColor);
    EXPECT_EQ(theme.GetAutoHideButtonTextColor(nullptr), kWhite);
    EXPECT_EQ(theme.GetAutoHideButtonBorderColor(nullptr), RGB(54, 78, 111));
    EXPECT_TRUE(theme.IsToolbarCtlColorThemed());
    EXPECT_FALSE(theme.IsTextEditorDefaultLook());
    EXPECT_EQ(theme.GetOptionalMetric(), 1);
}

TEST_F(VS2010Rich, AStatusBarPaneWithoutItsOwnColourGetsWhiteOrGrayText)
{
    // The steps build on one pane, so their order matters. Untouched it gets white, the disabled
    // style turns that to gray, and a disabled colour of the pane's own then wins over the gray.
    CZUVIStatusBarPaneInfo pane;
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &pane), kWhite);
    pane.nStyle = CZUVIStatusBarPaneInfo::StyleDisabled;
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &pane), g.grayTextColor);
    pane.clrTextDisabled = RGB(1, 2, 3);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &pane), RGB(1, 2, 3));
}

TEST_F(VS2010Rich, ToolbarEditsAreWhiteAndDisabledOnesBlueGrey)
{
    // Both calls write into the same two variables, so the second has to replace both answers: the
    // background goes from white to RGB(213, 220, 232).
    COLORREF text = 0, back = 0;
    // A null button is treated as an enabled one. The brush handle returned is the theme's own, so
    // a caller must not delete it.
    EXPECT_EQ(theme.GetToolbarEditColors(nullptr, text, back), theme.m_brEditBack.GetSafeHandle());
    EXPECT_EQ(text, kBlack);
    EXPECT_EQ(back, kWhite);
    CZUVIToolbarButton disabled;
    // The state is set straight on a button that belongs to no toolbar; the style bit is enough to
    // select the disabled brush and colours.
    disabled.m_nStyle = CZUVIToolbarButton::StateDisabled;
    EXPECT_EQ(theme.GetToolbarEditColors(&disabled, text, back), theme.m_brEditBackDisabled.GetSafeHandle());
    EXPECT_EQ(text, g.buttonDarkShadowColor);
    EXPECT_EQ(back, RGB(213, 220, 232));
}

// Each pixel of a band is its colour or a dot.
void ExpectBandRow(const TestDib& dib, int y, int left, int right, COLORREF band)
{
    // The count guards against a row made of dots alone, which would satisfy the loop below
    // without showing any band colour.
    int bandPixels = 0;
    for (int x = left; x < right; ++x)
    {
        const COLORREF pixel = SampleColor(dib, x, y);
        EXPECT_TRUE(pixel == band || pixel == kFrameDots) << "x " << x << " y " << y;
        bandPixels += pixel == band ? 1 : 0;
    }
    EXPECT_GT(bandPixels, 0) << "y " << y;
}

using VS2010FrameBack = VS2010PaperTest<24, 80>;

TEST_F(VS2010FrameBack, WithoutAWindowTheBandsFillTheRectangleFromDarkAtTheTopToLightAtTheBottom)
{
    const CRect rect(4, 8, 20, 72);  // 64 rows: one band each
    // Without a window the bands are laid out over the rectangle itself. With one they follow the
    // window's place in the active frame, as the drawing tests check.
    theme.OnFillFrameBackground(&dc, rect, nullptr);
    // Bands are numbered from the bottom: band 0 is row 71, the last one inside the rectangle, and
    // band 63 is row 8.
    for (int i = 0; i < 64; ++i)
        ExpectBandRow(dib, rect.bottom - 1 - i, rect.left, rect.right, FrameBand(i));
    // The rows above are compared with a helper's result, so this literal fixes the top band
    // independently of it.
    EXPECT_EQ(FrameBand(63), RGB(32, 44, 66));
    // Of 1920 pixels the rectangle covers 16 by 64, or 1024, which leaves 896 of bare paper. More
    // would mean a gap in the fill, fewer a fill that spills over the edge.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 24 * 80 - rect.Width() * rect.Height());
}

TEST_F(VS2010FrameBack, AShortRectangleSkipsItsEmptyBandsAndStillFillsEveryRow)
{
    const CRect rect(0, 10, 24, 20);
    theme.OnFillFrameBackground(&dc, rect, nullptr);
    // The paper left is 1920 less 240, or 1680 pixels, so skipping empty bands must leave no row
    // unpainted.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 24 * 80 - 24 * 10);
    // ten rows for 64 bands: bands 0 to 5 are empty, band 6 is the bottom row and band 63 the top one
    ExpectBandRow(dib, rect.bottom - 1, 0, 24, FrameBand(6));
    // The expected bands fit truncated division: band 5 ends at 60/64, still row 0, band 6 at
    // 70/64, which is one full row, and band 63 spans rows 9 to 10 counted from the bottom.
    ExpectBandRow(dib, rect.top, 0, 24, FrameBand(63));
}
}  // namespace vs2010colors
