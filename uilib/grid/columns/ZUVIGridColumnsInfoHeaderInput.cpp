// What of the column header lies under a point: the columns' items, their borders, their filter
// buttons and the header check box.

#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <cstdlib>

// Walks the visible columns while carrying a running left edge, and stops at the first one whose
// check box, right border or item takes the point; the column is returned and the area goes to
// pnArea. The sum of widths is only right when the columns come in display order, which
// GetNextVisibleColumn has to provide. IsColumnResizable answers separately whether the width of a
// column can be changed.
int CZUVIGridColumnsInfo::HitTestColumn(CPoint point, BOOL bDividersOnly, int nTolerance, int* pnArea) const
{
    if (m_pWndList == nullptr)
        return -1;
    const CRect& rectHeader = m_pWndList->GetHeaderRect();
    if (!rectHeader.PtInRect(point))
        return -1;
    const int nIndent = m_pWndList->GetGroupIndent() + m_pWndList->GetExpandColumnWidth();
    int xUnscrolled = rectHeader.left;
    int nPos = 0;
    BOOL bFirst = TRUE;
    for (int nColumn = GetNextVisibleColumn(nPos); nColumn != -1; nColumn = GetNextVisibleColumn(nPos))
    {
        const int nWidth = GetColumnWidth(nColumn) + (bFirst ? nIndent : 0);
        CRect rectItem(xUnscrolled, rectHeader.top, xUnscrolled + nWidth, rectHeader.bottom);
        // Advances before the scroll offset is applied, so frozen columns, which stay put, and
        // scrolled ones can share the same running edge.
        xUnscrolled += nWidth;
        if (!IsFrozenColumn(nColumn))
            rectItem.OffsetRect(-m_pWndList->GetHorzScrollOffset(), 0);
        int nArea = -1;
        const int xCheckBox = rectItem.left + nIndent;
        // The order decides overlaps, as a border reaches nTolerance pixels into the next item.
        // With a right edge at 100 and a tolerance of 3, x = 102 is this column's divider, and the
        // next column is never asked.
        if (bFirst && m_bHeaderCheckBox && point.x >= xCheckBox &&
            point.x <= xCheckBox + m_pWndList->GetBaseRowHeight() && point.x <= rectItem.right)
            nArea = kHeaderAreaCheckBox;
        else if (std::abs(point.x - rectItem.right) <= nTolerance)
            nArea = kHeaderAreaDivider;
        else if (point.x >= rectItem.left && point.x < rectItem.right)
        {
            if (bDividersOnly)
                return -1;
            nArea = m_pWndList->GetColumnButtonRect(nColumn).PtInRect(point) ? kHeaderAreaButton : kHeaderAreaItem;
        }
        bFirst = FALSE;
        if (nArea == -1)
            continue;
        if (pnArea != nullptr)
            *pnArea = nArea;
        return nColumn;
    }
    return -1;
}

BOOL CZUVIGridColumnsInfo::IsColumnResizable(int nColumn) const
{
    if (!IsValidColumn(nColumn))
        return FALSE;
    if (!m_bAutoSize)
        return TRUE;
    int nMinWidth = 0;
    int nMaxWidth = 0;
    return GetColumnWidthLimits(nColumn, nMinWidth, nMaxWidth);
}
