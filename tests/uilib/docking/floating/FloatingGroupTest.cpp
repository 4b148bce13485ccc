// Panes floating together in one frame move as a group: dragged by the frame's caption with the real
// mouse the whole group docks at a frame edge, beside a docked pane or into another floating group;
// hiding its panes hides the frame, and a double click on its caption docks every pane back; a pane
// docked out of a group goes back into it on a double click.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"

namespace floating_group_test
{
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;

class FloatingGroup : public dockingtest::TwoPanesTest
{
protected:
    void SetUp() override
    {
        TwoPanesTest::SetUp();
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeOutline);
        ASSERT_TRUE(CreatePane(m_first, 501, L"First"));
        ASSERT_TRUE(CreatePane(m_second, 502, L"Second"));
        ASSERT_TRUE(CreatePane(m_third, 503, L"Third"));
        ASSERT_TRUE(m_third.DockToFrameSide(Bar::AlignRight, nullptr));
        ShowFrame();
        m_pGroup = MakeGroup(m_first, m_second, CRect(150, 200, 450, 420));
        ASSERT_NE(m_pGroup, nullptr);
    }

    void TearDown() override
    {
        if (m_third.GetSafeHwnd() != nullptr)
            m_third.DestroyWindow();
        TwoPanesTest::TearDown();
    }

    // The two panes float side by side in one frame at the rectangle.
    CZUVIMultiMiniFrameWnd* MakeGroup(Pane& pane, Pane& beside, const CRect& rect)
    {
        if (!pane.FloatBar(rect, 0, true) || !beside.FloatBar(rect + CSize(0, 260), 0, true))
            return nullptr;
        PumpFor(50);
        auto* pGroup = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pane.GetParentMiniFrame());
        if (pGroup == nullptr)
            return nullptr;
        CRect rectPane;
        pane.GetWindowRect(&rectPane);
        ::SetCursorPos(rectPane.right - 6, rectPane.CenterPoint().y);
        pGroup->AddBarAtCursor(&beside);
        PumpFor(50);
        return beside.GetParentMiniFrame() == pGroup ? pGroup : nullptr;
    }

    // Drags the group by its caption to the point and lets go there.
    void DragGroupTo(CZUVIMiniFrameWnd& group, CPoint ptTo)
    {
        const CPoint ptFrom = dockingtest::FloatingCaptionPoint(group);
        editstest::Press(ptFrom);
        dockingtest::MoveInSteps(ptFrom, ptTo);
        editstest::Release(ptTo);
        PumpFor(150);
    }

    CRect ClientOnScreen()
    {
        CRect rect;
        m_frame.GetClientRect(&rect);
        m_frame.ClientToScreen(&rect);
        return rect;
    }

    CZUVIDockManager& Manager() { return *m_frame.GetDockManager(); }

    Pane m_third;
    CZUVIMultiMiniFrameWnd* m_pGroup = nullptr;
};

TEST_F(FloatingGroup, DraggedToAFrameEdgeTheWholeGroupDocksInOneSliderThere)
{
    const HWND hGroup = m_pGroup->GetSafeHwnd();
    const CRect rectClient = ClientOnScreen();
    DragGroupTo(*m_pGroup, CPoint(rectClient.left + 5, rectClient.CenterPoint().y));

    EXPECT_FALSE(::IsWindow(hGroup));
    EXPECT_EQ(Manager().GetMiniFrames().GetCount(), 0);
    for (Pane* pPane : {&m_first, &m_second})
    {
        EXPECT_EQ(pPane->GetParentMiniFrame(), nullptr);
        EXPECT_EQ(pPane->GetParent(), &m_frame);
        EXPECT_EQ(pPane->GetCurrentAlignment(), Bar::AlignLeft);
        EXPECT_TRUE(pPane->IsWindowVisible());
        EXPECT_NE(Manager().GetBars().Find(pPane), nullptr);
    }
    CZUVISlider* pSlider = m_first.GetDefaultSlider();
    ASSERT_NE(pSlider, nullptr);
    EXPECT_EQ(m_second.GetDefaultSlider(), pSlider);
    EXPECT_EQ(pSlider->GetCurrentAlignment(), Bar::AlignLeft);
    // Still side by side, and both against the frame's left edge.
    CRect rectFirst, rectSecond;
    m_first.GetWindowRect(&rectFirst);
    m_second.GetWindowRect(&rectSecond);
    EXPECT_EQ(rectFirst.left, rectClient.left);
    EXPECT_LE(rectFirst.right, rectSecond.left);
    EXPECT_EQ(rectFirst.top, rectSecond.top);
}

