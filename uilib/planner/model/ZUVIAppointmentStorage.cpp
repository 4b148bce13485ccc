/*
 * Files appointments by the day of their start and gathers them again for a range of days. Add
 * writes a place into the index m_places and puts the appointment on its day's pending list; the
 * day's trees take it when a query or a removal next reads that day. Appointments that cross
 * midnight are also held in m_multiDay, so that a query finds those begun before its range.
 * Recurring ones branch off first: masters are filed by id and occurrences turn into exceptions of
 * their master. Places, trees and pending lists point into one another, so a step that fails must
 * undo the earlier ones.
 */
#include "uilib/planner/model/ZUVIAppointmentStorage.h"

#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/model/ZUVIRecurrence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

IMPLEMENT_DYNAMIC(CZUVIAppointmentBaseStorage, CObject)
IMPLEMENT_DYNCREATE(CZUVIAppointmentStorage, CZUVIAppointmentBaseStorage)

namespace appointment_storage
{
// Number of hash buckets, not a limit: keys that share a bucket are chained.
constexpr UINT kHashSize = 17;

// Whole days from one date to the other, half a second added in the direction of the sign;
// false when the dates are not both valid.
bool GetDayCount(const COleDateTime& from, const COleDateTime& to, LONGLONG& nDays)
{
    if (from.GetStatus() != COleDateTime::valid || to.GetStatus() != COleDateTime::valid)
        return false;
    const double dDays = double((to - from).GetTotalDays());
    // Converting an infinity or a NaN to an integer is undefined, so such a span is refused before
    // the cast.
    if (!std::isfinite(dDays))
        return false;
    // The cast cuts toward zero, so without the half second a span stored as 2.9999999 days would
    // count as 2 instead of 3. A span of 2.5 days still gives 2.
    nDays = LONGLONG(dDays + (dDays < 0 ? -planner_dates::kHalfSecond : planner_dates::kHalfSecond));
    return true;
}
}  // namespace appointment_storage

using namespace appointment_storage;
using namespace planner_dates;

CZUVIAppointmentStorage::CZUVIAppointmentStorage()
{
    // FALSE puts off allocating the bucket table until the first key is stored. The size can be
    // set only while a map is empty, hence here.
    m_mapYears.InitHashTable(kHashSize, FALSE);
    m_mapRecurrences.InitHashTable(kHashSize, FALSE);
}

CZUVIAppointmentStorage::~CZUVIAppointmentStorage()
{
    // Runs while m_arena still exists, since the days' trees give their nodes back to it. In a
    // destructor the virtual calls end at this class: a derived class's overrides are not reached.
    RemoveAll();
}

void CZUVIAppointmentStorage::GetDayKey(const COleDateTime& date, int& nYear, int& nDay)
{
    // Dates that are not valid share the key -1/-1, so an appointment with such a start is still
    // filed and can be found by QueryAll and Remove.
    nYear = date.GetYear();
    nDay = date.GetDayOfYear();
}

CZUVIAppointmentStorage::XDay* CZUVIAppointmentStorage::FindDay(const COleDateTime& date) const
{
    int nYear = 0;
    int nDay = 0;
    GetDayKey(date, nYear, nDay);
    XDayMap* pDays = nullptr;
    XDay* pDay = nullptr;
    if (!m_mapYears.Lookup(nYear, pDays) || !pDays->Lookup(nDay, pDay))
        return nullptr;
    return pDay;
}

// --- adding --------------------------------------------------------------------------------------

CZUVIAppointmentStorage::XDay& CZUVIAppointmentStorage::MakeDay(int nYear, int nDay)
{
    // operator[] files the key with a null pointer before the object exists. If new then throws,
    // that null entry stays behind, and the handler in Add clears it through DropDayIfEmpty.
    XDayMap*& pDays = m_mapYears[nYear];
    if (pDays == nullptr)
    {
        pDays = new XDayMap;
        pDays->InitHashTable(kHashSize, FALSE);
    }
    XDay*& pDay = (*pDays)[nDay];
    if (pDay == nullptr)
        pDay = new XDay(m_arena);
    return *pDay;
}

