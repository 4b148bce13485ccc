// How the Office 2003 theme paints the image column of popup menus and answers for tab windows.

#include "uilib/themes/ZUVIVisualManager2003.h"

#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/drawing/ZUVIDrawManager.h"

void CZUVIVisualManager2003::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    // The left edge moves first because the right one is counted from it: left 10, image width 16
    // and margin 2 give left 9 and right 9 + 16 + 4 + 2 = 31. The incoming right edge is dropped;
    // top and bottom are kept.
    rect.left--;
    rect.right = rect.left + CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * GetMenuImageMargin() + 2;
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrMenuImageMargin, m_clrToolBarGradientDark, FALSE);
}

int CZUVIVisualManager2003::GetShowAllMenuItemsHeight(CDC* pDC, CSize size)
{
    // Four pixels more than the XP theme's height, so 16 becomes 20.
    return CZUVIVisualManagerXP::GetShowAllMenuItemsHeight(pDC, size) + 4;
}

COLORREF CZUVIVisualManager2003::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    return IsRichColor() ? m_clrToolBarGradientLight : CZUVIVisualManagerXP::GetTabCtrlBackgroundColor(pTabCtrl);
}

BOOL CZUVIVisualManager2003::IsHotTabRedrawOnLeave()
{
    return TRUE;
}

BOOL CZUVIVisualManager2003::IsDockingTabsFlat()
{
    return FALSE;
}
