// The customization sheet: its command catalogue built from the frame's menus, the modeless window
// that puts every toolbar into customize mode until it closes, and its Commands, Toolbars and
// Options pages driven by real clicks.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/bars/CustomizeSheetTestSupport.h"

#include "resources/uilib/uilib_res.h"
#include "tests/support/BaseThemeWinApp.h"
#include "uilib/bars/customize/ZUVICustomizePage.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/customize/ZUVIToolbarsPage.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"

#include <memory>

namespace customize_sheet_test
{
using barstest::CBarsTestFrame;

// Open File is put into both menus, which lets the tests tell one entry per category from one
// entry in "All Commands".
constexpr UINT kOpenFile = 101;
constexpr UINT kSave = 102;
constexpr UINT kCopy = 103;

// File: "&Open File...<tab>Ctrl+O", separator, "&Save"; Edit: "&Copy", and Open File again.
HMENU MakeFrameMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, kOpenFile, L"&Open File...\tCtrl+O");
    ::AppendMenuW(hFile, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hFile, MF_STRING, kSave, L"&Save");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenuW(hEdit, MF_STRING, kCopy, L"&Copy");
    ::AppendMenuW(hEdit, MF_STRING, kOpenFile, L"&Open File...\tCtrl+O");
    // The two popups belong to this menu once appended, so destroying it, or the window it is
    // attached to, destroys them as well.
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hFile), L"&File");
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hEdit), L"&Edit");
    return hMenu;
}

using Texts = std::vector<std::wstring>;

// Reads a category's entries in list order. With bLabels it takes the menu path text, such as
// "FileSave", instead of the plain command text "Save". The cast is unchecked, so the list may
// hold nothing but toolbar buttons.
Texts EntryTexts(const CObList* pList, BOOL bLabels = FALSE)
{
    Texts texts;
    // A null list, as for a category that does not exist, starts at a null position and gives an
    // empty result, so a comparison fails with a readable difference instead of a crash.
    for (POSITION pos = pList != nullptr ? pList->GetHeadPosition() : nullptr; pos != nullptr;)
    {
        const auto* pEntry = static_cast<const CZUVIToolbarButton*>(pList->GetNext(pos));
        texts.emplace_back(LPCWSTR(bLabels ? pEntry->m_strTextCustom : pEntry->m_strText));
    }
    return texts;
}

// Returns the strings in the order the list box shows them, so comparisons cover sorting and
// position as well as content.
Texts ListTexts(CListBox& list)
{
    Texts texts;
    for (int i = 0; i < list.GetCount(); i++)
    {
        CString strItem;
        list.GetText(i, strItem);
        texts.emplace_back(LPCWSTR(strItem));
    }
    return texts;
}

// Gives a screen point for ClickAt, halfway down the item. A negative dx means the item's centre;
// otherwise the point lies dx pixels from its left edge, as with 8 to hit a check mark.
CPoint ItemPoint(CListBox& list, int nItem, int dx = -1)
{
    CRect rectItem;
    list.GetItemRect(nItem, rectItem);
    CPoint point(dx < 0 ? rectItem.CenterPoint().x : rectItem.left + dx, rectItem.CenterPoint().y);
    list.ClientToScreen(&point);
    return point;
}

// Gives each test a frame with a two-popup menu, two visible toolbars and a plain child window.
// The menu is attached before any sheet is made, because the sheet fills its catalogue from it on
// construction.
class CustomizeSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 640, 420)));
        ::SetMenu(frame.GetSafeHwnd(), MakeFrameMenu());
        for (auto* pBar : {&standardBar, &untitledBar})
        {
            ASSERT_TRUE(pBar->Create(&frame));
            pBar->ShowWindow(SW_SHOW);
        }
        standardBar.SetWindowText(L"Standard");
        untitledBar.SetWindowText(L"");
        // Only this bar gets the style that lets the user close it. The other one has neither that
        // style nor a title, and so serves for the refused hide and for the "<Untitled>" entry.
        standardBar.SetControlBarStyle(CZUVIBaseControlBar::CanCloseBit);
        // A child that is no bar, to show what customize mode disables while the toolbars stay
        // enabled.
        view.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 100, 200, 200), &frame, 0xE900);
    }

    void TearDown() override { barstest::CloseCustomizeSheetAndFrame(frame); }

    // A sheet with its window open; the sheet deletes itself when its window goes.
    CZUVIToolbarCustomize* OpenSheet(UINT uiFlags = CZUVIToolbarCustomize::OptionsDefault)
    {
        return barstest::OpenCustomizeSheet(frame, uiFlags);
    }

    CBarsTestFrame frame;
    CZUVIToolBar standardBar;
    CZUVIToolBar untitledBar;
    CWnd view;
};

