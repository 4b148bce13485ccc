// The appointment: all-day switching, tool-tip text, occurrences of a master, the archive with
// and without a workspace, and the ordering the views sort by.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace appointment_test
{
using namespace plannertest;

// Exercises appointments without a planner window. Store writes one into bytes and ReadsBack
// builds a new one from them, optionally with a workspace alive whose saved version decides which
// record layout is expected. Occurrences are cloned from a master, which first needs a recurrence
// and then a recurrence id. The ordering tests first check CompareAppointments as a relation and
// then use it with std::stable_sort as the yardstick for SortAppointments.
TEST(Appointment, AllDayCutsTheTimesAndCountsWholeDays)
{
    auto pApp = MakeAppointment(Date(2024, 6, 3, 9, 30, 0), Date(2024, 6, 3, 11, 0, 0), _T("Offsite"));
    pApp->SetAllDay(TRUE);
    EXPECT_EQ(Date(2024, 6, 3), pApp->GetStart());
    EXPECT_EQ(Date(2024, 6, 3), pApp->GetFinish());
    // Start and finish are both midnight of 3 June, yet the duration is one day, because an
    // all-day appointment counts its last day in full.
    EXPECT_DOUBLE_EQ(1.0, pApp->GetDuration().GetTotalDays());
    EXPECT_FALSE(pApp->IsMultiDay());
    // An all-day appointment counts as long even when it covers a single day and so is not
    // multi-day.
    EXPECT_TRUE(pApp->IsLong());
    // Switching back does not bring back 9:30 and 11:00: the times were cut for good, and a caller
    // who needs them must keep them.
    pApp->SetAllDay(FALSE);
    EXPECT_EQ(Date(2024, 6, 3), pApp->GetStart());
    EXPECT_EQ(Date(2024, 6, 3), pApp->GetFinish());

    // Crossing midnight is not enough to be multi-day: this lasts 23:59:59, and the one second
    // added below makes it a full 24 hours.
    pApp->SetInterval(Date(2024, 6, 3, 23, 0, 0), Date(2024, 6, 4, 22, 59, 59));
    EXPECT_FALSE(pApp->IsMultiDay());
    pApp->SetInterval(Date(2024, 6, 3, 23, 0, 0), Date(2024, 6, 4, 23, 0, 0));
    EXPECT_TRUE(pApp->IsMultiDay());
}

TEST(Appointment, ToolTipShowsTimesAndAtMost256CharactersOfTheSubject)
{
    auto pApp = MakeAppointment(Date(2024, 6, 3, 9, 30, 0), Date(2024, 6, 3, 11, 0, 0), _T("Review"));
    EXPECT_EQ(pApp->GetStartTimeText() + _T("-") + pApp->GetFinishTimeText() + _T("\r\nReview"),
              pApp->GetToolTipText());
    // With equal start and finish the time is shown once, without the dash.
    pApp->SetInterval(Date(2024, 6, 3, 9, 30, 0), Date(2024, 6, 3, 9, 30, 0));
    EXPECT_EQ(pApp->GetStartTimeText() + _T("\r\nReview"), pApp->GetToolTipText());
    CString strLong;
    // The subject repeats the alphabet up to 300 characters, so a cut at the wrong place changes
    // the text; the last one kept, at index 255, is a "v".
    for (int i = 0; i < 300; ++i)
        strLong += TCHAR('a' + i % 26);
    pApp->SetDescription(strLong);
    // All-day drops the times and the line break, so the limit of 256 applies to a text that is
    // the subject alone.
    pApp->SetAllDay(TRUE);
    EXPECT_EQ(strLong.Left(256), pApp->GetToolTipText());
    pApp->SetDescription(_T(""));
    EXPECT_EQ(CString(), pApp->GetToolTipText());
}

TEST(Appointment, OccurrencesAreMadeOnlyFromFiledMastersAndChangesMarkThem)
{
    CZUVIRecurrenceRuleDaily rule;
    rule.SetStartDate(Date(2024, 6, 3));
    rule.SetTimeSpans(COleDateTimeSpan(0, 14, 15, 0), COleDateTimeSpan(0, 16, 0, 0));
    auto* pRecurrence = new CZUVIRecurrence;
    pRecurrence->SetRule(&rule);
    CZUVIAppointment master;
    master.SetDescription(_T("Planning"));
    master.SetAllDay(TRUE);
    master.SetResourceID(4);
    // The appointment keeps this very pointer and becomes the recurrence's appointment in turn. It
    // also takes its times from the rule, 14:15 on the start date, which ends the all-day state
    // set above.
    master.SetRecurrence(pRecurrence);
    EXPECT_FALSE(master.IsAllDay());
    EXPECT_EQ(Date(2024, 6, 3, 14, 15, 0), master.GetStart());
    EXPECT_EQ(pRecurrence, master.GetRecurrence());
    EXPECT_EQ(&master, pRecurrence->GetAppointment());

    EXPECT_EQ(nullptr, CZUVIAppointment::CreateRecurrenceClone(nullptr, Date(2024, 6, 5)));
    EXPECT_EQ(nullptr, CZUVIAppointment::CreateRecurrenceClone(&master, Date(2024, 6, 5))) << "no id yet";
    // An occurrence knows its series by this number, so a master without one yields null instead
    // of a clone.
    master.SetRecurrenceID(12);
    // The clone is a new object that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<CZUVIAppointment> pOccurrence(CZUVIAppointment::CreateRecurrenceClone(&master, Date(2024, 6, 5)));
    ASSERT_NE(nullptr, pOccurrence);
    // The date comes from the argument and the times from the rule's spans: 5 June with 14:15 and
    // 16:00.
    EXPECT_EQ(Date(2024, 6, 5, 14, 15, 0), pOccurrence->GetStart());
    EXPECT_EQ(Date(2024, 6, 5, 16, 0, 0), pOccurrence->GetFinish());
    EXPECT_EQ(4u, pOccurrence->GetResourceID());
    EXPECT_EQ(12u, pOccurrence->GetRecurrenceID());
    // The occurrence carries the series' id but no recurrence of its own, and therefore cannot
    // serve as a master below.
    EXPECT_EQ(nullptr, pOccurrence->GetRecurrence());
    EXPECT_FALSE(pOccurrence->IsRecurrenceException());
    EXPECT_EQ(nullptr, CZUVIAppointment::CreateRecurrenceClone(pOccurrence.get(), Date(2024, 6, 6)));

    CZUVIAppointmentPropertyList props;
    props.Add(ZUVI_APPOINTMENT_PROPERTY_BACKGROUND, new CZUVIAppointmentProperty(int(RGB(1, 2, 3))));
    // Setting properties is what turns an occurrence into an exception to its series; a fresh
    // clone is not one.
    pOccurrence->SetProperties(props);
    EXPECT_TRUE(pOccurrence->IsRecurrenceException());
    EXPECT_EQ(RGB(1, 2, 3), pOccurrence->GetBackgroundColor());

    // Taking the recurrence away also resets the id to 0, so the appointment no longer belongs to
    // a series.
    master.SetRecurrence(nullptr);
    EXPECT_FALSE(master.IsRecurrence());
    EXPECT_EQ(0u, master.GetRecurrenceID());
}

// Gives each field a value of its own, so that two fields swapped in reading would show. The
// subject has a character outside ASCII, and the images are deliberately not in ascending order.
std::unique_ptr<CZUVIAppointment> FullAppointment()
{
    auto pApp = MakeAppointment(Date(2024, 6, 3, 9, 30, 0), Date(2024, 6, 4, 11, 0, 0), _T("Trade fair \x2013 hall 3"));
    pApp->SetBackgroundColor(RGB(200, 220, 240));
    pApp->SetDurationColor(RGB(10, 20, 30));
    pApp->SetForegroundColor(RGB(0, 0, 128));
    pApp->SetResourceID(77);
    CList<int, int> images;
    images.AddTail(3);
    images.AddTail(1);
    pApp->SetImages(images);
    return pApp;
}

// The resource id is not among the compared properties: a record read back with id 0 must still
// match an original that has 77. Tests that care about the id check it separately.
void ExpectSameData(const CZUVIAppointment& a, const CZUVIAppointment& b)
{
    CZUVIAppointmentPropertyList pa;
    CZUVIAppointmentPropertyList pb;
    a.GetProperties(pa);
    b.GetProperties(pb);
    EXPECT_TRUE(pa.IsEqual(pb));
    EXPECT_EQ(a.GetStartTimeText(), b.GetStartTimeText());
}

// An appointment record as a writer from before the resource id wrote it.
Bytes OldRecord(const CZUVIAppointment& app)
{
    return Store(
        [&](CArchive& ar)
        {
            // WriteObject would write today's layout, so the class header is written by hand and
            // the fields follow one by one. Their order and types must stay exactly as they are,
            // since the archive stores no field names.
            ar.WriteClass(RUNTIME_CLASS(CZUVIAppointment));
            ar << app.GetStart() << app.GetFinish() << app.GetDescription() << BOOL(FALSE)
               << DWORD(app.GetBackgroundColor()) << DWORD(app.GetDurationColor()) << DWORD(app.GetForegroundColor())
               << BOOL(FALSE);
            // The image list is its count followed by the indexes, 3 and 1 as in FullAppointment.
            ar.WriteCount(2);
            ar << 3 << 1;
        });
}

TEST(Appointment, ArchivesReadBackWithTheResourceIdByDataVersion)
{
    auto pApp = FullAppointment();
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pApp.get()); });
    std::unique_ptr<CZUVIAppointment> pRead;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    ExpectSameData(*pApp, *pRead);
    EXPECT_EQ(77u, pRead->GetResourceID());

    // The workspace is not passed to the reader, yet from here on reading depends on it. Its
    // construction alone, with no version set, must not change the result.
    CZUVIWorkspace workspace;
    // a version not known yet reads what this program writes
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_EQ(77u, pRead->GetResourceID());
    workspace.m_nSavedVersionMajor = 9;
    workspace.m_nSavedVersionMinor = 0;
    // The major version sits in the high word: 9 * 65536 is 0x90000.
    ASSERT_EQ(0x90000, workspace.GetDataVersion());
    // At this version the reader must not look for a resource id. The old record has none, so the
    // id stays 0 while the other data match.
    ASSERT_TRUE(ReadsBack(OldRecord(*pApp), &pRead));
    EXPECT_EQ(0u, pRead->GetResourceID());
    EXPECT_EQ(2, pRead->GetImages().GetCount());
    ExpectSameData(*pApp, *pRead);
    // From major version 10 the record with the resource id is expected again, so the first bytes
    // can be read once more.
    workspace.m_nSavedVersionMajor = 10;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_EQ(77u, pRead->GetResourceID());
}

