// The grid's print job: printer fonts and colours, metrics in printer pixels, pages of rows by
// height and of columns by width, and each page's header band, corner cell, row headers and rows.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

#include <algorithm>

namespace grid_ctrl_print
{
// The margins and the width here are screen pixels; PrintX or PrintY must scale them before use on
// the printer.
constexpr int kTextVertMargin = 2;
constexpr int kRowHeaderWidth = 30;
constexpr int kCellTextMargin = 3;
constexpr int kBoldWeight = 700;
}  // namespace grid_ctrl_print

// PreparePage loads the current page through this assignment, so a field added to the page has to
// be copied here too or it would be lost there.
CZUVIGridPage& CZUVIGridPage::operator=(const CZUVIGridPage& src)
{
    m_nFirstRow = src.m_nFirstRow;
    m_nDataRows = src.m_nDataRows;
    m_nGroupRows = src.m_nGroupRows;
    m_nRows = src.m_nRows;
    m_nHorzOffset = src.m_nHorzOffset;
    m_nPrintedWidth = src.m_nPrintedWidth;
    m_nFirstColumn = src.m_nFirstColumn;
    m_nLastColumn = src.m_nLastColumn;
    return *this;
}

// --- the job -----------------------------------------------------------------------------------------

int CZUVIGridCtrl::DeviceDpi(HDC hDC, int nIndex)
{
    // A null DC asks for the screen's resolution. The floor of 1 keeps the result usable as a
    // divisor even if the device reports 0.
    if (hDC != nullptr)
        return std::max(1, GetDeviceCaps(hDC, nIndex));
    HDC hScreen = ::GetDC(nullptr);
    const int nDpi = std::max(1, GetDeviceCaps(hScreen, nIndex));
    ::ReleaseDC(nullptr, hScreen);
    return nDpi;
}

// Turns screen pixels into printer pixels with rounding to the nearest: at 600 dpi against a 96
// dpi screen, 30 becomes 187.5 and so 188. The resolutions must have been read by OnBeginPrinting
// first.
int CZUVIGridCtrl::PrintX(int nScreen) const
{
    return MulDiv(nScreen, m_printMetrics.nPrinterDpiX, std::max(1, m_printMetrics.nScreenDpiX));
}

int CZUVIGridCtrl::PrintY(int nScreen) const
{
    return MulDiv(nScreen, m_printMetrics.nPrinterDpiY, std::max(1, m_printMetrics.nScreenDpiY));
}

// The fonts stay the caller's: the grid keeps the pointers and never deletes these objects, so
// they have to outlive the print job. A null pointer makes OnBeginPrinting derive that font from
// the grid's own.
void CZUVIGridCtrl::SetPrintFonts(CFont* pFont, CFont* pBoldFont)
{
    m_pPrintFont = pFont;
    m_pPrintBoldFont = pBoldFont;
}

BOOL CZUVIGridCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    // The resolutions come first because the font heights below are scaled with them.
    m_printMetrics.nPrinterDpiX = DeviceDpi(pDC->m_hAttribDC, LOGPIXELSX);
    m_printMetrics.nPrinterDpiY = DeviceDpi(pDC->m_hAttribDC, LOGPIXELSY);
    m_printMetrics.nScreenDpiX = DeviceDpi(nullptr, LOGPIXELSX);
    m_printMetrics.nScreenDpiY = DeviceDpi(nullptr, LOGPIXELSY);
    if (m_pPrintFont == nullptr || m_pPrintBoldFont == nullptr)
    {
        // The grid's own font is preferred; without a window, or without a font in it, the default
        // font stands in.
        HFONT hFont = GetSafeHwnd() != nullptr ? GetGridFont() : nullptr;
        if (hFont == nullptr && GetDefaultFont() != nullptr)
            hFont = HFONT(GetDefaultFont()->GetSafeHandle());
        LOGFONT lf{};
        if (hFont == nullptr || ::GetObject(hFont, sizeof lf, &lf) == 0)
            return FALSE;
        LOGFONT lfSystem{};
        ::GetObject(GetStockObject(SYSTEM_FONT), sizeof lfSystem, &lfSystem);
        // A font with the face of the stock system font, compared without regard to case, ends the
        // start of the job with FALSE, as does having no font at all.
        if (lstrcmpi(lf.lfFaceName, lfSystem.lfFaceName) == 0)
            return FALSE;
        // The scaling keeps the sign, so a character height of -12 becomes -75 at 600 against 96
        // dpi. A width of 0 stays 0, which leaves the width to the font mapper.
        lf.lfHeight = PrintY(lf.lfHeight);
        lf.lfWidth = PrintX(lf.lfWidth);
        // CreateFontIndirect needs a font object without a handle; DeletePrintFonts provides for
        // that at the end of the job. A font set by the caller is left alone.
        if (m_pPrintFont == nullptr && m_fontPrint.CreateFontIndirect(&lf))
            m_pPrintFont = &m_fontPrint;
        // The bold font reuses the scaled description and differs in weight alone, so both fonts
        // share one height.
        lf.lfWeight = grid_ctrl_print::kBoldWeight;
        if (m_pPrintBoldFont == nullptr && m_fontPrintBold.CreateFontIndirect(&lf))
            m_pPrintBoldFont = &m_fontPrintBold;
    }
    return SetPrintColors();
}

