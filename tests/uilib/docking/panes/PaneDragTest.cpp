// Docking panes moved with the real mouse: a pane dragged by its caption floats in a floating frame
// of its own, the smart-docking markers follow the frame and a release on a marker docks the pane
// at that side or beside another pane, and a release on another pane's caption makes the two one
// tabbed pane.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/layout/ZUVISDCentralGroup.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/docking/layout/ZUVISmartDockingMarker.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

namespace pane_drag_test
{
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;
using Marker = CZUVISmartDockingMarker;

BOOL CALLBACK CollectVisibleOutline(HWND hWnd, LPARAM lParam)
{
    if (DYNAMIC_DOWNCAST(CZUVISDPlaceMarkerWnd, CWnd::FromHandlePermanent(hWnd)) != nullptr && ::IsWindowVisible(hWnd))
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        reinterpret_cast<std::vector<CRect>*>(lParam)->push_back(rect);
    }
    return TRUE;
}

// The visible outline or place-marker windows of this thread, on the screen.
std::vector<CRect> VisibleOutlines()
{
    std::vector<CRect> rects;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CollectVisibleOutline, reinterpret_cast<LPARAM>(&rects));
    return rects;
}

class PaneDrag : public dockingtest::TwoPanesTest
{
protected:
    void SetUp() override
    {
        TwoPanesTest::SetUp();
        ASSERT_TRUE(CreatePane(m_left, 401, L"Left"));
        ASSERT_TRUE(m_left.DockToFrameSide(Bar::AlignLeft, nullptr));
        ASSERT_TRUE(CreatePane(m_right, 402, L"Right"));
        ASSERT_TRUE(m_right.DockToFrameSide(Bar::AlignRight, nullptr));
        ShowFrame();
    }

    CZUVISmartDockingManager* Markers() { return m_frame.GetDockManager()->GetSmartDockingManagerPermanent(); }

    // The middle of a marker of the running smart docking, on the screen.
    CPoint MarkerPoint(int nID)
    {
        CZUVISmartDockingMarker* pMarker = Markers() != nullptr ? Markers()->GetMarker(nID) : nullptr;
        if (pMarker == nullptr)
            return CPoint(-1, -1);
        if (nID < Marker::IdCentralLeft)
        {
            CRect rect;
            pMarker->GetWindow().GetWindowRect(&rect);
            return rect.CenterPoint();
        }
        CRect rect;
        static_cast<CZUVISDCentralGroupMarker*>(pMarker)->GetRegion().GetRgnBox(rect);
        CRect rectGroup;
        Markers()->GetCentralGroup()->GetWindow().GetWindowRect(&rectGroup);
        return rect.CenterPoint() + rectGroup.TopLeft();
    }

    // Presses on the pane's caption and drags it to the frame's middle: the pane floats on the way.
    CPoint TearOff(Pane& pane) { return DragCaptionToMiddle(pane); }

    BOOL IsListed(const CObject* pBar)
    {
        return m_frame.GetDockManager()->GetBars().Find(const_cast<CObject*>(pBar)) != nullptr;
    }

    Pane& m_left = m_first;
    Pane& m_right = m_second;
};

TEST_F(PaneDrag, CaptionDragFloatsThePaneInARegisteredFrameWithCaptionButtons)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeImmediate);
    const CPoint ptMiddle = TearOff(m_right);
    editstest::Release(ptMiddle);

    CZUVIMiniFrameWnd* pFloating = m_right.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    EXPECT_TRUE(pFloating->IsKindOf(RUNTIME_CLASS(CZUVIMultiMiniFrameWnd)));
    EXPECT_NE(m_frame.GetDockManager()->GetMiniFrames().Find(pFloating), nullptr);
    EXPECT_NE(pFloating->FindCaptionButton(CZUVIMiniFrameWnd::HitClose), nullptr);
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_FALSE(pFloating->IsDragging());
    EXPECT_EQ(::GetCapture(), nullptr);
    // The pane left its place at the right side.
    EXPECT_FALSE(IsListed(&m_right));
    EXPECT_EQ(m_right.GetDefaultSlider(), nullptr);
    // The frame followed the cursor: the press point stays on its caption.
    CRect rectFloating;
    pFloating->GetWindowRect(&rectFloating);
    EXPECT_TRUE(rectFloating.PtInRect(ptMiddle));
}