TEST(Appointment, OccurrencesKeepTheirRecurrenceFieldsThroughAnArchive)
{
    CZUVIRecurrenceRuleDaily rule;
    rule.SetStartDate(Date(2024, 6, 3));
    auto* pRecurrence = new CZUVIRecurrence;
    pRecurrence->SetRule(&rule);
    CZUVIAppointment master;
    master.SetRecurrence(pRecurrence);
    master.SetRecurrenceID(5);
    std::unique_ptr<CZUVIAppointment> pOccurrence(CZUVIAppointment::CreateRecurrenceClone(&master, Date(2024, 6, 9)));
    pOccurrence->SetDescription(_T("changed"));
    CZUVIAppointmentPropertyList props;
    pOccurrence->GetProperties(props);
    // Giving the occurrence back its own properties already marks it as an exception, even though
    // no value differs.
    pOccurrence->SetProperties(props);
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pOccurrence.get()); });
    std::unique_ptr<CZUVIAppointment> pRead;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_TRUE(pRead->IsRecurrenceClone());
    EXPECT_TRUE(pRead->IsRecurrenceException());
    EXPECT_EQ(5u, pRead->GetRecurrenceID());
    // The date within the series is stored in the record, so an exception can still be matched to
    // the day it stands for.
    EXPECT_EQ(Date(2024, 6, 9), pRead->GetRecurrenceDate());
    // The recurrence itself is not written with an occurrence; only the id 5 links it to its
    // series.
    EXPECT_EQ(nullptr, pRead->GetRecurrence());
}

