// Runs that are stopped, restarted, shrunk or shut down while workers hold addresses; the MX
// cache, the server pair and resends; and the start-up probe of port 25.
#include "tests/engine/EngineFixture.h"
#include "platform/border/CallBorder.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace
{

SmtpScript Silent()
{
    SmtpScript script;
    script.silent = true;
    return script;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool HasLineStarting(const AddressOutcome& outcome, const std::string& start)
{
    for (const std::string& line : outcome.transcript)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// Stands in for the platform's name service when its server never answers: the look-up
// returns only when released, or after a long while so that a test fails instead of hanging.
// It keeps its state itself, since an abandoned look-up may end after the test.
struct StuckResolver
{
    struct State
    {
        std::mutex lock;
        std::condition_variable released;
        bool open = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    HostResolver Resolver() const
    {
        return [state = state](const std::string&, in_addr&)
        {
            std::unique_lock lock(state->lock);
            state->released.wait_for(lock, 8s, [&] { return state->open; });
            return false;
        };
    }
    ~StuckResolver()
    {
        std::lock_guard lock(state->lock);
        state->open = true;
        state->released.notify_all();
    }
};

}  // namespace

class EngineLifecycle : public EngineFixture
{
};

TEST_F(EngineLifecycle, ASecondAddressOfAResolvedDomainSkipsTheDnsStep)
{
    CSmtpPeer mx("127.0.0.10", {});
    dns.SetDefaultScript(Mx("127.0.0.10", 150));  // a look-up stays pending long enough to be shown
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    run.Add({"first@cached.test"});
    ASSERT_TRUE(run.Run(10s));
    run.Add({"second@cached.test"});
    run.Pool().SetCounters(1, 0);
    ASSERT_TRUE(run.Run(10s));
    run.Drain(100ms);
    EXPECT_EQ(dns.Queries("cached.test"), 1);
    EXPECT_EQ(run.Outcome("second@cached.test").status, kStatusValid);
    EXPECT_TRUE(HasLineStarting(run.Outcome("first@cached.test"), "Get mx, seq="));
    EXPECT_FALSE(HasLineStarting(run.Outcome("second@cached.test"), "Get mx, seq="));
}

TEST_F(EngineLifecycle, QueriesAlternateAndAnswersFromAnotherAddressAreDropped)
{
    DnsScript silent;
    silent.silent = true;
    dns.SetScript("silent.test", silent);
    dns.SetDefaultScript(Mx("127.0.0.10"));
    StartEngine();
    // The stand-in hears 127.0.0.2 too, but its answers come from 127.0.0.1.
    CRunHarness run(engine, kDns, kOtherDns);
    run.Add({"u@silent.test", "u@elsewhere.test"});
    ASSERT_TRUE(run.Run(20s));
    run.Drain(100ms);
    EXPECT_EQ(run.Outcome("u@silent.test").message, kMsgDnsFailed);
    EXPECT_EQ(dns.Queries("silent.test"), 10);
    int primary = 0;
    int secondary = 0;
    for (const std::string& line : run.Outcome("u@silent.test").transcript)
    {
        primary += line.find(" dns=127.0.0.1 ") != std::string::npos;
        secondary += line.find(" dns=127.0.0.2 ") != std::string::npos;
    }
    EXPECT_GT(primary, 0);
    EXPECT_GT(secondary, 0);

    CRunHarness wrongServer(engine, kOtherDns, kOtherDns);
    wrongServer.Add({"u@answered.test"});
    ASSERT_TRUE(wrongServer.Run(20s));
    EXPECT_EQ(wrongServer.Outcome("u@answered.test").message, kMsgDnsFailed);
    EXPECT_EQ(dns.Queries("answered.test"), 10);
}

TEST_F(EngineLifecycle, AnAnswerToAnEarlierQueryIsAcceptedOnce)
{
    CSmtpPeer mx("127.0.0.10", {});
    // Each answer comes after the next resend (6 clock seconds are 300 ms here).
    dns.SetDefaultScript(Mx("127.0.0.10", 500));
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    run.Add({"late@slow.test"});
    ASSERT_TRUE(run.Run(10s));
    run.Drain(1500ms);
    EXPECT_GE(dns.Queries("slow.test"), 2);
    EXPECT_EQ(run.Outcome("late@slow.test").status, kStatusValid);
    EXPECT_EQ(mx.Connections(), 1);
    EXPECT_EQ(run.FinishMessages(), 1);
    EXPECT_EQ(run.Pool().Counters().valid, 1);
}

TEST_F(EngineLifecycle, StopWakesBlockedWorkersAndARestartCompletes)
{
    engine.settings.ioTimeout = 20s;
    CSmtpPeer silent("127.0.0.14", Silent());
    CSmtpPeer mx("127.0.0.10", {});
    dns.SetScript("hang.test", Mx("127.0.0.14"));
    dns.SetDefaultScript(Mx("127.0.0.10"));
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    std::vector<std::string> addresses;
    for (int i = 0; i < 5; ++i)
        addresses.push_back(fmt::format("u{}@hang.test", i));
    run.Add(addresses);
    EXPECT_FALSE(run.Run(1500ms));
    ASSERT_EQ(silent.ActiveSessions(), 5);
    const auto stopped = std::chrono::steady_clock::now();
    run.Stop();
    ASSERT_TRUE(Eventually([&] { return silent.ActiveSessions() == 0; }, 2s));
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 1s);
    run.Drain(300ms);
    for (const std::string& address : addresses)
        EXPECT_EQ(run.Outcome(address).status, kStatusVerifying) << address;
    EXPECT_EQ(run.FinishMessages(), 0);
    EXPECT_EQ(run.Pool().Counters().valid + run.Pool().Counters().invalid, 0);

    // The restart: the rows back to unchecked, the queue cleared, fed again from the start.
    dns.SetScript("hang.test", Mx("127.0.0.10"));
    g_MxCache.Clear();
    g_RequestQueue.Clear();
    CRunHarness restart(engine, kDns, kDns);
    restart.Add(addresses);
    ASSERT_TRUE(restart.Run(10s));
    for (const std::string& address : addresses)
        EXPECT_EQ(restart.Outcome(address).status, kStatusValid) << address;
}

TEST_F(EngineLifecycle, AddressesRemovedDuringARunLeaveItAndItStillCompletes)
{
    // Replies 300 ms apart: a loaded machine can stretch one past the fixture's 1.5 s wait, which
    // would end an address other than valid.
    engine.settings.ioTimeout = 20s;
    SmtpScript slow;
    slow.delayMs = 300;
    CSmtpPeer mx("127.0.0.10", slow);
    dns.SetDefaultScript(Mx("127.0.0.10"));
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    std::vector<std::string> addresses;
    for (int i = 0; i < 30; ++i)
        addresses.push_back(fmt::format("u{}@shrink.test", i));
    run.Add(addresses);
    EXPECT_FALSE(run.Run(600ms));           // twenty are held, ten wait in the queue
    g_EmailTable.Erase("u0@shrink.test");   // held by a worker
    g_EmailTable.Erase("u29@shrink.test");  // still queued
    ASSERT_TRUE(run.Wait(15s));
    const UsageCounters counters = run.Pool().Counters();
    EXPECT_EQ(counters.total, 28);
    EXPECT_EQ(counters.valid, 28);
    EXPECT_EQ(run.FinishMessages(), 1);
}

TEST_F(EngineLifecycle, ShutdownDuringARunStopsEveryPost)
{
    engine.settings.ioTimeout = 20s;
    CSmtpPeer silent("127.0.0.14", Silent());
    dns.SetDefaultScript(Mx("127.0.0.14"));
    StartEngine();
    auto run = std::make_unique<CRunHarness>(engine, kDns, kDns);
    run->Add({"a@down.test", "b@down.test", "c@down.test"});
    EXPECT_FALSE(run->Run(1s));
    run->Drain(50ms);
    engine.ShutdownEngine();
    EXPECT_EQ(g_EmailTable.Size(), 0u);
    const auto before = run->Outcome("a@down.test").transcript.size();
    run->Drain(500ms);
    EXPECT_EQ(run->Outcome("a@down.test").transcript.size(), before);
    const auto destroying = std::chrono::steady_clock::now();
    run.reset();  // the pool and its workers, some of them in a read a moment ago
    EXPECT_LT(std::chrono::steady_clock::now() - destroying, 1500ms);
    EXPECT_TRUE(Eventually([&] { return silent.ActiveSessions() == 0; }, 2s));
}

TEST_F(EngineLifecycle, WithPort25ClosedAnAddressWithAnExchangeIsValidWithoutAConnection)
{
    engine.settings.port25ProbeHost = "127.0.0.26";  // nobody listens
    CSmtpPeer mx("127.0.0.10", {});
    dns.SetDefaultScript(Mx("127.0.0.10"));
    StartEngine();
    ASSERT_EQ(engine.Port25(), Port25Probe::Closed);
    CRunHarness run(engine, kDns, kDns);
    run.Add({"u@closed.test", "u@nomx.test"});
    dns.SetScript("nomx.test", Mx(""));
    ASSERT_TRUE(run.Run(10s));
    EXPECT_EQ(run.Outcome("u@closed.test").status, kStatusValid);
    EXPECT_EQ(run.Outcome("u@closed.test").message, "127.0.0.10");
    EXPECT_EQ(run.Outcome("u@nomx.test").message, kMsgNoExchange);
    EXPECT_EQ(mx.Connections(), 0);
}

// The probe's connection hangs while the probe target's queue is full; the worker waits for
// the outcome instead of taking the unfinished probe for a closed port.
TEST_F(EngineLifecycle, WorkersWaitForTheStartupProbe)
{
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    const sockaddr_in target = LoopbackAddress("127.0.0.27", 25);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&target), sizeof(target)), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    SOCKET filler = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_EQ(connect(filler, reinterpret_cast<const sockaddr*>(&target), sizeof(target)), 0);

    SmtpScript refusing;
    refusing.defaultRecipientReply = {"550 No such user here\r\n"};
    CSmtpPeer mx("127.0.0.10", refusing);
    dns.SetDefaultScript(Mx("127.0.0.10"));
    engine.settings.port25ProbeHost = "127.0.0.27";
    engine.settings.connectTimeout = 8s;
    engine.StartServiceThreads();
    CRunHarness run(engine, kDns, kDns);
    run.Add({"u@waits.test"});
    EXPECT_FALSE(run.Run(700ms));
    EXPECT_EQ(engine.Port25(), Port25Probe::Running);
    EXPECT_EQ(run.Outcome("u@waits.test").status, kStatusVerifying);
    closesocket(accept(listener, nullptr, nullptr));  // room for the probe's next attempt
    ASSERT_TRUE(run.Wait(10s));
    EXPECT_EQ(engine.Port25(), Port25Probe::Open);
    EXPECT_EQ(run.Outcome("u@waits.test").status, kStatusInvalidAddress);
    closesocket(filler);
    closesocket(listener);
}

