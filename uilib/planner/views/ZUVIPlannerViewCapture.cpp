// The base view while the control holds the mouse: a selection drag from the anchor to the cell
// under the mouse, or the resize of an appointment by one of its edges, which the control may
// refuse (the appointment then gets its times back). Also which appointments count as visible and
// where the icons for more appointments go.

#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <algorithm>

namespace
{
HCURSOR SizeAllCursor()
{
    // The static is loaded on the first call and reused afterwards. A system cursor loaded with a
    // null instance is shared, so nothing has to destroy it.
    static const HCURSOR hCursor = ::LoadCursor(nullptr, IDC_SIZEALL);
    return hCursor;
}

// Rebuilds the value from its parts with second 0, so 10:15:40 becomes 10:15:00 and a dragged edge
// lands on a whole minute.
COleDateTime WithoutSeconds(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), 0);
}

// A missing property reads as the zero date, so callers need no null check of their own.
COleDateTime DateProperty(const CZUVIAppointmentPropertyList& props, DWORD dwID)
{
    const CZUVIAppointmentProperty* pProp = props.GetValue(dwID);
    return pProp == nullptr ? planner_dates::ZeroDate() : pProp->AsDate();
}
}  // namespace

BOOL CZUVIPlannerView::CanStartResize(int nHit) const
{
    // The range test depends on the numeric order of the hit codes: whatever lies from TOP to
    // RIGHT counts as a resizable edge.
    return !IsReadOnly() && nHit >= HITTEST_APPOINTMENT_TOP && nHit <= HITTEST_APPOINTMENT_RIGHT;
}

BOOL CZUVIPlannerView::CanStartDragDrop() const
{
    if (!HasWindow())
        return FALSE;
    int nHit = m_nCaptureHit;
    // While an appointment is captured, the hit saved by StartCapture decides, since the mouse may
    // have left it by now. Otherwise the position of the current message is tested.
    if (m_pCaptureApp == nullptr)
        nHit = HitTestAppointment(MessagePoint());
    return nHit >= HITTEST_APPOINTMENT && !CanStartResize(nHit);
}

void CZUVIPlannerView::StartCapture()
{
    if (!HasWindow())
        return;
    const CPoint point = MessagePoint();
    // Start and current begin equal, here and for the area and resource below, so
    // IsCaptureUnchanged holds until the mouse reaches something else.
    m_dtCaptureStart = m_dtCaptureCurrent = GetDateFromPoint(point);
    m_nDragPreviewChanged = 0;
    m_pCaptureApp = nullptr;
    m_bCaptureChanged = FALSE;
    const int nHit = HitTest(point);
    if (CanStartResize(nHit))
    {
        // The hit is stored for a resize alone. A value of 0, left by StopCapture, is what later
        // tells OnMouseMove to extend the selection.
        m_nCaptureHit = nHit;
        m_pCaptureApp = GetAppointmentFromPoint(point);
        if (m_pCaptureApp != nullptr)
        {
            // The times and the all-day flag are saved before the first change. CommitResize
            // compares against them and RestoreAppointment writes them back.
            m_CaptureProperties.RemoveAll();
            m_CaptureProperties.Add(ZUVI_APPOINTMENT_PROPERTY_START,
                                    new CZUVIAppointmentProperty(m_pCaptureApp->GetStart()));
            m_CaptureProperties.Add(ZUVI_APPOINTMENT_PROPERTY_FINISH,
                                    new CZUVIAppointmentProperty(m_pCaptureApp->GetFinish()));
            m_CaptureProperties.Add(ZUVI_APPOINTMENT_PROPERTY_ALLDAY,
                                    CZUVIAppointmentProperty::MakeBool(m_pCaptureApp->IsAllDay()));
            // Kept apart because SetInterval changes the appointment's own start during the drag,
            // while UpdateAppointment is later given the start it had before.
            m_dtCaptureAppStart = m_pCaptureApp->GetStart();
        }
    }
    m_nCaptureAreaStart = m_nCaptureAreaCurrent = HitTestArea(point);
    m_nCaptureResourceStart = m_nCaptureResourceCurrent = GetResourceFromPoint(point);
}

