// The Office 2013 to 2019 themes' list boxes, spin buttons, header controls, alert buttons and
// property lists on paper: items lit by state in each style, page lists in the page's colours, the
// red close button of alerts, and selected properties framed unless they are being edited.

#include "tests/uilib/themes/DisabledListItemSupport.h"
#include "tests/uilib/themes/Office2016TestSupport.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

#include <array>

#include <gtest/gtest.h>

namespace office2016controls
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using ControlPaper = OfficePaperTest<60, 40>;

// The same two reds the colour tests expect of the frame's caption close button.
constexpr COLORREF kCloseHot = RGB(232, 17, 35);
constexpr COLORREF kClosePressed = RGB(241, 112, 122);

// A list of a property sheet's pages, shown as a page.
struct PageList : CZUVIListBox
{
    // The modes are all the theme needs to see a page list, so the tests pass this object without
    // creating a window for it.
    PageList()
    {
        SetBackstageMode(TRUE);
        SetPageListMode(TRUE);
    }
};

struct ItemCase
{
    BOOL bHighlighted;
    BOOL bSelected;
};
// The expected fills below follow this order: hot and selected, hot only, selected only. The idle
// state is left out because it paints nothing and is checked separately.
constexpr ItemCase kItemStates[] = {{TRUE, TRUE}, {TRUE, FALSE}, {FALSE, TRUE}};

TEST_F(ControlPaper, ListBoxItemsAreLitByStateInEveryStyle)
{
    O13& o13 = Use<O13>(O13::LightGray);
    // Read after Use has built the style, in the order of kItemStates: hot and selected is the
    // checked colour, hot only the highlight, selected only the pressed one.
    const COLORREF o13Fills[] = {o13.m_clrHighlightChecked, o13.m_clrHighlight, o13.m_clrHighlightDn};
    for (size_t i = 0; i < std::size(kItemStates); ++i)
    {
        EXPECT_EQ(o13.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 0, 60, 20), kItemStates[i].bHighlighted,
                                        kItemStates[i].bSelected),
                  kNoColor);
        // Sampled at the very edge: the 2013 fill covers the full width, while the 2016 fills
        // below stop a pixel short of each side.
        EXPECT_EQ(At(0, 10), o13Fills[i]) << i;
    }

    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        // A global that changes with the style, so it has to be read after Use.
        const COLORREF shadow = ZUVIGlobalData.barShadowColor;
        // Black assigns the colours differently. Hot and selected is m_clrHighlight there and
        // m_clrHighlightDn in the others, selected only is the reverse, and hot only is the bar
        // shadow in place of the checked colour.
        const std::array<COLORREF, 3> fills =
            nStyle == O16::Black ? std::array{t.m_clrHighlight, shadow, t.m_clrHighlightDn}
                                 : std::array{t.m_clrHighlightDn, t.m_clrHighlightChecked, t.m_clrHighlight};
        for (size_t i = 0; i < fills.size(); ++i)
        {
            // Fresh paper for each state, so that a fill which paints nothing can't pass on the
            // colour of the state before.
            dib.Fill(kThemePaper);
            EXPECT_EQ(t.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 0, 60, 20), kItemStates[i].bHighlighted,
                                          kItemStates[i].bSelected),
                      kNoColor);
            EXPECT_EQ(At(1, 10), fills[i]) << i;
            EXPECT_EQ(At(0, 10), kThemePaperColor) << "a pixel short of each side";
            EXPECT_EQ(At(59, 10), kThemePaperColor);
        }
        dib.Fill(kThemePaper);
        t.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 0, 60, 20), FALSE, FALSE);
        EXPECT_EQ(At(30, 10), kThemePaperColor) << "an idle item is the list's";
    }
}

