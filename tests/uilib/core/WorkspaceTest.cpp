// Workspace state in the real registry under the test application's key: first start, a save and
// a restore, the version gate of the pinned lists, and the main window's placement.
#include "uilib/core/ZUVIWorkspace.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcWnd.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// The application key that TearDown deletes; the keys a test writes are below it. SetRegistryKey
// supplies DapplinTests and the CWinApp constructor supplies WorkspaceTest.
const wchar_t kAppKey[] = L"SOFTWARE\\DapplinTests\\WorkspaceTest";
const wchar_t kBase[] = L"SOFTWARE\\DapplinTests\\WorkspaceTest\\RUZWorkspace";

// Records the data version as loaders of other parts see it while loading runs.
class CRecordingWorkspace : public CZUVIWorkspace
{
public:
    // Loading calls this before the version moves on: on a first start it sees -1, while
    // GetDataVersion gives 0x1E0510 once LoadState has returned.
    void AfterLoadStateHook() override { versionWhileLoading = GetDataVersion(); }
    int versionWhileLoading = 0;
};

class WorkspaceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The key must be set before a test builds a workspace, because registry paths derive from
        // it. The tree is deleted here as well as in TearDown, so a run that was cut off cannot
        // leak state into the next.
        m_app.SetRegistryKey(L"DapplinTests");
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
    }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey); }

    CWinApp m_app{L"WorkspaceTest"};

    // Overwrites only the two version values, so the pinned lists saved earlier stay in place and
    // look as if another version had written them.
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
    EXPECT_EQ(workspace.versionWhileLoading, -1);
    EXPECT_EQ(workspace.GetDataVersion(), 0x1E0510);
    // With no stored data the list is empty and the splitter offset is -1.
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 0);
    EXPECT_EQ(workspace.m_nSplitterOffset, -1);
    EXPECT_EQ(ZUVIGetWorkspace(), &workspace);
}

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
    // size is both input and output: it must hold the buffer's size before the call.
    DWORD major = 0, size = sizeof major;
    EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, CString(kBase) + L"\\RUZControlBarVersion", L"Major",
                             RRF_RT_REG_DWORD, nullptr, &major, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(major, 30u);

    CRecordingWorkspace restored;
    ASSERT_TRUE(restored.LoadState());
    EXPECT_EQ(restored.versionWhileLoading, 0x1E0510);
    // The stored path is found in another letter case, so the comparison after a restore ignores
    // case as well.
    EXPECT_TRUE(restored.IsPinned(TRUE, L"c:\\lists\\A.TXT"));
    EXPECT_TRUE(restored.IsPinned(FALSE, L"C:\\Lists"));
    // The two lists are separate: this path was pinned under FALSE only.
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
    // Both sides of the gate: 29.10 is the last version whose lists are skipped, 29.11 the first
    // whose lists are read.
    const std::pair<DWORD, DWORD> versions[] = {{29, 10}, {29, 11}, {30, 0}};
    for (const auto& [major, minor] : versions)
    {
        StoreVersion(major, minor);
        CZUVIWorkspace workspace;
        workspace.LoadState();
        EXPECT_EQ(workspace.IsPinned(TRUE, L"C:\\a.txt"), !(major == 29 && minor == 10)) << major << "." << minor;
    }
}

TEST_F(WorkspaceTest, DataVersionNumbers)
{
    CZUVIWorkspace workspace;
    // Before anything is loaded the version is unknown, which reads as -1.
    EXPECT_EQ(workspace.GetDataVersion(), -1);
    // The major number fills the bits from 16 up, the minor's tens digit those from bit 8 and its
    // units digit those from bit 4. So 30.51 gives 0x1E, 5 and 1, that is 0x1E0510. A single-digit
    // minor counts as tens, which makes 30.5 equal to 30.50. A minor of -1 makes the whole version
    // -1.
    const std::tuple<int, int, int> cases[] = {{30, 5, 0x1E0500}, {30, 50, 0x1E0500}, {30, 51, 0x1E0510},
                                               {29, 10, 0x1D0100}, {30, -1, -1}};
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
    workspace.PinPath(TRUE, L"c:\\data\\list.CSV", TRUE);
    // An empty path is ignored and the line before is a duplicate, so one entry remains of three
    // calls.
    workspace.PinPath(TRUE, L"", TRUE);
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 1);
    workspace.PinPath(TRUE, L"C:\\DATA\\LIST.CSV", FALSE);
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 0);
}

TEST_F(WorkspaceTest, SavingSwitchedOffWritesNothing)
{
    CZUVIWorkspace workspace;
    workspace.m_bSaveState = FALSE;
    EXPECT_FALSE(workspace.SaveState());
    HKEY key = nullptr;
    // SetUp removed the key, so its absence shows that the refused save did not even create it.
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kAppKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(WorkspaceTest, IntegersAndCleaning)
{
    CZUVIWorkspace workspace;
    EXPECT_EQ(workspace.GetInt(L"RecentVisualTheme", 25), 25);
    EXPECT_TRUE(workspace.WriteInt(L"RecentVisualTheme", 27));
    EXPECT_EQ(workspace.GetInt(L"RecentVisualTheme", 25), 27);
    // Cleaning removes the stored value, so the next read falls back to its default. A second
    // cleaning finds nothing to delete and returns FALSE.
    EXPECT_TRUE(workspace.CleanState());
    EXPECT_EQ(workspace.GetInt(L"RecentVisualTheme", 25), 25);
    EXPECT_FALSE(workspace.CleanState());
}

TEST_F(WorkspaceTest, WindowPlacementIsRestoredOnlyOnScreen)
{
    HWND window = ::CreateWindowW(L"STATIC", L"placement", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    CWnd* frame = CWnd::FromHandle(window);
    CZUVIWorkspace workspace;
    EXPECT_FALSE(workspace.RestoreWindowPlacement(frame));  // nothing stored

    ASSERT_TRUE(workspace.StoreWindowPlacement(CRect(50, 60, 450, 360), 0, SW_SHOWNORMAL));
    CRect rect;
    // Start values that the stored 0 and SW_SHOWNORMAL would replace.
    int flags = -1, showCmd = -1;
    ASSERT_TRUE(workspace.LoadWindowPlacement(rect, flags, showCmd));
    EXPECT_EQ(rect, CRect(50, 60, 450, 360));
    EXPECT_TRUE(workspace.RestoreWindowPlacement(frame));
    // GetWindowPlacement needs the length field set before the call; it is the structure's first
    // member.
    WINDOWPLACEMENT placement{sizeof placement};
    ::GetWindowPlacement(window, &placement);
    // The stored corners give 450 - 50 = 400 by 360 - 60 = 300, in place of the 100 by 100 the
    // window was created with.
    EXPECT_EQ(CRect(placement.rcNormalPosition).Size(), CSize(400, 300));

    // Storing does not check the position. The restore does, and refuses a rectangle that lies
    // wholly off the screen.
    ASSERT_TRUE(workspace.StoreWindowPlacement(CRect(-5000, -5000, -4000, -4000), 0, SW_SHOWNORMAL));
    EXPECT_FALSE(workspace.RestoreWindowPlacement(frame));
    ::DestroyWindow(window);
}
}  // namespace
