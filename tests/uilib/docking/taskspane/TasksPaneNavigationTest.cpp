// The tasks pane's pages: the back/forward history, the navigation toolbar driven by real clicks,
// the caption, and scrolling the rows of a long page.

#include "tests/uilib/docking/TasksPaneTestSupport.h"

#include <string>

namespace tasks_pane_navigation_test
{
using taskspanetest::TasksPaneFixture;

// Builds panes with several pages and moves between them through every route the pane offers:
// direct calls, toolbar clicks, tab clicks and history steps. After a move the checks compare the
// active page, the history list and the position in it, which have to agree. The history table
// runs on panes without a window, while the other tests use the fixture's frame and real mouse
// input, with pauses so that messages are handled. The later tests scroll a page of forty tasks by
// bar, wheel and hover button and check that the position stays within its limit.
constexpr UINT kFirstTask = 0x8200;

class TasksPaneNavigationTest : public TasksPaneFixture
{
protected:
    // The pane's own page 0 and further pages "P1".."Pn", each with one group of a few tasks.
    void CreatePages(int nPages, int nTasksPerPage = 3)
    {
        CreatePane();
        // Starts at 1 because CreatePane already made page 0: with nPages = 3 this adds "P1" and
        // "P2".
        for (int nPage = 1; nPage < nPages; ++nPage)
            pane.AddPage(L"P" + CString(std::to_wstring(nPage).c_str()));
        for (int nPage = 0; nPage < nPages; ++nPage)
        {
            const int nGroup = pane.AddGroup(nPage, L"Group");
            // The command ids start again at kFirstTask on each page, so an id received by the
            // frame does not tell which page was clicked.
            for (int i = 0; i < nTasksPerPage; ++i)
                pane.AddTask(nGroup, L"Task " + CString(std::to_wstring(i).c_str()), -1, kFirstTask + UINT(i));
        }
        editstest::PumpFor(50);
    }

