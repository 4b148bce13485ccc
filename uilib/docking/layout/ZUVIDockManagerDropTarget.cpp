// Where a dragged bar or floating frame would dock: the bar or floating frame under a point, the
// edges of the dock site, the docking action, the outline, and docking a moved floating frame once
// the cursor rested on a target.

#include "uilib/docking/layout/ZUVIDockManager.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"

#include <ctime>

namespace dock_manager_drop_target
{
// A null class accepts any object. With a class given, pObject must not be null.
BOOL PassesKindOf(const CObject* pObject, CRuntimeClass* pClass)
{
    return pClass == nullptr || pObject->IsKindOf(pClass);
}

// The high bit tells that the key is down; the low bit is only the toggle state and is masked out.
BOOL IsCtrlDown()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}
}  // namespace dock_manager_drop_target

using namespace dock_manager_drop_target;

// Looks in the floating frames first and then among the manager's own bars, so a floating bar wins
// over a docked one beneath it. Among the own bars the first match in list order is returned.
CZUVIBaseControlBar* CZUVIDockManager::ControlBarFromPoint(CPoint ptScreen, int nSensitivity, BOOL bExact,
                                                           CRuntimeClass* pClass, BOOL bVisibleOnly,
                                                           const CZUVIBaseControlBar* pBarToIgnore)
{
    if (m_pSmartDockingManager != nullptr)
    {
        const int nMarker = m_pSmartDockingManager->GetHighlightedMarker();
        // While smart docking highlights a marker from 0 to 3 no bar is reported; -1, or 4 and
        // above, lets the search go on.
        if (nMarker >= 0 && nMarker <= 3)
            return nullptr;
    }
    // The ignored bar's own floating frame is left out as well, because during a drag it lies
    // under the cursor and would hide what is below.
    const CZUVIMiniFrameWnd* pExcludedFrame = pBarToIgnore != nullptr ? pBarToIgnore->GetParentMiniFrame() : nullptr;
    if (CZUVIMiniFrameWnd* pFrame = MiniFrameFromPoint(ptScreen, pExcludedFrame, FALSE))
    {
        // An exact search takes only a bar right under the point, as in the frame's own list.
        CZUVIBaseControlBar* pBar = pFrame->HitTestBar(ptScreen, LOBYTE(bExact) != 0 ? 0 : nSensitivity, bVisibleOnly);
        // A frame under the point that yields no fitting bar does not end the search; the list
        // below is still tried.
        if (pBar != nullptr && pBar != pBarToIgnore && PassesKindOf(pBar, pClass))
            return pBar;
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstControlBars.GetNext(pos));
        if (pBar == pBarToIgnore || pBar->GetSafeHwnd() == nullptr || !PassesKindOf(pBar, pClass) ||
            (bVisibleOnly && !pBar->IsWindowVisible()))
            continue;
        CRect rect;
        pBar->GetWindowRect(rect);
        // A search that is not exact widens each bar by the sensitivity. A bar from x 100 to 200
        // with a sensitivity of 15 then spans 85 to 215 and is hit up to 214, since PtInRect
        // leaves out the right and bottom edges.
        if (LOBYTE(bExact) == 0)
            rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(ptScreen))
            return pBar;
    }
    return nullptr;
}

// Finds the bar right under the point and lets DockSideHitTest decide which side is meant;
// nSensitivity matters only there, as the bar search is exact.
CZUVIBaseControlBar* CZUVIDockManager::DockTargetFromPoint(CPoint ptScreen, int nSensitivity, DWORD& dwSide,
                                                           CRuntimeClass* pClass,
                                                           const CZUVIBaseControlBar* pBarToIgnore)
{
    CZUVIBaseControlBar* pBar = ControlBarFromPoint(ptScreen, nSensitivity, TRUE, nullptr, FALSE, pBarToIgnore);
    // The class is tested on the bar found, not during the search, so an unsuitable bar on top
    // gives null instead of the next one that would fit.
    if (pBar == nullptr || !PassesKindOf(pBar, pClass))
        return nullptr;
    return ZUVIGlobalUtils.DockSideHitTest(ptScreen, pBar, nSensitivity, this, FALSE, dwSide) ? pBar : nullptr;
}

// Returns the first visible frame in list order that holds the point, which need not be the
// topmost one. With bMultiOnly just the CZUVIMultiMiniFrameWnd frames count.
CZUVIMiniFrameWnd* CZUVIDockManager::MiniFrameFromPoint(CPoint ptScreen, const CZUVIMiniFrameWnd* pExclude,
                                                        BOOL bMultiOnly)
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        if (pFrame == pExclude || pFrame->GetSafeHwnd() == nullptr || !pFrame->IsWindowVisible() ||
            (bMultiOnly && !pFrame->IsKindOf(RUNTIME_CLASS(CZUVIMultiMiniFrameWnd))))
            continue;
        CRect rect;
        pFrame->GetWindowRect(rect);
        if (rect.PtInRect(ptScreen))
            return pFrame;
    }
    return nullptr;
}

