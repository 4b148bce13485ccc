// What lies under a point of the schedule view, the keys that walk its timeline and its resource
// rows, clicks in its resource column, resizing a bar by its ends, its two scroll bars, and
// planner data dragged over it.

#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>

using namespace planner_dates;

namespace
{
// Cuts the seconds off, as an end may sit on the last second of a step: 09:29:59 becomes 09:29:00.
COleDateTime StepWithoutSeconds(const COleDateTime& date)
{
    return date - COleDateTimeSpan(0, 0, 0, date.GetSecond());
}
}  // namespace

// --- hit testing ---------------------------------------------------------------------------------

int CZUVIPlannerViewSchedule::HitTestArea(const CPoint& pt) const
{
    // The days may end short of the cell area. Points right of the last day then belong to no
    // area, neither header nor cells.
    int nRight = m_rectApps.right;
    if (!m_ViewRects.IsEmpty())
        nRight = std::min(nRight, int(m_ViewRects[m_ViewRects.GetUpperBound()].right));
    int nArea = HITTEST_NOWHERE;
    // The resource column is tested first and split by height: its corner beside the date header
    // and the time bar is nowhere, and only the part beneath them counts as resource headers.
    if (!m_rectResourceHeader.IsRectEmpty() && m_rectResourceHeader.PtInRect(pt))
        nArea = pt.y >= m_nHeaderHeight + m_rectTimeBar.Height() ? HITTEST_HEADER_RESOURCE : HITTEST_NOWHERE;
    else if (!m_rectTimeBar.IsRectEmpty() && m_rectTimeBar.PtInRect(pt))
        nArea = HITTEST_TIMEBAR;
    else if (pt.x >= m_rectApps.left && pt.x <= nRight)
    {
        CRect rectCells = m_rectApps;
        rectCells.right = nRight;
        if (pt.y >= 0 && pt.y < m_nHeaderHeight)
            nArea = HITTEST_HEADER;
        else if (rectCells.PtInRect(pt))
            nArea = HITTEST_CLIENT;
    }
    // The up and down icons win over the cells and the time bar. They are looked for in those two
    // areas only, and not at all when the no-updown flag is set.
    if ((nArea == HITTEST_TIMEBAR || nArea == HITTEST_CLIENT) &&
        (GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_UPDOWN) == 0)
    {
        for (INT_PTR i = 0; i < m_UpRects.GetSize(); ++i)
            if (m_UpRects[i].PtInRect(pt))
                return HITTEST_UPICON;
        for (INT_PTR i = 0; i < m_DownRects.GetSize(); ++i)
            if (m_DownRects[i].PtInRect(pt))
                return HITTEST_DOWNICON;
    }
    return nArea;
}

// Refines HitTestArea: appointments are looked for in the cell area only, and an empty cell keeps
// HITTEST_CLIENT. The fallback needs HITTEST_NOWHERE, the answer for no appointment, to be 0.
int CZUVIPlannerViewSchedule::HitTest(const CPoint& pt) const
{
    const int nArea = HitTestArea(pt);
    if (nArea != HITTEST_CLIENT)
        return nArea;
    const int nApp = HitTestAppointment(pt);
    return nApp != 0 ? nApp : nArea;
}

int CZUVIPlannerViewSchedule::HitTestAppointment(const CPoint& pt) const
{
    const CZUVIAppointment* pApp = GetAppointmentFromPoint(pt);
    if (pApp == nullptr)
        return HITTEST_NOWHERE;
    switch (pApp->HitTestEx(pt, 2))
    {
    case ZUVI_APPOINTMENT_HITTEST_MOVE:
        return HITTEST_APPOINTMENT_MOVE;
    case ZUVI_APPOINTMENT_HITTEST_LEFT:
        return HITTEST_APPOINTMENT_LEFT;
    case ZUVI_APPOINTMENT_HITTEST_RIGHT:
        return HITTEST_APPOINTMENT_RIGHT;
    default:
        return HITTEST_APPOINTMENT;
    }
}

