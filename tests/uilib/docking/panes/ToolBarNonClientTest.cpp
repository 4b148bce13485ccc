// A toolbar's border and gripper as real non-client area: a docked toolbar keeps them around its
// buttons and is dragged by its gripper, a floating one keeps only its border, and its floating
// frame is exactly its content plus that border, also after a real edge drag; a gripper drag out
// of the dock bar floats it and a caption drag back docks it.
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/panes/ZUVIControlBarImpl.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"

namespace toolbar_non_client_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;

CSize NonClientSize(const CWnd& wnd)
{
    CRect rectWindow;
    wnd.GetWindowRect(rectWindow);
    CRect rectClient;
    wnd.GetClientRect(rectClient);
    return rectWindow.Size() - rectClient.Size();
}

CPoint ClientOriginInWindow(const CWnd& wnd)
{
    CRect rectWindow;
    wnd.GetWindowRect(rectWindow);
    CPoint ptClient(0, 0);
    wnd.ClientToScreen(&ptClient);
    return ptClient - rectWindow.TopLeft();
}

// The border a bar's style gives it: the inside rectangle of an empty one.
CSize BorderOf(const CZUVIControlBar& bar)
{
    CRect rectInside;
    bar.CalcInsideRect(rectInside, bar.IsHorizontal());
    return CSize(rectInside.left - rectInside.right, rectInside.top - rectInside.bottom);
}

class ToolBarNonClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 460)));
        ASSERT_TRUE(
            m_view.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame, AFX_IDW_PANE_FIRST));
        m_nSavedMode = CZUVIDockManager::GetDockingMode();
        CZUVIDockManager::SetDockingMode(CZUVIControlBar::DragImmediate);
    }
    void TearDown() override
    {
        CZUVIDockManager::SetDockingMode(m_nSavedMode);
        CZUVIMiniFrameWnd* pFloating = m_toolBar.GetSafeHwnd() != nullptr ? m_toolBar.GetParentMiniFrame() : nullptr;
        if (m_toolBar.GetSafeHwnd() != nullptr)
            m_toolBar.DestroyWindow();
        if (pFloating != nullptr && pFloating->GetSafeHwnd() != nullptr)
            pFloating->DestroyWindow();
        m_frame.DestroyWindow();
    }

    // A toolbar of four text buttons docked in the frame's top dock bar.
    void DockToolBar()
    {
        ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
        ASSERT_TRUE(barstest::CreateTextToolBar(m_toolBar, m_frame, CRect(0, 0, 200, 26), {101, 102, 103, 104}));
        m_toolBar.SetWindowText(L"Standard");
        m_toolBar.EnableDocking(Bar::AlignAny);
        m_toolBar.SetControlBarStyle(Bar::CanFloatBit | Bar::CanCloseBit);
        m_frame.DockControlBar(&m_toolBar, CZUVIDockBar::IdTop);
        m_frame.RecalcLayout();
        m_toolBar.AdjustLayout();
        BringToFront(m_frame.GetSafeHwnd());
        PumpFor(50);
        ASSERT_NE(m_toolBar.GetParentDockBar(), nullptr);
    }

    // A screen point in the middle of the docked toolbar's gripper.
    CPoint GripperPoint() const
    {
        CRect rectWindow;
        m_toolBar.GetWindowRect(rectWindow);
        const CPoint ptClient = ClientOriginInWindow(m_toolBar);
        return CPoint(rectWindow.left + ptClient.x / 2, rectWindow.CenterPoint().y);
    }

    CWinApp m_app{L"ToolBarNonClient"};
    CDockingTestFrame m_frame;
    CWnd m_view;
    CZUVIToolBar m_toolBar;
    int m_nSavedMode = 0;
};

TEST_F(ToolBarNonClient, DockedToolbarKeepsBorderAndGripperOutsideItsButtons)
{
    DockToolBar();
    // Left: one pixel of border, the bar's own left border and the gripper; top: border pixel and
    // the bar's top border.
    EXPECT_EQ(ClientOriginInWindow(m_toolBar), CPoint(1 + 6 + CZUVIControlBar::GripperWidth, 1 + 2));
    EXPECT_EQ(NonClientSize(m_toolBar), BorderOf(m_toolBar));
    // The window is the content plus that border, and the buttons stand in the client area.
    const CSize sizeContent = m_toolBar.CalcContentSize(FALSE);
    CRect rectWindow;
    m_toolBar.GetWindowRect(rectWindow);
    EXPECT_EQ(rectWindow.Height(), sizeContent.cy + BorderOf(m_toolBar).cy);
    EXPECT_GE(m_toolBar.GetButton(0)->Rect().left, 0);

    // Over the gripper the cursor offers to move the bar; over a button it does not.
    const HCURSOR hSizeAll = ::LoadCursor(nullptr, IDC_SIZEALL);
    ::SetCursorPos(GripperPoint().x, GripperPoint().y);
    PumpUntil([&] { return ::GetCursor() == hSizeAll; }, 1000);
    EXPECT_EQ(::GetCursor(), hSizeAll);
    const CPoint ptButton = barstest::ButtonPoint(m_toolBar, 1);
    ::SetCursorPos(ptButton.x, ptButton.y);
    PumpFor(100);
    EXPECT_NE(::GetCursor(), hSizeAll);
}

