// The filter drop-down of a grid column: it lists the column's distinct values under a select-all
// entry, unchecking a value and OK hides the rows holding it, the search edit narrows the list, and
// the select-all entry follows the values. Items of a menu sit above the list: choosing one sends its
// command to the grid, the keyboard moves between them and the list, and resizing grows the list.

#include "tests/uilib/grid/GridTestSupport.h"

#include "tests/uilib/grid/GridTestResources.h"
#include "uilib/grid/filter/ZUVIGridFilterListDlg.h"
#include "uilib/grid/filter/ZUVIGridFilterPopup.h"

#include <thread>

namespace filter_drop_down_test
{
using namespace gridtest;

// Hides a row when any column record of the grid's filter refuses it, as an owner combines them.
BOOL FilterByRecords(CZUVIGridRow* pRow, LPARAM lUserData)
{
    CZUVIGridFilter& filter = reinterpret_cast<CZUVIGridCtrl*>(lUserData)->GetFilter();
    for (const auto& [nColumn, pRecord] : filter.GetColumnFilters())
    {
        if (filter.IsRowFiltered(pRow, *pRecord))
            return TRUE;
    }
    return FALSE;
}

// A grid that handles the test menu's commands and records them.
class CCommandGrid : public CZUVIGridCtrl
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if ((nID != ID_FILTER_SORT_UP && nID != ID_FILTER_SORT_DOWN) || nCode != CN_COMMAND)
            return CZUVIGridCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (pHandlerInfo == nullptr)
            commands.push_back(nID);
        return TRUE;
    }

    std::vector<UINT> commands;
};

class FilterDropDown : public GridFixture
{
protected:
    void SetUp() override
    {
        CreateGrid(m_grid, 2);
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
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        GridFixture::TearDown();
    }

    static CZUVIBaseFilterPopupMenu* OpenPopup()
    {
        return dynamic_cast<CZUVIBaseFilterPopupMenu*>(CZUVIPopupMenu::GetCurrentMenu());
    }
    CZUVIGridFilterListDlg* Open()
    {
        m_grid.OnColumnButtonClick(0, m_grid.GetColumnsInfo().GetColumnRect(0));
        editstest::PumpFor(100);
        CZUVIBaseFilterPopupMenu* pPopup = OpenPopup();
        return pPopup != nullptr ? &pPopup->GetDialog() : nullptr;
    }
    // Opened with the test menu's two items above the list.
    CZUVIBaseFilterPopupMenu* OpenWithMenu()
    {
        m_grid.EnableFilterMenu(TRUE, 0, IDR_FILTER_MENU);
        return Open() != nullptr ? OpenPopup() : nullptr;
    }
    // The popup's own sizing loop runs from the press on: the rest of the drag comes while it runs,
    // as a hand's would.
    // The hand starts only once the press is queued, so its moves can never overtake the press.
    static void DragGripper(CPoint ptFrom, CPoint ptTo)
    {
        editstest::PressQueued(ptFrom);
        std::thread hand(
            [ptFrom, ptTo]
            {
                ::Sleep(200);
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                                     CPoint((ptFrom.x + ptTo.x) / 2, (ptFrom.y + ptTo.y) / 2));
                ::Sleep(50);
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptTo);
                ::Sleep(50);
                editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            });
        editstest::PumpFor(500);
        hand.join();
        editstest::PumpFor(100);
    }
    static CRect ScreenRect(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect;
    }
    static std::vector<std::pair<std::wstring, int>> Entries(CZUVIGridFilterListDlg& dlg)
    {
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

    CCommandGrid m_grid;
};

TEST_F(FilterDropDown, ListsTheDistinctValuesAllChecked)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(Entries(*pDlg), (std::vector<std::pair<std::wstring, int>>{
                                  {L"(Select All)", 1}, {L"Bonn", 1}, {L"Lyon", 1}, {L"Paris", 1}}));
    EXPECT_EQ(m_host.Count(RUVO_GRID_COLUMN_BTN_CLICK), 1u);
    EXPECT_TRUE(pDlg->GetDlgItem(IDOK)->IsWindowEnabled());
}

