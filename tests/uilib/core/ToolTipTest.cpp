// Library tooltips on real windows under Xvfb: creation through the manager by type, delays, and a
// tracked tip that the library sizes, places and paints.
#include "uilib/core/ZUVITooltipManager.h"
#include "tests/support/ScreenPixels.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIToolTipCtrl.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// Drives library tooltips through their manager on real windows. A test registers a class and
// parameters for a type bit, has the manager create a tip of that type for the fixture's owner
// window, and then checks its class, delays, text or look. Tests that need a visible tip add a
// tracking tool, place it, activate it and let messages run before they measure the window.
// Managers are locals of the test bodies, so they are gone before TearDown deletes the fixture's
// tip.
constexpr UINT_PTR kToolId = 7;

class ToolTipTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(WS_EX_NOACTIVATE, L"STATIC", L"owner", WS_POPUP, CRect(100, 100, 400, 300),
                                     nullptr, 0));
    }
    void TearDown() override
    {
        // The tip goes before its owner window. Some tests leave the pointer null, so the call has
        // to accept that too.
        CZUVITooltipManager::DeleteToolTip(m_pTip);
        m_owner.DestroyWindow();
    }

    // A tracking tool, so the tip shows at a known point without a real mouse.
    void ShowTrackedTip(const wchar_t* text, CPoint point)
    {
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        // Tracking shows the tip on request instead of on hover, and the absolute flag makes the
        // library take the given point as it is rather than choosing a place near the tool.
        info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        info.hwnd = m_owner.GetSafeHwnd();
        info.uId = kToolId;
        // The structure's field is not const, so the cast is needed to pass a constant text.
        info.lpszText = const_cast<wchar_t*>(text);
        ASSERT_TRUE(m_pTip->SendMessage(TTM_ADDTOOLW, 0, LPARAM(&info)));
        // The position is set before activation, so the tip comes up at the right point and does
        // not jump there.
        m_pTip->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(point.x, point.y));
        m_pTip->SendMessage(TTM_TRACKACTIVATE, TRUE, LPARAM(&info));
        PumpMessages();
    }

    static void PumpMessages()
    {
        MSG msg;
        // One pass could miss messages that arrive a little later, such as paints and timers. Five
        // rounds with a pause of 10 ms each give them about 50 ms to come in and be dispatched.
        for (int round = 0; round < 5; ++round)
        {
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            ::Sleep(10);
        }
    }

    CWnd m_owner;
    CToolTipCtrl* m_pTip = nullptr;
};

TEST_F(ToolTipTest, OnlySingleTypeBitsCreateATip)
{
    // No bit, two bits at once (3 = 1 + 2) and a bit above the accepted 0x2000 are refused, and
    // the pointer stays null.
    for (UINT type : {0u, 3u, 0x4000u})
    {
        SCOPED_TRACE(type);
        EXPECT_FALSE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, type));
        EXPECT_EQ(m_pTip, nullptr);
    }
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2000));
    EXPECT_NE(m_pTip->GetSafeHwnd(), nullptr);
    // With this style a tip shows even while its owner window is inactive.
    EXPECT_TRUE(m_pTip->GetStyle() & TTS_ALWAYSTIP);
}

TEST_F(ToolTipTest, ManagerGivesRegisteredTypesTheThemedClassOnly)
{
    CZUVITooltipManager manager;
    CZUVIToolTipParams params;
    params.m_nMaxDescrWidth = 321;
    // Registration comes before creation, because the class and parameters are looked up by type
    // when the tip is made.
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);

    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    auto* pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip);
    ASSERT_NE(pThemed, nullptr);
    EXPECT_EQ(pThemed->GetParams().m_nMaxDescrWidth, 321);
    EXPECT_FALSE(pThemed->GetStyle() & WS_BORDER);

    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x4));
    // Type 0x4 was not registered with this manager, so the result is a plain tooltip control and
    // the downcast gives null.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip), nullptr);
}

TEST_F(ToolTipTest, UpdateReachesOwnersUntilTheyDeleteTheirTip)
{
    struct CCountingOwner : public CWnd
    {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Keeps the type mask of the last update message. It does not count messages, so the
            // test clears it before checking that nothing more arrives.
            if (message == RUVO_UPDATETOOLTIPS)
                lastTypes = UINT(wParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        UINT lastTypes = 0;
    } owner;
    ASSERT_TRUE(owner.CreateEx(WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CZUVITooltipManager manager;
    CToolTipCtrl* pTip = nullptr;
    // Creating the tip is what signs the owner up for updates; the test makes no separate call for
    // it.
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(pTip, &owner, 0x40));
    manager.UpdateTooltips(0x40);
    EXPECT_EQ(owner.lastTypes, 0x40u);

    // Also sets the caller's pointer to null and takes the owner off the list of windows to be
    // told.
    CZUVITooltipManager::DeleteToolTip(pTip);
    EXPECT_EQ(pTip, nullptr);
    owner.lastTypes = 0;
    manager.UpdateTooltips(0x40);
    EXPECT_EQ(owner.lastTypes, 0u);
    owner.DestroyWindow();
}

TEST_F(ToolTipTest, ClearedDelaysRestoreTheSystemDelaysOnce)
{
    CZUVITooltipManager manager;
    manager.SetTooltipParams(0x1, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x1));
    auto* pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip);
    // Read before any change, so the later check compares with this machine's own delay and not
    // with a fixed number.
    const int systemInitial = pThemed->GetDelayTime(TTDT_INITIAL);
    CZUVIToolTipParams params;
    params.m_nDelayInitial = 1234;
    pThemed->SetParams(&params);
    EXPECT_EQ(pThemed->GetDelayTime(TTDT_INITIAL), 1234);
    // Null parameters mean the defaults, which carry no delay of their own, so the 1234 set above
    // must not linger.
    pThemed->SetParams(nullptr);
    EXPECT_EQ(pThemed->GetDelayTime(TTDT_INITIAL), systemInitial);
}

