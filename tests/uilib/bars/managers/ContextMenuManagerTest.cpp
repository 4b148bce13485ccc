// Named context menus: registered once per resource id, found by name, prepared for tear-off;
// shown as library popup menus and tracked modally under real input; their customized contents
// kept in the registry, refused whole when damaged, and dropped by a reset.
#include "tests/uilib/bars/BarManagersTestResources.h"
#include "tests/uilib/bars/BarManagersTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <functional>

namespace context_menu_manager_test
{
TEST(ContextMenuManager, MenusAreRegisteredOncePerIdAndFoundByName)
{
    // Constructing the manager makes it the global one, which other code reaches through
    // g_pContextMenuManager.
    CZUVIContextMenuManager manager;
    EXPECT_EQ(g_pContextMenuManager, &manager);
    // The pool is needed while AddMenu runs, since that is when the marked sub-menu gets its id.
    // The id then lives in the menu's text, so the pointer to the local pool can be cleared
    // straight away.
    CZUVITearOffIdPool pool(900, 909);
    g_pTearOffIdPool = &pool;
    EXPECT_TRUE(manager.AddMenu(L"My menu", IDR_BARS_TEST_CONTEXT_MENU));
    g_pTearOffIdPool = nullptr;
    // The resource id decides, not the name: a new name for a menu already registered is refused.
    // So is an id for which there is no menu resource.
    EXPECT_FALSE(manager.AddMenu(L"Again", IDR_BARS_TEST_CONTEXT_MENU));
    EXPECT_FALSE(manager.AddMenu(L"Missing", 4999));

    // Starts at a value that is neither the menu's id nor 0, so that both the hit and the miss are
    // seen to write it. A miss sets it to 0.
    UINT uiResId = 1;
    const HMENU hMenu = manager.GetMenuByName(L"My menu", &uiResId);
    ASSERT_NE(hMenu, nullptr);
    EXPECT_EQ(uiResId, UINT(IDR_BARS_TEST_CONTEXT_MENU));
    EXPECT_EQ(manager.GetMenuByName(L"Again", &uiResId), nullptr);
    EXPECT_EQ(uiResId, 0u);
    CStringList names;
    // The list is given an old entry to show that GetMenuNames replaces the contents and does not
    // append.
    names.AddTail(L"stale");
    manager.GetMenuNames(names);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_STREQ(names.GetHead(), L"My menu");

    // The sub-menu marked for tear-off carries an id from the application's pool.
    wchar_t text[64] = {};
    ::GetMenuStringW(::GetSubMenu(hMenu, 0), 1, text, 64, MF_BYPOSITION);
    CString item = text;
    // 900 is the first id of the pool. Decoding also strips the id from the string, which leaves
    // the label alone for the next check.
    EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(item), 900u);
    EXPECT_STREQ(item, L"More");
}

// A button whose class can be told from the library's own in copies and archives. It stores its
// command id and nothing else, without calling the base class, so other properties do not survive
// a round trip.
class CContextTestButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CContextTestButton)
public:
    // DECLARE_SERIAL creates objects through the default constructor when an archive is read,
    // before Serialize fills them in.
    CContextTestButton() = default;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nID;
        else
            ar >> m_nID;
    }
};
// Supplies the runtime class by which an archive recreates the button; the 1 is the schema number
// written along with it.
IMPLEMENT_SERIAL(CContextTestButton, CZUVIToolbarButton, 1)

