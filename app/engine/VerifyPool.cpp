/*
 * Holds the state that the workers share during a run and decides when that run is over. Arm and
 * Stop change the run number under the run lock and then wake the workers, which compare that
 * number with their own. Results come back through CountResult, and whichever change brings the
 * done count up to the total posts the finish message, at most once per arming. Counters, finish
 * notice and DNS pair each have a lock of their own.
 */
#include "app/engine/VerifyPool.h"

#include "app/engine/DnsClient.h"
#include "app/engine/Logic_Verify_Email.h"
#include "app/services/ProductInfo.h"
#include "platform/border/CallBorder.h"

#include <ctime>
#include <thread>

namespace
{
int64_t WallSeconds()
{
    return static_cast<int64_t>(std::time(nullptr));
}
}  // namespace

CVerifyPool::CVerifyPool(CEngineServices& engine)
    : m_engine(engine), m_startTime(WallSeconds()),
      m_usageReport([](const UsageCounters& counters) { ReportUsage(&counters, "Local"); })
{
    // The servers are read before any worker exists, since a worker's thread starts while it is
    // being constructed and may ask for them.
    GetSystemDnsServers(m_primaryDns, m_secondaryDns);
    for (auto& worker : m_workers)
        worker = std::make_unique<CLogic_Verify_Email>(*this);
}

CVerifyPool::~CVerifyPool()
{
    {
        const auto run = HoldRun();
        m_armed = false;
        // Disarming and changing the number makes held addresses stale before any worker is
        // joined.
        ++m_run;
    }
    for (auto& worker : m_workers)
        worker->Wake();
    for (auto& worker : m_workers)
        worker.reset();
}

void CVerifyPool::SetDnsServers(const std::string& primary, const std::string& secondary)
{
    std::lock_guard lock(m_dnsLock);
    m_primaryDns = primary;
    m_secondaryDns = secondary;
}

// Even attempts use the primary server and odd ones the secondary: 0 and 2 go to the first, 1 and
// 3 to the second.
std::string CVerifyPool::DnsServer(int attempt) const
{
    std::lock_guard lock(m_dnsLock);
    return attempt % 2 == 0 ? m_primaryDns : m_secondaryDns;
}

bool CVerifyPool::Arm(CUpdateMap* updates, std::atomic<int>* currentRow)
{
    {
        const auto run = HoldRun();
        g_ProductInfo.runStart = WallSeconds();
        m_updates = updates;
        m_currentRow = currentRow;
        m_startTime = WallSeconds();
        m_stopTime = -1;
        {
            // Renews the one finish notice, which an earlier run may have used up or Stop
            // withdrawn.
            std::lock_guard lock(m_finishLock);
            m_finishPending = true;
        }
        // Arming a run that is already armed keeps the addresses the workers hold.
        if (!m_armed)
            ++m_run;
        m_armed = true;
    }
    for (auto& worker : m_workers)
        worker->Wake();
    return true;
}

// Each worker sees the new run number and drops its address on its own thread, closing its
// own connection: nothing is closed or cleared under a thread that still uses it.
void CVerifyPool::Stop()
{
    {
        const auto run = HoldRun();
        // Stopping twice keeps the time of the first stop.
        if (m_armed)
            m_stopTime = WallSeconds();
        m_armed = false;
        ++m_run;
        std::lock_guard lock(m_finishLock);
        // Withdrawn so that a count changed after the stop cannot announce the run as finished.
        m_finishPending = false;
    }
    for (auto& worker : m_workers)
        worker->Wake();
    if (m_usageReport)
    {
        // The figures go by value: the report may outlive the pool.
        std::thread([report = m_usageReport, counters = Counters()] { CallBorder([&] { report(counters); }); })
            .detach();
    }
}

void CVerifyPool::CountResult(int status)
{
    bool complete;
    {
        std::lock_guard lock(m_counterLock);
        if (IsValidStatus(status))
            ++m_valid;
        else if (IsInvalidStatus(status))
            ++m_invalid;
        // A status in neither group leaves the sum as it was. With a total of 3 and one valid and
        // one invalid so far, another valid result makes 3 and completes the run.
        m_done = m_valid + m_invalid;
        complete = m_done >= m_total;
    }
    if (complete)
        PostFinishOnce();
}

void CVerifyPool::DropFromTotal()
{
    bool complete;
    {
        std::lock_guard lock(m_counterLock);
        // Dropping one address can itself finish the run: with 4 done of 5, the total falls to 4.
        if (m_total > 0)
            --m_total;
        complete = m_done >= m_total;
    }
    if (complete)
        PostFinishOnce();
}

void CVerifyPool::PostFinishOnce()
{
    std::lock_guard lock(m_finishLock);
    if (!m_finishPending)
        return;
    // The notice is used up even when no window is set.
    m_finishPending = false;
    if (m_finishWindow != nullptr)
        PostMessageW(m_finishWindow, kVerifyFinishedMessage, 0, 0);
}

void CVerifyPool::SetTotal(int total)
{
    bool complete;
    {
        std::lock_guard lock(m_counterLock);
        m_total = total;
        complete = m_done >= m_total;
    }
    // A total lowered under the done count (rows deleted, duplicates dropped) ends an armed run
    // here, as no further result would.
    if (complete && m_armed)
        PostFinishOnce();
}

void CVerifyPool::SetCounters(int valid, int invalid)
{
    std::lock_guard lock(m_counterLock);
    m_valid = valid;
    m_invalid = invalid;
    // Later results add to these figures: after 3 valid and 2 invalid, the next one counted makes
    // 6 done.
    m_done = valid + invalid;
}

UsageCounters CVerifyPool::Counters() const
{
    std::lock_guard lock(m_counterLock);
    return {m_total, m_valid, m_invalid, m_startTime};
}

int CVerifyPool::Done() const
{
    std::lock_guard lock(m_counterLock);
    return m_done;
}

void CVerifyPool::SetCurrentRow(int rowId)
{
    // The pointer is read once, so the null test and the store concern the same cell; it is null
    // until Arm supplies one.
    if (std::atomic<int>* cell = m_currentRow)
        *cell = rowId;
}
