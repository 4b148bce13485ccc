// Painting of everything around a popup menu's items, the opening animation (unfold, slide, fade)
// and scrolling of items that do not fit (scroll buttons, the wheel, a scroll bar).

#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace popup_menu_paint
{
// A memory DC with a bitmap selected for its lifetime.
class CBitmapDC
{
public:
    // The bitmap is only borrowed and must outlive this object. GDI lets a bitmap be selected into
    // one DC at a time, so two of these must not hold the same bitmap at once.
    CBitmapDC(CDC* pRefDC, CBitmap& bitmap)
    {
        m_dc.CreateCompatibleDC(pRefDC);
        m_pOld = m_dc.SelectObject(&bitmap);
    }
    // Runs before m_dc is destroyed. The bitmap has to be out of the DC before its owner can
    // delete it.
    ~CBitmapDC() { m_dc.SelectObject(m_pOld); }
    // A copy would put the old bitmap back a second time.
    CBitmapDC(const CBitmapDC&) = delete;
    CBitmapDC& operator=(const CBitmapDC&) = delete;
    CDC& dc() { return m_dc; }

private:
    CDC m_dc;
    CBitmap* m_pOld = nullptr;
};
}  // namespace popup_menu_paint

using popup_menu_paint::CBitmapDC;

BOOL CZUVIPopupMenu::OnEraseBkgnd(CDC* pDC)
{
    if (!IsMenuWindow())
        return CMiniFrameWnd::OnEraseBkgnd(pDC);
    // Claims the erasing as done. DrawMenuFrame fills the background itself, and erasing first
    // would flicker.
    return TRUE;
}

void CZUVIPopupMenu::OnPaint()
{
    if (!IsMenuWindow())
    {
        // Must come before a CPaintDC exists, since BeginPaint would clear the update region the
        // default handling needs.
        Default();
        return;
    }
    CPaintDC dc(this);
    // Customize mode goes straight to the finished frame, whatever the state of the animation.
    if (m_bAnimationDone || CZUVIToolBar::IsCustomizeMode())
        DrawMenuFrame(&dc);
    else
        DrawAnimationFrame(&dc);
}

// Draws from the outside in, each step narrowing the rectangle the next one uses: shadow,
// background, border, logo. It paints the window and also, through PrepareAnimationImages, the
// image the animation reveals, so it must not assume a window DC.
void CZUVIPopupMenu::DrawMenuFrame(CDC* pDC)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bRtl = IsRtl();
    CRect rect;
    GetClientRect(rect);
    // Shrinks rect to the menu without its shadow strips; everything below relies on that.
    if (m_nShadowDepth > 0 && !CZUVIToolBar::IsCustomizeMode())
        DrawDrawnShadow(pDC, rect, bRtl);

    // The item area behind the bar shows while the bar is hidden or smaller than its area.
    pDC->FillSolidRect(rect, pTheme->GetMenuBkColor());
    pTheme->OnDrawMenuBorder(pDC, this, rect);
    rect.DeflateRect(GetBorderSize(), GetBorderSize());
    if (m_nLogoSize > 0)
        DrawLogo(pDC, rect);
    if (!m_rectTearOffCaption.IsRectEmpty())
        pTheme->OnDrawTearOffCaption(pDC, m_rectTearOffCaption, m_bTearOffCaptionHot);
    // The scroll buttons and the scroll bar exclude each other.
    if (m_bScrollable && !m_bShowScrollBar)
    {
        if (!m_rectScrollUp.IsRectEmpty())
            pTheme->OnDrawMenuScrollButton(pDC, m_rectScrollUp, FALSE, m_nScrollDirection == -1, FALSE, FALSE);
        if (!m_rectScrollDown.IsRectEmpty())
            pTheme->OnDrawMenuScrollButton(pDC, m_rectScrollDown, TRUE, m_nScrollDirection == 1, FALSE, FALSE);
    }
    // Bit 1 tells that the width can change too, bit 2 that the gripper is at the top; with both
    // the value is 3.
    if (m_bResizable && !m_rectGripper.IsRectEmpty())
        pTheme->OnDrawMenuResizeBar(pDC, m_rectGripper, (m_nMinResizeWidth != 0 ? 1 : 0) | (m_bGripperAtTop ? 2 : 0));
    m_bPaintedOnce = TRUE;
}

