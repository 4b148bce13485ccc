/*
 * Supplies the runtime class data through which a menu button can be created dynamically.
 */
#include "uilib/bars/ZUVIToolbarMenuButton.h"

IMPLEMENT_DYNCREATE(CZUVIToolbarMenuButton, CZUVIToolbarButton)
