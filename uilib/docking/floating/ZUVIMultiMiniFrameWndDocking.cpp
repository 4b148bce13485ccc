// A floating group docks whole: the frame dragged to an edge of its dock site puts its tree into a
// new default slider there, dropped on a docked pane its panes go in beside that pane or become its
// tabs, and dropped on another floating group the two trees become one. A double click on the
// caption sends every pane back to where it was docked.
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"

namespace multi_mini_frame_docking
{
CPoint CursorPos()
{
    CPoint point;
    ::GetCursorPos(&point);
    return point;
}

CZUVIDockingControlBar* LivePane(HWND hPane)
{
    // Panes are kept as window handles because docking can destroy one. A dead handle gives null
    // here, and FromHandlePermanent finds only objects MFC already maps, so no temporary CWnd is
    // made for a foreign window.
    return ::IsWindow(hPane) ? DYNAMIC_DOWNCAST(CZUVIDockingControlBar, CWnd::FromHandlePermanent(hPane)) : nullptr;
}

// The panes that left the group settle in their new places.
void RelayoutDocked(const std::vector<HWND>& panes)
{
    // A pane that still has a floating frame as parent is skipped, as is one whose window is gone.
    for (HWND hPane : panes)
        if (CZUVIDockingControlBar* pPane = LivePane(hPane); pPane != nullptr && pPane->GetParentMiniFrame() == nullptr)
            pPane->RelayoutAfterDock();
}
}  // namespace multi_mini_frame_docking

using namespace multi_mini_frame_docking;

// Keeps the frame in step with its panes. A shown pane brings a hidden frame back without
// activating it, and the frame hides only once no visible pane is left. The layout is redone in
// both cases, so callers need not do it themselves.
void CZUVIMultiMiniFrameWnd::OnFocusChanged(CZUVIDockingControlBar*, BOOL bShow)
{
    m_barContainerManager.UpdateNodeSliders();
    if (bShow)
    {
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNOACTIVATE);
        EnterRollUpMode();
    }
    else if (m_barContainerManager.GetVisibleBarCount() == 0)
    {
        ShowWindow(SW_HIDE);
        LeaveRollUpMode();
    }
    OnFrameMoved();
    RecalcLayout();
    // Nothing moves or resizes here. SWP_FRAMECHANGED makes Windows recalculate the non-client
    // area, which the flags for size and position would otherwise leave as it was.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Must run while the panes are still in their tree, since the place each one saves is the one it
// is about to lose. The handles it returns stay usable for RelayoutDocked even if a pane is
// destroyed on the way.
std::vector<HWND> CZUVIMultiMiniFrameWnd::RememberPanePlaces()
{
    std::vector<HWND> panes;
    ForEachPane(
        [&panes](CZUVIDockingControlBar* pPane)
        {
            pPane->SaveRecentDockInfo();
            panes.push_back(pPane->GetSafeHwnd());
        });
    return panes;
}

