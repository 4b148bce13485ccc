// The grid's mouse side: presses on cells, the row header and the select-all corner, selection by
// dragging with automatic scrolling, double clicks, the row check boxes, cancel mode and mouse leave.

#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <cstdlib>

namespace grid_ctrl_mouse
{
// Timer 1 tells a click from a hold; timer 2 repeats the selection while the mouse drags.
constexpr UINT_PTR kClickTimerId = 1;
// A press released within this time stays a click and may open the editor. When the timer fires
// first, OnTimer clears the pending click and the release just ends the selection.
constexpr UINT kClickTimerMs = 200;
constexpr UINT_PTR kSelectTimerId = 2;
// While the pointer rests outside the list no mouse moves arrive, so these ticks keep the
// selection growing and the list scrolling.
constexpr UINT kSelectTimerMs = 100;
// A press becomes a drag once the pointer moved further than this.
constexpr int kDragDistance = 5;

// Each axis is compared on its own, not the diagonal: from (10, 10) a move to (15, 15) is still a
// press, while (16, 10) is a drag.
bool IsBeyondDragDistance(CPoint ptPress, CPoint point)
{
    return std::abs(point.x - ptPress.x) > kDragDistance || std::abs(point.y - ptPress.y) > kDragDistance;
}
}  // namespace grid_ctrl_mouse

using namespace grid_ctrl_mouse;

// --- state -------------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::IsMouseModeActive() const
{
    // The pressed header column is -1 when there is none, so column 0 counts as pressed. While
    // this holds, right presses are ignored and header hot tracking pauses.
    return m_bMouseSelecting || m_bColumnResizing || m_nPressedHeaderColumn >= 0;
}

// Ctrl wins over Shift, and single selection ignores both keys. In multiple selection Ctrl+Shift
// gives kSelAdd, joined by kSelToggle when m_bInvertSelOnCtrl is set; kSelMouse is added in each
// case.
DWORD CZUVIGridCtrl::GetMouseSelFlags() const
{
    const BOOL bCtrl = IsCtrlPressed();
    DWORD dwFlags = kSelNew;
    if (!m_bSingleSel && bCtrl)
        dwFlags = kSelAdd;
    else if (!m_bSingleSel && IsShiftPressed())
        dwFlags = kSelExtend;
    if (!m_bSingleSel && bCtrl && m_bInvertSelOnCtrl)
        dwFlags |= kSelToggle;
    return dwFlags | kSelMouse;
}

void CZUVIGridCtrl::SelectByMouseClick(const CZUVIGridItemPos& pos, DWORD dwFlags, CZUVIGridItem* pHint)
{
    // The hint hands SetCurSel the item that the hit test has found already. In virtual mode it is
    // null, as those items come and go with the row cache.
    const CZUVIScopedValue hint(m_pSelItemHint, m_bVirtualMode ? nullptr : pHint);
    const CZUVIScopedValue deferred(m_bNoUpdateWindow, TRUE);
    SetCurSel(pos, dwFlags, TRUE);
}

void CZUVIGridCtrl::StartClickTimer(CPoint point)
{
    // Setting a timer whose number is in use replaces it, so a new press starts the full 200 ms
    // again.
    SetTimer(kClickTimerId, kClickTimerMs, nullptr);
    m_ptClickOnce = point;
    m_bPressPointSet = TRUE;
    m_bClickPending = TRUE;
}

// With m_bPressPointSet off, OnMouseMove no longer asks for the drag distance: once a press has
// become a drag, further moves extend the selection even by one pixel.
void CZUVIGridCtrl::ClearPendingClick()
{
    KillTimer(kClickTimerId);
    m_bClickPending = FALSE;
    m_bPressPointSet = FALSE;
}

