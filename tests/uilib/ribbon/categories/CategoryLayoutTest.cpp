// A category fits its panels into the width it gets: panels step down through their levels (in the
// collapse order when one is set, else the panel with most levels left, the later on a tie),
// collapse when nothing else helps, and the category scrolls when even that is too wide. Its tab
// activates it on a click and minimises the ribbon on a double click.

#include "tests/uilib/ribbon/PanelTestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"

#include <numeric>

namespace category_layout_test
{
using namespace ribbontest;

constexpr int kPanelCount = 3;

class CategoryLayout : public ribbontest::RibbonFrameTest
{
protected:
    // A category of panels of three large elements each (which shrink to a column of intermediate
    // ones, then compact ones), not the active one: only the test lays it out.
    CZUVIRibbonCategory* AddTestCategory(int nPanels = kPanelCount)
    {
        CZUVIRibbonCategory* pCategory =
            frame.Ribbon().AddCategory(L"&Layout", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        for (int p = 0; p < nPanels; p++)
        {
            CZUVIRibbonPanel* pPanel = pCategory->AddPanel(L"Panel");
            for (int i = 0; i < 3; i++)
                pPanel->Add(new paneltest::CSizedElement(CSize(40, 60), CSize(70, 20), CSize(24, 20)));
        }
        return pCategory;
    }

    // Lays the category out at a width with the bar's font, as the bar does.
    void LayOut(CZUVIRibbonCategory& category, int nWidth)
    {
        CClientDC dc(&frame.Ribbon());
        CZUVIFontSelector font(dc, frame.Ribbon().GetFont());
        category.SetRect(CRect(0, 60, nWidth, 160));
        category.RecalcLayout(&dc);
    }

    int MinWidth(CZUVIRibbonCategory& category)
    {
        CClientDC dc(&frame.Ribbon());
        CZUVIFontSelector font(dc, frame.Ribbon().GetFont());
        return category.GetMinWidth(&dc);
    }

    static int Spacing(CZUVIRibbonCategory& category)
    {
        return CZUVIVisualManager::GetCurrentManager()->GetRibbonPanelMarginTop(&category);
    }

    // What a panel takes at a level, its margins and the gap after it included.
    static int TakenAt(CZUVIRibbonCategory& category, int nPanel, int nLevel)
    {
        const CZUVIRibbonPanel* pPanel = category.GetPanel(nPanel);
        return pPanel->GetLevelWidth(nLevel) + 2 * pPanel->GetXMargin() + Spacing(category);
    }

    static int FullWidth(CZUVIRibbonCategory& category)
    {
        int nWidth = 0;
        for (int i = 0; i < category.GetPanelCount(); i++)
            nWidth += TakenAt(category, i, 0);
        return nWidth;
    }

    static std::vector<int> Levels(const CZUVIRibbonCategory& category)
    {
        std::vector<int> levels;
        for (int i = 0; i < category.GetPanelCount(); i++)
            levels.push_back(category.GetPanel(i)->GetCurrentLevel());
        return levels;
    }
};

TEST_F(CategoryLayout, WideEnoughShowsEveryPanelWholeWithoutScrollButtons)
{
    CZUVIRibbonCategory& category = *AddTestCategory();
    LayOut(category, 2000);
    ASSERT_GT(category.GetPanel(0)->GetLevelCount(), 2) << "a panel of large buttons has levels to step down";
    EXPECT_EQ(std::vector<int>(kPanelCount, 0), Levels(category));
    for (int i = 0; i < kPanelCount; i++)
        EXPECT_FALSE(category.GetPanel(i)->IsCollapsed()) << i;
    EXPECT_TRUE(category.GetScrollLeft().GetRect().IsRectEmpty());
    EXPECT_TRUE(category.GetScrollRight().GetRect().IsRectEmpty());
    // Panels stand side by side from the left, the theme's gap after each.
    EXPECT_EQ(0, category.GetPanel(0)->GetRect().left);
    EXPECT_EQ(category.GetPanel(0)->GetRect().right + Spacing(category), category.GetPanel(1)->GetRect().left);
}

TEST_F(CategoryLayout, NarrowingStepsTheLaterPanelsDownFirstAndKeepsThemWithinTheWidth)
{
    CZUVIRibbonCategory& category = *AddTestCategory();
    LayOut(category, 2000);
    const int nFull = FullWidth(category);
    const int nMin = MinWidth(category);
    ASSERT_LT(nMin, nFull);

    LayOut(category, nFull);
    EXPECT_EQ(std::vector<int>(kPanelCount, 0), Levels(category)) << "the full width fits exactly";
    LayOut(category, nFull - 1);
    EXPECT_EQ((std::vector<int>{0, 0, 1}), Levels(category)) << "the last panel gives way first";

    for (int nWidth = nFull - 1; nWidth > nMin; nWidth -= 3)
    {
        LayOut(category, nWidth);
        const std::vector<int> levels = Levels(category);
        SCOPED_TRACE(testing::Message() << "width " << nWidth << ": " << levels[0] << levels[1] << levels[2]);
        // Equal panels share the reduction, a later one never behind an earlier one.
        EXPECT_LE(levels[0], levels[1]);
        EXPECT_LE(levels[1], levels[2]);
        EXPECT_LE(levels[2] - levels[0], 1);
        int nTaken = 0;
        BOOL bLevelsLeft = FALSE;
        for (int i = 0; i < kPanelCount; i++)
        {
            nTaken += TakenAt(category, i, levels[size_t(i)]);
            bLevelsLeft |= levels[size_t(i)] < category.GetPanel(i)->GetLevelCount() - 1;
        }
        if (bLevelsLeft)
        {
            EXPECT_LE(nTaken, nWidth) << "a panel steps down only while the panels do not fit";
        }
        // The end scroll button shows exactly when the last panel is cut by the edge.
        EXPECT_EQ(category.GetPanel(kPanelCount - 1)->GetRect().right > nWidth,
                  !category.GetScrollRight().GetRect().IsRectEmpty());
    }
}

TEST_F(CategoryLayout, AtTheMinimumWidthEveryPanelCollapses)
{
    CZUVIRibbonCategory& category = *AddTestCategory();
    LayOut(category, 2000);
    const int nMin = MinWidth(category);
    LayOut(category, nMin);
    for (int i = 0; i < kPanelCount; i++)
        EXPECT_TRUE(category.GetPanel(i)->IsCollapsed()) << i;
    int nCollapsedFit = 0;
    for (int i = 0; i < kPanelCount; i++)
        nCollapsedFit += TakenAt(category, i, category.GetPanel(i)->GetLevelCount() - 1);
    LayOut(category, nCollapsedFit);
    for (int i = 0; i < kPanelCount; i++)
        EXPECT_TRUE(category.GetPanel(i)->IsCollapsed()) << i;
    EXPECT_TRUE(category.GetScrollRight().GetRect().IsRectEmpty());
}

TEST_F(CategoryLayout, CollapseOrderIsTriedFirstThenTheDefaultReductionStartsAgain)
{
    CZUVIRibbonCategory& category = *AddTestCategory();
    LayOut(category, 2000);
    const int nFull = FullWidth(category);
    const int nLast0 = category.GetPanel(0)->GetLevelCount() - 1;
    category.SetCollapseOrder({0, -1, 1});

    LayOut(category, nFull - 1);
    EXPECT_EQ((std::vector<int>{nLast0, 0, 0}), Levels(category)) << "panel 0 collapses at once";
    EXPECT_TRUE(category.GetPanel(0)->IsCollapsed());

    // Too narrow even with panel 0 collapsed and panel 1 one level down: the order is given up.
    const int nOrderBest = TakenAt(category, 0, nLast0) + TakenAt(category, 1, 1) + TakenAt(category, 2, 0);
    LayOut(category, nOrderBest - 1);
    const std::vector<int> levels = Levels(category);
    EXPECT_LT(levels[0], nLast0) << "the default reduction starts again from level 0";
    EXPECT_GE(levels[2], 1);
}

TEST_F(CategoryLayout, VerticalCategoryStacksPanelsAndNeverCollapsesThem)
{
    CZUVIRibbonCategory& category = *AddTestCategory();
    category.SetVertical(TRUE);
    LayOut(category, 30);
    for (int i = 0; i < kPanelCount; i++)
    {
        EXPECT_EQ(0, category.GetPanel(i)->GetCurrentLevel()) << i;
        EXPECT_FALSE(category.GetPanel(i)->IsCollapsed()) << i;
    }
    const CRect rect0 = category.GetPanel(0)->GetRect();
    const CRect rect1 = category.GetPanel(1)->GetRect();
    EXPECT_EQ(30, rect0.right) << "a stacked panel spans the category's width";
    EXPECT_TRUE(rect1.IsRectEmpty() || rect1.top == rect0.bottom);
}

TEST_F(CategoryLayout, KeyboardPlacesTheFirstFocusOnlyWhereAnElementIsShown)
{
    CZUVIRibbonCategory& category = *AddTestCategory();
    EXPECT_FALSE(category.OnKey(VK_RETURN)) << "Enter without a focused element is passed on";
    EXPECT_FALSE(category.OnKey(VK_TAB)) << "nothing shown, nothing to move to";
    EXPECT_EQ(nullptr, category.GetFocused());

    LayOut(category, 2000);
    EXPECT_TRUE(category.OnKey(VK_TAB));
    EXPECT_EQ(category.GetPanel(0)->GetElement(0), category.GetFocused());
    EXPECT_FALSE(category.OnKey('A'));
}

TEST_F(CategoryLayout, NameGivesTheTabItsKeysAndEmptyNamesShowASpace)
{
    struct Case
    {
        LPCTSTR lpszName;
        LPCTSTR lpszStored;
        LPCTSTR lpszKeys;
    };
    for (const Case& c : {Case{L"&File", L"File", L"F"}, Case{L"Save && &Send", L"Save & Send", L"&S"},
                          Case{L"Home\nHX", L"Home", L"HX"}, Case{L"", L"", L""}})
    {
        SCOPED_TRACE(c.lpszName);
        CZUVIRibbonCategory category(&frame.Ribbon(), c.lpszName, 0, 0);
        EXPECT_EQ(CString(c.lpszStored), category.GetName());
        EXPECT_EQ(CString(c.lpszKeys), category.GetTab().GetKeys());
        EXPECT_EQ(category.GetName().IsEmpty() ? CString(L" ") : category.GetName(), category.GetDisplayName());
    }
    CZUVIRibbonCategory noImages(&frame.Ribbon(), L"X", 0, 0);
    EXPECT_EQ(ZUVIGlobalUtils.ScaleForDpi(CSize(32, 32)), noImages.GetImageSize(TRUE));
    EXPECT_EQ(ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16)), noImages.GetImageSize(FALSE));
}

class CategoryTabs : public CategoryLayout
{
};

TEST_F(CategoryTabs, ClickingATabActivatesItsCategoryAndTellsTheFrame)
{
    CZUVIRibbonBar& bar = frame.Ribbon();
    ASSERT_EQ(frame.Home(), bar.GetActiveCategory());
    frame.registeredMessages.clear();

    ClickElement(bar, frame.View()->GetTabRect());
    EXPECT_EQ(frame.View(), bar.GetActiveCategory());
    EXPECT_TRUE(frame.View()->IsActive());
    EXPECT_FALSE(frame.Home()->IsActive());
    EXPECT_TRUE(frame.WasSent(RUVO_ON_CHANGE_RIBBON_CATEGORY));
}

}  // namespace category_layout_test
