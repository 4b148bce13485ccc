// The grid's selection model: ranges, the current and last-selected positions, the marks on rows and
// items, and what the owner hears.

#include <chrono>

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"

#include <algorithm>

namespace selection_test
{
using namespace gridtest;
using Grid = CZUVIGridCtrl;

// The three stand for a plain, a Ctrl and a Shift click. The mouse bit matters: a test below shows
// that kSelNew on its own is turned down without changing the selection.
constexpr DWORD kMouseNew = Grid::kSelNew | Grid::kSelMouse;
constexpr DWORD kMouseAdd = Grid::kSelAdd | Grid::kSelMouse;
constexpr DWORD kMouseExtend = Grid::kSelExtend | Grid::kSelMouse;

// Ranges are written left, top, right, bottom, while positions are row, column. The cell at row 2,
// column 1 is therefore CZUVIGridItemPos(2, 1) but CZUVIGridRange(1, 2, 1, 2), and mixing the two
// orders up is the easiest mistake to make in these tests.
bool SameRange(const CZUVIGridRange& a, const CZUVIGridRange& b)
{
    return a == b;
}

class GridSelection : public SelectionFixture
{
};

TEST_F(GridSelection, EverythingByFlagOrByPositionSelectsTheWholeGridAndKeepsAValidCurrentPosition)
{
    // Fill takes the columns first and then the rows, so this grid has 3 columns and 4 rows and
    // its full range is (0, 0, 2, 3).
    Fill(3, 4);
    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(1, 2), kMouseNew));
    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(-2, -2), kMouseNew));
    // Selecting everything by position moves the last-selected position to All() but leaves a
    // valid current cell where it was, at row 1, column 2.
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(1, 2));
    EXPECT_EQ(m_grid.m_posLastSel, CZUVIGridItemPos::All());
    const std::vector<CZUVIGridRange> byPosition = m_grid.Ranges();
    ASSERT_EQ(byPosition.size(), 1u);
    EXPECT_TRUE(SameRange(byPosition[0], CZUVIGridRange(0, 0, 2, 3)));

    // This drops the current position. The select-all that follows then has no valid cell to keep,
    // so the current position becomes All() instead of staying at (1, 2).
    m_grid.SetCurSel(CZUVIGridItemPos(), 0);
    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(), Grid::kSelAll));
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos::All());
    // Both ways of asking must end in the same single range, whatever became of the current
    // position.
    EXPECT_TRUE(m_grid.Ranges() == byPosition);
    for (int nRow = 0; nRow < 4; ++nRow)
    {
        EXPECT_TRUE(m_grid.GetRow(nRow)->IsSelected());
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            EXPECT_TRUE(ItemSelected(nRow, nColumn));
    }
    // The current row of "everything" is the first, its first item current.
    EXPECT_EQ(m_grid.GetCurSelRow(), m_grid.GetRow(0));
    EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(0)->GetItem(0));
}

TEST_F(GridSelection, AHalfEverythingPositionTakesZeroAndAnInvalidPositionClears)
{
    Fill(3, 5);
    // A -2 in just one half of the position does not mean the whole grid: the row stays 3 and the
    // column falls back to 0, so one cell is selected.
    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(3, -2), kMouseNew));
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(3, 0));
    EXPECT_TRUE(ItemSelected(3, 0));
    EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(3)->GetItem(0));

    // An invalid position clears even though the flags ask for a new selection. The ranges, the
    // current position and the marks on the row and its item must all go together.
    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(-1, -1), kMouseNew));
    EXPECT_EQ(m_grid.GetSelectionCount(), 0);
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos());
    EXPECT_FALSE(ItemSelected(3, 0));
    EXPECT_FALSE(m_grid.GetRow(3)->IsSelected());
    EXPECT_EQ(m_grid.GetCurSelRow(), nullptr);
    EXPECT_EQ(m_grid.GetCurSelItem(), nullptr);
}

