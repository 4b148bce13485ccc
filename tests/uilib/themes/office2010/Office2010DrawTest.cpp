// What the Office 2010 theme draws outside what its Office 2007 base does, per scheme and state:
// toolbar buttons pressed by a real mouse, the application and backstage buttons, grouped buttons,
// push buttons and the page list on backstage pages, message bars, the planner and the grid, and
// the colour sets it changes; every image this drawing loads holds the rows it uses.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/themes/RibbonGlassAccess.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/basic/ZUVIStatic.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"
#include "uilib/themes/office2010/ZUVIVisualManager2010.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <tuple>

namespace office2010draw
{
using App = CZUVIWinApp;
using VM2010 = CZUVIVisualManager2010;

// The loop tests below walk through these three themes. SetUp registers ids by counting three up
// from ThemeOffice2010Blue, so a theme added here has to be registered there as well.
constexpr App::ZUVI_VISUAL_THEME kThemes[] = {App::ThemeOffice2010Blue, App::ThemeOffice2010Silver,
                                              App::ThemeOffice2010Black};

// The result is a count, so a drawing that uses row 4 needs at least 5 here.
int Rows(CZUVIControlRenderer& renderer)
{
    return office2007test::RendererRows(renderer);
}

// The pixels of a screen rectangle.
std::vector<COLORREF> ScreenPixels(const CRect& rect)
{
    std::vector<COLORREF> pixels;
    // A null window gives the DC of the whole screen, so the pixels are what is really displayed,
    // after the theme, the toolbar and the window painting have done their work. It has to be
    // released after the loop.
    HDC screen = ::GetDC(nullptr);
    // Row by row from the left, with right and bottom exclusive. Two captures of the same
    // rectangle therefore pair up index by index, which CountDifferent relies on.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(::GetPixel(screen, x, y));
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// Compares by position and stops at the end of the shorter list, so surplus pixels are not counted
// and an empty list gives 0. Pass captures of the same rectangle.
int CountDifferent(const std::vector<COLORREF>& first, const std::vector<COLORREF>& second)
{
    int count = 0;
    for (size_t i = 0; i < first.size() && i < second.size(); ++i)
        count += first[i] != second[i] ? 1 : 0;
    return count;
}

// The two pictures agree inside the area.
bool SameIn(const TestDib& first, const CRect& area, const TestDib& second)
{
    // Right and bottom are exclusive: an area of CRect(110, 0, 120, 26) covers columns 110 to 119.
    // The area must lie inside both pictures; an empty one counts as equal.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (first.Pixel(x, y) != second.Pixel(x, y))
                return false;
    return true;
}

// Within rounding of each other: a cached stretch blends a little differently from a direct draw.
bool AlmostSame(const TestDib& first, const TestDib& second)
{
    // The size is taken from the first picture, so the second must be at least as large.
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x)
            if (!ColorNear(SampleColor(first, x, y), SampleColor(second, x, y), 3))
                return false;
    return true;
}

// Draws a renderer's row as the expected picture of a theme operation.
void DrawExpected(DibDC& dib, CZUVIControlRenderer& renderer, const CRect& rect, int row)
{
    // The tests fill their own picture with the same paper before they call the theme. Pixels the
    // skin leaves uncovered then match on both sides, and a comparison sees just what was drawn.
    dib.Fill(kThemePaper);
    renderer.Draw(&dib.Cdc(), rect, row);
}

// Adds the three Office 2010 schemes to the live frame and toolbar of the base fixture. Tests call
// Install to make a scheme current, then either call the theme's drawing methods on a memory
// picture or read the screen.
class Office2010DrawTest : public themelive::ToolbarFrameTest
{
protected:
    Office2010DrawTest() : ToolbarFrameTest(L"Office2010DrawTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        // Theme ids run up from ThemeOffice2010Blue, paired with 1020, 1021 and 1022.
        for (int i = 0; i < 3; ++i)
            app.AddVisualTheme(App::ThemeOffice2010Blue + i, 1020 + i);
    }
    // The scheme is set through a static call and not on a theme object, so it is put back to
    // silver here. Otherwise the scheme of the last Install could carry over into the next test.
    void TearDown() override
    {
        ToolbarFrameTest::TearDown();
        VM2010::SetStyle(VM2010::Office2010_Silver);
    }
    // Makes the theme current and returns the manager that is then installed. The reference
    // belongs to that installation: call Install again after a switch and do not keep the old
    // reference, as the loops below do.
    VM2010& Install(App::ZUVI_VISUAL_THEME nTheme)
    {
        app.SetVisualTheme(nTheme);
        auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2010, CZUVIVisualManager::GetCurrentManager());
        EXPECT_NE(pTheme, nullptr);
        // The null test comes first so that a manager of another class is reported as a failed
        // expectation before m_bStyleLoaded is read. EXPECT is used because the fatal ASSERT
        // macros cannot stand in a function that returns a value.
        EXPECT_TRUE(pTheme != nullptr && pTheme->m_bStyleLoaded);
        return *pTheme;
    }
};

TEST_F(Office2010DrawTest, EveryImageTheDrawingLoadsHoldsTheRowsItUses)
{
    for (App::ZUVI_VISUAL_THEME nTheme : kThemes)
    {
        SCOPED_TRACE(nTheme);
        VM2010& theme = Install(nTheme);
        // The minimum is the highest row drawn plus one. The application button goes up to row 3
        // when disabled, so it needs 4; the backstage push button goes up to row 6, so it needs 7.
        EXPECT_GE(Rows(theme.m_rndRibbonBtnMain), 4);
        EXPECT_GE(Rows(theme.m_rndBackstageBtnNormal), 3);
        EXPECT_GE(Rows(theme.m_rndBackstageBtnView), 3);
        EXPECT_GE(Rows(theme.m_rndBackstageBtnPush), 7);
        EXPECT_GE(Rows(theme.m_rndRibbonBtnGroup_S), 5);
        EXPECT_GE(Rows(theme.m_rndRibbonBtnGroupMenu_F[0]), 7);
        EXPECT_GE(Rows(theme.m_rndRibbonBtnGroupMenu_L[1]), 7);
        EXPECT_GE(Rows(theme.m_rndToolBarBtn), 5);
        EXPECT_GE(Rows(theme.m_rndOutlookPageButton), 5);
        EXPECT_GE(Rows(theme.m_rndMainBorderCaption), 2);
        EXPECT_GE(Rows(theme.m_rndRibbonCaptionQA), 2);
        EXPECT_GE(Rows(theme.m_rndRibbonCaptionQAGlass), 1);
        for (VM2010::ContextCategoryExtra& extra : theme.m_ctxCategoryExtra)
            EXPECT_GE(Rows(extra.rndSeparator), 1);
        EXPECT_GE(theme.m_imgBackstageListIcon.GetCount(), 1);
        EXPECT_GE(theme.m_imgBackstageViewIcon.GetCount(), 1);
    }
}

