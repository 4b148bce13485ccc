// The ribbon acting for the frame's system: its caption buttons under real clicks, the system
// buttons of a maximized MDI child on the tab row, and the frame's system menu.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "tests/uilib/frames/MDIClientAreaTestSupport.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"

namespace system_buttons_test
{
using ribbontest::RibbonFrameTest;

// Clicks the middle of nothing else than the given rectangle, which is in the bar's own
// coordinates, then pumps messages for 150 ms so that work the click leaves in the queue can run
// before the caller checks anything.
void ClickBarRect(CZUVIRibbonBar& bar, const CRect& rect)
{
    ribbontest::ClickElement(bar, rect);
    PumpFor(150);
}

// The commands of the system buttons at the end of the tab row, with 0 for a disabled one.
std::vector<UINT> TabRowSystemButtons(CZUVIRibbonBar& bar)
{
    // The list keeps the order of the row, so callers can compare both which buttons are there and
    // how they are placed. A button that is absent adds nothing, while a disabled one adds 0: a
    // row with Close disabled gives {SC_MINIMIZE, SC_RESTORE, 0}.
    std::vector<UINT> commands;
    for (CZUVIBaseRibbonElement* pElement : bar.GetTabRowElements().GetButtons())
        if (pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonCaptionButton)))
            commands.push_back(pElement->IsDisabled() ? 0 : pElement->GetID());
    return commands;
}

// Finds the first caption button on the tab row with this command, or null when there is none.
// Other kinds of element are passed over, even if their ID is the same. Unlike the list above, it
// also finds a disabled button by its real ID.
CZUVIRibbonCaptionButton* TabRowButton(CZUVIRibbonBar& bar, UINT nCommand)
{
    for (CZUVIBaseRibbonElement* pElement : bar.GetTabRowElements().GetButtons())
        if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonCaptionButton, pElement);
            pButton && pButton->GetID() == nCommand)
            return pButton;
    return nullptr;
}

// A timer callback that closes the menu now open on this thread. Tracking a plain menu blocks the
// caller, but its modal loop still dispatches timer messages, so this is how a test gets control
// back without choosing an item.
void CALLBACK EndTrackedMenu(HWND, UINT, UINT_PTR, DWORD)
{
    ::EndMenu();
}

// Without desktop composition the ribbon draws the frame's caption buttons itself.
class UncomposedTheme : public CZUVIVisualManager
{
    // The theme is handed over as a runtime class, not as an object, so it needs dynamic creation.
    DECLARE_DYNCREATE(UncomposedTheme)
public:
    BOOL IsDwmCompositionUsed() override { return FALSE; }
};
IMPLEMENT_DYNCREATE(UncomposedTheme, CZUVIVisualManager)

class RibbonCaptionButtons : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        // The theme is set before the base fixture starts, so that everything the base builds
        // already finds composition turned off.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(UncomposedTheme));
        RibbonFrameTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the base fixture is taken down while its theme is still in
        // place, and only then is the default theme put back for later tests.
        RibbonFrameTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
        PumpFor(20);
    }
};

// The state flags of a menu item, or UINT(-1) when the menu has no such item. All bits are set in
// that value, so a masked MF_GRAYED of 0 proves the item both present and enabled, while presence
// alone has to be tested against UINT(-1).
UINT MenuItemState(HMENU hMenu, UINT nCommand)
{
    return ::GetMenuState(hMenu, nCommand, MF_BYCOMMAND);
}

