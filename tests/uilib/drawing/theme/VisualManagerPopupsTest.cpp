// The base look of popup windows, text editors and the planner.

#include "tests/support/SystemColors.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

#include <gtest/gtest.h>

// Checks the colours and pixels CZUVIVisualManager gives for text editors, popup windows, the
// planner, grids, menus, frames and the ribbon. A test either compares a returned colour with
// ZUVIGlobalData or a fixed value, or paints into a bitmap filled with kThemePaper and samples it,
// so a pixel that still shows paper was not painted. Where the look depends on a view, popup or
// button, the test sets that object up first and the manager reads the state from it. A bitmap
// used twice is filled with paper again where an old pixel would spoil a later check.
TEST(VisualManagerPopups, EditorSelectionUsesTheLighterPairWithoutFocus)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    EXPECT_EQ(theme.GetTextEditorSelectionBkColor(nullptr, TRUE), g.highlightColor);
    EXPECT_EQ(theme.GetTextEditorSelectionTextColor(nullptr, TRUE), g.highlightTextColor);
    // Without focus the background is the manager's own field, not the system highlight used in
    // the focused case.
    EXPECT_EQ(theme.GetTextEditorSelectionBkColor(nullptr, FALSE), theme.m_clrEditorSelectionBk);
    EXPECT_EQ(theme.GetPlannerWorkColor(), RGB(255, 255, 0));
    EXPECT_EQ(theme.GetPlannerCellColor(nullptr, TRUE, FALSE), RGB(128, 128, 128));
    EXPECT_EQ(theme.GetTextEditorLineColor(nullptr), RGB(128, 128, 128));
}

TEST(VisualManagerPopups, HighlightedPlannerCaptionTextSitsOnAHighlightBox)
{
    DibDC dib(60, 20);
    dib.Fill(kThemePaper);
    CZUVIVisualManager theme(TRUE);
    CDC& dc = dib.Cdc();
    // A marker that differs from the RGB(9, 9, 9) passed in below, so the test can tell the DC's
    // earlier text colour from the caption's.
    dc.SetTextColor(RGB(1, 2, 3));
    // The return value is the text colour the DC held before the call, not the colour the caption
    // was drawn in.
    EXPECT_EQ(
        COLORREF(theme.OnDrawPlannerCaptionText(&dc, nullptr, CRect(0, 0, 60, 20), L"12", RGB(9, 9, 9), DT_LEFT, TRUE)),
        RGB(1, 2, 3));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));  // restored
    EXPECT_EQ(SampleColor(dib, 1, 1), ZUVIGlobalData.highlightColor);
    EXPECT_EQ(SampleColor(dib, 50, 10), kThemePaperColor);  // the box is only as wide as the text
}

// A popup's link, as a link button, reads on the window where a colour scheme leaves the system's
// hot-tracking colours a pale grey; a readable hot-tracking colour is the link's own.
TEST(VisualManagerPopups, PopupLinkStaysReadableWhereTheSystemHotLightIsPale)
{
    // One manager serves both colour schemes and is built before either is set, so the link colour
    // has to follow the system colours at the time of the call.
    CZUVIVisualManager theme(TRUE);
    {
        // The inner block ends this object's life before the readable scheme is set up below, so
        // the two overrides never overlap.
        SystemColors pale{{COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_HOTLIGHT, RGB(224, 224, 224)}};
        // The weights add up to 1000, so the result stays between 0 and 255. The check below wants
        // the link at least 96 steps darker than the white window: the pale grey itself gives 224
        // + 96 = 320 and would fail, while 159 is the highest luminance that passes.
        const auto luminance = [](COLORREF c)
        { return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000; };
        for (const BOOL bHover : {FALSE, TRUE})
            EXPECT_LE(luminance(theme.GetPopupWindowLinkTextColor(nullptr, bHover)) + 96, 255) << bHover;
    }
    SystemColors readable{{COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_HOTLIGHT, RGB(0, 102, 204)}};
    // This blue has luminance (102 * 587 + 204 * 114) / 1000 = 83, well under the limit of 159, so
    // it comes back unchanged.
    EXPECT_EQ(theme.GetPopupWindowLinkTextColor(nullptr, FALSE), RGB(0, 102, 204));
}

