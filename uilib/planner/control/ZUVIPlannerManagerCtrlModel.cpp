// The model side of the planner control: appointments in the storage, the query of the visible
// range, the selection of appointments, the notifications to the host, the dates and the link to
// a month calendar.

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
// The answer by which a host refuses an addition, an update or a removal.
constexpr LRESULT kRefused = -1;

// Where each queried appointment is, made once for a removal of many.
using CQueriedPlaces = std::unordered_map<const CZUVIAppointment*, INT_PTR>;

// Turns the array into a map from appointment to index, so a removal need not search the whole
// array for each appointment. Places already emptied are skipped.
CQueriedPlaces PlacesOf(const CZUVIAppointmentArray& apps)
{
    CQueriedPlaces places;
    places.reserve(size_t(apps.GetSize()));
    // emplace keeps the first place, the one a search from the start finds
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (apps[i] != nullptr)
            places.emplace(apps[i], i);
    return places;
}

// Empties the place of pApp in the queried array. A host that queried again from its handler moved
// the places: then pApp is searched for.
void EmptyQueriedPlace(CZUVIAppointmentArray& apps, CQueriedPlaces& places, const CZUVIAppointment* pApp)
{
    // The pointer serves as a key here and is not followed.
    const auto found = places.find(pApp);
    if (found == places.end())
        return;
    INT_PTR nPlace = found->second;
    // A place is used once. A second request for the same appointment finds nothing and returns.
    places.erase(found);
    if (nPlace >= apps.GetSize() || apps[nPlace] != pApp)
        nPlace = std::find(apps.GetData(), apps.GetData() + apps.GetSize(), pApp) - apps.GetData();
    // The place is set to nullptr and not removed, because removing it would shift the indexes the
    // map holds for the others. Loops over the queried array therefore have to expect null.
    if (nPlace < apps.GetSize())
        apps[nPlace] = nullptr;
}

