// The breadcrumb follows the real mouse: the item under it shows highlighted (the part under the
// cursor and the other part of the same item), leaving clears it, a disabled control shows nothing,
// and while an item's menu is open, moving onto another item with children swaps the menus.
#include "uilib/controls/shell/ZUVIBreadcrumb.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/shell/ZUVIBreadcrumbImpl.h"

#include <functional>
#include <map>
#include <optional>

using namespace editstest;

namespace breadcrumb_hot_track_test
{
constexpr UINT kBreadcrumbId = 151;

struct ItemParts
{
    CRect rectText;
    CRect rectArrow;
};

// What the timer saw of the menus while it drove the mouse through its steps.
struct MenuWalk
{
    std::vector<std::function<bool()>> steps;
    size_t nStep = 0;
    int nTicks = 0;
    bool bAborted = false;
    std::vector<std::vector<CString>> menus;
};
MenuWalk g_walk;

HWND VisibleMenuWindow()
{
    const HWND hMenuWnd = ::FindWindowW(L"#32768", nullptr);
    return hMenuWnd != nullptr && ::IsWindowVisible(hMenuWnd) ? hMenuWnd : nullptr;
}

// The open menu's window, the system's or the library's.
HWND AnyMenuWindow()
{
    if (const HWND hMenuWnd = VisibleMenuWindow())
        return hMenuWnd;
    const CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    return pMenu != nullptr && pMenu->IsWindowVisible() ? pMenu->GetSafeHwnd() : nullptr;
}

std::vector<CString> VisibleMenuItems()
{
    std::vector<CString> items;
    if (const HWND hMenuWnd = VisibleMenuWindow())
    {
        const HMENU hMenu = reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, 0x01E1 /* MN_GETHMENU */, 0, 0));
        for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        {
            wchar_t text[64] = L"";
            ::GetMenuStringW(hMenu, UINT(i), text, 64, MF_BYPOSITION);
            items.push_back(text);
        }
    }
    return items;
}

void CALLBACK RunWalkStep(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ++g_walk.nTicks;
    // A step that never comes true must not leave a menu holding the test in its loop: from then on
    // every menu that shows is closed.
    constexpr int kStepTicks = 60;
    if (g_walk.nStep < g_walk.steps.size() && g_walk.nTicks > kStepTicks)
        g_walk.bAborted = true;
    if (g_walk.bAborted)
    {
        if (AnyMenuWindow() != nullptr)
        {
            SendKey(VK_ESCAPE);
            SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
        }
        return;
    }
    if (g_walk.nStep >= g_walk.steps.size())
    {
        ::KillTimer(nullptr, nTimer);
        return;
    }
    if (g_walk.steps[g_walk.nStep]())
    {
        ++g_walk.nStep;
        g_walk.nTicks = 0;
    }
}

// Moves the cursor without pumping: the step runs inside the menu's own loop.
void PlaceCursor(CPoint ptScreen)
{
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptScreen);
}

class BreadcrumbHotTrackTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        ASSERT_TRUE(m_crumb.Create(CRect(20, 20, 380, 44), &m_host, kBreadcrumbId, WS_CHILD | WS_VISIBLE));
        // . > Alpha > Beta > Gamma, with a sibling beside each so that every ancestor has a menu.
        HBREADCRUMBITEM hParent = m_crumb.GetRootItem();
        for (auto [lpszText, lpszSibling] :
             {std::pair{L"Alpha", L"Other"}, std::pair{L"Beta", L"Bravo"}, std::pair{L"Gamma", L"Gamma2"}})
        {
            HBREADCRUMBITEM hItem = m_crumb.InsertItem(hParent, lpszText);
            m_crumb.InsertItem(hParent, lpszSibling);
            m_items[lpszText] = hParent = hItem;
        }
        m_crumb.SelectItem(m_items[L"Gamma"]);
        g_walk = MenuWalk();
        PumpFor(100);
        FindParts();
    }
    void TearDown() override
    {
        ::KillTimer(nullptr, m_nTimer);
        m_crumb.DestroyWindow();
        HostedTest::TearDown();
    }

    // The parts of every shown item, found by hit-testing along the middle row.
    void FindParts()
    {
        CRect rectClient;
        m_crumb.GetClientRect(rectClient);
        const int y = rectClient.CenterPoint().y;
        for (int x = rectClient.left; x < rectClient.right; ++x)
        {
            BREADCRUMBHITTEST hit{};
            hit.x = x;
            hit.y = y;
            m_crumb.SendMessage(BCCM_HITTEST, 0, LPARAM(&hit));
            if (hit.nPart != BCHT_ITEMTEXT && hit.nPart != BCHT_ITEMARROW)
                continue;
            ItemParts& parts = m_parts[hit.hItem];
            CRect& rect = hit.nPart == BCHT_ITEMTEXT ? parts.rectText : parts.rectArrow;
            rect = rect.IsRectEmpty() ? CRect(x, rectClient.top + 2, x + 1, rectClient.bottom - 2)
                                      : CRect(rect.left, rect.top, x + 1, rect.bottom);
        }
    }
    CPoint Screen(CPoint point)
    {
        m_crumb.ClientToScreen(&point);
        return point;
    }
    CPoint TextCentre(LPCWSTR lpszItem) { return Screen(m_parts[m_items[lpszItem]].rectText.CenterPoint()); }
    CPoint ArrowCentre(LPCWSTR lpszItem) { return Screen(m_parts[m_items[lpszItem]].rectArrow.CenterPoint()); }
    // Pixels of a part inside its 2-pixel inset, in the theme's highlight fill.
    int FilledPixels(const CRect& rectPart)
    {
        CRect rect = rectPart;
        rect.DeflateRect(2, 0);
        return CountWindowPixels(m_crumb, rect, ::GetSysColor(COLOR_HIGHLIGHT));
    }
    int FilledPixelsOverall()
    {
        CRect rectClient;
        m_crumb.GetClientRect(rectClient);
        return CountWindowPixels(m_crumb, rectClient, ::GetSysColor(COLOR_HIGHLIGHT));
    }
    // The highlight fill covers most of a part; text and glyph ink take the rest.
    bool IsFilled(const CRect& rectPart)
    {
        CRect rect = rectPart;
        rect.DeflateRect(2, 0);
        return FilledPixels(rectPart) > rect.Width() * rect.Height() / 2;
    }
    void Hover(CPoint ptScreen)
    {
        MoveMouse(ptScreen);
        PumpFor(150);
    }

    CZUVIBreadcrumb m_crumb;
    std::map<CString, HBREADCRUMBITEM> m_items;
    std::map<HBREADCRUMBITEM, ItemParts> m_parts;
    UINT_PTR m_nTimer = 0;
};

}  // namespace breadcrumb_hot_track_test

using namespace breadcrumb_hot_track_test;

TEST_F(BreadcrumbHotTrackTest, TheItemUnderTheMouseShowsHighlightedUntilTheMouseLeaves)
{
    ASSERT_FALSE(m_parts[m_items[L"Beta"]].rectArrow.IsRectEmpty());
    ASSERT_TRUE(m_parts[m_items[L"Gamma"]].rectArrow.IsRectEmpty());
    EXPECT_EQ(FilledPixelsOverall(), 0);

    struct Case
    {
        const char* name;
        LPCWSTR lpszItem;
        BOOL bOnArrow;
    };
    for (const Case& c : {Case{"text with an arrow", L"Beta", FALSE}, Case{"arrow", L"Alpha", TRUE},
                          Case{"text alone", L"Gamma", FALSE}})
    {
        SCOPED_TRACE(c.name);
        Hover(c.bOnArrow ? ArrowCentre(c.lpszItem) : TextCentre(c.lpszItem));
        for (const auto& [strItem, hItem] : m_items)
        {
            SCOPED_TRACE(CStringA(strItem).GetString());
            const ItemParts& parts = m_parts[hItem];
            const bool bHot = strItem == c.lpszItem;
            EXPECT_EQ(IsFilled(parts.rectText), bHot);
            // The other part of the hot item shows with it.
            if (!parts.rectArrow.IsRectEmpty())
            {
                EXPECT_EQ(IsFilled(parts.rectArrow), bHot);
            }
            if (!bHot)
            {
                EXPECT_EQ(FilledPixels(parts.rectText), 0);
            }
        }
    }

    Hover(HostToScreen(CPoint(200, 150)));
    EXPECT_EQ(FilledPixelsOverall(), 0);
}

