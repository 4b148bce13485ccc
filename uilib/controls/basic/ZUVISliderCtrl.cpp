/*
 * Reserves room for a minus and a plus button inside the track bar's frame, draws them there, and
 * turns mouse, timer and keypad input on them into steps of the position. OnNcCalcSize takes the
 * room from the client area, and DrawNcButtons paints it and records both button rectangles, which
 * ButtonFromPoint then tests for the mouse handlers. Until the frame has been painted once, those
 * rectangles are empty and no button can be hit. The hot, hover and pressed indexes carry one
 * click from handler to handler. Mouse, wheel, key and timer input not meant for a button goes to
 * the platform through WithPositionHook, which reports a moved thumb to OnPositionChanged.
 */
#include "uilib/controls/basic/ZUVISliderCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVISliderCtrl, CSliderCtrl)

namespace
{
// Posted to recompute the frame once the window can take it.
constexpr UINT kRecalcFrameMessage = WM_USER + 1001;
constexpr UINT_PTR kRepeatTimer = 1;
}  // namespace

BEGIN_MESSAGE_MAP(CZUVISliderCtrl, CSliderCtrl)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_ENABLE()
ON_WM_MOUSELEAVE()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVISliderCtrl::OnPrintClient)
ON_MESSAGE(WM_PRINT, &CZUVISliderCtrl::OnPrint)
ON_MESSAGE(TBM_GETPOS, &CZUVISliderCtrl::OnGetPos)
ON_MESSAGE(TBM_SETPOS, &CZUVISliderCtrl::OnSetPos)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_NCHITTEST()
ON_WM_NCMOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_CANCELMODE()
ON_WM_KEYDOWN()
ON_MESSAGE(WM_MOUSEWHEEL, &CZUVISliderCtrl::OnMouseWheelMessage)
ON_MESSAGE(kRecalcFrameMessage, &CZUVISliderCtrl::OnRecalcFrame)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVISliderCtrl::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVISliderCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CZUVISliderCtrl::CZUVISliderCtrl()
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_nButtonSize(ZUVIGlobalUtils.ScaleForDpi(20))
{
}

BOOL CZUVISliderCtrl::HasSelection() const
{
    // The handle is tested before GetStyle, so this can be asked before the window exists; only
    // the fill flag counts then.
    return m_bFillToPosition || (GetSafeHwnd() != nullptr && (GetStyle() & TBS_ENABLESELRANGE) != 0);
}

void CZUVISliderCtrl::EnableStepButtons(BOOL bEnable, int nRepeatIntervalMs, int nStep)
{
    m_bStepButtons = bEnable;
    m_nRepeatInterval = nRepeatIntervalMs;
    m_nStep = nStep;
    // Empty rectangles contain no point, so no stale button can be hit until DrawNcButtons records
    // new ones.
    m_rectMinus.SetRectEmpty();
    m_rectPlus.SetRectEmpty();
    if (GetSafeHwnd() == nullptr)
    {
        // Without a window there is no frame to change, so the request waits for PreSubclassWindow
        // or OnCreate to post it.
        m_bFrameChangePending = TRUE;
        return;
    }
    OnRecalcFrame(0, 0);
}

LRESULT CZUVISliderCtrl::OnRecalcFrame(WPARAM, LPARAM)
{
    m_bFrameChangePending = FALSE;
    // Position and size stay as they are; SWP_FRAMECHANGED alone makes Windows send WM_NCCALCSIZE,
    // and so lets OnNcCalcSize add or remove the button space.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawFrame();
    return 0;
}

void CZUVISliderCtrl::PreSubclassWindow()
{
    CSliderCtrl::PreSubclassWindow();
    // A control attached to an existing window is past its WM_CREATE, so OnCreate cannot do this
    // for it. A window created through the class may post from both places, which merely
    // recalculates the same frame twice.
    if (m_bFrameChangePending)
        PostMessage(kRecalcFrameMessage);
}

int CZUVISliderCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CSliderCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_bFrameChangePending)
        PostMessage(kRecalcFrameMessage);
    return 0;
}

