// The floating frame's geometry and window states: the bar's place, the frame's size around it,
// the work area, maximize and restore, rolling up to the caption, timers, showing, activation and
// the drop shadow.
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/windows/ZUVIFloatStatus.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include <algorithm>

namespace mini_frame_geometry
{
// Each of these flag sets leaves z-order and activation alone, so geometry changes made with them
// never raise the frame or take the focus. kFrameChanged moves and sizes nothing; it only makes
// Windows recalculate the non-client area.
constexpr UINT kMoveNoSize = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kMoveAndSize = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kFrameChanged = SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
// Margin around the window that still counts as inside when IsRollUpDue tests the cursor; it is
// scaled for DPI there.
constexpr int kRollUpSlack = 2;
// Width difference in pixels that OnExitSizeMove ignores before it lays the toolbar out again; it
// is used unscaled.
constexpr int kLayoutTolerance = 2;

// Picks the monitor nearest to the point, so a point off every screen still gives a usable area.
// If the monitor query fails, the primary monitor's work area is used.
CRect WorkAreaAt(CPoint point)
{
    MONITORINFO info{sizeof info};
    if (::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork;
}

// What a bar's own border and gripper take around its client area.
CSize BarNonClientSize(const CWnd& bar)
{
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    return rectWindow.Size() - rectClient.Size();
}

// GetFocus reports only the calling thread's focus, so the result is FALSE when a window of
// another thread has it.
BOOL IsFocusInside(HWND hFrame)
{
    const HWND hFocus = ::GetFocus();
    return hFocus != nullptr && (hFocus == hFrame || ::IsChild(hFrame, hFocus));
}
}  // namespace mini_frame_geometry

// --- dock manager options ---

BOOL CZUVIMiniFrameWnd::CanBeMaximized()
{
    // All three must agree: a dock manager exists, it allows maximizing, and the frame
    // implementation accepts this frame for its dock site. Without a manager the answer is FALSE.
    const CZUVIDockManager* pDockManager = FindDockManager();
    return pDockManager != nullptr && pDockManager->m_bMaximizeAllowed &&
           CZUVIFrameImpl::AllowsMiniFrameMaximize(GetDockSite(), *this);
}

BOOL CZUVIMiniFrameWnd::IsMaximizeOnDoubleClick() const
{
    const CZUVIDockManager* pDockManager = FindDockManager();
    return pDockManager != nullptr && pDockManager->m_bMaximizeOnDblClick;
}

BOOL CZUVIMiniFrameWnd::IsMenuButtonAllowed() const
{
    const CZUVIDockManager* pDockManager = FindDockManager();
    return pDockManager != nullptr && pDockManager->m_bMenuButtonShown;
}

// --- layout ---

void CZUVIMiniFrameWnd::RecalcLayout()
{
    CWnd* pBar = GetBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    // While a tabbed pane switches its tabs into or out of auto-hide mode the frame keeps room
    // for the bar's minimum size.
    BOOL bGrown = FALSE;
    if (const auto* pControlBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pBar);
        pControlBar != nullptr && CZUVIDockManager::s_bTabbedPaneLayout)
    {
        CSize sizeMin;
        pControlBar->GetMinSize(sizeMin);
        // The bar may be laid out larger than the present client area. With a client of 100x80 and
        // a minimum of 120x60 the bar gets 120x80, and bGrown is set because the width was short.
        bGrown = rectClient.Width() < sizeMin.cx || rectClient.Height() < sizeMin.cy;
        rectClient.right = rectClient.left + std::max<int>(rectClient.Width(), sizeMin.cx);
        rectClient.bottom = rectClient.top + std::max<int>(rectClient.Height(), sizeMin.cy);
    }
    // SWP_FRAMECHANGED makes the bar recalculate its own border and gripper even when its
    // rectangle stays the same.
    pBar->SetWindowPos(nullptr, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pBar->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    // The frame itself is resized only now, after the bar has its new rectangle. That resize can
    // come back here through OnSize.
    if (bGrown)
        SaveBarRecentFloat();
}

void CZUVIMiniFrameWnd::AdjustLayout()
{
    // The bar settles its inner layout first, because the frame is then sized from what the bar
    // asks for.
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar()))
        pBar->RecalcLayout();
    SaveBarRecentFloat();
}