TEST(ContextMenuManager, AResetDropsTheCustomizedContents)
{
    barstest::CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
    CZUVIToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    bar.InsertButton(new CContextTestButton);
    CZUVIContextMenuManager manager;
    ASSERT_TRUE(manager.AddMenu(L"My menu", IDR_BARS_TEST_CONTEXT_MENU));
    // The named menu is the resource's top level; what users see is its first sub-menu. The menu
    // hash files customized buttons under the handle of that sub-menu, so tests have to pass this
    // one.
    const HMENU hPopup = ::GetSubMenu(manager.GetMenuByName(L"My menu"), 0);
    // Saving the bar's buttons under the handle is what makes the menu count as customized.
    // ResetState has to remove exactly this entry.
    ASSERT_TRUE(g_menuHash.SaveButtons(hPopup, &bar));
    EXPECT_TRUE(manager.ResetState());
    EXPECT_FALSE(g_menuHash.HasButtons(hPopup));
    frame.DestroyWindow();
}

// --- showing and tracking ---

using barstest::CBarsTestFrame;

// A frame on the screen that records the context menu's commands, a manager with the menu
// registered, and no opening animation.
class ContextMenus : public ::testing::Test
{
protected:
    // The animation kind is a static setting, so the old one is read before it is changed, for
    // TearDown to put back. Without an animation a menu is in its final place as soon as it is
    // shown, and its item points can be used at once.
    void SetUp() override
    {
        m_nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
        CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 560, 420)));
        m_frame.states[ID_BARS_TEST_CONTEXT_FIRST] = {};
        m_frame.states[ID_BARS_TEST_CONTEXT_SECOND] = {};
        ASSERT_TRUE(m_manager.AddMenu(L"My menu", IDR_BARS_TEST_CONTEXT_MENU));
        m_hPopup = ::GetSubMenu(m_manager.GetMenuByName(L"My menu"), 0);
    }
    // Menus are closed before the frame that owns them is destroyed. The loop is there because a
    // test may leave several open; pumping afterwards lets messages still queued for them run
    // while the frame exists.
    void TearDown() override
    {
        while (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        editstest::Pump();
        m_frame.DestroyWindow();
        CZUVIPopupMenu::SetAnimationKind(m_nSavedKind);
    }
    // The screen point in the middle of an item of the open menu.
    static CPoint ItemPoint(CZUVIPopupMenu& menu, int nIndex)
    {
        return barstest::ButtonPoint(*menu.GetMenuBar(), nIndex);
    }

    // Declared first, so that the application object exists before the frame and the manager are
    // made and outlives both.
    CWinApp m_app{L"ContextMenus"};
    CBarsTestFrame m_frame;
    CZUVIContextMenuManager m_manager;
    HMENU m_hPopup = nullptr;
    int m_nSavedKind = 0;
};

TEST_F(ContextMenus, ARegisteredMenuOpensAtThePointAndAClickSendsItsCommandToTheTopLevelOwner)
{
    // The menu is opened for a child window, while the test looks for the command in the frame.
    // That shows the command goes to the top-level window above the owner that was passed.
    CWnd child;
    ASSERT_TRUE(child.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 100), &m_frame, 1));
    // An id that was not registered fails and leaves no menu open.
    EXPECT_FALSE(m_manager.ShowPopupMenu(4999, 150, 150, &child));
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);

    ASSERT_TRUE(m_manager.ShowPopupMenu(IDR_BARS_TEST_CONTEXT_MENU, 150, 160, &child));
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    ASSERT_NE(pMenu, nullptr);
    CRect rectMenu;
    pMenu->GetWindowRect(rectMenu);
    EXPECT_EQ(rectMenu.TopLeft(), CPoint(150, 160));
    ASSERT_EQ(pMenu->GetItemCount(), 2);
    EXPECT_EQ(pMenu->GetItemAt(0)->m_nID, UINT(ID_BARS_TEST_CONTEXT_FIRST));

    // The handle is kept because the click closes the menu, after which pMenu can no longer be
    // used. A window handle can still be tested with IsWindow.
    const HWND hMenuWnd = pMenu->GetSafeHwnd();
    editstest::Click(ItemPoint(*pMenu, 0));
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    EXPECT_FALSE(::IsWindow(hMenuWnd));
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{ID_BARS_TEST_CONTEXT_FIRST});
    // The kept handle outlives the menu that showed it.
    EXPECT_TRUE(::IsMenu(m_hPopup));
}

