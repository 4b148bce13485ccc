#pragma once
// What the benchmarks share to time and print their figures: the seconds since a start, the
// milliseconds of a step, the fastest of several runs, a figure beside its target, and a figure at
// two sizes ten times apart with its growth beside the linear target.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double MillisecondsOf(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The fastest of several runs: what the work itself costs, without the time a busy machine gives
// to other programs while it runs (which a longer run cannot escape as a short one can).
inline double FastestOf(int nRuns, const std::function<double()>& run)
{
    double fastest = run();
    for (int i = 1; i < nRuns; ++i)
        fastest = std::min(fastest, run());
    return fastest;
}

inline void PrintFigure(const char* what, double value, const char* unit, const char* target)
{
    std::printf("%-62s %10.2f %-4s (target: %s)\n", what, value, unit, target);
}

inline void PrintGrowth(const char* smallWhat, double small, const char* largeWhat, double large,
                        const char* growthWhat)
{
    PrintFigure(smallWhat, small, "ms", "-");
    PrintFigure(largeWhat, large, "ms", "-");
    PrintFigure(growthWhat, large / small, "x", "at most 12");
}
