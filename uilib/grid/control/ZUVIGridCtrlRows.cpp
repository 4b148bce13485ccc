// The grid's row list: every row in tree pre-order, with the deferred layout that follows changes.

#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

// --- changes and the deferred layout ---------------------------------------------------------------

void CZUVIGridCtrl::OnRowsChanged(BOOL bRedraw)
{
    m_bRowsChanged = TRUE;
    m_arrNextShownRow.clear();
    PostLayout(bRedraw);
}

void CZUVIGridCtrl::PostLayout(BOOL bRedraw)
{
    // One layout message per burst: later changes wait for the one on its way.
    if (bRedraw && !m_bLayoutPosted && GetSafeHwnd() != nullptr && PostMessage(RUVO_GRID_ADJUST_LAYOUT, 0, 0))
        m_bLayoutPosted = TRUE;
    // Without a layout on its way, the changed rows wait for a whole one.
    if (!m_bLayoutPosted)
        m_bRowsPlaced = FALSE;
}

BOOL CZUVIGridCtrl::CanLayOutBelow(const CZUVIGridRow* pRow) const
{
    if (m_bVirtualMode || IsDisplayListUsed() || IsSorted() || IsGrouped() || m_nRowsLaidOut == 0)
        return FALSE;
    return pRow->m_pParent == nullptr && pRow->m_lstSubItems.empty() && !pRow->m_bGroup && pRow->m_nLines == 1;
}

BOOL CZUVIGridCtrl::LayOutAppendedRows()
{
    const size_t nRows = m_lstRows.size();
    if (m_bInAdjustLayout || m_bRowsChanged || m_bVirtualMode || IsDisplayListUsed() || GetSafeHwnd() == nullptr)
        return FALSE;
    if (m_nRowsLaidOut == 0 || m_nRowsLaidOut >= nRows || m_nRowsInOrder != nRows || m_nRowHeight <= 0)
        return FALSE;
    if (m_nRowsTotalCount < m_nRowsLaidOut || m_nRowsTotalCount > nRows || !CanExtendVertRange())
        return FALSE;
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    for (size_t nRow = m_nRowsLaidOut; nRow < nRows; ++nRow)
    {
        if (!CanLayOutBelow(m_lstRows[nRow]) || !m_lstRows[nRow]->IsShownByFilter())
            return FALSE;
    }
    const int nAddedHeight = int(nRows - m_nRowsTotalCount) * m_nRowHeight;
    m_nRowsTotalCount = nRows;
    const int yTop = m_rectList.top - m_nVertScrollOffset;
    int y = yTop + m_nLaidOutHeight;
    const int yFirstNew = y;
    m_idRowNumber = int(m_nRowsLaidOut);
    const BOOL bIndexed = m_arrNextShownRow.size() == m_nRowsLaidOut;
    for (size_t nRow = m_nRowsLaidOut; nRow < nRows; ++nRow)
    {
        m_lstRows[nRow]->Reposition(y);
        if (bIndexed)
            m_arrNextShownRow.push_back(int(nRow));
    }
    m_nRowsLaidOut = nRows;
    m_nLaidOutHeight = y - yTop;
    ExtendVertRange(nAddedHeight, yFirstNew);
    return TRUE;
}

size_t CZUVIGridCtrl::PlaceDescendants(const std::vector<CZUVIGridRow*>& rows, size_t nPos, int& y, int& nDelta,
                                       std::vector<char>& descendantShown)
{
    // The descendants follow the row in tree order: each one's parent is the row or one placed
    // before it, whose number is then its place. They are all there when as many were passed as
    // the row and they have children, counted on the way: the rows are read once, as they are
    // placed, and the tree is not walked again.
    const CZUVIGridRow* pRow = rows[nPos];
    size_t nInTree = pRow->m_lstSubItems.size();
    descendantShown.reserve(nInTree);
    m_idRowNumber = int(nPos) + 1;
    size_t nEnd = nPos + 1;
    for (; nEnd < rows.size(); ++nEnd)
    {
        CZUVIGridRow* pDescendant = rows[nEnd];
        const CZUVIGridRow* pParent = pDescendant->m_pParent;
        const BOOL bParentPlaced = pParent != nullptr && pParent->m_nIdRow > int(nPos) &&
                                   pParent->m_nIdRow < int(nEnd) && rows[size_t(pParent->m_nIdRow)] == pParent;
        if (pParent != pRow && !bParentPlaced)
            break;
        nInTree += pDescendant->m_lstSubItems.size();
        const int nOldHeight = pDescendant->GetRect().Height();
        pDescendant->Reposition(y);
        const CRect rectPlaced = pDescendant->GetRect();
        nDelta += rectPlaced.Height() - nOldHeight;
        descendantShown.push_back(!rectPlaced.IsRectEmpty());
    }
    return nEnd - nPos - 1 == nInTree ? nEnd : 0;
}

