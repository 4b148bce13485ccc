// Grid layout: the areas of the client rectangle, row heights, the rows' and cells' rectangles and
// the scroll ranges of the two bars, on real grid windows.

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

#include <functional>

namespace grid_layout_test
{
using namespace gridtest;

// Client size of the fixture's grid.
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 280;

// Expected distances go through the same scaling as the grid's own, so the checks do not depend on
// the DPI of the machine.
int Scaled(int nValue)
{
    return ZUVIGlobalUtils.ScaleForDpi(nValue);
}

// An item with a spin control beside its editor.
class CSpinItem : public CZUVIGridItem
{
public:
    // Adds to the flags the base class set. With this flag AdjustInPlaceEditRect splits the cell
    // between the editor and a spin rectangle.
    CSpinItem() { m_dwFlags |= kFlagSpin; }
};

class GridLayout : public GridFixture
{
protected:
    void SetUp() override { CreateGrid(m_grid, 3); }

    void AddRows(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            AddTextRow(m_grid, {L"a", L"b", L"c"});
    }

    // The bars are child controls found by their ids, hence SB_CTL and not the window's own bars.
    // GetScrollInfo needs cbSize and fMask filled in beforehand.
    SCROLLINFO BarInfo(UINT nId) const
    {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        ::GetScrollInfo(::GetDlgItem(m_grid.GetSafeHwnd(), int(nId)), SB_CTL, &info);
        return info;
    }

    // GetWindowRect answers in screen coordinates; they are turned into the grid's client
    // coordinates so that they compare with GetListRect and the other areas.
    CRect BarRect(UINT nId) const
    {
        CRect rect;
        ::GetWindowRect(::GetDlgItem(m_grid.GetSafeHwnd(), int(nId)), rect);
        m_grid.ScreenToClient(rect);
        return rect;
    }

    CLayoutGrid m_grid;
};
}  // namespace grid_layout_test

using namespace grid_layout_test;