// The fault this look showed: a button held down by the mouse must look pressed, not hot.
TEST_F(Office2010DrawTest, AToolbarButtonHeldDownByTheMouseShowsThePressedRow)
{
    frame.states[101] = {TRUE, 0};
    // A place off the button, used twice: the mouse rests here for the picture at rest, and the
    // held button is let go here.
    const CPoint away = barstest::ButtonPoint(toolbar, 0, CSize(0, 120));
    for (App::ZUVI_VISUAL_THEME nTheme : kThemes)
    {
        SCOPED_TRACE(nTheme);
        Install(nTheme);
        // Measured again under each theme, since a theme may change the layout. The button's
        // rectangle is in toolbar coordinates, while the mouse helpers and ScreenPixels work in
        // screen coordinates.
        CRect button = toolbar.GetButton(0)->Rect();
        toolbar.ClientToScreen(&button);
        // The mouse leaves before the repaint; a button still under it from the previous round
        // would be captured hot instead of at rest.
        editstest::MoveMouse(away);
        Repaint();
        const std::vector<COLORREF> rest = ScreenPixels(button);
        editstest::MoveMouse(button.CenterPoint());
        // Mouse input reaches the toolbar as messages, so they have to be pumped and painted
        // before the screen is read.
        PumpFor(150);
        const std::vector<COLORREF> hot = ScreenPixels(button);

        editstest::Press(button.CenterPoint());
        PumpFor(150);
        // The style bit and the picture are both taken while the mouse button is still down. The
        // expectations wait until after the release, when the mouse is free again.
        const BOOL bPressedStyle = (toolbar.GetButton(0)->m_nStyle & CZUVIToolbarButton::StatePressed) != 0;
        const std::vector<COLORREF> pressed = ScreenPixels(button);
        // released off the button: the press is cancelled
        editstest::Release(away);
        PumpFor(100);

        EXPECT_TRUE(bPressedStyle);
        // More than a third of the pixels must change, so that a changed glyph or a thin border
        // alone does not pass. A button of 24 by 22 has 528 pixels and needs at least 177
        // different ones. Hot against pressed is the pair that tells whether the press has a look
        // of its own.
        const int area = button.Width() * button.Height();
        EXPECT_GT(CountDifferent(rest, hot), area / 3);
        EXPECT_GT(CountDifferent(rest, pressed), area / 3);
        EXPECT_GT(CountDifferent(hot, pressed), area / 3);
    }
}

TEST_F(Office2010DrawTest, TheApplicationButtonTakesItsRowByStateAndTheAccentColour)
{
    // Pressed counts only together with hot: hot and pressed gives row 2, while pressed without
    // hot, as when the mouse is dragged off the button, falls back to row 0. An open menu gives
    // row 2 without the mouse, and disabled gives row 3.
    const struct
    {
        BOOL bHot;
        BOOL bPressed;
        BOOL bDropped;
        BOOL bDisabled;
        int row;
    } cases[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, FALSE, 1}, {TRUE, TRUE, FALSE, FALSE, 2},
                 {FALSE, FALSE, TRUE, FALSE, 2},  {FALSE, FALSE, FALSE, TRUE, 3}, {FALSE, TRUE, FALSE, FALSE, 0}};
    const CRect rect(0, 0, 56, 23);
    DibDC drawn(56, 23), expected(56, 23);
    for (App::ZUVI_VISUAL_THEME nTheme : kThemes)
    {
        VM2010& theme = Install(nTheme);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << nTheme << " row " << c.row);
            // A new button for each case, so that no state is left over from the case before.
            CZUVIRibbonMainButton button;
            button.SetRect(rect);
            button.SetHighlighted(c.bHot);
            button.SetPressed(c.bPressed);
            button.SetDroppedDown(c.bDropped);
            button.SetDisabled(c.bDisabled);
            drawn.Fill(kThemePaper);
            {
                // The inner scope ends this object right after the theme's call, so the expected
                // picture drawn next has no part in the check.
                DcStateCheckAtEnd check(drawn.Dc());
                theme.OnFillRibbonButton(&drawn.Cdc(), &button);
            }
            DrawExpected(expected, theme.m_rndRibbonBtnMain, rect, c.row);
            EXPECT_TRUE(SamePixels(drawn, expected));
        }
    }
    // the accent replaces the marked blue of an enabled button only
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    const COLORREF accent = RGB(200, 40, 30);
    // The option is an int. A colour made by RGB has a zero top byte and is never negative as an
    // int, which leaves -1 free for taking the accent away at the end.
    theme.SetThemeOption(int(accent));
    CZUVIRibbonMainButton button;
    button.SetRect(rect);
    drawn.Fill(kThemePaper);
    theme.OnDrawRibbonMainButtonOnPanel(&drawn.Cdc(), &button);
    DrawExpected(expected, theme.m_rndRibbonBtnMain, rect, 0);
    // The renderer draws the skin as loaded, without the accent, so a recoloured button has to
    // differ from it. The next check makes sure that no pixel of the marked blue is left.
    EXPECT_FALSE(SamePixels(drawn, expected));
    EXPECT_EQ(CountColor(drawn, RGB(0, 0, 192)), 0);
    // The accent is still set here, yet the disabled button must match the plain row 3 pixel for
    // pixel.
    button.SetDisabled(TRUE);
    drawn.Fill(kThemePaper);
    theme.OnDrawRibbonMainButtonOnPanel(&drawn.Cdc(), &button);
    DrawExpected(expected, theme.m_rndRibbonBtnMain, rect, 3);
    EXPECT_TRUE(SamePixels(drawn, expected));
    // Takes the accent away again so that it does not reach any drawing that follows.
    theme.SetThemeOption(-1);
}

TEST_F(Office2010DrawTest, BackstageCommandsShowTheirStateAndTheOpenViewItsArrow)
{
    VM2010& theme = Install(App::ThemeOffice2010Silver);
    const CRect rect(0, 0, 120, 26);
    DibDC drawn(120, 26), expected(120, 26);
    CZUVIRibbonButton command(1, L"Save");
    // This mark sends OnFillRibbonButton to the backstage skins. Without it the same kind of
    // button is filled as one on an ordinary panel.
    command.SetInMainPanel();
    command.SetRect(rect);

    drawn.Fill(kThemePaper);
    // The text colour is returned even when nothing is filled, because the caller still has a
    // caption to write. All 120 * 26 = 3120 pixels must remain paper.
    EXPECT_EQ(theme.OnFillRibbonButton(&drawn.Cdc(), &command), theme.m_clrBackstageText);
    EXPECT_EQ(CountColor(drawn, kThemePaperColor), 120 * 26);  // at rest nothing is drawn

    // The last column is a pointer to a member and not a colour: the colours belong to the
    // installed scheme, so theme.*c.text reads them when the case runs. In the last case the
    // command is disabled and focused at once, and disabled decides the row.
    const struct
    {
        BOOL bHot;
        BOOL bPressed;
        BOOL bDisabled;
        BOOL bFocused;
        int row;
        COLORREF VM2010::*text;
    } cases[] = {{TRUE, FALSE, FALSE, FALSE, 0, &VM2010::m_clrBackstageTextHighlighted},
                 {TRUE, TRUE, FALSE, FALSE, 1, &VM2010::m_clrBackstageTextActive},
                 {FALSE, FALSE, TRUE, TRUE, 2, &VM2010::m_clrBackstageTextDisabled}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        // One command serves all the cases, so the four flags are set each time, including those
        // that are FALSE.
        command.SetHighlighted(c.bHot);
        command.SetPressed(c.bPressed);
        command.SetDisabled(c.bDisabled);
        command.SetFocused(c.bFocused);
        drawn.Fill(kThemePaper);
        EXPECT_EQ(theme.OnFillRibbonButton(&drawn.Cdc(), &command), theme.*c.text);
        DrawExpected(expected, theme.m_rndBackstageBtnNormal, rect, c.row);
        EXPECT_TRUE(SamePixels(drawn, expected));
    }

    // the open view: the view skin's active row, then the arrow at the right end
    CZUVIRibbonButton view(2, L"Info");
    // The sub-item is what makes this button a view that opens a page. The plain command above has
    // none and takes m_rndBackstageBtnNormal instead.
    view.AddSubItem(new CZUVIRibbonButton(3, L"Page"));
    view.SetInMainPanel();
    view.SetRect(rect);
    view.SetChecked(TRUE);
    drawn.Fill(kThemePaper);
    EXPECT_EQ(theme.OnFillRibbonButton(&drawn.Cdc(), &view), theme.m_clrBackstageTextActive);
    DrawExpected(expected, theme.m_rndBackstageBtnView, rect, 1);
    // The left 100 columns must be the plain skin row and the last ten must differ from it, which
    // places the arrow at the right end. Columns 100 to 109 are left open, so the arrow's exact
    // width is not fixed here.
    EXPECT_TRUE(SameIn(drawn, CRect(0, 0, 100, 26), expected));
    EXPECT_FALSE(SameIn(drawn, CRect(110, 0, 120, 26), expected));
}

