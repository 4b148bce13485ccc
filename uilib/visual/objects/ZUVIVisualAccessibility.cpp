// What visual objects and their container answer accessibility clients: the container is the
// window's client object, its n-th object the child with id n.
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <oleacc.h>

#include "uilib/core/accessibility/ZUVIAccessibilityAnswers.h"

namespace visualaccess
{
bool IsI4(const VARIANT& v)
{
    return v.vt == VT_I4;
}

// The type is tested before lVal, so a variant of another type whose bits happen to be zero does
// not pass for CHILDID_SELF, which is 0.
bool IsSelf(const VARIANT& v)
{
    return v.vt == VT_I4 && v.lVal == CHILDID_SELF;
}

// The container passes this id when it hands a call on to one of its objects. An object answers
// for itself alone, so the container's own id for it, say 3, would only get S_FALSE.
VARIANT SelfId()
{
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// Copies the text into a new BSTR that the caller must free with SysFreeString. pszText must not
// be null, which the methods below check before they call.
HRESULT Text(const CString& text, BSTR* pszText)
{
    *pszText = ::SysAllocStringLen(text.GetString(), UINT(text.GetLength()));
    // Null is a failure only if there was text to copy; by COM convention a null BSTR stands for
    // an empty string.
    return *pszText != nullptr || text.IsEmpty() ? S_OK : E_OUTOFMEMORY;
}

// The client object of the window's parent.
HRESULT ParentOf(CWnd* pWnd, IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return S_FALSE;
    const HWND parent = ::GetParent(pWnd->GetSafeHwnd());
    if (parent == nullptr)
        return S_FALSE;
    // On success the interface carries a reference that the caller has to release; a failure code
    // is passed on unchanged.
    return ::AccessibleObjectFromWindow(parent, DWORD(OBJID_CLIENT), IID_IDispatch,
                                        reinterpret_cast<void**>(ppdispParent));
}

// Needs a live window and checked out pointers. The answer is a corner and a size, not two
// corners: with the client area's origin at (300, 200) on screen, the rectangle (10, 20, 110, 60)
// gives left 310, top 220, width 100, height 40.
HRESULT Location(CWnd* pWnd, const CRect& rect, long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight)
{
    CRect screen = rect;
    pWnd->ClientToScreen(&screen);
    *pxLeft = screen.left;
    *pyTop = screen.top;
    *pcxWidth = screen.Width();
    *pcyHeight = screen.Height();
    return S_OK;
}
}  // namespace visualaccess
using namespace visualaccess;

// --- an object -----------------------------------------------------------------------------------

HRESULT CZUVIBaseVisualObject::get_accParent(IDispatch** ppdispParent)
{
    return ParentOf(m_pWndOwner, ppdispParent);
}

// The pattern that recurs in the object's methods: a null out pointer or an id that is not VT_I4
// is E_INVALIDARG, an id other than CHILDID_SELF is S_FALSE because an object has no children, and
// only then is an answer built.
HRESULT CZUVIBaseVisualObject::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    return IsSelf(varChild) ? Text(m_strName, pszName) : S_FALSE;
}

HRESULT CZUVIBaseVisualObject::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    // The count is tested before GetValue(0), so an object without data is not asked for a first
    // value. A value of exactly 0 is answered like no value at all.
    if (!IsSelf(varChild) || GetDataCount() == 0 || GetValue(0) == 0.)
        return S_FALSE;
    CString value;
    value.Format(L"%f", GetValue(0));
    return Text(value, pszValue);
}

HRESULT CZUVIBaseVisualObject::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return pszDescription == nullptr || !IsI4(varChild) ? E_INVALIDARG : S_FALSE;
}

HRESULT CZUVIBaseVisualObject::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    if (!IsSelf(varChild))
        return S_FALSE;
    return acc_answer::AnswerNumber(m_bIsInteractive ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_PANE, pvarRole);
}

