#include "uilib/controls/shell/ZUVIShellBreadcrumb.h"
#include "uilib/controls/shell/ZUVIShellList.h"
#include "uilib/controls/shell/ZUVIShellTree.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/TestFolderSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace shell_views_test
{
using editstest::Click;
using editstest::Key;
using editstest::Pump;
using editstest::SendMouse;
using editstest::Type;
using testfolders::WriteFile;

constexpr UINT kListId = 100;
constexpr UINT kTreeId = 101;
// CShellHost compares this ID with the sender ID in WM_NOTIFY, so a breadcrumb created under
// another ID would not be counted.
constexpr UINT kCrumbId = 102;

// Counts the shell controls' notices to their parent.
class CShellHost : public editstest::CHostWnd
{
public:
    // Both counters only ever grow. Tests take the value before an action and compare the
    // difference, so notices sent while controls are being set up do not matter.
    int nFolderChanges = 0;
    int nCrumbSelections = 0;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == ZUVIM_CHANGE_CURRENT_FOLDER)
            ++nFolderChanges;
        // The message test has to come first: lParam points to an NMHDR only for WM_NOTIFY, and
        // the short circuit keeps the cast from being followed for other messages.
        if (message == WM_NOTIFY && wParam == kCrumbId &&
            reinterpret_cast<NMHDR*>(lParam)->code == BCCN_SELECTIONCHANGED)
            ++nCrumbSelections;
        // Counted messages still go on to the base class, so counting does not change how the host
        // answers them.
        return editstest::CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// A shell list whose change notices a test can hand over itself: Wine tells a watcher that is not
// recursive only about its folder, never about the items in it.
class CNoticeShellList : public CZUVIShellList
{
public:
    using CZUVIShellList::OnShellChange;
};

// A folder tree made for each test: Alpha (empty), Beta (inner.txt) and three files of 0, 1 and 1,024 bytes.
class ShellViewsTest : public testfolders::AlphaBetaFolderTest
{
protected:
    // The breadcrumb click test expects this same string as the item text of the root folder, so
    // the two have to change together.
    ShellViewsTest() : AlphaBetaFolderTest(L"ShellViewsTest") {}
    void SetUp() override
    {
        // The base goes first because the lines below write under m_strRoot and into Beta, which
        // this method does not create itself.
        AlphaBetaFolderTest::SetUp();
        WriteFile(m_strRoot + L"\\Beta\\inner.txt", 10);
        WriteFile(m_strRoot + L"\\empty.txt", 0);
        WriteFile(m_strRoot + L"\\one.bin", 1);
        WriteFile(m_strRoot + L"\\kilo.dat", 1024);
        // The rectangle is 600 wide and 400 high. The tree takes x 0 to 200 and the list 200 to
        // 600, both down to y 360, and the breadcrumb lies from y 370 to 394. They do not overlap,
        // so a simulated click reaches the intended control.
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 700, 500), RGB(240, 240, 240)));
    }
    void TearDown() override
    {
        // Destroying the host destroys its child windows too. Pumping afterwards lets queued
        // messages run while the control objects still exist and before the base does its own
        // teardown.
        m_host.DestroyWindow();
        Pump();
        AlphaBetaFolderTest::TearDown();
    }

    // Returns the result instead of asserting it, because one test expects creation to fail.
    // dwView replaces the default details view, so a caller passes every view flag it wants.
    // LVS_EDITLABELS is needed by the rename test, which opens the label edit with a message.
    BOOL CreateList(DWORD dwView = LVS_REPORT)
    {
        return m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | dwView | LVS_EDITLABELS | LVS_SHOWSELALWAYS,
                             CRect(200, 0, 600, 360), &m_host, kListId);
    }
    // The tree starts unconnected to the list. Tests that want the two linked call SetRelatedList
    // once both windows exist.
    BOOL CreateTree()
    {
        return m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                 TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                             CRect(0, 0, 200, 360), &m_host, kTreeId);
    }

    // Walks the items in order and returns the first whose column 0 text matches regardless of
    // case, or -1. It compares the shown text, which may lack the extension, and the index holds
    // only until the list changes.
    int ItemNamed(LPCWSTR lpszName)
    {
        for (int nItem = 0; nItem < m_list.GetItemCount(); ++nItem)
            if (m_list.GetItemText(nItem, 0).CompareNoCase(lpszName) == 0)
                return nItem;
        return -1;
    }
    CPoint ItemCentre(int nItem)
    {
        CRect rect;
        m_list.GetItemRect(nItem, &rect, LVIR_LABEL);
        CPoint pt(rect.left + 6, rect.CenterPoint().y);
        m_list.ClientToScreen(&pt);
        return pt;
    }
    // The crumb's free area at the right, where a click starts typing a path.
    static CPoint TypingPoint(CZUVIBreadcrumb& crumb)
    {
        // The point lies 10 pixels in from the right edge at half height, converted to screen
        // coordinates for the simulated mouse.
        CRect rect;
        crumb.GetClientRect(rect);
        CPoint pt(rect.right - 10, rect.CenterPoint().y);
        crumb.ClientToScreen(&pt);
        return pt;
    }
    CPoint TreeItemCentre(HTREEITEM hItem)
    {
        CRect rect;
        // TRUE asks for the rectangle of the text alone, so the click lands on the label and not
        // on the expand button or the indent. The item has to be visible for a rectangle to exist,
        // which is why the caller uses EnsureVisible first.
        m_tree.GetItemRect(hItem, &rect, TRUE);
        CPoint pt = rect.CenterPoint();
        m_tree.ClientToScreen(&pt);
        return pt;
    }
    CString CurrentPath()
    {
        // The string starts empty and the call's result is not looked at. If nothing is filled in,
        // the comparison with a folder path fails, which is what tests expecting "not shown there"
        // rely on.
        CString strPath;
        m_list.GetCurrentFolderPath(strPath);
        return strPath;
    }

    // Takes the base type so that plain and shell breadcrumbs share it. BCCS_INPLACEEDIT enables
    // the typing that several tests exercise. The breadcrumb is a local of the test, so tests
    // destroy its window at their end, before the object goes away and before TearDown closes the
    // host.
    BOOL CreateCrumb(CZUVIBreadcrumb& crumb)
    {
        return crumb.Create(CRect(0, 370, 600, 394), &m_host, kCrumbId,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | BCCS_INPLACEEDIT);
    }
    // The screen point of an item's text part, found through the control's own hit test.
    static CPoint CrumbTextPoint(CZUVIBreadcrumb& crumb, HBREADCRUMBITEM hItem)
    {
        CRect rect;
        crumb.GetClientRect(rect);
        // Tries each pixel column at half height from the left until the hit test reports the text
        // part of hItem. The extra 4 pixels move the point off the edge of that part. If the item
        // has no visible text the result is (-1, -1), which the caller checks before clicking.
        for (int x = 0; x < rect.right; ++x)
        {
            BREADCRUMBHITTEST hit{};
            hit.x = x;
            hit.y = rect.CenterPoint().y;
            crumb.SendMessage(BCCM_HITTEST, 0, LPARAM(&hit));
            if (hit.nPart == BCHT_ITEMTEXT && hit.hItem == hItem)
            {
                CPoint pt(x + 4, hit.y);
                crumb.ClientToScreen(&pt);
                return pt;
            }
        }
        return CPoint(-1, -1);
    }

    // Declared before the controls so that it is constructed first and destroyed last, since
    // members are destroyed in reverse order. The list and tree refuse creation when there is no
    // shell manager.
    CZUVIShellManager m_manager;
    CShellHost m_host;
    CNoticeShellList m_list;
    CZUVIShellTree m_tree;
};

TEST_F(ShellViewsTest, ListRefusesCreationWithoutShellManager)
{
    // The global pointer is put back at the end of the test. The checks in between are EXPECT and
    // not ASSERT, because an ASSERT that failed would return before the restore and leave the
    // pointer null.
    CZUVIShellManager* pSaved = g_pShellManager;
    g_pShellManager = nullptr;
    EXPECT_FALSE(CreateList());
    CZUVIShellTree tree;
    EXPECT_FALSE(tree.Create(WS_CHILD, CRect(0, 0, 10, 10), &m_host, kTreeId));
    g_pShellManager = pSaved;
}

