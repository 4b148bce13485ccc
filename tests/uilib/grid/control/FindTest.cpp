// Grid find: the text rules (case, whole word, whole cell), the walk over the cells forward and
// backward with its single wrap, rows the filters hide, column-by-column search, and the find
// dialog driven by real keys and clicks.

#include "tests/uilib/grid/GridTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include <dlgs.h>
#include "uilib/controls/dialogs/ZUVIFindReplaceDialogThemed.h"

namespace find_test
{
using namespace gridtest;

class FindTest : public GridFixture
{
protected:
    // Four rows of three cells; "cat" stands in (0, 1), (1, 0), (2, 2) and (3, 1).
    void CreateAnimals()
    {
        CreateGrid(m_grid, 3);
        for (const auto& texts : std::vector<std::vector<CString>>{{L"dog", L"cat", L"cow"},
                                                                   {L"Cat", L"owl", L"emu"},
                                                                   {L"ant", L"bee", L"a cat."},
                                                                   {L"yak", L"concatenate", L"elk"}})
            AddTextRow(m_grid, texts);
        m_grid.AdjustLayout();
    }

    // The cells found by successive searches.
    std::vector<std::pair<int, int>> FindSeveral(const wchar_t* text, DWORD dwFlags, int nTimes,
                                                 DWORD dwOptions = CZUVIGridCtrl::kFindItemTexts)
    {
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < nTimes; ++i)
        {
            if (!m_grid.FindText(text, dwFlags, dwOptions))
            {
                cells.emplace_back(-1, -1);
                continue;
            }
            CZUVIGridItemPos pos;
            m_grid.GetCurSelItemPos(pos);
            cells.emplace_back(pos.m_nRow, pos.m_nColumn);
        }
        return cells;
    }

    CZUVIGridCtrl m_grid;
};

using Cells = std::vector<std::pair<int, int>>;

// A row with a description text, which only a search of row descriptions reads.
class CDescribedRow : public CZUVIGridRow
{
public:
    void GetTooltipDescription(CString& strText) override { strText = L"Sleeps in the Barn"; }
};
}  // namespace find_test

using namespace find_test;

TEST_F(FindTest, TextRulesForCaseWholeWordAndWholeCell)
{
    CreateAnimals();
    struct Case
    {
        const wchar_t* cell;
        const wchar_t* text;
        DWORD dwFlags;
        DWORD dwOptions;
        BOOL bFound;
    };
    const Case cases[] = {
        {L"the cat.", L"cat", FR_WHOLEWORD, 0, TRUE},
        {L"cat", L"cat", FR_WHOLEWORD, 0, TRUE},
        {L"concatenate", L"cat", FR_WHOLEWORD, 0, FALSE},
        {L"cats cat", L"cat", FR_WHOLEWORD, 0, TRUE},
        {L"cats", L"cat", FR_WHOLEWORD, 0, FALSE},
        {L"x-cat", L"cat", FR_WHOLEWORD | FR_MATCHCASE, 0, TRUE},
        {L"abc", L"ABC", 0, 0, TRUE},
        {L"abc", L"ABC", FR_MATCHCASE, 0, FALSE},
        {L"xabcx", L"abc", FR_MATCHCASE, 0, TRUE},
        {L"abc", L"ab", 0, CZUVIGridCtrl::kFindWholeCell, FALSE},
        {L"ABC", L"abc", 0, CZUVIGridCtrl::kFindWholeCell, TRUE},
        {L"ABC", L"abc", FR_MATCHCASE, CZUVIGridCtrl::kFindWholeCell, FALSE},
    };
    for (const Case& test : cases)
    {
        CZUVIGridItem item{COleVariant(test.cell)};
        ZUVI_GRID_FIND_INFO info;
        info.lpszText = test.text;
        m_grid.OnPrepareFindInfo(info, test.dwFlags | FR_DOWN, test.dwOptions | CZUVIGridCtrl::kFindItemTexts);
        EXPECT_EQ(m_grid.SearchInText(&item, info), test.bFound) << test.cell << L" / " << test.text;
    }
}