BOOL CZUVIGridCtrl::LayOutExpandedRow(CZUVIGridRow* pRow)
{
    if (m_bInAdjustLayout || m_bRowsChanged || m_bVirtualMode || GetSafeHwnd() == nullptr || !CanExtendVertRange())
        return FALSE;
    if (!IsSingleLineRows() || m_bAllowRowExtraHeight)
        return FALSE;
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    const size_t nPos = size_t(pRow->GetRowId());
    if (m_arrNextShownRow.size() != rows.size() || nPos >= rows.size() || rows[nPos] != pRow ||
        pRow->GetRect().IsRectEmpty())
        return FALSE;
    // The descendants are placed below the row once; the change of height they make decides the
    // rest. The bar keeps its shape and its offset, or the whole list is laid out again (which
    // places the descendants anew, as it does when they are not all found in order).
    // Which descendants show is noted as they are placed: their rectangles keep still below, and
    // the index of shown rows is made from the notes, not by reading every descendant again.
    int nDelta = 0;
    int yDescendant = pRow->GetRect().bottom;
    std::vector<char> descendantShown;
    const size_t nEnd = PlaceDescendants(rows, nPos, yDescendant, nDelta, descendantShown);
    if (nEnd == 0)
        return FALSE;
    const int nTotal = m_nVertScrollTotal + nDelta;
    if (nTotal <= m_nVertScrollPage + GetHorzBarHeight() || m_nVertScrollOffset > nTotal - m_nVertScrollPage + 1)
        return FALSE;

    if (m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr)
        m_pInplaceToolTip->Deactivate();
    // The rows outside the descendants keep their numbers and whether they show: the index still
    // names them, and the hidden runs are stepped over.
    const auto nextShown = [&](size_t n) { return n < rows.size() ? size_t(m_arrNextShownRow[n]) : rows.size(); };
    const auto placeShown = [&](size_t nFrom, size_t nTo, int& y)
    {
        for (size_t n = nextShown(nFrom); n < nTo; n = nextShown(n + 1))
        {
            m_idRowNumber = int(n);
            rows[n]->Reposition(y);
        }
    };
    // The shown rows above and below are counted together until one side ends: that side moves.
    // Moving those above takes a write to every descendant as well, which count with them.
    size_t nBelow = nextShown(nEnd);
    for (size_t n = nPos + 1; n < nEnd && nBelow < rows.size(); ++n)
        nBelow = nextShown(nBelow + 1);
    size_t nAbove = nextShown(0);
    for (; nAbove <= nPos && nBelow < rows.size(); nBelow = nextShown(nBelow + 1))
        nAbove = nextShown(nAbove + 1);
    const BOOL bFewerAbove = nAbove > nPos;
    if (bFewerAbove)
    {
        // Every row moves by the change when it is next looked at; those above are put back.
        m_ptRowsShift = AddShift(m_ptRowsShift, 0, nDelta);
        // The descendants stand where they belong already: the shift is not theirs to take.
        for (size_t n = nPos + 1; n < nEnd; ++n)
            rows[n]->m_ptShift = m_ptRowsShift;
        int yAbove = m_rectList.top - m_nVertScrollOffset;
        placeShown(0, nPos + 1, yAbove);
    }
    else
    {
        placeShown(nEnd, rows.size(), yDescendant);
    }
    int nNext = int(nextShown(nEnd));
    for (size_t n = nEnd; n-- > nPos + 1;)
    {
        if (descendantShown[n - nPos - 1])
            nNext = int(n);
        m_arrNextShownRow[n] = nNext;
    }
    m_nLaidOutHeight += nDelta;
    m_nVertScrollTotal = nTotal;
    m_nRowsTotalHeight = nTotal;
    SetBarInfo(m_pVertScrollBar.get(), m_nVertScrollTotal, m_nVertScrollPage, m_nVertScrollOffset);
    OnLayoutChanged();
    OnAfterAdjustLayout();
    OnGetSelectionRect(m_rectSelection);
    RepositionCurrentButtons();
    return TRUE;
}

