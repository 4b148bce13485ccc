/*
 * Opens, feeds and closes the in-place editor of a cell. OnEdit creates the edit window first,
 * then the combo box, which is placed by the editor's position, and the spin control, which takes
 * the editor as its buddy. These windows live in a state record that InPlace makes on demand and
 * DestroyInPlaceWindows takes away. A choice from the list or a double-click puts its text into
 * the editor, and OnUpdateValue reads it back, converts it with TextToVar and marks the item as
 * changed. OnEndEdit clears the flags, lets the windows go and then tells the grid.
 */
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVIMaskEdit.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

#include <optional>

namespace grid_item_edit
{
// Pan with gutter and inertia only: a finger on the editor selects text instead of scrolling.
constexpr DWORD kEditorPanFlags = 0x18;
// The combo box's list starts a few pixels left of the editor, under the cell's edge.
constexpr int kComboLeftOffset = 4;
// There is no WS_VISIBLE: the closed box is never meant to be seen, only the list that
// OnClickButton drops. Typing happens in the editor, so the box itself takes no text.
constexpr DWORD kComboStyle = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST;
// A themed list draws its entries itself.
constexpr DWORD kThemedComboStyle = kComboStyle | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// UDS_SETBUDDYINT makes the spin write its position into the editor, and UDS_NOTHOUSANDS keeps
// separators out of that text, so 1000 arrives as "1000".
constexpr DWORD kSpinStyle = WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
// Wrapping needs both bits, so it is tested against the whole mask; 0x200 alone gives a multi-line
// editor that scrolls sideways.
constexpr DWORD kWordWrap = 0x200 | 0x400;
constexpr DWORD kMultiLineEditor = 0x200;

// The value types that a typed character replaces: numbers and text.
bool IsTypedValue(VARTYPE vt)
{
    // The ranges follow the numeric order of the VARTYPE constants: VT_I2 to VT_R8 covers 2 to 5,
    // and VT_UI1 to VT_UINT covers 17 to 23. Empty values, currency, dates and booleans fall
    // outside them.
    return (vt >= VT_I2 && vt <= VT_R8) || vt == VT_BSTR || (vt >= VT_UI1 && vt <= VT_UINT);
}
}  // namespace grid_item_edit

using namespace grid_item_edit;

// --- storing the edited text -------------------------------------------------------------------------

CString CZUVIGridItem::GetEditedText() const
{
    // Stays empty when there is no editor window, which looks the same as an emptied editor;
    // callers that must tell them apart test GetInPlaceWnd first.
    CString strText;
    if (GetInPlaceWnd() != nullptr && GetInPlaceWnd()->GetSafeHwnd() != nullptr)
        GetInPlaceWnd()->GetWindowText(strText);
    return strText;
}

// FALSE means one thing only: TextToVar refused the text. No editor, unchanged text and an item
// that may not be updated all return TRUE.
BOOL CZUVIGridItem::OnUpdateValue()
{
    if (GetInPlaceWnd() == nullptr)
        return TRUE;
    const CString strText = GetEditedText();
    // Comparing with the displayed text keeps an untouched editor from rewriting the value: 1.239
    // shown as "1.24" would otherwise be stored as 1.24.
    if (strText == FormatItem())
        return TRUE;
    // A merged block keeps its value in its main item, so the text is stored there, and that item
    // is marked as changed.
    CZUVIGridItem* pTarget = IsMerged() ? GetMergedMainItem() : this;
    if (pTarget == nullptr)
        pTarget = this;
    if (!pTarget->CanUpdateData())
        return TRUE;
    if (!pTarget->TextToVar(strText))
        return FALSE;
    pTarget->SetItemChanged();
    return TRUE;
}

// With an editor open the text goes through it, so that the window and the value agree, and
// OnUpdateValue does the storing. Without one the same tests are made here on this item itself.
void CZUVIGridItem::SetEditorTextAndStore(const CString& strText)
{
    if (GetInPlaceWnd() != nullptr)
    {
        GetInPlaceWnd()->SetWindowText(strText);
        OnUpdateValue();
        return;
    }
    if (strText != FormatItem() && CanUpdateData() && TextToVar(strText))
        SetItemChanged();
}