// ResizeByTimeStep later tells the two ends apart by the same pair of codes; a hit on the body or
// the move handle starts no resize.
BOOL CZUVIPlannerViewSchedule::CanStartResize(int nHit) const
{
    return !IsReadOnly() && (nHit == HITTEST_APPOINTMENT_LEFT || nHit == HITTEST_APPOINTMENT_RIGHT);
}

// Turns a point into the start of the time step under it, or into a bare day over the date header.
// The resource column gives the zero date, which the callers here test for before they use the
// result. With 480-pixel days, 20-pixel steps of 30 minutes and a first hour of 8, an offset of
// 530 is day 1 and step 2, so 09:00 on the second day.
COleDateTime CZUVIPlannerViewSchedule::GetDateFromPoint(const CPoint& pt) const
{
    if (!m_rectResourceHeader.IsRectEmpty() && m_rectResourceHeader.PtInRect(pt))
        return ZeroDate();
    const int x0 = m_rectResourceHeader.IsRectEmpty() ? m_rectApps.left : m_rectResourceHeader.right;
    // Kept at 1 or more, like the step width below, so that neither division is by zero.
    const int nDayWidth = std::max(GetDayWidth(), 1);
    const int o = pt.x + m_ScrollHorz.nPos - x0;
    const int i = o / nDayWidth;
    COleDateTime date = m_DateStart + COleDateTimeSpan(i, 0, 0, 0);
    if (date > m_DateEnd)
        date = m_DateEnd;
    const BOOL bCaption = m_rectTimeBar.IsRectEmpty() ? pt.y <= m_rectApps.top : pt.y < m_rectTimeBar.top;
    if (bCaption)
        return CutToDay(date);
    const int k = (o - i * nDayWidth) / std::max(m_nTimeStepWidth, 1);
    return date + COleDateTimeSpan(0, 0, k * GetMinutesPerRow() + GetFirstViewHour() * 60, 0);
}

// The reverse of GetDateFromPoint: a rectangle one step wide. It is empty when the day or hour is
// not shown, or when m_ViewRects does not match the number of days.
CRect CZUVIPlannerViewSchedule::GetRectFromDate(const COleDateTime& date) const
{
    const int nDays = GetViewDuration();
    const int nHour = date.GetHour();
    const LONGLONG i = WholeDays(CutToDay(m_DateStart), CutToDay(date));
    if (m_ViewRects.GetSize() != nDays || nHour < GetFirstViewHour() || nHour > GetLastViewHour() || i < 0 ||
        i >= nDays)
        return CRect();
    CRect rect = m_ViewRects[INT_PTR(i)];
    // Multiplying before dividing keeps fractions of a step: 09:15 with a first hour of 8 and
    // 20-pixel steps of 30 minutes is 75 * 20 / 30 = 50 pixels into the day. The day rectangles
    // leave out the scroll position, so it is taken off here.
    rect.left += ((nHour - GetFirstViewHour()) * 60 + date.GetMinute()) * m_nTimeStepWidth / GetMinutesPerRow() -
                 m_ScrollHorz.nPos;
    rect.right = rect.left + m_nTimeStepWidth;
    return rect;
}

// Row rectangles are stored unscrolled, so the scroll position is added to the point instead. The
// ranges are half open, which gives a shared edge to the lower row. A point in no row, such as one
// below the last, gives the current resource.
UINT CZUVIPlannerViewSchedule::GetResourceFromPoint(const CPoint& pt) const
{
    if (m_arResources.IsEmpty())
        return CZUVIPlannerViewDay::GetResourceFromPoint(pt);
    const int y = pt.y + m_ScrollVert.nPos;
    for (INT_PTR i = 0; i < m_arResources.GetSize(); ++i)
    {
        const CArray<CRect, CRect&>& rects = m_arResources[i].m_arRects;
        if (!rects.IsEmpty() && rects[0].top <= y && y < rects[0].bottom)
            return m_arResources[i].m_nResourceID;
    }
    return m_pPlanner->GetCurrentResourceID();
}

// Takes in the resource column as well, so a drag held over the row headers is inside this
// rectangle too.
void CZUVIPlannerViewSchedule::GetDragScrollRect(CRect& rect) const
{
    rect = m_rectApps;
    rect.left = m_rectResourceHeader.left;
}

// --- dragged planner data ------------------------------------------------------------------------

