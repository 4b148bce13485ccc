#include "app/services/AppConfig.h"

#include "app/services/TextConversions.h"
#include "app/services/UserMessages.h"
#include "app/services/Utilities.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace
{

// The maker's service lives under a name reserved never to resolve, until a real one is configured.
constexpr char kDefaultScheme[] = "https://";
constexpr char kDefaultHost[] = "www.dapplin.invalid";
constexpr char kNetTestHost[] = "nettest.dapplin.invalid";

constexpr const wchar_t* kSiblingPagePatterns[8] = {L"%s%s/product/halvoss.html",   L"%s%s/product/dapplin.html",
                                                    L"%s%s/product/corbish.html",   L"%s%s/product/wendlow.html",
                                                    L"%s%s/product/threnody.html",  L"%s%s/product/site-extractor.html",
                                                    L"%s%s/product/recommend.html", L"%s%s/product/pimbrel.html"};

// Every key is 8 characters: DES takes 8 bytes, and a shorter one would be padded with zeros.
constexpr size_t kKeyLength = 8;
constexpr std::pair<const char*, std::string CAppConfig::*> kKeySettings[] = {
    {"time_key", &CAppConfig::timeKey},
    {"payload_key", &CAppConfig::payloadKey},
    {"update_file_key", &CAppConfig::updateFileKey},
    {"spare_key", &CAppConfig::spareKey}};

}  // namespace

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
    keysFile = path;
    std::map<std::string, std::string*> fields = {{"ca_file", &caFile}};
    for (const auto& [name, key] : kKeySettings)
        fields[name] = &(this->*key);
    for (const auto& field : fields)
        field.second->clear();
    std::ifstream file(std::filesystem::path(path.GetString()));
    if (!file)
        return false;
    std::string line;
    while (std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        const auto field = fields.find(line.substr(0, equals));
        if (field != fields.end())
            *field->second = line.substr(equals + 1);
    }
    if (!caFile.empty() && std::filesystem::path(caFile).is_relative())
        caFile = WideToUtf8Copy(GetProgramFolder() + L"\\" + Utf8ToWideCopy(caFile.c_str())).GetString();
    return HasSoundKeys();
}

std::string CAppConfig::DamagedKeyNames() const
{
    std::string names;
    for (const auto& [name, key] : kKeySettings)
        if ((this->*key).size() != kKeyLength)
            names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

bool CheckServiceKeys()
{
    if (g_AppConfig.HasSoundKeys())
        return true;
    CString text;
    if (FileExists(g_AppConfig.keysFile))
        text.Format(L"The settings file \"%s\" is damaged: %s must each be %d characters long.",
                    g_AppConfig.keysFile.GetString(), Utf8ToWideCopy(g_AppConfig.DamagedKeyNames().c_str()).GetString(),
                    static_cast<int>(kKeyLength));
    else
        text.Format(L"The settings file \"%s\" is missing.", g_AppConfig.keysFile.GetString());
    ShowPlainMessage(text + L"\nUpdates, server parameters and reports stay off until the file is restored "
                            L"(reinstall the program).");
    return false;
}
