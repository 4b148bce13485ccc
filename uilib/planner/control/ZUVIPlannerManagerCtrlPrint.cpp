// The planner's print job: one print object per job, chosen by the view kind, fed from the
// current view's dates and the storage's current resource.

#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/printing/ZUVIPlannerPrintDay.h"
#include "uilib/planner/printing/ZUVIPlannerPrintDual.h"
#include "uilib/planner/printing/ZUVIPlannerPrintMonth.h"
#include "uilib/planner/printing/ZUVIPlannerPrintWeek.h"

// Keeps one print job going from prepare through begin and page output to end, with m_pPrint
// holding the job's object between the calls. The object is made while preparing, or at the
// beginning if none exists by then, and the end step deletes it and lays the control out again.
// Begin and page output do nothing while m_pPrint is null.
void CZUVIPlannerManagerCtrl::DeletePrint()
{
    delete m_pPrint;
    m_pPrint = nullptr;
}

CRuntimeClass* CZUVIPlannerManagerCtrl::GetDefaultPrintClass() const
{
    switch (m_Type)
    {
    case ZUVI_PLANNER_TYPE_WORK_WEEK:
    case ZUVI_PLANNER_TYPE_WEEK:
    case ZUVI_PLANNER_TYPE_FULL_WEEK:
        return RUNTIME_CLASS(CZUVIPlannerPrintWeek);
    case ZUVI_PLANNER_TYPE_MONTH:
        return RUNTIME_CLASS(CZUVIPlannerPrintMonth);
    case ZUVI_PLANNER_TYPE_DAY:
    case ZUVI_PLANNER_TYPE_MULTI:
    case ZUVI_PLANNER_TYPE_SCHEDULE:
        // A view spanning 1 day gets the day class; a multi view spanning 3 days gets the dual
        // one.
        return GetViewDuration() == 1 ? RUNTIME_CLASS(CZUVIPlannerPrintDay) : RUNTIME_CLASS(CZUVIPlannerPrintDual);
    default:
        return nullptr;
    }
}

void CZUVIPlannerManagerCtrl::OnPreparePrinting(CPrintInfo* pInfo, CRuntimeClass* pPrintClass)
{
    // A caller's class must derive from CZUVIPlannerPrint for the static_cast below to hold.
    if (pPrintClass == nullptr || !pPrintClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIPlannerPrint)))
        pPrintClass = GetDefaultPrintClass();
    if (pPrintClass == nullptr)
        return;
    auto* pPrint = static_cast<CZUVIPlannerPrint*>(pPrintClass->CreateObject());
    if (pPrint == nullptr)
        return;
    // The previous object goes only once its successor exists, so a failed creation leaves
    // m_pPrint as it was.
    DeletePrint();
    m_pPrint = pPrint;
    m_pPrint->OnPreparePrinting(pInfo);
}

void CZUVIPlannerManagerCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrintClass)
{
    if (m_pPrint == nullptr)
        OnPreparePrinting(pInfo, pPrintClass);
    if (m_pPrint == nullptr)
        return;
    // Only the current resource's appointments go on paper.
    auto* pMultiStorage =
        m_bIsMultiResourceStorage ? static_cast<CZUVIAppointmentBaseMultiStorage*>(m_pAppsStorage) : nullptr;
    const UINT nPreviousResource = pMultiStorage != nullptr ? pMultiStorage->GetCurrentResourceID() : 0;
    if (pMultiStorage != nullptr)
        pMultiStorage->SetCurrentResourceID(GetCurrentResourceID());
    m_pPrint->OnBeginPrinting(pDC, pInfo, this);
    // The switch lasts only for the call above; OnPrint runs with the earlier resource current
    // again.
    if (pMultiStorage != nullptr)
        pMultiStorage->SetCurrentResourceID(nPreviousResource);
}

void CZUVIPlannerManagerCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pPrint != nullptr)
        m_pPrint->OnPrint(pDC, pInfo);
}

void CZUVIPlannerManagerCtrl::OnEndPrinting(CDC*, CPrintInfo*)
{
    DeletePrint();
    AdjustLayout(TRUE);
}
