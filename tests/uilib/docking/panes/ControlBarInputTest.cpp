// A control bar driven by real input under Xvfb: double-clicks and drags that float it, the pane
// window menu, showing and hiding, and the routing to the frame's dock manager.
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include <functional>

namespace control_bar_input_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;
using CtrlBar = CZUVIControlBar;

constexpr UINT kBarID = 501;

// A bar that drops nowhere at the end of an outline drag, as panes do away from any dock site.
class CDropNowhereBar : public CZUVIControlBar
{
public:
    // A null target that is also not handled leaves the bar to finish the drop itself, which it
    // does by floating where the outline ended.
    CZUVIBaseControlBar* GetDropTarget(BOOL& bHandled) override
    {
        bHandled = FALSE;
        return nullptr;
    }
};

// A bar that records the pane menu's item states and vetoes showing it.
class CMenuRecordingBar : public CZUVIControlBar
{
public:
    // The bar calls this with the finished menu before showing it, so the states read here are
    // those the user would see. Returning FALSE keeps the menu from opening, and
    // ShowOwnContextMenu can then be called without any input to close it.
    BOOL OnBeforePaneMenu(CMenu* pMenu) override
    {
        states.clear();
        // This order fixes the indices used below: 0 is Floating, 1 Docking, 2 Tabbed Document, 3
        // Auto Hide and 4 Hide. GetMenuState gives UINT(-1) for a command that is no longer in the
        // menu.
        for (UINT uiCommand :
             {PaneMenuFloating, PaneMenuDocking, PaneMenuTabbedDocument, PaneMenuAutoHide, PaneMenuHide})
            states.push_back(::GetMenuState(pMenu->GetSafeHmenu(), uiCommand, MF_BYCOMMAND));
        return bShow;
    }
    // Lets a test claim the auto-hide state without really hiding the bar at a frame edge.
    BOOL IsAutoHideMode() const override { return bAutoHide; }

    std::vector<UINT> states;
    BOOL bShow = FALSE;
    BOOL bAutoHide = FALSE;
};

// A floating frame class of the application's own.
class CTestMiniFrame : public CZUVIMiniFrameWnd
{
    DECLARE_DYNCREATE(CTestMiniFrame)
};
// The bar creates its floating frame from a runtime class, which works only for a class with
// dynamic creation.
IMPLEMENT_DYNCREATE(CTestMiniFrame, CZUVIMiniFrameWnd)

std::function<void()> g_handAction;
void CALLBACK RunHandAction(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    // Empty once the test has cleared it, so a timer that fires late does nothing. The timer is
    // killed beforehand, which makes it run once even if the action pumps messages.
    if (g_handAction)
        g_handAction();
}

// In screen coordinates, as the simulated mouse needs them.
CPoint BarCentre(const CWnd& bar)
{
    CRect rect;
    bar.GetWindowRect(rect);
    return rect.CenterPoint();
}

// The docking mode belongs to the dock manager class and not to one frame, so a test that changes
// it would affect the following ones. The fixture therefore saves it and puts it back.
class ControlBarInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 460)));
        m_nSavedMode = CZUVIDockManager::GetDockingMode();
    }
    void TearDown() override
    {
        CZUVIDockManager::SetDockingMode(m_nSavedMode);
        m_frame.DestroyWindow();
    }

    // Declared before the frame, so the application object exists before the frame is constructed
    // and outlives it.
    CWinApp m_app{L"ControlBarInput"};
    CDockingTestFrame m_frame;
    int m_nSavedMode = 0;
};

TEST_F(ControlBarInput, ADoubleClickFloatsTheBarAtItsRecentFloatingPlace)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    // In screen coordinates, and the whole rectangle of the floating frame rather than of the bar
    // inside it.
    bar.m_rectRecentFloatingRect = CRect(300, 260, 460, 300);
    BringToFront(m_frame.GetSafeHwnd());
    editstest::DoubleClickQueued(BarCentre(bar));
    ASSERT_TRUE(PumpUntil([&] { return bar.IsFloating(); }, 2000));

    CZUVIMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_NE(pMiniFrame, nullptr);
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_EQ(pMiniFrame->GetBar(), &bar);
    CRect rectFrame;
    pMiniFrame->GetWindowRect(rectFrame);
    EXPECT_EQ(rectFrame, CRect(300, 260, 460, 300));
    // Floating is a bit beside the alignment: the bar still carries AlignTop while it floats.
    EXPECT_EQ(bar.GetBarStyle() & (Bar::StyleFloating | Bar::AlignAny), Bar::StyleFloating | Bar::AlignTop);
    EXPECT_FALSE(bar.IsDragging());
    // Where it stood: the rectangle in the frame's client coordinates.
    EXPECT_EQ(bar.m_rectRecentDocked, CRect(20, 20, 220, 60));
    // The frame's pointer was fetched earlier because a destroyed bar can no longer be asked for
    // its parent.
    bar.DestroyWindow();
    pMiniFrame->DestroyWindow();
}

