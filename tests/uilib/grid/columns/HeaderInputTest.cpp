// The column header under real input: clicks that sort, notify or select, border drags that resize,
// double and right clicks, hot tracking and the size cursor; and the header hit test itself.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

namespace header_input_test
{
using namespace gridtest;

// Records the header hooks the mouse calls.
class CHeaderGrid : public CSelectionGrid
{
public:
    using CZUVIGridCtrl::m_bColumnResizing;
    using CZUVIGridCtrl::m_dwHeaderFlags;
    CHeaderGrid() { SetReadOnly(TRUE); }
    // These hooks only record and do not call the base class, so anything the base does in them is
    // left out in these tests.
    void SpareHookO(int nColumn) override { borderDoubleClicks.push_back(nColumn); }
    void SpareHookF(int nColumn, int nWidth) override { resized.emplace_back(nColumn, nWidth); }
    void OnHeaderColumnRClick(int nColumn) override { rightClicks.push_back(nColumn); }
    // The default filterColumn of -1 matches no column, so header items carry no filter button
    // until a test names one.
    BOOL IsFilterEnabled(int nColumn) const override { return nColumn == filterColumn; }

    std::vector<int> borderDoubleClicks;
    std::vector<std::pair<int, int>> resized;
    std::vector<int> rightClicks;
    int filterColumn = -1;
};

class HeaderInput : public SelectionFixtureOf<CHeaderGrid>
{
protected:
    // Three columns; column 1 holds letters out of order.
    void FillShuffled(DWORD dwHeaderFlags)
    {
        // Fill gives the cells their r0c0 style texts; the letters then replace those of column 1
        // without a redraw, so the layout has to run again below.
        Fill(3, 6);
        const wchar_t* letters[] = {L"d", L"a", L"f", L"b", L"e", L"c"};
        for (int nRow = 0; nRow < 6; ++nRow)
            m_grid.GetRow(nRow)->GetItem(1)->SetValue(COleVariant(letters[nRow]), FALSE);
        m_grid.m_dwHeaderFlags = dwHeaderFlags;
        m_grid.AdjustLayout();
        FocusGrid();
        // Fill has already cleared the records, but the layout and focus changes since then may
        // have added more. Counts must begin with the test's own input.
        m_host.received.clear();
    }

    CPoint HeaderPoint(int nColumn) const
    {
        return ScreenPoint(m_grid.GetColumnsInfo().GetColumnRect(nColumn).CenterPoint());
    }

    // On the right border of a column's header item, one pixel inside it.
    CPoint BorderPoint(int nColumn) const
    {
        const CRect rect = m_grid.GetColumnsInfo().GetColumnRect(nColumn);
        return ScreenPoint(CPoint(rect.right - 1, rect.CenterPoint().y));
    }

    // A drag at a hand's pace: the grid takes a border only while the button is down.
    static void DragSlowly(CPoint ptFrom, CPoint ptTo)
    {
        // The press comes first and by itself, so the resize has begun before the pointer moves.
        // The one move goes halfway and stays at the starting height.
        editstest::Press(ptFrom);
        editstest::MoveMouse(CPoint((ptFrom.x + ptTo.x) / 2, ptFrom.y));
        editstest::Release(ptTo);
    }

