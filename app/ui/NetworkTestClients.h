// The two exchanges of the network test: a few bytes over TCP to port 25 and one datagram to
// port 53 of the test host. Every step, good or bad, becomes a transcript message.
#pragma once

#include "app/services/SyncContainers.h"

#include <winsock2.h>

#include <string>

// The transcript's messages, UTF-8, in the order the two test threads produced them.
extern CSyncList<std::string> g_TestMessages;
void PushTestMessage(const std::string& message);
bool PopTestMessage(std::string& message);

class TcpWebClient
{
public:
    static constexpr unsigned short kPort = 25;

    TcpWebClient() = default;
    virtual ~TcpWebClient();
    TcpWebClient(const TcpWebClient&) = delete;
    TcpWebClient& operator=(const TcpWebClient&) = delete;

    // True when the exchange ran; a failure's message was pushed.
    bool ConnectAndTest(const std::string& host);

private:
    bool ConnectAndExchange(const std::string& host);
    bool SendAll(const char* bytes, int length);
    bool ReceiveAndClose();
    void Close();

    SOCKET m_socket = INVALID_SOCKET;
    bool m_connected = false;
    sockaddr_in m_server{};
};

class UdpWebClient
{
public:
    static constexpr unsigned short kPort = 53;

    UdpWebClient() = default;
    virtual ~UdpWebClient();
    UdpWebClient(const UdpWebClient&) = delete;
    UdpWebClient& operator=(const UdpWebClient&) = delete;

    // True when the request was sent and the wait for the reply ended.
    bool Exchange(const std::string& host);

private:
    bool SendAndReceive(const std::string& host);
    void Close();

    SOCKET m_socket = INVALID_SOCKET;
    sockaddr_in m_server{};
};
