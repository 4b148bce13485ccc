// What the tile surface answers accessibility clients: a table of push buttons (its laid-out
// caption buttons, group captions and tiles), with the open view window as its first child.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/accessibility/ZUVIAccessibilityAnswers.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"

#include <algorithm>

#include <oleacc.h>

namespace winuitilesaccess
{
// The test needs the VT_I4 tag first, because lVal is only meaningful under that tag. CHILDID_SELF
// is 0, so it never collides with the children, which are numbered from 1.
bool IsSelf(const VARIANT& v)
{
    return v.vt == VT_I4 && v.lVal == CHILDID_SELF;
}
}  // namespace winuitilesaccess

// Turns a client's child id into an index of the laid-out elements. With no view open id 1 is
// index 0; with one open id 1 is the view window, so id 2 is index 0 and id 1 gives -1, hence
// null. CHILDID_SELF also falls below zero and gives null, which lets callers look up before they
// test for the surface itself.
CZUVIWinUIBaseObject* CZUVIWinUITiles::GetAccElement(long childId) const
{
    const long index = childId - (IsViewOpen() ? 2 : 1);
    return index >= 0 && index < long(m_arAccessible.size()) ? m_arAccessible[size_t(index)] : nullptr;
}

// The inverse of GetAccElement, so both must use the same offset: the third element is child 3, or
// child 4 while a view is open. The 0 for an element not found equals CHILDID_SELF, so callers
// that pass it on name the surface itself.
long CZUVIWinUITiles::GetAccChildId(const CZUVIWinUIBaseObject* pElement) const
{
    if (pElement == nullptr || !pElement->IsVisible())
        return 0;
    const auto found = std::find(m_arAccessible.begin(), m_arAccessible.end(), pElement);
    if (found == m_arAccessible.end())
        return 0;
    return long(found - m_arAccessible.begin()) + (IsViewOpen() ? 2 : 1);
}

void CZUVIWinUITiles::OnFocusedItemChanged(CZUVIWinUIBaseObject* pElement)
{
    CWnd* pOwner = GetOwnerWindow();
    if (!ZUVIGlobalData.accessibilityEnabled || pOwner == nullptr)
        return;
    // With a null or hidden element the child id is 0, and the event reports the focus on the
    // surface as a whole.
    ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, pOwner->GetSafeHwnd(), OBJID_CLIENT, GetAccChildId(pElement));
}

// The count has to agree with the ids GetAccElement accepts: five elements and an open view make 6
// children, the elements being 2 to 6.
HRESULT CZUVIWinUITiles::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = long(m_arAccessible.size()) + (IsViewOpen() ? 1 : 0);
    return S_OK;
}

HRESULT CZUVIWinUITiles::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // S_FALSE with a null pointer tells the client that the child has no object of its own and is
    // to be asked about through this one by its id. Only the view window has its own object.
    if (varChild.vt != VT_I4 || varChild.lVal != 1 || !IsViewOpen())
        return S_FALSE;
    // The reference obtained here passes to the client, which releases it.
    return ::AccessibleObjectFromWindow(m_pViewWnd->GetSafeHwnd(), DWORD(OBJID_CLIENT), IID_IDispatch,
                                        reinterpret_cast<void**>(ppdispChild));
}

HRESULT CZUVIWinUITiles::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *pszName = nullptr;
    if (!winuitilesaccess::IsSelf(varChild))
    {
        const CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
        return pElement != nullptr ? acc_answer::AnswerText(pElement->GetAccName(), pszName) : S_FALSE;
    }
    // The surface is named by its caption, else by the owner window's title, else by a fixed text,
    // so the name is not left empty.
    CString name = m_strCaption;
    CWnd* pOwner = GetOwnerWindow();
    if (name.IsEmpty() && pOwner != nullptr)
        pOwner->GetWindowText(name);
    return acc_answer::AnswerText(name.IsEmpty() ? CString(L"WinUITiles") : name, pszName);
}

HRESULT CZUVIWinUITiles::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *pszValue = nullptr;
    const CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
    if (winuitilesaccess::IsSelf(varChild) || pElement == nullptr)
        return S_FALSE;
    CString value = pElement->GetAccValue();
    // The cast drops const only because the macro takes a non-const pointer; the tile is just
    // read.
    const auto* pTile = DYNAMIC_DOWNCAST(CZUVIWinUITile, const_cast<CZUVIWinUIBaseObject*>(pElement));
    // The element's own value goes first. A tile without one answers with its badge number, 0
    // included; a negative number leaves the value empty.
    if (value.IsEmpty() && pTile != nullptr && pTile->GetBadgeNumber() >= 0)
        value.Format(L"%d", pTile->GetBadgeNumber());
    return acc_answer::AnswerText(value, pszValue);
}

