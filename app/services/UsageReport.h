// The usage report sent after each run; its answer is not read.
#pragma once

#include <cstdint>
#include <string>

struct UsageCounters
{
    int total = 0;
    int valid = 0;
    int invalid = 0;
    int64_t startTime = 0;  // seconds
};

void ReportUsage(const UsageCounters* counters, std::string type);