void CZUVIMiniFrameWnd::SaveBarRecentFloat()
{
    // Stores no rectangle: it resizes the frame around the bar's fixed layout size and leaves the
    // position alone.
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    if (pBar == nullptr || m_hWnd == nullptr)
        return;
    const CSize sizeBar = pBar->CalcFixedLayout(FALSE, TRUE);
    // A bar that asks for no size of its own keeps the frame's size instead of shrinking it to
    // its caption.
    if (sizeBar.cx <= 0 || sizeBar.cy <= 0)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    // Caption and borders are measured as window size minus client size. A 210x130 window with a
    // 200x100 client gives 10x30, so a bar asking for 180x90 makes the frame 190x120.
    const CSize sizeNonClient = rectWindow.Size() - rectClient.Size();
    SetWindowPos(nullptr, 0, 0, sizeBar.cx + sizeNonClient.cx, sizeBar.cy + sizeNonClient.cy,
                 mini_frame_geometry::kSizeOnly);
}

void CZUVIMiniFrameWnd::SaveRecentRect()
{
    if (m_hWnd == nullptr)
        return;
    // A non-empty m_rectRestore means the frame is maximized. The rectangle from before maximizing
    // is then remembered, so that the bar does not later float at the size of the work area.
    if (!m_rectRestore.IsRectEmpty())
        m_rectRecent = m_rectRestore;
    else
        GetWindowRect(&m_rectRecent);
    if (CZUVIControlBar* pBar = GetControlBar())
        pBar->m_rectRecentFloatingRect = m_rectRecent;
}

void CZUVIMiniFrameWnd::CheckMinSize(CSize sizeBarMin, MINMAXINFO* pMMI)
{
    CRect rectBorder;
    CalcBorderSize(rectBorder);
    // The frame must be wide enough for the caption buttons even if the bar is narrower. With a
    // bar minimum of 100x50, buttons 60 wide, borders of 4 and a caption of 20, the minimum
    // becomes 108x78; m_sizeMinTrack can only raise it.
    const int nWidth = std::max<int>(sizeBarMin.cx, GetCaptionButtonsWidth()) + rectBorder.left + rectBorder.right;
    const int nHeight = GetCaptionHeight() + sizeBarMin.cy + rectBorder.top + rectBorder.bottom;
    pMMI->ptMinTrackSize.x = std::max<int>(nWidth, m_sizeMinTrack.cx);
    pMMI->ptMinTrackSize.y = std::max<int>(nHeight, m_sizeMinTrack.cy);
}

void CZUVIMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // Stays at zero when there is no control bar, so the caption, its buttons and the borders
    // alone set the minimum.
    CSize sizeBarMin(0, 0);
    if (const CZUVIControlBar* pBar = GetControlBar())
        pBar->GetMinSize(sizeBarMin);
    CheckMinSize(sizeBarMin, lpMMI);
    CWnd::OnGetMinMaxInfo(lpMMI);
}

void CZUVIMiniFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The order matters: the bar and its place in the frame come first, then the position on
    // screen, then the caption buttons and the region, which depend on the final size.
    if (CZUVIControlBar* pBar = GetControlBar())
        pBar->RecalcLayout();
    RecalcLayout();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectBefore = rectWindow;
    ZUVIGlobalUtils.AdjustRectToWorkArea(rectWindow);
    // Moves only if the work area test changed the corner. The move carries SWP_NOSIZE, so it does
    // not start another round of WM_SIZE.
    if (rectWindow.TopLeft() != rectBefore.TopLeft())
        SetWindowPos(nullptr, rectWindow.left, rectWindow.top, 0, 0, mini_frame_geometry::kMoveNoSize);
    ArrangeCaptionButtons();
    if (GetSharedSetting())
    {
        // A maximized frame drops its region; otherwise the region is a plain rectangle rebuilt at
        // each size, since one left from a smaller size would clip the window.
        if (IsMaximized())
            SetWindowRgn(nullptr, TRUE);
        else
        {
            CRgn rgn;
            rgn.CreateRectRgn(0, 0, rectWindow.Width(), rectWindow.Height());
            // The system owns the region once SetWindowRgn has taken it. Detach keeps the CRgn
            // destructor from deleting a handle that is in use.
            SetWindowRgn(HRGN(rgn.Detach()), TRUE);
        }
    }
    SendMessage(WM_NCPAINT);
}

