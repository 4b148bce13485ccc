// MDI client area: tabs dragged between tab groups and out of the frame, the drop marker that
// shows where they would land, and the splitters between groups.

#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildDragWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

namespace main_client_area_drag
{
// ShowDropMarker passes both constants to a newly made marker. A marker that already exists is
// only moved and shown again, so it keeps the look it was created with.
constexpr COLORREF kMarkerColor = RGB(47, 104, 190);
constexpr BYTE kMarkerAlpha = 127;

// The client area whose marker is shown; one marker exists in the process at a time.
HWND s_hMarkerOwner = nullptr;

// The cursor may live in a resource module other than the executable, so MFC is asked which module
// holds it. The search is for RT_GROUP_CURSOR because that is the resource type LoadCursor takes
// its image from.
HCURSOR LibraryCursor(UINT nID)
{
    const LPCTSTR lpszID = MAKEINTRESOURCE(nID);
    return ::LoadCursor(AfxFindResourceHandle(lpszID, RT_GROUP_CURSOR), lpszID);
}

void SetDropCursor(BOOL bDropPossible)
{
    // Function-local statics load each cursor once, on the first call; every mouse move inside the
    // frame comes through here. If a library cursor could not be loaded, its handle stays null and
    // the system arrow or "no" cursor stands in.
    static const HCURSOR hDrop = LibraryCursor(IDC_ZUVI_TABGROUP_DROP);
    static const HCURSOR hNoDrop = LibraryCursor(IDC_ZUVI_TABGROUP_NODROP);
    const HCURSOR hCursor = bDropPossible ? hDrop : hNoDrop;
    ::SetCursor(hCursor != nullptr ? hCursor : ::LoadCursor(nullptr, bDropPossible ? IDC_ARROW : IDC_NO));
}

void SetArrowCursor()
{
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

// The rectangle is taken by value, so the caller's copy stays in client coordinates while the
// returned one is in screen coordinates.
CRect ScreenRectOf(const CWnd& wnd, CRect rect)
{
    wnd.ClientToScreen(rect);
    return rect;
}

CRect WindowRectOf(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}
}  // namespace main_client_area_drag

// Answers for the whole process, not for this client area alone: a drag begun in another frame
// also counts.
BOOL CZUVIMainClientAreaWnd::IsMDITabDragging()
{
    return CZUVIMDIChildDragWnd::GetDragWindow() != nullptr;
}

// The drag window deletes itself, so the client area keeps its handle instead of a pointer and
// looks the object up at each use. A handle whose window is gone gives null, which callers must
// expect even after a successful StartDragWindow.
CZUVIMDIChildDragWnd* CZUVIMainClientAreaWnd::DragWnd() const
{
    CWnd* pWnd = CWnd::FromHandlePermanent(m_hDragWnd);
    return pWnd != nullptr && ::IsWindow(m_hDragWnd) ? static_cast<CZUVIMDIChildDragWnd*>(pWnd) : nullptr;
}

// Works like DragWnd: the marker is also self-deleting, so a stored pointer could outlive it.
CZUVISDPlaceMarkerWnd* CZUVIMainClientAreaWnd::DropMarker() const
{
    CWnd* pWnd = CWnd::FromHandlePermanent(m_hDropMarker);
    return pWnd != nullptr && ::IsWindow(m_hDropMarker) ? static_cast<CZUVISDPlaceMarkerWnd*>(pWnd) : nullptr;
}

// Does nothing when no drag window exists, so the completing and the cancelling path can both call
// it without checking.
void CZUVIMainClientAreaWnd::DestroyDragWnd()
{
    if (CZUVIMDIChildDragWnd* pDragWnd = DragWnd())
        pDragWnd->DestroyWindow();
    m_hDragWnd = nullptr;
}

// Messages name the group by its object or its handle; anything that is not one of ours is refused.
CZUVITabWnd* CZUVIMainClientAreaWnd::GroupFromParam(WPARAM wParam) const
{
    // The parameter is only compared with the groups in the list and not dereferenced, so a stale
    // or foreign value ends in null and not in a bad access. Zero is refused too, since a group
    // without a window has a null handle that would otherwise match.
    for (CZUVITabWnd* pGroup : m_groups)
    {
        if (wParam != 0 &&
            (wParam == reinterpret_cast<WPARAM>(pGroup) || wParam == reinterpret_cast<WPARAM>(pGroup->GetSafeHwnd())))
            return pGroup;
    }
    return nullptr;
}

// Null destroys the marker; a rectangle, in screen coordinates, moves the existing marker there or
// creates one. HideDropMarker is the lighter choice during a drag, as it keeps the window for the
// next call.
void CZUVIMainClientAreaWnd::ShowDropMarker(const CRect* pRect)
{
    if (pRect == nullptr)
    {
        if (CZUVISDPlaceMarkerWnd* pMarker = DropMarker())
            pMarker->DestroyWindow();
        m_hDropMarker = nullptr;
        return;
    }
    // The frame is raised without being moved, sized or activated, so showing the marker does not
    // shift the activation in the middle of a drag.
    if (CWnd* pFrame = GetParentFrame())
        pFrame->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    using main_client_area_drag::s_hMarkerOwner;
    // Ownership passes to this client area, and the former owner destroys its marker first. The
    // nested call takes the null branch above and returns there, so it goes no deeper. An owner
    // whose window has gone has no object in the map and is skipped.
    if (s_hMarkerOwner != nullptr && s_hMarkerOwner != m_hWnd)
    {
        CWnd* pOwner = CWnd::FromHandlePermanent(s_hMarkerOwner);
        if (pOwner != nullptr && pOwner->IsKindOf(RUNTIME_CLASS(CZUVIMainClientAreaWnd)))
            static_cast<CZUVIMainClientAreaWnd*>(pOwner)->ShowDropMarker(nullptr);
    }
    s_hMarkerOwner = m_hWnd;
    if (CZUVISDPlaceMarkerWnd* pMarker = DropMarker())
    {
        // SWP_SHOWWINDOW is needed because HideDropMarker may have hidden the window since it was
        // last placed.
        pMarker->SetWindowPos(nullptr, pRect->left, pRect->top, pRect->Width(), pRect->Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        return;
    }
    auto* pMarker = new CZUVISDPlaceMarkerWnd(CZUVISDPlaceMarkerWnd::ShapeFilled, main_client_area_drag::kMarkerColor,
                                              main_client_area_drag::kMarkerAlpha);
    // A self-deleting marker whose window cannot be made has deleted itself.
    if (pMarker->Create(*pRect, this, TRUE))
        m_hDropMarker = pMarker->GetSafeHwnd();
}

void CZUVIMainClientAreaWnd::HideDropMarker()
{
    if (CZUVISDPlaceMarkerWnd* pMarker = DropMarker())
        pMarker->ShowWindow(SW_HIDE);
}

// Marks the whole client area as the landing place for documents dragged from another frame.
// DropOutsideFrame calls it with FALSE on the receiving client area once the drop is decided.
void CZUVIMainClientAreaWnd::ShowFrameDropTarget(BOOL bShow)
{
    if (!bShow)
    {
        HideDropMarker();
        return;
    }
    m_rectDrop = main_client_area_drag::WindowRectOf(*this);
    ShowDropMarker(&m_rectDrop);
    main_client_area_drag::SetDropCursor(TRUE);
}

// Gathers the documents to drag and makes the window that represents them outside the groups. If
// no tab qualifies or the window cannot be made, m_hDragWnd stays as it was and the drag can still
// go on between groups.
void CZUVIMainClientAreaWnd::StartDragWindow(CZUVITabWnd& source)
{
    std::vector<int> tabs;
    // Fewer than two selected tabs is no multiple selection, so the list is replaced by the active
    // tab alone. With tabs 1 and 3 selected both are taken; with just tab 3 selected and tab 0
    // active, tab 0 is.
    if (source.GetSelectedTabs(tabs) < 2)
        tabs.assign(1, source.GetActiveTab());
    std::vector<CWnd*> children;
    for (const int nTab : tabs)
    {
        CWnd* pChild = source.GetTabWnd(nTab);
        // The class is tested before the cast, and a child that refuses to be detached is left out
        // while the others still go.
        if (pChild != nullptr && pChild->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)) &&
            static_cast<CZUVIMDIChildWnd*>(pChild)->CanDetach())
            children.push_back(pChild);
    }
    if (children.empty())
        return;
    auto* pDragWnd = new CZUVIMDIChildDragWnd(m_hWnd);
    // A drag window that cannot be made has deleted itself.
    if (!pDragWnd->CreateDragWindow(children, &source))
        return;
    m_hDragWnd = pDragWnd->GetSafeHwnd();
    // Claiming the marker before one is shown lets OnTabGroupMouseMove recognise this client area
    // as the one dragging when the cursor is over the source's own tabs.
    main_client_area_drag::s_hMarkerOwner = m_hWnd;
}