// Until the vertical bar shows, adding rows may bring it and narrow every row.
BOOL CZUVIGridCtrl::CanExtendVertRange() const
{
    return m_nRowHeight > 0 && m_nVertScrollTotal >= 1 && m_pVertScrollBar != nullptr &&
           m_pVertScrollBar->GetSafeHwnd() != nullptr;
}

// With the bar shown a taller list changes only its range: the page, the offset and the
// horizontal bar stay as they are.
void CZUVIGridCtrl::ExtendVertRange(int nAddedHeight, int yFirstNew)
{
    m_nRowsTotalHeight += nAddedHeight;
    m_nVertScrollTotal = m_nRowsTotalHeight;
    SetBarInfo(m_pVertScrollBar.get(), m_nVertScrollTotal, m_nVertScrollPage, m_nVertScrollOffset);
    if (yFirstNew < m_rectList.bottom)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        InvalidateRect(
            CRect(rectClient.left, std::max<int>(yFirstNew, m_rectList.top), rectClient.right, m_rectList.bottom));
    }
}

const std::vector<CZUVIGridRow*>& CZUVIGridCtrl::GetLaidOutList() const
{
    return IsDisplayListUsed() ? m_lstDisplayRows : m_lstRows;
}

// --- adding ------------------------------------------------------------------------------------------

int CZUVIGridCtrl::AddRow(CZUVIGridRow* pRow, BOOL bRedraw)
{
    NumberPendingRows();
    AttachRow(pRow);
    if (m_nRowsInOrder == m_lstRows.size())
        ++m_nRowsInOrder;
    m_lstRows.push_back(pRow);
    pRow->m_nIdRow = int(m_lstRows.size()) - 1;
    // A plain row below an unchanged list leaves the others where they are: the layout it
    // posts places the new rows only.
    if (!m_bRowsChanged && CanLayOutBelow(pRow))
        PostLayout(bRedraw);
    else
        OnRowsChanged(bRedraw);
    return pRow->m_nIdRow;
}

int CZUVIGridCtrl::InsertRowAt(size_t nPos, CZUVIGridRow* pRow, BOOL bRedraw)
{
    NumberPendingRows();
    AttachRow(pRow);
    m_lstRows.insert(m_lstRows.begin() + std::ptrdiff_t(nPos), pRow);
    pRow->m_nIdRow = int(nPos);
    // Rows below keep their old numbers until the next layout.
    if (m_nRowsInOrder >= nPos)
        m_nRowsInOrder = nPos + 1;
    OnRowsChanged(bRedraw);
    return pRow->m_nIdRow;
}

int CZUVIGridCtrl::InsertRowAfter(int nPos, CZUVIGridRow* pRow, BOOL bRedraw)
{
    if (m_bVirtualMode)
        return -1;
    const BOOL bValid = nPos >= 0 && nPos < int(m_lstRows.size());
    return InsertRowAt(bValid ? size_t(nPos) + 1 : m_lstRows.size(), pRow, bRedraw);
}

int CZUVIGridCtrl::InsertRowBefore(int nPos, CZUVIGridRow* pRow, BOOL bRedraw)
{
    if (m_bVirtualMode)
        return -1;
    const BOOL bValid = nPos >= 0 && nPos < int(m_lstRows.size());
    return InsertRowAt(bValid ? size_t(nPos) : 0, pRow, bRedraw);
}

