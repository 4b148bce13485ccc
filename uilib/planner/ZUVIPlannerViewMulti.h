#pragma once
// The planner view that shows several resources' days side by side.

#include "uilib/planner/ZUVIPlannerViewDay.h"

class CZUVIPlannerViewMulti : public CZUVIPlannerViewDay
{
    DECLARE_DYNCREATE(CZUVIPlannerViewMulti)

public:
    CZUVIPlannerViewMulti() = default;
};
