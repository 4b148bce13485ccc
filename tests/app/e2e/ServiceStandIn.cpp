/*
 * Talks to a small HTTP server named by an environment variable: reads its request log, posts
 * settings, or resets it. Each call makes its own connection through one helper and shares no
 * state with the next. A failed exchange yields an empty body, so the two setters report success
 * only on the exact body "ok".
 */
#include "tests/app/e2e/ServiceStandIn.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>

namespace e2e
{
namespace
{
const char* StandInAddress()
{
    return std::getenv("DAPPLIN_E2E_SERVICE");
}

// One plain HTTP exchange on a fresh connection; the answer's body, or empty on any failure.
std::string Exchange(const std::string& method, const std::string& path, const std::string& body)
{
    // An unset variable becomes an empty string, which has no colon, so the call ends before
    // Winsock is started.
    const std::string address = StandInAddress() != nullptr ? StandInAddress() : "";
    const size_t colon = address.find(':');
    if (colon == std::string::npos)
        return {};
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    std::string answer;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = inet_addr(address.substr(0, colon).c_str());
    peer.sin_port = htons(static_cast<u_short>(std::atoi(address.c_str() + colon + 1)));
    const SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (::connect(s, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0)
    {
        const std::string request = method + " " + path + " HTTP/1.1\r\nHost: stand-in\r\nConnection: close\r\n" +
                                    "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        ::send(s, request.data(), static_cast<int>(request.size()), 0);
        char buffer[4096];
        // The request asks for the connection to be closed, so the answer ends when recv returns
        // 0.
        for (int got; (got = ::recv(s, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, got);
    }
    ::closesocket(s);
    ::WSACleanup();
    const size_t bodyStart = answer.find("\r\n\r\n");
    // "HTTP/1.1" fills positions 0 to 7, so the status of a good answer starts with the space at
    // 8.
    return answer.rfind("HTTP/1.", 0) == 0 && answer.find(" 200 ") == 8 && bodyStart != std::string::npos
               ? answer.substr(bodyStart + 4)
               : std::string();
}
}  // namespace

bool HasServiceStandIn()
{
    return StandInAddress() != nullptr;
}

std::string ServiceRequests()
{
    return Exchange("GET", "/requests", "");
}

bool SetServiceAnswers(const std::string& settings)
{
    return Exchange("POST", "/control", settings) == "ok";
}

bool ResetServiceStandIn()
{
    return Exchange("POST", "/reset", "") == "ok";
}
}  // namespace e2e
