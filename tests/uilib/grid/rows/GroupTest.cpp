// Grid grouping: group rows generated before the first row of each group, with captions, nesting,
// the direction of a grouping column, collapsed groups surviving a re-sort, and the group rows'
// lifetime.

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

#include <algorithm>

namespace group_test
{
using namespace gridtest;

class GroupTest : public GridFixture
{
protected:
    // Country, city, name.
    void CreatePeople()
    {
        CreateGrid(m_grid, 3);
        for (const auto& texts : std::vector<std::vector<CString>>{{L"FR", L"Paris", L"Eve"},
                                                                   {L"DE", L"Bonn", L"Max"},
                                                                   {L"FR", L"Lyon", L"Ann"},
                                                                   {L"FR", L"Paris", L"Bob"},
                                                                   {L"DE", L"Koeln", L"Uwe"}})
            AddTextRow(m_grid, texts);
        m_grid.AdjustLayout();
    }

    CZUVIGridRow* FindGroup(const wchar_t* caption) const
    {
        for (CZUVIGridRow* pGroup : m_grid.GetGroupRows())
        {
            if (pGroup->GetItem(0)->GetLabel() == caption)
                return pGroup;
        }
        return nullptr;
    }

    CZUVIGridCtrl m_grid;
};

// Keeps every released row alive until the test ends and records, for each release, whether a
// row not yet released still named it as its parent.
class CReleaseOrderGrid : public CZUVIGridCtrl
{
public:
    ~CReleaseOrderGrid() override
    {
        if (GetSafeHwnd() != nullptr)
            DestroyWindow();
        Cleanup();
        for (CZUVIGridRow* pRow : released)
            CZUVIGridCtrl::DestroyRow(pRow);
    }

    void DestroyRow(CZUVIGridRow* pRow) override
    {
        if (pRow == nullptr)
            return;
        for (CZUVIGridRow* pOther : tracked)
        {
            if (pOther->GetParent() == pRow && std::find(released.begin(), released.end(), pOther) == released.end())
                ++releasedBeforeChild;
        }
        released.push_back(pRow);
    }

    std::vector<CZUVIGridRow*> tracked;
    std::vector<CZUVIGridRow*> released;
    int releasedBeforeChild = 0;
};

class GroupReleaseTest : public GroupTest
{
protected:
    void FillGrouped(CReleaseOrderGrid& grid)
    {
        for (const auto& texts : std::vector<std::vector<CString>>{
                 {L"FR", L"Paris", L"Eve"}, {L"DE", L"Bonn", L"Max"}, {L"FR", L"Lyon", L"Ann"}})
            grid.tracked.push_back(AddTextRow(grid, texts));
        grid.InsertGroupColumn(0, 0);
        grid.InsertGroupColumn(1, 1);
        grid.AdjustLayout();
        const std::vector<CZUVIGridRow*>& groups = grid.GetGroupRows();
        grid.tracked.insert(grid.tracked.end(), groups.begin(), groups.end());
        ASSERT_EQ(groups.size(), 5u);
    }
};
}  // namespace group_test

using namespace group_test;

TEST_F(GroupReleaseTest, NoRowIsReleasedWhileARowStillNamesItAsParent)
{
    // Removing every row and destroying the window of a grouped grid both release its group rows.
    for (const bool bDestroy : {false, true})
    {
        CReleaseOrderGrid grid;
        if (m_host.GetSafeHwnd() == nullptr)
        {
            ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 600, 400)));
        }
        grid.InsertColumn(0, L"Country", 100);
        grid.InsertColumn(1, L"City", 100);
        grid.InsertColumn(2, L"Name", 100);
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 490, 290), &m_host, kGridId));
        FillGrouped(grid);
        if (bDestroy)
            grid.DestroyWindow();
        else
            grid.RemoveAll();
        for (CZUVIGridRow* pRow : grid.tracked)
            EXPECT_NE(std::find(grid.released.begin(), grid.released.end(), pRow), grid.released.end()) << bDestroy;
        EXPECT_EQ(grid.releasedBeforeChild, 0) << bDestroy;
    }
}

