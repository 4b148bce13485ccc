/*
 * Drives the Excel automation server through late-bound calls on small generated files and
 * compares what comes back as text. The fixture creates the application object anew for each test;
 * from there the path leads through the workbook collection, a workbook, its sheet collection and
 * one sheet to the used range, each step by a numeric dispatch id. Table and Element turn a
 * returned array into rows of strings, where numbers and errors carry a prefix that tells them
 * from equal text. The last test does without the fixture and makes its calls from a thread of its
 * own.
 */
#include "tests/office/AutomationClient.h"
#include "tests/office/PackageWriter.h"

#include <gtest/gtest.h>

#include <thread>

class ExcelStandIn : public ::testing::Test
{
protected:
    // A fatal failure here makes the test framework skip the test body, so no test goes on with an
    // empty m_excel.
    void SetUp() override { ASSERT_EQ(CreateByProgId(L"Excel.Application", m_excel), S_OK); }

    // Workbooks.Open with the path and fourteen omitted arguments, as the import calls it.
    CallResult Open(const std::wstring& path, Variant& workbook)
    {
        Dispatch workbooks = ObjectOf(m_excel.Get(), 572, kGet);
        Arguments arguments;
        // One path and fourteen omitted values make fifteen arguments; they are added first to
        // last, and Call turns the order round.
        arguments.Text(path).Omitted(14);
        // The result is handed back unchecked, because some tests expect the opening to fail.
        return Call(workbooks.Get(), 1923, kMethod, arguments, workbook);
    }
    Dispatch Sheet(IDispatch* workbook, short number)
    {
        Dispatch sheets = ObjectOf(workbook, 494, kGet);
        Arguments index;
        index.Short(number);
        return ObjectOf(sheets.Get(), 170, kGet, index);
    }
    // UsedRange.Value2 of the sheet.
    void UsedValues(IDispatch* workbook, short number, Variant& values)
    {
        // The temporary sheet lives until the end of this full expression, so its pointer is valid
        // throughout the call.
        Dispatch range = ObjectOf(Sheet(workbook, number).Get(), 412, kGet);
        ASSERT_EQ(Call(range.Get(), 1388, kGet, Arguments(), values).result, S_OK);
    }

    // Must stay declared before m_excel: members are built in order and destroyed in reverse, so
    // COM is started before the application object is created and shut down only after it is
    // released.
    ComApartment m_apartment;
    Dispatch m_excel;
};

namespace
{

// A cell of a Value2 array by (row, column) from 1, as text for the comparison.
std::wstring Element(SAFEARRAY* array, LONG row, LONG column)
{
    LONG indices[2] = {row, column};
    // SafeArrayGetElement hands out a copy, which this variant frees on return, after the text has
    // been built from it.
    Variant element;
    EXPECT_EQ(SafeArrayGetElement(array, indices, &element), S_OK);
    switch (element.vt)
    {
    case VT_EMPTY:
        return L"(empty)";
    case VT_BSTR:
        return element.bstrVal;
    case VT_R8:
        // to_wstring writes six decimals, so 42.5 becomes R8:42.500000.
        return L"R8:" + std::to_wstring(element.dblVal);
    case VT_BOOL:
        return element.boolVal != VARIANT_FALSE ? L"TRUE" : L"FALSE";
    case VT_ERROR:
        // The low sixteen bits hold the cell error's number: #N/A gives ERROR:2042.
        return L"ERROR:" + std::to_wstring(element.scode & 0xFFFF);
    default:
        return L"VT:" + std::to_wstring(element.vt);
    }
}

std::vector<std::vector<std::wstring>> Table(const Variant& values)
{
    EXPECT_EQ(values.vt, VT_ARRAY | VT_VARIANT);
    // EXPECT_EQ only records a failure, so this return keeps the array calls below away from a
    // variant that holds no array.
    if (values.vt != (VT_ARRAY | VT_VARIANT))
        return {};
    EXPECT_EQ(SafeArrayGetDim(values.parray), 1u + 1u);
    LONG rows = 0;
    LONG columns = 0;
    // Starts at a value the check below rejects, so a failed query cannot pass as a lower bound of
    // 1.
    LONG lower = -1;
    SafeArrayGetUBound(values.parray, 1, &rows);
    SafeArrayGetUBound(values.parray, 2, &columns);
    SafeArrayGetLBound(values.parray, 2, &lower);
    EXPECT_EQ(lower, 1);
    std::vector<std::vector<std::wstring>> table(static_cast<std::size_t>(rows));
    // The array counts from 1 and the table from 0, so array row 1 lands in table[0].
    for (LONG row = 1; row <= rows; ++row)
    {
        for (LONG column = 1; column <= columns; ++column)
            table[row - 1].push_back(Element(values.parray, row, column));
    }
    return table;
}

const char kSharedStrings[] = "<si><t>Name</t></si>"
                              "<si><t>Ann.Lee@Example.com</t></si>"
                              // a rich text's runs joined, its phonetic guide left out
                              "<si><r><t>bo</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">b@ex.org</t></r><rPh "
                              "sb=\"0\" eb=\"1\"><t>guide</t></rPh></si>";

// Values from B2 to D4 on the first sheet: the used range starts where the values do.
const char kFirstSheet[] =
    "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"inlineStr\"><is><t>x &amp; &#x3B1;</t></is></c></row>"
    "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>1</v></c><c r=\"C3\"><v>42.5</v></c><c r=\"D3\" t=\"b\"><v>1</v></c></row>"
    "<row r=\"4\"><c r=\"B4\" t=\"s\" s=\"1\"><v>2</v></c><c r=\"C4\" s=\"3\"/><c r=\"D4\" "
    "t=\"e\"><v>#N/A</v></c></row>";

}  // namespace

