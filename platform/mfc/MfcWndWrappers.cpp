// The thin members of CWnd: each one is the Win32 call of the same name on the window.

#include "platform/mfc/MfcWnd.h"

#include <algorithm>

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcMenu.h"
#include "platform/mfc/MfcPushRoutingFrame.h"

// --- relations -------------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    // For a popup Win32 answers with its owner, so the climbs below that use GetParent cross from
    // a dialog to the window that owns it.
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    // Returns the former parent. Win32 leaves WS_CHILD and WS_POPUP as they are, so a caller
    // turning a popup into a child changes the style itself.
    return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}

CWnd* CWnd::GetOwner() const
{
    // An owner recorded by SetOwner wins over what Windows knows. Failing that comes the real
    // owner, and then the parent, which is the usual case for a child window, as it has no owner.
    if (m_hWndOwner != nullptr)
        return FromHandle(m_hWndOwner);
    return FromHandle(::GetWindow(m_hWnd, GW_OWNER) != nullptr ? ::GetWindow(m_hWnd, GW_OWNER) : ::GetParent(m_hWnd));
}

// Writing GWLP_HWNDPARENT would re-parent a child window: the owner is the object's own record.
void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    // A handle is recorded, not the object. Windows is not told, so GetTopLevelOwner and
    // CenterWindow, which ask with GW_OWNER, do not see it.
    m_hWndOwner = pOwnerWnd->GetSafeHwnd();
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    // Starts with the window itself, so a window without a parent is its own answer. hWnd trails
    // one step behind and holds the last window that was not null.
    for (HWND hParent = hWnd; hParent != nullptr; hParent = ::GetParent(hParent))
        hWnd = hParent;
    return FromHandle(hWnd);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    HWND hWnd = m_hWnd;
    // Follows owners alone. A child window has none, so the climb stops there at once and returns
    // the child itself.
    for (HWND hOwner = ::GetWindow(hWnd, GW_OWNER); hOwner != nullptr; hOwner = ::GetWindow(hWnd, GW_OWNER))
        hWnd = hOwner;
    return FromHandle(hWnd);
}