// Follows the drag on each mouse move and picks one of three cases: over the source's own tabs,
// inside this client area (TrackDragInside), or outside it. What it leaves in m_rectDrop,
// m_nPendingSplit and m_bDetachOnly is what OnMoveTabComplete acts on when the button is released.
LRESULT CZUVIMainClientAreaWnd::OnTabGroupMouseMove(WPARAM, LPARAM lParam)
{
    // The source group is the window that holds the mouse capture, not one named by the message.
    // Without the capture, or with it held by something other than a group, no tab is being
    // dragged.
    CWnd* pCapture = CWnd::GetCapture();
    CZUVITabWnd* pSource =
        pCapture != nullptr ? GroupFromParam(reinterpret_cast<WPARAM>(pCapture->GetSafeHwnd())) : nullptr;
    if (pSource == nullptr)
        return 0;
    m_bDetachOnly = FALSE;
    // The only tab of the only group has no other group to go to and leaves nothing to split from.
    // It can be dragged out of the frame or, when detaching is off, not at all.
    if (m_groups.size() == 1 && m_groups.front()->GetTabsNum() == 1)
    {
        if (!m_bDetachEnabled)
            return 0;
        m_bDetachOnly = TRUE;
    }
    // The drag window is made on the first move that needs it. Later moves find it through DragWnd
    // and do not build a second one.
    if (m_bDetachEnabled && DragWnd() == nullptr)
        StartDragWindow(*pSource);
    // The coordinates are signed: with the mouse captured, a point left of or above the source
    // window is negative. A low word of 0xFFF6 must become -10, where a plain LOWORD would give
    // 65526.
    const CPoint ptClient(short(LOWORD(lParam)), short(HIWORD(lParam)));
    if (pSource->IsPtInTabArea(ptClient))
    {
        // The tab window reorders its own tabs here.
        if (main_client_area_drag::s_hMarkerOwner == m_hWnd)
        {
            main_client_area_drag::SetArrowCursor();
            HideDropMarker();
            // An empty m_rectDrop means that no landing rectangle is on offer, so releasing here
            // cannot reuse one from an earlier position.
            m_rectDrop.SetRectEmpty();
            if (CZUVIMDIChildDragWnd* pDragWnd = DragWnd())
                pDragWnd->ShowWindow(SW_HIDE);
        }
        return 0;
    }
    CPoint ptScreen(ptClient);
    pSource->ClientToScreen(&ptScreen);
    CZUVIMDIChildDragWnd* pDragWnd = DragWnd();
    const HWND hTarget = pDragWnd != nullptr ? pDragWnd->GetTargetFrame() : nullptr;
    // Another frame may lie over this client area. When the drag window has such a frame as its
    // target and the cursor is within it, that frame wins and the drag counts as outside, even
    // though the point is also in this window's rectangle.
    const BOOL bOverOtherFrame = hTarget != nullptr && ::IsWindow(hTarget) &&
                                 main_client_area_drag::WindowRectOf(*CWnd::FromHandle(hTarget)).PtInRect(ptScreen);
    if (main_client_area_drag::WindowRectOf(*this).PtInRect(ptScreen) && !bOverOtherFrame)
        return TrackDragInside(*pSource, ptScreen);
    HideDropMarker();
    m_rectDrop.SetRectEmpty();
    // With detaching off there is no drag window to follow the cursor, and the no-drop cursor
    // shows that a release here does nothing.
    if (pDragWnd != nullptr)
        pDragWnd->MoveDragWindow();
    else
        main_client_area_drag::SetDropCursor(FALSE);
    return TRUE;
}