DROPEFFECT CZUVIPlannerViewSchedule::GetDropEffect(DWORD dwKeyState, const CPoint& pt) const
{
    const int nArea = HitTestArea(pt);
    if (nArea == HITTEST_NOWHERE || nArea == HITTEST_HEADER)
        return DROPEFFECT_NONE;
    return GetDragEffect(dwKeyState, pt);
}

// The preview follows the date, area and row under the mouse. Over the resource column the
// dragged appointments keep their times and only change row.
DROPEFFECT CZUVIPlannerViewSchedule::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint pt)
{
    if (m_pPlanner == nullptr)
        return DROPEFFECT_NONE;
    DROPEFFECT effect = GetDropEffect(dwKeyState, pt);
    const BOOL bEffectChanged = effect != GetCurrentDropEffect();
    const BOOL bUnchangedBefore = IsCaptureUnchanged();
    m_nDragPreviewChanged = 0;
    BOOL bChanged = bEffectChanged;
    if (effect != DROPEFFECT_NONE)
    {
        const COleDateTime date = GetDateFromPoint(pt);
        const int nArea = HitTestArea(pt);
        const UINT nResource = GetResourceFromPoint(pt);
        // A zero date, as over the resource column, leaves the last timeline date in place.
        if (!IsZeroDate(date) && !(date == m_dtCaptureCurrent))
        {
            m_dtCaptureCurrent = date;
            bChanged = TRUE;
        }
        if (nArea != m_nCaptureAreaCurrent || nResource != m_nCaptureResourceCurrent)
        {
            m_nCaptureAreaCurrent = nArea;
            m_nCaptureResourceCurrent = nResource;
            bChanged = TRUE;
        }
    }
    // Same step, area, row and effect: the preview stands and nothing is rebuilt, as drag-over
    // calls come in quick succession.
    if (!bChanged)
    {
        m_nDragPreviewChanged = IsCaptureUnchanged() != bUnchangedBefore ? 1 : 0;
        return effect;
    }
    EmptyDragPreview();
    m_nDragPreviewChanged = 1;
    if (effect == DROPEFFECT_NONE)
        return DROPEFFECT_NONE;
    // Each rebuild resets the drag data from the data object before the appointments are moved and
    // given a row. If that fails, no drop is offered.
    if (!ResetDragData(pDataObject))
        return DROPEFFECT_NONE;
    if (m_nCaptureAreaCurrent != HITTEST_HEADER_RESOURCE)
    {
        MoveDragData();
        // On the timeline an all-day appointment held at a time of day becomes a timed one.
        if (!(m_dtCaptureCurrent == CutToDay(m_dtCaptureCurrent)))
            for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
            {
                CZUVIAppointment* pApp = m_arDragData[i];
                if (!pApp->IsAllDay())
                    continue;
                pApp->SetAllDay(FALSE);
                // An all-day finish counts its last day in. Without the added day, an appointment
                // that starts and finishes on one day would become a timed one of no length.
                pApp->SetInterval(pApp->GetStart(), pApp->GetFinish() + OneDay());
            }
    }
    for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
        m_arDragData[i]->SetResourceID(m_nCaptureResourceCurrent);
    FillDragPreview();
    // The effect is asked for again now that the dragged appointments have their new time and row;
    // a refusal at this stage takes the preview away.
    const DROPEFFECT dragEffect = GetDragEffect(dwKeyState, pt);
    if (dragEffect != effect)
    {
        effect = dragEffect;
        if (effect == DROPEFFECT_NONE)
            EmptyDragPreview();
    }
    return effect;
}

// A vertical scroll under a hovering drag brings another row under the mouse: the preview goes
// into that row, where the drop would put the appointments.
void CZUVIPlannerViewSchedule::FollowCursorWithPreview()
{
    // The dragged appointments get the new row before the base class runs, so its work on the
    // preview finds the right resource.
    const UINT nResource = GetResourceFromPoint(CursorPoint());
    if (nResource != m_nCaptureResourceCurrent)
    {
        m_nCaptureResourceCurrent = nResource;
        for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
            m_arDragData[i]->SetResourceID(nResource);
    }
    CZUVIPlannerViewDay::FollowCursorWithPreview();
}

