// The customization sheet's Menu page: when the sheet offers it, the frame menu it puts on the menu
// bar, the context menus it opens for editing and resets, the menu options it stores on closing,
// and the default menu's reset - driven by real keys and clicks.
#include "tests/uilib/bars/BarManagersTestResources.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/bars/CustomizeSheetTestSupport.h"
#include "tests/uilib/bars/MenuTestResources.h"

#include "platform/mfc/MfcMultiDocTemplate.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/customize/ZUVIMenuPage.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <memory>

namespace menu_page_test
{
using barstest::CBarsTestFrame;
using barstest::CMessageBoxAnswerer;
using Texts = std::vector<std::wstring>;

// Serves as the menu's name in the manager, as its row in the context menu list and as the caption
// of the popup opened for it.
constexpr LPCWSTR kContextMenuName = L"My menu";

// Reads the rows by window messages, so the plain CWnd that GetDlgItem returns is enough and no
// cast to a combo box class is needed.
Texts ComboTexts(CWnd* pCombo)
{
    Texts texts;
    const int nCount = int(pCombo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < nCount; i++)
    {
        wchar_t text[256] = {};
        pCombo->SendMessage(CB_GETLBTEXT, WPARAM(i), LPARAM(text));
        texts.emplace_back(text);
    }
    return texts;
}

int ComboSelection(CWnd* pCombo)
{
    return int(pCombo->SendMessage(CB_GETCURSEL));
}

// Texts as the buttons hold them, with the ampersand of the mnemonic, so expected values are
// written "&File" and not "File".
Texts BarTexts(const CZUVIMenuBar* pBar)
{
    Texts texts;
    for (int i = 0; i < pBar->GetButtonCount(); i++)
        texts.emplace_back(LPCWSTR(pBar->GetButton(i)->m_strText));
    return texts;
}

// The pointer must come from a popup that is still open. After a selection change, a reset or a
// close, fetch it again from the page before reading its items.
Texts PopupTexts(CZUVIPopupMenu* pPopup)
{
    Texts texts;
    for (int i = 0; i < pPopup->GetItemCount(); i++)
        texts.emplace_back(LPCWSTR(pPopup->GetItemAt(i)->m_strText));
    return texts;
}

CString WindowText(CWnd* pWnd)
{
    CString str;
    pWnd->GetWindowText(str);
    return str;
}

class MenuPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        // The animation kind and the shadow switch are static and shared by all popup menus. They
        // are saved here and put back in TearDown, since closing the sheet stores new values in
        // them.
        m_savedAnimation = CZUVIPopupMenu::GetStoredAnimationKind();
        m_bSavedShadows = CZUVIPopupMenu::s_bMenuShadows;
        // A popup left where an earlier test moved it could cover the page's buttons.
        CZUVIMenuPage::s_ptContextMenu = CPoint(-1, -1);
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 400)));
    }

    void TearDown() override
    {
        // A test that stopped at a failed assertion may leave the sheet open. It is destroyed
        // first, while the menu bar, the frame and the context menu manager that its pages work
        // with still exist.
        if (CZUVIToolbarCustomize* pSheet = CZUVIToolbarCustomize::GetOpenSheet())
            pSheet->DestroyWindow();
        PumpFor(20);
        if (pMenuBar != nullptr)
        {
            // The bar was made with new in AddMenuBar, and destroying its window does not free it,
            // so both steps are needed and in this order.
            pMenuBar->DestroyWindow();
            delete pMenuBar;
        }
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
        pManager.reset();
        // The hash is global and keeps the button sets the pages stored under menu handles.
        // Emptied here, it cannot hand one test's removed buttons to the next.
        g_menuHash.CleanUp();
        CZUVIPopupMenu::SetAnimationKind(m_savedAnimation);
        CZUVIPopupMenu::s_bMenuShadows = m_bSavedShadows;
    }

    // Gives the frame a menu and a bar made from it. The menu has to be set before Create, as the
    // bar takes its buttons from the frame's menu: File, Edit, View and Help, the four that the
    // tests count. The tests call this before opening the sheet.
    void AddMenuBar()
    {
        ::SetMenu(frame.GetSafeHwnd(), ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_MENU_TEST_MAIN)));
        pMenuBar = new CZUVIMenuBar;
        ASSERT_TRUE(pMenuBar->Create(&frame));
        CRect rectClient;
        frame.GetClientRect(rectClient);
        // The bar is placed by hand across the whole client width and one row high, so that all
        // its buttons have room.
        pMenuBar->SetWindowPos(nullptr, 0, 0, rectClient.Width(), pMenuBar->GetRowHeight(), SWP_NOZORDER);
    }

    // Call it before the sheet is opened, because the page fills its context menu list as it
    // opens. Tests that leave it out run without a manager.
    void AddContextMenuManager()
    {
        pManager = std::make_unique<CZUVIContextMenuManager>();
        ASSERT_TRUE(pManager->AddMenu(kContextMenuName, IDR_BARS_TEST_CONTEXT_MENU));
    }

    // The sheet's Menu page with its window, or null when the sheet has none.
    CZUVIMenuPage* OpenMenuPage(UINT uiFlags = CZUVIToolbarCustomize::OptionsDefault)
    {
        return barstest::OpenCustomizePage<CZUVIMenuPage>(frame, uiFlags);
    }

    // Shared by the two default menu tests. An id of 0 stands for a bar that knows no resource to
    // reload its menu from.
    void ResetDefaultMenu(UINT uiResId);

    // Closes the sheet the way a user does, by its Cancel button, so that the pages do their work
    // on closing: options are stored and the opening menu is put back. It returns only once no
    // sheet is open, and the results can be checked right after it.
    static void CloseSheet()
    {
        CZUVIToolbarCustomize* pSheet = CZUVIToolbarCustomize::GetOpenSheet();
        ASSERT_NE(pSheet, nullptr);
        ClickWindow(pSheet->GetDlgItem(IDCANCEL)->GetSafeHwnd());
        ASSERT_TRUE(PumpUntil([] { return CZUVIToolbarCustomize::GetOpenSheet() == nullptr; }));
    }

    // The keys are real input and go to the window with the focus, so the sheet is brought to the
    // front and the control focused before they are sent.
    static void PressKeysIn(CWnd* pControl, const std::vector<WORD>& keys)
    {
        BringToFront(CZUVIToolbarCustomize::GetOpenSheet()->GetSafeHwnd());
        pControl->SetFocus();
        SendKeys(keys);
    }

    // Clicks a button of the page and answers the question it asks.
    static int ClickAndAnswer(CWnd* pButton, WPARAM answer)
    {
        CMessageBoxAnswerer answerer(answer, {CZUVIToolbarCustomize::GetOpenSheet()->GetSafeHwnd()});
        ClickWindow(pButton->GetSafeHwnd());
        PumpFor(300);
        // The number of message boxes answered. Tests expect 1, which shows that the button asked
        // exactly one question.
        return answerer.answered;
    }

    CBarsTestFrame frame;
    // Null in tests that run without a menu bar, which TearDown checks before it destroys and
    // deletes it.
    CZUVIMenuBar* pMenuBar = nullptr;
    std::unique_ptr<CZUVIContextMenuManager> pManager;
    int m_savedAnimation = 0;
    BOOL m_bSavedShadows = TRUE;
};

