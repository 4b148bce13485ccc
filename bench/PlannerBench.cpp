// Times the planner's storage as a calendar of several years is used: adding 10,000 and 100,000
// appointments (a tenth of them spanning days), alone and then read back once, querying one day, one month and 42 days out of
// 100,000, and a week of 1,000 daily series begun years before; then the planner window: one
// scroll step of a day view with 200 visible appointments, the layout and paint of a work week
// with 1,000 and of a month view with 10,000, the placement of 1,000 bars in one schedule row,
// the marks of a linked calendar for one appointment from 2024 to 9999, and the rebuilding of the
// tooltip tools of 5,000 bars; and, for costs that must follow the data, one day's 17,000 and
// 170,000 recurrence exceptions read, a week's query of a daily series holding 17,000 and 170,000
// changed occurrences (which must not grow with them), a schedule row of 10,000 bars beside the
// 1,000, and the placement of one day of 1,000 and 10,000 appointments, of 100 and 1,000 resources' rows
// and of a work week's 1,000 and 10,000 all-day appointments;
// and one day's 1,000 and 10,000 appointments added latest first and removed one by one; and the
// selection of a day of 1,000 and 10,000: selected one by one, removed, and restored by a change of
// view kind.
// Each figure is printed beside its target. With --query the one day's and the 42 days' queries
// alone are timed in turns for ROUNDS rounds. With --paint only the work week's and the month view's
// layout and paint are timed, for comparing two builds in turns. With --growth one growth figure
// alone (add, addread, day, resources, allday, row, exceptions, select, remove or restore) is timed at both sizes in turns for ROUNDS
// rounds.
//
// PlannerBench [--paint | --query [ROUNDS] | --growth FIGURE [ROUNDS]]
#include "bench/BenchApart.h"
#include "bench/BenchFigures.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIAppointmentStorage.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace
{
// Appointments are spread over three years, the queries look at the middle one.
const COleDateTime kOrigin(2022, 1, 1, 0, 0, 0);
constexpr int kDaysSpread = 3 * 365;

// The times of several runs.
BenchRuns RunsOf(int nRuns, const std::function<double()>& run)
{
    BenchRuns runs;
    for (int i = 0; i < nRuns; ++i)
        runs.ms.push_back(run());
    return runs;
}

// The median of several runs, so that one disturbed run does not decide.
double MedianOfRuns(int nRuns, const std::function<double()>& run)
{
    return RunsOf(nRuns, run).Median();
}

std::vector<CZUVIAppointment*> MakeAppointments(int nCount)
{
    std::mt19937 random(nCount);
    std::vector<CZUVIAppointment*> apps;
    apps.reserve(size_t(nCount));
    for (int i = 0; i < nCount; ++i)
    {
        const COleDateTime start =
            kOrigin + COleDateTimeSpan(LONG(random() % kDaysSpread), int(7 + random() % 12), int(random() % 4) * 15, 0);
        const COleDateTimeSpan length = i % 10 == 0 ? COleDateTimeSpan(LONG(1 + random() % 4), 0, 0, 0)
                                                    : COleDateTimeSpan(0, 0, int(15 * (1 + random() % 12)), 0);
        auto* pApp = new CZUVIAppointment;
        pApp->SetInterval(start, start + length);
        pApp->SetDescription(_T("Meeting"));
        apps.push_back(pApp);
    }
    return apps;
}

// Adding the appointments to a new storage, and with bThenRead every one read back once (a day's
// additions are entered in its order when the day is first read); the storage is emptied outside
// the time.
double TimeAddingAndReading(int nCount, bool bThenRead)
{
    return MedianOfRuns(3,
                        [nCount, bThenRead]
                        {
                            std::vector<CZUVIAppointment*> apps = MakeAppointments(nCount);
                            auto pStorage = std::make_unique<CZUVIAppointmentStorage>();
                            const double ms = MillisecondsOf(
                                [&]
                                {
                                    for (CZUVIAppointment* pApp : apps)
                                        pStorage->Add(pApp);
                                    CZUVIAppointmentArray ar;
                                    if (bThenRead)
                                        pStorage->QueryAll(ar);
                                });
                            pStorage.reset();
                            return ms;
                        });
}

double TimeAdding(int nCount)
{
    return TimeAddingAndReading(nCount, false);
}

double TimeAddingThenReading(int nCount)
{
    return TimeAddingAndReading(nCount, true);
}

double TimeQuery(CZUVIAppointmentStorage& storage, const COleDateTime& from, const COleDateTime& to, int nRuns = 21,
                 INT_PTR* pFound = nullptr)
{
    return MedianOfRuns(nRuns,
                        [&]
                        {
                            CZUVIAppointmentArray ar;
                            const double ms = MillisecondsOf([&] { storage.Query(ar, from, to); });
                            for (INT_PTR i = 0; i < ar.GetSize(); ++i)
                                if (ar[i]->IsRecurrenceClone())
                                    delete ar[i];
                            if (pFound != nullptr)
                                *pFound = ar.GetSize();
                            return ms;
                        });
}

// A figure whose single runs swing with the machine: the median of the runs, held to the target,
// and the fastest below it, what the work itself costs.
void PrintMedianAndBest(const char* what, int nRuns, const std::function<double()>& run, const char* target)
{
    const BenchRuns runs = RunsOf(nRuns, run);
    char label[80];
    std::snprintf(label, sizeof(label), "%s (median)", what);
    PrintFigure(label, runs.Median(), "ms", target);
    std::snprintf(label, sizeof(label), "  fastest of the %d runs", nRuns);
    PrintFigure(label, runs.Best(), "ms", "-");
}

// The storage the queries read: 100,000 appointments over three years.
void FillQueriedStorage(CZUVIAppointmentStorage& storage)
{
    for (CZUVIAppointment* pApp : MakeAppointments(100000))
        storage.Add(pApp);
}

double TimeOneDayQuery(CZUVIAppointmentStorage& storage, INT_PTR* pFound = nullptr)
{
    const COleDateTime day(2023, 6, 14, 0, 0, 0);
    return TimeQuery(storage, day, day, 21, pFound);
}

// The six weeks a month view of June 2023 shows, around the day above.
double Time42DaysQuery(CZUVIAppointmentStorage& storage, INT_PTR* pFound = nullptr)
{
    return TimeQuery(storage, COleDateTime(2023, 5, 29, 0, 0, 0), COleDateTime(2023, 7, 9, 0, 0, 0), 21, pFound);
}

// The ratio of the 42 days' query to the one day's alone: both timed in turns for a few rounds,
// given in microseconds (a day's query takes some) as the medians and the bests of the rounds.
void RunQueryRatio(int nRounds)
{
    CZUVIAppointmentStorage storage;
    FillQueriedStorage(storage);
    BenchRuns oneDay, days42;
    for (int i = 0; i < nRounds; ++i)
    {
        oneDay.ms.push_back(1000 * TimeOneDayQuery(storage));
        days42.ms.push_back(1000 * Time42DaysQuery(storage));
    }
    std::printf("query of 100,000: one day and 42 days, %d rounds in turns\n", nRounds);
    PrintFigure("  one day: median", oneDay.Median(), "us", "-");
    PrintFigure("  one day: best", oneDay.Best(), "us", "-");
    PrintFigure("  42 days: median", days42.Median(), "us", "-");
    PrintFigure("  42 days: best", days42.Best(), "us", "-");
    PrintFigure("  ratio of the medians", days42.Median() / oneDay.Median(), "x", "at most about 42");
    PrintFigure("  ratio of the bests", days42.Best() / oneDay.Best(), "x", "-");
}

// A recurrence read from an archive holding nCount deleted occurrences spread evenly over one day,
// as pasted planner data may hold them; the exceptions kept go to nKept.
double ReadExceptions(int nCount, int& nKept)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(nullptr);
        ar << DWORD(nCount);
        const COleDateTime day(2024, 3, 4, 0, 0, 0);
        for (int i = 0; i < nCount; ++i)
        {
            const COleDateTime date = day + COleDateTimeSpan(double(i) / nCount);
            ar << date << date << date << DWORD(1);
        }
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CZUVIRecurrence recurrence;
    const double ms = MillisecondsOf(
        [&]
        {
            try
            {
                recurrence.Serialize(ar);
            }
            catch (CException* pRefusal)  // more than a recurrence may hold: refused whole
            {
                pRefusal->Delete();
            }
        });
    nKept = recurrence.GetExceptionCount();
    return ms;
}