void CZUVIAppointmentStorage::DropDayIfEmpty(int nYear, XDayMap* pDays, int nDay, XDay* pDay) noexcept
{
    if (pDays != nullptr)
    {
        // A day may hold appointments in its trees, on its pending list or in both, so both must
        // be empty before it goes.
        if (pDay != nullptr && !(pDay->entries.empty() && pDay->added.empty()))
            return;
        // With a null day, the delete does nothing and RemoveKey takes away a bare key if there is
        // one.
        delete pDay;
        pDays->RemoveKey(nDay);
        if (!pDays->IsEmpty())
            return;
        delete pDays;
    }
    m_mapYears.RemoveKey(nYear);
}

// The group number, not the finish, is the second part of the key. Adding 9:00-10:00 (A),
// 9:00-11:00 (B) and 9:00-10:00 (C) to an empty day makes group 0 for 540/600 and group 1 for
// 540/660. A and C get the key 540/0 and B gets 540/1, so the day reads A, C, B.
CZUVIAppointmentStorage::XDayEntries::iterator CZUVIAppointmentStorage::InsertIntoDay(XDay& day, int nStart,
                                                                                      int nFinish,
                                                                                      CZUVIAppointment* pApp)
{
    // a new group of equal times goes after the groups of its start time there are; an entry goes
    // after those of its group (a tree puts equal keys in the order of insertion)
    const auto [group, bNew] = day.groups.try_emplace({nStart, nFinish}, XDayGroup{day.nNextGroup, 0});
    XDayEntries::iterator entry;
    try
    {
        entry = day.entries.emplace(std::make_pair(nStart, group->second.nNumber), pApp);
    }
    catch (...)
    {
        // Only a group made by this call is taken back; one found here still counts other entries.
        if (bNew)
            day.groups.erase(group);
        throw;
    }
    // The number is used up only once the entry is in. It does not go down when a group is erased,
    // so a group made anew for the same times sorts after the ones still there.
    if (bNew)
        ++day.nNextGroup;
    ++group->second.nCount;
    return entry;
}

void CZUVIAppointmentStorage::EnterAdded(XDay& day)
{
    // the places lie in the order of addition over the whole index: ask for a few ahead, to be
    // written, while the trees take the present one
    constexpr size_t kAhead = 8;
    const size_t nCount = day.added.size();
    for (size_t i = 0; i < std::min(kAhead, nCount); ++i)
        __builtin_prefetch(&day.added[i].pPlace->entry, 1);
    size_t nEntered = 0;
    try
    {
        for (; nEntered < nCount; ++nEntered)
        {
            if (nEntered + kAhead < nCount)
                __builtin_prefetch(&day.added[nEntered + kAhead].pPlace->entry, 1);
            const XAdded& added = day.added[nEntered];
            // Writing through pPlace gives the index the iterator that RemovePlace needs later.
            added.pPlace->entry = InsertIntoDay(day, added.nStart, added.nFinish, added.pApp);
        }
    }
    catch (...)
    {
        // Those already entered leave the list, or the next attempt would enter them a second
        // time.
        day.added.erase(day.added.begin(), day.added.begin() + std::ptrdiff_t(nEntered));
        throw;
    }
    // Swapping with an empty vector frees the memory too, which clear() would keep for each day.
    std::vector<XAdded>().swap(day.added);
}

