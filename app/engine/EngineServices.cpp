/*
 * Runs the engine's background threads from start-up to shut-down. Workers queue DNS packets with
 * PushDnsSendRecord, the sender thread puts them on the UDP socket, and received datagrams go to
 * OnDnsPacket. A probe run once finds out whether outbound port 25 is open, and a third thread
 * refreshes the server parameters. The first two watch m_running and are joined; the parameter
 * loop has its own shared state and flag, so it can outlive the engine object.
 */
#include "app/engine/EngineServices.h"

#include "app/engine/DnsClient.h"
#include "app/engine/EngineGlobals.h"
#include "app/services/ProductInfo.h"
#include "app/services/ServerParams.h"
#include "app/services/SmallServices.h"
#include "platform/border/CallBorder.h"

using namespace std::chrono_literals;

namespace
{
// Pushing a record does not wake the sender, so one pushed to an empty queue can wait this long.
constexpr auto kSenderIdleSleep = 100ms;
constexpr auto kParamsRefresh = 8h;
constexpr auto kParamsRetry = 2s;
// A parameter fetch caught in a web request is not waited for longer than this at shut-down.
constexpr auto kParamsShutdownWait = 2s;
}  // namespace

struct CEngineServices::ParamLoop
{
    std::mutex lock;
    std::condition_variable wake;
    bool running = true;
    bool finished = false;
    std::function<bool()> fetch;
    std::thread thread;
};

CEngineServices::CEngineServices()
{
    settings.fetchServerParams = FetchServerParams;
    settings.startupRefresh = RefreshStartupUi;
    WSADATA data;
    m_socketsStarted = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

CEngineServices::~CEngineServices()
{
    StopThreads();
    if (m_socketsStarted)
        WSACleanup();
}

int64_t CEngineServices::NowSeconds() const
{
    if (settings.secondsClock)
        return settings.secondsClock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CEngineServices::PushDnsSendRecord(const STRUCT_SEND_DNS& record)
{
    m_sendQueue.Push(record, true);
}

void CEngineServices::StartServiceThreads()
{
    // Also refuses a start after a shut-down, since m_running is never set back to true.
    if (m_started || !m_running)
        return;
    m_started = true;
    if (settings.startupRefresh)
        settings.startupRefresh();
    m_udp.Start(OnDnsPacket);
    m_sender = std::thread([this] { CallBorder([this] { DnsSenderThread(); }); });
    // Set before the thread exists; set afterwards, it could overwrite the probe's outcome and
    // leave the workers waiting.
    m_port25 = Port25Probe::Running;
    m_probe = std::thread([this] { CallBorder([this] { Port25ProbeThread(); }); });
    if (settings.fetchServerParams)
    {
        m_params = std::make_shared<ParamLoop>();
        m_params->fetch = settings.fetchServerParams;
        m_params->thread = std::thread([loop = m_params] { CallBorder([&] { ServerParamsThread(loop); }); });
    }
}

void CEngineServices::ShutdownEngine()
{
    m_running = false;
    g_EmailTable.Clear();
    StopThreads();
}

void CEngineServices::StopThreads()
{
    // ShutdownEngine and the destructor both come through here; joinable() and the reset of
    // m_params make a second pass skip what has already ended.
    m_running = false;
    m_wake.notify_all();
    if (m_sender.joinable())
        m_sender.join();
    if (m_probe.joinable())
        m_probe.join();
    if (m_params)
    {
        std::unique_lock lock(m_params->lock);
        m_params->running = false;
        m_params->wake.notify_all();
        const bool finished = m_params->wake.wait_for(lock, kParamsShutdownWait, [this] { return m_params->finished; });
        lock.unlock();
        // The loop holds its own state, so one still inside a web request can be left to end alone.
        if (finished)
            m_params->thread.join();
        else
            m_params->thread.detach();
        m_params.reset();
    }
    // Comes after the sender is joined, since that thread sends through this socket.
    m_udp.Stop();
}

void CEngineServices::DnsSenderThread()
{
    while (m_running)
    {
        STRUCT_SEND_DNS record;
        if (m_sendQueue.PopFront(record))
        {
            record.server[sizeof(record.server) - 1] = '\0';
            m_udp.SendTo(record.server, kDnsPort, record.packet, record.len);
            continue;
        }
        std::unique_lock lock(m_wakeLock);
        m_wake.wait_for(lock, kSenderIdleSleep, [this] { return !m_running; });
    }
}

void CEngineServices::Port25ProbeThread()
{
    m_probeClient.SetTimeouts(settings.connectTimeout, settings.ioTimeout);
    m_probeClient.SetResolver(settings.resolveHost);
    m_probeClient.SetAbortCheck([this] { return !m_running; });
    const bool open = m_probeClient.Connect(settings.port25ProbeHost);
    m_probeClient.Close();
    if (open)
        g_ProductInfo.port25Open = true;
    // Published after port25Open, so whoever sees Open here also finds that flag set.
    m_port25 = open ? Port25Probe::Open : Port25Probe::Closed;
}

void CEngineServices::ServerParamsThread(std::shared_ptr<ParamLoop> loop)
{
    std::unique_lock lock(loop->lock);
    while (loop->running)
    {
        // The fetch runs unlocked; otherwise StopThreads would block on this lock for the whole
        // web request instead of giving up after two seconds.
        lock.unlock();
        bool fetched = false;
        try
        {
            fetched = loop->fetch();
        }
        catch (...)
        {
            // a failed fetch is retried like any other
        }
        lock.lock();
        // A success waits eight hours, a failure two seconds. A stop requested during the fetch is
        // seen at once, because the predicate is tested before waiting.
        loop->wake.wait_for(lock,
                            fetched ? std::chrono::duration_cast<std::chrono::milliseconds>(kParamsRefresh)
                                    : std::chrono::duration_cast<std::chrono::milliseconds>(kParamsRetry),
                            [&] { return !loop->running; });
    }
    loop->finished = true;
    loop->wake.notify_all();
}

CEngineServices& Engine()
{
    static CEngineServices engine;
    return engine;
}

void InitNetworkGlobals()
{
    Engine();
}

void StartServiceThreads()
{
    Engine().StartServiceThreads();
}

void ShutdownEngine()
{
    Engine().ShutdownEngine();
}
