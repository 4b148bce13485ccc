// Tab windows as real windows: the tab list and its notifications, clicks, drags, close buttons,
// scrolling, renaming in place, the keyboard, automatic colours and the theme's painting.

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace tab_wnd_test
{
using editstest::ClientPixel;
using editstest::Key;
using editstest::MoveMouse;
using editstest::Press;
using editstest::PumpFor;
using editstest::Release;
using editstest::SendKey;
using editstest::Type;

// The parent of the tab window: records the registered notifications and can veto activation or
// a new label.
class HostWnd : public CWnd
{
public:
    struct Note
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    std::vector<Note> notes;
    BOOL bVetoActivation = FALSE;
    BOOL bRefuseRename = FALSE;

    int Count(UINT message) const
    {
        int n = 0;
        for (const Note& note : notes)
            n += note.message == message ? 1 : 0;
        return n;
    }
    const Note* Last(UINT message) const
    {
        for (auto it = notes.rbegin(); it != notes.rend(); ++it)
        {
            if (it->message == message)
                return &*it;
        }
        return nullptr;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        for (UINT watched : {RUVO_ONCHANGE_ACTIVE_TAB, RUVO_ON_CHANGING_ACTIVE_TAB, RUVO_ON_MOVE_TAB,
                             RUVO_ON_RENAME_TAB, RUVO_NEW_TAB, RUVO_CHANGE_TAB_SELECTION})
        {
            if (message == watched)
            {
                notes.push_back({message, wParam, lParam});
                if (message == RUVO_ON_CHANGING_ACTIVE_TAB)
                    return bVetoActivation;
                if (message == RUVO_ON_RENAME_TAB)
                    return bRefuseRename;
                return 0;
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A page that records WM_CLOSE instead of going away.
class PageWnd : public CWnd
{
public:
    int nCloses = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE)
        {
            ++nCloses;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class TabWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        ASSERT_TRUE(m_host.CreateEx(0, lpszClass, L"Tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                    CRect(60, 60, 560, 360), nullptr, 0));
        BringToFront(m_host.GetSafeHwnd());
    }

    void TearDown() override
    {
        if (m_tabs.GetSafeHwnd() != nullptr)
            m_tabs.DestroyWindow();
        m_host.DestroyWindow();
    }

    // Creates the tab window over the host's client area with pages labelled as given.
    void CreateTabs(int nStyle, const std::vector<CString>& labels, int location = CZUVIBaseTabWnd::LOCATION_TOP,
                    BOOL bCloseButton = FALSE)
    {
        CRect rectClient;
        m_host.GetClientRect(rectClient);
        ASSERT_TRUE(m_tabs.Create(nStyle, rectClient, &m_host, 100, location, bCloseButton));
        m_tabs.EnableAutoDestroy(FALSE);
        for (const CString& label : labels)
            AddPage(label);
        PumpFor(50);
        m_host.notes.clear();
    }

    void AddPage(const CString& label)
    {
        m_pages.push_back(std::make_unique<PageWnd>());
        PageWnd& page = *m_pages.back();
        ASSERT_TRUE(page.Create(nullptr, label, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &m_tabs,
                                200 + UINT(m_pages.size())));
        m_tabs.AddTab(&page, label);
    }

    CPoint TabCentre(int nTab)
    {
        CRect rect;
        EXPECT_TRUE(m_tabs.GetTabRect(nTab, rect));
        m_tabs.ClientToScreen(rect);
        return rect.CenterPoint();
    }

    CString Label(int nTab) const
    {
        CString label;
        m_tabs.GetTabLabel(nTab, label);
        return label;
    }

    HostWnd m_host;
    CZUVITabWnd m_tabs;
    std::vector<std::unique_ptr<PageWnd>> m_pages;
};

TEST_F(TabWnd, TheFirstTabBecomesActiveAndInsertingAtTheActiveIndexTakesItsPlaceQuietly)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"One"});
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);
    EXPECT_TRUE(m_pages[0]->IsWindowVisible());

    m_pages.push_back(std::make_unique<PageWnd>());
    ASSERT_TRUE(m_pages.back()->Create(nullptr, L"Zero", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &m_tabs, 299));
    m_tabs.InsertTab(m_pages.back().get(), L"Zero", 0);
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);
    EXPECT_EQ(m_tabs.GetActiveWnd(), m_pages.back().get());
    EXPECT_FALSE(m_pages[0]->IsWindowVisible());
    EXPECT_EQ(m_host.Count(RUVO_ONCHANGE_ACTIVE_TAB), 0);

    // A page whose control id is -1 is refused.
    CWnd bad;
    ASSERT_TRUE(bad.Create(nullptr, L"Bad", WS_CHILD, CRect(0, 0, 5, 5), &m_tabs, UINT(-1)));
    m_tabs.AddTab(&bad, L"Bad");
    EXPECT_EQ(m_tabs.GetTabsNum(), 2);
    bad.DestroyWindow();
}

TEST_F(TabWnd, RemovingAndHidingTabsChoosesTheNextActiveTab)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"A", L"B", L"C", L"D"});
    m_tabs.SetActiveTab(2);
    m_host.notes.clear();

    // A tab before the active one goes: the active page stays active under its new index.
    ASSERT_TRUE(m_tabs.RemoveTab(0));
    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
    EXPECT_EQ(m_tabs.GetActiveWnd(), m_pages[2].get());
    ASSERT_NE(m_host.Last(RUVO_ONCHANGE_ACTIVE_TAB), nullptr);
    EXPECT_EQ(int(m_host.Last(RUVO_ONCHANGE_ACTIVE_TAB)->wParam), 1);

    // Hiding the active tab activates the next visible tab at a higher index first.
    ASSERT_TRUE(m_tabs.ShowTab(1, FALSE));
    EXPECT_EQ(m_tabs.GetActiveTab(), 2);
    EXPECT_FALSE(m_pages[2]->IsWindowVisible());
    CRect rect;
    EXPECT_FALSE(m_tabs.GetTabRect(1, rect));

    // Bad indexes are refused without touching anything.
    EXPECT_FALSE(m_tabs.RemoveTab(7));
    EXPECT_FALSE(m_tabs.ShowTab(-2, TRUE));
    m_tabs.SwapTabs(0, m_tabs.GetTabsNum());
    EXPECT_EQ(Label(0), CString(L"B"));

    // The first visible tab from a start past all visible tabs wraps to the first one.
    int nTab = -1;
    m_tabs.GetFirstVisibleTabFrom(3, nTab);
    EXPECT_EQ(nTab, 0);

    // The last tab going behaves as removing all tabs and tells the parent -1.
    m_tabs.RemoveTab(2);
    m_tabs.RemoveTab(1);
    m_host.notes.clear();
    ASSERT_TRUE(m_tabs.RemoveTab(0));
    EXPECT_EQ(m_tabs.GetTabsNum(), 0);
    ASSERT_NE(m_host.Last(RUVO_ONCHANGE_ACTIVE_TAB), nullptr);
    EXPECT_EQ(int(m_host.Last(RUVO_ONCHANGE_ACTIVE_TAB)->wParam), -1);
}