// A week's query of one daily series whose nCount occurrences around that week were each moved an
// hour later: a changed record for every day.
double TimeWeekOfChangedSeries(int nCount)
{
    CZUVIAppointmentStorage storage;
    const COleDateTime monday(2024, 3, 4, 0, 0, 0);
    const COleDateTime first = monday - COleDateTimeSpan(nCount / 2, 0, 0, 0);
    CZUVIRecurrenceRuleDaily rule;
    rule.SetStartDate(first);
    rule.SetTimeSpans(COleDateTimeSpan(0, 9, 0, 0), COleDateTimeSpan(0, 10, 0, 0));
    auto* pRecurrence = new CZUVIRecurrence;
    pRecurrence->SetRule(&rule);
    auto* pMaster = new CZUVIAppointment;
    pMaster->SetDescription(_T("Daily"));
    pMaster->SetRecurrence(pRecurrence);
    storage.Add(pMaster);
    const COleDateTimeSpan hour(0, 1, 0, 0);
    for (int i = 0; i < nCount; ++i)
    {
        std::unique_ptr<CZUVIAppointment> pOccurrence(
            pRecurrence->CreateOccurrence(first + COleDateTimeSpan(i, 0, 0, 0)));
        pOccurrence->SetInterval(pOccurrence->GetStart() + hour, pOccurrence->GetFinish() + hour);
        storage.Update(pOccurrence.get(), pOccurrence->GetStart(), FALSE);
    }
    const COleDateTime sunday = monday + COleDateTimeSpan(6, 0, 0, 0);
    // the first query after the changes, which may put the records in order
    const double firstQuery = TimeQuery(storage, monday, sunday, 1);
    INT_PTR nFound = 0;
    const double ms = TimeQuery(storage, monday, sunday, 21, &nFound);
    // one more occurrence changed, as the user does, and the week queried again
    std::unique_ptr<CZUVIAppointment> pChanged(pRecurrence->CreateOccurrence(monday));
    pChanged->SetDescription(_T("Moved and renamed"));
    storage.Update(pChanged.get(), pChanged->GetStart(), FALSE);
    const double afterChange = TimeQuery(storage, monday, sunday, 1);
    std::printf("(changed occurrences held: %d, found in the week: %d; first query %.2f ms, after one more "
                "change %.2f ms)\n",
                pRecurrence->GetExceptionCount(), int(nFound), firstQuery, afterChange);
    return ms;
}

