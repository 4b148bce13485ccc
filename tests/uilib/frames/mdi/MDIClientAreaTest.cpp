// The MDI client area in a real MDI frame: tab groups made for the children, how groups share the
// client, tabs moved into new groups and back, group splitters, closing, and the group walk of
// WM_MDINEXT.

#include "tests/uilib/frames/MDIClientAreaTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <shobjidl.h>
#include <utility>
#include <vector>

namespace mdi_client_area_test
{
using mdiclienttest::MDIClientAreaFixture;

// Adds nothing to the shared fixture but gives these tests a suite of their own, apart from the
// taskbar suite further down, which replaces global state.
class MDIClientAreaTest : public MDIClientAreaFixture
{
};

TEST_F(MDIClientAreaTest, ChildrenGoIntoOneGroupWithoutTheirFramesAndFillItsPage)
{
    CZUVIMDIChildWnd* pFirst = AddChild(L"Alpha");
    CZUVIMDIChildWnd* pSecond = AddChild(L"Beta");
    // Groups are switched on between the second and third child, so the test covers both children
    // that already exist and one that is created while groups are on.
    EnableGroups();
    CZUVIMDIChildWnd* pThird = AddChild(L"Gamma");

    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    CZUVITabWnd* pGroup = Client().GetTabGroups().front();
    ASSERT_EQ(pGroup->GetTabsNum(), 3);
    CString label;
    pGroup->GetTabLabel(2, label);
    EXPECT_EQ(label, L"Gamma");
    for (CZUVIMDIChildWnd* pChild : {pFirst, pSecond, pThird})
    {
        // The style bits are masked and compared with zero, so a single one of the three left over
        // fails the check.
        EXPECT_EQ(pChild->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0u);
        EXPECT_EQ(ScreenRect(*pChild), PageRect(*pGroup));
    }
    EXPECT_EQ(pGroup->GetActiveWnd(), pThird);
    // A lone group has nobody to share with and covers the whole client area.
    EXPECT_EQ(InClient(*pGroup), ClientRect());
}

TEST_F(MDIClientAreaTest, AGroupsNewTabOpensADocumentThroughTheFrameAndGroupsShowTheFramesTabImages)
{
    AddChild(L"Alpha");
    EnableGroups();
    CZUVITabWnd* pGroup = Client().GetTabGroups().front();
    CCmdTarget newTab;
    pGroup->SetExtraTab(&newTab);
    // The extra tab stands behind the real ones: with one child at index 0 it is index 1.
    ASSERT_TRUE(pGroup->IsNewTab(1));
    CRect rectNew;
    ASSERT_TRUE(pGroup->GetTabRect(1, rectNew));
    pGroup->ClientToScreen(rectNew);
    editstest::Click(rectNew.CenterPoint());
    // The click travels through the input queue, so the frame's counter is awaited and not read at
    // once.
    EXPECT_TRUE(PumpUntil([&] { return frame.newDocuments == 1; }));
    EXPECT_EQ(frame.newTabNotices, 0);  // the frame took the request

    // The group's current image list is read before the frame gets an icon, because the group
    // switches lists as soon as the frame's has an image.
    CZUVIToolBarImages* pOwnImages = pGroup->GetTabImages();
    EXPECT_NE(pOwnImages, &frame.GetTabAnimationImages());  // the frame has none yet
    frame.GetTabAnimationImages().SetImageSize(CSize(16, 16));
    const HICON hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
    ASSERT_GE(frame.GetTabAnimationImages().AddIcon(hIcon), 0);
    // No call tells the group about the new icon, so it must look at the frame's list each time it
    // is asked.
    EXPECT_EQ(pGroup->GetTabImages(), &frame.GetTabAnimationImages());
    EXPECT_EQ(pGroup->GetTabImageCount(), 1);
}

TEST_F(MDIClientAreaTest, ARightClickOnATabActivatesItAndOffersItsGroupActions)
{
    AddChild(L"Alpha");
    AddChild(L"Beta");
    frame.EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVITabWnd* pGroup = Client().GetTabGroups().front();
    ASSERT_EQ(pGroup->GetTabsNum(), 2);
    // The second tab is made active first; otherwise the right click on the first tab could not
    // show that it activates anything.
    pGroup->SetActiveTab(1);
    ASSERT_EQ(pGroup->GetActiveTab(), 1);

    CRect rectFirst;
    ASSERT_TRUE(pGroup->GetTabRect(0, rectFirst));
    pGroup->ClientToScreen(rectFirst);
    // The pointer is moved before the button goes down, so the press lands on the first tab.
    editstest::MoveMouse(rectFirst.CenterPoint());
    editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
    editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpUntil([&] { return !frame.tabMenus.empty(); }));
    EXPECT_EQ(pGroup->GetActiveTab(), 0);
    EXPECT_EQ(frame.tabMenus.front(), 3u);  // one group of two tabs: a new group either way
}

