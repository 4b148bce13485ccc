// The day view's hit testing, its time rows under a point, the selection snapped to whole rows,
// and its keys and clicks in the caption row and the all-day band.

#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include <algorithm>

namespace
{

// A linear scan in which an empty array gives FALSE. PtInRect leaves out the right and bottom
// edges, so of two rectangles that touch, only one can claim a point on the shared edge.
BOOL InAny(const CArray<CRect, CRect&>& rects, const CPoint& point)
{
    for (INT_PTR i = 0; i < rects.GetSize(); ++i)
        if (rects[i].PtInRect(point))
            return TRUE;
    return FALSE;
}

// Rebuilds the value from its day and hour with a new minute and second. The minute is added as a
// span and may lie outside 0 to 59: minute 60 at 10:00 gives 11:00, and a negative minute falls
// into the hour before.
COleDateTime WithMinute(const COleDateTime& date, int nMinute, int nSecond)
{
    return planner_dates::CutToDay(date) + COleDateTimeSpan(0, date.GetHour(), nMinute, nSecond);
}
}  // namespace

// Finds the area first and lets a scroll icon replace it afterwards, so the order of the two
// halves matters. Appointments are left out here. HitTest adds them, while OnDragOver calls this
// directly because it needs the area even when an appointment lies under the pointer.
int CZUVIPlannerViewDay::HitTestArea(const CPoint& pt) const
{
    int nCode = HITTEST_NOWHERE;
    const BOOL bInTimeBar = m_rectTimeBar.PtInRect(pt);
    // The time bar's rectangle also spans the corner beside the caption row and the band. That
    // corner counts as nowhere, and so does the boundary pixel itself, because the comparison is
    // strict.
    if (bInTimeBar)
        nCode = pt.y > m_rectTimeBar.top + m_nHeaderHeight + m_nHeaderAllDayHeight ? HITTEST_TIMEBAR : HITTEST_NOWHERE;
    else if (pt.x >= m_rectApps.left && pt.x <= m_rectApps.right)
    {
        // The caption row and the band are measured from y = 0, and their x test includes
        // m_rectApps.right. PtInRect does not, so a point on that last column can hit the caption
        // row or the band but not the rows.
        if (pt.y >= 0 && pt.y < m_nHeaderHeight)
            nCode = HITTEST_HEADER;
        else if (pt.y >= m_nHeaderHeight && pt.y < m_nHeaderHeight + m_nHeaderAllDayHeight)
            nCode = HITTEST_HEADER_ALLDAY;
        else if (m_rectApps.PtInRect(pt))
            nCode = HITTEST_CLIENT;
    }
    // With this flag set, the icon rectangles are not consulted and the area code is final.
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_UPDOWN) != 0)
        return nCode;
    // Rows and band keep separate icon lists. The rows' icons can lie over the time bar or the
    // client area, the band's icons over the band or the corner beside it. A point in the caption
    // row is tested against neither list.
    if (nCode == HITTEST_TIMEBAR || nCode == HITTEST_CLIENT)
    {
        if (InAny(m_UpRects, pt))
            return HITTEST_UPICON;
        if (InAny(m_DownRects, pt))
            return HITTEST_DOWNICON;
    }
    else if ((nCode == HITTEST_NOWHERE && bInTimeBar) || nCode == HITTEST_HEADER_ALLDAY)
    {
        if (InAny(m_arUpRectsAllDay, pt))
            return HITTEST_UPICON;
        if (InAny(m_arDownRectsAllDay, pt))
            return HITTEST_DOWNICON;
    }
    return nCode;
}

// An icon wins over an appointment beneath it, because an icon code is neither of the two areas
// that go on to the appointment test. When no appointment is hit, the area code stands.
int CZUVIPlannerViewDay::HitTest(const CPoint& pt) const
{
    const int nCode = HitTestArea(pt);
    if (nCode == HITTEST_HEADER_ALLDAY || nCode == HITTEST_CLIENT)
    {
        const int nApp = HitTestAppointment(pt);
        if (nApp != HITTEST_NOWHERE)
            return nApp;
    }
    return nCode;
}

