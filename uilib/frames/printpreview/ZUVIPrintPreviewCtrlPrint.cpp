// The view's print job against the preview context: preparing it, rendering pages off-screen and
// painting them with their frames.

#include "uilib/frames/printpreview/ZUVIPrintPreviewCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// A counting render is a tenth of the page's screen size.
constexpr int kCountingShrink = 10;

// IsKindOf also matches derived classes, so CZUVIPrintPreviewView counts too. Prepare uses this to
// refuse a print view that is itself a preview.
BOOL IsPreviewView(CView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CPreviewView));
}

// The printer's physical page; devices that do not know it answer their printable area.
CSize GetPhysicalPageSize(CDC& dcPrint)
{
    POINT size{};
    // A success with an empty size also falls back. Both answers are in printer pixels.
    if (dcPrint.Escape(GETPHYSPAGESIZE, 0, nullptr, &size) > 0 && size.x > 0 && size.y > 0)
        return CSize(size);
    return CSize(dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
}

CSize GetScreenPPI()
{
    const HDC hdc = ::GetDC(nullptr);
    const CSize ppi(::GetDeviceCaps(hdc, LOGPIXELSX), ::GetDeviceCaps(hdc, LOGPIXELSY));
    ::ReleaseDC(nullptr, hdc);
    return ppi;
}
}  // namespace

void CZUVIPrintPreviewCtrl::DeletePreviewContexts()
{
    // The preview DC goes first because it still refers to the printer DC. m_dcPrint shares its
    // handle with m_pd.hDC, so it is detached and the handle deleted once, through the print info.
    delete m_pPreviewDC;
    m_pPreviewDC = nullptr;
    if (m_dcPrint.GetSafeHdc() != nullptr)
    {
        m_dcPrint.Detach();
        if (m_pPrintInfo != nullptr && m_pPrintInfo->m_pd.hDC != nullptr)
        {
            ::DeleteDC(m_pPrintInfo->m_pd.hDC);
            m_pPrintInfo->m_pd.hDC = nullptr;
        }
    }
}

BOOL CZUVIPrintPreviewCtrl::Prepare()
{
    if (IsPreviewView(m_pPrintView) || m_pPrintView == nullptr || m_pPrintInfo == nullptr)
        return FALSE;
    DeletePreviewContexts();
    m_pPreviewDC = new CPreviewDC;
    // The view fills m_pd.hDC here. On failure m_dcPrint stays unattached, which makes OnDraw and
    // DrawPage return early.
    if (!m_pPrintView->OnPreparePrinting(m_pPrintInfo) || m_pPrintInfo->m_pd.hDC == nullptr)
        return FALSE;

    m_dcPrint.Attach(m_pPrintInfo->m_pd.hDC);
    m_sizePage = GetPhysicalPageSize(m_dcPrint);
    m_sizePrinterPPI = CSize(m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_dcPrint.GetDeviceCaps(LOGPIXELSY));
    // The scale is printer pixels per screen pixel: 600 dpi against 96 gives 6.25. When the scale
    // is to be kept, the earlier values stay in force.
    if (!KeepsScale())
    {
        const CSize sizeScreenPPI = GetScreenPPI();
        m_dblScaleX = double(std::max(1L, m_sizePrinterPPI.cx)) / std::max(1L, sizeScreenPPI.cx);
        m_dblScaleY = double(std::max(1L, m_sizePrinterPPI.cy)) / std::max(1L, sizeScreenPPI.cy);
    }

    // With the printer as attribute DC, the view measures text and page in printer units while its
    // output goes to a screen or memory DC.
    m_pPreviewDC->SetAttribDC(m_dcPrint.GetSafeHdc());
    m_pPreviewDC->SetTopLeftOffset(CSize(0, 0));
    m_pPreviewDC->m_bPrinting = TRUE;
    {
        // OnBeginPrinting may select objects or change modes, so the printer DC's state is saved
        // around it. The screen DC is only lent and must be released before dcScreen is destroyed
        // at the end of the block.
        const int nSaved = m_dcPrint.SaveDC();
        CWindowDC dcScreen(nullptr);
        m_pPreviewDC->SetOutputDC(dcScreen.GetSafeHdc());
        m_pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPrintInfo);
        m_pPreviewDC->ReleaseOutputDC();
        m_dcPrint.RestoreDC(nSaved);
    }

    RecalcLayout(FALSE);
    // The start page is kept here because CountPages goes through DrawPage, which overwrites
    // m_nCurPage; it is written back after counting.
    m_nCurrentPage = int(m_pPrintInfo->m_nCurPage);
    if (!IsPageCountKnown() && m_pPrintInfo->m_bContinuePrinting)
    {
        CountPages();
        // A count learnt on the way pages like a known one: the layout reserves its scroll bar.
        if (IsPaged())
            RecalcLayout(FALSE);
    }
    UpdateScrollBars();
    m_pPrintInfo->m_nCurPage = UINT(m_nCurrentPage);
    GotoPage(m_nCurrentPage, FALSE);
    return TRUE;
}

