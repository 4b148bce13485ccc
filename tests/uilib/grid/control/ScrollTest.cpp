// Grid scrolling and zoom: the bars and the wheel driven by real input, the wheel's arithmetic,
// virtual-mode offsets, bringing rows and columns into view, and the zoom scale.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"

namespace grid_scroll_test
{
using namespace gridtest;

constexpr int kRowHeight = 20;

class GridScroll : public GridFixture
{
protected:
    void SetUp() override
    {
        CreateGrid(m_grid, 3);
        m_grid.m_nRowHeightConfigured = kRowHeight;
        for (int i = 0; i < 1000; ++i)
            AddTextRow(m_grid, {L"a", L"b", L"c"});
        m_grid.AdjustLayout();
        m_nLast = m_grid.GetVertScrollTotal() - m_grid.GetVertScrollPage() + 1;
    }

    // Screen point of a spot inside a scroll bar, from its top-left (or, negative, its bottom-right).
    CPoint BarPoint(UINT nId, int x, int y) const
    {
        CRect rect;
        ::GetWindowRect(::GetDlgItem(m_grid.GetSafeHwnd(), int(nId)), rect);
        return CPoint(x >= 0 ? rect.left + x : rect.right + x, y >= 0 ? rect.top + y : rect.bottom + y);
    }

    BOOL Wheel(short zDelta, UINT nKeys = 0)
    {
        CPoint pt = m_grid.GetListRect().CenterPoint();
        m_grid.ClientToScreen(&pt);
        return BOOL(m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nKeys, WORD(zDelta)), MAKELPARAM(pt.x, pt.y)));
    }

    static UINT WheelLines()
    {
        UINT nLines = 1;
        ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
        return nLines;
    }

    CLayoutGrid m_grid;
    int m_nLast = 0;
};
}  // namespace grid_scroll_test

using namespace grid_scroll_test;

TEST_F(GridScroll, BarClicksScrollTheRows)
{
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    const int nListTop = m_grid.GetListRect().top;
    editstest::ClickQueued(BarPoint(CZUVIGridCtrl::kVertScrollId, cx / 2, -cx / 2));
    ASSERT_TRUE(PumpUntil([&] { return m_grid.GetVertScrollOffset() == kRowHeight; }));
    EXPECT_EQ(m_grid.GetRow(1)->GetRect().top, nListTop);
    EXPECT_EQ(m_grid.GetRow(0)->GetRect().top, nListTop - kRowHeight);

    // A click in the track below the thumb turns a page.
    editstest::ClickQueued(BarPoint(CZUVIGridCtrl::kVertScrollId, cx / 2, -3 * cx));
    ASSERT_TRUE(PumpUntil([&] { return m_grid.GetVertScrollOffset() > kRowHeight; }));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), kRowHeight + m_grid.GetVertScrollPage());

    // SB_BOTTOM lands on the last whole page.
    m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), m_nLast);
    EXPECT_EQ(m_grid.GetRow(999)->GetRect().bottom, m_grid.GetListRect().bottom - 1);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    ::GetScrollInfo(::GetDlgItem(m_grid.GetSafeHwnd(), CZUVIGridCtrl::kVertScrollId), SB_CTL, &info);
    EXPECT_EQ(info.nPos, m_nLast);
}

// A step paints the list at once and leaves the bar's thumb to the message loop's next paint, so
// that a burst of steps repaints the bar once; the thumb is painted then.
TEST_F(GridScroll, AStepPaintsTheListAndTheBarFollowsOnTheNextPaint)
{
    const HWND hBar = ::GetDlgItem(m_grid.GetSafeHwnd(), CZUVIGridCtrl::kVertScrollId);
    ASSERT_NE(hBar, nullptr);
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    for (const UINT nCode : {UINT(SB_PAGEDOWN), UINT(SB_LINEDOWN), UINT(SB_BOTTOM)})
    {
        const int nBefore = m_grid.GetVertScrollOffset();
        m_grid.SendMessage(WM_VSCROLL, nCode, 0);
        EXPECT_NE(m_grid.GetVertScrollOffset(), nBefore) << nCode;
        EXPECT_FALSE(m_grid.GetUpdateRect(nullptr, FALSE)) << "the list is painted, " << nCode;
        EXPECT_TRUE(::GetUpdateRect(hBar, nullptr, FALSE)) << "the bar waits, " << nCode;
        editstest::PumpFor(40);
        EXPECT_FALSE(::GetUpdateRect(hBar, nullptr, FALSE)) << "the bar was painted, " << nCode;
        EXPECT_EQ(::GetScrollPos(hBar, SB_CTL), m_grid.GetVertScrollOffset()) << nCode;
    }
}

