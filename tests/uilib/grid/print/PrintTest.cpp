// Printing the grid: pages of rows from the printer's metrics, column pages with and without cutting,
// the header band and row headers on every page, the DC left as found, fonts the job made deleted,
// and the grid view that hosts a grid and hands it the view's print job - up to a real printer.
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/support/PrintedDocuments.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/print/ZUVIGridView.h"

#include <winspool.h>

#include <string>

using namespace gridtest;

namespace print_test
{
// The queue name serves twice: CreatePrinterDC opens a DC on it, and the view tests make it the
// default printer. If no queue has this name, those tests stop at their first assertion.
constexpr wchar_t kPrinter[] = L"PDF";
// Shared by the view's window text and the final wait for the PDF, which looks the document up by
// this title, so both must stay the same string.
constexpr wchar_t kPrintedTitle[] = L"DapplinGridPrint";

class CPrintGrid : public CZUVIGridCtrl
{
public:
    // The column index is ignored, so one switch decides for the whole grid: TRUE lets a column be
    // cut at the page edge, FALSE moves it whole to the next page.
    BOOL IsPrintColumnBreak(int nColumn) override { return columnBreak; }
    // Writes the configured height straight into the grid's member and runs no layout, so it has
    // to be called before the job's Begin computes the pages.
    void SetCustomRowHeight(int nHeight) { m_nRowHeightConfigured = nHeight; }
    BOOL columnBreak = TRUE;
};

// A print job driven as the grid view drives it, on any DC: begin, layout, pages, end.
class PrintJob
{
public:
    // Only references are kept and nothing starts yet. The grid and the DC must be declared before
    // the job, so that they are still alive when its destructor ends the printing.
    PrintJob(CZUVIGridCtrl& grid, CDC& dc) : m_grid(grid), m_dc(dc) {}
    // Ends the job even when a failed ASSERT leaves the test early, so the grid does not stay in
    // printing mode with a pointer to a dead DC.
    ~PrintJob() { End(); }

    // Takes all rows as an inclusive range: 200 rows give 0 to 199. An empty grid would give a
    // last row of -1, which is raised to 0.
    int Begin() { return Begin(0, std::max(0, m_grid.GetRowCount(TRUE) - 1)); }
    // Returns the page count from the layout, or -1 when the grid refuses to begin. The order
    // matters: the range and the DC are set first, then the margins are read, and the layout works
    // on the page rectangle already reduced by them.
    int Begin(int nFirstRow, int nLastRow)
    {
        m_grid.OnPreparePrintPages(&m_info, nFirstRow, nLastRow);
        m_grid.SetPrinting(TRUE, &m_dc);
        // Set before OnBeginPrinting can refuse, so that End still undoes SetPrinting after a
        // return of -1.
        m_begun = TRUE;
        if (!m_grid.OnBeginPrinting(&m_dc, &m_info))
            return -1;
        m_grid.OnGetPageMargins(m_margins, &m_dc, &m_info);
        m_info.m_rectDraw = PageRect();
        m_info.m_rectDraw.DeflateRect(m_margins);
        return m_grid.OnCalcPrintLayout(&m_dc, &m_info);
    }
    void PrintPage(UINT nPage)
    {
        // Page numbers start at 1 here, while GetPrintPage counts from 0, so page 2 is the grid's
        // page at index 1.
        m_info.m_nCurPage = nPage;
        // Rebuilt from the full page each time, so the margins are taken off once and do not add
        // up from page to page.
        m_info.m_rectDraw = PageRect();
        m_info.m_rectDraw.DeflateRect(m_margins);
        m_grid.OnPrint(&m_dc, &m_info);
    }
    void End()
    {
        // Makes a second call harmless, as when a test calls End itself and the destructor
        // follows.
        if (!m_begun)
            return;
        // The grid gets the end call while it is still in printing mode and has its DC; only then
        // is the DC taken away.
        m_grid.OnEndPrinting(&m_dc, &m_info);
        m_grid.SetPrinting(FALSE, nullptr);
        m_begun = FALSE;
    }
    CRect PageRect() const { return CRect(0, 0, m_dc.GetDeviceCaps(HORZRES), m_dc.GetDeviceCaps(VERTRES)); }
    const CRect& Margins() const { return m_margins; }
    CPrintInfo& Info() { return m_info; }

private:
    CZUVIGridCtrl& m_grid;
    CDC& m_dc;
    CPrintInfo m_info;
    CRect m_margins;
    BOOL m_begun = FALSE;
};

// A white 24-bit page to print on, as large as the memory DC says its page is (the screen).
class PaperDC
{
public:
    PaperDC()
    {
        // A memory DC compatible with the screen reports the screen's size and resolution, so the
        // page measures below are screen pixels.
        m_dc.CreateCompatibleDC(nullptr);
        const int cx = m_dc.GetDeviceCaps(HORZRES), cy = m_dc.GetDeviceCaps(VERTRES);
        m_size = CSize(cx, cy);
        BITMAPINFO bmi{};
        // The negative height makes the bitmap top-down, and 24 bits per pixel keep colours exact
        // whatever the colour depth of the screen.
        bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), cx, -cy, 1, 24, BI_RGB};
        m_bitmap = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, nullptr, nullptr, 0);
        m_old = m_dc.SelectObject(HGDIOBJ(m_bitmap));
        m_dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    }
    ~PaperDC()
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first. The DC itself is a member and ends after this body.
        m_dc.SelectObject(m_old);
        DeleteObject(m_bitmap);
    }
    CDC& Dc() { return m_dc; }
    COLORREF Pixel(int x, int y) { return m_dc.GetPixel(x, y); }
    void Clear() { m_dc.FillSolidRect(0, 0, m_size.cx, m_size.cy, RGB(255, 255, 255)); }
    CRect Rect() const { return CRect(CPoint(0, 0), m_size); }
    // Pixels darker than mid-grey inside the rectangle.
    int DarkPixels(const CRect& rect)
    {
        int nDark = 0;
        // Judges by the green channel alone, with 100 as the limit. Grid lines of RGB(128, 128,
        // 128) therefore do not count and text strokes do. Right and bottom edges are exclusive,
        // and points outside the bitmap read as CLR_INVALID, whose green is 255, so they do not
        // count either.
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                nDark += GetGValue(Pixel(x, y)) < 100 ? 1 : 0;
        return nDark;
    }

