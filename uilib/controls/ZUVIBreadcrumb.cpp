/*
 * Keeps item texts in a map keyed by handle; the setter adds or replaces an entry, while the
 * getter only searches.
 */
#include "uilib/controls/ZUVIBreadcrumb.h"

IMPLEMENT_DYNAMIC(CZUVIBreadcrumb, CEdit)

COLORREF CZUVIBreadcrumb::SetBackgroundColor(COLORREF clrValue)
{
    const COLORREF clrPrevious = m_clrBackground;
    m_clrBackground = clrValue;
    return clrPrevious;
}

// An unknown handle gives an empty string and adds no entry.
CString CZUVIBreadcrumb::GetItemText(ItemHandle hItem) const
{
    const auto found = m_itemTexts.find(hItem);
    return found != m_itemTexts.end() ? found->second : CString();
}

BOOL CZUVIBreadcrumb::SetItemText(ItemHandle hItem, const CString& text)
{
    if (hItem == nullptr)
        return FALSE;
    m_itemTexts[hItem] = text;
    return TRUE;
}
