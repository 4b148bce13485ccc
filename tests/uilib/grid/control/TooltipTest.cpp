// The grid's tooltips: the in-place tip over a cut-off cell with real pointer moves, the custom cell
// tips and the rebuilding of the tooltip control.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"

namespace grid_tooltip_test
{
using namespace gridtest;

// Drives a real 3x3 grid and reads the state of its tip windows. The grid subclass makes the tip
// members public and answers every custom tip request with one settable string, whatever the cell.
// The fixture puts one overlong text in cell (1, 1). The tests then either move the real pointer
// over cells and look at the in-place tip, or send the grid an update message or a tooltip
// notification directly and check the control or the text that comes back.
class CTipGrid : public CSelectionGrid
{
public:
    using CZUVIGridCtrl::m_bCustomToolTips;
    using CZUVIGridCtrl::m_pInplaceToolTip;
    using CZUVIGridCtrl::m_pToolTip;

    void OnGetCellToolTip(const CZUVIGridItemPos&, CString& strText, CString&) override { strText = m_strCustomTip; }
    CString m_strCustomTip;
};

class GridTooltip : public SelectionFixtureOf<CTipGrid>
{
protected:
    void SetUp() override
    {
        Fill(3, 3);
        m_grid.GetRow(1)->GetItem(1)->SetValue(COleVariant(L"A text far too long to fit in its column"), FALSE);
        FocusGrid();
    }

    BOOL TipShown() const { return m_grid.m_pInplaceToolTip->IsWindowVisible(); }

    // The pointer over a cell, then resting there.
    void HoverCell(int nRow, int nColumn)
    {
        // The stop two pixels to the right makes the second move a real one even when the pointer
        // already rests on the cell's point.
        editstest::MoveMouse(CellPoint(nRow, nColumn) + CSize(2, 0));
        editstest::MoveMouse(CellPoint(nRow, nColumn));
        editstest::PumpFor(100);
    }
};

TEST_F(GridTooltip, ACutOffTextShowsInFullOverItsCellAndAFittingOneShowsNothing)
{
    HoverCell(1, 1);
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(m_grid.m_pInplaceToolTip->GetText(), CString(L"A text far too long to fit in its column"));
    CRect rectTip;
    m_grid.m_pInplaceToolTip->GetWindowRect(rectTip);
    CRect rectCell = m_grid.GetRow(1)->GetItem(1)->GetRect();
    m_grid.ClientToScreen(rectCell);
    EXPECT_EQ(rectTip.left, rectCell.left);
    EXPECT_EQ(rectTip.top, rectCell.top);
    EXPECT_GT(rectTip.Width(), rectCell.Width());

    // This cell shares the column, and so the width, of the cut-off one; only the text differs.
    HoverCell(0, 1);
    EXPECT_FALSE(TipShown());
    // A press hides the tip.
    HoverCell(1, 1);
    ASSERT_TRUE(TipShown());
    editstest::Click(CellPoint(2, 2));
    EXPECT_FALSE(TipShown());
}

TEST_F(GridTooltip, AnEmptyCustomTipLeavesTheInPlaceTipAndATextTakesItsPlace)
{
    m_grid.m_bCustomToolTips = TRUE;
    HoverCell(1, 1);
    EXPECT_TRUE(TipShown());
    m_grid.m_strCustomTip = L"custom";
    // Going to another cell first makes the return to (1, 1) a new entry, made after the custom
    // text was set.
    HoverCell(0, 0);
    HoverCell(1, 1);
    EXPECT_FALSE(TipShown());
}

TEST_F(GridTooltip, OnlyTheGridsTooltipKindRebuildsTheControl)
{
    const HWND hBefore = m_grid.m_pToolTip != nullptr ? m_grid.m_pToolTip->GetSafeHwnd() : nullptr;
    ASSERT_NE(hBefore, nullptr);
    // The window handle tells a kept control from a rebuilt one: 0x1 must leave it alone, 0x2000
    // must replace it.
    m_grid.SendMessage(RUVO_UPDATETOOLTIPS, 0x1);
    EXPECT_EQ(m_grid.m_pToolTip->GetSafeHwnd(), hBefore);
    m_grid.SendMessage(RUVO_UPDATETOOLTIPS, 0x2000);
    ASSERT_NE(m_grid.m_pToolTip, nullptr);
    EXPECT_TRUE(::IsWindow(m_grid.m_pToolTip->GetSafeHwnd()));
    EXPECT_FALSE(::IsWindow(hBefore));
    EXPECT_EQ(m_grid.m_pToolTip->GetToolCount(), 1);
}
}  // namespace grid_tooltip_test

namespace grid_tooltip_test
{
TEST_F(GridTooltip, TheCellToolAsksTheOwnerForTheCellUnderThePointer)
{
    m_grid.m_bCustomToolTips = TRUE;
    // The flag has to be set before the rebuild, which then gives two tools instead of the one
    // found with custom tips off.
    m_grid.SendMessage(RUVO_UPDATETOOLTIPS, 0x2000);
    ASSERT_NE(m_grid.m_pToolTip, nullptr);
    EXPECT_EQ(m_grid.m_pToolTip->GetToolCount(), 2);
    m_grid.m_strCustomTip = L"custom";
    const CPoint pt = CellPoint(2, 1);
    ::SetCursorPos(pt.x, pt.y);
    editstest::PumpFor(40);

    // Plays the tooltip control's part. The zeroed record keeps a null text unless the grid fills
    // it in, and null is returned as an empty string.
    const auto ask = [&](UINT_PTR idTool)
    {
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = m_grid.m_pToolTip->GetSafeHwnd();
        info.hdr.idFrom = idTool;
        info.hdr.code = TTN_GETDISPINFOW;
        m_grid.SendMessage(WM_NOTIFY, idTool, reinterpret_cast<LPARAM>(&info));
        return CString(info.lpszText != nullptr ? info.lpszText : L"");
    };
    EXPECT_EQ(ask(2), CString(L"custom"));
    // The header tool and notifications of other tooltips get no cell text.
    EXPECT_EQ(ask(1), CString());
    // Same tool id and code as the request answered above; only the sending window differs, so
    // that alone must make the grid ignore it.
    NMTTDISPINFOW foreign{};
    foreign.hdr.hwndFrom = m_host.GetSafeHwnd();
    foreign.hdr.idFrom = 2;
    foreign.hdr.code = TTN_GETDISPINFOW;
    m_grid.SendMessage(WM_NOTIFY, 2, reinterpret_cast<LPARAM>(&foreign));
    EXPECT_EQ(foreign.lpszText, nullptr);
}
}  // namespace grid_tooltip_test