// Makes the membership test quick for long selections. The pointers are stored and compared but
// not followed.
std::unordered_set<const CZUVIAppointment*> SetOf(const CList<CZUVIAppointment*, CZUVIAppointment*>& list)
{
    std::unordered_set<const CZUVIAppointment*> apps;
    apps.reserve(size_t(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        apps.insert(list.GetNext(pos));
    return apps;
}
}  // namespace

// Sends to m_pWndNotify or, if that is not set, to the parent window. Without a window or target
// the answer is 0, which callers read as no objection. A posted message returns whether it was
// queued and not the host's answer, so questions to the host have to be sent.
LRESULT CZUVIPlannerManagerCtrl::NotifyParent(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL bPost)
{
    CWnd* pTarget = m_pWndNotify;
    if (pTarget == nullptr && GetSafeHwnd() != nullptr)
        pTarget = CWnd::FromHandle(::GetParent(GetSafeHwnd()));
    if (GetSafeHwnd() == nullptr || pTarget == nullptr || pTarget->GetSafeHwnd() == nullptr)
        return 0;
    if (bPost)
        return pTarget->PostMessage(nMessage, wParam, lParam);
    return pTarget->SendMessage(nMessage, wParam, lParam);
}

// In these kinds an all-day or multi-day appointment calls for laying out the whole view;
// otherwise placing the appointments is enough. Ask before the storage takes the appointment,
// since it may delete it.
BOOL CZUVIPlannerManagerCtrl::NeedsFullLayout(const CZUVIAppointment* pApp) const
{
    return (pApp->IsAllDay() || pApp->IsMultiDay()) &&
           (m_Type == ZUVI_PLANNER_TYPE_DAY || m_Type == ZUVI_PLANNER_TYPE_WORK_WEEK ||
            m_Type == ZUVI_PLANNER_TYPE_MULTI || m_Type == ZUVI_PLANNER_TYPE_SCHEDULE);
}

// Expects the queried array to be up to date, so callers query first. Without a window or a view
// it does nothing.
void CZUVIPlannerManagerCtrl::LayoutAfterChange(BOOL bFullLayout)
{
    if (m_pCurrentView == nullptr || GetSafeHwnd() == nullptr)
        return;
    if (bFullLayout)
        m_pCurrentView->AdjustLayout(FALSE);
    else
        m_pCurrentView->AdjustAppointments();
    RedrawNow();
}

// Takes ownership of pApp from the first line: when the host refuses or the storage fails, it is
// deleted here and the caller must not use it again. Without bQuery the storage has the
// appointment, but the queried array does not yet.
BOOL CZUVIPlannerManagerCtrl::AddAppointment(CZUVIAppointment* pApp, BOOL bQuery, BOOL bRedraw)
{
    if (pApp == nullptr)
        return FALSE;
    std::unique_ptr<CZUVIAppointment> owned(pApp);
    if (m_bNotifyParent && NotifyParent(ZUVI_PLANNER_ADD_APPOINTMENT, 0, LPARAM(pApp)) == kRefused)
        return FALSE;
    // Filled in after the host was asked, so a resource the host sets in its handler is kept.
    if (pApp->GetResourceID() == 0)
        pApp->SetResourceID(GetCurrentResourceID());
    const BOOL bFullLayout = NeedsFullLayout(pApp);
    if (!m_pAppsStorage->Add(pApp))
        return FALSE;
    // The storage's from here on; an occurrence copy it takes over as an exception is already
    // deleted, so pApp is not touched again.
    owned.release();
    if (bQuery)
        QueryAppointments();
    if (bRedraw)
        LayoutAfterChange(bFullLayout);
    if (bQuery)
        UpdateCalendarsState(nullptr);
    return TRUE;
}

// The host is asked first, then the storage is updated, with dtOld to go by. Either can stop the
// update with FALSE, but changes already made to pApp itself are not undone here.
BOOL CZUVIPlannerManagerCtrl::UpdateAppointment(CZUVIAppointment* pApp, const COleDateTime& dtOld, BOOL bQuery,
                                                BOOL bRedraw)
{
    if (pApp == nullptr)
        return FALSE;
    if (m_bNotifyParent && NotifyParent(ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, LPARAM(pApp)) == kRefused)
        return FALSE;
    if (!m_pAppsStorage->Update(pApp, dtOld, FALSE))
        return FALSE;
    // A re-query deletes an occurrence copy, so the host is not handed one that is about to go.
    const BOOL bGoes = pApp->IsRecurrenceClone() && bQuery;
    if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_UPDATE_APPOINTMENT, 0, bGoes ? 0 : LPARAM(pApp));
    if (bQuery)
        QueryAppointments();
    else if (m_pCurrentView != nullptr)
    {
        // Without a new query the array keeps its members, but a changed time may alter their
        // order, so it is sorted again before the appointments are placed.
        CZUVIAppointment::SortAppointments(m_arQueryApps, m_arQueryApps.GetSize(), m_pCurrentView->GetSortMode());
        m_pCurrentView->AdjustAppointments();
    }
    if (bRedraw && GetSafeHwnd() != nullptr && m_pCurrentView != nullptr)
    {
        m_pCurrentView->AdjustAppointments();
        RedrawNow();
    }
    // Posted, so the host handles it once it is back in its message loop, after this update is
    // done.
    if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
    if (bQuery)
        UpdateCalendarsState(nullptr);
    return TRUE;
}

