// The grid's mouse input with real clicks and drags, and its hit tests of every part of a row.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"

#include <functional>
#include <utility>

namespace grid_mouse_test
{
using namespace gridtest;
using Grid = CZUVIGridCtrl;

// Pumps, within 30 s, until this thread has read a key or button change: its key state follows the
// input it has taken, which a loaded machine may deliver long after it was sent.
void AwaitKeyState(WORD wVk, bool bDown)
{
    // Only the sleeps are counted, so the limit is 3000 passes of 10 ms plus whatever the pumping
    // takes. On a timeout the function returns without failing; the caller's own expectations then
    // show the missing input.
    for (int waited = 0; waited < 30000 && ((::GetKeyState(wVk) & 0x8000) != 0) != bDown; waited += 10)
    {
        editstest::Pump();
        ::Sleep(10);
    }
}

// A click with a modifier key held. The key goes down while the button is: the server's pointer
// events carry no modifiers and would take back a key sent before them.
void ClickWith(WORD wModifier, CPoint ptScreen)
{
    // The press is only queued here, so the modifier can be sent before the grid handles the
    // button message.
    editstest::PressQueued(ptScreen);
    if (wModifier != 0)
        editstest::SendKey(wModifier);
    // Both states must have been read before the release is sent, or a slow machine could handle
    // the click without its modifier.
    AwaitKeyState(VK_LBUTTON, true);
    if (wModifier != 0)
        AwaitKeyState(wModifier, true);
    editstest::PumpFor(60);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    // The modifier goes up after the button, so it is still held when the release is sent. Waiting
    // for both to read as up keeps this click's state out of the next one.
    if (wModifier != 0)
        editstest::SendKey(wModifier, KEYEVENTF_KEYUP);
    AwaitKeyState(VK_LBUTTON, false);
    if (wModifier != 0)
        AwaitKeyState(wModifier, false);
    editstest::PumpFor(60);
}

// A grid whose empty row parts may be blocked.
class CMouseGrid : public CSelectionGrid
{
public:
    // Clicks here only select: the edits a click starts are the editing tests' concern.
    CMouseGrid() { SetReadOnly(TRUE); }
    using CZUVIGridCtrl::m_bNoUpdateWindow;
    // Point and row are ignored: while the flag is set, the parts of a row outside its cells are
    // blocked in all rows alike.
    BOOL IsRowHitBlocked(CPoint, CZUVIGridRow*) override { return m_bBlockRowHits; }
    // The next selection throws on its way, as an owner's handler may.
    void OnAfterSelChange() override
    {
        // The flag is cleared before the throw, so one arming gives one exception. A cleared flag
        // also tells the test that a selection really got this far.
        if (std::exchange(m_bThrowOnSelect, FALSE))
            AfxThrowMemoryException();
    }
    BOOL m_bBlockRowHits = FALSE;
    BOOL m_bThrowOnSelect = FALSE;
};

class GridMouse : public SelectionFixtureOf<CMouseGrid>
{
protected:
    // Hides the base's Fill. The records are emptied last, after filling and focusing, so that the
    // counts in a test start at zero and cover its own input alone.
    void Fill(int nColumns, int nRows)
    {
        SelectionFixtureOf<CMouseGrid>::Fill(nColumns, nRows);
        FocusGrid();
        m_host.received.clear();
        m_host.selNotifications.clear();
    }
};

TEST_F(GridMouse, AClickSelectsTheCellAndTheOwnerHearsOfIt)
{
    Fill(3, 6);
    ClickWith(0, CellPoint(2, 1));
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(2, 1));
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    // Positions are given as row, column, but ranges as left, top, right, bottom. The cell at row
    // 2, column 1 is therefore the range (1, 2, 1, 2).
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 2, 1, 2));
    EXPECT_TRUE(ItemSelected(2, 1));
    EXPECT_EQ(m_host.Count(RUVO_GRID_SEL_CHANGED), 1u);
    // At least two notifications are required, but only the last is looked at: it must be the
    // change that carries the new range.
    ASSERT_GE(m_host.selNotifications.size(), 2u);
    EXPECT_EQ(m_host.selNotifications.back().nCode, int(LVN_ITEMCHANGED));
    EXPECT_TRUE(m_host.selNotifications.back().range == CZUVIGridRange(1, 2, 1, 2));
    EXPECT_EQ(::GetFocus(), m_grid.GetSafeHwnd());
    // The press released the capture that the selection took.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(GridMouse, ShiftAndCtrlClicksExtendAndAdd)
{
    Fill(4, 8);
    ClickWith(0, CellPoint(1, 1));
    ClickWith(VK_SHIFT, CellPoint(3, 2));
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    // From row 1, column 1 to row 3, column 2 the block is columns 1 to 2 and rows 1 to 3. The
    // current cell stays at the first click, which is the anchor.
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 1, 2, 3));
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(1, 1));

    ClickWith(VK_CONTROL, CellPoint(6, 3));
    // The Ctrl-click appends its range and leaves the first one alone, so the new one is at index
    // 1 and cells of both ranges are selected.
    ASSERT_EQ(m_grid.GetSelectionCount(), 2);
    EXPECT_TRUE(m_grid.Ranges()[1] == CZUVIGridRange(3, 6, 3, 6));
    EXPECT_TRUE(ItemSelected(2, 2));
    EXPECT_TRUE(ItemSelected(6, 3));

    // Shift after Ctrl extends the newest range from the Ctrl-clicked cell.
    ClickWith(VK_SHIFT, CellPoint(5, 3));
    ASSERT_EQ(m_grid.GetSelectionCount(), 2);
    // The second click lies above its anchor: row 5 against row 6. The range is still stored with
    // the smaller row as its top.
    EXPECT_TRUE(m_grid.Ranges()[1] == CZUVIGridRange(3, 5, 3, 6));

    // A plain click starts again.
    ClickWith(0, CellPoint(0, 0));
    EXPECT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_FALSE(ItemSelected(2, 2));
}

