/*
 * Paints a grid cell's background, solid or as a gradient toward a second colour, then draws the
 * frame over the fill's edge; a colour of -1 switches its part off.
 */
#include "uilib/core/colors/ZUVIGridColorData.h"

#include "platform/mfc/Mfc.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

BOOL ZUVI_GRID_COLOR_DATA::ColorData::Draw(CDC* pDC, const RECT& rect, BOOL bNoBorder) const
{
    if (m_clrBackground == COLORREF(-1) || pDC == nullptr)
        return FALSE;
    if (m_clrGradient == COLORREF(-1))
        pDC->FillSolidRect(&rect, m_clrBackground);
    else
        CZUVIDrawManager(*pDC).FillGradientAngle(rect, m_clrBackground, m_clrGradient, m_nGradientAngle);
    if (m_clrBorder != COLORREF(-1) && !bNoBorder)
        pDC->Draw3dRect(&rect, m_clrBorder, m_clrBorder);
    return TRUE;
}
