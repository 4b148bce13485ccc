// DNS answers written byte by byte for the stand-in DNS server and for parser tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DnsWire
{
public:
    // Header for an answer: the id's two bytes as the query carried them, then the counts.
    DnsWire& Header(uint8_t idByte0, uint8_t idByte1, uint16_t answerCount);
    DnsWire& Question(std::string_view domain);
    DnsWire& Name(std::string_view dotted, bool terminate = true);  // labels, then a zero byte
    DnsWire& Pointer(uint8_t offset);                               // 0xC0, offset
    DnsWire& Byte(uint8_t value);
    DnsWire& U16(uint16_t value);
    DnsWire& Bytes(std::string_view text);
    // One answer record whose owner is the question (pointer to byte 12).
    DnsWire& Mx(uint16_t preference, std::string_view exchange);
    DnsWire& Cname(std::string_view target);

    std::vector<uint8_t> bytes;

private:
    // type, class IN, time to live, and the data length patched in by EndRecord
    size_t BeginRecord(uint16_t type);
    void EndRecord(size_t lengthAt);
};

// The domain asked by a query datagram, or empty when it cannot be read.
std::string QuestionDomain(const uint8_t* data, size_t length);