// Returns a bare pointer that the caller must own at once. All-day is set last, so it cuts the
// times just given.
CZUVIAppointment* Ordered(UINT nResource, const COleDateTime& start, const COleDateTime& finish, LPCTSTR lpsz,
                          BOOL bAllDay = FALSE)
{
    auto pApp = MakeAppointment(start, finish, lpsz);
    pApp->SetResourceID(nResource);
    pApp->SetAllDay(bAllDay);
    return pApp.release();
}

TEST(Appointment, OrderingTable)
{
    const COleDateTime day = Date(2024, 6, 3);
    struct Case
    {
        const char* name;
        std::unique_ptr<CZUVIAppointment> a;
        std::unique_ptr<CZUVIAppointment> b;
        int nMode;
        // Only the sign is laid down: -1 when a goes first, 1 when b does.
        int nExpected;  // sign
    };
    // Counts hours from midnight of 3 June and may pass the day's end: at(30) is 6:00 on 4 June.
    auto at = [&](int nHours) { return day + COleDateTimeSpan(0, nHours, 0, 0); };
    // Each case lets a lower-ranking key point the other way where it can: in the first, a starts
    // later and has the later subject but still wins by its smaller resource.
    Case cases[] = {
        {"smaller resource first", std::unique_ptr<CZUVIAppointment>(Ordered(1, at(9), at(10), _T("z"))),
         std::unique_ptr<CZUVIAppointment>(Ordered(2, at(8), at(9), _T("a"))), 1, -1},
        {"an all-day one before a timed one of its day",
         std::unique_ptr<CZUVIAppointment>(Ordered(0, at(9), at(10), _T("a"))),
         std::unique_ptr<CZUVIAppointment>(Ordered(0, day, day, _T("b"), TRUE)), 1, 1},
        {"the same without mode 1 goes by start", std::unique_ptr<CZUVIAppointment>(Ordered(0, at(9), at(10), _T("a"))),
         std::unique_ptr<CZUVIAppointment>(Ordered(0, at(10), at(30), _T("b"))), 0, -1},
        {"longer first at the same start", std::unique_ptr<CZUVIAppointment>(Ordered(0, at(9), at(10), _T("a"))),
         std::unique_ptr<CZUVIAppointment>(Ordered(0, at(9), at(11), _T("b"))), 1, 1},
        {"same first letter: case-sensitive", std::unique_ptr<CZUVIAppointment>(Ordered(0, day, at(1), _T("apple"))),
         std::unique_ptr<CZUVIAppointment>(Ordered(0, day, at(1), _T("Apple"))), 1, 1},
        {"other first letters: case-insensitive", std::unique_ptr<CZUVIAppointment>(Ordered(0, day, at(1), _T("b"))),
         std::unique_ptr<CZUVIAppointment>(Ordered(0, day, at(1), _T("Apple"))), 1, 1},
        {"an empty subject first", std::unique_ptr<CZUVIAppointment>(Ordered(0, day, at(1), _T(""))),
         std::unique_ptr<CZUVIAppointment>(Ordered(0, day, at(1), _T("A"))), 1, -1},
    };
    for (const Case& c : cases)
    {
        const int n = CZUVIAppointment::CompareAppointments(c.a.get(), c.b.get(), c.nMode);
        EXPECT_EQ(c.nExpected, (n > 0) - (n < 0)) << c.name;
        // Swapping the arguments must flip the sign, otherwise the result of a sort would depend
        // on which element it happens to compare first.
        const int r = CZUVIAppointment::CompareAppointments(c.b.get(), c.a.get(), c.nMode);
        EXPECT_EQ(-c.nExpected, (r > 0) - (r < 0)) << c.name;
    }
}