TEST_F(ShellViewsTest, ListShowsTheFolderWithKilobyteSizes)
{
    ASSERT_TRUE(CreateList());
    // Taken after creation, so the check below demands exactly one notice from the navigation
    // alone.
    const int nChangesBefore = m_host.nFolderChanges;
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    EXPECT_EQ(m_host.nFolderChanges, nChangesBefore + 1);
    EXPECT_EQ(CurrentPath().CompareNoCase(m_strRoot), 0);
    // Alpha, Beta and the three files make five; inner.txt lies one level down and must not be
    // counted.
    ASSERT_EQ(m_list.GetItemCount(), 5);
    // Folders have an empty size text. The file sizes fit a rule of zero staying 0 and other sizes
    // giving bytes / 1024 + 1 in whole numbers: 1 byte gives 0 + 1 = 1 KB, and 1,024 bytes give 1
    // + 1 = 2 KB.
    const struct
    {
        LPCWSTR lpszName;
        LPCWSTR lpszSize;
    } cases[] = {
        {L"Alpha", L""}, {L"Beta", L""}, {L"empty.txt", L"0 KB"}, {L"one.bin", L"1 KB"}, {L"kilo.dat", L"2 KB"}};
    for (const auto& test : cases)
    {
        const int nItem = ItemNamed(test.lpszName);
        // An ASSERT, because the index is used to read columns right after and -1 would make those
        // checks meaningless.
        ASSERT_GE(nItem, 0) << CStringA(test.lpszName).GetString();
        EXPECT_EQ(m_list.GetItemText(nItem, 1), CString(test.lpszSize)) << CStringA(test.lpszName).GetString();
        EXPECT_FALSE(m_list.GetItemText(nItem, 3).IsEmpty());
    }
    // Sorted by name in details view: folders first, as the shell orders them.
    EXPECT_EQ(m_list.GetItemText(0, 0), CString(L"Alpha"));
    EXPECT_EQ(m_list.GetItemText(1, 0), CString(L"Beta"));
}

TEST_F(ShellViewsTest, ListWithDisplayDisabledStaysEmpty)
{
    ASSERT_TRUE(CreateList());
    m_list.EnableDisplay(FALSE);
    // The call returns 0, the same value as S_OK, although nothing is shown. A caller cannot tell
    // a disabled display from the return value, so the path check that follows is what proves the
    // list did not move.
    EXPECT_EQ(m_list.DisplayFolderByPath(m_strRoot), 0);
    EXPECT_NE(CurrentPath().CompareNoCase(m_strRoot), 0);
    m_list.EnableDisplay(TRUE);
    // With the display enabled again, a folder that does not exist has to come back as a failure
    // code and not as a silent 0.
    EXPECT_TRUE(FAILED(m_list.DisplayFolderByPath(m_strRoot + L"\\NoSuchFolder")));
}

TEST_F(ShellViewsTest, DoubleClickOnFolderOpensItAndParentComesBack)
{
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    BringToFront(m_host.GetSafeHwnd());
    const int nBeta = ItemNamed(L"Beta");
    ASSERT_GE(nBeta, 0);
    CRect rect;
    // Aims at the icon and not the label, because the list has LVS_EDITLABELS and clicks on a
    // label can start a rename.
    m_list.GetItemRect(nBeta, &rect, LVIR_ICON);
    CPoint pt = rect.CenterPoint();
    m_list.ClientToScreen(&pt);
    editstest::MoveMouse(pt);
    // Both clicks are sent at one point with no pumping between them, so they fall within the
    // system's double-click time and distance.
    for (int i = 0; i < 2; ++i)
    {
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMouse(MOUSEEVENTF_LEFTUP);
    }
    // The folder opens only when the list handles the queued mouse messages, so the test pumps
    // until the path changes and only then counts items.
    ASSERT_TRUE(PumpUntil([&] { return CurrentPath().CompareNoCase(m_strRoot + L"\\Beta") == 0; }));
    ASSERT_EQ(m_list.GetItemCount(), 1);
    EXPECT_EQ(m_list.GetItemText(0, 0), CString(L"inner.txt"));

    EXPECT_EQ(m_list.DisplayParentFolder(), S_OK);
    EXPECT_EQ(CurrentPath().CompareNoCase(m_strRoot), 0);
    EXPECT_EQ(m_list.GetItemCount(), 5);
}

