// Verifies N addresses over D domains with the engine and no window, against stand-in DNS and
// SMTP servers on loopback, and prints the throughput, the CPU time and memory per address,
// and the throughput that the design allows beside it.
//
// EngineBench [--addresses N] [--domains D] [--delay-ms MS] [--feed-ms MS] [--misbehave]
//             [--clock-scale K] [--io-timeout-ms MS] [--timeout-s S]
#include "app/engine/EngineServices.h"
#include "bench/ProcessMemory.h"
#include "tests/engine/peers/DnsPeer.h"
#include "tests/engine/peers/RunHarness.h"
#include "tests/engine/peers/SmtpPeer.h"

#include <windows.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// Every delay and time-out is in milliseconds except timeoutS, in seconds. delayMs goes into the
// SMTP scripts alone, and ioTimeoutMs serves as both the connect and the read time-out.
struct Options
{
    int addresses = 10000;
    int domains = 500;
    int delayMs = 0;
    int feedMs = 3000;
    bool misbehave = false;
    int clockScale = 1;
    int ioTimeoutMs = 10000;
    int timeoutS = 3600;
};

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // Takes the following argument as a number and moves i past it, so the loop does not read
        // the value as an option. A missing value or one that is not a number gives 0.
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (arg == "--addresses")
            o.addresses = next();
        else if (arg == "--domains")
            o.domains = next();
        else if (arg == "--delay-ms")
            o.delayMs = next();
        else if (arg == "--feed-ms")
            o.feedMs = next();
        else if (arg == "--misbehave")
            o.misbehave = true;
        else if (arg == "--clock-scale")
            o.clockScale = next();
        else if (arg == "--io-timeout-ms")
            o.ioTimeoutMs = next();
        else if (arg == "--timeout-s")
            o.timeoutS = next();
        else
        {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            std::exit(2);
        }
    }
    // At least one domain is needed because main picks each address's domain with a modulo over
    // the list. A clock scale below 1 falls back to 1, which leaves the engine's own clock in
    // place.
    o.domains = std::max(1, o.domains);
    o.clockScale = std::max(1, o.clockScale);
    return o;
}

// The polite exchanger that the misbehaving ones start from; each of those changes one trait, so a
// difference in outcome comes from that trait.
SmtpScript Script(int delayMs)
{
    SmtpScript s;
    s.delayMs = delayMs;
    s.recordLines = false;
    return s;
}

// One stand-in world: the DNS server and the mail exchangers, with one way of answering per
// domain kind. Well-behaved domains all point at 127.0.0.10.
class Peers
{
public:
    explicit Peers(const Options& o)
    {
        // The well-behaved exchanger has to be added first, since MainExchange() returns the front
        // of the list.
        Add("127.0.0.10", Script(o.delayMs));
        DnsScript mx;
        mx.mx = {{10, "127.0.0.10"}};
        // Domains() registers no script for domains of kind 0, so they are answered by this
        // default.
        dns.SetDefaultScript(mx);
        if (o.misbehave)
            AddMisbehaviour(o);
    }

    CSmtpPeer& MainExchange() { return *smtp.front(); }

    // Domain kinds in the order domains are given them; kind 0 is the well-behaved one.
    std::vector<std::string> kinds = {"ok"};
    CDnsPeer dns;

private:
    void Add(const std::string& address, const SmtpScript& script)
    {
        smtp.push_back(std::make_unique<CSmtpPeer>(address, script));
    }
    // Appends to both lists so that they stay in step. As kinds already starts with "ok", the
    // script of kinds[k] is m_scripts[k - 1].
    void Kind(const std::string& kind, DnsScript script)
    {
        kinds.push_back(kind);
        m_scripts.emplace_back(kind, std::move(script));
    }
    static DnsScript Mx(const std::string& exchange)
    {
        DnsScript s;
        s.mx = {{10, exchange}};
        return s;
    }

