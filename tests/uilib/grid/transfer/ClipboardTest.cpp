// The grid on the real clipboard: a copied range as CF_HTML and text for other programs and as the
// grid's own data, pasted into another grid with values and item kinds, cut, cleared, refused by a
// read-only grid, and damaged grid data placed on the clipboard refused with nothing changed.

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace clipboard_test
{
using namespace gridtest;
using Bytes = std::vector<BYTE>;

// A grid that answers the replace and clear questions itself and counts them.
class CClipGrid : public CSelectionGrid
{
public:
    using CZUVIGridCtrl::CopyHTMLToClipboard;

    // Returns the preset answer in place of a dialog. The count lets a test tell one question for
    // a whole paste from one question for each range, and prove that refused data never led to a
    // question.
    BOOL OnQueryReplaceCells() override
    {
        ++replaceQuestions;
        return answer;
    }
    BOOL OnQueryClearCells() override
    {
        ++clearQuestions;
        return answer;
    }

    // Replaces the text bound with a field, so a test can set it to the exact size of a text it
    // has just copied and try both sides of the limit.
    SIZE_T GetMaxCopyTextBytes() const override { return maxTextBytes; }

    int replaceQuestions = 0;
    int clearQuestions = 0;
    // FALSE plays a user who cancels the question.
    BOOL answer = TRUE;
    // Starts at the grid's own bound, so tests that leave the field alone copy under the normal
    // limit.
    SIZE_T maxTextBytes = kMaxCopyTextBytes;
};

// Registering a name that is already registered returns the same identifier, so this can be called
// repeatedly and matches the grid as long as both use exactly this string.
UINT GridItemsFormat()
{
    return ::RegisterClipboardFormatW(L"ZUVIGridCtrlFmt2");
}

UINT HTMLFormat()
{
    return ::RegisterClipboardFormatW(L"HTML Format");
}

// Copies the block out while the clipboard is open, because the handle stays the clipboard's
// property and must be neither freed nor used after closing. An absent format gives an empty
// vector, which the tests use as proof that a format was not placed. GlobalSize may exceed the
// size asked for, so the result can carry extra bytes at its end.
Bytes ClipboardBytes(UINT nFormat)
{
    Bytes bytes;
    if (!::OpenClipboard(nullptr))
        return bytes;
    if (HGLOBAL hData = ::GetClipboardData(nFormat))
    {
        const BYTE* pData = static_cast<const BYTE*>(::GlobalLock(hData));
        if (pData != nullptr)
            bytes.assign(pData, pData + ::GlobalSize(hData));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return bytes;
}

// The string is built from a pointer and so ends at the first zero character, which drops the
// terminator and any extra bytes of the global block.
std::wstring ClipboardText()
{
    const Bytes bytes = ClipboardBytes(CF_UNICODETEXT);
    return bytes.empty() ? std::wstring() : std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()));
}

// Windows enumerates the formats in the order they were placed, which is what lets a test check
// that order.
std::vector<UINT> ClipboardFormats()
{
    std::vector<UINT> formats;
    if (!::OpenClipboard(nullptr))
        return formats;
    for (UINT nFormat = ::EnumClipboardFormats(0); nFormat != 0; nFormat = ::EnumClipboardFormats(nFormat))
        formats.push_back(nFormat);
    ::CloseClipboard();
    return formats;
}

// Emptying first removes what an earlier copy left, so a following paste finds only what is placed
// here and what Windows derives from it. A failed ASSERT in this helper leaves the helper alone,
// not the test that called it.
void PutOnClipboard(UINT nFormat, const Bytes& bytes)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
    ::GlobalUnlock(hData);
    // On success the system owns the memory, so it is not freed here.
    EXPECT_NE(::SetClipboardData(nFormat, hData), nullptr);
    ::CloseClipboard();
}

