// A control bar's memory of its recent places: the defaults, the references it holds on container
// nodes while recording and copying places, and a docked and a floating place copied from one
// record to another and back.
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/layout/ZUVIRecentDockInfo.h"
#include "uilib/docking/panes/ZUVISlider.h"

#include <memory>

namespace recent_dock_info_test
{
using dockingtest::CDockingTestFrame;

// Each test gets a real frame with two panes side by side, because the records read rectangles and
// handles from live windows. The nodes that the tests put on the stack name m_manager as their
// manager, but no tree is created in it.
class RecentDockInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 540, 400)));
        ASSERT_TRUE(dockingtest::CreateDockingPane(m_pane, m_frame, CRect(10, 20, 130, 220), 301));
        ASSERT_TRUE(dockingtest::CreateDockingPane(m_other, m_frame, CRect(150, 20, 250, 220), 302));
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    // Declared first, so the application object is constructed before the frame and the panes and
    // destroyed after them.
    CWinApp m_app{L"RecentDockInfo"};
    CDockingTestFrame m_frame;
    CZUVIDockingControlBar m_pane;
    CZUVIDockingControlBar m_other;
    CZUVIBarContainerManager m_manager;
};

TEST_F(RecentDockInfo, ANewRecordHasTheDefaultPlaces)
{
    const CZUVIRecentDockInfo info(&m_pane);
    EXPECT_EQ(info.m_rectRecentFloatingRect, CRect(10, 10, 110, 110));
    EXPECT_EQ(info.m_dwRecentAlignmentToFrame, 0x1000u);
    EXPECT_EQ(info.m_nRecentRowIndex, 0);
    EXPECT_EQ(info.m_pRecentDockBarRow, nullptr);
    // The docked and the floating half start alike: no node, half of the space, first side, no
    // neighbours.
    for (const BOOL bDocked : {TRUE, FALSE})
    {
        EXPECT_EQ(info.GetRecentContainer(bDocked), nullptr);
        EXPECT_EQ(info.GetRecentShare(bDocked), 50);
        EXPECT_TRUE(info.IsRecentFirstPane(bDocked));
        EXPECT_TRUE(info.GetRecentPaneList(bDocked).IsEmpty());
    }
    // GetRecentRect hands out a rectangle that callers may write to, so the const record has to be
    // cast for this one check.
    EXPECT_EQ(const_cast<CZUVIRecentDockInfo&>(info).GetRecentRect(TRUE), CRect(0, 0, 30, 30));
    EXPECT_EQ(info.GetRecentDefaultSlider(), nullptr);
}

TEST_F(RecentDockInfo, RecordingKeepsOneReferenceOnTheNodeThatHoldsThePane)
{
    // The pane stands second in node and first in next. That position is what m_bIsRecentLeftBar
    // reports below, first FALSE and then TRUE.
    CZUVIBarContainer node(&m_manager, nullptr, &m_pane);
    CZUVIBarContainer next(&m_manager, &m_pane);
    m_pane.SetShare(70);
    CZUVIRecentContainerInfo place;

    place.StoreDockInfo(&node, &m_pane);
    // Recording the same node again must not count twice: the count stays at 1, so a single
    // release later is enough to let the node go.
    place.StoreDockInfo(&node, &m_pane);
    EXPECT_EQ(node.GetRefCount(), 1);
    EXPECT_EQ(place.m_pRecentBarContainer, &node);
    EXPECT_FALSE(place.m_bIsRecentLeftBar);
    EXPECT_EQ(place.m_nRecentPercent, 70);
    CRect rectPane;
    m_pane.GetWindowRect(rectPane);
    EXPECT_EQ(place.m_rectDockedRect, rectPane);

    // A new node replaces the old one: node falls from 1 to 0 and next rises from 0 to 1. The side
    // is read again from the new node.
    place.StoreDockInfo(&next, &m_pane);
    EXPECT_EQ(node.GetRefCount(), 0);
    EXPECT_EQ(next.GetRefCount(), 1);
    EXPECT_TRUE(place.m_bIsRecentLeftBar);

    // As a tab: the node goes to the tab container, the share is the tabbed pane's.
    m_other.SetShare(35);
    // The third argument makes it a tab place. Just one of the two node fields is set afterwards,
    // so the reference on next is given back, and the share is 35 from m_other instead of 70 from
    // m_pane.
    place.StoreDockInfo(&node, &m_pane, &m_other);
    EXPECT_EQ(place.m_pRecentContainerOfTabWnd, &node);
    EXPECT_EQ(place.m_pRecentBarContainer, nullptr);
    EXPECT_EQ(next.GetRefCount(), 0);
    EXPECT_EQ(place.m_nRecentPercent, 35);
}