void CZUVIGridCtrl::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    DeletePrintFonts();
    m_PrintCache.CleanUp();
}

// Drops the fonts the grid made itself. Pointers to a caller's fonts stay set and serve the next
// job as well.
void CZUVIGridCtrl::DeletePrintFonts()
{
    // The pointers are cleared before the objects are deleted, so a later OnBeginPrinting sees
    // null and builds new fonts.
    if (m_pPrintFont == &m_fontPrint)
        m_pPrintFont = nullptr;
    if (m_pPrintBoldFont == &m_fontPrintBold)
        m_pPrintBoldFont = nullptr;
    m_fontPrint.DeleteObject();
    m_fontPrintBold.DeleteObject();
}

// Fixed colours for paper, independent of the screen's theme. The TRUE returned here becomes the
// result of OnBeginPrinting.
BOOL CZUVIGridCtrl::SetPrintColors()
{
    m_printColors.clrHeaderBackground = RGB(255, 255, 255);
    m_printColors.clrHeaderLine = RGB(128, 128, 128);
    m_printColors.clrGroupLine = RGB(128, 128, 128);
    m_printColors.clrIndent = RGB(192, 192, 192);
    m_printColors.clrDisabledBackground = RGB(255, 255, 255);
    m_printColors.clrGridLine = RGB(192, 192, 192);
    m_printColors.clrText = RGB(0, 0, 0);
    return TRUE;
}

// The rectangle carries four margin widths, not a position: half an inch on each side, for example
// 300 pixels at 600 dpi.
void CZUVIGridCtrl::OnGetPageMargins(CRect& rectMargins, CDC* pDC, CPrintInfo* pInfo)
{
    const int nHorz = int(DeviceDpi(pDC->m_hAttribDC, LOGPIXELSX) * 0.5);
    const int nVert = int(DeviceDpi(pDC->m_hAttribDC, LOGPIXELSY) * 0.5);
    rectMargins.SetRect(nHorz, nVert, nHorz, nVert);
}

// Discards the layout of an earlier run together with its pages and cached rows. Fonts and colours
// are left as they are.
void CZUVIGridCtrl::ResetPrintState()
{
    const ZUVI_GRID_PRINT_METRICS metrics = m_printMetrics;
    m_printMetrics = ZUVI_GRID_PRINT_METRICS();
    // The resolutions belong to the job, not to its layout.
    m_printMetrics.nPrinterDpiX = metrics.nPrinterDpiX;
    m_printMetrics.nPrinterDpiY = metrics.nPrinterDpiY;
    m_printMetrics.nScreenDpiX = metrics.nScreenDpiX;
    m_printMetrics.nScreenDpiY = metrics.nScreenDpiY;
    m_arrPrintPages.clear();
    m_printPage = CZUVIGridPage();
    m_nPrintVertOffset = 0;
    m_PrintCache.CleanUp();
}

void CZUVIGridCtrl::OnPreparePrintPages(CPrintInfo* pInfo, int nFirstRow, int nLastRow)
{
    ResetPrintState();
    m_printRange = ZUVI_GRID_PRINT_RANGE();
    // The ends may come in either order: 7 and 3 give the range 3 to 7.
    m_printRange.nFirstRow = std::min(nFirstRow, nLastRow);
    m_printRange.nLastRow = std::max(nFirstRow, nLastRow);
    // The layout compares this with a running count of visible columns, so it is a position in
    // display order and not a column index.
    m_printRange.nLastColumn = GetColumnCount(TRUE) - 1;
    // The print info gets a pointer to the grid's own range, so a change made through it before
    // the layout affects the pages. The pointer must not outlive the grid.
    if (pInfo != nullptr)
        pInfo->m_lpUserData = &m_printRange;
}

// --- layout ------------------------------------------------------------------------------------------

int CZUVIGridCtrl::OnCalcPrintLayout(CDC* pDC, CPrintInfo* pInfo)
{
    // The order matters: the areas need the header height and row header width found here, and the
    // pages need the list area. The result is the number of pages.
    SetPrintRowHeights(pDC);
    SetPrintAreas(pDC, pInfo);
    return AdjustPrintLayout(pDC, pInfo);
}

