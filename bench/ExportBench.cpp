// The export of the email table to text and CSV with 10,000, 100,000 and 1,000,000 rows, half of
// them valid, every row with its status: seconds per export and file size.
//
// ExportBench [--rows N]...   (default: 10000 100000 1000000)
#include "app/engine/EngineGlobals.h"
#include "app/ui/EmailTableExport.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
void FillTable(int rows)
{
    g_EmailTable.Clear();
    for (int i = 0; i < rows; ++i)
    {
        const std::string address = "user.name" + std::to_string(i) + "@example" + std::to_string(i % 97) + ".com";
        g_EmailTable.Insert(address, i % 2 == 0 ? kStatusValid : kStatusInvalidAddress);
    }
}

void TimeExport(int rows, int fileType, const wchar_t* path)
{
    SExportChoice choice{fileType, true, true, true, true};
    SExportProgress progress;
    const auto start = std::chrono::steady_clock::now();
    const SExportResult result = ExportEmailTable(path, choice, rows, progress);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    for (int rows : sizes)
    {
        FillTable(rows);
        TimeExport(rows, kExportText, L"export-bench.txt");
        TimeExport(rows, kExportCsv, L"export-bench.csv");
    }
    g_EmailTable.Clear();
    return 0;
}
