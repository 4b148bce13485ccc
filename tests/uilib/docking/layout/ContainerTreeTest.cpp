// The container tree of a default slider: panes split beside each other, laid out in a rectangle
// by their shares, resized by dragging a slider with the real mouse, and the tree's record saved
// and read back.

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace container_tree_test
{
using Bar = CZUVIBaseControlBar;

CRect ClientRectOf(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    wnd.GetParent()->ScreenToClient(&rect);
    return rect;
}

int CountSliderWindows(const CWnd& parent)
{
    int nCount = 0;
    for (CWnd* pChild = parent.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
        nCount += DYNAMIC_DOWNCAST(CZUVISlider, CWnd::FromHandlePermanent(pChild->GetSafeHwnd())) != nullptr ? 1 : 0;
    return nCount;
}

// A frame with a default slider on its left side and three panes A | (B / C) in its tree:
// A left of B, C below B.
class ContainerTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = std::make_unique<barstest::CBarsTestFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(CRect(20, 20, 620, 420)));
        m_pSlider = new CZUVISlider(TRUE, m_frame.get());  // deletes itself with its window
        ASSERT_TRUE(m_pSlider->Create(WS_VISIBLE | CZUVISlider::StyleVertical, CRect(300, 0, 306, 200), m_frame.get(),
                                      0xE900 + 50));
        m_pSlider->SetCurrentAlignment(Bar::AlignLeft);
        m_pTree = m_pSlider->GetContainerManager();
        ASSERT_NE(m_pTree, nullptr);
    }

    void TearDown() override
    {
        if (m_pSlider->GetSafeHwnd() != nullptr)
            m_pSlider->DestroyWindow();
        for (auto& pane : m_panes)
        {
            m_frame->GetDockManager()->RemoveControlBar(pane.get());
            pane->DestroyWindow();
        }
        m_frame->DestroyWindow();
    }

    CZUVIDockingControlBar& AddPane(UINT nID, CRect rect, CSize sizeMin = CSize(20, 20))
    {
        m_panes.push_back(std::make_unique<CZUVIDockingControlBar>());
        CZUVIDockingControlBar& pane = *m_panes.back();
        EXPECT_TRUE(pane.CreateWithRect(L"Pane", m_frame.get(), rect, FALSE, nID, WS_CHILD | WS_VISIBLE));
        pane.SetMinSize(sizeMin);
        m_frame->GetDockManager()->AddControlBar(&pane);  // a saved tree finds its panes there
        return pane;
    }

    // A = (0,0)-(200,200); B (150 wide) right of A; C (100 high) below B.
    void BuildThreePanes()
    {
        m_pA = &AddPane(101, CRect(0, 0, 200, 200), CSize(50, 40));
        m_pB = &AddPane(102, CRect(0, 0, 150, 200), CSize(30, 30));
        m_pC = &AddPane(103, CRect(0, 0, 100, 100), CSize(40, 20));
        m_pTree->SetFirstBar(m_pA);
        ASSERT_TRUE(m_pTree->InsertBarBeside(m_pB, m_pA, Bar::AlignRight));
        ASSERT_TRUE(m_pTree->InsertBarBeside(m_pC, m_pB, Bar::AlignBottom));
    }

    CZUVISlider* SliderOfNode(CZUVIDockingControlBar* pPane)
    {
        BOOL bFirst = FALSE;
        CZUVIBarContainer* pNode = m_pTree->FindNodeOfBar(pPane, bFirst);
        return pNode != nullptr ? pNode->GetSlider() : nullptr;
    }

    void Layout(const CRect& rect)
    {
        HDWP hdwp = ::BeginDeferWindowPos(10);
        m_pTree->ResizeTree(rect, hdwp);
        ::EndDeferWindowPos(hdwp);
    }

    std::unique_ptr<barstest::CBarsTestFrame> m_frame;
    CZUVISlider* m_pSlider = nullptr;
    CZUVIBarContainerManager* m_pTree = nullptr;
    std::vector<std::unique_ptr<CZUVIDockingControlBar>> m_panes;
    CZUVIDockingControlBar* m_pA = nullptr;
    CZUVIDockingControlBar* m_pB = nullptr;
    CZUVIDockingControlBar* m_pC = nullptr;
};

