/*
 * Plays the grid's part for a verify pool on the test's own thread. Add fills the global email
 * table and the row list, Start queues the first rows and arms the pool, and Wait alternates
 * between draining results and feeding more rows. The row index ties it together: it is the
 * position in m_rows, the number sent with each request and the key of the outcome. The table and
 * queue are global and cleared at both ends, so two harnesses cannot be in use at once.
 */
#include "tests/engine/peers/RunHarness.h"

#include "app/engine/EngineServices.h"

#include <thread>

CRunHarness::CRunHarness(CEngineServices& engine, const std::string& primaryDns, const std::string& secondaryDns)
    : m_pool(std::make_unique<CVerifyPool>(engine))
{
    g_EmailTable.Clear();
    g_RequestQueue.Clear();
    // A message-only window, never shown. Windows delivers its messages to the creating thread, so
    // draining must happen on the thread that built the harness.
    m_window = CreateWindowExW(0, L"STATIC", L"run finished", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    m_pool->SetDnsServers(primaryDns, secondaryDns);
    m_pool->SetFinishWindow(m_window);
    m_pool->SetUsageReport(
        [log = m_reportLog](const UsageCounters& counters)
        {
            std::lock_guard lock(log->lock);
            log->reports.push_back(counters);
        });
}

std::vector<UsageCounters> CRunHarness::UsageReports() const
{
    std::lock_guard lock(m_reportLog->lock);
    return m_reportLog->reports;
}

CRunHarness::~CRunHarness()
{
    // The pool goes first, while the window, the update map and the current row it was given still
    // exist. Left to member order it would go last, since it is declared first.
    m_pool.reset();
    DestroyWindow(m_window);
    g_EmailTable.Clear();
    g_RequestQueue.Clear();
}

void CRunHarness::Add(const std::vector<std::string>& addresses)
{
    CContainerLock table(g_EmailTable);
    for (const std::string& address : addresses)
    {
        // A refused address gets no row, so adding a, b, a gives rows 0 and 1 and a total of 2.
        if (!g_EmailTable.Insert(address, kStatusUnchecked))
            continue;
        m_rows.push_back(address);
    }
    // The total is that of the whole table, so a second Add counts the earlier addresses as well.
    m_pool->SetTotal(static_cast<int>(g_EmailTable.Size()));
}

void CRunHarness::Feed()
{
    CContainerLock table(g_EmailTable);
    // The position is kept between calls, so each row is queued once however often this runs.
    while (m_nextRowToFeed < m_rows.size() && g_RequestQueue.Size() <= 100)
    {
        g_RequestQueue.Push({static_cast<int>(m_nextRowToFeed), m_rows[m_nextRowToFeed]}, true);
        ++m_nextRowToFeed;
    }
}

// The finish message is taken before the updates: a result is posted before it is counted, so
// every update that came before a finish message is drained with it.
void CRunHarness::DrainOnce()
{
    MSG msg;
    // Equal filter bounds pick out the finish message and leave the window's other messages
    // queued.
    while (PeekMessageW(&msg, m_window, kVerifyFinishedMessage, kVerifyFinishedMessage, PM_REMOVE))
        ++m_finishMessages;
    int row;
    STRUCT_EMAIL_UPDATE_UI update;
    while (m_updates.PopFirst(row, update))
    {
        AddressOutcome& outcome = m_outcomes[row];
        outcome.status = update.status;
        // The transcript's copy must be made before the message is moved away below.
        if (keepTranscripts)
            outcome.transcript.push_back(update.message);
        outcome.message = std::move(update.message);
    }
}

void CRunHarness::Start()
{
    // Requests are queued before arming, so the pool finds work as soon as it starts.
    Feed();
    m_pool->Arm(&m_updates, &m_currentRow);
}

bool CRunHarness::Run(std::chrono::milliseconds timeout, std::chrono::milliseconds feedPeriod)
{
    Start();
    return Wait(timeout, feedPeriod);
}

bool CRunHarness::Wait(std::chrono::milliseconds timeout, std::chrono::milliseconds feedPeriod)
{
    // Only a finish message drained from here on ends the wait; one counted in an earlier run does
    // not. One posted between Start and this point is still in the window's queue and counts.
    const int finishedBefore = m_finishMessages;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto nextFeed = std::chrono::steady_clock::now() + feedPeriod;
    while (std::chrono::steady_clock::now() < deadline)
    {
        DrainOnce();
        if (m_finishMessages > finishedBefore)
            return true;
        if (std::chrono::steady_clock::now() >= nextFeed)
        {
            Feed();
            // Advancing from the planned time rather than from now lets a late round catch up.
            nextFeed += feedPeriod;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void CRunHarness::Drain(std::chrono::milliseconds duration)
{
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until)
    {
        DrainOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Takes in what arrived during the last sleep, and makes a duration of zero drain once.
    DrainOnce();
}

AddressOutcome CRunHarness::Outcome(const std::string& address) const
{
    AddressOutcome outcome;
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        if (m_rows[row] != address)
            continue;
        if (const auto found = m_outcomes.find(static_cast<int>(row)); found != m_outcomes.end())
            outcome = found->second;
    }
    int stored = kStatusUnchecked;
    // The table's status wins over the drained one when the address is found there. Message and
    // transcript come only from drained updates.
    if (g_EmailTable.Find(address, stored))
        outcome.status = stored;
    return outcome;
}
