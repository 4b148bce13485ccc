/*
 * Runs the window side of a print preview: creation, ownership of the print info, input, and the
 * changes of page and zoom. SetPrintView and Refresh set the widest page range and call Prepare.
 * After that, input ends in GotoPage, SetZoom or ScrollBy, which change the current page, first
 * row, zoom or offsets, raise m_bDirty when the picture has changed and redraw. Size and zoom
 * changes both pass through RecalcLayout. EndPreview has to come before DeletePreviewContexts,
 * because the view is handed the preview device context. The parent learns of page and zoom
 * changes through WM_COMMAND.
 */
#include "uilib/frames/printpreview/ZUVIPrintPreviewCtrl.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CZUVIPrintPreviewCtrl, CZUVIWnd)

namespace
{
// The print dialog's help topic when the control opens it.
constexpr DWORD kPrintDialogHelpId = 28681;
// Bit of the library's themed-scroll-bar mask that this control answers.
constexpr int kThemedScrollBarBit = 0x20;
constexpr int kWheelDelta = 120;
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIPrintPreviewCtrl, CZUVIWnd)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEACTIVATE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_PRINTCLIENT()
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROBACKSTAGEMMODE, &CZUVIPrintPreviewCtrl::OnSetBackstageMode)
END_MESSAGE_MAP()

CZUVIPrintPreviewCtrl::CZUVIPrintPreviewCtrl()
    : m_sizeOuterMargin(ZUVIGlobalUtils.ScaleForDpi(CSize(10, 10))),
      m_sizePageGap(ZUVIGlobalUtils.ScaleForDpi(CSize(6, 6)))
{
}

CZUVIPrintPreviewCtrl::~CZUVIPrintPreviewCtrl()
{
    // This also runs after OnDestroy has made the same call, so DeletePreviewContexts has to
    // tolerate being repeated.
    DeletePreviewContexts();
    if (m_bOwnsPrintInfo)
        delete m_pPrintInfo;
}

BOOL CZUVIPrintPreviewCtrl::CreateControl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return Create(0, dwStyle | WS_CHILD, rect, pParentWnd, nID, nullptr);
}