TEST_F(ShellViewsTest, RenameInPlaceMovesTheFileOnDiskAndRefusesBadNames)
{
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    BringToFront(m_host.GetSafeHwnd());
    // The list view needs the focus before LVM_EDITLABELW can open the edit; the message returns
    // the edit's handle, or null if editing did not start.
    m_list.SetFocus();
    int nItem = ItemNamed(L"one.bin");
    ASSERT_GE(nItem, 0);
    ASSERT_NE(m_list.SendMessage(LVM_EDITLABELW, nItem), 0);
    PumpFor(50);
    // The typed text has to take the place of the whole old name, extension included, for the file
    // to end up as exactly renamed.bin.
    Type(L"renamed.bin");
    Key(VK_RETURN);
    PumpFor(100);
    EXPECT_NE(::GetFileAttributesW(m_strRoot + L"\\renamed.bin"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesW(m_strRoot + L"\\one.bin"), INVALID_FILE_ATTRIBUTES);
    // Looked up again by name, since the old index need not hold after a rename. The path is
    // checked as well as the text, because the item must also refer to the file at its new name.
    nItem = ItemNamed(L"renamed.bin");
    ASSERT_GE(nItem, 0);
    CString strPath;
    EXPECT_TRUE(m_list.GetItemPath(strPath, nItem));
    EXPECT_EQ(strPath.CompareNoCase(m_strRoot + L"\\renamed.bin"), 0);

    // A device name, a reserved character and the same name in other case change nothing.
    for (LPCWSTR lpszBad : {L"com1", L"a:b", L"RENAMED.BIN"})
        EXPECT_FALSE(m_list.RenameItem(nItem, lpszBad));
    EXPECT_NE(::GetFileAttributesW(m_strRoot + L"\\renamed.bin"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_list.GetItemText(nItem, 0), CString(L"renamed.bin"));
}

TEST_F(ShellViewsTest, NewFileShowsAfterTheShellsChangeNotice)
{
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    // Has to come before the notice is sent, or the list would not be registered to receive it.
    ASSERT_TRUE(m_list.EnableShellNotifications());
    const CString strNew = m_strRoot + L"\\fresh.txt";
    // Written after the list has read the folder, so the item can appear only through an update
    // and not through the first fill.
    WriteFile(strNew, 5);
    // The folder's own update notice: Wine tells a watcher that is not recursive only about the folder
    // itself, never about the items in it.
    ::SHChangeNotify(SHCNE_UPDATEDIR, SHCNF_IDLIST | SHCNF_FLUSH, m_list.GetCurrentItemIdList(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return ItemNamed(L"fresh.txt") >= 0; }));
}

// The shell announces a move within a volume as a rename: an item moved into another folder leaves
// the list, one moved in from elsewhere comes into it, and a rename in place renames.
TEST_F(ShellViewsTest, ListDropsAnItemMovedAwayTakesOneMovedInAndRenamesInPlace)
{
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    // One move and its expected effect on the shown folder. A null lpszGone means that no shown
    // item leaves, and a null lpszShown that none arrives; both paths are relative to m_strRoot.
    struct Move
    {
        const char* name;
        LPCWSTR lpszFrom;
        LPCWSTR lpszTo;
        LPCWSTR lpszGone;
        LPCWSTR lpszShown;
    };
    // The rows build on one another on the same disk folder and list: the first takes one.bin
    // away, the second brings inner.txt in from Beta, and the third renames kilo.dat, which
    // neither of the others touches.
    for (const Move& move : {Move{"away", L"\\one.bin", L"\\Alpha\\one.bin", L"one.bin", nullptr},
                             Move{"in", L"\\Beta\\inner.txt", L"\\arrived.txt", nullptr, L"arrived.txt"},
                             Move{"in place", L"\\kilo.dat", L"\\mega.dat", L"kilo.dat", L"mega.dat"}})
    {
        SCOPED_TRACE(move.name);
        const int nBefore = m_list.GetItemCount();
        LPITEMIDLIST pidlFrom = nullptr;
        LPITEMIDLIST pidlTo = nullptr;
        // The old item list is taken while the file is still at its old place and the new one only
        // after the move, because each path is resolved against what exists at that moment.
        ASSERT_EQ(m_manager.ItemListFromPath(m_strRoot + move.lpszFrom, pidlFrom), S_OK);
        ASSERT_TRUE(::MoveFileW(m_strRoot + move.lpszFrom, m_strRoot + move.lpszTo));
        ASSERT_EQ(m_manager.ItemListFromPath(m_strRoot + move.lpszTo, pidlTo), S_OK);
        // Calls the handler directly, so the result is there on return and needs no pumping.
        m_list.OnShellChange(pidlFrom, pidlTo, SHCNE_RENAMEITEM);
        if (move.lpszGone != nullptr)
        {
            EXPECT_LT(ItemNamed(move.lpszGone), 0);
        }
        if (move.lpszShown != nullptr)
        {
            EXPECT_GE(ItemNamed(move.lpszShown), 0);
        }
        // Each comparison counts as 1 or 0. From five items, the move away gives 5 + 0 - 1 = 4,
        // the move in gives 4 + 1 - 0 = 5, and the rename in place gives 5 + 0 - 0 = 5.
        EXPECT_EQ(m_list.GetItemCount(), nBefore + (move.lpszGone == nullptr) - (move.lpszShown == nullptr));
        // ItemListFromPath leaves ownership with the caller, so both lists are freed here once the
        // handler has returned.
        m_manager.FreeItemList(pidlFrom);
        m_manager.FreeItemList(pidlTo);
    }
}

// A notice as the shell's lock hands it over: raised at interrupt level, so its event carries
// SHCNE_INTERRUPT beside the deletion.
struct StandInNotice
{
    // The lock hands out an array, as the shell does for a pair of old and new item. A deletion
    // uses the first entry only, so the second stays null.
    LPITEMIDLIST pidls[2] = {};
    int nLocks = 0;
    int nUnlocks = 0;
};
// Global because the lock functions are plain function pointers and get no context of their own.
// Tests reset it before each notice, so the counts belong to one notice.
StandInNotice g_standInNotice;

// Ignores the handle and process ID it is given. It lends out the item lists in g_standInNotice
// without copying them, and returns that object's address as a made-up handle that the unlock
// function can recognise.
HANDLE WINAPI StandInNotificationLock(HANDLE, DWORD, LPITEMIDLIST** pppidl, LONG* plEvent)
{
    ++g_standInNotice.nLocks;
    *pppidl = g_standInNotice.pidls;
    *plEvent = SHCNE_DELETE | SHCNE_INTERRUPT;
    return &g_standInNotice;
}

BOOL WINAPI StandInNotificationUnlock(HANDLE hLock)
{
    // Adds 1 only when the handle is the one the lock returned. An unlock with some other value
    // leaves the count at 0 and fails the test.
    g_standInNotice.nUnlocks += hLock == &g_standInNotice;
    return TRUE;
}

// A deletion notice names its item by its place: a file of the same name in another folder leaves
// the shown one alone, and the notice's interrupt flag does not hide the deletion.
TEST_F(ShellViewsTest, ListDeletionNoticesTakeOnlyTheItemTheyNameDespiteTheInterruptFlag)
{
    // Gives Alpha a file with the same name as one in the shown folder, so a match by name alone
    // would remove the wrong item.
    WriteFile(m_strRoot + L"\\Alpha\\one.bin", 1);
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    // The function pointers belong to the fixture's own manager. Google Test builds a new fixture
    // for every test, so they need no restoring.
    m_manager.m_pfnNotificationLock = &StandInNotificationLock;
    m_manager.m_pfnNotificationUnlock = &StandInNotificationUnlock;
    const int nBefore = m_list.GetItemCount();
    ASSERT_GE(ItemNamed(L"one.bin"), 0);
    struct Deletion
    {
        LPCWSTR lpszGone;
        BOOL bRootFileShown;
        int nCount;
    };
    // With one.bin in both folders, deleting Alpha's copy must leave the count at nBefore with the
    // root's file still shown; deleting the root's copy must then lower it by one. The order
    // matters, since the reverse would leave no shown file to protect in the other row.
    for (const Deletion& deletion :
         {Deletion{L"\\Alpha\\one.bin", TRUE, nBefore}, Deletion{L"\\one.bin", FALSE, nBefore - 1}})
    {
        SCOPED_TRACE(CStringA(deletion.lpszGone).GetString());
        g_standInNotice = {};
        // The item list has to be made before the file is deleted, while the path can still be
        // resolved.
        ASSERT_EQ(m_manager.ItemListFromPath(m_strRoot + deletion.lpszGone, g_standInNotice.pidls[0]), S_OK);
        ASSERT_TRUE(::DeleteFileW(m_strRoot + deletion.lpszGone));
        m_list.SendMessage(ZUVIM_ON_SHELL_NOTIFY, 1, 2);
        m_manager.FreeItemList(g_standInNotice.pidls[0]);
        // One lock and one matching unlock per notice: the list must release what it locked, and
        // must not lock twice.
        EXPECT_EQ(g_standInNotice.nLocks, 1);
        EXPECT_EQ(g_standInNotice.nUnlocks, 1);
        EXPECT_EQ(ItemNamed(L"one.bin") >= 0, bool(deletion.bRootFileShown));
        EXPECT_EQ(m_list.GetItemCount(), deletion.nCount);
    }
}

// The shell's "hide extensions of known file types" switch, on while it lives, as it was afterwards.
class CHiddenExtensions
{
public:
    // Opens the key, or creates it if it is not there, then remembers the old value before writing
    // 1. The key stays open for the destructor.
    CHiddenExtensions()
    {
        ::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr);
        DWORD dwSize = sizeof m_dwOld;
        // Keeps "no value present" apart from "value 0", so that the destructor can restore either
        // state exactly.
        m_bHadValue = ::RegQueryValueExW(m_key, L"HideFileExt", nullptr, nullptr, reinterpret_cast<BYTE*>(&m_dwOld),
                                         &dwSize) == ERROR_SUCCESS;
        const DWORD dwHide = 1;
        ::RegSetValueExW(m_key, L"HideFileExt", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwHide), sizeof dwHide);
    }
    ~CHiddenExtensions()
    {
        // If there was no value before, it is deleted rather than set to 0, so the registry ends
        // as it began.
        if (m_bHadValue)
            ::RegSetValueExW(m_key, L"HideFileExt", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&m_dwOld),
                             sizeof m_dwOld);
        else
            ::RegDeleteValueW(m_key, L"HideFileExt");
        ::RegCloseKey(m_key);
    }
    // A copy would restore the setting and close the same key a second time.
    CHiddenExtensions(const CHiddenExtensions&) = delete;
    CHiddenExtensions& operator=(const CHiddenExtensions&) = delete;

private:
    // This is the current user's real Explorer setting, not one private to the test, which is why
    // it must be put back on every way out of the scope.
    static constexpr LPCWSTR kKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
    HKEY m_key = nullptr;
    // Holds a meaningful value only when m_bHadValue is true.
    DWORD m_dwOld = 0;
    bool m_bHadValue = false;
};

