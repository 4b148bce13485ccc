// What benchmarks that time each size in processes of their own share: the runs of one figure with
// their best and median, and this program started again with other arguments, the numbers it
// printed read back. A process's heap keeps the pages a larger run committed, so a smaller size
// timed after it in the same process would find them ready; apart, each size starts fresh.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// The median of some runs: the middle one, or the mean of the two middle ones of an even count.
inline double MedianOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t middle = ms.size() / 2;
    return ms.size() % 2 != 0 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2.;
}

// Each figure's runs: the best, and the median, which a machine busy with other work moves less.
struct BenchRuns
{
    std::vector<double> ms;

    double Best() const { return *std::min_element(ms.begin(), ms.end()); }
    double Median() const { return MedianOf(ms); }
};

// This program's own path, whatever its length; empty when the system gives none.
inline std::wstring OwnProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        // a path that filled the buffer may have been cut short
        if (length < path.size())
        {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The numbers this program prints when started again with these arguments, in order; none when
// it could not be started.
inline std::vector<double> NumbersPrintedApart(const std::wstring& arguments)
{
    std::vector<double> numbers;
    const std::wstring path = OwnProgramPath();
    if (path.empty())
        return numbers;
    // the command interpreter drops the outer quotes and keeps those around the path
    const std::wstring command = L"\"\"" + path + L"\" " + arguments + L"\"";
    FILE* pOutput = _wpopen(command.c_str(), L"r");
    if (pOutput == nullptr)
        return numbers;
    double number = 0.;
    while (std::fscanf(pOutput, "%lf", &number) == 1)
        numbers.push_back(number);
    _pclose(pOutput);
    return numbers;
}
