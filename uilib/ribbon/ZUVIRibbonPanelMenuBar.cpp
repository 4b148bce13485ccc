/*
 * Defines the run-time class data that sets this bar apart from an ordinary popup menu bar.
 */
#include "uilib/ribbon/ZUVIRibbonPanelMenuBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonPanelMenuBar, CZUVIPopupMenuBar)
