/*
 * Draws a scroll bar and follows the mouse in place of the platform, while the platform control
 * still stores range, page and position. IsActive decides for each message: an inactive bar skips
 * the message map and behaves as the platform's. For an active one, DefWindowProc stores new
 * values with the platform's redraw turned off and repaints the bar itself if something visible
 * changed. Thumb, buttons and track each go to the owner, to the flat colours or to the shared
 * CZUVIScrollBarImpl drawing, depending on the visual style. Mouse handling relies on the stored
 * rectangle and direction, which painting and button presses refresh. Two free functions update a
 * bar only where its state differs.
 */
#include "uilib/controls/basic/ZUVIScrollBar.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIScrollBar, CScrollBar)

BEGIN_MESSAGE_MAP(CZUVIScrollBar, CScrollBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CANCELMODE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_TIMER()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIScrollBar::OnPrintClient)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIScrollBar::OnSetControlAero)
END_MESSAGE_MAP()

namespace
{
constexpr double kFaceFromDarkBackground = 0.3;
constexpr double kFaceFromLightBackground = 0.2;
constexpr double kHotFaceShift = 0.1;
constexpr double kGradientEndLighter = 0.5;

COLORREF Either(COLORREF clr, COLORREF clrFallback)
{
    // -1 marks a colour as not set throughout the flat colours.
    return clr != COLORREF(-1) ? clr : clrFallback;
}
}  // namespace

CZUVIScrollBar::CZUVIScrollBar()
{
    m_bInternal = FALSE;
}

BOOL CZUVIScrollBar::IsActive() const
{
    // The native style is never active and the flat style always is. Every other style, the
    // owner-drawn one included, follows the current theme, so the answer can change while the
    // window exists.
    return m_nVisualStyle != StyleNative &&
           (m_nVisualStyle == StyleFlat || CZUVIVisualManager::GetCurrentManager()->IsOwnerDrawnScrollBar());
}

void CZUVIScrollBar::RefreshGeometry()
{
    // Run before painting and before each button press, so that hit tests use the present size and
    // direction even after a resize or a style change.
    GetClientRect(m_rectBar);
    m_bHorizontal = (GetStyle() & SBS_VERT) == 0;
}

// Two messages pass the test even when the bar is inactive. The glass flag must be kept for a
// later switch to active, and WM_NCDESTROY must reach the base class, which detaches the handle
// and calls PostNcDestroy.
LRESULT CZUVIScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An inactive bar is the platform's in every respect.
    if (!IsActive() && message != UINT(RUVO_ONSETCONTROLAERO) && message != WM_NCDESTROY)
        return DefWindowProc(message, wParam, lParam);
    return CScrollBar::WindowProc(message, wParam, lParam);
}

void CZUVIScrollBar::PostNcDestroy()
{
    CScrollBar::PostNcDestroy();
    // Nothing may touch the object after this. With the flag set, the bar must have been created
    // with new and must not be deleted by its owner as well.
    if (m_bAutoDelete)
        delete this;
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIScrollBar::OnPaint()
{
    CPaintDC dc(this);
    CZUVIMemDC memDC(dc, this);
    DoPaint(&memDC.GetDC());
}

BOOL CZUVIScrollBar::OnEraseBkgnd(CDC*)
{
    // DoPaint covers the bar, so erasing first would only flicker.
    return TRUE;
}

LRESULT CZUVIScrollBar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    // Without PRF_CLIENT nothing is drawn. The caller's device context is used directly.
    if ((lParam & PRF_CLIENT) != 0 && pDC != nullptr)
        DoPaint(pDC);
    return 0;
}

void CZUVIScrollBar::DoPaint(CDC* pDC)
{
    RefreshGeometry();
    SCROLLINFO info{};
    CZUVIScrollBarImpl::GetScrollInfo(this, info);
    // Stays in scope through the drawing call below, so the glass setting holds for all of it.
    CZUVIDrawOnGlass onGlass(m_bOnGlass);
    CZUVIScrollBarImpl::DoPaint(pDC, IsWindowEnabled(), info, CPoint(0, 0));
}