TEST_F(ControlBarInput, ADoubleClickOnABarThatCannotFloatOnlyStopsTheDrag)
{
    CZUVIControlBar bar;
    // Created with CanCloseBit alone; the missing CanFloatBit is what makes the double-click leave
    // the bar in place.
    ASSERT_TRUE(
        dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID, Bar::AlignTop, Bar::CanCloseBit));
    BringToFront(m_frame.GetSafeHwnd());
    editstest::DoubleClickQueued(BarCentre(bar));
    // There is no change to wait for, so the messages simply run for a fixed time before the
    // checks.
    PumpFor(200);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(bar.GetParent(), &m_frame);
    EXPECT_FALSE(bar.IsDragging());
    EXPECT_NE(::GetCapture(), bar.GetSafeHwnd());
    bar.DestroyWindow();
}

TEST_F(ControlBarInput, AnOutlineDragDroppedNowhereFloatsTheBarWhereTheOutlineEnded)
{
    CZUVIDockManager::SetDockingMode(CtrlBar::DragOutline);
    CDropNowhereBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    CRect rectStart;
    bar.GetWindowRect(rectStart);
    BringToFront(m_frame.GetSafeHwnd());
    const CPoint ptFrom = BarCentre(bar);
    // The outline keeps its distance to the mouse, so the frame's corner should end 150 to the
    // right and 120 below the bar's starting corner, with the size unchanged.
    barstest::DragWithHand(ptFrom, ptFrom + CSize(150, 120));
    ASSERT_TRUE(PumpUntil([&] { return bar.IsFloating(); }, 2000));
    CRect rectFrame;
    bar.GetParentMiniFrame()->GetWindowRect(rectFrame);
    // Two pixels of play are allowed for the position, but none for the size.
    EXPECT_NEAR(rectFrame.left, rectStart.left + 150, 2);
    EXPECT_NEAR(rectFrame.top, rectStart.top + 120, 2);
    EXPECT_EQ(rectFrame.Size(), rectStart.Size());
    EXPECT_NE(::GetCapture(), bar.GetSafeHwnd());
    CZUVIMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    bar.DestroyWindow();
    pMiniFrame->DestroyWindow();
}

TEST_F(ControlBarInput, ADragEndsWhenAnotherWindowTakesTheMouse)
{
    CZUVIDockManager::SetDockingMode(CtrlBar::DragOutline);
    CDropNowhereBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    BringToFront(m_frame.GetSafeHwnd());
    editstest::Press(BarCentre(bar));
    ASSERT_TRUE(bar.IsDragging());
    // The button is still down, but the mouse now belongs to the frame. Once the next move has
    // reached the bar, its drag must be over.
    m_frame.SetCapture();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(bar.IsDragging());
    ::ReleaseCapture();
    // Releases the simulated button, which would otherwise stay down for later tests, and shows
    // that a release after the drag has ended no longer floats the bar.
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);
    EXPECT_FALSE(bar.IsFloating());
    bar.DestroyWindow();
}

TEST_F(ControlBarInput, EscapeEndsADragWithoutMovingTheBar)
{
    CZUVIDockManager::SetDockingMode(CtrlBar::DragOutline);
    CDropNowhereBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    BringToFront(m_frame.GetSafeHwnd());
    bar.SetFocus();
    editstest::Press(BarCentre(bar));
    ASSERT_TRUE(bar.IsDragging());
    // Moves the outline away first, so that Escape has a pending position to throw away.
    editstest::MoveMouse(BarCentre(bar) + CSize(80, 80));
    // Sent straight to the bar instead of through the keyboard, so the result does not depend on
    // which window has the focus.
    bar.SendMessage(WM_CHAR, VK_ESCAPE);
    EXPECT_FALSE(bar.IsDragging());
    EXPECT_NE(::GetCapture(), bar.GetSafeHwnd());
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);
    EXPECT_FALSE(bar.IsFloating());
    bar.DestroyWindow();
}

