// MX queries byte by byte, and MX answers read from well-formed, odd and broken datagrams.
#include "app/engine/DnsMessage.h"
#include "app/services/AppGlobals.h"
#include "tests/engine/peers/DnsWire.h"

#include <gtest/gtest.h>

namespace
{

// Keeps the three results apart because they can disagree: an answer may fail as a whole and still
// yield its id, or an exchange read before the failure.
struct ParseResult
{
    bool complete = false;
    std::optional<uint16_t> id;
    std::vector<std::string> exchanges;
};

ParseResult Parse(const std::vector<uint8_t>& datagram)
{
    ParseResult result;
    result.complete = ParseMxAnswer(datagram, result.exchanges, result.id);
    return result;
}

// Starts an answer with id 0x1234, low byte first, and the given record count, which need not
// match the records added later. The question name lands right after the 12-byte header, so later
// names can point to offset 12.
DnsWire Answer(uint16_t count)
{
    return std::move(DnsWire().Header(0x34, 0x12, count).Question("example.com"));
}

std::vector<uint8_t> Query(std::string_view domain, uint16_t id = 0x1234)
{
    uint8_t packet[kDnsPacketSize];
    int32_t length = 0;
    EXPECT_TRUE(BuildMxQuery(id, packet, length, domain));
    return {packet, packet + length};
}

}  // namespace

TEST(MxQuery, IsTheStandardMxQuestionWithTheIdLowByteFirst)
{
    // 12 header bytes, 13 for the name with its length bytes and closing zero, then type 15 (MX)
    // and class 1: 29 bytes in all.
    const std::vector<uint8_t> expected = {0x34, 0x12, 1,   0,   0,   1,   0,   0,   0, 0,   0,   0,       //
                                           7,    'e',  'x', 'a', 'm', 'p', 'l', 'e', 3, 'c', 'o', 'm', 0,  //
                                           0,    15,   0,   1};
    EXPECT_EQ(Query("example.com"), expected);
}

TEST(MxQuery, HeaderBytesFollowTheServerParameterList)
{
    // Entry 0 replaces byte 2, normally 1, and 0x100 leaves 0 there. Entry 2 replaces the low byte
    // of the query type, so 28 stands where 15 would.
    g_ServerParams.Insert(0, 0x100);  // only the low byte goes out
    g_ServerParams.Insert(2, 28);
    const auto packet = Query("a.b");
    // The list is global, so it is emptied before the checks; otherwise later tests would build
    // changed queries.
    g_ServerParams.Clear();
    EXPECT_EQ(packet[2], 0);
    EXPECT_EQ(packet[5], 1);
    EXPECT_EQ(packet[packet.size() - 3], 28);
    EXPECT_EQ(packet.back(), 1);
}

TEST(MxQuery, EmptyLabelsEndTheNameWhereTheyStand)
{
    // Cutting 12 bytes in front and 4 behind leaves the name alone. The empty label writes its
    // zero byte in place, and the labels after it still follow.
    const auto doubled = Query("a..b");
    EXPECT_EQ(std::vector<uint8_t>(doubled.begin() + 12, doubled.end() - 4),
              (std::vector<uint8_t>{1, 'a', 0, 1, 'b', 0}));
    const auto leading = Query(".a");
    EXPECT_EQ(std::vector<uint8_t>(leading.begin() + 12, leading.end() - 4), (std::vector<uint8_t>{0, 1, 'a', 0}));
}

TEST(MxQuery, ADomainThatDoesNotFitThePacketIsRefused)
{
    std::string longest;
    // A name of n characters takes n + 2 bytes, so 12 + 1006 + 2 + 4 fills the 1024 bytes exactly.
    // Fifteen rounds of 63 give 945 characters and the last label gets 61. One more makes 62,
    // still a legal label, so the total size alone causes the refusal.
    while (longest.size() + 63 < 1006)
        longest += std::string(62, 'a') + '.';
    longest += std::string(1006 - longest.size(), 'a');
    EXPECT_TRUE(FitsMxQuery(longest));
    EXPECT_EQ(Query(longest).size(), 1024u);
    uint8_t packet[kDnsPacketSize];
    int32_t length = -1;
    EXPECT_FALSE(FitsMxQuery(longest + "a"));
    EXPECT_FALSE(BuildMxQuery(1, packet, length, longest + "a"));
    // A refused query leaves the caller's length as it was.
    EXPECT_EQ(length, -1);
}

