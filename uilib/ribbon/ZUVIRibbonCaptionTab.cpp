/*
 * Registers CZUVIRibbonCaptionTab with MFC's run-time type checks as a button.
 */
#include "uilib/ribbon/ZUVIRibbonCaptionTab.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionTab, CZUVIRibbonButton)
