// Grid filtering: filter-bar texts hide rows (case rules, several columns, the filtered-out state,
// the owner's notifications, match positions), group rows and the hierarchy switch, the filter edits
// under real keys, the user filter with value filters, and the column value lists.

#include "tests/uilib/grid/GridTestSupport.h"

namespace filter_test
{
using namespace gridtest;

class FilterTest : public GridFixture
{
protected:
    // Name, city, mail.
    void CreatePeople()
    {
        CreateGrid(m_grid, 3);
        for (const auto& texts : std::vector<std::vector<CString>>{{L"Anna", L"Bonn", L"anna@x.org"},
                                                                   {L"Bob", L"Berlin", L"BOB@y.com"},
                                                                   {L"Carl", L"Bonn", L"carl@y.com"},
                                                                   {L"Dora", L"Essen", L"dora@x.org"}})
            AddTextRow(m_grid, texts);
        m_grid.EnableFilterBar(TRUE, L"Filter");
    }

    // The first column's text of every row the filters leave shown, in display order.
    std::vector<std::wstring> ShownNames()
    {
        std::vector<std::wstring> names;
        for (int nIndex = 0; nIndex < m_grid.GetVisibleRowCount(); ++nIndex)
        {
            CZUVIGridRow* pRow = m_grid.GetRow(nIndex);
            if (pRow->IsShownByFilter())
                names.push_back(pRow->GetItem(0)->GetLabel().GetString());
        }
        return names;
    }

    size_t FilterNotifications() const { return m_host.Count(RUVO_GRID_FILTERBAR_CHANGED); }

