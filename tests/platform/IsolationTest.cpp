// Nothing a test does may reach beyond loopback: the test run has no other network.
#include "tests/platform/WinsockSession.h"
#include <iphlpapi.h>
#include <gtest/gtest.h>
#include <vector>

TEST(Isolation, OutsideAddressIsUnreachable)
{
    WinsockSession winsock;
    ASSERT_TRUE(winsock.ok());
    ScopedSocket s(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    u_long nonBlocking = 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    sockaddr_in outside = IPv4Address("192.0.2.1", 80);  // a documentation address
    int result = connect(s, reinterpret_cast<sockaddr*>(&outside), sizeof(outside));
    ASSERT_EQ(result, SOCKET_ERROR);
    // With no route at all the refusal is immediate; anywhere else it would be "in progress".
    EXPECT_EQ(WSAGetLastError(), WSAENETUNREACH);
}

TEST(Isolation, OnlyLoopbackAddressesExist)
{
    ULONG size = 16 * 1024;
    std::vector<BYTE> buffer(size);
    auto* adapters = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
    ASSERT_EQ(GetAdaptersAddresses(AF_INET, 0, nullptr, adapters, &size), ERROR_SUCCESS);
    for (auto* adapter = adapters; adapter; adapter = adapter->Next)
        for (auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next)
        {
            auto* address = reinterpret_cast<sockaddr_in*>(unicast->Address.lpSockaddr);
            EXPECT_EQ(address->sin_addr.S_un.S_un_b.s_b1, 127) << "adapter " << adapter->AdapterName;
        }
}
