// The global utilities' docking helpers: finding dock managers, docking sides and targets while a
// pane or floating frame is dragged, and moving bars between parents.
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcList.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleCntrFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"

#include <array>

namespace
{
// Used as the set of sides to test and as the starting value for a side not yet determined.
constexpr DWORD kDockingAlignAny = CZUVIBaseControlBar::AlignAny;

// Null means either that the window is none of these frames or that its frame has no manager.
// FindDockManager goes on with its other checks in both cases.
CZUVIDockManager* DockingFrameDockManager(CWnd* pWnd)
{
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pWnd))
        return pFrame->GetDockManager();
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pWnd))
        return pMDIFrame->GetDockManager();
    if (auto* pInPlaceFrame = DYNAMIC_DOWNCAST(CZUVIOleIPFrameWnd, pWnd))
        return pInPlaceFrame->GetDockManager();
    if (auto* pDocInPlaceFrame = DYNAMIC_DOWNCAST(CZUVIOleDocIPFrameWnd, pWnd))
        return pDocInPlaceFrame->GetDockManager();
    if (auto* pMDIChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pWnd))
        return pMDIChild->GetDockManager();
    return nullptr;
}

// These windows end FindDockManager's walk up the parents.
BOOL DockingIsPlainDialog(CWnd* pWnd)
{
    return pWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet));
}

// The side a highlighted smart-docking marker stands for: outer markers 0 to 3, inner 4 to 7,
// each left, right, top, bottom; 0 for any other marker.
DWORD DockingMarkerSide(int nMarker, BOOL bOutside)
{
    static constexpr std::array<DWORD, 4> kSides{CZUVIBaseControlBar::AlignLeft, CZUVIBaseControlBar::AlignRight,
                                                 CZUVIBaseControlBar::AlignTop, CZUVIBaseControlBar::AlignBottom};
    // With bOutside off, marker 5 gives index 1, the right side, and marker 2 gives -2 and so no
    // side. With bOutside on, marker 5 is past the end of the table.
    const int nIndex = nMarker - (bOutside ? 0 : 4);
    return nIndex >= 0 && nIndex < int(kSides.size()) ? kSides[size_t(nIndex)] : 0;
}

// One candidate side and the screen area that selects it; DockSideHitTest takes the first band
// that is allowed and holds the point.
struct DockingBand
{
    DWORD dwAlignment;
    CRect rect;
};

// The bands in the order they are tried: top, left, bottom, right.
std::array<DockingBand, 4> DockingSideBands(const CRect& r, int s, BOOL bOutside, int nCaptionHeight,
                                            int nBottomTabHeight)
{
    // The bands overlap at the corners, where the order decides. For a rectangle (100, 100, 300,
    // 200) and a width of 10, the point (95, 95) lies in both the top and the left band, and top
    // wins.
    if (bOutside)
    {
        return {{{CZUVIBaseControlBar::AlignTop, CRect(r.left - s, r.top - s, r.right + s, r.top)},
                 {CZUVIBaseControlBar::AlignLeft, CRect(r.left - s, r.top - s, r.left, r.bottom + s)},
                 {CZUVIBaseControlBar::AlignBottom, CRect(r.left - s, r.bottom, r.right + s, r.bottom + s)},
                 {CZUVIBaseControlBar::AlignRight, CRect(r.right, r.top - s, r.right + s, r.bottom + s)}}};
    }
    // The bands reach to both sides of the edges, and the top and bottom ones also take in the
    // caption and the tabs. With the top edge at 100, a caption of 20 and a width of 10, the top
    // band runs from 90 to 130.
    return {{{CZUVIBaseControlBar::AlignTop, CRect(r.left - s, r.top - s, r.right + s, r.top + nCaptionHeight + s)},
             {CZUVIBaseControlBar::AlignLeft, CRect(r.left - s, r.top - s, r.left + s, r.bottom + s)},
             {CZUVIBaseControlBar::AlignBottom,
              CRect(r.left - s, r.bottom - nBottomTabHeight - s, r.right + s, r.bottom + s)},
             {CZUVIBaseControlBar::AlignRight, CRect(r.right - s, r.top - s, r.right + s, r.bottom + s)}}};
}

// The control bar a dragged window stands for: itself, or a floating frame's bar.
CZUVIControlBar* DockingDraggedBar(CWnd* pDragged, BOOL bSingleOnly)
{
    // A null result has different effects on the callers: CalcDockingPlacement skips its bar
    // checks but refuses to attach as a tab, and CanFloatInMultiFrame answers FALSE.
    if (auto* pMiniFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pDragged))
        return DYNAMIC_DOWNCAST(CZUVIControlBar, bSingleOnly ? pMiniFrame->GetSingleBar() : pMiniFrame->GetBar());
    return DYNAMIC_DOWNCAST(CZUVIControlBar, pDragged);
}

