/*
 * Picks presentation properties out of SVG declaration text and merges records of them.
 * ReadAttributes runs GetProperty once for each entry of the name table, and FindValueStart tells
 * a real declaration from a name that merely turns up inside another word. Absent properties come
 * out empty, and Merge relies on that to leave the older value in place.
 */
#include "uilib/graphics/ZUVISVGStyle.h"

#include "uilib/graphics/ZUVISVGTokens.h"

namespace
{
// Indexed by the Property enum, so a new name goes at the same position in both lists.
const LPCWSTR kPropertyNames[CZUVISVGStyle::kPropertyCount] = {
    L"fill",           L"fill-rule",       L"opacity",          L"fill-opacity",
    L"stroke",         L"stroke-width",    L"stroke-dasharray", L"stroke-dashoffset",
    L"stroke-opacity", L"stroke-linecap",  L"stroke-linejoin",  L"clip-path",
    L"mask",           L"font-family",     L"font-size",        L"font-weight",
    L"font-style",     L"text-decoration", L"text-anchor",      L"visibility",
    L"display",        L"marker-start",    L"marker-end",       L"color",
    L"clip-rule",      L"marker-mid"};

// Where the value of the name found at nAt starts, or -1 when this occurrence is no declaration.
int FindValueStart(const CString& text, int nAt, int nNameLength)
{
    if (nAt > 0 && !IsWhiteSpace(text[nAt - 1]) && text[nAt - 1] != L';')
        return -1;
    int i = nAt + nNameLength;
    while (i < text.GetLength() && IsWhiteSpace(text[i]))
        i++;
    return i < text.GetLength() && text[i] == L':' ? i + 1 : -1;
}
}  // namespace

LPCWSTR CZUVISVGStyle::GetPropertyName(int property)
{
    return kPropertyNames[property];
}

CString CZUVISVGStyle::GetProperty(const CString& text, LPCWSTR lpszName)
{
    const int nNameLength = int(wcslen(lpszName));
    for (int nAt = text.Find(lpszName); nAt >= 0; nAt = text.Find(lpszName, nAt + nNameLength))
    {
        // For "stroke" in "stroke-width: 2; stroke: red" the first hit is refused, as "-" and not
        // ":" follows the name; the second gives "red".
        const int nStart = FindValueStart(text, nAt, nNameLength);
        if (nStart < 0)
            continue;
        int nEnd = text.Find(L';', nStart);
        if (nEnd < 0)
            nEnd = text.GetLength();
        return TrimWhiteSpace(text.Mid(nStart, nEnd - nStart));
    }
    return CString();
}

void CZUVISVGStyle::ReadAttributes(const CString& text)
{
    for (int property = 0; property < kPropertyCount; property++)
        m_values[property] = GetProperty(text, kPropertyNames[property]);
}

void CZUVISVGStyle::Merge(const CZUVISVGStyle& other)
{
    for (int property = 0; property < kPropertyCount; property++)
    {
        if (!other.m_values[property].IsEmpty())
            m_values[property] = other.m_values[property];
    }
}
