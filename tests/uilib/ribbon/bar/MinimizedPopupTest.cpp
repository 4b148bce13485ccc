// The minimized ribbon: a double click on the active tab minimizes and restores it, and a click on a
// tab pops that category under the tab; its commands run at the frame and close the popup, and Esc,
// a click outside, the same tab or another tab end or switch it.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

namespace minimized_popup_test
{
using namespace ribbontest;

// Fixture that starts with the ribbon in full, because the double-click test has to minimize it by
// hand; the other tests call Minimize() first. The popup shows its own copy of a category, so
// tests look up commands and states in the popup's bar, while the dropped-down state is read from
// the tab of the frame's category.
class MinimizedPopupTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        frame.handled = {ribbontest::kCmdPaste, ribbontest::kCmdCut, ribbontest::kCmdZoom};
    }
    void TearDown() override
    {
        // A test may end, or fail an ASSERT, with its popup still open. The popup goes first, and
        // the pumping lets its remaining messages run while the frame still exists.
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        PumpFor(50);
        RibbonFrameTest::TearDown();
    }

    void Minimize()
    {
        // This is a toggle, so the ribbon must be in full when a test calls Minimize(); a second
        // call would restore it and fail the assertion below.
        Bar().ToggleMinimize();
        framestest::Settle(frame, 150);
        ASSERT_TRUE(Bar().IsMinimized());
    }

    // The popup that shows the category, or null.
    static CZUVIRibbonPanelMenu* PopupOf(CZUVIRibbonCategory* pCategory)
    {
        CZUVIPopupMenu* pPopup = pCategory->GetTab().GetPopupMenu();
        // The tab may still hold a menu whose window is gone, which counts as no popup. A menu of
        // another class also gives null, through the downcast.
        if (pPopup == nullptr || !::IsWindow(pPopup->GetSafeHwnd()))
            return nullptr;
        return DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pPopup);
    }

    // A real click on the tab; waits for the category's popup.
    CZUVIRibbonPanelMenu* PopTab(CZUVIRibbonCategory* pCategory)
    {
        // The category's popup must not be open already, since a click on the same tab closes it.
        // If none appears within the second, the result is null, which callers assert against
        // before using it.
        ClickElement(Bar(), pCategory->GetTabRect());
        PumpUntil([&] { return PopupOf(pCategory) != nullptr; }, 1000);
        PumpFor(100);
        return PopupOf(pCategory);
    }

    // The screen centre of the copy of a command shown in the popup.
    static CPoint CommandPoint(CZUVIRibbonPanelMenu* pMenu, UINT nID)
    {
        // The search runs in the popup's category, not the frame's. The point (-1, -1) stands for
        // a command that is absent or has an empty rectangle, so callers compare with it before
        // clicking.
        CZUVIRibbonPanelMenuBar& bar = pMenu->GetRibbonMenuBar();
        CZUVIBaseRibbonElement* pElement = bar.GetCategory()->FindByID(nID, TRUE, FALSE);
        if (pElement == nullptr || pElement->GetRect().IsRectEmpty())
            return CPoint(-1, -1);
        return ElementScreenPoint(bar, pElement->GetRect());
    }

    // Waits a little longer than a double click, so that the next click is a single one.
    static void BreakDoubleClick() { PumpFor(int(::GetDoubleClickTime()) + 100); }
};

TEST_F(MinimizedPopupTest, DoubleClickOnTheActiveTabMinimizesAndRestores)
{
    const int nFullHeight = framestest::WindowRectOf(Bar()).Height();
    BreakDoubleClick();
    BringToFront(frame.GetSafeHwnd());
    editstest::DoubleClickQueued(ElementScreenPoint(Bar(), frame.Home()->GetTabRect()));
    PumpUntil([&] { return Bar().IsMinimized(); }, 1000);
    ASSERT_TRUE(Bar().IsMinimized());
    // The height is measured only after the frame has settled, as IsMinimized() can turn true
    // before the new layout is in place.
    framestest::Settle(frame, 150);
    EXPECT_LT(framestest::WindowRectOf(Bar()).Height(), nFullHeight);
    EXPECT_EQ(nullptr, CZUVIPopupMenu::GetCurrentMenu()) << "the double click pops nothing";

    BreakDoubleClick();
    editstest::DoubleClickQueued(ElementScreenPoint(Bar(), frame.Home()->GetTabRect()));
    PumpUntil([&] { return !Bar().IsMinimized(); }, 1000);
    EXPECT_FALSE(Bar().IsMinimized());
    framestest::Settle(frame, 150);
    EXPECT_EQ(nFullHeight, framestest::WindowRectOf(Bar()).Height());
}

