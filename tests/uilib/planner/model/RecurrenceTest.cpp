// Recurrences made through a storage: occurrences of a range, moved, changed and deleted ones
// kept as exceptions, multi-day masters, the bound on what one query makes, and archives of
// masters with their exceptions.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIAppointmentStorage.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <random>
#include <type_traits>

namespace recurrence_test
{
using namespace plannertest;

// A master from start to finish repeating by the rule from start's day on.
CZUVIAppointment* MakeMaster(CZUVIRecurrenceBaseRule& rule, const COleDateTime& start, const COleDateTime& finish,
                             LPCTSTR lpszDescription = _T("Stand-up"))
{
    const COleDateTime day(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0);
    rule.SetStartDate(day);
    // Both spans count from midnight of the first day, not from each other. A shift from Friday
    // 22:00 to Sunday 02:00 gets 22 hours and 50 hours, which is how an occurrence can reach over
    // several days.
    rule.SetTimeSpans(start - day, finish - day);
    auto* pRecurrence = new CZUVIRecurrence;
    // Callers pass a rule that is a local of theirs and may be gone before the master is queried,
    // so the recurrence works from a copy of its own.
    pRecurrence->SetRule(&rule);
    auto* pMaster = new CZUVIAppointment;
    pMaster->SetDescription(lpszDescription);
    pMaster->SetRecurrence(pRecurrence);
    // The master belongs to the caller until it is added to a storage.
    return pMaster;
}

// The storage's answer for a range; it owns none of the occurrences it hands out.
class Answer
{
public:
    Answer(CZUVIAppointmentBaseStorage& storage, const COleDateTime& from, const COleDateTime& to)
    {
        storage.Query(m_ar, from, to);
    }
    ~Answer()
    {
        // Clones are made for the answer and have no other owner. Whatever else the storage hands
        // out is still its own, and deleting it here would leave the storage with a dangling
        // pointer.
        for (INT_PTR i = 0; i < m_ar.GetSize(); ++i)
            if (m_ar[i]->IsRecurrenceClone())
                delete m_ar[i];
    }
    INT_PTR Count() const { return m_ar.GetSize(); }
    CZUVIAppointment* operator[](INT_PTR i) const { return m_ar[i]; }
    // Takes an occurrence out of the answer: the caller owns it now.
    CZUVIAppointment* Take(INT_PTR i)
    {
        CZUVIAppointment* pApp = m_ar[i];
        // The later items move down by one, so a test that takes several occurrences goes from the
        // higher index to the lower.
        m_ar.RemoveAt(i);
        return pApp;
    }
    // One string for the whole answer checks count, order and times together. Each start is
    // followed by a space, the last one too, and the year is left out: "01-08 10:00 01-15 10:00 ".
    std::string Starts() const
    {
        std::string text;
        for (INT_PTR i = 0; i < m_ar.GetSize(); ++i)
            text += Narrow(m_ar[i]->GetStart().Format(_T("%m-%d %H:%M ")));
        return text;
    }

private:
    CZUVIAppointmentArray m_ar;
};

class RecurrenceThroughStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Mondays 10:00 to 11:00 from 1 January 2024
        CZUVIRecurrenceRuleWeekly rule;
        rule.SetDays(RULE_DAY_MONDAY);
        m_pMaster = MakeMaster(rule, Date(2024, 1, 1, 10, 0, 0), Date(2024, 1, 1, 11, 0, 0));
        // From here on the storage owns the master, and m_pMaster is only a way to reach it.
        ASSERT_TRUE(m_storage.Add(m_pMaster));
    }
    CZUVIRecurrence& Recurrence() { return *m_pMaster->GetRecurrence(); }

    CZUVIAppointmentStorage m_storage;
    CZUVIAppointment* m_pMaster = nullptr;
};

TEST_F(RecurrenceThroughStorage, OccurrencesOfARangeFollowThePattern)
{
    // The storage numbers a master when it takes it. The number matters: a master whose id is
    // still 0 makes no occurrences.
    EXPECT_EQ(1u, m_pMaster->GetRecurrenceID());
    Answer january(m_storage, Date(2024, 1, 1), Date(2024, 1, 31));
    EXPECT_EQ("01-01 10:00 01-08 10:00 01-15 10:00 01-22 10:00 01-29 10:00 ", january.Starts());
    EXPECT_TRUE(january[0]->IsRecurrenceClone());
    EXPECT_FALSE(january[0]->IsRecurrenceException());
    // The recurrence date is the day in the pattern at midnight, without the 10:00 of the start.
    // Exceptions are looked up by it.
    EXPECT_EQ(Date(2024, 1, 8), january[1]->GetRecurrenceDate());
    EXPECT_TRUE(m_storage.IsEmpty());  // masters are not counted
}