// One day's nCount appointments eight seconds apart (so that many share a minute), added latest
// first and then removed in the order they were added.
double OneDayAddedAndRemoved(int nCount)
{
    CZUVIAppointmentStorage storage;
    std::vector<CZUVIAppointment*> apps;
    const COleDateTime day(2024, 3, 4, 0, 0, 0);
    for (int i = 0; i < nCount; ++i)
    {
        auto* pApp = new CZUVIAppointment;
        const COleDateTime start = day + COleDateTimeSpan(0, 0, 0, 8 * (nCount - 1 - i));
        pApp->SetInterval(start, start + COleDateTimeSpan(0, 0, 30, 0));
        apps.push_back(pApp);
    }
    return MillisecondsOf(
        [&]
        {
            for (CZUVIAppointment* pApp : apps)
                storage.Add(pApp);
            for (CZUVIAppointment* pApp : apps)
                storage.Remove(pApp);
        });
}

// A visible planner of the size of a large window, filled with nPerDay appointments on each of
// nDays days from Monday 4 March 2024, every hour of the day busy and many overlapping; with
// resources, the appointments are dealt out to them in turn.
class CPlannerBenchWindow
{
public:
    CPlannerBenchWindow(int nType, int nDays, int nPerDay, int nResources = 0)
        : m_planner(nResources > 0 ? RUNTIME_CLASS(CZUVIAppointmentMultiStorage) : nullptr)
    {
        for (int r = 1; r <= nResources; ++r)
            static_cast<CZUVIAppointmentMultiStorage*>(m_planner.GetStorage())
                ->AddResource(UINT(r), new CZUVIAppointmentStorage, nullptr, TRUE);
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIPlannerBench");
        m_host.CreateEx(0, strClass, L"Planner bench", WS_POPUP | WS_VISIBLE, 0, 0, 1200, 900, nullptr, 0);
        m_planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 900), &m_host, 1);
        m_planner.SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30, FALSE);
        m_planner.SetDate(COleDateTime(2024, 3, 4, 0, 0, 0), FALSE);
        m_planner.SetType(nType, FALSE);
        if (nType == ZUVI_PLANNER_TYPE_DAY || nType == ZUVI_PLANNER_TYPE_SCHEDULE)
            m_planner.SetDateInterval(COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 3, 4, 0, 0, 0), FALSE);
        for (int d = 0; d < nDays; ++d)
            for (int i = 0; i < nPerDay; ++i)
            {
                auto* pApp = new CZUVIAppointment;
                const COleDateTime start =
                    COleDateTime(2024, 3, 4, 0, 0, 0) + COleDateTimeSpan(d, (i * 7) % 23, (i * 13) % 60, 0);
                pApp->SetInterval(start, start + COleDateTimeSpan(0, 0, 30 + (i % 5) * 20, 0));
                pApp->SetDescription(_T("Benchmark appointment with a longer subject"));
                if (nResources > 0)
                    pApp->SetResourceID(UINT(1 + i % nResources));
                m_planner.AddAppointment(pApp, FALSE, FALSE);
            }
        m_planner.QueryAppointments();
        m_planner.AdjustLayout(TRUE);
    }
    ~CPlannerBenchWindow() { m_host.DestroyWindow(); }

    CZUVIPlannerManagerCtrl& Planner() { return m_planner; }

