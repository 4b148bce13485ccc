// The menu bar that replaces a frame's menu: its items, real clicks and keys (Alt, F10, arrows,
// mnemonics, Escape) and its saved state.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/bars/MenuTestResources.h"

#include "platform/mfc/MfcMultiDocTemplate.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVIShowAllButton.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "tests/support/FocusEvents.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/layout/ZUVIDockManager.h"

namespace menu_bar_test
{
using barstest::CBarsTestFrame;

// Both tests that use this registry path save to it before they load from it, so they do not
// depend on the key being empty beforehand. The tests that need a clean key have paths of their
// own and delete them.
constexpr LPCTSTR kStatePath = L"SOFTWARE\\DapplinTests\\MenuBar\\";

// The menu buttons an application's bar makes for sub-menus.
class OwnMenuButton : public CZUVIToolbarMenuButton
{
    // The bar is given this class as a CRuntimeClass. DYNCREATE, unlike DYNAMIC, also supplies a
    // CreateObject that can make a button from that class pointer alone.
    DECLARE_DYNCREATE(OwnMenuButton)
};
IMPLEMENT_DYNCREATE(OwnMenuButton, CZUVIToolbarMenuButton)

class MenuBarTest : public ::testing::Test
{
protected:
    // The order matters: the menu must hang on the frame before the bar's Create, because the bar
    // takes its items from the menu it finds there. The window is then brought to the front and
    // focused, since the tests send real mouse and key input, which Windows delivers to the
    // foreground window.
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        // TearDown destroys this frame's window but does not delete the object, while the bar is
        // deleted explicitly. Keep the frame on the heap.
        m_pFrame = new CBarsTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame(CRect(60, 60, 560, 400)));
        // Gives each test command an entry in the frame's state table. The loop relies on the ids
        // from NEW to HELP being consecutive, so a command numbered outside that range needs an
        // entry of its own.
        for (UINT nID = ID_MENU_TEST_NEW; nID <= ID_MENU_TEST_HELP; nID++)
            m_pFrame->states[nID] = {};
        ::SetMenu(m_pFrame->GetSafeHwnd(), ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_MENU_TEST_MAIN)));
        m_pBar = new CZUVIMenuBar;
        ASSERT_TRUE(m_pBar->Create(m_pFrame));
        CRect rectClient;
        m_pFrame->GetClientRect(rectClient);
        // No docking is set up in this fixture, so nothing else sizes the bar: it is laid across
        // the top of the client area, one row high. A test that docks the bar enables docking
        // itself.
        m_pBar->SetWindowPos(nullptr, 0, 0, rectClient.Width(), m_pBar->GetRowHeight(), SWP_NOZORDER);
        BringToFront(m_pFrame->GetSafeHwnd());
        m_pFrame->SetFocus();
        // Lets the activation, focus and paint messages run before the test sends its first input.
        PumpFor(50);
    }

    // Tears down from the top: first a popup the test left open, then the bar, then the frame. The
    // menu hash is emptied only after the windows are gone, so that no item kept for one test's
    // menu turns up in the next test.
    void TearDown() override
    {
        // Several tests end with a menu still open, for example the one that clicks "&Edit" and
        // only measures the popup.
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        m_pBar->DestroyWindow();
        delete m_pBar;
        // The window may already be gone when the test ends; it is destroyed here only if it still
        // exists.
        if (m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
        // The bar kept the menus it showed in the process's menu hash.
        g_menuHash.CleanUp();
        PumpFor(20);
    }

    // Compares the whole text with its ampersand, so L"File" does not find "&File". The first
    // match wins, and -1 means there is none.
    int IndexOfText(LPCTSTR lpszText) const
    {
        for (int i = 0; i < m_pBar->GetButtonCount(); i++)
            if (m_pBar->GetButton(i)->m_strText == lpszText)
                return i;
        return -1;
    }

    // Gives null for an item that is not a menu button, such as the plain command "&Help". The
    // tests use that to tell the two kinds apart, so check the result before using it.
    CZUVIToolbarMenuButton* MenuButton(LPCTSTR lpszText) const
    {
        return DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, m_pBar->GetButton(IndexOfText(lpszText)));
    }

    // Lists all buttons in bar order, so comparing with an expected list checks the order and the
    // absence of extra items as well as the texts.
    std::vector<CString> Texts() const
    {
        std::vector<CString> texts;
        for (int i = 0; i < m_pBar->GetButtonCount(); i++)
            texts.push_back(m_pBar->GetButton(i)->m_strText);
        return texts;
    }

    CBarsTestFrame* m_pFrame = nullptr;
    // Owned by the fixture: TearDown deletes it. Restart of the derived fixture puts a new bar
    // here, so a pointer to the bar or its buttons taken earlier is dead after that.
    CZUVIMenuBar* m_pBar = nullptr;
};

TEST_F(MenuBarTest, TakesOverTheFramesMenu)
{
    // The bar has detached the menu from the window; otherwise the frame would show both the
    // system's menu line and the bar.
    EXPECT_EQ(::GetMenu(m_pFrame->GetSafeHwnd()), nullptr);
    EXPECT_EQ(m_pFrame->GetFrameImpl().GetMenuBar(), m_pBar);
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"&Help"}));
    EXPECT_NE(MenuButton(L"&Edit"), nullptr);
    // A command on the bar itself is a plain button.
    EXPECT_EQ(MenuButton(L"&Help"), nullptr);
    // A command on the bar keeps its id so that a click can send it, whereas a sub-menu's button
    // has the id 0.
    EXPECT_EQ(m_pBar->GetButton(IndexOfText(L"&Help"))->m_nID, UINT(ID_MENU_TEST_HELP));
    CString strWindowText;
    m_pBar->GetWindowText(strWindowText);
    EXPECT_EQ(strWindowText, CString(L"Menu Bar"));
    const CRect rectFile = m_pBar->GetButton(0)->Rect();
    const CRect rectEdit = m_pBar->GetButton(1)->Rect();
    // Neighbouring items share an edge: the right end of "&File" is the left end of "&Edit", with
    // no gap where the pointer would rest on nothing.
    EXPECT_EQ(rectEdit.left, rectFile.right);
    EXPECT_GT(rectFile.Width(), 0);
}

// The bar's items are menu items: with accessibility on, the one the pointer rests on is announced.
TEST_F(MenuBarTest, ItemThePointerRestsOnIsAnnouncedToAccessibilityClients)
{
    // The setting belongs to the whole process, so its old value is put back at the end for the
    // tests that follow.
    const int nWasEnabled = ZUVIGlobalData.accessibilityEnabled;
    ZUVIGlobalData.accessibilityEnabled = 1;
    // The hook must be in place before the pointer moves, or the announcement is missed.
    acctest::FocusEvents focus;
    ASSERT_TRUE(focus.IsHooked());
    const int nView = IndexOfText(L"&View");
    CRect rectItem = m_pBar->GetButton(nView)->Rect();
    m_pBar->ClientToScreen(rectItem);
    editstest::MoveMouse(rectItem.CenterPoint());
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            // The child id is the button's index plus one, because 0 stands for the window itself
            // (CHILDID_SELF). "&View" has index 2 and is announced as child 3. Other focus events
            // may come in between, so the whole list is searched.
            return std::any_of(focus.events.begin(), focus.events.end(),
                               [&](const acctest::FocusEvents::Event& event)
                               { return event.hWnd == m_pBar->GetSafeHwnd() && event.idChild == nView + 1; });
        },
        3000));
    ZUVIGlobalData.accessibilityEnabled = nWasEnabled;
}

TEST_F(MenuBarTest, OnlyCommandItemsHaveTooltipsAndTheirTextIsTheMenuItemsText)
{
    // Asks the bar for the tooltip at the middle of an item and returns the hit code with the
    // text. The text is copied into a CString first, because the buffer is freed here.
    const auto tooltip = [&](LPCTSTR lpszItem)
    {
        TOOLINFO info{};
        info.cbSize = sizeof(TOOLINFO);
        const INT_PTR nHit =
            m_pBar->OnToolHitTest(m_pBar->GetButton(IndexOfText(lpszItem))->Rect().CenterPoint(), &info);
        CString strText;
        // LPSTR_TEXTCALLBACK is a marker value, not a pointer to text, so it must be neither read
        // nor freed. Any other non-null text is a heap block that the caller has to release.
        if (info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACK)
        {
            strText = info.lpszText;
            ::free(info.lpszText);
        }
        return std::make_pair(nHit, strText);
    };
    // The command has no string of its own: the menu names it.
    EXPECT_EQ(tooltip(L"&Help"), std::make_pair(INT_PTR(ID_MENU_TEST_HELP), CString(L"Help")));
    // A sub-menu item reports -1, the usual "no tool here", so no tooltip window appears for it.
    EXPECT_EQ(tooltip(L"&Edit").first, -1);
}

