/*
 * Runs the in-place edit of the current cell from the key, character or click that opens it to the
 * report of its end. The starting methods record a begin reason, and EditItem closes any open
 * edit, lets the row open its own and captures the mouse. From then on PreTranslateInplaceEdit
 * shares out keys and mouse messages between grid, item and editor. Keys, presses outside and lost
 * focus end the edit through EndEditItem, which can refuse. The edited row is found through the
 * current selection, so that must not move before the edit has ended.
 */
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

namespace grid_ctrl_edit
{
// Modes for DoSetInplaceEditSel; a value it does not know, such as 0, leaves the selection as it
// is.
constexpr int kSelectAll = 4;
constexpr int kCaretAtStart = 1;
constexpr int kCaretAtEnd = 2;
// A begin reason with either bit selects the whole text. OnInplaceEditKeyDown passes 0x80000 after
// taking an option from a dropped list.
constexpr DWORD kSelectAllReasons = 0x10 | 0x80000;
// A browse edit that reveals a password keeps its editor when the user presses outside it.
constexpr int kBrowsePasswordReveal = 6;

bool IsMouseMessage(UINT message)
{
    // The client range includes the wheel messages, whose coordinates HasScreenPoint treats apart.
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool IsNonClientMessage(UINT message)
{
    return message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK;
}

// A second press soon after the first arrives as a double click: it is a press all the same.
bool IsPress(UINT message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDBLCLK:
        return true;
    // Moves, releases and the wheel are no presses, so they never end an edit in
    // RouteInplaceEditMouse.
    default:
        return false;
    }
}

// Wheel messages carry screen coordinates like the non-client ones.
bool HasScreenPoint(UINT message)
{
    return IsNonClientMessage(message) || message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL;
}

// GetKeyState sets the high bit of its result for a key that is down, which makes the value
// negative. The bits are the begin flags, though the Tab key adds them to an end reason.
DWORD ModifierBits()
{
    DWORD dwBits = 0;
    if (::GetKeyState(VK_SHIFT) < 0)
        dwBits |= CZUVIGridCtrl::kBeginShift;
    if (::GetKeyState(VK_CONTROL) < 0)
        dwBits |= CZUVIGridCtrl::kBeginCtrl;
    return dwBits;
}

CPoint PointOf(LPARAM lParam)
{
    // The casts to short keep the sign. A low word of 0xFFFB means x = -5 and would read as 65531
    // without them; such points occur left of the window while the mouse is captured and on
    // screens left of the main one.
    return CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
}
}  // namespace grid_ctrl_edit

using namespace grid_ctrl_edit;

// --- starting and ending -----------------------------------------------------------------------------

CZUVIGridRow* CZUVIGridCtrl::GetEditedRow() const
{
    // Only the current row is looked at. If the selection moved away from a row with an open
    // editor, the methods here would behave as if no edit were running.
    CZUVIGridRow* pRow = GetCurSelRow();
    return pRow != nullptr && pRow->IsInPlaceEditing() ? pRow : nullptr;
}

// Ends any open edit, storing its value, and then lets the row open its own; if the old edit
// refuses to end, the new one does not start. Callers set m_dwBeginEditReason beforehand because
// OnBeginInplaceEdit copies it into its notification.
BOOL CZUVIGridCtrl::EditItem(CZUVIGridRow* pRow, LPPOINT lptClick)
{
    m_dwEndEditReason = 0;
    if (!EndEditItem(TRUE) || pRow == nullptr)
        return FALSE;
    // Only group rows are checked here; what other rows allow is decided by their OnEdit.
    if (pRow->IsGroup() && !pRow->IsEnabled())
        return FALSE;
    if (!pRow->OnEdit(lptClick))
        return FALSE;
    InvalidateRect(pRow->GetRect());
    UpdateWindow();
    // Every mouse message reaches the grid first while the editor is open; a row that opened no
    // editor would only lose the user's clicks to it.
    if (pRow->IsInPlaceEditing())
        SetCapture();
    // TRUE says that the row accepted the edit, not that an editor is open; IsInPlaceEditing
    // answers that.
    return TRUE;
}

void CZUVIGridCtrl::ReopenEdit(CZUVIGridItem* pItem)
{
    // No click started this edit, so the top left corner of the cell serves as the click point.
    // The item must not be null.
    CPoint point = pItem->GetRect().TopLeft();
    m_dwBeginEditReason = kBeginSetValue;
    if (EditItem(pItem->GetParentRow(), &point))
        SetEditSelectionFor(kBeginSetValue);
}

