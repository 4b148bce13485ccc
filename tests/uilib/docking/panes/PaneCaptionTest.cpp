// The docking pane's caption: its height, the layout of its buttons, its painting, the buttons
// worked with the real mouse, the caption tooltips and the pane's archived record.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <commctrl.h>

namespace pane_caption_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;
using Button = CZUVICaptionButton;

// Measures on the screen's device context, because CWindowDC takes a null window to mean the whole
// screen. The result is the full tmHeight.
int RegularFontHeight()
{
    CWindowDC dc(nullptr);
    // GetTextMetrics reports on whichever font is selected at that moment, so the selector has to
    // stay alive until the metrics are read. Declared after dc, it is also destroyed before it.
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    return metrics.tmHeight;
}

// Compares channel by channel with an inclusive limit: at the default tolerance 240 against 248
// passes and 240 against 249 fails. One channel out of range is enough to fail.
BOOL IsNear(COLORREF a, COLORREF b, int nTolerance = 8)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// Holds a key down while it lives.
class KeyHeld
{
public:
    explicit KeyHeld(WORD wVk) : m_wVk(wVk)
    {
        editstest::SendKey(m_wVk);
        // GetKeyState follows only the key messages already taken from the queue, so they are
        // pumped before the caller goes on.
        editstest::PumpFor(30);
    }
    // Releasing in the destructor lets the key go even when a failed ASSERT leaves the scope
    // early; a key left down would disturb later tests.
    ~KeyHeld()
    {
        editstest::SendKey(m_wVk, KEYEVENTF_KEYUP);
        editstest::PumpFor(30);
    }
    // A copy would send a second key-up for one press.
    KeyHeld(const KeyHeld&) = delete;
    KeyHeld& operator=(const KeyHeld&) = delete;

private:
    WORD m_wVk;
};

// Records the panes whose close the frame was asked about, and may refuse closing any.
class CCloseRecordingFrame : public CDockingTestFrame
{
public:
    // Both lists only grow within a test, so the expected sizes below count everything since
    // SetUp.
    std::vector<LPARAM> closeRequests;
    BOOL bAllowClose = TRUE;
    std::vector<CZUVIDockingControlBar*> allowAsked;

    BOOL AllowPaneClose(CZUVIDockingControlBar* pPane) override
    {
        allowAsked.push_back(pPane);
        return bAllowClose;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The notice is recorded and then still passed on, so the base frame's answer is what the
        // pane receives.
        if (message == RUVO_ON_PRESS_CLOSE_BUTTON)
            closeRequests.push_back(lParam);
        return CDockingTestFrame::WindowProc(message, wParam, lParam);
    }
};

class PaneCaption : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        ASSERT_TRUE(dockingtest::CreateCaptionedPane(m_pane, m_frame, CRect(10, 10, 250, 310), 501));
    }

    void TearDown() override
    {
        // These flags are static and outlive the fixture, so a test that changes them would
        // otherwise alter the button layout of the next one.
        CZUVIDockingControlBar::m_bHideInapplicableButtons = TRUE;
        CZUVIDockingControlBar::m_bShowWindowPositionMenuButton = FALSE;
        // TearDown also runs after a failed SetUp, when the pane may have no window yet.
        if (m_pane.GetSafeHwnd() != nullptr)
            m_pane.DestroyWindow();
        m_frame.DestroyWindow();
        editstest::PumpFor(20);
    }

    // Docked at the left side in a slider of its own, which lets it auto-hide.
    void DockLeft()
    {
        // A failed ASSERT here returns from DockLeft only; the calling test carries on.
        ASSERT_TRUE(m_pane.DockToFrameSide(Bar::AlignLeft, nullptr));
        // The width of 240 is what the button positions in the layout test are counted from.
        m_pane.SetWindowPos(nullptr, 10, 10, 240, 300, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        m_pane.UpdateWindow();
        BringToFront(m_frame.GetSafeHwnd());
        editstest::PumpFor(50);
    }

    // Gives the height of the non-client strip above the client area, by taking both tops in
    // screen coordinates: a window top of 100 and a client top of 123 give 23.
    int ClientTopInWindow() const
    {
        CRect rectWindow;
        m_pane.GetWindowRect(&rectWindow);
        CRect rectClient;
        m_pane.GetClientRect(&rectClient);
        m_pane.ClientToScreen(&rectClient);
        return rectClient.top - rectWindow.top;
    }

    CCloseRecordingFrame m_frame;
    CZUVIDockingControlBar m_pane;
};