    CZUVIGridCtrl m_grid;
};

void PressShiftTab()
{
    INPUT inputs[4]{};
    const WORD keys[4] = {VK_SHIFT, VK_TAB, VK_TAB, VK_SHIFT};
    for (int i = 0; i < 4; ++i)
    {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    ::SendInput(4, inputs, sizeof(INPUT));
    PumpFor(100);
}

// Hides the rows whose second item is in the grid's value filter for that column.
BOOL HideByValueFilter(CZUVIGridRow* pRow, LPARAM lUserData)
{
    auto* pFilter = reinterpret_cast<CZUVIGridFilter*>(lUserData);
    for (const auto& entry : pFilter->GetColumnFilters())
    {
        if (pFilter->IsRowFiltered(pRow, *entry.second))
            return TRUE;
    }
    return FALSE;
}
}  // namespace filter_test

using namespace filter_test;

TEST_F(FilterTest, FilterTextsHideTheRowsThatDoNotContainThem)
{
    CreatePeople();
    struct Case
    {
        BOOL bIgnoreCase;
        std::vector<std::pair<int, const wchar_t*>> texts;
        std::vector<std::wstring> shown;
    };
    const Case cases[] = {
        {TRUE, {{1, L"bonn"}}, {L"Anna", L"Carl"}},
        {TRUE, {{1, L"B"}}, {L"Anna", L"Bob", L"Carl"}},
        // Every column's text must match.
        {TRUE, {{1, L"bo"}, {2, L"x.org"}}, {L"Anna"}},
        {TRUE, {{2, L"bob@"}}, {L"Bob"}},
        // Case-sensitive: upper-case text in the cell no longer matches.
        {FALSE, {{2, L"bob@"}}, {}},
        {FALSE, {{0, L"a"}}, {L"Anna", L"Carl", L"Dora"}},
        {TRUE, {{0, L"zz"}}, {}},
        {TRUE, {}, {L"Anna", L"Bob", L"Carl", L"Dora"}},
    };
    for (const Case& test : cases)
    {
        m_grid.OnFilterBarClear();
        m_grid.SetFilterBarIgnoreCase(test.bIgnoreCase);
        for (const auto& [nColumn, text] : test.texts)
            m_grid.OnFilterBarChanged(nColumn, text);
        EXPECT_EQ(ShownNames(), test.shown) << (test.texts.empty() ? L"" : test.texts.front().second);
        // The filtered-out state is the row's own; hidden rows lose their rectangle.
        for (int nIndex = 0; nIndex < 4; ++nIndex)
        {
            CZUVIGridRow* pRow = m_grid.GetRow(nIndex);
            EXPECT_EQ(pRow->IsFilteredOut(), !pRow->IsShownByFilter());
            if (pRow->IsFilteredOut())
            {
                EXPECT_TRUE(pRow->GetRect().IsRectEmpty());
            }
        }
    }
    // Texts survive a re-sort.
    m_grid.OnFilterBarClear();
    m_grid.OnFilterBarChanged(1, L"bonn");
    m_grid.Sort(0, FALSE);
    EXPECT_EQ(ShownNames(), (std::vector<std::wstring>{L"Carl", L"Anna"}));
}

TEST_F(FilterTest, OnlyEffectiveChangesNotifyTheOwner)
{
    CreatePeople();
    m_grid.OnFilterBarChanged(1, L"Bonn");
    ASSERT_EQ(FilterNotifications(), 1u);
    const Notification& first = m_host.received.back();
    EXPECT_EQ(first.wParam, WPARAM(1));
    EXPECT_EQ(first.lParam, reinterpret_cast<LPARAM>(&m_grid));
    ASSERT_EQ(m_grid.GetFilterBarParams().size(), 1u);
    EXPECT_EQ(m_grid.GetFilterBarParams()[0].strText, L"bonn");

    // A change of letter case only, an invalid column and an empty text without a parameter do nothing.
    m_grid.OnFilterBarChanged(1, L"BONN");
    m_grid.OnFilterBarChanged(7, L"x");
    m_grid.OnFilterBarChanged(-1, L"x");
    m_grid.OnFilterBarChanged(2, L"");
    EXPECT_EQ(FilterNotifications(), 1u);

    m_grid.OnFilterBarChanged(1, L"bo");
    m_grid.OnFilterBarChanged(1, L"");
    EXPECT_EQ(FilterNotifications(), 3u);
    EXPECT_TRUE(m_grid.GetFilterBarParams().empty());
    EXPECT_EQ(ShownNames().size(), 4u);

    // Without the filter bar nothing is hidden, and switching it off drops its texts.
    m_grid.OnFilterBarChanged(0, L"anna");
    m_grid.EnableFilterBar(FALSE);
    EXPECT_TRUE(m_grid.GetFilterBarParams().empty());
    EXPECT_EQ(ShownNames().size(), 4u);
}

TEST_F(FilterTest, ItemsRememberWhereTheTextMatched)
{
    CreatePeople();
    m_grid.OnFilterBarChanged(2, L"y.c");
    EXPECT_EQ(m_grid.GetRow(1)->GetItem(2)->GetFilterMatch(), 0u);

    m_grid.SetFilterMatchHighlightColor(RGB(255, 255, 0));
    m_grid.OnFilterBarChanged(2, L"@y.c");
    // "BOB@y.com": position 3, length 4.
    EXPECT_EQ(m_grid.GetRow(1)->GetItem(2)->GetFilterMatch(), (4u << 16) | 3u);
    EXPECT_EQ(m_grid.GetRow(2)->GetItem(2)->GetFilterMatch(), (4u << 16) | 4u);
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(2)->GetFilterMatch(), 0u);

    m_grid.OnFilterBarClear();
    EXPECT_EQ(m_grid.GetRow(1)->GetItem(2)->GetFilterMatch(), 0u);
}

TEST_F(FilterTest, GroupRowsFollowTheirChildrenAndTheHierarchySwitch)
{
    CreatePeople();
    m_grid.InsertGroupColumn(0, 1);
    // Groups Berlin (Bob), Bonn (Anna, Carl), Essen (Dora).
    m_grid.OnFilterBarChanged(2, L"x.org");
    std::vector<std::wstring> shownGroups;
    for (CZUVIGridRow* pGroup : m_grid.GetGroupRows())
    {
        if (pGroup->IsShownByFilter())
            shownGroups.push_back(pGroup->GetItem(0)->GetLabel().GetString());
    }
    EXPECT_EQ(shownGroups, (std::vector<std::wstring>{L"Column 1: Bonn", L"Column 1: Essen"}));
    EXPECT_EQ(ShownNames(), (std::vector<std::wstring>{L"Column 1: Bonn", L"Anna", L"Column 1: Essen", L"Dora"}));

    // With the hierarchy switch, a row whose parent matches stays although it does not match
    // itself: the group row's caption is its column-0 text.
    m_grid.OnFilterBarClear();
    m_grid.EnableFilterBarHierarchy(TRUE);
    m_grid.OnFilterBarChanged(0, L"bonn");
    EXPECT_EQ(ShownNames(), (std::vector<std::wstring>{L"Column 1: Bonn", L"Anna", L"Carl"}));
}

