/*
 * Loads the SQLite and curl libraries at run time by bare file name and looks up their functions,
 * so a missing library or export is reported by name. A second test calls into curl to learn which
 * TLS backend it uses.
 */
#include <windows.h>
#include <gtest/gtest.h>
#include <cstring>

namespace
{

struct ModuleCase
{
    const wchar_t* module;
    std::vector<const char*> entryPoints;
};

// The ASSERT leaves only this helper, so the caller's loop still checks the next module. Missing
// entry points do not stop the loop and are all listed.
void ExpectEntryPoints(const ModuleCase& c)
{
    HMODULE module = LoadLibraryW(c.module);
    ASSERT_NE(module, nullptr) << "cannot load " << c.module << ", error " << GetLastError();
    for (const char* name : c.entryPoints)
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
    FreeLibrary(module);
}

}  // namespace

TEST(ModuleLoading, SqliteAndCurlLoadByNameWithTheirEntryPoints)
{
    const ModuleCase cases[] = {
        {L"sqlite3.dll",
         {"sqlite3_open", "sqlite3_prepare_v2", "sqlite3_step", "sqlite3_column_int", "sqlite3_column_text",
          "sqlite3_reset", "sqlite3_finalize", "sqlite3_close", "sqlite3_create_collation", "sqlite3_errmsg"}},
        {L"libcurl.dll",
         {"curl_global_init", "curl_global_cleanup", "curl_easy_init", "curl_easy_setopt", "curl_easy_perform",
          "curl_easy_getinfo", "curl_easy_cleanup", "curl_slist_append", "curl_slist_free_all"}},
    };
    for (const auto& c : cases)
        ExpectEntryPoints(c);
}

TEST(ModuleLoading, CurlIsBuiltOnSchannel)
{
    HMODULE module = LoadLibraryW(L"libcurl.dll");
    ASSERT_NE(module, nullptr);
    auto version = reinterpret_cast<const char* (*)()>(GetProcAddress(module, "curl_version"));
    ASSERT_NE(version, nullptr);
    // The version text belongs to the library, so it is read before FreeLibrary.
    EXPECT_NE(std::strstr(version(), "Schannel"), nullptr) << version();
    FreeLibrary(module);
}
