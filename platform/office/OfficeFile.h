#pragma once
// What the readers of workbooks and documents share: the error they raise for a file they refuse,
// the bounded read of a whole file and the text conversions.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace office
{

// A file the stand-in refuses: missing, unreadable, of another format, damaged or beyond the limits.
class OfficeFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The largest file and the largest unpacked part read into memory: a list of a million addresses
// stays far below, a crafted file cannot take the process's memory.
constexpr std::size_t kMaxFileBytes = 256u << 20;

// The whole file, opened for reading only and shared with writers; refuses larger files.
std::string ReadFileBytes(const std::wstring& path);
// Whether the path ends with one of the extensions (each with its dot), in any case.
bool HasExtension(const std::wstring& path, std::initializer_list<std::wstring_view> extensions);
std::wstring Utf8ToWide(std::string_view text);

}  // namespace office