// The parts stack from the top as group-by box, header, filter bar, top area and list, with the
// row header at the left. Each case switches some of them on and gives the rectangles that must
// result.
TEST_F(GridLayout, AreasFollowTheShownParts)
{
    const int B = m_grid.GetBaseRowHeight();
    // Rows have to be higher than their two margins, or the heights derived from them would make
    // no sense.
    ASSERT_GT(B, 2 * Scaled(2));
    EXPECT_EQ(m_grid.GetHeaderHeight(), B);
    EXPECT_EQ(m_grid.GetButtonWidth(), B);
    EXPECT_EQ(m_grid.GetRowHeight(), B);
    struct Case
    {
        // An empty rectangle in a case means that the part is off and takes no room.
        const char* name;
        BOOL bHeader;
        BOOL bRowHeader;
        BOOL bFilterBar;
        BOOL bGroupByBox;
        int nTopArea;
        CRect header;
        CRect rowHeader;
        CRect selectAll;
        CRect filterBar;
        CRect list;
    };
    // The header's rectangle is 4 pixels higher than GetHeaderHeight says, whatever the DPI.
    const int H = B + 4;
    // A group-by box without groups is one row and Scaled(16) high. With B = 20 at 96 DPI, H is 24
    // and G is 36: the header then runs from 36 to 60 and the list starts at 60.
    const int G = B + Scaled(16);
    const Case cases[] = {
        {"nothing", FALSE, FALSE, FALSE, FALSE, 0, {}, {}, {}, {}, {0, 0, kClientWidth, kClientHeight}},
        {"header",
         TRUE,
         FALSE,
         FALSE,
         FALSE,
         0,
         {0, 0, kClientWidth, H},
         {},
         {},
         {},
         {0, H, kClientWidth, kClientHeight}},
        {"row header",
         TRUE,
         TRUE,
         FALSE,
         FALSE,
         0,
         {50, 0, kClientWidth, H},
         {0, H, 50, kClientHeight},
         {0, 0, 50, H},
         {},
         {50, H, kClientWidth, kClientHeight}},
        {"filter bar",
         TRUE,
         FALSE,
         TRUE,
         FALSE,
         0,
         {0, 0, kClientWidth, H},
         {},
         {},
         {0, H, kClientWidth, H + B + Scaled(2)},
         {0, H + B + Scaled(2), kClientWidth, kClientHeight}},
        {"top area",
         TRUE,
         FALSE,
         FALSE,
         FALSE,
         7,
         {0, 0, kClientWidth, H},
         {},
         {},
         {},
         {0, H + 7, kClientWidth, kClientHeight}},
        {"group-by box without groups",
         TRUE,
         FALSE,
         FALSE,
         TRUE,
         0,
         {0, G, kClientWidth, G + H},
         {},
         {},
         {},
         {0, G + H, kClientWidth, kClientHeight}},
        {"group-by box alone", FALSE, FALSE, FALSE, TRUE, 0, {}, {}, {}, {}, {0, G, kClientWidth, kClientHeight}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case sets every switch, so nothing is left over from the case before it and the
        // order of the cases does not matter.
        m_grid.m_bHeader = c.bHeader;
        m_grid.m_bFilterBar = c.bFilterBar;
        m_grid.m_bGroupByBox = c.bGroupByBox;
        m_grid.m_nGridTopAreaHeight = c.nTopArea;
        m_grid.EnableRowHeader(c.bRowHeader, 8, 50);
        EXPECT_EQ(m_grid.GetHeaderRect(), c.header);
        EXPECT_EQ(m_grid.GetRowHeaderRect(), c.rowHeader);
        EXPECT_EQ(m_grid.GetSelectAllAreaRect(), c.selectAll);
        EXPECT_EQ(m_grid.GetFilterBarRect(), c.filterBar);
        EXPECT_EQ(m_grid.GetListRect(), c.list);
        CRect top;
        m_grid.GetTopAreaRect(top);
        // The top area ends where the list begins: with 7 it covers the 7 pixels above the list.
        // With 0 it keeps its full width and has no height.
        EXPECT_EQ(top, CRect(0, c.list.top - c.nTopArea, kClientWidth, c.list.top));
    }
}

TEST_F(GridLayout, ListKeepsOneRowAboveTheBottomArea)
{
    m_grid.m_nRowHeightConfigured = 20;
    m_grid.m_nGridBottomAreaHeight = 30;
    m_grid.AdjustLayout();
    // The list's top stays the same while the bottom area changes, so it is read once and the
    // later expectations are built on it.
    const int nTop = m_grid.GetListRect().top;
    // 280 less 30: the list ends at 250 and the bottom area fills the rest.
    EXPECT_EQ(m_grid.GetListRect().bottom, kClientHeight - 30);
    CRect bottom;
    m_grid.GetBottomAreaRect(bottom);
    EXPECT_EQ(bottom, CRect(0, kClientHeight - 30, kClientWidth, kClientHeight));

    // Too big a bottom area leaves one row to the list.
    m_grid.m_nGridBottomAreaHeight = 1000;
    m_grid.AdjustLayout();
    // One configured row of 20 is kept for the list. The bottom area starts below it and keeps its
    // full 1000 pixels, so it runs past the client rectangle.
    EXPECT_EQ(m_grid.GetListRect().bottom, nTop + 20);
    m_grid.GetBottomAreaRect(bottom);
    EXPECT_EQ(bottom, CRect(0, nTop + 20, kClientWidth, nTop + 20 + 1000));

    // Not even one row fits: the list ends at the client bottom and the bottom area is ignored.
    m_grid.SetWindowPos(nullptr, 0, 0, kClientWidth, nTop + 10, SWP_NOMOVE | SWP_NOZORDER);
    // Only 10 pixels are left for a row of 20. No AdjustLayout is called here: the change of the
    // window's size lays the grid out by itself.
    EXPECT_EQ(m_grid.GetListRect(), CRect(0, nTop, kClientWidth, nTop + 10));
}

TEST_F(GridLayout, RowHeaderWidthDefaults)
{
    struct Case
    {
        const char* name;
        DWORD dwFlags;
        int nWidth;
        int nExpectedWidth;
        DWORD dwExpectedFlags;
    };
    // A width above zero is taken as it stands. A negative one also clears the lowest flag bit, so
    // DWORD(-1) becomes DWORD(-2), while zero leaves the flags alone. At 96 DPI both defaults come
    // to 30: 24 + 2 * 3 and 30.
    const Case cases[] = {
        {"as given, not scaled", 8, 50, 50, 8},
        {"negative: a short number", DWORD(-1), -1, Scaled(24) + 2 * Scaled(3), DWORD(-2)},
        {"zero: the default", 1, 0, Scaled(30), 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_grid.EnableRowHeader(TRUE, c.dwFlags, c.nWidth);
        EXPECT_EQ(m_grid.GetRowHeaderWidth(), c.nExpectedWidth);
        EXPECT_EQ(m_grid.m_dwRowHeaderFlags, c.dwExpectedFlags);
        EXPECT_EQ(m_grid.GetRowHeaderRect().Width(), c.nExpectedWidth);
        // The list starts where the row header ends, so a wrong width would also shift the cells.
        EXPECT_EQ(m_grid.GetListRect().left, c.nExpectedWidth);
    }
    // The row header takes the expand column's place unless the grid is grouped.
    EXPECT_EQ(m_grid.GetExpandColumnWidth(), 0);
    // With FALSE the width of 50 has no effect: the rectangle is empty, the list starts at 0 and
    // the expand column is back, as wide as a row is high.
    m_grid.EnableRowHeader(FALSE, 8, 50);
    EXPECT_EQ(m_grid.GetExpandColumnWidth(), m_grid.GetBaseRowHeight());
    EXPECT_TRUE(m_grid.GetRowHeaderRect().IsRectEmpty());
    EXPECT_EQ(m_grid.GetListRect().left, 0);
}

TEST_F(GridLayout, RowsTakeTheirHeightsInDisplayOrder)
{
    // Set before rows are added. The group row gets a height of its own, and the multi-line row
    // can only grow with single-line rows switched off.
    m_grid.m_nRowHeightConfigured = 20;
    m_grid.m_nGroupRowHeightConfigured = 30;
    m_grid.m_bSingleLineRows = FALSE;
    AddRows(1);
    CZUVIGridRow* pGroup = m_grid.CreateGroupRow(L"Group");
    m_grid.AddRow(pGroup, FALSE);
    for (int i = 0; i < 2; ++i)
        pGroup->AddSubRow(m_grid.CreateRow(3), FALSE);
    CZUVIGridRow* pTall = m_grid.CreateMultiLineRow(3);
    m_grid.AddRow(pTall, FALSE);
    m_grid.AdjustLayout();

    const int nTop = m_grid.GetListRect().top;
    // The first of the three lines takes the full 20; each further one takes 20 without the two
    // margins. At 96 DPI that is 20 + 2 * (20 - 4) = 52.
    const int nTallHeight = 20 + 2 * (20 - 2 * Scaled(2));
    // Row 0 is plain, row 1 the group, rows 2 and 3 its children and row 4 the tall one. Heights
    // of 20, 30, 20 and 20 put the tops at 0, 20, 50, 70 and 90 below the list's top.
    const int tops[] = {nTop, nTop + 20, nTop + 50, nTop + 70, nTop + 90};
    for (int i = 0; i < 5; ++i)
    {
        CZUVIGridRow* pRow = m_grid.GetRow(i);
        ASSERT_NE(pRow, nullptr) << i;
        EXPECT_EQ(pRow->GetRowId(), i);
        EXPECT_EQ(pRow->GetRect().top, tops[i]) << i;
    }
    EXPECT_EQ(pGroup->GetRect().Height(), 30);
    EXPECT_EQ(pTall->GetRect().Height(), nTallHeight);
    // Rows that fit the list give a total of 0, not the sum of their heights.
    EXPECT_EQ(m_grid.GetVertScrollTotal(), 0);

    // Collapsed children keep their numbers and take no room.
    pGroup->Expand(FALSE);
    EXPECT_TRUE(m_grid.GetRow(2)->GetRect().IsRectEmpty());
    EXPECT_TRUE(m_grid.GetRow(3)->GetRect().IsRectEmpty());
    EXPECT_EQ(pTall->GetRowId(), 4);
    // Only the plain row's 20 and the group's 30 are left above it. Expand has moved the row
    // without a call to AdjustLayout.
    EXPECT_EQ(pTall->GetRect().top, nTop + 50);
}

TEST_F(GridLayout, CellsAndRowPartsSitInTheirColumns)
{
    AddRows(2);
    const int B = m_grid.GetBaseRowHeight();
    m_grid.AdjustLayout();
    CZUVIGridRow* pRow = m_grid.GetRow(1);
    ASSERT_NE(pRow, nullptr);
    const CRect row = pRow->GetRect();
    // A row is as wide as the expand column and its three columns of 100 together, and starts at
    // the left edge of the list.
    EXPECT_EQ(row, CRect(0, m_grid.GetListRect().top + B, B + 300, m_grid.GetListRect().top + 2 * B));
    // The first column also holds the expand column.
    EXPECT_EQ(pRow->GetItem(0)->GetRect(), CRect(1 + B, row.top, 100 + B, row.bottom));
    // Each cell leaves its column's first pixel free, for the grid line at its left. With B = 20
    // the cells span 21 to 120, 121 to 220 and 221 to 320.
    EXPECT_EQ(pRow->GetItem(1)->GetRect(), CRect(101 + B, row.top, 200 + B, row.bottom));
    EXPECT_EQ(pRow->GetItem(2)->GetRect(), CRect(201 + B, row.top, 300 + B, row.bottom));

    CRect part;
    // The indent of 2 moves the right edge of the indent area and both edges of the expand box.
    // The area also sits one pixel lower than the row.
    pRow->GetIndentRect(part, 2);
    EXPECT_EQ(part, CRect(0, row.top + 1, 2 + B, row.bottom + 1));
    pRow->GetExpandBoxRect(part, 2);
    EXPECT_EQ(part, CRect(2, row.top, 2 + B, row.bottom));
    // The name and the check box take no indent here, so they start right after the expand column;
    // the check box is as wide as a row is high.
    pRow->GetNameRect(part);
    EXPECT_EQ(part, CRect(B, row.top, row.right, row.bottom));
    pRow->GetCheckBoxRect(part);
    EXPECT_EQ(part, CRect(B, row.top, 2 * B, row.bottom));

    CZUVIGridItem* pItem = pRow->GetItem(1);
    const CRect cell = pItem->GetRect();
    // The button's rectangle is stored in the item and worked out by this call, so it has to be
    // called again after the grid becomes read-only, which leaves the rectangle empty.
    pItem->AdjustButtonRect();
    EXPECT_EQ(pItem->GetButtonRect(), CRect(cell.right - B + 3, cell.top + 1, cell.right, cell.bottom));
    m_grid.SetReadOnly(TRUE);
    pItem->AdjustButtonRect();
    EXPECT_TRUE(pItem->GetButtonRect().IsRectEmpty());
}

TEST_F(GridLayout, InPlaceEditorLinesUpWithTheText)
{
    AddRows(1);
    const int B = m_grid.GetBaseRowHeight();
    // The spin item goes in before the layout, so that its cell has a rectangle when its editor is
    // placed further down.
    m_grid.GetRow(0)->ReplaceItem(2, new CSpinItem, FALSE, FALSE);
    m_grid.AdjustLayout();
    // The editor is measured on a real edit control: its text sits in the middle of a taller row.
    EXPECT_EQ(m_grid.GetEditTopMargin(), 0);
    // A row of the base height leaves no margin. The 20 pixels added here are split evenly, so the
    // margin above the editor becomes 10.
    m_grid.m_nRowHeightConfigured = B + 20;
    m_grid.AdjustLayout();
    m_grid.AdjustRowHeight();
    EXPECT_EQ(m_grid.GetEditTopMargin(), 10);

    CZUVIGridItem* pPlain = m_grid.GetRow(0)->GetItem(1);
    const CRect cell = pPlain->GetRect();
    CRect edit;
    CRect spin;
    pPlain->AdjustInPlaceEditRect(edit, spin);
    EXPECT_TRUE(spin.IsRectEmpty());
    // The text lines up, not the edit window: the control's own margin is taken off the cell's
    // padding. With a padding of 3 and a margin of 1 the window starts 2 pixels in and its text 3.
    EXPECT_EQ(edit.left, cell.left + Scaled(3) - m_grid.GetEditLeftMargin());
    EXPECT_EQ(edit.right, cell.right + m_grid.GetEditRightMargin() - Scaled(3));
    EXPECT_EQ(edit.top, cell.top + Scaled(2) + m_grid.GetEditTopMargin());
    // The bottom edge takes no account of the top margin: a plain editor reaches down to the
    // cell's padding.
    EXPECT_EQ(edit.bottom, cell.bottom - Scaled(2));

    CZUVIGridItem* pSpin = m_grid.GetRow(0)->GetItem(2);
    const CRect spinCell = pSpin->GetRect();
    pSpin->AdjustInPlaceEditRect(edit, spin);
    // The spin control takes the right B pixels of the cell, and the editor ends exactly where it
    // begins.
    EXPECT_EQ(spin, CRect(spinCell.right - B, spinCell.top + 2, spinCell.right, spinCell.bottom - 1));
    EXPECT_EQ(edit.right, spin.left);

    // A colour item's editor keeps right of the square colour box and left of its button.
    auto* pColor = new CZUVIGridColorItem;
    m_grid.GetRow(0)->ReplaceItem(0, pColor, FALSE, TRUE);
    // The button has to be placed first, because the editor's right edge is taken from the
    // button's rectangle.
    pColor->AdjustButtonRect();
    const CRect colorCell = pColor->GetRect();
    pColor->AdjustInPlaceEditRect(edit, spin);
    // The colour box is a square as wide as the cell is high, so the cell's height is what the
    // editor moves right by.
    EXPECT_EQ(edit.left, colorCell.left + Scaled(3) + colorCell.Height() - m_grid.GetEditLeftMargin());
    EXPECT_EQ(edit.right, pColor->GetButtonRect().left - 1);
    EXPECT_EQ(edit.top, colorCell.top + Scaled(2) + m_grid.GetEditTopMargin());

    // A date-time control is as tall as the line of text.
    auto* pDate = new CZUVIGridDateTimeItem;
    m_grid.GetRow(0)->ReplaceItem(1, pDate, FALSE, TRUE);
    pDate->AdjustInPlaceEditRect(edit, spin);
    // Unlike a plain editor, it gives up the top margin at the bottom as well, which centres it in
    // the tall row.
    EXPECT_EQ(edit.bottom, pDate->GetRect().bottom - Scaled(2) - m_grid.GetEditTopMargin());
}

TEST_F(GridLayout, ScrollRangesOfAThousandRows)
{
    m_grid.m_nRowHeightConfigured = 20;
    AddRows(1000);
    m_grid.AdjustLayout();
    const int cxVert = ::GetSystemMetrics(SM_CXVSCROLL);
    const CRect list = m_grid.GetListRect();
    // The vertical bar takes its width from the list and from the header alike.
    EXPECT_EQ(list.right, kClientWidth - cxVert);
    EXPECT_EQ(m_grid.GetHeaderRect().right, kClientWidth - cxVert);
    EXPECT_EQ(m_grid.GetVertScrollTotal(), 20000);
    EXPECT_EQ(m_grid.GetVertScrollPage(), list.Height());
    const SCROLLINFO vert = BarInfo(CZUVIGridCtrl::kVertScrollId);
    EXPECT_EQ(vert.nMin, 0);
    // The bar's maximum is the total itself, not one less. By the Win32 rule its last position is
    // then nMax - nPage + 1, which is where the 1 in the last offset comes from.
    EXPECT_EQ(vert.nMax, 20000);
    EXPECT_EQ(int(vert.nPage), list.Height());
    EXPECT_EQ(vert.nPos, 0);
    // The bar runs the whole height of the client area, beside the header too.
    EXPECT_EQ(BarRect(CZUVIGridCtrl::kVertScrollId), CRect(list.right, 0, kClientWidth, kClientHeight));
    EXPECT_TRUE(BarRect(CZUVIGridCtrl::kHorzScrollId).IsRectEmpty());

    // An offset beyond the end is clamped, and the rows follow it.
    m_grid.m_nVertScrollOffset = 1000000;
    m_grid.AdjustLayout();
    // With a list 256 high, for example, the last offset is 20000 - 256 + 1 = 19745.
    const int nLast = 20000 - list.Height() + 1;
    EXPECT_EQ(m_grid.GetVertScrollOffset(), nLast);
    EXPECT_EQ(BarInfo(CZUVIGridCtrl::kVertScrollId).nPos, nLast);
    // At the last offset the last row ends one pixel above the bottom of the list, because of that
    // extra 1.
    EXPECT_EQ(m_grid.GetRow(999)->GetRect().bottom, list.top - nLast + 20000);

    // Columns wider than the list bring the horizontal bar, which takes its height from the page.
    const int B = m_grid.GetBaseRowHeight();
    // Three columns of 250 and the expand column come to B + 750, more than the width of 480 has
    // room for.
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        m_grid.SetColumnWidth(nColumn, 250);
    m_grid.AdjustLayout();
    const int cyHorz = ::GetSystemMetrics(SM_CYHSCROLL);
    const CRect listNarrow = m_grid.GetListRect();
    EXPECT_EQ(listNarrow.bottom, kClientHeight - cyHorz);
    EXPECT_EQ(m_grid.GetHorzScrollTotal(), B + 750);
    EXPECT_EQ(m_grid.GetHorzScrollPage(), kClientWidth - cxVert);
    // Each bar shortens the other direction's page: the list loses cyHorz in height, as it lost
    // cxVert in width before.
    EXPECT_EQ(m_grid.GetVertScrollPage(), list.Height() - cyHorz);
    EXPECT_EQ(BarRect(CZUVIGridCtrl::kHorzScrollId), CRect(0, kClientHeight - cyHorz, listNarrow.right, kClientHeight));
    // The vertical bar now ends above the horizontal one, which itself stops at the list's right
    // edge, so the corner belongs to neither.
    EXPECT_EQ(BarRect(CZUVIGridCtrl::kVertScrollId).Height(), kClientHeight - cyHorz);
    const SCROLLINFO horz = BarInfo(CZUVIGridCtrl::kHorzScrollId);
    EXPECT_EQ(horz.nMax, B + 750);
    EXPECT_EQ(int(horz.nPage), kClientWidth - cxVert);
}

TEST_F(GridLayout, TotalEqualToThePageDisablesTheBar)
{
    m_grid.m_nRowHeightConfigured = 20;
    // This first layout gives the list's top, from which the bottom area is worked out. With a top
    // of 24 it becomes 280 - 24 - 200 = 56.
    m_grid.AdjustLayout();
    // A list exactly ten rows high.
    m_grid.m_nGridBottomAreaHeight = kClientHeight - m_grid.GetListRect().top - 200;
    AddRows(10);
    m_grid.AdjustLayout();
    ASSERT_EQ(m_grid.GetListRect().Height(), 200);
    // Ten rows of 20 fill the 200 pixels exactly. That counts as fitting, so total, page and
    // offset are 0 and the bar has no rectangle.
    EXPECT_EQ(m_grid.GetVertScrollTotal(), 0);
    EXPECT_EQ(m_grid.GetVertScrollPage(), 0);
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 0);
    EXPECT_TRUE(BarRect(CZUVIGridCtrl::kVertScrollId).IsRectEmpty());
    EXPECT_EQ(BarInfo(CZUVIGridCtrl::kVertScrollId).nMax, 0);

    // A larger offset is clamped to one by the general rule.
    m_grid.m_nVertScrollOffset = 5;
    // The last offset is total - page + 1. With both at 0 that is 1, so the 5 becomes 1 and not 0.
    m_grid.AdjustScrollBars();
    EXPECT_EQ(m_grid.GetVertScrollOffset(), 1);
}

TEST_F(GridLayout, StretchedColumnsFillTheList)
{
    AddRows(1);
    m_grid.EnableColumnAutoSize(TRUE);
    const int B = m_grid.GetBaseRowHeight();
    // One row needs no vertical bar, so the columns share the client width without the expand
    // column.
    const int nRoom = kClientWidth - B;
    CZUVIGridColumnsInfo& columns = m_grid.GetColumnsInfo();
    // The total width includes the expand column, so it equals the client width, while the three
    // column widths alone sum to nRoom.
    EXPECT_EQ(columns.GetTotalWidth(), kClientWidth);
    EXPECT_EQ(columns.GetColumnWidth(0) + columns.GetColumnWidth(1) + columns.GetColumnWidth(2), nRoom);
    EXPECT_EQ(m_grid.GetHorzScrollTotal(), 0);
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(2)->GetRect().right, kClientWidth);

    // A column set wider keeps the width; the columns after it give up the room.
    EXPECT_TRUE(m_grid.SetColumnWidth(0, 250));
    m_grid.AdjustLayout();
    // With B = 20 the room is 460: the first column keeps its 250, and the other two share the
    // remaining 210.
    EXPECT_EQ(columns.GetColumnWidth(0), 250);
    EXPECT_EQ(columns.GetColumnWidth(0) + columns.GetColumnWidth(1) + columns.GetColumnWidth(2), nRoom);
    // Wider than the others' minimums allow: refused.
    EXPECT_FALSE(m_grid.SetColumnWidth(2, 2 * kClientWidth) && columns.GetColumnWidth(2) > nRoom);
}

