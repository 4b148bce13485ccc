/*
 * Supplies the run-time class that tells caption buttons from other buttons.
 */
#include "uilib/ribbon/ZUVIRibbonCaptionButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionButton, CZUVIRibbonButton)