// Turns a point into the start of the row beneath it, on the day of its column. Points outside the
// columns are pulled to the first or last day. A zero date means that no row could be worked out,
// and callers must test for it.
COleDateTime CZUVIPlannerViewDay::GetDateFromPoint(const CPoint& pt) const
{
    const int x0 = m_rectTimeBar.IsRectEmpty() ? m_rectApps.left : m_rectTimeBar.right;
    const int nDays = std::max(GetViewDuration(), 1);
    // The width is rounded, so the columns may not fill the area exactly. With 703 pixels and 7
    // days it is 100, and a point 702 pixels in gives day 7, one too many. The comparison with
    // m_DateEnd below brings it back to the last day. A width below 1 selects day 0 and avoids a
    // division by zero.
    const int w = RoundHalfUp(double(m_rectApps.right - x0) / nDays);
    const int nDay = w < 1 ? 0 : (pt.x - x0) / w;
    COleDateTime date = m_DateStart + COleDateTimeSpan(std::max(nDay, 0), 0, 0, 0);
    if (date > m_DateEnd)
        date = planner_dates::CutToDay(m_DateEnd);
    // The caption row, the band and the top pixel of the rows give midnight of the column's day,
    // with no time of day.
    if (pt.y <= m_rectApps.top)
        return planner_dates::CutToDay(date);
    if (m_nRowHeight <= 0)
        return planner_dates::ZeroDate();
    // With rows 20 pixels high, a first view row of 10 and a point 45 pixels below the top, this
    // is (45 + 200) / 20 = 12. At 30 minutes a row that means 06:00.
    const int nRow = ((pt.y - m_rectApps.top) + GetFirstViewRow() * m_nRowHeight) / m_nRowHeight;
    const int nMinutes = nRow * GetMinutesPerRow();
    // The time bar belongs to no column, so a point in it takes its day from m_Date and only its
    // time from the row.
    const COleDateTime& day = !m_rectTimeBar.IsRectEmpty() && m_rectTimeBar.PtInRect(pt) ? m_Date : date;
    return planner_dates::CutToDay(day) + COleDateTimeSpan(0, 0, nMinutes, 0);
}

// The result is not clipped: a row scrolled out above has a top above its column, and
// EnsureVisibleTime uses that offset to work out how far to scroll. An empty rectangle means that
// the date is outside the range, the column rectangles do not match the number of days, or the
// rows have no height yet.
CRect CZUVIPlannerViewDay::GetRectFromDate(const COleDateTime& date) const
{
    if (date < m_DateStart || date > m_DateEnd || m_ViewRects.GetSize() != GetViewDuration() || m_nRowHeight <= 0)
        return CRect();
    const LONGLONG nDay = planner_dates::WholeDays(m_DateStart, planner_dates::CutToDay(date));
    if (nDay < 0 || nDay >= m_ViewRects.GetSize())
        return CRect();
    CRect rect = m_ViewRects[INT_PTR(nDay)];
    // The scroll position is subtracted in rows before the multiplication, so row 12 at position
    // 10 lies two row heights below the column's top.
    rect.top = (RowOf(date) - m_ScrollVert.nPos) * m_nRowHeight + rect.top;
    rect.bottom = rect.top + m_nRowHeight;
    return rect;
}

// The selection may run backwards, with m_SelStart later than m_SelEnd, so the ends are ordered
// first.
BOOL CZUVIPlannerViewDay::IsDateInSelection(const COleDateTime& date) const
{
    const COleDateTime& lo = m_SelStart < m_SelEnd ? m_SelStart : m_SelEnd;
    const COleDateTime& hi = m_SelStart < m_SelEnd ? m_SelEnd : m_SelStart;
    // The earlier end is matched field by field down to the second. A COleDateTime holds its value
    // as a floating-point day count, and two values for the same second need not be equal bit for
    // bit. Other dates are left to the base class.
    if (planner_dates::IsSameDay(lo, date) && planner_dates::IsSameDay(hi, date) && lo.GetHour() == date.GetHour() &&
        lo.GetMinute() == date.GetMinute() && lo.GetSecond() == date.GetSecond())
        return TRUE;
    return CZUVIPlannerView::IsDateInSelection(date);
}