void CZUVIGridCtrl::SetPrintRowHeights(CDC* pDC)
{
    TEXTMETRIC tm{};
    {
        // The selector's block ends right after the measurement, so the print font is in the DC
        // just for that.
        CZUVIFontSelector font(*pDC, m_pPrintFont);
        pDC->GetTextMetrics(&tm);
    }
    ZUVI_GRID_PRINT_METRICS& metrics = m_printMetrics;
    // Text height plus a margin above and below: with a text height of 100 and the 2 pixel margin
    // scaled to 13, the base height is 126.
    metrics.nBaseRowHeight = tm.tmHeight + 2 * PrintY(grid_ctrl_print::kTextVertMargin);
    // A configured height is in screen pixels and gets scaled: 24 becomes 150 at 600 against 96
    // dpi. Zero or less means the height that the font asks for.
    metrics.nRowHeight = m_nRowHeightConfigured > 0 ? PrintY(m_nRowHeightConfigured) : metrics.nBaseRowHeight;
    metrics.nGroupRowHeight =
        m_nGroupRowHeightConfigured > 0 ? PrintY(m_nGroupRowHeightConfigured) : metrics.nBaseRowHeight;
    metrics.nExpandBoxSize = metrics.nBaseRowHeight;
    metrics.nRowHeaderWidth = PrintX(m_nRowHeaderWidth > 0 ? m_nRowHeaderWidth : grid_ctrl_print::kRowHeaderWidth);
    // A hidden header has height 0, so the list area moves up to take its place.
    metrics.nHeaderHeight = m_bHeader ? metrics.nBaseRowHeight : 0;
}

// Stacks the areas from the top of the page down: page header, group box, column header, list,
// page footer. Each top edge is taken from the area above it, so the rectangles have to be set in
// this order.
void CZUVIGridCtrl::SetPrintAreas(CDC* pDC, CPrintInfo* pInfo)
{
    ZUVI_GRID_PRINT_METRICS& metrics = m_printMetrics;
    CRect rectPageHeader, rectPageFooter;
    // Just the heights of the page header and footer count here; a FALSE answer means none and
    // reserves nothing.
    metrics.nPageHeaderHeight = OnGetPageHeaderRect(pDC, pInfo, rectPageHeader) ? rectPageHeader.Height() : 0;
    metrics.nPageFooterHeight = OnGetPageFooterRect(pDC, pInfo, rectPageFooter) ? rectPageFooter.Height() : 0;
    // A copy is cut down, so the drawing rectangle in the print info stays whole for the header
    // and footer.
    CRect rectPage = pInfo->m_rectDraw;
    rectPage.top += metrics.nPageHeaderHeight;
    rectPage.bottom -= metrics.nPageFooterHeight;

    const int nRowHeaderWidth = m_bRowHeader ? metrics.nRowHeaderWidth : 0;
    metrics.rectGroupByBox.SetRect(rectPage.left, rectPage.top, rectPage.right,
                                   rectPage.top + metrics.nGroupByBoxHeight);
    const int yHeader = metrics.rectGroupByBox.bottom;
    metrics.rectHeader.SetRect(rectPage.left + nRowHeaderWidth, yHeader, rectPage.right,
                               yHeader + metrics.nHeaderHeight);
    metrics.rectSelectAllArea.SetRect(rectPage.left, yHeader, rectPage.left + nRowHeaderWidth,
                                      yHeader + metrics.nHeaderHeight);
    // The corner cell needs both a row header and a column header; OnPrintSelectAllArea prints
    // nothing for an empty rectangle.
    if (nRowHeaderWidth == 0 || metrics.nHeaderHeight == 0)
        metrics.rectSelectAllArea.SetRectEmpty();
    metrics.rectRowHeader.SetRect(rectPage.left, metrics.rectHeader.bottom, rectPage.left + nRowHeaderWidth,
                                  rectPage.bottom);
    metrics.rectList.SetRect(rectPage.left + nRowHeaderWidth, metrics.rectHeader.bottom, rectPage.right,
                             rectPage.bottom);
}

// Group rows have one fixed height; other rows take the row height once per line, and a line count
// of 0 counts as 1. Page cutting and printing both ask here, which keeps the rows on the pages
// they were counted for.
int CZUVIGridCtrl::GetPrintRowHeight(CZUVIGridRow* pRow) const
{
    if (pRow->IsGroup())
        return m_printMetrics.nGroupRowHeight;
    return m_printMetrics.nRowHeight * std::max(1, pRow->GetLinesNumber());
}

// Whole printer pixels per screen pixel, used as pen widths: 600 against 96 dpi gives 6. The
// minimum of 1 keeps the factor from falling to 0 on a coarse device.
void CZUVIGridCtrl::SetPrintScaleFactors()
{
    m_printMetrics.nScaleX = std::max(1, MulDiv(1, m_printMetrics.nPrinterDpiX, m_printMetrics.nScreenDpiX));
    m_printMetrics.nScaleY = std::max(1, MulDiv(1, m_printMetrics.nPrinterDpiY, m_printMetrics.nScreenDpiY));
}

