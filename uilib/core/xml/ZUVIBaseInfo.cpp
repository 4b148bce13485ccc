/*
 * Turns identifiers, images and named elements of a description into tag text and back, and
 * converts documents between UTF-8 and wide text. Reading works on a tag manager's own copy of the
 * text, so CreateFromTag can look up the element name and then hand the same string on whole.
 */
#include "uilib/core/xml/ZUVIBaseInfo.h"

#include "uilib/core/xml/ZUVITagManager.h"

#include <string>

void CZUVIBaseInfo::XBase::ToTag(CString& strTag) const
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"ELEMENT_NAME", m_strElementName));
}

BOOL CZUVIBaseInfo::XID::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Both reads are made before the results are combined; joined directly by the or operator, a
    // found NAME would leave VALUE unread.
    const BOOL bName = tm.ReadRawString(L"NAME", m_Name);
    const BOOL bValue = tm.ReadUInt(L"VALUE", m_Value);
    return bName || bValue;
}

BOOL CZUVIBaseInfo::XID::FromTagOrName(const CString& strTag)
{
    if (!FromTag(strTag))
    {
        m_Name = strTag;
        m_Name.Trim();
    }
    return TRUE;
}

void CZUVIBaseInfo::XID::ToTag(CString& strTag) const
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"NAME", m_Name));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatUInt(L"VALUE", m_Value, 0));
}

void CZUVIBaseInfo::XImage::ToTag(CString& strTag) const
{
    if (m_Image.GetImageWell() != nullptr)
        m_ID.ToTag(strTag);
}

CZUVIBaseInfo::XBase* CZUVIBaseInfo::CreateFromTag(const CString& strTag, XCreateBaseFromNameProc pCreator)
{
    CString strName;
    CZUVITagManager tm(strTag);
    if (pCreator == nullptr || !tm.ReadRawString(L"ELEMENT_NAME", strName) || strName.IsEmpty())
        return nullptr;
    XBase* pBase = pCreator(strName);
    // The result of FromTag is not passed on, so an element that could read nothing from the text
    // is still returned.
    if (pBase != nullptr)
        pBase->FromTag(strTag);
    return pBase;
}

BOOL ZUVIUTF8ToWide(const char* pBytes, int nBytes, CString& strText)
{
    strText.Empty();
    if (pBytes == nullptr || nBytes <= 0)
        return FALSE;
    // The explicit byte count means no terminator is counted or needed. A result of 0 also reports
    // a failed conversion, so the test below covers that too.
    const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, pBytes, nBytes, nullptr, 0);
    if (nChars < 2)
        return FALSE;
    std::wstring text(std::size_t(nChars), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, pBytes, nBytes, text.data(), nChars);
    strText = CString(text);
    return TRUE;
}

BOOL ZUVIWideToUTF8(const CString& strText, CStringA& bytes)
{
    bytes.Empty();
    const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, strText, strText.GetLength(), nullptr, 0, nullptr, nullptr);
    if (nBytes < 2)
        return FALSE;
    std::string text(std::size_t(nBytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, strText, strText.GetLength(), text.data(), nBytes, nullptr, nullptr);
    bytes = CStringA(text.c_str(), nBytes);
    return TRUE;
}