TEST_F(FilterTest, FilterEditsTakeRealKeys)
{
    CreatePeople();
    CZUVIGridFilterEdit* pCityEdit = m_grid.GetFilterBarEdit(1);
    ASSERT_NE(pCityEdit, nullptr);
    ASSERT_NE(pCityEdit->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pCityEdit->GetPrompt(), L"Filter");
    EXPECT_EQ(pCityEdit->GetDlgCtrlID(), 0xFFFF);
    BringToFront(m_host.GetSafeHwnd());
    ClickWindow(pCityEdit->GetSafeHwnd());
    EXPECT_EQ(::GetFocus(), pCityEdit->GetSafeHwnd());
    EXPECT_EQ(m_grid.GetFocusedFilterColumn(), 1);

    SendKeys({'E', 'S'});
    EXPECT_TRUE(PumpUntil([&] { return ShownNames() == std::vector<std::wstring>{L"Dora"}; }));
    EXPECT_EQ(FilterNotifications(), 2u);

    // Tab and Shift+Tab walk the columns' edits; past the ends nothing moves.
    SendKeys({VK_TAB});
    EXPECT_EQ(::GetFocus(), m_grid.GetFilterBarEdit(2)->GetSafeHwnd());
    SendKeys({VK_TAB});
    EXPECT_EQ(::GetFocus(), m_grid.GetFilterBarEdit(2)->GetSafeHwnd());
    SendKeys({'X'});
    PressShiftTab();
    EXPECT_EQ(::GetFocus(), pCityEdit->GetSafeHwnd());
    EXPECT_EQ(m_grid.GetFilterBarParams().size(), 2u);

    // Escape empties the edit; Escape in an empty edit empties them all and focuses the grid.
    SendKeys({VK_ESCAPE});
    CString text;
    pCityEdit->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(m_grid.GetFilterBarParams().size(), 1u);
    SendKeys({VK_ESCAPE});
    EXPECT_TRUE(m_grid.GetFilterBarParams().empty());
    m_grid.GetFilterBarEdit(2)->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(::GetFocus(), m_grid.GetSafeHwnd());
    EXPECT_EQ(m_grid.GetFocusedFilterColumn(), -1);
    EXPECT_EQ(ShownNames().size(), 4u);
}

TEST_F(FilterTest, TheUserFilterAppliesValueFilters)
{
    CreatePeople();
    CZUVIGridFilter& filter = m_grid.GetFilter();
    ZUVI_GRID_COLUMN_FILTER& cities = filter.GetColumnFilter(1);
    EXPECT_TRUE(cities.bAll);
    cities.bAll = FALSE;
    cities.lstValues.AddTail(L"Bonn");
    cities.lstValues.AddTail(L"Essen");
    m_grid.SetUserFilter(&HideByValueFilter, reinterpret_cast<LPARAM>(&filter));
    m_grid.AdjustLayout();
    // The callback is asked only with the filter switch on.
    EXPECT_EQ(ShownNames().size(), 4u);
    m_grid.EnableFilter(TRUE);
    m_grid.SendMessage(WM_COMMAND, CZUVIGridCtrl::kFilterApplyCommand, 0);
    EXPECT_EQ(ShownNames(), (std::vector<std::wstring>{L"Anna", L"Carl", L"Dora"}));

    // The single-column switch keeps one record.
    filter.SetSingleColumn(TRUE);
    filter.GetColumnFilter(2);
    EXPECT_EQ(filter.FindColumnFilter(1), nullptr);
    m_grid.AdjustLayout();
    EXPECT_EQ(ShownNames().size(), 4u);
}

