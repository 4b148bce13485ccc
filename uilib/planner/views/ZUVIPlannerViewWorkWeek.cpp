/*
 * Keeps a multi-day view on the week that holds its date. SetDate and OnActivate follow the same
 * path: cut the date to midnight, let CalculateDateStart find the week's first day, pass that
 * through KeepInCalendar, and set the end from the same length. The full-week class reuses all of
 * it by answering TRUE from IsFullWeek.
 */
#include "uilib/planner/views/ZUVIPlannerViewWorkWeek.h"

#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIPlannerViewWorkWeek, CZUVIPlannerViewDay)
IMPLEMENT_DYNCREATE(CZUVIPlannerViewWeekDays, CZUVIPlannerViewWorkWeek)

namespace
{
// Weekdays count from Sunday = 1, as in COleDateTime::GetDayOfWeek.
constexpr int kMonday = 2;
const COleDateTimeSpan kWeek(7, 0, 0, 0);
}  // namespace

CZUVIPlannerViewWorkWeek::CZUVIPlannerViewWorkWeek()
{
    m_DateEnd = m_DateStart + COleDateTimeSpan(4, 23, 59, 59);
}

CZUVIPlannerViewWeekDays::CZUVIPlannerViewWeekDays()
{
    m_DateEnd = m_DateStart + COleDateTimeSpan(6, 23, 59, 59);
}

int CZUVIPlannerViewWorkWeek::GetWorkWeekDays() const
{
    return m_pPlanner == nullptr ? 5 : m_pPlanner->GetWorkWeekLength();
}

int CZUVIPlannerViewWorkWeek::GetDayCount() const
{
    // At least one day, so that the length built from GetDayCount() - 1 can't turn negative.
    return std::max(IsFullWeek() ? 7 : GetWorkWeekDays(), 1);
}

COleDateTime CZUVIPlannerViewWorkWeek::CalculateDateStart(const COleDateTime& date) const
{
    // The + 1 brings the control's first day to the same scale as kMonday.
    const int nFirstDay = IsFullWeek() ? CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() + 1 : kMonday;
    return GetWeekStart(date, nFirstDay);
}

void CZUVIPlannerViewWorkWeek::SetDate(const COleDateTime& date)
{
    const COleDateTime day = planner_dates::CutToDay(date);
    // The range ends on the last second of its last day: five days give 4 days 23:59:59.
    const COleDateTimeSpan length(GetDayCount() - 1, 23, 59, 59);
    m_DateStart = KeepInCalendar(CalculateDateStart(day), length);
    m_DateEnd = m_DateStart + length;
    CZUVIPlannerView::SetDate(day);
}

void CZUVIPlannerViewWorkWeek::OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView)
{
    if (pOldView != nullptr)
        m_Date = pOldView->GetDate();
    // Set before GetDayCount, which reads the work-week length from the control and would fall
    // back to 5 without one.
    m_pPlanner = pPlanner;
    const COleDateTimeSpan length(GetDayCount() - 1, 23, 59, 59);
    m_DateStart = KeepInCalendar(CalculateDateStart(planner_dates::CutToDay(m_Date)), length);
    m_DateEnd = m_DateStart + length;
    const int m = GetMinutesPerRow();
    // The start minute is rounded down to a whole row: with 30-minute rows, 45 / 30 * 30 gives 30.
    const COleDateTime start = AtTime(m_DateStart, GetFirstSelectionHour(), GetFirstSelectionMinute() / m * m);
    CZUVIPlannerView::OnActivate(pPlanner, nullptr);
    // One row is selected, up to a second before the next: 9:00:00 to 9:29:59 with 30-minute rows.
    SetSelection(start, start + COleDateTimeSpan(0, 0, m - 1, 59), TRUE);
}

COleDateTime CZUVIPlannerViewWorkWeek::GetNextDate() const
{
    // A whole week even when fewer days show, so paging stays on the same weekday.
    return m_DateStart + kWeek;
}

COleDateTime CZUVIPlannerViewWorkWeek::GetPrevDate() const
{
    return m_DateStart - kWeek;
}
