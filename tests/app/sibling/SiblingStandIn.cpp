// A stand-in for a sibling program or a web browser: once started, it leaves "started.txt" beside
// itself, holding its command line (what it was asked to open).
#include <windows.h>

#include <cwchar>

int main()
{
    wchar_t path[MAX_PATH + 16] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    wchar_t* folderEnd = std::wcsrchr(path, L'\\');
    std::wcscpy(folderEnd != nullptr ? folderEnd + 1 : path, L"started.txt");
    const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    char line[4096] = {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, ::GetCommandLineW(), -1, line, sizeof(line), nullptr, nullptr);
    DWORD written = 0;
    if (length > 1)
        ::WriteFile(file, line, DWORD(length - 1), &written, nullptr);
    ::CloseHandle(file);
    return 0;
}
