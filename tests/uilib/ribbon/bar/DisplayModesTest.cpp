// The ribbon's display modes: minimizing (Ctrl+F1 and ToggleMinimize), when minimizing is refused,
// auto-hide mode, and print preview replacing the categories.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"

namespace display_modes_test
{
using namespace ribbontest;

// Switches the ribbon of a fresh frame between its modes, by keys or direct calls, and checks the
// state the bar reports, its height and which categories are visible. The frame records the
// notifications about minimizing, where 1 goes with minimizing and 0 with restoring, so an empty
// list shows that a refused toggle told the frame nothing.
class DisplayModesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateRibbonFrame()); }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp failed, and then there may be no window
        // to destroy.
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    // The first parameters of the minimize notifications the frame received, in order.
    std::vector<WPARAM> MinimizeNotifications() const
    {
        std::vector<WPARAM> values;
        for (const auto& [message, wParam] : m_frame.registeredMessages)
        {
            // The frame records other registered messages in the same list, so they are filtered
            // out here.
            if (message == RUVO_ON_TOGGLE_RIBBON_MINIMIZE_STATE)
                values.push_back(wParam);
        }
        return values;
    }

    CZUVIRibbonBar& Bar() { return m_frame.Ribbon(); }

    CRibbonTestFrame m_frame;
};

TEST_F(DisplayModesTest, CtrlF1MinimizesAndRestoresTheRibbon)
{
    const int nFullHeight = framestest::WindowRectOf(Bar()).Height();
    BringToFront(m_frame.GetSafeHwnd());
    m_frame.SetFocus();
    editstest::SendKey(VK_CONTROL);
    editstest::Key(VK_F1);
    // Control has to be released after each round, or it would stay down for the rest of the run.
    editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpUntil([&] { return Bar().IsMinimized(); }, 1000);
    ASSERT_TRUE(Bar().IsMinimized());
    framestest::Settle(m_frame);
    EXPECT_LT(framestest::WindowRectOf(Bar()).Height(), nFullHeight);

    editstest::SendKey(VK_CONTROL);
    editstest::Key(VK_F1);
    editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpUntil([&] { return !Bar().IsMinimized(); }, 1000);
    EXPECT_FALSE(Bar().IsMinimized());
    EXPECT_EQ((std::vector<WPARAM>{1, 0}), MinimizeNotifications());
}

TEST_F(DisplayModesTest, MinimizingIsRefusedInAutoHideModeAndWhileTheFrameIsTooSmall)
{
    Bar().SetAutoHideMode(TRUE);
    Bar().ToggleMinimize();
    EXPECT_FALSE(Bar().IsMinimized());
    // Left again, so that in the second half the hidden body alone can be the reason for the
    // refusal.
    Bar().SetAutoHideMode(FALSE);

    // Sets the state directly instead of shrinking the frame. The comparison below is for
    // equality, so a minimized flag added by the toggle would fail it.
    Bar().SetRibbonState(CZUVIRibbonBar::StateBodyHidden);
    Bar().ToggleMinimize();
    EXPECT_EQ(DWORD(CZUVIRibbonBar::StateBodyHidden), Bar().GetRibbonState());
    EXPECT_TRUE(MinimizeNotifications().empty());
}

TEST_F(DisplayModesTest, AutoHideExpandsAMinimizedRibbonAndMaximizesTheFrame)
{
    // Minimized first, because the test is about the mode undoing that state when it starts.
    Bar().ToggleMinimize();
    ASSERT_TRUE(Bar().IsMinimized());
    Bar().SetAutoHideMode(TRUE);
    PumpFor(100);
    EXPECT_TRUE(Bar().IsAutoHideMode());
    EXPECT_FALSE(Bar().IsMinimized());
    EXPECT_TRUE(m_frame.IsZoomed());
}
TEST_F(DisplayModesTest, PrintPreviewReplacesTheCategoriesAndGivesThemBack)
{
    Bar().SetPrintPreviewMode(TRUE);
    CZUVIRibbonCategory* pPreview = Bar().GetPrintPreviewCategory();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(pPreview, Bar().GetActiveCategory());
    EXPECT_FALSE(m_frame.Home()->IsVisible());
    EXPECT_FALSE(m_frame.View()->IsVisible());
    EXPECT_EQ(3, pPreview->GetPanelCount());
    std::vector<CZUVIBaseRibbonElement*> closeButtons;
    pPreview->GetElementsByID(0xE300, closeButtons);
    ASSERT_EQ(1u, closeButtons.size());
    EXPECT_STREQ(L"c", closeButtons[0]->GetKeys());

    Bar().SetPrintPreviewMode(FALSE);
    EXPECT_EQ(m_frame.Home(), Bar().GetActiveCategory());
    EXPECT_TRUE(m_frame.Home()->IsVisible());
    EXPECT_TRUE(m_frame.View()->IsVisible());
    // The hidden context category stays hidden.
    EXPECT_FALSE(m_frame.Picture()->IsVisible());
    // The preview category is still there after the mode ends; it is hidden, not deleted, so the
    // pointer can be asked.
    EXPECT_FALSE(pPreview->IsVisible());
}

TEST_F(DisplayModesTest, DisabledPrintPreviewBuildsNothing)
{
    // With preview disabled, adding the category returns null and switching the mode on has no
    // effect, which leaves Home active.
    Bar().EnablePrintPreview(FALSE);
    EXPECT_EQ(nullptr, Bar().AddPrintPreviewCategory());
    Bar().SetPrintPreviewMode(TRUE);
    EXPECT_FALSE(Bar().IsPrintPreviewMode());
    EXPECT_EQ(m_frame.Home(), Bar().GetActiveCategory());
}
}  // namespace display_modes_test