TEST(Appointment, TheOrderingIsStrictWeakEvenForNearlyEqualTimes)
{
    // starts a third of a second apart count as equal to their neighbours in the planner's date
    // comparison; the ordering must still be transitive
    const COleDateTime base = Date(2024, 6, 3, 12, 0, 0);
    std::vector<std::unique_ptr<CZUVIAppointment>> apps;
    const LPCTSTR subjects[] = {_T(""), _T("a"), _T("A"), _T("ab"), _T("Ab"), _T("b"), _T("_x"), _T("B")};
    COleDateTime invalid;
    // An invalid date has no place on the time line, so the comparison needs a fixed rule for it;
    // every eleventh appointment, from the first on, starts with one.
    invalid.SetStatus(COleDateTime::invalid);
    for (int i = 0; i < 48; ++i)
    {
        // The starts lie 0, 0.3, 0.6, 0.9 and 1.2 seconds after noon. Neighbours count as equal
        // but the two ends do not, so comparing with a tolerance would break transitivity.
        const COleDateTime start = i % 11 == 0 ? invalid : base + COleDateTimeSpan((i % 5) * (0.3 / 86400.0));
        auto pApp = MakeAppointment(start, start + COleDateTimeSpan(0, i % 3, 0, 0), subjects[i % 8]);
        pApp->SetAllDay(i % 13 == 0);
        apps.push_back(std::move(pApp));
    }
    for (int nMode : {0, 1})
    {
        auto less = [&](const CZUVIAppointment* a, const CZUVIAppointment* b)
        { return CZUVIAppointment::CompareAppointments(a, b, nMode) < 0; };
        for (const auto& a : apps)
        {
            // An element must never come before itself, the first condition of a strict weak
            // ordering.
            ASSERT_FALSE(less(a.get(), a.get()));
            for (const auto& b : apps)
                for (const auto& c : apps)
                {
                    if (less(a.get(), b.get()) && less(b.get(), c.get()))
                    {
                        ASSERT_TRUE(less(a.get(), c.get()));
                    }
                    // Neither one before the other means equivalent, and equivalence has to carry
                    // over from a to c as well. Sort algorithms rely on this and may give any
                    // order without it.
                    const bool ab = !less(a.get(), b.get()) && !less(b.get(), a.get());
                    const bool bc = !less(b.get(), c.get()) && !less(c.get(), b.get());
                    if (ab && bc)
                    {
                        ASSERT_TRUE(!less(a.get(), c.get()) && !less(c.get(), a.get()));
                    }
                }
        }
    }
}

