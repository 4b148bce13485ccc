/*
 * Gives a standard control themed scroll bars in its frame by filtering the control's messages.
 * ProcessMessage is the entry: it leaves bHandled FALSE so that the default still runs, or answers
 * itself, often after calling the default on its own. Two masks copied from the window's styles
 * decide which bars exist. WM_NCCALCSIZE must reserve their room before CalcBarRects can place
 * them beside the client area. DrawScrollBars stores the rectangles in the bar objects, where
 * mouse and print handling find them. Points reach the bars in window coordinates, so screen and
 * client points are converted first.
 */
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace internal_scroll_bar_wrapper
{
constexpr DWORD kScrollStyles = WS_VSCROLL | WS_HSCROLL;
constexpr DWORD kScrollExStyles = WS_EX_LEFTSCROLLBAR | WS_EX_LAYOUTRTL;
// The distance from a client-area mouse message to its non-client form.
constexpr UINT kClientToNonClient = WM_LBUTTONDOWN - WM_NCLBUTTONDOWN;

// The casts to short keep the sign: on a monitor left of the primary one, a low word of 0xFFF6 is
// x = -10, where a plain LOWORD would give 65526.
CPoint PointFromLParam(LPARAM lParam)
{
    return CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
}

// Presses and double clicks only. Moves and releases stay in client form and have their own cases
// in ProcessMessage.
BOOL IsClientPress(UINT message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return TRUE;
    default:
        return FALSE;
    }
}

// Leaves out cbSize and fMask, which describe the query and not the state of the bar.
BOOL SameScrollState(const SCROLLINFO& a, const SCROLLINFO& b)
{
    return a.nMin == b.nMin && a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos && a.nTrackPos == b.nTrackPos;
}

CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}
}  // namespace internal_scroll_bar_wrapper

using namespace internal_scroll_bar_wrapper;

// Keeps the pointer without owning it and makes no call on the window, which need not have a
// handle yet; the styles are read later, at WM_CREATE or the next frame calculation.
CZUVIInternalScrollBarWrapper::CZUVIInternalScrollBarWrapper(CWnd* pWnd) : m_pWrappedWnd(pWnd)
{
    m_barHorz.SetHorizontal(TRUE);
    m_barVert.SetHorizontal(FALSE);
}

// The default choice: the messages during which a control is likely to have moved its scroll
// position. An override replaces this list, so it has to name these two again to keep them.
BOOL CZUVIInternalScrollBarWrapper::NeedsScrollBarRedraw(UINT message, WPARAM, LPARAM)
{
    return message == WM_PAINT || message == WM_MOUSEWHEEL;
}

// --- styles and geometry ----------------------------------------------------------------------------

void CZUVIInternalScrollBarWrapper::ReadScrollStyle()
{
    // These two masks are the wrapper's own record of the bars. They must hold the real styles,
    // not the ones CallDefWithoutScrollStyle sets for a moment.
    m_dwBarStyle = m_pWrappedWnd->GetStyle() & kScrollStyles;
    m_dwBarExStyle = m_pWrappedWnd->GetExStyle() & kScrollExStyles;
}

// With the style mask at zero HasThemedBar answers FALSE, so painting and printing fall through to
// the default. The empty rectangles keep PaintBar from drawing a bar that is gone, and the zeroed
// cache makes the next comparison start afresh.
void CZUVIInternalScrollBarWrapper::ClearAll()
{
    m_dwBarStyle = 0;
    m_dwBarExStyle = 0;
    m_barHorz.SetBarRect(CRect());
    m_barVert.SetBarRect(CRect());
    m_rectBarSizeBox.SetRectEmpty();
    m_barInfoCache[0] = m_barInfoCache[1] = SCROLLINFO{};
}

// The class name must match exactly. A control registered under another name just loses its two
// scroll bits and gets no extra style.
DWORD CZUVIInternalScrollBarWrapper::GetNoScrollStyle(DWORD dwStyle) const
{
    dwStyle &= ~kScrollStyles;
    wchar_t szClass[64]{};
    ::GetClassNameW(m_pWrappedWnd->GetSafeHwnd(), szClass, 64);
    const CString strClass(szClass);
    if (strClass == L"SysTreeView32" || strClass == L"SysListView32")
        dwStyle |= 0x2000;  // TVS_NOSCROLL, LVS_NOSCROLL
    else if (strClass == L"Edit")
        dwStyle |= ES_AUTOVSCROLL | ES_AUTOHSCROLL;
    return dwStyle;
}

