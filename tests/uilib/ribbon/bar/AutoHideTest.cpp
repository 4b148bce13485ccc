// Auto-hide mode: the bar shrinks to its one-line caption, a click on it pops the whole ribbon
// down over the bar, a command clicked there runs at the frame and closes the popup, and leaving
// the mode closes the popup and gives the bar its full height back.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

namespace auto_hide_test
{
using namespace ribbontest;

// Drives the bar in auto-hide mode with real mouse and keyboard input and compares window sizes
// before, during and after. SetUp records the full height first and then switches the mode on,
// which gives the tests a value for both the popup's height and the restored bar. PopRibbon clicks
// the caption line and hands back the host window, and the tests take that window's end as the
// closing of the popup. The waits are bounded pumps of the message loop, so the expectation after
// a wait decides the result.
class AutoHideTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so the bar's tooltip type already has its class when the
        // frame comes up; the tooltip test downcasts to that class.
        m_tooltips.SetTooltipParams(CZUVIRibbonBar::ToolTipType, RUNTIME_CLASS(CZUVIToolTipCtrl));
        RibbonFrameTest::SetUp();
        frame.handled = {ribbontest::kCmdPaste};
        // Has to be measured before the mode is switched on: from then on the bar is one caption
        // line high.
        m_nFullHeight = framestest::WindowRectOf(Bar()).Height();
        Bar().SetAutoHideMode(TRUE);
        framestest::Settle(frame, 200);
    }
    void TearDown() override
    {
        // Takes the popup down before the base class tears down the frame, also after a test that
        // failed with the popup open. The pump lets the closing finish while the frame still
        // exists.
        Bar().ShowAutoHidePopup(FALSE);
        PumpFor(50);
        RibbonFrameTest::TearDown();
    }

    // A real click on the caption line; waits for the popup.
    HWND PopRibbon()
    {
        ClickElement(Bar(), Bar().GetAutoHideButton().GetRect());
        // Ends as soon as a host window is visible. If none shows within a second, the result is
        // null, which callers have to assert on.
        PumpUntil([&] { return HostWindow() != nullptr; }, 1000);
        PumpFor(150);
        return HostWindow();
    }

    // Null both without a popup host and with a host whose window is still hidden, so the wait in
    // PopRibbon does not end on a popup that is not on screen yet.
    HWND HostWindow()
    {
        CZUVIRibbonPanelMenuBar* pHost = Bar().GetPopupHost();
        return pHost != nullptr && ::IsWindowVisible(pHost->GetSafeHwnd()) ? pHost->GetSafeHwnd() : nullptr;
    }

    // The popup window that holds the host, which closes as a whole.
    static HWND PopupOf(HWND hHost) { return ::GetParent(hHost); }

    int m_nFullHeight = 0;
    CZUVITooltipManager m_tooltips;
};