TEST_F(ContextMenus, APointOfMinusOneOpensNearTheOwnersClientCorner)
{
    ASSERT_TRUE(m_manager.ShowPopupMenu(IDR_BARS_TEST_CONTEXT_MENU, -1, -1, &m_frame));
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    ASSERT_NE(pMenu, nullptr);
    // The origin of the frame's client area in screen coordinates; the menu is expected five
    // pixels to the right of it and five below.
    CPoint corner(0, 0);
    m_frame.ClientToScreen(&corner);
    CRect rectMenu;
    pMenu->GetWindowRect(rectMenu);
    EXPECT_EQ(rectMenu.TopLeft(), corner + CSize(5, 5));
}

TEST_F(ContextMenus, ALibraryDialogTakesMenusOnlyWithTheOwnMessageFlag)
{
    // FALSE is the flag for handling its own messages. Without it a CZUVIDialog as owner is
    // refused: the result is null and no menu becomes the current one.
    CZUVIDialog dialog;
    EXPECT_EQ(m_manager.ShowPopupMenu(m_hPopup, 100, 100, &dialog, FALSE), nullptr);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
}

TEST_F(ContextMenus, ShowingAMenuClosesTheOneOpenUnlessAskedToKeepIt)
{
    CZUVIPopupMenu* pFirst = m_manager.ShowPopupMenu(m_hPopup, 100, 100, &m_frame);
    ASSERT_NE(pFirst, nullptr);
    const HWND hFirst = pFirst->GetSafeHwnd();
    // The option is read when a menu is shown, so it is on for the second menu and off for the
    // third. Showing the second leaves the first open, and showing the third closes the second.
    m_manager.SetKeepOpenMenus(TRUE);
    CZUVIPopupMenu* pSecond = m_manager.ShowPopupMenu(m_hPopup, 300, 100, &m_frame);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(::IsWindow(hFirst));
    m_manager.SetKeepOpenMenus(FALSE);
    const HWND hSecond = pSecond->GetSafeHwnd();
    ASSERT_NE(m_manager.ShowPopupMenu(m_hPopup, 300, 200, &m_frame), nullptr);
    EXPECT_FALSE(::IsWindow(hSecond));
    ::DestroyWindow(hFirst);
}

// What a hand does while the menu is tracked; it runs from a timer inside the tracking loop, and
// only queues real input, which the loop then takes.
std::function<void()> g_handAction;
// The timer is stopped before the action runs, which makes it fire once. Otherwise it would come
// round again while the menu is still tracked. The timers belong to no window, so the id passed in
// is what identifies them.
void CALLBACK RunHandAction(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    if (g_handAction)
        g_handAction();
}

// Makes sure no test waits forever on a menu nobody closes.
void CALLBACK CancelStuckTracking(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    // The timer may go off when there is no manager any more, hence the check.
    if (g_pContextMenuManager != nullptr)
        g_pContextMenuManager->CancelTracking();
}

// One way of ending the tracking. The hand gets the open menu and its owner and runs inside the
// tracking loop; expected is the command returned, or 0 if the menu was dismissed.
struct TrackCase
{
    const char* name;
    std::function<void(CZUVIPopupMenu& menu, CWnd& frame)> hand;
    UINT expected;
};

// The first move goes one pixel past the target, so the second is a real movement even if the
// cursor already stood there. The input is queued and not waited for, since the tracking loop that
// has to take it cannot go on until the timer callback returns.
void QueueClick(CPoint ptScreen)
{
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptScreen + CSize(1, 1));
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptScreen);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
}

