#pragma once
// Where the planner keeps its appointments. The control talks to the abstract storage; the plain
// storage files appointments by the year and the day of their start, keeps those that span days
// in a list of their own, and keeps the masters of recurring series, whose occurrences it makes
// at query time. A changed or deleted occurrence becomes an exception of its master instead of
// being stored.

#include "platform/mfc/Mfc.h"
#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/model/ZUVIPlannerNodeArena.h"

#include <map>
#include <unordered_map>
#include <vector>

class CZUVIAppointmentBaseStorage : public CObject
{
    DECLARE_DYNAMIC(CZUVIAppointmentBaseStorage)

public:
    virtual BOOL Add(CZUVIAppointment* pApp) = 0;
    virtual BOOL Update(CZUVIAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd) = 0;
    virtual BOOL Remove(CZUVIAppointment* pApp) = 0;
    virtual BOOL RemoveAll() = 0;
    // Empties ar and fills it with the appointments that touch the days dtFrom..dtTo, sorted for
    // drawing; occurrences are new objects the caller owns. Nothing for a range that is not valid
    // or longer than kMaxQueryDays.
    virtual void Query(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom, const COleDateTime& dtTo) = 0;
    virtual void QueryAll(CZUVIAppointmentArray& ar) = 0;
    virtual BOOL IsEmpty() const = 0;
    virtual CZUVIAppointment* GetRecurrence(DWORD dwRecurrenceID) const = 0;

    // About ten years: more than any view or page shows.
    static constexpr LONGLONG kMaxQueryDays = 3700;

protected:
    CZUVIAppointmentBaseStorage() = default;
};

class CZUVIAppointmentStorage : public CZUVIAppointmentBaseStorage
{
    DECLARE_DYNCREATE(CZUVIAppointmentStorage)

public:
    CZUVIAppointmentStorage();
    ~CZUVIAppointmentStorage() override;

    // A throw (no memory) leaves the storage as it was and the appointment with the caller; only a
    // changed occurrence's exception, recorded in its master's recurrence, may be recorded in part.
    BOOL Add(CZUVIAppointment* pApp) override;
    // A throw leaves the appointment with its new times, filed where it was or, once it has left
    // its old place, out of the storage and the caller's again; the storage deletes what it
    // removes as before either way.
    BOOL Update(CZUVIAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd) override;
    BOOL Remove(CZUVIAppointment* pApp) override;
    BOOL RemoveAll() override;
    void Query(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom, const COleDateTime& dtTo) override;
    void QueryAll(CZUVIAppointmentArray& ar) override;
    BOOL IsEmpty() const override { return m_mapYears.IsEmpty(); }
    CZUVIAppointment* GetRecurrence(DWORD dwRecurrenceID) const override;

