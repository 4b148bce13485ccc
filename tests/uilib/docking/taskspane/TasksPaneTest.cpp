// The tasks pane in a real frame: clicking tasks, collapsing groups, the keyboard walk, the layout of
// its rows and the command state of its tasks.

#include "tests/uilib/docking/TasksPaneTestSupport.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

#include <algorithm>

namespace tasks_pane_test
{
using taskspanetest::TasksPaneFixture;

// Puts a pane into a real frame, sends it mouse and keyboard input and checks the commands that
// reach the frame together with the pane's state and rectangles. The frame collects commands in
// one list, so the tests clear it before the input they want to judge. Points to click are
// computed from the current layout, which changes when a group collapses, so they are asked for
// anew each time. Other tests set metrics, alignments and command states directly and compare the
// outcome with sums worked out from the task area.
constexpr UINT kOpen = 0x8101;
constexpr UINT kSave = 0x8102;
constexpr UINT kPrint = 0x8103;
constexpr UINT kHelp = 0x8104;

class TasksPaneTest : public TasksPaneFixture
{
protected:
    // Two groups: "File" with Open, a label, Save (disabled) and Print; "Help" with Help.
    void CreateSample()
    {
        CreatePane();
        ListenTo({kOpen, kSave, kPrint, kHelp});
        const int nFile = pane.AddGroup(0, L"File");
        // The tests address tasks by their place in the group: Open is 0, the label 1, Save 2 and
        // Print 3.
        pane.AddTask(nFile, L"Open", -1, kOpen);
        pane.AddLabel(nFile, L"Just a note");
        pane.AddTask(nFile, L"Save", -1, kSave);
        pane.AddTask(nFile, L"Print", -1, kPrint);
        // Sets the flag directly, without a command update. Such an update would ask the frame,
        // which enables Save again.
        pane.GetTask(nFile, 2)->m_bEnabled = FALSE;
        const int nHelp = pane.AddGroup(0, L"Help");
        pane.AddTask(nHelp, L"Help", -1, kHelp);
        pane.RecalcPaneLayout();
        editstest::PumpFor(50);
    }
};

TEST_F(TasksPaneTest, ClickingATaskSendsItsCommandOnlyForEnabledCommandTasks)
{
    CreateSample();
    struct Case
    {
        const char* name;
        int nTask;
        std::vector<UINT> expected;
    } cases[] = {{"command task", 0, {kOpen}},
                 {"label", 1, {}},
                 {"disabled task", 2, {}},
                 {"another command task", 3, {kPrint}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        frame.commands.clear();
        ClickAt(TaskPoint(0, c.nTask));
        EXPECT_EQ(frame.commands, c.expected);
        // Checked after every click, not just the one on the label.
        EXPECT_EQ(pane.GetHotTask() == pane.GetTask(0, 1), FALSE) << "a label never becomes hot";
    }
}

TEST_F(TasksPaneTest, PressOnOneTaskReleasedOnAnotherSendsNothing)
{
    CreateSample();
    ::BringToFront(frame.GetSafeHwnd());
    editstest::Press(TaskPoint(0, 0));
    // Print is an enabled command task, so the release would send its command if the pane looked
    // at the release alone.
    editstest::Release(TaskPoint(0, 3));
    editstest::PumpFor(80);
    EXPECT_TRUE(frame.commands.empty());
    // The pane is not left with a pressed task: the next click works.
    ClickAt(TaskPoint(0, 3));
    EXPECT_EQ(frame.commands, std::vector<UINT>{kPrint});
}

TEST_F(TasksPaneTest, ClickOnACaptionCollapsesAndExpandsTheGroup)
{
    CreateSample();
    CZUVITasksPaneGroup* pFile = pane.GetGroup(0);
    CZUVITasksPaneGroup* pHelp = pane.GetGroup(1);
    // Position and height are noted while the group is open, because the collapse changes both.
    const int nHelpTop = pHelp->m_rect.top;
    const int nFileTasks = pFile->m_rectGroup.Height();
    ASSERT_GT(nFileTasks, 0);

    ClickAt(CaptionPoint(0));
    EXPECT_TRUE(pFile->m_bIsCollapsed);
    // With the next caption at 200 and 80 pixels of tasks above it, it has to move to 120.
    EXPECT_EQ(pHelp->m_rect.top, nHelpTop - nFileTasks) << "the next group moves up by the hidden tasks";
    EXPECT_TRUE(pane.GetTask(0, 0)->m_rect.IsRectEmpty());
    // A task under the collapsed caption's old place is no longer there to click.
    frame.commands.clear();
    // The point is computed after the first collapse, so the click goes to the caption's new
    // place.
    ClickAt(CaptionPoint(1));
    EXPECT_TRUE(pHelp->m_bIsCollapsed);
    EXPECT_TRUE(frame.commands.empty());

    ClickAt(CaptionPoint(0));
    EXPECT_FALSE(pFile->m_bIsCollapsed);
    ClickAt(TaskPoint(0, 0));
    EXPECT_EQ(frame.commands, std::vector<UINT>{kOpen});
}

TEST_F(TasksPaneTest, AnimatedCollapseSettlesAndHidesTheHostedWindow)
{
    CreatePane();
    pane.SetAnimationEnabled(TRUE);
    const int nGroup = pane.AddGroup(0, L"Tools");
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 10, 10), &pane, 300));
    pane.AddWindow(nGroup, edit.GetSafeHwnd(), 40);
    pane.AddTask(nGroup, L"Run", -1, kOpen);
    editstest::PumpFor(50);
    ASSERT_TRUE(edit.IsWindowVisible());
    // Kept to show that expanding again restores exactly the same height.
    const int nExpanded = pane.GetGroup(nGroup)->m_rectGroup.Height();

    ClickAt(CaptionPoint(nGroup));
    // The checks on the final state wait until the animation has ended, for three seconds at most.
    EXPECT_TRUE(::PumpUntil([&] { return !pane.IsAnimating(); }, 3000));
    EXPECT_TRUE(pane.GetGroup(nGroup)->m_bIsCollapsed);
    // The hosted edit is a window of its own, so the pane has to hide it and not just stop drawing
    // its row.
    EXPECT_FALSE(edit.IsWindowVisible());

    ClickAt(CaptionPoint(nGroup));
    EXPECT_TRUE(::PumpUntil([&] { return !pane.IsAnimating(); }, 3000));
    EXPECT_FALSE(pane.GetGroup(nGroup)->m_bIsCollapsed);
    EXPECT_EQ(pane.GetGroup(nGroup)->m_rectGroup.Height(), nExpanded);
    EXPECT_TRUE(edit.IsWindowVisible());
    edit.DestroyWindow();
}

