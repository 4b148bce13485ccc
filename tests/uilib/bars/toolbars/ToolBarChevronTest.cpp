// The chevron of a docked toolbar too short for its buttons: it collects the buttons the layout
// could not place and offers them in its popup menu, followed by the customize command.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"

namespace tool_bar_chevron_test
{
using barstest::ButtonPoint;
using barstest::CBarsTestFrame;
using barstest::CreateTextToolBar;

constexpr UINT kCustomizeCommand = 301;

// A bar that may run a chosen command itself, and records what its menus chose.
class CChoosingToolBar : public CZUVIToolBar
{
public:
    // Returning TRUE tells the caller that the bar has dealt with the item, so no command is sent;
    // FALSE lets the command go on to the frame.
    BOOL OnMenuItemChosen(CZUVIToolbarButton* pButton) override
    {
        chosen.push_back(pButton->m_nID);
        return pButton->m_nID == nRunsItself;
    }
    std::vector<UINT> chosen;
    UINT nRunsItself = 0;
};

// A bar of six text buttons, 400 wide at first, on a frame that records commands. Tests switch the
// chevron on themselves, since its arguments are part of what they check.
class ToolBarChevronTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 300)));
        ASSERT_TRUE(CreateTextToolBar(bar, frame, CRect(0, 0, 400, 30), {101, 102, 103, 104, 105, 106}));
    }
    void TearDown() override { frame.DestroyWindow(); }

    // Null when the bar has no chevron, because the cast passes a null pointer through.
    CCustomizeButton* Chevron() const { return DYNAMIC_DOWNCAST(CCustomizeButton, bar.GetChevronButton()); }
    // Changes the width and lays the buttons out again at once, so a test can read rectangles and
    // hidden buttons straight after the call.
    void Relayout(int nWidth)
    {
        bar.SetWindowPos(nullptr, 0, 0, nWidth, 30, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        bar.RepositionButtons();
        bar.UpdateWindow();
    }
    // Lists the ids in the order in which the chevron keeps them. The chevron must be enabled
    // before the call, as its pointer is used unchecked.
    std::vector<UINT> HiddenCommands() const
    {
        std::vector<UINT> ids;
        const CObList& hidden = Chevron()->GetHiddenButtons();
        for (POSITION pos = hidden.GetHeadPosition(); pos != nullptr;)
            ids.push_back(static_cast<const CZUVIToolbarButton*>(hidden.GetNext(pos))->m_nID);
        return ids;
    }

    CBarsTestFrame frame;
    CChoosingToolBar bar;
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
    // InsertButton without a position appends. The new button lands at index 6 and pushes the
    // chevron to 7, where RemoveButton then refuses it.
    ASSERT_GE(bar.InsertButton(pButton), 0);
    EXPECT_EQ(bar.GetButton(bar.GetButtonCount() - 1), Chevron());
    EXPECT_FALSE(bar.RemoveButton(bar.GetButtonCount() - 1));

    bar.SetChevronEnabled(FALSE);
    EXPECT_EQ(bar.GetChevronButton(), nullptr);
    // The six original buttons and 107 stay; switching the chevron off takes away nothing but the
    // chevron.
    EXPECT_EQ(bar.GetButtonCount(), 7);
}

TEST_F(ToolBarChevronTest, AShortBarHidesTheButtonsThatDoNotFitInTheChevron)
{
    bar.SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
    // At 400 everything fits and nothing is hidden, yet the chevron is not empty: it still has the
    // customize command to offer.
    Relayout(400);
    EXPECT_TRUE(HiddenCommands().empty());
    EXPECT_FALSE(Chevron()->IsEmpty());

    // The width is taken from the third button's real edge because text widths depend on the font.
    // The chevron needs room too, so how many buttons drop out is left open; the test pins just
    // the last one, 106, as hidden.
    const int nWidth = bar.GetButton(2)->Rect().right + 20;
    Relayout(nWidth);
    const std::vector<UINT> hidden = HiddenCommands();
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(hidden.back(), 106u);
    for (const UINT nID : hidden)
        EXPECT_TRUE(bar.GetButton(bar.FindCommandIndex(nID))->IsHiddenByLayout()) << nID;
    // The chevron itself must fit within the shortened bar, or nobody could reach the hidden
    // buttons.
    EXPECT_LE(Chevron()->Rect().right, nWidth);
    EXPECT_GT(Chevron()->Rect().Width(), 0);
}

