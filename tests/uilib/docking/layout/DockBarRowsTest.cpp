// A frame's top dock bar with rows of toolbar-kind bars as real windows: rows appear and go with
// their bars, the dock bar grows and shrinks across its side, bars share a row and shrink when it is
// short, and bars dragged across their row change rows (by real mouse, and by the dock bar's move
// operation directly for the exact cases).
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/layout/ZUVIDockManager.h"

#include <memory>
#include <vector>

namespace dock_bar_rows_test
{
using dockingtest::CDockingTestFrame;

// A toolbar-kind bar of a fixed size.
class CSizedBar : public CZUVIControlBar
{
public:
    CSize size{100, 24};

    CSize CalcFixedLayout(BOOL, BOOL bHorz) override { return bHorz ? size : CSize(size.cy, size.cx); }
};

CRect WindowRect(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

class DockBarRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 440)));
        m_pDockBar = new CZUVIDockBar;
        ASSERT_TRUE(m_pDockBar->Create(CZUVIBaseControlBar::AlignTop, CRect(), &m_frame));
        m_nSavedMode = CZUVIDockManager::GetDockingMode();
    }

    void TearDown() override
    {
        CZUVIDockManager::SetDockingMode(m_nSavedMode);
        m_frame.DestroyWindow();
    }

    // Docks a new bar of the size by the method (at the rectangle in the dock bar's client area).
    CSizedBar& Dock(CSize size, int nMethod = 0, const CRect* pClientRect = nullptr)
    {
        m_bars.push_back(std::make_unique<CSizedBar>());
        CSizedBar& bar = *m_bars.back();
        bar.size = size;
        // Bars in a dock bar are laid out by their rows, not by the frame's dock manager.
        EXPECT_TRUE(bar.Create(nullptr, WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignTop,
                               CRect(0, 0, size.cx, size.cy), &m_frame, UINT(100 + m_bars.size()),
                               CZUVIBaseControlBar::CanFloatBit));
        bar.EnableDocking(CZUVIBaseControlBar::AlignAny);
        bar.OnDockedToBar(m_pDockBar, CZUVIDockBar::DockAtRect);
        CRect rectScreen;
        if (pClientRect != nullptr)
        {
            rectScreen = *pClientRect;
            m_pDockBar->ClientToScreen(rectScreen);
        }
        m_pDockBar->DockBar(&bar, nMethod, pClientRect != nullptr ? &rectScreen : nullptr);
        return bar;
    }

    int RowOf(const CSizedBar& bar) const { return m_pDockBar->GetRowIndex(bar.GetDockBarRow()); }
    int DockBarHeight() const { return WindowRect(*m_pDockBar).Height(); }
    // A bar's place in the dock bar's client area.
    CRect PlaceOf(const CSizedBar& bar) const
    {
        CRect rect = WindowRect(bar);
        m_pDockBar->ScreenToClient(rect);
        return rect;
    }

    CWinApp m_app{L"DockBarRows"};
    CDockingTestFrame m_frame;
    CZUVIDockBar* m_pDockBar = nullptr;
    std::vector<std::unique_ptr<CSizedBar>> m_bars;
    int m_nSavedMode = 0;
};

TEST_F(DockBarRows, TheFirstBarMakesARowAsThickAsItselfAndGrowsTheDockBarInward)
{
    EXPECT_EQ(m_pDockBar->GetDlgCtrlID(), 59419);
    EXPECT_EQ(m_pDockBar->GetDockAlignment(), 59419u);
    EXPECT_FALSE(m_pDockBar->IsWindowVisible());
    EXPECT_EQ(DockBarHeight(), 0);
    CRect rectFrameClient;
    m_frame.GetClientRect(rectFrameClient);
    m_frame.ClientToScreen(rectFrameClient);

    const CSizedBar& bar = Dock(CSize(120, 26));
    ASSERT_EQ(m_pDockBar->GetRowCount(), 1);
    EXPECT_EQ(m_pDockBar->GetRow(0)->GetRowHeight(), 26);
    EXPECT_EQ(WindowRect(*m_pDockBar),
              CRect(rectFrameClient.left, rectFrameClient.top, rectFrameClient.right, rectFrameClient.top + 26));
    EXPECT_TRUE(m_pDockBar->IsWindowVisible());
    EXPECT_EQ(PlaceOf(bar), CRect(0, 0, 120, 26));
    EXPECT_EQ(bar.GetParent(), m_pDockBar);
    EXPECT_EQ(bar.GetDockBarRow(), m_pDockBar->GetRow(0));
}

