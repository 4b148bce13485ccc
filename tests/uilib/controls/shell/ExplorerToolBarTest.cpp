/*
 * Hosts a live toolbar in a test window and checks which buttons it inserts, how wide they get,
 * when a right-click opens the history menu and what a theme paints behind them. A test describes
 * the buttons and, where it needs one, the address box, then runs the fixture's layout pass and
 * only then reads commands and rectangles. The history test meets a modal menu loop, so a timer
 * callback looks at the bar from inside that loop and hands its findings back through globals.
 */
#include "uilib/controls/shell/ZUVIExplorerToolBar.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include <gtest/gtest.h>

namespace explorer_toolbar_test
{
using editstest::HostedTest;
using editstest::Pump;
using editstest::PumpFor;

// Counting runs from 501 (kBack) to 510 (kOther), so 0 stays free to mean "no such button" in the
// calls below.
enum : UINT
{
    kBack = 501,
    kForward,
    kHistory,
    kHistoryItem,
    kUp,
    kHome,
    kRefresh,
    kStop,
    kAddress,
    kOther
};

// What the history menu showed while it was open; the timer closes it.
BOOL g_bMenuWasOpen = FALSE;
int g_nSource = -1;
CZUVIExplorerToolBar* g_pBar = nullptr;

// The timer has no window, so the menu's own loop dispatches it too and it fires while the menu
// blocks the test. The source is read before EndMenu, while the menu still counts as open.
void CALLBACK CloseOpenHistoryMenu(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pBar == nullptr || !g_pBar->IsHistoryMenuOpen())
        return;
    g_bMenuWasOpen = TRUE;
    g_nSource = g_pBar->GetHistorySource();
    ::EndMenu();
}

class ExplorerToolBarTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        ASSERT_TRUE(m_bar.CWnd::CreateEx(0, CZUVIExplorerToolBar::GetWindowClass(), nullptr, WS_CHILD | WS_VISIBLE,
                                         CRect(0, 0, 400, 32), &m_host, 0xE800));
        ASSERT_TRUE(m_address.Create(ES_LEFT | WS_CHILD | WS_BORDER, CRect(0, 0, 10, 10), &m_bar, kAddress));
    }
    void TearDown() override
    {
        m_bar.DestroyWindow();
        HostedTest::TearDown();
    }
    void Layout()
    {
        m_bar.CalcFixedLayout(FALSE, TRUE);
        m_bar.MoveWindow(0, 0, 400, 32);
        // Moving a window to the size it already has sends no WM_SIZE, and the bar starts at 400
        // by 32, so the message is sent by hand.
        m_bar.SendMessage(WM_SIZE, 0, MAKELPARAM(400, 32));
        Pump();
    }
    std::vector<UINT> Commands() const
    {
        std::vector<UINT> ids;
        for (int i = 0; i < m_bar.GetButtonCount(); ++i)
            ids.push_back(m_bar.GetButton(i)->m_nID);
        return ids;
    }
    CRect ButtonRect(UINT nID) const
    {
        const int nIndex = m_bar.FindCommandIndex(nID);
        return nIndex >= 0 ? m_bar.GetButton(nIndex)->Rect() : CRect();
    }

    CZUVIExplorerToolBar m_bar;
    CEdit m_address;
};

TEST_F(ExplorerToolBarTest, NavigationButtonsAreInsertedOnceInTheirOrderBeforeTheAddress)
{
    const struct
    {
        UINT nHistory;
        UINT nHome;
        // Puts kOther and kHome on the bar beforehand: the navigation buttons must go in front of
        // them and kHome must not appear twice.
        BOOL bHomeAlready;
        std::vector<UINT> expected;
    } cases[] = {
        {kHistory, kHome, FALSE, {kBack, kForward, kHistory, kUp, kRefresh, kHome, 0, kAddress}},
        {0, 0, FALSE, {kBack, kForward, kUp, kRefresh, 0, kAddress}},
        {0, kHome, TRUE, {kBack, kForward, kUp, kRefresh, 0, kAddress, kOther, kHome}},
    };
    for (const auto& one : cases)
    {
        m_bar.RemoveAllButtons();
        if (one.bHomeAlready)
        {
            m_bar.InsertButton(new CZUVIToolbarButton(kOther, -1));
            m_bar.InsertButton(new CZUVIExplorerNavigationButton(kHome));
        }
        m_bar.SetNavigationButtons(kBack, kForward, one.nHistory, 0, 15, kUp, TRUE, one.nHome, kRefresh, kStop);
        m_bar.SetAddressCtrl(kAddress, &m_address, TRUE, 100);
        Layout();
        // The second pass must find the buttons in place and insert nothing more.
        Layout();
        EXPECT_EQ(Commands(), one.expected);
    }
}