// An item its list has switched off shows its selection in a plain grey, not the lit colours.
TEST_F(ControlPaper, DisabledListBoxItemsShowTheirStateInGrey)
{
    // Item 0 of this list is enabled and item 1 is switched off. The theme learns that from the
    // list, so a real list is passed here where the test above passes null.
    ListWithADisabledItem lists;
    ASSERT_NO_FATAL_FAILURE(lists.Create());
    CZUVIListBox& list = lists.list;
    // Two rows with a gap of two pixels: y 10 samples the enabled row and y 30 the disabled one.
    const CRect enabledRect(0, 0, 60, 18), disabledRect(0, 20, 60, 38);

    O13& o13 = Use<O13>(O13::White);
    // Hot, selected or both make no difference to a disabled item: all three give the bar shadow.
    for (const ItemCase& c : kItemStates)
    {
        o13.OnFillListBoxItem(&dc, &list, 1, disabledRect, c.bHighlighted, c.bSelected);
        EXPECT_EQ(At(30, 30), ZUVIGlobalData.barShadowColor) << c.bHighlighted << c.bSelected;
    }
    o13.OnFillListBoxItem(&dc, &list, 0, enabledRect, FALSE, TRUE);
    EXPECT_EQ(At(30, 10), o13.m_clrHighlightDn) << "an enabled item keeps its lit colour";

    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        t.OnFillListBoxItem(&dc, &list, 1, disabledRect, TRUE, TRUE);
        // The 2016 grey comes from the control background, a tenth darker, and so follows the
        // style, while 2013 White uses the bar shadow.
        EXPECT_EQ(At(30, 30), CZUVIDrawManager::ColorMakeDarker(t.m_clrControlBack, 0.1));
        EXPECT_EQ(At(0, 30), kThemePaperColor) << "a pixel short of each side, as an enabled item";
        dib.Fill(kThemePaper);
        t.OnFillListBoxItem(&dc, &list, 1, disabledRect, FALSE, FALSE);
        EXPECT_EQ(At(30, 30), kThemePaperColor) << "at rest it is the list's";
    }
}

using TasksPaper = OfficePaperTest<200, 40>;

// The dark looks write tasks in a light dialog text: the group's task area must stay dark beneath it.
TEST_F(TasksPaper, TasksReadOnTheirGroupAreaInTheDarkStyles)
{
    CZUVITasksPane pane;
    CZUVITasksPaneGroup* pGroup = pane.AddGroup(L"File tasks");
    CZUVITasksPaneTask* pTask = pGroup->AddTask(L"Rename this file", -1, 1);
    const CRect area(0, 0, 200, 40);
    // The pane has no window and no layout runs, so the task gets its rectangle by hand. It leaves
    // a margin of 10 pixels in which the background can be sampled.
    pTask->m_rect = CRect(10, 10, 190, 30);
    for (int nStyle : {O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        t.OnFillTasksPaneBackground(&dc, area);
        // Drawn over the whole area after the background, so the sample at 2, 2 fails if either
        // call leaves something light there.
        t.OnDrawTasksSeparator(&dc, nullptr, area, FALSE);
        EXPECT_EQ(At(2, 2), t.m_clrDialogBack) << "the pane's own background";
        t.OnDrawTask(&dc, pTask, nullptr, FALSE, FALSE);
        int nReadable = 0;
        // Counts pixels far from the background in brightness. More than 20 of the 180 by 20 must
        // differ by over 120, which dark text on the dark area would not reach.
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 190; ++x)
                nReadable += std::abs(Luma(At(x, y)) - Luma(t.m_clrDialogBack)) > 120;
        EXPECT_GT(nReadable, 20) << "the task's text stands off its area";
    }
}

