#pragma once
#include <winsock2.h>

// Winsock start-up for the length of a test; start-ups are counted, so scopes may nest.
class WinsockSession
{
public:
    WinsockSession()
    {
        WSADATA data;
        ok_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~WinsockSession()
    {
        if (ok_)
            WSACleanup();
    }
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// A socket closed when the scope ends.
class ScopedSocket
{
public:
    explicit ScopedSocket(SOCKET s) : s_(s) {}
    ~ScopedSocket()
    {
        if (s_ != INVALID_SOCKET)
            closesocket(s_);
    }
    ScopedSocket(const ScopedSocket&) = delete;
    ScopedSocket& operator=(const ScopedSocket&) = delete;
    operator SOCKET() const { return s_; }

private:
    SOCKET s_;
};

inline sockaddr_in IPv4Address(const char* dotted, unsigned short port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = inet_addr(dotted);
    return address;
}
