// The grid's keyboard side: navigation keys, Tab wrapping, the dialog-code answer and the focus.

#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <algorithm>

namespace grid_ctrl_keyboard
{
// Tab navigation: the key each direction bit sends, and the row bits that work without a current item.
constexpr DWORD kWrapLeft = 0x14;
// Every mask here holds two bits and matches when either one is set, so a value can match several
// masks and the order of the tests in NavigateWrap decides which key is sent.
constexpr DWORD kWrapRight = 0x28;
constexpr DWORD kWrapUp = 0x101;
constexpr DWORD kWrapDown = 0x202;
// These two bits also lie inside kWrapLeft and kWrapRight: the same bit that sends the arrow key
// asks for the wrap when that key leads nowhere.
constexpr DWORD kWrapToLastColumn = 0x10;
constexpr DWORD kWrapToFirstColumn = 0x20;
constexpr DWORD kWrapHome = 0x400;
constexpr DWORD kWrapEnd = 0x800;
// The low bits 0x1 and 0x2 count as row bits too, so a Tab in either direction passes the check
// for a current item.
constexpr DWORD kWrapRowBits = 0x100 | 0x200 | 0x400 | 0x800 | 0x1 | 0x2;
// 0x22 matches kWrapRight through 0x20, which also wraps to the first column, and without bit 0x1
// the wrap goes down. 0x11 matches kWrapLeft through 0x10, wraps to the last column, and its bit
// 0x1 makes the wrap go up.
constexpr DWORD kTabForward = 0x22;
constexpr DWORD kTabBackward = 0x11;
constexpr DWORD kTabRowForward = 0x200;
constexpr DWORD kTabRowBackward = 0x100;

// The key as the queue saw it, or as it is now: a press may be handled before the key's own message.
BOOL IsKeyDown(int nVirtKey)
{
    return ::GetKeyState(nVirtKey) < 0 || ::GetAsyncKeyState(nVirtKey) < 0;
}
}  // namespace grid_ctrl_keyboard

using namespace grid_ctrl_keyboard;

// --- key state ---------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::IsShiftPressed() const
{
    // NavigateWrap sets the ignore flags while it sends keys to the grid, so the handlers of those
    // keys see no modifier even if the user holds one.
    return !m_bIgnoreShiftBtn && IsKeyDown(VK_SHIFT);
}

BOOL CZUVIGridCtrl::IsCtrlPressed() const
{
    return !m_bIgnoreCtrlBtn && IsKeyDown(VK_CONTROL);
}

// Gives the start and the selection flags of a move. With Shift in a multiple selection the move
// goes on from the last selected position and extends; otherwise it starts at the current position
// and selects anew. The position may name no row, so callers check what GetRow returns.
CZUVIGridCtrl::KeyMove CZUVIGridCtrl::GetKeyMove() const
{
    KeyMove move;
    const BOOL bExtend = IsShiftPressed() && !m_bSingleSel;
    move.from = bExtend ? m_posLastSel : m_posCurrent;
    // "Everything" moves from the grid's corner: its start, or with Shift its end.
    if (move.from.IsAll())
    {
        const SelectionLimits limits = GetSelectionLimits();
        move.from =
            bExtend ? CZUVIGridItemPos(limits.nLastRow, limits.nLastColumn) : CZUVIGridItemPos(0, limits.nFirstColumn);
    }
    move.dwFlags = (bExtend ? kSelExtend : kSelNew) | kSelKeyboard;
    return move;
}

BOOL CZUVIGridCtrl::IsCellNavigationEnabled()
{
    return IsCellNavigationForced() || !m_bWholeRowSel;
}

// Both modifiers are read through the ignore flags, so no key counts as a selection key while
// NavigateWrap is sending its own.
BOOL CZUVIGridCtrl::IsSelectionKey(UINT nChar) const
{
    return (nChar == VK_SPACE && (IsShiftPressed() || IsCtrlPressed())) || (nChar == L')' && IsCtrlPressed());
}

// --- the key handler ---------------------------------------------------------------------------------

void CZUVIGridCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    // HandleKey acts on the key, so it has to stay the last test: in mouse mode, or in a grid
    // without rows that is not virtual, it must not run at all.
    if (IsMouseModeActive() || (GetRowCount() == 0 && !m_bVirtualMode) || !HandleKey(nChar))
        Default();
}

// TRUE means the key is used up, even when it changed nothing; FALSE makes OnKeyDown pass the
// message on to Default.
BOOL CZUVIGridCtrl::HandleKey(UINT nChar)
{
    const BOOL bCtrl = IsCtrlPressed();
    switch (nChar)
    {
    case VK_TAB:
        OnTabKey();
        return TRUE;
    case VK_RETURN:
        ToggleCurrentRow();
        return TRUE;
    case VK_SPACE:
        return OnSpaceKey();
    case VK_PRIOR:
    case VK_NEXT:
        MovePage(nChar == VK_NEXT);
        return TRUE;
    case VK_HOME:
    case VK_END:
        MoveToEnd(nChar == VK_END);
        return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
        // Ctrl with Left or Right moves nothing, yet the key is still used up.
        if (!bCtrl)
            MoveHorizontally(nChar == VK_RIGHT);
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        MoveVertically(nChar == VK_DOWN);
        return TRUE;
    case 'A':
        // A plain letter, or Ctrl+A in a single selection, is not a command and goes on to
        // Default.
        if (!bCtrl || m_bSingleSel)
            return FALSE;
        SetCurSel(m_posCurrent, kSelAll);
        return TRUE;
    case VK_ADD:
    case VK_SUBTRACT:
        ExpandCurrentRow(nChar == VK_ADD);
        return TRUE;
    case VK_F2:
    case VK_F4:
        return StartEditByKey(nChar);
    default:
        return FALSE;
    }
}

// Tab moves by cells when a cell is current or nothing is; when only a row is current, it moves by
// rows. Shift is read directly here, so the direction does not depend on the ignore flags.
void CZUVIGridCtrl::OnTabKey()
{
    const BOOL bBackward = ::GetKeyState(VK_SHIFT) < 0;
    const BOOL bCellMode = GetCurSelItem() != nullptr || GetCurSelRow() == nullptr;
    if (bCellMode)
        NavigateWrap(bBackward ? kTabBackward : kTabForward);
    else
        NavigateWrap(bBackward ? kTabRowBackward : kTabRowForward);
}

void CZUVIGridCtrl::ToggleCurrentRow()
{
    CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow != nullptr && pRow->IsGroup())
        ExpandRow(pRow, !pRow->IsExpanded());
}

void CZUVIGridCtrl::ExpandCurrentRow(BOOL bExpand)
{
    CZUVIGridRow* pRow = GetCurSelRow();
    // ExpandRow is called only for a real change of state, so pressing the key again on an already
    // expanded or collapsed group does nothing.
    if (pRow != nullptr && pRow->IsGroup() && pRow->IsExpanded() != bExpand)
        ExpandRow(pRow, bExpand);
}

// With a modifier in a multiple cell selection, Shift selects whole rows, Ctrl whole columns and
// both together everything. In all other cases Space works the check box of the current row.
BOOL CZUVIGridCtrl::OnSpaceKey()
{
    const BOOL bShift = IsShiftPressed();
    const BOOL bCtrl = IsCtrlPressed();
    if (!m_bWholeRowSel && !m_bSingleSel && (bShift || bCtrl))
    {
        if (bShift && bCtrl)
            SetCurSel(m_posCurrent, kSelAll);
        else if (m_posLastSel.IsValid())
            SetCurSel(m_posLastSel, kSelExtend | kSelKeyboard | (bShift ? kSelWholeRows : kSelWholeColumns));
        return TRUE;
    }
    // When the current cell is a check item itself, the row's box stays as it is and FALSE leaves
    // the key to Default.
    CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow == nullptr || !pRow->IsEnabledLook() || !pRow->HasCheckBox() ||
        DYNAMIC_DOWNCAST(CZUVIGridCheckItem, GetCurSelItem()) != nullptr)
        return FALSE;
    OnRowCheckBoxClick(pRow);
    return TRUE;
}

// --- moves -------------------------------------------------------------------------------------------

