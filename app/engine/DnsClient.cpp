/*
 * Finds the DNS servers to ask, numbers the queries, routes received answers and keeps the MX
 * cache. OnDnsPacket reads the id from a datagram, looks up the worker registered for it in
 * g_DnsIdMap and passes on the exchange found; the entry goes once that worker reports the id as
 * settled.
 */
#include "app/engine/DnsClient.h"

#include "app/engine/DnsMessage.h"
#include "app/engine/EngineGlobals.h"
#include "app/engine/Logic_Verify_Email.h"

#include <winsock2.h>
#include <iphlpapi.h>

#include <atomic>
#include <cstdio>
#include <vector>

void GetSystemDnsServers(std::string& primary, std::string& secondary)
{
    primary = kDefaultPrimaryDns;
    secondary = kDefaultSecondaryDns;
    ULONG size = sizeof(FIXED_INFO);
    std::vector<uint8_t> buffer(size);
    // When the buffer is too small, this call stores the needed length in size for the second try.
    // If that fails too, the defaults set above stand.
    if (GetNetworkParams(reinterpret_cast<FIXED_INFO*>(buffer.data()), &size) != ERROR_SUCCESS)
    {
        buffer.assign(size, 0);
        if (GetNetworkParams(reinterpret_cast<FIXED_INFO*>(buffer.data()), &size) != ERROR_SUCCESS)
        {
            std::puts("Get Dns server failed");
            return;
        }
    }
    const IP_ADDR_STRING& first = reinterpret_cast<FIXED_INFO*>(buffer.data())->DnsServerList;
    if (first.IpAddress.String[0] == '\0')
        return;
    primary = first.IpAddress.String;
    if (first.Next != nullptr && first.Next->IpAddress.String[0] != '\0')
        secondary = first.Next->IpAddress.String;
}

uint16_t NextDnsQueryId()
{
    static std::atomic<uint16_t> next{1};
    return next.fetch_add(1);
}

void OnDnsPacket(const std::string& fromAddress, unsigned short fromPort, const uint8_t* bytes, int length)
{
    std::vector<std::string> exchanges;
    std::optional<uint16_t> id;
    // A failed parse can still yield an id, so a malformed answer reaches its worker too, often
    // with no exchange.
    ParseMxAnswer({bytes, static_cast<size_t>(length)}, exchanges, id);
    if (!id)
        return;
    // Held through OnMxAnswer: the worker's destructor takes the same lock, so the worker cannot
    // go away during the call.
    CContainerLock lock(g_DnsIdMap);
    CLogic_Verify_Email* worker = nullptr;
    // A datagram from anywhere but the queried server leaves the id open for the real answer.
    if (g_DnsIdMap.Find(*id, worker) && worker->OnMxAnswer(exchanges, *id, fromAddress, fromPort))
        g_DnsIdMap.Erase(*id);
}

void CacheMxHost(const std::string& domain, const std::string& host)
{
    g_MxCache.Insert(domain, host);
}

bool LookupMxHost(const std::string& domain, std::string& host)
{
    return g_MxCache.Find(domain, host);
}
