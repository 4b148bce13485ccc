/*
 * A form view that passes its dialog behaviour to m_Impl and adds scrolling and gestures of its
 * own. Message handlers mostly pair a call to the platform's base class with one to m_Impl, and
 * the order of the two matters. The visual manager style held in m_Impl decides how backgrounds
 * and scroll bars are drawn. It is applied again at the initial update and whenever the theme
 * changes.
 */
#include "uilib/frames/frame/ZUVIFormView.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIFormView, CFormView)

BEGIN_MESSAGE_MAP(CZUVIFormView, CFormView)
ON_WM_CTLCOLOR()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_CREATE()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIFormView::OnChangeVisualManager)
ON_MESSAGE(WM_GESTURE, &CZUVIFormView::OnGesture)
ON_REGISTERED_MESSAGE(RUVO_SCROLLONCHANGEFOCUS, &CZUVIFormView::OnScrollOnChangeFocus)
END_MESSAGE_MAP()

namespace form_view
{
// The library-wide option that themes internal scroll bars of views.
constexpr int kThemedViewScrollBars = 0x4;
}  // namespace form_view

CZUVIFormView::CZUVIFormView(UINT nIDTemplate) : TZUVIInternalScrollBarWrapperWnd<CFormView>(nIDTemplate), m_Impl(*this)
{
}

void CZUVIFormView::EnableVisualManagerStyle(BOOL bEnable, BOOL bNonClientArea, const CList<UINT, UINT>* pExcludedIDs)
{
    m_Impl.EnableVisualManagerStyle(bEnable, bNonClientArea, pExcludedIDs);
}

// Both the library-wide option bit and this view's own style are needed: a mask of 5 contains bit
// 4 and passes, a mask of 3 does not.
BOOL CZUVIFormView::IsThemedScrollBarsEnabled()
{
    return (ZUVIGlobalData.themedScrollBarMask & form_view::kThemedViewScrollBars) != 0 && IsVisualManagerStyle();
}

int CZUVIFormView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A result of -1 tells the platform that creation failed, so m_Impl is not started for such a
    // window.
    if (CFormView::OnCreate(lpCreateStruct) == -1)
        return -1;
    return m_Impl.OnCreate();
}

void CZUVIFormView::OnSize(UINT nType, int cx, int cy)
{
    // The base class brings the scroll bars up to date before the controls are laid out.
    CScrollView::OnSize(nType, cx, cy);
    m_Impl.AdjustControlsLayout();
}

void CZUVIFormView::OnInitialUpdate()
{
    // The platform may call this more than once for a view. The flag limits the gesture setup to
    // the first call, while the steps below run each time.
    if (!m_bInitialUpdateDone)
        m_Impl.EnableGestures(TRUE);
    m_bInitialUpdateDone = TRUE;
    CFormView::OnInitialUpdate();
    if (IsVisualManagerStyle())
        m_Impl.EnableVisualManagerStyle(TRUE, m_Impl.IsVisualManagerNCArea());
    m_Impl.OnInitDialog();
}

void CZUVIFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // Keyboard cues are switched off when the view is deactivated; PreTranslateMessage switches
    // them on at an Alt key press.
    if (!bActivate)
        m_Impl.BroadcastUnderlineChange(FALSE, TRUE);
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL CZUVIFormView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
    {
        if (m_Impl.PreTranslateMessage(pMsg))
            return TRUE;
        if (pMsg->wParam == VK_TAB && m_bScrollToFocus)
        {
            m_hwndFocusOnTab = ::GetFocus();
            // The focus moves only when the base class handles this Tab below. The message is
            // posted so that the scroll is worked out after that move.
            PostMessage(RUVO_SCROLLONCHANGEFOCUS);
        }
    }
    else if (pMsg->message == WM_SYSKEYDOWN)
        m_Impl.BroadcastUnderlineChange(TRUE, TRUE);
    return CFormView::PreTranslateMessage(pMsg);
}

LRESULT CZUVIFormView::OnScrollOnChangeFocus(WPARAM, LPARAM)
{
    const CSize delta = m_Impl.GetScrollToFocusDelta();
    if (delta != CSize(0, 0))
        OnScrollBy(delta, TRUE);
    return 0;
}

// A pan scrolls along one direction: vertically when it does not move sideways, else sideways.
BOOL CZUVIFormView::HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr)
        return FALSE;
    // Descendants drop any mouse capture or drag before the content moves under them.
    SendMessageToDescendants(WM_CANCELMODE, 0, 0, TRUE, FALSE);
    const BOOL bVertical = ptFrom.x == ptTo.x;
    if (bVertical && ptFrom.y == ptTo.y)
        return FALSE;
    // The content follows the finger: a pan from y 300 up to y 260 scrolls down by 40. A pan from
    // (100,300) to (110,260) counts as sideways and scrolls by -10.
    const CSize sizeScroll = bVertical ? CSize(0, ptFrom.y - ptTo.y) : CSize(ptFrom.x - ptTo.x, 0);
    if (!OnScrollBy(sizeScroll, TRUE))
    {
        // When nothing more can scroll, the over-pan is one line in the finger's direction, and
        // FALSE reports that the view did not move.
        const CSize line = GetLineSize();
        if (bVertical)
            sizeOverPan.cy = ptFrom.y < ptTo.y ? line.cy : -line.cy;
        else
            sizeOverPan.cx = ptFrom.x < ptTo.x ? line.cx : -line.cx;
        return FALSE;
    }
    // Painting at once keeps the content in step with the finger.
    UpdateWindow();
    return TRUE;
}

HBRUSH CZUVIFormView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The white background gives way to high contrast mode and to dark themes, here and in
    // OnEraseBkgnd alike.
    const BOOL bWhite = m_Impl.IsWhiteBackground() && !ZUVIGlobalData.IsHighContrastMode() &&
                        !CZUVIVisualManager::GetCurrentManager()->IsDarkTheme();
    if (IsVisualManagerStyle() || bWhite)
    {
        if (HBRUSH hBrush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return HBRUSH(Default());
}

BOOL CZUVIFormView::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    BOOL bErased = FALSE;
    if (m_Impl.IsWhiteBackground() && !ZUVIGlobalData.IsHighContrastMode() &&
        !CZUVIVisualManager::GetCurrentManager()->IsDarkTheme())
    {
        pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
        bErased = TRUE;
    }
    else if (IsVisualManagerStyle())
        bErased = CZUVIVisualManager::GetCurrentManager()->OnFillDialog(pDC, nullptr, rectClient);
    // When neither the white fill nor the theme erased the background, the platform does. The
    // image and group boxes are drawn afterwards, since any fill would cover them.
    if (!bErased)
        bErased = BOOL(Default());
    m_Impl.DrawBackgroundImage(pDC, rectClient);
    m_Impl.DrawGroupBoxes(pDC);
    return bErased;
}

void CZUVIFormView::OnDestroy()
{
    // m_Impl is shut down first, before the base class does its own part of the destruction.
    m_Impl.OnDestroy();
    CFormView::OnDestroy();
}

LRESULT CZUVIFormView::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (IsVisualManagerStyle())
        m_Impl.EnableVisualManagerStyle(TRUE, m_Impl.IsVisualManagerNCArea());
    return 0;
}

LRESULT CZUVIFormView::OnGesture(WPARAM wParam, LPARAM lParam)
{
    if (!ProcessGestureMessage(GetSafeHwnd(), wParam, lParam))
        return 0;
    return Default();
}
