// Colour menu buttons of one command on two real toolbars: a colour clicked in one button's popup
// is every button's and the command's, the command reaches the frame, and a button read back from
// its record shows the colour of its twin.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/pickers/ZUVIColorDialog.h"
#include "uilib/controls/pickers/ZUVIColorMenuButton.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace color_menu_button_test
{
constexpr UINT kColorCommand = 4950;
const COLORREF kPalette[] = {RGB(255, 0, 0),   RGB(0, 160, 0),   RGB(0, 0, 255),  RGB(255, 255, 0),
                             RGB(255, 0, 255), RGB(0, 255, 255), RGB(128, 64, 0), RGB(64, 0, 128)};

// A bar that deletes itself with its window, as an application's class may; it counts itself and
// lives on pages of its own (it needs a FreedMemoryWatch alive).
class CSelfEndingColorBar : public CZUVIColorBar
{
public:
    CSelfEndingColorBar(const CZUVIColorBar& templateBar, UINT nCommandID) : CZUVIColorBar(templateBar, nCommandID)
    {
        ++s_nAlive;
    }
    ~CSelfEndingColorBar() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;

protected:
    void PostNcDestroy() override
    {
        CZUVIColorBar::PostNcDestroy();
        delete this;
    }
};

// Counts the bars torn off its popups that were deleted.
class TearOffCountingButton : public CZUVIColorMenuButton
{
public:
    using CZUVIColorMenuButton::CZUVIColorMenuButton;
    int deletedBars = 0;
    BOOL bSelfEndingBars = FALSE;

    // As a stored button brings them back.
    void SetDockedCounts(int nHorzDockRows, int nVertDockColumns)
    {
        m_nHorzDockRows = nHorzDockRows;
        m_nVertDockColumns = nVertDockColumns;
    }

    CZUVIColorBar* CreateColorBar(const CZUVIColorBar& templateBar) override
    {
        if (bSelfEndingBars)
            return new CSelfEndingColorBar(templateBar, m_nID);
        return new CountedBar(templateBar, m_nID, deletedBars);
    }

private:
    class CountedBar : public CZUVIColorBar
    {
    public:
        CountedBar(const CZUVIColorBar& templateBar, UINT nCommandID, int& nDeleted)
            : CZUVIColorBar(templateBar, nCommandID), m_nDeleted(nDeleted)
        {
        }
        ~CountedBar() override { ++m_nDeleted; }

    private:
        int& m_nDeleted;
    };
};

// A frame that ends with its window, as an application's frames do.
class CSelfDeletingFrame : public barstest::CBarsTestFrame
{
public:
    void PostNcDestroy() override { delete this; }
};

// A hidden window of the test's thread that runs an action when a message posted to it arrives:
// another part of the program cutting in while a drag loop takes the messages.
class CCuttingInWnd : public CWnd
{
public:
    static constexpr UINT kRunAction = WM_APP + 1;
    std::function<void()> action;

    BOOL CreateHidden() { return CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kRunAction)
            return CWnd::WindowProc(message, wParam, lParam);
        action();
        return 0;
    }
};

class ColorMenuButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 340)));
        m_frame.states[kColorCommand] = {TRUE, 0};
        for (int i = 0; i < 2; ++i)
        {
            ASSERT_TRUE(m_toolBars[i].Create(&m_frame, CZUVIToolBar::DefaultBarStyle, 0xE800 + i));
            m_buttons[i] = InsertColorButton(m_toolBars[i], CRect(0, 30 * i, 300, 30 * i + 28));
            ASSERT_NE(m_buttons[i], nullptr);
        }
        BringToFront(m_frame.GetSafeHwnd());
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    // A colour button of the command with the palette, in a toolbar shown at the rectangle of its
    // parent; null when the bar did not take it.
    static TearOffCountingButton* InsertColorButton(CZUVIToolBar& toolBar, const CRect& rectBar)
    {
        auto* pButton = new TearOffCountingButton(kColorCommand, L"Colour");
        CArray<COLORREF, COLORREF> colors;
        for (COLORREF clr : kPalette)
            colors.Add(clr);
        pButton->SetColors(colors);
        pButton->SetColumnsNumber(4);
        if (toolBar.InsertButton(pButton) < 0)
        {
            delete pButton;
            return nullptr;
        }
        toolBar.SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
        toolBar.AdjustLayout();
        toolBar.ShowWindow(SW_SHOWNOACTIVATE);
        return pButton;
    }

    // The first button's popup torn off as a bar of the frame.
    CZUVIColorBar* TearOffFirstPopup()
    {
        if (!m_buttons[0]->OpenMenu(&m_toolBars[0]))
            return nullptr;
        auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_buttons[0]->GetPopupMenu());
        if (pPopup == nullptr)
            return nullptr;
        PumpFor(200);
        // A control-bar id: the frame's layout would stretch a bar with the view's id over its client.
        auto* pColorBar = DYNAMIC_DOWNCAST(CZUVIColorBar, pPopup->CreateTearOffBar(&m_frame, 0xE810, L"Colours"));
        m_buttons[0]->OnCancelMode();
        // Kept, as a torn-off bar is, by the frame.
        m_frame.GetFrameImpl().AddTornOffBar(pColorBar);
        return pColorBar;
    }

    // The caption strip of the button's open popup, in screen coordinates; empty without a popup.
    CRect OpenPopupCaption(CZUVIColorMenuButton* pButton, CZUVIToolBar* pToolBar)
    {
        if (!pButton->OpenMenu(pToolBar))
            return CRect();
        CZUVIPopupMenu* pPopup = pButton->GetPopupMenu();
        if (pPopup == nullptr)
            return CRect();
        PumpFor(200);
        CRect rectCaption = pPopup->GetTearOffCaptionRect();
        pPopup->ClientToScreen(rectCaption);
        return rectCaption;
    }

    // The frame's torn-off bars with the id.
    std::vector<CZUVIColorBar*> TornOffBars(UINT nBarId)
    {
        std::vector<CZUVIColorBar*> bars;
        const CObList& list = m_frame.GetFrameImpl().GetTornOffBars();
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
            if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIColorBar, list.GetNext(pos));
                pBar != nullptr && UINT(pBar->GetDlgCtrlID()) == nBarId)
                bars.push_back(pBar);
        return bars;
    }

    barstest::CBarsTestFrame m_frame;
    CZUVIToolBar m_toolBars[2];
    TearOffCountingButton* m_buttons[2] = {};
};

}  // namespace color_menu_button_test

