// The Office XP theme drawing on a real device context: toolbar buttons in every state, grippers,
// separators, menus and their image column, the menu shadow beside the button it drops from, popup
// windows, caption and tab buttons, spin buttons, combo items and the grid's select-all marker. Each
// fixture also checks that the device context is left as it was found.

#include "tests/uilib/themes/DisabledListItemSupport.h"
#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <gtest/gtest.h>

namespace
{
using Button = CZUVIToolbarButton;
using Paper = xptest::XPPaperTest<120, 90>;

// One row of the button table. The state is passed to the drawing calls, while the style is stored
// in the button, so the two can be combined freely.
struct ButtonCase
{
    const char* name;
    int state;  // 0 normal, 1 pressed, 2 hot
    UINT style;
    // A pointer to the theme's field instead of a colour, because the table is built before any
    // theme exists whose value could be read.
    COLORREF CZUVIVisualManagerXP::*fill;  // null: no fill
    bool fillsUpToTheFrame;
};

// Checked buttons are tinted up to their frame, unchecked ones one pixel inside it.
const ButtonCase kButtonCases[] = {
    {"normal", 0, 0, nullptr, false},
    {"hot", 2, 0, &CZUVIVisualManagerXP::m_clrHighlight, false},
    {"pressed", 1, Button::StatePressed, &CZUVIVisualManagerXP::m_clrHighlightDn, false},
    {"checked", 1, Button::StateChecked, &CZUVIVisualManagerXP::m_clrHighlightChecked, true},
    {"hot and checked", 2, Button::StateChecked, &CZUVIVisualManagerXP::m_clrHighlightDn, true},
};

// Adds nothing to the paper fixture; it gives the button tests a suite name of their own.
class XPButtonTest : public Paper
{
};

TEST_F(XPButtonTest, EveryStateHasItsTintAndTheHighlightFrame)
{
    const CRect rect(10, 10, 50, 40);
    for (const ButtonCase& c : kButtonCases)
    {
        SCOPED_TRACE(c.name);
        // Fresh paper for each case, as the normal state expects that nothing is painted and would
        // otherwise find the tint of an earlier case.
        dib.Fill(kThemePaper);
        Button button;
        button.m_nStyle = c.style;
        theme.OnFillButtonInterior(&dc, &button, rect, c.state);
        const COLORREF fill = c.fill != nullptr ? theme.*c.fill : kThemePaperColor;
        EXPECT_EQ(At(30, 25), fill);
        // The left edge has to be read before the border is drawn, since the frame then covers
        // that column and hides whether the fill reached it.
        EXPECT_EQ(At(rect.left, 25), c.fillsUpToTheFrame ? fill : kThemePaperColor);
        theme.OnDrawButtonBorder(&dc, &button, rect, c.state);
        EXPECT_EQ(At(rect.left, 25), c.fill != nullptr ? theme.m_clrHighlightBorder : kThemePaperColor);
        EXPECT_EQ(At(rect.right - 1, rect.bottom - 1),
                  c.fill != nullptr ? theme.m_clrHighlightBorder : kThemePaperColor);
        // CRect excludes its right side, so this is the first column outside the button and must
        // stay paper.
        EXPECT_EQ(At(rect.right, 25), kThemePaperColor);
    }
}

// Weighted brightness from 0 to 255 in integers; the weights add up to 1000. RGB(200, 196, 188)
// gives 196284 / 1000 = 196. The tests below ask for a difference of at least 100 between text and
// tint.
int Luma(COLORREF clr)
{
    return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000;
}

// A hot button that is held down or checked writes its text in a colour that reads on its tint.
TEST_F(XPButtonTest, TheTextOfAHotButtonReadsOnItsTint)
{
    const CRect rect(10, 10, 50, 40);
    for (const ButtonCase& c : kButtonCases)
    {
        if (c.state != 2)
            continue;
        SCOPED_TRACE(c.name);
        Button button;
        button.m_nStyle = c.style;
        // No new paper is needed here, because hot buttons fill their interior and so replace the
        // sampled pixel.
        theme.OnFillButtonInterior(&dc, &button, rect, c.state);
        EXPECT_GE(std::abs(Luma(theme.GetToolbarButtonTextColor(&button, c.state)) - Luma(At(30, 25))), 100);
    }
    // A hot button that is also held down is not in the table, whose pressed row uses state 1, so
    // this combination is checked separately.
    Button held;
    held.m_nStyle = Button::StatePressed;
    theme.OnFillButtonInterior(&dc, &held, rect, 2);
    EXPECT_GE(std::abs(Luma(theme.GetToolbarButtonTextColor(&held, 2)) - Luma(At(30, 25))), 100) << "held down";
}

TEST_F(XPButtonTest, AHighlightedDisabledMenuItemKeepsTheMenuBackgroundInsideTheFrame)
{
    const CRect rect(10, 10, 100, 30);
    for (const bool disabled : {false, true})
    {
        SCOPED_TRACE(disabled ? "disabled" : "enabled");
        dib.Fill(kThemePaper);
        Button item;
        item.m_nStyle = disabled ? Button::StateDisabled : 0;
        // The call returns the text colour through this argument. Starting from kNoColor makes a
        // missing assignment show up as a mismatch.
        COLORREF clrText = kNoColor;
        theme.OnHighlightMenuItem(&dc, &item, rect, clrText);
        EXPECT_EQ(At(rect.left, 20), kThemePaperColor) << "narrowed by a pixel at the left";
        EXPECT_EQ(At(rect.left + 1, 20), theme.m_clrHighlightBorder);
        // A disabled item still gets the frame, but its inside stays the menu background and its
        // text is the system grey instead of a contrast colour.
        EXPECT_EQ(At(50, 20), disabled ? theme.m_clrMenuBkgnd : theme.m_clrHighlight);
        EXPECT_EQ(clrText,
                  disabled ? ZUVIGlobalData.grayTextColor : CZUVIDrawManager::GetContrastColor(theme.m_clrHighlight));
    }
}

TEST_F(XPButtonTest, TheGripperShowsDotsOnEveryOtherRowOfItsCentreStrip)
{
    const CRect rect(20, 10, 30, 70);
    theme.OnDrawBarGripper(&dc, rect, TRUE, nullptr);
    // The centre of 20 to 30 is 25. Columns 23 and 27 must stay paper, and the dots are looked for
    // at 24 and 25.
    const int c = rect.CenterPoint().x;
    EXPECT_EQ(At(c - 2, 40), kThemePaperColor);
    EXPECT_EQ(At(c + 2, 40), kThemePaperColor);
    EXPECT_EQ(At(c, rect.top + 4), kThemePaperColor) << "5 pixels free at the top";
    // clear rows show the gripper colour, set rows the bar background
    const COLORREF first = At(c, 20);
    const COLORREF second = At(c, 21);
    EXPECT_NE(first, second);
    // Either colour may come first, so the test does not depend on where the pattern starts. What
    // it requires is that neighbouring rows differ and, with the next check, that the pattern
    // repeats after two rows.
    EXPECT_TRUE((first == theme.m_clrGripper && second == theme.m_clrBarBkgnd) ||
                (first == theme.m_clrBarBkgnd && second == theme.m_clrGripper));
    EXPECT_EQ(At(c, 22), first);
    EXPECT_EQ(At(c - 1, 21), second);
}

TEST_F(XPButtonTest, AVerticalSeparatorIsOneLineAtTheMiddle)
{
    // The middle of 40 and 48 is 44, so the columns on both sides of it must stay paper.
    theme.OnDrawSeparator(&dc, nullptr, CRect(40, 10, 48, 60), TRUE);
    EXPECT_EQ(At(44, 30), theme.m_clrSeparator);
    EXPECT_EQ(At(43, 30), kThemePaperColor);
    EXPECT_EQ(At(45, 30), kThemePaperColor);
    EXPECT_EQ(At(44, 59), kThemePaperColor) << "ends a pixel before the bottom";
}

class XPMenuTest : public Paper
{
};

TEST_F(XPMenuTest, TheBorderIsDarkOutsideLightInsideWithTheColumnColourOnTheLeft)
{
    // The frame is two rings deep: columns 0 and 99 belong to the outer one, columns 1 and 98 to
    // the inner one. The inner left side differs from the other sides by taking the bar
    // background.
    theme.OnDrawMenuBorder(&dc, nullptr, CRect(0, 0, 100, 80));
    EXPECT_EQ(At(0, 40), theme.m_clrMenuBorder);
    EXPECT_EQ(At(99, 40), theme.m_clrMenuBorder);
    EXPECT_EQ(At(50, 1), theme.m_clrMenuBkgnd);
    EXPECT_EQ(At(98, 40), theme.m_clrMenuBkgnd);
    EXPECT_EQ(At(1, 40), theme.m_clrBarBkgnd);
    EXPECT_EQ(At(50, 40), kThemePaperColor);
}

TEST_F(XPMenuTest, TheImageColumnIsTheImageWidthPlusEightPixels)
{
    // The expected width comes from the scaled image size and the theme's margin, not from the
    // width of the rectangle passed in. The column begins at 9, so its last pixel is at 9 + width
    // - 1.
    const int width = CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * theme.GetMenuImageMargin() + 2;
    theme.OnFillMenuImageMargin(&dc, CRect(10, 0, 40, 60));
    EXPECT_EQ(At(8, 30), kThemePaperColor);
    EXPECT_EQ(At(9, 30), theme.m_clrMenuImageMargin) << "starts one pixel left";
    EXPECT_EQ(At(9 + width - 1, 30), theme.m_clrMenuImageMargin);
    EXPECT_EQ(At(9 + width, 30), kThemePaperColor);
    // The fixed figure of eight pixels is compared at scale 1 alone; at other scales the formula
    // above is what counts.
    if (ZUVIGlobalData.GetUiScale() == 1.0)
    {
        EXPECT_EQ(width, CZUVIToolBar::GetScaledMenuImageSize().cx + 8);
    }
}

TEST_F(XPMenuTest, OnlyMinimizeRestoreAndCloseAreDrawnOnTheMenuBar)
{
    const CRect rect(10, 10, 30, 30);
    theme.OnDrawMenuSystemButton(&dc, rect, SC_MAXIMIZE, 0, TRUE);
    // Counting paper over the whole sheet proves that the maximize command painted nothing
    // anywhere. The close button can then be drawn on the same sheet without a refill.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), dib.Width() * dib.Height());
    theme.OnDrawMenuSystemButton(&dc, rect, SC_CLOSE, Button::StatePressed, TRUE);
    EXPECT_EQ(At(11, 11), theme.m_clrHighlightDn);
    EXPECT_EQ(At(10, 20), theme.m_clrHighlightBorder);
}

TEST_F(XPMenuTest, TheShadowNeverCoversTheExcludedButton)
{
    // The three colour bytes are equal, so the value is the same grey, RGB(200, 200, 200), in
    // either byte order. The paper is plain here so that a whole area can be counted by colour.
    dib.Fill(0x00C8C8C8);
    const CRect menu(10, 10, 60, 60);
    // Overlaps the last two columns of the menu and reaches past its right edge at 60, so the 4
    // pixel shadow would cross it in rows 20 to 39.
    const CRect excluded(58, 20, 70, 40);  // the button beside the menu's right edge
    // The call takes both bitmaps by name and they start empty. The second call gets a pair of its
    // own, so nothing from the first drawing can be carried over into it.
    CBitmap bottom, right;
    theme.OnDrawMenuShadow(&dc, menu, excluded, 4, 100, 50, bottom, right, FALSE);
    EXPECT_EQ(CountColor(dib, RGB(200, 200, 200), excluded), excluded.Width() * excluded.Height());
    EXPECT_NE(At(61, 50), RGB(200, 200, 200)) << "the shadow is drawn below the button";
    CBitmap bottom2, right2;
    // An empty rectangle excludes nothing. The same sheet can be used again, because the count
    // above has shown that (61, 30), inside the excluded area, was still plain grey.
    theme.OnDrawMenuShadow(&dc, menu, CRect(0, 0, 0, 0), 4, 100, 50, bottom2, right2, FALSE);
    EXPECT_NE(At(61, 30), RGB(200, 200, 200)) << "with nothing excluded the shadow goes straight on";
}

TEST_F(XPMenuTest, PopupWindowsHaveTheMenuFrameAndTint)
{
    const CRect rect(5, 5, 80, 60);
    // The background goes first, so that the frame is drawn over it and stays visible at the edge.
    theme.OnFillPopupWindowBackground(&dc, rect);
    theme.OnDrawPopupWindowBorder(&dc, rect);
    EXPECT_EQ(At(5, 30), theme.m_clrMenuBorder);
    EXPECT_EQ(At(6, 30), theme.m_clrMenuBkgnd);
    EXPECT_EQ(At(40, 30), theme.m_clrMenuBkgnd);
}

class XPControlTest : public Paper
{
};

TEST_F(XPControlTest, AHotCaptionButtonIsTintedAndFramedDark)
{
    CZUVIDockingBarScrollButton button(CZUVICaptionButton::HitClose);
    const CRect rect(20, 20, 40, 38);
    button.SetRect(rect);
    // Set directly on the button, as no mouse takes part in the test; this is the state that must
    // give the hot tint.
    button.m_bFocused = TRUE;
    theme.OnDrawCaptionButton(&dc, &button, FALSE, TRUE, FALSE, FALSE, CZUVIMenuGlyphSet::Close);
    EXPECT_EQ(At(21, 21), theme.m_clrHighlight);
    // Caption buttons are framed in the dark shadow colour, unlike toolbar buttons, which use the
    // highlight border.
    EXPECT_EQ(At(20, 30), ZUVIGlobalData.barDarkShadowColor);
    // The focused flag stays set, so the second drawing shows that pressed wins over hot.
    button.m_bPushed = TRUE;
    theme.OnDrawCaptionButton(&dc, &button, FALSE, TRUE, FALSE, FALSE, CZUVIMenuGlyphSet::Close);
    EXPECT_EQ(At(21, 21), theme.m_clrHighlightDn);
}

TEST_F(XPControlTest, SpinHalvesByStateFlags)
{
    // A null member pointer means that the half is expected to be idle. The flags are bits: 1 and
    // 2 press the first and second half, 8 makes the second half hot, and 3 is both pressed bits
    // at once.
    struct Case
    {
        const char* name;
        int flags;
        COLORREF CZUVIVisualManagerXP::*upper;
        COLORREF CZUVIVisualManagerXP::*lower;
    };
    // both pressed bits together mark neither half
    const Case cases[] = {
        {"first pressed", 1, &CZUVIVisualManagerXP::m_clrHighlightDn, nullptr},
        {"second pressed", 2, nullptr, &CZUVIVisualManagerXP::m_clrHighlightDn},
        {"both pressed bits", 3, nullptr, nullptr},
        {"second hot", 8, nullptr, &CZUVIVisualManagerXP::m_clrHighlight},
    };
    const CRect rect(30, 10, 50, 50);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The sheet is not refilled between cases. Idle halves are painted too, so a tint left by
        // the previous case is replaced.
        theme.OnDrawSpinButtons(&dc, rect, c.flags, FALSE, nullptr);
        // idle halves take the system's bar face brush
        const COLORREF face = xptest::BrushColor(ZUVIGlobalData.barFaceBrush);
        // Row 12 lies in the upper half of 10 to 49 and row 47 in the lower one; both samples are
        // close to the left edge, away from the middle.
        EXPECT_EQ(At(32, 12), c.upper != nullptr ? theme.*c.upper : face);
        EXPECT_EQ(At(32, 47), c.lower != nullptr ? theme.*c.lower : face);
    }
}

