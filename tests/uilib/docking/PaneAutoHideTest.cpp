// An auto-hidden docking pane sliding into and out of view over the frame, step by step on its
// timers, and the conditions that keep it shown.

#include "DockingTestSupport.h"

#include "uilib/docking/ZUVISlider.h"

namespace pane_auto_hide_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;

// A pane that records where its window went while it slides.
class CRecordingPane : public CZUVIDockingControlBar
{
public:
    // One rectangle per recorded step, in the frame's client coordinates because the pane is a
    // child window; AutoHideAt empties the list before a slide.
    std::vector<CRect> moves;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Placement done by the tests themselves is left out, because only changes that arrive
        // while the pane says it is sliding are recorded.
        if (message == WM_WINDOWPOSCHANGED && IsSliding())
        {
            const auto* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
            // With both flags set neither place nor size changed, so the message is no step. One
            // flag alone still counts, since a step may only resize or only move the window.
            if ((pPos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
                moves.emplace_back(pPos->x, pPos->y, pPos->x + pPos->cx, pPos->y + pPos->cy);
        }
        return CZUVIDockingControlBar::WindowProc(message, wParam, lParam);
    }
};

// A frame with an auto-hide dock bar (a plain window) along one side holding a strip bar.
class PaneAutoHide : public testing::Test
{
protected:
    static constexpr int kDockBarThickness = 24;

    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        m_frame.GetClientRect(&m_rectClient);
    }

    void TearDown() override
    {
        // The roll test switches the slide mode, so each test ends by setting the moving mode
        // again.
        m_pane.SetAutoHideSlideMode(Pane::SlideModeMove);
        if (m_pane.GetSafeHwnd() != nullptr)
            m_pane.DestroyWindow();
        m_frame.DestroyWindow();
        editstest::PumpFor(20);
    }

    void CreateDockBar(DWORD dwSide)
    {
        CRect rect = m_rectClient;
        // The bar keeps the full length of its side and is cut to 24 pixels across it; a side that
        // is not listed is treated as the bottom.
        switch (dwSide)
        {
        case Bar::AlignLeft:
            rect.right = rect.left + kDockBarThickness;
            break;
        case Bar::AlignRight:
            rect.left = rect.right - kDockBarThickness;
            break;
        case Bar::AlignTop:
            rect.bottom = rect.top + kDockBarThickness;
            break;
        default:
            rect.top = rect.bottom - kDockBarThickness;
            break;
        }
        ASSERT_TRUE(m_dockBar.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, rect, &m_frame, 700));
        // The strip is a child of the dock bar, so its rectangle starts at 0, 0 and covers the
        // whole bar.
        ASSERT_TRUE(m_strip.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, rect.Width(), rect.Height()),
                                     &m_dockBar, 1));
        m_rectDockBar = rect;
    }

    // The pane auto-hidden at a side with the strip, then placed out of view behind the dock bar at
    // its full size, ready to slide in.
    void AutoHideAt(DWORD dwSide, CSize sizePane)
    {
        CreateDockBar(dwSide);
        ASSERT_TRUE(dockingtest::CreateCaptionedPane(m_pane, m_frame, CRect(CPoint(100, 40), sizePane), 601));
        // The strip is handed in as the slider and must come back as the result; without one the
        // call answers nullptr, as the last test shows.
        ASSERT_EQ(m_pane.SetAutoHideMode(TRUE, dwSide, &m_strip, FALSE), &m_strip);
        ASSERT_TRUE(m_pane.IsAutoHideMode());
        EXPECT_FALSE(m_pane.IsWindowVisible());
        CRect rect(CPoint(0, 0), sizePane);
        switch (dwSide)
        {
        case Bar::AlignLeft:
            // The right edge is flush with the dock bar's inner edge: with the bar ending at 24, a
            // pane 240 wide starts at 24 - 240 = -216 and has to travel exactly its own width.
            rect.OffsetRect(m_rectDockBar.right - sizePane.cx, m_rectDockBar.top);
            break;
        case Bar::AlignTop:
            // At the top the pane already stands at its final place below the bar; the roll test
            // then takes its height away, so only the height has to change.
            rect.OffsetRect(m_rectDockBar.left + 40, m_rectDockBar.bottom);
            break;
        default:
            break;
        }
        m_pane.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        m_pane.moves.clear();
    }

    BOOL SlideInAndWait()
    {
        m_pane.SlideAutoHidden(TRUE, TRUE);
        // The slide runs on timers, so messages must be pumped until it ends; a slide still
        // running after three seconds makes the caller's assertion fail.
        return PumpUntil([&] { return !m_pane.IsSliding(); }, 3000);
    }

    // Converted to the frame's client coordinates, so that it compares directly with
    // m_rectDockBar.
    CRect PaneRect() const
    {
        CRect rect;
        m_pane.GetWindowRect(&rect);
        m_frame.ScreenToClient(&rect);
        return rect;
    }

    CDockingTestFrame m_frame;
    CRect m_rectClient;
    CWnd m_dockBar;
    CZUVIBaseControlBar m_strip;
    CRect m_rectDockBar;
    CRecordingPane m_pane;
};

