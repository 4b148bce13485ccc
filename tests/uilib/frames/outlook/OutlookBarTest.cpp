// The Outlook bar and its navigation window as real windows: pages switched by real clicks on their
// buttons, the splitter dragged for more or fewer large buttons, the options dialog, collapsing with
// the popup, and the custom pages kept in the registry.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/support/AccessibleArguments.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/frames/outlook/ZUVIOutlookCustomizeButton.h"
#include "uilib/frames/outlook/ZUVIOutlookPopupWnd.h"
#include "tests/support/CreationRefusal.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include <functional>
#include <iterator>
#include <oleacc.h>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace outlook_bar_test
{
// The bar's own control ID. CreateBar gives the pages 500 to 503, so the child windows made here
// keep distinct IDs.
constexpr UINT kBarId = 400;
constexpr int kPages = 4;

// A page: a plain child window with a label of its own, remembering the heights it was given.
class CPage : public CWnd
{
public:
    BOOL CreatePage(CWnd& parent, UINT nID, LPCTSTR lpszLabel)
    {
        // The page is created without WS_VISIBLE, so it stays hidden until the bar shows it. The
        // label goes in as the window text; CreateBar hands AddTab no label of its own.
        return CreateEx(0, AfxRegisterWndClass(0), lpszLabel, WS_CHILD, CRect(0, 0, 10, 10), &parent, nID);
    }

    // Heights in the order they arrived. The animation test clears the list before each click, so
    // what it then reads belongs to that one page change.
    std::vector<int> heights;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages with SWP_NOSIZE set are plain moves, shows or hides and would add entries that
        // are no size step. Only real sizing counts.
        if (message == WM_WINDOWPOSCHANGED && (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_NOSIZE) == 0)
            heights.push_back(reinterpret_cast<WINDOWPOS*>(lParam)->cy);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A bar that remembers the pages its slide animations ended on.
class CAnimatedBar : public CZUVIOutlookBar
{
public:
    // One entry for each animation that ended, in order. An empty list after a page change is how
    // a test knows that the page changed without sliding.
    void OnAfterPageAnimation(int nPage) override { animatedTo.push_back(nPage); }

    std::vector<int> animatedTo;
};

// Runs one step of a script on every tick of a thread timer, from inside whatever modal loop is
// running; a step answers TRUE when it is done.
class CModalScript
{
public:
    // The timer has no window, so whichever message loop of this thread runs next dispatches it,
    // including the loop inside a modal dialog. Its callback receives no object, hence s_pCurrent,
    // and hence only one script may be alive at a time. Build the script before opening the
    // dialog, because that call blocks until the dialog closes.
    explicit CModalScript(std::vector<std::function<BOOL()>> steps) : m_steps(std::move(steps))
    {
        s_pCurrent = this;
        m_uTimer = ::SetTimer(nullptr, 0, 150, &CModalScript::OnTimer);
    }
    // KillTimer does not take back a WM_TIMER that is already queued. Clearing the pointer makes
    // such a late tick return at once and not touch a destroyed script.
    ~CModalScript()
    {
        ::KillTimer(nullptr, m_uTimer);
        s_pCurrent = nullptr;
    }
    // A copy would kill the same timer a second time and clear the pointer under the script still
    // running.
    CModalScript(const CModalScript&) = delete;
    CModalScript& operator=(const CModalScript&) = delete;

    // Steps that have answered TRUE, and also the index of the next one. Tests compare it with the
    // length of the script to prove that it ran to its end and was not cut off by the tick limit.
    size_t done = 0;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        CModalScript* pScript = s_pCurrent;
        // A step that pumps messages must not run the script again from inside.
        if (pScript == nullptr || pScript->m_bRunning)
            return;
        // A script that got stuck closes the dialog, so that the test fails instead of hanging.
        if (++pScript->m_nTicks > kMaxTicks)
        {
            // Posted, not sent, so the dialog handles the cancel in its own loop after this
            // callback has returned. It is repeated on each further tick while the dialog is still
            // found.
            if (HWND hDlg = ::FindWindowW(nullptr, L"Navigation Pane Options"))
                ::PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // The flag has to fall back when this scope ends, otherwise the second step would never
        // get its turn.
        const CZUVIScopedValue running(pScript->m_bRunning, TRUE);
        // The index is checked first, so ticks after the last step run nothing. A step that
        // answers FALSE leaves done as it is and is tried again on the next tick, which is how a
        // script waits for the dialog to appear.
        if (pScript->done < pScript->m_steps.size() && pScript->m_steps[pScript->done]())
            ++pScript->done;
    }

    // At 150 ms a tick, 40 ticks give a script about 6 seconds. Ticks spent waiting and ticks
    // after the last step count too; ticks that arrive while a step is running do not.
    static constexpr int kMaxTicks = 40;
    std::vector<std::function<BOOL()>> m_steps;
    UINT_PTR m_uTimer = 0;
    int m_nTicks = 0;
    BOOL m_bRunning = FALSE;
    static inline CModalScript* s_pCurrent = nullptr;
};

// Press, one move and release: the window follows the mouse itself.
void DragSplitter(CPoint ptFrom, CSize offset)
{
    // ptFrom is in screen coordinates. A positive offset.cy drags down, a negative one up.
    editstest::Press(ptFrom);
    editstest::MoveMouse(ptFrom + offset);
    // The button is still held here, so the window gets to handle the move as a drag before the
    // release ends it.
    PumpFor(60);
    editstest::Release(ptFrom + offset);
}

HWND FindOptionsDialog()
{
    // The search goes by the caption of a top-level window, so the text must match the dialog's
    // title exactly. The result is null while the dialog is not open.
    return ::FindWindowW(nullptr, L"Navigation Pane Options");
}

std::function<BOOL()> ClickInOptions(int nID)
{
    // Builds a script step and does not click yet. nID is captured by value because the step runs
    // long after this call has returned.
    return [nID]
    {
        HWND hDlg = FindOptionsDialog();
        // The dialog is not up yet; FALSE makes the script try this step again.
        if (hDlg == nullptr)
            return FALSE;
        BringToFront(hDlg);
        // A real click lands on whatever window lies under the point, so the dialog is brought to
        // the front first. TRUE then means that the click was made, not that the dialog accepted
        // it.
        ClickWindow(::GetDlgItem(hDlg, nID));
        return TRUE;
    };
}

// SetUp makes only the frame. Each test calls CreateBar itself, since the layout mode has to be
// chosen before the bar exists, and only then may it use m_pNav and m_pages.
class OutlookBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 560)));
        // The bar stands at a fixed place; the view would cover it.
        m_frame.View().ShowWindow(SW_HIDE);
    }

    void TearDown() override
    {
        // The switch is static and would carry over into later tests. Resetting it here also
        // covers a test that a failed assertion ended early.
        CZUVIOutlookWnd::s_bEnablePageAnimation = FALSE;
        // A test may have stopped before the bar was created. The bar is a child of the frame, so
        // it goes first.
        if (m_bar.GetSafeHwnd() != nullptr)
            m_bar.DestroyWindow();
        m_frame.DestroyWindow();
    }

    // A bar at a fixed place in the frame with four pages; the first one active.
    void CreateBar(BOOL bNavigation, const CRect& rect = CRect(10, 10, 210, 470))
    {
        // The mode is set before Create, so the bar is built with the wanted layout from the
        // start.
        m_bar.SetNavigationMode(bNavigation);
        ASSERT_TRUE(m_bar.Create(L"Shortcuts", &m_frame, rect, kBarId, WS_CHILD | WS_VISIBLE, 0));
        for (int i = 0; i < kPages; ++i)
        {
            CString label;
            label.Format(L"Page %d", i + 1);
            // The bar receives raw pointers to the pages. Holding them by unique_ptr keeps each
            // address fixed while the vector grows.
            m_pages.push_back(std::make_unique<CPage>());
            ASSERT_TRUE(m_pages.back()->CreatePage(m_frame, 500 + i, label));
            // Pages are added in order, so tab index and m_pages index agree until the options
            // dialog reorders the tabs.
            ASSERT_TRUE(m_bar.AddTab(m_pages.back().get(), TRUE, i == 0, TRUE));
        }
        m_pNav = m_bar.GetNavigationWnd();
        ASSERT_NE(m_pNav, nullptr);
        // The tests read button and page rectangles right away, so the layout is brought up to
        // date after the last page was added.
        m_pNav->RecalcLayout();
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }

    // Centre of a page's button in screen coordinates, for the mouse helpers. Buttons move when
    // the active page or the layout changes, so ask again before each click and do not keep the
    // point.
    CPoint ButtonPoint(int nTab) const
    {
        CRect rect = m_pNav->PageButtonRect(nTab);
        m_pNav->ClientToScreen(rect);
        return rect.CenterPoint();
    }

    // The toolbar's buttons less the customize button, which stays last.
    int PageButtonsOnToolbar()
    {
        // Buttons that found no room are counted as well: in the narrow bar of the customize menu
        // test this gives 3 although some of them are hidden.
        CZUVIOutlookBarToolBar& toolbar = m_pNav->GetBottomToolBar();
        const int nCount = toolbar.GetButtonCount();
        EXPECT_TRUE(nCount > 0 && toolbar.GetButton(nCount - 1)->IsKindOf(RUNTIME_CLASS(CZUVIOutlookCustomizeButton)));
        return nCount - 1;
    }

    // Index into m_pages of the single visible page, -1 when none is visible and -2 when several
    // are. After a reorder this is not the tab index. IsWindowVisible also looks at the parents,
    // so a page inside a hidden parent counts as not shown.
    int ShownPage() const
    {
        int nShown = -1;
        for (size_t i = 0; i < m_pages.size(); ++i)
        {
            if (m_pages[i]->IsWindowVisible())
            {
                if (nShown >= 0)
                    return -2;  // more than one
                nShown = int(i);
            }
        }
        return nShown;
    }

    framestest::CFramesTestFrame m_frame;
    CAnimatedBar m_bar;
    // Set by CreateBar and null before it. The fixture only borrows it and never deletes it.
    CZUVIOutlookWnd* m_pNav = nullptr;
    std::vector<std::unique_ptr<CPage>> m_pages;
};