// The number after a "Name:" line of a CF_HTML header; -1 when missing.
long HeaderValue(const std::string& block, const char* pszName)
{
    // The base is fixed at 10, so leading zeros do not matter, and strtol stops at the line break
    // after the number.
    const size_t nAt = block.find(pszName);
    return nAt == std::string::npos ? -1 : std::strtol(block.c_str() + nAt + std::strlen(pszName), nullptr, 10);
}

// Checks every offset of a CF_HTML block against where its parts really are.
void ExpectConsistentHTMLBlock(const std::string& block, const std::string& fragment)
{
    const long nStartHTML = HeaderValue(block, "StartHTML:");
    const long nEndHTML = HeaderValue(block, "EndHTML:");
    const long nStartFragment = HeaderValue(block, "StartFragment:");
    const long nEndFragment = HeaderValue(block, "EndFragment:");
    ASSERT_EQ(block.compare(0, 13, "Version:0.9\r\n"), 0);
    EXPECT_EQ(block.compare(size_t(nStartHTML), 8, "<HTML>\r\n"), 0) << nStartHTML;
    EXPECT_EQ(block.substr(size_t(nStartFragment), size_t(nEndFragment - nStartFragment)), fragment);
    // The end offset must equal the block's length without a terminating zero. Callers build the
    // string from a char pointer, which has already dropped that zero.
    EXPECT_EQ(size_t(nEndHTML), block.size());
    EXPECT_GE(block.size(), 9u);
    EXPECT_EQ(block.compare(block.size() - 9, 9, "</HTML>\r\n"), 0);
}

// What the grid's own data of the range in TheGridsOwnDataKeepsItsBytesAndPastesBack is, byte for byte.
const char kExpectedGridData[] =
    "02000000010000000000000002000000000000000000000002000000030000004102000003000000ffff01000d00435a55564947"
    "7269644974656d080006000000e9007400e90000000000fffeff0230003000fffeff025f005f00fffeff0a300031003200330034"
    "003500360037003800390002000000fffeff036f006e006500fffeff03740077006f000200000007000000000000003200000090"
    "01000001000000010000002000000000000000000000000102030004050600020000000180080008000000720031006300310000"
    "000000fffeff00fffeff00fffeff00000000000000000032000000900100000100000001000000200000000000000000000000ff"
    "ffffffffffffffffffffffffff01001200435a55564947726964436865636b4974656d0b00000000000000fffeff00fffeff00ff"
    "feff00000000000000000032000000900100000100000000000000200000000000000000000000ffffffffffffffffffffffffff"
    "feff0000000000030000000180080008000000720032006300300000000000fffeff00fffeff00fffeff00000000000000000032"
    "000000900100000100000001000000200000000000000000000000ffffffffffffffffffffffff01800800080000007200320063"
    "00310000000000fffeff00fffeff00fffeff00000000000000000032000000900100000100000001000000200000000000000000"
    "000000ffffffffffffffffffffffff04800b00ffff00000000fffeff00fffeff00fffeff00000000000000000032000000900100"
    "000100000000000000200000000000000000000000fffffffffffffffffffffffffffeff00000000000200000001000000010000"
    "0002000000c900000002000000ffff01000d00435a555649477269644974656d080008000000720033006300310000000000fffe"
    "ff00fffeff00fffeff00000000000000000032000000900100000100000001000000200000000000000000000000ffffffffffff"
    "ffffffffffffffff01001200435a55564947726964436865636b4974656d0b00000000000000fffeff00fffeff00fffeff000000"
    "00000000000032000000900100000100000000000000200000000000000000000000fffffffffffffffffffffffffffeff000000"
    "0000";