TEST_F(ControlBarInput, BarsFloatInFramesOfTheirConfiguredClassOrStayWhenNoneCanBeMade)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    bar.SetFloatingFrameClass(RUNTIME_CLASS(CZUVIControlBar));  // no floating frame class
    // A class that is not a floating frame makes the call fail before anything has changed: the
    // parent and the style are checked to be as they were.
    EXPECT_FALSE(bar.FloatBar(CRect(300, 300, 460, 340), CtrlBar::DockByCommand, true));
    EXPECT_EQ(bar.GetParent(), &m_frame);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(bar.GetBarStyle() & Bar::StyleFloating, 0u);

    bar.SetFloatingFrameClass(RUNTIME_CLASS(CTestMiniFrame));
    ASSERT_TRUE(bar.FloatBar(CRect(300, 300, 460, 340), CtrlBar::DockByCommand, true));
    CZUVIMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_NE(pMiniFrame, nullptr);
    EXPECT_TRUE(pMiniFrame->IsKindOf(RUNTIME_CLASS(CTestMiniFrame)));
    // The new frame takes its dock manager, dock site and owner from the frame the bar came from.
    EXPECT_EQ(pMiniFrame->GetDockManager(), m_frame.GetDockManager());
    EXPECT_EQ(pMiniFrame->GetDockSite(), &m_frame);
    EXPECT_EQ(pMiniFrame->GetOwner(), &m_frame);
    bar.DestroyWindow();
    pMiniFrame->DestroyWindow();
}

TEST_F(ControlBarInput, APaneMadeByTheTestHelperIsListedWithTheFrame)
{
    CZUVIDockingControlBar pane;
    ASSERT_TRUE(dockingtest::CreateDockingPane(pane, m_frame, CRect(0, 80, 200, 300), 510, L"Monitor"));
    EXPECT_TRUE(pane.IsWindowVisible());
    // The helper must register the pane as well as create its window, since other tests rely on
    // the manager's list.
    EXPECT_NE(m_frame.GetDockManager()->GetBars().Find(&pane), nullptr);
    EXPECT_EQ(pane.GetDockSiteFrame(), &m_frame);
    EXPECT_EQ(pane.GetCurrentAlignment(), Bar::AlignLeft);
    pane.DestroyWindow();
}

TEST_F(ControlBarInput, ShowBarHidesAndShowsTheBarWhereItStands)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    bar.ShowBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(bar.IsBarVisible());
    bar.ShowBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(bar.IsBarVisible());

    ASSERT_TRUE(bar.FloatBar(CRect(300, 300, 460, 340), CtrlBar::DockByCommand, true));
    CZUVIMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_NE(pMiniFrame, nullptr);
    bar.ShowBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
    // The floating frame goes with its only bar, as otherwise an empty frame would stay on the
    // screen. Showing the bar brings the frame back.
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    bar.ShowBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    bar.DestroyWindow();
    pMiniFrame->DestroyWindow();
}