BOOL CZUVIAppointmentStorage::Add(CZUVIAppointment* pApp)
{
    if (pApp == nullptr)
        return FALSE;
    // AddRecurrence returns FALSE for an occurrence whose master is not filed here or has no
    // recurrence; it is then filed below like a plain appointment.
    if (pApp->IsRecurrence() && AddRecurrence(pApp))
        return TRUE;
    XPlace place{};
    GetDayKey(pApp->GetStart(), place.nYear, place.nDay);
    place.nFinish = CZUVIAppointment::GetMinuteOfDay(pApp->GetFinish());
    const bool bMultiDay = !IsSameDay(pApp->GetStart(), pApp->GetFinish());
    // filed step by step, what was done undone when a later step throws; the map keeps its
    // elements where they are
    const auto where = m_places.emplace(pApp, place);
    try
    {
        if (bMultiDay)
        {
            const LONGLONG nStart = CZUVIAppointment::GetOrderSeconds(pApp->GetStart());
            where->second.multiDay = m_multiDay.emplace(nStart, pApp);
            where->second.bMultiDay = true;
            const LONGLONG nFinish = CZUVIAppointment::GetOrderSeconds(pApp->GetFinish());
            // LLONG_MAX for either time leaves no usable length, so the bound becomes LLONG_MAX as
            // well and AppendEarlierMultiDay starts at the beginning of the tree. The bound then
            // stays there until the tree is emptied.
            m_nLongestMultiDay = nStart == LLONG_MAX || nFinish == LLONG_MAX
                                     ? LLONG_MAX
                                     : std::max(m_nLongestMultiDay, nFinish - nStart);
        }
        MakeDay(place.nYear, place.nDay)
            .added.push_back({CZUVIAppointment::GetMinuteOfDay(pApp->GetStart()), place.nFinish, pApp, &where->second});
    }
    catch (...)
    {
        // the step that threw may have left the year or the day filed without its object
        XDayMap* pDays = nullptr;
        XDay* pDay = nullptr;
        if (m_mapYears.Lookup(place.nYear, pDays))
        {
            if (pDays != nullptr)
                pDays->Lookup(place.nDay, pDay);
            DropDayIfEmpty(place.nYear, pDays, place.nDay, pDay);
        }
        // The flag is set only after the emplace succeeded, so the iterator is valid here. The
        // length bound may stay raised, which does not change what a query finds.
        if (where->second.bMultiDay)
            EraseMultiDay(where->second.multiDay);
        m_places.erase(where);
        throw;
    }
    return TRUE;
}

BOOL CZUVIAppointmentStorage::Update(CZUVIAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd)
{
    if (pApp == nullptr)
        return FALSE;
    if (pApp->IsRecurrence() && UpdateRecurrence(pApp, dtOld))
        return TRUE;
    // the moved appointment survives its removal, and the flag comes back however the move ends
    const CZUVIScopedValue keep(m_bAutoDelete, FALSE);
    // Both times are kept because the search below overwrites them with dtOld. They are put back
    // on either way out, before Add reads them or the exception leaves.
    const COleDateTime start = pApp->GetStart();
    const COleDateTime finish = pApp->GetFinish();
    BOOL bRemoved = FALSE;
    try
    {
        // the appointment is filed under its old day: find it there
        if (!IsZeroDate(dtOld))
            pApp->SetInterval(dtOld, dtOld);
        // Remove picks the place by the day of the start alone, so the finish set for the search
        // does not matter. With a zero dtOld the present start is used.
        bRemoved = Remove(pApp);
    }
    catch (...)
    {
        pApp->SetInterval(start, finish);
        throw;
    }
    pApp->SetInterval(start, finish);
    // An appointment that was not found is added only when bForceAdd asks for it; its new times
    // stay set in either case.
    if (!bRemoved && !bForceAdd)
        return FALSE;
    Add(pApp);
    return TRUE;
}

// --- removing ------------------------------------------------------------------------------------

BOOL CZUVIAppointmentStorage::Remove(CZUVIAppointment* pApp)
{
    if (pApp == nullptr)
        return FALSE;
    if (pApp->IsRecurrence() && RemoveRecurrence(pApp))
        return TRUE;
    // found only under the day of its present start, as the caller of Update arranges
    int nYear = 0;
    int nDay = 0;
    GetDayKey(pApp->GetStart(), nYear, nDay);
    // The index is keyed by pointer, so finding the place does not scan the day. One call takes
    // away one filing.
    const auto [first, last] = m_places.equal_range(pApp);
    const auto place = std::find_if(
        first, last, [&](const auto& entry) { return entry.second.nYear == nYear && entry.second.nDay == nDay; });
    if (place == last)
        return FALSE;
    RemovePlace(place);
    if (m_bAutoDelete)
        delete pApp;
    return TRUE;
}

