// Small services of the application layer: the network test's log lines, the help page and
// the main window's refresh when the engine's services start.
#pragma once

#include <functional>

// Formats one line printf-style (cut to 10239 bytes) onto g_NetTestLog.
void AddNetTestLine(const char* format, ...);

// Opens the FAQ page in the user's browser.
bool OpenFaqPage();

// What the application shell refreshes when the services start: its ribbon's layout and, once
// it exists, the monitor pane's product information.
struct StartupUiRefresh
{
    std::function<void()> refreshRibbon;
    std::function<void()> refillMonitorPane;
};
void SetStartupUiRefresh(StartupUiRefresh refresh);
void RefreshStartupUi();
