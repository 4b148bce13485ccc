// The library's list control as a real window: clicks on a column header sort by the overridable
// comparison and the header shows the theme's marks; theme mode colours the background, the
// selection, the sorted column and the check boxes; cut-off cells show whole in a tip.
#include "uilib/controls/lists/ZUVIListCtrl.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

using namespace editstest;

namespace listctrltest
{
constexpr UINT kListCtrlId = 350;
// The tests look for these values exactly in painted pixels, so no two states that are told apart
// may share a colour.
constexpr COLORREF kListBk = RGB(240, 250, 210);
constexpr COLORREF kListText = RGB(60, 30, 0);
constexpr COLORREF kSelectedFocused = RGB(0, 120, 70);
constexpr COLORREF kSelectedUnfocused = RGB(140, 140, 0);
constexpr COLORREF kAscendingMark = RGB(0, 200, 0);
constexpr COLORREF kDescendingMark = RGB(200, 0, 0);
constexpr COLORREF kListCheckedFill = RGB(220, 30, 30);
constexpr COLORREF kListClearFill = RGB(30, 30, 220);
constexpr COLORREF kOwnCellBk = RGB(255, 128, 0);

// Colours no system scheme uses, and sort marks and check boxes filled by their state.
class ListColouringTheme : public CZUVIVisualManager
{
    // The theme is handed over as a runtime class and created from it, which needs this
    // declaration and a constructor without arguments.
    DECLARE_DYNCREATE(ListColouringTheme)
public:
    ListColouringTheme() { m_brListBk.CreateSolidBrush(kListBk); }
    // The brush belongs to the theme and lives as long as it does; the list only borrows the
    // handle.
    HBRUSH GetListControlBkBrush(CZUVIListCtrl*) override { return HBRUSH(m_brListBk.GetSafeHandle()); }
    COLORREF GetListControlTextColor(CZUVIListCtrl*) override { return kListText; }
    // Only the focus decides the fill; the last flag is ignored.
    COLORREF GetListControlItemBkColor(CZUVIListCtrl*, BOOL bFocused, BOOL) override
    {
        return bFocused ? kSelectedFocused : kSelectedUnfocused;
    }
    COLORREF GetListControlItemTextColor(CZUVIListCtrl*, BOOL, BOOL) override { return RGB(255, 255, 255); }
    void OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl*, CDC* pDC, CRect rect, BOOL bAscending) override
    {
        pDC->FillSolidRect(rect, bAscending ? kAscendingMark : kDescendingMark);
    }
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL, BOOL, BOOL) override
    {
        // The outer two pixels stay untouched, while the middle that the tests probe is filled.
        // State 1 means checked; any other is painted as clear.
        rect.DeflateRect(2, 2);
        pDC->FillSolidRect(rect, nState == 1 ? kListCheckedFill : kListClearFill);
    }

private:
    CBrush m_brListBk;
};
IMPLEMENT_DYNCREATE(ListColouringTheme, CZUVIVisualManager)

// Orders items by the number kept as their lParam; one cell has a colour of its own. The switches
// that a derived list sets are set here too.
class CNumberList : public CZUVIListCtrl
{
public:
    // Set in the constructor, so both switches are in force before the window is created.
    CNumberList()
    {
        m_bInPlaceToolTips = TRUE;
        m_bMarkSortedColumn = TRUE;
    }
    // A negative result puts the first item first: 1 against 3 gives -2. The column is ignored, so
    // each one sorts by the number. The difference fits an int because the values are small.
    int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int) override { return int(lParam1 - lParam2); }
    COLORREF OnGetCellBkColor(int nItem, int nSubItem) override
    {
        // The cell is found by the item's data and not its row, so the colour follows the item
        // through a sort.
        return GetItemData(nItem) == 2 && nSubItem == 1 ? kOwnCellBk : CZUVIListCtrl::OnGetCellBkColor(nItem, nSubItem);
    }
    BOOL IsTipShown() const { return m_LabelTip.IsVisible(); }
};

// Records the list's notifications.
class CListHost : public CHostWnd
{
public:
    // Whole copies, because the structure behind a notification is only valid while it is being
    // handled.
    std::vector<NMLISTVIEW> notifications;