// Either a menu bar or a context menu manager is enough for the page to be offered; with neither
// it is left out. Each case builds its own frame, bar and manager, so nothing carries over from
// the case before.
TEST_F(MenuPageTest, SheetOffersThePageOnlyWithAMenuBarOrContextMenus)
{
    struct Case
    {
        bool bMenuBar;
        bool bManager;
        bool bOffered;
    };
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}})
    {
        CBarsTestFrame caseFrame;
        ASSERT_TRUE(caseFrame.CreateFrame(CRect(60, 60, 460, 300)));
        // The bar object exists in every case, but only Create ties it to the frame; without that
        // call the sheet has to behave as if there were no bar.
        CZUVIMenuBar caseBar;
        if (c.bMenuBar)
        {
            ::SetMenu(caseFrame.GetSafeHwnd(),
                      ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_MENU_TEST_MAIN)));
            ASSERT_TRUE(caseBar.Create(&caseFrame));
        }
        std::unique_ptr<CZUVIContextMenuManager> pCaseManager;
        // No menu is added to the manager: its mere existence makes the sheet offer the page.
        if (c.bManager)
            pCaseManager = std::make_unique<CZUVIContextMenuManager>();

        CZUVIToolbarCustomize sheet(&caseFrame);
        bool bOffered = false;
        // The pages are there once the sheet is constructed, so they can be searched by class
        // without opening it.
        for (int i = 0; i < sheet.GetPageCount(); i++)
            bOffered = bOffered || DYNAMIC_DOWNCAST(CZUVIMenuPage, sheet.GetPage(i)) != nullptr;
        EXPECT_EQ(bOffered, c.bOffered) << "menu bar " << c.bMenuBar << ", manager " << c.bManager;

        if (caseBar.GetSafeHwnd() != nullptr)
            caseBar.DestroyWindow();
        caseFrame.DestroyWindow();
    }
}

