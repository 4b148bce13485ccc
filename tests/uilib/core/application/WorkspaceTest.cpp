// Workspace state in the real registry under the test application's key: first start, a save and
// a restore, the version gate of the pinned lists, the main window's placement, and a frame whose
// toolbars, docking panes and managers go through a save and a load.
#include "uilib/core/application/ZUVIWorkspace.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcWnd.h"
#include "tests/uilib/core/AppTestResources.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/managers/ZUVIMouseManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <memory>

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// SetUp and TearDown delete this key with all below it. It has to match the name given to
// SetRegistryKey plus the name of the CWinApp, or leftovers of another run would be read as saved
// state.
const wchar_t kAppKey[] = L"SOFTWARE\\DapplinTests\\WorkspaceTest";
// The workspace's own section, without the trailing backslash that GetRegSectionPath adds. Code
// that passes it on as a profile path appends that backslash; subkey names joined to it begin with
// one.
const wchar_t kBase[] = L"SOFTWARE\\DapplinTests\\WorkspaceTest\\RUZWorkspace";

// Records the data version as loaders of other parts see it while loading runs.
class CRecordingWorkspace : public CZUVIWorkspace
{
public:
    // The version has to be caught here because LoadState may change it before it returns: on a
    // first start it is -1 in this hook and 0x1E0510 afterwards.
    void AfterLoadStateHook() override { versionWhileLoading = GetDataVersion(); }
    // Starts at 0, which no test expects, so a hook that did not run shows up as a failure.
    int versionWhileLoading = 0;
};

// Each test gets a new application object and an empty registry key. All tests share that one key,
// so they must not run at the same time in several processes.
class WorkspaceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The registry key is set before anything is stored. The deletion that follows also covers
        // a run that was broken off before its TearDown.
        m_app.SetRegistryKey(L"DapplinTests");
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
    }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey); }

    // Built before SetUp and destroyed after TearDown, so every workspace created in a test body
    // lives inside the application object's lifetime.
    CWinApp m_app{L"WorkspaceTest"};

    // Replaces the version that SaveState wrote and leaves the rest of the data alone, so the same
    // data can be offered as older or newer. The numbers are stored plainly, 29 and 10, not in the
    // packed form of GetDataVersion.
    static void StoreVersion(DWORD major, DWORD minor)
    {
        const CString key = CString(kBase) + L"\\RUZControlBarVersion";
        ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Major", REG_DWORD, &major, sizeof major);
        ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Minor", REG_DWORD, &minor, sizeof minor);
    }
};

TEST_F(WorkspaceTest, FirstStartLoadsDefaultsAndEndsAtTheCurrentVersion)
{
    CRecordingWorkspace workspace;
    EXPECT_STREQ(workspace.GetRegSectionPath(), CString(kBase) + L"\\");
    EXPECT_STREQ(workspace.GetRegSectionPath(L"Pinned"), CString(kBase) + L"\\Pinned\\");
    EXPECT_TRUE(workspace.LoadState());
    // -1 stands for data without a version. Loaders that run during LoadState can tell a first
    // start from an update by it.
    EXPECT_EQ(workspace.versionWhileLoading, -1);
    // Version 30.51 in packed form: 30 is 0x1E, the 5 fills the middle byte and the 1 the upper
    // half of the low byte.
    EXPECT_EQ(workspace.GetDataVersion(), 0x1E0510);
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 0);
    EXPECT_EQ(workspace.m_nSplitterOffset, -1);
    EXPECT_EQ(ZUVIGetWorkspace(), &workspace);
}

