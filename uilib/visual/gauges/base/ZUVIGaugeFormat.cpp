/*
 * Checks a printf-style format character by character before a double is printed through it.
 * IsSafeValueFormat decides, SafeValueFormat puts the fallback in place of a refused format, and
 * FormatValue does no check of its own, so formats must pass through the others first.
 */
#include "uilib/visual/gauges/base/ZUVIGaugeFormat.h"

#include <cwchar>

namespace
{
bool IsFlag(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0';
}

bool IsFloatConversion(wchar_t c)
{
    return c == L'f' || c == L'F' || c == L'e' || c == L'E' || c == L'g' || c == L'G';
}

// Moves past at most two digits; false when more follow.
bool SkipShortNumber(const CString& format, int& i)
{
    int digits = 0;
    while (i < format.GetLength() && format[i] >= L'0' && format[i] <= L'9')
    {
        ++digits;
        ++i;
    }
    return digits <= 2;
}
}  // namespace

namespace gaugeformat
{
BOOL IsSafeValueFormat(const CString& format)
{
    int conversions = 0;
    const int length = format.GetLength();
    for (int i = 0; i < length; ++i)
    {
        if (format[i] == L'\0')
            return FALSE;
        if (format[i] != L'%')
            continue;
        if (++i < length && format[i] == L'%')
            continue;
        // For "%05.1f" the 0 is taken as a flag, 5 as the width, 1 as the precision and f as the
        // conversion.
        while (i < length && IsFlag(format[i]))
            ++i;
        if (!SkipShortNumber(format, i))
            return FALSE;
        if (i < length && format[i] == L'.' && !SkipShortNumber(format, ++i))
            return FALSE;
        if (i >= length || !IsFloatConversion(format[i]))
            return FALSE;
        ++conversions;
    }
    // Plain text has no conversion and is refused too.
    return conversions == 1;
}

CString SafeValueFormat(const CString& format, LPCWSTR fallback)
{
    return IsSafeValueFormat(format) ? format : CString(fallback);
}

CString FormatValue(const CString& safeFormat, double value)
{
    CString text;
    text.Format(safeFormat, value);
    return text;
}
}  // namespace gaugeformat