TEST_F(XPControlTest, ComboItemsBySelectionAndFocus)
{
    struct Case
    {
        const char* name;
        BOOL focused, selected;
        COLORREF CZUVIVisualManagerXP::*fill;
    };
    // Selection and focus together take the pressed tint, selection alone the checked one and
    // focus alone the hot one. The frame and the text colour are the same for these three.
    const Case cases[] = {
        {"selected and focused", TRUE, TRUE, &CZUVIVisualManagerXP::m_clrHighlightDn},
        {"selected", FALSE, TRUE, &CZUVIVisualManagerXP::m_clrHighlightChecked},
        {"focused", TRUE, FALSE, &CZUVIVisualManagerXP::m_clrHighlight},
    };
    const CRect rect(10, 10, 110, 30);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(theme.OnFillComboBoxItem(&dc, nullptr, 0, rect, c.focused, c.selected),
                  ZUVIGlobalData.buttonTextColor);
        EXPECT_EQ(At(60, 20), theme.*c.fill);
        EXPECT_EQ(At(10, 20), theme.m_clrHighlightBorder);
    }
    // A plain item must fill its whole rectangle with the window colour: the pixel checked next
    // still carries the frame of the last case until this call paints over it.
    EXPECT_EQ(theme.OnFillComboBoxItem(&dc, nullptr, 0, rect, FALSE, FALSE), ZUVIGlobalData.windowTextColor);
    EXPECT_EQ(At(10, 20), ZUVIGlobalData.windowColor);
}