TEST_F(ControlBarInput, ThePaneMenuGreysWhatTheBarCannotDoAndChecksWhereItIs)
{
    CZUVIContextMenuManager manager;
    constexpr UINT kGrey = MF_GRAYED;
    constexpr UINT kCheck = MF_CHECKED;
    struct Case
    {
        const char* name;
        // What the bar may do, given at creation; dwEnabled below holds the sides it may dock to
        // and is passed to EnableDocking.
        DWORD dwBehaviour;
        DWORD dwEnabled;
        BOOL bAutoHide;
        // Floating, Docking, Tabbed Document, Auto Hide, Hide.
        std::vector<UINT> expected;
    };
    // Each expected list follows the order of the recorded states. In "no docking side" the
    // Docking item is both grey and checked: the bar is docked, but no side is enabled. When
    // auto-hidden, the check moves to Auto Hide and the other four items are grey.
    const Case cases[] = {
        {"all allowed, docked",
         Bar::CanFloatBit | Bar::CanAutoHideBit | Bar::CanCloseBit,
         Bar::AlignAny,
         FALSE,
         {0, kCheck, kGrey, 0, 0}},
        {"no float, no close", Bar::CanAutoHideBit, Bar::AlignAny, FALSE, {kGrey, kCheck, kGrey, 0, kGrey}},
        {"no docking side", Bar::CanFloatBit, 0, FALSE, {0, kGrey | kCheck, kGrey, kGrey, kGrey}},
        {"auto-hidden",
         Bar::CanFloatBit | Bar::CanAutoHideBit | Bar::CanCloseBit,
         Bar::AlignAny,
         TRUE,
         {kGrey, kGrey, kGrey, kCheck, kGrey}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CMenuRecordingBar bar;
        ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID, Bar::AlignTop,
                                                  test.dwBehaviour));
        bar.EnableDocking(test.dwEnabled);
        bar.bAutoHide = test.bAutoHide;
        bar.ShowOwnContextMenu(100, 100);
        ASSERT_EQ(bar.states.size(), 5u);
        for (size_t i = 0; i < bar.states.size(); ++i)
        {
            SCOPED_TRACE(i);
            // The mask drops other menu flags, so only grey and checked are compared.
            EXPECT_EQ(bar.states[i] & (MF_GRAYED | MF_CHECKED), test.expected[i]);
        }
        bar.DestroyWindow();
    }

    CMenuRecordingBar bar;
    {
        // The option is shared by all bars, so it is set for this block only. The menu is built
        // inside the block, and its recorded states can be checked after it.
        const CZUVIScopedValue hideUnavailable(CtrlBar::s_bHideUnavailablePaneCommands, TRUE);
        ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID, Bar::AlignTop,
                                                  Bar::CanFloatBit));
        bar.ShowOwnContextMenu(100, 100);
    }
    // This bar can float but not close, so Hide is gone along with Tabbed Document.
    EXPECT_EQ(bar.states[2], UINT(-1));  // deleted, not greyed
    EXPECT_EQ(bar.states[4], UINT(-1));
    bar.DestroyWindow();
}

TEST_F(ControlBarInput, ChoosingFromThePaneMenuFloatsOrHidesTheBar)
{
    CZUVIContextMenuManager manager;
    struct Case
    {
        const char* name;
        // The button's place in the open menu, in the same order as the recorded states.
        int nItem;
        std::function<bool(CZUVIControlBar&)> done;
    };
    const Case cases[] = {
        {"Floating", 0, [](CZUVIControlBar& bar) { return bar.IsFloating() != FALSE; }},
        {"Hide", 4, [](CZUVIControlBar& bar) { return !bar.IsWindowVisible(); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CMenuRecordingBar bar;
        bar.bShow = TRUE;
        ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
        bar.m_rectRecentFloatingRect = CRect(300, 300, 460, 340);
        BringToFront(m_frame.GetSafeHwnd());
        // Runs from the timer while PumpUntil below handles messages, when the right click should
        // already have opened the menu. It refers to locals of this pass, so it is cleared before
        // they go.
        g_handAction = [&]
        {
            CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
            ASSERT_NE(pMenu, nullptr);
            editstest::Click(barstest::ButtonPoint(*pMenu->GetMenuBar(), test.nItem));
        };
        ::SetTimer(nullptr, 0, 250, RunHandAction);
        // Taken before any input, while the bar is still at its docked place.
        const CPoint ptBar = BarCentre(bar);
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptBar);
        editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
        editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
        EXPECT_TRUE(PumpUntil([&] { return test.done(bar); }, 4000));
        g_handAction = nullptr;
        CZUVIMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
        bar.DestroyWindow();
        // Null after Hide, since that bar was never floated.
        if (pMiniFrame != nullptr)
            pMiniFrame->DestroyWindow();
    }
}

TEST_F(ControlBarInput, ABarWithoutAPaneMenuOffersTheFrameItsBarsMenu)
{
    CZUVIContextMenuManager manager;
    CZUVIControlBar bar;
    // With no behaviour bits and no docking sides there is nothing for a pane menu to offer, so
    // the right click is passed to the frame, with the bar's handle as WPARAM.
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID, Bar::AlignTop, 0));
    bar.EnableDocking(0);
    BringToFront(m_frame.GetSafeHwnd());
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, BarCentre(bar));
    editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
    editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
    EXPECT_TRUE(PumpUntil([&] { return m_frame.WasSent(ZUVITOOLBAR_POPUPMENU, WPARAM(bar.GetSafeHwnd())); }, 2000));
    // The bar must not open a menu of its own besides sending the message.
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    bar.DestroyWindow();
}

