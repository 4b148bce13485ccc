// Themed scroll bars in the frame of a standard control: painted by the theme in place of the
// system's bars, driven by the real mouse into the control's own scroll messages, following the
// control's scroll state, and gone again when the theme stops drawing them.
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/lists/ZUVIListCtrl.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

using namespace editstest;

namespace editstest
{
// Puts a list box with themed frame bars in a host window and judges the bars by the colours read
// back from the window. Mouse input on a bar should become ordinary scroll messages; the list logs
// them and passes them on, so a test can compare what was sent, how far the rows moved and where
// the thumb is painted. The bar's place is worked out from the client area and system metrics
// instead of being asked of the wrapper, which makes it an independent check. The last tests
// repeat the essentials with the library's own edit and list controls.
IMPLEMENT_DYNCREATE(BarPaintingTheme, CZUVIVisualManager)
BOOL BarPaintingTheme::s_bDrawsBars = TRUE;
}  // namespace editstest

namespace internal_scroll_bar_test
{
constexpr UINT kListId = 340;

// The message is kept beside the code because both directions share the same numbers: SB_LINEDOWN
// and SB_LINERIGHT are equal.
struct ScrollEvent
{
    UINT message;
    int nCode;
};

// The platform's list box with the wrapper, recording the scroll messages that reach it.
class CWrappedList : public TZUVIInternalScrollBarWrapperWnd<CListBox>
{
public:
    std::vector<ScrollEvent> events;
    // Answers IsThemedScrollBarsEnabled; a test that wants the system's bars clears it before the
    // window is created.
    BOOL m_bThemed = TRUE;

    BOOL IsThemedScrollBarsEnabled() override { return m_bThemed; }
    // Counts by code alone, so vertical and horizontal messages with the same code add up
    // together.
    int Count(int nCode) const
    {
        return int(
            std::count_if(events.begin(), events.end(), [nCode](const ScrollEvent& e) { return e.nCode == nCode; }));
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A zero lParam marks a bar in the window's own frame; a separate scroll bar control would
        // pass its handle. The low word is the code, and the thumb position in the high word is
        // dropped.
        if ((message == WM_VSCROLL || message == WM_HSCROLL) && lParam == 0)
            events.push_back({message, LOWORD(wParam)});
        // Passed on after logging, otherwise the list would never scroll.
        return TZUVIInternalScrollBarWrapperWnd<CListBox>::WindowProc(message, wParam, lParam);
    }
};

class InternalScrollBarTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // Lets go of the button at a point outside the list, in case an assertion ended a test
        // between press and release; a button left down would disturb the tests that follow.
        editstest::Release(HostToScreen(CPoint(380, 190)));
        // Some tests create controls of their own and never make this list.
        if (::IsWindow(m_list.GetSafeHwnd()))
            m_list.DestroyWindow();
        HostedTest::TearDown();
    }

    // An assertion that fails in here leaves only this helper, not the test that called it. Sixty
    // rows are far more than 160 pixels can show, so the bar has a range to scroll.
    void CreateList(DWORD dwExStyle = 0, int nItems = 60)
    {
        ASSERT_TRUE(m_list.CreateEx(dwExStyle, L"LISTBOX", nullptr,
                                    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                                    CRect(20, 20, 220, 180), &m_host, kListId));
        for (int i = 0; i < nItems; ++i)
        {
            CString strItem;
            strItem.Format(L"Address %d", i);
            m_list.AddString(strItem);
        }
        // RDW_FRAME is needed because the bars lie outside the client area.
        m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        PumpFor(50);
    }

    // The vertical bar in window coordinates: beside the client area, the system's width.
    CRect VertBar()
    {
        CRect rectClient;
        m_list.GetClientRect(rectClient);
        m_list.ClientToScreen(rectClient);
        CRect rectWindow;
        m_list.GetWindowRect(rectWindow);
        // Both rectangles are in screen coordinates, so taking off the window's corner leaves
        // window coordinates. With a border of 1 and a bar 17 wide, the 200 wide window has its
        // client area end at 182 and the bar run from 182 to 199.
        rectClient.OffsetRect(-rectWindow.TopLeft());
        const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
        const BOOL bLeft = (m_list.GetExStyle() & WS_EX_LEFTSCROLLBAR) != 0;
        // On the left the bar ends where the client area begins: with the same numbers 18 - 17
        // gives 1, just inside the border.
        const int x = bLeft ? rectClient.left - cx : rectClient.right;
        return CRect(x, rectClient.top, x + cx, rectClient.bottom);
    }

    CPoint BarToScreen(int x, int y)
    {
        CRect rectWindow;
        m_list.GetWindowRect(rectWindow);
        return rectWindow.TopLeft() + CSize(x, y);
    }

    int Arrow() const { return ::GetSystemMetrics(SM_CYVSCROLL); }

    // A click, not a hold: the bar's delay and repeat timers cannot step again however slow the run.
    void ClickBar(CPoint ptScreen)
    {
        // Must live until the end of the function, so that it covers the whole click.
        const testsupport::RepeatTicksHeldBack held(
            m_list.GetSafeHwnd(), {CZUVIScrollBarImpl::kDelayTimer, CZUVIScrollBarImpl::kRepeatTimer});
        ASSERT_TRUE(held.IsHooked());
        Click(ptScreen);
    }

    // The system's bar runs a loop of its own from the press until the release: both are queued
    // before anything is pumped.
    static void ClickNative(CPoint ptScreen)
    {
        PressQueued(ptScreen);
        SendMouse(MOUSEEVENTF_LEFTUP);
        PumpFor(150);
    }

    // The first row of the track (below the top arrow) that shows the thumb.
    int ThumbTop()
    {
        // Scans down the middle column between the two arrows. The result is -1 when no thumb
        // colour is found, which also fails the tests that expect the thumb to have moved down.
        const CRect bar = VertBar();
        for (int y = bar.top + Arrow(); y < bar.bottom - Arrow(); ++y)
            if (WindowPixel(m_list, bar.CenterPoint().x, y) == kBarThumb)
                return y;
        return -1;
    }

    // Set before the host is made and taken back after it is gone.
    BarPaintingThemeScope m_theme;
    CWrappedList m_list;
};

