// Panes going back where they were: a pane torn off its place by the mouse and docked back by a
// double click on its floating caption returns to the node it shared with another pane, at its old
// rectangle; a tab taken out of a tabbed pane rejoins that tabbed pane.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include <cstdlib>

namespace dock_back_test
{
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;

// Rectangles equal within a pixel or two of rounding in the shares.
bool NearlyEqual(const CRect& a, const CRect& b)
{
    constexpr int nTolerance = 2;
    return std::abs(a.left - b.left) <= nTolerance && std::abs(a.top - b.top) <= nTolerance &&
           std::abs(a.right - b.right) <= nTolerance && std::abs(a.bottom - b.bottom) <= nTolerance;
}

class DockBack : public dockingtest::TwoPanesTest
{
protected:
    void SetUp() override
    {
        TwoPanesTest::SetUp();
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeImmediate);
        ASSERT_TRUE(CreatePane(m_top, 411, L"Top"));
        ASSERT_TRUE(m_top.DockToFrameSide(Bar::AlignLeft, nullptr));
        ASSERT_TRUE(CreatePane(m_bottom, 412, L"Bottom"));
        ShowFrame();
    }

    // Drags the pane by its caption to the middle of the frame and lets it go there, floating.
    void TearOff(Pane& pane)
    {
        editstest::Release(DragCaptionToMiddle(pane, CSize(100, 0)));
        PumpFor(50);
    }

    void DoubleClickFloatingCaption(Pane& pane)
    {
        CZUVIMiniFrameWnd* pFloating = pane.GetParentMiniFrame();
        ASSERT_NE(pFloating, nullptr);
        BringToFront(pFloating->GetSafeHwnd());
        editstest::DoubleClickQueued(dockingtest::FloatingCaptionPoint(*pFloating));
        PumpFor(100);
    }

    CRect RectInFrame(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        m_frame.ScreenToClient(&rect);
        return rect;
    }

    Pane& m_top = m_first;
    Pane& m_bottom = m_second;
};

TEST_F(DockBack, APaneFloatedByTheMouseReturnsToItsNodeAndRectangleOnACaptionDoubleClick)
{
    ASSERT_TRUE(m_bottom.DockBesideBar(&m_top, Bar::AlignBottom, TRUE));
    m_frame.RecalcLayout();
    PumpFor(50);
    CZUVISlider* pSlider = m_top.GetDefaultSlider();
    ASSERT_NE(pSlider, nullptr);
    ASSERT_EQ(m_bottom.GetDefaultSlider(), pSlider);
    const CRect rectTop = RectInFrame(m_top);
    const CRect rectBottom = RectInFrame(m_bottom);
    ASSERT_LT(rectTop.bottom, rectBottom.top);

    TearOff(m_bottom);
    ASSERT_NE(m_bottom.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_bottom.GetDefaultSlider(), nullptr);
    // The pane left its node, which stays for it; the other pane fills the node meanwhile.
    CZUVIBarContainer* pNode = m_bottom.m_recentDockInfo.GetRecentContainer(TRUE);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->GetFirstPane(), &m_top);
    EXPECT_EQ(pNode->GetSecondPane(), nullptr);
    EXPECT_FALSE(m_bottom.m_recentDockInfo.IsRecentFirstPane(TRUE));
    EXPECT_GT(RectInFrame(m_top).Height(), rectTop.Height());

    DoubleClickFloatingCaption(m_bottom);
    EXPECT_EQ(m_bottom.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_bottom.GetParent(), &m_frame);
    EXPECT_EQ(m_bottom.GetDefaultSlider(), pSlider);
    EXPECT_EQ(pNode->GetSecondPane(), &m_bottom);
    EXPECT_EQ(pNode->GetFirstPane(), &m_top);
    EXPECT_TRUE(m_bottom.IsWindowVisible());
    EXPECT_PRED2(NearlyEqual, RectInFrame(m_bottom), rectBottom);
    EXPECT_PRED2(NearlyEqual, RectInFrame(m_top), rectTop);
    EXPECT_NE(m_frame.GetDockManager()->GetBars().Find(&m_bottom), nullptr);
}

TEST_F(DockBack, ALonePaneFloatedAndDockedBackTakesItsSideAndRectangleAgain)
{
    const CRect rectTop = RectInFrame(m_top);
    CZUVISlider* pSlider = m_top.GetDefaultSlider();
    ASSERT_NE(pSlider, nullptr);
    TearOff(m_top);
    ASSERT_NE(m_top.GetParentMiniFrame(), nullptr);

    DoubleClickFloatingCaption(m_top);
    EXPECT_EQ(m_top.GetParent(), &m_frame);
    // The slider kept for the pane's node takes it back.
    EXPECT_EQ(m_top.GetDefaultSlider(), pSlider);
    EXPECT_TRUE(pSlider->IsWindowVisible());
    EXPECT_PRED2(NearlyEqual, RectInFrame(m_top), rectTop);
}

