/*
 * Answers accessibility clients that ask about the list's children, translating between child ids
 * and pairs of item index and kind. A query first goes through ResolveAccChild, which turns the id
 * into an index and a kind; the method then builds its answer from the item's own data, or hands
 * the call to CListBox when the id names no child. Count, name, state, location and hit testing
 * also go to CListBox while pins are off, whereas description, role and default action are
 * answered here in both modes. ItemFromAccChild, AccChildCount and AccChildOfItem each walk the
 * same numbering, so a change to one must be made in all three.
 */
#include "uilib/controls/lists/ZUVIListBox.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

// With pins on, the children are every ordinary item followed by its pin button, and every
// separator alone; without pins the child id is the item index + 1.

namespace list_box_accessibility
{
// Only a VT_I4 id other than CHILDID_SELF counts as a child; a query about the list itself
// therefore falls through to CListBox.
BOOL IsChild(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal != CHILDID_SELF;
}

// An empty string is reported as a null BSTR with S_FALSE, so callers can pass empty text to say
// that the property has no value. On S_OK the caller owns the allocated BSTR.
HRESULT ReturnString(BSTR* pbstr, const CString& strValue)
{
    if (pbstr == nullptr)
        return E_INVALIDARG;
    *pbstr = strValue.IsEmpty() ? nullptr : ::SysAllocString(strValue);
    return strValue.IsEmpty() ? S_FALSE : S_OK;
}
}  // namespace list_box_accessibility

// Returns the item index and sets nKind, or returns -1 with nKind left at AccChildNone. With pins
// on and the items A, separator, B, the ids are A 1, A's pin 2, separator 3, B 4 and B's pin 5, so
// child 5 gives index 2 and AccChildPin.
int CZUVIListBox::ItemFromAccChild(long nChild, int& nKind) const
{
    nKind = AccChildNone;
    if (nChild <= 0)
        return -1;
    if (!m_bPins)
    {
        const int nIndex = int(nChild - 1);
        if (nIndex >= GetCount())
            return -1;
        // A separator is either plain or a caption, and the two kinds get different roles and
        // names later on.
        nKind = !IsSeparator(nIndex) ? AccChildItem : IsPlainSeparator(nIndex) ? AccChildSeparator : AccChildCaption;
        return nIndex;
    }
    // Ids can't be computed directly here because separators take one and ordinary items two, so
    // the loop counts them off until it reaches nChild.
    long nId = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        if (IsSeparator(i))
        {
            if (++nId == nChild)
            {
                nKind = IsPlainSeparator(i) ? AccChildSeparator : AccChildCaption;
                return i;
            }
            continue;
        }
        if (++nId == nChild)
        {
            nKind = AccChildItem;
            return i;
        }
        if (++nId == nChild)
        {
            nKind = AccChildPin;
            return i;
        }
    }
    return -1;
}

long CZUVIListBox::AccChildCount() const
{
    long nCount = 0;
    for (int i = 0; i < GetCount(); ++i)
        nCount += IsSeparator(i) || !m_bPins ? 1 : 2;
    return nCount;
}

// Inverse of ItemFromAccChild. For A, separator, B with pins on, item 2 has 2 + 1 = 3 ids before
// it, so it gets 4 and its pin 5. bPin is ignored for separators, which have no pin id.
long CZUVIListBox::AccChildOfItem(int nIndex, BOOL bPin) const
{
    if (!m_bPins)
        return nIndex + 1;
    long nId = 0;
    for (int i = 0; i < nIndex; ++i)
        nId += IsSeparator(i) ? 1 : 2;
    return nId + 1 + (bPin && !IsSeparator(nIndex) ? 1 : 0);
}

// Outputs are meaningful only when this returns TRUE. When varChild is not a child id, nIndex and
// nKind stay untouched, which is why callers initialize both.
BOOL CZUVIListBox::ResolveAccChild(const VARIANT& varChild, int& nIndex, int& nKind) const
{
    if (!list_box_accessibility::IsChild(varChild))
        return FALSE;
    nIndex = ItemFromAccChild(varChild.lVal, nKind);
    return nIndex >= 0;
}

HRESULT CZUVIListBox::get_accChildCount(long* pcountChildren)
{
    if (!m_bPins || pcountChildren == nullptr)
        return CListBox::get_accChildCount(pcountChildren);
    *pcountChildren = AccChildCount();
    return S_OK;
}

// The pin's name carries its item's text, so that the pin buttons of different items can be told
// apart.
HRESULT CZUVIListBox::get_accName(VARIANT varChild, BSTR* pszName)
{
    int nIndex = -1;
    int nKind = AccChildNone;
    if (!m_bPins || !ResolveAccChild(varChild, nIndex, nKind))
        return CListBox::get_accName(varChild, pszName);
    switch (nKind)
    {
    case AccChildPin:
        return list_box_accessibility::ReturnString(pszName, L"pin button " + GetItemString(nIndex));
    case AccChildSeparator:
        return list_box_accessibility::ReturnString(pszName, L"Separator");
    default:
        return list_box_accessibility::ReturnString(pszName, GetItemString(nIndex));
    }
}

// Children have no value, so they get S_FALSE and a null string; the list itself falls through to
// get_accName, which passes CHILDID_SELF on to CListBox.
HRESULT CZUVIListBox::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (list_box_accessibility::IsChild(varChild))
        return list_box_accessibility::ReturnString(pszValue, CString());
    return get_accName(varChild, pszValue);
}

