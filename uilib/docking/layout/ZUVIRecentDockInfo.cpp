/*
 * Remembers for one bar where it was last docked and where it last floated, in two place records
 * that are filled independently. StoreDockInfo finds out where the pane is now, picks the record
 * and hands the container node to RecordContainer, which swaps the node references and stores
 * rectangle and share. CopyDockState carries one half over from another record through CopyFrom,
 * which counts references too. The slider and the floating frame are kept as window handles, which
 * can be checked after the windows are gone.
 */
#include "uilib/docking/layout/ZUVIRecentDockInfo.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"

IMPLEMENT_DYNAMIC(CZUVIRecentContainerInfo, CObject)
IMPLEMENT_DYNAMIC(CZUVIRecentDockInfo, CObject)

namespace
{
// The two lists must be different objects: the target is emptied before the source is read.
void CopyPaneList(CList<HWND, HWND>& target, const CList<HWND, HWND>& source)
{
    target.RemoveAll();
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;)
        target.AddTail(source.GetNext(pos));
}

// Drops the record's reference on a node; the tree collapses what nobody holds any longer. A node
// already collapsed and parked is left alone.
void ReleaseContainer(CZUVIBarContainer*& pNode)
{
    if (pNode != nullptr && !pNode->IsReleased())
    {
        // The manager is fetched while the reference is still held. The collapse starts at the
        // root and runs only when the count has reached zero, so a node that another record still
        // holds stays in the tree.
        CZUVIBarContainerManager* pManager = pNode->GetManager();
        pNode->DropReference();
        if (pNode->GetRefCount() <= 0 && pManager != nullptr && pManager->GetRoot() != nullptr)
            pManager->GetRoot()->CollapseSubtree();
    }
    // Cleared in either case, so a second release through the same field does nothing.
    pNode = nullptr;
}
}  // namespace

// --- one place ---

void CZUVIRecentContainerInfo::Reset()
{
    // The pointers are forgotten without dropping a reference, and the pane list is left as it is.
    m_pRecentBarContainer = nullptr;
    m_rectDockedRect.SetRect(0, 0, 30, 30);
    m_nRecentPercent = 50;
    m_bIsRecentLeftBar = TRUE;
    m_pRecentContainerOfTabWnd = nullptr;
}

CZUVIRecentContainerInfo& CZUVIRecentContainerInfo::operator=(const CZUVIRecentContainerInfo& other)
{
    if (this == &other)
        return *this;
    m_pRecentBarContainer = other.m_pRecentBarContainer;
    m_rectDockedRect = other.m_rectDockedRect;
    m_nRecentPercent = other.m_nRecentPercent;
    m_bIsRecentLeftBar = other.m_bIsRecentLeftBar;
    m_pRecentContainerOfTabWnd = other.m_pRecentContainerOfTabWnd;
    CopyPaneList(m_lstRecentListOfBars, other.m_lstRecentListOfBars);
    return *this;
}

void CZUVIRecentContainerInfo::StoreDockInfo(CZUVIBarContainer* pContainer, CZUVIDockingControlBar* pPane,
                                             CZUVIDockingControlBar* pTabbedPane)
{
    // A recording that fails half way is abandoned; the record keeps what it got so far.
    try
    {
        RecordContainer(pContainer, pPane, pTabbedPane);
    }
    catch (...)
    {
    }
}

// The node goes into one of two fields: the tab field when a tabbed pane is given, else the plain
// one. The other ends up null, so a record names at most one node after this. The rectangle comes
// from the pane itself, the share from the tabbed pane if there is one.
void CZUVIRecentContainerInfo::RecordContainer(CZUVIBarContainer* pContainer, CZUVIDockingControlBar* pPane,
                                               CZUVIDockingControlBar* pTabbedPane)
{
    // The new reference comes first, so that recording the same node again cannot collapse it.
    if (pContainer != nullptr)
    {
        pContainer->AddReference();
        m_bIsRecentLeftBar = pContainer->IsFirstPane(pTabbedPane != nullptr ? pTabbedPane : pPane);
    }
    // Both fields are released although one is filled below, because the previous place may have
    // been of the other kind.
    ReleaseContainer(m_pRecentBarContainer);
    ReleaseContainer(m_pRecentContainerOfTabWnd);
    // A pane without a window leaves the previous rectangle in place.
    if (pPane != nullptr && pPane->GetSafeHwnd() != nullptr)
        pPane->GetWindowRect(m_rectDockedRect);
    if (pTabbedPane == nullptr)
    {
        m_pRecentBarContainer = pContainer;
        m_nRecentPercent = pPane != nullptr ? pPane->GetShare() : m_nRecentPercent;
        return;
    }
    m_pRecentContainerOfTabWnd = pContainer;
    m_nRecentPercent = pTabbedPane->GetShare();
}

void CZUVIRecentContainerInfo::CopyFrom(const CZUVIRecentContainerInfo& other)
{
    if (this == &other)
        return;
    // References are added before the old ones are released. If both records hold the same node
    // and its count is 1, it goes to 2 and back to 1; the other order would reach 0 and collapse
    // it.
    if (other.m_pRecentBarContainer != nullptr)
        other.m_pRecentBarContainer->AddReference();
    if (other.m_pRecentContainerOfTabWnd != nullptr)
        other.m_pRecentContainerOfTabWnd->AddReference();
    ReleaseContainer(m_pRecentBarContainer);
    ReleaseContainer(m_pRecentContainerOfTabWnd);
    m_pRecentBarContainer = other.m_pRecentBarContainer;
    m_rectDockedRect = other.m_rectDockedRect;
    m_nRecentPercent = other.m_nRecentPercent;
    m_pRecentContainerOfTabWnd = other.m_pRecentContainerOfTabWnd;
    CopyPaneList(m_lstRecentListOfBars, other.m_lstRecentListOfBars);
}