// --- opening -----------------------------------------------------------------------------------------

BOOL CZUVIGridItem::OnEdit(LPPOINT)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // An item that cannot be typed into still opens for its choices, read-only.
    const BOOL bChoices = (m_dwFlags & kFlagDropDown) != 0 || GetOptionCount() > 0;
    if ((!m_bAllowEdit && !bChoices) || pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr)
        return FALSE;
    const BOOL bTyped = (pGrid->GetBeginEditReason() & CZUVIGridCtrl::kBeginChar) == CZUVIGridCtrl::kBeginChar;
    // A typed character does not open a read-only cell, but a click still does. With choices it
    // opens all the same, because PushChar then uses the character to find an option.
    if (m_bReadOnly && bTyped && !bChoices)
        return FALSE;
    // The grid is told of the start either here, before any window exists, or at the end of this
    // method once the editor is up, depending on AllowInPlaceEdit.
    if (pGrid->AllowInPlaceEdit())
        OnBeginInplaceEdit();

    CRect rectEdit;
    CRect rectSpin;
    if (HasButton())
        AdjustButtonRect();
    AdjustInPlaceEditRect(rectEdit, rectSpin);

    BOOL bDefaultFormat = FALSE;
    InPlace().pWndInPlace.Take(CreateInPlaceEdit(rectEdit, bDefaultFormat));
    pGrid->SpareHookV(this, GetInPlaceWnd());
    if (GetInPlaceWnd() == nullptr)
        return FALSE;

    CZUVIGestureConfig gestures;
    gestures.SetPanOptions(TRUE, kEditorPanFlags);
    ZUVIGestureManager.SetWindowGestureConfig(GetInPlaceWnd()->GetSafeHwnd(), gestures);
    // CreateInPlaceEdit sets this flag when it wants the cell's formatted text; if the flag stays
    // FALSE, the window keeps the text it already has.
    if (bDefaultFormat)
        GetInPlaceWnd()->SetWindowText(FormatItem());
    if ((m_dwFlags & kFlagDropDown) != 0)
        AttachOptionsToCombo();
    if ((m_dwFlags & kFlagSpin) != 0)
        InPlace().pWndSpin.Take(CreateSpinControl(rectSpin));

    SetEditFont();
    GetInPlaceWnd()->SetFocus();
    // Must follow SetFocus: an edit control makes its caret when it gets the focus, so before that
    // there is nothing to hide.
    if (!m_bAllowEdit)
        ::HideCaret(GetInPlaceWnd()->GetSafeHwnd());
    InPlace().bInPlaceEdit = TRUE;
    if (!pGrid->AllowInPlaceEdit())
        OnBeginInplaceEdit();
    return TRUE;
}

void CZUVIGridItem::AttachOptionsToCombo()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    CRect rectCombo = IsMerged() ? GetMergedRect() : GetRect();
    CRect rectEdit;
    GetInPlaceWnd()->GetWindowRect(rectEdit);
    pGrid->ScreenToClient(rectEdit);
    // The editor's window rectangle was converted to grid coordinates above, so an editor starting
    // at 54 puts the combo box at 50. The right and bottom edges stay those of the cell or merged
    // block.
    rectCombo.left = rectEdit.left - kComboLeftOffset;
    InPlace().pWndCombo.Take(CreateCombo(pGrid, rectCombo));
    if (GetComboWnd() == nullptr)
        return;
    SetComboFont();
    PlaceCombo(rectCombo);
    if (IsBoolean())
    {
        AddOption(pGrid->GetBooleanTrueText(), 1);
        AddOption(pGrid->GetBooleanFalseText(), 0);
    }
    for (int i = 0; i < GetOptionCount(); ++i)
        OnAddComboItem(GetComboWnd(), GetOption(i), GetOptionData(i));
}

