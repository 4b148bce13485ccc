// The filter drop-down of a grid column: it lists the column's distinct values under a select-all
// entry, unchecking a value and OK hides the rows holding it, the search edit narrows the list, and
// the select-all entry follows the values.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/grid/ZUVIGridFilterListDlg.h"
#include "uilib/grid/ZUVIGridFilterPopup.h"

namespace filter_drop_down_test
{
using namespace gridtest;

// Hides a row when any column record of the grid's filter refuses it, as an owner combines them.
BOOL FilterByRecords(CZUVIGridRow* pRow, LPARAM lUserData)
{
    // The user data has to be the same grid that SetUp registers along with this callback, since
    // the cast back is unchecked.
    CZUVIGridFilter& filter = reinterpret_cast<CZUVIGridCtrl*>(lUserData)->GetFilter();
    for (const auto& [nColumn, pRecord] : filter.GetColumnFilters())
    {
        // One refusal is enough, so a row has to pass the record of each filtered column to stay
        // visible; with no records at all the loop ends and the row shows.
        if (filter.IsRowFiltered(pRow, *pRecord))
            return TRUE;
    }
    return FALSE;
}

class FilterDropDown : public GridFixture
{
protected:
    void SetUp() override
    {
        CreateGrid(m_grid, 2);
        // Paris stands in the first and last row, so four rows give three distinct values and
        // unchecking one value hides two rows. The row order differs from the alphabetical one,
        // which makes the list's sorting visible.
        for (const auto& texts :
             std::vector<std::vector<CString>>{{L"Paris", L"1"}, {L"Bonn", L"2"}, {L"Lyon", L"3"}, {L"Paris", L"4"}})
            AddTextRow(m_grid, texts);
        m_grid.EnableFilter(TRUE);
        m_grid.EnableFilterMenu(TRUE);
        m_grid.SetUserFilter(&FilterByRecords, reinterpret_cast<LPARAM>(&m_grid));
        m_grid.GetFilter();
        m_grid.AdjustLayout();
        BringToFront(m_host.GetSafeHwnd());
    }
    void TearDown() override
    {
        // Some tests end with the drop-down still open, such as the one that only reads the
        // entries, so it is closed here before the base class destroys the grid and the host.
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        GridFixture::TearDown();
    }

    CZUVIGridFilterListDlg* Open()
    {
        // Calls the button handler directly instead of clicking, then pumps so the popup can come
        // up. Null means that no menu is open or that it is not a filter popup. After the
        // drop-down closes, call this again rather than keep the old pointer.
        m_grid.OnColumnButtonClick(0, m_grid.GetHeaderItemRect(0));
        editstest::PumpFor(100);
        auto* pPopup = dynamic_cast<CZUVIBaseFilterPopupMenu*>(CZUVIPopupMenu::GetCurrentMenu());
        return pPopup != nullptr ? &pPopup->GetDialog() : nullptr;
    }
    static std::vector<std::pair<std::wstring, int>> Entries(CZUVIGridFilterListDlg& dlg)
    {
        // Each pair is the entry's text and its check state: 0 unchecked, 1 checked, 2 undecided.
        // The select-all entry comes first, so values start at index 1.
        std::vector<std::pair<std::wstring, int>> entries;
        for (int i = 0; i < dlg.GetList().GetCount(); ++i)
        {
            CString strText;
            dlg.GetList().GetText(i, strText);
            entries.emplace_back(strText.GetString(), dlg.GetList().GetCheck(i));
        }
        return entries;
    }
    // A click on the check box of a list entry.
    static void ClickCheck(CZUVIGridFilterListDlg& dlg, int nIndex)
    {
        CRect rect;
        dlg.GetList().GetItemRect(nIndex, rect);
        dlg.GetList().ClientToScreen(rect);
        // Takes the check box as a square at the left end of the entry: in an entry 20 pixels high
        // the click lands 10 pixels from the left edge.
        editstest::Click(CPoint(rect.left + rect.Height() / 2, rect.CenterPoint().y));
    }
    // The first column's texts of the rows the filter shows.
    std::vector<std::wstring> ShownTexts()
    {
        std::vector<std::wstring> texts;
        for (int nIndex = 0; nIndex < m_grid.GetVisibleRowCount(); ++nIndex)
        {
            CZUVIGridRow* pRow = m_grid.GetRow(nIndex);
            if (pRow != nullptr && pRow->IsShownByFilter())
                texts.push_back(pRow->GetItem(0)->GetLabel().GetString());
        }
        return texts;
    }
    static void ClickOk(CZUVIGridFilterListDlg& dlg) { ClickWindow(dlg.GetDlgItem(IDOK)->GetSafeHwnd()); }

