// A grid's column layout saved in the real registry under Wine and restored into another grid;
// layouts for other columns and damaged values change nothing.

#include "platform/mfc/MfcApp.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <cstring>
#include <optional>

namespace state_test
{
using namespace gridtest;
using Bytes = std::vector<BYTE>;

// MFC builds an application's key from the SetRegistryKey name and the application name, so this
// path must match both "DapplinTests" and the name given to m_app. The fixture deletes this whole
// tree around each test.
const wchar_t kAppKey[] = L"SOFTWARE\\DapplinTests\\GridStateTest";
// Lies below kAppKey, so the same deletion covers it. The trailing backslash lets the tests append
// the grid's key name directly.
const wchar_t kGridsKey[] = L"SOFTWARE\\DapplinTests\\GridStateTest\\RUZWorkspace\\ZUVIGrids\\";
constexpr int kIndex = 1001;

// A grid whose column chooser place the tests can set and read.
class CStateGrid : public CZUVIGridCtrl
{
public:
    // These accessors return references, so one function serves both to set a value before a save
    // and to read it after a load.
    CRect& ChooserRect() { return m_rectColumnChooser; }
    BOOL& ChooserVisible() { return m_bColumnChooserVisible; }
    BOOL& ChooserThemed() { return m_bColumnChooserThemed; }
};

// A collection of 32-bit values as the framework archives it: a WORD count, then the values.
Bytes Collection(const std::vector<int>& values, WORD nCount)
{
    // The count is passed apart from the values so that the two can disagree or count larger
    // elements: {1, 7} with a count of 1 is one column and direction pair, 2 + 8 bytes.
    Bytes bytes(sizeof(WORD) + values.size() * sizeof(int));
    std::memcpy(bytes.data(), &nCount, sizeof nCount);
    std::memcpy(bytes.data() + sizeof(WORD), values.data(), values.size() * sizeof(int));
    return bytes;
}

Bytes Collection(const std::vector<int>& values)
{
    return Collection(values, WORD(values.size()));
}

bool KeyExists(const CString& key)
{
    HKEY hKey = nullptr;
    // Any failure to open the key counts as absence, not only a missing key.
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(hKey);
    return true;
}

// Each test saves from m_saved, which gets its three columns here, and loads into m_loaded, which
// the test creates itself because the number of columns matters to it.
class StateTest : public GridFixture
{
protected:
    void SetUp() override
    {
        m_app.SetRegistryKey(L"DapplinTests");
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
        // Built only after the registry key is set and the remains of an earlier run are deleted.
        m_workspace.emplace();
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            m_saved.InsertColumn(nColumn, L"C", 100);
    }
    void TearDown() override
    {
        GridFixture::TearDown();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
    }

    // Saves a layout with a hidden column, a wider column, a new order, two grouping levels, a
    // descending sort column and the column chooser's place.
    void SaveLayout()
    {
        m_saved.GetColumnsInfo().SetColumnVisible(1, FALSE);
        m_saved.GetColumnsInfo().SetColumnDefaultWidth(2, 150);
        // The arguments are the display order, the grouping columns and the sorted columns with
        // their directions; {0, -1} sorts column 0 descending, and column 2 keeps state 0 although
        // it is grouped.
        m_saved.GetColumnsInfo().RestoreLayout({2, 0, 1}, {2, 0}, {{0, -1}});
        m_saved.GetColumnsInfo().SetSortingPriority({1, 2});
        m_saved.ChooserRect() = CRect(10, 20, 300, 400);
        m_saved.ChooserVisible() = TRUE;
        m_saved.ChooserThemed() = TRUE;
        // A failed assertion here marks the test as failed but returns only from this helper; the
        // calling test goes on.
        ASSERT_TRUE(m_saved.SaveState(nullptr, kIndex));
    }

