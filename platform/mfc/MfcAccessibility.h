#pragma once
// The IAccessible a window hands out for WM_GETOBJECT: every method calls the window's virtual of
// the same name. Once the window is gone the object answers RPC_E_DISCONNECTED, since clients may
// hold it longer than the window lives.

#include <windows.h>
#include <oleacc.h>

#include "platform/mfc/MfcAccessibleMethods.h"

class CWnd;

class CWndAccessibleProxy : public IAccessible
{
public:
    explicit CWndAccessibleProxy(CWnd* pWnd) : m_pWnd(pWnd) {}
    CWndAccessibleProxy(const CWndAccessibleProxy&) = delete;
    CWndAccessibleProxy& operator=(const CWndAccessibleProxy&) = delete;

    // The window is going away; later calls fail instead of reaching it.
    void Disconnect() { m_pWnd = nullptr; }

    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    AFX_IDISPATCH_METHODS(AFX_DECLARE_COM_METHOD)
    AFX_IACCESSIBLE_METHODS(AFX_DECLARE_COM_METHOD)

private:
    virtual ~CWndAccessibleProxy() = default;

    LONG m_refCount = 1;
    CWnd* m_pWnd;
};
