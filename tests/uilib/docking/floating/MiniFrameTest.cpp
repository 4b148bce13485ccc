// Floating frames as real windows of a library frame: hosting a toolbar or a docking pane, moved by
// real caption drags, closed by a real click on their close button, sized by their borders, rolled
// up to their caption, and written into and read back from the docking layout's records.
#include "tests/uilib/docking/DockingTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace mini_frame_test
{
using barstest::CBarsTestFrame;

constexpr UINT kPaneId = 4101;
// In screen coordinates, 200 by 150, and inside the test frame that SetUp() opens at (40, 40) to
// (740, 560).
const CRect kFloatRect(240, 180, 440, 330);
// Everything the tests write to the registry lies below this key, because TearDown() deletes the
// whole tree.
const wchar_t kRegistryKey[] = L"Software\\DapplinTests\\MiniFrame";

// Every live top-level window of the floating-frame class.
int CountFloatingFrameWindows()
{
    // A local struct with a static member gives EnumThreadWindows a plain function pointer with
    // the right calling convention; the count travels through the LPARAM.
    struct Counter
    {
        static BOOL CALLBACK Visit(HWND hWnd, LPARAM lParam)
        {
            wchar_t name[64] = {};
            ::GetClassNameW(hWnd, name, 64);
            // Only the first 13 characters are compared, so a class name that goes on after this
            // prefix counts too.
            if (wcsncmp(name, L"ZUVIMiniFrame", 13) == 0)
                ++*reinterpret_cast<int*>(lParam);
            // TRUE keeps the enumeration going; FALSE would end it at the first window.
            return TRUE;
        }
    };
    // Hidden windows are counted as well, so a frame left behind unseen still changes the result.
    int nCount = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), &Counter::Visit, LPARAM(&nCount));
    return nCount;
}

// The hit codes in the order the frame holds its buttons. Tests compare the whole list, so a
// button that is missing, extra or out of place fails them.
std::vector<UINT> ButtonHits(const CZUVIMiniFrameWnd& frame)
{
    std::vector<UINT> hits;
    for (const CZUVICaptionButton* pButton : frame.GetCaptionButtons())
        hits.push_back(pButton->GetHit());
    return hits;
}

// The screen point at the middle of a caption button.
CPoint ButtonCenter(const CZUVIMiniFrameWnd& frame, UINT nHit)
{
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    // The button must exist, as the result of the search is used directly. Its rectangle is
    // relative to the window's top-left corner, not to the client area, so the window's screen
    // position is all that has to be added.
    CRect rectButton = frame.FindCaptionButton(nHit)->GetRect();
    rectButton.OffsetRect(rectWindow.TopLeft());
    return rectButton.CenterPoint();
}

// A point of the caption band left of the buttons.
CPoint CaptionPoint(const CZUVIMiniFrameWnd& frame)
{
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    CRect rectCaption;
    frame.GetCaptionRect(rectCaption);
    // Twelve pixels in from the left end of the caption and halfway down it, a point that can be
    // pressed to drag without touching a button.
    return CPoint(rectWindow.left + rectCaption.left + 12, rectWindow.top + rectCaption.CenterPoint().y);
}

// The frame's record as raw bytes. WriteObject puts class information ahead of the object's own
// data, so tests that look into the record find their fields by counting back from its end.
std::vector<BYTE> ArchiveFrame(CZUVIMiniFrameWnd& frame)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&frame);
        // Closing flushes the archive's buffer into the file. The length read below would come out
        // short without it.
        ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Reads one frame record as the dock manager does; null when the record was refused.
CZUVIMiniFrameWnd* ReadFrame(std::vector<BYTE> bytes, CWnd* pParent)
{
    // The memory file works on the buffer of the by-value parameter, which outlives it, and the
    // caller's bytes stay as they were.
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // The parent is handed over in a static member, so it has to be set before reading and cleared
    // afterwards. Because a refused record is caught inside the function, the clearing line is
    // reached in that case too.
    CZUVIMiniFrameWnd::s_pLoadingParent = pParent;
    CZUVIMiniFrameWnd* pFrame = nullptr;
    try
    {
        CZUVIMiniFrameWnd::ReadFromArchive(ar, pFrame);
    }
    catch (CArchiveException* pEx)
    {
        // MFC throws its exceptions as pointers, and the one who catches them has to release them
        // with Delete().
        pEx->Delete();
        // Whatever the reader left in the pointer is dropped, so that callers can tell a refused
        // record by null alone.
        pFrame = nullptr;
    }
    CZUVIMiniFrameWnd::s_pLoadingParent = nullptr;
    return pFrame;
}

void StoreInRegistry(const std::vector<BYTE>& bytes)
{
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kRegistryKey, L"Frame", REG_BINARY, bytes.data(), DWORD(bytes.size()));
}

// Asks twice: first with no buffer, to learn the size, then for the data. RRF_RT_REG_BINARY
// refuses a value of another type.
std::vector<BYTE> LoadFromRegistry()
{
    DWORD dwSize = 0;
    ::RegGetValueW(HKEY_CURRENT_USER, kRegistryKey, L"Frame", RRF_RT_REG_BINARY, nullptr, nullptr, &dwSize);
    std::vector<BYTE> bytes(dwSize);
    ::RegGetValueW(HKEY_CURRENT_USER, kRegistryKey, L"Frame", RRF_RT_REG_BINARY, nullptr, bytes.data(), &dwSize);
    return bytes;
}

