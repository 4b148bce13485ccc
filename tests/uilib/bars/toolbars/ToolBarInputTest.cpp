// Toolbar input with real mouse input: clicks send commands to the frame, a press moved off the
// button sends nothing, hot tracking follows the mouse, mnemonics run their buttons and the status
// prompts the bar asks for.
#include "tests/uilib/bars/BarsTestSupport.h"

namespace tool_bar_input_test
{
using barstest::ButtonPoint;
using barstest::CBarsTestFrame;
using barstest::CreateTextToolBar;

// A button that records what the bar told it.
class CRecordingButton : public CZUVIToolbarButton
{
public:
    // No image comes with this button, so the flags below turn the text on and the image off.
    CRecordingButton(UINT nID, LPCTSTR lpszText) : CZUVIToolbarButton(nID, -1, lpszText)
    {
        m_bText = TRUE;
        m_bImage = FALSE;
    }
    void OnPressCancelled() override { ++nCancelled; }
    int nCancelled = 0;
};

// Each test gets a fresh frame and a bar with 101, 102, a separator and 103 at indexes 0 to 3.
// TearDown destroys the windows while both C++ objects still exist.
class ToolBarInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 300)));
        // 104 gets a state although the bar starts without it, because the cancel test inserts a
        // button for it later.
        for (const UINT nID : {101u, 102u, 103u, 104u})
            frame.states[nID] = {TRUE, 0};
        ASSERT_TRUE(CreateTextToolBar(bar, frame, CRect(0, 0, 400, 30), {101, 102, 0, 103}));
        BringToFront(frame.GetSafeHwnd());
    }
    void TearDown() override { frame.DestroyWindow(); }

    CBarsTestFrame frame;
    CZUVIToolBar bar;
};

TEST_F(ToolBarInputTest, AClickOnAButtonSendsItsCommandToTheFrame)
{
    // Index 1 is command 102.
    editstest::Click(ButtonPoint(bar, 1));
    EXPECT_EQ(frame.commands, std::vector<UINT>{102});
    EXPECT_EQ(bar.GetPressedButtonIndex(), -1);
    EXPECT_EQ(bar.GetButtonStyle(1) & CZUVIToolbarButton::StatePressed, 0u);
}

TEST_F(ToolBarInputTest, APressReleasedOffTheButtonIsCancelledAndMovingBackStillRuns)
{
    auto* pButton = new CRecordingButton(104, L"Rec");
    // The separator counts as an item, so the appended button gets index 4. The bar takes over an
    // accepted button, and the test keeps the pointer just to read its counter.
    ASSERT_EQ(bar.InsertButton(pButton), 4);
    bar.AdjustLayout();
    bar.RepositionButtons();

    editstest::Press(ButtonPoint(bar, 4));
    EXPECT_EQ(bar.GetPressedButtonIndex(), 4);
    EXPECT_NE(bar.GetButtonStyle(4) & CZUVIToolbarButton::StatePressed, 0u);
    editstest::MoveMouse(ButtonPoint(bar, 0));
    // Off the button the pressed look goes, the press stays.
    EXPECT_EQ(bar.GetButtonStyle(4) & CZUVIToolbarButton::StatePressed, 0u);
    // The release lands on button 0, yet neither 104 nor 101 may be sent: a command needs press
    // and release on the same button.
    editstest::Release(ButtonPoint(bar, 0));
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(pButton->nCancelled, 1);

    editstest::Press(ButtonPoint(bar, 4));
    editstest::MoveMouse(ButtonPoint(bar, 0));
    // This press also leaves the button but ends on it, so the command runs and the counter stays
    // at 1. Leaving alone is therefore not a cancel.
    editstest::Release(ButtonPoint(bar, 4));
    EXPECT_EQ(frame.commands, std::vector<UINT>{104});
    EXPECT_EQ(pButton->nCancelled, 1);
}

