// MX queries and answers, built and read byte by byte: the engine has its own DNS client and
// does not use the platform resolver for mail exchangers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kDnsPacketSize = 1024;
inline constexpr size_t kDnsMaxNameLength = 1023;

// True when the question for this domain fits one query packet and every label its length byte.
bool FitsMxQuery(std::string_view domain);

// Writes the MX query for the domain; false (and nothing written) when it would not fit.
// The id goes out low byte first, and the answer parser reads it back the same way.
bool BuildMxQuery(uint16_t id, uint8_t (&packet)[kDnsPacketSize], int32_t& length, std::string_view domain);

// Reads the query id (whenever the datagram holds two bytes) and the exchange of lowest
// preference, if any; true when the whole answer was read. An exchange chosen before a later
// record failed stays in the list.
bool ParseMxAnswer(std::span<const uint8_t> datagram, std::vector<std::string>& exchanges, std::optional<uint16_t>& id);

// Reads one possibly compressed name at pos (advanced past its bytes there) as dotted text
// without a trailing dot. depth is set to 1 by the caller before each name; a name may be
// followed through at most five compression pointers.
bool ReadDnsName(std::span<const uint8_t> datagram, size_t& pos, std::string& name, int& depth);
