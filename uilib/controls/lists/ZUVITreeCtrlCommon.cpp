/*
 * Keeps the check boxes, borders and label tips of tree and list controls in the library's look. A
 * control's state images are swapped once for the library's list, and a list set by the
 * application stops that for good until Reset. When the window goes, Detach must run before it is
 * destroyed and Reset after it. For tips, IsWorthTracking filters mouse moves and Show puts up the
 * label and captures the mouse, while m_ptLast remembers where the tip came up.
 */
#include "uilib/controls/lists/ZUVITreeCtrlCommon.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace
{
BOOL HasBorder(CWnd* pControl)
{
    return (pControl->GetStyle() & WS_BORDER) != 0 || (pControl->GetExStyle() & WS_EX_CLIENTEDGE) != 0;
}

// The ranges rely on consecutive message numbers and take in the button-up messages between them.
// The X buttons need a range of their own because WM_MOUSEWHEEL lies between them and the middle
// button, and the wheel is no button.
BOOL IsButtonMessage(UINT message)
{
    return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK) ||
           (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK) ||
           (message >= WM_NCXBUTTONDOWN && message <= WM_NCXBUTTONDBLCLK);
}

// Inside a library menu only that menu's controls show tips.
BOOL IsOutsideOpenMenu(CWnd* pControl)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    return pMenu != nullptr && !::IsChild(pMenu->GetSafeHwnd(), pControl->GetSafeHwnd());
}
}  // namespace

void ZUVITreeList::DrawBorder(CWnd* pControl)
{
    if (HasBorder(pControl))
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorderWnd(pControl);
}

void ZUVITreeList::PrintBorder(CWnd* pControl, CDC* pDC)
{
    CRect rect;
    pControl->GetWindowRect(rect);
    // The device context starts at the window's corner, so a window from (100, 50) to (300, 130)
    // on the screen becomes (0, 0) to (200, 80).
    rect.OffsetRect(-rect.TopLeft());
    CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(pDC, rect, pControl, FALSE);
}

BOOL CZUVIControlStateImages::IsInUse(const CWnd* pControl) const
{
    return m_images.GetSafeHandle() != nullptr &&
           reinterpret_cast<HIMAGELIST>(pControl->SendMessage(m_nGetMessage, m_nStateList)) == m_images.GetSafeHandle();
}

BOOL CZUVIControlStateImages::Replace(CWnd* pControl)
{
    // A list that exists already means an earlier call did the work, so calling this on each draw
    // is cheap. Any failure below returns before the control's own list is touched.
    if (m_bCustom || m_images.GetSafeHandle() != nullptr)
        return FALSE;
    // As large as the control's own check boxes.
    const auto hOwnImages = reinterpret_cast<HIMAGELIST>(pControl->SendMessage(m_nGetMessage, m_nStateList));
    int cx = 0;
    int cy = 0;
    if (hOwnImages == nullptr || !::ImageList_GetIconSize(hOwnImages, &cx, &cy) ||
        !m_images.Create(cx, cy, ILC_COLOR32, 2, 0))
        return FALSE;
    // The control's own check boxes are nobody's once replaced.
    ::ImageList_Destroy(reinterpret_cast<HIMAGELIST>(
        pControl->SendMessage(m_nSetMessage, m_nStateList, LPARAM(m_images.GetSafeHandle()))));
    return TRUE;
}

void CZUVIControlStateImages::Render(COLORREF clrBackground, std::initializer_list<int> states, BOOL bDisabled)
{
    CArray<int, int> stateList;
    for (int nState : states)
        stateList.Add(nState);
    CZUVIVisualManager::GetCurrentManager()->PrepareCheckBoxImageList(
        &m_images, clrBackground == COLORREF(-1) ? 0xFF000000 : clrBackground, stateList, bDisabled);
}

void CZUVIControlStateImages::OnSetImageList(WPARAM wParam, LPARAM lParam)
{
    // The handle is compared because Replace sets the library's list with the same message, and
    // that must not count as the application's. A null list does count, until Reset clears the
    // flag.
    if (wParam == m_nStateList && reinterpret_cast<HIMAGELIST>(lParam) != m_images.GetSafeHandle())
        m_bCustom = TRUE;
}

