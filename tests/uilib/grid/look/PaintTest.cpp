// The grid's painting, read back as pixels: cells of every kind, alternate rows, the selected and
// current cells, grid lines, the empty-list text, the header with its sort mark, row numbers, what
// a paint leaves in the device context and the GDI, and that a paint visits only the visible rows.

#include "resources/uilib/uilib_res.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

#include <map>

namespace grid_paint_test
{
using namespace gridtest;

// These colours are chosen so that the counters below can tell them apart. kRed has red 220 above
// its other channels and counts as reddish; kOdd has only 240 - 220 = 20 and does not, so red text
// can be counted on such a background.
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);
constexpr COLORREF kEven = RGB(200, 240, 200);
constexpr COLORREF kOdd = RGB(240, 220, 180);
constexpr COLORREF kSelection = RGB(40, 60, 160);
constexpr COLORREF kHeader = RGB(230, 230, 250);

// A white 24-bit canvas the size of the grid's client area, painted by the grid's OnDraw.
class Canvas
{
public:
    explicit Canvas(CZUVIGridCtrl& grid)
    {
        // The size is taken once, from the grid's client area as it is now. The window must
        // already exist, and a canvas made before a resize keeps the old size.
        grid.GetClientRect(m_rect);
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, m_rect.Width(), m_rect.Height());
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(m_rect, RGB(255, 255, 255));
    }
    // Needed before the members go: m_bitmap is destroyed ahead of m_dc and could not be deleted
    // while selected.
    ~Canvas() { m_dc.SelectObject(m_pOld); }
    CDC& Dc() { return m_dc; }
    COLORREF Pixel(CPoint point) { return m_dc.GetPixel(point); }

    // Right and bottom are exclusive, as usual for a CRect. Outside the bitmap GetPixel gives
    // CLR_INVALID, whose channels all read 255: such a pixel is not dark, but a matcher for "not
    // white" would count it because its full value differs from RGB(255, 255, 255).
    int Count(const CRect& rect, const std::function<bool(COLORREF)>& match)
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += match(m_dc.GetPixel(x, y));
        return n;
    }
    int CountColor(const CRect& rect, COLORREF clr)
    {
        return Count(rect, [clr](COLORREF c) { return c == clr; });
    }
    // Pixels much darker than the background: text, marks, frames.
    int CountDark(const CRect& rect)
    {
        // The three channels are summed, so strong colours count too: kRed and kBlue both add up
        // to 220 and are dark, while a light grey of 200 per channel adds up to 600 and is not.
        return Count(rect, [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 300; });
    }
    // Pixels with red well above green and blue: red text, even when smoothed.
    int CountReddish(const CRect& rect)
    {
        // Half-covered red over white is about (238, 128, 128), a lead of 110, and still counts.
        // Greys and black have a lead of 0. The byte values are widened to int, so a negative
        // difference simply fails the test.
        return Count(rect, [](COLORREF c) { return GetRValue(c) - std::max(GetGValue(c), GetBValue(c)) >= 60; });
    }

private:
    CRect m_rect;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

// Both canvases should cover the rectangle: where neither does, the pixels compare equal, and
// where only one does, they count as different.
int CountDifferent(Canvas& first, Canvas& second, const CRect& rect)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            n += first.Pixel(CPoint(x, y)) != second.Pixel(CPoint(x, y));
    return n;
}

// An item the test can mark selected, as the selection would.
class MarkableItem : public CZUVIGridItem
{
public:
    explicit MarkableItem(const CString& strText) : CZUVIGridItem(COleVariant(strText)) {}
    // Only the item's own flag is set. The grid's selection knows nothing of it, so a test can
    // check the drawing of a selected item without moving the current cell.
    void MarkSelected() { m_bSelected = TRUE; }
};

// An item that counts its paintings.
class CountingItem : public CZUVIGridItem
{
public:
    explicit CountingItem(const CString& strText) : CZUVIGridItem(COleVariant(strText)) {}
    void OnDrawValue(CDC* pDC, CRect rect) override
    {
        // The call is recorded first and then passed on, so a counted item still looks like an
        // ordinary one. rectDrawn keeps only the latest rectangle.
        ++nDrawn;
        rectDrawn = rect;
        CZUVIGridItem::OnDrawValue(pDC, rect);
    }
    int nDrawn = 0;
    CRect rectDrawn;
};

// An item that tells whether it keeps a label.
class LabelProbeItem : public CZUVIGridItem
{
public:
    explicit LabelProbeItem(const COleVariant& value) : CZUVIGridItem(value) {}
    BOOL KeepsLabel() const { return m_pLabel != nullptr; }
};

// A grid that counts the rows a paint visits.
class CountingGrid : public CZUVIGridCtrl
{
public:
    BOOL OnDrawItems(CDC* pDC, CZUVIGridRow* pRow) override
    {
        // The counter also arms the recording of the first row: setting nRowsVisited to 0 before a
        // paint is enough to have nFirstRowVisited written anew by the first row of that paint.
        if (nRowsVisited++ == 0)
            nFirstRowVisited = pRow->GetRowId();
        return CZUVIGridCtrl::OnDrawItems(pDC, pRow);
    }
    // Scrolls the list as the scroll bar would.
    void ScrollTo(int nOffset)
    {
        // The offset is in pixels, so a row is reached by multiplying its index by the row height.
        // Setting the field moves nothing by itself; AdjustLayout then places the rows for it.
        m_nVertScrollOffset = nOffset;
        AdjustLayout();
    }
    // The state each column header was last drawn in.
    void DrawHeaderPart(CDC* pDC, const CZUVIGridHeaderPart& part) override
    {
        // Parts of other kinds and those with a negative column number are left out, so the map is
        // keyed by real columns. A column drawn more than once keeps its last state.
        if (part.nKind == CZUVIGridHeaderPart::ColumnHeader && part.nColumn >= 0)
            headerStates[part.nColumn] = part.nState;
        CZUVIGridCtrl::DrawHeaderPart(pDC, part);
    }
    int nRowsVisited = 0;
    int nFirstRowVisited = -1;
    std::map<int, int> headerStates;
};

class GridPaintTest : public GridFixture
{
protected:
    // OnDraw is called directly, without a WM_PAINT. The result therefore does not depend on
    // whether the window is visible, covered or has an update region.
    void Paint(Canvas& canvas, CZUVIGridCtrl& grid) { grid.OnDraw(&canvas.Dc()); }

    // A theme with plain colours the pixels can be checked against.
    static CZUVIGridColors PlainTheme()
    {
        // Red text and blue lines on white let text be found by its red lead and lines by their
        // exact colour. Entries not set here keep their defaults, and tests add the one they are
        // about.
        CZUVIGridColors theme;
        theme.m_clrBackground = RGB(255, 255, 255);
        theme.m_clrText = kRed;
        theme.m_clrHorzLine = kBlue;
        theme.m_clrVertLine = kBlue;
        return theme;
    }

    CountingGrid m_grid;
};
}  // namespace grid_paint_test

using namespace grid_paint_test;

TEST_F(GridPaintTest, ItemsOfEveryKindAreDrawn)
{
    CreateGrid(m_grid, 4);
    m_grid.SetColorTheme(PlainTheme());
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"WWWWWW"});
    auto* pCheck = new CZUVIGridCheckItem(TRUE);
    auto* pUnchecked = new CZUVIGridCheckItem(FALSE);
    auto* pColor = new CZUVIGridColorItem;
    pColor->m_colorAutomatic = RGB(0, 160, 0);
    // If the row refused an item, the checks below would look at an object that is not in the
    // grid, so each replacement is asserted. The raw pointers stay in use afterwards, and the test
    // does not delete them.
    ASSERT_TRUE(pRow->ReplaceItem(1, pCheck));
    ASSERT_TRUE(pRow->ReplaceItem(2, pUnchecked));
    ASSERT_TRUE(pRow->ReplaceItem(3, pColor));
    m_grid.AdjustLayout();

    Canvas canvas(m_grid);
    Paint(canvas, m_grid);
    EXPECT_GT(canvas.CountReddish(pRow->GetItem(0)->GetRect()), 10) << "text";

    // The colour box shows the automatic colour while the colour is automatic.
    const CRect rectColor = pColor->GetRect();
    // Half the cell's height in from the left is the middle of a square box at the left edge: in a
    // cell 20 pixels high, 10 pixels in.
    const CPoint ptBox(rectColor.left + rectColor.Height() / 2, rectColor.CenterPoint().y);
    EXPECT_EQ(canvas.Pixel(ptBox), RGB(0, 160, 0));

    // A checked box carries a mark the unchecked one lacks.
    CRect rectChecked = pCheck->GetRect();
    CRect rectUnchecked = pUnchecked->GetRect();
    // Trimming two pixels keeps the cell's blue grid lines out of the counts, where they would
    // pass for dark pixels.
    rectChecked.DeflateRect(2, 2);
    rectUnchecked.DeflateRect(2, 2);
    EXPECT_GT(canvas.Count(rectUnchecked, [](COLORREF c) { return c != RGB(255, 255, 255); }), 8) << "the box's frame";
    // The frame is dark in both boxes, so the mark shows only as a surplus over the unchecked one.
    EXPECT_GT(canvas.CountDark(rectChecked), canvas.CountDark(rectUnchecked) + 3);
}

