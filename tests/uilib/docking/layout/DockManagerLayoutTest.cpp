// The dock manager's bar list and layout pass on a real frame: bars take strips of the client area
// in list order and the view takes what is left.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"

#include <gtest/gtest.h>

namespace dock_manager_layout_test
{
// A bar docked directly at the frame that asks for a fixed thickness.
class CSideBar : public CZUVIControlBar
{
public:
    CSize m_sizeFixed;
    CSize CalcFixedLayout(BOOL, BOOL) override { return m_sizeFixed; }
};

// A docking pane, which docks into the pane layout of default sliders.
class CPaneInLayout : public CZUVIDockingControlBar
{
public:
    BOOL DocksInPaneLayout() const override { return TRUE; }
};

// The tests share a real frame with a view and bars that get a window when a test creates them. A
// bar enters the manager's list through CreateBar or a direct AddControlBar, a layout pass moves
// it, and ClientRectOf reads the result back from the window.
class DockManagerLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 540, 420)));
        // MFC frames give the area left by the bars to the window with the id AFX_IDW_PANE_FIRST.
        // The 10 by 10 rectangle is replaced by the first layout pass.
        ASSERT_TRUE(
            m_view.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame, AFX_IDW_PANE_FIRST));
        m_frame.GetClientRect(m_rectClient);
    }
    void TearDown() override
    {
        // gtest runs TearDown even when SetUp failed, so the window may be missing. The window has
        // to go here: members are destroyed in reverse order, so the bars declared after m_frame
        // would be gone before the frame's destructor ran.
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    CZUVIDockManager& Manager() { return *m_frame.GetDockManager(); }

    void CreateBar(CSideBar& bar, UINT nID, DWORD dwSide, CSize size, BOOL bAddAtTail = TRUE)
    {
        ASSERT_TRUE(bar.Create(nullptr, L"Bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &m_frame, nID));
        bar.SetBarStyle(dwSide);
        bar.m_sizeFixed = size;
        ASSERT_TRUE(Manager().AddControlBar(&bar, bAddAtTail));
    }

    static CRect ClientRectOf(CWnd& wnd, CWnd& parent)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        parent.ScreenToClient(rect);
        return rect;
    }

    CWinApp m_app{L"DockManagerLayout"};
    barstest::CBarsTestFrame m_frame;
    CWnd m_view;
    CRect m_rectClient;
    // Members, so that they outlive the frame that lists them.
    CSideBar top, left, bottom, right, outer, extra;
    CZUVIToolBar m_toolBar;
    CPaneInLayout m_pane;
};
}  // namespace dock_manager_layout_test

using namespace dock_manager_layout_test;

TEST_F(DockManagerLayout, BarsOnEachSideTakeTheirStripsInListOrderAndTheViewTakesTheRest)
{
    // The order of these calls fixes the corners. top comes first and spans the width; left then
    // starts at y 30 and reaches the bottom edge; bottom therefore starts at x 40; right ends at h
    // - 20, above bottom.
    CreateBar(top, 201, CZUVIBaseControlBar::AlignTop, CSize(0, 30));
    CreateBar(left, 202, CZUVIBaseControlBar::AlignLeft, CSize(40, 0));
    CreateBar(bottom, 203, CZUVIBaseControlBar::AlignBottom | CZUVIBaseControlBar::BorderTop, CSize(0, 20));
    CreateBar(right, 204, CZUVIBaseControlBar::AlignRight, CSize(50, 0));
    m_frame.RecalcLayout();

    const int w = m_rectClient.right, h = m_rectClient.bottom;
    EXPECT_EQ(ClientRectOf(top, m_frame), CRect(0, 0, w, 30));
    EXPECT_EQ(ClientRectOf(left, m_frame), CRect(0, 30, 40, h));
    EXPECT_EQ(ClientRectOf(bottom, m_frame), CRect(40, h - 20, w, h));
    EXPECT_EQ(ClientRectOf(right, m_frame), CRect(w - 50, 30, w, h - 20));
    const CRect rectRest(40, 30, w - 50, h - 20);
    EXPECT_EQ(Manager().GetOuterRect(), rectRest);
    EXPECT_EQ(Manager().GetInnerRect(), rectRest);
    EXPECT_EQ(ClientRectOf(m_view, m_frame), rectRest);

    // A bar put at the head of the list takes the outermost strip; a hidden bar takes none.
    CreateBar(outer, 205, CZUVIBaseControlBar::AlignLeft, CSize(25, 0), FALSE);
    top.ShowWindow(SW_HIDE);
    m_frame.RecalcLayout();
    // outer is now laid out first and takes the full height, which moves left from 0..40 to
    // 25..65. With top hidden the strips begin at y 0 instead of 30, and the view starts at x 25 +
    // 40 = 65.
    EXPECT_EQ(ClientRectOf(outer, m_frame), CRect(0, 0, 25, h));
    EXPECT_EQ(ClientRectOf(left, m_frame), CRect(25, 0, 65, h));
    EXPECT_EQ(ClientRectOf(m_view, m_frame), CRect(65, 0, w - 50, h - 20));
}

