#include "app/services/ErrorLogUpload.h"

#include "app/services/AppConfig.h"
#include "app/services/AppGlobals.h"
#include "app/services/HttpClient.h"
#include "app/services/WebService.h"

#include <windows.h>

namespace {

// A thread procedure: nothing may be thrown through it.
DWORD WINAPI ErrorLogUploadThread(void*) noexcept
{
    try {
        UploadErrorLog();
    } catch (...) {
    }
    return 0;
}

} // namespace

void QueueErrorText(std::string text)
{
    g_ErrorLogQueue.Push(text, true);
    if (HANDLE thread = CreateThread(nullptr, 0, ErrorLogUploadThread, &g_AppConfig, 0, nullptr))
        CloseHandle(thread);
}

void UploadErrorLog()
{
    // Draining under the HTTP lock sends the texts in the order they were queued.
    std::lock_guard guard(g_HttpLock);
    std::string memo, text;
    while (g_ErrorLogQueue.PopFront(text))
        memo += text;
    Json::Value request;
    std::string timeToken, body;
    BuildApiEnvelope(request, timeToken);
    request["memo"] = memo;
    PostApiDocument(g_AppConfig.errorLogUrl, request, body);
}
