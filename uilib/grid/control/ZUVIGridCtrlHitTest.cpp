// Hit testing: which row, item and part of a row lies under a point of the grid's client area.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>

// --- rows by position --------------------------------------------------------------------------------

size_t CZUVIGridCtrl::NextShownRow(size_t nPos) const
{
    // Returns nPos itself if that row is shown, otherwise the next shown row after it, or the
    // list's size if none follows. A row counts as hidden when its rectangle is empty.
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    if (nPos >= rows.size())
        return rows.size();
    // The index of the last placement, while it still describes the list.
    if (m_arrNextShownRow.size() == rows.size())
        return size_t(m_arrNextShownRow[nPos]);
    while (nPos < rows.size() && rows[nPos]->GetRect().IsRectEmpty())
        ++nPos;
    return nPos;
}

void CZUVIGridCtrl::IndexShownRows(const std::vector<CZUVIGridRow*>& rows)
{
    // The rows need their rectangles before this runs. Walking from the back carries the nearest
    // shown row along: of five rows with 1, 2 and 4 hidden, the index becomes {0, 3, 3, 3, 5},
    // where 5 means none.
    m_arrNextShownRow.resize(rows.size());
    int nNext = int(rows.size());
    for (size_t nPos = rows.size(); nPos-- > 0;)
    {
        if (!rows[nPos]->GetRect().IsRectEmpty())
            nNext = int(nPos);
        m_arrNextShownRow[nPos] = nNext;
    }
}

// Binary search for the last shown row whose top is at or above y. It gives -1 above the first
// shown row, and for a point below all rows it still gives the last one, so callers must not take
// the result as a hit.
int CZUVIGridCtrl::FindLaidOutRowAt(int y) const
{
    // Shown rows follow each other downwards; hidden rows take no room and are stepped over.
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    int nLow = 0;
    int nHigh = int(rows.size()) - 1;
    int nFound = -1;
    while (nLow <= nHigh)
    {
        const int nMiddle = nLow + (nHigh - nLow) / 2;
        const int nShown = int(NextShownRow(size_t(nMiddle)));
        // No row from nMiddle to nHigh is shown, so only the part before nMiddle is left.
        if (nShown > nHigh)
        {
            nHigh = nMiddle - 1;
        }
        else if (rows[size_t(nShown)]->GetRect().top <= y)
        {
            // This row is the best so far, but a later one may also start at or above y. With row
            // 0 at 0 to 20, row 3 at 20 to 40 and the others of five hidden, y = 25 goes from 2 to
            // row 3, finds nothing shown after it and returns 3.
            nFound = nShown;
            nLow = nShown + 1;
        }
        else
        {
            nHigh = nMiddle - 1;
        }
    }
    return nFound;
}

CZUVIGridRow* CZUVIGridCtrl::HitTest(CPoint pt, CZUVIGridItemPos& pos, CZUVIGridItem*& pItem, int& nArea,
                                     BOOL bAcceptOutside)
{
    // The outputs are reset first, so they hold defined values on each early return.
    pos = CZUVIGridItemPos();
    pItem = nullptr;
    nArea = -1;
    if (!bAcceptOutside && !m_rectList.PtInRect(pt))
        return nullptr;
    int nColumn = -1;
    CZUVIGridRow* pRow = nullptr;
    if (m_bVirtualMode)
    {
        pRow = HitTestVirtualRow(pt, nColumn, pItem, nArea);
    }
    else if (const int nPos = FindLaidOutRowAt(pt.y); nPos >= 0)
    {
        pRow = GetLaidOutList()[size_t(nPos)]->HitTest(pt, nColumn, pItem, nArea);
    }
    if (pRow == nullptr)
        return nullptr;
    // The position holds the row's id, not its place in the laid-out list. A group-by row gets
    // column -1 whatever column was hit.
    pos = CZUVIGridItemPos(pRow->GetRowId(), IsGroupByRow(pRow) ? -1 : nColumn);
    return pRow;
}

CZUVIGridRow* CZUVIGridCtrl::HitTestVirtualRow(CPoint pt, int& nColumn, CZUVIGridItem*& pItem, int& nArea)
{
    // Rows lie at multiples of the row height: the row under the point comes from the cache.
    const int nIndex = GetVirtualRowAt(pt.y);
    CZUVIGridRow* pRow = nIndex >= 0 && nIndex < m_nVirtualRows ? GetRow(nIndex) : nullptr;
    return pRow != nullptr ? pRow->HitTest(pt, nColumn, pItem, nArea) : nullptr;
}

