/*
 * Defines the run-time class data that identifies a recent-files button among the ribbon buttons.
 */
#include "uilib/ribbon/ZUVIRibbonRecentFilesButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonRecentFilesButton, CZUVIRibbonButton)