BOOL CZUVIPlannerView::OnMouseMove(UINT, CPoint point)
{
    if (!IsCaptured())
        return TRUE;
    const int nArea = HitTestArea(point);
    // Over the header or outside the areas the last valid cell stays current, so the drag simply
    // pauses there.
    if (nArea == HITTEST_NOWHERE || nArea == HITTEST_HEADER)
        return TRUE;
    const COleDateTime date = GetDateFromPoint(point);
    // Stored before the date test below, so a change of area is recorded even when the date stays
    // the same.
    m_nCaptureAreaCurrent = nArea;
    // Moves within one cell end here, which spares a new selection or layout for each pixel of
    // movement.
    if (planner_dates::IsZeroDate(date) || date == m_dtCaptureCurrent)
        return TRUE;
    m_dtCaptureCurrent = date;
    if (!IsDragDrop() && m_nCaptureHit == 0)
    {
        SetSelection(m_SelStart, m_dtCaptureCurrent, TRUE);
        return TRUE;
    }
    if (m_pCaptureApp != nullptr)
        ResizeCapturedAppointment(point);
    return TRUE;
}

// Turns the cell under the mouse into a new start or finish, applies it to the live appointment
// and lays the view out again. The control is not asked until CommitResize.
void CZUVIPlannerView::ResizeCapturedAppointment(const CPoint& point)
{
    COleDateTime date = m_dtCaptureCurrent;
    // The left and right edges move by whole days, so the time of the cell is dropped.
    if (m_nCaptureHit == HITTEST_APPOINTMENT_LEFT || m_nCaptureHit == HITTEST_APPOINTMENT_RIGHT)
        date = planner_dates::CutToDay(date);
    COleDateTime start = m_pCaptureApp->GetStart();
    COleDateTime finish = m_pCaptureApp->GetFinish();
    if (m_nCaptureHit == HITTEST_APPOINTMENT_TOP || m_nCaptureHit == HITTEST_APPOINTMENT_LEFT)
    {
        if (!(start == date))
            start = WithoutSeconds(date);
        // The start may not pass the finish: dragged too far, it stops there and leaves an
        // appointment of no length. The other branch limits the finish in the same way.
        if (finish < start)
            start = finish;
    }
    else
    {
        COleDateTime last = date;
        // The cell's date is where the cell begins, but the finish must take the cell in. Dragging
        // the right edge of a timed appointment to the 5th ends it on the 6th at 0:00. With a
        // minimum span of 30 minutes, the bottom edge over the 10:00 cell gives 10:30.
        if (m_nCaptureHit == HITTEST_APPOINTMENT_RIGHT && !m_pCaptureApp->IsAllDay())
            last += COleDateTimeSpan(1, 0, 0, 0);
        else if (m_nCaptureHit == HITTEST_APPOINTMENT_BOTTOM)
            last += GetMinimumSpan();
        if (!(finish == last))
            finish = WithoutSeconds(last);
        if (finish < start)
            finish = start;
    }
    // Nothing to do when rounding or the limits give the same times. m_bCaptureChanged then stays
    // as it was, so a drag without effect is not committed.
    if (start == m_pCaptureApp->GetStart() && finish == m_pCaptureApp->GetFinish())
        return;
    m_bCaptureChanged = TRUE;
    // Read before SetInterval, because the choice of layout below needs the state both before and
    // after the change.
    const BOOL bWasMultiDay = m_pCaptureApp->IsMultiDay();
    m_pCaptureApp->SetInterval(start, finish);
    CZUVIAppointmentArray& apps = GetQueriedAppointments();
    // The new times can change the appointment's place in the sort order, so the array is sorted
    // again before it is laid out.
    CZUVIAppointment::SortAppointments(apps, apps.GetSize(), GetSortMode());
    if (!bWasMultiDay && !m_pCaptureApp->IsMultiDay())
        AdjustAppointments();
    else
    {
        // An appointment that is or was multi-day takes the full layout rather than new placement
        // alone. That may move the cells under a resting mouse, so the date is read again; a zero
        // date keeps the previous one.
        m_pPlanner->AdjustLayout(FALSE);
        const COleDateTime again = GetDateFromPoint(point);
        if (!planner_dates::IsZeroDate(again))
            m_dtCaptureCurrent = again;
    }
    RedrawPlanner();
}

