// Moving the floating frame by its caption and docking its bar where it is dropped: drag mode, the
// mouse-move and button-up steps, cancelling, preset docking and docking back on double-click.
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleCntrFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"

namespace mini_frame_drag
{
BOOL IsCtrlDown()
{
    // The high bit tells that the key is down; the low bit is just its toggle state and is masked
    // out.
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

CPoint CursorPos()
{
    CPoint point;
    ::GetCursorPos(&point);
    return point;
}
}  // namespace mini_frame_drag

void CZUVIMiniFrameWnd::EnterDragMode(HWND hWndKeptForDrag)
{
    // Entering twice is harmless: a drag already under way keeps its start point and its capture.
    if (m_bDragging)
        return;
    // The capture keeps mouse moves coming while the cursor is outside the frame. Losing it to
    // another window ends the drag in OnCaptureChanged.
    SetCapture();
    // The first window handed over is kept. It is destroyed when the drag ends, in
    // SetBarDragState.
    if (m_hWndKeptForDrag == nullptr)
        m_hWndKeptForDrag = hWndKeptForDrag;
    m_bDragging = TRUE;
    SetBarDragState(TRUE);
    // The drag counts from where the mouse was when the message that starts it was queued.
    const CPoint ptCursor = ZUVIGlobalUtils.GetMessagePoint();
    m_ptOutlineLast = ptCursor;
    GetWindowRect(&m_rectOutline);
    const int nMode = GetDockingMode();
    if ((nMode & DockImmediate) != 0 && (nMode & DockSmart) == 0)
        ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    // The start point stays fixed and serves to detect the first real movement, while
    // m_ptOutlineLast advances with the steps and gives the distance of each one.
    m_ptDragStart = ptCursor;
    m_dragFrame.Init(this);
    m_dragFrame.m_ptLast = ptCursor;
    if (CZUVIDockManager* pDockManager = FindDockManager())
        pDockManager->SortMiniFramesByZOrder();
}

void CZUVIMiniFrameWnd::EndDragFeedback()
{
    m_dragFrame.EndDrawDragFrame(TRUE);
    m_dragFrame.ResetState();
}

// Tells the bar about both ends of a drag. At the end it also destroys the window that was kept
// for the drag, if that window still exists.
void CZUVIMiniFrameWnd::SetBarDragState(BOOL bDragging)
{
    if (CZUVIControlBar* pBar = GetControlBar())
        pBar->SetDragMode(bDragging);
    if (bDragging)
        return;
    if (::IsWindow(m_hWndKeptForDrag))
        ::DestroyWindow(m_hWndKeptForDrag);
    m_hWndKeptForDrag = nullptr;
}

// Ends the capture, the timer and the bar's drag state. The drag outline and the docking markers
// are not touched; CancelDrag and OnLButtonUp deal with them separately.
void CZUVIMiniFrameWnd::EndDrag()
{
    // Cleared first: releasing the capture is no capture loss to cancel.
    m_bDragging = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // A hover left waiting when the button goes up docks nothing afterwards.
    KillDockTimer();
    SetBarDragState(FALSE);
}

void CZUVIMiniFrameWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Swallows a single mouse move and clears the flag, so the next one is handled normally.
    if (m_bIgnoreNextMove)
    {
        m_bIgnoreNextMove = FALSE;
        return;
    }
    if (!m_bDragging)
    {
        ClientToScreen(&point);
        OnPressCaptionButton(point);
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    // DragStep works in screen coordinates, so the current cursor position is used instead of the
    // client point of the message.
    DragStep(mini_frame_drag::CursorPos());
}

// Restores a maximized frame and puts the cursor in the middle of its caption. For a window from
// 100 to 300 with its top at 50 and a caption of 20, that is (200, 60). The drag points are reset
// to the same spot, otherwise the next step would add the distance from the old cursor position.
void CZUVIMiniFrameWnd::RestoreForDrag()
{
    RestoreFromMaximized();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CPoint ptCaption((rectWindow.left + rectWindow.right) / 2, rectWindow.top + GetCaptionHeight() / 2);
    ::SetCursorPos(ptCaption.x, ptCaption.y);
    m_ptOutlineLast = ptCaption;
    m_ptDragStart = ptCaption;
    m_rectOutline = rectWindow;
}

void CZUVIMiniFrameWnd::StartSmartDocking()
{
    CZUVIDockManager* pDockManager = FindDockManager();
    if (pDockManager == nullptr)
        return;
    if (CZUVISmartDockingManager* pSmart = pDockManager->GetSmartDockingManager())
    {
        // The markers get the dock manager's inner area before they start.
        pSmart->SetOuterRect(pDockManager->GetInnerRect());
        pSmart->Start(this);
    }
}

// One step of the drag: restore a maximized frame, notice the first movement, then either shift
// the outline or look for a docking target and move the frame. Each stage may end the step, so the
// order decides which behaviour wins.
void CZUVIMiniFrameWnd::DragStep(CPoint ptScreen)
{
    const BOOL bMoved = ptScreen != m_ptDragStart;
    // A maximized frame is restored on the first movement and the step ends there; the following
    // moves start from the new cursor position.
    if (!m_rectRestore.IsRectEmpty() && bMoved)
    {
        RestoreForDrag();
        return;
    }
    if (!m_bMovedSinceDragStart)
    {
        // Until the mouse leaves the start point nothing happens, so a click or a double-click
        // brings up no markers. Once the flag is set, coming back to the start point counts as
        // movement like any other.
        if (!bMoved)
            return;
        m_bMovedSinceDragStart = TRUE;
        const auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, GetSingleBar());
        // Markers are started for a docking pane that may dock on at least one side; other bars
        // just move.
        if ((GetDockingMode() & DockSmart) != 0 && pPane != nullptr &&
            (pPane->GetEnabledAlignment() & CZUVIBaseControlBar::AlignAny) != 0)
            StartSmartDocking();
    }