TEST_F(GridMouse, CtrlClickTogglesOnlyWhenAsked)
{
    Fill(3, 4);
    ClickWith(0, CellPoint(1, 1));
    ClickWith(VK_CONTROL, CellPoint(1, 1));
    // By default a Ctrl-click on a selected cell neither deselects it nor adds a second range for
    // it.
    EXPECT_TRUE(m_grid.IsItemSelected(CZUVIGridItemPos(1, 1)));
    EXPECT_EQ(m_grid.GetSelectionCount(), 1);

    m_grid.m_bInvertSelOnCtrl = TRUE;
    ClickWith(VK_CONTROL, CellPoint(1, 1));
    EXPECT_FALSE(m_grid.IsItemSelected(CZUVIGridItemPos(1, 1)));
    EXPECT_FALSE(ItemSelected(1, 1));
}

TEST_F(GridMouse, SingleSelectionTurnsShiftAndCtrlClicksIntoNewSelections)
{
    Fill(3, 5);
    m_grid.m_bSingleSel = TRUE;
    ClickWith(0, CellPoint(0, 0));
    ClickWith(VK_SHIFT, CellPoint(3, 2));
    ClickWith(VK_CONTROL, CellPoint(4, 1));
    // Each click replaces the one before it, so only the last, at row 4, column 1, is left, and
    // neither modifier has extended or added anything.
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 4, 1, 4));
}