TEST_F(RecurrenceThroughStorage, AMovedOccurrenceShowsWhereItWasMovedTo)
{
    {
        // Both ends are midnight of the same day, yet the occurrence at 10:00 is found: the
        // storage counts the last day of a range as a whole.
        Answer monday(m_storage, Date(2024, 1, 8), Date(2024, 1, 8));
        ASSERT_EQ(1, monday.Count());
        std::unique_ptr<CZUVIAppointment> pOccurrence(monday.Take(0));
        // The start has to be read before the change, since Update is told where the occurrence
        // was. Update does not take the object over; the unique_ptr still deletes it.
        const COleDateTime old = pOccurrence->GetStart();
        pOccurrence->SetInterval(Date(2024, 1, 10, 10, 0, 0), Date(2024, 1, 10, 11, 0, 0));
        ASSERT_TRUE(m_storage.Update(pOccurrence.get(), old, FALSE));
    }
    EXPECT_EQ(0, Answer(m_storage, Date(2024, 1, 8), Date(2024, 1, 8)).Count());
    Answer wednesday(m_storage, Date(2024, 1, 10), Date(2024, 1, 10));
    ASSERT_EQ(1, wednesday.Count());
    EXPECT_TRUE(wednesday[0]->IsRecurrenceException());
    // The occurrence now lies on the 10th but keeps the 8th as its pattern day. That link keeps
    // the pattern from making the 8th again beside the moved one.
    EXPECT_EQ(Date(2024, 1, 8), wednesday[0]->GetRecurrenceDate());
    // a range far from the pattern date still finds it by its new times
    EXPECT_EQ("01-01 10:00 01-10 10:00 ", Answer(m_storage, Date(2024, 1, 1), Date(2024, 1, 10)).Starts());
}

TEST_F(RecurrenceThroughStorage, ChangesAreRecordedAsDifferencesFromTheMaster)
{
    const COleDateTime monday = Date(2024, 1, 15);
    // Each call takes the occurrence as the storage shows it at that moment, with the changes of
    // earlier calls in it, applies one more and hands it back through Update.
    auto report = [&](const std::function<void(CZUVIAppointment&)>& change)
    {
        Answer answer(m_storage, monday, monday);
        std::unique_ptr<CZUVIAppointment> pOccurrence(answer.Take(0));
        const COleDateTime old = pOccurrence->GetStart();
        change(*pOccurrence);
        m_storage.Update(pOccurrence.get(), old, FALSE);
    };
    report([](CZUVIAppointment&) {});
    EXPECT_FALSE(Recurrence().IsException(monday)) << "an unchanged occurrence leaves no record";

    report([](CZUVIAppointment& app) { app.SetDescription(_T("Stand-up, room 4")); });
    // The pointer is used again after the next change below, so that change has to update this
    // record in place and not put a new one there.
    auto* pException = Recurrence().FindException(monday);
    ASSERT_NE(nullptr, pException);
    EXPECT_TRUE(std::is_const_v<std::remove_pointer_t<decltype(pException)>>)
        << "a record read from outside cannot change the times its index holds";
    EXPECT_TRUE(pException->m_Properties.Has(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION));
    EXPECT_FALSE(pException->m_Properties.Has(ZUVI_APPOINTMENT_PROPERTY_START));
    // Just the description is recorded. Values equal to the master's are left out, so the start
    // and finish still come from the pattern.
    EXPECT_EQ(1, pException->m_Properties.GetCount());

    report([](CZUVIAppointment& app) { app.SetInterval(Date(2024, 1, 15, 14, 0, 0), Date(2024, 1, 15, 15, 0, 0)); });
    EXPECT_TRUE(pException->m_Properties.Has(ZUVI_APPOINTMENT_PROPERTY_START));
    EXPECT_TRUE(pException->m_Properties.Has(ZUVI_APPOINTMENT_PROPERTY_FINISH));
    Answer changed(m_storage, monday, monday);
    ASSERT_EQ(1, changed.Count());
    // The second change touched only the times. The new description is still there, as the record
    // gathers the differences of both changes.
    EXPECT_EQ(CString(_T("Stand-up, room 4")), changed[0]->GetDescription());
    EXPECT_EQ(Date(2024, 1, 15, 14, 0, 0), changed[0]->GetStart());
}

