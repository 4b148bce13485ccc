// The library's tree as a real window: expansion by keys and selection by clicks reach the owner,
// and theme mode switches the theme's colours on and the platform's defaults back.
#include "uilib/controls/ZUVITreeCtrl.h"

#include "EditsTestSupport.h"
#include "uilib/drawing/ZUVIVisualManager.h"

using namespace editstest;

namespace treectrltest
{
// Puts a tree control inside a host window that logs the codes of the notifications the tree
// sends, then drives the tree with real mouse and key input. SetUp builds two top-level items, the
// first with two children, and keeps handles to three of the four. The tests turn a handle into a
// screen point to click and then ask the control itself what is selected or expanded. The log
// keeps growing until a test clears it, so it is cleared just before a step whose notification
// must be proved.
constexpr UINT kTreeId = 340;

// The tree waits for the release in a loop of its own (drag detection): both go in before anything is pumped.
void ClickQueued(CPoint ptScreen)
{
    PressQueued(ptScreen);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);
}

// Records the tree notifications its children send.
class CTreeHost : public CHostWnd
{
public:
    std::vector<UINT> notifications;

    bool Saw(UINT nCode) const
    {
        return std::find(notifications.begin(), notifications.end(), nCode) != notifications.end();
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY; the id
        // test then leaves out other senders.
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->idFrom == kTreeId)
            notifications.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};
}  // namespace treectrltest

using namespace treectrltest;

class TreeCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here makes the framework skip the test body, but TearDown still runs.
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 400, 400), RGB(0xF0, 0xE0, 0xD0)));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                      TVS_SHOWSELALWAYS,
                                  CRect(10, 10, 250, 250), &m_host, kTreeId));
        m_root = Insert(L"Root", TVI_ROOT);
        m_child = Insert(L"Child", m_root);
        Insert(L"Second child", m_root);
        m_other = Insert(L"Other", TVI_ROOT);
        PumpFor(50);
    }

    void TearDown() override
    {
        m_tree.DestroyWindow();
        m_host.DestroyWindow();
        Pump();
    }

    HTREEITEM Insert(LPCWSTR lpszText, HTREEITEM hParent)
    {
        TVINSERTSTRUCTW insert{};
        insert.hParent = hParent;
        // TVI_LAST keeps siblings in the order of the calls, which the Down key steps in the first
        // test rely on.
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<LPWSTR>(lpszText);
        return m_tree.InsertItem(&insert);
    }

    CPoint LabelPoint(HTREEITEM hItem)
    {
        RECT rect{};
        // TRUE asks for the text's rectangle alone, so the point misses the expand button and the
        // lines. An item under a collapsed parent has no rectangle, so m_child can be aimed at
        // only once m_root is open.
        TreeView_GetItemRect(m_tree.GetSafeHwnd(), hItem, &rect, TRUE);
        CPoint point(rect.left + 5, (rect.top + rect.bottom) / 2);
        m_tree.ClientToScreen(&point);
        return point;
    }

    BOOL IsExpanded(HTREEITEM hItem)
    {
        return (m_tree.SendMessage(TVM_GETITEMSTATE, WPARAM(hItem), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }

    HTREEITEM Selected() { return reinterpret_cast<HTREEITEM>(m_tree.SendMessage(TVM_GETNEXTITEM, TVGN_CARET)); }

    CTreeHost m_host;
    CZUVITreeCtrl m_tree;
    HTREEITEM m_root = nullptr;
    HTREEITEM m_child = nullptr;
    HTREEITEM m_other = nullptr;
};

TEST_F(TreeCtrlTest, KeysExpandAndClicksSelectAndTheOwnerHears)
{
    ClickQueued(LabelPoint(m_root));
    EXPECT_EQ(Selected(), m_root);
    EXPECT_TRUE(m_host.Saw(UINT(TVN_SELCHANGEDW)));

    m_host.notifications.clear();
    Key(VK_RIGHT);
    EXPECT_TRUE(IsExpanded(m_root));
    EXPECT_TRUE(m_host.Saw(UINT(TVN_ITEMEXPANDEDW)));

    PumpFor(50);
    ClickQueued(LabelPoint(m_child));
    EXPECT_EQ(Selected(), m_child);
    // From the first child, one Down reaches the second child and the next reaches m_other, the
    // following visible row.
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Selected(), m_other);

    m_host.notifications.clear();
    // The root is selected first because Left on a child would move to its parent instead of
    // collapsing it.
    ClickQueued(LabelPoint(m_root));
    Key(VK_LEFT);
    EXPECT_FALSE(IsExpanded(m_root));
    EXPECT_TRUE(m_host.Saw(UINT(TVN_ITEMEXPANDEDW)));
}

TEST_F(TreeCtrlTest, ThemeModeTakesTheThemesColoursAndGivesThemBack)
{
    // A value of -1 means that no colour has been set and the control uses the system's.
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETBKCOLOR)), COLORREF(-1));
    m_tree.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    EXPECT_TRUE(m_tree.IsVisualManagerStyle());
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETBKCOLOR)), pTheme->GetTreeControlBkColor(&m_tree));
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETTEXTCOLOR)), pTheme->GetTreeControlTextColor(&m_tree));

    m_tree.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETBKCOLOR)), COLORREF(-1));
    EXPECT_EQ(COLORREF(m_tree.SendMessage(TVM_GETTEXTCOLOR)), COLORREF(-1));
}