TEST_F(GridLayout, DraggedBorderSetsTheColumnWidth)
{
    AddRows(1);
    m_grid.AdjustLayout();
    const int B = m_grid.GetBaseRowHeight();
    // The first column's left edge is the list's; its width leaves out the expand column.
    m_grid.m_nTrackColumn = 0;
    // The argument is the x position of the dragged border, not a width: B + 150 less the expand
    // column gives a width of 150.
    m_grid.UpdateColumnWidths(B + 150);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnWidth(0), 150);
    m_grid.m_nTrackColumn = 1;
    // Column 1 starts at B + 150, so a border 60 pixels further right makes it 60 wide.
    m_grid.UpdateColumnWidths(B + 150 + 60);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnWidth(1), 60);
    // The next column's cell has already moved, without an AdjustLayout; the extra 1 is the pixel
    // that each cell leaves free at its left.
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(2)->GetRect().left, B + 210 + 1);
    // Never narrower than a row is high.
    m_grid.UpdateColumnWidths(B + 150 + 2);
    // The border was put 2 pixels right of the column's start, and the width stops at B.
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnWidth(1), B);
    // A position left of the grid would give a negative width; it ends at the same minimum.
    m_grid.UpdateColumnWidths(-1);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnWidth(1), B);
}

namespace grid_layout_test
{
// A grid whose rows count how often the layout places them.
class CPlacementCountingGrid : public CLayoutGrid
{
public:
    using CZUVIGridCtrl::m_bColumnResizing;
    using CZUVIGridCtrl::ScrollVertTo;

