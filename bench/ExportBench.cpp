// The export of the email table to text and CSV with 10,000, 100,000 and 1,000,000 rows, half of
// them valid, every row with its status: seconds per export and file size. Then the hand-off file
// of the valid rows, and of a list none of whose rows is verified yet (a hand-off before the
// run): seconds and the status lines left for the hand-off dialog, with the growth of each size
// over the size ten times smaller.
//
// ExportBench [--rows N]...   (default: 10000 100000 1000000)
#include "bench/BenchFigures.h"
#include "app/engine/EngineGlobals.h"
#include "app/ui/EmailTableExport.h"
#include "app/ui/SiblingHandoff.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
void FillTable(int rows, bool verified)
{
    g_EmailTable.Clear();
    for (int i = 0; i < rows; ++i)
    {
        const std::string address = "user.name" + std::to_string(i) + "@example" + std::to_string(i % 97) + ".com";
        const int status = !verified ? kStatusUnchecked : i % 2 == 0 ? kStatusValid : kStatusInvalidAddress;
        g_EmailTable.Insert(address, status);
    }
}

struct HandoffFigures
{
    double seconds = 0;
    size_t statusLines = 0;
};

// The sibling started is a program every prefix has, that ends at once.
HandoffFigures TimeHandoff()
{
    g_HandoffStatus.Clear();
    const SHandoffJob job{L"Bench", L"handoff-bench.data", L"C:\\windows\\system32\\hostname.exe"};
    const auto start = std::chrono::steady_clock::now();
    const bool written = WriteHandoffFile(job);
    HandoffFigures figures{SecondsSince(start), g_HandoffStatus.Size()};
    g_HandoffStatus.Clear();
    ::DeleteFileW(job.dataFile.c_str());
    return written ? figures : HandoffFigures{-1.0, 0};
}

void PrintHandoff(const char* what, int rows, const HandoffFigures& figures, const HandoffFigures* tenthSize)
{
    std::printf("hand-off, %-13s %8d rows: %7.3f s, %zu status lines", what, rows, figures.seconds,
                figures.statusLines);
    if (tenthSize != nullptr)
        std::printf(", growth %.2f x (target 12 at most)", figures.seconds / tenthSize->seconds);
    std::printf("\n");
}

void TimeExport(int rows, int fileType, const wchar_t* path)
{
    SExportChoice choice{fileType, true, true, true, true};
    SExportProgress progress;
    const auto start = std::chrono::steady_clock::now();
    const SExportResult result = ExportEmailTable(path, choice, rows, progress);
    const double seconds = SecondsSince(start);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ::GetFileAttributesExW(path, GetFileExInfoStandard, &data);
    std::printf("%-4s %8d rows: %7.3f s, %d written, %lu bytes%s\n", fileType == kExportText ? "txt" : "csv", rows,
                seconds, result.written, data.nFileSizeLow, result.ok ? "" : " FAILED");
    ::DeleteFileW(path);
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::wstring(argv[i]) == L"--rows")
            sizes.push_back(_wtoi(argv[i + 1]));
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};
    std::map<int, HandoffFigures> halfValid;
    std::map<int, HandoffFigures> noneVerified;
    for (int rows : sizes)
    {
        FillTable(rows, true);
        TimeExport(rows, kExportText, L"export-bench.txt");
        TimeExport(rows, kExportCsv, L"export-bench.csv");
        halfValid[rows] = TimeHandoff();
        FillTable(rows, false);
        noneVerified[rows] = TimeHandoff();
    }
    for (const auto& [what, figures] : {std::pair{"half valid", &halfValid}, std::pair{"none verified", &noneVerified}})
        for (const auto& [rows, handoff] : *figures)
        {
            const auto tenth = figures->find(rows / 10);
            PrintHandoff(what, rows, handoff, rows % 10 == 0 && tenth != figures->end() ? &tenth->second : nullptr);
        }
    g_EmailTable.Clear();
    return 0;
}
