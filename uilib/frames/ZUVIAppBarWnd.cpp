/*
 * Fills a rectangle with border widths, not coordinates, taken from the system's frame metrics:
 * one inner edge for a docked bar, all four for a floating one.
 */
#include "uilib/frames/ZUVIAppBarWnd.h"

IMPLEMENT_SERIAL(CZUVIAppBarWnd, CWnd, 1)

void CZUVIAppBarWnd::GetBorderSize(CRect& rect) const
{
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    // An unknown side keeps these zeros.
    rect.SetRectEmpty();
    switch (m_nSide)
    {
    case SideLeft:
        rect.right = cx;
        break;
    case SideTop:
        rect.bottom = cy;
        break;
    case SideRight:
        rect.left = cx;
        break;
    case SideBottom:
        rect.top = cy;
        break;
    case SideFloating:
        rect.SetRect(cx, cy, cx, cy);
        break;
    default:
        break;
    }
}