BOOL CZUVIScrollBar::SendOwnerDraw(CDC* pDC, int nPart, const CRect& rect, BOOL bFirst, BOOL bHorizontal,
                                   BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    // In the owner-drawn style the result is TRUE even if no window receives the message, so the
    // callers never fall back to drawing of their own. In any other style they carry on.
    if (m_nVisualStyle != StyleOwnerDrawn)
        return FALSE;
    CZUVIScrollBarDrawInfo info;
    info.pDC = pDC;
    info.pScrollBar = this;
    info.nPart = nPart;
    info.rect = rect;
    info.bFirst = bFirst;
    info.bHorizontal = bHorizontal;
    info.bHighlighted = bHighlighted;
    info.bPressed = bPressed;
    info.bDisabled = bDisabled;
    CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
    // The struct lives on the stack and is valid only during this synchronous send; the receiver
    // must not keep the pointer or the device context.
    if (pOwner != nullptr)
        pOwner->SendMessage(RUVO_ON_DRAW_SCROLLBAR, GetDlgCtrlID(), LPARAM(&info));
    return TRUE;
}

void CZUVIScrollBar::DrawThumb(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    // A thumb has no first or last end, so bFirst is passed as FALSE.
    if (SendOwnerDraw(pDC, CZUVIScrollBarDrawInfo::Thumb, rect, FALSE, bHorizontal, bHighlighted, bPressed, bDisabled))
        return;
    if (m_nVisualStyle == StyleFlat)
        DrawFlatBox(pDC, rect, bHorizontal, bHighlighted, bPressed, bDisabled);
    else
        CZUVIScrollBarImpl::DrawThumb(pDC, rect, bHorizontal, bHighlighted, bPressed, bDisabled);
}

void CZUVIScrollBar::DrawButton(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                BOOL bDisabled)
{
    if (SendOwnerDraw(pDC, CZUVIScrollBarDrawInfo::ArrowButton, rect, bFirst, bHorizontal, bHighlighted, bPressed,
                      bDisabled))
        return;
    if (m_nVisualStyle != StyleFlat)
    {
        CZUVIScrollBarImpl::DrawButton(pDC, rect, bHorizontal, bHighlighted, bPressed, bFirst, bDisabled);
        return;
    }
    // The box goes first, because its fill would cover the arrow.
    DrawFlatBox(pDC, rect, bHorizontal, bHighlighted, bPressed, bDisabled);
    DrawFlatArrow(pDC, rect, bHorizontal, bFirst, bDisabled);
}

void CZUVIScrollBar::FillBackground(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bFirst, BOOL bDisabled)
{
    if (SendOwnerDraw(pDC, CZUVIScrollBarDrawInfo::TrackArea, rect, bFirst, bHorizontal, bHighlighted, bPressed,
                      bDisabled))
        return;
    if (m_nVisualStyle == StyleFlat)
        FillFlatTrack(pDC, rect, bPressed, bDisabled);
    else
        CZUVIScrollBarImpl::FillBackground(pDC, rect, bHorizontal, bHighlighted, bPressed, bFirst, bDisabled);
}

void CZUVIScrollBar::FillFlatTrack(CDC* pDC, const CRect& rect, BOOL bPressed, BOOL bDisabled)
{
    const FlatColors& c = m_flatColors;
    // Without a pressed colour of its own, the track keeps its normal background while pressed.
    const COLORREF clrFill = bPressed ? Either(c.clrPressedBackground, c.clrBackground) : c.clrBackground;
    CZUVIDrawManager dm(*pDC);
    dm.DrawRect(rect, clrFill, bDisabled ? COLORREF(-1) : c.clrTrackBorder);
}

void CZUVIScrollBar::DrawFlatBox(CDC* pDC, const CRect& rect, BOOL bHorizontal, BOOL bHot, BOOL bPressed,
                                 BOOL bDisabled)
{
    const FlatColors& c = m_flatColors;
    COLORREF clrFace = c.clrFace;
    COLORREF clrBorder = c.clrFaceBorder;
    COLORREF clrGradientEnd = c.clrFaceGradientEnd;
    // Disabled comes before pressed, and pressed before hot, so one state decides all the colours.
    // A disabled box is a plain face without border or gradient.
    if (bDisabled)
        clrBorder = clrGradientEnd = COLORREF(-1);
    else if (bPressed)
    {
        clrFace = Either(c.clrPressedFace, c.clrFace);
        clrBorder = Either(c.clrPressedFaceBorder, c.clrFaceBorder);
        // Has no fallback, unlike the hot colour below: without a pressed gradient end, the
        // pressed box is filled flat even if the normal one has a gradient.
        clrGradientEnd = c.clrPressedFaceGradientEnd;
    }
    else if (bHot)
    {
        clrFace = Either(c.clrHotFace, c.clrFace);
        // The border is not changed for the hot state; only the face and its gradient react.
        clrGradientEnd = Either(c.clrHotFaceGradientEnd, c.clrFaceGradientEnd);
    }
    CZUVIDrawManager dm(*pDC);
    if (clrGradientEnd == COLORREF(-1))
    {
        dm.DrawRect(rect, clrFace, clrBorder);
        return;
    }
    if (bHorizontal)
        dm.FillGradient(rect, clrFace, clrGradientEnd, bHorizontal);
    else
        dm.FillGradient(rect, clrGradientEnd, clrFace, bHorizontal);
    // Only the border is drawn here; a fill colour would cover the gradient.
    dm.DrawRect(rect, COLORREF(-1), clrBorder);
}

