/*
 * Surrounds an owner window with a shadow made of four layered popup windows, one for each side.
 * The manager holds what the sides share: the renderer, the border size and the alpha. Its Create
 * prepares the renderer and makes the windows, still hidden and without size; RepositionShadows
 * then places and shows them around the owner. A size change reaches a side as
 * WM_WINDOWPOSCHANGED, upon which it draws its part of the shadow into a bitmap and hands that to
 * UpdateLayeredWindow. Mouse presses on a side are passed to the owner as non-client messages, so
 * the shadow can serve as a sizing border.
 */
#include "uilib/drawing/painting/ZUVIShadowManager.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace
{

constexpr LPCTSTR kShadowSideClass = _T("ZUVIShadowSideWnd");
// UpdateLayeredWindow works only on a window with WS_EX_LAYERED; the other two styles keep the
// sides off the taskbar and stop a click from activating them.
constexpr DWORD kShadowSideExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
constexpr DWORD kShadowSideStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// SWP_NOZORDER is absent because placing a side also puts it directly behind the owner.
constexpr UINT kPlaceFlags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
constexpr UINT kHideFlags =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW | SWP_NOOWNERZORDER;

BOOL RegisterShadowSideClass()
{
    WNDCLASS existing{};
    if (GetClassInfo(AfxGetInstanceHandle(), kShadowSideClass, &existing))
        return TRUE;
    WNDCLASS windowClass{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kShadowSideClass;
    return AfxRegisterClass(&windowClass);
}

// Dialogs and property sheets keep the activation when one of their shadows is clicked.
bool IsDialogOwner(CWnd* owner)
{
    return owner != nullptr &&
           (owner->IsKindOf(RUNTIME_CLASS(CDialog)) || owner->IsKindOf(RUNTIME_CLASS(CPropertySheet)));
}

LPCTSTR CursorForHitTest(UINT hit)
{
    switch (hit)
    {
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        // Null, as for HTBORDER and HTNOWHERE, leaves the cursor to the default handling.
        return nullptr;
    }
}

}  // namespace

// --- side window ----------------------------------------------------------------------------------

CZUVIShadowSideWnd::~CZUVIShadowSideWnd()
{
    // The window goes before the picture, since messages sent while it is being destroyed can
    // still reach UpdateTransparency, which reads m_picture.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    if (m_picture != nullptr)
        DeleteObject(m_picture);
}

BOOL CZUVIShadowSideWnd::Create()
{
    if (ZUVIGlobalData.pfnSetLayeredWindowAttributes == nullptr || ZUVIGlobalData.bitsPerPixel <= 8 ||
        !RegisterShadowSideClass())
        return FALSE;
    CWnd* owner = m_manager.GetOwner();
    // The popup is owned by the owner's window, so Windows destroys it along with that window
    // while this object lives on; the manager therefore tests the handle as well as the pointer.
    return CreateEx(kShadowSideExStyle, kShadowSideClass, _T(""), kShadowSideStyle, 0, 0, 0, 0,
                    owner != nullptr ? owner->GetSafeHwnd() : nullptr, nullptr);
}

void CZUVIShadowSideWnd::RenderPicture()
{
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.TopLeft());
    if (rect.IsRectEmpty())
        return;
    // A picture large enough in both directions is reused: one of 8 x 600 serves a window of 8 x
    // 400, while 8 x 700 needs a new one.
    if (m_picture == nullptr || m_pictureSize.cx < rect.Width() || m_pictureSize.cy < rect.Height())
    {
        if (m_picture != nullptr)
            DeleteObject(m_picture);
        m_picture = CZUVIDrawManager::CreateBitmap32(SIZE{rect.Width(), rect.Height()}, nullptr);
        m_pictureSize = m_picture != nullptr ? rect.Size() : CSize(0, 0);
        if (m_picture == nullptr)
            return;
    }
    CZUVIBitmapDC picture(m_picture);
    CDC& dc = picture.Cdc();
    // Zeroes the alpha bytes too, so pixels the renderer does not touch stay fully transparent and
    // nothing of an earlier shadow remains in a reused picture.
    PatBlt(dc.GetSafeHdc(), 0, 0, m_pictureSize.cx, m_pictureSize.cy, BLACKNESS);

    // Only this side's part of a shadow drawn around the owner falls inside the window.
    const CSize border = m_manager.GetBorderSize();
    CRect frame = rect;
    switch (m_nSide)
    {
    case Left:
        // With an 8-pixel border the left window is 8 wide and the frame reaches to x = 25, well
        // outside it. The left and right windows span just the owner's height, so the frame also
        // grows by the border at both ends, where the top and bottom windows hold the corners.
        frame.right += 2 * border.cx + 1;
        frame.InflateRect(0, border.cy);
        break;
    case Top:
        frame.bottom += 2 * border.cy + 1;
        break;
    case Right:
        frame.left -= 2 * border.cx + 1;
        frame.InflateRect(0, border.cy);
        break;
    default:
        frame.top -= 2 * border.cy + 1;
        break;
    }
    m_manager.GetRenderer().DrawFrame(&dc, frame, 0, 255);
}