void CZUVISliderCtrl::RedrawFrame()
{
    // RDW_FRAME has an effect only together with RDW_INVALIDATE. RDW_UPDATENOW paints before
    // returning, so a changed button state shows at once.
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

// --- the step buttons' place and look -----------------------------------------------------------

void CZUVISliderCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // The base call turns the proposed window rectangle into the client rectangle; the buttons
    // then take their share of what is left.
    CSliderCtrl::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (!m_bStepButtons)
        return;
    RECT& client = lpncsp->rgrc[0];
    if ((GetStyle() & TBS_VERT) != 0)
    {
        client.top += m_nButtonSize;
        // The clamp keeps a short control from getting a negative height. With a button size of
        // 20, a client from 0 to 200 becomes 20 to 180, while one from 0 to 30 becomes 20 to 20,
        // which is empty. The horizontal case works the same way.
        client.bottom = std::max(client.top, client.bottom - m_nButtonSize);
    }
    else
    {
        client.left += m_nButtonSize;
        client.right = std::max(client.left, client.right - m_nButtonSize);
    }
}

void CZUVISliderCtrl::CalcButtonRects(CRect& rectMinus, CRect& rectPlus)
{
    CRect window;
    GetWindowRect(window);
    CPoint clientOrigin(0, 0);
    ClientToScreen(&clientOrigin);
    // The distance from the window's corner to the client's corner converts between the two
    // coordinate systems: add it to go from client to window, subtract it to go back.
    const CPoint offset = clientOrigin - window.TopLeft();
    window.OffsetRect(-window.left, -window.top);
    if (HasBorder())
        window.DeflateRect(2, 2);

    const CRect channel = AxisChannelRect();
    const int s = m_nButtonSize;
    if (IsVertical())
    {
        // Despite its name this is the button's near edge, chosen so that the button is centred
        // across the channel. With an offset of 2, a channel centre at 14 and a button size of 20
        // it is 2 + 14 - 10 = 6, so the button spans 6 to 26. The maximum keeps it from starting
        // outside the frame.
        const int centre = std::max(window.left, offset.x + channel.CenterPoint().x - s / 2);
        rectMinus = CRect(centre, window.top, centre + s, window.top + s);
        rectPlus = CRect(centre, window.bottom - s, centre + s, window.bottom);
    }
    else
    {
        const int centre = std::max(window.top, offset.y + channel.CenterPoint().y - s / 2);
        rectMinus = CRect(window.left, centre, window.left + s, centre + s);
        rectPlus = CRect(window.right - s, centre, window.right, centre + s);
    }
}