TEST_F(Office2010DrawTest, GroupedButtonsLookAlikeWhereverTheySitInTheirGroup)
{
    VM2010& theme = Install(App::ThemeOffice2010Black);
    const CRect rect(0, 0, 30, 22);
    DibDC first(30, 22), middle(30, 22), expected(30, 22);
    // Draws one button on fresh paper and returns the text colour the theme chose. The calls
    // differ only in the group location and the two states, so a difference between two pictures
    // comes from those.
    const auto fill = [&](DibDC& dib, int nLocation, BOOL bHot, BOOL bChecked)
    {
        CZUVIRibbonButton button(1, L"");
        button.SetRect(rect);
        button.SetLocationInGroup(nLocation);
        button.SetHighlighted(bHot);
        button.SetChecked(bChecked);
        dib.Fill(kThemePaper);
        return theme.OnFillRibbonButton(&dib.Cdc(), &button);
    };
    // at rest the group frame alone shows
    EXPECT_EQ(fill(first, CZUVIBaseRibbonElement::GroupLocationMiddle, FALSE, FALSE), theme.m_clrRibbonPanelBtnText);
    EXPECT_EQ(CountColor(first, kThemePaperColor), 30 * 22);
    // Hot alone is row 1, checked alone row 3 and both together row 4.
    const struct
    {
        BOOL bHot;
        BOOL bChecked;
        int row;
    } cases[] = {{TRUE, FALSE, 1}, {FALSE, TRUE, 3}, {TRUE, TRUE, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(fill(first, CZUVIBaseRibbonElement::GroupLocationFirst, c.bHot, c.bChecked),
                  theme.m_clrRibbonPanelBtnTextHighlighted);
        // The text colour has been checked for the first button; here just the picture counts. It
        // must equal the first button's exactly, because both are filled from the same
        // single-button skin and not from separate left, middle and right pieces.
        fill(middle, CZUVIBaseRibbonElement::GroupLocationMiddle, c.bHot, c.bChecked);
        EXPECT_TRUE(SamePixels(first, middle));
        DrawExpected(expected, theme.m_rndRibbonBtnGroup_S, rect, c.row);
        EXPECT_TRUE(AlmostSame(first, expected));
    }
}

TEST_F(Office2010DrawTest, BackstagePushButtonsAndThePageListDrawFromTheirSkins)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIButton button;
    // A real window is needed: backstage mode arrives as a message and the disabled state is the
    // window's own. The client area is 90 - 10 = 80 by 66 - 40 = 26, the same as the rectangle
    // drawn below.
    ASSERT_TRUE(button.Create(L"Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 40, 90, 66), &frame, 200));
    const CRect rect(0, 0, 80, 26);
    DibDC drawn(80, 26), expected(80, 26);
    // A colour that stands for the caller's own choice. The theme gets it by reference, so finding
    // RGB(1, 2, 3) afterwards shows that the theme left it alone.
    COLORREF clrText = RGB(1, 2, 3);
    // outside the backstage the Office 2007 look answers
    drawn.Fill(kThemePaper);
    theme.OnDrawPushButton(&drawn.Cdc(), rect, &button, clrText);
    button.SendMessage(RUVO_ONSETCONTROBACKSTAGEMMODE, TRUE);
    ASSERT_TRUE(button.IsBackstageMode());

    // A default button has row 5 only at rest; under the mouse it takes the hot row 1 like any
    // other. Checked is row 3, or 4 when hot, hot and pushed is row 2, and disabled is row 6.
    const struct
    {
        BOOL bHot;
        BOOL bPushed;
        BOOL bChecked;
        BOOL bDefault;
        BOOL bEnabled;
        int row;
    } cases[] = {{FALSE, FALSE, FALSE, FALSE, TRUE, 0}, {TRUE, FALSE, FALSE, FALSE, TRUE, 1},
                 {TRUE, TRUE, FALSE, FALSE, TRUE, 2},   {FALSE, FALSE, TRUE, FALSE, TRUE, 3},
                 {TRUE, FALSE, TRUE, FALSE, TRUE, 4},   {FALSE, FALSE, FALSE, TRUE, TRUE, 5},
                 {TRUE, FALSE, FALSE, TRUE, TRUE, 1},   {FALSE, FALSE, FALSE, FALSE, FALSE, 6}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        button.SetHighlighted(c.bHot);
        button.SetPushed(c.bPushed);
        button.SetChecked(c.bChecked);
        button.SetDefaultButton(c.bDefault);
        button.EnableWindow(c.bEnabled);
        drawn.Fill(kThemePaper);
        // Set back for each case, because the hot case before may have replaced it.
        clrText = RGB(1, 2, 3);
        EXPECT_TRUE(theme.OnDrawPushButton(&drawn.Cdc(), rect, &button, clrText));
        expected.Fill(kThemePaper);
        // The button's parent shows through wherever the skin is not opaque. The expected picture
        // therefore needs the same two layers in the same order, the parent's background first and
        // the skin row over it.
        ZUVIGlobalData.PaintParentBackground(&button, &expected.Cdc());
        theme.m_rndBackstageBtnPush.Draw(&expected.Cdc(), rect, c.row);
        EXPECT_TRUE(SamePixels(drawn, expected));
        // Disabled is asked before hot, and a button that is neither keeps the caller's colour.
        // Checked and default do not count: hot and checked still gives the highlighted text.
        const COLORREF want = !c.bEnabled ? theme.m_clrToolBarBtnTextDisabled
                              : c.bHot    ? theme.m_clrToolBarBtnTextHighlighted
                                          : RGB(1, 2, 3);
        EXPECT_EQ(clrText, want);
    }
    button.DestroyWindow();

    // the selected page of a backstage page list gets the arrow at its right end
    CZUVIListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 80, 150, 160), &frame, 201));
    DibDC plain(120, 24), marked(120, 24);
    // The same item is drawn twice with the same arguments, before and after the list becomes a
    // backstage page list. The one difference between the pictures should then be the arrow.
    plain.Fill(kThemePaper);
    theme.OnFillListBoxItem(&plain.Cdc(), &list, 0, CRect(0, 0, 120, 24), FALSE, TRUE);
    list.SetPageListMode(TRUE);
    list.SendMessage(RUVO_ONSETCONTROBACKSTAGEMMODE, TRUE);
    marked.Fill(kThemePaper);
    theme.OnFillListBoxItem(&marked.Cdc(), &list, 0, CRect(0, 0, 120, 24), FALSE, TRUE);
    // The arrow has to stay within the last 20 columns and must show somewhere in the last ten;
    // the fill to the left of it is unchanged.
    EXPECT_TRUE(SameIn(plain, CRect(0, 0, 100, 24), marked));
    EXPECT_FALSE(SameIn(plain, CRect(110, 0, 120, 24), marked));
    list.DestroyWindow();
}

