/*
 * Defines the run-time class data that lets DYNAMIC_DOWNCAST find palette buttons among ribbon
 * elements.
 */
#include "uilib/ribbon/ZUVIRibbonPaletteButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonPaletteButton, CZUVIRibbonButton)
