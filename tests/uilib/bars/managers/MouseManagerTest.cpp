// Double-click commands of registered views: lookups, the registry value byte for byte and damaged
// values refused.
#include "tests/uilib/bars/BarManagersTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/bars/CustomizeSheetTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "tests/support/ImportPatch.h"
#include "uilib/bars/managers/ZUVIMouseManager.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"

namespace mouse_manager_test
{
using barmanagerstest::BarManagersTest;
using barmanagerstest::kProfile;

TEST(MouseManager, ViewsAreFoundByNameAndKeepTheirIconAndCommand)
{
    CZUVIMouseManager manager;
    // Constructing a manager makes it the global one, through which other code finds it.
    EXPECT_EQ(g_pMouseManager, &manager);
    manager.AddView(7, L"Results", 320);
    manager.AddView(3, L"Addresses");
    EXPECT_EQ(manager.GetViewIdByName(L"Results"), 7);
    // An unknown name gives -1, while a view registered without an icon reports icon 0.
    EXPECT_EQ(manager.GetViewIdByName(L"Log"), -1);
    EXPECT_EQ(manager.GetViewIcon(7), 320u);
    EXPECT_EQ(manager.GetViewIcon(3), 0u);
    CStringList names;
    // The list is not empty on purpose: GetViewNames must drop its old contents and not append, so
    // the count is 2 and not 3. "Addresses" heads it although it was added second.
    names.AddTail(L"stale");
    manager.GetViewNames(names);
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_STREQ(names.GetHead(), L"Addresses");

    manager.SetCommandForDblClick(7, 40001);
    EXPECT_EQ(manager.GetDoubleClickCommand(7), 40001u);
    // Command 0 takes the assignment away, and a view without an assignment reads as 0, so the two
    // cannot be told apart from outside.
    manager.SetCommandForDblClick(7, 0);
    EXPECT_EQ(manager.GetDoubleClickCommand(7), 0u);
}

class MouseManagerState : public BarManagersTest
{
};

TEST_F(MouseManagerState, AssignmentsRoundTripByteForByteAndDamagedValuesChangeNothing)
{
    CZUVIMouseManager manager;
    manager.SetCommandForDblClick(5, 40001);
    manager.SetCommandForDblClick(6, 40002);
    manager.SetCommandForDblClick(6, 0);  // one entry fewer
    ASSERT_TRUE(manager.SaveState(kProfile));
    // Little-endian 32-bit numbers: the count 1, then a pair of view 5 and command 40001, which is
    // 0x9C41. View 6 leaves no pair behind, since setting its command to 0 removed the entry.
    EXPECT_EQ(barmanagerstest::ReadValue(L"", L"Mouse"), (std::vector<BYTE>{1, 0, 0, 0, 5, 0, 0, 0, 0x41, 0x9C, 0, 0}));

    // Both assignments are made to differ from the saved state, one missing and one too many, so
    // the load has to restore the first and drop the second.
    manager.SetCommandForDblClick(5, 0);
    manager.SetCommandForDblClick(9, 1);
    ASSERT_TRUE(manager.LoadState(kProfile));
    EXPECT_EQ(manager.GetDoubleClickCommand(5), 40001u);
    EXPECT_EQ(manager.GetDoubleClickCommand(9), 0u);  // loading replaces every assignment

    // Two pairs would need 4 + 2 * 8 = 20 bytes, but there are 12. The whole value is refused, so
    // not even its one complete pair, view 8 with command 1, is taken over.
    barmanagerstest::WriteValue(L"", L"Mouse", {2, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0});  // claims two
    EXPECT_FALSE(manager.LoadState(kProfile));
    EXPECT_EQ(manager.GetDoubleClickCommand(5), 40001u);
    EXPECT_EQ(manager.GetDoubleClickCommand(8), 0u);

    // A count of 0 with no pairs is a valid value, unlike the one above: it loads and clears every
    // assignment.
    barmanagerstest::WriteValue(L"", L"Mouse", {0, 0, 0, 0});
    EXPECT_TRUE(manager.LoadState(kProfile));
    EXPECT_EQ(manager.GetDoubleClickCommand(5), 0u);
}

constexpr UINT kOpenFile = 101;
constexpr UINT kSave = 102;

// A frame with a status-line prompt for each menu command.
class CPromptFrame : public barstest::CBarsTestFrame
{
public:
    // Other commands get an empty prompt, so a description on the page can only come from one of
    // these two.
    void GetMessageString(UINT nID, CString& rMessage) const override
    {
        rMessage = nID == kOpenFile ? L"Opens a list of addresses" : nID == kSave ? L"Saves the list" : L"";
    }
};

// Counts the program's message beeps while it lives.
class CBeepCounter
{
public:
    // The count is static because the replacement function is a plain callback without an object.
    // Each counter therefore starts it at 0, and two counters alive at once would share it.
    CBeepCounter() { s_nBeeps = 0; }
    // To be asserted before relying on Count: if the patch did not take hold, the count would stay
    // 0 and a test for silence would pass for the wrong reason.
    bool IsCounting() const { return m_patch.IsPatched(); }
    int Count() const { return s_nBeeps; }

private:
    static BOOL WINAPI CountBeep(UINT)
    {
        ++s_nBeeps;
        return TRUE;
    }