    // Work-area fitting follows the monitor under the cursor for the length of the step.
    const CZUVIScopedValue cursorMonitor(ZUVIGlobalUtils.placeAtCursor, TRUE);
    const int nMode = GetDockingMode();
    CZUVIDockManager* pDockManager = FindDockManager();
    if ((nMode & DockSmart) != 0 && pDockManager != nullptr)
    {
        if (CZUVISmartDockingManager* pMarkers = pDockManager->GetSmartDockingManager())
            pMarkers->OnPosChange(ptScreen);
    }
    if ((nMode & DockOutline) != 0)
    {
        // The outline follows the cursor; the frame moves there when the button goes up.
        m_rectOutline.OffsetRect(ptScreen - m_ptOutlineLast);
        m_ptOutlineLast = ptScreen;
        m_dragFrame.MoveDragFrame();
        return;
    }
    CZUVISmartDockingManager* pSmart =
        pDockManager != nullptr ? pDockManager->GetSmartDockingManagerPermanent() : nullptr;
    // When this is true, both the dock manager and the smart docking manager exist, which the
    // dereferences below rely on.
    const BOOL bMarkersShown = (nMode & DockSmart) != 0 && pSmart != nullptr && pSmart->IsActive();
    // Holding Ctrl suppresses docking: the markers are hidden and the frame just follows the
    // cursor. StartDockingDrag refuses to dock under the same condition.
    const BOOL bCtrl = mini_frame_drag::IsCtrlDown();
    BOOL bAttachAsTab = FALSE;
    if (bMarkersShown && !bCtrl)
    {
        bAttachAsTab = TrackSmartTargets(*pDockManager, *pSmart, ptScreen);
        // A central group that moved under the cursor takes the highlight from there.
        pSmart->OnPosChange(ptScreen);
    }
    else if (bMarkersShown)
        pSmart->ShowMarkers(FALSE);
    // Read after the second OnPosChange, because TrackSmartTargets may have moved the central
    // group under the cursor.
    const int nMarker = bMarkersShown ? pSmart->GetHighlightedMarker() : CZUVISmartDockingManager::MarkerNone;

    if (!bMarkersShown)
        MoveWindowWithCursor(ptScreen);
    else if (nMarker == CZUVISmartDockingManager::MarkerNone || bCtrl)
    {
        // While a tab preview is shown the frame stands still and m_ptOutlineLast is not advanced.
        // If the cursor travels 40 pixels meanwhile, the next MoveWindowWithCursor makes up the
        // whole 40, so the frame keeps its place under the cursor.
        if (!bAttachAsTab)
        {
            m_dragFrame.RemoveTabPreview();
            pSmart->HidePlace();
            MoveWindowWithCursor(ptScreen);
        }
    }
    else
    {
        // Over a marker the frame waits; the place marker shows where the pane would land.
        m_dragFrame.RemoveTabPreview();
        m_dragFrame.MoveDragFrame(TRUE);
    }
    if ((nMode & DockSmart) == 0)
        ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
}

