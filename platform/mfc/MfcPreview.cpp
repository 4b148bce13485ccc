/*
 * Runs a view's print job against the printer's device context while drawing it on the screen,
 * scaled. DoPrintPreview puts the frame into preview mode, creates the bar and the preview view,
 * then starts the job through SetPrintView. Painting goes from OnDraw to DrawPage, which points
 * the preview DC's output at the paint DC and lets the print view draw a page. The preview DC
 * sends mapping calls to the printer DC and copies the result, scaled, to the output. ClosePreview
 * ends the job, then gives the frame its old view and state back.
 */
#include "platform/mfc/MfcPreview.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "platform/mfc/MfcResourceIds.h"

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

namespace
{
// A ratio brought within the range of GDI extents, keeping its sign.
void Reduce(std::int64_t& numerator, std::int64_t& denominator)
{
    // Dividing by the common divisor keeps the ratio exact: 96 over 600 becomes 4 over 25.
    const std::int64_t divisor = std::gcd(std::llabs(numerator), std::llabs(denominator));
    if (divisor > 1)
    {
        numerator /= divisor;
        denominator /= divisor;
    }
    // Both sides are halved together, so the ratio holds but for rounding: 4000000000 over
    // 3000000001 takes two rounds and ends as 1000000000 over 750000000.
    while (std::llabs(numerator) > 0x3FFFFFFF || std::llabs(denominator) > 0x3FFFFFFF)
    {
        numerator /= 2;
        denominator /= 2;
    }
    // A zero extent, given or left by the halving, would leave the mapping without a scale, so
    // each side is at least one unit.
    if (denominator == 0)
        denominator = 1;
    if (numerator == 0)
        numerator = 1;
}
}  // namespace

void CPreviewDC::SetAttribDC(HDC hDC)
{
    // The two DCs may be set in either order: mirroring does nothing until both are present and
    // differ, so the second call does the work.
    CDC::SetAttribDC(hDC);
    MirrorMappingMode();
}

void CPreviewDC::SetOutputDC(HDC hDC)
{
    CDC::SetOutputDC(hDC);
    MirrorMappingMode();
}

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator)
{
    // Zero and negative parts become 1, which keeps a zero out of the divisor that
    // ScreenPerPrinter builds.
    m_nScaleNum = nNumerator > 0 ? nNumerator : 1;
    m_nScaleDen = nDenominator > 0 ? nDenominator : 1;
    MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CSize sizeTopLeft)
{
    m_sizeTopLeft = sizeTopLeft;
    MirrorMappingMode();
}

// Output pixels per printer pixel as a numerator, the denominators returned through the arguments.
CSize CPreviewDC::ScreenPerPrinter(int& nDenominatorX, int& nDenominatorY) const
{
    // A 600 dpi printer shown on a 96 dpi screen at a scale of 1:2 gives 96 * 1 over 600 * 2, so
    // 1200 printer pixels become 96 output pixels.
    const int nPrinterX = std::max(1, ::GetDeviceCaps(m_hAttribDC, LOGPIXELSX));
    const int nPrinterY = std::max(1, ::GetDeviceCaps(m_hAttribDC, LOGPIXELSY));
    nDenominatorX = nPrinterX * m_nScaleDen;
    nDenominatorY = nPrinterY * m_nScaleDen;
    return CSize(::GetDeviceCaps(m_hDC, LOGPIXELSX) * m_nScaleNum, ::GetDeviceCaps(m_hDC, LOGPIXELSY) * m_nScaleNum);
}

void CPreviewDC::PrinterDPtoScreenDP(LPPOINT lpPoint) const
{
    // When one DC serves as both, printer points already are output points and stay as they are.
    if (m_hDC == nullptr || m_hAttribDC == nullptr || m_hDC == m_hAttribDC)
        return;
    int nDenX = 1, nDenY = 1;
    const CSize num = ScreenPerPrinter(nDenX, nDenY);
    // MulDiv multiplies in 64 bits and rounds. The offset is in output pixels already, so it is
    // added after the scaling.
    lpPoint->x = ::MulDiv(lpPoint->x, num.cx, nDenX) + m_sizeTopLeft.cx;
    lpPoint->y = ::MulDiv(lpPoint->y, num.cy, nDenY) + m_sizeTopLeft.cy;
}

