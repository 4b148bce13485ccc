// Start-up of the program in this process: folders, the settings database, stale files, the
// registry profile, and the main frame's first timer tick with the style chooser of a first run.

#include "app/engine/EngineServices.h"
#include "app/services/AppConfig.h"
#include "app/services/SettingsDatabase.h"
#include "app/ui/UiStyles.h"
#include "resources/Dapplin_res.h"
#include "tests/app/StartedApp.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/core/application/ZUVIWinApp.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;

namespace
{
// Runs start-up's chooser check; true when the chooser showed (it is cancelled at once).
bool ChooserShowsOnStartUp(CMainFrame& frame)
{
    // Captured by reference in the script below, which therefore must not outlive this function.
    bool shown = false;
    WhenWindowWithItemShows(IDC_STYLE_BLUE,
                            [&](HWND chooser)
                            {
                                shown = true;
                                ::PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
                            });
    ShowStyleChooserIfNeeded(frame);
    // About three periods of the 100 ms timer, so a chooser that comes up only after the call has
    // returned is noticed too.
    PumpFor(300);
    // When no chooser came the script is still pending; dropped here, it can neither write to the
    // dead local nor cancel a later test's chooser.
    WhenWindowWithItemShows(IDC_STYLE_BLUE, nullptr);
    return shown;
}
}  // namespace

TEST(Startup, PreparesDataFolderDatabaseAndProfileAndRemovesOnlyUtmpFiles)
{
    ASSERT_TRUE(Startup().started);
    const fs::path dataFolder = DocumentsFolder() / L"Dapplin";
    // Compared as paths, so forward and backward slashes count as the same.
    EXPECT_EQ(fs::path(g_AppConfig.dataDir.GetString()), fs::path(dataFolder.generic_wstring()));
    EXPECT_TRUE(fs::is_directory(dataFolder / L"tmp"));
    EXPECT_TRUE(fs::exists(dataFolder / L"m.dll"));
    // Writing a row and reading it back shows that the table exists and takes values.
    SetConfigValue(77, "written");
    EXPECT_EQ(GetConfigValue(77), "written") << "the database has its settings table";

    // The two folders that were filled with stale files before the start.
    for (const fs::path& folder : {ProgramFolder(), dataFolder})
    {
        EXPECT_FALSE(fs::exists(folder / L"update.utmp")) << folder;
        EXPECT_FALSE(fs::exists(folder / L"sub/part.utmp")) << "sub-folders too: " << folder;
        EXPECT_TRUE(fs::exists(folder / L"keep.utmp.txt")) << "only names ending in .utmp: " << folder;
        // Start-up leaves this file alone, so the test clears it away itself.
        fs::remove(folder / L"keep.utmp.txt");
    }

    HKEY key = nullptr;
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vossmark\\app-102-7", 0, KEY_READ, &key), ERROR_SUCCESS);
    ::RegCloseKey(key);
    EXPECT_TRUE(TheApp().m_pRecentFileList != nullptr);
    EXPECT_EQ(TheApp().m_pRecentFileList->m_arrNames.size(), 4u) << "four recent files";

    CZUVIContextMenuManager* pMenus = TheApp().GetContextMenuManager();
    // Asserted because the pointer is used on the next lines.
    ASSERT_NE(pMenus, nullptr);
    UINT menuId = 0;
    EXPECT_NE(pMenus->GetMenuByName(L"My menu", &menuId), nullptr) << "registered before the state is loaded";
    EXPECT_EQ(menuId, UINT(IDR_MY_MENU));
}

// Only reads the record: the chooser came up once, during the shared start, and its states cannot
// be looked at again afterwards.
TEST(Startup, FirstRunAppliesBlueAsksForAStyleAndTakesTheChoiceAtOnce)
{
    const StartupRecord& record = Startup();
    ASSERT_TRUE(record.chooserShown);
    EXPECT_EQ(record.themeWhenChooserOpened, CZUVIWinApp::ThemeOffice2016Colorful);
    // The row reads 0 while the chooser is still open, before any answer is given.
    EXPECT_EQ(record.chooserRowWhenOpened, "0");
    EXPECT_TRUE(record.blueCheckedWhenOpened);
    EXPECT_EQ(record.themeAfterWhiteClicked, CZUVIWinApp::ThemeOffice2016White);
    const std::string suffix = "(White)";
    // Compares the last seven characters, the length of "(White)", whatever text stands before
    // them.
    EXPECT_EQ(record.osTextAfterWhiteClicked.substr(record.osTextAfterWhiteClicked.size() - suffix.size()), suffix);
    EXPECT_TRUE(record.chooserClosedByOk);
    // The start waited for a running probe to end, so any state but NotRun means that the probe
    // was begun.
    EXPECT_NE(Engine().Port25(), Port25Probe::NotRun) << "the engine's services started after the chooser";
    EXPECT_TRUE(record.wizardShown) << "without a hand-off list the start wizard opens";
}