TEST_F(MenuPageTest, ShowsTheDefaultMenuOnTheBarAndPutsTheOpeningMenuBackOnClosing)
{
    AddMenuBar();
    AddContextMenuManager();
    // Remembered from before the page switches the bar to the default menu, because this is the
    // menu that closing has to bring back.
    const HMENU hOpening = pMenuBar->GetHMenu();
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);

    CWnd* pFrameMenus = pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU);
    EXPECT_EQ(ComboTexts(pFrameMenus), Texts{L"Default Menu"});
    EXPECT_EQ(ComboSelection(pFrameMenus), 0);
    EXPECT_EQ(WindowText(pPage->GetDlgItem(IDC_ZUVI_MENU_DESCRIPTION)),
              L"Default application menu. Appears when no documents are open.");
    EXPECT_EQ(pMenuBar->GetMenuPage(), pPage);
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());
    // Before switching menus the page stored the bar's buttons under the opening menu's handle;
    // that is how they can be restored later.
    EXPECT_TRUE(g_menuHash.HasButtons(hOpening));

    // Only the default menu is listed: another template is not.
    EXPECT_TRUE(pPage->SelectFrameMenu(nullptr, TRUE));
    // The frame's address merely stands for a template that is not in the list, so the selection
    // has to be refused. Null, in the call before, means the default menu.
    EXPECT_FALSE(pPage->SelectFrameMenu(reinterpret_cast<CDocTemplate*>(&frame), TRUE));

    CWnd* pContextMenus = pPage->GetDlgItem(IDC_ZUVI_CONTEXT_MENU);
    // The row of hyphens means that no context menu is chosen. It comes first and is selected on
    // opening, which is why the reset button starts disabled.
    EXPECT_EQ(ComboTexts(pContextMenus), (Texts{L"-------------------", kContextMenuName}));
    EXPECT_EQ(ComboSelection(pContextMenus), 0);
    EXPECT_TRUE(pContextMenus->IsWindowEnabled());
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_CONTEXT_RESET)->IsWindowEnabled());

    CloseSheet();
    EXPECT_EQ(pMenuBar->GetMenuPage(), nullptr);
    EXPECT_EQ(pMenuBar->GetHMenu(), hOpening);
    EXPECT_EQ(pMenuBar->GetButtonCount(), 4);
}

// Opening the page rebuilds the bar from a menu and closing rebuilds it once more. The user's
// change lives only in the stored buttons, so a rebuild from the bare menu would bring the removed
// item back and give 4 buttons instead of 3.
TEST_F(MenuPageTest, TheUsersMenuBarItemsSurviveAVisitToThePage)
{
    AddMenuBar();
    // The user took the second item off the bar before opening the sheet.
    ASSERT_EQ(pMenuBar->GetButtonCount(), 4);
    const CString strRemoved = pMenuBar->GetButton(1)->m_strText;
    ASSERT_TRUE(pMenuBar->RemoveButton(1));
    ASSERT_NE(OpenMenuPage(), nullptr);
    CloseSheet();
    ASSERT_EQ(pMenuBar->GetButtonCount(), 3);
    for (int i = 0; i < pMenuBar->GetButtonCount(); i++)
        EXPECT_NE(pMenuBar->GetButton(i)->m_strText, strRemoved) << i;
}

