// Carbon's colours and fills for controls on a live theme, sampled from 32-bit device contexts: grid
// items, selections, colour themes and colour sets; state-button and browse-button texts; gauge
// faces; the commands list, spin halves, menu-item and navigation answers; the label colours of tab
// controls; and the caption buttons laid out at the size of their skins.

#include "tests/uilib/themes/CarbonTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"

#include <gtest/gtest.h>

namespace carboncontrols
{
using carbontest::CarbonLiveTest;
using App = CZUVIWinApp;

using CarbonControlsTest = carbontest::CarbonPaperTest<80, 20>;

// Carbon's band fades from the bar light colour to the face and back, with no line under it.
TEST_F(CarbonControlsTest, APropertySheetBandIsFilledWithoutALineUnderIt)
{
    // The request goes in as a two-line separator, so reading back PropSheetNoSeparator proves
    // that the call changed it rather than left it alone.
    int nSeparator = CZUVIVisualManager::PropSheetTwoLineSeparator;
    pTheme->OnFillPropSheetHeaderArea(&dc, nullptr, CRect(0, 0, 80, 20), nSeparator);
    EXPECT_EQ(nSeparator, CZUVIVisualManager::PropSheetNoSeparator);
    // No paper pixel may be left on the whole 80 x 20 sheet, which covers the bottom rows as well
    // as the middle of the band.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 0);
}

// A control's border is the separator colour with a window-coloured line inside it; on glass only the
// outline is drawn.
TEST_F(CarbonControlsTest, AControlBorderOnGlassIsTheOutlineAlone)
{
    // The border is 40 wide on an 80 wide sheet. Column 0 samples the outline, column 1 the line
    // inside it and column 20 the middle, which must stay paper because a border fills nothing.
    const CRect border(0, 0, 40, 20);
    pTheme->OnDrawControlBorder(&dc, border, nullptr, FALSE);
    EXPECT_EQ(At(0, 10), pTheme->m_clrToolBarSeparatorLight);
    EXPECT_EQ(At(1, 10), ZUVIGlobalData.windowColor);
    EXPECT_EQ(At(20, 10), kThemePaperColor);

    // Without a fresh sheet the inner line of the first call would still be at column 1 and the
    // glass check below would fail.
    dib.Fill(kThemePaper);
    pTheme->OnDrawControlBorder(&dc, border, nullptr, TRUE);
    EXPECT_EQ(At(0, 10), pTheme->m_clrToolBarSeparatorLight);
    EXPECT_EQ(At(39, 10), pTheme->m_clrToolBarSeparatorLight);
    EXPECT_EQ(At(1, 10), kThemePaperColor);
}

// Each table row sets the grid's focus, passes the selected and active flags and checks two
// results of one call: the text colour it returns and the fill left on the sheet.
TEST_F(CarbonControlsTest, GridItemsSitOnThePlainFacesAndTheColourThemeOnTheBarColours)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIGridCtrl grid;
    // Bar colours are switched on so that the first row can tell the button face from the bar face
    // such a grid might be expected to use.
    grid.SetControlBarColors(TRUE);
    const CRect cell(0, 0, 80, 20);
    const struct
    {
        BOOL bFocused, bSelected, bActive;
        COLORREF fill, text;
    } items[] = {
        {FALSE, TRUE, FALSE, g.buttonFaceColor, g.buttonTextColor},  // not the bar face, even on bar-look grids
        {TRUE, TRUE, FALSE, g.highlightColor, g.highlightTextColor},
        {TRUE, TRUE, TRUE, g.windowColor, kNoColor},
        {FALSE, FALSE, FALSE, kThemePaperColor, kNoColor},
    };
    for (const auto& item : items)
    {
        // The last row expects bare paper, because an unselected item paints nothing. A fill left
        // from the row before would break that check.
        dib.Fill(kThemePaper);
        grid.SetFocused(item.bFocused);
        EXPECT_EQ(pTheme->OnFillGridItem(&grid, &dc, cell, item.bSelected, item.bActive), item.text);
        EXPECT_EQ(At(40, 10), item.fill) << item.bFocused << item.bSelected << item.bActive;
    }
    // Set explicitly so that the selection checks below do not depend on how the last row of the
    // table left the grid.
    grid.SetFocused(FALSE);
    // The answer and the fill are different things here: the call returns the highlight border
    // colour while the middle of the cell is painted with the button face.
    EXPECT_EQ(pTheme->OnFillGridSelectionBackground(&grid, &dc, cell, TRUE, FALSE), pTheme->m_clrHighlightBorder);
    EXPECT_EQ(At(40, 10), g.buttonFaceColor);
    EXPECT_EQ(pTheme->OnFillGridSelectionBackground(&grid, &dc, cell, FALSE, FALSE), kNoColor);