BOOL CZUVIGridCtrl::StartSelectItems()
{
    // GetAsyncKeyState reports the physical buttons, so with swapped buttons the primary one is
    // VK_RBUTTON.
    const int nPrimary = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    // A negative result means the button is down. The selection change before this call may take
    // long enough for the button to be up again; capturing then would start a selection whose
    // release has already gone by.
    if (::GetAsyncKeyState(nPrimary) >= 0)
        return FALSE;
    SetCapture();
    m_bMouseSelecting = TRUE;
    m_bAutoScrolling = FALSE;
    return TRUE;
}

void CZUVIGridCtrl::StopSelectItems()
{
    // The flag goes off before the capture is released, because ReleaseCapture sends
    // WM_CAPTURECHANGED at once and its handler must find the selection ended.
    m_bMouseSelecting = FALSE;
    m_bAutoScrolling = FALSE;
    KillTimer(kSelectTimerId);
    // Another window may have taken the capture in the meantime; it must keep it.
    if (GetCapture() == this)
        ::ReleaseCapture();
}

void CZUVIGridCtrl::ReleaseMouseCapture()
{
    ::ReleaseCapture();
}

// Ends a selection without a click, for the right button and cancel mode. OnLButtonUp calls
// StopSelectItems alone instead, because it still has to read m_bClickPending.
void CZUVIGridCtrl::EndMouseSelection()
{
    ClearPendingClick();
    StopSelectItems();
}

// --- settings ----------------------------------------------------------------------------------------

void CZUVIGridCtrl::EnableHeader(BOOL bShow, DWORD dwFlags)
{
    // The value -1 asks for the default set: every bit except column selection, 0x100 and 0x200.
    if (dwFlags == DWORD(-1))
        dwFlags = ~DWORD(kHeaderSelectColumn | 0x100 | 0x200);
    // A header click either sorts or selects the column. When a caller passes both flags, sorting
    // wins.
    if ((dwFlags & kHeaderSortOnClick) != 0)
        dwFlags &= ~kHeaderSelectColumn;
    m_bHeader = bShow;
    m_dwHeaderFlags = dwFlags;
    AdjustLayout();
}

// --- left press --------------------------------------------------------------------------------------

void CZUVIGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDown(nFlags, point);
    SetFocus();
    // Borders, check boxes and buttons of the header first; a plain press on a header item may then
    // start a column drag (its release without a drag is the click), else it clicks or selects.
    const BOOL bPlainPress = m_bSingleSel || (!IsCtrlPressed() && !IsShiftPressed());
    // The tests run from left to right and stop at the first that takes the press. In multiple
    // selection Ctrl or Shift skips the drag source, so the press goes on to PressHeader(point,
    // FALSE).
    if (PressHeader(point, TRUE) || (bPlainPress && PressColumnDragSource(point)) || PressHeader(point, FALSE))
        return;
    // Tested before the cells: a press on the selection's border would otherwise reach PressCell
    // and could replace the selection that is to be dragged.
    if (IsSelectionDragEnabled() && HitTestSelectionBorder(point) && StartDragItems(point))
        return;
    if (m_rectSelectAllArea.PtInRect(point))
    {
        OnSelectAllClick();
        return;
    }
    CRect rectCell;
    if (CZUVIGridRow* pRow = HitTestRowHeader(point, rectCell))
    {
        // In single selection a caption row does nothing here, yet the press is used up and does
        // not go on to PressCell.
        if (!m_bSingleSel || DYNAMIC_DOWNCAST(CZUVIGridCaptionRow, pRow) == nullptr)
            DoRowHeaderClick(pRow, point, rectCell);
        return;
    }
    PressCell(point);
}

