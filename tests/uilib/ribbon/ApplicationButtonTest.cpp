// The application button on a real ribbon frame: a press opens the application menu after asking
// the frame (which may refuse), a real click on a command of the menu runs it at the frame and
// closes the menu, Esc closes it; a double click on the round button closes the window; and the
// button's accessible answers.
#include "uilib/ribbon/ZUVIRibbonMainButton.h"

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/core/ZUVIAccessibilityRecord.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/ZUVIRibbonPanelMenu.h"

#include <oleacc.h>

namespace application_button_test
{

constexpr UINT kCmdNew = 0x8501;
constexpr UINT kCmdExit = 0x8502;

// A frame that can refuse the application menu.
class CMenuFrame : public framestest::CFramesTestFrame
{
public:
    // Read on each message, so a test can let the first opening through and refuse a later one on
    // the same frame.
    BOOL bRefuseMenu = FALSE;
    CZUVIRibbonBar& Ribbon() { return m_ribbon; }
    // The ribbon is a child of the frame, so the frame window has to exist first; && skips the
    // ribbon when the frame fails.
    BOOL CreateRibbonFrame() { return CreateFrame(CRect(40, 40, 760, 460)) && m_ribbon.Create(this); }

protected:
    // The base handles the message even when the menu is refused, and only its result is replaced.
    // The refusal test depends on this: it expects WasSent to hold for an opening that was turned
    // down.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT lResult = CFramesTestFrame::WindowProc(message, wParam, lParam);
        // The conditional binds last: 1, the refusing answer, is returned when both the message
        // and the flag match, and the base's result otherwise.
        return message == RUVO_ON_BEFORE_RIBBON_MAIN_PANEL && bRefuseMenu ? 1 : lResult;
    }

private:
    CZUVIRibbonBar m_ribbon;
};

// The bar keeps no application-menu category yet: the test hands the button its category.
class CTestMainButton : public CZUVIRibbonMainButton
{
public:
    CZUVIRibbonCategory* pCategory = nullptr;

protected:
    CZUVIRibbonCategory* CategoryToShow() const override { return pCategory; }
};

// Builds the menu's category outside the bar and wires it to the button by hand. A failed ASSERT
// in SetUp skips the test body, but TearDown still runs.
class ApplicationButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateRibbonFrame());
        m_frame.handled = {kCmdNew, kCmdExit};
        // DYNAMIC_DOWNCAST yields null if the new panel is of another class, which the next
        // assertion catches before the panel is filled.
        auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel,
                                        m_category.AddPanel(L"File", nullptr, RUNTIME_CLASS(CZUVIRibbonMainPanel)));
        ASSERT_NE(pPanel, nullptr);
        pPanel->Add(new CZUVIRibbonButton(kCmdNew, L"&New", -1, 0));
        pPanel->AddToBottom(new CZUVIRibbonMainPanelButton(kCmdExit, L"E&xit", 1));
        // The bar's own categories give their elements the bar; this one stands apart.
        for (int i = 0; i < pPanel->GetCount(); ++i)
            pPanel->GetElement(i)->SetParentRibbonBar(&m_frame.Ribbon());
        m_button.pCategory = &m_category;
        m_button.SetParentRibbonBar(&m_frame.Ribbon());
        // No bar layout places this button, so it gets its rectangle here; the tests press its
        // centre, (24, 24).
        m_button.SetRect(CRect(4, 4, 44, 44));
    }

    void TearDown() override
    {
        // The menu goes while its frame still exists, and pumping in between handles messages left
        // by the closing before the window is destroyed.
        m_button.ClosePopupMenu();
        editstest::Pump();
        m_frame.DestroyWindow();
        editstest::Pump();
    }

    // Null both without a popup and with a popup of another class, so checks for a closed menu ask
    // GetPopupMenu() itself.
    auto* Menu() { return DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, m_button.GetPopupMenu()); }

    // Declared before the category, which takes the address of this frame's ribbon in its
    // initialiser; destruction runs in reverse, so the ribbon outlives the category and the
    // button.
    CMenuFrame m_frame;
    CZUVIRibbonCategory m_category{&m_frame.Ribbon()};
    CTestMainButton m_button;
};

