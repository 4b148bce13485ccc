// The engine's network object and its service threads: the running flag, the UDP socket and
// the DNS send queue, the DNS sender, the start-up probe of outbound port 25 and the server
// parameter fetch, with start-up and shut-down.
#pragma once

#include "app/engine/TcpClient.h"
#include "app/engine/UdpSocket.h"
#include "app/engine/VerifyRecords.h"
#include "app/services/SyncContainers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Where the engine reaches out, and its clock; set before the service threads start and the
// pool is built.
struct EngineSettings
{
    // A public mail exchanger that answers on port 25.
    std::string port25ProbeHost = "gmail-smtp-in.l.google.com";
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds ioTimeout{10000};
    // Exchange names are looked up here; empty means the platform's resolver.
    HostResolver resolveHost;
    // Whole seconds for the DNS resend timing; a steady clock unless a test speeds it up.
    std::function<int64_t()> secondsClock;
    // The server parameter fetch from the web service; true when a new list was stored.
    std::function<bool()> fetchServerParams;
    // The main window's start-up refresh.
    std::function<void()> startupRefresh;
};

enum class Port25Probe
{
    NotRun,
    Running,
    Open,
    Closed
};

class CEngineServices
{
public:
    // Sets the running flag and starts the socket library.
    CEngineServices();
    // Stops whatever still runs, then ends the socket library.
    ~CEngineServices();
    CEngineServices(const CEngineServices&) = delete;
    CEngineServices& operator=(const CEngineServices&) = delete;

    EngineSettings settings;

    // Start-up refresh, the UDP socket, then the sender, probe and parameter threads; once.
    void StartServiceThreads();
    // Clears the running flag, empties the email table and waits for the service threads.
    void ShutdownEngine();

    bool IsRunning() const { return m_running; }
    Port25Probe Port25() const { return m_port25; }
    int64_t NowSeconds() const;
    void PushDnsSendRecord(const STRUCT_SEND_DNS& record);

private:
    struct ParamLoop;
    void DnsSenderThread();
    void Port25ProbeThread();
    static void ServerParamsThread(std::shared_ptr<ParamLoop> loop);
    void StopThreads();

    std::atomic<bool> m_running{true};
    std::atomic<Port25Probe> m_port25{Port25Probe::NotRun};
    bool m_started = false;
    bool m_socketsStarted = false;
    CYUdpSocket m_udp;
    CSyncList<STRUCT_SEND_DNS> m_sendQueue;
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    CTcpClient m_probeClient;
    std::shared_ptr<ParamLoop> m_params;
    std::thread m_sender;
    std::thread m_probe;
};

// The program's one engine, built at first use so that it is torn down before the containers
// its threads use.
CEngineServices& Engine();
void InitNetworkGlobals();
void StartServiceThreads();
void ShutdownEngine();