// With extensions hidden, one.txt and one.bin both show as "one": deleting one of them takes that
// one only.
TEST_F(ShellViewsTest, ListDeletionNoticesTellFilesApartWhenExtensionsAreHidden)
{
    // Created before the list reads the folder, so the names are already shortened when the items
    // are made. As a local object it also restores the setting when an ASSERT leaves the test
    // early.
    const CHiddenExtensions hidden;
    WriteFile(m_strRoot + L"\\one.txt", 1);
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    const int nBefore = m_list.GetItemCount();
    // Collects the items shown as exactly "one" and returns their real file names, cut from the
    // path after its last backslash. Sorting makes the result independent of the list's order,
    // which equal shown names do not settle.
    const auto itemsNamedOne = [&]
    {
        std::vector<CString> paths;
        for (int nItem = 0; nItem < m_list.GetItemCount(); ++nItem)
        {
            CString strPath;
            if (m_list.GetItemText(nItem, 0) == L"one" && m_list.GetItemPath(strPath, nItem))
                paths.push_back(strPath.Mid(strPath.ReverseFind(L'\\') + 1));
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    };
    // Confirms the starting point: both files really show the same text. Without that the deletion
    // below would prove nothing about telling them apart.
    ASSERT_EQ(itemsNamedOne(), (std::vector<CString>{L"one.bin", L"one.txt"}));
    m_manager.m_pfnNotificationLock = &StandInNotificationLock;
    m_manager.m_pfnNotificationUnlock = &StandInNotificationUnlock;
    g_standInNotice = {};
    // Resolved before the deletion, since the path no longer leads to an item afterwards.
    ASSERT_EQ(m_manager.ItemListFromPath(m_strRoot + L"\\one.txt", g_standInNotice.pidls[0]), S_OK);
    ASSERT_TRUE(::DeleteFileW(m_strRoot + L"\\one.txt"));
    m_list.SendMessage(ZUVIM_ON_SHELL_NOTIFY, 1, 2);
    m_manager.FreeItemList(g_standInNotice.pidls[0]);
    // The shown text is the same for both files, so only the item list in the notice can decide
    // which one goes; one.bin has to be the one left.
    EXPECT_EQ(itemsNamedOne(), std::vector<CString>{L"one.bin"});
    EXPECT_EQ(m_list.GetItemCount(), nBefore - 1);
}

TEST_F(ShellViewsTest, TreeFollowsFoldersMadeAndRemovedOnDisk)
{
    ASSERT_TRUE(CreateTree());
    ASSERT_TRUE(m_tree.EnableShellNotifications());
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Alpha"));
    // The parent handle is what the test keeps, because Alpha's own item is removed further down.
    const HTREEITEM hRoot = m_tree.GetParentItem(m_tree.GetSelectedItem());
    // Joins the child names with semicolons in tree order, so one comparison checks which folders
    // are there, how many, and in what order.
    const auto childNames = [&]
    {
        CString strNames;
        for (HTREEITEM hChild = m_tree.GetChildItem(hRoot); hChild != nullptr;
             hChild = m_tree.GetNextSiblingItem(hChild))
            strNames += m_tree.GetItemText(hChild) + L";";
        return strNames;
    };
    ASSERT_EQ(childNames(), CString(L"Alpha;Beta;"));

    const CString strGamma = m_strRoot + L"\\Gamma";
    ::CreateDirectoryW(strGamma, nullptr);
    ::SHChangeNotify(SHCNE_MKDIR, SHCNF_PATHW | SHCNF_FLUSH, strGamma.GetString(), nullptr);
    // Gamma has to appear behind Beta, so the new item is checked for its sorted place as well as
    // for being there. The names are printed if the wait runs out.
    EXPECT_TRUE(PumpUntil([&] { return childNames() == L"Alpha;Beta;Gamma;"; })) << CStringA(childNames()).GetString();

    ::RemoveDirectoryW(m_strRoot + L"\\Alpha");
    ::SHChangeNotify(SHCNE_RMDIR, SHCNF_PATHW | SHCNF_FLUSH, (m_strRoot + L"\\Alpha").GetString(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return childNames() == L"Beta;Gamma;"; })) << CStringA(childNames()).GetString();
}

// Notices name items by their item-id lists: a folder is known by its place, never by a display name
// that another folder may share.
TEST_F(ShellViewsTest, TreeNoticesTouchOnlyTheFolderTheyNameAtAnyLevel)
{
    ::CreateDirectoryW(m_strRoot + L"\\Alpha\\Same", nullptr);
    ::CreateDirectoryW(m_strRoot + L"\\Beta\\Same", nullptr);
    ASSERT_TRUE(CreateTree());
    ASSERT_TRUE(m_tree.EnableShellNotifications());
    // Selecting the deepest folder makes the tree load the branch down to it, after which the
    // parent's handle can be read from the selection.
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Alpha\\Same"));
    const HTREEITEM hAlpha = m_tree.GetParentItem(m_tree.GetSelectedItem());
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Beta\\Same"));
    const HTREEITEM hBeta = m_tree.GetParentItem(m_tree.GetSelectedItem());
    const auto childNames = [&](HTREEITEM hParent)
    {
        CString strNames;
        for (HTREEITEM hChild = m_tree.GetChildItem(hParent); hChild != nullptr;
             hChild = m_tree.GetNextSiblingItem(hChild))
            strNames += m_tree.GetItemText(hChild) + L";";
        return strNames;
    };
    // Both parents start with a child of the same name, so a handler that matched by text could
    // touch either one.
    ASSERT_EQ(childNames(hAlpha), CString(L"Same;"));
    ASSERT_EQ(childNames(hBeta), CString(L"Same;"));

    const CString strOld = m_strRoot + L"\\Beta\\Same";
    const CString strNew = m_strRoot + L"\\Beta\\Moved";
    ASSERT_TRUE(::MoveFileW(strOld, strNew));
    ::SHChangeNotify(SHCNE_RENAMEFOLDER, SHCNF_PATHW | SHCNF_FLUSH, strOld.GetString(), strNew.GetString());
    EXPECT_TRUE(PumpUntil([&] { return childNames(hBeta) == L"Moved;"; })) << CStringA(childNames(hBeta)).GetString();
    // The folder in Alpha keeps its name although it was called the same as the renamed one in
    // Beta.
    EXPECT_EQ(childNames(hAlpha), CString(L"Same;"));

    const CString strGone = m_strRoot + L"\\Alpha\\Same";
    ::RemoveDirectoryW(strGone);
    ::SHChangeNotify(SHCNE_RMDIR, SHCNF_PATHW | SHCNF_FLUSH, strGone.GetString(), nullptr);
    // Now the other parent is the target: Alpha loses its only child while Beta keeps the one
    // renamed above.
    EXPECT_TRUE(PumpUntil([&] { return childNames(hAlpha).IsEmpty(); })) << CStringA(childNames(hAlpha)).GetString();
    EXPECT_EQ(childNames(hBeta), CString(L"Moved;"));
}

// A folder moved to another parent is announced as a rename: it leaves the old parent and shows
// under the new one.
TEST_F(ShellViewsTest, TreeMovesAFolderMovedToAnotherParent)
{
    ::CreateDirectoryW(m_strRoot + L"\\Alpha\\Sub", nullptr);
    ASSERT_TRUE(CreateTree());
    ASSERT_TRUE(m_tree.EnableShellNotifications());
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Alpha\\Sub"));
    const HTREEITEM hAlpha = m_tree.GetParentItem(m_tree.GetSelectedItem());
    // Beta has no sub-folders at this point, so the move has to add a first child to it.
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Beta"));
    const HTREEITEM hBeta = m_tree.GetSelectedItem();
    const auto childNames = [&](HTREEITEM hParent)
    {
        CString strNames;
        for (HTREEITEM hChild = m_tree.GetChildItem(hParent); hChild != nullptr;
             hChild = m_tree.GetNextSiblingItem(hChild))
            strNames += m_tree.GetItemText(hChild) + L";";
        return strNames;
    };
    ASSERT_EQ(childNames(hAlpha), CString(L"Sub;"));

    const CString strOld = m_strRoot + L"\\Alpha\\Sub";
    const CString strNew = m_strRoot + L"\\Beta\\Moved";
    ASSERT_TRUE(::MoveFileW(strOld, strNew));
    ::SHChangeNotify(SHCNE_RENAMEFOLDER, SHCNF_PATHW | SHCNF_FLUSH, strOld.GetString(), strNew.GetString());
    // Waits for both halves together, because a state in which the folder has left Alpha but not
    // yet reached Beta is not the end of the move.
    EXPECT_TRUE(PumpUntil([&] { return childNames(hAlpha).IsEmpty() && childNames(hBeta) == L"Moved;"; }))
        << CStringA(childNames(hAlpha) + L"|" + childNames(hBeta)).GetString();
}

TEST_F(ShellViewsTest, ListRefreshShowsFilesMadeOnDisk)
{
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    WriteFile(m_strRoot + L"\\later.txt", 3);
    // Notifications were not enabled here, so the new file must stay unseen until Refresh reads
    // the folder again.
    EXPECT_LT(ItemNamed(L"later.txt"), 0);
    EXPECT_EQ(m_list.Refresh(), S_OK);
    EXPECT_GE(ItemNamed(L"later.txt"), 0);
}