TEST_F(PaneCaption, HeightComesFromTheCaptionFontOrTheButtonsAndVanishesWhileFloating)
{
    // The taller of button and text wins. With a font 16 high the text needs 4 + 16 + 3 = 23, so
    // the button decides only when it is taller than 23.
    const int nExpected = std::max<int>(Button::GetSize().cy, 4 + RegularFontHeight() + 3);
    EXPECT_EQ(m_pane.GetCaptionHeight(), nExpected);
    EXPECT_EQ(ClientTopInWindow(), nExpected);

    // No SetWindowPos follows, so ShowCaption is also expected to recalculate the client area
    // itself.
    m_pane.ShowCaption(FALSE);
    EXPECT_EQ(m_pane.GetCaptionHeight(), 0);
    EXPECT_EQ(ClientTopInWindow(), 0);
    m_pane.ShowCaption(TRUE);

    CZUVIMiniFrameWnd* pMiniFrame = new CZUVIMiniFrameWnd;
    ASSERT_TRUE(pMiniFrame->CreateEx(0, AfxRegisterWndClass(0), L"Floating", WS_POPUP | WS_VISIBLE,
                                     CRect(300, 300, 560, 620), &m_frame, 0));
    m_pane.SetParent(pMiniFrame);
    pMiniFrame->SetBarWindow(m_pane.GetSafeHwnd());
    // Nothing moves or resizes; SWP_FRAMECHANGED alone makes Windows send WM_NCCALCSIZE, so the
    // caption strip is worked out again under the new parent.
    m_pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_TRUE(m_pane.IsFloating());
    EXPECT_EQ(m_pane.GetCaptionHeight(), 0);
    EXPECT_EQ(ClientTopInWindow(), 0);
    for (const auto& pButton : m_pane.GetCaptionButtons())
        EXPECT_TRUE(pButton->m_bHidden) << pButton->GetHit();
    // Destroying a window destroys its children too, so the pane goes back to the main frame
    // before the floating one ends.
    m_pane.SetParent(&m_frame);
    pMiniFrame->DestroyWindow();  // a floating frame deletes itself with its window
}

TEST_F(PaneCaption, ButtonsStandFromTheRightEdgeAndHideWhenInapplicable)
{
    DockLeft();
    const CSize sizeButton = Button::GetSize();
    // Positions run leftwards from the right edge with a gap of 2 between buttons. A margin of 4
    // and buttons 15 wide would give 221, 204 and 187.
    const int xFirst = 240 - CZUVIDockingControlBar::m_nCaptionMarginHorz - sizeButton.cx;
    const int xSecond = xFirst - sizeButton.cx - 2;
    const int xThird = xSecond - sizeButton.cx - 2;
    constexpr int kHidden = -1;
    // Against 0xF, the value 0x7 drops bit 0x8 and the pin moves into the free first place; 0xD
    // drops bit 0x2 and the pin goes. With bHideInapplicable off, the close button keeps its place
    // although the pane cannot close.
    const struct
    {
        const char* name;
        DWORD dwBehaviour;
        BOOL bHideInapplicable;
        BOOL bMenuButton;
        int xClose, xPin, xMenu;
    } cases[] = {
        {"all behaviours", 0xF, TRUE, FALSE, xFirst, xSecond, kHidden},
        {"cannot close", 0x7, TRUE, FALSE, kHidden, xFirst, kHidden},
        {"cannot auto-hide", 0xD, TRUE, FALSE, xFirst, kHidden, kHidden},
        {"cannot close, shown anyway", 0x7, FALSE, FALSE, xFirst, xSecond, kHidden},
        {"with the menu button", 0xF, TRUE, TRUE, xFirst, xSecond, xThird},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pane.SetControlBarStyle(c.dwBehaviour);
        CZUVIDockingControlBar::m_bHideInapplicableButtons = c.bHideInapplicable;
        CZUVIDockingControlBar::m_bShowWindowPositionMenuButton = c.bMenuButton;
        // The flags are plain variables, so a forced frame change is needed to lay the buttons out
        // again for this case.
        m_pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        const int y = (m_pane.GetCaptionHeight() - sizeButton.cy) / 2;
        // The window position menu button is looked up under HitMaximize.
        for (const auto& [nHit, x] : {std::pair{Button::HitClose, c.xClose}, std::pair{Button::HitPin, c.xPin},
                                      std::pair{Button::HitMaximize, c.xMenu}})
        {
            const Button* pButton = m_pane.FindCaptionButton(nHit);
            // A hidden button must still be found; hiding sets its flag and does not remove it.
            ASSERT_NE(pButton, nullptr);
            EXPECT_EQ(pButton->m_bHidden, x == kHidden) << nHit;
            if (x != kHidden)
            {
                EXPECT_EQ(pButton->GetRect(), CRect(CPoint(x, y), sizeButton)) << nHit;
            }
        }
    }
}