// With only a context menu manager the page still opens. The frame menu part is disabled and says
// why, while the context menu and option controls stay visible.
TEST_F(MenuPageTest, WithoutAMenuBarTheFrameMenusAreOff)
{
    AddContextMenuManager();
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU)->IsWindowEnabled());
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU_RESET)->IsWindowEnabled());
    EXPECT_EQ(WindowText(pPage->GetDlgItem(IDC_ZUVI_MENU_DESCRIPTION)), L"Can't customize menus!");
    for (UINT nID : {IDC_ZUVI_CONTEXT_LABEL, IDC_ZUVI_CONTEXT_MENU, IDC_ZUVI_CONTEXT_HINT, IDC_ZUVI_CONTEXT_GROUP,
                     IDC_ZUVI_CONTEXT_RESET, IDC_ZUVI_MENU_SHADOWS, IDC_ZUVI_ANIMATION_LABEL, IDC_ZUVI_MENU_ANIMATION})
        EXPECT_TRUE(pPage->GetDlgItem(nID)->IsWindowVisible()) << nID;
    CloseSheet();
}

// The reverse of the test before: with a bar but no manager, and with both option flags cleared,
// the frame menu list works and the same eight controls are hidden.
TEST_F(MenuPageTest, WithoutContextMenusOrMenuOptionsTheirControlsAreHidden)
{
    AddMenuBar();
    CZUVIMenuPage* pPage =
        OpenMenuPage(CZUVIToolbarCustomize::OptionsDefault &
                     ~(CZUVIToolbarCustomize::OptionMenuShadows | CZUVIToolbarCustomize::OptionMenuAnimations));
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU)->IsWindowEnabled());
    for (UINT nID : {IDC_ZUVI_CONTEXT_LABEL, IDC_ZUVI_CONTEXT_MENU, IDC_ZUVI_CONTEXT_HINT, IDC_ZUVI_CONTEXT_GROUP,
                     IDC_ZUVI_CONTEXT_RESET, IDC_ZUVI_MENU_SHADOWS, IDC_ZUVI_ANIMATION_LABEL, IDC_ZUVI_MENU_ANIMATION})
        EXPECT_FALSE(pPage->GetDlgItem(nID)->IsWindowVisible()) << nID;
    CloseSheet();
}

// The rows are None, Unfold, Slide, Fade and [Default], numbered 0 to 4. Each case checks the way
// in, from stored kind to shown row, and the way out. In the last case Unfold shows row 1, two
// presses of Down lead to row 3, and Fade is stored.
TEST_F(MenuPageTest, StoresTheAnimationKindWithDefaultAs999AndTheShadowSwitchOnClosing)
{
    AddMenuBar();
    struct Case
    {
        int nStoredBefore;
        int nShownIndex;
        std::vector<WORD> keys;
        int nStoredAfter;
    };
    const Case cases[] = {
        {CZUVIPopupMenu::SystemDefault, 4, {VK_HOME}, CZUVIPopupMenu::NoAnimation},
        {CZUVIPopupMenu::Slide, 2, {VK_END}, CZUVIPopupMenu::SystemDefault},
        {CZUVIPopupMenu::Unfold, 1, {VK_DOWN, VK_DOWN}, CZUVIPopupMenu::Fade},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stored before " << c.nStoredBefore);
        // Both settings are written before the sheet opens, because the page reads them then. The
        // shadow switch has to be set again for each case, as the case before left it off.
        CZUVIPopupMenu::SetAnimationKind(c.nStoredBefore);
        CZUVIPopupMenu::s_bMenuShadows = TRUE;
        CZUVIMenuPage* pPage = OpenMenuPage();
        ASSERT_NE(pPage, nullptr);
        CWnd* pAnimation = pPage->GetDlgItem(IDC_ZUVI_MENU_ANIMATION);
        EXPECT_EQ(ComboTexts(pAnimation), (Texts{L"None", L"Unfold", L"Slide", L"Fade", L"[Default]"}));
        EXPECT_EQ(ComboSelection(pAnimation), c.nShownIndex);
        CWnd* pShadows = pPage->GetDlgItem(IDC_ZUVI_MENU_SHADOWS);
        EXPECT_EQ(pShadows->SendMessage(BM_GETCHECK), BST_CHECKED);

        PressKeysIn(pAnimation, c.keys);
        // The box starts out checked, so a single click turns the shadows off.
        ClickWindow(pShadows->GetSafeHwnd());
        PumpFor(50);
        // Nothing changes before the page closes.
        EXPECT_EQ(CZUVIPopupMenu::GetStoredAnimationKind(), c.nStoredBefore);
        EXPECT_TRUE(CZUVIPopupMenu::s_bMenuShadows);

        CloseSheet();
        EXPECT_EQ(CZUVIPopupMenu::GetStoredAnimationKind(), c.nStoredAfter);
        EXPECT_FALSE(CZUVIPopupMenu::s_bMenuShadows);
    }
}