// A frame that may refuse to let its floating frames maximize, and that may keep a moved floating
// frame from its dock manager, counting the moves it hears of.
class CAskingFrame : public CBarsTestFrame
{
public:
    // With the defaults of these two switches the frame allows maximizing and passes every move on
    // to its base class.
    BOOL bAllowMaximize = TRUE;
    BOOL bDockMovedFrames = TRUE;
    int nFloatingFrameMoves = 0;
    BOOL AllowMiniFrameMaximize(CZUVIMiniFrameWnd*) override { return bAllowMaximize; }
    BOOL OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame) override
    {
        // Counted before the switch is looked at, so a test can tell that the frame was asked even
        // when it keeps the move to itself.
        ++nFloatingFrameMoves;
        // Answering TRUE without calling the base class cuts off the handling that would dock the
        // floating frame.
        return bDockMovedFrames ? CBarsTestFrame::OnFloatingFrameMoved(pFrame) : TRUE;
    }
};

class MiniFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 740, 560)));
        // The docking mode is static and so shared by all tests of the process. It is kept here
        // and put back in TearDown().
        previousMode = CZUVIDockManager::GetDockingMode();
    }

    void TearDown() override
    {
        CZUVIDockManager::SetDockingMode(previousMode);
        // Window handles are walked rather than frame pointers: a floating frame deletes itself
        // with its window, so a kept pointer could dangle, while IsWindow() simply skips a handle
        // whose window has gone.
        for (const HWND hFloating : floating)
            if (::IsWindow(hFloating))
                ::DestroyWindow(hFloating);
        PumpFor(50);
        // The bars may already have gone as children of a floating frame destroyed above. They are
        // members of the fixture, so any window they still have must end before they do.
        pane.DestroyWindow();
        toolBar.DestroyWindow();
        frame.DestroyWindow();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kRegistryKey);
    }

    // A floating frame of the test frame at the rectangle, shown; it deletes itself with its window.
    CZUVIMiniFrameWnd* NewFloatingFrame(const CRect& rect = kFloatRect)
    {
        auto* pFloating = new CZUVIMiniFrameWnd;
        // A frame that cannot be made has ended with its window.
        if (!pFloating->CreateEx(WS_EX_TOOLWINDOW, L"", WS_POPUP | WS_VISIBLE, rect, &frame))
            return nullptr;
        // Noted for TearDown(), which destroys whatever the test leaves open.
        floating.push_back(pFloating->GetSafeHwnd());
        return pFloating;
    }

    // As a bar floating itself: the frame takes it and recomputes its borders for it.
    static void AddBarAsFloating(CZUVIMiniFrameWnd& floatingFrame, CZUVIBaseControlBar& bar)
    {
        floatingFrame.AddBar(&bar);
        // The position and size stay the same, but SWP_FRAMECHANGED makes Windows ask for the
        // non-client area again. Without it the client area would still have the borders from
        // before the bar was added.
        floatingFrame.SetWindowPos(nullptr, 0, 0, 0, 0,
                                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The test toolbar floated into a new frame that fits around it.
    CZUVIMiniFrameWnd* FloatToolBar(BOOL bQuickCustomize = FALSE)
    {
        // The toolbar starts as a child of the test frame and is moved over below, so it must have
        // no window yet when this is called.
        if (!barstest::CreateTextToolBar(toolBar, frame, CRect(0, 0, 300, 28), {101, 102, 103, 104}))
            return nullptr;
        toolBar.SetWindowText(L"Standard");
        toolBar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit | CZUVIBaseControlBar::CanCloseBit);
        if (bQuickCustomize)
            toolBar.SetChevronEnabled(TRUE, 200, L"Customize...", TRUE);
        CZUVIMiniFrameWnd* pFloating = NewFloatingFrame();
        if (pFloating == nullptr)
            return nullptr;
        // The toolbar becomes a child of the floating frame and gets the floating style before the
        // frame takes it, so the borders are worked out for a floating bar.
        toolBar.SetParent(pFloating);
        toolBar.SetBarStyle(toolBar.GetBarStyle() | CZUVIBaseControlBar::StyleFloating);
        AddBarAsFloating(*pFloating, toolBar);
        // Placed first, the bar measures its floating border before the frame fits around it.
        pFloating->RecalcLayout();
        pFloating->SaveBarRecentFloat();
        PumpFor(50);
        return pFloating;
    }

    // A docking pane floated into a new frame of the given rectangle.
    CZUVIMiniFrameWnd* FloatPane(DWORD dwBehaviour = CZUVIBaseControlBar::CanFloatBit |
                                                     CZUVIBaseControlBar::CanCloseBit,
                                 const CRect& rect = kFloatRect)
    {
        // Unlike the toolbar, the pane is created straight inside the floating frame. Its 10 by 10
        // rectangle is only a start; RecalcLayout() gives it the client area.
        CZUVIMiniFrameWnd* pFloating = NewFloatingFrame(rect);
        if (pFloating == nullptr ||
            !pane.CreateEx(0, L"Monitor", pFloating, CRect(0, 0, 10, 10), TRUE, kPaneId,
                           WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft, 0x20, dwBehaviour))
            return nullptr;
        pane.SetControlBarStyle(dwBehaviour);
        pane.EnableDocking(CZUVIBaseControlBar::AlignAny);
        AddBarAsFloating(*pFloating, pane);
        pFloating->RecalcLayout();
        // Real mouse input goes to the topmost window at the point, so the frame must not lie
        // under another one.
        BringToFront(pFloating->GetSafeHwnd());
        PumpFor(50);
        return pFloating;
    }

    CAskingFrame frame;
    CZUVIToolBar toolBar;
    CZUVIDockingControlBar pane;
    std::vector<HWND> floating;
    int previousMode = 0;
};

