// The network test's peers on one loopback address: port 25/TCP answers "220 <request> heard",
// port 53/UDP "<request> heard", for as many exchanges as come.
#pragma once

#include "tests/engine/peers/PeerSocket.h"

#include <atomic>
#include <string>
#include <thread>

class CNetTestPeers
{
public:
    explicit CNetTestPeers(const std::string& address);
    ~CNetTestPeers();
    CNetTestPeers(const CNetTestPeers&) = delete;
    CNetTestPeers& operator=(const CNetTestPeers&) = delete;
    bool Bound() const { return m_bound; }

private:
    void ServeTcp();
    void ServeUdp();

    WinsockUser m_winsock;
    SOCKET m_listener = INVALID_SOCKET;
    SOCKET m_datagrams = INVALID_SOCKET;
    bool m_bound = false;
    std::atomic<bool> m_stopping{false};
    std::thread m_tcp;
    std::thread m_udp;
};
