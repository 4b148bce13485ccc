// The registry key every saver starts from: a path handed in is kept as it is, otherwise it is
// built from the application's registry key, profile name and the saver's section.
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace registry_section_path_test
{
// Sets the application's two texts as a start-up would; null leaves one unset.
void SetAppTexts(CWinApp& app, LPCTSTR lpszKey, LPCTSTR lpszProfile)
{
    free(const_cast<LPTSTR>(app.m_pszRegistryKey));
    free(const_cast<LPTSTR>(app.m_pszProfileName));
    app.m_pszRegistryKey = lpszKey != nullptr ? _wcsdup(lpszKey) : nullptr;
    app.m_pszProfileName = lpszProfile != nullptr ? _wcsdup(lpszProfile) : nullptr;
}

TEST(RegistrySectionPath, IsBuiltFromTheApplicationOrTakenAsGiven)
{
    const struct
    {
        LPCTSTR key;
        LPCTSTR profile;
        LPCTSTR section;
        LPCTSTR explicitPath;
        LPCTSTR expected;
    } cases[] = {
        {L"Corp", L"App", L"RUZToolBars", nullptr, L"SOFTWARE\\Corp\\App\\RUZToolBars\\"},
        {L"", L"App", L"S", nullptr, L"SOFTWARE\\App\\S\\"},
        {L"Corp", L"App", L"S", L"", L"SOFTWARE\\Corp\\App\\S\\"},
        {L"Corp", L"App", L"S", L"Own\\Path", L"Own\\Path"},
        {nullptr, L"App", L"S", nullptr, L""},
        {L"Corp", nullptr, L"S", nullptr, L""},
        {nullptr, nullptr, L"S", L"Kept\\", L"Kept\\"},
    };
    CWinApp app(L"RegistrySectionPath");
    for (const auto& c : cases)
    {
        SetAppTexts(app, c.key, c.profile);
        EXPECT_STREQ(BuildRegistrySectionPath(c.section, c.explicitPath), c.expected) << CStringA(c.section);
    }
    SetAppTexts(app, nullptr, nullptr);
}
}  // namespace registry_section_path_test
