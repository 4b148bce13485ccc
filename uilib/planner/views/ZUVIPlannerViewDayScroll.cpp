// The day view's range of days, its activation, the scrolling of its time rows and all-day band
// (bar, wheel, pan, and making a time or an appointment visible), and the one-minute timer that
// keeps the current-time mark up to date.

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Moves the range and keeps its number of days. Three days, from 00:00:00 on the first to 23:59:59
// on the third, count as 2 whole days plus 23:59:59. KeepInCalendar gets the length as well, since
// the end has to fit too.
void CZUVIPlannerViewDay::SetDate(const COleDateTime& date)
{
    const LONGLONG nDays = planner_dates::WholeDays(m_DateStart, m_DateEnd);
    const COleDateTimeSpan length(LONG(nDays), 23, 59, 59);
    m_DateStart = KeepInCalendar(planner_dates::CutToDay(date), length);
    m_DateEnd = m_DateStart + length;
    CZUVIPlannerView::SetDate(m_DateStart);
}

// Both ends are stored first because SetDate reads the length from them. It then cuts the start to
// midnight and puts the end at 23:59:59.
void CZUVIPlannerViewDay::SetDateInterval(const COleDateTime& start, const COleDateTime& end)
{
    m_DateStart = start;
    m_DateEnd = end;
    SetDate(start);
}

// The argument is ignored: the answer depends on m_Date, which the caller must have set, and on
// the current range. The start moves by one day at most, so a range from the 1st to the 3rd with
// m_Date on the 4th starts on the 2nd.
COleDateTime CZUVIPlannerViewDay::CalculateDateStart(const COleDateTime&) const
{
    if (m_Date >= m_DateStart && m_Date <= m_DateEnd)
        return m_DateStart;
    if (m_Date > m_DateEnd)
        return m_DateStart + planner_dates::OneDay();
    return planner_dates::CutToDay(m_DateStart - planner_dates::OneDay());
}

COleDateTime CZUVIPlannerViewDay::GetNextDate() const
{
    return m_DateStart + planner_dates::OneDay();
}

COleDateTime CZUVIPlannerViewDay::GetPrevDate() const
{
    return m_DateStart - planner_dates::OneDay();
}

// The shortest span is one row, split into hours and minutes: 90 minutes become 1 hour 30.
COleDateTimeSpan CZUVIPlannerViewDay::GetMinimumSpan() const
{
    const int m = GetMinutesPerRow();
    return COleDateTimeSpan(0, m / 60, m % 60, 0);
}

// Starts with a single day, taken from the previous view if there is one, and selects the first
// row of the selection hours. With 30-minute rows and a start of 08:00 that is 08:00:00 to
// 08:29:59.
void CZUVIPlannerViewDay::OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView)
{
    if (pOldView != nullptr)
        m_Date = pOldView->GetDate();
    m_pPlanner = pPlanner;
    m_DateStart = planner_dates::CutToDay(m_Date);
    m_DateEnd = m_DateStart + planner_dates::DayLessSecond();
    const int m = GetMinutesPerRow();
    const COleDateTime start = AtTime(m_DateStart, GetFirstSelectionHour(), GetFirstSelectionMinute() / m * m);
    CZUVIPlannerView::OnActivate(pPlanner, nullptr);
    // Comes after the base activation because SetSelection does nothing while m_bActive is not
    // set.
    SetSelection(start, start + COleDateTimeSpan(0, 0, m - 1, 59), TRUE);
}

// StopTimer does nothing without a window, so it runs before the base class deactivates the view.
void CZUVIPlannerViewDay::OnDeactivate(CZUVIPlannerManagerCtrl* pPlanner)
{
    StopTimer(FALSE);
    CZUVIPlannerView::OnDeactivate(pPlanner);
}

// Tests the range as one stretch, from the first visible hour of its first day to the last visible
// hour of its last. In a range of several days the hidden hours in between count as visible, and
// the scroll position plays no part.
BOOL CZUVIPlannerViewDay::IsCurrentTimeVisible() const
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime first = AtTime(m_DateStart, GetFirstViewHour(), 0);
    const COleDateTime last = AtTime(m_DateEnd, GetLastViewHour(), 59, 59);
    return now >= first && now <= last;
}

// --- the current-time timer ---

