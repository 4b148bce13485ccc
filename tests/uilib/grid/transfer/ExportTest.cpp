// The grid's HTML and text exports compared byte for byte with the expected files: markup
// characters escaped, colours as styles, merged blocks as spans, filtered rows and excluded columns
// left out, values quoted for separated text, and values holding tabs or line ends quoted in both
// text forms.

#include "tests/uilib/grid/GridTestResources.h"
#include "tests/uilib/grid/GridTestSupport.h"

namespace export_test
{
using namespace gridtest;

// An expected file built into the test program.
CString Expected(UINT nId)
{
    HRSRC hResource = ::FindResourceW(nullptr, MAKEINTRESOURCEW(nId), MAKEINTRESOURCEW(10));
    if (hResource == nullptr)
        return L"<missing expected file>";
    const auto* pBytes = static_cast<const char*>(::LockResource(::LoadResource(nullptr, hResource)));
    const int nBytes = int(::SizeofResource(nullptr, hResource));
    const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, pBytes, nBytes, nullptr, 0);
    std::wstring text(size_t(nChars), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, pBytes, nBytes, text.data(), nChars);
    return CString(text.c_str(), nChars);
}

class CFilteredRow : public CZUVIGridRow
{
public:
    BOOL IsFilteredOut() override { return TRUE; }
};

// An item kind that formats a text value its own way.
class CShoutingItem : public CZUVIGridItem
{
    DECLARE_DYNCREATE(CShoutingItem)
public:
    CString FormatItem() override
    {
        CString strText = CZUVIGridItem::FormatItem();
        strText.MakeUpper();
        return strText;
    }
};
IMPLEMENT_DYNCREATE(CShoutingItem, CZUVIGridItem)

// Four columns (the last left out of exports) and six rows, one of them filtered out, one merged
// block over the two lower rows.
class ExportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_grid.InsertColumn(0, L"Name", 100);
        m_grid.InsertColumn(1, L"Note <b>", 100);
        m_grid.InsertColumn(2, L"Sum & \"Co\"", 100);
        m_grid.InsertColumn(3, L"Secret", 100);
        m_grid.ExcludeColumnFromExport(3);

        Add({COleVariant(L"a<b>"), COleVariant(L"Tom & \"Jerry\""), COleVariant(1.5), COleVariant(L"s0")});
        m_grid.GetRow(0)->GetItem(1)->SetTextColor(RGB(255, 0, 0), FALSE);
        Add({COleVariant(), COleVariant(L"x;y"), COleVariant(L"1,5"), COleVariant(L"s1")});
        m_grid.GetRow(1)->GetItem(2)->SetBackgroundColor(RGB(0x12, 0x34, 0x56));
        auto* pHidden = new CFilteredRow;
        m_grid.AddRow(pHidden, FALSE);
        Add({COleVariant(L"z3"), COleVariant(L"merged"), COleVariant(), COleVariant()});
        Add({COleVariant(L"z4"), COleVariant(), COleVariant(), COleVariant()});
        Add({COleVariant(L"it's"), COleVariant(L"tab\there"), COleVariant(L"line\nfeed"), COleVariant(L"s5")});
        m_grid.AdjustLayout();

        auto* pMerged = new CZUVIGridMergedCells(CZUVIGridRange(1, 3, 3, 4));
        for (int nRow = 3; nRow <= 4; ++nRow)
        {
            for (int nColumn = 1; nColumn <= 3; ++nColumn)
                m_grid.GetRow(nRow)->GetItem(nColumn)->Merge(pMerged);
        }
    }

    void Add(const std::vector<COleVariant>& values)
    {
        CZUVIGridRow* pRow = m_grid.CreateRow(m_grid.GetColumnCount());
        for (size_t i = 0; i < values.size(); ++i)
            pRow->GetItem(int(i))->SetValue(values[i], FALSE);
        m_grid.AddRow(pRow, FALSE);
    }

    CZUVIGridCtrl m_grid;
};
}  // namespace export_test

using namespace export_test;

