/*
 * Fetches a comma-separated list of integers from the web service and stores each under its
 * position in g_ServerParams. Nothing is stored unless the answer passes CheckApiAnswer with the
 * time token of its own request.
 */
#include "app/services/ServerParams.h"

#include "app/services/AppConfig.h"
#include "app/services/AppGlobals.h"
#include "app/services/HttpClient.h"
#include "app/services/Utilities.h"
#include "app/services/WebService.h"

#include <climits>
#include <cstdlib>

namespace
{

// Leading blanks, an optional sign, then digits up to the first other character; 0 without any.
int ReadDecimal(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // A number too large for int is held at the nearest limit: "99999999999" becomes 2147483647.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

}  // namespace

bool FetchServerParams()
{
    const HttpCallPass pass;
    if (!pass)
        return false;
    Json::Value request;
    std::string timeToken, body;
    BuildApiEnvelope(request, timeToken);
    const int result = PostApiDocument(g_AppConfig.paramsUrl, request, body);

    Json::Value answer;
    std::string answerText, params;
    if (!CheckApiAnswer(result, body, "params", NotFoundRule::WholeBody, timeToken, answer, answerText) ||
        !ReadMemberAsText(answer, "params", params))
        return false;
    std::vector<std::string> pieces;
    SplitText(",", params, pieces);
    for (size_t index = 0; index < pieces.size(); ++index)
    {
        // SetServerParam keeps an existing entry, so without this removal a later list would
        // change nothing. "4,12" replaces entries 0 and 1 and leaves entry 2 as it was.
        RemoveServerParam(static_cast<int>(index));
        SetServerParam(static_cast<int>(index), ReadDecimal(pieces[index]));
    }
    return true;
}

void SetServerParam(int index, int value)
{
    g_ServerParams.Insert(index, value);
}

bool RemoveServerParam(int index)
{
    return g_ServerParams.Erase(index);
}

bool GetServerParam(int index, int& value)
{
    return g_ServerParams.Find(index, value);
}