TEST_F(GridMouse, DraggingSelectsTheBlockBetweenPressAndPointer)
{
    Fill(3, 8);
    const CPoint ptFrom = CellPoint(1, 0);
    editstest::Press(ptFrom);
    // The stop at row 2, column 1 must leave no trace: the final block is measured from the press
    // to the last point alone.
    for (const CPoint& pt : {CellPoint(2, 1), CellPoint(4, 2)})
        editstest::MoveMouse(pt);
    // Capture has to be checked before the release, as the grid holds it only while the drag
    // lasts.
    EXPECT_EQ(::GetCapture(), m_grid.GetSafeHwnd());
    editstest::Release(CellPoint(4, 2));
    AwaitKeyState(VK_LBUTTON, false);
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    // The press at row 1, column 0 and the end at row 4, column 2 span columns 0 to 2 and rows 1
    // to 4. The current cell stays at the press, while the last selected position follows the
    // pointer.
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 1, 2, 4));
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(1, 0));
    EXPECT_EQ(m_grid.m_posLastSel, CZUVIGridItemPos(4, 2));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(GridMouse, HoldingTheDragAtTheListBottomScrollsAndExtendsTheSelection)
{
    Fill(2, 100);
    // A rectangle's bottom is exclusive, so the last pixel of the list is one above it. The row
    // found there is the lowest one in view before any scrolling.
    const int nBottomRow = m_grid.FindLaidOutRowAt(m_grid.GetListRect().bottom - 1);
    editstest::Press(CellPoint(1, 0));
    // Three pixels above the bottom is still inside the list, so the drag scrolls without the
    // pointer leaving it.
    const CPoint ptNearBottom(m_grid.GetRow(1)->GetItem(0)->GetRect().CenterPoint().x, m_grid.GetListRect().bottom - 3);
    editstest::MoveMouse(ScreenPoint(ptNearBottom));
    // No mouse move is sent during this time: the scrolling must go on while the pointer rests.
    editstest::PumpFor(600);
    editstest::Release(ScreenPoint(ptNearBottom));
    AwaitKeyState(VK_LBUTTON, false);
    EXPECT_GT(m_grid.GetVertScrollOffset(), 0);
    // How far the list scrolls depends on timing, so no exact row is expected. The selection only
    // has to pass the row that was lowest at the start, and its bottom has to match the last
    // selected position.
    EXPECT_GT(m_grid.m_posLastSel.m_nRow, nBottomRow);
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_EQ(m_grid.Ranges()[0].m_nTop, 1);
    EXPECT_EQ(m_grid.Ranges()[0].m_nBottom, m_grid.m_posLastSel.m_nRow);
}

TEST_F(GridMouse, APressStaysAClickWithinFivePixelsAndTwoHundredMilliseconds)
{
    Fill(3, 4);
    const CPoint ptCell = CellPoint(1, 1);
    editstest::PressQueued(ptCell);
    // Timers are kept from running here, so the click timer cannot end the pending click and the
    // distance limit is tested by itself.
    ASSERT_TRUE(editstest::PumpWithoutTimersUntil([&] { return m_grid.m_bClickPending != FALSE; }));
    // Five pixels is the last distance that still counts as a click; the sixth turns the press
    // into a mouse selection, which ends with the release.
    editstest::MoveWithoutTimers(ptCell + CSize(5, 0));
    EXPECT_TRUE(m_grid.m_bClickPending);
    editstest::MoveWithoutTimers(ptCell + CSize(6, 0));
    EXPECT_TRUE(editstest::PumpWithoutTimersUntil([&] { return m_grid.m_bClickPending == FALSE; }));
    EXPECT_TRUE(m_grid.m_bMouseSelecting);
    editstest::Release(ptCell + CSize(6, 0));
    AwaitKeyState(VK_LBUTTON, false);
    EXPECT_FALSE(m_grid.m_bMouseSelecting);

    // Held past the click timer, the press is no click any more.
    editstest::PressQueued(ptCell);
    EXPECT_TRUE(editstest::PumpWithoutTimersUntil([&] { return m_grid.m_bClickPending != FALSE; }));
    // This pump lets timers run, and 300 ms is well past the 200 ms limit. The pointer has not
    // moved, so only the time can have ended the pending click.
    editstest::PumpFor(300);
    EXPECT_FALSE(m_grid.m_bClickPending);
    editstest::Release(ptCell);
    AwaitKeyState(VK_LBUTTON, false);
    // The long press still selects its one cell, since the pointer never left it.
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 1, 1, 1));
}

