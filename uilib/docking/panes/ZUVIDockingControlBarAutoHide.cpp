// A docking pane in auto-hide mode: its button stands on a strip along a frame side, and the pane
// slides into view over the frame's content together with its own slider, and out again when the
// mouse has left it and the focus is elsewhere.

#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVISlider.h"

#include <algorithm>

namespace docking_control_bar_auto_hide
{
// The window's rectangle in the client coordinates of another window.
CRect RectIn(const CWnd* pWnd, const CWnd* pReference)
{
    // Without a reference window the rectangle stays in screen coordinates.
    CRect rect;
    pWnd->GetWindowRect(&rect);
    if (pReference != nullptr)
        pReference->ScreenToClient(&rect);
    return rect;
}

// True for the outer window itself and for its descendants; a null outer window contains nothing.
BOOL IsInsideOf(HWND hWnd, HWND hOuter)
{
    return hOuter != nullptr && (hWnd == hOuter || ::IsChild(hOuter, hWnd));
}
}  // namespace docking_control_bar_auto_hide

// Needs a default slider, because its alignment names the side to hide at. The current strip is
// passed along since switching off without one leaves the pane as it is.
void CZUVIDockingControlBar::ToggleAutoHide()
{
    CZUVISlider* pSlider = GetDefaultSlider();
    if (CanAutoHide() && pSlider != nullptr)
        SetAutoHideMode(!m_bAutoHideMode, pSlider->GetCurrentAlignment(), m_pAutoHideStrip);
}

// Switching on takes the pane out of its place, gives it a slider of its own, gets it a strip and
// slides it out. The result is the strip, or null when no slider or strip could be made and the
// pane went back to docking. A call that asks for the mode already set changes nothing and returns
// the caller's strip.
CZUVIBaseControlBar* CZUVIDockingControlBar::SetAutoHideMode(BOOL bMode, DWORD dwAlignment, CZUVIBaseControlBar* pStrip,
                                                             BOOL bAnimate)
{
    if (bMode == m_bAutoHideMode)
        return pStrip;
    if (!bMode)
    {
        if (pStrip == nullptr)
            return nullptr;
        // Every pane of the strip's group comes back together.
        if (auto* pAutoHideStrip = DYNAMIC_DOWNCAST(CZUVIAutoHideToolBar, pStrip))
            pAutoHideStrip->RestoreGroupPanes(nullptr);
        else
            RestoreFromAutoHide(nullptr);
        return pStrip;
    }

    CZUVIDockManager* pDockManager = GetPaneDockManager();
    CWnd* pDockSite = GetDockSiteWnd();
    m_bAutoHideMode = TRUE;
    // Measured while the pane still stands in its place, because the area it vacates is repainted
    // further down with this rectangle.
    const CRect rectOld = pDockSite != nullptr ? docking_control_bar_auto_hide::RectIn(this, pDockSite) : CRect();
    // The place has to be recorded before OnBeforeClose takes the pane out of it.
    SaveRecentDockInfo();
    OnBeforeClose(FALSE);

    CZUVISlider* pSlider = CreateDefaultSlider(dwAlignment, pDockSite);
    if (pSlider == nullptr)
    {
        // The pane has already left its place, so clearing the flag is not enough: it must also be
        // docked again, or it would belong nowhere.
        m_bAutoHideMode = FALSE;
        DockToTarget(nullptr, nullptr, 2);
        return nullptr;
    }
    SetDefaultSlider(pSlider->GetSafeHwnd());
    pSlider->SetAutoHideMode(TRUE);
    pSlider->AddFirstBar(this);
    // Both alignments are needed: the slide steps read the pane's to choose their direction, and
    // ToggleAutoHide reads the slider's.
    SetCurrentAlignment(dwAlignment);
    pSlider->SetCurrentAlignment(dwAlignment);
    // The dock manager puts the pane's button on the strip of its side; a frame without auto-hide
    // bars keeps the strip the caller gave.
    CZUVIAutoHideToolBar* pSideStrip =
        pDockManager != nullptr ? pDockManager->AutoHidePane(this, DYNAMIC_DOWNCAST(CZUVIAutoHideToolBar, pStrip))
                                : nullptr;
    if (pSideStrip != nullptr)
        m_pAutoHideStrip = pSideStrip;
    else if (pStrip != nullptr)
        m_pAutoHideStrip = pStrip;
    else if (pDockManager != nullptr &&
             DYNAMIC_DOWNCAST(CZUVIAutoHideDockBar, pDockManager->DockBarForSide(dwAlignment, FALSE)) != nullptr)
    {
        // The side keeps strips but this pane's could not be made: hidden without it, the pane would
        // have no button to come back by, so it docks again.
        RestoreFromAutoHide(nullptr);
        return nullptr;
    }

    if ((GetStyle() & WS_VISIBLE) != 0)
    {
        // RDW_UPDATENOW paints before the call returns, so pane, slider and the vacated area are
        // up to date before the first slide step moves anything.
        const UINT nFlags = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW;
        pSlider->RedrawWindow(nullptr, nullptr, nFlags);
        RedrawWindow(nullptr, nullptr, nFlags);
        if (pDockSite != nullptr)
            pDockSite->RedrawWindow(rectOld, nullptr, nFlags | RDW_ALLCHILDREN);
    }
    else
        ShowWindow(SW_SHOW);

    if (bAnimate)
    {
        m_nCheckTimer = SetTimer(TimerAutoHideCheck, m_nAutoHideCheckInterval, nullptr);
        SlideAutoHidden(FALSE, TRUE);
        // The pane is on its way out of view, so the keyboard focus goes to the dock site.
        if (pDockSite != nullptr)
            pDockSite->SetFocus();
    }
    else
        SlideAutoHidden(FALSE, FALSE);
    // Nothing is moved or resized; SWP_FRAMECHANGED makes Windows recalculate the non-client area,
    // which holds the caption.
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return m_pAutoHideStrip;
}