    std::vector<LPARAM> ColumnClicks() const
    {
        std::vector<LPARAM> columns;
        // The notification carries the column index in lParam; the result keeps the order of
        // arrival, so two clicks on column 1 give {1, 1}.
        for (const Notification& notification : m_host.received)
            if (notification.nMessage == RUVO_GRID_COLUMN_CLICK)
                columns.push_back(notification.lParam);
        return columns;
    }
};

TEST_F(HeaderInput, AClickSortsTheColumnAndTheNextReversesIt)
{
    FillShuffled(CZUVIGridCtrl::kHeaderSortOnClick | CZUVIGridCtrl::kHeaderMoveColumns);
    const CRect rectItem = m_grid.GetColumnsInfo().GetColumnRect(1);
    // A square at the right end of the header item, as wide as the item is high, where the sort
    // mark is expected.
    CRect rectMark(rectItem.right - rectItem.Height(), rectItem.top, rectItem.right, rectItem.bottom);
    CRect rectWindow;
    m_grid.GetWindowRect(rectWindow);
    CRect rectClientOrigin(0, 0, 0, 0);
    m_grid.ClientToScreen(rectClientOrigin);
    // The header rectangle is in client coordinates but the pixels are read relative to the
    // window, so it is shifted by the distance between the two origins. With a border one pixel
    // wide, that is 1 in each direction.
    rectMark.OffsetRect(rectClientOrigin.left - rectWindow.left, rectClientOrigin.top - rectWindow.top);
    const std::vector<COLORREF> unsorted = editstest::WindowPixels(m_grid, rectMark);

    editstest::Click(HeaderPoint(1));
    EXPECT_EQ(ColumnClicks(), std::vector<LPARAM>{1});
    // The column state is 0 unsorted, 1 ascending and -1 descending, so the second click flips the
    // sign instead of clearing the sort.
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnState(1), 1);
    EXPECT_EQ(DisplayTexts(m_grid, 1), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e", L"f"}));
    const std::vector<COLORREF> ascending = editstest::WindowPixels(m_grid, rectMark);
    EXPECT_NE(ascending, unsorted) << "no sort mark drawn";

    editstest::Click(HeaderPoint(1));
    EXPECT_EQ(ColumnClicks(), (std::vector<LPARAM>{1, 1}));
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnState(1), -1);
    EXPECT_EQ(DisplayTexts(m_grid, 1), (std::vector<std::wstring>{L"f", L"e", L"d", L"c", L"b", L"a"}));
    EXPECT_NE(editstest::WindowPixels(m_grid, rectMark), ascending) << "the mark did not turn";
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(HeaderInput, AReleaseOffThePressedItemIsNoClick)
{
    FillShuffled(CZUVIGridCtrl::kHeaderSortOnClick | CZUVIGridCtrl::kHeaderMoveColumns);
    editstest::Press(HeaderPoint(1));
    // The release falls on the neighbour's centre, so neither the pressed column nor the one under
    // the pointer may report a click or get sorted.
    editstest::Release(HeaderPoint(2));
    EXPECT_TRUE(ColumnClicks().empty());
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnState(1), 0);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(HeaderInput, ClicksSelectTheColumnWhenTheHeaderSelects)
{
    // The application's flags: a plain click notifies and selects; Ctrl adds the column.
    FillShuffled(CZUVIGridCtrl::kHeaderSelectColumn | CZUVIGridCtrl::kHeaderMoveColumns);
    editstest::Click(HeaderPoint(0));
    EXPECT_EQ(ColumnClicks(), std::vector<LPARAM>{0});
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    // The range reads left column, top row, right column, bottom row: column 0 over all six rows,
    // 0 to 5.
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 0, 0, 5));
    // The flags leave out kHeaderSortOnClick, so the click selects without sorting.
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnState(0), 0);

    editstest::PressQueued(HeaderPoint(2));
    // Ctrl goes down before the queue is pumped and comes up only after the button does.
    editstest::SendKey(VK_CONTROL);
    editstest::PumpFor(60);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    editstest::PumpFor(60);
    ASSERT_EQ(m_grid.GetSelectionCount(), 2);
    EXPECT_TRUE(m_grid.Ranges()[1] == CZUVIGridRange(2, 0, 2, 5));
    EXPECT_TRUE(ItemSelected(3, 0));
    EXPECT_TRUE(ItemSelected(3, 2));
    // Column 1 lies between the two selected ones and must stay out: the selection is two separate
    // ranges, not one spanning them.
    EXPECT_FALSE(ItemSelected(3, 1));
}