    void StoreValue(LPCTSTR lpszName, const Bytes& bytes)
    {
        // Without a profile the key name has no prefix, so this is the key SaveLayout writes, and
        // 1001 must stay equal to kIndex.
        const CString key = CString(kGridsKey) + L"ZUVIGrid-1001";
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, key, lpszName, REG_BINARY, bytes.data(), DWORD(bytes.size())),
                  ERROR_SUCCESS);
    }

    // The loaded grid's layout as text, to see that nothing moved.
    CString Layout(CStateGrid& grid)
    {
        // Each column gives visible:width:state:position, then each grouping level gives its
        // column, so levels {2, 0} end the text with "g2 g0 ". The sorting priority and the
        // chooser's place are not in it.
        CZUVIGridColumnsInfo& columns = grid.GetColumnsInfo();
        CString text;
        for (int nColumn = 0; nColumn < grid.GetColumnCount(); ++nColumn)
        {
            CString part;
            part.Format(L"%d:%d:%d:%d ", columns.IsColumnVisible(nColumn), columns.GetColumnDefaultWidth(nColumn),
                        columns.GetColumnState(nColumn), columns.GetColumnDisplayPos(nColumn));
            text += part;
        }
        for (int nColumn : columns.GetGroupColumns())
        {
            CString part;
            part.Format(L"g%d ", nColumn);
            text += part;
        }
        return text;
    }

    // Members are destroyed in reverse order: the grids go first, then the workspace, then the
    // application. The workspace is optional so that SetUp can delay its creation and a test can
    // take it away.
    CWinApp m_app{L"GridStateTest"};
    std::optional<CZUVIWorkspace> m_workspace;
    CStateGrid m_saved;
    CStateGrid m_loaded;
};
}  // namespace state_test

using namespace state_test;

TEST_F(StateTest, TheKeyIsNamedAfterTheProfileAndTheIndex)
{
    ASSERT_TRUE(m_saved.SaveState(L"P", kIndex));
    EXPECT_TRUE(KeyExists(CString(kGridsKey) + L"PZUVIGrid-1001"));
    // The save under a profile must not touch the key without one, which is why this is checked
    // before the second save.
    EXPECT_FALSE(KeyExists(CString(kGridsKey) + L"ZUVIGrid-1001"));
    ASSERT_TRUE(m_saved.SaveState(nullptr, kIndex));
    EXPECT_TRUE(KeyExists(CString(kGridsKey) + L"ZUVIGrid-1001"));

    // Without a workspace there is no place for the layout.
    m_workspace.reset();
    // Index 7 was never saved, so its key would betray a write. The load uses kIndex, whose key
    // exists by now, so its failure comes from the missing workspace and not from missing data.
    EXPECT_FALSE(m_saved.SaveState(nullptr, 7));
    EXPECT_FALSE(m_saved.LoadState(nullptr, kIndex));
    EXPECT_FALSE(KeyExists(CString(kGridsKey) + L"ZUVIGrid-7"));
}

