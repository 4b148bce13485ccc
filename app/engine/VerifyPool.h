// The twenty workers and the state of one run: counters, start time, the DNS server pair and
// the notice to the main window when every address is done.
#pragma once

#include "app/engine/EngineGlobals.h"
#include "app/services/UsageReport.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class CEngineServices;
class CLogic_Verify_Email;

// The application's private message that tells the main window a run has finished.
inline constexpr UINT kVerifyFinishedMessage = 2026;

class CVerifyPool
{
public:
    static constexpr int kWorkerCount = 20;

    explicit CVerifyPool(CEngineServices& engine);
    ~CVerifyPool();
    CVerifyPool(const CVerifyPool&) = delete;
    CVerifyPool& operator=(const CVerifyPool&) = delete;

    // Where the run-finished message goes, and who reports a stopped run's figures (the web
    // service's usage report unless a test says otherwise).
    void SetFinishWindow(HWND window) { m_finishWindow = window; }
    void SetUsageReport(std::function<void(const UsageCounters&)> report) { m_usageReport = std::move(report); }
    void SetDnsServers(const std::string& primary, const std::string& secondary);

    // Both wait for a worker's step in progress to end, and that step may wait for the email
    // table or the update map: neither is called while holding one of those.
    bool Arm(CUpdateMap* updates, std::atomic<int>* currentRow);
    void Stop();
    void CountResult(int status);
    // An address that left the email table during the run no longer counts in its total.
    void DropFromTotal();

    void SetTotal(int total);
    // On a restart, from the statuses already in the grid.
    void SetCounters(int valid, int invalid);
    UsageCounters Counters() const;
    int Done() const;

    // For the workers.
    // Held across a worker's run check and the take, post or count that follows it, and by Arm
    // and Stop while they change the run: a step belongs wholly to one run, or to none.
    std::unique_lock<std::recursive_mutex> HoldRun() const { return std::unique_lock(m_runLock); }
    CEngineServices& Engine() const { return m_engine; }
    bool IsArmed() const { return m_armed; }
    unsigned Run() const { return m_run; }
    CUpdateMap* Updates() const { return m_updates; }
    void SetCurrentRow(int rowId);
    std::string DnsServer(int attempt) const;
    int64_t StartTime() const { return m_startTime; }
    // When the last armed run stopped; before the start time while a run is armed or none ran.
    int64_t StopTime() const { return m_stopTime; }

private:
    void PostFinishOnce();

    CEngineServices& m_engine;
    mutable std::recursive_mutex m_runLock;
    std::atomic<bool> m_armed{false};
    std::atomic<unsigned> m_run{0};  // changes at every start and stop
    std::atomic<CUpdateMap*> m_updates{nullptr};
    std::atomic<std::atomic<int>*> m_currentRow{nullptr};
    std::atomic<int64_t> m_startTime{0};
    std::atomic<int64_t> m_stopTime{-1};
    HWND m_finishWindow = nullptr;
    std::function<void(const UsageCounters&)> m_usageReport;

    mutable std::mutex m_counterLock;
    int m_total = 0;
    int m_done = 0;
    int m_valid = 0;
    int m_invalid = 0;

    std::mutex m_finishLock;
    bool m_finishPending = true;

    mutable std::mutex m_dnsLock;
    std::string m_primaryDns;
    std::string m_secondaryDns;

    std::array<std::unique_ptr<CLogic_Verify_Email>, kWorkerCount> m_workers;
};