HRESULT CZUVIWinUITiles::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *pszDescription = nullptr;
    if (winuitilesaccess::IsSelf(varChild))
        return acc_answer::AnswerText(L"WinUITiles Table", pszDescription);
    const CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
    // While a view is open, child 1 has no element and ends in S_FALSE here; its details come from
    // the object get_accChild returns.
    return pElement != nullptr ? acc_answer::AnswerText(pElement->GetAccDescription(), pszDescription) : S_FALSE;
}

HRESULT CZUVIWinUITiles::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (winuitilesaccess::IsSelf(varChild))
        return acc_answer::AnswerNumber(ROLE_SYSTEM_TABLE, pvarRole);
    const CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
    return pElement != nullptr ? acc_answer::AnswerNumber(pElement->GetAccRole(), pvarRole) : S_FALSE;
}

HRESULT CZUVIWinUITiles::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (winuitilesaccess::IsSelf(varChild))
        return acc_answer::AnswerNumber(0, pvarState);
    const CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
    return pElement != nullptr ? acc_answer::AnswerNumber(pElement->GetAccState(), pvarState) : S_FALSE;
}

HRESULT CZUVIWinUITiles::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *pszDefaultAction = nullptr;
    const CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
    if (winuitilesaccess::IsSelf(varChild) || pElement == nullptr)
        return S_FALSE;
    return acc_answer::AnswerText(pElement->GetAccDefaultAction(), pszDefaultAction);
}

HRESULT CZUVIWinUITiles::accSelect(long flagsSelect, VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
    // The flags are compared whole, so a combination such as SELFLAG_TAKEFOCUS |
    // SELFLAG_TAKESELECTION (1 | 2 = 3) is refused. Either flag alone moves the focus, since
    // selecting and focusing are one thing here.
    if (winuitilesaccess::IsSelf(varChild) || pElement == nullptr ||
        (flagsSelect != SELFLAG_TAKEFOCUS && flagsSelect != SELFLAG_TAKESELECTION))
        return S_FALSE;
    SetFocusedItem(pElement);
    return S_OK;
}

HRESULT CZUVIWinUITiles::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return S_FALSE;
    CRect screen;
    if (winuitilesaccess::IsSelf(varChild))
    {
        // The surface answers with its owner's whole window rectangle, already in screen
        // coordinates.
        pOwner->GetWindowRect(&screen);
    }
    else
    {
        const CZUVIWinUIBaseObject* pElement = varChild.vt == VT_I4 ? GetAccElement(varChild.lVal) : nullptr;
        if (pElement == nullptr)
            return S_OK;
        // Element rectangles are in the owner's client coordinates, while clients expect screen
        // ones.
        screen = CRect(pElement->GetRect());
        pOwner->ClientToScreen(&screen);
    }
    *pxLeft = screen.left;
    *pyTop = screen.top;
    *pcxWidth = screen.Width();
    *pcyHeight = screen.Height();
    return S_OK;
}

HRESULT CZUVIWinUITiles::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CWnd* pOwner = GetOwnerWindow();
    const HWND hUnder = ::WindowFromPoint(CPoint(xLeft, yTop));
    // The view must be tested before the owner: it is a separate window over the tiles, and the
    // check below would turn it down as a foreign window.
    if (IsViewOpen() && hUnder == m_pViewWnd->GetSafeHwnd())
    {
        IDispatch* pView = nullptr;
        const HRESULT hr =
            ::AccessibleObjectFromWindow(hUnder, DWORD(OBJID_CLIENT), IID_IDispatch, reinterpret_cast<void**>(&pView));
        if (FAILED(hr) || pView == nullptr)
            return S_FALSE;
        // The client takes over the reference with the variant, so it is not released here.
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pView;
        return S_OK;
    }
    // Another window lying over the point, such as a child of the view, is not answered for.
    if (pOwner == nullptr || (hUnder != nullptr && hUnder != pOwner->GetSafeHwnd()))
        return S_FALSE;
    CPoint point(xLeft, yTop);
    pOwner->ScreenToClient(&point);
    // A point on no element gives a null hit, then id 0, which is the surface itself.
    return acc_answer::AnswerNumber(GetAccChildId(HitTestElement(CZUVIPoint(point.x, point.y))), pvarChild);
}

HRESULT CZUVIWinUITiles::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    CZUVIWinUIBaseObject* pElement = GetAccElement(varChild.lVal);
    if (winuitilesaccess::IsSelf(varChild) || pElement == nullptr)
        return S_FALSE;
    // Takes the same path as a mouse click. That can open a view, after which every element's id
    // is one higher than before. S_OK says the element was found, not what the click did.
    OnClickItem(pElement);
    return S_OK;
}