TEST_F(ToolBarNonClient, APressOnTheGripperDragsTheBar)
{
    CZUVIDockManager::SetDockingMode(CZUVIControlBar::DragOutline);
    DockToolBar();
    m_frame.commands.clear();
    const CPoint ptFrom = GripperPoint();
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom);
    PumpFor(50);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    dockingtest::MoveInSteps(ptFrom, ptFrom + CSize(60, 80), 5);
    const BOOL bDragging = m_toolBar.IsDragging();
    const HWND hCapture = ::GetCapture();
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);
    EXPECT_TRUE(bDragging);
    EXPECT_EQ(hCapture, m_toolBar.GetSafeHwnd());
    // No button of the bar was pressed on the way.
    EXPECT_TRUE(m_frame.commands.empty());
}

TEST_F(ToolBarNonClient, FloatingToolbarSitsInAFrameOfItsContentPlusBorder)
{
    DockToolBar();
    m_frame.commands.clear();
    CRect rectFloat;
    m_toolBar.GetWindowRect(rectFloat);
    rectFloat.OffsetRect(60, 160);
    ASSERT_TRUE(m_toolBar.FloatBar(rectFloat, CZUVIControlBar::DockToDefault));
    CZUVIMiniFrameWnd* pFloating = m_toolBar.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    PumpFor(100);

    // Floating, the bar keeps its border but no gripper.
    CRect rectGripper;
    CZUVIControlBarImpl(&m_toolBar).GetGripperRect(rectGripper);
    EXPECT_TRUE(rectGripper.IsRectEmpty());
    EXPECT_EQ(ClientOriginInWindow(m_toolBar), CPoint(6, 2));
    EXPECT_EQ(NonClientSize(m_toolBar), CSize(12, 4));
    // The frame's client area is exactly the bar's content plus its border.
    CRect rectFrameClient;
    pFloating->GetClientRect(rectFrameClient);
    CRect rectBarClient;
    m_toolBar.GetClientRect(rectBarClient);
    EXPECT_EQ(rectFrameClient.Size(), m_toolBar.CalcContentSize(FALSE) + CSize(12, 4));
    EXPECT_EQ(rectBarClient.Size(), m_toolBar.CalcContentSize(FALSE));

    // Docked again, it takes back its border and gripper.
    m_frame.DockControlBar(&m_toolBar, CZUVIDockBar::IdTop);
    PumpFor(50);
    EXPECT_EQ(ClientOriginInWindow(m_toolBar), CPoint(1 + 6 + CZUVIControlBar::GripperWidth, 1 + 2));
}

TEST_F(ToolBarNonClient, EdgeDragWrapsTheFloatingToolbarAndKeepsItsBorder)
{
    DockToolBar();
    CRect rectFloat;
    m_toolBar.GetWindowRect(rectFloat);
    rectFloat.OffsetRect(60, 160);
    ASSERT_TRUE(m_toolBar.FloatBar(rectFloat, CZUVIControlBar::DockToDefault));
    CZUVIMiniFrameWnd* pFloating = m_toolBar.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    BringToFront(pFloating->GetSafeHwnd());
    PumpFor(100);
    CRect rectBefore;
    pFloating->GetWindowRect(rectBefore);
    const CPoint ptEdge(rectBefore.right - 1, rectBefore.CenterPoint().y);

    barstest::DragWithHand(ptEdge, ptEdge - CSize(rectBefore.Width() / 2, 0));

    CRect rectAfter;
    pFloating->GetWindowRect(rectAfter);
    EXPECT_LT(rectAfter.Width(), rectBefore.Width());
    EXPECT_GT(rectAfter.Height(), rectBefore.Height());
    CRect rectClient;
    pFloating->GetClientRect(rectClient);
    CSize sizeWrapped;
    m_toolBar.StretchToLength(sizeWrapped, rectClient.Width() - 12, FALSE);
    EXPECT_EQ(rectClient.Size(), sizeWrapped + CSize(12, 4));
}
TEST_F(ToolBarNonClient, AGripperDragOutOfTheDockBarFloatsTheToolbarAndADragBackDocksIt)
{
    DockToolBar();
    CZUVIBaseControlBar* pDockBar = m_toolBar.GetParentDockBar();
    const CPoint ptFrom = GripperPoint();
    CRect rectClient;
    m_frame.GetClientRect(rectClient);
    m_frame.ClientToScreen(rectClient);
    const CPoint ptOut = rectClient.CenterPoint();
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom);
    PumpFor(50);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(50);
    dockingtest::MoveInSteps(ptFrom, ptOut, 12);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);

    CZUVIMiniFrameWnd* pFloating = m_toolBar.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    EXPECT_EQ(m_toolBar.GetParentDockBar(), nullptr);
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_FALSE(m_toolBar.IsDragging());
    // The floating frame followed the cursor to where the drag ended.
    CRect rectFloating;
    pFloating->GetWindowRect(rectFloating);
    EXPECT_TRUE(rectFloating.PtInRect(ptOut));
    EXPECT_NE(::GetCapture(), pFloating->GetSafeHwnd());

    // Its caption dragged back to the top edge of the frame's client area docks it there again.
    BringToFront(pFloating->GetSafeHwnd());
    const CPoint ptCaption = dockingtest::FloatingCaptionPoint(*pFloating);
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptCaption);
    PumpFor(50);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(50);
    dockingtest::MoveInSteps(ptCaption, CPoint(rectClient.left + 150, rectClient.top + 2), 12);
    // The frame docks once it rested over the dock bar for the hover delay.
    PumpUntil([&] { return m_toolBar.GetParentDockBar() != nullptr; }, 3 * CZUVIDockManager::s_nDockBarHoverDelay);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);
    EXPECT_EQ(m_toolBar.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_toolBar.GetParentDockBar(), pDockBar);
    EXPECT_TRUE(m_toolBar.IsWindowVisible());
}
}  // namespace toolbar_non_client_test