// The first workspace is destroyed before the second one loads, so whatever the second one knows
// has come from the registry.
TEST_F(WorkspaceTest, SavedStateIsRestored)
{
    {
        CZUVIWorkspace workspace;
        workspace.PinPath(TRUE, L"C:\\Lists\\a.txt", TRUE);
        workspace.PinPath(FALSE, L"C:\\Lists", TRUE);
        workspace.m_strRecentFolder = L"C:\\Exports";
        workspace.m_nSplitterOffset = 120;
        ASSERT_TRUE(workspace.SaveState());
    }
    // The size must hold the buffer's length on entry, because RegGetValueW reads it before it
    // writes the value.
    DWORD major = 0, size = sizeof major;
    EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, CString(kBase) + L"\\RUZControlBarVersion", L"Major", RRF_RT_REG_DWORD,
                             nullptr, &major, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(major, 30u);

    CRecordingWorkspace restored;
    ASSERT_TRUE(restored.LoadState());
    EXPECT_EQ(restored.versionWhileLoading, 0x1E0510);
    // Stored with other letter case, so this also shows that the lookup after a load ignores case.
    EXPECT_TRUE(restored.IsPinned(TRUE, L"c:\\lists\\A.TXT"));
    EXPECT_TRUE(restored.IsPinned(FALSE, L"C:\\Lists"));
    // The first argument selects one of two separate lists. The folder was pinned with FALSE and
    // must not turn up in the TRUE list.
    EXPECT_FALSE(restored.IsPinned(TRUE, L"C:\\Lists"));
    EXPECT_STREQ(restored.m_strRecentFolder, L"C:\\Exports");
    EXPECT_EQ(restored.m_nSplitterOffset, 120);
}

// Data of version 29.10 or older kept its pinned lists elsewhere: they are not read from there.
TEST_F(WorkspaceTest, PinnedListsAreReadOnlyFromNewerData)
{
    {
        CZUVIWorkspace workspace;
        workspace.PinPath(TRUE, L"C:\\a.txt", TRUE);
        ASSERT_TRUE(workspace.SaveState());
    }
    // The pairs sit on both sides of the limit: 29.10 is the last version refused and 29.11 the
    // first one read. 30.0 has a smaller minor number than both, so a check of the minor number
    // alone would fail here.
    const std::pair<DWORD, DWORD> versions[] = {{29, 10}, {29, 11}, {30, 0}};
    for (const auto& [major, minor] : versions)
    {
        // The loop changes only the version and never saves, so the list stored above serves all
        // three passes.
        StoreVersion(major, minor);
        CZUVIWorkspace workspace;
        workspace.LoadState();
        EXPECT_EQ(workspace.IsPinned(TRUE, L"C:\\a.txt"), !(major == 29 && minor == 10)) << major << "." << minor;
    }
}

TEST_F(WorkspaceTest, DataVersionNumbers)
{
    CZUVIWorkspace workspace;
    // Before any load or save the version is unknown, which reads as -1 and not as 0.
    EXPECT_EQ(workspace.GetDataVersion(), -1);
    // A one-digit minor number counts as tens: 30.5 and 30.50 both give 0x1E0500, while 30.51 adds
    // 0x10. 29.10 gives 0x1D0100. A minor number of -1 makes the whole version -1, even with a
    // valid major number.
    const std::tuple<int, int, int> cases[] = {
        {30, 5, 0x1E0500}, {30, 50, 0x1E0500}, {30, 51, 0x1E0510}, {29, 10, 0x1D0100}, {30, -1, -1}};
    for (const auto& [major, minor, expected] : cases)
    {
        workspace.m_nSavedVersionMajor = major;
        workspace.m_nSavedVersionMinor = minor;
        EXPECT_EQ(workspace.GetDataVersion(), expected) << major << "." << minor;
    }
}

TEST_F(WorkspaceTest, PinningIgnoresLetterCase)
{
    CZUVIWorkspace workspace;
    workspace.PinPath(TRUE, L"C:\\Data\\List.csv", TRUE);
    // The same path in other letter case is a duplicate and adds no second entry.
    workspace.PinPath(TRUE, L"c:\\data\\list.CSV", TRUE);
    // An empty path is ignored, so the count below stays at 1.
    workspace.PinPath(TRUE, L"", TRUE);
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 1);
    // FALSE as the last argument removes the entry, and it is found although the case differs from
    // the stored spelling.
    workspace.PinPath(TRUE, L"C:\\DATA\\LIST.CSV", FALSE);
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 0);
}