TEST_F(MenuBarTest, ASubMenuThatCanBeTornOffKeepsItsBarIdAndShowsItsOwnText)
{
    // The pool is a local object, so the global pointer is set to it only for this test and put
    // back before the pool goes out of scope.
    CZUVITearOffIdPool pool(700, 710);
    CZUVITearOffIdPool* pWasPool = g_pTearOffIdPool;
    g_pTearOffIdPool = &pool;
    const HMENU hMenu = ::CreateMenu();
    const HMENU hColors = ::CreatePopupMenu();
    ::AppendMenuW(hColors, MF_STRING, ID_MENU_TEST_NEW, L"Red");
    ::AppendMenuW(hMenu, MF_POPUP | MF_MENUBARBREAK, UINT_PTR(hColors), L"&Colors");
    m_pBar->BuildFromMenu(hMenu, FALSE, TRUE);
    auto* pColors = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, m_pBar->GetButton(0));
    ASSERT_NE(pColors, nullptr);
    EXPECT_EQ(pColors->m_strText, CString(L"&Colors"));
    // The button draws its id from the pool, and 700 is the first one there. The id is kept apart
    // from the text, which still reads "&Colors" and nothing more.
    EXPECT_EQ(pColors->GetTearOffId(), 700u);
    g_pTearOffIdPool = pWasPool;
}

TEST_F(MenuBarTest, FocusWithoutAnOpenMenuShowsTheIdlePromptAndMakesTheFirstItemHot)
{
    // The premise of the test: no item is hot yet, so the hot item seen below can only come from
    // the focus.
    ASSERT_EQ(m_pBar->GetHotButtonIndex(), -1);
    // Drops the prompts recorded while the fixture was set up, so the idle prompt found below was
    // shown by the focus change.
    m_pFrame->prompts.clear();
    m_pBar->SetFocus();
    EXPECT_EQ(m_pBar->GetHotButtonIndex(), IndexOfText(L"&File"));
    EXPECT_NE(std::find(m_pFrame->prompts.begin(), m_pFrame->prompts.end(), UINT(AFX_IDS_IDLEMESSAGE)),
              m_pFrame->prompts.end());
}

TEST_F(MenuBarTest, ClickOnAnItemOpensItsMenuBelowIt)
{
    CZUVIToolbarMenuButton* pEdit = MenuButton(L"&Edit");
    ASSERT_NE(pEdit, nullptr);
    // A button's rectangle is in the bar's client coordinates, while clicks and window rectangles
    // use the screen, so it is converted once and serves both the click and the comparison.
    CRect rectItem = pEdit->Rect();
    m_pBar->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pEdit->IsMenuOpen(); }));
    CRect rectMenu;
    pEdit->GetPopupMenu()->GetWindowRect(rectMenu);
    // The popup may overlap the item by one pixel so that their borders join. Its left edge may
    // differ by up to 4 pixels either way.
    EXPECT_GE(rectMenu.top, rectItem.bottom - 1);
    EXPECT_NEAR(rectMenu.left, rectItem.left, 4);
}

// The open popup of a menu-bar item: its item bar and the screen centre of one of its items.
CZUVIPopupMenuBar* OpenPopupBar(CZUVIToolbarMenuButton* pButton)
{
    // Null when the menu is closed. The item bar belongs to one opening of the popup, so fetch it
    // again after the menu has been closed and reopened.
    CZUVIPopupMenu* pPopup = pButton->GetPopupMenu();
    return pPopup != nullptr ? pPopup->GetMenuBar() : nullptr;
}

// Returns screen coordinates, ready for ClickAt or a mouse move. The popup must have been laid out
// already, because the centre of an empty rectangle is not on the item.
CPoint ItemCentre(CZUVIPopupMenuBar* pBar, int nIndex)
{
    const CZUVIToolbarButton* pButton = pBar->GetButton(nIndex);
    if (pButton == nullptr)
    {
        // ADD_FAILURE rather than an ASSERT: the ASSERT macros return without a value and can be
        // used only in void functions. The test goes on with the point (0, 0) but is marked as
        // failed.
        ADD_FAILURE() << "the menu has no item " << nIndex;
        return CPoint();
    }
    CPoint point = pButton->Rect().CenterPoint();
    pBar->ClientToScreen(&point);
    return point;
}

TEST_F(MenuBarTest, AnOpeningMenuNamesItsItemAndTheHotItemIsReportedAsByTheSystem)
{
    // This switch is static and so applies to all popup menus. It is turned off again below so
    // that later tests do not get these messages.
    CZUVIPopupMenuBar::EnableMenuSelectNotify(TRUE);
    CZUVIToolbarMenuButton* pEdit = MenuButton(L"&Edit");
    ASSERT_NE(pEdit, nullptr);
    CRect rectItem = pEdit->Rect();
    m_pBar->ClientToScreen(rectItem);
    // Forgets earlier menu messages, so the WM_INITMENUPOPUP found below belongs to this click.
    m_pFrame->menuMessages.clear();
    ClickAt(rectItem.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pEdit->IsMenuOpen(); }));
    CZUVIPopupMenuBar* pItems = OpenPopupBar(pEdit);
    ASSERT_NE(pItems, nullptr);
    const HMENU hMenu = pEdit->GetPopupMenu()->GetHMenu();
    const auto init = std::find_if(m_pFrame->menuMessages.begin(), m_pFrame->menuMessages.end(),
                                   [](const auto& m) { return m.message == WM_INITMENUPOPUP; });
    ASSERT_NE(init, m_pFrame->menuMessages.end());
    // As with a system menu, the low word of lParam is the position of the item that opens the
    // menu: "&Edit" is at 1.
    EXPECT_EQ(LOWORD(init->lParam), IndexOfText(L"&Edit"));

    struct Step
    {
        WORD wKey;
        UINT nItem;
        UINT nFlags;
    };
    // Down lands on the first item; Up wraps to the sub-menu item, named by its position.
    const Step steps[] = {{VK_DOWN, ID_MENU_TEST_UNDO, MF_HILITE},
                          {VK_UP, UINT(pItems->GetButtonCount() - 1), MF_HILITE | MF_POPUP}};
    // Clearing the list before each key means the wait ends with a message of this key and not of
    // the one before it.
    for (const Step& step : steps)
    {
        m_pFrame->menuMessages.clear();
        editstest::Key(step.wKey);
        ASSERT_TRUE(PumpUntil([&] { return !m_pFrame->menuMessages.empty(); }, 1500)) << step.wKey;
        // Takes the last message: the item that is hot in the end counts, whatever was reported on
        // the way there.
        const auto& select = m_pFrame->menuMessages.back();
        EXPECT_EQ(select.message, UINT(WM_MENUSELECT));
        // WM_MENUSELECT carries a command's id here, but for an item with a sub-menu its position.
        // With the five items of the Edit menu, Up from the first gives 4 together with MF_POPUP.
        EXPECT_EQ(LOWORD(select.wParam), step.nItem);
        EXPECT_EQ(HIWORD(select.wParam), step.nFlags);
        EXPECT_EQ(HMENU(select.lParam), hMenu);
    }
    CZUVIPopupMenuBar::EnableMenuSelectNotify(FALSE);
    editstest::Key(VK_ESCAPE);
    PumpFor(50);
}