TEST_F(BreadcrumbHotTrackTest, ADisabledControlDoesNotFollowTheMouse)
{
    m_crumb.EnableWindow(FALSE);
    Hover(TextCentre(L"Beta"));
    EXPECT_EQ(FilledPixelsOverall(), 0);

    m_crumb.EnableWindow(TRUE);
    Hover(TextCentre(L"Alpha"));
    EXPECT_TRUE(IsFilled(m_parts[m_items[L"Alpha"]].rectText));
}

TEST_F(BreadcrumbHotTrackTest, MovingOntoAnotherItemWhileAMenuIsOpenSwapsTheMenus)
{
    const CRect rectBetaArrow = m_parts[m_items[L"Beta"]].rectArrow;
    int nBetaArrowPressedPixels = -1;
    auto menuShows = [](std::vector<CString> expected)
    { return VisibleMenuWindow() != nullptr && VisibleMenuItems() == expected; };
    g_walk.steps = {
        // Alpha's menu is open: moving onto Gamma, which has no children, keeps it.
        [&]
        {
            if (!menuShows({L"Beta", L"Bravo"}))
                return false;
            g_walk.menus.push_back(VisibleMenuItems());
            PlaceCursor(TextCentre(L"Gamma"));
            return true;
        },
        [&]
        {
            if (g_walk.nTicks < 6)
                return false;
            g_walk.menus.push_back(VisibleMenuItems());
            PlaceCursor(TextCentre(L"Beta"));
            return true;
        },
        // Beta's menu takes its place, Beta's arrow shown pressed; Escape closes it.
        [&]
        {
            if (!menuShows({L"Gamma", L"Gamma2"}) || g_walk.nTicks < 2)
                return false;
            g_walk.menus.push_back(VisibleMenuItems());
            nBetaArrowPressedPixels = FilledPixels(rectBetaArrow);
            SendKey(VK_ESCAPE);
            SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
            return true;
        },
    };
    m_nTimer = ::SetTimer(nullptr, 0, 50, RunWalkStep);
    Click(ArrowCentre(L"Alpha"));
    EXPECT_TRUE(PumpUntil([] { return g_walk.nStep == g_walk.steps.size() && VisibleMenuWindow() == nullptr; }, 4000));
    EXPECT_FALSE(g_walk.bAborted);

    const std::vector<std::vector<CString>> expected = {
        {L"Beta", L"Bravo"}, {L"Beta", L"Bravo"}, {L"Gamma", L"Gamma2"}};
    EXPECT_EQ(g_walk.menus, expected);
    EXPECT_GT(nBetaArrowPressedPixels, rectBetaArrow.Height());
    EXPECT_EQ(m_crumb.GetSelectedItem(), m_items[L"Gamma"]);
    // Closed, the menu leaves no pressed part behind; the mouse still rests on Beta.
    PumpFor(150);
    EXPECT_TRUE(IsFilled(m_parts[m_items[L"Beta"]].rectText));
    EXPECT_EQ(FilledPixels(m_parts[m_items[L"Alpha"]].rectArrow), 0);
}

