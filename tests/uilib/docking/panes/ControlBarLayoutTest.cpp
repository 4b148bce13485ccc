// A control bar in its dock bar: when an immediate drag has gone far enough to float it, how it
// stretches within its full rectangle, and the messages it hands on to its owner.
#include "tests/uilib/docking/DockingTestSupport.h"

namespace control_bar_layout_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;

// A bar that records the idle command-update calls it gets.
class CUpdateRecordingBar : public CZUVIControlBar
{
public:
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override { targets.push_back(pTarget); }
    std::vector<CFrameWnd*> targets;
};

class ControlBarLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 460)));
        // A stand-in dock bar along the top of the frame.
        ASSERT_TRUE(dockingtest::CreateControlBar(m_dockBar, m_frame, CRect(0, 0, 400, 60), 801));
        ASSERT_TRUE(dockingtest::CreateControlBar(m_bar, m_frame, CRect(100, 10, 250, 40), 802));
        m_bar.SetParentDockBar(&m_dockBar);
    }
    void TearDown() override
    {
        m_bar.SetParentDockBar(nullptr);
        m_bar.DestroyWindow();
        m_dockBar.DestroyWindow();
        m_frame.DestroyWindow();
    }

    CWinApp m_app{L"ControlBarLayout"};
    CDockingTestFrame m_frame;
    CZUVIControlBar m_dockBar;
    CZUVIControlBar m_bar;
};

TEST_F(ControlBarLayout, ADockedBarLeavesItsDockBarOnlyWellBeyondTwiceTheSensitivity)
{
    constexpr int kSensitivity = 15;
    struct Case
    {
        const char* name;
        int nFullLeft;  // client coordinates of the frame
        CPoint ptCursor;
        BOOL bExpected;
    };
    const Case cases[] = {
        {"inside the dock bar", 100, CPoint(150, 20), FALSE},
        {"out by exactly twice the sensitivity", -2 * kSensitivity, CPoint(150, 200), FALSE},
        {"one pixel more, cursor outside", -2 * kSensitivity - 1, CPoint(150, 200), TRUE},
        {"one pixel more, cursor inside", -2 * kSensitivity - 1, CPoint(150, 20), FALSE},
        {"no longer touching the dock bar", -400, CPoint(150, 20), TRUE},
    };
    BringToFront(m_frame.GetSafeHwnd());
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_bar.SetWindowPos(nullptr, test.nFullLeft, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_bar.SetFullRectSize(150, 30);
        CPoint ptScreen = test.ptCursor;
        m_frame.ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        CZUVIBaseControlBar* pDockBar = nullptr;
        EXPECT_EQ(m_bar.DockAtCursor(kSensitivity, pDockBar), test.bExpected);
    }
}

TEST_F(ControlBarLayout, StretchingStaysWithinTheFullRectangleAndTheMinimumSize)
{
    m_bar.SetFullRectSize(200, 30);
    m_bar.SetMinSize(CSize(40, 20));
    EXPECT_EQ(m_bar.GetExpandableLength(), 50);
    EXPECT_EQ(m_bar.GetShrinkableLength(), 110);
    EXPECT_EQ(m_bar.StretchBy(80), 50);
    EXPECT_EQ(m_bar.StretchBy(10), 0);
    CRect rect;
    m_bar.GetWindowRect(rect);
    EXPECT_EQ(rect.Width(), 200);
    EXPECT_EQ(m_bar.StretchBy(-500), -160);
    m_bar.GetWindowRect(rect);
    EXPECT_EQ(rect.Width(), 40);

    // A size below the minimum keeps the edge that did not move.
    m_bar.GetWindowRect(rect);
    CSize change;
    m_bar.ClampToMinSize(change, CRect(rect.right - 10, rect.top, rect.right, rect.bottom), FALSE);
    CRect rectAfter;
    m_bar.GetWindowRect(rectAfter);
    EXPECT_EQ(rectAfter, rect);
    EXPECT_EQ(change, CSize(0, 0));
    EXPECT_EQ(m_bar.CalcSizeForFloating(CRect(0, 0, 10, 100)), CSize(0, 100 - rect.Height()));
}

// Switching the bar's layout direction sets the library's flag that themes mirror by; a horizontal
// bar in its dock bar goes back to its full rectangle, a vertical one stays where it is.
TEST_F(ControlBarLayout, ALayoutDirectionChangeSetsTheLibraryFlagAndReplacesAHorizontalBar)
{
    const int nSavedFlag = ZUVIGlobalData.isRtlLayout;
    const auto windowInFrame = [this]
    {
        CRect rect;
        m_bar.GetWindowRect(rect);
        m_frame.ScreenToClient(rect);
        return rect;
    };
    m_bar.SetCurrentAlignment(Bar::AlignTop);
    m_bar.SetFullRectSize(200, 30);
    const CRect rectFull = m_bar.GetFullRect();
    m_bar.MoveWindow(CRect(120, 12, 180, 38));

    m_bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    EXPECT_EQ(ZUVIGlobalData.isRtlLayout, TRUE);
    EXPECT_EQ(windowInFrame(), rectFull);

    m_bar.SetCurrentAlignment(Bar::AlignLeft);
    const CRect rectMoved(120, 12, 150, 200);
    m_bar.MoveWindow(rectMoved);
    m_bar.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    EXPECT_EQ(ZUVIGlobalData.isRtlLayout, FALSE);
    EXPECT_EQ(windowInFrame(), rectMoved);
    ZUVIGlobalData.isRtlLayout = nSavedFlag;
}

TEST_F(ControlBarLayout, CommandsOfTheBarsControlsReachItsOwner)
{
    constexpr UINT kButtonID = 40100;
    m_frame.states[kButtonID] = {};
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(0, 150, 200, 190), 804));
    CWnd button;
    ASSERT_TRUE(button.Create(L"BUTTON", L"Go", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &bar, kButtonID));
    BringToFront(m_frame.GetSafeHwnd());
    CPoint ptButton(20, 10);
    button.ClientToScreen(&ptButton);
    editstest::Click(ptButton);
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }, 2000));
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kButtonID});
    bar.DestroyWindow();
}

TEST_F(ControlBarLayout, IdleUpdatesAndHelpHitTestsGoThroughTheBar)
{
    CUpdateRecordingBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(0, 100, 100, 130), 803));
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(bar.targets, std::vector<CFrameWnd*>{&m_frame});
    bar.ShowWindow(SW_HIDE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(bar.targets.size(), 1u);  // hidden bars are not updated
    EXPECT_EQ(bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(5, 5)), LRESULT(0x50000 + 803));
    bar.DestroyWindow();
}
}  // namespace control_bar_layout_test