TEST_F(ShellViewsTest, NewFolderIsMadeOnDiskAndSelected)
{
    ASSERT_TRUE(CreateList());
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    ASSERT_TRUE(m_list.CreateNewFolder(L"Gamma"));
    EXPECT_NE(::GetFileAttributesW(m_strRoot + L"\\Gamma") & FILE_ATTRIBUTE_DIRECTORY, 0u);
    const int nItem = ItemNamed(L"Gamma");
    ASSERT_GE(nItem, 0);
    EXPECT_EQ(m_list.GetItemState(nItem, LVIS_SELECTED), UINT(LVIS_SELECTED));
    // The name is now taken, so a second request must be refused and not end in a folder under
    // another name.
    EXPECT_FALSE(m_list.CreateNewFolder(L"Gamma"));
}

TEST_F(ShellViewsTest, TreeSelectsPathAndClickOnFolderFillsTheList)
{
    ASSERT_TRUE(CreateTree());
    ASSERT_TRUE(CreateList());
    // Links the two controls in both directions: a click in the tree fills the list, and the
    // list's navigation moves the tree's selection, as the end of this test shows.
    m_tree.SetRelatedList(&m_list);
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Beta"));
    HTREEITEM hBeta = m_tree.GetSelectedItem();
    ASSERT_NE(hBeta, nullptr);
    EXPECT_EQ(m_tree.GetItemText(hBeta), CString(L"Beta"));
    CString strPath;
    EXPECT_TRUE(m_tree.GetItemPath(strPath));
    EXPECT_EQ(strPath.CompareNoCase(m_strRoot + L"\\Beta"), 0);
    // A folder without sub-folders loses its expand button once expanded.
    TVITEMW item{TVIF_CHILDREN, hBeta};
    m_tree.SendMessage(TVM_GETITEMW, 0, LPARAM(&item));
    EXPECT_EQ(item.cChildren, 0);

    // Selecting a path follows the list; it does not drive it.
    EXPECT_NE(CurrentPath().CompareNoCase(m_strRoot + L"\\Beta"), 0);

    HTREEITEM hRoot = m_tree.GetParentItem(hBeta);
    // Takes the first child, which relies on the tree sorting Alpha before Beta; the text check
    // below confirms it before the click.
    HTREEITEM hAlpha = m_tree.GetChildItem(hRoot);
    ASSERT_NE(hAlpha, nullptr);
    ASSERT_EQ(m_tree.GetItemText(hAlpha), CString(L"Alpha"));
    BringToFront(m_host.GetSafeHwnd());
    m_tree.EnsureVisible(hAlpha);
    editstest::ClickQueued(TreeItemCentre(hAlpha));
    EXPECT_TRUE(PumpUntil([&] { return CurrentPath().CompareNoCase(m_strRoot + L"\\Alpha") == 0; }));
    // Alpha is empty, so the list must have dropped whatever it showed before.
    EXPECT_EQ(m_list.GetItemCount(), 0);

    // The list's navigation selects the folder in the tree.
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot + L"\\Beta"), S_OK);
    EXPECT_EQ(m_tree.GetItemText(m_tree.GetSelectedItem()), CString(L"Beta"));
}

TEST_F(ShellViewsTest, TreeCollapseOfAncestorTakesTheSelection)
{
    ASSERT_TRUE(CreateTree());
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Alpha"));
    HTREEITEM hRoot = m_tree.GetParentItem(m_tree.GetSelectedItem());
    ASSERT_NE(hRoot, nullptr);
    // Alpha, the selected item, disappears under its collapsed parent, so the selection has to
    // move up to the item that is still visible.
    m_tree.Expand(hRoot, TVE_COLLAPSE);
    PumpFor(50);
    EXPECT_EQ(m_tree.GetSelectedItem(), hRoot);
}

TEST_F(ShellViewsTest, TreeRenameMovesTheFolderAndRefusesBadNames)
{
    ASSERT_TRUE(CreateTree());
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Alpha"));
    HTREEITEM hAlpha = m_tree.GetSelectedItem();
    // The four names cover a reserved device name, a reserved character, the same name in other
    // case and an empty name. None of them may change the item or the folder.
    for (LPCWSTR lpszBad : {L"LPT1", L"x|y", L"ALPHA", L""})
        EXPECT_FALSE(m_tree.RenameItem(hAlpha, lpszBad));
    EXPECT_EQ(m_tree.GetItemText(hAlpha), CString(L"Alpha"));
    // Blanks around the name are dropped: "  Omega " becomes "Omega" both in the tree and on disk.
    EXPECT_TRUE(m_tree.RenameItem(hAlpha, L"  Omega "));
    EXPECT_EQ(m_tree.GetItemText(hAlpha), CString(L"Omega"));
    EXPECT_NE(::GetFileAttributesW(m_strRoot + L"\\Omega"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesW(m_strRoot + L"\\Alpha"), INVALID_FILE_ATTRIBUTES);
    CString strPath;
    // The old handle stays valid through the rename, and its path must follow the new name.
    EXPECT_TRUE(m_tree.GetItemPath(strPath, hAlpha));
    EXPECT_EQ(strPath.CompareNoCase(m_strRoot + L"\\Omega"), 0);
}

TEST_F(ShellViewsTest, TreeKeyboardMoveWaitsWhenDeferred)
{
    ASSERT_TRUE(CreateTree());
    ASSERT_TRUE(CreateList());
    // TRUE turns on deferral: a keyboard move changes the tree's selection but leaves the list
    // alone until ShowSelectedInList is called.
    m_tree.SetRelatedList(&m_list, TRUE);
    ASSERT_TRUE(m_tree.SelectPath(m_strRoot + L"\\Alpha"));
    m_tree.ShowSelectedInList();
    ASSERT_EQ(CurrentPath().CompareNoCase(m_strRoot + L"\\Alpha"), 0);
    BringToFront(m_host.GetSafeHwnd());
    m_tree.SetFocus();
    // Alpha has no sub-folders, so Down goes from it straight to its sibling Beta.
    Key(VK_DOWN);
    PumpFor(50);
    EXPECT_EQ(m_tree.GetItemText(m_tree.GetSelectedItem()), CString(L"Beta"));
    EXPECT_EQ(CurrentPath().CompareNoCase(m_strRoot + L"\\Alpha"), 0);
    // The tree now shows Beta as selected while the list still shows Alpha; the pending state
    // records that difference, and the next call resolves it.
    EXPECT_TRUE(m_tree.IsSelectionPending());
    EXPECT_TRUE(m_tree.ShowSelectedInList());
    EXPECT_EQ(CurrentPath().CompareNoCase(m_strRoot + L"\\Beta"), 0);
}
TEST_F(ShellViewsTest, BreadcrumbPathsQuoteTheDelimiterAndDeletingTheSelectionSelectsItsParent)
{
    CZUVIBreadcrumb crumb;
    ASSERT_TRUE(CreateCrumb(crumb));
    const HBREADCRUMBITEM hRoot = crumb.GetRootItem();
    EXPECT_EQ(crumb.GetItemText(hRoot), CString(L"."));
    const HBREADCRUMBITEM hLists = crumb.InsertItem(hRoot, L"Lists");
    // The item's text is a\b and so contains the path delimiter itself. It becomes part of a path
    // only when quoted.
    const HBREADCRUMBITEM hOdd = crumb.InsertItem(hLists, L"a\\b");
    const HBREADCRUMBITEM hDeep = crumb.InsertItem(hOdd, L"Deep");

    // Reads as four components: the root ".", Lists, the quoted a\b and Deep. Without the quotes
    // the third would split in two. Case is ignored in the match, while the path read back below
    // uses the items' own spelling.
    EXPECT_TRUE(crumb.SelectPathItem(L".\\lists\\\"a\\b\"\\DEEP"));
    EXPECT_EQ(crumb.GetSelectedItem(), hDeep);
    EXPECT_EQ(crumb.GetSelectedPath(), CString(L".\\Lists\\\"a\\b\"\\Deep"));
    // An unknown later component stops at the deepest item found; an unknown first one changes nothing.
    EXPECT_TRUE(crumb.SelectPathItem(L".\\Lists\\Nothing"));
    EXPECT_EQ(crumb.GetSelectedItem(), hLists);
    EXPECT_FALSE(crumb.SelectPathItem(L"Elsewhere\\Lists"));
    EXPECT_EQ(crumb.GetSelectedItem(), hLists);

    crumb.SelectItem(hDeep);
    // Taken after SelectItem, so the difference of one below comes from the deletion alone.
    const int nBefore = m_host.nCrumbSelections;
    EXPECT_TRUE(crumb.DeleteItem(hDeep));
    EXPECT_EQ(crumb.GetSelectedItem(), hOdd);
    EXPECT_EQ(m_host.nCrumbSelections, nBefore + 1);
    // The handle was freed by the first deletion, so the control has to recognise that it is no
    // longer one of its items. The error code is read directly after, before another call can
    // replace it.
    EXPECT_FALSE(crumb.DeleteItem(hDeep));
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    crumb.DestroyWindow();
}

// A screen reader hears a toolbar named for what it is, whose value is the item now selected.
TEST_F(ShellViewsTest, BreadcrumbTellsAScreenReaderTheSelectedItem)
{
    CZUVIBreadcrumb crumb;
    // Switched on before the window is created, so the control is ready when the accessible object
    // is requested.
    crumb.EnableActiveAccessibility();
    ASSERT_TRUE(CreateCrumb(crumb));
    const HBREADCRUMBITEM hLists = crumb.InsertItem(crumb.GetRootItem(), L"Lists");
    IAccessible* pAccessible = nullptr;
    ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(crumb.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&pAccessible)));
    // CHILDID_SELF asks about the control itself and not one of its children.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // Takes a pointer to the interface method, so the name and the value go through the same
    // steps. The returned BSTR belongs to the caller and is freed after being copied.
    const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*))
    {
        BSTR bstr = nullptr;
        EXPECT_EQ(S_OK, (pAccessible->*get)(self, &bstr));
        const CString result(bstr);
        ::SysFreeString(bstr);
        return result;
    };
    EXPECT_EQ(CString(L"Breadcrumb Control"), text(&IAccessible::get_accName));
    EXPECT_EQ(CString(L"."), text(&IAccessible::get_accValue));
    crumb.SelectItem(hLists);
    // The object obtained earlier is asked again, so it has to read the current selection and not
    // a value kept from when it was made.
    EXPECT_EQ(CString(L"Lists"), text(&IAccessible::get_accValue));
    VARIANT role{};
    ASSERT_EQ(S_OK, pAccessible->get_accRole(self, &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, role.lVal);
    pAccessible->Release();
    crumb.DestroyWindow();
}