TEST_F(MDIClientAreaTest, MDITabsShowATabPerChildBesideAClientOverTheirPageArea)
{
    CZUVIMDIChildWnd* pFirst = AddChild(L"Alpha");
    CZUVIMDIChildWnd* pSecond = AddChild(L"Beta");
    // Here one tab window serves the whole client area, in contrast to the groups, which each have
    // their own.
    Client().EnableMDITabs(TRUE, MDITabSettings());
    CZUVITabWnd& tabs = Client().GetMDITabs();

    ASSERT_EQ(tabs.GetTabsNum(), 2);
    EXPECT_TRUE(tabs.IsWindowVisible());
    EXPECT_EQ(tabs.GetActiveWnd(), pSecond);
    // The client area itself shrinks to the page area, and the tab window stands around it as a
    // sibling would.
    EXPECT_EQ(ScreenRect(Client()), PageRect(tabs));

    pFirst->SetWindowText(L"Renamed");
    // The new title is set on the child first, and this update then brings it into the tab's
    // label.
    Client().UpdateMDITabs(FALSE);
    CString label;
    // The tab is looked up by the child's handle, so the check does not depend on the order of the
    // tabs.
    tabs.GetTabLabel(tabs.GetTabFromHwnd(pFirst->GetSafeHwnd()), label);
    EXPECT_EQ(label, L"Renamed");

    CloseChild(pFirst);
    // The closed child must not be touched any more; only the remaining one is compared.
    ASSERT_EQ(tabs.GetTabsNum(), 1);
    EXPECT_EQ(tabs.GetTabWnd(0), pSecond);

    Client().EnableMDITabs(FALSE, MDITabSettings());
    // Switching the tabs off hides their window but keeps it, so the reference taken earlier can
    // still be used.
    EXPECT_FALSE(tabs.IsWindowVisible());
}

// The frame hears of the client's style changes with the styles as the client area will set them.
TEST_F(MDIClientAreaTest, TheFrameIsToldOfTheClientsStyleChanges)
{
    Client().EnableMDITabs(TRUE, MDITabSettings());
    // Enabling the tabs may change styles itself, so the record is emptied and holds only the two
    // changes made below.
    frame.styleChanges.clear();
    Client().ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    Client().ModifyStyle(0, WS_BORDER);
    ASSERT_EQ(frame.styleChanges.size(), 2u);
    EXPECT_EQ(frame.styleChanges[0].first, GWL_EXSTYLE);
    // The client edge was asked for but is already missing from the style the frame is told, so
    // the client area edits the value before it passes it on.
    EXPECT_EQ(frame.styleChanges[0].second & WS_EX_CLIENTEDGE, 0u) << "the tabs draw their own borders";
    EXPECT_EQ(frame.styleChanges[1].first, GWL_STYLE);
    // The plain border is an ordinary style change and reaches the frame as requested.
    EXPECT_NE(frame.styleChanges[1].second & WS_BORDER, 0u);
}

