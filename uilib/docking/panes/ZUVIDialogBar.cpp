/*
 * Runs a dialog inside a docking pane and scrolls its content when the pane is smaller than the
 * dialog. Messages are shared between the base pane, which looks after caption, buttons and
 * docking, and m_Impl, which looks after the controls. Scrolling rests on m_sizeTemplate, recorded
 * when the dialog is initialised; while it is zero the content stays where it is. OnScrollToClient
 * turns template and client size into a range, ScrollByCode turns a code word into pixel offsets,
 * and ScrollContent clamps those, moves the child windows and stores the position.
 */
#include "uilib/docking/panes/ZUVIDialogBar.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIDialogBar, CZUVIDockingControlBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CZUVIDialogBar, CZUVIDockingControlBar)
ON_WM_CREATE()
ON_MESSAGE(WM_INITDIALOG, &CZUVIDialogBar::HandleInitDialog)
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIDialogBar::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIDialogBar::OnUpdateToolTips)
END_MESSAGE_MAP()

namespace dialog_bar
{
// Hit codes of the pane's non-client parts that the pane handles itself.
constexpr int kHitMenuButton = 8;
constexpr int kHitPinButton = 9;
constexpr int kHitCloseButton = 19;
constexpr int kHitFirstScrollButton = 29;
constexpr int kHitLastScrollButton = 32;
// Scroll codes of one axis.
constexpr BYTE kLineBack = 0;
constexpr BYTE kLineOn = 1;
constexpr BYTE kPageBack = 2;
constexpr BYTE kPageOn = 3;
// The values match the Win32 codes SB_LINEUP to SB_BOTTOM. 4 and 5, the thumb codes there, are
// left out, and OffsetForCode gives 0 for them.
constexpr BYTE kToStart = 6;
constexpr BYTE kToEnd = 7;

bool IsScrollButton(int nHit)
{
    // A range test is enough because the four scroll hit codes, 29 to 32, are consecutive.
    return nHit >= kHitFirstScrollButton && nHit <= kHitLastScrollButton;
}

// A dark theme's bar face need not be the colour the dialog machinery gives the bar's controls, so
// there the bar takes the theme's dialog fill and its labels sit on their own colour. FALSE when
// nothing was painted.
BOOL FillThemedBackground(CZUVIDialogBar& bar, CDC* pDC, const CRect& rect)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (pTheme->IsDarkTheme())
        return pTheme->OnFillDialog(pDC, nullptr, rect);
    pTheme->OnFillBarBackground(pDC, &bar, rect, rect, FALSE);
    return TRUE;
}
}  // namespace dialog_bar

// m_Impl receives the bar before the scroll members declared after it are constructed, so its
// constructor must not use them through the reference.
CZUVIDialogBar::CZUVIDialogBar() : m_Impl(*this) {}

CZUVIDialogBar::~CZUVIDialogBar() = default;

int CZUVIDialogBar::GetScrollButtonSize()
{
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    // The 4 is added before scaling, so a 16-pixel glyph passes 20 to ScaleForDpi.
    return ZUVIGlobalUtils.ScaleForDpi(int(std::max(sizeGlyph.cx, sizeGlyph.cy)) + 4);
}

// --- creation and the dialog machinery ---

int CZUVIDialogBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The window exists by now. The result is returned for WM_CREATE, so -1 from the dialog helper
    // makes the creation fail as well.
    return m_Impl.OnCreate();
}

LRESULT CZUVIDialogBar::HandleInitDialog(WPARAM wParam, LPARAM lParam)
{
    CZUVIDockingControlBar::HandleInitDialog(wParam, lParam);
    // The bar's own EnableVisualManagerStyle just stores the flag, so it has to be called before
    // the dialog is initialised for the controls to be switched here.
    if (m_bVisualManagerStyle)
        m_Impl.EnableVisualManagerStyle(TRUE, FALSE, nullptr);
    if (m_bScrollingEnabled)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        // The client size at this moment counts as the full size of the content. Later sizes are
        // compared with it to find out how much is hidden.
        m_sizeTemplate = rectClient.Size();
        m_Impl.EnableGestures(TRUE);
    }
    m_Impl.OnInitDialog();
    return TRUE;
}

void CZUVIDialogBar::OnDestroy()
{
    // Teardown runs in the reverse order of OnCreate: the helper goes first, while the base pane
    // is still intact.
    m_Impl.OnDestroy();
    CZUVIDockingControlBar::OnDestroy();
}

