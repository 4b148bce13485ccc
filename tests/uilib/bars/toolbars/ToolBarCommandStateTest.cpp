// The idle command-state pass sets the buttons' enabled and check states from the frame's command
// handlers; a check box toggles when clicked; outside tools read the buttons through the platform
// toolbar control's queries.
#include "tests/uilib/bars/BarsTestSupport.h"

namespace tool_bar_command_state_test
{
using barstest::ButtonPoint;
using barstest::CBarsTestFrame;
using barstest::CreateTextToolBar;

// The check-box style bit lies in the low word of a button's style; the state bits it is combined
// with lie in the high word.
constexpr UINT kCheckBox = 0x2;

// The separator takes index 2, so 103 is at index 3 and 104 at index 4.
class ToolBarCommandStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 300)));
        ASSERT_TRUE(CreateTextToolBar(bar, frame, CRect(0, 0, 400, 30), {101, 102, 0, 103, 104}));
        BringToFront(frame.GetSafeHwnd());
    }
    void TearDown() override { frame.DestroyWindow(); }

    // Runs the idle pass on demand instead of waiting for the message loop. TRUE asks for commands
    // without a handler to be disabled.
    void RunIdleUpdate() { bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE); }
    // Masks out the other style bits, so a test can compare the exact set of state and check-box
    // bits.
    UINT StateOf(UINT nID) const
    {
        return bar.GetButtonStyle(bar.FindCommandIndex(nID)) &
               (CZUVIToolbarButton::StateDisabled | CZUVIToolbarButton::StateChecked |
                CZUVIToolbarButton::StateIndeterminate | kCheckBox);
    }

    CBarsTestFrame frame;
    CZUVIToolBar bar;
};

TEST_F(ToolBarCommandStateTest, TheIdlePassTakesEnabledAndCheckStatesFromTheHandlers)
{
    // The second number is the check state: 0 unchecked, 1 checked, 2 indeterminate.
    frame.states[101] = {FALSE, 0};
    frame.states[102] = {TRUE, 1};
    frame.states[103] = {TRUE, 2};
    RunIdleUpdate();
    // A handler that sets a check state makes the button a check box, even with state 0. 104 has
    // no entry in the table and stays an ordinary button.
    EXPECT_EQ(StateOf(101), CZUVIToolbarButton::StateDisabled | kCheckBox);
    EXPECT_EQ(StateOf(102), CZUVIToolbarButton::StateChecked | kCheckBox);
    EXPECT_EQ(StateOf(103), CZUVIToolbarButton::StateIndeterminate | kCheckBox);
    // Without a handler the frame greys the command.
    EXPECT_EQ(StateOf(104), CZUVIToolbarButton::StateDisabled);
    EXPECT_EQ(bar.GetButtonStyle(2), CZUVIToolbarButton::StyleSeparator);

    frame.states[101] = {TRUE, 0};
    frame.states[102] = {TRUE, 0};
    RunIdleUpdate();
    // The pass must also clear bits: 101 loses its disabled state and 102 its check, while both
    // remain check boxes.
    EXPECT_EQ(StateOf(101), kCheckBox);
    EXPECT_EQ(StateOf(102), kCheckBox);
}

TEST_F(ToolBarCommandStateTest, AClickedCheckBoxSendsItsCommandAndShowsTheStateTheHandlerGives)
{
    frame.states[102] = {TRUE, 2};
    RunIdleUpdate();
    // The command's handler checks it; the click's own update shows that at once.
    frame.onCommand = [this](UINT nID) { frame.states[nID].nCheck = 1; };
    editstest::Click(ButtonPoint(bar, bar.FindCommandIndex(102)));
    EXPECT_EQ(frame.commands, std::vector<UINT>{102});
    // No idle pass runs between the click and this check.
    EXPECT_EQ(StateOf(102), CZUVIToolbarButton::StateChecked | kCheckBox);

    frame.states[104] = {FALSE, 0};
    RunIdleUpdate();
    editstest::Click(ButtonPoint(bar, bar.FindCommandIndex(104)));
    // The disabled button sent nothing, so the list still holds just the 102 of the first click.
    EXPECT_EQ(frame.commands, std::vector<UINT>{102});
}

TEST_F(ToolBarCommandStateTest, OutsideToolsReadTheButtonsThroughToolbarQueries)
{
    frame.states[102] = {TRUE, 1};
    RunIdleUpdate();
    // Separators count too: four commands and one separator.
    EXPECT_EQ(bar.SendMessage(TB_BUTTONCOUNT), 5);

    TBBUTTON record{};
    // TB_GETBUTTON and TB_GETITEMRECT take a position, so 1 is command 102, whereas
    // TB_GETBUTTONTEXTW takes a command id.
    ASSERT_TRUE(bar.SendMessage(TB_GETBUTTON, 1, LPARAM(&record)));
    EXPECT_EQ(record.idCommand, 102);
    // The platform record has one byte for the state, filled from the high word of the button's
    // style.
    EXPECT_EQ(record.fsState, BYTE(CZUVIToolbarButton::StateChecked >> 16));
    EXPECT_EQ(record.fsStyle, BYTE(kCheckBox));
    // Position 9 is past the end of the five buttons, so the query fails.
    EXPECT_FALSE(bar.SendMessage(TB_GETBUTTON, 9, LPARAM(&record)));

    RECT rect{};
    ASSERT_TRUE(bar.SendMessage(TB_GETITEMRECT, 3, LPARAM(&rect)));
    EXPECT_EQ(CRect(rect), bar.GetButton(3)->Rect());

    wchar_t text[32] = {};
    // Without a buffer the query answers just the length, 4 for "B103", not counting the
    // terminating null. An id that no button has gives 0 here.
    EXPECT_EQ(bar.SendMessage(TB_GETBUTTONTEXTW, 103), 4);
    EXPECT_EQ(bar.SendMessage(TB_GETBUTTONTEXTW, 103, LPARAM(text)), 4);
    EXPECT_STREQ(text, L"B103");
    EXPECT_EQ(bar.SendMessage(TB_GETBUTTONTEXTW, 999), 0);
}
}  // namespace tool_bar_command_state_test