// Asks the host about each selected appointment: -1 keeps it, 1 for an occurrence removes its
// whole series, another answer removes just that one. Once a series is removed, its further
// selected occurrences are not asked about again.
void CZUVIPlannerManagerCtrl::RemoveSelectedAppointments(BOOL bQuery, BOOL bRedraw)
{
    std::unordered_set<DWORD> seriesRemoved;
    int nLayout = -1;  // unset; 0 appointments only, 1 the whole view
    CList<CZUVIAppointment*, CZUVIAppointment*> selected;
    // Works on a copy, because the loop takes entries out of the selection and a host may change
    // it as well.
    selected.AddTail(&m_lsSelectedApps.GetList());
    CQueriedPlaces queriedPlaces = PlacesOf(m_arQueryApps);
    for (POSITION pos = selected.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIAppointment* pApp = selected.GetNext(pos);
        if (pApp == nullptr)
            continue;
        // Once one appointment needs the whole view laid out, the value stays 1 whatever follows.
        if (nLayout != 1)
            nLayout = NeedsFullLayout(pApp) ? 1 : 0;
        const BOOL bClone = pApp->IsRecurrenceClone();
        LRESULT nAnswer = 0;
        if (!(bClone && seriesRemoved.count(pApp->GetRecurrenceID()) != 0) && m_bNotifyParent)
            nAnswer = NotifyParent(ZUVI_PLANNER_REMOVE_APPOINTMENT, 0, LPARAM(pApp));
        if (nAnswer == kRefused)
            continue;
        CZUVIAppointment* pRemove = pApp;
        // The series itself is removed in place of the occurrence. The occurrence copy stays in
        // the queried array, which owns it, until the next ClearQuery deletes it.
        if (bClone && nAnswer == 1)
        {
            pRemove = GetRecurrence(pApp->GetRecurrenceID());
            if (pRemove == nullptr)
                continue;
            if (nLayout != 1)
                nLayout = NeedsFullLayout(pRemove) ? 1 : 0;
            seriesRemoved.insert(pApp->GetRecurrenceID());
        }
        // The place is emptied before the storage gets the appointment; ClearQuery would otherwise
        // follow a pointer to something already deleted.
        EmptyQueriedPlace(m_arQueryApps, queriedPlaces, pRemove);
        // A host may have deselected it in its handler.
        m_lsSelectedApps.Remove(pApp);
        pApp->SetSelected(FALSE);
        // The storage takes over an occurrence copy (it becomes an exception of its series and is
        // deleted there): nothing touches it afterwards.
        m_pAppsStorage->Remove(pRemove);
    }
    // A removed series also takes its unselected occurrences off the view. If one of those was
    // all-day or multi-day, the whole view has to be laid out after all.
    if (nLayout != 1)
    {
        for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); ++i)
        {
            CZUVIAppointment* pApp = m_arQueryApps[i];
            if (pApp == nullptr || !pApp->IsRecurrenceClone() || seriesRemoved.count(pApp->GetRecurrenceID()) == 0)
                continue;
            nLayout = NeedsFullLayout(pApp) ? 1 : 0;
            if (nLayout == 1)
                break;
        }
    }
    // What is left was kept by the host's answer. It is deselected too, without the notification
    // that ClearAppointmentSelection sends.
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != nullptr;)
        m_lsSelectedApps.GetNext(pos)->SetSelected(FALSE);
    m_lsSelectedApps.RemoveAll();
    if (bQuery)
        QueryAppointments();
    if (bRedraw)
        LayoutAfterChange(nLayout == 1);
    if (bQuery)
        UpdateCalendarsState(nullptr);
}

// The host is not asked, just told afterwards, and then just if there was something to remove.
// When the storage refuses, FALSE is returned with the selection and the queried array already
// empty.
BOOL CZUVIPlannerManagerCtrl::RemoveAllAppointments(BOOL bRedraw)
{
    const BOOL bWasEmpty = m_pAppsStorage->IsEmpty();
    m_lsSelectedApps.RemoveAll();
    // Has to run before the storage is emptied: ClearQuery asks each appointment whether it is an
    // occurrence copy, so they must still exist.
    ClearQuery();
    if (!m_pAppsStorage->RemoveAll())
        return FALSE;
    if (bRedraw && GetSafeHwnd() != nullptr)
    {
        if (m_pCurrentView != nullptr)
            m_pCurrentView->AdjustLayout(FALSE);
        RedrawNow();
    }
    if (!bWasEmpty && m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0);
    UpdateCalendarsState(nullptr);
    return TRUE;
}

// Occurrence copies in the result belong to the caller, who has to delete them, as ClearQuery and
// UpdateCalendarsState do. In sort mode 1, also used without a view, the storage's order is left
// as it is.
void CZUVIPlannerManagerCtrl::QueryAppointments(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom,
                                                const COleDateTime& dtTo)
{
    m_pAppsStorage->Query(ar, dtFrom, dtTo);
    const int nMode = m_pCurrentView != nullptr ? m_pCurrentView->GetSortMode() : 1;
    if (nMode != 1)
        CZUVIAppointment::SortAppointments(ar, ar.GetSize(), nMode);
}

void CZUVIPlannerManagerCtrl::QueryAppointments()
{
    if (m_pCurrentView == nullptr)
        return;
    // The selection goes first, because it may point to occurrence copies that ClearQuery is about
    // to delete. A caller that wants to keep an appointment selected has to select it again
    // afterwards.
    ClearAppointmentSelection(FALSE);
    ClearQuery();
    QueryAppointments(m_arQueryApps, m_pCurrentView->GetDateStart(), m_pCurrentView->GetDateEnd());
}