// A click or key whose selection throws (as an owner's handler may) hands back the painting it
// deferred, and the next selection is made as if the throw had not been.
TEST_F(GridMouse, ASelectionThatThrowsLeavesNothingOfItsOwnToTheNextOne)
{
    Fill(3, 4);
    // The block covers columns 1 to 2 of rows 1 to 2, and its four cells are given the same merge
    // object.
    auto* pMerged = new CZUVIGridMergedCells(CZUVIGridRange(1, 1, 2, 2));
    for (int nRow = 1; nRow <= 2; ++nRow)
        for (int nColumn = 1; nColumn <= 2; ++nColumn)
            m_grid.GetRow(nRow)->GetItem(nColumn)->Merge(pMerged);
    m_grid.AdjustLayout();
    const struct
    {
        const char* name;
        // The steps are kept as a function so that they run inside the loop, under the trace that
        // names the case.
        std::function<void()> select;
    } cases[] = {
        {"a click on the block",
         [&]
         {
             m_grid.m_bThrowOnSelect = TRUE;
             ClickWith(0, CellPoint(1, 1));
         }},
        {"a key down onto the block",
         [&]
         {
             // This selection is made before the throw is armed, or it would use up the exception
             // itself. It stands on row 0, just above the block, so that one Down key leads into
             // it.
             m_grid.SetCurSel(CZUVIGridItemPos(0, 1), Grid::kSelNew | Grid::kSelMouse);
             m_grid.m_bThrowOnSelect = TRUE;
             editstest::Key(VK_DOWN);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.select();
        // If the flag is still set, the input never reached a selection and the checks below would
        // prove nothing.
        ASSERT_FALSE(m_grid.m_bThrowOnSelect) << "no selection ran";
        EXPECT_FALSE(m_grid.m_bNoUpdateWindow);
        // The cell lies outside the block, so anything kept from the failed selection would show
        // as a second range or a larger one.
        m_grid.SetCurSel(CZUVIGridItemPos(3, 0), Grid::kSelNew | Grid::kSelMouse);
        ASSERT_EQ(m_grid.GetSelectionCount(), 1);
        EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 3, 0, 3));
    }
}

TEST_F(GridMouse, AClickOnNoCellClearsTheSelectionUnlessThatIsSwitchedOff)
{
    Fill(3, 3);
    const CRect rectLast = m_grid.GetRow(2)->GetRect();
    // Twenty pixels below the last row there is still list area but no row.
    const CPoint ptEmpty = ScreenPoint(CPoint(rectLast.CenterPoint().x, rectLast.bottom + 20));
    ClickWith(0, CellPoint(1, 1));
    // The switched-off case goes first, because it must leave a selection for the second click to
    // clear.
    m_grid.m_bClickEmptyAreaSelects = FALSE;
    ClickWith(0, ptEmpty);
    EXPECT_EQ(m_grid.GetSelectionCount(), 1);
    m_grid.m_bClickEmptyAreaSelects = TRUE;
    ClickWith(0, ptEmpty);
    EXPECT_EQ(m_grid.GetSelectionCount(), 0);
    EXPECT_EQ(m_grid.GetCurSelRow(), nullptr);
}