// Rebuilds the page list. Row pages are found first, and each is then split by column width, so
// the list runs through the column bands of one set of rows before it goes on to the next rows.
int CZUVIGridCtrl::AdjustPrintLayout(CDC* pDC, CPrintInfo* pInfo)
{
    SetPrintScaleFactors();
    m_arrPrintPages.clear();
    AdjustPrintRowPages();
    return int(m_arrPrintPages.size());
}

// Rows are counted from the first row of the print range, so that a range that starts further
// down paginates like one that starts at the top.
void CZUVIGridCtrl::AdjustPrintRowPages()
{
    if (m_bVirtualMode)
    {
        AdjustVirtualPrintRowPages();
        return;
    }
    const CRect& rectList = m_printMetrics.rectList;
    const int nPageHeight = rectList.Height();
    CZUVIGridPage page;
    page.m_nFirstRow = m_printRange.nFirstRow;
    int nUsed = 0;
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    int nIndex = -1;
    for (CZUVIGridRow* pRow : rows)
    {
        // Filtered rows are skipped before the index moves on, so nIndex counts shown rows.
        // OnPrintRows later fetches rows by the same numbers through GetRow, so the two ways of
        // counting must agree.
        if (!pRow->IsShownByFilter())
            continue;
        if (++nIndex < m_printRange.nFirstRow)
            continue;
        if (nIndex > m_printRange.nLastRow)
            break;
        const int nHeight = GetPrintRowHeight(pRow);
        // With a page height of 1000 and rows of 300, three rows use 900; the fourth would reach
        // 1200, so the page closes with three rows and the next one starts at index 3.
        if (nUsed + nHeight > nPageHeight)
        {
            // A row taller than a whole page ends the pages here.
            if (page.m_nRows == 0)
                return;
            OnAdjustPrintColumns(page, rectList.left, rectList.top, rectList.right, rectList.bottom);
            page = CZUVIGridPage();
            page.m_nFirstRow = nIndex;
            nUsed = 0;
            if (nHeight > nPageHeight)
                return;
        }
        nUsed += nHeight;
        ++page.m_nRows;
        // The two kinds are counted apart because PreparePage multiplies them by different
        // heights.
        ++(pRow->IsGroup() ? page.m_nGroupRows : page.m_nDataRows);
    }
    // The last page is still open when the rows run out.
    if (page.m_nRows > 0)
        OnAdjustPrintColumns(page, rectList.left, rectList.top, rectList.right, rectList.bottom);
}

// The first visible column also carries the group indent and the expand column. The header band
// and the page cutting both use this width, which keeps the cut positions and the headings in
// step.
int CZUVIGridCtrl::GetPrintColumnWidth(int nColumn, BOOL bFirst) const
{
    int nWidth = m_Columns.GetColumnWidth(nColumn);
    if (bFirst)
        nWidth += GetGroupIndent() + GetExpandColumnWidth();
    return PrintX(nWidth);
}

// Splits one page of rows into as many pages as the columns need, with the same rows on each, and
// appends them. It adds at least one page and returns how many were added.
int CZUVIGridCtrl::OnAdjustPrintColumns(const CZUVIGridPage& rowPage, int nLeft, int nTop, int nRight, int nBottom)
{
    const int nAvailable = nRight - nLeft;
    const int nTotalWidth = PrintX(m_Columns.GetTotalWidth() + GetGroupIndent() + GetExpandColumnWidth());
    const size_t nPagesBefore = m_arrPrintPages.size();
    CZUVIGridPage page = rowPage;
    page.m_nFirstColumn = m_printRange.nFirstColumn;
    int nUsed = 0;
    // Stores a copy of the page and then moves the horizontal offset on, so the same object goes
    // on as the next band. The first band of a set of rows has offset 0, which PreparePage relies
    // on.
    auto closePage = [&](int nWidth, int nLastColumn)
    {
        page.m_nPrintedWidth = nWidth;
        page.m_nLastColumn = nLastColumn;
        m_arrPrintPages.push_back(page);
        page.m_nHorzOffset += nWidth;
    };
    int nPos = 0;
    int nOrder = 0;
    int nLastOrder = m_printRange.nFirstColumn;
    for (int nColumn = m_Columns.GetNextVisibleColumn(nPos); nColumn != -1;
         nColumn = m_Columns.GetNextVisibleColumn(nPos), ++nOrder)
    {
        if (nOrder < m_printRange.nFirstColumn)
            continue;
        if (nOrder > m_printRange.nLastColumn || page.m_nHorzOffset >= nTotalWidth)
            break;
        nLastOrder = nOrder;
        const int nWidth = GetPrintColumnWidth(nColumn, nOrder == 0);
        for (;;)
        {
            const BOOL bFits = nUsed + nWidth <= nAvailable;
            // An empty band takes whatever comes, so a column always gets started. Otherwise a
            // column stays on the page if it asks for no page break and either fits, is wider than
            // a whole page, or allows being cut.
            const BOOL bMayGo = nUsed < 1 || (!IsPrintPageBreakColumn(nColumn) &&
                                              (bFits || nWidth > nAvailable || IsPrintColumnBreak(nColumn)));
            if (bMayGo && bFits)
            {
                nUsed += nWidth;
                break;
            }
            if (bMayGo)
            {
                // Cut at the edge: the rest of the column starts the next page.
                closePage(nAvailable + 1, nOrder);
                // A negative value is the part already printed. With 1000 available, 800 used and
                // a column of 500 that may be cut, the page closes at 1001, nUsed becomes -201,
                // and the column then ends at 299 on the next page. A very wide column passes here
                // several times.
                nUsed -= nAvailable + 1;
                page.m_nFirstColumn = nOrder;
                continue;
            }
            // The column moves to a new page as a whole. With nUsed back at 0, the next pass of
            // the loop lets it start there.
            closePage(nUsed + 1, nOrder - 1);
            nUsed = 0;
            page.m_nFirstColumn = nOrder;
        }
    }
    // The last band gets the full width even if its columns end earlier; the header band finds the
    // real end of the columns for itself.
    page.m_nPrintedWidth = nAvailable;
    page.m_nLastColumn = nLastOrder;
    m_arrPrintPages.push_back(page);
    return int(m_arrPrintPages.size() - nPagesBefore);
}