TEST_F(InternalScrollBarTest, ThemePaintsTheBarsInTheFrame)
{
    CreateList();
    const CRect bar = VertBar();
    CRect rectWindow;
    m_list.GetWindowRect(rectWindow);
    // The 1 taken off is the border on the right.
    EXPECT_EQ(bar.right, rectWindow.Width() - 1) << "the bar's room is reserved inside the border";
    const int x = bar.CenterPoint().x;
    EXPECT_EQ(WindowPixel(m_list, x, bar.top + Arrow() / 2), kBarArrow) << "top arrow";
    EXPECT_EQ(WindowPixel(m_list, x, bar.bottom - Arrow() / 2), kBarArrow) << "bottom arrow";
    EXPECT_EQ(ThumbTop(), bar.top + Arrow()) << "thumb at the top of the track";
    EXPECT_EQ(WindowPixel(m_list, x, bar.bottom - Arrow() - 2), kBarTrack) << "page area below the thumb";

    // The hit test takes screen coordinates, so the bar's middle is converted before it is packed.
    EXPECT_EQ(
        m_list.SendMessage(WM_NCHITTEST, 0,
                           MAKELPARAM(BarToScreen(x, bar.CenterPoint().y).x, BarToScreen(x, bar.CenterPoint().y).y)),
        HTVSCROLL);
}

TEST_F(InternalScrollBarTest, ClicksOnTheBarScrollTheControl)
{
    CreateList();
    const CRect bar = VertBar();
    const int x = bar.CenterPoint().x;

    // Half an arrow up from the bottom edge is the middle of the lower arrow.
    ClickBar(BarToScreen(x, bar.bottom - Arrow() / 2));
    EXPECT_EQ(m_list.Count(SB_LINEDOWN), 1);
    EXPECT_EQ(m_list.Count(SB_ENDSCROLL), 1);
    EXPECT_EQ(m_list.GetTopIndex(), 1) << "the control heard its own bar";
    EXPECT_GT(ThumbTop(), bar.top + Arrow()) << "the thumb followed";

    const int nTop = m_list.GetTopIndex();
    // Three pixels above the lower arrow is track below the thumb, so this click pages instead of
    // stepping a line.
    ClickBar(BarToScreen(x, bar.bottom - Arrow() - 3));
    EXPECT_EQ(m_list.Count(SB_PAGEDOWN), 1);
    // One line down would give nTop + 1, so only a larger jump counts as a page.
    EXPECT_GT(m_list.GetTopIndex(), nTop + 1);

    ClickBar(BarToScreen(x, bar.top + Arrow() / 2));
    EXPECT_EQ(m_list.Count(SB_LINEUP), 1);
}