    std::vector<int> History() const { return pane.GetHistory(); }
};

TEST(TasksPaneHistory, KeepsTheVisitedPages)
{
    struct Step
    {
        char op;  // 'v' visit, 'b' back, 'f' forward, 'h' home
        int nPage;
    };
    // In the first case two visits give {0, 1, 2} at position 2, two steps back lead to position
    // 0, and the visit to 3 then replaces 1 and 2, leaving {0, 3} at position 1.
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> history;
        // Zero-based index of the active entry in the history. Eleven visits after the starting
        // page 0 make twelve entries, so 0 and 1 fall off the front and the last of the ten left
        // is at 9.
        int nPos;
    } cases[] = {
        {"a visit after going back drops the forward entries",
         {{'v', 1}, {'v', 2}, {'b', 0}, {'b', 0}, {'v', 3}},
         {0, 3},
         1},
        {"visiting the current page adds nothing", {{'v', 1}, {'v', 1}}, {0, 1}, 1},
        {"home from page 0 does nothing", {{'h', 0}}, {0}, 0},
        {"home from another page appends page 0", {{'v', 4}, {'h', 0}}, {0, 4, 0}, 2},
        {"back and forward move inside the history", {{'v', 5}, {'v', 6}, {'b', 0}, {'f', 0}, {'f', 0}}, {0, 5, 6}, 2},
        {"eleven visits keep the last ten",
         {{'v', 1},
          {'v', 2},
          {'v', 3},
          {'v', 4},
          {'v', 5},
          {'v', 6},
          {'v', 7},
          {'v', 8},
          {'v', 9},
          {'v', 10},
          {'v', 11}},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No window is created: the history has to work on the bare object.
        CZUVITasksPane pane;
        // Twelve pages make sure that page 11, the highest one the table visits, exists.
        for (int nPage = 0; nPage < 12; ++nPage)
            pane.AddPage(L"Page");
        for (const Step& step : c.steps)
            switch (step.op)
            {
            case 'v':
                pane.SetActivePage(step.nPage);
                break;
            case 'b':
                pane.GoBack();
                break;
            case 'f':
                pane.GoForward();
                break;
            // Handles 'h'. The page number of a step matters for 'v' alone.
            default:
                pane.GoHome();
                break;
            }
        EXPECT_EQ(pane.GetHistory(), c.history);
        EXPECT_EQ(pane.GetHistoryPos(), c.nPos);
        // Ties the results together: the active page has to be the entry at the history position.
        EXPECT_EQ(pane.GetActivePageIndex(), c.history[size_t(c.nPos)]);
    }
}

TEST_F(TasksPaneNavigationTest, ToolbarButtonsNavigateByRealClicks)
{
    CreatePages(3);
    pane.SetAlwaysShowToolBar(TRUE);
    pane.RecalcPaneLayout();
    CZUVITasksPaneToolBar& bar = pane.GetNavigationToolBar();
    ASSERT_TRUE(bar.IsWindowVisible());
    // The clicks below address buttons by index, so their order is settled first.
    ASSERT_EQ(bar.GetButtonCommand(0), CZUVITasksPane::CmdBack);
    ASSERT_EQ(bar.GetButtonCommand(1), CZUVITasksPane::CmdForward);
    ASSERT_EQ(bar.GetButtonCommand(2), CZUVITasksPane::CmdHome);
    EXPECT_GE(pane.GetTaskArea().top, bar.GetButton(0)->Rect().Height()) << "the tasks start below the toolbar";

    pane.SetActivePage(1);
    pane.SetActivePage(2);
    ClickAt(barstest::ButtonPoint(bar, 0));
    EXPECT_EQ(pane.GetActivePageIndex(), 1);
    ClickAt(barstest::ButtonPoint(bar, 0));
    EXPECT_EQ(pane.GetActivePageIndex(), 0);
    ClickAt(barstest::ButtonPoint(bar, 1));
    EXPECT_EQ(pane.GetActivePageIndex(), 1);
    ClickAt(barstest::ButtonPoint(bar, 2));
    EXPECT_EQ(pane.GetActivePageIndex(), 0);
    // The visits made {0, 1, 2}. Back, back and forward end at position 1, and home then counts as
    // a new visit to page 0, which drops the 2 ahead of it.
    EXPECT_EQ(History(), (std::vector<int>{0, 1, 0}));

    // The pages button fills the row in place of Close.
    const CZUVIToolbarButton* pMenu = bar.GetButton(4);
    ASSERT_NE(DYNAMIC_DOWNCAST(CZUVITasksPaneMenuButton, const_cast<CZUVIToolbarButton*>(pMenu)), nullptr);
    EXPECT_EQ(pMenu->m_strText, CString(L"Tasks"));
    EXPECT_TRUE(bar.GetButton(5)->IsHiddenByLayout());
}

TEST_F(TasksPaneNavigationTest, PageChangeShowsOnlyTheActivePage)
{
    CreatePages(2);
    const CZUVITasksPaneTask* pFirst = pane.GetTask(0, 0);
    // Group numbers run on across pages: group 1 is the first group of page 1.
    const CZUVITasksPaneTask* pSecond = pane.GetTask(1, 0);
    EXPECT_FALSE(pFirst->m_rect.IsRectEmpty());
    pane.SetActivePage(1);
    EXPECT_EQ(pane.GetActivePage(), pane.GetPage(1));
    // The pointer was taken before the page change, so this also relies on the task object
    // surviving it.
    EXPECT_FALSE(pSecond->m_rect.IsRectEmpty());
    frame.commands.clear();
    ListenTo({kFirstTask});
    ClickAt(TaskPoint(1, 0));
    EXPECT_EQ(frame.commands, std::vector<UINT>{kFirstTask});
}

TEST_F(TasksPaneNavigationTest, CaptionShowsThePageNameOnlyWhileThereIsOnePage)
{
    CreatePane(CRect(10, 10, 250, 410), L"My Tasks");
    CString strText;
    pane.GetWindowText(strText);
    EXPECT_EQ(strText, CString(L"My Tasks"));
    pane.SetCaption(L"Pane caption");
    pane.GetWindowText(strText);
    // The caption set above is kept but not shown. It appears once a second page exists.
    EXPECT_EQ(strText, CString(L"My Tasks")) << "one page: its name";
    pane.AddPage(L"Second");
    pane.UpdateCaption();
    pane.GetWindowText(strText);
    EXPECT_EQ(strText, CString(L"Pane caption"));
    EXPECT_FALSE(pane.GetNavigationToolBar().IsWindowVisible()) << "docked alone, no toolbar unless asked";
}

TEST_F(TasksPaneNavigationTest, BackHistoryMenuListsPreviousPagesNearestFirst)
{
    pane.SetHistoryMenuButtons(TRUE);
    CreatePages(4);
    // Leaves the history at {0, 1, 2, 3} with the position on the last entry, so there are three
    // pages behind and none ahead.
    for (int nPage = 1; nPage <= 3; ++nPage)
        pane.SetActivePage(nPage);
    CZUVITasksPaneToolBar& bar = pane.GetNavigationToolBar();
    ASSERT_NE(bar.m_pBtnBack, nullptr);
    const CStringList& names = bar.m_pBtnBack->GetPageNames();
    std::vector<CString> listed;
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
        listed.push_back(names.GetNext(pos));
    // Read backwards from the position: page 2, page 1, then page 0, which has the name "Tasks".
    EXPECT_EQ(listed, (std::vector<CString>{L"P2", L"P1", L"Tasks"}));
    EXPECT_EQ(bar.m_pBtnForward->GetPageNames().GetCount(), 0);

    // The caller owns the returned menu and has to destroy it. It has one item per page, and the
    // item of the active page 3 carries the check mark.
    HMENU hMenu = pane.BuildPagesMenu();
    EXPECT_EQ(::GetMenuItemCount(hMenu), 4);
    EXPECT_EQ(::GetMenuState(hMenu, 3, MF_BYPOSITION) & MF_CHECKED, UINT(MF_CHECKED));
    ::DestroyMenu(hMenu);
}

TEST_F(TasksPaneNavigationTest, TabStripShowsThePagesAndAClickOnATabActivatesItsPage)
{
    pane.SetTabPages(TRUE);
    CreatePages(3);
    pane.RecalcPaneLayout();
    CZUVITaskPaneTabWnd& tabs = pane.GetTabWnd();
    ASSERT_TRUE(tabs.IsWindowVisible());
    ASSERT_EQ(tabs.GetTabsNum(), 3);
    EXPECT_FALSE(pane.GetNavigationToolBar().IsWindowVisible());
    CRect rectStrip;
    tabs.GetWindowRect(rectStrip);
    // The window rectangle is in screen coordinates and the task area in client coordinates, so it
    // is converted before the two are compared.
    pane.ScreenToClient(rectStrip);
    EXPECT_GE(pane.GetTaskArea().top, rectStrip.bottom) << "the tasks start below the strip";

    CRect rectTab;
    ASSERT_TRUE(tabs.GetTabRect(2, rectTab));
    CPoint point = rectTab.CenterPoint();
    tabs.ClientToScreen(&point);
    ClickAt(point);
    EXPECT_EQ(pane.GetActivePageIndex(), 2);
    // The click jumps straight from page 0 to page 2 and is recorded like any visit, which gives
    // GoBack an entry to return to.
    EXPECT_EQ(pane.GetHistory(), (std::vector<int>{0, 2}));
    pane.GoBack();
    EXPECT_EQ(tabs.GetActiveTab(), 0) << "the strip follows the history";
}

// Tabs stand for pages by their place: a tab dragged along the strip stays where it was, and each
// tab still opens its own page.
TEST_F(TasksPaneNavigationTest, ATabDraggedAlongTheStripStaysInItsPlace)
{
    pane.SetTabPages(TRUE);
    CreatePages(3);
    pane.RecalcPaneLayout();
    CZUVITaskPaneTabWnd& tabs = pane.GetTabWnd();
    ASSERT_EQ(tabs.GetTabsNum(), 3);
    const auto labels = [&]
    {
        std::vector<CString> texts(3);
        for (int nTab = 0; nTab < 3; ++nTab)
            tabs.GetTabLabel(nTab, texts[size_t(nTab)]);
        return texts;
    };
    const std::vector<CString> before = labels();
    // Looks the tab up anew at each call, so the click after the drag uses the tab's place at that
    // moment.
    const auto tabCenter = [&](int nTab)
    {
        CRect rect;
        tabs.GetTabRect(nTab, rect);
        CPoint point = rect.CenterPoint();
        tabs.ClientToScreen(&point);
        return point;
    };
    // Both ends are fixed before the button goes down, so the path does not depend on what the
    // strip does during the drag.
    const CPoint ptFrom = tabCenter(2);
    const CPoint ptTo = tabCenter(0);
    ::BringToFront(frame.GetSafeHwnd());
    editstest::Press(ptFrom);
    for (int i = 1; i <= 8; ++i)
    {
        // Multiplying before dividing keeps the steps even and ends exactly on the target column:
        // for a distance of -160 the offsets are -20, -40 and so on to -160. The height stays that
        // of the starting point.
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom + CSize((ptTo.x - ptFrom.x) * i / 8, 0));
        editstest::PumpFor(30);
    }
    editstest::Release(ptTo);
    editstest::PumpFor(80);
    EXPECT_EQ(labels(), before);