TEST_F(GridScroll, HorizontalBarMovesTheCells)
{
    const int B = m_grid.GetBaseRowHeight();
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        m_grid.SetColumnWidth(nColumn, 250);
    m_grid.AdjustLayout();
    const CRect cell = m_grid.GetRow(0)->GetItem(1)->GetRect();
    const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
    editstest::ClickQueued(BarPoint(CZUVIGridCtrl::kHorzScrollId, -cy / 2, cy / 2));
    ASSERT_TRUE(PumpUntil([&] { return m_grid.GetHorzScrollOffset() == B; }));
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(1)->GetRect(), cell - CPoint(B, 0));
    EXPECT_EQ(m_grid.m_nHorzScrolls, 1);

    m_grid.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(m_grid.GetHorzScrollOffset(), m_grid.GetHorzScrollTotal() - m_grid.GetHorzScrollPage() + 1);
}

TEST_F(GridScroll, RealWheelScrollsLines)
{
    CPoint pt = m_grid.GetListRect().CenterPoint();
    m_grid.ClientToScreen(&pt);
    editstest::MoveMouse(pt);
    m_grid.SetFocus();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = DWORD(-WHEEL_DELTA);
    ::SendInput(1, &input, sizeof input);
    const int nExpected = int(WheelLines()) * kRowHeight;
    ASSERT_TRUE(PumpUntil([&] { return m_grid.GetVertScrollOffset() != 0; }));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), nExpected);
}

TEST_F(GridScroll, WheelArithmetic)
{
    const int nLines = int(WheelLines());
    ASSERT_GT(nLines, 0);
    // One notch scrolls line by line.
    EXPECT_TRUE(Wheel(-WHEEL_DELTA));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), nLines * kRowHeight);
    EXPECT_EQ(m_grid.m_nVertScrolls, nLines);

    // A burst at or beyond the jump threshold scrolls in one jump.
    m_grid.m_nWheelJumpThreshold = 2 * nLines;
    m_grid.m_nVertScrolls = 0;
    EXPECT_TRUE(Wheel(-2 * WHEEL_DELTA));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 3 * nLines * kRowHeight);
    EXPECT_EQ(m_grid.m_nVertScrolls, 1);

    // Half notches carry their fraction over; a turn back drops it.
    m_grid.m_nWheelJumpThreshold = -1;
    m_grid.m_nVertScrollOffset = 0;
    m_grid.AdjustLayout();
    Wheel(-3 * WHEEL_DELTA / 2);
    const int nHalfLines = 3 * nLines / 2;
    EXPECT_EQ(m_grid.GetVertScrollOffset(), nHalfLines * kRowHeight);
    Wheel(-3 * WHEEL_DELTA / 2);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 3 * nLines * kRowHeight);
    Wheel(-3 * WHEEL_DELTA / 2);
    Wheel(WHEEL_DELTA);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), (3 * nLines + nHalfLines - nLines) * kRowHeight);

    // Nothing to scroll: the wheel is not handled.
    m_grid.RemoveAll();
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 0);
    EXPECT_FALSE(Wheel(-WHEEL_DELTA));
}

TEST_F(GridScroll, VirtualOffsetsAreRowMultiples)
{
    m_grid.EnableVirtualMode(TRUE, [](ZUVI_GRID_DISPINFO*, LPARAM) { return FALSE; });
    m_grid.SetVirtualRows(1000);
    m_grid.m_nVertScrollOffset = 37;
    m_grid.AdjustScrollBars();
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 40);

    // At the end a rounded-up offset would pass the last page.
    m_grid.m_nGridBottomAreaHeight = 280 - m_grid.GetListRect().top - 10 * kRowHeight;
    m_grid.SetVirtualRows(11);
    ASSERT_EQ(m_grid.GetVertScrollPage() + kRowHeight, m_grid.GetVertScrollTotal());
    m_grid.m_nVertScrollOffset = 37;
    m_grid.AdjustScrollBars();
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 20);
    m_grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
    m_grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 20);
}