HRESULT CZUVIListBox::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    int nIndex = -1;
    int nKind = AccChildNone;
    if (!ResolveAccChild(varChild, nIndex, nKind))
        return CListBox::get_accDescription(varChild, pszDescription);
    // The item's description wins when description rows are shown; otherwise, or when the item has
    // none, the tooltip description is used, and with neither the result is S_FALSE.
    const LPCTSTR lpszTip = GetItemToolTipDescription(nIndex);
    const LPCTSTR lpszDescription = m_nDescriptionRows > 0 ? GetItemDescription(nIndex) : nullptr;
    return list_box_accessibility::ReturnString(pszDescription, lpszDescription != nullptr ? lpszDescription
                                                                : lpszTip != nullptr       ? lpszTip
                                                                                           : L"");
}

HRESULT CZUVIListBox::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    int nIndex = -1;
    int nKind = AccChildNone;
    if (!ResolveAccChild(varChild, nIndex, nKind) || pvarRole == nullptr)
        return CListBox::get_accRole(varChild, pvarRole);
    pvarRole->vt = VT_I4;
    switch (nKind)
    {
    case AccChildPin:
        pvarRole->lVal = ROLE_SYSTEM_PUSHBUTTON;
        break;
    case AccChildCaption:
        pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
        break;
    case AccChildSeparator:
        pvarRole->lVal = ROLE_SYSTEM_SEPARATOR;
        break;
    default:
        pvarRole->lVal = ROLE_SYSTEM_LISTITEM;
        break;
    }
    return S_OK;
}

HRESULT CZUVIListBox::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    int nIndex = -1;
    int nKind = AccChildNone;
    if (!m_bPins || !ResolveAccChild(varChild, nIndex, nKind) || pvarState == nullptr)
        return CListBox::get_accState(varChild, pvarState);
    // Separators and captions keep a state of 0, as they take neither focus nor a press. Focus is
    // taken from m_nHotItem, and STATE_SYSTEM_PRESSED on a pin means that its item is pinned.
    long nState = 0;
    if (nKind == AccChildPin || nKind == AccChildItem)
    {
        nState = STATE_SYSTEM_FOCUSABLE;
        const BOOL bHot = nIndex == m_nHotItem && (nKind == AccChildItem || m_bPinHot);
        if (bHot)
            nState |= STATE_SYSTEM_FOCUSED;
        if (nKind == AccChildPin && IsItemPinned(nIndex))
            nState |= STATE_SYSTEM_PRESSED;
        if (!IsItemEnabled(nIndex))
            nState |= STATE_SYSTEM_UNAVAILABLE;
    }
    pvarState->vt = VT_I4;
    pvarState->lVal = nState;
    return S_OK;
}

HRESULT CZUVIListBox::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    int nIndex = -1;
    int nKind = AccChildNone;
    if (!ResolveAccChild(varChild, nIndex, nKind))
        return CListBox::get_accDefaultAction(varChild, pszDefaultAction);
    return list_box_accessibility::ReturnString(pszDefaultAction, nKind == AccChildPin    ? L"Click"
                                                                  : nKind == AccChildItem ? L"Double-Click"
                                                                                          : L"");
}

// Runs the same OnClickPin and OnClickItem that a mouse click ends in. Separators and captions
// have no action and return DISP_E_MEMBERNOTFOUND.
HRESULT CZUVIListBox::accDoDefaultAction(VARIANT varChild)
{
    int nIndex = -1;
    int nKind = AccChildNone;
    if (!ResolveAccChild(varChild, nIndex, nKind))
        return CListBox::accDoDefaultAction(varChild);
    if (nKind == AccChildPin)
        OnClickPin(nIndex);
    else if (nKind == AccChildItem)
        OnClickItem(nIndex);
    else
        return DISP_E_MEMBERNOTFOUND;
    return S_OK;
}

HRESULT CZUVIListBox::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    int nIndex = -1;
    int nKind = AccChildNone;
    if (!m_bPins || !ResolveAccChild(varChild, nIndex, nKind) || pxLeft == nullptr || pyTop == nullptr ||
        pcxWidth == nullptr || pcyHeight == nullptr)
        return CListBox::accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
    CRect rect;
    if (GetItemRect(nIndex, rect) == LB_ERR)
        return E_INVALIDARG;
    // The item and its pin split the row at this edge, while a separator keeps the full width.
    // With a right edge of 200 and a pin area of 20, the item ends at 180 and the pin spans 180 to
    // 200.
    const int nPinLeft = rect.right - PinAreaWidth();
    if (nKind == AccChildPin)
        rect.left = nPinLeft;
    else if (nKind == AccChildItem)
        rect.right = nPinLeft;
    ClientToScreen(rect);
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CZUVIListBox::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (!m_bPins || pvarChild == nullptr)
        return CListBox::accHitTest(xLeft, yTop, pvarChild);
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    CRect rectClient;
    GetClientRect(rectClient);
    // A point outside the client area belongs to no child, not even the list, hence VT_EMPTY and
    // S_FALSE.
    if (!rectClient.PtInRect(point))
    {
        pvarChild->vt = VT_EMPTY;
        return S_FALSE;
    }
    pvarChild->vt = VT_I4;
    // Stays the answer when the point is inside the list but below the last item.
    pvarChild->lVal = CHILDID_SELF;
    for (int i = GetTopIndex(); i < GetCount(); ++i)
    {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.top >= rectClient.bottom)
            break;
        if (rect.PtInRect(point))
        {
            pvarChild->lVal = AccChildOfItem(i, point.x > rect.right - PinAreaWidth());
            break;
        }
    }
    return S_OK;
}
