/*
 * Converts text between UTF-8, UTF-16 and the system code page, going through UTF-16 when neither
 * end is UTF-16. The throwing forms meet in ToWide and FromWide, which measure with one platform
 * call, convert with a second and cut the result at its terminator. AnsiToUtf8String makes the
 * same pairs of calls itself and answers false instead of throwing. ReadTextFile chooses by the
 * first two bytes of a file: UTF-16 is decoded by hand, UTF-8 and plain ASCII pass through, the
 * rest goes to AnsiToUtf8String.
 */
#include "app/services/TextConversions.h"

#include "app/services/UserMessages.h"
#include "platform/mfc/MfcExceptions.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{

// One below the largest int: the longest length let through is 2147483645, so the callers can add
// 1 for the terminator and still fit an int.
constexpr size_t kTooLong = 2147483646;

int CheckedLength(size_t length)
{
    if (length >= kTooLong)
        AfxThrowInvalidArgException();
    return static_cast<int>(length);
}

// Converts through the platform, measuring first; the result is the text up to the terminator.
std::wstring ToWide(UINT codePage, const char* text)
{
    // The terminator is counted in: the platform call refuses a length of 0, and this way even an
    // empty text has length 1.
    const int length = CheckedLength(std::strlen(text)) + 1;
    const int size = MultiByteToWideChar(codePage, 0, text, length, nullptr, 0);
    if (size <= 0)
        AfxThrowInvalidArgException();
    std::wstring wide(size, L'\0');
    if (MultiByteToWideChar(codePage, 0, text, length, wide.data(), size) <= 0)
        AfxThrowInvalidArgException();
    // size included the terminator, which would otherwise stay inside the string: "abc" is
    // measured as 4 and cut back to 3.
    wide.resize(wcslen(wide.c_str()));
    return wide;
}

std::string FromWide(UINT codePage, const wchar_t* text)
{
    const int length = CheckedLength(wcslen(text)) + 1;
    // The two null arguments at the end are required for CP_UTF8. For the system code page they
    // mean that characters it lacks are replaced without any notice.
    const int size = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        AfxThrowInvalidArgException();
    std::string narrow(size, '\0');
    if (WideCharToMultiByte(codePage, 0, text, length, narrow.data(), size, nullptr, nullptr) <= 0)
        AfxThrowInvalidArgException();
    narrow.resize(std::strlen(narrow.c_str()));
    return narrow;
}

bool IsEmpty(const char* text)
{
    return text == nullptr || *text == '\0';
}

bool IsEmpty(const wchar_t* text)
{
    return text == nullptr || *text == L'\0';
}

void AppendCodePoint(std::string& utf8, unsigned long codePoint)
{
    // EncodeUtf8 writes nothing below 0x80, so ASCII has to be appended here or it would vanish.
    if (codePoint < 0x80)
    {
        utf8 += static_cast<char>(codePoint);
        return;
    }
    unsigned char bytes[6];
    utf8.append(reinterpret_cast<const char*>(bytes), EncodeUtf8(codePoint, bytes));
}

// UTF-16 units from a file to UTF-8; pairs combine, a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const unsigned char* bytes, size_t count, bool bigEndian)
{
    // A leftover odd byte at the end is dropped: 5 bytes give 2 units.
    std::vector<unsigned> units;
    for (size_t i = 0; i + 1 < count; i += 2)
        units.push_back(bigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i + 1] << 8 | bytes[i]);
    std::string utf8;
    for (size_t i = 0; i < units.size(); ++i)
    {
        const unsigned unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendCodePoint(utf8, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else
        {
            AppendCodePoint(utf8, high || low ? 0xFFFD : unit);
        }
    }
    return utf8;
}

}  // namespace

void Utf8ToWide(const char* utf8, CString& wide)
{
    if (!IsEmpty(utf8))
        wide = CString(ToWide(CP_UTF8, utf8));
}

void WideToUtf8(const wchar_t* wide, CStringA& utf8)
{
    if (!IsEmpty(wide))
        utf8 = CStringA(FromWide(CP_UTF8, wide));
}

void WideToAnsi(const wchar_t* wide, CStringA& ansi)
{
    if (!IsEmpty(wide))
        ansi = CStringA(FromWide(CP_ACP, wide));
}