TEST_F(GridScroll, EnsureVisibleBringsARowIn)
{
    const CRect list = m_grid.GetListRect();
    m_grid.EnsureVisible(m_grid.GetRow(500));
    EXPECT_EQ(m_grid.GetRow(500)->GetRect().bottom, list.bottom);
    const int nOffset = m_grid.GetVertScrollOffset();
    EXPECT_EQ(nOffset, 501 * kRowHeight - list.Height());

    // A row already inside changes nothing vertically.
    m_grid.EnsureVisible(m_grid.GetRow(499));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), nOffset);

    // A row above comes in at the top.
    m_grid.EnsureVisible(m_grid.GetRow(10));
    EXPECT_EQ(m_grid.GetRow(10)->GetRect().top, list.top);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 10 * kRowHeight);
}

TEST_F(GridScroll, WideCenteredColumnIsCentered)
{
    m_grid.SetColumnWidth(1, 1000);
    m_grid.GetColumnsInfo().SetColumnAlign(1, 2);
    m_grid.AdjustLayout();
    const CRect list = m_grid.GetListRect();
    const CRect cell = m_grid.GetRow(0)->GetItem(1)->GetRect();
    ASSERT_GT(cell.Width(), list.Width());
    EXPECT_TRUE(m_grid.ScrollColumnIntoView(1, cell.left, cell.right));
    const CRect moved = m_grid.GetRow(0)->GetItem(1)->GetRect();
    EXPECT_NEAR(moved.CenterPoint().x, list.CenterPoint().x, 1);

    // A cell inside the list stays.
    EXPECT_FALSE(m_grid.ScrollColumnIntoView(1, list.left + 10, list.left + 20));
}

TEST_F(GridScroll, ZoomWithinItsLimits)
{
    // Ctrl+wheel with the default limits changes nothing and tells nobody.
    EXPECT_TRUE(Wheel(WHEEL_DELTA, MK_CONTROL));
    EXPECT_EQ(m_grid.GetZoomScale(), 1.0);
    EXPECT_EQ(m_host.Count(RUVO_GRID_SCALE_CHANGED), 0u);

    m_grid.m_dblMinScale = 0.5;
    m_grid.m_dblMaxScale = 4.0;
    EXPECT_TRUE(Wheel(WHEEL_DELTA, MK_CONTROL));
    EXPECT_DOUBLE_EQ(m_grid.GetZoomScale(), 1.1);
    ASSERT_EQ(m_host.Count(RUVO_GRID_SCALE_CHANGED), 1u);
    for (const Notification& notification : m_host.received)
    {
        if (notification.nMessage == RUVO_GRID_SCALE_CHANGED)
        {
            EXPECT_EQ(notification.lParam, reinterpret_cast<LPARAM>(&m_grid));
        }
    }

    // Without an anchor the offsets stay; with one the content under it stays under it.
    m_grid.SetZoomScale(1.0, FALSE);
    m_grid.m_nVertScrollOffset = 100;
    m_grid.AdjustLayout();
    m_grid.SetZoomScale(2.0, FALSE);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 100);
    m_grid.SetZoomScale(1.0, FALSE);
    m_grid.SetZoomScale(2.0, FALSE, 30, 40);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 2 * 100 + 40);
    EXPECT_EQ(m_grid.GetZoomScale(), 2.0);
    m_grid.SetZoomScale(10.0, FALSE);
    EXPECT_EQ(m_grid.GetZoomScale(), 4.0);

    // Column widths follow the zoom, rounded up; a width set while zoomed is stored at scale 1.
    m_grid.SetZoomScale(1.0, FALSE);
    m_grid.SetColumnWidth(0, 101);
    m_grid.SetZoomScale(1.5, FALSE);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnWidth(0), 152);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetTotalWidth(), m_grid.GetExpandColumnWidth() + 152 + 2 * 150);
    m_grid.SetColumnWidth(1, 300);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnDefaultWidth(1), 200);
}

TEST_F(GridScroll, DragNearAnEdgeScrollsALine)
{
    const CRect list = m_grid.GetListRect();
    m_grid.OnDragScroll(0, CPoint(list.CenterPoint().x, list.bottom - 2));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), kRowHeight);
    m_grid.OnDragScroll(0, CPoint(list.CenterPoint().x, list.top + 2));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 0);
    m_grid.OnDragScroll(0, list.CenterPoint());
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 0);
}