TEST_F(ContextMenus, TrackingReturnsTheChosenCommandAndZeroWhenDismissed)
{
    const std::vector<TrackCase> cases = {
        {"click on an item", [](CZUVIPopupMenu& menu, CWnd&) { QueueClick(ItemPoint(menu, 0)); },
         ID_BARS_TEST_CONTEXT_FIRST},
        {"keys",
         [](CZUVIPopupMenu&, CWnd&) {
             // No item is selected when the menu opens, so one Down lands on the first item, and
             // Return chooses it.
             QueueKeys({VK_DOWN, VK_RETURN});
         },
         ID_BARS_TEST_CONTEXT_FIRST},
        {"escape", [](CZUVIPopupMenu&, CWnd&) { QueueKeys({VK_ESCAPE}); }, 0},
        {"click outside",
         [](CZUVIPopupMenu&, CWnd& frame)
         {
             // A point 20 pixels inside the lower right corner of the owner's client area. The
             // menu opens at 120, 120, far from there, so the click falls on the application's own
             // window but outside the menu.
             CRect rect;
             frame.GetClientRect(rect);
             frame.ClientToScreen(rect);
             QueueClick(CPoint(rect.right - 20, rect.bottom - 20));
         },
         0},
        {"press on the owner's caption",
         [](CZUVIPopupMenu&, CWnd& frame)
         {
             // The middle of the caption, about half its height below the top of the frame. The
             // frame starts at y = 60 and the menu at 120, so the press hits the caption and not
             // the menu. It reaches the window as a non-client message, unlike the click before.
             CRect rect;
             frame.GetWindowRect(rect);
             QueueClick(CPoint(rect.CenterPoint().x, rect.top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + 2));
         },
         0},
        {"right press inside, closing option on",
         [](CZUVIPopupMenu& menu, CWnd&)
         {
             // The option is switched on once the menu is already open and has to take effect at
             // once. The press is on the first item, so a result of 0 also shows that closing does
             // not choose it. The loop below switches the option off again.
             g_pContextMenuManager->SetRightClickCloses(TRUE);
             editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ItemPoint(menu, 0));
             editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
             editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
         },
         0},
        {"cancelled", [](CZUVIPopupMenu&, CWnd&) { g_pContextMenuManager->CancelTracking(); }, 0},
    };
    for (const TrackCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Real input goes to the foreground window and the focus, so both are set again for each
        // case; a click in the case before may have changed them.
        BringToFront(m_frame.GetSafeHwnd());
        m_frame.SetFocus();
        HWND hMenuWnd = nullptr;
        // The locals are captured by reference. That holds because TrackPopupMenu does not return
        // before the tracking is over, and the action is cleared before they go out of scope.
        g_handAction = [&]
        {
            // TrackPopupMenu creates the menu and blocks, so this callback is the one chance to
            // examine it while open. A failing ASSERT here leaves just the lambda; the guard timer
            // then ends the tracking.
            CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
            ASSERT_NE(pMenu, nullptr);
            EXPECT_TRUE(pMenu->IsTrackMode());
            hMenuWnd = pMenu->GetSafeHwnd();
            test.hand(*pMenu, m_frame);
        };
        ::SetTimer(nullptr, 0, 200, RunHandAction);
        // Both timers have to be started before the call that blocks. The hand acts after 200 ms
        // and the guard after 5000, so a run that took less than 4000 ended without the guard.
        const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
        const DWORD dwStart = ::GetTickCount();
        const UINT uiChosen = m_manager.TrackPopupMenu(m_hPopup, 120, 120, &m_frame);
        ::KillTimer(nullptr, guard);
        g_handAction = nullptr;

        EXPECT_LT(::GetTickCount() - dwStart, 4000u);  // ended by the hand, not by the guard
        EXPECT_EQ(uiChosen, test.expected);
        // A null handle would mean that the hand did not get as far as the menu. The next check
        // would pass in that case too, so this one has to be made as well.
        EXPECT_NE(hMenuWnd, nullptr);
        EXPECT_FALSE(::IsWindow(hMenuWnd));
        EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
        // Gives a command sent by mistake the time to arrive; checked at once, the list could be
        // empty merely because the message was still queued.
        editstest::PumpFor(150);
        EXPECT_TRUE(m_frame.commands.empty());  // a tracked choice is returned, never sent
        // Undoes the right-click case, so that the option does not reach the cases after it.
        m_manager.SetRightClickCloses(FALSE);
    }
}