TEST_F(GridSelection, TheSameRequestTwiceWithoutASelectingBitChangesNothing)
{
    Fill(3, 3);
    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(1, 1), kMouseNew));
    // Forgets the notification of the first selection, so that the count below covers the repeated
    // request alone.
    m_host.received.clear();
    EXPECT_FALSE(m_grid.SetCurSel(CZUVIGridItemPos(1, 1), Grid::kSelNew));
    EXPECT_EQ(m_host.Count(RUVO_GRID_SEL_CHANGED), 0u);
    // Without an item bit only the extension of the last range is a request.
    EXPECT_FALSE(m_grid.SetCurSel(CZUVIGridItemPos(2, 2), Grid::kSelNew));
    // The range of cell (1, 1) is still the one range: the refused request for (2, 2) neither
    // added to it nor replaced it.
    EXPECT_EQ(m_grid.Ranges().size(), 1u);
}

TEST_F(GridSelection, CtrlClickingACellTwiceLeavesOneRange)
{
    Fill(3, 3);
    m_grid.SetCurSel(CZUVIGridItemPos(0, 0), kMouseNew);
    m_grid.SetCurSel(CZUVIGridItemPos(2, 1), kMouseAdd);
    m_grid.SetCurSel(CZUVIGridItemPos(2, 1), kMouseAdd);
    const std::vector<CZUVIGridRange> ranges = m_grid.Ranges();
    ASSERT_EQ(ranges.size(), 2u);
    // The third request names a cell that is already the newest range, so it adds no duplicate.
    // Without the toggle bit it does not deselect the cell either.
    EXPECT_TRUE(SameRange(ranges[1], CZUVIGridRange(1, 2, 1, 2)));
}

TEST_F(GridSelection, ShiftAfterCtrlExtendsTheNewestRangeFromTheCtrlClickedCell)
{
    Fill(4, 6);
    m_grid.SetCurSel(CZUVIGridItemPos(0, 0), kMouseNew);
    m_grid.SetCurSel(CZUVIGridItemPos(2, 1), kMouseAdd);
    // The Ctrl-clicked cell (2, 1) is the anchor. Extending to (4, 3) spans columns 1 to 3 and
    // rows 2 to 4, which gives (1, 2, 3, 4); the older range at (0, 0) is left alone.
    m_grid.SetCurSel(CZUVIGridItemPos(4, 3), kMouseExtend);
    const std::vector<CZUVIGridRange> ranges = m_grid.Ranges();
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_TRUE(SameRange(ranges[0], CZUVIGridRange(0, 0, 0, 0)));
    EXPECT_TRUE(SameRange(ranges[1], CZUVIGridRange(1, 2, 3, 4)));
    // The current position stays at the anchor while the last-selected position follows the moving
    // end. The next extension starts from the anchor again, which is what lets the range shrink.
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(2, 1));
    EXPECT_EQ(m_grid.m_posLastSel, CZUVIGridItemPos(4, 3));
    EXPECT_TRUE(ItemSelected(3, 2));
    EXPECT_FALSE(ItemSelected(1, 0));

    // Shrinking the extension unmarks what it left.
    m_grid.SetCurSel(CZUVIGridItemPos(3, 2), kMouseExtend);
    EXPECT_TRUE(SameRange(m_grid.Ranges()[1], CZUVIGridRange(1, 2, 2, 3)));
    EXPECT_FALSE(ItemSelected(4, 3));
    // Row 4 held cells of this range alone, so its own mark must go along with those of its items.
    EXPECT_FALSE(m_grid.GetRow(4)->IsSelected());
    // The cell belongs to the older range, so unmarking what the newer one left must not touch it.
    EXPECT_TRUE(ItemSelected(0, 0));
}

