#pragma once
// CString (UTF-16, the string of this Unicode build) and CStringA (8-bit, system code page or UTF-8
// bytes), both from one template over the character type. Converting between the two goes through
// the system code page. Format and AppendFormat take printf-style formats in the framework's own
// convention (in a CString format "%s" is a UTF-16 string and "%S" an 8-bit one); string objects
// may be passed for "%s" directly.

#include <windows.h>
#include <tchar.h>
#include <wtypes.h>

#include <string>
#include <type_traits>
#include <utility>

template <typename CharT>
class CStringT;

using CStringA = CStringT<char>;
using CStringW = CStringT<wchar_t>;
using CString = CStringW;

namespace MfcStringDetail
{
template <typename CharT>
using OtherChar = std::conditional_t<std::is_same_v<CharT, char>, wchar_t, char>;

// Converts between UTF-16 and the system code page; nLength < 0 means "up to the terminator".
std::wstring Widen(const char* psz, int nLength);
std::string Narrow(const wchar_t* psz, int nLength);

// The text of string resource nID, from the module that holds it; false when there is none.
bool LoadStringResource(HINSTANCE hInstance, UINT nID, std::wstring& text);

template <typename T>
struct IsString : std::false_type
{
};
template <typename CharT>
struct IsString<CStringT<CharT>> : std::true_type
{
};

// What a formatting argument becomes on the C argument list: strings become their characters.
template <typename T>
auto FormatArg(const T& value)
{
    using Decayed = std::decay_t<T>;
    if constexpr (IsString<Decayed>::value)
        return value.GetString();
    else
    {
        static_assert(std::is_trivially_copyable_v<Decayed>,
                      "only scalars, pointers and framework strings can be formatted");
        return Decayed(value);
    }
}
}  // namespace MfcStringDetail

template <typename CharT>
class CStringT
{
public:
    using XCHAR = CharT;
    using PXSTR = CharT*;
    using PCXSTR = const CharT*;
    using YCHAR = MfcStringDetail::OtherChar<CharT>;
    using PCYSTR = const YCHAR*;

    CStringT() = default;
    CStringT(const CStringT&) = default;
    CStringT(CStringT&&) noexcept = default;
    CStringT& operator=(const CStringT&) = default;
    CStringT& operator=(CStringT&&) noexcept = default;

    // A pointer made with MAKEINTRESOURCE loads that string resource, as the framework does.
    CStringT(PCXSTR psz) { AssignPointer(psz); }
    CStringT(PCYSTR psz) { AssignOther(psz, -1); }
    CStringT(PCXSTR pch, int nLength) : m_str(pch, std::size_t(nLength > 0 ? nLength : 0)) {}
    CStringT(PCYSTR pch, int nLength) { AssignOther(pch, nLength > 0 ? nLength : 0); }
    CStringT(XCHAR ch, int nRepeat = 1) : m_str(std::size_t(nRepeat > 0 ? nRepeat : 0), ch) {}
    explicit CStringT(const CStringT<YCHAR>& other) { AssignOther(other.GetString(), other.GetLength()); }
    explicit CStringT(const std::basic_string<XCHAR>& text) : m_str(text) {}
    explicit CStringT(std::basic_string<XCHAR>&& text) noexcept : m_str(std::move(text)) {}

    CStringT& operator=(PCXSTR psz)
    {
        AssignPointer(psz);
        return *this;
    }
    CStringT& operator=(PCYSTR psz)
    {
        AssignOther(psz, -1);
        return *this;
    }
    CStringT& operator=(const CStringT<YCHAR>& other)
    {
        AssignOther(other.GetString(), other.GetLength());
        return *this;
    }
    CStringT& operator=(XCHAR ch)
    {
        m_str.assign(1, ch);
        return *this;
    }