TEST_F(RecurrenceThroughStorage, DeletedOccurrencesStayAwayUntilTheRuleChanges)
{
    {
        Answer monday(m_storage, Date(2024, 1, 22), Date(2024, 1, 22));
        ASSERT_EQ(1, monday.Count());
        // Take is needed here: an occurrence left in the answer would be deleted a second time by
        // its destructor.
        ASSERT_TRUE(m_storage.Remove(monday.Take(0)));  // the storage deletes it
    }
    EXPECT_EQ("01-15 10:00 01-29 10:00 ", Answer(m_storage, Date(2024, 1, 15), Date(2024, 1, 29)).Starts());
    CZUVIRecurrenceRuleWeekly rule;
    rule.SetDays(RULE_DAY_MONDAY);
    rule.SetStartDate(Date(2024, 1, 1));
    rule.SetTimeSpans(COleDateTimeSpan(0, 10, 0, 0), COleDateTimeSpan(0, 11, 0, 0));
    // This rule has the same days, start and times as the one in SetUp. Setting it is enough to
    // drop the records, even though the pattern stays as it was, and so the 22nd comes back.
    Recurrence().SetRule(&rule);
    EXPECT_EQ(0, Recurrence().GetExceptionCount());
    EXPECT_EQ(3, Answer(m_storage, Date(2024, 1, 15), Date(2024, 1, 29)).Count());
}

TEST(Recurrence, MultiDayMastersReachIntoTheRange)
{
    CZUVIAppointmentStorage storage;
    CZUVIRecurrenceRuleWeekly weekly;
    weekly.SetDays(RULE_DAY_FRIDAY);
    storage.Add(MakeMaster(weekly, Date(2024, 1, 5, 22, 0, 0), Date(2024, 1, 7, 2, 0, 0), _T("Weekend shift")));
    // The 13th is a Saturday. The occurrence that reaches into it began on Friday the 12th at
    // 22:00 and ends on Sunday at 02:00, so a query that looked at starts alone would miss it.
    EXPECT_EQ("01-12 22:00 ", Answer(storage, Date(2024, 1, 13), Date(2024, 1, 13)).Starts());

    // one that ends exactly where the range begins does not touch it
    CZUVIRecurrenceRuleDaily daily;
    storage.Add(MakeMaster(daily, Date(2024, 2, 1, 12, 0, 0), Date(2024, 2, 2, 0, 0, 0), _T("Afternoon")));
    // The occurrence of 4 February ends at midnight, the first instant of the range, and is left
    // out. The weekend shift before it ended on the 4th at 02:00, so the one start left is that of
    // the 5th.
    EXPECT_EQ("02-05 12:00 ", Answer(storage, Date(2024, 2, 5), Date(2024, 2, 5)).Starts());
}

TEST(Recurrence, AMasterWithoutIdMakesNothingAndAQueryIsBounded)
{
    CZUVIRecurrenceRuleDaily daily;
    // Kept out of any storage at first, so that its id stays 0 and the recurrence can be asked
    // directly.
    std::unique_ptr<CZUVIAppointment> pMaster(MakeMaster(daily, Date(1990, 1, 1, 8, 0, 0), Date(1990, 1, 1, 9, 0, 0)));
    CZUVIAppointmentArray ar;
    pMaster->GetRecurrence()->QueryOccurrences(ar, Date(1990, 1, 1), Date(1990, 12, 31));
    EXPECT_EQ(0, ar.GetSize());

    pMaster->SetRecurrenceID(3);
    pMaster->GetRecurrence()->QueryOccurrences(ar, Date(1990, 1, 1), Date(2030, 12, 31));
    // The range holds 41 years, nearly 15,000 days with one occurrence each. Getting exactly the
    // bound back means that the query stopped there and did not run to the end of the range.
    EXPECT_EQ(CZUVIRecurrence::kMaxOccurrences, ar.GetSize());
    // These occurrences come straight from the recurrence and not through an Answer, so the test
    // has to delete them.
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        delete ar[i];

    // the storage answers nothing for ranges that are not valid or enormous
    CZUVIAppointmentStorage storage;
    storage.Add(pMaster.release());
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(0, Answer(storage, Date(1990, 1, 1), Date(2030, 12, 31)).Count());
    EXPECT_EQ(0, Answer(storage, invalid, Date(1990, 1, 3)).Count());
    // The same master answers for a short range, one occurrence a day. The zeros above therefore
    // come from the ranges and not from a master that makes nothing.
    EXPECT_EQ(3, Answer(storage, Date(1990, 1, 1), Date(1990, 1, 3)).Count());
}