TEST_F(GroupTest, NestedGroupsStandBeforeTheirRowsWithCaptions)
{
    CreatePeople();
    m_grid.InsertGroupColumn(0, 0);
    m_grid.InsertGroupColumn(1, 1);
    m_grid.Sort(2);

    EXPECT_EQ(
        DisplayTexts(m_grid, 2),
        (std::vector<std::wstring>{L"Column 0: DE", L"Column 1: Bonn", L"Max", L"Column 1: Koeln", L"Uwe",
                                   L"Column 0: FR", L"Column 1: Lyon", L"Ann", L"Column 1: Paris", L"Bob", L"Eve"}));
    EXPECT_EQ(m_grid.GetGroupRows().size(), 6u);
    EXPECT_EQ(m_grid.GetGroupIndent(), 2 * m_grid.GetRowHeight());

    // The tree: data rows under the inner groups, inner groups under the outer ones.
    CZUVIGridRow* pFrance = FindGroup(L"Column 0: FR");
    CZUVIGridRow* pParis = FindGroup(L"Column 1: Paris");
    ASSERT_NE(pFrance, nullptr);
    ASSERT_NE(pParis, nullptr);
    EXPECT_EQ(pParis->GetParent(), pFrance);
    EXPECT_EQ(pParis->GetSubRowCount(), 2);
    EXPECT_EQ(m_grid.GetRow(9)->GetParent(), pParis);
    EXPECT_TRUE(pParis->IsGroup());
    EXPECT_EQ(pParis->GetFlags() & CZUVIGridRow::kFlagGroupByRow, CZUVIGridRow::kFlagGroupByRow);

    CString caption;
    EXPECT_TRUE(m_grid.GetRowGroupCaption(pParis, caption));
    EXPECT_EQ(caption, L"Column 1: Paris");
    EXPECT_FALSE(m_grid.GetRowGroupCaption(m_grid.GetRow(9), caption));

    // Display indexes run over group and data rows alike.
    for (int nIndex = 0; nIndex < 11; ++nIndex)
        EXPECT_EQ(m_grid.GetRow(nIndex)->GetRowId(), nIndex);
    EXPECT_EQ(m_grid.GetRowCount(), 5);
}

// A check item formats no text, so its groups carry the column name alone unless the grid names
// them from the value.
class CNamedCheckGroupsGrid : public CZUVIGridCtrl
{
public:
    BOOL bNameChecks = FALSE;

protected:
    CString GetGroupName(int nColumn, CZUVIGridItem* pItem) override
    {
        if (!bNameChecks || nColumn != 1)
            return CZUVIGridCtrl::GetGroupName(nColumn, pItem);
        return pItem->GetValue().boolVal != VARIANT_FALSE ? L"Checked: Yes" : L"Checked: No";
    }
};

