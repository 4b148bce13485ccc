// Grid sorting: one and several sort columns, the header-click cycle, values of every type (equal,
// empty, mixed, unordered) ordered totally and deterministically, trees sorted under their parents,
// and the time a large sort takes.

#include "tests/uilib/grid/GridTestSupport.h"

#include <cmath>
#include <limits>

namespace sort_test
{
using namespace gridtest;

// A grid whose compare columns can be set from a test, to test the comparisons on their own.
class CComparingGrid : public CZUVIGridCtrl
{
public:
    int CompareAsSorted(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2)
    {
        GetColumnsInfo().GetCompareColumns(m_arrCompareColumns);
        m_nCompareGroupLevels = GetColumnsInfo().GetGroupColumnCount();
        const int nResult = DoCompareRows(pRow1, pRow2);
        m_arrCompareColumns.clear();
        return nResult;
    }
};

class SortTest : public GridFixture
{
protected:
    // Rows of a text column and a number column.
    void AddRows(const std::vector<std::pair<const wchar_t*, long>>& rows)
    {
        for (const auto& [text, number] : rows)
        {
            CZUVIGridRow* pRow = AddTextRow(m_grid, {text});
            pRow->GetItem(1)->SetValue(COleVariant(number, VT_I4), FALSE);
        }
    }

    CComparingGrid m_grid;
};

// A row that takes no part in comparisons by its own answer.
class CLockedRow : public CZUVIGridRow
{
public:
    BOOL IsEnabled() override { return FALSE; }
};

// A grid whose item comparison puts shorter texts first.
class CByLengthGrid : public CZUVIGridCtrl
{
public:
    int CompareItems(CZUVIGridItem* pItem1, CZUVIGridItem* pItem2) override
    {
        const int nLength1 = pItem1->GetLabel().GetLength();
        const int nLength2 = pItem2->GetLabel().GetLength();
        return nLength1 != nLength2 ? nLength1 - nLength2 : CZUVIGridCtrl::CompareItems(pItem1, pItem2);
    }
};

// Fills a grid with rows of a text and a number, each row's data its place in the list: equal
// texts (for stability), texts that differ in case only, an empty text, a number where texts
// stand, a row without items and a row that takes no part in comparisons.
void AddMixedRows(CZUVIGridCtrl& grid)
{
    const std::vector<std::pair<const wchar_t*, long>> rows = {
        {L"pear", 2}, {L"Apple", 3}, {L"pear", 1}, {L"", 5},    {L"apple", 1},  {L"fig", 3},
        {nullptr, 4}, {L"pear", 3},  {L"fig", 2},  {L"Fig", 9}, {L"éclair", 4}, {L"apple", 2}};
    DWORD_PTR nData = 0;
    for (const auto& [text, number] : rows)
    {
        CZUVIGridRow* pRow = grid.CreateRow(2);
        pRow->GetItem(0)->SetValue(text != nullptr ? COleVariant(text) : COleVariant(number, VT_I4), FALSE);
        pRow->GetItem(1)->SetValue(COleVariant(number, VT_I4), FALSE);
        pRow->SetData(++nData);
        grid.AddRow(pRow, FALSE);
    }
    CZUVIGridRow* pNoItems = grid.CreateRow(0);
    pNoItems->SetData(++nData);
    grid.AddRow(pNoItems, FALSE);
    CZUVIGridRow* pLocked = new CLockedRow;
    grid.SetupRow(pLocked, 2, 0);
    pLocked->GetItem(0)->SetValue(COleVariant(L"apple"), FALSE);
    pLocked->SetData(++nData);
    grid.AddRow(pLocked, FALSE);
}

// The rows' data in display order.
std::vector<DWORD_PTR> DisplayedData(CZUVIGridCtrl& grid)
{
    std::vector<DWORD_PTR> order;
    for (int nIndex = 0; nIndex < grid.GetRowCount(); ++nIndex)
        order.push_back(grid.GetRow(nIndex)->GetData());
    return order;
}

ULONGLONG ThreadMilliseconds()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto toTicks = [](const FILETIME& time)
    { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    return (toTicks(kernel) + toTicks(user)) / 10000;
}

COleVariant Unsigned(ULONG value)
{
    COleVariant variant;
    variant.vt = VT_UI4;
    variant.ulVal = value;
    return variant;
}
}  // namespace sort_test

