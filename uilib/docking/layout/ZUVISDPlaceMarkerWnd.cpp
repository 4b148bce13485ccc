/*
 * Drives a popup whose look is one solid brush and whose outline comes from a window region. The
 * constructor fixes colour and opacity, Create makes the window and may leave it hidden, and
 * ShowAt and Hide then move, reshape and hide it during a drag. m_rect and m_nMode remember what
 * is on screen, so a repeated ShowAt for the same place does nothing; Hide empties m_rect to end
 * that match. ApplyShape rebuilds the region from m_nMode and the client size, and runs from
 * Create, ShowAt and OnSize.
 */
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>

namespace place_marker_wnd
{
BOOL CanBeTranslucent()
{
    return ZUVIGlobalData.hasLayeredWindows && ZUVIGlobalData.pfnSetLayeredWindowAttributes != nullptr;
}

COLORREF FillColorOf(COLORREF clrGiven, BYTE nTransparency)
{
    // BarShadowColor is a marker value, not a colour to paint: its top byte is set, which RGB()
    // never produces, so it cannot clash with a real RGB colour.
    COLORREF clr = clrGiven == CZUVISDPlaceMarkerWnd::BarShadowColor ? ZUVIGlobalData.barShadowColor : clrGiven;
    if (nTransparency == 255)
        return clr;
    if (CanBeTranslucent() && ZUVIGlobalData.bitsPerPixel > 8)
        return CZUVIDrawManager::ScaleColor(clr, 105);
    return CZUVIDrawManager::SetColorLightness(clr, .9);
}
}  // namespace place_marker_wnd
using namespace place_marker_wnd;

IMPLEMENT_DYNAMIC(CZUVISDPlaceMarkerWnd, CWnd)

BEGIN_MESSAGE_MAP(CZUVISDPlaceMarkerWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

CZUVISDPlaceMarkerWnd::CZUVISDPlaceMarkerWnd(int nMode, COLORREF clrFill, BYTE nTransparency)
    : m_nMode(nMode), m_nTransparency(nTransparency), m_clrFill(FillColorOf(clrFill, nTransparency))
{
    m_brFill.CreateSolidBrush(m_clrFill);
}

BOOL CZUVISDPlaceMarkerWnd::Create(const CRect& rect, CWnd* pOwner, BOOL bAutoDelete)
{
    m_bAutoDelete = bAutoDelete;
    if (pOwner == nullptr)
        pOwner = AfxGetMainWnd();
    const BOOL bTranslucent = CanBeTranslucent();
    // The same test decides the style here and the SetLayeredWindowAttributes call below. They
    // must agree, because a layered window stays invisible until its attributes are set.
    const DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | (bTranslucent ? WS_EX_LAYERED : 0);
    if (!CreateEx(dwExStyle, AfxRegisterWndClass(CS_SAVEBITS | CS_OWNDC), L"", WS_POPUP | 0x100, rect, pOwner, 0))
        return FALSE;
    m_hOwner = pOwner->GetSafeHwnd();
    if (bTranslucent)
        ZUVIGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, m_nTransparency, LWA_ALPHA);
    // With an empty rectangle the window exists but stays hidden and m_rect stays empty, until
    // ShowAt gives it a place.
    if (!rect.IsRectEmpty())
    {
        m_rect = rect;
        ApplyShape();
        ShowWindow(SW_SHOWNOACTIVATE);
    }
    return TRUE;
}

void CZUVISDPlaceMarkerWnd::ShowAt(CRect rect, int nMode)
{
    // Called repeatedly while the mouse moves, so an unchanged place and shape must not cause
    // another move and repaint.
    if (GetSafeHwnd() == nullptr || (nMode == m_nMode && rect == m_rect))
        return;
    const BOOL bShapeChanged = nMode != m_nMode;
    // Set before SetWindowPos: a size change sends WM_SIZE during that call, and OnSize shapes the
    // window from m_nMode.
    m_nMode = nMode;
    // It keeps its place among the top-most windows: markers made after it stay above it.
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
    m_rect = rect;
    // A new shape at the same size gets no WM_SIZE.
    if (bShapeChanged)
        ApplyShape();
}