void CZUVIPlannerView::StopCapture()
{
    m_dtCaptureStart = m_dtCaptureCurrent = planner_dates::ZeroDate();
    m_nDragPreviewChanged = 0;
    m_nCaptureAreaStart = m_nCaptureAreaCurrent = 0;
    m_nCaptureResourceStart = m_nCaptureResourceCurrent = 0;
    // The commit comes before the fields below are cleared: it reads m_pCaptureApp and
    // m_dtCaptureAppStart, and RestoreAppointment does nothing once m_bCaptureChanged is FALSE.
    if (m_pCaptureApp != nullptr && m_bCaptureChanged)
        CommitResize();
    m_dtCaptureAppStart = planner_dates::ZeroDate();
    m_pCaptureApp = nullptr;
    m_nCaptureHit = 0;
    m_bCaptureChanged = FALSE;
}

void CZUVIPlannerView::CommitResize()
{
    const COleDateTime start = DateProperty(m_CaptureProperties, ZUVI_APPOINTMENT_PROPERTY_START);
    const COleDateTime finish = DateProperty(m_CaptureProperties, ZUVI_APPOINTMENT_PROPERTY_FINISH);
    const CZUVIAppointmentProperty* pAllDay = m_CaptureProperties.GetValue(ZUVI_APPOINTMENT_PROPERTY_ALLDAY);
    const BOOL bAllDay = pAllDay != nullptr && pAllDay->AsInt() != 0;
    // An edge dragged away and back again leaves the saved times in place, and then the control is
    // not asked to update.
    if (!(start == m_pCaptureApp->GetStart()) || !(finish == m_pCaptureApp->GetFinish()) ||
        bAllDay != m_pCaptureApp->IsAllDay())
    {
        const BOOL bWasException = m_pCaptureApp->IsRecurrenceException();
        // A clone changed by hand becomes an exception to its series before the update. If the
        // control refuses, the earlier flag returns together with the times.
        if (m_pCaptureApp->IsRecurrenceClone())
            m_pCaptureApp->SetRecurrenceException(TRUE);
        if (!m_pPlanner->UpdateAppointment(m_pCaptureApp, m_dtCaptureAppStart, FALSE, FALSE))
        {
            m_pCaptureApp->SetRecurrenceException(bWasException);
            RestoreAppointment();
        }
    }
    // Emptied after the refusal is handled, because RestoreAppointment reads these properties.
    m_CaptureProperties.RemoveAll();
    COleDateTime selStart = m_pCaptureApp->GetStart();
    COleDateTime selEnd = m_pCaptureApp->GetFinish();
    // The selection's end is its last second: 10:00 to 11:00 selects up to 10:59:59. An
    // appointment of no length first gets the minimum span, or the end would fall before the
    // start.
    if (selStart == selEnd)
        selEnd += GetMinimumSpan();
    selEnd -= COleDateTimeSpan(0, 0, 0, 1);
    SetSelection(selStart, selEnd, FALSE);
    AdjustAppointments();
    RedrawPlanner();
    m_pPlanner->UpdateCalendarsState(nullptr);
}

void CZUVIPlannerView::RestoreAppointment()
{
    if (m_pCaptureApp == nullptr || !m_bCaptureChanged)
        return;
    const CZUVIAppointmentProperty* pAllDay = m_CaptureProperties.GetValue(ZUVI_APPOINTMENT_PROPERTY_ALLDAY);
    m_pCaptureApp->SetInterval(DateProperty(m_CaptureProperties, ZUVI_APPOINTMENT_PROPERTY_START),
                               DateProperty(m_CaptureProperties, ZUVI_APPOINTMENT_PROPERTY_FINISH));
    m_pCaptureApp->SetAllDay(pAllDay != nullptr && pAllDay->AsInt() != 0);
}

// Tells a plain click from a drag by comparing date, area and resource. It also holds after
// StopCapture, which resets each pair to equal values.
BOOL CZUVIPlannerView::IsCaptureUnchanged() const
{
    return m_dtCaptureCurrent == m_dtCaptureStart && m_nCaptureAreaCurrent == m_nCaptureAreaStart &&
           m_nCaptureResourceCurrent == m_nCaptureResourceStart;
}