TEST_F(ControlPaper, PageListsTakeThePagesColoursAndHeight)
{
    // The plain list is the control: the same calls must give it no page colours and no extra
    // height.
    PageList pages;
    CZUVIListBox plain;
    O16& blue = Use<O16>(O16::Colorful);
    blue.OnFillListBoxItem(&dc, &pages, 0, CRect(0, 0, 60, 20), TRUE, FALSE);
    EXPECT_EQ(At(30, 10), blue.m_clrAccentHilite);
    blue.OnFillListBoxItem(&dc, &pages, 0, CRect(0, 20, 60, 40), FALSE, TRUE);
    // Kept to compare with the hot and selected item below: selection wins over the mouse, so both
    // must give the same colour. Otherwise it is only held to be lighter than the accent.
    const COLORREF selected = At(30, 30);
    EXPECT_NE(selected, blue.m_clrAccentHilite);
    EXPECT_GT(Luma(selected), Luma(blue.m_clrAccent)) << "a pale accent";
    blue.OnFillListBoxItem(&dc, &pages, 0, CRect(0, 20, 60, 40), TRUE, TRUE);
    EXPECT_EQ(At(30, 30), selected);
    EXPECT_EQ(blue.OnFillListBox(&dc, &pages, CRect(0, 0, 60, 40)), blue.GetBackstageTextColor());
    EXPECT_EQ(blue.GetListBoxItemTextColor(&pages, nullptr), blue.GetBackstagePageTextColor());
    EXPECT_EQ(blue.GetListBoxItemTextColor(&plain, nullptr), kNoColor);

    O16& black = Use<O16>(O16::Black);
    black.OnFillListBoxItem(&dc, &pages, 0, CRect(0, 0, 60, 20), FALSE, TRUE);
    EXPECT_EQ(At(30, 10), ZUVIGlobalData.barShadowColor);
    black.OnFillListBoxItem(&dc, &pages, 0, CRect(0, 0, 60, 20), TRUE, FALSE);
    EXPECT_GT(Luma(At(30, 10)), Luma(ZUVIGlobalData.barShadowColor)) << "hot is a lighter shadow";

    // The 20 extra units are scaled here as well, so the expectation does not depend on the DPI of
    // the display.
    EXPECT_EQ(black.GetListBoxItemExtraHeight(&pages), ZUVIGlobalUtils.ScaleForDpi(20));
    EXPECT_EQ(black.GetListBoxItemExtraHeight(&plain), 0);
    EXPECT_FALSE(black.IsListBoxSeparatorLine(&pages));
    EXPECT_TRUE(black.IsListBoxSeparatorLine(&plain));
}

TEST_F(ControlPaper, SpinHalvesAreLitByStateAndDisabledOnesStayIdle)
{
    O16& t = Use<O16>(O16::Colorful);
    // Twice as high as wide, with the halves one above the other: y 3 lies in the first and y 36
    // in the second.
    const CRect rect(0, 0, 20, 40);
    // The last row sets hot and pressed together with Disabled. Disabled must win, and both halves
    // take the bar face even though only the first was lit.
    const struct
    {
        int nState;
        COLORREF top;
        COLORREF bottom;
    } cases[] = {
        {CZUVISpinButtonCtrl::FirstHot, t.m_clrHighlight, t.m_clrControlBack},
        {CZUVISpinButtonCtrl::SecondPressed | CZUVISpinButtonCtrl::SecondHot, t.m_clrControlBack, t.m_clrHighlightDn},
        {CZUVISpinButtonCtrl::FirstHot | CZUVISpinButtonCtrl::FirstPressed | CZUVISpinButtonCtrl::Disabled,
         ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor},
    };
    for (const auto& c : cases)
    {
        dib.Fill(kThemePaper);
        EXPECT_TRUE(t.OnDrawSpinButtons(&dc, rect, c.nState, FALSE, nullptr));
        EXPECT_EQ(At(3, 3), c.top) << c.nState;
        EXPECT_EQ(At(3, 36), c.bottom) << c.nState;
    }

    O16& black = Use<O16>(O16::Black);
    // The flag is global, so it is set for this scope only. With it on and a control passed, an
    // idle vertical spin takes the combo item area and a horizontal one the disabled edit
    // background.
    CZUVIScopedValue<BOOL> follow(ZUVIGlobalData.controlsFollowTheme, TRUE);
    CZUVISpinButtonCtrl themed;
    dib.Fill(kThemePaper);
    black.OnDrawSpinButtons(&dc, rect, 0, FALSE, &themed);
    EXPECT_EQ(At(3, 3), black.m_clrComboItemArea);
    black.OnDrawSpinButtons(&dc, CRect(0, 0, 40, 20), 0, TRUE, &themed);
    EXPECT_EQ(At(3, 3), black.m_clrEditBackDisabled) << "a horizontal spin";
}

