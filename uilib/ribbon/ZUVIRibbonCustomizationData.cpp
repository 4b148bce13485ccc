/*
 * Keeps a ribbon customization as trimmed description text plus a version number, checking only
 * the outer element itself. Loading empties the old data, reads the opening tag, lets the bar
 * refuse the text, and only then stores anything; without a bar the tag check alone decides.
 * Applying passes the data to the bar first and then replaces the stored version with the bar's,
 * while the text stays unchanged.
 */
#include "uilib/ribbon/ZUVIRibbonCustomizationData.h"

#include "uilib/ribbon/ZUVIRibbonBar.h"

#include <cwchar>

namespace ribbon_customization_data
{
// The opening tag of a description, or an empty text when the text is not one.
CString OpeningTag(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    const CString open = CString(L"<") + CZUVIRibbonCustomizationData::RootElement;
    const CString close = CString(L"</") + CZUVIRibbonCustomizationData::RootElement + L">";
    if (trimmed.Left(open.GetLength()) != open || trimmed.Right(close.GetLength()) != close)
        return CString();
    const int nEnd = trimmed.Find(L'>');
    if (nEnd < 0)
        return CString();
    // The name must end here, so a longer name that merely starts with the root element's is
    // refused. The index is in range because the text also ends with the closing tag, which is
    // longer than the opening part.
    const TCHAR after = trimmed[open.GetLength()];
    if (after != L' ' && after != L'>' && after != L'/' && after != L'\t' && after != L'\r' && after != L'\n')
        return CString();
    return trimmed.Left(nEnd + 1);
}

// The tag's version="n" attribute; 0 when absent or not a number.
int VersionOf(const CString& tag)
{
    const int nAt = tag.Find(L"version=\"");
    if (nAt < 0)
        return 0;
    // 9 is the length of version=" with its quote. The closing quote must follow the digits
    // directly: "12" gives 12, "12a" gives 0.
    const wchar_t* pDigits = static_cast<LPCTSTR>(tag) + nAt + 9;
    wchar_t* pEnd = nullptr;
    const long value = std::wcstol(pDigits, &pEnd, 10);
    return (pEnd != pDigits && *pEnd == L'"') ? int(value) : 0;
}
}  // namespace ribbon_customization_data

BOOL CZUVIRibbonCustomizationData::LoadFromText(const CString& text, CZUVIRibbonBar* pBar)
{
    RemoveAll();
    const CString tag = ribbon_customization_data::OpeningTag(text);
    if (tag.IsEmpty() || (pBar != nullptr && !pBar->AcceptCustomizationData(text)))
        return FALSE;
    m_strDescription = text;
    m_strDescription.Trim();
    m_nVersionStamp = ribbon_customization_data::VersionOf(tag);
    return TRUE;
}

BOOL CZUVIRibbonCustomizationData::SaveToText(CString& text) const
{
    text = m_strDescription;
    return !text.IsEmpty();
}

void CZUVIRibbonCustomizationData::CopyFrom(const CZUVIRibbonCustomizationData& other)
{
    m_strDescription = other.m_strDescription;
    m_nVersionStamp = other.m_nVersionStamp;
}

void CZUVIRibbonCustomizationData::RemoveAll()
{
    m_strDescription.Empty();
    m_nVersionStamp = 0;
}

void CZUVIRibbonCustomizationData::Apply(CZUVIRibbonBar* pBar)
{
    if (pBar == nullptr)
        return;
    pBar->ApplyCustomizationData(*this);
    m_nVersionStamp = pBar->GetVersionStamp();
}