TEST_F(ToolBarInputTest, ADisabledButtonIsNeverPressedNorHot)
{
    frame.states[102] = {FALSE, 0};
    // The bar asks the frame for command states while handling this message, so 102 is already
    // disabled when the mouse arrives.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    editstest::MoveMouse(ButtonPoint(bar, 1));
    EXPECT_EQ(bar.GetHotButtonIndex(), -1);
    editstest::Click(ButtonPoint(bar, 1));
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_NE(bar.GetButtonStyle(1) & CZUVIToolbarButton::StateDisabled, 0u);
}

TEST_F(ToolBarInputTest, HotTrackingFollowsTheMouseAndShowsThePrompt)
{
    editstest::MoveMouse(ButtonPoint(bar, 0));
    EXPECT_EQ(bar.GetHotButtonIndex(), 0);
    editstest::MoveMouse(ButtonPoint(bar, 3));
    EXPECT_EQ(bar.GetHotButtonIndex(), 3);
    // Calling back() on an empty vector is undefined, so the test stops here if no prompt came.
    ASSERT_FALSE(frame.prompts.empty());
    EXPECT_EQ(frame.prompts.back(), 103u);

    // Leaving the bar for the frame's client area clears the hot button and restores the idle prompt.
    CPoint ptAway(250, 150);
    // The point lies below the bar, which covers the top 30 pixels of the client area, and is
    // converted because the mouse moves in screen coordinates.
    frame.ClientToScreen(&ptAway);
    editstest::MoveMouse(ptAway);
    PumpUntil([&] { return bar.GetHotButtonIndex() == -1; }, 1500);
    EXPECT_EQ(bar.GetHotButtonIndex(), -1);
    EXPECT_EQ(frame.prompts.back(), 0xE001u);
}

TEST_F(ToolBarInputTest, ShowCommandMessageMapsFrameworkCommandsToTheirPrompts)
{
    struct Case
    {
        UINT nID;
        UINT nPrompt;
    };
    // From 0xF000 up, the prompt is 0xEF00 plus the offset divided by 16: 0xF020 gives 0x20 / 16 =
    // 2, so 0xEF02. 0xFF00 to 0xFF32 share 0xEF1F, and 0xFF33 is the first ID past them to pass
    // unchanged.
    const Case cases[] = {{0, 0xE001},      {UINT(-1), 0xE001}, {UINT(-20), 0xE001}, {0xF020, 0xEF02}, {0xF000, 0xEF00},
                          {0xFF00, 0xEF1F}, {0xFF32, 0xEF1F},   {0xFF33, 0xFF33},    {101, 101}};
    for (const Case& c : cases)
    {
        // Emptied for each case, so a size of 1 proves that one call sends exactly one prompt.
        frame.prompts.clear();
        bar.ShowCommandMessage(c.nID);
        ASSERT_EQ(frame.prompts.size(), 1u) << c.nID;
        EXPECT_EQ(frame.prompts.front(), c.nPrompt) << std::hex << c.nID;
    }
}

TEST_F(ToolBarInputTest, AMnemonicRunsItsButtonOthersAreIgnored)
{
    bar.SetButtonText(bar.FindCommandIndex(103), L"&Open");
    bar.RebuildCommandMap();

    EXPECT_FALSE(bar.ProcessMnemonic(L'!'));
    EXPECT_FALSE(bar.ProcessMnemonic(L'x'));
    // Lower case matches the capital in "&Open".
    EXPECT_TRUE(bar.ProcessMnemonic(L'o'));
    PumpFor(100);
    EXPECT_EQ(frame.commands, std::vector<UINT>{103});
}

TEST_F(ToolBarInputTest, EscapeDeactivatesTheBarAndGivesTheFocusBack)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 100, 200, 124), &frame, 501));
    // The edit has the focus before the bar takes it, which gives Escape a window to return it to.
    edit.SetFocus();
    bar.SetFocus();
    EXPECT_EQ(::GetFocus(), bar.GetSafeHwnd());
    editstest::Key(VK_ESCAPE);
    EXPECT_EQ(::GetFocus(), edit.GetSafeHwnd());
    EXPECT_EQ(bar.GetHighlightedButtonIndex(), -1);
}
}  // namespace tool_bar_input_test
