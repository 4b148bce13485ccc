// Import of list files: text directly, workbooks and documents through the automation server
// (the office stand-in registered in the test prefix), each reader chosen by the extension.
#include "app/ui/AddressImport.h"

#include "tests/app/AppTestSupport.h"
#include "tests/office/PackageWriter.h"

using apptest::CBoxAnswerer;

namespace
{
// The text sits in the cell itself, so the workbook needs no shared string table. It goes into the
// XML unescaped: a caller must not pass a bare ampersand or angle bracket.
std::string InlineCell(const char* reference, const std::string& text)
{
    return std::string("<c r=\"") + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// The number counts from 1 and has to agree with the digits in the references of the row's cells,
// as row 2 does with "B2".
std::string Row(int number, const std::string& cells)
{
    return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
}

class AddressImport : public ::testing::Test
{
protected:
    CWinApp m_app{L"AddressImportTest"};
};
}  // namespace

TEST_F(AddressImport, ReadsEachKindOfFileByItsExtension)
{
    // Two sheets, with a number beside the first text and a second row that starts in column B.
    // The expected list follows sheets, then rows, then the order within a cell.
    const std::string workbook = WriteZip(
        WorkbookEntries({Row(1, InlineCell("A1", "Sales: Ann@Shop.com, bo@shop.com") + "<c r=\"B1\"><v>42</v></c>") +
                             Row(2, InlineCell("B2", "cy@shop.co.uk")),
                         Row(1, InlineCell("A1", "second@sheet.com"))}));
    const std::string document =
        WriteZip(DocumentEntries("<w:p><w:r><w:t>Write to doc@example.org or logo@2x.png</w:t></w:r></w:p>"));
    struct Case
    {
        std::wstring name;
        std::string bytes;
        std::vector<std::string> addresses;
    };
    // The byte order mark before "jo" is not made of address characters and stays out of the
    // match. A used range of one cell gets its own case, since automation hands back a single
    // value there and not an array. An empty first sheet gives no addresses even though the second
    // holds one, and the import still succeeds.
    const Case cases[] = {
        {L"import-list.txt", "\xEF\xBB\xBFjo@example.com; Al@Example.com", {"jo@example.com", "al@example.com"}},
        {L"import-list.csv", "name,mail\nJo,jo@example.com\n", {"jo@example.com"}},
        {L"import-book.xlsx", workbook, {"ann@shop.com", "bo@shop.com", "cy@shop.co.uk", "second@sheet.com"}},
        {L"import-one-cell.XLSX",
         WriteZip(WorkbookEntries({Row(1, InlineCell("C3", "one@cell.com"))})),
         {"one@cell.com"}},
        {L"import-first-empty.xlsx", WriteZip(WorkbookEntries({"", Row(1, InlineCell("A1", "later@sheet.com"))})), {}},
        {L"import-letter.docx", document, {"doc@example.org"}},
    };
    for (const Case& c : cases)
    {
        const TestFile file(c.name, c.bytes);
        CFoundAddresses addresses;
        // Success must be silent. Should a box open after all, it is answered and its text
        // recorded, so the test fails on the text and does not hang.
        CBoxAnswerer answerer(IDOK);
        EXPECT_TRUE(ImportFile(file.Path().c_str(), addresses)) << file.Path().c_str();
        EXPECT_EQ(apptest::Texts(addresses), c.addresses) << file.Path().c_str();
        EXPECT_TRUE(answerer.texts.empty());
        EXPECT_EQ(file.Bytes(), c.bytes) << "the user's file stays as it was";
    }
}

// A folder whose name holds ".doc" or ".xls" does not make a text file a document.
TEST_F(AddressImport, TheFolderNameDoesNotChooseTheReader)
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // Both endings stand in the folder's name, so a search through the whole path would pick a
    // wrong reader.
    const std::wstring folder = std::wstring(temp) + L"my.docs.xls";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring path = folder + L"\\list.txt";
    {
        // The temporary folder's path ends in a backslash, so the cut leaves
        // "my.docs.xls\list.txt". The inner block ends the file object's life before the folder is
        // removed, which works only on an empty folder.
        const TestFile file(path.substr(std::wstring(temp).size()), "in@folder.com");
        CFoundAddresses addresses;
        EXPECT_TRUE(ImportFile(path.c_str(), addresses));
        EXPECT_EQ(apptest::Texts(addresses), std::vector<std::string>{"in@folder.com"});
    }
    ::RemoveDirectoryW(folder.c_str());
}

TEST_F(AddressImport, FailuresAreReportedWithTheReadersMessages)
{
    // A readable address follows the leading bytes, so a reader that fell back to scanning the raw
    // file would be caught by the check for an empty result.
    const TestFile binaryBook(L"import-old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "ab@x.com");
    const TestFile binaryDocument(L"import-old.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "ab@x.com");
    const TestFile damaged(L"import-damaged.docx", "PK\x03\x04 not a package");
    struct Case
    {
        std::wstring path;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"C:\\no\\such\\list.txt", L"Can't open selected file!"},
        {L"C:\\no\\such\\list.xlsx", L"The selected file was not found:\r\nC:\\no\\such\\list.xlsx"},
        {binaryBook.Path(), L"Unable to open the selected excel file!"},
        {binaryDocument.Path(), L"Unable to open the selected word file!"},
        {damaged.Path(), L"Unable to open the selected word file!"},
    };
    for (const Case& c : cases)
    {
        CFoundAddresses addresses;
        CBoxAnswerer answerer(IDOK);
        EXPECT_FALSE(ImportFile(c.path.c_str(), addresses)) << c.path;
        EXPECT_TRUE(addresses.Empty());
        // Comparing with a list of one also fails when a second box follows the first.
        EXPECT_EQ(answerer.texts, std::vector<std::wstring>{c.message}) << c.path;
    }
}
