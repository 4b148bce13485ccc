// The column chooser with real mouse input: a header item dragged off the header or onto the
// chooser hides its column and lists it there; its name dragged back onto the header shows it.
// Also the empty state, the list's size, the work-area check and closing.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/grid/filter/ZUVIGridColumnChooser.h"

namespace column_chooser_test
{
using namespace gridtest;

// Drags header items and chooser entries with the real mouse and checks that column visibility and
// the chooser's list stay in step. The grid subclass makes the header flags and the stored chooser
// rectangle public so that tests can set them. A test first calls Create, then usually
// ShowColumnsChooser, and only then touches the chooser window. Since the input is real, it goes
// to whatever window lies under the pointer, so window order and pumped messages matter as much as
// the coordinates.
class CChooserGrid : public CZUVIGridCtrl
{
public:
    using CZUVIGridCtrl::m_dwHeaderFlags;
    using CZUVIGridCtrl::m_rectColumnChooser;
};

class ColumnChooser : public GridFixture
{
protected:
    // The row has three texts whatever the column count, and the tests here all pass 3. The layout
    // is adjusted before column rectangles are read, and the host is brought to the front so that
    // it receives the mouse.
    void Create(int nColumns)
    {
        CreateGrid(m_grid, nColumns);
        AddTextRow(m_grid, {L"a", L"b", L"c"});
        m_grid.AdjustLayout();
        BringToFront(m_host.GetSafeHwnd());
        editstest::PumpFor(50);
    }
    CPoint ToScreen(CPoint point) const
    {
        m_grid.ClientToScreen(&point);
        return point;
    }
    CPoint HeaderCentre(int nColumn) const
    {
        return ToScreen(m_grid.GetColumnsInfo().GetColumnRect(nColumn).CenterPoint());
    }
    // Dereferences the pointer unchecked, so tests show the chooser before they call this.
    CZUVIGridColumnChooser& Chooser() const { return *m_grid.GetColumnChooser(); }
    // Reads the column indexes from the item data, in list order, so the result does not depend on
    // the captions.
    std::vector<int> Listed() const
    {
        std::vector<int> columns;
        CListBox& list = Chooser().GetList();
        for (int i = 0; i < list.GetCount(); ++i)
            columns.push_back(int(list.GetItemData(i)));
        return columns;
    }

    CChooserGrid m_grid;
};

TEST_F(ColumnChooser, WithoutHiddenColumnsShowsTheEmptyText)
{
    Create(3);
    m_grid.ShowColumnsChooser(TRUE);
    ASSERT_TRUE(m_grid.IsColumnChooserVisible());
    EXPECT_TRUE(Chooser().IsEmpty());
    EXPECT_FALSE(Chooser().GetList().IsWindowVisible());
    EXPECT_EQ(Chooser().GetEmptyText(), CString(L"(no fields available)"));
    CString strCaption;
    Chooser().GetWindowText(strCaption);
    EXPECT_EQ(strCaption, CString(L"Field Chooser"));
}

TEST_F(ColumnChooser, DraggingOffTheHeaderHidesAndDraggingBackShows)
{
    Create(3);
    m_grid.ShowColumnsChooser(TRUE);
    // Off the header into the list area: hidden and listed.
    DragWithMouse(HeaderCentre(1), ToScreen(CPoint(60, 200)));
    EXPECT_FALSE(m_grid.GetColumnsInfo().IsColumnVisible(1));
    ASSERT_EQ(Listed(), std::vector<int>{1});
    EXPECT_FALSE(Chooser().IsEmpty());
    EXPECT_TRUE(Chooser().GetList().IsWindowVisible());

    // From the chooser's entry onto the left half of the first column: shown in front of it.
    CRect rectEntry;
    Chooser().GetList().GetItemRect(0, rectEntry);
    Chooser().GetList().ClientToScreen(rectEntry);
    const CRect rectFirst = m_grid.GetColumnsInfo().GetColumnRect(0);
    // The press on the grid raised its window; the chooser comes back on top as the user shows it.
    m_grid.ShowColumnsChooser(TRUE);
    editstest::PumpFor(50);
    // A real press would go to any window covering the entry, so the test stops here unless the
    // list itself is on top.
    ASSERT_EQ(::WindowFromPoint(rectEntry.CenterPoint()), Chooser().GetList().GetSafeHwnd());
    editstest::Press(rectEntry.CenterPoint());
    // The press alone starts the drag; no move has been made yet.
    EXPECT_EQ(m_grid.GetDraggedColumn(), 1);
    editstest::MoveMouse(rectEntry.CenterPoint() + CSize(-20, 0));
    // The drop point lies two row heights in from the column's left edge. It has to stay within
    // the left half for the column to land in front.
    editstest::MoveMouse(ToScreen(CPoint(rectFirst.left + 2 * m_grid.GetRowHeight(), rectFirst.CenterPoint().y)));
    editstest::Release(ToScreen(CPoint(rectFirst.left + 2 * m_grid.GetRowHeight(), rectFirst.CenterPoint().y)));
    EXPECT_TRUE(m_grid.GetColumnsInfo().IsColumnVisible(1));
    // Column 1 began at display position 1; dropped before column 0, it now comes first.
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnDisplayPos(1), 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Chooser().IsEmpty());
}