// Walks a popup through its whole life on the page: opened by a list row, moved, closed by the
// hyphen row, reopened at the remembered place and closed with the sheet.
TEST_F(MenuPageTest, OpensTheChosenContextMenuAndClosesItOnTheHyphenRowRememberingWhereItWas)
{
    AddMenuBar();
    AddContextMenuManager();
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    CWnd* pContextMenus = pPage->GetDlgItem(IDC_ZUVI_CONTEXT_MENU);
    CWnd* pReset = pPage->GetDlgItem(IDC_ZUVI_CONTEXT_RESET);

    PressKeysIn(pContextMenus, {VK_DOWN});
    CZUVIPopupMenu* pPopup = pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(WindowText(pPopup), kContextMenuName);
    EXPECT_EQ(PopupTexts(pPopup), (Texts{L"&First", L"More"}));
    EXPECT_TRUE(pReset->IsWindowEnabled());

    // SWP_NOSIZE makes the two zeros for width and height count for nothing; only the position
    // changes, as if the user had dragged the popup.
    pPopup->SetWindowPos(nullptr, 300, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Both handles are taken while the popup lives. After the next key press pPopup may no longer
    // be used, but a window handle can still be tested with IsWindow and a menu handle looked up
    // in the hash.
    const HMENU hContext = pPopup->GetHMenu();
    const HWND hPopup = pPopup->GetSafeHwnd();
    PressKeysIn(pContextMenus, {VK_UP});
    EXPECT_TRUE(PumpUntil([hPopup] { return !::IsWindow(hPopup); }));
    EXPECT_EQ(pPage->GetContextPopup(), nullptr);
    EXPECT_FALSE(pReset->IsWindowEnabled());
    EXPECT_EQ(CZUVIMenuPage::s_ptContextMenu, CPoint(300, 250));
    // On closing, the popup's items were stored under its menu's handle, just as the bar's buttons
    // are for a frame menu.
    EXPECT_TRUE(g_menuHash.HasButtons(hContext));

    // The next popup opens where the last one was left.
    PressKeysIn(pContextMenus, {VK_DOWN});
    pPopup = pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectPopup.TopLeft(), CPoint(300, 250));

    // Closing the sheet closes the popup too.
    const HWND hSecond = pPopup->GetSafeHwnd();
    CloseSheet();
    EXPECT_TRUE(PumpUntil([hSecond] { return !::IsWindow(hSecond); }));
}

// The page holds a pointer to a popup that the user can close without touching the page. The page
// therefore has to drop the pointer when that happens, and later steps that would close the popup
// must find nothing to close.
TEST_F(MenuPageTest, AContextPopupClosedByTheUserIsForgotten)
{
    AddContextMenuManager();
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    CWnd* pContextMenus = pPage->GetDlgItem(IDC_ZUVI_CONTEXT_MENU);
    PressKeysIn(pContextMenus, {VK_DOWN});
    CZUVIPopupMenu* pPopup = pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);

    // Its own caption's close button: the object is gone with its window.
    pPopup->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    PumpFor(50);
    EXPECT_EQ(pPage->GetContextPopup(), nullptr);

    // Changing the selection and closing the sheet must not reach the deleted popup.
    PressKeysIn(pContextMenus, {VK_UP});
    // Moving back to the hyphen row normally closes the open popup; here there is none, and the
    // page has to get through it and through the closing of the sheet.
    EXPECT_EQ(pPage->GetContextPopup(), nullptr);
    CloseSheet();
}

