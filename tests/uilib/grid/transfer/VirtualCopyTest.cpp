// A virtual grid's copied text is the text the same cells held by the grid give, byte for byte, and
// the copy asks the owner for each row once: the row cache keeps a few pages, so a row built for a
// second walk would be asked for again, which costs a million-row copy its time twice.

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"
#include "uilib/grid/transfer/ZUVIGridTextPieces.h"

#include <algorithm>
#include <functional>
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

std::wstring ClipboardText()
{
    std::wstring text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HGLOBAL hText = ::GetClipboardData(CF_UNICODETEXT))
    {
        if (const auto* pText = static_cast<const wchar_t*>(::GlobalLock(hText)))
        {
            text.assign(pText, wcsnlen(pText, ::GlobalSize(hText) / sizeof(wchar_t)));
            ::GlobalUnlock(hText);
        }
    }
    ::CloseClipboard();
    return text;
}

// A grid whose text bound the test sets.
class CBoundGrid : public CZUVIGridCtrl
{
public:
    SIZE_T GetMaxCopyTextBytes() const override { return maxTextBytes; }

    SIZE_T maxTextBytes = kMaxCopyTextBytes;
};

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

// The text gathered in one walk meets the same bound as the measured one: a text of exactly the
// bound is refused with a message and the clipboard left alone; one character more room takes it.
TEST_F(VirtualCopyTest, AGatheredTextBeyondItsBoundIsRefusedAndTheClipboardLeftAlone)
{
    MakeVirtual();
    SelectAllCells();
    ASSERT_TRUE(m_grid.Copy());
    const std::wstring text = ClipboardText();
    ASSERT_GT(text.size(), 4 * CZUVIGridTextPieces::kPieceChars);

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
