// The host window's input routing before dispatch, its mouse-leave handling and its tooltips.
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"

#include <algorithm>

namespace visualhostinput
{
// The tip text handed to the tooltip control must outlive the notification.
CString s_strToolTipText;

// The info tip keeps this far from the cursor, also along its callout.
constexpr int kInfoTipOffset = 20;
// Applies only while m_bInfoTipRoundCorners is set; otherwise ShowInfoTip passes a radius of 0.
constexpr int kInfoTipCornerRadius = 7;

// The casts to short keep the sign of the packed coordinates. They go negative left of or above
// the client area, as in a captured drag: a low word of 0xFFF6 becomes -10, where a plain LOWORD
// would give 65526.
CZUVIPoint LParamPoint(LPARAM lParam)
{
    return CZUVIPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
}

// The messages that take down the info tip and are relayed to the tooltip control. Double clicks,
// the wheel and moves are not among them; PreTranslateMessage adds moves for the relay alone,
// because a move must not hide the tip.
BOOL IsButtonOrKeyMessage(UINT message)
{
    switch (message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return TRUE;
    default:
        return FALSE;
    }
}
}  // namespace visualhostinput
using namespace visualhostinput;

// Offers a press to the visual and returns TRUE when it was handled, which keeps the message from
// being dispatched. The buttons are numbered 0 left, 1 right and 2 middle throughout the input
// methods.
BOOL CZUVIBaseVisualCtrl::RouteMouseDown(MSG* pMsg, int button)
{
    // The window may already be gone when the message is looked at; nothing below can work without
    // its handle.
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    // A popup host leaves the focus with the window that has it.
    if (!m_bIsPopup)
        SetFocus();
    // An unhandled press takes no capture, closes no menu and goes on to normal dispatch.
    if (!OnMouseDown(button, LParamPoint(pMsg->lParam)))
        return FALSE;
    // A handled press closes a library popup menu that this window is not part of.
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
        pMenu != nullptr && !ZUVIGlobalUtils.IsInActivePopupMenu(this))
        pMenu->SendMessage(WM_CLOSE);
    // Taken last, once the visual has accepted the press, so that the moves and the release that
    // follow arrive here even outside the window. The button-up case in PreTranslateMessage gives
    // it back.
    CaptureFor(TRUE);
    return TRUE;
}

