// A row on paper: its expand box and its items across the printed columns.

#include "uilib/grid/rows/ZUVIGridRow.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"

#include <algorithm>

void CZUVIGridRow::OnPrintExpandBox(CDC* pDC, CRect rect)
{
    // Half the shorter side, but at least 3. A 20 by 30 area gives a box of 10 with strokes inset
    // by 10 / 4 = 2; a 4 by 4 area gives 3 rather than 2.
    const int nSide = std::max(3, std::min(rect.Width(), rect.Height()) / 2);
    CRect rectBox(CPoint(rect.CenterPoint().x - nSide / 2, rect.CenterPoint().y - nSide / 2), CSize(nSide, nSide));
    const COLORREF clrText = m_pWndList->GetPrintColors().clrText;
    CZUVIPenSelector pen(*pDC, clrText, m_pWndList->GetPrintMetrics().nScaleX);
    // Rectangle also fills with the current brush; the null brush leaves just the outline.
    CZUVIBrushSelector brush(*pDC, GetStockObject(NULL_BRUSH));
    pDC->Rectangle(rectBox);
    const int yMiddle = rectBox.CenterPoint().y;
    const int nMargin = nSide / 4;
    pDC->MoveTo(rectBox.left + nMargin, yMiddle);
    pDC->LineTo(rectBox.right - nMargin, yMiddle);
    // The second stroke turns the minus of an expanded row into a plus.
    if (!m_bExpanded)
    {
        const int xMiddle = rectBox.CenterPoint().x;
        pDC->MoveTo(xMiddle, rectBox.top + nMargin);
        pDC->LineTo(xMiddle, rectBox.bottom - nMargin);
    }
}

// Walks the visible columns from rect.left and prints those that reach into the printed range. The
// row must belong to a grid.
void CZUVIGridRow::OnPrintItems(CDC* pDC, CRect rect)
{
    const CZUVIGridColumnsInfo& columns = m_pWndList->GetColumnsInfo();
    const int nIndent = GetHierarchyLevel() * m_pWndList->GetPrintMetrics().nRowHeight +
                        m_pWndList->PrintX(m_pWndList->GetExpandColumnWidth());
    const CRect& rectPrinted = m_pWndList->GetPrintRange().rectPrinted;
    int x = rect.left;
    int nPos = 0;
    int nOrder = 0;
    for (int nColumn = columns.GetNextVisibleColumn(nPos); nColumn != -1 && x < rectPrinted.right;
         nColumn = columns.GetNextVisibleColumn(nPos), ++nOrder)
    {
        const int nWidth = m_pWndList->GetPrintColumnWidth(nColumn, nOrder == 0);
        CRect rectCell(x, rect.top, x + nWidth, rect.bottom);
        // Advanced before any skip, so a column without an item, or one left of the printed range,
        // still takes its width and the later ones stay aligned.
        x += nWidth;
        if (nOrder == 0)
            rectCell.left += nIndent;
        CZUVIGridItem* pItem = GetItem(nColumn);
        // The indent can use up the first cell: a width of 40 with an indent of 50 leaves an empty
        // rectangle, and nothing is printed.
        if (pItem == nullptr || rectCell.right <= rectPrinted.left || rectCell.IsRectEmpty())
            continue;
        // A merged block prints once, through its main item.
        if (pItem->IsMerged() && pItem->GetMergedMainItem() != pItem)
            continue;
        pItem->OnPrintValue(pDC, rectCell);
        pItem->OnPrintBorders(pDC, rectCell);
    }
}
