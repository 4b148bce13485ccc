#include "app/engine/UdpSocket.h"

#include <ws2tcpip.h>

#include <cstring>

namespace {
constexpr int kDatagramBufferSize = 1 << 20;
constexpr int kDatagramSize = 1024;
} // namespace

CYUdpSocket::~CYUdpSocket() { Stop(); }

bool CYUdpSocket::Start(Callback callback)
{
    if (m_started.exchange(true))
        return false;
    m_callback = std::move(callback);
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET)
        return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        closesocket(s);
        return false;
    }
    m_socket = s;
    try {
        m_thread = std::thread([this] { ReceiveLoop(); });
    } catch (const std::system_error&) {
        return false;
    }
    for (int option : {SO_RCVBUF, SO_SNDBUF})
        setsockopt(m_socket, SOL_SOCKET, option, reinterpret_cast<const char*>(&kDatagramBufferSize), sizeof(int));
    return true;
}

bool CYUdpSocket::SendTo(const char* dottedAddress, unsigned short port, const uint8_t* bytes, int length)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (m_socket == INVALID_SOCKET || inet_pton(AF_INET, dottedAddress, &to.sin_addr) != 1)
        return false;
    return sendto(m_socket, reinterpret_cast<const char*>(bytes), length, 0, reinterpret_cast<const sockaddr*>(&to),
                  m_addressLength) == length;
}

void CYUdpSocket::Stop()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket != INVALID_SOCKET) {
        closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
}

// Waits in short slices so that Stop never has to close the socket under a blocked receive.
void CYUdpSocket::ReceiveLoop()
{
    uint8_t buffer[kDatagramSize];
    while (!m_stopping) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(m_socket, &readable);
        timeval tv{0, 100000};
        if (select(0, &readable, nullptr, nullptr, &tv) <= 0)
            continue;
        std::memset(buffer, 0, sizeof(buffer));
        sockaddr_in from{};
        int fromLength = sizeof(from);
        // A datagram longer than the buffer fails here and is not delivered.
        const int received = recvfrom(m_socket, reinterpret_cast<char*>(buffer), sizeof(buffer), 0,
                                      reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received <= 0)
            continue;
        char fromText[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &from.sin_addr, fromText, sizeof(fromText));
        try {
            m_callback(fromText, ntohs(from.sin_port), buffer, received);
        } catch (...) {
            // one bad datagram must not end the receiver
        }
    }
}