TEST_F(MiniFrame, HoldsAFloatedToolbarOrPaneWithTheirCaptionAndButtons)
{
    struct Case
    {
        const char* name;
        int kind;  // 0 toolbar, 1 toolbar with quick customize, 2 closable pane, 3 pane that cannot close
        const wchar_t* caption;
        int nBorder;
        // The expected buttons in the frame's own order.
        std::vector<UINT> hits;
    };
    const Case cases[] = {
        {"toolbar", 0, L"Standard", 3, {CZUVIMiniFrameWnd::HitClose}},
        {"toolbar with quick customize", 1, L"Standard", 3, {CZUVIMiniFrameWnd::HitClose, CZUVIMiniFrameWnd::HitMenu}},
        {"closable pane", 2, L"Monitor", 4, {CZUVIMiniFrameWnd::HitClose}},
        {"pane that cannot close", 3, L"Monitor", 4, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Kinds 0 and 1 are toolbars, with the quick customize menu only for 1. Kinds 2 and 3 are
        // panes; kind 3 passes no behaviour bits at all, so its frame must have no close button.
        CZUVIMiniFrameWnd* pFloating =
            c.kind < 2 ? FloatToolBar(c.kind == 1) : FloatPane(c.kind == 2 ? CZUVIBaseControlBar::CanCloseBit : 0);
        ASSERT_NE(pFloating, nullptr);
        CWnd* pBar = c.kind < 2 ? static_cast<CWnd*>(&toolBar) : &pane;

        wchar_t className[64] = {};
        ::GetClassNameW(pFloating->GetSafeHwnd(), className, 64);
        EXPECT_EQ(wcsncmp(className, L"ZUVIMiniFrame", 13), 0);
        EXPECT_EQ(pFloating->GetBar(), pBar);
        // The lookup is static and goes through the floating frames by the bar's control ID; once
        // the bar is removed below it must find nothing.
        EXPECT_EQ(CZUVIMiniFrameWnd::FindFloatingBarByID(UINT(pBar->GetDlgCtrlID())), pBar);
        CString strTitle;
        pFloating->GetWindowText(strTitle);
        EXPECT_EQ(strTitle, c.caption);
        CRect rectBorder;
        pFloating->CalcBorderSize(rectBorder);
        EXPECT_EQ(rectBorder.left, c.nBorder);
        EXPECT_EQ(ButtonHits(*pFloating), c.hits);

        // The client area starts below the caption, inside the border, and holds the bar.
        CRect rectWindow;
        pFloating->GetWindowRect(&rectWindow);
        CPoint ptClient(0, 0);
        pFloating->ClientToScreen(&ptClient);
        // For a toolbar with its border of 3 and a caption of height h, the client starts 3 pixels
        // in and 3 + h down. For a pane the border is 4.
        EXPECT_EQ(ptClient - rectWindow.TopLeft(), CSize(c.nBorder, c.nBorder + pFloating->GetCaptionHeight()));
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        EXPECT_EQ(rectBar.TopLeft(), ptClient);

        // The bar leaves the floating frame before that frame is told to close: destroying a
        // window destroys its children, and the bar would go with it.
        pBar->SetParent(&frame);
        pFloating->RemoveBar(static_cast<CZUVIBaseControlBar*>(pBar), TRUE);
        EXPECT_EQ(CZUVIMiniFrameWnd::FindFloatingBarByID(UINT(pBar->GetDlgCtrlID())), nullptr);
        // The next case may create a window for the same toolbar or pane object again, so this one
        // has to go first.
        pBar->DestroyWindow();
    }
}

TEST_F(MiniFrame, ToolbarFrameFitsAroundItsToolbar)
{
    CZUVIMiniFrameWnd* pFloating = FloatToolBar();
    ASSERT_NE(pFloating, nullptr);
    CRect rectClient;
    pFloating->GetClientRect(&rectClient);
    // The client area must match the toolbar's own layout exactly, with no strip left over and
    // nothing cut off.
    EXPECT_EQ(rectClient.Size(), toolBar.CalcFixedLayout(FALSE, TRUE));
}

// A hand that waits for each step, and a whole gesture queued before the frame takes the press (as on a
// loaded machine): the drag counts from where the button went down, so the frame goes the whole way.
TEST_F(MiniFrame, RealCaptionDragMovesTheFrameInEitherDockingMode)
{
    // Each hand gets the frame and both end points, but only the second uses the frame: its input
    // is all queued at once, so it must wait for the frame to finish.
    const std::pair<const char*, std::function<void(CZUVIMiniFrameWnd&, CPoint, CPoint)>> hands[] = {
        {"step by step", [](CZUVIMiniFrameWnd&, CPoint ptFrom, CPoint ptTo) { barstest::DragWithHand(ptFrom, ptTo); }},
        {"queued whole",
         [](CZUVIMiniFrameWnd& floating, CPoint ptFrom, CPoint ptTo)
         {
             editstest::Drag(ptFrom, ptTo);
             // Both conditions are needed before the result is measured: the frame has left its
             // drag state, and the mouse capture has been given back. The long limit leaves room
             // for a slow machine.
             EXPECT_TRUE(PumpUntil([&] { return !floating.IsDragging() && ::GetCapture() == nullptr; }, 30000));
         }},
    };
    for (const auto& [pszHand, drag] : hands)
        for (const int nMode : {CZUVIDockManager::DockingModeOutline, 1})
        {
            SCOPED_TRACE(::testing::Message() << pszHand << ", mode " << nMode);
            CZUVIDockManager::SetDockingMode(nMode);
            CZUVIMiniFrameWnd* pFloating = FloatPane();
            ASSERT_NE(pFloating, nullptr);
            CRect rectBefore;
            pFloating->GetWindowRect(&rectBefore);

            const CPoint ptFrom = CaptionPoint(*pFloating);
            drag(*pFloating, ptFrom, ptFrom + CSize(90, 70));

            CRect rectAfter;
            pFloating->GetWindowRect(&rectAfter);
            // The frame's corner moves by the same distance as the mouse, here 90 to the right and
            // 70 down, wherever on the caption the drag began.
            EXPECT_EQ(rectAfter.TopLeft() - rectBefore.TopLeft(), CSize(90, 70));
            EXPECT_EQ(rectAfter.Size(), rectBefore.Size());
            EXPECT_FALSE(pFloating->IsDragging());
            EXPECT_EQ(::GetCapture(), nullptr);
            EXPECT_EQ(pFloating->GetBar(), &pane);

            // The pane object is used again by the next hand or mode, which creates its window
            // anew.
            pane.DestroyWindow();
            pFloating->DestroyWindow();
        }
}

// A frame dragged in immediate mode asks its library frame at every step; a frame that keeps the
// moves to itself keeps its panes floating at its edge, one that passes them on docks them there.
TEST_F(MiniFrame, ImmediateDragAsksTheLibraryFrameWhetherToDock)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeImmediate);
    ASSERT_TRUE(frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    frame.ClientToScreen(&rectClient);
    // Four pixels inside the left edge of the client area, halfway down it.
    const CPoint ptAtLeftEdge(rectClient.left + 4, rectClient.CenterPoint().y);
    // The order matters: the FALSE pass must leave the pane floating, and the TRUE pass goes on
    // with that same frame.
    for (const BOOL bDock : {FALSE, TRUE})
    {
        SCOPED_TRACE(bDock);
        frame.bDockMovedFrames = bDock;
        frame.nFloatingFrameMoves = 0;
        // The first pass has no pane window yet and makes one. The second finds the pane still in
        // its floating frame; were it docked, this would give null and the next line would stop
        // the test.
        CZUVIMiniFrameWnd* pFloating = pane.GetSafeHwnd() != nullptr ? pane.GetParentMiniFrame() : FloatPane();
        ASSERT_NE(pFloating, nullptr);
        // Back to the start, because the first pass left the frame at the edge. Both passes then
        // drag the same way.
        pFloating->SetWindowPos(nullptr, kFloatRect.left, kFloatRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PumpFor(30);
        const CPoint ptFrom = CaptionPoint(*pFloating);
        editstest::Press(ptFrom);
        dockingtest::MoveInSteps(ptFrom, ptAtLeftEdge);
        // When the frame keeps its moves this condition cannot come true, so the wait runs its
        // full length of three hover delays. The pane is thus shown to stay floating even when it
        // is given ample time to dock.
        PumpUntil([&] { return pane.GetParentMiniFrame() == nullptr; }, DWORD(3 * CZUVIDockManager::s_nPaneHoverDelay));
        editstest::Release(ptAtLeftEdge);
        PumpFor(100);

        EXPECT_GT(frame.nFloatingFrameMoves, 0);
        if (bDock)
        {
            EXPECT_EQ(pane.GetParentMiniFrame(), nullptr);
            // Docked means that the library frame is the pane's parent again, not merely that the
            // floating frame has gone.
            EXPECT_EQ(pane.GetParent(), &frame);
            EXPECT_EQ(pane.GetCurrentAlignment(), CZUVIBaseControlBar::AlignLeft);
        }
        else
        {
            EXPECT_EQ(pane.GetParentMiniFrame(), pFloating);
        }
    }
}

TEST_F(MiniFrame, RealClickOnCloseHidesTheFrameWithItsBar)
{
    CZUVIMiniFrameWnd* pFloating = FloatPane();
    ASSERT_NE(pFloating, nullptr);
    const HWND hFloating = pFloating->GetSafeHwnd();
    CRect rectBefore;
    pFloating->GetWindowRect(&rectBefore);

    // Pressing the button and letting go elsewhere neither closes nor moves the frame.
    const CPoint ptClose = ButtonCenter(*pFloating, CZUVIMiniFrameWnd::HitClose);
    // The press lands on the button and the release 60 pixels left of it and 50 below, so no click
    // is completed.
    barstest::DragWithHand(ptClose, ptClose + CSize(-60, 50));
    CRect rectAfter;
    pFloating->GetWindowRect(&rectAfter);
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_EQ(rectAfter, rectBefore);
    // The button must also come back up, or it would stay drawn as pressed after the abandoned
    // click.
    EXPECT_FALSE(pFloating->FindCaptionButton(CZUVIMiniFrameWnd::HitClose)->m_bPushed);

    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptClose + CSize(-3, 0));
    PumpFor(80);
    ClickAt(ptClose);
    // Closing hides the frame but keeps its window, with the pane still in it, hidden as well.
    ASSERT_TRUE(::IsWindow(hFloating));
    EXPECT_FALSE(::IsWindowVisible(hFloating));
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(MiniFrame, RealBorderDragResizesAPaneFrame)
{
    CZUVIMiniFrameWnd* pFloating = FloatPane();
    ASSERT_NE(pFloating, nullptr);
    CRect rectBefore;
    pFloating->GetWindowRect(&rectBefore);

    // The right and bottom of a window rectangle lie one past the last pixel, so the grip is at
    // minus 1. From there to plus 59 and plus 39 is a drag of 60 by 40, the growth expected below.
    barstest::DragWithHand(rectBefore.BottomRight() - CSize(1, 1), rectBefore.BottomRight() + CSize(59, 39));

    CRect rectAfter;
    pFloating->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectAfter.TopLeft(), rectBefore.TopLeft());
    EXPECT_EQ(rectAfter.Size() - rectBefore.Size(), CSize(60, 40));
    // The pane follows the client area.
    CRect rectClient;
    pFloating->GetClientRect(&rectClient);
    CRect rectPane;
    pane.GetClientRect(&rectPane);
    EXPECT_EQ(rectPane.Size(), rectClient.Size());
}