// Rebuilds the output's whole mapping from the printer's current one, so it has to run after each
// change to a DC, the scale, the offset or the printer's mapping. The anisotropic mode is set
// before the extents because GDI ignores extent calls in the fixed modes.
void CPreviewDC::MirrorMappingMode()
{
    if (m_hDC == nullptr || m_hAttribDC == nullptr || m_hDC == m_hAttribDC)
        return;
    int nDenX = 1, nDenY = 1;
    const CSize num = ScreenPerPrinter(nDenX, nDenY);
    SIZE vpExt{}, winExt{};
    POINT vpOrg{}, winOrg{};
    ::GetViewportExtEx(m_hAttribDC, &vpExt);
    ::GetWindowExtEx(m_hAttribDC, &winExt);
    ::GetViewportOrgEx(m_hAttribDC, &vpOrg);
    ::GetWindowOrgEx(m_hAttribDC, &winOrg);
    // The printer's viewport over window extents are multiplied by output pixels over printer
    // pixels. With MM_TEXT at 600 dpi on a 96 dpi screen that is 96 over 600, reduced to 4 over
    // 25: 25 logical units cover 4 screen pixels. The products are formed in 64 bits because they
    // can exceed an int.
    std::int64_t xNum = std::int64_t(vpExt.cx) * num.cx, xDen = std::int64_t(winExt.cx) * nDenX;
    std::int64_t yNum = std::int64_t(vpExt.cy) * num.cy, yDen = std::int64_t(winExt.cy) * nDenY;
    Reduce(xNum, xDen);
    Reduce(yNum, yDen);
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    ::SetWindowExtEx(m_hDC, int(xDen), int(yDen), nullptr);
    ::SetViewportExtEx(m_hDC, int(xNum), int(yNum), nullptr);
    ::SetWindowOrgEx(m_hDC, winOrg.x, winOrg.y, nullptr);
    // The window origin is in logical units and carries over unchanged; the viewport origin is in
    // printer pixels and has to be scaled and offset.
    POINT origin = vpOrg;
    PrinterDPtoScreenDP(&origin);
    ::SetViewportOrgEx(m_hDC, origin.x, origin.y, nullptr);
}

void CPreviewDC::ClipToPage()
{
    if (m_hDC == nullptr || m_hAttribDC == nullptr)
        return;
    // Clip regions are in device units, so the corners of the printable area are converted to
    // output pixels first. RGN_AND keeps whatever clip the output already has, and as GDI copies
    // the region, the handle can be deleted at once.
    POINT corners[2] = {{0, 0}, {::GetDeviceCaps(m_hAttribDC, HORZRES), ::GetDeviceCaps(m_hAttribDC, VERTRES)}};
    PrinterDPtoScreenDP(&corners[0]);
    PrinterDPtoScreenDP(&corners[1]);
    HRGN hrgn = ::CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    ::ExtSelectClipRgn(m_hDC, hrgn, RGN_AND);
    ::DeleteObject(hrgn);
}

// The mapping calls go to the printer; the output follows.
int CPreviewDC::SetMapMode(int nMapMode)
{
    // The previous value is read from the printer DC, since mirroring leaves the output DC
    // anisotropic with scaled extents. The other mapping calls below follow the same pattern.
    const int nPrevious = ::SetMapMode(m_hAttribDC, nMapMode);
    MirrorMappingMode();
    return nPrevious;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y)
{
    POINT previous{};
    ::SetViewportOrgEx(m_hAttribDC, x, y, &previous);
    MirrorMappingMode();
    return previous;
}

CPoint CPreviewDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT previous{};
    ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::SetViewportExt(int cx, int cy)
{
    SIZE previous{};
    ::SetViewportExtEx(m_hAttribDC, cx, cy, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE previous{};
    ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::SetWindowExt(int cx, int cy)
{
    SIZE previous{};
    ::SetWindowExtEx(m_hAttribDC, cx, cy, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE previous{};
    ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &previous);
    MirrorMappingMode();
    return previous;
}

// --- preview bar -----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialogBar, CWnd)

BEGIN_MESSAGE_MAP(CDialogBar, CWnd)
ON_MESSAGE(WM_SIZEPARENT, &CDialogBar::OnSizeParent)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nID)
{
    // The window starts with an empty rectangle; OnSizeParent gives it its place at the frame's
    // next layout.
    return CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW)), nullptr,
                    WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pParentWnd, nID);
}