TEST_F(FilterDropDown, UncheckingAValueAndOkHidesItsRows)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    ClickCheck(*pDlg, 3);
    EXPECT_EQ(pDlg->GetList().GetCheck(3), 0);
    EXPECT_EQ(pDlg->GetList().GetCheck(0), 2);
    ClickOk(*pDlg);
    editstest::PumpFor(100);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    const ZUVI_GRID_COLUMN_FILTER* pRecord = m_grid.GetFilter().FindColumnFilter(0);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_FALSE(pRecord->bAll);
    EXPECT_EQ(pRecord->lstValues.GetCount(), 2);
    EXPECT_EQ(ShownTexts(), (std::vector<std::wstring>{L"Bonn", L"Lyon"}));

    // Opened again, the record's values show checked and the first entry undecided.
    pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(Entries(*pDlg), (std::vector<std::pair<std::wstring, int>>{
                                  {L"(Select All)", 2}, {L"Bonn", 1}, {L"Lyon", 1}, {L"Paris", 0}}));
}

TEST_F(FilterDropDown, EachFillChecksTheRecordsValuesAsTheyAreThen)
{
    ZUVI_GRID_COLUMN_FILTER& record = m_grid.GetFilter().GetColumnFilter(0);
    record.bAll = FALSE;
    for (const wchar_t* value : {L"Paris", L"bonn", L"Paris", L""})
        record.lstValues.AddTail(value);
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    // Only exact texts check an entry: not another case, nor the empty value.
    EXPECT_EQ(Entries(*pDlg), (std::vector<std::pair<std::wstring, int>>{
                                  {L"(Select All)", 2}, {L"Bonn", 0}, {L"Lyon", 0}, {L"Paris", 1}}));

    // A value the record takes while the list is open shows at the list's next fill.
    record.lstValues.AddTail(L"Lyon");
    pDlg->GetSearchEdit().SetWindowText(L"o");
    pDlg->GetSearchEdit().SetWindowText(L"");
    editstest::PumpFor(30);
    EXPECT_EQ(Entries(*pDlg), (std::vector<std::pair<std::wstring, int>>{
                                  {L"(Select All)", 2}, {L"Bonn", 0}, {L"Lyon", 1}, {L"Paris", 1}}));
}

TEST_F(FilterDropDown, TheSearchNarrowsTheListAndOkTakesOnlyWhatItShows)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    pDlg->GetSearchEdit().SetFocus();
    editstest::Type(L" on");
    editstest::PumpFor(50);
    EXPECT_EQ(Entries(*pDlg),
              (std::vector<std::pair<std::wstring, int>>{{L"(Select All: ' on')", 1}, {L"Bonn", 1}, {L"Lyon", 1}}));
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
    ClickCheck(*pDlg, 1);
    ClickWindow(pDlg->GetDlgItem(IDCANCEL)->GetSafeHwnd());
    editstest::PumpFor(100);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    EXPECT_TRUE(m_grid.GetFilter().GetColumnFilter(0).bAll);

    // A grid that goes takes its open drop-down, which edits the grid's own record, with it.
    ASSERT_NE(Open(), nullptr);
    m_grid.DestroyWindow();
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
}

TEST_F(FilterDropDown, NothingOpensWithoutTheFilterMenu)
{
    m_grid.EnableFilterMenu(FALSE);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(m_host.Count(RUVO_GRID_COLUMN_BTN_CLICK), 1u);
}

TEST_F(FilterDropDown, MenuItemsSitAboveTheListRightOfTheImageColumn)
{
    CZUVIBaseFilterPopupMenu* pPopup = OpenWithMenu();
    ASSERT_NE(pPopup, nullptr);
    ASSERT_EQ(pPopup->GetItemCount(), 2);
    EXPECT_EQ(pPopup->GetItemAt(0)->m_nID, UINT(ID_FILTER_SORT_UP));
    EXPECT_EQ(pPopup->GetItemAt(1)->m_nID, UINT(ID_FILTER_SORT_DOWN));

    CZUVIPopupMenuBar& bar = *pPopup->GetMenuBar();
    const CRect rectBar = ScreenRect(bar);
    const CRect rectDialog = ScreenRect(pPopup->GetDialog());
    EXPECT_GE(rectBar.Height(), 2 * bar.GetRowHeight());
    EXPECT_GE(rectDialog.top, rectBar.bottom);
    EXPECT_EQ(rectDialog.left, rectBar.left + bar.GetImageColumnWidth());
    EXPECT_EQ(rectDialog.right, rectBar.right);
    // The menu is wide enough for the image column and the whole dialog, and the grip stays below.
    EXPECT_GE(bar.GetMinWidth(), bar.GetImageColumnWidth() + rectDialog.Width());
    CRect rectGripper = pPopup->GetGripperRect();
    pPopup->ClientToScreen(rectGripper);
    EXPECT_FALSE(rectGripper.IsRectEmpty());
    EXPECT_EQ(rectDialog.bottom, rectGripper.top);
    EXPECT_TRUE(pPopup->IsResizable());
}

