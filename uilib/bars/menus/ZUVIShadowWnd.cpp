#include "uilib/bars/menus/ZUVIShadowWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CZUVIShadowWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIShadowWnd, CMiniFrameWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CZUVIShadowWnd::CZUVIShadowWnd(CWnd* pOwner, int nDepth, int nSecondDepth, CSize sizeCorner, CRect rectInsets)
    : m_pOwner(pOwner), m_nDepth(std::abs(nDepth)),
      m_nSecondDepth(nSecondDepth != 0 ? std::abs(nSecondDepth) : std::abs(nDepth)), m_sizeCorner(sizeCorner),
      m_rectInsets(rectInsets)
{
}

BOOL CZUVIShadowWnd::Create()
{
    if (!ZUVIGlobalData.hasLayeredWindows || ZUVIGlobalData.bitsPerPixel <= 8 || m_pOwner == nullptr ||
        m_pOwner->GetSafeHwnd() == nullptr)
        return FALSE;
    m_bRtl = (m_pOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CMiniFrameWnd::CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW | (m_bRtl ? WS_EX_LAYOUTRTL : 0), strClass, L"",
                                 WS_POPUP, CRect(0, 0, 0, 0), m_pOwner->GetParent()))
        return FALSE;
    m_nTransparency = 255;
    m_renderer.Create(m_nSecondDepth, COLORREF(CZUVIVisualManager::GetCurrentManager()->GetPopupShadowValue()));
    return TRUE;
}

void CZUVIShadowWnd::UpdatePosition()
{
    if (GetSafeHwnd() == nullptr || m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    m_pOwner->GetWindowRect(rect);
    rect.DeflateRect(m_rectInsets.left, m_rectInsets.top, m_rectInsets.right, m_rectInsets.bottom);
    rect.OffsetRect(m_bRtl ? -m_nDepth : m_nDepth, m_nDepth);
    if (IsWindowVisible())
    {
        CRect rectNow;
        GetWindowRect(rectNow);
        if (rectNow == rect)
            return;
        // What lies behind is taken again where the shadow goes, not from the shadow itself.
        ShowWindow(SW_HIDE);
    }
    CaptureBehind(rect);
    SetWindowPos(m_pOwner, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Repaint();
    m_pOwner->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVIShadowWnd::SetTransparency(BYTE nTransparency)
{
    if (nTransparency == m_nTransparency)
        return;
    m_nTransparency = nTransparency;
    Repaint();
}

void CZUVIShadowWnd::SetExclusionPolygon(const std::vector<CPoint>& points)
{
    m_rgnExclude.DeleteObject();
    if (points.size() < 3)
        return;
    std::vector<POINT> moved(points.begin(), points.end());
    for (POINT& pt : moved)
    {
        pt.x += m_bRtl ? -m_nDepth : m_nDepth;
        pt.y -= m_nDepth + 2;
    }
    m_rgnExclude.Attach(::CreatePolygonRgn(moved.data(), int(moved.size()), WINDING));
}

void CZUVIShadowWnd::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0)
        Repaint();
}

void CZUVIShadowWnd::Repaint()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetWindowRect(rect);
    if (rect.IsRectEmpty())
        return;
    CClientDC dcScreen(nullptr);
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dcScreen);
    RGBQUAD* pBits = nullptr;
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(rect.Size(), reinterpret_cast<void**>(&pBits));
    if (hBitmap == nullptr)
        return;
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    const CRect rectLocal(CPoint(0, 0), rect.Size());
    if (m_sizeCorner.cx > 0 && m_sizeCorner.cy > 0)
    {
        CRgn rgnClip;
        rgnClip.CreateRectRgnIndirect(rectLocal);
        CRgn rgnOwner;
        rgnOwner.CreateRoundRectRgn(-m_nDepth, -m_nDepth, rectLocal.right - m_nDepth, rectLocal.bottom - m_nDepth,
                                    m_sizeCorner.cx, m_sizeCorner.cy);
        rgnClip.CombineRgn(&rgnClip, &rgnOwner, RGN_DIFF);
        if (m_rgnExclude.GetSafeHandle() != nullptr)
            rgnClip.CombineRgn(&rgnClip, &m_rgnExclude, RGN_DIFF);
        dcMem.SelectClipRgn(&rgnClip);
    }
    m_renderer.Draw(&dcMem, rectLocal, 0, m_nTransparency);
    dcMem.SelectClipRgn(nullptr);
    ::GdiFlush();
    if (pBits != nullptr && m_sizeBehind == rect.Size())
        ComposeOverBehind(pBits, size_t(rect.Width()) * size_t(rect.Height()));

    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    POINT ptDest{rect.left, rect.top};
    SIZE size{rect.Width(), rect.Height()};
    POINT ptSource{0, 0};
    ZUVIGlobalData.UpdateLayeredWindow(GetSafeHwnd(), nullptr, &ptDest, &size, dcMem.GetSafeHdc(), &ptSource, 0, &blend,
                                       ULW_ALPHA);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

void CZUVIShadowWnd::CaptureBehind(const CRect& rectScreen)
{
    m_behind.clear();
    m_sizeBehind = CSize(0, 0);
    if (rectScreen.IsRectEmpty())
        return;
    RGBQUAD* pBits = nullptr;
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(rectScreen.Size(), reinterpret_cast<void**>(&pBits));
    if (hBitmap == nullptr || pBits == nullptr)
    {
        if (hBitmap != nullptr)
            ::DeleteObject(hBitmap);
        return;
    }
    CClientDC dcScreen(nullptr);
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dcScreen);
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    dcMem.BitBlt(0, 0, rectScreen.Width(), rectScreen.Height(), &dcScreen, rectScreen.left, rectScreen.top, SRCCOPY);
    ::GdiFlush();
    m_behind.assign(pBits, pBits + size_t(rectScreen.Width()) * size_t(rectScreen.Height()));
    m_sizeBehind = rectScreen.Size();
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

// The shadow laid over what was behind it, every pixel opaque: a screen that cannot blend a
// translucent window (no compositing) would otherwise show the shadow's colour at full strength.
void CZUVIShadowWnd::ComposeOverBehind(RGBQUAD* pShadow, size_t nPixels) const
{
    for (size_t i = 0; i < nPixels && i < m_behind.size(); ++i)
    {
        const int nKeep = 255 - pShadow[i].rgbReserved;
        pShadow[i].rgbBlue = BYTE(pShadow[i].rgbBlue + m_behind[i].rgbBlue * nKeep / 255);
        pShadow[i].rgbGreen = BYTE(pShadow[i].rgbGreen + m_behind[i].rgbGreen * nKeep / 255);
        pShadow[i].rgbRed = BYTE(pShadow[i].rgbRed + m_behind[i].rgbRed * nKeep / 255);
        pShadow[i].rgbReserved = 255;
    }
}