TEST_F(TabWnd, LabelsOrdersAndAutomaticColours)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"A", L"B", L"C"});
    EXPECT_FALSE(m_tabs.SetTabLabel(1, L""));
    EXPECT_TRUE(m_tabs.SetTabLabel(1, L"Bee"));
    EXPECT_EQ(Label(1), CString(L"Bee"));
    CString title;
    m_pages[1]->GetWindowText(title);
    EXPECT_EQ(title, CString(L"Bee"));

    m_tabs.SetActiveTab(2);
    EXPECT_FALSE(m_tabs.SetTabsOrder({0, 1}));
    EXPECT_FALSE(m_tabs.SetTabsOrder({0, 0, 1}));  // not a permutation
    ASSERT_TRUE(m_tabs.SetTabsOrder({2, 0, 1}));
    EXPECT_EQ(Label(0), CString(L"C"));
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);

    m_tabs.MoveTab(0, -1);
    EXPECT_EQ(Label(2), CString(L"C"));
    EXPECT_EQ(m_tabs.GetActiveTab(), 2);

    // Seventeen tabs on the sixteen-colour palette: the seventeenth takes the first colour again.
    for (int i = 3; i < 17; ++i)
        AddPage(L"P");
    m_tabs.EnableAutoColor(TRUE);
    ASSERT_EQ(m_tabs.GetAutoColors().size(), 16u);
    EXPECT_EQ(m_tabs.GetTabBkColor(16), m_tabs.GetTabBkColor(0));
    EXPECT_EQ(m_tabs.GetTabBkColor(0), RGB(197, 212, 242));
    EXPECT_TRUE(m_tabs.HasColoredTabs());
    m_tabs.SetAutoColors({RGB(10, 20, 30)});
    EXPECT_EQ(m_tabs.GetTabBkColor(5), RGB(10, 20, 30));
    m_tabs.EnableAutoColor(FALSE);
    EXPECT_EQ(m_tabs.GetTabBkColor(5), COLORREF(-1));
    EXPECT_FALSE(m_tabs.HasColoredTabs());
}