TEST_F(FilterTest, ValueFiltersMatchLabelsExactlyInALayoutAsRowByRow)
{
    CreatePeople();
    for (const auto& texts : std::vector<std::vector<CString>>{
             {L"Emil", L"bonn", L""}, {L"Fred", L"", L""}, {L"Gina", L"Bonn ", L""}, {L"Hans", L"Bonn", L""}})
        AddTextRow(m_grid, texts);
    CZUVIGridFilter& filter = m_grid.GetFilter();
    ZUVI_GRID_COLUMN_FILTER& cities = filter.GetColumnFilter(1);
    m_grid.SetUserFilter(&HideByValueFilter, reinterpret_cast<LPARAM>(&filter));
    m_grid.EnableFilter(TRUE);
    struct Case
    {
        BOOL bAll;
        std::vector<const wchar_t*> values;
        std::vector<std::wstring> shown;
    };
    // One record changed from case to case: a layout must read it as it is now.
    const std::vector<Case> cases = {
        {FALSE, {L"Bonn", L"Bonn"}, {L"Anna", L"Carl", L"Hans"}},
        {FALSE, {L"bonn"}, {L"Emil"}},
        {FALSE, {L""}, {L"Fred"}},
        {FALSE, {L"Bonn "}, {L"Gina"}},
        {FALSE, {L"Essen", L"BERLIN", L"Essen", L"berlin"}, {L"Dora"}},
        {FALSE, {L"Berlin", L"", L"bonn"}, {L"Bob", L"Emil", L"Fred"}},
        {FALSE, {}, {}},
        {TRUE, {L"Bonn"}, {L"Anna", L"Bob", L"Carl", L"Dora", L"Emil", L"Fred", L"Gina", L"Hans"}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        cities.bAll = cases[i].bAll;
        cities.lstValues.RemoveAll();
        for (const wchar_t* value : cases[i].values)
            cities.lstValues.AddTail(value);
        m_grid.AdjustLayout();
        // The layout placed the rows it kept; asked one at a time afterwards, each row answers alike.
        std::vector<std::wstring> placed;
        for (int nIndex = 0; nIndex < m_grid.GetVisibleRowCount(); ++nIndex)
        {
            if (!m_grid.GetRow(nIndex)->GetRect().IsRectEmpty())
                placed.push_back(m_grid.GetRow(nIndex)->GetItem(0)->GetLabel().GetString());
        }
        EXPECT_EQ(placed, cases[i].shown) << i;
        EXPECT_EQ(ShownNames(), cases[i].shown) << i;
        EXPECT_EQ(m_grid.GetVisibleRowCount(TRUE), int(cases[i].shown.size())) << i;
    }
}

TEST_F(FilterTest, ColumnValueListsHoldEachTextOnce)
{
    CreatePeople();
    AddTextRow(m_grid, {L"Emil", L"bonn", L"emil@z.net"});
    m_grid.AdjustLayout();
    CStringList values;
    const auto listed = [&]
    {
        std::vector<std::wstring> texts;
        for (POSITION pos = values.GetHeadPosition(); pos != nullptr;)
            texts.push_back(values.GetNext(pos).GetString());
        return texts;
    };
    EXPECT_EQ(m_grid.GetColumnValueList(1, values, FALSE), 4);
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Bonn", L"Berlin", L"Essen", L"bonn"}));
    EXPECT_EQ(m_grid.GetColumnValueList(1, values, TRUE), 4);
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Berlin", L"Bonn", L"Essen", L"bonn"}));

    m_grid.OnFilterBarChanged(2, L"y.com");
    EXPECT_EQ(m_grid.GetColumnValueList(1, values, TRUE, TRUE), 2);
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Berlin", L"Bonn"}));

    // Grouped, every data row counts and no caption does.
    m_grid.OnFilterBarClear();
    m_grid.InsertGroupColumn(0, 1);
    EXPECT_EQ(m_grid.GetColumnValueList(0, values, TRUE), 5);
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Anna", L"Bob", L"Carl", L"Dora", L"Emil"}));
}

TEST_F(FilterTest, FilterEditsSitUnderTheirColumns)
{
    CreatePeople();
    m_grid.SetColumnWidth(2, m_grid.GetRowHeight());
    m_grid.AdjustLayout();
    const CRect rectBar = m_grid.GetFilterBarRect();
    ASSERT_FALSE(rectBar.IsRectEmpty());
    EXPECT_EQ(rectBar.top, m_grid.GetHeaderRect().bottom);
    // Each edit lies in the bar under its column, one pixel inside the column's right edge; the
    // first column also spans the expand column.
    std::vector<CRect> edits;
    for (int nColumn = 0; nColumn < 2; ++nColumn)
    {
        CWnd* pEdit = m_grid.GetFilterBarEdit(nColumn);
        ASSERT_TRUE(pEdit->IsWindowVisible()) << nColumn;
        CRect rectEdit;
        pEdit->GetWindowRect(rectEdit);
        m_grid.ScreenToClient(rectEdit);
        EXPECT_EQ(rectEdit.top, rectBar.top);
        EXPECT_EQ(rectEdit.bottom, rectBar.bottom - 1);
        edits.push_back(rectEdit);
    }
    EXPECT_EQ(edits[0].left, m_grid.GetListRect().left);
    EXPECT_EQ(edits[0].Width(), 100 + m_grid.GetExpandColumnWidth() - 1);
    EXPECT_EQ(edits[1].left, edits[0].right + 1);
    EXPECT_EQ(edits[1].Width(), 99);
    // A column narrower than two rows hides its edit.
    EXPECT_FALSE(m_grid.GetFilterBarEdit(2)->IsWindowVisible());

    // A column inserted later gets its edit with the next layout; deleting the columns drops the texts.
    m_grid.InsertColumn(3, L"Column 3", 100);
    m_grid.AdjustLayout();
    ASSERT_NE(m_grid.GetFilterBarEdit(3), nullptr);
    m_grid.OnFilterBarChanged(3, L"x");
    m_grid.DeleteAllColumns();
    EXPECT_TRUE(m_grid.GetFilterBarParams().empty());
    EXPECT_EQ(m_grid.GetFilterBarEdit(0), nullptr);

    // Turning the bar off removes its edits and its strip.
    m_grid.EnableFilterBar(FALSE);
    EXPECT_EQ(m_grid.GetFilterBarEdit(0), nullptr);
    EXPECT_TRUE(m_grid.GetFilterBarRect().IsRectEmpty());
}

TEST_F(FilterTest, TheClearButtonShowsWithTheFirstTextAndClearsThemAll)
{
    CreatePeople();
    m_grid.EnableRowHeader(TRUE);
    m_grid.AdjustLayout();
    CWnd* pButton = m_grid.GetFilterClearButton();
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->GetDlgCtrlID(), int(CZUVIGridCtrl::kFilterClearCommand));
    EXPECT_FALSE(pButton->IsWindowVisible());

    m_grid.OnFilterBarChanged(1, L"bonn");
    m_grid.OnFilterBarChanged(2, L"x.org");
    ASSERT_TRUE(pButton->IsWindowVisible());
    CRect rectButton;
    pButton->GetWindowRect(rectButton);
    m_grid.ScreenToClient(rectButton);
    const CRect rectBar = m_grid.GetFilterBarRect();
    // It takes the row header's column at the bar's height.
    EXPECT_EQ(rectButton.left, m_grid.GetRowHeaderRect().left);
    EXPECT_EQ(rectButton.top, rectBar.top);
    EXPECT_EQ(rectButton.right, rectBar.left - 1);
    EXPECT_EQ(rectButton.bottom, rectBar.bottom - 1);

    // The last text removed hides it again.
    m_grid.OnFilterBarChanged(2, L"");
    EXPECT_TRUE(pButton->IsWindowVisible());
    m_grid.OnFilterBarChanged(1, L"");
    EXPECT_FALSE(pButton->IsWindowVisible());

    // A click empties every edit and shows every row.
    m_grid.GetFilterBarEdit(0)->SetWindowText(L"o");
    m_grid.GetFilterBarEdit(1)->SetWindowText(L"b");
    EXPECT_EQ(ShownNames(), (std::vector<std::wstring>{L"Bob"}));
    ASSERT_TRUE(pButton->IsWindowVisible());
    BringToFront(m_host.GetSafeHwnd());
    ClickWindow(pButton->GetSafeHwnd());
    EXPECT_TRUE(PumpUntil([&] { return m_grid.GetFilterBarParams().empty(); }));
    EXPECT_EQ(ShownNames().size(), 4u);
    CString text;
    m_grid.GetFilterBarEdit(0)->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(pButton->IsWindowVisible());
}