// The default sees a window without scroll bits, then the old style is put back whole. Both style
// writes send WM_STYLECHANGING and WM_STYLECHANGED to this same window, and the flag makes
// ProcessMessage ignore them; otherwise the wrapper would record that the window has no bars.
LRESULT CZUVIInternalScrollBarWrapper::CallDefWithoutScrollStyle(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_pWrappedWnd->GetSafeHwnd();
    const LONG_PTR style = ::GetWindowLongPtrW(hWnd, GWL_STYLE);
    m_bChangingStyle = TRUE;
    ::SetWindowLongPtrW(hWnd, GWL_STYLE, LONG_PTR(GetNoScrollStyle(DWORD(style))));
    const LRESULT lResult = CallDefWindowProc(message, wParam, lParam);
    // The window, and this object with it, may be gone.
    if (!::IsWindow(hWnd))
        return lResult;
    ::SetWindowLongPtrW(hWnd, GWL_STYLE, style);
    // Cleared after the style is restored, so the messages sent by that second write are ignored
    // too.
    m_bChangingStyle = FALSE;
    return lResult;
}

// A mirrored window counts x from its right edge: with the window at 100 to 300 on the screen, x =
// 290 becomes 10. In other windows the same point becomes 190.
CPoint CZUVIInternalScrollBarWrapper::ScreenToWindowPoint(CPoint point) const
{
    CRect rectWindow;
    m_pWrappedWnd->GetWindowRect(rectWindow);
    if ((m_pWrappedWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        return CPoint(rectWindow.right - point.x, point.y - rectWindow.top);
    return point - rectWindow.TopLeft();
}

// Goes through screen coordinates, since the client origin is offset from the window's by the
// frame.
CPoint CZUVIInternalScrollBarWrapper::ClientToWindowPoint(CPoint point) const
{
    m_pWrappedWnd->ClientToScreen(&point);
    return ScreenToWindowPoint(point);
}

// For a window at (100, 100) whose client area starts at (102, 102) on the screen, the result
// starts at (2, 2).
CRect CZUVIInternalScrollBarWrapper::GetClientWindowRect() const
{
    CRect rectClient;
    m_pWrappedWnd->GetClientRect(rectClient);
    m_pWrappedWnd->ClientToScreen(rectClient);
    CRect rectWindow;
    m_pWrappedWnd->GetWindowRect(rectWindow);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    return rectClient;
}

// Places the bars just outside the client edges, in the room CalcFrameWithBars took away. With a
// client area of (0, 0, 200, 100) and bars 17 thick, the vertical bar is (200, 0, 217, 100), the
// horizontal one (0, 100, 200, 117) and the size box (200, 100, 217, 117). A bar that is absent or
// not asked for comes back empty, and the size box needs both bars and WhichAll.
void CZUVIInternalScrollBarWrapper::CalcBarRects(int nWhich, CRect& rectHorz, CRect& rectVert, CRect& rectSizeBox) const
{
    CRect rectClient = GetClientWindowRect();
    if ((m_dwBarExStyle & WS_EX_LAYOUTRTL) != 0)
        rectClient.OffsetRect(-::GetSystemMetrics(SM_CXVSCROLL), 0);
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
    const BOOL bLeft = (m_dwBarExStyle & WS_EX_LEFTSCROLLBAR) != 0;
    const int nVertLeft = bLeft ? rectClient.left - cx : rectClient.right;
    const BOOL bHorz = (m_dwBarStyle & WS_HSCROLL) != 0;
    const BOOL bVert = (m_dwBarStyle & WS_VSCROLL) != 0;
    rectHorz.SetRectEmpty();
    rectVert.SetRectEmpty();
    rectSizeBox.SetRectEmpty();
    if (bHorz && nWhich != WhichVertical)
        rectHorz.SetRect(rectClient.left, rectClient.bottom, rectClient.right, rectClient.bottom + cy);
    if (bVert && nWhich != WhichHorizontal)
        rectVert.SetRect(nVertLeft, rectClient.top, nVertLeft + cx, rectClient.bottom);
    if (bHorz && bVert && nWhich == WhichAll)
        rectSizeBox.SetRect(nVertLeft, rectClient.bottom, nVertLeft + cx, rectClient.bottom + cy);
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIInternalScrollBarWrapper::PaintBar(CDC& dc, CZUVIScrollBarImpl& bar)
{
    // An empty rectangle marks a bar that is not shown. It also has to be caught before a bitmap
    // of that size is created.
    const CRect rect = bar.GetBarRect();
    if (rect.IsRectEmpty())
        return;
    SCROLLINFO info{};
    bar.GetScrollInfo(m_pWrappedWnd, info);
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height()))
        return;
    // The bitmap is only as large as the bar, so the offset moves the bar's window position to the
    // bitmap's origin: a bar at (200, 0) is drawn with (-200, 0). The finished picture is copied
    // in one step, which avoids flicker. The selector is declared last and so is destroyed before
    // the bitmap and the DC.
    CZUVIObjectSelector selectBitmap(memDC, bitmap.GetSafeHandle());
    bar.DoPaint(&memDC, m_pWrappedWnd->IsWindowEnabled(), info, CPoint(-rect.left, -rect.top));
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memDC, 0, 0, SRCCOPY);
}

