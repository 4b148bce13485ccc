/*
 * Defines the run-time class data that identifies the hyperlink element and names the ribbon
 * button as its base.
 */
#include "uilib/ribbon/ZUVIRibbonHyperlink.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonHyperlink, CZUVIRibbonButton)
