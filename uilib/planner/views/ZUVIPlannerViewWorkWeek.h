#pragma once
// Day views over a week: the work week (the control's work-week length of days from Monday,
// whatever the locale's first day) and the full week (seven days from the locale's first day).
// Everything but the range is the day view's.

#include "uilib/planner/views/ZUVIPlannerViewDay.h"

class CZUVIPlannerViewWorkWeek : public CZUVIPlannerViewDay
{
    DECLARE_DYNCREATE(CZUVIPlannerViewWorkWeek)

public:
    CZUVIPlannerViewWorkWeek();

    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    void SetDate(const COleDateTime& date) override;
    void OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView) override;
    COleDateTime GetNextDate() const override;
    COleDateTime GetPrevDate() const override;
    CString GetAccName() const override { return L"Work Week View"; }

    virtual BOOL IsFullWeek() const { return FALSE; }
    int GetWorkWeekDays() const;

protected:
    // Days of the range: seven, or the work-week length.
    int GetDayCount() const;
};

class CZUVIPlannerViewWeekDays : public CZUVIPlannerViewWorkWeek
{
    DECLARE_DYNCREATE(CZUVIPlannerViewWeekDays)

public:
    CZUVIPlannerViewWeekDays();

    BOOL IsFullWeek() const override { return TRUE; }
    CString GetAccName() const override { return L"Full Week View"; }
};