// A key move tells accessibility clients and the status line about the item it lands on; a sub-menu
// item has no prompt.
TEST_F(MenuBarTest, AKeyMoveAnnouncesTheNewItemAndShowsItsPrompt)
{
    const int nWasEnabled = ZUVIGlobalData.accessibilityEnabled;
    ZUVIGlobalData.accessibilityEnabled = 1;
    acctest::FocusEvents focus;
    ASSERT_TRUE(focus.IsHooked());
    CZUVIToolbarMenuButton* pEdit = MenuButton(L"&Edit");
    ASSERT_NE(pEdit, nullptr);
    CRect rectItem = pEdit->Rect();
    m_pBar->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pEdit->IsMenuOpen(); }));
    CZUVIPopupMenuBar* pItems = OpenPopupBar(pEdit);
    ASSERT_NE(pItems, nullptr);
    // Picks out the events of this popup's item bar. Focus events of other windows and of other
    // object kinds are left out, so the result can be compared exactly.
    const auto announcedOrdinals = [&]
    {
        std::vector<LONG> ordinals;
        for (const acctest::FocusEvents::Event& event : focus.events)
            if (event.hWnd == pItems->GetSafeHwnd() && event.idObject == OBJID_CLIENT)
                ordinals.push_back(event.idChild);
        return ordinals;
    };
    // Presses one key and waits until the expected item is hot and an announcement has arrived.
    // Both logs are emptied first, so what they hold afterwards is the work of this key.
    const auto pressAndWait = [&](WORD wKey, int nHot)
    {
        focus.events.clear();
        m_pFrame->prompts.clear();
        editstest::Key(wKey);
        EXPECT_TRUE(PumpUntil([&] { return pItems->GetHotIndex() == nHot && !announcedOrdinals().empty(); }, 1500))
            << wKey;
        // A second announcement or a stray prompt would come a little later. This pause lets it
        // in, so that the exact comparisons below would fail on it.
        PumpFor(50);
    };

    const int nUndo = 0;
    pressAndWait(VK_DOWN, nUndo);
    // Announcements count visible items, so the expected number comes from GetVisibleOrdinal and
    // not from the button index. The one-element list also shows that the item is announced once
    // only.
    EXPECT_EQ(announcedOrdinals(), std::vector<LONG>{pItems->GetVisibleOrdinal(nUndo)});
    EXPECT_EQ(m_pFrame->prompts, std::vector<UINT>{ID_MENU_TEST_UNDO});

    // Up from the first item wraps to the last one, the sub-menu item. It is still announced to
    // accessibility clients although it has no prompt.
    const int nInsert = pItems->GetButtonCount() - 1;
    pressAndWait(VK_UP, nInsert);
    EXPECT_EQ(announcedOrdinals(), std::vector<LONG>{pItems->GetVisibleOrdinal(nInsert)});
    EXPECT_TRUE(m_pFrame->prompts.empty());

    ZUVIGlobalData.accessibilityEnabled = nWasEnabled;
    editstest::Key(VK_ESCAPE);
    PumpFor(50);
}

TEST_F(MenuBarTest, RestingOnASubMenuItemOpensItAfterTheDelayAndLeavingClosesIt)
{
    CZUVIToolbarMenuButton* pEdit = MenuButton(L"&Edit");
    ASSERT_NE(pEdit, nullptr);
    CRect rectItem = pEdit->Rect();
    m_pBar->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pEdit->IsMenuOpen(); }));
    CZUVIPopupMenuBar* pItems = OpenPopupBar(pEdit);
    ASSERT_NE(pItems, nullptr);
    // The popup can be open before its items have been placed. Waiting until the last of the five
    // has a real rectangle makes the points computed below valid.
    ASSERT_TRUE(
        PumpUntil([&] { return pItems->GetButtonCount() == 5 && !pItems->GetButton(4)->Rect().IsRectEmpty(); }));
    auto* pInsert = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pItems->GetButton(4));
    ASSERT_NE(pInsert, nullptr);

    const CPoint ptInsert = ItemCentre(pItems, 4);
    // With timers held back: the delay cannot run out while a loaded machine takes the moves.
    barstest::MoveOntoNewMenu(ptInsert, editstest::MoveWithoutTimers);
    // The moves were made with timers held back, so the opening delay cannot have run out yet. An
    // open sub-menu here would mean that it opened at once, without the delay.
    EXPECT_FALSE(pInsert->IsMenuOpen());  // not before the delay
    // The long limit only guards against a hang on a slow machine. PumpUntil returns as soon as
    // the sub-menu is open.
    ASSERT_TRUE(PumpUntil([&] { return pInsert->IsMenuOpen(); }, 30000));

    // Passing over another item into the sub-menu within the delay keeps the sub-menu open.
    const CPoint ptUndo = ItemCentre(pItems, 0);
    // The sub-menu has its own item bar, and it too must be laid out before the pointer can be
    // aimed at its first item.
    CZUVIPopupMenuBar* pSubItems = OpenPopupBar(pInsert);
    ASSERT_NE(pSubItems, nullptr);
    ASSERT_TRUE(PumpUntil(
        [&] { return pSubItems->GetButtonCount() == 2 && !pSubItems->GetButton(0)->Rect().IsRectEmpty(); }, 30000));
    editstest::MoveWithoutTimers(ptUndo);
    barstest::MoveOntoNewMenu(ItemCentre(pSubItems, 0), editstest::MoveWithoutTimers);
    // Waits 300 ms longer than the delay. If crossing the other item had left a pending close
    // behind, it would have struck by now.
    PumpFor(CZUVIPopupMenuBar::GetShowDelay() + 300);
    ASSERT_TRUE(pInsert->IsMenuOpen());

    // Resting on another item: the sub-menu waits for the delay, then closes.
    editstest::MoveWithoutTimers(ptUndo);
    // No timer has run since the pointer left, so the sub-menu must still be there; the next line
    // then waits for it to close.
    EXPECT_TRUE(pInsert->IsMenuOpen());
    EXPECT_TRUE(PumpUntil([&] { return !pInsert->IsMenuOpen(); }, 30000));
    // Only the sub-menu closes; the menu it hangs from stays open.
    EXPECT_TRUE(pEdit->IsMenuOpen());
}

TEST_F(MenuBarTest, ArrowsAndEnterInAnOpenMenuRunTheCommandAndEscapeClosesTheChain)
{
    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    ASSERT_NE(pFile, nullptr);
    // Alt is pressed and released before the letter, which puts the bar in keyboard mode; the
    // letter then opens the menu. Holding Alt down is covered by a test of its own.
    SendKeys({VK_MENU, 'F'});
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    SendKeys({VK_DOWN, VK_DOWN, VK_RETURN});  // "&New", then "&Open..."
    ASSERT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    // Comparing the whole list shows that Enter ran the command exactly once and ran nothing else.
    EXPECT_EQ(m_pFrame->commands, std::vector<UINT>{ID_MENU_TEST_OPEN});
    EXPECT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));

    // The second round opens the same menu again, which shows that running a command left the bar
    // usable.
    SendKeys({VK_MENU, 'F'});
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    SendKeys({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));
    // Still only the command from the first round: Escape closes the menu without running the hot
    // item.
    EXPECT_TRUE(m_pFrame->commands.size() == 1);
}

// A menu opened by a click takes the focus to the bar while it is open; the window that had it
// gets it back before the chosen command runs, also from a sub-menu whose parents close later.
TEST_F(MenuBarTest, TheBarHoldsTheFocusWhileItsMenuIsOpenAndGivesItBackForTheCommand)
{
    // An ordinary child window that holds the focus before each menu opens, placed well below the
    // bar so the two do not overlap.
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 120, 200, 146), m_pFrame, 0x1234));
    std::vector<HWND> focusAtCommand;
    // Notes the focus at the moment the command arrives, which the checks made afterwards could
    // not show. The lambda refers to a local vector, so it is taken off the frame before the test
    // ends.
    m_pFrame->onCommand = [&](UINT) { focusAtCommand.push_back(::GetFocus()); };
    const auto clickItem = [&](CZUVIToolbarMenuButton* pButton)
    {
        CRect rectItem = pButton->Rect();
        m_pBar->ClientToScreen(rectItem);
        ClickAt(rectItem.CenterPoint());
        return PumpUntil([&] { return pButton->IsMenuOpen(); });
    };
    // Matches the beginning of the text only, so L"&Open" finds "&Open...". Returns -1 if no item
    // starts that way.
    const auto itemIndex = [](CZUVIPopupMenuBar* pItems, LPCTSTR lpszText)
    {
        for (int i = 0; i < pItems->GetButtonCount(); i++)
            if (pItems->GetButton(i)->m_strText.Find(lpszText) == 0)
                return i;
        return -1;
    };

    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    edit.SetFocus();
    ASSERT_TRUE(clickItem(pFile));
    EXPECT_EQ(::GetFocus(), m_pBar->GetSafeHwnd());
    CZUVIPopupMenuBar* pItems = OpenPopupBar(pFile);
    ClickAt(ItemCentre(pItems, itemIndex(pItems, L"&Open")));
    ASSERT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    EXPECT_EQ(m_pFrame->commands, std::vector<UINT>{ID_MENU_TEST_OPEN});
    EXPECT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));
    // Once the menu has closed the focus is back in the edit control, although the bar held it
    // while the menu was open.
    EXPECT_EQ(::GetFocus(), edit.GetSafeHwnd());

    CZUVIToolbarMenuButton* pEdit = MenuButton(L"&Edit");
    ASSERT_TRUE(clickItem(pEdit));
    EXPECT_EQ(::GetFocus(), m_pBar->GetSafeHwnd());
    // With a menu open a letter alone acts as a mnemonic: 'I' opens the sub-menu. The current menu
    // is then no longer the Edit popup, and the wait below relies on that.
    SendKeys({'I'});
    ASSERT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() != pEdit->GetPopupMenu(); }));
    // Opening the sub-menu does not move the focus; it stays with the bar for the whole chain of
    // menus.
    EXPECT_EQ(::GetFocus(), m_pBar->GetSafeHwnd());
    SendKeys({'R'});
    ASSERT_TRUE(PumpUntil([&] { return m_pFrame->commands.size() == 2; }));
    EXPECT_EQ(m_pFrame->commands.back(), UINT(ID_MENU_TEST_ROW));
    EXPECT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));
    // One entry for each command. Both times the edit control already had the focus when the
    // command ran, also when it was chosen in the sub-menu.
    EXPECT_EQ(focusAtCommand, (std::vector<HWND>{edit.GetSafeHwnd(), edit.GetSafeHwnd()}));
    EXPECT_EQ(::GetFocus(), edit.GetSafeHwnd());
    m_pFrame->onCommand = nullptr;
}

