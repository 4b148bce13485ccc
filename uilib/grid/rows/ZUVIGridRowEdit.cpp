/*
 * Carries in-place editing from the grid to a row's items. OnEdit picks the item and opens its
 * editor, OnUpdateValue passes on the typed value, and OnEndEdit closes what is open. They share
 * m_bInPlaceEdit, which tells whether the row is in an edit, and m_nEditState, which OnEdit resets
 * to 0 and IsEditValid consults. Combo and character calls go to the grid's current item, provided
 * that it belongs to this row.
 */
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

CZUVIGridItem* CZUVIGridRow::GetEditedItem() const
{
    CZUVIGridItem* pItem = m_pWndList != nullptr ? m_pWndList->GetCurSelItem() : nullptr;
    if (pItem == nullptr || pItem->GetParentRow() != this || !pItem->IsInPlaceEditing())
        return nullptr;
    return pItem;
}

// With no point the current item is edited; with one, the item under it. A return of TRUE need not
// mean an open editor: the keyboard path also gives it for a boolean or a pending edit, leaving
// m_bInPlaceEdit as it was.
BOOL CZUVIGridRow::OnEdit(LPPOINT lptClick)
{
    if (!IsEnabled() || m_pWndList == nullptr || !m_pWndList->IsEditable())
        return FALSE;
    if (lptClick == nullptr)
    {
        CZUVIGridItem* pItem = m_pWndList->GetCurSelItem();
        if (pItem == nullptr || pItem->GetParentRow() != this)
            return FALSE;
        // A boolean toggles or drops its list on request: nothing to type into.
        if (pItem->GetValue().vt == VT_BOOL || pItem->IsEditPending())
            return TRUE;
        if (!pItem->IsAllowEdit())
            return FALSE;
        m_nEditState = 0;
        m_bInPlaceEdit = pItem->OnEdit(nullptr) != FALSE;
        return m_bInPlaceEdit;
    }
    for (CZUVIGridItem* pCell : m_arrRowItems)
    {
        if (!pCell->GetRect().PtInRect(*lptClick))
            continue;
        // A click on a covered cell of a merged block edits the block's main item.
        CZUVIGridItem* pItem = pCell->IsMerged() ? pCell->GetMergedMainItem() : pCell;
        if (pItem == nullptr || !pItem->IsEnabled())
            continue;
        m_nEditState = 0;
        m_bInPlaceEdit = pItem->OnEdit(lptClick) != FALSE;
        return m_bInPlaceEdit;
    }
    return FALSE;
}

BOOL CZUVIGridRow::OnEndEdit()
{
    for (CZUVIGridItem* pItem : m_arrRowItems)
    {
        if (pItem->IsInPlaceEditing())
            pItem->OnEndEdit();
    }
    m_bInPlaceEdit = FALSE;
    return TRUE;
}

BOOL CZUVIGridRow::OnUpdateValue()
{
    if (m_pWndList == nullptr)
        return TRUE;
    // With no editor open the value has already changed in the item, so the grid is just told of
    // it.
    if (!m_bInPlaceEdit)
    {
        CZUVIGridItem* pItem = m_pWndList->GetCurSelItem();
        if (pItem != nullptr && pItem->GetParentRow() == this)
            m_pWndList->OnItemChanged(pItem, GetRowId(), pItem->GetColumnId());
        return TRUE;
    }
    for (CZUVIGridItem* pItem : m_arrRowItems)
    {
        if (pItem->GetInPlaceWnd() == nullptr)
            continue;
        // A refusal leaves m_nEditState untouched and the editor open.
        if (!pItem->OnUpdateValue())
            return FALSE;
        m_nEditState = 1;
        break;
    }
    return TRUE;
}

BOOL CZUVIGridRow::IsEditValid()
{
    if (m_nEditState == 0)
        return TRUE;
    // State 1, set by OnUpdateValue, gets past this test only while the row is still in its edit.
    if (m_nEditState == 2 || !m_bInPlaceEdit)
        return FALSE;
    // A value refused earlier becomes worth trying again once the user changed the text.
    for (CZUVIGridItem* pItem : m_arrRowItems)
    {
        if (pItem->GetInPlaceWnd() != nullptr && pItem->GetEditedText() != pItem->FormatItem())
        {
            m_nEditState = 0;
            return TRUE;
        }
    }
    return FALSE;
}

// Unlike the combo handlers, this does not require the item to be in editing already.
BOOL CZUVIGridRow::PushChar(UINT nChar)
{
    CZUVIGridItem* pItem = m_pWndList != nullptr ? m_pWndList->GetCurSelItem() : nullptr;
    if (pItem == nullptr || pItem->GetParentRow() != this)
        return FALSE;
    return pItem->PushChar(nChar);
}

void CZUVIGridRow::OnSelectCombo()
{
    CZUVIGridItem* pItem = GetEditedItem();
    if (pItem != nullptr && pItem->GetComboWnd() != nullptr)
        pItem->OnSelectCombo();
}

void CZUVIGridRow::OnCloseCombo()
{
    CZUVIGridItem* pItem = GetEditedItem();
    if (pItem != nullptr && pItem->GetComboWnd() != nullptr)
        pItem->OnCloseCombo();
}

BOOL CZUVIGridRow::OnEditItem()
{
    CZUVIGridItem* pItem = GetEditedItem();
    if (pItem == nullptr || pItem->GetInPlaceWnd() == nullptr)
        return TRUE;
    return pItem->SpareHookH();
}
