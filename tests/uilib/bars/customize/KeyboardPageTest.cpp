// The customization sheet's Keyboard page driven by real clicks and key presses: a combination
// captured in the key field, assigned, reassigned and removed, each change installed in the
// frame's accelerator table at once.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/bars/CustomizeSheetTestSupport.h"
#include "tests/uilib/bars/MenuTestResources.h"

#include "platform/mfc/MfcMultiDocTemplate.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/customize/ZUVIKeyboardPage.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <algorithm>
#include <tuple>

namespace keyboard_page_test
{
using barstest::CBarsTestFrame;
using editstest::SendKey;

constexpr UINT kOpenFile = 101;
constexpr UINT kSave = 102;
constexpr UINT kCopy = 103;
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kCtrlShift = FVIRTKEY | FCONTROL | FSHIFT;

using Texts = std::vector<std::wstring>;

// File: "&Open File...", "&Save"; Edit: "&Copy".
HMENU MakeFrameMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, kOpenFile, L"&Open File...\tCtrl+O");
    ::AppendMenuW(hFile, MF_STRING, kSave, L"&Save");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenuW(hEdit, MF_STRING, kCopy, L"&Copy");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hFile), L"&File");
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hEdit), L"&Edit");
    return hMenu;
}

// Reads a table in two calls: with no buffer, CopyAcceleratorTableW returns the number of entries,
// and the second call fills a vector of that size. A null or empty table gives an empty vector.
std::vector<ACCEL> TableEntries(HACCEL hAccel)
{
    std::vector<ACCEL> entries(size_t(std::max(::CopyAcceleratorTableW(hAccel, nullptr, 0), 0)));
    if (!entries.empty())
        ::CopyAcceleratorTableW(hAccel, entries.data(), int(entries.size()));
    return entries;
}

// The mask keeps only FVIRTKEY (1), FSHIFT (4), FCONTROL (8) and FALT (0x10), so other flag bits
// in a stored entry do not spoil the match. A stored 0x8D, for example, is compared as 0x0D, which
// is kCtrlShift. The caller must pass fVirt with these bits only, as the result is compared for
// equality.
bool HasEntry(const std::vector<ACCEL>& entries, BYTE fVirt, WORD key, WORD cmd)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ACCEL& entry)
                       { return (entry.fVirt & 0x1D) == fVirt && entry.key == key && entry.cmd == cmd; });
}

// Expected texts come from the key helper instead of being spelled out, so the tests do not depend
// on how key names are written. The command in the ACCEL is 0 because only the modifiers and the
// key matter here.
CString KeyText(BYTE fVirt, WORD key)
{
    const ACCEL accel{fVirt, key, 0};
    CString str;
    CZUVIKeyHelper(&accel).Format(str);
    return str;
}

Texts ListTexts(HWND hList)
{
    Texts texts;
    const int nCount = int(::SendMessageW(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; i++)
    {
        // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes; it lands on the
        // string's own terminator, so the size needs no extra character.
        std::wstring text(size_t(::SendMessageW(hList, LB_GETTEXTLEN, WPARAM(i), 0)), L'\0');
        ::SendMessageW(hList, LB_GETTEXT, WPARAM(i), LPARAM(text.data()));
        texts.push_back(text);
    }
    return texts;
}

CString WindowText(HWND hWnd)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(hWnd, text, 256);
    return text;
}

// The list box gives the row's rectangle in client coordinates, while the click needs a screen
// point, hence the conversion of the centre. The row has to be scrolled into view, or the point
// lies outside the list.
void ClickItem(HWND hList, int nItem)
{
    RECT rectItem{};
    ::SendMessageW(hList, LB_GETITEMRECT, WPARAM(nItem), LPARAM(&rectItem));
    POINT point{(rectItem.left + rectItem.right) / 2, (rectItem.top + rectItem.bottom) / 2};
    ::ClientToScreen(hList, &point);
    ClickAt(point);
}

class KeyboardPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 640, 420)));
        ::SetMenu(frame.GetSafeHwnd(), MakeFrameMenu());
        // The starting table that the counts in the tests build on: Open File has two keys, Copy
        // has one and Save has none. An assignment to Save thus makes 4 entries of 3, and a
        // removal leaves 2.
        ACCEL entries[] = {
            {kCtrl, 'O', WORD(kOpenFile)}, {FVIRTKEY, VK_F5, WORD(kCopy)}, {kCtrl, 'P', WORD(kOpenFile)}};
        frame.m_hAccelTable = ::CreateAcceleratorTableW(entries, int(std::size(entries)));
    }

    void TearDown() override
    {
        // The sheet and the frame go first, while the table they work with still exists. The
        // handle is then read from the frame, not from a copy made in SetUp, because an edit may
        // have put another table there.
        barstest::CloseCustomizeSheetAndFrame(frame);
        ::DestroyAcceleratorTable(frame.m_hAccelTable);
        frame.m_hAccelTable = nullptr;
        CZUVIKeyboardManager::CleanUp();
        // The reassign switch is static and outlives the fixture, so a test that turned it off
        // must not leave it off for the next one.
        CZUVIKeyboardManager::AllowReassign(TRUE);
    }

    // Opens the sheet on its Keyboard page; the sheet deletes itself when its window goes.
    bool OpenPage()
    {
        // A null result means the page did not open. Tests assert on it before they call Item,
        // which goes through this pointer.
        page = barstest::OpenCustomizePage<CZUVIKeyboardPage>(frame);
        return page != nullptr;
    }

    HWND Item(int nID) const { return ::GetDlgItem(page->GetSafeHwnd(), nID); }

    // The command picked from the first category, File.
    void ChooseCommand(UINT uiCmd) { ClickItem(Item(IDC_ZUVI_KEY_COMMANDS), uiCmd == kOpenFile ? 0 : 1); }

    // Clicks into the key field, then presses the modifiers and the key as a hand does.
    void Capture(std::initializer_list<WORD> modifiers, WORD key)
    {
        // The click gives the field the focus, without which the key presses would go to another
        // control.
        ClickWindow(Item(IDC_ZUVI_KEY_NEW));
        // The modifiers are down before the key and stay down until after its release, so the
        // field sees the key's press with the whole combination held. Capture({VK_CONTROL,
        // VK_SHIFT}, 'K') sends Ctrl down, Shift down, K down, K up, Ctrl up, Shift up.
        for (const WORD modifier : modifiers)
            SendKey(modifier);
        SendKey(key);
        SendKey(key, KEYEVENTF_KEYUP);
        for (const WORD modifier : modifiers)
            SendKey(modifier, KEYEVENTF_KEYUP);
        // The input is queued, so messages are pumped before a test reads what the field and the
        // buttons show.
        PumpFor(150);
    }

    CBarsTestFrame frame;
    CZUVIKeyboardManager manager;
    CZUVIKeyboardPage* page = nullptr;
};

// The pages are added as the sheet is constructed, so they can be counted without opening a
// window. With the frame's table the Keyboard page is the third of four; without it three pages
// remain.
TEST_F(KeyboardPage, SheetAddsThePageOnlyWithAManagerAndAFrameTable)
{
    {
        CZUVIToolbarCustomize sheet(&frame, TRUE);
        EXPECT_EQ(sheet.GetPageCount(), 4);
        EXPECT_TRUE(sheet.GetPage(2)->IsKindOf(RUNTIME_CLASS(CZUVIKeyboardPage)));
    }
    const HACCEL hTable = frame.m_hAccelTable;
    frame.m_hAccelTable = nullptr;
    {
        CZUVIToolbarCustomize sheet(&frame, TRUE);
        EXPECT_EQ(sheet.GetPageCount(), 3);
    }
    // The table goes back to the frame so that TearDown finds it there and destroys it.
    frame.m_hAccelTable = hTable;
}

TEST_F(KeyboardPage, ListsTheChosenCommandsShortcuts)
{
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(WindowText(Item(IDC_ZUVI_KEY_TARGET)), L"Default");
    // The names are shown without the ampersand and without the shortcut text after the tab:
    // "&Open File...\tCtrl+O" becomes "Open File...".
    EXPECT_EQ(ListTexts(Item(IDC_ZUVI_KEY_COMMANDS)), (Texts{L"Open File...", L"Save"}));
    // Nothing has been clicked yet, so this also shows that the first command is already chosen
    // when the page opens. Its two keys are listed, while F5 belongs to Copy and is left out.
    EXPECT_EQ(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)),
              (Texts{KeyText(kCtrl, 'O').GetString(), KeyText(kCtrl, 'P').GetString()}));
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_NEW)));
    // No shortcut is selected in the list yet, so there is nothing to remove.
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_REMOVE)));

    ChooseCommand(kSave);
    EXPECT_TRUE(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)).empty());
}