private:
    CDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    CSize m_size;
};

class PrintFixture : public GridFixture
{
protected:
    // Zero rows leaves just the columns, which the group and virtual tests use to supply rows of
    // their own. The layout is adjusted once, after the last row.
    void CreateFilledGrid(int nColumns, int nRows)
    {
        CreateGrid(m_grid, nColumns);
        for (int i = 0; i < nRows; ++i)
        {
            std::vector<CString> texts;
            for (int c = 0; c < nColumns; ++c)
            {
                CString text;
                text.Format(L"Row %d cell %d", i, c);
                texts.push_back(text);
            }
            AddTextRow(m_grid, texts);
        }
        m_grid.AdjustLayout();
    }

    CPrintGrid m_grid;
};

// The queue's printer as a DC: the test run's own 300-dpi PDF printer.
CDC* CreatePrinterDC(CDC& dc)
{
    // Attach returns FALSE for a null handle, so a missing printer ends here. After a successful
    // attach the CDC owns the handle and deletes it in its destructor.
    if (!dc.Attach(CreateDCW(L"WINSPOOL", kPrinter, nullptr, nullptr)))
        return nullptr;
    // Marks the DC as a printing one by hand, as MFC's own print command does for the DC it
    // creates.
    dc.m_bPrinting = TRUE;
    return &dc;
}

}  // namespace print_test

using namespace print_test;