// A seconds value of 59 marks the end of a row, anything else its start. With 30-minute rows,
// 10:10:00 given for both ends snaps to 10:00:00 twice, and the end is then widened to 10:29:59.
// The direction is kept: a start later than the end stays later, so m_SelStart can serve as the
// anchor of a growing selection. An inactive view ignores the call.
void CZUVIPlannerViewDay::SetSelection(const COleDateTime& startIn, const COleDateTime& endIn, BOOL bRedraw)
{
    if (!m_bActive)
        return;
    const int m = GetMinutesPerRow();
    COleDateTime start = startIn;
    COleDateTime end = endIn;
    auto rowStart = [m](const COleDateTime& d) { return WithMinute(d, d.GetMinute() / m * m, 0); };
    // For 30-minute rows, minute 10 gives (0 + 1) * 30 - 1 = 29, so the row ends at 29:59.
    auto rowEnd = [m](const COleDateTime& d) { return WithMinute(d, (d.GetMinute() / m + 1) * m - 1, 59); };
    // Both ends snap to their rows; a single point selects its whole row.
    start = start.GetSecond() == 59 ? rowEnd(start) : rowStart(start);
    end = end.GetSecond() == 59 ? rowEnd(end) : rowStart(end);
    // Widens whichever end would cut its own row short: the earlier one goes back to the row's
    // first second, the later one on to its last. The other branch does the same for a selection
    // that runs backwards, from 11:00:00 to 10:00:00 for example, which becomes 11:29:59 to
    // 10:00:00.
    if (start < end || start == end)
    {
        if (start.GetSecond() == 59)
            start = WithMinute(start, start.GetMinute() - m + 1, 0);
        if (end.GetSecond() == 0)
            end = WithMinute(end, end.GetMinute() + m - 1, 59);
    }
    else
    {
        if (end.GetSecond() == 59)
            end = WithMinute(end, end.GetMinute() - m + 1, 0);
        if (start.GetSecond() == 0)
            start = WithMinute(start, start.GetMinute() + m - 1, 59);
    }
    // A day is flagged only when the selection covers it from 00:00:00 to 23:59:59. The flags are
    // left alone while their number differs from the number of days shown.
    if (m_arDaySelected.GetSize() == GetViewDuration())
    {
        const COleDateTime& lo = start < end ? start : end;
        const COleDateTime& hi = start < end ? end : start;
        for (INT_PTR i = 0; i < m_arDaySelected.GetSize(); ++i)
        {
            const COleDateTime day = m_DateStart + COleDateTimeSpan(LONG(i), 0, 0, 0);
            m_arDaySelected[i] = day >= lo && day + planner_dates::DayLessSecond() <= hi ? 1 : 0;
        }
    }
    CZUVIPlannerView::SetSelection(start, end, bRedraw);
}

// Undoes the widening done by SetSelection, so that the keys can step from row start to row start.
// With 30-minute rows 10:29:59 becomes 29 - 30 + 1 = minute 0, or 10:00:00, and a selection of one
// row yields two equal ends.
void CZUVIPlannerViewDay::KeySelectionEnds(COleDateTime& anchor, COleDateTime& active) const
{
    const int m = GetMinutesPerRow();
    anchor = m_SelStart;
    active = m_SelEnd;
    for (COleDateTime* pEnd : {&anchor, &active})
        if (pEnd->GetSecond() == 59)
            *pEnd = WithMinute(*pEnd, pEnd->GetMinute() - m + 1, 0);
}

