/*
 * Turns pointer and timer input into scroll messages and painting, for a bar control or for one of
 * a window's own bars, as m_bInternal says. Range, page and position stay with the platform; the
 * thumb rectangle is worked out from them. A press records the pressed part, then either repeats
 * line or page codes by timer or drags the thumb. Moves keep the hot part current, and a release
 * clears the press before the closing messages go out. During a thumb drag the dragged rectangle
 * replaces the computed one for painting and hit testing alike.
 */
#include "uilib/controls/basic/ZUVIScrollBarImpl.h"

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Pixels, not scaled for DPI; a drag that strays this far across the bar puts the thumb back where
// it started.
constexpr int kSnapBackDistance = 150;
// Milliseconds; the floor for the wait between the first scroll step and the repeats.
constexpr UINT kMinDelay = 200;
constexpr UINT kMinRepeat = 50;
constexpr int kOldMinThumb = 8;

// Asked for at each drawing call and not kept, so a change of manager shows with the next paint.
CZUVIVisualManager* ScrollTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}
}  // namespace

// --- geometry ---------------------------------------------------------------------------------------

int CZUVIScrollBarImpl::ArrowSize() const
{
    return ::GetSystemMetrics(m_bHorizontal ? SM_CXHSCROLL : SM_CYVSCROLL);
}

void CZUVIScrollBarImpl::GetArrowRects(CRect& rectFirst, CRect& rectSecond) const
{
    const int nLength = m_bHorizontal ? m_rectBar.Width() : m_rectBar.Height();
    // With 17-pixel arrows a bar of 21 is shorter than 34, so each arrow gets 10 and one pixel is
    // left between them.
    const int nArrow = nLength < 2 * ArrowSize() ? nLength / 2 : ArrowSize();
    rectFirst = rectSecond = m_rectBar;
    if (m_bHorizontal)
    {
        rectFirst.right = rectFirst.left + nArrow;
        rectSecond.left = rectSecond.right - nArrow;
    }
    else
    {
        rectFirst.bottom = rectFirst.top + nArrow;
        rectSecond.top = rectSecond.bottom - nArrow;
    }
}

CRect CZUVIScrollBarImpl::GetTrackRect() const
{
    CRect rect = m_rectBar;
    if (m_bHorizontal)
        rect.DeflateRect(ArrowSize(), 0);
    else
        rect.DeflateRect(0, ArrowSize());
    return rect;
}