TEST_F(GridPaintTest, AlternateRowsTakeTheEvenAndOddEntries)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    // Without a plain background the rows have nothing to show but the even and odd entries, or
    // the system window colour once alternate rows are off.
    theme.m_clrBackground = kNoColor;
    theme.m_EvenColors.m_clrBackground = kEven;
    theme.m_OddColors.m_clrBackground = kOdd;
    m_grid.SetColorTheme(theme);
    std::vector<CZUVIGridRow*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(AddTextRow(m_grid, {L""}));
    m_grid.AdjustLayout();

    struct Case
    {
        BOOL bAlternate;
        COLORREF clrRows[3];
    };
    const COLORREF clrPlain = ZUVIGlobalData.windowColor;
    const Case cases[] = {{TRUE, {kEven, kOdd, kEven}}, {FALSE, {clrPlain, clrPlain, clrPlain}}};
    // The entries stay in the theme for both cases and only the switch changes, so the second case
    // shows that they are ignored while it is off.
    for (const Case& c : cases)
    {
        m_grid.EnableAlternateRows(c.bAlternate);
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        for (size_t i = 0; i < rows.size(); ++i)
        {
            // The centre of an empty cell is away from both grid lines and text, so one exact
            // pixel is enough.
            const CPoint point = rows[i]->GetItem(1)->GetRect().CenterPoint();
            EXPECT_EQ(canvas.Pixel(point), c.clrRows[i]) << "row " << i << " alternate " << c.bAlternate;
        }
    }
}

TEST_F(GridPaintTest, SelectedItemsTakeTheSelectionEntry)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    theme.m_SelColors.m_clrBackground = kSelection;
    theme.m_SelColors.m_clrText = RGB(255, 255, 255);
    m_grid.SetColorTheme(theme);
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"", L""});
    auto* pItem = new MarkableItem(L"");
    ASSERT_TRUE(pRow->ReplaceItem(1, pItem));
    // Only the second item is marked. Its neighbour must keep the white background, which shows
    // that the selection colour is chosen for each item and not for the whole row.
    pItem->MarkSelected();
    m_grid.AdjustLayout();

    Canvas canvas(m_grid);
    Paint(canvas, m_grid);
    EXPECT_EQ(canvas.Pixel(pItem->GetRect().CenterPoint()), kSelection);
    EXPECT_EQ(canvas.Pixel(pRow->GetItem(0)->GetRect().CenterPoint()), RGB(255, 255, 255));
}

TEST_F(GridPaintTest, GridLinesFollowTheOptions)
{
    CreateGrid(m_grid, 2);
    m_grid.SetColorTheme(PlainTheme());
    for (int i = 0; i < 3; ++i)
        AddTextRow(m_grid, {L""});
    m_grid.AdjustLayout();
    // Counting within the list keeps the header's own lines and edges out of the result.
    const CRect rectList = m_grid.GetListRect();

    struct Case
    {
        BOOL bLines;
        BOOL bItemBorders;
        bool bDrawn;
    };
    // Whether lines are drawn at all hangs on the first option alone; the item borders neither
    // bring lines back nor take the last of them away.
    const Case cases[] = {{TRUE, TRUE, true}, {TRUE, FALSE, true}, {FALSE, TRUE, false}, {FALSE, FALSE, false}};
    for (const Case& c : cases)
    {
        m_grid.EnableGridLines(c.bLines);
        m_grid.EnableGridItemBorders(c.bItemBorders);
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        EXPECT_EQ(canvas.CountColor(rectList, kBlue) > 20, c.bDrawn)
            << "lines " << c.bLines << " item borders " << c.bItemBorders;
    }
}

TEST_F(GridPaintTest, EmptyListShowsItsText)
{
    CreateGrid(m_grid, 2);
    m_grid.SetColorTheme(PlainTheme());
    m_grid.AdjustLayout();
    const CRect rectList = m_grid.GetListRect();
    for (const CString& strText : {CString(L"Nothing to show"), CString()})
    {
        // The same grid gets both texts in turn, so the second paint also shows that a new text
        // replaces the previous one.
        m_grid.SetEmptyListText(strText);
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        EXPECT_EQ(canvas.CountReddish(rectList) > 10, !strText.IsEmpty()) << CStringA(strText).GetString();
    }
}

TEST_F(GridPaintTest, HeaderShowsCaptionsAndTheSortMark)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    m_grid.SetColorTheme(theme);
    m_grid.AdjustLayout();
    const CRect rectHeader = m_grid.GetHeaderRect();
    ASSERT_FALSE(rectHeader.IsRectEmpty());
    // The right part of the first column, where the sort mark goes.
    const int nFirstRight = rectHeader.left + m_grid.GetGroupIndent() + m_grid.GetExpandColumnWidth() + 100;
    // A square as wide as the header is high, ending at the column's right edge: with a header of
    // 20 pixels it covers the last 20 pixels of the column.
    const CRect rectMark(nFirstRight - rectHeader.Height(), rectHeader.top, nFirstRight, rectHeader.bottom);

    Canvas unsorted(m_grid);
    Paint(unsorted, m_grid);
    EXPECT_GT(unsorted.CountDark(CRect(rectHeader.left, rectHeader.top, rectHeader.left + 60, rectHeader.bottom)), 10)
        << "caption";

    // Sorting is set directly in the column data, and the two paints are then compared in two
    // places: the mark's square must differ, while everything left of it, less two pixels for
    // smoothing, must be identical. The caption therefore neither moves nor gets shortened.
    m_grid.GetColumnsInfo().SetSortColumn(0, TRUE);
    Canvas sorted(m_grid);
    Paint(sorted, m_grid);
    EXPECT_GT(CountDifferent(sorted, unsorted, rectMark), 3) << "the sort mark";
    EXPECT_EQ(
        CountDifferent(sorted, unsorted, CRect(rectHeader.left, rectHeader.top, rectMark.left - 2, rectHeader.bottom)),
        0);

    // With the theme's header entry the header takes its colours and not the theme object's.
    theme.m_HeaderColors.m_clrBackground = kHeader;
    m_grid.SetColorTheme(theme);
    Canvas entry(m_grid);
    Paint(entry, m_grid);
    // Two pixels below the top edge lies above the caption's letters, so the sample meets the
    // background only.
    EXPECT_EQ(entry.Pixel(CPoint(rectHeader.left + 50, rectHeader.top + 2)), kHeader);
    // Its edges too: the theme object draws no border over the entry's.
    EXPECT_EQ(entry.Pixel(CPoint(rectHeader.left + 50, rectHeader.bottom - 1)), kHeader);
    EXPECT_EQ(entry.Pixel(CPoint(nFirstRight - 1, rectHeader.bottom - 3)), kHeader);
}

TEST_F(GridPaintTest, RowHeaderShowsLineNumbers)
{
    CreateGrid(m_grid, 1);
    CZUVIGridColors theme = PlainTheme();
    // The line numbers take the header entry's text colour. Making it red lets the digits be told
    // from the header's background and edges.
    theme.m_HeaderColors.m_clrText = kRed;
    m_grid.SetColorTheme(theme);
    m_grid.EnableRowHeader(TRUE, DWORD(-1), 50);
    std::vector<CZUVIGridRow*> rows;
    for (int i = 0; i < 2; ++i)
        rows.push_back(AddTextRow(m_grid, {L""}));
    m_grid.AdjustLayout();
    const CRect rectRowHeader = m_grid.GetRowHeaderRect();
    ASSERT_FALSE(rectRowHeader.IsRectEmpty());

    for (BOOL bNumbers : {TRUE, FALSE})
    {
        m_grid.EnableLineNumbers(bNumbers);
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        const CRect rectRow = rows[1]->GetRect();
        // The cell has no rectangle of its own to ask for here; it is the crossing of the row
        // header's width with the row's height.
        const CRect rectCell(rectRowHeader.left, rectRow.top, rectRowHeader.right, rectRow.bottom);
        // The BOOL is compared with FALSE to get a real bool, since the count's side of the
        // comparison is one.
        EXPECT_EQ(canvas.CountReddish(rectCell) > 3, bNumbers != FALSE) << "numbers " << bNumbers;
    }
}