// Selects what lies under the pointer first and then acts on the area hit, provided the selection
// really arrived there. Opening the editor on a plain cell waits for OnLButtonUp.
void CZUVIGridCtrl::PressCell(CPoint point)
{
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    int nArea = -1;
    CZUVIGridRow* pRow = HitTest(point, pos, pItem, nArea);
    if (m_bSingleSel && DYNAMIC_DOWNCAST(CZUVIGridCaptionRow, pRow) != nullptr)
        return;
    // Two presses leave the selection alone: one on empty space and one on a row's check box,
    // unless the matching setting lets them select.
    const BOOL bKeepSelection = (!pos.IsValid() && !m_bClickEmptyAreaSelects) ||
                                (nArea == CZUVIGridRow::kAreaCheckBox && !m_bClickCheckBoxSelects);
    // Compared before selecting, since SetCurSel can move m_posLastSel. The editor start later
    // needs to know whether this press came from another place.
    const BOOL bPressedElsewhere = pos != m_posLastSel;
    if (!bKeepSelection)
    {
        // An invalid position gets here when empty space may select; it is passed on with no
        // flags, whatever keys are down.
        DWORD dwFlags = 0;
        if (pos.IsValid())
        {
            dwFlags = GetMouseSelFlags();
            if (pos.IsWholeRow() && pRow != nullptr)
                dwFlags |= kSelWholeRows;
            if (pos.IsWholeColumn())
                dwFlags |= kSelWholeColumns;
        }
        SelectByMouseClick(pos, dwFlags, pItem);
    }
    if (!pos.IsValid() || pRow == nullptr)
        return;
    MakeRowVisible(pRow);
    // The check box comes before the comparison with m_posCurrent: when its clicks do not select,
    // the current position may well be elsewhere and the box must still work.
    if (nArea == CZUVIGridRow::kAreaCheckBox)
    {
        OnRowCheckBoxClick(pRow);
        return;
    }
    // If SetCurSel did not make the pressed place the current one, the press neither expands,
    // edits nor starts a drag.
    if (pos != m_posCurrent)
        return;
    switch (nArea)
    {
    case CZUVIGridRow::kAreaExpandBox:
        ExpandRow(pRow, !pRow->IsExpanded());
        break;
    case CZUVIGridRow::kAreaRow:
        // The name click is reported at the press itself, so no click timer is started for the
        // release to act on.
        pRow->OnClickName(point);
        StartSelectItems();
        break;
    case CZUVIGridRow::kAreaItem:
        // A press on the cell's button, or any press in single selection, acts at once.
        if (pItem != nullptr && pRow->IsEnabledLook() && pItem->IsEnabled() &&
            (m_bSingleSel || pItem->GetButtonRect().PtInRect(point)))
        {
            // This path starts neither timer nor capture, so OnLButtonUp finds m_bMouseSelecting
            // off and does not start the edit a second time.
            StartEditByClick(point, bPressedElsewhere);
            break;
        }
        StartClickTimer(point);
        m_bPressedElsewhere = bPressedElsewhere;
        // Both flags off means a cell selection. They tell SelectByMouse what to hit test and
        // OnLButtonUp which click to report, so they are set before the selection starts.
        m_bRowHeaderSelecting = FALSE;
        m_bColumnHeaderSelecting = FALSE;
        StartSelectItems();
        break;
    default:
        break;
    }
}

void CZUVIGridCtrl::OnSelectAllClick()
{
    SelectAll(TRUE);
}

void CZUVIGridCtrl::DoRowHeaderClick(CZUVIGridRow* pRow, CPoint point, const CRect& rectCell)
{
    // Column -1 stands for the whole row. A row must be selected before it can be dragged: a press
    // on an unselected row goes on to the branches below, where it may be selected first.
    if ((m_dwRowHeaderFlags & kRowHeaderDragRows) != 0 && IsItemSelected(CZUVIGridItemPos(pRow->GetRowId(), -1)))
    {
        OnRowHeaderClick(pRow, rectCell);
        StartDragItems(point);
    }
    else if ((m_dwRowHeaderFlags & kRowHeaderSelectRow) != 0)
        DoSelectRow(pRow, point, rectCell);
    else
        OnRowHeaderClick(pRow, rectCell);
}

