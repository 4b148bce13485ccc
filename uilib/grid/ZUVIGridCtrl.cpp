/*
 * Gives the grid, row and item classes their MFC runtime type information and starts a colour set
 * from one colour.
 */
#include "uilib/grid/ZUVIGridCtrl.h"

IMPLEMENT_DYNAMIC(CZUVIGridCtrl, CZUVIWnd)
IMPLEMENT_DYNAMIC(CZUVIGridRow, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNAMIC(CZUVIGridItem, CZUVIBaseAccessibleObject)

void CZUVIGridCtrl::BuildColorSet(CZUVIGridColors& colors, COLORREF clrBase)
{
    // A colour missing from this list would keep its earlier value.
    for (COLORREF* pColor : {&colors.m_clrBackground, &colors.m_clrBackground2, &colors.m_clrMarker1,
                             &colors.m_clrMarker2, &colors.m_clrLine, &colors.m_clrLineLight, &colors.m_clrShadow,
                             &colors.m_clrSelection, &colors.m_clrSelection2})
        *pColor = clrBase;
}