// Selects a position the keys reached and brings its row into view.
void CZUVIGridCtrl::SelectByKey(const CZUVIGridItemPos& pos, DWORD dwFlags, CZUVIGridItem* pHint, BOOL bDefer)
{
    {
        // The inner block limits the hint and the deferred update to SetCurSel; MakeRowVisible
        // below runs outside it.
        const CZUVIScopedValue hint(m_pSelItemHint, pHint);
        const CZUVIScopedValue deferred(m_bNoUpdateWindow, bDefer);
        SetCurSel(pos, dwFlags);
    }
    MakeRowVisible(GetRow(pos.m_nRow));
}

void CZUVIGridCtrl::MoveVertically(BOOL bDown)
{
    // With no current row there is nothing to step from, so Up and Down alike start at the first
    // cell.
    if (GetCurSelRow() == nullptr)
    {
        SetCurSel(CZUVIGridItemPos(0, 0), kSelNew | kSelKeyboard);
        ScrollList(SB_VERT, SB_TOP);
        return;
    }
    // Alt+Down is used up without a move; Alt+Up is not treated specially.
    if (bDown && ::GetKeyState(VK_MENU) < 0)
        return;
    const KeyMove move = GetKeyMove();
    CZUVIGridRow* pFromRow = GetRow(move.from.m_nRow);
    if (pFromRow == nullptr)
        return;
    // The neighbour of the from-cell's merged block, stepping over rows that take no selection.
    int nEdge = move.from.m_nRow;
    CZUVIGridRange merged;
    CZUVIGridItem* pFromItem = pFromRow->GetItem(move.from.m_nColumn);
    // The step starts at the block's far edge, or it would land in the same block again. With a
    // block over rows 3 to 5 and the start in row 4, Down goes on from 5 to row 6 and Up from 3 to
    // row 2. The range may run either way, hence the minimum and maximum.
    if (pFromItem != nullptr && pFromItem->GetMergedRange(merged))
        nEdge = bDown ? std::max(merged.m_nTop, merged.m_nBottom) : std::min(merged.m_nTop, merged.m_nBottom);
    const int nStep = bDown ? 1 : -1;
    CZUVIGridRow* pTarget = GetRow(nEdge + nStep);
    // The loop ends at a row that can be selected and has a place, or when GetRow finds no further
    // row.
    while (pTarget != nullptr && (!pTarget->IsSelectable() || pTarget->GetRect().IsRectEmpty()))
        pTarget = GetRow(pTarget->GetRowId() + nStep);
    if (pTarget == nullptr)
    {
        // Up without a target leaves the selection alone but scrolls to the top, which shows any
        // rows above that cannot be selected.
        if (!bDown)
            ScrollList(SB_VERT, SB_TOP);
        return;
    }
    SelectByKey(CZUVIGridItemPos(pTarget->GetRowId(), move.from.m_nColumn), move.dwFlags, nullptr, TRUE);
}

void CZUVIGridCtrl::MovePage(BOOL bDown)
{
    // AdjustVertScrollBar sets the page to 0 when all rows fit; the height of the list then stands
    // in for it.
    const int nPage = GetVertScrollPage() > 0 ? GetVertScrollPage() : m_rectList.Height();
    const KeyMove move = GetKeyMove();
    CZUVIGridRow* pFromRow = GetRow(move.from.m_nRow);
    if (nPage <= 0 || pFromRow == nullptr)
        return;
    const CRect rectRow = pFromRow->GetRect();
    const int nRowHeight = std::max(GetDataRowHeight(), 1);
    // One row less than a page, so that a row of the old page stays in view, but at least the
    // neighbouring row. With a row from 100 to 120, a page of 300 and rows 20 high, Down probes at
    // 380 and Up at -160. With a page of only 10, Down probes at 121.
    const int y = bDown ? std::max(rectRow.top + nPage - nRowHeight, rectRow.bottom + 1)
                        : std::min(rectRow.bottom + nRowHeight - nPage, rectRow.top - 1);
    int nArea = -1;
    const CZUVIGridRow* pHit = HitTestRow(CPoint(rectRow.right - 1, y), nArea, TRUE);
    int nTarget = -1;
    if (pHit != nullptr)
    {
        nTarget = pHit->GetRowId();
    }
    else
    {
        // No row was hit at that height, so the target is counted instead: a page of 300 with rows
        // of 20 moves 15 rows, from 40 to 55, kept within the grid. The lower limit on the last
        // row keeps the range valid for std::clamp when there are no rows.
        const int nRowsShown = std::max(nPage / nRowHeight, 1);
        nTarget = std::clamp(move.from.m_nRow + (bDown ? nRowsShown : -nRowsShown), 0,
                             std::max(GetSelectionLimits().nLastRow, 0));
    }
    SelectByKey(CZUVIGridItemPos(nTarget, move.from.m_nColumn), move.dwFlags, nullptr, TRUE);
    // The page may end on a row that cannot be selected. The opposite arrow key then steps back
    // towards the start, as MoveVertically skips such rows.
    const CZUVIGridRow* pSelected = GetCurSelRow();
    if (pSelected == nullptr)
        ScrollList(SB_VERT, bDown ? SB_BOTTOM : SB_TOP);
    else if (!pSelected->IsSelectable())
        SendMessage(WM_KEYDOWN, bDown ? VK_UP : VK_DOWN);
}

