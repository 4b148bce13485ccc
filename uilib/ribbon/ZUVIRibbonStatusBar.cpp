/*
 * Defines run-time class data that can also create the status bar, using its default constructor.
 */
#include "uilib/ribbon/ZUVIRibbonStatusBar.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonStatusBar, CZUVIRibbonBar)