TEST_F(ToolTipTest, TextWithABalloonTypeSplitsLabelAndDescription)
{
    CZUVITooltipManager manager;
    CZUVIToolTipParams params;
    params.m_bBalloonTooltip = TRUE;
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);
    manager.SetTooltipParams(0x4, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    EXPECT_TRUE(m_pTip->GetStyle() & TTS_BALLOON);

    TOOLINFOW info{};
    // For a balloon type the tool's text is the description, while a type without a balloon, as
    // below, gets the label there. The control keeps its own copy of the description with each tab
    // turned into four spaces. The text is allocated for the caller, who must free it.
    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x2, L"Open", L"Opens a list\tof addresses");
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, L"Opens a list\tof addresses");
    EXPECT_STREQ(DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip)->GetDescription(), L"Opens a list    of addresses");
    ::free(info.lpszText);

    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x4, L"Open", L"Described");
    EXPECT_STREQ(info.lpszText, L"Open");
    ::free(info.lpszText);

    // Cleared because the pointer still holds the freed address. 0x6 is two type bits, so no text
    // is set and it must remain null.
    info.lpszText = nullptr;
    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x6, L"Open");
    EXPECT_EQ(info.lpszText, nullptr);
}

TEST_F(ToolTipTest, ThemedTipAppearsSizedForItsLabelAndPaintsTheFill)
{
    CZUVITooltipManager manager;
    CZUVIToolTipParams params;
    params.m_clrFill = RGB(255, 255, 0);
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));

    ShowTrackedTip(L"Open\tCtrl+O", CPoint(200, 200));
    ASSERT_TRUE(m_pTip->IsWindowVisible());
    CString text;
    m_pTip->GetWindowText(text);
    EXPECT_STREQ(text, L"Open\tCtrl+O");

    CClientDC dc(m_pTip);
    // Measured in the font the tip draws with, and with the tab written as four spaces, since that
    // is how the label is laid out.
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.tooltipFont);
    const CSize label = dc.GetTextExtent(CString(L"Open    Ctrl+O"));
    dc.SelectObject(pOldFont);
    CRect rect;
    m_pTip->GetWindowRect(rect);
    // The padding is 6 pixels at each side and 4 above and below. A label of 80 by 13 would give a
    // tip of 92 by 21.
    EXPECT_EQ(rect.Width(), label.cx + 2 * 6);
    EXPECT_EQ(rect.Height(), label.cy + 2 * 4);
    EXPECT_TRUE(m_pTip->GetExStyle() & WS_EX_TOPMOST);

    m_pTip->UpdateWindow();
    // Two pixels in from the corner is past the border but still inside the padding, so the pixel
    // shows the fill and no text.
    const POINT corner{rect.left + 2, rect.bottom - 2};
    EXPECT_EQ(WaitForScreenPixel(corner, RGB(255, 255, 0)), RGB(255, 255, 0));
}

TEST_F(ToolTipTest, DescriptionWrapsUnderTheLabel)
{
    CZUVITooltipManager manager;
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    TOOLINFOW info{};
    // The description is stored in the control at this point, so the tool shown below needs only
    // the label text.
    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x2, L"Start", L"Verifies every address of the list against the mail exchanger of its domain");
    ShowTrackedTip(info.lpszText, CPoint(200, 200));
    ::free(info.lpszText);
    ASSERT_TRUE(m_pTip->IsWindowVisible());

    CClientDC dc(m_pTip);
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.tooltipFont);
    const CSize line = dc.GetTextExtent(CString(L"Start"));
    dc.SelectObject(pOldFont);
    CRect rect;
    m_pTip->GetWindowRect(rect);
    // Wrapped at the maximum description width: at most that wide, and two lines or more under the label.
    EXPECT_LE(rect.Width(), 200 + 2 * 6);
    // One label line and at least two description lines, plus four gaps of 4 pixels. With a line
    // height of 13 that is 39 + 16 = 55.
    EXPECT_GE(rect.Height(), 3 * line.cy + 4 * 4);
}

TEST_F(ToolTipTest, TipThatWouldLeaveTheWorkAreaGoesAboveTheCursor)
{
    CRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::SetCursorPos(300, work.bottom - 5);
    CZUVITooltipManager manager;
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    // Only 5 pixels remain below this point, too few for a line of text, so the tip cannot open
    // downwards.
    ShowTrackedTip(L"Near the bottom", CPoint(300, work.bottom - 5));
    ASSERT_TRUE(m_pTip->IsWindowVisible());
    CRect rect;
    m_pTip->GetWindowRect(rect);
    // The tip ends one pixel above the cursor: with a work area bottom of 1040 the cursor is at
    // 1035 and the tip's bottom at 1034.
    EXPECT_EQ(rect.bottom, work.bottom - 5 - 1);
}
}  // namespace
