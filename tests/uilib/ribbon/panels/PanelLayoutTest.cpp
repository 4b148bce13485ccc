// Panel layout: the widths a panel offers its category, the shrink cascade of its elements, the
// collapsed form, row layout of groups, and the element list itself.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/ribbon/PanelTestSupport.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace panel_layout_test
{
using paneltest::CSizedElement;

// A large button: 40 x 60 large, 70 x 20 with a small image and text, 24 x 20 image only.
CSizedElement* Large()
{
    return new CSizedElement(CSize(40, 60), CSize(70, 20), CSize(24, 20));
}

// A small button, which has no large mode and starts with a small image and text.
CSizedElement* Small(int nWidth = 60)
{
    // Regular and intermediate sizes are equal, and FALSE rules out the large mode. Only the
    // compact width stays at 24 whatever nWidth is.
    return new CSizedElement(CSize(nWidth, 20), CSize(nWidth, 20), CSize(24, 20), FALSE);
}

// The three display sizes of an element, from widest to narrowest, as the shrink cascade goes
// through them.
enum class Mode
{
    Regular,
    Intermediate,
    Compact,
};

// Compact is tested first, so an element that reports both flags counts as compact; one with
// neither is regular.
Mode ModeOf(const CZUVIBaseRibbonElement* pElem)
{
    if (pElem->IsCompactMode())
        return Mode::Compact;
    return pElem->IsIntermediateMode() ? Mode::Intermediate : Mode::Regular;
}

// Panel height that holds one large element or three small ones.
constexpr int kPanelHeight = 66;

// Shared by the layout tests: one named panel and a DC to measure with. Tests add elements and
// then either call RecalcWidths, which works out the widths on offer, or Reposition, which places
// the elements in a rectangle. The elements have fixed sizes, so the expected coordinates can be
// worked out by hand.
class PanelLayout : public ::testing::Test
{
protected:
    DibDC dib{400, 120};
    CDC& dc = dib.Cdc();
    CZUVIRibbonPanel panel{L"Clipboard"};

    // The button's width is measured at run time, as it is not one of the fixed sizes the tests
    // choose.
    int CollapsedWidth() { return panel.GetDefaultButton().GetRegularSize(&dc).cx; }

    // Lays the panel out at one of its levels, as the category does.
    void LayOutAtLevel(int nLevel)
    {
        // A level's width covers the content only, so the margin on both sides is added to get the
        // panel's rectangle.
        panel.Reposition(&dc, CRect(0, 0, panel.GetLevelWidth(nLevel) + 2 * panel.GetXMargin(), kPanelHeight));
    }
};

TEST_F(PanelLayout, LargeButtonsOfferWidestFirstThenIntermediateThenCompactAndCollapseLast)
{
    for (int i = 0; i < 3; i++)
        panel.Add(Large());
    panel.RecalcWidths(&dc, kPanelHeight);

    const std::vector<int>& levels = panel.GetLevelWidths();
    // Three levels are the least the checks below index: regular, intermediate and collapsed.
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(120, levels[0]) << "three large buttons side by side";
    // Three rows of 20 make 60, which fits the height of 66, so the column is as wide as one
    // intermediate button.
    EXPECT_EQ(70, levels[1]) << "the three become intermediate together, in one column";
    EXPECT_EQ(CollapsedWidth(), levels.back()) << "the last level is the collapsed button";
    // The loop stops before the last level, because the collapsed button's width comes from
    // elsewhere and need not continue the descent.
    for (size_t i = 1; i + 1 < levels.size(); i++)
        EXPECT_LT(levels[i], levels[i - 1]) << "level " << i;

    const struct
    {
        int nLevel;
        Mode mode;
    } cases[] = {{0, Mode::Regular}, {1, Mode::Intermediate}};
    for (const auto& c : cases)
    {
        LayOutAtLevel(c.nLevel);
        EXPECT_FALSE(panel.IsCollapsed()) << c.nLevel;
        for (int i = 0; i < panel.GetCount(); i++)
            EXPECT_EQ(c.mode, ModeOf(panel.GetElement(i))) << "level " << c.nLevel << " element " << i;
    }
    // With only three levels, index 2 is already the collapsed button; a compact layout exists to
    // be checked only when there are four.
    if (levels.size() == 4)
    {
        LayOutAtLevel(2);
        for (int i = 0; i < panel.GetCount(); i++)
            EXPECT_EQ(Mode::Compact, ModeOf(panel.GetElement(i))) << "element " << i;
    }

    // The category asks for the collapsed level.
    panel.RequestCollapse();
    EXPECT_EQ(panel.GetLevelCount() - 1, panel.GetCurrentLevel());
    // The request has already moved the current level to the last one; this layout is what applies
    // it.
    LayOutAtLevel(panel.GetCurrentLevel());
    EXPECT_TRUE(panel.IsCollapsed());
    EXPECT_EQ(panel.GetRect(), panel.GetDefaultButton().GetRect());
    for (int i = 0; i < panel.GetCount(); i++)
        EXPECT_TRUE(panel.GetElement(i)->GetRect().IsRectEmpty()) << "a collapsed panel shows no element";
    EXPECT_EQ(&panel.GetDefaultButton(), panel.HitTest(panel.GetRect().CenterPoint(), FALSE))
        << "the collapsed button is what is hit";
    LayOutAtLevel(0);
    EXPECT_FALSE(panel.IsCollapsed()) << "the request holds for one layout only";
}

TEST_F(PanelLayout, ALargeElementJoinsTheColumnOfTwoIntermediateOnes)
{
    // The large ones take 40 each and the small ones 60. Once the second large one turns
    // intermediate, its column is 70 wide and 3 x 20 = 60 high, so 40 + 70 = 110 fits.
    panel.Add(Large());
    panel.Add(Large());
    panel.Add(Small());
    panel.Add(Small());
    // 40 + 40 + 60 does not fit in 120; the second large one fills the small ones' column.
    panel.Reposition(&dc, CRect(0, 0, 124, kPanelHeight));

    ASSERT_FALSE(panel.IsCollapsed());
    // The first element keeps its large form: only as much is shrunk as the width calls for.
    EXPECT_EQ(Mode::Regular, ModeOf(panel.GetElement(0)));
    EXPECT_EQ(Mode::Intermediate, ModeOf(panel.GetElement(1)));
    EXPECT_EQ(panel.GetElement(2)->GetRect().left, panel.GetElement(1)->GetRect().left);
    EXPECT_EQ(panel.GetElement(1)->GetRect().bottom, panel.GetElement(2)->GetRect().top);
}

TEST_F(PanelLayout, ASeparatorClosesTheColumnAndRunsDownThePanel)
{
    panel.Add(Small());
    panel.AddSeparator();
    panel.Add(Small());
    panel.Reposition(&dc, CRect(0, 0, 400, kPanelHeight));

    const CRect first = panel.GetElement(0)->GetRect();
    const CRect separator = panel.GetElement(1)->GetRect();
    const CRect second = panel.GetElement(2)->GetRect();
    EXPECT_EQ(first.right, separator.left) << "no gap before the separator";
    EXPECT_EQ(kPanelHeight - panel.GetYMargin(), separator.Height()) << "the available height";
    // The margin comes after the separator only, so the distance between the two buttons is the
    // separator's width plus one margin.
    EXPECT_EQ(separator.right + panel.GetXMargin(), second.left);
    EXPECT_EQ(first.top, second.top) << "the element after it starts a new column";
}

TEST_F(PanelLayout, TooLittleRoomOrHeightCollapsesAndALoneNarrowElementNeverCollapses)
{
    panel.Add(Large());
    // The large form is 60 high and the panel 40. The 20-pixel intermediate form would fit, yet
    // the panel collapses, so the height check does not go through the cascade.
    panel.Reposition(&dc, CRect(0, 0, 400, 40));
    EXPECT_TRUE(panel.IsCollapsed()) << "an element taller than the panel";
    EXPECT_FALSE(panel.IsShowsElements());

    CZUVIRibbonPanel lone(L"Lone");
    lone.Add(Small(24));
    lone.RecalcWidths(&dc, kPanelHeight);
    ASSERT_EQ(1, lone.GetLevelCount()) << "no collapsed level for a lone element hardly wider than the button";
    // The measuring state has to be left on every path, or a later layout would still be taken for
    // a measurement.
    EXPECT_FALSE(lone.IsMeasuring()) << "measuring ends on the early way out too";
}

TEST_F(PanelLayout, AWideCaptionWidensThePanelAndCentresItsContent)
{
    CZUVIRibbonPanel wide(L"A caption much wider than the single small button below it");
    wide.Add(Small(24));
    wide.Reposition(&dc, CRect(0, 0, 400, kPanelHeight));

    // The name is measured with the same DC that was passed to Reposition, so both use the same
    // font.
    const int nCaption = dc.GetTextExtent(wide.GetName()).cx;
    // The content's width includes what is left of the margins after rounding. With a margin of 2
    // it is 24 + 2 - 1 - 1 = 24.
    const int nContent = 24 + wide.GetXMargin() - wide.GetXMargin() / 2 - 1;
    // The panel takes the width its caption needs and not the 400 pixels it was offered.
    EXPECT_EQ(nCaption + 2 * wide.GetXMargin(), wide.GetRect().Width());
    EXPECT_EQ(wide.GetXMargin() + (nCaption - nContent) / 2, wide.GetElement(0)->GetRect().left);
}

TEST_F(PanelLayout, TheLaunchButtonHasNoRoomWhileTheCaptionTakesNoHeight)
{
    // With an id set, the empty rectangle below cannot be put down to a launch button that has no
    // command.
    panel.GetLaunchButton().SetID(0x8501);
    panel.Add(Small());
    panel.Reposition(&dc, CRect(0, 0, 400, kPanelHeight));
    EXPECT_TRUE(panel.GetLaunchButton().GetRect().IsRectEmpty());
    EXPECT_EQ(nullptr, panel.HitTest(CPoint(panel.GetRect().right - 4, panel.GetRect().bottom - 4), FALSE));
}

TEST_F(PanelLayout, RowsOfGroupsAreBalancedAndSpreadDownThePanel)
{
    // The panel owns the groups; these pointers are kept only to reach members of the group type,
    // such as the layout row.
    std::vector<CZUVIRibbonButtonsGroup*> groups;
    for (int i = 0; i < 4; i++)
    {
        groups.push_back(new CZUVIRibbonButtonsGroup);
        groups.back()->AddButton(paneltest::Fixed(30, 20));
        panel.Add(groups.back());
    }
    ASSERT_FALSE(panel.IsColumnLayout());
    // Three groups fit in a row; the fourth starts a second row.
    panel.Reposition(&dc, CRect(0, 0, 110, kPanelHeight));
    ASSERT_FALSE(panel.IsCollapsed());
    ASSERT_EQ(2, panel.GetRows());

    // The rows start as 0, 1, 2 and 3. All groups are equally wide, so the first one moves, which
    // gives 1, 2 and 3, 0.
    EXPECT_EQ(1, groups[0]->GetLayoutRow()) << "the first of the narrowest moves to the shorter row";
    EXPECT_EQ(groups[3]->GetRect().top, groups[0]->GetRect().top);
    EXPECT_EQ(groups[3]->GetRect().right + panel.GetXMargin(), groups[0]->GetRect().left);
    EXPECT_EQ(panel.GetXMargin() - 1, groups[1]->GetRect().left) << "the rest of its row moves left by it and a margin";
    EXPECT_EQ(groups[1]->GetRect().right + panel.GetXMargin() - 1, groups[2]->GetRect().left);

    // The free height is shared: two rows of 20 in 64 pixels leave gaps of 8.
    EXPECT_EQ(panel.GetYMargin() + 8, groups[1]->GetRect().top);
    // With a vertical margin of 2, 64 - 2 x 20 leaves 24 pixels, split into three gaps of 8:
    // above, between and below. The first row starts at 10 and the second at 2 + 20 + 16 - 1 = 37.
    EXPECT_EQ(panel.GetYMargin() + 20 + 2 * 8 - 1, groups[3]->GetRect().top);
}

TEST_F(PanelLayout, AMenuStacksItsElementsAndScrollsByWholeElements)
{
    panel.SetMenuMode(TRUE);
    const int widths[] = {50, 80, 60};
    for (int nWidth : widths)
        panel.Add(paneltest::Fixed(nWidth, 20));

    // An empty rectangle asks the menu to measure itself, and the panel's rectangle then holds the
    // size it needs.
    panel.Reposition(&dc, CRect());
    EXPECT_EQ(80, panel.GetFullWidth()) << "measured: the widest element";
    EXPECT_EQ(CSize(80, 2 * panel.GetYMargin() + 60), panel.GetRect().Size());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(80, panel.GetElement(i)->GetRect().Width()) << "every line as wide as the widest";

    // The scroll position counts elements, not pixels.
    panel.SetScrollPos(1);
    // This time the width is given, so lines are 100 wide and not 80. With a margin of 2 the
    // second element starts at 12, the first lies 20 higher at -8, and the third would run from 32
    // to 52, past the bottom at 45.
    panel.Reposition(&dc, CRect(10, 10, 110, 45));
    EXPECT_EQ(CRect(10, 12, 110, 32), panel.GetElement(1)->GetRect()) << "the second element is the first shown";
    EXPECT_EQ(CRect(10, -8, 110, 12), panel.GetElement(0)->GetRect()) << "the first lies above the top";
    EXPECT_TRUE(panel.IsMoreBelow()) << "the third reaches past the bottom";
}

TEST_F(PanelLayout, MeasuringPutsTheUserToolsWhereThePanelAsksForThem)
{
    constexpr UINT kToolsEntry = 0x8800;
    constexpr UINT kFirstTool = 0x8810;
    // The manager is given the placeholder's id and a range of ten tool ids, 0x8810 to 0x8819.
    CZUVIUserToolsManager tools(kToolsEntry, kFirstTool, kFirstTool + 9);
    CZUVIUserTool* pTool = tools.CreateNewTool();
    ASSERT_NE(nullptr, pTool);
    pTool->m_strLabel = L"&Notepad";

    panel.Add(Small());
    panel.Add(new CSizedElement(CSize(40, 20), CSize(40, 20), CSize(24, 20), FALSE));
    // An ordinary element becomes the placeholder just by carrying the entry's id.
    panel.GetElement(1)->SetID(kToolsEntry);
    auto* pStale = Small();
    pStale->SetID(kFirstTool + 5);  // a button of a tool that no longer exists
    panel.Add(pStale);

    // Measuring also rewrites the element list: the stale button goes and the existing tool's
    // button comes in. The count is 3 before and after, so it is the ids below that show the
    // exchange. pStale must not be used from here on.
    panel.RecalcWidths(&dc, kPanelHeight);
    ASSERT_EQ(3, panel.GetCount());
    EXPECT_EQ(kToolsEntry, panel.GetElement(1)->GetID());
    EXPECT_EQ(pTool->m_uiCmdId, panel.GetElement(2)->GetID()) << "right after the placeholder";
    // The ampersand marks the access key and is not part of the button's text.
    EXPECT_EQ(CString(L"Notepad"), panel.GetElement(2)->GetText());
}

TEST_F(PanelLayout, ACategoryNarrowedCollapsesPanelsAndWidenedExpandsThem)
{
    CZUVIRibbonCategory category;
    for (LPCTSTR lpszName : {L"Clipboard", L"Font", L"Paragraph"})
    {
        CZUVIRibbonPanel* pPanel = category.AddPanel(lpszName);
        for (int i = 0; i < 3; i++)
            pPanel->Add(Large());
    }
    // Counts afresh on each call, since every layout can change which panels are collapsed.
    const auto collapsed = [&category]()
    {
        int nCollapsed = 0;
        for (int i = 0; i < category.GetPanelCount(); i++)
            nCollapsed += category.GetPanel(i)->IsCollapsed() ? 1 : 0;
        return nCollapsed;
    };
    // The first width comes back as the third case to show that a collapse is undone by the next
    // wide layout. Three panels of 120 pixels of content fit easily in 1000, but not in 120.
    const struct
    {
        int nWidth;
        BOOL bSomeCollapsed;
    } cases[] = {{1000, FALSE}, {120, TRUE}, {1000, FALSE}};
    for (const auto& c : cases)
    {
        category.SetRect(CRect(0, 0, c.nWidth, 90));
        category.RecalcLayout(&dc);
        EXPECT_EQ(c.bSomeCollapsed, collapsed() > 0) << c.nWidth;
    }
    EXPECT_EQ(Mode::Regular, ModeOf(category.GetPanel(0)->GetElement(0))) << "widened: large again";
}

TEST(PanelElements, IndexesOutsideTheListChangeNothing)
{
    CZUVIRibbonPanel panel(L"Edit");
    EXPECT_FALSE(panel.Insert(Small(), 1)) << "past the end";
    EXPECT_FALSE(panel.InsertSeparator(1));
    EXPECT_FALSE(panel.Remove(0));
    EXPECT_EQ(nullptr, panel.GetElement(0));

    // A refused insertion leaves the element with the caller, so the unique_ptr holds it until Add
    // accepts it; from then on the panel owns it.
    std::unique_ptr<CSizedElement> pRefused(Small());
    EXPECT_FALSE(panel.Insert(pRefused.get(), -2));
    EXPECT_TRUE(panel.Add(pRefused.release()));
    EXPECT_EQ(1, panel.GetCount());
}

TEST(PanelElements, TwoGroupsSwitchToRowsAndRemovingOneSwitchesBack)
{
    CZUVIRibbonPanel panel(L"Font");
    for (int i = 0; i < 2; i++)
    {
        auto* pGroup = new CZUVIRibbonButtonsGroup;
        pGroup->AddButton(Small(22));
        panel.Add(pGroup);
    }
    // Two groups and nothing else are enough to switch the panel from columns to rows.
    EXPECT_FALSE(panel.IsColumnLayout());

    // The setting overrides the choice made from the elements and does not replace it: clearing it
    // brings the rows back.
    panel.SetAlwaysAlignByColumn(TRUE);
    EXPECT_TRUE(panel.IsColumnLayout());
    panel.SetAlwaysAlignByColumn(FALSE);
    EXPECT_FALSE(panel.IsColumnLayout());

    EXPECT_TRUE(panel.Remove(1));
    EXPECT_TRUE(panel.IsColumnLayout());
}

TEST(PanelElements, RemovingTheHotElementForgetsIt)
{
    DibDC dib(200, 100);
    CZUVIRibbonPanel panel(L"Edit");
    panel.Add(Small());
    panel.Reposition(&dib.Cdc(), CRect(0, 0, 200, kPanelHeight));
    // The layout above gave the element a rectangle, so its centre is a point that makes it hot.
    panel.Highlight(TRUE, panel.GetElement(0)->GetRect().CenterPoint());
    ASSERT_EQ(panel.GetElement(0), panel.GetHighlighted());

    EXPECT_TRUE(panel.Remove(0));
    // The panel must drop its pointer to the hot element on removal, or it would hand out an
    // element it no longer holds.
    EXPECT_EQ(nullptr, panel.GetHighlighted());
}

// The name is split at the line feed: what stands before it serves as the panel's name and the
// button's text, and what follows becomes the keys.
TEST(PanelNames, TextAfterALineFeedBecomesTheCollapsedButtonsKeys)
{
    CZUVIRibbonPanel panel(L"Font\nF");
    EXPECT_EQ(CString(L"Font"), panel.GetName());
    EXPECT_EQ(CString(L"Font"), panel.GetDefaultButton().GetText());
    EXPECT_EQ(CString(L"F"), panel.GetDefaultButton().GetKeys());
}

TEST(PanelNames, CollapsedButtonIdsCountDownAndSkipTheContextMenuIds)
{
    // The counter is shared by all panels, so panels made by earlier tests would otherwise shift
    // every id expected here.
    CZUVIRibbonPanel::ResetCollapsedButtonIds();
    std::vector<std::unique_ptr<CZUVIRibbonPanel>> panels;
    // Panel i gets -(10 + i) up to i = 91, which is -101. The 93rd panel is needed to see the jump
    // over the reserved ids.
    for (int i = 0; i < 93; i++)
        panels.push_back(std::make_unique<CZUVIRibbonPanel>(L"P"));
    EXPECT_EQ(UINT(-10), panels[0]->GetDefaultButton().GetID());
    EXPECT_EQ(UINT(-101), panels[91]->GetDefaultButton().GetID());
    EXPECT_EQ(UINT(-110), panels[92]->GetDefaultButton().GetID()) << "-102 to -109 belong to the context menu";
    // One more panel shows that the count goes on by ones after the jump.
    CZUVIRibbonPanel next(L"Next");
    EXPECT_EQ(UINT(-111), next.GetDefaultButton().GetID());
    CZUVIRibbonPanel::ResetCollapsedButtonIds();
}
}  // namespace panel_layout_test
