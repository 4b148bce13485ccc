// Full-screen mode of a real SDI frame with a docked toolbar and a docked pane: entering covers the
// monitor and hides the bars behind a floating toolbar of its own; Esc leaves and brings back the
// frame's rectangle, styles and every bar; an entry that fails half-way leaves the frame as it was.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

namespace full_screen_test
{
using framestest::CFramesTestFrame;
using framestest::WindowRectOf;

// One command ties the mode together: the tests give it to EnableFullScreenMode, SetUp lists it in
// m_frame.handled, and onCommand answers it with ShowFullScreen, which leaves the mode when it is
// on. Esc arrives as this command, so the values must agree or Esc would not end the mode.
constexpr UINT kFullScreenCmd = 0x8123;
constexpr UINT kToolBarID = 1001;
constexpr UINT kPaneID = 1002;

// What must come back after full-screen mode.
struct FrameLook
{
    CRect rectFrame;
    // Holds just the caption, sizing border and system menu bits that Look masks out; a change in
    // another style bit does not make two looks differ.
    DWORD dwFrameStyles = 0;
    BOOL bToolBarVisible = FALSE;
    CRect rectToolBar;
    BOOL bPaneVisible = FALSE;
    CRect rectPane;
};

// Vetoes the creation of the full-screen toolbar (a child with its id) while it is installed.
class CFullScreenToolbarVeto
{
public:
    // The hook covers the current thread alone. The callback gets no pointer to the object, so the
    // handle is static, and one veto at a time may exist: a second would overwrite the first one's
    // handle.
    CFullScreenToolbarVeto() { s_hHook = ::SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, ::GetCurrentThreadId()); }
    ~CFullScreenToolbarVeto() { ::UnhookWindowsHookEx(s_hHook); }
    // A copy would unhook the same handle a second time.
    CFullScreenToolbarVeto(const CFullScreenToolbarVeto&) = delete;
    CFullScreenToolbarVeto& operator=(const CFullScreenToolbarVeto&) = delete;

private:
    static LRESULT CALLBACK OnCbt(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND)
        {
            const CREATESTRUCTW* pcs = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            // For a child window hMenu carries the child id, for other windows a real menu handle,
            // so WS_CHILD is tested too. Returning 1 makes Windows abandon the creation, and the
            // caller gets a null window.
            if ((pcs->style & WS_CHILD) != 0 && pcs->hMenu == reinterpret_cast<HMENU>(UINT_PTR(0xE800)))
                return 1;
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    static inline HHOOK s_hHook = nullptr;
};

class FullScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(80, 80, 580, 420)));
        m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny);
        ASSERT_TRUE(m_toolBar.Create(&m_frame, CZUVIToolBar::DefaultBarStyle, kToolBarID));
        m_toolBar.InsertButton(new CZUVIToolbarButton(40001, -1, L"Go"));
        m_toolBar.EnableDocking(CZUVIBaseControlBar::AlignAny);
        // The bars follow one order: the frame enables docking, then each bar is created, enabled
        // for docking, added to the frame and docked. A single RecalcLayout after both places them
        // before a test takes its first look.
        m_frame.AddControlBar(&m_toolBar);
        m_frame.DockControlBar(&m_toolBar);
        ASSERT_TRUE(m_pane.Create(nullptr, L"Pane", WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft,
                                  CRect(0, 0, 120, 120), &m_frame, kPaneID));
        m_pane.EnableDocking(CZUVIBaseControlBar::AlignAny);
        m_frame.AddControlBar(&m_pane);
        m_frame.DockControlBar(&m_pane);
        m_frame.RecalcLayout();
        m_frame.handled = {kFullScreenCmd};
        m_frame.onCommand = [this](UINT) { m_frame.ShowFullScreen(); };
        framestest::Settle(m_frame);
    }
    void TearDown() override
    {
        // The toolbar and the pane are declared after the frame, so their destructors run before
        // its own. Destroying the window here ends their child windows while the bar objects still
        // exist.
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        PumpFor(20);
    }

    FrameLook Look()
    {
        // IsWindowVisible is also false when a parent is hidden, so the flags tell whether a bar
        // can show, not just whether its own WS_VISIBLE bit is set.
        return {WindowRectOf(m_frame),       m_frame.GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU),
                m_toolBar.IsWindowVisible(), WindowRectOf(m_toolBar),
                m_pane.IsWindowVisible(),    WindowRectOf(m_pane)};
    }

    static void ExpectSameLook(const FrameLook& now, const FrameLook& before)
    {
        EXPECT_EQ(now.rectFrame, before.rectFrame);
        EXPECT_EQ(now.dwFrameStyles, before.dwFrameStyles);
        // Visibility is checked against TRUE and not against the earlier look, so two looks with a
        // hidden bar do not pass as the same.
        EXPECT_TRUE(now.bToolBarVisible);
        EXPECT_EQ(now.rectToolBar, before.rectToolBar);
        EXPECT_TRUE(now.bPaneVisible);
        EXPECT_EQ(now.rectPane, before.rectPane);
    }

    static CRect MonitorRect(CWnd& wnd)
    {
        // The initializer sets cbSize, which GetMonitorInfo requires, and zeroes the rest. The
        // result is the whole monitor, taskbar included, not the work area.
        MONITORINFO info{sizeof info};
        ::GetMonitorInfoW(::MonitorFromWindow(wnd.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &info);
        return info.rcMonitor;
    }

    framestest::CFramesTestApp m_app{L"FullScreenTest"};
    CZUVIWorkspace m_workspace;
    CFramesTestFrame m_frame;
    CZUVIToolBar m_toolBar;
    CZUVIDockingControlBar m_pane;
};