using namespace color_menu_button_test;

TEST_F(ColorMenuButtonTest, ColourClickedInOnePopupIsEveryButtonsAndTheCommands)
{
    ASSERT_TRUE(m_buttons[0]->OpenMenu(&m_toolBars[0]));
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_buttons[0]->GetPopupMenu());
    ASSERT_NE(pPopup, nullptr);
    const HWND hPopup = pPopup->GetSafeHwnd();
    PumpFor(200);
    CZUVIColorBar* pBar = pPopup->GetMenuBar();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    ASSERT_GE(pBar->GetButtonCount(), 6);
    CPoint cell = pBar->GetButton(5)->Rect().CenterPoint();
    pBar->ClientToScreen(&cell);
    ClickAt(cell);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));

    for (CZUVIColorMenuButton* pButton : m_buttons)
        EXPECT_EQ(pButton->GetColor(), kPalette[5]);
    EXPECT_EQ(CZUVIColorMenuButton::GetColorByCmdID(kColorCommand), kPalette[5]);
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kColorCommand});
}

TEST_F(ColorMenuButtonTest, ButtonReadBackTakesTheColourOfItsTwin)
{
    m_buttons[0]->SetColor(kPalette[2]);
    CZUVIColorMenuButton stored(kColorCommand, L"Colour");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&stored);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CZUVIColorMenuButton> pLoaded(
        static_cast<CZUVIColorMenuButton*>(ar.ReadObject(RUNTIME_CLASS(CZUVIColorMenuButton))));
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->GetColor(), kPalette[2]);
}

// A popup torn off a colour menu button becomes a colour bar of the frame with the button's
// palette; a colour chosen there with the keys is every button's and the command's, and the
// keyboard goes from the bar back to the frame. The bar belongs to whoever asked for it, not to its
// window.
TEST_F(ColorMenuButtonTest, ATornOffPopupIsABarOfTheFrameThatChoosesForTheCommand)
{
    ASSERT_TRUE(m_buttons[0]->OpenMenu(&m_toolBars[0]));
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_buttons[0]->GetPopupMenu());
    ASSERT_NE(pPopup, nullptr);
    PumpFor(200);
    std::unique_ptr<CZUVIToolBar> pBar(pPopup->CreateTearOffBar(&m_frame, 0xE900, L"Colours"));
    m_buttons[0]->OnCancelMode();
    auto* pColorBar = DYNAMIC_DOWNCAST(CZUVIColorBar, pBar.get());
    ASSERT_NE(pColorBar, nullptr);
    EXPECT_EQ(pColorBar->GetParent(), &m_frame);
    EXPECT_EQ(pColorBar->GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(pColorBar->GetCommandID(), kColorCommand);
    CString strTitle;
    pColorBar->GetWindowText(strTitle);
    EXPECT_EQ(strTitle, CString(L"Colours"));
    EXPECT_EQ(pColorBar->GetColorGridSize(FALSE), CSize(4, 2));

    const CSize size = pColorBar->CalcContentSize(FALSE);
    pColorBar->SetWindowPos(nullptr, 10, 80, size.cx, size.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
    PumpFor(100);
    // The toolbar that opened the popup still has the focus and, losing it, gives it to the frame.
    m_frame.SetFocus();
    pColorBar->SetFocus();
    ASSERT_EQ(::GetFocus(), pColorBar->GetSafeHwnd());
    // The first arrow makes the first cell hot, two more reach the third.
    SendKeys({VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN});
    ASSERT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    for (CZUVIColorMenuButton* pButton : m_buttons)
        EXPECT_EQ(pButton->GetColor(), kPalette[2]);
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kColorCommand});
    EXPECT_EQ(::GetFocus(), m_frame.GetSafeHwnd());
    pColorBar->DestroyWindow();
    EXPECT_EQ(m_buttons[0]->deletedBars, 0);
    pBar.reset();
    EXPECT_EQ(m_buttons[0]->deletedBars, 1);
}