    class CCountingRow : public CZUVIGridRow
    {
    public:
        // The counters belong to the grid and are held by reference, so all rows of a grid add to
        // the same two numbers.
        CCountingRow(int& nPlacements, int& nFlagChecks) : m_nPlacements(nPlacements), m_nFlagChecks(nFlagChecks) {}
        void SpareHookE(CRect&) override { ++m_nPlacements; }
        // Answering FALSE changes nothing for the grid; the number of calls tells how many rows a
        // mouse move has looked at.
        BOOL IsAnyItemFlagged() override
        {
            ++m_nFlagChecks;
            return FALSE;
        }

    private:
        int& m_nPlacements;
        int& m_nFlagChecks;
    };

    // Counts the shifts of its rectangle.
    class CCountingItem : public CZUVIGridItem
    {
    public:
        explicit CCountingItem(int& nShifts) : m_nShifts(nShifts) {}
        void SpareHookA(const CRect&) override { ++m_nShifts; }

    private:
        int& m_nShifts;
    };

    // Rows that the grid makes itself come through here, so the counters need no help from the
    // tests.
    CZUVIGridRow* AllocateRow() override { return new CCountingRow(m_nPlacements, m_nFlagChecks); }
    CZUVIGridItem* CreateItem(int, int) override { return new CCountingItem(m_nItemShifts); }

