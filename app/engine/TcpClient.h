// A TCP connection to port 25 of a mail exchanger, with waits that a stop request can cut short.
#pragma once

#include <winsock2.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// Looks a host name up (first IPv4 address); the platform's resolver unless a test stands in
// for the name service.
using HostResolver = std::function<bool(const std::string& host, in_addr& address)>;

inline constexpr unsigned short kSmtpPort = 25;
inline constexpr size_t kSmtpReplyBufferSize = 1024;

class CTcpClient
{
public:
    CTcpClient();
    CTcpClient(const CTcpClient&) = delete;
    CTcpClient& operator=(const CTcpClient&) = delete;
    virtual ~CTcpClient();

    // Consulted while a connect or a read waits; when it answers true the wait ends as a failure.
    void SetAbortCheck(std::function<bool()> shouldAbort) { m_shouldAbort = std::move(shouldAbort); }
    void SetTimeouts(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds ioTimeout);
    void SetResolver(HostResolver resolver);

    // Port 25 of a dotted IPv4 address or of a host name (first IPv4 address); the look-up
    // and the connection end at the connect time-out or at a stop request.
    bool Connect(const std::string& host);
    bool Send(std::string_view bytes);
    // One whole reply, up to its last line, as text up to its first NUL; at most 1024 bytes
    // are kept and the rest of a long reply is read and dropped, so that it cannot be taken
    // for the next reply. False when the reply is not complete by its deadline (the read
    // time-out from the last command, or from the connection for the greeting), when it runs
    // past 100 lines or 64 KB, or when the peer closed before sending a byte.
    bool Receive(std::string& reply);
    void Close();
    bool IsConnected() const { return m_connected; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Wait
    {
        Ready,
        TimedOut,
        Failed
    };
    bool ShouldAbort() const;
    Wait WaitUntilReady(bool forWrite, Clock::time_point deadline) const;
    bool Resolve(const std::string& host, in_addr& address, Clock::time_point deadline) const;
    bool ConnectSocket(const sockaddr_in& address, Clock::time_point deadline);

    SOCKET m_socket = INVALID_SOCKET;
    bool m_connected = false;
    sockaddr_in m_peer{};
    std::chrono::milliseconds m_connectTimeout{10000};
    std::chrono::milliseconds m_ioTimeout{10000};
    Clock::time_point m_replyDeadline{};
    std::function<bool()> m_shouldAbort;
    HostResolver m_resolve;
};

// True for a name a connection may be made to: not empty, no spaces or control characters.
bool IsHostName(std::string_view host);
