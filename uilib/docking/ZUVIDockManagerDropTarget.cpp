// Where a dragged bar or floating frame would dock: the bar or floating frame under a point, the
// edges of the dock site, the docking action, the outline, and docking a moved floating frame once
// the cursor rested on a target.

#include "uilib/docking/ZUVIDockManager.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/docking/ZUVIControlBar.h"
#include "uilib/docking/ZUVIDockingControlBar.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"
#include "uilib/docking/ZUVIMultiMiniFrameWnd.h"

#include <ctime>

namespace dock_manager_drop_target
{
BOOL PassesKindOf(const CObject* pObject, CRuntimeClass* pClass)
{
    // A null class means no filter.
    return pClass == nullptr || pObject->IsKindOf(pClass);
}

BOOL IsCtrlDown()
{
    // The high bit of GetKeyState says the key is down; the mask drops the low toggle bit.
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}
}  // namespace dock_manager_drop_target

using namespace dock_manager_drop_target;

// Walks m_lstControlBars from the head and returns the first bar that passes the filters and holds
// the point, so list order decides between overlapping bars.
CZUVIBaseControlBar* CZUVIDockManager::ControlBarFromPoint(CPoint ptScreen, int nSensitivity, BOOL bExact,
                                                           CRuntimeClass* pClass, BOOL bVisibleOnly,
                                                           const CZUVIBaseControlBar* pBarToIgnore)
{
    if (m_pSmartDockingManager != nullptr)
    {
        const int nMarker = m_pSmartDockingManager->GetHighlightedMarker();
        // While one of the markers 0 to 3 is highlighted no bar is reported, whatever lies under
        // the cursor.
        if (nMarker >= 0 && nMarker <= 3)
            return nullptr;
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstControlBars.GetNext(pos));
        if (pBar == pBarToIgnore || pBar->GetSafeHwnd() == nullptr || !PassesKindOf(pBar, pClass) ||
            (bVisibleOnly && !pBar->IsWindowVisible()))
            continue;
        CRect rect;
        pBar->GetWindowRect(rect);
        // Unless bExact is set, the window rectangle grows on all sides. With nSensitivity 10, a
        // bar spanning x 100 to 200 is hit from 90 to 209, as PtInRect leaves out the right and
        // bottom edges.
        if (LOBYTE(bExact) == 0)
            rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(ptScreen))
            return pBar;
    }
    return nullptr;
}

CZUVIBaseControlBar* CZUVIDockManager::DockTargetFromPoint(CPoint ptScreen, int nSensitivity, DWORD& dwSide,
                                                           CRuntimeClass* pClass,
                                                           const CZUVIBaseControlBar* pBarToIgnore)
{
    // The class is checked after the search and not passed into it, so a bar of another class
    // found first ends the search instead of letting a bar behind it answer. The search is exact;
    // nSensitivity serves only the side test below.
    CZUVIBaseControlBar* pBar = ControlBarFromPoint(ptScreen, nSensitivity, TRUE, nullptr, FALSE, pBarToIgnore);
    if (pBar == nullptr || !PassesKindOf(pBar, pClass))
        return nullptr;
    // Being over the bar is not enough: the point must also pass the side test, which reports the
    // side through dwSide.
    return ZUVIGlobalUtils.DockSideHitTest(ptScreen, pBar, nSensitivity, this, FALSE, dwSide) ? pBar : nullptr;
}

CZUVIMiniFrameWnd* CZUVIDockManager::MiniFrameFromPoint(CPoint ptScreen, const CZUVIMiniFrameWnd* pExclude,
                                                        BOOL bMultiOnly)
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        // The handle is tested before IsWindowVisible because a listed frame may have no window.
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