void CZUVIGridCtrl::DoSelectRow(CZUVIGridRow* pRow, CPoint point, const CRect& rectCell)
{
    // Single selection has no range to drag out, so the row is reported and selected at once, with
    // no timer or capture.
    if (m_bSingleSel)
    {
        OnRowHeaderClick(pRow, rectCell);
        SelectRow(pRow->GetRowId(), TRUE);
        return;
    }
    const CZUVIGridItemPos pos(pRow->GetRowId(), -1);
    const BOOL bPressedElsewhere = pos != m_posLastSel;
    // A row without a number yields a negative m_nRow and is passed on without selection flags,
    // like empty space in PressCell.
    SelectByMouseClick(pos, pos.m_nRow >= 0 ? GetMouseSelFlags() : 0, nullptr);
    StartClickTimer(point);
    m_bPressedElsewhere = bPressedElsewhere;
    // From here the drag picks whole rows through the row header, and a quick release reports
    // OnRowHeaderClick instead of starting an edit.
    m_bRowHeaderSelecting = TRUE;
    m_bColumnHeaderSelecting = FALSE;
    StartSelectItems();
}

// --- moves and timers --------------------------------------------------------------------------------

void CZUVIGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnMouseMove(nFlags, point);
    // Column dragging and resizing return early, so a move that serves them neither extends a
    // selection nor changes the hot item. DragColumn takes screen coordinates.
    if (m_nDraggedColumn >= 0)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        DragColumn(ptScreen);
        return;
    }
    if (m_bColumnResizing)
    {
        m_xResizeLast = point.x;
        UpdateColumnWidths(point.x);
        return;
    }
    if (m_bDragPending && IsBeyondDragDistance(m_ptItemDragPress, point))
    {
        // The drag runs its own loop here; the pending press is spent either way.
        if (!DragItems(point))
            StopDragItems();
        m_bDragPending = FALSE;
        m_ptItemDragPress = CPoint(0, 0);
    }
    if (m_bMouseSelecting && !m_bSingleSel)
    {
        // A slight tremble must not spoil a click. Pressed at (100, 50), a move to (105, 52)
        // leaves the click pending, while (106, 52) clears it and begins to select.
        if (!m_bPressPointSet || IsBeyondDragDistance(m_ptClickOnce, point))
        {
            ClearPendingClick();
            ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
            SelectByMouse(point);
            // Each move sets the timer anew, so it ticks when the pointer has been still for 100
            // ms. StopSelectItems kills it.
            SetTimer(kSelectTimerId, kSelectTimerMs, nullptr);
        }
    }
    if (!IsMouseModeActive())
        UpdateHotHeader(point);
    if (m_bHotTrackItems)
        UpdateHotItem(point);
    // Windows reports a leave once per request. The flag keeps moves from asking again and
    // OnMouseLeave clears it; if the request fails it stays FALSE and the next move retries.
    if (!IsMouseModeActive() && !m_bLeaveTracked)
    {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        m_bLeaveTracked = ::TrackMouseEvent(&track);
    }
}