// Looks for a target in order: the caption of another floating frame, the caption or tabs of a
// pane, the body of a pane, and last the whole dock area. TRUE means that a tab preview is
// showing; in the other cases the markers are arranged and the result is FALSE.
BOOL CZUVIMiniFrameWnd::TrackSmartTargets(CZUVIDockManager& dockManager, CZUVISmartDockingManager& smart,
                                          CPoint ptScreen)
{
    auto* pDragged = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    if (pDragged == nullptr)
        return FALSE;
    const DWORD dwDraggedAlignment = pDragged->GetEnabledAlignment();
    const auto showTabOutline = [this, &smart](CZUVIDockingControlBar* pPane)
    {
        smart.ShowMarkers(FALSE);
        // Moving straight from one pane to another removes the old preview first, so two are not
        // shown together.
        if (m_dragFrame.m_pPreviewedTarget != pPane)
            m_dragFrame.RemoveTabPreview();
        m_dragFrame.PlaceTabPreview(pPane);
        return TRUE;
    };

    // The caption of a pane floating alone takes the held pane as a tab.
    if (CZUVIMiniFrameWnd* pOther = dockManager.MiniFrameFromPoint(ptScreen, this, FALSE))
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pOther->GetSingleBar());
        CRect rectCaption;
        pOther->GetCaptionRect(rectCaption);
        CRect rectOther;
        pOther->GetWindowRect(&rectOther);
        // GetCaptionRect counts from the other frame's corner, so it is moved to screen
        // coordinates before the test.
        rectCaption.OffsetRect(rectOther.TopLeft());
        if (pPane != nullptr && pDragged->IsPaneKind() && pPane->CanAcceptMiniFrame(this) &&
            ZUVIGlobalUtils.CanFloatInMultiFrame(pDragged) && pPane->GetEnabledAlignment() == dwDraggedAlignment &&
            rectCaption.PtInRect(ptScreen))
            return showTabOutline(pPane);
    }

    auto* pFound = DYNAMIC_DOWNCAST(
        CZUVIDockingControlBar,
        dockManager.ControlBarFromPoint(ptScreen, CZUVIDockManager::s_nDockSensitivity, TRUE, nullptr, TRUE, pDragged));
    const BOOL bFoundFloats = pFound != nullptr && pFound->GetParentMiniFrame() != nullptr;
    // Joining a pane that floats also requires that the dragged bar may share a floating frame;
    // for a docked pane this condition is skipped.
    const BOOL bMayJoin = pFound != nullptr && (!bFoundFloats || ZUVIGlobalUtils.CanFloatInMultiFrame(pDragged)) &&
                          pDragged->IsPaneKind() && pFound->CanAcceptBar(pDragged);
    if (bMayJoin && pFound->GetEnabledAlignment() == dwDraggedAlignment)
    {
        CRect rectFound;
        pFound->GetWindowRect(&rectFound);
        CRect rectTabsTop;
        CRect rectTabsBottom;
        pFound->GetTabAreas(rectTabsTop, rectTabsBottom);
        // The caption is the top strip of the pane: with its top at 100 and a caption of 20,
        // heights 100 to 119 count.
        const BOOL bOnCaption = rectFound.PtInRect(ptScreen) && ptScreen.y < rectFound.top + pFound->GetCaptionHeight();
        if (bOnCaption || rectTabsTop.PtInRect(ptScreen) || rectTabsBottom.PtInRect(ptScreen))
            return showTabOutline(pFound);
    }

    // An earlier step may have hidden the markers for a tab preview, so they are shown again once
    // no tab target is found.
    smart.ShowMarkers(TRUE);
    const BOOL bInContainer = pFound != nullptr && !bFoundFloats && pFound->GetDefaultSlider() != nullptr;
    // For a docked pane one common side is enough, while a floating pane must allow exactly the
    // same sides as the dragged one.
    if (bMayJoin && ((bInContainer && (pFound->GetEnabledAlignment() & dwDraggedAlignment) != 0) ||
                     (bFoundFloats && pFound->GetEnabledAlignment() == dwDraggedAlignment)))
    {
        CRect rectFound;
        pFound->GetWindowRect(&rectFound);
        // The centre is offered when both panes allow the same sides. If one allows left and right
        // and the other left alone, a docked target still gets the group, but without the centre.
        const BOOL bCentre = HoldsPaneKind() && pFound->GetEnabledAlignment() == dwDraggedAlignment;
        smart.MoveCentralGroup(rectFound, bCentre ? 1 : 0, dwDraggedAlignment);
        smart.ShowCentralGroup(TRUE, dwDraggedAlignment);
        return FALSE;
    }
    CRect rectOuter = dockManager.GetOuterRect();
    // The dock area is converted from the site's client coordinates before it is compared with the
    // screen point.
    if (CWnd* pDockSite = dockManager.GetDockSiteFrameWnd())
        pDockSite->ClientToScreen(&rectOuter);
    if (rectOuter.PtInRect(ptScreen))
    {
        const auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, dockManager.GetDockSiteFrameWnd());
        // Over the dock area the centre stands for a tabbed document, so it needs an MDI frame
        // that shows document tabs and a pane that can become one. DropsAsTabbedDocument acts on
        // it at the release.
        const BOOL bDocumentCentre =
            pMDIFrame != nullptr && pMDIFrame->ShowsDocumentTabs() && pDragged->CanBecomeMDITab();
        smart.MoveCentralGroup(rectOuter, bDocumentCentre ? 1 : 0, dwDraggedAlignment);
        smart.ShowCentralGroup(TRUE, dwDraggedAlignment);
        return FALSE;
    }
    const int nMarker = smart.GetHighlightedMarker();
    // Away from the dock area the central group is hidden unless one of the side markers is
    // highlighted.
    if (nMarker < 0 || nMarker >= CZUVISmartDockingManager::SideMarkerCount)
        smart.ShowCentralGroup(FALSE, dwDraggedAlignment);
    return FALSE;
}

