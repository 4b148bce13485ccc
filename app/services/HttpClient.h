// Every HTTP request of the application, through libcurl loaded as a module. One request at a
// time for the whole process; peers are verified (certificate chain and host name), against
// g_AppConfig.caFile when that names an authority file.
#pragma once

#include <mutex>
#include <string>

// Held by HttpRequest for the whole of a request; recursive, so that a caller may hold it
// around a step and its request (the error-log upload drains its queue under it).
extern std::recursive_mutex g_HttpLock;

// libcurl's process-wide set-up and clean-up, once at application start and end; false when the
// module cannot be loaded or refuses to start. Requests run only between the two: clean-up
// refuses new ones, cancels the transfer in progress and waits until every HttpCallPass is
// back, so that no call on a detached thread outlives libcurl or the globals it uses.
bool HttpGlobalInit();
void HttpGlobalCleanup();

// Held by a web call for its whole duration (the request and what it reads and writes around
// it); false when the client is closed, and the call must then do nothing.
class HttpCallPass
{
public:
    HttpCallPass() noexcept;
    ~HttpCallPass();
    HttpCallPass(const HttpCallPass&) = delete;
    HttpCallPass& operator=(const HttpCallPass&) = delete;
    explicit operator bool() const { return m_granted; }

private:
    bool m_granted;
};

// The most a request collects of a body or a head, decompressed; answers are a few kilobytes.
inline constexpr size_t kMaxCollectedBytes = 8 * 1024 * 1024;

// Returns 0 when the transfer completed whatever the HTTP status, libcurl's error code when it
// failed (23 for a body or head past kMaxCollectedBytes), -1 when libcurl is unavailable or
// closed. status is the final response's HTTP status (-1 when none) and head its header block
// without the closing blank line. An empty postData sends a GET; cookieList ("\n"-separated) is
// used only with a cookieFile; contentType only with postData.
int HttpRequest(int& status, std::string& head, std::string& body, std::string url, std::string referer,
                std::string postData, std::string cookieFile, std::string cookieList, std::string contentType);
