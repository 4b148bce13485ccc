// Appointments dragged with the mouse: the drag that starts in a planner once selected
// appointments are pulled past the drag distance, and drops on a planner or on its linked
// calendar. A drop of this planner's own drag moves the appointments (reported as updates the
// host may refuse); data from elsewhere is added as new appointments. Dragged data comes from
// outside and is read through the checked archive readers.

#include "platform/mfc/MfcOleDataSourcePtr.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <memory>

namespace
{
// Runs both ends of a drag in one class. StartDragDrop writes the selection to an archive and
// blocks inside DoDragDrop; when the target is this same planner, OnDragOver and OnDrop run inside
// that call, with m_bDragDrop telling them the data is their own. A drop goes through BeginDrop,
// then RunDrop, which reads the archive, lets PlaceDropped or the calendar's lambda shift the
// copies and hand them to AddDropped, and closes with EndDrop. m_dtDrop holds the drop date
// between BeginDrop and EndDrop, and m_bNotifyParent is switched off while a move is placed and
// put back before the summary notifications.
constexpr UINT kDragFileGrowBytes = 4096;

// The kinds in which a drop can turn a timed appointment into an all-day one or back, depending on
// whether it lands in the header band.
BOOL IsVerticalKind(int nType)
{
    return nType == ZUVI_PLANNER_TYPE_DAY || nType == ZUVI_PLANNER_TYPE_WORK_WEEK || nType == ZUVI_PLANNER_TYPE_MULTI;
}

// After a drop these kinds keep a selection with times; the other kinds cut it to whole days.
BOOL IsRowKind(int nType)
{
    return IsVerticalKind(nType) || nType == ZUVI_PLANNER_TYPE_SCHEDULE;
}

// The result is exactly 0 or 1, which AddDropped relies on when it compares it with bToBand using
// !=.
BOOL IsAllDayLike(const CZUVIAppointment* pApp)
{
    return pApp->IsAllDay() || pApp->IsMultiDay();
}

// Entries that AddDropped has already handed over are null, and deleting null does nothing, so
// this frees just the appointments still owned by the array.
void DeleteDropped(CZUVIAppointmentArray& apps)
{
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        delete apps[i];
    apps.RemoveAll();
}
}  // namespace

// --- the drag side ---

BOOL CZUVIPlannerManagerCtrl::CanStartDragDrop() const
{
    return !m_bDragDrop && m_pCurrentView != nullptr && m_pCurrentView->CanStartDragDrop() &&
           !m_lsSelectedApps.IsEmpty() && ZUVIGlobalUtils.IsBeyondDragThreshold(m_ptCaptureStart, m_ptCaptureCurrent);
}

// Does nothing unless a drag is running. StartDragDrop calls it as soon as DoDragDrop returns, so
// the code after that call no longer counts as part of a drag.
void CZUVIPlannerManagerCtrl::StopDragDrop()
{
    if (m_pCurrentView == nullptr || !m_bDragDrop)
        return;
    m_DropSource.ResetState();
    m_bDragDrop = FALSE;
    m_dragEffect = DROPEFFECT_NONE;
}