TEST_F(XPControlTest, TheSelectAllMarkerPaintsOnlyTheLowerRightTriangle)
{
    // In a square from 10 to 50 the diagonal runs where x + y = 60. Point (45, 45) is on the lower
    // right side, (15, 15) on the upper left, and (45, 15) exactly on the line, where paint is
    // still expected.
    const CRect rect(10, 10, 50, 50);
    theme.OnDrawGridSelectAllMarkerEx(nullptr, &dc, rect, 0, FALSE);
    EXPECT_EQ(At(45, 45), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(At(15, 15), kThemePaperColor);
    EXPECT_EQ(At(45, 15), ZUVIGlobalData.barShadowColor);
    theme.OnDrawGridSelectAllMarkerEx(nullptr, &dc, rect, 0, TRUE);
    EXPECT_EQ(At(45, 45), theme.m_clrHighlightDn);
    EXPECT_EQ(At(15, 15), kThemePaperColor);
}

TEST_F(XPControlTest, TabControlTabsAndTabButtons)
{
    // The four flags at the end are, in order, selected, under the mouse, pushed and separator.
    // Each button gets a rectangle of its own, so the drawings do not overlap and the sheet needs
    // no refill.
    theme.OnDrawTabCtrlTab(&dc, nullptr, CRect(10, 10, 50, 30), 0, FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(At(30, 20), theme.m_clrHighlight);
    EXPECT_EQ(At(10, 20), theme.m_clrHighlightBorder);
    theme.OnDrawTabCtrlTab(&dc, nullptr, CRect(10, 70, 50, 88), 1, FALSE, TRUE, TRUE, FALSE);
    EXPECT_EQ(At(30, 79), theme.m_clrHighlightDn) << "a pushed button under the mouse";
    EXPECT_EQ(At(10, 79), theme.m_clrHighlightBorder);
    theme.OnDrawTabCtrlTab(&dc, nullptr, CRect(60, 70, 100, 88), 2, TRUE, FALSE, TRUE, FALSE);
    EXPECT_EQ(At(80, 79), theme.m_clrHighlight) << "a selected button keeps the light fill when pushed";
    theme.OnDrawTabCtrlTab(&dc, nullptr, CRect(60, 10, 100, 30), 3, FALSE, FALSE, FALSE, TRUE);
    EXPECT_EQ(At(99, 20), ZUVIGlobalData.barDarkShadowColor) << "a separator at the right edge";
    EXPECT_EQ(At(80, 20), kThemePaperColor);
    theme.OnDrawTabButtonGlyph(&dc, CRect(10, 50, 26, 66), CZUVIMenuGlyphSet::Close, TRUE, TRUE);
    EXPECT_EQ(At(11, 51), theme.m_clrHighlightDn);
    EXPECT_EQ(At(10, 58), theme.m_clrHighlightBorder);
}

TEST_F(XPControlTest, HighContrastHotItemsTakeTheSystemHighlight)
{
    xptest::ScopedScheme highContrast(xptest::kClassic, 32, TRUE);
    // The fixture's theme existed before high contrast was forced, so it still holds the earlier
    // colours. Without this refresh the checks would compare those with the new system colours.
    theme.OnUpdateSystemColors();
    Button button;
    const CRect rect(10, 10, 50, 40);
    theme.OnFillButtonInterior(&dc, &button, rect, 2);
    EXPECT_EQ(At(30, 25), ZUVIGlobalData.highlightColor);
    // the frame is the base's in high contrast
    dib.Fill(kThemePaper);
    theme.OnDrawButtonBorder(&dc, &button, rect, 2);
    EXPECT_EQ(At(rect.left, 25), ZUVIGlobalData.barDarkShadowColor);
}

TEST_F(XPControlTest, FlatEditBoxesAreFramedInTheHighlightBorderOnlyWhileHot)
{
    const CRect rect(10, 10, 80, 30);
    {
        // The flat look is a static member shared by edit box buttons, so the change is tied to
        // this block and undone at its end, before the framed look is set.
        CZUVIScopedValue<BOOL> flat(CZUVIToolbarEditBoxButton::m_bFlatLook, TRUE);
        theme.OnDrawEditBorder(&dc, rect, FALSE, FALSE, nullptr);
        EXPECT_EQ(At(10, 20), kThemePaperColor) << "not hot: no frame";
        theme.OnDrawEditBorder(&dc, rect, FALSE, TRUE, nullptr);
        EXPECT_EQ(At(10, 20), theme.m_clrHighlightBorder);
        EXPECT_EQ(At(79, 29), theme.m_clrHighlightBorder);
        EXPECT_EQ(At(11, 20), kThemePaperColor) << "one pixel wide";
    }
    // Framed edit boxes keep the base theme's sunken edge.
    CZUVIScopedValue<BOOL> framed(CZUVIToolbarEditBoxButton::m_bFlatLook, FALSE);
    // As large as the fixture's sheet, so the same coordinates can be compared between the base
    // theme's drawing and this theme's.
    DibDC baseSheet(120, 90);
    baseSheet.Fill(kThemePaper);
    CZUVIVisualManager base(TRUE);
    base.OnDrawEditBorder(&baseSheet.Cdc(), rect, FALSE, TRUE, nullptr);
    dib.Fill(kThemePaper);
    theme.OnDrawEditBorder(&dc, rect, FALSE, TRUE, nullptr);
    // The two outermost pixels at the upper left and lower right corners, where a sunken edge has
    // its differing sides.
    for (const CPoint point : {CPoint(10, 10), CPoint(11, 11), CPoint(79, 29), CPoint(78, 28)})
        EXPECT_EQ(At(point.x, point.y), SampleColor(baseSheet, point.x, point.y));
    // Guards the comparison above: two sheets on which nothing was drawn would match as well.
    EXPECT_NE(At(10, 10), kThemePaperColor);
}
// The calculator keypad and a progress control that does not draw in the theme's style keep the base
// theme's faces: the keypad is not a menu, and the control's marquee dots ask the theme all the same.
TEST_F(XPControlTest, TheCalculatorAndAnUnstyledProgressControlKeepTheBaseFaces)
{
    const CRect rect(10, 10, 80, 60);
    CZUVIVisualManager base(TRUE);
    DibDC baseSheet(120, 90);
    CZUVICalculator calculator;
    CZUVIProgressCtrl progress;
    progress.SetVisualManagerStyle(FALSE);
    // Runs the same drawing call on the base theme and on this one, each on fresh paper, and
    // compares one pixel in the middle. The check against paper comes first, so that two empty
    // sheets cannot pass as equal.
    const auto compare = [&](auto draw)
    {
        baseSheet.Fill(kThemePaper);
        dib.Fill(kThemePaper);
        draw(base, baseSheet.Cdc());
        draw(theme, dc);
        EXPECT_NE(SampleColor(baseSheet, 40, 30), kThemePaperColor);
        EXPECT_EQ(At(40, 30), SampleColor(baseSheet, 40, 30));
    };
    {
        SCOPED_TRACE("calculator");
        compare([&](CZUVIVisualManager& drawing, CDC& target)
                { drawing.OnFillBarBackground(&target, &calculator, rect, rect, FALSE); });
        // Reads the sheet that compare left behind: the keypad must not have taken the menu
        // background.
        EXPECT_NE(At(40, 30), theme.m_clrMenuBkgnd);
    }
    {
        SCOPED_TRACE("unstyled progress");
        compare([&](CZUVIVisualManager& drawing, CDC& target) { drawing.OnFillProgressBar(&target, &progress, rect); });
    }
    // The same control with its style flag turned on now gets the theme's own fill, which shows
    // that the flag decides between the two looks.
    progress.SetVisualManagerStyle(TRUE);
    theme.OnFillProgressBar(&dc, &progress, rect);
    EXPECT_EQ(At(40, 30), ZUVIGlobalData.barDarkShadowColor) << "styled: the theme's dark fill";
}

// A list item its list box disables is shown on the light bar face in grey, whatever its selection.
TEST_F(XPControlTest, ADisabledListItemIsLightAndGreyWhateverItsSelection)
{
    ListWithADisabledItem lists;
    // Stops the test if the list could not be set up, as the drawing calls below need its items.
    ASSERT_NO_FATAL_FAILURE(lists.Create());
    CZUVIListBox& list = lists.list;
    const CRect rect(10, 10, 100, 30);
    // Item 1 is the disabled one. It is passed with the flag before the selection set to TRUE, so
    // neither that nor the selection may bring back a tint.
    for (const BOOL bSelected : {FALSE, TRUE})
    {
        SCOPED_TRACE(bSelected ? "selected" : "not selected");
        dib.Fill(kThemePaper);
        EXPECT_EQ(theme.OnFillListBoxItem(&dc, &list, 1, rect, TRUE, bSelected), ZUVIGlobalData.grayTextColor);
        // The corner has the same colour as the middle, so a disabled item has no frame either.
        EXPECT_EQ(At(10, 10), ZUVIGlobalData.barLightColor);
        EXPECT_EQ(At(50, 20), ZUVIGlobalData.barLightColor);
    }
    dib.Fill(kThemePaper);
    // Item 0 is enabled and serves as the counterpart: with the same flags it gets the pressed
    // tint, the frame and the normal text colour.
    EXPECT_EQ(theme.OnFillListBoxItem(&dc, &list, 0, rect, TRUE, TRUE), ZUVIGlobalData.buttonTextColor);
    EXPECT_EQ(At(50, 20), theme.m_clrHighlightDn);
    EXPECT_EQ(At(10, 10), theme.m_clrHighlightBorder);
}
// A transparent spin control keeps what lies under its idle halves; an opaque one gets the bar face.
TEST_F(XPControlTest, ATransparentSpinControlLeavesItsIdleHalvesUnfilled)
{
    CWnd host;
    // The spin control is a child window and needs a parent. The host is created without
    // WS_VISIBLE, so it does not appear on the screen.
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CZUVISpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | UDS_ARROWKEYS, CRect(0, 0, 16, 40), &host, 1));
    // An area on the test sheet, unrelated to the place and size of the control's own window; the
    // control supplies its transparency setting.
    const CRect rect(30, 10, 50, 50);
    for (const BOOL bTransparent : {TRUE, FALSE})
    {
        SCOPED_TRACE(bTransparent ? "transparent" : "opaque");
        spin.SetTransparent(bTransparent);
        dib.Fill(kThemePaper);
        theme.OnFillSpinButton(&dc, &spin, rect, FALSE);
        EXPECT_EQ(At(40, 30), bTransparent ? kThemePaperColor : xptest::BrushColor(ZUVIGlobalData.barFaceBrush));
        // The outer edge follows the same rule as the inside: a transparent control leaves it
        // alone, while an opaque one gets a light edge around the face.
        EXPECT_EQ(At(30, 30), bTransparent ? kThemePaperColor : ZUVIGlobalData.barHighlightColor);
    }
    // The child window goes before its host, while both C++ objects still exist.
    spin.DestroyWindow();
    host.DestroyWindow();
}
}  // namespace
