/*
 * Answers accessibility clients for a part that has no window of its own. An IAccessible call
 * enters the nested interface at the end, which recovers the outer object, refuses once
 * destruction has begun, and runs the operation of the same name inside the exception border. That
 * operation sorts the child id, has the shared record filled by FillAccData for the object itself
 * or by PrepareAccChildData for a child, and copies one field out. The one record serves the
 * object and its children, so it must be filled again before each read.
 */
#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

IMPLEMENT_DYNAMIC(CZUVIBaseAccessibleObject, CCmdTarget)

BEGIN_INTERFACE_MAP(CZUVIBaseAccessibleObject, CCmdTarget)
INTERFACE_PART(CZUVIBaseAccessibleObject, __uuidof(IAccessible), Accessible)
END_INTERFACE_MAP()

namespace
{
bool IsSelf(const VARIANT& v)
{
    return v.vt == VT_I4 && v.lVal == 0;
}
bool IsChild(const VARIANT& v)
{
    return v.vt == VT_I4 && v.lVal > 0;
}
bool IsNegative(const VARIANT& v)
{
    return v.vt == VT_I4 && v.lVal < 0;
}
// The payload is read whatever the type says, so a VT_EMPTY variant with zeroed data counts here.
// A non-zero payload of another type matches none of the four tests.
bool IsOtherZero(const VARIANT& v)
{
    return v.vt != VT_I4 && v.lVal == 0;
}

// The flag chooses the answer for an empty text: S_FALSE without a string, or S_OK with a newly
// allocated empty BSTR. The client owns the BSTR and frees it.
HRESULT Text(const CString& text, BSTR* pszText, bool emptyIsFalse)
{
    if (emptyIsFalse && text.IsEmpty())
        return S_FALSE;
    *pszText = ::SysAllocStringLen(text.GetString(), UINT(text.GetLength()));
    return S_OK;
}

// The client's VARIANT may hold garbage on entry, so it is initialised rather than cleared;
// clearing would try to free whatever its old type names.
HRESULT Number(LONG value, VARIANT* pvarResult)
{
    ::VariantInit(pvarResult);
    pvarResult->vt = VT_I4;
    pvarResult->lVal = value;
    return S_OK;
}

}  // namespace

CZUVIBaseAccessibleObject::CZUVIBaseAccessibleObject()
{
    // EnableAutomation gives the command target the IDispatch to which the nested interface passes
    // its dispatch calls.
    if (ZUVIGlobalData.accessibilityEnabled)
        EnableAutomation();
}

// Clients may still hold the object's interfaces; they are cut off before it goes. An object
// deleted by its last release has no reference left, and the disconnection queries (and so adds
// and releases) a reference: one held for the while keeps that from deleting the object again.
CZUVIBaseAccessibleObject::~CZUVIBaseAccessibleObject()
{
    if (!ZUVIGlobalData.accessibilityEnabled)
        return;
    m_dwRef = 1;
    ::CoDisconnectObject(GetControllingUnknown(), 0);
}

CZUVIAccessibilityRecord& CZUVIBaseAccessibleObject::AccData()
{
    if (m_pAccData == nullptr)
        m_pAccData = std::make_unique<CZUVIAccessibilityRecord>();
    return *m_pAccData;
}

// TRUE means a host with a live window was found; what FillAccData returned is not looked at. The
// record is not emptied here, so a filler that sets only some fields must call
// ClearAccessibilityData first, or older answers show through.
BOOL CZUVIBaseAccessibleObject::FillFromHost()
{
    CWnd* pHost = GetAccHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return FALSE;
    FillAccData(pHost, AccData());
    return TRUE;
}

