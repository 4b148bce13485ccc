/*
 * Lets IsKindOf recognise scroll buttons, with CZUVIRibbonButton as their base class.
 */
#include "uilib/ribbon/ZUVIRibbonCategoryScroll.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCategoryScroll, CZUVIRibbonButton)
