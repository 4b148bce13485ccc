/*
 * Reads a zip archive held in memory and unpacks its entries by name. The constructor finds the
 * end record, follows it to the central directory and fills the list of entries with an index of
 * their lower-case names. Extract then looks an entry up, checks its flags and size, locates the
 * data through the local header, unpacks it and compares the checksum. Offsets taken from the file
 * go through Bytes, which refuses ranges outside the archive, and sizes come from the directory.
 */
#include "platform/office/ZipArchive.h"

#include "platform/office/OfficeFile.h"

#include <zlib.h>

#include <algorithm>

namespace office
{

namespace
{

constexpr std::uint32_t kDirectoryEndSignature = 0x06054b50;
constexpr std::uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
// The fixed parts of the three records; names, extra fields and comments come on top of them.
constexpr std::size_t kDirectoryEndSize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
// The end record gives its comment's length in 16 bits, which limits how far back the search has
// to go.
constexpr std::size_t kMaxCommentSize = 0xFFFF;
// Packages hold tens of parts; the bound only keeps a crafted directory from costing memory.
constexpr std::size_t kMaxEntries = 20000;
// all that one archive unpacks: a part named many times is not read without end
constexpr std::size_t kMaxUnpackedBytes = 2 * kMaxFileBytes;
constexpr std::uint16_t kEncryptedFlag = 0x0001;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

std::uint16_t Read16(std::string_view bytes, std::size_t offset)
{
    // Zip numbers are little-endian: the bytes 50 4B give 0x4B50 on any host. The casts keep bytes
    // from 0x80 up from being widened as negative. The caller must have made sure the bytes are
    // there.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

std::uint32_t Read32(std::string_view bytes, std::size_t offset)
{
    // The upper half is made unsigned before the shift, as from 0x8000 on it would not fit a
    // signed int.
    return Read16(bytes, offset) | static_cast<std::uint32_t>(Read16(bytes, offset + 2)) << 16;
}

std::string LowerCase(std::string_view name)
{
    std::string lower(name);
    // Changes the ASCII letters alone, so the result does not depend on a locale.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lower;
}

std::string Inflate(std::string_view packed, std::size_t size)
{
    // The buffer has exactly the size the directory states, so an entry that unpacks to more runs
    // out of room and fails.
    std::string unpacked(size, '\0');
    z_stream stream{};
    // raw deflate data: zip entries carry no zlib header
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw OfficeFileError("the unpacker cannot start");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
    stream.avail_out = static_cast<uInt>(unpacked.size());
    // Input and output are both whole, so one call must finish the stream. Ending short of the
    // stated size counts as damage as well.
    const int result = inflate(&stream, Z_FINISH);
    const bool complete = result == Z_STREAM_END && stream.total_out == size;
    // Called before the check can throw, so zlib's state is freed on failure too.
    inflateEnd(&stream);
    if (!complete)
        throw OfficeFileError("an entry of the archive is damaged");
    return unpacked;
}

}  // namespace

ZipArchive::ZipArchive(std::string bytes) : m_bytes(std::move(bytes))
{
    ReadDirectory();
}

std::string_view ZipArchive::Bytes(std::size_t offset, std::size_t count) const
{
    // Written as a subtraction, which cannot wrap after the first test, whereas offset + count
    // could.
    if (offset > m_bytes.size() || count > m_bytes.size() - offset)
        throw OfficeFileError("the archive is truncated");
    return std::string_view(m_bytes).substr(offset, count);
}

std::size_t ZipArchive::FindDirectoryEnd() const
{
    if (m_bytes.size() < kDirectoryEndSize)
        throw OfficeFileError("the file is not a zip archive");
    const std::size_t last = m_bytes.size() - kDirectoryEndSize;
    const std::size_t first = last > kMaxCommentSize ? last - kMaxCommentSize : 0;
    // Searches backwards, since the record sits at the end with at most its comment behind it. The
    // decrement in the condition makes the body see last down to first, 0 included: a 100-byte
    // file is tried from 78 to 0.
    for (std::size_t offset = last + 1; offset-- > first;)
    {
        if (Read32(m_bytes, offset) == kDirectoryEndSignature)
            return offset;
    }
    throw OfficeFileError("the file is not a zip archive");
}

void ZipArchive::ReadDirectory()
{
    const std::string_view end = Bytes(FindDirectoryEnd(), kDirectoryEndSize);
    const std::uint16_t disk = Read16(end, 4);
    const std::uint16_t directoryDisk = Read16(end, 6);
    const std::uint16_t diskEntries = Read16(end, 8);
    const std::uint16_t entries = Read16(end, 10);
    const std::uint32_t directorySize = Read32(end, 12);
    const std::uint32_t directoryOffset = Read32(end, 16);
    if (disk != 0 || directoryDisk != 0 || diskEntries != entries)
        throw OfficeFileError("spanned archives are not read");
    // These full values are how a zip64 archive says that the real ones are stored elsewhere.
    if (entries == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF)
        throw OfficeFileError("64-bit archives are not read");
    if (entries > kMaxEntries)
        throw OfficeFileError("the archive holds too many entries");

    const std::string_view directory = Bytes(directoryOffset, directorySize);
    std::size_t offset = 0;
    m_entries.reserve(entries);
    for (std::uint16_t index = 0; index < entries; ++index)
    {
        // offset stays within the directory, as a record's full size is checked before it is
        // added, so the subtraction cannot wrap.
        if (directory.size() - offset < kDirectoryEntrySize || Read32(directory, offset) != kDirectoryEntrySignature)
            throw OfficeFileError("the archive's directory is damaged");
        const std::size_t nameSize = Read16(directory, offset + 28);
        // A name of 19 bytes with no extra field and no comment makes a record of 46 + 19 = 65
        // bytes, and the next one starts there.
        const std::size_t recordSize =
            kDirectoryEntrySize + nameSize + Read16(directory, offset + 30) + Read16(directory, offset + 32);
        if (directory.size() - offset < recordSize)
            throw OfficeFileError("the archive's directory is damaged");
        Entry entry;
        entry.flags = Read16(directory, offset + 8);
        entry.method = Read16(directory, offset + 10);
        entry.crc = Read32(directory, offset + 16);
        entry.packedSize = Read32(directory, offset + 20);
        entry.size = Read32(directory, offset + 24);
        entry.localHeader = Read32(directory, offset + 42);
        entry.name.assign(directory.substr(offset + kDirectoryEntrySize, nameSize));
        // The index is the place the entry takes with the push below.
        m_byName.emplace(LowerCase(entry.name), m_entries.size());
        m_entries.push_back(std::move(entry));
        offset += recordSize;
    }
}

const ZipArchive::Entry* ZipArchive::Find(std::string_view name) const
{
    // Folded as in ReadDirectory, so a part is found whatever the case of its ASCII letters.
    const auto found = m_byName.find(LowerCase(name));
    return found == m_byName.end() ? nullptr : &m_entries[found->second];
}

std::string_view ZipArchive::PackedData(const Entry& entry) const
{
    const std::string_view header = Bytes(entry.localHeader, kLocalHeaderSize);
    if (Read32(header, 0) != kLocalHeaderSignature)
        throw OfficeFileError("an entry's header is damaged");
    // The lengths are read from the local header, whose extra field may differ in size from the
    // directory's. A header at 100 with a name of 19 bytes and no extra field puts the data at
    // 149.
    const std::size_t dataOffset =
        std::size_t{entry.localHeader} + kLocalHeaderSize + Read16(header, 26) + Read16(header, 28);
    return Bytes(dataOffset, entry.packedSize);
}

std::string ZipArchive::Extract(std::string_view name)
{
    const Entry* entry = Find(name);
    if (entry == nullptr)
        throw OfficeFileError("a part of the package is missing");
    if ((entry->flags & kEncryptedFlag) != 0)
        throw OfficeFileError("encrypted entries are not read");
    // Judged by the stated size before memory is taken for it. m_unpacked does not pass the limit,
    // so the subtraction cannot wrap.
    if (entry->size > kMaxFileBytes || entry->size > kMaxUnpackedBytes - m_unpacked)
        throw OfficeFileError("the archive unpacks to too much data");
    // Counted on each call and before unpacking, so repeated and failed reads use up the allowance
    // too.
    m_unpacked += entry->size;

    const std::string_view packed = PackedData(*entry);
    std::string unpacked;
    // A stored entry is copied as it is, so its two sizes must agree; if they differ it ends in
    // the refusal below.
    if (entry->method == kStored && entry->packedSize == entry->size)
        unpacked.assign(packed);
    else if (entry->method == kDeflated)
        unpacked = Inflate(packed, entry->size);
    else
        throw OfficeFileError("an entry's packing method is not read");

    // The checksum covers the unpacked bytes; the inner call gives zlib's starting value.
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(unpacked.data()),
                            static_cast<uInt>(unpacked.size()));
    if (crc != entry->crc)
        throw OfficeFileError("an entry's checksum does not match");
    return unpacked;
}

}  // namespace office
