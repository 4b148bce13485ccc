#include "uilib/controls/ZUVICalendar.h"

IMPLEMENT_DYNCREATE(CZUVICalendar, CZUVIWnd)