TEST_F(KeyboardPage, AssignsACapturedCombinationToTheFramesTable)
{
    frame.states[kSave] = {};
    ASSERT_TRUE(OpenPage());
    ChooseCommand(kSave);
    Capture({VK_CONTROL, VK_SHIFT}, 'K');
    const CString strCtrlShiftK = KeyText(kCtrlShift, 'K');
    EXPECT_EQ(WindowText(Item(IDC_ZUVI_KEY_NEW)), strCtrlShiftK);
    EXPECT_EQ(WindowText(Item(IDC_ZUVI_KEY_ASSIGNED_TO)), L"[Unassigned]");
    EXPECT_TRUE(::IsWindowVisible(Item(IDC_ZUVI_KEY_ASSIGNED_LABEL)));
    ASSERT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_ASSIGN)));

    ClickWindow(Item(IDC_ZUVI_KEY_ASSIGN));
    const std::vector<ACCEL> entries = TableEntries(frame.m_hAccelTable);
    // The three starting entries stay and the new one is added. The table is read through the
    // frame again after the click, since the handle itself may have changed.
    EXPECT_EQ(entries.size(), 4u);
    EXPECT_TRUE(HasEntry(entries, kCtrlShift, 'K', WORD(kSave)));
    EXPECT_TRUE(HasEntry(entries, kCtrl, 'O', WORD(kOpenFile)));
    EXPECT_EQ(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)), Texts{strCtrlShiftK.GetString()});
    // The field is cleared for the next combination and the focus is back on the commands.
    EXPECT_EQ(WindowText(Item(IDC_ZUVI_KEY_NEW)), L"");
    EXPECT_FALSE(::IsWindowVisible(Item(IDC_ZUVI_KEY_ASSIGNED_LABEL)));
    EXPECT_EQ(::GetFocus(), Item(IDC_ZUVI_KEY_COMMANDS));
}

TEST_F(KeyboardPage, ATakenCombinationNamesItsCommandAndMovesOnlyWhenAllowed)
{
    ASSERT_TRUE(OpenPage());
    // The chosen command's own shortcut: named, but nothing to assign.
    ChooseCommand(kOpenFile);
    Capture({VK_CONTROL}, 'O');
    EXPECT_EQ(WindowText(Item(IDC_ZUVI_KEY_ASSIGNED_TO)), L"Open File...");
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_ASSIGN)));

    // With reassigning off, a combination owned by another command is still named but cannot be
    // assigned, so Ctrl+O stays with Open File.
    CZUVIKeyboardManager::AllowReassign(FALSE);
    ChooseCommand(kSave);
    Capture({VK_CONTROL}, 'O');
    EXPECT_EQ(WindowText(Item(IDC_ZUVI_KEY_ASSIGNED_TO)), L"Open File...");
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_ASSIGN)));

    CZUVIKeyboardManager::AllowReassign(TRUE);
    // The combination is captured again after the switch is turned on, so that the state of the
    // Assign button is worked out under the new setting.
    Capture({VK_CONTROL}, 'O');
    ASSERT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_ASSIGN)));
    ClickWindow(Item(IDC_ZUVI_KEY_ASSIGN));
    const std::vector<ACCEL> entries = TableEntries(frame.m_hAccelTable);
    // The key moves and is not copied: Save gains Ctrl+O, Open File loses it, and the count stays
    // at 3.
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(HasEntry(entries, kCtrl, 'O', WORD(kSave)));
    EXPECT_FALSE(HasEntry(entries, kCtrl, 'O', WORD(kOpenFile)));
    EXPECT_EQ(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)), Texts{KeyText(kCtrl, 'O').GetString()});
}

TEST_F(KeyboardPage, RemovesTheSelectedShortcut)
{
    ASSERT_TRUE(OpenPage());
    const HWND hCurrent = Item(IDC_ZUVI_KEY_CURRENT);
    // Open File is chosen on opening, and its second row is Ctrl+P.
    ClickItem(hCurrent, 1);
    ASSERT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_REMOVE)));
    ClickWindow(Item(IDC_ZUVI_KEY_REMOVE));

    const std::vector<ACCEL> entries = TableEntries(frame.m_hAccelTable);
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_FALSE(HasEntry(entries, kCtrl, 'P', WORD(kOpenFile)));
    EXPECT_TRUE(HasEntry(entries, kCtrl, 'O', WORD(kOpenFile)));
    EXPECT_TRUE(HasEntry(entries, FVIRTKEY, VK_F5, WORD(kCopy)));
    EXPECT_EQ(ListTexts(hCurrent), Texts{KeyText(kCtrl, 'O').GetString()});
    // The list was refilled without a selection, so Remove is off again until another row is
    // picked.
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_REMOVE)));
}