TEST_F(WorkspaceTest, SavingSwitchedOffWritesNothing)
{
    CZUVIWorkspace workspace;
    workspace.m_bSaveState = FALSE;
    EXPECT_FALSE(workspace.SaveState());
    HKEY key = nullptr;
    // Even the application's key must not exist, so the call may not create an empty section
    // either. The open is expected to fail, which leaves no handle to close.
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kAppKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(WorkspaceTest, IntegersAndCleaning)
{
    CZUVIWorkspace workspace;
    // Nothing is stored yet, so the second argument comes back as the default. The same call after
    // CleanState proves that the 27 is gone.
    EXPECT_EQ(workspace.GetInt(L"RecentVisualTheme", 25), 25);
    EXPECT_TRUE(workspace.WriteInt(L"RecentVisualTheme", 27));
    EXPECT_EQ(workspace.GetInt(L"RecentVisualTheme", 25), 27);
    EXPECT_TRUE(workspace.CleanState());
    EXPECT_EQ(workspace.GetInt(L"RecentVisualTheme", 25), 25);
    // The first clean-up removed everything, so the second finds nothing to delete and reports
    // FALSE.
    EXPECT_FALSE(workspace.CleanState());
}

TEST_F(WorkspaceTest, WindowPlacementIsRestoredOnlyOnScreen)
{
    // A plain system window without WS_VISIBLE is enough, since only its placement is read and
    // changed.
    HWND window = ::CreateWindowW(L"STATIC", L"placement", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // FromHandle gives a wrapper that does not own the window, so the test destroys the window
    // through its handle at the end.
    CWnd* frame = CWnd::FromHandle(window);
    CZUVIWorkspace workspace;
    EXPECT_FALSE(workspace.RestoreWindowPlacement(frame));  // nothing stored

    // The rectangle is given by its edges: 450 - 50 is a width of 400 and 360 - 60 a height of
    // 300, the size checked after the restore.
    ASSERT_TRUE(workspace.StoreWindowPlacement(CRect(50, 60, 450, 360), 0, SW_SHOWNORMAL));
    CRect rect;
    int flags = -1, showCmd = -1;
    ASSERT_TRUE(workspace.LoadWindowPlacement(rect, flags, showCmd));
    EXPECT_EQ(rect, CRect(50, 60, 450, 360));
    EXPECT_TRUE(workspace.RestoreWindowPlacement(frame));
    // GetWindowPlacement needs the length field filled in before the call.
    WINDOWPLACEMENT placement{sizeof placement};
    ::GetWindowPlacement(window, &placement);
    // Only the size is compared. The normal position is in workspace coordinates, which can be
    // shifted against screen coordinates by a taskbar at the top or left.
    EXPECT_EQ(CRect(placement.rcNormalPosition).Size(), CSize(400, 300));

    // Storing takes the position as it is; the refusal comes on restore, so a window is not put
    // where no monitor shows it.
    ASSERT_TRUE(workspace.StoreWindowPlacement(CRect(-5000, -5000, -4000, -4000), 0, SW_SHOWNORMAL));
    EXPECT_FALSE(workspace.RestoreWindowPlacement(frame));
    ::DestroyWindow(window);
}

// The bars and tables a main frame carries, in the state a user left them.
struct WorkspaceTestFrame
{
    // 59393 in decimal, the number that appears in the names of this toolbar's registry sections.
    static constexpr UINT kToolBarID = 0xE801;
    // 59648 in decimal, as in the section names of the pane.
    static constexpr UINT kPaneID = 0xE900;

    // The frame's window comes first because both bars are created as its children. Two frames
    // built this way have bars with equal IDs, so what one saves the other can load; only the
    // shortcut tells them apart.
    WorkspaceTestFrame(ACCEL shortcut)
    {
        pFrame = new CZUVIFrameWnd;  // deletes itself with its window
        pFrame->Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW);
        pFrame->m_hAccelTable = ::CreateAcceleratorTableW(&shortcut, 1);
        toolBar.Create(pFrame, CZUVIToolBar::DefaultBarStyle, kToolBarID);
        pane.Create(nullptr, L"Pane", WS_CHILD, CRect(0, 0, 80, 80), pFrame, kPaneID);
        pane.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
        pFrame->GetDockManager()->AddControlBar(&pane);
        pFrame->GetDockManager()->AddControlBar(&toolBar);
        // User toolbars take their IDs from 500 on, which is why the first one created is saved
        // under RUZToolBar-500.
        pFrame->GetFrameImpl().InitUserToolbars(nullptr, 500, 503);
    }
    // The body runs before the members are destroyed, so the frame's window takes its child
    // windows down while the toolbar and pane objects still exist.
    ~WorkspaceTestFrame()
    {
        if (::IsWindow(pFrame->GetSafeHwnd()))
            pFrame->DestroyWindow();
    }
    // The command of the frame's first shortcut, or 0.
    WORD FirstShortcutCommand() const
    {
        ACCEL entry{};
        // The table handle is read from the frame at each call, since loading is expected to put
        // other shortcuts in place of those the frame was built with.
        return ::CopyAcceleratorTableW(pFrame->m_hAccelTable, &entry, 1) == 1 ? entry.cmd : 0;
    }

    CZUVIFrameWnd* pFrame;
    CZUVIToolBar toolBar;
    CZUVIDockingControlBar pane;
};

// Asks only whether the value is there: any type is accepted, and null pointers for data and size
// mean nothing is copied.
BOOL WorkspaceValueExists(LPCTSTR lpszSubKey, LPCTSTR lpszValue)
{
    return ::RegGetValueW(HKEY_CURRENT_USER, CString(kBase) + lpszSubKey, lpszValue, RRF_RT_ANY, nullptr, nullptr,
                          nullptr) == ERROR_SUCCESS;
}

TEST_F(WorkspaceTest, AFrameRoundTripsItsBarsDockingAndManagers)
{
    CZUVIWorkspace workspace;
    ASSERT_TRUE(workspace.InitKeyboardManager());
    EXPECT_FALSE(workspace.InitKeyboardManager());  // one per process
    CZUVIMouseManager mouse;
    // The tool IDs run from 200, so the one tool created below is found again under 200.
    CZUVIUserToolsManager tools(100, 200, 210);
    {
        WorkspaceTestFrame saved(ACCEL{FVIRTKEY | FCONTROL, 'S', 40002});
        saved.toolBar.SetWindowText(L"Standard");
        saved.toolBar.EnableTextLabels(TRUE);
        saved.toolBar.SetMRUWidth(120);
        saved.pane.m_nPinState = 1;
        saved.pFrame->GetFrameImpl().SetWideSpacing(2);
        ASSERT_NE(saved.pFrame->GetFrameImpl().CreateUserToolbar(L"Mine"), nullptr);
        mouse.SetCommandForDblClick(5, 40001);
        CZUVIUserTool* pTool = tools.CreateNewTool();
        pTool->m_strLabel = L"Notepad";
        pTool->SetCommand(L"notepad.exe");
        GetCommandManager()->SetMenuItemImage(300, FALSE);
        // This setting is static and outlives the frame, as do the command manager's entries. Both
        // therefore have to be changed by hand before the load and put back after the test.
        CZUVIToolBar::s_bShowTooltips = FALSE;
        ASSERT_TRUE(workspace.SaveStateOfFrame(saved.pFrame));
    }
    // Each part in its own section below the workspace's.
    EXPECT_TRUE(WorkspaceValueExists(L"\\RUZToolBar-59393", L"Buttons"));
    EXPECT_TRUE(WorkspaceValueExists(L"\\RUZToolBar-500", L"Name"));
    EXPECT_TRUE(WorkspaceValueExists(L"\\RUZToolbarParameters", L"CommandsUsage"));
    EXPECT_TRUE(WorkspaceValueExists(L"\\RUZCommandManager", L"MenuUserImages"));
    EXPECT_TRUE(WorkspaceValueExists(L"\\RUZKeyboard-0", L"Accelerators"));
    EXPECT_TRUE(WorkspaceValueExists(L"\\ZUVIDockManager-0", L"DockingCBAndSliders"));
    EXPECT_TRUE(WorkspaceValueExists(L"\\ZUVIControlBar-59648", L"PinState"));
    // An empty subkey means the value lies directly in the workspace's section and not in one of
    // its own.
    EXPECT_TRUE(WorkspaceValueExists(L"", L"Mouse"));
    EXPECT_TRUE(WorkspaceValueExists(L"", L"Tools"));

    // This and the next two lines undo the state still held in memory. Without them the checks
    // after the load would pass even if nothing had been read.
    mouse.SetCommandForDblClick(5, 0);
    CZUVIToolBar::s_bShowTooltips = TRUE;
    GetCommandManager()->SetMenuItemImage(300, TRUE);
    // Built with command 40003, so finding 40002 later proves that the saved shortcuts replaced
    // its own.
    WorkspaceTestFrame restored(ACCEL{FVIRTKEY | FCONTROL, 'O', 40003});
    ASSERT_TRUE(workspace.LoadStateOfFrame(restored.pFrame));

    CString name;
    restored.toolBar.GetWindowText(name);
    EXPECT_STREQ(name, L"Standard");
    EXPECT_TRUE(restored.toolBar.IsTextLabels());
    EXPECT_EQ(restored.toolBar.GetMRUWidth(), 120);
    EXPECT_EQ(restored.pane.m_nPinState, 1);
    EXPECT_EQ(restored.pFrame->GetFrameImpl().GetWideSpacing(), 2);
    const CObList& userToolbars = restored.pFrame->GetFrameImpl().GetUserToolbars();
    // Stops the test here if the list is empty, because GetHead needs an element.
    ASSERT_EQ(userToolbars.GetCount(), 1);
    static_cast<CZUVIToolBar*>(userToolbars.GetHead())->GetWindowText(name);
    EXPECT_STREQ(name, L"Mine");
    EXPECT_EQ(restored.FirstShortcutCommand(), 40002);
    EXPECT_EQ(mouse.GetDoubleClickCommand(5), 40001u);
    ASSERT_NE(tools.FindTool(200), nullptr);
    EXPECT_STREQ(tools.FindTool(200)->m_strLabel, L"Notepad");
    EXPECT_TRUE(GetCommandManager()->IsMenuItemWithoutImage(300));
    EXPECT_FALSE(CZUVIToolBar::s_bShowTooltips);
    // Back to the starting values, since later tests in this process share them.
    CZUVIToolBar::s_bShowTooltips = TRUE;
    GetCommandManager()->SetMenuItemImage(300, TRUE);
}

DWORD WorkspaceDWord(LPCTSTR lpszSubKey, LPCTSTR lpszValue)
{
    // The start value stays in place when the value is missing or has another type, so a failed
    // read cannot pass for the 0 or 1 the tests expect.
    DWORD value = 0xFFFFFFFF, size = sizeof value;
    ::RegGetValueW(HKEY_CURRENT_USER, CString(kBase) + lpszSubKey, lpszValue, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

// Every bar keeps whether it was shown under its own key; the toolbar's archive starts with the same
// base record: the side bits, then the visibility.
TEST_F(WorkspaceTest, BarsKeepTheirVisibilityInTheBaseBarState)
{
    const CString profile = CString(kBase) + L"\\";
    // Lives outside the block so that the bytes outlast the toolbar. The storing archive is
    // buffered and has to be closed before they are all in here.
    CMemFile archived;
    {
        WorkspaceTestFrame saved(ACCEL{FVIRTKEY, VK_F6, 40005});
        ASSERT_TRUE(saved.pane.SaveState(profile));
        ASSERT_TRUE(saved.toolBar.SaveState(profile, 5));
        CArchive store(&archived, CArchive::store);
        saved.toolBar.Serialize(store);
        store.Close();
    }
    EXPECT_EQ(WorkspaceDWord(L"\\ZUVIBaseControlBar-59648", L"IsVisible"), 0u);   // a pane not shown
    EXPECT_EQ(WorkspaceDWord(L"\\ZUVIBaseControlBar-593935", L"IsVisible"), 1u);  // id 59393, index 5 in hex

    WorkspaceTestFrame restored(ACCEL{FVIRTKEY, VK_F6, 40005});
    // The dock state is FALSE before the load and TRUE after it, so the change is the work of
    // LoadState.
    EXPECT_FALSE(restored.pane.GetRecentDockState());
    ASSERT_TRUE(restored.pane.LoadState(profile));
    EXPECT_FALSE(restored.pane.GetRecentVisibleState());
    EXPECT_TRUE(restored.pane.GetRecentDockState());
    ASSERT_TRUE(restored.toolBar.LoadState(profile, 5));
    EXPECT_TRUE(restored.toolBar.GetRecentVisibleState());
    EXPECT_FALSE(restored.pane.LoadState(profile, 7));  // nothing saved under that index

    // Writing left the position at the end, so reading must first go back to the start.
    archived.SeekToBegin();
    CArchive load(&archived, CArchive::load);
    // A plain base bar can read a toolbar's archive because the base record comes first; the rest
    // of the data is left unread.
    CZUVIBaseControlBar bar;
    // Set beforehand to show that reading replaces only the side bits: the border stays and
    // AlignTop is added.
    bar.SetBarStyle(CZUVIBaseControlBar::BorderBottom);
    bar.Serialize(load);
    EXPECT_EQ(bar.GetBarStyle(), CZUVIBaseControlBar::BorderBottom | CZUVIBaseControlBar::AlignTop);
    EXPECT_TRUE(bar.GetRecentVisibleState());
}

// The docking layout is read only from data that has a version; a damaged one is not applied.
TEST_F(WorkspaceTest, DockingLayoutNeedsAVersionAndAValidArchive)
{
    CZUVIWorkspace workspace;
    WorkspaceTestFrame frame(ACCEL{FVIRTKEY, VK_F5, 40004});
    CZUVIDockManager& dockManager = *frame.pFrame->GetDockManager();
    // Calls the dock manager directly, past the version check that the workspace makes. Index 0
    // gives the section ZUVIDockManager-0.
    ASSERT_TRUE(dockManager.SaveState(CString(kBase) + L"\\", 0));
    // the pane sits in no slider, so the layout read back takes it up nowhere
    ASSERT_TRUE(dockManager.LoadState(CString(kBase) + L"\\", 0));
    EXPECT_EQ(dockManager.GetLoadedBars().GetCount(), 0);

    const BYTE damaged[] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};  // a slider entry this frame cannot rebuild
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, CString(kBase) + L"\\ZUVIDockManager-0", L"DockingCBAndSliders",
                                REG_BINARY, damaged, sizeof damaged),
              ERROR_SUCCESS);
    EXPECT_FALSE(dockManager.LoadState(CString(kBase) + L"\\", 0));
    EXPECT_EQ(dockManager.GetLoadedBars().GetCount(), 0);

    // First start: without a version section the workspace leaves the docking layout, and with it
    // the panes' own states, alone; once it saved its version it loads them.
    frame.pane.m_nPinState = 1;
    // Writes the layout without a version section, which is the state the next workspace load has
    // to leave alone.
    ASSERT_TRUE(dockManager.SaveState(CString(kBase) + L"\\", 0));
    // Now differs from the stored 1, so a load that wrongly took effect would be seen.
    frame.pane.m_nPinState = 0;
    // Skipping the layout is not a failure: the call still answers TRUE.
    ASSERT_TRUE(workspace.LoadStateOfFrame(frame.pFrame));
    EXPECT_EQ(frame.pane.m_nPinState, 0);
    frame.pane.m_nPinState = 1;
    // Saving through the workspace also writes the version, so the same load now restores the
    // pane's 1.
    ASSERT_TRUE(workspace.SaveStateOfFrame(frame.pFrame));
    frame.pane.m_nPinState = 0;
    ASSERT_TRUE(workspace.LoadStateOfFrame(frame.pFrame));
    EXPECT_EQ(frame.pane.m_nPinState, 1);
}

