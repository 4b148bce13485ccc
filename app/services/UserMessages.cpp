/*
 * Routes both kinds of message through Show, which prefers the installed sink to a message box.
 */
#include "app/services/UserMessages.h"

#include "app/services/ProductInfo.h"

#include <mutex>

namespace
{

std::mutex g_sinkLock;
UserMessageSink g_sink;

void Show(const CString& text, bool themed)
{
    // Called on a copy after the lock is released, so a sink may itself show a message or replace
    // the sink without deadlocking.
    UserMessageSink sink;
    {
        std::lock_guard guard(g_sinkLock);
        sink = g_sink;
    }
    if (sink)
        sink(text, themed);
    else if (themed)
        MessageBoxW(GetActiveWindow(), text, g_ProductInfo.productName, MB_OK);
    else
        MessageBoxW(nullptr, text, nullptr, MB_OK);
}

}  // namespace

void ShowPlainMessage(const CString& text)
{
    Show(text, false);
}

void ShowThemedMessage(const CString& text)
{
    Show(text, true);
}

void SetUserMessageSink(UserMessageSink sink)
{
    std::lock_guard guard(g_sinkLock);
    g_sink = std::move(sink);
}