TEST_F(DockManagerLayout, TheClientOverrideReplacesTheClientAreaAndAMinimisedFrameIsLeftAlone)
{
    CreateBar(top, 201, CZUVIBaseControlBar::AlignTop, CSize(0, 30));
    // The override is 200 by 200 with its corner away from the origin, so a pass over the real
    // client area would give other numbers. top takes y 20 to 50 and the outer rectangle keeps 50
    // to 220.
    Manager().SetClientRectOverride(CRect(10, 20, 210, 220));
    Manager().RecalcDockingLayout();
    EXPECT_EQ(ClientRectOf(top, m_frame), CRect(10, 20, 210, 50));
    EXPECT_EQ(Manager().GetOuterRect(), CRect(10, 50, 210, 220));

    // The override is emptied so that it cannot explain the last check: with it still set, a fresh
    // pass would put top at the same place.
    Manager().SetClientRectOverride(CRect());
    m_frame.ShowWindow(SW_MINIMIZE);
    PumpFor(50);
    Manager().RecalcDockingLayout();
    EXPECT_EQ(ClientRectOf(top, m_frame), CRect(10, 20, 210, 50));
}

TEST_F(DockManagerLayout, BarsAreListedOnceAtTheHeadTailOrBeforeTheFirstAttachableBar)
{
    CSideBar& fixed = top;
    CSideBar& floating = left;
    CSideBar& next = right;
    CreateBar(fixed, 201, CZUVIBaseControlBar::AlignTop, CSize(0, 10));
    ASSERT_TRUE(floating.Create(nullptr, L"F", WS_CHILD, CRect(0, 0, 5, 5), &m_frame, 202));
    floating.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    ASSERT_TRUE(Manager().AddControlBar(&floating));
    EXPECT_FALSE(Manager().AddControlBar(&fixed, FALSE));

    ASSERT_TRUE(next.Create(nullptr, L"N", WS_CHILD, CRect(0, 0, 5, 5), &m_frame, 203));
    // The last argument asks for the place before the first bar that can float. fixed was not
    // given CanFloatBit, so it is passed over, and next lands between fixed and floating.
    ASSERT_TRUE(Manager().AddControlBar(&next, FALSE, FALSE, TRUE));
    const CObList& bars = Manager().GetBars();
    ASSERT_EQ(bars.GetCount(), 3);
    POSITION pos = bars.GetHeadPosition();
    EXPECT_EQ(bars.GetNext(pos), &fixed);
    EXPECT_EQ(bars.GetNext(pos), &next);
    EXPECT_EQ(bars.GetNext(pos), &floating);

    // Removing an unlisted bar with a replacement only appends the replacement.
    CSideBar& replacement = extra;
    // Takes the count from 3 to 2. The second call finds fixed gone and adds replacement at the
    // tail, which brings it back to 3; replacement has no window, so listing does not need one.
    Manager().RemoveControlBar(&fixed);
    Manager().RemoveControlBar(&fixed, FALSE, TRUE, FALSE, &replacement);
    EXPECT_EQ(bars.GetTail(), &replacement);
    EXPECT_EQ(bars.GetCount(), 3);
}