    virtual BOOL AddRecurrence(CZUVIAppointment* pApp);
    virtual BOOL UpdateRecurrence(CZUVIAppointment* pApp, const COleDateTime& dtOld);
    virtual BOOL RemoveRecurrence(CZUVIAppointment* pApp);
    virtual BOOL RemoveAllRecurrences();

    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    BOOL IsAutoDelete() const { return m_bAutoDelete; }

protected:
    // One day's appointments by start time of day; among equal starts, those of equal finish stand
    // together, the groups in the order their first member came and each group in the order of
    // addition. A tree keyed by the start minute and the group's number, so that adding and
    // removing cost a search, not a shift of the rest of the day. The nodes of the trees and of the
    // index come from the storage's arena.
    template <class Key, class Value>
    using XTree = std::map<Key, Value, std::less<Key>, CZUVIPlannerNodeAllocator<std::pair<const Key, Value>>>;
    template <class Key, class Value>
    using XMultiTree =
        std::multimap<Key, Value, std::less<Key>, CZUVIPlannerNodeAllocator<std::pair<const Key, Value>>>;
    using XDayEntries = XMultiTree<std::pair<int, unsigned>, CZUVIAppointment*>;
    struct XDayGroup
    {
        unsigned nNumber;
        int nCount;
    };
    // by start and finish minute
    using XDayGroups = XTree<std::pair<int, int>, XDayGroup>;
    using XMultiDay = XMultiTree<LONGLONG, CZUVIAppointment*>;
    // Where an appointment was filed: the day it was filed under, its entry there and the minute of
    // its finish then, and its entry in the multi-day tree when it has one.
    struct XPlace
    {
        int nYear;
        int nDay;
        int nFinish;
        XDayEntries::iterator entry;
        bool bMultiDay;
        XMultiDay::iterator multiDay;
    };
    // An appointment added to a day and not yet entered in its trees, with its minutes (so that
    // entering it does not read its place, far off in the index) and its place (whose entry is
    // set when it is).
    struct XAdded
    {
        int nStart;
        int nFinish;
        CZUVIAppointment* pApp;
        XPlace* pPlace;
    };
    struct XDay
    {
        explicit XDay(CZUVIPlannerNodeArena& arena)
            : entries(XDayEntries::allocator_type(arena)), groups(decltype(groups)::allocator_type(arena))
        {
        }
        XDayEntries entries;
        XDayGroups groups;
        unsigned nNextGroup = 0;
        // Added since the day was last read, in the order of addition: entered in one go when it
        // is, while the day's trees stay in the cache, instead of a search of cold trees each.
        std::vector<XAdded> added;
    };
    using XDayMap = CMap<int, int, XDay*, XDay*>;
    using XYearMap = CMap<int, int, XDayMap*, XDayMap*>;
    using XPlaces =
        std::unordered_multimap<const CZUVIAppointment*, XPlace, std::hash<const CZUVIAppointment*>,
                                std::equal_to<const CZUVIAppointment*>,
                                CZUVIPlannerNodeAllocator<std::pair<const CZUVIAppointment* const, XPlace>>>;

    // The year and the day of the year of a date; -1 each for a date that is not valid.
    static void GetDayKey(const COleDateTime& date, int& nYear, int& nDay);
    XDay* FindDay(const COleDateTime& date) const;
    // The day under the keys, made when there is none. A throw may leave an empty day or year,
    // which DropDayIfEmpty takes away.
    XDay& MakeDay(int nYear, int nDay);
    // Takes the day away when it holds nothing, and then its year when that holds no day: the maps
    // the caller found filed under the keys. Either may be null where a throw of MakeDay filed a key
    // without its object (a null day is also one not filed at all).
    void DropDayIfEmpty(int nYear, XDayMap* pDays, int nDay, XDay* pDay) noexcept;
    // Enters the appointment in the day's trees; a throw leaves them as they were.
    static XDayEntries::iterator InsertIntoDay(XDay& day, int nStart, int nFinish, CZUVIAppointment* pApp);
    // Enters what was added to the day in its trees; a throw leaves in the list what it did not
    // enter.
    static void EnterAdded(XDay& day);
    static void RemoveFromDay(XDay& day, const XPlace& place);
    void RemovePlace(XPlaces::iterator place);
    void EraseMultiDay(XMultiDay::iterator entry) noexcept;
    void AppendEarlierMultiDay(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom, const COleDateTime& dtTo) const;
    // Records the occurrence's values as an exception of its master; FALSE without a master.
    BOOL RecordException(CZUVIAppointment* pOccurrence, BOOL bDeleted) const;

    BOOL m_bAutoDelete = TRUE;
    // before every tree and index, which give their nodes back to it
    CZUVIPlannerNodeArena m_arena;
    XYearMap m_mapYears;
    // Appointments whose start and finish fall on different days, by the start they were filed
    // with (a tree, so that an insert is a search and not a shift of the rest).
    XMultiDay m_multiDay{XMultiDay::allocator_type(m_arena)};
    // The longest that one of them lasted, in seconds, when it was filed: those that reach a range
    // began at most that long before it, so that a query does not walk every earlier one. Only a
    // tree emptied makes it shorter; a bound left long by a removal costs time, not results.
    LONGLONG m_nLongestMultiDay = 0;
    // where each appointment is (an appointment added twice is there twice)
    XPlaces m_places{XPlaces::allocator_type(m_arena)};
    DWORD m_dwLastRecurrenceID = 0;
    CMap<DWORD, DWORD, CZUVIAppointment*, CZUVIAppointment*> m_mapRecurrences;
};