TEST_F(GridPaintTest, PaintRestoresTheDcAndLeavesNoGdiObjects)
{
    CreateGrid(m_grid, 3);
    CZUVIGridColors theme = PlainTheme();
    theme.m_SelColors.m_clrBackground = kSelection;
    theme.m_EvenColors.m_clrBackground = kEven;
    m_grid.SetColorTheme(theme);
    m_grid.EnableRowHeader(TRUE, DWORD(-1), 50);
    m_grid.EnableLineNumbers(TRUE);
    // The row mixes text, a check box and a colour box under a sorted header with row numbers, so
    // one paint passes through many of the places that select pens, brushes and fonts.
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"a", L"b", L"c"});
    pRow->ReplaceItem(1, new CZUVIGridCheckItem(TRUE));
    pRow->ReplaceItem(2, new CZUVIGridColorItem);
    m_grid.GetColumnsInfo().SetSortColumn(0, FALSE);
    m_grid.AdjustLayout();

    Canvas canvas(m_grid);
    {
        // The check gets a scope of its own because it compares at its destruction. That has to
        // happen right after the paint, before the canvas puts its old bitmap back.
        DcStateCheckAtEnd check(canvas.Dc().GetSafeHdc());
        Paint(canvas, m_grid);
    }
    // The paint above has already created whatever the grid makes once and keeps, so this second
    // paint is the one measured: objects it leaves are then truly left by each paint.
    EXPECT_LE(GdiObjectsLeftBehind([&] { Paint(canvas, m_grid); }), 0);
}

TEST_F(GridPaintTest, PaintVisitsOnlyTheVisibleRows)
{
    CreateGrid(m_grid, 1);
    for (int i = 0; i < 5000; ++i)
        AddTextRow(m_grid, {L"row"});
    m_grid.AdjustLayout();
    // The two extra rows allow for partly visible ones at the top and bottom. A list of 200 pixels
    // with rows of 20 gives 10 + 2 = 12, and a paint may then visit at most 13 of the 5000 rows.
    // The max guards against dividing by a row height of 0.
    const int nPageRows = m_grid.GetListRect().Height() / std::max(1, m_grid.GetRowHeight()) + 2;
    ASSERT_GT(nPageRows, 2);

    m_grid.nRowsVisited = 0;
    Canvas top(m_grid);
    Paint(top, m_grid);
    EXPECT_GT(m_grid.nRowsVisited, 0);
    EXPECT_LE(m_grid.nRowsVisited, nPageRows + 1);

    // Scrolled far down, the paint starts at the first visible row, not at row 0.
    m_grid.ScrollTo(3000 * m_grid.GetRowHeight());
    ASSERT_EQ(m_grid.GetVertScrollOffset(), 3000 * m_grid.GetRowHeight());
    m_grid.nRowsVisited = 0;
    Canvas middle(m_grid);
    Paint(middle, m_grid);
    EXPECT_EQ(m_grid.nFirstRowVisited, 3000);
    EXPECT_LE(m_grid.nRowsVisited, nPageRows + 1);
}

TEST_F(GridPaintTest, PaintedItemsKeepNoLabelAndShowTheirCurrentValue)
{
    CreateGrid(m_grid, 3);
    m_grid.SetColorTheme(PlainTheme());
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"", L"", L""});
    // Text, a number and a date each take their own way to a label, so a label stored for only one
    // of these types would be noticed too.
    const COleVariant values[] = {COleVariant(L"WWWW"), COleVariant(long(1234), VT_I4),
                                  COleVariant(COleDateTime(2024, 3, 4, 9, 30, 0))};
    std::vector<LabelProbeItem*> items;
    for (int nColumn = 0; nColumn < 3; ++nColumn)
    {
        items.push_back(new LabelProbeItem(values[nColumn]));
        ASSERT_TRUE(pRow->ReplaceItem(nColumn, items.back()));
    }
    m_grid.AdjustLayout();

    Canvas before(m_grid);
    Paint(before, m_grid);
    for (LabelProbeItem* pItem : items)
    {
        EXPECT_GT(before.CountReddish(pItem->GetRect()), 0) << "column " << pItem->GetColumnId();
        EXPECT_FALSE(pItem->KeepsLabel()) << "column " << pItem->GetColumnId();
        // GetLabel has to give the freshly formatted text without storing it, which is why the
        // probe is repeated after the call: reading must not bring back the stored label that
        // painting avoids.
        EXPECT_EQ(pItem->GetLabel(), pItem->FormatItem());
        EXPECT_FALSE(pItem->KeepsLabel()) << "column " << pItem->GetColumnId();
    }

    // A changed value is what the next paint shows.
    items[0]->SetValue(COleVariant(L"i"), FALSE);
    Canvas after(m_grid);
    Paint(after, m_grid);
    // The letter i has far less ink than four W, so less red in the same cell shows the new text
    // without depending on the exact glyphs.
    EXPECT_LT(after.CountReddish(items[0]->GetRect()), before.CountReddish(items[0]->GetRect()));
    EXPECT_EQ(items[0]->GetLabel(), CString(L"i"));
    EXPECT_FALSE(items[0]->KeepsLabel());
}

TEST_F(GridPaintTest, WindowPaintsThroughTheScreen)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    theme.m_clrBackground = RGB(250, 250, 200);
    m_grid.SetColorTheme(theme);
    m_grid.AdjustLayout();
    // RDW_UPDATENOW has the paint handled before the call returns. The short pump then gives
    // queued messages and the screen time to settle before the pixel is read.
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(30);
    const CRect rectList = m_grid.GetListRect();
    EXPECT_EQ(editstest::ClientPixel(m_grid, CPoint(rectList.left + 10, rectList.bottom - 5)), RGB(250, 250, 200));
}

// Window paints share one kept buffer: after the grid shrinks and grows again, a repaint in new
// colours reaches every corner of the list, the part that grew included.
TEST_F(GridPaintTest, ARepaintAfterAResizeDrawsTheWholeWindowAfresh)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    // The theme is captured by reference and changed in place. Each call sets the colour first,
    // then the size, and then forces the paint, so what is on the screen belongs to both new
    // values.
    const auto repaintIn = [&](COLORREF background, const CRect& rect)
    {
        theme.m_clrBackground = background;
        m_grid.SetColorTheme(theme);
        m_grid.MoveWindow(rect);
        m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpFor(30);
    };
    // Three different colours identify leftovers: a corner still showing the first one would come
    // from the first large paint, and one showing the second from the small paint.
    repaintIn(RGB(250, 250, 200), CRect(10, 10, 490, 290));
    repaintIn(RGB(200, 250, 250), CRect(10, 10, 250, 150));
    repaintIn(RGB(250, 200, 250), CRect(10, 10, 490, 290));
    const CRect rectList = m_grid.GetListRect();
    // The small window was 240 by 140 pixels, the large one is 480 by 280. The points near the
    // right and bottom edges therefore lie in the part that was regained by growing.
    for (const CPoint point :
         {CPoint(rectList.left + 10, rectList.bottom - 5), CPoint(rectList.right - 5, rectList.bottom - 5),
          CPoint(rectList.right - 5, rectList.top + 100)})
        EXPECT_EQ(editstest::ClientPixel(m_grid, point), RGB(250, 200, 250)) << point.x << "," << point.y;
}

TEST_F(GridPaintTest, ColourScaleRunsFromLowThroughMiddleToHigh)
{
    CreateGrid(m_grid, 1);
    CZUVIGridItem* pItem = AddTextRow(m_grid, {L""})->GetItem(0);
    struct Case
    {
        int nValue;
        COLORREF clrExpected;
    };
    // The scale has its low colour at 0, its middle at 50 and its high one at 100. A value of 120
    // gets the same colour as 100, so values above the range are held at its end.
    const Case cases[] = {
        {0, RGB(250, 149, 150)}, {50, RGB(255, 235, 132)}, {100, RGB(99, 190, 123)}, {120, RGB(99, 190, 123)}};
    for (const Case& c : cases)
    {
        // The three values are for the state icon, the colour scale and the data bar, in this
        // order; -1 means that the item has none. With all three at -1 there is no colour and the
        // call returns FALSE.
        pItem->SetVisualValues(-1, c.nValue, -1);
        COLORREF clr = kNoColor;
        ASSERT_TRUE(pItem->GetColorScaleColor(clr, FALSE));
        EXPECT_TRUE(Near(clr, c.clrExpected, 2)) << c.nValue << ": " << std::hex << clr;
    }
    pItem->SetVisualValues(-1, -1, -1);
    COLORREF clr = kNoColor;
    EXPECT_FALSE(pItem->GetColorScaleColor(clr, FALSE));
}

TEST_F(GridPaintTest, DataBarsFromOneToAHundred)
{
    CreateGrid(m_grid, 1);
    CZUVIGridItem* pItem = AddTextRow(m_grid, {L""})->GetItem(0);
    m_grid.AdjustLayout();
    const CRect rect(0, 0, 101, 20);
    struct Case
    {
        int nValue;
        int nBarRight;
    };
    // The bar starts one pixel in; a value of 0 still shows a pixel, above 100 nothing.
    const Case cases[] = {{0, 2}, {50, 50}, {100, 100}, {101, 0}};
    for (const Case& c : cases)
    {
        pItem->SetVisualValues(-1, -1, c.nValue);
        Canvas canvas(m_grid);
        // The bar is drawn straight into a rectangle of the test's choosing, so its width does not
        // depend on the column's width or on the rest of the cell.
        pItem->OnDrawDataBar(&canvas.Dc(), rect);
        // Ends as one past the last coloured pixel on the line, which makes it comparable with an
        // exclusive right edge. It stays 0 if the whole line is white, as for 101.
        int nRight = 0;
        for (int x = 0; x < rect.right; ++x)
            nRight = canvas.Pixel(CPoint(x, 10)) != RGB(255, 255, 255) ? x + 1 : nRight;
        EXPECT_NEAR(nRight, c.nBarRight, 1) << c.nValue;
    }
}