// Ends the open edit, storing the value if bUpdateData is set and dropping it otherwise. TRUE
// means that no edit is open any more, also when there was none; FALSE means that validation, the
// update or OnEndEdit refused, and the caller has to deal with an edit that did not end.
BOOL CZUVIGridCtrl::EndEditItem(BOOL bUpdateData)
{
    CZUVIGridRow* pRow = GetEditedRow();
    if (pRow == nullptr)
        return TRUE;
    // Remembered because the flag is lowered only for the length of this call; both ways out after
    // OnEndEdit put it back.
    const BOOL bAccepted = m_bEditAccepted;
    if (!bUpdateData)
    {
        // While a discarded edit closes, the flag is down, and code that runs inside OnEndEdit can
        // tell from it that the value does not count.
        m_bEditAccepted = FALSE;
    }
    else if (!ValidateItemData(pRow) || !pRow->OnUpdateValue())
    {
        // Validation comes first, and OnUpdateValue is not called if it fails. The end reason is
        // cleared because this end did not happen, and a later one must not report it.
        pRow->OnInplaceEditCancel();
        m_dwEndEditReason = 0;
        return FALSE;
    }
    if (!pRow->OnEndEdit())
    {
        m_bEditAccepted = bAccepted;
        m_dwEndEditReason = 0;
        return FALSE;
    }
    m_bEditAccepted = bAccepted;
    // Undoes the SetCapture of EditItem, but only if the grid still holds the mouse: a drop-down
    // list or popup may have taken it since.
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    InvalidateRect(pRow->GetRect());
    UpdateWindow();
    return TRUE;
}

BOOL CZUVIGridCtrl::OnEditClear(int, int, CZUVIGridItem* pItem)
{
    // The outcome is that of the change to VT_BSTR; the row and column arguments play no part.
    return pItem != nullptr && pItem->ChangeType(VT_BSTR);
}

void CZUVIGridCtrl::OnClickButton(CPoint point)
{
    CZUVIGridRow* pRow = GetCurSelRow();
    CZUVIGridItem* pItem = GetCurSelItem();
    // What was typed is stored before the button acts, so the button works on the current value.
    // If the row refuses the value, the click does nothing.
    if (pRow != nullptr && pItem != nullptr && pRow->OnUpdateValue())
        pItem->DoClickButton(point);
}

// --- notifications -----------------------------------------------------------------------------------

void CZUVIGridCtrl::OnBeginInplaceEdit(CZUVIGridItem* pItem)
{
    if (pItem == nullptr)
        return;
    const CZUVIGridRow* pRow = pItem->GetParentRow();
    // One record in the grid is reused for every begin notification, so its contents hold only
    // until the next edit begins.
    m_EditInfo.pItem = pItem;
    m_EditInfo.nRow = pRow != nullptr ? pRow->GetRowId() : -1;
    m_EditInfo.nCol = pItem->GetColumnId();
    // The owner learns from lParam what opened the editor; the end notification carries the end
    // reason in the same field.
    m_EditInfo.lParam = LPARAM(m_dwBeginEditReason);
    NotifyOwner(RUVO_GRID_ITEM_BEGININPLACEEDIT, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&m_EditInfo));
}

// The end is reported after the editor is gone, from the message queue, so that the owner may start
// another edit. Each finished edit keeps its own record, and its item stays alive, until the report
// was sent: the owner reads the record while it handles the message, as with every other notification.
void CZUVIGridCtrl::OnEndInplaceEdit(CZUVIGridItem* pItem)
{
    // Without a window there is no queue to post to and no owner message to send.
    if (pItem == nullptr || GetSafeHwnd() == nullptr)
        return;
    PendingEndEdit pending;
    pending.pItem = pItem;
    // The row is kept beside the record so that ForgetEditedRow can find the entries of a row that
    // goes away.
    pending.pRow = pItem->GetParentRow();
    pending.info.pItem = pItem;
    pending.info.nRow = pending.pRow != nullptr ? pending.pRow->GetRowId() : -1;
    pending.info.nCol = pItem->GetColumnId();
    pending.info.lParam = LPARAM(m_dwEndEditReason);
    // Both reasons belong to the edit that just ended. They are cleared after the copy, so the
    // next edit does not inherit them.
    m_dwBeginEditReason = 0;
    m_dwEndEditReason = 0;
    // This reference is given back exactly once, either by OnDeliverEndEdit after the report or by
    // ForgetEditedRow.
    pItem->InternalAddRef();
    m_pendingEndEdits.push_back(pending);
    // One message is posted for each record and each message delivers one, so two edits that end
    // before the queue is read are reported separately and in order.
    PostMessage(kDeliverEndEditMessage);
}