    static inline int s_nBeeps = 0;
    CImportPatch m_patch{"user32.dll", "MessageBeep", reinterpret_cast<void*>(&CountBeep)};
};

// The customization sheet's Mouse page, driven by real clicks.
class MousePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 640, 460)));
        HMENU hFile = ::CreatePopupMenu();
        ::AppendMenuW(hFile, MF_STRING, kOpenFile, L"&Open File...");
        ::AppendMenuW(hFile, MF_STRING, kSave, L"&Save");
        HMENU hMenu = ::CreateMenu();
        ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hFile), L"&File");
        ::SetMenu(frame.GetSafeHwnd(), hMenu);
        // Registered out of alphabetical order.
        manager.AddView(7, L"Results");
        manager.AddView(3, L"Addresses");
        manager.AddView(5, L"Log");
        // One view starts with a command and two without, so both states of the page can be seen
        // just by selecting another view.
        manager.SetCommandForDblClick(7, kSave);
    }

    void TearDown() override { barstest::CloseCustomizeSheetAndFrame(frame); }

    // Opens the sheet on its Mouse page; the sheet deletes itself when its window goes.
    bool OpenPage()
    {
        // Stays null if the page does not open. The other helpers use the pointer without a check,
        // so tests assert the result of OpenPage first.
        page = barstest::OpenCustomizePage<CZUVIMousePage>(frame);
        return page != nullptr;
    }

    HWND Item(int nID) const { return ::GetDlgItem(page->GetSafeHwnd(), nID); }

    std::vector<std::wstring> ViewNames() const
    {
        // Read from the list control itself, so the result is the order shown on screen and not
        // the manager's own.
        std::vector<std::wstring> names;
        const int nCount = int(::SendMessageW(Item(IDC_ZUVI_MOUSE_VIEWS), LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < nCount; i++)
        {
            wchar_t text[64] = {};
            LVITEMW item{};
            item.iSubItem = 0;
            item.pszText = text;
            item.cchTextMax = 64;
            ::SendMessageW(Item(IDC_ZUVI_MOUSE_VIEWS), LVM_GETITEMTEXTW, WPARAM(i), LPARAM(&item));
            names.push_back(text);
        }
        return names;
    }

    void ClickView(int nItem)
    {
        // LVM_GETITEMRECT takes the wanted part of the item in rect.left and overwrites it with
        // the answer, hence the LVIR_LABEL here.
        RECT rect{LVIR_LABEL};
        ::SendMessageW(Item(IDC_ZUVI_MOUSE_VIEWS), LVM_GETITEMRECT, WPARAM(nItem), LPARAM(&rect));
        POINT point{rect.left + 8, (rect.top + rect.bottom) / 2};
        ::ClientToScreen(Item(IDC_ZUVI_MOUSE_VIEWS), &point);
        ClickAt(point);
        // Gives the page time to handle the click and the selection change before the caller looks
        // at it.
        PumpFor(50);
    }

    // Clicks the command list's entry for the command.
    void ClickCommand(UINT nCommandID)
    {
        const HWND hList = Item(IDC_ZUVI_MOUSE_COMMANDS);
        const int nCount = int(::SendMessageW(hList, LB_GETCOUNT, 0, 0));
        int nEntry = 0;
        // Searches by the command id kept as item data, so neither the order nor the wording of
        // the list matters. If the command is not there, the loop ends with nEntry equal to
        // nCount, which the next check reports.
        while (nEntry < nCount && ::SendMessageW(hList, LB_GETITEMDATA, WPARAM(nEntry), 0) != LRESULT(nCommandID))
            ++nEntry;
        ASSERT_LT(nEntry, nCount);
        ::SendMessageW(hList, LB_SETTOPINDEX, WPARAM(nEntry), 0);
        // The entry was scrolled to the top beforehand: the rectangle of an entry out of view lies
        // outside the list's client area, and the click would miss it.
        RECT rect{};
        ::SendMessageW(hList, LB_GETITEMRECT, WPARAM(nEntry), LPARAM(&rect));
        POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ::ClientToScreen(hList, &point);
        ClickAt(point);
        PumpFor(50);
    }

    UINT SelectedCommand() const
    {
        const HWND hList = Item(IDC_ZUVI_MOUSE_COMMANDS);
        const LRESULT nSel = ::SendMessageW(hList, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL is negative when nothing is selected; that becomes 0, the same value the
        // manager uses for no command.
        return nSel < 0 ? 0 : UINT(::SendMessageW(hList, LB_GETITEMDATA, WPARAM(nSel), 0));
    }

    CString Description() const
    {
        wchar_t text[128] = {};
        ::GetWindowTextW(Item(IDC_ZUVI_KEY_DESCRIPTION), text, 128);
        return text;
    }

    // A click below the last view: no view is selected.
    void ClickBelowTheViews()
    {
        RECT rect{};
        ::GetClientRect(Item(IDC_ZUVI_MOUSE_VIEWS), &rect);
        // Four pixels above the lower edge is empty space only while the views do not fill the
        // list, so the caller checks afterwards that nothing is selected.
        POINT point{rect.right / 2, rect.bottom - 4};
        ::ClientToScreen(Item(IDC_ZUVI_MOUSE_VIEWS), &point);
        ClickAt(point);
        PumpFor(50);
    }

    CPromptFrame frame;
    CZUVIMouseManager manager;
    CZUVIMousePage* page = nullptr;
};

TEST_F(MousePage, ViewsInNameOrderShowTheirCommandAndClicksChangeIt)
{
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(ViewNames(), (std::vector<std::wstring>{L"Addresses", L"Log", L"Results"}));
    // The first view is selected: it has no command.
    EXPECT_EQ(::IsDlgButtonChecked(page->GetSafeHwnd(), IDC_ZUVI_MOUSE_NO_COMMAND), UINT(BST_CHECKED));
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_ZUVI_MOUSE_COMMANDS)));

    // The argument is a row, not a view id: row 2 is "Results", which is view 7 with the Save
    // command from SetUp.
    ClickView(2);
    EXPECT_EQ(::IsDlgButtonChecked(page->GetSafeHwnd(), IDC_ZUVI_MOUSE_COMMAND), UINT(BST_CHECKED));
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_MOUSE_COMMANDS)));
    EXPECT_EQ(SelectedCommand(), kSave);

    // Another view gets a command: associate, then choose it in the list.
    ClickView(0);
    ClickWindow(Item(IDC_ZUVI_MOUSE_COMMAND));
    PumpFor(50);
    // Choosing to associate only enables the list; the manager hears of a command when an entry is
    // clicked.
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_MOUSE_COMMANDS)));
    ClickCommand(kOpenFile);
    EXPECT_EQ(manager.GetDoubleClickCommand(3), kOpenFile);
    // The change went to the selected view alone.
    EXPECT_EQ(manager.GetDoubleClickCommand(7), kSave);

    // And loses it again.
    ClickWindow(Item(IDC_ZUVI_MOUSE_NO_COMMAND));
    PumpFor(50);
    EXPECT_EQ(manager.GetDoubleClickCommand(3), 0u);
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_ZUVI_MOUSE_COMMANDS)));
    // Besides being disabled, the list loses its selection, so the old command does not look as if
    // it still applied.
    EXPECT_EQ(SelectedCommand(), 0u);
}