// The closed box stays hidden above the cell so that the list drops down right under it.
void CZUVIGridItem::PlaceCombo(const CRect& rectCombo)
{
    CRect rectClosed;
    GetComboWnd()->GetWindowRect(rectClosed);
    // With a cell bottom of 40 and a closed box 24 high the top is 17, so the box ends at 41 and
    // the list opens from there.
    const int nTop = rectCombo.bottom + 1 - rectClosed.Height();
    GetComboWnd()->SetWindowPos(nullptr, rectCombo.left, nTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIGridItem::OnAddComboItem(CComboBox* pCombo, LPCTSTR lpszOption, DWORD_PTR dwData)
{
    const int nIndex = pCombo->AddString(lpszOption);
    // A negative index means that the string was not added. Data of 0 needs no call, since a new
    // entry starts with 0.
    if (nIndex >= 0 && dwData != 0)
        pCombo->SetItemData(nIndex, dwData);
}

CWnd* CZUVIGridItem::CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return nullptr;
    // For an empty cell the grid is asked first and can refuse; OnEdit then gets no window and
    // returns FALSE.
    if (m_varValue.vt == VT_EMPTY && !pGrid->OnEditClear(m_pGridRow->GetRowId(), m_nIdColumn, this))
        return nullptr;

    const CString strMask = GetEditMask();
    const CString strTemplate = GetEditTemplate();
    const CString strValid = GetValidChars();
    CEdit* pEdit = nullptr;
    // One of the three settings is enough to need the masking editor. The mask itself applies only
    // together with its template, while valid characters also work alone.
    if (strMask.IsEmpty() && strTemplate.IsEmpty() && strValid.IsEmpty())
    {
        pEdit = NewInPlaceEdit();
    }
    else
    {
        auto* pMaskEdit = new CZUVIMaskEdit;
        if (!strMask.IsEmpty() && !strTemplate.IsEmpty())
            pMaskEdit->SetMask(strMask, strTemplate, L' ');
        if (!strValid.IsEmpty())
            pMaskEdit->SetValidChars(strValid);
        pMaskEdit->m_bGetMaskedCharsOnly = FALSE;
        pMaskEdit->m_bSetMaskedCharsOnly = FALSE;
        pEdit = pMaskEdit;
    }

    DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOVSCROLL;
    // A multi-line edit without ES_AUTOHSCROLL wraps its text at the border, which is wanted for
    // wrapped cells and for merged blocks.
    if ((m_dwFlags & kWordWrap) != kWordWrap && !IsMerged())
        dwStyle |= ES_AUTOHSCROLL;
    if ((m_dwFlags & kMultiLineEditor) != 0)
        dwStyle |= ES_MULTILINE;
    // OnEdit also opens items that only offer choices, so the window has to refuse typing by
    // itself.
    if (!m_bEnabled || !m_bAllowEdit || m_bReadOnly)
        dwStyle |= ES_READONLY;
    const int nAlign = GetColumnAlign();
    if (nAlign == HDF_RIGHT)
        dwStyle |= ES_RIGHT;
    else if (nAlign == HDF_CENTER)
        dwStyle |= ES_CENTER;

    // An editor of a derived item's class may delete itself with a window that cannot be made.
    if (AfxCreateOrEndWindowObject(pEdit, [&](CEdit& edit)
                                   { return edit.Create(dwStyle, rectEdit, pGrid, CZUVIGridCtrl::kInplaceEditId); }) ==
        nullptr)
        return nullptr;
    if (m_bReadOnly)
        pEdit->SetReadOnly(TRUE);
    bDefaultFormat = TRUE;
    return pEdit;
}

// Used only for an item without mask, template or valid characters. It must return a heap object
// that has no window yet, because CreateInPlaceEdit makes the window.
CEdit* CZUVIGridItem::NewInPlaceEdit()
{
    return new CZUVIEdit;
}

CComboBox* CZUVIGridItem::CreateCombo(CWnd* pWndParent, CRect rect)
{
    // The list is at least as wide as the rectangle passed in: from 50 to 120 with a drop-down
    // width of 100 it reaches 150. The height given to a drop-down combo box at creation includes
    // its list, hence the list height here.
    rect.right = std::max(rect.right, rect.left + GetDropDownWidth());
    rect.bottom = rect.top + GetDropDownListHeight();
    CZUVIGridCtrl* pGrid = GetOwnerList();
    const BOOL bThemed = pGrid != nullptr && pGrid->IsVisualManagerStyle();
    auto* pCombo = new CZUVIComboBox;
    if (!pCombo->Create(bThemed ? kThemedComboStyle : kComboStyle, rect, pWndParent, CZUVIGridCtrl::kInplaceComboId))
    {
        delete pCombo;
        return nullptr;
    }
    if (bThemed)
        pCombo->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    return pCombo;
}

// Only keeps the range; a spin control that is already open does not get it, the next
// CreateSpinControl does.
void CZUVIGridItem::SetSpinRange(int nMin, int nMax)
{
    EditSettings& settings = Settings();
    settings.nSpinMin = nMin;
    settings.nSpinMax = nMax;
}

CSpinButtonCtrl* CZUVIGridItem::CreateSpinControl(CRect rectSpin)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return nullptr;
    auto* pSpin = new CZUVISpinButtonCtrl;
    if (!pSpin->Create(kSpinStyle, rectSpin, pGrid, CZUVIGridCtrl::kInplaceEditId))
    {
        delete pSpin;
        return nullptr;
    }
    pSpin->SetBuddy(GetInPlaceWnd());
    pSpin->SetWindowPos(nullptr, rectSpin.left, rectSpin.top, rectSpin.Width(), rectSpin.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    if (pGrid->IsVisualManagerStyle())
        pSpin->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    // A range of 0 to 0 counts as none, and the control then keeps its own default range.
    if (m_pSettings != nullptr && (m_pSettings->nSpinMin != 0 || m_pSettings->nSpinMax != 0))
        pSpin->SetRange(m_pSettings->nSpinMin, m_pSettings->nSpinMax);
    return pSpin;
}

void CZUVIGridItem::SetEditFont()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // The editor borrows the grid's font handle, since WM_SETFONT does not pass on ownership; the
    // font must outlive the editor.
    if (pGrid != nullptr && GetInPlaceWnd() != nullptr)
        GetInPlaceWnd()->SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT));
}