// Name, value and description share one rule: the host's fill for the object itself (any text),
// the prepared record for a child (S_FALSE when empty), nothing for other ids.
HRESULT CZUVIBaseAccessibleObject::RecordText(CString CZUVIAccessibilityRecord::*field, const VARIANT& varChild,
                                              BSTR* pszText)
{
    if (pszText == nullptr)
        return E_INVALIDARG;
    if (IsSelf(varChild))
        return FillFromHost() ? Text(AccData().*field, pszText, false) : S_FALSE;
    if (!IsChild(varChild))
        return S_FALSE;
    // The result is ignored: an override that does not know the id has to clear the record itself,
    // or the previous element's text is given out. For id 3 with an empty field the answer is
    // S_FALSE.
    PrepareAccChildData(varChild.lVal);
    return Text(AccData().*field, pszText, true);
}

HRESULT CZUVIBaseAccessibleObject::get_accName(VARIANT varChild, BSTR* pszName)
{
    return RecordText(&CZUVIAccessibilityRecord::name, varChild, pszName);
}

HRESULT CZUVIBaseAccessibleObject::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return RecordText(&CZUVIAccessibilityRecord::value, varChild, pszValue);
}

HRESULT CZUVIBaseAccessibleObject::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return RecordText(&CZUVIAccessibilityRecord::description, varChild, pszDescription);
}

HRESULT CZUVIBaseAccessibleObject::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    return S_OK;
}

HRESULT CZUVIBaseAccessibleObject::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = 0;
    return S_OK;
}

HRESULT CZUVIBaseAccessibleObject::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // S_FALSE tells the client that a numeric id has no object of its own, so it goes on asking
    // this object with that id.
    return varChild.vt == VT_I4 ? S_FALSE : E_INVALIDARG;
}

// The role for id 2 comes from the child fill. Id -1 and a zero of another type get S_FALSE, and a
// non-zero payload of another type gets E_INVALIDARG.
HRESULT CZUVIBaseAccessibleObject::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    if (IsSelf(varChild))
        return FillFromHost() ? Number(AccData().role, pvarRole) : S_FALSE;
    if (IsChild(varChild))
    {
        PrepareAccChildData(varChild.lVal);
        return Number(AccData().role, pvarRole);
    }
    return IsNegative(varChild) || IsOtherZero(varChild) ? S_FALSE : E_INVALIDARG;
}

HRESULT CZUVIBaseAccessibleObject::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr)
        return E_INVALIDARG;
    // Stricter than the role: a missing host, a negative id and a zero of another type are all
    // E_INVALIDARG here, not S_FALSE. The state's bits pass unchanged through the cast to the
    // signed VT_I4.
    if (IsSelf(varChild))
        return FillFromHost() ? Number(LONG(AccData().state), pvarState) : E_INVALIDARG;
    if (IsChild(varChild))
    {
        PrepareAccChildData(varChild.lVal);
        return Number(LONG(AccData().state), pvarState);
    }
    return E_INVALIDARG;
}

HRESULT CZUVIBaseAccessibleObject::get_accHelp(VARIANT varChild, BSTR* pszHelp)
{
    if (pszHelp == nullptr)
        return E_INVALIDARG;
    // The object itself has no help text in the base, even if its fill sets one; only children are
    // asked, and an empty help text still gives S_OK.
    if (IsSelf(varChild))
        return S_FALSE;
    if (IsChild(varChild))
    {
        PrepareAccChildData(varChild.lVal);
        return Text(AccData().help, pszHelp, false);
    }
    return E_INVALIDARG;
}

HRESULT CZUVIBaseAccessibleObject::get_accHelpTopic(BSTR*, VARIANT, long*)
{
    return E_NOTIMPL;
}

HRESULT CZUVIBaseAccessibleObject::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    if (pszKeyboardShortcut == nullptr)
        return E_INVALIDARG;
    if (IsSelf(varChild))
        return FillFromHost() ? Text(AccData().keyboardShortcut, pszKeyboardShortcut, false) : S_FALSE;
    if (IsChild(varChild))
    {
        PrepareAccChildData(varChild.lVal);
        return Text(AccData().keyboardShortcut, pszKeyboardShortcut, false);
    }
    return IsNegative(varChild) || IsOtherZero(varChild) ? S_FALSE : E_INVALIDARG;
}