using namespace sort_test;

TEST_F(SortTest, SortsByOneOrSeveralColumnsEitherWay)
{
    CreateGrid(m_grid, 2);
    AddRows({{L"pear", 2}, {L"apple", 3}, {L"pear", 1}, {L"fig", 3}, {L"apple", 1}});
    m_grid.AdjustLayout();

    m_grid.Sort(0);
    EXPECT_TRUE(m_grid.IsSorted());
    // Equal texts keep their list order.
    EXPECT_EQ(DisplayTexts(m_grid, 0), (std::vector<std::wstring>{L"apple", L"apple", L"fig", L"pear", L"pear"}));
    EXPECT_EQ(DisplayTexts(m_grid, 1), (std::vector<std::wstring>{L"3", L"1", L"3", L"2", L"1"}));

    // Without the multiple-sort switch a second column replaces the first.
    m_grid.Sort(1, FALSE, TRUE);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnState(0), 0);
    EXPECT_EQ(DisplayTexts(m_grid, 1), (std::vector<std::wstring>{L"3", L"3", L"2", L"1", L"1"}));

    m_grid.EnableMultipleSort();
    m_grid.Sort(0, TRUE);
    m_grid.Sort(1, FALSE, TRUE);
    EXPECT_EQ(DisplayTexts(m_grid, 0), (std::vector<std::wstring>{L"apple", L"apple", L"fig", L"pear", L"pear"}));
    EXPECT_EQ(DisplayTexts(m_grid, 1), (std::vector<std::wstring>{L"3", L"1", L"3", L"2", L"1"}));

    // The sorting priority puts the number column first.
    m_grid.GetColumnsInfo().SetSortingPriority({1, 0});
    m_grid.SetSortColumn(1, FALSE, TRUE);
    m_grid.AdjustLayout();
    EXPECT_EQ(DisplayTexts(m_grid, 0), (std::vector<std::wstring>{L"apple", L"fig", L"pear", L"apple", L"pear"}));

    // Display indexes follow the order, and row numbers match GetRow.
    for (int nIndex = 0; nIndex < 5; ++nIndex)
        EXPECT_EQ(m_grid.GetRow(nIndex)->GetRowId(), nIndex);

    // Removing the last sort column brings back the list order.
    m_grid.RemoveSortColumn(0);
    m_grid.RemoveSortColumn(1);
    m_grid.AdjustLayout();
    EXPECT_FALSE(m_grid.IsSorted());
    EXPECT_EQ(DisplayTexts(m_grid, 0), (std::vector<std::wstring>{L"pear", L"apple", L"pear", L"fig", L"apple"}));
}

TEST_F(SortTest, HeaderClicksCycleThroughTheDirections)
{
    for (const BOOL bMultiple : {FALSE, TRUE})
    {
        CComparingGrid grid;
        CreateGrid(grid, 2);
        grid.EnableMultipleSort(bMultiple);
        const CZUVIGridColumnsInfo& columns = grid.GetColumnsInfo();
        std::vector<int> states;
        for (int nClick = 0; nClick < 4; ++nClick)
        {
            grid.ToggleSortColumn(0);
            states.push_back(columns.GetColumnState(0));
        }
        EXPECT_EQ(states, bMultiple ? (std::vector<int>{1, -1, 0, 1}) : (std::vector<int>{1, -1, 1, -1}));
        // A second column joins the first only with the switch on.
        grid.ToggleSortColumn(1);
        EXPECT_EQ(columns.GetSortColumnCount(), bMultiple ? 2 : 1);
        TearDown();
        m_pGrid = nullptr;
    }
}

