// The recent files of the backstage's recent page, in a real list box under a real frame: pinned
// rows first behind a separator, folders mode, clicks that open rows and pins that move them.
#include "uilib/ribbon/backstage/ZUVIRecentFilesListBox.h"
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonRecentFilesList.h"

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <algorithm>

namespace recent_files_test
{
using framestest::CFramesTestFrame;

// A recent row carries this value plus the file's index in the recent list. The file at index 2
// gets 0xE112, even when rows before it are left out.
constexpr UINT kFirstRecent = 0xE110;

// An application that records the documents it is asked to open.
class CRecordingApp : public CWinApp
{
public:
    CRecordingApp() : CWinApp(L"RecentFilesTest") {}
    // Only the path is recorded. The null result means no document was opened, so the tests need
    // no document templates or real files.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override
    {
        opened.push_back(lpszFileName);
        return nullptr;
    }
    std::vector<CString> opened;
};

struct Row
{
    CString text;
    DWORD_PTR data;
    BOOL pinned;
    BOOL separator;
    // Compares all four fields, so one vector comparison checks the order, the marks and the
    // command ids of a whole list.
    bool operator==(const Row& other) const
    {
        return text == other.text && data == other.data && pinned == other.pinned && separator == other.separator;
    }
};

// GoogleTest finds this overload through the namespace of Row and uses it to print rows when a
// comparison fails.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << CStringA(row.text).GetString() << " data=" << row.data << " pinned=" << row.pinned
        << " separator=" << row.separator;
}

using Paths = std::initializer_list<const wchar_t*>;

// Passes both path lists straight to the box, so a test can do without an application file list or
// a workspace. A null lpszSelect asks for no particular row.
void FillList(CZUVIRecentFilesListBox& list, Paths recent, Paths pinned, LPCTSTR lpszSelect = nullptr)
{
    CStringArray recentArray;
    CStringArray pinnedArray;
    for (const wchar_t* path : recent)
        recentArray.Add(path);
    for (const wchar_t* path : pinned)
        pinnedArray.Add(path);
    list.FillList(recentArray, pinnedArray, lpszSelect);
}

class RecentFilesListBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Constructing a CWinApp registers it as the application of the process, so none may be
        // left from an earlier test.
        ASSERT_EQ(AfxGetApp(), nullptr);
        m_app = std::make_unique<CRecordingApp>();
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 560, 460)));
        m_app->m_pMainWnd = &m_frame;
        // LBS_HASSTRINGS makes the owner-drawn box keep its strings. Without it GetText would
        // return the item data instead of the text that Rows compares.
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                                      LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                  CRect(0, 0, 400, 340), &m_frame.View(), 1));
        // The view is made larger than the 400 by 340 list, so that the whole list, including the
        // pins at its right edge, can be clicked.
        m_frame.View().SetWindowPos(nullptr, 0, 0, 420, 360, SWP_NOZORDER | SWP_NOMOVE);
        m_list.EnablePins(TRUE);
    }

    void TearDown() override
    {
        // The windows go while the application still exists. The final pump then clears messages
        // that are still queued, so they don't reach the next test.
        m_frame.DestroyWindow();
        m_app->m_pMainWnd = nullptr;
        m_app.reset();
        editstest::Pump();
    }

    // Reads the box back as plain values. A separator's data is reported as 0, so the expectations
    // don't depend on what the box stores for it.
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        for (int i = 0; i < m_list.GetCount(); ++i)
        {
            CString text;
            m_list.GetText(i, text);
            const BOOL bSeparator = m_list.IsSeparator(i);
            rows.push_back({text, bSeparator ? 0 : m_list.GetItemData(i), m_list.IsItemPinned(i), bSeparator});
        }
        return rows;
    }

    // Returns a screen point on the row's vertical centre: 8 pixels from the right edge to hit the
    // pin, or 40 from the left edge to hit the text.
    CPoint RowPoint(int nIndex, BOOL bPin)
    {
        CRect rect;
        m_list.GetItemRect(nIndex, rect);
        CPoint point(bPin ? rect.right - 8 : rect.left + 40, rect.CenterPoint().y);
        m_list.ClientToScreen(&point);
        return point;
    }

    std::unique_ptr<CRecordingApp> m_app;
    CFramesTestFrame m_frame;
    CZUVIRecentFilesListBox m_list;
};