// Escape during a drag puts the pane back where it was docked; a release afterwards docks nothing.
TEST_F(PaneDrag, EscapeEndsTheDragAndPutsThePaneBack)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart);
    const CPoint ptMiddle = TearOff(m_right);
    CZUVIMiniFrameWnd* pFloating = m_right.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    ASSERT_TRUE(pFloating->IsDragging());
    ASSERT_TRUE(Markers() != nullptr && Markers()->IsActive());

    editstest::SendKey(VK_ESCAPE);
    editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
    PumpUntil([&] { return m_right.GetParentMiniFrame() == nullptr; }, 2000);
    EXPECT_EQ(m_right.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_right.GetCurrentAlignment(), Bar::AlignRight);
    EXPECT_FALSE(Markers()->IsActive());
    EXPECT_EQ(m_frame.GetDockManager()->GetMiniFrames().GetCount(), 0);

    dockingtest::MoveInSteps(ptMiddle, CPoint(ptMiddle.x - 200, ptMiddle.y));
    editstest::Release(CPoint(ptMiddle.x - 200, ptMiddle.y));
    PumpFor(100);
    EXPECT_EQ(m_right.GetCurrentAlignment(), Bar::AlignRight);
    EXPECT_EQ(m_right.GetParentMiniFrame(), nullptr);
}

// Losing the mouse during a drag (Alt+Tab, a message box) ends the drag where the frame stands: the
// markers go and the frame neither follows the held button nor docks on a hover afterwards.
TEST_F(PaneDrag, ALostCaptureEndsTheDragWhereTheFrameStands)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart);
    const CPoint ptMiddle = TearOff(m_right);
    CZUVIMiniFrameWnd* pFloating = m_right.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    ASSERT_TRUE(pFloating->IsDragging());
    const CPoint ptLeftMarker = MarkerPoint(Marker::IdLeft);
    ASSERT_NE(ptLeftMarker, CPoint(-1, -1));

    // Another window takes the mouse, as the system's window switcher does.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Other", WS_POPUP | WS_VISIBLE,
                               CRect(0, 0, 20, 20), nullptr, 0));
    other.SetCapture();
    PumpFor(50);
    ::ReleaseCapture();
    other.DestroyWindow();
    PumpFor(50);
    EXPECT_FALSE(pFloating->IsDragging());
    EXPECT_FALSE(Markers()->IsActive());
    CRect rectBefore;
    pFloating->GetWindowRect(&rectBefore);

    // The button is still held: a move onto where the left marker stood, and a wait longer than the
    // docking delay, change nothing.
    dockingtest::MoveInSteps(ptMiddle, ptLeftMarker);
    PumpFor(1200);
    ASSERT_EQ(m_right.GetParentMiniFrame(), pFloating);
    CRect rectAfter;
    pFloating->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectAfter, rectBefore);
    editstest::Release(ptLeftMarker);
    PumpFor(100);
    EXPECT_EQ(m_right.GetParentMiniFrame(), pFloating) << "still floating";
}

TEST_F(PaneDrag, AReleaseOnASideMarkerDocksThePaneAtThatSide)
{
    const struct
    {
        int nMarker;
        DWORD dwSide;
    } cases[] = {
        {Marker::IdLeft, Bar::AlignLeft},
        {Marker::IdTop, Bar::AlignTop},
        {Marker::IdRight, Bar::AlignRight},
        {Marker::IdBottom, Bar::AlignBottom},
    };
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nMarker);
        const CPoint ptMiddle = TearOff(m_right);
        ASSERT_NE(m_right.GetParentMiniFrame(), nullptr);
        ASSERT_NE(Markers(), nullptr);
        ASSERT_TRUE(Markers()->IsActive());
        const CPoint ptMarker = MarkerPoint(c.nMarker);
        dockingtest::MoveInSteps(ptMiddle, ptMarker);
        EXPECT_EQ(Markers()->GetHighlightedMarker(), c.nMarker);
        // The place marker shows where the pane would land.
        EXPECT_TRUE(Markers()->GetPlaceMarker().IsWindowVisible());
        editstest::Release(ptMarker);
        PumpFor(100);

        EXPECT_EQ(m_right.GetParentMiniFrame(), nullptr);
        EXPECT_EQ(m_right.GetParent(), &m_frame);
        EXPECT_EQ(m_right.GetCurrentAlignment(), c.dwSide);
        ASSERT_NE(m_right.GetDefaultSlider(), nullptr);
        EXPECT_EQ(m_right.GetDefaultSlider()->GetCurrentAlignment(), c.dwSide);
        EXPECT_TRUE(IsListed(&m_right));
        EXPECT_TRUE(m_right.IsWindowVisible());
        EXPECT_FALSE(Markers()->IsActive());
        EXPECT_EQ(m_frame.GetDockManager()->GetMiniFrames().GetCount(), 0);
    }
}