TEST_F(PaneCaption, CaptionIsPaintedInTheActiveStateAndHoverRepaintsAButton)
{
    const int yMiddle = m_pane.GetCaptionHeight() / 2;
    m_frame.SetFocus();
    // The active state is refreshed by a direct call instead of waiting for idle processing; the
    // pumping afterwards lets the caption repaint.
    m_pane.OnUpdateCmdUI(&m_frame, FALSE);
    editstest::PumpFor(50);
    EXPECT_FALSE(m_pane.IsActive());
    EXPECT_TRUE(IsNear(editstest::WindowPixel(m_pane, 120, yMiddle), ZUVIGlobalData.inactiveCaptionColor));
    // The client area is left to the pane's content.
    EXPECT_TRUE(IsNear(editstest::ClientPixel(m_pane, CPoint(120, 100)), ::GetSysColor(COLOR_BTNFACE)));

    m_pane.SetFocus();
    m_pane.OnUpdateCmdUI(&m_frame, FALSE);
    editstest::PumpFor(50);
    EXPECT_TRUE(m_pane.IsActive());
    EXPECT_TRUE(IsNear(editstest::WindowPixel(m_pane, 120, yMiddle), ZUVIGlobalData.activeCaptionColor));

    const CRect rectClose = m_pane.FindCaptionButton(Button::HitClose)->GetRect();
    // Taken after the pane became active, so that the change of caption colour cannot pass for the
    // hover effect.
    const std::vector<COLORREF> before = editstest::WindowPixels(m_pane, rectClose);
    editstest::MoveMouse(dockingtest::ScreenRectOf(m_pane, Button::HitClose).CenterPoint());
    editstest::PumpFor(50);
    EXPECT_EQ(m_pane.GetHotButtonHit(), int(Button::HitClose));
    EXPECT_NE(editstest::WindowPixels(m_pane, rectClose), before);

    editstest::MoveMouse(CPoint(400, 400));
    editstest::PumpFor(50);
    EXPECT_EQ(m_pane.GetHotButtonHit(), 0);
    // Tracking the hover must not leave the mouse captured once the pointer has gone.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(PaneCaption, CloseButtonAsksTheFrameTwiceThenHidesThePane)
{
    const CPoint ptClose = dockingtest::ScreenRectOf(m_pane, Button::HitClose).CenterPoint();

    // Pressed, but released elsewhere: nothing happens.
    editstest::Press(ptClose);
    editstest::Release(ptClose + CSize(0, 60));
    EXPECT_TRUE(m_frame.closeRequests.empty());
    EXPECT_TRUE(m_pane.IsWindowVisible());

    // A frame that refuses keeps the pane before any close notice goes out.
    m_frame.bAllowClose = FALSE;
    editstest::Click(ptClose);
    // Exactly one entry also proves that the press released elsewhere never asked the frame.
    EXPECT_EQ(m_frame.allowAsked, std::vector<CZUVIDockingControlBar*>{&m_pane});
    EXPECT_TRUE(m_frame.closeRequests.empty());
    EXPECT_TRUE(m_pane.IsWindowVisible());
    m_frame.bAllowClose = TRUE;

    // The frame now allows the close, but answering the notice with 1 still keeps the pane
    // visible.
    m_frame.registeredAnswers[RUVO_ON_PRESS_CLOSE_BUTTON] = 1;
    editstest::Click(ptClose);
    ASSERT_EQ(m_frame.closeRequests.size(), 1u);
    EXPECT_EQ(m_frame.closeRequests.back(), reinterpret_cast<LPARAM>(&m_pane));
    EXPECT_TRUE(m_pane.IsWindowVisible());

    m_frame.registeredAnswers.erase(RUVO_ON_PRESS_CLOSE_BUTTON);
    editstest::Click(ptClose);
    EXPECT_EQ(m_frame.closeRequests.size(), 2u);
    EXPECT_FALSE(m_pane.IsWindowVisible());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(PaneCaption, PinButtonSwitchesAutoHideAndThePaneSlidesAway)
{
    DockLeft();
    ASSERT_FALSE(m_pane.FindCaptionButton(Button::HitPin)->m_bHidden);
    editstest::Click(dockingtest::ScreenRectOf(m_pane, Button::HitPin).CenterPoint());
    EXPECT_TRUE(m_pane.IsAutoHideMode());
    // The slide takes time, so the test polls for its end; by the time the window is hidden the
    // sliding state must be cleared as well.
    EXPECT_TRUE(PumpUntil([&] { return !m_pane.IsWindowVisible(); }, 3000));
    EXPECT_FALSE(m_pane.IsSliding());
    EXPECT_FALSE(m_pane.IsBarVisible());
}

TEST_F(PaneCaption, TooltipTextsFollowTheButtonsAndTheControlKey)
{
    CToolTipCtrl* pToolTip = m_pane.GetCaptionToolTip();
    ASSERT_NE(pToolTip, nullptr);
    EXPECT_EQ(pToolTip->GetToolCount(), 3);
    // Sends the pane the request a tooltip control would send, so no real hovering is needed. The
    // text is copied into a CString before info, whose own buffer it may point to, goes out of
    // scope.
    auto textOf = [&](UINT_PTR nTool)
    {
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = pToolTip->GetSafeHwnd();
        info.hdr.idFrom = nTool;
        info.hdr.code = TTN_NEEDTEXTW;
        m_pane.SendMessage(WM_NOTIFY, nTool, reinterpret_cast<LPARAM>(&info));
        return CString(info.lpszText != nullptr ? info.lpszText : L"");
    };
    EXPECT_EQ(textOf(1), CString(L"Close"));
    EXPECT_EQ(textOf(2), CString(L"Auto Hide"));
    EXPECT_EQ(textOf(3), CString(L"Window Position"));
    {
        KeyHeld control(VK_CONTROL);
        EXPECT_EQ(textOf(2), CString(L"Auto Hide All"));
        // Control is still down here, so the plain text comes back through this setting alone.
        m_pane.EnableAutoHideAll(FALSE);
        EXPECT_EQ(textOf(2), CString(L"Auto Hide"));
    }
}

TEST_F(PaneCaption, RecordRoundTripsAndAFloatingPaneWritesItsFrameRectangle)
{
    m_pane.m_rectRecentDocked = CRect(1, 2, 3, 4);
    m_pane.m_rectRecentFloatingRect = CRect(5, 6, 7, 8);
    m_pane.m_bRecentFloatingState = TRUE;
    // Each archive gets a scope of its own because its destructor flushes the buffer into the
    // file; the length read afterwards would otherwise be too short.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        m_pane.Serialize(ar);
    }
    const ULONGLONG nLength = file.GetLength();

    CZUVIDockingControlBar loaded;
    ASSERT_TRUE(dockingtest::CreateCaptionedPane(loaded, m_frame, CRect(300, 10, 500, 200), 502));
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.m_rectRecentDocked, CRect(1, 2, 3, 4));
    EXPECT_EQ(loaded.m_rectRecentFloatingRect, CRect(5, 6, 7, 8));
    EXPECT_TRUE(loaded.m_bRecentFloatingState);

    // A record cut inside the docked rectangle is refused with the archive's end-of-file error.
    file.SetLength(nLength - 8);
    file.SeekToBegin();
    BOOL bThrown = FALSE;
    try
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    catch (CArchiveException* pError)
    {
        // The cause is read before Delete frees the exception, and any other cause leaves bThrown
        // false.
        bThrown = pError->m_cause == CArchiveException::endOfFile;
        pError->Delete();
    }
    EXPECT_TRUE(bThrown);

    CZUVIMiniFrameWnd* pMiniFrame = new CZUVIMiniFrameWnd;
    ASSERT_TRUE(pMiniFrame->CreateEx(0, AfxRegisterWndClass(0), L"Floating", WS_POPUP | WS_VISIBLE,
                                     CRect(320, 330, 560, 620), &m_frame, 0));
    loaded.SetParent(pMiniFrame);
    pMiniFrame->SetBarWindow(loaded.GetSafeHwnd());
    CMemFile floating;
    {
        CArchive ar(&floating, CArchive::store);
        loaded.Serialize(ar);
    }
    floating.SeekToBegin();
    {
        CArchive ar(&floating, CArchive::load);
        m_pane.Serialize(ar);
    }
    // The pane held 5, 6, 7, 8 until this load, so a match shows that the record carried the
    // floating frame's window rectangle and not the remembered one.
    EXPECT_EQ(m_pane.m_rectRecentFloatingRect, CRect(320, 330, 560, 620));
    loaded.DestroyWindow();
    pMiniFrame->DestroyWindow();  // a floating frame deletes itself with its window
}
}  // namespace pane_caption_test