    CZUVIGridColors colors;
    EXPECT_TRUE(pTheme->OnSetGridColorTheme(&grid, colors));
    EXPECT_EQ(colors.m_OddColors.m_clrBackground, g.barFaceColor);
    EXPECT_EQ(colors.m_HeaderColors.m_clrText, g.barTextColor);
    EXPECT_EQ(colors.m_EvenColors.m_clrBackground, pTheme->m_clrToolBarGradientDark);
    // Even rows are given a background but no second colour to blend it with.
    EXPECT_EQ(colors.m_EvenColors.m_clrGradient, kNoColor);
    EXPECT_EQ(colors.m_SelColors.m_clrBackground, pTheme->m_clrHighlightGradientLight);
    EXPECT_EQ(colors.m_SelColors.m_clrBorder, pTheme->m_clrHighlightDnGradientDark);
    EXPECT_EQ(colors.m_HeaderSelColors.m_clrBorder, pTheme->m_clrPressedButtonBorder);
    EXPECT_EQ(colors.m_clrVertLine, g.barShadowColor);
    // the selection text must stand out from its light fill
    EXPECT_GT(std::abs(int(GetGValue(colors.m_SelColors.m_clrText)) - GetGValue(colors.m_SelColors.m_clrBackground)),
              60);

    CZUVIGridColorSet set;
    pTheme->OnFillGridColorSet(&grid, set, kNoColor);
    EXPECT_EQ(set.m_clrBackground, g.barFaceColor);
    // The expected cell colour is worked out from the live bar face with the library's own helper,
    // so the check follows whatever scheme the theme has set.
    EXPECT_EQ(set.m_clrCell, CZUVIDrawManager::ColorMakeDarker(g.barFaceColor, 0.1));
    EXPECT_EQ(set.m_clrFrame, g.barLightColor);
    EXPECT_EQ(set.m_clrSelection2, g.highlightColor);
}

// The first half asks for text colours with flags set by hand on a button that has no window. The
// second half needs a real edit control, because the browse button's text colour changes when that
// control is disabled.
TEST_F(CarbonControlsTest, StateAndBrowseButtonTextsReadOnTheirFaces)
{
    // Being highlighted and being pressed give the same text. Disabled wins over highlighted, but
    // the pair together gives the system's grey text and not the toolbar's disabled colour.
    const struct
    {
        BOOL bDisabled, bHighlighted, bPressed;
        COLORREF text;
    } states[] = {
        {FALSE, FALSE, FALSE, pTheme->m_clrToolBarBtnText},
        {FALSE, TRUE, FALSE, pTheme->m_clrToolBarBtnTextHighlighted},
        {FALSE, FALSE, TRUE, pTheme->m_clrToolBarBtnTextHighlighted},
        {TRUE, FALSE, FALSE, pTheme->m_clrToolBarBtnTextDisabled},
        {TRUE, TRUE, FALSE, ZUVIGlobalData.grayTextColor},
    };
    for (const auto& state : states)
    {
        // A new button for each row keeps the flags of one state from leaking into the next.
        CZUVIStateButton button;
        button.m_bDisabled = state.bDisabled;
        button.m_bHighlighted = state.bHighlighted;
        button.m_bPressed = state.bPressed;
        EXPECT_EQ(pTheme->GetStateButtonTextColor(&button), state.text)
            << state.bDisabled << state.bHighlighted << state.bPressed;
    }

    // a new control follows the theme when the library says so
    const int nFollow = ZUVIGlobalData.controlsFollowTheme;
    // The flag must be set before the edit is constructed, since the assertion on its style runs
    // after the old value is back.
    ZUVIGlobalData.controlsFollowTheme = TRUE;
    CZUVIEdit edit;
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // would otherwise pass the changed global on to later tests.
    ZUVIGlobalData.controlsFollowTheme = nFollow;
    ASSERT_TRUE(edit.IsVisualManagerStyle());
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 200, 62), &frame, 300));
    const CRect button(0, 0, 20, 20);
    // The text colour comes back through this variable. It starts as no colour, so the comparison
    // below can succeed only if the call has written it.
    COLORREF text = kNoColor;
    EXPECT_TRUE(pTheme->OnDrawBrowseButton(&dc, button, &edit, 0, text));
    EXPECT_EQ(text, ZUVIGlobalData.barDarkShadowColor);
    // The button covers 20 x 20 = 400 pixels. Fewer than 400 of them still being paper shows that
    // something was painted.
    EXPECT_NE(CountColor(dib, kThemePaperColor, button), button.Width() * button.Height()) << "the face is drawn";
    edit.EnableWindow(FALSE);
    EXPECT_TRUE(pTheme->OnDrawBrowseButton(&dc, button, &edit, 0, text));
    EXPECT_EQ(text, pTheme->m_clrRibbonPanelBtnTextDisabled);
    // The child window is closed while its parent frame still exists and before the local object
    // goes out of scope.
    edit.DestroyWindow();
}

