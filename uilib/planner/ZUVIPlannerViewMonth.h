#pragma once
// The planner view that shows whole weeks of a month in day cells.

#include "uilib/planner/ZUVIPlannerView.h"

class CZUVIPlannerViewMonth : public CZUVIPlannerView
{
    DECLARE_DYNCREATE(CZUVIPlannerViewMonth)

public:
    CZUVIPlannerViewMonth() = default;
};
