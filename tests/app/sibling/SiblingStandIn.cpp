// A stand-in for a sibling program: started by the hand-off, it leaves "started.txt" beside itself.
#include <windows.h>

#include <cwchar>

int main()
{
    wchar_t path[MAX_PATH + 16] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    wchar_t* folderEnd = std::wcsrchr(path, L'\\');
    std::wcscpy(folderEnd != nullptr ? folderEnd + 1 : path, L"started.txt");
    const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(file);
    return 0;
}