TEST_F(InternalScrollBarTest, DraggingTheThumbScrollsOnRelease)
{
    CreateList();
    const CRect bar = VertBar();
    const int x = bar.CenterPoint().x;
    // Grips the thumb three pixels below its top edge, clear of the boundary with the arrow.
    const CPoint ptThumb = BarToScreen(x, ThumbTop() + 3);
    Press(ptThumb);
    MoveMouse(ptThumb + CSize(0, 50));
    EXPECT_GE(m_list.Count(SB_THUMBTRACK), 2) << "tracking follows the mouse";
    const int nThumb = ThumbTop();
    // The mouse moved 50 pixels; asking for more than 30 leaves room for rounding to whole rows.
    EXPECT_GT(nThumb, bar.top + Arrow() + 30) << "the dragged thumb is painted where the mouse is";
    editstest::Release(ptThumb + CSize(0, 50));
    EXPECT_EQ(m_list.Count(SB_THUMBPOSITION), 1);
    EXPECT_EQ(m_list.events.back().nCode, SB_ENDSCROLL);
    EXPECT_GT(m_list.GetTopIndex(), 10) << "the position is set on release";
    // No window may hold the mouse once the drag is over.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(InternalScrollBarTest, WheelScrollingRepaintsTheThumb)
{
    CreateList();
    // Depending on a system setting the wheel goes to the focused window or to the one under the
    // pointer, so the list is made both.
    m_list.SetFocus();
    const int nBefore = ThumbTop();
    CRect rectClient;
    m_list.GetClientRect(rectClient);
    CPoint ptCentre = rectClient.CenterPoint();
    m_list.ClientToScreen(&ptCentre);
    MoveMouse(ptCentre);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // Two notches towards the user, which is down; the field is unsigned, hence the cast of a
    // negative number.
    input.mi.mouseData = DWORD(-2 * WHEEL_DELTA);
    ::SendInput(1, &input, sizeof input);
    PumpFor(100);
    // If the list had not moved, the comparison of thumb positions would say nothing about
    // repainting.
    ASSERT_GT(m_list.GetTopIndex(), 0);
    EXPECT_GT(ThumbTop(), nBefore);
}

TEST_F(InternalScrollBarTest, HotArrowFollowsTheMouse)
{
    CreateList();
    const CRect bar = VertBar();
    const int x = bar.CenterPoint().x;
    MoveMouse(BarToScreen(x, bar.top + Arrow() / 2));
    EXPECT_EQ(WindowPixel(m_list, x, bar.top + Arrow() / 2), kBarHotArrow);
    MoveMouse(HostToScreen(CPoint(380, 190)));
    // Gives the bar time to notice that the pointer has gone before the colour is read.
    PumpFor(250);
    EXPECT_EQ(WindowPixel(m_list, x, bar.top + Arrow() / 2), kBarArrow) << "the mouse left";
}

TEST_F(InternalScrollBarTest, LeftScrollBarSitsAndHitsOnTheLeft)
{
    CreateList(WS_EX_LEFTSCROLLBAR);
    const CRect bar = VertBar();
    // The bar starts at 1, right after the border.
    EXPECT_EQ(bar.left, 1);
    const int x = bar.CenterPoint().x;
    EXPECT_EQ(WindowPixel(m_list, x, bar.top + Arrow() / 2), kBarArrow);
    const CPoint ptBar = BarToScreen(x, bar.CenterPoint().y);
    EXPECT_EQ(m_list.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptBar.x, ptBar.y)), HTVSCROLL);
    ClickBar(BarToScreen(x, bar.bottom - Arrow() / 2));
    EXPECT_EQ(m_list.GetTopIndex(), 1);
}

