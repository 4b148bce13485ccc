/*
 * Checks the shell manager's helpers without any window: splitting and joining item lists, judging
 * file names, completing paths, reading an Explorer setting, resolving shortcuts and writing paths
 * relative to the desktop. The fixture starts COM and makes a fresh temporary folder with one
 * subfolder, Inner, which serves as the known existing target. Item lists handed out by the
 * manager belong to the test and go back through FreeItemList. Most path helpers are static and
 * report through a return value plus an in-out string, so the tests check both.
 */
#include "uilib/controls/shell/ZUVIShellManager.h"

#include "tests/uilib/controls/TestFolderSupport.h"

#include <gtest/gtest.h>

#include <shlobj.h>

namespace shell_manager_test
{
// The buffer starts zeroed, so a list without a file system path gives an empty string.
CString PathOf(LPCITEMIDLIST pidl)
{
    wchar_t szPath[MAX_PATH] = {};
    ::SHGetPathFromIDListW(pidl, szPath);
    return szPath;
}

class ShellManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::CoInitialize(nullptr);
        m_strFolder = testfolders::FreshTempFolder(L"ShellManagerTest");
        ::CreateDirectoryW(m_strFolder + L"\\Inner", nullptr);
    }
    // RemoveDirectory takes only empty folders, so Inner goes before its parent, and a test that
    // puts a file here has to delete it itself.
    void TearDown() override
    {
        ::RemoveDirectoryW(m_strFolder + L"\\Inner");
        ::RemoveDirectoryW(m_strFolder);
        ::CoUninitialize();
    }

    CZUVIShellManager m_manager;
    CString m_strFolder;
};

TEST_F(ShellManagerTest, ItemListsSplitAndJoinBackToTheSamePath)
{
    LPITEMIDLIST pidl = nullptr;
    ASSERT_EQ(m_manager.ItemListFromPath(m_strFolder + L"\\Inner", pidl), S_OK);
    const UINT nCount = CZUVIShellManager::CountItemIds(pidl);
    // The steps below need a last id and a non-empty parent.
    ASSERT_GE(nCount, 2u);

    LPITEMIDLIST pidlParent = nullptr;
    // The return value is the level of the parent, that is, the number of ids left: a list of 5
    // ids gives 4.
    EXPECT_EQ(m_manager.GetParentItemList(pidl, &pidlParent), int(nCount) - 1);
    EXPECT_EQ(PathOf(pidlParent).CompareNoCase(m_strFolder), 0);
    // TRUE copies the last id alone, the piece that the parent list lacks.
    LPITEMIDLIST pidlLast = m_manager.DuplicateItemList(pidl, TRUE);
    EXPECT_EQ(CZUVIShellManager::CountItemIds(pidlLast), 1u);
    LPITEMIDLIST pidlJoined = m_manager.JoinItemLists(pidlParent, pidlLast);
    // Must hold before the memcmp, which reads that many bytes from both lists.
    ASSERT_EQ(CZUVIShellManager::GetItemListSize(pidlJoined), CZUVIShellManager::GetItemListSize(pidl));
    EXPECT_EQ(memcmp(pidlJoined, pidl, CZUVIShellManager::GetItemListSize(pidl)), 0);

    // A null first list gives a copy of the second.
    LPITEMIDLIST pidlCopy = m_manager.JoinItemLists(nullptr, pidl);
    EXPECT_EQ(PathOf(pidlCopy).CompareNoCase(m_strFolder + L"\\Inner"), 0);

    // One id: the desktop's (empty) list and level 0; the desktop's own list has no parent.
    LPITEMIDLIST pidlTop = nullptr;
    EXPECT_EQ(m_manager.GetParentItemList(pidlLast, &pidlTop), 0);
    ASSERT_NE(pidlTop, nullptr);
    EXPECT_EQ(CZUVIShellManager::CountItemIds(pidlTop), 0u);
    LPITEMIDLIST pidlNone = nullptr;
    // The empty list has nothing to cut off, so the level is -1 and the output stays null.
    EXPECT_EQ(m_manager.GetParentItemList(pidlTop, &pidlNone), -1);
    EXPECT_EQ(pidlNone, nullptr);

    EXPECT_EQ(CZUVIShellManager::GetItemListSize(nullptr), 0u);
    EXPECT_EQ(CZUVIShellManager::CountItemIds(nullptr), 0u);
    EXPECT_EQ(m_manager.DuplicateItemList(nullptr), nullptr);
    // Every list made above is freed once; pidlNone is null and is left out.
    for (LPITEMIDLIST p : {pidl, pidlParent, pidlLast, pidlJoined, pidlCopy, pidlTop})
        m_manager.FreeItemList(p);
}

