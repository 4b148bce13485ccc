// The host window's input routing before dispatch, its mouse-leave handling and its tooltips.
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIToolTipCtrl.h"
#include "uilib/drawing/ZUVITrackMouse.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"

namespace visualhostinput
{
// The tip text handed to the tooltip control must outlive the notification.
CString s_strToolTipText;

CZUVIPoint LParamPoint(LPARAM lParam)
{
    return CZUVIPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
}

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

BOOL CZUVIBaseVisualCtrl::RouteMouseDown(MSG* pMsg, int button)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    SetFocus();
    if (!OnMouseDown(button, LParamPoint(pMsg->lParam)))
        return FALSE;
    // A handled press closes a library popup menu that this window is not part of.
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
        pMenu != nullptr && !ZUVIGlobalUtils.IsInActivePopupMenu(this))
        pMenu->SendMessage(WM_CLOSE);
    CaptureFor(TRUE);
    return TRUE;
}

BOOL CZUVIBaseVisualCtrl::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    if ((IsButtonOrKeyMessage(message) || message == WM_MOUSEMOVE) && m_pToolTip != nullptr &&
        m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->RelayEvent(pMsg);

    const BOOL bMine = pMsg->hwnd == GetSafeHwnd();
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (bMine)
            return RouteMouseDown(pMsg, message == WM_LBUTTONDOWN ? 0 : message == WM_RBUTTONDOWN ? 1 : 2);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!bMine)
            break;
        OnMouseUp(message == WM_LBUTTONUP ? 0 : message == WM_RBUTTONUP ? 1 : 2, LParamPoint(pMsg->lParam));
        ReleaseCaptureHeld();
        StopScrollRepeat();
        return message == WM_LBUTTONUP;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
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
            if (!m_bTracked)
            {
                TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
                m_bTracked = ZUVITrackMouse(&track);
            }
            UpdateToolTip(pt);
        }
        break;
    case WM_NCMOUSEMOVE:
        if (bMine)
            OnNcMouseMove(LParamPoint(pMsg->lParam));
        break;
    case WM_MOUSEWHEEL:
        if (bMine && CZUVIPopupMenu::GetCurrentMenu() == nullptr)
        {
            CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
            ScreenToClient(&point);
            if (OnMouseWheel(CZUVIPoint(point.x, point.y), short(HIWORD(pMsg->wParam))))
            {
                if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
                    m_pToolTip->Pop();
                return TRUE;
            }
        }
        break;
    case WM_KEYDOWN:
        if (bMine && (pMsg->wParam == VK_ESCAPE || (pMsg->wParam == VK_RETURN && WantsReturnKey())) &&
            OnKeyDown(UINT(pMsg->wParam), LOWORD(pMsg->lParam), 0))
            return TRUE;
        break;
    case WM_TIMER:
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
                OnScrollRepeat(UINT(pMsg->wParam), rect.PtInRect(cursor) ? cursor : relative);
                return TRUE;
            }
        }
        break;
    case WM_CANCELMODE:
        if (bMine)
        {
            if (m_bCaptured)
            {
                ReleaseCaptureHeld();
                OnCancelMode();
            }
            StopScrollRepeat();
        }
        break;
    default:
        break;
    }
    return CStatic::PreTranslateMessage(pMsg);
}

LRESULT CZUVIBaseVisualCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSELEAVE)
    {
        m_bTracked = FALSE;
        OnMouseLeave();
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

// --- tooltips ------------------------------------------------------------------------------------

void CZUVIBaseVisualCtrl::UpdateToolTip(const CZUVIPoint& pt)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    CString text;
    CString description;
    OnGetToolTip(pt, text, description);
    if (text == m_strLastToolTip && description == m_strLastDescription)
        return;
    if (m_bUpdateToolTip)
        m_pToolTip->Update();
    else
        m_pToolTip->Pop();
    if (text.IsEmpty() && description.IsEmpty())
        m_bToolTipCleared = TRUE;
}

BOOL CZUVIBaseVisualCtrl::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    *pResult = 0;
    CString text;
    CString description;
    if (!OnGetToolTip(CursorClientPoint(), text, description))
        return TRUE;
    if (m_bToolTipCleared && text == m_strLastToolTip && description == m_strLastDescription)
        return TRUE;
    if (auto* pLibraryTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip); pLibraryTip != nullptr)
        pLibraryTip->SetDescriptionText(description);
    s_strToolTipText = text;
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(LPCWSTR(s_strToolTipText));
    m_bToolTipCleared = FALSE;
    m_strLastToolTip = text;
    m_strLastDescription = description;
    return TRUE;
}
