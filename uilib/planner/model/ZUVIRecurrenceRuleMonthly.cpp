/*
 * Works out the dates of monthly and yearly appointments from six validated integers.
 * GetPatternDay turns a pattern into a day number of one month, MakeClampedDate cuts that to the
 * month's length, and the stepping, counting and jumping methods build on these two. Months are
 * handled as one running index and years as plain numbers, so a far date is reached by arithmetic
 * instead of a loop. AdjustStart moves the start onto the pattern, since counting and jumping
 * measure from the month or year of m_dtStart.
 */
#include "uilib/planner/model/ZUVIRecurrenceRuleMonthly.h"

#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <algorithm>

// The base has pure virtual methods and can't be created, so it gets run-time type information
// alone; the two concrete rules can be created by an archive while loading.
IMPLEMENT_DYNAMIC(CZUVIRecurrenceCalendarRule, CZUVIRecurrenceBaseRule)
IMPLEMENT_SERIAL(CZUVIRecurrenceRuleMonthly, CZUVIRecurrenceCalendarRule, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CZUVIRecurrenceRuleYearly, CZUVIRecurrenceCalendarRule, VERSIONABLE_SCHEMA | 2)

namespace calendar_rule
{
// Months since January of year 0: month arithmetic without stepping.
LONGLONG MonthIndex(const COleDateTime& date)
{
    // March 2024 becomes 2024 * 12 + 2 = 24290, so differences and sums cross year ends without
    // special cases.
    return LONGLONG(date.GetYear()) * 12 + date.GetMonth() - 1;
}

bool IsMonth(int nMonth)
{
    return nMonth >= 1 && nMonth <= 12;
}

// The first..fourth or last weekday (Monday to Friday) of a month, from its first or last day d0
// whose weekday index is w.
int PatternWeekday(int d0, int w, int nPosition)
{
    // A month ending on Sunday the 31st has w = 7 and gives 31 - 2 = 29, its last Friday.
    if (nPosition == RULE_POSITION_LAST)
        return w <= 5 ? d0 : d0 - (w - 5);
    // A month that begins on a weekend is counted from its first Monday: Saturday the 1st moves to
    // the 3rd, Sunday the 1st to the 2nd.
    if (w > 5)
    {
        d0 += 8 - w;
        w = 1;
    }
    // Four weekdays in a row cross one weekend at most, hence the single + 2: from Thursday the
    // 1st the fourth is 1 + 3 + 2 = 6, a Tuesday.
    return nPosition + w <= 5 ? d0 + nPosition : d0 + nPosition + 2;
}

int PatternWeekendDay(int d0, int w, int nPosition)
{
    // Going back w days from a weekday lands on the Sunday before: Wednesday the 31st gives the
    // 28th.
    if (nPosition == RULE_POSITION_LAST)
        return w >= 6 ? d0 : d0 - w;
    if (w < 6)
    {
        d0 += 6 - w;
        w = 6;
    }
    // Day offsets of the four positions, counted from the first weekend day. A month opening on a
    // Sunday needs its own row, as its next Saturday is six days off. The last position must have
    // returned by here, for it would index past both tables.
    static constexpr int kFromSaturday[4] = {0, 1, 7, 8};
    static constexpr int kFromSunday[4] = {0, 6, 7, 13};
    return d0 + (w == 6 ? kFromSaturday : kFromSunday)[nPosition];
}

// nTarget is a weekday index like w. With Wednesday the 1st, the first Monday is 1 + 7 + 0 + 1 - 3
// = 6; with Wednesday the 31st, the last Friday is 31 + 5 - 3 - 7 = 26 counted in the other
// branch's way, so d0 itself counts when its weekday matches.
int PatternNamedDay(int d0, int w, int nPosition, int nTarget)
{
    if (nPosition == RULE_POSITION_LAST)
        return (nTarget > w ? d0 - 7 : d0) + nTarget - w;
    return (nTarget < w ? d0 + 7 : d0) + 7 * nPosition + nTarget - w;
}
}  // namespace calendar_rule

using namespace calendar_rule;
using planner_dates::FloorDiv;

// --- shared --------------------------------------------------------------------------------------

BOOL CZUVIRecurrenceCalendarRule::IsValidPattern(int nType, int nDay, int nPosition, int nDayType)
{
    // Position and day type are checked for type 0 too, so a later reader of the set can rely on
    // every field whichever form is active.
    return (nType == 0 || nType == 1) && nDay >= 1 && nDay <= 31 && nPosition >= RULE_POSITION_FIRST &&
           nPosition <= RULE_POSITION_LAST && nDayType >= RULE_DAYTYPE_DAY && nDayType <= RULE_DAYTYPE_SUNDAY;
}