void CZUVIPopupMenu::DrawDrawnShadow(CDC* pDC, CRect& rect, BOOL bRtl)
{
    // What lay under the window before it showed: the strips darken that.
    if (m_bmpScreen.GetSafeHandle() != nullptr && m_bmpShadowRight.GetSafeHandle() == nullptr)
    {
        CBitmapDC screen(pDC, m_bmpScreen);
        pDC->BitBlt(0, 0, rect.Width(), rect.Height(), &screen.dc(), 0, 0, SRCCOPY);
    }
    // The client area includes the shadow: 200 by 300 with a depth of 5 leaves a menu of 195 by
    // 295, which is handed back through rect.
    CRect rectMenu = rect;
    rectMenu.right -= m_nShadowDepth;
    rectMenu.bottom -= m_nShadowDepth;
    CRect rectExclude;
    CRect rectButton;
    // Only a menu without a parent menu, dropped from a toolbar button, spares that button from
    // its shadow.
    if (GetParentMenu() == nullptr && GetParentToolBar() != nullptr && GetParentButtonScreenRect(rectButton))
    {
        ScreenToClient(rectButton);
        rectExclude = rectButton;
        rectExclude.right--;
        rectExclude.bottom--;
    }
    CZUVIVisualManager::GetCurrentManager()->OnDrawMenuShadow(pDC, rectMenu, rectExclude, m_nShadowDepth, 100, 65,
                                                              m_bmpShadowBottom, m_bmpShadowRight, bRtl);
    rect = rectMenu;
}

// Cuts the logo's strip from one side of the rectangle; a location other than left, right or top
// means the bottom. The rectangle is passed by value, so the caller's stays whole.
CRect CZUVIPopupMenu::LogoRect(CRect rect) const
{
    switch (m_nLogoLocation)
    {
    case LogoLeft:
        rect.right = rect.left + m_nLogoSize;
        break;
    case LogoRight:
        rect.left = rect.right - m_nLogoSize;
        break;
    case LogoTop:
        rect.bottom = rect.top + m_nLogoSize;
        break;
    default:
        rect.top = rect.bottom - m_nLogoSize;
        break;
    }
    return rect;
}

void CZUVIPopupMenu::DrawLogo(CDC* pDC, const CRect& rect)
{
    const CRect rectLogo = LogoRect(rect);
    if (!NotifyTopFrame(pDC, rectLogo))
        pDC->FillRect(rectLogo, &ZUVIGlobalData.barFaceBrush);
}

BOOL CZUVIPopupMenu::NotifyTopFrame(CDC*, CRect)
{
    return GetTopLevelFrame() != nullptr;
}

// --- the opening animation --------------------------------------------------------------------------

int CZUVIPopupMenu::AnimationColumnWidth()
{
    // The step by which the unfolding menu widens, never under 16 scaled pixels.
    return std::max(ZUVIGlobalUtils.ScaleForDpi(16), GetMenuBar()->GetImageColumnWidth());
}

// Must run while the window is not yet on screen, or it would capture the menu itself. If there is
// nothing to capture or the bitmap fails, m_bmpScreen stays empty, and PrepareAnimationImages then
// refuses to work.
void CZUVIPopupMenu::CaptureScreenUnderWindow()
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // m_pScreenBits points into this bitmap's memory, so the two are always dropped together.
    m_bmpScreen.DeleteObject();
    m_pScreenBits = nullptr;
    if (rectWindow.IsRectEmpty())
        return;
    HBITMAP hScreen = CZUVIDrawManager::CreateBitmap32(rectWindow.Size(), reinterpret_cast<void**>(&m_pScreenBits));
    if (hScreen == nullptr)
    {
        m_pScreenBits = nullptr;
        return;
    }
    m_bmpScreen.Attach(hScreen);
    // DrawAnimationFrame compares the client size with this before it touches any image.
    m_sizeScreen = rectWindow.Size();
    // A null window gives the DC of the whole screen, so the window's screen coordinates serve as
    // the source position.
    CClientDC dcScreen(nullptr);
    CBitmapDC screen(&dcScreen, m_bmpScreen);
    screen.dc().BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), &dcScreen, rectWindow.left, rectWindow.top,
                       SRCCOPY);
}

