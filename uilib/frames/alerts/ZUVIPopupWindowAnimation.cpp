/*
 * Opens and closes an alert window by unfolding, sliding or fading it, and handles its auto-close
 * and hover timers. StartAnimation fixes the type, the anchored corner and the step sizes, then
 * starts a timer; OnTimer hands its ticks to OnAnimationTick, which advances the size or the fade
 * percentage and repaints. The frames come from DrawAnimation, which shows bitmaps captured for
 * the first frame instead of live controls. FinishAnimation puts the window into its resting state
 * with buttons, dialog, shadow and transparency. m_bAnimationDone separates the two phases, and a
 * hover cuts an animation short.
 */
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <algorithm>
#include <cmath>

namespace popup_window_animation
{
// The last tick's clock, shared by every alert.
DWORD& LastTickTime()
{
    static DWORD s_dwLastTick = 0;
    return s_dwLastTick;
}

// Makes a 32-bit bitmap whose pixels can be reached directly through pBits. At four bytes a pixel
// the rows need no padding, so the pixels form one unbroken block. The caller owns the bitmap and
// must delete it; pBits points into it and becomes invalid with it. On failure the result is null.
HBITMAP CreateDibSection(CSize size, COLORREF*& pBits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pvBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pvBits, nullptr, 0);
    pBits = static_cast<COLORREF*>(pvBits);
    return hBitmap;
}
}  // namespace popup_window_animation

BOOL CZUVIPopupWindow::CanUseLayers() const
{
    return ZUVIGlobalData.hasLayeredWindows && ZUVIGlobalData.bitsPerPixel > 8;
}

// Makes a hovered window opaque and restores its own transparency when the cursor leaves: with
// m_nTransparency 200 the alpha goes to 255 and back to 200. FinishAnimation and
// ShowWithoutAnimation add WS_EX_LAYERED, so before either has run a hover may find the style
// missing and change nothing.
void CZUVIPopupWindow::ApplyHoverTransparency()
{
    if (!CanUseLayers() || m_nTransparency == 255 || (GetExStyle() & WS_EX_LAYERED) == 0)
        return;
    const BYTE nAlpha = m_bIsHovered ? BYTE(255) : m_nTransparency;
    ZUVIGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, nAlpha, LWA_ALPHA);
    if (m_pWndShadow != nullptr)
        m_pWndShadow->SetTransparency(nAlpha);
}