TEST_F(ControlPaper, GrayHeadersAreLitAndFramedInTheHighlight)
{
    O16& t = Use<O16>(O16::DarkGray);
    const struct
    {
        BOOL bPressed;
        BOOL bHot;
        COLORREF fill;
    } cases[] = {
        {FALSE, FALSE, ZUVIGlobalData.barFaceColor}, {FALSE, TRUE, t.m_clrHighlight}, {TRUE, TRUE, t.m_clrHighlightDn}};
    for (const auto& c : cases)
    {
        CRect rect(0, 0, 60, 20);
        t.OnDrawHeaderCtrlBorder(nullptr, &dc, rect, c.bPressed, c.bHot);
        EXPECT_EQ(At(30, 10), c.fill) << c.bPressed << c.bHot;
        // The frame is the highlight in every state, the idle one included, whose inside is the
        // bar face.
        EXPECT_EQ(At(0, 10), t.m_clrHighlight);
    }
}

// Every style, White included, lights an alert's caption button like the frame's close button.
TEST_F(ControlPaper, AlertCloseButtonIsRedWithAWhiteGlyphUnderTheMouse)
{
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::White, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        // TRUE makes this the caption button. The link further down passes FALSE, is not themed,
        // and lights in the ordinary highlight, not in red.
        CZUVIPopupWndButton close(nullptr, TRUE);
        EXPECT_TRUE(t.IsPopupWindowButtonThemed(&close));
        close.SetHighlighted(TRUE);
        const CRect rect(0, 0, 20, 20);
        EXPECT_TRUE(t.OnErasePopupWindowButton(&dc, rect, &close));
        EXPECT_EQ(At(1, 1), kCloseHot);
        // The fill is red, so white pixels can only come from the glyph. A count is used because
        // its exact shape is not fixed here.
        int nWhite = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                nWhite += At(x, y) == RGB(255, 255, 255);
        EXPECT_GT(nWhite, 4) << "the close glyph";
        t.OnDrawPopupWindowButtonBorder(&dc, rect, &close);
        EXPECT_EQ(At(0, 0), kCloseHot) << "no frame over the hot button";

        // The button is still highlighted, so this also shows that pushed wins over hot.
        close.SetPushed(TRUE);
        t.OnErasePopupWindowButton(&dc, rect, &close);
        EXPECT_EQ(At(1, 1), kClosePressed);

        CZUVIPopupWndButton link(nullptr, FALSE);
        EXPECT_FALSE(t.IsPopupWindowButtonThemed(&link));
        link.SetHighlighted(TRUE);
        // Drawn to the right of the close button, so the sample at 31, 1 can't pick up its red.
        t.OnErasePopupWindowButton(&dc, CRect(30, 0, 50, 20), &link);
        EXPECT_EQ(At(31, 1), t.m_clrHighlight);
    }
}