// --- mouse ---------------------------------------------------------------------------------------

// The first click in the resource column only clears the appointment selection; the next makes
// the row under it current.
BOOL CZUVIPlannerViewSchedule::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (HitTest(pt) != HITTEST_HEADER_RESOURCE)
        return CZUVIPlannerViewDay::OnLButtonDown(nFlags, pt);
    const BOOL bDeselected = !GetSelectedAppointments().IsEmpty();
    if (bDeselected)
        ClearAppointmentSelection(FALSE);
    const UINT nResource = GetResourceFromPoint(pt);
    // A click on the row that is already current redraws nothing, unless it cleared a selection.
    if (nResource == m_pPlanner->GetCurrentResourceID() || bDeselected)
    {
        if (bDeselected)
            RedrawNow();
        return TRUE;
    }
    if (SetCurrentResourceID(nResource, FALSE, TRUE))
        RedrawNow();
    return TRUE;
}

// Follows a captured drag: with no hit stored it stretches the time selection from m_SelStart,
// otherwise it resizes the captured appointment. Both happen only when the date under the mouse
// has changed. The base class still gets the move, except over the resource column, where the move
// is swallowed and the drag keeps its last date.
BOOL CZUVIPlannerViewSchedule::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (!IsCaptured())
        return CZUVIPlannerViewDay::OnMouseMove(nFlags, pt);
    const int nArea = HitTestArea(pt);
    if (nArea == HITTEST_HEADER_RESOURCE)
        return TRUE;
    if (nArea == HITTEST_NOWHERE || nArea == HITTEST_HEADER || nArea == HITTEST_HEADER_ALLDAY)
        return CZUVIPlannerViewDay::OnMouseMove(nFlags, pt);
    const COleDateTime date = GetDateFromPoint(pt);
    m_nCaptureAreaCurrent = nArea;
    if (IsZeroDate(date) || date == m_dtCaptureCurrent)
        return CZUVIPlannerViewDay::OnMouseMove(nFlags, pt);
    m_dtCaptureCurrent = date;
    if (m_nCaptureHit == 0)
        SetSelection(m_SelStart, m_dtCaptureCurrent, TRUE);
    else if (m_pCaptureApp != nullptr)
        ResizeByTimeStep(pt);
    return CZUVIPlannerViewDay::OnMouseMove(nFlags, pt);
}

// A bar's ends move by whole time steps; a bar that is resized stops being an all-day one.
void CZUVIPlannerViewSchedule::ResizeByTimeStep(const CPoint& pt)
{
    COleDateTime start = m_pCaptureApp->GetStart();
    COleDateTime finish = m_pCaptureApp->GetFinish();
    if (m_pCaptureApp->IsAllDay())
        finish += OneDay();
    if (m_nCaptureHit == HITTEST_APPOINTMENT_LEFT)
    {
        if (!(m_dtCaptureCurrent == start))
            start = StepWithoutSeconds(m_dtCaptureCurrent);
        // The moved end stops at the other one: pulling the left end past the finish leaves a bar
        // of no length, not a reversed interval.
        if (finish < start)
            start = finish;
    }
    else if (m_nCaptureHit == HITTEST_APPOINTMENT_RIGHT)
    {
        // The finish is the date under the mouse plus the minimum span, cut to the whole minute.
        const COleDateTime last = m_dtCaptureCurrent + GetMinimumSpan();
        if (!(last == finish))
            finish = StepWithoutSeconds(last);
        if (finish < start)
            finish = start;
    }
    if (start == m_pCaptureApp->GetStart() && finish == m_pCaptureApp->GetFinish())
        return;
    m_bCaptureChanged = TRUE;
    const BOOL bWasMultiDay = m_pCaptureApp->IsMultiDay();
    m_pCaptureApp->SetAllDay(FALSE);
    m_pCaptureApp->SetInterval(start, finish);
    CZUVIAppointmentArray& apps = GetQueriedAppointments();
    CZUVIAppointment::SortAppointments(apps, apps.GetSize(), GetSortMode());
    // A bar that covers several days before or after the change needs a full layout. That can
    // shift what lies under the unmoved mouse, so the date is read again; otherwise the next move
    // would be compared with an outdated one.
    if (bWasMultiDay || bWasMultiDay != m_pCaptureApp->IsMultiDay())
    {
        m_pPlanner->AdjustLayout(FALSE);
        const COleDateTime again = GetDateFromPoint(pt);
        if (!IsZeroDate(again))
            m_dtCaptureCurrent = again;
    }
    else
        AdjustAppointments();
    RedrawPlanner();
}

