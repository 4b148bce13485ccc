// The planner's day of a date, counted from the date's seconds, is the day its year, month and day
// build, two dates are the same day when their year and day of the year are, and a date's minute
// of the day is its hour and minute: on both sides of the zero date, across midnight's rounding,
// at the calendar's ends and for dates that hold no day.

#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <gtest/gtest.h>

namespace planner_dates_test
{
// The day as the date's parts build it.
COleDateTime DayFromParts(const COleDateTime& date)
{
    COleDateTime day;
    day.SetDate(date.GetYear(), date.GetMonth(), date.GetDay());
    return day;
}

// A date of the given status holding any number.
COleDateTime RawDate(double value, COleDateTime::DateTimeStatus status = COleDateTime::valid)
{
    COleDateTime date;
    date.m_dt = value;
    date.SetStatus(status);
    return date;
}

void ExpectDayFromParts(const COleDateTime& date)
{
    const COleDateTime expected = DayFromParts(date);
    const COleDateTime day = planner_dates::CutToDay(date);
    EXPECT_EQ(expected.GetStatus(), day.GetStatus());
    EXPECT_EQ(expected.m_dt, day.m_dt);
}

struct DateCase
{
    const char* name;
    COleDateTime date;
};

const double kSecond = 1.0 / 86400;

const DateCase kCases[] = {
    {"a morning", COleDateTime(2024, 3, 4, 9, 30, 0)},
    {"midnight", COleDateTime(2024, 3, 4, 0, 0, 0)},
    {"the last second of a day", COleDateTime(2024, 3, 4, 23, 59, 59)},
    {"rounded up into the next day", RawDate(45355.0 + 86399.6 * kSecond)},
    {"rounded down to midnight", RawDate(45355.0 + 0.4 * kSecond)},
    {"the zero date", planner_dates::ZeroDate()},
    {"the day before the zero date", COleDateTime(1899, 12, 29, 6, 0, 0)},
    {"long before the zero date", COleDateTime(1800, 1, 1, 18, 0, 0)},
    {"before the zero date, rounded up into the next day", RawDate(-2.0 - 86399.6 * kSecond)},
    {"the calendar's first day", COleDateTime(100, 1, 1, 0, 0, 0)},
    {"the calendar's last second", COleDateTime(9999, 12, 31, 23, 59, 59)},
    {"rounded up past the calendar's end", RawDate(planner_dates::kCalendarEnd - 0.4 * kSecond)},
    {"a day before the calendar", RawDate(planner_dates::kFirstCalendarDay - 1.5)},
    {"a number past the calendar", RawDate(3e6)},
    {"an invalid date", RawDate(45355.5, COleDateTime::invalid)},
    {"a null date", RawDate(45355.5, COleDateTime::null)},
};

TEST(PlannerDates, TheDayOfADateIsTheOneItsPartsBuild)
{
    for (const DateCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ExpectDayFromParts(c.date);
    }
    // Times of day in steps that fall on every second's fraction, on both sides of the zero date.
    for (double value = -800.0; value < 800.0; value += 0.37 + 0.3 * kSecond)
    {
        SCOPED_TRACE(value);
        ExpectDayFromParts(RawDate(value));
    }
}

TEST(PlannerDates, SameDayAndMinuteOfTheDayAreWhatTheDatesPartsSay)
{
    for (const DateCase& a : kCases)
    {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(planner_dates::MinuteOfDay(a.date), a.date.GetHour() * 60 + a.date.GetMinute());
        for (const DateCase& b : kCases)
        {
            SCOPED_TRACE(b.name);
            const bool bParts = a.date.GetYear() == b.date.GetYear() && a.date.GetDayOfYear() == b.date.GetDayOfYear();
            EXPECT_EQ(planner_dates::IsSameDay(a.date, b.date), bParts);
        }
    }
    // Neighbours a little under a day apart, on both sides of midnight's rounding.
    for (double value = -800.0; value < 800.0; value += 0.37 + 0.3 * kSecond)
    {
        SCOPED_TRACE(value);
        const COleDateTime date = RawDate(value);
        const COleDateTime later = RawDate(value + 0.83);
        EXPECT_EQ(planner_dates::IsSameDay(date, later),
                  date.GetYear() == later.GetYear() && date.GetDayOfYear() == later.GetDayOfYear());
        EXPECT_EQ(planner_dates::MinuteOfDay(date), date.GetHour() * 60 + date.GetMinute());
    }
}
}  // namespace planner_dates_test