TEST_F(ExportTest, TheWholeGridAsHTMLWithColours)
{
    CString html = L"kept|";
    m_grid.ExportToHTML(html, CZUVIGridCtrl::kExportTextColors | CZUVIGridCtrl::kExportBackColors);
    EXPECT_EQ(html, L"kept|" + Expected(IDR_EXPECTED_EXPORT_ALL_HTML));
}

TEST_F(ExportTest, ARangeAsHTMLIsTheSameWhicheverEndComesFirst)
{
    CString leftToRight;
    m_grid.ExportRangeToHTML(leftToRight, CZUVIGridRange(1, 0, 2, 5), 0);
    EXPECT_EQ(leftToRight, Expected(IDR_EXPECTED_EXPORT_MERGED_HTML));
    CString rightToLeft;
    m_grid.ExportRangeToHTML(rightToLeft, CZUVIGridRange(2, 5, 1, 0), 0);
    EXPECT_EQ(rightToLeft, leftToRight);
}

TEST_F(ExportTest, TheWholeGridAsSeparatedText)
{
    CString quoted;
    m_grid.ExportToText(quoted, CZUVIGridCtrl::kExportQuoted | CZUVIGridCtrl::kExportHeaderLine);
    EXPECT_EQ(quoted, Expected(IDR_EXPECTED_EXPORT_QUOTED_TXT));
    CString tabs;
    m_grid.ExportToText(tabs, CZUVIGridCtrl::kExportTabs);
    EXPECT_EQ(tabs, Expected(IDR_EXPECTED_EXPORT_TABS_TXT));
}

// A character that asks for quotes is found wherever it stands in a long value: in the first
// eight characters, across the next eight and in the tail after them.
TEST(ExportQuotingTest, ValuesAreQuotedWhereverTheCharacterStands)
{
    struct Case
    {
        const wchar_t* value;
        DWORD dwFlags;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"0123456\t89", CZUVIGridCtrl::kExportTabs, L"\"0123456\t89\""},
        {L"01234567;9", CZUVIGridCtrl::kExportQuoted, L"\"01234567;9\""},
        {L"01234567;9", CZUVIGridCtrl::kExportTabs, L"01234567;9"},
        {L"012345678901234\"", CZUVIGridCtrl::kExportQuoted, L"\"012345678901234\"\"\""},
        {L"0123456789012345\r", CZUVIGridCtrl::kExportTabs, L"\"0123456789012345\r\""},
        {L"0123456789abcdef,", CZUVIGridCtrl::kExportQuoted, L"\"0123456789abcdef,\""},
        {L"0123456789 abc.def", CZUVIGridCtrl::kExportQuoted, L"0123456789 abc.def"},
        // Among the last few characters, and those 64 codes above them.
        {L"ab\n", CZUVIGridCtrl::kExportTabs, L"\"ab\n\""},
        {L"01234567\t", CZUVIGridCtrl::kExportTabs, L"\"01234567\t\""},
        {L"a\"b", CZUVIGridCtrl::kExportQuoted, L"\"a\"\"b\""},
        {L"a,b", CZUVIGridCtrl::kExportTabs, L"a,b"},
        {L"IJMbl{", CZUVIGridCtrl::kExportQuoted, L"IJMbl{"},
        {L"\x2009;\x0109", CZUVIGridCtrl::kExportTabs, L"\x2009;\x0109"},
    };
    for (const Case& c : cases)
    {
        CZUVIGridCtrl grid;
        grid.InsertColumn(0, L"Value", 100);
        CZUVIGridRow* pRow = grid.CreateRow(1);
        pRow->GetItem(0)->SetValue(COleVariant(c.value), FALSE);
        grid.AddRow(pRow, FALSE);
        grid.AdjustLayout();
        CString text;
        grid.ExportRangeToText(text, CZUVIGridRange(0, 0, 0, 0), c.dwFlags);
        EXPECT_EQ(text, c.expected) << c.value;
    }
}

