// The grid's selection: a list of cell ranges with the current and last-selected positions, the one
// operation that changes them, and the marking of rows and items that painting reads.

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <deque>

namespace grid_ctrl_selection
{
// Flags of a request that selects something even when it names the last-selected position again.
constexpr DWORD kSelectingFlags = CZUVIGridCtrl::kSelAll | CZUVIGridCtrl::kSelWholeRows |
                                  CZUVIGridCtrl::kSelWholeColumns | CZUVIGridCtrl::kSelKeyboard |
                                  CZUVIGridCtrl::kSelMouse | CZUVIGridCtrl::kSelExtendLast | CZUVIGridCtrl::kSelToggle;

// Takes the range by value, so a range in the list keeps its corners as stored while the caller
// loops from the lower row to the higher one.
CZUVIGridRange Normalized(CZUVIGridRange range)
{
    range.Normalize();
    return range;
}
}  // namespace grid_ctrl_selection

using namespace grid_ctrl_selection;

// --- queries -----------------------------------------------------------------------------------------

CZUVIGridCtrl::SelectionLimits CZUVIGridCtrl::GetSelectionLimits() const
{
    // The limits hold column indexes taken from the display order, not positions. With the columns
    // shown as 2, 0, 1 the first column is 2 and the last is 1, so the first may be the greater
    // number.
    SelectionLimits limits;
    const int nVisible = m_Columns.GetColumnCount(TRUE);
    if (nVisible > 0)
    {
        std::vector<int> order(size_t(nVisible), -1);
        const int nWritten = m_Columns.GetColumnOrderArray(order.data(), nVisible);
        if (nWritten > 0)
        {
            limits.nFirstColumn = order.front();
            limits.nLastColumn = order[size_t(nWritten) - 1];
        }
    }
    // An empty grid gives -1 here. In virtual mode the stored count is used, so no row has to be
    // built to learn the limit.
    limits.nLastRow = (m_bVirtualMode ? m_nVirtualRows : int(GetLaidOutList().size())) - 1;
    return limits;
}

// Compares display positions instead of column indexes, because the user sees a range as
// neighbouring columns. With the columns shown as 2, 0, 1 a range from column 2 to column 0 covers
// positions 0 to 1, so column 1 at position 2 lies outside although its index is between the ends.
BOOL CZUVIGridCtrl::IsColumnInRange(const CZUVIGridRange& range, int nColumn) const
{
    if (nColumn < 0 || nColumn >= m_Columns.GetColumnCount(FALSE))
        return FALSE;
    const int nOrder = m_Columns.GetColumnDisplayPos(nColumn);
    const int nLeftOrder = m_Columns.GetColumnDisplayPos(range.m_nLeft);
    const int nRightOrder = m_Columns.GetColumnDisplayPos(range.m_nRight);
    // A hidden end column leaves the range without columns.
    if (nOrder < 0 || nLeftOrder < 0 || nRightOrder < 0)
        return FALSE;
    return nOrder >= std::min(nLeftOrder, nRightOrder) && nOrder <= std::max(nLeftOrder, nRightOrder);
}

// The corners may come in either order. A position naming a whole row counts as inside only when
// the range reaches both the first and the last visible column; a few selected cells do not make
// the row selected.
BOOL CZUVIGridCtrl::IsItemInRange(const CZUVIGridRange& range, const CZUVIGridItemPos& pos) const
{
    if (pos.IsAll() || !pos.IsValid() || pos.m_nRow < 0)
        return FALSE;
    if (pos.m_nRow < std::min(range.m_nTop, range.m_nBottom) || pos.m_nRow > std::max(range.m_nTop, range.m_nBottom))
        return FALSE;
    if (pos.IsWholeRow())
    {
        const SelectionLimits limits = GetSelectionLimits();
        return limits.nFirstColumn >= 0 && IsColumnInRange(range, limits.nFirstColumn) &&
               IsColumnInRange(range, limits.nLastColumn);
    }
    return IsColumnInRange(range, pos.m_nColumn);
}

// Rows are copied as they are and only the columns are translated. On FALSE, for an end column
// that does not exist or has no display position, the output stays untouched. With the columns
// shown as 2, 0, 1 a range from column 0 to column 2 becomes positions 0 to 1.
BOOL CZUVIGridCtrl::RangeColumnsToPositions(const CZUVIGridRange& range, CZUVIGridRange& positions) const
{
    const int nColumnCount = GetColumnCount(FALSE);
    if (range.m_nLeft < 0 || range.m_nLeft >= nColumnCount || range.m_nRight < 0 || range.m_nRight >= nColumnCount)
        return FALSE;
    const int nLeftPos = m_Columns.GetColumnDisplayPos(range.m_nLeft);
    const int nRightPos = m_Columns.GetColumnDisplayPos(range.m_nRight);
    if (nLeftPos < 0 || nRightPos < 0)
        return FALSE;
    positions =
        CZUVIGridRange(std::min(nLeftPos, nRightPos), range.m_nTop, std::max(nLeftPos, nRightPos), range.m_nBottom);
    return TRUE;
}

