/*
 * Builds zip archives in memory, fills them with minimal workbook or document packages, and puts
 * them on disk for a test. WorkbookEntries and DocumentEntries turn sheet or body markup into a
 * list of parts, which a test may alter before WriteZip packs it. WriteZip grows the archive and
 * its central directory side by side, then joins them and closes with the end record. TestFile
 * keeps the finished bytes in the temporary folder for as long as the object lives.
 */
#include "tests/office/PackageWriter.h"

#include <windows.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

// Appends the low 16 bits, lowest byte first as zip requires; higher bits are dropped.
void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

// Low half first keeps the whole number little-endian: 0x04034b50 comes out as the bytes 50 4B 03
// 04.
void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

std::string Deflate(const std::string& data)
{
    z_stream stream{};
    // Negative window bits give a raw deflate stream, as zip entries need; a positive value would
    // add zlib's own header and trailer.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked of the initialised stream and covers the worst case, so one deflate call
    // with Z_FINISH can complete. total_out then trims the surplus.
    std::string packed(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// The fields local headers and directory records share, from "version needed" to the name's length.
void PutCommonFields(std::string& out, const ZipEntry& entry, std::uint32_t crc, std::uint32_t packedSize)
{
    Put16(out, 20);
    Put16(out, entry.flags);
    // An explicit method changes only the number recorded (8 deflated, 0 stored); the data stays
    // packed as entry.deflate says.
    Put16(out, entry.method.value_or(entry.deflate ? 8 : 0));
    Put32(out, 0);  // time and date
    Put32(out, entry.wrongChecksum ? ~crc : crc);
    Put32(out, packedSize);
    // A declared size replaces only the unpacked size. The packed size stays true, so the next
    // record can still be found.
    Put32(out, entry.declaredSize.value_or(static_cast<std::uint32_t>(entry.data.size())));
    Put16(out, static_cast<std::uint32_t>(entry.name.size()));
    Put16(out, 0);  // extra field
}

const std::string kRelationshipsHead =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
const std::string kOfficeRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string PackageRelationships(const std::string& mainPart)
{
    return kRelationshipsHead + R"(<Relationship Id="rId1" Type=")" + kOfficeRelationships +
           R"(officeDocument" Target=")" + mainPart + R"("/></Relationships>)";
}

}  // namespace

std::string WriteZip(const std::vector<ZipEntry>& entries)
{
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries)
    {
        const std::string packed = entry.deflate ? Deflate(entry.data) : entry.data;
        // Zip's checksum covers the unpacked data, so it is taken from entry.data and not from
        // packed.
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), static_cast<uInt>(entry.data.size())));
        // Taken before the local header is appended, because the directory must point at the
        // header's first byte. The first entry gets 0, the second 30 plus the first one's name
        // length and packed size.
        const auto offset = static_cast<std::uint32_t>(archive.size());
        Put32(archive, 0x04034b50);
        PutCommonFields(archive, entry, crc, static_cast<std::uint32_t>(packed.size()));
        archive += entry.name + packed;

        Put32(directory, 0x02014b50);
        Put16(directory, 20);  // made by
        PutCommonFields(directory, entry, crc, static_cast<std::uint32_t>(packed.size()));
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, offset);
        directory += entry.name;
    }
    // Must be read before the directory is appended, while the archive's size is still the place
    // where the directory starts.
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    // The entry count is written twice, for this disk and for the whole archive, which are the
    // same in a single-volume zip.
    Put16(archive, static_cast<std::uint32_t>(entries.size()));
    Put16(archive, static_cast<std::uint32_t>(entries.size()));
    Put32(archive, static_cast<std::uint32_t>(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

// The markup is inserted as it stands, so callers must escape text themselves. The workbook part
// and its relationships come last because the loop is still collecting their contents.
std::vector<ZipEntry> WorkbookEntries(const std::vector<std::string>& sheetRows,
                                      const std::optional<std::string>& sharedStrings)
{
    const std::string spreadsheet = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    std::string sheets;
    std::string relationships = kRelationshipsHead;
    std::vector<ZipEntry> entries{
        {"[Content_Types].xml", R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"_rels/.rels", PackageRelationships("xl/workbook.xml")}};
    for (std::size_t index = 0; index < sheetRows.size(); ++index)
    {
        const std::string number = std::to_string(index + 1);
        // One number ties the pieces together: index 0 gives Sheet1, sheetId 1, rId1 and
        // xl/worksheets/sheet1.xml. The r:id here must match the relationship's Id below.
        sheets += R"(<sheet name="Sheet)" + number + R"(" sheetId=")" + number + R"(" r:id="rId)" + number + R"("/>)";
        relationships += R"(<Relationship Id="rId)" + number + R"(" Type=")" + kOfficeRelationships +
                         R"(worksheet" Target="worksheets/sheet)" + number + R"(.xml"/>)";
        entries.push_back({"xl/worksheets/sheet" + number + ".xml", "<worksheet " + spreadsheet + "><sheetData>" +
                                                                        sheetRows[index] + "</sheetData></worksheet>"});
    }
    // An empty string still makes a part; only nullopt leaves it out. The id rIdS cannot clash
    // with the numbered sheet ids.
    if (sharedStrings)
    {
        relationships += R"(<Relationship Id="rIdS" Type=")" + kOfficeRelationships +
                         R"(sharedStrings" Target="/xl/sharedStrings.xml"/>)";
        entries.push_back({"xl/sharedStrings.xml", "<sst " + spreadsheet + ">" + *sharedStrings + "</sst>"});
    }
    entries.push_back(
        {"xl/workbook.xml",
         "<workbook " + spreadsheet +
             R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" + sheets +
             "</sheets></workbook>"});
    entries.push_back({"xl/_rels/workbook.xml.rels", relationships + "</Relationships>"});
    return entries;
}

std::vector<ZipEntry> DocumentEntries(const std::string& body)
{
    return {{"[Content_Types].xml", R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
            {"_rels/.rels", PackageRelationships("/word/document.xml")},
            {"word/document.xml",
             R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
             R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
                 body + "</w:body></w:document>"}};
}

TestFile::TestFile(const std::wstring& name, const std::string& bytes)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    // GetTempPathW ends its result with a backslash, so the name can follow directly.
    m_path = std::wstring(folder) + name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the constructor returns. Binary mode keeps line feeds from being expanded.
    std::ofstream(std::filesystem::path(m_path), std::ios::binary) << bytes;
}

TestFile::~TestFile()
{
    ::DeleteFileW(m_path.c_str());
}

// Reads the file from disk anew on each call, so a change made by another program shows.
std::string TestFile::Bytes() const
{
    std::ostringstream bytes;
    bytes << std::ifstream(std::filesystem::path(m_path), std::ios::binary).rdbuf();
    return bytes.str();
}