// Tries the inner rectangle first, limited to the enabled sides, then the outer one, so the inner
// edge wins where both would match. bInner is written only on success and must not be read after
// FALSE.
BOOL CZUVIDockManager::HitTestDockSiteEdge(CPoint ptScreen, DWORD& dwSide, BOOL& bInner)
{
    if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    CRect rectInner(m_rectInner);
    m_pFrame->ClientToScreen(rectInner);
    if (ZUVIGlobalUtils.DockSideHitTest(ptScreen, nullptr, s_nDockSensitivity, this, TRUE, dwSide,
                                        m_dwEnabledDockingSides, &rectInner))
    {
        bInner = TRUE;
        return TRUE;
    }
    CRect rectOuter(m_rectOuter);
    m_pFrame->ClientToScreen(rectOuter);
    if (ZUVIGlobalUtils.DockSideHitTest(ptScreen, nullptr, s_nDockSensitivity, this, FALSE, dwSide, 0xF000, &rectOuter))
    {
        bInner = FALSE;
        return TRUE;
    }
    return FALSE;
}

// Works out what dropping at the query's point would do and leaves the bar concerned in
// query.m_pTarget. A pane under the point is asked first, then the caption of a floating group,
// and last the edges of the dock site.
int CZUVIDockManager::ResolveDockAction(CZUVIDockQuery& query)
{
    query.m_pTarget = ControlBarFromPoint(query.m_ptScreen, query.m_nSensitivity, TRUE,
                                          RUNTIME_CLASS(CZUVIDockingControlBar), TRUE, query.m_pBarToIgnore);
    if (query.m_pTarget == nullptr)
    {
        const CZUVIMiniFrameWnd* pOwnFrame =
            query.m_pDraggedBar != nullptr ? query.m_pDraggedBar->GetParentMiniFrame() : nullptr;
        CZUVIMiniFrameWnd* pFrame = MiniFrameFromPoint(query.m_ptScreen, pOwnFrame, TRUE);
        // With no pane under the point, the caption of a group can stand for its pane, but only
        // when the frame reports exactly 1 from IsBarVisible, so there is no doubt which pane is
        // meant.
        if (pFrame != nullptr && pFrame->HitTestCaption(query.m_ptScreen, TRUE) == HTCAPTION &&
            pFrame->IsBarVisible() == 1)
        {
            query.m_pTarget = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pFrame->GetSingleBar());
            if (query.m_pTarget != nullptr)
                return DockActionTab;
        }
    }
    else
    {
        auto* pTarget = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, query.m_pTarget);
        const BOOL bBothMulti = query.m_pDraggedBar != nullptr &&
                                (pTarget->GetBarStyle() & CZUVIBaseControlBar::StyleFloatMulti) != 0 &&
                                (query.m_pDraggedBar->GetBarStyle() & CZUVIBaseControlBar::StyleFloatMulti) != 0;
        // A docked pane is always considered; a floating one only if both it and the dragged bar
        // have StyleFloatMulti. Otherwise the edge test below decides.
        if (pTarget->GetParentMiniFrame() == nullptr || bBothMulti)
        {
            // A docked pane on a side that is not allowed ends the search with no action, and the
            // dock site's edge is not tried instead.
            if (pTarget->IsDocked() && (pTarget->GetCurrentAlignment() & query.m_dwAllowedSides) == 0)
                return DockActionNone;
            return pTarget->TrackDockingAt(query.m_ptScreen, query.m_nSensitivity);
        }
    }
    // Docking at an edge has no target bar, so a pane found but not usable must not be left in the
    // query.
    query.m_pTarget = nullptr;
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    return HitTestDockSiteEdge(query.m_ptScreen, dwSide, bInner) && (dwSide & query.m_dwAllowedSides) != 0
               ? DockActionEdge
               : DockActionNone;
}