// A bar docks onto a floating target only with the same sides enabled, onto a docked one only
// when it may take the target's side.
BOOL DockingAlignmentsFit(const CZUVIControlBar& dragged, const CZUVIDockingControlBar& target)
{
    if (target.IsFloating())
        return dragged.GetEnabledAlignment() == target.GetEnabledAlignment();
    // The side's bits must all be among the enabled ones; sharing just some of them is not enough.
    const DWORD dwTargetSide = target.GetCurrentAlignment();
    return (dragged.GetEnabledAlignment() & dwTargetSide) == dwTargetSide;
}
}  // namespace

CZUVIDockManager* CZUVIGlobalUtils::FindDockManager(CWnd* pWnd)
{
    // Each round either returns or moves on from a floating frame without a manager of its own to
    // the next window up.
    while (pWnd != nullptr)
    {
        if (CZUVIDockManager* pDockManager = DockingFrameDockManager(pWnd))
            return pDockManager;
        if (DockingIsPlainDialog(pWnd))
        {
            // Besides ending the search, a dialog that is the main window is noted in
            // isDialogMainWindow. The flag is set here but not cleared, so it outlasts this call.
            CWnd* pMainWnd = AfxGetMainWnd();
            if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() == pWnd->GetSafeHwnd())
                isDialogMainWindow = TRUE;
            return nullptr;
        }
        // This frame's answer is final even when it is null; the walk does not go on to its
        // parent.
        if (auto* pContainerFrame = DYNAMIC_DOWNCAST(CZUVIOleCntrFrameWnd, pWnd))
            return pContainerFrame->GetDockManager();
        auto* pMiniFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pWnd);
        if (pMiniFrame == nullptr)
            return nullptr;
        if (CZUVIDockManager* pOwn = pMiniFrame->GetDockManager())
            return pOwn;
        // ownerFallback chooses the route: the dock site if it is set, the parent window if not.
        pWnd = ownerFallback ? pMiniFrame->GetDockSite() : pMiniFrame->GetParent();
    }
    return nullptr;
}

BOOL CZUVIGlobalUtils::DockSideHitTest(CPoint ptScreen, CZUVIBaseControlBar* pBar, int nSensitivity,
                                       CZUVIDockManager* pDockManager, BOOL bOutside, DWORD& dwAlignment,
                                       DWORD dwAllowedAlignments, const CRect* pRect)
{
    // A caller may pass no manager when it has a bar; the search then starts at the bar's parent,
    // since the bar itself is not a frame.
    if (pDockManager == nullptr && pBar != nullptr)
        pDockManager = FindDockManager(pBar->GetParent());
    const CZUVISmartDockingManager* pSmart =
        pDockManager != nullptr ? pDockManager->GetSmartDockingManagerPermanent() : nullptr;
    // While the markers are active, they alone decide: neither the point, the bar's rectangle nor
    // the allowed alignments are looked at.
    if (pSmart != nullptr && pSmart->IsActive())
    {
        const DWORD dwSide = DockingMarkerSide(pSmart->GetHighlightedMarker(), bOutside);
        // On every FALSE return dwAlignment keeps the caller's value, so it should be initialized
        // before the call.
        if (dwSide == 0)
            return FALSE;
        dwAlignment = dwSide;
        return TRUE;
    }

    CRect rect;
    // The bar's window rectangle takes precedence, and pRect counts only when there is no bar.
    // Both are in screen coordinates, like the point.
    if (pBar != nullptr)
        pBar->GetWindowRect(&rect);
    else if (pRect != nullptr)
        rect = *pRect;
    else
        return FALSE;

    // These stay 0 for a plain rectangle or a bar of another kind, and the bands then just
    // straddle the edges.
    int nCaptionHeight = 0;
    int nBottomTabHeight = 0;
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar))
    {
        nCaptionHeight = pPane->GetCaptionHeight();
        CRect rectTopTabs;
        CRect rectBottomTabs;
        pPane->GetTabAreas(rectTopTabs, rectBottomTabs);
        nBottomTabHeight = rectBottomTabs.Height();
    }
    for (const DockingBand& band : DockingSideBands(rect, nSensitivity, bOutside, nCaptionHeight, nBottomTabHeight))
    {
        // A side that is not allowed is skipped, so in an overlapping corner the next band can
        // still win: where top is excluded, the corner point goes to left.
        if ((dwAllowedAlignments & band.dwAlignment) != 0 && band.rect.PtInRect(ptScreen))
        {
            dwAlignment = band.dwAlignment;
            return TRUE;
        }
    }
    return FALSE;
}

