// The engine's DNS client around the UDP socket: the machine's server pair, query ids, answer
// dispatch to the worker that asked, and the MX cache.
#pragma once

#include <cstdint>
#include <string>

inline constexpr unsigned short kDnsPort = 53;
// A well-known public resolver, used where the machine names no server.
inline constexpr char kDefaultPrimaryDns[] = "8.8.8.8";
inline constexpr char kDefaultSecondaryDns[] = "8.8.4.4";

// The machine's first two DNS servers; the defaults stand where it has fewer.
void GetSystemDnsServers(std::string& primary, std::string& secondary);

// Process-wide query ids: 1 first, wrapping from 65535 to 0.
uint16_t NextDnsQueryId();

// The receive callback: hands a parsed answer to the worker that owns its id.
void OnDnsPacket(const std::string& fromAddress, unsigned short fromPort, const uint8_t* bytes, int length);

void CacheMxHost(const std::string& domain, const std::string& host);
bool LookupMxHost(const std::string& domain, std::string& host);