TEST_F(MenuBarTest, AltThenArrowsWalkTheItemsAndEscapeLeaves)
{
    SendKeys({VK_MENU});
    ASSERT_TRUE(PumpUntil([&] { return m_pBar->IsKeyboardMode(); }));
    EXPECT_EQ(m_pBar->GetHotButtonIndex(), 0);
    // Starts at index 0, so two steps to the right pass "&Edit" (1) and end on "&View" (2).
    SendKeys({VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(m_pBar->GetHotButtonIndex(), IndexOfText(L"&View"));
    // From 2 the three steps go to 1, to 0 and round to 3. In keyboard mode the plain command
    // "&Help" is a stop like the others, whereas moving between open menus skips it.
    SendKeys({VK_LEFT, VK_LEFT, VK_LEFT});  // wraps from the first to the last
    EXPECT_EQ(m_pBar->GetHotButtonIndex(), IndexOfText(L"&Help"));
    SendKeys({VK_ESCAPE});
    EXPECT_FALSE(m_pBar->IsKeyboardMode());
    EXPECT_EQ(m_pBar->GetHotButtonIndex(), -1);
    // Leaving keyboard mode also gives the focus up; otherwise later typing would still go to the
    // bar.
    EXPECT_NE(::GetFocus(), m_pBar->GetSafeHwnd());

    // F10 enters the same mode as Alt, and Alt leaves it whichever key it was entered with.
    SendKeys({VK_F10});
    EXPECT_TRUE(m_pBar->IsKeyboardMode());
    SendKeys({VK_MENU});  // Alt again leaves
    EXPECT_FALSE(m_pBar->IsKeyboardMode());
}

TEST_F(MenuBarTest, RightAndLeftInAnOpenMenuOpenTheNeighbouringMenus)
{
    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    CZUVIToolbarMenuButton* pEdit = MenuButton(L"&Edit");
    CZUVIToolbarMenuButton* pView = MenuButton(L"&View");
    SendKeys({VK_MENU, 'F'});
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    SendKeys({VK_RIGHT});
    ASSERT_TRUE(PumpUntil([&] { return pEdit->IsMenuOpen(); }));
    // Moving to the neighbour closes the menu that was open, so the bar never has two of its menus
    // open here.
    EXPECT_FALSE(pFile->IsMenuOpen());
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pEdit->GetPopupMenu());
    SendKeys({VK_LEFT});
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    EXPECT_FALSE(pEdit->IsMenuOpen());
    // Backwards from the first menu wraps past the plain "&Help" item to the last menu.
    SendKeys({VK_LEFT});
    ASSERT_TRUE(PumpUntil([&] { return pView->IsMenuOpen(); }));

    // In a sub-menu Left only goes back to its parent menu.
    SendKeys({VK_RIGHT});  // forwards from the last menu wraps to the first
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    SendKeys({VK_RIGHT});
    ASSERT_TRUE(PumpUntil([&] { return pEdit->IsMenuOpen(); }));
    // Opens the sub-menu of "&Edit", where Left has a different meaning from the one it has in a
    // menu opened by the bar itself.
    SendKeys({'I'});
    ASSERT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() != pEdit->GetPopupMenu(); }));
    SendKeys({VK_LEFT});
    ASSERT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == pEdit->GetPopupMenu(); }));
    EXPECT_TRUE(pEdit->IsMenuOpen());
    // Right on an item with a sub-menu opens that sub-menu, not the next menu of the bar.
    SendKeys({VK_END, VK_RIGHT});
    // End moves to the last item, which has the sub-menu. A changed current menu shows that
    // something opened, and the two checks below show that it was not "&View".
    ASSERT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() != pEdit->GetPopupMenu(); }));
    EXPECT_TRUE(pEdit->IsMenuOpen());
    EXPECT_FALSE(pView->IsMenuOpen());
    SendKeys({VK_LEFT});
    ASSERT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == pEdit->GetPopupMenu(); }));
    SendKeys({VK_ESCAPE});
    // Opening, walking through and leaving menus by keyboard must not run any command.
    EXPECT_TRUE(m_pFrame->commands.empty());
}

// Personalised menus: "&New" is a basic command and "E&xit" is used often; "&Open..." is not.
class PersonalisedMenuTest : public MenuBarTest
{
protected:
    // The basic commands, the usage counts and the show-all switch are static and shared by all
    // bars. They are set to known values here, before any menu is opened.
    void SetUp() override
    {
        MenuBarTest::SetUp();
        CZUVIToolBar::AddBasicCommand(ID_MENU_TEST_NEW);
        CZUVIToolBar::GetCommandsUsage().Reset();
        // Ten uses make "E&xit" count as often used. The number is also the starting point for the
        // check of the count after one more use.
        for (int i = 0; i < 10; i++)
            CZUVIToolBar::CountCommandUse(ID_MENU_TEST_EXIT);
        CZUVIMenuBar::SetShowAllCommands(FALSE);
    }

    // The base class goes first and closes any open menu. Only then is the static state cleared
    // that decides which items a menu shows.
    void TearDown() override
    {
        MenuBarTest::TearDown();
        ::SetCursorPos(2, 2);  // off the place where the next test's menus open
        // The getter gives read-only access to the list, so the cast is needed to empty it.
        // Without this "&New" would stay a basic command in later tests.
        const_cast<std::vector<UINT>&>(CZUVIToolBar::GetBasicCommands()).clear();
        CZUVIToolBar::GetCommandsUsage().Reset();
        CZUVIMenuBar::SetShowAllCommands(FALSE);
    }

    // Leaves out separators, whose number depends on which items are hidden. The show-all button
    // has no text, so it appears as an empty string in the expected lists.
    std::vector<CString> PopupTexts(CZUVIPopupMenuBar* pBar) const
    {
        std::vector<CString> texts;
        for (int i = 0; i < pBar->GetButtonCount(); i++)
            if (!pBar->GetButton(i)->IsSeparator())
                texts.push_back(pBar->GetButton(i)->m_strText);
        return texts;
    }
};

TEST_F(PersonalisedMenuTest, RarelyUsedItemsHideUntilTheShowAllItemIsClicked)
{
    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    SendKeys({VK_MENU, 'F'});
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    CZUVIPopupMenuBar* pBar = OpenPopupBar(pFile);
    EXPECT_FALSE(pBar->AreAllItemsShown());
    // "&Open..." is neither basic nor used, so it is hidden. The empty text at the end is the
    // show-all button.
    EXPECT_EQ(PopupTexts(pBar), (std::vector<CString>{L"&New", L"E&xit", L""}));
    const int nShowAll = pBar->GetButtonCount() - 1;
    ASSERT_NE(DYNAMIC_DOWNCAST(CZUVIShowAllButton, pBar->GetButton(nShowAll)), nullptr);

    // Choosing an item counts its use.
    SendKeys({'X'});
    ASSERT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    EXPECT_EQ(m_pFrame->commands, std::vector<UINT>{ID_MENU_TEST_EXIT});
    // Ten uses from SetUp and this one make 11.
    EXPECT_EQ(CZUVIToolBar::GetCommandsUsage().GetCount(ID_MENU_TEST_EXIT), 11u);
    ASSERT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));

    SendKeys({VK_MENU, 'F'});
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    // The popup was closed in between, so the earlier pointer is no longer valid and the item bar
    // is fetched again.
    pBar = OpenPopupBar(pFile);
    // While items are hidden the show-all button is the last one in the menu.
    ClickAt(ItemCentre(pBar, pBar->GetButtonCount() - 1));
    // The menu expands in place: the same item bar now holds all the items, so pBar stays good,
    // and the show-all button is gone from the list below.
    ASSERT_TRUE(PumpUntil([&] { return pBar->AreAllItemsShown(); }));
    EXPECT_EQ(PopupTexts(pBar), (std::vector<CString>{L"&New", L"&Open...", L"E&xit"}));
    // The click turns on the switch for all menus, not just for this one, so menus opened later
    // also show everything.
    EXPECT_TRUE(CZUVIMenuBar::IsShowAllCommands());
    EXPECT_TRUE(pFile->IsMenuOpen());
}