LRESULT CZUVIGridCtrl::OnDeliverEndEdit(WPARAM, LPARAM)
{
    if (m_pendingEndEdits.empty())
        return 0;
    // Copied and taken off the list before the owner is called: its handler may finish another
    // edit, which adds to this same list.
    PendingEndEdit pending = m_pendingEndEdits.front();
    m_pendingEndEdits.pop_front();
    // If the row has gone in the meantime, the report is still sent, with a null item but with the
    // row and column numbers noted when the edit ended.
    NotifyOwner(RUVO_GRID_ITEM_ENDINPLACEEDIT, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&pending.info));
    if (pending.pItem != nullptr)
        pending.pItem->InternalRelease();
    return 0;
}

// To be called while the row still exists and, if it is being edited, while it is still the
// current one; otherwise the test at the end does not recognise it and the mouse stays captured.
void CZUVIGridCtrl::ForgetEditedRow(const CZUVIGridRow* pRow)
{
    // The item outlives its row only as far as the record: the owner gets no pointer into a row
    // that is gone.
    for (PendingEndEdit& pending : m_pendingEndEdits)
    {
        if (pending.pRow != pRow || pending.pItem == nullptr)
            continue;
        // The pointer is set to null together with the release, so that OnDeliverEndEdit does not
        // release the item a second time.
        pending.pItem->InternalRelease();
        pending.pItem = nullptr;
        pending.info.pItem = nullptr;
    }
    if (pRow == GetEditedRow() && GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
}

// --- edit starts -------------------------------------------------------------------------------------

void CZUVIGridCtrl::SetEditSelectionFor(DWORD dwReason)
{
    DoSetInplaceEditSel(OnInplaceEditSelMode(GetCurSelItem(), dwReason));
}

// Handles F2, and treats any other key as F4. The result tells the caller whether the key is used
// up.
BOOL CZUVIGridCtrl::StartEditByKey(UINT nChar)
{
    CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow == nullptr || !pRow->IsEnabledLook())
        return FALSE;
    // Scrolled first, so that the editor opens on a row that is in view.
    MakeRowVisible(pRow);
    if (nChar == VK_F2)
    {
        m_dwBeginEditReason = kBeginF2;
        if (EditItem(pRow))
            SetEditSelectionFor(kBeginF2);
        // The key goes on to the default procedure.
        return FALSE;
    }
    m_dwBeginEditReason = kBeginF4;
    // F4 counts as used even if the row does not open for editing.
    if (!EditItem(pRow))
        return TRUE;
    CZUVIGridItem* pItem = GetCurSelItem();
    // A key has no click position, so (-1, -1) is passed in its place.
    if (pItem != nullptr && pItem->HasButton())
        pItem->DoClickButton(CPoint(-1, -1));
    SetEditSelectionFor(kBeginF4 | kBeginDropDown);
    return TRUE;
}

void CZUVIGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZUVIWnd::OnChar(nChar, nRepCnt, nFlags);
    StartEditByChar(nChar);
}

void CZUVIGridCtrl::StartEditByChar(UINT nChar)
{
    // This gate and those below run before anything changes, so a character that may not start an
    // edit neither scrolls the grid nor touches the begin reason.
    if (IsMouseModeActive() || !CanBeginInplaceEditOnChar(nChar))
        return;
    CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow == nullptr || !pRow->IsEnabledLook())
        return;
    // Space on a row with a check box belongs to the box, unless the cell is a check item itself.
    if (nChar == VK_SPACE && pRow->HasCheckBox() && DYNAMIC_DOWNCAST(CZUVIGridCheckItem, GetCurSelItem()) == nullptr)
        return;
    if (::GetKeyState(VK_CONTROL) < 0)
        return;
    MakeRowVisible(pRow);
    m_dwBeginEditReason = kBeginChar;
    if (!EditItem(pRow))
        return;
    // The selection has to be set before the character is pushed, because typed text replaces what
    // is selected.
    SetEditSelectionFor(kBeginChar);
    pRow->PushChar(nChar);
}

