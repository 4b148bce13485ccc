// Times the planner's storage as a calendar of several years is used: adding 10,000 and 100,000
// appointments (a tenth of them spanning days), querying one day, one month and 42 days out of
// 100,000, and a week of 1,000 daily series begun years before. Each figure is printed beside its
// target.
//
// PlannerBench
#include "uilib/planner/ZUVIAppointmentStorage.h"
#include "uilib/planner/ZUVIRecurrence.h"
#include "uilib/planner/ZUVIRecurrenceRule.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace
{
// Appointments are spread over three years, the queries look at the middle one.
const COleDateTime kOrigin(2022, 1, 1, 0, 0, 0);
constexpr int kDaysSpread = 3 * 365;

double MillisecondsOf(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The median of several runs, so that one disturbed run does not decide.
double MedianOf(int nRuns, const std::function<double()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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

// Adding the appointments to a new storage; the storage is emptied outside the time.
double TimeAdding(int nCount)
{
    return MedianOf(3,
                    [nCount]
                    {
                        std::vector<CZUVIAppointment*> apps = MakeAppointments(nCount);
                        auto pStorage = std::make_unique<CZUVIAppointmentStorage>();
                        const double ms = MillisecondsOf(
                            [&]
                            {
                                for (CZUVIAppointment* pApp : apps)
                                    pStorage->Add(pApp);
                            });
                        pStorage.reset();
                        return ms;
                    });
}

double TimeQuery(CZUVIAppointmentStorage& storage, const COleDateTime& from, const COleDateTime& to,
                 INT_PTR* pFound = nullptr)
{
    return MedianOf(21,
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

void Print(const char* what, double value, const char* unit, const char* target)
{
    std::printf("%-58s %10.2f %-4s (target: %s)\n", what, value, unit, target);
}
}  // namespace

int wmain(int, wchar_t**)
{
    const double add10k = TimeAdding(10000);
    const double add100k = TimeAdding(100000);
    Print("add 10,000 appointments", add10k, "ms", "under 200 ms");
    Print("add 100,000 appointments", add100k, "ms", "at most 15 x the 10,000");
    Print("  ratio 100,000 / 10,000", add100k / add10k, "x", "at most 15");

    CZUVIAppointmentStorage storage;
    for (CZUVIAppointment* pApp : MakeAppointments(100000))
        storage.Add(pApp);
    const COleDateTime day(2023, 6, 14, 0, 0, 0);
    INT_PTR nDay = 0;
    INT_PTR nMonth = 0;
    INT_PTR n42 = 0;
    const double oneDay = TimeQuery(storage, day, day, &nDay);
    const double oneMonth =
        TimeQuery(storage, COleDateTime(2023, 6, 1, 0, 0, 0), COleDateTime(2023, 6, 30, 0, 0, 0), &nMonth);
    const double days42 =
        TimeQuery(storage, COleDateTime(2023, 5, 29, 0, 0, 0), COleDateTime(2023, 7, 9, 0, 0, 0), &n42);
    std::printf("(found: one day %d, one month %d, 42 days %d appointments)\n", int(nDay), int(nMonth), int(n42));
    Print("query one month of 100,000", oneMonth, "ms", "under 5 ms");
    Print("query 42 days of 100,000", days42, "ms", "-");
    Print("query one day of 100,000", oneDay, "ms", "-");
    Print("  ratio 42 days / one day", days42 / oneDay, "x", "at most about 42");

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
        TimeQuery(series, COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 3, 10, 0, 0, 0), &nWeek);
    std::printf("(found: %d occurrences)\n", int(nWeek));
    Print("one week of 1,000 daily series begun in 2015", week, "ms", "under 50 ms");
    return 0;
}