TEST_F(CustomizeSheet, CataloguesMenuCommandsByCategoryWithoutMarkersOrShortcuts)
{
    struct Case
    {
        UINT uiFlags;
        Texts file, edit, all;
    };
    // Both rows expect the text after the tab, "Ctrl+O", to be cut; only the flag decides whether
    // the ampersands stay. "New Menu" comes last because the sheet adds it after the menus'
    // commands.
    const Case cases[] = {
        {0, {L"Open File...", L"Save"}, {L"Copy", L"Open File..."}, {L"Open File...", L"Save", L"Copy", L"New Menu"}},
        {CZUVIToolbarCustomize::OptionKeepAmpersands,
         {L"&Open File...", L"&Save"},
         {L"&Copy", L"&Open File..."},
         {L"&Open File...", L"&Save", L"&Copy", L"New Menu"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.uiFlags);
        // Only the catalogue is needed here, so the sheet lives on the stack and never gets a
        // window; one that is opened deletes itself and must come from new.
        CZUVIToolbarCustomize sheet(&frame, TRUE, test.uiFlags);
        EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"File")), test.file);
        // A command in two menus is listed once in each category and once in "All Commands".
        EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"Edit")), test.edit);
        EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"All Commands")), test.all);
        CString strFound;
        EXPECT_TRUE(sheet.FindCommandText(kOpenFile, strFound));
        EXPECT_EQ(strFound, test.file.front().c_str());
        // No menu holds 999, so the lookup has to report failure rather than leave the caller to
        // judge by the text.
        EXPECT_FALSE(sheet.FindCommandText(999, strFound));
    }

    CZUVIToolbarCustomize sheet(&frame, TRUE);
    // Labels are menu paths run together, each word capitalised, the shortcut cut off.
    EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"File"), TRUE), (Texts{L"FileOpenFile...", L"FileSave"}));

    const CObList* pNewMenu = sheet.GetCategoryButtons(L"New Menu");
    ASSERT_NE(pNewMenu, nullptr);
    ASSERT_EQ(pNewMenu->GetCount(), 1);
    const auto* pNewMenuButton = static_cast<const CZUVIToolbarButton*>(pNewMenu->GetHead());
    EXPECT_TRUE(pNewMenuButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)));
    // The entry is a menu button with command 0: it stands for an empty menu to fill, not for a
    // command to send.
    EXPECT_EQ(pNewMenuButton->m_nID, 0u);
}

// Collected with their sub-menus, a menu that arranges the MDI frame's windows also offers the
// frame's own window-selection command, and a sub-menu that can be torn off is named by its text.
TEST(CustomizeSheetMenus, TheWindowMenuOffersTheFramesWindowsCommand)
{
    constexpr UINT kWindows = 0x7F00;
    auto* pFrame = new CZUVIMDIFrameWnd;  // deleted with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"App", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 420)));
    pFrame->SetWindowsCommand(kWindows, L"&Windows...");
    CZUVITearOffIdPool pool(700, 710);
    // The pool is a global pointer, and the one set here is a local object, so the former value is
    // kept and put back before the local goes out of scope.
    CZUVITearOffIdPool* pWasPool = g_pTearOffIdPool;
    g_pTearOffIdPool = &pool;

    HMENU hWindow = ::CreatePopupMenu();
    ::AppendMenuW(hWindow, MF_STRING, 0xE130, L"&Cascade");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenuW(hEdit, MF_STRING, kCopy, L"&Copy");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_POPUP | MF_MENUBARBREAK, UINT_PTR(hWindow), L"&Window");
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hEdit), L"&Edit");
    // Has to run before the commands are collected, so that the sheet meets the popups as prepared
    // for tearing off and must still name their categories "Window" and "Edit".
    pool.PrepareMenu(hMenu);
    {
        CZUVIToolbarCustomize sheet(pFrame, TRUE);
        // This frame has no menu of its own, so the catalogue gets its menu commands from this
        // call.
        sheet.CollectMenuCommands(hMenu, TRUE);
        EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"Window")), (Texts{L"Cascade", L"Windows..."}));
        EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"Edit")), (Texts{L"Copy"}));
        // The added command stands at the tail, after the menu's own entries, and carries the ID
        // given to SetWindowsCommand.
        EXPECT_EQ(static_cast<const CZUVIToolbarButton*>(sheet.GetCategoryButtons(L"Window")->GetTail())->m_nID,
                  kWindows);
    }
    // The inner block has already destroyed the sheet, so nothing here still uses the pool, the
    // menu or the frame. The menu was never attached to a window and has to be destroyed by hand.
    g_pTearOffIdPool = pWasPool;
    ::DestroyMenu(hMenu);
    pFrame->DestroyWindow();
}

