#pragma once
// What the manager tests share: a registry path of their own below HKEY_CURRENT_USER, removed before
// and after each test, and raw access to the values the managers write there.

#include "platform/mfc/Mfc.h"

#include <vector>

#include <gtest/gtest.h>

namespace barmanagerstest
{
// A profile path, as the workspace passes to the managers' LoadState and SaveState.
constexpr wchar_t kProfile[] = L"SOFTWARE\\DapplinTests\\BarManagers\\";
constexpr wchar_t kRoot[] = L"SOFTWARE\\DapplinTests\\BarManagers";

inline void DeleteProfile()
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
}

// The value's bytes; empty when it is missing.
inline std::vector<BYTE> ReadValue(LPCTSTR lpszKey, LPCTSTR lpszValue)
{
    DWORD size = 0;
    const CString key = CString(kProfile) + lpszKey;
    if (::RegGetValueW(HKEY_CURRENT_USER, key, lpszValue, RRF_RT_ANY, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(size);
    ::RegGetValueW(HKEY_CURRENT_USER, key, lpszValue, RRF_RT_ANY, nullptr, bytes.data(), &size);
    return bytes;
}

inline void WriteValue(LPCTSTR lpszKey, LPCTSTR lpszValue, const std::vector<BYTE>& bytes)
{
    ::RegSetKeyValueW(HKEY_CURRENT_USER, CString(kProfile) + lpszKey, lpszValue, REG_BINARY, bytes.data(),
                      DWORD(bytes.size()));
}

inline bool KeyExists(LPCTSTR lpszKey)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, CString(kProfile) + lpszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(hKey);
    return true;
}

class BarManagersTest : public testing::Test
{
protected:
    void SetUp() override { DeleteProfile(); }
    void TearDown() override { DeleteProfile(); }
};
}  // namespace barmanagerstest
