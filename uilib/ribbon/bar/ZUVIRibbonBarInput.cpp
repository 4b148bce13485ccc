// The ribbon's mouse: hit testing, the hot and pressed elements, caption clicks that move the frame,
// category switching with the wheel, auto-repeat, and the ribbon's tooltip.

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

namespace ribbon_bar_input
{
constexpr UINT_PTR kAutoRepeatTimer = 1;
// The wheel delta Windows reports for one notch, so a delta of 240 is two notches.
constexpr int kWheelNotch = 120;
constexpr UINT_PTR kClientTool = 1;
constexpr UINT_PTR kCaptionTool = 2;

// The text a tooltip answer points at must outlive the notification.
CString& ToolTipBuffer()
{
    static CString strBuffer;
    return strBuffer;
}

CPoint CursorIn(const CWnd& wnd)
{
    CPoint point;
    ::GetCursorPos(&point);
    wnd.ScreenToClient(&point);
    return point;
}
}  // namespace ribbon_bar_input

using namespace ribbon_bar_input;

// Takes a client point and returns the first part that claims it, so the order of the tests
// decides between parts that overlap.
CZUVIBaseRibbonElement* CZUVIRibbonBar::HitTest(CPoint point, BOOL bCheckActiveCategory, BOOL bCheckPanelCaption)
{
    // A collapsed auto-hide bar answers only with its own button and the caption buttons; the
    // rectangles of the other parts are not looked at.
    if (IsAutoHideCollapsed())
        return m_autoHideButton.GetRect().PtInRect(point) ? &m_autoHideButton : CaptionButtonAt(point);
    if (m_pMainButton != nullptr)
    {
        CRect rect = m_pMainButton->GetRect();
        // Outside the scenic look the main button's area reaches to the corner of the bar: a
        // button at (4,4)-(40,40) is also hit at (1,1). An empty rectangle is left alone, or a
        // button without a place would get an area.
        if (!IsScenicLook() && !rect.IsRectEmpty())
            rect.TopLeft() = CPoint(0, 0);
        // A disabled main button still ends the test, so nothing that lies under it gets the
        // point.
        if (rect.PtInRect(point))
            return m_pMainButton->IsDisabled() ? nullptr : m_pMainButton;
    }
    if (m_pCaptionMDITabs != nullptr)
        if (CZUVIBaseRibbonElement* pHit = m_pCaptionMDITabs->HitTest(point))
            return pHit;
    if (m_bBackstageMode && m_backstageCloseButton.GetRect().PtInRect(point))
        return &m_backstageCloseButton;
    if (!m_bBackstageMode && m_QAT.GetRect().PtInRect(point))
        if (CZUVIBaseRibbonElement* pHit = m_QAT.HitTest(point))
            return pHit;
    // The group finds the member first and the member then finds its own part. When the member
    // returns null, the test goes on to the caption buttons.
    if (CZUVIBaseRibbonElement* pHit = m_bBackstageMode ? nullptr : m_tabRowElements.HitTest(point))
        if (CZUVIBaseRibbonElement* pItem = pHit->HitTest(point))
            return pItem;
    if (CZUVIRibbonCaptionButton* pButton = CaptionButtonAt(point))
        return pButton;
    if (m_bNoCategoryVisible || m_bBackstageMode)
        return nullptr;
    for (const auto& pCaption : m_contextCaptions)
        if (pCaption->GetRect().PtInRect(point))
            return pCaption.get();
    for (const auto& pCategory : m_categories)
        if (pCategory->GetTabRect().PtInRect(point))
            return &pCategory->GetTab();
    // The mouse handlers for press, release and move pass FALSE here and call the active
    // category's own handlers for what lies in its panels. The double click and the tooltip pass
    // TRUE and get the panel element directly.
    if (m_pActiveCategory == nullptr || IsMinimized() || !bCheckActiveCategory)
        return nullptr;
    return m_pActiveCategory->HitTest(point, bCheckPanelCaption);
}

CZUVIRibbonCaptionButton* CZUVIRibbonBar::CaptionButtonAt(CPoint point)
{
    for (CZUVIRibbonCaptionButton& button : m_captionButtons)
        if (button.GetRect().PtInRect(point))
            return &button;
    return nullptr;
}

// The caption strip takes presses as the frame's caption, the tab row too when the theme says so.
CRect CZUVIRibbonBar::ClickableCaptionRect() const
{
    CRect rect = m_rectCaption;
    if (Theme()->IsBarEmptyAreaCaption())
        rect.bottom += m_nTabRowHeight;
    return rect;
}