TEST_F(ContextMenus, PressingATrackedMenusGripperResizesItInsteadOfClosingIt)
{
    BringToFront(m_frame.GetSafeHwnd());
    m_frame.SetFocus();
    CSize sizeBefore;
    BOOL bResizedAndOpen = FALSE;
    g_handAction = [&]
    {
        CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
        ASSERT_NE(pMenu, nullptr);
        // The menu becomes resizable only by this call, and the gripper has no rectangle until the
        // layout has been computed again. The size is read after that, so the change of layout is
        // not taken for the effect of the drag.
        pMenu->AllowHeightResize(40);
        pMenu->RecalcLayout();
        sizeBefore = pMenu->GetFinalSize();
        CRect rectGripper = pMenu->GetGripperRect();
        ASSERT_FALSE(rectGripper.IsRectEmpty());
        pMenu->ClientToScreen(rectGripper);
        const CPoint from = rectGripper.CenterPoint();
        // A drag of 40 pixels down in two steps: press, move by 20, move to 40, release. It is
        // only queued here and takes place after this callback returns, so the new size has to be
        // looked at later.
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, from);
        editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, from + CSize(0, 20));
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, from + CSize(0, 40));
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        // Looked at once the resizing is over, then dismissed.
        g_handAction = [&]
        {
            CZUVIPopupMenu* pOpen = CZUVIPopupMenu::GetCurrentMenu();
            // A press that dismissed the menu would leave no current menu, and one that was
            // ignored would leave the height as it was. Both give FALSE.
            bResizedAndOpen = pOpen != nullptr && pOpen->GetFinalSize().cy > sizeBefore.cy;
            QueueKeys({VK_ESCAPE});
        };
        ::SetTimer(nullptr, 0, 600, RunHandAction);
    };
    ::SetTimer(nullptr, 0, 200, RunHandAction);
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
    // The result is 0 because Escape ends the tracking in the end; the drag itself chooses
    // nothing.
    EXPECT_EQ(m_manager.TrackPopupMenu(m_hPopup, 120, 120, &m_frame), 0u);
    ::KillTimer(nullptr, guard);
    g_handAction = nullptr;
    EXPECT_TRUE(bResizedAndOpen);
}