void CZUVIShadowSideWnd::UpdateShadow()
{
    // The picture is redrawn even while the window is hidden, so that showing it at the same size
    // later presents the new shadow.
    RenderPicture();
    if (IsWindowVisible())
        UpdateTransparency(TRUE);
}

void CZUVIShadowSideWnd::UpdateTransparency(BOOL bForce)
{
    CRect rect;
    GetWindowRect(&rect);
    const CSize size = rect.Size();
    // A new, non-empty size redraws the picture before presenting it. At an unchanged size the
    // existing picture is presented again only when forced.
    if (size != m_size && size.cx > 0 && size.cy > 0)
    {
        m_size = size;
        RenderPicture();
    }
    else if (!bForce)
    {
        return;
    }
    if (m_picture == nullptr)
        return;
    CZUVIBitmapDC source(m_picture);
    POINT origin{0, 0};
    SIZE layerSize = m_size;
    // Each pixel's own alpha is multiplied by the manager's alpha, which fades the shadow as a
    // whole without redrawing it.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, m_manager.GetAlpha(), AC_SRC_ALPHA};
    // The null position leaves the window where SetWindowPos or the deferred batch put it.
    ZUVIGlobalData.UpdateLayeredWindow(GetSafeHwnd(), nullptr, nullptr, &layerSize, source.Dc(), &origin, 0, &blend,
                                       ULW_ALPHA);
}