// A folder moved to another parent (announced as a rename) leaves its old parent for the new one;
// a rename in place keeps the folder where it is under its new name.
TEST_F(ShellViewsTest, ShellBreadcrumbFollowsAFolderMovedElsewhereAndOneRenamedInPlace)
{
    ::CreateDirectoryW(m_strRoot + L"\\Alpha\\Sub", nullptr);
    CZUVIShellBreadcrumb crumb;
    ASSERT_TRUE(CreateCrumb(crumb));
    ASSERT_TRUE(crumb.EnableShellNotifications());
    ASSERT_TRUE(crumb.SelectPathItem(m_strRoot + L"\\Alpha\\Sub"));
    const HBREADCRUMBITEM hAlpha = crumb.GetItemParent(crumb.GetSelectedItem());
    // Goes up from Sub to Alpha and to the root folder, then finds Beta among that folder's
    // children, without changing the selection.
    const HBREADCRUMBITEM hBeta = crumb.FindChildItem(crumb.GetItemParent(hAlpha), L"Beta");
    ASSERT_NE(hBeta, nullptr);
    const auto childNames = [&](HBREADCRUMBITEM hParent)
    {
        CString strNames;
        for (int i = 0; i < crumb.GetSubItemsCount(hParent); ++i)
            strNames += crumb.GetItemText(crumb.GetSubItem(hParent, i)) + L";";
        return strNames;
    };
    ASSERT_EQ(childNames(hAlpha), CString(L"Sub;"));

    // Moves the folder first and announces it second, as the shell does. The lambda returns void
    // because ASSERT_TRUE requires it; if the move fails, no notice is sent.
    const auto moveFolder = [&](LPCWSTR lpszFrom, LPCWSTR lpszTo)
    {
        ASSERT_TRUE(::MoveFileW(m_strRoot + lpszFrom, m_strRoot + lpszTo));
        ::SHChangeNotify(SHCNE_RENAMEFOLDER, SHCNF_PATHW | SHCNF_FLUSH, (m_strRoot + lpszFrom).GetString(),
                         (m_strRoot + lpszTo).GetString());
    };
    moveFolder(L"\\Alpha\\Sub", L"\\Beta\\Moved");
    EXPECT_TRUE(PumpUntil([&] { return childNames(hAlpha).IsEmpty() && childNames(hBeta) == L"Moved;"; }))
        << CStringA(childNames(hAlpha) + L"|" + childNames(hBeta)).GetString();
    // Sub was the selected item, and the selection falls back to its old parent instead of
    // following the folder to Beta.
    EXPECT_EQ(crumb.GetSelectedItem(), hAlpha);

    const HBREADCRUMBITEM hMoved = crumb.GetSubItem(hBeta, 0);
    moveFolder(L"\\Beta\\Moved", L"\\Beta\\Renamed");
    EXPECT_TRUE(PumpUntil([&] { return childNames(hBeta) == L"Renamed;"; })) << CStringA(childNames(hBeta)).GetString();
    // The handle is the same before and after, so a rename in place changes the existing item and
    // does not replace it. Handles that callers hold stay usable.
    EXPECT_EQ(crumb.GetSubItem(hBeta, 0), hMoved);
    EXPECT_EQ(crumb.GetItemPath(hMoved).CompareNoCase(m_strRoot + L"\\Beta\\Renamed"), 0);
    crumb.DestroyWindow();
}

TEST_F(ShellViewsTest, ShellBreadcrumbShowsThePathAndAClickOnAnItemNavigatesTheList)
{
    CZUVIShellBreadcrumb crumb;
    ASSERT_TRUE(CreateCrumb(crumb));
    ASSERT_TRUE(CreateList());
    ASSERT_TRUE(crumb.SelectPathItem(m_strRoot + L"\\Beta"));
    EXPECT_EQ(crumb.GetSelectedPath().CompareNoCase(m_strRoot + L"\\Beta"), 0);
    CString strText;
    crumb.GetWindowText(strText);
    EXPECT_EQ(strText.CompareNoCase(m_strRoot + L"\\Beta"), 0);
    // Connecting the list takes it at once to the folder already selected in the breadcrumb, with
    // no further selection needed.
    crumb.SetRelatedList(&m_list);
    EXPECT_EQ(CurrentPath().CompareNoCase(m_strRoot + L"\\Beta"), 0);

    const HBREADCRUMBITEM hRootFolder = crumb.GetItemParent(crumb.GetSelectedItem());
    ASSERT_EQ(crumb.GetItemText(hRootFolder), CString(L"ShellViewsTest"));
    BringToFront(m_host.GetSafeHwnd());
    crumb.UpdateWindow();
    const CPoint pt = CrumbTextPoint(crumb, hRootFolder);
    ASSERT_NE(pt.x, -1);
    Click(pt);
    EXPECT_TRUE(PumpUntil([&] { return crumb.GetSelectedItem() == hRootFolder; }));
    // The click has to reach the list as well as the breadcrumb, and the five items show that the
    // folder was really read.
    EXPECT_EQ(CurrentPath().CompareNoCase(m_strRoot), 0);
    EXPECT_EQ(m_list.GetItemCount(), 5);

    // The list's navigation moves the breadcrumb along.
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot + L"\\Alpha"), S_OK);
    // Checked without pumping, so the breadcrumb has to be up to date by the time the list's call
    // returns.
    EXPECT_EQ(crumb.GetSelectedPath().CompareNoCase(m_strRoot + L"\\Alpha"), 0);
    // A folder made through the list shows up under the breadcrumb's item.
    ASSERT_TRUE(m_list.CreateNewFolder(L"Gamma"));
    EXPECT_NE(crumb.FindChildItem(crumb.GetSelectedItem(), L"Gamma"), nullptr);
    crumb.DestroyWindow();
}

