/*
 * Gives callers a memory context laid out like the target's, then blends what they drew back onto
 * it. The constructor makes a bitmap of the rectangle's device size with every alpha byte at 255
 * and copies the target's mapping. Text calls go straight to the memory context. The destructor
 * inverts the alpha bytes and blends, so the target context must outlive the object.
 */
#include "uilib/drawing/painting/ZUVIAlphaDC.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>

// The opacity is clamped, then cut to a byte, so 0.5 becomes 127. If the context or the bitmap
// cannot be made, m_pixels stays null and the destructor skips the blend.
CZUVIAlphaDC::CZUVIAlphaDC(CDC& target, const RECT& rect, double opacity)
    : m_target(target.GetSafeHdc()), m_rect(rect), m_opacity(BYTE(std::clamp(opacity, 0.0, 1.0) * 255))
{
    if (!CreateCompatibleDC(&target))
        return;
    RECT device = rect;
    ::LPtoDP(m_target, reinterpret_cast<POINT*>(&device), 2);
    const SIZE size{std::max<LONG>(device.right - device.left, 1), std::max<LONG>(device.bottom - device.top, 1)};
    void* bits = nullptr;
    m_bitmap = CZUVIDrawManager::CreateBitmap32(size, &bits);
    if (m_bitmap == nullptr || bits == nullptr)
        return;
    m_pixels = static_cast<DWORD*>(bits);
    m_pixelCount = size.cx * size.cy;
    std::fill_n(m_pixels, m_pixelCount, 0xFF000000);

    m_previousBitmap = ::SelectObject(m_hDC, m_bitmap);
    ::SetMapMode(m_hDC, ::GetMapMode(m_target));
    // The extents come after the map mode because choosing a mode can reset them. The origin then
    // maps the rectangle's top left corner to the bitmap's first pixel, so callers keep using the
    // target's coordinates.
    SIZE extent{};
    ::GetWindowExtEx(m_target, &extent);
    ::SetWindowExtEx(m_hDC, extent.cx, extent.cy, nullptr);
    ::GetViewportExtEx(m_target, &extent);
    ::SetViewportExtEx(m_hDC, extent.cx, extent.cy, nullptr);
    ::SetWindowOrgEx(m_hDC, rect.left, rect.top, nullptr);
}

CZUVIAlphaDC::~CZUVIAlphaDC()
{
    const bool hasArea = m_rect.right > m_rect.left && m_rect.bottom > m_rect.top;
    if (m_pixels != nullptr && hasArea && m_opacity > 0)
    {
        // GDI may batch calls; they must reach the bitmap before its pixels are read directly.
        GdiFlush();
        for (DWORD* pixel = m_pixels; pixel != m_pixels + m_pixelCount; ++pixel)
        {
            // An untouched pixel goes from 255 to 0 and vanishes; a drawn one goes from 0 to 255
            // and covers the target.
            const DWORD alpha = m_opaque ? 255 : 255 - (*pixel >> 24);
            *pixel = (*pixel & 0xFFFFFF) | alpha << 24;
        }
        ZUVIAlphaBlendOrCopy(m_target, m_rect, m_hDC, m_rect, m_opacity);
    }
    // GDI does not delete a bitmap that is still selected, so the previous one goes back first.
    if (m_previousBitmap != nullptr)
        ::SelectObject(m_hDC, m_previousBitmap);
    if (m_bitmap != nullptr)
        ::DeleteObject(m_bitmap);
    DeleteDC();
}

BOOL CZUVIAlphaDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    return ::TextOutW(m_hDC, x, y, lpszString, nCount);
}

BOOL CZUVIAlphaDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                              LPINT lpDxWidths)
{
    return ::ExtTextOutW(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

CSize CZUVIAlphaDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                                  LPINT lpnTabStopPositions, int nTabOrigin)
{
    const LONG extent =
        ::TabbedTextOutW(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin);
    // The width is packed in the low word and the height in the high word.
    return CSize(LOWORD(extent), HIWORD(extent));
}

int CZUVIAlphaDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawTextW(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CZUVIAlphaDC::DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    return ::DrawTextExW(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
}

BOOL CZUVIAlphaDC::GrayString(CBrush* pBrush, BOOL(CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount,
                              int x, int y, int nWidth, int nHeight)
{
    return ::GrayStringW(m_hDC, pBrush != nullptr ? HBRUSH(pBrush->GetSafeHandle()) : nullptr, lpfnOutput, lpData,
                         nCount, x, y, nWidth, nHeight);
}

int CZUVIAlphaDC::Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData)
{
    return ::Escape(m_hDC, nEscape, nCount, lpszInData, lpOutData);
}