// The result is TRUE on every path; whether there is a target shows only in pTarget. The two flags
// are inputs to the searches below as well, so the caller has to set them to FALSE first.
BOOL CZUVIGlobalUtils::FindDockTarget(const CZUVIBarContainerManager& containerManager, CPoint ptScreen,
                                      CZUVIDockingControlBar*& pTarget, DWORD& dwAlignment, BOOL& bOnTabArea,
                                      BOOL& bOnCaption)
{
    // A hit on a caption settles the target at once and leaves dwAlignment as the caller set it.
    if (containerManager.SingleBarFromCaption(ptScreen, pTarget))
    {
        bOnCaption = TRUE;
        return TRUE;
    }
    const int nSensitivity = CZUVIDockManager::s_nDockSensitivity;
    CZUVIDockingControlBar* pFound =
        containerManager.BarFromPointForDocking(ptScreen, nSensitivity, TRUE, bOnTabArea, bOnCaption);
    // With no hit from the first search, the second one's result is taken as it is, null included,
    // and no side is tested.
    if (pFound == nullptr)
    {
        pTarget = containerManager.BarFromPointForDocking(ptScreen, nSensitivity, FALSE, bOnTabArea, bOnCaption);
        return TRUE;
    }
    // The side test runs only when the point is on neither the tabs nor the caption, so in those
    // cases dwAlignment is not changed. The null manager makes the test look it up from the pane's
    // parent.
    const BOOL bOnSide = bOnTabArea || bOnCaption ||
                         DockSideHitTest(ptScreen, pFound, nSensitivity, nullptr, FALSE, dwAlignment, kDockingAlignAny);
    // A point over the middle of a pane, away from its edges, tabs and caption, yields no target.
    pTarget = bOnSide ? pFound : nullptr;
    return TRUE;
}

void CZUVIGlobalUtils::CalcDockingPlacement(const CZUVIBarContainerManager& containerManager, CWnd* pDragged,
                                            CPoint ptScreen, CRect& rectPlacement, BOOL& bAttachAsTab,
                                            CZUVIDockingControlBar*& pTarget)
{
    // The outputs are reset before the first early return. Afterwards an empty rectangle is the
    // sign that nothing can dock, because pTarget may still be set when a later check fails.
    rectPlacement.SetRectEmpty();
    bAttachAsTab = FALSE;
    pTarget = nullptr;
    // The high bit tells whether the key is down at this moment, so pressing or releasing Ctrl
    // during a drag takes effect at the next call.
    if ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0)
        return;

    // If the point is on a caption or tab area, this value survives the search, and the side check
    // further down is then met by any enabled side.
    DWORD dwAlignment = kDockingAlignAny;
    BOOL bOnTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    FindDockTarget(containerManager, ptScreen, pTarget, dwAlignment, bOnTabArea, bOnCaption);
    if (pTarget == nullptr)
        return;

    // A mini frame is asked for its single bar. Without one, the checks on the bar's own
    // alignments are skipped.
    const CZUVIControlBar* pDraggedBar = DockingDraggedBar(pDragged, TRUE);
    if (pDraggedBar != nullptr && !DockingAlignmentsFit(*pDraggedBar, *pTarget))
        return;

    if (bOnCaption || bOnTabArea)
    {
        // Joining as a tab needs panes on both sides and exactly equal enabled sides, which is
        // stricter than the fit tested above for a docked target.
        bAttachAsTab = pTarget->IsPaneKind() && IsPaneKindWindow(pDragged) && pDraggedBar != nullptr &&
                       pDraggedBar->GetEnabledAlignment() == pTarget->GetEnabledAlignment();
        if (!bAttachAsTab)
            return;
    }

    // A docked target takes any dragged window that its pane accepts, while a floating one also
    // requires that the dragged window may share a floating frame.
    const BOOL bMayDock = (pTarget->IsDocked() || CanFloatInMultiFrame(pDragged)) &&
                          (pDraggedBar == nullptr || pTarget->CanAcceptBar(pDraggedBar));
    // A pane can't be docked to itself, nor a floating frame to a pane that it holds.
    const BOOL bOntoItself = pDragged == pTarget || pDragged == pTarget->GetParentMiniFrame();
    // The global switch overrides the bar's own choice of sides, and without a single bar there is
    // nothing to check against.
    const BOOL bSideEnabled = CZUVIDockManager::s_bDockAtAnySide || pDraggedBar == nullptr ||
                              (pDraggedBar->GetEnabledAlignment() & dwAlignment) != 0;
    if (!bMayDock || bOntoItself || !bSideEnabled)
    {
        // A tab attachment may already have been granted above, so it is withdrawn to agree with
        // the empty rectangle.
        bAttachAsTab = FALSE;
        return;
    }
    CRect rectTarget;
    pTarget->GetWindowRect(&rectTarget);
    // The dragged window's present rectangle is what the split calculation starts from. The target
    // rectangle and the slider values are local, so the caller sees only the placement.
    pDragged->GetWindowRect(&rectPlacement);
    CRect rectSlider;
    DWORD dwSliderStyle = 0;
    containerManager.CalcSplitRects(rectTarget, rectPlacement, rectSlider, dwSliderStyle, dwAlignment, CSize(0, 0));
}