// Occurrence copies were made for this query and belong to the array; the other appointments
// belong to the storage and are just let go. Clear the selection before calling this.
void CZUVIPlannerManagerCtrl::ClearQuery()
{
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); ++i)
    {
        if (m_arQueryApps[i] != nullptr && m_arQueryApps[i]->IsRecurrenceClone())
            delete m_arQueryApps[i];
    }
    m_arQueryApps.RemoveAll();
}

// Nothing is asked or announced when the appointment is already in the wanted state. Otherwise the
// host is asked first, and a nonzero answer leaves everything as it was.
void CZUVIPlannerManagerCtrl::SelectAppointment(CZUVIAppointment* pApp, BOOL bSelect, BOOL bRedraw)
{
    if (pApp == nullptr)
        return;
    const INT_PTR nBefore = m_lsSelectedApps.GetCount();
    const BOOL bSelected = m_lsSelectedApps.Contains(pApp);
    const BOOL bChanges = bSelect ? !bSelected : bSelected;
    if (bChanges && !(m_bNotifyParent && NotifyParent(ZUVI_PLANNER_BEFORE_SELECT_APPOINTMENT, bSelect, LPARAM(pApp))))
    {
        pApp->SetSelected(bSelect);
        if (bSelect)
            m_lsSelectedApps.Add(pApp);
        else
            m_lsSelectedApps.Remove(pApp);
        if (m_bNotifyParent)
            NotifyParent(ZUVI_PLANNER_SELECT_APPOINTMENT, bSelect, LPARAM(pApp));
    }
    // Compares the number selected before and after, so a refused change causes no repaint.
    if (bRedraw && nBefore != m_lsSelectedApps.GetCount())
        RedrawNow();
}

// The host is told of each deselection but cannot refuse it.
void CZUVIPlannerManagerCtrl::ClearAppointmentSelection(BOOL bRedraw)
{
    if (m_lsSelectedApps.IsEmpty())
        return;
    while (!m_lsSelectedApps.IsEmpty())
    {
        // The appointment leaves the list before the host hears of it, and the loop tests the list
        // anew each time, so a handler may change the selection itself.
        CZUVIAppointment* pApp = m_lsSelectedApps.RemoveTail();
        pApp->SetSelected(FALSE);
        if (m_bNotifyParent)
            NotifyParent(ZUVI_PLANNER_SELECT_APPOINTMENT, FALSE, LPARAM(pApp));
    }
    if (bRedraw)
        RedrawNow();
}

// Selects again those appointments of the list that are in the queried array, comparing pointers
// alone. Entries that are no longer queried are passed over, and the host can refuse each one
// through SelectAppointment.
void CZUVIPlannerManagerCtrl::RestoreAppointmentSelection(const CList<CZUVIAppointment*, CZUVIAppointment*>& list,
                                                          BOOL bRedraw)
{
    ClearAppointmentSelection(FALSE);
    // read after the clearing, which empties the list when it is the selection itself
    const std::unordered_set<const CZUVIAppointment*> wanted = SetOf(list);
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); ++i)
    {
        if (m_arQueryApps[i] != nullptr && wanted.count(m_arQueryApps[i]) != 0)
            SelectAppointment(m_arQueryApps[i], TRUE, FALSE);
    }
    if (!m_lsSelectedApps.IsEmpty() && bRedraw)
        RedrawNow();
}

CZUVIAppointment* CZUVIPlannerManagerCtrl::GetSelectedAppointment() const
{
    return m_lsSelectedApps.IsEmpty() ? nullptr : m_lsSelectedApps.GetHead();
}

// Just what is in the queried array can be scrolled to; for others the answer is FALSE. The
// pointer is compared first and handed to the view after it was found.
BOOL CZUVIPlannerManagerCtrl::EnsureVisible(CZUVIAppointment* pApp, BOOL bPartialOK)
{
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); ++i)
    {
        if (m_arQueryApps[i] == pApp && pApp != nullptr)
            return m_pCurrentView != nullptr && m_pCurrentView->EnsureVisible(pApp, bPartialOK);
    }
    return FALSE;
}