// Through the system's menus and through the library's, which hands the closing press on to the
// control after the menu has gone.
TEST_F(BreadcrumbHotTrackTest, AClickOnTheArrowOfTheOpenMenuClosesItForGood)
{
    for (const bool bLibraryMenus : {false, true})
    {
        SCOPED_TRACE(bLibraryMenus ? "library menus" : "system menus");
        // The library's menus run their loop on the application's thread object.
        std::optional<CWinApp> app;
        std::optional<CZUVIContextMenuManager> manager;
        if (bLibraryMenus)
        {
            app.emplace(L"BreadcrumbMenus");
            manager.emplace();
        }
        g_walk = MenuWalk();
        bool bMenuAfterClick = true;
        g_walk.steps = {
            [&]
            {
                if (AnyMenuWindow() == nullptr)
                    return false;
                SendMouse(MOUSEEVENTF_LEFTDOWN);
                SendMouse(MOUSEEVENTF_LEFTUP);
                return true;
            },
            [&]
            {
                if (g_walk.nTicks < 6)
                    return false;
                bMenuAfterClick = AnyMenuWindow() != nullptr;
                if (bMenuAfterClick)
                {
                    SendKey(VK_ESCAPE);
                    SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
                }
                return true;
            },
        };
        m_nTimer = ::SetTimer(nullptr, 0, 50, RunWalkStep);
        Click(ArrowCentre(L"Alpha"));
        EXPECT_TRUE(PumpUntil([] { return g_walk.nStep == g_walk.steps.size() && AnyMenuWindow() == nullptr; }, 4000));
        EXPECT_FALSE(g_walk.bAborted);
        EXPECT_FALSE(bMenuAfterClick);
        ::KillTimer(nullptr, m_nTimer);
        PumpFor(100);
    }
}

// The places of the parts change on a relayout: a press on one of them ends, and so does another
// library menu, anchored to what was there; the control's own item menu stays open.
TEST_F(BreadcrumbHotTrackTest, ARelayoutEndsAPressAndOtherMenusButKeepsItsOwnMenuOpen)
{
    auto relayout = [this](int nWidth)
    {
        m_crumb.SetWindowPos(nullptr, 0, 0, nWidth, 24, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        BREADCRUMBHITTEST hit{};
        m_crumb.SendMessage(BCCM_HITTEST, 0, LPARAM(&hit));
    };
    for (const bool bLibraryMenus : {false, true})
    {
        SCOPED_TRACE(bLibraryMenus ? "library menus" : "system menus");
        // The library's menus run their loop on the application's thread object.
        std::optional<CWinApp> app;
        std::optional<CZUVIContextMenuManager> manager;
        if (bLibraryMenus)
        {
            app.emplace(L"BreadcrumbMenus");
            manager.emplace();
        }
        g_walk = MenuWalk();
        bool bOwnMenuOpenAfter = false;
        g_walk.steps = {
            [&]
            {
                if (AnyMenuWindow() == nullptr)
                    return false;
                relayout(350);
                return true;
            },
            [&]
            {
                if (g_walk.nTicks < 4)
                    return false;
                bOwnMenuOpenAfter = AnyMenuWindow() != nullptr;
                SendKey(VK_ESCAPE);
                SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
                return true;
            },
        };
        m_nTimer = ::SetTimer(nullptr, 0, 50, RunWalkStep);
        Click(ArrowCentre(L"Alpha"));
        EXPECT_TRUE(PumpUntil([] { return g_walk.nStep == g_walk.steps.size() && AnyMenuWindow() == nullptr; }, 4000));
        EXPECT_FALSE(g_walk.bAborted);
        EXPECT_TRUE(bOwnMenuOpenAfter);
        ::KillTimer(nullptr, m_nTimer);
        relayout(360);
        PumpFor(100);
    }

    Press(TextCentre(L"Beta"));
    EXPECT_EQ(::GetCapture(), m_crumb.GetSafeHwnd());
    auto* pMenu = new CZUVIPopupMenu;
    ASSERT_TRUE(pMenu->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                CRect(100, 400, 220, 480), &m_host, 0));
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    CZUVIPopupMenu::m_pActivePopupMenu = pMenu;
    relayout(340);
    EXPECT_FALSE(::IsWindow(hwndMenu));
    CZUVIPopupMenu::m_pActivePopupMenu = nullptr;
    EXPECT_NE(::GetCapture(), m_crumb.GetSafeHwnd());
    // The release of the ended press chooses nothing.
    Release(TextCentre(L"Beta"));
    EXPECT_EQ(m_crumb.GetSelectedItem(), m_items[L"Gamma"]);
}