BOOL CZUVIGridCtrl::StartEditByDropDownKey(const MSG* pMsg)
{
    // WM_SYSKEYDOWN is how a key arrives with Alt held, so this is Alt+Down or Alt+Right. With an
    // edit already open the key is left alone.
    if (pMsg->message != WM_SYSKEYDOWN || (pMsg->wParam != VK_DOWN && pMsg->wParam != VK_RIGHT) ||
        IsMouseModeActive() || GetEditedRow() != nullptr)
        return FALSE;
    CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow == nullptr || !pRow->IsEnabledLook())
        return FALSE;
    const DWORD dwReason = kBeginDropDown | (pMsg->wParam == VK_DOWN ? 0x200 : 0x80);
    m_dwBeginEditReason = dwReason;
    CZUVIGridItem* pItem = GetCurSelItem();
    // Unlike F4, this opens only items flagged as drop-down, and the flag is tested before
    // EditItem so that other cells do not open an editor.
    if (pItem != nullptr && (pItem->GetFlags() & CZUVIGridItem::kFlagDropDown) != 0 && EditItem(pRow))
    {
        pItem->DoClickButton(CPoint(-1, -1));
        SetEditSelectionFor(dwReason);
    }
    // The key is used up whether or not a list opened.
    return TRUE;
}

// Opens the editor if the cell allows it and then passes the click on, to the cell's button if it
// was hit and to its value otherwise. The second step happens even if no editor opened, so buttons
// work in a grid that is not editable.
void CZUVIGridCtrl::StartEditByClick(CPoint point, BOOL bPressedElsewhere)
{
    CZUVIGridRow* pRow = GetCurSelRow();
    CZUVIGridItem* pItem = GetCurSelItem();
    if (pRow == nullptr || pItem == nullptr)
        return;
    // A cell that cannot be typed into still opens for its choices.
    const BOOL bOpens =
        pItem->IsAllowEdit() || (pItem->GetFlags() & CZUVIGridItem::kFlagDropDown) != 0 || pItem->GetOptionCount() > 0;
    // With bPressedElsewhere set, one click opens the editor only if editing on click is enabled;
    // without it that setting is not asked.
    if (IsEditable() && bOpens && (!bPressedElsewhere || IsEditOnClickEnabled()))
    {
        m_dwBeginEditReason = kBeginClick;
        if (EditItem(pRow, &point))
            SetEditSelectionFor(kBeginClick);
    }
    if (pItem->HasButton() && pItem->GetButtonRect().PtInRect(point))
    {
        // The list that drops down takes the mouse.
        if (pRow->IsInPlaceEditing() && ::GetCapture() == GetSafeHwnd())
            ::ReleaseCapture();
        pItem->DoClickButton(point);
        return;
    }
    pItem->OnClickValue(WM_LBUTTONDOWN, point);
}

void CZUVIGridCtrl::StartEditByDblClick(CZUVIGridRow* pRow)
{
    m_dwBeginEditReason = kBeginDblClick;
    // Neither a click point nor a selection mode is given, so the row and its editor keep their
    // own defaults.
    EditItem(pRow);
}

// --- keys --------------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::PreTranslateInplaceEdit(MSG* pMsg)
{
    // Sees messages before they are dispatched; TRUE means that the message is dealt with and must
    // go no further. Without an open edit everything passes through untouched.
    CZUVIGridRow* pRow = GetEditedRow();
    if (pRow == nullptr || !pRow->IsEnabledLook())
        return FALSE;
    if (pMsg->message == WM_KEYDOWN)
        return OnInplaceEditKeyDown(pRow, pMsg);
    if (IsMouseMessage(pMsg->message))
        return RouteInplaceEditMouse(pRow, pMsg);
    return FALSE;
}

BOOL CZUVIGridCtrl::CanEndInplaceEditOnChar(UINT nChar) const
{
    switch (nChar)
    {
    case VK_RETURN:
        // With Shift or Ctrl held, Return does not end the edit and goes on as input, for instance
        // for a line break.
        return ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0;
    case VK_ESCAPE:
    case VK_F4:
        return TRUE;
    // Keys refused here skip the switch in OnInplaceEditKeyDown and go straight to the editor or
    // the item.
    default:
        return FALSE;
    }
}