TEST(VisualManagerPopups, PopupButtonBorderIsRaised)
{
    DibDC dib(20, 20);
    CZUVIVisualManager theme(TRUE);
    // Without a button there is no pushed state to read, and the border comes out raised: light at
    // the top left, dark at the bottom right and a highlight ring inside. The rect's right and
    // bottom are exclusive, so (19, 19) is its last pixel.
    theme.OnDrawPopupWindowButtonBorder(&dib.Cdc(), CRect(0, 0, 20, 20), nullptr);
    EXPECT_EQ(SampleColor(dib, 0, 0), ZUVIGlobalData.barLightColor);
    EXPECT_EQ(SampleColor(dib, 19, 19), ZUVIGlobalData.barDarkShadowColor);
    EXPECT_EQ(SampleColor(dib, 1, 1), ZUVIGlobalData.barHighlightColor);
}

// Fixture for the tests that paint. They draw through dc, read pixels back with At and compare
// with g, and their rects stay within 40 by 30 pixels.
class VisualManagerPopupsDraw : public ThemePaperTest<40, 30>
{
protected:
    // The top byte is set, which RGB() never does, so this value can't be mistaken for a real
    // colour, not even black.
    static constexpr COLORREF kUnset = 0xFF000000;
};

TEST_F(VisualManagerPopupsDraw, CaptionReachesOverTheTailAndSmallCaptionsWithoutGripperUseTheBackground)
{
    CZUVIPopupWindow popup;
    // A left tail of 6 moves the caption's left edge from 10 to 10 - 6 = 4. Column 4 is therefore
    // painted and column 3 is not, while the top stays at 10.
    popup.SetTail(CZUVIPopupWindow::TailLeft, 6);
    EXPECT_EQ(theme.OnDrawPopupWindowCaption(&dc, CRect(10, 10, 30, 20), &popup), g.captionTextColor);
    EXPECT_EQ(At(4, 15), g.activeCaptionColor);
    EXPECT_EQ(At(3, 15), kThemePaperColor);
    EXPECT_EQ(At(10, 9), kThemePaperColor);

    // The first caption covered columns 4 to 9, so without fresh paper the check at (9, 15) below
    // would find its colour.
    dib.Fill(kThemePaper);
    // With the tail on top it is the upper edge that moves, from 10 to 4, and the left edge stays
    // at 10.
    popup.SetTail(CZUVIPopupWindow::TailTopCenter, 6);
    theme.OnDrawPopupWindowCaption(&dc, CRect(10, 10, 30, 20), &popup);
    EXPECT_EQ(At(15, 4), g.activeCaptionColor);
    EXPECT_EQ(At(9, 15), kThemePaperColor);

    dib.Fill(kThemePaper);
    // The small caption changes both answers: the fill becomes the bar face and the returned text
    // colour the bar text, so the text still suits what is behind it.
    popup.SetSmallCaption(TRUE, FALSE);
    EXPECT_EQ(theme.OnDrawPopupWindowCaption(&dc, CRect(10, 10, 30, 20), &popup), g.barTextColor);
    EXPECT_EQ(At(15, 15), g.barFaceColor);
}

