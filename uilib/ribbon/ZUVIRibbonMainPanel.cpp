/*
 * Defines the run-time class data through which a panel pointer can be tested for being the main
 * panel.
 */
#include "uilib/ribbon/ZUVIRibbonMainPanel.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonMainPanel, CZUVIRibbonPanel)