TEST_F(CustomizeSheet, EntersACategoryOnceForDuplicatesAndNeverForTextlessCommands)
{
    // With FALSE the frame's menus are not read, so the catalogue starts with just the "New Menu"
    // entry and the expected lists stay short.
    CZUVIToolbarCustomize sheet(&frame, FALSE);
    // The blanks around the text are trimmed on entry, so the lists below show "Tools".
    CZUVIToolbarButton tools(202, -1, L"  Tools  ");
    sheet.AddCommandButton(L"Mine", tools);
    sheet.AddCommandButton(L"Mine", tools);
    CZUVIToolbarButton textless(54321, -1);  // no text and no string resource
    sheet.AddCommandButton(L"Mine", textless);
    CZUVIToolbarButton first(201, -1, L"First");
    // Position 0 applies to the named category only: "First" leads in "Mine" but is appended after
    // "Tools" in "All Commands".
    sheet.AddCommandButton(L"Mine", first, 0);
    EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"Mine")), (Texts{L"First", L"Tools"}));
    EXPECT_EQ(EntryTexts(sheet.GetCategoryButtons(L"All Commands")), (Texts{L"New Menu", L"Tools", L"First"}));

    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    CListBox list;
    // Created without LBS_SORT, so the list keeps the order in which the sheet adds the
    // categories, and that order is what the test checks.
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &host, 1));
    // Without empty categories, one that holds only menus is left out; "All Commands" comes last.
    sheet.ListCategoriesInListBox(list, FALSE);
    EXPECT_EQ(ListTexts(list), (Texts{L"Mine", L"All Commands"}));
    list.ResetContent();
    sheet.ListCategoriesInListBox(list, TRUE);
    EXPECT_EQ(ListTexts(list), (Texts{L"New Menu", L"Mine", L"All Commands"}));
    list.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(CustomizeSheet, OpensModelessInCustomizeModeAndLeavesItOnClose)
{
    CZUVIToolbarCustomize* pSheet = OpenSheet();
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(CZUVIToolbarCustomize::GetOpenSheet(), pSheet);
    EXPECT_EQ(pSheet->GetPageCount(), 3);  // Commands, Toolbars, Options: no tools manager
    EXPECT_TRUE(CZUVIToolBar::IsCustomizeMode());
    // The frame is told of the start with TRUE and of the end with FALSE, so a program can follow
    // the mode by message.
    EXPECT_TRUE(frame.WasSent(ZUVITOOLBAR_CUSTOMIZE, TRUE));
    EXPECT_FALSE(view.IsWindowEnabled());
    EXPECT_TRUE(standardBar.IsWindowEnabled());
    EXPECT_TRUE(frame.IsWindowEnabled());  // the sheet is modeless

    // MFC hides the standard buttons of a modeless property sheet, so the test checks that Cancel
    // is shown again, and under the name "Close".
    CWnd* pClose = pSheet->GetDlgItem(IDCANCEL);
    ASSERT_NE(pClose, nullptr);
    CString strClose;
    pClose->GetWindowText(strClose);
    EXPECT_EQ(strClose, L"Close");
    EXPECT_TRUE(pClose->IsWindowVisible());

    ClickWindow(pClose->GetSafeHwnd());
    // The click is real input and is handled as messages are pumped, so the test waits for the
    // open sheet to become null. The sheet has deleted itself by then, and pSheet must not be used
    // any more.
    EXPECT_TRUE(PumpUntil([] { return CZUVIToolbarCustomize::GetOpenSheet() == nullptr; }));
    EXPECT_FALSE(CZUVIToolBar::IsCustomizeMode());
    EXPECT_TRUE(frame.WasSent(ZUVITOOLBAR_CUSTOMIZE, FALSE));
    EXPECT_TRUE(view.IsWindowEnabled());
}