// FALSE means the tree went to the dock site or beside the target pane. TRUE covers every refusal
// but also the tab path, so DropHeldBar counts the visible panes left instead of reading this
// result.
BOOL CZUVIMultiMiniFrameWnd::DockByMethod(int nMethod, CZUVIBaseControlBar* pTarget, int nContinueDrag)
{
    // Method 0 asks for nothing. DockToRecent with a target means "become its tabs", which needs a
    // target of the pane kind.
    if (nMethod == 0 || (nMethod == CZUVIControlBar::DockToRecent && pTarget != nullptr && !pTarget->IsPaneKind()))
        return TRUE;
    CZUVIDockManager* pDockManager = FindDockManager();
    // Taken before the tree moves, because afterwards this frame no longer holds the pane that the
    // continued drag and the final layout work on.
    CZUVIDockingControlBar* pFirstVisible = m_barContainerManager.GetFirstVisibleBar();
    if (pDockManager == nullptr || pFirstVisible == nullptr)
        return TRUE;
    const CPoint ptCursor = CursorPos();
    // The places are saved ahead of the checks below, so a refused dock has refreshed them as
    // well.
    const std::vector<HWND> panes = RememberPanePlaces();

    if (pTarget != nullptr)
    {
        auto* pTargetPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pTarget);
        // Both sides have to agree: the first pane of the group speaks for the whole group, and
        // the target must accept it in turn.
        CZUVIDockingControlBar* pFirst = m_barContainerManager.GetFirstBar();
        if (pTargetPane == nullptr || !pFirst->CanAcceptBar(pTargetPane) || !pTargetPane->CanAcceptBar(pFirst))
            return TRUE;
        if (nMethod == CZUVIControlBar::DockToRecent)
        {
            AttachPanesAsTabs(pTargetPane, nContinueDrag);
            return TRUE;
        }
        // The hit test fills in the side of the target nearest the drop, and DockInContainer then
        // takes the whole tree in at that side. If either fails, the frame stays up and keeps
        // floating.
        DWORD dwSide = 0;
        if (!ZUVIGlobalUtils.DockSideHitTest(ptCursor, pTargetPane, CZUVIDockManager::s_nDockSensitivity, pDockManager,
                                             FALSE, dwSide) ||
            !pTargetPane->DockInContainer(&m_barContainerManager, dwSide))
            return TRUE;
    }
    else if (!DockTreeAtEdge(*pDockManager, ptCursor))
        return TRUE;

    // The frame goes once its tree is empty; a message, since a drag step of this very window may
    // still be running.
    if (m_bDragging)
        EndDrag();
    ShowWindow(SW_HIDE);
    PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
    // The hidden frame goes back to its remembered rectangle without a repaint, so that it does
    // not keep the size it had during the drag.
    MoveWindow(m_rectRecent, FALSE);
    if (nContinueDrag == 1)
        ContinueDrag(pFirstVisible);
    if (pTarget != nullptr)
        pTarget->RecalcLayout();
    pFirstVisible->RecalcFrameLayout();
    // Comes last, when the sliders and the frame layout are final. It works from the handles saved
    // at the start, because this frame's tree no longer lists the panes.
    RelayoutDocked(panes);
    return FALSE;
}

// Returns FALSE when the cursor is at no edge, when the first visible pane does not allow that
// side, or when the slider cannot be made or cannot take the tree. The caller must have made sure
// that a visible pane exists, since it is used unchecked here.
BOOL CZUVIMultiMiniFrameWnd::DockTreeAtEdge(CZUVIDockManager& dockManager, CPoint ptCursor)
{
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    CZUVIDockingControlBar* pFirst = m_barContainerManager.GetFirstVisibleBar();
    if (!dockManager.HitTestDockSiteEdge(ptCursor, dwSide, bInner) || (pFirst->GetEnabledAlignment() & dwSide) == 0)
        return FALSE;
    CZUVISlider* pSlider = CZUVIDockingControlBar::CreateDefaultSlider(dwSide, GetDockSite());
    if (pSlider == nullptr)
        return FALSE;
    CRect rectTree;
    // The tree is sized while this frame still owns it: its rectangle is cut down to what the edge
    // can give, turned from screen into client coordinates, and laid out. The slider then takes
    // over a tree that already fits.
    m_barContainerManager.GetTreeRect(rectTree);
    dockManager.LimitEdgeDockRect(rectTree, dwSide);
    ScreenToClient(&rectTree);
    HDWP hdwp = nullptr;
    m_barContainerManager.ResizeTree(rectTree, hdwp);
    // At the inner edge the group goes outside what is docked at that side already.
    if (bInner)
        dockManager.AddControlBar(pSlider, FALSE, FALSE, TRUE);
    // The inner edge needs the slider registered before it receives the tree, while the outer edge
    // registers it afterwards. On failure the new slider is destroyed, so no empty one stays at
    // the dock site.
    if (!pSlider->TakeOverTree(&m_barContainerManager, bInner))
    {
        dockManager.RemoveControlBar(pSlider);
        pSlider->DestroyWindow();
        return FALSE;
    }
    if (!bInner)
        dockManager.AddControlBar(pSlider);
    return TRUE;
}