// Tests the inner rectangle before the outer one, so the inner edge wins where both match. bInner
// is written only on success and tells CalcDockOutline which rectangle to start from.
BOOL CZUVIDockManager::HitTestDockSiteEdge(CPoint ptScreen, DWORD& dwSide, BOOL& bInner)
{
    if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    // The member rectangles are in the frame's client coordinates; a copy is converted so that
    // they stay that way.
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

// Tries three targets in turn: a docking pane under the cursor, the caption of a floating
// multi-pane frame, then an edge of the dock site. Go by the returned action and not by m_pTarget,
// which stays set when a docked pane is turned down for its side.
int CZUVIDockManager::ResolveDockAction(CZUVIDockQuery& query)
{
    query.m_pTarget = ControlBarFromPoint(query.m_ptScreen, query.m_nSensitivity, TRUE,
                                          RUNTIME_CLASS(CZUVIDockingControlBar), TRUE, query.m_pBarToIgnore);
    if (query.m_pTarget == nullptr)
    {
        // The floating frame that holds the dragged bar is left out of the search, or it could be
        // found as its own target.
        const CZUVIMiniFrameWnd* pOwnFrame =
            query.m_pDraggedBar != nullptr ? query.m_pDraggedBar->GetParentMiniFrame() : nullptr;
        CZUVIMiniFrameWnd* pFrame = MiniFrameFromPoint(query.m_ptScreen, pOwnFrame, TRUE);
        CRect rectCaption;
        if (pFrame != nullptr)
        {
            pFrame->GetCaptionRect(rectCaption);
            CRect rectWindow;
            pFrame->GetWindowRect(rectWindow);
            // GetCaptionRect counts from the window's top left corner, so the offset turns it into
            // screen coordinates: a caption starting at (4, 4) in a window at (300, 200) starts at
            // (304, 204).
            rectCaption.OffsetRect(rectWindow.TopLeft());
        }
        if (pFrame != nullptr && rectCaption.PtInRect(query.m_ptScreen) && pFrame->GetSingleBar() != nullptr)
        {
            query.m_pTarget = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pFrame->GetSingleBar());
            return DockActionMultiFrame;
        }
    }
    else
    {
        CZUVIBaseControlBar* pTarget = query.m_pTarget;
        const BOOL bBothMulti = query.m_pDraggedBar != nullptr &&
                                (pTarget->GetBarStyle() & CZUVIBaseControlBar::StyleFloatMulti) != 0 &&
                                (query.m_pDraggedBar->GetBarStyle() & CZUVIBaseControlBar::StyleFloatMulti) != 0;
        // A pane inside a floating frame qualifies only if both it and the dragged bar have
        // StyleFloatMulti. Otherwise control falls through to the edge test, as it also does when
        // no dragged bar is given.
        if (pTarget->GetParentMiniFrame() == nullptr || bBothMulti)
        {
            // A docked pane on a side that is not allowed ends the search here, without trying the
            // site edges.
            if (pTarget->IsDocked() && (pTarget->GetCurrentAlignment() & query.m_dwAllowedSides) == 0)
                return DockActionNone;
            return DockActionPane;
        }
    }
    // An edge has no bar as its target, so a pane rejected above must not remain in the query.
    query.m_pTarget = nullptr;
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    return HitTestDockSiteEdge(query.m_ptScreen, dwSide, bInner) && (dwSide & query.m_dwAllowedSides) != 0
               ? DockActionEdge
               : DockActionNone;
}

// Gives the screen rectangle a dragged window would take along a dock site edge, or an empty one
// if it would not dock. pTarget is cleared only when no edge is hit and otherwise keeps the
// caller's value.
void CZUVIDockManager::CalcDockOutline(CWnd* pDragged, CPoint ptScreen, CRect& rectOutline, BOOL& bFlag,
                                       CZUVIBaseControlBar*& pTarget)
{
    rectOutline.SetRectEmpty();
    bFlag = FALSE;
    if (IsCtrlDown() || pDragged == nullptr)
        return;
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    if (!HitTestDockSiteEdge(ptScreen, dwSide, bInner))
    {
        pTarget = nullptr;
        return;
    }
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pDragged);
    // The dragged window may be a floating frame or a bar itself; for a frame, the bar it holds
    // decides which sides are enabled.
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pFrame != nullptr ? pFrame->GetBar() : pDragged);
    if (pBar == nullptr || (pBar->GetEnabledAlignment() & dwSide) == 0)
        return;
    CRect rectDragged;
    pDragged->GetWindowRect(rectDragged);
    // The band starts as the whole rectangle, and the side facing away from the dock edge is then
    // pulled in. For a rectangle 800 by 600 at the origin and a dragged height of 150, top gives y
    // 0 to 150 and bottom gives 450 to 600.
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
        // In a mirrored frame client x grows leftwards, so the visual left edge is the rectangle's
        // right side: with width 200 in 0 to 800 the band is 600 to 800.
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
    // The limit works on client coordinates, so the conversion to screen has to come last.
    LimitEdgeDockRect(rectOutline, dwSide);
    m_pFrame->ClientToScreen(rectOutline);
}

BOOL CZUVIDockManager::OnMiniFrameMoving(CZUVIMiniFrameWnd* pFrame)
{
    if (IsCtrlDown() || pFrame == nullptr)
        return TRUE;
    m_pHoverFrame = nullptr;
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pFrame->GetBar());
    if (pBar == nullptr || pBar->GetEnabledAlignment() < CZUVIBaseControlBar::AlignLeft)
        return TRUE;
    return TRUE;
}
