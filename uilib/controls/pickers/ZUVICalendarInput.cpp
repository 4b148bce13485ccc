// How the calendar answers the mouse, the keyboard and focus changes: days, ranges and weeks chosen
// by clicks and drags, the caption arrows with auto-repeat, the month picker from a caption title,
// the wheel and the navigation keys.
#include "uilib/controls/pickers/ZUVICalendar.h"

#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIMonthPickerWnd.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <cmath>

namespace calendar_input
{
// A held caption arrow repeats, slowly at first and faster from the eleventh repeat on.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kRepeatSlowMs = 300;
constexpr UINT kRepeatFastMs = 100;
// Only ticks with the pointer on the arrow count. Eleven of them at 300 ms take about 3.3 seconds;
// after that a month passes every 100 ms.
constexpr int kSlowRepeats = 11;
}  // namespace calendar_input

using namespace calendar_input;

UINT CZUVICalendar::OnGetDlgCode()
{
    // Without this a dialog would use the arrow keys to move between its controls, and OnKeyDown
    // would not see them.
    return DLGC_WANTARROWS;
}

// Tests the point in a fixed order: arrows, caption title, week number, day. A press on an arrow
// or a title returns before an anchor is set, and the release reads the empty drag end as no day
// pressed. In multiple selection a press on a day of the month itself only starts a drag; its days
// are selected in OnLButtonUp.
void CZUVICalendar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDown(nFlags, point);
    m_bSelectionChanged = FALSE;
    SetFocus();
    // With the capture, the release arrives here even when the button goes up outside the window,
    // so a drag or a repeat is ended.
    SetCapture();
    if (m_rectPrev.PtInRect(point) || m_rectNext.PtInRect(point))
    {
        m_bRepeatForward = m_rectNext.PtInRect(point);
        m_rectPressedArrow = m_bRepeatForward ? m_rectNext : m_rectPrev;
        if (m_bRepeatForward)
            NextMonth();
        else
            PrevMonth();
        // The first month was turned by the press itself; the count covers the timer's repeats
        // only.
        m_nRepeatTicks = 0;
        m_bRepeatAccelerating = TRUE;
        SetTimer(kRepeatTimer, kRepeatSlowMs, nullptr);
        return;
    }
    CRect rectTitle;
    const int nCaption = HitTestCaption(point, rectTitle);
    if (nCaption >= 0)
    {
        OpenMonthPicker(nCaption, rectTitle);
        return;
    }
    m_bWeekDrag = FALSE;
    m_bLastRangeInWeeks = FALSE;
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    // Weeks can be picked only with week numbers shown and multiple selection on. Otherwise the
    // date stays empty and the press is tested against the days.
    const COleDateTime week = m_bWeekNumbers && m_bMultiSelect ? HitTestWeekRow(point, TRUE) : COleDateTime();
    if (!IsZeroDate(week))
    {
        m_dateAnchor = m_dateDragEnd = week;
        m_bWeekDrag = TRUE;
        // Ctrl keeps the earlier selection, so that several weeks or ranges can be gathered.
        if (!bCtrl)
            ClearSelection(FALSE, TRUE);
        // Calling the move handler at once shows the pressed week before the mouse moves.
        // MK_LBUTTON is added because that handler ignores moves without it.
        OnMouseMove(nFlags | MK_LBUTTON, point);
        return;
    }
    int nDirection = 0;
    // The direction is negative for a day that leads to the previous month, positive for one that
    // leads to the next, and zero for a day that needs no scrolling.
    const COleDateTime date = HitTestDate(point, nDirection);
    if (IsZeroDate(date))
        return;
    m_dateAnchor = m_dateDragEnd = date;
    if (m_bMultiSelect && nDirection == 0)
    {
        if (!bCtrl)
            ClearSelection(FALSE, TRUE);
        m_bSelectionChanged = TRUE;
        OnMouseMove(nFlags | MK_LBUTTON, point);
        return;
    }
    // A single selection keeps its anchor through the press, so that the release takes the day.
    const BOOL bKeep = !m_bMultiSelect;
    if (nDirection < 0)
        PrevMonth();
    else if (nDirection > 0)
        NextMonth();
    // In multiple selection the months have just scrolled under the pointer. Emptying the anchor
    // keeps the following moves and the release from making a range; the day is selected right
    // here instead.
    if (nDirection != 0 && !bKeep)
        m_dateAnchor = m_dateDragEnd = COleDateTime();
    SelectDate(date, FALSE, TRUE, TRUE);
    if (bKeep && !bCtrl)
        m_bSelectionChanged = TRUE;
}

