// A virtual grid's copied text is the text the same cells held by the grid give, byte for byte, and
// the copy asks the owner for each row once: the row cache keeps a few pages, so a row built for a
// second walk would be asked for again, which costs a million-row copy its time twice.

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"
#include "uilib/grid/transfer/ZUVIGridTextBlock.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace virtual_copy_test
{
using namespace gridtest;

// Beyond the cells the grid's own data takes, so that Copy goes as text alone; many times the cache.
constexpr int kRows = int(CZUVIGridCtrl::kMaxCopyCells / 3) + 1000;

// Texts that separated text quotes or passes through as they are, numbers, and empty cells.
COleVariant CellValue(int nRow, int nColumn)
{
    static const wchar_t* const kTexts[] = {L"plain",     L"a;b", L"say \"hi\"", L"two\r\nlines",
                                            L"tab\there", L"",    L"comma, too", L"caf\u00e9"};
    switch (nColumn)
    {
    case 0:
        return COleVariant((L"user" + std::to_wstring(nRow) + L"@example.com").c_str());
    case 1:
        return COleVariant(kTexts[nRow % 8]);
    default:
        return COleVariant(long(nRow * 7 - 1000));
    }
}

// The owner of the virtual grid: answers every cell and counts the requests for each row.
BOOL AnswerCell(ZUVI_GRID_DISPINFO* pInfo, LPARAM lParam)
{
    auto& rowRequests = *reinterpret_cast<std::vector<int>*>(lParam);
    if (pInfo->nCol < 0)
    {
        ++rowRequests[size_t(pInfo->nRow)];
        return TRUE;
    }
    COleVariant value = CellValue(pInfo->nRow, pInfo->nCol);
    pInfo->varValue = value.Detach();
    return TRUE;
}

// The clipboard's text, whose block must hold the text and its NUL and nothing after them.
std::wstring ClipboardText()
{
    std::wstring text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HGLOBAL hText = ::GetClipboardData(CF_UNICODETEXT))
    {
        if (const auto* pText = static_cast<const wchar_t*>(::GlobalLock(hText)))
        {
            const SIZE_T nBytes = ::GlobalSize(hText);
            text.assign(pText, wcsnlen(pText, nBytes / sizeof(wchar_t)));
            EXPECT_EQ(nBytes, (text.size() + 1) * sizeof(wchar_t));
            ::GlobalUnlock(hText);
        }
    }
    ::CloseClipboard();
    return text;
}

// A grid whose text bound the test sets, and that counts the rows it builds.
class CBoundGrid : public CZUVIGridCtrl
{
public:
    SIZE_T GetMaxCopyTextBytes() const override { return maxTextBytes; }
    CZUVIGridRow* OnCreateVirtualRow(ZUVI_GRID_DISPINFO* pDispInfo) override
    {
        ++rowsBuilt;
        return CZUVIGridCtrl::OnCreateVirtualRow(pDispInfo);
    }

    SIZE_T maxTextBytes = kMaxCopyTextBytes;
    int rowsBuilt = 0;
};

// The first and last index of every cached page, most recent first.
std::vector<std::pair<int, int>> CachedPages(const CZUVIGridCtrl& grid)
{
    std::vector<std::pair<int, int>> pages;
    for (const CZUVIGridCachePageInfo& page : grid.GetRowCache().GetPages())
        pages.emplace_back(page.nFirst, page.GetEnd() - 1);
    return pages;
}

class VirtualCopyTest : public GridFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        CreateGrid(m_grid, 3);
        m_grid.CreateSerializeManager();
        for (int nRow = 0; nRow < kRows; ++nRow)
        {
            CZUVIGridRow* pRow = m_grid.CreateRow(m_grid.GetColumnCount());
            for (int nColumn = 0; nColumn < 3; ++nColumn)
                pRow->GetItem(nColumn)->SetValue(CellValue(nRow, nColumn), FALSE);
            m_grid.AddRow(pRow, FALSE);
        }
        m_grid.AdjustLayout();
    }

    // The same cells, from now on asked of the owner.
    void MakeVirtual()
    {
        m_grid.EnableVirtualMode(TRUE, &AnswerCell, reinterpret_cast<LPARAM>(&m_rowRequests));
        m_grid.SetVirtualRows(kRows);
        PumpFor(20);
    }

    void SelectAllCells()
    {
        m_grid.SetCurSel(CZUVIGridItemPos(0, 0));
        m_grid.SetCurSel(CZUVIGridItemPos(kRows - 1, 2), CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard);
    }

    CBoundGrid m_grid;
    std::vector<int> m_rowRequests = std::vector<int>(size_t(kRows));
};
}  // namespace virtual_copy_test