void CZUVIPlannerManagerCtrl::StartDragDrop()
{
    // ChangeOperation comes last because it opens the drag operation; from here on each exit has
    // to close it with ZUVI_PLANNER_CHANGE_OPERATION_NONE.
    if (m_pCurrentView == nullptr || m_bDragDrop || !CanStartDragDrop() ||
        !ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_DRAG))
        return;
    const COleDataSourcePtr pSource(new COleDataSource);
    try
    {
        CSharedFile file(GMEM_MOVEABLE, kDragFileGrowBytes);
        // FALSE when none of the selected appointments may be copied, and then no drag starts. The
        // flag must be set before DoDragDrop, since the drop handlers read it during that call.
        m_bDragDrop = SerializeSelectedAppointments(&file);
        // Detach gives up the file's memory block and the data source takes it over, so it is not
        // freed here.
        if (m_bDragDrop)
            pSource->CacheGlobalData(s_cfPlanner, file.Detach());
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        m_bDragDrop = FALSE;
    }
    if (!m_bDragDrop)
    {
        ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_NONE, FALSE);
        return;
    }
    StopCapture();
    // The drag is measured from the move that started it.
    m_pCurrentView->StartCapture();
    m_dragEffect = DROPEFFECT_NONE;
    m_DropSource.ResetState();
    // A read-only planner can only be copied from: without DROPEFFECT_MOVE no target can ask for
    // the originals to be removed.
    const DROPEFFECT allowed =
        m_bReadOnly ? DROPEFFECT_SCROLL | DROPEFFECT_COPY : DROPEFFECT_SCROLL | DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // Returns only when the drag has ended. A drop on this planner has been fully handled by
    // OnDrop by then.
    const DROPEFFECT result = pSource->DoDragDrop(allowed, nullptr, &m_DropSource);
    const BOOL bDone = result == DROPEFFECT_MOVE || result == DROPEFFECT_COPY;
    m_pCurrentView->StopCapture();
    StopDragDrop();
    // A move to another window: the originals go.
    const BOOL bRemoved = result == DROPEFFECT_MOVE && !m_lsSelectedApps.IsEmpty();
    // When the planner itself took the move, AddDropped has already removed the originals and the
    // drop has cleared the selection, so the selection is empty here and nothing is removed twice.
    if (bRemoved)
        RemoveSelectedAppointments(FALSE, FALSE);
    m_pCurrentView->ClearDragPreview();
    if (bRemoved)
    {
        ClearAppointmentSelection(FALSE);
        QueryAppointments();
        AdjustLayout(TRUE);
        UpdateCalendarsState(nullptr);
    }
    else if (m_bLayoutChangedByDrag && !bDone)
    {
        // BeginDrop sets this flag when the host refuses the drop of an own drag; it is used up
        // here by one full layout.
        m_bLayoutChangedByDrag = FALSE;
        AdjustLayout(TRUE);
    }
    else
        RedrawNow();
    if (m_bNotifyParent && bDone)
        NotifyParent(ZUVI_PLANNER_DRAG_APPOINTMENTS, WPARAM(result), 0);
    ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_NONE, bDone);
    // Sent after the operation is closed, and for a cancelled drag as well.
    if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
}

// --- the drop side ---

DROPEFFECT CZUVIPlannerManagerCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CZUVIPlannerManagerCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // Data that one step could not read is not read again at the next: it is refused until the drag leaves.
    if (m_bReadOnly || m_pCurrentView == nullptr || m_pCurrentView->IsDragDataRefused())
        return DROPEFFECT_NONE;
    const DROPEFFECT effect = m_pCurrentView->OnDragOver(pDataObject, dwKeyState, point);
    const int nChanged = m_pCurrentView->GetDragPreviewChanged();
    // During an own drag an unchanged preview returns the effect stored at the last change, not
    // the one just worked out.
    if (nChanged == 0 && m_bDragDrop)
        return m_dragEffect;
    m_dragEffect = effect;
    // Nothing moved: nothing to place again.
    if (nChanged == 0)
        return effect;
    // One kind of change needs only the appointments placed again; any other value needs the
    // layout redone.
    if (nChanged == 1)
        m_pCurrentView->AdjustAppointments();
    else
        m_pCurrentView->AdjustLayout(FALSE);
    RedrawNow();
    return effect;
}

void CZUVIPlannerManagerCtrl::OnDragLeave()
{
    m_dragEffect = DROPEFFECT_NONE;
    ForgetDragPreview();
}

void CZUVIPlannerManagerCtrl::ForgetDragPreview()
{
    if (m_pCurrentView == nullptr)
        return;
    // Asked before ClearDragPreview, which empties the list. Without a preview on screen the
    // placing and redrawing are skipped.
    const BOOL bShown = !m_pCurrentView->GetDragPreview().IsEmpty();
    m_pCurrentView->ClearDragPreview();
    if (!bShown)
        return;
    m_pCurrentView->AdjustAppointments();
    RedrawNow();
}

