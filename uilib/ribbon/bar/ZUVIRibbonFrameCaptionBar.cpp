/*
 * Defines the runtime class data that IsKindOf and DYNAMIC_DOWNCAST need.
 */
#include "uilib/ribbon/ZUVIRibbonFrameCaptionBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonFrameCaptionBar, CZUVIRibbonBar)