TEST_F(GridPaintTest, CellTextIsCutToItsRoom)
{
    CreateGrid(m_grid, 1);
    Canvas canvas(m_grid);
    CDC& dc = canvas.Dc();
    // Declared after the canvas and so destroyed before it: the font is put back while the DC
    // still exists. The line height below is measured with the same font that the texts are drawn
    // in.
    CZUVIObjectSelector font(dc, &ZUVIGlobalData.regularFont);
    const int nLine = dc.GetTextExtent(L"Wg").cy;

    // Too wide for its cell, a right-aligned text starts at the left edge.
    const CRect rectNarrow(10, 10, 60, 10 + nLine);
    // The result tells whether the text had to be cut: TRUE for the sixteen letters in 50 pixels,
    // FALSE for the single W that fits into 190.
    EXPECT_TRUE(m_grid.DoDrawItemText(&dc, L"WWWWWWWWWWWWWWWW", rectNarrow,
                                      DT_RIGHT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX));
    // Ink in the first six pixels shows the beginning of the text is kept. Aligned to the right,
    // it would otherwise lose its start.
    EXPECT_GT(canvas.CountDark(CRect(10, 10, 16, 10 + nLine)), 0);
    EXPECT_FALSE(m_grid.DoDrawItemText(&dc, L"W", CRect(10, 40, 200, 40 + nLine), DT_RIGHT | DT_SINGLELINE));
    EXPECT_EQ(canvas.CountDark(CRect(10, 40, 150, 40 + nLine)), 0) << "a short text keeps its alignment";

    // Four lines in two lines' room keep the first two only.
    const CRect rectTwoLines(10, 80, 300, 80 + 2 * nLine);
    EXPECT_TRUE(m_grid.DoDrawItemText(&dc, L"one\ntwo\nthree\nfour", rectTwoLines, DT_LEFT | DT_END_ELLIPSIS));
    EXPECT_GT(canvas.CountDark(CRect(10, 80, 300, 80 + nLine)), 0);
    EXPECT_GT(canvas.CountDark(CRect(10, 80 + nLine, 300, 80 + 2 * nLine)), 0);
    // The room of the third and fourth lines must stay empty, so nothing may run on below the
    // rectangle.
    EXPECT_EQ(canvas.CountDark(CRect(10, 80 + 2 * nLine, 300, 80 + 4 * nLine)), 0);
}

TEST_F(GridPaintTest, BorderTakesTheThemesBorderColour)
{
    ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 600, 400)));
    // The grid is created by hand because it needs WS_BORDER, so it also has to be made known to
    // the fixture here.
    m_pGrid = &m_grid;
    m_grid.InsertColumn(0, L"A", 100);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 200), &m_host, kGridId));
    CZUVIGridColors theme;
    theme.m_clrBorder = RGB(0, 150, 0);
    m_grid.SetColorTheme(theme);
    // A wParam of 1 asks for the whole non-client area to be painted, not just an update region.
    m_grid.SendMessage(WM_NCPAINT, 1);
    PumpFor(20);
    // These are window coordinates, so 0 and 1 are the two outermost pixel columns on the left,
    // and both must carry the border's colour.
    for (int i : {0, 1})
        EXPECT_EQ(editstest::WindowPixel(m_grid, i, 50), RGB(0, 150, 0)) << i;
}

TEST_F(GridPaintTest, MergedBlockIsDrawnOnceOverItsCells)
{
    CreateGrid(m_grid, 3);
    std::vector<CountingItem*> items;
    std::vector<CZUVIGridRow*> rows;
    for (int nRow = 0; nRow < 2; ++nRow)
    {
        rows.push_back(AddTextRow(m_grid, {L"", L"", L""}));
        for (int nColumn = 0; nColumn < 3; ++nColumn)
        {
            items.push_back(new CountingItem(nRow == 0 && nColumn == 0 ? L"Block" : L""));
            ASSERT_TRUE(rows.back()->ReplaceItem(nColumn, items.back()));
        }
    }
    m_grid.AdjustLayout();
    // The range goes from column 0, row 0 to column 2, row 1, both ends included: all six items.
    auto* pBlock = new CZUVIGridMergedCells(CZUVIGridRange(0, 0, 2, 1));
    for (CountingItem* pItem : items)
    {
        pItem->Merge(pBlock);
        // The window may have painted the items before they were merged, so the counters start
        // again from here.
        pItem->nDrawn = 0;
    }

    Canvas canvas(m_grid);
    Paint(canvas, m_grid);
    int nDrawn = 0;
    for (CountingItem* pItem : items)
        nDrawn += pItem->nDrawn;
    // The sum catches a covered item that still draws itself, which the check of the main item
    // alone would miss.
    EXPECT_EQ(nDrawn, 1);
    EXPECT_EQ(items[0]->nDrawn, 1) << "the main item draws the block";
    CRect rectBlock;
    // Items were added row by row, three to a row, so index 5 is the last cell of the second row,
    // and the union of the two corners is the whole block.
    rectBlock.UnionRect(items[0]->GetRect(), items[5]->GetRect());
    EXPECT_EQ(items[0]->rectDrawn, rectBlock);
}

TEST_F(GridPaintTest, InsertMarkerLiesOnTheDropRowsEdge)
{
    CreateGrid(m_grid, 1);
    CZUVIGridColors theme = PlainTheme();
    // White lines disappear into the background, leaving the marker as the only thing that can
    // show its colour on a row's edge.
    theme.m_clrHorzLine = theme.m_clrVertLine = RGB(255, 255, 255);
    m_grid.SetColorTheme(theme);
    std::vector<CZUVIGridRow*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(AddTextRow(m_grid, {L""}));
    m_grid.AdjustLayout();
    const CRect rectRow = rows[1]->GetRect();
    const int x = rectRow.CenterPoint().x;
    for (BOOL bBefore : {TRUE, FALSE})
    {
        m_grid.ShowInsertMarker(rows[1], bBefore);
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        // The bottom of a rectangle is exclusive, so the marker after a row lies on the first
        // pixel line below it.
        const int y = bBefore ? rectRow.top : rectRow.bottom;
        EXPECT_EQ(canvas.Pixel(CPoint(x, y)), ZUVIGlobalData.buttonTextColor) << "before " << bBefore;
        // The opposite edge must be free. In the second round this also shows that the marker has
        // moved and not been drawn a second time.
        EXPECT_NE(canvas.Pixel(CPoint(x, bBefore ? rectRow.bottom : rectRow.top)), ZUVIGlobalData.buttonTextColor);
    }
    m_grid.HideInsertMarker();
    Canvas canvas(m_grid);
    Paint(canvas, m_grid);
    EXPECT_NE(canvas.Pixel(CPoint(x, rectRow.bottom)), ZUVIGlobalData.buttonTextColor);
}

TEST_F(GridPaintTest, StateIconsSplitTheValuesIntoFifths)
{
    CreateGrid(m_grid, 1);
    CZUVIGridItem* pItem = AddTextRow(m_grid, {L""})->GetItem(0);
    m_grid.AdjustLayout();
    CZUVIToolBarImages* pIcons = m_grid.GetDefaultStateIcons();
    ASSERT_EQ(pIcons->GetCount(), 5);
    const CRect rectCell(0, 0, 60, 20);
    const struct
    {
        int nValue;
        int nIcon;
    } cases[] = {{0, 0}, {19, 0}, {20, 1}, {99, 4}, {100, 4}};
    for (const auto& c : cases)
    {
        pItem->SetVisualValues(c.nValue, -1, -1);
        Canvas drawn(m_grid);
        CRect rectLeft = rectCell;
        // The rectangle is passed by reference and comes back with its left side moved past the
        // icon, leaving the room for the text.
        pItem->OnDrawStateIcon(&drawn.Dc(), rectLeft);
        EXPECT_GT(rectLeft.left, 14) << "the text starts after the icon";
        // The same icon drawn straight from the strip, centred below the cell's top pixel.
        for (int nIcon = 0; nIcon < 5; ++nIcon)
        {
            Canvas expected(m_grid);
            const int nMargin = ZUVIGlobalUtils.ScaleForDpi(m_grid.GetTextHorzMargin());
            pIcons->Draw(&expected.Dc(), CRect(nMargin, 3, nMargin + 14, 17), nIcon);
            // The drawing is compared with all five icons and may match only the expected one. A
            // strip with two equal icons would fail here as well, so a match really identifies the
            // icon.
            EXPECT_EQ(CountDifferent(drawn, expected, rectCell) == 0, nIcon == c.nIcon)
                << "value " << c.nValue << " icon " << nIcon;
        }
    }
}

