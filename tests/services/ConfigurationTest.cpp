/*
 * Checks the program's default addresses, its product identity and the loading of service keys
 * from a settings file. KeysFile writes such a file in a temporary folder, LoadServiceKeys reads
 * it into a configuration object, and CheckServiceKeys reports damage in the global one through
 * the message sink. Most tests work on an object of their own; the one that changes g_AppConfig
 * and the sink puts both back at its end.
 */
#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"
#include "app/services/UserMessages.h"
#include "app/services/Utilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

TEST(Configuration, DefaultsPointAtAHostThatCannotResolve)
{
    // The test run may have moved the service; a fresh object shows the defaults.
    CAppConfig config;
    EXPECT_EQ(config.scheme, "https://");
    // The last eight characters are the reserved top-level domain .invalid, which never resolves,
    // so an unconfigured program reaches no real host.
    EXPECT_EQ(config.host.substr(config.host.size() - 8), ".invalid");
    // apiBase carries no scheme, unlike the addresses below; users of it must put the scheme in
    // front.
    EXPECT_EQ(config.apiBase, config.host + "/api");
    EXPECT_EQ(config.updateUrl, "https://" + config.host + "/api/cmd2976e02e");
    EXPECT_EQ(config.paramsUrl, "https://" + config.host + "/api/pmde3zx8w5k");
    EXPECT_EQ(config.errorLogUrl, "https://" + config.host + "/api/logmail/errorlog");
    EXPECT_EQ(config.faqPage, "https://" + config.host + "/faq.html");
    EXPECT_EQ(config.siblingPages[6], CString(L"https://") + CString(config.host.c_str()) + L"/product/recommend.html");
    EXPECT_EQ(config.updateFileName, CString(L"/update.utmp"));
    EXPECT_TRUE(config.dataDir.IsEmpty());
    EXPECT_TRUE(config.dbPath.empty());
}

TEST(Configuration, KeysComeFromTheSettingsFileBesideTheProgram)
{
    // A new object already holds keys, without a call to LoadServiceKeys here.
    CAppConfig config;
    for (const std::string* key : {&config.timeKey, &config.payloadKey, &config.updateFileKey, &config.spareKey})
        EXPECT_EQ(key->size(), 8u);
    EXPECT_NE(config.payloadKey, config.timeKey);
    EXPECT_FALSE(config.LoadServiceKeys(L"Z:\\no\\such\\folder\\keys.ini"));
}

TEST(Configuration, ProductIdentityFollowsTheConfiguration)
{
    EXPECT_EQ(g_AppConfig.version, "6.0.1.1");
    EXPECT_EQ(g_ProductInfo.appId, 102);
    EXPECT_EQ(g_ProductInfo.productName, CString(L"Dapplin"));
    EXPECT_FALSE(g_ProductInfo.port25Open);
    EXPECT_GT(g_ProductInfo.runStart, 0);
    EXPECT_EQ(g_ProductInfo.usageUrl, g_AppConfig.scheme + g_AppConfig.apiBase + "/logmail/verifier_add");
}

