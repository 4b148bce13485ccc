#include "app/services/AppConfig.h"

#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The maker's service lives under a name reserved never to resolve, until a real one is configured.
constexpr char kDefaultScheme[] = "https://";
constexpr char kDefaultHost[] = "www.dapplin.invalid";
constexpr char kNetTestHost[] = "nettest.dapplin.invalid";

constexpr const wchar_t* kSiblingPagePatterns[8] = {
    L"%s%s/product/halvoss.html",  L"%s%s/product/dapplin.html",        L"%s%s/product/corbish.html",
    L"%s%s/product/wendlow.html",  L"%s%s/product/threnody.html",       L"%s%s/product/site-extractor.html",
    L"%s%s/product/recommend.html", L"%s%s/product/pimbrel.html"};

} // namespace

CAppConfig::CAppConfig()
{
    LoadServiceKeys(GetProgramFolder() + L"\\" + kServiceKeysFileName);
    SetServiceAddress(kDefaultScheme, kDefaultHost);
    netTestHost = kNetTestHost;
    aboutLine = L"Checks in bulk whether e-mail addresses can receive mail, without sending any.";
}

void CAppConfig::SetServiceAddress(const std::string& newScheme, const std::string& newHost)
{
    scheme = newScheme;
    host = newHost;
    apiBase = host + "/api";
    updateUrl = scheme + apiBase + "/cmd2976e02e";
    paramsUrl = scheme + apiBase + "/pmde3zx8w5k";
    errorLogUrl = scheme + apiBase + "/logmail/errorlog";
    faqPage = fmt::format("{0}{1}/faq.html", scheme, host);
    const CString wideScheme = Utf8ToWideCopy(scheme.c_str());
    const CString wideHost = Utf8ToWideCopy(host.c_str());
    for (size_t i = 0; i < siblingPages.size(); ++i)
        siblingPages[i].Format(kSiblingPagePatterns[i], wideScheme, wideHost);
}

bool CAppConfig::LoadServiceKeys(const CString& path)
{
    std::ifstream file(std::filesystem::path(path.GetString()));
    if (!file)
        return false;
    const std::map<std::string, std::string*> fields = {
        {"time_key", &timeKey}, {"payload_key", &payloadKey}, {"update_file_key", &updateFileKey},
        {"spare_key", &spareKey}};
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        const auto field = fields.find(line.substr(0, equals));
        if (field != fields.end())
            *field->second = line.substr(equals + 1);
    }
    return true;
}
