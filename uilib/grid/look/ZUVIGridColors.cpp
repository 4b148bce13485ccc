/*
 * Copies the base colours and seeds the tree line colour.
 */
#include "uilib/grid/look/ZUVIGridColors.h"

CZUVIGridColors::CZUVIGridColors(const ZUVI_GRID_COLOR_DATA& base) : ZUVI_GRID_COLOR_DATA(base)
{
    m_clrTreeLine = base.m_clrVertLine;
}
