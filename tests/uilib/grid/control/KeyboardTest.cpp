// The grid's keyboard navigation with real keys: arrows, pages, Home and End, Tab wrapping, Ctrl+A,
// Space shortcuts, expansion keys and the dialog-code answer.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"

namespace grid_keyboard_test
{
using namespace gridtest;
using Grid = CZUVIGridCtrl;

// Keys pressed in turn while a modifier is held (0: none).
void KeysWith(WORD wModifier, std::initializer_list<WORD> keys)
{
    // The modifier goes down before the first key and up after the last, so the whole batch sees
    // it held; 0 sends no modifier event at all.
    if (wModifier != 0)
        editstest::SendKey(wModifier);
    for (WORD wKey : keys)
    {
        editstest::SendKey(wKey);
        editstest::SendKey(wKey, KEYEVENTF_KEYUP);
    }
    if (wModifier != 0)
        editstest::SendKey(wModifier, KEYEVENTF_KEYUP);
    // The pump runs once, after the modifier is up, so a check that follows the call sees the grid
    // with the whole batch handled.
    editstest::PumpFor(80);
}

// A row that the keys step over.
class CSkippedRow : public CZUVIGridRow
{
public:
    BOOL IsSelectable() const override { return FALSE; }
};

class CKeyGrid : public CSelectionGrid
{
public:
    // Keys here only move and select: the edits that typing starts are the editing tests' concern.
    CKeyGrid() { SetReadOnly(TRUE); }
    // Has to be set before the rows are created. -1 equals no row count, so by default each row is
    // an ordinary one.
    int m_nSkippedRow = -1;

protected:
    CZUVIGridRow* AllocateRow() override
    {
        // The count before the new row is added is the index it will get: with m_nSkippedRow at 2
        // the third appended row refuses selection.
        return GetRowCount() == m_nSkippedRow ? new CSkippedRow : CSelectionGrid::AllocateRow();
    }
};

class GridKeyboard : public SelectionFixtureOf<CKeyGrid>
{
protected:
    // The focus has to be on the grid before keys are sent, and SetCurSel already causes one
    // selection change, which a count of notifications must include.
    void Start(int nColumns, int nRows, CZUVIGridItemPos pos = CZUVIGridItemPos(0, 0))
    {
        Fill(nColumns, nRows);
        FocusGrid();
        m_grid.SetCurSel(pos, Grid::kSelNew | Grid::kSelKeyboard);
    }

    CZUVIGridItemPos Current() const { return m_grid.m_posCurrent; }
};

TEST_F(GridKeyboard, ArrowsMoveTheCurrentCellAndShiftExtends)
{
    Start(3, 6, CZUVIGridItemPos(2, 1));
    // From row 2, column 1: Down gives (3, 1), Right (3, 2), a second Right stays in the last of
    // three columns, Up gives (2, 2) and Left (2, 1).
    const struct
    {
        WORD wModifier;
        WORD wKey;
        CZUVIGridItemPos expected;
    } steps[] = {
        {0, VK_DOWN, {3, 1}}, {0, VK_RIGHT, {3, 2}},         {0, VK_RIGHT, {3, 2}},          {0, VK_UP, {2, 2}},
        {0, VK_LEFT, {2, 1}}, {VK_CONTROL, VK_LEFT, {2, 1}}, {VK_CONTROL, VK_RIGHT, {2, 1}},
    };
    for (const auto& step : steps)
    {
        KeysWith(step.wModifier, {step.wKey});
        EXPECT_EQ(Current(), step.expected) << step.wKey;
    }
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    // Positions name the row first, ranges the column first: the cell (2, 1) is the range (1, 2,
    // 1, 2).
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 2, 1, 2));

    // Shift keeps the current cell as the anchor and moves m_posLastSel. The notifications add up
    // as 1 from Start, 4 from the plain arrows that moved and 3 from here: 8.
    KeysWith(VK_SHIFT, {VK_DOWN, VK_DOWN, VK_RIGHT});
    EXPECT_EQ(Current(), CZUVIGridItemPos(2, 1));
    EXPECT_EQ(m_grid.m_posLastSel, CZUVIGridItemPos(4, 2));
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 2, 2, 4));
    EXPECT_TRUE(ItemSelected(4, 2));
    // The first selection and one per key that reached a cell; edges and Ctrl moves send nothing.
    EXPECT_EQ(m_host.Count(RUVO_GRID_SEL_CHANGED), 8u);
}