void CZUVIScrollBar::DrawFlatArrow(CDC* pDC, const CRect& rect, BOOL bHorizontal, BOOL bFirst, BOOL bDisabled)
{
    // In a right-to-left layout a horizontal bar is mirrored, so the first button needs the
    // opposite arrow. A vertical bar is not affected.
    if (bHorizontal && (GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        bFirst = !bFirst;
    const int nGlyph = bHorizontal ? (bFirst ? CZUVIMenuGlyphSet::ArrowLeftTall : CZUVIMenuGlyphSet::ArrowRightTall)
                                   : (bFirst ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge);
    const COLORREF clrFace = m_flatColors.clrFace;
    // The arrow shade is chosen against the normal face colour, also while the button is hot or
    // pressed. When disabled, it is dark gray on a dark face and silver on a light one.
    int nVariant = CZUVIMenuGlyphSet::GetVariantForColor(clrFace, TRUE);
    if (bDisabled)
        nVariant = CZUVIDrawManager::IsDarkColor(clrFace) ? CZUVIMenuGlyphSet::DarkGray : CZUVIMenuGlyphSet::Silver;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, nVariant);
}

void CZUVIScrollBar::UpdateFlatColors()
{
    FlatColors& c = m_flatColors;
    // The order matters: the face comes from the background, the hot face from the face, and the
    // gradient ends from both. A face once derived is kept on later calls, so after a change of
    // background it must be set to -1 to be derived again.
    if (c.clrFace == COLORREF(-1))
        c.clrFace = CZUVIDrawManager::IsDarkColor(c.clrBackground)
                        ? CZUVIDrawManager::ColorMakeLighter(c.clrBackground, kFaceFromDarkBackground)
                        : CZUVIDrawManager::ColorMakeDarker(c.clrBackground, kFaceFromLightBackground);
    // The hot face is overwritten on each call while bHotFace is set, so a hot colour set by hand
    // does not last.
    if (c.bHotFace)
    {
        c.clrHotFace = CZUVIDrawManager::IsDarkColor(c.clrFace)
                           ? CZUVIDrawManager::ColorMakeLighter(c.clrFace, kHotFaceShift)
                           : CZUVIDrawManager::ColorMakeDarker(c.clrFace, kHotFaceShift);
        if (c.bGradient)
            c.clrHotFaceGradientEnd = CZUVIDrawManager::ColorMakeLighter(c.clrHotFace, kGradientEndLighter);
    }
    if (c.bGradient)
    {
        // Each gradient end is a lighter shade of its own face; the pressed one starts from the
        // normal face if no pressed face is set.
        c.clrFaceGradientEnd = CZUVIDrawManager::ColorMakeLighter(c.clrFace, kGradientEndLighter);
        c.clrPressedFaceGradientEnd =
            CZUVIDrawManager::ColorMakeLighter(Either(c.clrPressedFace, c.clrFace), kGradientEndLighter);
    }
}

// --- scroll-bar messages ----------------------------------------------------------------------------

BOOL CZUVIScrollBar::ChangesLook(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Compares with the values still stored, so this has to be called before the message is passed
    // on.
    SCROLLINFO old{};
    CZUVIScrollBarImpl::GetScrollInfo(this, old);
    switch (message)
    {
    case SBM_SETPOS:
        // lParam is the message's redraw flag. Setting position 10 on a bar already at 10 gives
        // FALSE, and so does any position sent without the flag.
        return lParam != 0 && int(wParam) != old.nPos;
    case SBM_SETRANGEREDRAW:
        return int(wParam) != old.nMin || int(lParam) != old.nMax;
    case SBM_SETSCROLLINFO:
    {
        const auto* pNew = reinterpret_cast<const SCROLLINFO*>(lParam);
        // Here wParam is the redraw flag; without it the sender repaints when it likes.
        if (wParam == 0 || pNew == nullptr)
            return FALSE;
        const UINT mask = pNew->fMask;
        // Only fields named in the mask count, since the others may hold anything.
        // SIF_DISABLENOSCROLL counts as a change even with equal values.
        return ((mask & SIF_PAGE) != 0 && pNew->nPage != old.nPage) ||
               ((mask & SIF_POS) != 0 && pNew->nPos != old.nPos) ||
               ((mask & SIF_RANGE) != 0 && (pNew->nMin != old.nMin || pNew->nMax != old.nMax)) ||
               ((mask & SIF_TRACKPOS) != 0 && pNew->nTrackPos != old.nTrackPos) || (mask & SIF_DISABLENOSCROLL) != 0;
    }
    default:
        // Plain SBM_SETRANGE ends up here: it does not ask for a redraw, so it gets none.
        return FALSE;
    }
}

LRESULT CZUVIScrollBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsActive() || GetSafeHwnd() == nullptr)
        return CScrollBar::DefWindowProc(message, wParam, lParam);
    switch (message)
    {
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_SETSCROLLINFO:
    {
        // While the thumb is dragged the message goes to the platform as it came, without the
        // comparison and repaint below.
        if (IsThumbDragged())
            break;
        // Worked out now, because the calls below replace the old values it is compared with.
        const BOOL bRepaint = ChangesLook(message, wParam, lParam);
        LRESULT lResult = 0;
        // Each message is stored with its redraw flag off, and SBM_SETRANGEREDRAW becomes
        // SBM_SETRANGE. Otherwise the platform would paint its own look over this one.
        if (message == SBM_SETPOS)
            lResult = CScrollBar::DefWindowProc(message, wParam, FALSE);
        else if (message == SBM_SETSCROLLINFO)
            lResult = CScrollBar::DefWindowProc(message, FALSE, lParam);
        else
            lResult = CScrollBar::DefWindowProc(SBM_SETRANGE, wParam, lParam);
        if (bRepaint)
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return lResult;
    }
    case SBM_ENABLE_ARROWS:
    {
        const LRESULT lResult = CScrollBar::DefWindowProc(message, wParam, lParam);
        // Repaints only when the platform accepted the change and the set of disabled arrows
        // really differs.
        if (lResult != 0 && UINT(wParam) != m_nDisabledArrows)
        {
            m_nDisabledArrows = UINT(wParam);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return lResult;
    }
    case SBM_GETSCROLLINFO:
    {
        const LRESULT lResult = CScrollBar::DefWindowProc(message, wParam, lParam);
        auto* pInfo = reinterpret_cast<SCROLLINFO*>(lParam);
        // The drag is tracked here, so the platform does not know the thumb's present position. It
        // is filled in afterwards, and only if the caller asked for it.
        if (IsThumbDragged() && pInfo != nullptr && (pInfo->fMask & SIF_TRACKPOS) != 0)
            pInfo->nTrackPos = GetTrackingPos();
        return lResult;
    }
    default:
        break;
    }
    return CScrollBar::DefWindowProc(message, wParam, lParam);
}

