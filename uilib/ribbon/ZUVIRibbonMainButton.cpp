/*
 * Defines the run-time class data that marks the main button as a kind of ribbon button.
 */
#include "uilib/ribbon/ZUVIRibbonMainButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonMainButton, CZUVIRibbonButton)
