// Drives a run the way the main list dialog does, without a main window: fills the email
// table, feeds the request queue, drains the grid updates and waits for the run-finished
// message on a window that this thread owns.
#pragma once

#include "app/engine/EngineGlobals.h"
#include "app/engine/VerifyPool.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct AddressOutcome
{
    int status = kStatusUnchecked;
    std::string message;                  // the newest message posted for the row
    std::vector<std::string> transcript;  // every message seen while draining
};

class CRunHarness
{
public:
    CRunHarness(CEngineServices& engine, const std::string& primaryDns, const std::string& secondaryDns);
    ~CRunHarness();
    CRunHarness(const CRunHarness&) = delete;
    CRunHarness& operator=(const CRunHarness&) = delete;

    CVerifyPool& Pool() { return *m_pool; }
    CUpdateMap& Updates() { return m_updates; }
    // Adds addresses as new grid rows (the email table keeps the first of duplicates).
    void Add(const std::vector<std::string>& addresses);
    // Feeds the first requests and arms the pool, without waiting.
    void Start();
    // Start, then feeds at most 100 waiting requests every feed period, draining the updates
    // as the grid timer does; true when the run-finished message arrived in time.
    bool Run(std::chrono::milliseconds timeout, std::chrono::milliseconds feedPeriod = std::chrono::milliseconds(50));
    // The same without arming again: waits on for the run-finished message.
    bool Wait(std::chrono::milliseconds timeout, std::chrono::milliseconds feedPeriod = std::chrono::milliseconds(50));
    // Keeps draining for a while, for tests that expect nothing more to happen.
    void Drain(std::chrono::milliseconds duration);
    void Stop() { m_pool->Stop(); }

    AddressOutcome Outcome(const std::string& address) const;
    int FinishMessages() const { return m_finishMessages; }
    // The figures the pool handed to its usage report at each stop.
    std::vector<UsageCounters> UsageReports() const;
    int CurrentRow() const { return m_currentRow; }
    size_t Rows() const { return m_rows.size(); }
    // When set, transcripts are not kept (long runs).
    bool keepTranscripts = true;

private:
    void Feed();
    void DrainOnce();

    std::unique_ptr<CVerifyPool> m_pool;
    CUpdateMap m_updates;
    std::atomic<int> m_currentRow{-1};
    HWND m_window = nullptr;
    std::vector<std::string> m_rows;
    size_t m_nextRowToFeed = 0;
    std::map<int, AddressOutcome> m_outcomes;
    int m_finishMessages = 0;
    // Shared with the pool's usage reports, which run on threads of their own and may end
    // after the harness.
    struct ReportLog
    {
        std::mutex lock;
        std::vector<UsageCounters> reports;
    };
    std::shared_ptr<ReportLog> m_reportLog = std::make_shared<ReportLog>();
};
