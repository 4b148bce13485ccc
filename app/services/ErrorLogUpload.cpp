#include "app/services/ErrorLogUpload.h"

#include "app/services/AppConfig.h"
#include "app/services/AppGlobals.h"
#include "app/services/HttpClient.h"
#include "app/services/WebService.h"
#include "platform/border/CallBorder.h"

#include <windows.h>

#include <memory>

namespace
{

// Takes over the pass its starter took, so that clean-up waits for this thread too.
DWORD WINAPI ErrorLogUploadThread(void* pass) noexcept
{
    const std::unique_ptr<HttpCallPass> held(static_cast<HttpCallPass*>(pass));
    CallBorder([] { UploadErrorLog(); });
    return 0;
}

}  // namespace

void QueueErrorText(std::string text)
{
    g_ErrorLogQueue.Push(text, true);
    auto pass = std::make_unique<HttpCallPass>();
    if (!*pass)
        return;  // shutting down: nothing goes out any more
    if (HANDLE thread = CreateThread(nullptr, 0, ErrorLogUploadThread, pass.get(), 0, nullptr))
    {
        pass.release();
        CloseHandle(thread);
    }
}

void UploadErrorLog()
{
    const HttpCallPass pass;
    if (!pass)
        return;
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
