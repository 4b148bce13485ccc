// The dock manager hides groups of windows for a while and shows exactly those again: the bars
// marked hide-in-place while an item is active in place, every bar and floating frame during
// print preview, and the floating frames while the backstage view is open. Entering a mode twice
// hides nothing more; windows destroyed meanwhile are skipped when the mode ends.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

namespace hiding_modes_test
{
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;

// The platform's bar style bit of bars hidden during in-place activation.
constexpr DWORD kHideInPlace = 0x8;

class HidingModes : public dockingtest::TwoPanesTest
{
protected:
    void SetUp() override
    {
        TwoPanesTest::SetUp();
        ASSERT_TRUE(CreatePane(m_first, 601, L"First"));
        ASSERT_TRUE(m_first.DockToFrameSide(Bar::AlignLeft, nullptr));
        ASSERT_TRUE(CreatePane(m_second, 602, L"Second"));
        ASSERT_TRUE(m_second.DockToFrameSide(Bar::AlignRight, nullptr));
        ASSERT_TRUE(CreatePane(m_floating, 603, L"Floating"));
        ASSERT_TRUE(m_floating.FloatBar(CRect(300, 200, 500, 400), 0, true));
        ShowFrame();
        m_pFloatingFrame = m_floating.GetParentMiniFrame();
        ASSERT_NE(m_pFloatingFrame, nullptr);
    }

    void TearDown() override
    {
        if (m_floating.GetSafeHwnd() != nullptr)
            m_floating.DestroyWindow();
        TwoPanesTest::TearDown();
    }

    CZUVIDockManager& Manager() { return *m_frame.GetDockManager(); }

    // Which of the two docked panes and the floating frame are visible.
    std::vector<bool> Shown()
    {
        return {m_first.IsWindowVisible() != FALSE, m_second.IsWindowVisible() != FALSE,
                ::IsWindowVisible(m_pFloatingFrame->GetSafeHwnd()) != FALSE};
    }

    Pane m_floating;
    CZUVIMiniFrameWnd* m_pFloatingFrame = nullptr;
};

TEST_F(HidingModes, InPlaceActivationHidesOnlyMarkedBarsOnceAndRestoresThem)
{
    m_second.SetBarStyle(m_second.GetBarStyle() | kHideInPlace);
    EXPECT_EQ(Manager().HideInPlaceBars(TRUE), 0);  // nothing to restore yet
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));

    EXPECT_EQ(Manager().HideInPlaceBars(FALSE), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    // Shown again by hand meanwhile: a second hide returns at once and leaves it.
    m_second.ShowWindow(SW_SHOW);
    Manager().HideInPlaceBars(FALSE);
    EXPECT_TRUE(m_second.IsWindowVisible());
    m_second.ShowWindow(SW_HIDE);

    Manager().HideInPlaceBars(TRUE);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(HidingModes, PrintPreviewHidesBarsAndFloatingFramesAndShowsThemBack)
{
    m_first.ShowBar(FALSE, FALSE, FALSE);  // hidden before: stays hidden afterwards
    Manager().HideBarsForPreview(TRUE);
    EXPECT_TRUE(Manager().IsPreviewMode());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // Entering again hides nothing more, so leaving cannot show what was hidden before.
    m_first.ShowWindow(SW_SHOW);
    Manager().HideBarsForPreview(TRUE);
    m_first.ShowWindow(SW_HIDE);

    Manager().HideBarsForPreview(FALSE);
    EXPECT_FALSE(Manager().IsPreviewMode());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
}

TEST_F(HidingModes, FloatingFramesComeBackUnlessDestroyedOrEmptiedMeanwhile)
{
    Pane other;
    ASSERT_TRUE(CreatePane(other, 604, L"Other"));
    ASSERT_TRUE(other.FloatBar(CRect(520, 200, 700, 400), 0, true));
    PumpFor(50);
    CZUVIMiniFrameWnd* pOtherFrame = other.GetParentMiniFrame();
    ASSERT_NE(pOtherFrame, nullptr);
    const HWND hOtherFrame = pOtherFrame->GetSafeHwnd();

    Manager().ShowAllFloatingFrames(FALSE);
    EXPECT_FALSE(m_pFloatingFrame->IsWindowVisible());
    EXPECT_FALSE(::IsWindowVisible(hOtherFrame));
    other.DestroyWindow();
    PumpFor(50);

    Manager().ShowAllFloatingFrames(TRUE);
    EXPECT_TRUE(m_pFloatingFrame->IsWindowVisible());
    EXPECT_FALSE(::IsWindow(hOtherFrame) && ::IsWindowVisible(hOtherFrame));

    // Only toolbars' frames hide on the main frame's own request: a pane's frame stays.
    Manager().ShowFloatingFrames(FALSE);
    EXPECT_TRUE(m_pFloatingFrame->IsWindowVisible());
}

TEST_F(HidingModes, AutoHidingAPaneNeedsAnAutoHideBarOnItsSide)
{
    EXPECT_EQ(Manager().AutoHidePane(&m_first), nullptr);
    EXPECT_TRUE(m_first.IsWindowVisible());
    EXPECT_FALSE(m_first.IsAutoHideMode());
}
}  // namespace hiding_modes_test