TEST_F(KeyboardPage, KeyFieldStartsOverOnANewKeyAndLetsTabAndEscThrough)
{
    ASSERT_TRUE(OpenPage());
    const HWND hField = Item(IDC_ZUVI_KEY_NEW);
    // Holding F5 repeats its press and keeps the combination.
    ClickWindow(hField);
    // Three presses of F5 with no release between them are what the keyboard sends while the key
    // is held. They must count as one combination and not start a new one.
    for (const WORD key : {VK_CONTROL, VK_SHIFT, VK_F5, VK_F5, VK_F5})
        SendKey(key);
    PumpFor(100);
    EXPECT_EQ(WindowText(hField), KeyText(kCtrlShift, VK_F5));
    // Letting go of the keys must leave the captured text alone; otherwise the user could not
    // reach the Assign button with it.
    for (const WORD key : {VK_F5, VK_SHIFT, VK_CONTROL})
        SendKey(key, KEYEVENTF_KEYUP);
    PumpFor(100);
    EXPECT_EQ(WindowText(hField), KeyText(kCtrlShift, VK_F5));
    // A new press starts over; the owner of F5 alone is named.
    SendKeys({VK_F5});
    EXPECT_EQ(WindowText(hField), KeyText(FVIRTKEY, VK_F5));
    EXPECT_EQ(WindowText(Item(IDC_ZUVI_KEY_ASSIGNED_TO)), L"Copy");

    // Esc clears the field and does not close the sheet.
    SendKeys({VK_ESCAPE});
    EXPECT_EQ(WindowText(hField), L"");
    EXPECT_NE(CZUVIToolbarCustomize::GetOpenSheet(), nullptr);
    EXPECT_FALSE(::IsWindowVisible(Item(IDC_ZUVI_KEY_ASSIGNED_LABEL)));

    // Tab is not captured; it moves the focus on.
    SendKeys({VK_TAB});
    EXPECT_EQ(WindowText(hField), L"");
    EXPECT_NE(::GetFocus(), hField);
}

// A document type with keys of its own is a target beside the frame: its table is shown and
// changed, the frame's is left alone.
TEST_F(KeyboardPage, ADocumentTypesTableIsEditedApartFromTheFrames)
{
    CWinApp app(L"KeyboardPageTemplates");
    auto* pKeys =
        new CMultiDocTemplate(IDR_KEYS_TEST_DOCUMENT, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr);
    app.AddDocTemplate(pKeys);
    ASSERT_NE(pKeys->m_hAccelTable, nullptr);
    // Kept for comparison at the end: the edit of the document type's table must not change the
    // size of the frame's.
    const std::vector<ACCEL> frameEntries = TableEntries(frame.m_hAccelTable);
    ASSERT_TRUE(OpenPage());
    const HWND hTarget = Item(IDC_ZUVI_KEY_TARGET);
    EXPECT_EQ(::SendMessageW(hTarget, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(WindowText(hTarget), L"Default");

    BringToFront(CZUVIToolbarCustomize::GetOpenSheet()->GetSafeHwnd());
    ::SetFocus(hTarget);
    // Home selects the first row of the target list, which is the document type; "Default", the
    // frame's own table, stands after it.
    SendKeys({VK_HOME});
    EXPECT_EQ(WindowText(hTarget), L"Key sheet");
    EXPECT_TRUE(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)).empty());  // Open File has no key here
    ChooseCommand(kSave);
    // Save has no key in the frame's table, so Ctrl+Alt+S can only come from the document type's.
    EXPECT_EQ(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)), Texts{KeyText(kCtrl | FALT, 'S').GetString()});

    Capture({VK_CONTROL, VK_SHIFT}, 'K');
    ASSERT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_ASSIGN)));
    ClickWindow(Item(IDC_ZUVI_KEY_ASSIGN));
    const std::vector<ACCEL> keys = TableEntries(pKeys->m_hAccelTable);
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_TRUE(HasEntry(keys, kCtrlShift, 'K', WORD(kSave)));
    EXPECT_TRUE(HasEntry(keys, kCtrl | FALT, 'S', WORD(kSave)));
    EXPECT_EQ(TableEntries(frame.m_hAccelTable).size(), frameEntries.size());
    EXPECT_FALSE(HasEntry(TableEntries(frame.m_hAccelTable), kCtrlShift, 'K', WORD(kSave)));
    // The app and its template are locals that go before TearDown runs, so the sheet and the frame
    // working with them are closed here.
    barstest::CloseCustomizeSheetAndFrame(frame);
}