// Dragged by the hand out of its tear-off caption, the popup becomes a bar of the frame's list,
// floating in a frame whose top middle follows the still-held pointer and stays where the button
// goes up; a colour clicked in that bar is the command's. Torn off again, the same bar comes to the
// pointer with the size it has.
TEST_F(ColorMenuButtonTest, ATornOffBarFollowsTheHeldPointerAndLandsWhereItIsReleased)
{
    constexpr UINT kBarId = 0xE810;
    m_buttons[0]->SetTearOffId(kBarId);
    const CRect rectCaption = OpenPopupCaption(m_buttons[0], &m_toolBars[0]);
    ASSERT_FALSE(rectCaption.IsRectEmpty());
    const HWND hPopup = m_buttons[0]->GetPopupMenu()->GetSafeHwnd();
    const CPoint ptFrom = rectCaption.CenterPoint();
    const CPoint ptHeld = ptFrom + CSize(180, 60);
    const CPoint ptTo = ptFrom + CSize(320, 120);
    // Where the floating frame's top middle was while the button was held at ptHeld.
    CPoint ptTopMiddleHeld;
    barstest::DragWithHandThrough(ptFrom, {ptHeld, ptTo},
                                  [&](size_t nStop, CPoint pt)
                                  {
                                      if (nStop == 0)
                                          ptTopMiddleHeld =
                                              barstest::AwaitTopMiddleOfWindowBelow(pt, ptHeld - CSize(0, 5));
                                  });

    EXPECT_FALSE(::IsWindow(hPopup));
    const std::vector<CZUVIColorBar*> bars = TornOffBars(kBarId);
    ASSERT_EQ(bars.size(), 1u);
    CZUVIColorBar* pColorBar = bars.front();
    EXPECT_TRUE(pColorBar->IsWindowVisible());
    CZUVIMiniFrameWnd* pMiniFrame = pColorBar->GetParentMiniFrame();
    ASSERT_NE(pMiniFrame, nullptr);
    EXPECT_NEAR(ptTopMiddleHeld.x, ptHeld.x, 3);
    EXPECT_NEAR(ptTopMiddleHeld.y, ptHeld.y - 5, 3);
    CRect rectFloat;
    pMiniFrame->GetWindowRect(rectFloat);
    EXPECT_NEAR(rectFloat.CenterPoint().x, ptTo.x, 3);
    EXPECT_NEAR(rectFloat.top, ptTo.y - 5, 3);

    CPoint cell = pColorBar->GetButton(2)->Rect().CenterPoint();
    pColorBar->ClientToScreen(&cell);
    EXPECT_EQ(::WindowFromPoint(cell), pColorBar->GetSafeHwnd());
    ClickAt(cell);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    for (CZUVIColorMenuButton* pButton : m_buttons)
        EXPECT_EQ(pButton->GetColor(), kPalette[2]);
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kColorCommand});

    const CRect rectCaptionAgain = OpenPopupCaption(m_buttons[0], &m_toolBars[0]);
    ASSERT_FALSE(rectCaptionAgain.IsRectEmpty());
    const CPoint ptFromAgain = rectCaptionAgain.CenterPoint();
    barstest::DragWithHand(ptFromAgain, ptFromAgain + CSize(0, 90));
    EXPECT_EQ(TornOffBars(kBarId), bars);
    EXPECT_EQ(m_buttons[0]->deletedBars, 0);
    CRect rectMoved;
    pColorBar->GetParentMiniFrame()->GetWindowRect(rectMoved);
    EXPECT_EQ(rectMoved.Size(), rectFloat.Size());
    EXPECT_NEAR(rectMoved.left, ptFromAgain.x, 2);
    EXPECT_GT(rectMoved.top, ptFromAgain.y);
    EXPECT_LE(rectMoved.top, ptFromAgain.y + 90);
}

