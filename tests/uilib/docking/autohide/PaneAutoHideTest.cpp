// An auto-hidden docking pane sliding into and out of view over the frame, step by step on its
// timers, and the conditions that keep it shown.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVISlider.h"

namespace pane_auto_hide_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;

// A pane that records where its window went while it slides.
class CRecordingPane : public CZUVIDockingControlBar
{
public:
    // Rectangles relative to the parent's client area, as WINDOWPOS gives them for a child window,
    // so the tests compare them with m_rectDockBar without conversion.
    std::vector<CRect> moves;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // IsSliding() is asked before the base class handles the message, so a position change
        // made by docking, hiding or layout outside a slide is not taken for a step.
        if (message == WM_WINDOWPOSCHANGED && IsSliding())
        {
            const auto* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
            // Dropped only when both flags are set, as for a pure show or z-order change. A move
            // alone or a resize alone still counts, so the growing steps of roll mode are recorded
            // like the steps of move mode.
            if ((pPos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
                moves.emplace_back(pPos->x, pPos->y, pPos->x + pPos->cx, pPos->y + pPos->cy);
        }
        return CZUVIDockingControlBar::WindowProc(message, wParam, lParam);
    }
};

// A frame with auto-hide bars at its sides: a pane docked at one side is pinned away onto the
// strip of that side.
class PaneAutoHide : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
        ASSERT_TRUE(m_frame.GetDockManager()->EnableAutoHideSides(Bar::AlignAny));
        m_frame.GetClientRect(&m_rectClient);
    }

    void TearDown() override
    {
        // The roll test changes the slide mode; it is put back here so that a failed assertion in
        // the test body cannot skip it.
        m_pane.SetAutoHideSlideMode(Pane::SlideModeMove);
        // The pane has no window when SetUp() or AutoHideAt() stopped early.
        if (m_pane.GetSafeHwnd() != nullptr)
            m_pane.DestroyWindow();
        m_frame.DestroyWindow();
        editstest::PumpFor(20);
    }

    // The pane docked at a side and auto-hidden there without animation, out of view behind the
    // auto-hide bar that holds its strip.
    void AutoHideAt(DWORD dwSide, CSize sizePane)
    {
        ASSERT_TRUE(dockingtest::CreateCaptionedPane(m_pane, m_frame, CRect(CPoint(100, 40), sizePane), 601));
        ASSERT_TRUE(m_pane.DockToFrameSide(dwSide, nullptr));
        m_frame.RecalcLayout();
        CZUVIBaseControlBar* pStrip = m_pane.SetAutoHideMode(TRUE, dwSide, nullptr, FALSE);
        ASSERT_NE(DYNAMIC_DOWNCAST(CZUVIAutoHideToolBar, pStrip), nullptr);
        ASSERT_TRUE(m_pane.IsAutoHideMode());
        EXPECT_FALSE(m_pane.IsWindowVisible());
        // The strip's parent is measured, not the strip: its inner edge is where the shown pane
        // has to end up. Frame client coordinates match those of PaneRect() and of the recorded
        // moves.
        pStrip->GetParent()->GetWindowRect(&m_rectDockBar);
        m_frame.ScreenToClient(&m_rectDockBar);
        // From here on moves.size() counts the steps of the next slide alone.
        m_pane.moves.clear();
    }

    // Starts the animated slide and pumps messages until it is over, since the steps run on
    // timers. Gives FALSE when the pane is still sliding after three seconds.
    BOOL SlideInAndWait()
    {
        m_pane.SlideAutoHidden(TRUE, TRUE);
        return PumpUntil([&] { return !m_pane.IsSliding(); }, 3000);
    }

    CRect PaneRect() const
    {
        CRect rect;
        m_pane.GetWindowRect(&rect);
        m_frame.ScreenToClient(&rect);
        return rect;
    }

    CDockingTestFrame m_frame;
    CRect m_rectClient;
    CRect m_rectDockBar;
    CRecordingPane m_pane;
};

TEST_F(PaneAutoHide, SlidesIntoViewInTwelveStepsOfAPartOfItsWidth)
{
    AutoHideAt(Bar::AlignLeft, CSize(240, 300));
    ASSERT_TRUE(SlideInAndWait());
    // 240 / 12 = 20 pixels a step.
    EXPECT_EQ(m_pane.GetSlideStep(), 20);
    ASSERT_EQ(m_pane.moves.size(), 12u);
    // The slide starts with the pane's right edge on the inner edge of the dock bar, so its left
    // edge is a full width of 240 further left. Twelve steps of 20 then bring the left edge
    // exactly to m_rectDockBar.right.
    int xPrevious = m_rectDockBar.right - 240;
    for (const CRect& move : m_pane.moves)
    {
        EXPECT_EQ(move.left - xPrevious, 20);
        xPrevious = move.left;
    }
    EXPECT_EQ(PaneRect().left, m_rectDockBar.right);
    EXPECT_TRUE(m_pane.IsWindowVisible());
    EXPECT_TRUE(m_pane.IsCaptionShown());
}

