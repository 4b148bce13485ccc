/*
 * File and text helpers for the package readers: a bounded read of a whole file into memory, a
 * test of the path's extension and the conversion from UTF-8. Whatever goes wrong while reading is
 * raised as OfficeFileError.
 */
#include "platform/office/OfficeFile.h"

#include <windows.h>

#include <memory>

namespace office
{

namespace
{

struct HandleCloser
{
    void operator()(HANDLE handle) const noexcept { ::CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace

std::string ReadFileBytes(const std::wstring& path)
{
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
    {
        // CreateFileW reports failure with a value that is not null, so the pointer would close it
        // as if it were a handle; releasing it first prevents that.
        file.release();
        throw OfficeFileError("the file cannot be opened");
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size))
        throw OfficeFileError("the file's size cannot be read");
    // Checked before anything is allocated. The limit of 256 MiB also lets the size fit the DWORD
    // that ReadFile takes.
    if (size.QuadPart > static_cast<LONGLONG>(kMaxFileBytes))
        throw OfficeFileError("the file is too large");
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file needs no read. A read that brings fewer bytes than the size promised, as when
    // the file shrinks meanwhile, counts as a failure.
    if (!bytes.empty() && (!::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                           read != bytes.size()))
        throw OfficeFileError("the file cannot be read");
    return bytes;
}

bool HasExtension(const std::wstring& path, std::initializer_list<std::wstring_view> extensions)
{
    for (std::wstring_view extension : extensions)
    {
        if (path.size() < extension.size())
            continue;
        const wchar_t* tail = path.c_str() + (path.size() - extension.size());
        // Compares by code unit without regard to case or locale, so "List.XLSX" matches ".xlsx".
        if (::CompareStringOrdinal(tail, static_cast<int>(extension.size()), extension.data(),
                                   static_cast<int>(extension.size()), TRUE) == CSTR_EQUAL)
            return true;
    }
    return false;
}

std::wstring Utf8ToWide(std::string_view text)
{
    // MultiByteToWideChar treats a length of zero as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

}  // namespace office
