/*
 * Implements the out-of-line members of one string template for 8-bit and 16-bit characters, on
 * top of a standard string held in m_str. Overloaded helpers pick the C runtime call for the
 * character type, so each member body is written once, and the instantiations at the end generate
 * both versions. Text crossing between the two types goes through Widen and Narrow, and resource
 * text is read as UTF-16 first. Extraction and insertion clamp their int positions, while
 * GetBuffer, Truncate and Tokenize throw on negative ones. After writing through a GetBuffer
 * pointer, a caller must use ReleaseBuffer so that the length matches the text again.
 */
#include "platform/mfc/MfcString.h"

#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcResources.h"

#include <oleauto.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <cctype>
#include <climits>

// The per-character-type primitives, named once so that the template reads the same for both.
namespace
{
std::size_t Length(const char* psz)
{
    return std::strlen(psz);
}
std::size_t Length(const wchar_t* psz)
{
    return std::wcslen(psz);
}
bool IsSpace(char ch)
{
    // isspace is defined only for unsigned char values and EOF. Without the cast a byte such as
    // 0xE9 would arrive as -23 where char is signed.
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}
bool IsSpace(wchar_t ch)
{
    return std::iswspace(ch) != 0;
}
int CompareText(const char* a, const char* b)
{
    return std::strcmp(a, b);
}
int CompareText(const wchar_t* a, const wchar_t* b)
{
    return std::wcscmp(a, b);
}
int CompareTextNoCase(const char* a, const char* b)
{
    return _stricmp(a, b);
}
int CompareTextNoCase(const wchar_t* a, const wchar_t* b)
{
    return _wcsicmp(a, b);
}
int CollateText(const char* a, const char* b)
{
    return std::strcoll(a, b);
}
int CollateText(const wchar_t* a, const wchar_t* b)
{
    return std::wcscoll(a, b);
}
int CollateTextNoCase(const char* a, const char* b)
{
    return _stricoll(a, b);
}
int CollateTextNoCase(const wchar_t* a, const wchar_t* b)
{
    return _wcsicoll(a, b);
}
void ToUpper(char* psz)
{
    _strupr(psz);
}
void ToUpper(wchar_t* psz)
{
    _wcsupr(psz);
}
void ToLower(char* psz)
{
    _strlwr(psz);
}
void ToLower(wchar_t* psz)
{
    _wcslwr(psz);
}
// Counts the characters the formatted text needs, without the terminator; a negative result means
// it could not be measured. The call uses up args.
int FormattedLength(const char* pszFormat, va_list args)
{
    return _vscprintf(pszFormat, args);
}
int FormattedLength(const wchar_t* pszFormat, va_list args)
{
    return _vscwprintf(pszFormat, args);
}
// The terminator is written only when size exceeds the text length, which is why FormatText passes
// the length plus one.
int FormatInto(char* buffer, std::size_t size, const char* pszFormat, va_list args)
{
    return _vsnprintf(buffer, size, pszFormat, args);
}
int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* pszFormat, va_list args)
{
    return _vsnwprintf(buffer, size, pszFormat, args);
}

// Formats in two passes, first measuring and then writing into a string of exactly that size. "%d
// items" with 12 measures 8 characters, and the second pass is given room for 9. The result is a
// separate string, so arguments may point into the string that will receive it.
template <typename CharT>
std::basic_string<CharT> FormatText(const CharT* pszFormat, va_list args)
{
    if (pszFormat == nullptr)
        AfxThrowInvalidArgException();
    va_list measure;
    // Measuring consumes its argument list, so it runs on a copy and leaves args intact for the
    // writing pass.
    va_copy(measure, args);
    const int nLength = FormattedLength(pszFormat, measure);
    va_end(measure);
    if (nLength < 0)
        AfxThrowInvalidArgException();
    std::basic_string<CharT> text(std::size_t(nLength), CharT{});
    // The extra position is the string's own terminator slot, where the formatter writes the same
    // zero that is already there.
    FormatInto(text.data(), text.size() + 1, pszFormat, args);
    return text;
}