// MFC calls this for queued messages of this window and also of its child windows, before they are
// dispatched. Returning TRUE swallows the message; a case that breaks out of the switch leaves the
// decision to CStatic.
BOOL CZUVIBaseVisualCtrl::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    if (IsButtonOrKeyMessage(message))
        HideInfoTip();
    // The tooltip control times its display by the mouse messages it is shown, so it gets them
    // before a case below can swallow them.
    if ((IsButtonOrKeyMessage(message) || message == WM_MOUSEMOVE) && m_pToolTip != nullptr &&
        m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->RelayEvent(pMsg);

    // Messages of child windows pass through here too. Most cases act only on this window's own,
    // since a child's client coordinates have a different origin.
    const BOOL bMine = pMsg->hwnd == GetSafeHwnd();
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // The result is returned directly, so a press never reaches the CStatic call at the end.
        if (bMine)
            return RouteMouseDown(pMsg, message == WM_LBUTTONDOWN ? 0 : message == WM_RBUTTONDOWN ? 1 : 2);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!bMine)
            break;
        // The visual hears of the release before the capture goes: the hosts test m_bCaptured to
        // deliver a release that lies outside the visual's rectangle.
        OnMouseUp(message == WM_LBUTTONUP ? 0 : message == WM_RBUTTONUP ? 1 : 2, LParamPoint(pMsg->lParam));
        ReleaseCaptureHeld();
        StopScrollRepeat();
        // Only the left release is swallowed. The right one has to reach the default window
        // procedure, which makes WM_CONTEXTMENU out of it.
        return message == WM_LBUTTONUP;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        // The visual's answer is not used; the double click is dispatched in either case.
        if (bMine)
            OnMouseDblClick(message == WM_LBUTTONDBLCLK   ? 0
                            : message == WM_RBUTTONDBLCLK ? 1
                                                          : 2,
                            LParamPoint(pMsg->lParam));
        break;
    case WM_MOUSEMOVE:
        if (bMine || ::IsChild(GetSafeHwnd(), pMsg->hwnd))
        {
            const CZUVIPoint pt = LParamPoint(pMsg->lParam);
            OnMouseMove(pt);
            // Leave tracking is good for one WM_MOUSELEAVE. WindowProc clears the flag when that
            // message comes, and the next move asks again.
            if (!m_bTracked)
            {
                TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
                // Holds the outcome of the request, so a failed one is tried again on the next
                // move.
                m_bTracked = ZUVITrackMouse(&track);
            }
            // Comes after OnMouseMove, so the tip is asked for once the visual has dealt with the
            // new position.
            UpdateToolTip(pt);
        }
        break;
    case WM_NCMOUSEMOVE:
        if (bMine)
            OnNcMouseMove(LParamPoint(pMsg->lParam));
        break;
    case WM_MOUSEWHEEL:
        // While a library popup menu is open, the wheel is not given to the visual.
        if (bMine && CZUVIPopupMenu::GetCurrentMenu() == nullptr)
        {
            // Unlike the button and move messages, WM_MOUSEWHEEL carries screen coordinates, so
            // the point must be converted before any rectangle test.
            CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
            ScreenToClient(&point);
            // The high word of wParam is the signed wheel distance: 0xFF88 becomes -120, one notch
            // towards the user.
            if (OnMouseWheel(CZUVIPoint(point.x, point.y), short(HIWORD(pMsg->wParam))))
            {
                // The content under the cursor may have moved with the wheel, so both kinds of tip
                // are taken down.
                if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
                    m_pToolTip->Pop();
                HideInfoTip();
                return TRUE;
            }
        }
        break;
    case WM_KEYDOWN:
        // Escape, and Return if the visual wants it, are offered before dispatch because a dialog
        // would otherwise use them for its cancel and default buttons. A key the visual declines
        // goes on as usual. The low word of lParam is the repeat count.
        if (bMine && (pMsg->wParam == VK_ESCAPE || (pMsg->wParam == VK_RETURN && WantsReturnKey())) &&
            OnKeyDown(UINT(pMsg->wParam), LOWORD(pMsg->lParam), 0))
            return TRUE;
        break;
    case WM_TIMER:
        // Repeats a held scroll arrow. While the cursor is off the arrow nothing scrolls, but the
        // timer is not stopped here, so scrolling resumes when the cursor comes back.
        if (bMine && pMsg->wParam == GetScrollRepeatTimerID())
        {
            CZUVIRect rect;
            GetScrollRepeatRect(rect);
            const CZUVIPoint cursor = CursorClientPoint();
            // Arrows of a control host's bars lie in its frame: their rectangle is window-relative.
            CPoint screen;
            ::GetCursorPos(&screen);
            const CZUVIPoint relative = WindowRelative(screen);
            if (rect.PtInRect(cursor) || rect.PtInRect(relative))
            {
                // The point is passed in the coordinates in which it hit the rectangle; the client
                // point wins if both hit.
                OnScrollRepeat(UINT(pMsg->wParam), rect.PtInRect(cursor) ? cursor : relative);
                return TRUE;
            }
        }
        break;
    case WM_CANCELMODE:
        if (bMine)
        {
            // The visual is told of the cancel only if a press was under way; the scroll repeat
            // and the info tip end in either case.
            if (m_bCaptured)
            {
                ReleaseCaptureHeld();
                OnCancelMode();
            }
            StopScrollRepeat();
            HideInfoTip();
        }
        break;
    default:
        break;
    }
    return CStatic::PreTranslateMessage(pMsg);
}

// WM_ACTIVATEAPP is sent rather than queued, so PreTranslateMessage would not see it. A popup host
// closes when the application loses activation, unless bit 1 of m_dwPopupFlags is set. The close
// is posted so that the window is not destroyed in the middle of the activation change.
LRESULT CZUVIBaseVisualCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSELEAVE)
    {
        m_bTracked = FALSE;
        HideInfoTip();
        OnMouseLeave();
    }
    else if (message == WM_ACTIVATEAPP && !wParam && m_bIsPopup && !(m_dwPopupFlags & 1))
        PostMessage(WM_CLOSE);
    return CStatic::WindowProc(message, wParam, lParam);
}