TEST_F(GridPaintTest, ParentRowsShowExpandBoxesAndTreeLines)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    theme.m_clrTreeLine = RGB(0, 170, 0);
    // A white left offset gives the indent a plain background, on which the green tree lines can
    // be counted by their exact colour.
    theme.m_LeftOffsetColors.m_clrBackground = RGB(255, 255, 255);
    m_grid.SetColorTheme(theme);
    m_grid.EnableTreeLines(TRUE);
    CZUVIGridRow* pParent = m_grid.CreateGroupRow(L"Parent");
    // The parent goes into the grid first and the children are then added under it. One
    // AdjustLayout after them all places the rows, and the rectangles read below depend on it.
    m_grid.AddRow(pParent, FALSE);
    std::vector<CZUVIGridRow*> children;
    for (int i = 0; i < 2; ++i)
    {
        children.push_back(m_grid.CreateRow(m_grid.GetColumnCount()));
        children.back()->GetItem(0)->SetValue(COleVariant(L"child"), FALSE);
        ASSERT_TRUE(pParent->AddSubRow(children.back(), FALSE));
    }
    m_grid.AdjustLayout();
    ASSERT_TRUE(pParent->HasExpandButton());

    Canvas canvas(m_grid);
    Paint(canvas, m_grid);
    CRect rectBox;
    pParent->GetExpandBoxRect(rectBox, 0);
    EXPECT_GT(canvas.CountDark(rectBox), 4) << "the expand box";
    // Each child's indent carries the line from its parent; the first also runs on to its sibling.
    for (CZUVIGridRow* pChild : children)
    {
        CRect rectIndent;
        pChild->GetIndentRect(rectIndent, m_grid.GetRowHeight());
        EXPECT_GT(canvas.CountColor(rectIndent, RGB(0, 170, 0)), 4) << pChild->GetRowId();
    }
    EXPECT_GT(canvas.CountReddish(children[0]->GetItem(0)->GetRect()), 4) << "children show their cells";
}

TEST_F(GridPaintTest, RowCheckBoxesShowOnceEnabledAndMoveTheFirstCell)
{
    CreateGrid(m_grid, 2);
    m_grid.SetColorTheme(PlainTheme());
    CZUVIGridRow* pChecked = AddTextRow(m_grid, {L"", L""});
    CZUVIGridRow* pUnchecked = AddTextRow(m_grid, {L"", L""});
    m_grid.AdjustLayout();
    // Kept from before the check boxes are enabled, to measure how far the first cell moves.
    const int xCell = pChecked->GetItem(0)->GetRect().left;
    CRect rectCheck;
    pChecked->GetCheckBoxRect(rectCheck);
    EXPECT_FALSE(pChecked->HasCheckBox());

    m_grid.EnableRowCheckBoxes(TRUE);
    ASSERT_TRUE(pChecked->HasCheckBox());
    // No AdjustLayout is called between enabling the boxes and reading the rectangle, so the
    // switch has to bring the layout up to date itself.
    EXPECT_EQ(pChecked->GetItem(0)->GetRect().left, xCell + m_grid.GetButtonWidth());
    pChecked->SetCheck(1);
    Canvas canvas(m_grid);
    Paint(canvas, m_grid);
    CRect rectChecked, rectUnchecked;
    pChecked->GetCheckBoxRect(rectChecked);
    pUnchecked->GetCheckBoxRect(rectUnchecked);
    rectChecked.DeflateRect(2, 2);
    rectUnchecked.DeflateRect(2, 2);
    EXPECT_GT(canvas.Count(rectUnchecked, [](COLORREF c) { return c != RGB(255, 255, 255); }), 8) << "the box's frame";
    EXPECT_GT(canvas.CountDark(rectChecked), canvas.CountDark(rectUnchecked) + 3) << "the mark";
}

TEST_F(GridPaintTest, FilteredColumnsShowTheirButtonWithTheSortState)
{
    CreateGrid(m_grid, 2);
    m_grid.SetColorTheme(PlainTheme());
    m_grid.AdjustLayout();
    const CRect rectHeader = m_grid.GetHeaderRect();
    ASSERT_TRUE(m_grid.GetColumnButtonRect(0).IsRectEmpty());
    Canvas plain(m_grid);
    Paint(plain, m_grid);

    m_grid.EnableFilter(TRUE);
    const CRect rectButton = m_grid.GetColumnButtonRect(0);
    ASSERT_FALSE(rectButton.IsRectEmpty());
    // While the column is unsorted the image is 0 whatever direction is asked for; 1 and 2 belong
    // to ascending and descending order.
    EXPECT_EQ(m_grid.GetHeaderSortImage(0, TRUE), 0);
    EXPECT_EQ(m_grid.GetHeaderSortImage(0, FALSE), 0);
    Canvas button(m_grid);
    Paint(button, m_grid);
    EXPECT_GT(CountDifferent(button, plain, rectButton), 8) << "the drop-down mark";

    // Sorted, the button carries the direction; the caption's part of the header stays as it was.
    const struct
    {
        BOOL bAscending;
        int nImage;
    } cases[] = {{TRUE, 1}, {FALSE, 2}};
    for (const auto& c : cases)
    {
        m_grid.GetColumnsInfo().SetSortColumn(0, c.bAscending);
        EXPECT_EQ(m_grid.GetHeaderSortImage(0, TRUE), c.nImage);
        Canvas sorted(m_grid);
        Paint(sorted, m_grid);
        // Both directions are compared with the unsorted button, so each must change the button
        // visibly and neither may touch the header to the left of it.
        EXPECT_GT(CountDifferent(sorted, button, rectButton), 8) << c.bAscending;
        EXPECT_EQ(CountDifferent(sorted, button,
                                 CRect(rectHeader.left, rectHeader.top, rectButton.left - 2, rectHeader.bottom)),
                  0);
    }
}

TEST_F(GridPaintTest, LoadedFilterIconsShowEachColumnsFilterAndSortState)
{
    CreateGrid(m_grid, 1);
    m_grid.SetColorTheme(PlainTheme());
    AddTextRow(m_grid, {L"a"});
    m_grid.EnableFilter(TRUE);
    m_grid.AdjustLayout();
    const CRect rectButton = m_grid.GetColumnButtonRect(0);
    ASSERT_FALSE(rectButton.IsRectEmpty());
    const COLORREF clrSavedButtonText = ZUVIGlobalData.buttonTextColor;
    // The icons are coloured while they are loaded. The button text colour is therefore red only
    // around the load and is restored at once, so the rest of the painting keeps its usual colour
    // and the red stays with the icons.
    ZUVIGlobalData.buttonTextColor = kRed;
    m_grid.SetVisualManagerColorTheme(FALSE);
    ASSERT_TRUE(m_grid.LoadFilterIcons());
    ZUVIGlobalData.buttonTextColor = clrSavedButtonText;
    // The icons' ink is red: the places of red pixels on the button tell which icon it shows.
    const auto inkOf = [&](Canvas& canvas)
    {
        // Points are collected row by row in a fixed order, so two lists compare equal exactly
        // when the ink lies in the same places. The tolerance of 40 takes in slightly blended
        // pixels.
        std::vector<CPoint> ink;
        for (int y = rectButton.top; y < rectButton.bottom; ++y)
            for (int x = rectButton.left; x < rectButton.right; ++x)
                if (Near(canvas.Pixel(CPoint(x, y)), kRed, 40))
                    ink.emplace_back(x, y);
        return ink;
    };
    const struct
    {
        BOOL bFiltered;
        int nSort;  // 1 ascending, -1 descending, 0 unsorted
        int nIcon;
    } cases[] = {{FALSE, 0, 0}, {TRUE, 0, 1}, {FALSE, 1, 2}, {FALSE, -1, 3}, {TRUE, 1, 4}, {TRUE, -1, 5}};
    for (const auto& c : cases)
    {
        // bAll means that every value is let through, so the column counts as filtered when it is
        // false.
        m_grid.GetFilter().GetColumnFilter(0).bAll = !c.bFiltered;
        // Sorting left from the previous case would otherwise remain in the unsorted ones and add
        // a second state to the button.
        m_grid.GetColumnsInfo().RemoveAllSortColumns();
        if (c.nSort != 0)
            m_grid.GetColumnsInfo().SetSortColumn(0, c.nSort > 0);
        Canvas painted(m_grid);
        Paint(painted, m_grid);
        Canvas expected(m_grid);
        m_grid.GetFilterIcons()->Draw(&expected.Dc(), rectButton, c.nIcon, 1, 1);
        const std::vector<CPoint> ink = inkOf(expected);
        // Two empty lists would be equal, so the expected icon must have some ink before the
        // comparison means anything.
        ASSERT_GT(ink.size(), 3u) << c.nIcon;
        EXPECT_EQ(inkOf(painted), ink) << "icon " << c.nIcon;
    }
}