TEST_F(RecentDockInfo, CopyingAPlaceTakesReferencesButNotTheFirstSide)
{
    // This node holds no pane, so m_pane is not its first one and the target starts with the side
    // flag FALSE, opposite to the source. Without that difference the test could not tell whether
    // the copy touches the flag.
    CZUVIBarContainer mine(&m_manager);
    CZUVIBarContainer theirs(&m_manager, &m_other);
    CZUVIRecentContainerInfo target;
    CZUVIRecentContainerInfo source;
    target.StoreDockInfo(&mine, &m_pane);
    source.StoreDockInfo(&theirs, &m_other);
    ASSERT_FALSE(target.m_bIsRecentLeftBar);
    ASSERT_TRUE(source.m_bIsRecentLeftBar);
    // The list is filled by hand so that the copy has an entry to carry over.
    source.m_lstRecentListOfBars.AddTail(m_other.GetSafeHwnd());

    // The target lets go of its own node (1 to 0) and joins the source on the other (1 to 2). The
    // rectangle and the pane list come along, while the side stays the target's own.
    target.CopyFrom(source);
    EXPECT_EQ(target.m_pRecentBarContainer, &theirs);
    EXPECT_EQ(theirs.GetRefCount(), 2);
    EXPECT_EQ(mine.GetRefCount(), 0);
    EXPECT_FALSE(target.m_bIsRecentLeftBar);
    EXPECT_EQ(target.m_rectDockedRect, source.m_rectDockedRect);
    ASSERT_EQ(target.m_lstRecentListOfBars.GetCount(), 1);
    EXPECT_EQ(target.m_lstRecentListOfBars.GetHead(), m_other.GetSafeHwnd());

    // A plain assignment copies everything and takes no reference.
    CZUVIRecentContainerInfo copy;
    copy = source;
    EXPECT_EQ(copy.m_pRecentBarContainer, &theirs);
    EXPECT_TRUE(copy.m_bIsRecentLeftBar);
    // These are still the references of source and target; the assigned copy is not counted as a
    // holder.
    EXPECT_EQ(theirs.GetRefCount(), 2);
}

TEST_F(RecentDockInfo, DockedAndFloatingPlacesCopyAcrossRecordsAndBack)
{
    CZUVISlider* pSlider = new CZUVISlider;
    ASSERT_TRUE(pSlider->Create(CZUVISlider::StyleVertical, CRect(260, 0, 266, 200), &m_frame, 0xE900 + 60));
    CZUVIBarContainer node(&m_manager, &m_pane);

    // The source gets values that differ from the defaults in its docked and its floating part, so
    // that each copy below shows which part it moved.
    CZUVIRecentDockInfo source(&m_pane);
    source.m_dwRecentAlignmentToFrame = 0x4000;
    source.m_hRecentDefaultSlider = pSlider->GetSafeHwnd();
    source.m_rectRecentFloatingRect.SetRect(300, 200, 500, 420);
    source.m_recentSliderInfo.StoreDockInfo(&node, &m_pane);
    source.GetRecentRect(TRUE).SetRect(5, 6, 125, 206);
    CList<HWND, HWND> panes;
    panes.AddTail(m_other.GetSafeHwnd());
    source.SetRecentPaneList(TRUE, panes);

    CZUVIRecentDockInfo target(&m_other);
    // TRUE copies the docked part: alignment, slider, node, rectangle and pane list. The floating
    // rectangle keeps its default, and the node gains a second reference for the target.
    target.CopyDockState(TRUE, source);
    EXPECT_EQ(target.m_dwRecentAlignmentToFrame, 0x4000u);
    EXPECT_EQ(target.GetRecentDefaultSlider(), pSlider);
    EXPECT_EQ(target.GetRecentContainer(TRUE), &node);
    EXPECT_EQ(target.GetRecentRect(TRUE), CRect(5, 6, 125, 206));
    EXPECT_EQ(target.GetRecentPaneList(TRUE).GetCount(), 1);
    EXPECT_EQ(target.m_rectRecentFloatingRect, CRect(10, 10, 110, 110));
    EXPECT_EQ(node.GetRefCount(), 2);

    // FALSE brings the floating rectangle, which the docked copy left alone.
    target.CopyDockState(FALSE, source);
    EXPECT_EQ(target.m_rectRecentFloatingRect, CRect(300, 200, 500, 420));

    CZUVIRecentDockInfo back(&m_pane);
    // Assigning a whole record carries both parts but adds no reference, so the count stays at 2
    // where CopyDockState raised it.
    back = target;
    EXPECT_EQ(back.m_dwRecentAlignmentToFrame, source.m_dwRecentAlignmentToFrame);
    EXPECT_EQ(back.m_rectRecentFloatingRect, source.m_rectRecentFloatingRect);
    EXPECT_EQ(back.GetRecentRect(TRUE), source.GetRecentRect(TRUE));
    EXPECT_EQ(back.GetRecentContainer(TRUE), source.GetRecentContainer(TRUE));
    EXPECT_EQ(node.GetRefCount(), 2);

    // A slider that is gone is found missing through its window handle.
    pSlider->DestroyWindow();
    EXPECT_EQ(back.GetRecentDefaultSlider(), nullptr);
}