    // Adds ten exchangers with a fault each, then ten kinds that differ in their DNS answer or
    // point at an address without a peer. With "ok" that makes 21 kinds.
    void AddMisbehaviour(const Options& o)
    {
        const std::pair<std::string, SmtpScript> exchanges[] = {
            {"127.0.0.11",
             [&]
             {
                 auto s = Script(o.delayMs);
                 s.greeting = {"554 mx.bench blocked\r\n"};
                 return s;
             }()},
            {"127.0.0.12",
             [&]
             {
                 auto s = Script(o.delayMs);
                 s.greeting = {"421 mx.bench busy\r\n"};
                 return s;
             }()},
            {"127.0.0.13",
             [&]
             {
                 auto s = Script(o.delayMs);
                 s.closeAfterGreeting = true;
                 return s;
             }()},
            {"127.0.0.14",
             [&]
             {
                 auto s = Script(o.delayMs);
                 s.silent = true;
                 return s;
             }()},
            {"127.0.0.15",
             [&]
             {
                 auto s = Script(o.delayMs);
                 // The pieces break inside the second line: joined they read 220-a, 220-b, 220 c,
                 // where the hyphen marks a reply that goes on and the space marks its last line.
                 s.greeting = {"220-a\r\n220-", "b\r\n", "220 c\r\n"};
                 return s;
             }()},
            {"127.0.0.16",
             [&]
             {
                 auto s = Script(o.delayMs);
                 s.heloReply = {"502 no\r\n"};
                 return s;
             }()},
            {"127.0.0.17",
             [&]
             {
                 auto s = Script(o.delayMs);
                 // The whole line comes to 1,024 bytes: 4 for the code and space, 1,018 of text
                 // and 2 for the line end.
                 s.defaultRecipientReply = {"550 " + std::string(1018, 'x') + "\r\n"};
                 return s;
             }()},
            {"127.0.0.18",
             [&]
             {
                 auto s = Script(o.delayMs);
                 // Neither byte can occur in UTF-8. The space after \xFE is needed: with "bad"
                 // directly behind it, the compiler would read those letters as further hex
                 // digits.
                 s.defaultRecipientReply = {"550 \xFF\xFE bad\r\n"};
                 return s;
             }()},
            // a byte every few seconds, each well inside the read time-out
            {"127.0.0.19",
             [&]
             {
                 auto s = Script(o.delayMs);
                 // A quarter of the time-out, 2,500 ms for the default 10,000, so no single wait
                 // for a byte reaches the limit although a whole reply takes many of them. The
                 // floor of 1 covers time-outs under 4 ms.
                 s.trickleMs = std::max(1, o.ioTimeoutMs / 4);
                 return s;
             }()},
            {"127.0.0.20",
             [&]
             {
                 auto s = Script(o.delayMs);
                 s.endlessContinuation = true;
                 return s;
             }()},
        };
        for (const auto& [address, script] : exchanges)
        {
            Add(address, script);
            Kind("smtp" + address.substr(address.rfind('.') + 1), Mx(address));
        }
        Kind("down", Mx("127.0.0.40"));
        DnsScript prefs;
        // Listed out of order on purpose of the test: a lower number is preferred in MX records,
        // so the address without a peer comes last, after two equal choices of which one is the
        // busy exchanger.
        prefs.mx = {{20, "127.0.0.40"}, {10, "127.0.0.10"}, {10, "127.0.0.12"}};
        Kind("prefs", prefs);
        DnsScript cname = Mx("127.0.0.10");
        cname.cnameFirst = true;
        Kind("cname", cname);
        // This script and count101 set an answer count, 0 and 101, that disagrees with the single
        // exchange they hold.
        DnsScript count0 = Mx("127.0.0.10");
        count0.answerCount = 0;
        Kind("count0", count0);
        DnsScript count101 = Mx("127.0.0.10");
        count101.answerCount = 101;
        Kind("count101", count101);
        Kind("nullmx", Mx(""));
        DnsScript truncated = Mx("127.0.0.10");
        truncated.truncateTo = 40;
        Kind("trunc", truncated);
        DnsScript malformed;
        malformed.raw = std::vector<uint8_t>{0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0, 0xC0};
        Kind("malformed", malformed);
        DnsScript silent;
        silent.silent = true;
        Kind("silentdns", silent);
        DnsScript forged = Mx("127.0.0.10");
        forged.forgedFirst = true;
        Kind("forged", forged);
    }

public:
    // The domain names of the run, each with its kind's script.
    std::vector<std::string> Domains(int count)
    {
        std::vector<std::string> domains;
        for (int i = 0; i < count; ++i)
        {
            // Kinds are dealt out in rotation: with 21 kinds, domain 22 is of kind 1 and named
            // d22.smtp11.bench. Fewer domains than kinds leave the later kinds out of the run.
            const size_t kind = static_cast<size_t>(i) % kinds.size();
            const std::string domain = fmt::format("d{}.{}.bench", i, kinds[kind]);
            if (kind > 0)
                dns.SetScript(domain, m_scripts[kind - 1].second);
            domains.push_back(domain);
        }
        return domains;
    }

private:
    std::vector<std::unique_ptr<CSmtpPeer>> smtp;
    std::vector<std::pair<std::string, DnsScript>> m_scripts;
};