TEST_F(PaneDrag, AReleaseOnTheCentralGroupDocksBesideOrAsATabOfThePaneUnderIt)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart);
    // Beside the left pane, below it: both share the left side's tree.
    CPoint ptMiddle = TearOff(m_right);
    CRect rectLeft;
    m_left.GetWindowRect(&rectLeft);
    dockingtest::MoveInSteps(ptMiddle, rectLeft.CenterPoint());
    ASSERT_TRUE(Markers()->IsCentralGroupShown());
    CPoint ptMarker = MarkerPoint(Marker::IdCentralBottom);
    dockingtest::MoveInSteps(rectLeft.CenterPoint(), ptMarker, 4);
    EXPECT_EQ(Markers()->GetHighlightedMarker(), Marker::IdCentralBottom);
    editstest::Release(ptMarker);
    PumpFor(100);
    EXPECT_EQ(m_right.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_right.GetDefaultSlider(), m_left.GetDefaultSlider());
    CRect rectRight;
    m_right.GetWindowRect(&rectRight);
    m_left.GetWindowRect(&rectLeft);
    EXPECT_GE(rectRight.top, rectLeft.bottom);
    EXPECT_EQ(rectRight.left, rectLeft.left);

    // On the centre marker over the left pane: a tabbed pane takes the left pane's place.
    ptMiddle = TearOff(m_right);
    m_left.GetWindowRect(&rectLeft);
    dockingtest::MoveInSteps(ptMiddle, rectLeft.CenterPoint());
    ptMarker = MarkerPoint(Marker::IdCentre);
    dockingtest::MoveInSteps(rectLeft.CenterPoint(), ptMarker, 4);
    EXPECT_EQ(Markers()->GetHighlightedMarker(), Marker::IdCentre);
    editstest::Release(ptMarker);
    PumpFor(100);
    CZUVIBaseTabbedBar* pTabbed = m_left.GetParentTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    EXPECT_EQ(m_right.GetParentTabbedBar(), pTabbed);
    EXPECT_EQ(pTabbed->GetTabCount(), 2);
    EXPECT_TRUE(IsListed(pTabbed));
    EXPECT_FALSE(IsListed(&m_left));
    EXPECT_NE(pTabbed->GetDefaultSlider(), nullptr);
    EXPECT_EQ(m_frame.GetDockManager()->GetMiniFrames().GetCount(), 0);
}