void CDialogBar::PostNcDestroy()
{
    delete this;  // the preview creates its bar on the heap and ends it with its window
}

// Takes its default height off the top of the space left, across the whole width.
LRESULT CDialogBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // A hidden bar takes no room and leaves the layout rectangle as it found it.
    if (!IsWindowVisible())
        return 0;
    CRect rect(pLayout->rect);
    // From top 0 with a default height of 30, the bar takes 0 to 30 and the next window starts at
    // 30; if only 20 pixels are left, it takes those 20.
    rect.bottom = std::min(rect.bottom, rect.top + int(m_sizeDefault.cy));
    pLayout->rect.top = rect.bottom;
    pLayout->sizeTotal.cy += rect.Height();
    pLayout->sizeTotal.cx = std::max(pLayout->sizeTotal.cx, LONG(rect.Width()));
    // Without a deferred-position handle no window is moved, but the rectangle and totals above
    // are still updated for the caller.
    if (pLayout->hDWP != nullptr)
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, nullptr, rect.left, rect.top, rect.Width(),
                                         rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    return 0;
}

BOOL CDialogBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

// --- starting a preview ----------------------------------------------------------------------------

BOOL CView::DoPrintPreview(CView* pPrintView, CRuntimeClass* pPreviewViewClass, CPrintPreviewState* pState)
{
    // On FALSE the state stays with the caller. On TRUE the preview view has taken it over, even
    // if the job could not start and the preview has already closed again. The checks come before
    // anything is created, and each later failure takes back what was built up to then.
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == nullptr || pState == nullptr || pPrintView == nullptr || pPreviewViewClass == nullptr ||
        !pPreviewViewClass->IsDerivedFrom(RUNTIME_CLASS(CPreviewView)))
        return FALSE;
    // a frame shows one preview at a time: a second would put away the first one's view and menu
    if (pFrame->GetDlgItem(AFX_IDW_PREVIEW_BAR) != nullptr)
        return FALSE;
    auto* pView = static_cast<CPreviewView*>(pPreviewViewClass->CreateObject());
    if (pView == nullptr)
        return FALSE;
    // Recorded before the preview view becomes the active one, so that ClosePreview can make the
    // old view active again.
    pState->pViewActiveOld = pFrame->GetActiveView();
    pFrame->OnSetPreviewMode(TRUE, pState);

    // the bar deletes itself when its window fails to be made
    auto* pBar = new CDialogBar;
    if (!pBar->Create(pFrame, AFX_IDW_PREVIEW_BAR))
    {
        // The view has no window yet whose end would delete it, so it is deleted directly.
        delete pView;
        pFrame->OnSetPreviewMode(FALSE, pState);
        return FALSE;
    }
    pView->m_pToolBar = pBar;
    pView->m_pOrigView = this;
    // the view deletes itself when its window fails to be made
    CCreateContext context;
    context.m_pCurrentFrame = pFrame;
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, CRect(0, 0, 0, 0), pFrame,
                       AFX_IDW_PANE_FIRST, &context))
    {
        pBar->DestroyWindow();
        pFrame->OnSetPreviewMode(FALSE, pState);
        return FALSE;
    }
    // Handed over only once the window exists: the view's destructor deletes its state, and a
    // failed creation above would otherwise delete one that the frame still needs for leaving
    // preview mode and that the caller still owns.
    pView->m_pPreviewState = pState;
    pFrame->SetActiveView(pView);
    if (!pView->SetPrintView(pPrintView))
    {
        // the preview owns the state now and hands it back as it closes
        pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        return TRUE;
    }
    // The bar and the view were both created with empty rectangles; this layout pass gives them
    // their sizes.
    pFrame->RecalcLayout();
    pView->SetFocus();
    pView->UpdateWindow();
    return TRUE;
}

