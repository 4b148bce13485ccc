/*
 * Turns the XML parts of a spreadsheet package into a WorkbookData. The shared texts are read
 * first and take the lowest indexes of the text table; then the worksheets follow in the
 * workbook's order, and the texts written in their own cells are appended behind. SheetReader is
 * driven by the nodes of an XmlReader and gathers one cell at a time in its members, turning them
 * into a value when the cell ends. Malformed numbers, references and relationships end the whole
 * read with OfficeFileError.
 */
#include "platform/office/XlsxReader.h"

#include "platform/office/OfficeFile.h"
#include "platform/office/OfficePackage.h"
#include "platform/office/XmlReader.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace office
{

namespace
{

using Node = XmlReader::Node;

// A row number, a column number or a shared text's index, from `first` to `last`.
std::uint32_t ParseInRange(std::string_view digits, std::uint32_t first, std::uint32_t last)
{
    std::uint32_t value = 0;
    // Parsing must use up the whole string: "12a" stops early and is refused, and a number too
    // large for 32 bits comes back as an error, not as a wrapped value.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < first || value > last)
        throw OfficeFileError("a worksheet holds a number out of its range");
    return value;
}

// "AB12" as column 28 and row 12.
std::pair<std::uint32_t, std::uint32_t> ParseReference(std::string_view reference)
{
    std::uint32_t column = 0;
    std::size_t letters = 0;
    for (; letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z'; ++letters)
    {
        // Letters are digits of base 26 that run from 1 to 26, with no zero: "AB" is 1 * 26 + 2 =
        // 28. The bound is tested after each letter, so a long run of letters is refused before
        // the product can overflow.
        column = column * 26 + static_cast<std::uint32_t>(reference[letters] - 'A' + 1);
        if (column > kMaxColumns)
            throw OfficeFileError("a worksheet holds a wrong cell reference");
    }
    if (letters == 0)
        throw OfficeFileError("a worksheet holds a wrong cell reference");
    // What follows the letters must be a plain row number, so "AB" alone and "AB0" are both
    // refused.
    return {column, ParseInRange(reference.substr(letters), 1, kMaxRows)};
}

double ParseNumber(std::string_view text)
{
    double value = 0;
    // from_chars takes the point as the decimal sign whatever the process's locale is.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw OfficeFileError("a worksheet holds a wrong number");
    return value;
}

double ErrorCode(std::string_view text)
{
    struct NamedError
    {
        std::string_view name;
        double code;
    };
    static constexpr NamedError errors[] = {{"#NULL!", 2000}, {"#DIV/0!", 2007}, {"#VALUE!", 2015}, {"#REF!", 2023},
                                            {"#NAME?", 2029}, {"#NUM!", 2036},   {"#N/A", 2042}};
    for (const NamedError& error : errors)
    {
        if (error.name == text)
            return error.code;
    }
    // An unknown error name gets the code of #VALUE!, so the cell remains an error and the
    // workbook still opens.
    return 2015;
}

// The text items of the shared-strings part; a rich text's runs joined, its phonetic guides left out.
void ReadSharedStrings(const std::string& xml, WorkbookData& workbook)
{
    std::string item;
    int phoneticDepth = 0;
    bool inText = false;
    XmlReader reader(xml);
    for (Node node = reader.Next(); node != Node::End; node = reader.Next())
    {
        // Appended, not assigned: an item may hold several runs, and one run may arrive as several
        // text nodes.
        if (node == Node::Text && inText)
            item += reader.Text();
        else if (node == Node::StartElement || node == Node::EndElement)
        {
            const bool start = node == Node::StartElement;
            // Counted, so that a "t" inside a phonetic guide is told from the text proper by a
            // depth above 0.
            if (reader.Name() == "rPh")
                phoneticDepth += start ? 1 : -1;
            else if (reader.Name() == "t")
                inText = start && phoneticDepth == 0;
            else if (reader.Name() == "si" && !start)
            {
                // Added even when empty, because cells refer to shared texts by position; a
                // skipped item would shift the ones after it.
                workbook.AddText(Utf8ToWide(item));
                item.clear();
            }
        }
    }
}

// One worksheet part's cells that hold a value.
class SheetReader
{
public:
    // The count is that of the shared texts alone. It cannot be taken from the workbook later, as
    // the text table grows while sheets are read.
    SheetReader(WorkbookData& workbook, std::size_t sharedCount) : m_workbook(workbook), m_sharedCount(sharedCount) {}

    std::vector<SheetCell> Read(const std::string& xml);

private:
    enum class Capture
    {
        None,
        Value,
        InlineText
    };

    void StartElement(const XmlReader& reader);
    void EndElement(std::string_view name);
    void StartCell(const XmlReader& reader);
    std::optional<CellValue> CellValueRead();
    std::uint32_t AddText(std::string_view utf8);

    WorkbookData& m_workbook;
    const std::size_t m_sharedCount;
    std::vector<SheetCell> m_cells;
    // The position last used, kept from cell to cell so that rows and cells without a reference
    // can follow on from it.
    std::uint32_t m_row = 0;
    std::uint32_t m_column = 0;
    bool m_inCell = false;
    bool m_inInline = false;
    int m_phoneticDepth = 0;
    // Says which string the text nodes go to; with None, such as for the white space between
    // elements or for a formula, they are dropped.
    Capture m_capture = Capture::None;
    std::string m_type;
    std::string m_value;
    std::string m_inlineText;
    bool m_hasValue = false;
    bool m_hasInline = false;
};

std::vector<SheetCell> SheetReader::Read(const std::string& xml)
{
    XmlReader reader(xml);
    for (Node node = reader.Next(); node != Node::End; node = reader.Next())
    {
        if (node == Node::StartElement)
            StartElement(reader);
        else if (node == Node::EndElement)
            EndElement(reader.Name());
        else if (node == Node::Text && m_capture == Capture::Value)
            m_value += reader.Text();
        else if (node == Node::Text && m_capture == Capture::InlineText)
            m_inlineText += reader.Text();
    }
    // A member is not moved by a plain return, hence the explicit move. It leaves the reader
    // without its cells, so a reader serves for one sheet.
    return std::move(m_cells);
}

void SheetReader::StartElement(const XmlReader& reader)
{
    const std::string_view name = reader.Name();
    if (name == "row")
    {
        const std::string* number = reader.Attribute("r");
        // Tested before the step below, which would otherwise go past the last row.
        if (number == nullptr && m_row == kMaxRows)
            throw OfficeFileError("a worksheet holds a row outside the sheet");
        // A row without a number comes after the one before it: 6 after 5, and 1 at the start of
        // the sheet.
        m_row = number != nullptr ? ParseInRange(*number, 1, kMaxRows) : m_row + 1;
        // Back to 0, so that the first cell without a reference lands in column 1.
        m_column = 0;
    }
    else if (name == "c")
        StartCell(reader);
    else if (name == "v" && m_inCell)
    {
        m_capture = Capture::Value;
        m_hasValue = true;
    }
    else if (name == "is" && m_inCell)
    {
        m_inInline = true;
        m_hasInline = true;
    }
    else if (name == "rPh")
        ++m_phoneticDepth;
    else if (name == "t" && m_inInline && m_phoneticDepth == 0)
        m_capture = Capture::InlineText;
}

void SheetReader::StartCell(const XmlReader& reader)
{
    const std::string* reference = reader.Attribute("r");
    // A reference sets the row as well as the column, and later cells count on from it: after "C7"
    // a cell without a reference is D7. Without one the column is stepped and checked, and a cell
    // ahead of any row is refused, since m_row is still 0 there.
    if (reference != nullptr)
        std::tie(m_column, m_row) = ParseReference(*reference);
    else if (++m_column > kMaxColumns || m_row == 0)
        throw OfficeFileError("a worksheet holds a cell outside the sheet");
    const std::string* type = reader.Attribute("t");
    // A cell that names no type holds a number.
    m_type = type != nullptr ? *type : "n";
    // The members are reused from cell to cell, so what the last one left must go before this
    // one's content is gathered.
    m_value.clear();
    m_inlineText.clear();
    m_hasValue = m_hasInline = false;
    m_inCell = true;
}

void SheetReader::EndElement(std::string_view name)
{
    if (name == "v" || name == "t")
        m_capture = Capture::None;
    else if (name == "rPh")
        --m_phoneticDepth;
    else if (name == "is")
        m_inInline = false;
    else if (name == "c" && m_inCell)
    {
        m_inCell = false;
        // A cell without a value, one that has a style alone for instance, is not stored, but it
        // has already moved m_column, so its neighbours keep their places.
        if (const std::optional<CellValue> value = CellValueRead())
            m_workbook.AddCell(m_cells, {m_row, m_column, *value});
    }
}

std::uint32_t SheetReader::AddText(std::string_view utf8)
{
    return m_workbook.AddText(Utf8ToWide(utf8));
}

std::optional<CellValue> SheetReader::CellValueRead()
{
    // Tried first, because an inline text sits in "is" and such a cell need not have a "v". An
    // inlineStr cell that has a "v" instead is taken further down as plain text.
    if (m_type == "inlineStr" && m_hasInline)
        return CellValue{CellValue::Kind::Text, 0, AddText(m_inlineText)};
    if (!m_hasValue)
        return std::nullopt;
    // Must come before the range check below: with no shared texts, m_sharedCount - 1 would wrap
    // round and let nearly every index through.
    if (m_type == "s" && m_sharedCount == 0)
        throw OfficeFileError("a worksheet refers to shared texts that are missing");
    if (m_type == "s")
        return CellValue{CellValue::Kind::Text, 0,
                         ParseInRange(m_value, 0, static_cast<std::uint32_t>(m_sharedCount - 1))};
    if (m_type == "str" || m_type == "inlineStr" || m_type == "d")
        return CellValue{CellValue::Kind::Text, 0, AddText(m_value)};
    if (m_type == "b")
        return CellValue{CellValue::Kind::Boolean, m_value == "1" || m_value == "true" ? 1.0 : 0.0};
    if (m_type == "e")
        return CellValue{CellValue::Kind::Error, ErrorCode(m_value)};
    // An empty "v" counts as no value for a number, while the text types above keep it as an empty
    // text.
    if (m_value.empty())
        return std::nullopt;
    return CellValue{CellValue::Kind::Number, ParseNumber(m_value)};
}

// The relationship ids of the workbook's sheets, in the workbook's order.
std::vector<std::string> SheetRelationshipIds(const std::string& xml)
{
    std::vector<std::string> ids;
    XmlReader reader(xml);
    for (Node node = reader.Next(); node != Node::End; node = reader.Next())
    {
        if (node != Node::StartElement || reader.Name() != "sheet")
            continue;
        // Attribute compares names without their prefix, so "id" finds r:id and does not match
        // sheetId.
        const std::string* id = reader.Attribute("id");
        if (id == nullptr)
            throw OfficeFileError("a sheet of the workbook has no part");
        ids.push_back(*id);
    }
    return ids;
}

}  // namespace

WorkbookData ReadXlsxWorkbook(const std::wstring& path)
{
    OfficePackage package(path);
    const std::string workbookPart = package.MainPartName();
    const std::vector<OfficePackage::Relationship> relationships = package.Relationships(workbookPart);
    WorkbookData workbook;
    // Keys and pointers refer into relationships, which is const and declared earlier, so it
    // outlives the map.
    std::unordered_map<std::string_view, const OfficePackage::Relationship*> byId;
    for (const OfficePackage::Relationship& relationship : relationships)
    {
        byId.emplace(relationship.id, &relationship);
        // Shared texts are read in this first pass, wherever their relationship stands in the
        // list, so that index 0 in a sheet is index 0 in texts.
        if (OfficePackage::IsOfType(relationship, "sharedStrings"))
            ReadSharedStrings(package.ReadPart(relationship.partName), workbook);
    }
    // Taken before the sheets add texts of their own. With 10 shared texts a sheet may refer to 0
    // to 9, and the first inline text becomes 10.
    const std::size_t sharedCount = workbook.texts.size();
    for (const std::string& id : SheetRelationshipIds(package.ReadPart(workbookPart)))
    {
        const auto relationship = byId.find(id);
        if (relationship == byId.end())
            throw OfficeFileError("a sheet of the workbook has no part");
        // chart sheets and macro sheets are not worksheets
        if (OfficePackage::IsOfType(*relationship->second, "worksheet"))
            workbook.sheets.push_back(
                SheetReader(workbook, sharedCount).Read(package.ReadPart(relationship->second->partName)));
    }
    return workbook;
}

}  // namespace office