// Gives each test a source of four rows, with texts like "r1c0" in columns 0 and 1 and a check
// item in column 2, and a target of four rows and three plain text columns. The differing texts
// and item kinds show which cells a paste reached.
class ClipboardTest : public GridFixture
{
protected:
    void SetUp() override
    {
        // OLE must be initialised before a grid window is made, because the window registers an
        // OLE drop target.
        ASSERT_TRUE(AfxOleInit());
        // AddTextRow below gets two texts for three columns; the item in column 2 is made from
        // this class.
        m_source.SetColumnItemClass(2, RUNTIME_CLASS(CZUVIGridCheckItem));
        CreateGrid(m_source, 3);
        for (int nRow = 0; nRow < 4; ++nRow)
        {
            CString a, b;
            a.Format(L"r%dc0", nRow);
            b.Format(L"r%dc1", nRow);
            CZUVIGridRow* pRow = AddTextRow(m_source, {a, b});
            // Rows 0 and 2 are checked, rows 1 and 3 are not.
            pRow->GetItem(2)->SetValue(COleVariant(short(nRow % 2 == 0 ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL),
                                       FALSE);
        }
        // Without a serialize manager copy and cut stay disabled, so both grids need one.
        m_source.CreateSerializeManager();
        m_source.AdjustLayout();
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            m_target.InsertColumn(nColumn, L"T", 100);
        for (int nRow = 0; nRow < 4; ++nRow)
            AddTextRow(m_target, {L"t0", L"t1", L"t2"});
        m_target.CreateSerializeManager();
        m_target.AdjustLayout();
    }

    // Selects the cells between two corners of the source as a new range, or adds them.
    void Select(CClipGrid& grid, int nLeft, int nTop, int nRight, int nBottom, BOOL bAdd = FALSE)
    {
        // Corners come in as column then row, but CZUVIGridItemPos takes row then column. The
        // first call sets the starting corner and the second extends from it, so their order
        // matters. kSelAdd keeps the ranges selected before.
        grid.SetCurSel(CZUVIGridItemPos(nTop, nLeft),
                       (bAdd ? CZUVIGridCtrl::kSelAdd : CZUVIGridCtrl::kSelNew) | CZUVIGridCtrl::kSelKeyboard);
        grid.SetCurSel(CZUVIGridItemPos(nBottom, nRight), CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard);
    }

    // Every cell text of a grid, row by row.
    static std::vector<CString> Texts(CZUVIGridCtrl& grid)
    {
        // The bar after each cell keeps empty labels visible: a text, a check item and a text read
        // "r0c1||t2|". Since each row has its own entry, a changed row count also makes a
        // comparison fail.
        std::vector<CString> texts;
        for (int nRow = 0; nRow < grid.GetRowCount(); ++nRow)
        {
            CString line;
            CZUVIGridRow* pRow = grid.GetRow(nRow);
            for (int nColumn = 0; nColumn < pRow->GetItemCount(); ++nColumn)
                line += pRow->GetItem(nColumn)->GetLabel() + L"|";
            texts.push_back(line);
        }
        return texts;
    }

    CClipGrid m_source;
    CClipGrid m_target;
};
}  // namespace clipboard_test

using namespace clipboard_test;

TEST_F(ClipboardTest, CopyPutsHTMLThenTextThenTheGridsOwnData)
{
    // Columns 0 to 1 of rows 1 to 2.
    Select(m_source, 0, 1, 1, 2);
    ASSERT_TRUE(m_source.Copy());

    const std::vector<UINT> formats = ClipboardFormats();
    // A missing format gets the position formats.size(). The last of the three comparisons proves
    // the grid's format is there, and through the chain of "less than" the other two as well.
    const auto Position = [&formats](UINT nFormat)
    { return std::find(formats.begin(), formats.end(), nFormat) - formats.begin(); };
    ASSERT_LT(Position(HTMLFormat()), Position(CF_UNICODETEXT));
    ASSERT_LT(Position(CF_UNICODETEXT), Position(GridItemsFormat()));
    ASSERT_LT(Position(GridItemsFormat()), std::ptrdiff_t(formats.size()));

    // Line breaks stand between rows, not after the last one.
    EXPECT_EQ(ClipboardText(), L"r1c0\tr1c1\r\nr2c0\tr2c1");
    const Bytes html = ClipboardBytes(HTMLFormat());
    // Stops at the first zero byte, so neither a terminator nor extra bytes of the global block
    // count toward the length checked later.
    const std::string block(reinterpret_cast<const char*>(html.data()));
    const long nStartFragment = HeaderValue(block, "StartFragment:");
    const long nEndFragment = HeaderValue(block, "EndFragment:");
    const std::string fragment = block.substr(size_t(nStartFragment), size_t(nEndFragment - nStartFragment));
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // fragment begins.
    EXPECT_EQ(fragment.rfind("<TABLE BORDER=1>", 0), 0u) << fragment;
    EXPECT_NE(fragment.find("r2c1"), std::string::npos);
    EXPECT_EQ(fragment.find("r3c0"), std::string::npos);
    ExpectConsistentHTMLBlock(block, fragment);
}

