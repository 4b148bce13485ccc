#include "app/services/AppConfig.h"
#include "app/services/HttpClient.h"
#include "tests/services/StandInService.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{

class HttpClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping returns from SetUp at once, so Reset never posts to an empty address, and gtest
        // then leaves out the test body.
        REQUIRE_STAND_IN();
        StandIn::Reset();
    }
    // g_AppConfig is shared by the whole process, so an authority file set by one test would
    // otherwise still apply in the next.
    void TearDown() override { g_AppConfig.caFile.clear(); }

    // Returns a value, so it can use only EXPECT checks: a failed fetch is recorded but the
    // calling test carries on with whatever was parsed. Empty postData makes the request a GET.
    Json::Value Echo(const std::string& postData)
    {
        int status;
        std::string head, body;
        EXPECT_EQ(StandIn::Fetch("/echo", status, head, body, postData), 0);
        EXPECT_EQ(status, 200);
        Json::Value echo;
        Json::Reader().parse(body, echo);
        return echo;
    }

    // Returns the first header whose name matches exactly, case included. The "<absent>" marker
    // keeps a missing line apart from one sent with an empty value, which reads as "".
    static std::string Header(const Json::Value& echo, const std::string& name)
    {
        for (const Json::Value& pair : echo["headers"])
            if (pair[0].asString() == name)
                return pair[1].asString();
        return "<absent>";
    }
};

}  // namespace

TEST_F(HttpClient, PostSendsTheFormWithItsHeaderLines)
{
    const Json::Value echo = Echo("code=ABCDEF");
    EXPECT_EQ(echo["method"].asString(), "POST");
    EXPECT_EQ(echo["body"].asString(), "code=ABCDEF");
    EXPECT_EQ(Header(echo, "Content-Type"), "application/x-www-form-urlencoded");
    // The line must be there with nothing after the colon; a missing one would read as "<absent>".
    EXPECT_EQ(Header(echo, "Referer"), "");
    EXPECT_EQ(Header(echo, "Accept-Language"), "en-US,en;q=0.5");
    EXPECT_EQ(Header(echo, "Accept-Charset"), "utf-8;q=0.7,*;q=0.3");
    EXPECT_EQ(Header(echo, "Accept-Encoding"), "gzip, deflate");
    EXPECT_NE(Header(echo, "User-Agent").find("Firefox/69.0"), std::string::npos);
}

TEST_F(HttpClient, EmptyPostDataSendsAGetWithoutContentType)
{
    const Json::Value echo = Echo("");
    EXPECT_EQ(echo["method"].asString(), "GET");
    EXPECT_EQ(echo["body"].asString(), "");
    // Fetch passes the form content type whatever the method, so its absence here shows that the
    // client leaves it out when there is no post data.
    EXPECT_EQ(Header(echo, "Content-Type"), "<absent>");
    EXPECT_EQ(Header(echo, "Referer"), "");
}

TEST_F(HttpClient, CookiesGoOutOnlyWithACookieFileAndAreSavedToIt)
{
    const std::filesystem::path jar = std::filesystem::temp_directory_path() / "services-cookies.txt";
    // A file left by an earlier run would let the exists check below pass without the client
    // having written anything.
    std::filesystem::remove(jar);
    const std::string url = "http://" + StandIn::Address() + "/echo";
    // Two cookies as tab-separated Netscape lines, with name and value as the last two fields. The
    // blank line between them must not stop the second from being read.
    const std::string cookies =
        "127.0.0.1\tFALSE\t/\tFALSE\t0\tflavour\toat\n\n127.0.0.1\tFALSE\t/\tFALSE\t0\tsize\tbig";
    int status;
    std::string head, body;
    // The cookies are passed but the cookie file argument is empty, so none may go out. The next
    // call differs only in naming the file, and then both cookies are sent in one line.
    ASSERT_EQ(HttpRequest(status, head, body, url, "", "", "", cookies, ""), 0);
    EXPECT_EQ(body.find("Cookie"), std::string::npos);
    ASSERT_EQ(HttpRequest(status, head, body, url, "", "", jar.string(), cookies, ""), 0);
    EXPECT_NE(body.find("flavour=oat; size=big"), std::string::npos) << body;
    EXPECT_TRUE(std::filesystem::exists(jar));
    std::filesystem::remove(jar);
}

TEST_F(HttpClient, RedirectsLeaveOnlyTheFinalHeaderBlock)
{
    int status;
    std::string head, body;
    ASSERT_EQ(StandIn::Fetch("/redirect/2", status, head, body), 0);
    EXPECT_EQ(status, 200);
    // With a start position of 0, rfind can match only at the very front, so this fails if the
    // block of a redirect answer still comes first.
    EXPECT_EQ(head.rfind("HTTP/1.1 200", 0), 0u) << head;
    EXPECT_EQ(head.find("X-Hop"), std::string::npos);
    EXPECT_NE(head.substr(head.size() - 2), "\r\n");
    EXPECT_NE(body.find("\"method\""), std::string::npos);
}

TEST_F(HttpClient, EmptyBodiesAndErrorStatuses)
{
    int status;
    std::string head, body;
    ASSERT_EQ(StandIn::Fetch("/empty", status, head, body), 0);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.empty());
    // An HTTP error is not a transport failure: the result stays 0, the status carries the 404 and
    // the error page is still delivered as the body.
    ASSERT_EQ(StandIn::Fetch("/no-such-page", status, head, body), 0);
    EXPECT_EQ(status, 404);
    EXPECT_EQ(body, "404 Not Found");
}

