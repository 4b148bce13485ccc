#include "uilib/planner/model/ZUVIRecurrence.h"

#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/model/ZUVIPlannerArchive.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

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

// Whether a changed occurrence of those times shows in the range: it begins or ends in it, or
// runs through it.
bool Touches(const COleDateTime& start, const COleDateTime& finish, const COleDateTime& dtFrom,
             const COleDateTime& dtTo)
{
    return (dtFrom <= start && start <= dtTo) || (dtFrom <= finish && finish <= dtTo) ||
           (start < dtFrom && dtTo < finish);
}

// Days from the zero date in the order of time, as dates compare.
double TimeOf(const COleDateTime& date)
{
    return (date - planner_dates::ZeroDate()).GetTotalDays();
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

// The records not deleted, of a valid start at or before a valid finish, sorted by start, with a
// tree of the latest finish over each run of them: those that may touch a range are the ones that
// begin before its end and finish after its beginning, found in log time each. The few others
// (a time not valid, a finish before the start) are tried at every query, and so are the records
// changed since the index was made, until there are so many that it is made again.
struct CZUVIRecurrence::XTimeIndex
{
    struct XEntry
    {
        double dStart;
        double dFinish;
        const XRecord* pRecord;
    };
    static constexpr size_t kMostChanged = 1024;

    explicit XTimeIndex(const XExceptionMap& exceptions)
    {
        ordered.reserve(size_t(exceptions.GetCount()));
        for (const XRecord* pRecord = exceptions.PGetFirstAssoc(); pRecord != nullptr;
             pRecord = exceptions.PGetNextAssoc(pRecord))
        {
            const XZUVIRecurrenceException& exception = *pRecord->value;
            if (exception.m_bDeleted)
                continue;
            const XEntry entry{TimeOf(exception.m_dtStart), TimeOf(exception.m_dtFinish), pRecord};
            const bool bOrdered = planner_dates::IsValidDate(exception.m_dtStart) &&
                                  planner_dates::IsValidDate(exception.m_dtFinish) && entry.dStart <= entry.dFinish;
            (bOrdered ? ordered : others).push_back(entry);
        }
        std::sort(ordered.begin(), ordered.end(), [](const XEntry& a, const XEntry& b) { return a.dStart < b.dStart; });
        while (nLeaves < ordered.size())
            nLeaves *= 2;
        latestFinish.assign(2 * nLeaves, -std::numeric_limits<double>::infinity());
        for (size_t i = 0; i < ordered.size(); ++i)
            latestFinish[nLeaves + i] = ordered[i].dFinish;
        for (size_t node = nLeaves - 1; node >= 1; --node)
            latestFinish[node] = std::max(latestFinish[2 * node], latestFinish[2 * node + 1]);
    }

    // False once the index had better be made again.
    bool NoteChanged(const XRecord* pRecord)
    {
        changed.insert(pRecord);
        return changed.size() <= kMostChanged;
    }

    // The records that may touch the range, more perhaps, each once.
    std::vector<const XRecord*> Candidates(const COleDateTime& dtFrom, const COleDateTime& dtTo) const
    {
        std::vector<const XRecord*> found;
        auto take = [&](const XEntry& entry)
        {
            if (changed.count(entry.pRecord) == 0)
                found.push_back(entry.pRecord);
        };
        std::for_each(others.begin(), others.end(), take);
        const double dFrom = TimeOf(dtFrom);
        const double dTo = TimeOf(dtTo);
        if (planner_dates::IsValidDate(dtFrom) && planner_dates::IsValidDate(dtTo) && dFrom <= dTo)
        {
            // dates within half a second compare equal
            const auto end = std::upper_bound(ordered.begin(), ordered.end(), dTo + planner_dates::kHalfSecond,
                                              [](double d, const XEntry& entry) { return d < entry.dStart; });
            Collect(1, 0, nLeaves, size_t(end - ordered.begin()), dFrom - planner_dates::kHalfSecond, take);
        }
        else
            std::for_each(ordered.begin(), ordered.end(), take);
        for (const XRecord* pRecord : changed)
            if (!pRecord->value->m_bDeleted)
                found.push_back(pRecord);
        return found;
    }

private:
    // The entries below the node, before nEnd, that finish after dBegin.
    template <class Take>
    void Collect(size_t node, size_t nFirst, size_t nPast, size_t nEnd, double dBegin, Take& take) const
    {
        if (nFirst >= nEnd || !(latestFinish[node] > dBegin))
            return;
        if (node >= nLeaves)
        {
            take(ordered[nFirst]);
            return;
        }
        const size_t nMiddle = (nFirst + nPast) / 2;
        Collect(2 * node, nFirst, nMiddle, nEnd, dBegin, take);
        Collect(2 * node + 1, nMiddle, nPast, nEnd, dBegin, take);
    }

    std::vector<XEntry> ordered;
    std::vector<XEntry> others;
    size_t nLeaves = 1;
    // node 1 the root, the entries' finishes from nLeaves on
    std::vector<double> latestFinish;
    // records changed or added since (the map's records stay where they are until removed)
    std::unordered_set<const XRecord*> changed;
};

CZUVIRecurrence::CZUVIRecurrence() = default;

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
    m_pTimeIndex.reset();
}