    CZUVIGridCtrl m_grid;
};

TEST_F(FilterDropDown, ListsTheDistinctValuesAllChecked)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(Entries(*pDlg), (std::vector<std::pair<std::wstring, int>>{
                                  {L"(Select All)", 1}, {L"Bonn", 1}, {L"Lyon", 1}, {L"Paris", 1}}));
    // The owner hears of the button click even though the grid opens its own drop-down.
    EXPECT_EQ(m_host.Count(RUVO_GRID_COLUMN_BTN_CLICK), 1u);
    EXPECT_TRUE(pDlg->GetDlgItem(IDOK)->IsWindowEnabled());
}

TEST_F(FilterDropDown, UncheckingAValueAndOkHidesItsRows)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    // Index 3 is Paris, after the select-all entry, Bonn and Lyon. With two of three values still
    // checked, the first entry turns to 2, undecided.
    ClickCheck(*pDlg, 3);
    EXPECT_EQ(pDlg->GetList().GetCheck(3), 0);
    EXPECT_EQ(pDlg->GetList().GetCheck(0), 2);
    ClickOk(*pDlg);
    editstest::PumpFor(100);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    const ZUVI_GRID_COLUMN_FILTER* pRecord = m_grid.GetFilter().FindColumnFilter(0);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_FALSE(pRecord->bAll);
    // The record keeps the values that stay checked, Bonn and Lyon, not the one that was
    // unchecked.
    EXPECT_EQ(pRecord->lstValues.GetCount(), 2);
    EXPECT_EQ(ShownTexts(), (std::vector<std::wstring>{L"Bonn", L"Lyon"}));

    // Opened again, the record's values show checked and the first entry undecided.
    pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(Entries(*pDlg), (std::vector<std::pair<std::wstring, int>>{
                                  {L"(Select All)", 2}, {L"Bonn", 1}, {L"Lyon", 1}, {L"Paris", 0}}));
}

TEST_F(FilterDropDown, TheSearchNarrowsTheListAndOkTakesOnlyWhatItShows)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    pDlg->GetSearchEdit().SetFocus();
    // Neither Bonn nor Lyon contains a space, so the match has to ignore the leading one, while
    // the select-all caption repeats the text as typed.
    editstest::Type(L" on");
    editstest::PumpFor(50);
    EXPECT_EQ(Entries(*pDlg),
              (std::vector<std::pair<std::wstring, int>>{{L"(Select All: ' on')", 1}, {L"Bonn", 1}, {L"Lyon", 1}}));
    // Paris was checked before the search and nobody unchecked it; its rows go because the
    // narrowed list no longer shows it.
    ClickOk(*pDlg);
    editstest::PumpFor(100);
    EXPECT_EQ(ShownTexts(), (std::vector<std::wstring>{L"Bonn", L"Lyon"}));
}

TEST_F(FilterDropDown, ASearchMatchingNothingLeavesOkDisabled)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    pDlg->GetSearchEdit().SetWindowText(L"zzz");
    editstest::PumpFor(30);
    EXPECT_EQ(Entries(*pDlg), (std::vector<std::pair<std::wstring, int>>{{L"(Select All: 'zzz')", 0}}));
    EXPECT_FALSE(pDlg->GetDlgItem(IDOK)->IsWindowEnabled());
}

TEST_F(FilterDropDown, CancelAndTheGridsEndCloseItWithoutWriting)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    // Unchecks Bonn first, so that Cancel has a pending change to drop; the column's record must
    // still accept all values afterwards.
    ClickCheck(*pDlg, 1);
    ClickWindow(pDlg->GetDlgItem(IDCANCEL)->GetSafeHwnd());
    editstest::PumpFor(100);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    EXPECT_TRUE(m_grid.GetFilter().GetColumnFilter(0).bAll);

    // A grid that goes takes its open drop-down, which edits the grid's own record, with it.
    ASSERT_NE(Open(), nullptr);
    // No pumping follows, so the popup has to be gone by the time DestroyWindow returns. The base
    // TearDown then finds no grid window and skips its own destroy.
    m_grid.DestroyWindow();
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
}

TEST_F(FilterDropDown, NothingOpensWithoutTheFilterMenu)
{
    // Only the menu is switched off; the filter stays enabled and the owner still gets the button
    // notification.
    m_grid.EnableFilterMenu(FALSE);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(m_host.Count(RUVO_GRID_COLUMN_BTN_CLICK), 1u);
}
}  // namespace filter_drop_down_test
