#include "uilib/grid/control/ZUVIGridColors.h"

CZUVIGridColors::CZUVIGridColors(const ZUVI_GRID_COLOR_DATA& base) : ZUVI_GRID_COLOR_DATA(base)
{
    m_clrTreeLine = base.m_clrVertLine;
}
