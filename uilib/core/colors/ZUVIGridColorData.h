#pragma once
// The base colour record of a grid, as style documents and visual-container descriptions give it:
// loose colours and one entry per kind of cell. -1 leaves a colour to the theme.

#include <windows.h>

class CDC;

struct ZUVI_GRID_COLOR_DATA
{
    // One kind of cell: a fill (solid, or a gradient toward the second colour at the angle), its
    // text and its frame. An entry without a background draws nothing.
    struct ColorData
    {
        COLORREF m_clrBackground = COLORREF(-1);
        COLORREF m_clrText = COLORREF(-1);
        COLORREF m_clrGradient = COLORREF(-1);
        int m_nGradientAngle = 90;
        COLORREF m_clrBorder = COLORREF(-1);

        // Fills the rectangle and frames it unless told not to; FALSE (nothing drawn) without a
        // background.
        BOOL Draw(CDC* pDC, const RECT& rect, BOOL bNoBorder = FALSE) const;
    };

    COLORREF m_clrBackground = COLORREF(-1);
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrHeader = COLORREF(-1);
    ColorData m_EvenColors;
    ColorData m_OddColors;
    ColorData m_GroupColors;
    ColorData m_GroupSelColors;
    ColorData m_SelColors;
    ColorData m_HeaderColors;
    ColorData m_HeaderSelColors;
    ColorData m_LeftOffsetColors;
    COLORREF m_clrHorzLine = COLORREF(-1);
    COLORREF m_clrVertLine = COLORREF(-1);
    COLORREF m_clrPreviewText = COLORREF(-1);
};