TEST_F(SortTest, ValuesOfAnyTypeOrderTotally)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    COleVariant emptyValue;
    // Values of one column, in the order a sort must give them.
    const std::vector<COleVariant> values = {
        emptyValue,
        COleVariant(short(-3), VT_I2),
        COleVariant(long(-5), VT_I4),
        COleVariant(long(7), VT_I4),
        COleVariant(1.5),
        COleVariant(kNaN),
        COleVariant(L""),
        COleVariant(L"apple"),
        COleVariant(L"banana"),
        COleVariant(short(0), VT_BOOL),
        COleVariant(short(-1), VT_BOOL),
        Unsigned(0x80000000u),
        Unsigned(5),
    };
    CreateGrid(m_grid, 1);
    std::vector<CZUVIGridRow*> rows;
    // Rows added in reverse order, twice each, and one row without the item.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
    {
        for (int nCopy = 0; nCopy < 2; ++nCopy)
        {
            CZUVIGridRow* pRow = m_grid.CreateRow(1);
            pRow->GetItem(0)->SetValue(*it, FALSE);
            pRow->SetData(DWORD_PTR(values.rend() - it));
            m_grid.AddRow(pRow, FALSE);
            rows.push_back(pRow);
        }
    }
    CZUVIGridRow* pNoItem = m_grid.CreateRow(0);
    m_grid.AddRow(pNoItem, FALSE);
    rows.push_back(pNoItem);

    m_grid.SetSortColumn(0, TRUE);
    // The comparison is a strict weak order: irreflexive, antisymmetric and transitive.
    for (CZUVIGridRow* a : rows)
    {
        EXPECT_EQ(m_grid.CompareAsSorted(a, a), 0);
        for (CZUVIGridRow* b : rows)
        {
            const int ab = m_grid.CompareAsSorted(a, b);
            EXPECT_EQ(ab > 0, m_grid.CompareAsSorted(b, a) < 0);
            for (CZUVIGridRow* c : rows)
            {
                if (ab <= 0 && m_grid.CompareAsSorted(b, c) <= 0)
                {
                    EXPECT_LE(m_grid.CompareAsSorted(a, c), 0);
                }
            }
        }
    }

    m_grid.AdjustLayout();
    std::vector<DWORD_PTR> order;
    for (int nIndex = 0; nIndex < m_grid.GetRowCount(); ++nIndex)
        order.push_back(m_grid.GetRow(nIndex)->GetData());
    // The missing item first; then by type (empty, I2, I4, R8, BSTR, BOOL, UI4), inside a type by
    // value, with UI4 compared signed and NaN after the numbers.
    const std::vector<DWORD_PTR> expected = {0, 1, 1, 2, 2, 3,  3,  4,  4,  5,  5,  6,  6, 7,
                                             7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    EXPECT_EQ(order, expected);

    // Descending reverses it exactly.
    m_grid.Sort(0, FALSE);
    std::vector<DWORD_PTR> descending;
    for (int nIndex = 0; nIndex < m_grid.GetRowCount(); ++nIndex)
        descending.push_back(m_grid.GetRow(nIndex)->GetData());
    EXPECT_EQ(descending, std::vector<DWORD_PTR>(expected.rbegin(), expected.rend()));
}

// A grid of this class compares its own way where its hooks are its own; a derived grid takes
// every comparison through the hooks. Both must give one order.
TEST_F(SortTest, APlainGridOrdersAsTheComparisonHooksDo)
{
    CreateGrid(m_grid, 2);
    CZUVIGridCtrl plain;
    plain.InsertColumn(0, L"Column 0", 100);
    plain.InsertColumn(1, L"Column 1", 100);
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 490, 290), &m_host, kGridId + 1));
    AddMixedRows(m_grid);
    AddMixedRows(plain);
    plain.EnableMultipleSort(TRUE);
    m_grid.EnableMultipleSort(TRUE);

    struct Case
    {
        const char* name;
        std::function<void(CZUVIGridCtrl&)> apply;
    };
    const std::vector<Case> cases = {
        {"text ascending", [](CZUVIGridCtrl& grid) { grid.Sort(0, TRUE); }},
        {"text descending", [](CZUVIGridCtrl& grid) { grid.Sort(0, FALSE); }},
        {"text, then number descending",
         [](CZUVIGridCtrl& grid)
         {
             grid.Sort(0, TRUE);
             grid.Sort(1, FALSE, TRUE);
         }},
        {"grouped by text, number ascending",
         [](CZUVIGridCtrl& grid)
         {
             grid.Sort(1, TRUE);
             grid.InsertGroupColumn(0, 0);
         }},
    };
    for (const Case& sortCase : cases)
    {
        SCOPED_TRACE(sortCase.name);
        for (CZUVIGridCtrl* pGrid : {static_cast<CZUVIGridCtrl*>(&m_grid), &plain})
        {
            pGrid->RemoveGroupColumn(0);
            pGrid->RemoveSortColumn(0);
            pGrid->RemoveSortColumn(1);
            sortCase.apply(*pGrid);
            pGrid->AdjustLayout();
        }
        const std::vector<DWORD_PTR> expected = DisplayedData(m_grid);
        EXPECT_EQ(DisplayedData(plain), expected);
        EXPECT_EQ(DisplayTexts(plain, 0), DisplayTexts(m_grid, 0));
    }
    plain.DestroyWindow();
}