TEST_F(PersonalisedMenuTest, AMenuWhoseItemThePointerRestsOnExpandsAfterADelay)
{
    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    CRect rectItem = pFile->Rect();
    m_pBar->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    // The starting state: the menu opens with items hidden although the pointer rests on its item.
    // Without this check, a menu that opened complete would pass too.
    EXPECT_FALSE(OpenPopupBar(pFile)->AreAllItemsShown());
    // The delay is five seconds.
    EXPECT_TRUE(PumpUntil([&] { return OpenPopupBar(pFile)->AreAllItemsShown(); }, 9000));
    EXPECT_EQ(PopupTexts(OpenPopupBar(pFile)), (std::vector<CString>{L"&New", L"&Open...", L"E&xit"}));
}

TEST_F(PersonalisedMenuTest, ADoubleClickOpensTheMenuWithAllItemsAndASingleClickAgainWithout)
{
    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    CRect rectItem = pFile->Rect();
    m_pBar->ClientToScreen(rectItem);
    ::SetCursorPos(rectItem.CenterPoint().x, rectItem.CenterPoint().y);
    PumpFor(30);
    // All four button events are sent without handling messages in between, so both clicks fall
    // within the double-click time. The pointer was already put in place and does not move between
    // them.
    for (DWORD flags : {DWORD(MOUSEEVENTF_LEFTDOWN), DWORD(MOUSEEVENTF_LEFTUP), DWORD(MOUSEEVENTF_LEFTDOWN),
                        DWORD(MOUSEEVENTF_LEFTUP)})
    {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
    }
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen() && OpenPopupBar(pFile)->AreAllItemsShown(); }));
    EXPECT_EQ(PopupTexts(OpenPopupBar(pFile)), (std::vector<CString>{L"&New", L"&Open...", L"E&xit"}));
    // The second click must not act as a click on an open menu, which would close it; the item
    // stays hot and its menu stays open.
    EXPECT_EQ(m_pBar->GetHotButtonIndex(), IndexOfText(L"&File"));

    SendKeys({VK_ESCAPE});
    ASSERT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));
    // Waits out the double-click time, so that the next click counts as a new single click and not
    // as the continuation of an earlier one.
    PumpFor(::GetDoubleClickTime());
    ClickAt(rectItem.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    EXPECT_FALSE(OpenPopupBar(pFile)->AreAllItemsShown());
}

TEST_F(PersonalisedMenuTest, ShowingAllItemsDuringTheFadeEndsTheFadeFirst)
{
    // Both animation settings are static. They are saved here and put back at the end, so that the
    // one-minute step does not slow the menus of later tests.
    const int nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
    const int nSavedStep = CZUVIPopupMenu::s_nAnimationStep;
    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::Fade);
    // One fade step a minute: the fade is still running when all items are asked for.
    CZUVIPopupMenu::s_nAnimationStep = 60000;
    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    SendKeys({VK_MENU, 'F'});
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
    CZUVIPopupMenu* pPopup = pFile->GetPopupMenu();
    // The premise of the test: the fade has to be under way when all items are asked for.
    ASSERT_FALSE(pPopup->IsAnimationDone());

    // The fade's images have the window's old size, which showing all items may change.
    pPopup->ShowAllCommands();
    // RDW_UPDATENOW paints before the call returns, so a fade still running with images of the old
    // size would draw itself here and not at some later time.
    pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(pPopup->IsAnimationDone());
    CRect rectAfter;
    pPopup->GetWindowRect(rectAfter);
    // The window is larger than the menu by the depth of its shadow, once in width and once in
    // height.
    EXPECT_EQ(rectAfter.Size(), pPopup->GetFinalSize() + CSize(pPopup->GetShadowDepth(), pPopup->GetShadowDepth()));
    EXPECT_TRUE(pPopup->GetMenuBar()->IsWindowVisible());
    EXPECT_TRUE(pPopup->GetMenuBar()->AreAllItemsShown());
    CZUVIPopupMenu::s_nAnimationStep = nSavedStep;
    CZUVIPopupMenu::SetAnimationKind(nSavedKind);
}

TEST_F(MenuBarTest, AltThenALetterRunsACommandOrOpensAMenu)
{
    // "&Help" is a command on the bar itself, so its letter runs it at once and no menu opens.
    SendKeys({VK_MENU, 'H'});
    ASSERT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    EXPECT_EQ(m_pFrame->commands, std::vector<UINT>{ID_MENU_TEST_HELP});

    CZUVIToolbarMenuButton* pView = MenuButton(L"&View");
    ASSERT_NE(pView, nullptr);
    SendKeys({VK_MENU, 'V'});
    EXPECT_TRUE(PumpUntil([&] { return pView->IsMenuOpen(); }));
}

TEST_F(MenuBarTest, HeldAltWithALetterOpensTheMenu)
{
    CZUVIToolbarMenuButton* pFile = MenuButton(L"&File");
    ASSERT_NE(pFile, nullptr);
    // Alt goes down, F goes down, F comes up, Alt comes up. Sent as one batch, the letter arrives
    // while Alt is still held, unlike the Alt-then-letter sequence of the other tests.
    INPUT inputs[4] = {};
    const WORD keys[4] = {VK_MENU, 'F', 'F', VK_MENU};
    for (int i = 0; i < 4; i++)
    {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        // The first two entries are presses, for which the flags are 0, and the last two release
        // the same keys, so no key stays down after the test.
        inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    ::SendInput(4, inputs, sizeof(INPUT));
    EXPECT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }));
}

TEST_F(MenuBarTest, SavedItemsComeBackAndMissingStateRebuildsFromTheMenu)
{
    ASSERT_TRUE(m_pBar->SaveState(kStatePath));
    const std::vector<CString> saved = Texts();
    HMENU hOther = ::CreateMenu();
    ::AppendMenu(hOther, MF_STRING, ID_MENU_TEST_HELP, L"&Help");
    // Puts quite different items on the bar, so that the saved ones seen after loading must come
    // from the saved state.
    m_pBar->BuildFromMenu(hOther, FALSE, TRUE);
    ASSERT_EQ(Texts(), std::vector<CString>{L"&Help"});

    ASSERT_TRUE(m_pBar->LoadState(kStatePath));
    EXPECT_EQ(Texts(), saved);
    // The sub-menu comes back as a menu button. Its text alone would not show that, as a plain
    // button could carry the same one.
    EXPECT_NE(MenuButton(L"&Edit"), nullptr);

    // Nothing saved under this path: the bar is built again from the frame's menu.
    m_pBar->BuildFromMenu(hOther, FALSE, TRUE);
    // A path with no state is not a failure: LoadState still returns TRUE.
    ASSERT_TRUE(m_pBar->LoadState(L"SOFTWARE\\DapplinTests\\MenuBarNeverSaved\\"));
    EXPECT_EQ(Texts(), saved);
    ::DestroyMenu(hOther);
}