// Repaints at once rather than at the next paint, so a pressed or released look shows before any
// further work. nInflate widens the area on each side; the press and release handlers pass 1.
void CZUVIRibbonBar::RedrawElement(const CZUVIBaseRibbonElement* pElement, int nInflate)
{
    if (pElement == nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect rect = pElement->GetRect();
    if (rect.IsRectEmpty())
        return;
    rect.InflateRect(nInflate, nInflate);
    RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIRibbonBar::StopAutoRepeat()
{
    if (!m_bAutoRepeatRunning)
        return;
    if (GetSafeHwnd() != nullptr)
        KillTimer(kAutoRepeatTimer);
    // Cleared even when the window is gone and there is no timer left to kill.
    m_bAutoRepeatRunning = FALSE;
}

void CZUVIRibbonBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnLButtonDown(nFlags, point);
    if (!m_rectCaptionIcon.IsRectEmpty() && m_rectCaptionIcon.PtInRect(point))
    {
        CPoint ptMenu(m_rectCaptionIcon.left, m_rectCaptionIcon.bottom);
        ClientToScreen(&ptMenu);
        ShowSysMenu(ptMenu);
        return;
    }
    // Brings the hot element up to date with the press point before the press is handled.
    OnMouseMoveAt(nFlags, point);
    // The handle is kept in a local because an element's handler may destroy the bar's window;
    // after such a call it is tested before any member is touched.
    const HWND hWnd = GetSafeHwnd();
    if (CZUVIBaseRibbonElement* pElement = HitTest(point, FALSE, FALSE))
    {
        // Cleared before the element's handler and read after it, so a set flag means that the
        // elements were invalidated during the call. pElement may then no longer exist and is not
        // used again.
        m_bElementsInvalidated = FALSE;
        pElement->OnLButtonDown(point);
        if (!::IsWindow(hWnd))
            return;
        if (m_bElementsInvalidated)
        {
            m_pPressedElement = m_pHotElement = nullptr;
            m_bElementsInvalidated = FALSE;
            return;
        }
        pElement->SetPressed(TRUE);
        RedrawElement(pElement, 1);
        m_pPressedElement = pElement;
    }
    else if (ClickableCaptionRect().PtInRect(point))
    {
        // Presses over the system's caption buttons are not passed on as a caption drag.
        if (m_rectSystemButtons.PtInRect(point))
            return;
        CPoint ptScreen = point;
        // WM_NCLBUTTONDOWN carries screen coordinates, while the point received is in client ones.
        ClientToScreen(&ptScreen);
        GetParent()->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
        return;
    }
    else if (m_pActiveCategory != nullptr && !IsMinimized())
        m_pPressedElement = m_pActiveCategory->OnLButtonDown(point);
    // The window is tested first, as the handlers above may have destroyed it. The delay member
    // handed to IsAutoRepeatMode is then the period of the timer.
    if (::IsWindow(hWnd) && m_pPressedElement != nullptr && m_pPressedElement->IsAutoRepeatMode(m_nAutoRepeatDelay))
    {
        SetTimer(kAutoRepeatTimer, UINT(m_nAutoRepeatDelay), nullptr);
        m_bAutoRepeatRunning = TRUE;
    }
}

void CZUVIRibbonBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnLButtonUp(nFlags, point);
    // Stopped before any handler runs, so that no repeat follows the release.
    StopAutoRepeat();
    const HWND hWnd = GetSafeHwnd();
    if (CZUVIBaseRibbonElement* pElement = HitTest(point, FALSE, FALSE))
    {
        // The same guard as for the press: a set flag after the call means pElement and the stored
        // pointers must not be used.
        m_bElementsInvalidated = FALSE;
        pElement->OnLButtonUp(point);
        if (!::IsWindow(hWnd))
            return;
        if (m_bElementsInvalidated)
        {
            m_pPressedElement = m_pHotElement = nullptr;
            m_bElementsInvalidated = FALSE;
            return;
        }
        pElement->SetPressed(FALSE);
        RedrawElement(pElement, 1);
        // Forgotten here so that the block at the end does not release the same element twice.
        if (pElement == m_pPressedElement)
            m_pPressedElement = nullptr;
    }
    if (m_pActiveCategory != nullptr)
    {
        m_pActiveCategory->OnLButtonUp(point);
        if (!::IsWindow(hWnd))
            return;
    }
    // Still set when the button came up away from the pressed element. After a press on A and a
    // release over B, B has had its OnLButtonUp and A loses its pressed look here.
    if (CZUVIBaseRibbonElement* pPressed = m_pPressedElement)
    {
        pPressed->SetPressed(FALSE);
        m_pPressedElement = nullptr;
        RedrawElement(pPressed, 1);
        // With flags of 0 the button counts as up, so the element now under the cursor may become
        // hot, which the drag had prevented.
        OnMouseMoveAt(0, CursorIn(*this));
    }
}

void CZUVIRibbonBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnMouseMove(nFlags, point);
    OnMouseMoveAt(nFlags, point);
}

// The hot element follows the mouse; the element under a pressed button stays hot only when it is the
// pressed one.
void CZUVIRibbonBar::OnMouseMoveAt(UINT nFlags, CPoint point)
{
    // The point (-1,-1) stands for a mouse that has left: it hits nothing, so the hot element is
    // cooled and none takes its place.
    CZUVIBaseRibbonElement* pHit = point == CPoint(-1, -1) ? nullptr : HitTest(point, FALSE, FALSE);
    // The button counts as down only when the message and the current key state agree; a release
    // after the message was queued makes it up.
    const BOOL bLeftDown = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && (nFlags & MK_LBUTTON) != 0;
    if (point == CPoint(-1, -1))
        m_bTrackingMouseLeave = FALSE;
    else if (!m_bTrackingMouseLeave)
    {
        // Windows ends the tracking once it has posted the leave, so it is asked for again at the
        // first move after each one.
        TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        ZUVITrackMouse(&tme);
        m_bTrackingMouseLeave = TRUE;
        // The mouse came back with the button up, so it was released outside the bar and the
        // pressed look must go.
        if (m_pPressedElement != nullptr && !bLeftDown)
            m_pPressedElement->SetPressed(FALSE);
    }
    if (pHit != m_pHotElement)
    {
        HideToolTip();
        if (CZUVIBaseRibbonElement* pOld = m_pHotElement)
        {
            pOld->SetHighlighted(FALSE);
            pOld->OnHighlight(FALSE);
            InvalidateRect(pOld->GetRect());
        }
        // Cleared before the choice below, so during a drag there may be no hot element. With A
        // pressed and the mouse moved to B, A cools and B stays plain; moving back to A makes it
        // hot again.
        m_pHotElement = nullptr;
        if (pHit != nullptr && (!bLeftDown || pHit == m_pPressedElement))
        {
            m_pHotElement = pHit;
            pHit->OnHighlight(TRUE);
            pHit->SetHighlighted(TRUE);
            InvalidateRect(pHit->GetRect());
            pHit->OnMouseMove(point);
        }
        UpdateWindow();
    }
    else if (pHit != nullptr)
    {
        // The highlight can be lost while the element stays hot, as ExecuteElementCommand clears
        // it without touching m_pHotElement; the next move restores it.
        if (!pHit->IsHighlighted())
        {
            pHit->SetHighlighted(TRUE);
            RedrawElement(pHit);
        }
        pHit->OnMouseMove(point);
    }
    // Elements in the panels are not found by the hit test above, so the active category follows
    // the mouse for them. It is not told of a leave here.
    if (m_pActiveCategory != nullptr && point != CPoint(-1, -1))
        m_pActiveCategory->OnMouseMove(point);
}

// The mouse is still over the bar only where the bar or one of its children shows: a window over
// the bar (the backstage view covers all of it below its band) takes the mouse from it, and the
// leave the tracking posts then is not to be ignored.
LRESULT CZUVIRibbonBar::OnMouseLeave(WPARAM, LPARAM)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CPoint ptScreen;
    ::GetCursorPos(&ptScreen);
    const HWND hUnder = ::WindowFromPoint(ptScreen);
    const BOOL bOverBar = hUnder == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), hUnder);
    if (!rectClient.PtInRect(CursorIn(*this)) || !bOverBar)
        OnMouseMoveAt(0, CPoint(-1, -1));
    // Cleared also when the leave was ignored, so the next move asks for tracking again; otherwise
    // no further leave would arrive.
    m_bTrackingMouseLeave = FALSE;
    return 0;
}

void CZUVIRibbonBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnLButtonDblClk(nFlags, point);
    CZUVIBaseRibbonElement* pElement = HitTest(point, TRUE, FALSE);
    // A context caption is not sent the double click; it falls through to the caption handling
    // below.
    if (pElement != nullptr && !pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonContextCaption)))
    {
        pElement->OnLButtonDblClk(point);
        return;
    }
    if (!ClickableCaptionRect().PtInRect(point) || m_rectSystemButtons.PtInRect(point))
        return;
    // The icon counts as the system menu only in these modes. HTSYSMENU makes a double click close
    // the window by default, where HTCAPTION maximizes or restores it.
    const BOOL bIcon =
        m_rectCaptionIcon.PtInRect(point) && (IsFrameTooSmall() || IsScenicLook() || IsFrameCaptionBar());
    GetParent()->SendMessage(WM_NCLBUTTONDBLCLK, bIcon ? HTSYSMENU : HTCAPTION, MAKELPARAM(point.x, point.y));
}

// Returns FALSE where the wheel is not for the bar, and TRUE once it is, even if no other tab
// could be activated.
BOOL CZUVIRibbonBar::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr || m_pActiveCategory == nullptr || IsMinimized())
        return FALSE;
    // A child of the bar that has the focus, such as an edit box, keeps the wheel for itself.
    CWnd* pFocus = GetFocus();
    if (pFocus != nullptr && IsChild(pFocus))
        return FALSE;
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.PtInRect(CursorIn(*this)))
        return FALSE;
    const int nActive = GetCategoryIndex(m_pActiveCategory);
    const int nCount = int(m_categories.size());
    // A delta smaller than one notch still moves one tab: 30 gives 1, 240 gives 2.
    const int nNotches = std::max(1, std::abs(int(zDelta)) / kWheelNotch);
    const int nStep = zDelta > 0 ? -1 : 1;
    // Turning the wheel up goes towards the first tab. From index 1, three notches up give -2,
    // which is clamped to 0.
    const int nTarget = std::clamp(nActive + nStep * nNotches, 0, nCount - 1);
    // Categories whose tab has no rectangle are passed over in the direction of the turn; when the
    // end is reached the active one stays.
    for (int i = nTarget; i >= 0 && i < nCount; i += nStep)
    {
        CZUVIRibbonCategory* pCategory = m_categories[size_t(i)].get();
        if (pCategory->GetTabRect().IsRectEmpty())
            continue;
        HideToolTip();
        SetActiveCategory(pCategory, FALSE);
        return TRUE;
    }
    return TRUE;
}

void CZUVIRibbonBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == KeyTipTimer)
    {
        OnKeyTipTimer();
        return;
    }
    if (nIDEvent == kAutoRepeatTimer && m_pPressedElement != nullptr)
    {
        // The timer goes on while the cursor is off the pressed element but repeats nothing, and
        // the repeat resumes when the cursor returns. FALSE from OnAutoRepeat ends it.
        if (m_pPressedElement->GetRect().PtInRect(CursorIn(*this)) && !m_pPressedElement->OnAutoRepeat())
            StopAutoRepeat();
    }
    CZUVIControlBar::OnTimer(nIDEvent);
}

void CZUVIRibbonBar::OnCancelMode()
{
    CZUVIControlBar::OnCancelMode();
    Deactivate();
}

LRESULT CZUVIRibbonBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CZUVIControlBar::WindowProc(message, wParam, lParam);
}

BOOL CZUVIRibbonBar::PreTranslateMessage(MSG* pMsg)
{
    // Keys come first, and one taken here reaches neither the tooltip nor the base class.
    if (pMsg->message == WM_KEYDOWN && PreTranslateKeyDown(UINT(pMsg->wParam)))
        return TRUE;
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        // The tooltip control learns of mouse movement and presses only through messages relayed
        // to it.
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
            m_pToolTip->RelayEvent(pMsg);
        // The coordinates in lParam belong to the window the message is for, so only presses on
        // the bar itself are tested. The casts to short keep negative coordinates negative.
        if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == GetSafeHwnd() &&
            OnDisplayModePress(CPoint(int(short(LOWORD(pMsg->lParam))), int(short(HIWORD(pMsg->lParam))))))
            return TRUE;
        if (pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_MBUTTONDOWN)
            OnCaptionMDITabPress(*pMsg);
        break;
    default:
        break;
    }
    return CZUVIControlBar::PreTranslateMessage(pMsg);
}

// --- tooltips ---

void CZUVIRibbonBar::EnableToolTips(BOOL bEnable, BOOL bEnableDescription)
{
    m_bToolTipsEnabled = bEnable;
    m_bToolTipDescriptions = bEnableDescription;
}