void CZUVIGridItem::SetComboFont()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid != nullptr && GetComboWnd() != nullptr)
        GetComboWnd()->SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT));
}

// --- closing -----------------------------------------------------------------------------------------

BOOL CZUVIGridItem::OnEndEdit()
{
    // Tests the pointer rather than calling InPlace(), which would make a new record just to clear
    // it.
    if (m_pInPlace != nullptr)
    {
        m_pInPlace->bInPlaceEdit = FALSE;
        m_pInPlace->bButtonDroppedDown = FALSE;
    }
    OnDestroyWindow();
    OnEndInplaceEdit();
    return TRUE;
}

void CZUVIGridItem::DestroyInPlaceWindows()
{
    // Forgotten first: their focus loss while going must not look like the user leaving them.
    std::unique_ptr<InPlaceState> pGoing = std::move(m_pInPlace);
    // The move left m_pInPlace null, so a repeated call, or one made while the windows are going,
    // ends here.
    if (pGoing == nullptr)
        return;
    // The window's class, a derived item's choice, decides whether its object goes with it.
    pGoing->pWndCombo.End();
    pGoing->pWndInPlace.End();
    pGoing->pWndSpin.End();
}

// Creates the record at first use, so only cells that have needed one carry it. Code that merely
// looks should test m_pInPlace instead.
CZUVIGridItem::InPlaceState& CZUVIGridItem::InPlace()
{
    if (m_pInPlace == nullptr)
        m_pInPlace = std::make_unique<InPlaceState>();
    return *m_pInPlace;
}

void CZUVIGridItem::OnBeginInplaceEdit()
{
    if (CZUVIGridCtrl* pGrid = GetOwnerList())
        pGrid->OnBeginInplaceEdit(this);
}