TEST(Recurrence, AMasterKeepsItsRuleAndExceptionsThroughAnArchive)
{
    CZUVIAppointmentStorage storage;
    CZUVIRecurrenceRuleDaily rule;
    rule.SetRuleID(1);
    rule.SetType(1);
    rule.SetLimitType(RULE_LIMIT_COUNT);
    rule.SetLimitCount(8);
    CZUVIAppointment* pMaster = MakeMaster(rule, Date(2024, 3, 4, 9, 0, 0), Date(2024, 3, 4, 9, 30, 0));
    storage.Add(pMaster);
    {
        Answer week(storage, Date(2024, 3, 4), Date(2024, 3, 8));
        ASSERT_EQ(5, week.Count());
        // Index 2 is Wednesday, 6 March. It goes first, so that index 1 below is still Tuesday the
        // 5th.
        storage.Remove(week.Take(2));
        std::unique_ptr<CZUVIAppointment> pTuesday(week.Take(1));
        pTuesday->SetDescription(_T("Stand-up with guests"));
        // The start was not changed, so the current one also serves as the old one.
        storage.Update(pTuesday.get(), pTuesday->GetStart(), FALSE);
    }
    // Taken from the live storage before the archive is written. The copy read back is measured
    // against this answer and not against dates written out by hand.
    const std::string expected = Answer(storage, Date(2024, 3, 1), Date(2024, 3, 31)).Starts();
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pMaster); });

    std::unique_ptr<CZUVIAppointment> pRead;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_TRUE(pRead->IsRecurrence());
    EXPECT_EQ(0u, pRead->GetRecurrenceID()) << "the storage gives a new id";
    // One record for the deleted Wednesday and one for the renamed Tuesday.
    EXPECT_EQ(2, pRead->GetRecurrence()->GetExceptionCount());
    EXPECT_TRUE(pRead->GetRecurrence()->GetRule()->IsEqual(pMaster->GetRecurrence()->GetRule()));
    CZUVIAppointmentStorage other;
    other.Add(pRead.release());
    Answer again(other, Date(2024, 3, 1), Date(2024, 3, 31));
    EXPECT_EQ(expected, again.Starts());
    EXPECT_EQ(CString(_T("Stand-up with guests")), again[1]->GetDescription());
}