// Alignment of a bar rectangle to the side of what remains, with and without stretching.
TEST(DockManagerGeometry, AlignRectToSideMovesTheBarToItsSideAndStretchClipsItsThickness)
{
    const CRect remaining(100, 100, 300, 200);
    struct Case
    {
        // Bits outside the side are ignored, as the row with 0x0200 shows, and 0 names no side,
        // which leaves the rectangle untouched even with stretching asked for.
        DWORD dwAlignment;
        // Tells which extent of the bar is its thickness: the height when horizontal, the width
        // otherwise. The other extent comes from the remaining area, so a vertical bar 30 wide at
        // the right becomes x 270 to 300 and y 100 to 200.
        BOOL bHorizontal;
        // Limits the thickness to what remains. A top bar 150 thick is cut to the 100 available,
        // while the unstretched left bar 250 wide runs to x 350, past the area's edge at 300.
        BOOL bStretch;
        CRect bar;
        CRect expected;
    } cases[] = {
        {CZUVIBaseControlBar::AlignLeft, FALSE, FALSE, CRect(0, 0, 30, 10), CRect(100, 100, 130, 200)},
        {CZUVIBaseControlBar::AlignTop, TRUE, FALSE, CRect(0, 0, 10, 30), CRect(100, 100, 300, 130)},
        {CZUVIBaseControlBar::AlignRight, FALSE, FALSE, CRect(0, 0, 30, 10), CRect(270, 100, 300, 200)},
        {CZUVIBaseControlBar::AlignBottom | 0x0200, TRUE, FALSE, CRect(0, 0, 10, 30), CRect(100, 170, 300, 200)},
        {0, TRUE, TRUE, CRect(1, 2, 3, 4), CRect(1, 2, 3, 4)},
        // Thicker than what remains: clipped only when stretched.
        {CZUVIBaseControlBar::AlignTop, TRUE, TRUE, CRect(0, 0, 10, 150), CRect(100, 100, 300, 200)},
        {CZUVIBaseControlBar::AlignBottom, TRUE, TRUE, CRect(0, 0, 10, 150), CRect(100, 100, 300, 200)},
        {CZUVIBaseControlBar::AlignRight, FALSE, TRUE, CRect(0, 0, 250, 10), CRect(100, 100, 300, 200)},
        {CZUVIBaseControlBar::AlignLeft, FALSE, FALSE, CRect(0, 0, 250, 10), CRect(100, 100, 350, 200)},
    };
    for (const Case& test : cases)
    {
        CRect bar = test.bar;
        CZUVIDockManager::AlignRectToSide(remaining, bar, test.dwAlignment, test.bHorizontal, test.bStretch);
        EXPECT_EQ(bar, test.expected) << std::hex << test.dwAlignment << " stretch " << test.bStretch;
    }
}

TEST_F(DockManagerLayout, TheEdgeDockLimitThinsOutlinesToItsShareAndZeroMeansNoLimit)
{
    Manager().RecalcDockingLayout();
    const CRect outer = Manager().GetOuterRect();
    CRect rect(0, 0, outer.Width(), outer.Height());
    EXPECT_FALSE(Manager().LimitEdgeDockRect(rect, CZUVIBaseControlBar::AlignTop));
    EXPECT_EQ(rect, CRect(0, 0, outer.Width(), outer.Height()));

    // A static value shared by the managers of the process, so the test puts it back to 0 at its
    // end. The checks between are EXPECTs, which do not return early, so the reset is reached.
    CZUVIDockManager::s_nEdgeDockPercent = 25;
    struct Case
    {
        // The outline shrinks towards its own side. At 25 percent a height of 380 gives 380 / 4 =
        // 95: the top keeps 0 to 95, the bottom 285 to 380.
        DWORD dwSide;
        CRect expected;
    } cases[] = {
        {CZUVIBaseControlBar::AlignTop, CRect(0, 0, outer.Width(), outer.Height() / 4)},
        {CZUVIBaseControlBar::AlignBottom,
         CRect(0, outer.Height() - outer.Height() / 4, outer.Width(), outer.Height())},
        {CZUVIBaseControlBar::AlignLeft, CRect(0, 0, outer.Width() / 4, outer.Height())},
        {CZUVIBaseControlBar::AlignRight, CRect(outer.Width() - outer.Width() / 4, 0, outer.Width(), outer.Height())},
    };
    for (const Case& test : cases)
    {
        CRect limited(0, 0, outer.Width(), outer.Height());
        EXPECT_TRUE(Manager().LimitEdgeDockRect(limited, test.dwSide));
        EXPECT_EQ(limited, test.expected) << std::hex << test.dwSide;
    }
    CRect thin(0, 0, 10, 10);
    EXPECT_FALSE(Manager().LimitEdgeDockRect(thin, CZUVIBaseControlBar::AlignLeft));
    CZUVIDockManager::s_nEdgeDockPercent = 0;
}