TEST_F(FullScreen, EscapeLeavesAndBringsEverythingBack)
{
    // The command is set in the test and not in SetUp, because another test needs a frame that has
    // none.
    m_frame.EnableFullScreenMode(kFullScreenCmd);
    const FrameLook before = Look();
    ASSERT_TRUE(before.bToolBarVisible && before.bPaneVisible);

    m_frame.ShowFullScreen();
    framestest::Settle(m_frame);
    ASSERT_TRUE(m_frame.IsFullScreen());
    EXPECT_EQ(WindowRectOf(m_frame), MonitorRect(m_frame));
    EXPECT_EQ(m_frame.GetStyle() & (WS_CAPTION | WS_THICKFRAME), 0u);
    EXPECT_FALSE(m_toolBar.IsWindowVisible());
    EXPECT_FALSE(m_pane.IsWindowVisible());
    CZUVIFullScreenToolbar* pToolbar = m_frame.GetFrameImpl().GetFullScreenImpl().GetToolbar();
    ASSERT_NE(pToolbar, nullptr);
    EXPECT_TRUE(pToolbar->IsWindowVisible());
    EXPECT_EQ(pToolbar->GetButtonCommand(0), kFullScreenCmd);

    BringToFront(m_frame.GetSafeHwnd());
    m_frame.View().SetFocus();
    SendKeys({VK_ESCAPE});
    framestest::Settle(m_frame);
    EXPECT_FALSE(m_frame.IsFullScreen());
    // The entry was a direct call and adds no command, so the single one recorded is from Esc. A
    // second would have switched the mode on again.
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kFullScreenCmd});
    EXPECT_TRUE(m_frame.View().keys.empty()) << "Esc went to the frame, not to the view";
    EXPECT_EQ(m_frame.GetFrameImpl().GetFullScreenImpl().GetToolbar(), nullptr);
    ExpectSameLook(Look(), before);
}

TEST_F(FullScreen, WithoutACommandNothingHappensAndEscapeReachesTheView)
{
    const FrameLook before = Look();
    m_frame.ShowFullScreen();
    EXPECT_FALSE(m_frame.IsFullScreen());
    ExpectSameLook(Look(), before);

    BringToFront(m_frame.GetSafeHwnd());
    m_frame.View().SetFocus();
    SendKeys({VK_ESCAPE});
    EXPECT_EQ(m_frame.View().keys, std::vector<UINT>{VK_ESCAPE});
}

