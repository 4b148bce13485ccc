/*
 * Turns one table of signatures into declarations: a class hands a declarer macro to a list, and
 * the preprocessor emits one member for each entry. Parameters and arguments sit in their own
 * parentheses, so the commas inside them do not split an entry and a declarer can paste the
 * parameter group straight after the name. The bare argument group is there for generators that
 * emit a forwarding call; the declarers here ignore it. Editing an entry therefore changes each
 * class that expands the list, and the matching definitions have to change with it.
 */
#pragma once
// The IAccessible and IDispatch method lists, declared once. Each entry is
// X(name, (parameters), (arguments)); the window's virtuals, the library's accessible object and the
// COM objects that forward to them are all generated from these lists, so that they cannot drift.

#include <windows.h>
#include <oleacc.h>

// In the interface's own order.
#define AFX_IACCESSIBLE_METHODS(X)                                                                                     \
    X(get_accParent, (IDispatch * *ppdispParent), (ppdispParent))                                                      \
    X(get_accChildCount, (long* pcountChildren), (pcountChildren))                                                     \
    X(get_accChild, (VARIANT varChild, IDispatch * *ppdispChild), (varChild, ppdispChild))                             \
    X(get_accName, (VARIANT varChild, BSTR * pszName), (varChild, pszName))                                            \
    X(get_accValue, (VARIANT varChild, BSTR * pszValue), (varChild, pszValue))                                         \
    X(get_accDescription, (VARIANT varChild, BSTR * pszDescription), (varChild, pszDescription))                       \
    X(get_accRole, (VARIANT varChild, VARIANT * pvarRole), (varChild, pvarRole))                                       \
    X(get_accState, (VARIANT varChild, VARIANT * pvarState), (varChild, pvarState))                                    \
    X(get_accHelp, (VARIANT varChild, BSTR * pszHelp), (varChild, pszHelp))                                            \
    X(get_accHelpTopic, (BSTR * pszHelpFile, VARIANT varChild, long* pidTopic), (pszHelpFile, varChild, pidTopic))     \
    X(get_accKeyboardShortcut, (VARIANT varChild, BSTR * pszKeyboardShortcut), (varChild, pszKeyboardShortcut))        \
    X(get_accFocus, (VARIANT * pvarChild), (pvarChild))                                                                \
    X(get_accSelection, (VARIANT * pvarChildren), (pvarChildren))                                                      \
    X(get_accDefaultAction, (VARIANT varChild, BSTR * pszDefaultAction), (varChild, pszDefaultAction))                 \
    X(accSelect, (long flagsSelect, VARIANT varChild), (flagsSelect, varChild))                                        \
    X(accLocation, (long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild),                     \
      (pxLeft, pyTop, pcxWidth, pcyHeight, varChild))                                                                  \
    X(accNavigate, (long navDir, VARIANT varStart, VARIANT* pvarEndUpAt), (navDir, varStart, pvarEndUpAt))             \
    X(accHitTest, (long xLeft, long yTop, VARIANT* pvarChild), (xLeft, yTop, pvarChild))                               \
    X(accDoDefaultAction, (VARIANT varChild), (varChild))                                                              \
    X(put_accName, (VARIANT varChild, BSTR szName), (varChild, szName))                                                \
    X(put_accValue, (VARIANT varChild, BSTR szValue), (varChild, szValue))

// Kept apart from the accessible list because IAccessible derives from IDispatch: a COM class has
// to expand both, and still declares the three IUnknown methods by hand, as CWndAccessibleProxy
// does.
#define AFX_IDISPATCH_METHODS(X)                                                                                       \
    X(GetTypeInfoCount, (UINT * pctinfo), (pctinfo))                                                                   \
    X(GetTypeInfo, (UINT iTInfo, LCID lcid, ITypeInfo * *ppTInfo), (iTInfo, lcid, ppTInfo))                            \
    X(GetIDsOfNames, (REFIID riid, LPOLESTR * rgszNames, UINT cNames, LCID lcid, DISPID * rgDispId),                   \
      (riid, rgszNames, cNames, lcid, rgDispId))                                                                       \
    X(Invoke,                                                                                                          \
      (DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS * pDispParams, VARIANT * pVarResult,       \
       EXCEPINFO * pExcepInfo, UINT * puArgErr),                                                                       \
      (dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr))

// Declarers for the lists: a class's own virtual operations, an override of them, a COM method.
#define AFX_DECLARE_ACCESSIBLE_VIRTUAL(name, parameters, arguments) virtual HRESULT name parameters;
// The override keyword makes the compiler reject an entry whose signature no base virtual matches.
// For example, the accDoDefaultAction entry becomes "HRESULT accDoDefaultAction (VARIANT varChild)
// override;" with the class's ordinary calling convention.
#define AFX_DECLARE_ACCESSIBLE_OVERRIDE(name, parameters, arguments) HRESULT name parameters override;
// STDMETHOD adds virtual, the HRESULT result and the stdcall convention that COM callers expect,
// so this declarer and the two above are not interchangeable. The GetTypeInfoCount entry becomes
// "STDMETHOD(GetTypeInfoCount) (UINT * pctinfo) override;". The semicolon is part of the
// expansion, which is why a list is used in a class body without one after it.
#define AFX_DECLARE_COM_METHOD(name, parameters, arguments) STDMETHOD(name) parameters override;