int CZUVIGridCtrl::AddCaptionRow(const CString& strCaption, BOOL bRedraw)
{
    return AddRow(CreateCaptionRow(strCaption), bRedraw);
}

// --- finding -----------------------------------------------------------------------------------------

CZUVIGridRow* CZUVIGridCtrl::GetRow(int nIndex) const
{
    if (nIndex < 0)
        return nullptr;
    // Building a virtual row fills the cache, which is no part of what the grid shows.
    if (m_bVirtualMode)
        return const_cast<CZUVIGridCtrl*>(this)->GetVirtualRow(nIndex);
    if (IsDisplayListUsed())
    {
        const size_t nDisplayed = m_lstDisplayRows.size();
        if (size_t(nIndex) < nDisplayed)
        {
            CZUVIGridRow* pRow = m_lstDisplayRows[size_t(nIndex)];
            return pRow->m_nIdRow == nIndex ? pRow : nullptr;
        }
        const size_t nGroupPos = size_t(nIndex) - nDisplayed;
        return nGroupPos < m_lstGroupRows.size() ? m_lstGroupRows[nGroupPos] : nullptr;
    }
    // Removals only: a row's number is to be its position.
    if (size_t(nIndex) < m_nRowsInOrder || (m_bRenumberPending && size_t(nIndex) < m_lstRows.size()))
        return m_lstRows[size_t(nIndex)];
    // Between an insertion or removal and the next layout the rows below it are out of order.
    const auto it = std::find_if(m_lstRows.begin() + std::ptrdiff_t(m_nRowsInOrder), m_lstRows.end(),
                                 [nIndex](const CZUVIGridRow* pRow) { return pRow->m_nIdRow == nIndex; });
    return it != m_lstRows.end() ? *it : nullptr;
}

CZUVIGridRow* CZUVIGridCtrl::FindRowByData(DWORD_PTR dwData, BOOL bSearchChildren) const
{
    // The row list is in pre-order: each row's descendants follow it.
    for (CZUVIGridRow* pRow : m_lstRows)
    {
        if (!bSearchChildren && pRow->m_pParent != nullptr)
            continue;
        if (pRow->m_dwData == dwData)
            return pRow;
    }
    return nullptr;
}

int CZUVIGridCtrl::FindRowPos(const CZUVIGridRow* pRow) const
{
    // A row's number is usually its position; look there first.
    const int nGuess = pRow != nullptr ? pRow->GetRowId() : -1;
    if (nGuess >= 0 && size_t(nGuess) < m_lstRows.size() && m_lstRows[size_t(nGuess)] == pRow)
        return nGuess;
    const auto it = std::find(m_lstRows.begin(), m_lstRows.end(), pRow);
    return it != m_lstRows.end() ? int(it - m_lstRows.begin()) : -1;
}

int CZUVIGridCtrl::GetRowCount(BOOL bIncludeGroupRows) const
{
    return int(m_lstRows.size() + (bIncludeGroupRows ? m_lstGroupRows.size() : 0));
}

int CZUVIGridCtrl::GetVisibleRowCount(BOOL bShownOnly)
{
    m_nShownExtraLines = 0;
    if (m_bVirtualMode)
        return m_nVirtualRows;
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    if (!bShownOnly)
        return int(rows.size());
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    int nCount = 0;
    for (CZUVIGridRow* pRow : rows)
    {
        if (!pRow->IsShownByFilter())
            continue;
        ++nCount;
        m_nShownExtraLines += pRow->GetExtraLines();
    }
    return nCount;
}

CString CZUVIGridCtrl::GetRowHeaderText(CZUVIGridRow* pRow)
{
    CString text;
    if (pRow != nullptr && pRow->GetRowId() >= 0)
        text.Format(L"%d", pRow->GetRowId() + 1);
    return text;
}

// --- removing ----------------------------------------------------------------------------------------