TEST_F(MenuPageTest, ContextResetReloadsTheMenuIntoAFreshPopupAndTellsTheFrame)
{
    AddContextMenuManager();
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    PressKeysIn(pPage->GetDlgItem(IDC_ZUVI_CONTEXT_MENU), {VK_DOWN});
    CZUVIPopupMenu* pPopup = pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);
    // Gives the reset something to undo: without "First" gone, a reset that did nothing would look
    // the same as one that worked.
    ASSERT_TRUE(pPopup->RemoveItemAt(0));
    ASSERT_EQ(PopupTexts(pPopup), Texts{L"More"});

    CWnd* pReset = pPage->GetDlgItem(IDC_ZUVI_CONTEXT_RESET);
    EXPECT_EQ(ClickAndAnswer(pReset, IDNO), 1);
    // After No the very same popup is still open with its edited items, and the frame has heard
    // nothing.
    EXPECT_EQ(pPage->GetContextPopup(), pPopup);
    EXPECT_EQ(PopupTexts(pPopup), Texts{L"More"});
    EXPECT_FALSE(frame.WasSent(ZUVITOOLBAR_RESETCONTEXTMENU, IDR_BARS_TEST_CONTEXT_MENU));

    EXPECT_EQ(ClickAndAnswer(pReset, IDYES), 1);
    EXPECT_TRUE(frame.WasSent(ZUVITOOLBAR_RESETCONTEXTMENU, IDR_BARS_TEST_CONTEXT_MENU));
    // The popup is fetched again, as the old pointer may not be used after the reset. The reload
    // is judged by the items, "First" being back, and not by the address, which a new object could
    // share with the old one.
    CZUVIPopupMenu* pReopened = pPage->GetContextPopup();
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(PopupTexts(pReopened), (Texts{L"&First", L"More"}));
    EXPECT_TRUE(pReset->IsWindowEnabled());
    CloseSheet();
}

// Resets the default menu after the user removed a menu from the bar.
void MenuPageTest::ResetDefaultMenu(UINT uiResId)
{
    AddMenuBar();
    pMenuBar->SetDefaultMenuResId(uiResId);
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    // Taken once the page shows the default menu, so it names the menu that a successful reset has
    // to replace and destroy.
    const HMENU hOld = pMenuBar->GetDefaultMenu();
    pMenuBar->RemoveButton(0);
    ASSERT_EQ(pMenuBar->GetButtonCount(), 3);

    EXPECT_EQ(ClickAndAnswer(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU_RESET), IDYES), 1);
    // One flag drives all the checks that follow. With a resource, the frame is told, the handle
    // changes, the old menu is destroyed and the 4 buttons are back. Without one, the same menu
    // stays valid on the bar and its 3 buttons stay as the user left them.
    const bool bReloaded = uiResId != 0;
    EXPECT_EQ(frame.WasSent(ZUVITOOLBAR_RESETMENU, uiResId), bReloaded);
    EXPECT_EQ(pMenuBar->GetDefaultMenu() != hOld, bReloaded);
    EXPECT_EQ(::IsMenu(hOld) != FALSE, !bReloaded);
    EXPECT_TRUE(::IsMenu(pMenuBar->GetDefaultMenu()));
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());
    EXPECT_EQ(pMenuBar->GetButtonCount(), bReloaded ? 4 : 3);

    CloseSheet();
    // The default menu was also the opening one, so closing must put back the menu that is current
    // now and not the handle from before the reset.
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());
}

// The bar knows its resource, so the user's removal of a button is undone by loading the menu
// anew.
TEST_F(MenuPageTest, DefaultMenuResetReloadsTheResourceAndDestroysTheOldMenu)
{
    ResetDefaultMenu(IDR_MENU_TEST_MAIN);
}

// The question is still asked and answered with Yes, but with nothing to load from the current
// menu has to be kept and not destroyed.
TEST_F(MenuPageTest, DefaultMenuResetWithoutAResourceKeepsTheMenuShown)
{
    ResetDefaultMenu(0);
}

// A program with document types: each type's menu is offered once and shown on the bar for
// editing; the user's items of every menu are kept in the menu hash.
class TemplateMenuPageTest : public MenuPageTest
{
protected:
    // The template is handed to the app, which the page goes through to find document types. The
    // tests add all theirs before they open the sheet, as the list is filled then.
    CMultiDocTemplate* AddTemplate(UINT uiResId)
    {
        auto* pTemplate =
            new CMultiDocTemplate(uiResId, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr);
        app.AddDocTemplate(pTemplate);
        return pTemplate;
    }

    // As a member of the fixture the app outlives TearDown, so the templates and their menus are
    // still there while the sheet, the bar and the frame are closed.
    CWinApp app{L"MenuPageTemplates"};
};