TEST_F(ContainerTree, SplittingGivesTheNewPaneHalfAtMostAndASliderBetween)
{
    m_pA = &AddPane(101, CRect(0, 0, 200, 200));
    m_pB = &AddPane(102, CRect(0, 0, 300, 200), CSize(150, 20));  // asks for more than half
    m_pTree->SetFirstBar(m_pA);
    const int nFirstID = CZUVISlider::s_nNextSliderID;

    EXPECT_FALSE(m_pTree->InsertBarBeside(m_pB, m_pA, 0));  // no side: nothing changes
    EXPECT_EQ(m_pTree->GetBarCount(), 1);
    ASSERT_TRUE(m_pTree->InsertBarBeside(m_pB, m_pA, Bar::AlignLeft));

    EXPECT_EQ(ClientRectOf(*m_pB), CRect(0, 0, 100, 200));
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(106, 0, 200, 200));
    CZUVISlider* pSlider = SliderOfNode(m_pA);
    ASSERT_NE(pSlider, nullptr);
    EXPECT_EQ(ClientRectOf(*pSlider), CRect(100, 0, 106, 200));
    EXPECT_FALSE(pSlider->IsHorizontal());
    EXPECT_EQ(pSlider->GetDlgCtrlID(), nFirstID);
    EXPECT_EQ(CZUVISlider::s_nNextSliderID, nFirstID + 1);
    // The new pane stands before the old one in the list, as on the screen.
    EXPECT_EQ(m_pTree->GetFirstBar(), m_pB);
}

TEST_F(ContainerTree, ThreePanesAreLaidOutByTheirSharesInARectangle)
{
    BuildThreePanes();
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 94, 200));
    EXPECT_EQ(ClientRectOf(*m_pB), CRect(100, 0, 200, 94));
    EXPECT_EQ(ClientRectOf(*m_pC), CRect(100, 100, 200, 200));

    // Growing by 100 pixels: the split keeps A's 94 pixels and A takes 53 per cent of the growth
    // (its share 47 is the second part's part of the growth); the right part re-splits unchanged.
    Layout(CRect(0, 0, 300, 200));
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 147, 200));
    EXPECT_EQ(ClientRectOf(*SliderOfNode(m_pA)), CRect(147, 0, 153, 200));
    EXPECT_EQ(ClientRectOf(*m_pB), CRect(153, 0, 300, 94));
    EXPECT_EQ(ClientRectOf(*SliderOfNode(m_pB)), CRect(153, 94, 300, 100));
    EXPECT_EQ(ClientRectOf(*m_pC), CRect(153, 100, 300, 200));
    CSize sizeMin;
    m_pTree->GetMinSize(sizeMin);
    EXPECT_EQ(sizeMin, CSize(50 + 6 + 40, 30 + 6 + 20));

    // Shrinking by 100 pixels in height: the first part gives up its share (47) of the loss.
    Layout(CRect(0, 0, 300, 100));
    EXPECT_EQ(ClientRectOf(*m_pB), CRect(153, 0, 300, 47));
    EXPECT_EQ(ClientRectOf(*m_pC), CRect(153, 53, 300, 100));

    CRect rectTree;
    m_pTree->GetTreeRect(rectTree);
    m_frame->ScreenToClient(&rectTree);
    EXPECT_EQ(rectTree, CRect(0, 0, 300, 100));
    CRect rectUncovered;
    m_pTree->GetUncoveredRect(rectUncovered);
    EXPECT_TRUE(rectUncovered.IsRectEmpty());
}

TEST_F(ContainerTree, AHiddenPaneComesBackAtItsRememberedShare)
{
    BuildThreePanes();
    Layout(CRect(0, 0, 200, 200));  // shares: B 47, C 53
    m_pC->ShowWindow(SW_HIDE);
    m_pTree->UpdateNodeSliders();
    EXPECT_FALSE(SliderOfNode(m_pC)->IsWindowVisible());
    Layout(CRect(0, 0, 200, 200));
    EXPECT_EQ(ClientRectOf(*m_pB), CRect(100, 0, 200, 200));  // alone, B takes its whole part

    m_pC->SetShare(30);
    m_pC->ShowWindow(SW_SHOW);
    m_pTree->UpdateNodeSliders();
    EXPECT_TRUE(SliderOfNode(m_pC)->IsWindowVisible());
    Layout(CRect(0, 0, 200, 200));
    EXPECT_EQ(ClientRectOf(*m_pB), CRect(100, 0, 200, 140));
    EXPECT_EQ(ClientRectOf(*m_pC), CRect(100, 146, 200, 200));
}

