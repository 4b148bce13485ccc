/*
 * Defines the MFC run-time class data through which IsKindOf and DYNAMIC_DOWNCAST recognise the
 * edit element as a ribbon button.
 */
#include "uilib/ribbon/ZUVIRibbonEdit.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonEdit, CZUVIRibbonButton)