TEST(Recurrence, LoadingWithoutARuleKeepsTheRuleAndReplacesTheRecords)
{
    CZUVIRecurrence source;
    source.SetException(Date(2024, 5, 6), nullptr, TRUE);
    // The source has no rule, so its archive holds a null object where the rule would be, followed
    // by the one record.
    const Bytes bytes = Store([&](CArchive& ar) { source.Serialize(ar); });

    CZUVIRecurrenceRuleDaily rule;
    CZUVIRecurrence target;
    target.SetRule(&rule);
    target.SetException(Date(2024, 5, 1), nullptr, TRUE);
    ASSERT_TRUE(Load(bytes, [&](CArchive& ar) { target.Serialize(ar); }));
    ASSERT_NE(nullptr, target.GetRule());
    EXPECT_TRUE(target.IsException(Date(2024, 5, 6)));
    EXPECT_FALSE(target.IsException(Date(2024, 5, 1)));
}
// Exceptions are found by dates equal within half a second, also across midnight, and many of one
// day are told apart by their times, whether set or read from an archive.
TEST(Recurrence, ExceptionsAreFoundByTheirSecondAcrossMidnightAndWithinOneDay)
{
    // A span made from a number counts in days, hence the division by the 86,400 seconds of a day.
    const auto seconds = [](double count) { return COleDateTimeSpan(count / 86400.); };
    CZUVIRecurrence recurrence;
    // The record lies at 23:59:59.8 on the 6th. Midnight is 0.2 s away and belongs to it, though
    // it is another calendar day; 00:00:01 is 1.2 s away and does not. A lookup within one day
    // alone would miss the first.
    const COleDateTime lateAtNight = Date(2024, 5, 6, 23, 59, 59) + seconds(.8);
    recurrence.SetException(lateAtNight, nullptr, TRUE);
    EXPECT_TRUE(recurrence.IsException(Date(2024, 5, 7) + seconds(.1))) << "0.3 s later, on the next day";
    EXPECT_TRUE(recurrence.IsException(Date(2024, 5, 7)));
    EXPECT_FALSE(recurrence.IsException(Date(2024, 5, 7, 0, 0, 1)));

    CZUVIRecurrence source;
    constexpr int kRecords = 3000;
    // The records are two seconds apart, from 8:00:00 to 9:39:58, all on one day. The odd second
    // between two of them is a full second from both, beyond the half second that still counts as
    // equal.
    for (int i = 0; i < kRecords; ++i)
        source.SetException(Date(2024, 5, 6, 8, 0, 0) + COleDateTimeSpan(0, 0, 0, 2 * i), nullptr, TRUE);
    EXPECT_EQ(kRecords, source.GetExceptionCount());
    const Bytes bytes = Store([&](CArchive& ar) { source.Serialize(ar); });
    CZUVIRecurrence target;
    ASSERT_TRUE(Load(bytes, [&](CArchive& ar) { target.Serialize(ar); }));
    EXPECT_EQ(kRecords, target.GetExceptionCount());
    // The first two records, one in the middle and the last.
    for (const int i : {0, 1, 1499, kRecords - 1})
    {
        const COleDateTime date = Date(2024, 5, 6, 8, 0, 0) + COleDateTimeSpan(0, 0, 0, 2 * i);
        EXPECT_TRUE(target.IsException(date + seconds(.4))) << i;
        EXPECT_FALSE(target.IsException(date + COleDateTimeSpan(0, 0, 0, 1))) << i;
    }
}

// An archive may list one date several times (records under a second apart fall on one): the
// last record decides whether the occurrence is deleted, its times and all its values, whichever
// kind came before it.
TEST(Recurrence, TheLastRecordOfADateInAnArchiveReplacesTheEarlierOnes)
{
    // One record as the test writes it into the archive by hand. A deleted one has no place for
    // values at all, so its description is null and is not looked at.
    struct XRecord
    {
        bool bDeleted;
        LPCTSTR lpszDescription;  // null: no list of values
    };
    const struct
    {
        std::vector<XRecord> records;
        const char* what;
    } cases[] = {
        {{{false, _T("Moved")}, {true, nullptr}}, "changed, then deleted"},
        {{{true, nullptr}, {false, _T("Renamed")}}, "deleted, then changed"},
        {{{false, _T("Moved")}, {false, _T("Renamed")}}, "changed twice"},
        {{{false, _T("Moved")}, {false, nullptr}}, "changed, then kept without values"},
        {{{true, nullptr}, {true, nullptr}, {false, _T("Moved")}, {true, nullptr}}, "deleted again at the end"},
    };
    // The records of a case are written 0.1 s apart. With four of them the last is 0.3 s after
    // this date, still within the half second, so all fall on one record.
    const COleDateTime date = Date(2024, 5, 6, 8, 0, 0);
    for (const auto& test : cases)
    {
        // The lists have to live until the archive is done. An archive knows the objects it has
        // written by their address, and a new list at the address of a freed one would go out as a
        // reference to the old.
        std::vector<std::unique_ptr<CZUVIAppointmentPropertyList>> lists;
        const Bytes bytes = Store(
            [&](CArchive& ar)
            {
                // The layout that Serialize reads: the rule, here null, then the number of
                // records. Each record is its date, start, finish and deleted flag, followed by a
                // list of values unless it is deleted.
                ar.WriteObject(nullptr);
                ar << DWORD(test.records.size());
                for (size_t i = 0; i < test.records.size(); ++i)
                {
                    // each a tenth of a second later, and its times an hour later each
                    const COleDateTime when = date + COleDateTimeSpan(0.1 * double(i) / 86400.);
                    // The hour tells the records apart afterwards: in the case with four the last
                    // one starts at 11:00, and any other start would come from an earlier record.
                    const COleDateTime start = date + COleDateTimeSpan(0, int(i), 0, 0);
                    ar << when << start << start + COleDateTimeSpan(0, 0, 30, 0) << DWORD(test.records[i].bDeleted);
                    // Nothing may follow the flag of a deleted record. A list written here would
                    // be read as the beginning of the next record.
                    if (test.records[i].bDeleted)
                        continue;
                    if (test.records[i].lpszDescription == nullptr)
                    {
                        ar.WriteObject(nullptr);
                        continue;
                    }
                    // each list an object of its own, not a reference to one the archive wrote
                    lists.push_back(std::make_unique<CZUVIAppointmentPropertyList>());
                    lists.back()->Add(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION,
                                      new CZUVIAppointmentProperty(CString(test.records[i].lpszDescription)));
                    ar.WriteObject(lists.back().get());
                }
            });
        CZUVIRecurrence recurrence;
        // A record from before loading, on another day. The count of 1 below shows that loading
        // drops it as well.
        recurrence.SetException(Date(2024, 5, 1), nullptr, TRUE);
        ASSERT_TRUE(Load(bytes, [&](CArchive& ar) { recurrence.Serialize(ar); })) << test.what;
        EXPECT_EQ(1, recurrence.GetExceptionCount()) << test.what;
        const CZUVIRecurrence::XZUVIRecurrenceException* pException = recurrence.FindException(date);
        ASSERT_NE(nullptr, pException) << test.what;
        const XRecord& last = test.records.back();
        const COleDateTime lastStart = date + COleDateTimeSpan(0, int(test.records.size() - 1), 0, 0);
        EXPECT_EQ(last.bDeleted, pException->m_bDeleted != FALSE) << test.what;
        EXPECT_EQ(lastStart, pException->m_dtStart) << test.what;
        EXPECT_EQ(lastStart + COleDateTimeSpan(0, 0, 30, 0), pException->m_dtFinish) << test.what;
        const CZUVIAppointmentProperty* pDescription =
            pException->m_Properties.GetValue(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION);
        // Values are replaced and not merged: a change with a description followed by one without
        // a list leaves no value at all.
        EXPECT_EQ(last.lpszDescription != nullptr ? 1 : 0, pException->m_Properties.GetCount()) << test.what;
        if (last.lpszDescription != nullptr)
        {
            ASSERT_NE(nullptr, pDescription) << test.what;
            EXPECT_EQ(CString(last.lpszDescription), pDescription->AsString()) << test.what;
        }
    }
}