// One member serves both slide directions, so this stops whichever slide runs. Zero means that no
// timer is set.
void CZUVIDockingControlBar::StopSlideTimers()
{
    if (m_nSlideTimer != 0)
        KillTimer(m_nSlideTimer);
    m_nSlideTimer = 0;
}

// Prepares a slide and starts its timer; the movement itself is done step by step in
// FinishSlideStep. Without bAnimate the pane is hidden before the call returns. Answers 0 outside
// auto-hide mode, else 1. A slide already running is dropped first, so the direction can change
// halfway.
int CZUVIDockingControlBar::SlideAutoHidden(BOOL bIntoView, BOOL bAnimate)
{
    if (!m_bAutoHideMode)
        return 0;
    StopSlideTimers();
    if (m_nCheckTimer != 0)
        KillTimer(m_nCheckTimer);
    m_nCheckTimer = 0;

    CZUVISlider* pSlider = GetDefaultSlider();
    CWnd* pDockSite = GetDockSiteWnd();
    CRect rectWindow = docking_control_bar_auto_hide::RectIn(this, pDockSite);
    const BOOL bHorizontal = IsHorizontal();
    const BOOL bAnimated = bAnimate && !m_bDisableAnimation && !ZUVIGlobalData.isRemoteSession;
    if (!bAnimated)
        m_nSlideDelta = bHorizontal ? rectWindow.Height() : rectWindow.Width();

    if (!bAnimate)
    {
        // Saved before the step below changes the window. That step is the pane's full extent, so
        // a single one is enough: a left pane from 24 to 224 ends at -176 to 24 when moving, or at
        // 24 to 24 when rolling.
        m_rectRestore = rectWindow;
        UpdateAutoHideButton(FALSE);
        ShowWindow(SW_HIDE);
        if (pSlider != nullptr)
            pSlider->ShowWindow(SW_HIDE);
        return 1;
    }

    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (bIntoView)
    {
        if (pDockManager != nullptr)
        {
            pDockManager->SlideOutAutoHidePanes(this, FALSE);
            if (pSlider != nullptr)
                pDockManager->PlaceAutoHideSlider(pSlider, FALSE);
        }
        ShowWindow(SW_SHOWNOACTIVATE);
        if (pSlider != nullptr)
            pSlider->ShowWindow(SW_SHOWNOACTIVATE);
    }
    // The slider is raised after the pane and so ends above it. SWP_NOACTIVATE leaves the
    // activation where it is.
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (pSlider != nullptr)
        pSlider->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (m_nSlideMode == SlideModeMove && pDockManager != nullptr)
        pDockManager->BringSideToTop(0, TRUE);

    m_nSlideTimer = SetTimer(bIntoView ? TimerSlideIn : TimerSlideOut, m_nSlideTimerInterval, nullptr);

    if (bAnimated)
    {
        // A pane 200 wide in 10 steps moves 20 at a time. A width of 5 would give 0 and the slide
        // would not advance, hence the minimum of 1. The division drops the remainder, so a width
        // of 205 takes 11 steps, not 10.
        if (m_nSlideMode == SlideModeMove)
            m_nSlideDelta = std::max<int>(1, (bHorizontal ? rectWindow.Height() : rectWindow.Width()) / m_nSlideSteps);
        else
        {
            // The full size is taken just when a slide out starts from a pane at rest in view.
            // During a slide, or once hidden, the window is partly or wholly rolled up, and its
            // size would replace the real one.
            if (!bIntoView && !m_bHiding && !m_bSliding)
                m_rectRestore = rectWindow;
            m_nSlideDelta =
                std::max<int>(1, (bHorizontal ? m_rectRestore.Height() : m_rectRestore.Width()) / m_nSlideSteps);
        }
    }
    m_nSlideStepCount = 0;
    m_bSliding = TRUE;
    return 1;
}