TEST_F(RecentFilesListBoxTest, PinnedRowsComeFirstAndEveryPathIsListedOnce)
{
    // The file two.csv is both recent and pinned, so it shows only in the pinned part, with data
    // 0. The file three.txt keeps its own index 2 in the recent list, so its data is kFirstRecent
    // + 2 although it is the second recent row.
    FillList(m_list, {L"C:\\work\\one.csv", L"C:\\work\\two.csv", L"D:\\lists\\three.txt"}, {L"C:\\work\\two.csv"});
    const std::vector<Row> expected{
        {L"two.csv\nC:\\work\\", 0, TRUE, FALSE},
        {L"", 0, FALSE, TRUE},
        {L"one.csv\nC:\\work\\", kFirstRecent, FALSE, FALSE},
        {L"three.txt\nD:\\lists\\", kFirstRecent + 2, FALSE, FALSE},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(m_list.GetItemPath(0), CString(L"C:\\work\\two.csv"));
    EXPECT_EQ(CString(m_list.GetItemDescription(3)), CString(L"D:\\lists\\three.txt"));
    EXPECT_EQ(m_list.GetItemPath(1), CString());
    // The height is the larger of two limits. If ScaleForDpi(32) gives 32 and the text height is
    // 16, they are 36 and 40, so the row is 40 high.
    EXPECT_EQ(int(m_list.GetItemHeight(0)),
              std::max(ZUVIGlobalUtils.ScaleForDpi(32) + 4, ZUVIGlobalData.textHeight * 5 / 2));
    // Refilling starts over: no pins, no separator left behind.
    FillList(m_list, {L"C:\\work\\one.csv"}, {});
    EXPECT_EQ(Rows(), (std::vector<Row>{{L"one.csv\nC:\\work\\", kFirstRecent, FALSE, FALSE}}));
    // AddItem returns -1 for a path that is already listed, and also for an empty path.
    EXPECT_EQ(m_list.AddItem(L"C:\\work\\one.csv", 7, FALSE), -1);
    EXPECT_EQ(m_list.AddItem(L"", 7, FALSE), -1);
}

TEST_F(RecentFilesListBoxTest, AListOfPinsOnlyEndsWithoutItsSeparator)
{
    // The path to select differs from the pinned one only in case and still selects row 1. With no
    // recent rows to divide off, the separator is absent and the count is 2.
    FillList(m_list, {}, {L"C:\\work\\a.csv", L"C:\\work\\b.csv"}, L"c:\\WORK\\b.csv");
    ASSERT_EQ(m_list.GetCount(), 2);
    EXPECT_FALSE(m_list.IsSeparator(1));
    EXPECT_EQ(m_list.GetCurSel(), 1);
}

TEST_F(RecentFilesListBoxTest, FoldersModeListsEachFolderOnce)
{
    m_list.SetFoldersMode(TRUE);
    // The two files in docs collapse into one row that keeps the index of the first, 0. The folder
    // x keeps its file's index 2. The item path ends in a backslash, and the description drops it.
    FillList(m_list, {L"D:\\docs\\a.txt", L"D:\\docs\\b.txt", L"E:\\x\\c.txt"}, {});
    const std::vector<Row> expected{
        {L"docs\nD:\\docs\\", kFirstRecent, FALSE, FALSE},
        {L"x\nE:\\x\\", kFirstRecent + 2, FALSE, FALSE},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(m_list.GetItemPath(0), CString(L"D:\\docs\\"));
    EXPECT_EQ(CString(m_list.GetItemDescription(0)), CString(L"D:\\docs"));
}

TEST_F(RecentFilesListBoxTest, ClickingARecentRowRunsItsCommandAndAPinnedRowOpensItsPath)
{
    m_frame.handled = {kFirstRecent, kFirstRecent + 1, kFirstRecent + 2};
    FillList(m_list, {L"C:\\work\\one.csv", L"C:\\work\\two.csv", L"C:\\work\\three.csv"}, {L"C:\\pinned\\p.csv"});
    m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    BringToFront(m_frame.GetSafeHwnd());
    // Row 0 is the pin, row 1 the separator and row 2 one.csv, so row 3 is two.csv with index 1.
    ClickAt(RowPoint(3, FALSE));
    ASSERT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    EXPECT_EQ(m_frame.commands, (std::vector<UINT>{kFirstRecent + 1}));
    ClickAt(RowPoint(0, FALSE));
    // A pinned row has no command of its own, so its path goes to the application and the frame's
    // command count stays at 1.
    EXPECT_EQ(m_app->opened, (std::vector<CString>{L"C:\\pinned\\p.csv"}));
    EXPECT_EQ(m_frame.commands.size(), 1u);
}

TEST_F(RecentFilesListBoxTest, APinClickStoresThePinAndKeepsThePathSelectedInItsNewPlace)
{
    // The pins are stored here, so the workspace has to exist before the list is filled and while
    // the pin is clicked.
    CZUVIWorkspace workspace;
    m_app->m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", 4, 0);
    // The names are set directly, so the test doesn't depend on stored profile data.
    m_app->m_pRecentFileList->m_arrNames = {L"C:\\work\\one.csv", L"C:\\work\\two.csv"};
    // Unlike FillList, Fill takes no paths: it gathers the recent ones from the application and
    // the pinned ones from the workspace.
    m_list.Fill();
    ASSERT_EQ(m_list.GetCount(), 2);
    m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    BringToFront(m_frame.GetSafeHwnd());
    ClickAt(RowPoint(1, TRUE));
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 1);
    EXPECT_TRUE(workspace.IsPinned(TRUE, L"C:\\work\\two.csv"));
    const std::vector<Row> expected{
        {L"two.csv\nC:\\work\\", 0, TRUE, FALSE},
        {L"", 0, FALSE, TRUE},
        {L"one.csv\nC:\\work\\", kFirstRecent, FALSE, FALSE},
    };
    EXPECT_EQ(Rows(), expected);
    // The clicked file moved from row 1 to row 0, and the selection followed the path, not the row
    // number.
    EXPECT_EQ(m_list.GetCurSel(), 0);
    EXPECT_TRUE(m_app->opened.empty());

    // Unpinning gives the row back its place among the recent files.
    ClickAt(RowPoint(0, TRUE));
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 0);
    EXPECT_EQ(m_list.GetCount(), 2);
    EXPECT_EQ(m_list.GetCurSel(), 1);
}