TEST_F(GroupTest, AGridNamesTheGroupsOfACheckColumn)
{
    CNamedCheckGroupsGrid grid;
    CreateGrid(grid, 2);
    grid.SetColumnItemClass(1, RUNTIME_CLASS(CZUVIGridCheckItem));
    for (const BOOL bChecked : {TRUE, FALSE})
    {
        CZUVIGridRow* pRow = grid.CreateRow(2);
        pRow->GetItem(0)->SetValue(COleVariant(bChecked ? L"ana" : L"bo"), FALSE);
        pRow->GetItem(1)->SetValue(COleVariant(short(bChecked ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    grid.InsertGroupColumn(0, 1);
    grid.Sort(0);
    EXPECT_EQ(DisplayTexts(grid, 0), (std::vector<std::wstring>{L"Column 1: ", L"bo", L"Column 1: ", L"ana"}));
    grid.bNameChecks = TRUE;
    grid.Sort(0);
    EXPECT_EQ(DisplayTexts(grid, 0), (std::vector<std::wstring>{L"Checked: No", L"bo", L"Checked: Yes", L"ana"}));
}

TEST_F(GroupTest, AGroupingColumnsDirectionOrdersTheGroups)
{
    CreatePeople();
    m_grid.InsertGroupColumn(0, 0);
    EXPECT_FALSE(m_grid.IsSorted());
    // Grouped only: groups ascending, rows of a group in list order.
    EXPECT_EQ(DisplayTexts(m_grid, 2),
              (std::vector<std::wstring>{L"Column 0: DE", L"Max", L"Uwe", L"Column 0: FR", L"Eve", L"Ann", L"Bob"}));
    m_grid.Sort(0, FALSE);
    EXPECT_EQ(DisplayTexts(m_grid, 2),
              (std::vector<std::wstring>{L"Column 0: FR", L"Eve", L"Ann", L"Bob", L"Column 0: DE", L"Max", L"Uwe"}));
}

TEST_F(GroupTest, ACollapsedGroupStaysCollapsedAcrossResorts)
{
    CreatePeople();
    m_grid.InsertGroupColumn(0, 0);
    CZUVIGridRow* pFrance = FindGroup(L"Column 0: FR");
    ASSERT_NE(pFrance, nullptr);
    pFrance->Expand(FALSE);
    m_grid.AdjustLayout();
    for (CZUVIGridRow* pChild : {pFrance->GetSubRow(0), pFrance->GetSubRow(1)})
        EXPECT_FALSE(pChild->IsShownByFilter());

    // A new sort builds new group rows; the one holding the same first row takes the state over.
    m_grid.Sort(2, FALSE);
    CZUVIGridRow* pNewFrance = FindGroup(L"Column 0: FR");
    ASSERT_NE(pNewFrance, nullptr);
    EXPECT_FALSE(pNewFrance->IsExpanded());
    EXPECT_TRUE(FindGroup(L"Column 0: DE")->IsExpanded());

    // A row of a new group value starts a new, expanded group.
    AddTextRow(m_grid, {L"IT", L"Roma", L"Zoe"});
    m_grid.AdjustLayout();
    ASSERT_NE(FindGroup(L"Column 0: IT"), nullptr);
    EXPECT_TRUE(FindGroup(L"Column 0: IT")->IsExpanded());
    EXPECT_FALSE(FindGroup(L"Column 0: FR")->IsExpanded());
}

TEST_F(GroupTest, UngroupingAndRemovingRowsLeaveNoGroupRowBehind)
{
    CreatePeople();
    m_grid.InsertGroupColumn(0, 1);
    EXPECT_EQ(m_grid.GetGroupRows().size(), 4u);
    EXPECT_FALSE(m_grid.InsertGroupColumn(0, 1));

    // A data row removed while grouped leaves its group; the next order has one group less.
    CZUVIGridRow* pLyon = FindGroup(L"Column 1: Lyon");
    ASSERT_NE(pLyon, nullptr);
    CZUVIGridRow* pAnn = pLyon->GetSubRow(0);
    EXPECT_TRUE(m_grid.RemoveRowByPointer(pAnn, FALSE));
    EXPECT_EQ(pLyon->GetSubRowCount(), 0);
    m_grid.AdjustLayout();
    EXPECT_EQ(m_grid.GetGroupRows().size(), 3u);
    // Group rows cannot be removed as rows.
    EXPECT_FALSE(m_grid.RemoveRowByPointer(m_grid.GetGroupRows().front(), FALSE));

    EXPECT_TRUE(m_grid.RemoveGroupColumn(1));
    EXPECT_FALSE(m_grid.RemoveGroupColumn(1));
    EXPECT_TRUE(m_grid.GetGroupRows().empty());
    EXPECT_EQ(DisplayTexts(m_grid, 2), (std::vector<std::wstring>{L"Eve", L"Max", L"Bob", L"Uwe"}));
    for (int nIndex = 0; nIndex < 4; ++nIndex)
        EXPECT_EQ(m_grid.GetRow(nIndex)->GetParent(), nullptr);

    m_grid.InsertGroupColumn(0, 0);
    m_grid.RemoveAll();
    EXPECT_TRUE(m_grid.GetGroupRows().empty());
    EXPECT_EQ(m_grid.GetRow(0), nullptr);
}
