// A cell on paper: its text and its borders, in printer pixels.

#include "uilib/grid/rows/ZUVIGridItem.h"

#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

void CZUVIGridItem::OnPrintValue(CDC* pDC, CRect rect)
{
    // Any cell of a merged block prints the main item's text, falling back to its own when there
    // is no main item.
    CZUVIGridItem* pMain = IsMerged() ? GetMergedMainItem() : this;
    if (pMain == nullptr)
        pMain = this;
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // Only the sides get a margin, converted from screen units to printer pixels.
    rect.DeflateRect(pGrid->PrintX(pGrid->GetTextHorzMargin()), 0);
    CString strText = pMain->FormatItem();
    pDC->DrawText(strText, rect, GetTextFormat(m_dwFlags));
}

// Draws a side only when both its ends lie within the printed range, edges included. A side that
// sticks out is dropped, not shortened: with a range ending at 1000, a cell from 950 to 1050 keeps
// just its left side.
void CZUVIGridItem::OnPrintBorders(CDC* pDC, CRect rect)
{
    const CRect& rectPrinted = GetOwnerList()->GetPrintRange().rectPrinted;
    auto inside = [&rectPrinted](int x, int y)
    { return x >= rectPrinted.left && x <= rectPrinted.right && y >= rectPrinted.top && y <= rectPrinted.bottom; };
    // The first corner is repeated at the end, so the loop can close the outline without a special
    // case.
    const POINT corners[] = {{rect.left, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom},
                             {rect.left, rect.top}};
    for (int i = 0; i < 4; ++i)
    {
        const POINT& from = corners[i];
        const POINT& to = corners[i + 1];
        if (inside(from.x, from.y) && inside(to.x, to.y))
        {
            pDC->MoveTo(from);
            pDC->LineTo(to);
        }
    }
}