// Allows one operation at a time and returns TRUE just when a new one has begun. From NONE to a
// move the host is asked and may refuse. From a move to a resize the answer is FALSE and the move
// goes on. Back to NONE ends it, also with FALSE, so that result is no sign of failure.
BOOL CZUVIPlannerManagerCtrl::ChangeOperation(int nOperation, BOOL bResult)
{
    if (nOperation == m_ChangeOperation)
        return FALSE;
    if (m_ChangeOperation != ZUVI_PLANNER_CHANGE_OPERATION_NONE)
    {
        if (nOperation != ZUVI_PLANNER_CHANGE_OPERATION_NONE)
            return FALSE;
        const int nEnding = m_ChangeOperation;
        // Reset before the notification. The ending is posted, as no answer is needed, while the
        // beginning below is sent because its answer decides.
        m_ChangeOperation = ZUVI_PLANNER_CHANGE_OPERATION_NONE;
        if (m_bNotifyParent)
            NotifyParent(ZUVI_PLANNER_END_CHANGE_OPERATION, WPARAM(nEnding), LPARAM(bResult), TRUE);
        return FALSE;
    }
    // Set before the host is asked, so a nested call from its handler sees an operation running
    // and cannot begin another.
    m_ChangeOperation = nOperation;
    if (m_bNotifyParent && NotifyParent(ZUVI_PLANNER_BEGIN_CHANGE_OPERATION, WPARAM(nOperation), 0) != 0)
    {
        m_ChangeOperation = ZUVI_PLANNER_CHANGE_OPERATION_NONE;
        return FALSE;
    }
    return TRUE;
}

// --- dates ---

const COleDateTime& CZUVIPlannerManagerCtrl::GetDate() const
{
    // This getter and the four after it use the view without a test, so callers must have one.
    // GetViewDuration answers 0 instead.
    return m_pCurrentView->GetDate();
}

const COleDateTime& CZUVIPlannerManagerCtrl::GetDateStart() const
{
    return m_pCurrentView->GetDateStart();
}

const COleDateTime& CZUVIPlannerManagerCtrl::GetDateEnd() const
{
    return m_pCurrentView->GetDateEnd();
}

const COleDateTime& CZUVIPlannerManagerCtrl::GetSelectionStart() const
{
    return m_pCurrentView->GetSelectionStart();
}

const COleDateTime& CZUVIPlannerManagerCtrl::GetSelectionEnd() const
{
    return m_pCurrentView->GetSelectionEnd();
}

int CZUVIPlannerManagerCtrl::GetViewDuration() const
{
    return m_pCurrentView == nullptr ? 0 : m_pCurrentView->GetViewDuration();
}

// Moves a selection to the view's current day, keeping its time of day and its length. 10:00 to
// 11:30 on the 9th becomes 10:00 to 11:30 on the 12th.
void CZUVIPlannerManagerCtrl::CarrySelection(CZUVIPlannerView* pView, const COleDateTime& dtStart,
                                             const COleDateTime& dtEnd) const
{
    const COleDateTime day = planner_dates::CutToDay(pView->GetDate());
    const COleDateTimeSpan span = dtStart < dtEnd ? dtEnd - dtStart : dtStart - dtEnd;
    COleDateTime start = day + COleDateTimeSpan(0, dtStart.GetHour(), dtStart.GetMinute(), dtStart.GetSecond());
    COleDateTime end = start;
    // A selection made backwards, from 11:30 to 10:00, has its fixed end at 11:30. That becomes
    // the end, and the start lies the span of 1:30 before it, so the result runs forwards.
    if (dtStart < dtEnd)
        end = start + span;
    else
        start = start - span;
    const COleDateTime& rangeStart = pView->GetDateStart();
    const COleDateTime& rangeEnd = pView->GetDateEnd();
    // If either end falls outside the view's range, both are set to the default start, which
    // leaves a selection without length.
    if (start < rangeStart || start > rangeEnd || end < rangeStart || end > rangeEnd)
        start = end = DefaultSelectionStart(start);
    pView->SetSelection(start, end, FALSE);
}

