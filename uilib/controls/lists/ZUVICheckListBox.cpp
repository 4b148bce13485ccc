/*
 * Adds check states on top of the base list's item records and lets the mouse, Space and
 * accessibility clients change them. The states live in those records, so a list that is not
 * owner-drawn has none: reads give defaults and SetCheck does nothing. User input takes one path:
 * IsUserToggleable decides whether the item may change, NextCheck picks the new state, SetCheck or
 * SetCheckForSelection stores it, and NotifyCheckChange tells the parent. A direct SetCheck by the
 * program sends no notification.
 */
#include "uilib/controls/lists/ZUVICheckListBox.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVILocalResource.h"

IMPLEMENT_DYNAMIC(CZUVICheckListBox, CZUVIListBox)

BEGIN_MESSAGE_MAP(CZUVICheckListBox, CZUVIListBox)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CZUVICheckListBox::CZUVICheckListBox()
{
    // Set directly rather than through EnableCheckBoxes, as there is no window yet whose item
    // height could change; CalcItemHeight reads the flag later.
    m_bCheckBoxes = TRUE;
}

int CZUVICheckListBox::GetCheck(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr ? pRecord->nCheck : 0;
}

BOOL CZUVICheckListBox::IsCheckEnabled(int nIndex) const
{
    // An item without a record counts as enabled, though its check reads as 0.
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord == nullptr || pRecord->bCheckEnabled;
}

BOOL CZUVICheckListBox::IsRadioItem(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr && pRecord->bRadio;
}

int CZUVICheckListBox::GetCheckCount() const
{
    int nCount = 0;
    for (int i = 0; i < GetCount(); ++i)
        nCount += GetCheck(i) != 0 ? 1 : 0;
    return nCount;
}

void CZUVICheckListBox::SetCheck(int nIndex, int nCheck, BOOL bRedraw)
{
    CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex);
    if (pRecord == nullptr)
        return;
    if (pRecord->bRadio)
    {
        // A radio item already in the wanted state ends here, which also ends the recursion below.
        // With radio items 3, 4 and 5 and 3 checked, SetCheck(5, 1) finds 4 clear, then unchecks
        // 3, whose own walk meets 4 and 5 still clear.
        if ((pRecord->nCheck != 0) == (nCheck != 0))
            return;
        for (int i = nIndex - 1; i >= 0 && IsRadioItem(i); --i)
            SetCheck(i, 0, bRedraw);
        for (int i = nIndex + 1; i < GetCount() && IsRadioItem(i); ++i)
            SetCheck(i, 0, bRedraw);
    }
    // Stored only after the neighbours are cleared: a neighbour being unchecked walks over this
    // item too and must still find it clear.
    pRecord->nCheck = nCheck;
    if (bRedraw)
        RedrawItem(nIndex);
}

void CZUVICheckListBox::SetCheckForSelection(int nCheck)
{
    // Items are set in ascending order, so when neighbouring radio items are all selected and
    // nCheck is 1, the last of them ends up checked.
    for (int i = 0; i < GetCount(); ++i)
        if (GetSel(i) > 0 && IsItemEnabled(i))
            SetCheck(i, nCheck);
}

BOOL CZUVICheckListBox::IsUserToggleable(int nIndex) const
{
    return m_nCheckStyle != BS_CHECKBOX && m_nCheckStyle != BS_3STATE && IsItemEnabled(nIndex) &&
           IsCheckEnabled(nIndex) && !IsSeparator(nIndex);
}

int CZUVICheckListBox::NextCheck(int nIndex, BOOL bCycleRadio) const
{
    // A radio item can only be switched on, unless the caller asks for cycling. Others step
    // through their states: 0, 1, 2, 0 with BS_AUTO3STATE, otherwise 0, 1, 0.
    if (IsRadioItem(nIndex) && !bCycleRadio)
        return 1;
    const int nStates = m_nCheckStyle == BS_AUTO3STATE ? 3 : 2;
    return (GetCheck(nIndex) + 1) % nStates;
}

void CZUVICheckListBox::NotifyCheckChange()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), LPARAM(GetSafeHwnd()));
}

void CZUVICheckListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    BOOL bOnCheck = FALSE;
    const int nIndex = HitTest(point, nullptr, &bOnCheck);
    if (nIndex >= 0 && !IsItemEnabled(nIndex))
        return;
    if (nIndex < 0 || !bOnCheck || !IsUserToggleable(nIndex))
    {
        CZUVIListBox::OnLButtonDown(nFlags, point);
        return;
    }
    const int nCheck = NextCheck(nIndex);
    SetCheck(nIndex, nCheck);
    // When the clicked item is part of a multiple selection, the base handler is skipped, since
    // its click handling could change the selection that has just been toggled.
    if (IsMultiSelect() && GetSel(nIndex) > 0)
        SetCheckForSelection(nCheck);
    else
        CZUVIListBox::OnLButtonDown(nFlags, point);
    NotifyCheckChange();
}

void CZUVICheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int nCaret = GetCaretIndex();
    if (nChar != VK_SPACE || nCaret < 0 || !IsUserToggleable(nCaret))
    {
        CZUVIListBox::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // With LBS_MULTIPLESEL, Space on a selected item advances its check and then deselects it; on
    // an unselected item it only selects.
    if ((GetStyle() & LBS_MULTIPLESEL) != 0)
    {
        if (GetSel(nCaret) > 0)
        {
            SetCheck(nCaret, NextCheck(nCaret, TRUE));
            NotifyCheckChange();
        }
        SetSel(nCaret, GetSel(nCaret) <= 0);
        return;
    }
    // The caret item decides the new state for the whole selection, so a mixed selection ends up
    // uniform.
    const int nCheck = NextCheck(nCaret);
    if ((GetStyle() & LBS_EXTENDEDSEL) != 0 && GetSelCount() > 0)
        SetCheckForSelection(nCheck);
    else
        SetCheck(nCaret, nCheck);
    if ((GetStyle() & LBS_EXTENDEDSEL) != 0 ? GetSelCount() <= 0 : GetCurSel() < 0)
        SetCurSel(nCaret);
    NotifyCheckChange();
}

// --- accessibility ----------------------------------------------------------------------------------

int CZUVICheckListBox::CheckItemFromAccChild(const VARIANT& varChild) const
{
    if (varChild.vt != VT_I4 || varChild.lVal == CHILDID_SELF)
        return -1;
    int nKind = AccChildNone;
    const int nIndex = ItemFromAccChild(varChild.lVal, nKind);
    return nKind == AccChildItem ? nIndex : -1;
}

HRESULT CZUVICheckListBox::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const int nIndex = CheckItemFromAccChild(varChild);
    if (nIndex < 0 || pvarRole == nullptr)
        return CZUVIListBox::get_accRole(varChild, pvarRole);
    pvarRole->vt = VT_I4;
    pvarRole->lVal = IsRadioItem(nIndex) ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
    return S_OK;
}

HRESULT CZUVICheckListBox::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    // The base answer comes first, and the check bits are then added to it; state 0 adds none.
    HRESULT hr = CZUVIListBox::get_accState(varChild, pvarState);
    const int nIndex = CheckItemFromAccChild(varChild);
    if (nIndex < 0 || pvarState == nullptr)
        return hr;
    // A framework that knows nothing of the item still leaves its check to tell.
    if (FAILED(hr) || pvarState->vt != VT_I4)
    {
        pvarState->vt = VT_I4;
        pvarState->lVal = STATE_SYSTEM_FOCUSABLE | (IsItemSelected(nIndex) ? STATE_SYSTEM_SELECTED : 0);
        hr = S_OK;
    }
    const int nCheck = GetCheck(nIndex);
    if (nCheck == 1)
        pvarState->lVal |= STATE_SYSTEM_CHECKED;
    else if (nCheck == 2)
        pvarState->lVal |= STATE_SYSTEM_MIXED;
    return hr;
}

HRESULT CZUVICheckListBox::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    const int nIndex = CheckItemFromAccChild(varChild);
    if (nIndex < 0 || pszDefaultAction == nullptr)
        return CZUVIListBox::get_accDefaultAction(varChild, pszDefaultAction);
    CString strAction;
    {
        CZUVILocalResource localResource;
        // The string IDs must be consecutive in the order of the next state: next state 0 loads
        // the first one, 1 the one after it.
        strAction.LoadString(IDS_ZUVI_CHECKLISTBOX_UNCHECK + UINT(NextCheck(nIndex)));
    }
    *pszDefaultAction = ::SysAllocString(strAction);
    return S_OK;
}

HRESULT CZUVICheckListBox::accDoDefaultAction(VARIANT varChild)
{
    const int nIndex = CheckItemFromAccChild(varChild);
    if (nIndex < 0)
        return CZUVIListBox::accDoDefaultAction(varChild);
    if (!IsUserToggleable(nIndex))
        return DISP_E_MEMBERNOTFOUND;
    SetCheck(nIndex, NextCheck(nIndex));
    NotifyCheckChange();
    if (IsMultiSelect())
        SetSel(nIndex, TRUE);
    else
        SetCurSel(nIndex);
    return S_OK;
}