// --- keyboard ------------------------------------------------------------------------------------

BOOL CZUVIPlannerViewSchedule::OnKeyDown(UINT nChar, UINT, UINT)
{
    // While an appointment is captured no key reaches the selection; it cancels the capture
    // instead.
    if (m_pCaptureApp != nullptr)
    {
        GetPlannerWnd()->SendMessage(WM_CANCELMODE);
        return TRUE;
    }
    switch (nChar)
    {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
        return MoveTimeByKey(nChar, ::GetKeyState(VK_SHIFT) < 0);
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        return MoveResourceByKey(nChar);
    default:
        return FALSE;
    }
}

// Moves the end of the selection and scrolls it into view. With Shift the start stays and the
// range grows or shrinks; without it both ends fall on one step. m_Date follows the end's day, so
// a later Home or End works within that day.
BOOL CZUVIPlannerViewSchedule::MoveTimeByKey(UINT nChar, BOOL bShift)
{
    const int m = GetMinutesPerRow();
    const int H0 = GetFirstViewHour(), H1 = GetLastViewHour();
    // An end at the last second of a step stands for the start of that step.
    auto stepStart = [m](COleDateTime date)
    {
        // With 30-minute steps, 09:29:59 loses its seconds and then 29 minutes, which gives 09:00.
        // Otherwise the arrow keys would leave the grid of steps.
        if (IsValidDate(date) && date.GetSecond() == 59)
            date = StepWithoutSeconds(date) - COleDateTimeSpan(0, 0, m - 1, 0);
        return date;
    };
    COleDateTime start = stepStart(m_SelStart);
    COleDateTime end = stepStart(m_SelEnd);
    const COleDateTime day = CutToDay(m_Date);
    if (nChar == VK_HOME)
        end = day + COleDateTimeSpan(0, GetFirstSelectionHour(), m * (GetFirstSelectionMinute() / m), 0);
    else if (nChar == VK_END)
    {
        int e = GetLastSelectionHour();
        int d = m * (GetLastSelectionMinute() / m);
        // End goes to the step that closes the selection hours, so one step is taken off. With
        // 30-minute steps, 17:30 gives 17:00, while 17:00 has no minutes to take from, borrows an
        // hour as 16 and 60, and gives 16:30.
        if (d < m)
        {
            e = e > 0 ? e - 1 : e;
            d = 60;
        }
        end = day + COleDateTimeSpan(0, e, d - m, 0);
    }
    else
    {
        const COleDateTimeSpan step(0, 0, m, 0);
        const COleDateTime endDay = CutToDay(end);
        if (nChar == VK_LEFT)
        {
            end -= step;
            // Hidden hours are skipped: a step before the first visible hour lands on the last
            // step of the day before, and a step past the last one lands on the first visible hour
            // of the next day.
            if (end < endDay + COleDateTimeSpan(0, H0, 0, 0))
                end = endDay - OneDay() + COleDateTimeSpan(0, H1, 60 - m, 0);
        }
        else
        {
            end += step;
            if (end > endDay + COleDateTimeSpan(0, H1, 60 - m, 0))
                end = endDay + OneDay() + COleDateTimeSpan(0, H0, 0, 0);
        }
        // At either edge of the view the key stops, because the jump to a day outside is pulled
        // back to the first or last visible step.
        const COleDateTime lowest = CutToDay(m_DateStart) + COleDateTimeSpan(0, H0, 0, 0);
        const COleDateTime highest = CutToDay(m_DateEnd) + COleDateTimeSpan(0, H1, 60 - m, 0);
        end = end < lowest ? lowest : (end > highest ? highest : end);
    }
    if (!bShift)
        start = end;
    if (!IsSameDay(end, m_Date))
        m_Date = CutToDay(end);
    int x = -1;
    BOOL bScroll = FALSE;
    if (m_ScrollHorz.nMax != 0)
    {
        // x is an edge of the step in unscrolled pixels, the right edge when moving forward and
        // the left one otherwise. With hours 8 to 17 and 20-pixel steps of 30 minutes, 09:30 on
        // the second day is ((10 + 1) * 60 + 30) / 30 = step 23, so 460, or 480 when moving
        // forward.
        const int k = nChar == VK_END || nChar == VK_RIGHT ? 1 : 0;
        const int nDay = int(WholeDays(CutToDay(m_DateStart), CutToDay(end)));
        x = (k + ((nDay * (H1 - H0 + 1) + end.GetHour() - H0) * 60 + end.GetMinute()) / m) * m_nTimeStepWidth;
        bScroll = x < m_ScrollHorz.nPos || x > m_ScrollHorz.nPos + m_ScrollHorz.nPage;
    }
    SetSelection(start, end, !bScroll);
    // The step comes to the right side when moving forward and to the left side when moving back.
    // As no scroll bar is passed, OnScrollCode clamps this position but does not round it.
    if (bScroll)
        OnHScroll(SB_THUMBPOSITION, UINT(nChar == VK_END || nChar == VK_RIGHT ? x - m_ScrollHorz.nPage : x), nullptr);
    return TRUE;
}

