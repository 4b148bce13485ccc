// The caption's system buttons send their system command to their owner window (the frame when
// they have none) only when a press ends on them; the tab row's minimize button names its shortcut.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"

namespace caption_elements_test
{
// Checks caption buttons and the minimize button against a real frame with a ribbon bar. The
// buttons are local objects without a window of their own: the tests set their pressed and
// highlighted flags and call OnLButtonUp directly, then pump messages and read the system commands
// the frame recorded. The commands really act on the frame, so its window state carries over from
// one step to the next within a test.
class CaptionElements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 600, 400)));
        ASSERT_TRUE(bar.Create(&frame));
    }
    void TearDown() override { frame.DestroyWindow(); }

    framestest::CFramesTestFrame frame;
    CZUVIRibbonBar bar;
};

TEST_F(CaptionElements, ReleaseSendsTheSystemCommandOnlyWhenThePressEndsOnTheButton)
{
    struct Case
    {
        BOOL bPressed;
        BOOL bHighlighted;
        BOOL bSent;
    };
    // A press that ends on the button sends the command. A press that ends elsewhere does not, and
    // neither does a release over a button that was not pressed.
    for (const Case& c : {Case{TRUE, TRUE, TRUE}, Case{TRUE, FALSE, FALSE}, Case{FALSE, TRUE, FALSE}})
    {
        SCOPED_TRACE(testing::Message() << "pressed " << c.bPressed << " hot " << c.bHighlighted);
        // The frame goes on collecting across the cases, so the list is emptied for each.
        frame.sysCommands.clear();
        CZUVIRibbonCaptionButton button(SC_MAXIMIZE, frame.GetSafeHwnd());
        button.SetPressed(c.bPressed);
        button.SetHighlighted(c.bHighlighted);
        button.OnLButtonUp(CPoint(0, 0));
        // Gives a command that travels through the message queue time to arrive.
        PumpFor(50);
        EXPECT_EQ(c.bSent ? std::vector<UINT>{UINT(SC_MAXIMIZE)} : std::vector<UINT>{}, frame.sysCommands);
        // After sending, the button must have lost its highlight; cases that send nothing are not
        // judged here.
        EXPECT_FALSE(button.IsHighlighted() && c.bSent);
    }
    // The first case really maximized the frame, so it is restored before the minimize check.
    frame.ShowWindow(SW_RESTORE);

    // Without an owner the bar's frame takes the command.
    frame.sysCommands.clear();
    CZUVIRibbonCaptionButton frameButton(SC_MINIMIZE);
    frameButton.SetParentRibbonBar(&bar);
    frameButton.SetPressed(TRUE);
    frameButton.SetHighlighted(TRUE);
    frameButton.OnLButtonUp(CPoint(0, 0));
    PumpFor(80);
    EXPECT_EQ(std::vector<UINT>{UINT(SC_MINIMIZE)}, frame.sysCommands);
    EXPECT_TRUE(frame.IsIconic());
}

TEST_F(CaptionElements, CaptionButtonSizeFollowsTheSystemMenuButtonSizeAndSpacing)
{
    CZUVIRibbonCaptionButton button(SC_CLOSE);
    CClientDC dc(&bar);
    const CSize sizeSystem(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
    EXPECT_EQ(sizeSystem, button.GetRegularSize(&dc));
    button.SetPreferredSize(CSize(24, 10));
    // The preferred size is added to the system size on both axes.
    EXPECT_EQ(sizeSystem + CSize(24, 10), button.GetRegularSize(&dc));
    EXPECT_EQ(button.GetRegularSize(&dc), button.GetCompactSize(&dc));
    EXPECT_FALSE(button.CanBeAddedToQAT());
    EXPECT_TRUE(button.IsCaptionButton());
}

TEST_F(CaptionElements, MinimizeButtonIsATabRowElementWithoutCommandNamingItsShortcut)
{
    CZUVIRibbonMinimizeButton button(&bar);
    EXPECT_TRUE(button.IsTabRowElement());
    EXPECT_EQ(UINT(-1), button.GetID());
    // The key names are the system's ("Ctrl" or "Control").
    const CString strTip = button.GetToolTipText();
    EXPECT_EQ(0, strTip.Find(L"Minimize the Ribbon (")) << strTip.GetString();
    // The ending has four characters, so it must start four before the end. "Minimize the Ribbon
    // (Ctrl+F1)" has 29 characters and the ending is found at 25.
    EXPECT_EQ(strTip.GetLength() - 4, strTip.Find(L"+F1)")) << strTip.GetString();
}
}  // namespace caption_elements_test