TEST_F(ShellViewsTest, ShellBreadcrumbAcceptsATypedPathAndRefusesABadOne)
{
    CZUVIShellBreadcrumb crumb;
    ASSERT_TRUE(CreateCrumb(crumb));
    ASSERT_TRUE(crumb.SelectPathItem(m_strRoot));
    BringToFront(m_host.GetSafeHwnd());
    crumb.UpdateWindow();
    // The free area at the right starts typing.
    Click(TypingPoint(crumb));
    ASSERT_TRUE(PumpUntil([&] { return crumb.IsEditing(); }));

    // Moves the caret behind the shown path, so the typed text extends it instead of replacing it.
    Key(VK_END);
    Type(L"\\Nope");
    Key(VK_RETURN);
    // A path that does not exist keeps the edit open for correction and leaves the selection as it
    // was.
    EXPECT_TRUE(crumb.IsEditing());
    EXPECT_EQ(crumb.GetSelectedPath().CompareNoCase(m_strRoot), 0);

    // Five backspaces remove exactly the five characters of \Nope, which leaves the original path
    // to be extended again.
    for (int i = 0; i < 5; ++i)
        Key(VK_BACK);
    Type(L"\\Beta");
    Key(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return !crumb.IsEditing(); }));
    EXPECT_EQ(crumb.GetSelectedPath().CompareNoCase(m_strRoot + L"\\Beta"), 0);

    // Escape ends typing without a change.
    Click(TypingPoint(crumb));
    ASSERT_TRUE(PumpUntil([&] { return crumb.IsEditing(); }));
    Type(L"C:\\");
    Key(VK_ESCAPE);
    EXPECT_FALSE(crumb.IsEditing());
    EXPECT_EQ(crumb.GetSelectedPath().CompareNoCase(m_strRoot + L"\\Beta"), 0);
    crumb.DestroyWindow();
}

// A typed path is completed against the selected folder and the completed path is selected: a
// name inside it, one through "..", and a rooted one on the folder's drive.
TEST_F(ShellViewsTest, ShellBreadcrumbTakesRelativeAndRootedPathsFromTheSelectedFolder)
{
    CZUVIShellBreadcrumb crumb;
    ASSERT_TRUE(CreateCrumb(crumb));
    BringToFront(m_host.GetSafeHwnd());
    // Each row selects m_strRoot plus from, types the text and expects the full path. From Beta,
    // "..\Alpha" goes up one level and down into Alpha. For "\" the result is the first three
    // characters of the root path, drive letter, colon and backslash, so m_strRoot has to start
    // with a drive letter.
    const struct
    {
        const wchar_t* from;
        const wchar_t* typed;
        CString expected;
    } cases[] = {
        {L"", L"Beta", m_strRoot + L"\\Beta"},
        {L"\\Beta", L"..\\Alpha", m_strRoot + L"\\Alpha"},
        {L"\\Beta", L"..", m_strRoot},
        {L"\\Alpha", L"\\", m_strRoot.Left(3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CStringA(c.typed).GetString());
        ASSERT_TRUE(crumb.SelectPathItem(m_strRoot + c.from));
        crumb.UpdateWindow();
        Click(TypingPoint(crumb));
        ASSERT_TRUE(PumpUntil([&] { return crumb.IsEditing(); }));
        // No End key is sent first, so the typed text has to replace the path shown in the edit;
        // added behind it, "Beta" would name a different folder.
        Type(c.typed);
        Key(VK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return !crumb.IsEditing(); }));
        EXPECT_EQ(crumb.GetSelectedPath().CompareNoCase(c.expected), 0)
            << CStringA(crumb.GetSelectedPath()).GetString();
        // The next round clicks the same point. Waiting longer than the double-click time keeps
        // the two clicks from being taken as one double-click.
        PumpFor(DWORD(::GetDoubleClickTime() + 20));
    }
    crumb.DestroyWindow();
}

// Wine's image factory answers every item with a blank 1 x 1 image, so the list's thumbnail path is
// fed here by a stand-in for the shell's item creation: a factory that draws the pictures of .bmp
// files as one solid colour, opaque as the shell gives them, and has nothing for other items.
class CSolidThumbnailFactory final : public IShellItemImageFactory
{
public:
    explicit CSolidThumbnailFactory(COLORREF clr) : m_clr(clr) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid != IID_IUnknown && riid != IID_IShellItemImageFactory)
            return E_NOINTERFACE;
        AddRef();
        *ppv = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++m_nRefs); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is copied to a local because the object, and m_nRefs with it, is gone after
        // the delete.
        const long nRefs = --m_nRefs;
        if (nRefs == 0)
            delete this;
        return ULONG(nRefs);
    }
    HRESULT STDMETHODCALLTYPE GetImage(SIZE size, SIIGBF, HBITMAP* phbm) override
    {
        BITMAPINFO info{};
        // The negative height makes the bitmap top-down. At 32 bits a pixel the rows need no
        // padding, so the whole picture is cx * cy consecutive DWORDs, which the fill below relies
        // on.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB};
        void* pBits = nullptr;
        *phbm = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        if (*phbm == nullptr)
            return E_OUTOFMEMORY;
        // A COLORREF keeps red in its lowest byte, while the bitmap wants alpha, red, green and
        // blue from the top byte down. RGB(255, 0, 0) is 0x000000FF and becomes 0xFFFF0000, fully
        // opaque red.
        const DWORD dwPixel =
            0xFF000000u | (DWORD(GetRValue(m_clr)) << 16) | (DWORD(GetGValue(m_clr)) << 8) | GetBValue(m_clr);
        std::fill_n(static_cast<DWORD*>(pBits), size.cx * size.cy, dwPixel);
        // The bitmap now belongs to the caller, who has to delete it; the factory keeps no handle.
        return S_OK;
    }

private:
    // Starts at 1, the reference held by whoever creates the object.
    std::atomic<long> m_nRefs{1};
    COLORREF m_clr;
};

constexpr COLORREF kThumbnailRed = RGB(255, 0, 0);

HRESULT WINAPI CreateSolidThumbnailItem(PCIDLIST_ABSOLUTE pidl, REFIID riid, void** ppv)
{
    *ppv = nullptr;
    wchar_t szPath[MAX_PATH] = {};
    // Decides by the real path and not the shown name, so a hidden extension makes no difference.
    // Other items fail here and get no image factory.
    if (!::SHGetPathFromIDListW(pidl, szPath) || CString(szPath).Right(4).CompareNoCase(L".bmp") != 0)
        return E_FAIL;
    auto* pFactory = new CSolidThumbnailFactory(kThumbnailRed);
    // The new object has a count of 1, a successful QueryInterface makes it 2, and Release takes
    // it back to 1, the caller's. If the interface is refused, the same Release deletes the
    // object.
    const HRESULT hr = pFactory->QueryInterface(riid, ppv);
    pFactory->Release();
    return hr;
}

