/*
 * Defines the run-time class data by which MFC type checks tell a label from other ribbon buttons.
 */
#include "uilib/ribbon/ZUVIRibbonLabel.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonLabel, CZUVIRibbonButton)