void CZUVIGridItem::OnEndInplaceEdit()
{
    if (CZUVIGridCtrl* pGrid = GetOwnerList())
        pGrid->OnEndInplaceEdit(this);
}

void CZUVIGridItem::EndEditAndReleaseCapture()
{
    OnEndEdit();
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // Capture is released only if the grid holds it; otherwise this would take the mouse from
    // another window.
    if (pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr && ::GetCapture() == pGrid->GetSafeHwnd())
        ::ReleaseCapture();
}

// --- buttons and lists -------------------------------------------------------------------------------

int CZUVIGridItem::GetButtonWidth()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    return pGrid != nullptr ? pGrid->GetButtonWidth() : 0;
}

void CZUVIGridItem::SetButtonDroppedDown(BOOL bDropped)
{
    // Leaving early saves a redraw and keeps InPlace() from making a record when nothing changes.
    if (IsButtonDroppedDown() == bDropped)
        return;
    InPlace().bButtonDroppedDown = bDropped;
    Redraw();
}

void CZUVIGridItem::DoClickButton(CPoint point)
{
    // The displayed text is compared before and after, so a click that leaves it the same does not
    // mark the item as changed.
    const CString strBefore = FormatItem();
    CZUVIGridCtrl* pGrid = GetOwnerList();
    std::optional<CWaitCursor> wait;
    if (pGrid != nullptr && pGrid->IsWaitCursor())
        wait.emplace();
    OnClickButton(point);
    if (FormatItem() != strBefore)
        SetItemChanged();
}

void CZUVIGridItem::OnClickButton(CPoint)
{
    if (GetComboWnd() == nullptr || !m_bEnabled || GetInPlaceWnd() == nullptr)
        return;
    SetButtonDroppedDown(TRUE);
    // If the editor's text is not among the entries, the search gives -1, and SetCurSel(-1) clears
    // the selection.
    GetComboWnd()->SetCurSel(GetComboWnd()->FindStringExact(-1, GetEditedText()));
    GetComboWnd()->SetFocus();
    GetComboWnd()->ShowDropDown();
}

void CZUVIGridItem::OnSelectCombo()
{
    if (GetComboWnd() == nullptr || GetInPlaceWnd() == nullptr)
        return;
    const int nSelected = GetComboWnd()->GetCurSel();
    // Closing the list without a choice leaves -1 here, and the editor's text stays as it is.
    if (nSelected < 0)
        return;
    CString strText;
    GetComboWnd()->GetLBText(nSelected, strText);
    GetInPlaceWnd()->SetWindowText(strText);
    OnUpdateValue();
}

void CZUVIGridItem::OnCloseCombo()
{
    SetButtonDroppedDown(FALSE);
    if (GetInPlaceWnd() == nullptr)
        return;
    GetInPlaceWnd()->SetFocus();
    // Selects all the text, so the next typed character replaces it.
    GetInPlaceWnd()->SendMessage(EM_SETSEL, 0, -1);
}

// Passes a mouse message received by the grid on to the editor, or to the spin control if the
// point lies on it. The point arrives in the grid's client coordinates.
BOOL CZUVIGridItem::OnClickValue(UINT uiMsg, CPoint point)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (GetInPlaceWnd() == nullptr || pGrid == nullptr)
        return FALSE;
    CWnd* pTarget = GetInPlaceWnd();
    if (GetSpinWnd() != nullptr)
    {
        CRect rectSpin;
        GetSpinWnd()->GetWindowRect(rectSpin);
        pGrid->ScreenToClient(rectSpin);
        if (rectSpin.PtInRect(point))
            pTarget = GetSpinWnd();
    }
    if (pTarget == GetInPlaceWnd())
    {
        const DWORD dwReason = pGrid->GetBeginEditReason();
        // A nonzero answer means that the click stops here; sent on to the editor, it would move
        // the caret and undo a selection.
        if ((dwReason & CZUVIGridCtrl::kBeginClick) != 0 && pGrid->OnInplaceEditSelMode(this, dwReason) != 0)
            return TRUE;
    }
    CPoint ptTarget = point;
    // A grid point of 130, 45 becomes 30, 5 for a window whose client area starts at 100, 40.
    pGrid->MapWindowPoints(pTarget, &ptTarget, 1);
    pTarget->SendMessage(uiMsg, 0, MAKELPARAM(ptTarget.x, ptTarget.y));
    return TRUE;
}