TEST(Appointment, SortTakesAPrefixAndRefusesCountsBeyondTheArray)
{
    const COleDateTime day = Date(2024, 6, 3);
    std::vector<std::unique_ptr<CZUVIAppointment>> apps;
    CZUVIAppointmentArray ar;
    for (int nHour : {5, 3, 4, 1})
    {
        // The vector owns the appointments and the array only points to them, so the vector has to
        // live as long as the array is used.
        apps.push_back(
            MakeAppointment(day + COleDateTimeSpan(0, nHour, 0, 0), day + COleDateTimeSpan(0, nHour + 1, 0, 0)));
        ar.Add(apps.back().get());
    }
    auto hours = [&]
    {
        std::string text;
        for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            text += std::to_string(ar[i]->GetStart().GetHour());
        return text;
    };
    // A count of 5 for four entries is refused as a whole, not cut down to 4: the order stays as
    // it was.
    CZUVIAppointment::SortAppointments(ar, 5, 1);
    EXPECT_EQ("5341", hours());
    CZUVIAppointment::SortAppointments(ar, 0, 1);
    EXPECT_EQ("5341", hours());
    // Only the first three are sorted: 5, 3, 4 become 3, 4, 5, and the 1 behind them stays last
    // although it is the earliest.
    CZUVIAppointment::SortAppointments(ar, 3, 1);
    EXPECT_EQ("3451", hours());
    CZUVIAppointment::SortAppointments(ar, 4, 1);
    EXPECT_EQ("1345", hours());
}