// Works out where a drop at this point would land and shows it: half of the group near its right
// or bottom edge, the page area over another group's tabs, or nothing. The candidate goes to
// m_rectDrop, whose shape later tells DropInsideFrame which case was meant.
BOOL CZUVIMainClientAreaWnd::TrackDragInside(CZUVITabWnd& source, CPoint ptScreen)
{
    main_client_area_drag::SetDropCursor(TRUE);
    CZUVITabWnd* pGroup = FindTabGroupFromPoint(ptScreen);
    CZUVIMDIChildDragWnd* pDragWnd = DragWnd();
    // Inside the client area but on no group, such as over a splitter, there is nothing to mark,
    // so the drag window is shown moving instead.
    if (pGroup == nullptr)
    {
        HideDropMarker();
        m_rectDrop.SetRectEmpty();
        if (pDragWnd != nullptr)
            pDragWnd->MoveDragWindow();
        return 0;
    }
    if (!m_bDetachOnly)
    {
        const CRect rectGroup = main_client_area_drag::WindowRectOf(*pGroup);
        // Once groups are arranged one way, a further split keeps that direction. While it is
        // undecided the nearer edge chooses: for a group spanning 0 to 400 by 0 to 300 and a
        // cursor at (390, 200), 10 is less than 100, so the split is vertical.
        const BOOL bVertical =
            m_nArrangement == ArrangementVertical ||
            (m_nArrangement == ArrangementUndecided && rectGroup.right - ptScreen.x < rectGroup.bottom - ptScreen.y);
        CRect zone(rectGroup);
        CRect candidate(rectGroup);
        if (bVertical)
        {
            // The zone is the strip that has to be hit, the candidate the area a new group would
            // take. With a right edge at 400, a width of 400 and a strip of 40, the cursor must be
            // at 360 or beyond, and the marker covers 200 to 400.
            zone.left = rectGroup.right - m_nNewGroupZone;
            candidate.left = rectGroup.right - rectGroup.Width() / 2;
        }
        else
        {
            zone.top = rectGroup.bottom - m_nNewGroupZone;
            candidate.top = rectGroup.bottom - rectGroup.Height() / 2;
        }
        if (!zone.PtInRect(ptScreen))
        {
            CPoint ptGroup(ptScreen);
            pGroup->ScreenToClient(&ptGroup);
            // Outside the strip, the tabs of another group still accept the drop. The page area
            // used as the marker is recognised again in DropInsideFrame, so both places must
            // compute it the same way.
            if (pGroup != &source && pGroup->IsPtInTabArea(ptGroup))
                candidate = main_client_area_drag::ScreenRectOf(*pGroup, pGroup->GetPageAreaRect());
            else
                candidate.SetRectEmpty();
        }
        else if (pGroup == &source && source.GetTabsNum() == 1)
        {
            // Splitting a group away from its own single tab would only leave an empty group
            // behind, so nothing is offered.
            candidate.SetRectEmpty();
        }
        if (candidate.IsRectEmpty())
            HideDropMarker();
        else
            ShowDropMarker(&candidate);
        m_nPendingSplit = bVertical ? 1 : 0;
        m_rectDrop = candidate;
    }
    // While the cursor is on a group the marker speaks for the drop. Hiding the drag window also
    // matters afterwards, as OnMoveTabComplete reads a visible one as a drop outside.
    if (pDragWnd != nullptr)
        pDragWnd->ShowWindow(SW_HIDE);
    return TRUE;
}

