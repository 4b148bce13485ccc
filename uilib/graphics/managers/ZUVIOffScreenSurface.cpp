/*
 * Keeps one bitmap and the memory context drawing on it: Begin makes both, End closes the context
 * and hands out the bitmap, and Release frees what is left, so a second Begin invalidates the
 * bitmap answered before.
 */
#include "uilib/graphics/managers/ZUVIOffScreenSurface.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

CZUVIOffScreenSurface::CZUVIOffScreenSurface() = default;

CZUVIOffScreenSurface::~CZUVIOffScreenSurface()
{
    Release();
}

CDC* CZUVIOffScreenSurface::Begin(const CRect& rect, DWORD fill, CDC* pParentDC)
{
    Release();
    const SIZE size{rect.Width(), rect.Height()};
    if (size.cx < 1 || size.cy < 1)
        return nullptr;
    void* bits = nullptr;
    m_hBitmap = CZUVIDrawManager::CreateBitmap32(size, &bits);
    if (m_hBitmap == nullptr)
        return nullptr;
    // One DWORD a pixel: rows of 32-bit pixels have no padding.
    std::fill_n(static_cast<DWORD*>(bits), size.cx * size.cy, fill);
    m_pDC = std::make_unique<CZUVIBitmapDC>(m_hBitmap);
    if (pParentDC != nullptr)
        ::BitBlt(m_pDC->Dc(), 0, 0, size.cx, size.cy, pParentDC->GetSafeHdc(), rect.left, rect.top, SRCCOPY);
    return &m_pDC->Cdc();
}

HBITMAP CZUVIOffScreenSurface::End()
{
    m_pDC.reset();
    return m_hBitmap;
}

void CZUVIOffScreenSurface::Release()
{
    // The context goes first, as GDI does not delete a bitmap still selected into one.
    m_pDC.reset();
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
}