TEST_F(ExportTest, EmptyValuesAndCaptionsInText)
{
    // A one-column row whose value is empty still writes its (empty) line.
    CString text;
    m_grid.ExportRangeToText(text, CZUVIGridRange(0, 0, 0, 1), CZUVIGridCtrl::kExportTabs);
    EXPECT_EQ(text, L"a<b>\r\n");
    CString last;
    m_grid.ExportRangeToText(last, CZUVIGridRange(0, 1, 0, 3), CZUVIGridCtrl::kExportTabs);
    EXPECT_EQ(last, L"\r\nz3");

    // An empty first caption keeps the separator after it.
    m_grid.GetColumnsInfo().SetColumnName(0, L"");
    CString header;
    m_grid.ExportRangeToText(header, CZUVIGridRange(0, 0, 1, 0),
                             CZUVIGridCtrl::kExportQuoted | CZUVIGridCtrl::kExportHeaderLine);
    EXPECT_EQ(header, L";Note <b>\r\na<b>;\"Tom & \"\"Jerry\"\"\"");
}

TEST_F(ExportTest, OneRowAsHTMLInItemOrder)
{
    CString html;
    m_grid.ExportRowToHTML(m_grid.GetRow(5), html, CZUVIGridCtrl::kExportTextColors);
    EXPECT_EQ(html, L" <TR>\r\n  <TD>it&#39;s</TD>\r\n  <TD>tab\there</TD>\r\n  <TD>line\nfeed</TD>\r\n  "
                    L"<TD>s5</TD>\r\n </TR>\r\n");
}

TEST_F(ExportTest, AColourScaleCellIsExportedInTheColoursItShows)
{
    CZUVIGridColors theme;
    theme.m_clrColorScaleLow = RGB(0x20, 0x40, 0x80);
    theme.m_clrColorScaleMiddle = RGB(0x80, 0x80, 0x80);
    theme.m_clrColorScaleHigh = RGB(0xf0, 0xf0, 0xe0);
    m_grid.SetColorTheme(theme, FALSE);
    const struct
    {
        int nScale;
        COLORREF clrText;
        const wchar_t* pszStyle;
    } cases[] = {
        // The text contrasts with the scale colour; a text colour that contrasts already stays.
        {0, COLORREF(-1), L" style=\"color:#ffffff;background-color:#204080;\""},
        {100, RGB(255, 255, 255), L" style=\"color:#000000;background-color:#f0f0e0;\""},
        {100, RGB(255, 0, 0), L" style=\"color:#ff0000;background-color:#f0f0e0;\""},
        // No scale value: the cell's own colours.
        {-1, RGB(255, 0, 0), L" style=\"color:#ff0000;\""},
    };
    CZUVIGridItem* pItem = m_grid.GetRow(0)->GetItem(0);
    for (const auto& c : cases)
    {
        pItem->SetVisualValues(-1, c.nScale, -1);
        pItem->SetTextColor(c.clrText, FALSE);
        CString html;
        m_grid.ExportRangeToHTML(html, CZUVIGridRange(0, 0, 0, 0),
                                 CZUVIGridCtrl::kExportTextColors | CZUVIGridCtrl::kExportBackColors);
        EXPECT_NE(html.Find(CString(L"<TD") + c.pszStyle + L">"), -1) << c.nScale;
    }
}

// A text export formats every value into one string: each value replaces the longer one before it,
// and an item kind that formats its own way still writes its own text.
TEST_F(ExportTest, TextExportsWriteEachItemsOwnFormatting)
{
    CZUVIGridCtrl grid;
    grid.SetColumnItemClass(1, RUNTIME_CLASS(CShoutingItem));
    grid.InsertColumn(0, L"Plain", 100);
    grid.InsertColumn(1, L"Own", 100);
    for (const wchar_t* pszText : {L"a longer first text", L"b"})
    {
        CZUVIGridRow* pRow = grid.CreateRow(grid.GetColumnCount());
        pRow->GetItem(0)->SetValue(COleVariant(pszText), FALSE);
        pRow->GetItem(1)->SetValue(COleVariant(pszText), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    grid.AdjustLayout();
    CString text;
    grid.ExportToText(text, CZUVIGridCtrl::kExportTabs);
    EXPECT_EQ(text, L"a longer first text\tA LONGER FIRST TEXT\r\nb\tB");
}
