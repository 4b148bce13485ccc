/*
 * Keeps the pieces one appointment was laid out in and answers lookups by date and by point.
 * Layout hands in days through Add, which moves a known piece, widens the last one or appends
 * another, so the days of an appointment have to come in ascending order. The map owns its pieces
 * through plain pointers and frees them in RemoveAll; a pointer got from Find or GetAt is dead
 * after that. A new piece starts invisible, and the point lookups pass over it until SetVisible.
 */
#include "uilib/planner/views/ZUVIAppointmentDrawStruct.h"

#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <memory>

void CZUVIAppointmentDrawStruct::Reset()
{
    m_rect.SetRectEmpty();
    m_dwBorder = 0;
    m_bVisible = FALSE;
}

void CZUVIAppointmentDrawStructEx::Reset()
{
    CZUVIAppointmentDrawStruct::Reset();
    m_dwFlags = 0;
    m_rectEdit.SetRectEmpty();
    m_rectEditHit.SetRectEmpty();
}

void CZUVIAppointmentDrawStructEx::OffsetY(int dy)
{
    CZUVIAppointmentDrawStruct::OffsetY(dy);
    m_rectEdit.SetRectEmpty();
    m_rectEditHit.SetRectEmpty();
}

void CZUVIAppointmentDSMap::Add(const COleDateTime& date, const CRect& rect)
{
    if (CZUVIAppointmentDrawStruct* pFound = Find(date))
    {
        pFound->SetRect(rect);
        return;
    }
    DWORD dwBorder = CZUVIAppointmentDrawStruct::BORDER_START;
    if (!m_arIntervals.IsEmpty())
    {
        XDateInterval& last = m_arIntervals[m_arIntervals.GetUpperBound()];
        CZUVIAppointmentDrawStruct* pLast = last.m_pDS;
        const CRect& rectLast = pLast->GetRect();
        // With Monday at x 0 to 100 and Tuesday at 100 to 200 in the same row, the last piece
        // becomes 0 to 200 and reaches to Tuesday. A different top or bottom, as after a row
        // break, starts another piece.
        if (m_bConcatenate && date > last.m_dtFinish && planner_dates::WholeDays(last.m_dtFinish, date) <= 1 &&
            rectLast.top == rect.top && rectLast.bottom == rect.bottom)
        {
            CRect rectUnion;
            rectUnion.UnionRect(rectLast, rect);
            pLast->SetRect(rectUnion);
            pLast->SetBorder(pLast->GetBorder() | CZUVIAppointmentDrawStruct::BORDER_FINISH);
            last.m_dtFinish = date;
            return;
        }
        // The finish edge moves on to the piece added below: three rows end up with START, no edge
        // and FINISH.
        pLast->SetBorder(pLast->GetBorder() & ~DWORD(CZUVIAppointmentDrawStruct::BORDER_FINISH));
        dwBorder = CZUVIAppointmentDrawStruct::BORDER_FINISH;
    }
    // Growing the array can throw; the smart pointer then frees the piece, and lets go of it only
    // once the array holds it.
    std::unique_ptr<CZUVIAppointmentDrawStruct> pNew(CreateDrawStruct());
    pNew->SetBorder(dwBorder);
    pNew->SetRect(rect);
    XDateInterval interval{date, date, pNew.get()};
    m_arIntervals.Add(interval);
    pNew.release();
}

void CZUVIAppointmentDSMap::ExtendLast(const COleDateTime& date)
{
    if (!m_arIntervals.IsEmpty())
        m_arIntervals[m_arIntervals.GetUpperBound()].m_dtFinish = date;
}

CZUVIAppointmentDrawStruct* CZUVIAppointmentDSMap::Find(const COleDateTime& date) const
{
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); ++i)
    {
        const XDateInterval& interval = m_arIntervals[i];
        // Both ends count, time of day included: a piece whose finish was added as Tuesday 00:00
        // does not cover Tuesday 10:00.
        if (interval.m_dtStart <= date && date <= interval.m_dtFinish)
            return interval.m_pDS;
    }
    return nullptr;
}

CZUVIAppointmentDrawStruct* CZUVIAppointmentDSMap::FindByPoint(CPoint point) const
{
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); ++i)
    {
        CZUVIAppointmentDrawStruct* pDS = m_arIntervals[i].m_pDS;
        if (pDS->IsVisible() && pDS->GetRect().PtInRect(point))
            return pDS;
    }
    return nullptr;
}

BOOL CZUVIAppointmentDSMap::PtInEditHitRect(CPoint point) const
{
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); ++i)
    {
        // Plain pieces have no edit rectangles, so a map that creates those always answers FALSE
        // here.
        const auto* pDS = dynamic_cast<const CZUVIAppointmentDrawStructEx*>(m_arIntervals[i].m_pDS);
        if (pDS != nullptr && pDS->IsVisible() && pDS->GetEditHitRect().PtInRect(point))
            return TRUE;
    }
    return FALSE;
}

CRect CZUVIAppointmentDSMap::GetVisibleRect(BOOL bFirst) const
{
    const INT_PTR nCount = m_arIntervals.GetSize();
    for (INT_PTR i = 0; i < nCount; ++i)
    {
        const CZUVIAppointmentDrawStruct* pDS = m_arIntervals[bFirst ? i : nCount - 1 - i].m_pDS;
        if (pDS->IsVisible())
            return pDS->GetRect();
    }
    return CRect();
}

void CZUVIAppointmentDSMap::OffsetY(int dy)
{
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); ++i)
        m_arIntervals[i].m_pDS->OffsetY(dy);
}

void CZUVIAppointmentDSMap::RemoveAll()
{
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); ++i)
        delete m_arIntervals[i].m_pDS;
    m_arIntervals.RemoveAll();
}