TEST_F(MiniFrame, RealEdgeDragWrapsAFloatingToolbarAtItsOwnWidths)
{
    CZUVIMiniFrameWnd* pFloating = FloatToolBar();
    ASSERT_NE(pFloating, nullptr);
    BringToFront(pFloating->GetSafeHwnd());
    CRect rectBefore;
    pFloating->GetWindowRect(&rectBefore);
    // The last pixel column of the window, halfway down, takes the right edge and no corner.
    const CPoint ptEdge(rectBefore.right - 1, rectBefore.CenterPoint().y);

    // The edge is pulled left by half the frame's width, which forces the buttons onto more rows:
    // the frame gets narrower and taller.
    barstest::DragWithHand(ptEdge, ptEdge - CSize(rectBefore.Width() / 2, 0));

    CRect rectAfter;
    pFloating->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectAfter.left, rectBefore.left);
    EXPECT_LT(rectAfter.Width(), rectBefore.Width());
    EXPECT_GT(rectAfter.Height(), rectBefore.Height());
    // The client is the size the toolbar wraps to at that width, not where the mouse let go.
    CRect rectClient;
    pFloating->GetClientRect(&rectClient);
    CRect rectBar;
    toolBar.GetWindowRect(&rectBar);
    CRect rectBarClient;
    toolBar.GetClientRect(&rectBarClient);
    // StretchToLength() works without the toolbar's own border. The border is therefore taken off
    // the width passed in and added again to the size that comes back.
    const CSize sizeBarBorder = rectBar.Size() - rectBarClient.Size();
    CSize sizeWrapped;
    toolBar.StretchToLength(sizeWrapped, rectClient.Width() - sizeBarBorder.cx, FALSE);
    EXPECT_EQ(rectClient.Size(), sizeWrapped + sizeBarBorder);
    // Had the edge just followed the mouse, this is where it would be. With a right edge at 500
    // and a width of 300, the grip is at 499, the release at 349, and the edge would end at 350.
    // The frame takes one of the toolbar's own widths instead.
    EXPECT_NE(rectAfter.right, ptEdge.x - rectBefore.Width() / 2 + 1);
}

