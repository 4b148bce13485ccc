#pragma once
// The planner view that shows the days of the range side by side along a horizontal time axis.

#include "uilib/planner/ZUVIPlannerViewDay.h"

class CZUVIPlannerViewSchedule : public CZUVIPlannerViewDay
{
    DECLARE_DYNCREATE(CZUVIPlannerViewSchedule)

public:
    CZUVIPlannerViewSchedule() = default;
};
