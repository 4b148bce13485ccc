/*
 * Tracks a dragged bar or mini frame and shows where it would dock, either through smart docking
 * markers or through an outline window of its own. Init must find a dock manager first, since the
 * move and end steps do little without one. MoveDragFrame then runs on each step: it asks the
 * manager for a docking place, then draws a tab preview or a frame. EndDrawDragFrame removes the
 * visuals and, when clearing, leaves the chosen target in m_pFinalTarget. An empty m_rectDrag
 * means that no drag has started yet.
 */
#include "uilib/docking/layout/ZUVIDragFrameImpl.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"

#include <cstdlib>

namespace drag_frame_impl
{
// The outline keeps the cursor this far inside its top and left edges.
constexpr int kCursorInset = 5;
}  // namespace drag_frame_impl

IMPLEMENT_DYNCREATE(CZUVIDummyDockingControlBar, CZUVIDockingControlBar)

BEGIN_MESSAGE_MAP(CZUVIDummyDockingControlBar, CZUVIDockingControlBar)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CZUVIDragFrameImpl::~CZUVIDragFrameImpl()
{
    DestroyOutline();
    if (m_pDummyPane != nullptr)
    {
        // The window goes first, while the object is still whole; destroyed from the CWnd
        // destructor, it would no longer reach the derived handlers.
        if (m_pDummyPane->GetSafeHwnd() != nullptr)
            m_pDummyPane->DestroyWindow();
        delete m_pDummyPane;
    }
}

// A mini frame leads to the manager through its dock site, and a bar through its floating parent
// or, when docked, its own site frame. Any other window, or null, leaves m_pDockManager null.
void CZUVIDragFrameImpl::Init(CWnd* pDraggedWnd)
{
    m_pDraggedWnd = pDraggedWnd;
    m_pDockManager = nullptr;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pDraggedWnd))
    {
        m_pDockManager = ZUVIGlobalUtils.FindDockManager(pFrame->GetDockSite());
        return;
    }
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pDraggedWnd))
    {
        CZUVIMiniFrameWnd* pFloating = pBar->GetParentMiniFrame();
        CWnd* pDockSite = pFloating != nullptr ? pFloating->GetDockSite() : pBar->GetDockSiteFrame();
        m_pDockManager = ZUVIGlobalUtils.FindDockManager(pDockSite);
    }
}

void CZUVIDragFrameImpl::ResetState()
{
    m_ptLast = CPoint(-1, -1);
    m_rectDrag.SetRectEmpty();
    m_rectDocking.SetRectEmpty();
    m_pFinalTarget = nullptr;
    m_pPreviewedTarget = nullptr;
    m_bTabDropped = FALSE;
    m_bDragging = FALSE;
    m_nPreviewIndex = -1;
}

CZUVISmartDockingManager* CZUVIDragFrameImpl::ActiveSmartDocking() const
{
    // Null covers a missing manager, a missing smart docking object and an inactive one, so
    // callers need a single test to pick the drawing mode.
    CZUVISmartDockingManager* pSmart =
        m_pDockManager != nullptr ? m_pDockManager->GetSmartDockingManagerPermanent() : nullptr;
    return pSmart != nullptr && pSmart->IsActive() ? pSmart : nullptr;
}

BOOL CZUVIDragFrameImpl::IsSmartDockingActive() const
{
    return ActiveSmartDocking() != nullptr;
}

void CZUVIDragFrameImpl::InitDragRect()
{
    m_pDraggedWnd->GetWindowRect(m_rectDrag);
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_pDraggedWnd);
    if (pBar == nullptr)
        return;
    // A docked bar may be stretched along its frame, so the drag rectangle takes the size it last
    // had when floating.
    if (pBar->GetParentMiniFrame() == nullptr && !pBar->m_rectRecentFloatingRect.IsRectEmpty())
    {
        m_rectDrag.right = m_rectDrag.left + pBar->m_rectRecentFloatingRect.Width();
        m_rectDrag.bottom = m_rectDrag.top + pBar->m_rectRecentFloatingRect.Height();
    }
    // The smaller size can leave the cursor outside. With left 100, width 200 and the cursor at x
    // 500, the shift is 500 - 5 - 100 = 395, which puts the left edge at 495.
    if (!m_rectDrag.PtInRect(m_ptLast))
        m_rectDrag.OffsetRect(m_ptLast.x - drag_frame_impl::kCursorInset - m_rectDrag.left, 0);
}