TEST_F(MDIClientAreaTest, SwitchingGroupsOffGivesEveryChildItsFrameBack)
{
    CZUVIMDIChildWnd* pFirst = AddChild(L"Alpha");
    CZUVIMDIChildWnd* pSecond = AddChild(L"Beta");
    EnableGroups();
    // The children are laid out in a group by now, so this covers undoing the frame removal and
    // not merely leaving it out.
    Client().EnableMDITabbedGroups(FALSE, MDITabSettings());

    for (CZUVIMDIChildWnd* pChild : {pFirst, pSecond})
        EXPECT_EQ(pChild->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU),
                  DWORD(WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    // The group stays in the list and is only hidden, which is why front() may still be called
    // after groups are off.
    EXPECT_FALSE(Client().GetTabGroups().front()->IsWindowVisible());
}

TEST_F(MDIClientAreaTest, HiddenChildLosesItsTabAndGetsANewOneAtTheEndWhenShown)
{
    CZUVIMDIChildWnd* pFirst = AddChild(L"Alpha");
    AddChild(L"Beta");
    EnableGroups();
    CZUVITabWnd* pGroup = Client().GetTabGroups().front();

    pFirst->ShowWindow(SW_HIDE);
    // The tabs are brought in line with the children's visibility by this call, both after hiding
    // and after showing.
    Client().UpdateMDITabs(FALSE);
    ASSERT_EQ(pGroup->GetTabsNum(), 1);
    // An index of -1 means that the child has no tab.
    EXPECT_EQ(pGroup->GetTabFromHwnd(pFirst->GetSafeHwnd()), -1);

    pFirst->ShowWindow(SW_SHOWNA);
    Client().UpdateMDITabs(FALSE);
    // The child had index 0 before it was hidden. It is appended on its return, so it now follows
    // the other child at index 1.
    EXPECT_EQ(pGroup->GetTabFromHwnd(pFirst->GetSafeHwnd()), 1);
}

// Groups share the client by their current extents; the last takes what is left and none is laid
// out narrower than the minimum.
TEST_F(MDIClientAreaTest, GroupsShareAGrowingClientByTheirWidths)
{
    MakeThreeVerticalGroups();
    SetClientWidth(500);
    // The widths add up to the 500 of the client, so they can stand as they are and form the ratio
    // for the next layout.
    SetGroupWidths({150, 150, 200});

    SetClientWidth(750);
    // The client grows by half, from 500 to 750, and so does each group: 150 becomes 225 and 200
    // becomes 300.
    EXPECT_EQ(GroupWidths(), (std::vector<int>{225, 225, 300}));

    SetGroupWidths({20, 240, 240});
    frame.RecalcLayout();
    // The widths total 500 in a client of 750. The first group would get 30 and is raised to the
    // minimum of 40, the second gets 360, and the last takes the remaining 350 where its plain
    // share would be 360.
    EXPECT_EQ(GroupWidths(), (std::vector<int>{40, 360, 350}));
    // The groups touch without a gap, so the third begins at 40 + 360 = 400.
    EXPECT_EQ(InClient(*Client().GetTabGroups()[2]).left, 400);
}

TEST_F(MDIClientAreaTest, DroppingATabInTheRightBandMakesAVerticalGroupAndDroppingItBackRemovesIt)
{
    AddChild(L"Alpha");
    AddChild(L"Beta");
    CZUVIMDIChildWnd* pDragged = AddChild(L"Gamma");
    EnableGroups();
    SetClientWidth(600);
    CZUVITabWnd* pFirst = Client().GetTabGroups().front();
    const CRect group = ScreenRect(*pFirst);

    // Ten pixels inside the right edge is within the band that asks for a new group beside this
    // one.
    const CPoint ptDrop(group.right - 10, group.CenterPoint().y);
    // A drag step moves the tab without letting go, so the drop rectangle and its marker can be
    // checked before DropTab finishes the move.
    DragTabStep(*pFirst, ptDrop);
    CRect half(group);
    // The new group would take the right half: the left edge is the right edge less half of the
    // width.
    half.left = group.right - group.Width() / 2;
    EXPECT_EQ(Client().GetDropRect(), half);
    EXPECT_TRUE(MarkerVisibleAt(half));
    DropTab(*pFirst, ptDrop);

    ASSERT_EQ(Client().GetTabGroups().size(), 2u);
    CZUVITabWnd* pSecond = Client().GetTabGroups()[1];
    // The first split settles the arrangement, which was open while there was only one group.
    EXPECT_EQ(Client().GetArrangement(), CZUVIMainClientAreaWnd::ArrangementVertical);
    EXPECT_EQ(pFirst->GetTabsNum(), 2);
    EXPECT_EQ(pSecond->GetActiveWnd(), pDragged);
    // The new group must land exactly where the marker announced it.
    EXPECT_EQ(ScreenRect(*pSecond), half);
    EXPECT_EQ(ScreenRect(*pDragged), PageRect(*pSecond));
    EXPECT_FALSE(MarkerVisible());
    // One move between groups gives one notice to the frame.
    EXPECT_EQ(frame.movedBetweenGroups, 1);

    // Back onto the first group's tab strip: the tab joins it and its emptied group goes.
    CRect strip;
    pFirst->GetTabWndRect(strip);
    pFirst->ClientToScreen(strip);
    DragTabStep(*pSecond, strip.CenterPoint());
    // Over another group's tab strip the marker covers that group's page, which tells joining a
    // group apart from splitting it.
    EXPECT_EQ(Client().GetDropRect(), PageRect(*pFirst));
    DropTab(*pSecond, strip.CenterPoint());

    // The second group is gone together with its last tab, so pSecond must not be used below.
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    EXPECT_EQ(pFirst->GetTabsNum(), 3);
    EXPECT_EQ(pFirst->GetActiveWnd(), pDragged);
    EXPECT_EQ(InClient(*pFirst), ClientRect());
    // With a single group left, the arrangement is open again and the next split may go either
    // way.
    EXPECT_EQ(Client().GetArrangement(), CZUVIMainClientAreaWnd::ArrangementUndecided);
}

TEST_F(MDIClientAreaTest, TheNewGroupZoneFollowsTheArrangementAndASingleTabCannotSplitItsGroup)
{
    // The groups are already side by side, and each holds a single tab.
    MakeThreeVerticalGroups();
    CZUVITabWnd* pFirst = Client().GetTabGroups().front();
    const CRect group = ScreenRect(*pFirst);

    // Vertical groups: the bottom band makes no horizontal group.
    const CPoint ptBottom(group.CenterPoint().x, group.bottom - 5);
    DragTabStep(*pFirst, ptBottom);
    EXPECT_TRUE(Client().GetDropRect().IsRectEmpty());
    // The release happens without a drop rectangle, and the number of groups must stay as it was.
    DropTab(*pFirst, ptBottom);
    EXPECT_EQ(Client().GetTabGroups().size(), 3u);

    // The only tab of a group over its own right band.
    DragTabStep(*Client().GetTabGroups()[2],
                CPoint(ScreenRect(*Client().GetTabGroups()[2]).right - 5, group.CenterPoint().y));
    // Moving the only tab out would leave an empty group behind, so the group offers no split.
    EXPECT_TRUE(Client().GetDropRect().IsRectEmpty());
    // The drag is ended by the cancel message and not by a drop, so the state must be cleared
    // without moving a tab. The capture is released by hand, as no button release does it here.
    Client().SendMessage(RUVO_ON_CANCELTABMOVE);
    ::ReleaseCapture();
    EXPECT_FALSE(MarkerVisible());
    EXPECT_EQ(Client().GetTabGroups().size(), 3u);
}

TEST_F(MDIClientAreaTest, TheOnlyTabOfTheOnlyGroupShowsNoMarkerWithoutDetaching)
{
    AddChild(L"Alpha");
    EnableGroups();
    CZUVITabWnd* pGroup = Client().GetTabGroups().front();
    const CRect group = ScreenRect(*pGroup);

    // The same kind of step returns true in the detaching test below, once the tab has left the
    // frame; here it is 0.
    EXPECT_EQ(DragTabStep(*pGroup, CPoint(group.right - 5, group.CenterPoint().y)), 0);
    EXPECT_FALSE(MarkerVisible());
    // Letting go without a valid target must change neither the groups nor the tabs.
    DropTab(*pGroup, CPoint(group.right - 5, group.CenterPoint().y));
    EXPECT_EQ(Client().GetTabGroups().size(), 1u);
    EXPECT_EQ(pGroup->GetTabsNum(), 1);
}

TEST_F(MDIClientAreaTest, WithDetachingATabLeavingTheFrameIsFollowedByADragWindowUntilTheDragEnds)
{
    AddChild(L"Alpha");
    CZUVIMDIChildWnd* pDragged = AddChild(L"Beta");
    EnableGroups();
    Client().EnableDetachMDIChildren(TRUE);
    CZUVITabWnd* pGroup = Client().GetTabGroups().front();
    // The point is 150 pixels beyond the frame's right edge, at half of its height, so it lies in
    // no group's zone.
    const CPoint ptOutside(ScreenRect(frame).right + 150, ScreenRect(frame).CenterPoint().y);

    ::SetCursorPos(ptOutside.x, ptOutside.y);
    EXPECT_TRUE(DragTabStep(*pGroup, ptOutside));
    const HWND hDragWnd = CZUVIMDIChildDragWnd::GetDragWindow();
    // The checks below dereference the window, so a missing one has to stop the test here.
    ASSERT_NE(hDragWnd, nullptr);
    EXPECT_TRUE(CZUVIMainClientAreaWnd::IsMDITabDragging());
    EXPECT_TRUE(::IsWindowVisible(hDragWnd));
    EXPECT_TRUE(ScreenRect(*CWnd::FromHandle(hDragWnd)).PtInRect(ptOutside));
    // The drag window takes the width of the child that it stands for.
    EXPECT_EQ(ScreenRect(*CWnd::FromHandle(hDragWnd)).Width(), ScreenRect(*pDragged).Width());
    EXPECT_TRUE(Client().GetDropRect().IsRectEmpty());

    // Back over the client the picture goes away and the groups' zones apply again.
    const CRect group = ScreenRect(*pGroup);
    DragTabStep(*pGroup, CPoint(group.right - 10, group.CenterPoint().y));
    // Over the client the window is only hidden and still exists, so it can return if the tab
    // leaves the frame again.
    EXPECT_FALSE(::IsWindowVisible(hDragWnd));
    EXPECT_FALSE(Client().GetDropRect().IsRectEmpty());

    Client().SendMessage(RUVO_ON_CANCELTABMOVE);
    ::ReleaseCapture();
    // Ending the drag destroys the window, unlike the return to the client above. The handle was
    // kept for this check.
    EXPECT_FALSE(::IsWindow(hDragWnd));
    EXPECT_FALSE(CZUVIMainClientAreaWnd::IsMDITabDragging());
    EXPECT_FALSE(MarkerVisible());
    EXPECT_TRUE(Client().GetDropRect().IsRectEmpty());
    // A cancelled drag leaves both tabs in their group.
    EXPECT_EQ(pGroup->GetTabsNum(), 2);
}

TEST_F(MDIClientAreaTest, TheSplitterBetweenGroupsResizesBothAndKeepsEachAtLeastTheMinimum)
{
    MakeThreeVerticalGroups();
    SetClientWidth(600);
    CZUVITabWnd* pFirst = Client().GetTabGroups()[0];
    CZUVITabWnd* pSecond = Client().GetTabGroups()[1];
    // Both rectangles are taken before any move and serve as the reference for the bounds and for
    // each round below.
    const CRect first = ScreenRect(*pFirst);
    const CRect second = ScreenRect(*pSecond);

    CRect bounds;
    ASSERT_TRUE(Client().SendMessage(RUVO_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(pFirst),
                                     reinterpret_cast<LPARAM>(static_cast<LPRECT>(bounds))));
    // The border may travel from 40 right of the first group's left edge to 40 left of the second
    // group's right edge, so neither group falls below the minimum.
    EXPECT_EQ(bounds, CRect(first.left + 40, first.top, second.right - 40, first.bottom));
    // The last group has no group after it to share a border with, so the request is answered with
    // zero.
    EXPECT_FALSE(Client().SendMessage(RUVO_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(Client().GetTabGroups()[2]),
                                      reinterpret_cast<LPARAM>(static_cast<LPRECT>(bounds))));

    // The first target lies within the bounds and is taken as given. The second lies 200 beyond
    // the second group and is cut back to 40 before its right edge.
    for (const int nRight : {int(first.right) + 30, int(second.right) + 200})
    {
        CRect moved(first);
        moved.right = nRight;
        ASSERT_TRUE(Client().SendMessage(RUVO_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(pFirst),
                                         reinterpret_cast<LPARAM>(static_cast<LPRECT>(moved))));
        const int nExpected = std::min<int>(nRight, second.right - 40);
        EXPECT_EQ(ScreenRect(*pFirst).right, nExpected);
        // Both groups take the same coordinate, so no gap and no overlap arises between them.
        EXPECT_EQ(ScreenRect(*pSecond).left, nExpected);
        // The second group's far edge stays put, so the third group is not affected by the move.
        EXPECT_EQ(ScreenRect(*pSecond).right, second.right);
        EXPECT_EQ(ScreenRect(*pFirst->GetActiveWnd()), PageRect(*pFirst));
        EXPECT_EQ(ScreenRect(*pSecond->GetActiveWnd()), PageRect(*pSecond));
    }
}

TEST_F(MDIClientAreaTest, ClosingTheLastChildOfAGroupGivesItsSpaceToANeighbour)
{
    const std::vector<CZUVIMDIChildWnd*> children = MakeThreeVerticalGroups();
    SetClientWidth(600);
    // The layout is copied before anything closes, because the closings below change the groups'
    // windows.
    const std::vector<CRect> groups = {InClient(*Client().GetTabGroups()[0]), InClient(*Client().GetTabGroups()[1]),
                                       InClient(*Client().GetTabGroups()[2])};

    // The middle group's space goes to the group before it.
    CloseChild(children[1]);
    ASSERT_EQ(Client().GetTabGroups().size(), 2u);
    EXPECT_EQ(InClient(*Client().GetTabGroups()[0]),
              CRect(groups[0].left, groups[0].top, groups[1].right, groups[0].bottom));
    // Only the neighbour that takes the space changes; the other group keeps its rectangle.
    EXPECT_EQ(InClient(*Client().GetTabGroups()[1]), groups[2]);

    // The first group's space goes to the group after it.
    CloseChild(children[0]);
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    // The last remaining group has taken all the space and fills the client.
    EXPECT_EQ(InClient(*Client().GetTabGroups()[0]), ClientRect());
    EXPECT_EQ(Client().GetArrangement(), CZUVIMainClientAreaWnd::ArrangementUndecided);
}

// The taskbar lists the children in the order of their tabs: within a group, then on in the next
// group; the last tab has none after it and a child without a tab none at all.
TEST_F(MDIClientAreaTest, TheNextChildInTabOrderRunsThroughTheGroupsInOrder)
{
    // This child comes in addition to the three that the helper makes, so one group can hold more
    // than one tab and the order has to run both within a group and across groups.
    AddChild(L"Four");
    MakeThreeVerticalGroups();
    CZUVITabWnd* pFirst = Client().GetTabGroups()[0];
    Client().MoveTabToGroup(Client().GetTabGroups()[1], pFirst, 0);
    // The middle group held a single tab and disappears once that is moved away, leaving two
    // groups for four children.
    ASSERT_EQ(Client().GetTabGroups().size(), 2u);
    // The expected order is collected from the groups themselves, so it does not depend on where
    // the moved tab was inserted.
    std::vector<CWnd*> order;
    for (const CZUVITabWnd* pGroup : Client().GetTabGroups())
        for (int i = 0; i < pGroup->GetTabsNum(); ++i)
            order.push_back(pGroup->GetTabWnd(i));
    ASSERT_EQ(order.size(), 4u);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(Client().GetNextChildInTabOrder(order[i]), order[i + 1]) << i;
    // The order does not wrap, unlike the one behind GetNextMDIChildToActivate, which goes round.
    EXPECT_EQ(Client().GetNextChildInTabOrder(order.back()), nullptr);
    EXPECT_EQ(Client().GetNextChildInTabOrder(&Client()), nullptr);
    EXPECT_EQ(Client().GetNextChildInTabOrder(nullptr), nullptr);
}

// A taskbar list that records the tab order it is asked for and answers order requests as told;
// Wine's own list refuses taskbar tabs, so the children would have none to order.
class CRecordingTaskbarList : public ITaskbarList4
{
public:
    // The same object answers for every interface that is asked for, without looking at the ID.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override
    {
        *ppv = this;
        return S_OK;
    }
    // The counts are constant because the fixture owns the object as a member. No release may ever
    // delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE HrInit() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, WINBOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG, ULONGLONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG) override { return S_OK; }
    // Reporting success lets the children count their tabs as registered, without which there
    // would be nothing to order.
    HRESULT STDMETHODCALLTYPE RegisterTab(HWND, HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND hTab, HWND hBefore) override
    {
        // The request is recorded before the result is returned, so an order that the list refuses
        // is still seen by the test.
        orders.emplace_back(hTab, hBefore);
        return orderResult;
    }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND, HWND, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND hWnd, RECT* pClip) override
    {
        // A null rectangle means that the clip is removed; it is recorded as an empty rectangle so
        // that the entry is kept.
        clips.emplace_back(hWnd, pClip != nullptr ? CRect(*pClip) : CRect());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetTabProperties(HWND, STPFLAG) override { return S_OK; }

    // Each entry holds a tab and the tab it is to stand before; a null second handle puts it at
    // the end.
    std::vector<std::pair<HWND, HWND>> orders;
    std::vector<std::pair<HWND, CRect>> clips;
    HRESULT orderResult = S_OK;
};

class MDIClientAreaTaskbarTest : public MDIClientAreaFixture
{
protected:
    void SetUp() override
    {
        // The globals are shared by the whole test program, so their values are kept for TearDown
        // to put back.
        m_pSavedList = ZUVIGlobalData.taskbarList;
        m_nSavedWin7 = ZUVIGlobalData.isWin7OrLater;
        // The list is replaced before the base SetUp runs, so whatever that creates already works
        // with the recording list.
        ZUVIGlobalData.taskbarList = &m_list;
        ZUVIGlobalData.isWin7OrLater = 1;
        MDIClientAreaFixture::SetUp();
    }
    void TearDown() override
    {
        // The windows are torn down first, while the recording list is still in place, so their
        // last calls go to it. Only then are the saved globals restored, and that happens before
        // the member list is destroyed.
        MDIClientAreaFixture::TearDown();
        ZUVIGlobalData.taskbarList = m_pSavedList;
        ZUVIGlobalData.isWin7OrLater = m_nSavedWin7;
    }

    // The proxy the child asked the list to put last before, in its latest order request.
    HWND LastOrderedBefore(CZUVIMDIChildWnd* pChild) const
    {
        const HWND hProxy = pChild->GetTaskbarProxy().GetSafeHwnd();
        // The search runs backwards, so the latest request wins when a layout has ordered the same
        // tab more than once.
        for (auto it = m_list.orders.rbegin(); it != m_list.orders.rend(); ++it)
            if (it->first == hProxy)
                return it->second;
        // This value means that the tab was never ordered. Null cannot serve for that, as it is a
        // valid request for the last place.
        return HWND(-1);
    }

    CRecordingTaskbarList m_list;

private:
    ITaskbarList3* m_pSavedList = nullptr;
    int m_nSavedWin7 = 0;
};

// Groups laid out again put every child's taskbar tab before the child after it in tab order; a
// list that refuses the order leaves the tabs registered.
TEST_F(MDIClientAreaTaskbarTest, ArrangedGroupsAskTheTaskbarForTheTabOrder)
{
    const std::vector<CZUVIMDIChildWnd*> children = MakeThreeVerticalGroups();
    // A child without a registered tab would make the order checks below meaningless, so the test
    // stops here.
    for (CZUVIMDIChildWnd* pChild : children)
        ASSERT_TRUE(pChild->IsTaskbarTabRegistered());
    std::vector<CZUVIMDIChildWnd*> order;
    for (const CZUVITabWnd* pGroup : Client().GetTabGroups())
        order.push_back(DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pGroup->GetTabWnd(0)));
    ASSERT_EQ(order.size(), 3u);

    const struct
    {
        const char* name;
        HRESULT result;
        // The widths differ between the cases, so each of them is a real size change that lays the
        // groups out again.
        int nWidth;
    } cases[] = {{"the list orders", S_OK, 600}, {"the list refuses", E_FAIL, 700}};
    for (const auto& c : cases)
    {
        // Requests from the setup or from the case before must not satisfy this one.
        m_list.orders.clear();
        m_list.orderResult = c.result;
        SetClientWidth(c.nWidth);
        for (size_t i = 0; i < order.size(); ++i)
        {
            // The first two tabs stand before the proxy of their successor, and the third has none
            // and expects null, the end of the list.
            const HWND hNext = i + 1 < order.size() ? order[i + 1]->GetTaskbarProxy().GetSafeHwnd() : nullptr;
            EXPECT_EQ(LastOrderedBefore(order[i]), hNext) << c.name << ' ' << i;
            // In the refusing case this shows that an error from SetTabOrder does not cost the
            // child its registration or its proxy.
            EXPECT_TRUE(order[i]->IsTaskbarTabRegistered()) << c.name << ' ' << i;
            EXPECT_NE(order[i]->GetTaskbarProxy().GetSafeHwnd(), nullptr) << c.name << ' ' << i;
        }
        EXPECT_EQ(frame.CountTaskbarTabs(), 3) << c.name;
    }
}