void CZUVIMultiMiniFrameWnd::AttachPanesAsTabs(CZUVIDockingControlBar* pTarget, int nContinueDrag)
{
    // The panes are copied into a list first, because attaching one takes it out of the very tree
    // that ForEachPane walks.
    std::vector<CZUVIDockingControlBar*> panes;
    ForEachPane([&panes](CZUVIDockingControlBar* pPane) { panes.push_back(pPane); });
    for (CZUVIDockingControlBar* pPane : panes)
    {
        UpdateFloatingBarMap(pPane, FALSE);
        pPane->AttachAsTab(pTarget, nContinueDrag, TRUE);
    }
    ShowWindow(SW_HIDE);
    MoveWindow(m_rectRecent, FALSE);
    if (m_bDragging)
        EndDrag();
    // Posted rather than sent, so the check for an empty frame runs after the current call, which
    // may belong to a drag of this window, has returned.
    PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
}

// The user keeps dragging the pane that led the group.
void CZUVIMultiMiniFrameWnd::ContinueDrag(CZUVIBaseControlBar* pBar)
{
    // A control bar can enter its drag mode directly. Any other bar gets a left button press at
    // the cursor, in its own client coordinates, as if the user had just pressed there.
    if (auto* pControlBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pBar))
    {
        pControlBar->EnterDragMode(FALSE);
        return;
    }
    CPoint ptCursor = CursorPos();
    pBar->ScreenToClient(&ptCursor);
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptCursor.x, ptCursor.y));
}

// The result is in bHandled alone; the returned pointer is null on every path. bHandled starts as
// FALSE and turns TRUE only when the group was merged into another one or has no visible pane
// left.
CZUVIDockingControlBar* CZUVIMultiMiniFrameWnd::DropHeldBar(BOOL& bHandled)
{
    bHandled = FALSE;
    CZUVIDockingControlBar* pFirstVisible = m_barContainerManager.GetFirstVisibleBar();
    if (pFirstVisible == nullptr || !StartDockingDrag())
        return nullptr;
    const BOOL bSmart = (GetDockingMode() & DockSmart) != 0;
    CZUVIBaseControlBar* pTarget = nullptr;
    // With smart docking on, -1 is passed in place of the edge sensitivity. pTarget comes back as
    // the bar under the cursor, or null; the group's own leading pane as target means there is
    // nothing to dock to.
    const int nAction = pFirstVisible->DockAtCursor(bSmart ? -1 : CZUVIDockManager::s_nDockSensitivity, pTarget);
    if (pTarget == pFirstVisible)
        return nullptr;
    // Docking reparents and hides windows, which can move the focus. It is put back at the end if
    // the window that had it still exists.
    const HWND hFocus = ::GetFocus();
    auto* pOtherGroup =
        pTarget != nullptr ? DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pTarget->GetParentMiniFrame()) : nullptr;
    // DockFrameBars answers FALSE for success, hence the negation. A drop on a pane of this same
    // group counts as not handled.
    if (pOtherGroup != nullptr)
        bHandled = pOtherGroup != this && !pOtherGroup->DockFrameBars(this, CZUVIControlBar::DockOutlineDrop);
    else if (nAction != CZUVIDockManager::DockActionNone)
    {
        // A tab action is passed on as DockToRecent, the value DockByMethod reads as "attach as
        // tabs" when there is a target.
        const int nMethod =
            nAction == CZUVIDockManager::DockActionTab ? CZUVIControlBar::DockToRecent : CZUVIControlBar::DockMouse;
        // Without a target the action means the edge of the dock site, with one beside it.
        DockByMethod(nMethod, pTarget, CZUVIControlBar::DockOutlineDrop);
        // The tree is empty once its panes went: that is what docked means here.
        bHandled = m_barContainerManager.GetVisibleBarCount() == 0;
    }
    if (::IsWindow(hFocus))
        ::SetFocus(hFocus);
    return nullptr;
}