TEST_F(PrintFixture, RowsArePagedByThePrinterRowHeightWithHalfInchMargins)
{
    CreateFilledGrid(3, 200);
    CDC dc;
    ASSERT_NE(CreatePrinterDC(dc), nullptr);
    PrintJob job(m_grid, dc);
    const int nPages = job.Begin();
    // A reference into the grid, valid for the checks below because the job is still open and the
    // grid outlives it.
    const ZUVI_GRID_PRINT_METRICS& metrics = m_grid.GetPrintMetrics();

    // Half an inch at 300 dpi is 150 device pixels.
    EXPECT_EQ(job.Margins(), CRect(150, 150, 150, 150));
    // The scale is a whole number, 300 / 96 cut down to 3, but widths use the exact ratio: 100
    // screen pixels become MulDiv(100, 300, 96) = 313, not 300.
    EXPECT_EQ(metrics.nScaleX, 3);
    EXPECT_EQ(metrics.nScaleY, 3);
    EXPECT_EQ(m_grid.GetPrintColumnWidth(1, FALSE), MulDiv(100, 300, 96));
    TEXTMETRIC tm{};
    {
        // GetTextMetrics measures the font selected in the DC, so the print font has to be
        // selected at that moment; the block limits the selection to this measurement.
        CZUVIFontSelector font(dc, m_grid.GetPrintFont());
        dc.GetTextMetrics(&tm);
    }
    // The padding is rounded for one side and then doubled: MulDiv(2, 300, 96) is 6, so a row is
    // the text height plus 12.
    EXPECT_EQ(metrics.nRowHeight, tm.tmHeight + 2 * MulDiv(2, 300, 96));
    EXPECT_EQ(metrics.rectList.top, job.Info().m_rectDraw.top + metrics.nHeaderHeight);

    const int nPerPage = metrics.rectList.Height() / metrics.nRowHeight;
    ASSERT_GT(nPerPage, 10);
    // Division rounded up. With 45 rows to a page, 200 rows would need (200 + 44) / 45 = 5 pages,
    // and the last one would hold 200 - 180 = 20 rows.
    ASSERT_EQ(nPages, (200 + nPerPage - 1) / nPerPage);
    ASSERT_EQ(m_grid.GetPrintPageCount(), nPages);
    for (int i = 0; i < nPages; ++i)
    {
        const CZUVIGridPage& page = m_grid.GetPrintPage(i);
        EXPECT_EQ(page.m_nFirstRow, i * nPerPage);
        EXPECT_EQ(page.m_nRows, std::min(nPerPage, 200 - i * nPerPage));
        EXPECT_EQ(page.m_nDataRows, page.m_nRows);
        EXPECT_EQ(page.m_nHorzOffset, 0);
    }
    // The print info carries the address of the grid's own range, not a copy, so the grid has to
    // live as long as the info is used.
    EXPECT_EQ(job.Info().m_lpUserData, &m_grid.GetPrintRange());
}

TEST_F(PrintFixture, WideColumnsGoOnPagesSideBySideCutOrWhole)
{
    CreateFilledGrid(6, 30);
    // The widths run from 400 to 600 and add up to 3000, which must exceed the width of the
    // screen-sized page for the columns to spread over several pages.
    for (int c = 0; c < 6; ++c)
        m_grid.SetColumnWidth(c, 400 + 40 * c);
    m_grid.AdjustLayout();
    PaperDC paper;
    for (BOOL bCut : {TRUE, FALSE})
    {
        SCOPED_TRACE(bCut ? "cutting on" : "cutting off");
        m_grid.columnBreak = bCut;
        // Created inside the loop, so the job for one setting has ended before the next one begins
        // with the other setting.
        PrintJob job(m_grid, paper.Dc());
        const int nPages = job.Begin();
        const int nWidth = m_grid.GetPrintMetrics().rectList.Width();
        ASSERT_GT(nPages, 1);
        int nTotal = 0;
        for (int i = 0; i < nPages; ++i)
        {
            const CZUVIGridPage& page = m_grid.GetPrintPage(i);
            // The 30 rows fit on one page downwards, so every page starts at row 0 and the pages
            // differ only in their columns.
            EXPECT_EQ(page.m_nFirstRow, 0);
            // A page's offset is the sum of the widths printed on the pages before it, so no strip
            // is lost or printed twice.
            EXPECT_EQ(page.m_nHorzOffset, nTotal);
            nTotal += page.m_nPrintedWidth;
            if (i + 1 == nPages)
                break;
            const CZUVIGridPage& next = m_grid.GetPrintPage(i + 1);
            if (bCut)
            {
                // A cut page is filled to its edge, and the column at the edge continues on the
                // next page, which therefore starts with the same column.
                EXPECT_EQ(page.m_nPrintedWidth, nWidth + 1);
                EXPECT_EQ(next.m_nFirstColumn, page.m_nLastColumn);
            }
            else
            {
                // With whole columns the page may stay partly empty, and the next page starts with
                // the column after the last one printed.
                EXPECT_LE(page.m_nPrintedWidth, nWidth + 1);
                EXPECT_EQ(next.m_nFirstColumn, page.m_nLastColumn + 1);
            }
        }
        EXPECT_EQ(m_grid.GetPrintPage(nPages - 1).m_nLastColumn, 5);
    }
}