// Does one step of a slide, not just the last: it moves the windows, then asks
// CheckStopSlideCondition whether they have arrived. m_bHiding stays TRUE after a finished slide
// out, which keeps SlideAutoHidden from recording the rolled-up size.
void CZUVIDockingControlBar::FinishSlideStep(BOOL bIntoView)
{
    m_bHiding = !bIntoView;
    UpdateAutoHideButton(bIntoView);
    if (!CheckStopSlideCondition(bIntoView))
        return;
    StopSlideTimers();
    m_bSliding = FALSE;
    m_nSlideStepCount = 0;
    CZUVISlider* pSlider = GetDefaultSlider();
    if (bIntoView)
    {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (pSlider != nullptr)
            pSlider->RedrawWindow();
        // The check starts after the pane has arrived, so it does not interrupt the slide in;
        // SlideAutoHidden and RestoreFromAutoHide kill this timer.
        m_nCheckTimer = SetTimer(TimerAutoHideCheck, m_nAutoHideCheckInterval, nullptr);
        return;
    }
    // The windows are hidden, not destroyed, so the next slide into view can show them again.
    ShowWindow(SW_HIDE);
    if (pSlider != nullptr)
        pSlider->ShowWindow(SW_HIDE);
}

CRect CZUVIDockingControlBar::AutoHideDockBarRect() const
{
    // Measures the strip's parent, not the strip. Without a strip or parent the rectangle is
    // empty, which UpdateAutoHideButton takes as a sign to skip its correction.
    CWnd* pDockBar = m_pAutoHideStrip != nullptr ? m_pAutoHideStrip->GetParent() : nullptr;
    if (pDockBar == nullptr)
        return CRect();
    return docking_control_bar_auto_hide::RectIn(pDockBar, GetDockSiteWnd());
}

// Both rectangles are in the dock site's client coordinates, as RectIn delivers them. Z-order and
// activation stay as they are.
void CZUVIDockingControlBar::MovePaneAndSlider(const CRect& rectPane, const CRect& rectSlider)
{
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(nullptr, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(), nFlags);
    if (CZUVISlider* pSlider = GetDefaultSlider())
        pSlider->SetWindowPos(nullptr, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(),
                              nFlags);
}

