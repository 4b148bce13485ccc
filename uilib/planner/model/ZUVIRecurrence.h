#pragma once
// The recurrence of a master appointment: its rule and the occurrences the user changed or
// deleted, keyed by the date the pattern gave them. It makes the occurrences of a range anew at
// every query; the appointments it hands out belong to the caller.

#include "platform/mfc/Mfc.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <memory>
#include <vector>

class CZUVIAppointment;
class CZUVIRecurrenceBaseRule;

// Hashes a date by its whole second: the exceptions keep their dates at whole seconds (see
// ToWholeSecond), so dates equal within half a second hash alike. The seconds of a run of 64 hash
// to neighbouring values, so that records of neighbouring seconds, as an archive of one busy day
// lists them, fall in neighbouring buckets whose chains lie together, where every record waited
// for a bucket and a chain far off; the runs are spread by the integer hash, and so are dates a
// minute, an hour or a day apart. A date outside the calendar, as read from outside, must not
// reach the integer conversion.
template <>
inline UINT HashKey<const COleDateTime&>(const COleDateTime& key)
{
    if (!planner_dates::IsCalendarDate(key))
        return HashKey<long>(0L);
    constexpr int kRunBits = 6;
    const LONGLONG seconds = planner_dates::WholeSeconds(key);
    const LONGLONG run = seconds >> kRunBits;
    return (HashKey<long>(long(run ^ (run >> 32))) << kRunBits) + UINT(seconds & ((1 << kRunBits) - 1));
}

class CZUVIRecurrence : public CObject
{
    DECLARE_SERIAL(CZUVIRecurrence)

public:
    struct XZUVIRecurrenceException
    {
        BOOL m_bDeleted = FALSE;
        COleDateTime m_dtStart;
        COleDateTime m_dtFinish;
        CZUVIAppointmentPropertyList m_Properties;
    };

    // Occurrences one query makes at most, whatever the rule and the range.
    static constexpr int kMaxOccurrences = 10000;
    // Exceptions an archive's recurrence may carry, a count past it refused before a record is
    // read. A record is read in well under a microsecond but holds some hundreds of bytes with its
    // property list, and its index some tens more: 200,000 take some tens of megabytes beside the
    // data they came in, room a 32-bit process has, and are as many as a daily series changed on
    // every day of 550 years.
    static constexpr DWORD kMaxArchivedExceptions = 200000;

    CZUVIRecurrence();
    ~CZUVIRecurrence() override;

    void Serialize(CArchive& ar) override;

    // Empties arResult and appends a new occurrence for each one that touches the range.
    virtual void QueryOccurrences(CArray<CZUVIAppointment*, CZUVIAppointment*>& arResult, const COleDateTime& dtFrom,
                                  const COleDateTime& dtTo);
    virtual CZUVIAppointment* CreateOccurrence(const COleDateTime& date);

    void SetAppointment(CZUVIAppointment* pAppointment) { m_pAppointment = pAppointment; }
    CZUVIAppointment* GetAppointment() const { return m_pAppointment; }
    // Keeps a clone of the rule (the caller keeps its own) and forgets every exception; null is
    // ignored.
    void SetRule(const CZUVIRecurrenceBaseRule* pRule);
    CZUVIRecurrenceBaseRule* GetRule() const { return m_pRule; }

    void SetException(const COleDateTime& date, const CZUVIAppointmentPropertyList* pProps, BOOL bDelete);
    // Read-only: a record's times and flag change through SetException alone, since the queries
    // find the changed records through an index of their times.
    const XZUVIRecurrenceException* FindException(const COleDateTime& date) const;
    BOOL IsException(const COleDateTime& date) const { return FindException(date) != nullptr; }
    int GetExceptionCount() const { return int(m_Exceptions.GetCount()); }
    void RemoveExceptions();

private:
    XZUVIRecurrenceException* FindRecord(const COleDateTime& date) const;
    XZUVIRecurrenceException& FindOrCreateException(const COleDateTime& date);
    // Reads one record of an archive into the exception under its date.
    void ReadException(CArchive& ar);
    void CollectChangedOccurrences(CArray<CZUVIAppointment*, CZUVIAppointment*>& arResult, const COleDateTime& dtFrom,
                                   const COleDateTime& dtTo);
    void CollectPatternOccurrences(CArray<CZUVIAppointment*, CZUVIAppointment*>& arResult, const COleDateTime& dtFrom,
                                   const COleDateTime& dtTo);
    COleDateTime GetFirstPatternDate(const COleDateTime& dtFrom, const COleDateTime& dtTo) const;
    using XExceptionMap = CMap<COleDateTime, const COleDateTime&, XZUVIRecurrenceException*, XZUVIRecurrenceException*>;
    // a record under its date, where the map keeps it
    using XRecord = XExceptionMap::CPair;
    struct XTimeIndex;
    const XTimeIndex& GetTimeIndex();
    // After the record under the date changed or was made.
    void NoteChanged(const COleDateTime& date);
    // Keeps the first nMost of the records in the map's walking order, in that order.
    void KeepFirstInMapOrder(std::vector<const XRecord*>& records, size_t nMost) const;

    CZUVIAppointment* m_pAppointment = nullptr;
    CZUVIRecurrenceBaseRule* m_pRule = nullptr;
    XExceptionMap m_Exceptions;
    // the changed records by their times: made by the first query after a load, kept up with
    // changes until there are many
    std::unique_ptr<XTimeIndex> m_pTimeIndex;
};