void CZUVIGridCtrl::MoveToEnd(BOOL bEnd)
{
    const SelectionLimits limits = GetSelectionLimits();
    int nRow = bEnd ? limits.nLastRow : 0;
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    // Rows that the filter or a collapsed parent hide are stepped over.
    while (nRow >= 0 && nRow <= limits.nLastRow && GetRow(nRow) != nullptr && !GetRow(nRow)->IsShownByFilter())
        nRow += bEnd ? -1 : 1;
    const KeyMove move = GetKeyMove();
    // A new selection keeps the current column. One extended with Shift keeps the column it is
    // extended from, or the range would change its width as well.
    int nColumn = m_posCurrent.IsValid() ? m_posCurrent.m_nColumn : 0;
    if (IsShiftPressed() && !m_bSingleSel && m_posLastSel.IsValid())
        nColumn = move.from.m_nColumn;
    SelectByKey(CZUVIGridItemPos(nRow, nColumn), move.dwFlags, nullptr, TRUE);
    ScrollList(SB_VERT, bEnd ? SB_BOTTOM : SB_TOP);
    if (IsCellNavigationEnabled())
        EnsureColumnVisible(nColumn);
    // As in MovePage, an arrow key back into the grid leaves a row that cannot be selected.
    const CZUVIGridRow* pSelected = GetCurSelRow();
    if (pSelected != nullptr && !pSelected->IsSelectable())
        SendMessage(WM_KEYDOWN, bEnd ? VK_UP : VK_DOWN);
}