TEST_F(TasksPaneTest, AGroupToggledWhileAnotherAnimatesFlipsAtOnce)
{
    CreateSample();
    pane.SetAnimationEnabled(TRUE);
    pane.ToggleGroup(pane.GetGroup(0));
    // Without a running animation the toggles below would not test the case this test is about.
    ASSERT_TRUE(pane.IsAnimating());
    pane.ToggleGroup(pane.GetGroup(1));
    EXPECT_TRUE(pane.GetGroup(1)->m_bIsCollapsed);
    // The animated group itself ignores a second toggle until it has finished.
    pane.ToggleGroup(pane.GetGroup(0));
    // A second toggle that took effect would have opened the group again, so staying collapsed
    // proves that it was ignored.
    EXPECT_TRUE(pane.GetGroup(0)->m_bIsCollapsed);
    EXPECT_TRUE(::PumpUntil([&] { return !pane.IsAnimating(); }, 3000));
}

TEST_F(TasksPaneTest, KeyboardWalksCaptionsAndTasksAndActivates)
{
    CreateSample();
    // A point just above the bottom edge, where the two groups of the sample leave the pane empty.
    ClickAt(ScreenPoint(CPoint(pane.GetTaskArea().left + 2, pane.GetTaskArea().bottom - 4)));
    ASSERT_EQ(pane.GetFocusedCaption(), pane.GetGroup(0)) << "a click on empty space focuses the first item";

    editstest::Key(VK_DOWN);
    EXPECT_EQ(pane.GetFocusedTask(), pane.GetTask(0, 0));
    editstest::Key(VK_DOWN);
    EXPECT_EQ(pane.GetFocusedTask(), pane.GetTask(0, 1)) << "the keyboard reaches labels";
    editstest::Key(VK_DOWN);
    EXPECT_EQ(pane.GetFocusedTask(), pane.GetTask(0, 3)) << "disabled tasks are skipped";
    // Tab walks on just like the down key. After Print, the last task of the group, comes the next
    // caption.
    editstest::Key(VK_TAB);
    EXPECT_EQ(pane.GetFocusedCaption(), pane.GetGroup(1));
    editstest::Key(VK_LEFT);
    EXPECT_TRUE(pane.GetGroup(1)->m_bIsCollapsed);
    // The group has to be open again, because the next step walks into its task.
    editstest::Key(VK_RIGHT);
    EXPECT_FALSE(pane.GetGroup(1)->m_bIsCollapsed);
    editstest::Key(VK_DOWN);
    EXPECT_EQ(pane.GetFocusedTask(), pane.GetTask(1, 0));
    editstest::Key(VK_DOWN);
    EXPECT_EQ(pane.GetFocusedTask(), pane.GetTask(1, 0)) << "without a bottom window the last item keeps the focus";

    frame.commands.clear();
    editstest::Key(VK_RETURN);
    editstest::PumpFor(60);
    EXPECT_EQ(frame.commands, std::vector<UINT>{kHelp});

    // With Ctrl held the pane leaves the keys alone.
    editstest::SendKey(VK_CONTROL);
    editstest::Key(VK_UP);
    // Ctrl has to be released again, or the keys that follow would count as pressed with it.
    editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    editstest::PumpFor(40);
    EXPECT_EQ(pane.GetFocusedTask(), pane.GetTask(1, 0));

    // Shift+Tab walks backwards, from the task to the caption above it.
    editstest::ShiftKey(VK_TAB);
    EXPECT_EQ(pane.GetFocusedCaption(), pane.GetGroup(1));
}