// --- input ------------------------------------------------------------------------------------------

void CZUVIScrollBar::OnLButtonDown(UINT, CPoint point)
{
    // The bar may have been resized since it was last painted, and the press is tested against the
    // stored rectangle.
    RefreshGeometry();
    CZUVIScrollBarImpl::OnLButtonDown(this, point.x, point.y);
}

void CZUVIScrollBar::OnLButtonDblClk(UINT, CPoint point)
{
    RefreshGeometry();
    CZUVIScrollBarImpl::OnLButtonDblClk(this, point.x, point.y);
}

void CZUVIScrollBar::OnLButtonUp(UINT, CPoint point)
{
    CZUVIScrollBarImpl::OnLButtonUp(this, point.x, point.y);
}

// Empty on purpose of the message map: by not reaching the default handler, the right button
// brings up no context menu.
void CZUVIScrollBar::OnRButtonUp(UINT, CPoint) {}

void CZUVIScrollBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIScrollBarImpl::OnMouseMove(this, (nFlags & MK_LBUTTON) != 0, point.x, point.y);
}

void CZUVIScrollBar::OnMouseLeave()
{
    CZUVIScrollBarImpl::OnMouseLeave(this);
}

void CZUVIScrollBar::OnTimer(UINT_PTR nIDEvent)
{
    // A timer the shared implementation does not claim goes on to the platform.
    if (!CZUVIScrollBarImpl::OnTimer(this, nIDEvent))
        Default();
}