TEST_F(ControlBarInput, WithADialogAsMainWindowFrameRoutingDoesNothing)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    CZUVIControlBar other;
    // Counted before the calls below, to show that neither the insert nor the add reaches the
    // frame's manager, although both are given a bar.
    const INT_PTR nBars = m_frame.GetDockManager()->GetBars().GetCount();
    Bar::s_bMainWindowIsDialog = TRUE;
    DWORD dwAlignment = 0;
    BOOL bOuter = FALSE;
    // The routing calls answer TRUE without a frame to work on, so callers carry on as if they had
    // been served.
    EXPECT_TRUE(bar.IsPointNearFrameEdge(CPoint(0, 0), dwAlignment, bOuter));
    EXPECT_TRUE(bar.InsertControlBarInFrame(&other, &bar, TRUE));
    bar.AddControlBarToFrame(&other);
    EXPECT_EQ(bar.GetDockSiteDockManager(), nullptr);
    // A static flag that would also switch off routing in later tests. The lookup of the dock
    // manager works again as soon as it is cleared.
    Bar::s_bMainWindowIsDialog = FALSE;
    EXPECT_EQ(m_frame.GetDockManager()->GetBars().GetCount(), nBars);
    EXPECT_EQ(bar.GetDockSiteDockManager(), m_frame.GetDockManager());
    bar.DestroyWindow();
}

TEST_F(ControlBarInput, ABarInTheMainDialogFindsNoFrameToRouteTo)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(DialogTemplateBuilder(WS_POPUP | WS_VISIBLE, 200, 120).Get(), nullptr));
    // Set before the bar is created, so that the bar finds a dialog as the application's main
    // window.
    m_app.m_pMainWnd = &dialog;
    CZUVIControlBar bar;
    ASSERT_TRUE(bar.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 30), &dialog, kBarID));
    EXPECT_TRUE(bar.IsInDialog());
    EXPECT_EQ(bar.GetDockSiteFrame(), nullptr);
    // The test never sets this flag to TRUE; the bar's own code has done so by now.
    EXPECT_TRUE(Bar::s_bMainWindowIsDialog);
    CZUVIControlBar other;
    EXPECT_TRUE(bar.InsertControlBarInFrame(&other, &bar, FALSE));
    {
        CClientDC dc(&bar);
        CFont* pOld = bar.SelectBarFont(&dc);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), ::GetStockObject(DEFAULT_GUI_FONT));
        // Puts the former font back before the DC is released at the end of the block.
        dc.SelectObject(pOld);
    }
    Bar::s_bMainWindowIsDialog = FALSE;
    // Cleared before the dialog is destroyed, because MFC posts a quit message when the thread's
    // main window goes away, and the pointer would outlive this local dialog.
    m_app.m_pMainWnd = nullptr;
    bar.DestroyWindow();
    dialog.DestroyWindow();
}

TEST_F(ControlBarInput, MovingToTheSameRectangleAddsNothingToTheBatch)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(20, 20, 220, 60), kBarID));
    HDWP hdwp = ::BeginDeferWindowPos(1);
    // An unchanged rectangle gives back the same handle, so callers can pass it through the call
    // without checking first.
    EXPECT_EQ(bar.MoveBarWindow(CRect(20, 20, 220, 60), TRUE, hdwp), hdwp);
    // The handle must be taken from the result, as adding a window to a batch may return a
    // different one.
    hdwp = bar.MoveBarWindow(CRect(30, 40, 230, 80), TRUE, hdwp);
    ASSERT_NE(hdwp, nullptr);
    CRect rect;
    bar.GetWindowRect(rect);
    m_frame.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(20, 20, 220, 60));  // nothing moves before the batch ends
    ::EndDeferWindowPos(hdwp);
    bar.GetWindowRect(rect);
    m_frame.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(30, 40, 230, 80));
    // Without a batch there is no handle to give back, even though the rectangle differs.
    EXPECT_EQ(bar.MoveBarWindow(CRect(0, 0, 100, 30), TRUE, nullptr), nullptr);
    bar.DestroyWindow();
}
}  // namespace control_bar_input_test