template <typename CharT>
bool Contains(const CharT* pszSet, CharT ch)
{
    for (; *pszSet != 0; ++pszSet)
        if (*pszSet == ch)
            return true;
    return false;
}

// The upper bound is applied last and would win if the bounds crossed, so callers keep nHigh at or
// above nLow.
int Clamp(int nValue, int nLow, int nHigh)
{
    return std::min(std::max(nValue, nLow), nHigh);
}
}  // namespace

namespace MfcStringDetail
{
// Asks for the converted size first, then converts into a string of that size. Null or zero-length
// input returns early, because MultiByteToWideChar treats a length of 0 as an error.
std::wstring Widen(const char* psz, int nLength)
{
    if (psz == nullptr || nLength == 0)
        return {};
    // Measured here instead of passing -1 on, since with -1 the API would count the terminator as
    // part of the text.
    if (nLength < 0)
        nLength = int(std::strlen(psz));
    const int nWide = MultiByteToWideChar(CP_ACP, 0, psz, nLength, nullptr, 0);
    // The API reports failure as 0, which ends up as an empty string.
    std::wstring text(std::size_t(std::max(nWide, 0)), L'\0');
    if (nWide > 0)
        MultiByteToWideChar(CP_ACP, 0, psz, nLength, text.data(), nWide);
    return text;
}

// Mirrors Widen in the other direction. The byte count can exceed the character count in a
// multi-byte code page, so it has to be asked for, and characters the code page lacks become its
// default character.
std::string Narrow(const wchar_t* psz, int nLength)
{
    if (psz == nullptr || nLength == 0)
        return {};
    if (nLength < 0)
        nLength = int(std::wcslen(psz));
    const int nBytes = WideCharToMultiByte(CP_ACP, 0, psz, nLength, nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(std::max(nBytes, 0)), '\0');
    if (nBytes > 0)
        WideCharToMultiByte(CP_ACP, 0, psz, nLength, text.data(), nBytes, nullptr, nullptr);
    return text;
}

// Finds the block that holds the string, then walks to the entry within it. For nID 37 the block
// is (37 >> 4) + 1 = 3 and the entry is 37 & 15 = 5. The output text is touched only on success.
bool LoadStringResource(HINSTANCE hInstance, UINT nID, std::wstring& text)
{
    // Strings live in blocks of 16, each a length-prefixed run of UTF-16 characters.
    LPCWSTR blockName = MAKEINTRESOURCEW((nID >> 4) + 1);
    // With no module given, the search is for one that contains the whole block, not the single
    // string.
    if (hInstance == nullptr)
        hInstance = AfxFindResourceHandle(blockName, RT_STRING);
    HRSRC hResource = FindResourceW(hInstance, blockName, RT_STRING);
    if (hResource == nullptr)
        return false;
    HGLOBAL hData = LoadResource(hInstance, hResource);
    const auto* pWords = hData != nullptr ? static_cast<const WORD*>(LockResource(hData)) : nullptr;
    if (pWords == nullptr)
        return false;
    // The block size in 16-bit units bounds the walk below, so a short block ends it early.
    const DWORD nWords = SizeofResource(hInstance, hResource) / sizeof(WORD);
    DWORD nPos = 0;
    // Each entry takes one length word plus its characters, and an unused ID still takes its
    // length word. With lengths 3, 0 and 5, the third entry starts at word 4 + 1 = 5.
    for (UINT nSkip = nID & 15; nSkip > 0 && nPos < nWords; --nSkip)
        nPos += 1 + pWords[nPos];
    // An entry of length 0 counts as not found, and so does one whose characters would run past
    // the end of the block.
    if (nPos >= nWords || pWords[nPos] == 0 || nPos + 1 + pWords[nPos] > nWords)
        return false;
    // Entries have no terminator, so the length word decides how much is copied.
    text.assign(reinterpret_cast<const wchar_t*>(pWords + nPos + 1), pWords[nPos]);
    return true;
}
}  // namespace MfcStringDetail

