#pragma once
// Zip archives, workbook and document packages written by the tests, whole or damaged on purpose.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ZipEntry
{
    std::string name;
    std::string data;
    bool deflate = true;
    // damage: a flag word (bit 0 is encryption), a packing method, a size or checksum that lies
    std::uint16_t flags = 0;
    std::optional<std::uint16_t> method;
    std::optional<std::uint32_t> declaredSize;
    bool wrongChecksum = false;
};

std::string WriteZip(const std::vector<ZipEntry>& entries);

// A workbook of worksheets (each the inside of <sheetData>), with a shared-strings part when given
// (the inside of <sst>).
std::vector<ZipEntry> WorkbookEntries(const std::vector<std::string>& sheetRows,
                                      const std::optional<std::string>& sharedStrings = std::nullopt);
// A document whose body holds the given paragraphs and tables (the inside of <w:body>).
std::vector<ZipEntry> DocumentEntries(const std::string& body);

// A file in the temporary folder, written when made and deleted when destroyed.
class TestFile
{
public:
    TestFile(const std::wstring& name, const std::string& bytes);
    ~TestFile();
    TestFile(const TestFile&) = delete;
    TestFile& operator=(const TestFile&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::string Bytes() const;

private:
    std::wstring m_path;
};