// The start-up timer is due before the first idle pass, and its dialogs run their own loop: the
// ribbon must already show the frame's command states behind the first dialog.
TEST(Startup, TheRibbonShowsTheCommandStatesBehindTheFirstDialog)
{
    const StartupRecord& record = Startup();
    // Without the chooser the two states below would still hold their initial values, -1 and
    // false.
    ASSERT_TRUE(record.chooserShown);
    EXPECT_EQ(record.monitorCheckWhenChooserOpened, 1) << "the monitor pane shows";
    EXPECT_TRUE(record.clearDisabledWhenChooserOpened) << "nothing to clear yet";
}

TEST(Startup, ChooserAskedForByTheSettingsShowsTheCurrentStyleAndIsAskedOnlyOnce)
{
    // Starts the program if no earlier test has, before the row is written.
    CMainFrame& frame = MainFrame();
    SetConfigValue(kStyleChooserRow, "1");
    // No button has the id 0, so a chooser that never showed, or showed with nothing checked,
    // fails the comparison below.
    int checkedStyle = 0;
    WhenWindowWithItemShows(IDC_STYLE_BLUE,
                            [&](HWND chooser)
                            {
                                for (int id : {IDC_STYLE_BLUE, IDC_STYLE_BLACK, IDC_STYLE_GRAY, IDC_STYLE_WHITE})
                                    if (::IsDlgButtonChecked(chooser, id) == BST_CHECKED)
                                        checkedStyle = id;
                                ::PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
                            });
    ShowStyleChooserIfNeeded(frame);
    // The expected button follows from the theme in force now, so the test does not depend on
    // which style earlier tests left; at() throws for a theme outside these four.
    const std::map<int, int> buttonOfTheme = {{CZUVIWinApp::ThemeOffice2016Colorful, IDC_STYLE_BLUE},
                                              {CZUVIWinApp::ThemeOffice2016Black, IDC_STYLE_BLACK},
                                              {CZUVIWinApp::ThemeOffice2016DarkGray, IDC_STYLE_GRAY},
                                              {CZUVIWinApp::ThemeOffice2016White, IDC_STYLE_WHITE}};
    EXPECT_EQ(checkedStyle, buttonOfTheme.at(TheApp().GetVisualTheme()));
    // The chooser was cancelled, not answered with a style, and the request is used up all the
    // same.
    EXPECT_EQ(GetConfigValue(kStyleChooserRow), "0");

    // A second check with the row left as it is must not bring the chooser up again.
    EXPECT_FALSE(ChooserShowsOnStartUp(frame));
}

// Row 3 is read as a number: any text whose number is 1 asks for the chooser, nothing else does.
TEST(Startup, TheChooserOpensOnlyWhenRowThreeReadsTheNumberOne)
{
    CMainFrame& frame = MainFrame();
    // "01" and " 1" read as 1 although their text differs from "1"; "10" shows that the whole
    // number counts and not its first digit; "" and "yes" do not give 1.
    const struct
    {
        const char* row;
        bool shown;
    } cases[] = {{"1", true}, {"01", true}, {" 1", true}, {"0", false}, {"", false}, {"10", false}, {"yes", false}};
    for (const auto& item : cases)
    {
        SCOPED_TRACE(std::string("row 3 \"") + item.row + "\"");
        SetConfigValue(kStyleChooserRow, item.row);
        EXPECT_EQ(ChooserShowsOnStartUp(frame), item.shown);
        // The row is looked at only where the chooser showed; for the other texts the test asks
        // nothing about what is left in it.
        if (item.shown)
        {
            EXPECT_EQ(GetConfigValue(kStyleChooserRow), "0");
        }
    }
    // The last case wrote "yes"; the row goes back to 0 because the tests of this process share
    // one started program and its settings.
    SetConfigValue(kStyleChooserRow, "0");
}
