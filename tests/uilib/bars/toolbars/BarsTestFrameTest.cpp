// The shared test frame answers command-state queries from its table and records the commands it runs.
#include "tests/uilib/bars/BarsTestSupport.h"

namespace bars_test_frame_test
{
using barstest::CBarsTestFrame;

TEST(BarsTestFrame, RecordsListedCommandsAndAnswersTheirState)
{
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
    frame.states[101] = {FALSE, 1};
    frame.states[103] = {TRUE, 0};
    for (const UINT nID : {101u, 102u, 103u})
        frame.SendMessage(WM_COMMAND, nID);
    EXPECT_EQ(frame.commands, std::vector<UINT>{103});  // a disabled command does not run

    struct CRecordingCmdUI : CCmdUI
    {
        void Enable(BOOL bOn) override { bEnabled = bOn; }
        void SetCheck(int nCheck) override { nChecked = nCheck; }
        BOOL bEnabled = TRUE;
        int nChecked = -1;
    } state;
    state.m_nID = 101;
    state.DoUpdate(&frame, FALSE);
    EXPECT_FALSE(state.bEnabled);
    EXPECT_EQ(state.nChecked, 1);
    frame.DestroyWindow();
}
}  // namespace bars_test_frame_test