CString Utf8ToWideCopy(const char* utf8)
{
    CString wide;
    Utf8ToWide(utf8, wide);
    return wide;
}

CStringA WideToUtf8Copy(const wchar_t* wide)
{
    CStringA utf8;
    WideToUtf8(wide, utf8);
    return utf8;
}

std::string WideToUtf8String(const wchar_t* wide)
{
    return WideToUtf8Copy(wide).str();
}

std::string Utf8ToAnsiString(const char* utf8)
{
    if (IsEmpty(utf8))
        return {};
    return FromWide(CP_ACP, ToWide(CP_UTF8, utf8).c_str());
}

std::wstring Utf8StringToWide(const std::string& utf8)
{
    return IsEmpty(utf8.c_str()) ? std::wstring() : ToWide(CP_UTF8, utf8.c_str());
}

bool AnsiToUtf8String(const char* ansi, int length, std::string& utf8)
{
    if (ansi == nullptr || length <= 0 || std::strlen(ansi) >= kTooLong)
        return false;
    // With -1 the platform measures up to and including the NUL, so units counts the terminator.
    const int units = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
    std::wstring wide(units + 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), units);
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return false;
    std::string converted(size + 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, converted.data(), size, nullptr, nullptr);
    utf8 = converted.c_str();
    return true;
}

int EncodeUtf8(unsigned long codePoint, unsigned char* buffer)
{
    int count;
    if (codePoint < 0x80 || codePoint > 0x7FFFFFFF)
        return 0;
    else if (codePoint < 0x800)
        count = 2;
    else if (codePoint < 0x10000)
        count = 3;
    else if (codePoint < 0x200000)
        count = 4;
    else if (codePoint < 0x4000000)
        count = 5;
    else
        count = 6;
    // Filled from the last byte backwards, six bits at a time, so what is left of codePoint at the
    // end belongs in the lead byte.
    for (int i = count - 1; i > 0; --i, codePoint >>= 6)
        buffer[i] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    // The cast keeps the low eight bits, which hold count leading ones: for 0xE9 count is 2, the
    // loop writes 0xA9 and leaves 3, and 0xC0 | 3 makes 0xC3.
    buffer[0] = static_cast<unsigned char>((0xFF00 >> count) | codePoint);
    return count;
}

bool ReadTextFile(const CString& path, std::string& utf8, bool showError)
{
    utf8.clear();
    std::ifstream file(std::filesystem::path(path.GetString()), std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size; -1 stands for a failed open.
    const std::streamoff fileSize = file ? std::streamoff(file.tellg()) : -1;
    if (fileSize < 0)
    {
        if (showError)
            ShowPlainMessage(L"Can't open selected file!");
        return false;
    }
    // One read into one buffer, which becomes the result when the text needs no conversion: a
    // list of a million addresses is tens of megabytes.
    std::string bytes(static_cast<size_t>(fileSize), '\0');
    file.seekg(0);
    file.read(bytes.data(), fileSize);
    bytes.resize(static_cast<size_t>(file.gcount()));
    // A file of up to three bytes counts as read, with an empty result.
    if (bytes.size() <= 3)
        return true;
    const unsigned mark = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    if (mark == 0xFEFF || mark == 0xFFFE)
    {
        utf8 = Utf16ToUtf8(reinterpret_cast<const unsigned char*>(bytes.data()) + 2, bytes.size() - 2, mark == 0xFEFF);
        return true;
    }
    if (mark == 0xEFBB)
        bytes.erase(0, 3);  // the third byte of the mark is not looked at
    // Read as a C string, the text ends at its first NUL.
    bytes.resize(std::strlen(bytes.c_str()));
    // Every code page the system may use keeps ASCII as it is, so plain ASCII is already UTF-8.
    if (mark == 0xEFBB ||
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    {
        utf8 = std::move(bytes);
        return true;
    }
    // The length is at least 1 here, since all_of holds for an empty text and that has already
    // returned; the minimum keeps the cast inside an int.
    return AnsiToUtf8String(bytes.c_str(), static_cast<int>(std::min<size_t>(bytes.size(), kTooLong)), utf8);
}
