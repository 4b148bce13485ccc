/*
 * Starts the program once inside the test process and records what it shows on the way. MainFrame
 * and Startup both go through StartOnce, which lays out stale files, arms a script for the style
 * chooser and runs InitInstance; the chooser's script then arms the one that closes the start
 * wizard. Scripts share a single pending slot polled by a timer, so arming one replaces another
 * still waiting. TheApp alone creates the application object without starting it.
 */
#include "tests/app/StartedApp.h"

#include "app/engine/EngineServices.h"
#include "app/services/AppConfig.h"
#include "app/services/SettingsDatabase.h"
#include "resources/Dapplin_res.h"
#include "tests/engine/peers/SmtpPeer.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <shlobj.h>

#include <fstream>

namespace fs = std::filesystem;

namespace
{

struct WindowSearch
{
    int itemId = 0;
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration, so the first match wins; found stays null when no window
// matches.
BOOL CALLBACK FindWithItem(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    if (::IsWindowVisible(hWnd) && ::GetDlgItem(hWnd, search->itemId) != nullptr)
    {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

int g_watchedItem = 0;
std::function<void(HWND)> g_windowScript;

void CALLBACK RunWhenShown(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // An emptied slot is how a pending script is dropped: the timer ends itself at its next tick.
    if (!g_windowScript)
    {
        ::KillTimer(nullptr, idEvent);
        return;
    }
    const HWND hWnd = FindWindowWithItem(g_watchedItem);
    if (hWnd == nullptr)
        return;
    ::KillTimer(nullptr, idEvent);
    // The slot is emptied before the call because a script may arm the next one, as
    // AnswerFirstRunChooser does; emptying it afterwards would lose that one.
    auto script = std::move(g_windowScript);
    g_windowScript = nullptr;
    script(hWnd);
}

StartupRecord g_startup;

// In both folders two files ending in .utmp, one of them in a sub-folder, and one that only has
// .utmp inside its name.
void LayOutStaleFiles()
{
    for (const fs::path& folder : {ProgramFolder(), DocumentsFolder() / L"Dapplin"})
    {
        fs::create_directories(folder / L"sub");
        for (const wchar_t* name : {L"update.utmp", L"sub/part.utmp", L"keep.utmp.txt"})
            std::ofstream(folder / name) << "x";
    }
}

// Without a hand-off list the start wizard follows the chooser; the tests bring their own lists.
constexpr int kWizardFileSourceItem = 1044;

void CloseStartWizard(HWND wizard)
{
    g_startup.wizardShown = true;
    ::PostMessageW(wizard, WM_COMMAND, IDCANCEL, 0);
}

void AnswerFirstRunChooser(HWND chooser)
{
    g_startup.chooserShown = true;
    // Read before the click on White, which changes the theme.
    g_startup.themeWhenChooserOpened = TheApp().GetVisualTheme();
    g_startup.chooserRowWhenOpened = GetConfigValue(3);
    g_startup.blueCheckedWhenOpened = ::IsDlgButtonChecked(chooser, IDC_STYLE_BLUE) == BST_CHECKED;
    CZUVIRibbonBar* pRibbon = g_pMainFrame->GetRibbonBar();
    g_startup.monitorCheckWhenChooserOpened = pRibbon->FindByID(ID_MONITOR_PANEL)->IsChecked();
    g_startup.clearDisabledWhenChooserOpened = pRibbon->FindByID(ID_CLEAR_LIST)->IsDisabled() != FALSE;
    BringToFront(chooser);
    ClickWindow(::GetDlgItem(chooser, IDC_STYLE_WHITE));
    // Theme and text are read while the chooser has not yet been told to close, so they show what
    // the click alone did.
    g_startup.themeAfterWhiteClicked = TheApp().GetVisualTheme();
    g_startup.osTextAfterWhiteClicked = g_AppConfig.osText;
    ClickWindow(::GetDlgItem(chooser, IDCANCEL));
    g_startup.chooserClosedByOk = !::IsWindow(chooser) || !::IsWindowVisible(chooser);
    WhenWindowWithItemShows(kWizardFileSourceItem, CloseStartWizard);
}

// The start-up probe of outbound port 25 finds a public mail exchanger's stand-in, so that the
// program's runs talk to the tests' mail exchangers as they would to real ones.
constexpr char kPort25StandIn[] = "127.0.0.125";

void StartOnce()
{
    static bool once = false;
    if (once)
        return;
    // Set before the start, so a call from inside a start-up script returns instead of starting
    // the program again.
    once = true;
    LayOutStaleFiles();
    // A local that lives until this function returns, hence the wait below for the probe to
    // finish.
    const CSmtpPeer publicExchange(kPort25StandIn, {});
    Engine().settings.port25ProbeHost = kPort25StandIn;
    WhenWindowWithItemShows(IDC_STYLE_BLUE, AnswerFirstRunChooser);
    g_startup.started = TheApp().InitInstance();
    // A timeout is not reported here; it shows as wizardShown still false in the record.
    PumpUntil([] { return g_startup.wizardShown; }, 20000);
    PumpUntil([] { return Engine().Port25() != Port25Probe::Running; }, 20000);
    PumpFor(300);
}

}  // namespace

COrlApp& TheApp()
{
    static COrlApp* pApp = []
    {
        auto* pNew = new COrlApp;
        // Follows the construction of the application object, which MFC's initialization works on.
        AfxWinInit(::GetModuleHandleW(nullptr), nullptr, ::GetCommandLineW(), SW_SHOWNORMAL);
        return pNew;
    }();
    return *pApp;
}

CMainFrame& MainFrame()
{
    StartOnce();
    return *g_pMainFrame;
}

const StartupRecord& Startup()
{
    StartOnce();
    return g_startup;
}

fs::path DocumentsFolder()
{
    wchar_t documents[MAX_PATH] = {};
    ::SHGetSpecialFolderPathW(nullptr, documents, CSIDL_PERSONAL, FALSE);
    return documents;
}

fs::path ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

// Looks only at windows of the calling thread, so other programs' windows cannot match.
HWND FindWindowWithItem(int itemId)
{
    WindowSearch search{itemId};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindWithItem, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The timer belongs to no window, so whichever message loop runs on this thread, a dialog's
// included, calls it about every 100 ms.
void WhenWindowWithItemShows(int itemId, std::function<void(HWND)> script)
{
    g_watchedItem = itemId;
    g_windowScript = std::move(script);
    ::SetTimer(nullptr, 0, 100, RunWhenShown);
}