TEST_F(ContainerTree, DraggingASliderResizesBothSidesWithinTheirMinimumSizes)
{
    BuildThreePanes();
    Layout(CRect(0, 0, 300, 200));
    CZUVISlider* pSlider = SliderOfNode(m_pA);
    CRect rectSlider;
    pSlider->GetWindowRect(&rectSlider);
    const CPoint ptGrip = rectSlider.CenterPoint();

    barstest::DragWithHand(ptGrip, ptGrip + CSize(40, 0));
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 187, 200));
    EXPECT_EQ(ClientRectOf(*pSlider), CRect(187, 0, 193, 200));
    EXPECT_EQ(ClientRectOf(*m_pB).left, 193);
    EXPECT_EQ(ClientRectOf(*m_pC), CRect(193, 100, 300, 200));
    EXPECT_FALSE(pSlider->IsDragging());

    // Far to the left: the marker stops the margin short of A's minimum width.
    pSlider->GetWindowRect(&rectSlider);
    barstest::DragWithHand(rectSlider.CenterPoint(), rectSlider.CenterPoint() - CSize(300, 0));
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(CZUVISlider::s_nSliderMargin);
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 50 + nMargin, 200));
    EXPECT_EQ(ClientRectOf(*m_pB).left, 50 + nMargin + 6);

    // Far to the right: B and C keep their larger minimum width (40) plus the margin.
    pSlider->GetWindowRect(&rectSlider);
    barstest::DragWithHand(rectSlider.CenterPoint(), rectSlider.CenterPoint() + CSize(400, 0));
    EXPECT_EQ(ClientRectOf(*m_pC).Width(), 40 + nMargin + 1);
    EXPECT_EQ(ClientRectOf(*m_pA).right + 6, ClientRectOf(*m_pC).left);
}

TEST_F(ContainerTree, AnInterruptedDragLeavesEveryPaneInPlace)
{
    BuildThreePanes();
    Layout(CRect(0, 0, 300, 200));
    CZUVISlider* pSlider = SliderOfNode(m_pA);
    const CRect rectA = ClientRectOf(*m_pA);
    const CRect rectB = ClientRectOf(*m_pB);
    CRect rectSlider;
    pSlider->GetWindowRect(&rectSlider);
    const CPoint ptGrip = rectSlider.CenterPoint();

    struct Case
    {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"cancel mode", [pSlider] { pSlider->SendMessage(WM_CANCELMODE); }},
        {"capture taken by another window",
         [this]
         {
             m_frame->SetCapture();
             ::ReleaseCapture();
         }},
    };
    for (const Case& test : cases)
    {
        std::atomic<bool> done{false};
        std::thread hand(
            [&]
            {
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptGrip);
                ::Sleep(80);
                editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
                ::Sleep(120);
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptGrip + CSize(30, 0));
                ::Sleep(600);
                editstest::SendMouse(MOUSEEVENTF_LEFTUP);
                ::Sleep(150);
                done = true;
            });
        const bool bMoved = PumpUntil([&] { return pSlider->GetDragRect().left == rectSlider.left + 30; }, 3000);
        test.interrupt();
        PumpUntil([&] { return done.load(); }, 8000);
        hand.join();
        PumpFor(100);

        EXPECT_TRUE(bMoved) << test.name;
        EXPECT_FALSE(pSlider->IsDragging()) << test.name;
        EXPECT_EQ(ClientRectOf(*m_pA), rectA) << test.name;
        EXPECT_EQ(ClientRectOf(*m_pB), rectB) << test.name;
        EXPECT_EQ(ClientRectOf(*pSlider).left, rectA.right) << test.name;
    }
}