TEST_F(FloatingGroup, DroppedNearADockedPanesEdgeTheGroupGoesInBesideIt)
{
    CRect rectThird;
    m_third.GetWindowRect(&rectThird);
    DragGroupTo(*m_pGroup, CPoint(rectThird.left + 5, rectThird.CenterPoint().y));

    EXPECT_EQ(Manager().GetMiniFrames().GetCount(), 0);
    CZUVISlider* pSlider = m_third.GetDefaultSlider();
    ASSERT_NE(pSlider, nullptr);
    for (Pane* pPane : {&m_first, &m_second})
    {
        EXPECT_EQ(pPane->GetParentMiniFrame(), nullptr);
        EXPECT_EQ(pPane->GetDefaultSlider(), pSlider);
        EXPECT_EQ(pPane->GetCurrentAlignment(), Bar::AlignRight);
        CRect rect;
        pPane->GetWindowRect(&rect);
        m_third.GetWindowRect(&rectThird);
        EXPECT_LE(rect.right, rectThird.left);
    }
}

TEST_F(FloatingGroup, DroppedOnAnotherGroupTheTreesBecomeOneAndTheDraggedFrameGoes)
{
    Pane fourth;
    ASSERT_TRUE(CreatePane(fourth, 504, L"Fourth"));
    CZUVIMultiMiniFrameWnd* pOther = MakeGroup(m_third, fourth, CRect(480, 150, 700, 400));
    ASSERT_NE(pOther, nullptr);
    const HWND hDragged = m_pGroup->GetSafeHwnd();
    CRect rectThird;
    m_third.GetWindowRect(&rectThird);
    DragGroupTo(*m_pGroup, CPoint(rectThird.left + 6, rectThird.CenterPoint().y));

    EXPECT_FALSE(::IsWindow(hDragged));
    EXPECT_EQ(pOther->HasBar(), 4);
    for (Pane* pPane : {&m_first, &m_second, &m_third, &fourth})
        EXPECT_EQ(pPane->GetParentMiniFrame(), pOther);
    EXPECT_EQ(Manager().GetMiniFrames().GetCount(), 1);
    CRect rectFirst;
    m_first.GetWindowRect(&rectFirst);
    m_third.GetWindowRect(&rectThird);
    EXPECT_LE(rectFirst.right, rectThird.left);
    fourth.DestroyWindow();
}

// Moved without a stop from one group straight onto the next, the pane's frame waits the hover delay
// over the second group, resting there, and joins that one only.
TEST_F(FloatingGroup, AFrameMovedStraightOntoASecondGroupJoinsItAfterResting)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeImmediate);
    // Long enough that crossing the first group cannot join it, whatever the machine's load.
    const CZUVIScopedValue delay(CZUVIDockManager::s_nPaneHoverDelay, 1500);
    Pane fourth, moving;
    ASSERT_TRUE(CreatePane(fourth, 504, L"Fourth"));
    ASSERT_TRUE(CreatePane(moving, 505, L"Moving"));
    CRect rectGroup;
    m_pGroup->GetWindowRect(&rectGroup);
    CZUVIMultiMiniFrameWnd* pOther =
        MakeGroup(m_third, fourth, CRect(rectGroup.right, rectGroup.top, rectGroup.right + 260, rectGroup.bottom));
    ASSERT_NE(pOther, nullptr);
    ASSERT_TRUE(moving.FloatBar(
        CRect(rectGroup.left, rectGroup.bottom + 40, rectGroup.left + 200, rectGroup.bottom + 200), 0, true));
    PumpFor(50);
    auto* pMovingFrame = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, moving.GetParentMiniFrame());
    ASSERT_NE(pMovingFrame, nullptr);
    const HWND hMovingFrame = pMovingFrame->GetSafeHwnd();

    CRect rectFirst, rectThird;
    m_first.GetWindowRect(&rectFirst);
    m_third.GetWindowRect(&rectThird);
    const CPoint ptOnFirstGroup = rectFirst.CenterPoint();
    const CPoint ptOnSecondGroup(rectThird.left + 6, rectThird.CenterPoint().y);
    ::BringToFront(hMovingFrame);
    const CPoint ptCaption = dockingtest::FloatingCaptionPoint(*pMovingFrame);
    editstest::Press(ptCaption);
    dockingtest::MoveInSteps(ptCaption, ptOnFirstGroup, 4);
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptOnSecondGroup);
    // The mouse rests: only the frame's hover timer can bring the join.
    const bool bJoined = PumpUntil([&] { return moving.GetParentMiniFrame() == pOther; },
                                   DWORD(3 * CZUVIDockManager::s_nPaneHoverDelay));
    editstest::Release(ptOnSecondGroup);
    PumpFor(100);

    EXPECT_TRUE(bJoined);
    EXPECT_EQ(moving.GetParentMiniFrame(), pOther);
    EXPECT_EQ(pOther->HasBar(), 3);
    EXPECT_EQ(m_pGroup->HasBar(), 2) << "the group crossed on the way takes nothing";
    EXPECT_FALSE(::IsWindow(hMovingFrame) && ::IsWindowVisible(hMovingFrame));
    fourth.DestroyWindow();
    moving.DestroyWindow();
}