void CZUVIGridCtrl::EndEditByKey(DWORD dwReason, BOOL bUpdateData)
{
    // Set before the call because the end record copies it while the edit closes; EndEditItem
    // clears it again if the end is refused.
    m_dwEndEditReason = dwReason;
    if (EndEditItem(bUpdateData))
    {
        SetFocus();
        return;
    }
    ::MessageBeep(UINT(-1));
    // The end was refused, so the user is sent back to the editor, provided that it still exists.
    CZUVIGridItem* pItem = GetCurSelItem();
    if (pItem != nullptr && pItem->GetInPlaceWnd() != nullptr)
        pItem->GetInPlaceWnd()->SetFocus();
}

BOOL CZUVIGridCtrl::OnInplaceEditKeyDown(CZUVIGridRow* pRow, MSG* pMsg)
{
    const UINT nChar = UINT(pMsg->wParam);
    CZUVIGridItem* pItem = GetCurSelItem();
    CComboBox* pCombo = pItem != nullptr ? pItem->GetComboWnd() : nullptr;
    // An open list changes what Return, F4 and the up and down arrows do, so this is settled
    // before the switch.
    const BOOL bDropped = pCombo != nullptr && pCombo->GetDroppedState();
    if (CanEndInplaceEditOnChar(nChar))
    {
        switch (nChar)
        {
        case VK_TAB:
            EndEditByKey(kEndTab | ModifierBits(), TRUE);
            return TRUE;
        case VK_RETURN:
            if (bDropped)
            {
                // The highlighted option is taken and the edit goes on.
                pRow->OnSelectCombo();
                // 0x80000 is among the select-all reasons, so the text of the chosen option ends
                // up fully selected. The item cannot be null here, because a dropped list was
                // found through it.
                DoSetInplaceEditSel(OnInplaceEditSelMode(pItem, 0x80000));
                if (pItem->GetInPlaceWnd() != nullptr)
                    pItem->GetInPlaceWnd()->SetFocus();
                return TRUE;
            }
            EndEditByKey(kEndEnter, TRUE);
            return TRUE;
        case VK_ESCAPE:
            // The only key that ends the edit without storing the value.
            EndEditByKey(kEndEscape, FALSE);
            return TRUE;
        case VK_HOME:
            EndEditByKey(kEndHome, TRUE);
            return TRUE;
        case VK_END:
            EndEditByKey(kEndEnd, TRUE);
            return TRUE;
        case VK_LEFT:
            EndEditByKey(kEndLeft, TRUE);
            return TRUE;
        case VK_RIGHT:
            EndEditByKey(kEndRight, TRUE);
            return TRUE;
        case VK_UP:
        case VK_DOWN:
            // In an open list these keys move the highlight, so they go on as input instead of
            // ending the edit.
            if (bDropped)
                break;
            EndEditByKey(nChar == VK_UP ? kEndUp : kEndDown, TRUE);
            return TRUE;
        case VK_F4:
            // Passed on so that the combo box itself closes its list.
            if (bDropped)
                return FALSE;
            if (pItem != nullptr && pItem->HasButton())
                pItem->DoClickButton(CPoint(-1, -1));
            return TRUE;
        default:
            break;
        }
    }
    // Direct input leaves the key to the editor, but for the editing shortcuts, which the grid does
    // on the editor at once; otherwise the item interprets the key.
    if (pRow->IsDirectInput())
        return ProcessEditClipboardKey(nChar);
    // The item has interpreted the key by now; TRUE keeps the editor from handling it a second
    // time.
    pRow->PushChar(nChar);
    return TRUE;
}

BOOL CZUVIGridCtrl::ProcessEditClipboardKey(UINT nChar)
{
    CZUVIGridItem* pItem = GetCurSelItem();
    CWnd* pEditor = pItem != nullptr ? pItem->GetInPlaceWnd() : nullptr;
    if (pEditor == nullptr)
        return FALSE;
    // While the key handler replays a key with a modifier held for the editor, that modifier's
    // shortcuts stay the editor's own.
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_RMENU) >= 0;
    // Right Alt is left out of the Ctrl test because AltGr also reports Ctrl as down, and typing a
    // character with it must not set off a shortcut.
    const BOOL bCtrlShortcut = nChar == VK_INSERT || nChar == 'A' || nChar == 'C' || nChar == 'V' || nChar == 'X' ||
                               nChar == 'Y' || nChar == 'Z';
    if (bCtrl && m_bIgnoreCtrlBtn && bCtrlShortcut)
        return FALSE;
    // Shift+Insert and Shift+Delete are the older keys for paste and cut, hence the same exception
    // for Shift.
    if (::GetKeyState(VK_SHIFT) < 0 && m_bIgnoreShiftBtn && (nChar == VK_INSERT || nChar == VK_DELETE))
        return FALSE;
    BOOL bChanged = FALSE;
    // The third argument says whether the cell may be changed, so that a cell that is read-only or
    // disabled is not altered from the keyboard. Whether the text did change is not used here.
    return ZUVIGlobalUtils.HandleEditShortcutKey(pEditor, nChar, pItem->IsAllowEdit() && pItem->IsEnabled(), bChanged);
}

