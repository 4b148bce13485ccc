// What the application knows about where things are: folders, web-service addresses, the cipher
// keys and run-time choices. One process-wide instance, g_AppConfig; its fields are read
// directly. Folders are filled by the start-up paths, the keys come from the settings file
// beside the program and are never logged or shown; nothing is enciphered unless all four are
// sound.
#pragma once

#include "platform/mfc/MfcString.h"

#include <array>
#include <string>

class CAppConfig
{
public:
    CAppConfig();

    // Points every web-service address at scheme + host ("https://", "example.invalid");
    // the product identity's usage address follows through CProductInfo::BuildUsageUrl.
    void SetServiceAddress(const std::string& newScheme, const std::string& newHost);
    // Reads the cipher keys and the optional authority file "ca_file" (relative to the program's
    // folder unless absolute) from a "name=value" settings file; true when the file was read and
    // every key has its length. Replaces all of them, so a failed load leaves no stale key.
    bool LoadServiceKeys(const CString& path);
    bool HasSoundKeys() const { return DamagedKeyNames().empty(); }
    // ", "-separated names of the keys that are missing or not of their length.
    std::string DamagedKeyNames() const;

    CString exeDir;
    CString dataDir;
    CString documentsDir;
    CString updateFilePath;
    CString updateFileName = L"/update.utmp";
    std::string version;
    int debugFlag = 0;
    std::string timeKey;
    std::string dbPath;
    std::string scheme;
    std::string updateUrl;
    std::string paramsUrl;
    std::string host;
    std::string apiBase;
    std::string faqPage;
    std::string netTestHost;
    std::string errorLogUrl;
    std::string payloadKey;
    std::string updateFileKey;
    std::string spareKey;
    std::string osText;
    std::array<CString, 8> siblingPages;
    CString aboutLine;
    // The UI style's theme id (0 until a style was applied since the start) and its name, which
    // ends the OS text of web requests.
    int uiStyle = 0;
    std::string uiStyleName;
    // A certificate authority file that HTTPS peers are verified against in place of the
    // system's store; empty for the system's store.
    std::string caFile;
    // The settings file the keys were loaded from, for the report when it is damaged.
    CString keysFile;
};

extern CAppConfig g_AppConfig;

// The settings file installed beside the program, holding the four cipher keys.
inline constexpr wchar_t kServiceKeysFileName[] = L"service-keys.ini";

// Tells the user when the keys file is missing or damaged (naming the file and the keys, never
// their values); false then, and the web-service calls stay off. The start-up's update check
// calls it.
bool CheckServiceKeys();