TEST_F(PaneAutoHide, SlidesIntoViewInTwelveStepsOfAPartOfItsWidth)
{
    AutoHideAt(Bar::AlignLeft, CSize(240, 300));
    ASSERT_TRUE(SlideInAndWait());
    EXPECT_EQ(m_pane.GetSlideStep(), 20);
    ASSERT_EQ(m_pane.moves.size(), 12u);
    // The pane's left edge before the first step, -216; twelve steps of 240 / 12 = 20 lead through
    // -196 and -176 to 24, the dock bar's right edge.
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
    // A twelfth of 10 is less than a pixel, so the step is held at 1 and the way from 14 to 24
    // takes ten steps instead of twelve.
    EXPECT_EQ(m_pane.GetSlideStep(), 1);
    EXPECT_EQ(m_pane.moves.size(), 10u);
    EXPECT_EQ(PaneRect().left, m_rectDockBar.right);
}

TEST_F(PaneAutoHide, RollModeStopsGrowingAtTheFullHeight)
{
    AutoHideAt(Bar::AlignTop, CSize(300, 120));
    m_pane.SetAutoHideSlideMode(Pane::SlideModeRoll);
    // Only the height drops to 0; the place and the width of 300 stay. The slide must find its way
    // back to the 120 pixels the pane had before.
    m_pane.SetWindowPos(nullptr, 0, 0, 300, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(SlideInAndWait());
    EXPECT_EQ(PaneRect().Height(), 120);
    EXPECT_EQ(PaneRect().top, m_rectDockBar.bottom);
    // Twelve size changes cover 120 pixels, ten each on average, and the top edge stays where it
    // was.
    EXPECT_EQ(m_pane.moves.size(), 12u);
}

TEST_F(PaneAutoHide, MouseOverThePaneKeepsItShownAndLeavingSlidesItOut)
{
    AutoHideAt(Bar::AlignLeft, CSize(240, 300));
    ASSERT_TRUE(SlideInAndWait());
    // The focus alone would keep the pane shown, so it goes to the frame and leaves the mouse as
    // the condition under test.
    m_frame.SetFocus();
    CRect rectPane;
    m_pane.GetWindowRect(&rectPane);
    editstest::MoveMouse(rectPane.CenterPoint());
    editstest::PumpFor(1600);  // two checks
    EXPECT_TRUE(m_pane.IsWindowVisible());

    CRect rectFrame;
    m_frame.GetWindowRect(&rectFrame);
    // Near the frame's lower right corner, well clear of the pane, which lies at the left and is
    // 240 by 300.
    editstest::MoveMouse(CPoint(rectFrame.right - 40, rectFrame.bottom - 40));
    EXPECT_TRUE(PumpUntil([&] { return !m_pane.IsWindowVisible(); }, 2500));
    EXPECT_FALSE(m_pane.IsSliding());
}

TEST_F(PaneAutoHide, APaneWithTheFocusStaysShownAndTheHoldFlagToo)
{
    AutoHideAt(Bar::AlignLeft, CSize(240, 300));
    ASSERT_TRUE(SlideInAndWait());
    CRect rectFrame;
    m_frame.GetWindowRect(&rectFrame);
    // The mouse goes away first, so that it cannot be the reason for the pane staying shown in the
    // checks below.
    editstest::MoveMouse(CPoint(rectFrame.right - 40, rectFrame.bottom - 40));

    m_pane.SetFocus();
    // Called by hand after each change of focus and before the condition is read, so the test does
    // not wait for idle time.
    m_pane.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(m_pane.CheckAutoHideCondition(), 0);

    m_frame.SetFocus();
    m_pane.OnUpdateCmdUI(&m_frame, FALSE);
    // Mouse and focus are both elsewhere by now, which leaves the hold flag as the only reason for
    // the answer 0.
    m_pane.SetHoldFlag(TRUE);
    EXPECT_EQ(m_pane.CheckAutoHideCondition(), 0);
    m_pane.SetHoldFlag(FALSE);
    EXPECT_EQ(m_pane.CheckAutoHideCondition(), 1);
    // Nothing here asks for a slide out: once no condition holds the pane, its own timer check has
    // to hide it.
    EXPECT_TRUE(PumpUntil([&] { return !m_pane.IsWindowVisible(); }, 2500));
}

TEST(PaneAutoHideWithoutDockSite, SwitchingOnWithoutASliderAnswersNothingAndLeavesAutoHideOff)
{
    CWnd host;
    ASSERT_TRUE(
        host.CreateEx(0, AfxRegisterWndClass(0), L"Plain", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 350), nullptr, 0));
    CZUVIDockingControlBar pane;
    ASSERT_TRUE(dockingtest::CreateCaptionedPane(pane, host, CRect(0, 0, 200, 200), 602));
    // The host is a plain window without docking and no slider is passed, so there is nothing to
    // hide the pane on; the mode must stay off, not be left half set.
    EXPECT_EQ(pane.SetAutoHideMode(TRUE, Bar::AlignLeft), nullptr);
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_EQ(pane.GetDefaultSlider(), nullptr);
    // Child before parent, while both objects on the stack are still alive.
    pane.DestroyWindow();
    host.DestroyWindow();
}
}  // namespace pane_auto_hide_test