TEST_F(TabWnd, AClickActivatesATabUnlessTheParentVetoes)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"First", L"Second", L"Third"});
    editstest::Click(TabCentre(1));
    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
    EXPECT_TRUE(m_pages[1]->IsWindowVisible());
    EXPECT_FALSE(m_pages[0]->IsWindowVisible());
    ASSERT_NE(m_host.Last(RUVO_ONCHANGE_ACTIVE_TAB), nullptr);
    EXPECT_EQ(int(m_host.Last(RUVO_ONCHANGE_ACTIVE_TAB)->wParam), 1);
    EXPECT_EQ(m_host.Count(RUVO_ONCHANGE_ACTIVE_TAB), 1);
    EXPECT_EQ(m_host.Last(RUVO_ONCHANGE_ACTIVE_TAB)->lParam, LPARAM(&m_tabs));

    m_host.bVetoActivation = TRUE;
    m_host.notes.clear();
    editstest::Click(TabCentre(2));
    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
    EXPECT_EQ(m_host.Count(RUVO_ON_CHANGING_ACTIVE_TAB), 1);
    EXPECT_EQ(m_host.Count(RUVO_ONCHANGE_ACTIVE_TAB), 0);
}

TEST_F(TabWnd, DraggingTheActiveTabOverItsNeighbourSwapsThem)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"Alpha", L"Beta", L"Gamma"});
    const CPoint ptFrom = TabCentre(0);
    const CPoint ptTo = TabCentre(1);
    Press(ptFrom);
    MoveMouse(CPoint((ptFrom.x + ptTo.x) / 2, ptFrom.y));
    MoveMouse(ptTo);
    Release(ptTo);
    EXPECT_EQ(Label(0), CString(L"Beta"));
    EXPECT_EQ(Label(1), CString(L"Alpha"));
    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
    EXPECT_EQ(m_tabs.GetActiveWnd(), m_pages[0].get());
    const HostWnd::Note* pMove = m_host.Last(RUVO_ON_MOVE_TAB);
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(int(pMove->wParam), 0);
    EXPECT_EQ(int(pMove->lParam), 1);
    EXPECT_FALSE(m_tabs.IsDragging());
    EXPECT_NE(::GetCapture(), m_tabs.GetSafeHwnd());

    // With swapping off the same drag leaves the order alone.
    m_tabs.EnableTabReorder(FALSE);
    m_tabs.SetActiveTab(0);
    Press(TabCentre(0));
    MoveMouse(TabCentre(1));
    Release(TabCentre(1));
    EXPECT_EQ(Label(0), CString(L"Beta"));
}