TEST_F(OutlookBar, ClassicPageButtonsSwitchPagesByRealClicks)
{
    CreateBar(FALSE);
    ASSERT_EQ(m_pNav->GetActiveTab(), 0);
    EXPECT_EQ(ShownPage(), 0);
    const int t = m_pNav->GetTabHeight();
    ASSERT_GT(t, 0);
    // Active first page: its button on top, the page below it, the others stacked at the bottom.
    const CRect rectNav = [&]
    {
        CRect r;
        m_pNav->GetClientRect(r);
        return r;
    }();
    // The bound lets the button end at most one pixel below the top of the page.
    EXPECT_LT(m_pNav->PageButtonRect(0).bottom, m_pNav->GetPageRect().top + 2);
    EXPECT_EQ(m_pNav->PageButtonRect(3).bottom, rectNav.bottom - 1);
    // Pages 1 to 3 are stacked upwards from one pixel above the client bottom. With a bottom of
    // 400 and buttons 30 high, button 3 ends at 399 and button 1 starts at 399 - 90 = 309.
    EXPECT_EQ(m_pNav->PageButtonRect(1).top, rectNav.bottom - 1 - 3 * t);

    // The order moves the active page down, up, down and up again, so buttons travel between the
    // two stacks both ways. It ends on page 0, which the caption check after the loop relies on.
    for (int nTab : {2, 1, 3, 0})
    {
        // Makes sure nothing covers the button, so that a failing switch is the bar's doing and
        // not a click that went to another window.
        ASSERT_EQ(::WindowFromPoint(ButtonPoint(nTab)), m_pNav->GetSafeHwnd()) << nTab;
        ClickAt(ButtonPoint(nTab));
        ASSERT_TRUE(PumpUntil([&] { return m_pNav->GetActiveTab() == nTab; })) << nTab;
        framestest::Settle(m_frame, 40);
        EXPECT_EQ(ShownPage(), nTab);
        CRect rectPage;
        // The page's real window rectangle is taken back into the navigation window's client
        // coordinates, the ones GetPageRect uses.
        m_pages[size_t(nTab)]->GetWindowRect(rectPage);
        m_pNav->ScreenToClient(rectPage);
        EXPECT_EQ(rectPage, m_pNav->GetPageRect());
        // The buttons up to the active one on top, the rest at the bottom.
        EXPECT_EQ(m_pNav->PageButtonRect(nTab).bottom, m_pNav->GetPageRect().top);
    }
    // The tabbed bar's caption follows the page.
    CString caption;
    m_bar.GetWindowText(caption);
    EXPECT_EQ(caption, L"Page 1");
}