TEST_F(MiniFrame, HitTestGivesCornersToPanesAndOnlyEdgesToToolbars)
{
    CZUVIMiniFrameWnd* pPaneFrame = FloatPane();
    ASSERT_NE(pPaneFrame, nullptr);
    CRect w;
    pPaneFrame->GetWindowRect(&w);
    struct Case
    {
        const char* name;
        CPoint point;
        // The answer expected from a pane's frame; the toolbar's frame is tested after the loop.
        LRESULT paneHit;
    };
    const Case cases[] = {
        {"bottom-right corner", w.BottomRight() - CSize(1, 1), HTBOTTOMRIGHT},
        {"top-left corner", w.TopLeft(), HTTOPLEFT},
        {"left edge middle", CPoint(w.left + 1, w.CenterPoint().y), HTLEFT},
        {"caption", CaptionPoint(*pPaneFrame), HTCLIENT},
        {"close button", ButtonCenter(*pPaneFrame, CZUVIMiniFrameWnd::HitClose), CZUVIMiniFrameWnd::HitClose},
        {"outside", w.BottomRight() + CSize(5, 5), HTNOWHERE},
    };
    for (const Case& c : cases)
    {
        // FALSE asks for the plain answer, in which the caption counts as client area. The same
        // point gives HTCAPTION with TRUE, as the check after the loop shows.
        EXPECT_EQ(pPaneFrame->HitTestCaption(c.point, FALSE), c.paneHit) << c.name;
    }
    EXPECT_EQ(pPaneFrame->HitTestCaption(CaptionPoint(*pPaneFrame), TRUE), HTCAPTION);

    CZUVIMiniFrameWnd* pToolFrame = FloatToolBar();
    ASSERT_NE(pToolFrame, nullptr);
    pToolFrame->GetWindowRect(&w);
    // A toolbar frame has no corner grips: the corners belong to the bottom and top edges, so a
    // corner drag changes only one direction at a time.
    EXPECT_EQ(pToolFrame->HitTestCaption(w.BottomRight() - CSize(1, 1), FALSE), HTBOTTOM);
    EXPECT_EQ(pToolFrame->HitTestCaption(w.TopLeft(), FALSE), HTTOP);
}

TEST_F(MiniFrame, MaximizedFrameShowsRestoreHasNoBordersAndSavesRestored)
{
    // Set before the frame is made. It is not enough alone: the library frame is asked as well,
    // through AllowMiniFrameMaximize().
    frame.GetDockManager()->m_bMaximizeAllowed = TRUE;
    CZUVIMiniFrameWnd* pFloating = FloatPane();
    ASSERT_NE(pFloating, nullptr);
    // The frame has the last word on the maximize button.
    frame.bAllowMaximize = FALSE;
    pFloating->ReplaceCaptionButtons(CZUVIMiniFrameWnd::ButtonClose | CZUVIMiniFrameWnd::ButtonMaximize);
    EXPECT_EQ(ButtonHits(*pFloating), (std::vector<UINT>{CZUVIMiniFrameWnd::HitClose}));
    // The answer is asked for each time the buttons are replaced, so the same call now brings the
    // maximize button.
    frame.bAllowMaximize = TRUE;
    pFloating->ReplaceCaptionButtons(CZUVIMiniFrameWnd::ButtonClose | CZUVIMiniFrameWnd::ButtonMaximize);
    EXPECT_EQ(ButtonHits(*pFloating), (std::vector<UINT>{CZUVIMiniFrameWnd::HitClose, CZUVIMiniFrameWnd::HitMaximize}));
    CRect rectBefore;
    pFloating->GetWindowRect(&rectBefore);

    pFloating->Maximize();
    EXPECT_TRUE(pFloating->IsMaximized());
    EXPECT_EQ(ButtonHits(*pFloating), (std::vector<UINT>{CZUVIMiniFrameWnd::HitClose, CZUVIMiniFrameWnd::HitRestore}));
    CRect rectMaximized;
    pFloating->GetWindowRect(&rectMaximized);
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    // The maximized frame fills the work area of the primary monitor, the screen without the
    // taskbar, which is what SPI_GETWORKAREA gives.
    EXPECT_EQ(rectMaximized, rectWork);
    CRect rectCaption;
    pFloating->GetCaptionRect(rectCaption);
    // Without borders the caption begins right in the window's corner.
    EXPECT_EQ(rectCaption.TopLeft(), CPoint(0, 0));
    EXPECT_NE(pFloating->HitTestCaption(rectMaximized.BottomRight() - CSize(1, 1), FALSE), HTBOTTOMRIGHT);
    // Its record holds the restored rectangle.
    const std::vector<BYTE> bytes = ArchiveFrame(*pFloating);
    // The last 32 bytes are the rectangle, four 32-bit values, and the four 32-bit fields after
    // it. The window fills the work area at this moment, so the earlier rectangle must come from
    // what the frame remembers.
    const LONG* v = reinterpret_cast<const LONG*>(bytes.data() + bytes.size() - 32);
    EXPECT_EQ(CRect(v[0], v[1], v[2], v[3]), rectBefore);

    // Saving the bar state restores it first.
    pFloating->SaveBarState(L"Software\\DapplinTests\\MiniFrame\\", 0);
    CRect rectAfter;
    pFloating->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectAfter, rectBefore);
    EXPECT_FALSE(pFloating->IsMaximized());
    EXPECT_EQ(ButtonHits(*pFloating), (std::vector<UINT>{CZUVIMiniFrameWnd::HitClose, CZUVIMiniFrameWnd::HitMaximize}));
}

