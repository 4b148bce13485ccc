// The engine's one UDP socket: DNS queries go out through it and answers come back to its
// receive thread.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class CYUdpSocket
{
public:
    using Callback =
        std::function<void(const std::string& fromAddress, unsigned short fromPort, const uint8_t* bytes, int length)>;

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
    int ReceiveOne();
    void Reopen(int lastError);

    // Replaced only by the receive thread, under the lock that sends take.
    SOCKET m_socket = INVALID_SOCKET;
    std::mutex m_socketLock;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_stopping{false};
    std::mutex m_stopLock;
    std::condition_variable m_stopped;
    int m_addressLength = sizeof(sockaddr_in);
    Callback m_callback;
    std::thread m_thread;
};