void CZUVIAppointmentStorage::RemoveFromDay(XDay& day, const XPlace& place)
{
    // The start minute is read from the key before the erase makes the iterator invalid. Both
    // minutes are those of the filing, not of the appointment: Update has set its times to dtOld
    // by now, and they could name another group.
    const int nStart = place.entry->first.first;
    day.entries.erase(place.entry);
    const auto group = day.groups.find({nStart, place.nFinish});
    if (group != day.groups.end() && --group->second.nCount == 0)
        day.groups.erase(group);
}

void CZUVIAppointmentStorage::RemovePlace(XPlaces::iterator place)
{
    const XPlace& where = place->second;
    XDayMap* pDays = nullptr;
    XDay* pDay = nullptr;
    if (m_mapYears.Lookup(where.nYear, pDays) && pDays->Lookup(where.nDay, pDay))
    {
        // An appointment still on the pending list has no entry iterator yet, so the list must be
        // entered before RemoveFromDay uses it.
        EnterAdded(*pDay);
        RemoveFromDay(*pDay, where);
        DropDayIfEmpty(where.nYear, pDays, where.nDay, pDay);
    }
    if (where.bMultiDay)
        EraseMultiDay(where.multiDay);
    // Comes last, because where refers into the element erased here.
    m_places.erase(place);
}

void CZUVIAppointmentStorage::EraseMultiDay(XMultiDay::iterator entry) noexcept
{
    m_multiDay.erase(entry);
    if (m_multiDay.empty())
        m_nLongestMultiDay = 0;
}

BOOL CZUVIAppointmentStorage::RemoveAll()
{
    RemoveAllRecurrences();
    for (POSITION posYear = m_mapYears.GetStartPosition(); posYear != nullptr;)
    {
        int nYear = 0;
        XDayMap* pDays = nullptr;
        m_mapYears.GetNextAssoc(posYear, nYear, pDays);
        for (POSITION posDay = pDays->GetStartPosition(); posDay != nullptr;)
        {
            int nDay = 0;
            XDay* pDay = nullptr;
            pDays->GetNextAssoc(posDay, nDay, pDay);
            if (m_bAutoDelete)
            {
                // Each filing is either in the trees or on the pending list, so the two loops
                // together reach the whole day without entering the list first.
                for (const auto& entry : pDay->entries)
                    delete entry.second;
                for (const XAdded& added : pDay->added)
                    delete added.pApp;
            }
            delete pDay;
        }
        delete pDays;
    }
    // Until this call the map still holds pointers to the deleted days, so nothing in between may
    // look one up.
    m_mapYears.RemoveAll();
    m_multiDay.clear();
    m_nLongestMultiDay = 0;
    m_places.clear();
    return TRUE;
}

// --- queries -------------------------------------------------------------------------------------

void CZUVIAppointmentStorage::Query(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom, const COleDateTime& dtTo)
{
    // Emptied before the range is checked, so a refused range gives an empty result and not the
    // previous one.
    ar.RemoveAll();
    LONGLONG nDays = 0;
    if (!GetDayCount(dtFrom, dtTo, nDays) || nDays > kMaxQueryDays || nDays < -kMaxQueryDays)
        return;

    // occurrences touch whole days too, as the day lists do: up to the end of the last day
    const COleDateTime dtLastMoment =
        nDays >= 0 ? CutToDay(dtTo) + COleDateTimeSpan(1.0) - COleDateTimeSpan(0, 0, 0, 1) : dtTo;
    CZUVIAppointmentArray arOccurrences;
    for (POSITION pos = m_mapRecurrences.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwID = 0;
        CZUVIAppointment* pMaster = nullptr;
        m_mapRecurrences.GetNextAssoc(pos, dwID, pMaster);
        if (CZUVIRecurrence* pRecurrence = pMaster->GetRecurrence())
        {
            // A master is not put in the result itself, only its occurrences are. For a dtTo of 12
            // May the end passed is 12 May 23:59:59.
            pRecurrence->QueryOccurrences(arOccurrences, dtFrom, dtLastMoment);
            ar.Append(arOccurrences);
        }
    }

    // what began earlier goes ahead of the days, where it sorts: appended after them, it made the
    // sort's pivots fall among the few at the end and the sort fall back to a heap
    AppendEarlierMultiDay(ar, dtFrom, dtTo);
    COleDateTime date = dtFrom;
    // Both ends count: 10 May to 12 May gives nDays = 2 and visits three days. With a negative
    // nDays the loop does not run, and the result comes from the series and the multi-day tree.
    for (LONGLONG i = 0; i <= nDays; ++i, date += COleDateTimeSpan(1.0))
        if (XDay* pDay = FindDay(date))
        {
            EnterAdded(*pDay);
            for (const auto& entry : pDay->entries)
                ar.Add(entry.second);
        }

    if (!ar.IsEmpty())
        CZUVIAppointment::SortAppointments(ar, ar.GetSize(), 1);
}