BOOL CZUVIPlannerViewDay::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (!HasWindow())
        return FALSE;
    // While an appointment is being dragged, any key that arrives here cancels the drag and does
    // nothing else.
    if (m_pCaptureApp != nullptr)
    {
        m_pPlanner->SendMessage(WM_CANCELMODE);
        return TRUE;
    }
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const int m = GetMinutesPerRow();
    COleDateTime anchor;
    COleDateTime active;
    KeySelectionEnds(anchor, active);
    const int nVisible = m_ScrollVert.nPage;
    switch (nChar)
    {
    case VK_PRIOR:
    case VK_NEXT:
    {
        const int nTop = m_ScrollVert.nPos;
        OnVScroll(nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
        // The position did not change, so the rows were already at that edge. The selection then
        // jumps to the first or last row of m_Date. Otherwise it travels a page with the rows: 20
        // visible rows of 30 minutes are 10 hours.
        if (nTop == m_ScrollVert.nPos)
            active = nChar == VK_PRIOR ? AtTime(m_Date, 0, 0) : AtTime(m_Date, 23, 60 - m);
        else
            active += COleDateTimeSpan(0, 0, (nChar == VK_PRIOR ? -1 : 1) * nVisible * m, 0);
        // Without Shift the anchor joins the active end and one row is selected. With Shift it
        // stays, and the selection grows from it.
        if (!bShift)
            anchor = active;
        break;
    }
    case VK_HOME:
    case VK_END:
    {
        if (nChar == VK_HOME)
            active = AtTime(m_Date, GetFirstSelectionHour(), GetFirstSelectionMinute() / m * m);
        else
        {
            int h = GetLastSelectionHour();
            int n = GetLastSelectionMinute() / m * m;
            // The last selection time is an exclusive end, so the row before it is wanted. For
            // 18:00 with 30-minute rows n is 0, the hour drops to 17 and n becomes 60, which gives
            // 17:30. For 18:30 no borrow is needed and the result is 18:00.
            if (n < m)
            {
                if (h > 0)
                    --h;
                n = 60;
            }
            active = AtTime(m_Date, h, n - m);
        }
        if (!bShift)
            anchor = active;
        // For End this is the row below the active one, so that the active row itself ends up as
        // the last visible row. With the active row 35 and 20 visible rows, r is 36 and the new
        // position 16, which shows rows 16 to 35.
        const int r = RowOf(active) + (nChar == VK_END ? 1 : 0);
        if (r < m_ScrollVert.nPos || r > m_ScrollVert.nPos + nVisible)
            OnVScroll(SB_THUMBPOSITION, UINT(std::max(nChar == VK_END ? r - nVisible : r, 0)), nullptr);
        break;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Arrow keys can change the day or the whole range, so that method sets the selection
        // itself.
        return MoveSelectionByKey(nChar, bShift, anchor, active);
    default:
        return FALSE;
    }
    SetSelection(anchor, active, TRUE);
    return TRUE;
}

// Gives the length of a page as a positive span for both directions, and the caller adds or
// subtracts it. A zero span leaves the selection where it is.
COleDateTimeSpan CZUVIPlannerViewDay::PageStep(BOOL bNext) const
{
    const COleDateTime other = bNext ? GetNextDate() : GetPrevDate();
    const COleDateTimeSpan step = bNext ? other - m_DateStart : m_DateStart - other;
    const COleDateTimeSpan shift = bNext ? step : -step;
    // No page at all where the next range would leave the calendar.
    if (!planner_dates::IsValidDate(other) || !IsRangeInCalendar(m_DateStart + shift, m_DateEnd + shift))
        return COleDateTimeSpan(0, 0, 0, 0);
    return step;
}

// Both ends arrive as row starts from KeySelectionEnds and are changed here as copies. Nothing
// reaches the view until SetSelection, so the early return for an invalid date leaves the state
// untouched.
BOOL CZUVIPlannerViewDay::MoveSelectionByKey(UINT nChar, BOOL bShift, COleDateTime anchor, COleDateTime active)
{
    const int m = GetMinutesPerRow();
    const int nDays = GetViewDuration();
    // When the range has to turn a page, both ends move even with Shift held, so the selection
    // keeps its length.
    BOOL bBoth = !bShift;
    if (nChar == VK_LEFT || nChar == VK_RIGHT)
    {
        COleDateTimeSpan step(1, 0, 0, 0);
        if (nChar == VK_LEFT)
        {
            // Without Shift the earlier end is tested, since it is the first to leave the range on
            // the way left. To the right it is the later end.
            const COleDateTime& edge = bShift ? active : std::min(anchor, active);
            if (planner_dates::IsSameDay(edge, m_DateStart))
            {
                step = PageStep(FALSE);
                bBoth = TRUE;
            }
            active -= step;
            if (bBoth)
                anchor -= step;
        }
        else
        {
            const COleDateTime& edge = bShift ? active : std::max(anchor, active);
            if (planner_dates::IsSameDay(edge, m_DateEnd))
            {
                step = PageStep(TRUE);
                bBoth = TRUE;
            }
            active += step;
            if (bBoth)
                anchor += step;
        }
    }
    else
    {
        const COleDateTimeSpan row(0, 0, m, 0);
        const COleDateTime moved = nChar == VK_UP ? active - row : active + row;
        // A row before the calendar's first second or past its last: there is nothing to move to.
        if (!planner_dates::IsValidDate(moved))
            return TRUE;
        const COleDateTime first = AtTime(m_DateStart, GetFirstViewHour(), 0);
        const COleDateTime last = AtTime(m_DateEnd, GetLastViewHour(), 59, 59);
        // In a range of several days, a row beyond the first or last visible hour turns the page.
        // The ends keep their time of day and shift by the page only; the row step is dropped.
        if (nDays > 1 && moved < first)
        {
            const COleDateTimeSpan page = PageStep(FALSE);
            active = active - page;
            anchor = anchor - page;
        }
        else if (nDays > 1 && moved > last)
        {
            const COleDateTimeSpan page = PageStep(TRUE);
            active = active + page;
            anchor = anchor + page;
        }
        else
        {
            // Inside the range, or in a view of one day, Up and Down stop at the first and last
            // visible row of m_Date and do not run into the neighbouring day.
            const COleDateTime lowest = AtTime(m_Date, GetFirstViewHour(), 0);
            const COleDateTime highest = AtTime(m_Date, GetLastViewHour(), 60 - m);
            active = std::min(std::max(moved, lowest), highest);
            if (!bShift)
                anchor = active;
        }
    }
    const COleDateTime day = planner_dates::CutToDay(active);
    if (planner_dates::IsSameDay(active, m_Date) || (day >= m_DateStart && day <= m_DateEnd))
    {
        m_Date = day;
        // One line of scrolling is enough, because the active end moved by one row. At position 16
        // with a page of 20, rows 16 to 35 are visible and row 36 triggers it. SetSelection is
        // then told not to redraw, since the scrolling paints the rows.
        int nScroll = -1;
        if (m_ScrollVert.nMax > 0 && nChar == VK_UP && RowOf(std::min(anchor, active)) < m_ScrollVert.nPos)
            nScroll = SB_LINEUP;
        else if (m_ScrollVert.nMax > 0 && nChar == VK_DOWN &&
                 RowOf(std::max(anchor, active)) >= m_ScrollVert.nPos + m_ScrollVert.nPage)
            nScroll = SB_LINEDOWN;
        SetSelection(anchor, active, nScroll == -1);
        if (nScroll != -1)
            OnVScroll(UINT(nScroll), 0, nullptr);
        return TRUE;
    }
    // The day lies outside the range. CalculateDateStart reads m_Date and the old range, so m_Date
    // is set first, and the old span is taken before m_DateStart changes. The appointments are
    // queried for the new range before the layout that places them.
    m_Date = day;
    const LONGLONG nSpan = planner_dates::WholeDays(m_DateStart, m_DateEnd);
    m_DateStart = CalculateDateStart(m_Date);
    m_DateEnd = m_DateStart + COleDateTimeSpan(LONG(nSpan), 23, 59, 59);
    QueryAppointments();
    CZUVIPlannerView::AdjustLayout(FALSE);
    SetSelection(anchor, active, TRUE);
    return TRUE;
}

// Handles the caption row and the band, where a click selects a whole day; other hits go to the
// base class.
BOOL CZUVIPlannerViewDay::OnLButtonDown(UINT nFlags, CPoint pt)
{
    const int nHit = HitTest(pt);
    if (nHit != HITTEST_HEADER && nHit != HITTEST_HEADER_ALLDAY && nHit != HITTEST_HEADER_RESOURCE)
        return CZUVIPlannerView::OnLButtonDown(nFlags, pt);
    const BOOL bHadSelection = !GetSelectedAppointments().IsEmpty();
    if (bHadSelection)
        ClearAppointmentSelection(FALSE);
    const UINT nResource = GetResourceFromPoint(pt);
    const COleDateTime clicked = GetDateFromPoint(pt);
    const COleDateTime day = planner_dates::CutToDay(clicked);
    if (planner_dates::IsZeroDate(day))
        return TRUE;
    if (day == m_Date && clicked == m_SelStart && clicked == m_SelEnd &&
        nResource == m_pPlanner->GetCurrentResourceID())
    {
        if (bHadSelection)
            RedrawPlanner();
        return TRUE;
    }
    m_Date = day;
    COleDateTime start = day;
    COleDateTime end = day + planner_dates::DayLessSecond();
    // Shift extends from the day on which the selection starts. If that is Wednesday and Monday is
    // clicked, the selection runs backwards from Wednesday 23:59:59 to Monday 00:00:00, so both
    // days are covered whole.
    if ((nFlags & MK_SHIFT) != 0)
    {
        start = planner_dates::CutToDay(m_SelStart);
        if (!(start < day))
        {
            start += planner_dates::DayLessSecond();
            end = day;
        }
    }
    SetCurrentResourceID(nResource, FALSE, TRUE);
    SetSelection(start, end, TRUE);
    return TRUE;
}

// Extends a day selection while the mouse is captured without an appointment.
BOOL CZUVIPlannerViewDay::OnMouseMove(UINT nFlags, CPoint pt)
{
    const int nHit = HitTest(pt);
    if (!IsCaptured() || m_pCaptureApp != nullptr ||
        (nHit != HITTEST_HEADER && nHit != HITTEST_HEADER_ALLDAY && nHit != HITTEST_HEADER_RESOURCE))
        return CZUVIPlannerView::OnMouseMove(nFlags, pt);
    const COleDateTime day = planner_dates::CutToDay(GetDateFromPoint(pt));
    // Movement within the same day and area changes nothing, so it is dropped before it causes a
    // redraw.
    if (planner_dates::IsZeroDate(day) || (day == m_dtCaptureCurrent && nHit == m_nCaptureAreaCurrent))
        return TRUE;
    m_dtCaptureCurrent = day;
    m_nCaptureAreaCurrent = nHit;
    // Cutting to the day recovers the anchor whichever way the selection runs, since m_SelStart is
    // either the first or the last second of that day. The pointer can therefore cross the anchor
    // day repeatedly without moving it.
    COleDateTime start = planner_dates::CutToDay(m_SelStart);
    COleDateTime end = day + planner_dates::DayLessSecond();
    if (!(start < day))
    {
        start += planner_dates::DayLessSecond();
        end = day;
    }
    SetSelection(start, end, TRUE);
    return TRUE;
}

void CZUVIPlannerViewDay::GetDragScrollRect(CRect& rect) const
{
    rect = m_rectApps;
    rect.left = m_rectTimeBar.left;
}

// Updates the captured date, area and resource, and rebuilds the preview only if one of them or
// the effect changed. m_nDragPreviewChanged reports the outcome: 0 for no change, 2 when the band
// is affected, 1 for other changes.
DROPEFFECT CZUVIPlannerViewDay::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pPlanner == nullptr)
        return DROPEFFECT_NONE;
    DROPEFFECT effect = GetDropEffect(dwKeyState, point);
    // Both values are taken before the capture fields are overwritten below, because they describe
    // the previous position.
    const BOOL bUnchangedBefore = IsCaptureUnchanged();
    const BOOL bWasOverBand = m_nCaptureAreaCurrent == HITTEST_HEADER_ALLDAY;
    m_nDragPreviewChanged = 0;
    BOOL bDateChanged = FALSE;
    BOOL bAreaChanged = FALSE;
    BOOL bResourceChanged = FALSE;
    if (effect != DROPEFFECT_NONE)
    {
        const COleDateTime date = GetDateFromPoint(point);
        const int nArea = HitTestArea(point);
        const UINT nResource = GetResourceFromPoint(point);
        if (!planner_dates::IsZeroDate(date) && !(date == m_dtCaptureCurrent))
        {
            m_dtCaptureCurrent = date;
            bDateChanged = TRUE;
        }
        // From the band into the caption row the appointments stay all-day.
        const BOOL bBandToCaption = bWasOverBand && (nArea == HITTEST_HEADER || nArea == HITTEST_HEADER_RESOURCE);
        if (nArea != m_nCaptureAreaCurrent && !bBandToCaption)
        {
            m_nCaptureAreaCurrent = nArea;
            bAreaChanged = TRUE;
        }
        if (nResource != m_nCaptureResourceCurrent)
        {
            m_nCaptureResourceCurrent = nResource;
            bResourceChanged = TRUE;
        }
    }
    const BOOL bEffectChanged = effect != GetCurrentDropEffect();
    if (!bEffectChanged && !bDateChanged && !bAreaChanged && !bResourceChanged)
    {
        m_nDragPreviewChanged = IsCaptureUnchanged() != bUnchangedBefore ? 1 : 0;
        return effect;
    }
    // The old preview goes first on every path from here, including those that end with no drop
    // possible, so no stale copy stays behind.
    EmptyDragPreview();
    const int nRelayout = IsDragDrop() && bWasOverBand ? 2 : 1;
    if (effect == DROPEFFECT_NONE)
    {
        m_nDragPreviewChanged = nRelayout;
        return DROPEFFECT_NONE;
    }
    if (!ResetDragData(pDataObject))
    {
        m_nDragPreviewChanged = nRelayout;
        return DROPEFFECT_NONE;
    }
    MoveDragData();
    const BOOL bOverBand = m_nCaptureAreaCurrent == HITTEST_HEADER_ALLDAY;
    for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = m_arDragData[i];
        // An appointment that crosses between band and rows switches its all-day state and gets
        // the date under the pointer as both start and finish. Those already of the right kind
        // keep what MoveDragData gave them.
        if (bOverBand != IsAllDayLike(pApp))
        {
            pApp->SetAllDay(bOverBand);
            pApp->SetInterval(m_dtCaptureCurrent, m_dtCaptureCurrent);
        }
        pApp->SetResourceID(m_nCaptureResourceCurrent);
    }
    FillDragPreview();
    // The effect is asked for again once the moved data is in place, and the answer may now forbid
    // the drop. The preview just filled is then emptied again.
    const DROPEFFECT dragEffect = GetDragEffect(dwKeyState, point);
    if (dragEffect != effect)
    {
        effect = dragEffect;
        if (effect == DROPEFFECT_NONE)
        {
            EmptyDragPreview();
            m_nDragPreviewChanged = nRelayout;
            return DROPEFFECT_NONE;
        }
    }
    // The band counts as changed when the pointer entered or left it, or when anything changed
    // while over it. A drag from the band into the rows therefore reports 2, a move from one row
    // to another 1.
    const BOOL bBandChanged = (bAreaChanged && (bOverBand || bWasOverBand)) ||
                              (bOverBand && (bEffectChanged || bDateChanged || bResourceChanged));
    m_nDragPreviewChanged = bBandChanged ? 2 : 1;
    return effect;
}

// A timed appointment whose top is scrolled above the rows area is not edited. One in the band
// lies above that area by nature, so it is exempt.
void CZUVIPlannerViewDay::StartEditing(CZUVIAppointment* pApp)
{
    if (pApp == nullptr || !HasWindow())
        return;
    if (pApp->GetDrawRect(planner_dates::ZeroDate()).top >= m_rectApps.top || IsAllDayLike(pApp))
        pApp->StartEditing(m_pPlanner);
}
