// The drop shadow of a popup menu: the drawn strips at the window's right and bottom, captured from
// what lies behind and re-captured when that changes, or a layered shadow window that follows the
// menu.

#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include "uilib/bars/menus/ZUVIShadowWnd.h"

// Keeps the shadow of a popup menu in step with its window and with what lies behind it. Drawn
// strips are part of the window, so they are dropped when they may not leave the main window, and
// RefreshShadow shrinks the window for a moment to capture the uncovered background again. A
// separate shadow window instead follows the menu's position and visibility messages.
// m_nShadowDepth ties this together: the item area is computed from it, so window size and depth
// must change as a pair.
void CZUVIPopupMenu::CheckShadow()
{
    if (!s_bShadowOutsideMainWindow && m_nShadowDepth > 0)
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        if (!IsShadowInsideMainWindow(rectWindow))
        {
            m_nShadowDepth = 0;
            SetWindowPos(nullptr, 0, 0, m_FinalSize.cx, m_FinalSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            UpdateItemArea();
        }
    }
    if (CWnd* pTop = GetTopLevelParent(); pTop != nullptr && pTop != this)
        pTop->UpdateWindow();
}

BOOL CZUVIPopupMenu::IsShadowInsideMainWindow(const CRect& rectWindow) const
{
    // The search starts at the parent, and without one the shadow counts as outside.
    CWnd* pTop = GetParent() != nullptr ? GetParent()->GetTopLevelParent() : nullptr;
    if (pTop == nullptr)
        return FALSE;
    CRect rectTop;
    pTop->GetWindowRect(rectTop);
    CRect rectShadowed = rectWindow;
    if (IsRtl())
        rectShadowed.OffsetRect(-m_nShadowDepth, 0);
    CRect rectCommon;
    rectCommon.IntersectRect(rectTop, rectShadowed);
    // The intersection equals the rectangle only if the main window contains it entirely; one
    // pixel outside makes this FALSE.
    return rectCommon == rectShadowed;
}

void CZUVIPopupMenu::RefreshShadow(LPCRECT lpRectScreen)
{
    CWnd* pTop = GetParent() != nullptr ? GetParent()->GetTopLevelParent() : nullptr;
    if (m_nShadowDepth == 0 || pTop == nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const BOOL bRtl = IsRtl();
    // A given screen rectangle limits the work to changes that touch one of the strips; null
    // refreshes unconditionally at this point.
    if (lpRectScreen != nullptr)
    {
        const CRect rectRight =
            bRtl ? CRect(rectWindow.left, rectWindow.top, rectWindow.left + m_nShadowDepth + 1, rectWindow.bottom)
                 : CRect(rectWindow.right - m_nShadowDepth, rectWindow.top, rectWindow.right, rectWindow.bottom);
        const CRect rectBottom(rectWindow.left, rectWindow.bottom - m_nShadowDepth, rectWindow.right,
                               rectWindow.bottom);
        CRect rectCommon;
        if (!rectCommon.IntersectRect(rectRight, lpRectScreen) && !rectCommon.IntersectRect(rectBottom, lpRectScreen))
            return;
    }
    if (!s_bShadowOutsideMainWindow && !IsShadowInsideMainWindow(rectWindow))
        return;

    const int nDepth = m_nShadowDepth;
    m_nShadowDepth = 0;
    m_bmpShadowRight.DeleteObject();
    m_bmpShadowBottom.DeleteObject();
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    // While the layout is frozen, OnSize returns before it divides the item area, so shrinking and
    // restoring the window do not move the items.
    pBar->FreezeLayout(TRUE);
    // In right-to-left layout the strip lies at the left, so the left edge moves in by the depth:
    // a window from 100 to 410 with depth 10 becomes 110 to 410.
    SetWindowPos(nullptr, rectWindow.left + (bRtl ? nDepth : 0), rectWindow.top, rectWindow.Width() - nDepth,
                 rectWindow.Height() - nDepth, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    // What lay under the strips is uncovered now: everything there paints before the new capture.
    CRect rectTop = rectWindow;
    pTop->ScreenToClient(rectTop);
    pTop->RedrawWindow(rectTop, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (CZUVIPopupMenu* pParentMenu = GetParentMenu())
        pParentMenu->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Depth and full size come back before the capture, which needs both to match the strips
    // again.
    m_nShadowDepth = nDepth;
    SetWindowPos(nullptr, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    CaptureScreenUnderWindow();
    pBar->FreezeLayout(FALSE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIPopupMenu::OnSize(UINT nType, int cx, int cy)
{
    if (!IsMenuWindow())
    {
        CMiniFrameWnd::OnSize(nType, cx, cy);
        return;
    }
    CWnd::OnSize(nType, cx, cy);
    if (GetMenuBar()->IsLayoutFrozen())
        return;
    // Open sub-menus were placed against the old size, so a resize drag closes them.
    if (m_bResizeTracking)
        CloseAllSubMenus();
    UpdateItemArea();
    if (m_nLogoSize > 0)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIPopupMenu::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CMiniFrameWnd::OnShowWindow(bShow, nStatus);
    if (!bShow)
        m_bPaintedOnce = FALSE;
}

void CZUVIPopupMenu::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMiniFrameWnd::OnWindowPosChanged(lpwndpos);
    // During a resize drag the shadow window is hidden, and TrackResize positions it again at the
    // end.
    if (m_pShadowWnd == nullptr || m_pShadowWnd->GetSafeHwnd() == nullptr || m_bResizeTracking)
        return;
    if (lpwndpos->flags & SWP_HIDEWINDOW)
        m_pShadowWnd->ShowWindow(SW_HIDE);
    else if (!m_bShadowUpdatePending &&
             ((lpwndpos->flags & SWP_SHOWWINDOW) || !(lpwndpos->flags & SWP_NOMOVE) || !(lpwndpos->flags & SWP_NOSIZE)))
        m_pShadowWnd->UpdatePosition();
}
