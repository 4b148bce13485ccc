// The frame around a single selected range, by which the selection may be dragged, the focus
// rectangle of the current row in whole-row selection, and the current-row marker's repainting.

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>

void CZUVIGridCtrl::ForgetSelection()
{
    m_posCurrent = CZUVIGridItemPos();
    m_posLastSel = CZUVIGridItemPos();
    SetCurSel(CZUVIGridItemPos());
}

// Gives the rectangle of a cell that forms one corner of the range, or an empty one when the row
// does not exist.
CRect CZUVIGridCtrl::GetSelectionCornerRect(int nRow, int nColumn) const
{
    CZUVIGridRow* pRow = GetRow(nRow);
    if (pRow == nullptr)
        return CRect();
    if (const CZUVIGridItem* pItem = pRow->GetItem(nColumn))
        return pItem->GetRect();
    // A row without a cell there: the row from its name start.
    CRect rect = pRow->GetRect();
    const int nIndent = GetGroupIndent() + GetExpandColumnWidth();
    const BOOL bFrozenScrolled = m_Columns.GetFrozenColumnCount() > 0 && m_nHorzScrollOffset > 0;
    // The left edge stays at least one pixel short of the right one, so the rectangle keeps a
    // width: a row from 0 to 100 with an indent of 120 starts at 99.
    rect.left = std::min<int>((bFrozenScrolled ? m_rectList.left : rect.left) + nIndent, rect.right - 1);
    return rect;
}

// Computes two rectangles: the full frame, and in m_rectSelectionFrame the part of it that may be
// painted. Both stay empty unless exactly one range is selected and dragging is enabled.
CRect& CZUVIGridCtrl::OnGetSelectionRect(CRect& rect)
{
    rect.SetRectEmpty();
    m_rectSelectionFrame.SetRectEmpty();
    if (!IsSelectionDragEnabled() || m_lstSel.size() != 1)
        return rect;
    const CZUVIGridRange& range = m_lstSel.front();
    const CRect rectFirst = GetSelectionCornerRect(range.m_nTop, range.m_nLeft);
    const CRect rectLast = GetSelectionCornerRect(range.m_nBottom, range.m_nRight);
    rect.UnionRect(rectFirst, rectLast);
    if (rect.IsRectEmpty())
        return rect;
    rect.InflateRect(2, 1, 2, 2);
    m_rectSelectionFrame = rect;
    const int xFrozenRight = m_rectList.left + m_Columns.GetFrozenWidth();
    if (m_Columns.GetFrozenColumnCount() > 0 && m_nHorzScrollOffset > 0 && !rectFirst.IsRectEmpty() &&
        !rectLast.IsRectEmpty())
    {
        const BOOL bFirstFrozen = m_Columns.IsFrozenColumn(range.m_nLeft);
        const BOOL bLastFrozen = m_Columns.IsFrozenColumn(range.m_nRight);
        // When one end is frozen and the other scrolls, the scrolled end may lie beneath the
        // frozen columns, so the area reaches at least to their right edge. When neither end is
        // frozen, it begins there instead.
        if (bFirstFrozen != bLastFrozen)
            m_rectSelectionFrame.right = std::max<int>(m_rectSelectionFrame.right, xFrozenRight);
        else if (!bFirstFrozen)
            m_rectSelectionFrame.left = std::max<int>(m_rectSelectionFrame.left, xFrozenRight);
    }
    else if (m_bRowHeader)
    {
        m_rectSelectionFrame.left = std::min(m_rectSelectionFrame.left, m_rectList.left);
    }
    if (m_bFilterBar)
        m_rectSelectionFrame.top = std::max(m_rectSelectionFrame.top, m_rectFilterBar.bottom);
    return rect;
}

void CZUVIGridCtrl::UpdateSelectionRect(BOOL bRedraw)
{
    // The old rectangle is copied first, because the next call overwrites the member; both places
    // then need repainting.
    const CRect rectOld = m_rectSelection;
    OnGetSelectionRect(m_rectSelection);
    if (!bRedraw)
        return;
    InvalidateGridRect(rectOld);
    InvalidateGridRect(m_rectSelection);
}

void CZUVIGridCtrl::OnDrawSelectionBorder(CDC* pDC)
{
    if (IsGrouped() || m_rectSelection.IsRectEmpty() || m_rectSelectionFrame.IsRectEmpty())
        return;
    CRect rectClip;
    if (!rectClip.IntersectRect(m_rectSelectionFrame, m_rectList))
        return;
    // The full frame is drawn under a clip, so an edge that is scrolled away is cut off and not
    // drawn at the border of the visible part.
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(rectClip);
    CZUVIVisualManager::GetCurrentManager()->OnDrawGridSelectionBorder(this, pDC, m_rectSelection);
}

void CZUVIGridCtrl::DrawCurrentRowFocus(CDC* pDC, CZUVIGridRow* pRow, int nIndent)
{
    // In virtual mode m_pSelRow is null, so no row matches here.
    if (!m_bWholeRowFocusRect || !m_bFocused || !m_bWholeRowSel || pRow != m_pSelRow)
        return;
    CRect rectName;
    pRow->GetNameRect(rectName, nIndent);
    CRect rect = pRow->GetRect();
    rect.left = rectName.left;
    if (!rect.IsRectEmpty())
        pDC->DrawFocusRect(rect);
}

void CZUVIGridCtrl::InvalidateRowMarker(const CZUVIGridRow* pRow)
{
    if (!m_bRowMarker)
        return;
    const CRect rectRow = pRow->GetRect();
    // The marker sits in the row header unless line numbers take that place; otherwise it is in
    // the expand column.
    if (m_bRowHeader && !m_bLineNumbers)
    {
        InvalidateGridRect(CRect(m_rectRowHeader.left, rectRow.top, m_rectRowHeader.right, rectRow.bottom));
        return;
    }
    if (pRow->IsGroup() || GetExpandColumnWidth() <= 0)
        return;
    const BOOL bFrozenScrolled = m_Columns.GetFrozenColumnCount() > 0 && m_nHorzScrollOffset > 0;
    const int nLeft = bFrozenScrolled ? m_rectList.left : rectRow.left;
    // The marker follows the hierarchy indent: level 2 with a row height of 20 and an expand
    // column of 16 ends 56 pixels from the left.
    const int nRight = nLeft + pRow->GetHierarchyLevel() * GetRowHeight() + GetExpandColumnWidth();
    InvalidateGridRect(CRect(rectRow.left, rectRow.top, nRight, rectRow.bottom));
}
