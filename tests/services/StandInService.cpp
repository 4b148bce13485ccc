#include "tests/services/StandInService.h"

#include "app/services/AppConfig.h"
#include "app/services/HttpClient.h"
#include "app/services/ProductInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace StandIn
{

namespace
{

// getenv returns null for an unset variable, and a std::string must not be built from null. Unset
// therefore reads as empty, which REQUIRE_STAND_IN takes as the sign to skip.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Post(const std::string& path, const std::string& body)
{
    int status;
    std::string head, answer;
    const int result =
        HttpRequest(status, head, answer, "http://" + Address() + path, "", body, "", "", "application/json");
    EXPECT_EQ(result, 0) << path;
    return answer;
}

}  // namespace

std::string Address()
{
    return Environment("DAPPLIN_STAND_IN");
}
std::string TlsAddress()
{
    return Environment("DAPPLIN_STAND_IN_TLS");
}
std::string AuthorityFile()
{
    return Environment("DAPPLIN_STAND_IN_CA");
}
std::string OtherAuthorityFile()
{
    return Environment("DAPPLIN_STAND_IN_OTHER_CA");
}

void Reset()
{
    g_AppConfig.caFile.clear();
    g_AppConfig.SetServiceAddress("http://", Address());
    g_ProductInfo.BuildUsageUrl();
    Post("/reset", "{}");
}

void Control(const std::string& settingsJson)
{
    Post("/control", settingsJson);
}

Json::Value Requests()
{
    int status;
    std::string head, body;
    EXPECT_EQ(Fetch("/requests", status, head, body), 0);
    Json::Value requests;
    Json::Reader().parse(body, requests);
    return requests;
}

// The form content type is passed for a GET too; the client sends it only when there is post data.
int Fetch(const std::string& path, int& status, std::string& head, std::string& body, const std::string& postData)
{
    return HttpRequest(status, head, body, "http://" + Address() + path, "", postData, "", "",
                       "application/x-www-form-urlencoded");
}

}  // namespace StandIn
