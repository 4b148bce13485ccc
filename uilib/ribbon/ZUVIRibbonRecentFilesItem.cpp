/*
 * Defines the run-time class data that identifies a recent-files item, derived directly from the
 * ribbon button.
 */
#include "uilib/ribbon/ZUVIRibbonRecentFilesItem.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonRecentFilesItem, CZUVIRibbonButton)