// Tries a floating group, then a pane with a slider, then the edge of the dock site. An empty
// rectOutline with bFlag FALSE means there is nothing to show. Some early returns leave pTarget
// untouched, so the caller must set it beforehand.
void CZUVIDockManager::CalcDockOutline(CWnd* pDragged, CPoint ptScreen, CRect& rectOutline, BOOL& bFlag,
                                       CZUVIBaseControlBar*& pTarget)
{
    rectOutline.SetRectEmpty();
    bFlag = FALSE;
    if (IsCtrlDown() || pDragged == nullptr)
        return;
    auto* pDraggedFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pDragged);
    if (CZUVIMiniFrameWnd* pMulti = MiniFrameFromPoint(ptScreen, pDraggedFrame, TRUE);
        pMulti != nullptr && pMulti != pDragged)
    {
        CZUVIDockingControlBar* pPane = nullptr;
        auto* pDraggedBar =
            DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pDraggedFrame != nullptr ? pDraggedFrame->GetBar() : pDragged);
        pMulti->FindDockingPlace(pDraggedBar, ptScreen, rectOutline, bFlag, pPane);
        // The group settles the matter only if it gave an outline or set the flag; otherwise the
        // search goes on with what lies beneath.
        if (!rectOutline.IsRectEmpty() || bFlag)
        {
            pTarget = pPane;
            return;
        }
    }
    const CZUVIBaseControlBar* pExcluded = nullptr;
    if (IsSmartDockingActive())
        pExcluded =
            DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pDraggedFrame != nullptr ? pDraggedFrame->GetBar() : pDragged);
    auto* pUnder = DYNAMIC_DOWNCAST(CZUVIDockingControlBar,
                                    ControlBarFromPoint(ptScreen, s_nDockSensitivity, TRUE, nullptr, TRUE, pExcluded));
    if (pUnder != nullptr && pUnder != pDragged && pUnder->GetDefaultSlider() != nullptr)
    {
        // A pane that refuses the dragged frame ends the search with an empty outline, without
        // falling back to the edge.
        if (pDraggedFrame != nullptr && !pUnder->CanAcceptMiniFrame(pDraggedFrame))
            return;
        CZUVIDockingControlBar* pPane = nullptr;
        pUnder->GetDefaultSlider()->HitTestContainer(pDragged, ptScreen, rectOutline, bFlag, pPane);
        pTarget = pPane;
        return;
    }
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    if (!HitTestDockSiteEdge(ptScreen, dwSide, bInner))
    {
        pTarget = nullptr;
        return;
    }
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pDragged);
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pFrame != nullptr ? pFrame->GetBar() : pDragged);
    // An edge counts only when the dragged bar may dock on that side.
    if (pBar == nullptr || (pBar->GetEnabledAlignment() & dwSide) == 0)
        return;
    CRect rectDragged;
    pDragged->GetWindowRect(rectDragged);
    // Starts with the whole dock site in client coordinates and cuts it to the dragged window's
    // size at the chosen edge. For a site of 800 by 600 at 0,0 and a window of 200 by 150, the top
    // gives 0 to 150 in height and the right edge gives 600 to 800 in width.
    rectOutline = bInner ? m_rectInner : m_rectOuter;
    const BOOL bRTL = (m_pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    switch (dwSide & CZUVIBaseControlBar::AlignAny)
    {
    case CZUVIBaseControlBar::AlignTop:
        rectOutline.bottom = rectOutline.top + rectDragged.Height();
        break;
    case CZUVIBaseControlBar::AlignBottom:
        rectOutline.top = rectOutline.bottom - rectDragged.Height();
        break;
    case CZUVIBaseControlBar::AlignLeft:
        // In a mirrored frame client x runs the other way, so the left strip is cut from the
        // rectangle's right end.
        if (bRTL)
            rectOutline.left = rectOutline.right - rectDragged.Width();
        else
            rectOutline.right = rectOutline.left + rectDragged.Width();
        break;
    default:
        if (bRTL)
            rectOutline.right = rectOutline.left + rectDragged.Width();
        else
            rectOutline.left = rectOutline.right - rectDragged.Width();
        break;
    }
    // The limit is applied while the rectangle is still in client coordinates; only the finished
    // outline is converted to screen.
    LimitEdgeDockRect(rectOutline, dwSide);
    m_pFrame->ClientToScreen(rectOutline);
}