TEST_F(TabWnd, TheTabsCloseButtonClosesOnlyItsPage)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"A long first label", L"A long second label"});
    m_tabs.SetTabCloseButtonMode(CZUVITabWnd::CLOSE_ACTIVE);
    CRect rectClose;
    BOOL bHot = FALSE;
    BOOL bPressed = FALSE;
    ASSERT_TRUE(m_tabs.GetTabCloseButton(0, rectClose, bHot, bPressed));
    ASSERT_FALSE(rectClose.IsRectEmpty());
    m_tabs.GetTabCloseButton(1, rectClose, bHot, bPressed);
    EXPECT_TRUE(rectClose.IsRectEmpty());  // only the active tab carries one

    m_tabs.GetTabCloseButton(0, rectClose, bHot, bPressed);
    m_tabs.ClientToScreen(rectClose);
    editstest::Click(rectClose.CenterPoint());
    EXPECT_EQ(m_pages[0]->nCloses, 1);
    EXPECT_EQ(m_pages[1]->nCloses, 0);
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);
    editstest::Click(TabCentre(1));
    EXPECT_EQ(m_pages[0]->nCloses, 1);
}

TEST_F(TabWnd, ScrollButtonsMoveTheTabsAndNeverPastEitherEnd)
{
    std::vector<CString> labels;
    for (int i = 0; i < 12; ++i)
        labels.push_back(L"A wide tab label");
    CreateTabs(CZUVITabWnd::STYLE_3D_SCROLLED, labels);
    ASSERT_TRUE(m_tabs.HasScrollButtons());
    ASSERT_GT(m_tabs.GetMaxScrollOffset(), 0);
    CZUVITabButton* pLeft = m_tabs.GetButton(CZUVITabWnd::ID_SCROLL_LEFT);
    CZUVITabButton* pRight = m_tabs.GetButton(CZUVITabWnd::ID_SCROLL_RIGHT);
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pRight, nullptr);
    EXPECT_FALSE(pLeft->IsWindowEnabled());
    EXPECT_EQ(pRight->GetAutoRepeat(), 50);

    // Clicks, not holds: a button's repeat (its timer 1) would step on while a slow run pumps.
    const auto click = [](CZUVITabButton* pButton)
    {
        const testsupport::RepeatTicksHeldBack held(pButton->GetSafeHwnd(), {1});
        ASSERT_TRUE(held.IsHooked());
        ClickWindow(pButton->GetSafeHwnd());
    };
    click(pRight);
    PumpFor(100);
    EXPECT_GT(m_tabs.GetScrollOffset(), 0);
    EXPECT_TRUE(pLeft->IsWindowEnabled());
    for (int i = 0; i < 3; ++i)
        click(pLeft);
    EXPECT_EQ(m_tabs.GetScrollOffset(), 0);

    m_tabs.EnsureVisible(11);
    EXPECT_LE(m_tabs.GetScrollOffset(), m_tabs.GetMaxScrollOffset());
    CRect rectTab;
    m_tabs.GetTabRect(11, rectTab);
    CRect rectStrip;
    m_tabs.GetTabsRect(rectStrip);
    EXPECT_LE(rectTab.right, rectStrip.right);
}

