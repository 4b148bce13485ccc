#include "uilib/docking/ZUVIDockingControlBar.h"

IMPLEMENT_DYNCREATE(CZUVIDockingControlBar, CZUVIControlBar)
