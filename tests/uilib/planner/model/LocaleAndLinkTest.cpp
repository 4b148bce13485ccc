// The planner under locale variants (day first, twelve hours with long markers, Monday first),
// each set for the test and put back, and the link to a month calendar: the calendar's selection
// follows the planner's days and its bold days are the days with appointments.

#include "tests/uilib/graphics/FailingAllocator.h"
#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/controls/pickers/ZUVICalendar.h"

#include <climits>

namespace localelink_test
{
using namespace plannerctrltest;

TEST(PlannerLocale, FirstDayOfWeekFollowsTheLocaleDigit)
{
    struct Case
    {
        LPCWSTR digit;
        int firstDay;  // 0 Sunday .. 6 Saturday
    };
    // 0 is Monday and 6 Sunday in the locale; anything else falls back to the locale's own value.
    wchar_t szDefault[8] = {};
    ASSERT_GT(::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK | LOCALE_NOUSEROVERRIDE, szDefault,
                               int(std::size(szDefault))),
              0);
    ASSERT_TRUE(szDefault[0] >= L'0' && szDefault[0] <= L'6');
    const int nLocaleFirstDay = (szDefault[0] - L'0' + 1) % 7;
    const Case cases[] = {
        {L"0", 1}, {L"6", 0}, {L"4", 5}, {L"9", nLocaleFirstDay}, {L"x", nLocaleFirstDay}, {L"01", nLocaleFirstDay}};
    for (const Case& c : cases)
    {
        CScopedLocaleValue value(LOCALE_IFIRSTDAYOFWEEK, c.digit);
        ASSERT_TRUE(value.IsSet());
        CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
        EXPECT_EQ(c.firstDay, CZUVIPlannerManagerCtrl::GetFirstDayOfWeek()) << CStringA(c.digit).GetString();
    }
}

TEST(PlannerLocale, LongDayPeriodMarkersAreReadWhole)
{
    CScopedLocaleValue am(LOCALE_S1159, L"before-noon-hours");
    CScopedLocaleValue pm(LOCALE_S2359, L"after-noon-hours");
    ASSERT_TRUE(am.IsSet() && pm.IsSet());
    EXPECT_STREQ(L"before-noon-hours", CZUVIPlannerView::GetLocaleAMPM(TRUE));
    EXPECT_STREQ(L"after-noon-hours", CZUVIPlannerView::GetLocaleAMPM(FALSE));
}

TEST(PlannerLocale, CaptionFormatsFollowTheDateOrder)
{
    CZUVIPlannerViewDay view;
    CStringArray formats;
    {
        CScopedLocaleValue order(LOCALE_SSHORTDATE, L"d/M/yyyy");
        ASSERT_TRUE(order.IsSet());
        ASSERT_TRUE(CZUVIPlannerView::IsLocaleDayFirst());
        view.GetCaptionFormats(formats);
        ASSERT_EQ(4, formats.GetSize());
        EXPECT_STREQ(L"dddd d MMMM", formats[0]);
        EXPECT_STREQ(CString(L"d") + CZUVIPlannerView::GetLocaleDateSeparator() + L"M", formats[3]);
    }
    {
        CScopedLocaleValue order(LOCALE_SSHORTDATE, L"M/d/yyyy");
        view.GetCaptionFormats(formats);
        EXPECT_STREQ(L"dddd MMMM d", formats[0]);
    }
    // Dates before 1601 are formatted by the view itself.
    EXPECT_STREQ(L"05", CZUVIPlannerView::FormatDate(COleDateTime(2005, 3, 1, 0, 0, 0), L"yy", LOCALE_USER_DEFAULT));
    const CString strOld =
        CZUVIPlannerView::FormatDate(COleDateTime(1600, 3, 7, 0, 0, 0), L"d MMM", LOCALE_USER_DEFAULT);
    EXPECT_STREQ(CString(L"7 ") + CZUVIPlannerManagerCtrl::GetMonthName(2, TRUE), strOld);
}

TEST_F(PlannerWindowTest, TwelveHourTimeBarAndMondayFirstFullWeek)
{
    CScopedLocaleValue hours(LOCALE_ITIME, L"0");
    CScopedLocaleValue first(LOCALE_IFIRSTDAYOFWEEK, L"0");
    ASSERT_TRUE(hours.IsSet() && first.IsSet());
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    EXPECT_FALSE(CZUVIPlannerView::IsLocale24Hour());
    planner->SetDate(Date(2024, 4, 7));  // a Sunday
    planner->SetType(ZUVI_PLANNER_TYPE_FULL_WEEK);
    EXPECT_EQ(Date(2024, 4, 1), planner->GetDateStart());
    EXPECT_EQ(Date(2024, 4, 7, 23, 59, 59), planner->GetDateEnd());
    // The time bar paints in the twelve-hour form without trouble at every row length.
    for (int delta : {ZUVI_PLANNER_TIME_DELTA_60, ZUVI_PLANNER_TIME_DELTA_30, ZUVI_PLANNER_TIME_DELTA_15})
    {
        planner->SetTimeDelta(delta);
        editstest::PumpFor(30);
        EXPECT_EQ(7, planner->GetCurrentView()->GetViewRects().GetSize());
    }
}