// The frame's menu is no bar the user may hide: the frame's list of bars offers a toolbar that
// may be closed, never the menu bar, whatever its style says.
TEST_F(MenuBarTest, TheFramesBarsMenuNeverOffersToHideTheMenuBar)
{
    constexpr UINT kToolBarId = 0xE801;
    CZUVIToolBar toolBar;
    ASSERT_TRUE(barstest::CreateTextToolBar(toolBar, *m_pFrame, CRect(0, 40, 200, 66), {ID_MENU_TEST_NEW}, kToolBarId));
    // Both bars get the same closing style and are registered with the frame in the same way, so a
    // difference in the list can only come from what kind of bar each one is.
    for (CZUVIToolBar* pBar : {&toolBar, static_cast<CZUVIToolBar*>(m_pBar)})
    {
        pBar->SetControlBarStyle(CZUVIBaseControlBar::CanCloseBit);
        m_pFrame->AddControlBar(pBar);
    }
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    m_pFrame->GetDockManager()->BuildBarsMenu(menu, TRUE);
    std::vector<UINT> ids;
    for (int i = 0, count = int(menu.GetMenuItemCount()); i < count; ++i)
        ids.push_back(menu.GetMenuItemID(i));
    // Compares the complete list, so a separator (id 0) or any extra entry would fail the test as
    // well as the menu bar's own id.
    EXPECT_EQ(ids, std::vector<UINT>{kToolBarId});
    // The toolbar lives on the stack, so its window is destroyed before the object goes out of
    // scope.
    toolBar.DestroyWindow();
}

TEST_F(MenuBarTest, AnAddedHelpBoxStaysAtTheRightEndThroughRebuildsAndIsNeverSaved)
{
    m_pBar->AddButtonAtEnd(new CZUVIHelpComboBoxButton(ID_MENU_TEST_STATUS, 120));
    // Checks the layout after each way of filling the bar: exactly one help box, as the last
    // button, flush with the right edge of the client area.
    const auto expectHelpBoxAtTheEnd = [&]
    {
        // Positions are brought up to date first; after a rebuild the rectangles would otherwise
        // be those of an earlier layout.
        m_pBar->AdjustLayout();
        int nHelpBoxes = 0;
        for (int i = 0; i < m_pBar->GetButtonCount(); i++)
            nHelpBoxes += m_pBar->GetButton(i)->IsKindOf(RUNTIME_CLASS(CZUVIHelpComboBoxButton)) ? 1 : 0;
        // Exactly one: a rebuild or a load that added the box again without dropping the old one
        // would give 2, and one that forgot it would give 0.
        EXPECT_EQ(nHelpBoxes, 1);
        const CZUVIToolbarButton* pLast = m_pBar->GetButton(m_pBar->GetButtonCount() - 1);
        ASSERT_TRUE(pLast->IsKindOf(RUNTIME_CLASS(CZUVIHelpComboBoxButton)));
        CRect rectClient;
        m_pBar->GetClientRect(rectClient);
        EXPECT_EQ(pLast->Rect().right, rectClient.right);
        // Strictly greater: the bar is wider than its items, so there is free space between
        // "&Help" and the box. This shows that the box is pushed to the end and not just placed
        // after the last item.
        EXPECT_GT(pLast->Rect().left, m_pBar->GetButton(IndexOfText(L"&Help"))->Rect().right);
    };
    expectHelpBoxAtTheEnd();

    // Rebuilding from the same menu replaces the menu's items, but the box is not part of any menu
    // and must be carried over.
    m_pBar->BuildFromMenu(m_pBar->GetHMenu(), FALSE, TRUE);
    expectHelpBoxAtTheEnd();

    // Saved without it: loading brings back the menu's items and the box once.
    ASSERT_TRUE(m_pBar->SaveState(kStatePath));
    ASSERT_TRUE(m_pBar->LoadState(kStatePath));
    expectHelpBoxAtTheEnd();
}

TEST_F(MenuBarTest, ADropAfterAnAddedButtonLandsInFrontOfIt)
{
    m_pBar->AddButtonAtEnd(new CZUVIHelpComboBoxButton(ID_MENU_TEST_STATUS, 120));
    m_pBar->AdjustLayout();
    const int nHelp = IndexOfText(L"&Help");
    const int nBox = m_pBar->GetButtonCount() - 1;
    // The box directly follows "&Help" in index order, though not on screen. The two expected
    // positions below depend on that.
    ASSERT_EQ(nBox, nHelp + 1);
    const CRect rectHelp = m_pBar->GetButton(nHelp)->Rect();
    const CRect rectBox = m_pBar->GetButton(nBox)->Rect();
    struct Case
    {
        const char* name;
        CPoint point;
        int nIndex;
        int xMarker;
    };
    const int y = rectHelp.CenterPoint().y;
    // A drop on the left part of "&Help" goes in front of it, with the marker at its left edge. A
    // drop at the far end of the box gets the index of the box, so the new item lands between
    // "&Help" and the box. The marker is then at the right edge of "&Help" and not out at the box.
    for (const Case& c : {Case{"on an item", CPoint(rectHelp.left + 2, y), nHelp, rectHelp.left},
                          Case{"on the box", CPoint(rectBox.right - 2, rectBox.CenterPoint().y), nBox, rectHelp.right}})
    {
        SCOPED_TRACE(c.name);
        CRect rectMarker;
        EXPECT_EQ(m_pBar->FindDropIndex(c.point, rectMarker), c.nIndex);
        // The marker only has to cover the expected x position; its exact width is left open.
        EXPECT_LE(rectMarker.left, c.xMarker);
        EXPECT_GE(rectMarker.right, c.xMarker);
    }
}

TEST_F(MenuBarTest, AResetReloadsTheDefaultMenuAndKeepsShowingTheMenuShown)
{
    m_pBar->SetDefaultMenuResId(IDR_MENU_TEST_MAIN);
    const std::vector<CString> full = Texts();
    const HMENU hOld = m_pBar->GetDefaultMenu();
    // The default menu must be the one on show, or the removal below would change another menu's
    // items.
    ASSERT_EQ(m_pBar->GetHMenu(), hOld);
    // Stands for a change made by the user, which the reset has to undo.
    ASSERT_TRUE(m_pBar->RemoveButton(IndexOfText(L"&View")));

    // Another menu is on show: the reset leaves it there and the default menu comes back whole.
    HMENU hOther = ::CreateMenu();
    ::AppendMenu(hOther, MF_STRING, ID_MENU_TEST_HELP, L"&Help");
    m_pBar->BuildFromMenu(hOther, FALSE, FALSE);
    m_pBar->RestoreOriginalButtons();
    EXPECT_EQ(m_pBar->GetHMenu(), hOther);
    EXPECT_EQ(Texts(), std::vector<CString>{L"&Help"});
    // The reset loads the default menu anew and destroys the old handle, so code that kept the old
    // handle must ask GetDefaultMenu again.
    EXPECT_FALSE(::IsMenu(hOld));
    // The frame keeps the default menu's handle too. It has to follow the change, or it would
    // point to the menu just destroyed.
    EXPECT_EQ(m_pFrame->m_hMenuDefault, m_pBar->GetDefaultMenu());
    m_pBar->BuildFromMenu(m_pBar->GetDefaultMenu(), FALSE, FALSE);
    // "&View" is back: the items remembered for the old default menu did not survive the reset.
    EXPECT_EQ(Texts(), full);

    // Reset while the default menu is on show: the user's change goes.
    ASSERT_TRUE(m_pBar->RemoveButton(IndexOfText(L"&View")));
    m_pBar->RestoreOriginalButtons();
    EXPECT_EQ(m_pBar->GetHMenu(), m_pBar->GetDefaultMenu());
    EXPECT_EQ(Texts(), full);
    ::DestroyMenu(hOther);
}

TEST_F(MenuBarTest, SubMenusBecomeMenuButtonsOfTheBarsClass)
{
    // A class that is not derived from the menu button is refused and the class set before stays
    // in force.
    m_pBar->SetMenuButtonClass(RUNTIME_CLASS(CZUVIToolbarButton));
    EXPECT_EQ(m_pBar->GetMenuButtonClass(), RUNTIME_CLASS(CZUVIToolbarMenuButton)) << "not a menu button";
    m_pBar->SetMenuButtonClass(RUNTIME_CLASS(OwnMenuButton));
    // The new class is used for buttons made from now on, so the bar is rebuilt to replace those
    // it already has.
    m_pBar->BuildFromMenu(m_pBar->GetHMenu(), FALSE, TRUE);
    const auto* pEdit = DYNAMIC_DOWNCAST(OwnMenuButton, m_pBar->GetButton(IndexOfText(L"&Edit")));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->m_nID, 0u);
    // The button has taken over the entries of its sub-menu; without them it would have nothing to
    // open.
    EXPECT_FALSE(pEdit->GetCommands().IsEmpty());
}

