/*
 * Starts the month grid at the week that holds the month's first day.
 */
#include "uilib/planner/ZUVIPlannerViewMonth.h"

#include "uilib/planner/ZUVIPlannerDates.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerViewMonth, CZUVIPlannerViewWeek)

COleDateTime CZUVIPlannerViewMonth::CalculateDateStart(const COleDateTime& date) const
{
    const COleDateTime first(date.GetYear(), date.GetMonth(), 1, 0, 0, 0);
    return planner_dates::CutToDay(GetWeekStart(first, kFirstDay));
}

void CZUVIPlannerViewMonth::SetDateInterval(const COleDateTime& start, const COleDateTime&)
{
    // The end is ignored, as the number of weeks is fixed.
    SetDate(start);
}
