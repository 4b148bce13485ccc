// Tabbed panes: panes added as tabs, switched by real clicks on the tab strip, taken out again
// and the pane's end with its last tab.

#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace tabbed_bar_test
{
class TabbedBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = std::make_unique<barstest::CBarsTestFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(CRect(40, 40, 640, 440)));
        m_pTabbed = new CZUVITabbedControlBar(TRUE);  // deletes itself with its window
        ASSERT_TRUE(m_pTabbed->CreateWithRect(L"Tabs", m_frame.get(), CRect(10, 10, 310, 260), TRUE, 300));
        m_hTabbed = m_pTabbed->GetSafeHwnd();
        for (int i = 0; i < 3; ++i)
        {
            m_panes.push_back(std::make_unique<CZUVIDockingControlBar>());
            CString caption;
            caption.Format(L"Page %d", i + 1);
            ASSERT_TRUE(m_panes.back()->CreateWithRect(caption, m_frame.get(), CRect(0, 0, 100, 100), TRUE, 301 + i));
            ASSERT_TRUE(m_pTabbed->AddTab(m_panes.back().get()));
        }
        m_pTabs = DYNAMIC_DOWNCAST(CZUVITabWnd, m_pTabbed->GetTabWnd());
        ASSERT_NE(m_pTabs, nullptr);
        PumpFor(100);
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
        m_frame->DestroyWindow();
    }

    void ClickTab(int nTab)
    {
        CRect rect;
        ASSERT_TRUE(m_pTabs->GetTabRect(nTab, rect));
        m_pTabs->ClientToScreen(&rect);
        ClickAt(rect.CenterPoint());
    }

    CString Caption() const
    {
        CString text;
        m_pTabbed->GetWindowText(text);
        return text;
    }

    std::unique_ptr<barstest::CBarsTestFrame> m_frame;
    CZUVITabbedControlBar* m_pTabbed = nullptr;
    HWND m_hTabbed = nullptr;
    CZUVITabWnd* m_pTabs = nullptr;
    std::vector<std::unique_ptr<CZUVIDockingControlBar>> m_panes;
};

TEST_F(TabbedBar, ThreeTabsSwitchByRealClicksAndTheCaptionFollows)
{
    ASSERT_EQ(m_pTabbed->GetTabCount(), 3);
    EXPECT_EQ(m_pTabs->GetActiveTab(), 2);  // each added tab became active
    for (auto& pane : m_panes)
    {
        EXPECT_EQ(pane->GetParent(), m_pTabs);
        EXPECT_EQ(pane->GetCaptionHeight(), 0);  // tabs show no caption of their own
    }
    EXPECT_EQ(m_pTabbed->FindTabBarById(302), m_panes[1].get());
    EXPECT_EQ(m_pTabbed->FindTabBarById(999), nullptr);

    const int order[] = {0, 1, 2, 0};
    for (int nTab : order)
    {
        ClickTab(nTab);
        EXPECT_EQ(m_pTabs->GetActiveTab(), nTab);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m_panes[size_t(i)]->IsWindowVisible(), i == nTab) << "after clicking tab " << nTab;
        CString label;
        m_pTabs->GetTabLabel(nTab, label);
        EXPECT_EQ(Caption(), label);
    }
    // The active page fills the page area above the strip at the bottom.
    CRect rectPage;
    m_panes[0]->GetWindowRect(&rectPage);
    m_pTabs->ScreenToClient(&rectPage);
    EXPECT_EQ(rectPage, m_pTabs->GetPageAreaRect());

    m_pTabbed->SetCaptionFollowsTab(FALSE);
    ClickTab(1);
    EXPECT_EQ(m_pTabs->GetActiveTab(), 1);
    EXPECT_EQ(Caption(), CString(L"Page 1"));
}

TEST_F(TabbedBar, ADetachedTabFloatsOnItsOwn)
{
    CZUVIDockingControlBar* pPane = m_panes[1].get();
    m_pTabs->EnableTabDetach(0, FALSE);
    EXPECT_FALSE(m_pTabbed->DetachTab(m_panes[0].get(), FALSE));  // not detachable
    EXPECT_EQ(m_pTabbed->GetTabCount(), 3);

    ASSERT_TRUE(m_pTabbed->DetachTab(pPane, FALSE));
    EXPECT_EQ(m_pTabbed->GetTabCount(), 2);
    EXPECT_EQ(m_pTabs->GetTabFromHwnd(pPane->GetSafeHwnd()), -1);
    EXPECT_NE(pPane->GetParent(), m_pTabs);
    EXPECT_NE(pPane->GetParentMiniFrame(), nullptr);  // it floats on its own
    EXPECT_TRUE(::IsWindow(m_hTabbed));
}

TEST_F(TabbedBar, TheCloseButtonClosesOnlyTheActiveTabWhileOthersAreVisible)
{
    constexpr UINT kCloseHit = 19;
    for (int nVisible = 2; nVisible >= 1; --nVisible)
    {
        const int nActive = m_pTabs->GetActiveTab();
        PumpFor(::GetDoubleClickTime() + 100);  // separate clicks, not a double click
        const CRect rectClose = dockingtest::ScreenRectOf(*m_pTabbed, kCloseHit);
        ASSERT_FALSE(rectClose.IsRectEmpty());
        ClickAt(rectClose.CenterPoint());
        EXPECT_FALSE(m_pTabs->IsTabVisible(nActive));
        EXPECT_EQ(m_pTabbed->GetVisibleTabCount(), nVisible);
        EXPECT_TRUE(m_pTabbed->IsWindowVisible());
        EXPECT_NE(m_pTabs->GetActiveTab(), nActive);
    }
    // With one visible tab left the whole tabbed pane goes.
    PumpFor(::GetDoubleClickTime() + 100);
    ClickAt(dockingtest::ScreenRectOf(*m_pTabbed, kCloseHit).CenterPoint());
    EXPECT_EQ(m_pTabbed->GetVisibleTabCount(), 0);
    EXPECT_FALSE(m_pTabbed->IsWindowVisible());
    EXPECT_EQ(m_pTabbed->GetTabCount(), 3);
}

TEST_F(TabbedBar, HidingAndRemovingTabs)
{
    // Hiding the active tab activates the next visible one; hiding all hides the tabbed pane.
    m_pTabs->SetActiveTab(1);
    m_pTabbed->ShowTabBar(m_panes[1].get(), FALSE, FALSE, FALSE);
    EXPECT_EQ(m_pTabbed->GetVisibleTabCount(), 2);
    EXPECT_EQ(m_pTabs->GetActiveTab(), 2);
    int nFirst = -1;
    EXPECT_EQ(m_pTabbed->GetFirstVisibleTabBar(nFirst), m_panes[0].get());
    EXPECT_EQ(nFirst, 0);

    // A tabbed pane with one tab left cannot float that tab out of itself.
    EXPECT_TRUE(m_pTabbed->RemoveTabBar(m_panes[0].get()));
    EXPECT_TRUE(m_pTabbed->RemoveTabBar(m_panes[1].get()));
    EXPECT_FALSE(m_pTabbed->RemoveTabBar(m_panes[1].get()));  // no longer a tab
    EXPECT_FALSE(m_pTabbed->FloatTab(m_panes[2].get(), 0, 0, FALSE));
    EXPECT_EQ(m_pTabbed->GetTabCount(), 1);

    // The last tab takes the tabbed pane with it.
    EXPECT_FALSE(m_pTabbed->RemoveTabBar(m_panes[2].get()));
    EXPECT_FALSE(::IsWindow(m_hTabbed));
}
}  // namespace tabbed_bar_test