TEST_F(Office2010DrawTest, MessageBarsFillInTheirOwnColourWithRoundedButtons)
{
    VM2010& theme = Install(App::ThemeOffice2010Silver);
    CZUVICaptionBar bar;
    const COLORREF own = RGB(255, 230, 150);
    bar.SetMessageAreaColor(own);
    bar.SetMessageBarMode(TRUE);
    DibDC dib(60, 30);
    dib.Fill(kThemePaper);
    {
        DcStateCheckAtEnd check(dib.Dc());
        theme.OnFillBarBackground(&dib.Cdc(), &bar, CRect(0, 0, 60, 30), CRect(0, 0, 60, 30), FALSE);
    }
    // The outline is derived from the bar's own colour and not from the scheme. It is computed
    // with the same function and factor here, so it can be compared exactly.
    const COLORREF frameColor = CZUVIDrawManager::ScaleColor(own, 80);
    // Columns 0 and 59 are the outermost of the 60, so the bar is framed on both sides.
    EXPECT_EQ(SampleColor(dib, 0, 15), frameColor);
    EXPECT_EQ(SampleColor(dib, 59, 15), frameColor);
    EXPECT_NE(SampleColor(dib, 30, 2), SampleColor(dib, 30, 27));  // a gradient along the height
    // The message area has a colour of its own that no scheme knows, so the text takes the general
    // bar text colour.
    EXPECT_EQ(theme.GetCaptionBarTextColor(&bar), ZUVIGlobalData.barTextColor);

    dib.Fill(kThemePaper);
    {
        DcStateCheckAtEnd check(dib.Dc());
        // The second flag is the one that differs from the call at rest further down; with it the
        // inside is filled. kNoColor means that the theme names no text colour and leaves the
        // choice to the caller.
        EXPECT_EQ(
            theme.OnFillCaptionBarButton(&dib.Cdc(), &bar, CRect(10, 5, 50, 25), FALSE, TRUE, FALSE, FALSE, FALSE),
            kNoColor);
    }
    EXPECT_EQ(SampleColor(dib, 10, 5), kThemePaperColor);  // rounded corner
    // The middle of the top edge lies clear of the rounding and carries the outline, while the
    // corner pixel at (10, 5) stays paper.
    EXPECT_EQ(SampleColor(dib, 30, 5), frameColor);
    EXPECT_NE(SampleColor(dib, 30, 15), kThemePaperColor);
    dib.Fill(kThemePaper);
    theme.OnFillCaptionBarButton(&dib.Cdc(), &bar, CRect(10, 5, 50, 25), FALSE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 30, 15), kThemePaperColor);  // at rest only the outline
}

// A live message bar: its close button shows only the glyph until the mouse is over it, when it
// takes the rounded outline of the other buttons.
TEST_F(Office2010DrawTest, AMessageBarsCloseButtonIsOutlinedOnlyUnderTheMouse)
{
    Install(App::ThemeOffice2010Silver);
    const COLORREF own = RGB(255, 230, 150);
    CZUVICaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignTop, &frame, 0xE807, -1, TRUE));
    bar.SetMessageAreaColor(own);
    bar.SetText(L"Update available");
    // The order matters: the height is asked for only after the text is set and laid out, and the
    // bar is then placed with that height and a width of 380. The close button's rectangle is read
    // last, when the bar has its final size.
    bar.RecalcLayout();
    bar.SetWindowPos(nullptr, 0, 60, 380, bar.GetHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
    // The mouse is taken away before the first paint, or the close button could be captured in its
    // hot state.
    editstest::MoveMouse(CPoint(20, 20));
    bar.RedrawWindow();
    PumpFor(100);

    const CRect rectClose = bar.GetCloseButtonRect();
    ASSERT_FALSE(rectClose.IsRectEmpty());
    // The left edge at half height is a straight part of the outline, away from the rounded
    // corners.
    const CPoint ptEdge(rectClose.left, rectClose.CenterPoint().y);
    const COLORREF outline = CZUVIDrawManager::ScaleColor(own, 80);
    // Sampled at the same height as the edge, because the bar's fill is a gradient from top to
    // bottom and a point on another row would have another colour.
    const COLORREF beside = themelive::ClientPixel(bar, ptEdge - CSize(2, 0));
    EXPECT_TRUE(ColorNear(themelive::ClientPixel(bar, ptEdge), beside, 6)) << "at rest: the bar shows through";

    CPoint ptScreen = rectClose.CenterPoint();
    bar.ClientToScreen(&ptScreen);
    editstest::MoveMouse(ptScreen);
    // Handles paint already pending, then the pump delivers the mouse messages and the repaint
    // they cause. Both have to be done before the pixel is read.
    bar.UpdateWindow();
    PumpFor(100);
    EXPECT_EQ(themelive::ClientPixel(bar, ptEdge), outline) << "under the mouse: outlined";
    bar.DestroyWindow();
}