TEST_F(GridMouse, RowHeaderClicksSelectRowsAndTheCornerSelectsEverything)
{
    Fill(3, 6);
    m_grid.EnableRowHeader(TRUE, Grid::kRowHeaderSelectRow, 40);
    m_grid.AdjustLayout();
    ClickWith(0, RowHeaderPoint(1));
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    // A row header click takes the full width: columns 0 to 2 of row 1. The current position gets
    // column -1, since no cell was clicked.
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 1, 2, 1));
    EXPECT_TRUE(m_grid.GetRow(1)->IsSelected());
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(1, -1));

    ClickWith(VK_SHIFT, RowHeaderPoint(3));
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 1, 2, 3));

    ClickWith(0, ScreenPoint(m_grid.GetSelectAllAreaRect().CenterPoint()));
    // The last position holds the special value for everything, while the stored range has real
    // bounds: three columns and six rows give (0, 0, 2, 5).
    EXPECT_EQ(m_grid.m_posLastSel, CZUVIGridItemPos::All());
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 0, 2, 5));
    EXPECT_TRUE(ItemSelected(5, 2));
}

TEST_F(GridMouse, ARightClickSelectsAnUnselectedCellAndKeepsASelectedOne)
{
    Fill(3, 5);
    ClickWith(0, CellPoint(0, 0));
    ClickWith(VK_SHIFT, CellPoint(2, 2));
    const auto rightClick = [](CPoint pt)
    {
        editstest::MoveMouse(pt);
        editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
        AwaitKeyState(VK_RBUTTON, true);
        editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
        AwaitKeyState(VK_RBUTTON, false);
        editstest::PumpFor(80);
    };
    rightClick(CellPoint(1, 1));
    // Row 1, column 1 lies inside the block from (0, 0) to (2, 2), so the block is kept. Row 4
    // lies outside it, and the next right click replaces the block with that one cell.
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(0, 0, 2, 2));
    rightClick(CellPoint(4, 1));
    ASSERT_EQ(m_grid.GetSelectionCount(), 1);
    EXPECT_TRUE(m_grid.Ranges()[0] == CZUVIGridRange(1, 4, 1, 4));
}

TEST_F(GridMouse, ADoubleClickOnTheCurrentGroupRowTogglesItAndTellsTheOwner)
{
    CreateGrid(m_grid, 2);
    auto* pGroup = new CZUVIGridRow(CString(L"Group"));
    m_grid.SetupRow(pGroup, 2, 0);
    m_grid.AddRow(pGroup, FALSE);
    CZUVIGridRow* pChild = m_grid.CreateRow(2);
    // The group needs a child to have something to collapse.
    pGroup->AddSubRow(pChild, FALSE);
    m_grid.AdjustLayout();
    FocusGrid();
    const CPoint pt = ScreenPoint(pGroup->GetItem(1)->GetRect().CenterPoint());
    editstest::MoveMouse(pt);
    // The four events are sent without pumping in between, so that the two presses fall within the
    // system's double-click time. Two calls of ClickWith would wait too long between them.
    for (int i = 0; i < 2; ++i)
    {
        editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    }
    PumpUntil([&] { return m_host.Count(RUVO_GRID_ITEM_DBLCLICK) != 0; }, 30000);
    // The extra time lets a surplus notification or toggle arrive. A second toggle would expand
    // the group again, and a second notification would break the exact count.
    editstest::PumpFor(150);
    EXPECT_FALSE(pGroup->IsExpanded());
    ASSERT_EQ(m_host.Count(RUVO_GRID_ITEM_DBLCLICK), 1u);
}