DROPEFFECT CZUVIPlannerManagerCtrl::OnDragScroll(DWORD dwKeyState, CPoint point)
{
    return m_pCurrentView == nullptr ? DROPEFFECT_NONE : m_pCurrentView->OnDragScroll(dwKeyState, point);
}

void CZUVIPlannerManagerCtrl::GetDragScrollRect(CRect& rect) const
{
    // Without a current view the caller gets an empty rectangle, not whatever it passed in.
    rect.SetRectEmpty();
    if (m_pCurrentView != nullptr)
        m_pCurrentView->GetDragScrollRect(rect);
}

BOOL CZUVIPlannerManagerCtrl::BeginDrop()
{
    // Data from elsewhere opens a drop operation of its own. For an own drag the drag operation is
    // still open from StartDragDrop, so the host is asked by a direct notification instead, and a
    // nonzero answer refuses the drop.
    if (!m_bDragDrop)
        return ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_DROP);
    if (m_bNotifyParent &&
        NotifyParent(ZUVI_PLANNER_BEGIN_CHANGE_OPERATION, WPARAM(ZUVI_PLANNER_CHANGE_OPERATION_DROP), 0) != 0)
    {
        m_bLayoutChangedByDrag = TRUE;
        return FALSE;
    }
    return TRUE;
}

// Mirrors BeginDrop: closes the operation for data from elsewhere, or sends the matching end
// notification for an own drag. It must follow each BeginDrop that succeeded, and it clears
// m_dtDrop.
void CZUVIPlannerManagerCtrl::EndDrop(BOOL bResult)
{
    if (!m_bDragDrop)
        ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_NONE, bResult);
    else if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_END_CHANGE_OPERATION, WPARAM(ZUVI_PLANNER_CHANGE_OPERATION_DROP), LPARAM(bResult));
    m_dtDrop = planner_dates::ZeroDate();
}

BOOL CZUVIPlannerManagerCtrl::ReadDropped(COleDataObject* pDataObject, int nType, const COleDateTime& dtTo,
                                          CZUVIAppointmentArray& apps)
{
    // GetFileData hands over a new file object, which the caller has to delete, or null when the
    // format cannot be had.
    const std::unique_ptr<CFile> pFile(pDataObject->GetFileData(s_cfPlanner));
    // With a time delta of 0 the day kinds measure the shift from the full hour: an earliest start
    // of 10:47 dropped at 14:00 is moved by 4 hours to 14:47. A zero dtTo leaves the times as they
    // were read.
    return pFile != nullptr && ReadAppointments(pFile.get(), apps, nType, dtTo, 0);
}

// Takes occurrences out of the selection so that RemoveSelectedAppointments passes them by. With a
// resource given, only those already in it leave; the others stay to be removed, because
// AddDropped detaches their copies from the series.
void CZUVIPlannerManagerCtrl::DropOccurrencesFromSelection(const UINT* pResource)
{
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != nullptr;)
    {
        // GetNext has moved pos on before RemoveAt, so removing the current entry does not break
        // the walk.
        const POSITION posThis = pos;
        const CZUVIAppointment* pApp = m_lsSelectedApps.GetNext(pos);
        if (pApp->IsRecurrenceClone() && (pResource == nullptr || pApp->GetResourceID() == *pResource))
            m_lsSelectedApps.RemoveAt(posThis);
    }
}

// Must run before any shift or all-day change. The entries match apps by index, and AddDropped
// uses them to put back a move that the host refuses.
void CZUVIPlannerManagerCtrl::KeepDroppedTimes(const CZUVIAppointmentArray& apps, XDroppedTimesArray& originals)
{
    originals.SetSize(apps.GetSize());
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        originals[i] =
            XDroppedTimes{apps[i]->GetStart(), apps[i]->GetFinish(), apps[i]->IsAllDay(), apps[i]->GetResourceID()};
}