// --- the bar's places ---

void CZUVIRecentDockInfo::Reset()
{
    // The two place records are not touched here; they set their own defaults when constructed.
    m_rectRecentFloatingRect.SetRect(10, 10, 110, 110);
    m_dwRecentAlignmentToFrame = 0x1000;
    m_nRecentRowIndex = 0;
    m_pRecentDockBar = nullptr;
    m_pRecentDockBarRow = nullptr;
    m_hRecentDefaultSlider = nullptr;
    m_hRecentMiniFrame = nullptr;
}

CZUVIRecentDockInfo& CZUVIRecentDockInfo::operator=(const CZUVIRecentDockInfo& other)
{
    if (this == &other)
        return *this;
    m_rectRecentFloatingRect = other.m_rectRecentFloatingRect;
    m_dwRecentAlignmentToFrame = other.m_dwRecentAlignmentToFrame;
    m_nRecentRowIndex = other.m_nRecentRowIndex;
    m_pRecentDockBar = other.m_pRecentDockBar;
    m_pRecentDockBarRow = other.m_pRecentDockBarRow;
    m_hRecentDefaultSlider = other.m_hRecentDefaultSlider;
    m_hRecentMiniFrame = other.m_hRecentMiniFrame;
    m_recentSliderInfo = other.m_recentSliderInfo;
    m_recentMiniFrameInfo = other.m_recentMiniFrameInfo;
    return *this;
}

void CZUVIRecentDockInfo::StoreDockInfo(CZUVIBarContainer* pContainer, CZUVIDockingControlBar* pTabbedPane)
{
    // Bars that are not docking panes have no container node, so nothing is recorded for them.
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_pBar);
    if (pPane == nullptr)
        return;
    CZUVISlider* pSlider = (pTabbedPane != nullptr ? pTabbedPane : pPane)->GetDefaultSlider();

    // Floating is tested first. This branch leaves the docked record and the slider alone, so the
    // pane can still find its docked place.
    if (CZUVIMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame())
    {
        // Kept for the comparison below. The message to the old frame is posted, so it is handled
        // after the present call has returned to the message loop.
        const HWND hPrevious = m_hRecentMiniFrame;
        m_hRecentMiniFrame = pMiniFrame->GetSafeHwnd();
        m_recentMiniFrameInfo.StoreDockInfo(pContainer, pPane, pTabbedPane);
        // The record was filled in screen coordinates; they become relative to the frame, so they
        // stay valid when the frame moves.
        pMiniFrame->ScreenToClient(m_recentMiniFrameInfo.m_rectDockedRect);
        pMiniFrame->GetWindowRect(m_rectRecentFloatingRect);
        // The frame the pane left may now be empty: it closes itself then.
        if (hPrevious != nullptr && hPrevious != m_hRecentMiniFrame && ::IsWindow(hPrevious))
            ::PostMessage(hPrevious, ZUVIMSG_CHECKEMPTYMINIFRAME, 0, 0);
        return;
    }
    if (pSlider != nullptr)
    {
        m_recentSliderInfo.StoreDockInfo(pContainer, pPane, pTabbedPane);
        if (CWnd* pDockSite = pPane->GetDockSiteFrame())
            pDockSite->ScreenToClient(m_recentSliderInfo.m_rectDockedRect);
        m_hRecentDefaultSlider = pSlider->GetSafeHwnd();
        m_dwRecentAlignmentToFrame = pSlider->GetCurrentAlignment();
        return;
    }
    // Neither floating nor at a slider: the null container releases the nodes of the floating
    // record, while the docked record keeps its own.
    m_hRecentMiniFrame = nullptr;
    m_recentMiniFrameInfo.StoreDockInfo(nullptr, pPane);
}

void CZUVIRecentDockInfo::CopyDockState(BOOL bDocked, const CZUVIRecentDockInfo& other)
{
    // Just the chosen half is overwritten. Dock bar, row and row index are copied in neither case.
    if (bDocked)
    {
        m_dwRecentAlignmentToFrame = other.m_dwRecentAlignmentToFrame;
        m_hRecentDefaultSlider = other.m_hRecentDefaultSlider;
        m_recentSliderInfo.CopyFrom(other.m_recentSliderInfo);
        return;
    }
    m_rectRecentFloatingRect = other.m_rectRecentFloatingRect;
    m_hRecentMiniFrame = other.m_hRecentMiniFrame;
    m_recentMiniFrameInfo.CopyFrom(other.m_recentMiniFrameInfo);
}

void CZUVIRecentDockInfo::SetRecentPaneList(BOOL bDocked, const CList<HWND, HWND>& list)
{
    CopyPaneList(Place(bDocked).m_lstRecentListOfBars, list);
}

CZUVISlider* CZUVIRecentDockInfo::GetRecentDefaultSlider() const
{
    // The lookup in the permanent handle map creates no temporary wrapper, and the cast rejects a
    // handle that by now belongs to another kind of window.
    return DYNAMIC_DOWNCAST(CZUVISlider, CWnd::FromHandlePermanent(m_hRecentDefaultSlider));
}