void CZUVIInternalScrollBarWrapper::DrawScrollBars(CRgn* pUpdateRgn, int nWhich, CDC* pDC)
{
    // The bars asked for start out empty, so one whose style bit has gone leaves no old rectangle
    // behind for hit tests when the method returns early below.
    if (nWhich != WhichHorizontal)
        m_barVert.SetBarRect(CRect());
    if (nWhich != WhichVertical)
        m_barHorz.SetBarRect(CRect());
    if (nWhich == WhichAll)
        m_rectBarSizeBox.SetRectEmpty();

    CRect rectHorz;
    CRect rectVert;
    CRect rectSizeBox;
    CalcBarRects(nWhich, rectHorz, rectVert, rectSizeBox);
    // CombineRgn needs an existing region as its target, so the union starts from an empty one.
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    for (const CRect& rect : {rectHorz, rectVert, rectSizeBox})
    {
        if (rect.IsRectEmpty())
            continue;
        CRgn part;
        part.CreateRectRgnIndirect(rect);
        region.CombineRgn(&region, &part, RGN_OR);
    }
    // With an update region, only the overlap counts; no overlap means nothing to paint.
    if (pUpdateRgn != nullptr)
        region.CombineRgn(&region, pUpdateRgn, RGN_AND);
    CRect rectBounds;
    if (region.GetRgnBox(rectBounds) == NULLREGION)
        return;

    // Only the bars asked for: the other one keeps its place.
    const auto paint = [&](CDC& dc)
    {
        // The rectangle is set before PaintBar, which reads it back from the bar.
        if (nWhich != WhichVertical)
        {
            m_barHorz.SetBarRect(rectHorz);
            PaintBar(dc, m_barHorz);
        }
        if (nWhich != WhichHorizontal)
        {
            m_barVert.SetBarRect(rectVert);
            PaintBar(dc, m_barVert);
        }
        if (nWhich != WhichAll)
            return;
        // Kept for PrintWithBars, which fills the corner without laying the bars out again.
        m_rectBarSizeBox = rectSizeBox;
        if (!rectSizeBox.IsRectEmpty())
            ::FillRect(dc.GetSafeHdc(), rectSizeBox, Theme()->GetDialogBackgroundBrush(nullptr));
    };
    if (pDC != nullptr)
    {
        paint(*pDC);
        // The caller's later drawing leaves the bars alone.
        pDC->ExcludeClipRect(rectBounds.left, rectBounds.top, rectBounds.right, rectBounds.bottom);
        return;
    }
    // A window DC reaches the frame and has its origin at the window's top left corner, so the
    // bars' window coordinates fit as they are. The clip region keeps the painting off the rest of
    // the window.
    CWindowDC dc(m_pWrappedWnd);
    dc.SelectClipRgn(&region);
    paint(dc);
}

// Compares each native bar with its cached state. The first difference repaints both bars and ends
// the loop, so a change in the other bar remains in the comparison until the next call. A window
// without that scroll bar counts as all zeros.
void CZUVIInternalScrollBarWrapper::RedrawScrollBarsIfChanged()
{
    const int bars[] = {SB_HORZ, SB_VERT};
    for (int i = 0; i < 2; ++i)
    {
        SCROLLINFO info{sizeof info, SIF_ALL};
        if (!::GetScrollInfo(m_pWrappedWnd->GetSafeHwnd(), bars[i], &info))
            info = SCROLLINFO{};
        info.cbSize = 0;
        info.fMask = 0;
        if (SameScrollState(info, m_barInfoCache[i]))
            continue;
        m_barInfoCache[i] = info;
        DrawScrollBars(nullptr, WhichAll, nullptr);
        return;
    }
}