TEST_F(MiniFrame, MinimumTrackSizeNeverFallsBelowCaptionPlusFifteen)
{
    CZUVIMiniFrameWnd* pFloating = FloatPane(0);
    ASSERT_NE(pFloating, nullptr);
    // The structure starts as zeros and is sent to the frame directly, so the minimum read back
    // was filled in while handling this message.
    MINMAXINFO info{};
    pFloating->SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&info));
    // With a caption of 20 pixels, for instance, neither side may go below 35, which keeps the
    // caption and a bit of the client area within reach.
    EXPECT_GE(info.ptMinTrackSize.x, pFloating->GetCaptionHeight() + 15);
    EXPECT_GE(info.ptMinTrackSize.y, pFloating->GetCaptionHeight() + 15);
}

TEST_F(MiniFrame, RollsUpToItsCaptionWhileTheCursorIsAwayUnlessPinned)
{
    CZUVIMiniFrameWnd* pFloating =
        FloatPane(CZUVIBaseControlBar::CanFloatBit | CZUVIBaseControlBar::CanCloseBit | CZUVIBaseControlBar::RollUpBit);
    ASSERT_NE(pFloating, nullptr);
    EXPECT_TRUE(pFloating->IsRollUpRunning());
    EXPECT_NE(pFloating->FindCaptionButton(CZUVIMiniFrameWnd::HitPin), nullptr);
    CRect rectOpen;
    pFloating->GetWindowRect(&rectOpen);
    CRect rectClient;
    pFloating->GetClientRect(&rectClient);

    ::SetCursorPos(rectOpen.right + 100, rectOpen.bottom + 100);
    PumpUntil([&] { return pFloating->IsRolledUp(); }, 2000);
    CRect rectRolled;
    pFloating->GetWindowRect(&rectRolled);
    // What is left is the window without its client area, that is the caption and the borders.
    EXPECT_EQ(rectRolled.Height(), rectOpen.Height() - rectClient.Height());

    // Taken from the rolled-up window, whose caption is still there to be pointed at.
    const CPoint ptCaption = CaptionPoint(*pFloating);
    ::SetCursorPos(ptCaption.x, ptCaption.y);
    PumpUntil([&] { return !pFloating->IsRolledUp(); }, 2000);
    CRect rectBack;
    pFloating->GetWindowRect(&rectBack);
    EXPECT_EQ(rectBack, rectOpen);

    // Pinned while open. The cursor then goes to the same place that rolled the frame up before,
    // so the pin is the only difference.
    pFloating->SetPinned(TRUE);
    ::SetCursorPos(rectOpen.right + 100, rectOpen.bottom + 100);
    PumpFor(600);
    EXPECT_FALSE(pFloating->IsRolledUp());
}