TEST_F(HttpClient, CompressedBodiesArriveDecoded)
{
    for (const char* encoding : {"gzip", "deflate"})
    {
        int status;
        std::string head, body;
        ASSERT_EQ(StandIn::Fetch(std::string("/gzip?encoding=") + encoding, status, head, body), 0) << encoding;
        // The header line still names the encoding although the body has been decoded, so callers
        // must not decode it a second time.
        EXPECT_NE(head.find(std::string("Content-Encoding: ") + encoding), std::string::npos) << head;
        EXPECT_EQ(body, "compressed text") << encoding;
    }
}

TEST_F(HttpClient, BodiesPastTheCapAreRefused)
{
    constexpr size_t kMiB = 1024 * 1024;
    struct Case
    {
        const char* path;
        int result;
    };
    const Case cases[] = {
        {"/large?mb=1", 0},
        {"/large?mb=9", 23},                 // write error: the client stopped collecting
        {"/large?mb=64&encoding=gzip", 23},  // small on the wire, huge once decoded
    };
    for (const Case& c : cases)
    {
        int status;
        std::string head, body;
        EXPECT_EQ(StandIn::Fetch(c.path, status, head, body), c.result) << c.path;
        // Holds for refused answers too: whatever was collected before the transfer broke off may
        // not exceed 8 MiB, counted after decoding.
        EXPECT_LE(body.size(), 8 * kMiB) << c.path;
        if (c.result == 0)
        {
            EXPECT_EQ(body.size(), kMiB) << c.path;
        }
    }
}

TEST_F(HttpClient, ConnectionFailuresReturnLibcurlsCodeAndNoStatus)
{
    // Both start with values that the client must replace even though no answer arrives: status
    // becomes -1 and the old body is emptied.
    int status = 0;
    std::string head, body = "stale";
    // Port 1 on loopback: nothing listens there.
    EXPECT_EQ(HttpRequest(status, head, body, "http://127.0.0.1:1/", "", "", "", "", ""), 7);  // couldn't connect
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(body.empty());
    // A name that cannot resolve: the machine's resolver either says so (6) or, where its
    // nameserver is unreachable and silent, the request times out (28). Either way no status.
    body = "stale";
    // The .invalid domain is reserved and never resolves. The "x" is post data, so a failing POST
    // is covered as well as the failing GET above.
    const int unresolved = HttpRequest(status, head, body, "https://www.dapplin.invalid/", "", "x", "", "", "");
    EXPECT_TRUE(unresolved == 6 || unresolved == 28) << unresolved;
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(body.empty());
}

TEST_F(HttpClient, ConcurrentRequestsAreServedOneAfterTheOther)
{
    // Each thread writes only its own element, and both are read after the joins, so the array
    // needs no lock. The index is captured by value because the loop changes i while the threads
    // start.
    std::string answers[2];
    std::thread threads[2];
    for (int i = 0; i < 2; ++i)
        threads[i] = std::thread(
            [&, i]
            {
                int status;
                std::string head;
                StandIn::Fetch("/slow?s=0.4", status, head, answers[i]);
            });
    for (auto& thread : threads)
        thread.join();
    Json::Value first, second;
    ASSERT_TRUE(Json::Reader().parse(answers[0], first));
    ASSERT_TRUE(Json::Reader().parse(answers[1], second));
    // Either thread may get through first, so the answers are ordered by the server's start times
    // and not by index.
    const bool firstEarlier = first["start"].asDouble() < second["start"].asDouble();
    const Json::Value& earlier = firstEarlier ? first : second;
    const Json::Value& later = firstEarlier ? second : first;
    // With a delay of 0.4 s, overlapping requests might start at 0.00 and 0.01 and the first end
    // at 0.40, which fails here. Served in turn, the second starts at 0.40 or later.
    EXPECT_GE(later["start"].asDouble(), earlier["end"].asDouble());
}

TEST_F(HttpClient, HttpsVerifiesTheChainAndTheHostName)
{
    // Keeps the colon, so "localhost:8443" gives ":8443", ready to append to another host name.
    const std::string port = StandIn::TlsAddress().substr(StandIn::TlsAddress().find(':'));
    int status;
    std::string head, body;
    // Must be set in the test body, because Reset in SetUp clears it.
    g_AppConfig.caFile = StandIn::AuthorityFile();
    ASSERT_EQ(HttpRequest(status, head, body, "https://" + StandIn::TlsAddress() + "/echo", "", "", "", "", ""), 0);
    EXPECT_EQ(status, 200);
    EXPECT_NE(body.find("\"GET\""), std::string::npos);

    // The certificate names localhost, not the address.
    EXPECT_NE(HttpRequest(status, head, body, "https://127.0.0.1" + port + "/echo", "", "", "", "", ""), 0);
    EXPECT_EQ(status, -1);

    // The address is the one that succeeded above and only the authority differs, so the failure
    // comes from the chain and not from the host name.
    g_AppConfig.caFile = StandIn::OtherAuthorityFile();
    EXPECT_EQ(HttpRequest(status, head, body, "https://" + StandIn::TlsAddress() + "/echo", "", "", "", "", ""),
              60);  // peer certificate cannot be authenticated
    EXPECT_EQ(status, -1);
}