TEST_F(GridSelection, ACtrlToggledCellInsideABlockIsCutOutAndTheRestStaysCovered)
{
    Fill(5, 5);
    m_grid.m_bInvertSelOnCtrl = TRUE;
    m_grid.SetCurSel(CZUVIGridItemPos(1, 1), kMouseNew);
    m_grid.SetCurSel(CZUVIGridItemPos(3, 3), kMouseExtend);
    // Cuts the centre out of the 3 by 3 block of rows and columns 1 to 3, which leaves eight
    // selected cells.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 2), kMouseAdd | Grid::kSelToggle);

    // One rectangle cannot have a hole, so the rest needs at least two ranges. How it is split is
    // left open; the loop checks coverage cell by cell instead.
    EXPECT_GE(m_grid.GetSelectionCount(), 2);
    for (int nRow = 0; nRow < 5; ++nRow)
    {
        for (int nColumn = 0; nColumn < 5; ++nColumn)
        {
            const bool bInBlock = nRow >= 1 && nRow <= 3 && nColumn >= 1 && nColumn <= 3;
            const bool bExpected = bInBlock && !(nRow == 2 && nColumn == 2);
            // The answer worked out from the ranges and the mark stored on the item are checked
            // separately, because a cut has to keep both in step.
            EXPECT_EQ(m_grid.IsItemSelected(CZUVIGridItemPos(nRow, nColumn)) != FALSE, bExpected) << nRow << nColumn;
            EXPECT_EQ(ItemSelected(nRow, nColumn) != FALSE, bExpected) << nRow << nColumn;
        }
    }
    // A toggle of a cell that is not selected adds it.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 2), kMouseAdd | Grid::kSelToggle);
    EXPECT_TRUE(m_grid.IsItemSelected(CZUVIGridItemPos(2, 2)));
}