TEST_F(AutoHideTest, OnlyTheCaptionLineIsLeftWithTheAutoHideButtonAndTheCloseButton)
{
    const CRect rectBar = framestest::WindowRectOf(Bar());
    EXPECT_EQ(::GetSystemMetrics(SM_CYMENUSIZE), rectBar.Height());
    EXPECT_LT(rectBar.Height(), m_nFullHeight);
    CRect rectClient;
    Bar().GetClientRect(rectClient);
    const CRect rectAutoHide = Bar().GetAutoHideButton().GetRect();
    EXPECT_EQ(rectClient.left, rectAutoHide.left);
    EXPECT_EQ(rectClient.Height(), rectAutoHide.Height());
    EXPECT_EQ(&Bar().GetAutoHideButton(), Bar().HitTest(rectAutoHide.CenterPoint()));
    EXPECT_EQ(nullptr, Bar().GetPopupHost());

    // The frame's close button stays at the right, drawn by the bar or by the system; minimize and
    // maximize have no place.
    EXPECT_TRUE(Bar().GetCaptionButton(0).GetRect().IsRectEmpty());
    EXPECT_TRUE(Bar().GetCaptionButton(1).GetRect().IsRectEmpty());
    const CRect rectClose = Bar().GetCaptionButton(2).GetRect();
    // An empty rectangle means the system draws the close button. The check then turns to the room
    // the bar keeps for it, and the expectations further down apply to a button drawn by the bar.
    if (rectClose.IsRectEmpty())
    {
        const CRect rectSystem = Bar().GetSystemButtonsRect();
        ASSERT_FALSE(rectSystem.IsRectEmpty());
        EXPECT_LE(rectAutoHide.right, rectSystem.left);
        const int nCloseOnly = ::GetSystemMetrics(SM_CXSIZE) + ZUVIGlobalUtils.ScaleForDpi(10);
        // Half a button of tolerance tells one button from two: with a button width of 36 and a
        // scaled margin of 10 the expected 46 may be off by 18, up to 64, while two buttons would
        // need 82.
        EXPECT_NEAR(nCloseOnly, rectSystem.Width(), ::GetSystemMetrics(SM_CXSIZE) / 2) << "room for close only";
        return;
    }
    EXPECT_EQ(rectClient.right, rectClose.right);
    EXPECT_LE(rectAutoHide.right, rectClose.left);
    EXPECT_EQ(&Bar().GetCaptionButton(2), Bar().HitTest(rectClose.CenterPoint()));
}

TEST_F(AutoHideTest, TheRibbonInThePopupShowsItsTooltipsBelowThePopup)
{
    CZUVIBaseRibbonElement* pPaste = frame.Home()->FindByID(ribbontest::kCmdPaste, TRUE, FALSE);
    ASSERT_NE(nullptr, pPaste);
    pPaste->SetToolTipText(L"Paste the clipboard");
    pPaste->SetDescription(L"Puts the clipboard's contents in.");
    const HWND hHost = PopRibbon();
    ASSERT_NE(nullptr, hHost);
    CZUVIRibbonPanelMenuBar* pHost = Bar().GetPopupHost();
    auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, pHost->GetToolTipCtrl());
    ASSERT_NE(nullptr, pTip);

    // While the popup is open, the ribbon's own Paste element is laid out in the host, so its
    // rectangle is converted with the host's window and not with the bar's.
    CPoint ptPaste = pPaste->GetRect().CenterPoint();
    ::ClientToScreen(hHost, &ptPaste);
    // Two moves, so the pointer really travels to the centre even if it was already resting there.
    editstest::MoveMouse(ptPaste + CSize(2, 0));
    editstest::MoveMouse(ptPaste);
    ASSERT_TRUE(PumpUntil([&] { return pTip->IsWindowVisible() != FALSE; }, 4000));
    EXPECT_EQ(CString(L"Puts the clipboard's contents in."), pTip->GetDescription());
    CRect rectTip;
    pTip->GetWindowRect(rectTip);
    // The bottom of a window rectangle is exclusive, so a tip that starts on the host's last pixel
    // row still passes, while one placed right under the Paste button fails.
    EXPECT_GE(rectTip.top, framestest::WindowRectOf(*pHost).bottom - 1) << "below the popup, as on the ribbon";
}