void CZUVISDPlaceMarkerWnd::Hide()
{
    if (GetSafeHwnd() == nullptr || !IsWindowVisible())
        return;
    ShowWindow(SW_HIDE);
    HWND hRefresh = m_hOwner != nullptr ? m_hOwner : ::GetParent(GetSafeHwnd());
    // Only handles are kept, and their windows may be gone by now, hence the IsWindow tests.
    // UpdateWindow paints the uncovered area at once instead of waiting for the message loop.
    if (hRefresh != nullptr && ::IsWindow(hRefresh))
        ::UpdateWindow(hRefresh);
    if (m_hSecondWnd != nullptr && ::IsWindow(m_hSecondWnd))
        ::UpdateWindow(m_hSecondWnd);
    // Without this, ShowAt with the same rectangle and mode would take the hidden window for one
    // already in place and return.
    m_rect.SetRectEmpty();
}

// Joins two rectangles, the page and a tab in a strip of text height under it. If ScaleForDpi
// returned its argument unchanged, a 200 by 100 rectangle with text height 16 and no inset would
// give a page 84 high and a tab from x 10 to 50, y 84 to 100. The caller owns the region returned.
HRGN CZUVISDPlaceMarkerWnd::CreateTabShape(const CRect& rect, int nTabInset) const
{
    const int d = ZUVIGlobalUtils.ScaleForDpi(4);
    const int nStrip = ZUVIGlobalData.textHeight;
    CRect rectPage = rect;
    rectPage.bottom -= nStrip;
    const int nTabLeft = rect.left + ZUVIGlobalUtils.ScaleForDpi(10) + nTabInset;
    const int nTabRight = std::min(
        rect.left + ZUVIGlobalUtils.ScaleForDpi(10) + ZUVIGlobalUtils.ScaleForDpi(40) - nTabInset, rect.right - d - 4);
    HRGN hShape = ::CreateRectRgnIndirect(rectPage);
    // In a narrow rectangle the right limit falls left of the tab's start, and the shape is then
    // the page alone.
    if (nTabRight > nTabLeft)
    {
        HRGN hTab = ::CreateRectRgn(nTabLeft, rectPage.bottom, nTabRight, rect.bottom);
        ::CombineRgn(hShape, hShape, hTab, RGN_OR);
        ::DeleteObject(hTab);
    }
    return hShape;
}

void CZUVISDPlaceMarkerWnd::ApplyShape()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const int d = ZUVIGlobalUtils.ScaleForDpi(4);
    HRGN hShape = nullptr;
    switch (m_nMode)
    {
    case ShapeOutline:
    {
        // The outline is the full area minus this smaller one, which leaves a border d pixels
        // thick.
        CRect rectInner = rectClient;
        rectInner.DeflateRect(d, d);
        hShape = ::CreateRectRgnIndirect(rectClient);
        HRGN hInner = ::CreateRectRgnIndirect(rectInner);
        ::CombineRgn(hShape, hShape, hInner, RGN_DIFF);
        ::DeleteObject(hInner);
        break;
    }
    case ShapeTab:
        hShape = CreateTabShape(rectClient, 0);
        break;
    case ShapeTabOutline:
    {
        CRect rectInner = rectClient;
        rectInner.DeflateRect(d, d);
        hShape = CreateTabShape(rectClient, 0);
        HRGN hInner = CreateTabShape(rectInner, d);
        ::CombineRgn(hShape, hShape, hInner, RGN_DIFF);
        ::DeleteObject(hInner);
        break;
    }
    default:
        break;
    }
    // The system owns the region from here on, so it is not deleted. For ShapeFilled it is null,
    // which removes an earlier region and shows the whole rectangle.
    SetWindowRgn(hShape, TRUE);
}

void CZUVISDPlaceMarkerWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    // Fills the whole client area in every mode; the window region cuts it to the shape.
    dc.FillRect(rect, &m_brFill);
}

void CZUVISDPlaceMarkerWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    ApplyShape();
}

void CZUVISDPlaceMarkerWnd::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    // The delete comes last, as no member may be touched after it. An object held as a member of
    // another, like the docking manager's place marker, must be created with bAutoDelete FALSE.
    if (m_bAutoDelete)
        delete this;
}
