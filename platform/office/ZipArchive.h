#pragma once
// A zip archive read from memory, as workbooks and documents are packed: its central directory,
// and entries stored or deflated, unpacked whole with their checksum verified. Damaged, encrypted,
// spanned or 64-bit archives and entries beyond the limits are refused with OfficeFileError.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace office
{

class ZipArchive
{
public:
    explicit ZipArchive(std::string bytes);

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The unpacked bytes of the entry named so (names compare without regard to case).
    std::string Extract(std::string_view name);

private:
    struct Entry
    {
        std::string name;
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint32_t crc = 0;
        std::uint32_t packedSize = 0;
        std::uint32_t size = 0;
        std::uint32_t localHeader = 0;
    };

    void ReadDirectory();
    std::size_t FindDirectoryEnd() const;
    const Entry* Find(std::string_view name) const;
    std::string_view PackedData(const Entry& entry) const;
    std::string_view Bytes(std::size_t offset, std::size_t count) const;

    std::string m_bytes;
    std::vector<Entry> m_entries;
    // entry indices by lower-cased name
    std::unordered_map<std::string, std::size_t> m_byName;
    std::size_t m_unpacked = 0;
};

}  // namespace office
