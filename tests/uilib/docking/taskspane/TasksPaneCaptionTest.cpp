// The tasks pane's caption buttons for its pages, docked and floating, and what the pane paints.

#include "tests/uilib/docking/DockingTestSupport.h"
#include "tests/uilib/docking/TasksPaneTestSupport.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/floating/ZUVITaskPaneMiniFrameWnd.h"

namespace tasks_pane_caption_test
{
using taskspanetest::TasksPaneFixture;

// Drives a pane's non-client paint and then reads the flags of its caption buttons, to prove when
// back, forward and the pages button show. The flags are refreshed by WM_NCPAINT, so the checks
// here send that message before they read them. The same rule is followed through a docked pane, a
// tabbed pane and a floating pane, whose mini frame carries the buttons instead. The last test
// compares single pixels of a painted pane with the theme's colours.
constexpr UINT kHits[] = {CZUVITasksPane::HitBack, CZUVITasksPane::HitForward, CZUVITasksPane::HitPagesMenu};

class TasksPaneCaptionTest : public TasksPaneFixture
{
protected:
    // Hidden flags of back, forward and the pages button, after the caption was painted.
    std::vector<BOOL> HiddenPageButtons()
    {
        // SendMessage returns after the paint handler has run, so the flags below are already up
        // to date.
        pane.SendMessage(WM_NCPAINT);
        std::vector<BOOL> hidden;
        for (const UINT nHit : kHits)
        {
            const CZUVICaptionButton* pButton = pane.FindCaptionButton(nHit);
            // A button that does not exist counts as hidden, so TRUE does not tell the two cases
            // apart. The order of the result is that of kHits.
            hidden.push_back(pButton == nullptr || pButton->m_bHidden);
        }
        return hidden;
    }
};

TEST_F(TasksPaneCaptionTest, PageButtonsShowForSeveralPagesUnlessAnotherNavigationShows)
{
    CreatePane();
    EXPECT_EQ(HiddenPageButtons(), (std::vector<BOOL>{TRUE, TRUE, TRUE})) << "one page";

    taskspanetest::CTestTasksPane second;
    CreatePaneOf(second, CRect(260, 10, 400, 300), L"Second");
    second.AddPage(L"More");
    second.SendMessage(WM_NCPAINT);
    for (const UINT nHit : kHits)
        EXPECT_FALSE(second.FindCaptionButton(nHit)->m_bHidden) << nHit;
    // On the first page the history holds nothing earlier, so back is shown but disabled. After
    // the visit to page 1 back is enabled, while forward has nothing ahead of it.
    EXPECT_FALSE(second.FindCaptionButton(CZUVITasksPane::HitBack)->m_bEnabled);
    second.SetActivePage(1);
    second.SendMessage(WM_NCPAINT);
    EXPECT_TRUE(second.FindCaptionButton(CZUVITasksPane::HitBack)->m_bEnabled);
    EXPECT_FALSE(second.FindCaptionButton(CZUVITasksPane::HitForward)->m_bEnabled);

    // A real click on the back button goes back.
    const CRect rectBack = dockingtest::ScreenRectOf(second, CZUVITasksPane::HitBack);
    // An empty rectangle would send the real click to a point that has nothing to do with the
    // button.
    ASSERT_FALSE(rectBack.IsRectEmpty());
    ClickAt(rectBack.CenterPoint());
    EXPECT_EQ(second.GetActivePageIndex(), 0);
    second.DestroyWindow();

    taskspanetest::CTestTasksPane tabbed;
    tabbed.SetTabPages(TRUE);
    CreatePaneOf(tabbed, CRect(260, 10, 400, 300), L"Tabs");
    tabbed.AddPage(L"More");
    tabbed.SendMessage(WM_NCPAINT);
    for (const UINT nHit : kHits)
        EXPECT_TRUE(tabbed.FindCaptionButton(nHit)->m_bHidden) << "the tab strip navigates instead";
    tabbed.DestroyWindow();
}

TEST_F(TasksPaneCaptionTest, FloatingPaneSitsInItsOwnFrameWithPageButtons)
{
    CreatePane();
    pane.SetControlBarStyle(0xF);
    ASSERT_TRUE(pane.FloatBar(CRect(500, 100, 700, 400)));
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVITaskPaneMiniFrameWnd, pane.GetParentMiniFrame());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_FALSE(pane.NeedsNavigationToolBar()) << "its frame offers the navigation";
    pFrame->ReplaceCaptionButtons(CZUVIMiniFrameWnd::ButtonClose);
    EXPECT_NE(pFrame->FindCaptionButton(CZUVIMiniFrameWnd::HitClose), nullptr);
    // The 0x70 bits stay set although the call above passed ButtonClose alone, so replacing the
    // buttons does not drop them.
    EXPECT_EQ(pFrame->GetCaptionButtonFlags(), CZUVIMiniFrameWnd::ButtonClose | 0x70);

    auto pageButtonsHidden = [&]
    {
        pFrame->SendMessage(WM_NCPAINT);
        std::vector<BOOL> hidden;
        for (const UINT nHit : kHits)
        {
            const CZUVICaptionButton* pButton = pFrame->FindCaptionButton(nHit);
            hidden.push_back(pButton == nullptr || pButton->m_bHidden);
        }
        return hidden;
    };
    // The pane still has one page here. Adding a second one below changes the answer in the same
    // frame, without floating the pane again.
    EXPECT_EQ(pageButtonsHidden(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
    pane.AddPage(L"More");
    EXPECT_EQ(pageButtonsHidden(), (std::vector<BOOL>{FALSE, FALSE, FALSE}));

    const struct
    {
        UINT nHit;
        LPCTSTR lpszTip;
    } tips[] = {{CZUVITasksPane::HitBack, L"Back"},
                {CZUVITasksPane::HitForward, L"Forward"},
                {CZUVITasksPane::HitPagesMenu, L"Other Tasks Pane"}};
    for (const auto& tip : tips)
    {
        CString strTip;
        EXPECT_TRUE(CZUVITaskPaneMiniFrameWnd::GetCaptionButtonTip(tip.nHit, strTip));
        EXPECT_EQ(strTip, CString(tip.lpszTip));
    }
}

TEST_F(TasksPaneCaptionTest, PaneIsPaintedByTheTheme)
{
    CreatePane();
    const int nGroup = pane.AddGroup(0, L"Group");
    pane.AddTask(nGroup, L"Task", -1, 1);
    pane.RedrawWindow();
    // Gives the window time to finish painting before pixels are read from it.
    editstest::PumpFor(50);
    const CZUVITasksPaneGroup* pGroup = pane.GetGroup(nGroup);
    const CPoint ptCaption(pGroup->m_rect.left + 3, pGroup->m_rect.top + 2);
    // One group with one task leaves the lower left corner of the task area bare, so this pixel
    // shows plain background.
    const CPoint ptEmpty(pane.GetTaskArea().left + 3, pane.GetTaskArea().bottom - 3);
    EXPECT_EQ(editstest::ClientPixel(pane, ptCaption), ZUVIGlobalData.barFaceColor) << "the caption band";
    EXPECT_EQ(editstest::ClientPixel(pane, ptEmpty), ZUVIGlobalData.windowColor) << "the background";
}
}  // namespace tasks_pane_caption_test
