/*
 * Registers the day view with MFC for creation through its runtime class.
 */
#include "uilib/planner/ZUVIPlannerViewDay.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerViewDay, CZUVIPlannerView)