TEST_F(FindTest, FindsTheNextMatchForwardAndBackward)
{
    CreateAnimals();
    // Without a current cell the first cell is searched too; the search stops at the last row.
    EXPECT_EQ(FindSeveral(L"cat", FR_DOWN, 5), (Cells{{0, 1}, {1, 0}, {2, 2}, {3, 1}, {-1, -1}}));
    EXPECT_EQ(m_host.Count(RUVO_GRID_FIND_RESULT), 4u);
    EXPECT_EQ(m_host.received.back().found, CZUVIGridItemPos(3, 1));
    EXPECT_EQ(m_host.received.back().wParam, WPARAM(kGridId));

    // From the last cell the search starts again in row 0.
    const DWORD dwSelect = CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelKeyboard;
    m_grid.SetCurSel(CZUVIGridItemPos(3, 2), dwSelect, FALSE);
    EXPECT_EQ(FindSeveral(L"cat", FR_DOWN, 1), (Cells{{0, 1}}));

    // Backward from the first cell: from the last cell up.
    m_grid.SetCurSel(CZUVIGridItemPos(0, 0), dwSelect, FALSE);
    EXPECT_EQ(FindSeveral(L"cat", 0, 5), (Cells{{3, 1}, {2, 2}, {1, 0}, {0, 1}, {-1, -1}}));
    EXPECT_EQ(FindSeveral(L"CAT", FR_DOWN | FR_MATCHCASE, 1), (Cells{{-1, -1}}));
    EXPECT_EQ(FindSeveral(L"cat", FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 2), (Cells{{2, 2}, {-1, -1}}));

    // Searching from row 2 forward does not come back to rows 0 and 1 without the wrap.
    m_grid.SetCurSel(CZUVIGridItemPos(2, 0), dwSelect, FALSE);
    EXPECT_EQ(FindSeveral(L"dog", FR_DOWN, 1), (Cells{{-1, -1}}));
    EXPECT_EQ(FindSeveral(L"", FR_DOWN, 1), (Cells{{-1, -1}}));
    // Replace requests find nothing.
    EXPECT_EQ(FindSeveral(L"cat", FR_DOWN | FR_REPLACE, 1), (Cells{{-1, -1}}));
}

TEST_F(FindTest, RowDescriptionsAreSearchedOnlyWhenAskedAndAHitNamesTheRow)
{
    CreateAnimals();
    // A row without items: only its description holds text.
    m_grid.AddRow(new CDescribedRow, FALSE);
    m_grid.AdjustLayout();
    const DWORD dwBoth = CZUVIGridCtrl::kFindItemTexts | CZUVIGridCtrl::kFindRowDescriptions;
    EXPECT_FALSE(m_grid.FindText(L"barn", FR_DOWN));
    for (const DWORD dwOptions : {DWORD(CZUVIGridCtrl::kFindRowDescriptions), dwBoth})
    {
        m_host.received.clear();
        m_grid.SetCurSel(CZUVIGridItemPos(0, 0), CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelKeyboard, FALSE);
        ASSERT_TRUE(m_grid.FindText(L"barn", FR_DOWN, dwOptions)) << dwOptions;
        ASSERT_EQ(m_host.Count(RUVO_GRID_FIND_RESULT), 1u);
        EXPECT_EQ(m_host.received.back().found, CZUVIGridItemPos(4, -1)) << dwOptions;
    }
    // Match case reads the description as it is.
    EXPECT_FALSE(m_grid.FindText(L"barn", FR_DOWN | FR_MATCHCASE, CZUVIGridCtrl::kFindRowDescriptions));
    EXPECT_TRUE(m_grid.FindText(L"Barn", FR_DOWN | FR_MATCHCASE, CZUVIGridCtrl::kFindRowDescriptions));
}

TEST_F(FindTest, SearchesColumnByColumnAndSkipsHiddenRows)
{
    CreateAnimals();
    EXPECT_EQ(FindSeveral(L"cat", FR_DOWN, 4, CZUVIGridCtrl::kFindItemTexts | CZUVIGridCtrl::kFindByColumns),
              (Cells{{1, 0}, {0, 1}, {3, 1}, {2, 2}}));

    // Rows hidden by the filter bar are skipped.
    m_grid.SetCurSel(CZUVIGridItemPos(), 0, FALSE);
    m_grid.EnableFilterBar(TRUE);
    m_grid.OnFilterBarChanged(1, L"o");
    EXPECT_EQ(FindSeveral(L"cat", FR_DOWN, 3), (Cells{{1, 0}, {3, 1}, {-1, -1}}));

    // Rows inside a collapsed group are skipped too.
    m_grid.OnFilterBarClear();
    m_grid.InsertGroupColumn(0, 1);
    // Groups by the middle column: bee, cat, concatenate, owl, each before its row; the group
    // captions are searched like cells.
    CZUVIGridRow* pOwlGroup = m_grid.GetRow(6);
    ASSERT_TRUE(pOwlGroup->IsGroup());
    pOwlGroup->Expand(FALSE);
    m_grid.SetCurSel(CZUVIGridItemPos(), 0, FALSE);
    EXPECT_EQ(FindSeveral(L"cat", FR_DOWN, 6), (Cells{{1, 2}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {-1, -1}}));
}

