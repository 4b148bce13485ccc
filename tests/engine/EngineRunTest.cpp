// Whole runs against the stand-in peers: every way a DNS server or a mail exchanger can answer
// or misbehave ends each address with its status and message, and the counters add up.
#include "tests/engine/EngineFixture.h"

#include <fmt/format.h>

#include <thread>

using namespace std::chrono_literals;

namespace
{

// Drives the engine against SMTP peers on loopback addresses and a scripted DNS server, then
// compares the reported outcomes with tables. The domain selects the DNS script, the script names
// the exchange, and that address selects the peer, so a result can be traced from the address
// alone. Expected rows supply both the list to run and the results to look up, so an address may
// stand only once in a table. Scripts and peers have to be in place before Run starts. The
// transcript test also makes the peers wait for the harness, so that short-lived progress lines
// can be seen.
struct Expected
{
    std::string address;
    int status;
    // For a valid address this is the address of the exchange that was asked; otherwise it is the
    // server's reply, byte for byte with its line ends, or one of the engine's own messages.
    std::string message;
};

SmtpScript WithGreeting(SmtpReply greeting)
{
    SmtpScript script;
    script.greeting = std::move(greeting);
    return script;
}

const std::string kUnknownUser =
    "550 5.1.1 <nobody@ok.test>: Recipient address rejected: User unknown in virtual mailbox table\r\n";
// 4 + 1018 + 2 = 1024 bytes, exactly the length to which the client keeps a reply, so the message
// must come back whole, line end included.
const std::string kLongReply = "550 " + std::string(1018, 'n') + "\r\n";
// These bytes are not valid UTF-8; the case expects them unchanged in the message, so any
// conversion on the way would show up as a mismatch.
const std::string kBadUtf8 = "550 \xFF\xFE no such \xC3 user\r\n";

SmtpScript MainExchange()
{
    SmtpScript script;
    // The text of a refusal matters as well as its code: the 550 about a listed IP address is
    // expected to leave the recipient valid, while the 550 saying "No such user here" makes it
    // invalid. "2501" checks that a fourth digit after 250 does not turn acceptance into refusal.
    script.recipientReplies = {
        {"nobody@ok.test", {kUnknownUser}},
        {"spamtrap@ok.test", {"550 5.7.1 Your IP address is listed\r\n"}},
        {"plain@ok.test", {"550 No such user here\r\n"}},
        {"capital@ok.test", {"550 Blocked by policy\r\n"}},
        {"fourdigit@ok.test", {"2501 odd but accepted\r\n"}},
        {"long@ok.test", {kLongReply}},
        {"utf@ok.test", {kBadUtf8}},
        {"multi@ok.test", {"550-5.1.1 first line\r\n", "550 5.1.1 mailbox unavailable\r\n"}},
    };
    return script;
}

}  // namespace

class EngineRun : public EngineFixture
{
};