// Ends a drag with a drop. The drag state is reset first, then the documents leave the frame or
// move between groups. The point in lParam is in the client coordinates of the source group.
LRESULT CZUVIMainClientAreaWnd::OnMoveTabComplete(WPARAM wParam, LPARAM lParam)
{
    // Copied before the member is cleared, since DropInsideFrame still needs the last rectangle
    // offered.
    const CRect rectDrop = m_rectDrop;
    m_rectDrop.SetRectEmpty();
    HideDropMarker();
    main_client_area_drag::s_hMarkerOwner = nullptr;
    main_client_area_drag::SetArrowCursor();
    CZUVIMDIChildDragWnd* pDragWnd = DragWnd();
    // The drag window must still exist here because it holds the dragged documents and the target
    // frame; it is destroyed only afterwards. If DropOutsideFrame moves nothing, the drop is still
    // tried as one inside the frame.
    const BOOL bMovedOut = pDragWnd != nullptr && pDragWnd->IsWindowVisible() && DropOutsideFrame(*pDragWnd);
    DestroyDragWnd();
    if (bMovedOut)
        return 0;
    CZUVITabWnd* pSource = GroupFromParam(wParam);
    if (m_bDetachOnly || pSource == nullptr)
        return 0;
    CPoint ptScreen(short(LOWORD(lParam)), short(HIWORD(lParam)));
    pSource->ClientToScreen(&ptScreen);
    DropInsideFrame(pSource, ptScreen, rectDrop);
    return 0;
}

