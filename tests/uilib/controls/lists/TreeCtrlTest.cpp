// The library's tree as a real window: expansion by keys and selection by clicks reach the owner;
// theme mode paints the theme's colours for each item state and gives the platform's defaults back;
// the theme's check boxes toggle by click and Space; a cut-off label shows whole in a tip.
#include "uilib/controls/lists/ZUVITreeCtrl.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

using namespace editstest;

namespace treectrltest
{
constexpr UINT kTreeId = 340;
constexpr COLORREF kTreeBk = RGB(250, 240, 200);
constexpr COLORREF kTreeText = RGB(90, 40, 10);
constexpr COLORREF kFocusedBk = RGB(0, 140, 60);
constexpr COLORREF kUnfocusedBk = RGB(150, 150, 0);
constexpr COLORREF kLine = RGB(200, 0, 200);
constexpr COLORREF kCheckedFill = RGB(220, 30, 30);
constexpr COLORREF kClearFill = RGB(30, 30, 220);
constexpr COLORREF kBorder = RGB(255, 0, 128);

// Colours no system scheme uses, by item state, and check boxes filled by their state.
class TreeColouringTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(TreeColouringTheme)
public:
    // Focus matters only for a selected item: an unselected one gets kTreeBk whether or not the
    // tree has the focus, while a selected one gets kFocusedBk or kUnfocusedBk. One pixel of the
    // label is therefore enough to tell the three cases apart.
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl*, BOOL bSelected, BOOL bFocused, BOOL) override
    {
        return !bSelected ? kTreeBk : bFocused ? kFocusedBk : kUnfocusedBk;
    }
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl*, BOOL bSelected, BOOL, BOOL) override
    {
        return bSelected ? RGB(255, 255, 255) : kTreeText;
    }
    COLORREF GetTreeControlLineColor(CZUVITreeCtrl*) override { return kLine; }
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd*, BOOL) override { pDC->Draw3dRect(rect, kBorder, kBorder); }
    // State 1 means checked here, whereas the tree numbers its state images 1 for clear and 2 for
    // checked. An item whose CheckState is 2 must therefore show kCheckedFill.
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL, BOOL, BOOL) override
    {
        rect.DeflateRect(2, 2);
        pDC->FillSolidRect(rect, nState == 1 ? kCheckedFill : kClearFill);
    }
};
IMPLEMENT_DYNCREATE(TreeColouringTheme, CZUVIVisualManager)

// Records the tree notifications its children send.
class CTreeHost : public CHostWnd
{
public:
    // Kept in order of arrival with repeats. Tests clear it just before an action, so that Saw
    // cannot be satisfied by something sent earlier.
    std::vector<UINT> notifications;

    bool Saw(UINT nCode) const
    {
        return std::find(notifications.begin(), notifications.end(), nCode) != notifications.end();
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY. The
        // code is recorded before the base class handles the message, so its result does not
        // affect the record.
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->idFrom == kTreeId)
            notifications.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// A tree that shows cut-off labels in its tip, as a derived tree switches on.
class CTipTree : public CZUVITreeCtrl
{
public:
    CTipTree() { m_bInPlaceToolTips = TRUE; }
    BOOL IsTipShown() const { return m_LabelTip.IsVisible(); }
};
}  // namespace treectrltest

using namespace treectrltest;

class TreeCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any window exists, so the host and the tree start under the colouring theme.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(TreeColouringTheme));
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 400, 400), RGB(0xF0, 0xE0, 0xD0)));
    }

    void TearDown() override
    {
        // Not every test creates m_tree, and with no window the handle is null and the call is
        // skipped. The child goes before its host, and the theme is reset last, once both windows
        // are gone.
        if (::IsWindow(m_tree.GetSafeHwnd()))
            m_tree.DestroyWindow();
        m_host.DestroyWindow();
        Pump();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    // Builds Root with two children, then Other. Root starts collapsed, so the rows shown are Root
    // and Other; once expanded they are Root, Child, Second child and Other. Tests that move by
    // keys count on this order.
    void CreateTree(DWORD dwExtraStyle = 0)
    {
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                      TVS_SHOWSELALWAYS | dwExtraStyle,
                                  CRect(10, 10, 250, 250), &m_host, kTreeId));
        m_root = Insert(L"Root", TVI_ROOT);
        m_child = Insert(L"Child", m_root);
        Insert(L"Second child", m_root);
        m_other = Insert(L"Other", TVI_ROOT);
        PumpFor(50);
    }

    HTREEITEM Insert(LPCWSTR lpszText, HTREEITEM hParent)
    {
        TVINSERTSTRUCTW insert{};
        insert.hParent = hParent;
        // Appending keeps siblings in the order of the calls, which fixes how many arrow presses
        // lead from one item to another.
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<LPWSTR>(lpszText);
        return m_tree.InsertItem(&insert);
    }

    CRect ItemRect(HTREEITEM hItem, BOOL bTextOnly)
    {
        CRect rect;
        m_tree.GetItemRect(hItem, rect, bTextOnly);
        return rect;
    }

    // Screen coordinates, as the mouse helpers take them. The point is 5 pixels in from the
    // label's left edge, not at its centre, because the centre of a cut-off label may lie outside
    // the tree.
    CPoint LabelPoint(HTREEITEM hItem)
    {
        const CRect rect = ItemRect(hItem, TRUE);
        CPoint point(rect.left + 5, rect.CenterPoint().y);
        m_tree.ClientToScreen(&point);
        return point;
    }

    // The state icon sits left of the label.
    CPoint CheckBoxPoint(HTREEITEM hItem)
    {
        // Measured from the text, not the row, so indentation does not matter: a label starting at
        // x = 60 gives x = 52. This relies on the tree having no normal image list, whose icon
        // would stand between the box and the label.
        const CRect rect = ItemRect(hItem, TRUE);
        CPoint point(rect.left - 8, rect.CenterPoint().y);
        m_tree.ClientToScreen(&point);
        return point;
    }

    COLORREF ClientPixel(CPoint point) { return editstest::ClientPixel(m_tree, point); }

    COLORREF CheckBoxPixel(HTREEITEM hItem)
    {
        CPoint point = CheckBoxPoint(hItem);
        m_tree.ScreenToClient(&point);
        return ClientPixel(point);
    }

    BOOL IsExpanded(HTREEITEM hItem) { return (m_tree.GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }
    // The state image index sits in bits 12 to 15 of the item state, so 0x2000 gives 2. 0 means no
    // state image, 1 a clear box and 2 a checked one.
    int CheckState(HTREEITEM hItem) { return int(m_tree.GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12); }

    HTREEITEM Selected() { return m_tree.GetSelectedItem(); }

    CTreeHost m_host;
    CTipTree m_tree;
    HTREEITEM m_root = nullptr;
    HTREEITEM m_child = nullptr;
    HTREEITEM m_other = nullptr;
};

TEST_F(TreeCtrlTest, KeysExpandAndClicksSelectAndTheOwnerHears)
{
    CreateTree();
    ClickQueued(LabelPoint(m_root));
    EXPECT_EQ(Selected(), m_root);
    EXPECT_TRUE(m_host.Saw(UINT(TVN_SELCHANGEDW)));

    m_host.notifications.clear();
    Key(VK_RIGHT);
    EXPECT_TRUE(IsExpanded(m_root));
    EXPECT_TRUE(m_host.Saw(UINT(TVN_ITEMEXPANDEDW)));

    // The child has a rectangle only while its parent is expanded, so its label point must be
    // worked out after the expansion.
    PumpFor(50);
    ClickQueued(LabelPoint(m_child));
    EXPECT_EQ(Selected(), m_child);
    // The first press goes from Child to Second child, the next to Other.
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Selected(), m_other);

    m_host.notifications.clear();
    // Root must be selected again first: Left collapses an expanded selected item, but on a leaf
    // it would merely move to the parent.
    ClickQueued(LabelPoint(m_root));
    Key(VK_LEFT);
    EXPECT_FALSE(IsExpanded(m_root));
    EXPECT_TRUE(m_host.Saw(UINT(TVN_ITEMEXPANDEDW)));
}