// The time of day is cut off. The day that is already current returns without a notification,
// which also stops a calendar and a planner from setting each other in turn.
void CZUVIPlannerManagerCtrl::SetDate(const COleDateTime& date, BOOL bRedraw)
{
    if (m_pCurrentView == nullptr)
        return;
    const COleDateTime day = planner_dates::CutToDay(date);
    if (day == m_pCurrentView->GetDate())
        return;
    CZUVIPlannerView* pView = m_pCurrentView;
    const bool bInRange = day >= pView->GetDateStart() && day <= pView->GetDateEnd();
    if (m_Type == ZUVI_PLANNER_TYPE_WEEK || m_Type == ZUVI_PLANNER_TYPE_MONTH)
    {
        // The day lies on the page already shown, so the view keeps its range and its queried
        // appointments; just the current date and the selection move.
        if (bInRange && pView->CalculateDateStart(day) == pView->GetDateStart())
        {
            ClearAppointmentSelection(FALSE);
            pView->SetCurrentDate(day);
            pView->SetSelection(day, day, TRUE);
        }
        else
            pView->SetDate(day);
        OnDateChanged();
        return;
    }
    const BOOL bRedrawOff = HasVisibleWindow();
    if (bRedrawOff)
        SetRedraw(FALSE);
    // Read before the view changes its date, which may change the selection; CarrySelection needs
    // the old one.
    const COleDateTime dtSelStart = pView->GetSelectionStart();
    const COleDateTime dtSelEnd = pView->GetSelectionEnd();
    const bool bWeekKind = m_Type == ZUVI_PLANNER_TYPE_WORK_WEEK || m_Type == ZUVI_PLANNER_TYPE_FULL_WEEK;
    if (GetViewDuration() >= 2 && bInRange)
        pView->SetCurrentDate(day);
    else if (bWeekKind && bInRange)
    {
        if (bRedrawOff)
            SetRedraw(TRUE);
        OnDateChanged();
        return;
    }
    else
    {
        pView->SetDate(day);
        // The range the view chose can end before the day asked for. A Saturday asked of a week
        // that ends on Friday makes that week's first day the current date.
        if (bWeekKind && pView->GetDateEnd() < day)
            pView->SetCurrentDate(pView->GetDateStart());
    }
    CarrySelection(pView, dtSelStart, dtSelEnd);
    // Redraw must be on again before RedrawNow, which would otherwise paint nothing.
    if (bRedrawOff)
        SetRedraw(TRUE);
    if (bRedraw)
        RedrawNow();
    OnDateChanged();
}

// Picks the kind of view by the length of the interval. The dates count inclusively, so a
// difference of 6 means seven days.
void CZUVIPlannerManagerCtrl::SetDateInterval(const COleDateTime& date1, const COleDateTime& date2, BOOL bRedraw)
{
    if (m_pCurrentView == nullptr)
        return;
    const LONGLONG nDays = planner_dates::WholeDays(date1, date2);
    const BOOL bRedrawOff = HasVisibleWindow();
    if (bRedrawOff)
        SetRedraw(FALSE);
    CZUVICalendar* pCalendar = m_pWndCalendar;
    // The calendar is unlinked while the type and range change, so it is not set from a
    // half-finished state. It is linked again before OnDateChanged, which brings it up to date
    // once.
    m_pWndCalendar = nullptr;
    // Turns a count from 0 for Sunday into one from 1 for Sunday, the numbering GetDayOfWeek uses.
    const int nFirstDay = GetFirstDayOfWeek() + 1;
    if (nDays == 6 && CZUVIPlannerView::GetWeekStart(date1, nFirstDay) == date1 && m_Type != ZUVI_PLANNER_TYPE_SCHEDULE)
    {
        SetType(m_bFullWeekForWeekRanges ? ZUVI_PLANNER_TYPE_FULL_WEEK : ZUVI_PLANNER_TYPE_WEEK, FALSE);
        COleDateTime start = planner_dates::CutToDay(CZUVIPlannerView::GetWeekStart(date1, nFirstDay));
        // Steps forward to Monday, which is 2 in GetDayOfWeek. A week that starts on Sunday the
        // 4th is shown from Monday the 5th to the end of Sunday the 11th.
        while (start.GetDayOfWeek() != 2)
            start += planner_dates::OneDay();
        m_pCurrentView->SetRange(start, start + COleDateTimeSpan(6, 23, 59, 59));
        m_pCurrentView->SetDate(start);
    }
    else if ((nDays > 6 && m_Type != ZUVI_PLANNER_TYPE_SCHEDULE) || nDays >= 14)
    {
        // More than seven days need the month, except in the schedule, which takes up to 14 days
        // (a difference of 13). Seven days that do not begin at a week start go to the last
        // branch.
        SetType(ZUVI_PLANNER_TYPE_MONTH, FALSE);
        m_pCurrentView->SetDateInterval(date1, date2);
    }
    else
    {
        const int nOldType = m_Type;
        // The type may change the view, so the old selection is copied first and m_pCurrentView is
        // read again afterwards.
        const COleDateTime dtSelStart = m_pCurrentView->GetSelectionStart();
        const COleDateTime dtSelEnd = m_pCurrentView->GetSelectionEnd();
        SetType(m_Type == ZUVI_PLANNER_TYPE_MULTI || m_Type == ZUVI_PLANNER_TYPE_SCHEDULE ? m_Type
                                                                                          : ZUVI_PLANNER_TYPE_DAY,
                FALSE);
        m_pCurrentView->SetDateInterval(date1, date2);
        // The old selection is carried over from these four kinds; coming from another one, the
        // view keeps the selection it has.
        if (nOldType == ZUVI_PLANNER_TYPE_DAY || nOldType == ZUVI_PLANNER_TYPE_WORK_WEEK ||
            nOldType == ZUVI_PLANNER_TYPE_MULTI || nOldType == ZUVI_PLANNER_TYPE_SCHEDULE)
            CarrySelection(m_pCurrentView, dtSelStart, dtSelEnd);
    }
    if (bRedrawOff)
        SetRedraw(TRUE);
    if (bRedraw)
        RedrawNow();
    m_pWndCalendar = pCalendar;
    OnDateChanged();
}