// A library MDI frame with a ribbon and document children.
class SystemButtonsMDI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes the framework skip the test body, but TearDown still runs.
        ASSERT_TRUE(frame.CreateFrame(CRect(20, 20, 820, 620)));
        ASSERT_TRUE(bar.Create(&frame));
        bar.AddCategory(L"&Home", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        frame.RecalcLayout();
        framestest::Settle(frame, 100);
    }
    // The windows go while the frame and bar objects are both still alive, since the members are
    // destroyed only after TearDown.
    void TearDown() override { frame.DestroyWindow(); }

    // A maximized document child with the given style changes.
    CWnd* MaximizedChild(LPCTSTR lpszName, DWORD dwRemove = 0)
    {
        CWnd* pChild = frame.OpenDocumentChild(lpszName);
        // The style is changed before the child is maximized, so the buttons made for the
        // maximized child can already reflect it.
        if (dwRemove != 0)
            pChild->ModifyStyle(dwRemove, 0, SWP_FRAMECHANGED);
        frame.Client().SendMessage(WM_MDIMAXIMIZE, WPARAM(pChild->GetSafeHwnd()));
        PumpFor(50);
        return pChild;
    }

    mdiclienttest::CClientAreaTestFrame frame;
    CZUVIRibbonBar bar;
};
}  // namespace system_buttons_test

using namespace system_buttons_test;

TEST_F(RibbonCaptionButtons, RealClicksOnTheCaptionButtonsMaximizeRestoreAndMinimizeTheFrame)
{
    // The button must have been laid out, as an empty rectangle gives no place to click. Index 1
    // is the button that switches between maximize and restore, and index 0 is minimize.
    ASSERT_FALSE(Bar().GetCaptionButton(1).GetRect().IsRectEmpty());
    EXPECT_EQ(UINT(SC_MAXIMIZE), Bar().GetCaptionButton(1).GetID());
    ClickBarRect(Bar(), Bar().GetCaptionButton(1).GetRect());
    ASSERT_TRUE(PumpUntil([&] { return frame.IsZoomed() != FALSE; }));
    framestest::Settle(frame, 100);
    EXPECT_EQ(UINT(SC_RESTORE), Bar().GetCaptionButton(1).GetID()) << "the middle button restores a maximized frame";

    // The test display finds no window under a maximized frame's top edge: the press and release
    // go to the bar directly.
    const CPoint ptRestore = Bar().GetCaptionButton(1).GetRect().CenterPoint();
    // Mouse messages carry client coordinates, so the centre of the button's rectangle is used
    // without conversion.
    Bar().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptRestore.x, ptRestore.y));
    Bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptRestore.x, ptRestore.y));
    Bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptRestore.x, ptRestore.y));
    ASSERT_TRUE(PumpUntil([&] { return !frame.IsZoomed(); }));
    framestest::Settle(frame, 100);

    ClickBarRect(Bar(), Bar().GetCaptionButton(0).GetRect());
    EXPECT_TRUE(PumpUntil([&] { return frame.IsIconic() != FALSE; }));
    // One command for each of the three clicks, in click order. The ShowWindow call below comes
    // after this check and only brings the frame back from its minimized state.
    EXPECT_EQ((std::vector<UINT>{SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE}), frame.sysCommands);
    frame.ShowWindow(SW_RESTORE);
}

TEST_F(SystemButtonsMDI, AMaximizedChildShowsItsSystemButtonsOnTheTabRowAndTheyActForIt)
{
    CWnd* pFirst = MaximizedChild(L"first.csv");
    bar.UpdateSystemButtons(TRUE, pFirst);
    EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}), TabRowSystemButtons(bar));
    // Asked again with the same state, nothing changes.
    CZUVIRibbonCaptionButton* pRestore = TabRowButton(bar, SC_RESTORE);
    bar.UpdateSystemButtons(TRUE, pFirst);
    // The same address shows that the button was kept, not removed and made again.
    EXPECT_EQ(pRestore, TabRowButton(bar, SC_RESTORE));
    ASSERT_FALSE(pRestore->GetRect().IsRectEmpty());
    EXPECT_EQ(pFirst->GetSafeHwnd(), pRestore->GetOwnerWnd());

    ClickBarRect(bar, pRestore->GetRect());
    EXPECT_TRUE(PumpUntil([&] { return !pFirst->IsZoomed(); })) << "the restore button restores the child";
    EXPECT_TRUE(::IsWindow(pFirst->GetSafeHwnd()));
    bar.UpdateSystemButtons(FALSE, nullptr);
    EXPECT_TRUE(TabRowSystemButtons(bar).empty());

    CWnd* pSecond = MaximizedChild(L"second.csv");
    bar.UpdateSystemButtons(TRUE, pSecond);
    // The handle is saved before the click, because the child's object may not outlive its window.
    const HWND hSecond = pSecond->GetSafeHwnd();
    ASSERT_NE(nullptr, TabRowButton(bar, SC_CLOSE));
    ClickBarRect(bar, TabRowButton(bar, SC_CLOSE)->GetRect());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hSecond); })) << "the close button closes the child";
    // The first child is still open, so the close command reached only the child that the buttons
    // were given.
    EXPECT_TRUE(::IsWindow(pFirst->GetSafeHwnd()));
}