TEST_F(VisualManagerPopupsDraw, ButtonBorderSinksOnlyWhenHighlightedAndPushed)
{
    CZUVIPopupWndButton button;
    struct Case
    {
        BOOL highlighted, pushed;
        bool sunken;
    };
    // Highlighted alone and pushed alone both stay raised. The bitmap isn't refilled between cases
    // because each border paints over the same edge pixels.
    for (const Case& c : {Case{TRUE, FALSE, false}, Case{FALSE, TRUE, false}, Case{TRUE, TRUE, true}})
    {
        button.SetHighlighted(c.highlighted);
        button.SetPushed(c.pushed);
        theme.OnDrawPopupWindowButtonBorder(&dc, CRect(0, 0, 20, 20), &button);
        // In high contrast the sunken state shows the highlight colour at the corner instead of a
        // shadow. The raised states are checked alike in both modes.
        if (g.IsHighContrastMode() && c.sunken)
            EXPECT_EQ(At(0, 0), g.highlightColor);
        else
        {
            // Sinking swaps the two outer corner colours and turns the inner highlight into a
            // shadow.
            EXPECT_EQ(At(0, 0), c.sunken ? g.barDarkShadowColor : g.barLightColor);
            EXPECT_EQ(At(19, 19), c.sunken ? g.barLightColor : g.barDarkShadowColor);
            EXPECT_EQ(At(1, 1), c.sunken ? g.barShadowColor : g.barHighlightColor);
        }
    }
}

TEST_F(VisualManagerPopupsDraw, ButtonEraseAsksTheParentWindow)
{
    // A parent that erases in white through its class brush.
    WNDCLASSW parentClass{};
    // DefWindowProcW answers WM_ERASEBKGND by filling with the class brush, so this window needs
    // no code of its own to erase in white.
    parentClass.lpfnWndProc = ::DefWindowProcW;
    parentClass.hInstance = ::GetModuleHandleW(nullptr);
    parentClass.hbrBackground = HBRUSH(::GetStockObject(WHITE_BRUSH));
    parentClass.lpszClassName = L"PopupsEraseParent";
    ::RegisterClassW(&parentClass);
    CWnd parent;
    parent.Attach(::CreateWindowW(L"PopupsEraseParent", L"", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr,
                                  parentClass.hInstance, nullptr));
    CZUVIPopupWndButton button;
    // It has to be a real child window, as the erase is passed to whatever window is its parent.
    // At position 0, 0 its client area starts where the parent's does.
    button.Attach(::CreateWindowW(L"BUTTON", L"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent.GetSafeHwnd(), nullptr,
                                  nullptr, nullptr));
    EXPECT_TRUE(theme.OnErasePopupWindowButton(&dc, CRect(0, 0, 20, 20), &button));
    EXPECT_EQ(At(5, 5), RGB(255, 255, 255));
    // Without a button there is no parent to ask, and FALSE reports that nothing was erased.
    EXPECT_FALSE(theme.OnErasePopupWindowButton(&dc, CRect(0, 0, 20, 20), nullptr));
    // The child goes first, since destroying the parent would take the button's window with it.
    button.DestroyWindow();
    parent.DestroyWindow();
}

// Of the BOOL arguments, the first marks today, the second fills the caption with the highlight
// colour and the third leaves out the line along the bottom. The rect is 20 high, so the line
// would lie in row 19.
TEST_F(VisualManagerPopupsDraw, PlannerCaptions)
{
    CZUVIPlannerViewMonth month;
    CZUVIPlannerViewDay day;
    // A month view's plain day has no caption.
    EXPECT_EQ(theme.OnFillPlannerCaption(&dc, &month, CRect(0, 0, 40, 20), FALSE, FALSE, FALSE, TRUE),
              g.buttonTextColor);
    EXPECT_EQ(At(5, 5), kThemePaperColor);

    EXPECT_EQ(theme.OnFillPlannerCaption(&dc, &day, CRect(0, 0, 40, 20), FALSE, TRUE, FALSE, TRUE),
              g.highlightTextColor);
    // The highlight keeps off the rect's edge: row 18 is its last row, the corner stays paper and
    // row 19 belongs to the line.
    EXPECT_EQ(At(5, 18), g.highlightColor);
    EXPECT_EQ(At(0, 0), kThemePaperColor);
    EXPECT_EQ(At(5, 19), g.buttonShadowColor);

    // Row 19 still holds the line from the day view, so the check for no line needs fresh paper.
    dib.Fill(kThemePaper);
    theme.OnFillPlannerCaption(&dc, &month, CRect(0, 0, 40, 20), FALSE, TRUE, TRUE, TRUE);
    EXPECT_EQ(At(5, 18), g.highlightColor);
    EXPECT_EQ(At(5, 19), kThemePaperColor);  // no line

    // The third flag is set here too, but today overrides it. The line is in the bar's shadow
    // colour, not the button shadow of the day view's line.
    theme.OnFillPlannerCaption(&dc, nullptr, CRect(0, 0, 40, 20), TRUE, FALSE, TRUE, TRUE);
    EXPECT_EQ(At(5, 19), g.barShadowColor);  // today keeps its line
}