// The floating frame a pane left goes once it is empty; the pane's record of its floating place
// still names the frame's node, which must stay a node (parked, out of any tree) and not freed
// memory, since the next recording of the pane's place lets it go.
TEST_F(DockBack, TheFloatingPlaceOfAPaneOutlivesTheFrameItNamed)
{
    ASSERT_TRUE(m_bottom.FloatBar(CRect(300, 200, 500, 420), 0, true));
    CZUVIMiniFrameWnd* pFloating = m_bottom.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    m_bottom.SaveRecentDockInfo();
    const CZUVIBarContainer* pPlace = m_bottom.m_recentDockInfo.GetRecentContainer(FALSE);
    ASSERT_NE(pPlace, nullptr);
    const int nParked = CZUVIBarContainer::GetReleasedNodeCount();

    const HWND hFloating = pFloating->GetSafeHwnd();
    ASSERT_TRUE(m_bottom.DockToFrameSide(Bar::AlignRight));
    PumpUntil([&] { return !::IsWindow(hFloating); }, 2000);
    ASSERT_FALSE(::IsWindow(hFloating));
    ASSERT_EQ(m_bottom.m_recentDockInfo.GetRecentContainer(FALSE), pPlace);
    ASSERT_EQ(CZUVIBarContainer::GetReleasedNodeCount(), nParked + 1);
    EXPECT_TRUE(pPlace->IsReleased());
    EXPECT_EQ(pPlace->GetManager(), nullptr);

    // Floating again records the new frame's node and drops the parked one.
    ASSERT_TRUE(m_bottom.FloatBar(CRect(300, 200, 500, 420), 0, true));
    m_bottom.SaveRecentDockInfo();
    const CZUVIBarContainer* pNewPlace = m_bottom.m_recentDockInfo.GetRecentContainer(FALSE);
    ASSERT_NE(pNewPlace, nullptr);
    EXPECT_NE(pNewPlace, pPlace);
    EXPECT_FALSE(pNewPlace->IsReleased());
    EXPECT_EQ(pNewPlace->GetRefCount(), 1);
}

// With two tabs the tabbed pane does not outlive the detach: the tab left behind takes its place,
// and the detached pane comes back as its tab in a tabbed pane at the same place.
TEST_F(DockBack, ATabTakenOutOfTwoLeavesItsNeighbourInThePlaceAndRejoinsItOnADoubleClick)
{
    ASSERT_NE(m_bottom.AttachAsTab(&m_top, 3, TRUE), nullptr);
    CZUVIBaseTabbedBar* pTabbed = m_top.GetParentTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    m_frame.RecalcLayout();
    PumpFor(50);
    const CRect rectTabbed = RectInFrame(*pTabbed);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    CZUVISlider* pSlider = pTabbed->GetDefaultSlider();

    ASSERT_TRUE(pTabbed->DetachTab(&m_bottom, FALSE));
    PumpFor(50);
    ASSERT_NE(m_bottom.GetParentMiniFrame(), nullptr);
    EXPECT_FALSE(::IsWindow(hTabbed));
    EXPECT_EQ(m_top.GetParent(), &m_frame);
    EXPECT_EQ(m_top.GetParentTabbedBar(), nullptr);
    EXPECT_TRUE(m_top.IsWindowVisible());
    EXPECT_EQ(m_top.GetDefaultSlider(), pSlider);
    EXPECT_EQ(RectInFrame(m_top), rectTabbed);
    EXPECT_NE(m_frame.GetDockManager()->GetBars().Find(&m_top), nullptr);

    DoubleClickFloatingCaption(m_bottom);
    EXPECT_EQ(m_bottom.GetParentMiniFrame(), nullptr);
    CZUVIBaseTabbedBar* pRejoined = m_bottom.GetParentTabbedBar();
    ASSERT_NE(pRejoined, nullptr);
    EXPECT_EQ(m_top.GetParentTabbedBar(), pRejoined);
    EXPECT_EQ(pRejoined->GetTabCount(), 2);
    EXPECT_EQ(RectInFrame(*pRejoined), rectTabbed);
}

TEST_F(DockBack, ATabDetachedAndDockedBackTwiceRejoinsItsTabbedPaneEachTime)
{
    Pane third;
    ASSERT_TRUE(CreatePane(third, 413, L"Third"));
    ASSERT_NE(m_bottom.AttachAsTab(&m_top, 3, TRUE), nullptr);
    CZUVIBaseTabbedBar* pTabbed = m_top.GetParentTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    ASSERT_NE(third.AttachAsTab(pTabbed, 3, TRUE), nullptr);
    ASSERT_EQ(pTabbed->GetTabCount(), 3);
    m_frame.RecalcLayout();
    PumpFor(50);
    const CRect rectTabbed = RectInFrame(*pTabbed);

    for (int nRound = 1; nRound <= 2; ++nRound)
    {
        ASSERT_TRUE(pTabbed->DetachTab(&m_bottom, FALSE)) << "round " << nRound;
        PumpFor(50);
        ASSERT_NE(m_bottom.GetParentMiniFrame(), nullptr) << "round " << nRound;
        EXPECT_EQ(pTabbed->GetTabCount(), 2) << "round " << nRound;

        DoubleClickFloatingCaption(m_bottom);
        EXPECT_EQ(m_bottom.GetParentMiniFrame(), nullptr) << "round " << nRound;
        EXPECT_EQ(m_bottom.GetParentTabbedBar(), pTabbed) << "round " << nRound;
        EXPECT_EQ(pTabbed->GetTabCount(), 3) << "round " << nRound;
        EXPECT_EQ(RectInFrame(*pTabbed), rectTabbed) << "round " << nRound;
    }
    third.DestroyWindow();
}
}  // namespace dock_back_test
