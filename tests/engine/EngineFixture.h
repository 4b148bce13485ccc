// A running engine with its peers on loopback: a DNS server answering from 127.0.0.1, a public
// SMTP server on 127.0.0.125 for the port-25 probe, short time-outs, a clock that runs twenty
// times as fast as real time for the DNS resends, and no web service.
#pragma once

#include "app/engine/EngineServices.h"
#include "tests/engine/peers/DnsPeer.h"
#include "tests/engine/peers/RunHarness.h"
#include "tests/engine/peers/SmtpPeer.h"

#include <gtest/gtest.h>

#include <chrono>

inline std::function<int64_t()> FastClock(int factor)
{
    return [factor]
    {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
        return static_cast<int64_t>(ms.count() * factor / 1000);
    };
}

// A domain whose one exchange is the given host, answered after the given delay.
inline DnsScript Mx(const std::string& exchange, int delayMs = 0)
{
    DnsScript script;
    script.mx = {{10, exchange}};
    script.delayMs = delayMs;
    return script;
}

class EngineFixture : public ::testing::Test
{
protected:
    static constexpr char kDns[] = "127.0.0.1";
    // The stand-in hears queries to this address too, but answers from kDns.
    static constexpr char kOtherDns[] = "127.0.0.2";

    EngineFixture()
    {
        g_MxCache.Clear();
        g_DnsIdMap.Clear();
        engine.settings.port25ProbeHost = "127.0.0.125";
        engine.settings.connectTimeout = std::chrono::milliseconds(1500);
        engine.settings.ioTimeout = std::chrono::milliseconds(1500);
        engine.settings.secondsClock = FastClock(20);
        engine.settings.fetchServerParams = [this]
        {
            ++paramFetches;
            return false;
        };
    }

    void StartEngine()
    {
        ASSERT_TRUE(dns.Listening());
        engine.StartServiceThreads();
        for (int i = 0; i < 200 && engine.Port25() == Port25Probe::Running; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    std::atomic<int> paramFetches{0};
    CSmtpPeer publicSmtp{"127.0.0.125", {}};
    CDnsPeer dns;
    CEngineServices engine;
};