// Asks the list of ranges and not the marks on the items, so the answer also holds for virtual
// rows that are not in the cache.
BOOL CZUVIGridCtrl::IsItemSelected(const CZUVIGridItemPos& pos) const
{
    return std::any_of(m_lstSel.begin(), m_lstSel.end(),
                       [&](const CZUVIGridRange& range) { return IsItemInRange(range, pos); });
}

// Steps through the list from its front, so the cost grows with the index. A bad index leaves the
// output range untouched.
BOOL CZUVIGridCtrl::GetSelection(int nIndex, CZUVIGridRange& range) const
{
    if (nIndex < 0 || nIndex >= GetSelectionCount())
        return FALSE;
    range = *std::next(m_lstSel.begin(), nIndex);
    return TRUE;
}

CZUVIGridItem* CZUVIGridCtrl::GetItemAt(const CZUVIGridItemPos& pos) const
{
    CZUVIGridRow* pRow = GetRow(pos.m_nRow);
    return pRow != nullptr ? pRow->GetItem(pos.m_nColumn) : nullptr;
}

// The row pointers are null in virtual mode, see ResolveSelectionPointers, so there the row is
// looked up by position. Otherwise a merged item answers with the row of its block's main item,
// which may differ from m_pSelRow.
CZUVIGridRow* CZUVIGridCtrl::GetCurSelRow() const
{
    if (m_bVirtualMode)
        return GetRow(m_posCurrent.m_nRow);
    if (m_pSelItem != nullptr && m_pSelItem->IsMerged())
    {
        if (CZUVIGridItem* pMain = m_pSelItem->GetMergedMainItem())
            return pMain->GetParentRow();
    }
    if (m_pSelRow != nullptr)
        return m_pSelRow;
    return m_pSelItem != nullptr ? m_pSelItem->GetParentRow() : nullptr;
}

// In virtual mode a caller that already has the current row can hand it in and spare the lookup.
// In the other mode the parameter is not used, and a merged item is replaced by the main item of
// its block.
CZUVIGridItem* CZUVIGridCtrl::GetCurSelItem(CZUVIGridRow* pRow) const
{
    if (m_bVirtualMode)
    {
        CZUVIGridRow* pCurRow = pRow != nullptr ? pRow : GetCurSelRow();
        return pCurRow != nullptr ? pCurRow->GetItem(m_posCurrent.m_nColumn) : nullptr;
    }
    if (m_pSelItem != nullptr && m_pSelItem->IsMerged())
    {
        if (CZUVIGridItem* pMain = m_pSelItem->GetMergedMainItem())
            return pMain;
    }
    return m_pSelItem;
}

BOOL CZUVIGridCtrl::IsCurSelItem(const CZUVIGridItem* pItem) const
{
    if (!m_bVirtualMode)
        return GetCurSelItem() == pItem;
    // Asking for the current row would build it again once its page was let go: a copy marking a
    // million rows selected would build it over and over.
    CZUVIGridRow* pRow = pItem->GetParentRow();
    // The row test comes first and the row is handed on, so GetCurSelItem has no need to look up
    // the current row itself.
    return pRow != nullptr && IsCurrentRow(pRow) && GetCurSelItem(pRow) == pItem;
}

// For a merged item the position is moved to the block's main cell, and the returned row is looked
// up from that moved position. m_posCurrent itself is not changed.
CZUVIGridRow* CZUVIGridCtrl::GetCurSelItemPos(CZUVIGridItemPos& pos) const
{
    pos = m_posCurrent;
    if (!m_bVirtualMode && m_pSelItem != nullptr && m_pSelItem->GetMergedCells() != nullptr)
    {
        const CZUVIGridMergedCells* pMerged = m_pSelItem->GetMergedCells();
        pos = CZUVIGridItemPos(pMerged->GetMainRow(), pMerged->GetMainColumn());
    }
    return GetRow(pos.m_nRow);
}

// --- the one selection change ------------------------------------------------------------------------