void CZUVIPopupMenu::StartAnimation()
{
    const int nKind = GetAnimationKind();
    // m_AnimSize counts the shadow in, m_FinalSize does not; StepAnimation subtracts the depth
    // before comparing them.
    m_AnimSize = CSize(m_FinalSize.cx + m_nShadowDepth, m_FinalSize.cy + m_nShadowDepth);
    // With a scroll bar the size stays at its full value, so an unfolding or sliding menu is
    // finished at the first timer tick. Otherwise Unfold starts with one column and one row, and
    // Slide with the full width and one row.
    if (m_wndScrollBar.GetSafeHwnd() == nullptr)
    {
        const int nRow = std::max(1, GetItemRowHeight());
        if (nKind == Unfold)
            m_AnimSize = CSize(AnimationColumnWidth(), nRow);
        else if (nKind == Slide)
            m_AnimSize.cy = nRow;
    }
    m_nFadePercent = 0;
    // Except for a fade, the shadow window is moved only at the end, in FinishAnimation.
    m_bShadowUpdatePending = m_pShadowWnd != nullptr && nKind != Fade;
    // As a child window the bar would cover the animation. FinishAnimation shows it again.
    GetMenuBar()->ShowWindow(SW_HIDE);
    SetTimer(AnimationTimer, UINT(s_nAnimationStep), nullptr);
    s_dwAnimationTick = ::GetTickCount();
}

// Builds the picture of the finished menu and an equally large one for blending. Either both exist
// afterwards or neither does, and on failure the bit pointers are null again.
BOOL CZUVIPopupMenu::PrepareAnimationImages(CDC* pDC, CSize size)
{
    if (m_bmpScreen.GetSafeHandle() == nullptr)
        return FALSE;
    HBITMAP hMenu = CZUVIDrawManager::CreateBitmap32(size, reinterpret_cast<void**>(&m_pMenuBits));
    HBITMAP hBlend = CZUVIDrawManager::CreateBitmap32(size, reinterpret_cast<void**>(&m_pBlendBits));
    if (hMenu == nullptr || hBlend == nullptr)
    {
        if (hMenu != nullptr)
            ::DeleteObject(hMenu);
        if (hBlend != nullptr)
            ::DeleteObject(hBlend);
        m_pMenuBits = m_pBlendBits = nullptr;
        return FALSE;
    }
    m_bmpMenu.Attach(hMenu);
    m_bmpBlend.Attach(hBlend);

    // The image starts out as the screen beneath, so that the shadow strips have something to
    // darken.
    CBitmapDC menu(pDC, m_bmpMenu);
    {
        // The inner block matters: DrawMenuFrame may select m_bmpScreen into a DC of its own,
        // which fails while this one still holds it.
        CBitmapDC screen(pDC, m_bmpScreen);
        menu.dc().BitBlt(0, 0, size.cx, size.cy, &screen.dc(), 0, 0, SRCCOPY);
    }
    DrawMenuFrame(&menu.dc());
    // The bar is hidden during the animation and cannot paint itself, so it is asked to print into
    // the image. The shifted origin puts it in place: for a bar at (3, 3) its own (0, 0) lands
    // there.
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    CRect rectBar;
    pBar->GetWindowRect(rectBar);
    ScreenToClient(rectBar);
    const CPoint ptOld = menu.dc().SetViewportOrg(rectBar.TopLeft());
    pBar->SendMessage(WM_PRINTCLIENT, WPARAM(menu.dc().GetSafeHdc()), PRF_CLIENT | PRF_ERASEBKGND);
    menu.dc().SetViewportOrg(ptOld);
    return TRUE;
}