void CZUVIPlannerViewDay::StartTimer(BOOL bRedraw)
{
    if (!HasWindow())
        return;
    // A nonzero m_nTimerID means that the timer runs, so a second call does not set it again.
    if (m_nTimerID == 0)
    {
        m_dtCurrentTime = COleDateTime::GetCurrentTime();
        m_nTimerID = m_pPlanner->SetTimer(kCurrentTimeTimerId, kCurrentTimePeriod, nullptr);
    }
    // Draws the mark at once instead of a period later. OnTimer also stops the timer again if the
    // current time is outside the range.
    if (bRedraw)
        OnTimer(kCurrentTimeTimerId);
}

void CZUVIPlannerViewDay::StopTimer(BOOL bRedraw)
{
    // With bRedraw set, the call goes on even when no timer runs, so the mark can be refreshed
    // without one.
    if ((!bRedraw && m_nTimerID == 0) || !HasWindow())
        return;
    if (m_nTimerID != 0)
    {
        m_pPlanner->KillTimer(kCurrentTimeTimerId);
        // Cleared before OnTimer is called below. OnTimer may call StopTimer(FALSE), which then
        // returns at its first test.
        m_nTimerID = 0;
    }
    if (bRedraw)
        OnTimer(kCurrentTimeTimerId);
}

BOOL CZUVIPlannerViewDay::OnTimer(UINT_PTR nIDEvent)
{
    if (!HasWindow())
        return FALSE;
    if (nIDEvent != kCurrentTimeTimerId)
        return CZUVIPlannerView::OnTimer(nIDEvent);
    // When the current time has left the range, the timer stops but the drawing below still runs
    // once, with bVisible FALSE for the time bar.
    const BOOL bVisible = IsCurrentTimeVisible();
    if (!bVisible)
        StopTimer(FALSE);
    m_dtCurrentTime = COleDateTime::GetCurrentTime();
    CClientDC dc(m_pPlanner);
    // A full-width line crosses the day columns, so the whole planner is drawn. Otherwise the time
    // bar alone is enough. Both go straight to the client area without waiting for a paint
    // message.
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_TIME_LINE_FULL_WIDTH) != 0)
        m_pPlanner->OnDraw(&dc);
    else
    {
        const int nOldMode = dc.SetBkMode(TRANSPARENT);
        OnDrawTimeBar(&dc, m_rectTimeBar, bVisible);
        dc.SetBkMode(nOldMode);
    }
    return TRUE;
}

// --- scrolling ---

int CZUVIPlannerViewDay::ClampScroll(const XScroll& state, int nPos) const
{
    // nMax is the index of the last row, hence the + 1: with nMax 47 and a page of 20 the highest
    // position is 28, showing rows 28 to 47. If everything fits on one page, the result is 0.
    return std::min(std::max(nPos, 0), std::max(state.nMax - state.nPage + 1, 0));
}

// Returns FALSE when the clamped position is the current one, which callers can read as nothing
// moved. Time rows first try the quick way through ScrollRows; the band, and rows that cannot use
// it, go through the base class.
BOOL CZUVIPlannerViewDay::ScrollTo(XScroll& state, int nPos, CScrollBar* pScrollBar)
{
    nPos = ClampScroll(state, nPos);
    if (nPos == state.nPos)
        return FALSE;
    // Old minus new, because the content moves against the position: from 10 to 12 gives -2 rows,
    // a shift upwards.
    const int nRows = state.nPos - nPos;
    // Stored before ScrollRows, which sets the scroll bar from it.
    state.nPos = nPos;
    if (&state == &m_ScrollVert && ScrollRows(nRows * m_nRowHeight))
        return TRUE;
    return CZUVIPlannerView::OnVScroll(0, 0, pScrollBar);
}

