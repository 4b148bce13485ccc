// The group-by box and header drags with real mouse input: grouping by dropping a header item in
// the box, ungrouping by dragging its button back, moving columns along the header, and a press
// without a move counting as a click that sorts.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace group_by_box_test
{
using namespace gridtest;

class GroupByBox : public GridFixture
{
protected:
    void SetUp() override
    {
        CreateGrid(m_grid, 3);
        // The first column holds FR twice and DE once, so grouping by it turns three rows into two
        // groups.
        for (const auto& texts : std::vector<std::vector<CString>>{
                 {L"FR", L"Paris", L"Eve"}, {L"DE", L"Bonn", L"Max"}, {L"FR", L"Lyon", L"Ann"}})
            AddTextRow(m_grid, texts);
        m_grid.ShowGroupByBox(TRUE);
        // The layout runs after the box is shown, because the tests read the header rectangles and
        // the box height from it.
        m_grid.AdjustLayout();
        BringToFront(m_host.GetSafeHwnd());
        editstest::PumpFor(50);
    }

    CPoint ToScreen(CPoint point) const
    {
        m_grid.ClientToScreen(&point);
        return point;
    }
    // The argument is the column's index, which stays with the column when it moves. The rectangle
    // is read anew on each call, so a second drag starts from where the first one left the column.
    CPoint HeaderCentre(int nColumn) const
    {
        return ToScreen(m_grid.GetColumnsInfo().GetColumnRect(nColumn).CenterPoint());
    }
    CPoint BoxPoint() const { return ToScreen(CPoint(200, m_grid.GetGroupByBoxHeight() / 2 + 3)); }
    std::vector<int> Order() const
    {
        // The array lists column indices from left to right: {1, 2, 0} means that column 0 now
        // stands last.
        std::vector<int> order(size_t(m_grid.GetColumnCount(TRUE)));
        m_grid.GetColumnOrderArray(order.data(), int(order.size()));
        return order;
    }

    CZUVIGridCtrl m_grid;
};

TEST_F(GroupByBox, DroppingAHeaderItemInTheBoxGroupsAndDraggingTheButtonBackUngroups)
{
    const int nEmptyHeight = m_grid.GetGroupByBoxHeight();
    DragWithMouse(HeaderCentre(0), BoxPoint());
    ASSERT_EQ(m_grid.GetColumnsInfo().GetGroupColumns(), std::vector<int>{0});
    EXPECT_EQ(m_grid.GetGroupRows().size(), 2u);
    // With -1 for no dragged column and no window holding the capture, the drag has fully ended.
    EXPECT_EQ(m_grid.GetDraggedColumn(), -1);
    EXPECT_EQ(::GetCapture(), nullptr);

    CRect rectButton;
    // The client point (20, 12) lies inside the first button; the hit test returns that button's
    // level and fills in its rectangle, which is where the drag back starts.
    ASSERT_EQ(m_grid.HitTestGroupByBox(CPoint(20, 12), rectButton), 0);
    EXPECT_EQ(m_grid.GetGroupByBoxHeight(), nEmptyHeight);
    DragWithMouse(ToScreen(rectButton.CenterPoint()), HeaderCentre(2));
    EXPECT_TRUE(m_grid.GetColumnsInfo().GetGroupColumns().empty());
    EXPECT_TRUE(m_grid.GetGroupRows().empty());
}

TEST_F(GroupByBox, AButtonDroppedNextToItselfChangesNothing)
{
    ASSERT_TRUE(m_grid.InsertGroupColumn(0, 0));
    CRect rectButton;
    ASSERT_EQ(m_grid.HitTestGroupByBox(CPoint(20, 12), rectButton), 0);
    // The drop lands 30 pixels right of the button but still inside the box, which names the place
    // after it. With a single level that is the place it already has.
    DragWithMouse(ToScreen(rectButton.CenterPoint()), ToScreen(CPoint(rectButton.right + 30, rectButton.top + 4)));
    EXPECT_EQ(m_grid.GetColumnsInfo().GetGroupColumns(), std::vector<int>{0});
}

TEST_F(GroupByBox, HeaderDragsMoveColumns)
{
    // Onto the right-hand column: after it; back onto the left-hand one: before it.
    DragWithMouse(HeaderCentre(0), HeaderCentre(2));
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));
    // Column 0 is now the rightmost and column 1 the leftmost, so this drag runs from right to
    // left.
    DragWithMouse(HeaderCentre(0), HeaderCentre(1));
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(GroupByBox, APressWithoutMoveSortsAndNotifies)
{
    editstest::Click(HeaderCentre(1));
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnState(1), 1);
    EXPECT_EQ(m_host.Count(RUVO_GRID_COLUMN_CLICK), 1u);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(GroupByBox, PaintsThePromptAndTheElbowsBetweenButtons)
{
    // RDW_UPDATENOW paints before the call returns; without it the pixels could be read before the
    // box is drawn.
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The theme's box fill around the prompt's frame, the title fill inside it.
    EXPECT_PRED3(Near, editstest::ClientPixel(m_grid, CPoint(2, 2)), ZUVIGlobalData.buttonShadowColor, 8);
    // The tolerance is written out because Near, passed as a predicate, loses its default
    // argument.
    EXPECT_PRED3(Near, editstest::ClientPixel(m_grid, CPoint(6, 6)), ZUVIGlobalData.buttonFaceColor, 8);

    ASSERT_TRUE(m_grid.InsertGroupColumn(0, 0));
    ASSERT_TRUE(m_grid.InsertGroupColumn(1, 1));
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect rectFirst;
    ASSERT_EQ(m_grid.HitTestGroupByBox(CPoint(20, 12), rectFirst), 0);
    // The line leaves the first button near its right end, drops below it and turns right towards
    // the next button. Unscaled, with the button's right at 100 and bottom at 20, the corner is
    // (95, 24): (95, 21) is on the upright stroke, (100, 24) on the level one, and (92, 26)
    // outside the corner shows the box fill.
    const int x = rectFirst.right - ZUVIGlobalUtils.ScaleForDpi(5);
    const int y = rectFirst.bottom + ZUVIGlobalUtils.ScaleForDpi(4);
    const COLORREF clrLine = CZUVIVisualManager::GetCurrentManager()->GetGridGroupByBoxLineColor();
    EXPECT_PRED3(Near, editstest::ClientPixel(m_grid, CPoint(x, rectFirst.bottom + 1)), clrLine, 8);
    EXPECT_PRED3(Near, editstest::ClientPixel(m_grid, CPoint(x + ZUVIGlobalUtils.ScaleForDpi(5), y)), clrLine, 8);
    EXPECT_PRED3(Near, editstest::ClientPixel(m_grid, CPoint(x - 3, y + 2)), ZUVIGlobalData.buttonShadowColor, 8);
}