TEST_F(ShellViewsTest, ThumbnailsShowInLargeIconsWithAutoArrangeOnly)
{
    WriteFile(m_strRoot + L"\\red.bmp", 64);
    ASSERT_TRUE(CreateList(LVS_ICON | LVS_AUTOARRANGE));
    m_list.EnableThumbnails();
    m_manager.m_pfnCreateItemFromIDList = CreateSolidThumbnailItem;
    ASSERT_EQ(m_list.DisplayFolderByPath(m_strRoot), S_OK);
    // The shell may hide the extension of a known type.
    const int nItem = std::max(ItemNamed(L"red.bmp"), ItemNamed(L"red"));
    ASSERT_GE(nItem, 0);
    // Redraws, then turns the icon's rectangle from client coordinates to screen ones and from
    // there to an offset from the window's corner. The last step takes in the border, since the
    // pixels are counted on the window as a whole.
    const auto redInIcon = [&](int nIndex)
    {
        m_list.RedrawWindow();
        CRect rect;
        m_list.GetItemRect(nIndex, rect, LVIR_ICON);
        CRect rectWindow, rectClient = rect;
        m_list.ClientToScreen(rectClient);
        m_list.GetWindowRect(rectWindow);
        rectClient.OffsetRect(-rectWindow.TopLeft());
        return editstest::CountWindowPixels(m_list, rectClient, kThumbnailRed);
    };
    // Thumbnails arrive some time after the folder is shown, so the test repeats the count. More
    // than 400 red pixels is more than a 20 by 20 square, too many for a stray detail of an icon.
    EXPECT_TRUE(PumpUntil([&] { return redInIcon(nItem) > 400; }, 5000)) << "the thumbnail arrived";
    EXPECT_EQ(0, redInIcon(ItemNamed(L"kilo.dat"))) << "an item without a thumbnail keeps its icon";

    // Details view has no thumbnails; back in large icons without auto-arrange neither.
    m_list.ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    EXPECT_EQ(0, redInIcon(nItem));
    // LVS_ICON is 0, so clearing the type bits is what selects large icons; auto-arrange is
    // cleared in the same step.
    m_list.ModifyStyle(LVS_TYPEMASK | LVS_AUTOARRANGE, LVS_ICON);
    // Gives a late thumbnail time to show up, so that a count of zero means none is drawn and not
    // that none has come yet.
    editstest::PumpFor(300);
    EXPECT_EQ(0, redInIcon(nItem));
}
// Whether the shell's file-system list source names anything in the folder: Wine's source has no
// current-folder interface and enumerates nothing, and its SHAutoComplete attaches nothing.
bool ShellListSourceEnumerates(LPCWSTR lpszFolder)
{
    // The pointers start as null, so the clean-up at the end can release just those that were
    // obtained, wherever the chain of calls stopped.
    IACList2* pList = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ACListISF, nullptr, CLSCTX_INPROC_SERVER, IID_IACList2,
                                  reinterpret_cast<void**>(&pList))))
        return false;
    ICurrentWorkingDirectory* pDirectory = nullptr;
    IEnumString* pEnum = nullptr;
    bool named = false;
    // The order counts: the folder has to be set before the names are enumerated, and a failure at
    // any step skips the rest and leaves the answer false.
    if (SUCCEEDED(pList->QueryInterface(IID_ICurrentWorkingDirectory, reinterpret_cast<void**>(&pDirectory))) &&
        SUCCEEDED(pDirectory->SetDirectory(lpszFolder)) &&
        SUCCEEDED(pList->QueryInterface(IID_IEnumString, reinterpret_cast<void**>(&pEnum))))
    {
        pEnum->Reset();
        LPOLESTR pszName = nullptr;
        ULONG nFetched = 0;
        // A returned name is allocated by the source and owned by the caller, hence the
        // CoTaskMemFree below.
        named = pEnum->Next(1, &pszName, &nFetched) == S_OK && nFetched == 1;
        if (named)
            ::CoTaskMemFree(pszName);
    }
    if (pEnum != nullptr)
        pEnum->Release();
    if (pDirectory != nullptr)
        pDirectory->Release();
    pList->Release();
    return named;
}

// A completion source naming one path, standing in for the shell's where that lists nothing.
class COnePathSource final : public IEnumString
{
public:
    explicit COnePathSource(const CString& strPath) : m_strPath(strPath) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = riid == IID_IUnknown || riid == IID_IEnumString ? static_cast<IEnumString*>(this) : nullptr;
        if (*ppv == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++m_nRefs); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG nRefs = ULONG(--m_nRefs);
        if (nRefs == 0)
            delete this;
        return nRefs;
    }
    // Gives the path once, then nothing until Reset. A request for one name gets S_OK and then
    // S_FALSE; a request for ten gets one name with S_FALSE, because fewer came than were asked
    // for.
    HRESULT STDMETHODCALLTYPE Next(ULONG nWanted, LPOLESTR* ppNames, ULONG* pnFetched) override
    {
        ULONG nFetched = 0;
        if (nWanted > 0 && !m_bGiven)
        {
            // Counts the terminating null: a path of 4 characters takes 5 * 2 = 10 bytes. The
            // memory comes from CoTaskMemAlloc because the receiver frees it with CoTaskMemFree.
            const size_t nBytes = size_t(m_strPath.GetLength() + 1) * sizeof(wchar_t);
            ppNames[0] = static_cast<LPOLESTR>(::CoTaskMemAlloc(nBytes));
            if (ppNames[0] == nullptr)
                return E_OUTOFMEMORY;
            memcpy(ppNames[0], m_strPath.GetString(), nBytes);
            m_bGiven = true;
            nFetched = 1;
        }
        if (pnFetched != nullptr)
            *pnFetched = nFetched;
        return nFetched == nWanted ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        // Lets the same path be listed again for a later round of suggestions.
        m_bGiven = false;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumString**) override { return E_NOTIMPL; }

private:
    std::atomic<LONG> m_nRefs{1};
    CString m_strPath;
    bool m_bGiven = false;
};

// Attaches the stand-in source to the edit; the auto-complete object returned is the caller's.
IAutoComplete2* AttachOnePathCompletion(HWND edit, const CString& strPath)
{
    IAutoComplete2* pAutoComplete = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_AutoComplete, nullptr, CLSCTX_INPROC_SERVER, IID_IAutoComplete2,
                                  reinterpret_cast<void**>(&pAutoComplete))))
        return nullptr;
    auto* pSource = new COnePathSource(strPath);
    const bool attached = SUCCEEDED(pAutoComplete->Init(edit, pSource, nullptr, nullptr)) &&
                          SUCCEEDED(pAutoComplete->SetOptions(ACO_AUTOSUGGEST | ACO_USETAB));
    // Drops the creator's reference. If Init succeeded, the auto-complete object holds its own and
    // the source lives on; otherwise the source is deleted here.
    pSource->Release();
    if (!attached)
    {
        pAutoComplete->Release();
        return nullptr;
    }
    return pAutoComplete;
}

// A folder prefix typed in the in-place edit is offered for completion; Down takes the suggestion
// into the edit and Enter selects that folder. Where the shell's own source lists nothing (Wine),
// a source naming the folder stands in, so the edit's handling of the keys is still shown.
TEST_F(ShellViewsTest, ShellBreadcrumbTakesACompletionOfATypedFolderPrefix)
{
    CZUVIShellBreadcrumb crumb;
    ASSERT_TRUE(CreateCrumb(crumb));
    ASSERT_TRUE(crumb.SelectPathItem(m_strRoot));
    BringToFront(m_host.GetSafeHwnd());
    crumb.UpdateWindow();
    Click(TypingPoint(crumb));
    ASSERT_TRUE(PumpUntil([&] { return crumb.IsEditing(); }));
    // The in-place edit has the focus while the breadcrumb is being edited, which gives its handle
    // without a dedicated accessor.
    const HWND edit = ::GetFocus();
    const CString completed = m_strRoot + L"\\Beta";
    IAutoComplete2* pStandIn = nullptr;
    if (!ShellListSourceEnumerates(m_strRoot))
    {
        pStandIn = AttachOnePathCompletion(edit, completed);
        ASSERT_NE(pStandIn, nullptr);
    }

    // Puts the caret at the end, so that \Be extends the root folder's path and forms a prefix of
    // the expected completion.
    Key(VK_END);
    Type(L"\\Be");
    const auto editText = [edit]
    {
        CString strText;
        // The length leaves out the terminating null, so the buffer and the copy both ask for one
        // character more.
        const int nLength = ::GetWindowTextLengthW(edit);
        ::GetWindowTextW(edit, strText.GetBuffer(nLength + 1), nLength + 1);
        strText.ReleaseBuffer();
        return strText;
    };
    // Suggestions are gathered in the background; Down takes the first once the list shows.
    PumpFor(700);
    Key(VK_DOWN);
    // Enter is sent only after the edit holds the whole path; sent earlier, it would submit the
    // bare prefix, which names no folder.
    EXPECT_TRUE(PumpUntil([&] { return editText().CompareNoCase(completed) == 0; }))
        << CStringA(editText()).GetString();
    Key(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return !crumb.IsEditing(); }));
    EXPECT_EQ(crumb.GetSelectedPath().CompareNoCase(completed), 0) << CStringA(crumb.GetSelectedPath()).GetString();
    crumb.DestroyWindow();
    // Null when the shell's own source was used. The reference is kept until the breadcrumb and
    // its edit are gone.
    if (pStandIn != nullptr)
        pStandIn->Release();
}

}  // namespace shell_views_test