// The picker opens centred on the title and takes the mouse over from the calendar.
void CZUVICalendar::OpenMonthPicker(int nMonthIndex, const CRect& rectTitle)
{
    CPoint ptCentre = rectTitle.CenterPoint();
    ClientToScreen(&ptCentre);
    // A picker whose window fails deletes itself as its window goes.
    (new CZUVIMonthPickerWnd(this, nMonthIndex))->Create(ptCentre.x, ptCentre.y);
}

void CZUVICalendar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnMouseMove(nFlags, point);
    // An empty anchor means the button went down on something other than a day or week, so there
    // is no drag to follow.
    if ((nFlags & MK_LBUTTON) == 0 || IsZeroDate(m_dateAnchor) || !m_bMultiSelect)
        return;
    const COleDateTime end = m_bWeekDrag ? HitTestWeekRow(point, FALSE) : HitTestDay(point);
    // Off the days the last valid end stays, and the release uses that one.
    if (IsZeroDate(end))
        return;
    // The old end is kept for the repaint, which has to cover the highlight that disappears as
    // well as the new one.
    const COleDateTime oldEnd = m_dateDragEnd;
    m_dateDragEnd = end;
    RedrawWindow(DragRepaintArea(oldEnd, end), nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The month of the new end, or all months when the drag crossed months or goes by weeks; a range
// that snaps to weeks takes in the months of its widened ends too.
CRect CZUVICalendar::DragRepaintArea(const COleDateTime& oldEnd, const COleDateTime& newEnd) const
{
    if (m_bWeekDrag || oldEnd.GetMonth() != newEnd.GetMonth() || oldEnd.GetYear() != newEnd.GetYear())
        return m_rectMonthsArea;
    CRect rectArea;
    GetMonthRect(FindMonthIndex(newEnd.GetYear(), newEnd.GetMonth()), rectArea);
    if (!m_bSnapWeeks)
        return rectArea;
    // The old end counts too: when a drag shrinks back below the widening limit, the weeks
    // highlighted before must be repainted.
    const COleDateTime earliest = std::min({m_dateAnchor, oldEnd, newEnd});
    const COleDateTime latest = std::max({m_dateAnchor, oldEnd, newEnd});
    // The same limit as in OnLButtonUp, so the preview matches the result. From the 3rd to the 9th
    // the difference is 6 and nothing widens; from the 3rd to the 10th it is 7 and whole weeks are
    // taken.
    if ((latest - earliest).GetTotalDays() <= 6)
        return rectArea;
    // With weeks starting on Monday, a range from 1 to 10 May 2024 widens to 29 April to 12 May,
    // so April's block is repainted as well if it is shown.
    for (const COleDateTime& day : {StartOfWeek(earliest), StartOfWeek(latest) + COleDateTimeSpan(6, 0, 0, 0)})
    {
        CRect rectMonth;
        if (GetMonthRect(FindMonthIndex(day.GetYear(), day.GetMonth()), rectMonth))
            rectArea.UnionRect(rectArea, rectMonth);
    }
    return rectArea;
}

// Ends the press in a fixed order: stop capture and timer, apply the dragged days, reset the drag
// state, repaint, and only then notify. In a calendar bar a click goes straight to OnSelectDate.
// Elsewhere a click is reported as its date. A range released on a day is reported by its first
// selected day if there is a date-time owner, while without such an owner a release that is no
// click reports an empty date.
void CZUVICalendar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonUp(nFlags, point);
    // The month picker may have taken the capture since the press; releasing it then would take
    // the mouse away from the picker.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    KillTimer(kRepeatTimer);
    BOOL bHitDay = FALSE;
    if (!IsZeroDate(m_dateDragEnd))
    {
        // The focus goes to the day under the pointer, which may differ from the drag end. Off the
        // days it becomes empty and is filled from the selection further down.
        m_dateFocused = HitTestDay(point);
        bHitDay = !IsZeroDate(m_dateFocused);
        if (m_bMultiSelect)
        {
            // A drag may run backwards: with the anchor on the 12th and the end on the 9th, the
            // loop still goes from the 9th to the 12th.
            COleDateTime first = m_dateAnchor < m_dateDragEnd ? m_dateAnchor : m_dateDragEnd;
            COleDateTime last = m_dateAnchor < m_dateDragEnd ? m_dateDragEnd : m_dateAnchor;
            m_bLastRangeInWeeks = m_bWeekDrag || (m_bSnapWeeks && (last - first).GetTotalDays() > 6);
            if (m_bLastRangeInWeeks)
            {
                // The first end moves back to the start of its week and the last one forward to
                // the seventh day of its own, so both weeks are complete.
                first = StartOfWeek(first);
                last = StartOfWeek(last) + COleDateTimeSpan(6, 0, 0, 0);
            }
            const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
            // Each next day is cut to a whole day, so no time of day is carried along into the
            // comparison with the last one.
            for (COleDateTime day = first; day <= last; day = TruncateToDay(day + COleDateTimeSpan(1, 0, 0, 0)))
            {
                // With Ctrl every day of the range is switched separately: dragging over the 5th
                // to the 8th with the 6th already selected removes the 6th and asks for the other
                // three.
                if (bCtrl && IsDateSelected(day))
                    UnselectDate(day, FALSE, FALSE);
                else
                    SelectDate(day, TRUE, FALSE, FALSE);
            }
            m_bSelectionChanged = TRUE;
        }
        else
            SelectDate(m_dateDragEnd, TRUE, FALSE, FALSE);
    }
    if (IsZeroDate(m_dateFocused) && !m_selectedDays.empty())
        m_dateFocused = m_selectedDays.front();
    m_bFocusFollowsSelection = FALSE;
    // A click is a drag that ended on the day where it began. A range, or a press that hit no day,
    // leaves this empty. It must be worked out before the next line clears both ends.
    const COleDateTime click = m_dateDragEnd == m_dateAnchor ? m_dateAnchor : COleDateTime();
    m_dateAnchor = m_dateDragEnd = COleDateTime();
    m_bWeekDrag = FALSE;
    if (m_bSelectionChanged)
    {
        m_bSelectionChanged = FALSE;
        if (m_bMultiSelect)
            NotifyCalendarBar();
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The command run by OnSelectDate may close the popup that holds this calendar, so the
    // function returns without using its members again.
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, GetParent()); pBar != nullptr && !IsZeroDate(click))
    {
        pBar->OnSelectDate(click);
        return;
    }
    // The owner may close this calendar now; nothing of it is touched afterwards.
    if (IsZeroDate(click) && m_pOwnerDateTime != nullptr && m_selectedDays.size() >= 2 && m_bMultiSelect && bHitDay)
        NotifySelectionChanged(GetFirstSelectedDate());
    else if (!IsZeroDate(click) || m_pOwnerDateTime == nullptr)
        NotifySelectionChanged(click);
}