// Tabs closed while the overlapping strip is scrolled to its end leave a tab to show first, and
// scrolling left from there stays among the tabs.
TEST_F(TabWnd, ClosingTabsWhileScrolledToTheEndKeepsTheFirstShownTabAmongTheTabs)
{
    CreateTabs(CZUVITabWnd::STYLE_ROUNDED_SCROLLED, std::vector<CString>(12, L"A wide tab label"));
    CZUVITabButton* pLeft = m_tabs.GetButton(CZUVITabWnd::ID_SCROLL_LEFT);
    CZUVITabButton* pRight = m_tabs.GetButton(CZUVITabWnd::ID_SCROLL_RIGHT);
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pRight, nullptr);
    for (int i = 0; i < 20 && pRight->IsWindowEnabled(); ++i)
        ClickWindow(pRight->GetSafeHwnd());
    ASSERT_GT(m_tabs.GetFirstShownTab(), 3);

    while (m_tabs.GetTabsNum() > 3)
        m_tabs.RemoveTab(m_tabs.GetTabsNum() - 1);
    EXPECT_GE(m_tabs.GetFirstShownTab(), 0);
    EXPECT_LT(m_tabs.GetFirstShownTab(), m_tabs.GetTabsNum());
    for (int i = 0; i < 4 && pLeft->IsWindowEnabled(); ++i)
        ClickWindow(pLeft->GetSafeHwnd());
    EXPECT_EQ(m_tabs.GetFirstShownTab(), 0);
    EXPECT_EQ(m_tabs.GetScrollOffset(), 0);
}

TEST_F(TabWnd, TabsTooWideForAStripWithoutButtonsShareItsWidth)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"x", L"A very very long label one", L"A very very long label two",
                                       L"A very very long label three", L"A very very long label four"});
    CRect rectStrip;
    m_tabs.GetTabsRect(rectStrip);
    CRect rectNarrow;
    m_tabs.GetTabRect(0, rectNarrow);
    EXPECT_EQ(rectNarrow.Width(), m_tabs.GetTabFullWidth(0));  // narrower than the share: its own width
    CRect rectLast;
    m_tabs.GetTabRect(4, rectLast);
    EXPECT_LE(rectLast.right, rectStrip.right + 4);
    CRect rectWide1;
    CRect rectWide2;
    m_tabs.GetTabRect(1, rectWide1);
    m_tabs.GetTabRect(2, rectWide2);
    EXPECT_EQ(rectWide1.Width(), rectWide2.Width());
    EXPECT_LT(rectWide1.Width(), m_tabs.GetTabFullWidth(1));
}

TEST_F(TabWnd, RenamingInPlaceTakesANonEmptyLabelTheParentAccepts)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"Old", L"Other"});
    m_tabs.EnableInPlaceEdit(TRUE);
    editstest::DoubleClickQueued(TabCentre(0));
    ASSERT_NE(m_tabs.GetRenameEdit(), nullptr);
    EXPECT_EQ(m_tabs.GetRenamedTab(), 0);

    // An empty label beeps and keeps the editor.
    Key(VK_DELETE);
    Key(VK_RETURN);
    EXPECT_NE(m_tabs.GetRenameEdit(), nullptr);
    EXPECT_EQ(Label(0), CString(L"Old"));

    Type(L"New");
    Key(VK_RETURN);
    EXPECT_EQ(m_tabs.GetRenameEdit(), nullptr);
    EXPECT_EQ(Label(0), CString(L"New"));
    const HostWnd::Note* pRename = m_host.Last(RUVO_ON_RENAME_TAB);
    ASSERT_NE(pRename, nullptr);
    EXPECT_EQ(int(pRename->wParam), 0);

    // The parent may refuse; Escape then ends the editing with the label unchanged.
    m_host.bRefuseRename = TRUE;
    ASSERT_TRUE(m_tabs.StartRenameTab(0));
    Type(L"Refused");
    Key(VK_RETURN);
    EXPECT_NE(m_tabs.GetRenameEdit(), nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(m_tabs.GetRenameEdit(), nullptr);
    EXPECT_EQ(Label(0), CString(L"New"));
    EXPECT_NE(::GetCapture(), m_tabs.GetSafeHwnd());
}

TEST_F(TabWnd, CtrlPageDownWrapsToTheFirstVisibleTab)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"A", L"B", L"C"});
    m_tabs.ShowTab(0, FALSE);
    m_tabs.SetActiveTab(2);
    m_pages[2]->SetFocus();
    m_host.notes.clear();
    SendKey(VK_CONTROL);
    SendKey(VK_NEXT);
    SendKey(VK_NEXT, KEYEVENTF_KEYUP);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(100);
    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
    EXPECT_EQ(m_host.Count(RUVO_ONCHANGE_ACTIVE_TAB), 1);
}