BOOL CZUVIMiniFrameWnd::HoldsTabbedToolbar() const
{
    // Tabbed toolbars are not floated yet; every toolbar frame can be sized.
    return FALSE;
}

void CZUVIMiniFrameWnd::OnSizing(UINT nSide, LPRECT lpRect)
{
    CWnd::OnSizing(nSide, lpRect);
    // While rolled up the proposed rectangle passes unchanged, because there is no visible content
    // to snap to.
    if (m_bRolledUp)
        return;
    if (HoldsTabbedToolbar())
    {
        GetWindowRect(lpRect);
        return;
    }
    if (DYNAMIC_DOWNCAST(CZUVIToolBar, GetBar()) != nullptr)
        SnapToolbarSizing(nSide, lpRect);
}

void CZUVIMiniFrameWnd::SnapToolbarSizing(UINT nSide, LPRECT lpRect)
{
    // The bar must be a toolbar; the pointer is not tested here because OnSizing has already
    // checked the type.
    auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, GetBar());
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Only the plain left and right edges are led by width. The top, the bottom and all corners
    // are led by height.
    const BOOL bHorizontal = nSide == WMSZ_LEFT || nSide == WMSZ_RIGHT;
    const CRect rectProposed(lpRect);
    if ((bHorizontal ? rectProposed.Width() : rectProposed.Height()) ==
        (bHorizontal ? rectWindow.Width() : rectWindow.Height()))
        return;

    CRect rectBorder;
    CalcBorderSize(rectBorder);
    const CSize sizeBarBorder = mini_frame_geometry::BarNonClientSize(*pToolBar);
    const CSize sizeCurrent = pToolBar->CalcContentSize(!pToolBar->IsHorizontal());
    CSize sizeNeeded;
    // The proposed outer length is reduced to the room left for the buttons. The toolbar then
    // returns the size it needs for that width, or with TRUE for that height, where the caption is
    // subtracted as well.
    if (bHorizontal)
        pToolBar->StretchToLength(sizeNeeded,
                                  rectProposed.Width() - rectBorder.left - rectBorder.right - sizeBarBorder.cx, FALSE);
    else
        pToolBar->StretchToLength(
            sizeNeeded,
            rectProposed.Height() - GetCaptionHeight() - rectBorder.top - rectBorder.bottom - sizeBarBorder.cy, TRUE);

    // The dragged length gives the same button arrangement as now, so the proposal is replaced by
    // the current window. The frame therefore holds still and jumps only when the buttons
    // rearrange.
    if (sizeNeeded == sizeCurrent)
    {
        *lpRect = rectWindow;
        return;
    }
    // The new extents come from the needed size itself, so that a window that already differs
    // from its content never drifts further with every sizing step.
    CRect rectClient;
    GetClientRect(&rectClient);
    const CSize sizeNew = sizeNeeded + sizeBarBorder + (rectWindow.Size() - rectClient.Size());
    // An unchanged content width puts the dragged edge back. Otherwise a right-edge drag keeps the
    // left side: with left at 100 and a new width of 180, right becomes 280. A left-edge drag with
    // right at 400 sets left to 220.
    if (sizeNeeded.cx == sizeCurrent.cx)
    {
        if (nSide == WMSZ_RIGHT)
            lpRect->right = rectWindow.right;
        else
            lpRect->left = rectWindow.left;
    }
    else if (nSide == WMSZ_RIGHT)
        lpRect->right = lpRect->left + sizeNew.cx;
    else
        lpRect->left = lpRect->right - sizeNew.cx;

    // Height follows the same scheme. When a side edge is dragged and the buttons wrap into
    // another number of rows, the top stays and the bottom moves.
    if (sizeNeeded.cy == sizeCurrent.cy)
    {
        if (nSide == WMSZ_BOTTOM)
            lpRect->bottom = rectWindow.bottom;
        else
            lpRect->top = rectWindow.top;
    }
    else if (nSide == WMSZ_LEFT || nSide == WMSZ_RIGHT || nSide == WMSZ_BOTTOM)
        lpRect->bottom = lpRect->top + sizeNew.cy;
    else
        lpRect->top = lpRect->bottom - sizeNew.cy;

    pToolBar->AdjustLayout();
    // Preset to TRUE, so a failed query counts as full window dragging.
    BOOL bDragFullWindows = TRUE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &bDragFullWindows, 0);
    // Without full window dragging the system shows only an outline until the button is released,
    // so the frame is moved here to match the toolbar layout just applied.
    if (!bDragFullWindows)
        SetWindowPos(nullptr, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                     mini_frame_geometry::kMoveAndSize);
}