void CZUVICalendar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kRepeatTimer)
    {
        CZUVIWnd::OnTimer(nIDEvent);
        return;
    }
    // WM_TIMER carries no mouse position, so the cursor is asked for.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // Off the arrow the repeat waits without counting.
    if (!m_rectPressedArrow.PtInRect(point))
        return;
    if (m_bRepeatForward)
        NextMonth();
    else
        PrevMonth();
    if (m_bRepeatAccelerating && ++m_nRepeatTicks >= kSlowRepeats)
    {
        m_bRepeatAccelerating = FALSE;
        // Setting a timer with the same id replaces the slow one. The flag cleared above makes
        // this happen once per press.
        SetTimer(kRepeatTimer, kRepeatFastMs, nullptr);
    }
}

void CZUVICalendar::OnCancelMode()
{
    CZUVIWnd::OnCancelMode();
    // When the system cancels the mouse mode no button release may follow, so the repeat has to
    // end here or the months would keep turning.
    KillTimer(kRepeatTimer);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CZUVICalendar::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // While the picker is open the months behind it stay put.
    if (m_hMonthPicker != nullptr)
        return FALSE;
    return ScrollMonths(ZUVIGlobalUtils.ClampWheelDelta(int(zDelta), TRUE));
}

// Moves the focus and the shown date together. An invalid date, the day already focused and a day
// outside the bounds leave everything as it was, so callers can pass the plain result of their
// date arithmetic.
void CZUVICalendar::MoveFocusTo(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid || date == m_dateFocused)
        return;
    // The focus stops at the bounds: a day that cannot be selected would take it out of sight.
    if (TruncateToDay(date) < TruncateToDay(m_dateMin) || date > m_dateMax)
        return;
    // The former focus is remembered so that its cell is repainted too; otherwise its mark would
    // stay on screen.
    const COleDateTime old = m_dateFocused;
    m_dateFocused = date;
    SetDate(date);
    InvalidateDate(old);
    InvalidateDate(date);
}