void CZUVIAppointmentStorage::AppendEarlierMultiDay(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom,
                                                    const COleDateTime& dtTo) const
{
    // those that begin on the range's first day or later were found by their day lists
    COleDateTime firstDay;
    firstDay.SetDate(dtFrom.GetYear(), dtFrom.GetMonth(), dtFrom.GetDay());
    if (firstDay.GetStatus() != COleDateTime::valid)
        return;
    const bool bBackwards = dtTo < dtFrom;
    const LONGLONG nFirstDay = CZUVIAppointment::GetOrderSeconds(firstDay);
    // what reaches the range finishes at its earlier end or later
    const LONGLONG nEarliestFinish = CZUVIAppointment::GetOrderSeconds(bBackwards ? dtTo : dtFrom);
    // If the longest lasted three days and the range begins on 10 May, whatever began before 7 May
    // had finished by then, so the walk starts at 7 May. With LLONG_MAX on either side the
    // subtraction would mean nothing, and the whole tree before the range is walked.
    const auto first = nEarliestFinish == LLONG_MAX || m_nLongestMultiDay == LLONG_MAX
                           ? m_multiDay.begin()
                           : m_multiDay.lower_bound(nEarliestFinish - m_nLongestMultiDay);
    for (auto it = first; it != m_multiDay.end() && it->first < nFirstDay; ++it)
    {
        CZUVIAppointment* pApp = it->second;
        const COleDateTime& finish = pApp->GetFinish();
        const bool bReaches = !(finish < dtFrom) || (bBackwards && finish > dtTo);
        // A finish at 0:00 of the first day does not touch that day: 8 May 20:00 to 10 May 0:00 is
        // left out of a range from 10 May. An all-day appointment with the same finish is kept.
        const bool bEndsAtFirstMidnight = !pApp->IsAllDay() && finish == firstDay;
        if (bReaches && !bEndsAtFirstMidnight)
            ar.Add(pApp);
    }
}

// Unlike Query, this appends to ar without emptying it, does not sort, and gives the masters
// themselves instead of their occurrences. The days come in the order of the hash maps. What it
// hands out still belongs to the storage.
void CZUVIAppointmentStorage::QueryAll(CZUVIAppointmentArray& ar)
{
    for (POSITION posYear = m_mapYears.GetStartPosition(); posYear != nullptr;)
    {
        int nYear = 0;
        XDayMap* pDays = nullptr;
        m_mapYears.GetNextAssoc(posYear, nYear, pDays);
        for (POSITION posDay = pDays->GetStartPosition(); posDay != nullptr;)
        {
            int nDay = 0;
            XDay* pDay = nullptr;
            pDays->GetNextAssoc(posDay, nDay, pDay);
            EnterAdded(*pDay);
            for (const auto& entry : pDay->entries)
                ar.Add(entry.second);
        }
    }
    for (POSITION pos = m_mapRecurrences.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwID = 0;
        CZUVIAppointment* pMaster = nullptr;
        m_mapRecurrences.GetNextAssoc(pos, dwID, pMaster);
        ar.Add(pMaster);
    }
}

// --- recurring series ----------------------------------------------------------------------------

CZUVIAppointment* CZUVIAppointmentStorage::GetRecurrence(DWORD dwRecurrenceID) const
{
    // Lookup leaves the variable alone when the id is not filed, so this null is the answer for an
    // unknown id.
    CZUVIAppointment* pMaster = nullptr;
    m_mapRecurrences.Lookup(dwRecurrenceID, pMaster);
    return pMaster;
}