// --- preview view ----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose)
ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint)
ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange)
ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage)
ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnUpdateNumPageChange)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnUpdateNextPage)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, &CPreviewView::OnUpdatePrevPage)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnUpdateZoomIn)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace
{
// Space round and between the pages, in pixels.
constexpr int kPageGap = 8;
constexpr int kShadowDepth = 3;

CSize GetPhysicalPageSize(CDC& dcPrint)
{
    POINT size{};
    // The physical sheet includes the margins the printer cannot reach, which HORZRES and VERTRES
    // leave out. A driver that does not answer, or answers with an empty size, has its printable
    // area taken as the sheet.
    if (dcPrint.Escape(GETPHYSPAGESIZE, 0, nullptr, &size) > 0 && size.x > 0 && size.y > 0)
        return CSize(size);
    return CSize(dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
}
}  // namespace

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView()
{
    // After ClosePreview there is nothing left for either line to do; they matter when the view is
    // destroyed some other way.
    EndPrintJob();
    delete m_pPreviewState;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    // On failure the info block stays behind for EndPrintJob, which does not call OnEndPrinting
    // because there is no preview DC yet.
    if (!pPrintView->OnPreparePrinting(m_pPreviewInfo) || m_pPreviewInfo->m_pd.hDC == nullptr)
        return FALSE;
    m_dcPrint.Attach(m_pPreviewInfo->m_pd.hDC);
    // The printer DC now belongs to m_dcPrint and is deleted in EndPrintJob; clearing the handle
    // here leaves it one owner.
    m_pPreviewInfo->m_pd.hDC = nullptr;
    m_dcPrint.m_bPrinting = TRUE;
    m_sizePrinterPage = GetPhysicalPageSize(m_dcPrint);

    m_pPreviewDC = new CPreviewDC;
    m_pPreviewDC->SetAttribDC(m_dcPrint.GetSafeHdc());
    m_pPreviewDC->m_bPrinting = TRUE;
    {
        // OnBeginPrinting gets the screen as a temporary output, so that the view can create fonts
        // and measure. The output is released before dcScreen goes out of scope, and the saved
        // printer state undoes any mapping the view leaves behind.
        const int nSaved = m_dcPrint.SaveDC();
        CWindowDC dcScreen(nullptr);
        m_pPreviewDC->SetOutputDC(dcScreen.GetSafeHdc());
        pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
        m_pPreviewDC->ReleaseOutputDC();
        m_dcPrint.RestoreDC(nSaved);
    }
    // Page numbers start at 1, even if the job reports a minimum of 0.
    m_nCurrentPage = std::max(1U, m_pPreviewInfo->GetMinPage());
    UpdateScrollSizes();
    OnDisplayPageNumber(m_nCurrentPage, m_nPages);
    return TRUE;
}

void CPreviewView::EndPrintJob()
{
    // The preview DC is made just before OnBeginPrinting is called, so its existence tells that
    // OnEndPrinting is due. It is deleted before the printer DC whose handle it uses. With the
    // pointers cleared, a second call does nothing.
    if (m_pPreviewDC != nullptr && m_pPrintView != nullptr)
        m_pPrintView->OnEndPrinting(m_pPreviewDC, m_pPreviewInfo);
    delete m_pPreviewDC;
    m_pPreviewDC = nullptr;
    if (m_dcPrint.GetSafeHdc() != nullptr)
        m_dcPrint.DeleteDC();
    delete m_pPreviewInfo;
    m_pPreviewInfo = nullptr;
    m_pPrintView = nullptr;
}

CString CPreviewView::GetPageDescriptionPart(int nPart)
{
    // The parts each end in a newline. Part 0 formats one number, and a different value of nPart
    // selects the text with two.
    const CString strFormat(L"Page %u\nPages %u-%u\n");
    const int nBreak = strFormat.Find(L'\n');
    if (nPart == 0)
        return strFormat.Left(nBreak);
    const int nEnd = strFormat.Find(L'\n', nBreak + 1);
    // The first newline is at index 7 and the second at 19, so the second part starts at 8 and has
    // 19 - 7 - 1 = 11 characters.
    return strFormat.Mid(nBreak + 1, nEnd - nBreak - 1);
}

void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    // Two pages from page 5 on show as 5-6, the last being 5 + 2 - 1.
    const CString strPart = GetPageDescriptionPart(nPagesDisplayed == 1 ? 0 : 1);
    CString strText;
    if (nPagesDisplayed == 1)
        strText.Format(strPart, nPage);
    else
        strText.Format(strPart, nPage, nPage + nPagesDisplayed - 1);
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetMessageText(strText);
}