TEST_F(ToolBarChevronTest, WithoutHiddenButtonsOrCustomizeCommandTheChevronTakesNoRoom)
{
    // No command is given here, so at full width the chevron has neither hidden buttons nor a
    // customize item to show.
    bar.SetChevronEnabled(TRUE);
    Relayout(400);
    EXPECT_TRUE(Chevron()->IsEmpty());
    EXPECT_TRUE(Chevron()->Rect().IsRectEmpty() || Chevron()->Rect().Width() == 0);
}

TEST_F(ToolBarChevronTest, ClickingTheChevronOffersTheHiddenButtonsAndTheCustomizeCommand)
{
    bar.SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
    // The button's edge is read from the wide layout before Relayout narrows the bar.
    Relayout(bar.GetButton(2)->Rect().right + 20);
    const std::vector<UINT> hidden = HiddenCommands();
    ASSERT_FALSE(hidden.empty());
    BringToFront(frame.GetSafeHwnd());

    // The chevron is kept as the last button, so the last index finds it.
    editstest::Click(ButtonPoint(bar, bar.GetButtonCount() - 1));
    // The menu need not be open when the click returns, so messages are pumped until it is, with a
    // limit that fails the test instead of hanging it.
    ASSERT_TRUE(PumpUntil([&] { return Chevron()->IsMenuOpen(); }, 1500));
    CZUVIPopupMenu* pPopup = Chevron()->GetPopupMenu();
    ASSERT_NE(pPopup, nullptr);
    std::vector<UINT> items;
    for (int i = 0; i < pPopup->GetItemCount(); ++i)
        items.push_back(pPopup->GetItemAt(i)->m_nID);
    std::vector<UINT> expected = hidden;
    // A separator has id 0. With 104, 105 and 106 hidden, the items would be 104, 105, 106, 0,
    // 301.
    expected.push_back(0);
    expected.push_back(kCustomizeCommand);
    EXPECT_EQ(items, expected);
    // Closes the popup before TearDown destroys the frame, and pumping lets the messages of the
    // closing run out.
    Chevron()->OnCancelMode();
    PumpFor(100);
}

TEST_F(ToolBarChevronTest, AHiddenButtonChosenFromTheChevronRunsThroughItsOwnBar)
{
    bar.SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
    Relayout(bar.GetButton(2)->Rect().right + 20);
    const std::vector<UINT> hidden = HiddenCommands();
    // Two different buttons are needed: one whose command goes to the frame and one that the bar
    // runs itself.
    ASSERT_GE(hidden.size(), 2u);
    BringToFront(frame.GetSafeHwnd());
    // Opens the chevron, clicks the item with this id and waits for the menu to close. A failed
    // ASSERT leaves just the lambda, not the test, so the checks after a call still run.
    const auto choose = [&](UINT nID)
    {
        // The frame's record starts afresh for each choice, while bar.chosen keeps growing over
        // both.
        frame.commands.clear();
        editstest::Click(ButtonPoint(bar, bar.GetButtonCount() - 1));
        ASSERT_TRUE(PumpUntil([&] { return Chevron()->IsMenuOpen(); }, 1500));
        CZUVIPopupMenuBar* pMenuBar = Chevron()->GetPopupMenu()->GetMenuBar();
        // The popup has its own bar with its own positions, so the item is looked up there by
        // command id and not by its index on the toolbar.
        const int nItem = pMenuBar->FindCommandIndex(nID);
        ASSERT_GE(nItem, 0);
        CPoint point = pMenuBar->GetButton(nItem)->Rect().CenterPoint();
        pMenuBar->ClientToScreen(&point);
        // The mouse rests on the item first, which gives the popup time to handle the move before
        // the click arrives.
        editstest::MoveMouse(point);
        PumpFor(50);
        editstest::Click(point);
        ASSERT_TRUE(PumpUntil([&] { return !Chevron()->IsMenuOpen(); }, 1500));
        PumpFor(100);
    };
    const UINT nFirst = hidden.front();
    const UINT nLast = hidden.back();
    // An empty entry is enough to list a command in the frame's table as one it will run.
    frame.states[nFirst] = {};
    frame.states[nLast] = {};
    bar.nRunsItself = nLast;
    // The usage counter is static and shared by all toolbars, so other tests may have counted
    // already; the checks compare with the values read here, not with 0.
    CCmdUsageCount& usage = CZUVIToolBar::GetCommandsUsage();
    const UINT nFirstUses = usage.GetCount(nFirst);
    const UINT nLastUses = usage.GetCount(nLast);

    choose(nFirst);
    EXPECT_EQ(bar.chosen, std::vector<UINT>{nFirst});
    EXPECT_EQ(frame.commands, std::vector<UINT>{nFirst});
    EXPECT_EQ(usage.GetCount(nFirst), nFirstUses + 1);
    // The bar ran this one itself: no command, no use counted.
    choose(nLast);
    EXPECT_EQ(bar.chosen, (std::vector<UINT>{nFirst, nLast}));
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(usage.GetCount(nLast), nLastUses);
}