// A frame that refuses the bar, a new one or one torn off before (and perhaps docked since) and
// shown again, gets none and nothing is left of it, not even in the dock bar it was docked to; Escape or the right button while the torn-off bar is still held gives the
// menu back and takes the bar out of the frame's list and away.
TEST_F(ColorMenuButtonTest, ARefusedOrCancelledTearOffLeavesNothingBehind)
{
    constexpr UINT kBarId = 0xE811;
    m_buttons[1]->SetTearOffId(kBarId);
    const size_t nToolbars = CZUVIToolBar::GetToolbarList().size();

    struct RefusalCase
    {
        LPCTSTR lpszName;
        bool bTornOffBefore;
        bool bDockedSince;
    };
    const RefusalCase refusals[] = {{L"a new bar", false, false},
                                    {L"a bar torn off before", true, false},
                                    {L"a bar torn off before and docked since", true, true}};
    int nDeletedBars = m_buttons[1]->deletedBars;
    for (const RefusalCase& refusal : refusals)
    {
        SCOPED_TRACE(refusal.lpszName);
        if (refusal.bDockedSince)
        {
            ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
        }
        CRect rectCaption;
        const int nWindows = barstest::ThreadWindowCount();
        HWND hFloatingFrame = nullptr;
        CZUVIDockBar* pDockBar = nullptr;
        if (refusal.bTornOffBefore)
        {
            m_frame.bRefuseTornOffBars = FALSE;
            rectCaption = OpenPopupCaption(m_buttons[1], &m_toolBars[1]);
            ASSERT_FALSE(rectCaption.IsRectEmpty());
            barstest::DragWithHand(rectCaption.CenterPoint(), rectCaption.CenterPoint() + CSize(200, 60));
            ASSERT_EQ(TornOffBars(kBarId).size(), 1u);
            CZUVIColorBar* pTornOffBar = TornOffBars(kBarId).front();
            hFloatingFrame = pTornOffBar->GetParentMiniFrame()->GetSafeHwnd();
            if (refusal.bDockedSince)
            {
                pTornOffBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
                m_frame.DockControlBar(pTornOffBar, CZUVIDockBar::IdTop);
                m_frame.RecalcLayout();
                PumpFor(100);
                pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, pTornOffBar->GetParentDockBar());
                ASSERT_NE(pDockBar, nullptr);
            }
        }
        m_frame.bRefuseTornOffBars = TRUE;
        rectCaption = OpenPopupCaption(m_buttons[1], &m_toolBars[1]);
        ASSERT_FALSE(rectCaption.IsRectEmpty());
        barstest::DragWithHand(rectCaption.CenterPoint(), rectCaption.CenterPoint() + CSize(200, 60));
        m_buttons[1]->OnCancelMode();
        PumpFor(100);
        EXPECT_TRUE(TornOffBars(kBarId).empty());
        EXPECT_EQ(m_buttons[1]->deletedBars, ++nDeletedBars);
        EXPECT_FALSE(::IsWindow(hFloatingFrame));
        EXPECT_EQ(barstest::ThreadWindowCount(), nWindows);
        EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbars);
        if (pDockBar != nullptr)
        {
            // Fatal: a dock bar still listing the deleted bar would be read through below.
            ASSERT_TRUE(pDockBar->GetDockedBars().IsEmpty());
            EXPECT_EQ(pDockBar->GetRowCount(), 0);
        }
        EXPECT_EQ(m_frame.GetDockManager()->ControlBarFromID(kBarId, TRUE), nullptr);
    }

    m_frame.bRefuseTornOffBars = FALSE;
    // A press that cancels and its release; a right-button release outside the menu that came back
    // is a click outside it, which closes it.
    struct CancelCase
    {
        LPCTSTR lpszName;
        std::function<void()> press;
        std::function<void()> release;
        bool bMenuOutlivesRelease;
    };
    const CancelCase cancels[] = {
        {L"Escape", [] { editstest::SendKey(VK_ESCAPE); }, [] { editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP); },
         true},
        {L"right button", [] { editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN); },
         [] { editstest::SendMouse(MOUSEEVENTF_RIGHTUP); }, false},
    };
    for (const CancelCase& cancelCase : cancels)
    {
        SCOPED_TRACE(cancelCase.lpszName);
        const CRect rectCaption = OpenPopupCaption(m_buttons[1], &m_toolBars[1]);
        ASSERT_FALSE(rectCaption.IsRectEmpty());
        const HWND hPopup = m_buttons[1]->GetPopupMenu()->GetSafeHwnd();
        bool bMenuHiddenWhileHeld = false;
        bool bMenuBackOnCancel = false;
        // The floating frame under the held pointer, made to carry the bar.
        HWND hFloatingFrame = nullptr;
        barstest::DragWithHandThrough(rectCaption.CenterPoint(), {rectCaption.CenterPoint() + CSize(200, 60)},
                                      [&](size_t, CPoint ptStop)
                                      {
                                          bMenuHiddenWhileHeld = ::IsWindowVisible(hPopup) == FALSE;
                                          hFloatingFrame = ::GetAncestor(::WindowFromPoint(ptStop), GA_ROOT);
                                          cancelCase.press();
                                          ::Sleep(150);
                                          bMenuBackOnCancel = ::IsWindowVisible(hPopup) != FALSE;
                                          cancelCase.release();
                                          ::Sleep(150);
                                      });
        EXPECT_TRUE(bMenuHiddenWhileHeld);
        EXPECT_TRUE(bMenuBackOnCancel);
        EXPECT_TRUE(TornOffBars(kBarId).empty());
        EXPECT_EQ(m_buttons[1]->deletedBars, ++nDeletedBars);
        EXPECT_NE(hFloatingFrame, nullptr);
        EXPECT_FALSE(::IsWindow(hFloatingFrame));
        EXPECT_EQ(::IsWindow(hPopup) && ::IsWindowVisible(hPopup), cancelCase.bMenuOutlivesRelease);
        m_buttons[1]->OnCancelMode();
        PumpFor(100);
        EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbars);
    }
}

// A frame that ends deletes the bars in its list once: their windows go with the frame's, the
// objects with the frame.
TEST_F(ColorMenuButtonTest, AnEndingFrameDeletesItsTornOffBarsOnce)
{
    ASSERT_TRUE(m_buttons[0]->OpenMenu(&m_toolBars[0]));
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_buttons[0]->GetPopupMenu());
    ASSERT_NE(pPopup, nullptr);
    PumpFor(200);
    {
        barstest::CBarsTestFrame frame;
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
        CZUVIToolBar* pBar = pPopup->CreateTearOffBar(&frame, 0xE812, L"Colours");
        ASSERT_NE(pBar, nullptr);
        frame.GetFrameImpl().AddTornOffBar(pBar);
        pBar->SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
        ASSERT_TRUE(pBar->FloatBar(CRect(CPoint(200, 120), pBar->CalcContentSize(FALSE)), CZUVIControlBar::DockAtRect));
        PumpFor(100);
        m_buttons[0]->OnCancelMode();
        frame.DestroyWindow();
        PumpFor(100);
        EXPECT_EQ(m_buttons[0]->deletedBars, 0);
    }
    EXPECT_EQ(m_buttons[0]->deletedBars, 1);
}

