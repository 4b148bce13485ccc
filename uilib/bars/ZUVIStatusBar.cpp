/*
 * Supplies the run-time class that lets MFC create the bar.
 */
#include "uilib/bars/ZUVIStatusBar.h"

IMPLEMENT_DYNCREATE(CZUVIStatusBar, CZUVIBaseControlBar)
