// Appointment archives come from other instances through the clipboard and drag data: every
// stream cut short, objects shared between owners and rules with bad values are refused, under a
// watchdog, and a refused stream leaves nothing behind.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace hostile_archive_test
{
using namespace plannertest;

// A master on Mondays and Thursdays with one changed and one deleted occurrence.
std::unique_ptr<CZUVIAppointment> MasterWithExceptions()
{
    CZUVIRecurrenceRuleWeekly rule;
    rule.SetDays(RULE_DAY_MONDAY | RULE_DAY_THURSDAY);
    rule.SetStartDate(Date(2024, 4, 1));
    rule.SetTimeSpans(COleDateTimeSpan(0, 8, 0, 0), COleDateTimeSpan(0, 9, 0, 0));
    auto* pRecurrence = new CZUVIRecurrence;
    pRecurrence->SetRule(&rule);
    auto pMaster = std::make_unique<CZUVIAppointment>();
    pMaster->SetDescription(_T("Delivery"));
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetRecurrenceID(1);
    std::unique_ptr<CZUVIAppointment> pChanged(pRecurrence->CreateOccurrence(Date(2024, 4, 4)));
    pChanged->SetDescription(_T("Delivery, late"));
    CZUVIAppointmentPropertyList props;
    pChanged->GetProperties(props);
    pRecurrence->SetException(Date(2024, 4, 4), &props, FALSE);
    pRecurrence->SetException(Date(2024, 4, 8), nullptr, TRUE);
    return pMaster;
}

TEST(HostileArchive, EveryCutOfAMasterIsRefused)
{
    const auto pMaster = MasterWithExceptions();
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pMaster.get()); });
    std::unique_ptr<CZUVIAppointment> pRead;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_EQ(2, pRead->GetRecurrence()->GetExceptionCount());
    int nAccepted = 0;
    WithWatchdog(
        [&]
        {
            for (size_t nLength = 0; nLength < bytes.size(); ++nLength)
                nAccepted +=
                    Load(Bytes(bytes.begin(), bytes.begin() + nLength), [](CArchive& ar)
                         { std::unique_ptr<CObject> pObject(ar.ReadObject(RUNTIME_CLASS(CZUVIAppointment))); });
        });
    EXPECT_EQ(0, nAccepted);
}

TEST(HostileArchive, ObjectsSharedBetweenOwnersAreRefused)
{
    // two appointments in one stream, the second naming the first one's recurrence as its own
    const auto pMaster = MasterWithExceptions();
    const Bytes first = Store([&](CArchive& ar) { ar.WriteObject(pMaster.get()); });
    const auto pPlain = MakeAppointment(Date(2024, 4, 2, 8, 0, 0), Date(2024, 4, 2, 9, 0, 0), _T("second"));
    auto twoMasters = [&](WORD wRecurrenceReference)
    {
        return Store(
            [&](CArchive& ar)
            {
                ar.WriteObject(pMaster.get());
                // the second record: a back-reference to the appointment class (index 1), its
                // fields, then the recurrence
                ar << WORD(0x8001) << pPlain->GetStart() << pPlain->GetFinish() << pPlain->GetDescription() << FALSE
                   << DWORD(0) << DWORD(0) << DWORD(0) << TRUE << DWORD(9) << Date(2024, 4, 2) << FALSE;
                ar << wRecurrenceReference;
                ar << UINT(0);
                ar.WriteCount(0);
            });
    };
    // the master is object 2 and its recurrence object 4 (classes 1 and 3 come first)
    bool bSecondRead = false;
    bool bSharedRead = true;
    WithWatchdog(
        [&]
        {
            bSecondRead = Load(twoMasters(0),
                               [](CArchive& ar)
                               {
                                   std::unique_ptr<CObject> pA(ar.ReadObject(RUNTIME_CLASS(CZUVIAppointment)));
                                   std::unique_ptr<CObject> pB(ar.ReadObject(RUNTIME_CLASS(CZUVIAppointment)));
                               });
            bSharedRead = Load(twoMasters(4),
                               [](CArchive& ar)
                               {
                                   std::unique_ptr<CObject> pA(ar.ReadObject(RUNTIME_CLASS(CZUVIAppointment)));
                                   std::unique_ptr<CObject> pB(ar.ReadObject(RUNTIME_CLASS(CZUVIAppointment)));
                               });
        });
    EXPECT_TRUE(bSecondRead) << "the same stream with a null recurrence reads";
    EXPECT_FALSE(bSharedRead);

    // one exception's property list named again by a second exception
    CZUVIAppointmentPropertyList props;
    props.Add(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION, new CZUVIAppointmentProperty(CString(_T("x"))));
    const Bytes sharedList = Store(
        [&](CArchive& ar)
        {
            ar.WriteClass(RUNTIME_CLASS(CZUVIRecurrence));  // class 1, the recurrence object 2
            ar << WORD(0) << DWORD(2);                      // no rule, two records
            ar << Date(2024, 4, 4) << Date(2024, 4, 4) << Date(2024, 4, 4) << DWORD(0);
            ar.WriteObject(&props);  // class 3, object 4, its property class 5 and object 6
            ar << Date(2024, 4, 11) << Date(2024, 4, 11) << Date(2024, 4, 11) << DWORD(0) << WORD(4);
        });
    EXPECT_FALSE(ReadsBack<CZUVIRecurrence>(sharedList));
}

