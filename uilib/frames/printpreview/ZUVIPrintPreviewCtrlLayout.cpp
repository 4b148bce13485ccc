// Where the pages stand for a zoom setting, and the scroll bars that page through the document or
// pan over one large page.

#include "uilib/frames/printpreview/ZUVIPrintPreviewCtrl.h"

#include <algorithm>
#include <cmath>

namespace
{
// The smallest effective zoom: a page is never drawn smaller than this share of its size.
constexpr double kMinZoomFactor = 0.01;
}  // namespace

int CZUVIPrintPreviewCtrl::GetMinPage() const
{
    return m_pPrintInfo != nullptr ? int(m_pPrintInfo->GetMinPage()) : 1;
}

int CZUVIPrintPreviewCtrl::GetMaxPage() const
{
    // Never below the minimum, so GotoPage always has a valid range to clamp to.
    return m_pPrintInfo != nullptr ? std::max(int(m_pPrintInfo->GetMaxPage()), GetMinPage()) : 1;
}

BOOL CZUVIPrintPreviewCtrl::IsPageCountKnown() const
{
    if (m_pPrintInfo == nullptr)
        return FALSE;
    const int nMax = int(m_pPrintInfo->GetMaxPage());
    // The initial range of 1 to 0xFFFF fails this test and counts as unknown; a range of 1 to 12
    // passes.
    return nMax < 0x8000 && nMax - int(m_pPrintInfo->GetMinPage()) < 0x8000;
}

BOOL CZUVIPrintPreviewCtrl::IsPaged() const
{
    return IsPageCountKnown() && m_pPrintInfo->GetMaxPage() != m_pPrintInfo->GetMinPage();
}

// A maximum below the minimum (a view that found no pages) counts as one page.
int CZUVIPrintPreviewCtrl::GetPageCount() const
{
    return IsPageCountKnown() ? GetMaxPage() - GetMinPage() + 1 : 0;
}

int CZUVIPrintPreviewCtrl::GetFirstPage() const
{
    // Rows count from 0 and pages from the minimum page: row 2 with 3 columns and minimum page 1
    // starts at page 7.
    return m_nFirstRow * std::max(1, m_nColumns) + GetMinPage();
}

CRect CZUVIPrintPreviewCtrl::GetLayoutArea() const
{
    CRect rect;
    GetClientRect(rect);
    rect.DeflateRect(m_sizeOuterMargin);
    rect.DeflateRect(m_sizePageGap);
    // The client is already smaller by the bars now shown. Adding their room back makes each
    // layout start from the same area whatever the last one decided: a client of 500, or 483
    // beside a 17 pixel bar, both give 468 with margins of 10 and 6. The flags therefore have to
    // match the bars in the window.
    if (m_bHorzScrollBar)
        rect.bottom += ::GetSystemMetrics(SM_CYHSCROLL);
    if (m_bVertScrollBar)
        rect.right += ::GetSystemMetrics(SM_CXVSCROLL);
    rect.right = std::max(rect.left, rect.right);
    rect.bottom = std::max(rect.top, rect.bottom);
    return rect;
}

// Besides returning the factor, this takes the room of the bars it needs out of rectArea and sets
// their flags; PlacePages continues with both.
double CZUVIPrintPreviewCtrl::CalcZoomFactor(CRect& rectArea, BOOL& bHorzBar, BOOL& bVertBar) const
{
    // The page in screen pixels at 100 percent; dividing the area by it gives the zoom that fits.
    const double dblPageWidth = m_sizePage.cx / m_dblScaleX;
    const double dblPageHeight = m_sizePage.cy / m_dblScaleY;
    const auto reserveVertBar = [&]()
    {
        bVertBar = TRUE;
        rectArea.right = std::max<LONG>(rectArea.left, rectArea.right - ::GetSystemMetrics(SM_CXVSCROLL));
    };
    switch (m_nZoom)
    {
    case ZoomWholePage:
        if (IsPaged())
            reserveVertBar();
        // The smaller ratio wins so that both sides fit: an area of 384 x 1000 and a page of 768 x
        // 1056 give 0.5 and about 0.95, so 0.5.
        return std::min(rectArea.Width() / dblPageWidth, rectArea.Height() / dblPageHeight);
    case ZoomPageWidth:
    {
        if (IsPaged())
            reserveVertBar();
        double dblFactor = rectArea.Width() / dblPageWidth;
        if (dblPageHeight * dblFactor > rectArea.Height() && !bVertBar)
        {
            // The bar narrows the area, so the factor is computed again. The bar stays even if the
            // smaller page would now fit in height, which keeps the choice from going back and
            // forth.
            reserveVertBar();
            dblFactor = rectArea.Width() / dblPageWidth;
        }
        return dblFactor;
    }
    case ZoomPageHeight:
    {
        double dblFactor = rectArea.Height() / dblPageHeight;
        if (dblPageWidth * dblFactor > rectArea.Width())
        {
            // A horizontal bar costs height, so the factor has to be taken again from the lower
            // area.
            bHorzBar = TRUE;
            rectArea.bottom = std::max<LONG>(rectArea.top, rectArea.bottom - ::GetSystemMetrics(SM_CYHSCROLL));
            dblFactor = rectArea.Height() / dblPageHeight;
        }
        return dblFactor;
    }
    default:
        return m_nZoom / 100.0;
    }
}

