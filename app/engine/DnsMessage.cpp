#include "app/engine/DnsMessage.h"

#include "app/services/AppGlobals.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr size_t kHeaderSize = 12;
constexpr size_t kQuestionTail = 4;  // type and class
constexpr uint16_t kTypeMx = 15;
constexpr int kMaxAnswerCount = 100;
constexpr int kMaxDepthBeforeRead = 6;
constexpr size_t kMaxLabelLength = 63;

// Header bytes come from the server parameter list; until the web service has supplied it,
// the standard values of an MX query with recursion desired go out.
uint8_t ServerParamByte(int index)
{
    static constexpr int kStandard[] = {1, 1, kTypeMx, 1};
    int value = kStandard[index];
    g_ServerParams.Find(index, value);
    return static_cast<uint8_t>(value & 0xFF);
}

size_t EncodedNameLength(std::string_view domain)
{
    return domain.size() + 2;
}

uint16_t ReadBigEndian16(std::span<const uint8_t> data, size_t pos)
{
    return static_cast<uint16_t>(data[pos] << 8 | data[pos + 1]);
}

// Steps over the owner name of a resource record without reading it.
bool SkipOwnerName(std::span<const uint8_t> data, size_t& pos)
{
    while (pos < data.size())
    {
        const uint8_t length = data[pos];
        if (length == 0)
        {
            ++pos;
            return true;
        }
        if (length == 0xC0)
        {
            pos += 2;
            return pos <= data.size();
        }
        if (length >= 128)
            return false;
        pos += 1 + length;
    }
    return false;
}

// A length byte holds 1 to 63: from 64 on it would read as a reserved or a pointer byte, and
// from 256 on it would wrap.
bool LabelsFitTheirLengthBytes(std::string_view domain)
{
    for (;;)
    {
        const size_t dot = domain.find('.');
        if (std::min(dot, domain.size()) > kMaxLabelLength)
            return false;
        if (dot == std::string_view::npos)
            return true;
        domain.remove_prefix(dot + 1);
    }
}

}  // namespace

bool FitsMxQuery(std::string_view domain)
{
    return kHeaderSize + EncodedNameLength(domain) + kQuestionTail <= kDnsPacketSize &&
           LabelsFitTheirLengthBytes(domain);
}

bool BuildMxQuery(uint16_t id, uint8_t (&packet)[kDnsPacketSize], int32_t& length, std::string_view domain)
{
    if (!FitsMxQuery(domain))
        return false;
    std::memset(packet, 0, sizeof(packet));
    packet[0] = static_cast<uint8_t>(id & 0xFF);
    packet[1] = static_cast<uint8_t>(id >> 8);
    packet[2] = ServerParamByte(0);
    packet[5] = ServerParamByte(1);

    size_t pos = kHeaderSize;
    size_t labelStart = 0;
    const std::string dotted = std::string(domain) + '.';
    for (size_t i = 0; i < dotted.size(); ++i)
    {
        if (dotted[i] != '.')
            continue;
        packet[pos++] = static_cast<uint8_t>(i - labelStart);
        std::memcpy(packet + pos, dotted.data() + labelStart, i - labelStart);
        pos += i - labelStart;
        labelStart = i + 1;
    }
    packet[pos++] = 0;  // end of the name
    packet[pos++] = 0;
    packet[pos++] = ServerParamByte(2);
    packet[pos++] = 0;
    packet[pos++] = ServerParamByte(3);
    length = static_cast<int32_t>(pos);
    return true;
}

bool ReadDnsName(std::span<const uint8_t> data, size_t& pos, std::string& name, int& depth)
{
    if (depth++ > kMaxDepthBeforeRead || data.empty())
        return false;
    name.clear();
    for (;;)
    {
        // A name that runs off the end of the datagram is a truncated one, not a short one.
        if (pos >= data.size())
            return false;
        const uint8_t length = data[pos];
        if (length == 0)
            break;
        ++pos;
        if (length == 0xC0)
        {
            if (pos >= data.size())
                return false;
            size_t target = data[pos];
            std::string rest;
            if (!ReadDnsName(data, target, rest, depth) || rest.size() >= kDnsPacketSize - name.size())
                return false;
            name += rest;
            break;
        }
        if (length >= 128 || length >= data.size() - pos || name.size() + length + 1 > kDnsMaxNameLength)
            return false;
        name.append(reinterpret_cast<const char*>(data.data() + pos), length);
        name += '.';
        pos += length;
    }
    ++pos;
    if (!name.empty() && name.back() == '.')
        name.pop_back();
    return true;
}

bool ParseMxAnswer(std::span<const uint8_t> data, std::vector<std::string>& exchanges, std::optional<uint16_t>& id)
{
    if (data.size() < 2)
        return false;
    id = static_cast<uint16_t>(data[0] | data[1] << 8);
    if (data.size() < 8)
        return false;
    const int answerCount = ReadBigEndian16(data, 6);
    if (answerCount == 0 || answerCount > kMaxAnswerCount || data.size() < kHeaderSize)
        return false;

    size_t pos = kHeaderSize;
    std::string name;
    int depth = 1;
    if (!ReadDnsName(data, pos, name, depth) || pos + kQuestionTail > data.size())
        return false;
    pos += kQuestionTail;

    std::optional<uint16_t> chosenPreference;
    for (int record = 0; record < answerCount; ++record)
    {
        // Owner name, then type, class, time to live and data length; only MX data is read,
        // and every record is left by its stated length, so other types are skipped whole.
        if (!SkipOwnerName(data, pos) || pos + 10 > data.size())
            return false;
        const uint16_t type = ReadBigEndian16(data, pos);
        const size_t dataStart = pos + 10;
        const size_t dataEnd = dataStart + ReadBigEndian16(data, pos + 8);
        if (dataEnd > data.size())
            return false;
        if (type == kTypeMx)
        {
            if (dataStart + 2 > dataEnd)
                return false;
            const uint16_t preference = ReadBigEndian16(data, dataStart);
            size_t namePos = dataStart + 2;
            depth = 1;
            if (!ReadDnsName(data, namePos, name, depth) || namePos > dataEnd)
                return false;
            if (!chosenPreference || preference < *chosenPreference)
            {
                chosenPreference = preference;
                exchanges.assign(1, name);
            }
        }
        pos = dataEnd;
    }
    return true;
}
