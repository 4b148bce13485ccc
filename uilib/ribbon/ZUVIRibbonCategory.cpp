/*
 * Supplies the category's run-time class, based on the accessible object class.
 */
#include "uilib/ribbon/ZUVIRibbonCategory.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCategory, CZUVIBaseAccessibleObject)