TEST_F(GridKeyboard, LeftOfTheFirstCellSelectsTheRowAndUpAtTheTopStays)
{
    Start(3, 4, CZUVIGridItemPos(1, 0));
    KeysWith(0, {VK_LEFT});
    // Column -1 stands for the whole row, so the range spans columns 0 to 2.
    EXPECT_EQ(Current(), CZUVIGridItemPos(1, -1));
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 1, 2, 1));
    // From the whole row, Right goes to the first column.
    KeysWith(0, {VK_RIGHT});
    EXPECT_EQ(Current(), CZUVIGridItemPos(1, 0));
    // The first Up reaches row 0 and the other two have nowhere to go; Down after End does the
    // same at row 3.
    KeysWith(0, {VK_UP, VK_UP, VK_UP});
    EXPECT_EQ(Current(), CZUVIGridItemPos(0, 0));
    KeysWith(0, {VK_END});
    KeysWith(0, {VK_DOWN});
    EXPECT_EQ(Current(), CZUVIGridItemPos(3, 0));
}

TEST_F(GridKeyboard, PagesHomeAndEndKeepTheColumn)
{
    Start(3, 200, CZUVIGridItemPos(0, 2));
    // Whole rows in the list, as an estimate of the page step: the bounds below accept from two
    // rows fewer to one row more.
    const int nRowsPerPage = m_grid.GetListRect().Height() / m_grid.GetDataRowHeight();
    KeysWith(0, {VK_NEXT});
    const int nAfterPage = Current().m_nRow;
    EXPECT_GE(nAfterPage, nRowsPerPage - 2);
    EXPECT_LE(nAfterPage, nRowsPerPage + 1);
    EXPECT_EQ(Current().m_nColumn, 2);
    KeysWith(0, {VK_PRIOR});
    EXPECT_EQ(Current(), CZUVIGridItemPos(0, 2));

    KeysWith(0, {VK_END});
    EXPECT_EQ(Current(), CZUVIGridItemPos(199, 2));
    // The list scrolled the last row into view.
    const CRect rectLast = m_grid.GetRow(199)->GetRect();
    EXPECT_GT(m_grid.GetVertScrollOffset(), 0);
    EXPECT_GE(rectLast.top, m_grid.GetListRect().top);
    EXPECT_LE(rectLast.bottom, m_grid.GetListRect().bottom);
    // Row 199 stays the anchor, so the range covers rows 0 to 199 while the current cell does not
    // move.
    KeysWith(VK_SHIFT, {VK_HOME});
    EXPECT_EQ(Current(), CZUVIGridItemPos(199, 2));
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(2, 0, 2, 199));
    KeysWith(0, {VK_HOME});
    EXPECT_EQ(Current(), CZUVIGridItemPos(0, 2));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 0);
}

TEST_F(GridKeyboard, TabWrapsToTheNextRowAndShiftTabNeverExtends)
{
    Start(3, 3, CZUVIGridItemPos(0, 2));
    KeysWith(0, {VK_TAB});
    EXPECT_EQ(Current(), CZUVIGridItemPos(1, 0));
    // Tab goes to (1, 1) and Shift+Tab back to (1, 0); the one-cell range shows that Shift
    // extended nothing.
    KeysWith(0, {VK_TAB});
    KeysWith(VK_SHIFT, {VK_TAB});
    EXPECT_EQ(Current(), CZUVIGridItemPos(1, 0));
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 1, 0, 1));

    // The last cell of the last row has no next row to wrap to, so Tab stays there.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 2), Grid::kSelNew | Grid::kSelKeyboard);
    KeysWith(0, {VK_TAB});
    EXPECT_EQ(Current(), CZUVIGridItemPos(2, 2));
}

TEST_F(GridKeyboard, WholeRowSelectionTurnsLeftAndRightIntoUpAndDown)
{
    Start(3, 4);
    m_grid.m_bWholeRowSel = TRUE;
    // The position names column 1, yet the range checked at the end covers columns 0 to 2. Left
    // goes from row 2 to 1, two Rights to row 3.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 1), Grid::kSelNew | Grid::kSelKeyboard);
    KeysWith(0, {VK_LEFT});
    EXPECT_EQ(Current().m_nRow, 1);
    KeysWith(0, {VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(Current().m_nRow, 3);
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 3, 2, 3));
}