// A label's length byte holds 1 to 63; from 64 on it would read as a reserved or pointer byte.
TEST(MxQuery, ALabelLongerThan63BytesIsRefused)
{
    std::string longest(63, 'l');
    longest += ".test";
    EXPECT_TRUE(FitsMxQuery(longest));
    EXPECT_EQ(Query(longest)[12], 63);
    // Cut to one byte, 256 and 300 would become 0 and 44 and look like legal lengths, so the check
    // must use the full length. The leading "mx." puts the long label second, so checking the
    // first label alone would not do.
    for (size_t length : {64u, 127u, 192u, 256u, 300u})
    {
        const std::string domain = "mx." + std::string(length, 'l') + ".test";
        uint8_t packet[kDnsPacketSize];
        int32_t written = -1;
        EXPECT_FALSE(FitsMxQuery(domain)) << length;
        EXPECT_FALSE(BuildMxQuery(1, packet, written, domain)) << length;
        EXPECT_EQ(written, -1) << length;
    }
}

TEST(MxAnswer, LowestPreferenceWinsAndTheFirstAmongEquals)
{
    const auto result =
        Parse(Answer(3).Mx(20, "mx20.example.com").Mx(10, "first10.example.com").Mx(10, "second10.example.com").bytes);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.id, 0x1234);
    EXPECT_EQ(result.exchanges, std::vector<std::string>{"first10.example.com"});
}

TEST(MxAnswer, AnswerCountMustBeFromOneToAHundred)
{
    // One record is present whatever the count says; the count alone causes the refusal, and the
    // id is still read.
    for (uint16_t count : {0, 101, 0xFFFF})
    {
        const auto result = Parse(Answer(count).Mx(10, "mx.example.com").bytes);
        EXPECT_FALSE(result.complete) << count;
        EXPECT_TRUE(result.exchanges.empty()) << count;
        EXPECT_EQ(result.id, 0x1234) << count;
    }
    DnsWire hundred = Answer(100);
    // Preferences fall from 100 to 1, so the last record, mx99, wins only if all hundred are read.
    for (int i = 0; i < 100; ++i)
        hundred.Mx(static_cast<uint16_t>(100 - i), "mx" + std::to_string(i));
    EXPECT_EQ(Parse(hundred.bytes).exchanges, std::vector<std::string>{"mx99"});
}

TEST(MxAnswer, ShortDatagramsYieldTheIdOnlyFromTwoBytes)
{
    const auto full = Answer(1).Mx(10, "mx.example.com").bytes;
    EXPECT_FALSE(Parse({full.begin(), full.begin() + 1}).id.has_value());
    // From 2 to 11 bytes the id is whole but the 12-byte header is not.
    for (size_t length = 2; length < 12; ++length)
    {
        const auto result = Parse({full.begin(), full.begin() + length});
        EXPECT_EQ(result.id, 0x1234) << length;
        EXPECT_TRUE(result.exchanges.empty()) << length;
    }
}

TEST(MxAnswer, EveryTruncationOfAnAnswerFailsWithoutAnExchange)
{
    const auto full = Answer(1).Mx(10, "mx.example.com").bytes;
    // Starts at 12, where the header is complete, so each cut falls in the question or the record.
    for (size_t length = 12; length < full.size(); ++length)
    {
        const auto result = Parse({full.begin(), full.begin() + length});
        EXPECT_FALSE(result.complete) << length;
        EXPECT_TRUE(result.exchanges.empty()) << length;
    }
}

TEST(MxAnswer, ExchangeNamesMayEndInACompressionPointer)
{
    const auto result = Parse(Answer(1).Mx(5, "").bytes);
    EXPECT_EQ(result.exchanges, std::vector<std::string>{""});  // the root: an empty host

    DnsWire wire = Answer(1);
    // The record is built by hand: its data length 7 is 2 bytes of preference, 3 for the label
    // "mx" and 2 for the pointer back to "example.com".
    wire.Pointer(12).U16(15).U16(1).U16(0).U16(300).U16(7).U16(10).Name("mx", false).Pointer(12);
    EXPECT_EQ(Parse(wire.bytes).exchanges, std::vector<std::string>{"mx.example.com"});
}