TEST_F(GridSelection, ARangeCoversTheColumnsDisplayedBetweenItsEndColumns)
{
    Fill(5, 3);
    // Displayed order 0, 1, 4, 2, 3.
    ASSERT_TRUE(m_grid.GetColumnsInfo().MoveColumn(2, 4));
    // Rows 0 to 2, from column 1 to column 2. In display order that covers columns 1, 4 and 2, so
    // column 4 is inside although its number lies outside 1 to 2.
    const CZUVIGridRange range(1, 0, 2, 2);
    struct Case
    {
        CZUVIGridItemPos pos;
        bool bInside;
    };
    // Beside the column order, the cases cover row 3 just below the range and negative rows, which
    // stand for no single cell and are never inside.
    const Case cases[] = {
        {{1, 4}, true},  {{1, 1}, true},  {{1, 2}, true},   {{1, 3}, false},
        {{1, 0}, false}, {{3, 4}, false}, {{-1, 4}, false}, {{-2, -2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_grid.IsItemInRange(range, c.pos) != FALSE, c.bInside) << c.pos.m_nRow << "," << c.pos.m_nColumn;
    // A whole row needs the range to run from the first to the last displayed column.
    EXPECT_FALSE(m_grid.IsItemInRange(range, CZUVIGridItemPos(1, -1)));
    // Column 3 is displayed last here, so a range from column 0 to column 3 holds the whole row,
    // although column 4 has the higher number.
    EXPECT_TRUE(m_grid.IsItemInRange(CZUVIGridRange(0, 0, 3, 2), CZUVIGridItemPos(1, -1)));
    // A hidden end column leaves the range empty.
    m_grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
    // Column 4 is itself still visible, yet it is no longer inside, because the range has lost one
    // of the ends it is measured between.
    EXPECT_FALSE(m_grid.IsItemInRange(range, CZUVIGridItemPos(1, 4)));

    // Marking follows the display order too.
    m_grid.GetColumnsInfo().SetColumnVisible(2, TRUE);
    m_grid.SetCurSel(CZUVIGridItemPos(0, 1), kMouseNew);
    // Extending from column 1 to column 2 passes column 4 on the screen and stops before column 3,
    // so 4 is marked and 3 is not.
    m_grid.SetCurSel(CZUVIGridItemPos(0, 2), kMouseExtend);
    EXPECT_TRUE(ItemSelected(0, 4));
    EXPECT_FALSE(ItemSelected(0, 3));
}

TEST_F(GridSelection, WholeRowSelectionSpansTheVisibleColumnsAndKeepsTheClickedItemCurrent)
{
    Fill(4, 3);
    m_grid.m_bWholeRowSel = TRUE;
    m_grid.SetCurSel(CZUVIGridItemPos(1, 2), kMouseNew);
    // The range grows to the full row, columns 0 to 3, but the current item remains the clicked
    // one and does not jump to the first column.
    EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(1)->GetItem(2));
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_TRUE(SameRange(m_grid.Ranges()[0], CZUVIGridRange(0, 1, 3, 1)));
    for (int nColumn = 0; nColumn < 4; ++nColumn)
        EXPECT_TRUE(ItemSelected(1, nColumn));
    EXPECT_TRUE(m_grid.GetRow(1)->IsSelected());
}

TEST_F(GridSelection, WholeRowsAndWholeColumns)
{
    Fill(3, 4);
    ASSERT_TRUE(m_grid.SelectRow(2));
    EXPECT_TRUE(SameRange(m_grid.Ranges()[0], CZUVIGridRange(0, 2, 2, 2)));
    // A column of -1 with a valid row means the whole row. Such a position has a current row but
    // no current item, hence the null further down.
    EXPECT_TRUE(m_grid.IsItemSelected(CZUVIGridItemPos(2, -1)));
    EXPECT_EQ(m_grid.GetCurSelRow(), m_grid.GetRow(2));
    EXPECT_EQ(m_grid.GetCurSelItem(), nullptr);

    // Here the row is -1 and the column is valid, and the flag turns that into a range over rows 0
    // to 3 of column 1. It replaces the row selected before.
    m_grid.SetCurSel(CZUVIGridItemPos(-1, 1), kMouseNew | Grid::kSelWholeColumns);
    EXPECT_TRUE(SameRange(m_grid.Ranges()[0], CZUVIGridRange(1, 0, 1, 3)));
    // A position without a row is not reported as selected, even while every cell of that column
    // is. Ask for a cell or read the range instead.
    EXPECT_FALSE(m_grid.IsItemSelected(CZUVIGridItemPos(-1, 1)));
    EXPECT_TRUE(ItemSelected(3, 1));
    EXPECT_FALSE(ItemSelected(2, 0));

    // Shift+Space from a cell: the newest range grows to whole rows.
    m_grid.SetCurSel(CZUVIGridItemPos(1, 1), kMouseNew);
    m_grid.SetCurSel(CZUVIGridItemPos(2, 1), Grid::kSelExtend | Grid::kSelWholeRows | Grid::kSelKeyboard);
    // The anchor (1, 1) and the end (2, 1) give rows 1 to 2; the whole-rows bit then widens the
    // columns from 1 alone to 0 to 2.
    EXPECT_TRUE(SameRange(m_grid.Ranges()[0], CZUVIGridRange(0, 1, 2, 2)));
}

TEST_F(GridSelection, AGridWithoutRowsClearsOnEveryRequestAndStillTellsTheOwner)
{
    // Creates three columns and no rows, so even position (0, 0) names no cell.
    CreateGrid(m_grid, 3);
    m_host.received.clear();
    // The result is TRUE although nothing can be selected: the request was handled as a clear. A
    // caller cannot take TRUE to mean that a cell is now selected.
    EXPECT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(0, 0), kMouseNew));
    EXPECT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(), Grid::kSelAll));
    EXPECT_EQ(m_grid.GetSelectionCount(), 0);
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos());
    // One message for each of the two requests, although the selection was empty before and after
    // both.
    EXPECT_EQ(m_host.Count(RUVO_GRID_SEL_CHANGED), 2u);
}