    // Nothing sets the counters back on its own: a test zeroes them right before the step it
    // measures.
    int m_nPlacements = 0;
    int m_nFlagChecks = 0;
    int m_nItemShifts = 0;
};

// The row height is set before the grid is created, so that positions can be worked out as
// multiples of 20.
class GridAppendLayout : public GridFixture
{
protected:
    static constexpr int kRowHeight = 20;

    void SetUp() override
    {
        m_grid.m_nRowHeightConfigured = kRowHeight;
        CreateGrid(m_grid, 3);
    }

    // With bRedraw the additions post one layout message, for HandlePostedLayout to take. Without
    // it the caller has to call AdjustLayout before it looks at positions.
    void AddRows(int nCount, BOOL bRedraw)
    {
        for (int i = 0; i < nCount; ++i)
            AddTextRow(m_grid, {L"a", L"b", L"c"}, bRedraw);
    }

    // Handles the layout message the additions posted, as the message loop would.
    void HandlePostedLayout()
    {
        // The posted message is taken out of the queue and must be a single one, however many rows
        // were added. It is then sent by hand, since the tests run no message loop here. A failed
        // ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(TakeLayoutMessages(m_grid), 1);
        m_grid.SendMessage(RUVO_GRID_ADJUST_LAYOUT);
    }

    // Takes nCount rows from nFirst on; they have to exist, as GetRow's answer is used unchecked.
    std::vector<CRect> RowRects(int nFirst, int nCount)
    {
        std::vector<CRect> rects;
        for (int i = nFirst; i < nFirst + nCount; ++i)
            rects.push_back(m_grid.GetRow(i)->GetRect());
        return rects;
    }

    // The grid's painting of its whole client area, pixel by pixel.
    std::vector<DWORD> Picture()
    {
        CRect rect;
        m_grid.GetClientRect(rect);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = rect.Width();
        // The negative height makes the bitmap top-down, so the first pixel is the top left one.
        info.bmiHeader.biHeight = -rect.Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        std::vector<DWORD> pixels;
        CDC dc;
        // An empty result means that the picture could not be made; the caller has to check for
        // it, as two empty pictures would compare equal.
        if (hBitmap == nullptr || !dc.CreateCompatibleDC(nullptr))
            return pixels;
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
        // Called directly, so the whole client area is drawn whether or not it needs repainting.
        // GDI may hold drawing calls back, so the flush must come before the bits are read through
        // the pointer.
        m_grid.OnDraw(&dc);
        ::GdiFlush();
        const auto* pFirst = static_cast<const DWORD*>(pBits);
        // At 32 bits a pixel the lines carry no padding, so width times height DWORDs are the
        // whole picture.
        pixels.assign(pFirst, pFirst + size_t(rect.Width()) * size_t(rect.Height()));
        ::SelectObject(dc.GetSafeHdc(), hOld);
        ::DeleteObject(hBitmap);
        return pixels;
    }

    // Read from the bar control and compared with the grid's own total, to show that both were
    // updated.
    int VertBarMax() const
    {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE;
        ::GetScrollInfo(::GetDlgItem(m_grid.GetSafeHwnd(), CZUVIGridCtrl::kVertScrollId), SB_CTL, &info);
        return info.nMax;
    }

    CPlacementCountingGrid m_grid;
};
}  // namespace grid_layout_test

// Rows appended below a laid-out list are placed on their own: the work follows the rows added,
// not the list's length, and the result is the one a full layout gives.
TEST_F(GridAppendLayout, AppendedRowsAloneArePlacedWhereAFullLayoutPutsThem)
{
    constexpr int kListRows = 2000;
    constexpr int kAdded = 25;
    // 500 * 20 + 7 = 10007 is an offset in the middle of a row, where a position rounded to whole
    // rows would show.
    const int offsets[] = {0, 500 * kRowHeight + 7};
    for (int nOffset : offsets)
    {
        SCOPED_TRACE(testing::Message() << "scrolled by " << nOffset);
        m_grid.RemoveAll();
        AddRows(kListRows, FALSE);
        m_grid.AdjustLayout();
        m_grid.ScrollVertTo(nOffset);
        ASSERT_EQ(m_grid.GetVertScrollOffset(), nOffset);

        // Zeroed after the first layout, so that the count covers the append alone.
        m_grid.m_nPlacements = 0;
        AddRows(kAdded, TRUE);
        HandlePostedLayout();
        // Exactly the 25 new rows, though the list holds 2025 by now.
        EXPECT_EQ(m_grid.m_nPlacements, kAdded);
        // 2025 rows of 20 make 40500, reached without going through the whole list.
        EXPECT_EQ(m_grid.GetVertScrollTotal(), (kListRows + kAdded) * kRowHeight);
        EXPECT_EQ(VertBarMax(), (kListRows + kAdded) * kRowHeight);
        EXPECT_EQ(m_grid.GetRow(kListRows)->GetRect().top, m_grid.GetRow(kListRows - 1)->GetRect().bottom);
        EXPECT_EQ(m_grid.GetRow(kListRows + kAdded - 1)->GetRowId(), kListRows + kAdded - 1);
        // Starts one row early, so the last old row is compared along with the 25 new ones.
        const std::vector<CRect> appended = RowRects(kListRows - 1, kAdded + 1);

        m_grid.m_nPlacements = 0;
        m_grid.AdjustLayout();
        // The full layout is the reference: it places all 2025 rows and must end with the same
        // rectangles, total and offset.
        EXPECT_EQ(m_grid.m_nPlacements, kListRows + kAdded);
        EXPECT_EQ(RowRects(kListRows - 1, kAdded + 1), appended);
        EXPECT_EQ(m_grid.GetVertScrollTotal(), (kListRows + kAdded) * kRowHeight);
        EXPECT_EQ(m_grid.GetVertScrollOffset(), nOffset);
    }
}

