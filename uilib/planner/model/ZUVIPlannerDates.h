#pragma once
// Date helpers the planner's model shares. Two dates are equal within half a second; the zero
// date (a valid 0.0) means "no date".

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcRounding.h"

#include <climits>

namespace planner_dates
{
constexpr double kHalfSecond = 0.5 / 86400.0;

// A day, and a day less one second: the last second of a day from its midnight.
inline COleDateTimeSpan OneDay()
{
    return COleDateTimeSpan(1, 0, 0, 0);
}

inline COleDateTimeSpan DayLessSecond()
{
    return COleDateTimeSpan(0, 23, 59, 59);
}

inline COleDateTime ZeroDate()
{
    return COleDateTime(0.0);
}

inline bool IsZeroDate(const COleDateTime& date)
{
    return date == ZeroDate();
}

inline bool IsValidDate(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid;
}

// The calendar's days run from 1 January 100 to the end of 31 December 9999.
constexpr double kFirstCalendarDay = -657434.0;
constexpr double kCalendarEnd = 2958466.0;

// A date read from outside may hold any number with any status: only a valid one inside the
// calendar can be placed, shifted and found again.
inline bool IsCalendarDate(const COleDateTime& date)
{
    return IsValidDate(date) && date.m_dt >= kFirstCalendarDay && date.m_dt < kCalendarEnd;
}

// Whole days from one date to another: half a second added in the direction of the sign, then
// truncated. Only for valid dates.
inline LONGLONG WholeDays(const COleDateTime& from, const COleDateTime& to)
{
    const double dDays = (to - from).GetTotalDays();
    return LONGLONG(dDays + (dDays < 0 ? -kHalfSecond : kHalfSecond));
}

inline LONGLONG FloorDiv(LONGLONG a, LONGLONG b)
{
    const LONGLONG q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Seconds from the zero date to a calendar date, rounded to the nearest.
inline LONGLONG WholeSeconds(const COleDateTime& date)
{
    return mfc_rounding::RoundHalfAway((date - ZeroDate()).GetTotalDays() * 86400.);
}

constexpr LONGLONG kNoDay = LLONG_MIN;

// The day of the date's nearest whole second, as its parts count it, in days from the zero date;
// kNoDay for a date that is not valid or whose day lies outside the calendar (where its parts are
// not known either). Counted from the date's seconds: taking the date apart into year, month and
// day gives the same, several times slower.
inline LONGLONG DayNumber(const COleDateTime& date)
{
    if (!IsValidDate(date))
        return kNoDay;
    const LONGLONG days = FloorDiv(WholeSeconds(date), 86400);
    return days >= LONGLONG(kFirstCalendarDay) && days < LONGLONG(kCalendarEnd) ? days : kNoDay;
}

// Same year and day of the year; two dates without parts count as the same day, as their parts
// (all -1) compare.
inline bool IsSameDay(const COleDateTime& a, const COleDateTime& b)
{
    return DayNumber(a) == DayNumber(b);
}

// GetHour() * 60 + GetMinute() from one split of the date (their -1 each for a date without parts).
inline int MinuteOfDay(const COleDateTime& date)
{
    SYSTEMTIME st;
    return date.GetAsSystemTime(st) ? st.wHour * 60 + st.wMinute : -1 * 60 - 1;
}

// Midnight of a day of the calendar, in days from the zero date.
inline COleDateTime MidnightOf(LONGLONG day)
{
    return ZeroDate() + COleDateTimeSpan(double(day));
}

// Midnight of the date's day; status invalid when that day lies outside the calendar.
inline COleDateTime CutToDay(const COleDateTime& date)
{
    const LONGLONG days = DayNumber(date);
    if (days != kNoDay)
        return MidnightOf(days);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    return invalid;
}

// A calendar date moved to its nearest whole second; any other date is left as it is. Dates kept
// so lie a second or more apart, so that being equal within half a second is plain equality among
// them, which a hash by the second can follow.
inline COleDateTime ToWholeSecond(const COleDateTime& date)
{
    if (!IsCalendarDate(date))
        return date;
    const LONGLONG seconds = WholeSeconds(date);
    const LONGLONG days = FloorDiv(seconds, 86400);
    return ZeroDate() + COleDateTimeSpan(LONG(days), 0, 0, int(seconds - days * 86400));
}
}  // namespace planner_dates
