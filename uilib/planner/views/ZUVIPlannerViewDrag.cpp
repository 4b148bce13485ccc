// The base view while planner data is dragged over it: the effect a drop would have, and a
// preview of the dragged appointments where they would land, drawn beside the control's own.

#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <algorithm>
#include <memory>

// Tells what a drop would do and keeps a preview of the dragged appointments where they would
// land. OnDragOver drives it: when the effect or the date under the pointer changes, it empties
// the preview, puts the drag data back to its original times, moves it and queries it for the
// visible dates. m_arDragData owns the appointments read from the data object and, once filled, is
// reused until ClearDragPreview; m_arDragApps holds what the query gave. The drawing code asks the
// small predicates here which of the originals and previews to show.
BOOL CZUVIPlannerView::IsDragDrop() const
{
    return m_pPlanner != nullptr && m_pPlanner->IsDragDrop();
}

DROPEFFECT CZUVIPlannerView::GetCurrentDropEffect() const
{
    return m_pPlanner == nullptr ? DROPEFFECT_NONE : m_pPlanner->GetCurrentDropEffect();
}

BOOL CZUVIPlannerView::IsDragPreviewShown() const
{
    if (m_arDragApps.IsEmpty())
        return FALSE;
    // No preview while a drag without the copy bit still stands at its starting place: the
    // originals are drawn there already.
    return !(IsDragDrop() && (GetCurrentDropEffect() & DROPEFFECT_COPY) == 0 && IsCaptureUnchanged());
}

BOOL CZUVIPlannerView::IsHiddenByMove(const CZUVIAppointment* pApp) const
{
    // The selected originals leave their old place only once a move has somewhere else to go; a
    // copy, no effect or an unchanged date keeps them.
    const DROPEFFECT effect = GetCurrentDropEffect();
    return pApp->IsSelected() && IsDragDrop() && effect != DROPEFFECT_NONE && (effect & DROPEFFECT_COPY) == 0 &&
           !IsCaptureUnchanged();
}

int CZUVIPlannerView::GetPlacedLists(const CZUVIAppointmentArray* lists[2]) const
{
    // Fills the array from the front, the preview first when it is shown. With a count of 1,
    // lists[1] is left unset, so a caller must stop at the count.
    int nLists = 0;
    if (IsDragPreviewShown())
        lists[nLists++] = &m_arDragApps;
    lists[nLists++] = &GetQueriedAppointments();
    return nLists;
}

BOOL CZUVIPlannerView::IsInDragPreview(const CZUVIAppointment* pApp) const
{
    // Compares pointers, so an equal copy of a previewed appointment does not count.
    for (INT_PTR i = 0; i < m_arDragApps.GetSize(); ++i)
        if (m_arDragApps[i] == pApp)
            return TRUE;
    return FALSE;
}

DROPEFFECT CZUVIPlannerView::GetDropEffect(DWORD dwKeyState, const CPoint& point) const
{
    if (HitTestArea(point) == HITTEST_NOWHERE)
        return DROPEFFECT_NONE;
    return GetDragEffect(dwKeyState, point);
}

DROPEFFECT CZUVIPlannerView::GetDragEffect(DWORD dwKeyState, const CPoint&) const
{
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CZUVIPlannerView::EmptyDragPreview()
{
    // the occurrences the query made are the preview's; the drag data stays
    const CZUVIAppointment* const* pDataBegin = m_arDragData.GetData();
    const CZUVIAppointment* const* pDataEnd = pDataBegin + m_arDragData.GetSize();
    // A dragged occurrence is a recurrence clone as well, so the clone flag alone does not show
    // who owns it; the search keeps the appointments of m_arDragData from being deleted here.
    for (INT_PTR i = 0; i < m_arDragApps.GetSize(); ++i)
        if (m_arDragApps[i]->IsRecurrenceClone() && std::find(pDataBegin, pDataEnd, m_arDragApps[i]) == pDataEnd)
            delete m_arDragApps[i];
    m_arDragApps.RemoveAll();
    if (m_pDragStorage != nullptr)
        m_pDragStorage->RemoveAll();
}

void CZUVIPlannerView::ClearDragPreview()
{
    // The preview must go first: EmptyDragPreview reads m_arDragData and the appointments in the
    // preview, which would dangle once the data is deleted.
    EmptyDragPreview();
    m_pDragStorage.reset();
    for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
        delete m_arDragData[i];
    m_arDragData.RemoveAll();
    m_arDragOriginals.RemoveAll();
    m_bDragDataRefused = FALSE;
}

BOOL CZUVIPlannerView::ResetDragData(COleDataObject* pDataObject)
{
    if (m_arDragData.IsEmpty())
    {
        // GetFileData hands over a CFile the caller must delete, hence the unique_ptr.
        const std::unique_ptr<CFile> pFile(pDataObject->GetFileData(CZUVIPlannerManagerCtrl::GetClipboardFormat()));
        m_bDragDataRefused = pFile == nullptr || !CZUVIPlannerManagerCtrl::ReadAppointments(
                                                     pFile.get(), m_arDragData, 0, planner_dates::ZeroDate(), 0);
        if (m_bDragDataRefused)
            return FALSE;
        // Moving changes the appointments themselves. Their first values are kept so that each
        // move starts from them and the shifts do not add up.
        m_arDragOriginals.SetSize(m_arDragData.GetSize());
        for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
        {
            const CZUVIAppointment* pApp = m_arDragData[i];
            m_arDragOriginals[i] =
                XDragOriginal{pApp->GetStart(), pApp->GetFinish(), pApp->IsAllDay(), pApp->GetResourceID()};
        }
    }
    for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = m_arDragData[i];
        const XDragOriginal& original = m_arDragOriginals[i];
        pApp->SetAllDay(original.bAllDay);
        pApp->SetInterval(original.start, original.finish);
        pApp->SetResourceID(original.nResourceID);
    }
    return TRUE;
}