// Moves the pixels already on the screen by dy and repaints only what differs. The tests come
// before any change, so on FALSE the caller can still run the full layout. A shift of the area's
// height or more leaves no pixels to reuse, and an update that is still pending means that the
// screen does not yet show the current state.
BOOL CZUVIPlannerViewDay::ScrollRows(int dy)
{
    // Anything that a layout would redo beyond moving the pieces takes the whole pass.
    if (!HasWindow() || !m_bActive || !m_pPlanner->IsWindowVisible() || !m_arDragApps.IsEmpty() || IsCaptured() ||
        m_pPlanner->GetDlgItem(CZUVIPlannerManagerCtrl::kInPlaceEditId) != nullptr ||
        std::abs(dy) >= m_rectApps.Height() || m_pPlanner->GetUpdateRect(nullptr))
        return FALSE;
    // the bar repaints with the next paint, once for a burst of steps
    if (CScrollBar* pVert = m_pPlanner->GetScrollBarCtrl(SB_VERT))
    {
        pVert->SetScrollPos(m_ScrollVert.nPos, FALSE);
        pVert->Invalidate(FALSE);
    }
    // the icons stay where they are while the pixels under them move
    CArray<CRect, CRect&> repaint;
    repaint.Append(m_UpRects);
    repaint.Append(m_DownRects);
    // The scroll carries a copy of each icon along. With dy at -20, an icon at y 100 leaves its
    // image at 80, and that place has to be repainted as well as the icon's own.
    for (INT_PTR i = 0; i < repaint.GetSize(); ++i)
        repaint[i].OffsetRect(0, dy);
    // Recorded before the pieces move and compared by index afterwards, so both passes must visit
    // the pieces in the same order.
    std::vector<BOOL> shownBefore;
    ForEachTimedPiece([&](const CRect&, BOOL bVisible) { shownBefore.push_back(bVisible); });

    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (apps[i] != nullptr && !IsAllDayLike(apps[i]))
            apps[i]->OffsetDrawY(dy);
    {
        // The inner block limits the lifetime of this object to the visibility checks and the icon
        // update.
        const CPlacedIndexHold index(*this, FALSE, FALSE);
        for (int d = 0; d < m_ViewRects.GetSize(); ++d)
            CheckVisibleAppointments(m_DateStart + COleDateTimeSpan(d, 0, 0, 0), m_rectApps, FALSE);
        // The icons are adjusted after every day has been checked.
        AdjustUpDownIcons(FALSE);
    }
    PlaceTimedEditRects();
    m_bLayoutChanged = TRUE;

    // A piece is drawn whole and cut by the rows area, so its moved pixels are its pixels at the
    // new place; what comes into view is in the uncovered band.
    // A piece that came to be shown or hidden at an edge differs from its moved pixels.
    ::ScrollWindowEx(m_pPlanner->GetSafeHwnd(), 0, dy, &m_rectApps, &m_rectApps, nullptr, nullptr, SW_INVALIDATE);
    // Added after AdjustUpDownIcons, so these are the icons' new places. The shifted old ones are
    // already in the list.
    repaint.Append(m_UpRects);
    repaint.Append(m_DownRects);
    const int nReach = ZUVIGlobalUtils.ScaleForDpi(6) + 5;  // a selected piece's handles, the shadow
    size_t nPiece = 0;
    ForEachTimedPiece(
        [&](CRect rect, BOOL bVisible)
        {
            // A piece without an earlier record counts as changed. The rectangle is a copy, so
            // inflating it does not alter the piece.
            if (nPiece >= shownBefore.size() || shownBefore[nPiece++] != bVisible)
            {
                rect.InflateRect(0, nReach, nReach, nReach);
                repaint.Add(rect);
            }
        });
    for (INT_PTR i = 0; i < repaint.GetSize(); ++i)
    {
        // Clipping to the rows area keeps the caption row, the band and the time bar out of these
        // repaints.
        CRect rectInApps;
        if (rectInApps.IntersectRect(repaint[i], m_rectApps))
            m_pPlanner->InvalidateRect(rectInApps, FALSE);
    }
    // its hour texts and the current-time mark follow the rows
    m_pPlanner->InvalidateRect(m_rectTimeBar, FALSE);
    // The rows paint now; the scroll bar (a child) keeps its invalid thumb for the message loop's
    // paint, which a burst of steps reaches once: a platform bar's paint can cost more than a step.
    m_pPlanner->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
    return TRUE;
}