// A frame that remembers the last command sent to it.
class CommandRecordingFrame : public CZUVIFrameWnd
{
public:
    UINT lastCommand = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam is the command ID. It is noted before the base class handles the
        // message, which then runs as usual.
        if (message == WM_COMMAND)
            lastCommand = LOWORD(wParam);
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(WorkspaceTest, ADoubleClickInAViewRunsTheCommandBoundToIt)
{
    CZUVIWorkspace workspace;
    auto* pFrame = new CommandRecordingFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW));
    // A child of the frame, so the command bound to the double-click has to find its way up from
    // the view.
    CWnd view;
    ASSERT_TRUE(view.Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), pFrame, 1));
    EXPECT_FALSE(workspace.OnViewDoubleClick(&view, 7));  // no mouse manager

    CZUVIMouseManager mouse;
    EXPECT_FALSE(workspace.OnViewDoubleClick(&view, 7));  // nothing bound
    mouse.SetCommandForDblClick(7, 40010);
    EXPECT_TRUE(workspace.OnViewDoubleClick(&view, 7));
    // No messages are pumped before this check, so the command must have arrived by the time
    // OnViewDoubleClick returned.
    EXPECT_EQ(pFrame->lastCommand, 40010u);
    pFrame->DestroyWindow();
}

TEST_F(WorkspaceTest, ManagersItCreatesAreItsOwnAndOthersAreLeftAlone)
{
    // These globals belong to the whole process. A manager left over from another test would make
    // the Init calls below answer FALSE, so the test stops at once.
    ASSERT_EQ(g_pTooltipManager, nullptr);
    ASSERT_EQ(g_pContextMenuManager, nullptr);
    ASSERT_EQ(g_pShellManager, nullptr);
    // Exists before the workspace, which must therefore neither create a shell manager nor clear
    // this one when it goes.
    CZUVIShellManager applicationShell;
    {
        CZUVIWorkspace workspace;
        EXPECT_FALSE(workspace.InitShellManager());
        EXPECT_TRUE(workspace.InitTooltipManager());
        CZUVITooltipManager* pTooltips = g_pTooltipManager;
        ASSERT_NE(pTooltips, nullptr);
        // The second call answers FALSE and keeps the first manager, so pointers already handed
        // out stay valid.
        EXPECT_FALSE(workspace.InitTooltipManager());
        EXPECT_EQ(g_pTooltipManager, pTooltips);

        // Creates the manager on the first call and returns the same one afterwards, so the
        // explicit Init call below has nothing left to do.
        CZUVIContextMenuManager* pMenus = workspace.GetContextMenuManager();
        ASSERT_NE(pMenus, nullptr);
        EXPECT_EQ(workspace.GetContextMenuManager(), pMenus);
        EXPECT_FALSE(workspace.InitContextMenuManager());
    }
    EXPECT_EQ(g_pTooltipManager, nullptr);
    EXPECT_EQ(g_pContextMenuManager, nullptr);
    EXPECT_EQ(g_pShellManager, &applicationShell);
}