// Losing the mouse capture while the torn-off bar is held cancels as Escape does: the menu comes
// back, and the bar leaves the frame's list and goes with its floating frame and every window made
// for it.
TEST_F(ColorMenuButtonTest, LosingTheCaptureWhileTheTornOffBarIsHeldCancels)
{
    constexpr UINT kBarId = 0xE813;
    m_buttons[1]->SetTearOffId(kBarId);
    CCuttingInWnd cuttingIn;
    ASSERT_TRUE(cuttingIn.CreateHidden());
    const HWND hCuttingIn = cuttingIn.GetSafeHwnd();
    const size_t nToolbars = CZUVIToolBar::GetToolbarList().size();

    struct CaptureCase
    {
        LPCTSTR lpszName;
        std::function<void()> cutIn;
    };
    const CaptureCase cases[] = {
        {L"another window takes it", [&] { cuttingIn.SetCapture(); }},
        {L"it is released", [] { ::ReleaseCapture(); }},
    };
    int nDeletedBars = m_buttons[1]->deletedBars;
    for (const CaptureCase& captureCase : cases)
    {
        SCOPED_TRACE(captureCase.lpszName);
        cuttingIn.action = captureCase.cutIn;
        const int nWindows = barstest::ThreadWindowCount();
        const CRect rectCaption = OpenPopupCaption(m_buttons[1], &m_toolBars[1]);
        ASSERT_FALSE(rectCaption.IsRectEmpty());
        const HWND hPopup = m_buttons[1]->GetPopupMenu()->GetSafeHwnd();
        bool bMenuHiddenWhileHeld = false;
        bool bMenuBackOnCancel = false;
        HWND hFloatingFrame = nullptr;
        barstest::DragWithHandThrough(rectCaption.CenterPoint(), {rectCaption.CenterPoint() + CSize(200, 60)},
                                      [&](size_t, CPoint ptStop)
                                      {
                                          bMenuHiddenWhileHeld = ::IsWindowVisible(hPopup) == FALSE;
                                          hFloatingFrame = ::GetAncestor(::WindowFromPoint(ptStop), GA_ROOT);
                                          ::PostMessage(hCuttingIn, CCuttingInWnd::kRunAction, 0, 0);
                                          ::Sleep(250);
                                          bMenuBackOnCancel = ::IsWindowVisible(hPopup) != FALSE;
                                      });
        EXPECT_TRUE(bMenuHiddenWhileHeld);
        EXPECT_TRUE(bMenuBackOnCancel);
        EXPECT_TRUE(TornOffBars(kBarId).empty());
        EXPECT_EQ(m_buttons[1]->deletedBars, ++nDeletedBars);
        EXPECT_NE(hFloatingFrame, nullptr);
        EXPECT_FALSE(::IsWindow(hFloatingFrame));
        if (::GetCapture() == hCuttingIn)
            ::ReleaseCapture();
        m_buttons[1]->OnCancelMode();
        PumpFor(100);
        EXPECT_EQ(barstest::ThreadWindowCount(), nWindows);
        EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbars);
    }
    cuttingIn.DestroyWindow();
}

// A frame that closes while a bar torn off its menu is still held ends the placement: the bar, in
// the frame's list, is deleted once, with the frame object, and no window of the frame, the
// floating frame or the menu is left.
TEST_F(ColorMenuButtonTest, AFrameClosingWhileItsTornOffBarIsHeldDeletesTheBarOnce)
{
    constexpr UINT kBarId = 0xE814;
    const int nWindows = barstest::ThreadWindowCount();
    // Outlives the frame, and so does its button, which counts the deleted bars.
    CZUVIToolBar toolBar;
    auto* pFrame = new CSelfDeletingFrame;
    ASSERT_TRUE(pFrame->CreateFrame(CRect(80, 80, 480, 320)));
    const HWND hFrame = pFrame->GetSafeHwnd();
    ASSERT_TRUE(toolBar.Create(pFrame, CZUVIToolBar::DefaultBarStyle, 0xE802));
    TearOffCountingButton* pButton = InsertColorButton(toolBar, CRect(0, 0, 300, 28));
    ASSERT_NE(pButton, nullptr);
    pButton->SetTearOffId(kBarId);
    const CRect rectCaption = OpenPopupCaption(pButton, &toolBar);
    ASSERT_FALSE(rectCaption.IsRectEmpty());
    const HWND hPopup = pButton->GetPopupMenu()->GetSafeHwnd();

    HWND hFloatingFrame = nullptr;
    bool bFrameGoneWhileHeld = false;
    barstest::DragWithHandThrough(rectCaption.CenterPoint(), {rectCaption.CenterPoint() + CSize(200, 60)},
                                  [&](size_t, CPoint ptStop)
                                  {
                                      hFloatingFrame = ::GetAncestor(::WindowFromPoint(ptStop), GA_ROOT);
                                      ::PostMessage(hFrame, WM_CLOSE, 0, 0);
                                      ::Sleep(250);
                                      bFrameGoneWhileHeld = ::IsWindow(hFrame) == FALSE;
                                  });
    EXPECT_TRUE(bFrameGoneWhileHeld);
    EXPECT_NE(hFloatingFrame, nullptr);
    EXPECT_NE(hFloatingFrame, hFrame);
    EXPECT_FALSE(::IsWindow(hFloatingFrame));
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(pButton->deletedBars, 1);
    EXPECT_EQ(barstest::ThreadWindowCount(), nWindows);
}