// While a slider is dragged a marker shows where it would go and every pane of its tree is held in
// view; both end with the drag.
TEST_F(ContainerTree, ADraggedSliderShowsItsMarkerAndHoldsThePanesInView)
{
    BuildThreePanes();
    Layout(CRect(0, 0, 300, 200));
    CZUVISlider* pSlider = SliderOfNode(m_pA);
    CRect rectSlider;
    pSlider->GetWindowRect(&rectSlider);
    const CPoint ptGrip = rectSlider.CenterPoint();
    std::atomic<bool> released{false};
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptGrip);
            ::Sleep(80);
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            ::Sleep(120);
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptGrip + CSize(30, 0));
            while (!released.load())
                ::Sleep(20);
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            ::Sleep(150);
            done = true;
        });
    const bool bMoved = PumpUntil([&] { return pSlider->GetDragRect().left == rectSlider.left + 30; }, 3000);
    CZUVISDPlaceMarkerWnd* pMarker = pSlider->GetDragMarker();
    const bool bMarkerShown = pMarker != nullptr && pMarker->IsWindowVisible();
    CRect rectMarker;
    if (pMarker != nullptr)
        pMarker->GetWindowRect(&rectMarker);
    std::vector<BOOL> held;
    for (CZUVIDockingControlBar* pPane : {m_pA, m_pB, m_pC})
        held.push_back(pPane->GetHoldFlag());
    released = true;
    PumpUntil([&] { return done.load(); }, 8000);
    hand.join();
    PumpFor(100);

    ASSERT_TRUE(bMoved);
    EXPECT_TRUE(bMarkerShown);
    EXPECT_EQ(rectMarker, CRect(rectSlider.left + 30, rectSlider.top, rectSlider.right + 30, rectSlider.bottom));
    EXPECT_EQ(held, (std::vector<BOOL>{TRUE, TRUE, TRUE}));
    EXPECT_EQ(pSlider->GetDragMarker(), nullptr);
    for (CZUVIDockingControlBar* pPane : {m_pA, m_pB, m_pC})
        EXPECT_FALSE(pPane->GetHoldFlag());
}

TEST_F(ContainerTree, RemovingAPaneHidesItsSliderAndTheNeighbourTakesItsRoom)
{
    BuildThreePanes();
    CZUVISlider* pSlider = SliderOfNode(m_pC);
    ASSERT_TRUE(m_pTree->RemoveBar(m_pC));
    EXPECT_FALSE(pSlider->IsWindowVisible());
    EXPECT_EQ(ClientRectOf(*m_pB), CRect(100, 0, 200, 200));
    EXPECT_EQ(m_pTree->GetBarCount(), 2);
    EXPECT_FALSE(m_pTree->RemoveBar(m_pC));  // no longer in the tree
}

// Removes a pane the way hiding does: its place is recorded first, then the tree lets it go.
CZUVIBarContainer* RemoveRemembering(CZUVIBarContainerManager& tree, CZUVIDockingControlBar& pane, int nShare)
{
    BOOL bFirst = FALSE;
    CZUVIBarContainer* pNode = tree.FindNodeOfBar(&pane, bFirst);
    pane.SetShare(nShare);
    pane.m_recentDockInfo.m_recentSliderInfo.StoreDockInfo(pNode, &pane, nullptr);
    EXPECT_TRUE(tree.RemoveBar(&pane));
    pane.ShowWindow(SW_HIDE);
    return pNode;
}

TEST_F(ContainerTree, ARemovedPaneComesBackAtItsSideAndRememberedShareOfTheNode)
{
    struct Case
    {
        const char* name;
        bool bRestoreB;  // else C, the second pane of the node
        int nShare;
        CRect rectB, rectSlider, rectC;
    };
    // The node B / C is (100,0)-(200,200); a pane on the second side ends at the node's far edge and
    // its length leaves the slider's thickness to the first part's remembered complement.
    const Case cases[] = {
        {"second side", false, 30, CRect(100, 0, 200, 140), CRect(100, 140, 200, 146), CRect(100, 146, 200, 200)},
        {"second side, odd share", false, 33, CRect(100, 0, 200, 134), CRect(100, 134, 200, 140),
         CRect(100, 140, 200, 200)},
        {"first side", true, 30, CRect(100, 0, 200, 60), CRect(100, 60, 200, 66), CRect(100, 66, 200, 200)},
        {"share 100 counts as half", true, 100, CRect(100, 0, 200, 100), CRect(100, 100, 200, 106),
         CRect(100, 106, 200, 200)},
    };
    for (const Case& test : cases)
    {
        BuildThreePanes();
        Layout(CRect(0, 0, 200, 200));
        CZUVIDockingControlBar& pane = test.bRestoreB ? *m_pB : *m_pC;
        CZUVIBarContainer* pNode = RemoveRemembering(*m_pTree, pane, test.nShare);
        ASSERT_NE(pNode, nullptr) << test.name;
        const CRect rectStaying = ClientRectOf(test.bRestoreB ? *m_pC : *m_pB);
        EXPECT_EQ(rectStaying, CRect(100, 0, 200, 200)) << test.name;

        pane.ShowWindow(SW_SHOW);
        EXPECT_EQ(m_pTree->AddBarToRecentNode(&pane, pNode), &pane) << test.name;
        EXPECT_EQ(ClientRectOf(*m_pB), test.rectB) << test.name;
        EXPECT_EQ(ClientRectOf(*pNode->GetSlider()), test.rectSlider) << test.name;
        EXPECT_TRUE(pNode->GetSlider()->IsWindowVisible()) << test.name;
        EXPECT_EQ(ClientRectOf(*m_pC), test.rectC) << test.name;
        EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 94, 200)) << test.name;  // outside the node: untouched
        TearDown();
        m_panes.clear();
        SetUp();
    }
}