TEST_F(PrintFixture, ARowTallerThanThePageEndsThePages)
{
    CreateFilledGrid(2, 5);
    // The height must exceed the list area of the screen-sized page, so that not even the first
    // row fits.
    m_grid.SetCustomRowHeight(2000);
    PaperDC paper;
    PrintJob job(m_grid, paper.Dc());
    // Zero comes from the layout, which ends without a page instead of going on without progress;
    // -1 would mean that the grid refused to begin.
    EXPECT_EQ(job.Begin(), 0);
}

TEST_F(PrintFixture, EveryPageRepeatsTheHeaderBandAndRowHeaders)
{
    CreateFilledGrid(3, 150);
    m_grid.EnableRowHeader(TRUE);
    m_grid.EnableLineNumbers(TRUE);
    m_grid.AdjustLayout();
    PaperDC paper;
    PrintJob job(m_grid, paper.Dc());
    const int nPages = job.Begin();
    ASSERT_GE(nPages, 3);
    // A copy taken before the first page is printed, so every page is checked against the same
    // positions.
    const ZUVI_GRID_PRINT_METRICS metrics = m_grid.GetPrintMetrics();
    ASSERT_FALSE(metrics.rectSelectAllArea.IsRectEmpty());
    for (int nPage = 1; nPage <= nPages; ++nPage)
    {
        SCOPED_TRACE(nPage);
        // Without clearing, the marks of the previous page would satisfy the checks for this one.
        paper.Clear();
        job.PrintPage(UINT(nPage));
        const CRect& header = metrics.rectHeader;
        // The band's grey bottom line, the caption's text and the corner cell's frame.
        EXPECT_TRUE(Near(paper.Pixel(header.left + 50, header.bottom), RGB(128, 128, 128), 24));
        EXPECT_GT(paper.DarkPixels(CRect(header.left, header.top, header.left + 100, header.bottom)), 10);
        EXPECT_TRUE(Near(paper.Pixel(metrics.rectSelectAllArea.left + 5, metrics.rectSelectAllArea.top),
                         RGB(128, 128, 128), 24));
        // The first row's number in its row header and its cell text.
        const int yRow = metrics.rectList.top;
        EXPECT_GT(paper.DarkPixels(
                      CRect(metrics.rectRowHeader.left, yRow, metrics.rectRowHeader.right, yRow + metrics.nRowHeight)),
                  3);
        EXPECT_GT(paper.DarkPixels(
                      CRect(metrics.rectList.left, yRow, metrics.rectList.left + 100, yRow + metrics.nRowHeight)),
                  10);
        // Below the page's rows the paper stays white.
        const CZUVIGridPage& page = m_grid.GetPrintPage(nPage - 1);
        // Two pixels are skipped below the last row to stay clear of its bottom line.
        const int yEnd = metrics.rectList.top + page.m_nRows * metrics.nRowHeight + 2;
        // A page filled with rows may have less than this ten-pixel strip left; the check then has
        // nothing to look at and is skipped.
        if (yEnd + 10 < metrics.rectList.bottom)
        {
            EXPECT_EQ(paper.DarkPixels(CRect(metrics.rectList.left, yEnd, metrics.rectList.right, yEnd + 10)), 0);
        }
    }
}

TEST_F(PrintFixture, PrintingLeavesTheDcAsFoundAndDeletesOnlyFontsItMade)
{
    CreateFilledGrid(3, 40);
    PaperDC paper;
    {
        // The comparison below runs while the job is still open, so Begin and PrintPage themselves
        // must put the DC back, not just the end of the job.
        const DcState before(paper.Dc().GetSafeHdc());
        PrintJob job(m_grid, paper.Dc());
        ASSERT_GT(job.Begin(), 0);
        job.PrintPage(1);
        EXPECT_EQ(DcState(paper.Dc().GetSafeHdc()).ChangesSince(before), "");
    }
    // The job's destructor runs inside the lambda, so the count is taken after End and covers all
    // that Begin and PrintPage created.
    EXPECT_EQ(GdiObjectsLeftBehind(
                  [&]
                  {
                      PrintJob job(m_grid, paper.Dc());
                      job.Begin();
                      job.PrintPage(1);
                  }),
              0);

    CFont font, bold;
    ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
    ASSERT_TRUE(bold.CreatePointFont(90, L"Tahoma"));
    m_grid.SetPrintFonts(&font, &bold);
    {
        PrintJob job(m_grid, paper.Dc());
        ASSERT_GT(job.Begin(), 0);
        job.PrintPage(1);
    }
    // GetObjectType returns 0 for a deleted handle, so this shows that the end of the job left the
    // caller's fonts alone.
    EXPECT_EQ(GetObjectType(font.GetSafeHandle()), DWORD(OBJ_FONT));
    EXPECT_EQ(GetObjectType(bold.GetSafeHandle()), DWORD(OBJ_FONT));
    EXPECT_EQ(m_grid.GetPrintFont(), &font);
}

