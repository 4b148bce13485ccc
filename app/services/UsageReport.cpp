/*
 * Posts one run's counters and duration in the common API envelope, and sends nothing when no call
 * pass is granted.
 */
#include "app/services/UsageReport.h"

#include "app/services/HttpClient.h"
#include "app/services/ProductInfo.h"
#include "app/services/WebService.h"

#include <ctime>

void ReportUsage(const UsageCounters* counters, std::string type)
{
    const HttpCallPass pass;
    if (!pass)
        return;
    Json::Value request;
    std::string timeToken, body;
    BuildApiEnvelope(request, timeToken);
    request["type"] = type;
    request["count_total"] = counters->total;
    request["count_valid"] = counters->valid;
    request["count_invalid"] = counters->invalid;
    // Both times are in seconds; they are subtracted in 64 bits and only the difference is
    // narrowed.
    request["timeused"] = static_cast<int32_t>(static_cast<int64_t>(std::time(nullptr)) - counters->startTime);
    PostApiDocument(g_ProductInfo.usageUrl, request, body);
}