using namespace virtual_copy_test;

TEST_F(VirtualCopyTest, TheCopiedTextIsTheHeldCellsTextAndEveryRowIsAskedForOnce)
{
    struct Case
    {
        const char* name;
        std::function<BOOL(CZUVIGridCtrl&)> copy;
    };
    const Case cases[] = {
        {"Copy of a selection beyond the grid's own data, tab-separated",
         [](CZUVIGridCtrl& grid) { return grid.Copy(); }},
        {"the text copy, quoted, with the header line", [](CZUVIGridCtrl& grid) { return grid.CopyTextToClipboard(); }},
    };
    std::vector<std::wstring> heldTexts;
    SelectAllCells();
    for (const Case& test : cases)
    {
        ASSERT_TRUE(test.copy(m_grid)) << test.name;
        heldTexts.push_back(ClipboardText());
        EXPECT_NE(heldTexts.back().find(L"user" + std::to_wstring(kRows - 1) + L"@example.com"), std::wstring::npos)
            << test.name;
    }

    MakeVirtual();
    SelectAllCells();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        std::fill(m_rowRequests.begin(), m_rowRequests.end(), 0);
        ASSERT_TRUE(cases[i].copy(m_grid)) << cases[i].name;
        const std::wstring text = ClipboardText();
        EXPECT_EQ(text.size(), heldTexts[i].size()) << cases[i].name;
        EXPECT_TRUE(text == heldTexts[i]) << cases[i].name;
        EXPECT_EQ(*std::max_element(m_rowRequests.begin(), m_rowRequests.end()), 1) << cases[i].name;
    }
}

// The text written into a block grown on the way meets its bound exactly: a text of exactly the
// bound is refused with a message and the clipboard left alone; one character more room takes it.
TEST_F(VirtualCopyTest, AGatheredTextBeyondItsBoundIsRefusedAndTheClipboardLeftAlone)
{
    MakeVirtual();
    SelectAllCells();
    ASSERT_TRUE(m_grid.Copy());
    const std::wstring text = ClipboardText();
    ASSERT_GT(text.size(), 4 * CZUVIGridTextBlock::kFirstChars);

    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    m_grid.maxTextBytes = text.size() * sizeof(wchar_t);
    {
        CMessageBoxAnswerer answerer(IDOK, {});
        EXPECT_FALSE(m_grid.Copy());
        EXPECT_EQ(answerer.answered, 1);
    }
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_UNICODETEXT));
    m_grid.maxTextBytes = (text.size() + 1) * sizeof(wchar_t);
    EXPECT_TRUE(m_grid.Copy());
    EXPECT_TRUE(ClipboardText() == text);
}

// A text refused on the way is not written on: the owner is not asked for the rows after it.
TEST_F(VirtualCopyTest, ATextRefusedHalfWayAsksTheOwnerForNoRowAfterIt)
{
    MakeVirtual();
    SelectAllCells();
    ASSERT_TRUE(m_grid.Copy());
    m_grid.maxTextBytes = ClipboardText().size() * sizeof(wchar_t) / 4;
    std::fill(m_rowRequests.begin(), m_rowRequests.end(), 0);
    {
        CMessageBoxAnswerer answerer(IDOK, {});
        EXPECT_FALSE(m_grid.Copy());
        EXPECT_EQ(answerer.answered, 1);
    }
    const auto nAsked = std::count(m_rowRequests.begin(), m_rowRequests.end(), 1);
    EXPECT_GT(nAsked, kRows / 8);
    EXPECT_LT(nAsked, kRows / 3);
}

