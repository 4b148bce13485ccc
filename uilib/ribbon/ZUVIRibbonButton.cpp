/*
 * Supplies the MFC run-time class that DYNAMIC_DOWNCAST uses for ribbon buttons.
 */
#include "uilib/ribbon/ZUVIRibbonButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonButton, CZUVIBaseRibbonElement)