// A page exists when it lies within the job's known page range, or, for a job that does not know its
// count, when the print view would go on printing it.
BOOL CPreviewView::HasPage(UINT nPage)
{
    if (m_pPreviewInfo == nullptr || m_pPreviewDC == nullptr || nPage < m_pPreviewInfo->GetMinPage() ||
        nPage > m_pPreviewInfo->GetMaxPage())
        return FALSE;
    // A maximum of 0xFFFF means that the page count is unknown, and only then is the print view
    // asked.
    if (m_pPreviewInfo->GetMaxPage() != 0xFFFF)
        return TRUE;
    // The probe prepares the DC as if the page were about to print, and the view answers through
    // m_bContinuePrinting. Page number, flag and printer DC state are put back afterwards, so that
    // a question asked by a button update does not disturb the job.
    const UINT nCurPage = m_pPreviewInfo->m_nCurPage;
    const int nSaved = m_dcPrint.SaveDC();
    m_pPreviewInfo->m_nCurPage = nPage;
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
    // The view may learn its real page count while preparing the DC and lower the maximum, so the
    // range is tested again.
    const BOOL bExists = m_pPreviewInfo->m_bContinuePrinting && nPage <= m_pPreviewInfo->GetMaxPage();
    m_pPreviewInfo->m_nCurPage = nCurPage;
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    m_dcPrint.RestoreDC(nSaved);
    return bExists;
}

void CPreviewView::SetCurrentPage(UINT nPage)
{
    // A page that does not exist leaves the display as it is, so callers may pass a number past
    // the end.
    if (!HasPage(nPage))
        return;
    m_nCurrentPage = nPage;
    OnDisplayPageNumber(m_nCurrentPage, m_nPages);
    Invalidate();
}

CSize CPreviewView::GetPageScreenSize() const
{
    CWindowDC dcScreen(nullptr);
    const int nPrinterX = std::max(1, m_dcPrint.GetDeviceCaps(LOGPIXELSX));
    const int nPrinterY = std::max(1, m_dcPrint.GetDeviceCaps(LOGPIXELSY));
    // A sheet of 4800 by 6600 printer pixels at 600 dpi measures 768 by 1056 on a 96 dpi screen.
    // The minimum of 1 lets GetZoomScale divide by the result.
    return CSize(std::max(1, ::MulDiv(m_sizePrinterPage.cx, dcScreen.GetDeviceCaps(LOGPIXELSX), nPrinterX)),
                 std::max(1, ::MulDiv(m_sizePrinterPage.cy, dcScreen.GetDeviceCaps(LOGPIXELSY), nPrinterY)));
}

// Zoomed out the pages fit the window side by side; the two zoom steps show one page at half and at
// full screen size, never smaller than fitted.
double CPreviewView::GetZoomScale() const
{
    const CSize sizePage = GetPageScreenSize();
    CRect rectClient;
    GetClientRect(rectClient);
    const int nPages = int(m_nPages);
    // With n pages in a row there are n + 1 gaps. One page of 768 by 1056 in a client area of 1000
    // by 800 allows 984 / 768 = 1.28 across and 784 / 1056 = 0.74 down, so 0.74 is the fit. The
    // floor of 0.01 keeps the scale positive when the window is smaller than its gaps.
    const double dblFit =
        std::max(0.01, std::min(double(rectClient.Width() - (nPages + 1) * kPageGap) / nPages / sizePage.cx,
                                double(rectClient.Height() - 2 * kPageGap) / sizePage.cy));
    switch (m_nZoomState)
    {
    case ZOOM_MIDDLE:
        return std::max(dblFit, 0.5);
    case ZOOM_IN:
        return std::max(dblFit, 1.0);
    default:
        return dblFit;
    }
}

void CPreviewView::UpdateScrollSizes()
{
    // Fitted pages need no scrolling, and neither does a view without a job; the empty size takes
    // the scroll bars away.
    if (m_dcPrint.GetSafeHdc() == nullptr || m_nZoomState == ZOOM_OUT)
    {
        SetScrollSizes(MM_TEXT, CSize(0, 0));
        return;
    }
    const CSize sizePage = GetPageScreenSize();
    const double dblScale = GetZoomScale();
    // A gap on either side is part of the scrolled area: 768 by 1056 at full size gives 784 by
    // 1072.
    SetScrollSizes(MM_TEXT,
                   CSize(int(sizePage.cx * dblScale) + 2 * kPageGap, int(sizePage.cy * dblScale) + 2 * kPageGap));
}