TEST_F(DockManagerLayout, DockBarsLeadTheListAndToolbarsDockIntoTheirRows)
{
    const UINT nMoveMessage = CZUVIDockManager::s_uiOnMoveDockBarMessage;
    // Asked for before EnableDocking, which is why the left side leads the list. EnableDocking
    // then adds the three missing sides and makes no second left dock bar.
    ASSERT_TRUE(Manager().EnableAutoHideSides(CZUVIBaseControlBar::AlignLeft));
    ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    // The left side came first, with its auto-hide bar right after it; the others follow in order.
    std::vector<DWORD> sides;
    std::vector<BOOL> autoHide;
    for (POSITION pos = Manager().GetBars().GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(Manager().GetBars().GetNext(pos));
        sides.push_back(pBar->GetCurrentAlignment());
        autoHide.push_back(pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideDockBar)));
    }
    EXPECT_EQ(sides, (std::vector<DWORD>{0x1000, 0x1000, 0x2000, 0x8000, 0x4000}));
    EXPECT_EQ(autoHide, (std::vector<BOOL>{FALSE, TRUE, FALSE, FALSE, FALSE}));
    // The second argument picks the plain dock bar with TRUE and the auto-hide bar with FALSE. The
    // exact class is compared because the auto-hide bar is a CZUVIDockBar too.
    EXPECT_EQ(Manager().DockBarForSide(CZUVIBaseControlBar::AlignLeft, TRUE)->GetRuntimeClass(),
              RUNTIME_CLASS(CZUVIDockBar));
    EXPECT_TRUE(
        Manager().DockBarForSide(CZUVIBaseControlBar::AlignLeft, FALSE)->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideDockBar)));
    // Empty dock bars take no room: inner and outer rectangles are the whole client area.
    m_frame.registeredMessages.clear();
    m_frame.RecalcLayout();
    EXPECT_EQ(Manager().GetOuterRect(), m_rectClient);
    EXPECT_EQ(Manager().GetInnerRect(), m_rectClient);
    CZUVIDockBar* pTop = Manager().DockBarForSide(CZUVIBaseControlBar::AlignTop);
    ASSERT_NE(pTop, nullptr);
    EXPECT_TRUE(m_frame.WasSent(nMoveMessage, WPARAM(pTop)));

    ASSERT_TRUE(barstest::CreateTextToolBar(m_toolBar, m_frame, CRect(0, 0, 200, 26), {40001, 40002}));
    m_toolBar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    m_toolBar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    m_frame.DockControlBar(&m_toolBar, CZUVIDockBar::IdTop);
    EXPECT_EQ(m_toolBar.GetParent(), pTop);
    // The bar's own docking takes it into a row of the dock bar.
    if (pTop->FindBarById(0xE800) == nullptr)
        pTop->DockBar(&m_toolBar, CZUVIDockBar::DockAtRect);
    m_frame.RecalcLayout();
    EXPECT_EQ(Manager().DockBarHoldingBar(&m_toolBar), pTop);
    EXPECT_EQ(Manager().ControlBarFromID(0xE800), &m_toolBar);
    const CRect rectTop = ClientRectOf(*pTop, m_frame);
    EXPECT_EQ(rectTop.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rectTop.right, m_rectClient.right);
    // The exact height is left open beyond being at least the toolbar's, so the view is checked
    // against the measured bottom edge.
    EXPECT_GE(rectTop.Height(), m_toolBar.CalcFixedLayout(FALSE, TRUE).cy);
    EXPECT_EQ(ClientRectOf(m_view, m_frame), CRect(0, rectTop.bottom, m_rectClient.right, m_rectClient.bottom));
}

TEST_F(DockManagerLayout, APaneDocksAtTheSideOfAKnownDockBarIdOnly)
{
    ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    ASSERT_TRUE(dockingtest::CreateDockingPane(m_pane, m_frame, CRect(0, 0, 120, 200), 501, L"Output"));
    m_pane.EnableDocking(CZUVIBaseControlBar::AlignAny);
    // 0xE900 is not the id of a dock bar here, so the call leaves the pane without a slider; the
    // next one, with IdLeft, docks it.
    m_frame.DockControlBar(&m_pane, 0xE900);
    EXPECT_EQ(m_pane.GetDefaultSlider(), nullptr);
    m_frame.DockControlBar(&m_pane, CZUVIDockBar::IdLeft);
    m_frame.RecalcLayout();
    ASSERT_NE(m_pane.GetDefaultSlider(), nullptr);
    EXPECT_EQ(m_pane.GetCurrentAlignment(), CZUVIBaseControlBar::AlignLeft);
    // The pane and its slider stand inside what the dock bars leave, the slider at the pane's inner edge.
    const CRect rectPane = ClientRectOf(m_pane, m_frame);
    EXPECT_EQ(rectPane.left, 0);
    // The pane does not narrow the inner rectangle: both begin at x 0, as the pane is laid out
    // within it.
    EXPECT_EQ(Manager().GetInnerRect().left, 0);
    const CRect rectSlider = ClientRectOf(*m_pane.GetDefaultSlider(), m_frame);
    EXPECT_EQ(rectSlider.left, rectPane.right);
    EXPECT_EQ(rectSlider.top, rectPane.top);
    EXPECT_EQ(rectSlider.bottom, rectPane.bottom);
}
