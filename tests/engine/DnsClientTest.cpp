// The UDP socket, the sender and the answer dispatch against the stand-in DNS server.
#include "app/engine/DnsClient.h"
#include "app/engine/DnsMessage.h"
#include "app/engine/UdpSocket.h"
#include "tests/engine/peers/DnsPeer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace std::chrono_literals;

namespace
{

struct Received
{
    std::string from;
    unsigned short port = 0;
    std::vector<uint8_t> bytes;
};

// Collects datagrams for a test to inspect. The lock lets the callback run on another thread than
// the waiting test; the object must outlive the socket's use of the callback, which holds a bare
// this.
class Receiver
{
public:
    CYUdpSocket::Callback Callback()
    {
        return [this](const std::string& from, unsigned short port, const uint8_t* bytes, int length)
        {
            std::lock_guard lock(m_lock);
            // The bytes are copied, so an entry does not depend on the caller's buffer after the
            // callback returns.
            m_received.push_back({from, port, {bytes, bytes + length}});
            m_changed.notify_all();
        };
    }
    // Returns whatever has arrived when the time is up, possibly fewer than count, so callers
    // check the size themselves.
    std::vector<Received> WaitFor(size_t count, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_lock);
        m_changed.wait_for(lock, timeout, [&] { return m_received.size() >= count; });
        return m_received;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Received> m_received;
};

std::vector<uint8_t> QueryBytes(const std::string& domain, uint16_t id)
{
    uint8_t packet[kDnsPacketSize];
    int32_t length = 0;
    BuildMxQuery(id, packet, length, domain);
    return {packet, packet + length};
}

double ProcessCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    // A FILETIME counts steps of 100 ns in two 32-bit halves: the high half weighs 2^32, and 1e7
    // steps make a second.
    auto seconds = [](const FILETIME& t)
    { return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
    return seconds(kernel) + seconds(user);
}

// A failed ASSERT leaves only this helper; the calling test goes on and then fails at its wait.
void SendQuery(CYUdpSocket& udp, const char* server, const std::string& domain, uint16_t id)
{
    uint8_t packet[kDnsPacketSize];
    int32_t length = 0;
    ASSERT_TRUE(BuildMxQuery(id, packet, length, domain));
    ASSERT_TRUE(udp.SendTo(server, kDnsPort, packet, length));
}

}  // namespace

TEST(DnsClient, AnswersArriveWithTheServersAddressAndPort)
{
    CDnsPeer dns;
    DnsScript script;
    script.mx = {{10, "mx.example.com"}};
    dns.SetDefaultScript(script);
    Receiver receiver;
    CYUdpSocket udp;
    ASSERT_TRUE(udp.Start(receiver.Callback()));
    EXPECT_FALSE(udp.Start(receiver.Callback()));  // once only
    SendQuery(udp, "127.0.0.1", "example.com", 0xBEEF);
    const auto received = receiver.WaitFor(1, 2s);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].from, "127.0.0.1");
    EXPECT_EQ(received[0].port, kDnsPort);
    std::vector<std::string> exchanges;
    std::optional<uint16_t> id;
    EXPECT_TRUE(ParseMxAnswer(received[0].bytes, exchanges, id));
    EXPECT_EQ(id, 0xBEEF);
    EXPECT_EQ(exchanges, std::vector<std::string>{"mx.example.com"});
}

TEST(DnsClient, ADatagramLongerThanTheBufferIsNotDelivered)
{
    CDnsPeer dns;
    DnsScript big;
    big.raw = std::vector<uint8_t>(1100, 0);
    dns.SetScript("big.test", big);
    DnsScript small;
    // 1022 scripted bytes are expected to arrive as 1024, the largest size delivered here; the
    // 1100 of the other script go beyond it.
    small.raw = std::vector<uint8_t>(1022, 0);
    dns.SetScript("small.test", small);
    Receiver receiver;
    CYUdpSocket udp;
    ASSERT_TRUE(udp.Start(receiver.Callback()));
    SendQuery(udp, "127.0.0.1", "big.test", 1);
    SendQuery(udp, "127.0.0.1", "small.test", 2);
    // Asks for two datagrams though one is expected, so the whole second passes and a wrongly
    // delivered long one has time to show up.
    const auto received = receiver.WaitFor(2, 1s);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].bytes.size(), 1024u);
}

// With Winsock ended under it, every wait of the receiver fails at once: it pauses between
// them instead of spinning, and once sockets can be made again it receives on a new one.
TEST(DnsClient, TheReceiverPausesWhileItsWaitsFailAndRecovers)
{
    Receiver receiver;
    CYUdpSocket udp;
    ASSERT_TRUE(udp.Start(receiver.Callback()));
    // Winsock counts its startups, so cleanup is repeated until it fails. The number of successes
    // is kept to restore exactly the same count afterwards.
    int startups = 0;
    while (WSACleanup() == 0)
        ++startups;
    const double cpuBefore = ProcessCpuSeconds();
    std::this_thread::sleep_for(1s);
    const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    WSADATA data;
    for (int i = 0; i < startups; ++i)
        WSAStartup(MAKEWORD(2, 2), &data);
    // One thread spinning through the one-second sleep would use close to a full second of
    // processor time.
    EXPECT_LT(cpuSeconds, 0.25);

    // The peer is created only now because its sockets need Winsock running again.
    CDnsPeer dns;
    DnsScript script;
    script.mx = {{10, "mx.example.com"}};
    dns.SetDefaultScript(script);
    std::vector<Received> received;
    // Queries sent before the receiver has its new socket may go unanswered, so the result of
    // SendTo is ignored and up to 30 tries of 100 ms each are made, about three seconds in all.
    for (uint16_t id = 1; id <= 30 && received.empty(); ++id)
    {
        const std::vector<uint8_t> query = QueryBytes("back.test", id);
        udp.SendTo("127.0.0.1", kDnsPort, query.data(), static_cast<int>(query.size()));
        received = receiver.WaitFor(1, 100ms);
    }
    EXPECT_EQ(received.size(), 1u);
}

TEST(DnsClient, QueryIdsCountUpAndWrap)
{
    const uint16_t first = NextDnsQueryId();
    uint16_t last = first;
    // 65536 further steps visit each 16-bit value once and end at the first again, provided
    // nothing else draws an id meanwhile.
    for (int i = 0; i < 65536; ++i)
        last = NextDnsQueryId();
    EXPECT_EQ(last, first);
}

TEST(DnsClient, TheMachinesServersOrThePublicPair)
{
    std::string primary;
    std::string secondary;
    GetSystemDnsServers(primary, secondary);
    // The addresses depend on the machine, so only their presence can be checked.
    EXPECT_FALSE(primary.empty());
    EXPECT_FALSE(secondary.empty());
}

TEST(DnsClient, TheMxCacheKeepsTheFirstHost)
{
    CacheMxHost("cache.test", "mx1.cache.test");
    CacheMxHost("cache.test", "mx2.cache.test");
    std::string host;
    EXPECT_TRUE(LookupMxHost("cache.test", host));
    EXPECT_EQ(host, "mx1.cache.test");
    EXPECT_FALSE(LookupMxHost("other.test", host));
}