void CZUVISliderCtrl::DrawNcButtons(CDC* pDC)
{
    CRect window;
    GetWindowRect(window);
    CPoint clientOrigin(0, 0);
    ClientToScreen(&clientOrigin);
    const CPoint offset = clientOrigin - window.TopLeft();
    window.OffsetRect(-window.left, -window.top);

    CRect rectMinus, rectPlus;
    CalcButtonRects(rectMinus, rectPlus);
    // Stored in client coordinates, because the mouse handlers compare client points. With an
    // offset of 20, a minus button at 0 to 20 in the window is kept as -20 to 0. This happens
    // before the bitmap is checked, so hit testing works even if nothing can be drawn.
    m_rectMinus = rectMinus - offset;
    m_rectPlus = rectPlus - offset;

    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(pDC, window.Width(), window.Height());
    CZUVIBitmapDC bitmapDC(HBITMAP(bitmap.GetSafeHandle()), pDC->GetSafeHdc());
    if (!bitmapDC.IsValid())
        return;
    CDC& memDC = bitmapDC.Cdc();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (!pTheme->OnFillParentBarBackground(this, &memDC, nullptr, TRUE) && GetParent() != nullptr)
    {
        // The parent erases into our frame as if it were its own client area.
        CPoint origin = window.TopLeft();
        // Mapping the client origin to the parent and subtracting the offset gives the frame's
        // corner in the parent. A client origin at (120, 50) with an offset of (20, 0) gives (100,
        // 50).
        MapWindowPoints(GetParent(), &origin, 1);
        origin -= offset;
        CZUVIWindowOrgSelector shifted(memDC, origin);
        GetParent()->SendMessage(WM_ERASEBKGND, WPARAM(memDC.GetSafeHdc()));
    }
    // In a right-to-left window the recorded indexes swap roles.
    const int hot = IsRtl() && m_nHotButton != NoButton ? 1 - m_nHotButton : m_nHotButton;
    // Subtracting from 1 exchanges 0 and 1. NoButton is left out because 1 - (-1) would give 2,
    // which is no button at all.
    const int hover = IsRtl() && m_nHoverButton != NoButton ? 1 - m_nHoverButton : m_nHoverButton;
    const int pressed = IsRtl() && m_nPressedButton != NoButton ? 1 - m_nPressedButton : m_nPressedButton;
    // A button looks pressed only while the pointer is still over it; dragging off clears the hot
    // index and lets it spring up, and dragging back presses it again.
    OnDrawButton(&memDC, rectPlus, FALSE, pressed == PlusButton && hot == PlusButton,
                 hot == PlusButton || hover == PlusButton);
    OnDrawButton(&memDC, rectMinus, TRUE, pressed == MinusButton && hot == MinusButton,
                 hot == MinusButton || hover == MinusButton);
    if (HasBorder())
        pTheme->OnDrawControlBorder(&memDC, window, this, FALSE);

    CRect client;
    GetClientRect(client);
    // The target is addressed in window coordinates, so the client rectangle is moved there before
    // it is excluded. Without the exclusion the copy would overwrite the channel and thumb that
    // OnDraw painted.
    client.OffsetRect(offset);
    CZUVIClipSelector clip(*pDC);
    clip.Exclude(client);
    pDC->BitBlt(0, 0, window.Width(), window.Height(), &memDC, 0, 0, SRCCOPY);
}

void CZUVISliderCtrl::OnDrawButton(CDC* pDC, CRect rect, BOOL bMinus, BOOL bPressed, BOOL bHot)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bDisabled = !IsWindowEnabled();
    // The qualified call in the second branch is not dispatched virtually, so it gives the base
    // manager's look whatever theme is current.
    if (m_bVisualManagerStyle)
        pTheme->OnDrawSliderZoomButton(pDC, this, rect, bMinus, bHot, bPressed, bDisabled);
    else
        pTheme->CZUVIVisualManager::OnDrawSliderZoomButton(pDC, this, rect, bMinus, bHot, bPressed, bDisabled);
}

LRESULT CZUVISliderCtrl::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    return 0;
}

LRESULT CZUVISliderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    // IsOwnPainted depends on this flag, so the client area may now have a different painter.
    Invalidate();
    return 0;
}

void CZUVISliderCtrl::OnNcPaint()
{
    // DrawNcButtons draws the border as well, so the two branches exclude each other. The platform
    // is not asked to paint the frame in either case.
    if (m_bStepButtons)
    {
        CWindowDC dc(this);
        DrawNcButtons(&dc);
    }
    else if (HasBorder())
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorderWnd(this);
}

int CZUVISliderCtrl::ButtonFromPoint(CPoint ptClient) const
{
    if (!m_bStepButtons)
        return NoButton;
    // PtInRect leaves out the right and bottom edges, so a minus button ending at 0 does not claim
    // the first client pixel.
    if (m_rectMinus.PtInRect(ptClient))
        return MinusButton;
    if (m_rectPlus.PtInRect(ptClient))
        return PlusButton;
    return NoButton;
}

// --- the step buttons' input --------------------------------------------------------------------

LRESULT CZUVISliderCtrl::OnNcHitTest(CPoint point)
{
    // The point arrives in screen coordinates. Default works from the original message, so
    // converting this copy does not affect it.
    ScreenToClient(&point);
    // HTBORDER turns pointer moves over a button into non-client messages, which is what brings
    // them to OnNcMouseMove.
    if (ButtonFromPoint(point) != NoButton)
        return HTBORDER;
    return LRESULT(Default());
}