    int Count(UINT nCode) const
    {
        return int(std::count_if(notifications.begin(), notifications.end(),
                                 [nCode](const NMLISTVIEW& nm) { return nm.hdr.code == nCode; }));
    }

protected:
    // Only what the list left to its owner.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The base class goes first and gives the list its chance to handle its own notification.
        // A header click that the list used for sorting ends here and isn't recorded.
        if (CHostWnd::OnWndMsg(message, wParam, lParam, pResult))
            return TRUE;
        // For most messages lParam is no pointer. It is read only after the check for WM_NOTIFY,
        // which must therefore stay first in the condition.
        const auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        if (message == WM_NOTIFY && pHeader->idFrom == kListCtrlId &&
            (pHeader->code == UINT(LVN_ITEMCHANGED) || pHeader->code == UINT(LVN_COLUMNCLICK)))
            notifications.push_back(*reinterpret_cast<NMLISTVIEW*>(lParam));
        return FALSE;
    }
};
}  // namespace listctrltest

using namespace listctrltest;

class ListCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The theme is in place before any window is created, and TearDown takes it away only
        // after the windows are gone.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(ListColouringTheme));
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 500, 340), RGB(0xF0, 0xE0, 0xD0)));
    }

    void TearDown() override
    {
        if (::IsWindow(m_list.GetSafeHwnd()))
            m_list.DestroyWindow();
        m_host.DestroyWindow();
        Pump();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    void CreateList(DWORD dwExtraStyle = 0, DWORD dwExStyle = 0)
    {
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | dwExtraStyle,
                                  CRect(10, 10, 310, 200), &m_host, kListCtrlId));
        m_list.SetExtendedStyle(dwExStyle);
        // The columns take 200 of about 300 pixels, so the right end of the client area shows
        // plain background.
        m_list.InsertColumn(0, L"Number", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, L"Name", LVCFMT_LEFT, 80);
        // The values start as 3, 1, 2, neither ascending nor descending, so a sort in either
        // direction must move rows.
        const std::pair<int, LPCWSTR> rows[] = {
            {3, L"three"}, {1, L"one, with a name far too long for its narrow column"}, {2, L"two"}};
        int nRow = 0;
        for (auto [nValue, lpszName] : rows)
        {
            CString strText;
            strText.Format(L"%d", nValue);
            m_list.InsertItem(nRow, strText);
            m_list.SetItemData(nRow, DWORD_PTR(nValue));
            // The last use of the row number moves it on to the next row.
            m_list.SetItemText(nRow++, 1, lpszName);
        }
        PumpFor(50);
    }

    // The items' values from top to bottom, so a test can compare the whole order at once.
    std::vector<LPARAM> Order()
    {
        std::vector<LPARAM> order;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            order.push_back(LPARAM(m_list.GetItemData(i)));
        return order;
    }

    // In the header's own client coordinates, whose x matches the list's as long as nothing is
    // scrolled sideways.
    CRect HeaderItemRect(int nColumn)
    {
        CRect rect;
        m_list.GetHeaderCtrl().GetItemRect(nColumn, rect);
        return rect;
    }

    CPoint HeaderPoint(int nColumn)
    {
        CPoint point = HeaderItemRect(nColumn).CenterPoint();
        m_list.GetHeaderCtrl().ClientToScreen(&point);
        return point;
    }

    // The middle of the sort mark: right in the item, 5 pixels in from its edges.
    COLORREF MarkPixel(int nColumn)
    {
        const CRect rect = HeaderItemRect(nColumn);
        // Any paint still pending is done first, or the pixel would show the state before the
        // click.
        m_list.GetHeaderCtrl().UpdateWindow();
        // The mark is a square as high as the item less 5 at top and bottom. For a right edge of
        // 120 and a height of 24 its middle is at 120 - 5 - 7 = 108.
        return WindowPixel(m_list.GetHeaderCtrl(), rect.right - 5 - (rect.Height() - 10) / 2, rect.CenterPoint().y);
    }

    COLORREF ClientPixel(CPoint point)
    {
        m_list.UpdateWindow();
        // The namespace is needed here: this method hides the helper of the same name.
        return editstest::ClientPixel(m_list, point);
    }

    CRect CellRect(int nItem, int nSubItem)
    {
        CRect rect;
        // The label part leaves out a check box in front of the first column's text.
        m_list.GetSubItemRect(nItem, nSubItem, LVIR_LABEL, rect);
        return rect;
    }

    // A pixel of a cell above and right of its text.
    COLORREF CellPixel(int nItem, int nSubItem)
    {
        const CRect rect = CellRect(nItem, nSubItem);
        return ClientPixel(CPoint(rect.right - 3, rect.top + 1));
    }

    // Sorting moves rows, so tests find an item by its value. The search starts before the first
    // row (-1) and answers -1 if no item has the value.
    int IndexOf(LPARAM lParam)
    {
        LVFINDINFOW find{};
        find.flags = LVFI_PARAM;
        find.lParam = lParam;
        return int(m_list.SendMessage(LVM_FINDITEMW, WPARAM(-1), LPARAM(&find)));
    }

    CPoint CellPoint(int nItem, int nSubItem, int nFromLeft)
    {
        const CRect rect = CellRect(nItem, nSubItem);
        CPoint point(rect.left + nFromLeft, rect.CenterPoint().y);
        m_list.ClientToScreen(&point);
        return point;
    }

    // The state image number sits in bits 12 to 15: 1 is an unchecked box, 2 a checked one, so
    // 0x2000 gives 2.
    int CheckState(int nItem) { return int(m_list.GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12); }

    CListHost m_host;
    CNumberList m_list;
};

