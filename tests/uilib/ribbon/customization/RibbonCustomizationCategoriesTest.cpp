// The customization data's hold on the tabs of a real ribbon: hiding, renaming, moving and the
// order in which the bar shows its tabs.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"

namespace ribbon_customization_categories_test
{
using namespace ribbontest;

using CategoryArray = CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*>;

// Puts standard, context and custom tabs on a live bar and asks the customization data about them,
// without applying it. Tabs are matched to their records by key, so a test can tie a live tab to a
// stored record by giving it the same key. Sorting both numbers the tabs and returns them in
// display order, and later moves depend on those numbers.
class RibbonCustomizationCategoriesTest : public RibbonFrameTest
{
protected:
    // Context 0 stands for an ordinary tab, as it does in the data, so one helper serves both
    // kinds.
    CZUVIRibbonCategory* Add(LPCTSTR lpszName, UINT uiContext = 0)
    {
        if (uiContext == 0)
            return Bar().AddCategory(lpszName, IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        return Bar().AddContextCategory(lpszName, L"Tools", uiContext, 2, IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
    }

    // The positions of the categories, in the order given.
    std::vector<int> Positions(const std::vector<CZUVIRibbonCategory*>& categories) const
    {
        std::vector<int> positions;
        for (const CZUVIRibbonCategory* pCategory : categories)
            positions.push_back(data.GetCategoryPosition(pCategory));
        return positions;
    }

    // Each test gets a new fixture and so starts with empty data.
    CZUVIRibbonCustomizationData data;
};

TEST_F(RibbonCustomizationCategoriesTest, HidingAndNamingGoByKey)
{
    CZUVIRibbonCategory* pHome = Bar().GetCategory(0);
    // Keys start at 1, because 0 is not a usable key in the data.
    ASSERT_GE(pHome->GetKey(), 1);
    data.ShowCategory(pHome, FALSE);
    // Hiding twice must store the key once. Otherwise the single ShowCategory below would leave a
    // second entry and the tab would stay hidden.
    data.ShowCategory(pHome, FALSE);
    EXPECT_TRUE(data.IsCategoryHidden(pHome));
    EXPECT_EQ(1, int(data.GetHiddenCategories().GetSize()));
    data.ShowCategory(pHome, TRUE);
    EXPECT_FALSE(data.IsCategoryHidden(pHome));
    // A null tab is ignored and leaves no entry, so the data counts as empty again.
    data.ShowCategory(nullptr, FALSE);
    EXPECT_TRUE(data.IsEmpty());

    CString strName;
    // False means that no name is recorded, not that the tab has none.
    EXPECT_FALSE(data.GetCategoryName(pHome, strName));
    data.SetCategoryName(pHome, L"Start");
    EXPECT_TRUE(data.GetCategoryName(pHome, strName));
    EXPECT_EQ(CString(L"Start"), strName);

    // A custom tab keeps its name and context in its own record.
    ASSERT_TRUE(data.Read(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_CATEGORY><CUSTOM><CATEGORY>"
                          L"<KEY>40</KEY><TEXT>Mine</TEXT></CATEGORY></CUSTOM></DATA_CATEGORY>"
                          L"</ZUVI_RIBBON_CUSTOMIZATION>",
                          nullptr));
    CZUVIRibbonCategory* pMine = Add(L"Mine");
    // Setting the key to 40 is what links this live tab to the record just read. Without it the
    // new name would not reach that record.
    pMine->SetKey(40);
    data.SetCategoryName(pMine, L"Ours");
    data.SetCategoryContext(pMine, 7);
    ASSERT_NE(nullptr, data.FindCustomCategory(40));
    EXPECT_EQ(CString(L"Ours"), data.FindCustomCategory(40)->m_strName);
    EXPECT_EQ(7u, data.GetCategoryContext(pMine));
    // Home has no custom record to hold a context, so the answer is 0.
    EXPECT_EQ(0u, data.GetCategoryContext(pHome));
}

TEST_F(RibbonCustomizationCategoriesTest, MovingShiftsTheOthersAndSortingFollowsContexts)
{
    CZUVIRibbonCategory* pHome = Bar().GetCategory(0);
    CZUVIRibbonCategory* pView = Bar().GetCategory(1);
    CZUVIRibbonCategory* pFive = Add(L"Five", 5);
    CZUVIRibbonCategory* pThree = Add(L"Three", 3);
    CategoryArray categories, sorted;
    // A context tab stands between the two ordinary ones, so sorting has something to regroup.
    for (CZUVIRibbonCategory* pCategory : {pHome, pFive, pView, pThree})
        categories.Add(pCategory);

    // Unpositioned tabs are numbered in their order, then ordinary tabs come first, contexts by id.
    data.SortCategories(categories, sorted);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Positions({pHome, pFive, pView, pThree}));
    ASSERT_EQ(4, int(sorted.GetSize()));
    EXPECT_EQ(pHome, sorted[0]);
    EXPECT_EQ(pView, sorted[1]);
    // Three comes before Five although its position is 3 against 1: the context id decides first,
    // and the position counts only among tabs of the same context.
    EXPECT_EQ(pThree, sorted[2]);
    EXPECT_EQ(pFive, sorted[3]);

    // Home goes from 0 to 2, so the tabs at 1 and 2 each drop by one: Five to 0 and View to 1.
    // Three at 3 lies outside the move and stays.
    data.SetCategoryPosition(pHome, 2);
    EXPECT_EQ((std::vector<int>{2, 0, 1, 3}), Positions({pHome, pFive, pView, pThree}));
    data.SortCategories(categories, sorted);
    EXPECT_EQ(pView, sorted[0]);
    EXPECT_EQ(pHome, sorted[1]);
    // The move back shifts the tabs at 0 and 1 up by one, which restores the first numbering
    // exactly.
    data.SetCategoryPosition(pHome, 0);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Positions({pHome, pFive, pView, pThree}));
}
}  // namespace ribbon_customization_categories_test
