/*
 * Navigation and selection for views built from day cells, with ranges cut to day limits and moves
 * made in weeks. A key reaches OnKeyDown, which either scrolls or hands a target day to
 * SelectWeekEdge or SelectArrowDate. Paging and steps outside the shown range go through
 * OnVScroll, where MoveByWeeks shifts the range, the current date and the selection together
 * before appointments are queried again. The current date m_Date and the selection are separate
 * state, so the key handlers set both.
 */
#include "uilib/planner/views/ZUVIPlannerViewDayCells.h"

#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

IMPLEMENT_DYNAMIC(CZUVIPlannerViewDayCells, CZUVIPlannerView)

void CZUVIPlannerViewDayCells::SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw)
{
    // Whole days, keeping the direction of the selection.
    const COleDateTime startDay = planner_dates::CutToDay(start);
    const COleDateTime endDay = planner_dates::CutToDay(end);
    // The later end gets the rest of its day. From 3 March 10:00 to 5 March 09:00 the start is cut
    // to midnight of the 3rd and the end runs to the close of the 5th; dragged the other way, the
    // start gets the extension. IsOneDay sends a backward drag within one day down the forward
    // path.
    if (start < end || IsOneDay(start, end))
        CZUVIPlannerView::SetSelection(startDay, endDay + planner_dates::DayLessSecond(), bRedraw);
    else
        CZUVIPlannerView::SetSelection(startDay + planner_dates::DayLessSecond(), endDay, bRedraw);
}

BOOL CZUVIPlannerViewDayCells::MoveByWeeks(int nWeeks)
{
    const COleDateTimeSpan delta(LONG(nWeeks) * 7, 0, 0, 0);
    // Both ends are tested before a member changes, so a refusal leaves dates and selection in
    // step.
    if (!IsRangeInCalendar(m_DateStart + delta, m_DateEnd + delta))
        return FALSE;
    m_Date += delta;
    m_DateStart += delta;
    m_DateEnd += delta;
    // The layout that follows repaints.
    SetSelection(m_SelStart + delta, m_SelEnd + delta, FALSE);
    return TRUE;
}

BOOL CZUVIPlannerViewDayCells::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // SB_ENDSCROLL lies above SB_BOTTOM and ends here, since it carries no movement.
    if (nSBCode > SB_BOTTOM)
        return FALSE;
    const int p = m_ScrollVert.nPos;
    int q = p;
    switch (nSBCode)
    {
    case SB_LINEUP:
        q = p - 1;
        break;
    case SB_LINEDOWN:
        q = p + 1;
        break;
    case SB_PAGEUP:
        q = p - m_ScrollVert.nPage;
        break;
    case SB_PAGEDOWN:
        q = p + m_ScrollVert.nPage;
        break;
    case SB_TOP:
        q = 0;
        break;
    case SB_BOTTOM:
        q = m_ScrollVert.nMax;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        q = int(nPos);
        break;
    default:
        return FALSE;
    }
    // The track is a virtual one: the position is not clamped, each step is a week.
    if (q == p || !MoveByWeeks(q - p))
        return FALSE;
    // Stored after the move succeeded, so position and dates agree: from 10 to 14 the view has
    // moved 28 days. The query follows because it needs the new range.
    m_ScrollVert.nPos = q;
    QueryAppointments();
    return CZUVIPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
}

BOOL CZUVIPlannerViewDayCells::CanStartResize(int nHit) const
{
    return !IsReadOnly() && (nHit == HITTEST_APPOINTMENT_LEFT || nHit == HITTEST_APPOINTMENT_RIGHT);
}

void CZUVIPlannerViewDayCells::AddUpDownIcon(int nWhich, const CRect& rect)
{
    // Either bit gives the same icon in the cell's bottom right corner.
    if ((nWhich & 3) == 0 || m_pPlanner == nullptr)
        return;
    const CSize size = m_pPlanner->GetImageSize();
    CRect rectIcon(rect.right - size.cx, rect.bottom - size.cy, rect.right, rect.bottom);
    m_DownRects.Add(rectIcon);
}

void CZUVIPlannerViewDayCells::SetDrawTimeFinish(BOOL bDraw)
{
    if (m_bDrawTimeFinish == bDraw)
        return;
    m_bDrawTimeFinish = bDraw;
    AdjustLayout(TRUE);
}

void CZUVIPlannerViewDayCells::SetDrawTimeAsIcons(BOOL bDraw)
{
    if (m_bDrawTimeAsIcons == bDraw)
        return;
    m_bDrawTimeAsIcons = bDraw;
    AdjustLayout(TRUE);
}

// --- keys ---

BOOL CZUVIPlannerViewDayCells::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_pCaptureApp != nullptr)
    {
        // A key ends a resize with the mouse and rolls it back.
        if (HasWindow())
            m_pPlanner->SendMessage(WM_CANCELMODE);
        return TRUE;
    }
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    switch (nChar)
    {
    case VK_PRIOR:
    case VK_NEXT:
        OnVScroll(nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
        // The scroll has already shifted m_Date by whole weeks, so the selection shrinks to the
        // same weekday on the new page. If the scroll was refused, it shrinks to the unchanged
        // date.
        SetSelection(m_Date, m_Date, TRUE);
        return TRUE;
    case VK_HOME:
    case VK_END:
        SelectWeekEdge(nChar == VK_END, bShift);
        return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        SelectArrowDate(GetArrowDate(nChar), bShift);
        return TRUE;
    default:
        return FALSE;
    }
}

void CZUVIPlannerViewDayCells::SelectWeekEdge(BOOL bEnd, BOOL bShift)
{
    COleDateTime edge = GetWeekStart(m_Date, GetFirstDay());
    if (bEnd)
        edge += COleDateTimeSpan(6, 0, 0, 0);
    if (!bShift)
    {
        m_Date = edge;
        SetSelection(edge, edge, TRUE);
    }
    else if (!bEnd)
    {
        // Saved before m_Date is overwritten, because the old date becomes the far end of the
        // selection.
        const COleDateTime old = m_Date;
        m_Date = edge;
        SetSelection(edge, old, TRUE);
    }
    else
    {
        m_Date = planner_dates::CutToDay(m_SelEnd);
        SetSelection(m_SelEnd, edge, TRUE);
    }
}

void CZUVIPlannerViewDayCells::SelectArrowDate(const COleDateTime& date, BOOL bShift)
{
    const COleDateTime day = planner_dates::CutToDay(date);
    if (!planner_dates::IsValidDate(day))
        return;
    BOOL bOtherWeek = FALSE;
    if (day < m_DateStart)
        bOtherWeek = TRUE;
    else if (day >= m_DateStart + COleDateTimeSpan(GetViewDuration(), 0, 0, 0))
        bOtherWeek = TRUE;
    // A step beyond the dates a planner holds goes nowhere.
    if (bOtherWeek && !OnVScroll(day < m_DateStart ? SB_LINEUP : SB_LINEDOWN, 0, nullptr))
        return;
    // Shift extends from m_SelStart while the day is in the shown range. After a scroll to another
    // week the selection restarts at the new day instead.
    if (bShift && !bOtherWeek)
    {
        if (!(day > m_Date))
            m_Date = day;
        SetSelection(m_SelStart, date, TRUE);
        return;
    }
    // Replaces the date a scroll may have shifted by a week with the day the arrow really reached.
    m_Date = day;
    SetSelection(date, date, TRUE);
}