TEST_F(GridMouse, ARowCheckBoxClickAsksTheOwnerBeforeToggling)
{
    Fill(2, 3);
    m_grid.EnableRowCheckBoxes(TRUE);
    CRect rectCheck;
    m_grid.GetRow(1)->GetCheckBoxRect(rectCheck);
    // An empty rectangle would put the click somewhere else, and the unchanged check state below
    // would then pass for the wrong reason.
    ASSERT_FALSE(rectCheck.IsRectEmpty());
    const CPoint pt = ScreenPoint(rectCheck.CenterPoint());
    // A nonzero answer from the owner stops the toggle, so the row stays at 0; the zero answer
    // below lets the same click set it to 1.
    m_host.answers[RUVO_GRID_ROW_CHECKBOX_CLICK] = 1;
    ClickWith(0, pt);
    EXPECT_EQ(m_grid.GetRow(1)->GetCheck(), 0);
    m_host.answers[RUVO_GRID_ROW_CHECKBOX_CLICK] = 0;
    ClickWith(0, pt);
    EXPECT_EQ(m_grid.GetRow(1)->GetCheck(), 1);
    // The owner is asked on both clicks, whatever it answered before, and is given the row as
    // lParam.
    ASSERT_EQ(m_host.Count(RUVO_GRID_ROW_CHECKBOX_CLICK), 2u);
    EXPECT_EQ(m_host.received.back().lParam, reinterpret_cast<LPARAM>(m_grid.GetRow(1)));

    // With check-box clicks not selecting, the selection stays where it was.
    ClickWith(0, CellPoint(0, 1));
    m_grid.m_bClickCheckBoxSelects = FALSE;
    ClickWith(0, pt);
    // The box belongs to row 1, so a click that still selected would have moved the current
    // position away from row 0.
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(0, 1));
}

// An item that marks its row for hot tracking and keeps what the pointer told it.
class HotItem : public CZUVIGridItem
{
public:
    HotItem(LPCWSTR pszText, BOOL bFlagged, std::vector<CString>& log)
        : CZUVIGridItem(COleVariant(pszText)), m_bFlagged(bFlagged), m_log(log)
    {
    }
    void OnLeaveHot() override { m_log.push_back(L"leave " + GetLabel()); }
    void SpareHookG(CPoint) override
    {
        // Repeated calls for the same item are logged once, so the log doesn't depend on how many
        // move messages the system delivers.
        if (m_log.empty() || m_log.back() != L"hot " + GetLabel())
            m_log.push_back(L"hot " + GetLabel());
    }

protected:
    BOOL SpareHookF() override { return m_bFlagged; }

private:
    BOOL m_bFlagged;
    // The items share one log by reference, which keeps the order of their calls across items.
    std::vector<CString>& m_log;
};