TEST_F(PaneDrag, OutlineDropOnACaptionTabsThePanesAndTheTabbedPaneFloatsWhole)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeOutline);
    CRect rectLeftBefore;
    m_left.GetWindowRect(&rectLeftBefore);
    const CPoint ptFrom = dockingtest::PaneCaptionPoint(m_right);
    const CPoint ptTo = dockingtest::PaneCaptionPoint(m_left) + CSize(20, 0);
    editstest::Press(ptFrom);
    dockingtest::MoveInSteps(ptFrom, ptTo);
    // While the button is down only an outline moves: it covers the pane the drop would join.
    const std::vector<CRect> outlines = VisibleOutlines();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0], rectLeftBefore);
    CRect rectRightNow;
    m_right.GetWindowRect(&rectRightNow);
    EXPECT_TRUE(rectRightNow.PtInRect(ptFrom));
    editstest::Release(ptTo);
    PumpFor(100);

    CZUVIBaseTabbedBar* pTabbed = m_left.GetParentTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    EXPECT_EQ(m_right.GetParentTabbedBar(), pTabbed);
    EXPECT_EQ(pTabbed->GetTabCount(), 2);
    EXPECT_EQ(pTabbed->GetTabWnd()->GetActiveTab(), 1);  // the dropped pane is the shown tab
    EXPECT_TRUE(m_right.IsWindowVisible());
    EXPECT_FALSE(m_left.IsWindowVisible());
    CRect rectTabbed;
    pTabbed->GetWindowRect(&rectTabbed);
    EXPECT_EQ(rectTabbed, rectLeftBefore);
    EXPECT_EQ(m_left.GetCaptionHeight(), 0);
    EXPECT_FALSE(IsListed(&m_right));
    EXPECT_TRUE(VisibleOutlines().empty());

    // Dragged by its caption the tabbed pane floats with both tabs.
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeImmediate);
    editstest::Release(TearOff(*pTabbed));
    ASSERT_NE(pTabbed->GetParentMiniFrame(), nullptr);
    EXPECT_EQ(pTabbed->GetTabCount(), 2);
    EXPECT_EQ(m_left.GetParentTabbedBar(), pTabbed);
    EXPECT_FALSE(IsListed(pTabbed));

    // A tab taken out floats on its own again.
    ASSERT_TRUE(pTabbed->DetachTab(&m_right, FALSE));
    EXPECT_NE(m_right.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(m_right.GetParentTabbedBar(), nullptr);
}
}  // namespace pane_drag_test

namespace pane_drag_test
{
TEST_F(PaneDrag, AFloatingPaneDroppedIntoAnotherFloatingFrameJoinsItBesideOrAsATab)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeOutline);
    ASSERT_TRUE(m_left.FloatBar(CRect(120, 120, 360, 460), 0, true));
    ASSERT_TRUE(m_right.FloatBar(CRect(500, 150, 700, 400), 0, true));
    PumpFor(50);
    auto* pTarget = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, m_left.GetParentMiniFrame());
    ASSERT_NE(pTarget, nullptr);
    ASSERT_NE(m_right.GetParentMiniFrame(), pTarget);

    // Near the left edge of the left pane's body: the right pane goes in on that side.
    CRect rectLeft;
    m_left.GetWindowRect(&rectLeft);
    CPoint ptFrom = dockingtest::FloatingCaptionPoint(*m_right.GetParentMiniFrame());
    CPoint ptTo(rectLeft.left + 6, rectLeft.CenterPoint().y);
    editstest::Press(ptFrom);
    dockingtest::MoveInSteps(ptFrom, ptTo);
    EXPECT_EQ(VisibleOutlines().size(), 1u);
    editstest::Release(ptTo);
    PumpFor(100);
    EXPECT_EQ(m_right.GetParentMiniFrame(), pTarget);
    EXPECT_EQ(pTarget->HasBar(), 2);
    CRect rectRight;
    m_right.GetWindowRect(&rectRight);
    m_left.GetWindowRect(&rectLeft);
    EXPECT_LE(rectRight.right, rectLeft.left);
    EXPECT_EQ(m_frame.GetDockManager()->GetMiniFrames().GetCount(), 1);  // the emptied frame went

    // Out again, then onto the other frame's caption: the two become tabs of one tabbed pane there.
    ASSERT_TRUE(m_right.FloatBar(CRect(500, 150, 700, 400), 0, true));
    PumpFor(50);
    ASSERT_NE(m_right.GetParentMiniFrame(), pTarget);
    ptFrom = dockingtest::FloatingCaptionPoint(*m_right.GetParentMiniFrame());
    ptTo = dockingtest::FloatingCaptionPoint(*pTarget);
    editstest::Press(ptFrom);
    dockingtest::MoveInSteps(ptFrom, ptTo);
    editstest::Release(ptTo);
    PumpFor(100);
    CZUVIBaseTabbedBar* pTabbed = m_left.GetParentTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    EXPECT_EQ(m_right.GetParentTabbedBar(), pTabbed);
    EXPECT_EQ(pTabbed->GetParentMiniFrame(), pTarget);
    EXPECT_EQ(pTarget->HasBar(), 1);
    EXPECT_EQ(m_frame.GetDockManager()->GetMiniFrames().GetCount(), 1);
}
}  // namespace pane_drag_test