TEST_F(OutlookBar, AClickedPageSlidesIntoPlaceAndEndsOnTheNewPage)
{
    CreateBar(FALSE);
    // Switched on only after the bar is built. TearDown switches it off again.
    CZUVIOutlookWnd::s_bEnablePageAnimation = TRUE;
    const DWORD dwClipChildren = m_pNav->GetStyle() & WS_CLIPCHILDREN;
    const int nFullHeight = m_pNav->GetPageRect().Height();
    // More than 90 pixels guarantees at least three steps of 30, so the step check below cannot
    // pass on an empty list.
    ASSERT_GT(nFullHeight, 90);
    for (const int nTab : {2, 0})
    {
        const int nOld = m_pNav->GetActiveTab();
        m_pages[size_t(nOld)]->heights.clear();
        editstest::Click(ButtonPoint(nTab));
        ASSERT_TRUE(PumpUntil([&] { return m_pNav->GetActiveTab() == nTab; }));
        const std::vector<int>& heights = m_pages[size_t(nOld)]->heights;
        // The old page loses 30 pixels a step and the remainder gets no step of its own. A height
        // of 400 gives 400 / 30 = 13 entries, running 370, 340 and so on down to 400 - 390 = 10.
        ASSERT_EQ(heights.size(), size_t(nFullHeight / 30)) << "the old page gave way step by step";
        for (size_t i = 0; i < heights.size(); ++i)
            EXPECT_EQ(heights[i], nFullHeight - 30 * int(i + 1));
        EXPECT_EQ(ShownPage(), nTab);
        CRect rectPage;
        m_pages[size_t(nTab)]->GetWindowRect(rectPage);
        m_pNav->ScreenToClient(rectPage);
        EXPECT_EQ(rectPage, m_pNav->GetPageRect()) << "the new page stands in the page's place";
    }
    EXPECT_EQ(m_bar.animatedTo, (std::vector<int>{2, 0}));
    // Compares only the WS_CLIPCHILDREN bit with its state before the first slide.
    EXPECT_EQ(m_pNav->GetStyle() & WS_CLIPCHILDREN, dwClipChildren) << "clipping comes back";

    // A page chosen by the program changes at once.
    m_bar.animatedTo.clear();
    ASSERT_TRUE(m_pNav->SetActiveTab(1));
    EXPECT_TRUE(m_bar.animatedTo.empty());
}

TEST_F(OutlookBar, ActivationRefusesBadIndexesAndAPageWithoutWindow)
{
    CreateBar(FALSE);
    EXPECT_FALSE(m_pNav->ActivatePage(-1));
    // kPages is 4 and the last index is 3, so this is the first index past the end.
    EXPECT_FALSE(m_pNav->ActivatePage(kPages));
    EXPECT_TRUE(m_pNav->ActivatePage(0));  // already active
    // Only the window is destroyed; m_pages still owns the CPage object, so the pointer given to
    // the bar remains valid. The refused activation must leave page 0 both active and visible.
    m_pages[2]->DestroyWindow();
    EXPECT_FALSE(m_pNav->ActivatePage(2));
    EXPECT_EQ(m_pNav->GetActiveTab(), 0);
    EXPECT_EQ(ShownPage(), 0);
}