HRESULT CZUVIBaseVisualObject::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    if (!IsSelf(varChild))
        return S_FALSE;
    // Flags add up from a base that holds for each object. One that is selected but not
    // interactive ends as focusable, selectable, read-only, selected and focused, since selection
    // and focus are reported together.
    LONG state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (!m_bIsInteractive)
        state |= STATE_SYSTEM_READONLY;
    if (m_bIsSelected)
        state |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    return acc_answer::AnswerNumber(state, pvarState);
}

HRESULT CZUVIBaseVisualObject::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    return IsSelf(varChild) && m_bIsInteractive ? Text(L"Open", pszDefaultAction) : S_FALSE;
}

HRESULT CZUVIBaseVisualObject::accSelect(long, VARIANT varChild)
{
    return IsI4(varChild) ? S_FALSE : E_INVALIDARG;
}

HRESULT CZUVIBaseVisualObject::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    CWnd* pWnd = GetOwnerWindow();
    if (!IsSelf(varChild) || pWnd == nullptr)
        return S_FALSE;
    return Location(pWnd, CRect(m_rect), pxLeft, pyTop, pcxWidth, pcyHeight);
}

// The coordinates are ignored: an object has no parts to tell apart, and finding the object under
// a point is the container's work.
HRESULT CZUVIBaseVisualObject::accHitTest(long, long, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    return acc_answer::AnswerNumber(CHILDID_SELF, pvarChild);
}

// --- the container -------------------------------------------------------------------------------

CZUVIBaseVisualObject* CZUVIVisualContainer::GetAccChild(long childId) const
{
    // Ids are positions counted from 1: with 3 objects, id 1 is m_arObjects[0], while 0 and 4 give
    // null. So CHILDID_SELF, which is 0, finds no object. An id is no lasting handle, because
    // inserting, removing or MoveToBottom shifts it.
    return childId >= 1 && childId <= GetCount() ? m_arObjects[childId - 1] : nullptr;
}

long CZUVIVisualContainer::GetAccChildID(const CZUVIBaseVisualObject* pObject) const
{
    const int index = FindIndex(pObject);
    // FindIndex compares addresses only, so pObject may be null; it is dereferenced only after it
    // was found in the list. A missing or hidden object gives 0, the container's own id.
    return index >= 0 && pObject->IsVisible() ? long(index + 1) : 0;
}

HRESULT CZUVIVisualContainer::get_accParent(IDispatch** ppdispParent)
{
    return ParentOf(m_pWndOwner, ppdispParent);
}

// Hidden objects count too, so the ids run from 1 to this number without gaps, as GetAccChild
// expects.
HRESULT CZUVIVisualContainer::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = GetCount();
    return S_OK;
}

HRESULT CZUVIVisualContainer::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // Null with S_FALSE tells the client that the child has no interface of its own, so it stays
    // with the container and passes the child id.
    return S_FALSE;
}

HRESULT CZUVIVisualContainer::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || !IsI4(varChild))
        return pszName == nullptr ? E_INVALIDARG : S_FALSE;
    if (IsSelf(varChild))
    {
        CString name;
        // The window's caption is the name, with a fixed text where the caption is empty. The
        // fallback applies only with a window; without one the name stays empty.
        if (CWnd* pWnd = GetOwnerWindow())
        {
            pWnd->GetWindowText(name);
            if (name.IsEmpty())
                name = L"Visual Container";
        }
        return Text(name, pszName);
    }
    CZUVIBaseVisualObject* pObject = GetAccChild(varChild.lVal);
    return pObject != nullptr ? pObject->get_accName(SelfId(), pszName) : S_FALSE;
}

HRESULT CZUVIVisualContainer::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    CZUVIBaseVisualObject* pObject = IsI4(varChild) ? GetAccChild(varChild.lVal) : nullptr;
    return pObject != nullptr ? pObject->get_accValue(SelfId(), pszValue) : S_FALSE;
}

