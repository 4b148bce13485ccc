// Times the framework's collections and files where their cost must follow the data: an array
// filled one element at a time with a fixed grow step of 10,000 (as a chart's long series is), of
// 1,000,000 and 10,000,000 elements; a line of 100,000 and 1,000,000 characters read into a buffer
// of 256; and files of 100,000 and 1,000,000 lines read line by line. Each size is timed as the
// fastest of a few runs, and each pair's growth printed beside its target.
//
// PlatformBench
#include "bench/BenchFigures.h"
#include "platform/mfc/MfcCollections.h"
#include "platform/mfc/MfcFile.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
double FillArrayByStep(int nCount)
{
    CDWordArray array;
    array.SetSize(0, 10000);
    return MillisecondsOf(
        [&]
        {
            for (int i = 0; i < nCount; ++i)
                array.Add(DWORD(i));
        });
}

double TimeArrayFilledByStep(int nCount)
{
    return FastestOf(3, [nCount] { return FillArrayByStep(nCount); });
}

CString BenchFilePath()
{
    TCHAR folder[MAX_PATH];
    GetTempPath(MAX_PATH, folder);
    return CString(folder) + _T("platform-bench.txt");
}

void WriteBenchFile(const CString& path, const std::string& bytes)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), UINT(bytes.size()));
}

double ReadInPieces(const CString& path)
{
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    TCHAR buffer[256];
    return MillisecondsOf(
        [&]
        {
            while (file.ReadString(buffer, 256) != nullptr)
                ;
        });
}

double ReadLineByLine(const CString& path)
{
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    CString line;
    return MillisecondsOf(
        [&]
        {
            while (file.ReadString(line))
                ;
        });
}

double TimeLongLineInPieces(int nChars)
{
    const CString path = BenchFilePath();
    WriteBenchFile(path, std::string(std::size_t(nChars), 'x') + "\r\n");
    // a few runs more: the shorter line takes about a millisecond
    const double fastest = FastestOf(7, [&] { return ReadInPieces(path); });
    CFile::Remove(path);
    return fastest;
}

double TimeLines(int nLines)
{
    const CString path = BenchFilePath();
    std::string bytes;
    for (int i = 0; i < nLines; ++i)
        bytes += "a line of a text file " + std::to_string(i) + "\r\n";
    WriteBenchFile(path, bytes);
    const double fastest = FastestOf(3, [&] { return ReadLineByLine(path); });
    CFile::Remove(path);
    return fastest;
}
}  // namespace

int main()
{
    PrintGrowth("array of 1,000,000 added one by one, grow step 10,000", TimeArrayFilledByStep(1000000),
                "array of 10,000,000 added one by one, grow step 10,000", TimeArrayFilledByStep(10000000),
                "  growth for ten times the elements");
    PrintGrowth("line of 100,000 characters read in pieces of 255", TimeLongLineInPieces(100000),
                "line of 1,000,000 characters read in pieces of 255", TimeLongLineInPieces(1000000),
                "  growth for ten times the characters");
    PrintGrowth("file of 100,000 lines read line by line", TimeLines(100000),
                "file of 1,000,000 lines read line by line", TimeLines(1000000), "  growth for ten times the lines");
    return 0;
}
