/*
 * Hosts one grid inside a view and drives it through the framework's print sequence. The grid is
 * made while the view's window is being created and ended with that window, and the handlers share
 * one pointer to it, which they test for null. Beginning a print job puts the grid into its
 * printing state and lays out the pages; the page calls rely on that, and ending the job undoes
 * it.
 */
#include "uilib/grid/print/ZUVIGridView.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <utility>

namespace grid_view
{
constexpr UINT kGridId = 1;
}  // namespace grid_view

IMPLEMENT_DYNCREATE(CZUVIGridView, CView)

BEGIN_MESSAGE_MAP(CZUVIGridView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIGridView::OnChangeVisualManager)
END_MESSAGE_MAP()

CZUVIGridView::~CZUVIGridView()
{
    // After OnDestroy has run the pointer is already null, so the grid is not ended a second time.
    DestroyGrid();
}

CZUVIGridCtrl* CZUVIGridView::CreateGrid()
{
    return new CZUVIGridCtrl;
}

// The member is cleared before the grid is ended, so a message handled during the teardown finds
// null rather than a dying grid.
void CZUVIGridView::DestroyGrid()
{
    // The grid's class, a derived view's choice, decides whether it goes with its window.
    AfxEndWindowObject(std::exchange(m_pWndGridCtrl, nullptr));
}

int CZUVIGridView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pWndGridCtrl = CreateGrid();
    // An override may return null; -1 then makes the creation of the view's window fail.
    if (m_pWndGridCtrl == nullptr)
        return -1;
    // A grid whose window cannot be made may have deleted itself with it.
    m_pWndGridCtrl =
        AfxCreateOrEndWindowObject(m_pWndGridCtrl, [&](CZUVIGridCtrl& grid)
                                   { return grid.Create(WS_CHILD | WS_VISIBLE, CRect(), this, grid_view::kGridId); });
    return m_pWndGridCtrl != nullptr ? 0 : -1;
}

void CZUVIGridView::OnDestroy()
{
    // Ends the grid while the view's window, its parent, still exists.
    DestroyGrid();
    CView::OnDestroy();
}

void CZUVIGridView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // The grid was created with an empty rectangle, so this gives it its size; it stays at the
    // client origin.
    if (m_pWndGridCtrl != nullptr && m_pWndGridCtrl->GetSafeHwnd() != nullptr)
        m_pWndGridCtrl->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CZUVIGridView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (m_pWndGridCtrl != nullptr && m_pWndGridCtrl->GetSafeHwnd() != nullptr)
        m_pWndGridCtrl->SetFocus();
}

LRESULT CZUVIGridView::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (m_pWndGridCtrl != nullptr && m_pWndGridCtrl->GetSafeHwnd() != nullptr && m_pWndGridCtrl->IsVisualManagerStyle())
        m_pWndGridCtrl->SetVisualManagerColorTheme(TRUE);
    return 0;
}

// --- printing ----------------------------------------------------------------------------------------

int CZUVIGridView::GetLastPrintRow() const
{
    // Callers must have checked the grid pointer. Positions start at 0, so 10 rows give 9, while
    // no rows and one row both give 0.
    const int nRows = m_pWndGridCtrl->GetRowCount(TRUE);
    return nRows < 2 ? 0 : nRows - 1;
}

BOOL CZUVIGridView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The row range is handed over before DoPreparePrinting shows the print dialog.
    if (m_pWndGridCtrl != nullptr)
        m_pWndGridCtrl->OnPreparePrintPages(pInfo, 0, GetLastPrintRow());
    return DoPreparePrinting(pInfo);
}

void CZUVIGridView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pWndGridCtrl == nullptr)
        return;
    // Reads the row count again, so the job covers the rows present when it begins.
    m_pWndGridCtrl->OnPreparePrintPages(pInfo, 0, GetLastPrintRow());
    m_pWndGridCtrl->SetPrinting(TRUE, pDC);
    m_pWndGridCtrl->OnBeginPrinting(pDC, pInfo);
    CRect rectMargins;
    m_pWndGridCtrl->OnGetPageMargins(rectMargins, pDC, pInfo);
    // Must be set before the layout, which receives it through pInfo. A page 4800 pixels wide with
    // side margins of 200 is drawn from 200 to 4600.
    pInfo->m_rectDraw.SetRect(rectMargins.left, rectMargins.top, pDC->GetDeviceCaps(HORZRES) - rectMargins.right,
                              pDC->GetDeviceCaps(VERTRES) - rectMargins.bottom);
    const int nPages = m_pWndGridCtrl->OnCalcPrintLayout(pDC, pInfo);
    if (nPages > 0)
        pInfo->SetMaxPage(UINT(nPages));
}

void CZUVIGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pWndGridCtrl == nullptr || !m_pWndGridCtrl->IsPrinting() || m_pWndGridCtrl->GetPrintDC() == nullptr)
        return;
    CRect rectMargins;
    m_pWndGridCtrl->OnGetPageMargins(rectMargins, pDC, pInfo);
    // The framework resets the drawing rectangle to the full page before each page, so the margins
    // are taken off anew every time.
    pInfo->m_rectDraw.DeflateRect(rectMargins);
    m_pWndGridCtrl->OnPrint(pDC, pInfo);
}

void CZUVIGridView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pWndGridCtrl == nullptr)
        return;
    // The grid closes the job while still in its printing state; the layout is adjusted last, once
    // that state is off.
    m_pWndGridCtrl->OnEndPrinting(pDC, pInfo);
    m_pWndGridCtrl->SetPrinting(FALSE, nullptr);
    if (m_pWndGridCtrl->GetSafeHwnd() != nullptr)
        m_pWndGridCtrl->AdjustLayout();
}