// Grows or shrinks the selected range from the focused day, walking one day at a time. It needs
// both a focused day and a selection; without either the key does nothing.
void CZUVICalendar::ExtendSelectionByKey(int nDays)
{
    if (IsZeroDate(m_dateFocused) || m_selectedDays.empty())
        return;
    // The two special values become day counts. From the 12th of a 30-day month, the start is 1 -
    // 12 = -11 days away and the end 30 - 12 = 18.
    if (nDays == kExtendToMonthStart)
        nDays = 1 - m_dateFocused.GetDay();
    else if (nDays == kExtendToMonthEnd)
        nDays = DaysInMonth(m_dateFocused.GetMonth(), m_dateFocused.GetYear()) - m_dateFocused.GetDay();
    if (nDays == 0)
        return;
    const BOOL bForward = nDays >= 0;
    const COleDateTimeSpan step(bForward ? 1 : -1, 0, 0, 0);
    int nSteps = std::abs(nDays);
    COleDateTime cursor = m_dateFocused;
    if (m_selectedDays.size() >= 2)
    {
        // The front and back serve as the ends of the range. With the 10th to the 14th selected
        // and the focus on the 10th, one step forward unselects the 10th and leaves the 11th to
        // the 14th. With the focus on the 14th, the same step adds the 15th.
        const COleDateTime boundary = bForward ? m_selectedDays.front() : m_selectedDays.back();
        if (boundary == TruncateToDay(m_dateFocused))
        {
            // The focused end of the range moves inwards: that side shrinks first.
            UnselectDate(m_dateFocused, FALSE, TRUE);
            m_dateFocused += step;
            --nSteps;
        }
    }
    // A day that cannot be selected ends the walk, and the focus stays on the last day reached.
    for (; nSteps > 0; --nSteps)
    {
        cursor += step;
        if (IsDateSelected(cursor))
        {
            UnselectDate(cursor, TRUE, TRUE);
            m_dateFocused = cursor + step;
        }
        else if (!SelectDate(cursor, TRUE, FALSE, FALSE))
            break;
        else
            m_dateFocused = cursor;
    }
    m_bFocusFollowsSelection = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    NotifyCalendarBar();
}

