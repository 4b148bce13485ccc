#pragma once
// Where the run's PDF printer writes, for tests that print: its output folder as Wine sees it, and
// waiting for a printed document to arrive there.

#include <windows.h>

#include <string>

namespace printtest
{
// The output folder as a Windows path (the Unix root is drive Z:); empty outside an isolated run.
inline std::wstring OutputFolder()
{
    wchar_t unixPath[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"DAPPLIN_PRINT_OUT", unixPath, MAX_PATH) == 0)
        return {};
    std::wstring folder = L"Z:";
    for (const wchar_t* p = unixPath; *p != 0; ++p)
        folder += *p == L'/' ? L'\\' : *p;
    return folder;
}

// Whether a PDF whose name holds the document name arrives in the output folder within 30 s.
inline bool WaitForPrintedPdf(const std::wstring& documentName)
{
    const std::wstring folder = OutputFolder();
    if (folder.empty())
        return false;
    const std::wstring pattern = folder + L"\\*" + documentName + L"*.pdf";
    for (int tries = 0; tries < 300; ++tries)
    {
        WIN32_FIND_DATAW found;
        const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
        if (search != INVALID_HANDLE_VALUE)
        {
            ::FindClose(search);
            return true;
        }
        ::Sleep(100);
    }
    return false;
}
}  // namespace printtest
