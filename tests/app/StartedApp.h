#pragma once
// The application started once in the test process: its start-up runs on first use, with stale
// files laid out before it and the style chooser of the first run answered by real clicks; what
// the test saw on the way is kept for the tests that ask about it.

#include "app/ui/MainFrame.h"
#include "app/ui/OrlApp.h"
#include "tests/uilib/controls/DialogTestSupport.h"

#include <filesystem>
#include <string>

struct StartupRecord
{
    BOOL started = FALSE;
    bool chooserShown = false;
    bool wizardShown = false;
    int themeWhenChooserOpened = -1;
    std::string chooserRowWhenOpened;
    bool blueCheckedWhenOpened = false;
    // The ribbon's command states as the chooser came up.
    int monitorCheckWhenChooserOpened = -1;
    bool clearDisabledWhenChooserOpened = false;
    int themeAfterWhiteClicked = -1;
    std::string osTextAfterWhiteClicked;
    bool chooserClosedByOk = false;
};

COrlApp& TheApp();
CMainFrame& MainFrame();
const StartupRecord& Startup();

std::filesystem::path DocumentsFolder();
std::filesystem::path ProgramFolder();

// The first visible window of this thread that holds a dialog item with the id, or null.
HWND FindWindowWithItem(int itemId);

// Runs script once, from inside whatever modal loop runs then, when a window holding the item shows;
// an empty script drops a pending one.
void WhenWindowWithItemShows(int itemId, std::function<void(HWND)> script);