TEST_F(RecentFilesListBoxTest, WithoutAWorkspaceAPinClickOnlyTogglesTheMark)
{
    // With a workspace the click would store the pin and rebuild the list. Without one the row
    // stays at index 1 and no separator appears, so the count stays 2.
    ASSERT_EQ(ZUVIGetWorkspace(), nullptr);
    FillList(m_list, {L"C:\\work\\one.csv", L"C:\\work\\two.csv"}, {});
    m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    BringToFront(m_frame.GetSafeHwnd());
    ClickAt(RowPoint(1, TRUE));
    EXPECT_TRUE(m_list.IsItemPinned(1));
    EXPECT_FALSE(m_list.IsItemPinned(0));
    EXPECT_EQ(m_list.GetCount(), 2);
}
// --- the application menu's entries ---------------------------------------------------------------

class RecentFileButtonTest : public RecentFilesListBoxTest
{
protected:
    // The rectangle from x 170 to 200 is the pin's part of the entry, so a click at x 185 hits the
    // pin. The file's path goes in as the tooltip text, and the entry later opens or pins that
    // path, not its visible text.
    void PrepareEntry(UINT nID, LPCTSTR lpszPath, BOOL bShowPin, BOOL bPinned = FALSE)
    {
        m_entry.SetID(nID);
        m_entry.SetText(L"&1 entry.csv");
        m_entry.SetToolTipText(lpszPath);
        m_entry.SetShowPin(bShowPin);
        m_entry.SetPinned(bPinned);
        m_entry.SetNotifyWnd(&m_frame);
        m_entry.SetRect(CRect(0, 0, 200, 24));
        m_entry.SetMenuRect(CRect(170, 0, 200, 24));
    }

    CZUVIRecentFileButton m_entry;
};

TEST_F(RecentFileButtonTest, APinClickFlipsThePinAndTheWorkspaceKeepsIt)
{
    CZUVIWorkspace workspace;
    PrepareEntry(kFirstRecent, L"C:\\work\\one.csv", TRUE);
    // The frame would accept this command, so the empty command list at the end proves that a pin
    // click doesn't run the entry.
    m_frame.handled = {kFirstRecent};
    m_entry.OnLButtonUp(CPoint(185, 12));
    EXPECT_TRUE(m_entry.IsPinned());
    EXPECT_TRUE(workspace.IsPinned(TRUE, L"c:\\WORK\\one.csv"));
    m_entry.OnLButtonUp(CPoint(185, 12));
    EXPECT_FALSE(m_entry.IsPinned());
    EXPECT_EQ(workspace.GetPinnedPaths(TRUE).GetSize(), 0);
    EXPECT_TRUE(m_frame.commands.empty());
    // A press on the pin is not a press of the entry.
    m_entry.OnLButtonDown(CPoint(185, 12));
    EXPECT_FALSE(m_entry.IsPressed());
}