BOOL CZUVIGlobalUtils::IsPaneKindWindow(CWnd* pWnd)
{
    // A floating frame answers for what it holds. Null and windows that are neither such a frame
    // nor a bar end up at FALSE.
    if (auto* pMiniFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pWnd))
        return pMiniFrame->HoldsPaneKind();
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pWnd))
        return pBar->IsPaneKind();
    return FALSE;
}

BOOL CZUVIGlobalUtils::CanFloatInMultiFrame(CWnd* pWnd)
{
    // Unlike the placement code, this asks a floating frame for its bar without insisting on a
    // single one.
    const CZUVIControlBar* pBar = DockingDraggedBar(pWnd, FALSE);
    if (pBar == nullptr)
        return FALSE;
    // A tabbed bar already inside a multi-bar frame qualifies even without the style tested below.
    if (pBar->IsTabbed() && DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pBar->GetParentMiniFrame()) != nullptr)
        return TRUE;
    return (pBar->GetBarStyle() & CZUVIBaseControlBar::StyleFloatMulti) != 0;
}

void CZUVIGlobalUtils::ReparentBars(const CObList& bars, CWnd* pNewParent, BOOL bVisibleOnly)
{
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        // GetNext moves the position on before the entry is used, so skipping one with continue
        // does not stall the loop.
        auto* pBar = DYNAMIC_DOWNCAST(CWnd, bars.GetNext(pos));
        // This reads the bar's own style bit and not its actual visibility, so a bar inside a
        // hidden parent still counts as visible.
        if (pBar == nullptr || (bVisibleOnly && (pBar->GetStyle() & WS_VISIBLE) == 0))
            continue;
        // Sliders just change their parent; they are neither hidden nor moved.
        if (pBar->IsKindOf(RUNTIME_CLASS(CZUVISlider)))
        {
            pBar->SetParent(pNewParent);
            continue;
        }
        CRect rect;
        pBar->GetWindowRect(&rect);
        // Hidden before the change of parent, so that the bar does not appear in the new parent at
        // its old coordinates.
        pBar->ShowWindow(SW_HIDE);
        pBar->SetParent(pNewParent);
        // Moving it by its own size puts it just beyond the top left corner: a bar of 200 by 50
        // goes to (-200, -50). The size stays for the layout that follows.
        pBar->SetWindowPos(nullptr, -rect.Width(), -rect.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Shown only once it is parked. With bVisibleOnly off, this also shows bars that were
        // hidden before.
        pBar->ShowWindow(SW_SHOW);
    }
}

void CZUVIGlobalUtils::ForceFrameRelayout(CZUVIDockManager* pDockManager, BOOL bForce, BOOL bEvenWhenHidden,
                                          BOOL bSendFrameChange)
{
    // Without bForce the call does nothing unless the tabbed pane layout flag is set.
    if (pDockManager == nullptr || (!bForce && !CZUVIDockManager::s_bTabbedPaneLayout))
        return;
    CFrameWnd* pFrame = pDockManager->GetDockSiteFrameWnd();
    if (pFrame->GetSafeHwnd() == nullptr || (!bEvenWhenHidden && !pFrame->IsWindowVisible()))
        return;

    // The flag holds for the duration of the size changes below. It is set for these two kinds of
    // frame and keeps its earlier value for others.
    if (pFrame->IsKindOf(RUNTIME_CLASS(CZUVIFrameWnd)) || pFrame->IsKindOf(RUNTIME_CLASS(CZUVIMDIFrameWnd)))
        relayoutMaximized = (pFrame->GetStyle() & WS_MAXIMIZE) != 0;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    pFrame->SetRedraw(FALSE);
    // Setting the present size again would not count as a change, so an 800 by 600 frame goes to
    // 801 by 601 and back, and each step makes it lay itself out.
    pFrame->SetWindowPos(nullptr, 0, 0, rect.Width() + 1, rect.Height() + 1, kResizeOnly);
    pFrame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), kResizeOnly);
    // Redrawing must be on again before the frame change and the repaint below, or they would not
    // show.
    pFrame->SetRedraw(TRUE);
    if (bSendFrameChange)
    {
        pFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    // Cleared only after the last size change, so that layouts handled during those calls can
    // still read it.
    relayoutMaximized = FALSE;
    // Turning redrawing back on does not paint what was missed meanwhile, so the frame and its
    // children are repainted at once.
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