BOOL CZUVIDialogBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_Impl.PreTranslateMessage(pMsg))
        return TRUE;
    // Alt pressed with the focus in the pane shows the keyboard cues. The message is not consumed,
    // so it still reaches the base class and the menu.
    if (pMsg->message == WM_SYSKEYDOWN && (::GetFocus() == m_hWnd || ::IsChild(m_hWnd, ::GetFocus())))
        m_Impl.BroadcastUnderlineChange(TRUE, TRUE);
    return CZUVIDockingControlBar::PreTranslateMessage(pMsg);
}

void CZUVIDialogBar::OnTabActivated(BOOL)
{
    // The argument is ignored and the state asked for instead; the base pane sets its active flag
    // before it calls this.
    if (!IsActive())
        m_Impl.BroadcastUnderlineChange(FALSE, TRUE);
}

// --- size and background ---

void CZUVIDialogBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDockingControlBar::OnSize(nType, cx, cy);
    // The base OnSize has already called OnScrollToClient, but this layout may move controls, so
    // the ranges are brought up to date again afterwards.
    UpdateDialogLayout();
    OnScrollToClient();
    m_Impl.UpdateToolRect();
}

void CZUVIDialogBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CZUVIDockingControlBar::OnWindowPosChanging(lpwndpos);
    // The minimum is enforced just for a pane the user cannot resize, and just when the size is
    // changing.
    if (CanBeResized() || (lpwndpos->flags & SWP_NOSIZE) != 0)
        return;
    CSize sizeMin;
    GetMinSize(sizeMin);
    // One axis is corrected, the one across the docking direction: a horizontal pane with a
    // minimum height of 60 that is offered 40 gets 60, while its width stays as proposed.
    if (IsHorizontal() && lpwndpos->cy < sizeMin.cy)
        lpwndpos->cy = sizeMin.cy;
    else if (!IsHorizontal() && lpwndpos->cx < sizeMin.cx)
        lpwndpos->cx = sizeMin.cx;
    else
        return;
    lpwndpos->hwndInsertAfter = HWND_BOTTOM;
}

BOOL CZUVIDialogBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // The plain button face is the fallback, used without the theme's look or when a dark theme
    // reports that it painted nothing.
    if (!m_bVisualManagerStyle || !dialog_bar::FillThemedBackground(*this, pDC, rectClient))
        pDC->FillRect(rectClient, &ZUVIGlobalData.buttonFaceBrush);
    // Group boxes and info tips are drawn on top of the fill, so they have to come after it.
    m_Impl.DrawGroupBoxes(pDC);
    m_Impl.DrawInfoTips(pDC);
    return TRUE;
}

void CZUVIDialogBar::DrawCaption(CDC* pDC, CRect rectNonClient)
{
    if (m_bVisualManagerStyle && CZUVIVisualManager::GetCurrentManager()->OnFillDialog(pDC, nullptr, rectNonClient))
        return;
    CZUVIDockingControlBar::DrawCaption(pDC, rectNonClient);
}

HBRUSH CZUVIDialogBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (m_bVisualManagerStyle)
    {
        // A null brush means the helper has no colour of its own for this control, and the base
        // class decides.
        if (HBRUSH hBrush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return CZUVIDockingControlBar::OnCtlColor(pDC, pWnd, nCtlColor);
}

// --- mouse ---

void CZUVIDialogBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    using namespace dialog_bar;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // The base pane reports its caption as client area and captures the mouse over its buttons, so
    // presses on both arrive here as client messages. They are told apart by screen position, and
    // the rest goes to the dialog's default handling.
    const int nHit = HitTestForDocking(ptScreen, TRUE);
    if (nHit == HitCaption || nHit == kHitMenuButton || nHit == kHitPinButton || nHit == kHitCloseButton ||
        IsScrollButton(nHit))
        CZUVIDockingControlBar::OnLButtonDown(nFlags, point);
    else
        Default();
}

void CZUVIDialogBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const int nHit = HitTestForDocking(ptScreen, TRUE);
    // Unlike a single press, a double click on the menu, pin or close button is left to default
    // handling.
    if (nHit == HitCaption || dialog_bar::IsScrollButton(nHit))
        CZUVIDockingControlBar::OnLButtonDblClk(nFlags, point);
    else
        Default();
}

void CZUVIDialogBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    // A click taken by an info tip ends here and does not reach the pane's button and caption
    // handling.
    if (m_Impl.OnInfoTipClick(point))
        return;
    CZUVIDockingControlBar::OnLButtonUp(nFlags, point);
}

void CZUVIDialogBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIDockingControlBar::OnMouseMove(nFlags, point);
    m_Impl.OnMouseMove(point);
}