TEST_F(VisualManagerPopupsDraw, CaptionTextBoxNeverOutgrowsTheRect)
{
    theme.OnDrawPlannerCaptionText(&dc, nullptr, CRect(0, 0, 12, 20), L"a rather long caption", RGB(0, 0, 0), DT_LEFT,
                                   TRUE);
    // The box starts inside the rect's 1-pixel margin and is as wide as the rect.
    EXPECT_EQ(At(0, 1), kThemePaperColor);
    // Starting at 1 with a width of 12, the box covers columns 1 to 12. The text itself is far
    // wider than that, so the width must have been cut to the rect's.
    EXPECT_EQ(At(12, 1), g.highlightColor);
    EXPECT_EQ(At(13, 1), kThemePaperColor);
}

TEST_F(VisualManagerPopupsDraw, PlannerBackgroundByViewKindAndWorkingTime)
{
    CZUVIPlannerManagerCtrl planner;
    // One day view serves all the cases, so the kind of background must come from the type set on
    // the planner, not from the view's class.
    CZUVIPlannerViewDay view;
    view.SetPlanner(&planner);
    const bool highContrast = g.IsHighContrastMode();
    struct Case
    {
        int type;
        COLORREF own;
        BOOL working;
        COLORREF first, second;  // the checkerboard's two colours; equal for a plain fill
    };
    const COLORREF work = RGB(255, 255, 0);
    // Day and schedule without an own colour mix the work colour with white in working time and
    // with grey outside it. The other kinds get a plain fill: the window colour in working time,
    // the button face outside it. An own colour replaces the window colour only in working time
    // and only without high contrast.
    const Case cases[] = {
        {ZUVI_PLANNER_TYPE_DAY, kUnset, TRUE, work, RGB(255, 255, 255)},
        {ZUVI_PLANNER_TYPE_SCHEDULE, kUnset, FALSE, work, RGB(128, 128, 128)},
        {ZUVI_PLANNER_TYPE_MONTH, kUnset, TRUE, g.windowColor, g.windowColor},
        {ZUVI_PLANNER_TYPE_WEEK, kUnset, FALSE, g.buttonFaceColor, g.buttonFaceColor},
        {ZUVI_PLANNER_TYPE_MONTH, RGB(10, 200, 30), TRUE, highContrast ? g.windowColor : RGB(10, 200, 30),
         highContrast ? g.windowColor : RGB(10, 200, 30)},
        {ZUVI_PLANNER_TYPE_FULL_WEEK, RGB(10, 200, 30), FALSE, g.buttonFaceColor, g.buttonFaceColor},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        planner.SetType(c.type);
        planner.SetBackgroundColor(c.own);
        theme.OnFillPlannerBackground(&dc, &view, CRect(0, 0, 8, 8), c.working);
        // Two neighbours in a row have opposite colours on a checkerboard. Which one comes first
        // depends on how the pattern is aligned, so either order is accepted.
        const COLORREF a = At(2, 2), b = At(3, 2);
        EXPECT_TRUE((a == c.first && b == c.second) || (a == c.second && b == c.first));
        // One step right and one step down must land on the same colour, which rules out stripes.
        EXPECT_EQ(At(2, 3), b);
    }
    // Black is a DC's default text colour, so the fills must not leave a colour of their own
    // behind.
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

TEST_F(VisualManagerPopupsDraw, TimeLineLiesAlongTheTimeAxis)
{
    CZUVIPlannerViewSchedule schedule;
    // In a schedule the line runs down the right side, in column 15. The rect's right is
    // exclusive, so the line lies just outside the filled area, and the row below stays paper.
    theme.OnDrawPlannerTimeLine(&dc, &schedule, CRect(5, 5, 15, 25));
    EXPECT_EQ(At(10, 10), g.activeCaptionColor);
    EXPECT_EQ(At(15, 10), g.barShadowColor);
    EXPECT_EQ(At(10, 25), kThemePaperColor);

    // Without a view the line runs along the bottom, in row 25. This rect starts at column 20,
    // clear of the first drawing, so no refill is needed.
    theme.OnDrawPlannerTimeLine(&dc, nullptr, CRect(20, 5, 30, 25));
    EXPECT_EQ(At(25, 25), g.barShadowColor);
    EXPECT_EQ(At(30, 10), kThemePaperColor);
}

TEST_F(VisualManagerPopupsDraw, OutlineButtonIsCyan)
{
    theme.OnDrawTextEditorOutlineButton(&dc, CRect(0, 0, 12, 12), nullptr);
    EXPECT_EQ(At(6, 6), RGB(0, 255, 255));
}

TEST(VisualManagerPopups, AppointmentColours)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    constexpr COLORREF kUnset = 0xFF000000;
    // Flag 0x1 gives coloured appointments only with more than 8 bits per pixel and no high
    // contrast, so the checks that need it are held back until the end.
    const bool colours = g.bitsPerPixel > 8 && !g.IsHighContrastMode();
    CZUVIPlannerManagerCtrl planner;
    CZUVIPlannerViewDay day;
    CZUVIPlannerViewMonth month;
    day.SetPlanner(&planner);
    month.SetPlanner(&planner);

    struct Answer
    {
        COLORREF back, second, frame, selectedFrame, text, result;
    };
    // Runs one query and gathers its out parameters. Back and text start as kUnset, so a caller
    // can see when the manager left them alone.
    const auto ask = [&](CZUVIPlannerView* view, BOOL selected, BOOL second, UINT flags)
    {
        Answer a{kUnset, 0, 0, 0, kUnset, 0};
        a.result = theme.GetPlannerAppointmentColors(view, selected, second, flags, a.back, a.second, a.frame,
                                                     a.selectedFrame, a.text);
        return a;
    };

    // Plain drawing: window colours and the window frame.
    Answer a = ask(&month, FALSE, FALSE, 0);
    EXPECT_EQ(a.back, g.windowColor);
    EXPECT_EQ(a.text, g.windowTextColor);
    EXPECT_EQ(a.result, g.windowFrameColor);
    // In the second pass a month view gets no background at all and the marker survives, while a
    // day view still gets the window colour.
    EXPECT_EQ(ask(&month, FALSE, TRUE, 0).back, kUnset);
    EXPECT_EQ(ask(&day, FALSE, TRUE, 0).back, g.windowColor);

    // Selection: highlight outside a day view, face in a day view's first pass, hidden by flag 0x4.
    a = ask(&month, TRUE, FALSE, 0);
    EXPECT_EQ(a.back, g.highlightColor);
    EXPECT_EQ(a.text, g.highlightTextColor);
    a = ask(&day, TRUE, FALSE, 0);
    EXPECT_EQ(a.back, g.buttonFaceColor);
    EXPECT_EQ(a.text, g.buttonTextColor);
    EXPECT_EQ(ask(&month, TRUE, FALSE, 0x4).back, g.windowColor);

    // The control's colour through flag 0x20000 without coloured drawing: the work colour, bar text.
    a = ask(&month, FALSE, FALSE, 0x20000);
    // The planner has no colour of its own yet, so the control's colour is the yellow that
    // GetPlannerWorkColor answers.
    EXPECT_EQ(a.back, RGB(255, 255, 0));
    EXPECT_EQ(a.text, g.barTextColor);

    if (!colours)
        GTEST_SKIP() << "high contrast or 256 colours";
    // Coloured drawing in the work colour: a white second colour and a darker frame.
    a = ask(&month, FALSE, FALSE, 0x1);
    EXPECT_EQ(a.back, RGB(255, 255, 0));
    EXPECT_EQ(a.second, RGB(255, 255, 255));
    EXPECT_EQ(a.text, g.windowTextColor);
    EXPECT_EQ(a.frame, CZUVIDrawManager::BlendColors(RGB(255, 255, 0), RGB(0, 0, 0), 75));
    // An unselected appointment has one frame colour for all three answers.
    EXPECT_EQ(a.selectedFrame, a.frame);
    EXPECT_EQ(a.result, a.frame);
    // In the control's own colour the second colour is a paler blend; a selected one keeps the window frame.
    planner.SetBackgroundColor(RGB(0, 0, 200));
    // With selection and the second pass both on, the second colour equals the main one and no
    // paler blend is made.
    a = ask(&day, TRUE, TRUE, 0x1);
    EXPECT_EQ(a.back, RGB(0, 0, 200));
    EXPECT_EQ(a.second, RGB(0, 0, 200));
    EXPECT_EQ(a.selectedFrame, g.windowFrameColor);
    a = ask(&day, FALSE, FALSE, 0x1);
    EXPECT_EQ(a.second, CZUVIDrawManager::BlendColors(RGB(0, 0, 200), RGB(255, 255, 255), 25));
}

