#include "app/services/HttpClient.h"

#include "app/services/AppConfig.h"
#include "app/services/ModuleLoader.h"
#include "platform/border/CallBorder.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>

std::recursive_mutex g_HttpLock;

namespace
{

// Plain Windows objects, never destroyed: a detached thread may still ask for a pass while
// static destruction runs.
SRWLOCK g_passLock = SRWLOCK_INIT;
CONDITION_VARIABLE g_passesBack = CONDITION_VARIABLE_INIT;
bool g_clientOpen = false;
int g_passesOut = 0;
// Read by the progress callback of the transfer in progress.
std::atomic<bool> g_cancelTransfers{false};

constexpr char kUserAgent[] = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:69.0) Gecko/20100101 Firefox/69.0";

struct CurlApi
{
    CURLcode (*global_init)(long);
    void (*global_cleanup)();
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

// Null when libcurl.dll or one of its entry points is missing.
const CurlApi* Curl()
{
    static const std::unique_ptr<CurlApi> api = []() -> std::unique_ptr<CurlApi>
    {
        HMODULE module = LoadModuleBesideProgram(L"libcurl.dll");
        if (module == nullptr)
            return nullptr;
        auto bound = std::make_unique<CurlApi>();
        const bool complete = BindEntryPoint(module, "curl_global_init", bound->global_init) &&
                              BindEntryPoint(module, "curl_global_cleanup", bound->global_cleanup) &&
                              BindEntryPoint(module, "curl_easy_init", bound->easy_init) &&
                              BindEntryPoint(module, "curl_easy_setopt", bound->easy_setopt) &&
                              BindEntryPoint(module, "curl_easy_perform", bound->easy_perform) &&
                              BindEntryPoint(module, "curl_easy_getinfo", bound->easy_getinfo) &&
                              BindEntryPoint(module, "curl_easy_cleanup", bound->easy_cleanup) &&
                              BindEntryPoint(module, "curl_slist_append", bound->slist_append) &&
                              BindEntryPoint(module, "curl_slist_free_all", bound->slist_free_all);
        return complete ? std::move(bound) : nullptr;
    }();
    return api.get();
}

// libcurl's write and header callback; a short count makes libcurl abort the transfer.
size_t AppendToText(char* data, size_t size, size_t count, void* text) noexcept
{
    return CallBorder(size_t{0},
                      [&]() -> size_t
                      {
                          auto* collected = static_cast<std::string*>(text);
                          const size_t length = size * count;
                          if (collected == nullptr || length > kMaxCollectedBytes - collected->size())
                              return 0;
                          collected->append(data, length);
                          return length;
                      });
}

// libcurl's progress callback: non-zero aborts the transfer, which clean-up asks for.
int CancelWhenClosing(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept
{
    return CallBorder(1, [] { return g_cancelTransfers.load() ? 1 : 0; });
}

struct EasyHandleDeleter
{
    void operator()(CURL* handle) const { Curl()->easy_cleanup(handle); }
};
struct HeaderListDeleter
{
    void operator()(curl_slist* list) const { Curl()->slist_free_all(list); }
};

void SetTransferOptions(const CurlApi& curl, CURL* handle, const std::string& url)
{
    curl.easy_setopt(handle, CURLOPT_USERAGENT, kUserAgent);
    curl.easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl.easy_setopt(handle, CURLOPT_MAXREDIRS, 30L);
    curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 5L);
    curl.easy_setopt(handle, CURLOPT_TIMEOUT, 25L);
    curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(handle, CURLOPT_URL, url.c_str());
    // The peer is verified, chain and name; revocation only where its servers can be reached.
    curl.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(handle, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT));
    if (!g_AppConfig.caFile.empty())
        curl.easy_setopt(handle, CURLOPT_CAINFO, g_AppConfig.caFile.c_str());
    curl.easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CancelWhenClosing);
    curl.easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

void SetCookies(const CurlApi& curl, CURL* handle, const std::string& cookieFile, const std::string& cookieList)
{
    curl.easy_setopt(handle, CURLOPT_COOKIEFILE, cookieFile.c_str());
    size_t start = 0;
    while (start <= cookieList.size())
    {
        size_t end = cookieList.find('\n', start);
        if (end == std::string::npos)
            end = cookieList.size();
        const std::string cookie = cookieList.substr(start, end - start);
        if (!cookie.empty())
            curl.easy_setopt(handle, CURLOPT_COOKIELIST, cookie.c_str());
        start = end + 1;
    }
    curl.easy_setopt(handle, CURLOPT_COOKIEJAR, cookieFile.c_str());
}