// --- tooltips ------------------------------------------------------------------------------------

void CZUVIBaseVisualCtrl::UpdateToolTip(const CZUVIPoint& pt)
{
    // Info tip mode needs no tooltip control; the ordinary mode has nothing to do without a live
    // one.
    if (!m_bInfoTipMode && (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr))
        return;
    CString text;
    CString description;
    OnGetToolTip(pt, text, description);
    // The strings start out empty, so moving from a tip to a spot that supplies none counts as a
    // change.
    const BOOL bChanged = text != m_strLastToolTip || description != m_strLastDescription;
    if (m_bInfoTipMode)
    {
        // A new text rebuilds or hides the info tip; the same text only moves it along with the
        // cursor.
        if (bChanged)
            UpdateInfoTip(pt, text, description);
        else
            FollowInfoTip();
        return;
    }
    if (!bChanged)
        return;
    // The last strings are not stored here in the ordinary mode. OnNeedToolTipText stores them
    // when the control asks for the text.
    if (m_bUpdateToolTip)
        m_pToolTip->Update();
    else
        m_pToolTip->Pop();
    if (text.IsEmpty() && description.IsEmpty())
        m_bToolTipCleared = TRUE;
}

// Answers the tooltip control's request for text. FALSE passes on notifications from other
// tooltips; TRUE without a text means that there is nothing to show.
BOOL CZUVIBaseVisualCtrl::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    *pResult = 0;
    CString text;
    CString description;
    if (!OnGetToolTip(CursorClientPoint(), text, description))
        return TRUE;
    // After a spot without a tip, the text supplied last is not supplied again; a different one
    // is, and that resets the flag.
    if (m_bToolTipCleared && text == m_strLastToolTip && description == m_strLastDescription)
        return TRUE;
    // Only the library's control can show a description; another tooltip class gets the text
    // alone.
    if (auto* pLibraryTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip); pLibraryTip != nullptr)
        pLibraryTip->SetDescriptionText(description);
    s_strToolTipText = text;
    // The control receives a pointer into the shared string, which the next request overwrites.
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(LPCWSTR(s_strToolTipText));
    m_bToolTipCleared = FALSE;
    m_strLastToolTip = text;
    m_strLastDescription = description;
    return TRUE;
}

// --- info tip ------------------------------------------------------------------------------------

CZUVIPopupWindow* CZUVIBaseVisualCtrl::GetInfoTip()
{
    // Only the pointer is compared: the object may be gone.
    if (m_pInfoTip != nullptr && CWnd::FromHandlePermanent(m_hInfoTip) != m_pInfoTip)
    {
        // The window is gone or its handle now belongs to another object, so both fields are
        // cleared before anyone calls through the old pointer.
        m_pInfoTip = nullptr;
        m_hInfoTip = nullptr;
    }
    return m_pInfoTip;
}

void CZUVIBaseVisualCtrl::HideInfoTip()
{
    // The fields are cleared before the window is destroyed, so a nested call during the
    // destruction finds no tip and does not destroy it twice.
    CZUVIPopupWindow* pInfoTip = GetInfoTip();
    m_pInfoTip = nullptr;
    m_hInfoTip = nullptr;
    // The popup deletes itself with its window.
    if (pInfoTip != nullptr)
        pInfoTip->DestroyWindow();
}

void CZUVIBaseVisualCtrl::UpdateInfoTip(const CZUVIPoint& pt, const CString& text, const CString& description)
{
    // Remembered also when hidden: coming back to the same tip after an empty one shows it again.
    m_strLastToolTip = text;
    m_strLastDescription = description;
    // A description without a text shows nothing.
    if (text.IsEmpty())
    {
        HideInfoTip();
        return;
    }
    // A blank line separates the two parts: "Open" and "Loads it" become "Open", an empty line,
    // "Loads it".
    ShowInfoTip(pt, description.IsEmpty() ? text : text + L"\r\n\r\n" + description);
}

