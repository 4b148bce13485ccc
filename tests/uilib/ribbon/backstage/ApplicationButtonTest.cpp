// The application button on a real ribbon frame: a real click opens the application menu of the
// bar's main category after asking the frame (which may refuse), a real click on a command of the
// menu runs it at the frame and closes the menu, Esc and a click outside close it; the bar's own
// look-ups and key tips reach the menu's commands; a double click on the round button closes the
// window; and the button's accessible answers.
#include "tests/uilib/ribbon/AppMenuTestSupport.h"
#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"
#include "uilib/ribbon/bar/ZUVIRibbonKeyTip.h"

#include <oleacc.h>

namespace application_button_test
{
using namespace appmenutest;

// Fixture for the tests that need the menu open. OpenByClick presumes that AddMenu has already
// given the bar a main category, since without one a click on the button opens nothing.
class ApplicationButtonTest : public AppMenuFrameTest
{
protected:
    // ASSERT_TRUE returns from this helper only, so on a timeout the failure is recorded and the
    // calling test still runs its next line.
    void OpenByClick()
    {
        ClickApplicationButton();
        // The null test has to come first: polling starts before the menu exists, and the short
        // circuit keeps GetRibbonMenuBar from being called on a null pointer.
        ASSERT_TRUE(PumpUntil([&] { return Menu() != nullptr && Menu()->GetRibbonMenuBar().IsWindowVisible(); }));
    }
};

TEST_F(ApplicationButtonTest, AClickOpensTheMenuAndAClickedCommandRunsAtTheFrameAndClosesIt)
{
    AddMenu();
    ASSERT_FALSE(button.GetRect().IsRectEmpty());
    OpenByClick();
    EXPECT_TRUE(frame.WasSent(RUVO_ON_BEFORE_RIBBON_MAIN_PANEL));
    EXPECT_TRUE(button.IsDroppedDown());
    // Elements count from 0: New is element 0, so index 1 is Open. The later zero count for New
    // shows that the click did not land on its neighbour.
    ClickMenuElement(1);
    EXPECT_TRUE(PumpUntil([&] { return ribbontest::CountCommand(frame, kCmdOpen) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return button.GetPopupMenu() == nullptr; }));
    EXPECT_EQ(ribbontest::CountCommand(frame, kCmdNew), 0);
}

TEST_F(ApplicationButtonTest, EscapeAndAClickOutsideCloseTheMenu)
{
    AddMenu();
    OpenByClick();
    editstest::Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return button.GetPopupMenu() == nullptr; }));

    OpenByClick();
    CRect rectView;
    // CRibbonTestFrame has a View() of its own that returns a ribbon category and hides the base
    // one; the qualified name reaches the frame's view window instead.
    frame.framestest::CFramesTestFrame::View().GetWindowRect(rectView);
    // Start and end are the same point, so this is a press and release without movement, 20 pixels
    // in from the view's bottom right corner. GetWindowRect already gives screen coordinates, so
    // no conversion is needed.
    barstest::DragWithHand(rectView.BottomRight() - CSize(20, 20), rectView.BottomRight() - CSize(20, 20));
    EXPECT_TRUE(PumpUntil([&] { return button.GetPopupMenu() == nullptr; }));
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(ApplicationButtonTest, ARefusingFrameKeepsTheMenuClosed)
{
    AddMenu();
    frame.bRefuseMenu = TRUE;
    ClickApplicationButton();
    // A menu that must not appear gives no condition to poll for, so the test waits a fixed time
    // before it checks.
    PumpFor(200);
    // The question still reaches the frame; it is the frame's answer that keeps the popup null.
    EXPECT_TRUE(frame.WasSent(RUVO_ON_BEFORE_RIBBON_MAIN_PANEL));
    EXPECT_EQ(button.GetPopupMenu(), nullptr);
    EXPECT_FALSE(button.IsDroppedDown());
    EXPECT_FALSE(Bar().CanShowMainPanel());
}

TEST_F(ApplicationButtonTest, WithoutAMenuCategoryAClickOpensNothing)
{
    ClickApplicationButton();
    PumpFor(200);
    // AddMenu was not called here, so the click ends before the frame is even asked, unlike a
    // refusal, where the message is sent.
    EXPECT_FALSE(frame.WasSent(RUVO_ON_BEFORE_RIBBON_MAIN_PANEL));
    EXPECT_EQ(button.GetPopupMenu(), nullptr);
    EXPECT_FALSE(button.ShowMainPanel());
}