TEST_F(AutoHideTest, AClickPopsTheRibbonDownAndACommandInItRunsAndCloses)
{
    const HWND hHost = PopRibbon();
    ASSERT_NE(nullptr, hHost);
    const CRect rectBar = framestest::WindowRectOf(Bar());
    const CRect rectPopup = framestest::WindowRectOf(*CWnd::FromHandle(PopupOf(hHost)));
    EXPECT_EQ(rectBar.TopLeft(), rectPopup.TopLeft());
    EXPECT_EQ(m_nFullHeight, rectPopup.Height()) << "the whole ribbon shows in the popup";

    CZUVIBaseRibbonElement* pPaste = frame.Home()->FindByID(ribbontest::kCmdPaste, TRUE, FALSE);
    ASSERT_NE(nullptr, pPaste);
    ASSERT_FALSE(pPaste->GetRect().IsRectEmpty());
    CPoint ptPaste = pPaste->GetRect().CenterPoint();
    ::ClientToScreen(hHost, &ptPaste);
    // Checked before any input goes out: with another window on top at this point, the click would
    // land there.
    EXPECT_EQ(hHost, ::WindowFromPoint(ptPaste));
    editstest::MoveMouse(ptPaste + CSize(12, 0));
    editstest::MoveMouse(ptPaste);
    PumpUntil([&] { return pPaste->IsHighlighted(); }, 500);
    EXPECT_TRUE(pPaste->IsHighlighted()) << "the popup follows the mouse";
    editstest::Click(ptPaste);
    PumpUntil([&] { return CountCommand(frame, ribbontest::kCmdPaste) == 1; }, 1000);
    EXPECT_EQ(1, CountCommand(frame, ribbontest::kCmdPaste));
    // Waited for apart from the command, because the popup may still be closing when the command
    // has reached the frame. The host is asked for by handle, which stays usable after the window
    // is gone.
    PumpUntil([&] { return !::IsWindow(hHost); }, 1000);
    EXPECT_FALSE(::IsWindow(hHost));
    EXPECT_EQ(nullptr, Bar().GetPopupHost());
    // The element belongs to the ribbon and outlives the popup, so a highlight left on it would
    // last beyond the closing.
    EXPECT_FALSE(pPaste->IsHighlighted());
    framestest::Settle(frame, 150);
    EXPECT_EQ(::GetSystemMetrics(SM_CYMENUSIZE), framestest::WindowRectOf(Bar()).Height()) << "collapsed again";
}

TEST_F(AutoHideTest, EscOrLeavingTheModeClosesThePopup)
{
    HWND hHost = PopRibbon();
    ASSERT_NE(nullptr, hHost);
    editstest::Key(VK_ESCAPE);
    PumpUntil([&] { return !::IsWindow(hHost); }, 1000);
    EXPECT_FALSE(::IsWindow(hHost));
    EXPECT_EQ(nullptr, Bar().GetPopupHost());

    // Two clicks on the same spot within the double-click time count as a double click in Windows,
    // so that time has to pass before the caption line is clicked again.
    PumpFor(int(::GetDoubleClickTime()) + 100);
    hHost = PopRibbon();
    ASSERT_NE(nullptr, hHost);
    Bar().SetAutoHideMode(FALSE);
    PumpFor(150);
    EXPECT_FALSE(::IsWindow(hHost));
    EXPECT_EQ(nullptr, Bar().GetPopupHost());
    framestest::Settle(frame, 150);
    EXPECT_EQ(m_nFullHeight, framestest::WindowRectOf(Bar()).Height());
}

// SW_RESTORE does two different things here. On the minimized frame it brings back the maximized
// state it had before, and the mode stays; on the maximized frame it goes to the normal size,
// which ends the mode and returns the full height.
TEST_F(AutoHideTest, RestoringTheFrameEndsTheModeMinimizingKeepsIt)
{
    ASSERT_TRUE(frame.IsZoomed());
    frame.ShowWindow(SW_MINIMIZE);
    framestest::Settle(frame, 150);
    EXPECT_TRUE(Bar().IsAutoHideMode());
    frame.ShowWindow(SW_RESTORE);
    framestest::Settle(frame, 150);
    ASSERT_TRUE(frame.IsZoomed()) << "back from the taskbar the frame is maximized again";
    EXPECT_TRUE(Bar().IsAutoHideMode());
    frame.ShowWindow(SW_RESTORE);
    framestest::Settle(frame, 150);
    EXPECT_FALSE(Bar().IsAutoHideMode());
    EXPECT_EQ(m_nFullHeight, framestest::WindowRectOf(Bar()).Height());
}
}  // namespace auto_hide_test