// Example for a vertical bar 234 high with 17-pixel arrows, range 0 to 99, page 25, position 30
// and a least thumb of no more than 50: the track is 200, the thumb 200 * 25 / 100 = 50, the last
// position 75, and the thumb starts at 17 + 150 * 30 / 75 = 77. At position 75 it starts at 167
// and ends at 217, where the second arrow begins. An empty rectangle means the bar shows no thumb.
CRect CZUVIScrollBarImpl::GetThumbRect(BOOL bEnabled, const SCROLLINFO& info) const
{
    // A drag moves the thumb by pixels while the platform's position may lag or stay put, so the
    // dragged rectangle wins over info and over the disabled checks below.
    if (m_nPressedPart == PartThumb)
        return m_rectDragThumb;
    if (!bEnabled || (m_nDisabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH)
        return CRect();
    const CRect rectTrack = GetTrackRect();
    const int L = m_bHorizontal ? rectTrack.Width() : rectTrack.Height();
    const int m = ZUVIGlobalData.isWin8OrLater ? ::GetSystemMetrics(m_bHorizontal ? SM_CXHTHUMB : SM_CYVTHUMB)
                                               : ZUVIGlobalUtils.ScaleForDpi(kOldMinThumb);
    // Also catches bars shorter than two arrows, where the track length is negative: 20 - 2 * 17 =
    // -14.
    if (m / 2 >= L)
        return CRect();
    const int nRange = info.nMax - info.nMin;
    const int nPage = int(info.nPage);
    // When the page covers the whole range the offset is 0, which lays the thumb over the first
    // arrow, so the overlap check at the end drops it. Range 0 to 9 with page 10 is such a case.
    int s = nRange < nPage ? 0 : ArrowSize();
    int t = s;
    // Without a page size the thumb keeps the arrow's length set above.
    if (nPage != 0)
        t = std::max(m, ::MulDiv(L, nPage, nRange + 1));
    if (t == 0 || t > L)
        return CRect();
    const int nLastPos = info.nMax - nPage + 1;
    // Skipped when there is just one position to be at, which would make the divisor zero or
    // negative.
    if (info.nMin < nLastPos)
        s += ::MulDiv(L - t, info.nPos - info.nMin, nLastPos - info.nMin);

    CRect rectThumb = m_rectBar;
    CRect rectFirst;
    CRect rectSecond;
    GetArrowRects(rectFirst, rectSecond);
    if (m_bHorizontal)
    {
        rectThumb.left = m_rectBar.left + s;
        rectThumb.right = rectThumb.left + t;
        if (rectThumb.left < rectFirst.right || rectThumb.right > rectSecond.left)
            return CRect();
    }
    else
    {
        rectThumb.top = m_rectBar.top + s;
        rectThumb.bottom = rectThumb.top + t;
        if (rectThumb.top < rectFirst.bottom || rectThumb.bottom > rectSecond.top)
            return CRect();
    }
    return rectThumb;
}

int CZUVIScrollBarImpl::HitTest(CWnd* pWnd, CPoint point)
{
    // An internal bar's point is already relative to the window, so converting it would shift it
    // twice.
    if (!m_bInternal)
        pWnd->ScreenToClient(&point);
    return HitTestBar(pWnd, point);
}

int CZUVIScrollBarImpl::HitTestBar(CWnd* pWnd, CPoint point)
{
    if (!m_rectBar.PtInRect(point))
        return PartNone;
    CRect rectFirst;
    CRect rectSecond;
    GetArrowRects(rectFirst, rectSecond);
    if (rectFirst.PtInRect(point))
        return PartFirstArrow;
    if (rectSecond.PtInRect(point))
        return PartSecondArrow;
    // The thumb depends on the current scroll state, so it is read here and not remembered between
    // calls.
    SCROLLINFO info{};
    GetScrollInfo(pWnd, info);
    const CRect rectThumb = GetThumbRect(pWnd->IsWindowEnabled(), info);
    // No thumb means no before or after, so the whole stretch between the arrows is one part,
    // which a press does not scroll.
    if (rectThumb.IsRectEmpty())
        return PartTrack;
    if (rectThumb.PtInRect(point))
        return PartThumb;
    return Along(point) < LeadingEdge(rectThumb) ? PartPageBefore : PartPageAfter;
}

// Inverse of the placement in GetThumbRect; nOffset counts from the start of the track. With range
// 0 to 99, page 25, a track of 200 and a thumb of 50, offset 60 gives 75 * 60 / 150 = 30. It
// measures m_rectDragThumb, so that must be set before the call.
int CZUVIScrollBarImpl::PosFromThumbOffset(const SCROLLINFO& info, int nOffset) const
{
    const int lo = info.nMin;
    const int hi = info.nMax - int(info.nPage) + 1;
    if (hi < lo)
        return 0;
    const CRect rectTrack = GetTrackRect();
    const int nThumb = m_bHorizontal ? m_rectDragThumb.Width() : m_rectDragThumb.Height();
    const int nUsable = (m_bHorizontal ? rectTrack.Width() : rectTrack.Height()) - nThumb;
    if (nUsable <= 0)
        return lo;
    // Computed in double because range times offset could overflow an int; adding 0.5 rounds to
    // the nearest position.
    const int nPos = lo + int(double(hi - lo) * nOffset / nUsable + 0.5);
    return std::clamp(nPos, lo, hi);
}

// --- scroll state -----------------------------------------------------------------------------------

BOOL CZUVIScrollBarImpl::GetScrollInfo(CWnd* pWnd, SCROLLINFO& info) const
{
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    return ::GetScrollInfo(pWnd->GetSafeHwnd(), m_bInternal ? (m_bHorizontal ? SB_HORZ : SB_VERT) : SB_CTL, &info);
}

int CZUVIScrollBarImpl::GetScrollPos(CWnd* pWnd) const
{
    return ::GetScrollPos(pWnd->GetSafeHwnd(), m_bInternal ? (m_bHorizontal ? SB_HORZ : SB_VERT) : SB_CTL);
}

void CZUVIScrollBarImpl::SetScrollPos(CWnd* pWnd, int nPos) const
{
    ::SetScrollPos(pWnd->GetSafeHwnd(), m_bInternal ? (m_bHorizontal ? SB_HORZ : SB_VERT) : SB_CTL, nPos, FALSE);
}

void CZUVIScrollBarImpl::Redraw(CWnd* pWnd) const
{
    // Either way the repaint is asked for synchronously, so state must be stored before this is
    // called.
    if (m_bInternal)
        pWnd->SendMessage(RUVO_REDRAW_SCROLLBAR, m_bHorizontal ? 0 : 1);
    else
        pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIScrollBarImpl::SendScroll(CWnd* pWnd, int nCode, int nPos) const
{
    const UINT message = m_bHorizontal ? WM_HSCROLL : WM_VSCROLL;
    // The message has 16 bits for the position, so 70000 arrives as 4464; during a drag
    // GetTrackingPos holds the full value.
    const WPARAM wParam = MAKEWPARAM(nCode, nPos);
    if (m_bInternal)
    {
        pWnd->SendMessage(message, wParam, 0);
        return;
    }
    CWnd* pTarget = pWnd->GetParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(message, wParam, LPARAM(pWnd->GetSafeHwnd()));
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIScrollBarImpl::DoPaint(CDC* pDC, BOOL bEnabled, const SCROLLINFO& info, CPoint offset)
{
    if (m_rectBar.IsRectEmpty())
        return;
    const BOOL bDisabled = !bEnabled || (m_nDisabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH ||
                           info.nMin >= info.nMax || info.nMax - info.nMin < int(info.nPage);
    // The offset is applied to the drawn rectangles alone; the stored geometry stays in the
    // coordinates hit testing uses.
    const auto moved = [offset](CRect rect)
    {
        rect.OffsetRect(offset);
        return rect;
    };
    CRect rectFirst;
    CRect rectSecond;
    GetArrowRects(rectFirst, rectSecond);
    // A pressed arrow looks pressed while the pointer is on it; with the pointer moved off it
    // stays highlighted but comes up, matching DoRepeatScroll, which pauses then.
    DrawButton(pDC, moved(rectFirst), m_bHorizontal, m_nHotPart == PartFirstArrow || m_nPressedPart == PartFirstArrow,
               m_nPressedPart == PartFirstArrow && m_nHotPart == PartFirstArrow, TRUE,
               bDisabled || (m_nDisabledArrows & ESB_DISABLE_LTUP) != 0);
    DrawButton(pDC, moved(rectSecond), m_bHorizontal,
               m_nHotPart == PartSecondArrow || m_nPressedPart == PartSecondArrow,
               m_nPressedPart == PartSecondArrow && m_nHotPart == PartSecondArrow, FALSE,
               bDisabled || (m_nDisabledArrows & ESB_DISABLE_RTDN) != 0);

    const CRect rectTrack = GetTrackRect();
    const CRect rectThumb = GetThumbRect(bEnabled, info);
    if (bDisabled || rectThumb.IsRectEmpty())
    {
        FillBackground(pDC, moved(rectTrack), m_bHorizontal, FALSE, FALSE, TRUE, bDisabled);
        return;
    }
    // Unlike the arrows, the thumb stays pressed wherever the pointer goes, since the drag
    // continues off the bar.
    DrawThumb(pDC, moved(rectThumb), m_bHorizontal, m_nHotPart == PartThumb || m_nPressedPart == PartThumb,
              m_nPressedPart == PartThumb, FALSE);
    CRect rectBefore = rectTrack;
    CRect rectAfter = rectTrack;
    (m_bHorizontal ? rectBefore.right : rectBefore.bottom) = LeadingEdge(rectThumb);
    (m_bHorizontal ? rectAfter.left : rectAfter.top) = m_bHorizontal ? rectThumb.right : rectThumb.bottom;
    // At either end of the range one of the two page areas is empty and is skipped. For a track of
    // 17 to 217 and a thumb of 77 to 127 they are 17 to 77 and 127 to 217.
    for (const int nPart : {int(PartPageBefore), int(PartPageAfter)})
    {
        const CRect& rect = nPart == PartPageBefore ? rectBefore : rectAfter;
        if (rect.IsRectEmpty())
            continue;
        FillBackground(pDC, moved(rect), m_bHorizontal, m_nHotPart == nPart || m_nPressedPart == nPart,
                       m_nPressedPart == nPart && m_nHotPart == nPart, nPart == PartPageBefore, FALSE);
    }
}

CZUVIScrollBar* CZUVIScrollBarImpl::BarForTheme(CZUVIScrollBar& temporary)
{
    CZUVIScrollBar* pBar = GetScrollBar();
    return pBar != nullptr ? pBar : temporary.StandInFor(m_nHotPart != PartNone ? m_nHotPart : m_nPressedPart);
}

void CZUVIScrollBarImpl::DrawThumb(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bDisabled)
{
    CZUVIScrollBar temporary;
    CZUVIScrollBar* pBar = BarForTheme(temporary);
    ScrollTheme()->OnScrollBarDrawThumb(pDC, pBar, rect, bHorizontal, bHighlighted, bPressed, bDisabled);
}

void CZUVIScrollBarImpl::DrawButton(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bFirst, BOOL bDisabled)
{
    CZUVIScrollBar temporary;
    CZUVIScrollBar* pBar = BarForTheme(temporary);
    ScrollTheme()->OnScrollBarDrawButton(pDC, pBar, rect, bHorizontal, bHighlighted, bPressed, bFirst, bDisabled);
}

void CZUVIScrollBarImpl::FillBackground(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed,
                                        BOOL bFirst, BOOL bDisabled)
{
    CZUVIScrollBar temporary;
    CZUVIScrollBar* pBar = BarForTheme(temporary);
    ScrollTheme()->OnScrollBarFillBackground(pDC, pBar, rect, bHorizontal, bHighlighted, bPressed, bFirst, bDisabled);
}

// --- input ------------------------------------------------------------------------------------------

BOOL CZUVIScrollBarImpl::OnLButtonDown(CWnd* pWnd, int x, int y)
{
    const CPoint point(x, y);
    const int nPart = HitTestBar(pWnd, point);
    if (nPart == PartNone)
        return TRUE;
    // The previous holder is remembered so that OnCancelMode can hand the capture back.
    m_pWndPrevCapture = pWnd->SetCapture();
    Redraw(pWnd);
    if (nPart == PartThumb)
    {
        StartThumbDrag(pWnd, point);
        return TRUE;
    }
    if (nPart == PartTrack)
        return TRUE;
    m_nPressedPart = nPart;
    // The first step goes out at once, provided the hot part is already the pressed one; the
    // timers then supply the rest.
    DoRepeatScroll(pWnd);
    if (m_nDelayTimer == 0)
        m_nDelayTimer = pWnd->SetTimer(kDelayTimer, std::max(kMinDelay, ::GetDoubleClickTime()), nullptr);
    return TRUE;
}

void CZUVIScrollBarImpl::StartThumbDrag(CWnd* pWnd, CPoint point)
{
    SCROLLINFO info{};
    GetScrollInfo(pWnd, info);
    m_ptDragStart = point;
    // Must come before m_nPressedPart becomes PartThumb, since from then on GetThumbRect answers
    // m_rectDragThumb, which would still hold the previous drag.
    m_rectDragStartThumb = m_rectDragThumb = GetThumbRect(pWnd->IsWindowEnabled(), info);
    m_nTrackPos = info.nPos;
    m_nPressedPart = PartThumb;
    SendScroll(pWnd, SB_THUMBTRACK, m_nTrackPos);
}

BOOL CZUVIScrollBarImpl::OnTimer(CWnd* pWnd, UINT_PTR nIDEvent)
{
    // A tick already queued can arrive after KillTimer; the zeroed member makes it fall through.
    if (nIDEvent == kDelayTimer && m_nDelayTimer != 0)
    {
        pWnd->KillTimer(kDelayTimer);
        m_nDelayTimer = 0;
        DoRepeatScroll(pWnd);
        // A double-click time of 500 ms gives a repeat every 62 ms; 240 ms would give 30, so the
        // floor of 50 applies.
        m_nRepeatTimer = pWnd->SetTimer(kRepeatTimer, std::max(::GetDoubleClickTime() / 8, kMinRepeat), nullptr);
        return TRUE;
    }
    if (nIDEvent == kRepeatTimer && m_nRepeatTimer != 0)
    {
        DoRepeatScroll(pWnd);
        return TRUE;
    }
    return FALSE;
}

BOOL CZUVIScrollBarImpl::DoRepeatScroll(CWnd* pWnd)
{
    // With the pointer off the pressed part nothing is sent, but the timers run on, so scrolling
    // resumes when it returns.
    if (m_nPressedPart != m_nHotPart)
        return FALSE;
    int nCode = -1;
    switch (m_nPressedPart)
    {
    case PartFirstArrow:
        // The up and down codes have the same values as the left and right ones, so they serve
        // both directions.
        nCode = SB_LINEUP;
        break;
    case PartSecondArrow:
        nCode = SB_LINEDOWN;
        break;
    case PartPageBefore:
        nCode = SB_PAGEUP;
        break;
    case PartPageAfter:
        nCode = SB_PAGEDOWN;
        break;
    default:
        return FALSE;
    }
    SendScroll(pWnd, nCode, 0);
    return TRUE;
}

void CZUVIScrollBarImpl::OnMouseMove(CWnd* pWnd, BOOL bButtonDown, int x, int y)
{
    const CPoint point(x, y);
    // A leave request is good for one notice, so m_bTracking is cleared in OnMouseLeave and the
    // next move without a button asks again.
    if (!bButtonDown && !m_bTracking)
    {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, pWnd->GetSafeHwnd(), HOVER_DEFAULT};
        m_bTracking = ZUVITrackMouse(&request);
    }
    const int nHot = HitTestBar(pWnd, point);
    if (nHot != m_nHotPart)
    {
        m_nHotPart = nHot;
        Redraw(pWnd);
    }
    if (bButtonDown && m_nPressedPart == PartThumb)
        FollowThumbDrag(pWnd, point);
}

void CZUVIScrollBarImpl::FollowThumbDrag(CWnd* pWnd, CPoint point)
{
    // Each move is worked out from the rectangle and point of the press, not from the last move,
    // so clamping and rounding do not add up. Far across the bar this start rectangle is used as
    // it is.
    CRect rectThumb = m_rectDragStartThumb;
    if (std::abs(Across(point) - Across(m_ptDragStart)) < kSnapBackDistance)
    {
        const int nLength = m_bHorizontal ? rectThumb.Width() : rectThumb.Height();
        const CRect rectTrack = GetTrackRect();
        const int nTrackStart = LeadingEdge(rectTrack);
        const int nTrackEnd = m_bHorizontal ? rectTrack.right : rectTrack.bottom;
        // A thumb at 77 pulled from 100 to 130 leads at 107. The inner max keeps the upper bound
        // from falling below the lower, which std::clamp does not allow.
        const int nLead = std::clamp(LeadingEdge(rectThumb) + Along(point) - Along(m_ptDragStart), nTrackStart,
                                     std::max(nTrackStart, nTrackEnd - nLength));
        rectThumb.OffsetRect(m_bHorizontal ? CSize(nLead - rectThumb.left, 0) : CSize(0, nLead - rectThumb.top));
    }
    if (rectThumb == m_rectDragThumb)
        return;
    m_rectDragThumb = rectThumb;
    SCROLLINFO info{};
    GetScrollInfo(pWnd, info);
    const int nPos = PosFromThumbOffset(info, LeadingEdge(rectThumb) - LeadingEdge(GetTrackRect()));
    // Several pixels can map to one position, so the thumb is repainted on moves that send no
    // message. The member is set first so that a receiver asking for the tracking position gets
    // the new one.
    if (nPos != m_nTrackPos)
    {
        m_nTrackPos = nPos;
        SendScroll(pWnd, SB_THUMBTRACK, nPos);
    }
    Redraw(pWnd);
}

BOOL CZUVIScrollBarImpl::OnLButtonUp(CWnd* pWnd, int x, int y)
{
    // Both are saved because OnCancelMode resets them; the closing messages thus go out with the
    // capture released and the timers stopped.
    const int nPressed = m_nPressedPart;
    const int nTrackPos = m_nTrackPos;
    OnCancelMode(pWnd, x, y);
    if (nPressed != PartNone)
        FinishPress(pWnd, nPressed, nTrackPos);
    return TRUE;
}

void CZUVIScrollBarImpl::FinishPress(CWnd* pWnd, int nPressed, int nTrackPos)
{
    if (nPressed == PartThumb)
    {
        int nPos = nTrackPos;
        // Nothing is set when the owner already followed the drag. Otherwise the position is read
        // back, since the platform may limit it to the range, and that value is reported.
        if (m_bSetPosOnRelease && nTrackPos != GetScrollPos(pWnd))
        {
            SetScrollPos(pWnd, nTrackPos);
            nPos = GetScrollPos(pWnd);
        }
        SendScroll(pWnd, SB_THUMBPOSITION, nPos);
    }
    SendScroll(pWnd, SB_ENDSCROLL, 0);
}

// Ends a press without sending scroll messages; the release path adds them afterwards.
void CZUVIScrollBarImpl::OnCancelMode(CWnd* pWnd, int x, int y)
{
    if (CWnd::GetCapture() == pWnd)
        ::ReleaseCapture();
    if (m_pWndPrevCapture != nullptr && ::IsWindow(m_pWndPrevCapture->GetSafeHwnd()))
        m_pWndPrevCapture->SetCapture();
    m_pWndPrevCapture = nullptr;
    pWnd->KillTimer(kDelayTimer);
    pWnd->KillTimer(kRepeatTimer);
    m_nDelayTimer = m_nRepeatTimer = 0;
    m_ptDragStart = CPoint();
    const int nPressed = m_nPressedPart;
    // Runs while the pressed part is still set, so after a drag the point is tested against the
    // dragged thumb.
    const int nHot = HitTestBar(pWnd, CPoint(x, y));
    const BOOL bHotChanged = nHot != m_nHotPart;
    m_nHotPart = nHot;
    if (nPressed != PartNone || bHotChanged)
    {
        m_nPressedPart = PartNone;
        m_nTrackPos = -1;
        Redraw(pWnd);
    }
}

// Leaves the repaint to the caller, which learns from the answer whether one is due.
BOOL CZUVIScrollBarImpl::UpdateHotPart(CWnd* pWnd, CPoint point)
{
    const int nHot = HitTestBar(pWnd, point);
    if (nHot == m_nHotPart)
        return FALSE;
    m_nHotPart = nHot;
    return TRUE;
}

void CZUVIScrollBarImpl::OnMouseLeave(CWnd* pWnd)
{
    if (!m_bTracking)
        return;
    m_bTracking = FALSE;
    // The pressed part is left alone, so a press in progress survives and its repeats merely
    // pause.
    m_nHotPart = PartNone;
    Redraw(pWnd);
}