TEST_F(TemplateMenuPageTest, ListsEachDocumentTypeOnceAndShowsTheChosenMenuForEditing)
{
    CMultiDocTemplate* pTables = AddTemplate(IDR_MENU_TEST_DOCUMENT);
    AddTemplate(IDR_MENU_TEST_DOCUMENT);
    AddTemplate(IDR_MENU_TEST_GROWN);
    AddMenuBar();
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    CWnd* pCombo = pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU);
    // Three templates give two rows, because the first two share a resource. The default menu
    // comes after the document types, so here it is row 2; Home reaches the first document type
    // and End the default menu.
    EXPECT_EQ(ComboTexts(pCombo), (Texts{L"Table sheet", L"Grown book", L"Default Menu"}));
    EXPECT_EQ(ComboSelection(pCombo), 2);

    PressKeysIn(pCombo, {VK_HOME});
    EXPECT_EQ(pMenuBar->GetHMenu(), pTables->m_hMenuShared);
    EXPECT_EQ(BarTexts(pMenuBar), (Texts{L"&File", L"&Table", L"&Help"}));
    EXPECT_EQ(WindowText(pPage->GetDlgItem(IDC_ZUVI_MENU_DESCRIPTION)), CString(L"Dapplin table sheet"));

    // The user takes "Table" off the document menu, then looks at the default menu.
    ASSERT_TRUE(pMenuBar->RemoveButton(1));
    PressKeysIn(pCombo, {VK_END});
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());
    EXPECT_EQ(BarTexts(pMenuBar), (Texts{L"&File", L"&Edit", L"&View", L"&Help"}));

    CloseSheet();
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());
    // Building the bar from the same menu handle again picks up the stored buttons, so "Table"
    // stays away even after the sheet has closed.
    pMenuBar->BuildFromMenu(pTables->m_hMenuShared);
    EXPECT_EQ(BarTexts(pMenuBar), (Texts{L"&File", L"&Help"}));
}

TEST_F(TemplateMenuPageTest, TheDocumentMenuOnShowIsSelectedAndPutBackOnClosing)
{
    CMultiDocTemplate* pTables = AddTemplate(IDR_MENU_TEST_DOCUMENT);
    AddMenuBar();
    // Puts a document type's menu on the bar before the sheet opens, as if such a document were
    // active. The page then has to select that row and not the default menu.
    pMenuBar->BuildFromMenu(pTables->m_hMenuShared);
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    CWnd* pCombo = pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU);
    EXPECT_EQ(ComboSelection(pCombo), 0);
    PressKeysIn(pCombo, {VK_END});
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());
    CloseSheet();
    // The default menu was the last one viewed, yet the bar returns to what it showed before the
    // sheet opened.
    EXPECT_EQ(pMenuBar->GetHMenu(), pTables->m_hMenuShared);
}

// Resetting a document type's menu reloads that menu only: the default menu keeps its items.
TEST_F(TemplateMenuPageTest, ResettingADocumentMenuReloadsItAndLeavesTheOthers)
{
    CMultiDocTemplate* pTables = AddTemplate(IDR_MENU_TEST_DOCUMENT);
    AddMenuBar();
    pMenuBar->SetDefaultMenuResId(IDR_MENU_TEST_MAIN);
    // The default menu's handle has to be the same at the end, which shows that the reset did not
    // load it anew.
    const HMENU hDefault = pMenuBar->GetDefaultMenu();
    ASSERT_TRUE(pMenuBar->RemoveButton(2));  // "View" off the default menu
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    CWnd* pCombo = pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU);
    PressKeysIn(pCombo, {VK_HOME});
    // Kept to see that the template receives another menu and that the old one is destroyed. After
    // the reset this handle is good only for comparing and for IsMenu.
    const HMENU hOldTables = pTables->m_hMenuShared;
    ASSERT_TRUE(pMenuBar->RemoveButton(1));

    EXPECT_EQ(ClickAndAnswer(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU_RESET), IDYES), 1);
    EXPECT_NE(pTables->m_hMenuShared, hOldTables);
    EXPECT_FALSE(::IsMenu(hOldTables));
    EXPECT_TRUE(frame.WasSent(ZUVITOOLBAR_RESETMENU, IDR_MENU_TEST_DOCUMENT));
    // The message carries the resource id of the menu that was reset, so the default menu's id
    // must not turn up here.
    EXPECT_FALSE(frame.WasSent(ZUVITOOLBAR_RESETMENU, IDR_MENU_TEST_MAIN));
    EXPECT_EQ(pMenuBar->GetHMenu(), pTables->m_hMenuShared);
    EXPECT_EQ(BarTexts(pMenuBar), (Texts{L"&File", L"&Table", L"&Help"}));
    EXPECT_EQ(pMenuBar->GetDefaultMenu(), hDefault);

    CloseSheet();
    EXPECT_EQ(pMenuBar->GetHMenu(), hDefault);
    // "View" was removed before the sheet opened and is still missing: the reset of the document
    // menu left the default menu's stored buttons alone.
    EXPECT_EQ(BarTexts(pMenuBar), (Texts{L"&File", L"&Edit", L"&Help"}));
}