TEST_F(ListCtrlTest, HeaderClicksSortAscendingThenDescendingAndTheHeaderShowsTheThemesMark)
{
    CreateList();
    Click(HeaderPoint(0));
    EXPECT_EQ(m_list.GetSortColumn(), 0);
    EXPECT_TRUE(m_list.IsSortAscending());
    EXPECT_EQ(Order(), (std::vector<LPARAM>{1, 2, 3}));
    // The header's state is 1 for ascending, -1 for descending and 0 for a column without a mark.
    EXPECT_EQ(m_list.GetHeaderCtrl().GetColumnState(0), 1);
    EXPECT_EQ(MarkPixel(0), kAscendingMark);
    // The list used the click itself, so its owner hears nothing.
    EXPECT_EQ(m_host.Count(UINT(LVN_COLUMNCLICK)), 0);

    Click(HeaderPoint(0));
    EXPECT_FALSE(m_list.IsSortAscending());
    EXPECT_EQ(Order(), (std::vector<LPARAM>{3, 2, 1}));
    EXPECT_EQ(m_list.GetHeaderCtrl().GetColumnState(0), -1);
    EXPECT_EQ(MarkPixel(0), kDescendingMark);
    EXPECT_NE(MarkPixel(1), kAscendingMark);

    // Without sorting on clicks the owner hears the click and the order stays.
    m_list.EnableSortOnHeaderClick(FALSE);
    Click(HeaderPoint(0));
    EXPECT_EQ(Order(), (std::vector<LPARAM>{3, 2, 1}));
    EXPECT_EQ(m_host.Count(UINT(LVN_COLUMNCLICK)), 1);
}

TEST_F(ListCtrlTest, ShiftClickAddsAColumnToTheMarksOnlyWhenTheHeaderAllowsSeveral)
{
    CreateList();
    // Both rounds do the same steps and differ only in whether column 0 keeps its mark after the
    // Shift click on column 1.
    for (BOOL bMultiple : {FALSE, TRUE})
    {
        SCOPED_TRACE(bMultiple ? "multiple sorting" : "single sorting");
        m_list.GetHeaderCtrl().EnableMultipleSort(bMultiple);
        Click(HeaderPoint(0));
        // Shift goes down while the button is: the server's pointer events carry no modifiers and
        // would take back a Shift sent before them.
        PressQueued(HeaderPoint(1));
        SendKey(VK_SHIFT);
        // The click is complete with this release, while Shift is still down. Shift goes up right
        // after it, so that later clicks don't count as Shift clicks.
        SendMouse(MOUSEEVENTF_LEFTUP);
        SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
        PumpFor(100);
        EXPECT_EQ(m_list.GetSortColumn(), 1);
        EXPECT_EQ(m_list.GetHeaderCtrl().GetColumnState(1), 1);
        EXPECT_EQ(m_list.GetHeaderCtrl().GetColumnState(0), bMultiple ? 1 : 0);
        EXPECT_EQ(MarkPixel(0) == kAscendingMark, bMultiple == TRUE);
        // Column -1 means unsorted. It clears the marks, so the second round's first click sorts
        // ascending again.
        m_list.Sort(-1);
        EXPECT_EQ(m_list.GetHeaderCtrl().GetColumnState(1), 0);
    }
}