CZUVIGridRow* CZUVIGridCtrl::HitTestRow(CPoint pt, int& nArea, BOOL bAcceptOutside)
{
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    return HitTest(pt, pos, pItem, nArea, bAcceptOutside);
}

CZUVIGridRow* CZUVIGridCtrl::HitTestRowHeader(CPoint pt, CRect& rectCell)
{
    rectCell.SetRectEmpty();
    if (!m_bRowHeader || !m_rectRowHeader.PtInRect(pt))
        return nullptr;
    int nArea = -1;
    // The row is looked up by a point just inside the list at the same height, because HitTest
    // refuses points outside m_rectList when bAcceptOutside is FALSE.
    CZUVIGridRow* pRow = HitTestRow(CPoint(m_rectList.left + 1, pt.y), nArea, FALSE);
    if (pRow != nullptr)
    {
        rectCell = pRow->GetRect();
        rectCell.left = m_rectRowHeader.left;
        rectCell.right = m_rectRowHeader.right;
    }
    return pRow;
}

BOOL CZUVIGridCtrl::HitTestSelectionBorder(CPoint pt)
{
    if (m_rectSelection.IsRectEmpty() || !m_rectSelection.PtInRect(pt))
        return FALSE;
    // The border is the outer two pixels of the selection. For a rectangle from 10 to 50 across, x
    // = 11 and x = 48 lie on it and x = 12 does not. A selection four pixels wide or less is
    // border throughout.
    CRect rectInner = m_rectSelection;
    rectInner.DeflateRect(2, 2);
    return !rectInner.PtInRect(pt);
}

int CZUVIGridCtrl::GetFrozenWidth() const
{
    const int nFrozen = m_Columns.GetFrozenColumnCount();
    if (nFrozen <= 0)
        return 0;
    int nWidth = GetExpandColumnWidth() + GetGroupIndent();
    int nPos = 0;
    // The loop does not step nPos itself and relies on GetNextVisibleColumn to move it on. The
    // limit is checked after that call.
    for (int nColumn = m_Columns.GetNextVisibleColumn(nPos); nColumn != -1 && nPos <= nFrozen;
         nColumn = m_Columns.GetNextVisibleColumn(nPos))
        nWidth += m_Columns.GetColumnWidth(nColumn);
    return nWidth;
}

BOOL CZUVIGridCtrl::GetRowIndexesInView(int& nFirstIndex, int& nLastIndex) const
{
    if (m_bVirtualMode)
    {
        nFirstIndex = std::max(GetVirtualRowAt(m_rectList.top), 0);
        // The bottom edge of a rectangle lies outside it, so the last visible line is bottom - 1.
        // With no rows the last index is at most -1 and the result is FALSE.
        nLastIndex = std::min(GetVirtualRowAt(m_rectList.bottom - 1), m_nVirtualRows - 1);
        return nLastIndex >= nFirstIndex;
    }
    const int nFirst = FindLaidOutRowAt(m_rectList.top);
    const int nLast = FindLaidOutRowAt(m_rectList.bottom - 1);
    if (nLast < 0)
        return FALSE;
    // If no row starts at or above the top edge, the first row of the list stands in. Both results
    // are row ids, like the positions from HitTest.
    nFirstIndex = GetLaidOutList()[size_t(std::max(nFirst, 0))]->GetRowId();
    nLastIndex = GetLaidOutList()[size_t(nLast)]->GetRowId();
    return TRUE;
}

BOOL CZUVIGridCtrl::IsRangeVisible(const CZUVIGridRange& range) const
{
    int nFirstIndex = -1;
    int nLastIndex = -1;
    if (!GetRowIndexesInView(nFirstIndex, nLastIndex))
        return FALSE;
    // The range may be given upside down, and one common row is enough. A range from 8 to 3
    // against rows 5 to 12 in view passes, as 8 >= 5 and 3 <= 12. Columns are not considered.
    return std::max(range.m_nTop, range.m_nBottom) >= nFirstIndex &&
           std::min(range.m_nTop, range.m_nBottom) <= nLastIndex;
}