// Whatever moves rows other than an append below them takes the whole list's layout.
TEST_F(GridAppendLayout, OtherChangesLayOutTheWholeList)
{
    constexpr int kListRows = 300;
    struct Case
    {
        const char* name;
        int nRowsBefore;
        // Runs after the list is laid out and before the two rows are appended; an empty one
        // leaves the list as it is.
        std::function<void(CPlacementCountingGrid&)> change;
    };
    const Case cases[] = {
        {"a list that fits without the bar", 3, [](CPlacementCountingGrid&) {}},
        {"a row removed first", kListRows, [](CPlacementCountingGrid& grid) { grid.RemoveRow(kListRows - 1, FALSE); }},
        // Last: the sort stays on.
        {"a sorted list", kListRows, [](CPlacementCountingGrid& grid) { grid.Sort(0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_grid.RemoveAll();
        AddRows(c.nRowsBefore, FALSE);
        m_grid.AdjustLayout();
        c.change(m_grid);
        // Counted after the change, which may have removed a row: 299 in that case, not 300.
        const int nRows = m_grid.GetRowCount();
        m_grid.m_nPlacements = 0;
        AddRows(2, TRUE);
        HandlePostedLayout();
        // A lower bound is enough: it shows that the old rows were placed too, and a row may be
        // placed more than once.
        EXPECT_GE(m_grid.m_nPlacements, nRows + 2);
        EXPECT_EQ(m_grid.GetRow(nRows + 1)->GetRowId(), nRows + 1);
        EXPECT_EQ(m_grid.GetRow(nRows + 1)->GetRect().top, m_grid.GetRow(nRows)->GetRect().bottom);
    }
}

// Expanding or collapsing a group places its own rows and moves the shown rows below it; the rows
// land where a full layout puts them, and the range follows. A collapse that would leave the
// offset past the end lays the list out whole.
TEST_F(GridAppendLayout, AnExpandedOrCollapsedGroupMovesItsRowsAndTheShownRowsBelow)
{
    // The 1200 rows go round the groups by i % 8, so each of g0 to g7 gets 150.
    constexpr int kGroups = 8;
    constexpr int kPerGroup = 150;
    for (int i = 0; i < kGroups * kPerGroup; ++i)
    {
        CString strGroup;
        strGroup.Format(L"g%d", i % kGroups);
        AddTextRow(m_grid, {L"a", strGroup, L"c"});
    }
    ASSERT_TRUE(m_grid.InsertGroupColumn(0, 1));
    m_grid.AdjustLayout();
    const std::vector<CZUVIGridRow*> groups = m_grid.GetGroupRows();
    ASSERT_EQ(groups.size(), size_t(kGroups));
    // Group 1 alone stays expanded. The offset of 65 set below then starts the view inside its
    // rows, with a row partly cut off.
    for (CZUVIGridRow* pGroup : groups)
        pGroup->Expand(pGroup == groups[1]);
    m_grid.ScrollVertTo(3 * kRowHeight + 5);

    // Rows are noted with their ids, so a row with the right rectangle but the wrong number is
    // found too. Indexes without a row are left out.
    const auto placed = [this]
    {
        std::vector<std::pair<int, CRect>> rects;
        for (int i = 0; i < m_grid.GetRowCount(TRUE); ++i)
        {
            if (CZUVIGridRow* pRow = m_grid.GetRow(i))
                rects.emplace_back(pRow->GetRowId(), pRow->GetRect());
        }
        return rects;
    };
    struct Step
    {
        const char* name;
        int nGroup;
        BOOL bExpand;
        BOOL bScrolledToEnd;
        // Rows placed at most; -1 when the whole list may be.
        int nMaxPlacements;
    };
    // Each step starts from what the steps before it left, so their order matters: the last one
    // collapses the group that the third expanded. 150 + 8 allows the group's own rows and the
    // group rows, far below the whole list.
    const Step steps[] = {
        {"a group below the view expands", 3, TRUE, FALSE, kPerGroup + kGroups},
        {"a group above it collapses", 1, FALSE, FALSE, kPerGroup + kGroups},
        {"the last group expands", 7, TRUE, FALSE, kPerGroup},
        // Fewer shown rows above than below: those below move by the change as they are looked at.
        {"the first group expands", 0, TRUE, FALSE, kPerGroup + 1},
        {"a collapse at the end moves the offset", 7, FALSE, TRUE, -1},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // At the end of the list, losing 150 rows of 20 takes 3000 pixels off the total, so the
        // old offset lies past the new end.
        if (step.bScrolledToEnd)
            m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
        m_grid.m_nPlacements = 0;
        groups[size_t(step.nGroup)]->Expand(step.bExpand);
        if (step.nMaxPlacements >= 0)
        {
            EXPECT_LE(m_grid.m_nPlacements, step.nMaxPlacements);
        }
        // Taken before AdjustLayout, which would otherwise put right the very positions under
        // test.
        const std::vector<std::pair<int, CRect>> afterExpand = placed();
        const int nTotal = m_grid.GetVertScrollTotal();
        const int nOffset = m_grid.GetVertScrollOffset();
        EXPECT_EQ(VertBarMax(), nTotal);

        // The full layout must change nothing: rows, total and offset are the same as after the
        // expand or collapse alone.
        m_grid.AdjustLayout();
        EXPECT_EQ(placed(), afterExpand);
        EXPECT_EQ(m_grid.GetVertScrollTotal(), nTotal);
        EXPECT_EQ(m_grid.GetVertScrollOffset(), nOffset);
    }
}

// The descendants of a row may have descendants of their own, some of them collapsed: an expand
// or a collapse at any level places the shown rows where a full layout puts them, and lays out no
// more than the row's own tree and the rows above it.
TEST_F(GridAppendLayout, NestedDescendantsMoveWithoutAWholeLayout)
{
    constexpr int kRowsAbove = 2;
    constexpr int kRowsBelow = 30;
    AddRows(kRowsAbove, FALSE);
    CZUVIGridRow* pTop = m_grid.CreateGroupRow(L"top");
    m_grid.AddRow(pTop, FALSE);
    // Adds an inner group row and its leaves under a parent and returns it, so that a further
    // level can be hung below it.
    const auto addInner = [this](CZUVIGridRow* pParent, int nLeaves)
    {
        CZUVIGridRow* pInner = m_grid.CreateGroupRow(L"inner");
        EXPECT_TRUE(pParent->AddSubRow(pInner, FALSE));
        for (int i = 0; i < nLeaves; ++i)
            EXPECT_TRUE(pInner->AddSubRow(m_grid.CreateRow(3), FALSE));
        return pInner;
    };
    // The top row holds pFirst, a leaf, pLast and a leaf. pFirst holds two leaves, pNested with
    // its three, and one more leaf; pLast holds two.
    CZUVIGridRow* pFirst = addInner(pTop, 2);
    CZUVIGridRow* pNested = addInner(pFirst, 3);
    ASSERT_TRUE(pFirst->AddSubRow(m_grid.CreateRow(3), FALSE));
    ASSERT_TRUE(pTop->AddSubRow(m_grid.CreateRow(3), FALSE));
    CZUVIGridRow* pLast = addInner(pTop, 2);
    ASSERT_TRUE(pTop->AddSubRow(m_grid.CreateRow(3), FALSE));
    AddRows(kRowsBelow, FALSE);
    m_grid.AdjustLayout();
    m_grid.ScrollVertTo(kRowHeight + 5);
    // TRUE counts the descendants at all levels: 8 with pFirst, 3 with pLast and 2 leaves make 13,
    // so the tree has 14 rows.
    const int nTreeRows = 1 + pTop->GetSubRowCount(TRUE);

    const auto placed = [this]
    {
        std::vector<std::pair<int, CRect>> rects;
        for (int i = 0; i < m_grid.GetRowCount(TRUE); ++i)
            rects.emplace_back(m_grid.GetRow(i)->GetRowId(), m_grid.GetRow(i)->GetRect());
        return rects;
    };
    struct Step
    {
        const char* name;
        CZUVIGridRow* pRow;
        BOOL bExpand;
    };
    // The order matters: when the top row expands again, pLast and pNested are still collapsed,
    // and their children must stay without room.
    const Step steps[] = {
        {"the last inner row collapses", pLast, FALSE},
        {"a row inside an inner row collapses", pNested, FALSE},
        {"the top row collapses", pTop, FALSE},
        {"the top row expands over collapsed rows of its own", pTop, TRUE},
        {"a row inside an inner row expands", pNested, TRUE},
        {"the first inner row collapses over an expanded one", pFirst, FALSE},
        {"the first inner row expands again", pFirst, TRUE},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        m_grid.m_nPlacements = 0;
        step.pRow->Expand(step.bExpand);
        // At most 2 + 14 = 16 placements; the 30 rows below the tree must be moved without being
        // placed.
        EXPECT_LE(m_grid.m_nPlacements, kRowsAbove + nTreeRows);
        const std::vector<std::pair<int, CRect>> afterExpand = placed();
        const int nTotal = m_grid.GetVertScrollTotal();
        EXPECT_EQ(VertBarMax(), nTotal);

        m_grid.m_nPlacements = 0;
        m_grid.AdjustLayout();
        // The full layout exceeds that bound, which shows that the bound does tell the two apart.
        EXPECT_GT(m_grid.m_nPlacements, kRowsAbove + nTreeRows);
        EXPECT_EQ(placed(), afterExpand);
        EXPECT_EQ(m_grid.GetVertScrollTotal(), nTotal);
    }
}

// A new window size or one step of a live column resize moves the rows with the list and gives
// them the columns' new widths as they are looked at; no row is placed again, and every row and
// cell ends, and is painted, where a whole layout puts it. A change still waiting for its layout takes a whole one.
TEST_F(GridAppendLayout, ANewSizeOrColumnWidthPlacesNoRowAgain)
{
    constexpr int kListRows = 2000;
    const CSize sizeGrid(480, 280);
    // Only the size changes; the layout that follows comes from the window's own handling of it.
    const auto resize = [this](int cx, int cy)
    { m_grid.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE); };
    // Sets one width for the three columns, the number of frozen columns and the horizontal
    // offset. With 100, 0 and 0 it also undoes what an earlier case set.
    const auto sideways = [this](int nWidth, int nFrozen, int nOffset)
    {
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            m_grid.SetColumnWidth(nColumn, nWidth);
        m_grid.GetColumnsInfo().SetFrozenColumnCount(nFrozen);
        m_grid.m_nHorzScrollOffset = nOffset;
        m_grid.AdjustLayout();
    };
    struct Case
    {
        const char* name;
        BOOL bAutoSize;
        // Prepares the list and is not counted; the change after it is the step whose placements
        // are measured.
        std::function<void()> arrange;
        std::function<void()> change;
        BOOL bPlacesRows;
    };
    const Case cases[] = {
        {"a smaller window scrolled into the list", TRUE, [&] { m_grid.ScrollVertTo(500 * kRowHeight + 7); },
         [&] { resize(400, 200); }, FALSE},
        {"a taller window at the end of the list", TRUE, [&] { m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM); },
         [&] { resize(sizeGrid.cx, sizeGrid.cy + 90); }, FALSE},
        {"a narrower window scrolled sideways past a frozen column", FALSE, [&] { sideways(300, 1, 150); },
         [&] { resize(350, sizeGrid.cy); }, FALSE},
        {"a live column step", FALSE, [&] { m_grid.ScrollVertTo(40 * kRowHeight); },
         [&]
         {
             // Puts the border 40 pixels right of the cell's left edge, so the column of 100 is
             // asked to become about 40 wide.
             m_grid.m_nTrackColumn = 1;
             m_grid.UpdateColumnWidths(m_grid.GetRow(0)->GetItem(1)->GetRect().left + 40);
         },
         FALSE},
        {"a column resize of an auto-sizing grid", TRUE, [&] { m_grid.ScrollVertTo(40 * kRowHeight); },
         [&]
         {
             // Held from the press on, as a drag of the border holds it.
             const CRect rectHeader = m_grid.GetColumnsInfo().GetColumnRect(1);
             // A point in the header, 40 pixels right of the column's border. Move and release use
             // the same one, so the drop ends where the drag was.
             const LPARAM lDrop = MAKELPARAM(rectHeader.right + 40, rectHeader.CenterPoint().y);
             m_grid.m_nTrackColumn = 1;
             m_grid.m_bColumnResizing = TRUE;
             m_grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, lDrop);
             m_grid.SendMessage(WM_LBUTTONUP, 0, lDrop);
             // The release must have ended the drag; otherwise later mouse messages would go on
             // resizing.
             EXPECT_FALSE(m_grid.m_bColumnResizing);
         },
         FALSE},
        {"rows added with their layout on its way", TRUE, [&] { AddRows(3, TRUE); }, [&] { resize(400, 200); }, TRUE},
        // Last: the sort stays on.
        {"a sorted list", TRUE, [&] { m_grid.Sort(0); }, [&] { resize(300, 150); }, FALSE},
    };
    const auto placed = [this]
    {
        std::vector<CRect> rects;
        for (int i = 0; i < m_grid.GetRowCount(); ++i)
        {
            CZUVIGridRow* pRow = m_grid.GetRow(i);
            rects.push_back(pRow->GetRect());
            // Cells are compared in one row of 97, which is 21 of the 2000 rows; the rows' own
            // rectangles are all compared.
            for (int nColumn = 0; i % 97 == 0 && nColumn < pRow->GetItemCount(); ++nColumn)
                rects.push_back(pRow->GetItem(nColumn)->GetRect());
        }
        return rects;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_grid.RemoveAll();
        // The size, the auto-sizing, the widths and the offset are put back first, so that a case
        // does not depend on the one before.
        resize(sizeGrid.cx, sizeGrid.cy);
        m_grid.EnableColumnAutoSize(c.bAutoSize);
        sideways(100, 0, 0);
        AddRows(kListRows, FALSE);
        m_grid.AdjustLayout();
        c.arrange();
        // Counted after arrange, which adds three rows in one case: 2003 there.
        const int nRows = m_grid.GetRowCount();

        m_grid.m_nPlacements = 0;
        c.change();
        // Checked before any message is handled, so the placements are those of the change alone:
        // none, or one for each row when a layout was still waiting.
        EXPECT_EQ(m_grid.m_nPlacements, c.bPlacesRows ? nRows : 0);
        // The message posted by the added rows is still in the queue, even though the resize has
        // laid the list out; it is handled before the result is recorded.
        if (c.bPlacesRows)
            HandlePostedLayout();
        // Painted before anything else looks at the rows.
        const std::vector<DWORD> shownAfterChange = Picture();
        ASSERT_FALSE(shownAfterChange.empty());
        const std::vector<CRect> afterChange = placed();
        const int nTotal = m_grid.GetVertScrollTotal();
        const int nOffset = m_grid.GetVertScrollOffset();
        EXPECT_EQ(VertBarMax(), nTotal);

        m_grid.m_nPlacements = 0;
        m_grid.AdjustLayout();
        // Shows that the counter works and what the change has saved: the full layout places each
        // row once.
        EXPECT_EQ(m_grid.m_nPlacements, nRows);
        EXPECT_EQ(placed(), afterChange);
        // Compared as a plain truth value, so that a difference does not fill the output with
        // pixel values.
        EXPECT_TRUE(Picture() == shownAfterChange);
        EXPECT_EQ(m_grid.GetVertScrollTotal(), nTotal);
        EXPECT_EQ(m_grid.GetVertScrollOffset(), nOffset);
    }
}

