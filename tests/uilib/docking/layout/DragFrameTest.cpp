// The outline that follows a dragged floating frame or pane: it waits for the drag distance, follows
// the real cursor, turns into a tab outline around a target pane, and gives way to the smart-docking
// place marker while smart docking runs.
#include "uilib/docking/layout/ZUVIDragFrameImpl.h"
#include "tests/support/CreationRefusal.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <gtest/gtest.h>

namespace drag_frame_test
{
using editstest::MoveMouse;

class TestFrame : public CZUVIFrameWnd
{
public:
    void PostNcDestroy() override {}
};

class DragFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.Create(nullptr, L"Drag frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 740, 560)));
        BringToFront(m_frame.GetSafeHwnd());
        ASSERT_TRUE(m_pFloating->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                          CRect(300, 200, 500, 350), &m_frame, 0));
        m_hFloating = m_pFloating->GetSafeHwnd();
        m_pFloating->SetDockSite(&m_frame);
        ASSERT_TRUE(m_pane.Create(AfxRegisterWndClass(0), L"Pane", WS_CHILD | WS_VISIBLE, CRect(20, 40, 220, 240),
                                  &m_frame, 1));
        m_drag.Init(m_pFloating);
        m_drag.ResetState();
    }

    void TearDown() override
    {
        m_drag.EndDrawDragFrame();
        m_pane.DestroyWindow();
        if (::IsWindow(m_hFloating))
            m_pFloating->DestroyWindow();
        m_frame.DestroyWindow();
    }

    // The drag starts with the cursor on the floating frame's caption.
    void StartAt(CPoint pt)
    {
        MoveMouse(pt);
        m_drag.m_ptLast = pt;
    }

    CRect OutlineRect() const
    {
        CRect rect;
        m_drag.GetOutlineWindow()->GetWindowRect(rect);
        return rect;
    }

    TestFrame m_frame;
    // Floating frames delete themselves with their windows.
    CZUVIMiniFrameWnd* m_pFloating = new CZUVIMiniFrameWnd;
    HWND m_hFloating = nullptr;
    CZUVIDockingControlBar m_pane;
    CZUVIDragFrameImpl m_drag;
};

TEST_F(DragFrame, TheOutlineFollowsTheCursorBeyondTheDragDistance)
{
    EXPECT_EQ(m_drag.GetDockManager(), m_frame.GetDockManager());
    const CPoint ptStart(400, 210);
    StartAt(ptStart);

    MoveMouse(ptStart + CPoint(1, 1));
    m_drag.MoveDragFrame();
    EXPECT_FALSE(m_drag.m_bDragging);
    EXPECT_EQ(m_drag.GetOutlineWindow(), nullptr);

    MoveMouse(ptStart + CPoint(30, 20));
    m_drag.MoveDragFrame();
    EXPECT_TRUE(m_drag.m_bDragging);
    ASSERT_NE(m_drag.GetOutlineWindow(), nullptr);
    EXPECT_EQ(OutlineRect(), CRect(330, 220, 530, 370));
    EXPECT_EQ(m_drag.GetOutlineWindow()->GetMode(), CZUVISDPlaceMarkerWnd::ShapeOutline);
    EXPECT_TRUE(m_drag.GetOutlineWindow()->IsWindowVisible());
    // Only a frame four pixels wide covers the screen.
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(m_drag.GetOutlineWindow()->GetSafeHwnd(), hRegion), ERROR);
    EXPECT_TRUE(::PtInRegion(hRegion, 1, 75));
    EXPECT_FALSE(::PtInRegion(hRegion, 100, 75));
    ::DeleteObject(hRegion);

    // Small steps follow too, once the drag runs.
    MoveMouse(ptStart + CPoint(31, 20));
    m_drag.MoveDragFrame();
    EXPECT_EQ(OutlineRect(), CRect(331, 220, 531, 370));

    m_drag.EndDrawDragFrame();
    EXPECT_EQ(m_drag.GetOutlineWindow(), nullptr);
    EXPECT_FALSE(m_drag.m_bDragging);
    EXPECT_TRUE(m_drag.m_rectDrag.IsRectEmpty());
    EXPECT_FALSE(m_drag.m_bTabDropped);
}