TEST_F(InternalScrollBarTest, NativeBarsReturnWhenTheThemeStopsDrawing)
{
    CreateList();
    const CRect bar = VertBar();
    const int x = bar.CenterPoint().x;
    ASSERT_EQ(WindowPixel(m_list, x, bar.top + Arrow() / 2), kBarArrow);

    BarPaintingTheme::s_bDrawsBars = FALSE;
    // Changing the static switch alone tells no window anything; this message makes the list ask
    // the theme again.
    m_list.SendMessage(RUVO_CHANGEVISUALMANAGER);
    PumpFor(50);
    // The style bit stays set whoever paints the bar.
    EXPECT_TRUE(m_list.GetStyle() & WS_VSCROLL);
    const CRect rectTrack(bar.left, bar.top, bar.right, bar.bottom);
    // Counts cannot be negative, so a sum of zero means that none of the three theme colours is
    // left.
    EXPECT_EQ(CountWindowPixels(m_list, rectTrack, kBarArrow) + CountWindowPixels(m_list, rectTrack, kBarTrack) +
                  CountWindowPixels(m_list, rectTrack, kBarThumb),
              0)
        << "the system paints its own bar at once";
    ClickNative(BarToScreen(x, bar.bottom - Arrow() / 2));
    EXPECT_EQ(m_list.GetTopIndex(), 1) << "the native bar works";
    // The system's bar also sends a zero lParam, so its messages enter the same log.
    EXPECT_EQ(m_list.Count(SB_LINEDOWN), 1);

    BarPaintingTheme::s_bDrawsBars = TRUE;
    m_list.SendMessage(RUVO_CHANGEVISUALMANAGER);
    PumpFor(50);
    EXPECT_EQ(WindowPixel(m_list, x, bar.top + Arrow() / 2), kBarArrow) << "themed again";
}

TEST_F(InternalScrollBarTest, ControlWithoutThemedBarsKeepsTheSystemOnes)
{
    m_list.m_bThemed = FALSE;
    CreateList();
    const CRect bar = VertBar();
    EXPECT_EQ(CountWindowPixels(m_list, bar, kBarArrow) + CountWindowPixels(m_list, bar, kBarTrack), 0);
    // The system's own bar is at work here, so press and release must be queued together.
    ClickNative(BarToScreen(bar.CenterPoint().x, bar.bottom - Arrow() / 2));
    EXPECT_EQ(m_list.GetTopIndex(), 1);
}
TEST_F(InternalScrollBarTest, HorizontalBarSizeBoxAndPrinting)
{
    ASSERT_TRUE(m_list.CreateEx(0, L"LISTBOX", nullptr,
                                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT,
                                CRect(20, 20, 220, 180), &m_host, kListId));
    for (int i = 0; i < 60; ++i)
        m_list.AddString(L"a long address line that is wider than the list box itself");
    // A list box does not measure its strings; without an extent wider than the client area the
    // horizontal bar would have nothing to scroll.
    m_list.SetHorizontalExtent(600);
    m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    PumpFor(50);

    const CRect bar = VertBar();
    const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
    const int cx = ::GetSystemMetrics(SM_CXHSCROLL);
    // The horizontal bar lies directly under the client area, whose lower edge is bar.bottom.
    const int yHorz = bar.bottom + cy / 2;
    EXPECT_EQ(WindowPixel(m_list, 1 + cx / 2, yHorz), kBarArrow) << "left arrow under the client area";
    // The horizontal bar ends where the vertical one begins, so half an arrow back from there is
    // the middle of its right arrow.
    EXPECT_EQ(WindowPixel(m_list, bar.left - cx / 2, yHorz), kBarArrow) << "right arrow";
    // Reads the colour out of the theme's dialog brush, which the corner between the two bars must
    // show.
    LOGBRUSH brush{};
    ::GetObject(CZUVIVisualManager::GetCurrentManager()->GetDialogBackgroundBrush(nullptr), sizeof brush, &brush);
    EXPECT_EQ(WindowPixel(m_list, bar.CenterPoint().x, yHorz), brush.lbColor) << "the size box";
    CRect rectWindow;
    m_list.GetWindowRect(rectWindow);
    const CPoint ptCorner = rectWindow.TopLeft() + CSize(bar.CenterPoint().x, yHorz);
    // The corner is in the vertical bar's column but must not act as part of it.
    EXPECT_NE(m_list.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptCorner.x, ptCorner.y)), HTVSCROLL);

    // The repeat timers are not held back here, so more than one step may arrive; the checks
    // therefore look at the first event and at any movement, not at exact counts.
    Click(BarToScreen(bar.left - cx / 2, yHorz));
    ASSERT_FALSE(m_list.events.empty());
    EXPECT_EQ(m_list.events.front().message, UINT(WM_HSCROLL));
    // For a horizontal message this same number means one step to the right.
    EXPECT_EQ(m_list.events.front().nCode, SB_LINEDOWN);
    EXPECT_GT(m_list.GetScrollPos(SB_HORZ), 0);

    // Printing the frame puts the bars into the picture.
    CClientDC screen(&m_list);
    CDC memDC;
    memDC.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, rectWindow.Width(), rectWindow.Height());
    HGDIOBJ old = ::SelectObject(memDC.GetSafeHdc(), bitmap.GetSafeHandle());
    memDC.FillSolidRect(CRect(CPoint(0, 0), rectWindow.Size()), RGB(255, 255, 255));
    // PRF_NONCLIENT asks for the frame alone. The picture starts at the window's corner, so the
    // window coordinates used above hold for the bitmap too.
    m_list.SendMessage(WM_PRINT, WPARAM(memDC.GetSafeHdc()), PRF_NONCLIENT);
    EXPECT_EQ(memDC.GetPixel(bar.CenterPoint().x, bar.top + Arrow() / 2), kBarArrow);
    EXPECT_EQ(memDC.GetPixel(bar.CenterPoint().x, yHorz), brush.lbColor);
    ::SelectObject(memDC.GetSafeHdc(), old);
}