namespace visualhostinput
{
// The setting, else the visual's own colour of that kind at the point.
COLORREF InfoTipColor(CZUVIBaseVisualCtrl& ctrl, COLORREF setting, const CZUVIPoint& pt, int kind)
{
    // COLORREF(-1) stands for "not set". The visual's answer can be -1 as well, when the point
    // lies outside it.
    return setting != COLORREF(-1) ? setting : ctrl.GetColorAtPoint(pt, kind);
}
}  // namespace visualhostinput

void CZUVIBaseVisualCtrl::ShowInfoTip(const CZUVIPoint& pt, const CString& text)
{
    CPoint position(int(pt.x), int(pt.y));
    ClientToScreen(&position);
    // Clear of the cursor to the right and below: a cursor at (100, 50) puts the tip at (120, 70).
    position += CSize(kInfoTipOffset, kInfoTipOffset);
    if (CZUVIPopupWindow* pInfoTip = GetInfoTip())
    {
        // A tip that is already up keeps its colours, margins and callout; only its text and
        // position change.
        pInfoTip->UpdateMessage(text, position);
        return;
    }

    CZUVIPopupWindowColors colors;
    colors.clrFill = InfoTipColor(*this, m_clrInfoTip1, pt, 1);
    colors.clrText = InfoTipColor(*this, m_clrInfoTip2, pt, 2);
    colors.clrBorder = InfoTipColor(*this, m_clrInfoTip3, pt, 3);
    // The callout's outline stands out from the fill it joins.
    if (m_nInfoTipCalloutSide != 0 && colors.clrBorder != COLORREF(-1))
        colors.clrBorder = CZUVIDrawManager::IsDarkColor(colors.clrBorder)
                               ? CZUVIDrawManager::ColorMakeLighter(colors.clrBorder, .4)
                               : CZUVIDrawManager::ColorMakeDarker(colors.clrBorder, .4);

    auto* pPopup = new CZUVIPopupWindow;
    pPopup->SetCornerRadius(m_bInfoTipRoundCorners ? kInfoTipCornerRadius : 0);
    pPopup->SetTail(m_nInfoTipCalloutSide, m_nInfoTipCalloutSize, kInfoTipOffset);
    pPopup->EnableShadow(m_bInfoTipShadow);
    pPopup->SetTransparency(m_nInfoTipAlpha);
    pPopup->SetAnimationType(CZUVIPopupWindow::AnimationNone);
    pPopup->SetAutoCloseTime(0);
    pPopup->EnableCloseButton(FALSE);
    pPopup->SetSmallCaption(TRUE, FALSE);
    pPopup->SetCustomColors(colors);
    CZUVIPopupWndParams params;
    params.strText = text;
    params.nHorzMargin = m_nInfoTipMarginX;
    params.nVertMargin = m_nInfoTipMarginY;
    // A popup that fails to come up has deleted itself.
    if (!pPopup->Create(this, params, nullptr, position))
        return;
    // Stored only after a successful Create. The handle goes with the pointer because GetInfoTip
    // uses it to find out whether the popup still exists.
    m_pInfoTip = pPopup;
    m_hInfoTip = pPopup->GetSafeHwnd();
}

void CZUVIBaseVisualCtrl::FollowInfoTip()
{
    CZUVIPopupWindow* pInfoTip = GetInfoTip();
    if (pInfoTip == nullptr)
        return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // With a callout the popup works out its own position from the cursor; without one it keeps
    // the fixed offset.
    CPoint position = m_nInfoTipCalloutSide != 0 ? pInfoTip->PointTailAt(cursor, kInfoTipOffset)
                                                 : cursor + CSize(kInfoTipOffset, kInfoTipOffset);
    CRect rect;
    pInfoTip->GetWindowRect(&rect);
    const CRect work(ZUVIGlobalData.workArea);
    // Keeps the tip inside the work area. With an area from 0 to 1920 and a tip 300 wide, a wanted
    // left edge of 1820 becomes 1620. The left and top limits are applied last, so an oversized
    // tip loses its far end, not its beginning.
    position.x = std::max(LONG(work.left), std::min(position.x, work.right - rect.Width()));
    position.y = std::max(LONG(work.top), std::min(position.y, work.bottom - rect.Height()));
    // Only moves the window: size, stacking order and activation stay as they are, so following
    // the cursor does not take the focus.
    pInfoTip->SetWindowPos(nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
