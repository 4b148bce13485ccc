#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"

#include <gtest/gtest.h>

TEST(Configuration, DefaultsPointAtAHostThatCannotResolve)
{
    // The test run may have moved the service; a fresh object shows the defaults.
    CAppConfig config;
    EXPECT_EQ(config.scheme, "https://");
    EXPECT_EQ(config.host.substr(config.host.size() - 8), ".invalid");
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
