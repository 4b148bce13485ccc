/*
 * Supplies run-time type information for caption MDI tabs, based on CZUVIRibbonButton.
 */
#include "uilib/ribbon/ZUVIRibbonCaptionMDITab.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionMDITab, CZUVIRibbonButton)