TEST_F(PrintFixture, APageNumberOutsideThePagesPrintsNothing)
{
    CreateFilledGrid(3, 10);
    PaperDC paper;
    PrintJob job(m_grid, paper.Dc());
    ASSERT_EQ(job.Begin(), 1);
    // The job has one page, so number 2 is just past the end; the whole paper must stay white.
    job.PrintPage(2);
    EXPECT_EQ(paper.DarkPixels(paper.Rect()), 0);
}

TEST_F(PrintFixture, GroupRowsAreCountedAndPrintedWithTheirCaptions)
{
    CreateFilledGrid(2, 0);
    // Three rows of each text in column 0 give two groups, so the single page holds 2 group rows
    // and 6 data rows.
    for (int i = 0; i < 6; ++i)
        AddTextRow(m_grid, {i < 3 ? L"First" : L"Second", L"Text"});
    ASSERT_TRUE(m_grid.InsertGroupColumn(0, 0));
    m_grid.AdjustLayout();
    PaperDC paper;
    PrintJob job(m_grid, paper.Dc());
    ASSERT_EQ(job.Begin(), 1);
    const CZUVIGridPage& page = m_grid.GetPrintPage(0);
    EXPECT_EQ(page.m_nGroupRows, 2);
    EXPECT_EQ(page.m_nDataRows, 6);
    job.PrintPage(1);
    const ZUVI_GRID_PRINT_METRICS& metrics = m_grid.GetPrintMetrics();
    // The first group row's caption, right of the indent, and its expand box in the indent.
    const CRect rectGroup(metrics.rectList.left, metrics.rectList.top, metrics.rectList.right,
                          metrics.rectList.top + metrics.nGroupRowHeight);
    // PrintX turns the screen width of the expand column into device units, giving the edge
    // between the expand box and the caption.
    const int xIndent = metrics.rectList.left + m_grid.PrintX(m_grid.GetExpandColumnWidth());
    EXPECT_GT(paper.DarkPixels(CRect(xIndent, rectGroup.top, xIndent + 200, rectGroup.bottom)), 10);
    EXPECT_GT(paper.DarkPixels(CRect(metrics.rectList.left, rectGroup.top, xIndent, rectGroup.bottom)), 4);
}

namespace print_test
{
// The owner of a virtual grid: every row "Row n", and the rows it was asked for, in order.
BOOL AnswerVirtualRow(ZUVI_GRID_DISPINFO* pInfo, LPARAM lUserData)
{
    // The user data is the address of the test's vector, as passed to EnableVirtualMode, so the
    // vector must live as long as the grid may ask for rows.
    auto& asked = *reinterpret_cast<std::vector<int>*>(lUserData);
    // A negative column asks for the row as a whole and is recorded; a cell request is only
    // answered. The list thus holds one entry for each row request, however many columns there
    // are.
    if (pInfo->nCol < 0)
        asked.push_back(pInfo->nRow);
    else
        ::VariantCopy(&pInfo->varValue, COleVariant(L"Row"));
    return TRUE;
}
}  // namespace print_test