    ClickAt(tabCenter(1));
    EXPECT_EQ(pane.GetActivePageIndex(), 1);
    CString strActive;
    tabs.GetTabLabel(tabs.GetActiveTab(), strActive);
    // The label is compared with the one from before the drag, so a tab that opened page 1 under
    // another name would fail.
    EXPECT_EQ(strActive, before[1]);
}

TEST_F(TasksPaneNavigationTest, ContentThatFitsNeedsNoScrolling)
{
    CreatePages(1, 3);
    EXPECT_EQ(pane.GetScrollMax(), 0);
    EXPECT_EQ(pane.GetScrollPos(), 0);
    // With nothing to scroll, neither hover button gets a rectangle.
    EXPECT_TRUE(pane.GetUpButtonRect().IsRectEmpty());
    EXPECT_TRUE(pane.GetDownButtonRect().IsRectEmpty());
}

TEST_F(TasksPaneNavigationTest, ScrollBarAndWheelScrollByRowsAndAPageChangeStartsAtTheTop)
{
    pane.SetUseScrollButtons(FALSE);
    // The second page is as long as the first, so the zero position checked at the end comes from
    // the page change and not from a lack of rows.
    CreatePages(2, 40);
    pane.RecalcPaneLayout();
    ASSERT_GT(pane.GetScrollMax(), 0);
    CScrollBar* pBar = pane.GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsWindowVisible());
    EXPECT_LE(pane.GetTask(0, 0)->m_rect.right, pane.GetTaskArea().right) << "tasks leave room for the bar";

    // Remembered before scrolling, because the rectangles of the tasks move with the rows.
    const int nTop = pane.GetTask(0, 5)->m_rect.top;
    ::BringToFront(frame.GetSafeHwnd());
    editstest::MoveMouse(TaskPoint(0, 2));
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // A negative delta turns the wheel towards the user and scrolls down. Two notches move two
    // rows, so task 5 rises by two row heights.
    wheel.mi.mouseData = DWORD(-2 * WHEEL_DELTA);
    ::SendInput(1, &wheel, sizeof wheel);
    editstest::PumpFor(150);
    EXPECT_EQ(pane.GetScrollPos(), 2);
    EXPECT_EQ(pane.GetTask(0, 5)->m_rect.top, nTop - 2 * pane.GetRowHeight());

    pane.SendMessage(WM_VSCROLL, SB_BOTTOM);
    // The last position still shows a full page. With a maximum of 39 and 10 rows per page it is
    // 39 - 10 + 1 = 30, which shows rows 30 to 39.
    EXPECT_EQ(pane.GetScrollPos(), pane.GetScrollMax() - pane.GetRowsPerPage() + 1) << "clamped to the last page";
    // A thumb position far past the end has to be cut back to the same limit.
    pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10000));
    EXPECT_EQ(pane.GetScrollPos(), pane.GetScrollMax() - pane.GetRowsPerPage() + 1);

    pane.SetActivePage(1);
    EXPECT_EQ(pane.GetScrollPos(), 0);
}