namespace grid_layout_test
{
// Shared by the filter below and the test's data, so that the filter's shown rows and the \"head\"
// group are the same 40 rows.
constexpr int kShownHead = 40;

BOOL HideAllButTheHead(CZUVIGridRow* pRow, LPARAM)
{
    // TRUE hides the row: ids 0 to 39 stay shown and those from 40 on are hidden.
    return pRow->GetRowId() >= kShownHead;
}
}  // namespace grid_layout_test

// A scroll step shifts only the shown rows beside the view, and a mouse move over the grid looks
// only at the shown rows in view, however long the hidden run that follows them; the hidden rows
// land where a whole layout puts them once looked at.
TEST_F(GridAppendLayout, AScrollStepAndAMouseMoveSkipTheHiddenRowsAtOnce)
{
    constexpr int kListRows = 2000;
    struct Case
    {
        const char* name;
        std::function<void()> hide;
    };
    const Case cases[] = {
        {"a filter whose matches end early",
         [this]
         {
             m_grid.EnableFilter(TRUE);
             m_grid.SetUserFilter(&HideAllButTheHead);
         }},
        {"a collapsed last group",
         [this]
         {
             // Column 1 holds \"head\" for the first 40 rows and \"tail\" for the other 1960,
             // hence two groups; the second one is collapsed.
             ASSERT_TRUE(m_grid.InsertGroupColumn(0, 1));
             m_grid.AdjustLayout();
             ASSERT_EQ(m_grid.GetGroupRows().size(), 2u);
             m_grid.GetGroupRows()[1]->Expand(FALSE);
         }},
    };
    const auto placed = [this]
    {
        std::vector<CRect> rects;
        for (int i = 0; i < m_grid.GetRowCount(TRUE); ++i)
        {
            CZUVIGridRow* pRow = m_grid.GetRow(i);
            // With grouping on, an index may have no row to show for it, so it is skipped.
            if (pRow == nullptr)
                continue;
            rects.push_back(pRow->GetRect());
            for (int nColumn = 0; i % 37 == 0 && nColumn < pRow->GetItemCount(); ++nColumn)
                rects.push_back(pRow->GetItem(nColumn)->GetRect());
        }
        return rects;
    };
    // Hot tracking is switched on so that a plain mouse move has a reason to look for the item
    // under it.
    m_grid.EnableHotTrackItems(TRUE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_grid.RemoveAll();
        for (int i = 0; i < kListRows; ++i)
            AddTextRow(m_grid, {L"a", i < kShownHead ? L"head" : L"tail", L"c"});
        // The whole list is laid out while nothing is hidden yet; the loop that follows then reads
        // a cell of each row to bring its cells into place.
        m_grid.AdjustLayout();
        // Every cell placed, so that a hidden row's shift would show.
        for (int i = 0; i < kListRows; ++i)
            ASSERT_FALSE(m_grid.GetRow(i)->GetItem(0)->GetRect().IsRectEmpty());
        c.hide();
        m_grid.AdjustLayout();
        // At the end of the shown rows the hidden run lies right behind the view, where a walk
        // that did not stop would go through it.
        m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
        const CRect rectList = m_grid.GetListRect();
        // Two more than the whole rows that fit, for those cut off at the top and at the bottom: a
        // list 240 high gives 12 + 2 = 14.
        const int nRowsInView = rectList.Height() / kRowHeight + 2;
        ASSERT_GT(m_grid.GetVertScrollOffset(), 0);

        m_grid.m_nItemShifts = 0;
        m_grid.SendMessage(WM_VSCROLL, SB_LINEUP);
        // Both bands, the one in view before and the one after.
        EXPECT_LE(m_grid.m_nItemShifts, 2 * 3 * nRowsInView);
        // Without this a step that moved nothing would pass the bound. For 14 rows in view the
        // bound is 2 * 3 * 14 = 84 shifts, against 6000 cells in the list.
        EXPECT_GT(m_grid.m_nItemShifts, 0);

        m_grid.m_nFlagChecks = 0;
        // The middle of the list lies over a shown row, as the 40 rows are higher than the view.
        const CPoint ptMiddle = rectList.CenterPoint();
        m_grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptMiddle.x, ptMiddle.y));
        EXPECT_LE(m_grid.m_nFlagChecks, nRowsInView);
        EXPECT_GT(m_grid.m_nFlagChecks, 0);

        // Reading the rectangles brings the hidden rows up to date, so it comes after both counts
        // have been checked.
        const std::vector<CRect> afterStep = placed();
        const int nOffset = m_grid.GetVertScrollOffset();
        m_grid.AdjustLayout();
        EXPECT_EQ(placed(), afterStep);
        EXPECT_EQ(m_grid.GetVertScrollOffset(), nOffset);
        // Takes the filter off for the next case, whose hidden rows must come from the collapsed
        // group alone.
        m_grid.SetUserFilter(nullptr);
        m_grid.EnableFilter(FALSE);
    }
}
