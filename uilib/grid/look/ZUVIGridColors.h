#pragma once
// The grid's whole colour theme: the base record of style documents plus what only a grid window
// uses (inactive selections, data bars, colour scales, its border, tree lines and scroll bars). The
// grid holds one by value; every unset colour (-1) leaves that part to the current theme.

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/colors/ZUVIGridColorData.h"

class CZUVIGridColors : public ZUVI_GRID_COLOR_DATA
{
public:
    CZUVIGridColors() = default;
    // The base fields copied, the rest at their defaults; tree lines follow the vertical lines.
    explicit CZUVIGridColors(const ZUVI_GRID_COLOR_DATA& base);

    ColorData m_InactiveSelColors;
    ColorData m_InactiveGroupSelColors;
    ColorData m_DataBarColors;
    // Kept for the themes and descriptions that fill them; the grid does not read them.
    ColorData m_ReservedColors[5];
    BOOL m_bScrollBarsThemed = TRUE;
    COLORREF m_clrColorScaleLow = COLORREF(-1);
    COLORREF m_clrColorScaleMiddle = COLORREF(-1);
    COLORREF m_clrColorScaleHigh = COLORREF(-1);
    COLORREF m_clrBorder = COLORREF(-1);
    COLORREF m_clrTreeLine = COLORREF(-1);
    CZUVIScrollBar::FlatColors m_ScrollBarColors;
};
