// The date-time control's drop-down calendar as real windows: the drop-down button opens it below
// the control, a click on a day picks that day and closes it, Escape and a click elsewhere close it
// without a change, the bounds and a linked control's range carry over into it.
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace date_time_calendar_test
{
// The two ids have to differ, because Changes() tells the control's notifications from the linked
// control's by id alone.
constexpr UINT kCtrlId = 402;
constexpr UINT kLinkedId = 403;

// Each test builds its own control through Create, opens the calendar with a real click and then
// counts what the host recorded. The host's command list runs on through a test, so a count covers
// everything since Create cleared it.
class DateTimeCalendarTest : public HostedTest
{
protected:
    // The controls go before the host that is their parent. DestroyWindow on a CWnd without a
    // window does nothing, so this also serves tests that never created m_linked or have already
    // destroyed m_ctrl.
    void TearDown() override
    {
        m_linked.DestroyWindow();
        m_ctrl.DestroyWindow();
        HostedTest::TearDown();
    }

    // The list is cleared last, after the pump, so that nothing sent while the control was set up
    // counts as a change. A failed ASSERT here leaves only this helper; the calling test runs on.
    void Create(const COleDateTime& date = COleDateTime(2026, 3, 14, 9, 30, 0))
    {
        ASSERT_TRUE(m_ctrl.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 20, 300, 50), &m_host, kCtrlId));
        m_ctrl.SetDate(date);
        PumpFor(40);
        m_host.commands.clear();
    }

    CPoint ScreenPoint(CWnd& wnd, CPoint ptClient)
    {
        wnd.ClientToScreen(&ptClient);
        return ptClient;
    }

    // Returns whatever the control reports after the click, which is null when no calendar opened.
    // The pointer is good only while that calendar is open, so fetch it anew after each close.
    CZUVICalendar* OpenCalendar()
    {
        Click(ScreenPoint(m_ctrl, m_ctrl.GetDropButtonRect().CenterPoint()));
        PumpFor(60);
        return m_ctrl.GetCalendar();
    }

    // The day needs a cell in the month on show, otherwise the assertion fails and no click is
    // sent.
    void ClickDay(CZUVICalendar& calendar, const COleDateTime& day)
    {
        CRect rect;
        ASSERT_TRUE(calendar.GetDayCellRect(day, rect));
        Click(ScreenPoint(calendar, rect.CenterPoint()));
    }

    size_t Changes(UINT nId = kCtrlId) const
    {
        size_t n = 0;
        for (const CHostWnd::Command& command : m_host.commands)
            n += command.nId == nId && command.nCode == 0;
        return n;
    }

    CZUVIDateTimeCtrl m_ctrl;
    CZUVIDateTimeCtrl m_linked;
};
}  // namespace date_time_calendar_test

using date_time_calendar_test::DateTimeCalendarTest;
using date_time_calendar_test::kLinkedId;

TEST_F(DateTimeCalendarTest, TheDropDownButtonOpensTheCalendarBelowAndAClickedDayIsTaken)
{
    Create();
    CZUVICalendar* pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    // The handle is kept because the calendar object must not be touched once it has closed, while
    // IsWindow can still be asked about a handle.
    const HWND hWndCalendar = pCalendar->GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(hWndCalendar));
    EXPECT_EQ(::GetFocus(), hWndCalendar);
    CRect rectCtrl, rectCalendar;
    m_ctrl.GetWindowRect(rectCtrl);
    pCalendar->GetWindowRect(rectCalendar);
    EXPECT_EQ(rectCalendar.top, rectCtrl.bottom);
    EXPECT_EQ(rectCalendar.right, rectCtrl.right);
    EXPECT_EQ(pCalendar->GetFirstMonth(), 3);
    EXPECT_EQ(pCalendar->GetFirstYear(), 2026);
    // The selection holds whole days: the control's 14 March 9:30 appears here as 14 March 0:00.
    EXPECT_EQ(pCalendar->GetSelectedDates(), std::vector<COleDateTime>{COleDateTime(2026, 3, 14, 0, 0, 0)});
    EXPECT_TRUE(pCalendar->IsTodayButtonShown());

    ClickDay(*pCalendar, COleDateTime(2026, 3, 20, 0, 0, 0));
    EXPECT_FALSE(::IsWindow(hWndCalendar));
    EXPECT_EQ(m_ctrl.GetCalendar(), nullptr);
    // Only the day comes from the calendar. The control keeps its own time, so 20 March is joined
    // with 9:30.
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 20, 9, 30, 0));
    EXPECT_EQ(Changes(), 1u);
    EXPECT_EQ(::GetFocus(), m_ctrl.GetSafeHwnd());

    // The arrow shows the next month, whose day is then taken.
    pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    {
        // A click, not a hold: the arrow's repeat (the calendar's timer 1) cannot step again
        // however slow the run.
        const testsupport::RepeatTicksHeldBack held(pCalendar->GetSafeHwnd(), {1});
        ASSERT_TRUE(held.IsHooked());
        Click(ScreenPoint(*pCalendar, pCalendar->GetNextButtonRect().CenterPoint()));
    }
    EXPECT_EQ(pCalendar->GetFirstMonth(), 4);
    ClickDay(*pCalendar, COleDateTime(2026, 4, 2, 0, 0, 0));
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 4, 2, 9, 30, 0));
    EXPECT_EQ(Changes(), 2u);
}