TEST_F(StateTest, ALoadedLayoutRestoresEverySettingAndTellsTheOwnerOnce)
{
    SaveLayout();
    CreateGrid(m_loaded, 3);
    // Cleared after the grid is created, so that only messages sent during the load are counted.
    m_host.received.clear();
    ASSERT_TRUE(m_loaded.LoadState(nullptr, kIndex));
    CZUVIGridColumnsInfo& columns = m_loaded.GetColumnsInfo();
    EXPECT_FALSE(columns.IsColumnVisible(1));
    EXPECT_TRUE(columns.IsColumnVisible(0));
    EXPECT_EQ(columns.GetColumnDefaultWidth(2), 150);
    EXPECT_EQ(columns.GetDisplayOrder(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(columns.GetGroupColumns(), (std::vector<int>{2, 0}));
    EXPECT_EQ(columns.GetSortingPriority(), (std::vector<int>{1, 2}));
    EXPECT_EQ(columns.GetColumnState(0), -1);
    EXPECT_EQ(columns.GetColumnState(2), 0);
    EXPECT_EQ(m_loaded.ChooserRect(), CRect(10, 20, 300, 400));
    EXPECT_TRUE(m_loaded.ChooserVisible());
    EXPECT_TRUE(m_loaded.ChooserThemed());
    EXPECT_EQ(m_host.Count(RUVO_GRID_HEADER_CHANGED), 1u);
}

TEST_F(StateTest, ALayoutForOtherColumnsChangesNothing)
{
    SaveLayout();
    // One column more than the three that were saved.
    CreateGrid(m_loaded, 4);
    const CString before = Layout(m_loaded);
    m_host.received.clear();
    EXPECT_FALSE(m_loaded.LoadState(nullptr, kIndex));
    EXPECT_EQ(Layout(m_loaded), before);
    EXPECT_EQ(m_host.Count(RUVO_GRID_HEADER_CHANGED), 0u);
}

TEST_F(StateTest, DamagedValuesAreRefusedBeforeAnythingIsApplied)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* value;
        Bytes bytes;
    };
    // Each case replaces a single stored value and leaves the others valid, so the refusal can
    // come only from that value. SortColumns holds pairs, so {3, 1} means column 3 with direction
    // 1.
    const Case cases[] = {
        {L"a column past the last in the order", L"ColumnOrder", Collection({2, 0, 5})},
        {L"a column twice in the order", L"ColumnOrder", Collection({1, 1})},
        {L"a grouping level of no column", L"Groupping", Collection({-1})},
        {L"a grouping column twice", L"Groupping", Collection({0, 0})},
        {L"a negative width", L"ColumnWidth", Collection({100, -5, 100})},
        {L"a width wider than any screen", L"ColumnWidth", Collection({100, 1000000, 100})},
        {L"fewer visible flags than columns", L"Columns", Collection({1, 1})},
        {L"a sort direction that is none", L"SortColumns", Collection({1, 7}, 1)},
        {L"a sort column past the last", L"SortColumns", Collection({3, 1}, 1)},
        {L"a sorting priority of no column", L"ColumnSortingPriority", Collection({0, 3})},
        {L"a column twice in the sorting priority", L"ColumnSortingPriority", Collection({2, 2})},
    };
    SaveLayout();
    CreateGrid(m_loaded, 3);
    for (const Case& c : cases)
    {
        // Saving again repairs the value the previous case damaged; otherwise the damage would add
        // up and a later case could be refused for an earlier reason.
        SaveLayout();
        StoreValue(c.value, c.bytes);
        // Taken anew for each case because the same loaded grid serves all of them.
        const CString before = Layout(m_loaded);
        m_host.received.clear();
        EXPECT_FALSE(m_loaded.LoadState(nullptr, kIndex)) << CStringA(c.name).GetString();
        EXPECT_EQ(Layout(m_loaded), before) << CStringA(c.name).GetString();
        EXPECT_EQ(m_host.Count(RUVO_GRID_HEADER_CHANGED), 0u) << CStringA(c.name).GetString();
    }
}

// A layout its load would refuse is not saved: the one stored before still loads.
TEST_F(StateTest, ALayoutThatWouldNotLoadIsNotSaved)
{
    SaveLayout();
    // Changes only the grid in memory; the registry still holds the layout with column 0 at 100.
    m_saved.GetColumnsInfo().SetColumnDefaultWidth(0, 1000000);
    EXPECT_FALSE(m_saved.SaveState(nullptr, kIndex));
    CreateGrid(m_loaded, 3);
    ASSERT_TRUE(m_loaded.LoadState(nullptr, kIndex));
    EXPECT_EQ(m_loaded.GetColumnsInfo().GetColumnDefaultWidth(0), 100);
    // The width of 150 shows that the earlier stored layout was really loaded.
    EXPECT_EQ(m_loaded.GetColumnsInfo().GetColumnDefaultWidth(2), 150);
}

TEST_F(StateTest, AnUnreadableOrderIsLikeAMissingOne)
{
    SaveLayout();
    // Three entries announced, one present: the order reads as missing and the natural order stays.
    StoreValue(L"ColumnOrder", Collection({1}, 3));
    CreateGrid(m_loaded, 3);
    // Unlike the damaged values above, a collection too short for its count (6 bytes where three
    // entries need 14) does not fail the load.
    ASSERT_TRUE(m_loaded.LoadState(nullptr, kIndex));
    // An empty order stands for the natural one, while the width below shows that the other values
    // were still applied.
    EXPECT_TRUE(m_loaded.GetColumnsInfo().GetDisplayOrder().empty());
    EXPECT_EQ(m_loaded.GetColumnsInfo().GetColumnDefaultWidth(2), 150);
}