TEST(HostileArchive, RulesWithBadValuesAreRefusedInsideAnAppointment)
{
    const auto pMaster = MasterWithExceptions();
    Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pMaster.get()); });
    // the weekly rule's day set follows its span of weeks: find the set (Monday | Thursday)
    const BYTE days[] = {0x09, 0, 0, 0};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(days), std::end(days));
    ASSERT_NE(bytes.end(), at);
    for (BYTE bad : {BYTE(0x00), BYTE(0x80)})
    {
        *at = bad;
        EXPECT_FALSE(ReadsBack<CZUVIAppointment>(bytes)) << int(bad);
    }
    *at = 0x40;
    std::unique_ptr<CZUVIAppointment> pRead;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_EQ(DWORD(RULE_DAY_SUNDAY),
              static_cast<CZUVIRecurrenceRuleWeekly*>(pRead->GetRecurrence()->GetRule())->GetDays());
}

// The bytes an archive holds for a date: its status, then its number.
Bytes DateBytes(const COleDateTime& date)
{
    return Store([&](CArchive& ar) { ar << date; });
}

// The bytes with the first record of one date put in place of the other.
Bytes WithDateReplaced(Bytes bytes, const COleDateTime& from, const COleDateTime& to)
{
    const Bytes needle = DateBytes(from);
    const Bytes replacement = DateBytes(to);
    const auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    EXPECT_NE(bytes.end(), at);
    if (at != bytes.end())
        std::copy(replacement.begin(), replacement.end(), at);
    return bytes;
}

COleDateTime RawDate(double dt, COleDateTime::DateTimeStatus status = COleDateTime::valid)
{
    COleDateTime date(dt);
    date.m_dt = dt;
    date.SetStatus(status);
    return date;
}

// A date outside the calendar, or one marked invalid, in an appointment, its rule or one of its
// exceptions is refused: a paste would otherwise land unshifted and the record would be filed
// where no query finds it.
TEST(HostileArchive, DatesOutsideTheCalendarAreRefusedWhereverTheyStand)
{
    const auto pMaster = MasterWithExceptions();
    pMaster->SetInterval(Date(2024, 4, 1, 8, 0, 0), Date(2024, 4, 1, 9, 0, 0));
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pMaster.get()); });
    ASSERT_TRUE(ReadsBack<CZUVIAppointment>(bytes));
    // the appointment's start and finish, its rule's start (the first Monday) and an exception
    const COleDateTime places[] = {pMaster->GetStart(), pMaster->GetFinish(), Date(2024, 4, 1), Date(2024, 4, 8)};
    const COleDateTime bad[] = {RawDate(1e300),     RawDate(-1e300),    RawDate(std::nan("")),
                                RawDate(2958466.5), RawDate(-657435.0), RawDate(45000.0, COleDateTime::invalid)};
    for (const COleDateTime& place : places)
        for (const COleDateTime& date : bad)
        {
            SCOPED_TRACE(testing::Message() << place.m_dt << " -> " << date.m_dt << " " << int(date.GetStatus()));
            EXPECT_FALSE(ReadsBack<CZUVIAppointment>(WithDateReplaced(bytes, place, date)));
        }
    // The calendar's last second still reads.
    const auto pLast = MakeAppointment(Date(9999, 12, 31, 23, 0, 0), Date(9999, 12, 31, 23, 59, 59));
    EXPECT_TRUE(ReadsBack<CZUVIAppointment>(Store([&](CArchive& ar) { ar.WriteObject(pLast.get()); })));
}