// Merges the tree of pOther into this frame at the cursor. FALSE means merged; TRUE means refused,
// and then pOther stays visible with its drag still running.
BOOL CZUVIMultiMiniFrameWnd::DockFrameBars(CZUVIMultiMiniFrameWnd* pOther, int nMethod)
{
    if (pOther == nullptr || pOther == this)
        return TRUE;
    const auto* pOtherSingle = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pOther->GetSingleBar());
    if (pOtherSingle == nullptr || pOtherSingle->GetEnabledAlignment() == 0 ||
        (nMethod != CZUVIControlBar::DockMouse && nMethod != CZUVIControlBar::DockOutlineDrop))
        return TRUE;
    CZUVIDockingControlBar* pTarget = nullptr;
    DWORD dwSide = 0;
    BOOL bOnTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    if (!ZUVIGlobalUtils.FindDockTarget(m_barContainerManager, CursorPos(), pTarget, dwSide, bOnTabArea, bOnCaption) ||
        pTarget == nullptr)
        return TRUE;
    // The leading pane and the recent places have to be read now, because the merge below empties
    // the other frame's tree.
    CZUVIDockingControlBar* pLead = pOther->m_barContainerManager.GetFirstVisibleBar();
    const std::vector<HWND> panes = pOther->RememberPanePlaces();
    if (bOnTabArea || bOnCaption)
    {
        pOther->AttachPanesAsTabs(pTarget, 0);
        // After the attach the target may sit inside a tabbed pane. That tabbed pane is then what
        // a continued drag has to move, not the single pane that led the group.
        if (CZUVIBaseTabbedBar* pTabbed = pTarget->GetParentTabbedBar())
            pLead = pTabbed;
    }
    else
    {
        if ((dwSide & CZUVIBaseControlBar::AlignAny) == 0 ||
            !m_barContainerManager.AddTreeBeside(pTarget, dwSide, &pOther->m_barContainerManager, TRUE))
            return TRUE;
        // The new panes are in this tree by now, so a walk over it registers them with this frame.
        ForEachPane([this](CZUVIDockingControlBar* pPane) { RegisterFloatingBar(pPane); });
        pOther->ShowWindow(SW_HIDE);
        if (pOther->m_bDragging)
            pOther->EndDrag();
        pOther->PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
    }
    pOther->MoveWindow(pOther->m_rectRecent, FALSE);
    OnFrameMoved();
    RecalcLayout();
    SendMessage(WM_NCPAINT);
    if (nMethod == CZUVIControlBar::DockMouse && pLead != nullptr)
        ContinueDrag(pLead);
    EnterRollUpMode();
    return FALSE;
}

void CZUVIMultiMiniFrameWnd::OnCaptionDoubleClick()
{
    // A maximized frame returns to its normal size first, so that the places saved next are not
    // those of the maximized layout.
    RestoreFromMaximized();
    std::vector<CZUVIDockingControlBar*> panes;
    ForEachPane(
        [&panes](CZUVIDockingControlBar* pPane)
        {
            pPane->SaveRecentDockInfo();
            // All places are saved before the first pane leaves, since each departure changes the
            // tree the others are in.
            panes.push_back(pPane);
        });
    // Looked up while the panes are still here; the relayout after the loop uses it.
    CZUVIDockManager* pDockManager = FindDockManager();
    for (CZUVIDockingControlBar* pPane : panes)
    {
        UpdateFloatingBarMap(pPane, FALSE);
        pPane->DockByMouse(pPane, nullptr, CZUVIControlBar::DockToRecent);
    }
    ZUVIGlobalUtils.ForceFrameRelayout(pDockManager, TRUE);
    PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
}

// ---------------------------------------------------------------------------------------------
// Recent places

void CZUVIMultiMiniFrameWnd::OnBarShown(CZUVIDockingControlBar* pPane)
{
    m_barContainerManager.RememberNodeOfBar(pPane, nullptr);
}