TEST_F(ExcelStandIn, ComesInProcessFromTheProgIdsRegistration)
{
    // GetModuleHandleW finds only modules already loaded and loads none itself, so a handle shows
    // that creating m_excel brought the library into this process.
    EXPECT_NE(GetModuleHandleW(L"OfficeStandin.dll"), nullptr);
    Dispatch word;
    EXPECT_EQ(CreateByProgId(L"Word.Application", word), S_OK);
    Variant result;
    // An unknown member and a known one used the wrong way get the same answer: 572 works as a
    // property get elsewhere in these tests, but here it is called as a put.
    EXPECT_EQ(Call(m_excel.Get(), 4242, kGet, Arguments(), result).result, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(m_excel.Get(), 572, DISPATCH_PROPERTYPUT, Arguments(), result).result, DISP_E_MEMBERNOTFOUND);
}

TEST_F(ExcelStandIn, ReadsEverySheetsUsedRangeAndNeverWritesTheFile)
{
    // The three sheets cover the three shapes of a used range's value: a block of cells gives an
    // array, a single cell a plain value, and a sheet without cells an empty variant.
    const TestFile file(L"office-standin-list.xlsx",
                        WriteZip(WorkbookEntries(
                            {kFirstSheet, "<row r=\"7\"><c r=\"E7\" t=\"s\"><v>1</v></c></row>", ""}, kSharedStrings)));
    // Taken before the server first opens the file, to be compared after Quit.
    const std::string before = file.Bytes();
    Variant opened;
    ASSERT_EQ(Open(file.Path(), opened).result, S_OK);
    ASSERT_NE(opened.Object(), nullptr);
    IDispatch* workbook = opened.Object();

    Dispatch sheets = ObjectOf(workbook, 494, kGet);
    Variant count;
    ASSERT_EQ(Call(sheets.Get(), 118, kGet, Arguments(), count).result, S_OK);
    EXPECT_EQ(count.vt, VT_I4);
    EXPECT_EQ(count.lVal, 3);

    Variant first;
    UsedValues(workbook, 1, first);
    // Rows 2 to 4 by columns B to D. D2 has no cell at all and C4 has a style but no value; both
    // read as empty. The character references in C2 arrive decoded, and the boolean 1 in D3
    // arrives as TRUE.
    const std::vector<std::vector<std::wstring>> expected = {
        {L"Name", L"x & \u03b1", L"(empty)"},
        {L"Ann.Lee@Example.com", L"R8:42.500000", L"TRUE"},
        {L"bob@ex.org", L"(empty)", L"ERROR:2042"},
    };
    EXPECT_EQ(Table(first), expected);

    Variant single;
    // The only cell is E7, so the value comes as a bare string and not as a one-by-one array. Its
    // shared index 1 gives the second string.
    UsedValues(workbook, 2, single);
    ASSERT_EQ(single.vt, VT_BSTR);
    EXPECT_STREQ(single.bstrVal, L"Ann.Lee@Example.com");
    Variant empty;
    UsedValues(workbook, 3, empty);
    EXPECT_EQ(empty.vt, VT_EMPTY);

    // Clear empties the range in memory only; Close without saving, then Workbooks.Close and Quit
    Dispatch range = ObjectOf(Sheet(workbook, 1).Get(), 412, kGet);
    Variant cleared;
    EXPECT_EQ(Call(range.Get(), 111, kMethod, Arguments(), cleared).result, S_OK);
    Variant afterClear;
    // Asks the sheet for its used range again instead of reusing range, so the check shows that
    // the sheet itself was emptied.
    UsedValues(workbook, 1, afterClear);
    EXPECT_EQ(afterClear.vt, VT_EMPTY);
    Arguments closeArguments;
    // The zero in first place asks for closing without saving; the other two arguments are left
    // out.
    closeArguments.Short(0).Omitted(2);
    Variant ignored;
    EXPECT_EQ(Call(workbook, 277, kMethod, closeArguments, ignored).result, S_OK);
    EXPECT_EQ(Call(ObjectOf(m_excel.Get(), 572, kGet).Get(), 277, kMethod, Arguments(), ignored).result, S_OK);
    EXPECT_EQ(Call(m_excel.Get(), 302, kMethod, Arguments(), ignored).result, S_OK);
    EXPECT_EQ(file.Bytes(), before);
}

