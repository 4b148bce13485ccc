// Dragging a tab of a tabbed pane out of its strip floats the tab's pane, once the drag passed the
// system's drag distance and only when the tab may be detached and its pane agrees to float.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace tab_detach_test
{
using editstest::MoveMouse;
using editstest::Press;
using editstest::Release;

// A pane whose pre-float check answers as the test says, and remembers the method it was asked for.
class CFloatCheckedPane : public CZUVIDockingControlBar
{
public:
    BOOL OnBeforeFloat(CRect&, int nMethod) override
    {
        m_nAskedMethod = nMethod;
        return m_bMayFloat;
    }

    BOOL m_bMayFloat = TRUE;
    int m_nAskedMethod = -1;
};

class TabDetach : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 440)));
        m_pTabbed = new CZUVITabbedControlBar(TRUE);  // deletes itself with its window
        ASSERT_TRUE(m_pTabbed->CreateWithRect(L"Tabs", &m_frame, CRect(10, 10, 310, 260), TRUE, 400));
        m_hTabbed = m_pTabbed->GetSafeHwnd();
        for (int i = 0; i < 3; ++i)
        {
            m_panes.push_back(std::make_unique<CFloatCheckedPane>());
            CString caption;
            caption.Format(L"Pane %d", i + 1);
            ASSERT_TRUE(m_panes.back()->CreateWithRect(caption, &m_frame, CRect(0, 0, 100, 100), TRUE, 401 + i));
            ASSERT_TRUE(m_pTabbed->AddTab(m_panes.back().get()));
        }
        m_pTabs = DYNAMIC_DOWNCAST(CZUVITabWnd, m_pTabbed->GetTabWnd());
        ASSERT_NE(m_pTabs, nullptr);
        editstest::PumpFor(100);
    }

    void TearDown() override
    {
        if (::IsWindow(m_hTabbed))
            m_pTabbed->DestroyWindow();
        for (auto& pane : m_panes)
        {
            if (pane->GetSafeHwnd() != nullptr)
                pane->DestroyWindow();
        }
        m_frame.DestroyWindow();
    }

    // Presses the tab, leaves the strip vertically, goes on sideways and releases there.
    void DragTab(int nTab, CSize offset)
    {
        CRect rect;
        ASSERT_TRUE(m_pTabs->GetTabRect(nTab, rect));
        m_pTabs->ClientToScreen(rect);
        const CPoint ptFrom = rect.CenterPoint();
        Press(ptFrom);
        for (int step = 1; step <= 3; ++step)
            MoveMouse(ptFrom + CSize(0, offset.cy * step / 3));
        for (int step = 1; step <= 3; ++step)
            MoveMouse(ptFrom + CSize(offset.cx * step / 3, offset.cy));
        Release(ptFrom + offset);
    }

    // Down or up out of the strip, then right beyond the frame, where nothing docks.
    CSize AwayFromEveryDockSite() const
    {
        return CSize(700, m_pTabs->GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP ? 120 : -120);
    }

    barstest::CBarsTestFrame m_frame;
    CZUVITabbedControlBar* m_pTabbed = nullptr;
    HWND m_hTabbed = nullptr;
    CZUVITabWnd* m_pTabs = nullptr;
    std::vector<std::unique_ptr<CFloatCheckedPane>> m_panes;
};

TEST_F(TabDetach, DraggingATabOutOfTheStripFloatsItsPane)
{
    m_pTabs->SetActiveTab(1);
    DragTab(1, AwayFromEveryDockSite());
    EXPECT_EQ(m_pTabs->GetTabsNum(), 2);
    EXPECT_EQ(m_pTabs->GetTabFromHwnd(m_panes[1]->GetSafeHwnd()), -1);
    EXPECT_NE(m_panes[1]->GetParentMiniFrame(), nullptr);
    EXPECT_FALSE(m_pTabs->IsDragging());
    EXPECT_TRUE(::IsWindow(m_hTabbed));
}

// The press, the moves and the release all wait in the queue before the strip takes the press, as on
// a loaded machine: the drag distance counts from where the button went down, not from where the mouse is
// by then, so the pane still floats.
TEST_F(TabDetach, ATabDragWhosePressIsTakenAfterTheMouseMovedOnStillFloatsItsPane)
{
    m_pTabs->SetActiveTab(1);
    CRect rect;
    ASSERT_TRUE(m_pTabs->GetTabRect(1, rect));
    m_pTabs->ClientToScreen(rect);
    editstest::Drag(rect.CenterPoint(), rect.CenterPoint() + AwayFromEveryDockSite());
    EXPECT_TRUE(PumpUntil([&] { return m_pTabs->GetTabsNum() == 2 && !m_pTabs->IsDragging(); }, 30000));
    EXPECT_EQ(m_pTabs->GetTabFromHwnd(m_panes[1]->GetSafeHwnd()), -1);
    EXPECT_NE(m_panes[1]->GetParentMiniFrame(), nullptr);
    EXPECT_TRUE(::IsWindow(m_hTabbed));
}

TEST_F(TabDetach, ATabThatMayNotDetachStaysWhereverItIsDragged)
{
    m_pTabs->SetActiveTab(0);
    m_pTabs->EnableTabDetach(0, FALSE);
    DragTab(0, AwayFromEveryDockSite());
    EXPECT_EQ(m_pTabs->GetTabsNum(), 3);
    EXPECT_EQ(m_panes[0]->GetParent(), m_pTabs);
    EXPECT_EQ(m_panes[0]->GetParentMiniFrame(), nullptr);
    EXPECT_NE(::GetCapture(), m_pTabs->GetSafeHwnd());
}
TEST_F(TabDetach, ATabWhosePaneRefusesToFloatStaysAndOneThatAgreesLeaves)
{
    m_pTabs->SetActiveTab(2);
    m_panes[2]->m_bMayFloat = FALSE;
    DragTab(2, AwayFromEveryDockSite());
    EXPECT_EQ(m_panes[2]->m_nAskedMethod, 1);  // asked for a drag
    EXPECT_EQ(m_pTabs->GetTabsNum(), 3);
    EXPECT_EQ(m_panes[2]->GetParentMiniFrame(), nullptr);

    m_panes[2]->m_bMayFloat = TRUE;
    EXPECT_TRUE(m_pTabs->DetachTab(2, 2, FALSE));
    EXPECT_EQ(m_panes[2]->m_nAskedMethod, 2);
    EXPECT_EQ(m_pTabs->GetTabsNum(), 2);
    EXPECT_NE(m_panes[2]->GetParentMiniFrame(), nullptr);
}
}  // namespace tab_detach_test
