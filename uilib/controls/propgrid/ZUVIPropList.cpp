/*
 * Supplies the MFC run-time class data for both classes.
 */
#include "uilib/controls/propgrid/ZUVIPropList.h"

IMPLEMENT_DYNAMIC(CZUVIProp, CObject)
IMPLEMENT_DYNAMIC(CZUVIPropList, CZUVIWnd)