// Two partner bars docked at the top of a frame, each with a quick-customize chevron.
class ChevronPartnerRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 660, 360)));
        // Docking is enabled on the frame first and then on each bar, before DockControlBar places
        // the bar.
        ASSERT_TRUE(frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
        ASSERT_TRUE(CreateTextToolBar(first, frame, CRect(0, 0, 150, 26), {101, 102}, 0xE801));
        ASSERT_TRUE(CreateTextToolBar(second, frame, CRect(0, 0, 150, 26), {201, 202}, 0xE802));
        for (CZUVIToolBar* pBar : {&first, &second})
        {
            // The last argument turns the plain chevron into the quick-customize one, whose popup
            // ends in "Add or Remove Buttons" where the other fixture's ends in the customize
            // command.
            pBar->SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...", TRUE);
            pBar->SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
            pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
            frame.DockControlBar(pBar, CZUVIDockBar::IdTop);
        }
        frame.RecalcLayout();
        // One call links both bars: the tests also reach the rows item through the chevron of the
        // second one.
        first.SetSiblingToolBar(&second);
        ASSERT_NE(first.GetDockBarRow(), nullptr);
        ASSERT_NE(second.GetDockBarRow(), nullptr);
        // The tests start from two rows; if the bars already shared one, joining them would prove
        // nothing.
        ASSERT_NE(first.GetDockBarRow(), second.GetDockBarRow());
    }
    void TearDown() override { frame.DestroyWindow(); }

    static CCustomizeButton* ChevronOf(const CZUVIToolBar& bar)
    {
        return DYNAMIC_DOWNCAST(CCustomizeButton, bar.GetChevronButton());
    }

    // Opens the bar's chevron by a click and answers the texts of its popup's items.
    std::vector<CString> OpenChevron(CZUVIToolBar& bar)
    {
        BringToFront(frame.GetSafeHwnd());
        CCustomizeButton* pChevron = ChevronOf(bar);
        editstest::Click(ButtonPoint(bar, bar.GetButtonCount() - 1));
        // An empty list means that the popup did not open. Otherwise it is left open on return,
        // which ClickRowsItem relies on.
        std::vector<CString> texts;
        if (!PumpUntil([&] { return pChevron->IsMenuOpen(); }, 1500))
            return texts;
        CZUVIPopupMenuBar* pItems = pChevron->GetPopupMenu()->GetMenuBar();
        for (int i = 0; i < pItems->GetButtonCount(); ++i)
            texts.push_back(pItems->GetButton(i)->m_strText);
        return texts;
    }

    // Clicks the open popup's item that puts the pair on one or two rows.
    void ClickRowsItem(CZUVIToolBar& bar)
    {
        CCustomizeButton* pChevron = ChevronOf(bar);
        CZUVIPopupMenuBar* pItems = pChevron->GetPopupMenu()->GetMenuBar();
        // The item is found by its NoCommand id because its text changes with the state of the
        // pair, from "One Row" to "Two Rows". The popup must already be open.
        const int nItem = pItems->FindCommandIndex(CZUVICustomizeMenuButton::NoCommand);
        ASSERT_GE(nItem, 0);
        CPoint point = pItems->GetButton(nItem)->Rect().CenterPoint();
        pItems->ClientToScreen(&point);
        editstest::Click(point);
        ASSERT_TRUE(PumpUntil([&] { return !pChevron->IsMenuOpen(); }, 1500));
    }

    CBarsTestFrame frame;
    CZUVIToolBar first;
    CZUVIToolBar second;
};

