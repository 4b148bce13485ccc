// The SMTP connection against a real stand-in server: whole replies however they are split,
// time-outs, closes and stop requests.
#include "app/engine/TcpClient.h"
#include "tests/engine/peers/SmtpPeer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

struct Dialogue
{
    std::string greeting;
    std::string helo;
    // Tells whether a whole reply was read, not whether the server accepted HELO.
    bool heloOk = false;
};

// The peer lives only as long as the call, which frees the address for the next one.
Dialogue Talk(const SmtpScript& script, std::chrono::milliseconds ioTimeout = 10s)
{
    CSmtpPeer peer("127.0.0.30", script);
    EXPECT_TRUE(peer.Listening());
    CTcpClient client;
    client.SetTimeouts(2s, ioTimeout);
    Dialogue d;
    EXPECT_TRUE(client.Connect("127.0.0.30"));
    // The result is ignored on purpose of the failing cases: with a silent server the greeting
    // stays empty and the dialogue still goes on to HELO.
    client.Receive(d.greeting);
    client.Send("HELO mx\r\n");
    d.heloOk = client.Receive(d.helo);
    client.Close();
    return d;
}

}  // namespace

TEST(TcpClient, AMultiLineReplySplitAcrossPacketsIsReadToItsLastLine)
{
    SmtpScript script;
    // The second line is cut in the middle, and only the third has a space after its code.
    // Stopping at either packet end would leave the rest to be taken for the HELO reply.
    script.greeting = {"220-mx.test first line\r\n220-second", " line\r\n", "220 last line\r\n"};
    const Dialogue d = Talk(script);
    EXPECT_EQ(d.greeting, "220-mx.test first line\r\n220-second line\r\n220 last line\r\n");
    EXPECT_EQ(d.helo, "250 mx.test\r\n");  // not shifted by one
}

TEST(TcpClient, RepliesAreKeptToTheirFirst1024BytesAndTheRestIsDropped)
{
    SmtpScript script;
    script.greeting = {"220 " + std::string(1018, 'g') + "\r\n"};
    const std::string longLine = "220-" + std::string(996, 'x') + "\r\n";
    // Two lines of 4 + 996 + 2 = 1002 bytes and a last one of 10 make 2014 bytes. The first 1024
    // are kept and 990 dropped, yet the client must read on to "250 done" to find the end.
    script.heloReply = {longLine, longLine, "250 done\r\n"};
    const Dialogue d = Talk(script);
    EXPECT_EQ(d.greeting.size(), 1024u);
    EXPECT_EQ(d.helo.size(), 1024u);
    EXPECT_EQ(d.helo.substr(0, 4), "220-");

    CSmtpPeer peer("127.0.0.30", script);
    CTcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.30"));
    std::string reply;
    client.Receive(reply);
    client.Send("HELO mx\r\n");
    client.Receive(reply);
    client.Send("MAIL FROM:<>\r\n");
    // Only if the dropped part was really read off the connection does this call return the reply
    // to MAIL FROM instead of leftovers from HELO.
    ASSERT_TRUE(client.Receive(reply));
    EXPECT_EQ(reply, "250 2.1.0 Ok\r\n");
}

TEST(TcpClient, TextStopsAtTheFirstNulAndOtherBytesPassUnchanged)
{
    SmtpScript script;
    // The explicit length of 19 takes in the 18 bytes of text and the literal's closing NUL, which
    // must not show up in the result.
    script.greeting = {std::string("220 caf\xC3\xA9 \xFF\xFE bad\r\n", 19)};
    // Without the length the string would end at the NUL before it was sent. Of the 15 bytes, the
    // client keeps the 6 before it and loses the line end too.
    script.heloReply = {std::string("250 ok\0hidden\r\n", 15)};
    const Dialogue d = Talk(script);
    EXPECT_EQ(d.greeting, "220 caf\xC3\xA9 \xFF\xFE bad\r\n");
    EXPECT_EQ(d.helo, "250 ok");
}

TEST(TcpClient, AServerThatClosesOrStaysSilentFailsTheRead)
{
    SmtpScript closing;
    closing.closeAfterGreeting = true;
    Dialogue d = Talk(closing);
    EXPECT_EQ(d.greeting, "220 mx.test ESMTP ready\r\n");
    EXPECT_FALSE(d.heloOk);

    SmtpScript silent;
    silent.silent = true;
    const auto start = std::chrono::steady_clock::now();
    // Talk reads twice, so two time-outs of 400 ms pass, about 0.8 s, well under the 3 s bound.
    d = Talk(silent, 400ms);
    EXPECT_TRUE(d.greeting.empty());
    EXPECT_FALSE(d.heloOk);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

// One deadline per reply, from its command (here the connection), however slowly its bytes
// come; and a reply may not go on without end. Either ends the read as a failure. The stop
// request only bounds this test's own wait.
TEST(TcpClient, ATricklingOrEndlessReplyFailsWithinItsDeadline)
{
    SmtpScript trickling;
    trickling.trickleMs = 150;  // well inside the time-out, byte after byte
    SmtpScript endless;
    endless.endlessContinuation = true;
    // Each bound singles out one rule. The trickled 25-byte greeting would need 3.75 s, so
    // finishing within 1.5 s proves the 600 ms deadline covers the whole reply. With a 30 s
    // deadline, finishing within 10 s can only come from the limit on lines.
    const struct
    {
        const char* name;
        SmtpScript script;
        std::chrono::milliseconds ioTimeout;
        std::chrono::milliseconds bound;
    } cases[] = {
        {"trickling", trickling, 600ms, 1500ms},
        {"endless", endless, 30s, 10s},  // long before the deadline: too many lines
    };
    for (const auto& c : cases)
    {
        CSmtpPeer peer("127.0.0.30", c.script);
        CTcpClient client;
        client.SetTimeouts(2s, c.ioTimeout);
        const auto start = std::chrono::steady_clock::now();
        client.SetAbortCheck([start] { return std::chrono::steady_clock::now() - start > 20s; });
        ASSERT_TRUE(client.Connect("127.0.0.30")) << c.name;
        std::string reply;
        EXPECT_FALSE(client.Receive(reply)) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.bound) << c.name;
    }
}

TEST(TcpClient, AStopRequestEndsAWaitingRead)
{
    SmtpScript silent;
    silent.silent = true;
    CSmtpPeer peer("127.0.0.30", silent);
    CTcpClient client;
    // Atomic because the stopper thread sets it while Receive polls it from this one.
    std::atomic<bool> stop{false};
    client.SetAbortCheck([&] { return stop.load(); });
    ASSERT_TRUE(client.Connect("127.0.0.30"));
    std::thread stopper(
        [&]
        {
            std::this_thread::sleep_for(200ms);
            stop = true;
        });
    const auto start = std::chrono::steady_clock::now();
    std::string reply;
    // The checks up to join must be EXPECT: an ASSERT would return early and destroy a thread that
    // is still joinable, which ends the whole process.
    EXPECT_FALSE(client.Receive(reply));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    stopper.join();
}

TEST(TcpClient, NamesThatAreNotHostsAreNeverConnected)
{
    CTcpClient client;
    // Empty names and names with spaces or control characters must fail; a line break let through
    // could otherwise carry a second command.
    for (const char* host : {"", "mx\r\nRSET", "a b", "\x7F"})
        EXPECT_FALSE(client.Connect(host)) << host;
    EXPECT_FALSE(client.Connect("127.0.0.31"));  // nobody listens there
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.Send("QUIT\r\n"));
    // Closing must also work on a client that never had a connection.
    client.Close();
}