// Renders page after page small until the view has no more; a view may learn its page count on
// the way.
void CZUVIPrintPreviewCtrl::CountPages()
{
    // A 5100 by 6600 page at scale 6.25 is 816 by 1056 on screen and 81 by 105 here. The lower
    // bound of 1 keeps the bitmap from being empty.
    const CSize sizeScratch(std::max(1, int(m_sizePage.cx / m_dblScaleX) / kCountingShrink),
                            std::max(1, int(m_sizePage.cy / m_dblScaleY) / kCountingShrink));
    CWindowDC dcScreen(nullptr);
    CDC dcScratch;
    CBitmap bmpScratch;
    if (!dcScratch.CreateCompatibleDC(&dcScreen) ||
        !bmpScratch.CreateCompatibleBitmap(&dcScreen, sizeScratch.cx, sizeScratch.cy))
        return;
    // Declared last, the selector is destroyed before the bitmap and the DC it works on.
    CZUVIObjectSelector bitmap(dcScratch, &bmpScratch);
    // DrawPage does all the work in the condition. It answers FALSE once the page lies past the
    // maximum or the view has cleared m_bContinuePrinting, so a view that sets its maximum while
    // drawing page 5 as the last ends the loop at page 6.
    for (int nPage = GetMinPage(); DrawPage(dcScratch, CRect(CPoint(0, 0), sizeScratch), nPage); ++nPage)
    {
    }
}

