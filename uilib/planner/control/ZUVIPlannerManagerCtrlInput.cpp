// The window side of the planner control: creation, double-buffered painting, mouse and keys
// (handed to the current view first), the capture before a drag, tooltips over appointments,
// the pan gesture and the accessibility answers.

#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/control/ZUVIPlannerManagerView.h"

// Turns window messages into calls on the current view and falls back to Default() or the base
// class where the view declines. The control can be without a view, so handlers test
// m_pCurrentView before using it. A left press the view accepts starts the capture; moving on may
// turn it into a drag, and button up, Escape, a cancel or another mouse button ends it, the drag
// before the capture. Handlers that can move the date compare it before and after through
// CDateWatch. Painting runs from OnPaint or OnPrintClient through OnDraw into a kept back buffer.
// Tooltip tools are numbered from 1, and m_nToolCount must match what the tooltip window holds.
BEGIN_MESSAGE_MAP(CZUVIPlannerManagerCtrl, CZUVIWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_TIMECHANGE()
ON_WM_CANCELMODE()
ON_WM_LBUTTONDBLCLK()
ON_WM_GETDLGCODE()
ON_MESSAGE(WM_SETFONT, &CZUVIPlannerManagerCtrl::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIPlannerManagerCtrl::OnGetFont)
ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOW, 0, 0xFFFF, &CZUVIPlannerManagerCtrl::OnNeedToolTipText)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIPlannerManagerCtrl::OnUpdateToolTips)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIPlannerManagerCtrl::OnPrintClient)
ON_WM_CONTEXTMENU()
ON_REGISTERED_MESSAGE(RUVO_ONGETGESTURECONFIG, &CZUVIPlannerManagerCtrl::OnGetGestureConfig)
END_MESSAGE_MAP()

namespace
{
// The text of the tooltip asked last; it must outlive the notification.
CString g_strToolTip;

// Runs the handler and tells the host when the view's current date moved.
class CDateWatch
{
public:
    // Takes the date before the handler runs. Check looks the view up again, so after a handler
    // that replaced the view it is the new view's date that is compared.
    CDateWatch(CZUVIPlannerManagerCtrl& planner) : m_planner(planner)
    {
        if (planner.GetCurrentView() != nullptr)
            m_date = planner.GetCurrentView()->GetDate();
    }

    // Compares just the two end states: a handler that moves the date away and back again reports
    // nothing. Call it after the view has finished, while the control still exists.
    void Check() const
    {
        const CZUVIPlannerView* pView = m_planner.GetCurrentView();
        if (pView != nullptr && !(pView->GetDate() == m_date))
            m_planner.OnDateChanged();
    }

private:
    CZUVIPlannerManagerCtrl& m_planner;
    COleDateTime m_date;
};

// The kinds in which the wheel, the vertical bar and a pan have a date change reported, and in
// which a click on a caption opens another view.
bool IsWeekOrMonth(int nType)
{
    return nType == ZUVI_PLANNER_TYPE_WEEK || nType == ZUVI_PLANNER_TYPE_MONTH;
}
}  // namespace

// The layout comes last because it needs the scroll bars to exist: they are created with an empty
// rectangle and left for it to place. A failing base class returns -1, which makes the window
// creation fail.
int CZUVIPlannerManagerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CZUVIGestureConfig config;
    config.SetPanOptions(TRUE, 0x1E);
    ZUVIGestureManager.SetWindowGestureConfig(GetSafeHwnd(), config);
    const CRect rectEmpty;
    m_wndScrollVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectEmpty, this, kVertScrollId);
    m_wndScrollVertHeader.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectEmpty, this, kHeaderScrollId);
    m_wndScrollHorz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, rectEmpty, this, kHorzScrollId);
    // A tooltip that cannot be created does not fail the window. The methods that add, clear and
    // relay test m_pToolTip themselves.
    if (CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kToolTipType))
    {
        m_pToolTip->Activate(TRUE);
        // Once a maximum width is set, the tooltip control breaks long text into several lines;
        // without one it keeps to a single line.
        m_pToolTip->SetMaxTipWidth(ZUVIGlobalUtils.ScaleForDpi(150));
        m_pToolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    m_DropTarget.Register(this);
    AdjustLayout(FALSE);
    return 0;
}

// Takes things down while the window handle is still valid and calls the base class last, since
// emptying the storage can still notify the host.
void CZUVIPlannerManagerCtrl::OnDestroy()
{
    // A calendar may outlive the planner: it must not steer a planner that is gone.
    SetLinkedCalendar(nullptr);
    m_DropTarget.Revoke();
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    // The tools went with the tooltip window. The count has to follow by hand, because
    // ClearToolTips returns early without a tooltip and would leave it standing.
    m_nToolCount = 0;
    // The print object holds the storage's appointments: it goes before they do.
    DeletePrint();
    // This also deletes the occurrence copies held by the queried array. The calendar is unlinked
    // by now, so the refresh of its marks at the end finds no calendar and returns.
    RemoveAllAppointments(FALSE);
    DeleteViews();
    m_bmpBack.DeleteObject();
    CZUVIWnd::OnDestroy();
}