BOOL CZUVIGridCtrl::SelectAll(BOOL bRedraw)
{
    // Redrawing is off for the change itself, as the whole window is repainted once below instead
    // of row by row. kSelAll alone picks the branch; the position passed is not used to build the
    // range.
    SetCurSel(m_posCurrent, kSelAll, FALSE);
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

BOOL CZUVIGridCtrl::SelectRow(int nRow, BOOL bRedraw)
{
    // kSelKeyboard is needed beside kSelNew: without a keyboard, mouse or toggle flag SetCurSel
    // accepts only kSelExtendLast and would return FALSE here.
    SetCurSel(CZUVIGridItemPos(nRow, -1), kSelNew | kSelKeyboard, bRedraw);
    return TRUE;
}

// Each change of the selection takes the same path: one branch edits the list and the positions,
// then the pointers are resolved from the positions, then the marks and the window are brought up
// to date, and last the owner is told. The branches are tested in order, so kSelAll wins over the
// rest, and a toggle over kSelNew, kSelExtend and kSelAdd.
BOOL CZUVIGridCtrl::SetCurSel(CZUVIGridItemPos pos, DWORD dwFlags, BOOL bRedraw)
{
    // A lone -2 is turned into 0, so (-2, 3) becomes (0, 3). When both parts are -2 the position
    // stays as it is.
    if (pos.m_nRow == -2 && pos.m_nColumn != -2)
        pos.m_nRow = 0;
    else if (pos.m_nColumn == -2 && pos.m_nRow != -2)
        pos.m_nColumn = 0;
    // Naming the last position again changes nothing unless a selecting flag is set. Flags of 0
    // pass this test, since they ask for clearing.
    if (pos == m_posLastSel && dwFlags != 0 && (dwFlags & kSelectingFlags) == 0)
        return FALSE;
    if (GetEditedRow() != nullptr)
    {
        // The reason is stored before the edit is ended, so that it is already there while
        // EndEditItem runs. The limits are read afterwards and describe the grid as it stands
        // then.
        m_dwEndEditReason = kEndSelChange;
        EndEditItem(FALSE);
    }

    const SelectionLimits limits = GetSelectionLimits();
    // Without rows or columns there is nothing to select, so the request turns into a clearing
    // one.
    if (limits.IsEmpty())
        dwFlags = 0;
    // Runs while the list, the positions and the pointers still hold the old selection, and also
    // for a request that a branch below turns down with FALSE.
    OnAfterSelChange();

    // ResolveSelectionPointers overwrites both members, and RepaintSelection needs the old values
    // to repaint what loses the focus.
    CZUVIGridRow* pOldRow = m_pSelRow;
    CZUVIGridItem* pOldItem = m_pSelItem;
    if (!limits.IsEmpty() && ((dwFlags & kSelAll) != 0 || pos.IsAll()))
    {
        SelectEverything(limits);
    }
    else if (dwFlags == 0 || !pos.IsValid())
    {
        ClearSelection();
    }
    else if ((dwFlags & kSelSetCurrent) != 0)
    {
        // Moves the current position inside the existing selection. The ranges and the last
        // position stay, and a position outside the selection moves nothing.
        if (IsItemSelected(pos))
            m_posCurrent = pos;
    }
    else if ((dwFlags & (kSelKeyboard | kSelMouse | kSelToggle)) == 0)
    {
        if ((dwFlags & kSelExtendLast) == 0)
            return FALSE;
        UpdateSelectionRange(pos, dwFlags, limits, TRUE);
    }
    else if ((dwFlags & kSelToggle) != 0 && IsItemSelected(pos))
    {
        // Reached only for a selected position. A toggle on an unselected one goes on to the
        // branches below and needs kSelNew, kSelExtend or kSelAdd to select it.
        RemoveItemFromSelection(pos, dwFlags, limits);
    }
    else if ((dwFlags & kSelNew) != 0)
    {
        ClearSelection();
        UpdateSelectionRange(pos, dwFlags, limits, FALSE);
    }
    else if ((dwFlags & kSelExtend) != 0)
    {
        UpdateSelectionRange(pos, dwFlags, limits, TRUE);
    }
    else if ((dwFlags & kSelAdd) != 0)
    {
        UpdateSelectionRange(pos, dwFlags, limits, FALSE);
    }
    else
    {
        return FALSE;
    }

    if (m_bWholeRowSel && !m_lstSel.empty())
    {
        // Widening by merged blocks compares column indexes and can lose an end when columns are
        // reordered. With the order 2, 0, 1 the ends are 2 and 1; a union with a block over
        // columns 0 to 1 gives 0 and 1, which drops column 2. Setting the ends again restores the
        // whole row.
        m_lstSel.back().m_nLeft = limits.nFirstColumn;
        m_lstSel.back().m_nRight = limits.nLastColumn;
    }
    // The pointers must be resolved before the repaint, which compares the old row and item with
    // the new ones.
    ResolveSelectionPointers(limits);
    RepaintSelection(pOldRow, pOldItem, bRedraw);
    if (GetSafeHwnd() != nullptr)
    {
        NotifyOwner(RUVO_GRID_SEL_CHANGED, 0, reinterpret_cast<LPARAM>(this));
        NotifyAccessibilityFocus(m_pSelRow, m_pSelItem);
    }
    return TRUE;
}

// Leaves m_pSelRow and the other pointers as they were; SetCurSel resolves them later. Each range
// taken off sends its own pair of notifications.
void CZUVIGridCtrl::ClearSelection()
{
    m_posCurrent = CZUVIGridItemPos();
    m_posLastSel = CZUVIGridItemPos();
    // Unmarking reads the list, so each range leaves it only after its rows were unmarked.
    while (!m_lstSel.empty())
    {
        SelectRange(m_lstSel.front(), FALSE);
        m_lstSel.pop_front();
    }
}

void CZUVIGridCtrl::SelectEverything(const SelectionLimits& limits)
{
    // A valid current position is kept, so a later extension still starts from that cell.
    if (!m_posCurrent.IsValid())
        m_posCurrent = CZUVIGridItemPos::All();
    m_posLastSel = CZUVIGridItemPos::All();
    // The new range marks every row, so the old ones need no unmarking.
    m_lstSel.clear();
    m_lstSel.emplace_back(limits.nFirstColumn, 0, limits.nLastColumn, limits.nLastRow);
}

// Builds the range for one position. Row 4, column 2 gives that single cell; with kSelWholeRows it
// gives row 4 from the first to the last visible column, and with kSelWholeColumns column 2 from
// row 0 to the last row. Both flags together cover the whole grid.
CZUVIGridRange CZUVIGridCtrl::MakePositionRange(const CZUVIGridItemPos& pos, DWORD dwFlags,
                                                const SelectionLimits& limits) const
{
    const BOOL bFullColumns = (dwFlags & kSelWholeRows) != 0 || m_bWholeRowSel || pos.IsWholeRow();
    const BOOL bFullRows = (dwFlags & kSelWholeColumns) != 0 || pos.IsWholeColumn();
    return CZUVIGridRange(bFullColumns ? limits.nFirstColumn : pos.m_nColumn, bFullRows ? 0 : pos.m_nRow,
                          bFullColumns ? limits.nLastColumn : pos.m_nColumn, bFullRows ? limits.nLastRow : pos.m_nRow);
}

// A null item, or one outside any merged block, leaves the range as it is, so callers need not
// test what GetItemAt returned.
void CZUVIGridCtrl::WidenByItemMerge(CZUVIGridRange& range, CZUVIGridItem* pItem)
{
    CZUVIGridRange merged;
    if (pItem != nullptr && pItem->GetMergedRange(merged))
        UnionRanges(range, merged);
}

// Without bExtend a new range is started and m_posCurrent moves to it. With bExtend m_posCurrent
// is the fixed anchor and the last range is rebuilt between it and the new position. From anchor
// row 5, extending to row 2 gives rows 2 to 5; extending then to row 7 gives rows 5 to 7, not 2 to
// 7.
void CZUVIGridCtrl::UpdateSelectionRange(const CZUVIGridItemPos& pos, DWORD dwFlags, const SelectionLimits& limits,
                                         BOOL bExtend)
{
    // The hint, when set, stands in for the item at the position. Only its merged block is read
    // from it.
    CZUVIGridItem* pItem = m_pSelItemHint != nullptr ? m_pSelItemHint : GetItemAt(pos);
    if (!bExtend)
    {
        m_posCurrent = pos;
        m_posLastSel = pos;
        // The range is widened completely before the search below, as the list holds widened
        // ranges and a bare cell would not be found equal to its block.
        CZUVIGridRange range = MakePositionRange(pos, dwFlags, limits);
        WidenByItemMerge(range, pItem);
        ExtendRangeToMergedCells(range);
        // Repeated clicks on one cell must not grow the list.
        if (std::find(m_lstSel.begin(), m_lstSel.end(), range) == m_lstSel.end())
            m_lstSel.push_back(range);
        return;
    }

    if (!m_posCurrent.IsValid())
        m_posCurrent = pos;
    // After selecting everything there is no single anchor cell, so the extension starts at the
    // first cell: extending to row 4 gives rows 0 to 4.
    if (m_posCurrent.IsAll())
        m_posCurrent = CZUVIGridItemPos(0, limits.nFirstColumn);
    const CZUVIGridItemPos from = m_posCurrent;
    // The list can be empty while the current position is valid, for instance after the last range
    // was toggled off. The code below needs a last range to rewrite.
    if (m_lstSel.empty())
    {
        CZUVIGridRange first = MakePositionRange(from, dwFlags, limits);
        WidenByItemMerge(first, GetItemAt(from));
        ExtendRangeToMergedCells(first);
        m_lstSel.push_back(first);
    }
    m_posLastSel = pos;
    CZUVIGridRange& range = m_lstSel.back();
    // The old extent is unmarked before the range is rewritten in place. If rows 2 to 8 shrink to
    // 2 to 5, rows 6 to 8 would otherwise keep their marks, because nothing names them any more.
    SelectRange(range, FALSE);

    const BOOL bFullColumns = (dwFlags & kSelWholeRows) != 0 || from.IsWholeRow() || pos.IsWholeRow() || m_bWholeRowSel;
    const BOOL bFullRows = (dwFlags & kSelWholeColumns) != 0 || from.IsWholeColumn() || pos.IsWholeColumn();
    if (bFullColumns)
    {
        range.m_nLeft = limits.nFirstColumn;
        range.m_nRight = limits.nLastColumn;
    }
    else
    {
        // Ordering the ends by index is enough, since IsColumnInRange sorts them by display
        // position itself.
        range.m_nLeft = std::min(from.m_nColumn, pos.m_nColumn);
        range.m_nRight = std::max(from.m_nColumn, pos.m_nColumn);
    }
    if (bFullRows)
    {
        range.m_nTop = 0;
        range.m_nBottom = limits.nLastRow;
    }
    else
    {
        range.m_nTop = std::min(from.m_nRow, pos.m_nRow);
        range.m_nBottom = std::max(from.m_nRow, pos.m_nRow);
    }
    // The blocks at both ends are added first; the last step then takes in blocks that the widened
    // range touches.
    WidenByItemMerge(range, GetItemAt(from));
    WidenByItemMerge(range, pItem);
    ExtendRangeToMergedCells(range);
}

// Cuts the position out of each range that holds it and leaves the pieces around it. Cutting row
// 4, column 2 out of columns 1 to 3, rows 2 to 6 leaves rows 2 to 3 and rows 5 to 6 over all three
// columns, and columns 1 and 3 over rows 2 to 6. For a whole row only the parts above and below
// remain. The current and last positions are not changed.
void CZUVIGridCtrl::RemoveItemFromSelection(const CZUVIGridItemPos& pos, DWORD dwFlags, const SelectionLimits& limits)
{
    const BOOL bWholeRow = pos.IsWholeRow() || (dwFlags & kSelWholeRows) != 0 || m_bWholeRowSel;
    const int nRow = pos.m_nRow;
    const int nColumn = pos.m_nColumn;
    for (auto it = m_lstSel.begin(); it != m_lstSel.end();)
    {
        const CZUVIGridRange range = *it;
        const BOOL bHoldsRow =
            nRow >= std::min(range.m_nTop, range.m_nBottom) && nRow <= std::max(range.m_nTop, range.m_nBottom);
        const BOOL bHoldsColumn = bWholeRow || (nColumn >= std::min(range.m_nLeft, range.m_nRight) &&
                                                nColumn <= std::max(range.m_nLeft, range.m_nRight));
        if (!bHoldsRow || !bHoldsColumn)
        {
            ++it;
            continue;
        }
        // This takes the marks off the pieces too; RepaintSelection sets them again from the list.
        SelectRange(range, FALSE);
        // The pieces around the cut-out cell; they may overlap, none of them holds it.
        const auto itNext = std::next(it);
        // The pieces go in behind the current range and in front of itNext, where the loop
        // continues, so they are not examined again. The old range is erased only after they are
        // in place.
        if (nRow > range.m_nTop && nRow > 0)
            m_lstSel.insert(itNext, CZUVIGridRange(range.m_nLeft, range.m_nTop, range.m_nRight, nRow - 1));
        if (!bWholeRow)
        {
            if (nColumn > range.m_nLeft && nColumn > limits.nFirstColumn)
                m_lstSel.insert(itNext, CZUVIGridRange(range.m_nLeft, range.m_nTop, nColumn - 1, range.m_nBottom));
            if (nColumn < range.m_nRight && nColumn < limits.nLastColumn)
                m_lstSel.insert(itNext, CZUVIGridRange(nColumn + 1, range.m_nTop, range.m_nRight, range.m_nBottom));
        }
        if (nRow < range.m_nBottom && nRow < limits.nLastRow)
            m_lstSel.insert(itNext, CZUVIGridRange(range.m_nLeft, nRow + 1, range.m_nRight, range.m_nBottom));
        m_lstSel.erase(it);
        it = itNext;
    }
}

// Derives the row and item pointers from the positions, so it must run after each change to them.
// A virtual grid keeps no pointers, as its rows can leave the cache and be built again.
void CZUVIGridCtrl::ResolveSelectionPointers(const SelectionLimits& limits)
{
    if (m_bVirtualMode)
    {
        m_pSelRow = nullptr;
        m_pSelItem = nullptr;
        m_pLastSelRow = nullptr;
        m_pLastSelItem = nullptr;
        return;
    }
    if (m_posCurrent.IsAll())
    {
        // With everything selected the first row stands for the current one and, below, the last
        // row for the last-selected one. In whole-row selection no item is named.
        m_pSelRow = GetRow(0);
        m_pSelItem = m_pSelRow != nullptr && !m_bWholeRowSel ? m_pSelRow->GetItem(0) : nullptr;
    }
    else
    {
        m_pSelRow = GetRow(m_posCurrent.m_nRow);
        m_pSelItem = m_pSelRow != nullptr ? m_pSelRow->GetItem(m_posCurrent.m_nColumn) : nullptr;
    }
    if (m_posLastSel.IsAll())
    {
        m_pLastSelRow = GetRow(GetRowCount(TRUE) - 1);
        m_pLastSelItem =
            m_pLastSelRow != nullptr && !m_bWholeRowSel ? m_pLastSelRow->GetItem(limits.nLastColumn) : nullptr;
    }
    else
    {
        m_pLastSelRow = GetRow(m_posLastSel.m_nRow);
        m_pLastSelItem = m_pLastSelRow != nullptr ? m_pLastSelRow->GetItem(m_posLastSel.m_nColumn) : nullptr;
    }
}

void CZUVIGridCtrl::RepaintSelection(CZUVIGridRow* pOldRow, CZUVIGridItem* pOldItem, BOOL bRedraw)
{
    // Tested before the ranges are marked again, so a row whose mark this change took off reads as
    // unselected here.
    if (bRedraw && pOldRow != nullptr && pOldRow != m_pSelRow && !pOldRow->IsSelected())
        InvalidateGridRect(pOldRow->GetRect());
    UpdateSelectionRect(bRedraw);
    if (m_bWholeRowSel && m_bSingleSel)
    {
        // Both rows are handed to the hooks and then repainted whole, whatever their marks say.
        SpareHookG(m_pSelRow, pOldRow);
        if (pOldRow != nullptr)
            pOldRow->SpareHookD(m_pSelRow);
        if (m_pSelRow != nullptr)
            m_pSelRow->SpareHookC(pOldRow);
        if (bRedraw && pOldRow != nullptr)
            InvalidateGridRect(pOldRow->GetRect());
        if (bRedraw && m_pSelRow != nullptr)
            InvalidateGridRect(m_pSelRow->GetRect());
    }
    // A copy: marking must not see the list change under it.
    const std::vector<CZUVIGridRange> ranges(m_lstSel.begin(), m_lstSel.end());
    // All ranges are marked again, not just the changed one, because unmarking one range also
    // clears what it shares with others. With ranges over rows 0 to 5 and 4 to 8, unmarking the
    // second clears rows 4 and 5, and this loop restores them.
    for (const CZUVIGridRange& range : ranges)
        SelectRange(range, TRUE, bRedraw);
    // Only the current item shows its button: selecting again places or empties the buttons.
    for (CZUVIGridItem* pItem : {pOldItem, m_pSelItem})
    {
        // Nothing is done when the current item stayed the same.
        if (pItem == nullptr || (pItem == pOldItem && pOldItem == m_pSelItem))
            continue;
        // The button rectangle is invalidated before and after the call, as selecting may move or
        // empty it. Passing the item its own state keeps its mark unchanged.
        InvalidateGridRect(pItem->GetButtonRect());
        pItem->Select(pItem->IsSelected());
        InvalidateGridRect(pItem->GetButtonRect());
    }
    if (bRedraw && !m_bNoUpdateWindow && GetSafeHwnd() != nullptr)
        UpdateWindow();
}

// --- marking -----------------------------------------------------------------------------------------

void CZUVIGridCtrl::SelectRange(const CZUVIGridRange& range, BOOL bSelect, BOOL bRedraw)
{
    // Marks rows and items and sends the notifications but does not touch the list. An invalid
    // range is still announced, though nothing is marked for it.
    OnSelChanging(range, bSelect);
    if (range.IsValid())
    {
        const CZUVIGridRange normal = Normalized(range);
        CRect rectClient;
        if (bRedraw && GetSafeHwnd() != nullptr)
            GetClientRect(rectClient);
        // Rows out of the window need no repaint: selecting a million of them must not ask the
        // window system about each of their items.
        const auto mark = [&](CZUVIGridRow* pRow)
        {
            // The margin of one pixel matches the inflated item rectangles in SelectRowInRange: a
            // row whose bottom is 0 lies just above the window, yet its repainting reaches pixel
            // row 0.
            const CRect rectRow = pRow->GetRect();
            const BOOL bInView = rectRow.bottom + 1 > rectClient.top && rectRow.top - 1 < rectClient.bottom;
            SelectRowInRange(pRow, normal, bSelect, bRedraw && bInView);
        };
        // A virtual row built later takes its mark when it enters the cache.
        if (m_bVirtualMode)
        {
            ForEachCachedRow(normal.m_nTop, normal.m_nBottom, mark);
        }
        else
        {
            // Rows by display index: only the rows inside the range are visited.
            for (int nRow = normal.m_nTop; nRow <= normal.m_nBottom; ++nRow)
            {
                if (CZUVIGridRow* pRow = GetRow(nRow))
                    mark(pRow);
            }
        }
    }
    OnSelChanged(range, bSelect);
}

// Walks the visible columns in display order and starts at whichever end column comes first, so it
// does not matter which end is left. With the order 2, 0, 1 and the ends 0 and 2, the walk starts
// at column 2, stops at column 0 and leaves column 1 alone.
void CZUVIGridCtrl::SelectRowInRange(CZUVIGridRow* pRow, const CZUVIGridRange& range, BOOL bSelect, BOOL bRedraw)
{
    BOOL bInside = FALSE;
    int nPos = 0;
    for (int nColumn = m_Columns.GetNextVisibleColumn(nPos); nColumn != -1;
         nColumn = m_Columns.GetNextVisibleColumn(nPos))
    {
        const BOOL bEnd = nColumn == range.m_nLeft || nColumn == range.m_nRight;
        const BOOL bFirst = bEnd && !bInside;
        if (bFirst)
            bInside = TRUE;
        if (bInside)
        {
            if (CZUVIGridItem* pItem = pRow->GetItem(nColumn))
            {
                // Rows out of view are only marked: their items need no cells for it.
                const CRect rectButton = bRedraw ? pItem->GetButtonRect() : CRect();
                pItem->Select(bSelect);
                if (bRedraw)
                {
                    CRect rectItem = pItem->GetRect();
                    rectItem.InflateRect(1, 1);
                    InvalidateGridRect(rectItem);
                    InvalidateGridRect(rectButton);
                }
            }
        }
        // The walk ends at the second end column, or at once when both ends are this column.
        if (bEnd && (!bFirst || range.m_nLeft == range.m_nRight))
            break;
    }
    // The row takes the mark even when the range holds only some of its columns. A row that is not
    // selectable stays unmarked.
    pRow->Select(bSelect && pRow->IsSelectable());
    if (bRedraw)
    {
        CRect rectRow = pRow->GetRect();
        if (pRow->IsGroup())
            rectRow.InflateRect(1, 1);
        InvalidateGridRect(rectRow);
        InvalidateRowMarker(pRow);
    }
}

void CZUVIGridCtrl::InvalidateGridRect(const CRect& rect, BOOL bErase)
{
    // Empty rectangles are dropped here, so callers pass button or header rectangles without
    // testing them first.
    if (GetSafeHwnd() == nullptr || rect.IsRectEmpty())
        return;
    // Rows scrolled out of the window cost nothing: selecting a million of them must not ask the
    // window system a million times.
    CRect rectClient;
    GetClientRect(rectClient);
    // Only the vertical position is tested; clipping to the sides is left to the window system.
    if (rect.bottom <= rectClient.top || rect.top >= rectClient.bottom)
        return;
    InvalidateRect(rect, bErase);
}

// --- notifications -----------------------------------------------------------------------------------

void CZUVIGridCtrl::SendSelNotify(int nCode, const CZUVIGridRange& range, BOOL bSelect)
{
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == nullptr || !::IsWindow(pTarget->GetSafeHwnd()))
        return;
    // The structure lives on the stack, which is enough because SendMessage returns only after the
    // receiver has handled it. The codes are those of a list view, but the receiver must read this
    // structure behind them. The answer is not used, so the receiver cannot stop the change.
    ZUVI_GRID_SEL_NOTIFY notify{};
    notify.hdr.hwndFrom = GetSafeHwnd();
    notify.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    notify.hdr.code = UINT(nCode);
    notify.posTopLeft = CZUVIGridItemPos(range.m_nTop, range.m_nLeft);
    notify.posBottomRight = CZUVIGridItemPos(range.m_nBottom, range.m_nRight);
    notify.nSelect = bSelect ? 1 : 0;
    pTarget->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notify));
}