CWnd* CWnd::GetParentOwner() const
{
    HWND hWnd = m_hWnd;
    // Climbs while the window is a child and stops at the first that is not, which may be the
    // starting window. Owners are not crossed, unlike in GetTopLevelParent.
    while (hWnd != nullptr && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Begins above this window, so a frame never finds itself. GetTopLevelFrame relies on that to
    // move outwards on each step.
    for (CWnd* pParent = GetParent(); pParent != nullptr; pParent = pParent->GetParent())
    {
        if (pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pParent);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // A frame starts from itself and anything else from its nearest frame. The const_cast is
    // needed because a const method hands out a plain pointer.
    CFrameWnd* pFrame =
        IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    // Goes on to the outermost frame: from a view in an MDI child it passes the child frame and
    // ends at the main frame.
    while (pFrame != nullptr)
    {
        CFrameWnd* pParentFrame = pFrame->GetParentFrame();
        if (pParentFrame == nullptr)
            break;
        pFrame = pParentFrame;
    }
    return pFrame;
}

CWnd* CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    // Candidates are tried in order: the given parent, the current routing frame, then the main
    // window. A later one is used only if the earlier has no window.
    HWND hWnd = pParent->GetSafeHwnd();
    if (hWnd == nullptr)
        hWnd = CPushRoutingFrame::GetRoutingFrame()->GetSafeHwnd();
    if (hWnd == nullptr)
    {
        CWnd* pMain = AfxGetMainWnd();
        hWnd = pMain->GetSafeHwnd();
    }
    // the owner of a popup is always a top-level window
    HWND hWndTop = hWnd;
    while (hWndTop != nullptr && (::GetWindowLongPtr(hWndTop, GWL_STYLE) & WS_CHILD))
        hWndTop = ::GetParent(hWndTop);
    // Hands the caller a duty: a handle stored here was disabled and must be enabled again when
    // the popup ends. If the parent is a control in an enabled frame, the frame is disabled and
    // stored. If the parent is itself top-level, null is stored and disabling it is left to the
    // caller.
    if (pWndTop != nullptr)
    {
        // a different, enabled top-level window is disabled while the popup runs
        if (hWndTop != nullptr && hWndTop != hWnd && ::IsWindowEnabled(hWndTop))
        {
            *pWndTop = hWndTop;
            ::EnableWindow(hWndTop, FALSE);
        }
        else
            *pWndTop = nullptr;
    }
    // The handle found is returned as it is, even if it is a child, and not its top-level window.
    // If the given parent had no window, this is the fallback found above.
    if (pParent != nullptr)
        return FromHandle(hWnd);
    // with no parent given, a popup the user is already looking at (a modal dialog over the main
    // window) owns the new one, so it opens above it and not beneath
    return FromHandle(hWndTop != nullptr ? ::GetLastActivePopup(hWndTop) : nullptr);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const
{
    *phWnd = ::GetDlgItem(m_hWnd, nID);
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    // Tries the direct children first. Without bOnlyPerm the first match is returned at once. With
    // it a match counts only if it already has a permanent object; otherwise the search goes on
    // below.
    if (HWND hWndChild = ::GetDlgItem(m_hWnd, nID))
    {
        if (::GetTopWindow(hWndChild) == nullptr || !bOnlyPerm || FromHandlePermanent(hWndChild) != nullptr)
        {
            if (!bOnlyPerm)
                return FromHandle(hWndChild);
            if (CWnd* pWnd = FromHandlePermanent(hWndChild))
                return pWnd;
        }
    }
    // Searches each child's own subtree, in Z order and depth first, so the first match in that
    // order wins if an id occurs twice.
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        // A temporary object borrows the handle just to make the recursive call.
        CWnd child(hWndChild);
        CWnd* pFound = child.GetDescendantWindow(nID, bOnlyPerm);
        // Must come before the return below: the stack object does not own the window, and
        // clearing the handle leaves its destructor nothing to act on.
        child.m_hWnd = nullptr;
        if (pFound != nullptr)
            return pFound;
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    // Returns the previous id; 0 can mean either a failure or an old id of 0.
    return int(::SetWindowLongPtr(m_hWnd, GWLP_ID, nID));
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetNextWindow(UINT nFlag) const
{
    return FromHandle(::GetWindow(m_hWnd, nFlag));
}

CWnd* CWnd::GetTopWindow() const
{
    return FromHandle(::GetTopWindow(m_hWnd));
}

CWnd* CWnd::GetLastActivePopup() const
{
    return FromHandle(::GetLastActivePopup(m_hWnd));
}

CWnd* CWnd::ChildWindowFromPoint(POINT point, UINT nFlags) const
{
    // The point is in client coordinates. A point inside the window but over no child gives the
    // window itself, not null.
    return FromHandle(::ChildWindowFromPointEx(m_hWnd, point, nFlags));
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    // Takes screen coordinates, unlike ChildWindowFromPoint.
    return FromHandle(::WindowFromPoint(point));
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    // True for descendants at any depth, but not for the window itself.
    return ::IsChild(m_hWnd, pWnd->GetSafeHwnd());
}

CWnd* CWnd::GetActiveWindow()
{
    // Looks at the calling thread's windows alone, so it gives no window while another program is
    // active; GetForegroundWindow covers the whole system.
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::SetActiveWindow()
{
    return FromHandle(::SetActiveWindow(m_hWnd));
}

CWnd* CWnd::GetForegroundWindow()
{
    return FromHandle(::GetForegroundWindow());
}

BOOL CWnd::SetForegroundWindow()
{
    // Windows may refuse and flash the taskbar button instead, so the return value matters.
    return ::SetForegroundWindow(m_hWnd);
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetFocus()
{
    // Returns the window that had the focus before, which a caller can keep to restore it.
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetDesktopWindow()
{
    return FromHandle(::GetDesktopWindow());
}

CWnd* CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    return FromHandle(::FindWindow(lpszClassName, lpszWindowName));
}

// --- styles and state ------------------------------------------------------------------------------

DWORD CWnd::GetStyle() const
{
    return DWORD(::GetWindowLongPtr(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return DWORD(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE));
}

// Shared by the style and extended style forms. FALSE means that nothing needed changing, so it is
// not an error by itself.
static BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD style = DWORD(::GetWindowLongPtr(hWnd, nIndex));
    // Bits are removed first and then added, so a bit in both masks ends up set. 0x50800000 with
    // 0x00800000 removed and 0x00010000 added becomes 0x50010000.
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    ::SetWindowLongPtr(hWnd, nIndex, LONG_PTR(newStyle));
    // Windows caches frame data, so a change of border or caption shows only after a call with
    // SWP_FRAMECHANGED, passed in nFlags. The fixed flags keep position, size, Z order and
    // activation as they were.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    // The result is the earlier state: nonzero if the window was disabled before the call.
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    // Tells whether the window was visible before, not whether the call worked.
    return ::ShowWindow(m_hWnd, nCmdShow);
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    ::SendMessage(m_hWnd, WM_SETREDRAW, bRedraw, 0);
}

BOOL CWnd::IsTopParentActive() const
{
    CWnd* pTop = GetTopLevelParent();
    // Compares with the last active popup, so the answer is still TRUE while a dialog owned by the
    // top window is in front.
    return pTop != nullptr && ::GetForegroundWindow() == ::GetLastActivePopup(pTop->m_hWnd);
}

void CWnd::ActivateTopParent()
{
    CWnd* pTop = GetTopLevelParent();
    // Activates only when needed, so no extra activation messages are sent to a window that is
    // already active.
    if (pTop != nullptr && ::GetActiveWindow() != pTop->m_hWnd)
        pTop->SetActiveWindow();
}

// --- text ------------------------------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    ::SetWindowText(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    // The length may be larger than the real text, but not smaller. For "Save" it is 4, and the
    // copy is given 5 to leave room for the terminator.
    const int length = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, rString.GetBufferSetLength(length), length + 1);
    // Sets the string's length again from the terminator, which drops any excess from the
    // estimate.
    rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLength(m_hWnd);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), bRedraw);
}

CFont* CWnd::GetFont() const
{
    // Windows answers null when the control draws with the system font.
    return static_cast<CFont*>(
        CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0))));
}