TEST_F(ContextMenus, AQuitWhileTrackingEndsTheLoopAndStillReachesTheApplication)
{
    // The quit is posted from inside the tracking loop, so it is this loop, not the application's,
    // that meets WM_QUIT first.
    g_handAction = [] { ::PostQuitMessage(7); };
    ::SetTimer(nullptr, 0, 100, RunHandAction);
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
    EXPECT_EQ(m_manager.TrackPopupMenu(m_hPopup, 120, 120, &m_frame), 0u);
    ::KillTimer(nullptr, guard);
    g_handAction = nullptr;
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    MSG msg;
    // The loop has to post the quit again with its exit code, or the application would go on
    // running. Removing it here also keeps it from ending a message loop of a later test.
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(ContextMenus, TrackingWatchesItsOwnerWhenAsked)
{
    // The owner is on the heap because it is destroyed and deleted while TrackPopupMenu is still
    // running with it. After that call the pointer must not be used.
    auto* pOwner = new CBarsTestFrame;
    ASSERT_TRUE(pOwner->CreateFrame(CRect(100, 100, 300, 300)));
    // With the option on, the tracking has to notice by itself that its owner's window has gone;
    // no input arrives that could end it.
    m_manager.SetWatchOwner(TRUE);
    g_handAction = [pOwner]
    {
        pOwner->DestroyWindow();
        delete pOwner;
    };
    ::SetTimer(nullptr, 0, 100, RunHandAction);
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
    const DWORD dwStart = ::GetTickCount();
    EXPECT_EQ(m_manager.TrackPopupMenu(m_hPopup, 120, 120, pOwner), 0u);
    ::KillTimer(nullptr, guard);
    g_handAction = nullptr;
    EXPECT_LT(::GetTickCount() - dwStart, 4000u);  // ended by the owner, not by the guard
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
}

// The application takes the menu over: it chooses the first item itself.
class CInterceptingWorkspace : public CZUVIWorkspace
{
public:
    // SendMessage returns when the key has been handled, so the first item has been chosen by the
    // time TRUE reports the menu as dealt with. The pointers are kept to be counted, not to be
    // used, as the menu is closed by then.
    BOOL InterceptPopupMenu(CZUVIPopupMenu* pMenu) override
    {
        menus.push_back(pMenu);
        pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
        pMenu->SendMessage(WM_KEYDOWN, VK_RETURN);
        return TRUE;
    }
    std::vector<CZUVIPopupMenu*> menus;
};

TEST_F(ContextMenus, AnInterceptingWorkspaceHandlesTheTrackedMenu)
{
    // Constructing the workspace is enough to make it the one that is asked; it is not passed to
    // the manager. No timers are needed, since the override supplies the keys itself.
    CInterceptingWorkspace workspace;
    EXPECT_EQ(m_manager.TrackPopupMenu(m_hPopup, 120, 120, &m_frame), UINT(ID_BARS_TEST_CONTEXT_FIRST));
    EXPECT_EQ(workspace.menus.size(), 1u);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    editstest::PumpFor(100);
    EXPECT_TRUE(m_frame.commands.empty());
}

// --- saved state ---

// The commands of the menu as the application shows it: its customized buttons when the menu hash
// holds them, else the resource's items.
std::vector<UINT> ShownCommands(HMENU hPopup, CWnd& parent)
{
    // A hidden bar stands in for the menu, so that its contents can be read without showing
    // anything. LoadButtons fails if the hash holds nothing for the handle, and then the items
    // come from the menu itself.
    CZUVIPopupMenuBar bar;
    EXPECT_TRUE(bar.Create(&parent, CZUVIToolBar::DefaultBarStyle & ~WS_VISIBLE));
    if (!g_menuHash.LoadButtons(hPopup, &bar))
        bar.LoadItemsFromMenu(hPopup, TRUE);
    std::vector<UINT> commands;
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        commands.push_back(bar.GetButtonCommand(i));
    bar.DestroyWindow();
    return commands;
}

// The user removed the first item of the menu.
void CustomizeByRemovingFirstItem(HMENU hPopup, CWnd& parent)
{
    // Does what customizing amounts to: the bar is filled from the menu, loses a button, and is
    // saved in the hash under the menu's handle. From then on the hash's version takes precedence
    // over the resource.
    CZUVIPopupMenuBar bar;
    ASSERT_TRUE(bar.Create(&parent, CZUVIToolBar::DefaultBarStyle & ~WS_VISIBLE));
    ASSERT_TRUE(bar.LoadItemsFromMenu(hPopup, TRUE));
    ASSERT_TRUE(bar.RemoveButton(0));
    ASSERT_TRUE(g_menuHash.SaveButtons(hPopup, &bar));
    bar.DestroyWindow();
}

class ContextMenuState : public barmanagerstest::BarManagersTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the registry side and so comes first here and last in TearDown.
        // The built-in commands are recorded before a test customizes the menu, as the measure for
        // resets and refused loads.
        BarManagersTest::SetUp();
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 440, 300)));
        ASSERT_TRUE(m_manager.AddMenu(L"My menu", IDR_BARS_TEST_CONTEXT_MENU));
        m_hPopup = ::GetSubMenu(m_manager.GetMenuByName(L"My menu"), 0);
        m_builtIn = ShownCommands(m_hPopup, m_frame);
        ASSERT_EQ(m_builtIn.size(), 2u);
    }
    void TearDown() override
    {
        // The hash is global and goes by menu handle. An entry left behind could be found by a
        // later test whose menu happens to get the same handle value.
        g_menuHash.RemoveButtons(m_hPopup);
        m_frame.DestroyWindow();
        BarManagersTest::TearDown();
    }

    // The registry key under which SaveState puts the buttons of this menu.
    static constexpr wchar_t kMenuKey[] = L"RUZToolBar-3201";
    CBarsTestFrame m_frame;
    CZUVIContextMenuManager m_manager;
    HMENU m_hPopup = nullptr;
    std::vector<UINT> m_builtIn;
};