struct ProcessFigures
{
    double cpuSeconds = 0;
    size_t privateBytes = 0;
    size_t peakWorkingSet = 0;
};

ProcessFigures Measure()
{
    ProcessFigures f;
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    // A FILETIME counts units of 100 ns in two 32-bit halves: the high half times 2^32 plus the
    // low half, over 1e7, gives seconds. A low half of 50,000,000 alone is 5 s.
    auto seconds = [](const FILETIME& t)
    { return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
    f.cpuSeconds = seconds(kernel) + seconds(user);
    const PROCESS_MEMORY_COUNTERS counters = ProcessMemory();
    f.privateBytes = counters.PagefileUsage;
    f.peakWorkingSet = counters.PeakWorkingSetSize;
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    // Declared ahead of the engine and the harness, so the peers are destroyed after both of them.
    Peers peers(o);
    CEngineServices engine;
    engine.settings.port25ProbeHost = "127.0.0.10";
    engine.settings.fetchServerParams = [] { return false; };  // no web service here
    engine.settings.startupRefresh = nullptr;
    engine.settings.ioTimeout = std::chrono::milliseconds(o.ioTimeoutMs);
    engine.settings.connectTimeout = std::chrono::milliseconds(o.ioTimeoutMs);
    if (o.clockScale > 1)
    {
        // Speeds up the engine's seconds clock only; the time-outs above remain as given.
        // Multiplying before the division keeps the steps fine: at scale 10 the clock advances one
        // second every 100 ms, instead of jumping by ten once a second.
        engine.settings.secondsClock = [scale = o.clockScale]
        {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            return static_cast<int64_t>(ms.count() * scale / 1000);
        };
    }
    engine.StartServiceThreads();
    // Waits until the probe of the main exchanger has an outcome, whichever it is, so that it does
    // not overlap the measured run.
    while (engine.Port25() == Port25Probe::Running)
        Sleep(10);

    const std::vector<std::string> domains = peers.Domains(o.domains);
    std::vector<std::string> addresses;
    addresses.reserve(o.addresses);
    for (int i = 0; i < o.addresses; ++i)
    {
        // every seventh mailbox does not exist
        addresses.push_back(fmt::format("{}{}@{}", i % 7 == 3 ? "unknown" : "user", i, domains[i % domains.size()]));
        // The refusal is registered with the main exchanger alone; an unknown mailbox whose domain
        // leads to another exchanger gets that one's scripted reply. Of 10,000 addresses, 1,429
        // are unknown ones.
        if (i % 7 == 3)
            peers.MainExchange().SetRecipientReply(addresses.back(),
                                                   {"550 5.1.1 Recipient address rejected: User unknown\r\n"});
    }

    CRunHarness run(engine, "127.0.0.1", "127.0.0.1");
    run.keepTranscripts = false;
    run.Pool().SetUsageReport(nullptr);
    run.Add(addresses);

    // Taken after the addresses are built and added, so that preparing them does not count towards
    // the run's CPU time.
    const ProcessFigures before = Measure();
    std::printf("addresses %d, domains %d (%zu kinds), peer delay %d ms per reply, feed every %d ms%s\n", o.addresses,
                o.domains, peers.kinds.size(), o.delayMs, o.feedMs, o.misbehave ? ", misbehaving peers" : "");
    std::printf("private bytes at start: %.1f MB\n", before.privateBytes / 1048576.0);
    const auto start = std::chrono::steady_clock::now();
    bool finished = false;
    bool first = true;
    while (!finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(o.timeoutS))
    {
        // Run is called once, and later passes only Wait for the same run. The time limit is
        // checked between these calls, so a run can go past it by about one slice.
        finished = first ? run.Run(10s, std::chrono::milliseconds(o.feedMs))
                         : run.Wait(10s, std::chrono::milliseconds(o.feedMs));
        first = false;
        const ProcessFigures now = Measure();
        std::printf("  %6.0f s: %6d done, private bytes %.1f MB\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), run.Pool().Done(),
                    now.privateBytes / 1048576.0);
        std::fflush(stdout);
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const ProcessFigures after = Measure();

    // Counts from the email table rather than from the pool's counters, which gives a second tally
    // to hold against the valid and invalid totals printed below.
    int ended = 0;
    for (const std::string& address : addresses)
    {
        int stored = kStatusUnchecked;
        ended += g_EmailTable.Find(address, stored) && (IsValidStatus(stored) || IsInvalidStatus(stored));
    }
    const UsageCounters counters = run.Pool().Counters();
    // With no delay an address takes 0.1 s, so 20 workers manage 200 a second; with 100 ms per
    // reply it takes 0.5 s and they manage 40.
    const double perAddressSeconds = 0.1 + 4 * o.delayMs / 1000.0;  // sleep after a take, four replies
    const double workerBound = CVerifyPool::kWorkerCount / perAddressSeconds;
    // At the default 3,000 ms this is about 33.7 a second, below the workers' 200, so the feeder
    // sets the limit. The smaller of the two bounds is printed as what the design allows.
    const double feederBound = 101.0 / (o.feedMs / 1000.0);

    std::printf("finished: %s; every address ended: %s (%d of %d); valid %d + invalid %d = %d of total %d\n",
                finished ? "yes" : "no", ended == o.addresses ? "yes" : "no", ended, o.addresses, counters.valid,
                counters.invalid, counters.valid + counters.invalid, counters.total);
    std::printf("elapsed %.1f s, throughput %.1f addresses/s\n", elapsed, o.addresses / elapsed);
    // The KB per address divide the whole process's peak, its fixed share included, so small runs
    // show a higher figure.
    std::printf("CPU %.2f ms per address (process, peers included), private bytes %.1f -> %.1f MB, peak working set "
                "%.1f MB (%.1f KB per address)\n",
                (after.cpuSeconds - before.cpuSeconds) * 1000.0 / o.addresses, before.privateBytes / 1048576.0,
                after.privateBytes / 1048576.0, after.peakWorkingSet / 1048576.0,
                after.peakWorkingSet / 1024.0 / o.addresses);
    std::printf("design allows %.1f addresses/s: 20 workers at %.0f ms per address give %.1f/s, the feeder's 101 per "
                "%d ms give %.1f/s\n",
                std::min(workerBound, feederBound), perAddressSeconds * 1000, workerBound, o.feedMs, feederBound);
    // A run that hit the time limit or left an address without a final status exits with 1; an
    // unknown argument has already exited with 2.
    return finished && ended == o.addresses ? 0 : 1;
}