// nLast is inclusive. GetAt and SetAt pass the length minus one, so an empty string rejects every
// index, while operator[] passes the length and can reach the terminator.
template <typename CharT>
std::size_t CStringT<CharT>::CheckedIndex(int nIndex, int nLast)
{
    if (nIndex < 0 || nIndex > nLast)
        AfxThrowInvalidArgException();
    return std::size_t(nIndex);
}

// Null empties the string, and a pointer value that is really a 16-bit resource ID loads that
// string. If the load fails, the previous text stays, because LoadString assigns only on success.
template <typename CharT>
void CStringT<CharT>::AssignPointer(PCXSTR psz)
{
    if (psz == nullptr)
        m_str.clear();
    else if (IS_INTRESOURCE(psz))
        LoadString(UINT(reinterpret_cast<ULONG_PTR>(psz)));
    else
        m_str.assign(psz);
}

// The branch is chosen at compile time, as the conversion for the other character type would not
// compile here. A negative nLength means up to the terminator.
template <typename CharT>
void CStringT<CharT>::AssignOther(PCYSTR psz, int nLength)
{
    if constexpr (std::is_same_v<CharT, char>)
        m_str = MfcStringDetail::Narrow(psz, nLength);
    else
        m_str = MfcStringDetail::Widen(psz, nLength);
}

template <typename CharT>
typename CStringT<CharT>::PXSTR CStringT<CharT>::GetBuffer()
{
    return m_str.data();
}

// Only ever grows the text, filling with zeros, and the added characters count in GetLength until
// ReleaseBuffer runs. "abc" with a minimum of 10 reports length 10, and ReleaseBuffer() then
// brings it back to 3 if nothing was written.
template <typename CharT>
typename CStringT<CharT>::PXSTR CStringT<CharT>::GetBuffer(int nMinBufferLength)
{
    if (nMinBufferLength < 0)
        AfxThrowInvalidArgException();
    if (std::size_t(nMinBufferLength) > m_str.size())
        m_str.resize(std::size_t(nMinBufferLength));
    return m_str.data();
}

// Sets the length exactly, so unlike GetBuffer it also cuts longer text.
template <typename CharT>
typename CStringT<CharT>::PXSTR CStringT<CharT>::GetBufferSetLength(int nLength)
{
    if (nLength < 0)
        AfxThrowInvalidArgException();
    m_str.resize(std::size_t(nLength));
    return m_str.data();
}

// A negative length means up to the first zero character. The search covers only the current size,
// so a buffer filled without a zero keeps its full length.
template <typename CharT>
void CStringT<CharT>::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = int(std::find(m_str.begin(), m_str.end(), CharT()) - m_str.begin());
    // The minimum keeps a length larger than the buffer from extending the text.
    m_str.resize(std::min(std::size_t(nNewLength), m_str.size()));
}

// Can only shorten; a length beyond the current one throws instead of padding.
template <typename CharT>
void CStringT<CharT>::Truncate(int nNewLength)
{
    if (nNewLength < 0 || nNewLength > GetLength())
        AfxThrowInvalidArgException();
    m_str.resize(std::size_t(nNewLength));
}

template <typename CharT>
void CStringT<CharT>::Append(PCXSTR psz)
{
    if (psz != nullptr)
        m_str.append(psz);
}

template <typename CharT>
void CStringT<CharT>::Append(PCXSTR pch, int nLength)
{
    if (pch != nullptr && nLength > 0)
        m_str.append(pch, std::size_t(nLength));
}

// The new text is complete before m_str is replaced, so the string's own characters may serve as
// an argument. The list is used up afterwards, and the caller still has to end it.
template <typename CharT>
void CStringT<CharT>::FormatV(PCXSTR pszFormat, va_list args)
{
    m_str = FormatText(pszFormat, args);
}

template <typename CharT>
void CStringT<CharT>::AppendFormatV(PCXSTR pszFormat, va_list args)
{
    m_str += FormatText(pszFormat, args);
}

