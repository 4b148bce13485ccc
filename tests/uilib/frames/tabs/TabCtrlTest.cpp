// The themed tab control: the theme paints its page, the hot tab follows the mouse but not over
// the scroller, and owner-drawn tabs hear whether to draw a focus rectangle.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"

#include <commctrl.h>

#include <vector>

#include <gtest/gtest.h>

namespace tab_ctrl_test
{
using editstest::ClientPixel;
using editstest::MoveMouse;

// Records the item states owner-drawn tabs are painted with.
class RecordingTabCtrl : public CZUVITabCtrl
{
public:
    std::vector<UINT> drawnStates;

protected:
    // Paints nothing and only records, so the last entry is the state from the latest paint.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { drawnStates.push_back(lpDrawItemStruct->itemState); }
};

class TabCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LPCTSTR lpszClass =
            AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        ASSERT_TRUE(m_host.CreateEx(0, lpszClass, L"Tab control", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                    CRect(80, 80, 480, 330), nullptr, 0));
        // The tests move the real pointer, so another window lying over the host would take the
        // mouse messages.
        BringToFront(m_host.GetSafeHwnd());
    }
    void TearDown() override { m_host.DestroyWindow(); }

    // Expects SetThemed to have been called already. The tabs are 360 pixels wide in a fixed font,
    // so the number of items decides whether they overflow; the final pumping lets painting finish
    // before a test reads pixels.
    void CreateTabs(CZUVITabCtrl& tabs, DWORD dwStyle, int nItems)
    {
        ASSERT_TRUE(
            tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | dwStyle, CRect(10, 10, 370, 200), &m_host, 300));
        tabs.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        for (int i = 0; i < nItems; ++i)
        {
            CString label;
            label.Format(L"Tab number %d", i + 1);
            tabs.InsertItem(i, label);
        }
        tabs.RedrawWindow();
        editstest::PumpFor(100);
    }

    CPoint ItemCentre(CZUVITabCtrl& tabs, int nItem)
    {
        CRect rect;
        tabs.GetItemRect(nItem, rect);
        // GetItemRect answers in client coordinates, while MoveMouse takes screen ones.
        tabs.ClientToScreen(rect);
        return rect.CenterPoint();
    }

    CWnd m_host;
};

TEST_F(TabCtrl, TheThemePaintsThePageAndTheHotTabFollowsTheMouse)
{
    CZUVITabCtrl tabs;
    tabs.SetThemed(TRUE);
    CreateTabs(tabs, 0, 3);
    const COLORREF clrPage = CZUVIVisualManager::GetCurrentManager()->GetTabCtrlBackgroundColor(&tabs);
    CRect rectClient;
    tabs.GetClientRect(rectClient);
    // Halfway across and 20 pixels above the bottom, well below the row of tabs, so the sample
    // falls on the page.
    const COLORREF clrSample = ClientPixel(tabs, CPoint(rectClient.CenterPoint().x, rectClient.bottom - 20));
    EXPECT_NEAR(GetRValue(clrSample), GetRValue(clrPage), 8);
    EXPECT_NEAR(GetGValue(clrSample), GetGValue(clrPage), 8);
    EXPECT_NEAR(GetBValue(clrSample), GetBValue(clrPage), 8);

    MoveMouse(ItemCentre(tabs, 1));
    EXPECT_EQ(tabs.GetHotTab(), 1);
    MoveMouse(ItemCentre(tabs, 0));
    EXPECT_EQ(tabs.GetHotTab(), 0);
    CRect rectHost;
    m_host.GetWindowRect(rectHost);
    MoveMouse(CPoint(rectHost.right + 40, rectHost.bottom + 40));
    // The pointer is now outside the host, so no further move over the tabs can reset the hot tab;
    // the test waits for the control to notice.
    EXPECT_TRUE(PumpUntil([&] { return tabs.GetHotTab() == -1; }, 1500));
}

TEST_F(TabCtrl, NoTabIsHotOverTheScroller)
{
    CZUVITabCtrl tabs;
    tabs.SetThemed(TRUE);
    CreateTabs(tabs, 0, 12);
    // Starts on a tab, so the -1 below has to come from moving towards the scroller.
    MoveMouse(ItemCentre(tabs, 0));
    ASSERT_FALSE(tabs.GetScrollerRect().IsRectEmpty());
    CRect rectScroller = tabs.GetScrollerRect();
    tabs.ClientToScreen(rectScroller);
    // Two pixels left of the scroller still count as over it, even if a tab lies there.
    MoveMouse(CPoint(rectScroller.left - 2, rectScroller.CenterPoint().y));
    EXPECT_EQ(tabs.GetHotTab(), -1);
}

TEST_F(TabCtrl, OwnerDrawnTabsAreToldToOmitTheFocusRectangleUnlessAsked)
{
    RecordingTabCtrl tabs;
    tabs.SetThemed(TRUE);
    // With this style the control asks for each tab to be drawn, and MFC passes that request to
    // DrawItem.
    CreateTabs(tabs, TCS_OWNERDRAWFIXED, 2);
    ASSERT_FALSE(tabs.drawnStates.empty());
    EXPECT_NE(tabs.drawnStates.back() & ODS_NOFOCUSRECT, 0u);
    // Emptied so that the states checked below can only come from a repaint after EnableFocusRect.
    tabs.drawnStates.clear();
    tabs.EnableFocusRect(TRUE);
    tabs.RedrawWindow();
    editstest::PumpFor(60);
    ASSERT_FALSE(tabs.drawnStates.empty());
    EXPECT_EQ(tabs.drawnStates.back() & ODS_NOFOCUSRECT, 0u);
}
}  // namespace tab_ctrl_test