TEST_F(SortTest, AnItemComparisonOfADerivedGridDecides)
{
    CByLengthGrid grid;
    CreateGrid(grid, 1);
    for (const wchar_t* text : {L"ccc", L"a", L"bb", L"aaaa", L"b"})
        AddTextRow(grid, {text});
    grid.Sort(0);
    EXPECT_EQ(DisplayTexts(grid, 0), (std::vector<std::wstring>{L"a", L"b", L"bb", L"ccc", L"aaaa"}));
    TearDown();
    m_pGrid = nullptr;
}

TEST_F(SortTest, ChildRowsAreSortedUnderTheirParent)
{
    CreateGrid(m_grid, 1);
    const auto makeRow = [&](const wchar_t* text)
    {
        CZUVIGridRow* pRow = m_grid.CreateRow(1);
        pRow->GetItem(0)->SetValue(COleVariant(text), FALSE);
        return pRow;
    };
    m_grid.AddRow(makeRow(L"b"), FALSE);
    m_grid.AddRow(makeRow(L"a"), FALSE);
    CZUVIGridRow* pGroup = new CZUVIGridRow(CString(L"holder"));
    m_grid.SetupRow(pGroup, 1, 2);
    pGroup->GetItem(0)->SetValue(COleVariant(L"m"), FALSE);
    m_grid.AddRow(pGroup, FALSE);
    for (const wchar_t* text : {L"z", L"c", L"x"})
        pGroup->AddSubRow(makeRow(text), FALSE);
    m_grid.AddRow(makeRow(L"0"), FALSE);

    m_grid.Sort(0);
    // The group row stays in place; the data rows before it are sorted, its children are sorted
    // under it, and the row after it stays after it.
    EXPECT_EQ(DisplayTexts(m_grid, 0), (std::vector<std::wstring>{L"a", L"b", L"m", L"c", L"x", L"z", L"0"}));
    EXPECT_EQ(m_grid.GetRow(3)->GetParent(), pGroup);
}

TEST_F(SortTest, SortsAHundredThousandTextRowsInNoWorseThanLinearithmicTime)
{
    CreateGrid(m_grid, 2);
    constexpr int kRows = 100000;
    unsigned seed = 12345;
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        seed = seed * 1103515245u + 12345u;
        CString text;
        text.Format(L"user%08u@example%u.com", seed % 100000000u, (seed >> 8) % 50u);
        AddTextRow(m_grid, {text});
    }
    m_grid.AdjustLayout();

    // The thread's own processor time, so that other processes on the machine do not count.
    const ULONGLONG start = ThreadMilliseconds();
    m_grid.Sort(0);
    const ULONGLONG elapsed = ThreadMilliseconds() - start;
    // The speed target is the grid benchmark's; this bound only catches a sort gone quadratic,
    // which would take minutes, with room for a loaded machine.
    EXPECT_LT(elapsed, 5000u);
    std::cout << "sorted " << kRows << " rows in " << elapsed << " ms\n";

    for (int nIndex = 1; nIndex < kRows; ++nIndex)
    {
        const CString previous = m_grid.GetRow(nIndex - 1)->GetItem(0)->GetLabel();
        const CString current = m_grid.GetRow(nIndex)->GetItem(0)->GetLabel();
        ASSERT_NE(::CompareStringW(LOCALE_USER_DEFAULT, 0, previous, -1, current, -1), CSTR_GREATER_THAN) << nIndex;
    }
}