// Up and down walk the resource rows and keep the time selection, which belongs to the new
// current row; with one row or none they scroll the lanes.
BOOL CZUVIPlannerViewSchedule::MoveResourceByKey(UINT nChar)
{
    const BOOL bUp = nChar == VK_UP || nChar == VK_PRIOR;
    if (m_arResources.GetSize() <= 1)
    {
        OnVScroll(bUp ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
        return TRUE;
    }
    const int h = FindResourceIndex(GetCurrentResourceID());
    // At the first or last row the clamp gives the same index back, and the key is used up without
    // effect.
    const int t = std::clamp(bUp ? h - 1 : h + 1, 0, int(m_arResources.GetSize()) - 1);
    if (t == h)
        return TRUE;
    int y = 0;
    BOOL bScroll = FALSE;
    const CArray<CRect, CRect&>& rects = m_arResources[t].m_arRects;
    if (m_ScrollVert.nMax != 0 && !rects.IsEmpty())
    {
        // Moving up, the row's top edge has to be in view; moving down, its bottom edge. For a row
        // from 300 to 360 and a cell area that starts at 50, moving down gives 310, and with a
        // page of 200 the view scrolls to 110.
        y = (bUp ? 0 : rects[0].Height()) + rects[0].top - m_rectApps.top;
        bScroll = y < m_ScrollVert.nPos || y > m_ScrollVert.nPos + m_ScrollVert.nPage;
    }
    SetCurrentResourceID(m_arResources[t].m_nResourceID, !bScroll, TRUE);
    if (bScroll)
        OnVScroll(SB_THUMBPOSITION, UINT(bUp ? y : y - m_ScrollVert.nPage), nullptr);
    return TRUE;
}

// --- scrolling -----------------------------------------------------------------------------------

BOOL CZUVIPlannerViewSchedule::OnScrollCode(XScroll& state, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar, int nLine,
                                            BOOL bVert)
{
    // SB_ENDSCROLL comes after SB_BOTTOM and moves nothing.
    if (nSBCode > SB_BOTTOM)
        return FALSE;
    int nNew = state.nPos;
    // The thumb position is rounded with this value below, so it must not be 0.
    nLine = std::max(nLine, 1);
    switch (nSBCode)
    {
    case SB_LINEUP:
        nNew -= nLine;
        break;
    case SB_LINEDOWN:
        nNew += nLine;
        break;
    case SB_PAGEUP:
        nNew -= state.nPage;
        break;
    case SB_PAGEDOWN:
        nNew += state.nPage;
        break;
    case SB_TOP:
        nNew = 0;
        break;
    case SB_BOTTOM:
        nNew = state.nMax;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    {
        // A scroll message carries only 16 bits of position, so for a real bar the full tracking
        // position is read from the control. Calls without a bar, like those of the keyboard
        // methods, use nPos as it is.
        nNew = int(nPos);
        if (pScrollBar != nullptr && pScrollBar->GetSafeHwnd() != nullptr)
        {
            SCROLLINFO si = {sizeof(SCROLLINFO), SIF_TRACKPOS};
            if (pScrollBar->GetScrollInfo(&si, SIF_TRACKPOS))
                nNew = si.nTrackPos;
            // The thumb snaps to whole lines except at the very end. With nMax 999, a page of 300
            // and a line of 30 the end is 700; rounding it to 690 would leave the last 10 pixels
            // out of reach.
            if (nNew != state.nMax - state.nPage + 1)
                nNew -= nNew % nLine;
        }
        break;
    }
    default:
        return FALSE;
    }
    // The last position still shows a full page. When the page is larger than the range, the upper
    // limit drops to 0 or below and the result is 0.
    nNew = std::max(0, std::min(nNew, state.nMax - state.nPage + 1));
    if (state.nPage == state.nMax && nNew > 0)
        nNew = 1;
    return nNew != state.nPos && ScrollToPosition(state, nNew, bVert);
}

// Stores the position, then passes it to the base class as a thumb message. The calls name
// CZUVIPlannerView because a virtual call would return to the overrides below, find the position
// already stored and do nothing.
BOOL CZUVIPlannerViewSchedule::ScrollToPosition(XScroll& state, int nPos, BOOL bVert)
{
    state.nPos = nPos;
    return bVert ? CZUVIPlannerView::OnVScroll(SB_THUMBPOSITION, UINT(nPos), nullptr)
                 : CZUVIPlannerView::OnHScroll(SB_THUMBPOSITION, UINT(nPos), nullptr);
}

BOOL CZUVIPlannerViewSchedule::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && pScrollBar == m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT))
        return FALSE;
    return OnScrollCode(m_ScrollVert, nSBCode, nPos, pScrollBar, m_nRowHeight, TRUE);
}