// A bar of a class that ends itself, whose floating frame goes while the bar is still held, ends once
// with its window: the placement loop that lost it touches it no more, and it leaves the frame's list
// as it goes.
TEST_F(ColorMenuButtonTest, ATornOffBarWhoseWindowGoesWhileHeldEndsOnce)
{
    constexpr UINT kBarId = 0xE815;
    FreedMemoryWatch watch;
    m_buttons[1]->bSelfEndingBars = TRUE;
    m_buttons[1]->SetTearOffId(kBarId);
    CCuttingInWnd cuttingIn;
    ASSERT_TRUE(cuttingIn.CreateHidden());
    const HWND hCuttingIn = cuttingIn.GetSafeHwnd();
    HWND hFloatingFrame = nullptr;
    cuttingIn.action = [&] { ::DestroyWindow(hFloatingFrame); };
    const CRect rectCaption = OpenPopupCaption(m_buttons[1], &m_toolBars[1]);
    ASSERT_FALSE(rectCaption.IsRectEmpty());
    bool bHeldBarAlive = false;
    barstest::DragWithHandThrough(rectCaption.CenterPoint(), {rectCaption.CenterPoint() + CSize(200, 60)},
                                  [&](size_t, CPoint ptStop)
                                  {
                                      bHeldBarAlive = CSelfEndingColorBar::s_nAlive == 1;
                                      hFloatingFrame = ::GetAncestor(::WindowFromPoint(ptStop), GA_ROOT);
                                      ::PostMessage(hCuttingIn, CCuttingInWnd::kRunAction, 0, 0);
                                      ::Sleep(250);
                                  });
    EXPECT_TRUE(bHeldBarAlive);
    EXPECT_NE(hFloatingFrame, nullptr);
    EXPECT_FALSE(::IsWindow(hFloatingFrame));
    EXPECT_EQ(CSelfEndingColorBar::s_nAlive, 0);
    EXPECT_TRUE(TornOffBars(kBarId).empty());
    m_buttons[1]->OnCancelMode();
    PumpFor(100);
    EXPECT_EQ(watch.Touches(), 0);
    cuttingIn.DestroyWindow();
}

// A bar torn off a button keeps the button's rows when docked along the top and its columns when
// docked at a side: its cells lie in that many rows or columns.
TEST_F(ColorMenuButtonTest, ATornOffBarDocksWithTheButtonsRowsAndColumns)
{
    m_buttons[0]->SetDockedCounts(1, 2);
    CZUVIColorBar* pColorBar = TearOffFirstPopup();
    ASSERT_NE(pColorBar, nullptr);
    ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    pColorBar->SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    pColorBar->EnableDocking(CZUVIBaseControlBar::AlignAny);

    struct DockCase
    {
        UINT nSide;
        CSize grid;
    };
    for (const DockCase& dock :
         {DockCase{CZUVIDockBar::IdTop, CSize(8, 1)}, DockCase{CZUVIDockBar::IdLeft, CSize(2, 4)}})
    {
        SCOPED_TRACE(dock.nSide);
        m_frame.DockControlBar(pColorBar, dock.nSide);
        m_frame.RecalcLayout();
        PumpFor(100);
        const BOOL bVertical = dock.nSide == CZUVIDockBar::IdLeft;
        EXPECT_EQ(pColorBar->GetColorGridSize(bVertical), dock.grid);
        std::set<LONG> lefts, tops;
        for (int i = 0; i < int(std::size(kPalette)); ++i)
        {
            const CRect rectCell = pColorBar->GetButton(i)->Rect();
            lefts.insert(rectCell.left);
            tops.insert(rectCell.top);
        }
        EXPECT_EQ(CSize(int(lefts.size()), int(tops.size())), dock.grid);
    }
    pColorBar->DestroyWindow();
}

// The bar follows its command's update handler: a disabled command disables every cell and a click
// chooses nothing; enabled again, a click chooses for the command.
TEST_F(ColorMenuButtonTest, ATornOffBarsCellsFollowTheCommandsUpdateHandler)
{
    m_buttons[0]->SetColor(kPalette[0]);
    CZUVIColorBar* pColorBar = TearOffFirstPopup();
    ASSERT_NE(pColorBar, nullptr);
    const CSize size = pColorBar->CalcContentSize(FALSE);
    pColorBar->SetWindowPos(nullptr, 10, 80, size.cx, size.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
    PumpFor(100);
    CPoint cell = pColorBar->GetButton(3)->Rect().CenterPoint();
    pColorBar->ClientToScreen(&cell);

    for (const BOOL bEnabled : {FALSE, TRUE})
    {
        SCOPED_TRACE(bEnabled);
        m_frame.states[kColorCommand] = {bEnabled, 0};
        pColorBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        for (int i = 0; i < int(std::size(kPalette)); ++i)
            EXPECT_EQ((pColorBar->GetButton(i)->m_nStyle & CZUVIToolbarButton::StateDisabled) == 0, bool(bEnabled));
        ClickAt(cell);
        PumpFor(200);
        EXPECT_EQ(m_frame.commands.size(), bEnabled ? 1u : 0u);
        EXPECT_EQ(m_buttons[1]->GetColor(), bEnabled ? kPalette[3] : kPalette[0]);
    }
    pColorBar->DestroyWindow();
}

namespace color_menu_button_test
{
// The colour dialog the other-colours button opened, when it is the active window.
CZUVIColorDialog* ActiveColorDialog()
{
    auto* pDialog = DYNAMIC_DOWNCAST(CZUVIColorDialog, CWnd::FromHandlePermanent(::GetActiveWindow()));
    return pDialog != nullptr && pDialog->IsWindowVisible() ? pDialog : nullptr;
}

// What the user does in the colour dialog, run from a timer inside its modal loop.
std::function<void(CZUVIColorDialog&)> g_dialogAction;

void CALLBACK ActInActiveColorDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    CZUVIColorDialog* pDialog = ActiveColorDialog();
    if (pDialog == nullptr)
        return;
    ::KillTimer(nullptr, id);
    g_dialogAction(*pDialog);
}

// Ends a dialog the action failed to close, so that the failure shows as one.
void CALLBACK AbortStuckColorDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    if (CZUVIColorDialog* pDialog = ActiveColorDialog())
        pDialog->EndDialog(IDABORT);
}

