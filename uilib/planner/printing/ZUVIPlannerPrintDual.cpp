/*
 * Puts two smaller page prints onto one page by giving each its own part of the drawing rectangle.
 * The object creates and owns both halves and passes settings and the start of printing on to
 * them. When a page is drawn, the base class runs first, then each half places and draws its
 * appointments within a narrowed m_rectDraw.
 */
#include "uilib/planner/printing/ZUVIPlannerPrintDual.h"

#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerPrintDual, CZUVIPlannerPrint)

CZUVIPlannerPrintDual::CZUVIPlannerPrintDual()
    : m_pPrintDay(static_cast<CZUVIPlannerPrintDay*>(RUNTIME_CLASS(CZUVIPlannerPrintDay)->CreateObject())),
      m_pPrintWeek(static_cast<CZUVIPlannerPrintWeek*>(RUNTIME_CLASS(CZUVIPlannerPrintWeek)->CreateObject()))
{
}

CZUVIPlannerPrintDual::~CZUVIPlannerPrintDual()
{
    delete m_pPrintDay;
    delete m_pPrintWeek;
}

void CZUVIPlannerPrintDual::SetDrawPageHeader(BOOL bDraw)
{
    CZUVIPlannerPrint::SetDrawPageHeader(bDraw);
    m_pPrintDay->SetDrawPageHeader(bDraw);
    m_pPrintWeek->SetDrawPageHeader(bDraw);
}

// Each half takes its own range (the current day, the week around it) and queries it itself.
void CZUVIPlannerPrintDual::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CZUVIPlannerManagerCtrl* pPlanner)
{
    if (pPlanner == nullptr || pPlanner->GetSafeHwnd() == nullptr)
        return;
    CZUVIPlannerPrint::OnBeginPrinting(pDC, pInfo, pPlanner);
    for (CZUVIPlannerPrint* pHalf :
         {static_cast<CZUVIPlannerPrint*>(m_pPrintDay), static_cast<CZUVIPlannerPrint*>(m_pPrintWeek)})
    {
        // The page has one footer, drawn at full width by the dual print, so the halves must not
        // add their own.
        pHalf->SetDrawPageFooter(FALSE);
        pHalf->OnBeginPrinting(pDC, pInfo, pPlanner);
    }
}

// Both halves place the same appointment objects, so each places them again right before it
// draws.
void CZUVIPlannerPrintDual::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == nullptr || pInfo == nullptr)
        return;
    const CRect rectPage = pInfo->m_rectDraw;
    CZUVIPlannerPrint::OnPrint(pDC, pInfo);
    pInfo->m_rectDraw = m_rectApps;
    // The halves leave a gap of six scaled units around the middle: with a left edge of 0, width
    // 1000 and scale 2, the left half ends at 494 and the right one starts at 506.
    pInfo->m_rectDraw.right = m_rectApps.left + m_rectApps.Width() / 2 - 3 * m_sizeScale.cx;
    m_pPrintDay->AdjustAppointments();
    m_pPrintDay->OnPrint(pDC, pInfo);
    pInfo->m_rectDraw.left = pInfo->m_rectDraw.right + 6 * m_sizeScale.cx;
    pInfo->m_rectDraw.right = m_rectApps.right;
    m_pPrintWeek->AdjustAppointments();
    m_pPrintWeek->OnPrint(pDC, pInfo);
    // The print info belongs to the caller, so the full page rectangle is put back.
    pInfo->m_rectDraw = rectPage;
}
