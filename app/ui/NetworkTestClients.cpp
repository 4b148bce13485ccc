/*
 * Runs two short exchanges with a test host, one over TCP and one over UDP, and reports their
 * progress as text in a shared list. Both clients take the same path: start Windows Sockets,
 * create a socket, resolve the host, send eight bytes, wait for one reply and close. A failure
 * before the sending step, or in the UDP send, pushes a message with its own tag or error number
 * and ends the exchange with false. The clients touch no window; a reader drains the list through
 * PopTestMessage.
 */
#include "app/ui/NetworkTestClients.h"

#include <ws2tcpip.h>

#include <cstdio>

CSyncList<std::string> g_TestMessages;

namespace
{
constexpr DWORD kTimeoutMs = 5000;
constexpr int kTcpReplySize = 2048;
constexpr int kUdpReplySize = 256;

// Keeps Windows Sockets initialised for one exchange.
class CSocketsStartup
{
public:
    // Windows counts WSAStartup calls per process, so each successful one needs its own
    // WSACleanup. The result is kept because a failed start must not be matched by a cleanup.
    CSocketsStartup()
    {
        WSADATA data;
        m_ok = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~CSocketsStartup()
    {
        if (m_ok)
            ::WSACleanup();
    }
    // A copy would release the library twice for one start.
    CSocketsStartup(const CSocketsStartup&) = delete;
    CSocketsStartup& operator=(const CSocketsStartup&) = delete;
    bool Ok() const { return m_ok; }

private:
    bool m_ok;
};

// A dotted address as it stands, else the host name's first IPv4 address.
bool ResolveHost(const std::string& host, unsigned short port, sockaddr_in& address)
{
    address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // inet_pton returns 1 for a valid dotted address; a name such as "localhost" gives 0 and goes
    // on to the lookup.
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    // The hints restrict the results to AF_INET, which makes this cast valid. Just the address is
    // taken: the lookup was given no service, and the port is already set above.
    address.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}

void SetTimeouts(SOCKET socket)
{
    const DWORD timeout = kTimeoutMs;
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
}

std::string ReceiveLine(const char* side, int length, const char* text)
{
    // Room for the longest TCP reply and its frame: 2047 characters of text plus 44 of wording and
    // digits make 2091, below the 2112 available.
    char line[kTcpReplySize + 64];
    std::snprintf(line, sizeof line, "Receive data from %s server [length=%d][%s]", side, length, text);
    return line;
}
}  // namespace

void PushTestMessage(const std::string& message)
{
    g_TestMessages.Push(message);
}

bool PopTestMessage(std::string& message)
{
    return g_TestMessages.PopFront(message);
}

TcpWebClient::~TcpWebClient()
{
    Close();
}

void TcpWebClient::Close()
{
    // Lets Close be called repeatedly: after a full exchange it runs in ReceiveAndClose, again in
    // ConnectAndTest and once more in the destructor.
    if (m_socket == INVALID_SOCKET)
        return;
    ::shutdown(m_socket, SD_BOTH);
    ::closesocket(m_socket);
    m_socket = INVALID_SOCKET;
    m_connected = false;
}

bool TcpWebClient::ConnectAndTest(const std::string& host)
{
    PushTestMessage("Connect to tcp server ...");
    Close();
    CSocketsStartup sockets;
    if (!sockets.Ok())
    {
        PushTestMessage("Connect tcp server error [a1]");
        return false;
    }
    // The socket goes before the sockets library is released.
    const bool ran = ConnectAndExchange(host);
    Close();
    return ran;
}

bool TcpWebClient::ConnectAndExchange(const std::string& host)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_socket == INVALID_SOCKET)
    {
        PushTestMessage("Connect tcp server error [a2]");
        return false;
    }
    if (!ResolveHost(host, kPort, m_server))
    {
        PushTestMessage("Connect tcp server error [a3]");
        return false;
    }
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&m_server), sizeof m_server) != 0)
    {
        PushTestMessage("Connect tcp server error [" + std::to_string(::WSAGetLastError()) + "]");
        return false;
    }
    // Set after connect, so the five seconds limit the send and the receive, not the connection
    // attempt.
    SetTimeouts(m_socket);
    m_connected = true;
    PushTestMessage("Connect tcp server ok ");
    SendAll("tcp test", 8);
    return ReceiveAndClose();
}

bool TcpWebClient::SendAll(const char* bytes, int length)
{
    // send may accept part of the data. If it takes 5 of 8 bytes, the pointer moves on by 5 and
    // the loop sends the remaining 3.
    while (length > 0)
    {
        const int sent = ::send(m_socket, bytes, length, 0);
        if (sent <= 0)
            return false;
        bytes += sent;
        length -= sent;
    }
    return true;
}

// One byte of the buffer stays zero, so a full reply still prints as text.
bool TcpWebClient::ReceiveAndClose()
{
    char reply[kTcpReplySize] = {};
    // A single receive, taking what has arrived, up to 2047 bytes. A closed connection gives
    // length 0.
    const int length = ::recv(m_socket, reply, kTcpReplySize - 1, 0);
    PushTestMessage(ReceiveLine("tcp", length, reply));
    Close();
    return true;
}

UdpWebClient::~UdpWebClient()
{
    Close();
}

bool UdpWebClient::Exchange(const std::string& host)
{
    PushTestMessage("Connect to udp server ...");
    CSocketsStartup sockets;
    if (!sockets.Ok())
    {
        PushTestMessage("Connect udp server error [a1]");
        return false;
    }
    const bool ran = SendAndReceive(host);
    // Needed for the early returns of SendAndReceive, and done while the sockets object is still
    // alive.
    Close();
    return ran;
}

void UdpWebClient::Close()
{
    if (m_socket == INVALID_SOCKET)
        return;
    ::closesocket(m_socket);
    m_socket = INVALID_SOCKET;
}

bool UdpWebClient::SendAndReceive(const std::string& host)
{
    m_socket = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (m_socket == INVALID_SOCKET)
    {
        PushTestMessage("Connect udp server error [a2]");
        return false;
    }
    SetTimeouts(m_socket);
    if (!ResolveHost(host, kPort, m_server))
    {
        PushTestMessage("Connect udp server error [a3]");
        return false;
    }
    const int sent =
        ::sendto(m_socket, "udp test", 8, 0, reinterpret_cast<const sockaddr*>(&m_server), sizeof m_server);
    if (sent <= 0)
    {
        PushTestMessage("Connect udp server error [a4][" + std::to_string(sent) + "]");
        return false;
    }
    char reply[kUdpReplySize] = {};
    const int length = ::recvfrom(m_socket, reply, kUdpReplySize - 1, 0, nullptr, nullptr);
    PushTestMessage(ReceiveLine("udp", length, reply));
    Close();
    return true;
}