UINT CZUVIShadowSideWnd::HitTest(CPoint point) const
{
    CRect rect;
    if (!IsWindowVisible())
        return HTNOWHERE;
    GetWindowRect(&rect);
    if (!rect.PtInRect(point))
        return HTNOWHERE;
    if (!m_manager.IsResizable())
        return HTBORDER;
    // The top and bottom windows stick out past the owner by border.cx, so only the horizontal
    // corner zone includes the border. With metrics of 36 and 4 and a border of 8 the zone is 48:
    // on a top window starting at x = 92, points 92 to 139 give HTTOPLEFT and 140 gives HTTOP.
    // Where zones overlap on a small window, left and top win.
    const int zoneX = GetSystemMetrics(SM_CXSIZE) + GetSystemMetrics(SM_CXFRAME) + m_manager.GetBorderSize().cx;
    const int zoneY = GetSystemMetrics(SM_CYSIZE) + GetSystemMetrics(SM_CYFRAME);
    const bool nearLeft = point.x < rect.left + zoneX;
    const bool nearRight = point.x >= rect.right - zoneX;
    const bool nearTop = point.y < rect.top + zoneY;
    const bool nearBottom = point.y >= rect.bottom - zoneY;
    switch (m_nSide)
    {
    case Top:
        return nearLeft ? HTTOPLEFT : nearRight ? HTTOPRIGHT : HTTOP;
    case Bottom:
        return nearLeft ? HTBOTTOMLEFT : nearRight ? HTBOTTOMRIGHT : HTBOTTOM;
    case Left:
        return nearTop ? HTTOPLEFT : nearBottom ? HTBOTTOMLEFT : HTLEFT;
    default:
        return nearTop ? HTTOPRIGHT : nearBottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
}

void CZUVIShadowSideWnd::ActivateOwnerDialog()
{
    CWnd* owner = m_manager.GetOwner();
    if (IsDialogOwner(owner) && ::IsWindow(owner->GetSafeHwnd()) && !owner->IsIconic())
        owner->SetActiveWindow();
}

LRESULT CZUVIShadowSideWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_WINDOWPOSCHANGED:
    {
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        // With SWP_NOSIZE set, as when the window is merely shown, the present is forced;
        // otherwise UpdateTransparency compares the sizes itself.
        UpdateTransparency((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOSIZE) != 0);
        return result;
    }
    case WM_SETCURSOR:
    {
        CPoint point;
        GetCursorPos(&point);
        if (LPCTSTR cursor = CursorForHitTest(HitTest(point)))
        {
            ::SetCursor(::LoadCursor(nullptr, cursor));
            return TRUE;
        }
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
        // Button messages carry client coordinates, while HitTest and the non-client messages take
        // screen coordinates.
        ClientToScreen(&point);
        CWnd* owner = m_manager.GetOwner();
        if (owner != nullptr)
            owner->PostMessage(message == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN : WM_NCLBUTTONDBLCLK, HitTest(point),
                               MAKELPARAM(point.x, point.y));
        return 0;
    }
    case WM_ACTIVATE:
        // A nonzero high word means the window is minimized.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            ActivateOwnerDialog();
        break;
    case WM_NCACTIVATE:
        return CWnd::WindowProc(message, FALSE, lParam);
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// --- manager --------------------------------------------------------------------------------------

CZUVIShadowManager::CZUVIShadowManager(CWnd* pOwner, BOOL bResizable) : m_pOwner(pOwner), m_bResizable(bResizable) {}

CZUVIShadowManager::~CZUVIShadowManager()
{
    // The sides refer back to this manager, so they are deleted here, while its renderer and other
    // members still exist.
    for (CZUVIShadowSideWnd*& side : m_sides)
    {
        delete side;
        side = nullptr;
    }
}

CSize CZUVIShadowManager::GetBorderSize() const
{
    // A size given to Create wins over the owner's frame size; with neither a size nor a live
    // owner window the border is empty.
    if (m_size.cx > 0 && m_size.cy > 0)
        return m_size;
    if (m_pOwner == nullptr || !::IsWindow(m_pOwner->GetSafeHwnd()))
        return CSize(0, 0);
    return ZUVIGlobalUtils.CalcFrameBorderSize(m_pOwner->GetStyle());
}

BOOL CZUVIShadowManager::Create(const CSize& size, int nLightestPercent, int nDarkestPercent, double factor1,
                                double factor2)
{
    // A size that is not positive in both directions leaves m_size alone, and GetBorderSize then
    // falls back on the owner's frame.
    if (size.cx > 0 && size.cy > 0)
        m_size = size;
    m_nLightestPercent = std::clamp(nLightestPercent, 0, 100);
    m_nDarkestPercent = std::min(nDarkestPercent, 100);
    m_factor1 = factor1 == 0 ? 2.0 : factor1;
    m_factor2 = factor2 == 0 ? 0.65 : factor2;
    // The renderer has to be ready before a side window gets a size and draws with it.
    UpdateShadows();
    for (int side = CZUVIShadowSideWnd::Left; side <= CZUVIShadowSideWnd::Bottom; ++side)
    {
        if (m_sides[side] == nullptr)
            m_sides[side] = new CZUVIShadowSideWnd(*this, side);
        // Windows already made are kept on failure, so a repeated call makes only those still
        // lacking a handle.
        if (m_sides[side]->GetSafeHwnd() == nullptr && !m_sides[side]->Create())
            return FALSE;
    }
    m_bShown = 1;
    m_alpha = 255;
    return TRUE;
}

void CZUVIShadowManager::UpdateShadows(COLORREF color)
{
    if (color == COLORREF(-1))
        color = CZUVIVisualManager::GetCurrentManager()->GetFrameShadowColor(TRUE);
    const CSize border = GetBorderSize();
    // The larger border direction is doubled for the renderer: a border of 8 x 6 gives 16.
    m_renderer.Create(2 * std::max(border.cx, border.cy), color, m_nLightestPercent, m_nDarkestPercent, FALSE,
                      m_factor1, m_factor2);
    m_renderer.SetSideFlags(CZUVIControlRenderer::AllSides);
    for (CZUVIShadowSideWnd* side : m_sides)
        if (side != nullptr && side->GetSafeHwnd() != nullptr)
            side->UpdateShadow();
}

CRect CZUVIShadowManager::SideRect(int nSide, const CRect& owner, CSize border) const
{
    // The top and bottom strips take the corners, so no two sides overlap and blend twice. For an
    // owner at (100, 100)-(500, 400) and a border of 8, Left is (92, 100)-(100, 400) and Top is
    // (92, 92)-(508, 100).
    switch (nSide)
    {
    case CZUVIShadowSideWnd::Left:
        return CRect(owner.left - border.cx, owner.top, owner.left, owner.bottom);
    case CZUVIShadowSideWnd::Top:
        return CRect(owner.left - border.cx, owner.top - border.cy, owner.right + border.cx, owner.top);
    case CZUVIShadowSideWnd::Right:
        return CRect(owner.right, owner.top, owner.right + border.cx, owner.bottom);
    default:
        return CRect(owner.left - border.cx, owner.bottom, owner.right + border.cx, owner.bottom + border.cy);
    }
}

void CZUVIShadowManager::HideAll()
{
    for (CZUVIShadowSideWnd* side : m_sides)
        if (side != nullptr && side->GetSafeHwnd() != nullptr)
            side->SetWindowPos(nullptr, 0, 0, 0, 0, kHideFlags);
}

void CZUVIShadowManager::RepositionShadows()
{
    if (!m_bShown || m_pOwner == nullptr || !::IsWindow(m_pOwner->GetSafeHwnd()))
        return;
    if (m_pOwner->IsZoomed() || m_pOwner->IsIconic() || !m_pOwner->IsWindowVisible())
    {
        HideAll();
        return;
    }
    CRect owner;
    m_pOwner->GetWindowRect(&owner);
    const CSize border = GetBorderSize();
    bool wasHidden = false;
    // The batch moves all sides in one step, so they do not trail one another around the owner.
    // Once DeferWindowPos returns null the batch is lost, and the remaining sides and the final
    // call are skipped.
    HDWP batch = BeginDeferWindowPos(4);
    for (int nSide = CZUVIShadowSideWnd::Left; nSide <= CZUVIShadowSideWnd::Bottom; ++nSide)
    {
        CZUVIShadowSideWnd* side = m_sides[nSide];
        if (side == nullptr || side->GetSafeHwnd() == nullptr || batch == nullptr)
            continue;
        const bool hidden = !side->IsWindowVisible();
        wasHidden = wasHidden || hidden;
        const CRect rect = SideRect(nSide, owner, border);
        batch = DeferWindowPos(batch, side->GetSafeHwnd(), m_pOwner->GetSafeHwnd(), rect.left, rect.top, rect.Width(),
                               rect.Height(), kPlaceFlags | (hidden ? SWP_SHOWWINDOW : 0));
    }
    if (batch != nullptr)
        EndDeferWindowPos(batch);
    // Runs only when a side was hidden before this call, so ordinary moves of a dialog do not take
    // the foreground again.
    if (wasHidden && IsDialogOwner(m_pOwner))
    {
        m_pOwner->BringWindowToTop();
        m_pOwner->SetForegroundWindow();
        m_pOwner->SetActiveWindow();
    }
}

void CZUVIShadowManager::UpdateActiveState(BOOL bActive)
{
    if (m_pOwner == nullptr || !::IsWindow(m_pOwner->GetSafeHwnd()))
        return;
    if (bActive)
    {
        RepositionShadows();
        return;
    }
    // On deactivation the visible sides are only put back behind the owner in the window order;
    // their position and size stay.
    for (CZUVIShadowSideWnd* side : m_sides)
        if (side != nullptr && side->GetSafeHwnd() != nullptr && side->IsWindowVisible())
            side->SetWindowPos(m_pOwner, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVIShadowManager::Show(BOOL bShow)
{
    // Both values are reduced to bool because any nonzero BOOL means shown. Right after Create the
    // flag is already set, so Show(TRUE) returns here and the first placement has to come from
    // RepositionShadows.
    if (bool(bShow) == bool(m_bShown))
        return;
    // Set before RepositionShadows, which returns at once while the flag is clear.
    m_bShown = bShow;
    if (bShow)
        RepositionShadows();
    else
        HideAll();
}