// Visits timed appointments in query order. One without draw parts counts as a single piece with
// its own rectangle; otherwise each part is a piece. ScrollRows pairs two passes by index and
// depends on this order.
template <typename Visit>
void CZUVIPlannerViewDay::ForEachTimedPiece(Visit visit) const
{
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        const CZUVIAppointment* pApp = apps[i];
        if (pApp == nullptr || IsAllDayLike(pApp))
            continue;
        const CZUVIAppointmentDSExMap& parts = pApp->GetDrawParts();
        if (parts.GetCount() == 0)
            visit(pApp->GetDrawRect(planner_dates::ZeroDate()), pApp->IsVisibleDraw(planner_dates::ZeroDate()));
        for (int j = 0; j < parts.GetCount(); ++j)
            visit(parts.GetAt(j)->GetRect(), parts.GetAt(j)->IsVisible());
    }
}

void CZUVIPlannerViewDay::PlaceTimedEditRects()
{
    // The drawing places them: drawn on a device context that shows nothing, it only does that.
    CDC dc;
    // If no device context can be had, the edit rectangles stay where they were and the scrolling
    // goes on.
    if (!dc.CreateCompatibleDC(nullptr))
        return;
    // The empty clip region keeps the drawing from producing pixels, while the appointments still
    // work out their positions.
    dc.IntersectClipRect(0, 0, 0, 0);
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (apps[i] != nullptr && !IsAllDayLike(apps[i]))
            apps[i]->OnDraw(&dc, this);
}

BOOL CZUVIPlannerViewDay::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Codes above SB_BOTTOM, such as SB_ENDSCROLL, carry no movement and are refused.
    if (!HasWindow() || nSBCode > SB_BOTTOM)
        return FALSE;
    // The band is scrolled only when its own bar is passed in. Any other bar, or none, means the
    // time rows, which is why the key handling can pass nullptr.
    const BOOL bHeader = pScrollBar != nullptr && pScrollBar == m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT);
    XScroll& state = bHeader ? m_ScrollHeader : m_ScrollVert;
    int nNew = state.nPos;
    switch (nSBCode)
    {
    case SB_LINEUP:
        --nNew;
        break;
    case SB_LINEDOWN:
        ++nNew;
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
        // This may exceed the highest allowed position; ScrollTo clamps it, as it does a result
        // below 0.
        nNew = state.nMax;
        break;
    default:
        // The remaining codes are the thumb positions, where nPos is the target itself and not a
        // step.
        nNew = int(nPos);
        break;
    }
    return ScrollTo(state, nNew, bHeader ? pScrollBar : nullptr);
}

BOOL CZUVIPlannerViewDay::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    // The wheel is ignored during an appointment drag or while a popup menu is open.
    if (m_pCaptureApp != nullptr || CZUVIPopupMenu::m_pActivePopupMenu != nullptr || !HasWindow())
        return FALSE;
    if ((nFlags & MK_SHIFT) != 0 && IsScrollBarVisible(FALSE) && m_ScrollHorz.nMax > 0)
        return CZUVIPlannerView::OnMouseWheel(nFlags, zDelta, point);
    // Wheel messages give screen coordinates, while the band's rectangle is in client coordinates,
    // so the conversion comes before the hit test.
    ScreenToClient(point);
    const CRect rectBand(m_rectApps.left, m_rectApps.top - m_nHeaderAllDayHeight, m_rectApps.right, m_rectApps.top);
    if (m_nHeaderAllDayHeight > 0 && m_ScrollHeader.nMax > 0 && m_pPlanner->IsAllDayScrollBarEnabled() &&
        rectBand.PtInRect(point))
    {
        // The number of notches is taken without its sign, and the sign of zDelta then picks the
        // direction: negative scrolls down.
        const int nNotches = ZUVIGlobalUtils.ClampWheelDelta(std::abs(int(zDelta)), TRUE);
        CScrollBar* pHeader = m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT);
        for (int i = 0; i < nNotches; ++i)
            OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, pHeader);
        return TRUE;
    }
    return CZUVIPlannerView::OnMouseWheel(nFlags, zDelta, point);
}