namespace
{

// Four keys of eight characters each. The closing line feed lets a test append a further setting
// directly.
const char kSoundKeys[] = "time_key=Tm4$vQ8w\npayload_key=Rb7!xN2p\nupdate_file_key=Gf5&zL9c\nspare_key=Pw3+kD6s\n";

// A settings file of the given content in a folder of its own; no content, no file.
std::filesystem::path KeysFile(const char* content)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "services-keys";
    // The folder is emptied on each call, so a null content also removes the file of an earlier
    // call. Tests use that to get the bare path and to clean up.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "service-keys.ini";
    // Binary mode writes the CR LF and LF cases exactly as given.
    if (content != nullptr)
        std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace

TEST(Configuration, TheKeysFileIsSoundOnlyWithEveryKeyAtItsLength)
{
    struct Case
    {
        const char* what;
        const char* content;
        bool sound;
    };
    const Case cases[] = {
        {"sound, with comments and CR LF",
         "# keys\r\ntime_key=Tm4$vQ8w\r\npayload_key=Rb7!xN2p\r\n"
         "update_file_key=Gf5&zL9c\r\nspare_key=Pw3+kD6s\r\n",
         true},
        {"missing", nullptr, false},
        {"empty", "", false},
        {"a short key", "time_key=Tm4$vQ8w\npayload_key=Rb7!xN2\nupdate_file_key=Gf5&zL9c\nspare_key=Pw3+kD6s\n",
         false},
        {"a long key", "time_key=Tm4$vQ8wX\npayload_key=Rb7!xN2p\nupdate_file_key=Gf5&zL9c\nspare_key=Pw3+kD6s\n",
         false},
        {"a key left out", "time_key=Tm4$vQ8w\npayload_key=Rb7!xN2p\nupdate_file_key=Gf5&zL9c\n", false},
    };
    for (const Case& c : cases)
    {
        CAppConfig config;
        // Starting from sound keys shows that a failed load does not leave the earlier keys in
        // force: HasSoundKeys must turn false as well.
        ASSERT_TRUE(config.HasSoundKeys());
        EXPECT_EQ(config.LoadServiceKeys(KeysFile(c.content).c_str()), c.sound) << c.what;
        EXPECT_EQ(config.HasSoundKeys(), c.sound) << c.what;
    }
}

TEST(Configuration, ADamagedKeysFileIsReportedByNameWithoutItsValues)
{
    // CheckServiceKeys looks at the global configuration, so the test has to change that one and
    // keeps a copy to restore.
    const CAppConfig saved = g_AppConfig;
    std::vector<CString> shown;
    // The sink refers to the local list, so it must be removed before this test returns.
    SetUserMessageSink([&](const CString& text, bool) { shown.push_back(text); });

    EXPECT_TRUE(CheckServiceKeys());
    EXPECT_TRUE(shown.empty());

    // payload_key has four characters instead of eight and spare_key is absent, while the other
    // two are sound. The message must therefore name those two and leave out time_key.
    g_AppConfig.LoadServiceKeys(KeysFile("time_key=Tm4$vQ8w\npayload_key=Rb7!\nupdate_file_key=Gf5&zL9c\n").c_str());
    EXPECT_FALSE(CheckServiceKeys());
    ASSERT_EQ(shown.size(), 1u);
    const std::wstring damaged = shown[0].GetString();
    // This call deletes the file but returns the same path; the keys were loaded before, so only
    // the name matters now.
    EXPECT_NE(damaged.find(KeysFile(nullptr).wstring()), std::wstring::npos) << damaged;
    EXPECT_NE(damaged.find(L"payload_key"), std::wstring::npos) << damaged;
    EXPECT_NE(damaged.find(L"spare_key"), std::wstring::npos) << damaged;
    EXPECT_EQ(damaged.find(L"time_key"), std::wstring::npos) << damaged;
    // Neither the damaged value nor the sound ones may appear in a text shown to the user.
    for (const wchar_t* value : {L"Tm4$vQ8w", L"Rb7!", L"Gf5&zL9c"})
        EXPECT_EQ(damaged.find(value), std::wstring::npos) << damaged;

    g_AppConfig.LoadServiceKeys(KeysFile(nullptr).c_str());
    EXPECT_FALSE(CheckServiceKeys());
    // The list still holds the first message, so the second report stands at index 1.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(std::wstring(shown[1].GetString()).find(L"missing"), std::wstring::npos) << shown[1].GetString();

    SetUserMessageSink(nullptr);
    g_AppConfig = saved;
    std::filesystem::remove_all(KeysFile(nullptr).parent_path());
}

TEST(Configuration, TheAuthorityFileIsASettingOfTheKeysFile)
{
    const std::string absolute = std::string(kSoundKeys) + "ca_file=Z:\\certs\\ca.pem\n";
    CAppConfig config;
    EXPECT_TRUE(config.caFile.empty());
    ASSERT_TRUE(config.LoadServiceKeys(KeysFile(absolute.c_str()).c_str()));
    EXPECT_EQ(config.caFile, "Z:\\certs\\ca.pem");

    // A relative path is taken from the program's folder, not from the current directory or the
    // folder of the settings file.
    const std::string relative = std::string(kSoundKeys) + "ca_file=certs\\ca.pem\n";
    ASSERT_TRUE(config.LoadServiceKeys(KeysFile(relative.c_str()).c_str()));
    EXPECT_EQ(CString(config.caFile.c_str()), GetProgramFolder() + L"\\certs\\ca.pem");

    // The same object is loaded again on purpose: a file without ca_file must clear the value left
    // by the previous load.
    ASSERT_TRUE(config.LoadServiceKeys(KeysFile(kSoundKeys).c_str()));
    EXPECT_TRUE(config.caFile.empty());
    std::filesystem::remove_all(KeysFile(nullptr).parent_path());
}