void CZUVIGridCtrl::SelectByMouse(CPoint point)
{
    const int nRowHeight = GetDataRowHeight();
    // The point is pulled into the list so that a pointer far outside still hits the nearest row
    // or column. A list no larger than one row height in either direction is left out.
    if (m_rectList.Height() > nRowHeight && m_rectList.Width() > nRowHeight)
    {
        CRect rectBounds = m_rectList;
        rectBounds.DeflateRect(1, 1);
        // A row header drag takes its horizontal bounds from the header, so rows are still found
        // when the pointer strays over the cells.
        if (m_bRowHeaderSelecting)
            rectBounds = CRect(m_rectRowHeader.left, rectBounds.top, m_rectRowHeader.right - 1, rectBounds.bottom);
        if (m_bColumnHeaderSelecting)
            rectBounds = CRect(rectBounds.left, m_rectHeader.top, rectBounds.right, m_rectHeader.bottom);
        point.x = std::clamp(point.x, rectBounds.left, rectBounds.right - 1);
        // With the list from 40 to 240, a pointer at y = 500 becomes 238. With rows 20 high that
        // is also below 220, so AutoScrollBy scrolls one line down.
        point.y = std::clamp(point.y, rectBounds.top, rectBounds.bottom - 1);
    }
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    if (m_bRowHeaderSelecting)
    {
        CRect rectCell;
        const CZUVIGridRow* pRow = HitTestRowHeader(point, rectCell);
        if (pRow != nullptr)
            pos = CZUVIGridItemPos(pRow->GetRowId(), -1);
    }
    else if (m_bColumnHeaderSelecting)
    {
        const int nColumn = m_Columns.HitTestColumn(point, FALSE, m_nHeaderBorderTolerance);
        if (nColumn >= 0)
            pos = CZUVIGridItemPos(-1, nColumn);
    }
    else
    {
        int nArea = -1;
        HitTest(point, pos, pItem, nArea);
    }
    // The position was found before this scroll. A row that the scroll brings into view is picked
    // up by the next move or timer tick.
    AutoScrollBy(point);
    // Ticks repeat over a still pointer; without this test each would set the same selection
    // again.
    if (!pos.IsValid() || pos == m_posLastSel)
        return;
    {
        const CZUVIScopedValue hint(m_pSelItemHint, m_bVirtualMode ? nullptr : pItem);
        SetCurSel(pos, kSelExtendLast | kSelExtend, TRUE);
    }
    MakeRowVisible(GetRow(pos.m_nRow));
}

// The scrolling margin is one data row high or wide at each edge. Vertical edges are tested first,
// so a corner scrolls vertically. Row header drags do not scroll sideways, and column header drags
// do not scroll up or down.
void CZUVIGridCtrl::AutoScrollBy(CPoint point)
{
    const int nRowHeight = GetDataRowHeight();
    UINT nMessage = 0;
    UINT nCode = 0;
    if (!m_bColumnHeaderSelecting && point.y > m_rectList.bottom - nRowHeight)
        nMessage = WM_VSCROLL, nCode = SB_LINEDOWN;
    else if (!m_bColumnHeaderSelecting && point.y < m_rectList.top + nRowHeight)
        nMessage = WM_VSCROLL, nCode = SB_LINEUP;
    else if (!m_bRowHeaderSelecting && point.x > m_rectList.right - nRowHeight)
        nMessage = WM_HSCROLL, nCode = SB_LINERIGHT;
    else if (!m_bRowHeaderSelecting && point.x < m_rectList.left + nRowHeight)
        nMessage = WM_HSCROLL, nCode = SB_LINELEFT;
    if (nMessage == 0)
        return;
    // SendMessage returns after the scroll is done. Should a timer tick be handled meanwhile,
    // OnTimer sees this flag and does not start a second selection step inside the first.
    m_bAutoScrolling = TRUE;
    SendMessage(nMessage, MAKEWPARAM(nCode, 0), 0);
    m_bAutoScrolling = FALSE;
}

void CZUVIGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kClickTimerId)
    {
        // Held too long: the press is no click any more.
        ClearPendingClick();
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return;
    }
    if (nIDEvent != kSelectTimerId)
    {
        CZUVIWnd::OnTimer(nIDEvent);
        return;
    }
    // KillTimer does not remove a tick that is already queued, so one can arrive after the
    // selection has ended.
    if (!m_bMouseSelecting || m_bSingleSel)
    {
        KillTimer(kSelectTimerId);
        return;
    }
    if (m_bAutoScrolling)
        return;
    // The pointer is read afresh: the list scrolls beneath it even when no mouse move gives a new
    // point.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    SelectByMouse(point);
}

// --- release and double click ------------------------------------------------------------------------

void CZUVIGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonUp(nFlags, point);
    if (m_nDraggedColumn >= 0)
    {
        StopDragColumn(point, TRUE);
        return;
    }
    if (m_bDragPending)
    {
        ReleaseDragPress(point);
        return;
    }
    if (ReleaseHeader(point) || !m_bMouseSelecting)
        return;
    // The capture is given back before any click action, so an editor opened below does not start
    // while the grid holds the mouse. The pending click survives this call.
    StopSelectItems();
    if (m_bClickPending)
    {
        // Stopped before the click is handled, so the timer cannot expire while a handler or
        // editor runs.
        KillTimer(kClickTimerId);
        CRect rectCell;
        if (m_bRowHeaderSelecting)
        {
            if (CZUVIGridRow* pRow = HitTestRowHeader(point, rectCell))
                OnRowHeaderClick(pRow, rectCell);
        }
        else if (m_bColumnHeaderSelecting)
        {
            const int nColumn = m_Columns.HitTestColumn(point, FALSE, m_nHeaderBorderTolerance);
            if (nColumn >= 0)
                OnHeaderColumnClick(nColumn);
        }
        else if (GetCurSelItem() != nullptr)
        {
            // The answer was stored at the press. Comparing now would fail, because the press has
            // made this cell the last selected one.
            StartEditByClick(point, m_bPressedElsewhere);
        }
    }
    m_bClickPending = FALSE;
    m_bPressPointSet = FALSE;
}

void CZUVIGridCtrl::ReleaseDragPress(CPoint point)
{
    // No drag happened: the press was a plain click.
    CRect rectCell;
    if (CZUVIGridRow* pRow = HitTestRowHeader(point, rectCell))
    {
        OnRowHeaderClick(pRow, rectCell);
        SelectRow(pRow->GetRowId(), TRUE);
    }
    else
    {
        CZUVIGridItemPos pos;
        CZUVIGridItem* pItem = nullptr;
        int nArea = -1;
        HitTest(point, pos, pItem, nArea);
        // Ctrl and Shift are not consulted: the press had kept the selection for a drag, and a
        // click without one reduces it to the place clicked.
        SelectByMouseClick(pos, kSelNew | kSelMouse, pItem);
    }
    StopDragItems();
}

// The second press of a double click comes here instead of to OnLButtonDown, so PressCell does not
// see it.
void CZUVIGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDblClk(nFlags, point);
    if (m_rectHeader.PtInRect(point))
    {
        // A border counts when no other mouse action is running; elsewhere in the header the
        // double click is used up without effect.
        const int nColumn = IsMouseModeActive() ? -1 : HitTestColumnBorder(point);
        if (nColumn >= 0)
            SpareHookO(nColumn);
        return;
    }
    CRect rectCell;
    if (CZUVIGridRow* pHeaderRow = HitTestRowHeader(point, rectCell))
    {
        OnRowHeaderNotify(pHeaderRow, point, rectCell);
        return;
    }
    int nArea = -1;
    CZUVIGridRow* pRow = HitTestRow(point, nArea);
    // The first press may not have selected the row, for instance on a check box that does not
    // select. Such a row is neither expanded nor edited.
    if (pRow == nullptr || pRow != GetCurSelRow())
        return;
    // The two boxes are left out because they act on a single press; expanding here as well would
    // mix the two actions.
    if (pRow->IsGroup() && nArea != CZUVIGridRow::kAreaExpandBox && nArea != CZUVIGridRow::kAreaCheckBox)
        ExpandRow(pRow, !pRow->IsExpanded());
    // A group that looks disabled can still be expanded above, but it gets neither an edit nor the
    // double click.
    if (pRow->IsEnabledLook())
    {
        StartEditByDblClick(pRow);
        pRow->OnDblClick(point);
    }
}

void CZUVIGridCtrl::OnRowHeaderNotify(CZUVIGridRow* pRow, CPoint point, const CRect&)
{
    pRow->OnDblClick(point);
}

// --- right button, cancel mode, leave ----------------------------------------------------------------

void CZUVIGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    // A right press during a left-button action is ignored; its release then cancels that action
    // in OnRButtonUp.
    if (IsMouseModeActive())
        return;
    CZUVIWnd::OnRButtonDown(nFlags, point);
    SetFocus();
    if (m_rectList.PtInRect(point) && CanClickColumnInList() && HitTestColumnBorder(point) >= 0)
        return;
    const int nHeaderColumn = m_Columns.HitTestColumn(point, FALSE, m_nHeaderBorderTolerance);
    if (nHeaderColumn >= 0)
    {
        OnHeaderColumnRClick(nHeaderColumn);
        return;
    }
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    int nArea = -1;
    CZUVIGridRow* pRow = HitTest(point, pos, pItem, nArea);
    // A miss passes this test, since DYNAMIC_DOWNCAST returns null for a null pointer; empty space
    // is dealt with below.
    if (DYNAMIC_DOWNCAST(CZUVIGridCaptionRow, pRow) != nullptr)
        return;
    const BOOL bPressedElsewhere = pos != m_posLastSel;
    // A right press inside the selection keeps it whole, so a command can apply to everything
    // selected. Without an item under the pointer the row's own state decides.
    const BOOL bSelected = pItem != nullptr ? pItem->IsSelected() : pRow != nullptr && pRow->IsSelected();
    if (!bSelected && (pos.IsValid() || m_bClickEmptyAreaSelects))
    {
        DWORD dwFlags = 0;
        if (pos.IsValid())
        {
            dwFlags = GetMouseSelFlags();
            if (pos.IsWholeRow() && pRow != nullptr)
                dwFlags |= kSelWholeRows;
        }
        SelectByMouseClick(pos, dwFlags, pItem);
    }
    if (!pos.IsValid() || pRow == nullptr)
        return;
    MakeRowVisible(pRow);
    // This also stops a right press on a place that is selected but not current: the selection
    // stays and the row gets no click.
    if (pos != m_posCurrent)
        return;
    if (nArea == CZUVIGridRow::kAreaRow)
        pRow->OnRClickName(point);
    else if (nArea == CZUVIGridRow::kAreaItem)
        pRow->OnRClickValue(point, bPressedElsewhere);
}

void CZUVIGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnRButtonUp(nFlags, point);
    if (m_nDraggedColumn >= 0)
        StopDragColumn(point, FALSE);
    CancelHeaderInput();
    if (m_bMouseSelecting)
        EndMouseSelection();
}

void CZUVIGridCtrl::OnCancelMode()
{
    CZUVIWnd::OnCancelMode();
    // Cancel mode brings no pointer position, so a point outside the client area stands in, and
    // FALSE ends the drag as the right button does.
    if (m_nDraggedColumn >= 0)
        StopDragColumn(CPoint(-1, -1), FALSE);
    CancelHeaderInput();
    if (m_bMouseSelecting)
        EndMouseSelection();
    ClearHotHeader();
    DropHotItem();
    // StopSelectItems has released the capture of a selection already; this catches one still held
    // for something else.
    if (GetCapture() == this)
        ::ReleaseCapture();
    if (m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr)
        m_pInplaceToolTip->Deactivate();
    if (GetEditedRow() != nullptr)
    {
        // Set before the edit ends, so that code run by EndEditItem can read the reason.
        m_dwEndEditReason = kEndCancelMode;
        EndEditItem(FALSE);
    }
}

void CZUVIGridCtrl::OnMouseLeave()
{
    m_bLeaveTracked = FALSE;
    ClearHotHeader();
    DropHotItem();
    if (m_bInplaceToolTips && m_pInplaceToolTip != nullptr && m_pInplaceToolTip->IsWindowVisible())
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        CRect rectClient;
        GetClientRect(rectClient);
        // The pointer can leave the grid's window and still be over its client area, for example
        // on the tooltip itself. The tip is updated when the pointer is really outside.
        if (!rectClient.PtInRect(point))
            UpdateToolTip(point);
    }
}

