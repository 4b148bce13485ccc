// Storages: the order inside a day, the days a query visits, appointments that began earlier,
// recurrence ids, the per-resource storage, a query checked against a plain filter over many
// appointments, and what a step that runs out of memory leaves.

#include "tests/uilib/graphics/FailingAllocator.h"
#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <algorithm>
#include <functional>
#include <new>
#include <random>
#include <set>

namespace storage_test
{
using namespace plannertest;

CZUVIAppointment* Add(CZUVIAppointmentBaseStorage& storage, const COleDateTime& start, const COleDateTime& finish,
                      LPCTSTR lpszDescription = _T(""), BOOL bAllDay = FALSE)
{
    CZUVIAppointment* pApp = MakeAppointment(start, finish, lpszDescription).release();
    pApp->SetAllDay(bAllDay);
    EXPECT_TRUE(storage.Add(pApp));
    return pApp;
}

std::string Descriptions(const CZUVIAppointmentArray& ar)
{
    std::string text;
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        text += Narrow(ar[i]->GetDescription()) + " ";
    return text;
}

std::string Found(CZUVIAppointmentBaseStorage& storage, const COleDateTime& from, const COleDateTime& to)
{
    CZUVIAppointmentArray ar;
    storage.Query(ar, from, to);
    return Descriptions(ar);
}

TEST(AppointmentStorage, ADayKeepsStartOrderAndTheOrderOfAddition)
{
    CZUVIAppointmentStorage storage;
    Add(storage, Date(2024, 4, 2, 10, 0, 0), Date(2024, 4, 2, 11, 0, 0), _T("first"));
    Add(storage, Date(2024, 4, 2, 10, 0, 0), Date(2024, 4, 2, 11, 0, 0), _T("second"));
    Add(storage, Date(2024, 4, 2, 10, 0, 0), Date(2024, 4, 2, 10, 30, 0), _T("third"));
    Add(storage, Date(2024, 4, 2, 9, 30, 0), Date(2024, 4, 2, 10, 0, 0), _T("fourth"));
    Add(storage, Date(2024, 4, 2, 10, 0, 0), Date(2024, 4, 2, 11, 0, 0), _T("fifth"));
    CZUVIAppointmentArray ar;
    storage.QueryAll(ar);
    EXPECT_EQ("fourth first second fifth third ", Descriptions(ar));
}

// Equal times stand together, a group of them where its first member came: an emptied group
// starts again after the rest of its start time. The same whether the day is read after every
// step or only at the end, when what was added since is entered all at once.
TEST(AppointmentStorage, ADayKeepsItsOrderThroughRemovals)
{
    for (const bool bReadEachStep : {true, false})
    {
        CZUVIAppointmentStorage storage;
        const auto at = [](int nHour, int nMinute) { return Date(2024, 4, 2, nHour, nMinute, 0); };
        const auto expect = [&](const char* pszExpected, bool bLast = false)
        {
            if (!bReadEachStep && !bLast)
                return;
            CZUVIAppointmentArray ar;
            storage.QueryAll(ar);
            EXPECT_EQ(pszExpected, Descriptions(ar)) << (bReadEachStep ? "read each step" : "read at the end");
        };
        CZUVIAppointment* pA = Add(storage, at(10, 0), at(11, 0), _T("a"));
        CZUVIAppointment* pB = Add(storage, at(10, 0), at(10, 30), _T("b"));
        CZUVIAppointment* pC = Add(storage, at(10, 0), at(11, 0), _T("c"));
        Add(storage, at(9, 0), at(10, 0), _T("early"));
        expect("early a c b ");
        ASSERT_TRUE(storage.Remove(pA));
        expect("early c b ");
        ASSERT_TRUE(storage.Remove(pC));
        Add(storage, at(10, 0), at(11, 0), _T("d"));
        expect("early b d ");
        Add(storage, at(10, 0), at(10, 30), _T("e"));
        expect("early b e d ");
        ASSERT_TRUE(storage.Remove(pB));
        Add(storage, at(10, 0), at(10, 30), _T("f"));
        expect("early e f d ", true);
    }
}

// Appointments added since their day was last read go with the storage that owns them, or stay
// with the caller when it does not.
TEST(AppointmentStorage, AppointmentsNotYetReadGoWithTheStorage)
{
    static int nDeleted = 0;
    class CCounted : public CZUVIAppointment
    {
    public:
        ~CCounted() override { ++nDeleted; }
    };
    std::vector<std::unique_ptr<CCounted>> kept;
    for (const BOOL bAutoDelete : {TRUE, FALSE})
    {
        nDeleted = 0;
        {
            CZUVIAppointmentStorage storage;
            storage.SetAutoDelete(bAutoDelete);
            for (int i = 0; i < 3; ++i)
            {
                auto pApp = std::make_unique<CCounted>();
                pApp->SetInterval(Date(2024, 4, 2, 9 + i, 0, 0), Date(2024, 4, 2, 10 + i, 0, 0));
                ASSERT_TRUE(storage.Add(pApp.get()));
                if (bAutoDelete)
                    pApp.release();
                else
                    kept.push_back(std::move(pApp));
                if (i == 0)  // read once: one entered, two not yet
                {
                    CZUVIAppointmentArray ar;
                    storage.QueryAll(ar);
                    EXPECT_EQ(1, ar.GetSize());
                }
            }
        }
        EXPECT_EQ(bAutoDelete ? 3 : 0, nDeleted);
    }
}

// A thousand appointments of one day added latest first, every other one removed: each removal
// takes its own, and the rest come in start order.
TEST(AppointmentStorage, ManyOfOneDayAddedBackwardsAndHalfRemoved)
{
    CZUVIAppointmentStorage storage;
    std::vector<CZUVIAppointment*> added;
    for (int i = 0; i < 1000; ++i)
    {
        const COleDateTime start = Date(2024, 4, 2) + COleDateTimeSpan(0, 0, 999 - i, 0);
        added.push_back(Add(storage, start, start + COleDateTimeSpan(0, 0, 30, 0)));
    }
    std::set<const CZUVIAppointment*> kept;
    for (size_t i = 0; i < added.size(); ++i)
        if (i % 2 == 0)
            ASSERT_TRUE(storage.Remove(added[i])) << i;
        else
            kept.insert(added[i]);
    CZUVIAppointmentArray ar;
    storage.Query(ar, Date(2024, 4, 2), Date(2024, 4, 2));
    ASSERT_EQ(kept.size(), size_t(ar.GetSize()));
    EXPECT_TRUE(kept == std::set<const CZUVIAppointment*>(ar.GetData(), ar.GetData() + ar.GetSize()));
    CZUVIAppointmentArray arAll;
    storage.QueryAll(arAll);
    ASSERT_EQ(kept.size(), size_t(arAll.GetSize()));
    for (INT_PTR i = 1; i < arAll.GetSize(); ++i)
        ASSERT_LT(arAll[i - 1]->GetStart(), arAll[i]->GetStart()) << i;
}

TEST(AppointmentStorage, QueriesVisitTheirDaysAndFindWhatBeganEarlier)
{
    CZUVIAppointmentStorage storage;
    Add(storage, Date(2024, 4, 1, 8, 0, 0), Date(2024, 4, 1, 9, 0, 0), _T("monday"));
    Add(storage, Date(2024, 4, 8, 8, 0, 0), Date(2024, 4, 8, 9, 0, 0), _T("next-monday"));
    Add(storage, Date(2024, 4, 5, 22, 0, 0), Date(2024, 4, 8, 2, 0, 0), _T("fri-to-mon"));
    Add(storage, Date(2024, 4, 5, 22, 0, 0), Date(2024, 4, 7, 0, 0, 0), _T("fri-to-sun-midnight"));
    Add(storage, Date(2024, 4, 5), Date(2024, 4, 7), _T("all-day-fri-to-sun"), TRUE);
    struct Case
    {
        const char* name;
        COleDateTime from;
        COleDateTime to;
        const char* expected;
    };
    const Case cases[] = {
        {"one day", Date(2024, 4, 1), Date(2024, 4, 1), "monday "},
        {"Monday to the next Monday at 00:00", Date(2024, 4, 1), Date(2024, 4, 8),
         "monday all-day-fri-to-sun fri-to-mon fri-to-sun-midnight next-monday "},
        {"Sunday alone", Date(2024, 4, 7), Date(2024, 4, 7), "all-day-fri-to-sun fri-to-mon "},
        {"Tuesday alone", Date(2024, 4, 2), Date(2024, 4, 2), ""},
        // what began earlier on the first day was found by that day's list: not a second time
        {"Friday from 23:00", Date(2024, 4, 5, 23, 0, 0), Date(2024, 4, 5, 23, 0, 0),
         "all-day-fri-to-sun fri-to-mon fri-to-sun-midnight "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Found(storage, c.from, c.to)) << c.name;

    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ("", Found(storage, invalid, Date(2024, 4, 8)));
    EXPECT_EQ("", Found(storage, Date(2024, 4, 1), invalid));
    EXPECT_EQ("", Found(storage, Date(100, 1, 1), Date(9999, 12, 31)));
}

TEST(AppointmentStorage, UpdateMovesAnAppointmentAndRemoveFindsItsDay)
{
    CZUVIAppointmentStorage storage;
    CZUVIAppointment* pApp = Add(storage, Date(2024, 4, 2, 10, 0, 0), Date(2024, 4, 2, 11, 0, 0), _T("moved"));
    const COleDateTime old = pApp->GetStart();
    pApp->SetInterval(Date(2024, 4, 4, 10, 0, 0), Date(2024, 4, 5, 11, 0, 0));
    ASSERT_TRUE(storage.Update(pApp, old, FALSE));
    EXPECT_EQ("", Found(storage, Date(2024, 4, 2), Date(2024, 4, 2)));
    EXPECT_EQ("moved ", Found(storage, Date(2024, 4, 5), Date(2024, 4, 5)));

    auto pStranger = MakeAppointment(Date(2024, 4, 3, 10, 0, 0), Date(2024, 4, 3, 11, 0, 0), _T("stranger"));
    EXPECT_FALSE(storage.Remove(pStranger.get()));
    EXPECT_FALSE(storage.Update(pStranger.get(), Date(2024, 4, 1, 9, 0, 0), FALSE));
    EXPECT_EQ(Date(2024, 4, 3, 10, 0, 0), pStranger->GetStart()) << "a refused update keeps the times";
    EXPECT_EQ(Date(2024, 4, 3, 11, 0, 0), pStranger->GetFinish());
    EXPECT_TRUE(storage.Update(pStranger.release(), Date(2024, 4, 3), TRUE));
    EXPECT_EQ("stranger ", Found(storage, Date(2024, 4, 3), Date(2024, 4, 3)));

    ASSERT_TRUE(storage.Remove(pApp));
    EXPECT_EQ("", Found(storage, Date(2024, 4, 5), Date(2024, 4, 5))) << "gone from the multi-day list too";
}

// Whether the step ran out of memory at the calling thread's nth allocation from now; the throw
// is caught.
bool RefusedAt(long nth, const std::function<void()>& step)
{
    failing_allocator::FailAllocation(nth);
    bool bThrew = false;
    try
    {
        step();
    }
    catch (CException* pException)
    {
        pException->Delete();
        bThrew = true;
    }
    catch (const std::bad_alloc&)
    {
        bThrew = true;
    }
    const bool bRefused = failing_allocator::Disarm();
    EXPECT_EQ(bRefused, bThrew) << "allocation " << nth;
    return bRefused;
}

// Out of memory at any allocation, adding a multi-day appointment that opens a year leaves the
// storage as it was and the appointment with the caller; an empty storage stays empty.
TEST(AppointmentStorage, AddingWithoutMemoryLeavesTheStorageAsItWas)
{
    long nth = 1;
    for (;; ++nth)
    {
        CZUVIAppointmentStorage empty;
        CZUVIAppointmentStorage storage;
        CZUVIAppointment* pRead = Add(storage, Date(2030, 12, 30, 9, 0, 0), Date(2030, 12, 30, 10, 0, 0), _T("read"));
        EXPECT_EQ("read ", Found(storage, Date(2030, 12, 30), Date(2030, 12, 30)));
        CZUVIAppointment* pUnread =
            Add(storage, Date(2030, 12, 30, 11, 0, 0), Date(2030, 12, 30, 12, 0, 0), _T("unread"));
        auto pNew = MakeAppointment(Date(2031, 12, 31, 22, 0, 0), Date(2032, 1, 1, 2, 0, 0), _T("new"));
        auto pOther = MakeAppointment(Date(2031, 12, 31, 22, 0, 0), Date(2032, 1, 1, 2, 0, 0), _T("other"));
        const bool bRefused = RefusedAt(nth, [&] { storage.Add(pNew.get()); });
        if (!bRefused)
        {
            pNew.release();
            EXPECT_EQ("new ", Found(storage, Date(2032, 1, 1), Date(2032, 1, 1)));
            break;
        }
        EXPECT_EQ("read unread ", Found(storage, Date(2030, 12, 30), Date(2032, 1, 1))) << "allocation " << nth;
        EXPECT_EQ("", Found(storage, Date(2032, 1, 1), Date(2032, 1, 1))) << "allocation " << nth;
        ASSERT_TRUE(storage.Remove(pRead));
        ASSERT_TRUE(storage.Remove(pUnread));
        ASSERT_TRUE(storage.IsEmpty()) << "allocation " << nth;
        if (RefusedAt(nth, [&] { empty.Add(pOther.get()); }))
            ASSERT_TRUE(empty.IsEmpty()) << "allocation " << nth;
        else
            pOther.release();
    }
    EXPECT_GT(nth, 2) << "some allocations were refused";
}

// Out of memory while moving an appointment to a new year: the storage deletes what it removes
// again, and the appointment keeps its new times, either filed where it was (and moved by the
// next try) or out of the storage and the caller's. A neighbour added after its day was read makes
// the removal enter the day first, which can run out of memory too.
TEST(AppointmentStorage, MovingWithoutMemoryKeepsDeletingWhatIsRemoved)
{
    int nFiled = 0;
    int nOut = 0;
    long nth = 1;
    for (;; ++nth)
    {
        CZUVIAppointmentStorage storage;
        CZUVIAppointment* pApp = Add(storage, Date(2030, 6, 1, 9, 0, 0), Date(2030, 6, 1, 10, 0, 0), _T("moved"));
        EXPECT_EQ("moved ", Found(storage, Date(2030, 6, 1), Date(2030, 6, 1)));
        CZUVIAppointment* pNeighbour =
            Add(storage, Date(2030, 6, 1, 11, 0, 0), Date(2030, 6, 1, 12, 0, 0), _T("neighbour"));
        const COleDateTime old = pApp->GetStart();
        pApp->SetInterval(Date(2031, 6, 1, 9, 0, 0), Date(2031, 6, 1, 10, 0, 0));
        if (!RefusedAt(nth, [&] { storage.Update(pApp, old, FALSE); }))
        {
            EXPECT_EQ("moved ", Found(storage, Date(2031, 6, 1), Date(2031, 6, 1)));
            break;
        }
        EXPECT_TRUE(storage.IsAutoDelete()) << "allocation " << nth;
        EXPECT_EQ(Date(2031, 6, 1, 9, 0, 0), pApp->GetStart()) << "allocation " << nth;
        EXPECT_EQ(Date(2031, 6, 1, 10, 0, 0), pApp->GetFinish()) << "allocation " << nth;
        CZUVIAppointmentArray ar;
        storage.QueryAll(ar);
        const auto held = [&](const CZUVIAppointment* p)
        { return std::count(ar.GetData(), ar.GetData() + ar.GetSize(), p); };
        EXPECT_EQ(1, held(pNeighbour)) << "allocation " << nth;
        if (held(pApp) == 0)
        {
            ++nOut;
            delete pApp;
            EXPECT_EQ(1, ar.GetSize()) << "allocation " << nth;
            continue;
        }
        ++nFiled;
        EXPECT_EQ(1, held(pApp)) << "allocation " << nth;
        ASSERT_EQ(2, ar.GetSize()) << "allocation " << nth;
        ASSERT_TRUE(storage.Update(pApp, old, FALSE));
        EXPECT_EQ("moved ", Found(storage, Date(2031, 6, 1), Date(2031, 6, 1))) << "allocation " << nth;
        EXPECT_EQ("neighbour ", Found(storage, Date(2030, 6, 1), Date(2030, 6, 1))) << "allocation " << nth;
    }
    EXPECT_GT(nFiled, 0) << "a move refused while the appointment was still filed";
    EXPECT_GT(nOut, 0) << "a move refused once the appointment had left";
}

// Out of memory while a read enters a day's additions: each is returned once, in the day's order
// (the longer of two that start together first), by the next read, and each can be removed.
TEST(AppointmentStorage, AReadWithoutMemoryLosesAndDoublesNothing)
{
    long nth = 1;
    for (;; ++nth)
    {
        CZUVIAppointmentStorage storage;
        CZUVIAppointment* apps[] = {
            Add(storage, Date(2030, 6, 1, 9, 0, 0), Date(2030, 6, 1, 10, 0, 0), _T("a")),
            Add(storage, Date(2030, 6, 1, 9, 0, 0), Date(2030, 6, 1, 11, 0, 0), _T("b")),
            Add(storage, Date(2030, 6, 1, 8, 0, 0), Date(2030, 6, 1, 9, 0, 0), _T("c")),
        };
        CZUVIAppointmentArray ar;
        if (!RefusedAt(nth, [&] { storage.Query(ar, Date(2030, 6, 1), Date(2030, 6, 1)); }))
            break;
        EXPECT_EQ("c b a ", Found(storage, Date(2030, 6, 1), Date(2030, 6, 1))) << "allocation " << nth;
        for (CZUVIAppointment* pApp : apps)
            EXPECT_TRUE(storage.Remove(pApp)) << "allocation " << nth;
        EXPECT_TRUE(storage.IsEmpty()) << "allocation " << nth;
    }
    EXPECT_GT(nth, 1) << "some allocations were refused";
}

// Out of memory while adding the first resource: the multi storage has none and no current one,
// and the resource's storage stays with the caller.
TEST(AppointmentStorage, AResourceAddedWithoutMemoryIsNotThere)
{
    long nth = 1;
    for (;; ++nth)
    {
        CZUVIAppointmentMultiStorage storage;
        auto pResourceStorage = std::make_unique<CZUVIAppointmentStorage>();
        if (!RefusedAt(nth, [&] { storage.AddResource(3, pResourceStorage.get(), nullptr, TRUE); }))
        {
            pResourceStorage.release();
            EXPECT_EQ(3u, storage.GetCurrentResourceID());
            break;
        }
        EXPECT_EQ(0, storage.GetResourceCount()) << "allocation " << nth;
        EXPECT_EQ(0u, storage.GetCurrentResourceID()) << "allocation " << nth;
    }
    EXPECT_GT(nth, 1) << "some allocations were refused";
}

TEST(AppointmentStorage, RecurrenceIdsOnlyRise)
{
    CZUVIAppointmentStorage storage;
    auto master = [&](DWORD dwID)
    {
        CZUVIRecurrenceRuleDaily rule;
        rule.SetStartDate(Date(2024, 1, 1));
        auto* pRecurrence = new CZUVIRecurrence;
        pRecurrence->SetRule(&rule);
        auto* pApp = new CZUVIAppointment;
        pApp->SetRecurrence(pRecurrence);
        pApp->SetRecurrenceID(dwID);
        EXPECT_TRUE(storage.Add(pApp));
        return pApp;
    };
    EXPECT_EQ(1u, master(0)->GetRecurrenceID());
    EXPECT_EQ(7u, master(7)->GetRecurrenceID());
    EXPECT_EQ(8u, master(0)->GetRecurrenceID());
    // an id another master holds is not taken over: that master would have no owner
    CZUVIAppointment* pDuplicate = master(7);
    EXPECT_EQ(9u, pDuplicate->GetRecurrenceID());
    EXPECT_EQ(pDuplicate, storage.GetRecurrence(9));
    EXPECT_TRUE(storage.IsEmpty());
    storage.RemoveAll();
    EXPECT_EQ(10u, master(0)->GetRecurrenceID());
}

TEST(AppointmentStorage, MultiStorageForwardsByResource)
{
    CZUVIAppointmentMultiStorage storage;
    auto pSpare = std::make_unique<CZUVIAppointmentStorage>();
    EXPECT_FALSE(storage.AddResource(0, pSpare.get(), nullptr, TRUE));
    EXPECT_TRUE(storage.AddResource(5, new CZUVIAppointmentStorage, nullptr, TRUE));
    EXPECT_TRUE(storage.AddResource(2, new CZUVIAppointmentStorage, nullptr, TRUE));
    EXPECT_FALSE(storage.AddResource(5, pSpare.get(), nullptr, TRUE));
    EXPECT_FALSE(storage.AddResource(3, nullptr, nullptr, TRUE));
    CArray<UINT, UINT> ids;
    storage.GetResourceIDs(ids);
    ASSERT_EQ(2, ids.GetSize());
    EXPECT_EQ(2u, ids[0]);
    EXPECT_EQ(5u, ids[1]);
    EXPECT_EQ(5u, storage.GetCurrentResourceID());

    CZUVIAppointment* pFive = Add(storage, Date(2024, 4, 2, 9, 0, 0), Date(2024, 4, 2, 10, 0, 0), _T("five"));
    EXPECT_EQ(5u, pFive->GetResourceID());
    auto pTwo = MakeAppointment(Date(2024, 4, 2, 8, 0, 0), Date(2024, 4, 2, 9, 0, 0), _T("two"));
    pTwo->SetResourceID(2);
    EXPECT_TRUE(storage.Add(pTwo.release()));
    auto pNowhere = MakeAppointment(Date(2024, 4, 2, 8, 0, 0), Date(2024, 4, 2, 9, 0, 0), _T("nowhere"));
    pNowhere->SetResourceID(4);
    EXPECT_FALSE(storage.Add(pNowhere.get()));
    EXPECT_EQ("five ", Found(storage, Date(2024, 4, 2), Date(2024, 4, 2)));

    EXPECT_FALSE(storage.SetCurrentResourceID(4));
    EXPECT_TRUE(storage.RemoveResource(5));
    EXPECT_EQ(0u, storage.GetCurrentResourceID());
    EXPECT_EQ("two ", Found(storage, Date(2024, 4, 2), Date(2024, 4, 2)));
    EXPECT_FALSE(storage.IsEmpty());
    EXPECT_TRUE(storage.AddResource(9, new CZUVIAppointmentStorage, nullptr, TRUE));
    EXPECT_EQ(0u, storage.GetCurrentResourceID());
}

// What a query must give by the storage's own rules: what starts on a day of the range, and what
// began earlier and reaches into it (not counting a finish at 00:00 of the first day).
std::set<const CZUVIAppointment*> Expected(const std::vector<CZUVIAppointment*>& all, const COleDateTime& from,
                                           const COleDateTime& to)
{
    const COleDateTime firstDay(from.GetYear(), from.GetMonth(), from.GetDay(), 0, 0, 0);
    const COleDateTime afterLast =
        COleDateTime(to.GetYear(), to.GetMonth(), to.GetDay(), 0, 0, 0) + COleDateTimeSpan(1.0);
    std::set<const CZUVIAppointment*> expected;
    for (const CZUVIAppointment* pApp : all)
    {
        const COleDateTime& start = pApp->GetStart();
        const COleDateTime& finish = pApp->GetFinish();
        const bool bStartsInside = start >= firstDay && start < afterLast;
        const bool bReachesIn = start < firstDay && finish >= from && (pApp->IsAllDay() || !(finish == firstDay));
        if (bStartsInside || bReachesIn)
            expected.insert(pApp);
    }
    return expected;
}

TEST(AppointmentStorage, QueriesAgreeWithAPlainFilterAndComeSorted)
{
    std::mt19937 random(20240401);
    CZUVIAppointmentStorage storage;
    std::vector<CZUVIAppointment*> all;
    const COleDateTime origin = Date(2024, 1, 1);
    for (int i = 0; i < 1500; ++i)
    {
        const COleDateTime start =
            origin + COleDateTimeSpan(int(random() % 200), int(random() % 24), int(random() % 4) * 15, 0);
        const bool bLong = random() % 8 == 0;
        const COleDateTimeSpan length = bLong ? COleDateTimeSpan(int(random() % 9), int(random() % 24), 0, 0)
                                              : COleDateTimeSpan(0, 0, 15 * int(1 + random() % 8), 0);
        CZUVIAppointment* pApp = MakeAppointment(start, start + length).release();
        pApp->SetAllDay(random() % 10 == 0);
        pApp->SetResourceID(random() % 3);
        pApp->SetDescription(CString(L"abcdefghijklmnopqrstuvwxyz" + random() % 26, 1));
        storage.Add(pApp);
        all.push_back(pApp);
    }
    const auto checkQueries = [&](const char* stage)
    {
        for (int nQuery = 0; nQuery < 60; ++nQuery)
        {
            const COleDateTime from = origin + COleDateTimeSpan(double(random() % 210));
            const COleDateTime to = from + COleDateTimeSpan(double(random() % 43));
            CZUVIAppointmentArray ar;
            storage.Query(ar, from, to);
            const std::set<const CZUVIAppointment*> found(ar.GetData(), ar.GetData() + ar.GetSize());
            ASSERT_EQ(size_t(ar.GetSize()), found.size()) << stage << ": no appointment twice";
            ASSERT_TRUE(found == Expected(all, from, to)) << stage << ", query " << nQuery;
            for (INT_PTR i = 1; i < ar.GetSize(); ++i)
                ASSERT_LE(CZUVIAppointment::CompareAppointments(ar[i - 1], ar[i], 1), 0);
        }
    };
    checkQueries("filled");
    // one far longer than the rest, which every later range reaches; then every long one gone,
    // which leaves only appointments of a day
    all.push_back(Add(storage, origin + COleDateTimeSpan(2.0), origin + COleDateTimeSpan(150.0)));
    checkQueries("with a long one");
    std::erase_if(all, [&](CZUVIAppointment* pApp)
                  { return !(pApp->GetFinish() - pApp->GetStart() < COleDateTimeSpan(1.0)) && storage.Remove(pApp); });
    checkQueries("long ones removed");
}
}  // namespace storage_test