void CZUVIPlannerManagerCtrl::AddDropped(CZUVIAppointmentArray& apps, const XDroppedTimesArray& originals, BOOL bMove,
                                         const UINT* pResource, BOOL bVertical, BOOL bToBand)
{
    // Copies, and data from elsewhere, never stay tied to a recurrence series; only a move within
    // this planner may keep the tie.
    const BOOL bDetach = !m_bDragDrop || !bMove;
    if (m_bDragDrop)
    {
        // An occurrence that stays with its series is updated through its copy, not removed.
        DropOccurrencesFromSelection(pResource);
        if (bMove)
            RemoveSelectedAppointments(FALSE, FALSE);
    }
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = apps[i];
        apps[i] = nullptr;  // the storage or this loop disposes of it from here on
        if (pApp->IsRecurrenceClone() && (bDetach || (pResource != nullptr && pApp->GetResourceID() != *pResource)))
            pApp->RemoveRecurrence();
        if (pResource != nullptr)
            pApp->SetResourceID(*pResource);
        // Crossing between the band and the time grid flips the all-day state. Both ends are set
        // to the drop date, so the earlier length and the shift made in PlaceDropped are not
        // carried over.
        if (bVertical && IsAllDayLike(pApp) != bToBand)
        {
            pApp->SetAllDay(bToBand);
            pApp->SetInterval(m_dtDrop, m_dtDrop);
        }
        if (bMove && NotifyParent(ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, LPARAM(pApp)) != 0)
        {
            // Refused: the moved appointment goes back where it was dragged from.
            if (pApp->IsRecurrenceClone())
            {
                // The occurrence was taken out of the selection and not removed, so dropping its
                // copy is enough to leave it where it was.
                delete pApp;
                continue;
            }
            // The original was removed above, so this copy has to take its place, with its old
            // times, all-day state and resource.
            const XDroppedTimes& original = originals[i];
            pApp->SetAllDay(original.bAllDay);
            pApp->SetInterval(original.start, original.finish);
            pApp->SetResourceID(original.nResourceID);
            AddAppointment(pApp, FALSE, FALSE);
            continue;
        }
        // Worked out before AddAppointment, because pApp is not touched once the storage has it.
        // An occurrence is reported with 0 instead of a pointer.
        const LPARAM lParam = pApp->IsRecurrenceClone() ? 0 : LPARAM(pApp);
        if (AddAppointment(pApp, FALSE, FALSE) && bMove)
            NotifyParent(ZUVI_PLANNER_UPDATE_APPOINTMENT, 0, lParam);
    }
    apps.RemoveAll();
}

BOOL CZUVIPlannerManagerCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    // A move that ends where it began changes nothing, so it is turned away before the host is
    // asked.
    if (m_pCurrentView == nullptr || m_bReadOnly || (dropEffect != DROPEFFECT_MOVE && dropEffect != DROPEFFECT_COPY) ||
        (dropEffect == DROPEFFECT_MOVE && m_pCurrentView->IsCaptureUnchanged()))
    {
        ForgetDragPreview();
        return FALSE;
    }
    // Set before BeginDrop, so the date is in place while the host decides. A refusal resets it
    // here, since EndDrop does not run then.
    m_dtDrop = m_pCurrentView->GetCaptureCurrentDate();
    if (!BeginDrop())
    {
        m_dtDrop = planner_dates::ZeroDate();
        m_pCurrentView->ClearDragPreview();
        AdjustLayout(TRUE);
        return FALSE;
    }
    m_pCurrentView->ClearDragPreview();
    // An own drag is read without a target so that its original times can be kept; PlaceDropped
    // then shifts it by the distance dragged. Data from elsewhere has no drag start here and is
    // moved to the date under the pointer while it is read.
    const COleDateTime target = m_bDragDrop ? planner_dates::ZeroDate() : m_pCurrentView->GetDateFromPoint(point);
    const UINT nDropResource = m_pCurrentView->GetResourceFromPoint(point);
    const UINT nOldResource = m_pCurrentView->GetCurrentResourceID();
    return RunDrop(
        [&](CZUVIAppointmentArray& apps)
        {
            const BOOL bRead = ReadDropped(pDataObject, m_Type, target, apps);
            if (bRead)
                PlaceDropped(apps, dropEffect, point, nDropResource, nOldResource);
            return bRead;
        });
}