// --- hot items --------------------------------------------------------------------------------------

void CZUVIGridCtrl::EnableHotTrackItems(BOOL bEnable)
{
    m_bHotTrackItems = bEnable;
    if (!bEnable)
        DropHotItem();
}

BOOL CZUVIGridCtrl::IsFlaggedRowInView()
{
    // Virtual rows come and go with the row cache: they are never tracked.
    if (m_bVirtualMode)
        return FALSE;
    // The range is half open and counts positions in the laid-out list, hidden rows included;
    // NextShownRow steps over those.
    const std::pair<size_t, size_t> inView = LaidOutRowsBetween(m_rectList.top, m_rectList.bottom);
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    for (size_t nPos = NextShownRow(inView.first); nPos < inView.second; nPos = NextShownRow(nPos + 1))
    {
        if (rows[nPos]->IsAnyItemFlagged())
            return TRUE;
    }
    return FALSE;
}

void CZUVIGridCtrl::UpdateHotItem(CPoint point)
{
    CZUVIGridItem* pItem = nullptr;
    // A hit test on every move is spared while no row in view has a flagged item; pItem then stays
    // null and the old hot item is dropped.
    if (IsFlaggedRowInView())
    {
        CZUVIGridItemPos pos;
        int nArea = 0;
        HitTest(point, pos, pItem, nArea);
    }
    // Must come before the assignment below, because DropHotItem clears m_pHotItem.
    if (pItem != m_pHotItem)
        DropHotItem();
    m_pHotItem = pItem;
    if (pItem != nullptr)
        pItem->SpareHookG(point);
}

void CZUVIGridCtrl::DropHotItem()
{
    // The member is cleared before the call, so code run by OnLeaveHot finds no hot item and
    // cannot drop it twice. ForgetRow clears it without this call when the row itself goes.
    CZUVIGridItem* pOld = m_pHotItem;
    m_pHotItem = nullptr;
    if (pOld != nullptr)
        pOld->OnLeaveHot();
}

// --- check boxes and header notifications ------------------------------------------------------------

void CZUVIGridCtrl::OnRowCheckBoxClick(CZUVIGridRow* pRow)
{
    // The box changes when there is an owner and it answers zero; any other answer means the owner
    // has dealt with the click.
    if (GetNotifyTarget() == nullptr ||
        NotifyOwner(RUVO_GRID_ROW_CHECKBOX_CLICK, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(pRow)) != 0)
        return;
    if (!pRow->HasCheckBox())
        return;
    // A third state is not kept: 0 becomes 1, while both 1 and 2 become 0.
    pRow->SetCheck(pRow->GetCheck() == 0 ? 1 : 0);
    InvalidateGridRect(pRow->GetRect());
}

void CZUVIGridCtrl::OnHeaderCheckBoxClick(int nColumn)
{
    // The header has a single check state: the owner is told the column, but the toggle applies to
    // the header as a whole.
    if (NotifyOwner(RUVO_GRID_HEADERCHECKBOX_CLICK, WPARAM(GetDlgCtrlID()), LPARAM(nColumn)) == 0)
        m_Columns.SetHeaderCheckState(!m_Columns.GetHeaderCheckState());
}

void CZUVIGridCtrl::OnHeaderColumnClick(int nColumn)
{
    // The answer is not used, so the owner cannot stop anything here.
    NotifyOwner(RUVO_GRID_COLUMN_CLICK, WPARAM(GetDlgCtrlID()), LPARAM(nColumn));
}

void CZUVIGridCtrl::OnColumnButtonClick(int nColumn, const CRect& rectButton)
{
    NotifyOwner(RUVO_GRID_COLUMN_BTN_CLICK, WPARAM(GetDlgCtrlID()), LPARAM(nColumn));
    // The owner hears of the click first, and the menu opens whatever it answers.
    OpenColumnFilterMenu(nColumn, rectButton);
}