BOOL CZUVIPlannerView::OnSetCursor(CWnd*, UINT, UINT)
{
    if (IsReadOnly() || !HasWindow())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(point);
    const int nHit = HitTest(point);
    HCURSOR hCursor = nullptr;
    if (nHit == HITTEST_APPOINTMENT_MOVE)
        hCursor = SizeAllCursor();
    else if ((nHit == HITTEST_APPOINTMENT_TOP || nHit == HITTEST_APPOINTMENT_BOTTOM) && CanStartResize(nHit))
        hCursor = m_hCursorSizeNS;
    else if ((nHit == HITTEST_APPOINTMENT_LEFT || nHit == HITTEST_APPOINTMENT_RIGHT) && CanStartResize(nHit))
        hCursor = m_hCursorSizeWE;
    if (hCursor == nullptr)
        return FALSE;
    ::SetCursor(hCursor);
    return TRUE;
}

void CZUVIPlannerView::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFull)
{
    if (m_pPlanner == nullptr)
        return;
    // The zero date stands for all dates: the date filter is then skipped and each appointment in
    // the lists is tested.
    const BOOL bAllDates = planner_dates::IsZeroDate(date);
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
        {
            CZUVIAppointment* pApp = (*lists[l])[i];
            if (pApp == nullptr || (!bAllDates && !IsAppointmentInDate(pApp, date)))
                continue;
            const CRect rectApp = pApp->GetDrawRect(date);
            CRect inside;
            inside.IntersectRect(rectApp, rect);
            // With bFull the whole height must be inside and end above the lower edge: in a rect
            // ending at 200, a box from 150 to 199 counts and one from 150 to 200 does not.
            // Otherwise two pixels in view are enough.
            const BOOL bVisible =
                bFull ? inside.Height() == rectApp.Height() && inside.bottom < rect.bottom : inside.Height() >= 2;
            pApp->SetVisibleDraw(bVisible, date);
        }
}

int CZUVIPlannerView::AdjustUpDownIcons(BOOL bFull)
{
    ClearUpDownRects();
    if (m_pPlanner == nullptr || m_pPlanner->GetImageSize() == CSize(0, 0))
        return 0;
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    if (apps.IsEmpty() && m_arDragApps.IsEmpty())
        return 0;
    // The control's appointments, then the preview; those a move carried off do not count.
    const CZUVIAppointmentArray* lists[2] = {&apps, &m_arDragApps};
    const BOOL bSkipMoved = IsDragPreviewShown();
    // The rects may not match the range yet, so the loop stops at the shorter of the two.
    const int nDays = std::min(GetViewDuration(), static_cast<int>(m_ViewRects.GetSize()));
    for (int i = 0; i < nDays; ++i)
    {
        const COleDateTime date = m_DateStart + COleDateTimeSpan(i, 0, 0, 0);
        const CRect& rect = m_ViewRects[i];
        // Bit 1 asks for the upper icon and bit 2 for the lower one. At 3 the day needs both and
        // its search ends.
        int nBits = 0;
        for (int l = 0; l < 2; ++l)
            for (INT_PTR j = 0; j < lists[l]->GetSize() && nBits != 3; ++j)
            {
                const CZUVIAppointment* pApp = (*lists[l])[j];
                if (pApp == nullptr || !IsAppointmentInDate(pApp, date) || pApp->IsVisibleDraw(date) ||
                    (l == 0 && bSkipMoved && IsHiddenByMove(pApp)))
                    continue;
                // With bFull a hidden appointment asks for the lower icon wherever its box lies.
                if (bFull)
                    nBits |= 2;
                else if (!rect.IsRectNull())
                {
                    const CRect rectApp = pApp->GetDrawRect(date);
                    if (rectApp.bottom <= rect.top)
                        nBits |= 1;
                    else if (rectApp.top >= rect.bottom - 1)
                        nBits |= 2;
                }
            }
        if (nBits != 0)
            AddUpDownIcon(nBits, rect);
    }
    return nDays;
}