COLORREF ClickHoneycombCell(CZUVIColorDialog& dialog, int nCell)
{
    CZUVIColorPickerCtrl& honeycomb = dialog.GetPageOne()->GetHoneycomb();
    const CZUVICellObj* pCell = honeycomb.GetCells()[nCell];
    CPoint point(pCell->m_x, pCell->m_y);
    honeycomb.ClientToScreen(&point);
    ClickAt(point);
    return pCell->m_Color;
}

int OtherButtonIndex(CZUVIColorBar& bar)
{
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, bar.GetButton(i)); pButton && pButton->m_bIsOther)
            return i;
    return -1;
}
}  // namespace color_menu_button_test

// "More Colors..." clicked in a button's popup opens the colour dialog in place of the popup: OK
// gives its colour to the command once, Cancel or Escape closes the popup with no choice, and the
// popup ending while the dialog is up leaves nothing behind.
TEST_F(ColorMenuButtonTest, TheOtherColoursDialogChoosesForTheCommandOrClosesThePopup)
{
    enum class Ending
    {
        Ok,
        Cancel,
        EscapeKey,
        PopupGone
    };
    for (const Ending ending : {Ending::Ok, Ending::Cancel, Ending::EscapeKey, Ending::PopupGone})
    {
        SCOPED_TRACE(int(ending));
        m_frame.commands.clear();
        m_buttons[0]->SetColor(kPalette[0]);
        m_buttons[0]->EnableOtherButton(L"More Colors...");
        ASSERT_TRUE(m_buttons[0]->OpenMenu(&m_toolBars[0]));
        auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_buttons[0]->GetPopupMenu());
        ASSERT_NE(pPopup, nullptr);
        const HWND hPopup = pPopup->GetSafeHwnd();
        PumpFor(200);
        CZUVIColorBar* pBar = pPopup->GetMenuBar();
        const int nOther = OtherButtonIndex(*pBar);
        ASSERT_GE(nOther, 0);
        CPoint other = pBar->GetButton(nOther)->Rect().CenterPoint();
        pBar->ClientToScreen(&other);

        COLORREF clrChosen = COLORREF(-1);
        bool bDialogSeen = false;
        g_dialogAction = [&](CZUVIColorDialog& dialog)
        {
            bDialogSeen = true;
            EXPECT_FALSE(::IsWindowVisible(hPopup));
            EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
            if (ending == Ending::PopupGone)
                ::DestroyWindow(hPopup);
            clrChosen = ClickHoneycombCell(dialog, 20);
            if (ending == Ending::EscapeKey)
                SendKeys({VK_ESCAPE});
            else
                ClickWindow(dialog.GetDlgItem(ending == Ending::Cancel ? IDCANCEL : IDOK)->GetSafeHwnd());
        };
        const UINT_PTR action = ::SetTimer(nullptr, 0, 200, ActInActiveColorDialog);
        const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 10000, AbortStuckColorDialog);
        ClickAt(other);
        EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
        ::KillTimer(nullptr, action);
        ::KillTimer(nullptr, watchdog);
        EXPECT_TRUE(bDialogSeen);
        EXPECT_EQ(ActiveColorDialog(), nullptr);
        if (ending == Ending::Ok)
        {
            EXPECT_EQ(m_buttons[1]->GetColor(), clrChosen);
            EXPECT_EQ(m_frame.commands, std::vector<UINT>{kColorCommand});
        }
        else
        {
            EXPECT_EQ(m_buttons[1]->GetColor(), kPalette[0]);
            EXPECT_TRUE(m_frame.commands.empty());
        }
    }
}

// "More Colors..." chosen with Enter in a bar torn off the popup: Cancel in the dialog chooses nothing, and the
// keyboard goes from the bar to the frame, as no popup is left to close.
TEST_F(ColorMenuButtonTest, TheOtherColoursDialogCancelledInATornOffBarFocusesTheFrame)
{
    const COLORREF clrBefore = m_buttons[1]->GetColor();
    m_buttons[0]->EnableOtherButton(L"More Colors...");
    CZUVIColorBar* pColorBar = TearOffFirstPopup();
    ASSERT_NE(pColorBar, nullptr);
    const CSize size = pColorBar->CalcContentSize(FALSE);
    pColorBar->SetWindowPos(nullptr, 10, 80, size.cx, size.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
    PumpFor(100);
    const int nOther = OtherButtonIndex(*pColorBar);
    ASSERT_GE(nOther, 0);
    // The toolbar that opened the popup still has the focus and, losing it, gives it to the frame.
    m_frame.SetFocus();
    pColorBar->SetFocus();
    ASSERT_EQ(::GetFocus(), pColorBar->GetSafeHwnd());

    bool bDialogSeen = false;
    g_dialogAction = [&](CZUVIColorDialog& dialog)
    {
        bDialogSeen = true;
        ClickHoneycombCell(dialog, 20);
        ClickWindow(dialog.GetDlgItem(IDCANCEL)->GetSafeHwnd());
    };
    const UINT_PTR action = ::SetTimer(nullptr, 0, 200, ActInActiveColorDialog);
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 10000, AbortStuckColorDialog);
    // The first arrow makes the first cell hot, each further one the next cell or button.
    std::vector<WORD> keys;
    for (int i = 0; i <= nOther; ++i)
        if (!pColorBar->GetButton(i)->IsSeparator())
            keys.push_back(VK_RIGHT);
    keys.push_back(VK_RETURN);
    SendKeys(keys);
    PumpFor(200);
    ::KillTimer(nullptr, action);
    ::KillTimer(nullptr, watchdog);
    EXPECT_TRUE(bDialogSeen);
    EXPECT_EQ(ActiveColorDialog(), nullptr);
    EXPECT_EQ(m_buttons[1]->GetColor(), clrBefore);
    EXPECT_TRUE(m_frame.commands.empty());
    EXPECT_EQ(::GetFocus(), m_frame.GetSafeHwnd());
}