void CZUVIMiniFrameWnd::OnExitSizeMove()
{
    // Gives the focus back to the window OnSetFocus remembered. It may have been destroyed during
    // the drag, hence the IsWindow test, and it is cleared so that the focus is returned only
    // once.
    if (m_hWndToFocus != nullptr)
    {
        if (::IsWindow(m_hWndToFocus))
            ::SetFocus(m_hWndToFocus);
        m_hWndToFocus = nullptr;
    }
    auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, GetBar());
    if (pToolBar != nullptr && pToolBar->GetSafeHwnd() != nullptr)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        const int nContentWidth = rectClient.Width() - mini_frame_geometry::BarNonClientSize(*pToolBar).cx;
        // Skips the new layout for tiny differences. With a stored width of 200, a content width
        // of 202 is left alone and 203 stretches the toolbar again.
        if (std::abs(nContentWidth - pToolBar->GetMRUWidth()) > mini_frame_geometry::kLayoutTolerance)
        {
            CSize size;
            pToolBar->StretchToLength(size, nContentWidth, FALSE);
            pToolBar->AdjustLayout();
        }
    }
    CWnd::OnExitSizeMove();
}

void CZUVIMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // Applies to every position change, whoever asked for it, so moving or sizing the frame never
    // activates it.
    lpwndpos->flags |= SWP_NOACTIVATE;
    if ((lpwndpos->flags & SWP_NOMOVE) == 0)
    {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        // With SWP_NOSIZE the cx and cy fields carry no valid size, so the current window size is
        // used for the test.
        const CSize size = (lpwndpos->flags & SWP_NOSIZE) != 0 ? rectWindow.Size() : CSize(lpwndpos->cx, lpwndpos->cy);
        CRect rectProposed(CPoint(lpwndpos->x, lpwndpos->y), size);
        const int nKeep = GetCaptionHeight();
        const CRect rectMargins(nKeep, nKeep, nKeep, nKeep);
        ZUVIGlobalUtils.AdjustRectToWorkArea(rectProposed, &rectMargins);
        // Only the position is taken back, so a requested size passes through unchanged.
        lpwndpos->x = rectProposed.left;
        lpwndpos->y = rectProposed.top;
    }
    CWnd::OnWindowPosChanging(lpwndpos);
}

void CZUVIMiniFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    // Runs after the base handler, when the window already has its new rectangle for the shadow to
    // follow.
    if (m_pShadow != nullptr)
        m_pShadow->RepositionShadows();
}

// --- maximize and restore ---

