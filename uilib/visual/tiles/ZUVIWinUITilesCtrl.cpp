/*
 * Provides the run-time class data that lets MFC create the tile window dynamically.
 */
#include "uilib/visual/tiles/ZUVIWinUITilesCtrl.h"

IMPLEMENT_DYNCREATE(CZUVIWinUITilesCtrl, CZUVIVisualCtrl)