TEST_F(EngineRun, EveryScenarioEndsWithItsStatusAndMessage)
{
    CSmtpPeer main("127.0.0.10", MainExchange());
    CSmtpPeer spamGreeting("127.0.0.11", WithGreeting({"554 mx.test your address is blocked\r\n"}));
    CSmtpPeer busyGreeting("127.0.0.12", WithGreeting({"421 mx.test Service not available\r\n"}));
    // The peer greets and then hangs up. The table expects the same receive time-out message as
    // for the silent peer below, so the two cases cannot be told apart by message.
    SmtpScript closing;
    closing.closeAfterGreeting = true;
    CSmtpPeer closes("127.0.0.13", closing);
    SmtpScript silentScript;
    silentScript.silent = true;
    CSmtpPeer silent("127.0.0.14", silentScript);
    // The greeting is cut right after the "220-" of its second line, and the HELO reply between
    // two whole lines. The reader must wait for a line with a space after the code, not for the
    // end of a packet.
    SmtpScript split = WithGreeting({"220-mx.test welcome\r\n220-", "more\r\n", "220 ready\r\n"});
    split.heloReply = {"250-mx.test\r\n250-PIPELINING\r\n", "250 8BITMIME\r\n"};
    CSmtpPeer splitReplies("127.0.0.15", split);
    SmtpScript heloRefused;
    heloRefused.heloReply = {"502 5.5.1 HELO not accepted\r\n"};
    CSmtpPeer noHelo("127.0.0.16", heloRefused);
    SmtpScript senderRefused;
    senderRefused.mailReply = {"553 5.7.1 Sender refused\r\n"};
    CSmtpPeer noSender("127.0.0.17", senderRefused);

    dns.SetDefaultScript(Mx("127.0.0.10"));
    DnsScript prefs;
    prefs.mx = {{20, "127.0.0.40"}, {10, "127.0.0.10"}, {10, "127.0.0.12"}};
    dns.SetScript("prefs.test", prefs);
    DnsScript cname = Mx("127.0.0.10");
    cname.cnameFirst = true;
    dns.SetScript("cname.test", cname);
    DnsScript count0 = Mx("127.0.0.10");
    // The same exchange is scripted as in the good answers, so only the record count can cause the
    // expected "no exchange" result. The script below does the same with a count of 101.
    count0.answerCount = 0;
    dns.SetScript("count0.test", count0);
    DnsScript count101 = Mx("127.0.0.10");
    count101.answerCount = 101;
    dns.SetScript("count101.test", count101);
    dns.SetScript("nullmx.test", Mx(""));
    dns.SetScript("ctrlmx.test", Mx("mx\x01.evil"));
    DnsScript truncated = Mx("127.0.0.10");
    // A 12-byte header and a 16-byte question for trunc.test take 28 bytes, leaving 17. The fixed
    // fields of an MX record need at least 14 of those, so the exchange name is cut off part way.
    truncated.truncateTo = 45;
    dns.SetScript("trunc.test", truncated);
    DnsScript malformed;
    malformed.raw = std::vector<uint8_t>{0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0, 0x85, 'x', 0};
    dns.SetScript("malformed.test", malformed);
    DnsScript silentDns;
    silentDns.silent = true;
    dns.SetScript("silent.test", silentDns);
    DnsScript forged = Mx("127.0.0.10");
    forged.forgedFirst = true;
    dns.SetScript("forged.test", forged);
    DnsScript second = Mx("127.0.0.10");
    // One query goes unanswered, so the expected valid result depends on the engine asking again.
    second.ignoreFirst = 1;
    dns.SetScript("second.test", second);
    for (const auto& [domain, exchange] : std::map<std::string, std::string>{{"spam.test", "127.0.0.11"},
                                                                             {"busy.test", "127.0.0.12"},
                                                                             {"closes.test", "127.0.0.13"},
                                                                             {"silentmx.test", "127.0.0.14"},
                                                                             {"split.test", "127.0.0.15"},
                                                                             {"nohelo.test", "127.0.0.16"},
                                                                             {"nosender.test", "127.0.0.17"},
                                                                             {"down.test", "127.0.0.40"}})
        dns.SetScript(domain, Mx(exchange));
    StartEngine();
    ASSERT_EQ(engine.Port25(), Port25Probe::Open);

    const std::string longDomain = "x@" + std::string(1007, 'd');
    const std::vector<Expected> cases = {
        {"user@ok.test", kStatusValid, "127.0.0.10"},
        {"noat.test", kStatusInvalidAddress, kMsgBadFormat},
        {"@lead.test", kStatusInvalidAddress, kMsgBadFormat},
        {"trail@", kStatusInvalidAddress, kMsgBadFormat},
        {"ctl\r\nRSET@ok.test", kStatusInvalidAddress, kMsgBadFormat},
        {"tab\t@ok.test", kStatusInvalidAddress, kMsgBadFormat},
        {longDomain, kStatusInvalidAddress, kMsgBadFormat},
        {"u@" + std::string(64, 'l') + ".test", kStatusInvalidAddress, kMsgBadFormat},
        {"u@" + std::string(63, 'l') + ".test", kStatusValid, "127.0.0.10"},
        {"a@b@ok.test", kStatusValid, "127.0.0.10"},
        {"nobody@ok.test", kStatusInvalidAddress, kUnknownUser},
        {"spamtrap@ok.test", kStatusValid, "127.0.0.10"},
        {"plain@ok.test", kStatusInvalidAddress, "550 No such user here\r\n"},
        {"capital@ok.test", kStatusInvalidAddress, "550 Blocked by policy\r\n"},
        {"fourdigit@ok.test", kStatusValid, "127.0.0.10"},
        {"long@ok.test", kStatusInvalidAddress, kLongReply},
        {"utf@ok.test", kStatusInvalidAddress, kBadUtf8},
        {"multi@ok.test", kStatusInvalidAddress, "550-5.1.1 first line\r\n550 5.1.1 mailbox unavailable\r\n"},
        {"u@prefs.test", kStatusValid, "127.0.0.10"},
        {"u@cname.test", kStatusValid, "127.0.0.10"},
        {"u@count0.test", kStatusInvalidDomain, kMsgNoExchange},
        {"u@count101.test", kStatusInvalidDomain, kMsgNoExchange},
        {"u@nullmx.test", kStatusInvalidDomain, kMsgNoExchange},
        {"u@ctrlmx.test", kStatusInvalidDomain, kMsgNoExchange},
        {"u@trunc.test", kStatusInvalidDomain, kMsgNoExchange},
        {"u@malformed.test", kStatusInvalidDomain, kMsgNoExchange},
        {"u@silent.test", kStatusInvalidDomain, kMsgDnsFailed},
        {"u@forged.test", kStatusValid, "127.0.0.10"},
        {"u@second.test", kStatusValid, "127.0.0.10"},
        {"u@spam.test", kStatusValid, "127.0.0.11"},
        {"u@busy.test", kStatusInvalidAddress, "421 mx.test Service not available\r\n"},
        {"u@closes.test", kStatusInvalidAddress, kMsgRecvTimeout},
        {"u@silentmx.test", kStatusInvalidAddress, kMsgRecvTimeout},
        {"u@split.test", kStatusValid, "127.0.0.15"},
        {"u@nohelo.test", kStatusInvalidDomain, "502 5.5.1 HELO not accepted\r\n"},
        {"u@nosender.test", kStatusInvalidDomain, "553 5.7.1 Sender refused\r\n"},
        {"u@down.test", kStatusInvalidDomain, "Connect to smtp server fail <127.0.0.40>"},
    };
    CRunHarness run(engine, kDns, kDns);
    std::vector<std::string> addresses;
    for (const Expected& c : cases)
        addresses.push_back(c.address);
    run.Add(addresses);
    // A run that does not finish stops the test here, since the outcomes and counters below only
    // mean something once all addresses have ended.
    ASSERT_TRUE(run.Run(60s));
    run.Drain(300ms);

    for (const Expected& c : cases)
    {
        const AddressOutcome outcome = run.Outcome(c.address);
        EXPECT_EQ(outcome.status, c.status) << c.address;
        EXPECT_EQ(outcome.message, c.message) << c.address;
    }
    const UsageCounters counters = run.Pool().Counters();
    EXPECT_EQ(counters.total, static_cast<int>(cases.size()));
    // Both invalid statuses have to land in the invalid counter: the table has 11 valid rows and
    // 26 invalid ones, 37 together.
    EXPECT_EQ(counters.valid + counters.invalid, counters.total);
    EXPECT_EQ(run.Pool().Done(), counters.total);
    EXPECT_EQ(run.FinishMessages(), 1);
    // The single address at silent.test accounts for all of these queries, so this pins the number
    // of attempts made before the lookup is given up.
    EXPECT_EQ(dns.Queries("silent.test"), 10);

    // Nothing from a list reached the exchanges but the four commands, one per line.
    for (const std::string& line : main.Lines())
        EXPECT_TRUE(line.rfind("HELO ", 0) == 0 || line == "MAIL FROM:<>" || line.rfind("RCPT TO:<", 0) == 0 ||
                    line == "QUIT")
            << line;
    // The exact list shows that the split replies caused no command to be repeated, skipped or
    // sent early.
    EXPECT_EQ(splitReplies.Lines(),
              (std::vector<std::string>{"HELO 127.0.0.15", "MAIL FROM:<>", "RCPT TO:<u@split.test>", "QUIT"}));
}