TEST_F(ClipboardTest, SeveralRangesCopyInTheOrderTheyWereMade)
{
    // Made bottom first; the paste selects the stored ranges again, in the order they were stored.
    Select(m_source, 1, 3, 2, 3);
    Select(m_source, 1, 0, 2, 0, TRUE);
    Select(m_source, 1, 2, 2, 2, TRUE);
    ASSERT_EQ(m_source.GetSelectionCount(), 3);
    ASSERT_TRUE(m_source.Copy());
    // The ranges keep their distances. Their common top left cell, row 0 and column 1, lands on
    // the current cell, so each moves one column left and keeps its row. Row 1 lies in no range
    // and keeps its texts.
    m_target.SetCurSel(CZUVIGridItemPos(0, 0));
    ASSERT_TRUE(m_target.Paste());
    EXPECT_EQ(m_target.Ranges(), (std::vector<CZUVIGridRange>{CZUVIGridRange(0, 3, 1, 3), CZUVIGridRange(0, 0, 1, 0),
                                                              CZUVIGridRange(0, 2, 1, 2)}));
    EXPECT_EQ(Texts(m_target), (std::vector<CString>{L"r0c1||t2|", L"t0|t1|t2|", L"r2c1||t2|", L"r3c1||t2|"}));
}

// An offset written without padding grows by a character when it gains a digit, which shifts
// everything behind it. The fragment grows one byte a pass, from 822 to 902 bytes, so the length
// where that happens is not stepped over.
TEST_F(ClipboardTest, TheHTMLHeaderStaysRightWhereAnOffsetGainsADigit)
{
    // A two-byte character shows that the offsets count UTF-8 bytes.
    for (int nLength = 820; nLength <= 900; ++nLength)
    {
        const CString strFragment = L"\u00e9" + CString(L'x', nLength);
        // CopyHTMLToClipboard is called directly here, so the test opens and empties the clipboard
        // itself and must close it before ClipboardBytes can open it again.
        ASSERT_TRUE(::OpenClipboard(m_source.GetSafeHwnd()));
        ::EmptyClipboard();
        EXPECT_TRUE(m_source.CopyHTMLToClipboard(strFragment));
        ::CloseClipboard();
        const Bytes html = ClipboardBytes(HTMLFormat());
        ExpectConsistentHTMLBlock(reinterpret_cast<const char*>(html.data()), "\xc3\xa9" + std::string(nLength, 'x'));
        // A failure inside the helper returns only from the helper. This check ends the loop at
        // the first bad length and names it.
        if (testing::Test::HasFailure())
            FAIL() << "fragment of " << nLength << " characters";
    }
}