TEST(VisualManagerPopups, AppointmentBackColourFallsBackToTheWindow)
{
    CZUVIVisualManager theme(TRUE);
    CZUVIAppointment appointment;
    // A new appointment has no duration colour, so it gets the same answer as no appointment.
    EXPECT_EQ(theme.GetPlannerAppointmentBackColor(&appointment), ZUVIGlobalData.windowColor);
    EXPECT_EQ(theme.GetPlannerAppointmentBackColor(nullptr), ZUVIGlobalData.windowColor);
    appointment.SetDurationColor(RGB(1, 2, 3));
    EXPECT_EQ(theme.GetPlannerAppointmentBackColor(&appointment), RGB(1, 2, 3));
}

TEST(VisualManagerGrid, PlainAnswersAndFrames)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF low = 0, middle = 0, high = 0;
    theme.GetGridColorScaleColors(nullptr, low, middle, high);
    // A COLORREF literal reads blue, green, red from the left: 0x9695FA is RGB(250, 149, 150),
    // 0x84EBFF is RGB(255, 235, 132) and 0x7BBE63 is RGB(99, 190, 123).
    EXPECT_EQ(low, 0x9695FAu);
    EXPECT_EQ(middle, 0x84EBFFu);
    EXPECT_EQ(high, 0x7BBE63u);
    EXPECT_EQ(theme.GetItemTextColorByState(TRUE), g.hotLightColor);
    EXPECT_EQ(theme.GetItemTextColorByState(FALSE), g.barTextColor);

    DibDC dib(20, 20);
    dib.Fill(kThemePaper);
    EXPECT_EQ(theme.OnDrawGridColumnChooserItem(nullptr, &dib.Cdc(), CRect(0, 0, 20, 20), FALSE), kNoColor);
    theme.OnDrawGridSelectionBorder(nullptr, &dib.Cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.buttonDarkShadowColor);
    // The second pixel in has the same colour as the first, so the selection border is at least
    // two pixels thick.
    EXPECT_EQ(SampleColor(dib, 1, 1), g.buttonDarkShadowColor);
}