void CZUVIPopupWindow::StartAnimation(BOOL bShow)
{
    // The system setting is resolved once and stored, so that ticks and painting work with a
    // concrete type.
    if (m_nAnimationType == AnimationSystem)
        m_nAnimationType = ZUVIGlobalData.menuAnimation != 0
                               ? (ZUVIGlobalData.menuFade != 0 ? AnimationFade : AnimationSlide)
                               : AnimationNone;
    if (m_nAnimationType == AnimationNone || !ZUVIGlobalData.animationsEnabled ||
        (m_nAnimationType == AnimationFade && ZUVIGlobalData.bitsPerPixel <= 8))
    {
        if (!bShow)
        {
            // WM_CLOSE is sent, not posted, so the window may be gone when the call returns and
            // nothing is touched afterwards.
            SendMessage(WM_CLOSE);
            return;
        }
        ShowWithoutAnimation();
        return;
    }

    m_bClosing = !bShow;
    m_bAnimationDone = FALSE;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const CRect rectWork = GetWorkArea(m_ptLastPos);
    // The anchored corner is the one that stays in place while the size changes.
    m_bAnchorLeft = rectWindow.left < rectWork.CenterPoint().x;
    m_bAnchorTop = rectWindow.top < rectWork.CenterPoint().y;
    const int nSideDistance = m_bAnchorLeft ? rectWindow.left - rectWork.left : rectWork.right - rectWindow.right;
    // A window close to a side slides sideways, a central one vertically. In a work area from 0 to
    // 1920, a window from 1600 to 1900 has its centre 790 from the middle but only 20 free at the
    // side, so it slides sideways. One from 800 to 1120 compares 0 with 800 and slides vertically.
    m_bVerticalSlide = std::abs(rectWindow.CenterPoint().x - rectWork.CenterPoint().x) < nSideDistance;
    m_nFadePercent = m_bClosing ? 100 : 0;
    m_nFadeStep = m_bClosing ? -5 : 5;

    const int nStep = ZUVIGlobalUtils.ScaleForDpi(10);
    const int nShorter = std::max(1, int(std::min(m_sizeFinal.cx, m_sizeFinal.cy)));
    const int nLonger = std::max(m_sizeFinal.cx, m_sizeFinal.cy);
    // The longer side takes proportionally larger steps so that both sides arrive together. For
    // 300 by 150 and a step of 10, the long step is 10 * 300 / 150 = 20 and each side needs 15
    // steps. nShorter is at least 1 to avoid a division by zero.
    const int nLongStep = std::max(1, nStep * nLonger / nShorter);
    m_nStepX = m_sizeFinal.cx <= m_sizeFinal.cy ? nStep : nLongStep;
    m_nStepY = m_sizeFinal.cx <= m_sizeFinal.cy ? nLongStep : nStep;

    m_nCurrentWidth = m_sizeFinal.cx;
    m_nCurrentHeight = m_sizeFinal.cy;
    // An opening unfold starts one step large in both directions, a slide only in its own
    // direction. Fades and closing windows start at full size.
    if (bShow && m_nAnimationType == AnimationUnfold)
    {
        m_nCurrentWidth = m_nStepX;
        m_nCurrentHeight = m_nStepY;
    }
    else if (bShow && m_nAnimationType == AnimationSlide)
        (m_bVerticalSlide ? m_nCurrentHeight : m_nCurrentWidth) = m_bVerticalSlide ? m_nStepY : m_nStepX;

    // Dialog and buttons are hidden so that they cannot paint over the frames; the dialog's
    // picture is part of the snapshot.
    if (m_pWndDlg != nullptr && m_pWndDlg->GetSafeHwnd() != nullptr)
        m_pWndDlg->ShowWindow(SW_HIDE);
    ShowButtons(FALSE);
    // Resetting the clock makes the first tick measure from the start of this animation, not from
    // the last tick of an earlier one.
    popup_window_animation::LastTickTime() = ::GetTickCount();
    SetTimer(TimerAnimation, UINT(m_nAnimationInterval), nullptr);
}

// A button may be absent or have no window, so both are checked. SW_SHOWNOACTIVATE keeps an
// appearing alert from taking the activation.
void CZUVIPopupWindow::ShowButtons(BOOL bShow)
{
    for (CZUVIPopupWndButton* pButton : {m_pBtnClose, m_pBtnPin, m_pBtnMenu})
        if (pButton != nullptr && pButton->GetSafeHwnd() != nullptr)
            pButton->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Reaches the resting state in one go. Setting m_bAnimationDone makes OnPaint draw the window
// itself, and the auto-close time starts to run here.
void CZUVIPopupWindow::ShowWithoutAnimation()
{
    ShowButtons(TRUE);
    PlaceShadow(TRUE);
    m_bAnimationDone = TRUE;
    m_nCurrentWidth = m_sizeFinal.cx;
    m_nCurrentHeight = m_sizeFinal.cy;
    if (CanUseLayers() && m_nTransparency < 255)
    {
        ModifyStyleEx(0, WS_EX_LAYERED);
        ZUVIGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, m_nTransparency, LWA_ALPHA);
        if (m_pWndShadow != nullptr)
            m_pWndShadow->SetTransparency(m_nTransparency);
    }
    if (m_nAutoCloseTime > 0)
        SetTimer(TimerClose, UINT(m_nAutoCloseTime), nullptr);
    if (m_pWndDlg != nullptr && m_pWndDlg->GetSafeHwnd() != nullptr)
        m_pWndDlg->ShowWindow(SW_SHOWNOACTIVATE);
}