TEST_F(TasksPaneTest, AGroupWithoutNameHasNoCaptionAndNeverCollapses)
{
    CreatePane();
    const int nGroup = pane.AddGroup(0, L"");
    pane.AddTask(nGroup, L"First", -1, kOpen);
    pane.AddTask(nGroup, L"Second", -1, kSave);
    pane.SetFocus();
    pane.FocusFirstItem();
    EXPECT_TRUE(pane.GetGroup(nGroup)->m_rect.IsRectEmpty());
    EXPECT_EQ(pane.GetFocusedTask(), pane.GetTask(nGroup, 0)) << "the walk goes straight into the tasks";
    // Calls the handler directly to see its answer: FALSE means that the key had no use here.
    EXPECT_FALSE(pane.ProcessKey(VK_LEFT));
    EXPECT_FALSE(pane.GetGroup(nGroup)->m_bIsCollapsed);
}

TEST_F(TasksPaneTest, RowsFollowTheMetricsAndSeparatorsKeepTheirHeight)
{
    CreatePane();
    // Five different numbers, so a metric used in the wrong place changes a sum below.
    pane.SetVertMargin(5);
    pane.SetHorzMargin(7);
    pane.SetGroupCaptionHeight(30);
    pane.SetTaskSpacing(3);
    pane.SetTasksHorzOffset(9);
    const int nGroup = pane.AddGroup(0, L"Group");
    pane.AddTask(nGroup, L"Task", -1, kOpen);
    pane.AddSeparator(nGroup);
    pane.AddTask(nGroup, L"After", -1, kSave);

    const CRect& area = pane.GetTaskArea();
    const CZUVITasksPaneGroup* pGroup = pane.GetGroup(nGroup);
    // The caption starts at the vertical margin of 5 and is 30 high, so it ends at 35. The
    // horizontal margin of 7 is taken off both sides.
    EXPECT_EQ(pGroup->m_rect, CRect(area.left + 7, area.top + 5, area.right - 7, area.top + 35));
    const CRect task = pane.GetTask(nGroup, 0)->m_rect;
    // The task's offset is added to the margin: 7 + 9 = 16 pixels from the left edge of the area.
    EXPECT_EQ(task.left, area.left + 7 + 9);
    EXPECT_EQ(task.top, pGroup->m_rect.bottom + 3) << "task spacing before the first task";
    const CRect separator = pane.GetTask(nGroup, 1)->m_rect;
    EXPECT_EQ(separator.top, task.bottom + 3);
    EXPECT_EQ(separator.Height(), 10) << "an empty separator is ten pixels high";
    EXPECT_EQ(pane.GetTask(nGroup, 2)->m_rect.top, separator.bottom + 3);
}