int CZUVIRecurrenceCalendarRule::GetPatternDay(int nType, int nDay, int nPosition, int nDayType, int nMonth, int nYear)
{
    if (nType == 0)
        return nDay;
    if (nDayType == RULE_DAYTYPE_DAY)
        return nPosition == RULE_POSITION_LAST ? 32 : nPosition + 1;
    // The last position counts back from the month's end, the others forward from its first day.
    const int d0 = nPosition == RULE_POSITION_LAST ? GetDaysInMonth(nMonth, nYear) : 1;
    const int w = GetWeekdayIndex(COleDateTime(nYear, nMonth, d0, 0, 0, 0));
    if (nDayType == RULE_DAYTYPE_WEEKDAY)
        return PatternWeekday(d0, w, nPosition);
    if (nDayType == RULE_DAYTYPE_WEEKEND_DAY)
        return PatternWeekendDay(d0, w, nPosition);
    // Day types 3 to 9 minus 2 give the weekday indexes 1 to 7.
    return PatternNamedDay(d0, w, nPosition, nDayType - 2);
}

COleDateTime CZUVIRecurrenceCalendarRule::MakeClampedDate(LONGLONG nYear, int nMonth, int nDay)
{
    COleDateTime date;
    // The year is tested before the cast to int and before the month length is asked for; outside
    // 100 to 9999 the result carries the invalid status.
    if (nYear < 100 || nYear > 9999)
    {
        date.SetStatus(COleDateTime::invalid);
        return date;
    }
    date.SetDate(int(nYear), nMonth, std::min(GetDaysInMonth(nMonth, int(nYear)), nDay));
    return date;
}

void CZUVIRecurrenceCalendarRule::Serialize(CArchive& ar)
{
    CZUVIRecurrenceBaseRule::Serialize(ar);
    if (ar.IsStoring())
    {
        for (const int nValue : GetParams())
            ar << nValue;
        return;
    }
    ZUVIRuleParams params{};
    for (int& nValue : params)
        ar >> nValue;
    // The archive's values pass the same check as a setter's, and a refused set aborts loading
    // with an exception.
    if (!SetParams(params))
        AfxThrowArchiveException(CArchiveException::genericException);
    if (m_nRuleID == 0)
        m_nRuleID = GetKindID();
}

void CZUVIRecurrenceCalendarRule::GetProperties(CZUVIAppointmentPropertyList& props) const
{
    CZUVIRecurrenceBaseRule::GetProperties(props);
    const ZUVIRuleParams params = GetParams();
    for (DWORD i = 0; i < params.size(); ++i)
        props.Add(RULEPROP_PARAM1 + i, new CZUVIAppointmentProperty(params[i]));
}

void CZUVIRecurrenceCalendarRule::SetProperties(const CZUVIAppointmentPropertyList& props)
{
    CZUVIRecurrenceBaseRule::SetProperties(props);
    if (props.GetCount() == 0)
        return;
    // Starts from the current set and hands all six over together, so one refused value leaves
    // every parameter as it was.
    ZUVIRuleParams params = GetParams();
    for (DWORD i = 0; i < params.size(); ++i)
        ReadInt(props, RULEPROP_PARAM1 + i, params[i]);
    SetParams(params);
}

// --- monthly -------------------------------------------------------------------------------------

ZUVIRuleParams CZUVIRecurrenceRuleMonthly::GetParams() const
{
    return {m_nType, m_nDay, m_nSpanMonths, m_nPosition, m_nDayType, m_nSpanMonthsPos};
}

BOOL CZUVIRecurrenceRuleMonthly::SetParams(const ZUVIRuleParams& params)
{
    // The two month spans are not checked here; a span below 1 is accepted and makes StepFrom
    // answer the zero date.
    if (!IsValidPattern(params[0], params[1], params[3], params[4]))
        return FALSE;
    m_nType = params[0];
    m_nDay = params[1];
    m_nSpanMonths = params[2];
    m_nPosition = params[3];
    m_nDayType = params[4];
    m_nSpanMonthsPos = params[5];
    return TRUE;
}

int CZUVIRecurrenceRuleMonthly::GetDayInMonth(int nMonth, int nYear) const
{
    return GetPatternDay(m_nType, m_nDay, m_nPosition, m_nDayType, nMonth, nYear);
}

COleDateTime CZUVIRecurrenceRuleMonthly::GetDateInMonth(LONGLONG nMonthIndex) const
{
    const LONGLONG nYear = FloorDiv(nMonthIndex, 12);
    const int nMonth = int(nMonthIndex - nYear * 12) + 1;
    // The day is irrelevant for such a year, so GetDayInMonth is not asked and the cast to int is
    // not reached.
    if (nYear < 100 || nYear > 9999)
        return MakeClampedDate(nYear, nMonth, 1);
    return MakeClampedDate(nYear, nMonth, GetDayInMonth(nMonth, int(nYear)));
}

void CZUVIRecurrenceRuleMonthly::AdjustStart()
{
    if (m_dtStart.GetStatus() != COleDateTime::valid)
        return;
    LONGLONG nMonthIndex = MonthIndex(m_dtStart);
    // The day is compared unclamped: a start on 30 April with day 31 stays in April, while 20
    // March with day 15 moves to 15 April.
    if (GetDayInMonth(m_dtStart.GetMonth(), m_dtStart.GetYear()) < m_dtStart.GetDay())
        ++nMonthIndex;
    const COleDateTime first = GetDateInMonth(nMonthIndex);
    if (!(first == m_dtStart))
        SetStartDate(first);
}