// Sorts the keys in stages: month turning first, then a first focus if there is none, then range
// extension with Shift, and last the plain moves. The order matters, since the later stages rely
// on a focused day and on the page keys being gone.
void CZUVICalendar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The modifiers as they were when the key came.
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    if (m_hMonthPicker != nullptr)
    {
        CZUVIWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // A right-to-left layout mirrors the days, so the arrows are swapped before any test uses
    // them. The focus then still moves in the direction of the key pressed.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0 && (nChar == VK_LEFT || nChar == VK_RIGHT))
        nChar = nChar == VK_LEFT ? VK_RIGHT : VK_LEFT;
    const BOOL bNavigation = nChar == VK_HOME || nChar == VK_END || nChar == VK_LEFT || nChar == VK_RIGHT ||
                             nChar == VK_UP || nChar == VK_DOWN || nChar == VK_PRIOR || nChar == VK_NEXT;
    if (!bNavigation)
    {
        CZUVIWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (nChar == VK_PRIOR || nChar == VK_NEXT || (bCtrl && (nChar == VK_LEFT || nChar == VK_RIGHT)))
    {
        if (nChar == VK_PRIOR || nChar == VK_LEFT)
            PrevMonth();
        else
            NextMonth();
        return;
    }
    // The first navigation key only places the focus, on the first of the current month, whichever
    // key it was. The bounds in MoveFocusTo may still refuse that day.
    if (IsZeroDate(m_dateFocused))
    {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        MoveFocusTo(COleDateTime(now.GetYear(), now.GetMonth(), 1, now.GetHour(), now.GetMinute(), now.GetSecond()));
        return;
    }
    // In single selection Shift has no effect and the key falls through to the plain moves.
    if (bShift && m_bMultiSelect)
    {
        static const std::pair<UINT, int> kSteps[] = {{VK_HOME, kExtendToMonthStart},
                                                      {VK_END, kExtendToMonthEnd},
                                                      {VK_LEFT, -1},
                                                      {VK_RIGHT, 1},
                                                      {VK_UP, -7},
                                                      {VK_DOWN, 7}};
        for (const auto& [nKey, nDays] : kSteps)
            if (nKey == nChar)
                ExtendSelectionByKey(nDays);
        return;
    }
    // The moves start from a copy, because MoveFocusTo overwrites m_dateFocused while the new date
    // is being applied.
    const COleDateTime focused = m_dateFocused;
    const auto days = [&focused](int n) { return focused + COleDateTimeSpan(n, 0, 0, 0); };
    switch (nChar)
    {
    case VK_HOME:
        MoveFocusTo(COleDateTime(focused.GetYear(), focused.GetMonth(), 1, focused.GetHour(), focused.GetMinute(),
                                 focused.GetSecond()));
        break;
    case VK_END:
        // The last day depends on the year as well: from 10 February 2024 this goes to the 29th.
        // The time of day is carried over.
        MoveFocusTo(COleDateTime(focused.GetYear(), focused.GetMonth(),
                                 DaysInMonth(focused.GetMonth(), focused.GetYear()), focused.GetHour(),
                                 focused.GetMinute(), focused.GetSecond()));
        break;
    case VK_LEFT:
        MoveFocusTo(days(-1));
        break;
    case VK_RIGHT:
        MoveFocusTo(days(1));
        break;
    case VK_UP:
        MoveFocusTo(days(-7));
        break;
    // Only VK_DOWN is left here; the page keys have returned earlier.
    default:
        MoveFocusTo(days(7));
        break;
    }
}

// Takes keys before they are dispatched; returning TRUE means the message goes no further. The
// picker's Escape is tested first, so one press closes the picker and leaves a self-deleting
// calendar open.
BOOL CZUVICalendar::PreTranslateMessage(MSG* pMsg)
{
    // The keyboard stays with the calendar while its month picker is open: Escape closes the picker.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_hMonthPicker != nullptr)
    {
        ::SendMessageW(m_hMonthPicker, WM_CANCELMODE, 0, 0);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && m_bSelfDeleting && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
    {
        // Escape reports an empty date, Enter the first selected day. The calendar may be gone
        // after this call, so the function returns at once.
        NotifySelectionChanged(pMsg->wParam == VK_ESCAPE ? COleDateTime() : GetFirstSelectedDate());
        return TRUE;
    }
    // A press on the Today button that ends off it clicks nothing, and the keyboard comes back to the
    // days instead of staying on the button.
    if (pMsg->message == WM_LBUTTONUP && pMsg->hwnd == m_btnToday.GetSafeHwnd())
    {
        CRect rectButton;
        m_btnToday.GetWindowRect(rectButton);
        // The window rectangle and the message's point are both in screen coordinates, so they
        // compare directly.
        if (!rectButton.PtInRect(pMsg->pt))
            SetFocus();
    }
    // The calendar steers its planner: the planner takes the keys, unless a menu of ours is open.
    if (pMsg->message == WM_KEYDOWN && m_pPlanner != nullptr && m_pPlanner->GetSafeHwnd() != nullptr &&
        CZUVIPopupMenu::GetCurrentMenu() == nullptr)
    {
        // With a planner attached the key is handed over and consumed, so the calendar's own
        // OnKeyDown does not act on it as well.
        m_pPlanner->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CZUVIWnd::PreTranslateMessage(pMsg);
}

void CZUVICalendar::OnEnable(BOOL bEnable)
{
    CZUVIWnd::OnEnable(bEnable);
    // The Today button needs three things at once: an enabled calendar, the button being shown,
    // and today lying within the allowed range.
    m_btnToday.EnableWindow(bEnable && m_bShowTodayButton && IsTodayInRange());
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVICalendar::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIWnd::OnSetFocus(pOldWnd);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVICalendar::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIWnd::OnKillFocus(pNewWnd);
    // Focus passing to the month picker or the Today button stays within the calendar and must not
    // be reported as leaving it.
    if (m_hMonthPicker != nullptr || (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == m_btnToday.GetSafeHwnd()))
        return;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The empty date says that the calendar was left without a choice. It comes last, since the
    // owner may close the calendar in response.
    NotifySelectionChanged(COleDateTime());
}

BOOL CZUVICalendar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The same conditions as for picking a week in OnLButtonDown, so the special cursor appears
    // only where a press would take a week.
    if (nHitTest == HTCLIENT && m_bWeekNumbers && m_bMultiSelect)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (!IsZeroDate(HitTestWeekRow(point, TRUE)))
        {
            // Loaded once and kept: a cursor resource needs no release.
            static const HCURSOR hWeekCursor = []
            {
                CZUVILocalResource libraryResources;
                return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_ZUVI_CALENDAR_WEEK));
            }();
            // If the cursor could not be loaded, the null handle is kept and the base class
            // chooses the cursor.
            if (hWeekCursor != nullptr)
            {
                ::SetCursor(hWeekCursor);
                return TRUE;
            }
        }
    }
    return CZUVIWnd::OnSetCursor(pWnd, nHitTest, message);
}