TEST_F(PrintFixture, AVirtualGridPrintsExactlyTheRequestedRowsPageByPage)
{
    CreateFilledGrid(2, 0);
    std::vector<int> asked;
    m_grid.EnableVirtualMode(TRUE, AnswerVirtualRow, reinterpret_cast<LPARAM>(&asked));
    m_grid.SetVirtualRows(1000);
    m_grid.AdjustLayout();
    PaperDC paper;
    PrintJob job(m_grid, paper.Dc());
    // Drops what was asked for while the grid was being set up, so that only the job's own
    // requests remain.
    asked.clear();
    // Both ends are included, so rows 10 to 209 are 200 rows.
    const int nPages = job.Begin(10, 209);
    EXPECT_TRUE(asked.empty());  // pages are cut by count, without asking the owner
    const ZUVI_GRID_PRINT_METRICS& metrics = m_grid.GetPrintMetrics();
    const int nPerPage = metrics.rectList.Height() / metrics.nRowHeight;
    ASSERT_GT(nPerPage, 5);
    ASSERT_EQ(nPages, (200 + nPerPage - 1) / nPerPage);
    for (int i = 0; i < nPages; ++i)
    {
        EXPECT_EQ(m_grid.GetPrintPage(i).m_nFirstRow, 10 + i * nPerPage);
        EXPECT_EQ(m_grid.GetPrintPage(i).m_nDataRows, std::min(nPerPage, 200 - i * nPerPage));
    }

    // Only the last page is printed, so the owner must be asked for that page's rows alone. With
    // 45 rows to a page it would be the fifth, starting at 10 + 4 * 45 = 190 and asking for rows
    // 190 to 209.
    job.PrintPage(nPages);
    const int nLastRows = 200 - (nPages - 1) * nPerPage;
    std::vector<int> expected;
    for (int i = 0; i < nLastRows; ++i)
        expected.push_back(10 + (nPages - 1) * nPerPage + i);
    EXPECT_EQ(asked, expected);
    // The rows' texts are printed down to the last row, and nothing below it.
    const int yEnd = metrics.rectList.top + nLastRows * metrics.nRowHeight;
    const int xText = metrics.rectList.left + m_grid.PrintX(m_grid.GetExpandColumnWidth());
    EXPECT_GT(paper.DarkPixels(CRect(xText, yEnd - metrics.nRowHeight, xText + 200, yEnd)), 4);
    EXPECT_EQ(paper.DarkPixels(CRect(xText, yEnd + 2, xText + 200, yEnd + 3 * metrics.nRowHeight)), 0);
    CRect rectRows;
    // Measures the rows of the page printed last, here the shorter final one.
    m_grid.OnCalcPrintRows(rectRows);
    EXPECT_EQ(rectRows.Height(), nLastRows * metrics.nRowHeight);

    // A second print of the page reads the job's own cache.
    asked.clear();
    job.PrintPage(nPages);
    EXPECT_TRUE(asked.empty());
}

TEST_F(PrintFixture, PrintClientDrawsTheGridIntoTheGivenDc)
{
    CreateFilledGrid(3, 10);
    PaperDC paper;
    // Magenta marks what has not been painted: a point in the list area that still shows it was
    // missed.
    paper.Dc().FillSolidRect(paper.Rect(), RGB(255, 0, 255));
    // WM_PRINTCLIENT carries the DC in wParam and the drawing flags in lParam. No print job is
    // open, so the positions checked below come from the screen layout and not from the print
    // metrics.
    EXPECT_EQ(m_grid.SendMessage(WM_PRINTCLIENT, WPARAM(paper.Dc().GetSafeHdc()), PRF_CLIENT), 0);
    const CRect& rectList = m_grid.GetListRect();
    EXPECT_FALSE(Near(paper.Pixel(rectList.left + 150, rectList.top + 5), RGB(255, 0, 255)));
    EXPECT_GT(paper.DarkPixels(CRect(rectList.left, rectList.top, rectList.left + 100, rectList.top + 20)), 5);
}

// --- the grid view -----------------------------------------------------------------------------------