void CZUVIMiniFrameWnd::MoveWindowWithCursor(CPoint ptCursor)
{
    // The dock site hears of the move first and may dock the frame in response. FALSE means that
    // the frame must not be moved any more in this step.
    if (!NotifyMoveToDockSite())
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rectWindow.OffsetRect(ptCursor - m_ptOutlineLast);
    SetWindowPos(nullptr, rectWindow.left, rectWindow.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_ptOutlineLast = ptCursor;
    // The outline is read back from the window, so it matches where the frame really ended up.
    GetWindowRect(&m_rectOutline);
}

void CZUVIMiniFrameWnd::MoveDragOutline()
{
    const CPoint ptCursor = mini_frame_drag::CursorPos();
    m_rectOutline.OffsetRect(ptCursor - m_ptOutlineLast);
    m_ptOutlineLast = ptCursor;
}

BOOL CZUVIMiniFrameWnd::NotifyMoveToDockSite()
{
    // A frame without a dock site simply moves. A library frame hears of the move through its own
    // slot, which an application frame may override; its dock manager may dock the frame there.
    CWnd* pDockSite = GetDockSite();
    if (pDockSite == nullptr)
        return TRUE;
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pDockSite))
        return pMDIFrame->OnFloatingFrameMoved(this);
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pDockSite))
        return pFrame->OnFloatingFrameMoved(this);
    if (auto* pInPlaceFrame = DYNAMIC_DOWNCAST(CZUVIOleIPFrameWnd, pDockSite))
        return pInPlaceFrame->OnFloatingFrameMoved(this);
    if (auto* pDocInPlaceFrame = DYNAMIC_DOWNCAST(CZUVIOleDocIPFrameWnd, pDockSite))
        return pDocInPlaceFrame->OnFloatingFrameMoved(this);
    if (auto* pMDIChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pDockSite))
        return pMDIChild->OnFloatingFrameMoved(this);
    if (auto* pContainerFrame = DYNAMIC_DOWNCAST(CZUVIOleCntrFrameWnd, pDockSite))
        return pContainerFrame->OnFloatingFrameMoved(this);
    // A dock site of another class answers FALSE, and MoveWindowWithCursor then leaves the frame
    // where it is.
    return FALSE;
}

void CZUVIMiniFrameWnd::OnMoving(UINT nSide, LPRECT lpRect)
{
    CWnd::OnMoving(nSide, lpRect);
    // The answer is ignored here because the system is moving the window itself.
    NotifyMoveToDockSite();
}

void CZUVIMiniFrameWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // A release that belonged to a caption button is used up there. The window check comes
        // after the call, because the action may have destroyed the window.
        if (!ReleasePressedCaptionButton(ptScreen) && ::IsWindow(m_hWnd))
            CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    EndDrag();
    // Tested while the markers are still active, since the decision depends on the highlighted
    // one.
    if (DropsAsTabbedDocument())
    {
        CloseMiniFrame();
        EndDragFeedback();
        if (CZUVISmartDockingManager* pMarkers = FindDockManager()->GetSmartDockingManagerPermanent())
            pMarkers->Stop();
        return;
    }
    EndDragFeedback();
    // Docking the bar can destroy this frame's window, so the handle is kept to check it
    // afterwards.
    const HWND hWnd = m_hWnd;
    BOOL bHandled = FALSE;
    CZUVIBaseControlBar* pDocked = DockHeldBar(bHandled);
    // In the preset path DockHeldBar returns the held pane even when nothing was docked, so the
    // relayout depends on the flag and not on the returned pointer.
    if (bHandled)
        ZUVIGlobalUtils.ForceFrameRelayout(FindDockManager());
    if (pDocked != nullptr || bHandled)
        return;
    m_ptOutlineLast = CPoint(-1, -1);
    if (::IsWindow(hWnd))
        CWnd::OnLButtonUp(nFlags, point);
}

// Released on the central tabbed-document marker over the frame's documents, away from any pane or
// other floating frame: the held pane becomes a document.
BOOL CZUVIMiniFrameWnd::DropsAsTabbedDocument()
{
    CZUVIDockManager* pDockManager = FindDockManager();
    const CZUVISmartDockingManager* pSmart =
        pDockManager != nullptr ? pDockManager->GetSmartDockingManagerPermanent() : nullptr;
    if (mini_frame_drag::IsCtrlDown() || pSmart == nullptr || !pSmart->IsActive() ||
        pSmart->GetHighlightedMarker() != CZUVISmartDockingManager::MarkerCentre)
        return FALSE;
    const auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pDockManager->GetDockSiteFrameWnd());
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, GetBar());
    if (pMDIFrame == nullptr || !pMDIFrame->ShowsDocumentTabs() || pPane == nullptr)
        return FALSE;
    const CPoint ptCursor = mini_frame_drag::CursorPos();
    // Both searches must come up empty. Over a pane the centre marker means joining that pane as a
    // tab, not becoming a document.
    return pDockManager->MiniFrameFromPoint(ptCursor, this, FALSE) == nullptr &&
           pDockManager->ControlBarFromPoint(ptCursor, CZUVIDockManager::s_nDockSensitivity, TRUE, nullptr, TRUE,
                                             pPane) == nullptr;
}

// Docks in one of two ways. With an outline or active markers the target comes from the cursor;
// otherwise the method and target stored by DockByMethod are used. The flag tells whether the
// docking was handled.
CZUVIBaseControlBar* CZUVIMiniFrameWnd::DockHeldBar(BOOL& bHandled)
{
    bHandled = FALSE;
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, GetBar());
    const int nMode = GetDockingMode();
    CZUVIDockManager* pDockManager = FindDockManager();
    // Outline mode goes on without a dock manager, because the frame still has to be moved to
    // where the outline was dropped.
    if (pDockManager == nullptr && (nMode & DockOutline) == 0)
        return nullptr;
    const CZUVISmartDockingManager* pSmart =
        pDockManager != nullptr ? pDockManager->GetSmartDockingManagerPermanent() : nullptr;
    const BOOL bSmartActive = (nMode & DockSmart) != 0 && pSmart != nullptr && pSmart->IsActive();
    if ((nMode & DockOutline) != 0 || bSmartActive)
    {
        // Copied before the drop, so that changes to the member during docking do not alter where
        // the frame lands.
        const CRect rectKept = m_rectOutline;
        CZUVIDockingControlBar* pDropped = DropHeldBar(bHandled);
        if (pDockManager != nullptr)
            if (CZUVISmartDockingManager* pMarkers = pDockManager->GetSmartDockingManagerPermanent())
                pMarkers->Stop();
        const BOOL bLeftFrame = pDropped != nullptr && pDropped->GetParentMiniFrame() != this;
        // If the bar has left for another parent or the docking was handled, the frame is not
        // moved. Otherwise nothing took the bar, and the frame goes to the dropped outline.
        if (rectKept.IsRectEmpty() || bLeftFrame || bHandled)
            return pDropped;
        SetWindowPos(nullptr, rectKept.left, rectKept.top, rectKept.Width(), rectKept.Height(),
                     SWP_NOZORDER | SWP_NOCOPYBITS);
        if (!IsWindowVisible() && IsBarVisible())
            ShowWindow(SW_SHOWNOACTIVATE);
        return pDropped;
    }
    CZUVIBaseControlBar* pResult = pPane;
    const auto stopMarkers = [pDockManager]
    {
        if (pDockManager != nullptr)
            if (CZUVISmartDockingManager* pMarkers = pDockManager->GetSmartDockingManagerPermanent())
                pMarkers->Stop();
    };
    // Method 1 docks the pane with DockToPoint and method 2 adds it to the target as a tab. Method
    // 2 counts as handled whatever AttachAsTab returns.
    if (m_nPresetDockingMethod == 1 && pPane != nullptr)
        bHandled = pPane->DockToPoint(m_pPresetDockingTarget);
    else if (m_nPresetDockingMethod == 2 && pPane != nullptr && m_pPresetDockingTarget != nullptr)
    {
        bHandled = TRUE;
        stopMarkers();
        pResult = pPane->AttachAsTab(m_pPresetDockingTarget, 1, TRUE);
    }
    stopMarkers();
    // The preset serves one docking; clearing it keeps a later drop from using an old target.
    m_nPresetDockingMethod = 0;
    m_pPresetDockingTarget = nullptr;
    return pResult;
}