TEST_F(ClipboardTest, PasteIntoAnotherGridTakesValuesAndItemKindsAndAsksOnceBeforeReplacing)
{
    // Two ranges: one question for the whole paste.
    Select(m_source, 1, 0, 2, 0);
    Select(m_source, 1, 2, 2, 2, TRUE);
    ASSERT_TRUE(m_source.Copy());
    // Source rows 0 and 2 land on rows 1 and 3, and source columns 1 and 2 on columns 0 and 1. Row
    // 2 between them must stay as it was.
    m_target.SetCurSel(CZUVIGridItemPos(1, 0));
    ASSERT_TRUE(m_target.IsPasteEnabled());
    ASSERT_TRUE(m_target.Paste());
    EXPECT_EQ(m_target.replaceQuestions, 1);

    const std::vector<CString> expected = {L"t0|t1|t2|", L"r0c1||t2|", L"t0|t1|t2|", L"r2c1||t2|"};
    EXPECT_EQ(Texts(m_target), expected);
    CZUVIGridItem* pCheck = m_target.GetRow(1)->GetItem(1);
    ASSERT_TRUE(pCheck->IsKindOf(RUNTIME_CLASS(CZUVIGridCheckItem)));
    EXPECT_EQ(pCheck->GetValue().vt, VT_BOOL);
    // The value comes from source row 0, which is checked.
    EXPECT_EQ(pCheck->GetValue().boolVal, VARIANT_TRUE);
    EXPECT_FALSE(m_target.GetRow(0)->GetItem(1)->IsKindOf(RUNTIME_CLASS(CZUVIGridCheckItem)));
}

TEST_F(ClipboardTest, CancellingTheReplaceQuestionOrAReadOnlyGridChangesNothing)
{
    Select(m_source, 0, 0, 1, 1);
    ASSERT_TRUE(m_source.Copy());
    const std::vector<CString> before = Texts(m_target);

    m_target.answer = FALSE;
    EXPECT_FALSE(m_target.Paste());
    EXPECT_EQ(m_target.replaceQuestions, 1);
    EXPECT_EQ(Texts(m_target), before);

    // With the answer back at TRUE, only the read-only state can stop the paste. The clipboard
    // still holds the copied cells.
    m_target.answer = TRUE;
    m_target.SetReadOnly(TRUE);
    EXPECT_FALSE(m_target.IsPasteEnabled());
    EXPECT_FALSE(m_target.IsCutEnabled());
    EXPECT_FALSE(m_target.Paste());
    EXPECT_EQ(Texts(m_target), before);
}