TEST_F(ApplicationButtonTest, TheBarFindsTheMenuCommandsAndCannotActivateTheMenuCategory)
{
    CZUVIRibbonMainPanel* pPanel = AddMenu();
    EXPECT_EQ(Bar().FindByID(kCmdNew, FALSE), pPanel->GetElement(0));
    std::vector<CZUVIBaseRibbonElement*> found;
    Bar().GetElementsByID(kCmdExit, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(Bar().SetElementKeys(kCmdExit, L"X"));
    EXPECT_EQ(found[0]->GetKeys(), CString(L"X"));
    // No element carries the id 0x7777, so the call reports FALSE instead of storing keys.
    EXPECT_FALSE(Bar().SetElementKeys(0x7777, L"Q"));

    CZUVIRibbonCategory* pActive = Bar().GetActiveCategory();
    EXPECT_FALSE(Bar().SetActiveCategory(Bar().GetMainCategory()));
    EXPECT_EQ(Bar().GetActiveCategory(), pActive);

    // A second menu replaces the first.
    CZUVIRibbonMainPanel* pSecond = Bar().AddMainCategory(L"File", 0, 0);
    EXPECT_EQ(Bar().GetMainCategory()->GetPanel(0), pSecond);
    // The New command belonged to the first menu and the second was added empty, so the look-up
    // now finds nothing.
    EXPECT_EQ(Bar().FindByID(kCmdNew, FALSE), nullptr);
}

TEST_F(ApplicationButtonTest, ADoubleClickClosesTheWindowOnlyOutsideTheScenicLook)
{
    Bar().SetScenicLook(TRUE, FALSE);
    button.OnLButtonDblClk(button.GetRect().CenterPoint());
    PumpFor(100);
    // Checked before the scenic look is turned off, because the second double click fills the same
    // list.
    EXPECT_TRUE(frame.sysCommands.empty());
    Bar().SetScenicLook(FALSE, FALSE);
    button.OnLButtonDblClk(button.GetRect().CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return !frame.sysCommands.empty(); }));
    EXPECT_EQ(frame.sysCommands.front(), UINT(SC_CLOSE));
}

TEST_F(ApplicationButtonTest, AButtonWithoutTextIsTheApplicationMenuToAccessibility)
{
    CZUVIAccessibilityRecord data;
    ASSERT_TRUE(button.FillAccData(&Bar(), data));
    EXPECT_EQ(data.name, CString(L"Application menu"));
    EXPECT_EQ(data.role, ROLE_SYSTEM_BUTTONDROPDOWNGRID);
    // The whole state is compared, not single bits, so an additional flag would fail the test too.
    EXPECT_EQ(data.state, UINT(STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE));
    button.SetHighlighted(TRUE);
    ASSERT_TRUE(button.FillAccData(&Bar(), data));
    EXPECT_EQ(data.state, UINT(STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED));
}

TEST_F(ApplicationButtonTest, OpenedFromTheAutoHidePopupTheMenuTakesTheKeyTips)
{
    AddMenu();
    Bar().SetAutoHideMode(TRUE);
    framestest::Settle(frame, 200);
    ASSERT_TRUE(Bar().ShowAutoHidePopup(TRUE));
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetPopupHost() != nullptr; }));

    // The button's key tip typed in the popup.
    button.OnKey(FALSE);
    // The result is ignored on purpose: the two assertions that follow show which half of the
    // condition was not met, the menu or the key tip level.
    PumpUntil([&] { return Menu() != nullptr && Bar().GetKeyTipLevel() >= 0; });
    ASSERT_NE(nullptr, Menu());
    ASSERT_GE(Bar().GetKeyTipLevel(), 0);
    EXPECT_EQ(nullptr, Bar().GetPopupHost()) << "the auto-hide popup made way for the menu";
    BOOL bNewHasTip = FALSE;
    // Finding one tip whose element is the New command is enough, as that command exists only in
    // the menu.
    for (CZUVIRibbonKeyTip* pKeyTip : Bar().GetKeyTips())
        bNewHasTip |= pKeyTip->GetElement()->GetID() == kCmdNew;
    EXPECT_TRUE(bNewHasTip) << "the key tips are the menu's";
    Bar().LeaveKeyTipMode(FALSE);
}

// An element that counts the theme changes that reach it.
class CThemeCountingButton : public CZUVIRibbonButton
{
public:
    using CZUVIRibbonButton::CZUVIRibbonButton;
    // Counts the call first and then passes it on, so the button still handles the change as
    // usual.
    void OnChangeVisualManager() override
    {
        ++nThemeChanges;
        CZUVIRibbonButton::OnChangeVisualManager();
    }
    int nThemeChanges = 0;
};

TEST_F(ApplicationButtonTest, ThemeChangesAndWideSpacingReachTheMenuAndTheBackstage)
{
    CZUVIRibbonMainPanel* pMenu = AddMenu();
    auto* pInMenu = new CThemeCountingButton(0x8700, L"Menu probe");
    pMenu->Add(pInMenu);
    CZUVIRibbonBackstageViewPanel* pBackstage = AddBackstage();
    auto* pInBackstage = new CThemeCountingButton(0x8701, L"Backstage probe");
    // Inserting at the current count puts the probe after the existing elements.
    pBackstage->Insert(pInBackstage, pBackstage->GetCount());

    Bar().OnThemeChanged();
    // Exactly 1 is expected: 0 would mean the change missed the menu, 2 that it arrived by two
    // routes.
    EXPECT_EQ(1, pInMenu->nThemeChanges);
    EXPECT_EQ(1, pInBackstage->nThemeChanges);

    Bar().EnableWideSpacing(TRUE);
    EXPECT_EQ(CSize(24, 10), pInMenu->GetPreferredSize());
    EXPECT_EQ(CSize(24, 10), pInBackstage->GetPreferredSize());
    Bar().EnableWideSpacing(FALSE);
    // Turning wide spacing off must take the 24 by 10 size back to 0 by 0, not leave it on the
    // element.
    EXPECT_EQ(CSize(0, 0), pInMenu->GetPreferredSize());
}
}  // namespace application_button_test