void CZUVISliderCtrl::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    ScreenToClient(&point);
    const int button = ButtonFromPoint(point);
    if (button != NoButton && m_nPressedButton == NoButton)
    {
        // The buttons lie outside the client area. With the capture, later moves and clicks arrive
        // as client messages in client coordinates, so OnMouseMove and OnLButtonDown can see them.
        // OnMouseMove gives the capture back when the pointer leaves.
        SetCapture();
        m_nHoverButton = button;
        RedrawFrame();
    }
    CSliderCtrl::OnNcMouseMove(nHitTest, point);
}

void CZUVISliderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int button = ButtonFromPoint(point);
    if (button == NoButton)
    {
        // Tested before the platform gets the click, since a click on the channel can itself move
        // the thumb.
        m_bThumbPressed = IsOnThumb(point);
        if (m_bThumbPressed)
            Invalidate();
        WithPositionHook(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    SetFocus();
    m_nHotButton = m_nPressedButton = button;
    SetCapture();
    m_bRepeatFired = FALSE;
    // An interval of 0 means no auto-repeat; the button then steps once, on release.
    if (m_nRepeatInterval != 0)
        SetTimer(kRepeatTimer, UINT(m_nRepeatInterval), nullptr);
    RedrawFrame();
}

void CZUVISliderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // While a button is held the track bar gets no moves. Only the hot index follows the pointer,
    // and the frame is redrawn just when it changes.
    if (m_nPressedButton != NoButton)
    {
        const int hot = ButtonFromPoint(point);
        if (hot != m_nHotButton)
        {
            m_nHotButton = hot;
            RedrawFrame();
        }
        return;
    }
    if (m_nHoverButton != NoButton)
    {
        // Moving straight from one button to the other also ends here; the next non-client move
        // picks up the new one.
        if (ButtonFromPoint(point) != m_nHoverButton)
        {
            m_nHoverButton = NoButton;
            ::ReleaseCapture();
            RedrawFrame();
        }
        return;
    }
    WithPositionHook(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    // Done after the platform has handled the move, so a dragged thumb is tested at its new place.
    SetThumbHot(IsOnThumb(point));
    if (!m_bTracking)
    {
        // A leave request is good for one WM_MOUSELEAVE. OnMouseLeave clears the flag so that the
        // next move asks again.
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        m_bTracking = ZUVITrackMouse(&request);
    }
}

BOOL CZUVISliderCtrl::IsOnThumb(CPoint point) const
{
    CRect thumb;
    GetThumbRect(thumb);
    return HasThumb() && thumb.PtInRect(point);
}

void CZUVISliderCtrl::SetThumbHot(BOOL bHot)
{
    if (bHot == m_bThumbHot)
        return;
    m_bThumbHot = bHot;
    Invalidate();
}

void CZUVISliderCtrl::OnMouseLeave()
{
    m_bTracking = FALSE;
    SetThumbHot(FALSE);
}

void CZUVISliderCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nPressedButton == NoButton)
    {
        if (m_bThumbPressed)
        {
            m_bThumbPressed = FALSE;
            Invalidate();
        }
        WithPositionHook(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    // Kept in a local because the indexes are reset below, before the click is judged.
    const int hot = m_nHotButton;
    ::ReleaseCapture();
    // Tells the parent that the mouse interaction has ended, in the track bar's own notification
    // form. It goes out before the single step of a plain click is made.
    NMHDR header{m_hWnd, UINT_PTR(GetDlgCtrlID()), UINT(NM_RELEASEDCAPTURE)};
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_NOTIFY, header.idFrom, LPARAM(&header));
    KillTimer(kRepeatTimer);
    m_nHotButton = m_nHoverButton = m_nPressedButton = NoButton;
    RedrawFrame();
    // A step on release is made only if the timer has made none. With an interval of 200 ms, a
    // press of 150 ms steps once here, and one of 450 ms steps twice from the timer and not again.
    if (hot != NoButton && ButtonFromPoint(point) == hot && !m_bRepeatFired)
        OnClickButton(hot == MinusButton);
    m_bRepeatFired = FALSE;
}