TEST_F(TasksPaneTest, BottomGroupStandsAtTheBottomAndWindowTasksFollowTheirAlignment)
{
    CreatePane();
    pane.SetVertMargin(6);
    pane.SetTasksHorzOffset(10);
    pane.AddTask(pane.AddGroup(0, L"Top"), L"One", -1, kOpen);
    const int nBottom = pane.AddGroup(0, L"Bottom", TRUE);
    CWnd boxes[3];
    // The checks below show the meaning: 1 stands at the left, 2 at the right and 3 in the middle.
    const int aligns[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
    {
        // Created without WS_VISIBLE, so the windows can be visible at the end only if the pane
        // has shown them.
        ASSERT_TRUE(boxes[i].Create(L"STATIC", L"", WS_CHILD, CRect(), &pane, 400 + i));
        pane.AddWindow(nBottom, boxes[i].GetSafeHwnd(), 20, 50, aligns[i]);
    }
    pane.RecalcPaneLayout();
    const CRect& area = pane.GetTaskArea();
    // The vertical margin of 6 is kept below the group too.
    EXPECT_EQ(pane.GetGroup(nBottom)->m_rectGroup.bottom, area.bottom - 6);

    const int nLeft = pane.GetGroup(nBottom)->m_rectGroup.left + 10;
    // The task offset applies on the right side as well, so both limits lie 10 pixels inside the
    // group.
    const int nRight = pane.GetGroup(nBottom)->m_rectGroup.right - 10;
    CRect rect;
    boxes[0].GetWindowRect(rect);
    pane.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(nLeft, rect.top, nLeft + 50, rect.top + 20));
    boxes[1].GetWindowRect(rect);
    pane.ScreenToClient(rect);
    EXPECT_EQ(rect.right, nRight);
    EXPECT_EQ(rect.Width(), 50);
    boxes[2].GetWindowRect(rect);
    pane.ScreenToClient(rect);
    // Half of the space left over goes to the left: between 20 and 220 a window 50 wide starts at
    // 20 + (200 - 50) / 2 = 95.
    EXPECT_EQ(rect.left, nLeft + (nRight - nLeft - 50) / 2);
    for (CWnd& box : boxes)
        EXPECT_TRUE(box.IsWindowVisible());
}

TEST_F(TasksPaneTest, HideSingleCaptionTakesTheCaptionAwayWhileOneGroupShows)
{
    CreatePane();
    pane.SetHideSingleCaption(TRUE);
    const int nFirst = pane.AddGroup(0, L"Only");
    pane.AddTask(nFirst, L"Task", -1, kOpen);
    EXPECT_EQ(pane.GetGroup(nFirst)->m_rect.Height(), 0);
    pane.AddGroup(0, L"Second");
    // The second group has no tasks, yet it is enough to bring the first group's caption back.
    EXPECT_GT(pane.GetGroup(nFirst)->m_rect.Height(), 0);
}

TEST_F(TasksPaneTest, CommandStateEnablesTasksAndTakesTextUpToTheTab)
{
    CreateSample();
    frame.states[kOpen].bEnabled = FALSE;
    pane.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_FALSE(pane.GetTask(0, 0)->m_bEnabled);
    // The sample disabled Save by hand, and no state was set for it in the frame. The update
    // overrides the flag with the frame's answer.
    EXPECT_TRUE(pane.GetTask(0, 2)->m_bEnabled) << "the frame answers Save as enabled";
    frame.states[kOpen].bEnabled = TRUE;
    pane.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_TRUE(pane.GetTask(0, 0)->m_bEnabled);

    CZUVITaskCmdUI state;
    state.m_pTasksPane = &pane;
    // The index is 0 while the text ends up in task 3, so the task is found by its command id and
    // not by this index.
    state.m_nIndex = 0;
    state.m_nID = kPrint;
    state.SetText(L"Print now\tCtrl+P");
    // The tab and the shortcut behind it are cut off before the text becomes the task's name.
    EXPECT_EQ(pane.GetTask(0, 3)->m_strName, CString(L"Print now"));
}

TEST_F(TasksPaneTest, OutOfRangePositionsAnswerNothing)
{
    CreateSample();
    // Start at 0 so that the -1 expected below proves that the failed search wrote to them.
    int nGroup = 0, nTask = 0;
    // The sample has groups 0 and 1, and four tasks in the first, so 2 and 4 are the first
    // positions past the end.
    EXPECT_EQ(pane.GetGroup(2), nullptr);
    EXPECT_EQ(pane.GetGroup(-1), nullptr);
    EXPECT_EQ(pane.GetTask(0, 4), nullptr);
    EXPECT_FALSE(pane.FindWindowTask(frame.GetSafeHwnd(), nGroup, nTask));
    EXPECT_EQ(nGroup, -1);
    EXPECT_EQ(nTask, -1);
    // A group that does not exist takes no task, and the answer is -1 instead of a position.
    EXPECT_EQ(pane.AddTask(5, L"Nowhere"), -1);
}
}  // namespace tasks_pane_test