// With a pause before every DNS and SMTP reply, each line that waits on the network stays
// pending long enough for the grid timer to show it.
TEST_F(EngineRun, TheTranscriptFollowsTheDialogue)
{
    StartEngine();
    // Declared before the mx peer below, whose script calls back into it: locals are destroyed in
    // reverse order, so the peer goes first and cannot call into a run that is gone.
    CRunHarness run(engine, kDns, kDns);
    // Each peer answers once the harness has taken the line posted for the step in progress, which
    // the next line would replace: every line is seen however slowly the machine runs.
    const auto lineTaken = [&run]
    {
        // The limit keeps a peer from waiting forever when nobody takes the update; the dialogue
        // then goes on and the comparison at the end reports the missing line.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (run.Updates().Size() != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
    };
    SmtpScript gated;
    gated.beforeReply = lineTaken;
    CSmtpPeer mx("127.0.0.10", gated);
    DnsScript answer = Mx("127.0.0.10");
    answer.beforeAnswer = lineTaken;
    dns.SetDefaultScript(answer);
    run.Add({"who@talk.test"});
    ASSERT_TRUE(run.Run(10s));
    run.Drain(100ms);
    std::vector<std::string> shown;
    // A reply's line is replaced at once by the next command's: a tick may or may not catch it, so
    // only the lines that wait on a peer are compared.
    for (const std::string& line : run.Outcome("who@talk.test").transcript)
        if (!line.empty() && line.rfind("<< ", 0) != 0 && (shown.empty() || shown.back() != line))
            shown.push_back(line.rfind("Get mx, seq=", 0) == 0 ? "Get mx, seq=*" + line.substr(line.find(' ', 12))
                                                               : line);
    // The first line waits on nothing: the next one may replace it before a tick shows it.
    if (!shown.empty() && shown.front() == "Begin lookup for: <who@talk.test>")
        shown.erase(shown.begin());
    // The transcript is display text, not a copy of the wire: it shows the address after MAIL
    // FROM, while the peers in the first test receive "MAIL FROM:<>".
    const std::vector<std::string> expected = {"Get mx, seq=* dns=127.0.0.1 url=talk.test",
                                               "Check address <who@talk.test> Connect to <127.0.0.10>",
                                               ">> HELO",
                                               ">> MAIL FROM:<who@talk.test>",
                                               ">> TO:<who@talk.test>",
                                               "127.0.0.10"};
    EXPECT_EQ(shown, expected);
}