TEST_F(ShellManagerTest, PathsTooLongOrUnknownGiveNoList)
{
    // Starts as a non-null dummy, so the checks show that a failed call sets the output to null
    // itself.
    LPITEMIDLIST pidl = reinterpret_cast<LPITEMIDLIST>(1);
    // MAX_PATH characters leave no room for the terminating null in a MAX_PATH buffer, so this is
    // the shortest length that is too long.
    EXPECT_TRUE(FAILED(m_manager.ItemListFromPath(CString(L'a', MAX_PATH), pidl)));
    EXPECT_EQ(pidl, nullptr);
    EXPECT_TRUE(FAILED(m_manager.ItemListFromPath(m_strFolder + L"\\Missing\\Deeper", pidl)));
    EXPECT_EQ(pidl, nullptr);
}

TEST_F(ShellManagerTest, FileNamesRefuseReservedCharactersAndDevices)
{
    // Device names match in any case. COM and LPT need exactly one digit: com1 is refused, while
    // COM and COM10 are ordinary names. The superscript one (\x00B9) counts as a digit. Only the
    // part before the first dot is compared, so aux.tar.gz is refused but report.con is fine.
    const struct
    {
        LPCWSTR lpszName;
        BOOL bValid;
    } cases[] = {{L"report.txt", TRUE},
                 {L"with space", TRUE},
                 {L"COM10", TRUE},
                 {L"com1", FALSE},
                 {L"Lpt9", FALSE},
                 {L"nul", FALSE},
                 {L"a:b", FALSE},
                 {L"a/b", FALSE},
                 {L"a\\b", FALSE},
                 {L"what?", FALSE},
                 {L"tab\there", FALSE},
                 {L"quote\"", FALSE},
                 // A device's name stays the device's with an extension, a dot or blanks after it.
                 {L"CON.txt", FALSE},
                 {L"nul.", FALSE},
                 {L"LPT1 .png", FALSE},
                 {L"aux.tar.gz", FALSE},
                 {L"conin$", FALSE},
                 {L"COM\x00B9.log", FALSE},
                 {L"CONSOLE.txt", TRUE},
                 {L"NULL", TRUE},
                 {L"report.con", TRUE},
                 {L"COM", TRUE}};
    for (const auto& test : cases)
        EXPECT_EQ(CZUVIShellManager::IsValidFileName(test.lpszName), test.bValid)
            << CStringA(test.lpszName).GetString();
}

TEST_F(ShellManagerTest, MakeFullPathCompletesAgainstTheFolder)
{
    const struct
    {
        LPCWSTR lpszPath;
        LPCWSTR lpszFolder;
        BOOL bResult;
        LPCWSTR lpszExpected;
    } cases[] = {
        {L"\\data\\list.txt", L"D:\\work\\lists", TRUE, L"D:\\data\\list.txt"},
        {L"\\data\\list.txt", L"\\\\server\\share", FALSE, L"\\data\\list.txt"},
        {L"..\\other", L"C:\\work\\lists", TRUE, L"C:\\work\\other"},
        {L"list.txt", L"C:\\work", TRUE, L"C:\\work\\list.txt"},
        {L"C:\\abs.txt", L"D:\\x", TRUE, L"C:\\abs.txt"},
        {L"\\\\server\\share\\f", L"D:\\x", TRUE, L"\\\\server\\share\\f"},
        {L"", L"C:\\work", FALSE, L""},
    };
    for (const auto& test : cases)
    {
        // The path is input and output at once, so each case needs its own copy.
        CString strPath = test.lpszPath;
        EXPECT_EQ(CZUVIShellManager::MakeFullPath(strPath, test.lpszFolder, FALSE), test.bResult);
        EXPECT_EQ(strPath, CString(test.lpszExpected));
    }
    // With the must-exist flag only an existing result replaces the path.
    CString strMissing = L"Nothing.here";
    EXPECT_FALSE(CZUVIShellManager::MakeFullPath(strMissing, m_strFolder, TRUE));
    EXPECT_EQ(strMissing, CString(L"Nothing.here"));
    CString strInner = L"Inner";
    EXPECT_TRUE(CZUVIShellManager::MakeFullPath(strInner, m_strFolder, TRUE));
    EXPECT_EQ(strInner, m_strFolder + L"\\Inner");
}