void CZUVIPopupWindow::OnAnimationTick()
{
    if (m_bAnimationDone)
        return;
    const DWORD dwNow = ::GetTickCount();
    DWORD& dwLast = popup_window_animation::LastTickTime();
    // Unfold and slide follow elapsed time, so a late tick makes up for lost movement: 70 ms at an
    // interval of 30 rounds to 2 steps. The unsigned subtraction stays correct when GetTickCount
    // wraps round to zero.
    int nSteps = int(std::lround(double(dwNow - dwLast) / std::max(1, m_nAnimationInterval)));
    dwLast = dwNow;
    if (m_bClosing)
        nSteps = -nSteps;

    switch (m_nAnimationType)
    {
    case AnimationUnfold:
        m_nCurrentWidth += nSteps * m_nStepX;
        m_nCurrentHeight += nSteps * m_nStepY;
        break;
    case AnimationSlide:
        if (m_bVerticalSlide)
            m_nCurrentHeight += nSteps * m_nStepY;
        else
            m_nCurrentWidth += nSteps * m_nStepX;
        break;
    case AnimationFade:
        m_nFadePercent += m_nFadeStep;
        if (m_nFadePercent > 100 + 5 * nSteps)
            m_nFadePercent = 101;
        break;
    }
    // Several steps at once can overshoot, and the tests below compare with exactly 0 and the
    // final size.
    m_nCurrentWidth = std::clamp(m_nCurrentWidth, 0, int(m_sizeFinal.cx));
    m_nCurrentHeight = std::clamp(m_nCurrentHeight, 0, int(m_sizeFinal.cy));

    if (m_bClosing && !m_bIsHovered)
    {
        // A fade counts as gone at 50 percent, the other types as soon as one side has shrunk to
        // nothing.
        const BOOL bGone =
            m_nAnimationType == AnimationFade ? m_nFadePercent <= 50 : (m_nCurrentWidth == 0 || m_nCurrentHeight == 0);
        if (bGone)
        {
            KillTimer(TimerAnimation);
            SendMessage(WM_CLOSE);
            return;
        }
    }
    const BOOL bBelowFull = m_nCurrentWidth < m_sizeFinal.cx || m_nCurrentHeight < m_sizeFinal.cy;
    // Width alone ends an unfold. A height left slightly short by the integer division of the
    // steps is made up in FinishAnimation.
    const BOOL bFinished = (m_nAnimationType == AnimationUnfold && m_nCurrentWidth >= m_sizeFinal.cx) ||
                           (m_nAnimationType == AnimationFade && m_nFadePercent > 100);
    // A hover ends the animation too, so that a closing window comes back to its full size.
    const BOOL bContinues = (m_nAnimationType == AnimationFade || bBelowFull) && !bFinished && !m_bIsHovered;
    if (!bContinues)
    {
        FinishAnimation();
        return;
    }
    // Only a closing window is really resized; an opening one keeps its size while DrawAnimation
    // paints a growing part of it. With the right side anchored at 1900 and a width of 280, x
    // becomes 1620, so the right edge does not move.
    if (m_bClosing && m_nAnimationType != AnimationFade)
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        const int x = m_bAnchorLeft ? rectWindow.left : rectWindow.right - m_nCurrentWidth;
        const int y = m_bAnchorTop ? rectWindow.top : rectWindow.bottom - m_nCurrentHeight;
        SetWindowPos(nullptr, x, y, m_nCurrentWidth, m_nCurrentHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // RDW_ERASE is left out because clearing the background between frames would flicker.
    // RDW_UPDATENOW paints the frame before the call returns.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Ends an animation from whatever frame it has reached. It also serves a closing window that was
// hovered, which is why size, buttons, dialog and the auto-close timer are all restored.
void CZUVIPopupWindow::FinishAnimation()
{
    m_nCurrentWidth = m_sizeFinal.cx;
    m_nCurrentHeight = m_sizeFinal.cy;
    KillTimer(TimerAnimation);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A closing window may have been shrunk, so it grows back from the same anchored corner.
    if (rectWindow.Size() != m_sizeFinal)
    {
        const int x = m_bAnchorLeft ? rectWindow.left : rectWindow.right - m_sizeFinal.cx;
        const int y = m_bAnchorTop ? rectWindow.top : rectWindow.bottom - m_sizeFinal.cy;
        SetWindowPos(nullptr, x, y, m_sizeFinal.cx, m_sizeFinal.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowButtons(TRUE);
    if (CanUseLayers() && m_nTransparency < 255)
    {
        ModifyStyleEx(0, WS_EX_LAYERED);
        const BYTE nAlpha = m_bIsHovered ? BYTE(255) : m_nTransparency;
        ZUVIGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, nAlpha, LWA_ALPHA);
        if (m_pWndShadow != nullptr)
            m_pWndShadow->SetTransparency(nAlpha);
    }
    PlaceShadow(TRUE);
    if (m_pWndDlg != nullptr && m_pWndDlg->GetSafeHwnd() != nullptr)
    {
        // The dialog is shown without painting and then validated, leaving its drawing to the full
        // RedrawWindow below.
        m_pWndDlg->SetWindowPos(nullptr, 0, 0, 0, 0,
                                SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW |
                                    SWP_SHOWWINDOW);
        m_pWndDlg->ValidateRect(nullptr);
    }
    // This must be set before the redraws below, or OnPaint would still draw an animation frame
    // and capture new snapshots.
    m_bAnimationDone = TRUE;
    ReleaseSnapshots();
    for (CZUVIPopupWndButton* pButton : {m_pBtnClose, m_pBtnPin, m_pBtnMenu})
        if (pButton != nullptr && pButton->GetSafeHwnd() != nullptr)
            pButton->RedrawWindow();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (m_nAutoCloseTime > 0)
        SetTimer(TimerClose, UINT(m_nAutoCloseTime), nullptr);
}

void CZUVIPopupWindow::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case TimerClose:
        // The timer is left running, so a window that is hovered, moved or pinned is tested again
        // after another full period.
        if (m_bIsHovered || m_bMoving || m_bPinned)
            return;
        // The timer is stopped first because StartAnimation can close the window at once.
        KillTimer(TimerClose);
        StartAnimation(FALSE);
        return;
    case TimerAnimation:
        OnAnimationTick();
        return;
    case TimerHover:
    {
        if (m_bMoving)
            return;
        CRect rectWindow;
        GetWindowRect(rectWindow);
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        const BOOL bHovered = rectWindow.PtInRect(ptCursor) || IsDialogHovered();
        // Only a change of state has an effect. During an animation the new value is picked up by
        // the next OnAnimationTick.
        if (bHovered != m_bIsHovered)
        {
            m_bIsHovered = bHovered;
            ApplyHoverTransparency();
            if (bHovered && m_bAnimationDone)
                PlaceShadow(TRUE);
        }
        return;
    }
    default:
        CWnd::OnTimer(nIDEvent);
    }
}

// --- painting while animating ----------------------------------------------------------------------

void CZUVIPopupWindow::ReleaseSnapshots()
{
    // Safe to repeat, since the handles are reset to null. The null handle also tells
    // DrawAnimation to capture afresh next time.
    for (HBITMAP* phBitmap : {&m_hBmpScreenSrc, &m_hBmpScreenDst, &m_hBmpScreenTmp})
    {
        if (*phBitmap != nullptr)
            ::DeleteObject(*phBitmap);
        *phBitmap = nullptr;
    }
    m_pBitsScreenSrc = m_pBitsScreenDst = m_pBitsScreenTmp = nullptr;
}

// The screen under the window and the window's own image with its dialog, buttons hidden.
BOOL CZUVIPopupWindow::CaptureSnapshots()
{
    using popup_window_animation::CreateDibSection;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    m_hBmpScreenSrc = CreateDibSection(m_sizeFinal, m_pBitsScreenSrc);
    m_hBmpScreenDst = CreateDibSection(m_sizeFinal, m_pBitsScreenDst);
    m_hBmpScreenTmp = CreateDibSection(m_sizeFinal, m_pBitsScreenTmp);
    // It is all three bitmaps or none, because DrawAnimation checks only m_hBmpScreenSrc before
    // using the others.
    if (m_hBmpScreenSrc == nullptr || m_hBmpScreenDst == nullptr || m_hBmpScreenTmp == nullptr)
    {
        ReleaseSnapshots();
        return FALSE;
    }
    CDC dcMem;
    dcMem.CreateCompatibleDC(nullptr);
    // The old bitmap is kept and selected again at the end, since a bitmap can be selected into
    // only one device context at a time and DrawAnimation selects these into its own.
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), m_hBmpScreenSrc);
    {
        CClientDC dcScreen(nullptr);
        dcMem.BitBlt(0, 0, m_sizeFinal.cx, m_sizeFinal.cy, &dcScreen,
                     m_bAnchorLeft ? rectWindow.left : rectWindow.right - m_sizeFinal.cx,
                     m_bAnchorTop ? rectWindow.top : rectWindow.bottom - m_sizeFinal.cy, SRCCOPY);
    }
    ::SelectObject(dcMem.GetSafeHdc(), m_hBmpScreenDst);
    OnDraw(&dcMem);
    if (m_pWndDlg != nullptr && m_pWndDlg->GetSafeHwnd() != nullptr)
    {
        CRect rectDialog;
        m_pWndDlg->GetWindowRect(rectDialog);
        ScreenToClient(rectDialog);
        // The dialog draws from its own origin, so the origin is moved: for a dialog at 8, 24 in
        // the client area, its point 0, 0 lands on pixel 8, 24.
        const CPoint ptOldOrigin = dcMem.SetViewportOrg(rectDialog.TopLeft());
        m_pWndDlg->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(dcMem.GetSafeHdc()),
                               PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
        dcMem.SetViewportOrg(ptOldOrigin);
    }
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    return TRUE;
}

