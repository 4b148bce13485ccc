// The product's identity and its run state: name, application number, usage-report address,
// the start of the current run and whether outbound port 25 was found open.
#pragma once

#include "platform/mfc/MfcString.h"

#include <cstdint>
#include <string>

class CProductInfo
{
public:
    CProductInfo();

    // Follows the configuration's service address (CAppConfig::SetServiceAddress).
    void BuildUsageUrl();

    int appId = 102;
    CString productName;
    std::string usageUrl;
    int64_t runStart = 0;
    CString testFilePath;
    // Written once by the start-up probe, read by the workers: one byte, so no lock.
    bool port25Open = false;
};

extern CProductInfo g_ProductInfo;