void CZUVIPlannerView::MoveDragData()
{
    if (!IsDragDrop())
    {
        CZUVIPlannerManagerCtrl::MoveAppointmentsTo(m_arDragData, m_pPlanner->GetType(), m_dtCaptureCurrent, 0);
        return;
    }
    // The span is passed as a positive length with its direction beside it: from the 10th back to
    // the 7th it is 3 days with bForward FALSE.
    const BOOL bForward = m_dtCaptureStart < m_dtCaptureCurrent;
    CZUVIPlannerManagerCtrl::ShiftAppointments(
        m_arDragData, bForward ? m_dtCaptureCurrent - m_dtCaptureStart : m_dtCaptureStart - m_dtCaptureCurrent,
        bForward);
}

void CZUVIPlannerView::FillDragPreview()
{
    EmptyDragPreview();
    if (m_pDragStorage == nullptr)
    {
        auto pStorage = std::make_unique<CZUVIAppointmentStorage>();
        // The storage only borrows the appointments; ClearDragPreview deletes the drag data.
        pStorage->SetAutoDelete(FALSE);
        m_pDragStorage = std::move(pStorage);
    }
    // Occurrences go in before any master: a storage takes an occurrence of a master it holds
    // over as an exception and deletes it, and the drag data must outlive the preview.
    for (const bool bOccurrences : {true, false})
        for (INT_PTR i = 0; i < m_arDragData.GetSize(); ++i)
        {
            CZUVIAppointment* pApp = m_arDragData[i];
            if ((pApp->IsRecurrenceClone() != FALSE) != bOccurrences)
                continue;
            pApp->SetSelected(TRUE);
            m_pDragStorage->Add(pApp);
        }
    m_pDragStorage->Query(m_arDragApps, m_DateStart, m_DateEnd);
    // Occurrences made by the query are new objects that the loop above has not seen, so the
    // selection is set on the result too.
    for (INT_PTR i = 0; i < m_arDragApps.GetSize(); ++i)
        m_arDragApps[i]->SetSelected(TRUE);
}

DROPEFFECT CZUVIPlannerView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pPlanner == nullptr)
        return DROPEFFECT_NONE;
    DROPEFFECT effect = GetDropEffect(dwKeyState, point);
    const BOOL bEffectChanged = effect != GetCurrentDropEffect();
    const BOOL bUnchangedBefore = IsCaptureUnchanged();
    m_nDragPreviewChanged = 0;
    BOOL bDateChanged = FALSE;
    if (effect != DROPEFFECT_NONE)
    {
        const COleDateTime date = GetDateFromPoint(point);
        // A zero date leaves m_dtCaptureCurrent, and with it the preview's place, as it was.
        if (!planner_dates::IsZeroDate(date) && !(date == m_dtCaptureCurrent))
        {
            m_dtCaptureCurrent = date;
            bDateChanged = TRUE;
        }
    }
    // With the same effect and date the preview stands as it is, which spares a rebuild on each
    // mouse move.
    if (!bEffectChanged && !bDateChanged)
    {
        m_nDragPreviewChanged = IsCaptureUnchanged() != bUnchangedBefore ? 1 : 0;
        return effect;
    }
    EmptyDragPreview();
    if (effect == DROPEFFECT_NONE)
    {
        m_nDragPreviewChanged = 1;
        return DROPEFFECT_NONE;
    }
    if (!ResetDragData(pDataObject))
        return DROPEFFECT_NONE;
    MoveDragData();
    FillDragPreview();
    // Asked again now that the data has been moved. A refusal at this point takes the preview
    // away; another answer replaces the first.
    const DROPEFFECT dragEffect = GetDragEffect(dwKeyState, point);
    if (dragEffect != effect && dragEffect == DROPEFFECT_NONE)
    {
        EmptyDragPreview();
        m_nDragPreviewChanged = 1;
        return DROPEFFECT_NONE;
    }
    effect = dragEffect;
    m_nDragPreviewChanged = 1;
    return effect;
}