TEST_F(ListCtrlTest, ThemeModeColoursTheBackgroundTheSelectionAndTheSortedColumn)
{
    CreateList(LVS_SHOWSELALWAYS, LVS_EX_FULLROWSELECT);
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    EXPECT_EQ(COLORREF(m_list.SendMessage(LVM_GETBKCOLOR)), kListBk);
    CRect rectClient;
    m_list.GetClientRect(rectClient);
    // This corner is right of both columns and below the three rows, so it shows the bare
    // background.
    EXPECT_EQ(ClientPixel(CPoint(rectClient.right - 5, rectClient.bottom - 5)), kListBk);

    m_list.SetFocus();
    m_list.SetItemState(IndexOf(1), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(CellPixel(IndexOf(1), 0), kSelectedFocused);
    EXPECT_EQ(CellPixel(IndexOf(1), 1), kSelectedFocused);
    // The selection stays visible without the focus because of LVS_SHOWSELALWAYS, now in the other
    // colour.
    m_host.SetFocus();
    PumpFor(50);
    EXPECT_EQ(CellPixel(IndexOf(1), 0), kSelectedUnfocused);

    // The sorted column is tinted in its cells and below the last row; a cell's own colour wins.
    m_list.Sort(1);
    // The tint is asked from the list, not fixed here; it only has to differ from the plain
    // background.
    const COLORREF clrSorted = m_list.GetSortedColumnBkColor();
    EXPECT_NE(clrSorted, kListBk);
    // Item 1 is still selected, so the tint is checked on item 3, which shows the plain cell
    // colours.
    EXPECT_EQ(CellPixel(IndexOf(3), 1), clrSorted);
    EXPECT_EQ(CellPixel(IndexOf(3), 0), kListBk);
    EXPECT_EQ(ClientPixel(CPoint(HeaderItemRect(1).CenterPoint().x, rectClient.bottom - 5)), clrSorted);
    EXPECT_EQ(CellPixel(IndexOf(2), 1), kOwnCellBk);

    // Leaving theme mode must bring the system's window colour back, both as the list's setting
    // and on screen.
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    EXPECT_EQ(COLORREF(m_list.SendMessage(LVM_GETBKCOLOR)), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ClientPixel(CPoint(rectClient.right - 5, rectClient.bottom - 5)), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(ListCtrlTest, ASelectionInAnUnfocusedListWithoutShowSelAlwaysKeepsThePlatformsColours)
{
    CreateList();
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    // The list has no focus and lacks LVS_SHOWSELALWAYS, so the selected row looks like any other.
    m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(CellPixel(0, 0), kListBk);
}

TEST_F(ListCtrlTest, AfterAStyleChangeToTheListViewTheSelectionTakesTheThemesColours)
{
    CreateList();
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_list.SetFocus();
    m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(m_list.GetCurrentView(), LV_VIEW_DETAILS);
    // Changes the view through the window style alone, so the list has to notice the change for
    // its theme drawing to match.
    m_list.ModifyStyle(LVS_TYPEMASK, LVS_LIST);
    EXPECT_EQ(m_list.GetCurrentView(), LV_VIEW_LIST);
    m_list.Invalidate();
    CRect rectLabel;
    // In list view the label's top right corner lies inside the selection but away from the text.
    m_list.GetItemRect(0, rectLabel, LVIR_LABEL);
    EXPECT_EQ(ClientPixel(CPoint(rectLabel.right - 2, rectLabel.top + 1)), kSelectedFocused);
}

TEST_F(ListCtrlTest, ThemedCheckBoxesToggleByClickAndSpaceAndTheOwnerHears)
{
    CreateList(0, LVS_EX_CHECKBOXES);
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_list.UpdateWindow();
    EXPECT_EQ(CheckState(0), 1);
    CRect rectIcon;
    m_list.GetItemRect(0, rectIcon, LVIR_ICON);
    CRect rectState;
    m_list.GetItemRect(0, rectState, LVIR_BOUNDS);
    // The box lies between the item's left bound and its icon: with these at 0 and 20 the middle
    // is x = 10.
    const CPoint ptBox((rectState.left + rectIcon.left) / 2, rectIcon.CenterPoint().y);
    EXPECT_EQ(ClientPixel(ptBox), kListClearFill);

    // Filling the list also changed items; only notices from the click on are to be counted.
    m_host.notifications.clear();
    CPoint ptScreen = ptBox;
    m_list.ClientToScreen(&ptScreen);
    Click(ptScreen);
    EXPECT_EQ(CheckState(0), 2);
    EXPECT_EQ(ClientPixel(ptBox), kListCheckedFill);
    // The exclusive or leaves the bits that changed. From unchecked 0x1000 to checked 0x2000 it is
    // 0x3000, which counts; a mere change of selection or focus leaves no state image bits and
    // doesn't.
    const auto checkChanged = [](const NMLISTVIEW& nm)
    {
        return nm.hdr.code == UINT(LVN_ITEMCHANGED) && nm.iItem == 0 && (nm.uChanged & LVIF_STATE) != 0 &&
               ((nm.uNewState ^ nm.uOldState) & LVIS_STATEIMAGEMASK) != 0;
    };
    EXPECT_EQ(std::count_if(m_host.notifications.begin(), m_host.notifications.end(), checkChanged), 1);

    // Space toggles the item with the focus, which a click on its label gives.
    Click(CellPoint(0, 0, 6));
    m_host.notifications.clear();
    Key(VK_SPACE);
    EXPECT_EQ(CheckState(0), 1);
    EXPECT_EQ(std::count_if(m_host.notifications.begin(), m_host.notifications.end(), checkChanged), 1);
    // Down moves the focus to row 1, so this Space checks that row and leaves the box of row 0
    // clear.
    Key(VK_DOWN);
    Key(VK_SPACE);
    EXPECT_EQ(CheckState(1), 2);
    EXPECT_EQ(ClientPixel(ptBox), kListClearFill);
}

TEST_F(ListCtrlTest, ACutOffCellShowsWholeInATipUntilAClick)
{
    CreateList();
    // The first row's short name fits its column, so no tip may appear. Two moves make sure that
    // the list sees the pointer travel within the cell.
    MoveMouse(CellPoint(0, 1, 6));
    MoveMouse(CellPoint(0, 1, 10));
    EXPECT_FALSE(m_list.IsTipShown());

    // The second row's name is far wider than its 80 pixels.
    MoveMouse(CellPoint(1, 1, 6));
    MoveMouse(CellPoint(1, 1, 10));
    EXPECT_TRUE(m_list.IsTipShown());

    Click(CellPoint(1, 1, 10));
    EXPECT_FALSE(m_list.IsTipShown());
    // Takes the pointer off the list, so that it doesn't hover there when the next window appears.
    MoveMouse(CPoint(5, 5));
}

// A list without tips: deactivating the list view's own tips costs GDI objects in Wine's list view.
TEST_F(ListCtrlTest, ThemedCheckBoxesLeaveNoGdiObjectsBehind)
{
    // One whole life of a list with themed check boxes, from creation to the last queued message,
    // so what remains afterwards was left behind by it.
    const auto createAndDestroy = [this]
    {
        CZUVIListCtrl list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 310, 200), &m_host, kListCtrlId));
        list.SetExtendedStyle(LVS_EX_CHECKBOXES);
        list.InsertColumn(0, L"Number", LVCFMT_LEFT, 120);
        list.InsertItem(0, L"1");
        list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        list.UpdateWindow();
        list.DestroyWindow();
        Pump();
    };
    EXPECT_EQ(GdiObjectsLeftBehind(createAndDestroy), 0);
}

// A disabled list greys its rows, as the other controls do.
TEST_F(ListCtrlTest, ADisabledListShowsItsTextGrey)
{
    // The library's own theme replaces the colouring one, whose fixed text colour would not show
    // the greying.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
    CreateList();
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    // Measured while the list is enabled, as the reference. The row is found by value, as in the
    // other tests.
    const int nEnabled = editstest::DarkestLuminance(m_list, CellRect(IndexOf(3), 0));
    m_list.EnableWindow(FALSE);
    m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_LT(nEnabled, 60) << "enabled text is dark";
    // The gap between the two limits, below 60 enabled and at least 100 disabled, keeps dark text
    // and grey text clearly apart.
    for (const LPARAM lRow : {3, 2})
        EXPECT_GE(editstest::DarkestLuminance(m_list, CellRect(IndexOf(lRow), 0)), 100) << "row " << lRow;
}