TEST_F(ClipboardTest, DamagedGridDataOnTheClipboardIsRefusedAndNothingChanges)
{
    Select(m_source, 0, 1, 2, 2);
    ASSERT_TRUE(m_source.Copy());
    Bytes good = ClipboardBytes(GridItemsFormat());
    ASSERT_GT(good.size(), 40u);
    // The global block may be longer than the data: one range's header, record and data.
    UINT nDataSize = 0;
    // The block starts with four 4-byte numbers, the last of them, at offset 12, being the range
    // count. The first range's record follows at 16: two numbers, then the rows at 24, the columns
    // at 28 and the data size at 32. The range's data therefore starts at 36.
    std::memcpy(&nDataSize, good.data() + 32, sizeof nDataSize);
    ASSERT_LE(36 + nDataSize, good.size());
    // Without this trim, cutting seven bytes off the end could remove only surplus bytes and leave
    // the data whole.
    good.resize(36 + nDataSize);
    const std::string text(good.begin(), good.end());
    const size_t nClassName = text.find("CZUVIGridItem");
    ASSERT_NE(nClassName, std::string::npos);

    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    Bytes foreignClass = good;
    // Both names have 13 characters, so the stored name length still fits and the class itself is
    // the only thing wrong.
    std::memcpy(foreignClass.data() + nClassName, "CZUVIRegistry", 13);
    cases.push_back({"a class that is not the grid's", foreignClass});
    Bytes hugeCount = good;
    const int nHuge = 0x7FFFFFFF;
    std::memcpy(hugeCount.data() + 12, &nHuge, sizeof nHuge);
    cases.push_back({"a huge range count", hugeCount});
    // The record still states the full data size, but the block ends seven bytes earlier.
    cases.push_back({"a cut-off stream", Bytes(good.begin(), good.end() - 7)});
    Bytes hugeRows = good;
    std::memcpy(hugeRows.data() + 24, &nHuge, sizeof nHuge);
    cases.push_back({"a range of more rows than its data holds", hugeRows});
    // Rows of three items, no more than the target shows, in a range declared two columns wide.
    Bytes widerRows = good;
    int nWidth = 0;
    std::memcpy(&nWidth, widerRows.data() + 28, sizeof nWidth);
    // Confirms that offset 28 really holds the width before it is overwritten; otherwise the case
    // would damage some other field.
    ASSERT_EQ(nWidth, 3);
    nWidth = 2;
    std::memcpy(widerRows.data() + 28, &nWidth, sizeof nWidth);
    cases.push_back({"rows holding more items than the range is wide", widerRows});

    const std::vector<CString> before = Texts(m_target);
    for (const Case& c : cases)
    {
        PutOnClipboard(GridItemsFormat(), c.bytes);
        m_target.SetCurSel(CZUVIGridItemPos(0, 0));
        EXPECT_FALSE(m_target.Paste()) << c.name;
        EXPECT_EQ(Texts(m_target), before) << c.name;
        // The count stays 0 through the whole loop: damaged data must be found out before the user
        // is asked about replacing cells.
        EXPECT_EQ(m_target.replaceQuestions, 0) << c.name;
    }

    // The same data undamaged pastes.
    PutOnClipboard(GridItemsFormat(), good);
    m_target.SetCurSel(CZUVIGridItemPos(0, 0));
    EXPECT_TRUE(m_target.Paste());
    // Target row 1 receives source row 2; the empty last cell is the check item that replaced
    // "t2".
    EXPECT_EQ(Texts(m_target)[1], L"r2c0|r2c1||");
}

TEST_F(ClipboardTest, CutEmptiesTheCellsAndTheirDataPastesElsewhere)
{
    Select(m_source, 0, 1, 1, 1);
    ASSERT_TRUE(m_source.Cut());
    // A cut empties the cells without asking the clear question.
    EXPECT_EQ(m_source.clearQuestions, 0);
    EXPECT_EQ(m_source.GetRow(1)->GetItem(0)->GetValue().vt, VT_EMPTY);
    EXPECT_EQ(m_source.GetRow(1)->GetItem(1)->GetValue().vt, VT_EMPTY);
    EXPECT_EQ(m_source.GetRow(2)->GetItem(0)->GetLabel(), L"r2c0");

    // Pasting at column 1 puts the two cells into columns 1 and 2, so "t0" in column 0 survives.
    m_target.SetCurSel(CZUVIGridItemPos(3, 1));
    ASSERT_TRUE(m_target.Paste());
    EXPECT_EQ(Texts(m_target)[3], L"t0|r1c0|r1c1|");
}

TEST_F(ClipboardTest, ClearAsksOnceAndALockedCellLeavesTheRangeWhole)
{
    Select(m_source, 0, 0, 1, 1);
    Select(m_source, 0, 3, 0, 3, TRUE);
    // Locks the only cell of the second range.
    m_source.GetRow(3)->GetItem(0)->AllowEdit(FALSE);
    // The first range clears; the second holds a locked cell and keeps its value.
    EXPECT_FALSE(m_source.Clear());
    // One question covers both ranges. The result is FALSE although the first range was emptied,
    // so a failed Clear does not mean that nothing changed.
    EXPECT_EQ(m_source.clearQuestions, 1);
    EXPECT_EQ(m_source.GetRow(0)->GetItem(1)->GetValue().vt, VT_EMPTY);
    EXPECT_EQ(m_source.GetRow(3)->GetItem(0)->GetLabel(), L"r3c0");

    // A locked cell after cells that hold values: none of them is emptied.
    Select(m_source, 0, 2, 1, 3);
    // The locked cell is in row 3, after the two cells of row 2. They keep their values only if
    // the whole range is checked before the first cell is emptied.
    EXPECT_FALSE(m_source.Clear(FALSE));
    EXPECT_EQ(m_source.GetRow(2)->GetItem(0)->GetLabel(), L"r2c0");
    EXPECT_EQ(m_source.GetRow(2)->GetItem(1)->GetLabel(), L"r2c1");
}