void CZUVIGridCtrl::OnSelChanging(const CZUVIGridRange& range, BOOL bSelect)
{
    SendSelNotify(LVN_ITEMCHANGING, range, bSelect);
}

void CZUVIGridCtrl::OnSelChanged(const CZUVIGridRange& range, BOOL bSelect)
{
    SendSelNotify(LVN_ITEMCHANGED, range, bSelect);
    // The headers mark the selected columns and rows.
    InvalidateGridRect(m_rectHeader);
    InvalidateGridRect(m_rectRowHeader);
}

// --- merged cells ------------------------------------------------------------------------------------

void CZUVIGridCtrl::UnionRanges(CZUVIGridRange& target, const CZUVIGridRange& other)
{
    // An invalid target simply takes over the other range. Otherwise the target must have its
    // lower edges first, while the other range may come in either order. Columns 2 to 4, rows 1 to
    // 3 joined with columns 3 to 6, rows 0 to 2 give columns 2 to 6, rows 0 to 3.
    if (!target.IsValid())
    {
        target = other;
        return;
    }
    // A range without columns adds only its rows.
    if (other.m_nLeft >= 0 && other.m_nRight >= 0)
    {
        target.m_nLeft = std::min({target.m_nLeft, other.m_nLeft, other.m_nRight});
        target.m_nRight = std::max({target.m_nRight, other.m_nLeft, other.m_nRight});
    }
    target.m_nTop = std::min({target.m_nTop, other.m_nTop, other.m_nBottom});
    target.m_nBottom = std::max({target.m_nBottom, other.m_nTop, other.m_nBottom});
}