// --- messages ---------------------------------------------------------------------------------------

LRESULT CZUVIInternalScrollBarWrapper::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // While this stays FALSE the return value is ignored and the caller runs the default with its
    // own, unmapped arguments.
    bHandled = FALSE;
    if (ZUVIGlobalData.themedScrollBarMask == 0 || !IsThemedScrollBarsEnabled())
        return 0;
    // Handled before the owner-drawn test below: a change to a theme that leaves the bars to the
    // system must still reach FollowThemeChange, which then clears the wrapper's state.
    if (message == RUVO_CHANGEVISUALMANAGER)
    {
        if (!m_bChangingStyle)
            FollowThemeChange();
        return 0;
    }
    if (!Theme()->IsOwnerDrawnScrollBar())
        return 0;
    // May rewrite the three local values, so a client press over a bar reaches the non-client
    // cases of the switch.
    MapClientPressToFrame(message, wParam, lParam);
    // Copied now because the default processing may destroy the window; after such a call this
    // local handle is tested before any member is touched.
    const HWND hWnd = m_pWrappedWnd->GetSafeHwnd();

    if (message == WM_CREATE)
    {
        bHandled = TRUE;
        const LRESULT lResult = CallDefWindowProc(message, wParam, lParam);
        // A result of -1 means the creation failed, so there is no style worth reading.
        if (lResult != -1 && ::IsWindow(hWnd))
            ReadScrollStyle();
        return lResult;
    }
    // Comes before the switch, so a message claimed by NeedsScrollBarRedraw never reaches its case
    // below. An override that claims WM_SIZE, for example, also skips the style check made there.
    if (HasThemedBar() && NeedsScrollBarRedraw(message, wParam, lParam))
    {
        bHandled = TRUE;
        const LRESULT lResult = CallDefWindowProc(message, wParam, lParam);
        if (::IsWindow(hWnd))
            RedrawScrollBarsIfChanged();
        return lResult;
    }
    if (message == RUVO_REDRAW_SCROLLBAR)
    {
        bHandled = TRUE;
        // wParam holds a Which value, where WhichAll survives the cast to WPARAM and back as -1.
        // lParam is an HDC, or zero to paint into a window DC.
        DrawScrollBars(nullptr, int(wParam), lParam != 0 ? CDC::FromHandle(reinterpret_cast<HDC>(lParam)) : nullptr);
        return 0;
    }

    switch (message)
    {
    case WM_SIZE:
    {
        bHandled = TRUE;
        const LRESULT lResult = CallDefWindowProc(message, wParam, lParam);
        if (!::IsWindow(hWnd))
            return lResult;
        // The default may show or hide a scroll bar while it adapts to the new size. The repaint
        // is posted, so it runs after the current message is finished.
        const DWORD dwOld = m_dwBarStyle;
        ReadScrollStyle();
        if (dwOld != m_dwBarStyle)
            m_pWrappedWnd->PostMessage(RUVO_REDRAW_SCROLLBAR, WPARAM(WhichAll));
        return lResult;
    }
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        // Follows style changes made by the control or the program. The wrapper's own temporary
        // ones are skipped, and the message still goes on to the default.
        if (!m_bChangingStyle && lParam != 0)
        {
            const DWORD dwNew = reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew;
            if (int(wParam) == GWL_STYLE)
                m_dwBarStyle = dwNew & kScrollStyles;
            else if (int(wParam) == GWL_EXSTYLE)
                m_dwBarExStyle = dwNew & kScrollExStyles;
        }
        return 0;
    case WM_CANCELMODE:
    {
        CPoint point;
        ::GetCursorPos(&point);
        point = ScreenToWindowPoint(point);
        m_barHorz.OnCancelMode(m_pWrappedWnd, point.x, point.y);
        m_barVert.OnCancelMode(m_pWrappedWnd, point.x, point.y);
        return 0;
    }
    case WM_TIMER:
        // The timer is swallowed only while a bar is repeating, so a control's own timer with the
        // same number gets through at other times.
        if ((wParam == CZUVIScrollBarImpl::kDelayTimer || wParam == CZUVIScrollBarImpl::kRepeatTimer) &&
            (m_barHorz.IsAutoRepeating() || m_barVert.IsAutoRepeating()))
        {
            bHandled = TRUE;
            OnBarTimer(UINT_PTR(wParam));
        }
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A zero lParam means the window's own bar, not a separate scroll bar control. The message
        // carries just 16 bits of position, where 70000 would arrive as 4464, so the full value is
        // taken from the bar.
        if (lParam == 0 && LOWORD(wParam) == SB_THUMBTRACK)
        {
            const BOOL bVertical = message == WM_VSCROLL;
            bHandled = ScrollTo(bVertical, (bVertical ? m_barVert : m_barHorz).GetTrackingPos());
        }
        return 0;
    case WM_MOUSEMOVE:
        OnBarMouseMove(lParam);
        return 0;
    case WM_MOUSELEAVE:
        m_barHorz.OnMouseLeave(m_pWrappedWnd);
        m_barVert.OnMouseLeave(m_pWrappedWnd);
        return 0;
    case WM_NCCALCSIZE:
        return CalcFrameWithBars(wParam, lParam, bHandled);
    case WM_NCHITTEST:
        // During a temporary style change the default answers alone.
        if (m_bChangingStyle)
            return 0;
        bHandled = TRUE;
        return HitTestFrame(wParam, lParam);
    case WM_NCPAINT:
    {
        if (m_bChangingStyle || !HasThemedBar() || !OnEmptyHook2())
            return 0;
        bHandled = TRUE;
        // The frame is painted first without native bars, then the themed ones go into the room
        // left free.
        const LRESULT lResult = CallDefWithoutScrollStyle(message, wParam, lParam);
        if (::IsWindow(hWnd))
            DrawScrollBars(nullptr, WhichAll, nullptr);
        return lResult;
    }
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
        return OnBarNcMouse(message, wParam, lParam, bHandled);
    case WM_LBUTTONUP:
        // The release goes to the bar that holds the press, wherever the pointer is by now. With
        // no bar pressed the control gets the message as usual.
        for (CZUVIScrollBarImpl* pBar : {&m_barVert, &m_barHorz})
        {
            if (pBar->GetPressedPart() == CZUVIScrollBarImpl::PartNone)
                continue;
            const CPoint point = ClientToWindowPoint(PointFromLParam(lParam));
            pBar->OnLButtonUp(m_pWrappedWnd, point.x, point.y);
            bHandled = TRUE;
            break;
        }
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        // A right click is kept from the control while either bar is tracking the mouse or is
        // pressed.
        for (const CZUVIScrollBarImpl* pBar : {&m_barVert, &m_barHorz})
            bHandled |= pBar->IsLeaveTracked() || pBar->GetPressedPart() != CZUVIScrollBarImpl::PartNone;
        return 0;
    case WM_PRINT:
        if (m_bChangingStyle || !HasThemedBar())
            return 0;
        bHandled = TRUE;
        return PrintWithBars(wParam, lParam);
    default:
        return 0;
    }
}