void CZUVIPopupMenu::DrawAnimationFrame(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    const CSize size = rectClient.Size();
    // Every image of the animation has the size of the screen taken under the window; a window
    // that changed its size since would be drawn from past their ends.
    if (size != m_sizeScreen || (m_bmpMenu.GetSafeHandle() == nullptr && !PrepareAnimationImages(pDC, size)))
        return;
    if (GetAnimationKind() == Fade)
    {
        DrawFadeFrame(pDC, size);
        return;
    }
    CBitmapDC menu(pDC, m_bmpMenu);
    // The steps may overshoot, so the size is cut to the window.
    const int cx = std::min(int(m_AnimSize.cx), int(size.cx));
    const int cy = std::min(int(m_AnimSize.cy), int(size.cy));
    // A menu that does not grow from the left keeps to the right edge: 48 of 200 pixels begin at x
    // = 152. The same holds for top and bottom.
    const int x = m_bGrowFromLeft ? 0 : size.cx - cx;
    const int y = m_bGrowFromTop ? 0 : size.cy - cy;
    // The part still to unfold shows what lies under the menu.
    if (m_bmpScreen.GetSafeHandle() != nullptr)
    {
        CBitmapDC screen(pDC, m_bmpScreen);
        pDC->BitBlt(0, 0, size.cx, size.cy, &screen.dc(), 0, 0, SRCCOPY);
    }
    // Source and destination offsets are equal, so the menu is uncovered in place and does not
    // move.
    pDC->BitBlt(x, y, cx, cy, &menu.dc(), m_bGrowFromLeft ? 0 : size.cx - cx, m_bGrowFromTop ? 0 : size.cy - cy,
                SRCCOPY);
}

// Mixes menu and screen pixel by pixel. The three buffers have the same size, and rows of 32-bit
// pixels carry no padding, so one running index covers them all.
void CZUVIPopupMenu::DrawFadeFrame(CDC* pDC, CSize size)
{
    if (m_pScreenBits == nullptr || m_pMenuBits == nullptr || m_pBlendBits == nullptr)
        return;
    // StepAnimation goes past 100 to mark the end, which would make the screen's share negative.
    const int nPercent = std::min(m_nFadePercent, 100);
    const size_t nPixels = size_t(size.cx) * size_t(size.cy);
    for (size_t i = 0; i < nPixels; ++i)
    {
        const COLORREF menu = m_pMenuBits[i];
        const COLORREF screen = m_pScreenBits[i];
        auto blend = [nPercent](COLORREF a, COLORREF b, int shift) {
            // Works on one colour channel: at 40 percent, a menu value of 200 over a screen value
            // of 100 gives (200 * 40 + 100 * 60) / 100 = 140.
            return ((int((a >> shift) & 0xFF) * nPercent + int((b >> shift) & 0xFF) * (100 - nPercent)) / 100) << shift;
        };
        m_pBlendBits[i] = COLORREF(blend(menu, screen, 0) | blend(menu, screen, 8) | blend(menu, screen, 16));
    }
    CBitmapDC blend(pDC, m_bmpBlend);
    pDC->BitBlt(0, 0, size.cx, size.cy, &blend.dc(), 0, 0, SRCCOPY);
}