// Appends each block once, behind those already in the vector. ExtendRangeToMergedCells relies on
// this order to tell the new blocks from the known ones.
void CZUVIGridCtrl::CollectMergedRanges(const CZUVIGridRange& range, std::vector<CZUVIGridRange>& blocks)
{
    const CZUVIGridRange normal = Normalized(range);
    const auto collect = [&](const CZUVIGridRow* pRow)
    {
        for (int nColumn = 0; nColumn < pRow->GetItemCount(); ++nColumn)
        {
            CZUVIGridItem* pItem = pRow->GetItem(nColumn);
            CZUVIGridRange block;
            // Merged items are few: the column test, which maps display positions, is asked of them only.
            if (!pItem->GetMergedRange(block) || !IsColumnInRange(normal, nColumn))
                continue;
            if (std::find(blocks.begin(), blocks.end(), block) == blocks.end())
                blocks.push_back(block);
        }
    };
    // A virtual grid asks its owner for no row to look for merged cells.
    if (m_bVirtualMode)
    {
        ForEachCachedRow(normal.m_nTop, normal.m_nBottom, collect);
        return;
    }
    for (int nRow = normal.m_nTop; nRow <= normal.m_nBottom; ++nRow)
    {
        if (const CZUVIGridRow* pRow = GetRow(nRow))
            collect(pRow);
    }
}

