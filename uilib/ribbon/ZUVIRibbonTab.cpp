/*
 * Defines the tab's run-time class data, with the plain ribbon element as its base.
 */
#include "uilib/ribbon/ZUVIRibbonTab.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonTab, CZUVIBaseRibbonElement)
