// The drop-down toolbar button: a short press leaves the default command to the bar, holding it
// drops the palette down, and the button chosen there with the mouse runs and becomes the default.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/dropdown/ZUVIDropDownFrame.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolbarButton.h"

namespace drop_down_toolbar_button_test
{
using barstest::CBarsTestFrame;

// The order matters: the tests pick the palette button at index 1 and expect 302 from it.
constexpr UINT PaletteCommands[] = {301, 302, 303};

// The frame hosts two bars: a hidden palette that supplies the buttons and a visible bar holding
// the drop-down button. The frame also records the commands that reach it, which is how the tests
// tell whether a choice ran.
class DropDownToolbarButton : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(frameRect));
        for (UINT uiCmd : PaletteCommands)
            frame.states[uiCmd] = {};
        // Created without WS_VISIBLE because the palette itself is not shown; its buttons appear
        // on the bar inside the drop-down frame.
        ASSERT_TRUE(palette.Create(&frame, CZUVIToolBar::DefaultBarStyle & ~WS_VISIBLE, 0xE901));
        for (UINT uiCmd : PaletteCommands)
        {
            auto* pItem = new CZUVIToolbarButton;
            pItem->m_nID = uiCmd;
            pItem->m_strText.Format(L"C%u", uiCmd);
            pItem->m_bText = TRUE;
            palette.InsertButton(pItem);
        }
        palette.SetOwner(&frame);
        ASSERT_TRUE(bar.Create(&frame, CZUVIToolBar::DefaultBarStyle, 0xE902));
        pButton = new CZUVIDropDownToolbarButton(L"Palette", &palette);
        // Starts at the first command, so a later change to 302 can only come from the choice made
        // in the palette.
        pButton->SetDefaultCommand(301);
        bar.InsertButton(pButton);
        // The bar gets its size before the layout runs, and the button's rectangle is read only
        // after that, by ButtonBottomOnScreen.
        bar.MoveWindow(0, 0, 200, 30);
        bar.AdjustLayout();
        frame.RecalcLayout();
        editstest::PumpFor(50);
    }

    void TearDown() override
    {
        // A test that stops at a failed assertion can leave the palette dropped down, so that
        // frame is closed before its parent. The button is still null if SetUp stopped early.
        if (pButton != nullptr && pButton->GetDropDownFrame() != nullptr)
            pButton->GetDropDownFrame()->DestroyWindow();
        frame.DestroyWindow();
    }

    // The button's rectangle is in the bar's client coordinates, while GetWindowRect gives screen
    // ones, so the corner is converted before the two are compared.
    CPoint ButtonBottomOnScreen() const
    {
        CPoint point(pButton->Rect().left, pButton->Rect().bottom);
        bar.ClientToScreen(&point);
        return point;
    }

    CRect frameRect{40, 40, 440, 300};
    CBarsTestFrame frame;
    CZUVIDropDownToolBar palette;
    CZUVIToolBar bar;
    CZUVIDropDownToolbarButton* pButton = nullptr;
};

TEST_F(DropDownToolbarButton, ShortPressLeavesTheDefaultCommandToTheBar)
{
    ASSERT_TRUE(pButton->OnClick(&bar, FALSE));
    EXPECT_TRUE(pButton->IsTimerRunning());
    // Released before anything is pumped, so before the timer can fire on a loaded machine.
    EXPECT_FALSE(pButton->OnClickUp());  // released in time: the bar runs the command
    EXPECT_FALSE(pButton->IsTimerRunning());
    // Waits 200 ms past the delay, so a timer that survived the release would have dropped the
    // palette by now.
    editstest::PumpFor(CZUVIDropDownToolbarButton::s_uiShowBarDelay + 200);
    EXPECT_EQ(pButton->GetDropDownFrame(), nullptr);
    EXPECT_EQ(pButton->m_nID, 301u);
}

TEST_F(DropDownToolbarButton, HoldingDropsThePaletteAndTheChosenButtonBecomesTheDefault)
{
    // No release follows, so the delay runs out while PumpUntil handles messages.
    ASSERT_TRUE(pButton->OnClick(&bar, FALSE));
    ASSERT_TRUE(PumpUntil([&] { return pButton->GetDropDownFrame() != nullptr; }, 2000));
    CZUVIDropDownFrame* pFrame = pButton->GetDropDownFrame();
    ASSERT_TRUE(::IsWindowVisible(pFrame->GetSafeHwnd()));
    CRect rectDropped;
    pFrame->GetWindowRect(&rectDropped);
    const CPoint ptAnchor = ButtonBottomOnScreen();
    EXPECT_NEAR(rectDropped.top, ptAnchor.y, 1);
    EXPECT_NEAR(rectDropped.left, ptAnchor.x - 1, 1);

    // The dropped bar shows the palette's own buttons; the second is chosen with the mouse.
    CZUVIDropDownToolBar* pDropped = pFrame->GetDropDownBar();
    ASSERT_NE(pDropped, nullptr);
    ASSERT_EQ(pDropped->GetButtonCount(), 3);
    // Both bars hold the same button object, not equal copies. That is why hovering over the
    // dropped bar shows as a pressed state through the palette below.
    EXPECT_EQ(pDropped->GetButton(1), palette.GetButton(1));
    CPoint ptSecond = pDropped->GetButton(1)->Rect().CenterPoint();
    pDropped->ClientToScreen(&ptSecond);
    editstest::MoveMouse(ptSecond);
    EXPECT_EQ(pDropped->GetTrackedButton(), 1);
    EXPECT_NE(palette.GetButton(1)->m_nStyle & CZUVIToolbarButton::StatePressed, 0u);
    // Only a release is sent: the button counts as held since OnClick, and letting go over an item
    // chooses it.
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return !frame.commands.empty(); }, 2000));

    EXPECT_EQ(frame.commands, std::vector<UINT>{302});
    EXPECT_EQ(pButton->GetDropDownFrame(), nullptr);
    EXPECT_EQ(pButton->m_nID, 302u);
    EXPECT_EQ(pButton->GetDefaultImage(), 1);
    // The shared button outlives the dropped bar, so a pressed state left on it would remain in
    // the palette.
    EXPECT_EQ(palette.GetButton(1)->m_nStyle & CZUVIToolbarButton::StatePressed, 0u);
    EXPECT_EQ(palette.GetButtonCount(), 3);  // the palette keeps its buttons
}

TEST_F(DropDownToolbarButton, ReleasingOutsideThePaletteClosesItWithoutACommand)
{
    // Drops the palette at once, without the timer.
    ASSERT_TRUE(pButton->DropDownNow(&bar));
    ASSERT_NE(pButton->GetDropDownFrame(), nullptr);
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // For a frame at 40, 40, 440, 300 this is the point (420, 280), near the corner opposite the
    // bar.
    editstest::MoveMouse(CPoint(rectFrame.right - 20, rectFrame.bottom - 20));
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return pButton->GetDropDownFrame() == nullptr; }, 2000));
    // Gives a command posted late time to arrive before the list is checked to be empty.
    editstest::PumpFor(100);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(pButton->m_nID, 301u);
}
}  // namespace drop_down_toolbar_button_test
