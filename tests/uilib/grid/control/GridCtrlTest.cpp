// The grid as a window and as the owner of rows and columns: creation, the item factory, columns,
// the notifications a real owner receives and the deferred layout.

#include "tests/uilib/grid/GridTestSupport.h"

namespace grid_ctrl_test
{
using namespace gridtest;

// An item class that refuses the cells of column 1.
class CNoColumnOneItem : public CZUVIGridItem
{
    DECLARE_DYNCREATE(CNoColumnOneItem)
public:
    BOOL CanBindToCell(int, int nColumn) override { return nColumn != 1; }
};
IMPLEMENT_DYNCREATE(CNoColumnOneItem, CZUVIGridItem)

class GridCtrlTest : public GridFixture
{
protected:
    void SetUp() override { CreateGrid(m_grid, 3); }

    CTestGrid m_grid;
};
}  // namespace grid_ctrl_test

using namespace grid_ctrl_test;

TEST(GridCtrlModel, CreateItemTakesTheColumnClassAndMayLeaveCellsEmpty)
{
    CZUVIGridCtrl grid;
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        grid.InsertColumn(nColumn, L"c", 100);

    CZUVIGridRow* pPlain = grid.CreateRow(3);
    ASSERT_EQ(pPlain->GetItemCount(), 3);
    for (int nColumn = 0; nColumn < 3; ++nColumn)
    {
        EXPECT_EQ(pPlain->GetItem(nColumn)->GetColumnId(), nColumn);
        EXPECT_EQ(pPlain->GetItem(nColumn)->GetParentRow(), pPlain);
    }
    grid.AddRow(pPlain, FALSE);

    // The refused cell is missing and the item made for column 2 takes index 1.
    grid.SetDefaultItemClass(RUNTIME_CLASS(CNoColumnOneItem));
    CZUVIGridRow* pRefused = grid.CreateRow(3);
    ASSERT_EQ(pRefused->GetItemCount(), 2);
    EXPECT_TRUE(pRefused->GetItem(1)->IsKindOf(RUNTIME_CLASS(CNoColumnOneItem)));
    EXPECT_EQ(pRefused->GetItem(1)->GetColumnId(), 1);
    EXPECT_EQ(pRefused->GetItem(2), nullptr);
    grid.AddRow(pRefused, FALSE);

    // A column's own class comes before the default; a class that is no item makes no item.
    grid.SetColumnItemClass(0, RUNTIME_CLASS(CZUVIGridItem));
    grid.SetColumnItemClass(2, RUNTIME_CLASS(CZUVIWnd));
    CZUVIGridRow* pMixed = grid.CreateRow(3);
    ASSERT_EQ(pMixed->GetItemCount(), 1);
    EXPECT_EQ(pMixed->GetItem(0)->GetRuntimeClass(), RUNTIME_CLASS(CZUVIGridItem));
    grid.AddRow(pMixed, FALSE);
    EXPECT_EQ(grid.GetRowCount(), 3);
}

TEST(GridCtrlModel, InsertColumnRaisesSmallWidthsAndRefusesOutOfRange)
{
    CTestGrid grid;
    grid.minColumnWidth = 20;
    struct Case
    {
        int nPos;
        int nWidth;
        int nAnswer;
        int nStoredWidth;
    };
    const Case cases[] = {
        {0, 5, 0, 20}, {1, 0, 1, 0}, {2, -3, 2, -3}, {3, 50, 3, 50}, {5, 50, -1, 0}, {-1, 50, -1, 0}, {1, 30, 1, 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "position " << c.nPos << " width " << c.nWidth);
        const int nCountBefore = grid.GetColumnCount();
        EXPECT_EQ(grid.InsertColumn(c.nPos, L"c", c.nWidth), c.nAnswer);
        EXPECT_EQ(grid.GetColumnCount(), nCountBefore + (c.nAnswer >= 0 ? 1 : 0));
        if (c.nAnswer >= 0)
        {
            EXPECT_EQ(grid.GetColumnsInfo().GetColumnDefaultWidth(c.nAnswer), c.nStoredWidth);
        }
    }
}