TEST_F(SystemButtonsMDI, TheChildsStyleAndMenuDecideWhichButtonsShow)
{
    struct Case
    {
        const wchar_t* pszName;
        DWORD dwRemove;
        // Grays Close in the child's own system menu, leaving the window style alone.
        BOOL bGrayClose;
        std::vector<UINT> expected;
    };
    // A missing style takes buttons off the row, and without WS_SYSMENU none are left. A grayed
    // Close keeps its place but is disabled, hence the 0 in the third list.
    const Case cases[] = {
        {L"no minimize box", WS_MINIMIZEBOX, FALSE, {SC_RESTORE, SC_CLOSE}},
        {L"no maximize box", WS_MAXIMIZEBOX, FALSE, {SC_MINIMIZE, SC_CLOSE}},
        {L"close grayed", 0, TRUE, {SC_MINIMIZE, SC_RESTORE, 0}},
        {L"no system menu", WS_SYSMENU, FALSE, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CStringA(c.pszName).GetString());
        CWnd* pChild = MaximizedChild(c.pszName, c.dwRemove);
        if (c.bGrayClose)
            ::EnableMenuItem(::GetSystemMenu(pChild->GetSafeHwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        // The frame may already have shown the buttons as the child maximized; they are made again
        // from the child's present style and menu.
        bar.UpdateSystemButtons(FALSE, nullptr);
        bar.UpdateSystemButtons(TRUE, pChild);
        EXPECT_EQ(c.expected, TabRowSystemButtons(bar));
        bar.UpdateSystemButtons(FALSE, nullptr);
        EXPECT_TRUE(TabRowSystemButtons(bar).empty());
        // Each case ends with its child destroyed, so the next one does not start beside a
        // maximized sibling.
        pChild->DestroyWindow();
        PumpFor(20);
    }
}

TEST_F(SystemButtonsMDI, TheFrameShowsAMaximizedChildsButtonsAndTakesThemAwayOnRestore)
{
    CWnd* pChild = MaximizedChild(L"frame.csv");
    // Here the test never calls UpdateSystemButtons itself, so the buttons can come only from the
    // frame's reaction to the child. The result of the wait is not checked because the comparison
    // below fails with the actual list if the second runs out.
    PumpUntil([&] { return !TabRowSystemButtons(bar).empty(); }, 1000);
    EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}), TabRowSystemButtons(bar));
    frame.Client().SendMessage(WM_MDIRESTORE, WPARAM(pChild->GetSafeHwnd()));
    PumpUntil([&] { return TabRowSystemButtons(bar).empty(); }, 1000);
    EXPECT_TRUE(TabRowSystemButtons(bar).empty());
}

TEST_F(SystemButtonsMDI, TabRowButtonsFollowTheChildTheyAreGiven)
{
    CWnd* pFirst = MaximizedChild(L"first.csv");
    bar.UpdateSystemButtons(TRUE, pFirst);
    // The buttons are made for the first child and then pointed at the second, so the owner window
    // read below must have changed.
    CWnd* pSecond = frame.OpenDocumentChild(L"second.csv");
    bar.SetMDIChildForTabRowButtons(pSecond);
    for (UINT nCommand : {UINT(SC_MINIMIZE), UINT(SC_RESTORE), UINT(SC_CLOSE)})
        EXPECT_EQ(pSecond->GetSafeHwnd(), TabRowButton(bar, nCommand)->GetOwnerWnd()) << nCommand;
}

