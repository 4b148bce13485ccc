/*
 * Holds the socket address, waiting and Winsock start-up code that the peers build on.
 */
#include "tests/engine/peers/PeerSocket.h"

#include <ws2tcpip.h>

sockaddr_in LoopbackAddress(const std::string& dotted, unsigned short port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, dotted.c_str(), &address.sin_addr);
    return address;
}

bool WaitReadable(SOCKET s, int timeoutMs)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s, &readable);
    // The time is split into seconds and microseconds: 1500 ms gives 1 and 500000.
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    // Winsock ignores the first argument. An error is negative and so reads as not readable.
    return select(0, &readable, nullptr, nullptr, &tv) > 0;
}

WinsockUser::WinsockUser()
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
}

WinsockUser::~WinsockUser()
{
    WSACleanup();
}
