/*
 * The constructor writes the version into g_AppConfig and builds the usage address from it, so
 * g_AppConfig must be constructed first.
 */
#include "app/services/ProductInfo.h"

#include "app/services/AppConfig.h"

#include <ctime>

CProductInfo::CProductInfo()
{
    productName = L"Dapplin";
    g_AppConfig.version = "6.0.1.1";
    runStart = static_cast<int64_t>(std::time(nullptr));
    BuildUsageUrl();
}

void CProductInfo::BuildUsageUrl()
{
    usageUrl = g_AppConfig.scheme + g_AppConfig.apiBase + "/logmail/verifier_add";
}
