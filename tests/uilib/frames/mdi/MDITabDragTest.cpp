// MDI tabs and group splitters moved with the real mouse: the tab windows report the drag and the
// client area makes, fills and removes groups and resizes them.

#include "tests/uilib/frames/MDIClientAreaTestSupport.h"

namespace mdi_tab_drag_test
{
// Each test lays out groups first, widens the client and brings the frame to the front, and only
// then measures, because the simulated mouse works in screen coordinates and needs the window
// uncovered. The helpers turn tab and strip rectangles into screen points, and a drag between two
// such points is followed by message pumping so that the layout has settled before it is checked.
// Expected positions come from rectangles captured before the drag, compared with the live windows
// afterwards.
class MDITabDragTest : public mdiclienttest::MDIClientAreaFixture
{
protected:
    // Press, a move in steps well past the drag distance, release.
    static void MouseDrag(CPoint ptFrom, CPoint ptTo)
    {
        editstest::Press(ptFrom);
        constexpr int kSteps = 6;
        // Multiplying before dividing makes the last step land exactly on ptTo despite integer
        // truncation: a distance of 100 gives 16, 33, 50, 66, 83, 100.
        for (int i = 1; i <= kSteps; ++i)
            editstest::MoveMouse(ptFrom + CSize((ptTo.x - ptFrom.x) * i / kSteps, (ptTo.y - ptFrom.y) * i / kSteps));
        editstest::Release(ptTo);
        PumpFor(100);
    }

    // The point is valid only for the current layout, so it is asked for again before each drag.
    static CPoint TabCentre(const CZUVITabWnd& group, CWnd* pChild)
    {
        CRect rect;
        group.GetTabRect(group.GetTabFromHwnd(pChild->GetSafeHwnd()), rect);
        group.ClientToScreen(rect);
        return rect.CenterPoint();
    }

    static CPoint StripCentre(const CZUVITabWnd& group)
    {
        CRect rect;
        group.GetTabsRect(rect);
        group.ClientToScreen(rect);
        return rect.CenterPoint();
    }
};

TEST_F(MDITabDragTest, ATabDraggedIntoTheRightBandGetsANewGroupAndDraggedBackJoinsTheFirst)
{
    AddChild(L"Alpha");
    AddChild(L"Beta");
    CZUVIMDIChildWnd* pDragged = AddChild(L"Gamma");
    EnableGroups();
    SetClientWidth(600);
    BringToFront(frame.GetSafeHwnd());
    CZUVITabWnd* pFirst = Client().GetTabGroups().front();
    const CRect group = ScreenRect(*pFirst);

    // Ten pixels inside the right edge at mid-height is within the band that splits the group, and
    // away from the tab strip, where a drop would join instead.
    MouseDrag(TabCentre(*pFirst, pDragged), CPoint(group.right - 10, group.CenterPoint().y));

    ASSERT_EQ(Client().GetTabGroups().size(), 2u);
    CZUVITabWnd* pSecond = Client().GetTabGroups()[1];
    EXPECT_EQ(pFirst->GetTabsNum(), 2);
    EXPECT_EQ(pSecond->GetActiveWnd(), pDragged);
    // The new group takes the right half, rounded down: a width of 601 gives it 300 and leaves 301
    // to the first.
    EXPECT_EQ(ScreenRect(*pSecond).left, group.right - group.Width() / 2);
    EXPECT_EQ(ScreenRect(*pDragged), PageRect(*pSecond));
    EXPECT_EQ(reinterpret_cast<HWND>(Client().SendMessage(WM_MDIGETACTIVE)), pDragged->GetSafeHwnd());
    EXPECT_FALSE(MarkerVisible());

    // This takes the only tab out of the second group, which is expected to vanish, so pSecond is
    // not used after this drag.
    MouseDrag(TabCentre(*pSecond, pDragged), StripCentre(*pFirst));

    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    EXPECT_EQ(pFirst->GetTabsNum(), 3);
    EXPECT_EQ(InClient(*pFirst), ClientRect());
    EXPECT_EQ(ScreenRect(*pDragged), PageRect(*pFirst));
}

TEST_F(MDITabDragTest, EscEndsATabDragWithoutChangingTheGroups)
{
    AddChild(L"Alpha");
    CZUVIMDIChildWnd* pDragged = AddChild(L"Beta");
    EnableGroups();
    SetClientWidth(600);
    BringToFront(frame.GetSafeHwnd());
    CZUVITabWnd* pGroup = Client().GetTabGroups().front();
    const CRect group = ScreenRect(*pGroup);
    const CPoint ptFrom = TabCentre(*pGroup, pDragged);
    const CPoint ptBand(group.right - 10, group.CenterPoint().y);

    // MouseDrag would release the button at the end, but Esc has to arrive while it is still down.
    editstest::Press(ptFrom);
    for (int i = 1; i <= 6; ++i)
        editstest::MoveMouse(ptFrom + CSize((ptBand.x - ptFrom.x) * i / 6, (ptBand.y - ptFrom.y) * i / 6));
    ASSERT_TRUE(MarkerVisible());
    editstest::Key(VK_ESCAPE);
    PumpFor(100);
    EXPECT_FALSE(MarkerVisible());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // The button still has to come up, and the group checks follow it so that a drop after the
    // cancel would show.
    editstest::Release(ptBand);
    PumpFor(100);

    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    EXPECT_EQ(pGroup->GetTabsNum(), 2);
    EXPECT_EQ(InClient(*pGroup), ClientRect());
}

TEST_F(MDITabDragTest, TheResizeBarOfAGroupMovesTheSplitterWithinTheMinimumWidths)
{
    MakeThreeVerticalGroups();
    SetClientWidth(600);
    BringToFront(frame.GetSafeHwnd());
    CZUVITabWnd* pFirst = Client().GetTabGroups()[0];
    CZUVITabWnd* pSecond = Client().GetTabGroups()[1];
    const CRect first = ScreenRect(*pFirst);
    const CRect second = ScreenRect(*pSecond);
    CRect bar = pFirst->GetResizeBarRect();
    pFirst->ClientToScreen(bar);
    ASSERT_FALSE(bar.IsRectEmpty());

    MouseDrag(bar.CenterPoint(), bar.CenterPoint() + CSize(50, 0));
    EXPECT_NEAR(ScreenRect(*pFirst).right, first.right + 50, 2);
    EXPECT_EQ(ScreenRect(*pSecond).left, ScreenRect(*pFirst).right);
    EXPECT_EQ(ScreenRect(*pSecond).right, second.right);
    EXPECT_EQ(ScreenRect(*pFirst->GetActiveWnd()), PageRect(*pFirst));
    EXPECT_EQ(ScreenRect(*pSecond->GetActiveWnd()), PageRect(*pSecond));

    // The first drag moved the bar by about 50 pixels, so the old rectangle no longer marks where
    // to press.
    bar = pFirst->GetResizeBarRect();
    pFirst->ClientToScreen(bar);
    // The target lies 100 pixels beyond the second group, so only the minimum width can stop the
    // splitter: with second.right at 400, the first group may reach 360 at most.
    MouseDrag(bar.CenterPoint(), CPoint(second.right + 100, bar.CenterPoint().y));
    EXPECT_LE(ScreenRect(*pFirst).right, second.right - 40);
    EXPECT_GE(ScreenRect(*pSecond).Width(), 40);
    EXPECT_EQ(ScreenRect(*pSecond).left, ScreenRect(*pFirst).right);
}
}  // namespace mdi_tab_drag_test