int CZUVIGridCtrl::OnInplaceEditSelMode(CZUVIGridItem*, DWORD dwBeginReason) const
{
    // A reason of 0x80000 gives kSelectAll; one of 0x200 alone has neither bit and gives 0, which
    // leaves the selection alone.
    return (dwBeginReason & kSelectAllReasons) != 0 ? kSelectAll : 0;
}

void CZUVIGridCtrl::DoSetInplaceEditSel(int nMode)
{
    CZUVIGridItem* pItem = GetCurSelItem();
    // Only editors derived from CEdit have a selection to set; for others, such as a date control,
    // the call does nothing.
    auto* pEdit = pItem != nullptr ? DYNAMIC_DOWNCAST(CEdit, pItem->GetInPlaceWnd()) : nullptr;
    if (pEdit == nullptr)
        return;
    const int nLength = pEdit->GetWindowTextLength();
    switch (nMode)
    {
    case kSelectAll:
        // The edit control takes 0 to -1 as its whole text.
        pEdit->SetSel(0, -1);
        break;
    case kCaretAtStart:
        pEdit->SetSel(0, 0);
        break;
    case kCaretAtEnd:
        pEdit->SetSel(nLength, nLength);
        break;
    default:
        break;
    }
}

// --- mouse -------------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::RouteInplaceEditMouse(CZUVIGridRow* pRow, MSG* pMsg)
{
    // Because the grid holds the capture, messages meant for the editor arrive at the grid. They
    // are offered to the spin buttons, the editor and the cell's button in turn, and a press
    // anywhere else ends the edit.
    CZUVIGridItem* pItem = GetCurSelItem();
    if (pItem == nullptr)
        return FALSE;
    CWnd* pEdit = pItem->GetInPlaceWnd();
    // Only what reaches the grid (it holds the capture) or the editor is routed: the combo's list
    // and the colour popup handle their own clicks.
    const HWND hWndTarget = pMsg->hwnd;
    // Windows inside the editor count as the editor.
    const bool bToEditor =
        pEdit != nullptr && (hWndTarget == pEdit->GetSafeHwnd() || pEdit->IsChild(CWnd::FromHandle(hWndTarget)));
    if (hWndTarget != GetSafeHwnd() && !bToEditor)
        return FALSE;

    const UINT message = pMsg->message;
    // Points come in screen coordinates, in those of the editor or in those of the grid. All are
    // brought to the grid's client coordinates here, the common ground for the tests that follow.
    CPoint point = PointOf(pMsg->lParam);
    if (HasScreenPoint(message))
        ScreenToClient(&point);
    else
        ::MapWindowPoints(hWndTarget, GetSafeHwnd(), &point, 1);

    // The spin buttons are tried before the editor, since a press on them would otherwise count as
    // one outside it and end the edit.
    if (CSpinButtonCtrl* pSpin = pItem->GetSpinWnd(); pSpin != nullptr && !IsNonClientMessage(message))
    {
        CRect rectSpin;
        pSpin->GetWindowRect(rectSpin);
        ScreenToClient(rectSpin);
        if (rectSpin.PtInRect(point))
        {
            // Sent directly and in the spin control's own coordinates, because the capture keeps
            // the system from delivering the message there.
            CPoint ptSpin = point;
            MapWindowPoints(pSpin, &ptSpin, 1);
            pSpin->SendMessage(message, pMsg->wParam, MAKELPARAM(ptSpin.x, ptSpin.y));
            return TRUE;
        }
    }
    if (pEdit == nullptr)
        return FALSE;
    // Without direct input the item interprets the keys and the editor's own caret would mislead.
    if (!pRow->IsDirectInput())
        ::HideCaret(pEdit->GetSafeHwnd());

    CRect rectEdit;
    pEdit->GetWindowRect(rectEdit);
    ScreenToClient(rectEdit);
    if (rectEdit.PtInRect(point))
    {
        // Used up here, so that the editor never sees the press when it does not take input
        // directly.
        if (message == WM_RBUTTONDOWN && !pRow->IsDirectInput())
            return TRUE;
    }
    else if (IsPress(message))
    {
        // The cell's button lies outside the editor but belongs to the edit, so pressing it must
        // not end it.
        if (pItem->HasButton() && pItem->GetButtonRect().PtInRect(point))
        {
            pItem->DoClickButton(point);
            return TRUE;
        }
        auto* pBrowseEdit = DYNAMIC_DOWNCAST(CZUVIEdit, pEdit);
        if (pBrowseEdit == nullptr || pBrowseEdit->GetBrowseMode() != kBrowsePasswordReveal)
        {
            // The editor may be destroyed by the end of the edit, so the method returns at once
            // and does not touch pEdit again.
            m_dwEndEditReason = kEndClickOutside;
            // Stored: the press goes on to select or edit where it landed. Refused: it is lost.
            return !EndEditItem(TRUE);
        }
    }
    // From here on the message is passed to the editor, which only makes sense for client
    // messages; the rest take their normal way.
    if (IsNonClientMessage(message))
        return FALSE;
    if (HasScreenPoint(message))
    {
        // Only wheel messages get this far, as non-client ones have just returned. They are sent
        // unchanged because the editor expects screen coordinates in them too.
        pEdit->SendMessage(message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    // Moves and releases outside the editor are sent as well, so a selection drag that leaves it
    // still works. A point 5 pixels left of the editor goes out as x = -5.
    CPoint ptEdit = point;
    MapWindowPoints(pEdit, &ptEdit, 1);
    pEdit->SendMessage(message, pMsg->wParam, MAKELPARAM(ptEdit.x, ptEdit.y));
    return TRUE;
}

// --- focus -------------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::IsInplaceChild(HWND hWnd) const
{
    // True for any window nested in the grid at any depth, not just for the current editor; the
    // grid itself does not count.
    return hWnd != nullptr && hWnd != GetSafeHwnd() && ::IsChild(GetSafeHwnd(), hWnd);
}

// If the value is refused, the focus goes back to the window that lost it, so that the user can
// correct the entry. The handle is tested after the attempt because that window may have been
// destroyed by then.
void CZUVIGridCtrl::EndEditOnFocusLoss(CWnd* pWndRestore)
{
    m_dwEndEditReason = kEndFocusLost;
    if (!EndEditItem(TRUE) && pWndRestore != nullptr && pWndRestore->GetSafeHwnd() != nullptr)
        pWndRestore->SetFocus();
}

void CZUVIGridCtrl::OnEditKillFocus()
{
    CZUVIGridRow* pRow = GetEditedRow();
    CZUVIGridItem* pItem = GetCurSelItem();
    // An editor that is being destroyed reports its focus loss too: it was forgotten already.
    if (pRow == nullptr || !pRow->IsEnabledLook() || pItem == nullptr || pItem->GetInPlaceWnd() == nullptr)
        return;
    // If the focus went to another application this is null, which passes the nested-window test
    // below and can end the edit.
    CWnd* pNewWnd = CWnd::GetFocus();
    // A reason that is already set means that an end is under way. Without this test the focus
    // change it causes could start a second one.
    if (m_dwEndEditReason != 0 && !pRow->IsEditValid())
        return;
    // Focus that moves to another window inside the grid, such as a part of the editor, keeps the
    // edit open.
    if (pNewWnd != nullptr && IsInplaceChild(pNewWnd->GetSafeHwnd()))
        return;
    // The item may keep its edit while the focus is in a popup of its own.
    if (!pRow->OnEditItem() || !pItem->OnKillFocus(pNewWnd))
        return;
    EndEditOnFocusLoss(pItem->GetInPlaceWnd());
}

// The same decision as for the edit control, made for the combo window, but without asking the
// item's OnKillFocus.
void CZUVIGridCtrl::OnComboKillFocus()
{
    CZUVIGridRow* pRow = GetEditedRow();
    CZUVIGridItem* pItem = GetCurSelItem();
    if (pRow == nullptr || !pRow->IsEnabledLook() || pItem == nullptr || pItem->GetComboWnd() == nullptr)
        return;
    CWnd* pNewWnd = CWnd::GetFocus();
    if (m_dwEndEditReason != 0 && !pRow->IsEditValid())
        return;
    if (pNewWnd != nullptr && IsInplaceChild(pNewWnd->GetSafeHwnd()))
        return;
    if (!pRow->OnEditItem())
        return;
    EndEditOnFocusLoss(pItem->GetComboWnd());
}

void CZUVIGridCtrl::OnDateTimeKillFocus()
{
    CZUVIGridItem* pItem = GetEditedRow() != nullptr ? GetCurSelItem() : nullptr;
    auto* pDateTime = pItem != nullptr ? DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, pItem->GetInPlaceWnd()) : nullptr;
    // An open calendar holds the focus itself, and ending the edit would take the control away
    // from under it.
    if (pDateTime == nullptr || pDateTime->GetCalendar() != nullptr)
        return;
    // Focus that goes up to the grid (or another ancestor inside the window) keeps the edit.
    CWnd* pNewWnd = CWnd::GetFocus();
    // IsChild is asked whether the control lies inside the window with the new focus. A window
    // without a parent is left out, so focus on a top-level frame does end the edit.
    if (pNewWnd != nullptr && pNewWnd->GetParent() != nullptr &&
        ::IsChild(pNewWnd->GetSafeHwnd(), pDateTime->GetSafeHwnd()))
        return;
    EndEditOnFocusLoss(pDateTime);
}

// --- editor colours ----------------------------------------------------------------------------------

HBRUSH CZUVIGridCtrl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class runs first, so its colours and brush stand unless the item sets its own.
    const HBRUSH hbrDefault = CZUVIWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    CZUVIGridItem* pItem = GetCurSelItem();
    // Other child windows of the grid keep the default colours; only the current item's editor is
    // coloured by the item.
    if (pItem == nullptr || pWnd == nullptr || pItem->GetInPlaceWnd() == nullptr ||
        pItem->GetInPlaceWnd()->GetSafeHwnd() != pWnd->GetSafeHwnd())
        return hbrDefault;
    const HBRUSH hbrItem = pItem->OnCtlColor(pDC, nCtlColor);
    return hbrItem != nullptr ? hbrItem : hbrDefault;
}