// Handles what is queued and returns once the queue is empty, without waiting. Keys are not
// translated into characters; the test sends its key messages straight to the menu.
void PumpPendingMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
}

TEST_F(WorkspaceTest, APopupMenuShowsThroughTheContextMenuManager)
{
    auto* pOwner = new CommandRecordingFrame;  // deletes itself with its window
    ASSERT_TRUE(pOwner->Create(nullptr, L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    // With automatic enabling a frame disables menu items whose commands have no handler, and a
    // disabled first item could not be chosen.
    pOwner->m_bAutoMenuEnable = FALSE;  // the test's commands have no handlers
    {
        CZUVIWorkspace workspace;
        EXPECT_FALSE(workspace.ShowPopupMenu(IDR_TEST_CONTEXT_MENU, CPoint(60, 60), pOwner));  // no manager

        CZUVIContextMenuManager* pMenus = workspace.GetContextMenuManager();
        ASSERT_NE(pMenus, nullptr);
        EXPECT_FALSE(workspace.ShowPopupMenu(IDR_TEST_CONTEXT_MENU, CPoint(60, 60), pOwner));  // not registered
        // A resource ID alone is not enough: the menu must be added to the manager before
        // ShowPopupMenu finds it.
        ASSERT_TRUE(pMenus->AddMenu(L"Test", IDR_TEST_CONTEXT_MENU));
        EXPECT_TRUE(workspace.ShowPopupMenu(IDR_TEST_CONTEXT_MENU, CPoint(60, 60), pOwner));

        // The library's popup menu is open at once; its first item is chosen from the keyboard.
        CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
        ASSERT_NE(pMenu, nullptr);
        pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
        pMenu->SendMessage(WM_KEYDOWN, VK_RETURN);
        // Messages the menu may have posted are handled before the checks that it is closed and
        // its command has arrived.
        PumpPendingMessages();
        EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
        EXPECT_EQ(pOwner->lastCommand, UINT(ID_TEST_CONTEXT_FIRST));
    }
    // Destroyed after the block, so the workspace and its context menu manager are gone before the
    // owner window.
    pOwner->DestroyWindow();
}
}  // namespace