TEST_F(ChevronPartnerRows, ThePartnerItemPutsThePairOnOneRowAndBackOnTwo)
{
    const std::vector<CString> texts = OpenChevron(first);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(L"S&how Buttons on One Row")), texts.end());
    EXPECT_EQ(texts.back(), CString(L"&Add or Remove Buttons"));
    ClickRowsItem(first);
    // Without the sibling-first flag this bar joins its partner's row; the emptied row goes.
    ASSERT_TRUE(first.IsOneRowWithSibling());
    EXPECT_EQ(first.GetDockBarRow()->GetDockBar()->GetRowCount(), 1);
    CRect rectFirst;
    CRect rectSecond;
    first.GetWindowRect(rectFirst);
    second.GetWindowRect(rectSecond);
    // Equal tops put the bars on one line, and the empty intersection shows that they lie side by
    // side and not on top of each other.
    EXPECT_EQ(rectFirst.top, rectSecond.top);
    EXPECT_TRUE((rectFirst & rectSecond).IsRectEmpty());

    // Seen from the partner the pair now shares a row; its chevron splits it again.
    const std::vector<CString> again = OpenChevron(second);
    EXPECT_NE(std::find(again.begin(), again.end(), CString(L"S&how Buttons on Two Rows")), again.end());
    ClickRowsItem(second);
    EXPECT_FALSE(second.IsOneRowWithSibling());
    // After the split the two are still partners and could be joined again.
    EXPECT_TRUE(second.CanHandleSiblings());
    EXPECT_EQ(second.GetDockBarRow()->GetDockBar()->GetRowCount(), 2);
    // Seen from either bar the same one moves: the partner of the bar without the sibling-first flag.
    first.GetWindowRect(rectFirst);
    second.GetWindowRect(rectSecond);
    EXPECT_GE(rectSecond.top, rectFirst.bottom);
}

TEST_F(ChevronPartnerRows, AddOrRemoveButtonsListsEveryChevronBarOfTheRow)
{
    first.ShowPartnerOnOneRow();
    ASSERT_TRUE(first.IsOneRowWithSibling());
    // The two titles test how entries are named: surrounding spaces are trimmed, and an empty
    // title becomes "<Untitled>".
    first.SetWindowText(L"  Standard ");
    second.SetWindowText(L"");
    OpenChevron(first);
    CZUVIPopupMenuBar* pItems = ChevronOf(first)->GetPopupMenu()->GetMenuBar();
    // The last popup item is a menu button that already holds its entries, so they can be read
    // without opening its sub-menu.
    auto* pAddRemove = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pItems->GetButton(pItems->GetButtonCount() - 1));
    ASSERT_NE(pAddRemove, nullptr);
    std::vector<CString> entries;
    const CObList& children = pAddRemove->GetCommands();
    for (POSITION pos = children.GetHeadPosition(); pos != nullptr;)
        entries.push_back(static_cast<CZUVIToolbarButton*>(children.GetNext(pos))->m_strText);
    // Row order: the bar that joined went after its partner.
    EXPECT_EQ(entries, (std::vector<CString>{L"<Untitled>", L"Standard", L"Customize..."}));
    ChevronOf(first)->OnCancelMode();
    PumpFor(100);
}

TEST_F(ChevronPartnerRows, APartnerGoneOrDockedElsewhereOffersNoRowsItem)
{
    // The third bar goes to the left dock bar while the first stays at the top, so the two have no
    // dock bar in common on which to share a row.
    CZUVIToolBar third;
    ASSERT_TRUE(CreateTextToolBar(third, frame, CRect(0, 0, 150, 26), {301}, 0xE803));
    third.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    third.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.DockControlBar(&third, CZUVIDockBar::IdLeft);
    frame.RecalcLayout();
    // A bar has one partner at a time: taking the third releases the second, whose own link is
    // cleared as well.
    first.SetSiblingToolBar(&third);
    EXPECT_EQ(second.GetSiblingToolBar(), nullptr);
    EXPECT_FALSE(first.CanHandleSiblings());
    // For such a pair the call must do nothing; the rows are compared afterwards to show it.
    first.ShowPartnerOnOneRow();
    EXPECT_NE(first.GetDockBarRow(), third.GetDockBarRow());
    // The window goes while the first bar still names it as its partner. That link must be
    // cleared, or the first bar would keep a pointer to a local object that ends with this test.
    third.DestroyWindow();
    EXPECT_EQ(first.GetSiblingToolBar(), nullptr);
}
}  // namespace tool_bar_chevron_test
