// The stand-in DNS and SMTP peers listen on their real ports, each on its own loopback address.
#include "tests/platform/WinsockSession.h"
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{

// The socket calls take the generic address type; the callers pass the size of the real structure
// beside it.
sockaddr* AsSockaddr(sockaddr_in& a)
{
    return reinterpret_cast<sockaddr*>(&a);
}

}  // namespace

TEST(LoopbackSockets, DatagramOnPort53OfItsOwnLoopbackAddress)
{
    WinsockSession winsock;
    ASSERT_TRUE(winsock.ok());
    ScopedSocket server(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    // Left unbound: the first sendto gives it a free port.
    ScopedSocket client(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    sockaddr_in serverAddress = IPv4Address("127.0.0.53", 53);
    ASSERT_EQ(bind(server, AsSockaddr(serverAddress), sizeof(serverAddress)), 0) << WSAGetLastError();

    const std::string query = "mx query";
    ASSERT_EQ(sendto(client, query.data(), int(query.size()), 0, AsSockaddr(serverAddress), sizeof(serverAddress)),
              int(query.size()));
    char buffer[64] = {};
    sockaddr_in from{};
    int fromLength = sizeof(from);
    int received = recvfrom(server, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    // recvfrom returns -1 on failure; taking that as length 0 makes the comparison fail cleanly
    // instead of building a string of a huge length.
    ASSERT_EQ(std::string(buffer, received > 0 ? received : 0), query);
    EXPECT_EQ(from.sin_addr.s_addr, inet_addr("127.0.0.1"));
}

TEST(LoopbackSockets, LineOfTextOnPort25OfItsOwnLoopbackAddress)
{
    WinsockSession winsock;
    ASSERT_TRUE(winsock.ok());
    ScopedSocket listener(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    sockaddr_in serverAddress = IPv4Address("127.0.0.25", 25);
    ASSERT_EQ(bind(listener, AsSockaddr(serverAddress), sizeof(serverAddress)), 0) << WSAGetLastError();
    // Listening starts before the thread and the client, so the connection is queued even if
    // accept has not been reached yet.
    ASSERT_EQ(listen(listener, 1), 0);

    std::thread server(
        [&]
        {
            ScopedSocket peer(accept(listener, nullptr, nullptr));
            const char greeting[] = "220 loopback ready\r\n";
            // One less than the array's size leaves out the terminating zero.
            send(peer, greeting, sizeof(greeting) - 1, 0);
        });
    ScopedSocket client(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    ASSERT_EQ(connect(client, AsSockaddr(serverAddress), sizeof(serverAddress)), 0) << WSAGetLastError();
    std::string line;
    char c;
    // TCP may deliver the line in pieces, so it is gathered byte by byte until CR LF, a closed
    // connection or an error.
    while (line.find("\r\n") == std::string::npos && recv(client, &c, 1, 0) == 1)
        line += c;
    server.join();
    EXPECT_EQ(line, "220 loopback ready\r\n");
}