TEST_F(OutlookBar, SplitterDragShowsMoreOrFewerLargeButtonsAndTheToolbarTakesTheRest)
{
    CreateBar(TRUE);
    const int t = m_pNav->GetTabHeight();
    ASSERT_EQ(m_pNav->GetLargeButtonCount(), kPages);
    EXPECT_FALSE(m_pNav->CanShowMoreButtons());
    EXPECT_EQ(PageButtonsOnToolbar(), 0);

    // Every drag moves the splitter, so its centre is worked out anew before each one.
    auto splitterPoint = [&]
    {
        CRect rect = m_pNav->GetSplitterRect();
        m_pNav->ClientToScreen(rect);
        return rect.CenterPoint();
    };
    // Down by three buttons: three pages move to the toolbar.
    CPoint pt = splitterPoint();
    // Half a button is added to the three so that the drag does not end on the boundary. With
    // buttons 32 high the offset is 112, which holds three whole heights, and 4 - 3 leaves one
    // large button.
    DragSplitter(pt, CSize(0, 3 * t + t / 2));
    framestest::Settle(m_frame, 40);
    EXPECT_EQ(m_pNav->LargeButtonsWanted(), 1);
    EXPECT_EQ(m_pNav->GetLargeButtonCount(), 1);
    ASSERT_EQ(PageButtonsOnToolbar(), 3);
    // The first page keeps the large button, so toolbar button n stands for page n + 1. That is
    // why the click on toolbar button 1 further down activates page 2.
    EXPECT_EQ(m_pNav->GetBottomToolBar().PageFromButton(0), 1);
    EXPECT_EQ(m_pNav->GetBottomToolBar().PageFromButton(2), 3);
    EXPECT_TRUE(m_pNav->CanShowMoreButtons());

    // Less than one button's height changes nothing.
    pt = splitterPoint();
    // With a height of 32 this is 16 pixels up, less than the whole height another button would
    // need.
    DragSplitter(pt, CSize(0, -t / 2));
    framestest::Settle(m_frame, 40);
    EXPECT_EQ(m_pNav->LargeButtonsWanted(), 1);

    // A toolbar button activates its page.
    CZUVIOutlookBarToolBar& toolbar = m_pNav->GetBottomToolBar();
    CRect rectButton = toolbar.GetButton(1)->Rect();
    toolbar.ClientToScreen(rectButton);
    ClickAt(rectButton.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return m_pNav->GetActiveTab() == 2; }));
    EXPECT_EQ(ShownPage(), 2);

    // Up again by far more than there are pages: never more than the visible pages.
    pt = splitterPoint();
    // Only three more buttons can come back, while the drag covers eight heights, so this tests
    // the upper limit.
    DragSplitter(pt, CSize(0, -8 * t));
    framestest::Settle(m_frame, 40);
    EXPECT_EQ(m_pNav->LargeButtonsWanted(), kPages);
    EXPECT_EQ(PageButtonsOnToolbar(), 0);
}

TEST_F(OutlookBar, MoreAndFewerCommandsStopAtTheirEnds)
{
    CreateBar(TRUE);
    // All four buttons are already large, so this command must change nothing. SendMessage returns
    // after the command was handled, so no pumping is needed before the check.
    m_pNav->SendMessage(WM_COMMAND, CZUVIOutlookWnd::CmdShowMoreButtons);
    EXPECT_EQ(m_pNav->LargeButtonsWanted(), kPages);
    // Six commands for four buttons: the first four bring the count to 0 and the two extra ones
    // must not take it below.
    for (int i = 0; i < kPages + 2; ++i)
        m_pNav->SendMessage(WM_COMMAND, CZUVIOutlookWnd::CmdShowFewerButtons);
    EXPECT_EQ(m_pNav->LargeButtonsWanted(), 0);
    EXPECT_EQ(m_pNav->GetLargeButtonCount(), 0);
    EXPECT_EQ(PageButtonsOnToolbar(), kPages);
}

TEST_F(OutlookBar, CustomizeMenuListsHiddenPagesThenTheButtonCommands)
{
    // A narrow bar: the toolbar has room for fewer page buttons than there are hidden pages.
    CreateBar(TRUE, CRect(10, 10, 90, 470));
    m_pNav->SendMessage(WM_COMMAND, CZUVIOutlookWnd::CmdShowFewerButtons);
    m_pNav->SendMessage(WM_COMMAND, CZUVIOutlookWnd::CmdShowFewerButtons);
    m_pNav->SendMessage(WM_COMMAND, CZUVIOutlookWnd::CmdShowFewerButtons);
    framestest::Settle(m_frame, 40);
    CZUVIOutlookBarToolBar& toolbar = m_pNav->GetBottomToolBar();
    ASSERT_EQ(PageButtonsOnToolbar(), 3);
    // Index 3 follows the three page buttons, where the customize button stands.
    auto* pCustomize = DYNAMIC_DOWNCAST(CCustomizeButton, toolbar.GetButton(3));
    ASSERT_NE(pCustomize, nullptr);
    // Without a hidden button the menu would have no page entries and the order check below would
    // test nothing.
    ASSERT_GT(pCustomize->GetHiddenButtons().GetCount(), 0);
    const int nHidden = int(pCustomize->GetHiddenButtons().GetCount());

    CRect rect = pCustomize->Rect();
    toolbar.ClientToScreen(rect);
    ClickAt(rect.CenterPoint());
    ASSERT_TRUE(PumpUntil([] { return CZUVIPopupMenu::m_pActivePopupMenu != nullptr; }));
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::m_pActivePopupMenu;
    // The IDs are copied out while the menu is open, because the menu pointer must not be used
    // once Esc has closed it.
    std::vector<UINT> ids;
    for (int i = 0; i < pMenu->GetItemCount(); ++i)
        ids.push_back(pMenu->GetItemAt(i)->m_nID);
    SendKeys({VK_ESCAPE});
    PumpUntil([] { return CZUVIPopupMenu::m_pActivePopupMenu == nullptr; });
    // The hidden pages, one entry that is not checked by its ID, and the three commands.
    ASSERT_EQ(ids.size(), size_t(nHidden) + 4);
    // 3 - nHidden is the toolbar position of the first button that found no room. With two hidden
    // it is 1, so the first entry must be the first page command plus 1.
    EXPECT_EQ(ids[0], CZUVIOutlookWnd::CmdFirstPageButton + UINT(3 - nHidden));  // page order kept
    EXPECT_EQ(ids[size_t(nHidden) + 1], CZUVIOutlookWnd::CmdShowMoreButtons);
    EXPECT_EQ(ids[size_t(nHidden) + 2], CZUVIOutlookWnd::CmdShowFewerButtons);
    EXPECT_EQ(ids[size_t(nHidden) + 3], CZUVIOutlookWnd::CmdNavigationOptions);
}