TEST_F(GridMouse, HotTrackingFollowsThePointerOverItemsWhileAFlaggedRowIsInView)
{
    Fill(2, 3);
    std::vector<CString> log;
    for (int nRow = 0; nRow < 2; ++nRow)
    {
        // Only the item in row 1 is flagged. Item a in row 0 is not, yet it is tracked as long as
        // row 1 is in view.
        ASSERT_TRUE(m_grid.GetRow(nRow)->ReplaceItem(0, new HotItem(nRow == 0 ? L"a" : L"b", nRow == 1, log)));
    }
    m_grid.AdjustLayout();

    // Off by default.
    editstest::MoveMouse(CellPoint(0, 0));
    EXPECT_TRUE(log.empty());

    m_grid.EnableHotTrackItems(TRUE);
    // The pointer already rests at the cell's centre, so one pixel of offset is needed for a real
    // move.
    editstest::MoveMouse(CellPoint(0, 0) + CSize(1, 0));
    editstest::MoveMouse(CellPoint(1, 0));
    EXPECT_EQ(m_grid.GetHotItem(), m_grid.GetRow(1)->GetItem(0));
    // Leaving the window tells the last hot item.
    CRect rectWindow;
    m_grid.GetWindowRect(rectWindow);
    editstest::MoveMouse(CPoint(rectWindow.right + 20, rectWindow.bottom + 20));
    // The grid learns that the pointer has left only through later messages, so the test waits for
    // it instead of checking at once.
    PumpUntil([&] { return m_grid.GetHotItem() == nullptr; }, 30000);
    editstest::PumpFor(150);
    // The full list is compared, so a missing, repeated or misplaced call fails: a is left before
    // b becomes hot, and b is left when the pointer goes outside.
    const std::vector<CString> expected = {L"hot a", L"leave a", L"hot b", L"leave b"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(m_grid.GetHotItem(), nullptr);

    // Without a flagged row in view nothing is tracked.
    log.clear();
    m_grid.RemoveRow(1);
    m_grid.AdjustLayout();
    editstest::MoveMouse(CellPoint(0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(GridMouse, HeaderFlagsNeverLetAClickBothSortAndSelect)
{
    Fill(2, 2);
    const struct
    {
        DWORD dwAsked;
        // Asking for 0xC, which is 0x8 and 0x4 together, stores only 0x4. Without 0x4 the bit 0x8
        // is kept, alone or with 0x1. The value -1 is replaced rather than stored.
        DWORD dwStored;
    } cases[] = {
        {DWORD(-1), DWORD(-777)},
        {0x9, 0x9},
        {0xC, 0x4},
        {0x8, 0x8},
    };
    for (const auto& c : cases)
    {
        m_grid.EnableHeader(TRUE, c.dwAsked);
        EXPECT_EQ(m_grid.GetHeaderFlags(), c.dwStored) << c.dwAsked;
    }
    m_grid.EnableHeader(FALSE, 0x9);
    // Switched off, the header takes no room whatever flags come with the call, and the list
    // starts at the top of the window.
    EXPECT_TRUE(m_grid.GetHeaderRect().IsRectEmpty());
    EXPECT_EQ(m_grid.GetListRect().top, 0);
}

// --- hit tests ---------------------------------------------------------------------------------------

struct Hit
{
    CZUVIGridRow* pRow = nullptr;
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    // The starting values differ from those of a real hit, so a result that HitTest leaves alone
    // can be told from one it fills in.
    int nArea = -1;
};

Hit HitAt(CZUVIGridCtrl& grid, CPoint pt)
{
    Hit hit;
    // Position, item and area are filled in by reference. The last argument stays at its default,
    // so points outside the list are not accepted here.
    hit.pRow = grid.HitTest(pt, hit.pos, hit.pItem, hit.nArea);
    return hit;
}

TEST_F(GridMouse, HitTestsReportEveryPartOfARow)
{
    CreateGrid(m_grid, 3);
    m_grid.EnableRowCheckBoxes(TRUE);
    auto* pGroup = new CZUVIGridRow(CString(L"Group"));
    m_grid.SetupRow(pGroup, 3, 0);
    m_grid.AddRow(pGroup, FALSE);
    pGroup->AddSubRow(m_grid.CreateRow(3), FALSE);
    m_grid.AddRow(m_grid.CreateRow(3), FALSE);
    m_grid.AdjustLayout();
    // Rows are numbered in display order, children included: the group is 0, its child 1 and the
    // plain row 2.
    CZUVIGridRow* pPlain = m_grid.GetRow(2);
    ASSERT_NE(pPlain, nullptr);

    CRect rectBox;
    pGroup->GetExpandBoxRect(rectBox);
    Hit hit = HitAt(m_grid, rectBox.CenterPoint());
    EXPECT_EQ(hit.pRow, pGroup);
    EXPECT_EQ(hit.nArea, CZUVIGridRow::kAreaExpandBox);
    // Column -1 says that the hit is in the row but on none of its cells.
    EXPECT_EQ(hit.pos, CZUVIGridItemPos(0, -1));

    CRect rectCheck;
    pPlain->GetCheckBoxRect(rectCheck);
    hit = HitAt(m_grid, rectCheck.CenterPoint());
    EXPECT_EQ(hit.nArea, CZUVIGridRow::kAreaCheckBox);

    // A row without children has no expand box: its place is the row itself.
    CRect rectPlainBox;
    pPlain->GetExpandBoxRect(rectPlainBox);
    hit = HitAt(m_grid, CPoint(rectPlainBox.left + 1, rectPlainBox.CenterPoint().y));
    EXPECT_EQ(hit.pRow, pPlain);
    EXPECT_EQ(hit.nArea, CZUVIGridRow::kAreaRow);
    EXPECT_EQ(hit.pItem, nullptr);

    const CZUVIGridItem* pCell = pPlain->GetItem(2);
    hit = HitAt(m_grid, pCell->GetRect().CenterPoint());
    EXPECT_EQ(hit.nArea, CZUVIGridRow::kAreaItem);
    EXPECT_EQ(hit.pItem, pCell);
    EXPECT_EQ(hit.pos, CZUVIGridItemPos(2, 2));

    // Outside the list nothing is hit, unless asked for.
    const CPoint ptHeader(pCell->GetRect().CenterPoint().x, m_grid.GetHeaderRect().CenterPoint().y);
    // The header point shares its column with a real cell, so only its height puts it outside the
    // list.
    EXPECT_EQ(HitAt(m_grid, ptHeader).pRow, nullptr);
    const CPoint ptBelow(pCell->GetRect().CenterPoint().x, pPlain->GetRect().bottom + 5);
    EXPECT_EQ(HitAt(m_grid, ptBelow).pRow, nullptr);
    // A miss also leaves the position at its default, not at the nearest row.
    EXPECT_EQ(HitAt(m_grid, ptBelow).pos, CZUVIGridItemPos());

    // A blocked row answers only on its cells.
    m_grid.m_bBlockRowHits = TRUE;
    // This same point hit the plain row above; now only the block keeps it from answering.
    EXPECT_EQ(HitAt(m_grid, CPoint(rectPlainBox.left + 1, rectPlainBox.CenterPoint().y)).pRow, nullptr);
    EXPECT_EQ(HitAt(m_grid, pCell->GetRect().CenterPoint()).pItem, pCell);
}

TEST_F(GridMouse, HitTestsFindRowsByPositionInALongList)
{
    Fill(2, 2000);
    // Every row below the first screen is off the list, but still placed: a hit outside is allowed.
    for (int nRow : {0, 1, 999, 1999})
    {
        // The rectangles of far rows lie well below the window, which is why the call passes TRUE.
        // The first two rows, one in the middle and the last one cover both ends of the search.
        const CPoint pt = m_grid.GetRow(nRow)->GetItem(1)->GetRect().CenterPoint();
        CZUVIGridItemPos pos;
        CZUVIGridItem* pItem = nullptr;
        int nArea = -1;
        EXPECT_EQ(m_grid.HitTest(pt, pos, pItem, nArea, TRUE), m_grid.GetRow(nRow)) << nRow;
        EXPECT_EQ(pos, CZUVIGridItemPos(nRow, 1));
    }
}

TEST_F(GridMouse, RowHeaderAndSelectionBorderHitTests)
{
    Fill(3, 4);
    m_grid.EnableRowHeader(TRUE, Grid::kRowHeaderSelectRow, 40);
    m_grid.AdjustLayout();
    CRect rectCell;
    const CRect rectRow = m_grid.GetRow(2)->GetRect();
    const CPoint pt(m_grid.GetRowHeaderRect().CenterPoint().x, rectRow.CenterPoint().y);
    EXPECT_EQ(m_grid.HitTestRowHeader(pt, rectCell), m_grid.GetRow(2));
    // The returned cell takes its left and right from the row header and its top and bottom from
    // the row.
    EXPECT_EQ(rectCell,
              CRect(m_grid.GetRowHeaderRect().left, rectRow.top, m_grid.GetRowHeaderRect().right, rectRow.bottom));
    // The centre of the row is at the right height but outside the header's 40 pixels, so no row
    // is reported.
    EXPECT_EQ(m_grid.HitTestRowHeader(rectRow.CenterPoint(), rectCell), nullptr);
    // No selection frame, no border.
    EXPECT_FALSE(m_grid.HitTestSelectionBorder(rectRow.CenterPoint()));
}
}  // namespace grid_mouse_test