// The calendar is brought up to date before the host is told, so a handler that reads the calendar
// finds it matching the planner.
void CZUVIPlannerManagerCtrl::OnDateChanged()
{
    SyncCalendar(nullptr);
    if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_DATE_CHANGED, 0, 0);
}

// --- calendar link ---

void CZUVIPlannerManagerCtrl::SetLinkedCalendar(CZUVICalendar* pCalendar)
{
    // The old calendar is released first, so two calendars are not left pointing at this planner.
    if (m_pWndCalendar != nullptr)
        m_pWndCalendar->SetPlanner(nullptr);
    m_pWndCalendar = pCalendar;
    // Forgetting the visible dates makes SyncCalendar see a change and set the marks of the new
    // calendar.
    m_dateFirst = m_dateLast = COleDateTime();
    if (pCalendar == nullptr)
        return;
    pCalendar->SetPlanner(this);
    SyncCalendar(pCalendar);
}

// A null pointer means the linked calendar. The selection is set each time, while the marks, which
// take a query of the storage, are renewed when the visible dates have changed. Changes to
// appointments call UpdateCalendarsState directly.
void CZUVIPlannerManagerCtrl::SyncCalendar(CZUVICalendar* pCalendar)
{
    if (pCalendar == nullptr)
        pCalendar = m_pWndCalendar;
    if (pCalendar == nullptr || pCalendar->GetSafeHwnd() == nullptr)
        return;
    UpdateCalendarsSelection(pCalendar);
    // Read after the selection was set, because setting it can scroll the calendar to other
    // months.
    const COleDateTime first = pCalendar->GetFirstVisibleDate();
    const COleDateTime last = pCalendar->GetLastVisibleDate();
    if (first == m_dateFirst && last == m_dateLast)
        return;
    m_dateFirst = first;
    m_dateLast = last;
    UpdateCalendarsState(pCalendar);
}

// The weekday on which the planner's rows begin, with 0 for Sunday and 1 for Monday. A week view,
// and a month with its weekend compressed, begin on Monday where the setting says Sunday.
int CZUVIPlannerManagerCtrl::GetShownWeekStart() const
{
    const int nFirst = GetFirstDayOfWeek();
    switch (m_Type)
    {
    case ZUVI_PLANNER_TYPE_WORK_WEEK:
        return 1;
    case ZUVI_PLANNER_TYPE_WEEK:
        return nFirst == 0 ? 1 : nFirst;
    case ZUVI_PLANNER_TYPE_MONTH:
        return nFirst == 0 && m_pCurrentView != nullptr && m_pCurrentView->IsCompressWeekend() ? 1 : nFirst;
    default:
        return nFirst;
    }
}