TEST_F(FilterDropDown, WithoutAMenuOnlyTheListShows)
{
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    CZUVIBaseFilterPopupMenu* pPopup = OpenPopup();
    EXPECT_EQ(pPopup->GetItemCount(), 0);
    // No empty strip of items above the list.
    EXPECT_EQ(ScreenRect(*pPopup->GetMenuBar()).Height(), 0);
    EXPECT_EQ(ScreenRect(*pDlg).top, ScreenRect(*pPopup->GetMenuBar()).top);
    // Up in the search edit has no item to go to.
    editstest::Key(VK_UP);
    EXPECT_EQ(::GetFocus(), pDlg->GetSearchEdit().GetSafeHwnd());

    // A menu resource that does not load gives the same.
    pPopup->DestroyWindow();
    m_grid.EnableFilterMenu(TRUE, 0, 9999);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(OpenPopup()->GetItemCount(), 0);
}

TEST_F(FilterDropDown, ChoosingAMenuItemSendsItsCommandToTheGrid)
{
    CZUVIBaseFilterPopupMenu* pPopup = OpenWithMenu();
    ASSERT_NE(pPopup, nullptr);
    CRect rectItem = pPopup->GetItemAt(1)->Rect();
    pPopup->GetMenuBar()->ClientToScreen(rectItem);
    editstest::Click(rectItem.CenterPoint());
    editstest::PumpFor(100);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    EXPECT_EQ(m_grid.commands, std::vector<UINT>{UINT(ID_FILTER_SORT_DOWN)});
    // The filter record is left as it was.
    EXPECT_TRUE(m_grid.GetFilter().GetColumnFilter(0).bAll);
}

TEST_F(FilterDropDown, KeysMoveBetweenTheItemsAndTheList)
{
    CZUVIBaseFilterPopupMenu* pPopup = OpenWithMenu();
    ASSERT_NE(pPopup, nullptr);
    CZUVIGridFilterListDlg& dlg = pPopup->GetDialog();
    CZUVIPopupMenuBar& bar = *pPopup->GetMenuBar();
    const HWND hSearch = dlg.GetSearchEdit().GetSafeHwnd();
    const HWND hCancel = dlg.GetDlgItem(IDCANCEL)->GetSafeHwnd();
    ASSERT_EQ(::GetFocus(), hSearch);
    // A pointer resting on an item would keep it hot.
    editstest::MoveMouse(ScreenRect(m_host).BottomRight() - CSize(5, 5));

    struct Step
    {
        const char* what;
        HWND hStart;
        WORD wVk;
        bool bShift;
        HWND hFocus;
        int nHot;
    };
    const Step steps[] = {
        {"Up in the search edit", hSearch, VK_UP, false, bar.GetSafeHwnd(), 1},
        {"Tab in the items", nullptr, VK_TAB, false, hSearch, -1},
        {"Shift+Tab in the search edit", hSearch, VK_TAB, true, bar.GetSafeHwnd(), 1},
        {"Up in the items", nullptr, VK_UP, false, bar.GetSafeHwnd(), 0},
        {"Down on Cancel", hCancel, VK_DOWN, false, bar.GetSafeHwnd(), 0},
        {"Tab on Cancel", hCancel, VK_TAB, false, bar.GetSafeHwnd(), 0},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        if (step.hStart != nullptr)
        {
            ::SetFocus(step.hStart);
            bar.SetHotButton(-1);
        }
        if (step.bShift)
            editstest::ShiftKey(step.wVk);
        else
            editstest::Key(step.wVk);
        EXPECT_EQ(::GetFocus(), step.hFocus);
        EXPECT_EQ(bar.GetHotIndex(), step.nHot);
    }

    // Enter on the hot item chooses it.
    editstest::Key(VK_DOWN);
    editstest::Key(VK_RETURN);
    editstest::PumpFor(100);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    EXPECT_EQ(m_grid.commands, std::vector<UINT>{UINT(ID_FILTER_SORT_DOWN)});
}

