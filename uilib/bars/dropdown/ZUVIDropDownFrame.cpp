/*
 * Shows a drop-down toolbar as a popup window that holds a second bar of the same class, sharing
 * the buttons of the original. Create stores the source bar and the position, and window creation
 * then runs OnCreate, CreateDropDownBar and RecalcLayout, which sizes the popup around the bar.
 * The popup closes when the application loses activation outside customize mode. OnDestroy gives
 * the buttons back and ends the bar, and PostNcDestroy deletes the frame, so the object must be
 * allocated with new.
 */
#include "uilib/bars/dropdown/ZUVIDropDownFrame.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolbarButton.h"
#include "uilib/bars/menus/ZUVIMenuSounds.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <utility>

IMPLEMENT_DYNAMIC(CZUVIDropDownFrame, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIDropDownFrame, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

namespace drop_down_frame
{
constexpr int BarInset = 2;
constexpr DWORD VerticalBarStyle = 0x50005000;
constexpr DWORD HorizontalBarStyle = 0x5000A000;
}  // namespace drop_down_frame

// The bar is let go with the window; only one whose window was never tried is left here.
CZUVIDropDownFrame::~CZUVIDropDownFrame()
{
    delete m_pWndToolBar;
}

// After FALSE the object has already deleted itself, so the caller must not touch it again. If a
// parent button is to be used, it must be set before this call, because OnCreate runs inside
// CreateEx and reads m_pParentBtn.
BOOL CZUVIDropDownFrame::Create(CWnd* pWndParent, int x, int y, CZUVIDropDownToolBar* pToolBar)
{
    if (pToolBar == nullptr)
    {
        // Ends the object as every failed creation of the window does.
        PostNcDestroy();
        return FALSE;
    }
    m_pWndOriginToolbar = pToolBar;
    PlayMenuSound(ZUVIMenuSound::Popup);
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW));
    // The pair -1, -1 asks for a default place, 5 pixels in from the corner of the parent's client
    // area. If that corner is at (200, 100) on the screen, the popup starts at (205, 105).
    if (x == -1 && y == -1 && pWndParent != nullptr)
    {
        CPoint point(5, 5);
        pWndParent->ClientToScreen(&point);
        x = point.x;
        y = point.y;
    }
    // Kept for RecalcLayout, which starts from the requested position each time and not from one
    // it has already shifted.
    m_x = x;
    m_y = y;
    DWORD dwExStyle = 0;
    if (pWndParent != nullptr && (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        dwExStyle |= WS_EX_LAYOUTRTL;
    CWnd* pOwner = nullptr;
    if (pWndParent != nullptr)
        pOwner = pWndParent->GetOwner() != nullptr ? pWndParent->GetOwner() : pWndParent->GetParent();
    if (::IsWindow(pToolBar->GetSafeHwnd()))
        pToolBar->GetWindowText(m_strCaption);
    // The window starts with an empty rectangle; its real size is set by RecalcLayout during
    // OnCreate, once the bar can be measured.
    if (!CMiniFrameWnd::CreateEx(dwExStyle, lpszClass, m_strCaption, WS_POPUP, CRect(x, y, x, y), pOwner))
        return FALSE;
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

int CZUVIDropDownFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes Windows destroy the window, so CreateEx fails and PostNcDestroy deletes
    // the frame.
    return CreateDropDownBar() ? 0 : -1;
}

BOOL CZUVIDropDownFrame::CreateDropDownBar()
{
    // The copy is made from the source's runtime class, so a derived bar drops down as its own
    // type. The class test is what makes the static_cast below valid, and CreateObject gives null
    // for a class without dynamic creation.
    CRuntimeClass* pClass = m_pWndOriginToolbar->GetRuntimeClass();
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIDropDownToolBar)))
        return FALSE;
    m_pWndToolBar = static_cast<CZUVIDropDownToolBar*>(pClass->CreateObject());
    if (m_pWndToolBar == nullptr)
        return FALSE;
    CWnd* pParentBar = m_pParentBtn != nullptr ? m_pParentBtn->GetParentWnd() : nullptr;
    auto* pParentToolBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pParentBar);
    // The popup's bar runs across its parent: a horizontal parent gets the vertical style and a
    // vertical parent the horizontal one. Without a button or a parent bar the parent counts as
    // horizontal.
    const BOOL bParentHorz = m_pParentBtn == nullptr || pParentToolBar == nullptr || pParentToolBar->IsHorizontal();
    const DWORD dwStyle = bParentHorz ? drop_down_frame::VerticalBarStyle : drop_down_frame::HorizontalBarStyle;
    // The bar has the source's class, which may delete it with a window that cannot be made.
    m_pWndToolBar =
        AfxCreateOrEndWindowObject(m_pWndToolBar, [&](CZUVIDropDownToolBar& bar)
                                   { return bar.CreateEx(this, 0x800, dwStyle, CRect(1, 1, 1, 1), BarId); });
    if (m_pWndToolBar == nullptr)
        return FALSE;
    m_pWndToolBar->SetLocked(TRUE);
    m_pWndToolBar->SetBarStyle(m_pWndToolBar->GetBarStyle() & ~0x400000);
    CWnd* pSourceOwner = m_pWndOriginToolbar->GetOwner();
    // The copy gets the source's owner instead of this popup, with the source's parent as the
    // fallback.
    m_pWndToolBar->SetOwner(pSourceOwner != nullptr ? pSourceOwner : m_pWndOriginToolbar->GetParent());
    // The buttons must be shared before RecalcLayout, which takes the popup's size from the bar's
    // layout.
    m_pWndToolBar->ShareButtonsOf(*m_pWndOriginToolbar);
    RecalcLayout();
    // With the capture, the bar receives mouse messages even while the pointer is outside it.
    m_pWndToolBar->SetCapture();
    return TRUE;
}