BOOL CZUVIAppointmentStorage::RecordException(CZUVIAppointment* pOccurrence, BOOL bDeleted) const
{
    CZUVIAppointment* pMaster = GetRecurrence(pOccurrence->GetRecurrenceID());
    if (pMaster == nullptr || pMaster->GetRecurrence() == nullptr)
        return FALSE;
    CZUVIAppointmentPropertyList props;
    pOccurrence->GetProperties(props);
    // The exception goes under GetRecurrenceDate and not under the start, which an edit may have
    // moved. The list is local, so SetException must take what it needs before it returns.
    pMaster->GetRecurrence()->SetException(pOccurrence->GetRecurrenceDate(), &props, bDeleted);
    return TRUE;
}

BOOL CZUVIAppointmentStorage::AddRecurrence(CZUVIAppointment* pApp)
{
    if (pApp->IsRecurrenceClone())
    {
        if (!RecordException(pApp, FALSE))
            return FALSE;
        // The exception now stands for the occurrence. It is deleted whatever m_bAutoDelete says,
        // so the caller must not use the pointer after Add returned TRUE.
        delete pApp;
        return TRUE;
    }
    const DWORD dwAsked = pApp->GetRecurrenceID();
    CZUVIAppointment* pStored = GetRecurrence(dwAsked);
    // an id held by another master would leave that one unowned: the newcomer gets a new id
    const BOOL bNewID = dwAsked == 0 || (pStored != nullptr && pStored != pApp);
    // With a last id of 5, a master asking for 3 while another holds it gets 6. One asking for a
    // free 9 keeps it, the last id becomes 9 and the next new id is 10. Adding the same master
    // again keeps its id.
    const DWORD dwID = bNewID ? m_dwLastRecurrenceID + 1 : dwAsked;
    // filed first: a throw there leaves the master's id and the last id as they were
    m_mapRecurrences[dwID] = pApp;
    if (bNewID)
        pApp->SetRecurrenceID(dwID);
    m_dwLastRecurrenceID = std::max(m_dwLastRecurrenceID, dwID);
    return TRUE;
}

BOOL CZUVIAppointmentStorage::UpdateRecurrence(CZUVIAppointment* pApp, const COleDateTime&)
{
    if (pApp->IsRecurrenceClone())
        RecordException(pApp, FALSE);
    // Masters are filed by id and not by date, so changed times need no refiling. TRUE ends Update
    // here; unlike in AddRecurrence, the occurrence is not deleted.
    return TRUE;
}

BOOL CZUVIAppointmentStorage::RemoveRecurrence(CZUVIAppointment* pApp)
{
    if (pApp->IsRecurrenceClone())
    {
        // Marked as deleted in the master, so that the series remembers the gap; the occurrence
        // object itself then goes, whatever m_bAutoDelete says.
        RecordException(pApp, TRUE);
        delete pApp;
        return TRUE;
    }
    CZUVIAppointment* pMaster = GetRecurrence(pApp->GetRecurrenceID());
    if (pMaster != nullptr)
    {
        // The key is removed before the delete, since pMaster is usually pApp itself and its id
        // could not be read afterwards.
        m_mapRecurrences.RemoveKey(pApp->GetRecurrenceID());
        if (m_bAutoDelete)
            delete pMaster;
    }
    // TRUE even when no master was filed under the id, so Remove does not go on to search the
    // days.
    return TRUE;
}

BOOL CZUVIAppointmentStorage::RemoveAllRecurrences()
{
    if (m_bAutoDelete)
        for (POSITION pos = m_mapRecurrences.GetStartPosition(); pos != nullptr;)
        {
            DWORD dwID = 0;
            CZUVIAppointment* pMaster = nullptr;
            m_mapRecurrences.GetNextAssoc(pos, dwID, pMaster);
            delete pMaster;
        }
    // m_dwLastRecurrenceID is not reset, so masters that need an id later get one above those
    // already used.
    m_mapRecurrences.RemoveAll();
    return TRUE;
}