TEST_F(MinimizedPopupTest, AClickOnATabPopsTheCategoryBelowItWithItsPanels)
{
    Minimize();
    CZUVIRibbonPanelMenu* pMenu = PopTab(frame.View());
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(frame.View(), Bar().GetActiveCategory());

    // The tab and client rectangles are in the bar's client coordinates and the popup's is in
    // screen coordinates, so both are converted first. The popup hangs from the tab's bottom edge
    // but lines up with the bar's left edge, not the tab's.
    CRect rectTab = frame.View()->GetTabRect();
    Bar().ClientToScreen(rectTab);
    CRect rectBar;
    Bar().GetClientRect(rectBar);
    Bar().ClientToScreen(rectBar);
    const CRect rectPopup = framestest::WindowRectOf(*pMenu);
    EXPECT_EQ(rectTab.bottom, rectPopup.top);
    EXPECT_EQ(rectBar.left, rectPopup.left);
    CRect rectContent;
    pMenu->GetRibbonMenuBar().GetClientRect(rectContent);
    EXPECT_EQ(CSize(rectBar.Width(), Bar().GetCategoryHeight()), rectContent.Size());

    CZUVIRibbonCategory* pCopy = pMenu->GetRibbonMenuBar().GetCategory();
    ASSERT_NE(nullptr, pCopy);
    ASSERT_EQ(1, pCopy->GetPanelCount());
    EXPECT_FALSE(pCopy->GetPanel(0)->GetRect().IsRectEmpty());
    EXPECT_NE(CPoint(-1, -1), CommandPoint(pMenu, ribbontest::kCmdZoom)) << "the Zoom button is laid out in the popup";
    EXPECT_TRUE(frame.View()->GetTab().IsDroppedDown());
}

TEST_F(MinimizedPopupTest, AClickOnAPopupCommandRunsItAtTheFrameAndClosesThePopup)
{
    Minimize();
    CZUVIRibbonPanelMenu* pMenu = PopTab(frame.Home());
    ASSERT_NE(nullptr, pMenu);
    // The handle is kept because pMenu must not be used once the popup has closed, while IsWindow
    // can still be asked about the handle.
    const HWND hMenu = pMenu->GetSafeHwnd();
    const CPoint ptCut = CommandPoint(pMenu, ribbontest::kCmdCut);
    ASSERT_NE(CPoint(-1, -1), ptCut);

    BreakDoubleClick();
    editstest::Click(ptCut);
    PumpUntil([&] { return CountCommand(frame, ribbontest::kCmdCut) == 1; }, 1000);
    EXPECT_EQ(1, CountCommand(frame, ribbontest::kCmdCut));
    PumpUntil([&] { return !::IsWindow(hMenu); }, 1000);
    EXPECT_FALSE(::IsWindow(hMenu));
    EXPECT_FALSE(frame.Home()->GetTab().IsDroppedDown());
    EXPECT_TRUE(Bar().IsMinimized());
}