TEST_F(TabWnd, TheThemePaintsTheTabInItsOwnColour)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"Coloured", L"Plain", L"Third"});
    m_tabs.SetActiveTab(2);
    constexpr COLORREF kColour = RGB(200, 40, 40);
    m_tabs.SetTabBkColor(0, kColour);
    m_tabs.RedrawWindow();
    PumpFor(100);
    CRect rectTab;
    ASSERT_TRUE(m_tabs.GetTabRect(0, rectTab));
    // A point inside the tab's face, below the label.
    const CPoint ptFace(rectTab.left + 4, rectTab.bottom - 3);
    const COLORREF clrFace = ClientPixel(m_tabs, ptFace);
    EXPECT_NEAR(GetRValue(clrFace), 200, 30);
    EXPECT_NEAR(GetGValue(clrFace), 40, 30);
    EXPECT_NEAR(GetBValue(clrFace), 40, 30);
    CRect rectPlain;
    m_tabs.GetTabRect(1, rectPlain);
    const COLORREF clrPlain = ClientPixel(m_tabs, CPoint(rectPlain.left + 4, rectPlain.bottom - 3));
    EXPECT_GT(std::abs(int(GetGValue(clrPlain)) - 40), 60);
}
}  // namespace tab_wnd_test

namespace tab_wnd_test
{
TEST_F(TabWnd, InTabsMenuModeATabThatDoesNotFitMovesToTheFront)
{
    std::vector<CString> labels;
    for (int i = 0; i < 10; ++i)
    {
        CString label;
        label.Format(L"Document number %d", i);
        labels.push_back(label);
    }
    CreateTabs(CZUVITabWnd::STYLE_3D_SCROLLED, labels);
    ASSERT_TRUE(m_tabs.EnableActiveFilesMenu(TRUE));
    EXPECT_TRUE(m_tabs.HasActiveFilesButton());
    EXPECT_TRUE(m_tabs.IsSomeTabHidden());
    CRect rect;
    m_tabs.GetTabRect(9, rect);
    EXPECT_TRUE(rect.IsRectEmpty());

    ASSERT_TRUE(m_tabs.SetActiveTab(9));
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);
    EXPECT_EQ(Label(0), CString(L"Document number 9"));
    ASSERT_TRUE(m_tabs.GetTabRect(0, rect));
    EXPECT_FALSE(rect.IsRectEmpty());
    EXPECT_EQ(m_tabs.GetActiveWnd(), m_pages[9].get());
}
}  // namespace tab_wnd_test

namespace tab_wnd_test
{
// Clicks a tab with a modifier key held. The pointer moves first: a pointer move from the X server
// brings Wine's modifier state back to the server's, which knows nothing of the injected key.
void ClickWith(WORD wModifier, CPoint ptScreen)
{
    PumpFor(int(::GetDoubleClickTime()) + 50);
    MoveMouse(ptScreen);
    SendKey(wModifier);
    PumpFor(40);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(60);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(60);
    SendKey(wModifier, KEYEVENTF_KEYUP);
    PumpFor(40);
}

TEST_F(TabWnd, CtrlAndShiftClicksSelectSeveralTabs)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {L"A", L"B", L"C", L"D"});
    m_tabs.EnableMultipleSelection(TRUE);
    m_tabs.SetActiveTab(1);
    m_tabs.SetFocus();  // the modifier keys must reach this thread

    ClickWith(VK_CONTROL, TabCentre(3));
    std::vector<int> selected;
    EXPECT_EQ(m_tabs.GetSelectedTabs(selected), 2);
    EXPECT_EQ(selected, (std::vector<int>{1, 3}));
    EXPECT_EQ(m_tabs.GetActiveTab(), 3);
    EXPECT_GE(m_host.Count(RUVO_CHANGE_TAB_SELECTION), 1);

    // Ctrl on the active tab while others are selected: another selected tab becomes active.
    ClickWith(VK_CONTROL, TabCentre(3));
    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
    EXPECT_FALSE(m_tabs.IsTabSelected(3));

    // Shift on a tab left of the only selected one selects from there to it.
    m_tabs.ClearTabSelection();
    m_tabs.SetActiveTab(3);
    ClickWith(VK_CONTROL, TabCentre(2));  // 3 stays selected, 2 active
    ClickWith(VK_SHIFT, TabCentre(0));
    m_tabs.GetSelectedTabs(selected);
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 2, 3}));

    // A plain click clears the selection.
    editstest::Click(TabCentre(1));
    EXPECT_EQ(m_tabs.GetSelectedTabsNum(), 0);
    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
}
}  // namespace tab_wnd_test