TEST(GridCtrlModel, ColumnInsertionMovesSortAndDisplayOrder)
{
    CZUVIGridCtrl grid;
    CZUVIGridColumnsInfo& columns = grid.GetColumnsInfo();
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        grid.InsertColumn(nColumn, L"c", 100);
    ASSERT_TRUE(columns.MoveColumn(0, 2));
    EXPECT_EQ(columns.GetDisplayOrder(), (std::vector<int>{2, 0, 1}));
    columns.SetSortColumn(2, TRUE);

    ASSERT_EQ(grid.InsertColumn(1, L"new", 100), 1);
    EXPECT_EQ(columns.GetColumnState(2), 0);
    EXPECT_EQ(columns.GetColumnState(3), 1);
    EXPECT_EQ(columns.GetDisplayOrder(), (std::vector<int>{3, 0, 2, 1}));

    // A hidden column keeps its entry but is neither walked into the order array nor moved.
    columns.SetColumnVisible(0, FALSE);
    int order[4] = {};
    ASSERT_EQ(grid.GetColumnOrderArray(order), 3);
    EXPECT_EQ(std::vector<int>(order, order + 3), (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(columns.MoveColumn(0, 0));
    EXPECT_EQ(columns.GetColumnWidth(0), 0);
    EXPECT_EQ(columns.GetColumnWidth(7), 0);
    EXPECT_EQ(columns.GetColumnName(7), nullptr);
}

TEST_F(GridCtrlTest, CreateMakesTheWindowWithItsScrollBars)
{
    wchar_t szClass[64] = {};
    ::GetClassNameW(m_grid.GetSafeHwnd(), szClass, 64);
    EXPECT_EQ(CString(szClass).Left(12), CString(L"ZUVIGridCtrl"));
    ASSERT_NE(m_grid.GetScrollBarCtrl(SB_VERT), nullptr);
    ASSERT_NE(m_grid.GetScrollBarCtrl(SB_HORZ), nullptr);
    EXPECT_EQ(m_grid.GetScrollBarCtrl(SB_VERT)->GetDlgCtrlID(), 2);
    EXPECT_EQ(m_grid.GetScrollBarCtrl(SB_HORZ)->GetDlgCtrlID(), 3);
    EXPECT_EQ(m_grid.GetScrollBarCtrl(SB_CTL), nullptr);

    // Rows are freed with the window.
    AddTextRow(m_grid, {L"a"});
    m_grid.DestroyWindow();
    EXPECT_EQ(m_grid.GetRowCount(), 0);
    EXPECT_EQ(m_grid.GetScrollBarCtrl(SB_VERT), nullptr);
}

TEST_F(GridCtrlTest, ABorderTakesOneMorePixelOnEachSide)
{
    CZUVIGridCtrl framed;
    ASSERT_TRUE(framed.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 200, 100), &m_host, 7));
    CRect client;
    framed.GetClientRect(client);
    EXPECT_EQ(client.Width(), 196);
    EXPECT_EQ(client.Height(), 96);
    framed.DestroyWindow();
}

TEST_F(GridCtrlTest, TheOwnerReceivesSentNotificationsWithTheControlId)
{
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"a", L"b", L"c"});
    m_grid.AdjustLayout();
    CZUVIGridItem* pItem = pRow->GetItem(2);

    // A new value alone tells nobody.
    pItem->SetValue(COleVariant(L"changed"), FALSE);
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);

    // Sent: the owner has it before the call returns, with the record still valid.
    pItem->SetItemChanged();
    ASSERT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 1u);
    const Notification& changed = m_host.received.back();
    EXPECT_EQ(changed.wParam, WPARAM(kGridId));
    EXPECT_EQ(changed.info.pItem, pItem);
    EXPECT_EQ(changed.info.nRow, 0);
    EXPECT_EQ(changed.info.nCol, 2);

    ASSERT_TRUE(m_grid.GetColumnsInfo().MoveColumn(0, 2));
    ASSERT_EQ(m_host.Count(RUVO_GRID_HEADER_CHANGED), 1u);
    EXPECT_EQ(m_host.received.back().wParam, WPARAM(kGridId));

    // The layout message goes to the grid itself, never to the owner.
    AddTextRow(m_grid, {L"d"}, TRUE);
    PumpFor(30);
    EXPECT_EQ(m_host.Count(RUVO_GRID_ADJUST_LAYOUT), 0u);

    // Without a window there is nobody to tell.
    CZUVIGridCtrl windowless;
    windowless.InsertColumn(0, L"c", 100);
    CZUVIGridRow* pLoose = windowless.CreateRow(1);
    windowless.AddRow(pLoose, TRUE);
    pLoose->GetItem(0)->SetItemChanged();
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 1u);
}