TEST_F(Office2010DrawTest, PlannerCaptionsOfOtherDaysAreFlatAndTodayKeepsItsGradient)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIPlannerViewDay day;
    CZUVIPlannerViewMonth month;
    DibDC dib(60, 20);
    const CRect rect(0, 0, 60, 20);
    // The caption of another day has the same colour as a cell, so the expected value comes from
    // the theme's own cell colour. It serves the day and the month view alike.
    const COLORREF flat = theme.GetPlannerCellColor(&day, FALSE, TRUE);
    dib.Fill(kThemePaper);
    theme.OnFillPlannerCaption(&dib.Cdc(), &day, rect, FALSE, FALSE, FALSE, TRUE);
    // Columns 1 to 59 over 20 rows make 1180 pixels, all flat.
    EXPECT_EQ(CountColor(dib, flat, CRect(1, 0, 60, 20)), 59 * 20);
    EXPECT_EQ(SampleColor(dib, 0, 10), kThemePaperColor);  // a day's caption starts one pixel in

    dib.Fill(kThemePaper);
    theme.OnFillPlannerCaption(&dib.Cdc(), &month, rect, FALSE, FALSE, FALSE, TRUE);
    // A month caption uses the full width but leaves one row of the height in another colour: 60 *
    // 19 = 1140 flat pixels out of 1200.
    EXPECT_EQ(CountColor(dib, flat), 60 * 19);

    dib.Fill(kThemePaper);
    theme.OnFillPlannerCaption(&dib.Cdc(), &day, rect, TRUE, FALSE, FALSE, TRUE);
    // Rows 3 and 16 must differ, which a flat fill could not give. Row 0 is the border and is
    // checked on its own.
    EXPECT_NE(SampleColor(dib, 30, 3), SampleColor(dib, 30, 16));
    EXPECT_EQ(SampleColor(dib, 30, 0), theme.m_clrPlannerTodayCaptionBorder);

    // the first day's header gets the darker column at the view's left edge
    day.SetLeftEdge(0);
    dib.Fill(kThemePaper);
    theme.OnDrawPlannerHeader(&dib.Cdc(), &day, rect);
    // The rectangle starts at 0, which is also the view's left edge, so column 0 is the darker one
    // and column 1 already has the base colour.
    EXPECT_EQ(SampleColor(dib, 0, 10), flat);
    EXPECT_EQ(SampleColor(dib, 1, 10), theme.GetPlannerViewBaseColor(&day));
    // With the edge at -5 the rectangle no longer starts there, so this header is not the first.
    // The picture is not cleared in between: the base colour has to cover the dark column of the
    // previous call.
    day.SetLeftEdge(-5);
    theme.OnDrawPlannerHeader(&dib.Cdc(), &day, rect);
    EXPECT_EQ(SampleColor(dib, 0, 10), theme.GetPlannerViewBaseColor(&day));
}

TEST_F(Office2010DrawTest, ASelectedGridItemKeepsReadableTextWhenTheGridLosesTheFocus)
{
    for (App::ZUVI_VISUAL_THEME nTheme : kThemes)
    {
        SCOPED_TRACE(nTheme);
        VM2010& theme = Install(nTheme);
        CZUVIGridCtrl grid;
        DibDC dib(40, 16);
        const CRect rect(0, 0, 40, 16);
        // The grid has no window here, so the focus is set as a flag on the object instead of by
        // Windows.
        grid.SetFocused(TRUE);
        EXPECT_EQ(theme.OnFillGridItem(&grid, &dib.Cdc(), rect, TRUE, FALSE, FALSE), ZUVIGlobalData.highlightTextColor);
        grid.SetFocused(FALSE);
        // The system's highlight text belongs to the highlight fill of a focused grid. Without the
        // focus the item is filled differently, and the text changes to the menu bar colour with
        // it.
        EXPECT_EQ(theme.OnFillGridItem(&grid, &dib.Cdc(), rect, TRUE, FALSE, FALSE), theme.m_clrMenuBarBtnText);
        EXPECT_EQ(theme.OnFillGridSelectionBackground(&grid, &dib.Cdc(), rect, TRUE, FALSE), theme.m_clrMenuBarBtnText);
        // An item that is not selected gets no text colour from the theme, and the grid keeps its
        // own.
        EXPECT_EQ(theme.OnFillGridItem(&grid, &dib.Cdc(), rect, FALSE, FALSE, FALSE), kNoColor);

        CZUVIGridColors colors;
        EXPECT_TRUE(theme.OnSetGridColorTheme(&grid, colors));
        // Selected groups and selected items share fill and text, so a selection that spans both
        // looks like one.
        EXPECT_EQ(colors.m_SelColors.m_clrBackground, colors.m_GroupSelColors.m_clrBackground);
        EXPECT_EQ(colors.m_SelColors.m_clrText, colors.m_GroupSelColors.m_clrText);
    }
}

// A calendar in the theme's look writes its days, and the days of the months beside, in colours
// that read on its fill, in the black scheme as in the light ones.
TEST_F(Office2010DrawTest, AThemedCalendarsDaysReadOnItsBackground)
{
    // A weighted brightness from 0 to 255, with green counting most. White gives (765 + 1530 +
    // 255) / 10 = 255 and a grey of 160 gives 160.
    const auto luminance = [](COLORREF c) { return (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10; };
    CZUVICalendar calendar;
    calendar.SetThemeLook(TRUE);
    for (App::ZUVI_VISUAL_THEME nTheme : kThemes)
    {
        SCOPED_TRACE(nTheme);
        VM2010& theme = Install(nTheme);
        CZUVICalendarColors colors;
        theme.GetCalendarColors(&calendar, colors);
        // The absolute difference lets one rule hold for dark text on light and for light text on
        // dark. Days of this month need more than half the range; the days beside may be fainter
        // and need more than 40.
        EXPECT_GT(std::abs(luminance(colors.m_clrBackground) - luminance(colors.m_clrText)), 128);
        EXPECT_GT(std::abs(luminance(colors.m_clrBackground) - luminance(colors.m_clrInactiveText)), 40);
    }
}

TEST_F(Office2010DrawTest, SelectionsCalendarAndTilesTakeTheStyleColours)
{
    for (App::ZUVI_VISUAL_THEME nTheme : kThemes)
    {
        SCOPED_TRACE(nTheme);
        VM2010& theme = Install(nTheme);
        // No tree is passed, so the answers have to come from the flags alone. The first is the
        // selection and the second the focus.
        EXPECT_EQ(theme.GetTreeControlBkColor(nullptr, TRUE, TRUE, FALSE), theme.m_clrRibbonComboBtnHighlightedStart);
        EXPECT_EQ(theme.GetTreeControlBkColor(nullptr, FALSE, FALSE, FALSE), theme.m_clrToolBarGradientLight);
        EXPECT_EQ(theme.GetTreeControlTextColor(nullptr, TRUE, TRUE, FALSE), theme.m_clrToolBarBtnTextHighlighted);
        // a selection the tree shows without the focus
        EXPECT_EQ(theme.GetTreeControlBkColor(nullptr, TRUE, FALSE, FALSE), ZUVIGlobalData.barFaceColor);
        EXPECT_EQ(theme.GetTreeControlTextColor(nullptr, TRUE, FALSE, FALSE), ZUVIGlobalData.barTextColor);
        EXPECT_EQ(theme.GetListControlItemBkColor(nullptr, TRUE, FALSE), theme.m_clrRibbonComboBtnHighlightedStart);
        EXPECT_EQ(theme.GetListControlItemTextColor(nullptr, TRUE, FALSE), theme.m_clrToolBarBtnTextHighlighted);

        CZUVICalendarColors calendar;
        theme.GetCalendarColors(nullptr, calendar);
        EXPECT_EQ(calendar.m_clrSelectedText, theme.m_clrMenuBarBtnTextHighlighted);

        CZUVIWinUITilesColors tiles;
        theme.GetWinUITilesColors(tiles);
        const BOOL bBlack = nTheme == App::ThemeOffice2010Black;
        // In the black scheme the dark gradient colour fills the background and the light one the
        // tiles on it. The other two schemes use the light colour for the background.
        EXPECT_EQ(COLORREF(tiles.m_brFill.GetColor()),
                  bBlack ? theme.m_clrToolBarGradientDark : theme.m_clrToolBarGradientLight);
        if (bBlack)
        {
            EXPECT_EQ(COLORREF(tiles.m_brTile.GetColor()), theme.m_clrToolBarGradientLight);
        }
    }
}
// Outlook page buttons: hot 1, pressed while hot 4, checked 3 (hot or not); a plain resting button
// gets nothing, the page button's rectangle two pixels shorter at top and bottom.
TEST_F(Office2010DrawTest, OutlookPageButtonsTakeTheRowOfTheirState)
{
    CZUVIOutlookBarToolBar bar;
    const CRect rect(0, 0, 40, 30);
    for (App::ZUVI_VISUAL_THEME nTheme : kThemes)
    {
        SCOPED_TRACE(nTheme);
        VM2010& theme = Install(nTheme);
        const struct
        {
            int nState;
            UINT nStyle;
            int row;
        } cases[] = {{2, 0, 1},
                     {2, CZUVIToolbarButton::StatePressed, 4},
                     {2, CZUVIToolbarButton::StateChecked, 3},
                     {0, CZUVIToolbarButton::StateChecked, 3},
                     {0, 0, -1}};
        DibDC drawn(40, 30), expected(40, 30);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.row);
            CZUVIToolbarButton button;
            // The parent bar is what makes this an Outlook page button for the theme; a toolbar
            // button under another bar would be filled from another skin.
            button.OnChangeParent(&bar);
            // Added to the style bits the button already has, not put in their place.
            button.m_nStyle |= c.nStyle;
            drawn.Fill(kThemePaper);
            theme.OnFillButtonInterior(&drawn.Cdc(), &button, rect, c.nState);
            expected.Fill(kThemePaper);
            // Row -1 stands for nothing drawn, so the expected picture remains paper. In the other
            // cases the 30 pixels of height shrink to rows 2 to 27.
            if (c.row >= 0)
                theme.m_rndOutlookPageButton.Draw(&expected.Cdc(), CRect(0, 2, 40, 28), c.row);
            EXPECT_TRUE(SamePixels(drawn, expected));
        }
    }
}

