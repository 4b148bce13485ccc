#pragma once
// How accessible objects write their answers: texts as new BSTRs
// (S_FALSE for none), numbers and dispatch objects in VARIANTs, rectangles as left, top, width,
// height.

#include "platform/mfc/Mfc.h"

#include <oleacc.h>

namespace acc_answer
{
// A part that may take the focus and the selection; a selected one has both.
constexpr UINT kStateSelectable = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
constexpr UINT kStateSelected = STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;

// A numeric child id; anything else is refused with E_INVALIDARG.
inline bool IsNumeric(const VARIANT& varChild)
{
    return varChild.vt == VT_I4;
}

inline HRESULT AnswerText(const CString& text, BSTR* pszText)
{
    if (text.IsEmpty())
        return S_FALSE;
    *pszText = ::SysAllocStringLen(text.GetString(), UINT(text.GetLength()));
    return *pszText != nullptr ? S_OK : E_OUTOFMEMORY;
}

inline HRESULT AnswerNumber(LONG value, VARIANT* pvarResult)
{
    ::VariantInit(pvarResult);
    pvarResult->vt = VT_I4;
    pvarResult->lVal = value;
    return S_OK;
}

// Hands out a new reference to an accessible part.
inline HRESULT AnswerDispatch(IAccessible* pAccessible, VARIANT* pvarResult)
{
    ::VariantInit(pvarResult);
    pAccessible->AddRef();
    pvarResult->vt = VT_DISPATCH;
    pvarResult->pdispVal = pAccessible;
    return S_OK;
}

inline HRESULT AnswerLocation(const CRect& rect, long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight)
{
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

inline bool AnyNull(const void* p1, const void* p2, const void* p3, const void* p4)
{
    return p1 == nullptr || p2 == nullptr || p3 == nullptr || p4 == nullptr;
}
}  // namespace acc_answer