TEST_F(GridScroll, PanningMovesTheViewAndReportsOverPan)
{
    CSize overPan;
    EXPECT_TRUE(m_grid.HandlePanGesture(CPoint(100, 100), CPoint(100, 160), overPan));
    EXPECT_EQ(overPan, CSize(0, -60));
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 0);

    overPan = CSize();
    EXPECT_FALSE(m_grid.HandlePanGesture(CPoint(100, 160), CPoint(95, 100), overPan));
    EXPECT_EQ(overPan, CSize());
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 60);
    EXPECT_EQ(m_grid.GetRow(3)->GetRect().top, m_grid.GetListRect().top);

    // A dialog that sets its children's gestures leaves the grid's own in place.
    EXPECT_EQ(m_grid.SendMessage(RUVO_ONGETGESTURECONFIG, 0, 0), TRUE);

    // The zoom gesture is always taken; the scale stays within its limits.
    EXPECT_TRUE(m_grid.HandleZoomGesture(CPoint(50, 50), 1.5));
    EXPECT_EQ(m_grid.GetZoomScale(), 1.0);
}

TEST_F(GridScroll, ThumbDragReachesBeyondSixteenBits)
{
    for (int i = 0; i < 4000; ++i)
        AddTextRow(m_grid, {L"a", L"b", L"c"});
    m_grid.AdjustLayout();
    const int nLast = m_grid.GetVertScrollTotal() - m_grid.GetVertScrollPage() + 1;
    ASSERT_GT(nLast, 0xFFFF);
    // From the thumb at the top of the track to the bottom end of the bar.
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    editstest::Drag(BarPoint(CZUVIGridCtrl::kVertScrollId, cx / 2, cx + 3),
                    BarPoint(CZUVIGridCtrl::kVertScrollId, cx / 2, 3 * cx));
    editstest::Drag(BarPoint(CZUVIGridCtrl::kVertScrollId, cx / 2, 3 * cx),
                    BarPoint(CZUVIGridCtrl::kVertScrollId, cx / 2, -2));
    ASSERT_TRUE(PumpUntil([&] { return m_grid.GetVertScrollOffset() == nLast; }));
    EXPECT_EQ(m_grid.GetRow(4999)->GetRect().bottom, m_grid.GetListRect().bottom - 1);
}

TEST_F(GridScroll, RowsOutOfViewTakeTheShiftsTheyMissed)
{
    // Scrolling moves only the rows in view; every other row must still answer where a full
    // layout would put it, after scrolls both ways and across the columns.
    m_grid.SetColumnWidth(0, 900);
    m_grid.AdjustLayout();
    m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    m_grid.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    m_grid.SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    std::vector<CRect> rowRects, itemRects;
    for (int nRow : {0, 1, 400, 990, 999})
    {
        rowRects.push_back(m_grid.GetRow(nRow)->GetRect());
        itemRects.push_back(m_grid.GetRow(nRow)->GetItem(2)->GetRect());
    }
    m_grid.AdjustLayout();
    size_t i = 0;
    for (int nRow : {0, 1, 400, 990, 999})
    {
        EXPECT_EQ(rowRects[i], m_grid.GetRow(nRow)->GetRect()) << "row " << nRow;
        EXPECT_EQ(itemRects[i], m_grid.GetRow(nRow)->GetItem(2)->GetRect()) << "row " << nRow;
        ++i;
    }
    EXPECT_LT(m_grid.GetRow(0)->GetRect().bottom, m_grid.GetListRect().top);
}

TEST_F(GridScroll, ZoomGrowsTheFontAndTheRows)
{
    m_grid.m_dblMaxScale = 4.0;
    const int nBaseHeight = m_grid.GetBaseRowHeight();
    m_grid.SetZoomScale(2.0, FALSE);
    EXPECT_GE(m_grid.GetBaseRowHeight(), nBaseHeight * 3 / 2);
    EXPECT_EQ(m_grid.GetHeaderHeight(), m_grid.GetBaseRowHeight());
    m_grid.SetZoomScale(1.0, FALSE);
    EXPECT_EQ(m_grid.GetBaseRowHeight(), nBaseHeight);
}
