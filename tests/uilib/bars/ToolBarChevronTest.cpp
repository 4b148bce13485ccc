// The chevron of a docked toolbar too short for its buttons: it collects the buttons the layout
// could not place and offers them in its popup menu, followed by the customize command.
#include "BarsTestSupport.h"

#include "uilib/bars/ZUVICustomizeButton.h"
#include "uilib/bars/ZUVIPopupMenu.h"

namespace tool_bar_chevron_test
{
using barstest::ButtonPoint;
using barstest::CBarsTestFrame;
using barstest::CreateTextToolBar;

// Lays out one toolbar of six text buttons at different widths and follows the buttons that no
// longer fit into the chevron. Relayout sets the width and places the buttons again, and
// HiddenCommands then reads the command ids from the chevron's list. The chevron has to be enabled
// before HiddenCommands is called. The last test opens the popup with real mouse input and
// compares its items with that list.
constexpr UINT kCustomizeCommand = 301;

// Each test gets a new frame and bar. TearDown ends the windows while both objects still exist,
// since the frame's class does not delete itself with its window.
class ToolBarChevronTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 300)));
        ASSERT_TRUE(CreateTextToolBar(bar, frame, CRect(0, 0, 400, 30), {101, 102, 103, 104, 105, 106}));
    }
    void TearDown() override { frame.DestroyWindow(); }

    // Returns null while the bar has no chevron.
    CCustomizeButton* Chevron() const { return DYNAMIC_DOWNCAST(CCustomizeButton, bar.GetChevronButton()); }
    void Relayout(int nWidth)
    {
        bar.SetWindowPos(nullptr, 0, 0, nWidth, 30, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        bar.RepositionButtons();
        bar.UpdateWindow();
    }
    // The ids come in the order of the chevron's list, which the popup is later expected to
    // follow.
    std::vector<UINT> HiddenCommands() const
    {
        std::vector<UINT> ids;
        const CObList& hidden = Chevron()->GetHiddenButtons();
        for (POSITION pos = hidden.GetHeadPosition(); pos != nullptr;)
            ids.push_back(static_cast<const CZUVIToolbarButton*>(hidden.GetNext(pos))->m_nID);
        return ids;
    }

    CBarsTestFrame frame;
    CZUVIToolBar bar;
};

TEST_F(ToolBarChevronTest, TheChevronIsTheLastButtonAndNeverSavedOrDragged)
{
    bar.SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
    ASSERT_NE(Chevron(), nullptr);
    EXPECT_EQ(bar.GetButton(bar.GetButtonCount() - 1), Chevron());
    EXPECT_FALSE(Chevron()->CanBeStored());
    EXPECT_FALSE(Chevron()->CanBeDragged());
    // A button appended later still goes before it, and it cannot be removed as a button.
    auto* pButton = new CZUVIToolbarButton(107, -1, L"B107");
    ASSERT_GE(bar.InsertButton(pButton), 0);
    EXPECT_EQ(bar.GetButton(bar.GetButtonCount() - 1), Chevron());
    // The last index is the chevron's own, so this call aims at the chevron and must be refused.
    EXPECT_FALSE(bar.RemoveButton(bar.GetButtonCount() - 1));

    bar.SetChevronEnabled(FALSE);
    EXPECT_EQ(bar.GetChevronButton(), nullptr);
    // Six buttons from SetUp and the added 107 make seven; the chevron no longer counts.
    EXPECT_EQ(bar.GetButtonCount(), 7);
}

TEST_F(ToolBarChevronTest, AShortBarHidesTheButtonsThatDoNotFitInTheChevron)
{
    bar.SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
    Relayout(400);
    EXPECT_TRUE(HiddenCommands().empty());
    // Nothing is hidden at this width, yet the customize command alone gives the chevron something
    // to offer.
    EXPECT_FALSE(Chevron()->IsEmpty());

    // The bar now ends 20 pixels after the third button, which leaves no place for the last one.
    const int nWidth = bar.GetButton(2)->Rect().right + 20;
    Relayout(nWidth);
    const std::vector<UINT> hidden = HiddenCommands();
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(hidden.back(), 106u);
    // Hidden buttons stay in the bar and can be found by command; the layout only marks them.
    for (const UINT nID : hidden)
        EXPECT_TRUE(bar.GetButton(bar.FindCommandIndex(nID))->IsHiddenByLayout()) << nID;
    EXPECT_LE(Chevron()->Rect().right, nWidth);
    EXPECT_GT(Chevron()->Rect().Width(), 0);
}

TEST_F(ToolBarChevronTest, WithoutHiddenButtonsOrCustomizeCommandTheChevronTakesNoRoom)
{
    bar.SetChevronEnabled(TRUE);
    Relayout(400);
    EXPECT_TRUE(Chevron()->IsEmpty());
    EXPECT_TRUE(Chevron()->Rect().IsRectEmpty() || Chevron()->Rect().Width() == 0);
}

TEST_F(ToolBarChevronTest, ClickingTheChevronOffersTheHiddenButtonsAndTheCustomizeCommand)
{
    bar.SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
    Relayout(bar.GetButton(2)->Rect().right + 20);
    const std::vector<UINT> hidden = HiddenCommands();
    ASSERT_FALSE(hidden.empty());
    BringToFront(frame.GetSafeHwnd());

    // The chevron is the last button, so its index is the count less one. The click is real input,
    // which is why the frame was brought to the front first.
    editstest::Click(ButtonPoint(bar, bar.GetButtonCount() - 1));
    ASSERT_TRUE(PumpUntil([&] { return Chevron()->IsMenuOpen(); }, 1500));
    CZUVIPopupMenu* pPopup = Chevron()->GetPopupMenu();
    ASSERT_NE(pPopup, nullptr);
    std::vector<UINT> items;
    for (int i = 0; i < pPopup->GetItemCount(); ++i)
        items.push_back(pPopup->GetItemAt(i)->m_nID);
    std::vector<UINT> expected = hidden;
    // The 0 is the separator before the customize command. With 104 to 106 hidden the popup would
    // hold 104, 105, 106, 0, 301.
    expected.push_back(0);
    expected.push_back(kCustomizeCommand);
    EXPECT_EQ(items, expected);
    // Closes the popup before TearDown destroys the frame.
    Chevron()->OnCancelMode();
    PumpFor(100);
}
}  // namespace tool_bar_chevron_test