void CZUVISliderCtrl::OnTimer(UINT_PTR nIDEvent)
{
    // Dragging off the held button clears the hot index, which pauses the repeat without stopping
    // the timer; returning resumes it.
    if (nIDEvent == kRepeatTimer && m_nHotButton != NoButton && m_nHotButton == m_nHoverButton)
    {
        OnClickButton(m_nHotButton == MinusButton);
        m_bRepeatFired = TRUE;
        return;
    }
    WithPositionHook(WM_TIMER, nIDEvent, 0);
    RepaintFillIfMoved(GetPos());
}

void CZUVISliderCtrl::OnCancelMode()
{
    CSliderCtrl::OnCancelMode();
    m_bThumbHot = m_bThumbPressed = FALSE;
    if (m_bStepButtons && ::GetCapture() == m_hWnd)
    {
        ::ReleaseCapture();
        KillTimer(kRepeatTimer);
    }
    // With no pressed button left, a later button release goes to the platform and cannot count as
    // a click.
    m_nHotButton = m_nHoverButton = m_nPressedButton = NoButton;
    RedrawFrame();
}

void CZUVISliderCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The repeat count and flags are the low and high words of the original lParam, put back
    // together here.
    WithPositionHook(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

LRESULT CZUVISliderCtrl::OnMouseWheelMessage(WPARAM wParam, LPARAM lParam)
{
    return WithPositionHook(WM_MOUSEWHEEL, wParam, lParam);
}

BOOL CZUVISliderCtrl::PreTranslateMessage(MSG* pMsg)
{
    // These are the numeric keypad's minus and plus keys. Returning TRUE ends the message here, so
    // the track bar never sees it.
    if (pMsg->message == WM_KEYDOWN && m_bStepButtons && ::GetFocus() == m_hWnd &&
        (pMsg->wParam == VK_SUBTRACT || pMsg->wParam == VK_ADD))
    {
        OnClickButton(pMsg->wParam == VK_SUBTRACT);
        return TRUE;
    }
    return CSliderCtrl::PreTranslateMessage(pMsg);
}

// --- moving the thumb ---------------------------------------------------------------------------

LRESULT CZUVISliderCtrl::WithPositionHook(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int nOldPos = GetPos();
    // This calls the track bar's own window procedure, so the thumb has moved by the time the
    // position is read again. Both reads go through OnGetPos, which also refreshes a filled
    // channel.
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    const int nNewPos = GetPos();
    if (nNewPos != nOldPos)
        OnPositionChanged(nOldPos, nNewPos);
    return result;
}

void CZUVISliderCtrl::OnPositionChanged(int, int) {}

// The platform moves the thumb by one line and notifies the parent as for a keyboard step.
void CZUVISliderCtrl::PressKey(UINT nKey)
{
    // Sent, not posted: the move, OnPositionChanged and the parent's notification are all done on
    // return.
    SendMessage(WM_KEYDOWN, nKey, 0);
}

void CZUVISliderCtrl::OnClickButton(BOOL bMinus)
{
    const int pos = GetPos();
    // A configured step wins over the page size, and the result is at least 1.
    int d = m_nStep > 0 ? m_nStep : GetPageSize();
    if (d <= 0)
        d = 1;
    int nMin = 0, nMax = 0;
    GetRange(nMin, nMax);
    const BOOL bDecrease = IsRtl() ? !bMinus : bMinus;
    if (bDecrease)
    {
        // Setting the position does not notify the parent, so the last unit is left to a key
        // press. With a range of 0 to 100, a step of 10 and a line size of 1, position 50 is set
        // to 41 and the key takes it to 40. From 10 the target is not above the minimum, so Home
        // goes there directly.
        if (nMin < pos - d)
        {
            SetPos(pos - d + 1);
            PressKey(VK_LEFT);
        }
        else
            PressKey(VK_HOME);
        return;
    }
    // Mirrors the decrease: 85 is set to 94 and the key makes it 95, while from 90 the target
    // reaches the maximum and End is used.
    if (pos + d < nMax)
    {
        SetPos(pos + d - 1);
        PressKey(VK_RIGHT);
    }
    else
        PressKey(VK_END);
}
