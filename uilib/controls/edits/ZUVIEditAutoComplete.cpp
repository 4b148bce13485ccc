// The themed edit's auto-complete list: asked of the owner as the text changes or on Down, shown
// under the edit, and committed by a choice or by leaving the edit with an item highlighted.
#include "uilib/controls/edits/ZUVIEdit.h"

#include "uilib/controls/edits/ZUVIEditCompletionSource.h"
#include "uilib/controls/edits/ZUVIEditDropDownList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <cwctype>

namespace
{
// Counted in text rows: with a text height of 16, ShowAutoCompleteList sets a maximum height of 15
// * 16 = 240.
constexpr int kAutoCompleteRows = 15;
}  // namespace

// The owner adds its strings straight into the caller's list through the pointer in LPARAM, so the
// message must be sent and not posted: the callers' lists are locals. The message's result is
// ignored; only a list that is no longer empty counts as an answer.
BOOL CZUVIEdit::OnFillAutoCompleteList(const CString&, CStringList& list)
{
    CWnd* pOwner = OwnerOrParent();
    if (pOwner == nullptr)
        return FALSE;
    pOwner->SendMessage(RUVO_EDIT_ON_FILL_AUTOCOMPLETE_LIST, GetDlgCtrlID(), LPARAM(&list));
    return !list.IsEmpty();
}

CZUVIEditDropDownList* CZUVIEdit::GetAutoCompleteList() const
{
    // The popup can be destroyed without the edit clearing its members, and Windows may give the
    // same handle to another window. The pointer is therefore only compared with what MFC's
    // permanent map holds for the handle, and not dereferenced before that test passes.
    if (m_pDropDownPopup == nullptr || !::IsWindow(m_hwndDropDownPopup) ||
        CWnd::FromHandlePermanent(m_hwndDropDownPopup) != reinterpret_cast<CWnd*>(m_pDropDownPopup))
        return nullptr;
    return m_pDropDownPopup;
}

void CZUVIEdit::CloseAutoCompleteList()
{
    if (CZUVIEditDropDownList* pList = GetAutoCompleteList())
        pList->DestroyWindow();
    // Both members are cleared even when the popup was already gone, so no stale pair stays
    // behind.
    m_pDropDownPopup = nullptr;
    m_hwndDropDownPopup = nullptr;
}

void CZUVIEdit::ShowAutoCompleteList(const CStringList& list)
{
    // The old popup goes first, as the members can hold only one.
    CloseAutoCompleteList();
    auto* pList = new CZUVIEditDropDownList(this);
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        pList->AddString(list.GetNext(pos));
    pList->m_nMaxHeight = kAutoCompleteRows * ZUVIGlobalData.textHeight;

    CRect rectWindow;
    GetWindowRect(rectWindow);
    const BOOL bRtl = (GetExStyle() & WS_EX_RTLREADING) != 0;
    if (!pList->Track(bRtl ? rectWindow.right : rectWindow.left, rectWindow.bottom, OwnerOrParent()))
    {
        // A popup that never got its window is not deleted by it.
        delete pList;
        return;
    }
    // Recorded only after Track succeeded, so a failed popup leaves both members null.
    m_pDropDownPopup = pList;
    m_hwndDropDownPopup = pList->GetSafeHwnd();
    if (pList->HasScrollBar())
        pList->AllowHeightResize(2 * ZUVIGlobalData.textHeight);
}

void CZUVIEdit::SetTextFromAutoComplete(LPCTSTR lpszText)
{
    // UpdateAutoCompleteList returns at once while this is set, so a change reported during
    // SetWindowText does not ask the owner again and reopen the list for the text just chosen.
    m_bInAutoCompleteUpdate = TRUE;
    SetWindowText(lpszText);
    m_bInAutoCompleteUpdate = FALSE;
}

void CZUVIEdit::CompleteInline()
{
    // The flag is used up on each call, so one key press gives at most one completion. Backspace,
    // code 8, is not printable and leaves it clear, so deleting with it does not bring the
    // completion back.
    const BOOL bTyped = m_bPrintableKeyTyped;
    m_bPrintableKeyTyped = FALSE;
    if (!bTyped || m_pCompletionSource == nullptr || m_pCompletionSource->GetSafeHwnd() == nullptr)
        return;
    CString strTyped;
    GetWindowText(strTyped);
    CString strCompleted;
    if (m_pCompletionSource->CompleteText(strTyped, strCompleted) < 0)
        return;
    SetWindowText(strCompleted);
    // Selects the added part, so the next typed character replaces it: "ab" completed to "abcd"
    // selects from 2 to the end, "cd".
    SendMessage(EM_SETSEL, strTyped.GetLength(), -1);
}

void CZUVIEdit::UpdateAutoCompleteList()
{
    const BOOL bListMode = m_nBrowseMode == BrowseMode_None || m_nBrowseMode == BrowseMode_Default ||
                           (m_nBrowseMode == BrowseMode_PopupDialog && !m_bWholeControlClickable);
    // A popup dialog opened by a click anywhere in the control rules the list out.
    if (!bListMode || m_bInAutoCompleteUpdate)
        return;
    // The style first: a multi-line box may hold a pasted list, which every keystroke would copy.
    CString strText;
    if ((GetStyle() & ES_MULTILINE) == 0)
        GetWindowText(strText);
    // A multi-line edit also ends here, since its text was not read.
    if (strText.IsEmpty())
    {
        CloseAutoCompleteList();
        return;
    }
    CStringList list;
    if (!OnFillAutoCompleteList(strText, list) || list.IsEmpty())
    {
        CloseAutoCompleteList();
        return;
    }
    // An open list with the same strings stays as it is, which avoids rebuilding the popup on
    // every keystroke.
    CZUVIEditDropDownList* pOpen = GetAutoCompleteList();
    if (pOpen == nullptr || !pOpen->HasSameItems(list))
        ShowAutoCompleteList(list);
}

void CZUVIEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // While the list is open, Up and Down move in it and do not reach the edit, so the caret stays
    // put.
    if (CZUVIEditDropDownList* pList = GetAutoCompleteList(); pList != nullptr && (nChar == VK_UP || nChar == VK_DOWN))
    {
        pList->ProcessKey(nChar);
        return;
    }
    // Unlike typing, Down asks the owner even when the text is empty, so it can offer the whole
    // list.
    if (nChar == VK_DOWN && GetAutoCompleteList() == nullptr && (GetStyle() & ES_MULTILINE) == 0)
    {
        CString strText;
        GetWindowText(strText);
        CStringList list;
        if (OnFillAutoCompleteList(strText, list) && !list.IsEmpty())
            ShowAutoCompleteList(list);
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    m_bPrintableKeyTyped = nChar != VK_TAB && std::iswprint(wint_t(nChar));
}