    // --- length and characters ---
    int GetLength() const { return int(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // Indexes outside the text throw CInvalidArgException; [] also reads the terminator.
    XCHAR GetAt(int nIndex) const { return m_str[CheckedIndex(nIndex, GetLength() - 1)]; }
    void SetAt(int nIndex, XCHAR ch) { m_str[CheckedIndex(nIndex, GetLength() - 1)] = ch; }
    XCHAR operator[](int nIndex) const { return m_str.c_str()[CheckedIndex(nIndex, GetLength())]; }
    PCXSTR GetString() const { return m_str.c_str(); }
    operator PCXSTR() const { return m_str.c_str(); }
    // The text as a standard string, for code that hands it to the standard library.
    const std::basic_string<XCHAR>& str() const { return m_str; }

    // --- buffers: write into the returned pointer, then call ReleaseBuffer ---
    PXSTR GetBuffer();
    PXSTR GetBuffer(int nMinBufferLength);
    PXSTR GetBufferSetLength(int nLength);
    void ReleaseBuffer(int nNewLength = -1);
    void ReleaseBufferSetLength(int nNewLength) { ReleaseBuffer(nNewLength); }
    void Preallocate(int nLength) { m_str.reserve(std::size_t(nLength > 0 ? nLength : 0)); }
    void FreeExtra() { m_str.shrink_to_fit(); }
    int GetAllocLength() const { return int(m_str.capacity()); }
    void Truncate(int nNewLength);

    // --- appending ---
    void Append(PCXSTR psz);
    void Append(PCXSTR pch, int nLength);
    void Append(const CStringT& str) { m_str += str.m_str; }
    void AppendChar(XCHAR ch) { m_str += ch; }
    CStringT& operator+=(const CStringT& str)
    {
        m_str += str.m_str;
        return *this;
    }
    CStringT& operator+=(PCXSTR psz)
    {
        Append(psz);
        return *this;
    }
    CStringT& operator+=(PCYSTR psz) { return *this += CStringT(psz); }
    CStringT& operator+=(XCHAR ch)
    {
        m_str += ch;
        return *this;
    }

    // --- formatting ---
    template <typename... Args>
    void Format(PCXSTR pszFormat, const Args&... args)
    {
        FormatRaw(pszFormat, MfcStringDetail::FormatArg(args)...);
    }
    template <typename... Args>
    void Format(UINT nFormatID, const Args&... args)
    {
        CStringT format;
        format.LoadString(nFormatID);
        Format(format.GetString(), args...);
    }
    template <typename... Args>
    void AppendFormat(PCXSTR pszFormat, const Args&... args)
    {
        AppendFormatRaw(pszFormat, MfcStringDetail::FormatArg(args)...);
    }
    void FormatV(PCXSTR pszFormat, va_list args);
    void AppendFormatV(PCXSTR pszFormat, va_list args);

    // A new BSTR holding the text (as UTF-16); the caller frees it with SysFreeString.
    // Throws CMemoryException when it cannot be made.
    BSTR AllocSysString() const;

    // --- resources ---
    BOOL LoadString(UINT nID);
    BOOL LoadString(HINSTANCE hInstance, UINT nID);

    // --- searching (indexes are 0-based, -1 when not found) ---
    int Find(XCHAR ch, int iStart = 0) const;
    int Find(PCXSTR pszSub, int iStart = 0) const;
    int ReverseFind(XCHAR ch) const;
    int FindOneOf(PCXSTR pszCharSet) const;

    // --- extracting ---
    CStringT Left(int nCount) const;
    CStringT Right(int nCount) const;
    CStringT Mid(int iFirst) const;
    CStringT Mid(int iFirst, int nCount) const;
    CStringT SpanIncluding(PCXSTR pszCharSet) const;
    CStringT SpanExcluding(PCXSTR pszCharSet) const;
    // Next token after iStart, skipping leading delimiters; iStart becomes -1 after the last one.
    CStringT Tokenize(PCXSTR pszTokens, int& iStart) const;

    // --- modifying (each returns *this or a count, as the framework's members do) ---
    CStringT& Trim();
    CStringT& Trim(XCHAR chTarget);
    CStringT& Trim(PCXSTR pszTargets);
    CStringT& TrimLeft();
    CStringT& TrimLeft(XCHAR chTarget);
    CStringT& TrimLeft(PCXSTR pszTargets);
    CStringT& TrimRight();
    CStringT& TrimRight(XCHAR chTarget);
    CStringT& TrimRight(PCXSTR pszTargets);
    CStringT& MakeUpper();
    CStringT& MakeLower();
    CStringT& MakeReverse();
    int Replace(XCHAR chOld, XCHAR chNew);
    int Replace(PCXSTR pszOld, PCXSTR pszNew);
    int Remove(XCHAR chRemove);
    int Insert(int iIndex, XCHAR ch);
    int Insert(int iIndex, PCXSTR psz);
    int Delete(int iIndex, int nCount = 1);

    // --- comparing (negative, zero or positive) ---
    int Compare(PCXSTR psz) const;
    int CompareNoCase(PCXSTR psz) const;
    int Collate(PCXSTR psz) const;
    int CollateNoCase(PCXSTR psz) const;

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(const CStringT& a, XCHAR b) { return a.m_str.size() == 1 && a.m_str[0] == b; }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.Compare(b) < 0; }
    friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
    friend bool operator<(PCXSTR a, const CStringT& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CStringT& a, const CStringT& b) { return a.Compare(b) > 0; }
    friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
    friend bool operator>(PCXSTR a, const CStringT& b) { return b.Compare(a) < 0; }
    friend bool operator<=(const CStringT& a, const CStringT& b) { return a.Compare(b) <= 0; }
    friend bool operator<=(const CStringT& a, PCXSTR b) { return a.Compare(b) <= 0; }
    friend bool operator<=(PCXSTR a, const CStringT& b) { return b.Compare(a) >= 0; }
    friend bool operator>=(const CStringT& a, const CStringT& b) { return a.Compare(b) >= 0; }
    friend bool operator>=(const CStringT& a, PCXSTR b) { return a.Compare(b) >= 0; }
    friend bool operator>=(PCXSTR a, const CStringT& b) { return b.Compare(a) <= 0; }

    friend CStringT operator+(const CStringT& a, const CStringT& b) { return CStringT(a.m_str + b.m_str); }
    friend CStringT operator+(const CStringT& a, PCXSTR b)
    {
        CStringT r(a);
        r.Append(b);
        return r;
    }
    friend CStringT operator+(PCXSTR a, const CStringT& b)
    {
        CStringT r(a);
        r.Append(b);
        return r;
    }
    friend CStringT operator+(const CStringT& a, XCHAR b)
    {
        CStringT r(a);
        r.AppendChar(b);
        return r;
    }
    friend CStringT operator+(XCHAR a, const CStringT& b)
    {
        CStringT r(a, 1);
        r.Append(b);
        return r;
    }

private:
    static std::size_t CheckedIndex(int nIndex, int nLast);
    void AssignPointer(PCXSTR psz);
    void AssignOther(PCYSTR psz, int nLength);
    void FormatRaw(PCXSTR pszFormat, ...);
    void AppendFormatRaw(PCXSTR pszFormat, ...);

    std::basic_string<XCHAR> m_str;
};

extern template class CStringT<char>;
extern template class CStringT<wchar_t>;