// Let go over a docked pane before the hover delay passed, the frame stays where it was dropped: the
// wait ends with the drag.
TEST_F(FloatingGroup, AFrameDroppedBeforeTheHoverDelayStaysFloating)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeImmediate);
    const CZUVIScopedValue delay(CZUVIDockManager::s_nPaneHoverDelay, 600);
    CRect rectThird;
    m_third.GetWindowRect(&rectThird);
    const CPoint ptOnThird(rectThird.left + 6, rectThird.CenterPoint().y);
    ::BringToFront(m_pGroup->GetSafeHwnd());
    const CPoint ptCaption = dockingtest::FloatingCaptionPoint(*m_pGroup);
    // The moves and the release are taken with timers held back: the delay cannot pass while a
    // loaded machine takes its time over them.
    editstest::Press(ptCaption);
    for (int nStep = 1; nStep <= 4; ++nStep)
        editstest::MoveWithoutTimers(
            ptCaption + CSize((ptOnThird - ptCaption).cx * nStep / 4, (ptOnThird - ptCaption).cy * nStep / 4));
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    editstest::PumpWithoutTimersUntil([] { return (::GetKeyState(VK_LBUTTON) & 0x8000) == 0; });
    PumpFor(3 * CZUVIDockManager::s_nPaneHoverDelay);

    for (Pane* pPane : {&m_first, &m_second})
        EXPECT_EQ(pPane->GetParentMiniFrame(), m_pGroup);
    EXPECT_EQ(m_third.GetDefaultSlider()->GetCurrentAlignment(), Bar::AlignRight);
    EXPECT_EQ(m_first.GetDefaultSlider(), nullptr);
}

TEST_F(FloatingGroup, HidingEveryPaneHidesTheFrameAndShowingOneBringsItBack)
{
    m_first.ShowBar(FALSE, FALSE, FALSE);
    EXPECT_TRUE(m_pGroup->IsWindowVisible());
    m_second.ShowBar(FALSE, FALSE, FALSE);
    PumpFor(50);
    ASSERT_TRUE(::IsWindow(m_pGroup->GetSafeHwnd()));
    EXPECT_FALSE(m_pGroup->IsWindowVisible());

    m_second.ShowBar(TRUE, FALSE, FALSE);
    PumpFor(50);
    EXPECT_TRUE(m_pGroup->IsWindowVisible());
    // With one pane shown the frame's caption stands for the pane's own.
    EXPECT_EQ(m_second.GetCaptionHeight(), 0);
    CString strCaption;
    m_pGroup->GetBarCaption(strCaption);
    EXPECT_EQ(strCaption, L"Second");
}

TEST_F(FloatingGroup, ADoubleClickOnTheCaptionDocksEveryPaneBack)
{
    // Each pane docked at a side of its own first, then both floated together.
    ASSERT_TRUE(m_first.DockToFrameSide(Bar::AlignLeft, nullptr));
    ASSERT_TRUE(m_second.DockToFrameSide(Bar::AlignBottom, nullptr));
    m_frame.RecalcLayout();
    PumpFor(50);
    CZUVIMultiMiniFrameWnd* pGroup = MakeGroup(m_first, m_second, CRect(200, 200, 420, 420));
    ASSERT_NE(pGroup, nullptr);

    editstest::DoubleClickQueued(dockingtest::FloatingCaptionPoint(*pGroup));
    PumpFor(100);
    EXPECT_EQ(m_first.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_second.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_first.GetCurrentAlignment(), Bar::AlignLeft);
    EXPECT_EQ(m_second.GetCurrentAlignment(), Bar::AlignBottom);
    EXPECT_EQ(Manager().GetMiniFrames().GetCount(), 0);
}

TEST_F(FloatingGroup, APaneDockedOutOfItsGroupGoesBackIntoItOnADoubleClick)
{
    ASSERT_TRUE(m_first.DockToFrameSide(Bar::AlignLeft, nullptr));
    m_frame.RecalcLayout();
    PumpFor(50);
    CZUVIMultiMiniFrameWnd* pGroup = MakeGroup(m_first, m_second, CRect(200, 200, 420, 420));
    ASSERT_NE(pGroup, nullptr);
    CRect rectInGroup;
    m_first.GetWindowRect(&rectInGroup);

    // Out of the group to its docked place...
    editstest::DoubleClickQueued(dockingtest::PaneCaptionPoint(m_first));
    PumpFor(100);
    ASSERT_EQ(m_first.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_first.GetCurrentAlignment(), Bar::AlignLeft);
    EXPECT_EQ(pGroup->HasBar(), 1);

    // ...and back where it stood in the group.
    editstest::DoubleClickQueued(dockingtest::PaneCaptionPoint(m_first));
    PumpFor(100);
    EXPECT_EQ(m_first.GetParentMiniFrame(), pGroup);
    EXPECT_EQ(pGroup->HasBar(), 2);
    EXPECT_FALSE(Manager().GetBars().Find(&m_first) != nullptr);
    CRect rectBack;
    m_first.GetWindowRect(&rectBack);
    CRect rectSecond;
    m_second.GetWindowRect(&rectSecond);
    EXPECT_LE(rectBack.right, rectSecond.left);
}
}  // namespace floating_group_test