private:
    CWnd m_host;
    CZUVIPlannerManagerCtrl m_planner;
};

// The current view's placement alone, median of a few runs.
double TimePlacement(int nType, int nPerDay, int nResources)
{
    CPlannerBenchWindow window(nType, 1, nPerDay, nResources);
    CZUVIPlannerView* pView = window.Planner().GetCurrentView();
    return MedianOfRuns(5, [&] { return MillisecondsOf([&] { pView->AdjustAppointments(); }); });
}

// The placement of a work week whose nCount all-day appointments start on its days in turn, every
// third one lasting two or three days, so that the band stacks many rows that free again.
double TimeAllDayPlacement(int nCount)
{
    CPlannerBenchWindow window(ZUVI_PLANNER_TYPE_WORK_WEEK, 0, 0);
    CZUVIPlannerManagerCtrl& planner = window.Planner();
    for (int i = 0; i < nCount; ++i)
    {
        auto* pApp = new CZUVIAppointment;
        const COleDateTime start = COleDateTime(2024, 3, 4, 0, 0, 0) + COleDateTimeSpan(i % 5, 0, 0, 0);
        pApp->SetInterval(start, start + COleDateTimeSpan(i % 3 == 0 ? 1 + i % 2 : 0, 0, 0, 0));
        pApp->SetAllDay(TRUE);
        planner.AddAppointment(pApp, FALSE, FALSE);
    }
    planner.QueryAppointments();
    planner.AdjustLayout(TRUE);
    CZUVIPlannerView* pView = planner.GetCurrentView();
    return MedianOfRuns(3, [&] { return MillisecondsOf([&] { pView->AdjustAppointments(); }); });
}

// The placements whose cost must follow the number of appointments, at two sizes ten times apart.
void PlacementGrowth()
{
    const double day = TimePlacement(ZUVI_PLANNER_TYPE_DAY, 1000, 0);
    const double dayLarge = TimePlacement(ZUVI_PLANNER_TYPE_DAY, 10000, 0);
    PrintGrowth("day view, 1,000 appointments in one day: placement", day,
                "day view, 10,000 appointments in one day: placement", dayLarge,
                "  growth for ten times the appointments");
    const double rows = TimePlacement(ZUVI_PLANNER_TYPE_SCHEDULE, 1000, 100);
    const double rowsLarge = TimePlacement(ZUVI_PLANNER_TYPE_SCHEDULE, 10000, 1000);
    PrintGrowth("schedule, 100 resources of 10 bars: placement", rows,
                "schedule, 1,000 resources of 10 bars: placement", rowsLarge,
                "  growth for ten times the resources and bars");
    const double allDay = TimeAllDayPlacement(1000);
    const double allDayLarge = TimeAllDayPlacement(10000);
    PrintGrowth("work week, 1,000 all-day appointments: placement", allDay,
                "work week, 10,000 all-day appointments: placement", allDayLarge,
                "  growth for ten times the all-day appointments");
}