CRect CPreviewView::GetPageRect(UINT nSlot) const
{
    // The zoomed states show a single page whatever m_nPages says, so slot 1 is empty there.
    const UINT nShown = m_nZoomState == ZOOM_OUT ? m_nPages : 1;
    if (m_dcPrint.GetSafeHdc() == nullptr || nSlot >= nShown)
        return CRect();
    const CSize sizePage = GetPageScreenSize();
    const double dblScale = GetZoomScale();
    const CSize sizeShown(std::max(1, int(sizePage.cx * dblScale)), std::max(1, int(sizePage.cy * dblScale)));
    CRect rectClient;
    GetClientRect(rectClient);
    // Two pages 400 wide make a row of 2 * 400 + 8 = 808. In a client area 1000 wide the first
    // starts at (1000 - 808) / 2 = 96 and the second at 96 + 408 = 504.
    const int nRowWidth = int(nShown) * int(sizeShown.cx) + int(nShown - 1) * kPageGap;
    // A row larger than the window starts at the gap instead of a negative position, which
    // scrolling could not reach.
    CPoint ptTopLeft(std::max(kPageGap, (rectClient.Width() - nRowWidth) / 2),
                     std::max(kPageGap, (rectClient.Height() - int(sizeShown.cy)) / 2));
    ptTopLeft.x += int(nSlot) * (sizeShown.cx + kPageGap);
    ptTopLeft -= GetDeviceScrollPosition();
    return CRect(ptTopLeft, sizeShown);
}

void CPreviewView::OnDraw(CDC* pDC)
{
    if (m_pPreviewDC == nullptr)
        return;
    const int nSaved = pDC->SaveDC();
    // The scroll view has already moved the viewport origin by the scroll position, and
    // GetPageRect subtracts that position itself; without the reset it would count twice.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    for (UINT nSlot = 0; nSlot < 2; ++nSlot)
    {
        const CRect rectPage = GetPageRect(nSlot);
        // When the first slot holds the last page, the second one stays background.
        if (!rectPage.IsRectEmpty() && HasPage(m_nCurrentPage + nSlot))
            DrawPage(pDC, rectPage, m_nCurrentPage + nSlot);
    }
    pDC->RestoreDC(nSaved);
}

void CPreviewView::DrawPage(CDC* pDC, const CRect& rectPage, UINT nPage)
{
    // Painted from back to front: the shadow, a black frame one pixel larger than the page, then
    // the white sheet over both.
    CRect rectShadow(rectPage);
    rectShadow.OffsetRect(kShadowDepth, kShadowDepth);
    pDC->FillSolidRect(rectShadow, ::GetSysColor(COLOR_3DDKSHADOW));
    CRect rectFrame(rectPage);
    rectFrame.InflateRect(1, 1);
    pDC->FillSolidRect(rectFrame, RGB(0, 0, 0));
    pDC->FillSolidRect(rectPage, RGB(255, 255, 255));

    // The print view changes the printer's mapping, while mirroring and clipping change the
    // output. Unless both are restored, the first page's clip would still cut off the second page.
    const int nSavedPrint = m_dcPrint.SaveDC();
    const int nSavedOutput = pDC->SaveDC();
    m_pPreviewDC->SetOutputDC(pDC->GetSafeHdc());
    m_pPreviewInfo->m_nCurPage = nPage;
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
    // The printable area is set in device pixels and then converted to logical units, which has to
    // follow OnPrepareDC because that call sets the mapping used.
    m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
    m_pPreviewDC->DPtoLP(&m_pPreviewInfo->m_rectDraw);
    if (m_pPreviewInfo->m_bContinuePrinting)
    {
        // The shown width over the full-size width is the scale: a page shown 384 wide out of 768
        // is drawn at one half.
        m_pPreviewDC->SetScaleRatio(rectPage.Width(), GetPageScreenSize().cx);
        // The printer's device origin is the corner of the printable area, not of the sheet. An
        // offset of 150 on a sheet 4800 wide, shown 384 wide, moves the drawing 150 * 384 / 4800 =
        // 12 pixels in from the page's left edge.
        POINT ptOffset{};
        m_dcPrint.Escape(GETPRINTINGOFFSET, 0, nullptr, &ptOffset);
        m_pPreviewDC->SetTopLeftOffset(
            CSize(rectPage.left + ::MulDiv(ptOffset.x, rectPage.Width(), std::max(1L, m_sizePrinterPage.cx)),
                  rectPage.top + ::MulDiv(ptOffset.y, rectPage.Height(), std::max(1L, m_sizePrinterPage.cy))));
        // This converts the page corners with the scale and offset, so both must be set by now.
        m_pPreviewDC->ClipToPage();
        m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
    }
    // The paint DC is only borrowed for this page; the preview DC must not keep its handle once
    // painting ends.
    m_pPreviewDC->ReleaseOutputDC();
    pDC->RestoreDC(nSavedOutput);
    m_dcPrint.RestoreDC(nSavedPrint);
}