TEST_F(ClipboardTest, EnableTestsFollowTheManagerTheCurrentPositionAndReadOnly)
{
    CClipGrid grid;
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        grid.InsertColumn(nColumn, L"C", 100);
    AddTextRow(grid, {L"a", L"b"});
    grid.AdjustLayout();
    // Nothing is current yet, so there is nothing to copy or clear.
    EXPECT_FALSE(grid.IsCopyEnabled());
    EXPECT_FALSE(grid.IsClearEnabled());
    grid.SetCurSel(CZUVIGridItemPos(0, 0));
    EXPECT_TRUE(grid.IsClearEnabled()) << "no serialize manager needed";
    EXPECT_TRUE(grid.IsDeleteEnabled());
    EXPECT_FALSE(grid.IsCopyEnabled());
    grid.CreateSerializeManager();
    EXPECT_TRUE(grid.IsCopyEnabled());
    EXPECT_TRUE(grid.IsCutEnabled());
    grid.SetReadOnly(TRUE);
    // Copying only reads, so a read-only grid still allows it, while cut and clear are off.
    EXPECT_TRUE(grid.IsCopyEnabled());
    EXPECT_FALSE(grid.IsCutEnabled());
    EXPECT_FALSE(grid.IsClearEnabled());
}

// A selection beyond the cells the grid's own data and HTML take is copied as its text alone, as a
// user cleaning a long list copies it all; a cut, which must paste back whole, is refused with a
// message, and so is a text beyond the text bound, with the clipboard kept.
TEST_F(ClipboardTest, ASelectionBeyondTheCellBoundIsCopiedAsTextAloneAndTextBeyondItsBoundIsRefused)
{
    // The smallest row count whose three columns exceed the bound. Were the bound 10, this would
    // give 4 rows with 12 cells, and one row fewer would hold 9 and fit.
    const int nRows = int(CZUVIGridCtrl::kMaxCopyCells / 3) + 1;
    while (m_source.GetRowCount() < nRows)
        AddTextRow(m_source, {L"a", L"b"});
    m_source.AdjustLayout();
    // The word "kept" in UTF-16 with its terminating zero. Finding it again later shows that a
    // refused copy or cut did not empty the clipboard.
    const Bytes marker = {'k', 0, 'e', 0, 'p', 0, 't', 0, 0, 0};
    PutOnClipboard(CF_UNICODETEXT, marker);

    Select(m_source, 0, 0, 2, nRows - 1);
    {
        CMessageBoxAnswerer answerer(IDOK, {});
        EXPECT_TRUE(m_source.Copy());
        // Falling back to text alone must happen without a message box.
        EXPECT_EQ(answerer.answered, 0);
    }
    const std::wstring text = ClipboardText();
    // Rows are separated, not terminated, so nRows rows hold nRows - 1 line breaks.
    EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), nRows - 1);
    EXPECT_EQ(text.compare(0, 10, L"r0c0\tr0c1\t"), 0);
    // An empty result here means that the format is not on the clipboard.
    EXPECT_EQ(ClipboardBytes(GridItemsFormat()).size(), 0u);
    EXPECT_EQ(ClipboardBytes(HTMLFormat()).size(), 0u);

    PutOnClipboard(CF_UNICODETEXT, marker);
    {
        CMessageBoxAnswerer answerer(IDOK, {});
        EXPECT_FALSE(m_source.Cut());
        EXPECT_EQ(answerer.answered, 1);
    }
    EXPECT_EQ(m_source.GetRowCount(), nRows);
    EXPECT_EQ(ClipboardText(), L"kept");

    // A text over its bound: the copy and the text copy are refused, the clipboard kept.
    m_source.maxTextBytes = text.size() * sizeof(wchar_t);
    {
        CMessageBoxAnswerer answerer(IDOK, {});
        EXPECT_FALSE(m_source.Copy());
        EXPECT_FALSE(m_source.CopyTextToClipboard());
        // One message for each of the two refused calls.
        EXPECT_EQ(answerer.answered, 2);
    }
    EXPECT_EQ(ClipboardText(), L"kept");
    // The bound includes the terminating zero: a text of 10 characters needs 22 bytes, so the 20
    // allowed above were too few and 22 are just enough.
    m_source.maxTextBytes = (text.size() + 1) * sizeof(wchar_t);
    EXPECT_TRUE(m_source.Copy());
    EXPECT_EQ(ClipboardText(), text);

    // One row fewer fits the cells' bound: the grid's own data goes too.
    Select(m_source, 0, 0, 2, nRows - 2);
    EXPECT_TRUE(m_source.Copy());
    EXPECT_GT(ClipboardBytes(GridItemsFormat()).size(), 0u);
}

