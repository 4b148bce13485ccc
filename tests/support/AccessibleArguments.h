#pragma once
// Child ids and text answers of accessibility calls, as the tests pass and read them.

#include "platform/mfc/MfcString.h"

#include <windows.h>
#include <oleauto.h>

namespace acctest
{
// A child id in the variant the calls take; another type makes a malformed id.
inline VARIANT Child(LONG id, VARTYPE type = VT_I4)
{
    VARIANT child;
    ::VariantInit(&child);
    child.vt = type;
    child.lVal = id;
    return child;
}

// A text answer, copied and freed.
inline CString Take(BSTR text)
{
    CString copy(text != nullptr ? text : L"");
    ::SysFreeString(text);
    return copy;
}
}  // namespace acctest