// A static on a backstage page: white under it, the horizontal image tiled along its middle row, or
// the vertical image stretched down its middle column; other statics keep the Office 2007 lines.
TEST_F(Office2010DrawTest, BackstageSeparatorsTakeTheBackstageImagesOnWhite)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIStatic separator;
    // The window measures 60 by 9, the same as the picture for the horizontal line. Backstage mode
    // is switched by a message, so the static needs a window.
    ASSERT_TRUE(separator.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 40, 70, 49), &frame, 202));
    DibDC plain(60, 9), drawn(60, 9), tiles(60, 9);
    plain.Fill(kThemePaper);
    theme.OnDrawControlSeparator(&plain.Cdc(), &separator, CRect(0, 0, 60, 9), TRUE);
    EXPECT_NE(SampleColor(plain, 30, 1), RGB(255, 255, 255)) << "outside the backstage";

    separator.SendMessage(RUVO_ONSETCONTROBACKSTAGEMMODE, TRUE);
    ASSERT_TRUE(separator.IsBackstageMode());
    // With an empty image both pictures would be plain white and agree without showing anything.
    ASSERT_GT(theme.m_imgBackstageSepHorz.GetCount(), 0);
    drawn.Fill(kThemePaper);
    theme.OnDrawControlSeparator(&drawn.Cdc(), &separator, CRect(0, 0, 60, 9), TRUE);
    // Rows 1 and 7 lie above and below the middle row 9 / 2 = 4, where the image goes, and must be
    // white.
    EXPECT_EQ(SampleColor(drawn, 30, 1), RGB(255, 255, 255));
    EXPECT_EQ(SampleColor(drawn, 30, 7), RGB(255, 255, 255));
    const int width = theme.m_imgBackstageSepHorz.GetImageSize().cx;
    tiles.Fill(RGB(255, 255, 255));
    // Tiles are set side by side from the left, and the rectangle of the last one is cut at the
    // picture's edge. With an image 25 wide they would start at 0, 25 and 50, the last covering 50
    // to 60.
    for (int x = 0; x < 60; x += width)
        theme.m_imgBackstageSepHorz.Draw(&tiles.Cdc(), CRect(x, 4, std::min(x + width, 60), 5), 0, 3, 3);
    EXPECT_TRUE(SamePixels(drawn, tiles)) << "tiles of " << width << " along row 4";

    ASSERT_GT(theme.m_imgBackstageSepVert.GetCount(), 0);
    DibDC column(9, 40), stretched(9, 40);
    column.Fill(kThemePaper);
    theme.OnDrawControlSeparator(&column.Cdc(), &separator, CRect(0, 0, 9, 40), FALSE);
    stretched.Fill(RGB(255, 255, 255));
    // The vertical line is one draw over the whole height and not a row of tiles. It lies in
    // column 9 / 2 = 4, one pixel wide.
    theme.m_imgBackstageSepVert.Draw(&stretched.Cdc(), CRect(4, 0, 5, 40), 0, 3, 3);
    EXPECT_TRUE(SamePixels(column, stretched));
    separator.DestroyWindow();
}

// A separator on a colour bar is no menu separator: it keeps off a fifth of its length at each end
// and is the double line of other bars, not the backstage line across the whole menu.
TEST_F(Office2010DrawTest, AColourBarSeparatorIsTheDoubleLineOfOtherBars)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIColorBar colorBar;
    const CRect rect(0, 0, 60, 9);
    DibDC drawn(60, 9), lines(60, 9);
    drawn.Fill(kThemePaper);
    theme.OnDrawSeparator(&drawn.Cdc(), &colorBar, rect, FALSE);
    lines.Fill(kThemePaper);
    // A fifth of 60 is 12, so the lines run from 12 to 48. Column 4, sampled below, lies in the
    // part kept free.
    theme.OnDrawSeparatorLines(&lines.Cdc(), CRect(12, 0, 48, 9), &theme.m_penBottomLineLight,
                               &theme.m_penSeparatorLight, TRUE);
    EXPECT_EQ(SampleColor(drawn, 4, 3), kThemePaperColor) << "a fifth kept free at the end";
    EXPECT_NE(SampleColor(drawn, 30, 3), kThemePaperColor);
    EXPECT_TRUE(SamePixels(drawn, lines));
}

// Panels stand without a margin outside the application menu.
TEST_F(Office2010DrawTest, OrdinaryPanelsStandWithoutAMargin)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIRibbonCategory category;
    // The category has no connection to an application menu, and a null category is answered the
    // same way.
    EXPECT_EQ(theme.GetRibbonPanelMarginTop(&category), 0);
    EXPECT_EQ(theme.GetRibbonPanelMarginTop(nullptr), 0);
}

