#include "uilib/planner/model/ZUVIRecurrence.h"

#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/model/ZUVIPlannerArchive.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(CZUVIRecurrence, CObject, VERSIONABLE_SCHEMA | 1)

namespace recurrence
{
bool IsTimeMoved(const COleDateTime& date, const COleDateTime& defaultDate)
{
    return date.GetStatus() != COleDateTime::valid ||
           !(std::fabs((date - defaultDate).GetTotalDays()) < planner_dates::kHalfSecond);
}

bool IsTimeID(DWORD dwID)
{
    return dwID == ZUVI_APPOINTMENT_PROPERTY_START || dwID == ZUVI_APPOINTMENT_PROPERTY_FINISH;
}

COleDateTime ReadDate(const CZUVIAppointmentPropertyList& props, DWORD dwID)
{
    if (const CZUVIAppointmentProperty* pProp = props.GetValue(dwID))
        return pProp->AsCheckedDate();
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

// An exception's start and finish are applied to its occurrence: out of the calendar they would
// file it where no query finds it, as any archived date would.
void CheckTimeProperties(const CZUVIAppointmentPropertyList& props)
{
    for (DWORD dwID : {ZUVI_APPOINTMENT_PROPERTY_START, ZUVI_APPOINTMENT_PROPERTY_FINISH})
        if (const CZUVIAppointmentProperty* pProp = props.GetValue(dwID))
            ZUVICheckCalendarDates({pProp->AsCheckedDate()});
}

// Puts a copy of the property under the id, in place of what was there.
void PutCopy(CZUVIAppointmentPropertyList& props, DWORD dwID, const CZUVIAppointmentBaseProperty& prop)
{
    std::unique_ptr<CObject> pObject(prop.GetRuntimeClass()->CreateObject());
    auto* pCopy = DYNAMIC_DOWNCAST(CZUVIAppointmentBaseProperty, pObject.get());
    if (pCopy == nullptr)
        return;
    pCopy->CopyFrom(prop);
    pObject.release();
    CZUVIAppointmentBaseProperty*& pSlot = props[dwID];
    delete pSlot;
    pSlot = pCopy;
}
}  // namespace recurrence

using namespace recurrence;

CZUVIRecurrence::~CZUVIRecurrence()
{
    delete m_pRule;
    RemoveExceptions();
}

void CZUVIRecurrence::SetRule(const CZUVIRecurrenceBaseRule* pRule)
{
    if (pRule == nullptr)
        return;
    CZUVIRecurrenceBaseRule* pClone = pRule->Clone();
    delete m_pRule;
    RemoveExceptions();
    m_pRule = pClone;
}

void CZUVIRecurrence::RemoveExceptions()
{
    for (POSITION pos = m_Exceptions.GetStartPosition(); pos != nullptr;)
    {
        COleDateTime date;
        XZUVIRecurrenceException* pException = nullptr;
        m_Exceptions.GetNextAssoc(pos, date, pException);
        delete pException;
    }
    m_Exceptions.RemoveAll();
}

CZUVIRecurrence::XZUVIRecurrenceException* CZUVIRecurrence::FindException(const COleDateTime& date) const
{
    XZUVIRecurrenceException* pException = nullptr;
    m_Exceptions.Lookup(planner_dates::ToWholeSecond(date), pException);
    return pException;
}

CZUVIRecurrence::XZUVIRecurrenceException& CZUVIRecurrence::FindOrCreateException(const COleDateTime& date)
{
    if (XZUVIRecurrenceException* pException = FindException(date))
        return *pException;
    auto pException = std::make_unique<XZUVIRecurrenceException>();
    m_Exceptions[planner_dates::ToWholeSecond(date)] = pException.get();
    return *pException.release();
}

// --- occurrences ---------------------------------------------------------------------------------

CZUVIAppointment* CZUVIRecurrence::CreateOccurrence(const COleDateTime& date)
{
    if (m_pAppointment == nullptr)
        return nullptr;
    const XZUVIRecurrenceException* pException = FindException(date);
    if (pException != nullptr && pException->m_bDeleted)
        return nullptr;
    CZUVIAppointment* pOccurrence = CZUVIAppointment::CreateRecurrenceClone(m_pAppointment, date);
    if (pOccurrence != nullptr && pException != nullptr)
        pOccurrence->SetProperties(pException->m_Properties);
    return pOccurrence;
}

void CZUVIRecurrence::QueryOccurrences(CArray<CZUVIAppointment*, CZUVIAppointment*>& arResult,
                                       const COleDateTime& dtFrom, const COleDateTime& dtTo)
{
    arResult.RemoveAll();
    if (m_pAppointment == nullptr)
        return;
    CollectChangedOccurrences(arResult, dtFrom, dtTo);
    if (m_pRule != nullptr)
        CollectPatternOccurrences(arResult, dtFrom, dtTo);
}

void CZUVIRecurrence::CollectChangedOccurrences(CArray<CZUVIAppointment*, CZUVIAppointment*>& arResult,
                                                const COleDateTime& dtFrom, const COleDateTime& dtTo)
{
    // a changed occurrence shows where it was moved to, wherever its pattern date lies
    for (POSITION pos = m_Exceptions.GetStartPosition(); pos != nullptr && arResult.GetSize() < kMaxOccurrences;)
    {
        COleDateTime date;
        XZUVIRecurrenceException* pException = nullptr;
        m_Exceptions.GetNextAssoc(pos, date, pException);
        if (pException->m_bDeleted)
            continue;
        const COleDateTime& start = pException->m_dtStart;
        const COleDateTime& finish = pException->m_dtFinish;
        const bool bTouches = (dtFrom <= start && start <= dtTo) || (dtFrom <= finish && finish <= dtTo) ||
                              (start < dtFrom && dtTo < finish);
        if (!bTouches)
            continue;
        if (CZUVIAppointment* pOccurrence = CreateOccurrence(date))
            arResult.Add(pOccurrence);
    }
}

COleDateTime CZUVIRecurrence::GetFirstPatternDate(const COleDateTime& dtFrom, const COleDateTime& dtTo) const
{
    COleDateTime cur = m_pRule->GetStartDate();
    const COleDateTime& masterStart = m_pAppointment->GetStart();
    const COleDateTime& masterFinish = m_pAppointment->GetFinish();
    const bool bSingleDay =
        masterStart.GetYear() == masterFinish.GetYear() && masterStart.GetDayOfYear() == masterFinish.GetDayOfYear();
    if (!bSingleDay && cur < dtFrom)
    {
        // start early enough to find occurrences that began before the range and reach into it
        const double dDays = std::trunc(m_pAppointment->GetDuration().GetTotalDays() + 0.5);
        const COleDateTime early = dtFrom - COleDateTimeSpan(std::isfinite(dDays) ? dDays : 0.0);
        if (early > cur)
            cur = m_pRule->GetFirstOccurrenceFrom(early);
    }
    else if (cur <= dtTo && cur <= dtFrom)
        cur = m_pRule->GetFirstOccurrenceFrom(dtFrom);
    return cur;
}

void CZUVIRecurrence::CollectPatternOccurrences(CArray<CZUVIAppointment*, CZUVIAppointment*>& arResult,
                                                const COleDateTime& dtFrom, const COleDateTime& dtTo)
{
    const INT_PTR nMaxSteps = kMaxOccurrences + m_Exceptions.GetCount();
    COleDateTime cur = GetFirstPatternDate(dtFrom, dtTo);
    for (INT_PTR nStep = 0; nStep < nMaxSteps && arResult.GetSize() < kMaxOccurrences; ++nStep)
    {
        if (cur.GetStatus() != COleDateTime::valid || CZUVIRecurrenceBaseRule::IsZeroDate(cur) || !(cur <= dtTo))
            break;
        // an exception's date, changed or deleted, was dealt with above
        if (!IsException(cur))
        {
            std::unique_ptr<CZUVIAppointment> pOccurrence(CreateOccurrence(cur));
            // an occurrence that ends where the range begins does not touch it
            if (pOccurrence != nullptr &&
                !(pOccurrence->GetFinish() == dtFrom && !(pOccurrence->GetStart() == pOccurrence->GetFinish())))
                arResult.Add(pOccurrence.release());
        }
        const COleDateTime next = m_pRule->GetNextOccurrence(cur);
        if (next.GetStatus() == COleDateTime::valid && !CZUVIRecurrenceBaseRule::IsZeroDate(next) && !(next > cur))
            break;
        cur = next;
    }
}

// --- exceptions ----------------------------------------------------------------------------------

void CZUVIRecurrence::SetException(const COleDateTime& date, const CZUVIAppointmentPropertyList* pProps, BOOL bDelete)
{
    if (bDelete)
    {
        XZUVIRecurrenceException& exception = FindOrCreateException(date);
        exception.m_bDeleted = TRUE;
        exception.m_Properties.RemoveAll();
        return;
    }
    if (m_pAppointment == nullptr || pProps == nullptr)
        return;
    CZUVIAppointmentPropertyList snapshot;
    m_pAppointment->GetProperties(snapshot);
    const COleDateTime start = ReadDate(*pProps, ZUVI_APPOINTMENT_PROPERTY_START);
    const COleDateTime finish = ReadDate(*pProps, ZUVI_APPOINTMENT_PROPERTY_FINISH);
    const COleDateTimeSpan spanStart = m_pRule != nullptr ? m_pRule->GetTimeStart() : COleDateTimeSpan();
    const COleDateTimeSpan spanFinish = m_pRule != nullptr ? m_pRule->GetTimeFinish() : COleDateTimeSpan();
    bool bTimeChanged = IsTimeMoved(start, date + spanStart) || IsTimeMoved(finish, date + spanFinish);

    XZUVIRecurrenceException* pExisting = FindException(date);
    if (pExisting != nullptr)
    {
        CZUVIAppointmentPropertyList& recorded = pExisting->m_Properties;
        if (recorded.Has(ZUVI_APPOINTMENT_PROPERTY_START) || recorded.Has(ZUVI_APPOINTMENT_PROPERTY_FINISH))
            bTimeChanged = true;
        // what was recorded before counts as the occurrence's own value
        for (POSITION pos = recorded.GetStartPosition(); pos != nullptr;)
        {
            DWORD dwID = 0;
            CZUVIAppointmentBaseProperty* pProp = nullptr;
            recorded.GetNextProperty(pos, dwID, pProp);
            if (!IsTimeID(dwID) && pProp != nullptr)
                PutCopy(snapshot, dwID, *pProp);
        }
    }

    CArray<DWORD, DWORD> arDifferent;
    for (POSITION pos = snapshot.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwID = 0;
        CZUVIAppointmentBaseProperty* pMaster = nullptr;
        snapshot.GetNextProperty(pos, dwID, pMaster);
        const CZUVIAppointmentBaseProperty* pNew = pProps->Get(dwID);
        if ((IsTimeID(dwID) && !bTimeChanged) || pNew == nullptr)
            continue;
        if (IsTimeID(dwID) || !pNew->IsEqual(pMaster))
            arDifferent.Add(dwID);
    }
    if (arDifferent.IsEmpty())
        return;

    XZUVIRecurrenceException& exception = FindOrCreateException(date);
    exception.m_dtStart = start;
    exception.m_dtFinish = finish;
    for (INT_PTR i = 0; i < arDifferent.GetSize(); ++i)
        PutCopy(exception.m_Properties, arDifferent[i], *pProps->Get(arDifferent[i]));
}

// --- archive -------------------------------------------------------------------------------------

void CZUVIRecurrence::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(m_pRule);
        ar << DWORD(m_Exceptions.GetCount());
        for (POSITION pos = m_Exceptions.GetStartPosition(); pos != nullptr;)
        {
            COleDateTime date;
            XZUVIRecurrenceException* pException = nullptr;
            m_Exceptions.GetNextAssoc(pos, date, pException);
            ar << date << pException->m_dtStart << pException->m_dtFinish << DWORD(pException->m_bDeleted);
            if (!pException->m_bDeleted)
                ar.WriteObject(&pException->m_Properties);
        }
        return;
    }
    RemoveExceptions();
    // the rule read is taken as it is: the clone SetRule would make has the same values
    if (CZUVIRecurrenceBaseRule* pRule = ZUVI_READ_OWNED(ar, CZUVIRecurrenceBaseRule))
    {
        delete m_pRule;
        m_pRule = pRule;
    }
    DWORD dwCount = 0;
    ar >> dwCount;
    if (dwCount > kMaxArchivedExceptions)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (DWORD i = 0; i < dwCount; ++i)
    {
        auto pException = std::make_unique<XZUVIRecurrenceException>();
        COleDateTime date;
        DWORD dwDeleted = 0;
        ar >> date >> pException->m_dtStart >> pException->m_dtFinish >> dwDeleted;
        ZUVICheckCalendarDates({date, pException->m_dtStart, pException->m_dtFinish});
        pException->m_bDeleted = dwDeleted != 0;
        if (!pException->m_bDeleted)
        {
            std::unique_ptr<CZUVIAppointmentPropertyList> pProps(ZUVI_READ_OWNED(ar, CZUVIAppointmentPropertyList));
            if (pProps != nullptr)
            {
                CheckTimeProperties(*pProps);
                pException->m_Properties.Copy(*pProps);
            }
        }
        XZUVIRecurrenceException*& pSlot = m_Exceptions[planner_dates::ToWholeSecond(date)];
        delete pSlot;
        pSlot = pException.release();
    }
}