namespace tab_wnd_test
{
TEST_F(TabWnd, StylesDecideScrollButtonsAndShapedHitTesting)
{
    CreateTabs(CZUVITabWnd::STYLE_UNDERLINE, {L"First tab", L"Second tab", L"Third tab"});
    EXPECT_TRUE(m_tabs.HasScrollButtons());  // given to Create
    m_tabs.ModifyTabStyle(CZUVITabWnd::STYLE_UNDERLINE);
    EXPECT_FALSE(m_tabs.HasScrollButtons());  // style 10 set later has none

    // Style 4 draws the active tab over the one before it: a point in its sloped left part belongs
    // to that tab, a point further right to the active one.
    m_tabs.ModifyTabStyle(CZUVITabWnd::STYLE_OVERLAPPED_HOT);
    m_tabs.SetActiveTab(1);
    CRect rectActive;
    ASSERT_TRUE(m_tabs.GetTabRect(1, rectActive));
    EXPECT_EQ(m_tabs.GetTabFromPoint(CPoint(rectActive.left + 1, rectActive.top + 1)), 0);
    EXPECT_EQ(m_tabs.GetTabFromPoint(CPoint(rectActive.left + rectActive.Height() + 2, rectActive.CenterPoint().y)), 1);
}

TEST_F(TabWnd, TheNewTabPseudoTabAsksTheParentAndIsNeverActive)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, {});
    CCmdTarget newTab;
    m_tabs.SetNewTabLabel(L"+");
    EXPECT_EQ(m_tabs.GetExtraTabObject(), nullptr);
    m_tabs.SetExtraTab(&newTab);
    EXPECT_EQ(m_tabs.GetExtraTabObject(), &newTab);
    ASSERT_EQ(m_tabs.GetTabsNum(), 1);
    EXPECT_TRUE(m_tabs.IsNewTab(0));
    EXPECT_FALSE(m_tabs.SetActiveTab(0));  // nothing to activate besides it

    AddPage(L"Page");
    EXPECT_EQ(m_tabs.GetTabsNum(), 2);
    EXPECT_TRUE(m_tabs.IsNewTab(1));  // the page went before it
    m_tabs.SetActiveTab(0);
    EXPECT_TRUE(m_tabs.SetActiveTab(1));
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);  // its index activates the tab before it

    m_host.notes.clear();
    editstest::Click(TabCentre(1));
    EXPECT_EQ(m_host.Count(RUVO_NEW_TAB), 1);
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);

    EXPECT_FALSE(m_tabs.RemoveTab(1));  // only switching it off removes it
    m_tabs.RemoveAllTabs();
    EXPECT_EQ(m_tabs.GetTabsNum(), 1);  // kept as the only record
    m_tabs.SetExtraTab(nullptr);
    EXPECT_EQ(m_tabs.GetTabsNum(), 0);
    EXPECT_EQ(m_tabs.GetExtraTabObject(), nullptr);
}
}  // namespace tab_wnd_test