void CZUVIGridCtrl::ForgetRow(const CZUVIGridRow* pRow)
{
    ForgetEditedRow(pRow);
    if (m_pHotItem != nullptr && m_pHotItem->GetParentRow() == pRow)
        m_pHotItem = nullptr;
    if (m_pSelRow == pRow || (m_pSelItem != nullptr && m_pSelItem->GetParentRow() == pRow))
    {
        m_pSelRow = nullptr;
        m_pSelItem = nullptr;
    }
    if (m_pLastSelRow == pRow || (m_pLastSelItem != nullptr && m_pLastSelItem->GetParentRow() == pRow))
    {
        m_pLastSelRow = nullptr;
        m_pLastSelItem = nullptr;
    }
}

void CZUVIGridCtrl::ReleaseRow(CZUVIGridRow* pRow)
{
    if (CZUVIGridRow* pParent = pRow->m_pParent)
    {
        std::vector<CZUVIGridRow*>& siblings = pParent->m_lstSubItems;
        const auto it = std::find(siblings.rbegin(), siblings.rend(), pRow);
        if (it != siblings.rend())
            siblings.erase(std::next(it).base());
    }
    LetRowGo(pRow);
}

void CZUVIGridCtrl::LetRowGo(CZUVIGridRow* pRow)
{
    ForgetRow(pRow);
    CZUVIGridRow* pParent = pRow->m_pParent;
    // Children left behind become top-level rows, shown again when this row hid them.
    if (!pRow->m_bExpanded)
        AddExtraLines(pRow->GetChildrenExtraLines());
    for (CZUVIGridRow* pChild : pRow->m_lstSubItems)
        pChild->SetParent(nullptr);
    pRow->m_lstSubItems.clear();
    // The lines of a collapsed row's children were taken off when it collapsed.
    if (pParent == nullptr || pParent->m_bExpanded)
        AddExtraLines(-pRow->GetExtraLines());
    pRow->SetParent(nullptr);
    // A client that still holds the row must not reach a grid that let it go.
    pRow->m_pWndList = nullptr;
    DestroyRow(pRow);
}

BOOL CZUVIGridCtrl::RemoveRowNode(int nPos, BOOL bRedraw)
{
    if (nPos < 0 || size_t(nPos) >= m_lstRows.size() || RemoveRows({m_lstRows[size_t(nPos)]}) == 0)
        return FALSE;
    OnRowsChanged(bRedraw);
    return TRUE;
}

BOOL CZUVIGridCtrl::RemoveRowByPointer(CZUVIGridRow* pRow, BOOL bRedraw)
{
    if (pRow == nullptr || IsGroupByRow(pRow) || RemoveRows({pRow}) == 0)
        return FALSE;
    OnRowsChanged(bRedraw);
    return TRUE;
}

void CZUVIGridCtrl::NumberRowsBelowRemovals() const
{
    for (size_t nPos = m_nRowsInOrder; nPos < m_lstRows.size(); ++nPos)
        m_lstRows[nPos]->m_nIdRow = int(nPos);
    m_nRowsInOrder = m_lstRows.size();
    m_bRenumberPending = FALSE;
}