TEST_F(TreeCtrlTest, ThemeModePaintsTheThemesColoursByItemStateAndGivesThePlatformsBack)
{
    CreateTree();
    m_tree.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETBKCOLOR)), kTreeBk);
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETTEXTCOLOR)), kTreeText);
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETLINECOLOR)), kLine);

    ClickQueued(LabelPoint(m_other));
    // Paints what is still pending, so that the pixels read next show the new selection.
    m_tree.UpdateWindow();
    CRect rectClient;
    m_tree.GetClientRect(rectClient);
    // Two short rows leave the bottom right corner of the client area empty, so this pixel shows
    // the plain background.
    EXPECT_EQ(ClientPixel(CPoint(rectClient.right - 10, rectClient.bottom - 10)), kTreeBk);
    const CRect rectLabel = ItemRect(m_other, TRUE);
    EXPECT_EQ(ClientPixel(CPoint(rectLabel.left + 1, rectLabel.top + 1)), kFocusedBk);

    // The selection stays shown (TVS_SHOWSELALWAYS) in the theme's colour for a tree without the focus.
    m_host.SetFocus();
    PumpFor(50);
    m_tree.UpdateWindow();
    EXPECT_EQ(ClientPixel(CPoint(rectLabel.left + 1, rectLabel.top + 1)), kUnfocusedBk);

    // The theme's border, on the screen and in a printed copy.
    EXPECT_EQ(WindowPixel(m_tree, 0, 0), kBorder);
    CClientDC screen(&m_tree);
    CDC printDC;
    printDC.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    // Made from the screen DC, since a bitmap compatible with a fresh memory DC would be
    // monochrome. 300 by 300 holds the whole 240 by 240 window.
    bitmap.CreateCompatibleBitmap(&screen, 300, 300);
    {
        // The block ends the selector's life before the bitmap and printDC are destroyed.
        CZUVIObjectSelector select(printDC, bitmap.GetSafeHandle());
        m_tree.SendMessage(WM_PRINT, WPARAM(printDC.GetSafeHdc()), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
        EXPECT_EQ(printDC.GetPixel(0, 0), kBorder);
    }

    m_tree.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    m_tree.UpdateWindow();
    EXPECT_NE(WindowPixel(m_tree, 0, 0), kBorder);
    // For the background and text, -1 is the platform's answer for "no colour set, use the
    // system's"; the line colour has CLR_DEFAULT for the same purpose.
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETBKCOLOR)), COLORREF(-1));
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETTEXTCOLOR)), COLORREF(-1));
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETLINECOLOR)), COLORREF(CLR_DEFAULT));
    m_tree.UpdateWindow();
    EXPECT_EQ(ClientPixel(CPoint(rectClient.right - 10, rectClient.bottom - 10)), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(TreeCtrlTest, ThemedCheckBoxesToggleByClickAndSpaceAndTheOwnerHears)
{
    CreateTree(TVS_CHECKBOXES);
    m_tree.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_tree.UpdateWindow();
    PumpFor(50);
    EXPECT_EQ(CheckState(m_other), 1);
    EXPECT_EQ(CheckBoxPixel(m_other), kClearFill);

    m_host.notifications.clear();
    ClickQueued(CheckBoxPoint(m_other));
    EXPECT_EQ(CheckState(m_other), 2);
    EXPECT_TRUE(m_host.Saw(UINT(NM_CLICK)));
    m_tree.UpdateWindow();
    EXPECT_EQ(CheckBoxPixel(m_other), kCheckedFill);

    // Space acts on the selected item, so Root is selected through its label, which leaves its box
    // clear. The first Space then takes it from 1 to 2 and the second back to 1.
    ClickQueued(LabelPoint(m_root));
    m_host.notifications.clear();
    Key(VK_SPACE);
    EXPECT_EQ(CheckState(m_root), 2);
    EXPECT_TRUE(m_host.Saw(UINT(TVN_KEYDOWN)));
    m_tree.UpdateWindow();
    EXPECT_EQ(CheckBoxPixel(m_root), kCheckedFill);
    Key(VK_SPACE);
    EXPECT_EQ(CheckState(m_root), 1);
}

TEST_F(TreeCtrlTest, TheApplicationsStateImagesAreNeverReplaced)
{
    CreateTree(TVS_CHECKBOXES);
    CImageList appImages;
    // Room for three images but none added, so the count is 0 and a picture drawn into this list
    // by the theme would show up in it.
    ASSERT_TRUE(appImages.Create(16, 16, ILC_COLOR32, 3, 0));
    m_tree.SetImageList(&appImages, TVSIL_STATE);
    m_tree.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_tree.UpdateWindow();
    // A theme change is a second occasion on which check box pictures could be replaced, so the
    // list must survive this as well as the switch to theme mode.
    m_tree.SendMessage(RUVO_CHANGEVISUALMANAGER);
    m_tree.UpdateWindow();
    EXPECT_EQ(m_tree.GetImageList(TVSIL_STATE)->GetSafeHandle(), appImages.GetSafeHandle());
    EXPECT_EQ(appImages.GetImageCount(), 0);
    // The list is a local that dies before m_tree's window does, so it is detached first.
    m_tree.SetImageList(nullptr, TVSIL_STATE);
}

TEST_F(TreeCtrlTest, ThemedCheckBoxesLeaveNoGdiObjectsBehind)
{
    // Each run uses a tree of its own and destroys it, pumping the remaining messages before the
    // count is taken. m_tree stays without a window in this test.
    const auto createAndDestroy = [this]
    {
        CZUVITreeCtrl tree;
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(10, 10, 250, 250), &m_host, kTreeId));
        tree.InsertItem(L"Item");
        tree.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        tree.UpdateWindow();
        tree.DestroyWindow();
        Pump();
    };
    EXPECT_EQ(GdiObjectsLeftBehind(createAndDestroy), 0);
}

