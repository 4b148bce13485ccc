/*
 * Serves a TCP and a UDP port with one thread each, both echoing what they receive. Sockets are
 * bound in the constructor before the threads start, so Bound() is settled once construction ends.
 * Both loops wake at least every 100 ms while idle to look at the shared stop flag, and the
 * destructor joins them before it closes their sockets.
 */
#include "tests/engine/peers/NetTestPeers.h"

CNetTestPeers::CNetTestPeers(const std::string& address)
{
    const sockaddr_in tcpAddress = LoopbackAddress(address, 25);
    const sockaddr_in udpAddress = LoopbackAddress(address, 53);
    m_listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    m_datagrams = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    // The chain stops at the first failure, so m_bound is true only when both ports are held and
    // the listener is listening.
    m_bound = ::bind(m_listener, reinterpret_cast<const sockaddr*>(&tcpAddress), sizeof tcpAddress) == 0 &&
              ::listen(m_listener, 4) == 0 &&
              ::bind(m_datagrams, reinterpret_cast<const sockaddr*>(&udpAddress), sizeof udpAddress) == 0;
    m_tcp = std::thread([this] { ServeTcp(); });
    m_udp = std::thread([this] { ServeUdp(); });
}

CNetTestPeers::~CNetTestPeers()
{
    m_stopping = true;
    m_tcp.join();
    m_udp.join();
    ::closesocket(m_listener);
    ::closesocket(m_datagrams);
}

void CNetTestPeers::ServeTcp()
{
    while (!m_stopping)
    {
        if (!WaitReadable(m_listener, 100))
            continue;
        const SOCKET peer = ::accept(m_listener, nullptr, nullptr);
        // At most 8 of the 16 zeroed bytes are filled, so the text stays terminated. MSG_WAITALL
        // gathers a request that arrives in pieces: "ABCDEFGH" is answered with "220 ABCDEFGH
        // heard".
        char request[16] = {};
        ::recv(peer, request, 8, MSG_WAITALL);
        const std::string reply = std::string("220 ") + request + " heard";
        ::send(peer, reply.data(), static_cast<int>(reply.size()), 0);
        ::closesocket(peer);
    }
}

void CNetTestPeers::ServeUdp()
{
    while (!m_stopping)
    {
        if (!WaitReadable(m_datagrams, 100))
            continue;
        // One byte fewer than the buffer is received, which keeps a zero at the end for the string
        // built below.
        char request[16] = {};
        sockaddr_in from{};
        int fromLength = sizeof from;
        ::recvfrom(m_datagrams, request, sizeof request - 1, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        const std::string reply = std::string(request) + " heard";
        ::sendto(m_datagrams, reply.data(), static_cast<int>(reply.size()), 0, reinterpret_cast<sockaddr*>(&from),
                 fromLength);
    }
}