// The bytes with the last record of the number, as a date value holds it, put in place of the other.
Bytes WithLastNumberReplaced(Bytes bytes, double from, double to)
{
    BYTE needle[sizeof(double)];
    std::memcpy(needle, &from, sizeof needle);
    const auto at = std::find_end(bytes.begin(), bytes.end(), std::begin(needle), std::end(needle));
    EXPECT_NE(bytes.end(), at);
    if (at != bytes.end())
        std::memcpy(&*at, &to, sizeof to);
    return bytes;
}

// An occurrence moved in time records its start and finish among its changed values, and these are
// applied to it: out of the calendar they are refused as the exception's own dates are.
TEST(HostileArchive, AMovedOccurrencesTimesOutsideTheCalendarAreRefused)
{
    const auto pMaster = MasterWithExceptions();
    const COleDateTime day = Date(2024, 4, 11);
    const COleDateTime movedStart = Date(2024, 4, 11, 13, 30, 0);
    const COleDateTime movedFinish = Date(2024, 4, 11, 15, 0, 0);
    std::unique_ptr<CZUVIAppointment> pMoved(pMaster->GetRecurrence()->CreateOccurrence(day));
    ASSERT_NE(pMoved, nullptr);
    pMoved->SetInterval(movedStart, movedFinish);
    CZUVIAppointmentPropertyList props;
    pMoved->GetProperties(props);
    pMaster->GetRecurrence()->SetException(day, &props, FALSE);
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pMaster.get()); });
    std::unique_ptr<CZUVIAppointment> pRead;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_EQ(3, pRead->GetRecurrence()->GetExceptionCount());
    for (const COleDateTime& place : {movedStart, movedFinish})
        for (double bad : {2958466.5, -657435.0, 1e300, std::nan("")})
        {
            SCOPED_TRACE(testing::Message() << place.m_dt << " -> " << bad);
            EXPECT_FALSE(ReadsBack<CZUVIAppointment>(WithLastNumberReplaced(bytes, place.m_dt, bad)));
        }
}

// A paste moves the earliest appointment to the target; one that the move would carry past the
// calendar's end refuses the whole paste instead of landing some of them where no query finds.
TEST(HostileArchive, APasteThatWouldCarryAnAppointmentPastTheCalendarIsRefusedWhole)
{
    auto pEarly = MakeAppointment(Date(2024, 4, 1, 8, 0, 0), Date(2024, 4, 1, 9, 0, 0), _T("early"));
    auto pLate = MakeAppointment(Date(9999, 12, 30, 8, 0, 0), Date(9999, 12, 30, 9, 0, 0), _T("late"));
    CZUVIAppointmentArray written;
    written.Add(pEarly.get());
    written.Add(pLate.get());
    CMemFile file;
    ASSERT_TRUE(CZUVIPlannerManagerCtrl::WriteAppointments(&file, written));
    for (const auto& [target, bExpected] : {std::pair{Date(2024, 3, 1), true}, std::pair{Date(2025, 4, 1), false}})
    {
        SCOPED_TRACE(plannertest::Narrow(target.Format()));
        file.SeekToBegin();
        CZUVIAppointmentArray read;
        EXPECT_EQ(bExpected,
                  CZUVIPlannerManagerCtrl::ReadAppointments(&file, read, ZUVI_PLANNER_TYPE_DAY, target, 0) != FALSE);
        ASSERT_EQ(bExpected ? 2 : 0, read.GetSize());
        if (bExpected)
        {
            EXPECT_EQ(target, read[0]->GetStart());
        }
        for (INT_PTR i = 0; i < read.GetSize(); ++i)
            delete read[i];
    }
}

double ThreadSeconds()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME& time) { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) / 1e7;
}

// Reads one object of the class on a thread of its own; whether it was read, and the thread's
// time for it.
template <class T>
std::pair<bool, double> TimedRead(const Bytes& bytes)
{
    std::pair<bool, double> result{false, 0.};
    WithWatchdog(
        [&]
        {
            const double start = ThreadSeconds();
            result.first = Load(bytes,
                                [](CArchive& ar)
                                {
                                    std::unique_ptr<CObject> pRead(ar.ReadObject(nullptr));
                                    if (dynamic_cast<T*>(pRead.get()) == nullptr)
                                        AfxThrowArchiveException(CArchiveException::badClass);
                                });
            result.second = ThreadSeconds() - start;
        });
    return result;
}

