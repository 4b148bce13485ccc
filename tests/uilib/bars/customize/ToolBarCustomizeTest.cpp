// Customizing toolbars with the mouse: a button dragged to another bar moves there, a button
// dragged off every bar is deleted, and a press selects instead of running the command.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "tests/support/FreedMemoryWatch.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"

namespace tool_bar_customize_test
{
using barstest::ButtonPoint;
using barstest::CBarsTestFrame;
using barstest::CreateTextToolBar;
using barstest::DragWithHand;

std::vector<UINT> Commands(const CZUVIToolBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        ids.push_back(bar.GetButtonCommand(i));
    return ids;
}

class ToolBarCustomizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 360)));
        for (const UINT nID : {101u, 102u, 103u, 201u, 202u})
            frame.states[nID] = {TRUE, 0};
        ASSERT_TRUE(CreateTextToolBar(first, frame, CRect(0, 0, 400, 30), {101, 102, 103}, 0xE800));
        ASSERT_TRUE(CreateTextToolBar(second, frame, CRect(0, 60, 400, 90), {201, 202}, 0xE801));
        BringToFront(frame.GetSafeHwnd());
        ASSERT_TRUE(CZUVIToolBar::SwitchCustomizeMode(TRUE));
    }
    void TearDown() override
    {
        CZUVIToolBar::SwitchCustomizeMode(FALSE);
        frame.DestroyWindow();
    }

    CBarsTestFrame frame;
    CZUVIToolBar first;
    CZUVIToolBar second;
};

TEST_F(ToolBarCustomizeTest, SwitchingTheModeTwiceIsRefusedAndAPressSelectsWithoutRunning)
{
    EXPECT_FALSE(CZUVIToolBar::SwitchCustomizeMode(TRUE));
    // A press waits in the drag detection until the release: both go in at once.
    editstest::ClickQueued(ButtonPoint(first, 1));
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(first.GetSelectedButtonIndex(), 1);
    EXPECT_EQ(CZUVIToolBar::GetSelectedToolbar(), &first);

    // Selecting on another bar takes the selection away from the first.
    editstest::ClickQueued(ButtonPoint(second, 0));
    EXPECT_EQ(first.GetSelectedButtonIndex(), -1);
    EXPECT_EQ(second.GetSelectedButtonIndex(), 0);
    EXPECT_EQ(CZUVIToolBar::GetSelectedToolbar(), &second);
}

TEST_F(ToolBarCustomizeTest, AButtonDraggedToAnotherBarMovesThere)
{
    // Onto the left half of the second bar's second button: it lands before that button.
    const CSize leftHalf(-second.GetButton(1)->Rect().Width() / 4, 0);
    DragWithHand(ButtonPoint(first, 1), ButtonPoint(second, 1, leftHalf));

    EXPECT_EQ(Commands(first), (std::vector<UINT>{101, 103}));
    EXPECT_EQ(Commands(second), (std::vector<UINT>{201, 102, 202}));
    EXPECT_EQ(second.GetButtonText(1), L"B102");
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(second.GetDropIndex(), -1);
}

TEST_F(ToolBarCustomizeTest, AButtonDroppedWhereNoBarTakesItIsDeleted)
{
    CPoint ptAway(250, 200);
    frame.ClientToScreen(&ptAway);
    DragWithHand(ButtonPoint(first, 0), ptAway);

    EXPECT_EQ(Commands(first), (std::vector<UINT>{102, 103}));
    EXPECT_EQ(Commands(second), (std::vector<UINT>{201, 202}));
}

TEST_F(ToolBarCustomizeTest, AShortDragToTheRightOpensAGroupBeforeTheButton)
{
    // Just past the button's right edge: the drop position is right after it, so it stays and a
    // separator goes before it.
    const CRect rect = first.GetButton(1)->Rect();
    DragWithHand(ButtonPoint(first, 1), ButtonPoint(first, 1, CSize(rect.Width() / 2 + 3, 0)));

    EXPECT_EQ(Commands(first), (std::vector<UINT>{101, 0, 102, 103}));
    EXPECT_TRUE(first.GetButton(1)->IsSeparator());
}

