/*
 * Gives the bar its MFC run-time class, so dynamic casts recognise it.
 */
#include "uilib/ribbon/caption/ZUVIRibbonFrameCaptionBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonFrameCaptionBar, CZUVIRibbonBar)
