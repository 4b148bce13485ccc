/*
 * Shows the keys of a ribbon element in a small topmost window that never takes the activation.
 * Show finds the window hosting the element, asks the element for the tip's rectangle in that
 * window's coordinates, converts it to the screen and then creates or moves the tip. OnPaint
 * leaves the drawing to the element. The element is used without a check throughout, so it must
 * outlive the tip. A separate guard class suspends popup menu animation for its own lifetime.
 */
#include "uilib/ribbon/bar/ZUVIRibbonKeyTip.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonKeyTip, CWnd)

BEGIN_MESSAGE_MAP(CZUVIRibbonKeyTip, CWnd)
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIRibbonKeyTip::CZUVIRibbonKeyTip(CZUVIBaseRibbonElement* pElement, BOOL bIsMenu)
    : m_pElement(pElement), m_bIsMenu(bIsMenu)
{
}

CString CZUVIRibbonKeyTip::GetKeys() const
{
    CString keys = m_bIsMenu ? m_pElement->GetMenuKeys() : m_pElement->GetEffectiveKeys();
    keys.MakeUpper();
    return keys;
}

BOOL CZUVIRibbonKeyTip::IsLayered() const
{
    return m_pElement->IsDisabled() && CZUVIVisualManager::GetCurrentManager()->IsRibbonKeyTipLayered();
}

CWnd* CZUVIRibbonKeyTip::HostWnd() const
{
    // An element shown in a popup lies in the popup's bar, whichever ribbon it belongs to.
    if (CWnd* pMenuBar = m_pElement->GetParentMenuBar())
        return pMenuBar;
    // An element on a panel of the bar knows the bar through its category.
    if (CWnd* pHost = m_pElement->GetParentWnd())
        return pHost;
    // A category without a bar gives null, and Show then returns FALSE.
    CZUVIRibbonCategory* pCategory = m_pElement->GetParentCategory();
    return pCategory != nullptr ? pCategory->GetParentRibbonBar() : nullptr;
}

CFont* CZUVIRibbonKeyTip::HostFont() const
{
    CWnd* pHost = HostWnd();
    CFont* pFont = pHost != nullptr && pHost->GetSafeHwnd() != nullptr ? pHost->GetFont() : nullptr;
    return pFont != nullptr ? pFont : &ZUVIGlobalData.regularFont;
}

void CZUVIRibbonKeyTip::FitIntoWorkArea(CRect& rect)
{
    CRect rectWork;
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    // The top-left corner picks the monitor, so a tip lying across two screens is moved wholly by
    // the work area of the one holding that corner.
    if (::GetMonitorInfoW(::MonitorFromPoint(rect.TopLeft(), MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);

    // With a work area ending at 1920, a tip from 1900 to 1930 moves left by 10 and keeps its
    // size.
    if (rect.right > rectWork.right)
        rect.OffsetRect(rectWork.right - rect.right, 0);
    else if (rect.left < rectWork.left)
        rect.OffsetRect(rectWork.left - rect.left, 0);
    if (rect.bottom > rectWork.bottom)
        rect.OffsetRect(0, rectWork.bottom - rect.bottom);
    else if (rect.top < rectWork.top)
        rect.OffsetRect(0, rectWork.top - rect.top);
}

BOOL CZUVIRibbonKeyTip::Show(BOOL bRepos)
{
    if (GetSafeHwnd() != nullptr && !bRepos)
    {
        ShowWindow(SW_SHOWNOACTIVATE);
        return TRUE;
    }
    CWnd* pHost = HostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return FALSE;

    CRect rect;
    {
        // Measured with the font OnPaint later selects, so the text fits the rectangle.
        CClientDC dc(pHost);
        CZUVIFontSelector font(dc, HostFont());
        rect = m_pElement->GetKeyTipRect(&dc, m_bIsMenu);
    }
    if (rect.IsRectEmpty())
        return FALSE;
    pHost->ClientToScreen(&rect);
    FitIntoWorkArea(rect);

    // A scrolled-out element counts as success: its tip is hidden, or not created yet, and a later
    // call with bRepos can place it once the element is back in view.
    if (m_pElement->IsScrolledOut())
    {
        if (GetSafeHwnd() != nullptr)
            ShowWindow(SW_HIDE);
        return TRUE;
    }
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(nullptr, rect.left, rect.top, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
    {
        // Decided only at creation; an element disabled afterwards does not change an existing
        // tip.
        const BOOL bLayered = IsLayered();
        const CString strClass =
            AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW), HBRUSH(COLOR_BTNFACE + 1));
        const DWORD dwExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | (bLayered ? WS_EX_LAYERED : 0);
        if (!CreateEx(dwExStyle, strClass, L"", WS_POPUP, rect, nullptr, 0))
            return FALSE;
        m_rectScreen = rect;
        // About half opaque, 128 of 255. A layered window also stays invisible until this call is
        // made.
        if (bLayered)
            ZUVIGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, 128, LWA_ALPHA);
    }
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CZUVIRibbonKeyTip::Hide()
{
    // A tip without a window or already hidden returns here, so repeated calls do not refresh the
    // shadows again.
    if (GetSafeHwnd() == nullptr || !IsWindowVisible())
        return;
    ShowWindow(SW_HIDE);
    RepaintMenuUnder();
}

void CZUVIRibbonKeyTip::RepaintMenuUnder()
{
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr && !m_rectScreen.IsRectEmpty())
        CZUVIPopupMenu::RefreshAllShadows(m_rectScreen);
}

void CZUVIRibbonKeyTip::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    CZUVIFontSelector font(dc, HostFont());
    m_pElement->OnDrawKeyTip(&dc, rectClient, m_bIsMenu);
}

void CZUVIRibbonKeyTip::OnDestroy()
{
    Hide();
    CWnd::OnDestroy();
}

// Saves the kind found, not a fixed default, so nested guards each restore what was in force
// before them.
CZUVIDisableMenuAnimation::CZUVIDisableMenuAnimation() : m_nSavedAnimationKind(CZUVIPopupMenu::GetAnimationKind())
{
    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
}

CZUVIDisableMenuAnimation::~CZUVIDisableMenuAnimation()
{
    CZUVIPopupMenu::SetAnimationKind(m_nSavedAnimationKind);
}
