/*
 * Loads a comma-separated file into a workbook with one sheet. The bytes are decoded to wide text
 * by their byte order mark, then CsvParser walks the characters once, collecting a field until a
 * comma or line break ends it. Each non-empty field becomes a number or text cell at the current
 * row and column, with its text registered in the same workbook that receives the sheet.
 */
#include "platform/office/CsvReader.h"

#include "platform/office/OfficeFile.h"

#include <windows.h>

#include <charconv>

namespace office
{

namespace
{

std::wstring ToWide(std::string_view bytes, UINT codePage)
{
    if (bytes.empty())
        return {};
    // The first call only measures; the length excludes a terminator because the byte count is
    // passed explicitly.
    const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return text;
}

std::wstring Utf16Text(std::string_view bytes, bool bigEndian)
{
    // Halving rounds down, so an odd trailing byte is dropped and the second read stays in bounds.
    std::wstring text(bytes.size() / 2, L'\0');
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        const auto first = static_cast<unsigned char>(bytes[2 * index]);
        const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
        text[index] = static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

std::wstring DecodeText(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return ToWide(bytes.substr(3), CP_UTF8);
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16Text(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16Text(bytes.substr(2), true);
    // Without a mark the bytes are read in the system's ANSI code page, so the result depends on
    // the machine.
    return ToWide(bytes, CP_ACP);
}

// A plain decimal number: sign, digits with one point, exponent; nothing else.
bool ReadNumber(std::wstring_view field, double& number)
{
    std::string narrow;
    for (wchar_t c : field)
    {
        // The filter also keeps out words such as "inf" and "nan", which from_chars would accept.
        if (!((c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+' || c == L'e' || c == L'E'))
            return false;
        narrow += static_cast<char>(c);
    }
    const char* first = narrow.data();
    // from_chars takes a leading minus but no plus, so the plus is stepped over.
    if (!narrow.empty() && narrow.front() == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, narrow.data() + narrow.size(), number);
    // The whole field must be consumed: "1-2" stops after the 1 and stays text, as does "1e999",
    // which is out of range.
    return !narrow.empty() && error == std::errc() && end == narrow.data() + narrow.size();
}

class CsvParser
{
public:
    explicit CsvParser(WorkbookData& workbook) : m_workbook(workbook) {}

    std::vector<SheetCell> Parse(std::wstring_view text);

private:
    void EndField();
    void EndLine();

    WorkbookData& m_workbook;
    std::vector<SheetCell> m_cells;
    std::wstring m_field;
    std::uint32_t m_row = 1;
    std::uint32_t m_column = 1;
};

std::vector<SheetCell> CsvParser::Parse(std::wstring_view text)
{
    bool quoted = false;
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        const wchar_t c = text[index];
        // Must come before the plain quote test: inside quotes a doubled quote stands for one, so
        // "a""b" yields a"b.
        if (quoted && c == L'"' && index + 1 < text.size() && text[index + 1] == L'"')
            m_field += text[++index];
        else if (c == L'"')
            quoted = !quoted;
        else if (quoted)
            m_field += c;
        else if (c == L',')
            EndField();
        else if (c == L'\n' || c == L'\r')
        {
            // Treats CR LF as one break; otherwise each such line would be followed by a blank
            // row.
            if (c == L'\r' && index + 1 < text.size() && text[index + 1] == L'\n')
                ++index;
            EndLine();
        }
        else
            m_field += c;
    }
    // Ends a last line that has no line break. After a final break the field is empty and the
    // column is 1, so nothing is added.
    if (!m_field.empty() || m_column > 1)
        EndField();
    return std::move(m_cells);
}

void CsvParser::EndField()
{
    // Checked before the empty test, so even an empty field beyond the limits fails the load.
    if (m_row > kMaxRows || m_column > kMaxColumns)
        throw OfficeFileError("the file holds more rows or columns than a sheet");
    if (!m_field.empty())
    {
        CellValue value;
        // Quotes are already gone here, so a quoted "5" also becomes a number.
        if (!ReadNumber(m_field, value.number))
        {
            value.kind = CellValue::Kind::Text;
            value.text = m_workbook.AddText(m_field);
        }
        m_workbook.AddCell(m_cells, {m_row, m_column, value});
    }
    // An empty field stores no cell but still advances the column: "a,,b" fills columns 1 and 3.
    m_field.clear();
    ++m_column;
}

void CsvParser::EndLine()
{
    EndField();
    ++m_row;
    m_column = 1;
}

}  // namespace

WorkbookData ReadCsvWorkbook(const std::wstring& path)
{
    const std::wstring text = DecodeText(ReadFileBytes(path));
    WorkbookData workbook;
    workbook.sheets.push_back(CsvParser(workbook).Parse(text));
    return workbook;
}

}  // namespace office
