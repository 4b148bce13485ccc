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
// module cannot be loaded or refuses to start.
bool HttpGlobalInit();
void HttpGlobalCleanup();

// Returns 0 when the transfer completed whatever the HTTP status, libcurl's error code when it
// failed, -1 when libcurl is unavailable. status is the final response's HTTP status (-1 when
// none) and head its header block without the closing blank line. An empty postData sends a GET;
// cookieList ("\n"-separated) is used only with a cookieFile; contentType only with postData.
int HttpRequest(int& status, std::string& head, std::string& body, std::string url, std::string referer,
                std::string postData, std::string cookieFile, std::string cookieList, std::string contentType);