TEST_F(EngineLifecycle, ARunAlreadyCompleteAtItsStartPostsNothingByItself)
{
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    EXPECT_FALSE(run.Run(300ms));
    run.Pool().CountResult(kStatusVerifying);  // changes no counter, still compares
    run.Drain(100ms);
    EXPECT_EQ(run.FinishMessages(), 1);
    EXPECT_EQ(run.Pool().Done(), 0);
}

TEST_F(EngineLifecycle, RealTimeTenQueriesWithoutAnswerTakeAboutAMinute)
{
    engine.settings.secondsClock = nullptr;
    DnsScript silent;
    silent.silent = true;
    dns.SetDefaultScript(silent);
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    run.Add({"u@never.test"});
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(run.Run(90s));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(run.Outcome("u@never.test").message, kMsgDnsFailed);
    EXPECT_EQ(dns.Queries("never.test"), 10);
    EXPECT_GE(seconds.count(), 50);
    EXPECT_LE(seconds.count(), 70);
}

TEST_F(EngineLifecycle, EveryStopReportsTheRunsFigures)
{
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    run.Pool().SetTotal(7);
    run.Pool().SetCounters(2, 3);
    run.Stop();  // with no run armed
    ASSERT_TRUE(Eventually([&] { return run.UsageReports().size() == 1; }, 2s));
    const UsageCounters report = run.UsageReports()[0];
    EXPECT_EQ(report.total, 7);
    EXPECT_EQ(report.valid, 2);
    EXPECT_EQ(report.invalid, 3);
    EXPECT_EQ(report.startTime, run.Pool().StartTime());
}