// Renders one page into rect and tells whether the view printed it; the area is whitened even when
// it did not. Both DCs are saved first and restored last, so nothing the view sets leaks into the
// next page.
BOOL CZUVIPrintPreviewCtrl::DrawPage(CDC& dc, const CRect& rect, int nPage)
{
    if (m_pPreviewDC == nullptr || m_dcPrint.GetSafeHdc() == nullptr)
        return FALSE;
    const int nSaved = m_dcPrint.SaveDC();
    const int nSavedOutput = ::SaveDC(dc.GetSafeHdc());
    m_pPreviewDC->SetOutputDC(dc.GetSafeHdc());
    m_pPrintInfo->m_nCurPage = UINT(nPage);
    const BOOL bInRange = nPage <= int(m_pPrintInfo->GetMaxPage());
    if (bInRange)
        m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPrintInfo);
    // The printable area is converted to logical units only after OnPrepareDC, since it must
    // follow the mapping the view has just chosen.
    m_pPrintInfo->m_rectDraw.SetRect(0, 0, m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
    m_pPreviewDC->DPtoLP(&m_pPrintInfo->m_rectDraw);
    {
        // The view's mapping and clipping are put aside so that rect is filled in plain pixels,
        // then brought back for OnPrint.
        const int nClear = ::SaveDC(dc.GetSafeHdc());
        ::SetMapMode(dc.GetSafeHdc(), MM_TEXT);
        ::SetViewportOrgEx(dc.GetSafeHdc(), 0, 0, nullptr);
        ::SetWindowOrgEx(dc.GetSafeHdc(), 0, 0, nullptr);
        ::SelectClipRgn(dc.GetSafeHdc(), nullptr);
        dc.FillSolidRect(rect, RGB(255, 255, 255));
        ::RestoreDC(dc.GetSafeHdc(), nClear);
    }
    BOOL bPrinted = FALSE;
    if (m_pPrintInfo->m_bContinuePrinting && bInRange)
    {
        // The ratio is relative to actual size on screen. For a 5100 pixel page at 600 dpi shown
        // 408 wide on a 96 dpi screen, it is 2550 to 5100, or one half. The width alone decides
        // it.
        if (m_bRenderAtDisplaySize)
            m_pPreviewDC->SetScaleRatio(
                int(std::lround(rect.Width() * m_dblScaleX)),
                int(std::lround(m_sizePage.cx * m_dblScaleX * GetScreenPPI().cx / std::max(1L, m_sizePrinterPPI.cx))));
        // The printer's unprintable margin is scaled to the target: 150 of 5100 pixels becomes 12
        // in a width of 408. If the escape fails, the offset stays zero. ClipToPage depends on
        // both ratio and offset, so it follows them.
        POINT ptOffset{};
        m_dcPrint.Escape(GETPRINTINGOFFSET, 0, nullptr, &ptOffset);
        m_pPreviewDC->SetTopLeftOffset(CSize(::MulDiv(ptOffset.x, rect.Width(), std::max(1L, m_sizePage.cx)),
                                             ::MulDiv(ptOffset.y, rect.Height(), std::max(1L, m_sizePage.cy))));
        m_pPreviewDC->ClipToPage();
        m_pPrintView->OnPrint(m_pPreviewDC, m_pPrintInfo);
        bPrinted = TRUE;
    }
    m_pPreviewDC->ReleaseOutputDC();
    ::RestoreDC(dc.GetSafeHdc(), nSavedOutput);
    m_dcPrint.RestoreDC(nSaved);
    return bPrinted;
}

void CZUVIPrintPreviewCtrl::OnDraw(CDC* pDC)
{
    if (m_pPrintView == nullptr || m_dcPrint.GetSafeHdc() == nullptr || m_pPrintInfo == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CDC* pTarget = m_dcMem.GetSafeHdc() != nullptr ? &m_dcMem : pDC;
    const UINT nOldMaxPage = m_pPrintInfo->GetMaxPage();
    // The memory DC keeps the last rendering, so pages are rendered again only when dirty. Without
    // it each paint renders directly to the given DC.
    if (m_bDirty || pTarget == pDC)
    {
        OnFillBackground(pTarget, rectClient);
        DrawPages(pTarget);
        m_bDirty = FALSE;
    }
    // A view may change its page count while it renders, so the scroll bars are brought up to date
    // afterwards.
    if (m_pPrintInfo->GetMaxPage() != nOldMaxPage)
    {
        UpdateScrollBars();
        OnPageChanged();
    }
    if (pTarget != pDC)
        pDC->BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &m_dcMem, 0, 0, SRCCOPY);
    // The focus rectangle goes on the target DC after the copy, which keeps it out of the buffered
    // picture.
    if (m_bFocusFrame && ::GetFocus() == GetSafeHwnd())
        pDC->DrawFocusRect(rectClient);
}

void CZUVIPrintPreviewCtrl::OnFillBackground(CDC* pDC, const CRect& rect)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CWnd* pParent = GetParent();
    if (m_bBackstageMode && pParent != nullptr)
    {
        pTheme->OnFillPanelBackground(pDC, pParent, rect);
        // The parent paints in its own coordinates. If this control sits at (200, 50) in the
        // parent, shifting the origin by (-200, -50) brings the matching part of the parent's
        // background to the control's corner.
        CPoint ptOrigin(0, 0);
        MapWindowPoints(pParent, &ptOrigin, 1);
        CZUVIDCStateSaver state(*pDC);
        pDC->OffsetViewportOrg(-ptOrigin.x, -ptOrigin.y);
        pParent->SendMessage(WM_ERASEBKGND, WPARAM(pDC->GetSafeHdc()));
        return;
    }
    const HBRUSH hbr = IsVisualManagerStyle() ? pTheme->GetDialogBackgroundBrush(nullptr)
                                              : static_cast<HBRUSH>(ZUVIGlobalData.buttonFaceBrush.GetSafeHandle());
    ::FillRect(pDC->GetSafeHdc(), rect, hbr);
}