// The description follows the view's command; choosing without a view beeps and changes nothing.
TEST_F(MousePage, TheDescriptionShowsTheCommandsPromptAndChoicesWithoutAViewBeep)
{
    // Made before the page opens, so a beep while it is being set up would count too.
    CBeepCounter beeps;
    ASSERT_TRUE(beeps.IsCounting());
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Description(), L"");  // Addresses has no command
    ClickView(2);
    EXPECT_EQ(Description(), L"Saves the list");
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_DESCRIPTION)));
    ClickView(0);
    EXPECT_EQ(Description(), L"");
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_ZUVI_KEY_DESCRIPTION)));
    ClickWindow(Item(IDC_ZUVI_MOUSE_COMMAND));
    ClickCommand(kOpenFile);
    EXPECT_EQ(Description(), L"Opens a list of addresses");
    ClickWindow(Item(IDC_ZUVI_MOUSE_NO_COMMAND));
    EXPECT_EQ(Description(), L"");
    // All choices so far were made with a view selected, so none of them may have beeped; the
    // counts below start from this 0.
    EXPECT_EQ(beeps.Count(), 0);

    ClickBelowTheViews();
    // Makes sure that the click really cleared the selection; otherwise the choices below would
    // change a view instead of beeping.
    ASSERT_EQ(::SendMessageW(Item(IDC_ZUVI_MOUSE_VIEWS), LVM_GETSELECTEDCOUNT, 0, 0), 0);
    ClickWindow(Item(IDC_ZUVI_MOUSE_COMMAND));
    EXPECT_EQ(beeps.Count(), 1);
    // The radio button still switches and enables the list although it beeped, which is what lets
    // the next click reach an entry and beep a second time.
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_ZUVI_MOUSE_COMMANDS)));
    ClickCommand(kOpenFile);
    EXPECT_EQ(beeps.Count(), 2);
    EXPECT_EQ(Description(), L"");
    // Views 3 and 5 had no command and must not have gained one, and view 7 must keep Save: a
    // choice without a selected view may not fall to the view selected last or to the first one.
    for (const int nView : {3, 5})
        EXPECT_EQ(manager.GetDoubleClickCommand(nView), 0u) << nView;
    EXPECT_EQ(manager.GetDoubleClickCommand(7), kSave);
}

TEST_F(MousePage, TheSheetOffersThePageOnlyWithAMouseManager)
{
    // Builds a new sheet on each call because the set of pages is settled in its constructor; the
    // sheet is never shown, only its pages are searched.
    const auto hasPage = [&]
    {
        CZUVIToolbarCustomize sheet(&frame, TRUE);
        for (int i = 0; i < sheet.GetPageCount(); i++)
            if (sheet.GetPage(i)->IsKindOf(RUNTIME_CLASS(CZUVIMousePage)))
                return true;
        return false;
    };
    EXPECT_TRUE(hasPage());
    g_pMouseManager = nullptr;
    EXPECT_FALSE(hasPage());
    // Put back before the fixture is torn down, since the manager is still alive and should be the
    // global one again.
    g_pMouseManager = &manager;
}
}  // namespace mouse_manager_test