// The dragged documents join the frame under the cursor, or a new detached frame where the
// picture was; TRUE when anything moved.
BOOL CZUVIMainClientAreaWnd::DropOutsideFrame(CZUVIMDIChildDragWnd& dragWnd)
{
    CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
    const std::vector<CWnd*>& children = dragWnd.GetDraggedChildren();
    if (pFrame == nullptr || children.empty())
        return FALSE;
    // The permanent map knows the windows that have an MFC object in this thread. A null handle or
    // a window of another class therefore gives no target, and a new frame is made instead.
    CWnd* pTargetWnd = CWnd::FromHandlePermanent(dragWnd.GetTargetFrame());
    CZUVIMDIFrameWnd* pTarget = pTargetWnd != nullptr && pTargetWnd->IsKindOf(RUNTIME_CLASS(CZUVIMDIFrameWnd))
                                    ? static_cast<CZUVIMDIFrameWnd*>(pTargetWnd)
                                    : nullptr;
    size_t nFirstToMove = 0;
    if (pTarget != nullptr)
    {
        CWnd* pClient = CWnd::FromHandlePermanent(pTarget->m_hWndMDIClient);
        if (pClient != nullptr && pClient->IsKindOf(RUNTIME_CLASS(CZUVIMainClientAreaWnd)))
            static_cast<CZUVIMainClientAreaWnd*>(pClient)->ShowFrameDropTarget(FALSE);
    }
    else
    {
        CRect rect;
        dragWnd.GetWindowRect(rect);
        // The picture becomes roughly the client area of the new frame, so caption and borders are
        // added around it. With a caption of 23 and borders of 4, a picture at (100, 100) to (500,
        // 400) gives a frame at (96, 73) to (504, 404).
        rect.top -= ::GetSystemMetrics(SM_CYCAPTION);
        rect.InflateRect(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
        pTarget = pFrame->CreateDetachedFrame(static_cast<CZUVIMDIChildWnd*>(children.front()), rect);
        if (pTarget == nullptr)
            return FALSE;
        // CreateDetachedFrame was given the first document, so the loop below starts with the
        // second. An existing target frame receives the list from index 0.
        nFirstToMove = 1;
    }
    // Painting is held back while the documents arrive one by one, and the full redraw afterwards
    // makes up for it.
    pTarget->SetRedraw(FALSE);
    for (size_t i = nFirstToMove; i < children.size(); ++i)
        pTarget->MoveChildToDetachedFrame(static_cast<CZUVIMDIChildWnd*>(children[i]));
    pTarget->SetRedraw(TRUE);
    pTarget->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

// An empty rectDrop leaves the choice to the frame's menu; the target's page area means joining
// that group; any other rectangle means splitting the target. A point on no group leaves
// everything as it is.
void CZUVIMainClientAreaWnd::DropInsideFrame(CZUVITabWnd* pSource, CPoint ptScreen, const CRect& rectDrop)
{
    CZUVITabWnd* pTarget = FindTabGroupFromPoint(ptScreen);
    if (pTarget == nullptr)
        return;
    BOOL bHandled = TRUE;
    if (rectDrop.IsRectEmpty())
    {
        // Elsewhere on a group: the frame may offer its menu of group actions for the drop.
        const DWORD dwFlags = GetTabGroupMenuFlags();
        CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
        if (dwFlags != 0 && pFrame != nullptr)
        {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            bHandled = pFrame->OnShowMDITabContextMenu(ptCursor, dwFlags, TRUE);
        }
        // bHandled stays TRUE when there was no menu to offer, so the drop ends here. Only a frame
        // that declines the menu by returning FALSE lets the tab go on into the group under the
        // cursor.
        if (bHandled)
            return;
    }
    CZUVITabWnd* pNewGroup = nullptr;
    if (!rectDrop.IsRectEmpty())
    {
        const CRect page = main_client_area_drag::ScreenRectOf(*pTarget, pTarget->GetPageAreaRect());
        if (rectDrop != page)
        {
            // The direction comes from the mouse move that produced the rectangle, so the new
            // group lands where the marker was. If the split fails the result is null and the
            // target group itself becomes the destination.
            pNewGroup = SplitTabGroup(pTarget, rectDrop, m_nPendingSplit);
        }
        else if (pTarget == pSource)
        {
            // With one tab the split would empty the source, so it needs at least two.
            if (pSource->GetTabsNum() < 2)
                return;
            CRect half = main_client_area_drag::WindowRectOf(*pSource);
            // An undecided arrangement counts as vertical here, unlike in TrackDragInside, where
            // the cursor decides.
            const BOOL bVertical = m_nArrangement != ArrangementHorizontal;
            if (bVertical)
                half.left = half.right - half.Width() / 2;
            else
                half.top = half.bottom - half.Height() / 2;
            pNewGroup = SplitTabGroup(pSource, half, bVertical);
        }
    }
    CZUVITabWnd* pDestination = pNewGroup != nullptr ? pNewGroup : pTarget;
    // A tab dropped back on its own group stays where it is.
    if (pDestination != pSource)
        MoveTabToGroup(pSource, pDestination);
}

// Drops the drag state without moving a document. Clearing m_rectDrop and the marker's owner keeps
// a later drag from starting with leftovers of this one.
LRESULT CZUVIMainClientAreaWnd::OnCancelTabMove(WPARAM, LPARAM)
{
    DestroyDragWnd();
    HideDropMarker();
    m_rectDrop.SetRectEmpty();
    main_client_area_drag::s_hMarkerOwner = nullptr;
    return 0;
}

// Creates an empty group in rectScreen, directly after pGroup in the list, and shrinks pGroup by
// the same amount. Returns null when pGroup is not in the list or no window can be made, in both
// cases before anything is changed. The caller has to fill the new group.
CZUVITabWnd* CZUVIMainClientAreaWnd::SplitTabGroup(CZUVITabWnd* pGroup, CRect rectScreen, BOOL bVertical)
{
    const int nIndex = GroupIndex(pGroup);
    if (nIndex < 0)
        return nullptr;
    CZUVITabWnd* pNewGroup = CreateTabGroupWindow();
    if (pNewGroup == nullptr)
        return nullptr;
    m_groups.insert(m_groups.begin() + nIndex + 1, pNewGroup);
    // The first split settles the direction for this client area, and later drags follow it.
    // pGroup now has a neighbour and gets a splitter; the new group gets one only when another
    // group follows it.
    m_nArrangement = bVertical ? ArrangementVertical : ArrangementHorizontal;
    pGroup->SetResizeBarMode(m_nArrangement);
    pNewGroup->SetResizeBarMode(pNewGroup == m_groups.back() ? 0 : m_nArrangement);
    CRect rectGroup;
    pGroup->GetWindowRect(rectGroup);
    ScreenToClient(rectGroup);
    ScreenToClient(rectScreen);
    CRect rectNew;
    if (bVertical)
    {
        // Only the extent along the split comes from the drop rectangle; the other one is the
        // group's own. A group from 0 to 400 split at 200 to 400 keeps 0 to 200.
        rectNew.SetRect(rectScreen.left, rectGroup.top, rectScreen.right, rectGroup.bottom);
        rectGroup.right -= rectScreen.Width();
    }
    else
    {
        rectNew.SetRect(rectGroup.left, rectScreen.top, rectGroup.right, rectScreen.bottom);
        rectGroup.bottom -= rectScreen.Height();
    }
    pGroup->SetWindowPos(nullptr, 0, 0, rectGroup.Width(), rectGroup.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pNewGroup->SetWindowPos(nullptr, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
    // The new group still has no tabs, so just the old one is arranged here; MoveTabToGroup
    // arranges the new one after adding the tab.
    ArrangeGroupChildren(*pGroup);
    return pNewGroup;
}

// An index of -1 stands for the selected tabs or, without a multiple selection, the active tab.
// Both groups must be in the list and differ, otherwise nothing moves.
BOOL CZUVIMainClientAreaWnd::MoveTabToGroup(CZUVITabWnd* pSource, CZUVITabWnd* pTarget, int nTab)
{
    if (pSource == pTarget || GroupIndex(pSource) < 0 || GroupIndex(pTarget) < 0)
        return FALSE;
    std::vector<int> selected;
    // MoveSelectedTabsToGroup comes back here with explicit indexes, which skip this branch, so
    // the two methods cannot call each other endlessly.
    if (nTab == -1 && m_settings.m_bTabMultiSelection && pSource->GetSelectedTabs(selected) > 0)
        return MoveSelectedTabsToGroup(pSource, pTarget, selected);
    if (nTab == -1)
        nTab = pSource->GetActiveTab();
    CWnd* pChild = pSource->GetTabWnd(nTab);
    if (pChild == nullptr || !pChild->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)))
        return FALSE;
    // Colours and label are read before RemoveTab, because afterwards the index belongs to another
    // tab or to none.
    const COLORREF clrTab = pSource->GetTabBkColor(nTab);
    const COLORREF clrText = pSource->GetTabTextColor(nTab);
    CString label;
    pSource->GetTabLabel(nTab, label);
    pSource->RemoveTab(nTab);
    static_cast<CZUVIMDIChildWnd*>(pChild)->SetOwningTabGroup(pTarget);
    pTarget->AddTab(pChild, label);
    // The settings below go to the last tab, which relies on AddTab placing the new tab at the
    // end.
    const int nNewTab = pTarget->GetTabsNum() - 1;
    pTarget->EnableTabDetach(nNewTab, TRUE);
    pTarget->SetTabBkColor(nNewTab, clrTab);
    pTarget->SetTabTextColor(nNewTab, clrText);
    if (pSource->GetTabsNum() > 0)
    {
        ArrangeGroupChildren(*pSource);
    }
    else
    {
        // The source lost its last tab, so the group goes and the remaining ones are laid out anew
        // before the target arranges its children.
        RemoveTabGroup(pSource);
        UpdateTabGroups(TRUE);
        pTarget->RecalcLayout();
    }
    ArrangeGroupChildren(*pTarget);
    SetActiveMDIChildTab(pChild->GetSafeHwnd());
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr)
        return TRUE;
    if (pTarget->GetTabsNum() == 1)
        pFrame->RecalcLayout();
    pFrame->SendMessage(RUVO_ON_MOVETOTABGROUP, reinterpret_cast<WPARAM>(pSource->GetSafeHwnd()),
                        reinterpret_cast<LPARAM>(pTarget->GetSafeHwnd()));
    return TRUE;
}

// Each selected tab moves by itself, found again by its window since indexes shift as tabs go.
BOOL CZUVIMainClientAreaWnd::MoveSelectedTabsToGroup(CZUVITabWnd* pSource, CZUVITabWnd* pTarget,
                                                     const std::vector<int>& selected)
{
    // Window handles are collected before the first move. With tabs 1 and 3 selected, moving tab 1
    // turns tab 3 into tab 2, so the saved indexes would pick the wrong one.
    std::vector<HWND> children;
    for (const int nTab : selected)
    {
        if (CWnd* pChild = pSource->GetTabWnd(nTab))
            children.push_back(pChild->GetSafeHwnd());
    }
    SetRedraw(FALSE);
    BOOL bAllMoved = TRUE;
    for (const HWND hChild : children)
    {
        // A source emptied by the moves has left the group list and refuses further moves.
        const int nTab = GroupIndex(pSource) >= 0 ? pSource->GetTabFromHwnd(hChild) : -1;
        // bAllMoved stands last so that an earlier failure does not stop the remaining tabs from
        // being tried. The result is TRUE only if every tab moved.
        bAllMoved = nTab >= 0 && MoveTabToGroup(pSource, pTarget, nTab) && bAllMoved;
    }
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    UpdateMDITabs(FALSE);
    return bAllMoved;
}

// --- splitters between groups ------------------------------------------------------------------

LRESULT CZUVIMainClientAreaWnd::OnGetDragBounds(WPARAM wParam, LPARAM lParam)
{
    // Gives the range, in screen coordinates, within which the splitter after a group may be
    // dragged. The last group has no neighbour and so no range, and the same goes for an unknown
    // group or a null rectangle.
    CZUVITabWnd* pGroup = m_bTabGroups ? GroupFromParam(wParam) : nullptr;
    const int nIndex = GroupIndex(pGroup);
    auto* pBounds = reinterpret_cast<LPRECT>(lParam);
    if (nIndex < 0 || nIndex + 1 >= int(m_groups.size()) || pBounds == nullptr)
        return 0;
    CRect bounds;
    bounds.UnionRect(main_client_area_drag::WindowRectOf(*pGroup),
                     main_client_area_drag::WindowRectOf(*m_groups[size_t(nIndex + 1)]));
    // The minimum size is taken off both ends of the two groups' combined area, along the
    // direction of the split. Groups at 0 to 300 and 300 to 700 with a minimum of 30 allow the
    // edge from 30 to 670.
    if (m_nArrangement == ArrangementHorizontal)
        bounds.DeflateRect(0, m_nMinGroupSize);
    else
        bounds.DeflateRect(m_nMinGroupSize, 0);
    *pBounds = bounds;
    return TRUE;
}

// Applies a finished splitter drag: the group takes its new size and the next one gives or takes
// the difference. Its far edge stays put, so other groups are not disturbed.
LRESULT CZUVIMainClientAreaWnd::OnDragComplete(WPARAM wParam, LPARAM lParam)
{
    CZUVITabWnd* pGroup = m_bTabGroups ? GroupFromParam(wParam) : nullptr;
    const int nIndex = GroupIndex(pGroup);
    const auto* pNewRect = reinterpret_cast<const RECT*>(lParam);
    if (nIndex < 0 || nIndex + 1 >= int(m_groups.size()) || pNewRect == nullptr)
        return 0;
    CZUVITabWnd* pNext = m_groups[size_t(nIndex + 1)];
    main_client_area_drag::SetArrowCursor();
    HideDropMarker();
    m_rectDrop.SetRectEmpty();
    // The new edge stays where neither group gets narrower than the minimum.
    CRect bounds;
    // The result needs no check, because the conditions tested above are the same ones
    // OnGetDragBounds tests, and the rectangle passed is not null.
    OnGetDragBounds(wParam, reinterpret_cast<LPARAM>(static_cast<LPRECT>(bounds)));
    const BOOL bHorizontal = m_nArrangement == ArrangementHorizontal;
    CRect rect(pNewRect);
    if (bHorizontal)
        rect.bottom = std::clamp(rect.bottom, bounds.top, bounds.bottom);
    else
        rect.right = std::clamp(rect.right, bounds.left, bounds.right);
    // Raised while the two groups are resized and arranged, and lowered at the end. An early
    // return added in between would have to lower it too.
    m_bSplitterLayout = TRUE;
    ScreenToClient(rect);
    // The group keeps its origin and takes just the new size, so the dragged right or bottom edge
    // is the one that moves.
    pGroup->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectNext;
    pNext->GetWindowRect(rectNext);
    ScreenToClient(rectNext);
    // The neighbour begins exactly where the group ends. If the edge moves from 300 to 350, a
    // neighbour at 300 to 700 becomes 350 to 700.
    if (bHorizontal)
        rectNext.top = rect.bottom;
    else
        rectNext.left = rect.right;
    pNext->SetWindowPos(nullptr, rectNext.left, rectNext.top, rectNext.Width(), rectNext.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    for (CZUVITabWnd* pResized : {pGroup, pNext})
    {
        ArrangeGroupChildren(*pResized);
        pResized->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    m_bSplitterLayout = FALSE;
    return TRUE;
}
