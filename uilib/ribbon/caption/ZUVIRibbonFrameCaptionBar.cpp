#include "uilib/ribbon/bar/ZUVIRibbonFrameCaptionBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonFrameCaptionBar, CZUVIRibbonBar)