// Left and Right first close or open a group, then move by rows if whole rows are selected, and
// only then move between cells.
void CZUVIGridCtrl::MoveHorizontally(BOOL bRight)
{
    CZUVIGridRow* pCurRow = GetCurSelRow();
    // Left on an expanded group without sub-rows, or on a collapsed one, has nothing to collapse
    // and is treated as an ordinary move.
    if (pCurRow != nullptr && pCurRow->IsGroup() && (bRight ? !pCurRow->IsExpanded() : pCurRow->IsExpanded()) &&
        (bRight || pCurRow->GetSubRowCount() > 0))
    {
        ExpandRow(pCurRow, bRight);
        if (IsCellNavigationEnabled())
            EnsureColumnVisible(-1);
        return;
    }
    if (m_bWholeRowSel)
    {
        MoveVertically(bRight);
        return;
    }
    const KeyMove move = GetKeyMove();
    CZUVIGridRow* pFromRow = GetRow(move.from.m_nRow);
    if (pFromRow == nullptr)
        return;
    CZUVIGridItem* pFromItem = pFromRow->GetItem(move.from.m_nColumn);
    // The row is selected without a cell, so Right enters it at the first visible column.
    if (pFromItem == nullptr && bRight)
    {
        int nPos = 0;
        const int nFirst = m_Columns.GetNextVisibleColumn(nPos);
        SelectByKey(CZUVIGridItemPos(move.from.m_nRow, nFirst), move.dwFlags, pFromRow->GetItem(nFirst), FALSE);
        return;
    }
    CRect rectCell = pFromItem != nullptr ? pFromItem->GetRect() : pFromRow->GetRect();
    if (pFromItem != nullptr && pFromItem->IsMerged())
        rectCell = pFromItem->GetMergedRect();
    // The neighbour is found by its place on the screen and not by its index, so the shown column
    // order counts. For a cell from 100 to 180 with its bottom at 40, Right probes (182, 39) and
    // Left (98, 39). A merged cell is probed from the edge of its whole block.
    const CPoint pt(bRight ? rectCell.right + 2 : rectCell.left - 2, rectCell.bottom - 1);
    int nColumn = -1;
    int nArea = -1;
    CZUVIGridItem* pItem = nullptr;
    const CZUVIGridRow* pHit = pFromRow->HitTest(pt, nColumn, pItem, nArea);
    if (pItem != nullptr)
    {
        SelectByKey(CZUVIGridItemPos(move.from.m_nRow, nColumn), move.dwFlags, pItem, FALSE);
        return;
    }
    // No cell lies there, so the list scrolls to its end in that direction. Only Left in a list
    // that is not scrolled, with the row itself hit, goes on to select the row.
    if (bRight || pHit == nullptr || GetHorzScrollOffset() > 0)
    {
        ScrollList(SB_HORZ, bRight ? SB_RIGHT : SB_LEFT);
        return;
    }
    // Left of the first cell lies the row itself.
    if (!IsShiftPressed() || m_bSingleSel)
        SelectByKey(CZUVIGridItemPos(move.from.m_nRow, -1), kSelNew | kSelKeyboard, nullptr, FALSE);
}

// SendMessage returns after the scroll message was handled, so callers go on with the list already
// scrolled.
void CZUVIGridCtrl::ScrollList(int nBar, UINT nCode)
{
    SendMessage(nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(nCode, 0), 0);
}

// Moves by sending the grid its own arrow keys, so Tab follows the same rules for groups, merged
// cells and skipped rows. The result tells whether the current item changed.
BOOL CZUVIGridCtrl::NavigateWrap(DWORD dwDirection)
{
    if (GetCurSelItem() == nullptr && (dwDirection & kWrapRowBits) == 0)
        return FALSE;
    // Shift held for Shift+Tab must not extend the selection of the keys sent here.
    const BOOL bIgnoreShift = m_bIgnoreShiftBtn;
    // Both flags are saved and put back at the end, since a caller may have set them already; a
    // return in between would leave the modifiers ignored.
    const BOOL bIgnoreCtrl = m_bIgnoreCtrlBtn;
    m_bIgnoreShiftBtn = TRUE;
    m_bIgnoreCtrlBtn = TRUE;
    const CZUVIGridItem* pBefore = GetCurSelItem();
    const auto sendKey = [this](UINT nKey) { SendMessage(WM_KEYDOWN, nKey, 0); };
    if ((dwDirection & kWrapLeft) != 0)
        sendKey(VK_LEFT);
    else if ((dwDirection & kWrapRight) != 0)
        sendKey(VK_RIGHT);
    else if ((dwDirection & kWrapUp) != 0)
        sendKey(VK_UP);
    else if ((dwDirection & kWrapDown) != 0)
        sendKey(VK_DOWN);
    // An unchanged item means that the arrow key met the end of the row. Directions without a
    // column bit, such as the Tab moves by rows, do not wrap.
    if (GetCurSelItem() == pBefore && (dwDirection & (kWrapToLastColumn | kWrapToFirstColumn)) != 0)
        WrapToNextRow(dwDirection);
    if ((dwDirection & kWrapHome) != 0)
        sendKey(VK_HOME);
    if ((dwDirection & kWrapEnd) != 0)
        sendKey(VK_END);
    m_bIgnoreShiftBtn = bIgnoreShift;
    m_bIgnoreCtrlBtn = bIgnoreCtrl;
    return GetCurSelItem() != pBefore;
}