BOOL CZUVIDialogBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    return m_Impl.OnSetCursor() || CZUVIDockingControlBar::OnSetCursor(pWnd, nHitTest, message);
}

LRESULT CZUVIDialogBar::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (m_bVisualManagerStyle)
        m_Impl.OnChangeVisualManager();
    return Default();
}

LRESULT CZUVIDialogBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // The bits of wParam name the kinds of tooltip to rebuild; the info tips answer to bit 0.
    if ((wParam & 1) != 0)
        m_Impl.InitInfoTips();
    return Default();
}

// --- scrolling ---

BOOL CZUVIDialogBar::IsScrollable(BOOL bTowardsStart) const
{
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0 || m_sizeTemplate.cx == 0 || m_sizeScrollRange.cx == 0)
        return FALSE;
    // With a range of 100, position 0 scrolls just towards the end, position 100 just towards the
    // start, and 40 both ways.
    return bTowardsStart ? m_ptScrollPos.x > 0 : m_ptScrollPos.x < m_sizeScrollRange.cx;
}

BOOL CZUVIDialogBar::HasScrollRange(BOOL bTowardsStart) const
{
    if (m_sizeTemplate.cy == 0 || m_sizeScrollRange.cy == 0)
        return FALSE;
    return bTowardsStart ? m_ptScrollPos.y > 0 : m_ptScrollPos.y < m_sizeScrollRange.cy;
}

int CZUVIDialogBar::OffsetForCode(BYTE nCode, int nPos, int nLine, int nPage, int nTemplate) const
{
    using namespace dialog_bar;
    int nOffset = 0;
    switch (nCode)
    {
    case kLineBack:
        nOffset = -nLine;
        break;
    case kLineOn:
        nOffset = nLine;
        break;
    case kPageBack:
        nOffset = -nPage;
        break;
    case kPageOn:
        nOffset = nPage;
        break;
    case kToStart:
        nOffset = -nPos;
        break;
    case kToEnd:
        // The whole template size overshoots the range on purpose; ScrollContent clamps the
        // position to the end.
        nOffset = nTemplate;
        break;
    default:
        // This also serves 0xFF, the code callers put in the byte of the axis that must not move.
        return 0;
    }
    // Leaving the start brings the start scroll button into view; going back near the start takes
    // the content fully back.
    const int nButton = GetScrollButtonSize();
    // With a button of 20 and a line of 5, a line on from 0 moves 25. A line back from 25 would
    // land on 20, within one button of the start, so it becomes -25 and reaches 0; from 30 it
    // stays -5.
    if (nPos == 0 && nOffset > 0)
        nOffset += nButton;
    else if (nOffset < 0 && nPos + nOffset <= nButton)
        nOffset -= nButton;
    return nOffset;
}