TEST_F(GridPaintTest, TheFilterBarShowsItsColoursLinesAndFunnel)
{
    CreateGrid(m_grid, 2);
    m_grid.SetColorTheme(PlainTheme());
    m_grid.EnableRowHeader(TRUE, DWORD(-1), 40);
    AddTextRow(m_grid, {L"alpha", L"beta"});
    m_grid.EnableFilterBar(TRUE, L"");
    CZUVIEditColors colors;
    colors.clrBackground = kEven;
    colors.clrBorder = kOdd;
    m_grid.SetFilterBarColors(colors);
    m_grid.AdjustLayout();
    const CRect rectBar = m_grid.GetFilterBarRect();
    ASSERT_FALSE(rectBar.IsRectEmpty());
    // The filter bar's rectangle starts right of the row header, so the funnel's place is the 40
    // pixels before it, the width given to the row header above.
    const CRect rectRowHeaderPart(rectBar.left - 40, rectBar.top, rectBar.left, rectBar.bottom);
    // The right side is exclusive; one less is the last pixel of the first column, where the
    // dividing line is drawn.
    const int xFirstRight = m_grid.GetColumnsInfo().GetColumnRect(0).right - 1;

    Canvas idle(m_grid);
    Paint(idle, m_grid);
    // Three samples tell the parts apart: the fill inside the first column, the line along the
    // bar's bottom edge, and the divider at the column's end.
    EXPECT_EQ(idle.Pixel(CPoint(xFirstRight - 5, rectBar.top + 3)), kEven);
    EXPECT_EQ(idle.Pixel(CPoint(xFirstRight - 5, rectBar.bottom - 1)), kOdd);
    EXPECT_EQ(idle.Pixel(CPoint(xFirstRight, rectBar.top + 3)), kOdd);

    // The funnel shows only while no filter text is active.
    m_grid.OnFilterBarChanged(0, L"al");
    Canvas filtering(m_grid);
    Paint(filtering, m_grid);
    EXPECT_GT(idle.CountDark(rectRowHeaderPart), filtering.CountDark(rectRowHeaderPart) + 10);
}

TEST_F(GridPaintTest, AColumnsOwnStateIconsMayRunBackwardsAndSitRight)
{
    CreateGrid(m_grid, 1);
    CZUVIGridItem* pItem = AddTextRow(m_grid, {L""})->GetItem(0);
    m_grid.AdjustLayout();
    auto pSet = std::make_unique<CZUVIGridDataStateIconSet>();
    pSet->GetImages().SetImageSize(CSize(14, 14));
    ASSERT_TRUE(pSet->GetImages().Load(IDB_ZUVI_GRID_STATE_ICONS));
    pSet->SetReversed(TRUE);
    pSet->SetIconRight(TRUE);
    // Taken before the set is moved into the grid. The grid owns the set from then on, and this
    // pointer stays good only as long as the grid keeps it.
    CZUVIGridDataStateIconSet* pKept = pSet.get();
    // Given for every column, the set serves this one.
    m_grid.SetColumnStateIconSet(-1, std::move(pSet));
    ASSERT_EQ(m_grid.GetColumnStateIconSet(0), pKept);

    const CRect rectCell(0, 0, 60, 20);
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(m_grid.GetTextHorzMargin());
    const struct
    {
        int nValue;
        int nIcon;
    } cases[] = {{0, 4}, {100, 0}, {40, 2}};
    for (const auto& c : cases)
    {
        pItem->SetVisualValues(c.nValue, -1, -1);
        Canvas drawn(m_grid);
        CRect rectLeft = rectCell;
        pItem->OnDrawStateIcon(&drawn.Dc(), rectLeft);
        EXPECT_EQ(rectLeft.left, rectCell.left);
        // With the icon on the right, the text's room is cut on that side by the margin and the 14
        // pixels of the icon, while its left edge stays put.
        EXPECT_EQ(rectLeft.right, rectCell.right - nMargin - 14);
        Canvas expected(m_grid);
        pKept->GetImages().Draw(&expected.Dc(), CRect(60 - nMargin - 14, 3, 60 - nMargin, 17), c.nIcon);
        EXPECT_EQ(CountDifferent(drawn, expected, rectCell), 0) << "value " << c.nValue;
    }
}

TEST_F(GridPaintTest, AColumnsOwnDataBarColoursComeBeforeTheTheme)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    theme.m_DataBarColors.m_clrBackground = kEven;
    m_grid.SetColorTheme(theme);
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"", L""});
    m_grid.AdjustLayout();
    ZUVI_GRID_COLOR_DATA::ColorData own;
    own.m_clrBackground = kOdd;
    // Only the second column gets colours of its own, so the first still has to show the theme's
    // entry, set at the same time.
    m_grid.SetColumnDataBarColors(1, own);
    const CRect rectCell(0, 0, 60, 20);
    const struct
    {
        int nColumn;
        COLORREF clrBar;
    } cases[] = {{0, kEven}, {1, kOdd}};
    for (const auto& c : cases)
    {
        CZUVIGridItem* pItem = pRow->GetItem(c.nColumn);
        pItem->SetVisualValues(-1, -1, 50);
        Canvas drawn(m_grid);
        pItem->OnDrawDataBar(&drawn.Dc(), rectCell);
        // Half of a cell 60 pixels wide is about 30, so x = 10 lies well inside the bar and x = 50
        // well outside it.
        EXPECT_EQ(drawn.Pixel(CPoint(10, 10)), c.clrBar) << c.nColumn;
        EXPECT_EQ(drawn.Pixel(CPoint(50, 10)), RGB(255, 255, 255)) << "beyond half the cell";
    }
}

// A part that fills its room with one colour and remembers where it went.
class SwatchPart : public CZUVIGridItemCustomPart
{
public:
    CSize GetSize(CDC*, CZUVIGridItem&) override { return CSize(12, 8); }
    void Draw(CDC* pDC, const CRect& rect, CZUVIGridItem&) override
    {
        pDC->FillSolidRect(rect, kBlue);
        rectDrawn = rect;
    }
    // Stays empty until the part is drawn, which lets a test tell a part that was skipped from one
    // that was badly placed.
    CRect rectDrawn;
};

TEST_F(GridPaintTest, ACustomPartFollowsTheTextOrTakesTheRightEdge)
{
    CreateGrid(m_grid, 2);
    m_grid.SetColorTheme(PlainTheme());
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", L"ab"});
    m_grid.AdjustLayout();
    for (int nColumn = 0; nColumn < 2; ++nColumn)
    {
        auto pPart = std::make_unique<SwatchPart>();
        // The item takes ownership here. The test gets the parts back through GetCustomPart after
        // painting, and the casts there hold because only SwatchPart objects were handed over.
        pRow->GetItem(nColumn)->SetCustomPart(std::move(pPart));
    }
    Canvas canvas(m_grid);
    Paint(canvas, m_grid);
    auto* pLong = static_cast<SwatchPart*>(pRow->GetItem(0)->GetCustomPart());
    auto* pShort = static_cast<SwatchPart*>(pRow->GetItem(1)->GetCustomPart());
    const CRect rectLong = pRow->GetItem(0)->GetRect();
    const CRect rectShort = pRow->GetItem(1)->GetRect();

    // A text too long for its cell gives way: the part keeps its room inside the cell.
    ASSERT_FALSE(pLong->rectDrawn.IsRectEmpty());
    EXPECT_LE(pLong->rectDrawn.right, rectLong.right);
    // The strip begins two pixels before the part and spans the whole height of the cell. No red
    // in it means the long text ends before the part instead of running under it.
    EXPECT_EQ(
        canvas.CountReddish(CRect(pLong->rectDrawn.left - 2, rectLong.top, pLong->rectDrawn.right, rectLong.bottom)),
        0);
    // A short text has the part right after it, far from the cell's right edge.
    ASSERT_FALSE(pShort->rectDrawn.IsRectEmpty());
    // The limits hold the end of a two-letter text without relying on exact font widths: past 5
    // pixels the part is clear of the cell's start, and before 40 it is still close behind the
    // text.
    EXPECT_LT(pShort->rectDrawn.left, rectShort.left + 40);
    EXPECT_GT(pShort->rectDrawn.left, rectShort.left + 5);
    EXPECT_EQ(pShort->rectDrawn.Size(), CSize(12, 8));
    // All 96 pixels keep their colour, so the part is drawn in full and nothing is painted over it
    // afterwards.
    EXPECT_EQ(canvas.CountColor(pShort->rectDrawn, kBlue), 12 * 8);
}