void SelectAll(CZUVIPlannerManagerCtrl& planner)
{
    for (INT_PTR i = 0; i < planner.GetQueriedAppointmentsCount(); ++i)
        planner.SelectAppointment(planner.GetQueriedAppointment(i), TRUE, FALSE);
}

// One day's nCount appointments selected one by one, as a select-all or a rubber band selects them;
// the median of three, the selection cleared outside the time.
double TimeSelectingAll(int nCount)
{
    CPlannerBenchWindow day(ZUVI_PLANNER_TYPE_DAY, 1, nCount);
    CZUVIPlannerManagerCtrl& planner = day.Planner();
    return MedianOfRuns(3,
                        [&]
                        {
                            planner.ClearAppointmentSelection(FALSE);
                            return MillisecondsOf([&] { SelectAll(planner); });
                        });
}

// The removal of a selection of one day's nCount appointments, each asked of the host, without the
// query after it.
double TimeRemovingSelection(int nCount)
{
    CPlannerBenchWindow day(ZUVI_PLANNER_TYPE_DAY, 1, nCount);
    SelectAll(day.Planner());
    return MillisecondsOf([&] { day.Planner().RemoveSelectedAppointments(FALSE, FALSE); });
}

// Changes between the day view and the work week with one day's nCount appointments selected: the
// new kind's query and layout, and the selection restored; the median of four changes.
double TimeKindChangeRestoringSelection(int nCount)
{
    CPlannerBenchWindow day(ZUVI_PLANNER_TYPE_DAY, 1, nCount);
    CZUVIPlannerManagerCtrl& planner = day.Planner();
    SelectAll(planner);
    int nChange = 0;
    const double ms = MedianOfRuns(4,
                                   [&]
                                   {
                                       const int nType =
                                           nChange++ % 2 == 0 ? ZUVI_PLANNER_TYPE_WORK_WEEK : ZUVI_PLANNER_TYPE_DAY;
                                       return MillisecondsOf([&] { planner.SetType(nType, FALSE); });
                                   });
    std::printf("(selection restored: %d of %d)\n", int(planner.GetSelectedAppointmentsCount()), nCount);
    return ms;
}

// The selection's costs, which must follow the number of appointments selected, at two sizes ten
// times apart.
void SelectionGrowth()
{
    const double select = TimeSelectingAll(1000);
    const double selectLarge = TimeSelectingAll(10000);
    PrintGrowth("day view, 1,000 appointments selected one by one", select,
                "day view, 10,000 appointments selected one by one", selectLarge,
                "  growth for ten times the appointments");
    const double remove = TimeRemovingSelection(1000);
    const double removeLarge = TimeRemovingSelection(10000);
    PrintGrowth("day view, selection of 1,000 removed", remove, "day view, selection of 10,000 removed", removeLarge,
                "  growth for ten times the appointments");
    const double restore = TimeKindChangeRestoringSelection(1000);
    const double restoreLarge = TimeKindChangeRestoringSelection(10000);
    PrintGrowth("day and work week, 1,000 selected: change of kind", restore,
                "day and work week, 10,000 selected: change of kind", restoreLarge,
                "  growth for ten times the appointments");
}

// The fastest of three reads of nCount exceptions, as the full run gives it.
double TimeReadingExceptions(int nCount)
{
    int nKept = 0;
    return FastestOf(3, [&] { return ReadExceptions(nCount, nKept); });
}

// One schedule row of nCount bars, no resources: the row stacks every bar of the day in lanes.
double TimeRowPlacement(int nCount)
{
    CPlannerBenchWindow schedule(ZUVI_PLANNER_TYPE_SCHEDULE, 1, nCount);
    CZUVIPlannerView* pView = schedule.Planner().GetCurrentView();
    return FastestOf(11, [&] { return MillisecondsOf([&] { pView->AdjustAppointments(); }); });
}