TEST_F(ApplicationButtonTest, APressOpensTheMenuAndAClickedCommandRunsAtTheFrame)
{
    m_button.OnLButtonDown(m_button.GetRect().CenterPoint());
    EXPECT_TRUE(m_frame.WasSent(RUVO_ON_BEFORE_RIBBON_MAIN_PANEL));
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(m_button.IsDroppedDown());
    CZUVIRibbonPanelMenuBar& menuBar = Menu()->GetRibbonMenuBar();
    // The click below is real mouse input, so the menu has to be on screen and laid out; an empty
    // rectangle would send the click to a wrong spot.
    ASSERT_TRUE(PumpUntil([&] { return menuBar.IsWindowVisible() == TRUE; }));
    // New was added first in SetUp, hence index 0.
    CZUVIBaseRibbonElement* pNew = menuBar.GetPanel()->GetElement(0);
    ASSERT_FALSE(pNew->GetRect().IsRectEmpty());
    // Element rectangles are in the menu bar's client coordinates and the mouse needs screen ones.
    // Equal start and end points turn the drag into a click.
    CPoint point = pNew->GetRect().CenterPoint();
    menuBar.ClientToScreen(&point);
    barstest::DragWithHand(point, point);
    EXPECT_TRUE(PumpUntil([&] { return std::count(m_frame.commands.begin(), m_frame.commands.end(), kCmdNew) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return m_button.GetPopupMenu() == nullptr; }));
}

TEST_F(ApplicationButtonTest, EscapeClosesTheMenuAndARefusingFrameKeepsItClosed)
{
    m_button.OnLButtonDown(m_button.GetRect().CenterPoint());
    ASSERT_NE(Menu(), nullptr);
    PumpFor(100);
    editstest::Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return m_button.GetPopupMenu() == nullptr; }));

    m_frame.bRefuseMenu = TRUE;
    // The first press already put the message on record; without clearing it, WasSent would hold
    // even if the second opening did not ask the frame.
    m_frame.registeredMessages.clear();
    EXPECT_FALSE(m_button.ShowMainPanel());
    EXPECT_TRUE(m_frame.WasSent(RUVO_ON_BEFORE_RIBBON_MAIN_PANEL));
    EXPECT_EQ(m_button.GetPopupMenu(), nullptr);
    EXPECT_FALSE(m_frame.Ribbon().CanShowMainPanel());
}

TEST_F(ApplicationButtonTest, ADoubleClickClosesTheWindowOnlyOutsideTheScenicLook)
{
    // The scenic case comes first, while no system command is recorded, so an empty list after the
    // wait shows that the double click did nothing. In the other order SC_CLOSE would already be
    // there.
    m_frame.Ribbon().SetScenicLook(TRUE, FALSE);
    m_button.OnLButtonDblClk(m_button.GetRect().CenterPoint());
    PumpFor(100);
    EXPECT_TRUE(m_frame.sysCommands.empty());
    m_frame.Ribbon().SetScenicLook(FALSE, FALSE);
    m_button.OnLButtonDblClk(m_button.GetRect().CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.sysCommands.empty(); }));
    EXPECT_EQ(m_frame.sysCommands.front(), UINT(SC_CLOSE));
}

TEST_F(ApplicationButtonTest, AButtonWithoutTextIsTheApplicationMenuToAccessibility)
{
    CZUVIAccessibilityRecord data;
    ASSERT_TRUE(m_button.FillAccData(&m_frame.Ribbon(), data));
    EXPECT_EQ(data.name, CString(L"Application menu"));
    EXPECT_EQ(data.role, ROLE_SYSTEM_BUTTONDROPDOWNGRID);
    // Compared as a whole, so an extra state bit fails too: 0x40100000 here, and 0x40100004 once
    // highlighting adds the focused bit.
    EXPECT_EQ(data.state, UINT(STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE));
    m_button.SetHighlighted(TRUE);
    ASSERT_TRUE(m_button.FillAccData(&m_frame.Ribbon(), data));
    EXPECT_EQ(data.state, UINT(STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED));
}
}  // namespace application_button_test
