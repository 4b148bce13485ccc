#pragma once
// The process's memory as the benchmarks report it. Wine fills PagefileUsage (committed private
// memory), not PrivateUsage.

#include <windows.h>
#include <psapi.h>

inline PROCESS_MEMORY_COUNTERS ProcessMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// Committed private memory.
inline SIZE_T PrivateBytes()
{
    return ProcessMemory().PagefileUsage;
}

// The most committed private memory the process has had.
inline SIZE_T PeakPrivateBytes()
{
    return ProcessMemory().PeakPagefileUsage;
}
