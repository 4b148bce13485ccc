/*
 * Supplies the run-time class that lets MFC create this button.
 */
#include "uilib/bars/ZUVIShowAllButton.h"

IMPLEMENT_DYNCREATE(CZUVIShowAllButton, CZUVIToolbarMenuButton)
