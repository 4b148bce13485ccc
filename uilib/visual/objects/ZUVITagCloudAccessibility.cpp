// What the tag cloud answers accessibility clients: a list whose items are its words, numbered
// from 1 in display order.
#include "uilib/visual/objects/ZUVITagCloud.h"

#include <algorithm>

#include <oleacc.h>

#include "uilib/core/accessibility/ZUVIAccessibilityAnswers.h"

namespace tagcloudaccess
{
// CHILDID_SELF is 0, so number 0 stands for the cloud itself and the words can start at 1.
bool IsSelf(const VARIANT& v)
{
    return v.vt == VT_I4 && v.lVal == CHILDID_SELF;
}
}  // namespace tagcloudaccess

// The child number goes to GetAt unchanged. A null result is what the answering methods below turn
// into S_FALSE, so a number without a word is "nothing to tell", not an error.
CZUVITagCloudElement* CZUVITagCloud::GetAccWord(const VARIANT& varChild) const
{
    return varChild.vt == VT_I4 ? GetAt(int(varChild.lVal)) : nullptr;
}

HRESULT CZUVITagCloud::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = long(GetDisplayOrder().size());
    return S_OK;
}

HRESULT CZUVITagCloud::get_accChild(VARIANT, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    // Words are simple children without objects of their own.
    *ppdispChild = nullptr;
    // With S_FALSE and a null pointer a client keeps asking this object about the word, passing
    // the word's number as the child id.
    return S_FALSE;
}

HRESULT CZUVITagCloud::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *pszName = nullptr;
    // The output is already null here, so the S_FALSE path below leaves no stray pointer for the
    // client to free.
    if (!tagcloudaccess::IsSelf(varChild))
    {
        const CZUVITagCloudElement* pWord = GetAccWord(varChild);
        return pWord != nullptr ? acc_answer::AnswerText(pWord->GetText(), pszName) : S_FALSE;
    }
    // The cloud's own name is tried first, then the owner window's text, then a fixed text, so a
    // nameless cloud still has something to announce.
    CString name = m_strName;
    CWnd* pOwner = GetOwnerWindow();
    if (name.IsEmpty() && pOwner != nullptr)
        pOwner->GetWindowText(name);
    return acc_answer::AnswerText(name.IsEmpty() ? CString(L"Tag Cloud") : name, pszName);
}

HRESULT CZUVITagCloud::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *pszValue = nullptr;
    const CZUVITagCloudElement* pWord = GetAccWord(varChild);
    if (pWord == nullptr)
        return S_FALSE;
    CString value;
    // The format writes six decimals: a word of value 3 is answered as "3.000000".
    value.Format(L"%f", pWord->GetValue());
    return acc_answer::AnswerText(value, pszValue);
}

HRESULT CZUVITagCloud::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (tagcloudaccess::IsSelf(varChild))
        return acc_answer::AnswerNumber(ROLE_SYSTEM_LIST, pvarRole);
    return GetAccWord(varChild) != nullptr ? acc_answer::AnswerNumber(ROLE_SYSTEM_LISTITEM, pvarRole) : S_FALSE;
}

HRESULT CZUVITagCloud::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (tagcloudaccess::IsSelf(varChild))
        return acc_answer::AnswerNumber(0, pvarState);
    if (GetAccWord(varChild) == nullptr)
        return S_FALSE;
    // The same two flags go to every word: they tell what a word can do, not whether it has the
    // focus or is selected now.
    return acc_answer::AnswerNumber(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE, pvarState);
}

HRESULT CZUVITagCloud::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *pszDefaultAction = nullptr;
    // Only words have an action; the cloud itself has none unless GetAccWord finds an element for
    // its number.
    return GetAccWord(varChild) != nullptr ? acc_answer::AnswerText(L"Open", pszDefaultAction) : S_FALSE;
}

HRESULT CZUVITagCloud::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    CZUVITagCloudElement* pWord = GetAccWord(varChild);
    if (pWord == nullptr)
        return S_FALSE;
    // Takes the click event's route, so the owner handles this action as a click on the word. The
    // word is not used after the event.
    FireClickEvent(pWord);
    return S_OK;
}

HRESULT CZUVITagCloud::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return S_FALSE;
    CRect screen;
    if (tagcloudaccess::IsSelf(varChild))
    {
        // The cloud itself is located by its owner's whole window rectangle, which is already in
        // screen coordinates.
        pOwner->GetWindowRect(&screen);
    }
    else
    {
        const CZUVITagCloudElement* pWord = GetAccWord(varChild);
        if (pWord == nullptr)
            return S_FALSE;
        // A word's rectangle is relative to the owner's client area: it is cut to whole pixels
        // first, then moved to the screen.
        screen = CRect(pWord->GetRect());
        pOwner->ClientToScreen(&screen);
    }
    *pxLeft = screen.left;
    *pyTop = screen.top;
    *pcxWidth = screen.Width();
    *pcyHeight = screen.Height();
    return S_OK;
}

// The reverse of accLocation: the screen point is taken into the owner's client area, and the word
// found there is answered by its number.
HRESULT CZUVITagCloud::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return S_FALSE;
    CPoint point(xLeft, yTop);
    pOwner->ScreenToClient(&point);
    const CZUVITagCloudElement* pWord = HitTestWord(CZUVIPoint(point.x, point.y));
    const std::vector<CZUVITagCloudElement*>& display = GetDisplayOrder();
    const auto found = std::find(display.begin(), display.end(), pWord);
    // Positions count from 0 and child numbers from 1, so the word at position 0 is answered as 1.
    // Over no word the search result is not used and the cloud itself is the answer.
    return acc_answer::AnswerNumber(pWord != nullptr ? LONG(found - display.begin()) + 1 : CHILDID_SELF, pvarChild);
}
