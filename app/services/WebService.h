// The protocol of every call to the maker's web service: a JSON envelope enciphered under the
// payload key and posted as "code=<hex>"; answers enciphered the same way, which must hold the
// call's main member and echo the request's time token enciphered under the time key.
#pragma once

#include <json/value.h>

#include <string>

// Fills an empty object with "time", "version", "appid" and "os"; timeToken receives the time
// value, which the answer must echo.
void BuildApiEnvelope(Json::Value& document, std::string& timeToken);

// Writes the document compactly, enciphers it and posts it to url; returns HttpRequest's result,
// or -1 without sending anything when the keys file was missing or damaged.
int PostApiDocument(const std::string& url, const Json::Value& document, std::string& body);

// How a "404" page is recognised: by its first three characters, or only as the whole body.
enum class NotFoundRule
{
    Prefix,
    WholeBody
};

// True with the parsed answer (and its deciphered text) when the request succeeded and the
// answer is a document of this call that echoes timeToken.
bool CheckApiAnswer(int result, const std::string& body, const std::string& mainMember, NotFoundRule rule,
                    const std::string& timeToken, Json::Value& answer, std::string& answerText);

// A string member as its text, a missing or null one as "", true/false as "true"/"false";
// false for numbers, arrays and objects, which the protocol never sends as text.
bool ReadMemberAsText(const Json::Value& document, const char* name, std::string& text);

// JsonCpp's compact form: no blanks, members by name, one "\n" at the end.
std::string WriteCompactJson(const Json::Value& document);