// In a dialog, arrow keys and characters reach the control instead of moving the focus. Tab is not
// asked for, so there it stays with the dialog and the Tab handling in OnKeyDown is not reached.
UINT CZUVIPlannerManagerCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CZUVIPlannerManagerCtrl::OnSize(UINT nType, int cx, int cy)
{
    CZUVIWnd::OnSize(nType, cx, cy);
    AdjustLayout(TRUE);
}

// The control keeps no font itself: the current view holds it, and OnGetFont reads it back from
// there. Without a view the font is dropped. The layout is redone because text sizes may have
// changed.
LRESULT CZUVIPlannerManagerCtrl::OnSetFont(WPARAM wParam, LPARAM)
{
    if (m_pCurrentView != nullptr)
        m_pCurrentView->SetFont(reinterpret_cast<HFONT>(wParam));
    AdjustLayout(TRUE);
    return 0;
}

LRESULT CZUVIPlannerManagerCtrl::OnGetFont(WPARAM, LPARAM)
{
    return m_pCurrentView == nullptr ? 0 : LRESULT(m_pCurrentView->GetFont());
}

// Passes a change of the system clock on as if the view's timer 1974 had fired, so the view can
// react without waiting for the next tick. The full week is left out explicitly.
void CZUVIPlannerManagerCtrl::OnTimeChange()
{
    if (m_pCurrentView != nullptr && IsDayKind(m_Type) && m_Type != ZUVI_PLANNER_TYPE_FULL_WEEK)
        m_pCurrentView->OnTimer(1974);
}

void CZUVIPlannerManagerCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnTimer(nIDEvent))
        Default();
}

// --- painting ---

void CZUVIPlannerManagerCtrl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

// Reports the background as erased without touching it. OnDraw covers the area from its buffer,
// and erasing first would show as flicker.
BOOL CZUVIPlannerManagerCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Draws into the caller's device context by the same route as OnPaint. Without PRF_CLIENT in the
// flags nothing is drawn.
LRESULT CZUVIPlannerManagerCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) != 0)
        OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void CZUVIPlannerManagerCtrl::OnDraw(CDC* pDC)
{
    if (m_pCurrentView == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectPaint = rectClient;
    // The area ends where the view's appointment rectangle ends, which keeps the bars to the right
    // and below out of the buffer. It still starts at 0,0, so buffer and client coordinates are
    // equal and BitBlt can use the same numbers for both.
    rectPaint.right = m_pCurrentView->GetAppsRect().right;
    rectPaint.bottom = m_pCurrentView->GetAppsRect().bottom;
    // Only what needs painting is drawn and copied: a scroll by rows paints the band it uncovers
    // and the pieces the view's edges cut. The window's paint region comes in screen coordinates.
    CRgn rgnPaint;
    // GetRandomRgn fills a region that already exists, so an empty one has to be made first.
    rgnPaint.CreateRectRgn(0, 0, 0, 0);
    CRect rectClip = rectPaint;
    // The call answers 1 when it delivered a region. With 0 (no region) or -1 (an error) bPart is
    // false, and the whole area is painted and copied.
    const BOOL bPart = ::GetRandomRgn(pDC->GetSafeHdc(), static_cast<HRGN>(rgnPaint.GetSafeHandle()), SYSRGN) == 1;
    if (bPart)
    {
        // Moves the region from screen to client coordinates. With the client area's corner at
        // 400,300 on the screen, the region is shifted by -400,-300 and a screen point 450,320
        // becomes 50,20.
        CPoint origin(0, 0);
        ClientToScreen(&origin);
        rgnPaint.OffsetRgn(-origin.x, -origin.y);
        CRect rectRegion;
        rgnPaint.GetRgnBox(rectRegion);
        rectClip.IntersectRect(rectClip, rectRegion);
    }

    CDC dcMem;
    // If either the bitmap or the memory DC cannot be had, pTarget stays the window's own DC and
    // the view paints there directly, without buffering.
    CBitmap* pBuffer = GetBackBuffer(pDC, rectPaint.Size());
    CDC* pTarget = pDC;
    if (pBuffer != nullptr && dcMem.CreateCompatibleDC(pDC))
        pTarget = &dcMem;
    {
        // The inner block makes the selectors restore the DC before dcMem goes. The bitmap must be
        // deselected by then, because it is kept for the next paint and GDI will not delete a
        // bitmap that is still selected.
        CZUVIObjectSelector bitmap(*pTarget, pTarget == &dcMem ? pBuffer : nullptr);
        CZUVIBkModeSelector mode(*pTarget, TRANSPARENT);
        CZUVIObjectSelector font(*pTarget, HGDIOBJ(m_pCurrentView->GetFont()));
        CZUVIClipSelector clip(*pTarget);
        // The paint region is needed on the memory DC, which knows nothing of the window's
        // clipping. When drawing goes straight to pDC, that DC brings its own.
        if (pTarget == &dcMem && bPart)
            clip.Select(&rgnPaint);
        // Holds the buffer's DC for the length of this block, which is how GetPaintPixels
        // recognises it. When painting is unbuffered the value is nullptr and no pixels are handed
        // out.
        const CZUVIScopedValue<HDC> paintDC(m_hPaintDC, pTarget == &dcMem ? dcMem.GetSafeHdc() : nullptr);
        OnDrawPlanner(pTarget);
        if (pTarget == &dcMem)
            pDC->BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &dcMem, rectClip.left,
                        rectClip.top, SRCCOPY);
    }
    // The corner lies outside the buffered area, so it is filled directly on the window, and just
    // when both bars show and leave a square between them.
    if (m_wndScrollVert.GetSafeHwnd() != nullptr && m_wndScrollVert.IsWindowVisible() &&
        m_wndScrollHorz.GetSafeHwnd() != nullptr && m_wndScrollHorz.IsWindowVisible())
        FillScrollCorner(pDC, CRect(rectPaint.right, rectPaint.bottom, rectClient.right, rectClient.bottom));
}