// Every virtual row has the row height, so pages are cut by count without asking the owner.
void CZUVIGridCtrl::AdjustVirtualPrintRowPages()
{
    const CRect& rectList = m_printMetrics.rectList;
    // The division rounds down, so a height of 1000 with rows of 150 gives 6 rows. If not even one
    // row fits, there are no pages.
    const int nRowsPerPage = m_printMetrics.nRowHeight > 0 ? rectList.Height() / m_printMetrics.nRowHeight : 0;
    if (nRowsPerPage <= 0)
        return;
    // Both ends are held to the last virtual row. With no rows at all they become -1 and the loop
    // does not run.
    const int nLast = std::min(m_nVirtualRows - 1, m_printRange.nLastRow);
    for (int nFirst = std::min(m_nVirtualRows - 1, m_printRange.nFirstRow); nFirst >= 0 && nFirst <= nLast;
         nFirst += nRowsPerPage)
    {
        CZUVIGridPage page;
        page.m_nFirstRow = nFirst;
        // The last page takes what is left: rows 0 to 19 at 6 a page start pages at 0, 6, 12 and
        // 18, and the last one holds 2.
        page.m_nRows = page.m_nDataRows = std::min(nRowsPerPage, nLast - nFirst + 1);
        OnAdjustPrintColumns(page, rectList.left, rectList.top, rectList.right, rectList.bottom);
    }
}

// Counts the rows in front of an index by kind. Virtual rows are all data rows, so there the index
// itself is the count and no row has to be created.
void CZUVIGridCtrl::CountShownRowsBefore(int nIndex, int& nDataRows, int& nGroupRows) const
{
    nDataRows = nGroupRows = 0;
    if (m_bVirtualMode)
    {
        nDataRows = std::max(0, nIndex);
        return;
    }
    for (int i = 0; i < nIndex; ++i)
    {
        const CZUVIGridRow* pRow = GetRow(i);
        if (pRow != nullptr)
            ++(pRow->IsGroup() ? nGroupRows : nDataRows);
    }
}

void CZUVIGridCtrl::PreparePage(CDC* pDC, CPrintInfo* pInfo)
{
    // Print info numbers pages from 1, the page list from 0. A number outside the list leaves an
    // empty page, for which OnPrint draws nothing.
    const int nPage = int(pInfo->m_nCurPage) - 1;
    m_printPage = CZUVIGridPage();
    m_nPrintVertOffset = 0;
    if (nPage < 0 || nPage >= GetPrintPageCount())
        return;
    m_printPage = m_arrPrintPages[size_t(nPage)];
    // The rows above this page: those before the print range and those of the earlier row bands.
    int nDataRows = 0, nGroupRows = 0;
    CountShownRowsBefore(m_printRange.nFirstRow, nDataRows, nGroupRows);
    for (int i = 0; i < nPage; ++i)
    {
        const CZUVIGridPage& earlier = m_arrPrintPages[size_t(i)];
        // A page with a horizontal offset repeats the rows of an earlier page, so counting it
        // would count those rows twice.
        if (earlier.m_nHorzOffset != 0)
            continue;
        nDataRows += earlier.m_nDataRows;
        nGroupRows += earlier.m_nGroupRows;
    }
    m_nPrintVertOffset = nDataRows * m_printMetrics.nRowHeight + nGroupRows * m_printMetrics.nGroupRowHeight;
    SetPrintScaleFactors();
}

// --- one page ----------------------------------------------------------------------------------------

void CZUVIGridCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // The print font and text colour stay selected for the whole page; the header text and row
    // numbers are drawn with them.
    CZUVIFontSelector font(*pDC, m_pPrintFont, m_printColors.clrText, TRUE);
    // Has to come before the drawing, since the header band and the rows take their offsets and
    // counts from m_printPage.
    PreparePage(pDC, pInfo);
    if (m_printPage.m_nRows == 0)
        return;
    CRect rectArea;
    if (OnGetPageHeaderRect(pDC, pInfo, rectArea))
        OnPrintHeader(pDC, pInfo);
    if (OnGetPageFooterRect(pDC, pInfo, rectArea))
        OnPrintFooter(pDC, pInfo);
    // The right edge is the nearer of the list's edge and the width of this column band;
    // OnPrintDataRow clips to it.
    m_printRange.rectPrinted = m_printMetrics.rectList;
    m_printRange.rectPrinted.right =
        std::min(m_printMetrics.rectList.right, m_printMetrics.rectList.left + m_printPage.m_nPrintedWidth);
    if (m_bHeader)
        OnPrintColumnHeaderBand(pDC, pInfo);
    OnPrintSelectAllArea(pDC, pInfo);
    OnPrintRows(pDC, pInfo);
}

void CZUVIGridCtrl::OnPrintColumnHeaderBand(CDC* pDC, CPrintInfo* pInfo)
{
    const CRect& rectHeader = m_printMetrics.rectHeader;
    pDC->FillSolidRect(rectHeader, m_printColors.clrHeaderBackground);
    CZUVIPenSelector pen(*pDC, m_printColors.clrHeaderLine, m_printMetrics.nScaleX);
    const int xRight = rectHeader.left + m_printPage.m_nPrintedWidth;
    // Starts to the left by what earlier pages printed. With the header at 300 and an offset of
    // 1001, x is -701: a column of 900 ends at 199 and is skipped, and one of 500 after it shows
    // from 300 to 699.
    int x = rectHeader.left - m_printPage.m_nHorzOffset;
    int nPos = 0;
    int nOrder = 0;
    for (int nColumn = m_Columns.GetNextVisibleColumn(nPos); nColumn != -1 && x < xRight;
         nColumn = m_Columns.GetNextVisibleColumn(nPos), ++nOrder)
    {
        const int nWidth = GetPrintColumnWidth(nColumn, nOrder == 0);
        const CRect rectItem(x, rectHeader.top, x + nWidth, rectHeader.bottom);
        x += nWidth;
        if (rectItem.right <= rectHeader.left)
            continue;
        // The clip cuts off the part of a heading that belongs to another page. The extra pixel at
        // the right and bottom leaves room for the border lines, as a clip rectangle excludes
        // those edges.
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(
            CRect(rectHeader.left, rectHeader.top, std::min<int>(xRight, rectHeader.right) + 1, rectHeader.bottom + 1));
        PrintHeaderItem(pDC, rectItem, nColumn);
        PrintHeaderItemText(pDC, rectItem, nColumn);
    }
    // The closing lines stop at the last column if that comes before the end of the band.
    const int xEnd = std::min(x, xRight);
    pDC->MoveTo(rectHeader.left, rectHeader.bottom);
    pDC->LineTo(xEnd, rectHeader.bottom);
    pDC->MoveTo(xEnd, rectHeader.top);
    pDC->LineTo(xEnd, rectHeader.bottom);
}

void CZUVIGridCtrl::PrintHeaderItem(CDC* pDC, CRect rect, int nColumn)
{
    // The fill comes before the frame, or it would wipe out the lines on the top and left edges.
    // The frame uses the pen that the caller has selected.
    pDC->FillSolidRect(rect, m_printColors.clrHeaderBackground);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
}

void CZUVIGridCtrl::PrintHeaderItemText(CDC* pDC, CRect rect, int nColumn)
{
    rect.DeflateRect(PrintX(GetTextHorzMargin()), 0);
    const int nAlign = m_Columns.GetHeaderAlign(nColumn);
    // Without a prefix character an ampersand in a column name prints as it is.
    UINT nFormat = DT_END_ELLIPSIS | DT_NOPREFIX;
    nFormat |= nAlign == HDF_CENTER ? DT_CENTER : nAlign == HDF_RIGHT ? DT_RIGHT : DT_LEFT;
    // DrawText centres vertically in single-line mode only, so wrapped headings start at the top.
    nFormat |= IsSingleLineRows() ? DT_SINGLELINE | DT_VCENTER : DT_WORDBREAK;
    CString strName = m_Columns.GetColumnName(nColumn);
    pDC->DrawText(strName, rect, nFormat);
}

void CZUVIGridCtrl::OnPrintSelectAllArea(CDC* pDC, CPrintInfo* pInfo)
{
    const CRect& rect = m_printMetrics.rectSelectAllArea;
    if (rect.IsRectEmpty())
        return;
    pDC->FillSolidRect(rect, m_printColors.clrHeaderBackground);
    CZUVIPenSelector pen(*pDC, m_printColors.clrHeaderLine, m_printMetrics.nScaleX);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
}