// Grows the range until the pieces searched bring up no new block. With columns 1 to 2, rows 2 to
// 3 and a block over columns 2 to 4, rows 3 to 5, the strips queued are columns 3 to 4, rows 3 to
// 5 and columns 2 to 4, rows 4 to 5, and the result becomes columns 1 to 4, rows 2 to 5. Returns
// TRUE only when the range changed.
BOOL CZUVIGridCtrl::ExtendRangeToMergedCells(CZUVIGridRange& range)
{
    if (!range.IsValid())
        return FALSE;
    CZUVIGridRange result = range;
    std::vector<CZUVIGridRange> collected;
    std::deque<CZUVIGridRange> queue{range};
    while (!queue.empty())
    {
        const CZUVIGridRange piece = queue.front();
        queue.pop_front();
        // Starting from the known blocks keeps them from being reported again, so each block
        // queues its strips once and the loop comes to an end.
        std::vector<CZUVIGridRange> blocks(collected);
        CollectMergedRanges(piece, blocks);
        UnionRanges(result, piece);
        for (size_t i = collected.size(); i < blocks.size(); ++i)
        {
            const CZUVIGridRange block = Normalized(blocks[i]);
            // The strips are measured against the result as it was before this block is joined to
            // it; afterwards none would lie outside.
            const CZUVIGridRange before = Normalized(result);
            // Each strip of the block outside the result may touch further blocks.
            if (block.m_nLeft < before.m_nLeft)
                queue.emplace_back(block.m_nLeft, block.m_nTop, before.m_nLeft - 1, block.m_nBottom);
            if (block.m_nRight > before.m_nRight)
                queue.emplace_back(before.m_nRight + 1, block.m_nTop, block.m_nRight, block.m_nBottom);
            if (block.m_nTop < before.m_nTop)
                queue.emplace_back(block.m_nLeft, block.m_nTop, block.m_nRight, before.m_nTop - 1);
            if (block.m_nBottom > before.m_nBottom)
                queue.emplace_back(block.m_nLeft, before.m_nBottom + 1, block.m_nRight, block.m_nBottom);
            UnionRanges(result, block);
        }
        collected.swap(blocks);
    }
    if (result == range)
        return FALSE;
    range = result;
    return TRUE;
}