// Keeps one bitmap between paints and replaces it when the size or the colour depth changes.
// Returns nullptr for an empty area or a failed creation. The old bitmap is already gone then, so
// the handle test makes the next call try again, whatever size is still stored.
CBitmap* CZUVIPlannerManagerCtrl::GetBackBuffer(CDC* pDC, const CSize& size)
{
    const int nBitsPixel = pDC->GetDeviceCaps(BITSPIXEL) * pDC->GetDeviceCaps(PLANES);
    if (m_bmpBack.GetSafeHandle() != nullptr && m_sizeBack == size && m_nBackBitsPixel == nBitsPixel)
        return &m_bmpBack;
    m_bmpBack.DeleteObject();
    // The pixels belong to the DIB section just deleted. A pointer left here would let
    // GetPaintPixels hand out freed memory.
    m_pBackBits = nullptr;
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    // On a screen of 32 bits a pixel, a DIB section of the same pixels, which the appointments'
    // shadows shade in place instead of copying each one's box out and back.
    void* pBits = nullptr;
    // By the DIB convention a negative height means rows stored from the top down, so the first
    // row in memory is the top one. Other colour depths, and a failed section, take the compatible
    // bitmap below, which has no pixel pointer.
    const HBITMAP hSection =
        nBitsPixel == 32 ? CZUVIDrawManager::CreateBitmap32(SIZE{size.cx, -size.cy}, &pBits) : nullptr;
    if (hSection != nullptr && pBits != nullptr)
    {
        m_bmpBack.Attach(hSection);
        m_pBackBits = static_cast<BYTE*>(pBits);
    }
    else
    {
        if (hSection != nullptr)
            ::DeleteObject(hSection);
        if (!m_bmpBack.CreateCompatibleBitmap(pDC, size.cx, size.cy))
            return nullptr;
    }
    m_sizeBack = size;
    m_nBackBitsPixel = nBitsPixel;
    return &m_bmpBack;
}

// Gives direct access to the buffer's pixels, but just while OnDraw is painting into it and just
// for that very DC. For a printer or another memory DC, or a buffer that is not a DIB section, the
// result is empty and the caller has to draw through GDI.
CZUVIDrawManager::XPixels CZUVIPlannerManagerCtrl::GetPaintPixels(const CDC* pDC) const
{
    if (pDC == nullptr || m_hPaintDC == nullptr || pDC->GetSafeHdc() != m_hPaintDC || m_pBackBits == nullptr)
        return {};
    return {m_pBackBits, m_sizeBack.cx, m_sizeBack.cy};
}

// The square between the two bars looks like the vertical bar's track.
void CZUVIPlannerManagerCtrl::FillScrollCorner(CDC* pDC, const CRect& rectCorner)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // A background of -1 means that no flat colour is set. A flat bar then falls through to the
    // button face brush, as does a themed bar whose theme does not draw scroll bars itself.
    const COLORREF clrFlat = m_wndScrollVert.m_flatColors.clrBackground;
    if (m_wndScrollVert.m_nVisualStyle == CZUVIScrollBar::StyleFlat && clrFlat != COLORREF(-1))
        pDC->FillSolidRect(rectCorner, clrFlat);
    else if (m_wndScrollVert.m_nVisualStyle == CZUVIScrollBar::StyleThemed && pTheme->IsOwnerDrawnScrollBar())
        pTheme->OnScrollBarFillBackground(pDC, &m_wndScrollVert, rectCorner, FALSE, FALSE, FALSE, FALSE, FALSE);
    else
        pDC->FillRect(rectCorner, &ZUVIGlobalData.buttonFaceBrush);
}

