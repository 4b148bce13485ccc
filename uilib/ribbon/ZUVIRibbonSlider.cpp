/*
 * Defines the slider's run-time class data; its base is the plain ribbon element, not the button.
 */
#include "uilib/ribbon/ZUVIRibbonSlider.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonSlider, CZUVIBaseRibbonElement)