TEST_F(GridSelection, TheOwnerHearsEachRangeMarkedAndUnmarkedThenTheChange)
{
    Fill(3, 4);
    m_grid.SetCurSel(CZUVIGridItemPos(1, 0), kMouseNew);
    m_grid.SetCurSel(CZUVIGridItemPos(2, 2), kMouseNew);

    // Marking and unmarking are recorded here, apart from the change messages in m_host.received.
    // The exact counts rely on Fill leaving nothing in either list.
    const std::vector<SelNotification>& seen = m_host.selNotifications;
    // First: the cell marked; second: the old cell unmarked, the new one marked.
    ASSERT_EQ(seen.size(), 6u);
    const struct
    {
        UINT nCode;
        CZUVIGridRange range;
        int nSelect;
    } expected[] = {
        {LVN_ITEMCHANGING, CZUVIGridRange(0, 1, 0, 1), 1}, {LVN_ITEMCHANGED, CZUVIGridRange(0, 1, 0, 1), 1},
        {LVN_ITEMCHANGING, CZUVIGridRange(0, 1, 0, 1), 0}, {LVN_ITEMCHANGED, CZUVIGridRange(0, 1, 0, 1), 0},
        {LVN_ITEMCHANGING, CZUVIGridRange(2, 2, 2, 2), 1}, {LVN_ITEMCHANGED, CZUVIGridRange(2, 2, 2, 2), 1},
    };
    for (size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_EQ(seen[i].nCode, int(expected[i].nCode)) << i;
        EXPECT_TRUE(SameRange(seen[i].range, expected[i].range)) << i;
        EXPECT_EQ(seen[i].nSelect, expected[i].nSelect) << i;
        EXPECT_EQ(seen[i].idFrom, UINT_PTR(kGridId));
        EXPECT_EQ(seen[i].hwndFrom, m_grid.GetSafeHwnd());
    }
    ASSERT_EQ(m_host.Count(RUVO_GRID_SEL_CHANGED), 2u);
    // The change message carries no details of the selection: wParam is 0 and lParam points to the
    // grid, which the owner has to ask for the ranges.
    const Notification& changed = m_host.received.back();
    EXPECT_EQ(changed.nMessage, RUVO_GRID_SEL_CHANGED);
    EXPECT_EQ(changed.wParam, 0u);
    EXPECT_EQ(changed.lParam, reinterpret_cast<LPARAM>(&m_grid));
}

// A row that the selection never marks.
class CUnselectableRow : public CZUVIGridRow
{
public:
    BOOL IsSelectable() const override { return FALSE; }
};

class CUnselectableRowGrid : public CSelectionGrid
{
protected:
    // The flag is read at each allocation and not reset here, so it holds for every row allocated
    // until a test clears it.
    CZUVIGridRow* AllocateRow() override
    {
        return m_bNextUnselectable ? new CUnselectableRow : CSelectionGrid::AllocateRow();
    }

public:
    BOOL m_bNextUnselectable = FALSE;
};

TEST_F(GridSelection, ARowThatIsNotSelectableKeepsItsFlagClearWhileItsItemsAreMarked)
{
    CUnselectableRowGrid grid;
    CreateGrid(grid, 2);
    AddTextRow(grid, {L"a", L"b"});
    // Set between the two additions, so that row 0 is an ordinary row and row 1 is the
    // unselectable one.
    grid.m_bNextUnselectable = TRUE;
    AddTextRow(grid, {L"c", L"d"});
    grid.AdjustLayout();
    grid.SelectAll(FALSE);
    EXPECT_TRUE(grid.GetRow(0)->IsSelected());
    EXPECT_FALSE(grid.GetRow(1)->IsSelected());
    // IsSelectable holds back the row's own mark, not those of its items. Code that looks for
    // selected cells cannot skip a row because its flag is clear.
    EXPECT_TRUE(grid.GetRow(1)->GetItem(1)->IsSelected());
}