TEST_F(ExcelStandIn, SheetNumbersOutsideTheWorkbookAreRefused)
{
    const TestFile file(L"office-standin-one-sheet.xlsx", WriteZip(WorkbookEntries({""})));
    Variant opened;
    ASSERT_EQ(Open(file.Path(), opened).result, S_OK);
    Dispatch sheets = ObjectOf(opened.Object(), 494, kGet);
    // Sheets count from 1, so with a single sheet 0 lies just below the range and 2 just above it.
    // Call is used directly because ObjectOf would record the expected refusal as a failure.
    for (short number : {0, 2, -1})
    {
        Arguments index;
        index.Short(number);
        Variant sheet;
        EXPECT_EQ(Call(sheets.Get(), 170, kGet, index, sheet).result, DISP_E_BADINDEX) << number;
    }
}

TEST_F(ExcelStandIn, ReadsCsvFieldsQuotedOrNot)
{
    // UTF-8 with its mark, CRLF and LF line ends, a quoted field with a comma, a doubled quote and a line end
    const TestFile file(L"office-standin-list.csv",
                        "\xEF\xBB\xBFname,mail\r\n\"Lee, \"\"Ann\"\"\",ann@ex.com\n7,\"two\nlines\"\n,-1.5e2");
    Variant opened;
    ASSERT_EQ(Open(file.Path(), opened).result, S_OK);
    Variant values;
    UsedValues(opened.Object(), 1, values);
    // The byte order mark is not part of the first field, and the line end inside quotes starts no
    // new row, so there are four rows. Doubled quotes become one, 7 and -1.5e2 turn into numbers,
    // the latter -150, and the nothing before the last comma is an empty cell.
    const std::vector<std::vector<std::wstring>> expected = {
        {L"name", L"mail"},
        {L"Lee, \"Ann\"", L"ann@ex.com"},
        {L"R8:7.000000", L"two\nlines"},
        {L"(empty)", L"R8:-150.000000"},
    };
    EXPECT_EQ(Table(values), expected);
}

