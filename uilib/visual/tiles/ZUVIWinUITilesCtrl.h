#pragma once
// The window that hosts a tile surface. A surface with caption buttons asks it for every key, so
// that Tab moves between the surface's elements instead of leaving the window.

#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

class CZUVIWinUITilesCtrl : public CZUVIVisualCtrl
{
    DECLARE_DYNCREATE(CZUVIWinUITilesCtrl)
};