TEST_F(GridPaintTest, ARowBeingEditedShowsTheEditingMarker)
{
    CreateGrid(m_grid, 1);
    m_grid.SetColorTheme(PlainTheme());
    m_grid.EnableRowHeader(TRUE, DWORD(-1), 40);
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"alpha"});
    m_grid.AdjustLayout();
    // Made current before the first paint, so that paint shows the arrow. The later comparison is
    // then between arrow and marker, not between an empty header and a marker.
    m_grid.SetCurSel(CZUVIGridItemPos(0, 0));
    ASSERT_EQ(m_grid.GetCurSelRow(), pRow);
    const CRect rectRowHeader = m_grid.GetRowHeaderRect();
    const CRect rectCell(rectRowHeader.left, pRow->GetRect().top, rectRowHeader.right, pRow->GetRect().bottom);
    Canvas idle(m_grid);
    Paint(idle, m_grid);

    CPoint ptCell = pRow->GetItem(0)->GetRect().CenterPoint();
    m_grid.SetBeginEditReason(CZUVIGridCtrl::kBeginClick);
    // Editing has to have truly begun for the next paint to mean anything, so both the call's
    // result and the row's own state are asserted.
    ASSERT_TRUE(m_grid.EditItem(pRow, &ptCell));
    ASSERT_TRUE(pRow->IsInPlaceEditing());
    Canvas editing(m_grid);
    Paint(editing, m_grid);
    EXPECT_GT(CountDifferent(editing, idle, rectCell), 5) << "the editing marker replaces the current-row arrow";

    // Without a glyph the row keeps its arrow while edited.
    m_grid.SetEditMarkerGlyph(-1);
    Canvas arrow(m_grid);
    Paint(arrow, m_grid);
    EXPECT_EQ(CountDifferent(arrow, idle, rectCell), 0);
    m_grid.EndEditItem(FALSE);
}

TEST_F(GridPaintTest, AnItemBeingEditedShowsNeitherDataBarNorStateIcon)
{
    CreateGrid(m_grid, 1);
    m_grid.SetColorTheme(PlainTheme());
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L""});
    CZUVIGridItem* pItem = pRow->GetItem(0);
    m_grid.AdjustLayout();
    const CRect rectItem = pItem->GetRect();
    // Pixels of the cell that change when the item shows the value against when it shows none.
    const auto valueMarks = [&](int nStateIcon, int nDataBar)
    {
        pItem->SetVisualValues(-1, -1, -1);
        Canvas without(m_grid);
        Paint(without, m_grid);
        pItem->SetVisualValues(nStateIcon, -1, nDataBar);
        Canvas with(m_grid);
        Paint(with, m_grid);
        return CountDifferent(with, without, rectItem);
    };
    const struct
    {
        int nStateIcon;
        int nDataBar;
    } cases[] = {{-1, 100}, {50, -1}};
    for (const auto& c : cases)
    {
        // Shows first that the bar or icon is visible in the idle cell; without this the 0
        // expected during editing could be met by a value that never draws.
        EXPECT_GT(valueMarks(c.nStateIcon, c.nDataBar), 20) << c.nStateIcon;
        m_grid.SetCurSel(CZUVIGridItemPos(0, 0));
        CPoint ptCell = rectItem.CenterPoint();
        m_grid.SetBeginEditReason(CZUVIGridCtrl::kBeginClick);
        ASSERT_TRUE(m_grid.EditItem(pRow, &ptCell));
        ASSERT_TRUE(pItem->IsInPlaceEditing());
        EXPECT_EQ(valueMarks(c.nStateIcon, c.nDataBar), 0) << c.nStateIcon;
        m_grid.EndEditItem(FALSE);
        // The end of editing is waited for, because the next case begins by measuring the cell in
        // its idle state.
        ASSERT_TRUE(PumpUntil([&] { return !pItem->IsInPlaceEditing(); }, 1500));
    }
}

TEST_F(GridPaintTest, TheFilterIconsTakeTheTextColourOfTheirTheme)
{
    CreateGrid(m_grid, 1);
    const COLORREF clrSavedButtonText = ZUVIGlobalData.buttonTextColor;
    const COLORREF clrSavedBarText = ZUVIGlobalData.barTextColor;
    // Two different colours show which of the system's text colours the icons were loaded with.
    // These globals are shared with other tests, so the old values are put back at the end.
    ZUVIGlobalData.buttonTextColor = kRed;
    ZUVIGlobalData.barTextColor = kBlue;
    const auto countInk = [&](COLORREF clrInk)
    {
        // The images are asked for anew at each count, since the icons can be loaded again between
        // two counts when the theme mode changes.
        CZUVIToolBarImages* pIcons = m_grid.GetFilterIcons();
        Canvas canvas(m_grid);
        const CSize size = pIcons->GetImageSize();
        // The icons are laid side by side at steps of 20 pixels, so all six fit into the area of
        // 120 by 20 that is counted.
        for (int i = 0; i < pIcons->GetCount(); ++i)
            pIcons->Draw(&canvas.Dc(), CRect(CPoint(i * 20, 0), size), i);
        return canvas.Count(CRect(0, 0, 6 * 20, 20), [clrInk](COLORREF c) { return Near(c, clrInk, 40); });
    };

    m_grid.SetVisualManagerColorTheme(FALSE);
    ASSERT_TRUE(m_grid.LoadFilterIcons());
    EXPECT_EQ(m_grid.GetFilterIcons()->GetCount(), 6);
    EXPECT_EQ(CSize(m_grid.GetFilterIcons()->GetImageSize()),
              CSize(ZUVIGlobalUtils.ScaleForDpi(12), ZUVIGlobalUtils.ScaleForDpi(12)));
    EXPECT_GT(countInk(kRed), 20);
    EXPECT_EQ(countInk(RGB(92, 92, 92)), 0);

    // Following the theme, the icons are loaded again in the bars' text colour.
    m_grid.SetVisualManagerColorTheme(TRUE);
    EXPECT_GT(countInk(kBlue), 20);
    // The absence of red matters as much as the blue: icons left over from the first load would
    // still carry the button text colour.
    EXPECT_EQ(countInk(kRed), 0);
    ZUVIGlobalData.buttonTextColor = clrSavedButtonText;
    ZUVIGlobalData.barTextColor = clrSavedBarText;
}

TEST_F(GridPaintTest, TheApplicationsHeaderImagesReplaceTheBuiltInOnes)
{
    CreateGrid(m_grid, 1);
    m_grid.SetColorTheme(PlainTheme());
    m_grid.EnableFilter(TRUE);
    m_grid.AdjustLayout();
    const CRect rectButton = m_grid.GetColumnButtonRect(0);
    ASSERT_FALSE(rectButton.IsRectEmpty());
    // The state icons stand in for the application's images: they look nothing like the buttons.
    CZUVIToolBarImages own;
    own.SetImageSize(CSize(14, 14));
    ASSERT_TRUE(own.Load(IDB_ZUVI_GRID_STATE_ICONS));
    Canvas builtIn(m_grid);
    Paint(builtIn, m_grid);

    // The grid is given a pointer to a local object, so the images must stay alive while they are
    // in use.
    m_grid.SetCustomHeaderImages(&own);
    Canvas custom(m_grid);
    Paint(custom, m_grid);
    EXPECT_GT(CountDifferent(custom, builtIn, rectButton), 8);

    // Gives the pointer up before the local images are destroyed. The paint after it must equal
    // the first one, so the built-in images were only set aside and not changed.
    m_grid.SetCustomHeaderImages(nullptr);
    Canvas back(m_grid);
    Paint(back, m_grid);
    EXPECT_EQ(CountDifferent(back, builtIn, rectButton), 0);
}

// A square bitmap of one colour.
void FillSolidBitmap(CBitmap& bitmap, int nSide, COLORREF clr)
{
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    // Made from the screen DC: the new memory DC still holds its monochrome bitmap and would give
    // a bitmap without colours.
    bitmap.CreateCompatibleBitmap(&screen, nSide, nSide);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, nSide, nSide, clr);
    // A bitmap can be selected into only one DC at a time, and it must be free before an image
    // list or the grid copies from it or selects it.
    dc.SelectObject(pOld);
}