TEST_F(ExcelStandIn, RefusesFilesItCannotRead)
{
    // A valid one-sheet package; the damaged cases below each alter one property of it, so a
    // refusal can be traced to that change.
    const std::vector<ZipEntry> sound = WorkbookEntries({"<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"});
    const auto damaged = [&](auto change)
    {
        // Works on a copy, so that the changes do not add up from case to case.
        std::vector<ZipEntry> entries = sound;
        change(entries);
        return WriteZip(entries);
    };
    // The package has one shared string, at index 0. That is why the cell asking for index 1
    // further down refers to a missing text.
    const auto sheetXml = [&](const std::string& rows)
    { return WriteZip(WorkbookEntries({rows}, std::string("<si><t>only</t></si>"))); };
    std::string nested = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>";
    // Opens and closes 300 elements in balance, so the depth is what sets this text apart and not
    // a tag that fails to match.
    for (int level = 0; level < 300; ++level)
        nested += "<r>";
    for (int level = 0; level < 300; ++level)
        nested += "</r>";
    nested += "</is></c></row>";
    const std::string sheet = "xl/worksheets/sheet1.xml";

    struct Case
    {
        const char* what;
        std::wstring name;
        std::string bytes;
    };
    // Some cases break the archive, others the XML inside a sound archive. The document type case
    // closes sheetData before the declaration and reopens it after, so that the tags still pair
    // up. Column XFE is 24 * 676 + 6 * 26 + 5 = 16385, one past the last column XFD, 16384.
    const Case cases[] = {
        {"a binary workbook", L"office-standin.xls",
         std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0')},
        {"text named as a workbook", L"office-standin-text.xlsx", "a@b.com, c@d.com"},
        {"a truncated archive", L"office-standin-cut.xlsx", WriteZip(sound).substr(0, 200)},
        {"a wrong checksum", L"office-standin-crc.xlsx", damaged([&](auto& e) { e.back().wrongChecksum = true; })},
        {"a size beyond the limit", L"office-standin-huge.xlsx",
         damaged([&](auto& e) { e.back().declaredSize = 0x7FFFFFFF; })},
        {"a size smaller than the data", L"office-standin-short.xlsx",
         damaged([&](auto& e) { e.back().declaredSize = 10; })},
        {"an encrypted entry", L"office-standin-locked.xlsx", damaged([&](auto& e) { e.back().flags = 1; })},
        {"an unknown packing", L"office-standin-method.xlsx", damaged([&](auto& e) { e.back().method = 14; })},
        {"a document type with entities", L"office-standin-dtd.xlsx",
         sheetXml("</sheetData><!DOCTYPE x [<!ENTITY a \"aaaa\">]><sheetData>")},
        {"tags that do not match", L"office-standin-tags.xlsx", sheetXml("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")},
        {"nesting too deep", L"office-standin-deep.xlsx", sheetXml(nested)},
        {"an unknown entity", L"office-standin-entity.xlsx",
         sheetXml("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>&bomb;</v></c></row>")},
        {"a shared text that is missing", L"office-standin-index.xlsx",
         sheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>")},
        {"a cell beyond the last column", L"office-standin-column.xlsx",
         sheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")},
    };
    for (const Case& c : cases)
    {
        const TestFile file(c.name, c.bytes);
        Variant workbook;
        const CallResult call = Open(file.Path(), workbook);
        // Each refusal has to arrive as an automation exception with a description, and the result
        // must stay empty. These checks do not stop the loop, so the case's text tells which file
        // failed.
        EXPECT_EQ(call.result, DISP_E_EXCEPTION) << c.what;
        EXPECT_FALSE(call.exceptionDescription.empty()) << c.what;
        EXPECT_EQ(workbook.vt, VT_EMPTY) << c.what;
    }
    Variant workbook;
    // A path that does not exist is reported the same way as unreadable content.
    EXPECT_EQ(Open(L"C:\\no such folder\\list.xlsx", workbook).result, DISP_E_EXCEPTION);
    Variant ignored;
    // After all these refusals the same application object must still answer Quit.
    EXPECT_EQ(Call(m_excel.Get(), 302, kMethod, Arguments(), ignored).result, S_OK);
}

// The import may run on a worker thread of the multithreaded apartment: the server is registered
// for both apartment kinds and answers there as well.
TEST(ExcelStandInThreads, ServesAMultithreadedApartment)
{
    const TestFile file(L"office-standin-worker.csv", "a@b.com");
    // Both results start as failures, so a step the worker never reaches cannot look like a
    // success.
    HRESULT created = E_FAIL;
    HRESULT opened = E_FAIL;
    std::thread worker(
        [&]
        {
            ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            {
                // The inner block ends before CoUninitialize, so every object created on this
                // thread is released while its apartment still exists.
                Dispatch excel;
                created = CreateByProgId(L"Excel.Application", excel);
                if (SUCCEEDED(created))
                {
                    Dispatch workbooks = ObjectOf(excel.Get(), 572, kGet);
                    Arguments arguments;
                    arguments.Text(file.Path()).Omitted(14);
                    Variant workbook;
                    opened = Call(workbooks.Get(), 1923, kMethod, arguments, workbook).result;
                }
            }
            ::CoUninitialize();
        });
    // The worker writes created and opened by reference; joining first makes them complete and
    // readable here without a lock, and keeps file alive until the worker is done.
    worker.join();
    EXPECT_EQ(created, S_OK);
    EXPECT_EQ(opened, S_OK);
}
