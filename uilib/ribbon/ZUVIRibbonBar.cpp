#include "uilib/ribbon/ZUVIRibbonBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonBar, CZUVIControlBar)