// The work week always starts on Monday and holds five days; the full week starts on the
// locale's first day. Both page by whole weeks, and an interval given to them keeps only the week
// of its start.
TEST_F(PlannerWindowTest, WorkWeekStartsOnMondayAndFullWeekOnTheLocalesFirstDay)
{
    struct Case
    {
        const char* name;
        LPCWSTR lpszFirstDay;  // the locale's digit: 0 Monday .. 6 Sunday
        int nType;
        COleDateTime date;
        COleDateTime start;
        int nDays;
    };
    const Case cases[] = {
        {"Sunday first, work week of a Sunday", L"6", ZUVI_PLANNER_TYPE_WORK_WEEK, Date(2024, 3, 10), Date(2024, 3, 4),
         5},
        {"Sunday first, full week of a Sunday", L"6", ZUVI_PLANNER_TYPE_FULL_WEEK, Date(2024, 3, 10), Date(2024, 3, 10),
         7},
        {"Monday first, work week of a Saturday", L"0", ZUVI_PLANNER_TYPE_WORK_WEEK, Date(2024, 3, 16),
         Date(2024, 3, 11), 5},
        {"Monday first, full week of a Saturday", L"0", ZUVI_PLANNER_TYPE_FULL_WEEK, Date(2024, 3, 16),
         Date(2024, 3, 11), 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScopedLocaleValue first(LOCALE_IFIRSTDAYOFWEEK, c.lpszFirstDay);
        ASSERT_TRUE(first.IsSet());
        CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
        planner->SetType(c.nType);
        planner->SetDate(c.date);
        const COleDateTimeSpan length(c.nDays - 1, 23, 59, 59);
        EXPECT_EQ(c.start, planner->GetDateStart());
        EXPECT_EQ(c.start + length, planner->GetDateEnd());
        EXPECT_EQ(c.nDays, planner->GetCurrentView()->GetViewRects().GetSize());
        EXPECT_EQ(c.start + COleDateTimeSpan(7, 0, 0, 0), DayView().GetNextDate());
        EXPECT_EQ(c.start - COleDateTimeSpan(7, 0, 0, 0), DayView().GetPrevDate());
        // Wednesday to the next Tuesday: the week holding that Wednesday
        const COleDateTime wednesday = c.start + COleDateTimeSpan(c.start.GetDayOfWeek() == 1 ? 3 : 2, 0, 0, 0);
        planner->GetCurrentView()->SetDateInterval(wednesday, wednesday + COleDateTimeSpan(6, 0, 0, 0));
        EXPECT_EQ(c.start, planner->GetDateStart());
        EXPECT_EQ(c.start + length, planner->GetDateEnd());
        planner->SetType(ZUVI_PLANNER_TYPE_DAY);
    }
}

TEST_F(PlannerWindowTest, ALinkedCalendarSelectsTheDaysShownAndMarksBusyDays)
{
    CZUVICalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), &host, 9));
    calendar.SetMultiSelect(TRUE, 42);
    calendar.SetDate(Date(2024, 4, 1));
    planner->SetLinkedCalendar(&calendar);

    // A timed appointment from Monday 22:00 to Wednesday 00:00 marks Monday and Tuesday.
    ASSERT_TRUE(planner->AddAppointment(MakeAppointment(Date(2024, 4, 1, 22, 0), Date(2024, 4, 3, 0, 0)).release()));
    ASSERT_TRUE(planner->AddAppointment(MakeAppointment(Date(2024, 4, 10, 9, 0), Date(2024, 4, 10, 10, 0)).release()));
    EXPECT_TRUE(calendar.IsDateMarked(Date(2024, 4, 1)));
    EXPECT_TRUE(calendar.IsDateMarked(Date(2024, 4, 2)));
    EXPECT_FALSE(calendar.IsDateMarked(Date(2024, 4, 3)));
    EXPECT_TRUE(calendar.IsDateMarked(Date(2024, 4, 10)));

    planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
    std::vector<COleDateTime> selected = calendar.GetSelectedDates();
    ASSERT_EQ(5u, selected.size());
    EXPECT_EQ(Date(2024, 4, 1), selected.front());
    EXPECT_EQ(Date(2024, 4, 5), selected.back());

    // Paging the planner by a key moves the calendar's selection with it.
    planner->SetType(ZUVI_PLANNER_TYPE_DAY);
    planner->SetFocus();
    editstest::PumpFor(30);
    editstest::Key(VK_RIGHT);
    selected = calendar.GetSelectedDates();
    ASSERT_EQ(1u, selected.size());
    EXPECT_EQ(Date(2024, 4, 2), selected.front());

    planner->SetLinkedCalendar(nullptr);
    calendar.DestroyWindow();
}
// The calendar's rows are the planner's weeks, whatever the locale starts them on.
TEST_F(PlannerWindowTest, ALinkedCalendarStartsItsWeeksWhereThePlannerDoes)
{
    CScopedLocaleValue first(LOCALE_IFIRSTDAYOFWEEK, L"6");
    ASSERT_TRUE(first.IsSet());
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    CZUVICalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), &host, 9));
    calendar.SetMultiSelect(TRUE, 42);
    calendar.SetFirstDayOfWeek(0);
    calendar.SetDate(kMonday);
    planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
    planner->SetLinkedCalendar(&calendar);
    const struct
    {
        int nType;
        int nFirstColumn;  // 0 Sunday .. 6 Saturday
    } cases[] = {{ZUVI_PLANNER_TYPE_WORK_WEEK, 1}, {ZUVI_PLANNER_TYPE_FULL_WEEK, 0}, {ZUVI_PLANNER_TYPE_WEEK, 1}};
    for (const auto& c : cases)
    {
        planner->SetType(c.nType);
        EXPECT_EQ(c.nFirstColumn, calendar.GetFirstDayOfWeek()) << c.nType;
        // The week's Sunday ends the Monday's row, or begins the next one.
        const COleDateTime monday = CZUVIPlannerView::GetWeekStart(planner->GetDateStart(), 2);
        CRect rectMonday, rectSunday;
        ASSERT_TRUE(calendar.GetDayCellRect(monday, rectMonday)) << c.nType;
        ASSERT_TRUE(calendar.GetDayCellRect(monday + COleDateTimeSpan(6, 0, 0, 0), rectSunday)) << c.nType;
        EXPECT_EQ(c.nFirstColumn == 1, rectSunday.left > rectMonday.left) << c.nType;
    }
    planner->SetLinkedCalendar(nullptr);
    calendar.DestroyWindow();
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
}

