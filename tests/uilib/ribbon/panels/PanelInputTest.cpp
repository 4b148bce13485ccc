// Panel input: presses on split buttons, keys in a panel shown as a menu, and the arrows moving
// between the elements of an ordinary panel by their places.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <gtest/gtest.h>

namespace panel_input_test
{
// Mouse and keyboard input is fed straight into a panel's handlers, and the results are read from
// the panel's highlighted element, the buttons' pressed and focused flags, and the commands that
// reach a test frame. Each test adds buttons that notify the frame, lays the panel out, and only
// then sends input, since hit tests and arrow moves rely on the elements' rectangles. Commands are
// compared after messages have been pumped. The ids are distinct so that the frame's list shows
// exactly which button ran.
constexpr UINT kCmdOpen = 0x8701;
constexpr UINT kCmdSave = 0x8702;
constexpr UINT kCmdClose = 0x8703;
constexpr UINT kCmdPaste = 0x8704;
constexpr UINT kCmdPasteSpecial = 0x8705;

class PanelInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 400, 300)));
        frame.handled = {kCmdOpen, kCmdSave, kCmdClose, kCmdPaste};
    }
    void TearDown() override { frame.DestroyWindow(); }

    // The panel takes ownership of the new button, so the returned pointer is good only as long as
    // the panel keeps it. The notify window is what routes the button's command to the frame.
    CZUVIRibbonButton* AddButton(CZUVIRibbonPanel& panel, UINT nID, LPCTSTR lpszText)
    {
        auto* pButton = new CZUVIRibbonButton(nID, lpszText);
        pButton->SetNotifyWnd(&frame);
        panel.Add(pButton);
        return pButton;
    }

    framestest::CFramesTestFrame frame;
    DibDC dib{300, 200};
    // This reference is bound to the DC inside dib, so dib must stay declared before it: members
    // are initialised in declaration order.
    CDC& dc = dib.Cdc();
};

TEST_F(PanelInput, OnlyTheCommandPartOfASplitButtonShowsPressed)
{
    CZUVIRibbonPanel panel(L"Clipboard");
    CZUVIRibbonButton* pSplit = AddButton(panel, kCmdPaste, L"Paste");
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kCmdPasteSpecial, L"Paste Special");
    pSplit->SetMenu(menu.GetSafeHmenu(), TRUE);
    panel.Reposition(&dc, CRect(0, 0, 200, 80));
    panel.NotifyElementsLaidOut(&dc);
    panel.OnDraw(&dc);  // a split button finds its parts as it paints
    const CRect rectCommand = pSplit->GetCommandRect();
    const CRect rectMenu = pSplit->GetMenuRect();
    ASSERT_FALSE(rectCommand.IsRectEmpty());
    ASSERT_FALSE(rectMenu.IsRectEmpty());

    const struct
    {
        CPoint point;
        BOOL bPressed;
    } cases[] = {{rectMenu.CenterPoint(), FALSE}, {rectCommand.CenterPoint(), TRUE}};
    for (const auto& c : cases)
    {
        // The button has to be highlighted at the point first, because the press is then expected
        // to act on the hot element.
        panel.Highlight(TRUE, c.point);
        ASSERT_EQ(pSplit, panel.GetHighlighted());
        panel.MouseButtonDown(c.point);
        EXPECT_EQ(c.bPressed, pSplit->IsPressed()) << c.point.y;
        // Closing in both cases keeps a menu opened by the press from lasting into the next one.
        pSplit->ClosePopupMenu();
        panel.ResetHotState();
        EXPECT_FALSE(pSplit->IsPressed());
        EXPECT_EQ(nullptr, panel.GetHighlighted());
    }
}

