/*
 * Gives the view base MFC runtime type information, without dynamic creation.
 */
#include "uilib/planner/ZUVIPlannerView.h"

IMPLEMENT_DYNAMIC(CZUVIPlannerView, CObject)