TEST_F(RecentFileButtonTest, TheTooltipNamesThePinActionOverThePinElseThePath)
{
    // The third case is the telling one: the entry is pinned but the pointer is off the pin, so
    // the path shows instead of the unpin text.
    struct Case
    {
        BOOL bPinned;
        BOOL bOnPin;
        const wchar_t* expected;
    };
    for (const Case& c : {Case{FALSE, TRUE, L"Pin this item to the list"},
                          Case{TRUE, TRUE, L"Unpin this item from the list"}, Case{TRUE, FALSE, L"C:\\work\\one.csv"}})
    {
        PrepareEntry(kFirstRecent, L"C:\\work\\one.csv", TRUE, c.bPinned);
        m_entry.SetHighlighted(TRUE);
        m_entry.SetMenuPartHighlighted(c.bOnPin);
        m_entry.SetCommandPartHighlighted(!c.bOnPin);
        EXPECT_EQ(m_entry.GetToolTipText(), CString(c.expected)) << c.bPinned << c.bOnPin;
    }
}

TEST_F(RecentFileButtonTest, ARecentEntryRunsItsCommandAndAPinnedEntryOpensItsPath)
{
    m_frame.handled = {kFirstRecent + 2};
    PrepareEntry(kFirstRecent + 2, L"C:\\work\\three.csv", FALSE);
    EXPECT_TRUE(m_entry.NotifyCommand(FALSE));
    EXPECT_EQ(m_frame.commands, (std::vector<UINT>{kFirstRecent + 2}));

    // PinnedCommand is shared by pinned entries and names no file, so the path alone decides what
    // opens.
    PrepareEntry(CZUVIRecentFileButton::PinnedCommand, L"C:\\pinned\\p.csv", TRUE, TRUE);
    EXPECT_TRUE(m_entry.NotifyCommand(TRUE));
    EXPECT_EQ(m_app->opened, (std::vector<CString>{L"C:\\pinned\\p.csv"}));
    EXPECT_EQ(m_frame.commands.size(), 1u);
}
// From the application menu the pinned document opens only once the menu is gone: the bar takes it
// from its own queue, once.
TEST_F(RecentFileButtonTest, APinnedEntryChosenInTheMenuOpensThroughTheBarOnce)
{
    // The bar is local to the test, so it goes before the fixture's entry and frame do.
    CZUVIRibbonBar bar;
    ASSERT_TRUE(bar.Create(&m_frame));
    PrepareEntry(CZUVIRecentFileButton::PinnedCommand, L"C:\\pinned\\later.csv", TRUE, TRUE);
    m_entry.SetParentRibbonBar(&bar);
    EXPECT_TRUE(m_entry.NotifyCommand(TRUE));
    // NotifyCommand has succeeded, but the bar only holds the path so far. The document opens when
    // the queued message is handled in the pump.
    EXPECT_TRUE(m_app->opened.empty());
    editstest::Pump();
    EXPECT_EQ(m_app->opened, (std::vector<CString>{L"C:\\pinned\\later.csv"}));
    EXPECT_TRUE(bar.GetPinnedFilePath().IsEmpty());
    // The path was cleared when the document opened, so a repeated message finds nothing to open.
    bar.PostMessage(RUVO_OPEN_PINNED_FILE);
    editstest::Pump();
    EXPECT_EQ(m_app->opened.size(), 1u);
    // The entry is a fixture member and outlives the bar, so its pointer to the bar is cleared
    // first.
    m_entry.SetParentRibbonBar(nullptr);
}
// --- the application menu's list ---------------------------------------------------------------------

TEST(RecentFilesListFormat, EntriesAreNumberedForTheKeyboardUpToTen)
{
    struct Case
    {
        int nIndex;
        const wchar_t* expected;
    };
    // The index counts from 0 and the ampersand marks the access key. Index 8 gives key 9, index 9
    // shows 10 with key 0, and index 10 gets neither number nor key.
    for (const Case& c :
         {Case{0, L"&1 report.csv"}, Case{8, L"&9 report.csv"}, Case{9, L"1&0 report.csv"}, Case{10, L"report.csv"}})
        EXPECT_EQ(CZUVIRibbonRecentFilesList::FormatEntryText(c.nIndex, L"C:\\lists\\report.csv"), CString(c.expected))
            << c.nIndex;
}