namespace print_test
{
class CNoGridView : public CZUVIGridView
{
protected:
    CZUVIGridCtrl* CreateGrid() override { return nullptr; }
};

// Grids of a view's own class that count how many were made and how many ended; their memory is
// watched, so that a touch after the end shows (a FreedMemoryWatch must be alive).
struct GridCount
{
    static inline int nMade = 0;
    static inline int nEnded = 0;
};

class CCountedGrid : public CZUVIGridCtrl
{
public:
    CCountedGrid() { ++GridCount::nMade; }
    ~CCountedGrid() override { ++GridCount::nEnded; }
    // Also inherited by the self-deleting grid. Because the destructor is virtual, a delete
    // through a base class pointer still reaches the matching operator delete.
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};

class CSelfDeletingGrid : public CCountedGrid
{
protected:
    void PostNcDestroy() override
    {
        CCountedGrid::PostNcDestroy();
        // PostNcDestroy is the last call a window object gets, and nothing may touch the object
        // after this line. A view that deleted such a grid as well would end it twice.
        delete this;
    }
};

template <class Grid>
class COwnGridView : public CZUVIGridView
{
protected:
    CZUVIGridCtrl* CreateGrid() override { return new Grid; }
};

bool IsGridWindow(const CREATESTRUCTW& cs)
{
    // A window class may be given as an atom instead of a string, and comparing that as text would
    // read a bad address, so this is tested first. The 13 characters are the prefix with its
    // colon.
    return !IS_INTRESOURCE(cs.lpszClass) && wcsncmp(cs.lpszClass, L"ZUVIGridCtrl:", 13) == 0;
}

class GridViewFixture : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.CreateHost(CRect(80, 80, 680, 480))); }
    void TearDown() override
    {
        // Destroying the host destroys its child views too, and they delete themselves with their
        // windows.
        m_host.DestroyWindow();
        PumpFor(10);
    }
    // A view filling the host; it deletes itself with its window.
    CZUVIGridView* CreateView()
    {
        auto* pView = static_cast<CZUVIGridView*>(RUNTIME_CLASS(CZUVIGridView)->CreateObject());
        CRect rect;
        m_host.GetClientRect(rect);
        // On failure the view has already deleted itself, so null is returned and the old pointer
        // must not be used.
        if (!pView->Create(nullptr, kPrintedTitle, WS_CHILD | WS_VISIBLE, rect, &m_host, AFX_IDW_PANE_FIRST, nullptr))
            return nullptr;
        return pView;
    }
    static void FillRows(CZUVIGridCtrl& grid, int nRows)
    {
        for (int c = 0; c < 3; ++c)
            grid.InsertColumn(c, L"Caption", 120);
        for (int i = 0; i < nRows; ++i)
        {
            CZUVIGridRow* pRow = grid.CreateRow(3);
            for (int c = 0; c < 3; ++c)
                pRow->GetItem(c)->SetValue(COleVariant(L"Printed text"), FALSE);
            // Rows are added without an update each time; one AdjustLayout after the loop brings
            // the layout up to date.
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
    }
    CGridHostWnd m_host;
};
}  // namespace print_test

TEST_F(GridViewFixture, TheGridFillsTheViewAndFollowsItsSize)
{
    CZUVIGridView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    CZUVIGridCtrl* pGrid = pView->GetGridCtrl();
    ASSERT_NE(pGrid, nullptr);
    ASSERT_NE(pGrid->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pGrid->GetDlgCtrlID(), 1);
    for (CSize size : {CSize(600, 400), CSize(333, 222)})
    {
        pView->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        CRect rectView, rectGrid;
        pView->GetClientRect(rectView);
        pGrid->GetWindowRect(rectGrid);
        // The grid's rectangle comes in screen coordinates and is moved into the view's client
        // coordinates, where it must equal the client area exactly.
        pView->ScreenToClient(rectGrid);
        EXPECT_EQ(rectGrid, rectView);
    }
    pView->SetFocus();
    // The view hands the focus on, so the keyboard reaches the grid.
    EXPECT_EQ(::GetFocus(), pGrid->GetSafeHwnd());
}

TEST_F(GridViewFixture, AViewWithoutAGridIsNotCreated)
{
    auto* pView = new CNoGridView;
    // The failed Create makes the view delete itself, so the test neither deletes it nor uses the
    // pointer again.
    EXPECT_FALSE(pView->Create(nullptr, L"No grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_host,
                               AFX_IDW_PANE_FIRST, nullptr));
}

// A grid of the view's own class ends once, whether its class deletes itself with its window or
// not: when its window cannot be made, early or late in its creation (and the view is not made
// either), and when the view goes.
TEST_F(GridViewFixture, AGridOfTheViewsOwnClassEndsOnce)
{
    // Has to exist before the first grid is allocated and after the last one is freed, since the
    // grids' operator new and delete go through it.
    FreedMemoryWatch freed;
    const struct
    {
        const char* name;
        CZUVIGridView* (*make)();
    } kinds[] = {
        {"counted", []() -> CZUVIGridView* { return new COwnGridView<CCountedGrid>; }},
        {"self-deleting", []() -> CZUVIGridView* { return new COwnGridView<CSelfDeletingGrid>; }},
    };
    // Turns a failed creation into null, because the view is gone by then and its pointer would
    // dangle.
    const auto create = [&](CZUVIGridView* pView)
    {
        return pView->Create(nullptr, L"Own grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_host,
                             AFX_IDW_PANE_FIRST, nullptr)
                   ? pView
                   : nullptr;
    };
    for (const auto& kind : kinds)
    {
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << kind.name << " refused " << bAfterLibrary);
            GridCount::nMade = GridCount::nEnded = 0;
            {
                // The refusal lasts only for this block, so the successful creation further down
                // is not affected.
                CreationRefusal refusal(IsGridWindow, bAfterLibrary);
                EXPECT_EQ(create(kind.make()), nullptr);
                // Confirms that it was the grid's window that was refused; otherwise a view
                // failing for another reason would pass as well.
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(GridCount::nMade, 1);
            EXPECT_EQ(GridCount::nEnded, 1);
        }
        SCOPED_TRACE(kind.name);
        GridCount::nMade = GridCount::nEnded = 0;
        CZUVIGridView* pView = create(kind.make());
        ASSERT_NE(pView, nullptr);
        ASSERT_NE(pView->GetGridCtrl(), nullptr);
        // The counts are read straight after this call, so the grid must have ended by the time
        // the view's window is gone.
        pView->DestroyWindow();
        EXPECT_EQ(GridCount::nMade, 1);
        EXPECT_EQ(GridCount::nEnded, 1);
    }
    EXPECT_EQ(freed.Touches(), 0);
}