TEST_F(GridPaintTest, CellsAndHeaderItemsTakeTheImageListElseTheGridsOwnImages)
{
    constexpr COLORREF kStoreImage = RGB(0, 160, 0);
    constexpr COLORREF kListImage = RGB(160, 0, 160);
    constexpr int kStoreSide = 10;
    constexpr int kListSide = 12;
    CreateGrid(m_grid, 2);
    m_grid.SetColorTheme(PlainTheme());
    m_grid.GetColumnsInfo().SetColumnImage(0, 0);
    CZUVIGridRow* pRow = AddTextRow(m_grid, {L"text", L"x"});
    // Both the column and the item get image index 0 before there are any images. The index is
    // simply kept, and the first case shows that nothing is drawn for it.
    pRow->GetItem(0)->SetImage(0, FALSE);
    m_grid.AdjustLayout();
    const CRect rectHeader = m_grid.GetHeaderRect();
    const CRect rectCell = pRow->GetItem(0)->GetRect();
    // The larger image must fit into both places in full, because its pixels are counted exactly
    // below.
    ASSERT_GE(rectCell.Height(), kListSide);
    ASSERT_GE(rectHeader.Height(), kListSide);

    CBitmap storeImage;
    FillSolidBitmap(storeImage, kStoreSide, kStoreImage);
    CBitmap listImage;
    FillSolidBitmap(listImage, kListSide, kListImage);
    CImageList list;
    ASSERT_TRUE(list.Create(kListSide, kListSide, ILC_COLOR24, 1, 1));
    // The list has plain 24-bit colour and no mask, so a null mask is passed. The picture gets
    // index 0, the one the cell and the header already ask for.
    ASSERT_EQ(list.Add(&listImage, static_cast<CBitmap*>(nullptr)), 0);

    const struct
    {
        const char* pszName;
        std::function<void()> arrange;
        CSize size;
        COLORREF clrShown;
    } cases[] = {
        {"no images at all", [] {}, CSize(0, 0), kNoColor},
        {"the grid's own images",
         [&]
         {
             m_grid.GetItemImages().SetImageSize(CSize(kStoreSide, kStoreSide));
             ASSERT_EQ(m_grid.GetItemImages().AddImage(HBITMAP(storeImage.GetSafeHandle())), 0);
         },
         CSize(kStoreSide, kStoreSide), kStoreImage},
        {"an image list beside them", [&] { m_grid.SetImageList(&list); }, CSize(kListSide, kListSide), kListImage},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        c.arrange();
        EXPECT_EQ(m_grid.GetImageSize(), c.size);
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        // Exact areas are expected, 100 pixels for the grid's own image and 144 for the list's:
        // the image is drawn once, at its own size and with nothing over it. Without images the
        // area is 0.
        const int nArea = c.size.cx * c.size.cy;
        for (const CRect& rect : {rectCell, rectHeader})
        {
            EXPECT_EQ(canvas.CountColor(rect, kStoreImage), c.clrShown == kStoreImage ? nArea : 0);
            EXPECT_EQ(canvas.CountColor(rect, kListImage), c.clrShown == kListImage ? nArea : 0);
        }
        // Without an image there is no position to check, so the rest of the round is left out.
        if (c.clrShown == kNoColor)
            continue;
        // The image sits at the cell's left, past the spacing, and the text starts right of it.
        const int xImage = rectCell.left + ZUVIGlobalUtils.ScaleForDpi(m_grid.GetImageSpacing());
        EXPECT_EQ(canvas.Pixel(CPoint(xImage, rectCell.CenterPoint().y)), c.clrShown);
        // The pixel just before must have another colour, so the image starts exactly after the
        // spacing and not merely somewhere around it.
        EXPECT_NE(canvas.Pixel(CPoint(xImage - 1, rectCell.CenterPoint().y)), c.clrShown);
        const CRect rectBesideImage(rectCell.left, rectCell.top, xImage + c.size.cx, rectCell.bottom);
        EXPECT_EQ(canvas.CountReddish(rectBesideImage), 0);
        EXPECT_GT(canvas.CountReddish(rectCell), 0);
    }
    // The list is a local object and goes before the grid does, so the grid must stop using it
    // here.
    m_grid.SetImageList(nullptr);
}

TEST_F(GridPaintTest, AWhollySelectedColumnTakesTheSelectedHeaderEntry)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme = PlainTheme();
    theme.m_HeaderColors.m_clrBackground = kHeader;
    theme.m_HeaderSelColors.m_clrBackground = kSelection;
    m_grid.SetColorTheme(theme);
    for (const wchar_t* pszText : {L"a", L"b", L"c"})
        AddTextRow(m_grid, {pszText, pszText});
    constexpr DWORD kMouse = CZUVIGridCtrl::kSelMouse;
    const auto selectColumn = [&]
    { m_grid.SetCurSel(CZUVIGridItemPos(-1, 1), CZUVIGridCtrl::kSelNew | kMouse | CZUVIGridCtrl::kSelWholeColumns); };
    const auto selectTwoRows = [&]
    {
        // The first call starts a new selection at one cell, and the second stretches it to the
        // next row. One of the three rows stays out, so the column is not wholly selected.
        m_grid.SetCurSel(CZUVIGridItemPos(0, 1), CZUVIGridCtrl::kSelNew | kMouse);
        m_grid.SetCurSel(CZUVIGridItemPos(1, 1), CZUVIGridCtrl::kSelExtend | kMouse);
    };
    const auto selectAll = [&] { m_grid.SelectAll(FALSE); };
    const struct
    {
        const char* pszName;
        BOOL bRowHeader;
        std::function<void()> select;
        bool bFirstSelected, bSecondSelected, bCornerSelected;
    } cases[] = {
        {"two of three rows", FALSE, selectTwoRows, false, false, false},
        {"the second column", FALSE, selectColumn, false, true, false},
        {"the second column beside a row header", TRUE, selectColumn, false, true, false},
        // Everything selected spans every column: only a grid with a row header marks the columns.
        {"everything", FALSE, selectAll, false, false, false},
        {"everything beside a row header", TRUE, selectAll, true, true, true},
    };
    for (const auto& c : cases)
    {
        // The row header is switched and laid out before selecting, because it decides whether
        // selecting everything marks the column headers. The rectangles read after the paint then
        // belong to the same layout.
        m_grid.EnableRowHeader(c.bRowHeader, DWORD(-1), 30);
        m_grid.AdjustLayout();
        c.select();
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        // Eight pixels from the right and three from the top lie clear of the caption at the left
        // and of the item's edges.
        const auto isSelected = [&](const CRect& rect)
        { return canvas.Pixel(CPoint(rect.right - 8, rect.top + 3)) == kSelection; };
        EXPECT_EQ(isSelected(m_grid.GetColumnsInfo().GetColumnRect(0)), c.bFirstSelected) << c.pszName;
        EXPECT_EQ(isSelected(m_grid.GetColumnsInfo().GetColumnRect(1)), c.bSecondSelected) << c.pszName;
        // The corner above the row header can only be checked where there is a row header.
        if (c.bRowHeader)
        {
            EXPECT_EQ(isSelected(m_grid.GetSelectAllAreaRect()), c.bCornerSelected) << c.pszName;
        }
    }
}

TEST_F(GridPaintTest, AHeaderItemDraggedByTheMouseIsDrawnPressed)
{
    CreateGrid(m_grid, 3);
    m_grid.SetColorTheme(PlainTheme());
    AddTextRow(m_grid, {L"a", L"b", L"c"});
    m_grid.AdjustLayout();
    // The test sends real mouse input, which goes to whatever window lies under the pointer, so
    // the host has to be in front.
    BringToFront(m_host.GetSafeHwnd());
    CPoint ptFrom = m_grid.GetColumnsInfo().GetColumnRect(1).CenterPoint();
    m_grid.ClientToScreen(&ptFrom);
    const auto paintedStates = [&]
    {
        // Emptied before the paint, so the map returned holds only states from this one. It is
        // returned as a copy, and the next paint cannot change it.
        m_grid.headerStates.clear();
        Canvas canvas(m_grid);
        Paint(canvas, m_grid);
        return m_grid.headerStates;
    };

    editstest::Press(ptFrom);
    // The pointer moves in two steps, away from the press and then further, so that the grid sees
    // movement with the button held. The input arrives through the message queue, hence the wait
    // until the grid reports the column as dragged.
    editstest::MoveMouse(ptFrom + CSize(10, 2));
    editstest::MoveMouse(ptFrom + CSize(25, 3));
    ASSERT_TRUE(PumpUntil([&] { return m_grid.GetDraggedColumn() == 1; }, 1500));
    const auto dragged = paintedStates();
    // Cells dragged over the grid meanwhile: their drop is pending, and the header shows no drag.
    COleDataObject cells;
    // The mouse drag of the column is still going on here. The pending drop goes before it, and
    // the header must not look pressed although GetDraggedColumn was 1 a moment ago.
    m_grid.OnDragEnter(&cells, 0, m_grid.GetColumnsInfo().GetColumnRect(1).CenterPoint());
    const auto dropPending = paintedStates();
    m_grid.OnDragLeave();
    // Going back to the start before releasing drops the column where it was, so index 1 still
    // means the same header item in the last paint.
    editstest::MoveMouse(ptFrom);
    editstest::Release(ptFrom);
    ASSERT_TRUE(PumpUntil([&] { return m_grid.GetDraggedColumn() == -1; }, 1500));
    const auto dropped = paintedStates();

    // at() throws if a column was not drawn at all, so a missing header item cannot pass for one
    // that is not pressed.
    EXPECT_EQ(dragged.at(1), CZUVIGridHeaderPart::Pressed);
    EXPECT_NE(dragged.at(0), CZUVIGridHeaderPart::Pressed);
    EXPECT_NE(dropPending.at(1), CZUVIGridHeaderPart::Pressed);
    EXPECT_NE(dropped.at(1), CZUVIGridHeaderPart::Pressed);
}