// Both gauges get a radial face from the dialog face to a lighter one; without a dialog colour in
// the document the face is the one dialogs are painted with.
TEST_F(CarbonControlsTest, GaugeFacesRunFromTheDialogFaceToALighterOne)
{
    // The fallback face is read from the brush itself, since the first pass of the loop removes
    // the dialog colour it could otherwise be compared with.
    LOGBRUSH brush{};
    ASSERT_TRUE(pTheme->m_brDlgBackground.GetLogBrush(&brush));
    // The loop overwrites this member of the live theme, so its own value is kept to be put back
    // at the end.
    const COLORREF own = pTheme->m_clrDlgBackground;
    for (COLORREF dialog : {kNoColor, RGB(90, 91, 94)})
    {
        pTheme->m_clrDlgBackground = dialog;
        // On the first pass dialog is no colour, so the brush's colour is expected. On the second
        // pass RGB(90, 91, 94) is expected as it stands.
        const COLORREF face = dialog == kNoColor ? brush.lbColor : dialog;
        // Both colour sets are made anew on each pass, so the second cannot succeed on values left
        // by the first.
        CZUVICircularGaugeColors circular;
        CZUVILinearGaugeColors linear;
        pTheme->GetCircularGaugeColors(circular);
        pTheme->GetLinearGaugeColors(linear);
        for (const CZUVIBrush* pFill : {&circular.m_brFill, &linear.m_brFill})
        {
            EXPECT_EQ(pFill->GetGradientType(), 3);
            EXPECT_EQ(COLORREF(pFill->GetColor()), face);
            EXPECT_EQ(COLORREF(pFill->GetGradientColor()), CZUVIDrawManager::ColorMakeLighter(face, 0.5));
        }
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so a mismatch there still
    // lets this line run.
    pTheme->m_clrDlgBackground = own;
}

// Both fills are checked by sampling a few points of one row. The commands list also returns the
// text colour that belongs to the fill it has just drawn.
TEST_F(CarbonControlsTest, CommandsListAndSpinHalvesTakeTheCarbonFills)
{
    const CRect row(0, 0, 80, 20);
    EXPECT_EQ(pTheme->OnFillCommandsListBackground(&dc, row, FALSE), ZUVIGlobalData.windowTextColor);
    // The image column is a gradient, so its first pixel is compared with a tolerance of 6. Column
    // 78 lies beyond it on the plain window colour and is compared exactly.
    EXPECT_TRUE(ColorNear(At(0, 10), pTheme->m_clrToolBarGradientLight, 6)) << "the image column";
    EXPECT_EQ(At(78, 10), ZUVIGlobalData.windowColor);

    // The selected row is drawn over the plain one. It has a border at column 0 and a vertical
    // gradient, light near the top at row 1 and dark near the bottom at row 18.
    const COLORREF selectedText = pTheme->OnFillCommandsListBackground(&dc, row, TRUE);
    EXPECT_EQ(At(0, 10), pTheme->m_clrPressedButtonBorder);
    EXPECT_TRUE(ColorNear(At(40, 18), pTheme->m_clrHighlightGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(40, 1), pTheme->m_clrHighlightGradientLight, 8));
    EXPECT_EQ(selectedText, pTheme->m_clrMenuTextHighlighted) << "the text of a highlighted menu item";

    pTheme->OnFillSpinButton(&dc, nullptr, row, FALSE);
    EXPECT_EQ(At(40, 10), pTheme->m_clrComboBtnStart);
    EXPECT_EQ(At(0, 10), ZUVIGlobalData.barHighlightColor);
    // With the last flag set the middle of the same rectangle changes from the combo button colour
    // to the button face.
    pTheme->OnFillSpinButton(&dc, nullptr, row, TRUE);
    EXPECT_EQ(At(40, 10), ZUVIGlobalData.buttonFaceColor);
}

TEST_F(CarbonControlsTest, MenuItemAndNavigationAnswersFollowTheirFlags)
{
    CWnd* pWnd = &frame;
    // The flag alone gives 1. With the flag off, a rectangle that is not empty or a window gives
    // 0, and 3 is the answer when none of the three is there.
    EXPECT_EQ(pTheme->IsMenuItemDrawnHighlighted(nullptr, CRect(), nullptr, TRUE), 1);
    EXPECT_EQ(pTheme->IsMenuItemDrawnHighlighted(nullptr, CRect(0, 0, 5, 5), nullptr, FALSE), 0);
    EXPECT_EQ(pTheme->IsMenuItemDrawnHighlighted(nullptr, CRect(), pWnd, FALSE), 0);
    EXPECT_EQ(pTheme->IsMenuItemDrawnHighlighted(nullptr, CRect(), nullptr, FALSE), 3);
    EXPECT_EQ(pTheme->GetNavigationButtonImageIndex(TRUE, TRUE), 1);
    EXPECT_EQ(pTheme->GetNavigationButtonImageIndex(TRUE, FALSE), 0);
    EXPECT_EQ(pTheme->GetNavigationButtonImageIndex(FALSE, FALSE), 3);
    {
        // on glass the skinned indexes give way to the plain ones
        CZUVIDrawOnGlass glass(TRUE);
        // The same arguments answered 0 above and answer 5 here, and FALSE, FALSE goes from 3 to
        // 0. The inner block ends the glass object before the checks that follow it.
        EXPECT_EQ(pTheme->GetNavigationButtonImageIndex(TRUE, FALSE), 5);
        EXPECT_EQ(pTheme->GetNavigationButtonImageIndex(FALSE, FALSE), 0);
        EXPECT_EQ(pTheme->GetNavigationButtonImageIndex(TRUE, TRUE), pTheme->IsDarkTheme() ? 4 : 1);
    }

    // Clearing the flag makes the theme answer as if no style were loaded: the call that gave 3
    // now gives 0, and the navigation index becomes 5, as on glass.
    pTheme->m_bStyleLoaded = FALSE;
    EXPECT_EQ(pTheme->IsMenuItemDrawnHighlighted(nullptr, CRect(), nullptr, FALSE), 0) << "the base answer";
    EXPECT_EQ(pTheme->GetNavigationButtonImageIndex(TRUE, FALSE), 5);
    // Put back so that the rest of the fixture sees the theme loaded again. The two checks before
    // it are EXPECTs and cannot skip this line.
    pTheme->m_bStyleLoaded = TRUE;
}

// A label under the mouse reads as a ribbon button's; button-style tabs keep that colour unless only
// their separator shows, and plain tabs take the bar text when marked in any way.
TEST_F(CarbonControlsTest, TabControlLabelsFollowTheirFlags)
{
    const COLORREF ribbon = pTheme->m_clrRibbonPanelBtnText;
    const COLORREF bar = ZUVIGlobalData.barTextColor;
    // If the two colours were equal, the table below would pass whichever one the theme chose.
    ASSERT_NE(ribbon, bar);
    CZUVITabCtrl buttons, plain;
    // TCS_BUTTONS is the one style that differs between the two controls. Neither is made visible,
    // because the test asks for colours and draws nothing.
    ASSERT_TRUE(buttons.Create(WS_CHILD | TCS_BUTTONS, CRect(0, 0, 200, 30), &frame, 401));
    ASSERT_TRUE(plain.Create(WS_CHILD, CRect(0, 40, 200, 70), &frame, 402));
    // The second row of each kind shows the difference best: selected and hot together stay ribbon
    // coloured on button tabs but give the bar text on plain ones.
    const struct
    {
        CZUVITabCtrl* pTabs;
        BOOL bSelected, bHot, bPressed, bSeparator;
        COLORREF expected;
    } cases[] = {
        {&buttons, FALSE, TRUE, FALSE, FALSE, ribbon}, {&buttons, TRUE, TRUE, FALSE, FALSE, ribbon},
        {&buttons, FALSE, FALSE, TRUE, FALSE, ribbon}, {&buttons, FALSE, FALSE, FALSE, TRUE, bar},
        {&plain, FALSE, TRUE, FALSE, FALSE, ribbon},   {&plain, TRUE, TRUE, FALSE, FALSE, bar},
        {&plain, FALSE, FALSE, TRUE, FALSE, bar},      {&plain, FALSE, FALSE, FALSE, TRUE, bar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pTheme->GetTabCtrlTextColor(c.pTabs, c.bSelected, c.bHot, c.bPressed, c.bSeparator), c.expected)
            << (c.pTabs == &buttons ? "buttons " : "plain ") << c.bSelected << c.bHot << c.bPressed << c.bSeparator;
    buttons.DestroyWindow();
    plain.DestroyWindow();
}

// Close rightmost, each button the size of its background skin, reaching two pixels into the edge.
TEST_F(CarbonControlsTest, CaptionButtonsAreLaidOutAtTheSizeOfTheirSkins)
{
    CZUVIVisualManager::CaptionButtonList buttons;
    // The order of this list is the order of the indexes below: 0 is close, 1 is maximize and 2 is
    // minimize, laid out from right to left.
    for (UINT nHit : {UINT(CZUVICaptionButton::HitClose), UINT(CZUVICaptionButton::HitFrameMaximize),
                      UINT(CZUVICaptionButton::HitFrameMinimize)})
        buttons.push_back(std::make_unique<CZUVIFrameCaptionButton>(nHit));
    const int nBorder = ZUVIGlobalUtils.CalcFrameBorderSize(&frame).cy;
    // The top is passed as nBorder + 5 while the buttons are expected at 5, so the layout takes
    // the frame's border height off whatever it is on this system.
    ASSERT_TRUE(pTheme->OnLayoutNcSysButtons(&frame, buttons, nBorder + 5, 300));
    // The sizes are read from the loaded skins, so the expected rectangles hold for any artwork.
    const CSize close = pTheme->m_ctrlSysBtnBackClose[0].GetParams().m_rectImage.Size();
    const CSize other = pTheme->m_rndSysBtnBack[0].GetParams().m_rectImage.Size();
    // A skin without width would give empty rectangles that could match the sums below without
    // proving a layout.
    ASSERT_GT(close.cx, 0);
    ASSERT_GT(other.cx, 0);
    // For example, a close skin 40 wide would span 262 to 302, and a maximize skin 30 wide would
    // follow it from 232 to 262 with no gap.
    EXPECT_EQ(buttons[0]->GetRect(), CRect(302 - close.cx, 5, 302, 5 + close.cy));
    EXPECT_EQ(buttons[1]->GetRect(), CRect(302 - close.cx - other.cx, 5, 302 - close.cx, 5 + other.cy));
    EXPECT_EQ(buttons[2]->GetRect().right, buttons[1]->GetRect().left);

    // Without a frame the layout is refused, even though the list still holds its buttons.
    EXPECT_FALSE(pTheme->OnLayoutNcSysButtons(nullptr, buttons, 0, 300));
}
}  // namespace carboncontrols