void CZUVIPopupMenu::StepAnimation()
{
    const DWORD dwNow = ::GetTickCount();
    // Late timer messages are made up for by taking several steps. With a step of 20 ms, 50 ms
    // elapsed give int(2.5 + 0.5) = 3. The unsigned difference stays right when the tick count
    // wraps, and the lower bound of 1 prevents a division by zero.
    const int nSteps = int(double(dwNow - s_dwAnimationTick) / std::max(1, s_nAnimationStep) + 0.5);
    s_dwAnimationTick = dwNow;
    const int nKind = GetAnimationKind();
    const int nRow = std::max(1, GetItemRowHeight());
    switch (nKind)
    {
    case Unfold:
        m_AnimSize.cx += nSteps * AnimationColumnWidth();
        m_AnimSize.cy += nSteps * nRow;
        break;
    case Slide:
        m_AnimSize.cy += nSteps * nRow;
        break;
    case Fade:
        // The fade goes by timer ticks, not by elapsed time: ten frames from 10 to 100 percent,
        // and the eleventh tick passes 100 and ends it.
        m_nFadePercent += 10;
        if (m_nFadePercent > nSteps * 10 + 100)
            m_nFadePercent = 101;
        break;
    default:
        break;
    }
    // Unfold must reach both dimensions, Slide only the height. With a final height of 200 and a
    // shadow of 5, m_AnimSize.cy has to reach 205.
    const BOOL bDone = nKind == Fade ? m_nFadePercent > 100
                                     : m_AnimSize.cy - m_nShadowDepth >= m_FinalSize.cy &&
                                           (nKind != Unfold || m_AnimSize.cx - m_nShadowDepth >= m_FinalSize.cx);
    // With no animation the first tick finishes at once. Otherwise the redraw paints the next
    // frame before this method returns.
    if (bDone || nKind == NoAnimation)
        FinishAnimation();
    else
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIPopupMenu::FinishAnimation()
{
    m_AnimSize = CSize(m_FinalSize.cx + m_nShadowDepth, m_FinalSize.cy + m_nShadowDepth);
    KillTimer(AnimationTimer);
    // Has to be set before the redraw below, because OnPaint chooses the finished frame by it.
    m_bAnimationDone = TRUE;
    GetMenuBar()->SetWindowPos(nullptr, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Drops the bar's pending paint; the closing RedrawWindow includes the children and repaints
    // it.
    GetMenuBar()->ValidateRect(nullptr);
    if (m_bShadowUpdatePending)
    {
        m_bShadowUpdatePending = FALSE;
        if (m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr)
            m_pShadowWnd->UpdatePosition();
    }
    // m_bmpScreen is kept, as DrawDrawnShadow may still copy from it. ReleaseAnimationImages frees
    // it.
    m_bmpMenu.DeleteObject();
    m_bmpBlend.DeleteObject();
    m_pMenuBits = m_pBlendBits = nullptr;
    if (m_nShadowDepth > 0 && m_nDropDirection == DropTop && GetAnimationKind() != Fade)
        RefreshShadow();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

// The bit pointers lead into these bitmaps and must not outlive them.
void CZUVIPopupMenu::ReleaseAnimationImages()
{
    m_bmpScreen.DeleteObject();
    m_bmpMenu.DeleteObject();
    m_bmpBlend.DeleteObject();
    m_pScreenBits = m_pMenuBits = m_pBlendBits = nullptr;
}

void CZUVIPopupMenu::OnTimer(UINT_PTR nIDEvent)
{
    if (!IsMenuWindow())
    {
        CMiniFrameWnd::OnTimer(nIDEvent);
        return;
    }
    if (nIDEvent == AnimationTimer)
        StepAnimation();
    else if (nIDEvent == ScrollTimer)
        OnScrollTimer();
    else
        CMiniFrameWnd::OnTimer(nIDEvent);
}

// --- scrolling ---------------------------------------------------------------------------------------

BOOL CZUVIPopupMenu::CanScrollUp()
{
    // The offset counts the rows scrolled off the top.
    return GetMenuBar()->GetOffset() > 0;
}

BOOL CZUVIPopupMenu::CanScrollDown()
{
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    // With a visible scroll bar its range sets the limit, the same one OnVScroll clamps to.
    // Without it, the last button's rectangle decides, which already includes the current offset.
    if (m_bShowScrollBar && m_wndScrollBar.GetSafeHwnd() != nullptr && m_wndScrollBar.IsWindowVisible())
    {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE;
        m_wndScrollBar.GetScrollInfo(&info, SIF_RANGE);
        return pBar->GetOffset() < info.nMax;
    }
    const int nCount = pBar->GetButtonCount();
    if (nCount == 0 || pBar->GetSafeHwnd() == nullptr)
        return FALSE;
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    return pBar->GetButton(nCount - 1)->Rect().bottom > rectClient.bottom;
}

// Moves by one row, -1 up and 1 down, and does nothing at the end of the items, so callers may
// repeat it freely.
void CZUVIPopupMenu::ScrollOneLine(int nDirection)
{
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    if ((nDirection < 0 && !CanScrollUp()) || (nDirection > 0 && !CanScrollDown()))
        return;
    pBar->SetOffset(pBar->GetOffset() + nDirection);
    pBar->AdjustLayout();
    UpdateItemArea();
}

void CZUVIPopupMenu::StartScrolling(CPoint point)
{
    // Called on every mouse move. A direction other than 0 means the timer is running, and setting
    // it again would restart its interval, so a moving pointer would hold the scrolling back.
    if (!m_bScrollable || m_nScrollDirection != 0)
        return;
    if (m_rectScrollUp.PtInRect(point) && CanScrollUp())
        m_nScrollDirection = -1;
    else if (m_rectScrollDown.PtInRect(point) && CanScrollDown())
        m_nScrollDirection = 1;
    else
        return;
    // DrawMenuFrame shows the button as hot by m_nScrollDirection, so it needs repainting.
    InvalidateRect(m_nScrollDirection < 0 ? m_rectScrollUp : m_rectScrollDown);
    SetTimer(ScrollTimer, ScrollRepeatMs, nullptr);
}

void CZUVIPopupMenu::OnScrollTimer()
{
    CloseAllSubMenus();
    // The pointer is asked for its position because a resting mouse sends no messages.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const CRect rectButton = m_nScrollDirection < 0 ? m_rectScrollUp : m_rectScrollDown;
    // Scrolling goes on while the pointer stays on the button and there are rows left.
    if (m_nScrollDirection != 0 && rectButton.PtInRect(pt) &&
        (m_nScrollDirection < 0 ? CanScrollUp() : CanScrollDown()))
    {
        ScrollOneLine(m_nScrollDirection);
        return;
    }
    KillTimer(ScrollTimer);
    // Lets StartScrolling arm the timer again.
    m_nScrollDirection = 0;
    InvalidateRect(m_rectScrollUp);
    InvalidateRect(m_rectScrollDown);
}

void CZUVIPopupMenu::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsMenuWindow())
    {
        CMiniFrameWnd::OnMouseMove(nFlags, point);
        return;
    }
    if (m_bTearOffDragging)
    {
        if (!m_rectTearOffCaption.PtInRect(point))
        {
            // Flag and capture are given up first, so a mouse message handled during the tear-off
            // cannot start a second one.
            m_bTearOffDragging = FALSE;
            ReleaseCapture();
            TearOffAtPoint(point);
        }
        return;
    }
    StartScrolling(point);
    CMiniFrameWnd::OnMouseMove(nFlags, point);
}

BOOL CZUVIPopupMenu::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    if (!IsMenuWindow() || !m_bScrollable || GetCurrentMenu() != this)
        return CMiniFrameWnd::OnMouseWheel(nFlags, zDelta, point);
    // A delta of 240 gives two rows; a fine wheel's delta of 60 still gives one. A positive delta
    // scrolls up.
    const int nLines = std::max(1, std::abs(zDelta) / WHEEL_DELTA);
    for (int i = 0; i < nLines; ++i)
        ScrollOneLine(zDelta > 0 ? -1 : 1);
    GetMenuBar()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
    return TRUE;
}