// Needs a current view, which OnDraw has tested. The rectangle must be the one OnDraw sized the
// buffer by: a larger one would paint past the bitmap, a smaller one would leave old pixels to be
// copied.
void CZUVIPlannerManagerCtrl::OnDrawPlanner(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    rect.right = m_pCurrentView->GetAppsRect().right;
    rect.bottom = m_pCurrentView->GetAppsRect().bottom;
    m_pCurrentView->OnPaint(pDC, rect);
}

// --- scrolling ---

BOOL CZUVIPlannerManagerCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_pCurrentView == nullptr)
        return FALSE;
    // Editing ends before the view scrolls, so that no in-place edit is left standing over content
    // that has moved.
    m_pCurrentView->EndEditing();
    CDateWatch watch(*this);
    const BOOL bResult = m_pCurrentView->OnMouseWheel(nFlags, zDelta, pt);
    if (bResult && IsWeekOrMonth(m_Type))
        watch.Check();
    return bResult;
}

void CZUVIPlannerManagerCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pCurrentView == nullptr)
        return;
    CDateWatch watch(*this);
    m_pCurrentView->OnVScroll(nSBCode, nPos, pScrollBar);
    // In the week and month kinds scrolling can move the current date. In the other kinds a date
    // that moved here is not reported.
    if (IsWeekOrMonth(m_Type))
        watch.Check();
}

void CZUVIPlannerManagerCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pCurrentView != nullptr)
        m_pCurrentView->OnHScroll(nSBCode, nPos, pScrollBar);
}

// Returns TRUE when the view panned. FALSE means there is no view, the view declined, or one of
// the vertical bars took the gesture as a drag of its own. Editing has ended in the latter cases
// too.
BOOL CZUVIPlannerManagerCtrl::HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    if (m_pCurrentView == nullptr)
        return FALSE;
    m_pCurrentView->EndEditing();
    CPoint from = ptFrom;
    CPoint to = ptTo;
    // The bars are windows of their own and get screen coordinates; the view below is given the
    // client points unchanged.
    ClientToScreen(&from);
    ClientToScreen(&to);
    if ((m_wndScrollVert.GetSafeHwnd() != nullptr && m_wndScrollVert.SimulateDrag(from, to)) ||
        (m_wndScrollVertHeader.GetSafeHwnd() != nullptr && m_wndScrollVertHeader.SimulateDrag(from, to)))
        return FALSE;
    CDateWatch watch(*this);
    const BOOL bResult = m_pCurrentView->OnGesturePan(ptFrom, ptTo, sizeOverPan);
    if (bResult && IsWeekOrMonth(m_Type))
        watch.Check();
    return bResult;
}

// The pan options were registered in OnCreate, so the answer carries no configuration, just TRUE.
LRESULT CZUVIPlannerManagerCtrl::OnGetGestureConfig(WPARAM, LPARAM)
{
    return TRUE;
}

// --- mouse ---

void CZUVIPlannerManagerCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_pCurrentView == nullptr)
        return;
    const int nHit = m_pCurrentView->HitTest(point);
    // The test takes the captions, the week bar and the icons as one unbroken run of hit codes, so
    // it depends on the order of their values.
    if (nHit >= HITTEST_DAY_CAPTION && nHit <= HITTEST_DOWNICON)
    {
        if (m_bNotifyParent)
        {
            const UINT nMessage = nHit == HITTEST_DAY_CAPTION ? ZUVI_PLANNER_DAYCAPTION_CLICK
                                  : nHit == HITTEST_WEEKBAR   ? ZUVI_PLANNER_WEEKCAPTION_CLICK
                                                              : ZUVI_PLANNER_ICONUPDOWN_CLICK;
            // Both icons share one message, and wParam tells the host which one was hit. The other
            // two messages carry 0.
            const WPARAM wParam = nMessage == ZUVI_PLANNER_ICONUPDOWN_CLICK ? WPARAM(nHit) : 0;
            // A nonzero answer means the host has dealt with the click, and the control does
            // nothing more with it.
            if (NotifyParent(nMessage, wParam, 0) != 0)
                return;
        }
        if (IsWeekOrMonth(m_Type))
        {
            // Redraw is switched off just for a visible window: turning it back on with
            // WM_SETREDRAW makes a hidden window count as visible.
            const BOOL bRedrawOff = HasVisibleWindow();
            if (bRedrawOff)
                SetRedraw(FALSE);
            const int nWeek = nHit == HITTEST_WEEKBAR && m_Type == ZUVI_PLANNER_TYPE_MONTH
                                  ? m_pCurrentView->GetWeekBarFromPoint(point)
                                  : -1;
            if (nWeek != -1)
            {
                // Rows are counted from the first date shown. With row 2 and a month view starting
                // on the 1st, the week runs from the 15th (1 + 14) to the 21st, a difference of
                // six days, which SetDateInterval can take as a week.
                const COleDateTime first = GetDateStart() + COleDateTimeSpan(7 * nWeek, 0, 0, 0);
                SetDateInterval(first, first + COleDateTimeSpan(6, 0, 0, 0), TRUE);
            }
            else
            {
                const COleDateTime date = m_pCurrentView->GetDateFromPoint(point);
                // SetDate returns at once for the date already current, so in that case SetType
                // gets TRUE and no SetDate follows. The comparison is made before SetType, which
                // can change the view.
                const BOOL bSame = date == GetDate();
                SetType(ZUVI_PLANNER_TYPE_DAY, bSame);
                if (!bSame)
                    SetDate(date, TRUE);
            }
            if (bRedrawOff)
                SetRedraw(TRUE);
            RedrawNow();
            return;
        }
    }
    CDateWatch watch(*this);
    // Capture starts after the view has accepted the press, so a press it declines never leaves
    // the mouse captured.
    if (m_pCurrentView->OnLButtonDown(nFlags, point))
        StartCapture();
    else
        Default();
    watch.Check();
}

void CZUVIPlannerManagerCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pCurrentView == nullptr)
        return;
    // The flag and both dates are read first, because StopCapture clears the flag and tells the
    // view to end its own capture.
    const BOOL bWasCaptured = m_bCaptured;
    const COleDateTime dtStart = m_pCurrentView->GetCaptureStartDate();
    const COleDateTime dtCurrent = m_pCurrentView->GetCaptureCurrentDate();
    StopDragDrop();
    StopCapture();
    if (!m_pCurrentView->OnLButtonUp(nFlags, point))
        Default();
    // Reports a time range when the mouse was dragged over free time: both ends differ and no
    // appointment is selected. A plain click has equal ends and reports nothing.
    if (bWasCaptured && !(dtStart == dtCurrent) && m_lsSelectedApps.IsEmpty())
    {
        COleDateTime start = dtStart < dtCurrent ? dtStart : dtCurrent;
        COleDateTime end = dtStart < dtCurrent ? dtCurrent : dtStart;
        // In these kinds a date stands for the start of a slot, so the later slot is added in
        // full. With a minimum span of 30 minutes, a drag from 11:00 up to 9:00 is reported as
        // 9:00 to 11:30.
        if (IsDayKind(m_Type) && m_Type != ZUVI_PLANNER_TYPE_FULL_WEEK)
            end += m_pCurrentView->GetMinimumSpan();
        OnSelectTimeInterval(start, end);
    }
}

void CZUVIPlannerManagerCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnRButtonDown(nFlags, point))
        Default();
}

void CZUVIPlannerManagerCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bCaptured)
    {
        // The point is stored before CanStartDragDrop is asked, so that the capture state is
        // current when it decides.
        m_ptCaptureCurrent = point;
        if ((nFlags & MK_LBUTTON) != 0 && CanStartDragDrop())
            StartDragDrop();
    }
    // The view is tested again here rather than before the drag, and it is told of the move even
    // when a drag was started from it.
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnMouseMove(nFlags, point))
        Default();
}

// The host hears of the double click whether or not the view handled it, with the key flags in
// wParam and the client point in lParam.
void CZUVIPlannerManagerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnLButtonDblClk(nFlags, point))
        Default();
    if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}

BOOL CZUVIPlannerManagerCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_pCurrentView != nullptr && m_pCurrentView->OnSetCursor(pWnd, nHitTest, message))
        return TRUE;
    return CZUVIWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Windows sends this when something such as a dialog or a disabled window interrupts the mouse;
// the drag and the capture end as on button up, but no time range is reported.
void CZUVIPlannerManagerCtrl::OnCancelMode()
{
    StopDragDrop();
    StopCapture();
    Default();
}

// Does nothing during a running capture, which keeps the first press as the starting point.
// SetCapture returns the window that held the mouse before, and StopCapture gives it back.
void CZUVIPlannerManagerCtrl::StartCapture()
{
    if (m_bCaptured || m_pCurrentView == nullptr)
        return;
    // Where the button went down, not where the mouse is by now: a press taken late is measured from it.
    m_ptCaptureStart = ZUVIGlobalUtils.GetMessagePoint();
    ScreenToClient(&m_ptCaptureStart);
    m_ptCaptureCurrent = m_ptCaptureStart;
    m_pCurrentView->StartCapture();
    m_pWndLastCapture = SetCapture();
    m_bCaptured = TRUE;
}

void CZUVIPlannerManagerCtrl::StopCapture()
{
    if (!m_bCaptured)
        return;
    // The flag drops before ReleaseCapture, which sends messages of its own: a nested call then
    // finds no capture and returns.
    m_bCaptured = FALSE;
    ::ReleaseCapture();
    if (m_pWndLastCapture != nullptr && m_pWndLastCapture->GetSafeHwnd() != nullptr)
        m_pWndLastCapture->SetCapture();
    m_pWndLastCapture = nullptr;
    if (m_pCurrentView != nullptr)
        m_pCurrentView->StopCapture();
    m_ptCaptureStart = m_ptCaptureCurrent = CPoint(0, 0);
}

