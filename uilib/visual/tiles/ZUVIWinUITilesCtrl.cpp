#include "uilib/visual/ZUVIWinUITilesCtrl.h"

IMPLEMENT_DYNCREATE(CZUVIWinUITilesCtrl, CZUVIVisualCtrl)