void CZUVIControlStateImages::ForgetUnused(const CWnd* pControl)
{
    // An empty m_images is what lets Replace run again.
    if (!m_bCustom && m_images.GetSafeHandle() != nullptr && !IsInUse(pControl))
        m_images.DeleteImageList();
}

void CZUVIControlStateImages::Detach(CWnd* pControl)
{
    if (IsInUse(pControl))
        pControl->SendMessage(m_nSetMessage, m_nStateList, 0);
}

void CZUVIControlStateImages::Reset()
{
    m_images.DeleteImageList();
    m_bCustom = FALSE;
}

BOOL CZUVIControlLabelTip::Create(CWnd* pControl, HWND hControlToolTip)
{
    // The control may make its own tips only after the library's tip was made.
    if (hControlToolTip != nullptr)
        ::SendMessageW(hControlToolTip, TTM_ACTIVATE, FALSE, 0);
    return m_wndTip.GetSafeHwnd() != nullptr || m_wndTip.CreateForOwner(pControl);
}

void CZUVIControlLabelTip::Destroy()
{
    if (m_wndTip.GetSafeHwnd() != nullptr)
        m_wndTip.DestroyWindow();
    m_ptLast = CPoint(-1, -1);
}

BOOL CZUVIControlLabelTip::IsVisible() const
{
    return m_wndTip.GetSafeHwnd() != nullptr && m_wndTip.IsWindowVisible();
}

BOOL CZUVIControlLabelTip::IsWorthTracking(CWnd* pControl, CPoint ptScreen)
{
    if (m_wndTip.GetSafeHwnd() == nullptr)
        return FALSE;
    // While a tip is remembered, small moves around the point where it came up are ignored. Once
    // the pointer has gone further, the point is forgotten and later moves skip this check.
    if (m_ptLast != CPoint(-1, -1) && !ZUVIGlobalUtils.IsBeyondDragThreshold(m_ptLast, ptScreen))
        return FALSE;
    m_ptLast = CPoint(-1, -1);
    if (IsOutsideOpenMenu(pControl))
        return FALSE;
    if (IsVisible())
    {
        CRect rectTip;
        m_wndTip.GetWindowRect(rectTip);
        if (rectTip.PtInRect(ptScreen))
            return FALSE;
    }
    // Show took the capture for the previous label; it is given back before another is looked for.
    if (CWnd::GetCapture() == pControl)
        ::ReleaseCapture();
    return TRUE;
}

void CZUVIControlLabelTip::Show(CWnd* pControl, const CRect& rectLabel, const CString& strLabel, int nMargin,
                                BOOL bCentered, BOOL bTheme, CPoint ptScreen)
{
    if (IsVisible())
    {
        CRect rectTip;
        m_wndTip.GetWindowRect(rectTip);
        // A visible tip at the label's corner is taken to be this label's, so it is left alone and
        // does not flicker.
        if (rectTip.TopLeft() == rectLabel.TopLeft())
            return;
    }
    if (strLabel.IsEmpty())
    {
        m_wndTip.Deactivate();
        return;
    }
    m_wndTip.m_nTextMargin = nMargin;
    m_wndTip.m_bMultiLine = bCentered;
    m_wndTip.m_bCentered = bCentered;
    m_wndTip.m_bUseTheme = bTheme;
    m_wndTip.SendMessage(WM_SETFONT, WPARAM(pControl->SendMessage(WM_GETFONT)), FALSE);
    // The capture is taken only when the tip really came up; otherwise the control would hold the
    // mouse for nothing.
    if (m_wndTip.Track(rectLabel, strLabel) && m_wndTip.IsWindowVisible())
    {
        pControl->SetCapture();
        m_ptLast = ptScreen;
    }
    else
    {
        m_wndTip.Deactivate();
    }
}

void CZUVIControlLabelTip::FilterMessage(const MSG* pMsg)
{
    if (IsButtonMessage(pMsg->message) || pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)
        m_wndTip.Hide();
    else if (pMsg->message == WM_CANCELMODE)
        m_wndTip.Deactivate();
}
