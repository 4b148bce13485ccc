// The tests' handle on the web-service stand-in that with-stand-in.sh starts on loopback.
#pragma once

#include <json/json.h>

#include <string>

namespace StandIn
{

// "127.0.0.1:port" of the plain port, "localhost:port" of the TLS port, and the authority files
// (Windows paths); empty when the test runs without the stand-in.
std::string Address();
std::string TlsAddress();
std::string AuthorityFile();
std::string OtherAuthorityFile();

// Skips the calling test when the stand-in is not running.
#define REQUIRE_STAND_IN()                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        if (StandIn::Address().empty())                                                                                \
            GTEST_SKIP() << "runs only beside the web-service stand-in (ctest's with-stand-in.sh)";                    \
    } while (false)

// Clears staged faults and recorded requests and points the program's service addresses at the
// plain port.
void Reset();
// Merges answer settings, e.g. {"fault":"wrong_time"} or {"status":"1"}.
void Control(const std::string& settingsJson);
// Every service request that arrived since the last Reset, deciphered by the stand-in.
Json::Value Requests();

// Plain GET or POST of a stand-in test path through the program's own HTTP client.
int Fetch(const std::string& path, int& status, std::string& head, std::string& body, const std::string& postData = "");

}  // namespace StandIn
