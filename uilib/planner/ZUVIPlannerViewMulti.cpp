/*
 * Registers the multi view with MFC for creation through its runtime class.
 */
#include "uilib/planner/ZUVIPlannerViewMulti.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerViewMulti, CZUVIPlannerViewDay)