void CZUVIPrintPreviewCtrl::RecalcLayout(BOOL bUpdateScrollBars)
{
    if (m_sizePage.cx <= 0 || m_sizePage.cy <= 0 || m_bInLayout || GetSafeHwnd() == nullptr)
        return;
    // Blocks nested layouts and keeps OnPaint from drawing while the page rectangle and bitmap are
    // being replaced.
    m_bInLayout = TRUE;
    CRect rectArea = GetLayoutArea();
    const double dblOldFactor = m_dblZoomFactor;
    m_rectPage.SetRectEmpty();
    m_nColumns = m_nRows = 1;
    BOOL bHorzBar = FALSE;
    BOOL bVertBar = FALSE;

    // cut to whole percents; the small allowance keeps 0.6 from becoming 0.59
    double dblFactor = std::floor(CalcZoomFactor(rectArea, bHorzBar, bVertBar) * 100 + 1e-9) / 100;
    // The fit settings obey the maximum zoom too: a small page in a large window stops at 100
    // percent by default instead of filling it.
    dblFactor = std::max(kMinZoomFactor, std::min(dblFactor, std::max(m_nMaxZoom, 1) / 100.0));
    m_dblZoomFactor = dblFactor;
    PlacePages(rectArea, bHorzBar, bVertBar);
    if (!m_rectPage.IsRectEmpty())
        CreatePageBitmap();

    // The flags are set before UpdateScrollBars because showing a bar resizes the client and can
    // bring OnSize back here. GetLayoutArea then already returns the bar's room to the area.
    m_bHorzScrollBar = bHorzBar;
    m_bVertScrollBar = bVertBar;
    m_bInLayout = FALSE;
    if (bUpdateScrollBars)
        UpdateScrollBars();
    // Comes last, with the layout complete and the guard released, because the parent's handler
    // may call back into the control.
    if (m_dblZoomFactor != dblOldFactor && m_nZoomCommand != 0 && !m_bSuppressZoomNotify)
        OnZoomChanged();
}