void CZUVIMiniFrameWnd::Maximize()
{
    // m_rectRestore doubles as the maximized mark. A second call must stop here, or it would
    // overwrite the rectangle to restore with the maximized one. Frames holding a toolbar are
    // refused.
    if (m_hWnd == nullptr || m_bHoldsToolbar || !m_rectRestore.IsRectEmpty())
        return;
    GetWindowRect(&m_rectRestore);
    // The top-left corner decides the monitor, so a frame spanning two screens fills the one that
    // holds this corner.
    const CRect rectWork = mini_frame_geometry::WorkAreaAt(m_rectRestore.TopLeft());
    SwapCaptionButton(HitMaximize, HitRestore);
    SetWindowPos(&wndTop, rectWork.left, rectWork.top, rectWork.Width(), rectWork.Height(),
                 SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CZUVIMiniFrameWnd::RestoreFromMaximized()
{
    if (m_rectRestore.IsRectEmpty() || m_hWnd == nullptr)
        return;
    SwapCaptionButton(HitRestore, HitMaximize);
    // The rectangle is copied and the mark cleared before the window is resized, so handlers
    // running inside SetWindowPos already see m_rectRestore empty.
    const CRect rectRestore = m_rectRestore;
    m_rectRestore.SetRectEmpty();
    SetWindowPos(nullptr, rectRestore.left, rectRestore.top, rectRestore.Width(), rectRestore.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CZUVIMiniFrameWnd::SwapCaptionButton(UINT nOldHit, UINT nNewHit)
{
    // The loop takes each pointer by reference, so the new button replaces the old one in the same
    // slot and the order of the buttons is kept.
    for (CZUVICaptionButton*& pButton : m_captionButtons)
    {
        if (pButton->GetHit() != nOldHit)
            continue;
        auto* pNew = new CZUVICaptionButton(nNewHit, 0);
        pNew->m_bMiniFrameButton = TRUE;
        // The old button lends its position before it is deleted. Other pointers to it must not be
        // used after this call.
        pNew->SetPosition(pButton->GetRect().TopLeft());
        delete pButton;
        pButton = pNew;
    }
}

void CZUVIMiniFrameWnd::ToggleMaximizeOnDoubleClick()
{
    if (m_rectRestore.IsRectEmpty())
        Maximize();
    else
        RestoreFromMaximized();
}

void CZUVIMiniFrameWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // A double click on a caption button is not a caption double click, so neither maximizing nor
    // the caption action runs for it.
    if (CaptionButtonFromPoint(ptScreen) == nullptr)
    {
        if (m_bHoldsToolbar || FindDockManager() == nullptr || !CanBeMaximized() || !IsMaximizeOnDoubleClick())
            OnCaptionDoubleClick();
        else
            ToggleMaximizeOnDoubleClick();
    }
    // The action above may have destroyed the window, so the base handler runs only while the
    // handle is still valid.
    if (::IsWindow(m_hWnd))
        CWnd::OnLButtonDblClk(nFlags, point);
}

// --- roll-up ---

BOOL CZUVIMiniFrameWnd::IsCursorInCaption() const
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // WindowFromPoint returns a child when the cursor is over one, so this is true over the
    // caption, the borders or any client area the bar leaves uncovered, and false when another
    // window lies on top.
    return rectWindow.PtInRect(ptCursor) && ::WindowFromPoint(ptCursor) == m_hWnd;
}

BOOL CZUVIMiniFrameWnd::IsRollUpDue() const
{
    if (m_bPinned)
        return FALSE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const int nSlack = ZUVIGlobalUtils.ScaleForDpi(mini_frame_geometry::kRollUpSlack);
    // The slack keeps the frame open when the cursor just slips off the edge. With a slack of 2
    // and a left edge at 100, x = 98 is still inside and x = 97 is outside.
    rectWindow.InflateRect(nSlack, nSlack);
    return !rectWindow.PtInRect(ptCursor);
}

void CZUVIMiniFrameWnd::EnterRollUpMode()
{
    // This and LeaveRollUpMode read the bar's style, so the style must be changed before either is
    // called. Leaving has no effect while RollUpBit is still set.
    const auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    if (pBar != nullptr && (pBar->GetControlBarStyle() & CZUVIBaseControlBar::RollUpBit) != 0)
        StartRollUp();
}

void CZUVIMiniFrameWnd::LeaveRollUpMode()
{
    const auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    if (pBar == nullptr || (pBar->GetControlBarStyle() & CZUVIBaseControlBar::RollUpBit) == 0)
        StopRollUp();
}

void CZUVIMiniFrameWnd::StartRollUp()
{
    // A nonzero m_nRollUpTimer means the mode is on, which makes repeated calls harmless.
    if (m_nRollUpTimer != 0 || m_hWnd == nullptr)
        return;
    m_nRollUpTimer = SetTimer(RollUpTimerId, RollUpPeriod, nullptr);
    // The pin button belongs to this mode only: it is added here and taken away in StopRollUp.
    ReplaceCaptionButtons(m_dwCaptionButtons | ButtonPin);
}

void CZUVIMiniFrameWnd::StopRollUp()
{
    if (m_nRollUpTimer == 0)
        return;
    KillTimer(RollUpTimerId);
    m_nRollUpTimer = 0;
    ReplaceCaptionButtons(m_dwCaptionButtons & ~ButtonPin);
}

void CZUVIMiniFrameWnd::RollUpStep()
{
    // Runs on every roll-up timer tick. A rolled-up frame opens when the cursor is over it, pinned
    // or not; an open one rolls up when the cursor has left it and it is not pinned.
    const BOOL bInCaption = IsCursorInCaption();
    const BOOL bDue = IsRollUpDue();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (m_bRolledUp)
    {
        if (!bInCaption)
            return;
        SetWindowPos(nullptr, 0, 0, rectWindow.Width(), m_nHeightBeforeRollUp, mini_frame_geometry::kSizeOnly);
        m_bRolledUp = FALSE;
        return;
    }
    if (!bDue)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    // The full height must be saved before shrinking. A window 130 high with a client height of
    // 100 is reduced to 30, and the saved 130 brings it back later.
    m_nHeightBeforeRollUp = rectWindow.Height();
    SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height() - rectClient.Height(),
                 mini_frame_geometry::kSizeOnly);
    m_bRolledUp = TRUE;
}

// --- timers ---

void CZUVIMiniFrameWnd::SetDockTimer(UINT nPeriod)
{
    // Any running timer is stopped first, so the new period starts afresh and m_nDockTimer
    // describes a single timer.
    KillDockTimer();
    m_nDockTimer = SetTimer(DockTimerId, nPeriod, nullptr);
}

void CZUVIMiniFrameWnd::KillDockTimer()
{
    if (m_nDockTimer == 0)
        return;
    KillTimer(DockTimerId);
    m_nDockTimer = 0;
}

void CZUVIMiniFrameWnd::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case RollUpTimerId:
        RollUpStep();
        break;
    case DockTimerId:
        // The docking test repeats while the mouse rests.
        if (CZUVIDockManager* pDockManager = FindDockManager())
            pDockManager->OnMiniFrameMoving(this);
        break;
    default:
        CWnd::OnTimer(nIDEvent);
    }
}