TEST_F(GridSelection, MergedCellsWidenTheRangeThatTouchesThem)
{
    Fill(4, 5);
    // Rows 1-2 of columns 1-2 are one block, rows 2-3 of column 3 another that touches it.
    const auto merge = [&](const CZUVIGridRange& block)
    {
        // All cells of a block share this one object, which is how a request for any of them can
        // be widened to the whole block.
        auto* pMerged = new CZUVIGridMergedCells(block);
        for (int nRow = block.m_nTop; nRow <= block.m_nBottom; ++nRow)
            for (int nColumn = block.m_nLeft; nColumn <= block.m_nRight; ++nColumn)
                m_grid.GetRow(nRow)->GetItem(nColumn)->Merge(pMerged);
    };
    merge(CZUVIGridRange(1, 1, 2, 2));
    merge(CZUVIGridRange(3, 2, 3, 3));

    // Cell (2, 2) is the lower right corner of the first block, so a click on it selects all four
    // cells.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 2), kMouseNew);
    EXPECT_TRUE(SameRange(m_grid.Ranges()[0], CZUVIGridRange(1, 1, 2, 2)));
    // The merged current cell answers as its main cell.
    CZUVIGridItemPos pos;
    // The main cell is the block's top left one, so the position reads (1, 1) although (2, 2) was
    // requested.
    EXPECT_EQ(m_grid.GetCurSelItemPos(pos), m_grid.GetRow(1));
    EXPECT_EQ(pos, CZUVIGridItemPos(1, 1));
    EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(1)->GetItem(1));

    // Extending into the second block pulls in every block the range then touches.
    m_grid.SetCurSel(CZUVIGridItemPos(0, 0), kMouseNew);
    // The cells alone give columns 0 to 3 and rows 0 to 2. That range touches the block in column
    // 3, which reaches down to row 3, so the bottom edge moves from 2 to 3.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 3), kMouseExtend);
    EXPECT_TRUE(SameRange(m_grid.Ranges()[0], CZUVIGridRange(0, 0, 3, 3)));
}

TEST_F(GridSelection, SelectedRowsAreRemovedOnceEvenWhenRangesOverlap)
{
    Fill(2, 8);
    m_grid.SetCurSel(CZUVIGridItemPos(1, 0), kMouseNew);
    // Rows 1 to 3 form the first range and rows 3 to 5 the second, so row 3 is in both.
    m_grid.SetCurSel(CZUVIGridItemPos(3, 1), kMouseExtend);
    m_grid.SetCurSel(CZUVIGridItemPos(3, 0), kMouseAdd);
    m_grid.SetCurSel(CZUVIGridItemPos(5, 0), kMouseExtend);
    ASSERT_TRUE(m_grid.MergeSelectedRowRanges());
    std::vector<CZUVIGridRange> ranges = m_grid.Ranges();
    ASSERT_EQ(ranges.size(), 2u);
    // Sorted by top row because the test does not rely on the order in which merging leaves the
    // ranges.
    std::sort(ranges.begin(), ranges.end(),
              [](const CZUVIGridRange& a, const CZUVIGridRange& b) { return a.m_nTop < b.m_nTop; });
    // The older range keeps its rows; the newer one loses them.
    EXPECT_EQ(ranges[0].m_nTop, 1);
    EXPECT_EQ(ranges[0].m_nBottom, 3);
    EXPECT_EQ(ranges[1].m_nTop, 4);
    EXPECT_EQ(ranges[1].m_nBottom, 5);

    // Rows 1 to 5 are five different rows; counting row 3 in both ranges would give six. Of the
    // eight rows, 0, 6 and 7 remain, so the old row 6 is now row 1.
    EXPECT_EQ(m_grid.RemoveSelectedRows(TRUE), 5);
    ASSERT_EQ(m_grid.GetRowCount(), 3);
    EXPECT_EQ(CString(m_grid.GetRow(1)->GetItem(0)->FormatItem()), CString(L"r6c0"));
    EXPECT_EQ(m_grid.GetSelectionCount(), 0);
    EXPECT_EQ(m_grid.GetCurSelRow(), nullptr);
}
}  // namespace selection_test