TEST_F(GridCtrlTest, ABurstOfAdditionsPostsOneLayout)
{
    PumpFor(20);
    m_grid.layouts = 0;
    for (int i = 0; i < 1000; ++i)
        AddTextRow(m_grid, {L"row"}, TRUE);
    EXPECT_EQ(m_grid.layouts, 0);
    ASSERT_TRUE(PumpUntil([&] { return m_grid.layouts > 0; }));
    PumpFor(30);
    EXPECT_EQ(m_grid.layouts, 1);
    EXPECT_EQ(m_grid.GetRow(999)->GetRowId(), 999);

    // Once handled, the next addition posts again; additions without redraw post nothing.
    AddTextRow(m_grid, {L"next"}, TRUE);
    AddTextRow(m_grid, {L"quiet"}, FALSE);
    EXPECT_EQ(TakeLayoutMessages(m_grid), 1);
    m_grid.SendMessage(RUVO_GRID_ADJUST_LAYOUT);
    AddTextRow(m_grid, {L"quiet"}, FALSE);
    EXPECT_EQ(TakeLayoutMessages(m_grid), 0);

    // A window destroyed with a layout pending does not silence the next one.
    AddTextRow(m_grid, {L"pending"}, TRUE);
    m_grid.DestroyWindow();
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 490, 290), &m_host, kGridId));
    AddTextRow(m_grid, {L"again"}, TRUE);
    EXPECT_EQ(TakeLayoutMessages(m_grid), 1);
}

TEST_F(GridCtrlTest, OnlyFontAndAreaSettingsRelayTheGrid)
{
    struct Case
    {
        UINT uAction;
        int nLayouts;
    };
    const Case cases[] = {{SPI_SETNONCLIENTMETRICS, 1},
                          {SPI_SETWORKAREA, 1},
                          {SPI_SETICONTITLELOGFONT, 1},
                          {SPI_SETDESKWALLPAPER, 0},
                          {0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "action " << c.uAction);
        m_grid.layouts = 0;
        m_grid.SendMessage(WM_SETTINGCHANGE, c.uAction, 0);
        EXPECT_EQ(m_grid.layouts, c.nLayouts);
    }
}

TEST(GridCtrlModel, RowsAddedBeforeTheWindowGetTheirIndexes)
{
    CZUVIGridCtrl grid;
    grid.InsertColumn(0, L"c", 100);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid.AddRow(grid.CreateRow(1), TRUE), i);
    EXPECT_EQ(grid.GetRow(2)->GetRowId(), 2);
    EXPECT_EQ(grid.GetRowCount(), 3);
}

TEST(GridCtrlModel, StretchedColumnsShareTheTotalWidth)
{
    CTestGrid grid;
    grid.minColumnWidth = 20;
    CZUVIGridColumnsInfo& columns = grid.GetColumnsInfo();
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        grid.InsertColumn(nColumn, L"c", 100);
    columns.SetOwnerList(&grid);
    int nMin = 0;
    int nMax = 0;
    EXPECT_FALSE(columns.GetColumnWidthLimits(1, nMin, nMax));

    columns.EnableAutoSize(TRUE);
    columns.SetTotalWidth(300);
    // Stretched widths as a layout left them: 100 each.
    struct Case
    {
        int nColumn;
        BOOL bFixed;
        int nTotal;
        BOOL bAnswer;
        int nMin, nMax;
    };
    const Case cases[] = {
        {0, FALSE, 300, TRUE, 20, 260},   // both others after it, at their minimum
        {1, FALSE, 300, TRUE, 20, 180},   // column 0 before it at its width, column 2 at its minimum
        {2, FALSE, 300, TRUE, 20, 100},   // both before it at their widths
        {2, FALSE, 210, FALSE, 20, 20},   // no room: the upper limit is raised to the minimum
        {1, TRUE, 300, FALSE, 100, 100},  // a fixed column keeps its width
        {7, FALSE, 300, FALSE, -1, -1},   // no such column
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "column " << c.nColumn << " total " << c.nTotal);
        columns.SetTotalWidth(c.nTotal);
        columns.SetColumnWidthAutoSize(c.nColumn, !c.bFixed);
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            columns.SetStretchedWidth(nColumn, 100);
        nMin = nMax = -1;
        EXPECT_EQ(columns.GetColumnWidthLimits(c.nColumn, nMin, nMax), c.bAnswer);
        EXPECT_EQ(nMin, c.nMin);
        EXPECT_EQ(nMax, c.nMax);
        columns.SetColumnWidthAutoSize(c.nColumn, TRUE);
    }
}