// --- showing, hiding and closing ---

void CZUVIMiniFrameWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    // The shadow lives only while the frame is shown: it is made on showing and deleted on hiding.
    if (bShow)
        CreateShadow(TRUE);
    else
    {
        delete m_pShadow;
        m_pShadow = nullptr;
    }
}

void CZUVIMiniFrameWnd::OnClose()
{
    // Closing only hides the frame. The base handler is not called, as it would destroy the
    // window.
    if (CanCloseFrame())
        HideFrame();
}

void CZUVIMiniFrameWnd::HideFrame()
{
    ShowWindow(SW_HIDE);
    // The bar is hidden too, through its handle, which is checked because the bar may already be
    // gone.
    if (::IsWindow(m_hBar))
        ::ShowWindow(m_hBar, SW_HIDE);
}

// --- activation and focus ---

void CZUVIMiniFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    const auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, GetBar());
    // Only a toolbar frame remembers who had the focus, so that OnExitSizeMove can return it.
    // GetSafeHwnd also copes with a null pOldWnd.
    m_hWndToFocus = pToolBar != nullptr && pToolBar->GetSafeHwnd() != nullptr ? pOldWnd->GetSafeHwnd() : nullptr;
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetSingleBar());
        pBar != nullptr && pBar->ShowsCaptionByDefault())
        pBar->SetFocus();
    if (CWnd* pParent = GetParent())
        pParent->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CZUVIMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    // Focus can move into or out of the frame without an activation message, so idle time checks
    // it as well. The caption is repainted only when the state really changes.
    const BOOL bActive = mini_frame_geometry::IsFocusInside(m_hWnd);
    if (bActive != m_bActive)
    {
        m_bActive = bActive;
        SendMessage(WM_NCPAINT);
        UpdateShadowColor();
    }
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, wParam, lParam, TRUE, TRUE);
    return 0;
}