// The library's own controls in theme mode take the themed bars: a multi-line edit (a single-line
// one never), and a report list that follows the thumb while it is dragged.
TEST_F(InternalScrollBarTest, LibraryControlsInThemeModeUseThemedBars)
{
    CZUVIEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE, CRect(230, 20, 380, 120),
                            &m_host, 341));
    CZUVIEdit single;
    ASSERT_TRUE(single.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(230, 130, 380, 150), &m_host, 342));
    for (CZUVIEdit* pEdit : {&edit, &single})
        pEdit->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(edit.IsThemedScrollBarsEnabled());
    EXPECT_FALSE(single.IsThemedScrollBarsEnabled());
    // SWP_FRAMECHANGED makes the system work out the frame again after the switch of mode, and the
    // redraw after it paints the result.
    edit.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    edit.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    CRect rectClient;
    edit.GetClientRect(rectClient);
    // Three pixels past the client area is inside the bar; the added 1 is the border.
    EXPECT_EQ(WindowPixel(edit, 1 + rectClient.right + 3, 1 + Arrow() / 2), kBarArrow);
    edit.DestroyWindow();
    single.DestroyWindow();
}

TEST_F(InternalScrollBarTest, ReportListFollowsTheDraggedThumb)
{
    CZUVIListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER,
                            CRect(20, 20, 220, 180), &m_host, 343));
    list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    list.InsertColumn(0, L"Address", LVCFMT_LEFT, 150);
    for (int i = 0; i < 100; ++i)
        list.InsertItem(i, L"someone@example.com");
    list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    PumpFor(50);

    CRect rectClient;
    list.GetClientRect(rectClient);
    CRect rectWindow;
    list.GetWindowRect(rectWindow);
    const int x = 1 + rectClient.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2;
    // Checked with an assertion because a press that missed the thumb would page instead of drag.
    ASSERT_EQ(WindowPixel(list, x, 1 + Arrow() + 2), kBarThumb);
    const CPoint ptThumb = rectWindow.TopLeft() + CSize(x, 1 + Arrow() + 2);
    Press(ptThumb);
    MoveMouse(ptThumb + CSize(0, 60));
    // Read while the button is still down, unlike the plain list box test, which checks its rows
    // only after the release.
    EXPECT_GT(list.GetTopIndex(), 10) << "the rows move with the thumb before the release";
    editstest::Release(ptThumb + CSize(0, 60));
    // Letting go must not throw the rows back to where the drag began.
    EXPECT_GT(list.GetTopIndex(), 10);
    list.DestroyWindow();
}
}  // namespace internal_scroll_bar_test