TEST_F(ContainerTree, APaneComingBackToAnEmptiedNodeTakesItsRoomFromTheAncestor)
{
    BuildThreePanes();
    Layout(CRect(0, 0, 200, 200));  // A 47 per cent, B / C on the right
    RemoveRemembering(*m_pTree, *m_pB, 47);
    CZUVIBarContainer* pNode = RemoveRemembering(*m_pTree, *m_pC, 53);
    ASSERT_NE(pNode, nullptr);
    EXPECT_TRUE(pNode->HoldsNoPane());
    Layout(CRect(0, 0, 200, 200));
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 200, 200));

    m_pC->ShowWindow(SW_SHOW);
    EXPECT_EQ(m_pTree->AddBarToRecentNode(m_pC, pNode), m_pC);
    // A's slider ends where C's room starts, and A gave up C's length and the slider's thickness,
    // down to its minimum width; the next layout pass splits the node by A's share again.
    CZUVISlider* pRootSlider = SliderOfNode(m_pA);
    EXPECT_EQ(ClientRectOf(*pRootSlider).right, ClientRectOf(*m_pC).left);
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 50, 200));
    Layout(CRect(0, 0, 200, 200));
    EXPECT_EQ(ClientRectOf(*m_pA), CRect(0, 0, 94, 200));
    EXPECT_EQ(ClientRectOf(*pRootSlider), CRect(94, 0, 100, 200));
    EXPECT_EQ(ClientRectOf(*m_pC), CRect(100, 0, 200, 200));
}

// Sliders of a node and of a saved layout: ids, the record round trip and damaged records.
class ContainerTreeRecord : public ContainerTree
{
protected:
    std::vector<BYTE> Store(CZUVIBarContainerManager& tree)
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            tree.Serialize(ar);
            ar.Close();
        }
        const auto length = UINT(file.GetLength());
        std::vector<BYTE> bytes(length);
        file.SeekToBegin();
        file.Read(bytes.data(), length);
        return bytes;
    }

    // Reads a record into a fresh default slider's tree; false when the record was refused.
    bool Load(std::vector<BYTE> bytes, CZUVISlider*& pSlider)
    {
        pSlider = new CZUVISlider(TRUE, m_frame.get());
        EXPECT_TRUE(pSlider->Create(CZUVISlider::StyleVertical, CRect(0, 0, 6, 100), m_frame.get(), 0xE900 + 51));
        pSlider->SetCurrentAlignment(Bar::AlignLeft);
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        try
        {
            pSlider->GetContainerManager()->Serialize(ar);
            return true;
        }
        catch (CException* pException)
        {
            pException->Delete();
            return false;
        }
    }
};

TEST_F(ContainerTreeRecord, SliderIdsComeFromOneCounterAndLoadedOnesLeaveIt)
{
    BuildThreePanes();
    const int nNext = CZUVISlider::s_nNextSliderID;
    CZUVISlider* pSeven = m_pTree->CreateSlider(CRect(0, 0, 6, 10), CZUVISlider::StyleVertical, nNext + 6);
    ASSERT_NE(pSeven, nullptr);
    EXPECT_EQ(pSeven->GetDlgCtrlID(), nNext + 6);
    EXPECT_EQ(CZUVISlider::s_nNextSliderID, nNext + 7);
    CZUVISlider* pTaken = m_pTree->CreateSlider(CRect(0, 0, 6, 10), CZUVISlider::StyleVertical, nNext + 6);
    ASSERT_NE(pTaken, nullptr);
    EXPECT_EQ(pTaken->GetDlgCtrlID(), nNext + 7);  // an id in use is not given twice
    pSeven->DestroyWindow();
    pTaken->DestroyWindow();

    const std::vector<BYTE> bytes = Store(*m_pTree);
    const int nBeforeLoad = CZUVISlider::s_nNextSliderID;
    CZUVISlider* pLoaded = nullptr;
    ASSERT_TRUE(Load(bytes, pLoaded));
    EXPECT_EQ(CZUVISlider::s_nNextSliderID, nBeforeLoad);
    pLoaded->DestroyWindow();
}

