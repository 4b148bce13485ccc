/*
 * Defines the panel's run-time class data, based on the accessible object and not on a ribbon
 * element.
 */
#include "uilib/ribbon/ZUVIRibbonPanel.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonPanel, CZUVIBaseAccessibleObject)
