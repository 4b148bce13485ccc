// A docked pane pinned away onto the auto-hide strip of its side with a real click on its pin
// button, slid out by pointing at (or, by option, clicking) its strip button, slid back when the
// mouse goes, and docked back by unpinning.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVISlider.h"

namespace auto_hide_pin_test
{
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;
// The hit code by which ScreenRectOf looks for the pin among the caption buttons; if no button has
// it, the rectangle is empty and ClickPin fails.
constexpr UINT kPinHit = 9;

class AutoHidePin : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
        // Needed before a pane can be pinned: a side without an auto-hide bar gives the pane no
        // strip to go to.
        ASSERT_TRUE(Manager().EnableAutoHideSides(Bar::AlignAny));
        ASSERT_TRUE(dockingtest::CreateCaptionedPane(m_pane, m_frame, CRect(0, 0, 180, 200), 611));
        // The side chosen here decides which side's strip the pin uses later.
        ASSERT_TRUE(m_pane.DockToFrameSide(Bar::AlignLeft, nullptr));
        m_frame.RecalcLayout();
        // The tests use the real mouse, so the frame must lie above other windows to receive the
        // clicks.
        BringToFront(m_frame.GetSafeHwnd());
        PumpFor(100);
    }

    void TearDown() override
    {
        // Reset while the frame still exists, because Manager() reaches the option through the
        // frame.
        Manager().m_bAutoHideOpenOnClick = FALSE;
        if (m_pane.GetSafeHwnd() != nullptr)
            m_pane.DestroyWindow();
        m_frame.DestroyWindow();
        PumpFor(20);
    }

    CZUVIDockManager& Manager() { return *m_frame.GetDockManager(); }

    CRect PaneRect() const
    {
        CRect rect;
        m_pane.GetWindowRect(&rect);
        m_frame.ScreenToClient(&rect);
        return rect;
    }

    void ClickPin()
    {
        // Looked up anew for each click, since the docked and the slid-out pane need not stand at
        // the same place. The same click pins and unpins.
        const CRect rectPin = dockingtest::ScreenRectOf(m_pane, kPinHit);
        ASSERT_FALSE(rectPin.IsRectEmpty());
        ClickAt(rectPin.CenterPoint());
        PumpFor(100);
    }

    // Pinned away: the pane is hidden and its button stands on the strip of its side.
    CZUVIAutoHideToolBar* PinAway()
    {
        ClickPin();
        // Gives nullptr if the pane has no strip or one of another class, so callers check the
        // result before using it.
        auto* pStrip = DYNAMIC_DOWNCAST(CZUVIAutoHideToolBar, m_pane.GetAutoHideStrip());
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(m_pane.IsAutoHideMode());
        PumpUntil([&] { return !m_pane.IsWindowVisible(); }, 2000);
        return pStrip;
    }

    CPoint StripButtonCenter(CZUVIAutoHideToolBar& strip) const
    {
        CZUVIAutoHideButton* pButton = strip.FindButton(&m_pane);
        // Without a button the empty rectangle leads to the strip's own top left corner.
        CRect rect = pButton != nullptr ? pButton->GetRect() : CRect();
        strip.ClientToScreen(&rect);
        return rect.CenterPoint();
    }

    // Takes away both reasons for a slid-out pane to stay shown, the mouse over it and the focus
    // in it.
    void MoveAwayAndDefocus()
    {
        CRect rectFrame;
        m_frame.GetWindowRect(&rectFrame);
        editstest::MoveMouse(CPoint(rectFrame.right - 60, rectFrame.bottom - 60));
        m_frame.SetFocus();
    }

    dockingtest::CDockingTestFrame m_frame;
    Pane m_pane;
};
}  // namespace auto_hide_pin_test

using namespace auto_hide_pin_test;

