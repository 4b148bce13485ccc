// The library's form view in a real frame: Tab into a control below the visible part of a scrolled
// form scrolls it into sight (unless the option is cleared), and a pan that reaches the end of the
// form reports one line of over-pan and scrolls no further.
#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/uilib/frames/FramesTestResources.h"

#include "uilib/frames/frame/ZUVIFormView.h"

namespace form_view_test
{
using framestest::CFramesTestFrame;

class CTestFormView : public CZUVIFormView
{
public:
    CTestFormView() : CZUVIFormView(IDD_FRAMES_TEST_FORM) {}
    // The fixture owns the view.
    void PostNcDestroy() override {}
};

class FormView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(80, 80, 440, 330)));
        ASSERT_TRUE(m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 160), &m_frame, 0xE901));
        m_view.EnableVisualManagerStyle();
        m_view.OnInitialUpdate();
        BringToFront(m_frame.GetSafeHwnd());
    }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        PumpFor(20);
    }

    // Whether the control lies wholly inside the view's client area.
    BOOL IsInSight(UINT nID)
    {
        CRect rect;
        m_view.GetDlgItem(nID)->GetWindowRect(rect);
        m_view.ScreenToClient(rect);
        CRect client;
        m_view.GetClientRect(client);
        return client.top <= rect.top && rect.bottom <= client.bottom;
    }

    void TabFromTheTop()
    {
        m_view.GetDlgItem(IDC_FRAMES_TEST_TOP_EDIT)->SetFocus();
        SendKeys({VK_TAB});
        PumpFor(60);
    }

    CFramesTestFrame m_frame;
    CTestFormView m_view;
};

TEST_F(FormView, TabScrollsTheFocusedControlIntoSight)
{
    ASSERT_FALSE(IsInSight(IDC_FRAMES_TEST_BOTTOM_EDIT));
    TabFromTheTop();
    EXPECT_EQ(::GetFocus(), m_view.GetDlgItem(IDC_FRAMES_TEST_BOTTOM_EDIT)->GetSafeHwnd());
    EXPECT_GT(m_view.GetScrollPosition().y, 0);
    EXPECT_TRUE(IsInSight(IDC_FRAMES_TEST_BOTTOM_EDIT));
}

TEST_F(FormView, WithTheOptionClearedTabDoesNotScroll)
{
    m_view.EnableScrollToFocusOnTab(FALSE);
    TabFromTheTop();
    EXPECT_EQ(::GetFocus(), m_view.GetDlgItem(IDC_FRAMES_TEST_BOTTOM_EDIT)->GetSafeHwnd());
    EXPECT_EQ(m_view.GetScrollPosition().y, 0);
}

TEST_F(FormView, APanPastTheEndReportsOneLineOfOverPan)
{
    CSize overPan(0, 0);
    EXPECT_TRUE(m_view.HandlePanGesture(CPoint(50, 150), CPoint(50, 100), overPan));
    EXPECT_EQ(m_view.GetScrollPosition().y, 50);
    EXPECT_EQ(overPan, CSize(0, 0));

    EXPECT_TRUE(m_view.HandlePanGesture(CPoint(50, 100), CPoint(50, 150), overPan));
    EXPECT_EQ(m_view.GetScrollPosition().y, 0);
    EXPECT_EQ(overPan, CSize(0, 0));
    EXPECT_FALSE(m_view.HandlePanGesture(CPoint(50, 100), CPoint(50, 160), overPan)) << "already at the top";
    EXPECT_EQ(m_view.GetScrollPosition().y, 0);
    EXPECT_EQ(overPan, CSize(0, m_view.GetLineSize().cy));
    EXPECT_FALSE(m_view.HandlePanGesture(CPoint(50, 100), CPoint(50, 100), overPan)) << "no movement";
}
}  // namespace form_view_test