HRESULT CZUVIVisualContainer::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == nullptr)
        return E_INVALIDARG;
    if (!IsI4(varChild))
        return varChild.lVal != 0 ? E_INVALIDARG : S_FALSE;
    if (IsSelf(varChild))
        return Text(L"WinUITiles Table", pszDescription);
    CZUVIBaseVisualObject* pObject = GetAccChild(varChild.lVal);
    return pObject != nullptr ? pObject->get_accDescription(SelfId(), pszDescription) : S_FALSE;
}

HRESULT CZUVIVisualContainer::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    if (!IsI4(varChild))
        return varChild.lVal != 0 ? E_INVALIDARG : S_FALSE;
    if (IsSelf(varChild))
        return acc_answer::AnswerNumber(ROLE_SYSTEM_GROUPING, pvarRole);
    CZUVIBaseVisualObject* pObject = GetAccChild(varChild.lVal);
    return pObject != nullptr ? pObject->get_accRole(SelfId(), pvarRole) : S_FALSE;
}

HRESULT CZUVIVisualContainer::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    if (IsSelf(varChild))
        return acc_answer::AnswerNumber(0, pvarState);
    CZUVIBaseVisualObject* pObject = GetAccChild(varChild.lVal);
    return pObject != nullptr ? pObject->get_accState(SelfId(), pvarState) : S_FALSE;
}

HRESULT CZUVIVisualContainer::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    CZUVIBaseVisualObject* pObject = GetAccChild(varChild.lVal);
    return pObject != nullptr ? pObject->get_accDefaultAction(SelfId(), pszDefaultAction) : S_FALSE;
}

HRESULT CZUVIVisualContainer::accSelect(long flagsSelect, VARIANT varChild)
{
    if (!IsI4(varChild))
        return E_INVALIDARG;
    // Compared whole, not bit by bit: focus and selection asked for together, 1 | 2 = 3, match
    // neither constant and get S_FALSE.
    if (flagsSelect != SELFLAG_TAKEFOCUS && flagsSelect != SELFLAG_TAKESELECTION)
        return S_FALSE;
    CZUVIBaseVisualObject* pObject = GetAccChild(varChild.lVal);
    if (pObject == nullptr || !pObject->IsEditMode())
        return S_FALSE;
    Select(pObject, FALSE);
    Redraw();
    return S_OK;
}

HRESULT CZUVIVisualContainer::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr || !IsI4(varChild))
        return E_INVALIDARG;
    if (IsSelf(varChild))
    {
        CWnd* pWnd = GetOwnerWindow();
        if (pWnd == nullptr)
            return S_FALSE;
        CRect window;
        // The container reports the whole window, frame included, which is in screen coordinates
        // already; its objects are converted from client coordinates instead.
        pWnd->GetWindowRect(&window);
        *pxLeft = window.left;
        *pyTop = window.top;
        *pcxWidth = window.Width();
        *pcyHeight = window.Height();
        return S_OK;
    }
    CZUVIBaseVisualObject* pObject = GetAccChild(varChild.lVal);
    return pObject != nullptr ? pObject->accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, SelfId()) : S_FALSE;
}

HRESULT CZUVIVisualContainer::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    CWnd* pWnd = GetOwnerWindow();
    if (pWnd == nullptr)
        return S_FALSE;
    CPoint point(xLeft, yTop);
    // The point arrives in screen coordinates, while objects lie in client ones. A visible object
    // at index 2 is answered as 3, and a point over no object as 0, the container itself.
    pWnd->ScreenToClient(&point);
    return acc_answer::AnswerNumber(GetAccChildID(GetObjectAtPoint(point)), pvarChild);
}

HRESULT CZUVIVisualContainer::accDoDefaultAction(VARIANT varChild)
{
    return IsI4(varChild) ? S_FALSE : E_INVALIDARG;
}