void CZUVIGridCtrl::SetPrintRowRect(CZUVIGridRow* pRow, const CRect& rect)
{
    // The items keep the cells of the screen's layout.
    pRow->CatchUpShift();
    // From here on the row's rectangle is in printer pixels, so GetRect in the printing methods
    // gives the place on the page.
    pRow->m_Rect = rect;
    pRow->m_ptShift = m_ptRowsShift;
}

// Fetches a row by its index. A virtual row is created on first use and kept in the print cache,
// so the caller must not destroy what it gets; null means there is no such row.
CZUVIGridRow* CZUVIGridCtrl::GetPrintRow(int nIndex)
{
    if (!m_bVirtualMode)
        return GetRow(nIndex);
    if (nIndex < 0 || nIndex >= m_nVirtualRows)
        return nullptr;
    if (CZUVIGridRow* pCached = m_PrintCache.GetCachedRow(nIndex))
        return pCached;
    CZUVIGridRow* pRow = CreateVirtualRow(nIndex);
    // A row that the cache does not take has no other holder, so it is destroyed at once and the
    // caller gets null.
    if (pRow != nullptr && !m_PrintCache.SetCachedRow(nIndex, pRow))
    {
        DestroyRow(pRow);
        return nullptr;
    }
    return pRow;
}

void CZUVIGridCtrl::OnPrintRows(CDC* pDC, CPrintInfo* pInfo)
{
    CZUVIPenSelector pen(*pDC, m_printColors.clrGridLine, m_printMetrics.nScaleX);
    const CRect& rectList = m_printMetrics.rectList;
    // The same shift as in the header band, so cells stand under their headings on later column
    // pages too.
    const int xLeft = rectList.left - m_printPage.m_nHorzOffset;
    const int xRight = xLeft + PrintX(m_Columns.GetTotalWidth() + GetGroupIndent() + GetExpandColumnWidth());
    // One pixel above the list, so the first row's top edge falls outside the clip that
    // OnPrintDataRow sets.
    int y = rectList.top - 1;
    for (int i = 0; i < m_printPage.m_nRows; ++i)
    {
        CZUVIGridRow* pRow = GetPrintRow(m_printPage.m_nFirstRow + i);
        if (pRow == nullptr)
            break;
        const int nHeight = GetPrintRowHeight(pRow);
        // The rectangle has to be set before the row and its header are printed, because both read
        // it back from the row.
        SetPrintRowRect(pRow, CRect(xLeft, y, xRight, y + nHeight));
        y += nHeight;
        if (!OnPrintDataRow(pDC, pInfo, pRow))
            break;
        if (m_bRowHeader)
            OnPrintRowHeader(pDC, pInfo, pRow);
    }
}