TEST_F(EngineLifecycle, TheParameterFetchRetriesEveryTwoSecondsUntilShutdown)
{
    // Bounds rather than exact counts at fixed times: under load a pass may start late.
    StartEngine();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Eventually([&] { return paramFetches >= 2; }, 10s));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1900ms) << "a retry waits its two seconds";
    const auto stopping = std::chrono::steady_clock::now();
    engine.ShutdownEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 3s);
    const int fetchedBeforeShutdown = paramFetches;
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(paramFetches, fetchedBeforeShutdown) << "no retry after shut-down";
}

// The id check and the count of a result are one step against a stop and a new start: a
// result that had passed its check before the stop counts in its own run, never the next.
TEST_F(EngineLifecycle, AResultCountsInItsOwnRunNotInTheNext)
{
    SmtpScript slow;
    slow.delayMs = 200;
    CSmtpPeer mx("127.0.0.10", slow);
    dns.SetDefaultScript(Mx("127.0.0.10"));
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    run.Add({"u@race.test"});
    run.Start();
    ASSERT_TRUE(Eventually([&] { return HasLineStarting(mx.Lines(), "RCPT TO:"); }, 10s));
    std::thread restart;
    {
        // The final post waits here, its run check already passed; then the run stops and
        // starts again with counters recomputed from the grid.
        CContainerLock updates(run.Updates());
        std::this_thread::sleep_for(500ms);
        restart = std::thread(
            [&]
            {
                run.Stop();
                run.Pool().SetCounters(0, 0);
                run.Pool().Arm(&run.Updates(), nullptr);
            });
        std::this_thread::sleep_for(300ms);
    }
    restart.join();
    run.Drain(200ms);
    ASSERT_TRUE(Eventually([&] { return run.UsageReports().size() == 1; }, 2s));
    EXPECT_EQ(run.UsageReports()[0].valid, 1);
    EXPECT_EQ(run.Pool().Counters().valid, 0);
    EXPECT_EQ(run.Outcome("u@race.test").status, kStatusValid);
}

