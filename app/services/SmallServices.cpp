/*
 * Formats network-test lines into a shared log, hands the FAQ address to the Windows shell, and
 * keeps two callbacks that RefreshStartupUi runs in a fixed order, ribbon first.
 */
#include "app/services/SmallServices.h"

#include "app/services/AppConfig.h"
#include "app/services/AppGlobals.h"
#include "app/services/TextConversions.h"

#include <shellapi.h>

#include <cstdarg>
#include <cstdio>

namespace
{

StartupUiRefresh g_startupUiRefresh;

}  // namespace

void AddNetTestLine(const char* format, ...)
{
    char line[10240] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_NetTestLog.Push(line, true);
}

bool OpenFaqPage()
{
    ShellExecuteW(nullptr, nullptr, Utf8ToWideCopy(g_AppConfig.faqPage.c_str()), nullptr, nullptr, SW_SHOWNORMAL);
    return true;
}

void SetStartupUiRefresh(StartupUiRefresh refresh)
{
    g_startupUiRefresh = std::move(refresh);
}

void RefreshStartupUi()
{
    // Either callback may be unset, and calling an empty std::function would throw
    // std::bad_function_call.
    if (g_startupUiRefresh.refreshRibbon)
        g_startupUiRefresh.refreshRibbon();
    if (g_startupUiRefresh.refillMonitorPane)
        g_startupUiRefresh.refillMonitorPane();
}
