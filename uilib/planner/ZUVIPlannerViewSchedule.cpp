/*
 * Registers the schedule view with MFC for creation through its runtime class.
 */
#include "uilib/planner/ZUVIPlannerViewSchedule.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerViewSchedule, CZUVIPlannerViewDay)