// Each way of leaving the popup without a command, and the popup that is left open after it.
TEST_F(MinimizedPopupTest, EscAClickOutsideOrOnTheSameTabCloseThePopupAndAnotherTabSwitchesIt)
{
    Minimize();
    struct Case
    {
        const char* name;
        std::function<void()> act;
        // Null means that no popup may be open after the action.
        CZUVIRibbonCategory* pOpenAfter;
    };
    // A 2 by 2 rectangle whose centre is (301, 301) in the frame's client area; it has to lie
    // clear of both the ribbon and the popup.
    const CPoint ptOutside = ElementScreenPoint(frame, CRect(300, 300, 302, 302));
    const std::vector<Case> cases = {
        {"Esc", [] { editstest::Key(VK_ESCAPE); }, nullptr},
        {"click outside", [&] { editstest::Click(ptOutside); }, nullptr},
        {"same tab", [&] { ClickElement(Bar(), frame.Home()->GetTabRect()); }, nullptr},
        {"other tab", [&] { ClickElement(Bar(), frame.View()->GetTabRect()); }, frame.View()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BreakDoubleClick();
        CZUVIRibbonPanelMenu* pMenu = PopTab(frame.Home());
        ASSERT_NE(nullptr, pMenu);
        const HWND hMenu = pMenu->GetSafeHwnd();
        // Without this wait the "same tab" click could pair with the one in PopTab into a double
        // click, which restores the ribbon instead of closing the popup.
        BreakDoubleClick();
        c.act();
        // The wait is for the first popup's window even in the "other tab" case, where a different
        // popup replaces it.
        PumpUntil([&] { return !::IsWindow(hMenu); }, 1000);
        PumpFor(150);
        EXPECT_FALSE(::IsWindow(hMenu));
        EXPECT_FALSE(frame.Home()->GetTab().IsDroppedDown());
        if (c.pOpenAfter != nullptr)
        {
            CZUVIRibbonPanelMenu* pOther = PopupOf(c.pOpenAfter);
            ASSERT_NE(nullptr, pOther);
            EXPECT_NE(CPoint(-1, -1), CommandPoint(pOther, ribbontest::kCmdZoom));
            // Closes the switched-to popup so that a case added after this one would also start
            // with none open.
            pOther->SendMessage(WM_CLOSE);
            PumpFor(100);
        }
        else
        {
            EXPECT_EQ(nullptr, CZUVIPopupMenu::GetCurrentMenu());
        }
        EXPECT_TRUE(Bar().IsMinimized());
        // The list is not cleared between cases, so a command run by an earlier case would show
        // here too.
        EXPECT_TRUE(frame.commands.empty());
    }
}
}  // namespace minimized_popup_test

namespace minimized_popup_test
{
TEST_F(MinimizedPopupTest, ThePopupShowsTheFramesCommandStates)
{
    // The first value enables the command and the second is its check state: {FALSE, 0} shows Cut
    // disabled, {TRUE, 1} shows Copy enabled and checked. They are set before the popup opens, and
    // no idle pass is run by hand here.
    frame.states[ribbontest::kCmdCut] = CommandState{FALSE, 0};
    frame.states[ribbontest::kCmdCopy] = CommandState{TRUE, 1};
    Minimize();
    CZUVIRibbonPanelMenu* pMenu = PopTab(frame.Home());
    ASSERT_NE(nullptr, pMenu);
    CZUVIRibbonCategory* pCopy = pMenu->GetRibbonMenuBar().GetCategory();
    ASSERT_NE(nullptr, pCopy);
    CZUVIBaseRibbonElement* pCut = pCopy->FindByID(ribbontest::kCmdCut, FALSE, FALSE);
    CZUVIBaseRibbonElement* pCopyButton = pCopy->FindByID(ribbontest::kCmdCopy, FALSE, FALSE);
    ASSERT_NE(nullptr, pCut);
    ASSERT_NE(nullptr, pCopyButton);
    EXPECT_TRUE(pCut->IsDisabled());
    EXPECT_TRUE(pCopyButton->IsChecked());
    EXPECT_FALSE(pCopyButton->IsDisabled());
}

TEST_F(MinimizedPopupTest, TheOpenPopupFollowsTheFramesAnswersOnIdle)
{
    // No message loop runs in this test, so the application object is there for its OnIdle to be
    // called directly.
    CWinApp app(L"RibbonPopupIdle");
    Minimize();
    CZUVIRibbonPanelMenu* pMenu = PopTab(frame.Home());
    ASSERT_NE(nullptr, pMenu);
    CZUVIBaseRibbonElement* pCut = pMenu->GetRibbonMenuBar().GetCategory()->FindByID(ribbontest::kCmdCut, FALSE, FALSE);
    ASSERT_NE(nullptr, pCut);
    // Cut has to start enabled, or the disabled state after the first idle pass would prove
    // nothing.
    ASSERT_FALSE(pCut->IsDisabled());

    // The thread's idle time, as its message loop runs it.
    frame.states[ribbontest::kCmdCut] = CommandState{FALSE, 0};
    // In MFC the idle pass with count 0 is the one that updates command states. The same pCut is
    // checked after both passes, so the open popup must update its elements in place rather than
    // rebuild them.
    app.OnIdle(0);
    EXPECT_TRUE(pCut->IsDisabled());
    frame.states[ribbontest::kCmdCut] = CommandState{TRUE, 0};
    app.OnIdle(0);
    EXPECT_FALSE(pCut->IsDisabled()) << "a command the frame handles stays enabled in the popup";
}
}  // namespace minimized_popup_test
