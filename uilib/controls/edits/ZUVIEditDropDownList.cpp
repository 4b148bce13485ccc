/*
 * Ties the auto-complete popup to the edit it serves, which it reaches through m_pEdit. The edit
 * compares the owner's new strings with the open list to decide whether it can stay. A choice
 * travels back as the edit's text, and the items take the edit's font; both first check that the
 * edit still has a window.
 */
#include "uilib/controls/edits/ZUVIEditDropDownList.h"

#include "uilib/controls/edits/ZUVIEdit.h"

IMPLEMENT_DYNAMIC(CZUVIEditDropDownList, CZUVIDropDownList)

CZUVIEditDropDownList::CZUVIEditDropDownList(CZUVIEdit* pEdit) : CZUVIDropDownList(pEdit), m_pEdit(pEdit) {}

BOOL CZUVIEditDropDownList::HasSameItems(const CStringList& list)
{
    if (list.GetCount() != GetCount())
        return FALSE;
    int nIndex = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        CString strItem;
        GetText(nIndex, strItem);
        if (strItem != list.GetNext(pos))
            return FALSE;
    }
    return TRUE;
}

void CZUVIEditDropDownList::OnChooseItem(UINT nCommandId)
{
    CZUVIDropDownList::OnChooseItem(nCommandId);
    if (m_pEdit->GetSafeHwnd() == nullptr)
        return;
    CString strItem;
    GetText(IndexFromCommandId(nCommandId), strItem);
    m_pEdit->SetTextFromAutoComplete(strItem);
    // Setting the text leaves the caret at its start; the End key moves it behind the chosen
    // string.
    m_pEdit->SendMessage(WM_KEYDOWN, VK_END);
}

CFont* CZUVIEditDropDownList::GetMenuFont()
{
    if (m_pEdit->GetSafeHwnd() == nullptr)
        return CZUVIDropDownList::GetMenuFont();
    const HFONT hFont = reinterpret_cast<HFONT>(m_pEdit->SendMessage(WM_GETFONT));
    return hFont != nullptr ? CFont::FromHandle(hFont) : nullptr;
}