TEST_F(MenuBarTest, AMenuResourceChangedSinceTheSaveIsMergedIntoTheLoadedBar)
{
    CZUVIWorkspace workspace;
    workspace.m_bResourceUpdateMode = TRUE;
    // A path used by this test alone, deleted before and after it, so that a state left by an
    // interrupted run cannot be loaded.
    constexpr LPCTSTR kPath = L"SOFTWARE\\DapplinTests\\MenuBarMerge\\";
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\DapplinTests\\MenuBarMerge");
    // The user took "View" off the bar of this version's menu.
    m_pBar->SetDefaultMenuResId(IDR_MENU_TEST_MAIN);
    ASSERT_TRUE(m_pBar->RemoveButton(IndexOfText(L"&View")));
    ASSERT_TRUE(m_pBar->SaveState(kPath));
    ASSERT_TRUE(m_pBar->LoadState(kPath));
    // The resource is the one the state was saved with, so the saved items are taken as they are
    // and the flag stays off.
    EXPECT_FALSE(m_pBar->GetStateFlag());
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&Help"}));

    // The next version's menu resource has one more sub-menu: its bar is built anew from the menu.
    m_pBar->SetDefaultMenuResId(IDR_MENU_TEST_GROWN);
    ASSERT_TRUE(m_pBar->LoadState(kPath));
    EXPECT_TRUE(m_pBar->GetStateFlag());
    // "&View" is back: building anew drops the removal the user had saved with the earlier
    // resource.
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"&Help"}));
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\DapplinTests\\MenuBarMerge");
}

TEST_F(MenuBarTest, AnItemImageSetsTheRowHeightAndResettingImagesReachesEveryMenusItems)
{
    // The size to compare with depends on whether this bar may use large icons, so the test
    // follows the bar's setting instead of assuming one.
    const CSize sizeButton =
        m_pBar->IsLargeIconsAllowed() ? CZUVIToolBar::GetButtonSize() : CZUVIToolBar::GetDefaultButtonSize();
    // The premise of the test: if text rows were already as high as a button, the image's effect
    // on the height could not be seen.
    ASSERT_LT(m_pBar->GetRowHeight(), sizeButton.cy) << "text items make a row lower than a button";
    // The user gives "Help" an image other than its default one (none, or a toolbar's).
    const int iDefault = CZUVIToolBar::GetDefaultImage(ID_MENU_TEST_HELP);
    // Looks the button up on each use, because rebuilding the bar replaces its buttons and a
    // stored pointer would go stale.
    const auto help = [&] { return m_pBar->GetButton(IndexOfText(L"&Help")); };
    const auto showOtherImage = [&]
    {
        help()->m_bUserButton = FALSE;
        help()->m_bImage = TRUE;
        // One past the default image is always a different one: with no default (-1) it is image
        // 0, with default 5 it is 6.
        help()->SetImage(iDefault + 1);
        m_pBar->AdjustLayout();
    };
    // The default look is the command's default image if it has one, and otherwise no image at
    // all.
    const auto hasDefaultLook = [&]
    { return iDefault >= 0 ? help()->GetImage() == iDefault : help()->m_bImage == FALSE; };
    showOtherImage();
    EXPECT_EQ(m_pBar->GetRowHeight(), sizeButton.cy);
    EXPECT_EQ(m_pBar->GetColumnWidth(), sizeButton.cx);

    // The default menu's items wait in the hash while another menu is shown.
    const HMENU hDefault = m_pBar->GetHMenu();
    HMENU hOther = ::CreateMenu();
    ::AppendMenu(hOther, MF_STRING, ID_MENU_TEST_HELP, L"&Help");
    m_pBar->BuildFromMenu(hOther, FALSE, FALSE);
    // "Help" now has a changed image in both menus, the one shown and the one kept in the hash.
    // The reset therefore has something to undo in each.
    showOtherImage();
    m_pBar->ResetAllImages();
    EXPECT_TRUE(hasDefaultLook());
    m_pBar->BuildFromMenu(hDefault, FALSE, FALSE);
    // Switching back takes the default menu's items out of the hash, and they too have lost the
    // changed image. A reset of the visible buttons alone would fail here.
    EXPECT_TRUE(hasDefaultLook());
    ::DestroyMenu(hOther);
}

TEST_F(MenuBarTest, ADockedBarFillsWhatItsRowLeavesAlongTheRow)
{
    CRect rectFrame;
    m_pFrame->GetClientRect(rectFrame);
    ASSERT_TRUE(m_pFrame->EnableDocking(CZUVIBaseControlBar::AlignAny));
    m_pBar->SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    m_pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
    // The same bar is docked first in a horizontal row and then in a vertical one, so filling the
    // row means width in the first pass and height in the second.
    for (const UINT nSide : {UINT(CZUVIDockBar::IdTop), UINT(CZUVIDockBar::IdLeft)})
    {
        SCOPED_TRACE(nSide);
        m_pFrame->DockControlBar(m_pBar, nSide);
        // Docking changes the arrangement; the measurements below are valid only after the frame
        // has laid itself out again.
        m_pFrame->RecalcLayout();
        const CZUVIDockBarRow* pRow = m_pBar->GetDockBarRow();
        ASSERT_NE(pRow, nullptr);
        CRect rectRow;
        pRow->GetAvailableRect(rectRow);
        CRect rectBar;
        m_pBar->GetWindowRect(rectBar);
        const BOOL bHorz = nSide == CZUVIDockBar::IdTop;
        EXPECT_GE(bHorz ? rectBar.Width() : rectBar.Height(), bHorz ? rectRow.Width() : rectRow.Height());
        // Across the row the bar must stay thin: a bar that filled the space in both directions
        // would pass the check above but fail this one.
        EXPECT_LT(bHorz ? rectBar.Height() : rectBar.Width(), rectFrame.Height() / 3) << "as thick as its items";
    }
}

TEST(MenuBarLookups, FindsItemTextsDeepInTheMenu)
{
    HMENU hMenu = ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_MENU_TEST_MAIN));
    CString strText;
    // The text is found although the item is not on the top level of the menu, and it comes back
    // with its ampersand.
    EXPECT_TRUE(CZUVIMenuBar::FindMenuItemText(hMenu, ID_MENU_TEST_COLUMN, strText));
    EXPECT_EQ(strText, CString(L"&Column"));
    // 0 and -1 are what Windows reports as the id of a separator and of a sub-menu item. A search
    // for either must not return some such entry's text.
    EXPECT_FALSE(CZUVIMenuBar::FindMenuItemText(hMenu, 0, strText));
    EXPECT_FALSE(CZUVIMenuBar::FindMenuItemText(hMenu, UINT(-1), strText));
    EXPECT_FALSE(CZUVIMenuBar::FindMenuItemText(nullptr, ID_MENU_TEST_NEW, strText));
    EXPECT_FALSE(CZUVIMenuBar::FindMenuItemText(hMenu, 9999, strText));
    ::DestroyMenu(hMenu);
}
// An MDI program's document types: the bar keeps the user's items of each template's menu beside
// the default menu's, in the registry under the template's resource id.
class TemplateMenuBarTest : public MenuBarTest
{
protected:
    // Ends in a backslash because key names are appended to it directly. SetUp and TearDown both
    // delete the key, so no test sees the state of another.
    static constexpr LPCTSTR kPath = L"SOFTWARE\\DapplinTests\\MenuBarTemplates\\";

    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\DapplinTests\\MenuBarTemplates");
        m_workspace.m_bResourceUpdateMode = TRUE;
        // The template is added before the bar is created, as an MFC program adds its document
        // templates before it makes its main window.
        m_pDocuments = AddTemplate(IDR_MENU_TEST_DOCUMENT);
        MenuBarTest::SetUp();
        m_pBar->SetDefaultMenuResId(IDR_MENU_TEST_MAIN);
    }

    void TearDown() override
    {
        MenuBarTest::TearDown();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\DapplinTests\\MenuBarTemplates");
    }

    // The application takes the template over, so the tests do not delete it. No document is ever
    // opened: only the template's shared menu, loaded from this resource id, matters here.
    CMultiDocTemplate* AddTemplate(UINT uiResId)
    {
        auto* pTemplate =
            new CMultiDocTemplate(uiResId, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr);
        m_app.AddDocTemplate(pTemplate);
        return pTemplate;
    }

    // The program starts again: a new bar over the frame's menu, an empty menu hash.
    void Restart()
    {
        m_pBar->DestroyWindow();
        delete m_pBar;
        // With the hash emptied and the old bar gone, the user's items can come back only from the
        // registry.
        g_menuHash.CleanUp();
        ::SetMenu(m_pFrame->GetSafeHwnd(), ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_MENU_TEST_MAIN)));
        m_pBar = new CZUVIMenuBar;
        ASSERT_TRUE(m_pBar->Create(m_pFrame));
        m_pBar->SetDefaultMenuResId(IDR_MENU_TEST_MAIN);
        // Forgets what was sent while the new bar was built, so the tests count only the messages
        // of the LoadState that follows.
        m_pFrame->registeredMessages.clear();
    }

    // Counts the reset messages that name this menu by its resource id in wParam.
    int ResetsSent(WPARAM wMenuId) const
    {
        const auto& sent = m_pFrame->registeredMessages;
        return int(std::count(sent.begin(), sent.end(), std::make_pair(UINT(ZUVITOOLBAR_RESETMENU), wMenuId)));
    }

    // Only looks whether the key exists. A template's menu is stored under its resource id and the
    // default menu under 0, so the latter's key is kPath followed by "RUZToolBar-0".
    static bool IsSaved(UINT uiBarId)
    {
        CString strKey;
        strKey.Format(L"%sRUZToolBar-%u", kPath, uiBarId);
        HKEY hKey = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, strKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        ::RegCloseKey(hKey);
        return true;
    }

    // The user takes "Table" off the document menu and "View" off the default menu.
    void CustomizeBothMenus()
    {
        m_pBar->BuildFromMenu(m_pDocuments->m_hMenuShared);
        ASSERT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Table", L"&Help"}));
        ASSERT_TRUE(m_pBar->RemoveButton(IndexOfText(L"&Table")));
        // Switching menus must not lose the first change: the document menu's items are kept while
        // the default menu is shown. The function leaves the default menu on show.
        m_pBar->BuildFromMenu(m_pBar->GetDefaultMenu());
        ASSERT_TRUE(m_pBar->RemoveButton(IndexOfText(L"&View")));
    }

    CWinApp m_app{L"MenuBarTemplates"};
    CZUVIWorkspace m_workspace;
    CMultiDocTemplate* m_pDocuments = nullptr;
};