// A tree ends (its floating frame or its default slider went) while records still name nodes of it:
// those nodes wait emptied and parked, so that recording a new place later lets them go without
// reaching into the freed tree; a node that no record names goes with the tree.
TEST_F(RecentDockInfo, NodesThatRecordsNameOutliveTheirTreeEmptied)
{
    CZUVIDockingControlBar third;
    ASSERT_TRUE(dockingtest::CreateDockingPane(third, m_frame, CRect(270, 20, 370, 220), 303));
    // Held by pointer so that the tree can end in the middle of the test while the records live
    // on.
    auto pTree = std::make_unique<CZUVIBarContainerManager>();
    ASSERT_TRUE(pTree->Create(&m_frame));
    pTree->SetFirstBar(&m_pane);
    ASSERT_TRUE(pTree->InsertBarBeside(&m_other, &m_pane, CZUVIBaseControlBar::AlignRight));
    // Splitting the place of m_other gives a chain of three nodes: the root, one in between, and
    // the node that holds the third pane.
    ASSERT_TRUE(pTree->InsertBarBeside(&third, &m_other, CZUVIBaseControlBar::AlignBottom));
    BOOL bFirst = FALSE;
    CZUVIBarContainer* pLower = pTree->FindNodeOfBar(&third, bFirst);
    ASSERT_NE(pLower, nullptr);
    ASSERT_NE(pLower->GetParentNode(), pTree->GetRoot());  // the node between them is named by nobody
    ASSERT_EQ(pTree->CountNodes(), 3);

    CZUVIRecentContainerInfo beside;
    CZUVIRecentContainerInfo asTab;
    // One record names its node as a plain place and the other as a tab place, so both node fields
    // are tried when the tree ends.
    beside.StoreDockInfo(pLower, &third);
    asTab.StoreDockInfo(pTree->GetRoot(), &m_other, &m_pane);
    // The count belongs to the class and not to one tree, so it is taken as a baseline before the
    // tree goes.
    const int nParked = CZUVIBarContainer::GetReleasedNodeCount();
    pTree.reset();

    // Of the three nodes two are named by records and parked; the one in between adds nothing to
    // the count.
    ASSERT_EQ(CZUVIBarContainer::GetReleasedNodeCount(), nParked + 2);
    for (const CZUVIBarContainer* pNode : {beside.m_pRecentBarContainer, asTab.m_pRecentContainerOfTabWnd})
    {
        ASSERT_NE(pNode, nullptr);
        EXPECT_TRUE(pNode->IsReleased());
        EXPECT_EQ(pNode->GetManager(), nullptr);
        EXPECT_EQ(pNode->GetParentNode(), nullptr);
        EXPECT_TRUE(pNode->HoldsNoPane());
        EXPECT_EQ(pNode->GetFirstNode(), nullptr);
        EXPECT_EQ(pNode->GetSecondNode(), nullptr);
        EXPECT_EQ(pNode->GetSlider(), nullptr);
    }

    CZUVIBarContainer next(&m_manager, &third);
    // Each record gives up its parked node and takes next, one as a plain place and one as a tab,
    // which makes two references.
    beside.StoreDockInfo(&next, &third);
    asTab.StoreDockInfo(&next, &m_other, &third);
    EXPECT_EQ(beside.m_pRecentBarContainer, &next);
    EXPECT_EQ(asTab.m_pRecentContainerOfTabWnd, &next);
    EXPECT_EQ(next.GetRefCount(), 2);
    // The pane is a local object, so its window is destroyed while the object still exists.
    third.DestroyWindow();
}
}  // namespace recent_dock_info_test
