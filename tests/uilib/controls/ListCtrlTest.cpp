// The library's list control as a real window: clicks on a column header sort by the overridable
// comparison, ascending first and descending on the next click.
#include "uilib/controls/ZUVIListCtrl.h"

#include "EditsTestSupport.h"

using namespace editstest;

namespace listctrltest
{
constexpr UINT kListCtrlId = 350;

// Orders items by the number kept as their lParam.
class CNumberList : public CZUVIListCtrl
{
public:
    // The sign of the difference gives the order: 3 against 1 yields 2, so 3 sorts after 1. The
    // test's values are small enough for the narrowing to int.
    int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int) override { return int(lParam1 - lParam2); }
};
}  // namespace listctrltest

using namespace listctrltest;

class ListCtrlTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // The list exists only in tests that called CreateList.
        if (::IsWindow(m_list.GetSafeHwnd()))
            m_list.DestroyWindow();
        HostedTest::TearDown();
    }

    // Inserts 3, 1, 2, which is neither ascending nor descending, so both sorted orders differ
    // from the starting one. Each value is both the row's text and its lParam, which the
    // comparison uses.
    void CreateList()
    {
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(10, 10, 310, 180), &m_host,
                                  kListCtrlId));
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 120;
        column.pszText = const_cast<LPWSTR>(L"Number");
        m_list.SendMessage(LVM_INSERTCOLUMNW, 0, LPARAM(&column));
        int nRow = 0;
        for (int nValue : {3, 1, 2})
        {
            CString strText;
            strText.Format(L"%d", nValue);
            LVITEMW item{};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = nRow++;
            item.pszText = const_cast<LPWSTR>(strText.GetString());
            item.lParam = nValue;
            m_list.SendMessage(LVM_INSERTITEMW, 0, LPARAM(&item));
        }
        PumpFor(50);
    }

    // Reads the lParam of each row from top to bottom, so the result shows the order the control
    // itself holds.
    std::vector<LPARAM> Order()
    {
        std::vector<LPARAM> order;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
        {
            LVITEMW item{};
            item.mask = LVIF_PARAM;
            item.iItem = i;
            m_list.SendMessage(LVM_GETITEMW, 0, LPARAM(&item));
            order.push_back(item.lParam);
        }
        return order;
    }

    // The header is a window of its own and reports item rectangles in its own client coordinates,
    // so the conversion must go through the header and not the list.
    CPoint HeaderPoint()
    {
        HWND hHeader = reinterpret_cast<HWND>(m_list.SendMessage(LVM_GETHEADER));
        RECT rect{};
        ::SendMessageW(hHeader, HDM_GETITEMRECT, 0, LPARAM(&rect));
        POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ::ClientToScreen(hHeader, &point);
        return CPoint(point);
    }

    CNumberList m_list;
};

TEST_F(ListCtrlTest, HeaderClicksSortAscendingThenDescending)
{
    CreateList();
    Click(HeaderPoint());
    EXPECT_EQ(m_list.GetSortColumn(), 0);
    EXPECT_TRUE(m_list.IsSortAscending());
    EXPECT_EQ(Order(), (std::vector<LPARAM>{1, 2, 3}));
    // Click waits out the double-click time since the last press, so this counts as a second
    // single click.
    Click(HeaderPoint());
    EXPECT_FALSE(m_list.IsSortAscending());
    EXPECT_EQ(Order(), (std::vector<LPARAM>{3, 2, 1}));

    m_list.EnableSortOnHeaderClick(FALSE);
    Click(HeaderPoint());
    // Still descending: had the click sorted, the direction would have flipped back to 1, 2, 3.
    EXPECT_EQ(Order(), (std::vector<LPARAM>{3, 2, 1}));
}

TEST_F(ListCtrlTest, ThemeModeSetsTheThemesBackground)
{
    CreateList();
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    EXPECT_EQ(COLORREF(m_list.SendMessage(LVM_GETBKCOLOR)), m_list.GetBkColor());
    // Switched off after having been on, so the next check covers the return to the system's
    // window colour.
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    EXPECT_EQ(COLORREF(m_list.SendMessage(LVM_GETBKCOLOR)), ::GetSysColor(COLOR_WINDOW));
}