// A pan that begins in the band scrolls the band, wherever the finger goes afterwards. Other pans
// go to the base class.
BOOL CZUVIPlannerViewDay::OnGesturePan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr || !HasWindow())
        return FALSE;
    const CRect rectBand(m_rectApps.left, m_rectApps.top - m_nHeaderAllDayHeight, m_rectApps.right, m_rectApps.top);
    if (m_nHeaderAllDayHeight > 0 && m_ScrollHeader.nMax > 0 && m_pPlanner->IsAllDayScrollBarEnabled() &&
        rectBand.PtInRect(ptFrom))
    {
        // The content follows the finger. With a step of 10, a pan from y 100 to 65 gives -35 / 10
        // = -3, which is three lines down. Less than one step gives 0, and the method returns
        // FALSE. A step height of 0 also gives 0 and is not divided by.
        const int nSteps = m_sizeScrollStep.cy > 0 ? (ptTo.y - ptFrom.y) / m_sizeScrollStep.cy : 0;
        CScrollBar* pHeader = m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT);
        for (int i = 0; i < std::abs(nSteps); ++i)
            OnVScroll(nSteps < 0 ? SB_LINEDOWN : SB_LINEUP, 0, pHeader);
        return nSteps != 0;
    }
    return CZUVIPlannerView::OnGesturePan(ptFrom, ptTo, sizeOverPan);
}

// --- making things visible ---

BOOL CZUVIPlannerViewDay::EnsureVisibleTime(const COleDateTime& date, BOOL bPartialOK)
{
    if (planner_dates::IsZeroDate(date) || m_ViewRects.IsEmpty() || m_nRowHeight <= 0)
        return FALSE;
    // An hour outside the visible ones is pulled to the nearest. Only the time of day matters: all
    // the days share the same rows, so the first day stands in for the date's own.
    const int nHour = std::clamp(date.GetHour(), GetFirstViewHour(), GetLastViewHour());
    CRect rect = GetRectFromDate(AtTime(m_DateStart, nHour, date.GetMinute()));
    if (rect.IsRectEmpty())
        return FALSE;
    CRect common;
    // With bPartialOK, a single visible pixel of the row is enough.
    if (bPartialOK && common.IntersectRect(rect, m_rectApps))
        return TRUE;
    const CRect& rectDay = m_ViewRects[0];
    rect.OffsetRect(0, -rectDay.top);
    // A row above the view becomes the first one: row 6 at position 10 has its top at -4 rows, so
    // the position drops to 6. A row below becomes the last one: row 34 at position 10 with a page
    // of 20 gives 25 - 20 = 5, and position 15 shows rows 15 to 34.
    int nMove = rect.top / m_nRowHeight;
    if (rect.top >= 0 && rect.Height() <= rectDay.Height())
        nMove = rect.bottom / m_nRowHeight - m_ScrollVert.nPage;
    return ScrollTo(m_ScrollVert, m_ScrollVert.nPos + nMove, nullptr);
}

BOOL CZUVIPlannerViewDay::EnsureVisible(CZUVIAppointment* pApp, BOOL bPartialOK)
{
    if (pApp == nullptr || !HasWindow() || m_ViewRects.IsEmpty())
        return FALSE;
    const CRect& rectDay = m_ViewRects[0];
    const BOOL bBand = IsAllDayLike(pApp);
    // Without a scroll bar of its own the band cannot be scrolled, so the request counts as met.
    if (bBand && !m_pPlanner->IsAllDayScrollBarEnabled())
        return TRUE;
    // A line in the band takes 2 pixels more than a time row, so rows of 20 pixels give a step of
    // 22.
    const int nStep = bBand ? m_nRowHeight + 2 : m_nRowHeight;
    const CRect area =
        bBand ? CRect(rectDay.left, rectDay.top - m_nHeaderAllDayHeight + 1, rectDay.right, rectDay.top) : rectDay;
    // In the band an appointment has to be visible in full.
    if (bBand)
        bPartialOK = FALSE;
    CRect rect;
    BOOL bVisible = FALSE;
    const CZUVIAppointmentDSExMap& parts = pApp->GetDrawParts();
    // For an appointment drawn in several parts, the first part decides.
    if (parts.GetCount() > 0)
    {
        rect = parts.GetAt(0)->GetRect();
        bVisible = parts.GetAt(0)->IsVisible();
    }
    else
    {
        rect = pApp->GetDrawRect(planner_dates::ZeroDate());
        bVisible = pApp->IsVisibleDraw(planner_dates::ZeroDate());
    }
    if (bBand)
        rect.InflateRect(0, -1, 0, 2);
    if (rect.IsRectEmpty() || nStep <= 0)
        return FALSE;
    rect.OffsetRect(0, 1);
    if (bVisible && (bPartialOK || (rect.top >= area.top && rect.bottom <= area.bottom)))
        return TRUE;
    rect.OffsetRect(0, -area.top);
    XScroll& state = bBand ? m_ScrollHeader : m_ScrollVert;
    int nMove = rect.top / nStep;
    // An appointment taller than its area cannot fit, so it keeps the move that aims at its top.
    // One that fits is aimed at by its bottom.
    if (rect.top >= 0 && rect.Height() <= area.Height())
        nMove = rect.bottom / nStep - state.nPage;
    return ScrollTo(state, state.nPos + nMove, bBand ? m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT) : nullptr);
}