void CZUVIPrintPreviewCtrl::DrawPages(CDC* pDC)
{
    BITMAP bm{};
    if (m_bmpPage.GetSafeHandle() == nullptr || m_bmpPage.GetBitmap(&bm) == 0)
        return;
    const CRect rectBitmap(0, 0, bm.bmWidth, bm.bmHeight);
    CZUVIDCStateSaver state(*pDC);
    // HALFTONE stretching requires the brush origin to be set again afterwards, or brushes can be
    // misaligned.
    pDC->SetStretchBltMode(HALFTONE);
    ::SetBrushOrgEx(pDC->GetSafeHdc(), 0, 0, nullptr);
    // An earlier count or paint may have ended with this flag cleared, and DrawPage would then
    // print nothing.
    m_pPrintInfo->m_bContinuePrinting = TRUE;
    // With several pages, each finished page is cut out of the clip region, so the frame or shadow
    // of a later neighbour cannot paint over it.
    const BOOL bSeveral = m_nColumns * m_nRows > 1;
    if (bSeveral)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        pDC->IntersectClipRect(rectClient);
    }
    int nPage = GetFirstPage();
    for (int nRow = 0; nRow < m_nRows; ++nRow)
    {
        for (int nColumn = 0; nColumn < m_nColumns; ++nColumn, ++nPage)
        {
            if (nPage > GetMaxPage())
                return;
            // Pages run along the rows: with three columns starting at page 4, the second row
            // starts at page 7. A 400 wide page and a gap of 20 put the second column 420 to the
            // right.
            CRect rect = m_rectPage;
            rect.OffsetRect(nColumn * (m_rectPage.Width() + m_sizePageGap.cx),
                            nRow * (m_rectPage.Height() + m_sizePageGap.cy));
            if (m_bFreeScroll)
                rect.OffsetRect(-m_nHorzOffset, -m_nVertOffset);
            DrawPageFrame(pDC, rect, nPage == m_nCurrentPage);
            // One page bitmap serves all pages, so each must be copied out before the next is
            // rendered.
            if (!DrawPage(m_dcPage, rectBitmap, nPage))
                return;
            CopyPageToScreen(m_dcPage, pDC, rect);
            if (bSeveral)
                pDC->ExcludeClipRect(rect);
        }
    }
}

void CZUVIPrintPreviewCtrl::DrawPageFrame(CDC* pDC, const CRect& rectPage, BOOL bCurrent)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (pTheme->IsPrintPreviewPageShadow())
    {
        CRect rectShadow = rectPage;
        rectShadow.InflateRect(m_rectShadowExtents.left, m_rectShadowExtents.top, m_rectShadowExtents.right,
                               m_rectShadowExtents.bottom);
        m_ShadowRenderer.Draw(pDC, rectShadow, bCurrent ? 1 : 0);
        return;
    }
    // Rectangle leaves out its right and bottom edges, so a page from 10 to 410 gets lines at 9
    // and 410, just outside its pixels. The null brush leaves the inside untouched.
    CRect rectFrame = rectPage;
    rectFrame.InflateRect(1, 1);
    CZUVIPenSelector pen(*pDC, pTheme->GetPrintPreviewFrameColor(bCurrent));
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    pDC->Rectangle(rectFrame);
}

void CZUVIPrintPreviewCtrl::CopyPageToScreen(CDC& dcPage, CDC* pDC, const CRect& rect)
{
    BITMAP bm{};
    m_bmpPage.GetBitmap(&bm);
    // The whole bitmap is fitted to the page rectangle, using the stretch mode DrawPages set on
    // the target.
    pDC->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcPage, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
}