void CZUVIPopupMenu::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Only the menu's own scroll bar is handled here.
    if (!IsMenuWindow() || pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_wndScrollBar.GetSafeHwnd())
    {
        CMiniFrameWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    m_wndScrollBar.GetScrollInfo(&info, SIF_ALL);
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    const int nMaxLine = std::max(0, info.nMax);
    int nLine = pBar->GetOffset();
    // The cases may leave the range, as the clamp below corrects them: a page of 5 up from row 1
    // gives -4, then 0. Other codes, such as the end of scrolling, change nothing.
    switch (nSBCode)
    {
    case SB_LINEUP:
        --nLine;
        break;
    case SB_LINEDOWN:
        ++nLine;
        break;
    case SB_PAGEUP:
        // Moves at least one row even if the page size is 0.
        nLine -= std::max(1, int(info.nPage));
        break;
    case SB_PAGEDOWN:
        nLine += std::max(1, int(info.nPage));
        break;
    case SB_TOP:
        nLine = 0;
        break;
    case SB_BOTTOM:
        nLine = nMaxLine;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        nLine = int(nPos);
        break;
    default:
        return;
    }
    nLine = std::clamp(nLine, 0, nMaxLine);
    pBar->SetOffset(nLine);
    pBar->AdjustLayout();
    // A scroll bar control does not move its thumb by itself.
    m_wndScrollBar.SetScrollPos(nLine);
}