TEST_F(RibbonFrameTest, TheSystemMenuMatchesTheFrameStateAndStyle)
{
    Bar().SetUseSystemMenu(TRUE);
    const HMENU hMenu = ::GetSystemMenu(frame.GetSafeHwnd(), FALSE);
    ASSERT_NE(nullptr, hMenu);
    // The plain menu is tracked: end it without a choice.
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 200, EndTrackedMenu);
    CPoint point(100, 100);
    frame.ClientToScreen(&point);
    // This call returns only once the timer has ended the menu, and a plain menu gives 0. The
    // timer would repeat every 200 ms, so it is killed straight after.
    EXPECT_EQ(0, Bar().ShowSysMenu(point));
    ::KillTimer(nullptr, nTimer);
    EXPECT_TRUE(frame.sysCommands.empty());
    // FALSE asks for the default item by command ID, not by position.
    EXPECT_EQ(UINT(SC_CLOSE), ::GetMenuDefaultItem(hMenu, FALSE, 0));
    EXPECT_NE(0u, MenuItemState(hMenu, SC_RESTORE) & MF_GRAYED);
    EXPECT_EQ(0u, MenuItemState(hMenu, SC_MAXIMIZE) & MF_GRAYED);
    EXPECT_EQ(0u, MenuItemState(hMenu, SC_MOVE) & MF_GRAYED);

    // Without a maximize box or a thick frame the menu follows the style read now.
    frame.ModifyStyle(WS_MAXIMIZEBOX | WS_THICKFRAME, 0);
    const UINT_PTR nTimer2 = ::SetTimer(nullptr, 0, 200, EndTrackedMenu);
    Bar().ShowSysMenu(point);
    ::KillTimer(nullptr, nTimer2);
    // UINT(-1) means the item is gone from the menu, not just grayed. Size stays in the menu but
    // grayed, and Minimize is untouched because its style was not removed.
    EXPECT_EQ(UINT(-1), MenuItemState(hMenu, SC_MAXIMIZE));
    EXPECT_EQ(UINT(-1), MenuItemState(hMenu, SC_RESTORE));
    EXPECT_NE(0u, MenuItemState(hMenu, SC_SIZE) & MF_GRAYED);
    EXPECT_NE(UINT(-1), MenuItemState(hMenu, SC_MINIMIZE));
}

TEST_F(RibbonFrameTest, TheSystemMenuOpensAsALibraryMenuAndSendsTheChosenCommand)
{
    // Nothing below uses the manager by name, but it has to live through the test: with it
    // ShowSysMenu returns a library popup at once, where the test above gets 0 after a blocking
    // plain menu.
    CZUVIContextMenuManager manager;
    CPoint point(100, 100);
    frame.ClientToScreen(&point);
    auto* pPopup = reinterpret_cast<CZUVIPopupMenu*>(Bar().ShowSysMenu(point));
    ASSERT_NE(nullptr, pPopup);
    ASSERT_TRUE(PumpUntil([&] { return pPopup->IsWindowVisible() != FALSE; }));
    CZUVIPopupMenuBar* pMenuBar = pPopup->GetMenuBar();
    int nIndex = 0;
    // Looks for Minimize by command, so the test does not depend on its position. If it is not
    // found, the index ends equal to the count and the assertion below stops the test before the
    // index is used.
    while (nIndex < pMenuBar->GetButtonCount() && pMenuBar->GetButton(nIndex)->m_nID != UINT(SC_MINIMIZE))
        ++nIndex;
    ASSERT_LT(nIndex, pMenuBar->GetButtonCount());
    CRect rectItem;
    pMenuBar->GetButtonRect(nIndex, rectItem);
    // The item's rectangle is relative to the menu bar, while the click needs a point on the
    // screen.
    pMenuBar->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return frame.IsIconic() != FALSE; }));
    // Exactly one command must arrive, so a choice that is sent twice fails here.
    EXPECT_EQ(std::vector<UINT>{SC_MINIMIZE}, frame.sysCommands);
    EXPECT_TRUE(::IsMenu(::GetSystemMenu(frame.GetSafeHwnd(), FALSE))) << "the frame keeps its system menu";
    frame.ShowWindow(SW_RESTORE);
}