const CZUVIRecurrence::XTimeIndex& CZUVIRecurrence::GetTimeIndex()
{
    if (m_pTimeIndex == nullptr)
        m_pTimeIndex = std::make_unique<XTimeIndex>(m_Exceptions);
    return *m_pTimeIndex;
}

void CZUVIRecurrence::NoteChanged(const COleDateTime& date)
{
    if (m_pTimeIndex != nullptr && !m_pTimeIndex->NoteChanged(m_Exceptions.PLookup(planner_dates::ToWholeSecond(date))))
        m_pTimeIndex.reset();
}

void CZUVIRecurrence::KeepFirstInMapOrder(std::vector<const XRecord*>& records, size_t nMost) const
{
    // the map is walked bucket by bucket, each bucket's chain from its head
    const UINT nBuckets = m_Exceptions.GetHashTableSize();
    auto bucketOf = [nBuckets](const XRecord* pRecord)
    { return HashKey<const COleDateTime&>(pRecord->key) % nBuckets; };
    std::vector<std::pair<UINT, const XRecord*>> places;
    places.reserve(records.size());
    for (const XRecord* pRecord : records)
        places.emplace_back(bucketOf(pRecord), pRecord);
    // only the first that a query still takes are put in order, not a dense range's every record
    const size_t nKept = std::min(nMost, places.size());
    std::partial_sort(places.begin(), places.begin() + std::ptrdiff_t(nKept), places.end(),
                      [&](const auto& a, const auto& b)
                      {
                          if (a.first != b.first)
                              return a.first < b.first;
                          for (const XRecord* pRecord = m_Exceptions.PGetNextAssoc(a.second);
                               pRecord != nullptr && bucketOf(pRecord) == a.first;
                               pRecord = m_Exceptions.PGetNextAssoc(pRecord))
                              if (pRecord == b.second)
                                  return true;
                          return false;
                      });
    records.resize(nKept);
    for (size_t i = 0; i < nKept; ++i)
        records[i] = places[i].second;
}

CZUVIRecurrence::XZUVIRecurrenceException* CZUVIRecurrence::FindRecord(const COleDateTime& date) const
{
    XZUVIRecurrenceException* pException = nullptr;
    m_Exceptions.Lookup(planner_dates::ToWholeSecond(date), pException);
    return pException;
}

const CZUVIRecurrence::XZUVIRecurrenceException* CZUVIRecurrence::FindException(const COleDateTime& date) const
{
    return FindRecord(date);
}

CZUVIRecurrence::XZUVIRecurrenceException& CZUVIRecurrence::FindOrCreateException(const COleDateTime& date)
{
    if (XZUVIRecurrenceException* pException = FindRecord(date))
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
    std::vector<const XRecord*> records = GetTimeIndex().Candidates(dtFrom, dtTo);
    records.erase(
        std::remove_if(records.begin(), records.end(),
                       [&](const XRecord* pRecord)
                       { return !Touches(pRecord->value->m_dtStart, pRecord->value->m_dtFinish, dtFrom, dtTo); }),
        records.end());
    KeepFirstInMapOrder(records, size_t(kMaxOccurrences - arResult.GetSize()));
    for (size_t i = 0; i < records.size() && arResult.GetSize() < kMaxOccurrences; ++i)
        if (CZUVIAppointment* pOccurrence = CreateOccurrence(records[i]->key))
            arResult.Add(pOccurrence);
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
        NoteChanged(date);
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

    const XZUVIRecurrenceException* pExisting = FindException(date);
    if (pExisting != nullptr)
    {
        const CZUVIAppointmentPropertyList& recorded = pExisting->m_Properties;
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
    NoteChanged(date);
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
        ReadException(ar);
}

void CZUVIRecurrence::ReadException(CArchive& ar)
{
    COleDateTime date;
    COleDateTime start;
    COleDateTime finish;
    DWORD dwDeleted = 0;
    ar >> date >> start >> finish >> dwDeleted;
    ZUVICheckCalendarDates({date, start, finish});
    std::unique_ptr<CZUVIAppointmentPropertyList> pProps;
    if (dwDeleted == 0)
    {
        pProps.reset(ZUVI_READ_OWNED(ar, CZUVIAppointmentPropertyList));
        if (pProps != nullptr)
            CheckTimeProperties(*pProps);
    }
    auto fill = [&](XZUVIRecurrenceException& exception)
    {
        exception.m_bDeleted = dwDeleted != 0;
        exception.m_dtStart = start;
        exception.m_dtFinish = finish;
        if (pProps != nullptr)
            exception.m_Properties.Copy(*pProps);
        else
            exception.m_Properties.RemoveAll();
    };
    // A later record of a date replaces the earlier one. Without values it does so in place, so
    // that an archive listing dates many times, as pasted data of records under a second apart
    // may, makes and frees no record for each; with values it is made whole first, so that running
    // out of memory while copying them leaves the earlier one as it was.
    const COleDateTime key = planner_dates::ToWholeSecond(date);
    XZUVIRecurrenceException*& pSlot = m_Exceptions[key];
    if (pSlot != nullptr && pProps == nullptr)
    {
        fill(*pSlot);
        return;
    }
    try
    {
        auto pNew = std::make_unique<XZUVIRecurrenceException>();
        fill(*pNew);
        delete pSlot;
        pSlot = pNew.release();
    }
    catch (...)
    {
        // a date new to the map is not left filed without its record
        if (pSlot == nullptr)
            m_Exceptions.RemoveKey(key);
        throw;
    }
}