TEST_F(AutoHidePin, ThePinPutsThePaneOnTheStripOfItsSideAndPointingSlidesItOutAndBack)
{
    // Measured before pinning, as the width the pane must have again when it slides out.
    const CRect rectDocked = PaneRect();
    CZUVIAutoHideToolBar* pStrip = PinAway();
    ASSERT_NE(pStrip, nullptr);
    EXPECT_FALSE(m_pane.IsWindowVisible());
    EXPECT_TRUE(pStrip->IsWindowVisible());
    auto* pSideBar = DYNAMIC_DOWNCAST(CZUVIAutoHideDockBar, pStrip->GetParent());
    ASSERT_NE(pSideBar, nullptr);
    EXPECT_EQ(pSideBar->GetCurrentAlignment(), Bar::AlignLeft);
    EXPECT_EQ(Manager().GetAutoHideSliders().GetCount(), 1);
    // The docked place is given up: the frame's content takes the pane's room.
    EXPECT_LT(Manager().GetInnerRect().left, rectDocked.right);

    editstest::MoveMouse(StripButtonCenter(*pStrip));
    // The pane is already visible while it slides, so its place can be measured only once the
    // slide has ended too.
    ASSERT_TRUE(PumpUntil([&] { return m_pane.IsWindowVisible() && !m_pane.IsSliding(); }, 3000));
    CRect rectSideBar;
    pSideBar->GetWindowRect(&rectSideBar);
    m_frame.ScreenToClient(&rectSideBar);
    // The pane comes to rest against the inner edge of the side bar and leaves the strip
    // uncovered.
    EXPECT_EQ(PaneRect().left, rectSideBar.right);
    EXPECT_EQ(PaneRect().Width(), rectDocked.Width());

    MoveAwayAndDefocus();
    EXPECT_TRUE(PumpUntil([&] { return !m_pane.IsWindowVisible(); }, 3000));
    // Sliding back only hides the pane; it stays pinned to its strip.
    EXPECT_TRUE(m_pane.IsAutoHideMode());
}

TEST_F(AutoHidePin, WithOpenOnClickOnlyAClickOnTheStripButtonSlidesThePaneOut)
{
    Manager().m_bAutoHideOpenOnClick = TRUE;
    CZUVIAutoHideToolBar* pStrip = PinAway();
    ASSERT_NE(pStrip, nullptr);
    const CPoint ptButton = StripButtonCenter(*pStrip);
    editstest::MoveMouse(ptButton);
    // Waits 400 ms longer than the hover delay, so a pane that opened on pointing would be seen by
    // now.
    PumpFor(CZUVIAutoHideToolBar::s_nHoverDelay + 400);
    EXPECT_FALSE(m_pane.IsWindowVisible());

    ClickAt(ptButton);
    EXPECT_TRUE(PumpUntil([&] { return m_pane.IsWindowVisible() && !m_pane.IsSliding(); }, 3000));
}

TEST_F(AutoHidePin, UnpinningDocksThePaneBackAtItsSideAndTheStripGoes)
{
    const CRect rectDocked = PaneRect();
    CZUVIAutoHideToolBar* pStrip = PinAway();
    ASSERT_NE(pStrip, nullptr);
    // The handle is kept because the strip goes with its last button; after unpinning, pStrip must
    // not be used, while IsWindow can still be asked about the handle.
    const HWND hStrip = pStrip->GetSafeHwnd();
    editstest::MoveMouse(StripButtonCenter(*pStrip));
    // The pin sits in the pane's caption, so the pane has to be fully out before it can be clicked
    // again.
    ASSERT_TRUE(PumpUntil([&] { return m_pane.IsWindowVisible() && !m_pane.IsSliding(); }, 3000));

    ClickPin();
    EXPECT_FALSE(m_pane.IsAutoHideMode());
    EXPECT_TRUE(m_pane.IsWindowVisible());
    EXPECT_FALSE(::IsWindow(hStrip));
    EXPECT_EQ(Manager().GetAutoHideSliders().GetCount(), 0);
    CZUVISlider* pSlider = m_pane.GetDefaultSlider();
    // Docked again, the pane still has a slider, but an ordinary one and not one of the auto-hide
    // kind.
    ASSERT_NE(pSlider, nullptr);
    EXPECT_FALSE(pSlider->IsAutoHideMode());
    // The layout is brought up to date before the pane's rectangle is compared with the one from
    // before pinning.
    m_frame.RecalcLayout();
    EXPECT_EQ(PaneRect(), rectDocked);
}