// --- combo box ---------------------------------------------------------------------------------------

void CZUVIGridCtrl::OnComboSelEndOk()
{
    // A late notification from a combo box whose edit has already ended finds no edited row and is
    // ignored.
    if (CZUVIGridRow* pRow = GetEditedRow())
        pRow->OnSelectCombo();
}

void CZUVIGridCtrl::OnComboCloseUp()
{
    if (CZUVIGridRow* pRow = GetEditedRow())
        pRow->OnCloseCombo();
}

// --- colour items ------------------------------------------------------------------------------------

void CZUVIGridCtrl::CloseColorPopup()
{
    // Closes the popup of the current colour item. The mouse is captured again only if no window
    // holds it, so one that took it in the meantime keeps it.
    auto* pColorItem = DYNAMIC_DOWNCAST(CZUVIGridColorItem, GetCurSelItem());
    if (pColorItem == nullptr)
        return;
    pColorItem->OnClosePopup();
    // The popup had taken the mouse; the edit goes on with the grid holding it again.
    if (GetEditedRow() != nullptr && ::GetCapture() == nullptr)
        SetCapture();
}

void CZUVIGridCtrl::UpdateColor(COLORREF color)
{
    auto* pColorItem = DYNAMIC_DOWNCAST(CZUVIGridColorItem, GetCurSelItem());
    if (pColorItem == nullptr)
        return;
    // The colours are compared after SetColor, by what the item really holds: a colour that it did
    // not take over, or that it already had, causes no change notification.
    const COLORREF colorOld = pColorItem->GetColor();
    pColorItem->SetColor(color);
    if (pColorItem->GetColor() != colorOld)
    {
        if (CZUVIGridRow* pRow = pColorItem->GetParentRow())
            pRow->OnItemChanged(pColorItem, pRow->GetRowId(), pColorItem->GetColumnId());
        pColorItem->RefreshLabel();
    }
    // An open editor is brought up to date even if the colour stayed the same, as its text may
    // differ from the item's value.
    if (pColorItem->GetInPlaceWnd() != nullptr)
        pColorItem->OnUpdateValue();
}
