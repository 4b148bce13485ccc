#include "platform/mfc/MfcAccessibility.h"

#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcWnd.h"

STDMETHODIMP CWndAccessibleProxy::QueryInterface(REFIID riid, void** ppvObject)
{
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, __uuidof(IAccessible)))
    {
        *ppvObject = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CWndAccessibleProxy::AddRef()
{
    return ULONG(InterlockedIncrement(&m_refCount));
}

STDMETHODIMP_(ULONG) CWndAccessibleProxy::Release()
{
    const LONG count = InterlockedDecrement(&m_refCount);
    if (count == 0)
        delete this;
    return ULONG(count);
}

// Calls the window's virtual; no exception may cross back into the COM caller.
#define AFX_PROXY_CALL(call) \
    if (m_pWnd == nullptr) \
        return RPC_E_DISCONNECTED; \
    try \
    { \
        return m_pWnd->call; \
    } \
    catch (CException* pException) \
    { \
        pException->Delete(); \
        return E_FAIL; \
    } \
    catch (...) \
    { \
        return E_FAIL; \
    }

// IDispatch goes to the standard object: only the IAccessible methods are the window's own.
#define AFX_PROXY_STD(call) \
    if (m_pWnd == nullptr) \
        return RPC_E_DISCONNECTED; \
    IAccessible* pStd = m_pWnd->GetStandardAccessible(); \
    return pStd != nullptr ? pStd->call : E_NOTIMPL;

STDMETHODIMP CWndAccessibleProxy::GetTypeInfoCount(UINT* pctinfo) { AFX_PROXY_STD(GetTypeInfoCount(pctinfo)) }
STDMETHODIMP CWndAccessibleProxy::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo)
{
    AFX_PROXY_STD(GetTypeInfo(iTInfo, lcid, ppTInfo))
}
STDMETHODIMP CWndAccessibleProxy::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
    DISPID* rgDispId)
{
    AFX_PROXY_STD(GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId))
}
STDMETHODIMP CWndAccessibleProxy::Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
    DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    AFX_PROXY_STD(Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr))
}

STDMETHODIMP CWndAccessibleProxy::get_accParent(IDispatch** ppdispParent) { AFX_PROXY_CALL(get_accParent(ppdispParent)) }
STDMETHODIMP CWndAccessibleProxy::get_accChildCount(long* pcountChildren)
{
    AFX_PROXY_CALL(get_accChildCount(pcountChildren))
}
STDMETHODIMP CWndAccessibleProxy::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    AFX_PROXY_CALL(get_accChild(varChild, ppdispChild))
}
STDMETHODIMP CWndAccessibleProxy::get_accName(VARIANT varChild, BSTR* pszName) { AFX_PROXY_CALL(get_accName(varChild, pszName)) }
STDMETHODIMP CWndAccessibleProxy::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    AFX_PROXY_CALL(get_accValue(varChild, pszValue))
}
STDMETHODIMP CWndAccessibleProxy::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    AFX_PROXY_CALL(get_accDescription(varChild, pszDescription))
}
STDMETHODIMP CWndAccessibleProxy::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    AFX_PROXY_CALL(get_accRole(varChild, pvarRole))
}
STDMETHODIMP CWndAccessibleProxy::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    AFX_PROXY_CALL(get_accState(varChild, pvarState))
}
STDMETHODIMP CWndAccessibleProxy::get_accHelp(VARIANT varChild, BSTR* pszHelp) { AFX_PROXY_CALL(get_accHelp(varChild, pszHelp)) }
STDMETHODIMP CWndAccessibleProxy::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic)
{
    AFX_PROXY_CALL(get_accHelpTopic(pszHelpFile, varChild, pidTopic))
}
STDMETHODIMP CWndAccessibleProxy::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    AFX_PROXY_CALL(get_accKeyboardShortcut(varChild, pszKeyboardShortcut))
}
STDMETHODIMP CWndAccessibleProxy::get_accFocus(VARIANT* pvarChild) { AFX_PROXY_CALL(get_accFocus(pvarChild)) }
STDMETHODIMP CWndAccessibleProxy::get_accSelection(VARIANT* pvarChildren)
{
    AFX_PROXY_CALL(get_accSelection(pvarChildren))
}
STDMETHODIMP CWndAccessibleProxy::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    AFX_PROXY_CALL(get_accDefaultAction(varChild, pszDefaultAction))
}
STDMETHODIMP CWndAccessibleProxy::accSelect(long flagsSelect, VARIANT varChild)
{
    AFX_PROXY_CALL(accSelect(flagsSelect, varChild))
}
STDMETHODIMP CWndAccessibleProxy::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
    VARIANT varChild)
{
    AFX_PROXY_CALL(accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild))
}
STDMETHODIMP CWndAccessibleProxy::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    AFX_PROXY_CALL(accNavigate(navDir, varStart, pvarEndUpAt))
}
STDMETHODIMP CWndAccessibleProxy::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    AFX_PROXY_CALL(accHitTest(xLeft, yTop, pvarChild))
}
STDMETHODIMP CWndAccessibleProxy::accDoDefaultAction(VARIANT varChild) { AFX_PROXY_CALL(accDoDefaultAction(varChild)) }
STDMETHODIMP CWndAccessibleProxy::put_accName(VARIANT varChild, BSTR szName) { AFX_PROXY_CALL(put_accName(varChild, szName)) }
STDMETHODIMP CWndAccessibleProxy::put_accValue(VARIANT varChild, BSTR szValue)
{
    AFX_PROXY_CALL(put_accValue(varChild, szValue))
}