BOOL CZUVIPrintPreviewCtrl::Create(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                                   LPVOID lpParam)
{
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIPrintPreviewCtrl");
    // A plain border is exchanged for the sunken client edge, so the window never has both.
    if ((dwStyle & WS_BORDER) != 0)
    {
        dwStyle &= ~WS_BORDER;
        dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return CWnd::CreateEx(dwExStyle, strClass, L"", dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

int CZUVIPrintPreviewCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CZUVIControlRendererParams params(IDB_ZUVI_PRINTPREVIEW_SHADOW, CRect(0, 0, 42, 41), CRect(21, 20, 20, 20),
                                            CRect(10, 7, 9, 12), CRect(0, 0, 0, 0));
    m_ShadowRenderer.Create(params);
    // These are the same four values as the renderer's third rectangle above; change them
    // together.
    m_rectShadowExtents.SetRect(10, 7, 9, 12);
    return 0;
}

BOOL CZUVIPrintPreviewCtrl::IsThemedScrollBarsEnabled()
{
    return (ZUVIGlobalData.themedScrollBarMask & kThemedScrollBarBit) != 0;
}

// The caller gets ownership. SetPrintView marks the record as owned and later frees it with
// delete, so an override has to allocate it with new.
CPrintInfo* CZUVIPrintPreviewCtrl::CreatePrintInfo()
{
    auto* pInfo = new CPrintInfo;
    pInfo->m_pd.Flags = (pInfo->m_pd.Flags | PD_ENABLEPRINTHOOK) & ~PD_RETURNDC;
    pInfo->m_pd.lCustData = kPrintDialogHelpId;
    return pInfo;
}

void CZUVIPrintPreviewCtrl::SetPrintView(CView* pPrintView, CPrintInfo* pPrintInfo)
{
    if (pPrintView == nullptr)
        return;
    m_pPrintView = pPrintView;
    if (pPrintInfo == nullptr)
    {
        if (m_bOwnsPrintInfo)
            delete m_pPrintInfo;
        pPrintInfo = CreatePrintInfo();
        m_bOwnsPrintInfo = TRUE;
    }
    else if (m_bOwnsPrintInfo && pPrintInfo != m_pPrintInfo)
    {
        delete m_pPrintInfo;
        m_bOwnsPrintInfo = FALSE;
    }
    m_pPrintInfo = pPrintInfo;
    m_pPrintInfo->m_bPreview = TRUE;
    m_pPrintInfo->SetMinPage(1);
    // A maximum of 0xFFFF stands for an unknown page count until the job sets a real one;
    // IsPageCountKnown rejects values from 0x8000 up.
    m_pPrintInfo->SetMaxPage(0xFFFF);
    Prepare();
}

BOOL CZUVIPrintPreviewCtrl::Refresh()
{
    if (m_pPrintView == nullptr || m_pPrintInfo == nullptr)
        return FALSE;
    // The old job is closed while its preview context still exists. The page range is then widened
    // again, since the earlier job may have narrowed it, and the current page is passed on to the
    // new job.
    EndPreview();
    DeletePreviewContexts();
    m_pPrintInfo->SetMinPage(1);
    m_pPrintInfo->SetMaxPage(0xFFFF);
    m_pPrintInfo->m_nCurPage = UINT(m_nCurrentPage);
    m_nHorzOffset = m_nVertOffset = 0;
    if (!Prepare())
        return FALSE;
    m_bDirty = TRUE;
    RedrawWindow();
    return TRUE;
}

void CZUVIPrintPreviewCtrl::EndPreview()
{
    if (m_pPrintView == nullptr || m_pPreviewDC == nullptr || m_pPrintInfo == nullptr ||
        m_pPrintView->IsKindOf(RUNTIME_CLASS(CPreviewView)) || m_pPrintView->GetSafeHwnd() == nullptr)
        return;
    m_pPrintView->OnEndPrinting(m_pPreviewDC, m_pPrintInfo);
}

void CZUVIPrintPreviewCtrl::OnDestroy()
{
    CZUVIWnd::OnDestroy();
    EndPreview();
    DeletePreviewContexts();
}

void CZUVIPrintPreviewCtrl::GotoPage(int nPage, BOOL bRedraw)
{
    const int nOldPage = m_nCurrentPage;
    m_nCurrentPage = std::max(std::min(nPage, GetMaxPage()), GetMinPage());
    const int nPerRow = std::max(1, m_nColumns);
    const int nShown = nPerRow * std::max(1, m_nRows);
    const int nFirstPage = GetFirstPage();
    int nNewFirstPage = nFirstPage;
    // The first page moves by whole rows, just far enough to bring the page into view. With 3
    // columns, 2 rows and first page 1, going to page 8 adds 0 + 3, so pages 4 to 9 show. From
    // first page 7, going to page 2 subtracts (5 + 2) / 3 * 3 = 6, so pages 1 to 6 show.
    if (m_nCurrentPage < nFirstPage)
        nNewFirstPage -= (nFirstPage - m_nCurrentPage + nPerRow - 1) / nPerRow * nPerRow;
    else if (m_nCurrentPage >= nFirstPage + nShown)
        nNewFirstPage += (m_nCurrentPage - nFirstPage - nShown) / nPerRow * nPerRow + nPerRow;
    if (nNewFirstPage != nFirstPage)
    {
        m_nFirstRow = std::max(0, (nNewFirstPage - GetMinPage()) / nPerRow);
        UpdateScrollBars();
    }
    // The parent is told before the repaint, and only if clamping left a page different from the
    // old one.
    if (m_nPageCommand != 0 && m_nCurrentPage != nOldPage)
        OnPageChanged();
    if (bRedraw)
    {
        m_bDirty = TRUE;
        RedrawWindow();
    }
}

void CZUVIPrintPreviewCtrl::SetZoom(int nZoom, BOOL bRedraw)
{
    // Zero or less means whole page, and so does any setting while the maximum zoom is not
    // positive.
    if (nZoom <= 0 || m_nMaxZoom <= 0)
        nZoom = 0;
    else if (nZoom >= m_nMaxZoom)
        nZoom = m_nMaxZoom;
    if (nZoom == m_nZoom)
        return;
    m_nZoom = nZoom;
    // For a setting of 10 or more the caller already knows the zoom, so RecalcLayout stays silent;
    // OnMouseWheel sends its own notice afterwards. For the fit settings only the layout finds the
    // factor, so the notice is let through.
    m_bSuppressZoomNotify = nZoom >= 10;
    RecalcLayout(TRUE);
    m_bSuppressZoomNotify = FALSE;
    // The grid may have changed, so the current page is brought back into view.
    GotoPage(m_nCurrentPage, bRedraw);
}

// RecalcLayout may call this. A sent command runs the parent's handler before the layout call
// returns, a posted one waits in the message queue.
void CZUVIPrintPreviewCtrl::OnZoomChanged()
{
    CWnd* pParent = GetParent();
    if (m_nZoomCommand == 0 || pParent == nullptr)
        return;
    if (m_bPostZoomCommand)
        pParent->PostMessage(WM_COMMAND, m_nZoomCommand);
    else
        pParent->SendMessage(WM_COMMAND, m_nZoomCommand);
}

void CZUVIPrintPreviewCtrl::OnPageChanged()
{
    CWnd* pParent = GetParent();
    if (m_nPageCommand == 0 || pParent == nullptr)
        return;
    if (m_bPostPageCommand)
        pParent->PostMessage(WM_COMMAND, m_nPageCommand);
    else
        pParent->SendMessage(WM_COMMAND, m_nPageCommand);
}

BOOL CZUVIPrintPreviewCtrl::OnEraseBkgnd(CDC*)
{
    // Nothing is erased, so the drawing has to cover the whole client area.
    return FALSE;
}

void CZUVIPrintPreviewCtrl::OnPaint()
{
    // The paint context is created even during layout, because it validates the window; without it
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (!m_bInLayout)
        OnDraw(&dc);
}

void CZUVIPrintPreviewCtrl::OnPrintClient(CDC* pDC, UINT nFlags)
{
    if ((nFlags & PRF_CLIENT) != 0)
        OnDraw(pDC);
}

void CZUVIPrintPreviewCtrl::OnSize(UINT nType, int cx, int cy)
{
    CZUVIWnd::OnSize(nType, cx, cy);
    // An empty client, as when minimized, keeps the old bitmap and layout.
    if (cx <= 0 || cy <= 0)
        return;
    BITMAP bm{};
    if (m_bmpMem.GetSafeHandle() == nullptr || m_bmpMem.GetBitmap(&bm) == 0 || bm.bmWidth != cx || bm.bmHeight != cy)
    {
        CClientDC dc(this);
        // The context goes first because a bitmap cannot be deleted while it is selected into one.
        // If either creation fails, no memory context is left.
        m_dcMem.DeleteDC();
        m_bmpMem.DeleteObject();
        if (m_dcMem.CreateCompatibleDC(&dc) && m_bmpMem.CreateCompatibleBitmap(&dc, cx, cy))
            m_dcMem.SelectObject(&m_bmpMem);
        else
            m_dcMem.DeleteDC();
        m_bDirty = TRUE;
    }
    RecalcLayout(TRUE);
}

void CZUVIPrintPreviewCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDown(nFlags, point);
    const int nPage = HitTestPage(point);
    if (nPage > 0)
        GotoPage(nPage, TRUE);
}

void CZUVIPrintPreviewCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDblClk(nFlags, point);
    const int nPage = HitTestPage(point);
    if (nPage > 0 && m_nZoom != ZoomWholePage)
    {
        // No redraw here, since SetZoom repaints. It cannot return early, as the zoom is known to
        // differ.
        GotoPage(nPage, FALSE);
        SetZoom(ZoomWholePage, TRUE);
    }
}

void CZUVIPrintPreviewCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    ScrollBy(SB_HORZ, nSBCode);
}

void CZUVIPrintPreviewCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    ScrollBy(SB_VERT, nSBCode);
}

BOOL CZUVIPrintPreviewCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return TRUE;
    // Small deltas from fine-grained wheels still count as one step: 40 gives 1, 240 gives 2.
    int nSteps = std::max(1, std::abs(int(zDelta)) / kWheelDelta);
    if ((nFlags & MK_CONTROL) != 0)
    {
        const int nStep = zDelta > 0 ? 10 : -10;
        // Steps start from the zoom actually shown, not from the setting, so a fitted page at 0.37
        // goes to 47 percent. The lower bound of 10 keeps the result clear of the fit settings.
        const int nNewZoom =
            std::min(std::max(nStep + int(std::lround(m_dblZoomFactor * 100)), 10), std::max(m_nMaxZoom, 10));
        if (nNewZoom != m_nZoom)
        {
            SetZoom(nNewZoom, TRUE);
            OnZoomChanged();
        }
        return TRUE;
    }
    if (m_bFreeScroll)
    {
        UINT nLines = 3;
        ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
        // While panning, each notch counts as several lines: a delta of 240 at 3 lines gives 6
        // steps. The page-scroll setting turns into -1 as an int and is raised to one line, as is
        // 0.
        nSteps *= std::max(1, int(nLines));
    }
    const BOOL bShift = (nFlags & MK_SHIFT) != 0;
    if (m_bVertScrollBar && !(bShift && m_bHorzScrollBar))
    {
        for (int i = 0; i < nSteps; ++i)
            ScrollBy(SB_VERT, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN);
    }
    else if (m_bHorzScrollBar)
    {
        for (int i = 0; i < nSteps; ++i)
            ScrollBy(SB_HORZ, zDelta >= 0 ? SB_LINERIGHT : SB_LINELEFT);
    }
    return TRUE;
}

int CZUVIPrintPreviewCtrl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int nResult = CZUVIWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_ACTIVATE)
        SetFocus();
    return nResult;
}

void CZUVIPrintPreviewCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIWnd::OnSetFocus(pOldWnd);
    if (m_bFocusFrame)
        RedrawWindow();
}

void CZUVIPrintPreviewCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIWnd::OnKillFocus(pNewWnd);
    if (m_bFocusFrame)
        RedrawWindow();
}

LRESULT CZUVIPrintPreviewCtrl::OnSetBackstageMode(WPARAM, LPARAM)
{
    m_bBackstageMode = TRUE;
    return 0;
}
