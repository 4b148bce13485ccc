/*
 * Defines the run-time class data that ties the minimize button to its base, the ribbon button.
 */
#include "uilib/ribbon/ZUVIRibbonMinimizeButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonMinimizeButton, CZUVIRibbonButton)