// A worker that found the run armed and is about to take a request when the pool stops
// either leaves the request in the queue or takes it before the stop and shows it held. A loaded
// machine may start the stop only after the worker took and finished it: then its result stands.
TEST_F(EngineLifecycle, ARequestTakenAsThePoolStopsIsNotLost)
{
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    run.Add({"u@taken.test"});
    std::thread stopper;
    {
        CContainerLock queue(g_RequestQueue);  // the workers' takes wait here
        run.Pool().Arm(&run.Updates(), nullptr);
        g_RequestQueue.Push({0, "u@taken.test"}, true);
        std::this_thread::sleep_for(300ms);
        stopper = std::thread([&] { run.Stop(); });
        std::this_thread::sleep_for(300ms);
    }
    stopper.join();
    run.Drain(300ms);
    const AddressOutcome outcome = run.Outcome("u@taken.test");
    const bool waiting = g_RequestQueue.Size() == 1;
    const bool shownHeld =
        outcome.status == kStatusVerifying && HasLineStarting(outcome, "Begin lookup for: <u@taken.test>");
    const bool finished = outcome.status == kStatusValid || outcome.status == kStatusInvalidAddress ||
                          outcome.status == kStatusInvalidDomain;
    EXPECT_TRUE(waiting || shownHeld || finished) << "status " << outcome.status;
}

// An exchange name whose look-up never ends: the connection fails at the connect time-out,
// and a stop frees the worker at once.
TEST_F(EngineLifecycle, AnExchangeNameThatNeverResolvesEndsAtTheConnectTimeoutOrAStop)
{
    StuckResolver resolver;
    engine.settings.resolveHost = resolver.Resolver();
    dns.SetDefaultScript(Mx("mx.stuck.test"));
    StartEngine();
    auto run = std::make_unique<CRunHarness>(engine, kDns, kDns);
    run->Add({"u@stuck.test"});
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(run->Run(5s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(run->Outcome("u@stuck.test").message, "Connect to smtp server fail <mx.stuck.test>");

    engine.settings.connectTimeout = 20s;
    g_MxCache.Clear();
    run = std::make_unique<CRunHarness>(engine, kDns, kDns);
    run->Add({"v@stuck.test"});
    EXPECT_FALSE(run->Run(800ms));
    const auto stopping = std::chrono::steady_clock::now();
    run.reset();  // stops the run and joins the workers
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 1s);
}

// Nothing thrown on an engine thread goes past its entry: it ends at the exception border,
// which reports it.
TEST_F(EngineLifecycle, AFailingUsageReportEndsAtTheExceptionBorder)
{
    static std::atomic<int> caught{0};
    caught = 0;
    border::SetExceptionHandler([]() noexcept { ++caught; });
    StartEngine();
    CRunHarness run(engine, kDns, kDns);
    run.Pool().SetUsageReport([](const UsageCounters&) { throw std::runtime_error("web service down"); });
    run.Stop();
    EXPECT_TRUE(Eventually([] { return caught == 1; }, 2s));
    border::SetExceptionHandler(nullptr);
}