TEST_F(GridViewFixture, PrintStepsReachTheGrid)
{
    ASSERT_TRUE(SetDefaultPrinterW(kPrinter));
    CZUVIGridView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    CZUVIGridCtrl& grid = *pView->GetGridCtrl();
    {
        // No rows: one range from row 0, and the printer the job chose.
        CPrintInfo info;
        // A direct job skips the print dialog and takes the default printer, which is why that was
        // set first.
        info.m_bDirect = TRUE;
        ASSERT_TRUE(pView->OnPreparePrinting(&info));
        EXPECT_EQ(info.m_lpUserData, &grid.GetPrintRange());
        EXPECT_EQ(grid.GetPrintRange().nFirstRow, 0);
        EXPECT_EQ(grid.GetPrintRange().nLastRow, 0);
        EXPECT_NE(info.m_pd.hDC, nullptr);
        // The preparation created this DC and no print command follows to release it, so the test
        // does so.
        DeleteDC(info.m_pd.hDC);
    }
    FillRows(grid, 200);
    PaperDC paper;
    CPrintInfo info;
    pView->OnBeginPrinting(&paper.Dc(), &info);
    EXPECT_TRUE(grid.IsPrinting());
    EXPECT_EQ(grid.GetPrintDC(), &paper.Dc());
    // The range was 0 to 0 when the grid was empty, and no preparation has run since; beginning
    // the job brings it up to date with the 200 rows.
    EXPECT_EQ(grid.GetPrintRange().nLastRow, 199);
    const CRect rectPage = paper.Rect();
    // Half an inch at the screen's 96 dpi is 48 pixels on each side.
    EXPECT_EQ(info.m_rectDraw, CRect(48, 48, rectPage.right - 48, rectPage.bottom - 48));
    EXPECT_GT(grid.GetPrintPageCount(), 1);
    EXPECT_EQ(info.GetMaxPage(), UINT(grid.GetPrintPageCount()));
    info.m_nCurPage = 2;
    // The view gets the full page and takes off the margins itself, as the check after OnPrint
    // shows.
    info.m_rectDraw = rectPage;
    pView->OnPrint(&paper.Dc(), &info);
    EXPECT_EQ(info.m_rectDraw, CRect(48, 48, rectPage.right - 48, rectPage.bottom - 48));
    EXPECT_EQ(grid.GetCurrentPrintPage().m_nFirstRow, grid.GetPrintPage(1).m_nFirstRow);
    pView->OnEndPrinting(&paper.Dc(), &info);
    EXPECT_FALSE(grid.IsPrinting());
    EXPECT_EQ(grid.GetPrintDC(), nullptr);
}

// The job goes to the run's PDF printer; GridPrintedPages reads the pages' pixels afterwards.
TEST_F(GridViewFixture, APrintedGridArrivesAtThePrinter)
{
    ASSERT_TRUE(SetDefaultPrinterW(kPrinter));
    CZUVIGridView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    FillRows(*pView->GetGridCtrl(), 150);
    // SendMessage returns once the print command has run, but the printer writes its file on its
    // own time, hence the wait at the end.
    pView->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    // Without an output folder there is nowhere to look, so the test stops before it starts
    // waiting.
    ASSERT_FALSE(printtest::OutputFolder().empty());
    EXPECT_TRUE(printtest::WaitForPrintedPdf(kPrintedTitle)) << "no PDF of the grid in the printer's output folder";
}