// Exchanges that trickle their replies a byte at a time, or greet with continuation lines
// without end, among good ones: every address still ends, each within the reply time-out.
TEST_F(EngineRun, TricklingAndEndlessExchangesEndWithinTheReplyTimeout)
{
    SmtpScript trickling;
    // At this pace a 25-byte greeting takes 7.5 s, so a time-out restarted by each byte would
    // never fire.
    trickling.trickleMs = 300;  // each byte well inside the 1.5 s time-out
    SmtpScript endless;
    endless.endlessContinuation = true;
    CSmtpPeer good("127.0.0.10", {});
    CSmtpPeer trickle("127.0.0.20", trickling);
    CSmtpPeer chatty("127.0.0.21", endless);
    dns.SetScript("trickle.test", Mx("127.0.0.20"));
    dns.SetScript("endless.test", Mx("127.0.0.21"));
    dns.SetDefaultScript(Mx("127.0.0.10"));
    StartEngine();
    std::vector<Expected> cases;
    // Good and slow addresses alternate, 40 in all with 20 slow, so the good ones have to get
    // through while slow ones hold workers. The index keeps the addresses distinct for the lookup
    // by address.
    for (int i = 0; i < 10; ++i)
    {
        cases.push_back({fmt::format("g{}@ok.test", i), kStatusValid, "127.0.0.10"});
        cases.push_back({fmt::format("t{}@trickle.test", i), kStatusInvalidAddress, kMsgRecvTimeout});
        cases.push_back({fmt::format("h{}@ok.test", i), kStatusValid, "127.0.0.10"});
        cases.push_back({fmt::format("e{}@endless.test", i), kStatusInvalidAddress, kMsgRecvTimeout});
    }
    CRunHarness run(engine, kDns, kDns);
    std::vector<std::string> addresses;
    for (const Expected& c : cases)
        addresses.push_back(c.address);
    run.Add(addresses);
    // Twenty slow addresses over twenty workers: one reply time-out each, with room to spare.
    ASSERT_TRUE(run.Run(6s));
    run.Drain(100ms);
    for (const Expected& c : cases)
    {
        const AddressOutcome outcome = run.Outcome(c.address);
        EXPECT_EQ(outcome.status, c.status) << c.address;
        EXPECT_EQ(outcome.message, c.message) << c.address;
    }
    // Ten addresses and ten connections: an exchange that timed out is not tried again for the
    // same address.
    EXPECT_EQ(trickle.Connections(), 10);
    EXPECT_EQ(chatty.Connections(), 10);
}
