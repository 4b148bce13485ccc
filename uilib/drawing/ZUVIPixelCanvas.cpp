/*
 * Provides a memory bitmap the size of a box on a target context, for direct work on its pixels.
 * The usual path is CopyFromTarget, edits through Row or Pixels, then WriteBack or BlendBack.
 * Those copying methods do nothing on an invalid canvas.
 */
#include "uilib/drawing/ZUVIPixelCanvas.h"

#include "uilib/drawing/ZUVIDrawManager.h"

CZUVIPixelCanvas::CZUVIPixelCanvas(HDC target, const RECT& box)
    : m_target(target), m_box(box), m_width(box.right - box.left), m_height(box.bottom - box.top)
{
    if (m_width <= 0 || m_height <= 0)
        return;
    m_dc = CreateCompatibleDC(target);
    if (m_dc == nullptr)
        return;
    void* bits = nullptr;
    // The negative height asks for the top row first, which Row relies on: row 2 of a canvas 100
    // wide starts at pixel 200.
    m_bitmap = CZUVIDrawManager::CreateBitmap32(SIZE{m_width, -m_height}, &bits);
    if (m_bitmap == nullptr || bits == nullptr)
        return;
    m_previous = SelectObject(m_dc, m_bitmap);
    m_pixels = static_cast<DWORD*>(bits);
}

CZUVIPixelCanvas::~CZUVIPixelCanvas()
{
    // GDI does not delete a bitmap that is still selected, so the previous one goes back first.
    if (m_previous != nullptr)
        SelectObject(m_dc, m_previous);
    if (m_bitmap != nullptr)
        DeleteObject(m_bitmap);
    if (m_dc != nullptr)
        DeleteDC(m_dc);
}

DWORD* CZUVIPixelCanvas::Row(int y)
{
    // GDI may hold drawing calls in a batch; flushing completes them before the memory is touched
    // directly.
    GdiFlush();
    return m_pixels + y * m_width;
}

std::span<DWORD> CZUVIPixelCanvas::Pixels()
{
    GdiFlush();
    return {m_pixels, size_t(m_width) * size_t(m_height)};
}

bool CZUVIPixelCanvas::CopyFromTarget()
{
    if (!IsValid())
        return false;
    BitBlt(m_dc, 0, 0, m_width, m_height, m_target, m_box.left, m_box.top, SRCCOPY);
    return true;
}

void CZUVIPixelCanvas::WriteBack()
{
    if (IsValid())
        BitBlt(m_target, m_box.left, m_box.top, m_width, m_height, m_dc, 0, 0, SRCCOPY);
}

void CZUVIPixelCanvas::BlendBack(BYTE opacity)
{
    if (IsValid())
        ZUVIAlphaBlendOrCopy(m_target, m_box, m_dc, RECT{0, 0, m_width, m_height}, opacity);
}