// Handles one step of moving a floating frame and docks it when a target has been rested on long
// enough. TRUE is returned while Ctrl is held, while the delay is running and when there is
// nothing to dock to.
BOOL CZUVIDockManager::OnMiniFrameMoving(CZUVIMiniFrameWnd* pFrame)
{
    if (IsCtrlDown() || pFrame == nullptr)
        return TRUE;
    const BOOL bSmart = IsSmartDockingActive();
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pFrame->GetBar());
    // A frame whose bar is not a CZUVIControlBar always counts as one that may join a group; a
    // single pane does so only with StyleFloatMulti and without smart docking.
    const BOOL bFloatsInGroup = pBar == nullptr || (!bSmart && pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar)) &&
                                                    (pBar->GetBarStyle() & CZUVIBaseControlBar::StyleFloatMulti) != 0);
    if (bFloatsInGroup)
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        auto* pGroup = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, MiniFrameFromPoint(ptCursor, pFrame, TRUE));
        // Groups are joined only within the same dock site.
        if (pGroup != nullptr && pGroup->GetDockSite() == pFrame->GetDockSite())
            return JoinGroupAfterHover(pGroup, pFrame);
    }
    // Away from any group the one waited for is forgotten, so coming back to it starts a new
    // delay.
    m_pHoverFrame = nullptr;
    if (pBar == nullptr || pBar->GetEnabledAlignment() < CZUVIBaseControlBar::AlignLeft)
        return TRUE;

    CZUVIBaseControlBar* pTarget = nullptr;
    int nAction = pBar->DockAtCursor(s_nDockSensitivity, pTarget);
    // A bar can't dock to itself, so finding itself counts as finding nothing.
    if (pTarget == pBar)
    {
        pTarget = nullptr;
        nAction = DockActionNone;
    }
    // With smart docking active the delay is not used.
    if ((pTarget != nullptr || nAction == DockActionEdge) && !bSmart)
    {
        // The frame docks once the cursor has rested on one target for the delay.
        const BOOL bDockBar = pTarget != nullptr && !pTarget->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar));
        // An edge has no target and so takes the pane delay, as panes do; other bars have a delay
        // of their own.
        const int nDelay = bDockBar ? s_nDockBarHoverDelay : s_nPaneHoverDelay;
        // A change of target or action starts the wait again. The timer makes sure the test is
        // repeated even when the mouse then stays still.
        if (pTarget != m_pHoverTarget || nAction != m_nHoverAction)
        {
            m_nHoverStart = long(std::clock());
            m_pHoverTarget = pTarget;
            m_nHoverAction = nAction;
            pFrame->SetDockTimer(UINT(nDelay));
        }
        // The delay is compared directly with clock ticks, which are milliseconds in the Microsoft
        // runtime. With a start at 4000 and a delay of 500, the frame keeps waiting up to 4499 and
        // goes on at 4500.
        if (long(std::clock()) - m_nHoverStart < nDelay)
            return TRUE;
    }
    // The wait is over or there is no target: the state and timer are cleared before any docking,
    // so the next move starts afresh.
    m_pHoverTarget = nullptr;
    m_nHoverAction = DockActionNone;
    m_nHoverStart = long(std::clock());
    pFrame->KillDockTimer();

    const BOOL bPane = pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar));
    // Bars that are not panes dock straight to their target bar; with an edge but no target they
    // stay floating.
    if (!bPane && nAction != DockActionNone && pTarget != nullptr)
        return !pBar->DockToPoint(pTarget);
    if (bSmart || !bPane)
        return TRUE;
    if (nAction == DockActionEdge)
        return pFrame->DockByMethod(CZUVIControlBar::DockMouse, pTarget, 0);
    if (nAction == DockActionTab)
    {
        // The result is kept so that the layout can be redone before it is returned.
        const BOOL bResult = pFrame->DockByMethod(CZUVIControlBar::DockToRecent, pTarget, 0);
        RecalcDockingLayout();
        return bResult;
    }
    return TRUE;
}

// A floating group rested on for the pane delay takes the moving frame's panes.
BOOL CZUVIDockManager::JoinGroupAfterHover(CZUVIMultiMiniFrameWnd* pGroup, CZUVIMiniFrameWnd* pFrame)
{
    // Moving from one group straight onto another starts the delay again for the new one; the
    // frame's docking timer repeats the test while the mouse rests there. A group is no docking
    // target: the target waited for before is forgotten.
    if (pGroup != m_pHoverFrame)
    {
        m_pHoverFrame = pGroup;
        m_nHoverStart = long(std::clock());
        m_pHoverTarget = nullptr;
        m_nHoverAction = DockActionNone;
        pFrame->SetDockTimer(UINT(s_nPaneHoverDelay));
    }
    // The call that enters a group has just set the start time, so with a positive delay it waits
    // here.
    if (long(std::clock()) - m_nHoverStart < s_nPaneHoverDelay)
        return TRUE;
    // The hover state and timer are cleared before the panes are handed over, and pFrame is not
    // used after that.
    m_pHoverFrame = nullptr;
    pFrame->KillDockTimer();
    auto* pMoving = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pFrame);
    // A moving frame that is not itself a group hands over nothing, and TRUE is returned.
    return pMoving == nullptr || pGroup->DockFrameBars(pMoving, CZUVIControlBar::DockMouse);
}