TEST_F(HeaderInput, DraggingABorderResizesTheColumn)
{
    // Sets every header flag, so sorting and moving on a press are switched on too and the resize
    // has to win over them.
    FillShuffled(DWORD(-1));
    const int nOldWidth = m_grid.GetColumnsInfo().GetColumnWidth(1);
    const int nOldLeft2 = m_grid.GetColumnsInfo().GetColumnRect(2).left;
    DragSlowly(BorderPoint(1), BorderPoint(1) + CSize(40, 0));
    // The border goes to the pointer instead of moving by the distance dragged. The press is at
    // right - 1 and the release 40 further, at right + 39, so a column 100 wide becomes 139.
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnWidth(1), nOldWidth + 39);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnRect(2).left, nOldLeft2 + 39);
    // A cell leaves its right pixel to the column line.
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(1)->GetRect().Width(), nOldWidth + 39 - 1);
    // The hook runs once for the whole drag, with the final width, although the pointer also
    // stopped halfway.
    ASSERT_EQ(m_grid.resized.size(), 1u);
    EXPECT_EQ(m_grid.resized[0], std::make_pair(1, nOldWidth + 39));
    EXPECT_FALSE(m_grid.m_bColumnResizing);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(ColumnClicks().empty());

    // Dragged past the column's left edge, the column keeps the row height.
    DragSlowly(BorderPoint(0), ScreenPoint(CPoint(m_grid.GetColumnsInfo().GetColumnRect(0).left + 3, 5)));
    // The pointer ends 3 pixels from the column's left edge, which alone would give a width of 3;
    // the base row height is the lower limit.
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnWidth(0), m_grid.GetBaseRowHeight());
}

TEST_F(HeaderInput, DoubleAndRightClicksReachTheirHooks)
{
    FillShuffled(DWORD(-1));
    editstest::MoveMouse(BorderPoint(0));
    // Waits out the double-click time, so that an earlier click cannot pair with the first one
    // below. The two clicks are then sent without pumping in between, to arrive close enough
    // together to count as a double click.
    editstest::PumpFor(::GetDoubleClickTime());
    for (int i = 0; i < 2; ++i)
    {
        editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    }
    editstest::PumpFor(100);
    EXPECT_EQ(m_grid.borderDoubleClicks, std::vector<int>{0});

    // A right click on the header must leave the current cell where it was, so the position is
    // kept for comparison.
    const CZUVIGridItemPos posBefore = m_grid.m_posCurrent;
    editstest::MoveMouse(HeaderPoint(2));
    editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
    editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
    editstest::PumpFor(60);
    EXPECT_EQ(m_grid.rightClicks, std::vector<int>{2});
    EXPECT_EQ(m_grid.m_posCurrent, posBefore);
}

TEST_F(HeaderInput, TheFilterButtonAndTheCheckBoxAnswerTheirPresses)
{
    FillShuffled(DWORD(-1));
    m_grid.filterColumn = 1;
    m_grid.GetColumnsInfo().ShowHeaderCheckBox(TRUE);
    // The button and the check box were switched on after the first layout, so their places are
    // laid out again, and the notifications are cleared once more.
    m_grid.AdjustLayout();
    m_host.received.clear();
    editstest::Click(ScreenPoint(m_grid.GetColumnButtonRect(1).CenterPoint()));
    const CRect rectFirst = m_grid.GetColumnsInfo().GetColumnRect(0);
    // The check box starts behind the group indent and the expand column. The click goes half a
    // row height further in: with both at 0 and a row height of 20, that is 10 pixels from the
    // item's left edge.
    const int xCheckBox = rectFirst.left + m_grid.GetGroupIndent() + m_grid.GetExpandColumnWidth();
    editstest::Click(ScreenPoint(CPoint(xCheckBox + m_grid.GetBaseRowHeight() / 2, rectFirst.CenterPoint().y)));
    EXPECT_EQ(m_host.Count(RUVO_GRID_COLUMN_BTN_CLICK), 1u);
    EXPECT_EQ(m_host.Count(RUVO_GRID_HEADERCHECKBOX_CLICK), 1u);
    EXPECT_TRUE(m_grid.GetColumnsInfo().GetHeaderCheckState());
    // Every header flag is on, yet a press on the button or the check box must not pass on to the
    // item beneath as a click or a sort.
    EXPECT_TRUE(ColumnClicks().empty());
    EXPECT_EQ(m_grid.GetColumnsInfo().GetSortColumnCount(), 0);
}

