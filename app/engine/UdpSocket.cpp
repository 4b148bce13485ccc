#include "app/engine/UdpSocket.h"

#include "platform/border/CallBorder.h"

#include <ws2tcpip.h>

#include <cstring>
#include <system_error>

namespace
{
constexpr int kDatagramBufferSize = 1 << 20;
constexpr int kDatagramSize = 1024;
constexpr auto kFailurePause = std::chrono::milliseconds(100);
// About a second of failures in a row: the socket is taken for broken and replaced.
constexpr int kFailuresBeforeReopen = 10;

SOCKET OpenBound()
{
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET)
        return INVALID_SOCKET;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0)
    {
        closesocket(s);
        return INVALID_SOCKET;
    }
    for (int option : {SO_RCVBUF, SO_SNDBUF})
        setsockopt(s, SOL_SOCKET, option, reinterpret_cast<const char*>(&kDatagramBufferSize), sizeof(int));
    return s;
}

// Failures that belong to one datagram, not to the socket: an ICMP "port unreachable" for an
// earlier send, or a datagram longer than the buffer (not delivered).
bool IsDatagramError(int error)
{
    return error == WSAECONNRESET || error == WSAEMSGSIZE;
}

}  // namespace

CYUdpSocket::~CYUdpSocket()
{
    Stop();
}

bool CYUdpSocket::Start(Callback callback)
{
    if (m_started.exchange(true))
        return false;
    m_callback = std::move(callback);
    m_socket = OpenBound();
    if (m_socket == INVALID_SOCKET)
        return false;
    try
    {
        m_thread = std::thread([this] { CallBorder([this] { ReceiveLoop(); }); });
    }
    catch (const std::system_error&)
    {
        return false;
    }
    return true;
}

bool CYUdpSocket::SendTo(const char* dottedAddress, unsigned short port, const uint8_t* bytes, int length)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    std::lock_guard lock(m_socketLock);
    if (m_socket == INVALID_SOCKET || inet_pton(AF_INET, dottedAddress, &to.sin_addr) != 1)
        return false;
    return sendto(m_socket, reinterpret_cast<const char*>(bytes), length, 0, reinterpret_cast<const sockaddr*>(&to),
                  m_addressLength) == length;
}

void CYUdpSocket::Stop()
{
    {
        std::lock_guard lock(m_stopLock);
        m_stopping = true;
        m_stopped.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_socketLock);
    if (m_socket != INVALID_SOCKET)
    {
        closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
}

// A wait or a receive that fails at once, again and again, would make this loop spin: it
// pauses after each failure, and after a second of them it moves to a new socket. Answers to
// queries sent from the old one are lost; the workers' resends go out from the new one.
void CYUdpSocket::ReceiveLoop()
{
    int failures = 0;
    while (!m_stopping)
    {
        const int error = ReceiveOne();
        if (error == 0)
        {
            failures = 0;
            continue;
        }
        if (++failures % kFailuresBeforeReopen == 0)
            Reopen(error);
        std::unique_lock lock(m_stopLock);
        m_stopped.wait_for(lock, kFailurePause, [this] { return m_stopping.load(); });
    }
}

// Waits a short slice so that Stop never has to close the socket under a blocked receive, and
// delivers what came. 0, or the error that failed the wait or the receive.
int CYUdpSocket::ReceiveOne()
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(m_socket, &readable);
    timeval tv{0, 100000};
    const int ready = select(0, &readable, nullptr, nullptr, &tv);
    if (ready < 0)
        return WSAGetLastError();
    if (ready == 0)
        return 0;
    uint8_t buffer[kDatagramSize] = {};
    sockaddr_in from{};
    int fromLength = sizeof(from);
    const int received = recvfrom(m_socket, reinterpret_cast<char*>(buffer), sizeof(buffer), 0,
                                  reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (received < 0)
    {
        const int error = WSAGetLastError();
        return IsDatagramError(error) ? 0 : error;
    }
    if (received == 0)
        return 0;
    char fromText[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &from.sin_addr, fromText, sizeof(fromText));
    // one bad datagram must not end the receiver
    CallBorder([&] { m_callback(fromText, ntohs(from.sin_port), buffer, received); });
    return 0;
}

void CYUdpSocket::Reopen(int lastError)
{
    const SOCKET fresh = OpenBound();
    if (fresh == INVALID_SOCKET)
        return;
    std::lock_guard lock(m_socketLock);
    // A handle the platform has already taken away is not closed again: its number may have
    // been given to another socket since.
    if (lastError != WSAENOTSOCK)
        closesocket(m_socket);
    m_socket = fresh;
}