// A group that only moves (its width kept) moves the frame's taskbar thumbnail to where its active
// child now stands, though the child got no size change to tell it.
TEST_F(MDIClientAreaTaskbarTest, AMovedGroupTakesTheThumbnailClipAlong)
{
    const std::vector<CZUVIMDIChildWnd*> children = MakeThreeVerticalGroups();
    CZUVIMDIChildWnd* pMoved = children[1];
    // The thumbnail shows the active child, so the child in the middle group, the one that will
    // move, is activated first.
    ActivateChild(pMoved);
    SetClientWidth(500);
    SetGroupWidths({150, 150, 200});
    frame.RecalcLayout();
    PumpFor(20);
    const CRect before = ScreenRect(*pMoved);
    // Clips set during the preparation are dropped, so any entry found later comes from the move.
    m_list.clips.clear();

    // The sum stays 500 and the middle group keeps its 150. Only its left edge goes from 150 to
    // 200, which is the 50 that is asserted below.
    SetGroupWidths({200, 150, 150});
    frame.RecalcLayout();
    PumpFor(20);
    CRect after = ScreenRect(*pMoved);
    // These two assertions guard the premise: the child has moved but has not been resized, so no
    // size message could have updated the clip.
    ASSERT_EQ(after.Size(), before.Size());
    ASSERT_EQ(after.left, before.left + 50);
    // The clip is given in the client coordinates of the frame, so the child's screen rectangle is
    // converted before it is compared.
    frame.ScreenToClient(after);
    ASSERT_FALSE(m_list.clips.empty());
    EXPECT_EQ(m_list.clips.back().first, frame.GetSafeHwnd());
    // Several clips may be set on the way, and the last one is what the taskbar keeps.
    EXPECT_EQ(m_list.clips.back().second, after);
}