void CZUVIScrollBar::OnCancelMode()
{
    Default();
    // WM_CANCELMODE carries no coordinates, so the present cursor position is used, converted from
    // screen to client.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CZUVIScrollBarImpl::OnCancelMode(this, point.x, point.y);
}

LRESULT CZUVIScrollBar::OnSetControlAero(WPARAM wParam, LPARAM)
{
    // Only stored; the new value shows with the next paint.
    m_bOnGlass = BOOL(wParam);
    return 0;
}

BOOL CZUVIScrollBar::PreTranslateMessage(MSG* pMsg)
{
    // While a part is pressed, mouse moves are handled here and TRUE keeps them from being
    // dispatched a second time.
    if (pMsg->message == WM_MOUSEMOVE && pMsg->hwnd == GetSafeHwnd() && IsActive() && GetPressedPart() != PartNone)
    {
        // The casts to short keep coordinates left of or above the bar negative: 0xFFFB becomes -5
        // instead of 65531.
        OnMouseMove(UINT(pMsg->wParam), CPoint(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam))));
        return TRUE;
    }
    return CScrollBar::PreTranslateMessage(pMsg);
}

BOOL CZUVIScrollBar::SimulateDrag(CPoint ptFrom, CPoint ptTo)
{
    // Both points arrive in screen coordinates. Only the start has to lie inside the bar; the end
    // may be anywhere, as in a real drag.
    ScreenToClient(&ptFrom);
    ScreenToClient(&ptTo);
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.PtInRect(ptFrom))
        return FALSE;
    const CRect rectPrevious = m_rectBar;
    const BOOL bPrevHorizontal = m_bHorizontal;
    // Set before Along is called, and put back on both ways out below. A drag without movement
    // along the bar counts as done and sends nothing.
    m_bHorizontal = (GetStyle() & SBS_VERT) == 0;
    if (Along(ptFrom) == Along(ptTo))
    {
        m_bHorizontal = bPrevHorizontal;
        return TRUE;
    }
    // A bar that has not been painted or pressed yet has no rectangle to test the points against.
    if (m_rectBar.IsRectEmpty())
        m_rectBar = rectClient;
    // The order copies a real drag: hover, press, move with the button held, release.
    CZUVIScrollBarImpl::OnMouseMove(this, FALSE, ptFrom.x, ptFrom.y);
    CZUVIScrollBarImpl::OnLButtonDown(this, ptFrom.x, ptFrom.y);
    CZUVIScrollBarImpl::OnMouseMove(this, TRUE, ptTo.x, ptTo.y);
    CZUVIScrollBarImpl::OnLButtonUp(this, ptTo.x, ptTo.y);
    // The earlier geometry is restored, so the simulation leaves no trace in it.
    m_rectBar = rectPrevious;
    m_bHorizontal = bPrevHorizontal;
    return TRUE;
}

// --- telling a bar what it shows -------------------------------------------------------------------

BOOL ZUVISetScrollBarInfo(CScrollBar* pBar, int nMax, int nPage, int nPos)
{
    SCROLLINFO shown = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS};
    // The minimum is always 0. If the values cannot be read, they are written regardless; FALSE
    // means that the bar already showed them and no repaint was caused.
    if (pBar->GetScrollInfo(&shown, SIF_RANGE | SIF_PAGE | SIF_POS) && shown.nMin == 0 && shown.nMax == nMax &&
        shown.nPage == UINT(nPage) && shown.nPos == nPos)
        return FALSE;
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nMax, UINT(nPage), nPos, 0};
    pBar->SetScrollInfo(&info, TRUE);
    return TRUE;
}

BOOL ZUVIEnableScrollBarArrows(CScrollBar* pBar, BOOL bEnable)
{
    // The size must be filled in, or the query fails and the arrows are set without a comparison.
    SCROLLBARINFO bar = {sizeof(SCROLLBARINFO)};
    if (::GetScrollBarInfo(pBar->GetSafeHwnd(), OBJID_CLIENT, &bar))
    {
        // Entries 1 and 5 of the state array are the two end arrows; the page areas and the thumb
        // lie between them.
        const BOOL bFirstOff = (bar.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0;
        const BOOL bLastOff = (bar.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0;
        // Both arrows must already be in the wanted state. If just one is disabled, the call is
        // made for either value of bEnable.
        if (bFirstOff == !bEnable && bLastOff == !bEnable)
            return FALSE;
    }
    pBar->EnableScrollBar(bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    return TRUE;
}