// The changed occurrences a query hands out before the pattern's, worked out from the records as
// the archive lists them (in the map's order): those not deleted that begin or end in the range
// or run through it.
std::vector<COleDateTime> ChangedInRange(CZUVIRecurrence& recurrence, const COleDateTime& from, const COleDateTime& to)
{
    std::vector<COleDateTime> dates;
    // Going through the archive gives every record as it is stored, without the index that the
    // query uses, so a mistake in the index cannot hide in the expected dates too.
    const Bytes bytes = Store([&](CArchive& ar) { recurrence.Serialize(ar); });
    EXPECT_TRUE(Load(bytes,
                     [&](CArchive& ar)
                     {
                         // The rule is not needed, but it stands before the records and has to be
                         // read to get to them.
                         std::unique_ptr<CObject> pRule(ar.ReadObject(nullptr));
                         DWORD dwCount = 0;
                         ar >> dwCount;
                         for (DWORD i = 0; i < dwCount; ++i)
                         {
                             COleDateTime date, start, finish;
                             DWORD dwDeleted = 0;
                             ar >> date >> start >> finish >> dwDeleted;
                             if (dwDeleted != 0)
                                 continue;
                             // The list is read before the range is looked at, as each record that
                             // is not deleted has one. Skipping it for a record outside the range
                             // would leave the archive in the middle of that record.
                             std::unique_ptr<CObject> pProps(ar.ReadObject(nullptr));
                             // Either end may lie in the range, also when the finish comes before
                             // the start. For a range running backwards from 1 June to 1 May only
                             // the last condition can hold: an occurrence on 20 May starts before
                             // June and ends after 1 May, so it counts.
                             if ((from <= start && start <= to) || (from <= finish && finish <= to) ||
                                 (start < from && to < finish))
                                 dates.push_back(date);
                         }
                     }));
    return dates;
}