// A sheet that counts its deletions; it can refuse its window's creation.
class CCountedSheet : public CZUVIToolbarCustomize
{
public:
    // The counter is held by reference because it has to be read after the sheet is gone; it must
    // therefore outlive the sheet.
    CCountedSheet(CFrameWnd* pFrame, int& nDeleted, bool bRefuseCreate)
        : CZUVIToolbarCustomize(pFrame, TRUE), m_nDeleted(nDeleted), m_bRefuseCreate(bRefuseCreate)
    {
    }
    ~CCountedSheet() override { ++m_nDeleted; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Returning -1 from WM_CREATE makes Windows destroy the new window and fail the creation,
        // which exercises the sheet's own failure path.
        if (message == WM_CREATE && m_bRefuseCreate)
            return -1;
        return CZUVIToolbarCustomize::WindowProc(message, wParam, lParam);
    }

private:
    int& m_nDeleted;
    bool m_bRefuseCreate;
};

// Opened as a program opens it (made with new, its window created, nothing deleted by the caller):
// closing the sheet frees it once, and so does a sheet whose window cannot be made, which leaves
// the frame as it was.
TEST_F(CustomizeSheet, ASheetIsFreedOnceWhetherItClosesOrCannotBeMade)
{
    for (const bool bRefuseCreate : {false, true})
    {
        SCOPED_TRACE(bRefuseCreate ? "refused" : "opened");
        int nDeleted = 0;
        auto* pSheet = new CCountedSheet(&frame, nDeleted, bRefuseCreate);
        // On failure the sheet is already deleted when this returns, so pSheet may be used inside
        // the branch only.
        if (pSheet->CreateSheetWindow())
        {
            EXPECT_FALSE(bRefuseCreate);
            EXPECT_EQ(nDeleted, 0);
            BringToFront(pSheet->GetSafeHwnd());
            ClickWindow(pSheet->GetDlgItem(IDCANCEL)->GetSafeHwnd());
            EXPECT_TRUE(PumpUntil([] { return CZUVIToolbarCustomize::GetOpenSheet() == nullptr; }));
        }
        // Exactly 1 on both paths: 0 would be a leak, and 2 a second deletion, for instance by
        // both the failure path and the window's end.
        EXPECT_EQ(nDeleted, 1);
        EXPECT_EQ(CZUVIToolbarCustomize::GetOpenSheet(), nullptr);
        EXPECT_FALSE(CZUVIToolBar::IsCustomizeMode());
        EXPECT_TRUE(view.IsWindowEnabled());
    }
}

