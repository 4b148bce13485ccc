// The two things a user can do with the frame of a popup menu: drag the caption strip of a
// tear-off menu to turn it into a toolbar, and drag the gripper band to change its size.

#include "uilib/bars/ZUVIPopupMenu.h"

#include "uilib/bars/ZUVIShadowWnd.h"
#include "uilib/bars/ZUVIToolbarMenuButton.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"
#include "uilib/frames/ZUVIFrameWnd.h"
#include "uilib/frames/ZUVIMDIFrameWnd.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

namespace popup_menu_tear_off
{
// A resize drag that gets no input for this long ends by itself.
constexpr DWORD kResizeIdleLimitMs = 60000;

BOOL IsTopGripperCode(UINT nHitTest)
{
    return nHitTest == HTTOP || nHitTest == HTTOPLEFT || nHitTest == HTTOPRIGHT;
}

BOOL IsCornerCode(UINT nHitTest)
{
    return nHitTest == HTTOPLEFT || nHitTest == HTTOPRIGHT || nHitTest == HTBOTTOMLEFT || nHitTest == HTBOTTOMRIGHT;
}

// The library's frames may refuse a bar torn off one of their menus; any other frame takes it.
BOOL FrameAllowsTornOffBar(CFrameWnd* pFrame, CZUVIPopupMenu* pMenu, CZUVIToolBar* pBar)
{
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        return pMDIFrame->AllowTornOffToolbar(pMenu, pBar);
    if (auto* pLibraryFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        return pLibraryFrame->AllowTornOffToolbar(pMenu, pBar);
    return TRUE;
}
}  // namespace popup_menu_tear_off

using namespace popup_menu_tear_off;

// --- tear-off -----------------------------------------------------------------------------------------

void CZUVIPopupMenu::EnsureTearOffTooltip()
{
    if (m_pTearOffTip != nullptr || GetSafeHwnd() == nullptr)
        return;
    m_pTearOffTip = new CToolTipCtrl;
    if (!m_pTearOffTip->Create(this))
        return;
    CString strTip;
    if (!strTip.LoadString(IDS_ZUVI_TEAR_OFF_TIP))
        strTip = L"Drag to make this menu float";
    // The tip is tied to the caption strip's rectangle as it is now, so the strip has to be laid
    // out before this call.
    m_pTearOffTip->AddTool(this, strTip, m_rectTearOffCaption, 1);
}

void CZUVIPopupMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsMenuWindow() && !CZUVIToolBar::IsCustomizeMode() && m_rectTearOffCaption.PtInRect(point))
    {
        m_bTearOffCaptionHot = TRUE;
        m_bTearOffDragging = TRUE;
        // With the capture the button release arrives here even when the cursor has left the menu,
        // and OnLButtonUp can end the drag state.
        SetCapture();
        InvalidateRect(m_rectTearOffCaption);
        return;
    }
    CMiniFrameWnd::OnLButtonDown(nFlags, point);
}

void CZUVIPopupMenu::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTearOffDragging)
    {
        // The flags are cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: a
        // handler then finds the drag already over.
        m_bTearOffDragging = FALSE;
        m_bTearOffCaptionHot = FALSE;
        ReleaseCapture();
        InvalidateRect(m_rectTearOffCaption);
        return;
    }
    CMiniFrameWnd::OnLButtonUp(nFlags, point);
}

BOOL CZUVIPopupMenu::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (IsMenuWindow() && nHitTest == HTCLIENT)
    {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (m_rectTearOffCaption.PtInRect(pt))
        {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
            // TRUE ends the handling of the message; the base class would set its own cursor over
            // this one.
            return TRUE;
        }
    }
    return CMiniFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Turns the menu into a floating toolbar with its top left corner at the point, which comes in
