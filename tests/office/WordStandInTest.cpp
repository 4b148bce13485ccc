/*
 * Drives the automation object registered as Word.Application through late-bound calls and checks
 * how it opens documents and hands out their text. The fixture creates a new object for each test;
 * Open passes it a file made by PackageWriter, and WholeText reads the resulting document back.
 * The tests cover the exact text of a mixed document, the refusal of damaged files and the refusal
 * of a partial range.
 */
#include "tests/office/AutomationClient.h"
#include "tests/office/PackageWriter.h"

#include <gtest/gtest.h>

class WordStandIn : public ::testing::Test
{
protected:
    // A fatal failure here makes the framework skip the test body, so the tests can use m_word
    // without checking it.
    void SetUp() override
    {
        ASSERT_EQ(CreateByProgId(L"Word.Application", m_word), S_OK);
        VARIANT hidden;
        VariantInit(&hidden);
        hidden.vt = VT_I2;
        hidden.iVal = 0;
        ASSERT_EQ(Put(m_word.Get(), 23, hidden).result, S_OK);
    }

    // Documents.Open with twelve by-reference arguments, as the import calls it.
    CallResult Open(const std::wstring& path, Variant& document)
    {
        Dispatch documents = ObjectOf(m_word.Get(), 6, kGet);
        Arguments arguments;
        // One path, three short values and eight omitted ones make up the twelve arguments.
        arguments.Text(path, true).Short(0, true).Short(1, true).Short(0, true).Omitted(8, true);
        return Call(documents.Get(), 15, kMethod, arguments, document);
    }
    // Range with two omitted by-reference arguments, then its Text.
    std::wstring WholeText(IDispatch* document)
    {
        Arguments whole;
        whole.Omitted(2, true);
        Dispatch range = ObjectOf(document, 2000, kMethod, whole);
        Variant text;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string. A wrong type therefore has to be handled again below.
        EXPECT_EQ(Call(range.Get(), 0, kGet, Arguments(), text).result, S_OK);
        EXPECT_EQ(text.vt, VT_BSTR);
        // The length comes from the BSTR itself, so an embedded zero would not cut the text short.
        return text.vt == VT_BSTR ? std::wstring(text.bstrVal, SysStringLen(text.bstrVal)) : std::wstring();
    }
    void Quit()
    {
        Arguments omitted;
        omitted.Omitted(3, true);
        Variant ignored;
        EXPECT_EQ(Call(m_word.Get(), 1105, kMethod, omitted, ignored).result, S_OK);
    }

    // Declared before m_word, so it is constructed first and destroyed last, after the object has
    // been released.
    ComApartment m_apartment;
    Dispatch m_word;
};

TEST_F(WordStandIn, GivesTheMainStorysTextAsAWholeDocumentRange)
{
    const std::string body =
        // tab stops of the paragraph are no characters; runs join without a separator
        R"(<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="720"/></w:tabs></w:pPr>)"
        R"(<w:r><w:t>Mail </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>Ann@Ex.com</w:t></w:r>)"
        R"(<w:r><w:tab/><w:t>a &amp; b</w:t><w:br/><w:t>c</w:t><w:br w:type="page"/></w:r></w:p>)"
        // a text box is a story of its own
        R"(<w:p><w:r><w:drawing><wp:inline><w:txbxContent><w:p><w:r><w:t>boxed@ex.com</w:t></w:r></w:p></w:txbxContent></wp:inline></w:drawing></w:r>)"
        R"(<w:r><w:t xml:space="preserve"> x&#233;</w:t></w:r></w:p>)"
        R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>one@ex.com</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:p><w:r><w:t>two</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>)";
    const TestFile file(L"office-standin-letter.docx", WriteZip(DocumentEntries(body)));
    const std::string before = file.Bytes();
    Variant document;
    ASSERT_EQ(Open(file.Path(), document).result, S_OK);
    ASSERT_NE(document.Object(), nullptr);
    // A tab gives \t, a line break \v, a page break \f and a paragraph's end \r. Each cell ends in
    // \r\a and the row adds one more, hence "two\r\a\r\a"; the last \r is the empty closing
    // paragraph. The boxed address must not appear.
    EXPECT_EQ(WholeText(document.Object()), L"Mail Ann@Ex.com\ta & b\vc\f\r x\u00e9\rone@ex.com\r\atwo\r\a\r\a\r");
    Quit();
    // Compared after Quit, so that a write made while closing would be noticed too.
    EXPECT_EQ(file.Bytes(), before);
}

TEST_F(WordStandIn, RefusesFilesItCannotRead)
{
    struct Case
    {
        const char* what;
        std::wstring name;
        std::string bytes;
    };
    std::vector<ZipEntry> noMainPart = DocumentEntries("<w:p/>");
    // Index 1 is _rels/.rels: the document part stays in the package, but no relationship leads to
    // it any more.
    noMainPart.erase(noMainPart.begin() + 1);
    // The cases fail at different layers: no zip at all, a zip whose end record is cut off, a
    // sound zip with malformed XML, and sound XML that cannot be located.
    const Case cases[] = {
        {"a binary document", L"office-standin.doc",
         std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0')},
        {"a truncated archive", L"office-standin-cut.docx", WriteZip(DocumentEntries("<w:p/>")).substr(0, 100)},
        {"a body whose tags do not match", L"office-standin-tags.docx", WriteZip(DocumentEntries("<w:p><w:r></w:p>"))},
        {"a package without its main part", L"office-standin-nomain.docx", WriteZip(noMainPart)},
    };
    for (const Case& c : cases)
    {
        const TestFile file(c.name, c.bytes);
        Variant document;
        const CallResult call = Open(file.Path(), document);
        EXPECT_EQ(call.result, DISP_E_EXCEPTION) << c.what;
        EXPECT_FALSE(call.exceptionDescription.empty()) << c.what;
        // A refused call must leave the result empty, so no half-opened document reaches the
        // caller.
        EXPECT_EQ(document.vt, VT_EMPTY) << c.what;
    }
    // Quitting here also shows that the object still answers after the failed calls.
    Quit();
}

TEST_F(WordStandIn, OnlyTheWholeDocumentsRangeIsGiven)
{
    const TestFile file(L"office-standin-short.docx",
                        WriteZip(DocumentEntries("<w:p><w:r><w:t>abc</w:t></w:r></w:p>")));
    Variant document;
    ASSERT_EQ(Open(file.Path(), document).result, S_OK);
    Arguments part;
    // Asks for positions 0 to 1 of "abc". The call must fail outright, since returning the whole
    // text would mislead a caller that wanted a part.
    part.Short(0, true).Short(1, true);
    Variant range;
    EXPECT_EQ(Call(document.Object(), 2000, kMethod, part, range).result, DISP_E_EXCEPTION);
    EXPECT_EQ(range.vt, VT_EMPTY);
}