TEST_F(CustomizeSheet, TheApplicationsCustomizeCommandOpensTheSheetForTheMainFrame)
{
    struct Case
    {
        CSize sizeImage;
        bool bUserToolbars;
    };
    // User-defined toolbars need a full image size: (16, 0) has a width but no height and so
    // counts as none, like (0, 0).
    for (const Case& c : {Case{CSize(0, 0), false}, Case{CSize(16, 0), false}, Case{CSize(16, 15), true}})
    {
        // Folds the size into one number that tells the cases apart in a failure message: 0, 1600
        // and 1615.
        SCOPED_TRACE(c.sizeImage.cx * 100 + c.sizeImage.cy);
        CBaseThemeWinApp app(L"CustomizeSheetApp");
        app.m_customizationOptions.nCustomizeCommand = 0x9100;
        app.m_customizationOptions.sizeImage = c.sizeImage;
        CCmdUI cmdUI;
        cmdUI.m_nID = 0x9100;
        // The update request must be answered as well as the command itself, since MFC disables a
        // menu item whose command has no handler.
        EXPECT_TRUE(app.OnCmdMsg(0x9100, int(CN_UPDATE_COMMAND_UI), &cmdUI, nullptr));

        EXPECT_FALSE(app.ShowToolbarsCustomizeDialog());  // no main frame yet
        app.m_pMainWnd = &frame;
        EXPECT_TRUE(app.OnCmdMsg(0x9100, CN_COMMAND, nullptr, nullptr));
        CZUVIToolbarCustomize* pSheet = CZUVIToolbarCustomize::GetOpenSheet();
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(pSheet->GetParent(), &frame);
        EXPECT_TRUE(CZUVIToolBar::IsCustomizeMode());

        // The pages are Commands, Toolbars, Options, so index 1 is the Toolbars page.
        pSheet->SetActivePage(1);
        CWnd* pNew = pSheet->GetActivePage()->GetDlgItem(IDC_ZUVI_TOOLBAR_NEW);
        ASSERT_NE(pNew, nullptr);
        // IsWindowVisible returns a BOOL, which is turned into a bool so that the two sides
        // compare as truth values.
        EXPECT_EQ(pNew->IsWindowVisible() != FALSE, c.bUserToolbars);

        // The sheet has to go before the next pass, which opens its own, and the main window is
        // cleared because the application object ends with this pass while the frame lives on.
        pSheet->DestroyWindow();
        app.m_pMainWnd = nullptr;
    }
}

TEST_F(CustomizeSheet, CommandsPageListsCategoriesAndTheirCommands)
{
    CZUVIToolbarCustomize* pSheet = OpenSheet();
    ASSERT_NE(pSheet, nullptr);
    auto* pPage = DYNAMIC_DOWNCAST(CZUVICustomizePage, pSheet->GetActivePage());
    ASSERT_NE(pPage, nullptr);
    CListBox& categories = pPage->GetCategoryList();
    CListBox& commands = pPage->GetCommandList();
    EXPECT_EQ(ListTexts(categories), (Texts{L"File", L"Edit", L"New Menu", L"All Commands"}));
    // On opening, the first category is already selected, so its commands show without a click.
    EXPECT_EQ(ListTexts(commands), (Texts{L"Open File...", L"Save"}));

    // "All Commands" shows the menu paths, sorted.
    ClickAt(ItemPoint(categories, 3));
    EXPECT_EQ(ListTexts(commands), (Texts{L"EditCopy", L"FileOpenFile...", L"FileSave", L"New Menu"}));

    // The "New Menu" entry describes itself with its own text.
    ClickAt(ItemPoint(categories, 2));
    EXPECT_EQ(ListTexts(commands), Texts{L"New Menu"});
    EXPECT_EQ(pPage->GetDescription(), L"New Menu");
}

TEST_F(CustomizeSheet, OptionsPageChangesTheGlobalSwitchesAtOnce)
{
    // These switches are static and outlast the test, so their values are kept and restored at the
    // end. Known start values make the first click on each box turn it the expected way.
    const BOOL bTooltips = CZUVIToolBar::s_bShowTooltips;
    const BOOL bLargeIcons = CZUVIToolBar::IsLargeIcons();
    CZUVIToolBar::s_bShowTooltips = TRUE;
    CZUVIToolBar::SwitchLargeIcons(FALSE);

    CZUVIToolbarCustomize* pSheet = OpenSheet();
    ASSERT_NE(pSheet, nullptr);
    // Options is the last page, so counting from the end finds it even if the number of pages
    // before it changes.
    pSheet->SetActivePage(pSheet->GetPageCount() - 1);
    CPropertyPage* pPage = pSheet->GetActivePage();
    CWnd* pTooltips = pPage->GetDlgItem(IDC_ZUVI_OPTIONS_TOOLTIPS);
    CWnd* pShortcuts = pPage->GetDlgItem(IDC_ZUVI_OPTIONS_SHORTCUT_KEYS);
    CWnd* pLargeIcons = pPage->GetDlgItem(IDC_ZUVI_OPTIONS_LARGE_ICONS);
    ASSERT_TRUE(pTooltips != nullptr && pShortcuts != nullptr && pLargeIcons != nullptr);
    // Without a menu bar there are no personalised menus to set.
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_OPTIONS_RECENT_MENUS)->IsWindowVisible());
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_OPTIONS_RESET_USAGE)->IsWindowVisible());

    ClickWindow(pTooltips->GetSafeHwnd());
    EXPECT_FALSE(CZUVIToolBar::s_bShowTooltips);
    // Shortcut keys are shown inside tooltips, so their box can be used only while tooltips are
    // on; the second click enables it again.
    EXPECT_FALSE(pShortcuts->IsWindowEnabled());
    ClickWindow(pTooltips->GetSafeHwnd());
    EXPECT_TRUE(CZUVIToolBar::s_bShowTooltips);
    EXPECT_TRUE(pShortcuts->IsWindowEnabled());

    ClickWindow(pLargeIcons->GetSafeHwnd());
    EXPECT_TRUE(CZUVIToolBar::IsLargeIcons());

    CZUVIToolBar::s_bShowTooltips = bTooltips;
    CZUVIToolBar::SwitchLargeIcons(bLargeIcons);
}