// The rows the cache does not hold are read into one row refilled for each: a copy far beyond the
// cache builds a single row, and the pages of the rows on screen stay as they were.
TEST_F(VirtualCopyTest, ACopyBuildsOneRowForTheRowsNotCachedAndLeavesTheCacheAsItWas)
{
    MakeVirtual();
    SelectAllCells();
    PumpFor(20);
    const std::vector<std::pair<int, int>> pagesBefore = CachedPages(m_grid);
    ASSERT_FALSE(pagesBefore.empty());
    m_grid.rowsBuilt = 0;
    ASSERT_TRUE(m_grid.CopyTextToClipboard());
    EXPECT_EQ(m_grid.rowsBuilt, 1);
    EXPECT_EQ(CachedPages(m_grid), pagesBefore);
    EXPECT_NE(ClipboardText().find(L"user" + std::to_wstring(kRows - 1) + L"@example.com"), std::wstring::npos);
}

namespace virtual_copy_test
{
constexpr int kShapedRows = 3000;
// Off screen, where the copy reads rows into its own: a row refused, rows with a column refused
// (all but the first, all but the last), a cell whose item refuses it, and plain rows between.
constexpr int kRefusedRow = 2002;
constexpr int kColumnRefusedRows[] = {2004, 2005, 2009};
constexpr int kCellRefusedRow = 2007;

// An item that refuses its cell in one row.
class CRefusingItem : public CZUVIGridItem
{
    DECLARE_DYNCREATE(CRefusingItem)
public:
    BOOL CanBindToCell(int nRow, int) override { return nRow != kCellRefusedRow; }
};
IMPLEMENT_DYNCREATE(CRefusingItem, CZUVIGridItem)

BOOL AnswerShapedCell(ZUVI_GRID_DISPINFO* pInfo, LPARAM)
{
    if (pInfo->nRow == kRefusedRow)
        return FALSE;
    const int nColumnsAnswered = pInfo->nRow == 2004 ? 1 : pInfo->nRow == 2005 ? 2 : pInfo->nRow == 2009 ? 0 : 3;
    if (pInfo->nCol >= nColumnsAnswered)
        return FALSE;
    if (pInfo->nCol >= 0)
    {
        COleVariant value((std::to_wstring(pInfo->nRow) + L"." + std::to_wstring(pInfo->nCol)).c_str());
        pInfo->varValue = value.Detach();
    }
    return TRUE;
}

// The text of the rows as the grid builds them one by one: the items of each row in order, tab
// separated, rows without items left out.
std::wstring TextOfBuiltRows(CZUVIGridCtrl& grid, int nRows)
{
    std::wstring text;
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        const CZUVIGridRow* pRow = grid.GetRow(nRow);
        if (pRow == nullptr || pRow->GetItemCount() == 0)
            continue;
        if (!text.empty())
            text += L"\r\n";
        for (int nColumn = 0; nColumn < pRow->GetItemCount(); ++nColumn)
            text += (nColumn > 0 ? L"\t" : L"") + pRow->GetItem(nColumn)->FormatItem().str();
    }
    return text;
}
}  // namespace virtual_copy_test

// Rows the owner shapes by refusing them or some of their columns, and a cell whose item refuses
// it, export as the rows built one by one give them.
TEST_F(VirtualCopyTest, RowsShapedByRefusalsExportAsTheRowsBuiltGiveThem)
{
    for (int nColumnRefused : kColumnRefusedRows)
        ASSERT_GT(nColumnRefused, kRefusedRow);
    m_grid.SetColumnItemClass(1, RUNTIME_CLASS(CRefusingItem));
    m_grid.EnableVirtualMode(TRUE, &AnswerShapedCell, 0);
    m_grid.SetVirtualRows(kShapedRows);
    const std::wstring built = TextOfBuiltRows(m_grid, kShapedRows);
    ASSERT_EQ(m_grid.GetRow(kRefusedRow), nullptr);
    ASSERT_EQ(m_grid.GetRow(kCellRefusedRow)->GetItemCount(), 2);

    m_grid.SetVirtualRows(kShapedRows);
    PumpFor(20);
    CString exported;
    m_grid.ExportRangeToText(exported, CZUVIGridRange(0, 0, 2, kShapedRows - 1), CZUVIGridCtrl::kExportTabs);
    const std::wstring copied = exported.str();
    EXPECT_EQ(copied.size(), built.size());
    EXPECT_TRUE(copied == built);
}
