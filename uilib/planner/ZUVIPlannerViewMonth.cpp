#include "uilib/planner/ZUVIPlannerViewMonth.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerViewMonth, CZUVIPlannerView)