TEST(MxAnswer, RecordsOfOtherTypesAreSkippedByTheirLength)
{
    // The alias record counts towards the two answers, so the reader must step over its data to
    // find the MX record.
    const auto result = Parse(Answer(2).Cname("alias.example.net").Mx(10, "mx.example.net").bytes);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.exchanges, std::vector<std::string>{"mx.example.net"});
}

TEST(MxAnswer, ABrokenLaterRecordKeepsTheExchangeChosenBefore)
{
    DnsWire wire = Answer(2).Mx(10, "mx.example.com");
    // Preference 5 would beat the 10 before it, but 0x80 starts neither a label nor a pointer, so
    // the name is unreadable and the earlier choice must stand.
    wire.Pointer(12).U16(15).U16(1).U16(0).U16(300).U16(4).U16(5).Byte(0x80).Byte(0);
    const auto result = Parse(wire.bytes);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.exchanges, std::vector<std::string>{"mx.example.com"});
}

TEST(DnsName, PointerChainsOfFiveAreFollowedAndSixFail)
{
    // The name "a.b" at offset 0, then pointers each to the one before.
    DnsWire wire;
    // The name takes 5 bytes, so the pointers stand at 5, 7, 9, 11, 13 and 15. Starting at the nth
    // one follows n pointers before reaching the name.
    wire.Name("a.b");
    std::vector<size_t> pointerAt;
    uint8_t previous = 0;
    for (int i = 0; i < 6; ++i)
    {
        pointerAt.push_back(wire.bytes.size());
        wire.Pointer(previous);
        previous = static_cast<uint8_t>(pointerAt.back());
    }
    for (int pointers = 1; pointers <= 6; ++pointers)
    {
        size_t pos = pointerAt[pointers - 1];
        std::string name;
        int depth = 1;
        EXPECT_EQ(ReadDnsName(wire.bytes, pos, name, depth), pointers <= 5) << pointers;
        if (pointers <= 5)
        {
            EXPECT_EQ(name, "a.b");
            // Reading resumes just after the first pointer, two bytes on, however long the chain
            // was.
            EXPECT_EQ(pos, pointerAt[pointers - 1] + 2);
        }
    }
}

TEST(DnsName, OddButReadableAndUnreadableBytes)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t start;
        bool ok;
        std::string name;
    };
    // The filler moves the name to offset 130, so the pointer's low byte is above 127 and must be
    // read as unsigned.
    std::vector<uint8_t> farTarget(130, 'x');
    DnsWire distant;
    distant.bytes = farTarget;
    distant.Name("mx.test").Pointer(130);
    // A label of 100 bytes is accepted when reading, although a query with one is refused.
    std::vector<uint8_t> longLabel = {100};
    longLabel.insert(longLabel.end(), 100, 'q');
    longLabel.push_back(0);

    const Case cases[] = {
        {"pointer offset of 128 or more", distant.bytes, distant.bytes.size() - 2, true, "mx.test"},
        {"label length from 64 to 127", longLabel, 0, true, std::string(100, 'q')},
        {"length byte from 128 other than a pointer", {0x80, 'a', 0}, 0, false, ""},
        {"pointer without its offset byte", {1, 'a', 0xC0}, 0, false, ""},
        {"pointer to itself", {0xC0, 0}, 0, false, ""},
        {"label running past the end", {5, 'a', 'b'}, 0, false, ""},
        {"name without its zero byte", {1, 'a'}, 0, false, ""},
        {"pointer past the end", {0xC0, 0x40}, 0, false, ""},
    };
    for (const Case& c : cases)
    {
        size_t pos = c.start;
        std::string name;
        int depth = 1;
        EXPECT_EQ(ReadDnsName(c.bytes, pos, name, depth), c.ok) << c.what;
        // After a failure the name is left unchecked, as it may hold a part already read.
        if (c.ok)
        {
            EXPECT_EQ(name, c.name) << c.what;
        }
    }
}

TEST(DnsWireHelper, ReadsTheDomainOfAProgramQuery)
{
    const auto query = Query("mail.example.org");
    EXPECT_EQ(QuestionDomain(query.data(), query.size()), "mail.example.org");
}