BOOL CZUVIMiniFrameWnd::OnNcActivate(BOOL)
{
    // The message's own flag is ignored: focus inside the frame decides the active look. Frames
    // with MFS_SYNCACTIVE keep m_bActive as it is here.
    if ((GetStyle() & MFS_SYNCACTIVE) == 0)
    {
        const BOOL bActive = mini_frame_geometry::IsFocusInside(m_hWnd);
        if (bActive != m_bActive)
        {
            m_bActive = bActive;
            if (FindDockManager() != nullptr)
                SendMessage(WM_NCPAINT);
        }
    }
    UpdateShadowColor();
    // The base handler is not called, so the default caption is not drawn, and TRUE lets the
    // activation change go on.
    return TRUE;
}

int CZUVIMiniFrameWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    if (m_bHoldsToolbar)
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        // A press on the caption or border of a toolbar frame raises it without activating it, so
        // the window being worked in keeps its activation. Presses in the client area take the
        // default path.
        if (HitTestCaption(ptCursor, FALSE) != HTCLIENT)
        {
            SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return MA_NOACTIVATE;
        }
    }
    return CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

BOOL CZUVIMiniFrameWnd::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CWnd::OnNcCreate(lpCreateStruct))
        return FALSE;
    ZUVIFloatStatus::SyncActivationOnCreate(*this, GetParent());
    return TRUE;
}

LRESULT CZUVIMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM)
{
    return ZUVIFloatStatus::OnFloatStatus(*this, UINT(wParam));
}

void CZUVIMiniFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    UpdateCaptionMetrics();
}

LRESULT CZUVIMiniFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    UpdateCaptionMetrics();
    if (::IsWindow(m_hBar))
        CWnd::SendMessageToDescendants(m_hBar, RUVO_CHANGEVISUALMANAGER, wParam, lParam, TRUE, TRUE);
    // CreateShadow returns at once if a shadow exists, so the old one must go first. The new
    // visual manager then decides whether there is a shadow at all.
    delete m_pShadow;
    m_pShadow = nullptr;
    CreateShadow(TRUE);
    // Makes Windows recalculate the non-client area with the metrics updated above; the redraw
    // after it then paints the frame and all children at the new sizes.
    SetWindowPos(nullptr, 0, 0, 0, 0, mini_frame_geometry::kFrameChanged);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return 0;
}

// --- shadow ---

void CZUVIMiniFrameWnd::CreateShadow(BOOL bReposition)
{
    // Safe to call repeatedly: an existing shadow is kept. None is made when shadows are switched
    // off or the visual manager does not draw captions itself.
    if (m_pShadow != nullptr || !s_bShadows || !CZUVIVisualManager::GetCurrentManager()->IsOwnerDrawCaptionActive())
        return;
    m_pShadow = new CZUVIShadowManager(this);
    const BOOL bCreated = m_bHoldsToolbar ? m_pShadow->Create(CSize(4, 4), 75, 0, 0, 0)
                                          : m_pShadow->Create(CSize(6, 6), -1, 255, 0, 0.65);
    // On failure the pointer returns to null, which the other methods read as no shadow, and a
    // later call can try again.
    if (!bCreated)
    {
        delete m_pShadow;
        m_pShadow = nullptr;
        return;
    }
    UpdateShadowColor();
    if (bReposition)
        m_pShadow->RepositionShadows();
}

void CZUVIMiniFrameWnd::UpdateShadowColor()
{
    if (m_pShadow == nullptr)
        return;
    constexpr COLORREF kInactiveShadow = 0xC0C0C0;
    // The condition groups as inactive or holding a toolbar, so a toolbar frame has the grey
    // shadow even when active. Only an active frame without a toolbar passes -1 instead.
    m_pShadow->UpdateShadows(!m_bActive || m_bHoldsToolbar ? kInactiveShadow : COLORREF(-1));
}
