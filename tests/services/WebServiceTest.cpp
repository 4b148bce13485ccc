#include "app/services/AppConfig.h"
#include "app/services/AppGlobals.h"
#include "app/services/DesCipher.h"
#include "app/services/HttpClient.h"
#include "app/services/ErrorLogUpload.h"
#include "app/services/Md5.h"
#include "app/services/ServerParams.h"
#include "app/services/SmallServices.h"
#include "app/services/UpdateCheck.h"
#include "app/services/UsageReport.h"
#include "app/services/UserMessages.h"
#include "app/services/Utilities.h"
#include "app/services/WebService.h"
#include "tests/services/StandInService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace
{

// Rebuilds the client's token as the MD5 of the local time to the second. Readings taken on either
// side of a second's tick differ, so callers must allow for that.
std::string LocalTimeToken()
{
    const time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    return Md5Hex(text);
}

// The default key is read at each call, so a changed configuration takes effect. Passing another
// key gives an answer the client cannot decipher.
std::string Answer(const std::string& json, const std::string& key = g_AppConfig.payloadKey)
{
    return EncipherToHex(key, json);
}

// The token is enciphered by itself first; Answer then enciphers the whole JSON around it a second
// time.
std::string TimeFor(const std::string& token)
{
    return EncipherToHex(g_AppConfig.timeKey, token);
}

// A request holds the HTTP lock from its first to its last step.
bool RequestInProgress()
{
    // A successful try_lock means that no request was running, and the lock is given back at once.
    // The result is only a snapshot, since a request may start or end right afterwards.
    if (!g_HttpLock.try_lock())
        return true;
    g_HttpLock.unlock();
    return false;
}

// Tests the condition before the first wait and then about every 20 ms for five seconds. The
// steady clock keeps changes of the system time from stretching or cutting the wait.
bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

TEST(WebServiceProtocol, EnvelopeCarriesTheTimeTokenAndWritesMembersByName)
{
    Json::Value document;
    std::string token;
    const std::string before = LocalTimeToken();
    BuildApiEnvelope(document, token);
    // The envelope takes its time somewhere between the two readings, so its token must equal one
    // of them even if the second changes during the call.
    const std::string after = LocalTimeToken();
    EXPECT_TRUE(token == before || token == after);
    const std::string text = WriteCompactJson(document);
    // JsonCpp keeps members sorted by name, which fixes their order here whatever the order in
    // which they were set.
    EXPECT_EQ(text, "{\"appid\":102,\"os\":\"" + g_AppConfig.osText + "\",\"time\":\"" + token +
                        "\",\"version\":\"6.0.1.1\"}\n");
}

TEST(WebServiceProtocol, AnswerCheckCases)
{
    const std::string token = LocalTimeToken();
    const std::string good = "{\"status\":\"1\",\"time\":\"" + TimeFor(token) + "\"}";
    // Status and time are good here, so the 5000 nested arrays alone must cause the refusal.
    // JsonCpp throws when its nesting limit is passed, and the check has to turn that into a plain
    // false.
    const std::string deep = "{\"status\":\"1\",\"time\":\"" + TimeFor(token) + "\",\"x\":" + std::string(5000, '[') +
                             std::string(5000, ']') + "}";
    struct Case
    {
        const char* what;
        int result;
        std::string body;
        NotFoundRule rule;
        bool passes;
    };
    // The failed transfer comes with a good body, so a nonzero result must be enough to refuse an
    // answer. The last case passes although status occurs only as the value of note: a passed
    // check does not prove that the member exists, and callers still have to read it with care.
    const Case cases[] = {
        {"a good answer", 0, Answer(good), NotFoundRule::Prefix, true},
        {"a failed transfer", 28, Answer(good), NotFoundRule::Prefix, false},
        {"an empty body", 0, "", NotFoundRule::Prefix, false},
        {"a 404 page, prefix rule", 0, "404 Not Found", NotFoundRule::Prefix, false},
        {"a 404 page, whole-body rule", 0, "404 Not Found", NotFoundRule::WholeBody, false},
        {"a bare 404, whole-body rule", 0, "404", NotFoundRule::WholeBody, false},
        {"another key", 0, Answer(good, "Zz9#Zz9#"), NotFoundRule::Prefix, false},
        {"no main member", 0, Answer("{\"time\":\"" + TimeFor(token) + "\"}"), NotFoundRule::Prefix, false},
        {"an earlier token", 0, Answer("{\"status\":\"1\",\"time\":\"" + TimeFor(Md5Hex("earlier")) + "\"}"),
         NotFoundRule::Prefix, false},
        {"a number for time", 0, Answer("{\"status\":\"1\",\"time\":7,\"x\":\"\\\"time\\\"\"}"), NotFoundRule::Prefix,
         false},
        {"an array at the top", 0, Answer("[\"status\",\"time\"]"), NotFoundRule::Prefix, false},
        {"nesting past the reader's limit", 0, Answer(deep), NotFoundRule::Prefix, false},
        {"the name only inside a value", 0, Answer("{\"note\":\"status\",\"time\":\"" + TimeFor(token) + "\"}"),
         NotFoundRule::Prefix, true},
    };
    for (const Case& c : cases)
    {
        Json::Value answer;
        std::string text;
        EXPECT_EQ(CheckApiAnswer(c.result, c.body, "status", c.rule, token, answer, text), c.passes) << c.what;
    }
}

TEST(WebServiceProtocol, MembersReadAsTextOnlyWhenTheyAreText)
{
    Json::Value document;
    document["s"] = "text";
    document["t"] = true;
    document["n"] = 5;
    document["a"] = Json::Value(Json::arrayValue);
    document["z"] = Json::Value();
    const std::pair<const char*, const char*> readable[] = {{"s", "text"}, {"t", "true"}, {"z", ""}, {"missing", ""}};
    for (const auto& [name, expected] : readable)
    {
        // The old text must be overwritten even for a null or missing member. Both read as empty
        // text and count as success, whereas a number or an array is refused.
        std::string text = "stale";
        EXPECT_TRUE(ReadMemberAsText(document, name, text)) << name;
        EXPECT_EQ(text, expected) << name;
    }
    std::string text;
    EXPECT_FALSE(ReadMemberAsText(document, "n", text));
    EXPECT_FALSE(ReadMemberAsText(document, "a", text));
}

TEST(SplitText, SkipsEmptyPiecesButTheLast)
{
    // Empty pieces are dropped except after a final separator: 1,,15 gives two pieces, but 1,2,
    // gives three. In xabyabab the separator stands at positions 1, 4 and 6, so the empty piece
    // between the last two is dropped and the one at the end is kept. An empty separator leaves
    // the text whole.
    const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
        {",", "1,1,15,1", {"1", "1", "15", "1"}},
        {",", "1,,15", {"1", "15"}},
        {",", "1,2,", {"1", "2", ""}},
        {";", ";a;b", {"a", "b"}},
        {",", "", {}},
        {"", "a,b", {"a,b"}},
        {"ab", "xabyabab", {"x", "y", ""}},
    };
    for (const auto& [separator, text, expected] : cases)
    {
        // The earlier content must be gone afterwards, not added to.
        std::vector<std::string> pieces = {"stale"};
        SplitText(separator, text, pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(NetTestLog, LinesAreFormattedAndCut)
{
    // The log is global, so lines from earlier tests would otherwise be popped first.
    g_NetTestLog.Clear();
    AddNetTestLine("[%s] %d", "tcp test", 25);
    AddNetTestLine("%s", std::string(20000, 'x').c_str());
    std::string line;
    ASSERT_TRUE(g_NetTestLog.PopFront(line));
    EXPECT_EQ(line, "[tcp test] 25");
    ASSERT_TRUE(g_NetTestLog.PopFront(line));
    // An overlong line is cut to a fixed length, not dropped.
    EXPECT_EQ(line.size(), 10239u);
}

TEST(StartupUiRefresh, RefreshesWhatTheShellRegistered)
{
    std::vector<std::string> calls;
    // A callback may be left empty and is then skipped. The second registration replaces the first
    // instead of joining it, which is why three calls are expected in all and not four.
    SetStartupUiRefresh({[&] { calls.push_back("ribbon"); }, nullptr});
    RefreshStartupUi();
    SetStartupUiRefresh({[&] { calls.push_back("ribbon"); }, [&] { calls.push_back("monitor"); }});
    RefreshStartupUi();
    // The callbacks refer to the local vector, so they must be unregistered before it goes away.
    SetStartupUiRefresh({});
    EXPECT_EQ(calls, (std::vector<std::string>{"ribbon", "ribbon", "monitor"}));
}

namespace
{

// The web-service calls end to end against the stand-in.
class WebServiceCalls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_STAND_IN();
        StandIn::Reset();
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        m_savedUpdatePath = g_AppConfig.updateFilePath;
        g_AppConfig.updateFilePath = CString(temp) + L"update.utmp";
        DeleteFileW(g_AppConfig.updateFilePath);
        // A fetch writes entries by index and keeps the ones beyond its list, so leftovers from
        // another test would change the sizes checked here.
        g_ServerParams.Clear();
    }
    void TearDown() override
    {
        if (!m_savedUpdatePath.IsEmpty() || !g_AppConfig.updateFilePath.IsEmpty())
            DeleteFileW(g_AppConfig.updateFilePath);
        g_AppConfig.updateFilePath = m_savedUpdatePath;
        g_AppConfig.debugFlag = 0;
    }

    // Reads the raw bytes. A missing file gives an empty string, so an empty result also serves as
    // proof that no file was written.
    static std::string HandoffFile()
    {
        std::ifstream file(std::filesystem::path(g_AppConfig.updateFilePath.GetString()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    static void WriteHandoffFile(const std::string& content)
    {
        std::ofstream(std::filesystem::path(g_AppConfig.updateFilePath.GetString()), std::ios::binary) << content;
    }
    // Polls for up to about five seconds, because the requests come from other threads. The list
    // is rebuilt in each round so that no request is counted twice. After a timeout it returns
    // what it has, so the caller must check the size.
    static Json::Value WaitForRequests(const std::string& call, size_t count)
    {
        Json::Value found(Json::arrayValue);
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            found = Json::Value(Json::arrayValue);
            for (const Json::Value& request : StandIn::Requests())
                if (request["call"].asString() == call)
                    found.append(request);
            if (found.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return found;
    }
    static void ExpectSoundEnvelopes()
    {
        for (const Json::Value& request : StandIn::Requests())
        {
            EXPECT_EQ(request["problems"].size(), 0u) << request.toStyledString();
            EXPECT_EQ(request["content_type"].asString(), "application/x-www-form-urlencoded");
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the body begins with code=.
            EXPECT_EQ(request["raw"].asString().rfind("code=", 0), 0u);
        }
    }

    CString m_savedUpdatePath;
};

}  // namespace

TEST_F(WebServiceCalls, NoNewerVersionLeavesAnEarlierHandoffFileAlone)
{
    WriteHandoffFile("earlier");
    g_AppConfig.debugFlag = 1;
    EXPECT_FALSE(CheckForUpdate());
    EXPECT_EQ(HandoffFile(), "earlier");
    const Json::Value requests = StandIn::Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The flag set above must travel inside the enciphered document.
    EXPECT_EQ(requests[0]["document"]["debug"].asInt(), 1);
    ExpectSoundEnvelopes();
}

TEST_F(WebServiceCalls, AnOfferWritesTheEncipheredHandoffFile)
{
    WriteHandoffFile("earlier");
    StandIn::Control(R"({"status":"1","updateurl":"http://127.0.0.1/new.exe","version":"6.0.2.0"})");
    ASSERT_TRUE(CheckForUpdate());
    // The file has a key of its own, separate from the payload key, and its new content replaces
    // the earlier text completely.
    EXPECT_EQ(DecipherFromHex(g_AppConfig.updateFileKey, HandoffFile()),
              "{\"u\":\"http://127.0.0.1/new.exe\",\"v\":\"6.0.2.0\"}\n");
    EXPECT_EQ(StandIn::Requests()[0]["document"]["debug"].asInt(), 0);
    ExpectSoundEnvelopes();
}

TEST_F(WebServiceCalls, TheUpdateCheckFailsOnEveryFaultAndKeepsTheFile)
{
    const char* faults[] = {"wrong_time",      "missing_updateurl",
                            "status_number",   "updateurl_number",
                            "http_404",        "not_json",
                            "top_level_array", "wrong_key",
                            "empty",           "reset",
                            "deep_nesting"};
    // Every fault is sent together with status 1, an offer of an update, so a refusal comes from
    // the fault and not from a lack of news. The file is rewritten each round to keep the rounds
    // independent.
    for (const char* fault : faults)
    {
        WriteHandoffFile("earlier");
        StandIn::Control(std::string(R"({"status":"1","fault":")") + fault + "\"}");
        EXPECT_FALSE(CheckForUpdate()) << fault;
        EXPECT_EQ(HandoffFile(), "earlier") << fault;
    }
}

TEST_F(WebServiceCalls, OnlyTheBodyCountsNotTheHttpStatusOrItsPace)
{
    // The answer comes with HTTP status 500 and a delay, but its body is sound, and the body is
    // what decides.
    StandIn::Control(R"({"status":"1","fault":"status_500","delay":1})");
    EXPECT_TRUE(CheckForUpdate());
}

TEST_F(WebServiceCalls, TheUpdateCheckWorksOverHttpsVerifiedAgainstTheConfiguredAuthority)
{
    const CString programKeys = GetProgramFolder() + L"\\" + kServiceKeysFileName;
    const std::filesystem::path keys = std::filesystem::temp_directory_path() / "services-https-keys.ini";
    // Starts from a fresh copy of the program's keys each time, so the ca_file line of the
    // previous call is overwritten and does not pile up.
    const auto configure = [&](const std::string& authority)
    {
        std::filesystem::copy_file(programKeys.GetString(), keys, std::filesystem::copy_options::overwrite_existing);
        std::ofstream(keys, std::ios::app) << "ca_file=" << authority << "\n";
        return g_AppConfig.LoadServiceKeys(keys.c_str());
    };
    g_AppConfig.SetServiceAddress("https://", StandIn::TlsAddress());
    StandIn::Control(R"({"status":"1"})");
    ASSERT_TRUE(configure(StandIn::AuthorityFile()));
    EXPECT_TRUE(CheckForUpdate());
    // Server and answer stay the same and only the authority changes, so the failure must come
    // from verifying the certificate.
    ASSERT_TRUE(configure(StandIn::OtherAuthorityFile()));
    EXPECT_FALSE(CheckForUpdate());
    // The configuration must stop pointing at the temporary authority before later tests run.
    EXPECT_TRUE(g_AppConfig.LoadServiceKeys(programKeys));
    std::filesystem::remove(keys);
}

TEST_F(WebServiceCalls, ParameterListsAreStoredByIndex)
{
    struct Case
    {
        const char* params;
        std::vector<std::pair<int, int>> entries;
    };
    // The index counts the pieces that remain after splitting, so in 1,,15 the 15 lands at index
    // 1. A final comma adds an entry of 0. Numbers are read as far as they go: a leading space and
    // a sign are accepted, 7x gives 7 and x gives 0.
    const Case cases[] = {
        {"1,1,15,1", {{0, 1}, {1, 1}, {2, 15}, {3, 1}}},
        {"1,,15", {{0, 1}, {1, 15}}},
        {"1,2,", {{0, 1}, {1, 2}, {2, 0}}},
        {" -3,7x,x", {{0, -3}, {1, 7}, {2, 0}}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        g_ServerParams.Clear();
        StandIn::Control(std::string(R"({"params":")") + c.params + "\"}");
        EXPECT_TRUE(FetchServerParams()) << c.params;
        EXPECT_EQ(g_ServerParams.Size(), c.entries.size()) << c.params;
        for (const auto& [index, expected] : c.entries)
        {
            // A value that no case expects, so an entry that was not filled in shows up.
            int value = -99;
            EXPECT_TRUE(GetServerParam(index, value)) << c.params;
            EXPECT_EQ(value, expected) << c.params << " #" << index;
        }
    }
    ExpectSoundEnvelopes();
}

TEST_F(WebServiceCalls, ALaterShorterListKeepsTheEarlierTail)
{
    StandIn::Control(R"({"params":"1,2,3,4,5"})");
    ASSERT_TRUE(FetchServerParams());
    // The three new values replace indexes 0 to 2 and leave 3 and 4 alone, so index 4 still holds
    // 5.
    StandIn::Control(R"({"params":"9,9,9"})");
    ASSERT_TRUE(FetchServerParams());
    int value;
    ASSERT_TRUE(GetServerParam(2, value));
    EXPECT_EQ(value, 9);
    ASSERT_TRUE(GetServerParam(4, value));
    EXPECT_EQ(value, 5);
}

TEST_F(WebServiceCalls, AFailedParameterFetchChangesNothing)
{
    // One known entry makes both kinds of damage visible: a stored list would change the 42, and
    // clearing or adding would change the size of 1.
    SetServerParam(0, 42);
    for (const char* fault : {"bare_404", "http_404", "wrong_time", "params_array", "not_json", "deep_nesting"})
    {
        StandIn::Control(std::string(R"({"fault":")") + fault + "\"}");
        EXPECT_FALSE(FetchServerParams()) << fault;
        int value;
        ASSERT_TRUE(GetServerParam(0, value));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(g_ServerParams.Size(), 1u);
    }
}

TEST_F(WebServiceCalls, UsageReportCarriesTheRunsCounters)
{
    // The run is said to have begun 30 seconds ago, so the time used must be at least 30; the
    // upper limit of 32 leaves room for the seconds that pass during the call.
    const UsageCounters counters{120, 0, 0, static_cast<int64_t>(std::time(nullptr)) - 30};
    ReportUsage(&counters, "Local");
    const Json::Value requests = StandIn::Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Json::Value& document = requests[0]["document"];
    EXPECT_EQ(document["type"].asString(), "Local");
    EXPECT_EQ(document["count_total"].asInt(), 120);
    EXPECT_EQ(document["count_valid"].asInt(), 0);
    EXPECT_EQ(document["count_invalid"].asInt(), 0);
    EXPECT_GE(document["timeused"].asInt(), 30);
    EXPECT_LE(document["timeused"].asInt(), 32);
    ExpectSoundEnvelopes();
}

TEST_F(WebServiceCalls, QueuedErrorsReachTheServiceInOrderAcrossOneThreadEach)
{
    QueueErrorText("[SQLITE_ERROR][a]");
    QueueErrorText("[SQLITE_BUSY][b]");
    QueueErrorText("[SQLITE_MISUSE][c]");
    const Json::Value uploads = WaitForRequests("errorlog", 3);
    ASSERT_EQ(uploads.size(), 3u);
    // The memos are joined before they are compared, so the order of the texts is checked without
    // fixing which upload carries which one.
    std::string memos;
    for (const Json::Value& upload : uploads)
        memos += upload["document"]["memo"].asString();
    EXPECT_EQ(memos, "[SQLITE_ERROR][a][SQLITE_BUSY][b][SQLITE_MISUSE][c]");
    ExpectSoundEnvelopes();
}

TEST_F(WebServiceCalls, ShutDownEndsCallsCaughtInASlowAnswerBeforeTheLibraryGoesAway)
{
    struct Call
    {
        const char* what;
        std::function<void()> start;  // as the program starts it: on a thread nobody joins
    };
    const UsageCounters counters{1, 1, 0, static_cast<int64_t>(std::time(nullptr))};
    // The detached usage thread holds its own copy of the counters, because it may outlive the
    // locals, and ReportUsage receives the address of that copy.
    const Call calls[] = {
        {"parameter fetch", [] { std::thread(FetchServerParams).detach(); }},
        {"usage report", [&] { std::thread([counters] { ReportUsage(&counters, "Local"); }).detach(); }},
        {"error-log upload", [] { QueueErrorText("[SQLITE_FULL][slow]"); }},
    };
    for (const Call& call : calls)
    {
        // The answer takes 20 seconds against a limit of five for the clean-up, so a clean-up that
        // merely waited for it would fail.
        StandIn::Control(R"({"delay":20})");
        call.start();
        // The clean-up must meet a request already under way; called sooner, it would have nothing
        // to interrupt.
        ASSERT_TRUE(Eventually(RequestInProgress)) << call.what;
        const auto start = std::chrono::steady_clock::now();
        HttpGlobalCleanup();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(RequestInProgress()) << call.what << ": a request outlived the clean-up";
        EXPECT_LT(took, std::chrono::seconds(5)) << call.what;
        // Closed for good until the next start: later calls send nothing.
        EXPECT_FALSE(FetchServerParams()) << call.what;
        // Opens the library again for the next round and for later tests. The reset that follows
        // clears the recorded requests, so one sent afterwards by the interrupted thread would
        // show.
        ASSERT_TRUE(HttpGlobalInit());
        StandIn::Reset();
        EXPECT_TRUE(StandIn::Requests().empty()) << call.what;
    }
    // The queue is global, and text left by the interrupted upload could go out with the errors of
    // a later test.
    g_ErrorLogQueue.Clear();
}

TEST_F(WebServiceCalls, DamagedKeysStopEveryCallBeforeAnythingIsSentAndTheStartUpCheckSaysSo)
{
    const CAppConfig saved = g_AppConfig;
    std::vector<CString> shown;
    SetUserMessageSink([&](const CString& text, bool) { shown.push_back(text); });
    // The seven- and nine-character keys lie one below and one above the eight bytes of a DES key.
    const std::string damaged[] = {"", "Rb7!xN2", "Rb7!xN2pq"};
    for (const std::string& key : damaged)
    {
        g_AppConfig.payloadKey = key;
        StandIn::Control(R"({"status":"1"})");
        EXPECT_FALSE(CheckForUpdate()) << key.size();
        EXPECT_FALSE(FetchServerParams()) << key.size();
        const UsageCounters counters{};
        ReportUsage(&counters, "Local");
        // Each key is restored before the next is damaged, so only one is wrong at a time and each
        // must stop the update check by itself.
        g_AppConfig.payloadKey = saved.payloadKey;
        g_AppConfig.timeKey = key;
        EXPECT_FALSE(CheckForUpdate()) << key.size();
        g_AppConfig.timeKey = saved.timeKey;
        g_AppConfig.updateFileKey = key;
        EXPECT_FALSE(CheckForUpdate()) << key.size();
        g_AppConfig.updateFileKey = saved.updateFileKey;
        // The file was deleted in SetUp, so an empty reading means that none of the checks wrote
        // one.
        EXPECT_TRUE(HandoffFile().empty());
    }
    g_AppConfig = saved;
    SetUserMessageSink(nullptr);
    EXPECT_TRUE(StandIn::Requests().empty());
    // One report per update check, the call that runs at start-up.
    ASSERT_EQ(shown.size(), 9u);
    for (const CString& text : shown)
        EXPECT_NE(std::wstring(text.GetString()).find(kServiceKeysFileName), std::wstring::npos) << text.GetString();
}
