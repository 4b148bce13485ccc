/*
 * Defines the run-time class data by which a launch button can be recognised through a base
 * pointer.
 */
#include "uilib/ribbon/ZUVIRibbonLaunchButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonLaunchButton, CZUVIRibbonButton)