TEST_F(FindTest, TheFindDialogSearchesWithRealInput)
{
    CreateAnimals();
    m_grid.EnableThemedFindDialog(TRUE);
    ASSERT_TRUE(m_grid.OpenFindDialog(TRUE));
    CZUVIBaseFindDlg* pDialog = m_grid.GetFindDialog();
    ASSERT_NE(pDialog, nullptr);
    // A second request focuses the same dialog.
    EXPECT_TRUE(m_grid.OpenFindDialog(TRUE));
    EXPECT_EQ(m_grid.GetFindDialog(), pDialog);

    HWND hDialog = pDialog->GetDialogWnd();
    BringToFront(hDialog);
    ::SetFocus(::GetDlgItem(hDialog, IDC_ZUVI_FIND_TEXT));
    SendKeys({'O', 'W', 'L'});
    ClickWindow(::GetDlgItem(hDialog, IDOK));
    ASSERT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_GRID_FIND_RESULT) == 1; }));
    EXPECT_EQ(m_host.received.back().found, CZUVIGridItemPos(1, 1));
    EXPECT_EQ(CZUVIGridCtrl::GetLastFindText(), L"owl");
    CZUVIGridItemPos current;
    m_grid.GetCurSelItemPos(current);
    EXPECT_EQ(current, CZUVIGridItemPos(1, 1));

    // No other owl: the owner hears "not found".
    ClickWindow(::GetDlgItem(hDialog, IDOK));
    ASSERT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_GRID_FIND_RESULT) == 2; }));
    EXPECT_EQ(m_host.received.back().found, CZUVIGridItemPos(-1, -1));

    // The dialog's closing reaches the grid, which forgets it.
    ::SendMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(PumpUntil([&] { return m_grid.GetFindDialog() == nullptr; }));
    EXPECT_FALSE(::IsWindow(hDialog));

    // Without a dialog the find message repeats the last search.
    m_grid.SetCurSel(CZUVIGridItemPos(), 0, FALSE);
    m_grid.SendMessage(ZUVI_DIALOG_FINDREPLACE_MSG);
    EXPECT_EQ(m_host.Count(RUVO_GRID_FIND_RESULT), 3u);
    EXPECT_EQ(m_host.received.back().found, CZUVIGridItemPos(1, 1));

    // Closing from the grid forgets the dialog at once and the window goes.
    ASSERT_TRUE(m_grid.OpenFindDialog(TRUE));
    hDialog = m_grid.GetFindDialog()->GetDialogWnd();
    m_grid.CloseFindDialog();
    EXPECT_EQ(m_grid.GetFindDialog(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hDialog); }));
}

TEST_F(FindTest, TheSystemFindDialogReportsItsRequests)
{
    CreateAnimals();
    ASSERT_TRUE(m_grid.OpenFindDialog(TRUE));
    ASSERT_NE(m_grid.GetFindDialog(), nullptr);
    const HWND hDialog = m_grid.GetFindDialog()->GetDialogWnd();
    ASSERT_TRUE(::IsWindow(hDialog));
    BringToFront(hDialog);
    const HWND hEdit = ::GetDlgItem(hDialog, edt1);
    ::SetWindowTextW(hEdit, L"");
    ::SetFocus(hEdit);
    SendKeys({'E', 'M', 'U'});
    ClickWindow(::GetDlgItem(hDialog, IDOK));
    ASSERT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_GRID_FIND_RESULT) == 1; }));
    EXPECT_EQ(m_host.received.back().found, CZUVIGridItemPos(1, 2));
    EXPECT_EQ(CZUVIGridCtrl::GetLastFindText(), L"emu");

    // Cancel ends the dialog; the grid hears of it and forgets the dialog.
    ClickWindow(::GetDlgItem(hDialog, IDCANCEL));
    EXPECT_TRUE(PumpUntil([&] { return m_grid.GetFindDialog() == nullptr; }));
    EXPECT_FALSE(::IsWindow(hDialog));
    EXPECT_EQ(m_host.Count(RUVO_GRID_FIND_RESULT), 1u);
}
