/*
 * Supplies the run-time class data by which MFC creates and identifies toolbars.
 */
#include "uilib/docking/ZUVIBaseToolBar.h"

IMPLEMENT_DYNCREATE(CZUVIBaseToolBar, CZUVIControlBar)