// Clipboard and drag data may hold as many records as their size allows: a property list of
// 170,000 properties is read without a freeze: it took tens of seconds while the maps did not
// grow, and takes most of a second of a loaded machine's thread now.
TEST(HostileArchive, AnArchiveOfManyPropertiesIsReadWithoutAFreeze)
{
    constexpr DWORD kRecords = 170000;
    std::vector<std::unique_ptr<CZUVIAppointmentProperty>> values;
    for (DWORD i = 0; i < kRecords; ++i)
        values.push_back(std::make_unique<CZUVIAppointmentProperty>(CString(_T("x"))));
    const Bytes properties = Store(
        [&](CArchive& ar)
        {
            // the list's own record, mapped as the reader maps the object it makes
            const CZUVIAppointmentPropertyList list;
            ar.WriteClass(RUNTIME_CLASS(CZUVIAppointmentPropertyList));
            ar.MapObject(&list);
            ar << kRecords;
            for (DWORD i = 0; i < kRecords; ++i)
            {
                ar << DWORD(1000 + i);
                ar.WriteObject(values[i].get());
            }
        });
    values.clear();
    const auto [bRead, seconds] = TimedRead<CZUVIAppointmentPropertyList>(properties);
    std::printf("  %lu properties, %.1f MB: %s in %.3f s (limit 5 s)\n", kRecords, properties.size() / 1e6,
                bRead ? "read" : "refused", seconds);
    EXPECT_TRUE(bRead);
    EXPECT_LT(seconds, 5.);
}

// A recurrence whose count says that many exceptions, holding nRecords of them, each with a
// property list of its own, on one day a second apart.
Bytes RecurrenceOfExceptions(DWORD nCount, DWORD nRecords)
{
    std::vector<std::unique_ptr<CZUVIAppointmentPropertyList>> lists;
    for (DWORD i = 0; i < nRecords; ++i)
    {
        lists.push_back(std::make_unique<CZUVIAppointmentPropertyList>());
        lists.back()->Add(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION, new CZUVIAppointmentProperty(CString(_T("x"))));
    }
    return Store(
        [&](CArchive& ar)
        {
            const CZUVIRecurrence recurrence;
            ar.WriteClass(RUNTIME_CLASS(CZUVIRecurrence));
            ar.MapObject(&recurrence);
            ar << WORD(0) << nCount;  // no rule
            for (DWORD i = 0; i < nRecords; ++i)
            {
                const COleDateTime date = Date(2024, 4, 1) + COleDateTimeSpan(0, 0, 0, LONG(i));
                ar << date << date << date << DWORD(0);
                ar.WriteObject(lists[i].get());
            }
        });
}

// 170,000 exceptions (10 MB, as pasted data held them) are read whole; a count past what a
// recurrence may carry is refused before a record is read.
TEST(HostileArchive, ARecurrenceOfTooManyExceptionsIsRefusedBeforeItsRecordsAreRead)
{
    const Bytes many = RecurrenceOfExceptions(170000, 170000);
    std::unique_ptr<CObject> pRead;
    ASSERT_TRUE(Load(many, [&](CArchive& ar) { pRead.reset(ar.ReadObject(RUNTIME_CLASS(CZUVIRecurrence))); }));
    EXPECT_EQ(170000, static_cast<CZUVIRecurrence*>(pRead.get())->GetExceptionCount());

    const Bytes tooMany = RecurrenceOfExceptions(CZUVIRecurrence::kMaxArchivedExceptions + 1, 3);
    CZUVIRecurrence recurrence;
    UINT nCause = 0;
    EXPECT_FALSE(Load(tooMany,
                      [&](CArchive& ar)
                      {
                          ar.ReadClass(RUNTIME_CLASS(CZUVIRecurrence));
                          try
                          {
                              recurrence.Serialize(ar);
                          }
                          catch (CArchiveException* pRefusal)
                          {
                              nCause = UINT(pRefusal->m_cause);
                              throw;
                          }
                      }));
    EXPECT_EQ(UINT(CArchiveException::badIndex), nCause) << "refused by its count, not at the end of the data";
    EXPECT_EQ(0, recurrence.GetExceptionCount());
}
}  // namespace hostile_archive_test