TEST_F(ContainerTreeRecord, ATreeRecordReadsBackIntoTheSameTree)
{
    BuildThreePanes();
    Layout(CRect(0, 0, 300, 200));
    const std::vector<BYTE> bytes = Store(*m_pTree);

    // The panes move to the loaded tree, which names them at the same places.
    CZUVISlider* pLoaded = nullptr;
    ASSERT_TRUE(Load(bytes, pLoaded));
    CZUVIBarContainerManager* pTree = pLoaded->GetContainerManager();
    EXPECT_EQ(pTree->GetBarCount(), 3);
    EXPECT_EQ(pTree->CountNodes(), m_pTree->CountNodes());
    BOOL bFirst = FALSE;
    EXPECT_NE(pTree->FindNodeOfBar(m_pA, bFirst), nullptr);
    EXPECT_TRUE(bFirst);
    EXPECT_NE(pTree->FindNodeOfBar(m_pC, bFirst), nullptr);
    EXPECT_FALSE(bFirst);
    EXPECT_EQ(pTree->GetSliders().GetCount(), 2);
    EXPECT_EQ(Store(*pTree), bytes);  // byte for byte
    pLoaded->DestroyWindow();
}

TEST_F(ContainerTreeRecord, ATabbedPaneIsMadeAnewWithTheTabsItHad)
{
    m_pA = &AddPane(101, CRect(0, 0, 200, 200));
    auto* pTabbed = new CZUVITabbedControlBar(TRUE);  // deletes itself with its window
    ASSERT_TRUE(pTabbed->CreateWithRect(L"Tabs", m_frame.get(), CRect(0, 0, 150, 200), TRUE, UINT(-1)));
    for (UINT nID = 111; nID <= 113; ++nID)
        ASSERT_TRUE(pTabbed->AddTab(&AddPane(nID, CRect(0, 0, 100, 100))));
    m_pTree->SetFirstBar(m_pA);
    ASSERT_TRUE(m_pTree->InsertBarBeside(pTabbed, m_pA, Bar::AlignRight));
    const std::vector<BYTE> bytes = Store(*m_pTree);

    CZUVISlider* pLoaded = nullptr;
    ASSERT_TRUE(Load(bytes, pLoaded));
    CZUVIBarContainerManager* pTree = pLoaded->GetContainerManager();
    auto* pRead = DYNAMIC_DOWNCAST(CZUVITabbedControlBar, pTree->BarFromIDInTree(112));
    ASSERT_NE(pRead, nullptr);
    EXPECT_NE(pRead, pTabbed);
    EXPECT_EQ(pTree->GetBarCount(), 2);
    EXPECT_EQ(pTree->GetFirstBar(), m_pA);
    // The tabs wait, by their panes' ids, until the layout's panes are attached to it.
    const auto& restored = pRead->GetTabWnd()->GetRestoredTabs();
    ASSERT_EQ(restored.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(restored[size_t(i)].m_nControlID, 111 + i);
        EXPECT_EQ(restored[size_t(i)].m_strText, CString(L"Pane"));
    }
    pLoaded->DestroyWindow();
    pRead->DestroyWindow();
    pTabbed->DestroyWindow();
}

TEST_F(ContainerTreeRecord, DamagedRecordsAreRefusedAndLeaveNoSliderBehind)
{
    BuildThreePanes();
    const std::vector<BYTE> good = Store(*m_pTree);
    const int nSliders = CountSliderWindows(*m_frame);

    auto withInt = [&good](size_t nOffset, int nValue)
    {
        std::vector<BYTE> bytes = good;
        memcpy(bytes.data() + nOffset, &nValue, sizeof nValue);
        return bytes;
    };
    // The root holds only its first node: first id 0, second id 0, slider 0, then the node.
    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    std::vector<BYTE> truncated(good.begin(), good.end() - 6);
    std::vector<BYTE> endless = good;
    endless.resize(16);
    const Case cases[] = {
        {"truncated", truncated},
        {"cut after the root's sub-node flag", endless},
        {"tabbed pane without tabs", withInt(0, -1)},
        {"negative pane count", withInt(good.size() - 4 * 4, -5)},
    };
    for (const Case& test : cases)
    {
        CZUVISlider* pLoaded = nullptr;
        EXPECT_FALSE(Load(test.bytes, pLoaded)) << test.name;
        pLoaded->DestroyWindow();
        EXPECT_EQ(CountSliderWindows(*m_frame), nSliders) << test.name;
    }
}
}  // namespace container_tree_test