TEST_F(DockBarRows, RowsStackAcrossTheSideAndARemovedRowGivesItsSpaceBack)
{
    const CSizedBar& first = Dock(CSize(120, 24));
    CSizedBar& second = Dock(CSize(90, 30));
    const CSizedBar& third = Dock(CSize(150, 22));
    ASSERT_EQ(m_pDockBar->GetRowCount(), 3);
    EXPECT_EQ(DockBarHeight(), 24 + 30 + 22);
    EXPECT_EQ(m_pDockBar->GetRow(1)->GetRowOffset(), 24);
    EXPECT_EQ(m_pDockBar->GetRow(2)->GetRowOffset(), 54);
    EXPECT_EQ(PlaceOf(first), CRect(0, 0, 120, 24));
    EXPECT_EQ(PlaceOf(second), CRect(0, 24, 90, 54));
    EXPECT_EQ(PlaceOf(third), CRect(0, 54, 150, 76));

    m_pDockBar->RemoveBarFromList(&second);
    EXPECT_EQ(m_pDockBar->GetRowCount(), 2);
    EXPECT_EQ(second.GetDockBarRow(), nullptr);
    EXPECT_EQ(DockBarHeight(), 24 + 22);
    EXPECT_EQ(PlaceOf(third), CRect(0, 24, 150, 46));
    EXPECT_EQ(m_pDockBar->GetRow(1)->GetRowOffset(), 24);
}

TEST_F(DockBarRows, ABarDockedAtARectangleSharesTheRowAndAThickerBarThickensIt)
{
    const CSizedBar& first = Dock(CSize(120, 24));
    const CRect rectAt(300, 0, 380, 40);
    CSizedBar& thick = Dock(CSize(80, 40), CZUVIDockBar::DockAtRect, &rectAt);
    ASSERT_EQ(m_pDockBar->GetRowCount(), 1);
    EXPECT_EQ(RowOf(thick), 0);
    EXPECT_EQ(PlaceOf(first), CRect(0, 0, 120, 24));
    EXPECT_EQ(PlaceOf(thick), CRect(300, 0, 380, 40));
    EXPECT_EQ(m_pDockBar->GetRow(0)->GetRowHeight(), 40);
    EXPECT_EQ(DockBarHeight(), 40);

    m_pDockBar->RemoveBarFromList(&thick);
    EXPECT_EQ(m_pDockBar->GetRow(0)->GetRowHeight(), 24);
    EXPECT_EQ(DockBarHeight(), 24);
}