// Whatever readAndPlace does, the drop is closed by EndDrop. An MFC exception ends as a failed
// drop with FALSE; any other exception is passed on after the clean-up. Appointments not yet
// handed over are deleted in both cases.
BOOL CZUVIPlannerManagerCtrl::RunDrop(const std::function<BOOL(CZUVIAppointmentArray&)>& readAndPlace)
{
    CZUVIAppointmentArray apps;
    BOOL bRead = FALSE;
    try
    {
        // back before the drop ends, however the reading ends
        const CZUVIScopedValue notify(m_bNotifyParent);
        bRead = readAndPlace(apps);
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        DeleteDropped(apps);
    }
    catch (...)
    {
        DeleteDropped(apps);
        EndDrop(FALSE);
        throw;
    }
    EndDrop(bRead);
    return bRead;
}

void CZUVIPlannerManagerCtrl::PlaceDropped(CZUVIAppointmentArray& apps, DROPEFFECT dropEffect, const CPoint& point,
                                           UINT nDropResource, UINT nOldResource)
{
    const BOOL bVertical = IsVerticalKind(m_Type);
    const int nArea = m_pCurrentView->HitTestArea(point);
    const BOOL bToBand =
        bVertical && (nArea == HITTEST_HEADER || nArea == HITTEST_HEADER_ALLDAY || nArea == HITTEST_HEADER_RESOURCE);
    // A drop on the schedule's resource header changes only the resource: both the change to times
    // and the shift below are skipped.
    const BOOL bScheduleRows = m_Type == ZUVI_PLANNER_TYPE_SCHEDULE && nArea == HITTEST_HEADER_RESOURCE;
    XDroppedTimesArray originals;
    KeepDroppedTimes(apps, originals);
    const COleDateTime dayOfDrop = planner_dates::CutToDay(m_dtDrop);
    for (INT_PTR i = 0; m_Type == ZUVI_PLANNER_TYPE_SCHEDULE && !bScheduleRows && i < apps.GetSize(); ++i)
    {
        // On the schedule's time line an all-day appointment dropped at a time of day gets times.
        CZUVIAppointment* pApp = apps[i];
        // A drop exactly at midnight leaves the appointment all-day. Otherwise one that starts and
        // finishes on 5 May 00:00 becomes 5 May 00:00 to 6 May 00:00, and is then shifted like the
        // rest.
        if (pApp->IsAllDay() && !(m_dtDrop == dayOfDrop))
        {
            pApp->SetAllDay(FALSE);
            pApp->SetInterval(pApp->GetStart(), pApp->GetFinish() + planner_dates::OneDay());
        }
    }
    if (m_bDragDrop && !bScheduleRows)
    {
        const COleDateTime& dragStart = m_pCurrentView->GetCaptureStartDate();
        const BOOL bForward = dragStart < m_dtDrop;
        // The span is kept positive and bForward carries the direction. A drag from 10:00 to 13:30
        // moves a 9:00 to 10:00 appointment to 12:30 to 13:30. Data from elsewhere was shifted
        // while it was read and must not be shifted again.
        ShiftAppointments(apps, bForward ? m_dtDrop - dragStart : dragStart - m_dtDrop, bForward);
    }
    const BOOL bMove = m_bDragDrop && dropEffect == DROPEFFECT_MOVE;
    // A move reports its changes as updates, not as additions.
    const BOOL bNotify = m_bNotifyParent;
    if (bMove)
        m_bNotifyParent = FALSE;
    // Taken before the appointments are added, and put back below once the resource has been
    // switched.
    COleDateTime selStart = m_pCurrentView->GetSelectionStart();
    COleDateTime selEnd = m_pCurrentView->GetSelectionEnd();
    AddDropped(apps, originals, bMove, &nDropResource, bVertical, bToBand);
    if (IsRowKind(m_Type))
    {
        if (selStart == selEnd)
            selEnd += m_pCurrentView->GetMinimumSpan();
        // The end is made to fall inside the last row: with a minimum span of 30 minutes, an empty
        // selection at 9:00 becomes 9:00:00 to 9:29:59.
        selEnd -= COleDateTimeSpan(0, 0, 0, 1);
    }
    else
    {
        selStart = planner_dates::CutToDay(selStart);
        selEnd = planner_dates::CutToDay(selEnd);
    }
    // If the view does not switch, the old resource stays, and the resource notification at the
    // end is not sent.
    const UINT nResource =
        m_pCurrentView->SetCurrentResourceID(nDropResource, FALSE, FALSE) ? nDropResource : nOldResource;
    m_pCurrentView->SetSelection(selStart, selEnd, FALSE);
    ClearAppointmentSelection(FALSE);
    QueryAppointments();
    AdjustLayout(TRUE);
    UpdateCalendarsState(nullptr);
    // Put back here and not left to RunDrop, because the notifications below depend on it.
    m_bNotifyParent = bNotify;
    if (!m_bNotifyParent)
        return;
    NotifyParent(ZUVI_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
    NotifyParent(ZUVI_PLANNER_DROP_APPOINTMENTS, 0, 0);
    if (nResource != nOldResource)
        NotifyParent(ZUVI_PLANNER_RESOURCEID_CHANGED, 0, 0);
}

BOOL CZUVIPlannerManagerCtrl::OnDropToCalendar(COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                               const COleDateTime& date)
{
    if (m_pCurrentView == nullptr || m_bReadOnly || (dropEffect != DROPEFFECT_MOVE && dropEffect != DROPEFFECT_COPY))
        return FALSE;
    m_dtDrop = date;
    if (!BeginDrop())
    {
        m_dtDrop = planner_dates::ZeroDate();
        return FALSE;
    }
    m_pCurrentView->ClearDragPreview();
    const BOOL bNotify = m_bNotifyParent;
    return RunDrop(
        [&](CZUVIAppointmentArray& apps)
        {
            // Read without a date so that KeepDroppedTimes sees the original times; the move to
            // the calendar's date follows as a separate step.
            if (!ReadDropped(pDataObject, ZUVI_PLANNER_TYPE_WEEK, planner_dates::ZeroDate(), apps))
                return FALSE;
            XDroppedTimesArray originals;
            KeepDroppedTimes(apps, originals);
            // As the week kind: the earliest one moves to the date keeping its time of day.
            MoveAppointmentsTo(apps, ZUVI_PLANNER_TYPE_WEEK, m_dtDrop, 0);
            const BOOL bMove = m_bDragDrop && dropEffect == DROPEFFECT_MOVE;
            if (bMove)
                m_bNotifyParent = FALSE;
            // A calendar has neither resources nor a header band, so the null resource keeps each
            // appointment's own and no all-day state is changed.
            AddDropped(apps, originals, bMove, nullptr, FALSE, FALSE);
            ClearAppointmentSelection(FALSE);
            QueryAppointments();
            SetDate(m_dtDrop, FALSE);
            if (m_pCurrentView != nullptr)
                m_pCurrentView->AdjustLayout(TRUE);
            UpdateCalendarsState(nullptr);
            // As in PlaceDropped, the flag has to be back before the two notifications that test
            // it.
            m_bNotifyParent = bNotify;
            if (m_bNotifyParent)
            {
                NotifyParent(ZUVI_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0);
                NotifyParent(ZUVI_PLANNER_DROP_APPOINTMENTS, 0, 0);
            }
            return TRUE;
        });
}