// Captures the snapshots on first use and then only copies pixels. If the capture fails nothing is
// drawn, and the next frame tries again.
void CZUVIPopupWindow::DrawAnimation(CDC* pDC)
{
    if (m_hBmpScreenSrc == nullptr && !CaptureSnapshots())
        return;
    CDC dcMem;
    dcMem.CreateCompatibleDC(pDC);
    // GDI may still hold batched drawing for the bitmaps, so it is flushed before their bits are
    // read directly.
    if (m_nAnimationType == AnimationFade)
    {
        ::GdiFlush();
        const int nPercent = std::clamp(m_nFadePercent, 0, 100);
        const size_t nPixels = size_t(m_sizeFinal.cx) * size_t(m_sizeFinal.cy);
        const auto* pSrc = reinterpret_cast<const BYTE*>(m_pBitsScreenSrc);
        const auto* pDst = reinterpret_cast<const BYTE*>(m_pBitsScreenDst);
        auto* pTmp = reinterpret_cast<BYTE*>(m_pBitsScreenTmp);
        // Each byte is a weighted mean of window and screen. At 25 percent, 200 over 100 gives
        // (200 * 25 + 100 * 75) / 100 = 125.
        for (size_t i = 0; i < nPixels * 4; i++)
            pTmp[i] = BYTE((pDst[i] * nPercent + pSrc[i] * (100 - nPercent)) / 100);
        HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), m_hBmpScreenTmp);
        pDC->BitBlt(0, 0, m_sizeFinal.cx, m_sizeFinal.cy, &dcMem, 0, 0, SRCCOPY);
        ::SelectObject(dcMem.GetSafeHdc(), hOld);
        return;
    }
    // Unfold and slide show the part of the image at the anchored corner.
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), m_hBmpScreenDst);
    // With a final width of 300, a current width of 100 and the right side anchored, the copy
    // starts at column 200 of the image. It lands at 200 in a client area 300 wide, or at 0 in one
    // already shrunk to 100.
    const int xSrc = m_bAnchorLeft ? 0 : m_sizeFinal.cx - m_nCurrentWidth;
    const int ySrc = m_bAnchorTop ? 0 : m_sizeFinal.cy - m_nCurrentHeight;
    CRect rectClient;
    GetClientRect(rectClient);
    const int xDst = m_bAnchorLeft ? 0 : rectClient.right - m_nCurrentWidth;
    const int yDst = m_bAnchorTop ? 0 : rectClient.bottom - m_nCurrentHeight;
    pDC->BitBlt(xDst, yDst, m_nCurrentWidth, m_nCurrentHeight, &dcMem, xSrc, ySrc, SRCCOPY);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
}