TEST_F(ControlPaper, SelectedPropertiesAreFramedUnlessBeingEdited)
{
    CZUVIPropList list;
    list.SetVisualManagerStyle(TRUE);
    CZUVIProp prop;
    O16& t = Use<O16>(O16::Black);
    const CRect rect(0, 0, 60, 20);
    // Focused and not edited: the colour returned is also the frame's, and the middle stays paper
    // because only the edge is drawn.
    EXPECT_EQ(t.OnFillPropListSelectedItem(&dc, &prop, &list, rect, TRUE), t.m_clrTextDisabled);
    EXPECT_EQ(At(0, 10), t.m_clrTextDisabled);
    EXPECT_EQ(At(30, 10), kThemePaperColor);
    t.OnFillPropListSelectedItem(&dc, &prop, &list, rect, FALSE);
    EXPECT_EQ(At(0, 10), ZUVIGlobalData.barFaceColor);

    // Editing turns the frame into a full fill, and the colour returned is now the bar text and no
    // longer the frame.
    prop.SetInPlaceEditing(TRUE);
    EXPECT_EQ(t.OnFillPropListSelectedItem(&dc, &prop, &list, rect, TRUE), ZUVIGlobalData.barTextColor);
    EXPECT_EQ(At(30, 10), t.m_clrHighlight);
    t.OnFillPropListSelectedItem(&dc, &prop, &list, rect, FALSE);
    EXPECT_EQ(At(30, 10), ZUVIGlobalData.barShadowColor) << "Black's unfocused edit";
    O16& gray = Use<O16>(O16::DarkGray);
    gray.OnFillPropListSelectedItem(&dc, &prop, &list, rect, FALSE);
    EXPECT_EQ(At(30, 10), gray.m_clrToolBarGradientDark);
    // The expand box returns the border colour but fills with the same dark gradient colour as the
    // unfocused edit. It is drawn in the lower half, clear of the item above.
    EXPECT_EQ(gray.OnFillPropListExpandBoxArea(&dc, &list, CRect(0, 20, 60, 40)), gray.m_clrControlBorder);
    EXPECT_EQ(At(30, 30), gray.m_clrToolBarGradientDark);
}

TEST_F(ControlPaper, StyleColoursOfDialogsCalendarsAndTiles)
{
    O16& gray = Use<O16>(O16::DarkGray);
    EXPECT_EQ(gray.GetDialogHighlightColor(nullptr), gray.m_clrAccentHilite);
    EXPECT_EQ(gray.GetPopupWindowLinkTextColor(nullptr, FALSE), gray.m_clrAccentHilite);
    EXPECT_EQ(gray.GetNavigationButtonImageIndex(TRUE, TRUE), 1);
    EXPECT_EQ(gray.GetNavigationButtonImageIndex(TRUE, FALSE), 5);
    EXPECT_EQ(gray.GetNavigationButtonImageIndex(FALSE, FALSE), 0);
    // Handles are compared, not colours: the theme must lend its own brush and not make a new one
    // for each call.
    EXPECT_EQ(gray.GetEditBackgroundBrush(nullptr), HBRUSH(gray.m_brControlBack.GetSafeHandle()));
    // Starts as kNoColor, so the check on the bar shadow fails if the call never writes the line
    // colour.
    COLORREF line = kNoColor;
    EXPECT_EQ(gray.GetDialogHeaderBrush(nullptr, &line), HBRUSH(gray.m_brDialogHeader.GetSafeHandle()));
    EXPECT_EQ(line, ZUVIGlobalData.barShadowColor);

    O16& black = Use<O16>(O16::Black);
    CZUVICalendarColors calendar;
    black.GetCalendarColors(nullptr, calendar);
    EXPECT_EQ(calendar.m_clrSelected, black.m_clrAccent);
    EXPECT_EQ(calendar.m_clrSelectedText, CZUVIDrawManager::GetContrastColor(black.m_clrAccent));

    for (int nStyle : {O16::Colorful, O16::DarkGray})
    {
        O16& t = Use<O16>(nStyle);
        CZUVIWinUITilesColors tiles;
        t.GetWinUITilesColors(tiles);
        EXPECT_EQ(COLORREF(tiles.m_clrBorderFocused), t.m_clrHighlightDn);
        // Gray is a dark theme and takes the accent itself, while Colorful takes the accent
        // highlight.
        EXPECT_EQ(COLORREF(tiles.m_brTileHighlighted.GetColor()), t.IsDarkTheme() ? t.m_clrAccent : t.m_clrAccentHilite)
            << nStyle;
    }
}
}  // namespace office2016controls