void CZUVIDropDownFrame::RecalcLayout(BOOL)
{
    // The frame may be asked to lay out before the bar exists or after it has been let go.
    if (m_pWndToolBar == nullptr || !::IsWindow(m_pWndToolBar->GetSafeHwnd()))
        return;
    CWnd* pParentBar = m_pParentBtn != nullptr ? m_pParentBtn->GetParentWnd() : nullptr;
    auto* pParentToolBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pParentBar);
    const BOOL bParentHorz = pParentToolBar == nullptr || pParentToolBar->IsHorizontal();
    const CSize sizeBar = m_pWndToolBar->CalcFixedLayout(FALSE, !bParentHorz);
    // Leaves room around the bar for the border: a bar of 100 by 50 gives a popup of 106 by 58.
    const CSize size(sizeBar.cx + 6, sizeBar.cy + 8);

    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    ::GetMonitorInfoW(::MonitorFromPoint(CPoint(m_x, m_y), MONITOR_DEFAULTTONEAREST), &mi);
    const CRect rectWork(mi.rcWork);
    int x = m_x;
    int y = m_y;
    if (x + size.cx > rectWork.right)
    {
        // Beside a vertical bar the popup flips to the other side: with the bar's left edge at
        // 1800 and a width of 106, x becomes 1694.
        if (pParentToolBar != nullptr && !bParentHorz)
        {
            CRect rectParentBar;
            pParentToolBar->GetWindowRect(&rectParentBar);
            x = rectParentBar.left - size.cx;
        }
        else
            x = rectWork.Width() - size.cx - 1;
    }
    if (y + size.cy > rectWork.bottom)
    {
        // Opens above the button instead.
        y -= size.cy;
        // The button's height and a gap of 4 are taken off as well, so the popup does not cover
        // the button. With y at 1000, a height of 58 and a button of 22, y becomes 1000 - 58 - 26
        // = 916.
        if (m_pParentBtn != nullptr)
            y -= m_pParentBtn->Rect().Height() + 4;
        else
            y = std::max(y, 0);
    }
    // The resize brings a WM_SIZE, and OnSize then fits the bar to the new client area.
    SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIDropDownFrame::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    // Sizes may arrive before the bar exists. The inset applies on both sides, so a client area of
    // 106 by 58 gives a bar of 102 by 54 at (2, 2).
    if (m_pWndToolBar != nullptr && ::IsWindow(m_pWndToolBar->GetSafeHwnd()))
        m_pWndToolBar->SetWindowPos(nullptr, drop_down_frame::BarInset, drop_down_frame::BarInset,
                                    cx - 2 * drop_down_frame::BarInset, cy - 2 * drop_down_frame::BarInset,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIDropDownFrame::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    // The fill comes first, because the visual manager draws the border over it.
    dc.FillRect(&rectClient, &ZUVIGlobalData.barFaceBrush);
    CZUVIVisualManager::GetCurrentManager()->OnDrawMenuBorder(&dc, nullptr, rectClient);
}

void CZUVIDropDownFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    // The close is posted, so the window is not destroyed while it is still handling this message.
    // In customize mode the popup stays open when another application is activated.
    if (!bActive && !CZUVIToolBar::IsCustomizeMode())
        PostMessage(WM_CLOSE);
}

void CZUVIDropDownFrame::OnDestroy()
{
    // The button is touched only when m_bAutoDestroyParent is set; otherwise the popup closes
    // without telling it.
    if (m_pParentBtn != nullptr && m_bAutoDestroyParent)
    {
        m_pParentBtn->OnDropDownFrameClosed();
        // The bar still thinks its button is held down: let it see the release.
        CWnd* pParentBar = m_pParentBtn->GetParentWnd();
        if (pParentBar != nullptr && ::IsWindow(pParentBar->GetSafeHwnd()))
        {
            CPoint point;
            ::GetCursorPos(&point);
            // Mouse messages carry client coordinates, so the screen position of the cursor is
            // converted for the bar that receives the release.
            pParentBar->ScreenToClient(&point);
            pParentBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        }
    }
    if (m_pWndToolBar != nullptr)
    {
        // The buttons stay the source's; the bar's class may delete it with its window.
        m_pWndToolBar->ReleaseSharedButtons();
        // The member is cleared before the bar is ended, so neither the destructor nor a late
        // OnSize can reach a bar that is gone.
        AfxEndWindowObject(std::exchange(m_pWndToolBar, nullptr));
    }
    CMiniFrameWnd::OnDestroy();
}

void CZUVIDropDownFrame::PostNcDestroy()
{
    // Under the same flag as in OnDestroy, the button's area is repainted at once to show its
    // closed state. Create also calls this directly when it gets no toolbar.
    CZUVIDropDownToolbarButton* pButton = m_bAutoDestroyParent ? m_pParentBtn : nullptr;
    CWnd* pParentBar = pButton != nullptr ? pButton->GetParentWnd() : nullptr;
    if (pParentBar != nullptr && ::IsWindow(pParentBar->GetSafeHwnd()))
    {
        const CRect rect = pButton->Rect();
        pParentBar->InvalidateRect(&rect);
        pParentBar->UpdateWindow();
    }
    // Must stay the last statement, since no member may be used after it.
    delete this;
}