TEST_F(ContextMenuState, ACustomizedMenuRoundTripsThroughTheRegistry)
{
    // The number of toolbars is taken before any saving or loading, as these work through
    // temporary bars that must not stay in the list.
    const size_t nBars = CZUVIToolBar::GetToolbarList().size();
    EXPECT_TRUE(m_manager.SaveState(barmanagerstest::kProfile));
    EXPECT_FALSE(barmanagerstest::KeyExists(kMenuKey));  // nothing customized, nothing written

    CustomizeByRemovingFirstItem(m_hPopup, m_frame);
    const std::vector<UINT> customized = ShownCommands(m_hPopup, m_frame);
    // Makes sure the customized menu really differs from the built-in one; otherwise the
    // comparisons below would prove nothing.
    ASSERT_EQ(customized, std::vector<UINT>(m_builtIn.begin() + 1, m_builtIn.end()));
    EXPECT_TRUE(m_manager.SaveState(barmanagerstest::kProfile));
    EXPECT_FALSE(barmanagerstest::ReadValue(kMenuKey, L"Buttons").empty());

    // The reset clears the contents in memory. What was saved stays in the registry, so loading
    // brings the customized menu back.
    EXPECT_TRUE(m_manager.ResetState());
    EXPECT_EQ(ShownCommands(m_hPopup, m_frame), m_builtIn);
    EXPECT_TRUE(m_manager.LoadState(barmanagerstest::kProfile));
    EXPECT_EQ(ShownCommands(m_hPopup, m_frame), customized);
    EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nBars);  // the carrying bars are gone

    // A reset that is saved stays a reset at the next start.
    EXPECT_TRUE(m_manager.ResetState());
    // Saving after a reset has to do away with the earlier value. If it merely wrote nothing, as
    // for a menu that was never customized, the load would bring the old buttons back.
    EXPECT_TRUE(m_manager.SaveState(barmanagerstest::kProfile));
    EXPECT_TRUE(m_manager.LoadState(barmanagerstest::kProfile));
    EXPECT_EQ(ShownCommands(m_hPopup, m_frame), m_builtIn);
}

// Archived buttons with something that is no button in their midst.
std::vector<BYTE> ListHoldingAStringList()
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // A CObList holds pointers and does not delete the objects, so these may live on the
        // stack. A valid button comes first, to show that it is not kept when the second object
        // turns out to be no button.
        CObList list;
        CContextTestButton button;
        CStringList strings;
        list.AddTail(&button);
        list.AddTail(&strings);
        list.Serialize(ar);
        // Closing the archive flushes its buffer into the file; until then the length could be too
        // small.
        ar.Close();
    }
    // The length has to be read before Detach, which takes the buffer away from the file. The
    // buffer then belongs to the caller, and free matches the way CMemFile allocates it.
    const UINT nBytes = UINT(file.GetLength());
    BYTE* pBytes = file.Detach();
    std::vector<BYTE> bytes(pBytes, pBytes + nBytes);
    free(pBytes);
    return bytes;
}

