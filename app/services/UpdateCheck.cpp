#include "app/services/UpdateCheck.h"

#include "app/services/AppConfig.h"
#include "app/services/DesCipher.h"
#include "app/services/UserMessages.h"
#include "app/services/Utilities.h"
#include "app/services/WebService.h"

#include <shellapi.h>

#include <filesystem>
#include <fstream>

namespace
{

constexpr wchar_t kUpdaterFileName[] = L"Quorvel Update.exe";

bool WriteHandoffFile(const std::string& content)
{
    const std::filesystem::path path(g_AppConfig.updateFilePath.GetString());
    DeleteFileW(path.c_str());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << content;
    file.close();
    return !file.fail();
}

// The program quits all the same, so the user learns why nothing follows.
void ReportUpdaterNotStarted(const CString& updater, DWORD error)
{
    wchar_t* reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    CString text;
    text.Format(L"A new version is ready, but the updater \"%s\" could not be started (error %lu: %s).\n"
                L"The program will now close; start the updater yourself or reinstall the program.",
                updater.GetString(), error, reason != nullptr ? reason : L"");
    LocalFree(reason);
    ShowPlainMessage(text);
}

}  // namespace

bool CheckForUpdate()
{
    // The update check is the first web call and runs once, at start-up: the place to report.
    if (!CheckServiceKeys())
        return false;
    Json::Value request;
    std::string timeToken;
    BuildApiEnvelope(request, timeToken);
    request["debug"] = g_AppConfig.debugFlag;
    std::string body;
    const int result = PostApiDocument(g_AppConfig.updateUrl, request, body);

    Json::Value answer;
    std::string answerText, status, updateUrl;
    if (!CheckApiAnswer(result, body, "status", NotFoundRule::Prefix, timeToken, answer, answerText))
        return false;
    if (!ReadMemberAsText(answer, "status", status) || status == "0")
        return false;
    if (answerText.find("updateurl") == std::string::npos || answerText.find("version") == std::string::npos ||
        !ReadMemberAsText(answer, "updateurl", updateUrl))
        return false;

    Json::Value handoff(Json::objectValue);
    handoff["u"] = updateUrl;
    handoff["v"] = answer["version"];
    return WriteHandoffFile(EncipherToHex(g_AppConfig.updateFileKey, WriteCompactJson(handoff)));
}

bool RunUpdater()
{
    if (!std::ifstream(std::filesystem::path(g_AppConfig.updateFilePath.GetString())))
        return false;
    // By its full path: a bare name would be looked up in the current folder first.
    const CString updater = GetProgramFolder() + L"\\" + kUpdaterFileName;
    SHELLEXECUTEINFOW launch{sizeof(launch)};
    launch.fMask = SEE_MASK_FLAG_NO_UI;  // a missing updater must not stop start-up behind a box
    launch.lpFile = updater;
    launch.lpParameters = L"";
    launch.nShow = SW_SHOW;
    if (!ShellExecuteExW(&launch))
        ReportUpdaterNotStarted(updater, GetLastError());
    PostQuitMessage(0);
    return true;
}