// --- planner data dragged over the calendar ---

void CZUVICalendar::SetDropDate(const COleDateTime& date)
{
    // Drag-over calls come repeatedly for the same day; returning here spares the repainting.
    if (date == m_dateDrop)
        return;
    CRect rectOld;
    CRect rectNew;
    // The old cell is found before the member changes. A day that is not on show has no cell and
    // needs no repaint.
    if (!IsZeroDate(m_dateDrop) && GetDayCellRect(m_dateDrop, rectOld))
        InvalidateRect(rectOld);
    m_dateDrop = date;
    if (!IsZeroDate(m_dateDrop) && GetDayCellRect(m_dateDrop, rectNew))
        InvalidateRect(rectNew);
    // Painting at once lets the mark keep up with the pointer while the drag is in progress.
    UpdateWindow();
}

DROPEFFECT CZUVICalendar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // A mark from an earlier drag is removed first; after that, entering is handled like any move
    // over the calendar.
    SetDropDate(COleDateTime());
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CZUVICalendar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pPlanner == nullptr || m_pPlanner->IsReadOnly() ||
        !CZUVIPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject))
        return DROPEFFECT_NONE;
    const COleDateTime day = HitTestDay(point);
    SetDropDate(day);
    if (IsZeroDate(day))
        return DROPEFFECT_NONE;
    // Ctrl asks for a copy, anything else for a move. This is the effect the drag source is shown.
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CZUVICalendar::OnDragLeave()
{
    SetDropDate(COleDateTime());
}

BOOL CZUVICalendar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    SetDropDate(COleDateTime());
    const COleDateTime day = HitTestDay(point);
    // Needs a planner, a day under the pointer and exactly one effect, move or copy; a combination
    // of both is refused. The planner carries out the drop, and its answer is returned.
    if (m_pPlanner == nullptr || IsZeroDate(day) || (dropEffect != DROPEFFECT_MOVE && dropEffect != DROPEFFECT_COPY))
        return FALSE;
    return m_pPlanner->OnDropToCalendar(pDataObject, dropEffect, day);
}