void CZUVIInternalScrollBarWrapper::FollowThemeChange()
{
    // The old mask is compared after the update. A change between two themes that both draw the
    // bars leaves it the same, and the frame needs no new calculation.
    const DWORD dwOld = m_dwBarStyle;
    if (Theme()->IsOwnerDrawnScrollBar())
        ReadScrollStyle();
    else
        ClearAll();
    // The frame follows at once: the native bars come back, or make room for the themed ones.
    if (dwOld != m_dwBarStyle)
        m_pWrappedWnd->SetWindowPos(nullptr, 0, 0, 0, 0,
                                    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

// Rewrites a client-form press only if the point is inside the window but outside its client area.
// The bars are asked first, by their last painted rectangles; if neither claims the point, the
// window's own WM_NCHITTEST decides.
void CZUVIInternalScrollBarWrapper::MapClientPressToFrame(UINT& message, WPARAM& wParam, LPARAM& lParam)
{
    if (!IsClientPress(message))
        return;
    CPoint point = PointFromLParam(lParam);
    m_pWrappedWnd->ClientToScreen(&point);
    CRect rectWindow;
    m_pWrappedWnd->GetWindowRect(rectWindow);
    CRect rectClient;
    m_pWrappedWnd->GetClientRect(rectClient);
    m_pWrappedWnd->ClientToScreen(rectClient);
    if (!rectWindow.PtInRect(point) || rectClient.PtInRect(point))
        return;
    const CPoint ptWindow = ScreenToWindowPoint(point);
    LRESULT lHit = HTNOWHERE;
    if (m_barVert.HitTest(m_pWrappedWnd, ptWindow) != CZUVIScrollBarImpl::PartNone)
        lHit = HTVSCROLL;
    else if (m_barHorz.HitTest(m_pWrappedWnd, ptWindow) != CZUVIScrollBarImpl::PartNone)
        lHit = HTHSCROLL;
    else
        lHit = m_pWrappedWnd->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    if (lHit != HTHSCROLL && lHit != HTVSCROLL)
        return;
    // The distance is 0x160 for all six messages: WM_LBUTTONDOWN, 0x0201, becomes
    // WM_NCLBUTTONDOWN, 0x00A1. The non-client form expects the hit code in wParam, in place of
    // the key flags, and screen coordinates in lParam.
    message -= kClientToNonClient;
    wParam = WPARAM(lHit);
    lParam = MAKELPARAM(point.x, point.y);
}

LRESULT CZUVIInternalScrollBarWrapper::CalcFrameWithBars(WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // The program may have switched a bar on or off since the last calculation, so the styles are
    // read again, unless they are the wrapper's temporary ones.
    if (!m_bChangingStyle)
        ReadScrollStyle();
    if (!HasThemedBar())
        return 0;
    bHandled = TRUE;
    const HWND hWnd = m_pWrappedWnd->GetSafeHwnd();
    // The default computes the client area as if there were no bars; their room is cut from its
    // result below.
    const LRESULT lResult = CallDefWithoutScrollStyle(WM_NCCALCSIZE, wParam, lParam);
    if (!::IsWindow(hWnd) || lParam == 0)
        return lResult;
    // The first rectangle of NCCALCSIZE_PARAMS, or the one rectangle without it.
    RECT& rect = *reinterpret_cast<RECT*>(lParam);
    if ((m_dwBarStyle & WS_VSCROLL) != 0)
    {
        const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
        // Either flag alone puts the bar on the left, and both together put it back on the right.
        // The limits keep the width from going negative: with a bar of 17, a right edge of 200
        // becomes 183, but a rectangle from 0 to 10 shrinks to 0 and not to -7.
        const BOOL bLeft = ((m_dwBarExStyle & WS_EX_LEFTSCROLLBAR) != 0) != ((m_dwBarExStyle & WS_EX_LAYOUTRTL) != 0);
        if (bLeft)
            rect.left = std::min(rect.left + cx, rect.right);
        else
            rect.right = std::max(rect.right - cx, rect.left);
    }
    if ((m_dwBarStyle & WS_HSCROLL) != 0)
        rect.bottom = std::max(rect.bottom - ::GetSystemMetrics(SM_CYHSCROLL), rect.top);
    return lResult;
}

// The default's answer stands unless it is HTNOWHERE. Then a point between the client and window
// edges is assigned to a bar by its side, as long as the style mask has that bar.
LRESULT CZUVIInternalScrollBarWrapper::HitTestFrame(WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_pWrappedWnd->GetSafeHwnd();
    LRESULT lHit = CallDefWindowProc(WM_NCHITTEST, wParam, lParam);
    if (!::IsWindow(hWnd) || lHit != HTNOWHERE)
        return lHit;
    const CPoint point = PointFromLParam(lParam);
    CRect rectWindow;
    m_pWrappedWnd->GetWindowRect(rectWindow);
    CRect rectClient;
    m_pWrappedWnd->GetClientRect(rectClient);
    m_pWrappedWnd->ClientToScreen(rectClient);
    if ((m_dwBarStyle & WS_VSCROLL) != 0)
    {
        const BOOL bLeftSide =
            (m_dwBarExStyle & kScrollExStyles) != 0 && rectWindow.left <= point.x && point.x < rectClient.left;
        const BOOL bRightSide = rectClient.right < point.x && point.x <= rectWindow.right;
        if (bLeftSide || bRightSide)
            lHit = HTVSCROLL;
    }
    // The horizontal bar wins in the corner.
    if ((m_dwBarStyle & WS_HSCROLL) != 0 && rectClient.bottom < point.y && point.y <= rectWindow.bottom)
        lHit = HTHSCROLL;
    return lHit;
}

// The hit code in wParam picks the bar. Reporting a press as handled matters, because the default
// would otherwise start the system's own scroll bar tracking.
LRESULT CZUVIInternalScrollBarWrapper::OnBarNcMouse(UINT message, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    if (wParam != HTHSCROLL && wParam != HTVSCROLL)
        return 0;
    CZUVIScrollBarImpl& bar = wParam == HTHSCROLL ? m_barHorz : m_barVert;
    const CPoint point = ScreenToWindowPoint(PointFromLParam(lParam));
    switch (message)
    {
    case WM_NCMOUSEMOVE:
        // A move or double click over a bar is always taken, while for a press or release the bar
        // itself decides.
        bar.OnMouseMove(m_pWrappedWnd, bar.GetPressedPart() != CZUVIScrollBarImpl::PartNone, point.x, point.y);
        bHandled = TRUE;
        break;
    case WM_NCLBUTTONDBLCLK:
        bar.OnLButtonDblClk(m_pWrappedWnd, point.x, point.y);
        bHandled = TRUE;
        break;
    case WM_NCLBUTTONDOWN:
        bHandled = bar.OnLButtonDown(m_pWrappedWnd, point.x, point.y);
        break;
    default:
        bHandled = bar.OnLButtonUp(m_pWrappedWnd, point.x, point.y);
        break;
    }
    return 0;
}

// A pressed bar keeps receiving moves outside its rectangle, so a drag can wander off it. A bar
// that is neither pressed nor under the pointer is told the mouse has left. The control still gets
// the message afterwards.
void CZUVIInternalScrollBarWrapper::OnBarMouseMove(LPARAM lParam)
{
    const CPoint point = ClientToWindowPoint(PointFromLParam(lParam));
    for (CZUVIScrollBarImpl* pBar : {&m_barHorz, &m_barVert})
    {
        const BOOL bPressed = pBar->GetPressedPart() != CZUVIScrollBarImpl::PartNone;
        if (bPressed || pBar->GetBarRect().PtInRect(point))
            pBar->OnMouseMove(m_pWrappedWnd, bPressed, point.x, point.y);
        else
            pBar->OnMouseLeave(m_pWrappedWnd);
    }
}

void CZUVIInternalScrollBarWrapper::OnBarTimer(UINT_PTR nIDEvent)
{
    // The caller has checked that at least one bar is repeating, so if it is not the horizontal
    // one it is the vertical one.
    CZUVIScrollBarImpl& bar = m_barHorz.IsAutoRepeating() ? m_barHorz : m_barVert;
    BOOL bHotChanged = FALSE;
    if (bar.IsRepeating())
    {
        CPoint point;
        ::GetCursorPos(&point);
        // The hot part is updated from the current cursor position before the timer step, since
        // the pointer may have moved off the pressed part between ticks.
        bHotChanged = bar.UpdateHotPart(m_pWrappedWnd, ScreenToWindowPoint(point));
    }
    const HWND hWnd = m_pWrappedWnd->GetSafeHwnd();
    // This step can scroll the control and run its handlers, so the window is checked again before
    // the repaint.
    bar.OnTimer(m_pWrappedWnd, nIDEvent);
    if (bHotChanged && ::IsWindow(hWnd))
        DrawScrollBars(nullptr, bar.IsHorizontal() ? WhichHorizontal : WhichVertical, nullptr);
}

LRESULT CZUVIInternalScrollBarWrapper::PrintWithBars(WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_pWrappedWnd->GetSafeHwnd();
    // The default prints with the scroll styles still on, and the themed bars are then painted
    // over its output.
    const LRESULT lResult = CallDefWindowProc(WM_PRINT, wParam, lParam);
    if (!::IsWindow(hWnd) || (lParam & PRF_NONCLIENT) == 0 || wParam == 0)
        return lResult;
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (!m_rectBarSizeBox.IsRectEmpty())
        ::FillRect(pDC->GetSafeHdc(), m_rectBarSizeBox, Theme()->GetDialogBackgroundBrush(nullptr));
    // Uses the rectangles of the last DrawScrollBars call; a bar that has none is skipped by
    // PaintBar.
    PaintBar(*pDC, m_barHorz);
    PaintBar(*pDC, m_barVert);
    return lResult;
}