TEST_F(ToolBarCustomizeTest, TheButtonMenuOffersStartGroupAfterTheFirstButtonOnlyAndItsCommandsEditTheBar)
{
    ASSERT_GE(first.InsertSeparator(2), 0);  // 101, 102, separator, 103
    const auto stateOf = [](CMenu& menu, UINT nID) { return menu.GetMenuState(nID, MF_BYCOMMAND); };
    const auto freshMenu = [](CMenu& menu)
    {
        menu.CreatePopupMenu();
        for (UINT nID = CZUVIToolBar::CmdResetToDefault; nID <= CZUVIToolBar::CmdStartGroup; ++nID)
            menu.AppendMenu(MF_STRING, nID, L"item");
    };

    CMenu forFirst;
    freshMenu(forFirst);
    EXPECT_TRUE(first.PrepareCustomizeMenu(first.GetButton(0), &forFirst));
    EXPECT_NE(stateOf(forFirst, CZUVIToolBar::CmdStartGroup) & MF_GRAYED, 0u);
    // A text-only button without an image cannot copy one.
    EXPECT_NE(stateOf(forFirst, CZUVIToolBar::CmdCopyButtonImage) & MF_GRAYED, 0u);
    EXPECT_NE(stateOf(forFirst, CZUVIToolBar::CmdText) & MF_CHECKED, 0u);

    CMenu afterSeparator;
    freshMenu(afterSeparator);
    first.PrepareCustomizeMenu(first.GetButton(3), &afterSeparator);
    EXPECT_EQ(stateOf(afterSeparator, CZUVIToolBar::CmdStartGroup) & MF_GRAYED, 0u);
    EXPECT_NE(stateOf(afterSeparator, CZUVIToolBar::CmdStartGroup) & MF_CHECKED, 0u);

    // "Start Group" on the button after the separator closes the group; "Delete" removes the button.
    editstest::ClickQueued(ButtonPoint(first, 3));
    ASSERT_EQ(first.GetSelectedButtonIndex(), 3);
    first.SendMessage(WM_COMMAND, CZUVIToolBar::CmdStartGroup);
    EXPECT_EQ(Commands(first), (std::vector<UINT>{101, 102, 103}));
    EXPECT_EQ(first.GetSelectedButtonIndex(), 2);
    first.SendMessage(WM_COMMAND, CZUVIToolBar::CmdDeleteButton);
    EXPECT_EQ(Commands(first), (std::vector<UINT>{101, 102}));
    EXPECT_EQ(first.GetSelectedButtonIndex(), -1);
}

TEST_F(ToolBarCustomizeTest, DropPositionsFollowTheNearerEdgeOfTheButtonUnderThePointer)
{
    struct Case
    {
        int nButton;
        int nDx;  // from the button's centre
        int nExpected;
    };
    const Case cases[] = {{0, -4, 0}, {0, 4, 1}, {2, 4, 3}, {2, -4, 2}};
    for (const Case& c : cases)
    {
        CRect rectMarker;
        const CPoint point = first.GetButton(c.nButton)->Rect().CenterPoint() + CSize(c.nDx, 0);
        EXPECT_EQ(first.FindDropIndex(point, rectMarker), c.nExpected) << c.nButton << " " << c.nDx;
        EXPECT_EQ(rectMarker.Width(), 6);
    }
    // Beyond the last button of the row: after it.
    CRect rectMarker;
    EXPECT_EQ(first.FindDropIndex(CPoint(390, 10), rectMarker), 3);
}

// A control button that lives on pages of its own, so that a touch after its end shows (a
// FreedMemoryWatch must be alive).
class CWatchedComboButton : public CZUVIToolbarComboBoxButton
{
public:
    using CZUVIToolbarComboBoxButton::CZUVIToolbarComboBoxButton;
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};

class ToolBarCustomizeButtonEnd : public ToolBarCustomizeTest
{
protected:
    FreedMemoryWatch m_watch;
};

// A button being resized that a call removes from its bar (or replaces) is not read afterwards: the
// resize goes on without it and ends with the release.
TEST_F(ToolBarCustomizeButtonEnd, AButtonRemovedWhileItIsResizedIsNotReadAfterwards)
{
    enum class Removal
    {
        One,
        All,
        Replaced
    };
    for (const Removal removal : {Removal::One, Removal::All, Removal::Replaced})
    {
        SCOPED_TRACE(removal == Removal::One ? "one removed" : removal == Removal::All ? "all removed" : "replaced");
        const int nIndex = first.InsertButton(new CWatchedComboButton(301, -1, CBS_DROPDOWNLIST, 120));
        ASSERT_GE(nIndex, 0);
        first.AdjustLayout();
        first.UpdateWindow();
        const CRect rectButton = first.GetButton(nIndex)->Rect();
        CPoint point(rectButton.right - 2, rectButton.CenterPoint().y);
        first.ClientToScreen(&point);
        editstest::Press(point);
        ASSERT_EQ(CWnd::GetCapture(), &first) << "the press starts a resize";
        if (removal == Removal::All)
            first.RemoveAllButtons();
        else if (removal == Removal::One)
            ASSERT_TRUE(first.RemoveButton(nIndex));
        else
            ASSERT_EQ(first.ReplaceButton(301, CZUVIToolbarButton(302, -1)), 1);
        editstest::MoveMouse(point + CSize(30, 0));
        editstest::Release(point + CSize(30, 0));
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_EQ(m_watch.Touches(), 0);
    }
}
}  // namespace tool_bar_customize_test