TEST_F(GroupByBox, MarkerPlacesFollowTheButtons)
{
    CPoint ptMarker;
    EXPECT_EQ(m_grid.GetGroupByBoxItemAt(200, 15, &ptMarker), 0);
    // A point at the far left edge names no place, and the marker pointer may be null.
    EXPECT_EQ(m_grid.GetGroupByBoxItemAt(2, 15, nullptr), -1);
    ASSERT_TRUE(m_grid.InsertGroupColumn(0, 0));
    ASSERT_TRUE(m_grid.InsertGroupColumn(1, 1));
    CRect rectFirst;
    ASSERT_EQ(m_grid.HitTestGroupByBox(CPoint(20, 12), rectFirst), 0);
    // Left of the first button's middle: level 0 at its left edge; far right: after the last one.
    EXPECT_EQ(m_grid.GetGroupByBoxItemAt(rectFirst.left + 2, rectFirst.top + 2, &ptMarker), 0);
    EXPECT_EQ(ptMarker, CPoint(rectFirst.left, rectFirst.CenterPoint().y));
    // The result is the level a dropped column would take, so 2 means behind the levels 0 and 1.
    EXPECT_EQ(m_grid.GetGroupByBoxItemAt(450, rectFirst.top + 2, &ptMarker), 2);
}
}  // namespace group_by_box_test