// Moves the pane and its slider by one step of m_nSlideDelta; the button on the strip is not
// touched. In move mode the pane keeps its size and shifts, in the other mode its outer edge stays
// put and its size changes.
void CZUVIDockingControlBar::UpdateAutoHideButton(BOOL bIntoView)
{
    CZUVISlider* pSlider = GetDefaultSlider();
    if (!m_bAutoHideMode && pSlider == nullptr)
        return;
    ++m_nSlideStepCount;
    CWnd* pDockSite = GetDockSiteWnd();
    CRect rectPane = docking_control_bar_auto_hide::RectIn(this, pDockSite);
    CRect rectSlider = pSlider != nullptr ? docking_control_bar_auto_hide::RectIn(pSlider, pDockSite) : CRect();

    DWORD dwSide = GetCurrentAlignment();
    // In a mirrored window client x grows from right to left, so a left pane stands at the high
    // end and has to be handled as a right one. CheckStopSlideCondition makes the same swap; if
    // the two differed, the slide would be tested against the wrong edge.
    const BOOL bRtl = pDockSite != nullptr && (pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (bRtl && (dwSide == AlignLeft || dwSide == AlignRight))
        dwSide = dwSide == AlignLeft ? AlignRight : AlignLeft;
    // Positive means away from the frame side. Right and bottom panes therefore subtract it, since
    // their way into view runs towards smaller coordinates.
    const int nStep = bIntoView ? m_nSlideDelta : -m_nSlideDelta;

    if (m_nSlideMode == SlideModeMove)
    {
        CSize offset(0, 0);
        switch (dwSide)
        {
        case AlignLeft:
            offset.cx = nStep;
            break;
        case AlignRight:
            offset.cx = -nStep;
            break;
        case AlignTop:
            offset.cy = nStep;
            break;
        default:
            offset.cy = -nStep;
            break;
        }
        rectPane.OffsetRect(offset);
        rectSlider.OffsetRect(offset);
        const CRect rectDockBar = AutoHideDockBarRect();
        // The last step may overshoot the dock bar's edge. With that edge at 24, a left pane at 19
        // stepping by 20 reaches 39 and is pulled back by 15 to 24; one that has not reached 24
        // yet gets a correction of 0. The slider takes the same correction to stay beside the
        // pane.
        if (bIntoView && !rectDockBar.IsRectEmpty())
        {
            CSize correction(0, 0);
            switch (dwSide)
            {
            case AlignLeft:
                correction.cx = std::min<LONG>(0, rectDockBar.right - rectPane.left);
                break;
            case AlignRight:
                correction.cx = std::max<LONG>(0, rectDockBar.left - rectPane.right);
                break;
            case AlignTop:
                correction.cy = std::min<LONG>(0, rectDockBar.bottom - rectPane.top);
                break;
            default:
                correction.cy = std::max<LONG>(0, rectDockBar.top - rectPane.bottom);
                break;
            }
            rectPane.OffsetRect(correction);
            rectSlider.OffsetRect(correction);
        }
    }
    else
    {
        // The edge at the frame side is fixed and the opposite one moves, kept between zero and
        // the restored size. A left pane at 24 with a full width of 200 and its right edge at 220
        // would step by 20 to 240, but stops at 224. The slider is placed anew against the moving
        // edge, keeping its thickness.
        const CSize sizeFull = m_rectRestore.Size();
        const int nSliderThickness = (dwSide & AlignHorizontal) != 0 ? rectSlider.Height() : rectSlider.Width();
        switch (dwSide)
        {
        case AlignLeft:
            rectPane.right = std::clamp<LONG>(rectPane.right + nStep, rectPane.left, rectPane.left + sizeFull.cx);
            rectSlider = CRect(rectPane.right, rectSlider.top, rectPane.right + nSliderThickness, rectSlider.bottom);
            break;
        case AlignRight:
            rectPane.left = std::clamp<LONG>(rectPane.left - nStep, rectPane.right - sizeFull.cx, rectPane.right);
            rectSlider = CRect(rectPane.left - nSliderThickness, rectSlider.top, rectPane.left, rectSlider.bottom);
            break;
        case AlignTop:
            rectPane.bottom = std::clamp<LONG>(rectPane.bottom + nStep, rectPane.top, rectPane.top + sizeFull.cy);
            rectSlider = CRect(rectSlider.left, rectPane.bottom, rectSlider.right, rectPane.bottom + nSliderThickness);
            break;
        default:
            rectPane.top = std::clamp<LONG>(rectPane.top - nStep, rectPane.bottom - sizeFull.cy, rectPane.bottom);
            rectSlider = CRect(rectSlider.left, rectPane.top - nSliderThickness, rectSlider.right, rectPane.top);
            break;
        }
    }
    MovePaneAndSlider(rectPane, rectSlider);
}

// Tells whether the pane has arrived. Outside auto-hide mode the answer is TRUE, so that a slide
// still running ends.
BOOL CZUVIDockingControlBar::CheckStopSlideCondition(BOOL bIntoView)
{
    if (!m_bAutoHideMode)
        return TRUE;
    const CRect rectPane = docking_control_bar_auto_hide::RectIn(this, GetDockSiteWnd());
    if (m_nSlideMode == SlideModeRoll)
    {
        const BOOL bHorizontal = IsHorizontal();
        const int nSize = bHorizontal ? rectPane.Height() : rectPane.Width();
        const int nFull = bHorizontal ? m_rectRestore.Height() : m_rectRestore.Width();
        // The steps clamp the size to exactly zero or the full extent, so both limits are reached
        // however the step divides.
        return bIntoView ? nSize >= nFull : nSize < 1;
    }
    const CRect rectStrip = AutoHideDockBarRect();
    DWORD dwSide = GetCurrentAlignment();
    CWnd* pDockSite = GetDockSiteWnd();
    if (pDockSite != nullptr && (pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0 &&
        (dwSide == AlignLeft || dwSide == AlignRight))
        dwSide = dwSide == AlignLeft ? AlignRight : AlignLeft;
    // Into view ends when the pane is clear of the dock bar, out of view when it has passed behind
    // the bar's inner edge. With that edge at 24, a left pane has arrived at a left of 24 or more,
    // and is gone at a right of 24 or less.
    switch (dwSide)
    {
    case AlignLeft:
        return bIntoView ? rectPane.left >= rectStrip.right : rectStrip.right >= rectPane.right;
    case AlignRight:
        return bIntoView ? rectStrip.left >= rectPane.right : rectPane.left >= rectStrip.left;
    case AlignTop:
        return bIntoView ? rectPane.top >= rectStrip.bottom : rectStrip.bottom >= rectPane.bottom;
    default:
        return bIntoView ? rectStrip.top >= rectPane.bottom : rectPane.top >= rectStrip.top;
    }
}

BOOL CZUVIDockingControlBar::IsMouseOverAutoHideParts() const
{
    using namespace docking_control_bar_auto_hide;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CZUVISlider* pSlider = GetDefaultSlider();
    CRect rectPane;
    GetWindowRect(&rectPane);
    CRect rectUnion = rectPane;
    if (pSlider != nullptr)
    {
        CRect rectSlider;
        pSlider->GetWindowRect(&rectSlider);
        // The union is the smallest rectangle around both windows, so a cursor in a gap between
        // them counts as inside too.
        rectUnion.UnionRect(rectPane, rectSlider);
    }
    if (rectUnion.PtInRect(ptCursor))
        return TRUE;
    const HWND hUnder = ::WindowFromPoint(ptCursor);
    return IsInsideOf(hUnder, GetSafeHwnd()) || (pSlider != nullptr && IsInsideOf(hUnder, pSlider->GetSafeHwnd()));
}

// Slides the pane out unless something still needs it, and answers 1 when it did.
int CZUVIDockingControlBar::CheckAutoHideCondition()
{
    // An open popup menu may reach beyond the pane, with the cursor on it; without this test the
    // pane would slide away while the menu is in use. The visible tooltip below is treated the
    // same way.
    if (m_bActive || m_bKeepShown || !m_bAutoHideMode || CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return 0;
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && m_pToolTip->IsWindowVisible())
        return 0;
    if (IsMouseOverAutoHideParts())
        return 0;
    SlideAutoHidden(FALSE, TRUE);
    return 1;
}

// Ends auto-hide in a fixed order: timers and slide flags, strip and button, slider, then docking,
// as a tab of pTabWith when given. On FALSE the docking failed, but the mode is already off and
// the old slider gone.
BOOL CZUVIDockingControlBar::RestoreFromAutoHide(CZUVIDockingControlBar* pTabWith)
{
    m_bAutoHideMode = FALSE;
    if (m_nCheckTimer != 0)
        KillTimer(m_nCheckTimer);
    m_nCheckTimer = 0;
    StopSlideTimers();
    m_bSliding = FALSE;
    m_bHiding = FALSE;

    // Stays TRUE without an auto-hide strip, so a pane restored on its own is activated.
    BOOL bActiveInGroup = TRUE;
    if (auto* pStrip = DYNAMIC_DOWNCAST(CZUVIAutoHideToolBar, m_pAutoHideStrip))
    {
        bActiveInGroup = pStrip->GetBarOption(CZUVIAutoHideToolBar::OptionActiveInGroup);
        pStrip->RemoveButton(this);
    }
    m_pAutoHideStrip = nullptr;
    m_pAutoHideButton = nullptr;
    if (CZUVISlider* pSlider = GetDefaultSlider())
    {
        // The pane's handle and the dock manager's entry are dropped before the window is
        // destroyed, so neither is left referring to a dead slider.
        SetDefaultSlider(nullptr);
        if (CZUVIDockManager* pDockManager = GetPaneDockManager())
            pDockManager->RemoveControlBar(pSlider, FALSE, FALSE, TRUE);
        // Found by its window, which it deletes itself with: nothing of it is touched afterwards.
        pSlider->DestroyWindow();
    }

    const BOOL bDocked =
        pTabWith != nullptr ? AttachAsTab(pTabWith, 3, bActiveInGroup) != nullptr : DockToTarget(nullptr, nullptr, 2);
    if (!bDocked)
        return FALSE;
    const CZUVIScopedValue restoring(m_bRestoringFromAutoHide, TRUE);
    ShowBar(TRUE, FALSE, bActiveInGroup);
    RecalcFrameLayout();
    return TRUE;
}