TEST_F(ColumnChooser, EscapeInTheListCancelsADragFromIt)
{
    Create(3);
    // Hidden directly rather than by a drag, so the chooser already has entry 2 when it opens.
    m_grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
    m_grid.AdjustLayout();
    m_grid.ShowColumnsChooser(TRUE);
    editstest::PumpFor(50);
    CRect rectEntry;
    Chooser().GetList().GetItemRect(0, rectEntry);
    Chooser().GetList().ClientToScreen(rectEntry);
    editstest::Press(rectEntry.CenterPoint());
    ASSERT_EQ(m_grid.GetDraggedColumn(), 2);
    // Over the header a release would show the column, so the cancel is tried at the point where a
    // drop would count.
    editstest::MoveMouse(HeaderCentre(0));
    editstest::Key(VK_ESCAPE);
    editstest::PumpFor(50);
    EXPECT_EQ(m_grid.GetDraggedColumn(), -1);
    EXPECT_NE(::GetCapture(), m_grid.GetSafeHwnd());
    // The button is still down after Escape; letting it go over the header must no longer drop
    // anything.
    editstest::Release(HeaderCentre(0));
    EXPECT_FALSE(m_grid.GetColumnsInfo().IsColumnVisible(2));
    EXPECT_EQ(Listed(), std::vector<int>{2});
}

TEST_F(ColumnChooser, DroppingOnTheChooserHides)
{
    Create(3);
    m_grid.ShowColumnsChooser(TRUE);
    CRect rectChooser;
    Chooser().GetWindowRect(rectChooser);
    DragWithMouse(HeaderCentre(0), rectChooser.CenterPoint());
    EXPECT_FALSE(m_grid.GetColumnsInfo().IsColumnVisible(0));
    EXPECT_EQ(Listed(), std::vector<int>{0});
}

TEST_F(ColumnChooser, WithoutTheHideFlagADragOffTheHeaderIsRefused)
{
    Create(3);
    // Columns move and sort, but a dragged-off item may not hide its column.
    m_grid.m_dwHeaderFlags = CZUVIGridCtrl::kHeaderMoveColumns | CZUVIGridCtrl::kHeaderSortOnClick;
    // The same drag hides column 1 in the earlier test with the default flags, so the outcome here
    // rests on the flags.
    DragWithMouse(HeaderCentre(1), ToScreen(CPoint(60, 200)));
    EXPECT_TRUE(m_grid.GetColumnsInfo().IsColumnVisible(1));
}

TEST_F(ColumnChooser, ListHeightFollowsTheColumnCount)
{
    Create(3);
    // Pairs of column count and expected entries: 3 columns still get room for 5, 8 get exactly 8,
    // and 20 stop at 10.
    for (const auto& [nColumns, nEntries] : std::vector<std::pair<int, int>>{{3, 5}, {8, 8}, {20, 10}})
    {
        CChooserGrid grid;
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            grid.InsertColumn(nColumn, L"C", 40);
        // Each case has its own grid on the shared host, with an id of its own beside the
        // fixture's grid.
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_host, kGridId + 1));
        grid.ShowColumnsChooser(TRUE);
        CRect rectWindow;
        grid.GetColumnChooser()->GetWindowRect(rectWindow);
        const int nItemHeight = grid.GetColumnChooser()->GetList().GetItemHeight(0);
        // No column is hidden, so the height comes from the column count and not from the entries
        // listed. For 20 columns it is 10 item heights plus 20 scaled pixels.
        EXPECT_EQ(rectWindow.Height(), nEntries * nItemHeight + ZUVIGlobalUtils.ScaleForDpi(20)) << nColumns;
        grid.DestroyWindow();
    }
}

TEST_F(ColumnChooser, ASavedPlaceOffScreenReopensInsideTheWorkArea)
{
    Create(3);
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    // A 100 by 100 place of which only 30 by 20 pixels lie inside the work area. It must be set
    // before the chooser is shown, as that is when it is used.
    m_grid.m_rectColumnChooser =
        CRect(rectWork.right - 30, rectWork.bottom - 20, rectWork.right + 70, rectWork.bottom + 80);
    m_grid.ShowColumnsChooser(TRUE);
    CRect rect;
    Chooser().GetWindowRect(rect);
    EXPECT_LE(rect.right, rectWork.right);
    EXPECT_LE(rect.bottom, rectWork.bottom);
    EXPECT_GE(rect.left, rectWork.left);
    // Every move is stored in the grid for its saved state.
    EXPECT_EQ(m_grid.m_rectColumnChooser, rect);
}

TEST_F(ColumnChooser, ClosingHidesNotifiesAndKeepsTheWindow)
{
    Create(3);
    m_grid.ShowColumnsChooser(TRUE);
    // The handle is kept because the window is checked again after the grid's destruction, when
    // the chooser can no longer be asked for it.
    const HWND hChooser = Chooser().GetSafeHwnd();
    Chooser().SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    editstest::PumpFor(30);
    EXPECT_TRUE(::IsWindow(hChooser));
    EXPECT_FALSE(m_grid.IsColumnChooserVisible());
    EXPECT_EQ(m_host.Count(RUVO_GRID_ON_HIDE_COLUMNCHOOSER), 1u);
    // Closing only hid the window; it ends with the grid's own window.
    m_grid.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hChooser));
}
}  // namespace column_chooser_test