HRESULT CZUVIBaseAccessibleObject::get_accFocus(VARIANT*)
{
    return E_NOTIMPL;
}

HRESULT CZUVIBaseAccessibleObject::get_accSelection(VARIANT*)
{
    return E_NOTIMPL;
}

HRESULT CZUVIBaseAccessibleObject::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr)
        return E_INVALIDARG;
    // The host's fill is tried first. Without a host the object itself falls through to
    // PrepareAccChildData(0), and an empty text then becomes S_FALSE instead of an empty string.
    if (IsSelf(varChild) && FillFromHost())
        return Text(AccData().defaultAction, pszDefaultAction, false);
    // Unlike the other operations, this one passes 0 and negative ids to PrepareAccChildData, so
    // an override must range-check its argument before using it as an index.
    if (IsSelf(varChild) || IsOtherZero(varChild))
        PrepareAccChildData(0);
    else if (IsChild(varChild) || IsNegative(varChild))
        PrepareAccChildData(varChild.lVal);
    else
        return E_INVALIDARG;
    return Text(AccData().defaultAction, pszDefaultAction, true);
}

// This and the operations below are refusals that leave their output parameters alone; a part that
// can be selected, located or hit overrides the ones it supports.
HRESULT CZUVIBaseAccessibleObject::accSelect(long, VARIANT)
{
    return S_FALSE;
}
HRESULT CZUVIBaseAccessibleObject::accLocation(long*, long*, long*, long*, VARIANT)
{
    return S_FALSE;
}
HRESULT CZUVIBaseAccessibleObject::accNavigate(long, VARIANT, VARIANT*)
{
    return S_FALSE;
}
HRESULT CZUVIBaseAccessibleObject::accHitTest(long, long, VARIANT*)
{
    return S_FALSE;
}
HRESULT CZUVIBaseAccessibleObject::accDoDefaultAction(VARIANT)
{
    return S_FALSE;
}
HRESULT CZUVIBaseAccessibleObject::put_accName(VARIANT, BSTR)
{
    return S_FALSE;
}
HRESULT CZUVIBaseAccessibleObject::put_accValue(VARIANT, BSTR)
{
    return S_FALSE;
}

// --- the nested IAccessible: IUnknown and IDispatch from the command target, the rest from the
// object's virtual operations; each inside the exception border, as COM clients call them ---

IMPLEMENT_NESTED_IUNKNOWN(CZUVIBaseAccessibleObject, Accessible)

#define ZUVI_FORWARD_DISPATCH(name, parameters, arguments)                                                             \
    STDMETHODIMP CZUVIBaseAccessibleObject::XAccessible::name parameters                                               \
    {                                                                                                                  \
        METHOD_PROLOGUE(CZUVIBaseAccessibleObject, Accessible)                                                         \
        return CallBorder(E_FAIL,                                                                                      \
                          [&]                                                                                          \
                          {                                                                                            \
                              IDispatch* pDispatch = pThis->GetIDispatch(FALSE);                                       \
                              return pDispatch != nullptr ? pDispatch->name arguments : E_NOTIMPL;                     \
                          });                                                                                          \
    }
AFX_IDISPATCH_METHODS(ZUVI_FORWARD_DISPATCH)
#undef ZUVI_FORWARD_DISPATCH

#define ZUVI_FORWARD_ACCESSIBLE(name, parameters, arguments)                                                           \
    STDMETHODIMP CZUVIBaseAccessibleObject::XAccessible::name parameters                                               \
    {                                                                                                                  \
        METHOD_PROLOGUE(CZUVIBaseAccessibleObject, Accessible)                                                         \
        if (pThis->m_bDestroying)                                                                                      \
            return CO_E_OBJNOTCONNECTED;                                                                               \
        return CallBorder(E_FAIL, [&] { return pThis->name arguments; });                                              \
    }
AFX_IACCESSIBLE_METHODS(ZUVI_FORWARD_ACCESSIBLE)
#undef ZUVI_FORWARD_ACCESSIBLE
