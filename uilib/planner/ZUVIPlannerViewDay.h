#pragma once
// The planner view that shows one day or a run of days in hour rows.

#include "uilib/planner/ZUVIPlannerView.h"

class CZUVIPlannerViewDay : public CZUVIPlannerView
{
    DECLARE_DYNCREATE(CZUVIPlannerViewDay)

public:
    CZUVIPlannerViewDay() = default;
};