TEST_F(ShellManagerTest, ExplorerHiddenSettingReadsTwoAsOff)
{
    const LPCWSTR lpszKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, lpszKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    // The test writes to the current user's real setting, so the old value is kept and put back at
    // the end. The checks in between use EXPECT, which carries on after a failure; an ASSERT there
    // would return before the restore.
    DWORD dwSaved = 0;
    DWORD cbSaved = sizeof dwSaved;
    const BOOL bHadValue = ::RegQueryValueExW(hKey, L"Hidden", nullptr, nullptr, reinterpret_cast<BYTE*>(&dwSaved),
                                              &cbSaved) == ERROR_SUCCESS;
    const auto setHidden = [&](DWORD dwValue)
    { ::RegSetValueExW(hKey, L"Hidden", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof dwValue); };

    // Explorer stores 1 for showing hidden files and 2 for not showing them, so a plain non-zero
    // test would read 2 as on.
    setHidden(2);
    EXPECT_FALSE(CZUVIShellManager::GetExplorerAdvancedFlag(3));
    setHidden(1);
    EXPECT_TRUE(CZUVIShellManager::GetExplorerAdvancedFlag(3));
    ::RegDeleteValueW(hKey, L"Hidden");
    // A missing value also reads as off.
    EXPECT_FALSE(CZUVIShellManager::GetExplorerAdvancedFlag(3));
    EXPECT_FALSE(CZUVIShellManager::GetExplorerAdvancedFlag(4));
    // If there was no value before, the deletion above has already restored that state.
    if (bHadValue)
        setHidden(dwSaved);
    ::RegCloseKey(hKey);
}

TEST_F(ShellManagerTest, ShortcutResolvesToItsTarget)
{
    // The link file has to be deleted at the end of the test, or the fixture could not remove the
    // folder.
    const CString strLink = m_strFolder + L"\\target.lnk";
    IShellLinkW* pLink = nullptr;
    ASSERT_EQ(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&pLink)),
              S_OK);
    pLink->SetPath(m_strFolder + L"\\Inner");
    IPersistFile* pFile = nullptr;
    pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile));
    // The shortcut reaches the disk only here, through the object's second interface, and the
    // resolver reads it from there.
    ASSERT_EQ(pFile->Save(strLink, TRUE), S_OK);
    pFile->Release();
    pLink->Release();

    // Old text shows whether the call really replaces the output.
    CString strTarget = L"stale";
    EXPECT_TRUE(CZUVIShellManager::ResolveShortcut(strLink, strTarget, FALSE));
    EXPECT_EQ(strTarget.CompareNoCase(m_strFolder + L"\\Inner"), 0);
    // Not a shortcut: no target, and the stale text is gone.
    EXPECT_FALSE(CZUVIShellManager::ResolveShortcut(m_strFolder + L"\\Inner", strTarget, FALSE));
    EXPECT_TRUE(strTarget.IsEmpty());
    ::DeleteFileW(strLink);
}

TEST_F(ShellManagerTest, DesktopRelativeFormShowsTheProfileUnderTheDesktop)
{
    wchar_t szDesktop[MAX_PATH] = {};
    ASSERT_TRUE(::SHGetSpecialFolderPathW(nullptr, szDesktop, CSIDL_DESKTOPDIRECTORY, FALSE));
    const CString strDesktop(szDesktop);
    // "\Desktop" has 8 characters. A desktop redirected to another folder name would not fit the
    // expected strings, so the test is skipped there.
    if (strDesktop.Right(8).CompareNoCase(L"\\Desktop") != 0)
        GTEST_SKIP() << "the desktop is not a profile's Desktop folder here";
    // For C:\Users\me\Desktop this gives C:\Users\me, and the next line takes "me" from it.
    const CString strProfile = strDesktop.Left(strDesktop.GetLength() - 8);
    const CString strUser = strProfile.Mid(strProfile.ReverseFind(L'\\') + 1);

    CString strResult;
    EXPECT_TRUE(CZUVIShellManager::PathToDesktopRelative(strDesktop + L"\\Lists", strResult));
    EXPECT_EQ(strResult, CString(L"\\Lists"));
    EXPECT_TRUE(CZUVIShellManager::PathToDesktopRelative(strProfile + L"\\Documents", strResult));
    // A path in the profile but outside the Desktop folder starts with the user's name, here
    // \me\Documents.
    EXPECT_EQ(strResult, L"\\" + strUser + L"\\Documents");
    EXPECT_TRUE(CZUVIShellManager::PathToDesktopRelative(strDesktop, strResult));
    // The desktop itself also gives an empty string, so only the return value tells it from a path
    // that can't be expressed.
    EXPECT_TRUE(strResult.IsEmpty());
    EXPECT_FALSE(CZUVIShellManager::PathToDesktopRelative(L"Q:\\elsewhere", strResult));
    EXPECT_TRUE(strResult.IsEmpty());
    // Names that only begin like the profile or the Desktop folder are other folders.
    EXPECT_TRUE(CZUVIShellManager::PathToDesktopRelative(strDesktop + L"Old\\Lists", strResult));
    // DesktopOld is a sibling of Desktop, so the path gets the profile form.
    EXPECT_EQ(strResult, L"\\" + strUser + L"\\DesktopOld\\Lists");
    // C:\Users\meX is not below C:\Users\me, so neither form applies.
    EXPECT_FALSE(CZUVIShellManager::PathToDesktopRelative(strProfile + L"X\\Documents", strResult));
    EXPECT_TRUE(strResult.IsEmpty());
}
}  // namespace shell_manager_test