void CZUVIPlannerManagerCtrl::UpdateCalendarsSelection(CZUVICalendar* pCalendar)
{
    if (pCalendar == nullptr)
        pCalendar = m_pWndCalendar;
    if (pCalendar == nullptr || pCalendar->GetSafeHwnd() == nullptr || m_pCurrentView == nullptr)
        return;
    // A week the planner shows is one row of the calendar.
    if (pCalendar->GetFirstDayOfWeek() != GetShownWeekStart())
        pCalendar->SetFirstDayOfWeek(GetShownWeekStart());
    const std::vector<COleDateTime> selected = pCalendar->GetSelectedDates();
    // the smallest and largest day, whatever order the calendar keeps its selection in
    const auto [itLowest, itHighest] = std::minmax_element(
        selected.begin(), selected.end(), [](const COleDateTime& a, const COleDateTime& b) { return a.m_dt < b.m_dt; });
    // An empty selection gives the zero date, which does not match a shown range, so the days are
    // set below.
    const COleDateTime lowest = selected.empty() ? planner_dates::ZeroDate() : *itLowest;
    const COleDateTime highest = selected.empty() ? planner_dates::ZeroDate() : *itHighest;
    COleDateTime start = planner_dates::CutToDay(GetDateStart());
    const int nCount = GetViewDuration();
    // The same rule as in GetShownWeekStart, but counted from 1 for Sunday; the two have to be
    // changed together.
    int nFirstDay = GetFirstDayOfWeek() + 1;
    if (m_Type == ZUVI_PLANNER_TYPE_WEEK && nFirstDay == 1)
        nFirstDay = 2;
    if (m_Type == ZUVI_PLANNER_TYPE_MONTH && m_pCurrentView->IsCompressWeekend() && nFirstDay == 1)
        nFirstDay = 2;
    if (m_Type == ZUVI_PLANNER_TYPE_WEEK || m_Type == ZUVI_PLANNER_TYPE_MONTH)
        start = CZUVIPlannerView::GetWeekStart(start, nFirstDay);
    // Both ends are included: seven days from the 5th end on the 11th.
    const COleDateTime last = start + COleDateTimeSpan(nCount - 1, 0, 0, 0);
    // A calendar whose selection already has these ends is left alone. Days missing in between are
    // not noticed.
    if (planner_dates::CutToDay(lowest) == start && planner_dates::CutToDay(highest) == last)
        return;
    std::vector<COleDateTime> days;
    for (int i = 0; i < nCount; ++i)
        days.push_back(start + COleDateTimeSpan(i, 0, 0, 0));
    pCalendar->SetSelectedDates(days, FALSE, TRUE);
}

// Collects the days that have appointments within the calendar's visible dates and hands them over
// as marks. It makes its own query and leaves the planner's queried array untouched.
void CZUVIPlannerManagerCtrl::UpdateCalendarsState(CZUVICalendar* pCalendar)
{
    if (pCalendar == nullptr)
        pCalendar = m_pWndCalendar;
    if (pCalendar == nullptr || pCalendar->GetSafeHwnd() == nullptr)
        return;
    const COleDateTime firstShown = planner_dates::CutToDay(pCalendar->GetFirstVisibleDate());
    const COleDateTime lastShown = planner_dates::CutToDay(pCalendar->GetLastVisibleDate());
    CZUVIAppointmentArray apps;
    QueryAppointments(apps, pCalendar->GetFirstVisibleDate(), pCalendar->GetLastVisibleDate());
    std::vector<COleDateTime> marks;
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        const CZUVIAppointment* pApp = apps[i];
        if (pApp->IsAllDay())
        {
            // An all-day appointment enters the zero date and none of its own days.
            marks.push_back(planner_dates::ZeroDate());
            continue;
        }
        const COleDateTime& start = pApp->GetStart();
        marks.push_back(start);
        if (planner_dates::IsSameDay(start, pApp->GetFinish()))
            continue;
        COleDateTime finish = pApp->GetFinish();
        // A finish at midnight does not count as a day. From the 3rd at 22:00 to the 5th at 0:00,
        // the finish moves back to the 4th, and the marks are the 3rd and the 4th.
        if (finish.GetHour() == 0 && finish.GetMinute() == 0 && finish.GetSecond() == 0)
            finish -= planner_dates::OneDay();
        // Only the days the calendar shows: an appointment may span thousands of years.
        const COleDateTime lastDay = std::min(planner_dates::CutToDay(finish), lastShown);
        for (COleDateTime day = std::max(planner_dates::CutToDay(start) + planner_dates::OneDay(), firstShown);
             day <= lastDay; day += planner_dates::OneDay())
            marks.push_back(day);
    }
    // This query's occurrence copies belong to this method. They are deleted after the marks are
    // collected, as the loop above still reads them.
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        if (apps[i]->IsRecurrenceClone())
            delete apps[i];
    }
    pCalendar->MarkDates(marks, TRUE);
}