// An outline whose window cannot be made, early or late, has deleted itself: the drag goes on without
// it and the next step shows one.
TEST_F(DragFrame, AnOutlineThatCannotBeMadeEndsOnceAndTheNextStepShowsOne)
{
    const CPoint ptStart(400, 210);
    for (const bool bAfterLibrary : {false, true})
    {
        StartAt(ptStart);
        const size_t nHeapBytes = HeapBytesInUse();
        {
            CreationRefusal refusal([](const CREATESTRUCTW& cs) { return (cs.dwExStyle & WS_EX_TOOLWINDOW) != 0; },
                                    bAfterLibrary);
            MoveMouse(ptStart + CPoint(30, 20));
            m_drag.MoveDragFrame();
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        EXPECT_TRUE(m_drag.m_bDragging) << bAfterLibrary;
        EXPECT_EQ(m_drag.GetOutlineWindow(), nullptr) << bAfterLibrary;
        EXPECT_LT(HeapBytesInUse(), nHeapBytes + 128) << bAfterLibrary;
        MoveMouse(ptStart + CPoint(31, 20));
        m_drag.MoveDragFrame();
        ASSERT_NE(m_drag.GetOutlineWindow(), nullptr) << bAfterLibrary;
        m_drag.EndDrawDragFrame();
    }
}

TEST_F(DragFrame, NearAFrameEdgeTheOutlineShowsTheDockingPlace)
{
    CZUVIDockingControlBar held;
    ASSERT_TRUE(held.CreateEx(0, L"Held", m_pFloating, CRect(0, 0, 200, 150), TRUE, 2, WS_CHILD | WS_VISIBLE | 0x1000,
                              0x20, 0xF));
    held.EnableDocking(CZUVIBaseControlBar::AlignAny);
    m_pFloating->SetBarWindow(held.GetSafeHwnd());
    m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny);
    m_frame.RecalcLayout();
    CRect rectClient;
    m_frame.GetClientRect(rectClient);
    m_frame.ClientToScreen(rectClient);

    StartAt(CPoint(400, 210));
    MoveMouse(CPoint(rectClient.left + 4, rectClient.CenterPoint().y));
    m_drag.MoveDragFrame();
    ASSERT_NE(m_drag.GetOutlineWindow(), nullptr);
    const CRect rectOutline = OutlineRect();
    EXPECT_EQ(rectOutline, m_drag.m_rectDocking);
    EXPECT_EQ(rectOutline.left, rectClient.left);
    EXPECT_EQ(rectOutline.Width(), 200);

    // Back in the open the outline follows the cursor again.
    MoveMouse(CPoint(420, 300));
    m_drag.MoveDragFrame();
    EXPECT_TRUE(m_drag.m_rectDocking.IsRectEmpty());
    EXPECT_TRUE(OutlineRect().PtInRect(CPoint(420, 300)));
    m_drag.EndDrawDragFrame();
    held.DestroyWindow();
}

TEST_F(DragFrame, AnOutlineTakenAlongByItsOwnerIsForgotten)
{
    StartAt(CPoint(400, 210));
    m_drag.MoveDragFrame(TRUE);
    ASSERT_NE(m_drag.GetOutlineWindow(), nullptr);
    // The dragged frame goes mid-drag (it docked its bar); its owned outline goes with it.
    m_pFloating->DestroyWindow();
    EXPECT_EQ(m_drag.GetOutlineWindow(), nullptr);
    m_drag.EndDrawDragFrame();
    EXPECT_FALSE(m_drag.m_bDragging);
}

TEST_F(DragFrame, ATabTargetGetsATabOutlineAndIsTheFinalTarget)
{
    StartAt(CPoint(400, 210));
    m_drag.MoveDragFrame(TRUE);
    ASSERT_NE(m_drag.GetOutlineWindow(), nullptr);

    // The floating frame finds the cursor on the pane's caption.
    m_drag.EndDrawDragFrame(FALSE);
    m_drag.PlaceTabPreview(&m_pane);
    EXPECT_TRUE(m_drag.IsPreviewShown());
    EXPECT_EQ(m_drag.m_nPreviewIndex, 1);
    EXPECT_EQ(m_drag.m_pPreviewedTarget, &m_pane);
    ASSERT_NE(m_drag.GetOutlineWindow(), nullptr);
    EXPECT_EQ(m_drag.GetOutlineWindow()->GetMode(), CZUVISDPlaceMarkerWnd::ShapeTabOutline);
    CRect rectPane;
    m_pane.GetWindowRect(rectPane);
    EXPECT_EQ(OutlineRect(), rectPane);

    // Released over the preview: the pane is the drop's target, as a tab.
    m_drag.EndDrawDragFrame(TRUE);
    EXPECT_TRUE(m_drag.m_bTabDropped);
    EXPECT_EQ(m_drag.m_pFinalTarget, &m_pane);
    EXPECT_FALSE(m_drag.IsPreviewShown());
    EXPECT_EQ(m_drag.m_pPreviewedTarget, nullptr);
    EXPECT_EQ(m_drag.GetOutlineWindow(), nullptr);
}

TEST_F(DragFrame, SmartDockingShowsItsOwnPlaceInsteadOfTheOutline)
{
    CZUVISmartDockingManager* pSmart = m_frame.GetDockManager()->GetSmartDockingManager();
    pSmart->Start(m_pFloating);
    ASSERT_TRUE(m_drag.IsSmartDockingActive());
    StartAt(CPoint(400, 210));
    MoveMouse(CPoint(450, 260));
    m_drag.MoveDragFrame();
    EXPECT_TRUE(m_drag.m_bDragging);
    EXPECT_EQ(m_drag.GetOutlineWindow(), nullptr);

    m_drag.DrawTabFrame(&m_pane, FALSE);
    EXPECT_EQ(m_drag.GetOutlineWindow(), nullptr);
    EXPECT_TRUE(pSmart->GetPlaceMarker().IsWindowVisible());
    EXPECT_EQ(pSmart->GetPlaceMarker().GetMode(), CZUVISDPlaceMarkerWnd::ShapeTab);
    m_drag.EndDrawDragFrame();
    EXPECT_FALSE(pSmart->GetPlaceMarker().IsWindowVisible());
    pSmart->Stop();
}
}  // namespace drag_frame_test