// A timed appointment running to the calendar's last year marks the days the calendar shows, from
// its first day on, as a short one would: only the shown days are walked, and the marks handed to
// the calendar are those days, not the three million to the end of the calendar.
TEST_F(PlannerWindowTest, AnAppointmentRunningForCenturiesMarksTheShownDays)
{
    CZUVICalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), &host, 9));
    calendar.SetDate(Date(2024, 4, 1));
    planner->SetLinkedCalendar(&calendar);
    failing_allocator::FailAllocation(LONG_MAX);
    const BOOL bAdded =
        planner->AddAppointment(MakeAppointment(Date(2024, 4, 2, 22, 0), Date(9999, 12, 31, 9, 0)).release());
    const size_t nLargest = failing_allocator::LargestAllocationSinceArmed();
    failing_allocator::Disarm();
    ASSERT_TRUE(bAdded);
    EXPECT_LT(nLargest, 64u * 1024u) << "bytes in one block";
    EXPECT_FALSE(calendar.IsDateMarked(Date(2024, 4, 1)));
    EXPECT_TRUE(calendar.IsDateMarked(Date(2024, 4, 2)));
    EXPECT_TRUE(calendar.IsDateMarked(Date(2024, 4, 20)));
    EXPECT_TRUE(calendar.IsDateMarked(calendar.GetLastVisibleDate()));
    planner->SetLinkedCalendar(nullptr);
    calendar.DestroyWindow();
}

// Whichever side of the link goes first, the other forgets it and keeps working without it.
TEST_F(PlannerWindowTest, ACalendarOutlivingItsPlannerForgetsIt)
{
    CZUVICalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), &host, 9));
    calendar.SetDate(Date(2024, 4, 1));
    planner->SetLinkedCalendar(&calendar);
    ASSERT_EQ(planner.get(), calendar.GetPlanner());

    planner.reset();
    EXPECT_EQ(nullptr, calendar.GetPlanner());
    calendar.SetFocus();
    editstest::Key(VK_RIGHT);
    calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Date(2024, 4, 2), calendar.GetFocusedDate());
    calendar.DestroyWindow();
}

TEST_F(PlannerWindowTest, APlannerOutlivingItsCalendarForgetsIt)
{
    auto calendar = std::make_unique<CZUVICalendar>();
    ASSERT_TRUE(calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), &host, 9));
    planner->SetLinkedCalendar(calendar.get());
    calendar->DestroyWindow();
    calendar.reset();
    EXPECT_EQ(nullptr, planner->GetLinkedCalendar());

    planner->SetDate(Date(2024, 4, 9), TRUE);
    planner->SyncCalendar(nullptr);
    EXPECT_EQ(Date(2024, 4, 9), planner->GetDateStart());
}
}  // namespace localelink_test