// A panel's skin is stretched to the panel's height once; a second paint of the same height draws
// the stretched copy, so a change to the skin after the first paint does not show.
TEST_F(Office2010DrawTest, ASecondPaintOfAPanelDrawsFromTheCache)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIRibbonCategory category;
    CZUVIRibbonPanel panel(L"Clipboard");
    panel.SetParentCategory(&category);
    // The panel takes its direction from the category. Side by side, as here, it is drawn through
    // the cache; a stacked panel would take the other path and the rest would show nothing.
    ASSERT_FALSE(panel.HasHorizontalSeparator());
    const CRect rect(0, 0, 96, 40);
    DibDC first(96, 40), second(96, 40);
    first.Fill(kThemePaper);
    theme.OnDrawRibbonPanel(&first.Cdc(), &panel, rect, CRect());
    // The first paint must have covered something, or two blank pictures would agree at the end.
    ASSERT_LT(CountColor(first, kThemePaperColor), 96 * 40);

    // the skin itself now paints magenta
    CZUVIToolBarImages& skin = theme.m_rndRibbonPanelBack.GetImages();
    CDC skinDC;
    ASSERT_TRUE(skinDC.CreateCompatibleDC(nullptr));
    // The skin's own bitmap is painted over in place, through a temporary wrapper that does not
    // own the handle. GDI lets a bitmap be selected into one DC at a time, so it has to be taken
    // out again before the theme draws.
    CBitmap* pOld = skinDC.SelectObject(CBitmap::FromHandle(skin.GetImageWell()));
    BITMAP info{};
    ::GetObject(skin.GetImageWell(), sizeof(info), &info);
    skinDC.FillSolidRect(0, 0, info.bmWidth, info.bmHeight, RGB(255, 0, 255));
    skinDC.SelectObject(pOld);

    second.Fill(kThemePaper);
    // Had the skin been stretched again, the magenta would show now. One cache entry after two
    // paints confirms that the second one found the first one's copy.
    theme.OnDrawRibbonPanel(&second.Cdc(), &panel, rect, CRect());
    EXPECT_TRUE(SamePixels(first, second));
    EXPECT_EQ(theme.m_cacheRibbonPanelBack.GetCount(), 1);
}

// Behind a tab row on glass the frame's tab skin lines the row's bottom; printed off glass for an
// inactive frame, the row first takes the inactive caption.
TEST_F(Office2010DrawTest, ATabRowOnGlassShowsTheTabFrameSkinOverTheInactiveCaption)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    ASSERT_GT(Rows(theme.m_rndRibbonCategoryTabFrame), 0);
    ASSERT_GT(Rows(theme.m_rndMainBorderCaption), 1);
    CZUVIRibbonBar ribbon;
    ASSERT_TRUE(ribbon.Create(&frame));
    const CRect tabRow(0, 0, 120, 40);
    CRect frameRow = tabRow;
    // The tab skin keeps its natural height and sits at the bottom of the row. An image 5 pixels
    // high would cover rows 35 to 39 of the 40.
    frameRow.top = frameRow.bottom - theme.m_rndRibbonCategoryTabFrame.GetParams().m_rectImage.Height();
    DibDC drawn(120, 40), expected(120, 40);

    for (const BOOL bTabRowOnGlass : {FALSE, TRUE})
    {
        ribbonglass::PutOnGlass(ribbon, TRUE, bTabRowOnGlass, 0);
        drawn.Fill(kThemePaper);
        theme.OnFillRibbonBarFrameBackground(&drawn.Cdc(), &ribbon, tabRow);
        DrawExpected(expected, theme.m_rndRibbonCategoryTabFrame, frameRow, 0);
        // Glass that does not reach down to the tab row leaves the row undrawn, so the expected
        // picture goes back to bare paper.
        if (!bTabRowOnGlass)
            expected.Fill(kThemePaper);
        EXPECT_TRUE(SamePixels(drawn, expected)) << "tab row on glass " << bTabRowOnGlass;
    }

    theme.SetFrameActiveState(&frame, FALSE);
    drawn.Fill(kThemePaper);
    theme.OnFillRibbonBarFrameBackground(&drawn.Cdc(), &ribbon, tabRow);
    expected.Fill(kThemePaper);
    // Two layers in this order: row 1 of the caption fills the whole tab row, then the tab skin
    // goes over its bottom. The other way round the caption would cover the skin.
    theme.m_rndMainBorderCaption.FillInterior(&expected.Cdc(), tabRow, 1);
    theme.m_rndRibbonCategoryTabFrame.Draw(&expected.Cdc(), frameRow, 0);
    EXPECT_TRUE(SamePixels(drawn, expected)) << "inactive, off glass";
    // Row 2 is near the top, where the caption should show and not the paper.
    EXPECT_NE(SampleColor(drawn, 60, 2), kThemePaperColor);
    {
        // Drawing counts as on glass for as long as this object lives, so the block holds just the
        // one call.
        CZUVIDrawOnGlass glass(TRUE);
        drawn.Fill(kThemePaper);
        theme.OnFillRibbonBarFrameBackground(&drawn.Cdc(), &ribbon, tabRow);
    }
    EXPECT_EQ(SampleColor(drawn, 60, 2), kThemePaperColor) << "on glass the caption stays the system's";
    // The frame's state and the ribbon's glass are put back before the ribbon's window goes, as
    // the frame lives on until the fixture's teardown.
    theme.SetFrameActiveState(&frame, TRUE);
    ribbonglass::PutOnGlass(ribbon, FALSE, FALSE, 0);
    ribbon.DestroyWindow();
}

// A pen's colour, as the drawing shows it.
COLORREF PenColor(CPen& pen)
{
    // Zeroed first, so a call that fails gives colour 0 and not a random one.
    LOGPEN logPen{};
    pen.GetLogPen(&logPen);
    return logPen.lopnColor;
}