// --- removing selected rows --------------------------------------------------------------------------

BOOL CZUVIGridCtrl::MergeSelectedRowRanges()
{
    // Rebuilds the list so that no two ranges share a row, going from the last range to the first.
    // With rows 2 to 4 and then 3 to 8 in the list, the second is cut to 5 to 8 and the list
    // becomes 5 to 8, 2 to 4. Columns play no part in the overlap, so a range beside another in
    // the same rows is cut too.
    std::vector<CZUVIGridRange> collected;
    for (auto it = m_lstSel.rbegin(); it != m_lstSel.rend(); ++it)
    {
        // The list is replaced only at the end, so a range without rows leaves it as it was.
        if (it->m_nTop < 0 || it->m_nBottom < 0)
            return FALSE;
        const CZUVIGridRange rows = Normalized(*it);
        // Cut this range's rows out of those collected so far.
        std::vector<CZUVIGridRange> kept;
        for (const CZUVIGridRange& piece : collected)
        {
            // A piece clear of these rows is kept whole, one that sticks out is trimmed to at most
            // two parts, and one fully inside is dropped.
            if (piece.m_nBottom < rows.m_nTop || piece.m_nTop > rows.m_nBottom)
            {
                kept.push_back(piece);
                continue;
            }
            if (piece.m_nTop < rows.m_nTop)
                kept.emplace_back(piece.m_nLeft, piece.m_nTop, piece.m_nRight, rows.m_nTop - 1);
            if (piece.m_nBottom > rows.m_nBottom)
                kept.emplace_back(piece.m_nLeft, rows.m_nBottom + 1, piece.m_nRight, piece.m_nBottom);
        }
        kept.push_back(rows);
        collected.swap(kept);
    }
    m_lstSel.assign(collected.begin(), collected.end());
    return TRUE;
}