namespace color_menu_button_test
{
constexpr COLORREF kPopupMark = RGB(12, 200, 34);
constexpr COLORREF kBarMark = RGB(210, 30, 140);

// Fills the colour boxes of its popup with its own mark and makes torn-off bars that fill theirs
// with theirs; or makes no bars at all.
class MarkingButton : public CZUVIColorMenuButton
{
public:
    using CZUVIColorMenuButton::CZUVIColorMenuButton;
    bool bMakesBars = true;

    BOOL OnDrawPaletteIcon(CDC* pDC, CRect rect, COLORREF, BOOL, BOOL, BOOL bInPopup) override
    {
        if (!bInPopup)
            return FALSE;
        pDC->FillSolidRect(rect, kPopupMark);
        return TRUE;
    }

    CZUVIColorBar* CreateColorBar(const CZUVIColorBar& templateBar) override
    {
        return bMakesBars ? new MarkingBar(templateBar, m_nID) : nullptr;
    }

private:
    class MarkingBar : public CZUVIColorBar
    {
    public:
        using CZUVIColorBar::CZUVIColorBar;
        BOOL OnDrawPaletteIcon(CDC* pDC, CRect rect, COLORREF, BOOL, BOOL, BOOL) override
        {
            pDC->FillSolidRect(rect, kBarMark);
            return TRUE;
        }
    };
};
}  // namespace color_menu_button_test

// A derived button draws the cells of its popup; a derived bar, torn off that popup, draws its own.
// A button that makes no bar refuses the tear-off.
TEST_F(ColorMenuButtonTest, DerivedButtonsAndBarsDrawTheCellsAndABarRefusedEndsTheTearOff)
{
    auto* pButton = new MarkingButton(kColorCommand, L"Marked");
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF clr : kPalette)
        colors.Add(clr);
    pButton->SetColors(colors);
    pButton->SetColumnsNumber(4);
    ASSERT_GE(m_toolBars[1].InsertButton(pButton), 0);
    m_toolBars[1].AdjustLayout();

    ASSERT_TRUE(pButton->OpenMenu(&m_toolBars[1]));
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, pButton->GetPopupMenu());
    ASSERT_NE(pPopup, nullptr);
    PumpFor(200);
    CZUVIColorBar* pPopupBar = pPopup->GetMenuBar();
    EXPECT_EQ(editstest::ClientPixel(*pPopupBar, pPopupBar->GetButton(2)->Rect().CenterPoint()), kPopupMark);

    std::unique_ptr<CZUVIToolBar> pTornOff(pPopup->CreateTearOffBar(&m_frame, 0xE901, L"Marked"));
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIColorBar, pTornOff.get());
    ASSERT_NE(pBar, nullptr);
    const CSize size = pBar->CalcContentSize(FALSE);
    pBar->SetWindowPos(nullptr, 10, 80, size.cx, size.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
    PumpFor(100);
    EXPECT_EQ(editstest::ClientPixel(*pBar, pBar->GetButton(2)->Rect().CenterPoint()), kBarMark);
    pBar->DestroyWindow();

    pButton->bMakesBars = false;
    EXPECT_EQ(pPopup->CreateTearOffBar(&m_frame, 0xE902, L"Refused"), nullptr);
    pButton->OnCancelMode();
}

// A bar of the button's class whose window cannot be made, early or late, ends once with it.
TEST_F(ColorMenuButtonTest, ATornOffBarWhoseWindowCannotBeMadeEndsOnce)
{
    FreedMemoryWatch watch;
    m_buttons[0]->bSelfEndingBars = TRUE;
    ASSERT_TRUE(m_buttons[0]->OpenMenu(&m_toolBars[0]));
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_buttons[0]->GetPopupMenu());
    ASSERT_NE(pPopup, nullptr);
    PumpFor(200);
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(
                [](const CREATESTRUCTW& cs) {
                    return !IS_INTRESOURCE(cs.lpszName) && cs.lpszName != nullptr &&
                           wcscmp(cs.lpszName, L"ZUVIToolBar") == 0;
                },
                bAfterLibrary);
            EXPECT_EQ(pPopup->CreateTearOffBar(&m_frame, 0xE900, L"Colours"), nullptr) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        EXPECT_EQ(CSelfEndingColorBar::s_nAlive, 0) << bAfterLibrary;
        EXPECT_EQ(watch.Touches(), 0) << bAfterLibrary;
    }
    m_buttons[0]->OnCancelMode();
}