// --- geometry --------------------------------------------------------------------------------------

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}

// A RECT is two points in a row, so both corners are mapped in one call; the null target stands
// for the screen.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    // Turns edges into sizes: (10, 20, 110, 70) moves to 10, 20 with a width of 100 and a height
    // of 50.
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    // Centres on the window given, else on the parent of a child or the owner of a top-level
    // window.
    HWND hWndCenter = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd
                      : (GetStyle() & WS_CHILD)  ? ::GetParent(m_hWnd)
                                                 : ::GetWindow(m_hWnd, GW_OWNER);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CRect rcArea;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfo(::MonitorFromWindow(hWndCenter != nullptr ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST),
                     &monitor);
    // The work area leaves out the taskbar. It is both the limit and, until a usable window
    // replaces it, the area to centre in.
    rcArea = monitor.rcWork;
    CRect rcCenter = rcArea;
    // A hidden or minimized window has no useful position on screen, so the work area stays as the
    // centre.
    if (hWndCenter != nullptr && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
        ::GetWindowRect(hWndCenter, &rcCenter);
    // A child is placed in its parent's client coordinates, so both rectangles are replaced with
    // ones in that system; the screen values above would put it in the wrong place.
    if (GetStyle() & WS_CHILD)
    {
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        if (hWndCenter != nullptr)
        {
            ::GetClientRect(hWndCenter, &rcCenter);
            ::MapWindowPoints(hWndCenter, hWndParent, reinterpret_cast<LPPOINT>(&rcCenter), 2);
        }
    }
    // With a centre area from 100 to 900 and a window 300 wide, left is 500 - 150 = 350.
    int left = (rcCenter.left + rcCenter.right) / 2 - rcWindow.Width() / 2;
    int top = (rcCenter.top + rcCenter.bottom) / 2 - rcWindow.Height() / 2;
    // Keeps the window inside the area: with 0 to 1920 and a width of 300, left ends between 0 and
    // 1620. The maximum is taken last, so a window wider than the area shows its left edge; the
    // next line does the same for the top.
    left = std::max(int(rcArea.left), std::min(left, int(rcArea.right) - rcWindow.Width()));
    top = std::max(int(rcArea.top), std::min(top, int(rcArea.bottom) - rcWindow.Height()));
    ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    // Win32 rejects the structure if its length is not set.
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    // The caller's structure is const, so the length is set in a copy.
    WINDOWPLACEMENT placement = *lpwndpl;
    placement.length = sizeof(WINDOWPLACEMENT);
    return ::SetWindowPlacement(m_hWnd, &placement);
}