struct Entry
{
    CString text;
    UINT nID;
    CString path;
    BOOL bPinned;
    bool operator==(const Entry& other) const
    {
        return text == other.text && nID == other.nID && path == other.path && bPinned == other.bPinned;
    }
};

void PrintTo(const Entry& entry, std::ostream* os)
{
    *os << CStringA(entry.text).GetString() << " id=" << entry.nID << " " << CStringA(entry.path).GetString()
        << " pinned=" << entry.bPinned;
}

class RecentFilesListTest : public RecentFilesListBoxTest
{
protected:
    // Clearing first puts the first path at index 0, whatever the constructor left in the array.
    // The command ids expected by the tests count from there.
    void SetRecent(std::initializer_list<const wchar_t*> paths)
    {
        m_app->m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", 8, 0);
        m_app->m_pRecentFileList->m_arrNames.clear();
        for (const wchar_t* path : paths)
            m_app->m_pRecentFileList->m_arrNames.emplace_back(path);
    }

    // Button 0 is the caption, so the entries start at 1. DYNAMIC_DOWNCAST gives null for another
    // type, so this relies on each later button being a CZUVIRecentFileButton.
    std::vector<Entry> Entries()
    {
        std::vector<Entry> entries;
        for (int i = 1; i < m_list.GetCount(); ++i)
        {
            auto* pEntry = DYNAMIC_DOWNCAST(CZUVIRecentFileButton, m_list.GetButton(i));
            entries.push_back({pEntry->GetText(), pEntry->GetID(), pEntry->GetPath(), pEntry->IsPinned()});
        }
        return entries;
    }

    // Hides the list box of the same name in the base fixture. The base SetUp still creates that
    // box, while code in this class and its tests reaches this list.
    CZUVIRibbonRecentFilesList m_list{L"Recent Documents", TRUE};
};

TEST_F(RecentFilesListTest, PinnedFilesComeFirstAndAFileBothPinnedAndRecentShowsOnce)
{
    CZUVIWorkspace workspace;
    workspace.PinPath(TRUE, L"C:\\work\\two.csv", TRUE);
    // The second path matches the pin except for case, so it is left out and the pinned spelling
    // shows. Numbers follow the displayed position and ids the recent index: three.txt is entry 3
    // and has id kFirstRecent + 2.
    SetRecent({L"C:\\work\\one.csv", L"C:\\WORK\\TWO.CSV", L"D:\\three.txt"});
    m_list.FillList();
    ASSERT_GE(m_list.GetCount(), 1);
    EXPECT_TRUE(m_list.GetButton(0)->IsKindOf(RUNTIME_CLASS(CZUVIRecentFileLabel)));
    EXPECT_EQ(m_list.GetButton(0)->GetText(), CString(L"Recent Documents"));
    const std::vector<Entry> expected{
        {L"&1 two.csv", CZUVIRecentFileButton::PinnedCommand, L"C:\\work\\two.csv", TRUE},
        {L"&2 one.csv", kFirstRecent, L"C:\\work\\one.csv", FALSE},
        {L"&3 three.txt", kFirstRecent + 2, L"D:\\three.txt", FALSE},
    };
    EXPECT_EQ(Entries(), expected);
}

TEST_F(RecentFilesListTest, WithoutFilesOnlyTheCaptionShows)
{
    // This test sets up neither a workspace nor a recent file list, so FillList has to cope with
    // both being absent.
    m_list.FillList();
    EXPECT_EQ(m_list.GetCount(), 1);
}

TEST_F(RecentFilesListTest, TheNumberKeyOfAnEntryOpensIt)
{
    SetRecent({L"C:\\a.csv", L"C:\\b.csv", L"C:\\c.csv"});
    m_list.FillList();
    m_frame.handled = {kFirstRecent, kFirstRecent + 1, kFirstRecent + 2};
    // Set after FillList, because the list has no entries to connect before that.
    for (int i = 1; i < m_list.GetCount(); ++i)
        m_list.GetButton(i)->SetNotifyWnd(&m_frame);
    // There are three entries, so 7 matches none and the key is reported as not handled. Key 3
    // runs the third entry, whose recent index is 2.
    EXPECT_FALSE(m_list.OnMenuKey('7'));
    EXPECT_TRUE(m_list.OnMenuKey('3'));
    EXPECT_EQ(m_frame.commands, (std::vector<UINT>{kFirstRecent + 2}));
}
}  // namespace recent_files_test