void CZUVIMultiMiniFrameWnd::OnBarActivated(CZUVIDockingControlBar* pPane, CZUVIDockingControlBar* pOther)
{
    // Stores the node that holds pOther as the recent place of pPane, so pPane can later return to
    // where pOther sits. Nothing is stored if pOther is not in this tree.
    BOOL bFirst = FALSE;
    if (CZUVIBarContainer* pNode = m_barContainerManager.FindNodeOfBar(pOther, bFirst); pNode != nullptr && pPane)
        pPane->m_recentDockInfo.StoreDockInfo(pNode);
}

BOOL CZUVIMultiMiniFrameWnd::AddRecentBar(CZUVIDockingControlBar* pBar)
{
    // A remembered node of its own wins over a remembered tab partner. FALSE means neither is
    // recorded, and the pane has not been touched, so the caller can place it elsewhere.
    CZUVIRecentDockInfo& recent = pBar->m_recentDockInfo;
    CZUVIBarContainer* pContainer = recent.GetRecentContainer(FALSE);
    CZUVIBarContainer* pPair = recent.GetRecentTabContainer(FALSE);
    if (pContainer != nullptr)
        AddIntoRecentContainer(pBar, pContainer);
    else if (pPair != nullptr)
        AddAsRecentTab(pBar, pPair);
    else
        return FALSE;
    EnterRollUpMode();
    return TRUE;
}

// The pane becomes a child of this frame before the tree places it, and the map of floating bars
// is brought up to date with it.
void CZUVIMultiMiniFrameWnd::EnterTree(CZUVIDockingControlBar* pBar)
{
    pBar->SetParent(this);
    UpdateFloatingBarMap(pBar, TRUE);
}

void CZUVIMultiMiniFrameWnd::AddIntoRecentContainer(CZUVIDockingControlBar* pBar, CZUVIBarContainer* pContainer)
{
    EnterTree(pBar);
    CZUVIDockingControlBar* pPlaced = m_barContainerManager.AddBarToRecentNode(pBar, pContainer);
    // The frame takes a bar window only if it has none, so a pane coming back does not displace
    // the current one.
    if (pPlaced != nullptr && m_hBar == nullptr)
        SetBarWindow(pPlaced->GetSafeHwnd());
    // The returning pane being the only visible one means that the frame had nothing to show
    // before. Its current rectangle is then stale and the remembered one is used.
    if (m_barContainerManager.GetVisibleBarCount() == 1 && m_barContainerManager.GetFirstVisibleBar() == pBar)
        SetWindowPos(nullptr, m_rectRecent.left, m_rectRecent.top, m_rectRecent.Width(), m_rectRecent.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    if (pPlaced != nullptr)
        OnFocusChanged(pPlaced, TRUE);
}

// The pane it shared a tabbed pane with takes it as a tab again; without that pane the tree puts
// it beside the pair's place.
void CZUVIMultiMiniFrameWnd::AddAsRecentTab(CZUVIDockingControlBar* pBar, CZUVIBarContainer* pPair)
{
    EnterTree(pBar);
    const BOOL bFirst = pBar->m_recentDockInfo.IsRecentFirstPane(FALSE);
    CZUVIDockingControlBar* pTarget = bFirst ? pPair->GetFirstPane() : pPair->GetSecondPane();
    // The partner may have left the pair or lost its window since the place was recorded, so both
    // are checked before attaching.
    if (pTarget != nullptr && ::IsWindow(pTarget->GetSafeHwnd()))
    {
        pBar->AttachAsTab(pTarget, CZUVIControlBar::DockToRecent, TRUE);
        pTarget->ShowBar(TRUE, FALSE, TRUE);
        RecalcLayout();
        return;
    }
    if (CZUVIDockingControlBar* pPlaced = m_barContainerManager.AddBarToRecentNode(pBar, pPair))
        OnFocusChanged(pPlaced, TRUE);
}