// FALSE means that the row starts below the list and the page is done; a row with an empty
// rectangle is passed over and printing goes on.
BOOL CZUVIGridCtrl::OnPrintDataRow(CDC* pDC, CPrintInfo* pInfo, CZUVIGridRow* pRow)
{
    const CRect rectRow = pRow->GetRect();
    if (rectRow.IsRectEmpty())
        return TRUE;
    if (rectRow.top >= m_printMetrics.rectList.bottom)
        return FALSE;
    // The part of a cut column that an earlier page printed stays off this one.
    CZUVIClipSelector clip(*pDC);
    clip.SelectRect(CRect(m_printMetrics.rectList.left, m_printMetrics.rectList.top, m_printRange.rectPrinted.right + 1,
                          m_printMetrics.rectList.bottom + 1));
    // Each level of the hierarchy indents by one row height: level 2 with rows of 126 adds 252 to
    // the expand column.
    const int nIndentWidth = PrintX(GetExpandColumnWidth()) + pRow->GetHierarchyLevel() * m_printMetrics.nRowHeight;
    const CRect rectIndent(rectRow.left, rectRow.top, rectRow.left + nIndentWidth, rectRow.bottom);
    if (nIndentWidth > 0)
        pDC->FillSolidRect(rectIndent, m_printColors.clrIndent);
    const BOOL bEnabled = pRow->IsEnabled();
    CRect rectFill(rectIndent.right, rectRow.top, rectRow.right, rectRow.bottom);
    // Enabled rows get no background fill here. A disabled row gets the fill and, further down, no
    // items.
    if (!bEnabled)
    {
        pDC->FillSolidRect(rectFill, m_printColors.clrDisabledBackground);
        if (pRow->IsGroup())
        {
            CRect rectGroup = rectFill;
            rectGroup.InflateRect(0, m_printRange.nVertFactor);
            pDC->FillSolidRect(rectGroup, m_printColors.clrGroupLine);
        }
    }
    if (pRow->HasExpandButton())
    {
        // A square no taller than the row, set against the right end of the indent.
        const int nBox = std::min(m_printMetrics.nExpandBoxSize, rectRow.Height());
        pRow->OnPrintExpandBox(pDC, CRect(rectIndent.right - nBox, rectRow.top, rectIndent.right, rectRow.top + nBox));
    }
    if (pRow->IsGroup() || pRow->IsKindOf(RUNTIME_CLASS(CZUVIGridCaptionRow)))
    {
        // If there is no bold font, the name is printed in the regular one.
        CZUVIFontSelector bold(*pDC, m_pPrintBoldFont != nullptr ? m_pPrintBoldFont : m_pPrintFont);
        CRect rectName(rectIndent.right + PrintX(GetTextHorzMargin()), rectRow.top, rectRow.right, rectRow.bottom);
        CString strName = pRow->GetName();
        pDC->DrawText(strName, rectName, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if (bEnabled)
        pRow->OnPrintItems(pDC, rectRow);
    return TRUE;
}

void CZUVIGridCtrl::OnPrintRowHeader(CDC* pDC, CPrintInfo* pInfo, CZUVIGridRow* pRow)
{
    const CRect rectRow = pRow->GetRect();
    // The sides come from the row header area, top and bottom from the row, so the cell lines up
    // with the data beside it.
    const CRect rectCell(m_printMetrics.rectRowHeader.left, rectRow.top, m_printMetrics.rectRowHeader.right,
                         rectRow.bottom);
    pDC->FillSolidRect(rectCell, m_printColors.clrHeaderBackground);
    CZUVIPenSelector pen(*pDC, m_printColors.clrHeaderLine, m_printMetrics.nScaleX);
    pDC->MoveTo(rectCell.left, rectCell.top);
    pDC->LineTo(rectCell.right, rectCell.top);
    pDC->LineTo(rectCell.right, rectCell.bottom);
    pDC->LineTo(rectCell.left, rectCell.bottom);
    pDC->LineTo(rectCell.left, rectCell.top);
    if (m_bLineNumbers)
        OnPrintCellText(pDC, pInfo, pRow, rectCell);
}

void CZUVIGridCtrl::OnPrintCellText(CDC* pDC, CPrintInfo* pInfo, CZUVIGridRow* pRow, CRect rect)
{
    CZUVIClipSelector clip(*pDC);
    // Keeps the number inside the row header area, even where the row itself reaches beyond it.
    clip.Intersect(m_printMetrics.rectRowHeader);
    rect.DeflateRect(PrintX(grid_ctrl_print::kCellTextMargin), 0);
    CString strNumber;
    // The number comes from the row's id, counted from 1, and not from its place on the page.
    strNumber.Format(L"%d", pRow->GetRowId() + 1);
    UINT nFormat = DT_NOPREFIX | DT_END_ELLIPSIS;
    if (pRow->GetLinesNumber() <= 1)
        nFormat |= DT_SINGLELINE | DT_VCENTER;
    pDC->DrawText(strNumber, rect, nFormat);
}

// Gives the area that the current page's rows cover: the list's left, top and right edges with the
// bottom drawn up or down to the rows. Outside of printing it is empty.
void CZUVIGridCtrl::OnCalcPrintRows(CRect& rect)
{
    if (!m_bPrinting)
    {
        rect.SetRectEmpty();
        return;
    }
    rect = m_printMetrics.rectList;
    if (m_bVirtualMode)
    {
        // The counts stored with the page are enough here, so no virtual row is created for
        // measuring.
        rect.bottom = rect.top + m_printPage.m_nDataRows * m_printMetrics.nRowHeight +
                      m_printPage.m_nGroupRows * m_printMetrics.nGroupRowHeight;
        return;
    }
    int nHeight = 0;
    for (int i = 0; i < m_printPage.m_nRows; ++i)
    {
        CZUVIGridRow* pRow = GetRow(m_printPage.m_nFirstRow + i);
        if (pRow != nullptr)
            nHeight += GetPrintRowHeight(pRow);
    }
    rect.bottom = rect.top + nHeight;
}

// --- the window into a DC ----------------------------------------------------------------------------

void CZUVIGridCtrl::OnPrintClient(CDC* pDC, UINT nFlags)
{
    if ((nFlags & PRF_CLIENT) != 0)
        OnDraw(pDC);
}

LRESULT CZUVIGridCtrl::OnPrintWindow(WPARAM wParam, LPARAM lParam)
{
    // Default handling comes first, so that the themed border is painted over what it drew.
    const LRESULT lResult = Default();
    const BOOL bBorder = (GetExStyle() & WS_EX_CLIENTEDGE) != 0 || (GetStyle() & WS_BORDER) != 0;
    if ((lParam & PRF_NONCLIENT) != 0 && bBorder && m_bVisualManagerStyle)
    {
        CRect rect;
        GetWindowRect(rect);
        // The border is drawn in window coordinates, so the screen position is moved to the
        // origin.
        rect.OffsetRect(-rect.left, -rect.top);
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(CDC::FromHandle(HDC(wParam)), rect, this, FALSE);
    }
    return lResult;
}