// The keys of a table as (modifiers, key, command), in order, for comparing tables.
std::vector<std::tuple<int, int, int>> Keys(HACCEL hAccel)
{
    std::vector<std::tuple<int, int, int>> keys;
    for (const ACCEL& entry : TableEntries(hAccel))
        keys.emplace_back(entry.fVirt & 0x1D, entry.key, entry.cmd);
    // Sorted, two tables with the same keys compare equal whatever order their entries are stored
    // in.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Reset All asks first: No changes nothing; Yes puts every document type's keys back to its
// resource's, tells the frame and shows the chosen command's keys anew.
TEST_F(KeyboardPage, ResetAllAsksThenPutsEveryDocumentTypesKeysBack)
{
    CWinApp app(L"KeyboardPageResetAll");
    CMultiDocTemplate* templates[] = {
        new CMultiDocTemplate(IDR_KEYS_TEST_DOCUMENT, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr),
        new CMultiDocTemplate(IDR_MENU_TEST_DOCUMENT, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr)};
    std::vector<std::tuple<int, int, int>> resourceKeys[2];
    for (int i = 0; i < 2; i++)
    {
        app.AddDocTemplate(templates[i]);
        ASSERT_NE(templates[i]->m_hAccelTable, nullptr);
        // Taken before the user's key is added, so this is the state that Reset All has to bring
        // back.
        resourceKeys[i] = Keys(templates[i]->m_hAccelTable);
        // The user's own key for each document type.
        std::vector<ACCEL> entries = TableEntries(templates[i]->m_hAccelTable);
        entries.push_back({kCtrlShift, 'K', WORD(kSave)});
        ASSERT_TRUE(CZUVIKeyboardManager::UpdateAcceleratorTable(templates[i], entries.data(), int(entries.size())));
    }
    // The handles are read from the templates at each call, because an update or a reset may
    // replace them; a stored handle could name a table that is gone.
    const auto userKeys = [&] {
        return std::vector{Keys(templates[0]->m_hAccelTable), Keys(templates[1]->m_hAccelTable)};
    };
    const auto edited = userKeys();
    // Makes sure the edit took effect. If the tables were still equal to the resource's, the
    // checks after the reset would pass without any reset.
    ASSERT_NE(edited[0], resourceKeys[0]);

    ASSERT_TRUE(OpenPage());
    const HWND hSheet = CZUVIToolbarCustomize::GetOpenSheet()->GetSafeHwnd();
    BringToFront(hSheet);
    ::SetFocus(Item(IDC_ZUVI_KEY_TARGET));
    SendKeys({VK_HOME});
    ASSERT_EQ(WindowText(Item(IDC_ZUVI_KEY_TARGET)), L"Key sheet");
    const HWND hCommands = Item(IDC_ZUVI_KEY_COMMANDS);
    const Texts commands = ListTexts(hCommands);
    // Save is found by its text, not by a fixed row as in ChooseCommand, so the test does not
    // depend on where this command list places it.
    const auto save = std::find(commands.begin(), commands.end(), L"Save");
    ASSERT_NE(save, commands.end());
    ClickItem(hCommands, int(save - commands.begin()));
    // Ctrl+Alt+S from the resource and the added Ctrl+Shift+K.
    EXPECT_EQ(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)).size(), 2u);

    {
        // Each answerer lives only for its own click, so the one answering No is gone before the
        // one answering Yes is made.
        CMessageBoxAnswerer answerer(IDNO, {hSheet});
        ClickWindow(Item(IDC_ZUVI_KEY_RESET_ALL));
        EXPECT_EQ(answerer.answered, 1);
    }
    EXPECT_EQ(userKeys(), edited);
    EXPECT_FALSE(frame.WasSent(ZUVITOOLBAR_RESETKEYBAORD, 0));

    {
        CMessageBoxAnswerer answerer(IDYES, {hSheet});
        ClickWindow(Item(IDC_ZUVI_KEY_RESET_ALL));
        EXPECT_EQ(answerer.answered, 1);
    }
    EXPECT_EQ(userKeys(), (std::vector{resourceKeys[0], resourceKeys[1]}));
    EXPECT_TRUE(frame.WasSent(ZUVITOOLBAR_RESETKEYBAORD, 0));
    // The list went from two keys to one without a new choice of command, so the page refreshed
    // itself after the reset.
    EXPECT_EQ(ListTexts(Item(IDC_ZUVI_KEY_CURRENT)), Texts{KeyText(kCtrl | FALT, 'S').GetString()});
    // Closed before the local app and its templates go out of scope, which happens ahead of
    // TearDown.
    barstest::CloseCustomizeSheetAndFrame(frame);
}

}  // namespace keyboard_page_test