void CZUVIPrintPreviewCtrl::PlacePages(CRect& rectArea, BOOL& bHorzBar, BOOL& bVertBar)
{
    // At least a pixel each way, so that the grid below never divides by nothing.
    const CSize sizeShown(std::max(1, int(m_sizePage.cx * m_dblZoomFactor / m_dblScaleX)),
                          std::max(1, int(m_sizePage.cy * m_dblZoomFactor / m_dblScaleY)));
    CPoint ptOffset(0, 0);
    // Covers the fit settings and the percents from 3 to 9: one centred page, with the bars
    // already chosen by CalcZoomFactor.
    if (m_nZoom < 10)
    {
        ptOffset.x = std::max<LONG>(0, (rectArea.Width() - sizeShown.cx) / 2);
        ptOffset.y = std::max<LONG>(0, (rectArea.Height() - sizeShown.cy) / 2);
    }
    else
    {
        // The paging bar's room is taken before columns are counted, otherwise the last column
        // could end up under it.
        if (IsPaged() && !bVertBar)
        {
            bVertBar = TRUE;
            rectArea.right = std::max<LONG>(rectArea.left, rectArea.right - ::GetSystemMetrics(SM_CXVSCROLL));
        }
        // Each page is counted with a gap after it. A width of 700 with pages of 200 and a gap of
        // 6 gives 700 / 206 = 3 columns, and centring leaves (700 - 600 - 12) / 2 = 44 at the
        // left. Since the last gap counts too, a width of 612 gives only 2 columns.
        m_nColumns = std::max<LONG>(1, rectArea.Width() / (sizeShown.cx + m_sizePageGap.cx));
        m_nRows = std::max<LONG>(1, rectArea.Height() / (sizeShown.cy + m_sizePageGap.cy));
        // A limit of 0 means no limit.
        if (m_nColumnsLimit > 0)
            m_nColumns = std::min(m_nColumns, m_nColumnsLimit);
        if (m_nRowsLimit > 0)
            m_nRows = std::min(m_nRows, m_nRowsLimit);
        if (m_nColumns == 1 && m_nRows == 1)
        {
            if (rectArea.Width() < sizeShown.cx)
            {
                bHorzBar = TRUE;
                rectArea.bottom = std::max<LONG>(rectArea.top, rectArea.bottom - ::GetSystemMetrics(SM_CYHSCROLL));
                // A page too wide for the area is panned, so the bar reserved for paging is given
                // back. The next test takes it again if the page is also too tall for the height
                // that is left.
                if (bVertBar && IsPaged())
                {
                    bVertBar = FALSE;
                    rectArea.right += ::GetSystemMetrics(SM_CXVSCROLL);
                }
            }
            if (rectArea.Height() < sizeShown.cy && !bVertBar)
            {
                bVertBar = TRUE;
                rectArea.right = std::max<LONG>(rectArea.left, rectArea.right - ::GetSystemMetrics(SM_CXVSCROLL));
            }
            ptOffset.x = std::max<LONG>(0, (rectArea.Width() - sizeShown.cx) / 2);
            ptOffset.y = std::max<LONG>(0, (rectArea.Height() - sizeShown.cy) / 2);
        }
        else
        {
            ptOffset.x =
                std::max(0L, (rectArea.Width() - m_nColumns * sizeShown.cx - (m_nColumns - 1) * m_sizePageGap.cx) / 2);
            ptOffset.y =
                std::max<LONG>(0, (rectArea.Height() - m_nRows * sizeShown.cy - (m_nRows - 1) * m_sizePageGap.cy) / 2);
        }
    }
    // Only the first page's place is stored; HitTestPage finds the others by stepping page size
    // plus gap.
    m_rectPage = CRect(rectArea.TopLeft() + ptOffset, sizeShown);
}

// Pages smaller than their 100 % screen size are rendered at the size they are shown.
void CZUVIPrintPreviewCtrl::CreatePageBitmap()
{
    CSize sizeBitmap(std::max(1, int(m_sizePage.cx / m_dblScaleX)), std::max(1, int(m_sizePage.cy / m_dblScaleY)));
    // A page of 768 x 1056 shown at 300 x 412 gets a bitmap of 300 x 412. Shown larger than 100
    // percent it keeps 768 x 1056, so the bitmap does not grow with the zoom.
    if (m_bRenderAtDisplaySize && m_rectPage.Width() < sizeBitmap.cx && m_rectPage.Height() < sizeBitmap.cy)
        sizeBitmap = m_rectPage.Size();
    m_dcPage.DeleteDC();
    m_bmpPage.DeleteObject();
    CClientDC dc(this);
    if (m_dcPage.CreateCompatibleDC(&dc) && m_bmpPage.CreateCompatibleBitmap(&dc, sizeBitmap.cx, sizeBitmap.cy))
        m_dcPage.SelectObject(&m_bmpPage);
    else
    {
        m_dcPage.DeleteDC();
        m_bmpPage.DeleteObject();
    }
}