TEST_F(ContextMenuState, ADamagedSavedMenuIsRefusedWholeAndTheBuiltInMenuStays)
{
    CustomizeByRemovingFirstItem(m_hPopup, m_frame);
    ASSERT_TRUE(m_manager.SaveState(barmanagerstest::kProfile));
    const std::vector<BYTE> saved = barmanagerstest::ReadValue(kMenuKey, L"Buttons");
    // The first kind of damage cuts six bytes off the end, so the value has to be longer than
    // that.
    ASSERT_GT(saved.size(), 8u);

    struct Damage
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    const std::vector<Damage> damages = {
        {"cut short", std::vector<BYTE>(saved.begin(), saved.end() - 6)},
        {"noise", std::vector<BYTE>(64, 0xA7)},
        {"not a button", ListHoldingAStringList()},
    };
    // The three kinds fail at different points: the data ends too early, it cannot be read as
    // objects at all, or it reads well but holds an object of the wrong class.
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.name);
        barmanagerstest::WriteValue(kMenuKey, L"Buttons", damage.bytes);
        // The reset drops the customized buttons from memory, so anything other than the built-in
        // menu afterwards would have come from the damaged value.
        m_manager.ResetState();
        // One damaged menu does not make the load as a whole fail. It returns TRUE, and the menu
        // shows its built-in items.
        EXPECT_TRUE(m_manager.LoadState(barmanagerstest::kProfile));
        EXPECT_EQ(ShownCommands(m_hPopup, m_frame), m_builtIn);
    }
}

TEST(ContextMenuManager, DefaultButtonsAreKeptAsCopiesOfTheirOwnClass)
{
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
    CZUVIContextMenuManager manager;
    CZUVIPopupMenuBar from;
    CZUVIPopupMenuBar to;
    ASSERT_TRUE(from.Create(&frame, CZUVIToolBar::DefaultBarStyle & ~WS_VISIBLE));
    ASSERT_TRUE(to.Create(&frame, CZUVIToolBar::DefaultBarStyle & ~WS_VISIBLE));
    CObList defaults;
    // A class of the test's own, so that a copy made as a plain CZUVIToolbarButton would be
    // noticed.
    auto* pDefault = new CContextTestButton;
    pDefault->m_nID = 40777;
    defaults.AddTail(pDefault);
    from.SetOriginalButtons(defaults);

    // The manager keeps the defaults under the menu's resource id, so that they pass from one bar
    // to another that shows the same menu.
    manager.CopyDefaultButtonsFrom(IDR_BARS_TEST_CONTEXT_MENU, from);
    manager.CopyDefaultButtonsTo(IDR_BARS_TEST_CONTEXT_MENU, to);
    ASSERT_EQ(to.GetOrigButtons().GetCount(), 1);
    const CObject* pCopy = to.GetOrigButtons().GetHead();
    // A different object of the same class with the same command: the bar that receives the
    // defaults does not share buttons with the one they came from.
    EXPECT_NE(pCopy, pDefault);
    EXPECT_TRUE(pCopy->IsKindOf(RUNTIME_CLASS(CContextTestButton)));
    EXPECT_EQ(static_cast<const CZUVIToolbarButton*>(pCopy)->m_nID, 40777u);

    // A bar without defaults drops the menu's list: the next bar keeps what it has.
    from.SetOriginalButtons(CObList());
    manager.CopyDefaultButtonsFrom(IDR_BARS_TEST_CONTEXT_MENU, from);
    CObList other;
    other.AddTail(new CContextTestButton);
    to.SetOriginalButtons(other);
    manager.CopyDefaultButtonsTo(IDR_BARS_TEST_CONTEXT_MENU, to);
    // The pointers are compared, not the contents: the bar still holds the very button it was
    // given, so the second copy left it untouched.
    EXPECT_EQ(to.GetOrigButtons().GetHead(), other.GetHead());
    from.DestroyWindow();
    to.DestroyWindow();
    frame.DestroyWindow();
}
}  // namespace context_menu_manager_test