CRect CZUVIDragFrameImpl::RectToShow(CPoint ptCursor) const
{
    // A docking place found by the manager wins over the free drag rectangle.
    if (!m_rectDocking.IsRectEmpty())
        return m_rectDocking;
    CRect rect = m_rectDrag;
    // Only the copy is moved: it is centred across the cursor, with its top just above. A 200 wide
    // rectangle with the cursor at 500 starts at 400.
    if (!rect.PtInRect(ptCursor))
        rect.OffsetRect(ptCursor.x - rect.Width() / 2 - rect.left,
                        ptCursor.y - drag_frame_impl::kCursorInset - rect.top);
    return rect;
}

void CZUVIDragFrameImpl::MoveDragFrame(BOOL bForce)
{
    m_pFinalTarget = nullptr;
    if (m_pDraggedWnd == nullptr || m_pDockManager == nullptr)
        return;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const BOOL bWithinDragDistance = std::abs(ptCursor.x - m_ptLast.x) < ::GetSystemMetrics(SM_CXDRAG) &&
                                     std::abs(ptCursor.y - m_ptLast.y) < ::GetSystemMetrics(SM_CYDRAG);
    // The threshold only delays the start. Once m_rectDrag is filled, even one-pixel moves are
    // followed, and bForce skips the wait.
    if (bWithinDragDistance && m_rectDrag.IsRectEmpty() && !bForce)
        return;
    m_bDragging = TRUE;
    // Outline drawing leaves the dock site as it is; smart docking keeps it live.
    if (!IsSmartDockingActive())
        m_pDockManager->LockFrameUpdates(TRUE);

    BOOL bFreshStart = FALSE;
    if (m_rectDrag.IsRectEmpty())
    {
        InitDragRect();
        bFreshStart = TRUE;
    }

    BOOL bDockAsTab = FALSE;
    FindDockingPlace(ptCursor, bDockAsTab);

    // The preview is stale once the cursor is over another target or the place found is no longer
    // a tab.
    if (m_pPreviewedTarget != nullptr && (m_pPreviewedTarget != m_pCurrentTarget || !bDockAsTab))
    {
        RemoveTabPreview(m_pPreviewedTarget);
        bFreshStart = TRUE;
    }

    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, m_pDraggedWnd);
    const BOOL bCanJoin = pBar == nullptr || pBar->IsPaneKind();
    if (m_pCurrentTarget != nullptr && bCanJoin && bDockAsTab)
    {
        if (!IsPreviewShown())
        {
            // DrawFrame only moves an existing outline and keeps its shape, so a plain one must be
            // destroyed before the tab shape can appear.
            if (!bFreshStart)
                EndDrawDragFrame(FALSE);
            DrawTabFrame(m_pCurrentTarget, FALSE);
            m_nPreviewIndex = 1;
        }
        // m_ptLast and m_rectDrag both stay unchanged here, so the next ordinary step makes up the
        // whole distance moved over the tab target.
        return;
    }

    m_rectDrag.OffsetRect(ptCursor - m_ptLast);
    m_ptLast = ptCursor;
    if (IsSmartDockingActive() && m_rectDocking.IsRectEmpty())
        return;
    DrawFrame(RectToShow(ptCursor), CZUVISDPlaceMarkerWnd::ShapeOutline);
}

void CZUVIDragFrameImpl::FindDockingPlace(CPoint ptCursor, BOOL& bDockAsTab)
{
    // Cleared first so that a target from an earlier step cannot outlive a search that finds
    // nothing.
    m_pCurrentTarget = nullptr;
    bDockAsTab = FALSE;
    m_pDockManager->CalcDockOutline(m_pDraggedWnd, ptCursor, m_rectDocking, bDockAsTab, m_pCurrentTarget);
}

CZUVISDPlaceMarkerWnd* CZUVIDragFrameImpl::GetOutlineWindow() const
{
    // The outline can be destroyed from outside and delete its object, so the stored pointer is
    // only compared with the permanent handle map, not dereferenced.
    const BOOL bAlive = m_pOutlineWnd != nullptr && CWnd::FromHandlePermanent(m_hOutlineWnd) == m_pOutlineWnd;
    return bAlive ? m_pOutlineWnd : nullptr;
}