TEST_F(CustomizeSheet, OptionsHideWhatTheApplicationDoesNotOffer)
{
    // The flag is passed alone and replaces the default options, so whatever has to be enabled by
    // another flag is absent too.
    CZUVIToolbarCustomize* pSheet = OpenSheet(CZUVIToolbarCustomize::OptionNoLargeIcons);
    ASSERT_NE(pSheet, nullptr);
    pSheet->SetActivePage(pSheet->GetPageCount() - 1);
    CPropertyPage* pPage = pSheet->GetActivePage();
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_OPTIONS_LARGE_ICONS)->IsWindowVisible());
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_OPTIONS_LOOK2000)->IsWindowVisible());
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_OPTIONS_VISUALIZATIONS)->IsWindowVisible());

    pSheet->SetActivePage(1);
    EXPECT_FALSE(pSheet->GetActivePage()->GetDlgItem(IDC_ZUVI_TOOLBAR_TEXT_LABELS)->IsWindowVisible());
    // Without user-defined toolbars, New, Rename and Delete are not offered.
    for (const int nID : {IDC_ZUVI_TOOLBAR_NEW, IDC_ZUVI_TOOLBAR_RENAME, IDC_ZUVI_TOOLBAR_DELETE})
        EXPECT_FALSE(pSheet->GetActivePage()->GetDlgItem(nID)->IsWindowVisible()) << nID;
}
TEST_F(CustomizeSheet, ToolbarsPageShowsAndHidesABarByItsCheckMark)
{
    CZUVIToolbarCustomize* pSheet = OpenSheet();
    ASSERT_NE(pSheet, nullptr);
    pSheet->SetActivePage(1);
    auto* pPage = DYNAMIC_DOWNCAST(CZUVIToolbarsPage, pSheet->GetActivePage());
    ASSERT_NE(pPage, nullptr);
    CZUVICheckListBox& list = pPage->GetToolbarList();
    ASSERT_EQ(ListTexts(list), (Texts{L"Standard", L"<Untitled>"}));
    EXPECT_EQ(list.GetCheck(0), 1);

    // Eight pixels from the left edge lies on the check mark; a click at the item's centre would
    // fall on its text.
    ClickAt(ItemPoint(list, 0, 8));
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_FALSE(standardBar.IsWindowVisible());
    ClickAt(ItemPoint(list, 0, 8));
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_TRUE(standardBar.IsWindowVisible());

    // A bar that may not be closed keeps its check mark and stays.
    ClickAt(ItemPoint(list, 1, 8));
    // The bar lacks the close style, so the page must refuse the change and leave mark and window
    // in agreement.
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_TRUE(untitledBar.IsWindowVisible());

    // The sheet follows a bar hidden elsewhere.
    pSheet->UpdateToolBarCheck(&standardBar, FALSE);
    EXPECT_EQ(list.GetCheck(0), 0);
}

