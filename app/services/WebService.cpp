/*
 * Carries one exchange with the web service: BuildApiEnvelope starts the document and hands out
 * its time token, PostApiDocument enciphers and sends it, and CheckApiAnswer takes the reply only
 * if it deciphers to an object echoing that token. The caller keeps the token from the first step
 * to the last. The keys and envelope values come from g_AppConfig and g_ProductInfo, which must be
 * filled before the first call.
 */
#include "app/services/WebService.h"

#include "app/services/AppConfig.h"
#include "app/services/DesCipher.h"
#include "app/services/HttpClient.h"
#include "app/services/Md5.h"
#include "app/services/ProductInfo.h"

#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include <ctime>

namespace
{

constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

std::string LocalTimeText()
{
    const time_t now = std::time(nullptr);
    // Zero-filled, so a failed conversion gives an empty text; the 19 characters of a full time
    // fit easily.
    char text[32] = {};
    if (const tm* local = std::localtime(&now))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return text;
}

bool IsNotFoundPage(const std::string& body, NotFoundRule rule)
{
    // With "404 Not Found" Prefix says yes and WholeBody no; a body shorter than three characters
    // simply compares unequal.
    return rule == NotFoundRule::Prefix ? body.compare(0, 3, "404") == 0 : body == "404";
}

// The peers speak what JsonCpp's classic reader and compact writer read and write.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// A text that does not parse simply leaves members missing; false when the reader gave up by
// throwing (nesting past its limit, no memory), which makes the answer a bad one.
bool ParseLeniently(const std::string& text, Json::Value& document)
{
    try
    {
        Json::Reader().parse(text, document);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

std::string FastWrite(const Json::Value& document)
{
    return Json::FastWriter().write(document);
}
#pragma GCC diagnostic pop

}  // namespace

std::string WriteCompactJson(const Json::Value& document)
{
    return FastWrite(document);
}

void BuildApiEnvelope(Json::Value& document, std::string& timeToken)
{
    timeToken = Md5Hex(LocalTimeText().c_str());
    // Whatever document held is dropped here, so a call's own members have to be added afterwards.
    document = Json::Value(Json::objectValue);
    document["time"] = timeToken;
    document["version"] = g_AppConfig.version;
    document["appid"] = g_ProductInfo.appId;
    document["os"] = g_AppConfig.osText;
}

int PostApiDocument(const std::string& url, const Json::Value& document, std::string& body)
{
    body.clear();
    // Never under a missing or cut key: that would send what any reader can decipher.
    if (!g_AppConfig.HasSoundKeys())
        return -1;
    // Hex digits need no percent-encoding in a form body. The line feed that ends the compact JSON
    // is enciphered with it.
    const std::string form = fmt::format("code={0}", EncipherToHex(g_AppConfig.payloadKey, WriteCompactJson(document)));
    // Status and head go no further, which is why CheckApiAnswer has to recognise a 404 page by
    // its body.
    int status;
    std::string head;
    return HttpRequest(status, head, body, url, "", form, "", "", kFormContentType);
}

bool CheckApiAnswer(int result, const std::string& body, const std::string& mainMember, NotFoundRule rule,
                    const std::string& timeToken, Json::Value& answer, std::string& answerText)
{
    if (result != 0 || body.empty() || IsNotFoundPage(body, rule))
        return false;
    answerText = DecipherFromHex(g_AppConfig.payloadKey, body);
    if (answerText.find(mainMember) == std::string::npos || answerText.find("\"time\"") == std::string::npos)
        return false;
    answer = Json::Value();
    // The object test must come before the member lookup, because JsonCpp refuses a lookup by name
    // in an array or a plain value.
    if (!ParseLeniently(answerText, answer) || !answer.isObject())
        return false;
    std::string answerTime;
    return ReadMemberAsText(answer, "time", answerTime) &&
           DecipherFromHex(g_AppConfig.timeKey, answerTime) == timeToken;
}

bool ReadMemberAsText(const Json::Value& document, const char* name, std::string& text)
{
    const Json::Value& member = document[name];
    if (member.isNull())
        text.clear();
    else if (member.isString())
        text = member.asString();
    else if (member.isBool())
        text = member.asBool() ? "true" : "false";
    else
        return false;
    return true;
}