TEST_F(TemplateMenuBarTest, EachMenusItemsSurviveARestart)
{
    CustomizeBothMenus();
    // Saved while the document menu is on show: its items are saved as shown and stay on show.
    m_pBar->BuildFromMenu(m_pDocuments->m_hMenuShared);
    // One call saves the default menu's items as well, although they are not on show; the two
    // IsSaved checks below confirm both keys.
    ASSERT_TRUE(m_pBar->SaveState(kPath));
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Help"}));
    EXPECT_TRUE(IsSaved(IDR_MENU_TEST_DOCUMENT));
    EXPECT_TRUE(IsSaved(0));

    Restart();
    ASSERT_TRUE(m_pBar->LoadState(kPath));
    // Both menus had a matching state, so nothing was reset and the frame hears nothing.
    EXPECT_TRUE(m_pFrame->registeredMessages.empty());
    // After a restart the default menu is on show, even though the document menu was on show when
    // the state was saved.
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&Help"}));
    m_pBar->BuildFromMenu(m_pDocuments->m_hMenuShared);
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Help"}));
    m_pBar->BuildFromMenu(m_pBar->GetDefaultMenu());
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&Help"}));
}

TEST_F(TemplateMenuBarTest, AMenuWithoutStateOrWithAChangedResourceIsBuiltFromItsMenuAndTheFrameTold)
{
    // Nothing saved yet: each menu is built from itself and the frame hears of each once.
    ASSERT_TRUE(m_pBar->LoadState(kPath));
    // Exactly one message for each menu, so a frame that adds its own items in reply does so once.
    EXPECT_EQ(ResetsSent(IDR_MENU_TEST_DOCUMENT), 1);
    EXPECT_EQ(ResetsSent(IDR_MENU_TEST_MAIN), 1);
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"&Help"}));

    // A document type whose menu resource is not the one its state was saved with (the state of
    // another menu put under its id): its menu comes back whole, the frame is told, and the other
    // menus keep their items.
    CustomizeBothMenus();
    // Writes the document menu's state, without "&Table", under that template's id. It is the
    // source of the copy below.
    ASSERT_TRUE(m_pBar->SaveState(kPath));
    CString strFrom, strTo;
    strFrom.Format(L"%sRUZToolBar-%u", kPath, UINT(IDR_MENU_TEST_DOCUMENT));
    strTo.Format(L"%sRUZToolBar-%u", kPath, UINT(IDR_MENU_TEST_GROWN));
    HKEY hFrom = nullptr;
    HKEY hTo = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, strFrom, 0, KEY_READ, &hFrom), ERROR_SUCCESS);
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, strTo, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hTo, nullptr),
              ERROR_SUCCESS);
    // Copies the values and sub-keys of the document menu's state under the id of the other
    // resource. That gives a state which exists but was saved with a different menu.
    EXPECT_EQ(::RegCopyTreeW(hFrom, nullptr, hTo), ERROR_SUCCESS);
    ::RegCloseKey(hFrom);
    ::RegCloseKey(hTo);
    // Added only after the save, so the sole state under this template's id is the copied one.
    const CMultiDocTemplate* pGrown = AddTemplate(IDR_MENU_TEST_GROWN);

    Restart();
    ASSERT_TRUE(m_pBar->LoadState(kPath));
    EXPECT_EQ(ResetsSent(IDR_MENU_TEST_GROWN), 1);
    // Only the mismatched menu is reported: the document menu and the default menu still fit their
    // states.
    EXPECT_EQ(m_pFrame->registeredMessages.size(), 1u);
    m_pBar->BuildFromMenu(pGrown->m_hMenuShared);
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"&Tools", L"&Help"}));
    m_pBar->BuildFromMenu(m_pDocuments->m_hMenuShared);
    // The reset of one template's menu leaves the others alone: "&Table" is still missing, as the
    // user wanted.
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Help"}));
}

TEST_F(TemplateMenuBarTest, WithPerTemplateMenusOffOnlyTheDefaultMenuIsSavedAndLoaded)
{
    EXPECT_TRUE(m_pBar->IsPerTemplateMenus());
    CustomizeBothMenus();
    ASSERT_TRUE(m_pBar->SaveState(kPath));

    // The document menu's saved items are left alone: it shows its menu whole.
    Restart();
    // The setting belongs to the bar object and starts as TRUE, so it must be set on the new bar
    // after Restart and before LoadState.
    m_pBar->SetPerTemplateMenus(FALSE);
    ASSERT_TRUE(m_pBar->LoadState(kPath));
    EXPECT_TRUE(m_pFrame->registeredMessages.empty());
    // The default menu is still loaded with the user's change: "&View" is missing.
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&Help"}));
    m_pBar->BuildFromMenu(m_pDocuments->m_hMenuShared);
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Table", L"&Help"}));

    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\DapplinTests\\MenuBarTemplates");
    // The key was deleted just before, so the checks below see only what this save wrote.
    ASSERT_TRUE(m_pBar->SaveState(kPath));
    EXPECT_FALSE(IsSaved(IDR_MENU_TEST_DOCUMENT));
    EXPECT_TRUE(IsSaved(0));
}
// A reset loads every document type's menu and the default menu afresh: the template takes the
// new menu, the old ones are destroyed and the bar shows the new version of the menu it showed.
TEST_F(TemplateMenuBarTest, AResetRebuildsEachTemplatesMenuFromItsResource)
{
    CustomizeBothMenus();
    // The handles are kept from before the reset, as the template and the bar name the new menus
    // afterwards.
    const HMENU hOldDocument = m_pDocuments->m_hMenuShared;
    const HMENU hOldDefault = m_pBar->GetDefaultMenu();
    m_pBar->BuildFromMenu(hOldDocument);
    m_pBar->RestoreOriginalButtons();
    EXPECT_NE(m_pDocuments->m_hMenuShared, hOldDocument);
    EXPECT_FALSE(::IsMenu(hOldDocument));
    EXPECT_FALSE(::IsMenu(hOldDefault));
    // The bar had the document menu on show and now holds its successor, not the destroyed handle
    // and not the default menu.
    EXPECT_EQ(m_pBar->GetHMenu(), m_pDocuments->m_hMenuShared);
    // "&Table" is back here and "&View" below: the reset undoes the user's change in the menu on
    // show and in the one that was not.
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Table", L"&Help"}));
    m_pBar->BuildFromMenu(m_pBar->GetDefaultMenu());
    EXPECT_EQ(Texts(), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"&Help"}));
}
}  // namespace menu_bar_test