int CZUVIGridCtrl::RemoveRows(const std::unordered_set<CZUVIGridRow*>& going, size_t nFrom)
{
    // One pass over each list for the whole burst, however many rows go; it starts where the first
    // may be, and once all are found the rest of the list moves up in one piece.
    size_t nFirstGone = m_lstRows.size();
    std::vector<CZUVIGridRow*> gone;
    size_t nKept = std::min(nFrom, m_lstRows.size());
    for (size_t nPos = nKept; nPos < m_lstRows.size(); ++nPos)
    {
        if (gone.size() == going.size())
        {
            std::move(m_lstRows.begin() + std::ptrdiff_t(nPos), m_lstRows.end(),
                      m_lstRows.begin() + std::ptrdiff_t(nKept));
            nKept += m_lstRows.size() - nPos;
            break;
        }
        CZUVIGridRow* pRow = m_lstRows[nPos];
        if (going.count(pRow) == 0)
        {
            m_lstRows[nKept++] = pRow;
            continue;
        }
        nFirstGone = std::min(nFirstGone, nPos);
        gone.push_back(pRow);
    }
    if (gone.empty())
        return 0;
    m_lstRows.resize(nKept);
    const auto IsGoing = [&going](CZUVIGridRow* pRow) { return going.count(pRow) != 0; };
    m_lstDisplayRows.erase(std::remove_if(m_lstDisplayRows.begin(), m_lstDisplayRows.end(), IsGoing),
                           m_lstDisplayRows.end());
    if (std::any_of(gone.begin(), gone.end(),
                    [this](const CZUVIGridRow* pRow) { return pRow == m_pSelRow || pRow->IsSelected(); }))
        ForgetSelection();
    // Each parent loses its going children in one pass.
    std::unordered_set<CZUVIGridRow*> parents;
    for (CZUVIGridRow* pRow : gone)
    {
        if (pRow->m_pParent != nullptr && parents.insert(pRow->m_pParent).second)
        {
            std::vector<CZUVIGridRow*>& children = pRow->m_pParent->m_lstSubItems;
            children.erase(std::remove_if(children.begin(), children.end(), IsGoing), children.end());
        }
    }
    // Children before their parents, from the bottom up.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        LetRowGo(*it);
    // The rows below the first gap take their positions as numbers: at once for whoever asks, all
    // of them once per burst.
    const BOOL bNumbered = m_bRenumberPending || m_nRowsInOrder >= nFirstGone;
    m_nRowsInOrder = std::min(m_nRowsInOrder, nFirstGone);
    if (!IsDisplayListUsed() && bNumbered)
        m_bRenumberPending = TRUE;
    return int(gone.size());
}

BOOL CZUVIGridCtrl::IsGroupByRow(const CZUVIGridRow* pRow)
{
    return pRow->m_bGroup && (pRow->m_dwRowFlags & CZUVIGridRow::kFlagGroupByRow) != 0;
}

void CZUVIGridCtrl::CollectRowTree(int nIndex, std::vector<int>& positions, std::vector<CZUVIGridRow*>& rows) const
{
    // A row asked for again, or one collected with an ancestor before, is listed again: the removal
    // takes the rows as a set, and looking each one up here would cost a pass per row of a range.
    CZUVIGridRow* pRow = GetRow(nIndex);
    if (pRow == nullptr)
        return;
    if (!IsDisplayListUsed())
    {
        // In pre-order the descendants are the rows that follow; a row's index is its position.
        const int nPos =
            size_t(nIndex) < m_lstRows.size() && m_lstRows[size_t(nIndex)] == pRow ? nIndex : FindRowPos(pRow);
        const int nLast = nPos + pRow->GetSubRowCount(TRUE);
        for (int nRowPos = nPos; nPos >= 0 && nRowPos <= nLast; ++nRowPos)
            positions.push_back(nRowPos);
        return;
    }
    rows.push_back(pRow);
    pRow->CollectSubRows(rows, TRUE);
}

int CZUVIGridCtrl::RemoveRowList(const std::vector<int>& positions, const std::vector<CZUVIGridRow*>& rows)
{
    if (m_bVirtualMode)
        return 0;
    std::unordered_set<CZUVIGridRow*> going;
    going.reserve(positions.size() + rows.size());
    for (int nPos : positions)
    {
        if (nPos >= 0 && size_t(nPos) < m_lstRows.size() && !IsGroupByRow(m_lstRows[size_t(nPos)]))
            going.insert(m_lstRows[size_t(nPos)]);
    }
    for (CZUVIGridRow* pRow : rows)
    {
        if (pRow != nullptr && !IsGroupByRow(pRow))
            going.insert(pRow);
    }
    // Rows named by position only: none lies above the first of them.
    const size_t nFrom = rows.empty() && !positions.empty()
                             ? size_t(std::max(0, *std::min_element(positions.begin(), positions.end())))
                             : 0;
    const int nRemoved = RemoveRows(going, nFrom);
    if (nRemoved > 0)
        OnRowsChanged(FALSE);
    return nRemoved;
}

int CZUVIGridCtrl::RemoveRow(int nIndex, BOOL bRedraw)
{
    if (m_bVirtualMode)
        return 0;
    std::vector<int> positions;
    std::vector<CZUVIGridRow*> rows;
    CollectRowTree(nIndex, positions, rows);
    const int nRemoved = RemoveRowList(positions, rows);
    if (nRemoved > 0)
        OnRowsChanged(bRedraw);
    return nRemoved;
}