// A colour bar and a calculator of the frame are no toolbars the user shows or hides.
TEST_F(CustomizeSheet, ToolbarsPageLeavesOutPalettesAndCalculators)
{
    CZUVIColorBar colorBar;
    ASSERT_TRUE(colorBar.CreateControl(&frame, WS_CHILD | WS_VISIBLE, 0xE880));
    // Both controls get a title, so either would show up under its own name if the page listed it.
    colorBar.SetWindowText(L"Colours");
    CZUVICalculator calculator;
    ASSERT_TRUE(calculator.CreateControl(&frame, CRect(300, 100, 500, 300), 0xE881));
    calculator.SetWindowText(L"Calculator");
    // The colour bar does allow the customize menu, which shows that the page leaves it out for
    // another reason than this answer.
    EXPECT_TRUE(colorBar.AllowsCustomizeMenu());

    CZUVIToolbarCustomize* pSheet = OpenSheet();
    ASSERT_NE(pSheet, nullptr);
    pSheet->SetActivePage(1);
    auto* pPage = DYNAMIC_DOWNCAST(CZUVIToolbarsPage, pSheet->GetActivePage());
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(ListTexts(pPage->GetToolbarList()), (Texts{L"Standard", L"<Untitled>"}));
    // Closed before the two controls, which are locals of this test and end before the fixture's
    // TearDown runs.
    pSheet->DestroyWindow();
    colorBar.DestroyWindow();
    calculator.DestroyWindow();
}

TEST_F(CustomizeSheet, TheFramesBarsPlaceholderIsNoCommandToOffer)
{
    // Names Copy as the placeholder for the list of bars. This must come before the sheet is made,
    // because the constructor collects the commands.
    frame.GetFrameImpl().ApplyToolbarOptions(0, nullptr, kCopy);
    CZUVIToolbarCustomize sheet(&frame, TRUE);
    const Texts all = EntryTexts(sheet.GetCategoryButtons(L"All Commands"));
    EXPECT_EQ(std::count(all.begin(), all.end(), L"Copy"), 0);
    // Save comes from the same menus and is still there once, so the missing Copy is not due to an
    // empty catalogue.
    EXPECT_EQ(std::count(all.begin(), all.end(), L"Save"), 1);
}

TEST_F(CustomizeSheet, FloatingPanesAreDisabledWhileCustomizingAndFloatingToolbarsAreNot)
{
    // Docking is enabled on the frame first, then on each bar, and each bar is added to the frame
    // before it is floated.
    ASSERT_TRUE(frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    CZUVIControlBar pane;
    ASSERT_TRUE(pane.Create(nullptr, WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignTop, CRect(0, 0, 160, 40),
                            &frame, 501, CZUVIBaseControlBar::CanFloatBit));
    pane.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.AddControlBar(&pane);
    ASSERT_TRUE(pane.FloatBar(CRect(300, 300, 460, 340), CZUVIControlBar::DockByCommand, true));
    standardBar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    standardBar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.AddControlBar(&standardBar);
    ASSERT_TRUE(standardBar.FloatBar(CRect(300, 360, 460, 400), CZUVIControlBar::DockByCommand, true));
    // Each floating bar sits in a mini frame of its own, and it is the enabled state of these
    // frames, not of the bars, that the test compares.
    CZUVIMiniFrameWnd* pPaneFrame = pane.GetParentMiniFrame();
    CZUVIMiniFrameWnd* pBarFrame = standardBar.GetParentMiniFrame();
    ASSERT_NE(pPaneFrame, nullptr);
    ASSERT_NE(pBarFrame, nullptr);

    CZUVIToolbarCustomize* pSheet = OpenSheet();
    ASSERT_NE(pSheet, nullptr);
    EXPECT_FALSE(pPaneFrame->IsWindowEnabled());
    EXPECT_TRUE(pBarFrame->IsWindowEnabled());
    pSheet->DestroyWindow();
    // Customize mode ends as the sheet goes away, so the pane's frame is checked only after the
    // open sheet is null.
    ASSERT_TRUE(PumpUntil([] { return CZUVIToolbarCustomize::GetOpenSheet() == nullptr; }));
    EXPECT_TRUE(pPaneFrame->IsWindowEnabled());
    // The pane is a local and has to lose its window here, while the toolbar belongs to the
    // fixture and goes with the frame in TearDown.
    pane.DestroyWindow();
}
}  // namespace customize_sheet_test
