// Panes going back where they were: a pane torn off its place by the mouse and docked back by a
// double click on its floating caption returns to the node it shared with another pane, at its old
// rectangle; a tab taken out of a tabbed pane rejoins that tabbed pane.

#include "DockingTestSupport.h"

#include "uilib/docking/ZUVIBarContainer.h"
#include "uilib/docking/ZUVIBaseTabbedBar.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"
#include "uilib/docking/ZUVISlider.h"
#include "uilib/frames/ZUVIBaseTabWnd.h"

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

class DockBack : public testing::Test
{
protected:
    void SetUp() override
    {
        m_nPreviousMode = CZUVIDockManager::GetDockingMode();
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeImmediate);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 840, 640)));
        ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
        ASSERT_TRUE(CreatePane(m_top, 411, L"Top"));
        ASSERT_TRUE(m_top.DockToFrameSide(Bar::AlignLeft, nullptr));
        ASSERT_TRUE(CreatePane(m_bottom, 412, L"Bottom"));
        m_frame.RecalcLayout();
        BringToFront(m_frame.GetSafeHwnd());
        PumpFor(50);
    }

    void TearDown() override
    {
        CZUVIDockManager::SetDockingMode(m_nPreviousMode);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        PumpFor(20);
        for (Pane* pPane : {&m_top, &m_bottom})
        {
            if (pPane->GetSafeHwnd() != nullptr)
                pPane->DestroyWindow();
        }
        m_frame.DestroyWindow();
        PumpFor(50);
    }

    // Panes that may float together in one frame.
    BOOL CreatePane(Pane& pane, UINT nID, LPCTSTR lpszCaption)
    {
        return dockingtest::CreateCaptionedPane(pane, m_frame, CRect(0, 0, 200, 300), nID, 0xF, lpszCaption,
                                                Bar::StyleFloatMulti);
    }

    // Presses on the pane's caption and drags it to the middle of the frame: it floats on the way.
    void TearOff(Pane& pane)
    {
        const CPoint ptFrom = dockingtest::PaneCaptionPoint(pane);
        editstest::Press(ptFrom);
        CRect rectClient;
        m_frame.GetClientRect(&rectClient);
        m_frame.ClientToScreen(&rectClient);
        const CPoint ptMiddle = rectClient.CenterPoint() + CSize(100, 0);
        dockingtest::MoveInSteps(ptFrom, ptMiddle);
        editstest::Release(ptMiddle);
        PumpFor(50);
    }

    void DoubleClickFloatingCaption(Pane& pane)
    {
        CZUVIMiniFrameWnd* pFloating = pane.GetParentMiniFrame();
        ASSERT_NE(pFloating, nullptr);
        BringToFront(pFloating->GetSafeHwnd());
        dockingtest::DoubleClick(dockingtest::FloatingCaptionPoint(*pFloating));
        PumpFor(100);
    }

    CRect RectInFrame(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        m_frame.ScreenToClient(&rect);
        return rect;
    }

    dockingtest::CDockingTestFrame m_frame;
    Pane m_top;
    Pane m_bottom;
    int m_nPreviousMode = 0;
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

TEST_F(DockBack, ATabTakenOutRejoinsItsTabbedPaneOnACaptionDoubleClick)
{
    ASSERT_NE(m_bottom.AttachAsTab(&m_top, 3, TRUE), nullptr);
    CZUVIBaseTabbedBar* pTabbed = m_top.GetParentTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    m_frame.RecalcLayout();
    PumpFor(50);
    const CRect rectTabbed = RectInFrame(*pTabbed);

    ASSERT_TRUE(pTabbed->DetachTab(&m_bottom, FALSE));
    PumpFor(50);
    ASSERT_NE(m_bottom.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(pTabbed->GetTabCount(), 1);

    DoubleClickFloatingCaption(m_bottom);
    EXPECT_EQ(m_bottom.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_bottom.GetParentTabbedBar(), pTabbed);
    EXPECT_EQ(pTabbed->GetTabCount(), 2);
    EXPECT_EQ(pTabbed->GetTabWnd()->GetActiveTab(), 1);
    EXPECT_EQ(RectInFrame(*pTabbed), rectTabbed);
}
}  // namespace dock_back_test