BOOL CPreviewView::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, ::GetSysColor(COLOR_APPWORKSPACE));
    return TRUE;
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    // The fitted scale depends on the client area, and with it the size to scroll.
    UpdateScrollSizes();
}

void CPreviewView::ClosePreview()
{
    // DestroyWindow below deletes this object, so what is needed afterwards is copied to locals
    // first. Clearing m_pPreviewState keeps the destructor from freeing the state while the frame
    // still has to restore itself from it.
    CFrameWnd* pFrame = GetParentFrame();
    CPrintPreviewState* pState = m_pPreviewState;
    m_pPreviewState = nullptr;
    CDialogBar* pBar = m_pToolBar;
    m_pToolBar = nullptr;
    EndPrintJob();
    CView* pViewOld = pState != nullptr ? pState->pViewActiveOld : nullptr;
    // The frame must stop pointing at this view before it is deleted.
    if (pFrame != nullptr)
        pFrame->SetActiveView(pViewOld);
    DestroyWindow();  // deletes this view
    if (pBar != nullptr)
        pBar->DestroyWindow();
    // The state is read here for the last time, so it is deleted only after this call.
    if (pFrame != nullptr)
        pFrame->OnSetPreviewMode(FALSE, pState);
    delete pState;
    if (pViewOld != nullptr && pViewOld->GetSafeHwnd() != nullptr)
        pViewOld->SetFocus();
}

void CPreviewView::OnPreviewClose()
{
    ClosePreview();
}

// The job goes to the printer the ordinary way once the preview has closed.
void CPreviewView::OnPreviewPrint()
{
    // Read before ClosePreview deletes this view. The command is posted, not sent, so that it runs
    // after this handler has returned.
    CView* pOrigView = m_pOrigView;
    ClosePreview();
    if (pOrigView != nullptr && pOrigView->GetSafeHwnd() != nullptr)
        pOrigView->PostMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::OnNumPageChange()
{
    m_nPages = m_nPages == 1 ? 2 : 1;
    // Side-by-side pages exist only in the fitted state, so switching the page count returns to
    // it.
    m_nZoomState = ZOOM_OUT;
    UpdateScrollSizes();
    OnDisplayPageNumber(m_nCurrentPage, m_nPages);
    Invalidate();
}

void CPreviewView::OnNextPage()
{
    SetCurrentPage(m_nCurrentPage + 1);
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > 1)
        SetCurrentPage(m_nCurrentPage - 1);
}

void CPreviewView::OnZoomIn()
{
    if (m_nZoomState == ZOOM_IN)
        return;
    // Stepping by one relies on the order of ZoomState: out, middle, in.
    ++m_nZoomState;
    UpdateScrollSizes();
    Invalidate();
}

void CPreviewView::OnZoomOut()
{
    if (m_nZoomState == ZOOM_OUT)
        return;
    --m_nZoomState;
    UpdateScrollSizes();
    Invalidate();
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPreviewDC != nullptr);
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    const UINT nShown = m_nZoomState == ZOOM_OUT ? m_nPages : 1;
    // There must be a page beyond those shown: with 3 and 4 on view, page 5 has to exist. For a
    // job of unknown length this runs the print view's OnPrepareDC on each command update.
    pCmdUI->Enable(HasPage(m_nCurrentPage + nShown));
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage > 1 && HasPage(m_nCurrentPage - 1));
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPreviewDC != nullptr && m_nZoomState != ZOOM_IN);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPreviewDC != nullptr && m_nZoomState != ZOOM_OUT);
}