TEST_F(PanelInput, AMenuRunsTheElementOfATypedLetterAndWrapsItsArrows)
{
    CZUVIRibbonPanel panel(L"Menu");
    panel.SetMenuMode(TRUE);
    CZUVIRibbonButton* pOpen = AddButton(panel, kCmdOpen, L"&Open");
    CZUVIRibbonButton* pSave = AddButton(panel, kCmdSave, L"&Save");
    CZUVIRibbonButton* pClose = AddButton(panel, kCmdClose, L"&Close");
    // Disabled before any key is sent, so that its letter has a match which must still not run.
    pSave->SetDisabled(TRUE);
    panel.Reposition(&dc, CRect(0, 0, 200, 200));
    ASSERT_FALSE(pClose->GetRect().IsRectEmpty());

    EXPECT_TRUE(panel.OnKey(VK_TAB)) << "without a hot element Tab takes the first";
    EXPECT_EQ(pOpen, panel.GetHighlighted());
    EXPECT_TRUE(pOpen->IsFocused());
    // Clearing the hot element makes Up start from nothing, as Tab did above.
    panel.ResetHotState();
    EXPECT_TRUE(panel.OnKey(VK_UP)) << "and Up the last";
    EXPECT_EQ(pClose, panel.GetHighlighted());
    EXPECT_TRUE(panel.OnKey(VK_DOWN)) << "Down on the last wraps to the first";
    EXPECT_EQ(pOpen, panel.GetHighlighted());
    EXPECT_FALSE(pClose->IsHighlighted());

    EXPECT_FALSE(panel.OnKey('S')) << "a disabled match does nothing";
    EXPECT_TRUE(panel.OnKey('C'));
    PumpFor(50);
    // The list holds Close alone, which also shows that moving with the arrows and typing the
    // disabled letter sent nothing.
    EXPECT_EQ(std::vector<UINT>{kCmdClose}, frame.commands);
    EXPECT_FALSE(panel.OnKey('X')) << "no match";
}

TEST_F(PanelInput, EnterRunsTheHotButtonUnlessItIsDisabled)
{
    CZUVIRibbonPanel panel(L"File");
    CZUVIRibbonButton* pOpen = AddButton(panel, kCmdOpen, L"Open");
    CZUVIRibbonButton* pSave = AddButton(panel, kCmdSave, L"Save");
    pSave->SetDisabled(TRUE);
    panel.Reposition(&dc, CRect(0, 0, 200, 80));

    EXPECT_FALSE(panel.OnKey(VK_RETURN)) << "nothing is hot";
    panel.SetFocusedElement(pSave);
    // The key counts as handled although the button is disabled; the command list at the end shows
    // that Save did not run.
    EXPECT_TRUE(panel.OnKey(VK_SPACE));
    panel.SetFocusedElement(pOpen);
    // Moving the focus takes it away from the previous element, so only one carries the mark.
    EXPECT_FALSE(pSave->IsFocused());
    EXPECT_TRUE(panel.OnKey(VK_RETURN));
    PumpFor(50);
    EXPECT_EQ(std::vector<UINT>{kCmdOpen}, frame.commands);
}

TEST_F(PanelInput, ArrowsInAnOrdinaryPanelMoveToTheNeighbourInThatDirection)
{
    // Two columns of two small buttons: Paste over Open, Save over Close.
    CZUVIRibbonPanel panel(L"Edit");
    CZUVIRibbonButton* pPaste = AddButton(panel, kCmdPaste, L"Paste");
    CZUVIRibbonButton* pOpen = AddButton(panel, kCmdOpen, L"Open");
    CZUVIRibbonButton* pSave = AddButton(panel, kCmdSave, L"Save");
    CZUVIRibbonButton* pClose = AddButton(panel, kCmdClose, L"Close");
    panel.Reposition(&dc, CRect(0, 0, 300, 50));
    // These checks establish the two-by-two grid that the expected moves below are based on.
    ASSERT_EQ(pPaste->GetRect().left, pOpen->GetRect().left);
    ASSERT_EQ(pPaste->GetRect().top, pSave->GetRect().top);
    ASSERT_EQ(pOpen->GetRect().top, pClose->GetRect().top);
    // With whole pixels this means that the first column ends no later than the second begins.
    ASSERT_LT(pPaste->GetRect().right, pSave->GetRect().left + 1);

    panel.SetFocusedElement(pPaste);
    // Each step starts where the one before ended: Paste, down to Open, right to Close, up to
    // Save, left to Paste. Tab then follows the order of the list instead of the places and takes
    // Open.
    const struct
    {
        UINT nKey;
        CZUVIRibbonButton* pExpected;
    } steps[] = {{VK_DOWN, pOpen}, {VK_RIGHT, pClose}, {VK_UP, pSave}, {VK_LEFT, pPaste}, {VK_TAB, pOpen}};
    for (const auto& step : steps)
    {
        EXPECT_TRUE(panel.OnKey(step.nKey)) << step.nKey;
        EXPECT_EQ(step.pExpected, panel.GetHighlighted()) << step.nKey;
        EXPECT_TRUE(step.pExpected->IsFocused()) << step.nKey;
    }
    EXPECT_FALSE(pPaste->IsHighlighted());
    // Nothing above the top row: outside a menu the mark stays where it is.
    panel.SetFocusedElement(pSave);
    EXPECT_FALSE(panel.OnKey(VK_UP));
    EXPECT_EQ(pSave, panel.GetHighlighted());
    EXPECT_TRUE(frame.commands.empty());
}
}  // namespace panel_input_test
