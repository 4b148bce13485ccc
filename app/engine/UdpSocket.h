// The engine's one UDP socket: DNS queries go out through it and answers come back to its
// receive thread.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

class CYUdpSocket {
public:
    using Callback = std::function<void(const std::string& fromAddress, unsigned short fromPort, const uint8_t* bytes,
                                        int length)>;

    CYUdpSocket() = default;
    CYUdpSocket(const CYUdpSocket&) = delete;
    CYUdpSocket& operator=(const CYUdpSocket&) = delete;
    virtual ~CYUdpSocket();

    // Binds an ephemeral port and starts receiving; runs at most once, even after a failure.
    bool Start(Callback callback);
    bool SendTo(const char* dottedAddress, unsigned short port, const uint8_t* bytes, int length);
    // Ends the receive thread and closes the socket, in that order.
    void Stop();

private:
    void ReceiveLoop();

    SOCKET m_socket = INVALID_SOCKET;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_stopping{false};
    int m_addressLength = sizeof(sockaddr_in);
    Callback m_callback;
    std::thread m_thread;
};