curl_slist* BuildHeaderList(const CurlApi& curl, const std::string& referer, bool hasBody,
                            const std::string& contentType)
{
    curl_slist* list = nullptr;
    if (hasBody)
        list = curl.slist_append(list, ("Content-Type: " + contentType).c_str());
    // libcurl drops a "Name:" line without a value; "Name;" sends it empty.
    list = curl.slist_append(list, referer.empty() ? "Referer;" : ("Referer: " + referer).c_str());
    list = curl.slist_append(list, "Accept-Language: en-US,en;q=0.5");
    return curl.slist_append(list, "Accept-Charset: utf-8;q=0.7,*;q=0.3");
}

// With redirects libcurl delivers every response's header block: keep the last one.
void KeepFinalHeaderBlock(std::string& head)
{
    head.resize(head.size() >= 4 ? head.size() - 4 : 0);
    const size_t separator = head.rfind("\r\n\r\n");
    if (separator != std::string::npos)
        head.erase(0, separator + 4);
}

}  // namespace

HttpCallPass::HttpCallPass() noexcept
{
    AcquireSRWLockExclusive(&g_passLock);
    m_granted = g_clientOpen;
    if (m_granted)
        ++g_passesOut;
    ReleaseSRWLockExclusive(&g_passLock);
}

HttpCallPass::~HttpCallPass()
{
    if (!m_granted)
        return;
    AcquireSRWLockExclusive(&g_passLock);
    if (--g_passesOut == 0)
        WakeAllConditionVariable(&g_passesBack);
    ReleaseSRWLockExclusive(&g_passLock);
}

bool HttpGlobalInit()
{
    const CurlApi* curl = Curl();
    if (curl == nullptr || curl->global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        return false;
    AcquireSRWLockExclusive(&g_passLock);
    g_cancelTransfers = false;
    g_clientOpen = true;
    ReleaseSRWLockExclusive(&g_passLock);
    return true;
}

void HttpGlobalCleanup()
{
    AcquireSRWLockExclusive(&g_passLock);
    g_clientOpen = false;
    g_cancelTransfers = true;
    // Every request has a deadline and the cancelled one ends at its next progress call.
    while (g_passesOut > 0)
        SleepConditionVariableSRW(&g_passesBack, &g_passLock, INFINITE, 0);
    ReleaseSRWLockExclusive(&g_passLock);
    if (const CurlApi* curl = Curl())
        curl->global_cleanup();
}

int HttpRequest(int& status, std::string& head, std::string& body, std::string url, std::string referer,
                std::string postData, std::string cookieFile, std::string cookieList, std::string contentType)
{
    const HttpCallPass pass;
    std::lock_guard guard(g_HttpLock);
    status = -1;
    head.clear();
    body.clear();
    const CurlApi* curl = Curl();
    if (!pass || g_cancelTransfers || curl == nullptr)
        return -1;
    const std::unique_ptr<CURL, EasyHandleDeleter> handle(curl->easy_init());
    if (!handle)
        return -1;

    SetTransferOptions(*curl, handle.get(), url);
    if (!cookieFile.empty())
        SetCookies(*curl, handle.get(), cookieFile, cookieList);
    const std::unique_ptr<curl_slist, HeaderListDeleter> headers(
        BuildHeaderList(*curl, referer, !postData.empty(), contentType));
    curl->easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
    if (!postData.empty())
    {
        curl->easy_setopt(handle.get(), CURLOPT_POSTFIELDS, postData.c_str());
        curl->easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(postData.size()));
    }
    curl->easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &AppendToText);
    curl->easy_setopt(handle.get(), CURLOPT_HEADERFUNCTION, &AppendToText);
    curl->easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
    curl->easy_setopt(handle.get(), CURLOPT_HEADERDATA, &head);

    const CURLcode result = curl->easy_perform(handle.get());
    if (result == CURLE_OK)
    {
        KeepFinalHeaderBlock(head);
        long code = -1;
        curl->easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &code);
        status = static_cast<int>(code);
    }
    return result;
}