void CZUVIDragFrameImpl::DestroyOutline()
{
    // The window deletes its object when it goes.
    if (CZUVISDPlaceMarkerWnd* pOutline = GetOutlineWindow())
        pOutline->DestroyWindow();
    m_pOutlineWnd = nullptr;
    m_hOutlineWnd = nullptr;
}

void CZUVIDragFrameImpl::DrawFrame(const CRect& rect, int nMode)
{
    if (CZUVISmartDockingManager* pSmart = ActiveSmartDocking())
    {
        pSmart->ShowPlaceAt(rect);
        return;
    }
    if (CZUVISDPlaceMarkerWnd* pOutline = GetOutlineWindow())
    {
        // An empty rectangle is a request to remove the outline.
        if (rect.IsRectEmpty())
            DestroyOutline();
        else
            pOutline->SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        return;
    }
    if (rect.IsRectEmpty())
        return;
    // A self-deleting outline whose window cannot be made has deleted itself.
    auto* pOutline = new CZUVISDPlaceMarkerWnd(nMode, CZUVISDPlaceMarkerWnd::BarShadowColor, 255);
    if (!pOutline->Create(rect, m_pDraggedWnd, TRUE))
        return;
    // Stored only after creation succeeds, so a failed outline leaves no dangling pointer.
    m_pOutlineWnd = pOutline;
    m_hOutlineWnd = pOutline->GetSafeHwnd();
}

void CZUVIDragFrameImpl::DrawTabFrame(CWnd* pTarget, BOOL bHide)
{
    CZUVISmartDockingManager* pSmart = ActiveSmartDocking();
    if (bHide)
    {
        if (pSmart != nullptr)
            pSmart->HidePlace();
        else
            DestroyOutline();
        m_bTabOutlineShown = FALSE;
        return;
    }
    if (pTarget == nullptr || pTarget->GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    pTarget->GetWindowRect(rect);
    if (pSmart != nullptr)
    {
        pSmart->ShowTabbedPlaceAt(rect);
        return;
    }
    DrawFrame(rect, CZUVISDPlaceMarkerWnd::ShapeTabOutline);
    m_bTabOutlineShown = TRUE;
}

void CZUVIDragFrameImpl::PlaceTabPreview(CZUVIBaseControlBar* pPane)
{
    if (IsPreviewShown() || DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pPane) == nullptr)
        return;
    DrawTabFrame(pPane, FALSE);
    m_pCurrentTarget = pPane;
    m_pPreviewedTarget = pPane;
    m_nPreviewIndex = 1;
}

void CZUVIDragFrameImpl::RemoveTabPreview(CZUVIBaseControlBar* pTarget)
{
    // Null stands for the target recorded by PlaceTabPreview.
    if (pTarget == nullptr)
        pTarget = m_pPreviewedTarget;
    if (pTarget != nullptr && IsPreviewShown())
    {
        DrawTabFrame(pTarget, TRUE);
        if (IsSmartDockingActive() && m_pDraggedWnd != nullptr && m_pDraggedWnd->GetSafeHwnd() != nullptr)
            m_pDraggedWnd->ShowWindow(SW_SHOWNOACTIVATE);
    }
    m_nPreviewIndex = -1;
    m_pPreviewedTarget = nullptr;
}

void CZUVIDragFrameImpl::EndDrawDragFrame(BOOL bClear)
{
    if (m_pDockManager == nullptr)
        return;
    CZUVISmartDockingManager* pSmart = ActiveSmartDocking();
    if (pSmart != nullptr)
        pSmart->HidePlace();
    // Must be read before RemoveTabPreview resets m_nPreviewIndex, or the drop on a tab would be
    // lost.
    if (IsPreviewShown())
        m_bTabDropped = TRUE;
    if (bClear)
    {
        RemoveTabPreview();
        m_rectDrag.SetRectEmpty();
        m_rectDocking.SetRectEmpty();
        // Hands the target over to whoever completes the drop; the next MoveDragFrame clears it
        // again.
        m_pFinalTarget = m_pCurrentTarget;
        m_pCurrentTarget = nullptr;
    }
    DestroyOutline();
    m_bDragging = FALSE;
    // Pairs with the lock in MoveDragFrame, which is also taken only when smart docking is
    // inactive.
    if (pSmart == nullptr)
        m_pDockManager->LockFrameUpdates(FALSE);
}