// The C variadic end of the Format templates. FormatArg has already reduced string objects to
// character pointers, so only scalars and pointers arrive here.
template <typename CharT>
void CStringT<CharT>::FormatRaw(PCXSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

template <typename CharT>
void CStringT<CharT>::AppendFormatRaw(PCXSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    AppendFormatV(pszFormat, args);
    va_end(args);
}

// Allocates by length instead of up to a terminator, so embedded zeros are kept. An empty string
// still yields an allocated BSTR, which leaves null to mean that allocation failed.
template <typename CharT>
BSTR CStringT<CharT>::AllocSysString() const
{
    BSTR bstr;
    if constexpr (std::is_same_v<CharT, char>)
    {
        const std::wstring wide = MfcStringDetail::Widen(m_str.c_str(), GetLength());
        bstr = SysAllocStringLen(wide.c_str(), UINT(wide.size()));
    }
    else
        bstr = SysAllocStringLen(m_str.c_str(), UINT(m_str.size()));
    if (bstr == nullptr)
        AfxThrowMemoryException();
    return bstr;
}

template <typename CharT>
BOOL CStringT<CharT>::LoadString(UINT nID)
{
    return LoadString(nullptr, nID);
}

// Loads into a local first, so the current text survives when the resource is not found.
template <typename CharT>
BOOL CStringT<CharT>::LoadString(HINSTANCE hInstance, UINT nID)
{
    std::wstring text;
    if (!MfcStringDetail::LoadStringResource(hInstance, nID, text))
        return FALSE;
    if constexpr (std::is_same_v<CharT, char>)
        m_str = MfcStringDetail::Narrow(text.c_str(), int(text.size()));
    else
        m_str = std::move(text);
    return TRUE;
}

template <typename CharT>
int CStringT<CharT>::Find(XCHAR ch, int iStart) const
{
    if (iStart < 0 || iStart >= GetLength())
        return -1;
    const auto nPos = m_str.find(ch, std::size_t(iStart));
    return nPos == m_str.npos ? -1 : int(nPos);
}

// A start equal to the length is allowed here, unlike in the character search, so an empty pszSub
// can match at the very end: in "abc" from 3 it returns 3.
template <typename CharT>
int CStringT<CharT>::Find(PCXSTR pszSub, int iStart) const
{
    if (pszSub == nullptr || iStart < 0 || iStart > GetLength())
        return -1;
    const auto nPos = m_str.find(pszSub, std::size_t(iStart));
    return nPos == m_str.npos ? -1 : int(nPos);
}

template <typename CharT>
int CStringT<CharT>::ReverseFind(XCHAR ch) const
{
    const auto nPos = m_str.rfind(ch);
    return nPos == m_str.npos ? -1 : int(nPos);
}

template <typename CharT>
int CStringT<CharT>::FindOneOf(PCXSTR pszCharSet) const
{
    if (pszCharSet == nullptr || *pszCharSet == 0)
        return -1;
    const auto nPos = m_str.find_first_of(pszCharSet);
    return nPos == m_str.npos ? -1 : int(nPos);
}

template <typename CharT>
CStringT<CharT> CStringT<CharT>::Left(int nCount) const
{
    return CStringT(m_str.c_str(), Clamp(nCount, 0, GetLength()));
}

template <typename CharT>
CStringT<CharT> CStringT<CharT>::Right(int nCount) const
{
    // Clamping first keeps the start offset within the text. For "abcdef" and a count of 2 the
    // copy starts at 6 - 2 = 4 and gives "ef".
    nCount = Clamp(nCount, 0, GetLength());
    return CStringT(m_str.c_str() + GetLength() - nCount, nCount);
}

template <typename CharT>
CStringT<CharT> CStringT<CharT>::Mid(int iFirst) const
{
    return Mid(iFirst, INT_MAX);
}

template <typename CharT>
CStringT<CharT> CStringT<CharT>::Mid(int iFirst, int nCount) const
{
    // The start is clamped before the count, so the remaining length cannot be negative. On
    // "abcdef", Mid(4, 10) gives "ef" and Mid(9, 1) gives an empty string.
    iFirst = Clamp(iFirst, 0, GetLength());
    nCount = Clamp(nCount, 0, GetLength() - iFirst);
    return CStringT(m_str.c_str() + iFirst, nCount);
}

// When no character falls outside the set, the whole text is the span. pszCharSet must not be
// null, as it goes straight to the standard search.
template <typename CharT>
CStringT<CharT> CStringT<CharT>::SpanIncluding(PCXSTR pszCharSet) const
{
    const auto nPos = m_str.find_first_not_of(pszCharSet);
    return Left(nPos == m_str.npos ? GetLength() : int(nPos));
}

template <typename CharT>
CStringT<CharT> CStringT<CharT>::SpanExcluding(PCXSTR pszCharSet) const
{
    const auto nPos = m_str.find_first_of(pszCharSet);
    return Left(nPos == m_str.npos ? GetLength() : int(nPos));
}

// iStart carries the position between calls. On "a,,b" with "," from 0, the first call returns "a"
// and sets 2, the second returns "b" and sets 5, and the third returns an empty string and sets
// -1. Callers must stop at -1, since passing it back throws.
template <typename CharT>
CStringT<CharT> CStringT<CharT>::Tokenize(PCXSTR pszTokens, int& iStart) const
{
    if (iStart < 0)
        AfxThrowInvalidArgException();
    if (pszTokens == nullptr || *pszTokens == 0)
    {
        if (iStart < GetLength())
            return Mid(iStart);
    }
    else if (iStart < GetLength())
    {
        const auto nFrom = m_str.find_first_not_of(pszTokens, std::size_t(iStart));
        if (nFrom != m_str.npos)
        {
            auto nUntil = m_str.find_first_of(pszTokens, nFrom);
            if (nUntil == m_str.npos)
                nUntil = m_str.size();
            // Steps over the delimiter that ended the token. After a final token this is one past
            // the length, which the next call takes as the end.
            iStart = int(nUntil) + 1;
            return Mid(int(nFrom), int(nUntil - nFrom));
        }
    }
    iStart = -1;
    return CStringT();
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimLeft()
{
    const auto it = std::find_if(m_str.begin(), m_str.end(), [](CharT ch) { return !IsSpace(ch); });
    m_str.erase(m_str.begin(), it);
    return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimLeft(XCHAR chTarget)
{
    // A terminated set of one character, so the set overload does the work. A target of zero makes
    // the set empty and leaves the text alone.
    const XCHAR set[2] = {chTarget, 0};
    return TrimLeft(set);
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimLeft(PCXSTR pszTargets)
{
    if (pszTargets == nullptr || *pszTargets == 0)
        return *this;
    const auto nPos = m_str.find_first_not_of(pszTargets);
    // Finding nothing else means every character is a target, so all of the text goes.
    m_str.erase(0, nPos == m_str.npos ? m_str.size() : nPos);
    return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimRight()
{
    const auto it = std::find_if(m_str.rbegin(), m_str.rend(), [](CharT ch) { return !IsSpace(ch); });
    // base() points just after the last character to keep. For text that is all whitespace it
    // equals begin(), so everything is erased.
    m_str.erase(it.base(), m_str.end());
    return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimRight(XCHAR chTarget)
{
    const XCHAR set[2] = {chTarget, 0};
    return TrimRight(set);
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimRight(PCXSTR pszTargets)
{
    if (pszTargets == nullptr || *pszTargets == 0)
        return *this;
    const auto nPos = m_str.find_last_not_of(pszTargets);
    m_str.erase(nPos == m_str.npos ? 0 : nPos + 1);
    return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::Trim()
{
    // With the right end trimmed first, erasing at the front has fewer characters to shift.
    return TrimRight().TrimLeft();
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::Trim(XCHAR chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::Trim(PCXSTR pszTargets)
{
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::MakeUpper()
{
    // The runtime function converts in place up to the first zero character, so text after an
    // embedded zero is unchanged. The length stays the same.
    ToUpper(m_str.data());
    return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::MakeLower()
{
    ToLower(m_str.data());
    return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

template <typename CharT>
int CStringT<CharT>::Replace(XCHAR chOld, XCHAR chNew)
{
    int nCount = 0;
    for (CharT& ch : m_str)
        if (ch == chOld)
        {
            ch = chNew;
            ++nCount;
        }
    return nCount;
}

// Matches are taken left to right without overlap, and inserted text is not searched again.
// Replacing "aa" with "b" in "aaa" gives "ba" and returns 1.
template <typename CharT>
int CStringT<CharT>::Replace(PCXSTR pszOld, PCXSTR pszNew)
{
    const std::size_t nOld = pszOld != nullptr ? Length(pszOld) : 0;
    // An empty search text would match at every position without moving forward, so it counts as
    // no match.
    if (nOld == 0)
        return 0;
    // A null pszNew means that matches are simply deleted.
    const std::basic_string<CharT> replacement = pszNew != nullptr ? pszNew : std::basic_string<CharT>();
    // Built into a new string: replacing in place moves the whole tail once per match.
    std::basic_string<CharT> result;
    int nCount = 0;
    // Marks how much of the source has been handled; each search resumes there, and the gap before
    // a match is copied from there.
    std::size_t nCopied = 0;
    for (auto nPos = m_str.find(pszOld); nPos != m_str.npos; nPos = m_str.find(pszOld, nCopied))
    {
        result.append(m_str, nCopied, nPos - nCopied);
        result += replacement;
        nCopied = nPos + nOld;
        ++nCount;
    }
    // Without a match, m_str is left as it was instead of being rebuilt.
    if (nCount != 0)
    {
        result.append(m_str, nCopied, m_str.npos);
        m_str = std::move(result);
    }
    return nCount;
}

template <typename CharT>
int CStringT<CharT>::Remove(XCHAR chRemove)
{
    const auto nBefore = m_str.size();
    // std::remove moves the kept characters forward in order, and erase then cuts off the leftover
    // tail.
    m_str.erase(std::remove(m_str.begin(), m_str.end(), chRemove), m_str.end());
    return int(nBefore - m_str.size());
}

// An index outside the text inserts at the nearer end. The result is the new length.
template <typename CharT>
int CStringT<CharT>::Insert(int iIndex, XCHAR ch)
{
    m_str.insert(std::size_t(Clamp(iIndex, 0, GetLength())), 1, ch);
    return GetLength();
}

template <typename CharT>
int CStringT<CharT>::Insert(int iIndex, PCXSTR psz)
{
    if (psz != nullptr)
        m_str.insert(std::size_t(Clamp(iIndex, 0, GetLength())), psz);
    return GetLength();
}

template <typename CharT>
int CStringT<CharT>::Delete(int iIndex, int nCount)
{
    // A negative index becomes 0 without reducing nCount, so Delete(-2, 3) on "abcdef" removes
    // "abc" and returns 3.
    iIndex = std::max(iIndex, 0);
    if (nCount > 0 && iIndex < GetLength())
        m_str.erase(std::size_t(iIndex), std::size_t(std::min(nCount, GetLength() - iIndex)));
    return GetLength();
}

// Null compares as an empty string by pointing at this string's own terminator. The comparison
// stops at the first zero character, whereas operator== on two string objects compares their full
// lengths.
template <typename CharT>
int CStringT<CharT>::Compare(PCXSTR psz) const
{
    return CompareText(m_str.c_str(), psz != nullptr ? psz : m_str.c_str() + m_str.size());
}

template <typename CharT>
int CStringT<CharT>::CompareNoCase(PCXSTR psz) const
{
    return CompareTextNoCase(m_str.c_str(), psz != nullptr ? psz : m_str.c_str() + m_str.size());
}

// Orders by the collation rules of the runtime's current locale, not by character value, and takes
// null as empty like Compare.
template <typename CharT>
int CStringT<CharT>::Collate(PCXSTR psz) const
{
    return CollateText(m_str.c_str(), psz != nullptr ? psz : m_str.c_str() + m_str.size());
}

template <typename CharT>
int CStringT<CharT>::CollateNoCase(PCXSTR psz) const
{
    return CollateTextNoCase(m_str.c_str(), psz != nullptr ? psz : m_str.c_str() + m_str.size());
}

// The header declares these two instantiations extern and the member bodies are only here, so they
// must stay below all definitions. Another character type would need its own line.
template class CStringT<char>;
template class CStringT<wchar_t>;