TEST_F(OutlookBar, OptionsDialogReordersPagesOnlyOnOk)
{
    CreateBar(TRUE);
    auto labels = [&]
    {
        std::vector<CString> result;
        for (int i = 0; i < m_pNav->GetTabsNum(); ++i)
        {
            CString label;
            m_pNav->GetTabLabel(i, label);
            result.push_back(label);
        }
        return result;
    };
    const std::vector<CString> before = labels();
    {
        // First item down, then Cancel: nothing changes.
        CModalScript script({ClickInOptions(IDC_ZUVI_OUTLOOK_MOVE_DOWN), ClickInOptions(IDCANCEL)});
        m_pNav->ShowOptionsDialog();
        EXPECT_EQ(script.done, 2u);
    }
    EXPECT_EQ(labels(), before);
    {
        // Moving the first item up is impossible; down once, uncheck the last page, OK.
        BOOL bUpEnabled = TRUE;
        CModalScript script({[&]
                             {
                                 HWND hDlg = FindOptionsDialog();
                                 if (hDlg == nullptr)
                                     return FALSE;
                                 // Read before any move, while the first row is still the selected
                                 // one. bUpEnabled starts as TRUE, so the later check fails if
                                 // this step never ran.
                                 bUpEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_ZUVI_OUTLOOK_MOVE_UP));
                                 return TRUE;
                             },
                             ClickInOptions(IDC_ZUVI_OUTLOOK_MOVE_DOWN),
                             [&]
                             {
                                 HWND hList = ::GetDlgItem(FindOptionsDialog(), IDC_ZUVI_OUTLOOK_OPTIONS_LIST);
                                 // FromHandlePermanent returns only an object already attached to
                                 // the handle, never a temporary wrapper. The cast thus gives null
                                 // until the dialog has attached its list, and the step is
                                 // repeated.
                                 auto* pList = DYNAMIC_DOWNCAST(CZUVICheckListBox, CWnd::FromHandlePermanent(hList));
                                 if (pList == nullptr)
                                     return FALSE;
                                 // The move before swapped rows 0 and 1 only, so row 3 is still
                                 // Page 4.
                                 pList->SetCheck(3, 0);
                                 return TRUE;
                             },
                             ClickInOptions(IDOK)});
        m_pNav->ShowOptionsDialog();
        EXPECT_EQ(script.done, 4u);
        EXPECT_FALSE(bUpEnabled);
    }
    const std::vector<CString> after = labels();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], L"Page 2");
    EXPECT_EQ(after[1], L"Page 1");
    EXPECT_EQ(after[3], L"Page 4");
    EXPECT_FALSE(m_pNav->IsTabVisible(3));
    // Page 1 now stands at tab 1, but the active window is still the same CPage as before the
    // reorder.
    EXPECT_EQ(m_pNav->GetActiveWnd(), m_pages[0].get());  // the active page keeps its page
}

TEST_F(OutlookBar, OptionsDialogDisablesOkWithEveryPageUnchecked)
{
    CreateBar(TRUE);
    BOOL bOkEnabled = TRUE;
    CModalScript script({[&]
                         {
                             HWND hDlg = FindOptionsDialog();
                             HWND hList = ::GetDlgItem(hDlg, IDC_ZUVI_OUTLOOK_OPTIONS_LIST);
                             auto* pList = DYNAMIC_DOWNCAST(CZUVICheckListBox, CWnd::FromHandlePermanent(hList));
                             if (pList == nullptr)
                                 return FALSE;
                             // Checks set by code do not tell the dialog anything, so the
                             // notification a user's click would cause is sent by hand after the
                             // loop. It is sent and not posted, so the dialog has handled it by
                             // the time the OK button is read.
                             for (int i = 0; i < pList->GetCount(); ++i)
                                 pList->SetCheck(i, 0);
                             ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ZUVI_OUTLOOK_OPTIONS_LIST, CLBN_CHKCHANGE),
                                            LPARAM(hList));
                             bOkEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDOK));
                             return TRUE;
                         },
                         ClickInOptions(IDCANCEL)});
    m_pNav->ShowOptionsDialog();
    EXPECT_EQ(script.done, 2u);
    EXPECT_FALSE(bOkEnabled);
    // Cancel throws the unchecked boxes away, so all four pages stay visible.
    EXPECT_EQ(m_pNav->GetVisibleTabsNum(), kPages);
}
}  // namespace outlook_bar_test