// Hundreds of occurrences moved near and far, some over weeks, some back before their start and
// some renamed alone (no times of their own), then changed, deleted and added to again between
// queries: every query hands out the changed occurrences that touch its range, in the map's
// order, followed by the pattern's alone.
TEST_F(RecurrenceThroughStorage, ChangedOccurrencesOfARangeAreThoseTheRecordsPlaceThere)
{
    CZUVIRecurrenceRuleDaily rule;
    CZUVIAppointment* pDaily = MakeMaster(rule, Date(2024, 1, 1, 9, 0, 0), Date(2024, 1, 1, 10, 0, 0), _T("Daily"));
    // The storage gives the daily master its id, without which the queries below would find
    // nothing. The weekly master from SetUp is in the storage too but takes no part, as the
    // recurrence is asked directly.
    ASSERT_TRUE(m_storage.Add(pDaily));
    CZUVIRecurrence& recurrence = *pDaily->GetRecurrence();
    // A fixed seed makes the same changes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    auto change = [&](int nDay)
    {
        const COleDateTime date = Date(2024, 1, 1) + COleDateTimeSpan(nDay, 0, 0, 0);
        CZUVIAppointmentPropertyList props;
        // Of ten kinds, 0 deletes the occurrence and 1 only renames it. 2 can make it last up to
        // 29 days and some hours, 3 puts the finish at or before the start, and the others move it
        // with a length of at most four hours.
        const int nKind = int(random() % 10);
        if (nKind == 0)
        {
            recurrence.SetException(date, nullptr, TRUE);
            return;
        }
        if (nKind != 1)
        {
            // From 40 days before the pattern day to 40 days after it, at any full hour.
            const COleDateTime start = date + COleDateTimeSpan(int(random() % 81) - 40, int(random() % 24), 0, 0);
            const COleDateTimeSpan length(nKind == 2 ? int(random() % 30) : 0, int(random() % 5), 0, 0);
            const COleDateTime finish = nKind == 3 ? start - length : start + length;
            props.Add(ZUVI_APPOINTMENT_PROPERTY_START, new CZUVIAppointmentProperty(start));
            props.Add(ZUVI_APPOINTMENT_PROPERTY_FINISH, new CZUVIAppointmentProperty(finish));
        }
        props.Add(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION, new CZUVIAppointmentProperty(CString(_T("Moved"))));
        // The values are given up with the local list at the end of the call, so the record has to
        // hold copies.
        recurrence.SetException(date, &props, FALSE);
    };
    // The changed days run from 1 January 2024 to March 2032. Even with 40 days of moving and 29
    // of length they stay inside the last range, which therefore has to return each record that is
    // not deleted.
    const std::pair<COleDateTime, COleDateTime> ranges[] = {
        {Date(2024, 3, 4), Date(2024, 3, 10, 23, 59, 59)},
        {Date(2024, 2, 1, 12, 0, 0), Date(2024, 2, 1, 12, 0, 0)},  // one instant
        {Date(2024, 6, 1), Date(2024, 5, 1)},                      // backwards
        {Date(2023, 1, 1), Date(2033, 12, 31)},                    // all of them
    };
    // The first round makes its 1500 changes before any query, and the second adds 20 that stay
    // beside the index. Days are drawn from 3000, so later changes also fall on days that already
    // have a record and replace or delete it.
    for (int nRound = 0; nRound < 4; ++nRound)
    {
        // changes after a query are kept beside the records' index until there are more than a
        // thousand, and the index is made again: the third round crosses that
        for (int i = 0; i < (nRound == 1 ? 20 : 1500); ++i)
            change(int(random() % 3000));
        for (const auto& [from, to] : ranges)
        {
            const std::vector<COleDateTime> expected = ChangedInRange(recurrence, from, to);
            CZUVIAppointmentArray ar;
            recurrence.QueryOccurrences(ar, from, to);
            std::vector<COleDateTime> dates;
            for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            {
                // No Answer looks after these occurrences, so each is owned here and deleted at
                // the end of its turn.
                const std::unique_ptr<CZUVIAppointment> pOccurrence(ar[i]);
                // The first results, as many as are expected, must be the changed ones in order.
                // Those after them must be days without a record, or an occurrence would appear
                // twice or a deleted one would return. If the query hands out too few, the
                // comparison below fails.
                if (INT_PTR(dates.size()) < INT_PTR(expected.size()))
                    dates.push_back(pOccurrence->GetRecurrenceDate());
                else
                    EXPECT_FALSE(recurrence.IsException(pOccurrence->GetRecurrenceDate())) << nRound;
            }
            EXPECT_EQ(expected, dates) << "round " << nRound << ", from " << Narrow(from.Format());
        }
    }
}
}  // namespace recurrence_test