// Panels stacked from top to bottom fill only the skin's interior and end in a double line.
TEST_F(Office2010DrawTest, PanelsStackedDownwardsEndInADoubleLine)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIRibbonCategory category;
    category.SetVertical(TRUE);
    CZUVIRibbonPanel panel(L"Clipboard");
    panel.SetParentCategory(&category);
    ASSERT_TRUE(panel.HasHorizontalSeparator());
    const CRect rect(0, 0, 96, 40);
    DibDC drawn(96, 40), expected(96, 40);
    drawn.Fill(kThemePaper);
    theme.OnDrawRibbonPanel(&drawn.Cdc(), &panel, rect, CRect());
    expected.Fill(kThemePaper);
    // FillInterior leaves out the skin's border, which would otherwise be repeated between stacked
    // panels.
    theme.m_rndRibbonPanelBack.FillInterior(&expected.Cdc(), rect, 0);
    // The double line takes the last two of the 40 rows, 38 in the light pen's colour and 39 in
    // the menu separator's, so the fill is compared for rows 0 to 37.
    EXPECT_TRUE(SameIn(drawn, CRect(0, 0, 96, 38), expected));
    EXPECT_EQ(SampleColor(drawn, 48, 38), PenColor(theme.m_penBottomLineLight));
    EXPECT_EQ(SampleColor(drawn, 48, 39), PenColor(theme.m_penMenuSeparator2));

    // side by side the whole skin is drawn, without the line
    category.SetVertical(FALSE);
    drawn.Fill(kThemePaper);
    theme.OnDrawRibbonPanel(&drawn.Cdc(), &panel, rect, CRect());
    // With its border the whole skin must differ from the interior fill that is still in the
    // expected picture.
    EXPECT_FALSE(SameIn(drawn, CRect(0, 0, 96, 38), expected));
}
// Tabs: an inactive tab at rest draws nothing, a hot or active one its skin; the minimize button
// shows its second image when minimized and half its strength when disabled; a context caption's
// white text stands over a grey shadow one pixel down and right.
TEST_F(Office2010DrawTest, TabsMinimizeImageAndContextCaptionText)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIRibbonBar bar;
    CZUVIRibbonCategory category;
    CZUVIRibbonTab& tab = category.GetTab();
    // No ribbon lays this category out, so the tab gets its bar and its rectangle by hand.
    tab.SetParentRibbonBar(&bar);
    tab.SetRect(CRect(0, 0, 60, 24));
    DibDC rest(64, 30), hot(64, 30), active(64, 30);
    // Each entry ties a picture to the hot and active flags it is drawn with. The active tab is
    // drawn without the mouse over it, so its look cannot come from the hot state.
    for (auto [pDib, bHot, bActive] :
         {std::tuple{&rest, FALSE, FALSE}, std::tuple{&hot, TRUE, FALSE}, std::tuple{&active, FALSE, TRUE}})
    {
        pDib->Fill(kThemePaper);
        tab.SetHighlighted(bHot);
        theme.OnDrawRibbonCategoryTab(&pDib->Cdc(), &tab, bActive);
    }
    EXPECT_EQ(CountColor(rest, kThemePaperColor), 64 * 30) << "a tab at rest leaves the row alone";
    EXPECT_FALSE(SamePixels(rest, hot));
    EXPECT_FALSE(SamePixels(hot, active));

    ASSERT_EQ(theme.m_imgRibbonMinimizeIcon.GetCount(), 2);
    CZUVIRibbonMinimizeButton minimize(&bar);
    minimize.SetRect(CRect(0, 0, 30, 30));
    DibDC open(30, 30), minimized(30, 30), disabled(30, 30);
    for (auto [pDib, bMinimized] : {std::pair{&open, FALSE}, std::pair{&minimized, TRUE}})
    {
        pDib->Fill(kThemePaper);
        EXPECT_TRUE(theme.OnDrawRibbonMinimizeButtonImage(&pDib->Cdc(), &minimize, bMinimized));
    }
    EXPECT_FALSE(SamePixels(open, minimized));
    minimize.SetDisabled(TRUE);
    disabled.Fill(kThemePaper);
    theme.OnDrawRibbonMinimizeButtonImage(&disabled.Cdc(), &minimize, FALSE);
    int nFainter = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
        {
            // Counts glyph pixels that have changed but have not vanished. A glyph value of 0 over
            // paper of 200 at half strength gives 100, equal to neither; a glyph left at full
            // strength or not drawn at all would count nothing.
            const COLORREF full = SampleColor(open, x, y), faint = SampleColor(disabled, x, y);
            if (full != kThemePaperColor)
                nFainter += faint != full && faint != kThemePaperColor;
        }
    EXPECT_GT(nFainter, 0) << "the disabled glyph is blended with what lies under it";

    DibDC caption(80, 20);
    // On black, neither the white of the text nor the grey of the shadow can come from the
    // background.
    caption.Fill(RGB(0, 0, 0));
    {
        CZUVIFontSelector font(caption.Cdc(), &ZUVIGlobalData.boldFont, COLORREF(-1), TRUE);
        EXPECT_EQ(
            theme.OnDrawRibbonContextCaptionText(&caption.Cdc(), nullptr, L"III", CRect(0, 0, 79, 19), FALSE, FALSE),
            int(RGB(100, 100, 100)));
    }
    // the lowest and rightmost pixels of each colour: the shadow reaches one further both ways
    CPoint white(-1, -1), grey(-1, -1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x)
        {
            const COLORREF color = SampleColor(caption, x, y);
            // Only exact white and exact grey count, so pixels that font smoothing blends at the
            // edges are passed over.
            CPoint* pFar = color == RGB(255, 255, 255) ? &white : color == RGB(100, 100, 100) ? &grey : nullptr;
            if (pFar != nullptr)
                *pFar = CPoint(std::max(pFar->x, long(x)), std::max(pFar->y, long(y)));
        }
    ASSERT_GE(white.x, 0);
    // White is drawn over the grey and hides most of it, but the shifted rim remains. White
    // reaching (20, 14) means grey reaching (21, 15).
    EXPECT_EQ(grey.x, white.x + 1);
    EXPECT_EQ(grey.y, white.y + 1);
}

// An edit that a menu layout set out stands on the menu's plain background: the bar's window colour,
// the button face while disabled. An edit on the ribbon itself keeps the skin's colours.
TEST_F(Office2010DrawTest, EditsLaidOutInAMenuStandOnThePlainBackground)
{
    VM2010& theme = Install(App::ThemeOffice2010Blue);
    CZUVIRibbonPanel menu(L"Menu");
    auto* pEdit = new CZUVIRibbonEdit(0x8300, 60, L"Find");
    ASSERT_TRUE(menu.Add(pEdit));
    CZUVIRibbonEditCtrl window(*pEdit);
    // The qualified name calls the base class's version directly, past the Office 2010 override,
    // and so gives the skin's colour to compare with.
    const auto skin = [&](BOOL bHighlighted, BOOL bDisabled)
    { return theme.CZUVIVisualManager2007::GetRibbonEditBackgroundColor(&window, bHighlighted, bDisabled, FALSE); };
    // If the two colours were equal, the disabled cases could not tell the menu's answer from the
    // skin's.
    ASSERT_NE(skin(FALSE, TRUE), ZUVIGlobalData.buttonFaceColor) << "the skin's disabled edit differs";
    for (const BOOL bDisabled : {FALSE, TRUE})
        for (const BOOL bHighlighted : {FALSE, TRUE})
            EXPECT_EQ(theme.GetRibbonEditBackgroundColor(&window, bHighlighted, bDisabled, FALSE),
                      skin(bHighlighted, bDisabled));

    // Menu mode alone is not enough: it is the layout that follows which marks the edit as laid
    // out for a menu. The assertion on IsTextRightOfImage makes sure this has happened before the
    // colours are asked for.
    menu.SetMenuMode(TRUE);
    CClientDC dcScreen(nullptr);
    menu.Reposition(&dcScreen, CRect(0, 0, 200, 200));
    ASSERT_TRUE(pEdit->IsTextRightOfImage());
    // On the plain background the highlight makes no difference; only the disabled state changes
    // the colour.
    for (const BOOL bHighlighted : {FALSE, TRUE})
    {
        EXPECT_EQ(theme.GetRibbonEditBackgroundColor(&window, bHighlighted, FALSE, FALSE),
                  ZUVIGlobalData.barWindowColor);
        EXPECT_EQ(theme.GetRibbonEditBackgroundColor(&window, bHighlighted, TRUE, FALSE),
                  ZUVIGlobalData.buttonFaceColor);
    }
}
}  // namespace office2010draw
