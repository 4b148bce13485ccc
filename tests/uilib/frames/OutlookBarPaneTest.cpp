// An Outlook bar page of large buttons: its scroll buttons show only while there is more that way,
// a real click on one moves the column by a button, and growing the pane scrolls back.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/frames/ZUVIOutlookBarPane.h"

#include <gtest/gtest.h>

namespace outlook_bar_pane_test
{
constexpr int kButtons = 8;

class OutlookBarPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 440, 540)));
        m_frame.View().ShowWindow(SW_HIDE);
        ASSERT_TRUE(m_pane.Create(&m_frame, WS_CHILD | WS_VISIBLE | 0x2800, 0x1234));
        for (int i = 0; i < kButtons; ++i)
        {
            CString label;
            label.Format(L"Shortcut %d", i + 1);
            ASSERT_TRUE(m_pane.AddButton(nullptr, label, 0x8000 + UINT(i)));
        }
        Place(160, 200);
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }

    void TearDown() override
    {
        m_pane.DestroyWindow();
        m_frame.DestroyWindow();
    }

    void Place(int cx, int cy)
    {
        m_pane.SetWindowPos(nullptr, 10, 10, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        PumpFor(30);
    }

    int ButtonHeight() { return m_pane.GetButton(0)->Rect().Height(); }

    framestest::CFramesTestFrame m_frame;
    CZUVIOutlookBarPane m_pane;
};

TEST_F(OutlookBarPane, ScrollButtonsShowOnlyWhereThereIsMore)
{
    EXPECT_FALSE(m_pane.GetScrollUpButton().IsWindowVisible());
    EXPECT_TRUE(m_pane.GetScrollDownButton().IsWindowVisible());

    ClickWindow(m_pane.GetScrollDownButton().GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return m_pane.GetFirstShown() >= 1; }));
    PumpFor(50);
    EXPECT_EQ(m_pane.GetFirstShown(), 1);
    EXPECT_EQ(m_pane.GetScrollOffset(), ButtonHeight());
    EXPECT_EQ(m_pane.GetButton(1)->Rect().top, 0);
    EXPECT_TRUE(m_pane.GetScrollUpButton().IsWindowVisible());

    ClickWindow(m_pane.GetScrollUpButton().GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return m_pane.GetFirstShown() == 0; }));
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_FALSE(m_pane.GetScrollUpButton().IsWindowVisible());

    // Down to the end: the last button becomes the first shown at most, and the down button goes.
    for (int i = 0; i < kButtons + 2; ++i)
        m_pane.ScrollDown();
    EXPECT_LT(m_pane.GetFirstShown(), kButtons);
    EXPECT_FALSE(m_pane.IsMoreBelow());
    EXPECT_FALSE(m_pane.GetScrollDownButton().IsWindowVisible());
}

TEST_F(OutlookBarPane, GrowingThePaneScrollsBackAndATinyPaneShowsNoScrollButtons)
{
    ASSERT_TRUE(m_pane.ScrollDown());
    ASSERT_TRUE(m_pane.ScrollDown());
    Place(160, ButtonHeight() * kButtons + 40);
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_EQ(m_pane.GetFirstShown(), 0);
    EXPECT_FALSE(m_pane.GetScrollDownButton().IsWindowVisible());

    Place(14, 200);
    EXPECT_TRUE(m_pane.IsMoreBelow());
    EXPECT_FALSE(m_pane.GetScrollDownButton().IsWindowVisible());
}
}  // namespace outlook_bar_pane_test