void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    // On success the system owns the region, and the caller must no longer use or delete it.
    return ::SetWindowRgn(m_hWnd, hRgn, bRedraw);
}

int CWnd::GetWindowRgn(HRGN hRgn) const
{
    return ::GetWindowRgn(m_hWnd, hRgn);
}

// --- painting --------------------------------------------------------------------------------------

CDC* CWnd::GetDC()
{
    // Each DC taken here has to be given back with ReleaseDC on the same window.
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, static_cast<HRGN>(prgnClip->GetSafeHandle()), flags));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()), bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    ::ValidateRect(m_hWnd, lpRect);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, static_cast<HRGN>(prgnUpdate->GetSafeHandle()), flags);
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase)
{
    return ::GetUpdateRect(m_hWnd, lpRect, bErase);
}

BOOL CWnd::LockWindowUpdate()
{
    // One window at a time can be locked in the whole system, so this fails while another is.
    // UnlockWindowUpdate releases whichever is locked.
    return ::LockWindowUpdate(m_hWnd);
}

void CWnd::UnlockWindowUpdate()
{
    ::LockWindowUpdate(nullptr);
}

BOOL CWnd::FlashWindow(BOOL bInvert)
{
    return ::FlashWindow(m_hWnd, bInvert);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

// --- scroll bars -----------------------------------------------------------------------------------

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    return nullptr;  // plain windows use their own (non-control) scroll bars
}

int CWnd::GetScrollPos(int nBar) const
{
    return ::GetScrollPos(m_hWnd, nBar);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    // Overwrites the size and mask in the caller's structure, so the fields wanted are chosen by
    // nMask alone.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    // Win32 returns the thumb position, which may properly be 0, so it is not passed on as
    // success. The caller sets fMask itself here.
    return TRUE;
}

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info{};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    // The highest position the thumb can reach: a maximum of 99 with a page of 10 gives 90, and
    // with no page it gives 99. A page larger than the range gives 0.
    return std::max(0, info.nMax - std::max(int(info.nPage) - 1, 0));
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    ::ShowScrollBar(m_hWnd, int(nBar), bShow);
}

// --- timers, menus, misc ---------------------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    // With a null procedure the timer arrives as WM_TIMER. Using an id again on the same window
    // replaces the running timer.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    // The previous menu is detached but not destroyed, so the caller still has to deal with it.
    return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu());
}

void CWnd::DrawMenuBar()
{
    ::DrawMenuBar(m_hWnd);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    // TRUE for bRevert restores the standard window menu, and Windows then returns null.
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // Returns the icon that was set before; neither icon is destroyed by the call.
    return reinterpret_cast<HICON>(
        ::SendMessage(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // Win32 would title a box without a caption "Error".
    if (lpszCaption == nullptr)
        lpszCaption = AfxGetAppName();
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// --- dialog items ----------------------------------------------------------------------------------

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    ::SetDlgItemText(m_hWnd, nID, lpszString);
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    return int(::GetDlgItemText(m_hWnd, nID, lpStr, nMaxCount));
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing control gives an empty string and 0, not the caller's old text.
    rString.Empty();
    if (HWND hWndItem = ::GetDlgItem(m_hWnd, nID))
    {
        const int length = ::GetWindowTextLength(hWndItem);
        ::GetWindowText(hWndItem, rString.GetBufferSetLength(length), length + 1);
        rString.ReleaseBuffer();
    }
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    // A result of 0 is ambiguous; lpTrans tells a real zero from text that could not be read as a
    // number.
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    // Both ends are included and the first checked id wins; 0 means that none is checked.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    {
        if (::IsDlgButtonChecked(m_hWnd, id))
            return id;
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessage(m_hWnd, nID, message, wParam, lParam);
}