CZUVIDockingControlBar* CZUVIMiniFrameWnd::DropHeldBar(BOOL& bHandled)
{
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, GetBar());
    // Returns nothing when the held bar is no docking pane, when Ctrl is down or when there is no
    // place to dock at the cursor. The caller then leaves the bar in its frame.
    if (pPane == nullptr || !StartDockingDrag())
        return nullptr;
    if ((GetDockingMode() & DockOutline) != 0 && !pPane->IsWindowVisible())
        pPane->ShowWindow(SW_SHOWNOACTIVATE);
    return DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pPane->GetDropTarget(bHandled));
}

// Starts nothing itself: it answers whether a drop at the cursor may dock. Ctrl forbids it, and
// without a dock manager the answer is TRUE. Otherwise the manager must give a non-empty outline
// or set its flag.
BOOL CZUVIMiniFrameWnd::StartDockingDrag()
{
    if (mini_frame_drag::IsCtrlDown())
        return FALSE;
    CZUVIDockManager* pDockManager = FindDockManager();
    if (pDockManager == nullptr)
        return TRUE;
    CRect rectOutline;
    BOOL bFlag = FALSE;
    CZUVIBaseControlBar* pTarget = nullptr;
    pDockManager->CalcDockOutline(this, mini_frame_drag::CursorPos(), rectOutline, bFlag, pTarget);
    return !rectOutline.IsRectEmpty() || bFlag;
}

// TRUE means that nothing was tried: the method is zero, or a tab was asked for on a target that
// floats or is no pane. FALSE covers both a refusing target and a docking attempt, so it does not
// tell whether the bar was docked.
BOOL CZUVIMiniFrameWnd::DockByMethod(int nMethod, CZUVIBaseControlBar* pTarget, int)
{
    if (nMethod == 0)
        return TRUE;
    if (nMethod == 2 && pTarget != nullptr && (!pTarget->IsPaneKind() || pTarget->GetParentMiniFrame() != nullptr))
        return TRUE;
    const auto* pHeld = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    if (pHeld != nullptr && pTarget != nullptr && !pTarget->CanAcceptBar(pHeld))
        return FALSE;
    // The frame's drag ends before the docking so that its capture is free. If it was dragging,
    // the docked bar then takes the drag over.
    const BOOL bWasDragging = m_bDragging;
    if (bWasDragging)
        EndDrag();
    m_nPresetDockingMethod = nMethod;
    m_pPresetDockingTarget = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pTarget);
    BOOL bHandled = FALSE;
    if (auto* pDocked = DYNAMIC_DOWNCAST(CZUVIControlBar, DockHeldBar(bHandled)))
    {
        pDocked->RecalcFrameLayout();
        // The user keeps dragging the now docked bar.
        if (bWasDragging)
            pDocked->EnterDragMode(FALSE);
    }
    return FALSE;
}

