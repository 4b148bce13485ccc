/*
 * Writes DNS messages by appending to one byte vector, high byte first. The writers return the
 * object itself, so a chain of calls reads in wire order: header, question, then records. Records
 * name their owner by pointing back to byte 12, so the question must come straight after the
 * header. QuestionDomain does the reverse for a query, turning its labels into a dotted name.
 */
#include "tests/engine/peers/DnsWire.h"

DnsWire& DnsWire::Header(uint8_t idByte0, uint8_t idByte1, uint16_t answerCount)
{
    // Assigning starts the message afresh. The flag bytes mark a response without error, with
    // recursion desired and available, and the last two bytes give one question.
    bytes = {idByte0, idByte1, 0x81, 0x80, 0, 1};
    U16(answerCount);
    return U16(0).U16(0);
}

DnsWire& DnsWire::Question(std::string_view domain)
{
    // Type 15 is MX and class 1 is IN.
    return Name(domain).U16(15).U16(1);
}

DnsWire& DnsWire::Name(std::string_view dotted, bool terminate)
{
    size_t start = 0;
    // "mx.test" becomes 2, "mx", 4, "test" and a closing zero. A final dot adds no empty label,
    // and an empty name is the zero byte alone.
    while (start < dotted.size())
    {
        size_t end = dotted.find('.', start);
        if (end == std::string_view::npos)
            end = dotted.size();
        Byte(static_cast<uint8_t>(end - start)).Bytes(dotted.substr(start, end - start));
        start = end + 1;
    }
    // Left unterminated, a name can be finished by a Pointer call.
    return terminate ? Byte(0) : *this;
}

DnsWire& DnsWire::Pointer(uint8_t offset)
{
    return Byte(0xC0).Byte(offset);
}

DnsWire& DnsWire::Byte(uint8_t value)
{
    bytes.push_back(value);
    return *this;
}

DnsWire& DnsWire::U16(uint16_t value)
{
    return Byte(static_cast<uint8_t>(value >> 8)).Byte(static_cast<uint8_t>(value));
}

DnsWire& DnsWire::Bytes(std::string_view text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

DnsWire& DnsWire::Mx(uint16_t preference, std::string_view exchange)
{
    const size_t lengthAt = BeginRecord(15);
    U16(preference).Name(exchange);
    EndRecord(lengthAt);
    return *this;
}

DnsWire& DnsWire::Cname(std::string_view target)
{
    const size_t lengthAt = BeginRecord(5);
    Name(target);
    EndRecord(lengthAt);
    return *this;
}

size_t DnsWire::BeginRecord(uint16_t type)
{
    // The time to live is 32 bits wide, written as the halves 0 and 300, which makes 300 seconds.
    Pointer(12).U16(type).U16(1).U16(0).U16(300);
    const size_t lengthAt = bytes.size();
    // The comma writes the two placeholder bytes first and then returns the offset noted before
    // them.
    return U16(0), lengthAt;
}

void DnsWire::EndRecord(size_t lengthAt)
{
    // The length field does not count its own two bytes. An MX record for "mx.test" has 2 bytes of
    // preference and 9 of name, so 11 is stored.
    const size_t length = bytes.size() - lengthAt - 2;
    bytes[lengthAt] = static_cast<uint8_t>(length >> 8);
    bytes[lengthAt + 1] = static_cast<uint8_t>(length);
}

std::string QuestionDomain(const uint8_t* data, size_t length)
{
    std::string domain;
    size_t pos = 12;
    while (pos < length && data[pos] != 0)
    {
        const size_t label = data[pos++];
        // A label that claims more bytes than the datagram holds makes the whole name unreadable,
        // and nothing past the end is read.
        if (pos + label > length)
            return {};
        if (!domain.empty())
            domain += '.';
        domain.append(reinterpret_cast<const char*>(data + pos), label);
        pos += label;
    }
    return domain;
}