TEST_F(FullScreen, AnEntryThatFailsHalfWayLeavesTheFrameAsItWas)
{
    m_frame.EnableFullScreenMode(kFullScreenCmd);
    const FrameLook before = Look();
    {
        // The veto ends with this block, so the later entry can create its toolbar.
        CFullScreenToolbarVeto veto;
        m_frame.ShowFullScreen();
    }
    framestest::Settle(m_frame);
    EXPECT_FALSE(m_frame.IsFullScreen());
    EXPECT_EQ(m_frame.GetFrameImpl().GetFullScreenImpl().GetToolbar(), nullptr);
    ExpectSameLook(Look(), before);

    // The mode still works afterwards.
    m_frame.ShowFullScreen();
    EXPECT_TRUE(m_frame.IsFullScreen());
    // The same call leaves the mode. Comparing with the look from before the failed attempt also
    // shows that the attempt left nothing behind that spoils a later round trip.
    m_frame.ShowFullScreen();
    framestest::Settle(m_frame);
    ExpectSameLook(Look(), before);
}
// A layout section that lost the version written with it is not this program's layout: it is not
// loaded, and the frame and its bars still come back (the bars where they were parked).
TEST_F(FullScreen, ADamagedSavedLayoutIsNotLoadedButTheBarsComeBack)
{
    m_frame.EnableFullScreenMode(kFullScreenCmd);
    const FrameLook before = Look();
    m_frame.ShowFullScreen();
    ASSERT_TRUE(m_frame.IsFullScreen());
    const CString strSection = m_app.RootKey() + L"\\FullScreeenState";
    // Success also proves that the entry stored a layout with this key, since deleting a missing
    // key returns an error.
    ASSERT_EQ(::RegDeleteTreeW(HKEY_CURRENT_USER, strSection + L"\\RUZControlBarVersion"), ERROR_SUCCESS);

    m_frame.ShowFullScreen();
    framestest::Settle(m_frame);
    EXPECT_FALSE(m_frame.IsFullScreen());
    // ExpectSameLook would be too strict: without the saved layout the bars need only be visible,
    // not back at their old rectangles.
    const FrameLook after = Look();
    EXPECT_EQ(after.rectFrame, before.rectFrame);
    EXPECT_EQ(after.dwFrameStyles, before.dwFrameStyles);
    EXPECT_TRUE(after.bToolBarVisible);
    EXPECT_TRUE(after.bPaneVisible);
}

// A view that paints nothing: full-screen mode of an MDI frame needs an active child with a view.
class CPlainView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

// A full-screen MDI frame without tabs lets its children take the full-screen size and no more.
TEST_F(FullScreen, AChildOfAFullScreenMDIFrameTakesTheFullScreenSize)
{
    // Frame, child and view are made with new because MFC frame windows and views delete
    // themselves when their windows are destroyed.
    auto* pFrame = new CZUVIMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, L"Documents", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 400)));
    auto* pChild = new CZUVIMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(nullptr, L"Doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(10, 10, 310, 210), pFrame));
    auto* pView = new CPlainView;
    ASSERT_TRUE(
        pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), pChild, AFX_IDW_PANE_FIRST));
    pChild->SetActiveView(pView);
    pFrame->MDIActivate(pChild);
    framestest::Settle(*pFrame);
    const auto maxTrackSize = [&]
    {
        MINMAXINFO info{};
        // The limit starts beyond the monitor's size, so an answer equal to the monitor was set by
        // the child. On a 1920 by 1080 monitor, 30000 by 30000 must come back as 1920 by 1080 in
        // full-screen mode.
        info.ptMaxTrackSize = CPoint(30000, 30000);
        pChild->SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&info));
        return CSize(info.ptMaxTrackSize.x, info.ptMaxTrackSize.y);
    };
    const CSize sizeMonitor = MonitorRect(*pFrame).Size();
    // Without this baseline the equality checked in full-screen mode could hold whether or not the
    // mode had an effect.
    ASSERT_NE(maxTrackSize(), sizeMonitor);

    CZUVIFullScreenImpl& fullScreen = pFrame->GetFrameImpl().GetFullScreenImpl();
    fullScreen.SetFullScreenCommand(kFullScreenCmd);
    fullScreen.ShowFullScreen();
    ASSERT_TRUE(pFrame->GetFrameImpl().IsFullScreen());
    EXPECT_EQ(maxTrackSize(), sizeMonitor);

    fullScreen.ShowFullScreen();
    EXPECT_NE(maxTrackSize(), sizeMonitor);
    pFrame->DestroyWindow();
    PumpFor(20);
}
}  // namespace full_screen_test