void CZUVIGridCtrl::RemoveAll()
{
    ForgetSelection();
    m_pHotItem = nullptr;
    m_pSelRow = nullptr;
    m_pSelItem = nullptr;
    m_pLastSelRow = nullptr;
    m_pLastSelItem = nullptr;
    m_posCurrent = CZUVIGridItemPos();
    m_posLastSel = CZUVIGridItemPos();
    m_nVertScrollOffset = 0;
    // The pens, brushes and fonts stay: only the rows go.
    ReleaseAllRows();
    if (m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr)
        m_pInplaceToolTip->Deactivate();
    m_bRowsChanged = TRUE;
    AdjustLayout();
}

void CZUVIGridCtrl::ShiftRows(int dx, int dy)
{
    DropHotItem();
    if (m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr)
        m_pInplaceToolTip->Deactivate();
    if (m_bVirtualMode)
    {
        // The offset has moved already: the rows in view before lie dy further.
        ForEachCachedRow(GetVirtualRowAt(m_rectList.top + std::min(0, dy)),
                         GetVirtualRowAt(m_rectList.bottom - 1 + std::max(0, dy)),
                         [dx, dy](CZUVIGridRow* pRow) { pRow->Shift(dx, dy); });
        m_ptRowsShift = AddShift(m_ptRowsShift, dx, dy);
        return;
    }
    // In pre-shift coordinates, the rows in view before the shift and those in view after it:
    // two bands, far apart after a long jump.
    const std::pair<size_t, size_t> now = LaidOutRowsBetween(m_rectList.top, m_rectList.bottom);
    const std::pair<size_t, size_t> next = LaidOutRowsBetween(m_rectList.top - dy, m_rectList.bottom - dy);
    // Hidden rows take the shift when next looked at.
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    for (size_t nPos = NextShownRow(now.first); nPos < now.second; nPos = NextShownRow(nPos + 1))
        rows[nPos]->Shift(dx, dy);
    for (size_t nPos = NextShownRow(next.first); nPos < next.second; nPos = NextShownRow(nPos + 1))
    {
        if (nPos < now.first || nPos >= now.second)
            rows[nPos]->Shift(dx, dy);
    }
    m_ptRowsShift = AddShift(m_ptRowsShift, dx, dy);
}

std::pair<size_t, size_t> CZUVIGridCtrl::LaidOutRowsBetween(int yTop, int yBottom) const
{
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    const size_t nFirst = size_t(std::max(0, FindLaidOutRowAt(yTop)));
    // From shown row to shown row: a long hidden run costs one step.
    size_t nEnd = NextShownRow(nFirst);
    while (nEnd < rows.size() && rows[nEnd]->GetRect().top < yBottom)
        nEnd = NextShownRow(nEnd + 1);
    return {nFirst, nEnd};
}

// --- tree and copies ---------------------------------------------------------------------------------

void CZUVIGridCtrl::ExpandRow(CZUVIGridRow* pRow, BOOL bExpand)
{
    if (pRow != nullptr)
        pRow->Expand(bExpand);
}

CZUVIGridRow* CZUVIGridCtrl::CopyRow(CZUVIGridRow* pSrc)
{
    CZUVIGridRow* pRow = AllocateRow();
    for (int nColumn = 0; nColumn < pSrc->GetItemCount(); ++nColumn)
    {
        if (CZUVIGridItem* pItem = CreateItem(pSrc->GetRowId(), nColumn))
            pRow->AddItem(pItem);
    }
    pRow->CopyFrom(*pSrc);
    return pRow;
}

int CZUVIGridCtrl::CopySubRows(CZUVIGridRow* pSrc, CZUVIGridRow* pTarget)
{
    int nCopied = 0;
    for (CZUVIGridRow* pChild : pSrc->m_lstSubItems)
    {
        CZUVIGridRow* pCopy = CopyRow(pChild);
        pCopy->SetParent(pTarget);
        pTarget->m_lstSubItems.push_back(pCopy);
        nCopied += 1 + CopySubRows(pChild, pCopy);
    }
    return nCopied;
}