namespace selection_test
{
TEST_F(GridSelection, MovesInALongGridVisitOnlyTheRowsTheyTouch)
{
    CreateGrid(m_grid, 2);
    constexpr int kRows = 200000;
    for (int i = 0; i < kRows; ++i)
        m_grid.AddRow(m_grid.CreateRow(2), FALSE);
    // The layout is made once, after all the rows are in, because the item rectangles read below
    // depend on it.
    m_grid.AdjustLayout();
    // A thousand hit tests and selections, each touching a row or two, cost at the grid's end about
    // what they cost at its start; a walk of the grid would make the end hundreds of times dearer.
    // Both runs are timed on the same machine at the same moment, so its load cancels out.
    auto timeMoves = [&](int nFirstRow)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int nRow = nFirstRow; nRow < nFirstRow + 1000; ++nRow)
        {
            const CPoint pt = m_grid.GetRow(nRow)->GetItem(1)->GetRect().CenterPoint();
            CZUVIGridItemPos pos;
            CZUVIGridItem* pItem = nullptr;
            int nArea = -1;
            // Checks that the hit test finds the very row whose cell centre was used. It also
            // fills the position that the next line selects.
            EXPECT_EQ(m_grid.HitTest(pt, pos, pItem, nArea, TRUE), m_grid.GetRow(nRow));
            m_grid.SetCurSel(pos, kMouseNew, FALSE);
        }
        return std::chrono::steady_clock::now() - start;
    };
    const auto atStart = timeMoves(0);
    const auto atEnd = timeMoves(kRows - 1000);
    // The fixed 250 milliseconds keep timer noise from failing a very fast first run. If the start
    // took 20 milliseconds, the end may take 350, while a hundredfold slowdown would need 2000 and
    // fail.
    EXPECT_LT(atEnd, 5 * atStart + std::chrono::milliseconds(250));
    // Proves that the second run really reached the last row, 199999, and selected there.
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(kRows - 1, 1));
}

// A grid whose selection frame the tests read.
class CFrameGrid : public CSelectionGrid
{
public:
    using CZUVIGridCtrl::m_rectSelection;
};

// Runs the shared fixture on CFrameGrid, so that the tests can compare the frame's rectangle as
// well as the pixels on the window.
class GridSelectionFrame : public SelectionFixtureOf<CFrameGrid>
{
protected:
    // The colour of a client pixel as painted now.
    COLORREF Pixel(CPoint point)
    {
        // Paints whatever is pending before the pixel is read. Without it the colour could still
        // be that of the previous selection.
        m_grid.UpdateWindow();
        return editstest::ClientPixel(m_grid, point);
    }
};

TEST_F(GridSelectionFrame, OneRangeGetsAFrameThatIsDrawnAndHitTested)
{
    Fill(3, 6);
    m_grid.SetCurSel(CZUVIGridItemPos(1, 1), kMouseNew);
    m_grid.SetCurSel(CZUVIGridItemPos(3, 2), kMouseExtend);
    CRect rectExpected;
    rectExpected.UnionRect(m_grid.GetRow(1)->GetItem(1)->GetRect(), m_grid.GetRow(3)->GetItem(2)->GetRect());
    // The frame lies just outside the cells: 2 pixels at the left, right and bottom, but 1 at the
    // top.
    rectExpected.InflateRect(2, 1, 2, 2);
    EXPECT_EQ(m_grid.m_rectSelection, rectExpected);
    EXPECT_TRUE(m_grid.HitTestSelectionBorder(CPoint(rectExpected.left, rectExpected.CenterPoint().y)));
    // Bottom minus 2 is the first pixel row below the cells, since the frame was widened by 2
    // there and a rectangle's bottom is exclusive.
    EXPECT_TRUE(m_grid.HitTestSelectionBorder(CPoint(rectExpected.CenterPoint().x, rectExpected.bottom - 2)));
    EXPECT_FALSE(m_grid.HitTestSelectionBorder(rectExpected.CenterPoint()));
    EXPECT_TRUE(
        Near(Pixel(CPoint(rectExpected.left, rectExpected.CenterPoint().y)), ZUVIGlobalData.buttonDarkShadowColor));

    // Scrolled, the frame follows its cells.
    m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    CRect rectScrolled;
    rectScrolled.UnionRect(m_grid.GetRow(1)->GetItem(1)->GetRect(), m_grid.GetRow(3)->GetItem(2)->GetRect());
    rectScrolled.InflateRect(2, 1, 2, 2);
    EXPECT_EQ(m_grid.m_rectSelection, rectScrolled);

    // A second range, or whole-row selection, leaves no frame, and none is drawn where it was.
    const CPoint ptOldEdge(m_grid.m_rectSelection.left, m_grid.m_rectSelection.CenterPoint().y);
    m_grid.SetCurSel(CZUVIGridItemPos(5, 0), kMouseAdd);
    EXPECT_TRUE(m_grid.m_rectSelection.IsRectEmpty());
    EXPECT_FALSE(m_grid.HitTestSelectionBorder(ptOldEdge));
    // An empty rectangle is not enough: the old frame must also have been painted over on the
    // window.
    EXPECT_FALSE(Near(Pixel(ptOldEdge), ZUVIGlobalData.buttonDarkShadowColor));
    m_grid.m_bWholeRowSel = TRUE;
    m_grid.SetCurSel(CZUVIGridItemPos(2, 1), kMouseNew);
    // There is a single range again, so it is the whole-row mode that suppresses the frame here,
    // not the number of ranges.
    EXPECT_TRUE(m_grid.m_rectSelection.IsRectEmpty());
}

