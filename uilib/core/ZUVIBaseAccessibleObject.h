/*
 * Splits accessibility into two layers: a nested COM object that clients hold, and ordinary
 * virtuals on the outer class that derived parts override. Text answers can be drawn from one
 * record per object, which is filled with the help of the host window. The base names no host, so
 * a part that wants its record filled that way has to override GetAccHostWnd and FillAccData.
 */
#pragma once
// The base of windowless parts that are accessibility objects of their own (grid rows and items,
// ribbon elements, visual objects): a command target exposing IAccessible, each method of which
// calls a plain virtual operation of the object.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCmdTarget.h"
#include "uilib/core/ZUVIAccessibilityRecord.h"

#include <oleacc.h>

class CWnd;

class CZUVIBaseAccessibleObject : public CCmdTarget
{
    DECLARE_DYNAMIC(CZUVIBaseAccessibleObject)
public:
    CZUVIBaseAccessibleObject();
    ~CZUVIBaseAccessibleObject() override;

    // The object's IAccessible (no reference added).
    IAccessible* GetAccessible() { return &m_xAccessible; }

    // These virtuals are not slots of the COM interface, so a derived class overrides them and
    // leaves the nested object alone. Repeat the signature exactly and mark it override; a changed
    // parameter would declare a new function that the nested object does not call.
    virtual HRESULT get_accParent(IDispatch** ppdispParent);
    virtual HRESULT get_accChildCount(long* pcountChildren);
    // COM expects a returned interface pointer to carry a reference for the caller. GetAccessible
    // adds none, so an override that answers with its result must call AddRef first.
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild);
    // A varChild of CHILDID_SELF (0) means the object itself, other integers its children. The
    // returned BSTR belongs to the caller, who frees it, so hand out a fresh allocation.
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName);
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue);
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription);
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole);
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState);
    virtual HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp);
    virtual HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic);
    virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut);
    virtual HRESULT get_accFocus(VARIANT* pvarChild);
    virtual HRESULT get_accSelection(VARIANT* pvarChildren);
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction);
    virtual HRESULT accSelect(long flagsSelect, VARIANT varChild);
    // Screen coordinates, with a size and not a far corner: a part spanning x 100 to 180 reports
    // left 100 and width 80.
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild);
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt);
    // The point arrives in screen coordinates, so it must be converted before it is compared with
    // client rectangles of the host.
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild);
    virtual HRESULT accDoDefaultAction(VARIANT varChild);
    virtual HRESULT put_accName(VARIANT varChild, BSTR szName);
    virtual HRESULT put_accValue(VARIANT varChild, BSTR szValue);

    // The window that hosts the object; none in the base.
    virtual CWnd* GetAccHostWnd() { return nullptr; }
    // The base refuses every id, so a part with children of its own has to override this.
    virtual BOOL PrepareAccChildData(int nChildId) { return FALSE; }
    // Fills the record with this object's own data for the host.
    virtual BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) { return FALSE; }

protected:
    // One record serves the whole object, so a later fill replaces what an earlier one left.
    CZUVIAccessibilityRecord m_AccData;

    // The macro declares the nested class, its m_xAccessible member and the three IUnknown
    // methods. Inside those methods "this" is the nested object, so each needs METHOD_PROLOGUE to
    // reach the outer one. Every IAccessible and IDispatch method must be declared here, or the
    // nested class stays abstract and the member cannot exist.
    BEGIN_INTERFACE_PART(Accessible, IAccessible)
        STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override;
        STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
        STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
        STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                          VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;
        STDMETHOD(get_accParent)(IDispatch** ppdispParent) override;
        STDMETHOD(get_accChildCount)(long* pcountChildren) override;
        STDMETHOD(get_accChild)(VARIANT varChild, IDispatch** ppdispChild) override;
        STDMETHOD(get_accName)(VARIANT varChild, BSTR* pszName) override;
        STDMETHOD(get_accValue)(VARIANT varChild, BSTR* pszValue) override;
        STDMETHOD(get_accDescription)(VARIANT varChild, BSTR* pszDescription) override;
        STDMETHOD(get_accRole)(VARIANT varChild, VARIANT* pvarRole) override;
        STDMETHOD(get_accState)(VARIANT varChild, VARIANT* pvarState) override;
        STDMETHOD(get_accHelp)(VARIANT varChild, BSTR* pszHelp) override;
        STDMETHOD(get_accHelpTopic)(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
        STDMETHOD(get_accKeyboardShortcut)(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
        STDMETHOD(get_accFocus)(VARIANT* pvarChild) override;
        STDMETHOD(get_accSelection)(VARIANT* pvarChildren) override;
        STDMETHOD(get_accDefaultAction)(VARIANT varChild, BSTR* pszDefaultAction) override;
        STDMETHOD(accSelect)(long flagsSelect, VARIANT varChild) override;
        STDMETHOD(accLocation)(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
        STDMETHOD(accNavigate)(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
        STDMETHOD(accHitTest)(long xLeft, long yTop, VARIANT* pvarChild) override;
        STDMETHOD(accDoDefaultAction)(VARIANT varChild) override;
        STDMETHOD(put_accName)(VARIANT varChild, BSTR szName) override;
        STDMETHOD(put_accValue)(VARIANT varChild, BSTR szValue) override;
    END_INTERFACE_PART(Accessible)

    DECLARE_INTERFACE_MAP()

private:
    // The host's fill of this object's own data; FALSE when there is no host window.
    BOOL FillFromHost();
    // The pointer to member lets one body serve several text properties: the caller names which
    // CString of the record to read.
    HRESULT RecordText(CString CZUVIAccessibilityRecord::*field, const VARIANT& varChild, BSTR* pszText);
};