TEST_F(MiniFrame, EmptiedFrameGoesAwayOrHidesAsAsked)
{
    struct Case
    {
        const char* name;
        // The arguments passed to RemoveBar(), followed by what is expected straight after the
        // call and again once messages have been pumped.
        BOOL bClose;
        BOOL bKeep;
        BOOL bAliveAtOnce;
        BOOL bAliveLater;
        BOOL bVisibleLater;
    };
    const Case cases[] = {
        {"destroyed at once", TRUE, FALSE, FALSE, FALSE, FALSE},
        {"destroyed by the posted check", FALSE, FALSE, TRUE, FALSE, FALSE},
        {"kept hidden", FALSE, TRUE, TRUE, TRUE, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZUVIMiniFrameWnd* pFloating = FloatPane();
        ASSERT_NE(pFloating, nullptr);
        // The handle is kept because the frame deletes itself with its window; in the first case
        // pFloating must not be touched after RemoveBar().
        const HWND hFloating = pFloating->GetSafeHwnd();
        // The pane must not be a child of the frame any more when that is destroyed, or its window
        // would be destroyed too.
        pane.SetParent(&frame);
        pFloating->RemoveBar(&pane, c.bClose, c.bKeep);
        // Nothing has been pumped yet, so a frame that waits for its posted check still exists
        // here. Both sides are brought to bool because IsWindow() may give any nonzero value for
        // true.
        EXPECT_EQ(::IsWindow(hFloating) != FALSE, c.bAliveAtOnce != FALSE);
        PumpFor(50);
        EXPECT_EQ(::IsWindow(hFloating) != FALSE, c.bAliveLater != FALSE);
        EXPECT_EQ(::IsWindowVisible(hFloating) != FALSE, c.bVisibleLater != FALSE);
        pane.DestroyWindow();
    }
}

TEST_F(MiniFrame, MultiPaneFrameCaptionFollowsItsVisiblePanes)
{
    // Supplies the application name that the frame shows as its caption while it has more than one
    // visible pane.
    CWinApp app(L"Docking tests");
    auto* pMulti = new CZUVIMultiMiniFrameWnd;
    ASSERT_TRUE(pMulti->CreateEx(WS_EX_TOOLWINDOW, L"", WS_POPUP | WS_VISIBLE, CRect(200, 150, 560, 400), &frame));
    const HWND hMulti = pMulti->GetSafeHwnd();
    floating.push_back(hMulti);
    // A local pane, unlike the fixture's. Its window is destroyed at the end of the test, before
    // the object leaves scope and before TearDown() destroys the frame around it.
    CZUVIDockingControlBar second;
    ASSERT_TRUE(pane.CreateEx(0, L"First", pMulti, CRect(0, 0, 100, 100), TRUE, kPaneId));
    ASSERT_TRUE(second.CreateEx(0, L"Second", pMulti, CRect(0, 0, 100, 100), TRUE, kPaneId + 1));
    pMulti->AddBar(&pane);
    // The second pane goes into the frame's container layout at the right of the first, and not in
    // through AddBar(); HasBar() counts it all the same.
    ASSERT_TRUE(pMulti->GetContainerManager().InsertBarBeside(&second, &pane, CZUVIBaseControlBar::AlignRight));
    pMulti->RecalcLayout();

    const auto caption = [&]
    {
        CString strCaption;
        pMulti->GetBarCaption(strCaption);
        return strCaption;
    };
    pMulti->OnFrameMoved();
    EXPECT_EQ(pMulti->HasBar(), 2);
    EXPECT_EQ(caption(), L"Docking tests");

    // One visible pane: the frame caption is its caption.
    second.ShowWindow(SW_HIDE);
    pMulti->OnFrameMoved();
    // The hidden pane is still held by the frame but does not count for the caption.
    EXPECT_EQ(caption(), L"First");
    EXPECT_EQ(pMulti->GetSingleBar(), &pane);

    // With every pane hidden the frame hides and stays.
    pane.ShowWindow(SW_HIDE);
    // Sent rather than posted, so the check has run by the time the next line looks. Hidden panes
    // still belong to the frame, so it is hidden and not destroyed.
    pMulti->SendMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
    EXPECT_TRUE(::IsWindow(hMulti));
    EXPECT_FALSE(::IsWindowVisible(hMulti));

    second.DestroyWindow();
    pane.DestroyWindow();
}

// --- layout records ---

TEST_F(MiniFrame, RecordRoundTripsThroughTheRegistryAndTakesBackItsBar)
{
    // Built with the quick customize menu, so that the restored frame has to bring back the menu
    // button as well as the close button.
    CZUVIMiniFrameWnd* pFloating = FloatToolBar(TRUE);
    ASSERT_NE(pFloating, nullptr);
    pFloating->SetPinned(TRUE);
    CRect rectSaved;
    pFloating->GetWindowRect(&rectSaved);
    const std::vector<BYTE> bytes = ArchiveFrame(*pFloating);
    StoreInRegistry(bytes);

    CZUVIMiniFrameWnd* pRead = ReadFrame(LoadFromRegistry(), &frame);
    ASSERT_NE(pRead, nullptr);
    floating.push_back(pRead->GetSafeHwnd());
    // The exact class is compared, as a derived multi-pane frame would be wrong here.
    EXPECT_EQ(pRead->GetRuntimeClass(), RUNTIME_CLASS(CZUVIMiniFrameWnd));
    CRect rectRead;
    pRead->GetWindowRect(&rectRead);
    EXPECT_EQ(rectRead, rectSaved);
    EXPECT_TRUE(pRead->IsWindowVisible());
    EXPECT_TRUE(pRead->IsPinned());
    // The record names the bar by its ID only. Until the restore step below, the toolbar stays in
    // the old frame and the new one is empty.
    EXPECT_EQ(pRead->GetRecentBarID(), UINT(toolBar.GetDlgCtrlID()));
    EXPECT_EQ(pRead->GetDockSite(), &frame);

    // The restore step moves the bar over; the old frame empties and goes.
    const HWND hOld = pFloating->GetSafeHwnd();
    // The bar is marked as having been visible before the restore, which is expected to show it in
    // its new frame.
    toolBar.SetRecentVisibleState(TRUE);
    pRead->RestoreFromState(frame.GetDockManager());
    EXPECT_EQ(pRead->GetBar(), &toolBar);
    EXPECT_EQ(toolBar.GetParent(), pRead);
    EXPECT_TRUE(toolBar.IsWindowVisible());
    EXPECT_EQ(ButtonHits(*pRead), (std::vector<UINT>{CZUVIMiniFrameWnd::HitClose, CZUVIMiniFrameWnd::HitMenu}));
    // The emptied old frame goes by a posted check, so messages must run before its window is
    // looked for.
    PumpFor(50);
    EXPECT_FALSE(::IsWindow(hOld));

    // Written again, the restored frame gives the same bytes.
    EXPECT_EQ(ArchiveFrame(*pRead), bytes);
}

TEST_F(MiniFrame, RecordKeepsTheFullRectangleOfMaximizedAndRolledUpFrames)
{
    // A cursor left outside by an earlier test would roll the frame up before its open rectangle is
    // read: it waits in the middle of where the frame opens.
    ::SetCursorPos(kFloatRect.CenterPoint().x, kFloatRect.CenterPoint().y);
    CZUVIMiniFrameWnd* pFloating =
        FloatPane(CZUVIBaseControlBar::CanCloseBit | CZUVIBaseControlBar::RollUpBit, kFloatRect);
    ASSERT_NE(pFloating, nullptr);
    ASSERT_FALSE(pFloating->IsRolledUp());
    CRect rectOpen;
    pFloating->GetWindowRect(&rectOpen);
    ASSERT_TRUE(rectOpen.PtInRect(kFloatRect.CenterPoint()));

    // Writes the frame anew on each call and reads the rectangle from that record, so it gives
    // what would be saved at that moment.
    const auto recordedRect = [&]
    {
        const std::vector<BYTE> bytes = ArchiveFrame(*pFloating);
        // The record ends with the style, the rectangle and four 32-bit fields.
        const BYTE* pRect = bytes.data() + bytes.size() - 16 - 16;
        const LONG* v = reinterpret_cast<const LONG*>(pRect);
        return CRect(v[0], v[1], v[2], v[3]);
    };
    ::SetCursorPos(rectOpen.right + 100, rectOpen.bottom + 100);
    PumpUntil([&] { return pFloating->IsRolledUp(); }, 2000);
    ASSERT_TRUE(pFloating->IsRolledUp());
    // The window is only as high as its caption now, so a record that took the current window size
    // would lose the height of the open frame.
    EXPECT_EQ(recordedRect(), rectOpen);
}

TEST_F(MiniFrame, RecordOffEveryMonitorComesBackOntoTheWorkAreaAndStaysHidden)
{
    CZUVIMiniFrameWnd* pFloating = FloatPane();
    ASSERT_NE(pFloating, nullptr);
    pFloating->ShowWindow(SW_HIDE);
    pFloating->SetWindowPos(nullptr, 9000, 9000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::vector<BYTE> bytes = ArchiveFrame(*pFloating);
    // Put the recorded rectangle far beyond any monitor, as a layout saved on a monitor now gone.
    LONG* v = reinterpret_cast<LONG*>(bytes.data() + bytes.size() - 32);
    // Taken from the record before its corners are overwritten: the frame is to be moved back into
    // view without changing its size.
    const CSize size(v[2] - v[0], v[3] - v[1]);
    v[0] = 20000;
    v[1] = 15000;
    // For a frame of 200 by 150 the record now runs from (20000, 15000) to (20200, 15150), still a
    // well-formed rectangle, just out of view.
    v[2] = 20000 + size.cx;
    v[3] = 15000 + size.cy;

    CZUVIMiniFrameWnd* pRead = ReadFrame(bytes, &frame);
    ASSERT_NE(pRead, nullptr);
    floating.push_back(pRead->GetSafeHwnd());
    CRect rectRead;
    pRead->GetWindowRect(&rectRead);
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    CRect rectCommon;
    // It is enough that part of the frame lies on the work area, where the user can get hold of
    // it.
    EXPECT_TRUE(rectCommon.IntersectRect(rectRead, rectWork));
    EXPECT_EQ(rectRead.Size(), size);
    // The frame was hidden when it was written, and bringing it back into view must not show it.
    EXPECT_FALSE(pRead->IsWindowVisible());
}

TEST_F(MiniFrame, DamagedRecordsAreRefusedWhole)
{
    CZUVIMiniFrameWnd* pFloating = FloatPane();
    ASSERT_NE(pFloating, nullptr);
    const std::vector<BYTE> good = ArchiveFrame(*pFloating);
    // Offsets in the body: the style at 0, the rectangle from 4 to 19, then four fields at 20, 24,
    // 28 and 32. The patches below use 20 for the visible flag, 28 for the button flags and 32 for
    // the pinned flag.
    const size_t nBody = good.size() - 36;  // the style starts the body of nine 32-bit values
    const auto patched = [&](size_t nOffset, DWORD dwValue)
    {
        // Each case changes its own copy, so exactly one value is wrong in it and the good record
        // stays whole for the last check.
        std::vector<BYTE> bytes = good;
        std::memcpy(bytes.data() + nBody + nOffset, &dwValue, sizeof dwValue);
        return bytes;
    };
    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    // The first cut leaves 10 bytes of the body: the 4 of the style, the rectangle's left and half
    // of its top. The second takes 2 bytes off the last field. The inverted rectangle gets a left
    // of 5000, far beyond its right.
    const Case cases[] = {
        {"cut in the rectangle", std::vector<BYTE>(good.begin(), good.begin() + long(nBody + 10))},
        {"cut before the last field", std::vector<BYTE>(good.begin(), good.end() - 2)},
        {"child style", patched(0, WS_CHILD | WS_VISIBLE)},
        {"inverted rectangle", patched(4, 5000)},
        {"unknown button flags", patched(28, 0x80)},
        {"visible flag that is no boolean", patched(20, 7)},
        {"pinned flag that is no boolean", patched(32, 0x100)},
    };
    // The frame under test is open and counted already, so the number is compared with this one
    // and not with zero.
    const int nFramesBefore = CountFloatingFrameWindows();
    for (const Case& c : cases)
    {
        CZUVIMiniFrameWnd* pRead = ReadFrame(c.bytes, &frame);
        EXPECT_EQ(pRead, nullptr) << c.name;
        // Leaves time for a window whose end was posted before the windows are counted.
        PumpFor(10);
        // A refusal must leave no window behind, not even a hidden one from a record that was read
        // halfway.
        EXPECT_EQ(CountFloatingFrameWindows(), nFramesBefore) << c.name;
    }
    // The untouched record still reads.
    CZUVIMiniFrameWnd* pRead = ReadFrame(good, &frame);
    // Without this, a reader that refused everything would pass the cases above.
    ASSERT_NE(pRead, nullptr);
    floating.push_back(pRead->GetSafeHwnd());
}
}  // namespace mini_frame_test