TEST_F(MDIClientAreaTest, NextWindowWrapsAcrossGroupsBothWays)
{
    const std::vector<CZUVIMDIChildWnd*> children = MakeThreeVerticalGroups();
    CZUVIMDIChildWnd* pLast = children[2];
    Client().SetActiveMDIChildTab(pLast->GetSafeHwnd());
    // FALSE asks for the next child. From the last group the walk starts again at the first.
    EXPECT_EQ(Client().GetNextMDIChildToActivate(FALSE), Client().GetTabGroups()[0]->GetTabWnd(0));

    CZUVITabWnd* pFirst = Client().GetTabGroups()[0];
    Client().SetActiveMDIChildTab(pFirst->GetTabWnd(0)->GetSafeHwnd());
    // TRUE asks for the previous child. From the first group the walk goes to the last.
    EXPECT_EQ(Client().GetNextMDIChildToActivate(TRUE), pLast);

    // A window handle of 0 stands for the active child and a nonzero lParam for the previous one,
    // so the message takes the same backward step as the call above and really activates the
    // child.
    Client().SendMessage(WM_MDINEXT, 0, 1);
    EXPECT_EQ(reinterpret_cast<HWND>(Client().SendMessage(WM_MDIGETACTIVE)), pLast->GetSafeHwnd());
    // The active mark has to move with the child: the last group gains it and the first one loses
    // it.
    EXPECT_TRUE(Client().GetTabGroups()[2]->GetActiveGroupFlag());
    EXPECT_FALSE(pFirst->GetActiveGroupFlag());
}