TEST_F(GridKeyboard, CtrlAAndTheSpaceShortcutsSelectWholeParts)
{
    Start(3, 5, CZUVIGridItemPos(1, 1));
    KeysWith(VK_CONTROL, {'A'});
    EXPECT_EQ(m_grid.m_posLastSel, CZUVIGridItemPos::All());
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 0, 2, 4));

    // Back to one cell before each shortcut, so that the range checked comes from that shortcut
    // and not from the one before.
    m_grid.SetCurSel(CZUVIGridItemPos(1, 1), Grid::kSelNew | Grid::kSelKeyboard);
    KeysWith(VK_SHIFT, {VK_SPACE});
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 1, 2, 1));
    m_grid.SetCurSel(CZUVIGridItemPos(1, 1), Grid::kSelNew | Grid::kSelKeyboard);
    KeysWith(VK_CONTROL, {VK_SPACE});
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 0, 1, 4));

    // Single selection takes neither.
    m_grid.m_bSingleSel = TRUE;
    m_grid.SetCurSel(CZUVIGridItemPos(1, 1), Grid::kSelNew | Grid::kSelKeyboard);
    KeysWith(VK_CONTROL, {'A'});
    // With single selection Shift+Down moves like a plain Down, from row 1 to row 2, and leaves
    // one cell selected.
    KeysWith(VK_SHIFT, {VK_DOWN});
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 2, 1, 2));
}

TEST_F(GridKeyboard, RowsThatTakeNoSelectionAreSteppedOver)
{
    // Set before Start, because Fill inside it allocates the rows.
    m_grid.m_nSkippedRow = 2;
    Start(2, 5, CZUVIGridItemPos(1, 0));
    KeysWith(0, {VK_DOWN});
    EXPECT_EQ(Current(), CZUVIGridItemPos(3, 0));
    KeysWith(0, {VK_UP});
    EXPECT_EQ(Current(), CZUVIGridItemPos(1, 0));
    EXPECT_FALSE(m_grid.GetRow(2)->IsSelected());
}

TEST_F(GridKeyboard, EnterAndTheNumberPadKeysExpandAndCollapseTheCurrentGroup)
{
    CreateGrid(m_grid, 2);
    auto* pGroup = new CZUVIGridRow(CString(L"Group"));
    m_grid.SetupRow(pGroup, 2, 0);
    m_grid.AddRow(pGroup, FALSE);
    // The child is row 1 and the ordinary row after it row 2, numbers they keep while the child is
    // hidden.
    pGroup->AddSubRow(m_grid.CreateRow(2), FALSE);
    m_grid.AddRow(m_grid.CreateRow(2), FALSE);
    m_grid.AdjustLayout();
    FocusGrid();
    m_grid.SetCurSel(CZUVIGridItemPos(0, 1), Grid::kSelNew | Grid::kSelKeyboard);
    // The group starts out expanded, so the first Enter collapses it.
    KeysWith(0, {VK_RETURN});
    EXPECT_FALSE(pGroup->IsExpanded());
    // The hidden child is stepped over.
    KeysWith(0, {VK_DOWN});
    EXPECT_EQ(Current(), CZUVIGridItemPos(2, 1));
    m_grid.SetCurSel(CZUVIGridItemPos(0, 1), Grid::kSelNew | Grid::kSelKeyboard);
    KeysWith(0, {VK_ADD});
    EXPECT_TRUE(pGroup->IsExpanded());
    KeysWith(0, {VK_SUBTRACT});
    EXPECT_FALSE(pGroup->IsExpanded());
    // On the group row Right and Left expand and collapse it, where on an ordinary row they change
    // the column.
    KeysWith(0, {VK_RIGHT});
    EXPECT_TRUE(pGroup->IsExpanded());
    KeysWith(0, {VK_LEFT});
    EXPECT_FALSE(pGroup->IsExpanded());

    // Enter on an ordinary row changes nothing.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 0), Grid::kSelNew | Grid::kSelKeyboard);
    KeysWith(0, {VK_RETURN});
    EXPECT_EQ(Current(), CZUVIGridItemPos(2, 0));
}

TEST_F(GridKeyboard, InADialogTheGridAsksForArrowsAndCharactersOnly)
{
    Start(2, 2);
    // The comparison is exact: a DLGC_WANTTAB or DLGC_WANTALLKEYS in the answer would take Tab or
    // Enter away from the dialog's own handling.
    EXPECT_EQ(m_grid.SendMessage(WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS | DLGC_WANTCHARS));
}

TEST_F(GridKeyboard, FocusFollowsTheWindowFocus)
{
    Start(2, 2);
    EXPECT_TRUE(m_grid.IsFocused());
    m_host.SetFocus();
    editstest::PumpFor(40);
    EXPECT_FALSE(m_grid.IsFocused());
}
}  // namespace grid_keyboard_test
