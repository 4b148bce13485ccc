// A stand-in DNS server on UDP port 53, scriptable per domain. It listens on every local
// address (Wine binds UDP sockets that way whatever address is asked for), so its answers to
// a loopback client come from 127.0.0.1, port 53, whichever loopback address was queried.
#pragma once

#include "tests/engine/peers/PeerSocket.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct DnsScript
{
    std::vector<std::pair<uint16_t, std::string>> mx;  // preference, exchange
    bool cnameFirst = false;                           // a CNAME record before the MX records
    std::optional<uint16_t> answerCount;               // in place of the true count
    std::optional<std::vector<uint8_t>> raw;           // sent as it stands after the query's id
    size_t truncateTo = 0;                             // cut the answer to this many bytes
    bool silent = false;                               // never answers
    int ignoreFirst = 0;                               // queries left unanswered before answering
    int delayMs = 0;
    std::function<void()> beforeAnswer;  // waited on before answering, without the peer's lock
    // Before the answer, the same answer with another exchange from another port.
    bool forgedFirst = false;
};

class CDnsPeer
{
public:
    CDnsPeer();
    ~CDnsPeer();
    CDnsPeer(const CDnsPeer&) = delete;
    CDnsPeer& operator=(const CDnsPeer&) = delete;

    bool Listening() const { return m_socket != INVALID_SOCKET; }
    void SetScript(const std::string& domain, DnsScript script);
    void SetDefaultScript(DnsScript script);
    int Queries(const std::string& domain) const;
    int Queries() const { return m_totalQueries; }

private:
    struct Outgoing
    {
        std::chrono::steady_clock::time_point due;
        SOCKET from;
        sockaddr_in to;
        std::vector<uint8_t> bytes;
    };
    void Loop();
    void Answer(const uint8_t* query, size_t length, const sockaddr_in& client);
    std::vector<uint8_t> BuildAnswer(const uint8_t* query, const std::string& domain, const DnsScript& script,
                                     const std::string* exchangeOverride) const;
    void SendDue();

    WinsockUser m_winsock;
    SOCKET m_socket = INVALID_SOCKET;
    SOCKET m_wrongPort = INVALID_SOCKET;
    mutable std::mutex m_lock;
    std::map<std::string, DnsScript> m_scripts;
    DnsScript m_default;
    std::map<std::string, int> m_queries;
    std::atomic<int> m_totalQueries{0};
    std::vector<Outgoing> m_outgoing;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