TEST_F(MDIClientAreaTest, GroupActionsOfASingleGroupOfTwoTabs)
{
    AddChild(L"Alpha");
    CZUVIMDIChildWnd* pSecond = AddChild(L"Beta");
    EnableGroups();
    // The actions are reported for the active child's group, so one child is activated before they
    // are read.
    ActivateChild(pSecond);
    // With two tabs either split is possible, and with no other group there is nowhere to move a
    // tab.
    EXPECT_EQ(Client().GetTabGroupMenuFlags(),
              DWORD(CZUVIMainClientAreaWnd::GroupActionNewVertical | CZUVIMainClientAreaWnd::GroupActionNewHorizontal));
}

TEST_F(MDIClientAreaTest, GroupActionsOfSingleTabGroupsMoveToTheirNeighbours)
{
    const std::vector<CZUVIMDIChildWnd*> children = MakeThreeVerticalGroups();
    // The outer groups have a neighbour on one side only and the middle one on both. No new group
    // is offered, because splitting off a group's only tab would leave that group empty.
    const DWORD expected[] = {CZUVIMainClientAreaWnd::GroupActionMoveNext,
                              CZUVIMainClientAreaWnd::GroupActionMovePrevious |
                                  CZUVIMainClientAreaWnd::GroupActionMoveNext,
                              CZUVIMainClientAreaWnd::GroupActionMovePrevious};
    // The index links child, group and expected flags, so the helper must return the children in
    // the order of their groups.
    for (size_t i = 0; i < children.size(); ++i)
    {
        ActivateChild(children[i]);
        EXPECT_EQ(Client().GetTabGroupMenuFlags(), expected[i]) << i;
    }
}
}  // namespace mdi_client_area_test