// A growth figure of its own: how one size is timed, and the smaller of its two sizes.
struct XGrowthFigure
{
    const wchar_t* name;
    const char* what;
    int nSmall;
    double (*time)(int nSize);
};

const XGrowthFigure kGrowthFigures[] = {
    {L"add", "add appointments", 10000, TimeAdding},
    {L"addread", "add appointments, then read all once", 10000, TimeAddingThenReading},
    {L"day", "day view, one day's appointments: placement", 1000,
     [](int n) { return TimePlacement(ZUVI_PLANNER_TYPE_DAY, n, 0); }},
    {L"resources", "schedule, resources of 10 bars: placement", 100,
     [](int n) { return TimePlacement(ZUVI_PLANNER_TYPE_SCHEDULE, 10 * n, n); }},
    {L"allday", "work week, all-day appointments: placement", 1000, TimeAllDayPlacement},
    {L"row", "schedule, bars in one row: placement and lanes", 1000, TimeRowPlacement},
    {L"exceptions", "exceptions of one day read (fastest of three)", 17000, TimeReadingExceptions},
    {L"select", "day view, appointments selected one by one", 1000, TimeSelectingAll},
    {L"remove", "day view, selection removed", 1000, TimeRemovingSelection},
    {L"restore", "day and work week, all selected: change of kind", 1000, TimeKindChangeRestoringSelection},
};

// One figure alone, to tell a real growth from a disturbed run: both sizes in turns for a few
// rounds, each on a fresh window (or storage), given as the best and the median of the rounds.
int RunGrowthFigure(const wchar_t* name, int nRounds)
{
    for (const XGrowthFigure& figure : kGrowthFigures)
    {
        if (std::wcscmp(figure.name, name) != 0)
            continue;
        std::vector<double> small, large;
        for (int i = 0; i < nRounds; ++i)
        {
            small.push_back(figure.time(figure.nSmall));
            large.push_back(figure.time(10 * figure.nSmall));
        }
        std::sort(small.begin(), small.end());
        std::sort(large.begin(), large.end());
        std::printf("%s, %d and %d, %d rounds in turns\n", figure.what, figure.nSmall, 10 * figure.nSmall, nRounds);
        PrintFigure("  smaller: median", small[small.size() / 2], "ms", "-");
        PrintFigure("  smaller: best", small.front(), "ms", "-");
        PrintFigure("  larger: median", large[large.size() / 2], "ms", "-");
        PrintFigure("  larger: best", large.front(), "ms", "-");
        PrintFigure("  growth of the medians", large[large.size() / 2] / small[small.size() / 2], "x", "-");
        PrintFigure("  growth of the bests", large.front() / small.front(), "x", "-");
        return 0;
    }
    std::fwprintf(stderr, L"unknown figure %ls\n", name);
    return 1;
}

void WorkWeekPaint()
{
    CPlannerBenchWindow week(ZUVI_PLANNER_TYPE_WORK_WEEK, 5, 200);
    std::printf("(appointments in the week: %d)\n", int(week.Planner().GetQueriedAppointmentsCount()));
    PrintMedianAndBest(
        "work week, 1,000 appointments: layout and paint", 11,
        [&] { return MillisecondsOf([&] { week.Planner().AdjustLayout(TRUE); }); }, "under 50 ms");
}

// The 28 days from 4 March that the month view of March shows, 358 appointments each.
void MonthPaint()
{
    CPlannerBenchWindow month(ZUVI_PLANNER_TYPE_MONTH, 28, 358);
    std::printf("(appointments in the month view: %d)\n", int(month.Planner().GetQueriedAppointmentsCount()));
    PrintMedianAndBest(
        "month view, 10,000 appointments: layout and paint", 11,
        [&] { return MillisecondsOf([&] { month.Planner().AdjustLayout(TRUE); }); }, "under 100 ms");
}

