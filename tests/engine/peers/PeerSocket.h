// Small Winsock helpers shared by the stand-in servers.
#pragma once

#include <winsock2.h>

#include <string>

sockaddr_in LoopbackAddress(const std::string& dotted, unsigned short port);

// Waits until the socket is readable; false after the time-out.
bool WaitReadable(SOCKET s, int timeoutMs);

class WinsockUser
{
public:
    WinsockUser();
    ~WinsockUser();
    WinsockUser(const WinsockUser&) = delete;
    WinsockUser& operator=(const WinsockUser&) = delete;
};
