// Control wrappers over real controls: their messages, and owner drawing that the parent hands back
// to the control.

#include <gtest/gtest.h>

#include "platform/mfc/Mfc.h"

namespace
{
// Windows sends the draw request for an owner-drawn button to its parent, so DrawItem runs only if
// the parent's window class passes it back to this object. The counter shows that it arrived, the
// fill that the DC and rectangle in it were usable.
class COwnerDrawButton : public CButton
{
public:
    int m_draws = 0;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        ++m_draws;
        CDC::FromHandle(lpDrawItemStruct->hDC)->FillSolidRect(&lpDrawItemStruct->rcItem, RGB(0, 200, 0));
    }
};

// Each test gets a fresh parent, and an assertion failing in SetUp keeps the test body from
// running. The controls are locals of the test bodies, so they are destroyed before m_parent, the
// fixture's member.
class ControlsTest : public ::testing::Test
{
protected:
    // hidden where it can be: under the test display, hiding a shown top-level window costs seconds
    void SetUp() override
    {
        ASSERT_TRUE(
            m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("controls"), WS_POPUP, 0, 0, 400, 300, nullptr, nullptr));
    }

    CWnd m_parent;
};

TEST_F(ControlsTest, OwnerDrawnButtonDrawsItselfThroughReflection)
{
    COwnerDrawButton button;
    ASSERT_TRUE(button.Create(_T("owner"), WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 40), &m_parent, 10));
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);  // painting needs a shown window
    // Sends the pending paint at once, so the test needs no message loop.
    button.UpdateWindow();
    EXPECT_GT(button.m_draws, 0);
    CClientDC dc(&button);
    // The button is 50 by 30 pixels, so client point (5, 5) lies inside the filled rectangle.
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 200, 0));
}

TEST_F(ControlsTest, ListAndComboBoxesHoldTheirStrings)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &m_parent, 11));
    EXPECT_EQ(combo.AddString(_T("one")), 0);
    EXPECT_EQ(combo.AddString(_T("two")), 1);
    combo.SetItemData(1, 42);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    CString text;
    combo.GetLBText(combo.GetCurSel(), text);
    EXPECT_EQ(text, CString(_T("two")));
    EXPECT_EQ(combo.GetItemData(1), DWORD_PTR(42));

    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 100, 100), &m_parent, 12));
    list.AddString(_T("alpha"));
    // Inserting at 0 pushes "alpha" down to index 1, where the exact search below must find it;
    // its -1 starts the search at the first item.
    list.InsertString(0, _T("beta"));
    EXPECT_EQ(list.GetCount(), 2);
    list.GetText(0, text);
    EXPECT_EQ(text, CString(_T("beta")));
    EXPECT_EQ(list.FindStringExact(-1, _T("alpha")), 1);
}

TEST_F(ControlsTest, ListAndTreeViewsHoldTheirItems)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_parent, 13));
    EXPECT_EQ(list.InsertColumn(0, _T("Address"), LVCFMT_LEFT, 120), 0);
    EXPECT_EQ(list.InsertColumn(1, _T("Status"), LVCFMT_LEFT, 80), 1);
    EXPECT_EQ(list.InsertItem(0, _T("a@example.com")), 0);
    // Row 0, column 1: column 0 holds the text given to InsertItem.
    EXPECT_TRUE(list.SetItemText(0, 1, _T("Valid")));
    EXPECT_TRUE(list.SetItemData(0, 7));
    EXPECT_EQ(list.GetItemText(0, 0), CString(_T("a@example.com")));
    EXPECT_EQ(list.GetItemText(0, 1), CString(_T("Valid")));
    EXPECT_EQ(list.GetItemData(0), DWORD_PTR(7));
    EXPECT_NE(list.GetHeaderCtrl(), nullptr);
    // The header counts columns, not rows: two were inserted, against one item.
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);

    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 200, 200), &m_parent, 14));
    HTREEITEM root = tree.InsertItem(_T("root"));
    HTREEITEM child = tree.InsertItem(_T("child"), root);
    EXPECT_EQ(tree.GetChildItem(root), child);
    EXPECT_EQ(tree.GetParentItem(child), root);
    EXPECT_EQ(tree.GetItemText(child), CString(_T("child")));
    // The count covers the nested child too, even though the root was never expanded.
    EXPECT_EQ(tree.GetCount(), 2u);
}

TEST_F(ControlsTest, RangeControlsKeepTheirPositions)
{
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_VISIBLE, CRect(0, 0, 150, 30), &m_parent, 15));
    slider.SetRange(0, 50);
    slider.SetPos(70);
    EXPECT_EQ(slider.GetPos(), 50) << "clamped to the range";
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_VISIBLE, CRect(0, 40, 150, 60), &m_parent, 16));
    // Position 120 lies above a progress bar's default maximum of 100, so reading it back also
    // shows that the new range took effect.
    progress.SetRange32(0, 200);
    progress.SetPos(120);
    EXPECT_EQ(progress.GetPos(), 120);
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_VISIBLE, CRect(0, 70, 20, 90), &m_parent, 17));
    spin.SetRange(-5, 5);
    spin.SetPos(3);
    EXPECT_EQ(spin.GetPos(), 3);
}
}  // namespace
