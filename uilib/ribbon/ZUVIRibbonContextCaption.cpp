/*
 * Supplies the run-time class for context captions, derived from the button's.
 */
#include "uilib/ribbon/ZUVIRibbonContextCaption.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonContextCaption, CZUVIRibbonButton)