TEST_F(HeaderInput, HotTrackingAndTheSizeCursorFollowThePointer)
{
    FillShuffled(DWORD(-1));
    editstest::MoveMouse(HeaderPoint(1));
    EXPECT_EQ(m_grid.GetColumnsInfo().GetHotColumn(), 1);
    editstest::MoveMouse(BorderPoint(0));
    // This compares handles, so it relies on LoadSplitterCursor returning the same cursor on each
    // call.
    EXPECT_EQ(::GetCursor(), ZUVIGlobalUtils.LoadSplitterCursor(TRUE));
    editstest::MoveMouse(CellPoint(2, 1));
    EXPECT_EQ(m_grid.GetColumnsInfo().GetHotColumn(), -1);
    EXPECT_NE(::GetCursor(), ZUVIGlobalUtils.LoadSplitterCursor(TRUE));
    editstest::MoveMouse(HeaderPoint(2));
    EXPECT_EQ(m_grid.GetColumnsInfo().GetHotColumn(), 2);
    // Leaving the grid clears the hot column.
    editstest::MoveMouse(ScreenPoint(CPoint(-30, -30)));
    // Once the pointer is outside, the grid gets no more ordinary moves to react to, so the test
    // keeps pumping until the hot column is cleared instead of checking once.
    EXPECT_TRUE(PumpUntil([this] { return m_grid.GetColumnsInfo().GetHotColumn() == -1; }));
}

TEST_F(HeaderInput, TheHeaderHitTestFindsItemsBordersButtonsAndTheCheckBox)
{
    Fill(3, 2);
    m_grid.filterColumn = 2;
    m_grid.GetColumnsInfo().ShowHeaderCheckBox(TRUE);
    m_grid.AdjustLayout();
    const CZUVIGridColumnsInfo& columns = m_grid.GetColumnsInfo();
    const CRect rect0 = m_grid.GetColumnsInfo().GetColumnRect(0);
    const CRect rect2 = m_grid.GetColumnsInfo().GetColumnRect(2);
    const int y = rect0.CenterPoint().y;
    const int xCheckBox = rect0.left + m_grid.GetGroupIndent() + m_grid.GetExpandColumnWidth();
    // Each case gives a client point, whether only the borders count, and the expected column and
    // area, with -1 for none.
    struct Case
    {
        CPoint point;
        BOOL bDividersOnly;
        int nColumn;
        int nArea;
    } cases[] = {
        {CPoint(xCheckBox + 2, y), FALSE, 0, CZUVIGridColumnsInfo::kHeaderAreaCheckBox},
        {CPoint(rect0.CenterPoint().x, y), FALSE, 0, CZUVIGridColumnsInfo::kHeaderAreaItem},
        {CPoint(rect0.right - 2, y), FALSE, 0, CZUVIGridColumnsInfo::kHeaderAreaDivider},
        {CPoint(rect0.right + 2, y), TRUE, 0, CZUVIGridColumnsInfo::kHeaderAreaDivider},
        {CPoint(rect0.right + 3, y), FALSE, 1, CZUVIGridColumnsInfo::kHeaderAreaItem},
        {CPoint(rect0.right + 3, y), TRUE, -1, -1},
        {CPoint(rect2.right - 5, y), FALSE, 2, CZUVIGridColumnsInfo::kHeaderAreaButton},
        {CPoint(rect2.right + 20, y), FALSE, -1, -1},
        {CPoint(rect0.CenterPoint().x, m_grid.GetHeaderRect().bottom + 2), FALSE, -1, -1},
    };
    for (const Case& c : cases)
    {
        // Reset for each case, so that a miss cannot pass or fail on the area left by the case
        // before.
        int nArea = -1;
        // The argument 2 is how far a border reaches. With column 0 ending at 100, x = 98 is its
        // divider, and so is 102 when only dividers count; 103 is already the item of column 1, or
        // nothing when only dividers count.
        EXPECT_EQ(columns.HitTestColumn(c.point, c.bDividersOnly, 2, &nArea), c.nColumn)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(nArea, c.nArea) << c.point.x << "," << c.point.y;
    }
}
}  // namespace header_input_test