namespace outlook_bar_test
{
constexpr DWORD kAlignLeft = 0x1000;

TEST_F(OutlookBar, CollapseButtonShrinksTheDockedBarAndThePopupShowsThePageUntilEsc)
{
    ASSERT_TRUE(m_frame.EnableDocking(0xF000));
    CreateBar(TRUE);
    m_pNav->EnableCollapse(TRUE);
    const CRect rectDocked(0, 0, 200, 300);
    ASSERT_TRUE(m_bar.DockToFrameSide(kAlignLeft, &rectDocked));
    m_frame.RecalcLayout();
    framestest::Settle(m_frame);
    ASSERT_NE(m_bar.GetDefaultSlider(), nullptr);
    const int nExpanded = framestest::WindowRectOf(*m_pNav).Width();
    // The same margin of 10 is used after collapsing. Here the width must lie above it and there
    // at or below it, so a bar that did not shrink cannot pass.
    ASSERT_GT(nExpanded, m_pNav->GetCollapsedWidth() + 10);
    ASSERT_FALSE(m_pNav->IsCollapsed());

    // Looks the button up and reads its rectangle on each call, since collapsing and expanding lay
    // the caption out again. An empty rectangle means that the button is not laid out and a click
    // would miss it.
    auto clickCaptionButton = [&](int nIndex)
    {
        CZUVIOutlookPopupButton* pButton = m_pNav->GetCaptionButton(nIndex);
        ASSERT_NE(pButton, nullptr);
        ASSERT_FALSE(pButton->m_rect.IsRectEmpty());
        CRect rect = pButton->m_rect;
        m_pNav->ClientToScreen(rect);
        BringToFront(m_frame.GetSafeHwnd());
        ClickAt(rect.CenterPoint());
        PumpFor(100);
    };
    clickCaptionButton(CZUVIOutlookPopupButton::KindCollapse);
    ASSERT_TRUE(PumpUntil([&] { return m_pNav->IsCollapsed(); }));
    framestest::Settle(m_frame);
    EXPECT_LE(framestest::WindowRectOf(*m_pNav).Width(), m_pNav->GetCollapsedWidth() + 10);
    EXPECT_EQ(ShownPage(), -1);  // every page hidden in the strip
    EXPECT_EQ(m_pNav->GetCollapsedPageWnd(), m_pages[0].get());

    // A popup whose window cannot be made, early or late, has deleted itself and leaves the page in
    // the strip.
    for (const bool bAfterLibrary : {false, true})
    {
        // Only windows created with WS_EX_DLGMODALFRAME are refused, so other windows made
        // meanwhile are left alone. The refusal lives for one round of the loop, and the real
        // popup below can be created.
        CreationRefusal refusal([](const CREATESTRUCTW& cs) { return (cs.dwExStyle & WS_EX_DLGMODALFRAME) != 0; },
                                bAfterLibrary);
        clickCaptionButton(CZUVIOutlookPopupButton::KindCaption);
        EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        EXPECT_FALSE(m_pNav->IsPopupOpen()) << bAfterLibrary;
        // The page has to be back under the navigation window, or the later successful popup would
        // have no page to take over.
        EXPECT_EQ(m_pages[0]->GetParent(), m_pNav) << bAfterLibrary;
        // The next click is a click of its own, not the second of a double click.
        PumpFor(::GetDoubleClickTime() + 50);
    }

    // The vertical caption opens the page in a popup beside the strip.
    clickCaptionButton(CZUVIOutlookPopupButton::KindCaption);
    ASSERT_TRUE(PumpUntil([&] { return m_pNav->IsPopupOpen(); }));
    // While the popup is open the page is its child, so the page's parent leads to the popup.
    CWnd* pPopup = m_pages[0]->GetParent();
    ASSERT_TRUE(pPopup != nullptr && pPopup->IsKindOf(RUNTIME_CLASS(CZUVIOutlookPopupWnd)));
    EXPECT_TRUE(m_pages[0]->IsWindowVisible());
    EXPECT_GE(framestest::WindowRectOf(*pPopup).left, framestest::WindowRectOf(*m_pNav).right);
    // The handle is kept because the popup object must not be touched after Esc; IsWindow needs
    // only the handle.
    const HWND hPopup = pPopup->GetSafeHwnd();

    // Esc gives the page back to the strip and closes the popup.
    BringToFront(hPopup);
    SendKeys({VK_ESCAPE});
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    EXPECT_FALSE(m_pNav->IsPopupOpen());
    EXPECT_EQ(m_pages[0]->GetParent(), m_pNav);
    EXPECT_FALSE(m_pages[0]->IsWindowVisible());

    // Expanding returns to the width the bar had.
    clickCaptionButton(CZUVIOutlookPopupButton::KindCollapse);
    ASSERT_TRUE(PumpUntil([&] { return !m_pNav->IsCollapsed(); }));
    framestest::Settle(m_frame);
    EXPECT_NEAR(framestest::WindowRectOf(*m_pNav).Width(), nExpanded, 2);
    EXPECT_EQ(ShownPage(), 0);
}

// The caption buttons are the theme's outlook-bar buttons: under the real mouse the collapse button
// shows what the theme draws for a hot button, at rest the bar's caption beneath.
TEST_F(OutlookBar, CaptionButtonsAreDrawnByTheThemeAndLightUpUnderTheMouse)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager2003));
    // Puts the default manager back on every way out, including a failed ASSERT that returns
    // early. The manager is shared, so later tests would otherwise run under this theme.
    struct Restore
    {
        ~Restore() { CZUVIVisualManager::SetDefaultManager(nullptr); }
    } restore;
    ::SetCursorPos(2, 2);
    ASSERT_TRUE(m_frame.EnableDocking(0xF000));
    CreateBar(TRUE);
    m_pNav->EnableCollapse(TRUE);
    const CRect rectDocked(0, 0, 200, 300);
    ASSERT_TRUE(m_bar.DockToFrameSide(kAlignLeft, &rectDocked));
    m_frame.RecalcLayout();
    framestest::Settle(m_frame);
    CZUVIOutlookPopupButton* pButton = m_pNav->GetCaptionButton(CZUVIOutlookPopupButton::KindCollapse);
    ASSERT_NE(pButton, nullptr);
    const CRect rectButton = pButton->m_rect;
    ASSERT_FALSE(rectButton.IsRectEmpty());

    // What the theme draws for the hot button, at the button's size; a corner clear of the glyph.
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    ASSERT_TRUE(pTheme->IsKindOf(RUNTIME_CLASS(CZUVIVisualManager2003)));
    CDC memDC;
    ASSERT_TRUE(memDC.CreateCompatibleDC(nullptr));
    CBitmap sheet;
    HDC hScreen = ::GetDC(nullptr);
    // The bitmap is made for the screen DC and not for memDC. A new memory DC holds a monochrome
    // bitmap, and one compatible with it would lose the colours to be compared.
    ASSERT_TRUE(sheet.Attach(::CreateCompatibleBitmap(hScreen, rectButton.Width(), rectButton.Height())));
    ::ReleaseDC(nullptr, hScreen);
    CBitmap* pOld = memDC.SelectObject(&sheet);
    const CRect rectSheet(CPoint(0, 0), rectButton.Size());
    // A marker colour. If the theme left the corner unpainted, GetPixel would return it and the
    // assertion below would stop the test.
    memDC.FillSolidRect(rectSheet, RGB(255, 0, 255));
    pTheme->OnDrawOutlookBarButton(&memDC, rectSheet, nullptr, TRUE, FALSE, pButton->m_bExpanded);
    const CPoint corner(2, 2);
    const COLORREF clrHot = memDC.GetPixel(corner);
    // The sheet is destroyed before memDC and GDI does not delete a bitmap that is still selected,
    // so it is taken out here.
    memDC.SelectObject(pOld);
    ASSERT_NE(clrHot, RGB(255, 0, 255)) << "the theme fills a hot button";

    CRect rectScreen = rectButton;
    m_pNav->ClientToScreen(rectScreen);
    // The same offset of (2, 2) inside the button on the screen, so both readings come from the
    // same place of the drawing.
    const CPoint ptCorner = rectScreen.TopLeft() + CSize(corner);
    const COLORREF clrRest = framestest::ScreenPixel(ptCorner);
    // At rest the corner must differ from the hot colour, otherwise the comparison under the mouse
    // would prove nothing.
    EXPECT_FALSE(framestest::ColorNear(clrRest, clrHot, 4)) << std::hex << clrRest;

    BringToFront(m_frame.GetSafeHwnd());
    editstest::MoveMouse(rectScreen.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pButton->m_bHot; }));
    framestest::Settle(*m_pNav);
    EXPECT_TRUE(framestest::ColorNear(framestest::ScreenPixel(ptCorner), clrHot, 4))
        << std::hex << framestest::ScreenPixel(ptCorner) << " " << clrHot;

    // The frame starts at (40, 40), so this point lies outside it and the button has to lose its
    // hot state.
    editstest::MoveMouse(CPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return !pButton->m_bHot; }));
    framestest::Settle(*m_pNav);
    EXPECT_TRUE(framestest::ColorNear(framestest::ScreenPixel(ptCorner), clrRest, 4));
}