void CZUVIMiniFrameWnd::OnCaptionDoubleClick()
{
    RestoreFromMaximized();
    CZUVIControlBar* pBar = GetControlBar();
    if (pBar == nullptr || (pBar->GetEnabledAlignment() & CZUVIBaseControlBar::AlignAny) == 0)
        return;
    SaveRecentRect();
    // Fetched before the docking, which may take the bar out of this frame.
    CZUVIDockManager* pDockManager = FindDockManager();
    if (pBar->DockByMouse(pBar, nullptr, CZUVIControlBar::DockToRecent))
        ZUVIGlobalUtils.ForceFrameRelayout(pDockManager);
}

void CZUVIMiniFrameWnd::StopMarkers()
{
    if (CZUVIDockManager* pDockManager = FindDockManager())
        if (CZUVISmartDockingManager* pSmart = pDockManager->GetSmartDockingManagerPermanent();
            pSmart != nullptr && pSmart->IsActive())
            pSmart->Stop();
}

void CZUVIMiniFrameWnd::CancelDrag()
{
    EndDragFeedback();
    StopMarkers();
    // An outline drag leaves the frame where it was; a frame hidden for it puts the bar back.
    GetWindowRect(&m_rectOutline);
    CZUVIControlBar* pBar = GetControlBar();
    const BOOL bOutline = (GetDockingMode() & DockOutline) != 0;
    // Applies to an outline drag whose frame is hidden while the bar is still its child. It is
    // worked out before EndDrag, and the bar then returns to its recent docked place and is shown.
    const BOOL bDockBack = bOutline && pBar != nullptr && !IsWindowVisible() && pBar->GetParent() == this;
    EndDrag();
    if (bDockBack && pBar->DockByMouse(pBar, nullptr, CZUVIControlBar::DockToRecent))
        pBar->ShowBar(TRUE, FALSE, TRUE);
}

void CZUVIMiniFrameWnd::OnCancelMode()
{
    OnReleaseCaptionButton();
    // CancelDrag may dock the bar back and destroy this window, so the saved handle decides
    // whether the base class may still be called.
    const HWND hWnd = m_hWnd;
    if (m_bDragging)
        CancelDrag();
    if (::IsWindow(hWnd))
        CWnd::OnCancelMode();
}

// Alt+Tab, a message box or any other window taking the mouse ends the drag where the frame stands:
// no markers stay up and no hover docks the frame afterwards.
void CZUVIMiniFrameWnd::OnCaptureChanged(CWnd* pWnd)
{
    const HWND hWnd = m_hWnd;
    // A capture that goes to this same window is no reason to stop. EndDrag clears the drag flag
    // before it releases the capture, so a normal end does not cancel either.
    if (m_bDragging && pWnd != this)
        CancelDrag();
    if (::IsWindow(hWnd))
        CWnd::OnCaptureChanged(pWnd);
}

void CZUVIMiniFrameWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Second way for Escape, beside PreTranslateMessage. A repeated call does no harm, because
    // CancelDragByEscape leaves when no drag is running.
    if (nChar == VK_ESCAPE && m_bDragging)
        CancelDragByEscape();
    else
        CWnd::OnChar(nChar, nRepCnt, nFlags);
}

void CZUVIMiniFrameWnd::CancelDragByEscape()
{
    if (!m_bDragging)
        return;
    // In outline mode the frame itself has not moved, so the ordinary cancel is enough. In the
    // other modes it has followed the cursor, and the code below sends the bar back to its recent
    // docked place.
    if ((GetDockingMode() & DockOutline) != 0)
    {
        CancelDrag();
        return;
    }
    EndDragFeedback();
    StopMarkers();
    EndDrag();
    if (CZUVIControlBar* pBar = GetControlBar();
        pBar != nullptr && (pBar->GetEnabledAlignment() & CZUVIBaseControlBar::AlignAny) != 0)
    {
        // Set before docking, so the bar remembers the frame's recent rectangle as its floating
        // place and not the spot where Escape was pressed.
        pBar->m_rectRecentFloatingRect = m_rectRecent;
        pBar->DockByMouse(pBar, nullptr, CZUVIControlBar::DockToRecent);
    }
}

void CZUVIMiniFrameWnd::MoveBy(int dx, int dy)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rectWindow.OffsetRect(dx, dy);
    MoveWindow(rectWindow, TRUE);
}