// client coordinates. A bar of this frame that already has the button's tear-off id is used again;
// otherwise CreateTearOffBar makes one. It returns FALSE, with the menu still open, when there is
// no tear-off id or frame, when the bar can't be created or when the frame refuses it.
BOOL CZUVIPopupMenu::TearOffAtPoint(CPoint point)
{
    if (m_pParentButton == nullptr || !m_pParentButton->HasTearOffId())
        return FALSE;
    const UINT uiBarId = m_pParentButton->GetTearOffId();
    CFrameWnd* pFrame = GetParent() != nullptr ? GetParent()->GetTopLevelFrame() : nullptr;
    if (pFrame == nullptr)
        return FALSE;
    ClientToScreen(&point);

    CZUVIToolBar* pBar = nullptr;
    // The list holds the bars of other frames as well, so the id alone does not identify the bar.
    for (CZUVIToolBar* pExisting : CZUVIToolBar::GetToolbarList())
        if (UINT(pExisting->GetDlgCtrlID()) == uiBarId && pExisting->GetTopLevelFrame() == pFrame)
            pBar = pExisting;
    CRect rectFloat;
    if (pBar != nullptr)
    {
        // A bar torn off before keeps its size.
        CZUVIMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
        (pMiniFrame != nullptr ? static_cast<CWnd*>(pMiniFrame) : pBar)->GetWindowRect(rectFloat);
        // Moves the rectangle without changing its size: from (100, 100) to the point (300, 250)
        // the offset is (200, 150).
        rectFloat.OffsetRect(point - rectFloat.TopLeft());
        // A bar that already floats is just moved and shown. A docked one goes on to the FloatBar
        // step below with the rectangle found here.
        if (pMiniFrame != nullptr)
        {
            pMiniFrame->SetWindowPos(&CWnd::wndTop, rectFloat.left, rectFloat.top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            pBar->ShowWindow(SW_SHOWNOACTIVATE);
        }
    }
    else
    {
        CString strName = m_pParentButton->m_strText;
        // The ampersands mark mnemonics in the menu and have no place in a window title: "&File"
        // becomes "File".
        strName.Remove(L'&');
        pBar = CreateTearOffBar(pFrame, uiBarId, strName);
        if (pBar == nullptr)
            return FALSE;
        // The frame judges the finished bar, so it can be asked only after creation; a refused
        // bar's window is destroyed again.
        if (!FrameAllowsTornOffBar(pFrame, this, pBar))
        {
            pBar->DestroyWindow();
            return FALSE;
        }
        CRect rectWindow, rectClient;
        pBar->GetWindowRect(rectWindow);
        pBar->GetClientRect(rectClient);
        // The content size grows by the difference between window and client size, which is what
        // the bar's border takes.
        rectFloat = CRect(point, pBar->CalcContentSize(FALSE) + rectWindow.Size() - rectClient.Size());
    }
    if (pBar->GetParentMiniFrame() == nullptr)
    {
        // A torn-off bar floats whatever it was made able to do.
        pBar->SetControlBarStyle(pBar->GetControlBarStyle() | CZUVIBaseControlBar::CanFloatBit);
        pBar->FloatBar(rectFloat, CZUVIControlBar::DockAtRect);
        // Its commands still go to the frame, not to the floating frame that is now its parent.
        pBar->SetOwner(pFrame);
    }
    pBar->AdjustLayout();
    pFrame->RecalcLayout();
    // After this call the code works with pBar and no longer with members of the menu, which is
    // closing; keep it that way.
    CloseMenu(this, FALSE);
    // Above the frame that the closing menu gives the activation back to.
    if (CZUVIMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame())
        pMiniFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

// Makes a toolbar from the top level of the menu handle. It returns null when the window can't be
// created, and a bar without buttons when there is no valid menu handle.
CZUVIToolBar* CZUVIPopupMenu::CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName)
{
    auto* pBar = new CZUVIToolBar;
    if (!pBar->Create(pFrame, CZUVIToolBar::DefaultBarStyle, uiBarId))
    {
        delete pBar;
        return nullptr;
    }
    pBar->SetWindowText(lpszName);
    if (m_hMenu != nullptr && ::IsMenu(m_hMenu))
    {
        const int nCount = ::GetMenuItemCount(m_hMenu);
        for (int i = 0; i < nCount; ++i)
        {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
            // The menu's own separators are skipped because the loop puts one after each inserted
            // button except at the last menu position. Open, separator, Close gives Open at
            // position 0 with a new separator, skips position 1, and adds Close at 2 without one.
            if (!::GetMenuItemInfoW(m_hMenu, UINT(i), TRUE, &info) || (info.fType & MFT_SEPARATOR) != 0)
                continue;
            CZUVIToolbarButton* pButton = info.hSubMenu != nullptr ? new CZUVIToolbarMenuButton(UINT(-1), 0)
                                                                   : new CZUVIToolbarButton(info.wID, 0);
            if (pBar->InsertButton(pButton) < 0)
                delete pButton;
            else if (i < nCount - 1)
                pBar->InsertButton(new CZUVIToolbarButton(0, CZUVIToolbarButton::StyleSeparator));
        }
    }
    return pBar;
}

// --- resizing -----------------------------------------------------------------------------------------

int CZUVIPopupMenu::ResizeHitTest(CPoint ptScreen) const
{
    // HTNOWHERE tells OnNcHitTest to leave the point to the base class.
    if (!m_bResizable || m_rectGripper.IsRectEmpty())
        return HTNOWHERE;
    CPoint pt = ptScreen;
    ScreenToClient(&pt);
    if (!m_rectGripper.PtInRect(pt))
        return HTNOWHERE;
    // The corner is as wide as the gripper is high: in a band from 0 to 200 that is 12 high it
    // starts at 188. With a minimum width of 0 there is no corner, and the menu changes in height
    // alone.
    const BOOL bRtl = IsRtl();
    // Client coordinates are mirrored for right-to-left windows: the far end is always at the right.
    const BOOL bCorner = m_nMinResizeWidth != 0 && pt.x >= m_rectGripper.right - m_rectGripper.Height();
    // The codes name sides of the screen, while client x is mirrored in right-to-left windows, so
    // the same far end is left there and right otherwise.
    if (m_bGripperAtTop)
        return bCorner ? (bRtl ? HTTOPLEFT : HTTOPRIGHT) : HTTOP;
    return bCorner ? (bRtl ? HTBOTTOMLEFT : HTBOTTOMRIGHT) : HTBOTTOM;
}

// Reports the gripper band as a window edge. Windows then sends a press on it as a non-client
// button message, which OnNcLButtonDown turns into a TrackResize call.
LRESULT CZUVIPopupMenu::OnNcHitTest(CPoint point)
{
    if (IsMenuWindow())
    {
        const int nCode = ResizeHitTest(point);
        if (nCode != HTNOWHERE)
            return nCode;
    }
    return CMiniFrameWnd::OnNcHitTest(point);
}

void CZUVIPopupMenu::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // These codes must not reach the default handling, which would start the system's own sizing
    // loop.
    if (IsMenuWindow() && m_bResizable && (nHitTest == HTTOP || nHitTest == HTBOTTOM || IsCornerCode(nHitTest)))
    {
        TrackResize(nHitTest, point);
        return;
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

// Runs a message loop of its own until the button is released, Escape or a cancel message arrives,
// the capture or the window is lost, or input stays away too long. ResizeToCursor does the work
// for each mouse message. Escape ends the drag but keeps the size reached.
void CZUVIPopupMenu::TrackResize(UINT nHitTest, CPoint ptStart)
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        ::DispatchMessageW(&msg);
    // Another window of this thread is already tracking the mouse, so no drag starts.
    if (::GetCapture() != nullptr)
        return;

    // Messages dispatched in the loop can destroy the menu. The handle in a local lets the code
    // detect that without reading members.
    const HWND hWnd = GetSafeHwnd();
    SetCapture();
    m_bResizeTracking = TRUE;
    GetMenuBar()->SetResizeTracking(TRUE);
    const int nOldShadow = m_nShadowDepth;
    // The shadow is off while the size changes; the old depth is put back after the loop.
    m_nShadowDepth = 0;
    if (m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr)
        m_pShadowWnd->ShowWindow(SW_HIDE);
    // The first drag starts from the size the layout gave, later ones from the size the user
    // chose.
    if (!m_bUserSized)
        m_UserSize = m_FinalSize;

    // Each step adds the whole distance from the start of the drag to this size. From 200 with a
    // minimum of 150, a move of -80 stops at 150, and going back to -30 gives 170, with the edge
    // under the cursor again.
    const CSize sizeStart = m_UserSize;
    BOOL bMoved = FALSE;
    DWORD dwLastInput = ::GetTickCount();
    for (;;)
    {
        // The unsigned difference stays right when the tick count wraps around to 0.
        if (!::IsWindow(hWnd) || ::GetCapture() != hWnd || ::GetTickCount() - dwLastInput > kResizeIdleLimitMs)
            break;
        // The wait ends after 100 ms even without input, so the capture and the idle limit above
        // are still checked.
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            continue;
        }
        // The quit message has been taken from the queue and is posted again, or the outer message
        // loop would not see it.
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        // Where the cursor was when the message was queued: the drag may be ahead of the loop.
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
        {
            // The release is measured too, so the menu ends at the final cursor position.
            dwLastInput = ::GetTickCount();
            bMoved |= ResizeToCursor(CPoint(msg.pt) - ptStart, nHitTest, sizeStart);
        }
        if (msg.message == WM_MOUSEMOVE)
            continue;
        if (msg.message == WM_LBUTTONUP || msg.message == WM_CANCELMODE ||
            (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
            break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    // The menu object may be gone together with its window, so no member is touched from here.
    if (!::IsWindow(hWnd))
        return;

    m_nShadowDepth = nOldShadow;
    m_bResizeTracking = FALSE;
    GetMenuBar()->SetResizeTracking(FALSE);
    if (bMoved)
    {
        // These bitmaps belong to the old size and are dropped before the layout and shadow are
        // renewed.
        m_bmpShadowRight.DeleteObject();
        m_bmpShadowBottom.DeleteObject();
        RecalcLayout();
        CheckShadow();
        if (m_nShadowDepth > 0)
            CaptureScreenUnderWindow();
        if (m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr)
            m_pShadowWnd->UpdatePosition();
        ShowWindow(SW_SHOWNOACTIVATE);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // The capture may have passed to another window during the loop, and that one must keep it.
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
}

// The edge under the hand keeps its distance to the cursor.
BOOL CZUVIPopupMenu::ResizeToCursor(CSize offset, UINT nHitTest, CSize sizeStart)
{
    CSize size = m_UserSize;
    if (m_nMinResizeWidth != 0 && IsCornerCode(nHitTest))
        size.cx = std::max(int(sizeStart.cx + (IsRtl() ? -offset.cx : offset.cx)), m_nMinResizeWidth);
    const BOOL bTop = IsTopGripperCode(nHitTest);
    // Pulling the top edge up makes the offset negative and the menu taller: 200 with -30 becomes
    // 230.
    size.cy = std::max(int(sizeStart.cy + (bTop ? -offset.cy : offset.cy)), m_nMinResizeHeight);
    // The first call goes on even with an equal size, so that the size is recorded as the user's.
    if (size == m_UserSize && m_bUserSized)
        return FALSE;
    m_UserSize = size;
    m_bUserSized = TRUE;
    // The menu's bottom edge stays where it is.
    if (bTop)
        m_ptLocation.y += m_FinalSize.cy - size.cy;
    // The location is shifted before this layout, while m_FinalSize still describes the previous
    // one: from 200 to 230 high, y changes by -30.
    RecalcLayout();
    GetMenuBar()->AdjustLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    CheckShadow();
    return TRUE;
}