TEST(VisualManagerControls, MenuMetricsAndFrameActiveState)
{
    CZUVIVisualManager theme(TRUE);
    CRect padding;
    EXPECT_EQ(theme.GetMenuItemPadding(padding), CRect(2, 1, 0, 2));
    EXPECT_EQ(theme.GetPopupMenuBorderSize(), 2);
    EXPECT_EQ(theme.GetFrameShadowColor(TRUE), kNoColor);
    EXPECT_TRUE(theme.IsCustomizeDialogOptionShown());
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(TRUE, FALSE), 5);
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(FALSE, TRUE), 1);

    CWnd frame;
    // The active states are kept by window handle, so the test needs a real window.
    frame.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    theme.SetFrameActiveState(&frame, TRUE);
    int state = 0;
    EXPECT_TRUE(theme.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));
    EXPECT_EQ(state, TRUE);
    // Resetting keeps the frame's entry and sets it to 0, while removing below deletes the entry.
    // The variable still holds TRUE here, so the 0 must come from the map.
    theme.ResetFrameActiveState(&frame);
    EXPECT_TRUE(theme.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));
    EXPECT_EQ(state, 0);
    // The handle is the key, so the entry is removed while the window still exists.
    theme.RemoveFrameActiveState(&frame);
    EXPECT_FALSE(theme.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));
    frame.DestroyWindow();
}