BOOL CZUVIPlannerViewSchedule::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    return OnScrollCode(m_ScrollHorz, nSBCode, nPos, pScrollBar, m_nTimeStepWidth, FALSE);
}

// Bars are brought into view horizontally only; the rows do not scroll for them.
BOOL CZUVIPlannerViewSchedule::EnsureVisible(CZUVIAppointment* pApp, BOOL bPartialOK)
{
    if (pApp == nullptr)
        return FALSE;
    CRect rect = pApp->GetDrawRect(ZeroDate());
    BOOL bVisible = pApp->IsVisibleDraw(ZeroDate());
    const CZUVIAppointmentDSExMap& parts = pApp->GetDrawParts();
    if (parts.GetCount() > 0)
    {
        // One visible part is enough when a partial view will do; otherwise the first part stands
        // for the whole bar.
        if (bPartialOK)
            for (int i = 0; i < parts.GetCount(); ++i)
                if (parts.GetAt(i)->IsVisible())
                    return TRUE;
        rect = parts.GetAt(0)->GetRect();
        bVisible = parts.GetAt(0)->IsVisible();
    }
    if (rect.IsRectEmpty())
        return FALSE;
    rect.OffsetRect(0, 1);
    CRect inside;
    inside.IntersectRect(rect, m_rectApps);
    if ((bVisible && bPartialOK) || inside == rect)
        return TRUE;
    // Some horizontal overlap with the cells is enough, even when bPartialOK is FALSE, so only
    // bars wholly off to one side cause a scroll.
    if (rect.right > m_rectApps.left && rect.left < m_rectApps.right)
        return TRUE;
    // Changes from view to scroll coordinates. A bar off to the right that fits is aligned by its
    // right edge, others by their left. With cells from 100 to 600, a page of 500 and a position
    // of 200, a bar at 700 to 760 becomes 800 to 860, and the view scrolls to 360.
    rect.OffsetRect(m_ScrollHorz.nPos - m_rectApps.left, 0);
    const int nPos = rect.left >= m_ScrollHorz.nPos && rect.Width() <= m_rectApps.Width()
                         ? rect.right - m_ScrollHorz.nPage
                         : rect.left;
    OnHScroll(SB_THUMBPOSITION, UINT(std::max(nPos, 0)), nullptr);
    return TRUE;
}
