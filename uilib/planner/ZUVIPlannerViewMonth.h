#pragma once
// The planner view that shows the six weeks around a month as day cells.

#include "uilib/planner/ZUVIPlannerViewWeek.h"

class CZUVIPlannerViewMonth : public CZUVIPlannerViewWeek
{
    DECLARE_DYNCREATE(CZUVIPlannerViewMonth)

public:
    CZUVIPlannerViewMonth() = default;

    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    void SetDateInterval(const COleDateTime& start, const COleDateTime& end) override;
    CString GetAccName() const override { return L"Month View"; }

protected:
    int GetWeekCount() const override { return 6; }
};