LRESULT CZUVIPlannerManagerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bCaptured)
    {
        // Escape and Ctrl+Break give the capture up. The appointment is put back as it was unless
        // a drag-and-drop is running. The key then still travels on to the normal handlers.
        if (message == WM_KEYDOWN && (wParam == VK_CANCEL || wParam == VK_ESCAPE))
        {
            if (m_pCurrentView != nullptr && !m_bDragDrop)
                m_pCurrentView->RestoreAppointment();
            StopDragDrop();
            StopCapture();
        }
        else if (message >= WM_LBUTTONDBLCLK && message <= WM_MOUSEHWHEEL)
        {
            StopDragDrop();
            StopCapture();
        }
    }
    return CZUVIWnd::WindowProc(message, wParam, lParam);
}

// --- context menu ---

// The host view shows the menu. One asked with the keyboard opens at the selected appointment,
// else at the selected time.
void CZUVIPlannerManagerCtrl::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CWnd* pHost = dynamic_cast<CZUVIPlannerManagerView*>(GetParent());
    if (pHost == nullptr || m_pCurrentView == nullptr)
        return;
    // Windows passes -1,-1 when the menu was asked with the keyboard. KeyboardMenuPoint may answer
    // the same, and the host then gets it as it is.
    if (point == CPoint(-1, -1))
        point = KeyboardMenuPoint();
    pHost->SendMessage(WM_CONTEXTMENU, WPARAM(pWnd == nullptr ? nullptr : pWnd->GetSafeHwnd()),
                       MAKELPARAM(point.x, point.y));
}

// Needs a current view. Returns the corner of the selected appointment or time in screen
// coordinates, or -1,-1 when the view has no rectangle for the selected date.
CPoint CZUVIPlannerManagerCtrl::KeyboardMenuPoint()
{
    const CRect& rectArea = m_pCurrentView->GetAppsRect();
    CRect rect;
    if (!m_lsSelectedApps.IsEmpty())
    {
        const CRect rectApp = m_lsSelectedApps.GetHead()->GetVisibleDrawRect(TRUE);
        // Prefers the part inside the visible area, so the menu opens where the appointment can be
        // seen. One that is scrolled out completely gives its own rectangle.
        if (!rect.IntersectRect(rectApp, rectArea))
            rect = rectApp;
    }
    else
    {
        const COleDateTime& start = m_pCurrentView->GetSelectionStart();
        const COleDateTime& end = m_pCurrentView->GetSelectionEnd();
        // The selection may run backwards, so the earlier end is taken. If that time is scrolled
        // out, its column is used over the full height of the area.
        const CRect rectDate = m_pCurrentView->GetRectFromDate(end < start ? end : start);
        if (!rectDate.IsRectNull() && !rect.IntersectRect(rectDate, rectArea))
            rect = CRect(rectDate.left, rectArea.top, rectDate.right, rectArea.bottom);
    }
    if (rect.IsRectNull())
        return CPoint(-1, -1);
    CPoint point = rect.TopLeft();
    ClientToScreen(&point);
    return point;
}

// --- keyboard ---

void CZUVIPlannerManagerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pCurrentView == nullptr)
        return;
    CDateWatch watch(*this);
    const BOOL bHandled = m_pCurrentView->OnKeyDown(nChar, nRepCnt, nFlags);
    // The date is checked before the Tab handling, so the host learns of a key that moved the date
    // ahead of any change of selection.
    watch.Check();
    if (!bHandled)
    {
        // Tab walks through the queried appointments. With A, B and C, B selected gives C, C
        // selected gives an empty selection, and the next Tab starts at A. From several selected
        // ones, the last of the list alone stays.
        if (nChar == VK_TAB && m_arQueryApps.GetSize() > 0)
        {
            CZUVIAppointment* pNext = nullptr;
            if (m_lsSelectedApps.GetCount() >= 2)
            {
                pNext = m_lsSelectedApps.GetTail();
                ClearAppointmentSelection(FALSE);
            }
            else if (m_lsSelectedApps.IsEmpty())
                pNext = m_arQueryApps[0];
            else
            {
                CZUVIAppointment* pSelected = m_lsSelectedApps.GetHead();
                for (INT_PTR i = 0; i + 1 < m_arQueryApps.GetSize(); ++i)
                {
                    if (m_arQueryApps[i] == pSelected)
                    {
                        pNext = m_arQueryApps[i + 1];
                        break;
                    }
                }
                // At the end of the array pNext is nullptr. Nothing is selected afterwards then,
                // so the clearing has to do the redraw itself.
                if (pNext != pSelected)
                    ClearAppointmentSelection(pNext == nullptr);
            }
            if (pNext != nullptr)
            {
                SelectAppointment(pNext, TRUE, TRUE);
                EnsureVisible(pNext, TRUE);
            }
        }
        Default();
    }
    if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

BOOL CZUVIPlannerManagerCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Rebuilding the tools costs more than painting a scroll step, so a layout only marks them
    // and they are rebuilt when the pointer comes to ask for them.
    if (m_bToolTipsStale && pMsg->hwnd == m_hWnd && pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)
    {
        // The flag is cleared first, so a layout that marks the tools again during the rebuild is
        // not forgotten.
        m_bToolTipsStale = FALSE;
        UpdateToolTips();
    }
    if (m_nToolCount > 0 && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->RelayEvent(pMsg);
    // While a single selected appointment is being edited, its edit gets the editing shortcuts
    // before the frame's accelerators can take them. A key handled there goes no further.
    if (pMsg->message == WM_KEYDOWN && m_lsSelectedApps.GetCount() == 1)
    {
        CWnd* pEdit = m_lsSelectedApps.GetHead()->GetInPlaceEdit();
        BOOL bChanged = FALSE;
        if (pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr &&
            ZUVIGlobalUtils.HandleEditShortcutKey(pEdit, UINT(pMsg->wParam), TRUE, bChanged))
            return TRUE;
    }
    return CZUVIWnd::PreTranslateMessage(pMsg);
}

// --- tooltips ---

void CZUVIPlannerManagerCtrl::UpdateToolTips()
{
    ClearToolTips();
    if (!m_bToolTipsEnabled || m_pCurrentView == nullptr)
        return;
    m_pCurrentView->UpdateToolTips();
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); ++i)
    {
        if (m_arQueryApps[i] != nullptr)
            AddAppointmentToolTips(m_arQueryApps[i]);
    }
}

// An appointment without draw parts keeps its one drawing under the zero date; one drawn in
// several pieces gets a tool for each visible part. Unless m_bToolTipsAll is set, pieces whose
// draw flags are 0 are skipped.
void CZUVIPlannerManagerCtrl::AddAppointmentToolTips(CZUVIAppointment* pApp)
{
    const BOOL bVertical =
        m_Type == ZUVI_PLANNER_TYPE_DAY || m_Type == ZUVI_PLANNER_TYPE_WORK_WEEK || m_Type == ZUVI_PLANNER_TYPE_MULTI;
    const COleDateTime zero = planner_dates::ZeroDate();
    const CZUVIAppointmentDSExMap& parts = pApp->GetDrawParts();
    if (parts.GetCount() == 0)
    {
        if (!pApp->IsVisibleDraw(zero) || (!m_bToolTipsAll && pApp->GetDrawFlags(zero) == 0))
            return;
        CRect rect = m_bToolTipsWholeRect ? pApp->GetDrawRect(zero) : pApp->GetEditHitRect(zero);
        if (!m_bToolTipsWholeRect)
            pApp->DeflateDrawRect(rect, bVertical);
        AddToolTip(rect);
        return;
    }
    for (int i = 0; i < parts.GetCount(); ++i)
    {
        const auto* pPart = static_cast<const CZUVIAppointmentDrawStructEx*>(parts.GetAt(i));
        if (!pPart->IsVisible() || (!m_bToolTipsAll && pPart->GetFlags() == 0))
            continue;
        CRect rect = m_bToolTipsWholeRect ? pPart->GetRect() : pPart->GetEditHitRect();
        if (!m_bToolTipsWholeRect)
            pApp->DeflateDrawRect(rect, bVertical);
        AddToolTip(rect);
    }
}

// The count goes up before it is used, so ids run from 1 without gaps, which is what ClearToolTips
// relies on. MFC does not accept 0 as the id of a tool with a rectangle. Empty rectangles take no
// id.
void CZUVIPlannerManagerCtrl::AddToolTip(const CRect& rect)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr || rect.IsRectEmpty())
        return;
    ++m_nToolCount;
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rect, UINT_PTR(m_nToolCount));
}

void CZUVIPlannerManagerCtrl::ClearToolTips()
{
    if (m_nToolCount <= 0 || m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    for (int nTool = 1; nTool <= m_nToolCount; ++nTool)
        m_pToolTip->DelTool(this, UINT_PTR(nTool));
    m_nToolCount = 0;
}

// Looks the text up by where the cursor is now and not by the tool's id. An empty text returns
// FALSE, which leaves the notification unanswered.
BOOL CZUVIPlannerManagerCtrl::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT*)
{
    if (!m_bToolTipsEnabled || m_nToolCount == 0 || m_pToolTip == nullptr ||
        pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() || m_pCurrentView == nullptr)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    g_strToolTip = m_pCurrentView->GetToolTipText(point);
    if (g_strToolTip.IsEmpty())
        return FALSE;
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(g_strToolTip.GetString());
    m_pToolTip->SetFont(CFont::FromHandle(m_pCurrentView->GetFont()), FALSE);
    return TRUE;
}

