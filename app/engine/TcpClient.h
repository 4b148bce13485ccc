// A TCP connection to port 25 of a mail exchanger, with waits that a stop request can cut short.
#pragma once

#include <winsock2.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

inline constexpr unsigned short kSmtpPort = 25;
inline constexpr size_t kSmtpReplyBufferSize = 1024;

class CTcpClient {
public:
    CTcpClient() = default;
    CTcpClient(const CTcpClient&) = delete;
    CTcpClient& operator=(const CTcpClient&) = delete;
    virtual ~CTcpClient();

    // Consulted while a connect or a read waits; when it answers true the wait ends as a failure.
    void SetAbortCheck(std::function<bool()> shouldAbort) { m_shouldAbort = std::move(shouldAbort); }
    void SetTimeouts(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds ioTimeout);

    // Port 25 of a dotted IPv4 address or of a host name (first IPv4 address).
    bool Connect(const std::string& host);
    bool Send(std::string_view bytes);
    // One whole reply, up to its last line, as text up to its first NUL; at most 1024 bytes
    // are kept and the rest of an overlong reply is read and dropped, so that it cannot be
    // taken for the next reply. False when nothing arrived in time or the peer closed.
    bool Receive(std::string& reply);
    void Close();
    bool IsConnected() const { return m_connected; }

private:
    enum class Wait { Ready, TimedOut, Failed };
    Wait WaitUntilReady(bool forWrite, std::chrono::milliseconds timeout) const;
    bool ConnectSocket(const sockaddr_in& address);

    SOCKET m_socket = INVALID_SOCKET;
    bool m_connected = false;
    sockaddr_in m_peer{};
    std::chrono::milliseconds m_connectTimeout{10000};
    std::chrono::milliseconds m_ioTimeout{10000};
    std::function<bool()> m_shouldAbort;
};

// True for a name a connection may be made to: not empty, no spaces or control characters.
bool IsHostName(std::string_view host);