TEST_F(TreeCtrlTest, ACutOffLabelShowsWholeInATipUntilAKeyIsPressed)
{
    CreateTree();
    HTREEITEM hLong = Insert(L"A label far too long to fit into the width of this small tree control", TVI_ROOT);
    m_tree.SetFocus();
    m_tree.UpdateWindow();

    // A label that fits comes first, to show that hovering alone brings up no tip. The second
    // move, 4 pixels on, stays within the same label.
    MoveMouse(LabelPoint(m_other));
    MoveMouse(LabelPoint(m_other) + CSize(4, 0));
    EXPECT_FALSE(m_tree.IsTipShown());

    MoveMouse(LabelPoint(hLong));
    MoveMouse(LabelPoint(hLong) + CSize(4, 0));
    EXPECT_TRUE(m_tree.IsTipShown());

    // Shift neither moves the selection nor scrolls, so the tip can only have gone because of the
    // key press itself.
    Key(VK_SHIFT);
    EXPECT_FALSE(m_tree.IsTipShown());
    MoveMouse(CPoint(5, 5));
}

// The platform's tree keeps black labels when disabled; the library's greys them.
TEST_F(TreeCtrlTest, ADisabledTreeShowsItsLabelsGrey)
{
    // The colouring theme returns the same text colour for enabled and disabled trees, which would
    // hide the greying, so the base theme takes its place. TearDown resets it.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
    CreateTree();
    m_tree.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_LT(editstest::DarkestLuminance(m_tree, ItemRect(m_other, TRUE)), 60) << "enabled labels are dark";
    m_tree.EnableWindow(FALSE);
    m_tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The limits leave a gap, below 60 enabled and at least 100 disabled, so a slight change in
    // shade cannot pass for greying.
    EXPECT_GE(editstest::DarkestLuminance(m_tree, ItemRect(m_other, TRUE)), 100);
}