int CZUVIGridItem::FindNextOption(TCHAR chFirst) const
{
    const int nCount = GetOptionCount();
    if (nCount == 0)
        return -1;
    const CString strCurrent =
        GetInPlaceWnd() != nullptr ? GetEditedText() : const_cast<CZUVIGridItem*>(this)->FormatItem();
    int nCurrent = -1;
    for (int i = 0; i < nCount && nCurrent < 0; ++i)
    {
        if (GetOption(i) == strCurrent)
            nCurrent = i;
    }
    // Starts after the current option and wraps round, ending on the current one itself. With Red,
    // Green, Rose and Red current, "r" tries 1, then finds Rose at 2. If the current text is no
    // option, nCurrent is -1 and the search starts at 0.
    for (int nStep = 1; nStep <= nCount; ++nStep)
    {
        const int nIndex = (nCurrent + nStep + nCount) % nCount;
        const CString strOption = GetOption(nIndex);
        if (!strOption.IsEmpty() && ::towupper(strOption[0]) == ::towupper(chFirst))
            return nIndex;
    }
    return -1;
}

BOOL CZUVIGridItem::OnDblClick(CPoint)
{
    if (GetInPlaceWnd() == nullptr)
        return FALSE;
    // With two or more options a double-click steps to the next one, and from the last back to the
    // first. Text that matches no option changes nothing.
    if (GetOptionCount() > 1 && m_bEnabled)
    {
        const CString strText = GetEditedText();
        for (int i = 0; i < GetOptionCount(); ++i)
        {
            if (GetOption(i) != strText)
                continue;
            SetEditorTextAndStore(GetOption((i + 1) % GetOptionCount()));
            return TRUE;
        }
        return FALSE;
    }
    // Reached with at most one option, so there is nothing to step through and the list is opened
    // instead.
    if ((m_dwFlags & kFlagDropDown) != 0 && m_bEnabled)
    {
        const CString strBefore = FormatItem();
        CWaitCursor wait;
        OnClickButton(CPoint(-1, -1));
        if (FormatItem() != strBefore)
            SetItemChanged();
        return TRUE;
    }
    return FALSE;
}

// --- typed characters --------------------------------------------------------------------------------

BOOL CZUVIGridItem::PushChar(UINT nChar)
{
    // TRUE means that the editor took the character and stays open; FALSE means that the edit has
    // been ended.
    CZUVIGridCtrl* pGrid = GetOwnerList();
    const BOOL bEditable = m_bAllowEdit && !m_bReadOnly;
    if (IsTypedValue(m_varValue.vt) && m_bEnabled && bEditable && GetInPlaceWnd() != nullptr)
    {
        // Unless the grid passes Enter on as a character, it only selects the text; clearing the
        // editor for it would lose the value.
        if (nChar == VK_RETURN && pGrid != nullptr && !pGrid->IsEnterTypedAsChar())
        {
            GetInPlaceWnd()->SendMessage(EM_SETSEL, 0, -1);
            return TRUE;
        }
        // Typing replaces the value rather than adding to it.
        GetInPlaceWnd()->SetWindowText(L"");
        GetInPlaceWnd()->SendMessage(WM_CHAR, nChar);
        return TRUE;
    }
    // An item that cannot be typed into uses characters to choose: space acts like a double-click,
    // others jump to an option starting with them. This must come before the edit ends, because
    // the new text is stored through the open editor.
    if (!bEditable)
    {
        if (nChar == VK_SPACE)
        {
            OnDblClick(CPoint(-1, -1));
        }
        else
        {
            const int nOption = FindNextOption(TCHAR(nChar));
            if (nOption >= 0)
                SetEditorTextAndStore(GetOption(nOption));
        }
    }
    EndEditAndReleaseCapture();
    return FALSE;
}