// Resetting the default menu leaves the document menus and their items alone.
TEST_F(TemplateMenuPageTest, ResettingTheDefaultMenuLeavesTheDocumentMenus)
{
    CMultiDocTemplate* pTables = AddTemplate(IDR_MENU_TEST_DOCUMENT);
    AddMenuBar();
    pMenuBar->SetDefaultMenuResId(IDR_MENU_TEST_MAIN);
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    CWnd* pCombo = pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU);
    PressKeysIn(pCombo, {VK_HOME});
    ASSERT_TRUE(pMenuBar->RemoveButton(1));
    const HMENU hTables = pTables->m_hMenuShared;
    // Leaving the document menu stores its buttons without "Table"; the default menu is then on
    // the bar, and it is the one the reset button acts on.
    PressKeysIn(pCombo, {VK_END});

    EXPECT_EQ(ClickAndAnswer(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU_RESET), IDYES), 1);
    EXPECT_TRUE(frame.WasSent(ZUVITOOLBAR_RESETMENU, IDR_MENU_TEST_MAIN));
    EXPECT_FALSE(frame.WasSent(ZUVITOOLBAR_RESETMENU, IDR_MENU_TEST_DOCUMENT));
    // The same handle means the document menu was neither reloaded nor destroyed. The stored
    // buttons are found by that handle, so they still apply when the bar is built from it below.
    EXPECT_EQ(pTables->m_hMenuShared, hTables);
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());

    CloseSheet();
    pMenuBar->BuildFromMenu(pTables->m_hMenuShared);
    EXPECT_EQ(BarTexts(pMenuBar), (Texts{L"&File", L"&Help"}));
}

// Every menu reset while the page is open (the Toolbars page's reset of the menu bar): the page
// follows the new menus and puts the new version of the opening menu back, not the destroyed one.
TEST_F(TemplateMenuPageTest, AResetOfEveryMenuWhileThePageIsOpenLeavesItsNewMenus)
{
    CMultiDocTemplate* pTables = AddTemplate(IDR_MENU_TEST_DOCUMENT);
    AddMenuBar();
    pMenuBar->SetDefaultMenuResId(IDR_MENU_TEST_MAIN);
    // The document menu is the opening one, while the page is then moved to the default menu. The
    // menu to put back on closing is thus not the one shown when the reset comes.
    pMenuBar->BuildFromMenu(pTables->m_hMenuShared);
    CZUVIMenuPage* pPage = OpenMenuPage();
    ASSERT_NE(pPage, nullptr);
    PressKeysIn(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU), {VK_END});
    const HMENU hOldTables = pTables->m_hMenuShared;
    const HMENU hOldDefault = pMenuBar->GetDefaultMenu();

    // This replaces and destroys both menus behind the page's back. The page has to refill its
    // list with the new handles and also swap the remembered opening menu for its new version.
    pMenuBar->RestoreOriginalButtons();
    EXPECT_FALSE(::IsMenu(hOldTables));
    EXPECT_FALSE(::IsMenu(hOldDefault));
    // No document is open: the page shows the default menu.
    EXPECT_EQ(ComboSelection(pPage->GetDlgItem(IDC_ZUVI_FRAME_MENU)), 1);
    EXPECT_EQ(pMenuBar->GetHMenu(), pMenuBar->GetDefaultMenu());

    CloseSheet();
    // Read from the template after the reset, so it is the new menu. Putting back the handle
    // remembered on opening would show a destroyed menu.
    EXPECT_EQ(pMenuBar->GetHMenu(), pTables->m_hMenuShared);
    EXPECT_EQ(BarTexts(pMenuBar), (Texts{L"&File", L"&Table", L"&Help"}));
}
}  // namespace menu_page_test
