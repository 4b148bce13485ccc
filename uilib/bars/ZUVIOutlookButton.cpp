/*
 * Supplies the run-time class that lets MFC create this button.
 */
#include "uilib/bars/ZUVIOutlookButton.h"

IMPLEMENT_DYNCREATE(CZUVIOutlookButton, CZUVIToolbarButton)