void CZUVIGridCtrl::WrapToNextRow(DWORD dwDirection)
{
    const CZUVIGridItem* pBefore = GetCurSelItem();
    SendMessage(WM_KEYDOWN, (dwDirection & 0x1) != 0 ? VK_UP : VK_DOWN, 0);
    // There is no row further on, so the selection stays; setting the column now would jump to the
    // other end of the same row.
    if (GetCurSelItem() == pBefore)
        return;
    const SelectionLimits limits = GetSelectionLimits();
    const int nColumn = (dwDirection & kWrapToLastColumn) != 0 ? limits.nLastColumn : limits.nFirstColumn;
    // Tab at the last column of row 3 has just gone down to row 4 in that column and is now put on
    // the first column. Shift+Tab at the first column of row 4 ends on the last column of row 3.
    SetCurSel(CZUVIGridItemPos(m_posCurrent.m_nRow, nColumn), kSelNew | kSelKeyboard);
}

// --- focus and dialog keys ---------------------------------------------------------------------------

UINT CZUVIGridCtrl::OnGetDlgCode()
{
    // DLGC_WANTTAB is not asked for, so in a dialog the Tab key keeps moving between the controls
    // when the dialog manager handles the message.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CZUVIGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIWnd::OnSetFocus(pOldWnd);
    // The state changes before the invalidation, because UpdateWindow may paint at once and must
    // find the new look.
    SetFocused(TRUE);
    if (InvalidateSelection() && !m_bNoUpdateWindow)
        UpdateWindow();
}

void CZUVIGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIWnd::OnKillFocus(pNewWnd);
    // The editor and its drop-downs are the grid's own windows: the grid keeps its focus look.
    if (pNewWnd != nullptr && ::IsChild(GetSafeHwnd(), pNewWnd->GetSafeHwnd()))
        return;
    // The current cell may keep its edit while the focus is in a popup of its own.
    CZUVIGridItem* pItem = GetCurSelItem();
    // An item that answers FALSE keeps both the edit and the grid's focus look.
    if (pItem != nullptr && !pItem->OnKillFocus(pNewWnd))
        return;
    if (GetEditedRow() != nullptr)
    {
        // The reason is stored first, so it is already in place while EndEditItem runs.
        m_dwEndEditReason = kEndFocusLost;
        EndEditItem(FALSE);
    }
    SetFocused(FALSE);
    if (InvalidateSelection() && !m_bNoUpdateWindow)
        UpdateWindow();
}

// Tells whether anything was invalidated, so that the focus handlers force a paint only when there
// is something to paint.
BOOL CZUVIGridCtrl::InvalidateSelection()
{
    BOOL bInvalidated = FALSE;
    if (CZUVIGridRow* pRow = GetCurSelRow(); pRow != nullptr && !pRow->GetRect().IsRectEmpty())
    {
        InvalidateGridRect(pRow->GetRect());
        bInvalidated = TRUE;
    }
    int nFirstIndex = -1;
    int nLastIndex = -1;
    if (!GetRowIndexesInView(nFirstIndex, nLastIndex))
        return bInvalidated;
    for (const CZUVIGridRange& range : m_lstSel)
    {
        if (!IsRangeVisible(range))
            continue;
        // Only the rows in view: a range may span the whole grid.
        const int nTop = std::max(std::min(range.m_nTop, range.m_nBottom), nFirstIndex);
        // A range over rows 0 to 99999 with rows 40 to 60 in view gives one rectangle from row 40
        // to row 60.
        const int nBottom = std::min(std::max(range.m_nTop, range.m_nBottom), nLastIndex);
        const CZUVIGridRow* pTop = GetRow(nTop);
        const CZUVIGridRow* pBottom = GetRow(nBottom);
        if (pTop == nullptr || pBottom == nullptr)
            continue;
        CRect rect(m_rectList.left, pTop->GetRect().top, m_rectList.right, pBottom->GetRect().bottom);
        rect.InflateRect(0, 1);
        InvalidateGridRect(rect);
        bInvalidated = TRUE;
    }
    return bInvalidated;
}

void CZUVIGridCtrl::OnLayoutCommand()
{
    AdjustLayout();
}

void CZUVIGridCtrl::MakeRowVisible(CZUVIGridRow* pRow)
{
    // SelectByKey passes on what GetRow found, which may be no row.
    if (pRow != nullptr)
        EnsureVisible(pRow);
}