void CZUVIDialogBar::ScrollByCode(WORD wCode)
{
    if (m_sizeTemplate == CSize(0, 0))
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const int dx =
        OffsetForCode(LOBYTE(wCode), m_ptScrollPos.x, m_sizeLineStep.cx, rectClient.Width(), m_sizeTemplate.cx);
    const int dy =
        OffsetForCode(HIBYTE(wCode), m_ptScrollPos.y, m_sizeLineStep.cy, rectClient.Height(), m_sizeTemplate.cy);
    // Taken before the scroll, because the bits are worked out from position and range and change
    // with them.
    const int nButtonsBefore = ScrollButtonsShown();
    ScrollContent(dx, dy);
    // The pane's scroll buttons live in the non-client area: a button that comes or goes changes it.
    if (ScrollButtonsShown() != nButtonsBefore)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CZUVIDialogBar::ScrollButtonsShown() const
{
    return (IsScrollable(TRUE) ? 1 : 0) | (IsScrollable(FALSE) ? 2 : 0) | (HasScrollRange(TRUE) ? 4 : 0) |
           (HasScrollRange(FALSE) ? 8 : 0);
}

void CZUVIDialogBar::ScrollContent(int dx, int dy)
{
    if ((dx == 0 && dy == 0) || m_sizeTemplate == CSize(0, 0))
        return;
    // From 95 in a range of 100, a step of 10 stops at 100. The inner max keeps the upper bound
    // from falling below 0, which std::clamp does not allow.
    const CPoint ptNew(std::clamp(int(m_ptScrollPos.x) + dx, 0, std::max(0, int(m_sizeScrollRange.cx))),
                       std::clamp(int(m_ptScrollPos.y) + dy, 0, std::max(0, int(m_sizeScrollRange.cy))));
    if (ptNew == m_ptScrollPos)
        return;
    // Children move against the position: going from 0 to 25 gives -25, which shifts them 25
    // pixels left.
    const CSize move = m_ptScrollPos - ptNew;
    // Redrawing is off while the children move one by one, so the content appears in one step
    // through the RedrawWindow call below.
    SetRedraw(FALSE);
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        CRect rectChild;
        pChild->GetWindowRect(rectChild);
        ScreenToClient(rectChild);
        pChild->SetWindowPos(nullptr, rectChild.left + move.cx, rectChild.top + move.cy, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_ptScrollPos = ptNew;
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CZUVIDialogBar::OnScrollToClient()
{
    // The flag stops re-entry: a size change raised during the update would otherwise start the
    // same calculation again.
    if (GetSafeHwnd() == nullptr || m_sizeTemplate == CSize(0, 0) || m_bInRangeUpdate)
        return;
    m_bInRangeUpdate = TRUE;
    CRect rectClient;
    GetClientRect(rectClient);
    const int nButton = GetScrollButtonSize();
    int nOverX = m_sizeTemplate.cx - rectClient.Width();
    int nOverY = m_sizeTemplate.cy - rectClient.Height();
    int nTargetX = m_ptScrollPos.x;
    int nTargetY = m_ptScrollPos.y;
    if (nOverX < 1)
        nOverX = nTargetX = 0;
    else
    {
        // The client area is already smaller by the buttons that show. In a pane 200 wide with a
        // button of 20 and a template of 300, one button leaves 180 and an overflow of 120; two
        // leave 160 and 140. Taking one button off gives 120 again, so the range does not jump
        // halfway.
        if (IsScrollable(TRUE) && IsScrollable(FALSE))
            nOverX -= nButton;
        nTargetX = nOverX <= m_ptScrollPos.x ? nOverX : m_ptScrollPos.x;
    }
    if (nOverY < 1)
        nOverY = nTargetY = 0;
    else
    {
        if (HasScrollRange(TRUE) && HasScrollRange(FALSE))
            nOverY -= nButton;
        nTargetY = nOverY <= m_ptScrollPos.y ? nOverY : m_ptScrollPos.y;
    }
    // An overflow no larger than a button counts as none. If the overflow shrinks to 15 at
    // position 10, the range becomes 0 and the first call below moves nothing, as the target is
    // still 10; the second call then takes the position back to 0.
    m_sizeScrollRange = CSize(nOverX <= nButton ? 0 : nOverX, nOverY <= nButton ? 0 : nOverY);
    // Scrolling clamps to the new ranges, so a position beyond its range comes back to it.
    ScrollContent(int(m_ptScrollPos.x) - nTargetX, int(m_ptScrollPos.y) - nTargetY);
    // A range that vanished under the scroll buttons leaves no position beyond it either.
    ScrollContent(-std::max(0, int(m_ptScrollPos.x - m_sizeScrollRange.cx)),
                  -std::max(0, int(m_ptScrollPos.y - m_sizeScrollRange.cy)));
    m_bInRangeUpdate = FALSE;
}

BOOL CZUVIDialogBar::HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    using namespace dialog_bar;
    if (m_sizeTemplate == CSize(0, 0))
        return FALSE;
    // A pan that moves on both axes counts as horizontal.
    const BOOL bHorizontal = ptTo.x != ptFrom.x;
    if (!bHorizontal && ptTo.y == ptFrom.y)
        return FALSE;
    const auto canScroll = [this, bHorizontal](BOOL bTowardsStart)
    { return bHorizontal ? IsScrollable(bTowardsStart) : HasScrollRange(bTowardsStart); };
    // With nothing to scroll on this axis the gesture is reported as not handled.
    if (!canScroll(TRUE) && !canScroll(FALSE))
        return FALSE;
    // Moving the content down or right shows what lies before it.
    const BOOL bTowardsStart = bHorizontal ? ptTo.x > ptFrom.x : ptTo.y > ptFrom.y;
    if (canScroll(bTowardsStart))
    {
        // The distance of the pan does not matter; a call moves one line, and the 0xFF below holds
        // the other axis still.
        const BYTE nCode = bTowardsStart ? kLineBack : kLineOn;
        ScrollByCode(bHorizontal ? MAKEWORD(nCode, 0xFF) : MAKEWORD(0xFF, nCode));
    }
    else if (bHorizontal)
        sizeOverPan.cx = m_sizeLineStep.cx;
    else
        sizeOverPan.cy = m_sizeLineStep.cy;
    return TRUE;
}