TEST_F(PaneAutoHide, ANarrowPaneMovesOnePixelPerStep)
{
    AutoHideAt(Bar::AlignLeft, CSize(10, 300));
    ASSERT_TRUE(SlideInAndWait());
    // 10 / 12 is 0 in whole pixels, and a step of 0 would never arrive. The step is held at 1, so
    // the pane needs ten moves rather than twelve.
    EXPECT_EQ(m_pane.GetSlideStep(), 1);
    EXPECT_EQ(m_pane.moves.size(), 10u);
    EXPECT_EQ(PaneRect().left, m_rectDockBar.right);
}

TEST_F(PaneAutoHide, RollModeStopsGrowingAtTheFullHeight)
{
    m_pane.SetAutoHideSlideMode(Pane::SlideModeRoll);
    AutoHideAt(Bar::AlignTop, CSize(300, 120));
    ASSERT_TRUE(SlideInAndWait());
    EXPECT_EQ(PaneRect().Height(), 120);
    EXPECT_EQ(PaneRect().top, m_rectDockBar.bottom);
    // 120 / 12 = 10 pixels a step: the twelfth step reaches the full height, and one more would
    // show as an extra move.
    EXPECT_EQ(m_pane.moves.size(), 12u);
}

TEST_F(PaneAutoHide, MouseOverThePaneKeepsItShownAndLeavingSlidesItOut)
{
    AutoHideAt(Bar::AlignLeft, CSize(240, 300));
    ASSERT_TRUE(SlideInAndWait());
    // Focus also keeps a pane shown, so it goes to the frame to leave the mouse as the only
    // reason.
    m_frame.SetFocus();
    CRect rectPane;
    m_pane.GetWindowRect(&rectPane);
    editstest::MoveMouse(rectPane.CenterPoint());
    editstest::PumpFor(1600);  // two checks
    EXPECT_TRUE(m_pane.IsWindowVisible());

    CRect rectFrame;
    m_frame.GetWindowRect(&rectFrame);
    editstest::MoveMouse(CPoint(rectFrame.right - 40, rectFrame.bottom - 40));
    // The limit has to cover the wait for the next check as well as the slide out.
    EXPECT_TRUE(PumpUntil([&] { return !m_pane.IsWindowVisible(); }, 2500));
    EXPECT_FALSE(m_pane.IsSliding());
}

TEST_F(PaneAutoHide, APaneWithTheFocusStaysShownAndTheHoldFlagToo)
{
    AutoHideAt(Bar::AlignLeft, CSize(240, 300));
    ASSERT_TRUE(SlideInAndWait());
    CRect rectFrame;
    m_frame.GetWindowRect(&rectFrame);
    // With the mouse far from the pane, only the focus or the hold flag can keep it shown below.
    editstest::MoveMouse(CPoint(rectFrame.right - 40, rectFrame.bottom - 40));

    m_pane.SetFocus();
    m_pane.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(m_pane.CheckAutoHideCondition(), 0);

    m_frame.SetFocus();
    m_pane.OnUpdateCmdUI(&m_frame, FALSE);
    // Neither mouse nor focus holds the pane now, so the 0 that follows can come only from the
    // flag; clearing it turns the answer to 1.
    m_pane.SetHoldFlag(TRUE);
    EXPECT_EQ(m_pane.CheckAutoHideCondition(), 0);
    m_pane.SetHoldFlag(FALSE);
    EXPECT_EQ(m_pane.CheckAutoHideCondition(), 1);
    EXPECT_TRUE(PumpUntil([&] { return !m_pane.IsWindowVisible(); }, 2500));
}

TEST(PaneAutoHideWithoutDockSite, SwitchingOnWithoutASliderAnswersNothingAndLeavesAutoHideOff)
{
    // A plain window instead of a docking frame, and the pane is never docked in it, so it has no
    // slider for auto-hide to work with.
    CWnd host;
    ASSERT_TRUE(
        host.CreateEx(0, AfxRegisterWndClass(0), L"Plain", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 350), nullptr, 0));
    CZUVIDockingControlBar pane;
    ASSERT_TRUE(dockingtest::CreateCaptionedPane(pane, host, CRect(0, 0, 200, 200), 602));
    EXPECT_EQ(pane.SetAutoHideMode(TRUE, Bar::AlignLeft), nullptr);
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_EQ(pane.GetDefaultSlider(), nullptr);
    pane.DestroyWindow();
    host.DestroyWindow();
}
}  // namespace pane_auto_hide_test
