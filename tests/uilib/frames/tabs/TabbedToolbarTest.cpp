// The tabbed toolbar: toolbars as pages of one bar, the bar as wide as its widest page.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/frames/tabs/ZUVITabbedToolbar.h"

#include <gtest/gtest.h>

namespace tabbed_toolbar_test
{
// Puts application toolbars into a tabbed bar and checks what the bar and its tab window report
// afterwards. Each test gets a fresh frame window, which serves as parent for the bar and for the
// toolbars that become pages. A page must have its own window before AddTab moves it from the
// frame to the tab window.
class TabbedToolbar : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 700, 400))); }
    void TearDown() override { m_frame.DestroyWindow(); }

    barstest::CBarsTestFrame m_frame;
};

TEST_F(TabbedToolbar, AddingATabNeedsTheBarsWindow)
{
    CZUVITabbedToolbar bar;
    CZUVIToolBar page;
    EXPECT_FALSE(bar.AddTab(&page));
    EXPECT_EQ(bar.GetTabWnd(), nullptr);
}

TEST_F(TabbedToolbar, PagesBecomeTabsAndTheBarFollowsTheWidestPage)
{
    CZUVITabbedToolbar bar;
    ASSERT_TRUE(bar.Create(&m_frame, CZUVIToolBar::DefaultBarStyle, 0xE810));
    CZUVITabWnd* pTabs = bar.GetTabWnd();
    ASSERT_NE(pTabs, nullptr);
    // Zeroed so that a failed GetClassName leaves an empty string and the comparison below fails
    // cleanly.
    TCHAR className[32] = {};
    ::GetClassName(bar.GetSafeHwnd(), className, 32);
    EXPECT_STREQ(className, L"ZUVITabbedToolBar");
    // The pages are locals of this test, so the tab window must not destroy them when it lets them
    // go.
    EXPECT_FALSE(pTabs->IsAutoDestroy());
    EXPECT_FALSE(pTabs->IsTabReorderEnabled());

    CZUVIToolBar narrow;
    CZUVIToolBar wide;
    ASSERT_TRUE(barstest::CreateTextToolBar(narrow, m_frame, CRect(0, 0, 60, 30), {101}, 0xE811));
    ASSERT_TRUE(barstest::CreateTextToolBar(wide, m_frame, CRect(0, 0, 300, 30), {102, 103, 104, 105, 106}, 0xE812));
    narrow.SetWindowText(L"Narrow");
    wide.SetWindowText(L"Wide");

    ASSERT_TRUE(bar.AddTab(&narrow));
    ASSERT_TRUE(bar.AddTab(&wide, FALSE, TRUE));  // hidden, yet activated first
    EXPECT_EQ(pTabs->GetTabsNum(), 2);
    EXPECT_EQ(narrow.GetParent(), pTabs);
    EXPECT_EQ(wide.GetParent(), pTabs);
    // MFC's GetOwner falls back to the parent, so getting the frame here means the owner was kept
    // apart from the new parent.
    EXPECT_EQ(wide.GetOwner(), &m_frame);
    EXPECT_EQ(wide.GetBarStyle() & 0x400000, 0u);
    EXPECT_FALSE(pTabs->IsTabVisible(1));
    EXPECT_EQ(pTabs->GetActiveTab(), 0);  // hiding the active tab went back to the visible one
    CString label;
    pTabs->GetTabLabel(1, label);
    EXPECT_EQ(label, CString(L"Wide"));

    CRect rectWide;
    wide.GetWindowRect(rectWide);
    CRect rectTabs;
    pTabs->GetWindowRect(rectTabs);
    EXPECT_GE(rectTabs.Width(), pTabs->GetMaxWindowSize().cx);
    EXPECT_GE(rectTabs.Width(), rectWide.Width());

    // Removing a page leaves the application's toolbar alive.
    pTabs->RemoveTab(1);
    EXPECT_TRUE(::IsWindow(wide.GetSafeHwnd()));
}
}  // namespace tabbed_toolbar_test