TEST_F(OutlookBar, CollapseDoesNothingForABarThatIsNotDocked)
{
    CreateBar(TRUE);
    m_pNav->EnableCollapse(TRUE);
    m_pNav->RecalcLayout();
    // The bar was created at a fixed place and never docked, so the toggle must answer FALSE and
    // leave the state as it was.
    EXPECT_FALSE(m_pNav->ToggleCollapse());
    EXPECT_FALSE(m_pNav->IsCollapsed());
}
}  // namespace outlook_bar_test

namespace outlook_bar_test
{
// Text of the tool identified by the pair of owner window and ID. The buffer starts zeroed, so a
// tool that is not found gives an empty string.
CString ToolText(CToolTipCtrl& tip, CWnd& owner, UINT nId)
{
    wchar_t buffer[128] = {};
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = owner.GetSafeHwnd();
    info.uId = nId;
    info.lpszText = buffer;
    // wParam is the buffer size in characters, and the text arrives through info.lpszText. A text
    // of more than 127 characters would be cut.
    tip.SendMessage(TTM_GETTEXTW, WPARAM(std::size(buffer)), LPARAM(&info));
    return buffer;
}

CRect ToolRect(CToolTipCtrl& tip, CWnd& owner, UINT nId)
{
    // The structure starts zeroed, so a failed lookup is reported and yields an empty rectangle.
    TOOLINFO info{};
    EXPECT_TRUE(tip.GetToolInfo(info, &owner, nId)) << nId;
    return info.rect;
}

using acctest::Child;

// A text answer of an accessibility getter, freed after copying.
CString AccText(CZUVIOutlookWnd& wnd, HRESULT (CZUVIOutlookWnd::*getter)(VARIANT, BSTR*), long nChild)
{
    BSTR text = nullptr;
    EXPECT_EQ((wnd.*getter)(Child(nChild), &text), S_OK) << nChild;
    CString result(text != nullptr ? text : L"");
    ::SysFreeString(text);
    return result;
}

long AccRole(CZUVIOutlookWnd& wnd, long nChild)
{
    VARIANT role{};
    EXPECT_EQ(wnd.get_accRole(Child(nChild), &role), S_OK) << nChild;
    return role.lVal;
}

TEST_F(OutlookBar, TooltipUpdateGivesEveryPageAndTheCollapseButtonATipThatFollowsTheLayout)
{
    ASSERT_TRUE(m_frame.EnableDocking(0xF000));
    CreateBar(TRUE);
    m_pNav->EnableCollapse(TRUE);
    const CRect rectDocked(0, 0, 200, 300);
    ASSERT_TRUE(m_bar.DockToFrameSide(kAlignLeft, &rectDocked));
    m_frame.RecalcLayout();
    framestest::Settle(m_frame);

    // Another tooltip kind changes nothing; the tab kind re-creates the tooltip with all tools.
    m_pNav->SendMessage(RUVO_UPDATETOOLTIPS, 0x2);
    // No tooltip exists before the first update of the tab kind, so null shows that this message
    // made none.
    EXPECT_EQ(m_pNav->GetToolTip(), nullptr);
    m_pNav->SendMessage(RUVO_UPDATETOOLTIPS, 0x4);
    CToolTipCtrl* pTip = m_pNav->GetToolTip();
    ASSERT_TRUE(pTip != nullptr && pTip->GetSafeHwnd() != nullptr);
    // One tool for each of the four pages and one for the collapse button.
    EXPECT_EQ(pTip->GetToolCount(), kPages + 1);

    CZUVIOutlookPopupButton* pCollapse = m_pNav->GetCaptionButton(CZUVIOutlookPopupButton::KindCollapse);
    ASSERT_NE(pCollapse, nullptr);
    EXPECT_EQ(ToolRect(*pTip, *m_pNav, CZUVIOutlookWnd::CollapseToolId), pCollapse->m_rect);
    EXPECT_EQ(ToolText(*pTip, *m_pNav, CZUVIOutlookWnd::CollapseToolId), L"Minimize");
    for (int i = 0; i < kPages; ++i)
    {
        CString label;
        m_pNav->GetTabLabel(i, label);
        // Page tools are registered under the tab's ID, not its index.
        EXPECT_EQ(ToolText(*pTip, *m_pNav, m_pNav->GetTabID(i)), label) << i;
        EXPECT_EQ(ToolRect(*pTip, *m_pNav, m_pNav->GetTabID(i)), m_pNav->PageButtonRect(i)) << i;
    }

    // No further update message is sent from here on: the same tooltip must take over the new text
    // and rectangle from the layout alone.
    ASSERT_TRUE(m_pNav->ToggleCollapse());
    framestest::Settle(m_frame);
    ASSERT_TRUE(m_pNav->IsCollapsed());
    EXPECT_EQ(ToolText(*pTip, *m_pNav, CZUVIOutlookWnd::CollapseToolId), L"Expand");
    EXPECT_EQ(ToolRect(*pTip, *m_pNav, CZUVIOutlookWnd::CollapseToolId), pCollapse->m_rect);
}

TEST_F(OutlookBar, NavigationLayoutAnswersAccessibilityWithLargeButtonsCaptionButtonsToolbarAndPage)
{
    ASSERT_TRUE(m_frame.EnableDocking(0xF000));
    CreateBar(TRUE);
    m_pNav->EnableCollapse(TRUE);
    const CRect rectDocked(0, 0, 200, 300);
    ASSERT_TRUE(m_bar.DockToFrameSide(kAlignLeft, &rectDocked));
    m_frame.RecalcLayout();
    framestest::Settle(m_frame);
    // The docked height decides how many large buttons fit, so the expected child numbers are
    // built from the actual count.
    const long nLarge = m_pNav->GetLargeButtonCount();
    ASSERT_GT(nLarge, 0);

    long nCount = 0;
    ASSERT_EQ(m_pNav->get_accChildCount(&nCount), S_OK);
    // Children are numbered from 1: the large buttons, then the collapse button, then two window
    // children. With four large buttons that makes 7, with the collapse button as 5 and the
    // windows as 6 and 7.
    EXPECT_EQ(nCount, 2 + 1 + nLarge);

    EXPECT_EQ(AccText(*m_pNav, &CZUVIOutlookWnd::get_accName, 1), L"Page 1");
    EXPECT_EQ(AccRole(*m_pNav, 1), ROLE_SYSTEM_PAGETAB);
    EXPECT_EQ(AccText(*m_pNav, &CZUVIOutlookWnd::get_accName, nLarge + 1), L"Collapse Button");
    EXPECT_EQ(AccText(*m_pNav, &CZUVIOutlookWnd::get_accDefaultAction, nLarge + 1), L"Collapse");
    EXPECT_EQ(AccRole(*m_pNav, nLarge + 1), ROLE_SYSTEM_PUSHBUTTON);

    for (long nWindowChild : {nLarge + 2, nLarge + 3})
    {
        IDispatch* pDispatch = nullptr;
        EXPECT_EQ(m_pNav->get_accChild(Child(nWindowChild), &pDispatch), S_OK) << nWindowChild;
        ASSERT_NE(pDispatch, nullptr) << nWindowChild;
        // The getter hands out a counted reference, which the caller has to release.
        pDispatch->Release();
    }

    // Hit tests: a large button is its child, the toolbar answers its own object.
    VARIANT hit{};
    // accHitTest takes screen coordinates, which ButtonPoint already returns. A plain element
    // comes back as a child number, a window as an object that must be released.
    ASSERT_EQ(m_pNav->accHitTest(ButtonPoint(0).x, ButtonPoint(0).y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, 1);
    const CPoint ptToolbar = framestest::WindowRectOf(m_pNav->GetBottomToolBar()).CenterPoint();
    ASSERT_EQ(m_pNav->accHitTest(ptToolbar.x, ptToolbar.y, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH);
    hit.pdispVal->Release();

    VARIANT end{};
    EXPECT_EQ(m_pNav->accNavigate(NAVDIR_NEXT, Child(1), &end), E_INVALIDARG);

    // Collapsed, the vertical caption is a child too.
    ASSERT_TRUE(m_pNav->ToggleCollapse());
    framestest::Settle(m_frame);
    ASSERT_EQ(m_pNav->get_accChildCount(&nCount), S_OK);
    // The count of large buttons is read again because collapsing lays the window out anew. The
    // second 2 is the caption and the collapse button.
    EXPECT_EQ(nCount, 2 + 2 + m_pNav->GetLargeButtonCount());
    EXPECT_EQ(AccText(*m_pNav, &CZUVIOutlookWnd::get_accDefaultAction, m_pNav->GetLargeButtonCount() + 1), L"Expand");
}

TEST_F(OutlookBar, CompactLayoutHasNoLargeButtonsAndNoAccessibleValue)
{
    // Set before CreateBar, so that the bar is already compact when its pages are added.
    m_bar.SetCompactNavigationMode(TRUE);
    CreateBar(TRUE);
    EXPECT_EQ(m_pNav->GetLargeButtonCount(), 0);
    long nCount = 0;
    ASSERT_EQ(m_pNav->get_accChildCount(&nCount), S_OK);
    // Collapsing is not enabled here and there are no large buttons, so only the two window
    // children remain.
    EXPECT_EQ(nCount, 2);
    BSTR value = nullptr;
    // S_FALSE says that the object has no value, which is not an error; no string comes back to be
    // freed.
    EXPECT_EQ(m_pNav->get_accValue(Child(CHILDID_SELF), &value), S_FALSE);
}
}  // namespace outlook_bar_test