TEST_F(DockBarRows, AShortRowShrinksItsLastBarFirstAndGivesTheLengthBackWhenItGrows)
{
    CRect rectClient;
    m_pDockBar->GetClientRect(rectClient);
    const CRect rectSecond(rectClient.right - 250, 0, rectClient.right - 50, 24);
    const CSizedBar& first = Dock(CSize(200, 24));
    const CSizedBar& second = Dock(CSize(200, 24), CZUVIDockBar::DockAtRect, &rectSecond);
    ASSERT_EQ(RowOf(second), 0);

    // 300 pixels for 400 pixels of bars; the frame's layout lays the rows out, then sizes the bar.
    const auto resize = [this](const CRect& rect)
    {
        m_pDockBar->RepositionBars(rect);
        m_pDockBar->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    resize(CRect(0, 0, 300, rectClient.Height()));
    EXPECT_EQ(PlaceOf(first), CRect(0, 0, 200, 24));
    EXPECT_EQ(PlaceOf(second), CRect(200, 0, 300, 24));
    EXPECT_EQ(m_pDockBar->GetRow(0)->GetFreeSpace(TRUE), -100);

    resize(rectClient);
    EXPECT_EQ(PlaceOf(first).Width(), 200);
    EXPECT_EQ(PlaceOf(second).Width(), 200);
    EXPECT_LE(PlaceOf(second).right, rectClient.right);
}

TEST_F(DockBarRows, AHiddenRowTakesNoSpaceAndReportsAnUnboundedLength)
{
    Dock(CSize(120, 24));
    CSizedBar& second = Dock(CSize(90, 30));
    ASSERT_TRUE(m_pDockBar->ShowBarInRow(&second, FALSE, FALSE));
    CZUVIDockBarRow* pRow = second.GetDockBarRow();
    EXPECT_FALSE(pRow->IsVisible());
    EXPECT_EQ(DockBarHeight(), 24);
    CSize size;
    pRow->CalcFixedLayout(size, FALSE, TRUE);
    EXPECT_EQ(size, CSize(0x7FFF, 0));

    ASSERT_TRUE(m_pDockBar->ShowBarInRow(&second, TRUE, FALSE));
    EXPECT_TRUE(pRow->IsVisible());
    EXPECT_EQ(DockBarHeight(), 54);
    EXPECT_EQ(PlaceOf(second).top, 24);
    EXPECT_FALSE(m_pDockBar->ShowBarInRow(m_pDockBar, TRUE, FALSE));
}

TEST_F(DockBarRows, ABarMovedAcrossItsRowGetsANewRowOrExchangesRowsWithALockedBar)
{
    CSizedBar& first = Dock(CSize(120, 24));
    const CRect rectAt(200, 0, 300, 24);
    CSizedBar& mover = Dock(CSize(100, 24), CZUVIDockBar::DockAtRect, &rectAt);
    CSizedBar& below = Dock(CSize(150, 24));
    ASSERT_EQ(RowOf(mover), 0);
    ASSERT_EQ(RowOf(below), 1);

    // Down by more than two thirds of its thickness, out of a shared row: a row of its own.
    ::SetCursorPos(WindowRect(mover).CenterPoint().x, WindowRect(mover).CenterPoint().y + 20);
    EXPECT_FALSE(m_pDockBar->MoveBarBy(&mover, 0, 20));
    EXPECT_EQ(m_pDockBar->GetRowCount(), 3);
    EXPECT_EQ(RowOf(mover), 1);
    EXPECT_EQ(RowOf(below), 2);
    EXPECT_EQ(DockBarHeight(), 72);

    // Up onto a row whose bar may not move: the rows change places instead.
    first.SetMoveLock(1);
    ::SetCursorPos(WindowRect(mover).CenterPoint().x, WindowRect(mover).CenterPoint().y - 24);
    EXPECT_FALSE(m_pDockBar->MoveBarBy(&mover, 0, -24));
    EXPECT_EQ(m_pDockBar->GetRowCount(), 3);
    EXPECT_EQ(RowOf(mover), 0);
    EXPECT_EQ(RowOf(first), 1);
    EXPECT_EQ(PlaceOf(mover).top, 0);
    EXPECT_EQ(PlaceOf(first).top, 24);

    // A small move stays in the row and slides the bar along it.
    const CRect rectBefore = PlaceOf(below);
    ::SetCursorPos(WindowRect(below).CenterPoint().x + 30, WindowRect(below).CenterPoint().y);
    EXPECT_FALSE(m_pDockBar->MoveBarBy(&below, 30, 2));
    EXPECT_EQ(RowOf(below), 2);
    EXPECT_EQ(PlaceOf(below), rectBefore + CPoint(30, 0));
}

TEST_F(DockBarRows, ABarDraggedByTheMouseOntoTheRowAboveJoinsIt)
{
    CZUVIDockManager::SetDockingMode(CZUVIControlBar::DragImmediate);
    const CSizedBar& top = Dock(CSize(120, 24));
    CSizedBar& dragged = Dock(CSize(100, 24));
    dragged.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    ASSERT_EQ(RowOf(dragged), 1);
    ASSERT_EQ(DockBarHeight(), 48);
    PumpFor(50);

    const CPoint ptFrom = WindowRect(dragged).CenterPoint();
    barstest::DragWithHand(ptFrom, ptFrom + CSize(250, -24));
    EXPECT_FALSE(dragged.IsDragging());
    EXPECT_EQ(m_pDockBar->GetRowCount(), 1);
    EXPECT_EQ(RowOf(dragged), 0);
    EXPECT_EQ(RowOf(top), 0);
    EXPECT_EQ(DockBarHeight(), 24);
    EXPECT_EQ(PlaceOf(dragged).top, 0);
    EXPECT_GE(PlaceOf(dragged).left, PlaceOf(top).right);
}
}  // namespace dock_bar_rows_test