TEST_F(TasksPaneNavigationTest, RestingOnTheDownButtonScrollsUntilTheEnd)
{
    CreatePages(1, 40);
    pane.RecalcPaneLayout();
    ASSERT_FALSE(pane.GetDownButtonRect().IsRectEmpty());
    EXPECT_TRUE(pane.GetUpButtonRect().IsRectEmpty());
    const int nLimit = pane.GetScrollMax() - pane.GetRowsPerPage() + 1;

    ::BringToFront(frame.GetSafeHwnd());
    editstest::MoveMouse(ScreenPoint(pane.GetDownButtonRect().CenterPoint()));
    // The mouse rests on the button without a click, so the rows have to move by themselves. The
    // wait ends at row 3 or after three seconds.
    EXPECT_TRUE(::PumpUntil([&] { return pane.GetScrollPos() >= 3; }, 3000));
    EXPECT_FALSE(pane.GetUpButtonRect().IsRectEmpty()) << "once scrolled, the way back up shows";
    editstest::MoveMouse(ScreenPoint(pane.GetTaskArea().CenterPoint()));
    // Lets the pane notice that the mouse has left before the position is noted. The second,
    // longer pause then shows that it no longer changes.
    editstest::PumpFor(200);
    const int nStopped = pane.GetScrollPos();
    editstest::PumpFor(300);
    EXPECT_EQ(pane.GetScrollPos(), nStopped) << "scrolling stops when the mouse leaves the button";
    EXPECT_LE(nStopped, nLimit);
}
}  // namespace tasks_pane_navigation_test
