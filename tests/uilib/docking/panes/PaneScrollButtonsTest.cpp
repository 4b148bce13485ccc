// The scroll buttons that frame a scrollable pane's client area: where they stand, and the scroll
// requests a held button and the mouse wheel make.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/layout/ZUVIDockManager.h"

namespace pane_scroll_buttons_test
{
using Button = CZUVICaptionButton;

// A pane that can scroll up and down (not sideways) and records the scroll codes it is given.
class CScrollingPane : public CZUVIDockingControlBar
{
public:
    // The answer is the same for either argument, so this pane never reports a missing range.
    BOOL HasScrollRange(BOOL) const override { return TRUE; }
    // The code is only recorded and nothing moves, so a held button never runs into the end of the
    // content.
    void ScrollByCode(UINT nCode) override { codes.push_back(nCode); }
    int CountOf(UINT nCode) const { return int(std::count(codes.begin(), codes.end(), nCode)); }
    std::vector<UINT> codes;
};

class PaneScrollButtons : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        ASSERT_TRUE(dockingtest::CreateCaptionedPane(m_pane, m_frame, CRect(10, 10, 250, 310), 801));
        // Position, size and order stay as they are. SWP_FRAMECHANGED makes the system ask for the
        // client area again, which is where the strips get their room.
        m_pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        editstest::PumpFor(30);
    }

    void TearDown() override
    {
        m_pane.DestroyWindow();
        m_frame.DestroyWindow();
        editstest::PumpFor(20);
    }

    // Gives the client area relative to the window's top left corner, the same coordinates the
    // button rectangles use, so the two can be compared directly.
    CRect ClientInWindow() const
    {
        CRect rectWindow;
        m_pane.GetWindowRect(&rectWindow);
        CRect rectClient;
        m_pane.GetClientRect(&rectClient);
        m_pane.ClientToScreen(&rectClient);
        return rectClient - rectWindow.TopLeft();
    }

    dockingtest::CDockingTestFrame m_frame;
    CScrollingPane m_pane;
};

TEST_F(PaneScrollButtons, UpAndDownStripsFrameTheClientAreaOnlyWhenThereIsRoom)
{
    const CRect rectUp = m_pane.FindCaptionButton(Button::HitScrollUp)->GetRect();
    const CRect rectDown = m_pane.FindCaptionButton(Button::HitScrollDown)->GetRect();
    const int nThickness = rectUp.Height();
    // Rules out empty strips, with which the comparisons of edges below would prove little.
    ASSERT_GT(nThickness, 4);
    EXPECT_EQ(rectUp.top, m_pane.GetCaptionHeight());
    // The pane was created from 10 to 250 across and 10 to 310 down, hence a width of 240 and a
    // lower edge at 300.
    EXPECT_EQ(rectUp.Width(), 240);
    EXPECT_EQ(rectDown.bottom, 300);
    EXPECT_EQ(ClientInWindow(), CRect(0, rectUp.bottom, 240, rectDown.top));
    EXPECT_TRUE(m_pane.FindCaptionButton(Button::HitScrollLeft)->m_bHidden);
    EXPECT_TRUE(m_pane.FindCaptionButton(Button::HitScrollRight)->m_bHidden);

    // Less than three strips wide: no scroll buttons at all.
    m_pane.SetWindowPos(nullptr, 0, 0, 3 * nThickness - 1, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    // The width is one short of the limit: strips 12 thick, for example, would need 36 and get 35.
    // The height is still 300, so the width alone hides the buttons.
    EXPECT_TRUE(m_pane.FindCaptionButton(Button::HitScrollUp)->m_bHidden);
    EXPECT_TRUE(m_pane.FindCaptionButton(Button::HitScrollDown)->m_bHidden);
    EXPECT_EQ(ClientInWindow().top, m_pane.GetCaptionHeight());
}

TEST_F(PaneScrollButtons, AHeldButtonRepeatsItsScrollUntilReleased)
{
    CRect rectWindow;
    m_pane.GetWindowRect(&rectWindow);
    // The button's rectangle is relative to the window, while the mouse needs a screen point, so
    // the window's corner is added.
    const CPoint ptDown =
        m_pane.FindCaptionButton(Button::HitScrollDown)->GetRect().CenterPoint() + rectWindow.TopLeft();
    editstest::Press(ptDown);
    editstest::PumpFor(400);
    // 0x01FF is the code for down and 0x00FF the one for up. The count is a lower bound because
    // the exact number of repeats depends on timing.
    EXPECT_GE(m_pane.CountOf(0x01FF), 3);
    EXPECT_EQ(m_pane.CountOf(0x00FF), 0);
    editstest::Release(ptDown);
    // Counted after the release, so that a repeat arriving just before it is not taken for a late
    // one.
    const int nRepeats = m_pane.CountOf(0x01FF);
    editstest::PumpFor(200);
    EXPECT_EQ(m_pane.CountOf(0x01FF), nRepeats);

    // The hover keeps the mouse until it leaves the button.
    editstest::MoveMouse(ptDown - CSize(0, 100));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(PaneScrollButtons, TheWheelScrollsByLinesButNotWithShift)
{
    const struct
    {
        short zDelta;
        WPARAM keys;
        UINT nCode;
        int nCount;
    } cases[] = {
        {WHEEL_DELTA, 0, 0x00FF, 1},
        {-WHEEL_DELTA, 0, 0x01FF, 1},
        {-WHEEL_DELTA, MK_SHIFT, 0x01FF, 0},
    };
    for (const auto& c : cases)
    {
        // Without this the down code recorded by the second case would still be there in the
        // third, which expects none.
        m_pane.codes.clear();
        // The message goes straight to the pane, so neither focus nor cursor position matters. The
        // keys are in the low word and the signed distance in the high word.
        m_pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(c.keys, c.zDelta), 0);
        EXPECT_EQ(m_pane.CountOf(c.nCode), c.nCount) << c.zDelta << " " << c.keys;
    }
}
}  // namespace pane_scroll_buttons_test