// The grid's own data is read by other instances of the program: a range of plain, edited and check
// cells in two ranges keeps its exact bytes, and pastes back with its values and settings.
TEST_F(ClipboardTest, TheGridsOwnDataKeepsItsBytesAndPastesBack)
{
    // This cell gets settings that differ from a plain item's, so that the stored bytes cover
    // them. It is the first cell of the first range and therefore lands exactly on the target's
    // current cell.
    CZUVIGridItem* pEdited = m_source.GetRow(1)->GetItem(0);
    pEdited->SetEditMask(L"00", L"__", L"0123456789");
    pEdited->AddOption(L"one", 7);
    pEdited->AddOption(L"two");
    pEdited->SetBackgroundColor(RGB(1, 2, 3));
    pEdited->SetTextColor(RGB(4, 5, 6), FALSE);
    pEdited->SetImage(2, FALSE);
    pEdited->SetValue(COleVariant(CString(L"\u00e9t\u00e9")), FALSE);
    Select(m_source, 0, 1, 2, 2);
    Select(m_source, 1, 3, 2, 3, TRUE);
    ASSERT_TRUE(m_source.Copy());

    const Bytes bytes = ClipboardBytes(GridItemsFormat());
    const std::string expected = kExpectedGridData;
    std::string hex;
    // The block is compared in full, so its length must match as well as its content. The digits
    // are lower case, as in the expected text.
    for (BYTE by : bytes)
    {
        // Room for two digits and the terminating zero; a BYTE never needs more than two.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", by);
        hex += digits;
    }
    EXPECT_EQ(hex, expected);

    m_target.SetCurSel(CZUVIGridItemPos(0, 0));
    ASSERT_TRUE(m_target.Paste());
    const std::vector<CString> texts = Texts(m_target);
    EXPECT_EQ(texts[1], L"r2c0|r2c1||");
    // Source row 1 lands on row 0, so source row 3 lands on row 2. The second range starts at
    // column 1, which leaves "t0" in place.
    EXPECT_EQ(texts[2].Left(6), L"t0|r3c");
    CZUVIGridItem* pPasted = m_target.GetRow(0)->GetItem(0);
    EXPECT_EQ(pPasted->GetLabel(), CString(L"\u00e9t\u00e9"));
    EXPECT_EQ(pPasted->GetOptionCount(), 2);
    EXPECT_EQ(pPasted->GetOption(0), L"one");
    EXPECT_EQ(pPasted->GetEditMask(), L"00");
    EXPECT_EQ(pPasted->GetBackgroundColor(), RGB(1, 2, 3));
    EXPECT_EQ(pPasted->GetImage(), 2);
}