// A query hands its appointments over day after day, and a sort may then order each day's alone:
// whatever the order handed over, the result is the ordering's, with equal ones (here the copies
// of one time and subject) in the order they came.
TEST(Appointment, SortGivesTheOrderingsOrderWhateverOrderTheDaysCome)
{
    const COleDateTime first = Date(2024, 6, 3);
    std::vector<std::unique_ptr<CZUVIAppointment>> apps;
    for (int i = 0; i < 240; ++i)
    {
        // Spreads 240 appointments over six days, 40 on each, at hours from 8 to 12. Number 9, for
        // example, falls on 6 June at 11:00 and, being a multiple of 9, runs 26 hours into the
        // next day.
        const COleDateTime start = first + COleDateTimeSpan(i % 6, 8 + (i * 7) % 5, 0, 0);
        const COleDateTimeSpan length =
            i % 9 == 0 ? COleDateTimeSpan(1, 2, 0, 0) : COleDateTimeSpan(0, 1 + i % 2, 0, 0);
        apps.push_back(std::unique_ptr<CZUVIAppointment>(
            Ordered(i % 17 == 0 ? 2 : 1, start, start + length, i % 4 == 0 ? _T("b") : _T("a"), i % 23 == 0)));
    }
    std::vector<CZUVIAppointment*> byDay;
    for (const auto& pApp : apps)
        byDay.push_back(pApp.get());
    // day after day, each day's in the order they were made; one resource alone, then both
    std::stable_sort(byDay.begin(), byDay.end(),
                     [](const CZUVIAppointment* a, const CZUVIAppointment* b)
                     { return a->GetStart().GetDay() < b->GetStart().GetDay(); });
    // copy_if keeps the order, so this list also comes day after day.
    std::vector<CZUVIAppointment*> oneResource;
    std::copy_if(byDay.begin(), byDay.end(), std::back_inserter(oneResource),
                 [](const CZUVIAppointment* p) { return p->GetResourceID() == 1; });
    std::vector<CZUVIAppointment*> lastDayFirst = byDay;
    // The last 40 entries are those of 8 June, the sixth day. Moved to the front, they break the
    // order of days that a sort working day by day could otherwise rely on.
    std::rotate(lastDayFirst.begin(), lastDayFirst.end() - 40, lastDayFirst.end());
    const struct
    {
        const char* name;
        // Only a reference, so the three lists above must stay alive and unchanged while the cases
        // run.
        const std::vector<CZUVIAppointment*>& handed;
    } cases[] = {{"one resource, day after day", oneResource},
                 {"two resources, day after day", byDay},
                 {"the last days first", lastDayFirst}};
    for (const auto& c : cases)
        for (int nMode : {0, 1})
        {
            // Sorts a copy, since the same list is handed over again for the other mode and must
            // still be in its original order.
            std::vector<CZUVIAppointment*> expected = c.handed;
            std::stable_sort(expected.begin(), expected.end(),
                             [nMode](const CZUVIAppointment* a, const CZUVIAppointment* b)
                             { return CZUVIAppointment::CompareAppointments(a, b, nMode) < 0; });
            CZUVIAppointmentArray ar;
            for (CZUVIAppointment* pApp : c.handed)
                ar.Add(pApp);
            CZUVIAppointment::SortAppointments(ar, ar.GetSize(), nMode);
            ASSERT_EQ(expected.size(), size_t(ar.GetSize()));
            // Compares pointers, not contents, so two equal appointments that changed places would
            // fail: the sort has to be stable.
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), ar.GetData())) << c.name << ", mode " << nMode;
        }
}
}  // namespace appointment_test
