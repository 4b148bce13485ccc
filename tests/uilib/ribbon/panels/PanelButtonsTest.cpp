// The two buttons every panel embeds: the collapsed-panel button and the launch button.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/uilib/ribbon/PanelTestSupport.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <gtest/gtest.h>

namespace panel_buttons_test
{
// These tests check how a panel's embedded buttons follow the panel's state. The collapsed-panel
// button is examined through its accessibility record and tooltip, once while the elements are
// laid out and once after a collapse, and through hit tests on the caption strip. The launch
// button is checked for its size and for the command it sends to its notify window. A panel must
// be repositioned before these answers mean anything, since layout sets the rectangles and the
// collapsed state.
constexpr UINT kCmdLaunch = 0x8601;

TEST(CollapsedPanelButton, StandsForTheGroupWhileThePanelIsLaidOutAndDropsItWhenCollapsed)
{
    DibDC dib(300, 80);
    CZUVIRibbonPanel panel(L"Clipboard");
    panel.Add(paneltest::Fixed(40, 20));
    CZUVIRibbonDefaultPanelButton& button = panel.GetDefaultButton();

    panel.Reposition(&dib.Cdc(), CRect(0, 0, 200, 66));
    CZUVIAccessibilityRecord data;
    ASSERT_TRUE(button.FillAccData(nullptr, data));
    EXPECT_EQ(CString(L"group"), data.value);
    EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, data.role);
    EXPECT_EQ(CString(), data.defaultAction);
    EXPECT_EQ(CRect(panel.GetRect()), data.location);
    EXPECT_EQ(CString(), button.GetToolTipText()) << "no tip while it is not shown";

    // The request alone is not enough: the collapse takes effect in the layout that follows, even
    // though the rectangle is the same wide one as before.
    panel.RequestCollapse();
    panel.Reposition(&dib.Cdc(), CRect(0, 0, 200, 66));
    ASSERT_TRUE(panel.IsCollapsed());
    // A new record ensures that the values checked below were filled in by the collapsed button
    // and not left from the call above.
    data = CZUVIAccessibilityRecord();
    button.FillAccData(nullptr, data);
    EXPECT_EQ(ROLE_SYSTEM_BUTTONDROPDOWNGRID, data.role);
    EXPECT_EQ(CString(L"Open"), data.defaultAction);
    EXPECT_NE(0u, data.state & STATE_SYSTEM_HASPOPUP);
    EXPECT_EQ(CString(L"Clipboard"), button.GetToolTipText());

    button.SetDroppedDown(TRUE);
    data = CZUVIAccessibilityRecord();
    button.FillAccData(nullptr, data);
    // The default action names what a click would do next, so a dropped-down button offers to
    // close.
    EXPECT_EQ(CString(L"Close"), data.defaultAction);
    EXPECT_NE(0u, data.state & STATE_SYSTEM_PRESSED);
    button.SetDroppedDown(FALSE);
}

TEST(CollapsedPanelButton, TheCaptionStripOfALaidOutPanelHitsIt)
{
    DibDC dib(300, 80);
    CZUVIRibbonPanel panel(L"Clipboard");
    panel.Add(paneltest::Fixed(40, 20));
    panel.Reposition(&dib.Cdc(), CRect(0, 0, 200, 66));
    const CRect caption = panel.GetCaptionRect();
    ASSERT_FALSE(caption.IsRectEmpty());

    // The top edge belongs to a CRect, so this point is just inside the strip.
    const CPoint inCaption(caption.left + 2, caption.top);
    EXPECT_EQ(&panel.GetDefaultButton(), panel.HitTest(inCaption, TRUE));
    // The same point yields nothing when the second argument is FALSE: the caption counts as a hit
    // only for callers that ask for it.
    EXPECT_EQ(nullptr, panel.HitTest(inCaption, FALSE));
    EXPECT_EQ(panel.GetElement(0), panel.HitTest(panel.GetElement(0)->GetRect().CenterPoint(), TRUE));
}

TEST(LaunchButton, TakesNoRoomInAPanelAndSendsItsCommandToTheFrame)
{
    framestest::CFramesTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 400, 300)));
    frame.handled = {kCmdLaunch};

    DibDC dib(100, 40);
    CZUVIRibbonPanel panel(L"Font");
    CZUVIRibbonLaunchButton& launch = panel.GetLaunchButton();
    launch.SetID(kCmdLaunch);
    EXPECT_EQ(CSize(0, 0), launch.GetRegularSize(&dib.Cdc())) << "the panel places it";

    launch.SetNotifyWnd(&frame);
    launch.OnClick(CPoint(0, 0));
    // Pumping messages lets a posted command reach the frame before the list is compared.
    PumpFor(50);
    EXPECT_EQ(std::vector<UINT>{kCmdLaunch}, frame.commands);
    frame.DestroyWindow();
}
}  // namespace panel_buttons_test