int CZUVIGridCtrl::RemoveSelectedRows(BOOL bRelayout)
{
    // The owner's rows are not the grid's to remove.
    if (m_bVirtualMode)
        return 0;
    // Overlapping ranges, or ranges side by side in the same rows, name a row several times;
    // sorting and removing duplicates leaves each index once.
    std::vector<int> indexes;
    for (const CZUVIGridRange& range : m_lstSel)
    {
        const CZUVIGridRange normal = Normalized(range);
        for (int nRow = normal.m_nTop; nRow <= normal.m_nBottom; ++nRow)
            indexes.push_back(nRow);
    }
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    // A row goes with its descendants, sorted or not.
    std::vector<int> positions;
    std::vector<CZUVIGridRow*> rows;
    for (int nIndex : indexes)
        CollectRowTree(nIndex, positions, rows);
    // A child can be reached by its own index and again through its selected parent, so the
    // positions are made unique as well.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Parents before children: RemoveRowList takes them from the back.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CZUVIGridRow* a, const CZUVIGridRow* b)
                     { return a->GetHierarchyLevel() < b->GetHierarchyLevel(); });
    // The ranges name rows that are about to go.
    SetCurSel(CZUVIGridItemPos(), 0, FALSE);
    // By now the selection has been cleared while the rows still existed, since unmarking has to
    // reach them through GetRow.
    const int nRemoved = RemoveRowList(positions, rows);
    m_bRowsChanged = TRUE;
    // Without bRelayout the layout is left to the caller.
    if (bRelayout)
        AdjustLayout();
    return nRemoved;
}