TEST_F(FilterDropDown, EscapeInTheItemsClosesIt)
{
    ASSERT_NE(OpenWithMenu(), nullptr);
    editstest::Key(VK_UP);
    editstest::Key(VK_ESCAPE);
    editstest::PumpFor(60);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    EXPECT_TRUE(m_grid.commands.empty());
}

TEST_F(FilterDropDown, ResizingByTheGripperGrowsTheList)
{
    CZUVIBaseFilterPopupMenu* pPopup = OpenWithMenu();
    ASSERT_NE(pPopup, nullptr);
    CZUVIGridFilterListDlg& dlg = pPopup->GetDialog();
    const CRect rectBarBefore = ScreenRect(*pPopup->GetMenuBar());
    const CRect rectDialogBefore = ScreenRect(dlg);
    const CRect rectListBefore = ScreenRect(dlg.GetList());
    CRect rectGripper = pPopup->GetGripperRect();
    pPopup->ClientToScreen(rectGripper);
    const CPoint ptFrom(rectGripper.right - 3, rectGripper.CenterPoint().y);

    DragGripper(ptFrom, ptFrom + CSize(40, 60));
    editstest::PumpFor(100);
    ASSERT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pPopup);
    EXPECT_TRUE(pPopup->IsUserSized());

    const CRect rectBar = ScreenRect(*pPopup->GetMenuBar());
    const CRect rectDialog = ScreenRect(dlg);
    EXPECT_EQ(rectBar.Height(), rectBarBefore.Height());
    EXPECT_EQ(rectDialog.top, rectDialogBefore.top);
    EXPECT_EQ(rectDialog.Height(), rectDialogBefore.Height() + 60);
    EXPECT_EQ(rectDialog.Width(), rectDialogBefore.Width() + 40);
    EXPECT_EQ(rectDialog.right, rectBar.right);
    CRect rectGripperAfter = pPopup->GetGripperRect();
    pPopup->ClientToScreen(rectGripperAfter);
    EXPECT_EQ(rectDialog.bottom, rectGripperAfter.top);
    // The list follows the dialog both ways.
    const CRect rectList = ScreenRect(dlg.GetList());
    EXPECT_EQ(rectList.Height(), rectListBefore.Height() + 60);
    EXPECT_EQ(rectList.Width(), rectListBefore.Width() + 40);

    // Never smaller than it opened.
    CRect rectGripperNow = pPopup->GetGripperRect();
    pPopup->ClientToScreen(rectGripperNow);
    const CPoint ptNow(rectGripperNow.right - 3, rectGripperNow.CenterPoint().y);
    DragGripper(ptNow, ptNow - CSize(200, 300));
    editstest::PumpFor(100);
    EXPECT_EQ(ScreenRect(dlg).Size(), rectDialogBefore.Size());
}

TEST_F(FilterDropDown, TheWheelOverTheListScrollsItWhileTheSearchEditHasTheFocus)
{
    for (int n = 10; n < 40; ++n)
    {
        CString strCity;
        strCity.Format(L"City %d", n);
        AddTextRow(m_grid, {strCity, L"0"});
    }
    m_grid.AdjustLayout();
    CZUVIGridFilterListDlg* pDlg = Open();
    ASSERT_NE(pDlg, nullptr);
    ASSERT_EQ(::GetFocus(), pDlg->GetSearchEdit().GetSafeHwnd());
    ASSERT_EQ(pDlg->GetList().GetTopIndex(), 0);

    editstest::MoveMouse(ScreenRect(pDlg->GetList()).CenterPoint());
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = DWORD(-WHEEL_DELTA);
    ::SendInput(1, &input, sizeof input);
    editstest::PumpFor(100);
    EXPECT_GT(pDlg->GetList().GetTopIndex(), 0);
    EXPECT_EQ(::GetFocus(), pDlg->GetSearchEdit().GetSafeHwnd());
}
}  // namespace filter_drop_down_test