// Replaces the tooltip window when the settings of this tooltip type change. The old tools are
// deleted first so that numbering starts again at 1 in the new window.
LRESULT CZUVIPlannerManagerCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr || (wParam & kToolTipType) == 0)
        return 0;
    ClearToolTips();
    if (CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kToolTipType))
        UpdateToolTips();
    return 0;
}

// --- accessibility ---

HRESULT CZUVIPlannerManagerCtrl::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = 0;
    return S_OK;
}

HRESULT CZUVIPlannerManagerCtrl::get_accChild(VARIANT /*varChild*/, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    // The caller releases what it is given, as COM callers must; the window keeps its own reference.
    *ppdispChild = GetStandardAccessible();
    if (*ppdispChild != nullptr)
        (*ppdispChild)->AddRef();
    return S_OK;
}

// Gives strSelf for the control itself. A different child id stands for the first selected
// appointment, whatever its number, and pfnApp picks which of its texts is read. With no view or
// an empty text the answer is S_FALSE and pszText is left untouched. The caller frees the string.
HRESULT CZUVIPlannerManagerCtrl::AnswerText(const VARIANT& varChild, BSTR* pszText, const CString& strSelf,
                                            CString (CZUVIAppointment::*pfnApp)() const)
{
    if (pszText == nullptr)
        return E_INVALIDARG;
    if (m_pCurrentView == nullptr)
        return S_FALSE;
    CString strText = strSelf;
    if (!(varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF))
    {
        const CZUVIAppointment* pApp = GetSelectedAppointment();
        strText = pApp == nullptr ? CString() : (pApp->*pfnApp)();
    }
    if (strText.IsEmpty())
        return S_FALSE;
    *pszText = ::SysAllocString(strText);
    return S_OK;
}

HRESULT CZUVIPlannerManagerCtrl::get_accName(VARIANT varChild, BSTR* pszName)
{
    // The name reads "Calendar", or "Calendar - " followed by the view's own name when it has one.
    CString strName = L"Calendar";
    if (m_pCurrentView != nullptr && !m_pCurrentView->GetAccName().IsEmpty())
        strName += L" - " + m_pCurrentView->GetAccName();
    return AnswerText(varChild, pszName, strName, &CZUVIAppointment::GetAccessibleName);
}

HRESULT CZUVIPlannerManagerCtrl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    const CString strSelf = m_pCurrentView == nullptr ? CString() : m_pCurrentView->GetAccValue();
    return AnswerText(varChild, pszValue, strSelf, &CZUVIAppointment::GetAccessibleValue);
}

HRESULT CZUVIPlannerManagerCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    const CString strSelf = m_pCurrentView == nullptr ? CString() : m_pCurrentView->GetAccDescription();
    return AnswerText(varChild, pszDescription, strSelf, &CZUVIAppointment::GetAccessibleDescription);
}

// The role is the same for the control and its children, so varChild is checked for its type
// alone.
HRESULT CZUVIPlannerManagerCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || (varChild.vt != VT_I4 && varChild.vt != VT_EMPTY))
        return E_INVALIDARG;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
    return S_OK;
}

HRESULT CZUVIPlannerManagerCtrl::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || (varChild.vt != VT_I4 && varChild.vt != VT_EMPTY))
        return E_INVALIDARG;
    pvarState->vt = VT_I4;
    pvarState->lVal = STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSED;
    return S_OK;
}

HRESULT CZUVIPlannerManagerCtrl::get_accFocus(VARIANT* pvarChild)
{
    // The answer that the property is not supported, as also given for the selection below.
    return pvarChild == nullptr ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT CZUVIPlannerManagerCtrl::get_accSelection(VARIANT* pvarChildren)
{
    return pvarChildren == nullptr ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT CZUVIPlannerManagerCtrl::accSelect(long flagsSelect, VARIANT varChild)
{
    IAccessible* pStandard = GetStandardAccessible();
    return pStandard == nullptr ? E_INVALIDARG : pStandard->accSelect(flagsSelect, varChild);
}

HRESULT CZUVIPlannerManagerCtrl::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                             VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    if (m_pCurrentView == nullptr)
        return S_FALSE;
    CRect rect;
    // The control answers with its window rectangle. For a child, the place of a selected
    // appointment is not offered; with none selected the rectangle stays empty at 0,0.
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
        GetWindowRect(rect);
    else if (!m_lsSelectedApps.IsEmpty())
        return E_NOTIMPL;
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

// Appointments are reached through the selection: with one selected the point stands for it.
HRESULT CZUVIPlannerManagerCtrl::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    if (m_pCurrentView == nullptr)
        return S_FALSE;
    pvarChild->vt = VT_I4;
    // The packed point serves as a child id that is not CHILDID_SELF: 300,200 becomes 200 * 65536
    // + 300 = 13107500. AnswerText then takes it as the selected appointment.
    pvarChild->lVal = m_lsSelectedApps.IsEmpty() ? CHILDID_SELF : LONG(MAKELONG(WORD(xLeft), WORD(yTop)));
    return S_OK;
}