TEST_F(DateTimeCalendarTest, EscapeAClickElsewhereOrTheSameDayCloseWithoutAChange)
{
    Create();
    CZUVICalendar* pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    HWND hWndCalendar = pCalendar->GetSafeHwnd();
    Key(VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(hWndCalendar));
    EXPECT_EQ(m_ctrl.GetCalendar(), nullptr);

    pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    hWndCalendar = pCalendar->GetSafeHwnd();
    Click(HostToScreen(CPoint(200, 150)));
    EXPECT_FALSE(::IsWindow(hWndCalendar));
    EXPECT_EQ(m_ctrl.GetCalendar(), nullptr);

    pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    // The 14th is already the value, so this click closes the calendar but has nothing to report.
    ClickDay(*pCalendar, COleDateTime(2026, 3, 14, 0, 0, 0));
    EXPECT_EQ(m_ctrl.GetCalendar(), nullptr);
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 14, 9, 30, 0));
    // Nothing has been cleared since Create, so this zero covers all three ways of closing above.
    EXPECT_EQ(Changes(), 0u);

    // Keys move the calendar's day and Enter takes it.
    pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(m_ctrl.GetCalendar(), nullptr);
    // Right goes from the 14th to the 15th and Down adds a week, giving the 22nd; the 9:30 is kept
    // once more.
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 22, 9, 30, 0));
    EXPECT_EQ(Changes(), 1u);
}

TEST_F(DateTimeCalendarTest, TheCalendarKeepsTheControlsBoundsAndDaysOutsideAreNotTaken)
{
    Create();
    m_ctrl.SetMinDate(COleDateTime(2026, 3, 10, 0, 0, 0));
    m_ctrl.SetMaxDate(COleDateTime(2026, 3, 25, 18, 0, 0));
    CZUVICalendar* pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    EXPECT_EQ(pCalendar->GetMinDate(), COleDateTime(2026, 3, 10, 0, 0, 0));
    // The control's maximum is 18:00 on the 25th, but the calendar's runs to the end of that day,
    // as it deals in whole days.
    EXPECT_EQ(pCalendar->GetMaxDate(), COleDateTime(2026, 3, 25, 23, 59, 59));
    // Both days have cells in March but lie outside the 10th to the 25th.
    ClickDay(*pCalendar, COleDateTime(2026, 3, 5, 0, 0, 0));
    ClickDay(*pCalendar, COleDateTime(2026, 3, 28, 0, 0, 0));
    // The next month lies beyond the maximum: the arrow stays on March.
    Click(ScreenPoint(*pCalendar, pCalendar->GetNextButtonRect().CenterPoint()));
    // The same calendar still being open shows that the refused clicks did not close it either.
    EXPECT_EQ(m_ctrl.GetCalendar(), pCalendar);
    EXPECT_EQ(pCalendar->GetFirstMonth(), 3);
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 14, 9, 30, 0));
    EXPECT_EQ(Changes(), 0u);

    // A cleared control does not open its calendar; destroying an open one closes it.
    ClickDay(*pCalendar, COleDateTime(2026, 3, 11, 0, 0, 0));
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 11, 9, 30, 0));
    // The zero date clears the control, so the click in OpenCalendar finds nothing to open and the
    // result is null. The real date set afterwards makes it open again.
    m_ctrl.SetDate(COleDateTime());
    EXPECT_EQ(OpenCalendar(), nullptr);
    m_ctrl.SetDate(COleDateTime(2026, 3, 12, 0, 0, 0));
    pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    // Taken before the control is destroyed, since the calendar goes with it and pCalendar is then
    // of no use.
    const HWND hWndCalendar = pCalendar->GetSafeHwnd();
    m_ctrl.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hWndCalendar));
}

TEST_F(DateTimeCalendarTest, ALinkedPairShowsItsRangeAndTheTodayButtonPicksToday)
{
    Create(COleDateTime(2026, 3, 20, 9, 30, 0));
    ASSERT_TRUE(m_linked.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 60, 300, 90), &m_host, kLinkedId));
    m_linked.SetDate(COleDateTime(2026, 3, 16, 0, 0, 0));
    m_ctrl.SetLinkedControl(m_linked.GetSafeHwnd(), FALSE);
    CZUVICalendar* pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    const std::vector<COleDateTime> selected = pCalendar->GetSelectedDates();
    // Both ends count: the 16th of the linked control to the 20th of this one makes 5 days.
    ASSERT_EQ(selected.size(), 5u);
    EXPECT_EQ(selected.front(), COleDateTime(2026, 3, 16, 0, 0, 0));
    EXPECT_EQ(selected.back(), COleDateTime(2026, 3, 20, 0, 0, 0));
    ClickDay(*pCalendar, COleDateTime(2026, 3, 24, 0, 0, 0));
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 24, 9, 30, 0));
    // The pick moves only the control whose calendar was open; the other end of the range stays
    // put and sends nothing.
    EXPECT_EQ(m_linked.GetDate(), COleDateTime(2026, 3, 16, 0, 0, 0));
    EXPECT_EQ(Changes(kLinkedId), 0u);

    // A stale link is forgotten; the calendar then shows the control's own day.
    m_linked.DestroyWindow();
    pCalendar = OpenCalendar();
    ASSERT_NE(pCalendar, nullptr);
    EXPECT_EQ(pCalendar->GetSelectedDates().size(), 1u);
    CRect rectToday;
    pCalendar->GetTodayButton().GetWindowRect(rectToday);
    // GetWindowRect already gives screen coordinates, so the point is not put through ScreenPoint.
    Click(rectToday.CenterPoint());
    EXPECT_EQ(m_ctrl.GetCalendar(), nullptr);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // The today button also sets only the day; the time stays at 9:30.
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 9, 30, 0));
}
