#pragma once
// Formats of gauge labels and values come from descriptions and reach a printf-style call with
// one double: only "%%" and exactly one floating conversion with at most two digits of width and
// of precision are let through.

#include "platform/mfc/MfcString.h"

namespace gaugeformat
{
BOOL IsSafeValueFormat(const CString& format);
// The format when it is safe, else the fallback.
CString SafeValueFormat(const CString& format, LPCWSTR fallback);
// The value through a format already known to be safe; non-finite values print as they are.
CString FormatValue(const CString& safeFormat, double value);
}  // namespace gaugeformat