TEST(VisualManagerRibbon, PlainAnswersAndFills)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CSize size(5, 5);
    EXPECT_EQ(theme.GetRibbonCaptionQuickAccessOffset(size, nullptr), CSize(0, 0));
    // The expected margins are scaled in the same way as the answer, so the check holds at any
    // screen DPI.
    EXPECT_EQ(theme.GetRibbonContextCaptionMargins(size), ZUVIGlobalUtils.ScaleForDpi(CSize(14, 5)));
    EXPECT_EQ(theme.GetRibbonQuickAccessToolBarSpacing(TRUE), 1);
    EXPECT_EQ(theme.GetRibbonQuickAccessToolBarSpacing(FALSE), 3);
    EXPECT_EQ(theme.GetRibbonButtonTextColor(TRUE), g.grayTextColor);
    EXPECT_EQ(theme.GetRibbonButtonTextColor(FALSE), kNoColor);
    EXPECT_TRUE(theme.IsDialogBackgroundWhite());

    DibDC dib(20, 20);
    dib.Fill(kThemePaper);
    EXPECT_EQ(theme.OnFillRibbonArea(&dib.Cdc(), CRect(0, 0, 20, 20)), g.barTextColor);
    EXPECT_EQ(SampleColor(dib, 10, 10), g.barFaceColor);
    theme.OnDrawColorBox(&dib.Cdc(), nullptr, nullptr, CRect(0, 0, 20, 20), FALSE, TRUE);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barShadowColor);
    // A panel background under a white-dialog theme is white.
    if (!g.IsHighContrastMode())
    {
        // Checked only outside high contrast, where the white dialog background applies.
        theme.OnFillPanelBackground(&dib.Cdc(), nullptr, CRect(0, 0, 20, 20));
        EXPECT_EQ(SampleColor(dib, 10, 10), RGB(255, 255, 255));
    }
}

TEST(VisualManagerRibbon, ContextColoursByNumber)
{
    CZUVIVisualManager theme(TRUE);
    // With few colours or in high contrast the pure colours are used, such as red 0x0000FF,
    // otherwise pale ones such as 0xA0A0FF.
    const BOOL soft = ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode();
    EXPECT_EQ(theme.GetRibbonContextColor(1), soft ? 0xA0A0FFu : 0x0000FFu);
    EXPECT_EQ(theme.GetRibbonContextColor(7), soft ? 0xD1B2D6u : 0xFF00FFu);
    // The colours are numbered from 1 to 7. The numbers just outside that range give kNoColor.
    EXPECT_EQ(theme.GetRibbonContextColor(0), kNoColor);
    EXPECT_EQ(theme.GetRibbonContextColor(8), kNoColor);
}