void ViewFigures()
{
    {
        CPlannerBenchWindow day(ZUVI_PLANNER_TYPE_DAY, 1, 200);
        CZUVIPlannerView* pView = day.Planner().GetCurrentView();
        std::printf("(visible appointments: %d)\n", int(day.Planner().GetQueriedAppointmentsCount()));
        CWnd* pBar = day.Planner().GetScrollBarCtrl(SB_VERT);
        int nStep = 0;
        std::vector<double> barPaints;
        const double scroll = MedianOfRuns(21,
                                           [&]
                                           {
                                               // down and up again, so that every step really moves
                                               const UINT nCode = (nStep++ % 2) == 0 ? SB_LINEDOWN : SB_LINEUP;
                                               const double ms =
                                                   MillisecondsOf([&] { pView->OnVScroll(nCode, 0, nullptr); });
                                               // the bar's thumb, which the message loop paints once per burst
                                               barPaints.push_back(MillisecondsOf([&] { pBar->UpdateWindow(); }));
                                               return ms;
                                           });
        PrintFigure("day view, 200 appointments: one scroll step", scroll, "ms", "under 16 ms");
        std::sort(barPaints.begin(), barPaints.end());
        PrintFigure("  then the scroll bar's own repaint, once per burst", barPaints[barPaints.size() / 2], "ms", "-");
    }
    WorkWeekPaint();
    PlacementGrowth();
    SelectionGrowth();
    MonthPaint();
    {
        const double layout = TimeRowPlacement(1000);
        PrintFigure("schedule, 1,000 bars in one row: placement and lanes", layout, "ms", "under 50 ms");
        const double wideLayout = TimeRowPlacement(10000);
        PrintFigure("schedule, 10,000 bars in one row: placement and lanes", wideLayout, "ms", "-");
        PrintFigure("  growth for ten times the bars", wideLayout / layout, "x", "at most 12");
    }
    {
        // One timed appointment from 2024 to the calendar's last year, marked on a linked calendar:
        // every change of the model marks the calendar again.
        CPlannerBenchWindow week(ZUVI_PLANNER_TYPE_WORK_WEEK, 0, 0);
        CZUVIPlannerManagerCtrl& planner = week.Planner();
        CZUVICalendar calendar;
        calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), &planner, 2);
        calendar.SetDate(COleDateTime(2024, 3, 4, 0, 0, 0));
        planner.SetLinkedCalendar(&calendar);
        auto* pApp = new CZUVIAppointment;
        pApp->SetInterval(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(9999, 12, 31, 9, 0, 0));
        planner.AddAppointment(pApp, FALSE, FALSE);
        const double mark =
            MedianOfRuns(11, [&] { return MillisecondsOf([&] { planner.UpdateCalendarsState(nullptr); }); });
        PrintFigure("linked calendar, one appointment from 2024 to 9999: marked", mark, "ms", "under 16 ms");
        planner.SetLinkedCalendar(nullptr);
        calendar.DestroyWindow();
    }
    {
        // A work week of 5,000 with every bar's tooltip on: a tool for each bar the layout shows.
        CPlannerBenchWindow week(ZUVI_PLANNER_TYPE_WORK_WEEK, 5, 1000);
        CZUVIPlannerManagerCtrl& planner = week.Planner();
        planner.EnableToolTips(TRUE, TRUE);
        const double rebuild = MedianOfRuns(11, [&] { return MillisecondsOf([&] { planner.UpdateToolTips(); }); });
        std::printf("(bars: %d, tools: %d)\n", int(planner.GetQueriedAppointmentsCount()), planner.GetToolCount());
        PrintFigure("tooltip tools of 5,000 bars: rebuilt", rebuild, "ms", "under 50 ms");
    }
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wcscmp(argv[1], L"--paint") == 0)
    {
        WorkWeekPaint();
        MonthPaint();
        return 0;
    }
    if (argc > 1 && std::wcscmp(argv[1], L"--query") == 0)
    {
        RunQueryRatio(argc > 2 ? std::max(1, _wtoi(argv[2])) : 5);
        return 0;
    }
    if (argc > 2 && std::wcscmp(argv[1], L"--growth") == 0)
        return RunGrowthFigure(argv[2], argc > 3 ? std::max(1, _wtoi(argv[3])) : 5);
    const double add10k = TimeAdding(10000);
    const double add100k = TimeAdding(100000);
    PrintFigure("add 10,000 appointments", add10k, "ms", "under 200 ms");
    PrintFigure("add 100,000 appointments", add100k, "ms", "at most 15 x the 10,000");
    PrintFigure("  ratio 100,000 / 10,000", add100k / add10k, "x", "at most 15");
    const double addRead10k = TimeAddingAndReading(10000, true);
    const double addRead100k = TimeAddingAndReading(100000, true);
    PrintFigure("add 10,000 appointments, then read all once", addRead10k, "ms", "-");
    PrintFigure("add 100,000 appointments, then read all once", addRead100k, "ms", "-");
    PrintFigure("  ratio 100,000 / 10,000", addRead100k / addRead10k, "x", "at most 15");

    CZUVIAppointmentStorage storage;
    FillQueriedStorage(storage);
    INT_PTR nDay = 0;
    INT_PTR nMonth = 0;
    INT_PTR n42 = 0;
    const double oneDay = TimeOneDayQuery(storage, &nDay);
    const double oneMonth =
        TimeQuery(storage, COleDateTime(2023, 6, 1, 0, 0, 0), COleDateTime(2023, 6, 30, 0, 0, 0), 21, &nMonth);
    const double days42 = Time42DaysQuery(storage, &n42);
    std::printf("(found: one day %d, one month %d, 42 days %d appointments)\n", int(nDay), int(nMonth), int(n42));
    PrintFigure("query one month of 100,000", oneMonth, "ms", "under 5 ms");
    PrintFigure("query 42 days of 100,000", days42, "ms", "-");
    PrintFigure("query one day of 100,000", oneDay, "ms", "-");
    PrintFigure("  ratio 42 days / one day", days42 / oneDay, "x", "at most about 42");

    CZUVIAppointmentStorage series;
    for (int i = 0; i < 1000; ++i)
    {
        CZUVIRecurrenceRuleDaily rule;
        rule.SetStartDate(COleDateTime(2015, 1, 1, 0, 0, 0) + COleDateTimeSpan(double(i % 365)));
        rule.SetTimeSpans(COleDateTimeSpan(0, 8 + i % 10, 0, 0), COleDateTimeSpan(0, 9 + i % 10, 0, 0));
        auto* pRecurrence = new CZUVIRecurrence;
        pRecurrence->SetRule(&rule);
        auto* pMaster = new CZUVIAppointment;
        pMaster->SetDescription(_T("Daily"));
        pMaster->SetRecurrence(pRecurrence);
        series.Add(pMaster);
    }
    INT_PTR nWeek = 0;
    const double week =
        TimeQuery(series, COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 3, 10, 0, 0, 0), 21, &nWeek);
    std::printf("(found: %d occurrences)\n", int(nWeek));
    PrintFigure("one week of 1,000 daily series begun in 2015", week, "ms", "under 50 ms");
    // The fastest of three reads, as under Wine the first touch of fresh heap pages costs several
    // microseconds a record, which would otherwise fall on the larger read alone.
    int nKeptSmall = 0, nKeptLarge = 0;
    const double exceptionsSmall = FastestOf(3, [&] { return ReadExceptions(17000, nKeptSmall); });
    const double exceptionsLarge = FastestOf(3, [&] { return ReadExceptions(170000, nKeptLarge); });
    // records less than a second apart fall on one second: one of them is kept
    std::printf("(exceptions kept: %d of 17,000, %d of 170,000)\n", nKeptSmall, nKeptLarge);
    PrintGrowth("17,000 exceptions of one day read", exceptionsSmall, "170,000 exceptions of one day read",
                exceptionsLarge, "  growth for ten times the exceptions");
    const double heldSmall = TimeWeekOfChangedSeries(17000);
    const double heldLarge = TimeWeekOfChangedSeries(170000);
    PrintFigure("query one week, daily series of 17,000 changed", heldSmall, "ms", "-");
    PrintFigure("query one week, daily series of 170,000 changed", heldLarge, "ms", "under 1 ms");
    PrintFigure("  growth for ten times the changed occurrences", heldLarge / heldSmall, "x", "about 1");
    const double oneDaySmall = OneDayAddedAndRemoved(1000);
    const double oneDayLarge = OneDayAddedAndRemoved(10000);
    PrintGrowth("one day's 1,000 added latest first and removed", oneDaySmall,
                "one day's 10,000 added latest first and removed", oneDayLarge,
                "  growth for ten times the appointments");
    ViewFigures();
    return 0;
}