COleDateTime CZUVIRecurrenceRuleMonthly::StepFrom(const COleDateTime& date) const
{
    const int nInterval = GetInterval();
    if (nInterval < 1 || date.GetStatus() != COleDateTime::valid)
        return GetZeroDate();
    // The day is derived anew from the pattern, so a clamped month does not shorten later ones: 31
    // January, the end of February, 31 March.
    return GetDateInMonth(MonthIndex(date) + nInterval);
}

BOOL CZUVIRecurrenceRuleMonthly::IsCountExceeded(const COleDateTime& cur) const
{
    const LONGLONG nInterval = GetInterval();
    if (nInterval < 1)
        return TRUE;
    // The occurrence's number, counted from 1: every 2 months from January, May is (4 + 2) / 2 =
    // 3, which a limit of 2 excludes.
    const LONGLONG nNumber = (MonthIndex(cur) - MonthIndex(m_dtStart) + nInterval) / nInterval;
    return LONGLONG(m_nLimitCount) < nNumber;
}

COleDateTime CZUVIRecurrenceRuleMonthly::GetOccurrenceNear(const COleDateTime& date) const
{
    const LONGLONG nInterval = GetInterval();
    if (nInterval < 1 || m_dtStart.GetStatus() != COleDateTime::valid || date.GetStatus() != COleDateTime::valid)
        return m_dtStart;
    // One cycle is held back because the pattern day may fall after the date within its month.
    // Every 3 months, a date 22 months on gives 22 / 3 - 1 = 6 cycles, or 18 months.
    const LONGLONG nCycles = (MonthIndex(date) - MonthIndex(m_dtStart)) / nInterval - 1;
    if (nCycles < 1)
        return m_dtStart;
    return GetDateInMonth(MonthIndex(m_dtStart) + nCycles * nInterval);
}

// --- yearly --------------------------------------------------------------------------------------

ZUVIRuleParams CZUVIRecurrenceRuleYearly::GetParams() const
{
    return {m_nType, m_nDayMonth, m_nDay, m_nPosition, m_nDayType, m_nPosMonth};
}

BOOL CZUVIRecurrenceRuleYearly::SetParams(const ZUVIRuleParams& params)
{
    // Both months are checked, also the one the active type leaves unused.
    if (!IsValidPattern(params[0], params[2], params[3], params[4]) || !IsMonth(params[1]) || !IsMonth(params[5]))
        return FALSE;
    m_nType = params[0];
    m_nDayMonth = params[1];
    m_nDay = params[2];
    m_nPosition = params[3];
    m_nDayType = params[4];
    m_nPosMonth = params[5];
    return TRUE;
}

int CZUVIRecurrenceRuleYearly::GetDayInMonth(int nYear) const
{
    return GetPatternDay(m_nType, m_nDay, m_nPosition, m_nDayType, GetMonth(), nYear);
}

COleDateTime CZUVIRecurrenceRuleYearly::GetDateInYear(LONGLONG nYear) const
{
    if (nYear < 100 || nYear > 9999)
        return MakeClampedDate(nYear, GetMonth(), 1);
    return MakeClampedDate(nYear, GetMonth(), GetDayInMonth(int(nYear)));
}

void CZUVIRecurrenceRuleYearly::AdjustStart()
{
    if (m_dtStart.GetStatus() != COleDateTime::valid)
        return;
    // With the pattern on 5 March, a start on 10 June 2024 moves to 5 March 2025.
    COleDateTime first = GetDateInYear(m_dtStart.GetYear());
    if (first < m_dtStart)
        first = GetDateInYear(LONGLONG(m_dtStart.GetYear()) + 1);
    if (!(first == m_dtStart))
        SetStartDate(first);
}

COleDateTime CZUVIRecurrenceRuleYearly::StepFrom(const COleDateTime& date) const
{
    if (date.GetStatus() != COleDateTime::valid)
        return GetZeroDate();
    // A rule for 29 February gives the 28th in common years and returns to the 29th in leap years,
    // since m_nDay is not altered by clamping.
    return GetDateInYear(LONGLONG(date.GetYear()) + 1);
}

BOOL CZUVIRecurrenceRuleYearly::IsCountExceeded(const COleDateTime& cur) const
{
    // From 2020 with a limit of 3, 2022 is number 3 and stays; 2023 is number 4 and ends the
    // pattern.
    return LONGLONG(cur.GetYear()) - m_dtStart.GetYear() + 1 > LONGLONG(m_nLimitCount);
}

COleDateTime CZUVIRecurrenceRuleYearly::GetOccurrenceNear(const COleDateTime& date) const
{
    if (m_dtStart.GetStatus() != COleDateTime::valid || date.GetStatus() != COleDateTime::valid)
        return m_dtStart;
    // Stops a year short so that the result can't lie after the date: start 2020 and a date in
    // 2030 give the occurrence of 2029.
    const LONGLONG nYears = LONGLONG(date.GetYear()) - m_dtStart.GetYear() - 1;
    if (nYears < 1)
        return m_dtStart;
    return GetDateInYear(LONGLONG(m_dtStart.GetYear()) + nYears);
}
