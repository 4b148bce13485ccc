#pragma once
// The colours a tile view takes from the theme: background, frame and tile fills, the border
// colours by state, the highlighted tile and the two text colours.

#include "uilib/graphics/resources/ZUVIBrush.h"

class CZUVIWinUITilesColors
{
public:
    CZUVIBrush m_brFill;
    CZUVIBrush m_brFrame;
    CZUVIBrush m_brTile;
    CZUVIColor m_clrBorder;
    CZUVIColor m_clrBorderHot;
    CZUVIColor m_clrBorderFocused;
    CZUVIBrush m_brTileHighlighted;
    CZUVIColor m_clrTileText;
    CZUVIColor m_clrCaptionText;
};