BOOL CZUVIPlannerViewDay::EnsureVisiblePosition(int nPosition, BOOL bPartialOK)
{
    if (m_pPlanner == nullptr)
        return FALSE;
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    if (nPosition == VISIBLE_FIRST_APPOINTMENT || nPosition == VISIBLE_LAST_APPOINTMENT)
    {
        // First and last follow the order of the queried array and pass over all-day appointments.
        // Without a timed one the result is FALSE.
        const bool bFront = nPosition == VISIBLE_FIRST_APPOINTMENT;
        for (INT_PTR n = 0; n < apps.GetSize(); ++n)
        {
            CZUVIAppointment* pApp = apps[bFront ? n : apps.GetSize() - 1 - n];
            if (pApp != nullptr && !IsAllDayLike(pApp))
                return EnsureVisible(pApp, bPartialOK);
        }
        return FALSE;
    }
    int nMinutes = 0;
    if (nPosition == VISIBLE_EARLIEST_START || nPosition == VISIBLE_LATEST_FINISH)
    {
        // Each starts at the opposite extreme, so the first appointment replaces both. The loop
        // ends early once they span the whole day, since nothing can widen them further.
        int nEarliest = 23 * 60 + 59;
        int nLatest = 0;
        bool bAny = false;
        for (INT_PTR i = 0; i < apps.GetSize() && !(nEarliest == 0 && nLatest == 23 * 60 + 59); ++i)
        {
            const CZUVIAppointment* pApp = apps[i];
            if (pApp == nullptr || IsAllDayLike(pApp))
                continue;
            bAny = true;
            // Clipped to the shown range, so an appointment that began the day before counts from
            // the range's first second.
            const COleDateTime start = std::max(pApp->GetStart(), m_DateStart);
            const COleDateTime finish = std::min(pApp->GetFinish(), m_DateEnd);
            // An appointment that still crosses midnight after clipping touches both the end of
            // one day and the start of another, so it spans the full range of minutes by itself.
            if (!planner_dates::IsSameDay(start, finish))
            {
                nEarliest = 0;
                nLatest = 23 * 60 + 59;
                break;
            }
            for (const COleDateTime& time : {start, finish})
            {
                const int minute = planner_dates::MinuteOfDay(time);
                nEarliest = std::min(nEarliest, minute);
                nLatest = std::max(nLatest, minute);
            }
        }
        if (!bAny)
            return FALSE;
        nMinutes = nPosition == VISIBLE_EARLIEST_START ? nEarliest : nLatest;
    }
    else if (nPosition == VISIBLE_FIRST_VIEW_HOUR)
        nMinutes = GetFirstViewHour() * 60;
    else if (nPosition == VISIBLE_LAST_VIEW_HOUR)
        nMinutes = GetLastViewHour() * 60;
    else if (nPosition == VISIBLE_FIRST_WORKING_TIME)
        nMinutes = GetFirstWorkingHour(TRUE) * 60 + GetFirstWorkingMinute(TRUE);
    else if (nPosition == VISIBLE_LAST_WORKING_TIME)
        nMinutes = GetLastWorkingHour(TRUE) * 60 + GetLastWorkingMinute(TRUE);
    else if (nPosition == VISIBLE_CURRENT_TIME)
    {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        nMinutes = planner_dates::MinuteOfDay(now);
    }
    // 510 minutes become 8:30. A position that matches none of the cases leaves 0 minutes, which
    // EnsureVisibleTime moves to the first visible hour.
    return EnsureVisibleTime(AtTime(m_DateStart, nMinutes / 60, nMinutes % 60), bPartialOK);
}