// The address takes the width the buttons leave; with less room than they need it keeps its minimum.
TEST_F(ExplorerToolBarTest, TheStretchedAddressFillsTheBarAndFollowsItsWindow)
{
    m_bar.SetNavigationButtons(kBack, kForward, 0, 0, 15, kUp, TRUE, 0, 0, 0);
    m_bar.SetAddressCtrl(kAddress, &m_address, TRUE, 100);
    Layout();
    const CRect rectAddress = ButtonRect(kAddress);
    // The gap is the 15 passed to SetNavigationButtons.
    EXPECT_EQ(rectAddress.left, ButtonRect(kUp).right + 15);
    CRect client;
    m_bar.GetClientRect(client);
    EXPECT_EQ(rectAddress.right, client.right);
    CRect rectWindow;
    m_address.GetWindowRect(rectWindow);
    m_bar.ScreenToClient(rectWindow);
    EXPECT_EQ(rectWindow.left, rectAddress.left + 1);
    EXPECT_EQ(rectWindow.right, rectAddress.right - 1);
    EXPECT_TRUE(m_address.IsWindowVisible());

    m_bar.SetAddressCtrl(kAddress, &m_address, TRUE, 1000);
    // With the old button gone, the next layout inserts the address anew with the minimum of 1000,
    // far wider than the 400-pixel bar.
    m_bar.RemoveButton(m_bar.FindCommandIndex(kAddress));
    Layout();
    EXPECT_EQ(ButtonRect(kAddress).Width(), 1000);

    // Id 0 with a null control detaches the address at once, without a layout; the edit is hidden
    // but not destroyed.
    m_bar.SetAddressCtrl(0, nullptr, FALSE, 0);
    EXPECT_EQ(m_bar.FindCommandIndex(kAddress), -1);
    EXPECT_FALSE(m_address.IsWindowVisible());
}

// With a history item but no drop-down, right-clicking Back opens the one-item history menu.
TEST_F(ExplorerToolBarTest, RightClickOpensTheHistoryOnlyWithoutADropDown)
{
    for (UINT nHistory : {0u, UINT(kHistory)})
    {
        m_bar.RemoveAllButtons();
        m_bar.SetNavigationButtons(kBack, kForward, nHistory, kHistoryItem, 15, 0, TRUE, 0, 0, 0);
        Layout();
        g_bMenuWasOpen = FALSE;
        g_nSource = -1;
        g_pBar = &m_bar;
        // Ticks every 300 ms, so the 800 ms of pumping below leave time for the menu to open and
        // be closed.
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 300, CloseOpenHistoryMenu);
        CPoint pt = ButtonRect(kBack).CenterPoint();
        m_bar.ClientToScreen(&pt);
        editstest::MoveMouse(pt);
        editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
        editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
        PumpFor(800);
        ::KillTimer(nullptr, nTimer);
        EXPECT_EQ(g_bMenuWasOpen, nHistory == 0) << nHistory;
        if (nHistory == 0)
        {
            EXPECT_EQ(g_nSource, 1);
        }
        EXPECT_FALSE(m_bar.IsHistoryMenuOpen());
        g_pBar = nullptr;
    }
}

// The large form: Back, Forward and the history drop-down fill the frame image.
TEST_F(ExplorerToolBarTest, LargeNavigationButtonsMeasureByTheirImages)
{
    m_bar.SetNavigationButtons(kBack, kForward, kHistory, 0, 15, kUp, FALSE, 0, 0, 0);
    Layout();
    const CSize sizeImage = m_bar.GetNavigationImages().GetImageSize();
    // With images 30 wide and a frame of 80, for example, the three widths are 32, 33 and 80 - 60
    // - 3 = 17, together two more than the frame.
    EXPECT_EQ(ButtonRect(kBack).Width(), sizeImage.cx + 2);
    EXPECT_EQ(ButtonRect(kForward).Width(), sizeImage.cx + 3);
    EXPECT_EQ(ButtonRect(kHistory).Size(),
              CSize(m_bar.GetFrameImages().GetImageSize().cx - 2 * sizeImage.cx - 3, sizeImage.cy + 2));
}

// A flat theme lights up a compact navigation button like any toolbar button; the large round ones
// draw their own faces and get no fill from it.
TEST_F(ExplorerToolBarTest, OnlyCompactNavigationButtonsTakeTheThemesButtonFill)
{
    CZUVIVisualManagerVS2012 theme(TRUE);
    for (const BOOL bCompact : {TRUE, FALSE})
    {
        m_bar.SetNavigationButtons(kBack, kForward, 0, 0, 15, kUp, bCompact, 0, 0, 0);
        Layout();
        CZUVIToolbarButton* pUp = m_bar.GetButton(m_bar.FindCommandIndex(kUp));
        ASSERT_NE(pUp, nullptr);
        EXPECT_EQ(pUp->IsExplorerCompact(), bCompact);

        const CRect rect(0, 0, 24, 24);
        CClientDC dcScreen(&m_bar);
        CDC dc;
        dc.CreateCompatibleDC(&dcScreen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dcScreen, rect.Width(), rect.Height());
        CGdiObject* pOld = dc.SelectObject(&bitmap);
        // White ground makes a fill show up as a changed centre pixel.
        dc.FillSolidRect(rect, RGB(255, 255, 255));
        theme.OnFillButtonInterior(&dc, pUp, rect, 2);
        EXPECT_EQ(dc.GetPixel(rect.CenterPoint()) != RGB(255, 255, 255), bCompact);
        // The bitmap is destroyed before the DC, being declared later, so it must be deselected
        // first.
        dc.SelectObject(pOld);
    }
}
}  // namespace explorer_toolbar_test