BOOL CZUVIRibbonBar::GetElementToolTipText(CZUVIBaseRibbonElement*, CString&)
{
    // FALSE makes OnNeedTipText take the element's own tooltip text; with TRUE it uses the string
    // filled in by this call.
    return FALSE;
}

void CZUVIRibbonBar::HideToolTip()
{
    // A bar with a popup host leaves the hiding to that host and does not touch its own tooltip.
    if (m_pPopupHost != nullptr)
    {
        m_pPopupHost->HideToolTip();
        return;
    }
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->Pop();
}

// Tool 1 covers the client area (below the caption on glass); tool 2 the caption beside the system's
// caption buttons while glass is used.
void CZUVIRibbonBar::UpdateToolTipRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    CRect rectClient = GetHostClientRect();
    CRect rectCaption;
    if (m_bGlassActive)
    {
        // With a caption 800 wide and system buttons starting at 660, the caption tool ends at
        // 660. The client tool then starts at the caption's bottom, so the two do not overlap.
        // Without glass the caption tool's rectangle stays empty.
        rectCaption = m_rectCaption;
        rectCaption.right = m_rectSystemButtons.IsRectEmpty() ? rectCaption.right : m_rectSystemButtons.left;
        rectClient.top = m_rectCaption.bottom;
    }
    m_pToolTip->SetToolRect(this, kClientTool, rectClient);
    m_pToolTip->SetToolRect(this, kCaptionTool, rectCaption);
}

BOOL CZUVIRibbonBar::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    *pResult = 0;
    // FALSE leaves a notification from another tooltip to other handlers. The later early returns
    // give TRUE without setting a text, so no tip shows.
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    if (!m_bToolTipsEnabled || CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return TRUE;
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
    // With TTF_IDISHWND set, idFrom is a window handle rather than a tool number; a disabled
    // window gets no tip.
    if ((pInfo->uFlags & TTF_IDISHWND) != 0 && !::IsWindowEnabled(HWND(pNMH->idFrom)))
        return TRUE;
    CZUVIBaseRibbonElement* pElement = [&]
    {
        // The lambda ends the life of the scoped value right after the hit test, before the rest
        // of the handler runs.
        const CZUVIScopedValue forToolTip(m_bHitTestForToolTip, TRUE);
        return HitTest(CursorIn(*this), TRUE, FALSE);
    }();
    // Called before the null check, so it is also told when no element is under the cursor.
    UpdateToolTipHelpLineCommand(pElement);
    if (pElement == nullptr)
        return TRUE;
    CString strText;
    if (!GetElementToolTipText(pElement, strText))
        strText = pElement->GetToolTipText();
    if (strText.IsEmpty())
        return TRUE;
    CPoint ptLocation;
    CPoint* pLocation = nullptr;
    // The tip of a panel element goes below the whole bar, aligned with the element's left edge,
    // so it does not cover the panels. If that edge is at screen x 130 and the bar ends at y 250,
    // the tip is placed at (130,250).
    if (!m_bInDialogBar && pElement->IsInPanel())
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        CPoint ptLeft(pElement->GetRect().left, 0);
        ClientToScreen(&ptLeft);
        ptLocation = CPoint(ptLeft.x, rectWindow.bottom);
        pLocation = &ptLocation;
    }
    auto* pRibbonTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip);
    // Another kind of tooltip control makes the downcast null and shows the plain text only.
    if (pRibbonTip != nullptr)
        PrepareToolTip(pRibbonTip, pElement, pLocation);
    ToolTipBuffer() = strText;
    pInfo->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(ToolTipBuffer()));
    return TRUE;
}

void CZUVIRibbonBar::PrepareToolTip(CZUVIToolTipCtrl* pToolTip, CZUVIBaseRibbonElement* pElement, CPoint* pLocation)
{
    if (m_bToolTipDescriptions)
        pToolTip->SetDescriptionText(pElement->GetDescription());
    const BOOL bButton = pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonButton));
    // Buttons whose command has no help line, and elements that are not buttons, pass an empty
    // string.
    const CString strHelpLine = bButton && HasToolTipHelpLine(pElement->GetID()) ? m_strToolTipHelpLine : CString();
    pToolTip->SetRibbonElement(pElement, strHelpLine);
    pToolTip->m_nFixedWidthRegular = m_nToolTipWidth;
    pToolTip->m_nFixedWidthWithImage = m_nToolTipWidthLarge;
    // Without a location the tooltip control is left to place itself.
    if (pLocation != nullptr)
        pToolTip->SetLocation(*pLocation);
}