void CZUVIPrintPreviewCtrl::UpdateScrollBars()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const CRect rectArea = GetLayoutArea();
    const int nShown = m_nColumns * m_nRows;
    // Decides what the bars mean: panning over a single page that exceeds the area, or moving
    // through rows of pages.
    m_bFreeScroll = nShown == 1 && (rectArea.Width() < m_rectPage.Width() || rectArea.Height() < m_rectPage.Height());
    if (!m_bFreeScroll && m_bVertScrollBar)
        m_bVertScrollBar = IsPageCountKnown() && nShown < GetPageCount();
    ShowScrollBar(SB_HORZ, m_bHorzScrollBar);
    ShowScrollBar(SB_VERT, m_bVertScrollBar);

    SCROLLINFO si{sizeof si, SIF_ALL | SIF_DISABLENOSCROLL};
    if (!m_bFreeScroll)
    {
        m_nHorzOffset = m_nVertOffset = 0;
        if (!m_bVertScrollBar)
        {
            m_nFirstRow = 0;
            return;
        }
        // Rounded up for a partly filled last row: 10 pages in 3 columns make 4 rows. With 2 rows
        // shown the first row goes up to 2, which is also the furthest position of a bar with
        // maximum 3 and page size 2.
        const int nTotalRows = (GetPageCount() + m_nColumns - 1) / m_nColumns;
        m_nFirstRow = std::max(0, std::min(m_nFirstRow, nTotalRows - m_nRows));
        si.nMin = 0;
        si.nMax = std::max(0, nTotalRows - 1);
        si.nPage = UINT(m_nRows);
        si.nPos = m_nFirstRow;
        SetScrollInfo(SB_VERT, &si, TRUE);
        return;
    }
    // With one page shown, the row is the page's index, so GetFirstPage returns the current page.
    m_nFirstRow = m_nCurrentPage - GetMinPage();
    if (m_bHorzScrollBar)
    {
        // A page of 1000 in an area of 600 can move by 400 at most. The bar agrees: 999 - 600 + 1
        // = 400.
        m_nHorzOffset = std::max(0, std::min(m_nHorzOffset, m_rectPage.Width() - rectArea.Width()));
        si.nMax = m_rectPage.Width() - 1;
        si.nPage = UINT(rectArea.Width());
        si.nPos = m_nHorzOffset;
        SetScrollInfo(SB_HORZ, &si, TRUE);
    }
    else
        m_nHorzOffset = 0;
    if (m_bVertScrollBar)
    {
        m_nVertOffset = std::max(0, std::min(m_nVertOffset, m_rectPage.Height() - rectArea.Height()));
        si.nMax = m_rectPage.Height() - 1;
        si.nPage = UINT(rectArea.Height());
        si.nPos = m_nVertOffset;
        SetScrollInfo(SB_VERT, &si, TRUE);
    }
    else
        m_nVertOffset = 0;
}

// A line is one pixel while panning and one row while paging. Thumb tracking falls to the default
// case, so a drag takes effect only when the thumb is released.
void CZUVIPrintPreviewCtrl::ScrollBy(int nBar, UINT nSBCode)
{
    SCROLLINFO si{sizeof si, SIF_ALL};
    if (!GetScrollInfo(nBar, &si))
        return;
    int nPos = si.nPos;
    switch (nSBCode)
    {
    case SB_LINEUP:
        --nPos;
        break;
    case SB_LINEDOWN:
        ++nPos;
        break;
    case SB_PAGEUP:
        nPos -= int(si.nPage);
        break;
    case SB_PAGEDOWN:
        nPos += int(si.nPage);
        break;
    case SB_THUMBPOSITION:
        nPos = si.nTrackPos;
        break;
    case SB_TOP:
        nPos = si.nMin;
        break;
    case SB_BOTTOM:
        nPos = si.nMax;
        break;
    default:
        return;
    }
    // Only the lower end is limited here; UpdateScrollBars cuts positions past the end, such as
    // the one from SB_BOTTOM.
    nPos = std::max(0, nPos);
    BOOL bChanged = FALSE;
    if (nBar == SB_HORZ)
    {
        bChanged = nPos != m_nHorzOffset;
        m_nHorzOffset = nPos;
        UpdateScrollBars();
    }
    else if (m_bFreeScroll)
    {
        bChanged = nPos != m_nVertOffset;
        m_nVertOffset = nPos;
        UpdateScrollBars();
    }
    else
    {
        const int nOldFirstRow = m_nFirstRow;
        m_nFirstRow = nPos;
        UpdateScrollBars();
        // Compared after UpdateScrollBars has clamped the row, so a step past the last row changes
        // nothing. Otherwise the first page shown becomes the current one; it is already in view,
        // so GotoPage leaves the row alone and notifies the parent.
        bChanged = m_nFirstRow != nOldFirstRow;
        if (bChanged)
            GotoPage(GetFirstPage(), FALSE);
    }
    if (bChanged)
    {
        m_bDirty = TRUE;
        RedrawWindow();
    }
}

int CZUVIPrintPreviewCtrl::HitTestPage(CPoint point) const
{
    if (m_rectPage.IsRectEmpty())
        return 0;
    int nPage = GetFirstPage();
    for (int nRow = 0; nRow < m_nRows; ++nRow)
    {
        // The page number runs along with the cells, row by row: with first page 4 and 3 columns,
        // the third cell of the second row is page 9. Cells past the last page give 0.
        for (int nColumn = 0; nColumn < m_nColumns; ++nColumn, ++nPage)
        {
            CRect rect = m_rectPage;
            rect.OffsetRect(nColumn * (m_rectPage.Width() + m_sizePageGap.cx),
                            nRow * (m_rectPage.Height() + m_sizePageGap.cy));
            if (m_bFreeScroll)
                rect.OffsetRect(-m_nHorzOffset, -m_nVertOffset);
            if (rect.PtInRect(point))
                return nPage <= GetMaxPage() ? nPage : 0;
        }
    }
    return 0;
}
