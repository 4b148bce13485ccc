/*
 * Registers the planner window with MFC for runtime type checks and dynamic creation.
 */
#include "uilib/planner/ZUVIPlannerManagerCtrl.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerManagerCtrl, CZUVIWnd)