TEST_F(GridSelectionFrame, TheRowHeaderMarkerLeavesTheRowThatWasCurrent)
{
    Fill(3, 6);
    m_grid.EnableRowHeader(TRUE);
    m_grid.AdjustLayout();
    const CRect& rectHeader = m_grid.GetRowHeaderRect();
    auto markerPoint = [&](int nRow)
    { return CPoint(rectHeader.CenterPoint().x, m_grid.GetRow(nRow)->GetRect().CenterPoint().y); };
    // Row 5 is never made current in this test, so its header shows the colour without a marker.
    const COLORREF clrPlain = Pixel(markerPoint(5));
    m_grid.SetCurSel(CZUVIGridItemPos(1, 1), kMouseNew);
    EXPECT_NE(Pixel(markerPoint(1)), clrPlain);
    m_grid.SetCurSel(CZUVIGridItemPos(3, 1), kMouseNew);
    // Row 1's header has to be repainted when the current row moves on to row 3; otherwise the old
    // marker would stay visible.
    EXPECT_EQ(Pixel(markerPoint(1)), clrPlain);
    EXPECT_NE(Pixel(markerPoint(3)), clrPlain);
}

TEST_F(GridSelectionFrame, RemovingASelectedRowOrAllRowsClearsTheSelection)
{
    Fill(3, 6);
    m_grid.SetCurSel(CZUVIGridItemPos(2, 1), kMouseNew);
    // Another row goes: the selection stays.
    ASSERT_TRUE(m_grid.RemoveRowNode(4));
    EXPECT_EQ(m_grid.GetSelectionCount(), 1);
    ASSERT_TRUE(m_grid.RemoveRowNode(2));
    EXPECT_EQ(m_grid.GetSelectionCount(), 0);
    // Both positions must be dropped with the row, or they would point at the row that moves up
    // into index 2.
    EXPECT_FALSE(m_grid.m_posCurrent.IsValid());
    EXPECT_FALSE(m_grid.m_posLastSel.IsValid());
    EXPECT_EQ(m_grid.GetCurSelRow(), nullptr);
    EXPECT_TRUE(m_grid.m_rectSelection.IsRectEmpty());

    m_grid.AdjustLayout();
    m_grid.SetCurSel(CZUVIGridItemPos(1, 0), kMouseNew);
    // Drops what the earlier steps recorded, so that whatever is found below came from RemoveAll.
    m_host.selNotifications.clear();
    m_grid.RemoveAll();
    EXPECT_EQ(m_grid.GetSelectionCount(), 0);
    EXPECT_FALSE(m_grid.m_posCurrent.IsValid());
    // The owner heard the selection go.
    ASSERT_FALSE(m_host.selNotifications.empty());
    EXPECT_EQ(m_host.selNotifications.back().nSelect, 0);
}
}  // namespace selection_test
