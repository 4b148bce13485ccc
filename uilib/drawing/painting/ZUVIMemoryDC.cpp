/*
 * Keeps one memory context for the object's life and replaces its DIB section only when SetSize
 * asks for different dimensions, calling OnSizeChanged whenever a bitmap is present afterwards,
 * even at an unchanged size.
 */
#include "uilib/drawing/painting/ZUVIMemoryDC.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"

CMemoryDC::~CMemoryDC()
{
    DeselectBitmap();
}

void CMemoryDC::DeselectBitmap()
{
    // A bitmap cannot be deleted while it is selected into a context, so the old one returns
    // first.
    if (m_previous != nullptr)
        ::SelectObject(m_dc.GetSafeHdc(), m_previous);
    m_previous = nullptr;
    m_bitmap.DeleteObject();
}

void CMemoryDC::SetSize(const SIZE& size)
{
    if (m_dc.GetSafeHdc() == nullptr)
    {
        HDC screen = ::GetDC(nullptr);
        m_dc.Attach(::CreateCompatibleDC(screen));
        ::ReleaseDC(nullptr, screen);
    }
    if (m_bitmap.GetSafeHandle() != nullptr && (size.cx != m_size.cx || size.cy != m_size.cy))
        DeselectBitmap();
    m_size = size;
    if (m_bitmap.GetSafeHandle() == nullptr)
    {
        // A failed creation leaves no bitmap, so the next SetSize tries again even at the same
        // size.
        HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
        if (bitmap != nullptr)
        {
            m_bitmap.Attach(bitmap);
            m_previous = ::SelectObject(m_dc.GetSafeHdc(), bitmap);
        }
    }
    if (m_bitmap.GetSafeHandle() != nullptr)
        OnSizeChanged();
}
