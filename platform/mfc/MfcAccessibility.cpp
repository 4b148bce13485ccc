/*
 * Implements the COM accessibility object that stands in for a window. Calls on the IAccessible
 * methods go to the window's own virtuals through m_pWnd, while the IDispatch methods go to the
 * standard accessible object that the window supplies. The proxy's lifetime follows its reference
 * count, not the window's: once m_pWnd is null, a client still holding the proxy gets
 * RPC_E_DISCONNECTED from both groups of methods.
 */
#include "platform/mfc/MfcAccessibility.h"

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcWnd.h"

// Every method runs inside the exception border: a client may be another process, and nothing the
// window's virtuals throw may cross back into COM.

STDMETHODIMP CWndAccessibleProxy::QueryInterface(REFIID riid, void** ppvObject)
{
    // Checked first because the next statement writes through the pointer. Clearing the result up
    // front means a refused interface leaves the caller with null, not a stale pointer.
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    return CallBorder(E_NOINTERFACE,
                      [&]
                      {
                          // IAccessible derives from IDispatch, which derives from IUnknown, so
                          // one pointer answers all three. COM also requires the same IUnknown
                          // pointer on every query, as clients compare it for identity.
                          if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
                              IsEqualIID(riid, __uuidof(IAccessible)))
                          {
                              *ppvObject = static_cast<IAccessible*>(this);
                              // This reference belongs to the caller, who gives it back with
                              // Release.
                              AddRef();
                              return S_OK;
                          }
                          return E_NOINTERFACE;
                      });
}

STDMETHODIMP_(ULONG) CWndAccessibleProxy::AddRef()
{
    return CallBorder(ULONG(0), [&] { return ULONG(InterlockedIncrement(&m_refCount)); });
}

STDMETHODIMP_(ULONG) CWndAccessibleProxy::Release()
{
    return CallBorder(ULONG(0),
                      [&]
                      {
                          // The decision rests on the value the decrement returned. Reading
                          // m_refCount again could see another thread's change, and after the
                          // delete the member no longer exists; the local count is still valid to
                          // return.
                          const LONG count = InterlockedDecrement(&m_refCount);
                          if (count == 0)
                              delete this;
                          return ULONG(count);
                      });
}

// IDispatch goes to the standard object: only the IAccessible methods are the window's own.
#define AFX_PROXY_DISPATCH(name, parameters, arguments)                                                                \
    STDMETHODIMP CWndAccessibleProxy::name parameters                                                                  \
    {                                                                                                                  \
        return CallBorder(E_FAIL,                                                                                      \
                          [&]                                                                                          \
                          {                                                                                            \
                              if (m_pWnd == nullptr)                                                                   \
                                  return RPC_E_DISCONNECTED;                                                           \
                              IAccessible* pStd = m_pWnd->GetStandardAccessible();                                     \
                              return pStd != nullptr ? pStd->name arguments : E_NOTIMPL;                               \
                          });                                                                                          \
    }
// The standard object's pointer is only borrowed for the call, so it is not released here. A
// window without one answers E_NOTIMPL.
AFX_IDISPATCH_METHODS(AFX_PROXY_DISPATCH)
#undef AFX_PROXY_DISPATCH

#define AFX_PROXY_ACCESSIBLE(name, parameters, arguments)                                                              \
    STDMETHODIMP CWndAccessibleProxy::name parameters                                                                  \
    {                                                                                                                  \
        return CallBorder(E_FAIL, [&] { return m_pWnd != nullptr ? m_pWnd->name arguments : RPC_E_DISCONNECTED; });    \
    }
AFX_IACCESSIBLE_METHODS(AFX_PROXY_ACCESSIBLE)
#undef AFX_PROXY_ACCESSIBLE
