#pragma once
// Real folder trees for the shell and file-dialog tests: made fresh under the temporary folder (by its
// long name, as the shell reports paths) and removed whole afterwards, read-only files included.

#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace testfolders
{
inline void WriteFile(const CString& strPath, size_t nBytes = 1)
{
    std::ofstream file(strPath.GetString(), std::ios::binary);
    file << std::string(nBytes, 'x');
}

inline void RemoveTree(const CString& strFolder)
{
    WIN32_FIND_DATAW data{};
    HANDLE hFind = ::FindFirstFileW(strFolder + L"\\*", &data);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            const CString strName = data.cFileName;
            if (strName == L"." || strName == L"..")
                continue;
            const CString strPath = strFolder + L"\\" + strName;
            ::SetFileAttributesW(strPath, FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(strPath);
            else
                ::DeleteFileW(strPath);
        } while (::FindNextFileW(hFind, &data));
        ::FindClose(hFind);
    }
    ::RemoveDirectoryW(strFolder);
}

// An empty folder of this name under the temporary folder; whatever an earlier run left is removed.
inline CString FreshTempFolder(LPCWSTR lpszName)
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    wchar_t szLong[MAX_PATH] = {};
    ::GetLongPathNameW(szTemp, szLong, MAX_PATH);
    const CString strFolder = CString(szLong) + lpszName;
    RemoveTree(strFolder);
    ::CreateDirectoryW(strFolder, nullptr);
    return strFolder;
}

// A test with its own fresh folder holding the folders Alpha and Beta, COM started for the shell;
// the folder goes when the test ends.
class AlphaBetaFolderTest : public testing::Test
{
protected:
    explicit AlphaBetaFolderTest(LPCWSTR lpszName) : m_lpszName(lpszName) {}
    void SetUp() override
    {
        ::CoInitialize(nullptr);
        m_strRoot = FreshTempFolder(m_lpszName);
        ::CreateDirectoryW(m_strRoot + L"\\Alpha", nullptr);
        ::CreateDirectoryW(m_strRoot + L"\\Beta", nullptr);
    }
    void TearDown() override
    {
        RemoveTree(m_strRoot);
        ::CoUninitialize();
    }

    CString m_strRoot;

private:
    LPCWSTR m_lpszName;
};
}  // namespace testfolders
